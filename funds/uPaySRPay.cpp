/*
 * Extends the stock payment panel with a read-only count of the settled documents, which it asks
 * from a callback each time the figures are shown.
 */
#include "funds/uPaySRPay.h"

#include <QString>

#include "funds/uInvPay.h"
#include "platform/CaptionedControls.h"
#include "ui/uControlFun.h"

TPaySRPay::TPaySRPay(TFrFrameParentClient* zFrame, QWidget* zPanel, TBaseC* zTypeC, TInvPay* zSrfObj,
                     std::function<int()> zInvCount)
    : TPurPay(ppkSettle, zFrame, zPanel, zTypeC, zSrfObj), FInvCount(std::move(zInvCount)) {
  edt_Num = new hsp::CapEdit(zPanel);
  edt_Num->setObjectName(QStringLiteral("edt_Num"));
  edt_Num->setReadOnly(true);
  edt_Num->setFocusPolicy(Qt::NoFocus);
  edt_Num->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  TCon::Cpt(edt_Num, "所选单据数量");
}

TPaySRPay::~TPaySRPay() = default;

void TPaySRPay::FillData() {
  TPurPay::FillData();
  ShowNum();
}

// With no fund part nothing is touched; with no count callback the total still follows and the
// number reads 0.
void TPaySRPay::ShowTotals() {
  if (!SrfObj()) return;
  ShowNum();
  edt_Sum->SetValue(SrfObj()->CmSum());
}

void TPaySRPay::ShowNum() { edt_Num->setText(QString::number(FInvCount ? FInvCount() : 0)); }
