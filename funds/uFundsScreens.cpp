#include "uFundsScreens.h"

#include "funds/uFnEditC.h"
#include "funds/uPayOther.h"
#include "funds/uPaySr.h"
#include "funds/uTran.h"
#include "funds/uWriteOff.h"
#include "reports/uPreview.h"
#include "ui/uFrameParentClient.h"
#include "ui/uScreenClasses.h"

void RegisterFundsScreens() {
  RegisterPageFrame<TFrPaySR>();
  RegisterPageFrame<TFrPayOther>();
  RegisterPageFrame<TFrTran>();
  RegisterPageFrame<TFrWriteOff>();
  // the fund editors' print and preview reach the one print entry
  TFnEditC::SetPrintHook([](const TFnPrintInput& p) {
    PrintReport(p.TypeID, p.ColData, p.PrintPam, p.Footer, p.Rows, p.Title, p.IsView);
  });
}
