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
  const int cmp = TFun::EqualFloat(pPayThis, pPay);
  if (cmp > 0) return pttOver;
  if (cmp < 0 && !IsOrder(pTypeID)) return pttUnder;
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

TDcItem TPurPayC::ExpKind(const std::string& pExpType) { return pExpType == "采购费用" ? diPurExp : diSaleExp; }

const std::array<const char*, 8>& TPurPayC::PrintFields() {
  static const std::array<const char*, 8> f = {"Sum", "DownPay", "Disc", "ExpNode", "Exp", "Pay", "FnAcc", "PayThis"};
  return f;
}

void TPurPayC::RegPrintPam(TPrintPamData& pPam, const std::array<TPamCaption, 8>& pCaptions) {
  pPam.ClearPrintPam();
  for (size_t i = 0; i < pCaptions.size(); ++i)
    pPam.AddPrintPam(PrintFields()[i], pCaptions[i].Caption, "", pCaptions[i].IsShow);
}
