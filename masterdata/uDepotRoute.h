#pragma once
// TDepotRoute: the list route of the depots. Reads with
// "DepotDBRead"."ExReadList", adds the state's name ("StateNM") and whether
// bins are kept ("CargoPosNM"); changes go to the server first
// ("DepotDBSave"); new rows and edits open the depot dialog (903). Its own
// commands: the bins of a depot ("M_CmPost", through the bin window 950),
// its minimum stock ("M_LowNum") and the opening stock of the current depot
// ("T_InitInv"); the last two are windows of the screens, reached through
// hooks they install (without one nothing opens).

#include <functional>
#include <string>

#include "core/uListRouteBase.h"

class TDepotRoute : public TListRouteBase {
 public:
  static constexpr const char* cName = "TDepotRoute";
  static constexpr int cEditType = 903;
  static constexpr int cPosType = 950;
  // The row-menu item "货位管理".
  static constexpr int cPosItem = 1013;

  // The window of a depot's minimum stock, of its opening stock: true when
  // it ended with "yes".
  using TDepotWindowFn = std::function<bool(const std::string& zDepotID)>;
  static void SetLowNumHook(TDepotWindowFn fn);
  static void SetInitInvHook(TDepotWindowFn fn);

  explicit TDepotRoute(int zTypeGID);

  ISuperObject OnExcModule(const ISuperObject& zRowData, const std::string& zBtnCaption) override;
  ISuperObject AfterRead(const ISuperObject& zData) const override;
  // "货位管理" is offered only for a depot that keeps bins.
  bool MenuShowing(IListRowMenu* zMenu, const ISuperObject& zRow) override;
};
