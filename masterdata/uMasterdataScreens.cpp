#include "uMasterdataScreens.h"

#include "masterdata/uCust.h"
#include "ui/uScreenClasses.h"

void RegisterMasterdataScreens() {
  RegisterDialogClass<TFCust>();
}
