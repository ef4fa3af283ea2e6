#include "uFundsScreens.h"

#include "funds/uPayOther.h"
#include "funds/uTran.h"
#include "funds/uWriteOff.h"
#include "ui/uFrameParentClient.h"
#include "ui/uScreenClasses.h"

void RegisterFundsScreens() {
  RegisterPageFrame<TFrPayOther>();
  RegisterPageFrame<TFrTran>();
  RegisterPageFrame<TFrWriteOff>();
}
