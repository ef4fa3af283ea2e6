#include "masterdata/uCmmdtRoute.h"

#include "core/uTypeUnits.h"
#include "masterdata/uCustP.h"

namespace {

// Offers the row-menu state items "关闭" (1004), "恢复" (1005), "作废" (1006)
// and "删除" (1007) that would change a row of State zState, and hides the
// one that would set the state it already has.
void ShowStateItems(IListRowMenu& zMenu, int zState) {
  // each item and the state it sets
  static constexpr struct {
    int ID, State;
  } cItems[] = {{1004, istClose}, {1005, istValid}, {1006, istLock}, {1007, istDel}};
  TIntArr shown, hidden;
  for (const auto& item : cItems) (item.State == zState ? hidden : shown).push_back(item.ID);
  zMenu.MISEnabled(shown, true);
  zMenu.MISEnabled(hidden, false);
}

}  // namespace

TCmmdtRoute::TCmmdtRoute(int zTypeGID) : TListRouteBase(zTypeGID) {
  SetIsToServer(true);
  SetSaveDBClass("CmmdtDBSave");
  SetReadDBClass("CmmdtDBRead");
  SetReadDBFun("ExReadList");
  SetIDKey("c_ID");
  SetNodeKey("Node");
}

ISuperObject TCmmdtRoute::AfterRead(const ISuperObject& zData) const {
  ISuperObject rows = zData.IsObject() ? zData.O("CData") : ISuperObject();
  if (!rows.IsArray()) rows = ISuperObject::Array();
  SetCmmdtListCols(rows, zData.IsObject() ? zData.O("TData") : ISuperObject());
  return rows;
}

ISuperObject TCmmdtRoute::OpenEdit(const ISuperObject& zRow, bool isNew, int, bool isCopy) {
  FTypeID = cEditType;
  if (isNew) {
    FID.clear();
  } else {
    // a variant row is edited through its main commodity
    FID = TJons::IV(zRow, "c_IsMain") != 0 ? TJons::S(zRow, "c_ID") : TJons::S(zRow, "c_PID");
    if (FID.empty()) return nullptr;
  }
  if (!OpenMenu(cEditType, FID, isCopy && !isNew ? otCopy : otNode, nullptr)) return nullptr;
  return RefreshData();
}

bool TCmmdtRoute::MenuShowing(IListRowMenu* zMenu, const ISuperObject& zRow) {
  if (!zMenu) return false;
  ShowStateItems(*zMenu, static_cast<int>(TJons::IV(zRow, "State", istValid)));
  return true;
}
