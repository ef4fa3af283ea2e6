/*
 * Sets up a server-backed user list, turns the raw rows into display text and answers the tool and
 * row-menu commands. Rows enter through AfterRead, which writes the display columns into the row
 * objects themselves and tests prv_IsMain, while the menu, colour and reset code tests us_IsMain
 * on the row it is given. The two hooks are shared by all instances of the route, so they must be
 * set before the first read or department command that needs them.
 */
#include "shell/uUserRoute.h"

#include <utility>

#include "core/uColsCompany.h"
#include "core/uColsContact.h"
#include "core/uDataPostEx.h"
#include "core/uHook.h"
#include "core/uTypeUnits.h"

namespace {

constexpr const char* cMsgMainNoReset = "主账户不能重置密码！";
constexpr const char* cMsgResetDone = "密码重置成功！";

THook<bool()> gDeptEdit;
THook<std::string(const std::string&)> gDepotNames;

}  // namespace

void TUserRoute::SetDeptEditHook(TDeptEditFn fn) { gDeptEdit.Set(std::move(fn)); }
bool TUserRoute::ShowDeptEdit() { return gDeptEdit.CallOr(false); }
void TUserRoute::SetDepotNamesHook(TDepotNamesFn fn) { gDepotNames.Set(std::move(fn)); }

TUserRoute::TUserRoute(int zTypeGID) : TListRouteBase(zTypeGID) {
  SetIsToServer(true);
  SetSaveDBClass("UserDBSave");
  SetReadDBClass("UserDBRead");
  SetReadDBFun("ExReadList");
  SetTypeIDValue(cEditType);
  SetIDKey(col::us_CNID);
  SetIsMainKey(col::us_IsMain);
}

ISuperObject TUserRoute::AfterRead(const ISuperObject& zData) const {
  // An answer that is not an array becomes an empty list, so the result can be iterated without a
  // check.
  ISuperObject rows = zData.IsArray() ? zData : ISuperObject::Array();
  for (const ISuperObject& row : rows) {
    const int64_t isAdmin = TJons::IV(row, col::prv_IsMain);
    row.SetS(col::cn_IsUser, TJons::S(row, col::au_LoginName).empty() ? "" : "&sgn5");
    // a staff member without a group has no scope or visibility to name
    const bool grouped = isAdmin == 1 || !TJons::S(row, col::prv_Name).empty();
    row.SetS("Me", grouped ? DataRightCpt(TJons::IV(row, col::prv_Me), isAdmin) : std::string());
    row.SetS("Price", grouped ? PriceRightsCpt(TJons::IV(row, col::prv_Price), isAdmin) : std::string());
    // The main account's text is fixed: its depot ids are not looked up, whatever au_DepotP holds.
    row.SetS("DepotNM", isAdmin == 1 ? std::string("所有仓库")
                                     : gDepotNames.CallOr(std::string(), TJons::S(row, col::au_DepotP)));
    row.SetS("StateNM", InvStateText(TJons::IV(row, "UBState", istValid)));
    // The stored flag is negated, so 0 gives "有" and 1 gives "无".
    row.SetS("IsAdu", TJons::IV(row, col::au_IsNotAdu) == 0 ? "有" : "无");
  }
  return rows;
}

ISuperObject TUserRoute::OnExcModule(const ISuperObject& zRowData, const std::string& zBtnCaption) {
  // An unknown caption passes all three tests and ends in the same nullptr.
  if (zBtnCaption == "T_PriGroup")
    OpenMenu(cRoleList, "", otNode, nullptr);
  else if (zBtnCaption == "T_Dept")
    ShowDeptEdit();
  else if (zBtnCaption == "M_Reset")
    ResetPass(zRowData);
  // none of them changes what the list shows
  return nullptr;
}

void TUserRoute::ResetPass(const ISuperObject& zRow) {
  const std::string id = TJons::S(zRow, col::us_CNID);
  if (id.empty()) return;
  // Tested before the question, so the main user is refused without being asked to confirm.
  if (TJons::IV(zRow, col::us_IsMain) != 0) {
    TJons::ShowTip(cMsgMainNoReset);
    return;
  }
  if (!Ask("确定要重置" + TJons::S(zRow, col::cn_Name) + "密码吗？")) return;
  ISuperObject data = ISuperObject::Object();
  data.SetS("ID", id);
  if (TJons::IsValid(DataPostEx.Exe(SaveDBClass(), "ExResetPass", data, true, true))) TJons::ShowTip(cMsgResetDone);
}

bool TUserRoute::MenuShowing(IListRowMenu* zMenu, const ISuperObject& zRow) {
  if (!zMenu) return false;
  // The three items share one condition: true for us_IsMain 0, false for any other value.
  zMenu->MISEnabled({cEnableItem, cToVoidItem, cDeleteItem}, TJons::IV(zRow, col::us_IsMain) == 0);
  return true;
}

void TUserRoute::OnCellColor(const ISuperObject& zRowData, TGridDrawState AState, TCellBrush& ABrush,
                             TCellFont& AFont) {
  // The base class goes first; called last, it could overwrite the main user's colour.
  TListRouteBase::OnCellColor(zRowData, AState, ABrush, AFont);
  if (TJons::IV(zRowData, col::us_IsMain) != 0) AFont.Color = cMainColor;
}
