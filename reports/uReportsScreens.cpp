/*
 * Registers the page frames of the print templates and the home page.
 */
#include "uReportsScreens.h"

#include "reports/uHome.h"
#include "reports/uUReportTemp.h"
#include "ui/uFrameParentClient.h"

void RegisterReportsScreens() {
  RegisterPageFrame<TFrUReportTemp>();
  RegisterPageFrame<TFrHome>();
}
