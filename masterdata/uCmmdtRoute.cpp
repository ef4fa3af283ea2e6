/*
 * Connects the commodity list to its server classes, prepares the rows it reads and opens the
 * editor for a row, with the base class doing the transport.
 */
#include "masterdata/uCmmdtRoute.h"

#include "core/uColsCmmdt.h"
#include "core/uTypeUnits.h"
#include "masterdata/uCustP.h"

TCmmdtRoute::TCmmdtRoute(int zTypeGID) : TListRouteBase(zTypeGID) {
  SetIsToServer(true);
  SetSaveDBClass("CmmdtDBSave");
  SetReadDBClass("CmmdtDBRead");
  SetReadDBFun("ExReadList");
  SetIDKey(col::c_ID);
  SetNodeKey("Node");
}

ISuperObject TCmmdtRoute::AfterRead(const ISuperObject& zData) const {
  ISuperObject rows = zData.IsObject() ? zData.O("CData") : ISuperObject();
  // A reply without a row array becomes an empty list, so the caller gets an array either way.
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
    FID = TJons::IV(zRow, col::c_IsMain) != 0 ? TJons::S(zRow, col::c_ID) : TJons::S(zRow, col::c_PID);
    // A row without a usable id has nothing to open, and the editor is not started.
    if (FID.empty()) return nullptr;
  }
  if (!OpenMenu(cEditType, FID, isCopy && !isNew ? otCopy : otNode, nullptr)) return nullptr;
  return RefreshData();
}

bool TCmmdtRoute::MenuShowing(IListRowMenu* zMenu, const ISuperObject& zRow) {
  if (!zMenu) return false;
  // A row that carries no state is treated as valid.
  ShowStateItems(*zMenu, static_cast<int>(TJons::IV(zRow, "State", istValid)));
  return true;
}
