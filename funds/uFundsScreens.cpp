#include "uFundsScreens.h"

#include "funds/uWriteOff.h"
#include "ui/uScreenClasses.h"

void RegisterFundsScreens() {
  RegisterPageFrame<TFrWriteOff>();
}
