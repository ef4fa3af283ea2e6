/*
 * Keeps working copies of the rows an invoice covers and turns them, with the typed inputs, into
 * the save request. SetFData has to run first: it resets the state, reads partner, titles and
 * refund flag from the first row and ticks the rows. SetSel and SetAmount then write "Sel" and
 * "fns_AmountIT" as a pair, and SumT, CheckSave and FData rely on that pair agreeing. CheckSave
 * belongs before FData, which does not repeat its checks and may change the title list.
 */
#include "stock/uIvcEditC.h"

#include "core/uColsContact.h"
#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uStrFun.h"
#include "masterdata/uCustP.h"

namespace {

// EqualFloat serves as a three-way compare here: a result above 0 means v is the greater one.
bool Above0(double v) { return TFun::EqualFloat(v, 0) > 0; }

}  // namespace

void TIvcEditC::Clear() {
  qDataRows = ISuperObject::Array();
  qCoRows = ISuperObject::Array();
  FCaption.clear();
  FCoName.clear();
  FCustID.clear();
  FIsSystem = false;
  FRefund = 1;
}

void TIvcEditC::SetFData(const ISuperObject& zRows) {
  Clear();
  if (zRows.IsArray()) {
    // Cloned because SetSel and SetAmount write into these rows; the caller's list keeps its own
    // values.
    for (const ISuperObject& r : zRows)
      if (r.IsObject()) qDataRows.Add(r.Clone());
  } else if (zRows.IsObject()) {
    qDataRows.Add(zRows.Clone());
  }
  // With no usable row the cleared state stays, the sum is 0 and CheckSave refuses.
  if (qDataRows.Length() == 0) return;
  const ISuperObject first = qDataRows.At(0);
  FCustID = TJons::S(first, col::sr_CustID);
  FIsSystem = TJons::IV(first, col::cn_System) == 1;
  FCaption = TJons::S(first, col::cn_Name);
  FCoName = TJons::S(first, col::cn_CoName);
  qCoRows = GetIvcInfoArr(TJons::S(first, col::cn_InvInfo));
  FRefund = TJons::IV(first, "re_Refund", 1);
  // Starting through SetSel gives each row both fields, which SumT and FData read later.
  for (size_t i = 0; i < qDataRows.Length(); ++i) SetSel(i, true);
}

void TIvcEditC::SetSel(size_t zRow, bool zOn) {
  if (zRow >= qDataRows.Length()) return;
  const ISuperObject r = qDataRows.At(zRow);
  const double open = TJons::DV(r, "fns_AmountIW");
  // The open amount decides over the tick: 120.5 with zOn gives Sel true and 120.5, while -30 with
  // zOn gives Sel false and 0.
  const bool on = zOn && Above0(open);
  r.SetB("Sel", on);
  r.SetD("fns_AmountIT", on ? open : 0);
}

void TIvcEditC::SetAmount(size_t zRow, double zValue) {
  if (zRow >= qDataRows.Length()) return;
  const ISuperObject r = qDataRows.At(zRow);
  // The typed value is not compared with the open amount: 150 typed over an open 100 is kept, -5
  // becomes 0.
  const bool on = Above0(zValue);
  r.SetB("Sel", on);
  r.SetD("fns_AmountIT", on ? zValue : 0);
}

double TIvcEditC::SumT() const {
  double sum = 0;
  // Sel is not tested, because an unticked row is stored with amount 0.
  for (const ISuperObject& r : qDataRows) sum += TJons::DV(r, "fns_AmountIT");
  return sum;
}

std::string TIvcEditC::SumText() const {
  const double sum = SumT();
  return Above0(sum) ? TFun::FloatToStrB(sum, 2) + "元" : std::string();
}

std::string TIvcEditC::CoList() const {
  std::string list;
  for (size_t i = 0; i < qCoRows.Length(); ++i) {
    if (!list.empty()) list += ',';
    // The key is the title's position in qCoRows.
    list += std::to_string(i) + "=" + TJons::S(qCoRows.At(i), "CoName");
  }
  return list;
}

std::string TIvcEditC::CoName() const {
  for (const ISuperObject& t : qCoRows)
    if (TJons::IV(t, "S") == 1) return TJons::S(t, "CoName");
  return FCoName;
}

std::string TIvcEditC::GetTaxNum(const std::string& zCoName) const {
  for (const ISuperObject& t : qCoRows)
    if (TJons::S(t, "CoName") == zCoName) return TJons::S(t, "TaxNum");
  return "";
}

bool TIvcEditC::IsKnownTitle(const std::string& zCoName) const {
  for (const ISuperObject& t : qCoRows)
    if (TJons::S(t, "CoName") == zCoName) return true;
  return false;
}

std::string TIvcEditC::PayWord() const { return FReType && FReType->PayP() == "收" ? "收" : "开"; }

std::string TIvcEditC::CheckSave(const TIvcInput& zIn, std::string& zField) const {
  zField.clear();
  // Tested on the trimmed text, so a number of blanks counts as missing. It comes before the sum,
  // so with both wrong the number is reported.
  if (StrTrim(zIn.Code).empty()) {
    zField = "edt_InvCode";
    return "请输入发票号！";
  }
  if (!Above0(SumT())) return cMsgNoSum;
  return "";
}

ISuperObject TIvcEditC::FData(const TIvcInput& zIn) {
  const std::string coName = StrTrim(zIn.CoName), taxNum = StrTrim(zIn.TaxNum);
  // a title is stored when it is one of the partner's, or new with both parts
  if (!coName.empty() && (IsKnownTitle(coName) || !taxNum.empty())) SelIvcInfo(qCoRows, coName, taxNum);
  ISuperObject ivc = ISuperObject::Object();
  ivc.SetI("mi_TypeID", FReType ? FReType->TypeGID() : 0);
  ivc.SetS("mi_Date", zIn.Date);
  ivc.SetS("mi_CoName", coName);
  ivc.SetS("mi_Code", StrTrim(zIn.Code));
  ivc.SetS("mi_TaxNum", taxNum);
  ivc.SetI("mi_Type", zIn.Type);
  ivc.SetS("mi_Node", zIn.Node);
  ivc.SetD("mi_Money", SumT());
  ivc.SetS("mi_GuyID", zIn.GuyID);
  ivc.SetI("mi_Refund", FRefund);
  ISuperObject lines = ISuperObject::Array();
  for (const ISuperObject& r : qDataRows) {
    // Skipped rows hold 0, so mi_Money, taken from SumT, equals the total of the lines sent.
    if (!TJons::BV(r, "Sel") || !Above0(TJons::DV(r, "fns_AmountIT"))) continue;
    ISuperObject e = ISuperObject::Object();
    e.SetS("mie_SRID", TJons::S(r, "fns_SRID"));
    e.SetD("mie_Money", TJons::DV(r, "fns_AmountIT"));
    e.SetI("mie_Type", zIn.EType);
    lines.Add(e);
  }
  ISuperObject req = ISuperObject::Object();
  req.SetO("Ivc", ivc);
  req.SetO("IvcE", lines);
  // Written after SelIvcInfo has worked on qCoRows, so the request carries the titles as they
  // stand after this invoice's choice.
  req.SetS("CoRows", FIsSystem || qCoRows.Length() == 0 ? std::string() : qCoRows.AsJSon());
  req.SetS("CustID", FCustID);
  return req;
}

ISuperObject TIvcEditC::GuyRows() {
  // Without the local database the handler box gets an empty list instead of an error.
  if (!SQLiteDB) return ISuperObject::Array();
  return SQLiteDB->ExecQry("SELECT HEX(cn_ID) AS ID, cn_Name AS Name FROM " + TSqlMerge::T(diCust) +
                           " WHERE cn_IsUser = 1 AND " + TSqlMerge::FixWhereUS("", false) + " ORDER BY cn_Name");
}
