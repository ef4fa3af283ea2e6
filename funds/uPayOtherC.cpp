/*
 * Keeps one fund document in memory, as a header object and an array of entry rows, between
 * reading and saving. LoadAnswer replaces both, the setters change rows in place, CheckInput tells
 * what stops a save, and SaveEntries builds the entries to send. The money account is held once in
 * qAccID and copied into the rows; SaveEntries writes it again, so every entry sent carries the
 * same account.
 */
#include "funds/uPayOtherC.h"

#include "core/uColsFunds.h"
#include "core/uFunction.h"
#include "core/uInitDataRow.h"
#include "funds/uFnAccount.h"
#include "shell/uRecordNo.h"

namespace {

std::string DefAcc() { return FnAccount ? FnAccount->DefAccID() : ""; }

}  // namespace

TPayOtherC::TPayOtherC(int pTypeID) : TFnLinesC(pTypeID, "PayOtherDBRead", "PayOtherDBSave"), qAccID(DefAcc()) {
  RegPrintPam({{{CustCpt(), IsCust()}, {"日期", true}, {"项目", IsProject()}, {"经手人", true}, {"备注", true}}});
}

void TPayOtherC::SetAccID(const std::string& zAccID) {
  if (zAccID == qAccID) return;
  qAccID = zAccID;
  for (const ISuperObject& r : qDataRows) r.SetS(col::fne_FnAccID, qAccID);
}

bool TPayOtherC::Chosen(const ISuperObject& r) const { return TJons::IV(r, col::fne_SbjCode) > 0; }

void TPayOtherC::FillNewRow(ISuperObject& r) const {
  r.SetS(col::fne_FnAccID, qAccID);
  r.SetS(col::fne_SbjNM, "");
}

void TPayOtherC::SetCategory(int zIdx, const std::string& zName) {
  ISuperObject r = Row(zIdx);
  if (!r) return;
  r.SetS(col::fne_SbjNM, zName);
  // Without the catalog the code becomes 0, and Chosen then takes the row as having no category,
  // even though the name is in the cell.
  r.SetI(col::fne_SbjCode, RecCatalog ? RecCatalog->SbjListID(TypeID(), zName) : 0);
  CalcuSumCol();
}

void TPayOtherC::LoadAnswer(const ISuperObject& zAnswer) {
  Clear();
  qPaySRFn.SetPayData(zAnswer.O("Fn"));
  for (const ISuperObject& e : TJons::Arr(zAnswer.O("FnE"))) qDataRows.Add(e.Clone());
  qAccID = qDataRows.Length() > 0 ? TJons::S(qDataRows.At(0), col::fne_FnAccID) : DefAcc();
  // The names are looked up by code rather than taken from the answer, since SaveEntries removes
  // fne_SbjNM before sending.
  for (const ISuperObject& r : qDataRows)
    r.SetS(col::fne_SbjNM, RecCatalog ? RecCatalog->SbjListValue(TypeID(), TJons::IV(r, col::fne_SbjCode)) : "");
  CalcuSumCol();
  TakeNav(zAnswer);
}

TFnCheck TPayOtherC::CheckInput(bool zCustShown) const {
  std::string mess;
  if (!DateInPeriod(qPaySRFn.FDate(), mess)) return {fiDate, mess};
  if (qAccID.empty()) return {fiAcc, "请选择有效的" + TPurPayC::FnAccCaption(PayP()) + "！"};
  if (qPaySRFn.GuyID().empty()) return {fiGuy, "请选择有效的经手人！"};
  if (zCustShown && qPaySRFn.CustID().empty()) return {fiCust, "请选择有效的" + CustCpt() + "！"};
  // EqualFloat serves as a three-way comparison: a total of 20 passes, while 0 and -20 are
  // refused.
  if (TFun::EqualFloat(Sum(), 0) <= 0) return {fiGrid, cMsgFnNoLines};
  return {};
}

ISuperObject TPayOtherC::SaveEntries() {
  ISuperObject out = ISuperObject::Array();
  for (const ISuperObject& r : qDataRows) {
    if (!Sends(r)) continue;
    // The display keys are deleted from a copy because the grid still needs them in the row
    // itself.
    ISuperObject c = r.Clone();
    c.SetS(col::fne_FnAccID, qAccID);
    TJons::DelJsonKey(c, {col::fne_SbjNM, col::fne_Sum, "fn_AccNM"});
    out.Add(c);
  }
  return out;
}

std::vector<TCol> TPayOtherC::Cols() {
  std::vector<TCol> c(8);
  c[0].SetItem("", "序", 35, taCenter, {tctNode}, false);
  c[1].SetItem(col::fne_Somm, "摘要说明", 400, taLeftJustify, {tctPrint}, true);
  c[2].SetItem(col::fne_SbjNM, "类别", 120, taCenter, {tctDownList, tctPrint}, true);
  c[3].SetItem(col::fne_Money, "金额", 100, taRightJustify, {tctDouble, tctPrint}, true);
  c[4].SetItem(col::fne_Sum, "累计", 100, taRightJustify, {tctDouble, tctPrint}, false);
  c[5].SetItem("", "", 100, taRightJustify, {tctAutoCol}, false);
  c[6].SetItem("", "删除", 50, taLeftJustify, {tctRemove}, false);
  c[7].SetItem("State", "", 0, taLeftJustify, {tctState}, false);
  return c;
}

std::vector<TCol> TPayOtherC::PrintCols() {
  std::vector<TCol> c = Cols();
  TCol acc;
  acc.SetItem("fn_AccNM", "账户", 130, taCenter, {tctPrint}, false);
  // Index 3 follows the category at 2 and moves the amount to 4. A column inserted earlier in
  // Cols() needs this index raised.
  c.insert(c.begin() + 3, acc);
  return c;
}

void TPayOtherC::RegPrintPam(const std::array<TPurPayC::TPamCaption, 5>& zCaptions) {
  // Matched by index with zCaptions, so 0 is the partner and 4 the remark. The constructor and
  // Layout must both keep this order, or a value prints under another caption.
  static const char* const fields[] = {col::fn_CustNM, col::fn_Date, "fn_ProjectNM", col::fn_GuyNM, col::fn_Node};
  TPrintPamData& p = qPaySRFn.PrintPam();
  p.ClearPrintPam();
  p.AddPrintPam(col::fn_Code, "单号", "", true);
  for (size_t i = 0; i < zCaptions.size(); ++i) p.AddPrintPam(fields[i], zCaptions[i].Caption, "", zCaptions[i].IsShow);
  p.SetPrintPamData(qPaySRFn.Row());
}

bool TPayOtherC::BuildPrintInput(bool zIsView, TFnPrintInput& zInput) {
  if (!PrintBase(IsNewSt(), IsAuditSt(), zIsView, zInput)) return false;
  zInput.ColData = ColData(PrintCols());
  zInput.PrintPam = qPaySRFn.PrintPam().PrintPam();
  zInput.Rows = ISuperObject::Array();
  // Picked by Counts, not by Sends as in SaveEntries, and added with the display fields that
  // SaveEntries strips.
  for (const ISuperObject& r : qDataRows)
    if (Counts(r)) zInput.Rows.Add(r);
  return true;
}
