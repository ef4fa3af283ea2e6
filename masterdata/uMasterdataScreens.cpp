#include "uMasterdataScreens.h"

#include "masterdata/uCmmdtEdit.h"
#include "masterdata/uCmmdtUnitEdit.h"
#include "ui/uScreenClasses.h"

void RegisterMasterdataScreens() {
  RegisterDialogClass<TFCmmdtUnitEdit>();
  RegisterDialogClass<TFCmmdtEdit>();
}
