/*
 * Decides from plain values how a payment panel looks and behaves: kind, record type, amounts and
 * payment word go in, and a tone, caption, layout or field list comes out. No state is kept
 * between calls; the fixed tables are function-local statics returned by const reference, so a
 * caller may hold on to them. The record-type tests feed the rules that also take the kind, where
 * a settlement ignores the type. The print fields are one ordered list that registration pairs
 * with captions by position.
 */
#include "funds/uPurPayC.h"

#include "core/uFunction.h"

bool TPurPayC::IsDownPayType(int pTypeID) { return pTypeID == 102 || pTypeID == 202; }

bool TPurPayC::IsPaidInFull(int pTypeID) {
  switch (pTypeID) {
    case 102: case 103: case 107: case 202: case 203: case 207: return true;
    default: return false;
  }
}

bool TPurPayC::IsOrder(int pTypeID) { return pTypeID == 101 || pTypeID == 201; }

std::string TPurPayC::PayCaption(const std::string& PayP) { return "应" + PayP + "金额"; }
std::string TPurPayC::FnAccCaption(const std::string& PayP) { return PayP + "款账户"; }
std::string TPurPayC::PayThisCaption(const std::string& PayP) { return "本次" + PayP + "款"; }

TPayThisTone TPurPayC::PayThisTone(int pTypeID, double pPayThis, double pPay) {
  // Without a kind the stock rule applies, so an order paid below its payable stays plain.
  return PayThisTone(ppkStock, pTypeID, pPayThis, pPay);
}

TPayThisTone TPurPayC::PayThisTone(TPayPanelKind pKind, int pTypeID, double pPayThis, double pPay) {
  // The sign of the result is the comparison. On a stock panel, 50 against 80 gives pttUnder for
  // type 102 but pttPlain for order type 101; on a settlement both give pttUnder.
  const int cmp = TFun::EqualFloat(pPayThis, pPay);
  if (cmp > 0) return pttOver;
  if (cmp < 0 && (pKind == ppkSettle || !IsOrder(pTypeID))) return pttUnder;
  return pttPlain;
}

std::string TPurPayC::PayThisToneCaption(TPayThisTone pTone, const std::string& PayP) {
  switch (pTone) {
    case pttOver: return "<b><font Color=\"#0000FF\"   size=13> " + PayThisCaption(PayP) + "</font></b>";
    case pttUnder: return "<b><font Color=\"#FF0000\"  size=13> " + PayThisCaption(PayP) + "</font></b>";
    default: return " " + PayThisCaption(PayP);
  }
}

double TPurPayC::DiscMax(bool pIsRatio, double pGoods) { return pIsRatio ? 100 : pGoods; }

// The match is exact, so an empty or differently spelled type gets the sales names.
TDcItem TPurPayC::ExpKind(const std::string& pExpType) { return pExpType == "采购费用" ? diPurExp : diSaleExp; }

const std::array<const char*, 8>& TPurPayC::PrintFields() {
  static const std::array<const char*, 8> f = {"Sum", "DownPay", "Disc", "ExpNode", "Exp", "Pay", "FnAcc", "PayThis"};
  return f;
}

void TPurPayC::RegPrintPam(TPrintPamData& pPam, const std::array<TPamCaption, 8>& pCaptions) {
  std::vector<TPamField> fields;
  // Caption i belongs to field i, so a caller fills pCaptions in the order of PrintFields(). Both
  // arrays have eight elements by type, which keeps the index in range.
  for (size_t i = 0; i < pCaptions.size(); ++i) fields.push_back({PrintFields()[i], pCaptions[i].Caption, pCaptions[i].IsShow});
  RegPrintFields(pPam, fields);
}

void TPurPayC::RegPrintFields(TPrintPamData& pPam, const std::vector<TPamField>& pFields) {
  // Clearing first lets a second registration replace the first instead of adding to it.
  pPam.ClearPrintPam();
  for (const TPamField& f : pFields) pPam.AddPrintPam(f.Field, f.Caption, "", f.IsShow);
}

// ---------------------------------------------------------------- the two kinds

const std::vector<TPayCell>& TPurPayC::Layout(TPayPanelKind pKind) {
  // Spans of two at columns 0, 2 and 4 fill a row. sldr_Disc and edt_Disc share row 2, column 0,
  // the slider being placed as the caption.
  static const std::vector<TPayCell> stock = {
      {"edt_Sum", 0, 0, 2, tctlNode},     {"chk_Valued", 0, 2, 2, tctlNotCaption}, {"edt_DownPay", 0, 4, 2, tctlNode},
      {"cbb_ExpNode", 1, 0, 2, tctlNode}, {"edt_Exp", 1, 2, 2, tctlNode},          {"edt_Pay", 1, 4, 2, tctlNode},
      {"sldr_Disc", 2, 0, 2, tctlCaption}, {"edt_Disc", 2, 0, 2, tctlNode},        {"cbb_FnAcc", 2, 2, 2, tctlNode},
      {"edt_PayThis", 2, 4, 2, tctlNode},
  };
  static const std::vector<TPayCell> settle = {
      {"edt_Sum", 0, 0, 2, tctlNode},      {"edt_Num", 0, 2, 2, tctlNode},
      {"cbb_ExpNode", 1, 0, 2, tctlNode},  {"edt_Exp", 1, 2, 2, tctlNode},   {"edt_Pay", 1, 4, 2, tctlNode},
      {"sldr_Disc", 2, 0, 2, tctlCaption}, {"edt_Disc", 2, 0, 2, tctlNode},  {"cbb_FnAcc", 2, 2, 2, tctlNode},
      {"edt_PayThis", 2, 4, 2, tctlNode},
  };
  return pKind == ppkSettle ? settle : stock;
}

bool TPurPayC::HasDownPay(TPayPanelKind pKind, int pTypeID) { return pKind == ppkStock && IsDownPayType(pTypeID); }

bool TPurPayC::HasValued(TPayPanelKind pKind, bool pTypeIsVld) { return pKind == ppkStock && pTypeIsVld; }

std::string TPurPayC::SumCaption(TPayPanelKind pKind) { return pKind == ppkSettle ? "单据总额" : "商品金额"; }

std::string TPurPayC::DiscCaption(bool pIsAmount) { return pIsAmount ? "折扣金额" : "折扣比率"; }

bool TPurPayC::PayNowFollows(TPayPanelKind pKind, int pTypeID, int pPaidNowRows,
                             const std::function<bool()>& pIsSysCust) {
  // With 0 or 1 paid-now rows pay-now follows; from 2 on it keeps the split.
  if (pKind == ppkSettle) return pPaidNowRows < 2;
  // The type is tested first and the callback last; an empty callback counts as no walk-in
  // customer.
  return IsPaidInFull(pTypeID) && pIsSysCust && pIsSysCust();
}

bool TPurPayC::PayNowClearsMark(TPayPanelKind pKind) { return pKind == ppkSettle; }

std::vector<std::string> TPurPayC::PrintFields(TPayPanelKind pKind) {
  std::vector<std::string> out;
  // The settlement gets seven fields. Wrapping f in std::string compares the text, not the
  // pointers.
  for (const char* f : PrintFields())
    if (pKind == ppkStock || std::string(f) != "DownPay") out.emplace_back(f);
  return out;
}

const std::vector<const char*>& TPurPayC::EnterOrder(TPayPanelKind pKind) {
  // An empty list, not a null, so that a caller can loop over it without a test.
  static const std::vector<const char*> none;
  static const std::vector<const char*> settle = {"edt_Sum", "edt_Disc", "cbb_ExpNode", "edt_Exp", "cbb_FnAcc", "edt_PayThis"};
  return pKind == ppkSettle ? settle : none;
}
