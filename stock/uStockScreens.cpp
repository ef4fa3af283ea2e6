#include "uStockScreens.h"

#include "stock/uInvBatExp.h"
#include "stock/uCRP.h"
#include "stock/uInvRoute.h"
#include "stock/uInvTipForm.h"
#include "stock/uIvcEdit.h"
#include "stock/uIvcRoute.h"
#include "stock/uMonthlyCheckout.h"
#include "stock/uProposalQuery.h"
#include "stock/uPurEdit.h"
#include "stock/uTestFR.h"
#include "stock/uSaleToPur.h"
#include "ui/uDialog.h"
#include "ui/uScreenClasses.h"

void RegisterStockScreens() {
  RegisterSharedForm<TFInvTipForm>();
  RegisterPageFrame<TFrPurEdit>();
  RegisterPageFrame<TFrInvBatExp>();
  // the developer's test page: no record type names it, only the screens tool opens it
  RegisterPageFrame<TFruTestFR>();
  TFInvTipForm::InstallQuickView();
  RegisterDialogClass<TFMonthlyCheckout>();
  RegisterPageFrame<TFrSaleToPur>();
  RegisterPageFrame<TFrCRP>();
  // the purchase proposals open their order in the stock editor
  proposal::SetOpenHook([](int zTypeID, const ISuperObject& zDoc) { return TDlg::OpenMenu(zTypeID, zDoc, "", otToSr); });
  // the stock lists' refusals that ask for a message box
  TInvRoute::SetMsgHook([](const std::string& zText) { TDlg::ShowMsgW(zText); });
  TIvcRoute::SetEditHook(&ShowIvcEdit);
  // the editor's print and preview reach the one print entry through
  // TInvEditC's print hook, which the print preview installs
  // (InstallPreviewHook of reports/)
}
