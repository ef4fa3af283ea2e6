/*
 * Extends the list of fund documents with the columns that describe a transfer.
 */
#include "funds/uTranDB.h"

#include "core/uColsFunds.h"
#include "core/uMoneyText.h"
#include "core/uFunction.h"
#include "funds/uFnAccount.h"

// With 300 and 200 received, the entries are 500, 300 and 200; SumAmount arrives as 1000 and
// becomes 500. Call it once per row, as a second call would halve the amount again.
void TPayTranDBRead::AddTranColumns(ISuperObject& zDoc) {
  std::string out, in;
  for (const ISuperObject& e : TJons::Arr(zDoc.O("FnE"))) {
    const std::string acc = FnAccName(TJons::S(e, col::fne_FnAccID));
    if (TJons::IV(e, col::fne_SbjCode) == cSbjTranOut) {
      out = acc;
      continue;
    }
    in += acc + "：" + MoneyText(TJons::DV(e, col::fne_Money)) + "元; ";
  }
  zDoc.SetS("AccOut", out);
  zDoc.SetS("AccIn", in);
  // the outgoing entry and the incoming ones both count in the sum of entries
  zDoc.SetD("SumAmount", TFun::RoundFloatEx(TJons::DV(zDoc, "SumAmount") / 2, 2));
}

ISuperObject TPayTranDBRead::ExReadList(const ISuperObject& pData, const ISuperObject& pDataS) {
  ISuperObject docs = TPayOtherDBRead::ExReadList(pData, pDataS);
  for (ISuperObject d : docs) AddTranColumns(d);
  return docs;
}
