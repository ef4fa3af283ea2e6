#include "uStockScreens.h"

#include "stock/uInvTipForm.h"
#include "stock/uPurEdit.h"
#include "ui/uScreenClasses.h"

void RegisterStockScreens() {
  RegisterSharedForm<TFInvTipForm>();
  RegisterPageFrame<TFrPurEdit>();
  TFInvTipForm::InstallQuickView();
}
