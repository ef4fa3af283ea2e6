/*
 * Holds a write-off page: the header and one or two lists of open items, each row with its open
 * amount MoneyN and the amount MoneyT to write off now. Choosing a partner reads the lists, and
 * ticks and typed amounts both end in SetAmount. The sums of the selected rows feed Diff, on which
 * CheckInput relies. PrepareSubmit then hands the header, lists and loaded entries to TWOffWr, and
 * TakeSubmit takes in the answer.
 */
#include "funds/uWOffC.h"

#include <algorithm>

#include "core/uColsFunds.h"
#include "core/uMoneyText.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "funds/uWOffWr.h"
#include "funds/uWriteOffDB.h"

namespace {

const char* const cRoute = "WriteOffDBRead";

double SumSel(const ISuperObject& zRows) {
  double s = 0;
  for (const ISuperObject& r : zRows)
    if (WoRowSel(r)) s += TJons::DV(r, "MoneyT");
  return s;
}

}  // namespace

TWOffC::TWOffC(int pTypeID)
    : TFnEditC(pTypeID, cRoute),
      qDataRowsL(ISuperObject::Array()),
      qDataRowsR(ISuperObject::Array()),
      qDataFnE(ISuperObject::Array()),
      qPaySRFn(pTypeID, ftpNode) {}

bool TWOffC::SetAID(const std::string& zID) {
  if (zID.empty()) {
    // A page that is already new is left alone, so input on it is not lost.
    if (!IsNewSt()) Clear();
    return true;
  }
  return OpenID(cRoute, zID, AID(), [this](const ISuperObject& a) { LoadAnswer(a); });
}

ISuperObject TWOffC::ReadItems(const std::string& zCustID, int zSide) {
  ISuperObject req = ISuperObject::Object();
  req.SetS("CustID", zCustID);
  req.SetI("TypeID", zSide);
  ISuperObject ans = DataPostEx.Exe(cRoute, "ExReadNewRow", req);
  if (!AnswerOk(ans, "参数调用错误")) return {};
  // Null means the read failed, while an answer that is no array becomes an empty list. The
  // callers stop on null only.
  return ans.IsArray() ? ans : ISuperObject::Array();
}

bool TWOffC::SetCust(const std::string& zID, const std::string& zName) {
  // Choosing the same partner again reads nothing, so ticks and amounts stay.
  if (zID == CustID()) return true;
  // the lists are read first, so that a failed read leaves the page as it was
  ISuperObject left = ReadItems(zID, TypeL());
  if (!left) return false;
  ISuperObject right;
  if (WoIsRGrid()) {
    right = ReadItems(zID, TypeR());
    if (!right) return false;
  }
  qPaySRFn.SetCustID(zID);
  qPaySRFn.SetCustNM(zName);
  qDataRowsL = left;
  // right is still null when the page type has no right grid filled from this partner, and the
  // right list is then kept.
  if (right) qDataRowsR = right;
  return true;
}

bool TWOffC::SetCustTo(const std::string& zID, const std::string& zName) {
  if (zID == CustTID()) return true;
  ISuperObject right = ReadItems(zID, TypeR());
  if (!right) return false;
  qPaySRFn.SetCustTID(zID);
  qPaySRFn.SetCustTNM(zName);
  qDataRowsR = right;
  return true;
}

ISuperObject TWOffC::ListRow(bool zRight, int zIdx) const {
  // A negative index is caught before the cast, which would turn it into a huge one.
  return zIdx >= 0 ? (zRight ? qDataRowsR : qDataRowsL).At(static_cast<size_t>(zIdx)) : ISuperObject();
}

void TWOffC::TickRow(bool zRight, int zIdx, bool zOn) {
  ISuperObject r = ListRow(zRight, zIdx);
  // A tick takes the whole open amount and an untick takes 0; SetAmount sets Sel to match.
  if (r) SetAmount(zRight, zIdx, zOn ? TJons::DV(r, "MoneyN") : 0);
}

void TWOffC::SetAmount(bool zRight, int zIdx, double zAmount) {
  ISuperObject r = ListRow(zRight, zIdx);
  if (!r) return;
  // With 80 open, an input of 100 becomes 80 and -5 becomes 0. The lower bound is applied last, so
  // a negative MoneyN gives 0 too.
  const double amount = std::max(0.0, std::min(zAmount, TJons::DV(r, "MoneyN")));
  const bool on = TFun::EqualFloat(amount, 0) > 0;
  r.SetD("MoneyT", on ? amount : 0);
  r.SetI("Sel", on ? 1 : 0);
}

double TWOffC::SumL() const { return SumSel(qDataRowsL); }

// Without a right list the left sum stands for both sides, so Diff finds no difference.
double TWOffC::SumR() const { return HasRight() ? SumSel(qDataRowsR) : SumL(); }

TWoDiff TWOffC::Diff() const {
  const double l = SumL(), r = SumR();
  // Left 500 against right 420 gives a difference of 80 with side 0; the reverse gives side 1.
  // Equal sums give an empty text, which CheckInput reads as balanced.
  switch (TFun::EqualFloat(l, r)) {
    case 1: return {"差额：" + MoneyText(l - r), 0};
    case -1: return {"差额：" + MoneyText(r - l), 1};
    default: return {"", 2};
  }
}

TFnCheck TWOffC::CheckInput() const {
  if (!Diff().Text.empty()) return {fiGrid, cMsgWoNotEqual};
  // Two sides with nothing selected are equal, so zero needs its own test. The left sum is enough,
  // as both are equal here.
  if (TFun::EqualFloat(SumL(), 0) <= 0) return {fiGrid, cMsgWoZero};
  return {};
}

void TWOffC::Clear() {
  qPaySRFn.Clear();
  qDataRowsL = ISuperObject::Array();
  qDataRowsR = ISuperObject::Array();
  qDataFnE = ISuperObject::Array();
}

void TWOffC::LoadAnswer(const ISuperObject& zAnswer) {
  Clear();
  qPaySRFn.SetPayData(zAnswer.O("Fn"));
  for (const ISuperObject& e : TJons::Arr(zAnswer.O("FnE"))) qDataFnE.Add(e.Clone());
  const bool audited = qPaySRFn.Audt();
  // Rows are sorted into the lists by subject, the left one tested first; a row matching neither
  // is dropped.
  const int sbjL = WoSbjL(TypeL()), sbjR = HasRight() ? WoSbjR(TypeR()) : -1;
  for (const ISuperObject& c : TJons::Arr(zAnswer.O("FnC"))) {
    ISuperObject r = c.Clone();
    const double money = TJons::DV(r, col::fne_Money, TJons::DV(r, "MoneyT"));
    r.SetD("MoneyT", money);
    // An audited amount is added back to the open amount: MoneyN 70 with 30 written off shows 100.
    if (audited) r.SetD("MoneyN", TJons::DV(r, "MoneyN") + money);
    const int64_t sbj = TJons::IV(r, col::fne_SbjCode);
    if (sbj == sbjL) qDataRowsL.Add(r);
    else if (sbj == sbjR) qDataRowsR.Add(r);
  }
  if (zAnswer.Has("InvList")) Nav().UpdateData(zAnswer.O("InvList"));
  // AID() follows the header, so this comes after SetPayData.
  Nav().SetCurrInv(AID());
}

bool TWOffC::PrepareSubmit(TSaveType qSaveType, TFnSend& zSend) {
  if (!MayRun(qSaveType)) return false;
  // Undoing an audit needs only the document id, so the lists are not passed on.
  if (qSaveType == stpSaveUnAudit) {
    zSend = TWOffWr::AuditUn(AID());
    return true;
  }
  TWOffWr wr(TypeID());
  if (wr.Save(qSaveType, qPaySRFn.Row(), qDataRowsL, qDataRowsR, qDataFnE, zSend)) return true;
  return Refuse(wr.Mess());
}

bool TWOffC::TakeSubmit(TSaveType qSaveType, const ISuperObject& zAnswer) {
  return Finish(qSaveType, zAnswer, [this] { Clear(); },
                [this](const ISuperObject& a) { LoadAnswer(a); });
}

// Sel and MoneyT depend on each other, so edits of these cells should go through TickRow or
// SetAmount.
std::vector<TCol> TWOffC::Cols() {
  std::vector<TCol> c(10);
  c[0].SetItem("", "序", 35, taCenter, {tctNode}, false);
  c[1].SetItem("Sel", "选", 35, taCenter, {tctCheck}, true);
  c[2].SetItem("Code", "单据编号", 130, taCenter, {tctNode}, false);
  c[3].SetItem("Type", "业务类型", 90, taLeftJustify, {tctNode}, false);
  c[4].SetItem("Date", "单据日期", 100, taLeftJustify, {tctNode}, false);
  c[5].SetItem("Money", "单据金额", 70, taRightJustify, {tctDouble}, false);
  c[6].SetItem("ExpMoney", "费用金额", 70, taRightJustify, {tctDouble}, false);
  c[7].SetItem("MoneyN", "未结金额", 70, taRightJustify, {tctDouble, tctOldDataCol}, false);
  c[8].SetItem("MoneyT", "本次核销", 100, taRightJustify, {tctDouble, tctMInput}, true);
  c[9].SetItem("", "", 100, taRightJustify, {tctAutoCol}, false);
  return c;
}
