/*
 * Keeps a transfer as one outgoing entry, held apart in qFnERow, and the incoming entries in the
 * grid rows. Loading splits the stored entries by subject, and saving joins them again, with the
 * outgoing money taken from the total of the rows. Account names are for display; the ids are what
 * gets stored. Print data is copied while loading, so it shows the document as last loaded.
 */
#include "funds/uTranC.h"

#include "core/uColsFunds.h"
#include "core/uMoneyText.h"
#include "core/uFunction.h"
#include "core/uInitDataRow.h"
#include "funds/uFnAccount.h"

namespace {

std::string AccName(const std::string& zID) { return FnAccount ? FnAccount->GetAccNm(zID) : ""; }

}  // namespace

TTranC::TTranC(int pTypeID) : TFnLinesC(pTypeID, "PayTranDBRead", "PayTranDBSave"), FPrinData(ISuperObject::Array()) {
  ResetOut();
  // The default account is set here and not in ResetOut, so Clear leaves the outgoing account
  // empty.
  SetAccID(FnAccount ? FnAccount->DefAccID() : "");
}

void TTranC::ResetOut() {
  qFnERow = ISuperObject::Object();
  NewRowFnE(qFnERow);
  qFnERow.SetI(col::fne_SbjCode, cSbjTranOut);
}

bool TTranC::Chosen(const ISuperObject& r) const { return !TJons::S(r, col::fne_FnAccNM).empty(); }

void TTranC::FillNewRow(ISuperObject& r) const {
  r.SetI(col::fne_SbjCode, cSbjTranIn);
  r.SetS(col::fne_FnAccNM, "");
}

void TTranC::SetAccount(int zIdx, const std::string& zAccNM) {
  ISuperObject r = Row(zIdx);
  if (!r) return;
  r.SetS(col::fne_FnAccNM, zAccNM);
  // The id must change together with the name, because SaveEntries compares and sends the id.
  r.SetS(col::fne_FnAccID, FnAccount ? FnAccount->GetAccID(zAccNM) : "");
  CalcuSumCol();
}

void TTranC::Clear() {
  FPrinData = ISuperObject::Array();
  TFnLinesC::Clear();
  ResetOut();
}

void TTranC::LoadAnswer(const ISuperObject& zAnswer) {
  // Clearing first matters for the outgoing entry: the stored one is merged into it, and members
  // it lacks would otherwise keep the previous document's values.
  Clear();
  qPaySRFn.SetPayData(zAnswer.O("Fn"));
  for (const ISuperObject& e : TJons::Arr(zAnswer.O("FnE"))) {
    if (TJons::IV(e, col::fne_SbjCode) == cSbjTranOut) {
      TJons::MergeJson(qFnERow, e);
      continue;
    }
    ISuperObject r = e.Clone();
    r.SetS(col::fne_FnAccNM, AccName(TJons::S(r, col::fne_FnAccID)));
    qDataRows.Add(r);
    // The print row is a second copy, so edits in the grid do not reach it.
    FPrinData.Add(r.Clone());
  }
  CalcuSumCol();
  FHPrintPam.ClearPrintPam();
  FHPrintPam.AddPrintPam("转出账户", "转出账户", AccName(AccID()), true);
  // Sum() needs the incoming rows, so the print parameters are built after the loop.
  FHPrintPam.AddPrintPam("转出金额", "转出金额", MoneyText(Sum()) + "元", true);
  FHPrintPam.AddPrintPam("转账日期", "转账日期", TJons::S(qPaySRFn.Row(), col::fn_Date), true);
  FHPrintPam.AddPrintPam("经手人", "经手人", qPaySRFn.GuyNM(), true);
  TakeNav(zAnswer);
}

TFnCheck TTranC::CheckInput() const {
  std::string mess;
  if (!DateInPeriod(qPaySRFn.FDate(), mess)) return {fiDate, mess};
  if (AccID().empty()) return {fiAcc, "请选择转出账户！"};
  if (qPaySRFn.GuyID().empty()) return {fiGuy, "请选择经手人！"};
  if (TFun::EqualFloat(Sum(), 0) <= 0) return {fiGrid, cMsgFnNoLines};
  return {};
}

ISuperObject TTranC::SaveEntries() {
  ISuperObject out = ISuperObject::Array();
  const std::string acc = AccID();
  for (const ISuperObject& r : qDataRows) {
    if (!Sends(r)) continue;
    // a stored line the user removed may name any account: it is written deleted
    if (TJons::IV(r, "State", istValid) == istValid && TJons::S(r, col::fne_FnAccID) == acc) {
      Refuse("表格中的转入账户，不能包含转出账户\"" + AccName(acc) + "\".", fiGrid);
      // A refusal answers a null object, not an empty array.
      return {};
    }
    ISuperObject c = r.Clone();
    // Both members exist for the grid only.
    TJons::DelJsonKey(c, {col::fne_FnAccNM, col::fne_Sum});
    out.Add(c);
  }
  ISuperObject outRow = qFnERow.Clone();
  // Incoming rows of 300 and 200 give an outgoing entry of 500. The total goes into a copy, and
  // qFnERow stays as it was.
  outRow.SetD(col::fne_Money, Sum());
  out.Add(outRow);
  return out;
}

std::vector<TCol> TTranC::Cols() {
  std::vector<TCol> c(7);
  c[0].SetItem("", "序", 35, taCenter, {tctNode}, false);
  c[1].SetItem(col::fne_Money, "金额", 188, taRightJustify, {tctDouble, tctPrint}, true);
  c[2].SetItem(col::fne_FnAccNM, "转入账户", 220, taCenter, {tctDownList, tctPrint}, true);
  c[3].SetItem(col::fne_Sum, "累计金额", 120, taRightJustify, {tctDouble, tctPrint}, false);
  c[4].SetItem(col::fne_Somm, "备注", 100, taRightJustify, {tctAutoCol, tctPrint}, true);
  c[5].SetItem("", "删除", 50, taLeftJustify, {tctRemove}, false);
  c[6].SetItem("State", "", 0, taLeftJustify, {tctState}, false);
  return c;
}

bool TTranC::BuildPrintInput(bool zIsView, TFnPrintInput& zInput) {
  if (!PrintBase(IsNewSt(), IsAuditSt(), zIsView, zInput)) return false;
  zInput.ColData = ColData(Cols());
  zInput.PrintPam = FHPrintPam.PrintPam();
  zInput.Rows = FPrinData;
  return true;
}
