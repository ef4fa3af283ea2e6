#pragma once
// TUserRoute: the list route of the users (staff) of the company. Reads with
// "UserDBRead"."ExReadList" and adds the display columns; state changes go to
// the server first ("UserDBSave"."ExState"/"ExBatState"); the main user's
// state is never changed; new rows, edits and copies open the user dialog
// (951). Its own commands: the permission-group list ("T_PriGroup"), the
// department dialog ("T_Dept") and the reset of a user's password
// ("M_Reset").
//
// The department dialog and the depot names live in the master-data
// library, which the shell does not link: they are reached through hooks
// installed at start-up (without one, nothing opens and the depot names are
// empty).

#include <functional>
#include <string>

#include "core/uListRouteBase.h"

class TUserRoute : public TListRouteBase {
 public:
  static constexpr const char* cName = "TUserRoute";
  static constexpr int cEditType = 951;
  // The permission-group list the tool button opens.
  static constexpr int cRoleList = 9018;
  // The row-menu state items: restore, void, delete.
  static constexpr int cEnableItem = 1005, cToVoidItem = 1006, cDeleteItem = 1007;
  // The main user's row is drawn in blue (blue-green-red).
  static constexpr uint32_t cMainColor = 0xFF0000;

  // The department dialog: true when it ended with "yes".
  using TDeptEditFn = std::function<bool()>;
  static void SetDeptEditHook(TDeptEditFn fn);
  // Opens the department dialog through the hook; false without one.
  static bool ShowDeptEdit();
  // The names of a comma list of depot ids, comma separated.
  using TDepotNamesFn = std::function<std::string(const std::string& zIDList)>;
  static void SetDepotNamesHook(TDepotNamesFn fn);

  explicit TUserRoute(int zTypeGID);

  // "cn_IsUser" ("&sgn5" with a logon name, else empty), "Me", "Price",
  // "DepotNM", "StateNM" (of "UBState") and "IsAdu" ("有"/"无").
  ISuperObject AfterRead(const ISuperObject& zData) const override;
  ISuperObject OnExcModule(const ISuperObject& zRowData, const std::string& zBtnCaption) override;
  // The main user's row offers no state item.
  bool MenuShowing(IListRowMenu* zMenu, const ISuperObject& zRow) override;
  void OnCellColor(const ISuperObject& zRowData, TGridDrawState AState, TCellBrush& ABrush,
                   TCellFont& AFont) override;

  // Resets the row's password after the question; the main user's is refused.
  void ResetPass(const ISuperObject& zRow);
};
