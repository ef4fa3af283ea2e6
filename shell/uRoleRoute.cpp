/*
 * Sets up the shared list route for permission groups and adds what is special to them. The
 * constructor gives the base its read and save names and key columns; AfterRead then writes the
 * display columns into the rows that were read, and OpenEdit turns away the administrator group
 * before the base opens the editor.
 */
#include "shell/uRoleRoute.h"

#include "core/uColsCompany.h"
#include "core/uTypeUnits.h"

namespace {
constexpr const char* kNodeMain = "【不可修改】";
}  // namespace

TRoleRoute::TRoleRoute(int zTypeGID) : TListRouteBase(zTypeGID) {
  SetIsToServer(true);
  SetReadDBClass("UserDBRead");
  SetReadDBFun("ExReadRoleList");
  SetSaveDBClass("UserDBSave");
  FStateFun = "ExRoleState";
  FBatStateFun = "ExBatRoleState";
  SetTypeIDValue(cEditType);
  SetIDKey(col::prv_ID);
  SetIsMainKey(col::prv_IsMain);
}

ISuperObject TRoleRoute::AfterRead(const ISuperObject& zData) const {
  // Anything but an array becomes an empty list, so the result can be iterated without a check.
  ISuperObject rows = zData.IsArray() ? zData : ISuperObject::Array();
  for (const ISuperObject& row : rows) {
    if (!row.IsObject()) continue;
    const int64_t isMain = TJons::IV(row, col::prv_IsMain);
    row.SetB("IsMain", isMain == 1);
    row.SetS("node", isMain == 1 ? kNodeMain : "");
    row.SetS("Me", DataRightCpt(TJons::IV(row, col::prv_Me), isMain));
    row.SetS("Price", PriceRightsCpt(TJons::IV(row, col::prv_Price), isMain));
    row.SetS("StateNM", InvStateText(TJons::IV(row, "State")));
  }
  return rows;
}

ISuperObject TRoleRoute::OpenEdit(const ISuperObject& zRow, bool isNew, int zTypeID, bool isCopy) {
  // Either form of the flag is enough, so a row that never passed through AfterRead is refused as
  // well. A copy is refused too when isNew is false.
  if (!isNew && (TJons::BV(zRow, "IsMain") || TJons::IV(zRow, col::prv_IsMain) == 1)) {
    TJons::ShowTip(cMsgIsMain);
    return nullptr;
  }
  return TListRouteBase::OpenEdit(zRow, isNew, zTypeID, isCopy);
}
