#include "uFundsScreens.h"

#include "funds/uPayOther.h"
#include "funds/uTran.h"
#include "ui/uFrameParentClient.h"

void RegisterFundsScreens() {
  RegisterPageFrame<TFrPayOther>();
  RegisterPageFrame<TFrTran>();
}
