#pragma once
// TPaySRPay: the payment panel of the settlement editor of receipts and
// payments: the total and the number of the settled documents, expenses,
// payable, discount, money account and the amount paid now. It is the stock
// editor's panel (TPurPay) made for a settlement: the same logic over the
// settlement's fund part (a TInvPay made with cPayCodesSRF, whose goods total
// is the sum of the amounts settled on the documents), differing only as
// TPurPayC rules for the kind ppkSettle:
// - rows: edt_Sum and edt_Num; cbb_ExpNode, edt_Exp, edt_Pay; sldr_Disc with
//   edt_Disc, cbb_FnAcc, edt_PayThis; no deposit and no estimate flag;
// - pay-now takes the payable whenever the payable changes while the
//   paid-now group has fewer than two rows (a settlement pays in full unless
//   it is split over several accounts);
// - pay-now below the payable is always marked red, above it blue;
// - a change of pay-now clears the error mark the save check left on it;
// - Enter runs edt_Sum → edt_Disc → cbb_ExpNode → edt_Exp → cbb_FnAcc →
//   edt_PayThis (the page sends the focus from its grid's last cell to
//   edt_Disc);
// - the print parameters "Sum", "Disc", "ExpNode", "Exp", "Pay", "FnAcc",
//   "PayThis".
// Main thread only.

#include <functional>

#include "funds/uPurPay.h"

namespace hsp {
class CapEdit;
}  // namespace hsp

class TPaySRPay : public TPurPay {
 public:
  // zFrame: the settlement page; zPanel: its panel for the payment inputs
  // (it takes the height of the rows); zTypeC: the settlement's record type
  // (PayP, ExpType, the type id); zSrfObj: the controller's fund part;
  // zInvCount: the number of settled documents. None is owned; all outlive
  // the panel.
  TPaySRPay(TFrFrameParentClient* zFrame, QWidget* zPanel, TBaseC* zTypeC, TInvPay* zSrfObj,
            std::function<int()> zInvCount);
  ~TPaySRPay() override;

  // Shows the fund part and the number of settled documents.
  void FillData();
  // After an edit of the documents grid: edt_Sum := the fund part's goods
  // total (the payable and pay-now follow), edt_Num := the number settled.
  void ShowTotals();

  hsp::CapEdit* edt_Num;  // 所选单据数量, read only

 private:
  void ShowNum();
  std::function<int()> FInvCount;
};
