#include "uFundsScreens.h"

#include "funds/uFnEditC.h"
#include "funds/uPaySr.h"
#include "reports/uPreview.h"
#include "ui/uScreenClasses.h"

void RegisterFundsScreens() {
  RegisterPageFrame<TFrPaySR>();
  // the fund editors' print and preview reach the one print entry
  TFnEditC::SetPrintHook([](const TFnPrintInput& p) {
    PrintReport(p.TypeID, p.ColData, p.PrintPam, p.Footer, p.Rows, p.Title, p.IsView);
  });
}
