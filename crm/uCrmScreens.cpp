#include "uCrmScreens.h"

#include "crm/uNoticeEdit.h"
#include "crm/uNoticeList.h"
#include "shell/uMainForm.h"
#include "ui/uScreenClasses.h"

void RegisterCrmScreens() {
  RegisterDialogClass<TFNoticeEdit>();
  RegisterDialogClass<TFNoticeList>();
  // the main window's "提醒列表"
  TfMainForm::UpdateScreens([](TMainFormScreens& s) { s.NoticeList = [](bool zIsMe) { ShowNoticeList(zIsMe); }; });
}
