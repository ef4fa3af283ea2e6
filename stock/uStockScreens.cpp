#include "uStockScreens.h"

#include "stock/uInvTipForm.h"
#include "ui/uScreenClasses.h"

void RegisterStockScreens() {
  RegisterSharedForm<TFInvTipForm>();
  TFInvTipForm::InstallQuickView();
}
