#pragma once
// TPurPay: the payment area at the bottom of the stock-document editor: goods
// total, estimate flag, deposit, expenses, payable, discount, money account
// and the amount paid now. It shows the document's fund part (TInvPay, owned
// by the editor's controller) and writes every change of the user back into
// it, so the save finds the money groups ready.
//
// The same logic serves the settlement editor's panel (TPaySRPay, its twin,
// made through the protected constructor with the kind ppkSettle): what
// differs between the two is decided by TPurPayC from the kind (layout rows,
// no deposit and no estimate flag on a settlement, when pay-now follows the
// payable, the pay-now tone, the print parameters, the settlement's Enter
// order); nothing else is written twice.
//
// The inputs are made here, on the page's input panel (the editor frame's
// bottom input panel spnl_BttInput), under the names the page and its checks
// use; the page reaches them through the members below. The panel knows the
// editor's controller only as its record type (TBaseC) and fund part, and
// asks the page through SetIsSysCust whether the partner is the walk-in
// customer.
//
// Every change the user makes here marks the page edited (IsEdit); filling
// does not. Change handlers are quiet while the panel fills itself (the
// update counter of TBase). Several-values dialogs go through
// TDlg::ShowInputNumSel (its modal hook in tests). Main thread only.

#include <QPointer>

#include <functional>
#include <memory>
#include <string>

#include "funds/uPurPayC.h"
#include "ui/uBaseF.h"

class QCheckBox;
class QObject;
class QDoubleSpinBox;
class TBaseC;
class TFrBusnEditParent;
class TInvPay;
class TUPanel;
class TuComboBox;
namespace hsp {
class BadgeButton;
class CapComboBoxEx;
class CapCurrencyEdit;
class ToggleSwitch;
}  // namespace hsp

class TPurPay : public TBaseF {
 public:
  // zTypeC: the editor's controller as record type (IsVld, PayP, ExpType, the
  // type id); zSrfObj: its fund part. Neither is owned; both outlive the panel.
  TPurPay(TFrBusnEditParent* zFrame, TBaseC* zTypeC, TInvPay* zSrfObj);
  ~TPurPay() override;

  TPayPanelKind Kind() const { return FKind; }

  // Lays out, fills the lists and captions, registers the print parameters
  // of the fund part and wires the events. Once, after the constructor.
  void Init();
  // Shows the fund part in the inputs (on every load, new document and copy).
  void FillData();
  // Reloads the expense names (keeping the choice by text) and the accounts
  // (by id), each followed by its several-values row.
  void RefreshComBoxList();
  // The goods total changed: edt_Sum is written by the line grid; the panel
  // follows every change of its text, so callers need not call this.
  void SumChange();
  // Works out the payable again (after the partner changed): edt_Pay,
  // pay-now when it follows the payable, and the pay-now caption.
  void SumPay();
  // Whether the document's partner is the walk-in customer (the page's
  // customer look-up); none: never.
  void SetIsSysCust(std::function<bool()> fn) { FIsSysCust = std::move(fn); }

  // The amount-mode of the discount: true amount ("折扣金额"), false ratio.
  bool IsDiscAmount() const;
  // The tone of the pay-now caption shown now.
  TPayThisTone PayThisTone() const { return FTone; }

  // ---- the inputs (children of the input panel)
  hsp::CapCurrencyEdit* edt_Sum;      // 商品金额 (settlement: 单据总额), read only
  QCheckBox* chk_Valued = nullptr;    // 估价单 [暂时不确定商品单价]; none on a settlement
  hsp::CapCurrencyEdit* edt_DownPay = nullptr;  // 定金核销 (102 and 202 only); none on a settlement
  hsp::CapComboBoxEx* cbb_ExpNode;    // 费用类别
  hsp::BadgeButton* tip_Exp;
  hsp::CapCurrencyEdit* edt_Exp;      // 费用总额
  hsp::CapCurrencyEdit* edt_Pay;      // 应 + PayP + 金额, read only
  hsp::ToggleSwitch* sldr_Disc;       // on 折扣金额, off 折扣比率
  QDoubleSpinBox* edt_Disc;
  hsp::CapComboBoxEx* cbb_FnAcc;      // PayP + 款账户
  hsp::BadgeButton* tip_FnAcc;
  hsp::CapCurrencyEdit* edt_PayThis;  // 本次 + PayP + 款

  TUPanel* UPanel() const { return FUPanel.get(); }
  TuComboBox* ExpBox() const { return FExpBox.get(); }
  TuComboBox* AccBox() const { return FAccBox.get(); }

 protected:
  // The panel of the kind on zPanel, an input panel of the page zFrame.
  TPurPay(TPayPanelKind zKind, TFrFrameParentClient* zFrame, QWidget* zPanel, TBaseC* zTypeC, TInvPay* zSrfObj);
  TInvPay* SrfObj() const { return FSrfObj; }

 private:
  void MakeCtrls(QWidget* zPanel);
  QWidget* Ctrl(const char* zName) const;
  bool EnterKey(QWidget* Sender);
  void Layout();
  void RegPrint();
  void Wire();
  void UserEdit();
  void SliderChange();
  void DiscChange();
  void DownPayChange();
  void ExpTypeChange();
  void ExpChange();
  void ExpDialog();
  void ShowExp();
  void AccChange();
  void AccDialog();
  void ShowAcc();
  void PayThisChange();
  void PayThisColor();
  double Keep(hsp::CapCurrencyEdit* e, double pKept);
  void PlaceBadges();

  TPayPanelKind FKind;
  QPointer<QWidget> FPanel;
  TBaseC* FTypeC;
  TInvPay* FSrfObj;
  std::unique_ptr<QObject> FCtx;
  std::unique_ptr<TUPanel> FUPanel;
  std::unique_ptr<TuComboBox> FExpBox;
  std::unique_ptr<TuComboBox> FAccBox;
  std::function<bool()> FIsSysCust;
  double FLastSum = 0;
  TPayThisTone FTone = pttPlain;
};
