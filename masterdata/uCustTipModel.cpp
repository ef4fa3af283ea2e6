#include "masterdata/uCustTipModel.h"

#include "core/uDataPostEx.h"

namespace {

bool IsCmmdtKind(int zKind) { return zKind == ditCmmdt || zKind == ditCmmdtNotIMEI; }

bool IsPartnerKind(int zKind) {
  return zKind == ditAll || zKind == ditCust || zKind == ditSupp || zKind == ditUser || zKind == ditSuppAndUser ||
         zKind == ditCustAndUser;
}

ISuperObject EmptyRow() {
  ISuperObject row = ISuperObject::Object();
  row.SetS("ID", "");
  row.SetS("Name", "");
  row.SetI("cn_PriceTp", 0);
  row.SetI("cn_System", 0);
  row.SetI("cn_FcAR", 0);
  return row;
}

}  // namespace

int TCustTipModel::CustType(const std::string& zCustTp) {
  std::optional<TDataItemType> kind = TDataItemTypeFromName(zCustTp);
  return kind ? static_cast<int>(*kind) : -1;
}

void TCustTipModel::Init(const std::string& zCustID, const std::string&) {
  const std::string id = Trim(zCustID);
  const int kind = Kind();
  if (id.empty() || !(IsCmmdtKind(kind) || IsPartnerKind(kind))) {
    Clear();
    return;
  }
  ISuperObject data = ISuperObject::Object();
  data.SetS("ID", id);
  CustTip(DataPostEx.Exe(IsCmmdtKind(kind) ? "CmmdtDBRead" : "CustDBRead", "ExTipData", data));
}

void TCustTipModel::CustTip(const ISuperObject& Items) {
  ISuperObject row = Items;
  if (row.IsObject() && TJons::IsValid(row, true) && !TJons::S(row, "ID").empty()) {
    CustItem = row;
    CustID = TJons::S(row, "ID");
    CustNM = TJons::S(row, "Name");
    CustPriTp = TJons::IV(row, "cn_PriceTp");
    CustIsSys = TJons::IV(row, "cn_System") == 1;
    CustFcPR = TJons::DV(row, "cn_FcAR");
    GetCustAddr(CustID, row);
    // the titles of this row only, never those of the item bound before
    const std::string titles = TJons::S(row, "Col_3");
    CustInf = ISuperObject();
    if (!titles.empty() && !TJons::StrToJsonA(titles, CustInf)) CustInf = ISuperObject::Array();
  } else {
    CustID.clear();
    CustNM.clear();
    CustAddr.clear();
    CustPriTp = 0;
    CustInf = ISuperObject();
    CustIsSys = false;
    CustItem = ISuperObject();
    CustFcPR = 0;
    row = EmptyRow();
  }
  ShowText(CustNM);
  if (TTaskNotify fn = FRtnFun) fn(row);
}

bool TCustTipModel::Exit(const std::string& zText) {
  if (zText.empty() || (zText != CustNM && !IsBound())) {
    Clear();
    return true;
  }
  // a typed text that was never picked does not stand for the bound item
  if (zText != CustNM) ShowText(CustNM);
  return false;
}

std::string TCustTipModel::GetCustAddr(const std::string& zCustID, const ISuperObject& zCustRow) {
  CustAddr.clear();
  if (Kind() != ditCust || zCustID.empty() || TJons::IV(zCustRow, "cn_System") == 1) return CustAddr;
  ISuperObject data = ISuperObject::Object();
  data.SetS("ID", zCustID);
  ISuperObject addr = DataPostEx.Exe("CustDBRead", "ExTipAddr", data);
  if (!addr.IsObject() || !TJons::IsValid(addr, true)) return CustAddr;
  std::string contact = TJons::S(addr, "ca_Contact");
  if (contact.empty()) contact = TJons::S(zCustRow, "OName");
  ISuperObject text = ISuperObject::Object();
  text.SetS("u", contact);
  text.SetS("t", TJons::S(addr, "ca_Tel"));
  text.SetS("p", TJons::S(addr, "ca_Prv"));
  text.SetS("c", TJons::S(addr, "ca_City"));
  text.SetS("a", TJons::S(addr, "ca_Adr"));
  CustAddr = text.AsJSon();
  return CustAddr;
}

void TCustTipModel::SetAlts(const std::string& zCustCp, const std::string& zCustTp, const std::string& zCustTip,
                            const std::string& zCustTCp, const std::string& zCustTTp,
                            const std::string& zCustTTip) {
  qCustCp = zCustCp;
  qCustTp = zCustTp;
  qCustTip = zCustTip;
  qCustTCp = zCustTCp;
  qCustTTp = zCustTTp;
  qCustTTip = zCustTTip;
  qCpt = zCustCp;
  qFld = "1";
  CustTp = zCustTp;
}

std::string TCustTipModel::SelectAlt(int zIdx) {
  const bool second = zIdx == 2;
  qFld = second ? "2" : "1";
  qCpt = second ? qCustTCp : qCustCp;
  CustTp = second ? qCustTTp : qCustTp;
  return second ? qCustTTip : qCustTip;
}
