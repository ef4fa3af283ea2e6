/*
 * Sets up the general list route for depots and adds what is special to them. The constructor
 * names the database classes and the dialog type the base works with, AfterRead adds display texts
 * to the rows, MenuShowing adjusts the row menu, and OnExcModule runs the depot commands. Two of
 * those reach their windows through hooks shared by the whole process.
 */
#include "masterdata/uDepotRoute.h"

#include <utility>

#include "core/uColsMaster.h"
#include "core/uHook.h"
#include "core/uTypeUnits.h"

namespace {

constexpr const char* cMsgDone = "设置完成！";
constexpr const char* cMsgNoDepot = "请选择仓库!";

THook<bool(const std::string&)> gLowNum;
THook<bool(const std::string&)> gInitInv;

}  // namespace

void TDepotRoute::SetLowNumHook(TDepotWindowFn fn) { gLowNum.Set(std::move(fn)); }
void TDepotRoute::SetInitInvHook(TDepotWindowFn fn) { gInitInv.Set(std::move(fn)); }

TDepotRoute::TDepotRoute(int zTypeGID) : TListRouteBase(zTypeGID) {
  SetIsToServer(true);
  SetSaveDBClass("DepotDBSave");
  SetReadDBClass("DepotDBRead");
  SetReadDBFun("ExReadList");
  SetTypeIDValue(cEditType);
  SetIDKey(col::dp_ID);
  SetNodeKey("Node");
}

ISuperObject TDepotRoute::OnExcModule(const ISuperObject& zRowData, const std::string& zBtnCaption) {
  if (zBtnCaption == "M_CmPost" || zBtnCaption == "M_LowNum") {
    const std::string id = TJons::S(zRowData, col::dp_ID);
    if (id.empty()) return nullptr;
    // The false given to CallOr is the answer when no hook is installed, so a window that never
    // opened brings up no "done" tip.
    const bool done = zBtnCaption == "M_CmPost" ? OpenMenu(cPosType, id, otNode, nullptr) : gLowNum.CallOr(false, id);
    if (done) TJons::ShowTip(cMsgDone);
  } else if (zBtnCaption == "T_InitInv") {
    // This command finds its depot in the nested "RowData", not in the row itself; a missing
    // object leads to an empty id and so to the tip.
    const std::string id = TJons::S(zRowData.IsObject() ? zRowData.O("RowData") : ISuperObject(), col::dp_ID);
    if (id.empty())
      TJons::ShowTip(cMsgNoDepot);
    else
      gInitInv.CallOr(false, id);
  }
  // none of them changes what the list shows
  return nullptr;
}

ISuperObject TDepotRoute::AfterRead(const ISuperObject& zData) const {
  // An answer that is no array becomes an empty one, so the result can be walked in either case.
  ISuperObject rows = zData.IsArray() ? zData : ISuperObject::Array();
  for (const ISuperObject& row : rows) {
    row.SetS("StateNM", InvStateText(TJons::IV(row, "State")));
    row.SetS("CargoPosNM", TJons::IV(row, col::dp_IsPos) == 1 ? "是" : "");
  }
  return rows;
}

bool TDepotRoute::MenuShowing(IListRowMenu* zMenu, const ISuperObject& zRow) {
  if (!zMenu) return false;
  zMenu->MISEnabled({cPosItem}, TJons::IV(zRow, col::dp_IsPos) == 1);
  return true;
}
