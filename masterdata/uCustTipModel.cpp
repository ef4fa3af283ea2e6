/*
 * Keeps the partner or commodity that a lookup box is bound to. Init and TakeTyped turn an id or
 * typed text into a row through a gateway read and hand it to CustTip, which fills the bound
 * fields or resets them, then shows the name and calls FRtnFun. Clearing takes the same way, so
 * the box text and the listener follow each rebinding. CustTp decides the kind at the moment of
 * each call, so it has to be set before Init, CustTip or TakeTyped.
 */
#include "masterdata/uCustTipModel.h"

#include "core/uColsCmmdt.h"
#include "core/uColsContact.h"
#include "core/uDataPostEx.h"
#include "ui/uReadListData.h"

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
  row.SetI(col::cn_PriceTp, 0);
  row.SetI(col::cn_System, 0);
  row.SetI(col::cn_FcAR, 0);
  return row;
}

// Folds ASCII letters only. The bytes of multi-byte UTF-8 characters lie outside A to Z and pass
// unchanged, so Chinese names compare byte for byte.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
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
    CustPriTp = TJons::IV(row, col::cn_PriceTp);
    CustIsSys = TJons::IV(row, col::cn_System) == 1;
    CustFcPR = TJons::DV(row, col::cn_FcAR);
    GetCustAddr(CustID, row);
    // the titles of this row only, never those of the item bound before
    const std::string titles = TJons::S(row, "Col_3");
    CustInf = ISuperObject();
    // Without titles CustInf stays null; text that cannot be parsed gives an empty array instead.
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
  // The callback is copied first, so a listener that replaces FRtnFun while it runs does not
  // destroy the function being executed. It runs last, when the fields already hold the new
  // binding.
  if (TTaskNotify fn = FRtnFun) fn(row);
}

// With "Apple" bound, leaving with "App" puts "Apple" back and answers false; with nothing bound,
// "App" is cleared and the answer is true.
bool TCustTipModel::Exit(const std::string& zText) {
  if (zText.empty() || (zText != CustNM && !IsBound())) {
    Clear();
    return true;
  }
  // a typed text that was never picked does not stand for the bound item
  if (zText != CustNM) ShowText(CustNM);
  return false;
}

bool TCustTipModel::TakeTyped(const std::string& zText) {
  const std::string text = Trim(zText);
  if (text.empty()) {
    Clear();
    return true;
  }
  // Both forms are compared because the bound name may itself begin or end with spaces that Trim
  // took off.
  if (IsBound() && (zText == CustNM || text == CustNM)) return true;
  const int kind = Kind();
  std::string route;
  ISuperObject req;
  ISuperObject rows;
  if (kind >= 0 && TipLookupRequest(static_cast<TDataItemType>(kind), text, route, req))
    rows = DataPostEx.Exe(route, "ExTipData", req, false, true);
  const bool isCmmdt = route == "CmmdtDBRead";
  const char* id = isCmmdt ? col::c_ID : col::cn_ID;
  const char* name = isCmmdt ? col::c_Name : col::cn_Name;
  const char* code = isCmmdt ? col::c_MCode : col::cn_Code;
  ISuperObject found;
  const std::string want = Lower(text);
  for (const ISuperObject& row : TJons::Arr(rows)) {
    if (!row.IsObject() || TJons::S(row, id).empty()) continue;
    // The first row with an id is only a fallback: typing "ab1" over rows coded "AB10" and "AB1"
    // holds "AB10" until the second row's code matches and ends the loop.
    if (!found) found = row;
    if (Lower(TJons::S(row, code)) == want || Lower(TJons::S(row, name)) == want ||
        Lower(TJons::S(row, "OName")) == want) {
      found = row;
      break;
    }
  }
  if (!found) {
    // Clear empties the box through CustTip, so the typed text has to be put back after it.
    Clear();
    ShowText(zText);
    return false;
  }
  // the row as the suggestion list hands it back
  found.SetS("ID", TJons::S(found, id));
  found.SetS("Name", TJons::S(found, name));
  found.SetS("Value", TJons::S(found, isCmmdt ? col::c_Units : col::cn_Code));
  CustTip(found);
  return true;
}

std::string TCustTipModel::GetCustAddr(const std::string& zCustID, const ISuperObject& zCustRow) {
  // Emptied first, so that each early return below leaves no address of the former customer.
  CustAddr.clear();
  if (Kind() != ditCust || zCustID.empty() || TJons::IV(zCustRow, col::cn_System) == 1) return CustAddr;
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
  // Any index other than 2 selects the first alternative. The new CustTp changes what Kind()
  // answers for later lookups.
  const bool second = zIdx == 2;
  qFld = second ? "2" : "1";
  qCpt = second ? qCustTCp : qCustCp;
  CustTp = second ? qCustTTp : qCustTp;
  return second ? qCustTTip : qCustTip;
}
