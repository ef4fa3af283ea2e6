#include "uStockScreens.h"

#include "stock/uInvRoute.h"
#include "stock/uInvTipForm.h"
#include "stock/uMonthlyCheckout.h"
#include "stock/uProject.h"
#include "stock/uPurEdit.h"
#include "ui/uDialog.h"
#include "ui/uScreenClasses.h"

void RegisterStockScreens() {
  RegisterSharedForm<TFInvTipForm>();
  RegisterPageFrame<TFrPurEdit>();
  RegisterPageFrame<TFrProject>();
  TFInvTipForm::InstallQuickView();
  RegisterDialogClass<TFMonthlyCheckout>();
  // the stock lists' refusals that ask for a message box
  TInvRoute::SetMsgHook([](const std::string& zText) { TDlg::ShowMsgW(zText); });
  // the editor's print and preview reach the one print entry through
  // TInvEditC's print hook, which the print preview installs
  // (InstallPreviewHook of reports/)
}
