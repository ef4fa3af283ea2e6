#include "uUiScreens.h"

#include "ui/uClearAllData.h"
#include "ui/uFrameParentClient.h"
#include "ui/uHintDlg.h"
#include "ui/uInvList.h"
#include "ui/uPopupCheckList.h"
#include "ui/uPopupList.h"
#include "ui/uScreenClasses.h"
#include "ui/uSelectDateTo.h"

void RegisterUiScreens() {
  // the business list page
  RegisterPageFrame<TFrInvList>();
  // the clear-data dialog the dispatcher opens for its menu entry
  RegisterDialogClass<TFClearAllData>();
  // windows that their units keep in a variable of their own
  TSharedForms::Register("TFPopupList", {[] { return static_cast<QWidget*>(CreatePopupList()); }, &FreePopupList});
  TSharedForms::Register("TFHintDlg", {[] { return static_cast<QWidget*>(TFHintDlg::Instance()); },
                                       [] { delete TFHintDlg::Existing(); }});
  TSharedForms::Register("TFPopupCheckList",
                         {[] { return static_cast<QWidget*>(CreatePopupCheckList()); }, &FreePopupCheckList});
  TSharedForms::Register("TFSelectDateTo",
                         {[] { return static_cast<QWidget*>(CreateSelectDateTo()); }, &FreeSelectDateTo});
}
