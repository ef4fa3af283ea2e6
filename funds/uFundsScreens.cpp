#include "uFundsScreens.h"

#include "funds/uPayOther.h"
#include "funds/uPaySr.h"
#include "funds/uTran.h"
#include "funds/uWriteOff.h"
#include "ui/uFrameParentClient.h"
#include "ui/uScreenClasses.h"

void RegisterFundsScreens() {
  RegisterPageFrame<TFrPaySR>();
  RegisterPageFrame<TFrPayOther>();
  RegisterPageFrame<TFrTran>();
  RegisterPageFrame<TFrWriteOff>();
  // the fund editors' print and preview reach the one print entry through
  // TFnEditC's print hook, which the print preview installs
  // (InstallPreviewHook of reports/)
}
