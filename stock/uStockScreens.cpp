#include "uStockScreens.h"

#include "stock/uMonthlyCheckout.h"
#include "ui/uScreenClasses.h"

void RegisterStockScreens() { RegisterDialogClass<TFMonthlyCheckout>(); }
