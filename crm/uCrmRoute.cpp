#include "crm/uCrmRoute.h"

#include "core/uTypeUnits.h"
#include "shell/uUserMain.h"

namespace {

// The permission group of the user the list is shown to (no rights when
// nobody is signed on).
const TRole& ViewerRole() {
  static const TRole cNone;
  return UserMain ? UserMain->Role() : cNone;
}

}  // namespace

TCrmRoute::TCrmRoute(int zTypeGID) : TFollowRoute(zTypeGID) {
  SetSaveDBClass("CrmDBSave");
  SetReadDBClass("CrmDBRead");
  SetReadDBFun("GetCrmList");
  SetIDKey("crn_ID");
  SetSignKey("crn_Sign");
}

std::string TCrmRoute::CustNodeText(const ISuperObject& zRow) {
  return TJons::IV(zRow, "crn_IsCust") == 1 ? "老客户" : "资源";
}

ISuperObject TCrmRoute::AfterRead(const ISuperObject& zData) const {
  ISuperObject rows = zData.IsArray() ? zData : ISuperObject::Array();
  const TRole& role = ViewerRole();
  for (const ISuperObject& row : rows) {
    row.SetS("crn_CustNode", CustNodeText(row));
    row.SetS("StateNM", InvStateText(TJons::IV(row, "State")));
    // mark n is picture n - 1 of the mark list; no mark (-1) shows none
    row.SetS("crn_SignNM", "&sgn" + std::to_string(TJons::IV(row, "crn_Sign") - 1));
    const std::string phone = TJons::S(row, "crn_PhnNum");
    row.SetS("crn_PhnNum", phone.empty() ? "--" : role.GetTelCode(phone));
  }
  return rows;
}

ISuperObject TCrmRoute::OpenEdit(const ISuperObject& zRow, bool isNew, int, bool isCopy) {
  FTypeID = cEditType;
  FID = isNew ? std::string() : TJons::S(zRow, FIDKey);
  if (!isNew && FID.empty()) return nullptr;
  if (!OpenMenu(FTypeID, FID, isCopy && !isNew ? otCopy : otNode, nullptr)) return nullptr;
  return RefreshData();
}

ISuperObject TCrmRoute::OnExcModule(const ISuperObject& zRowData, const std::string& zBtnCaption) {
  if (zBtnCaption == "T_Distr")
    return Distr(zRowData, zRowData.IsObject() ? zRowData.O("SelData") : ISuperObject(), false);
  if (zBtnCaption == "T_Custom") {
    OpenCustom();
    return nullptr;
  }
  if (zBtnCaption == "M_NewComm") {
    OpenComm(TJons::S(zRowData, FIDKey), TJons::IV(zRowData, "crn_IsCust") == 1);
    return nullptr;
  }
  return nullptr;
}

void TCrmRoute::OnCellColor(const ISuperObject& zRowData, TGridDrawState, TCellBrush&, TCellFont& AFont) {
  // the rows already turned into customers stand out; the states are not
  // coloured in this list
  if (TJons::IV(zRowData, "crn_IsCust") == 1) AFont.Role = cCellRoleHot;
}
