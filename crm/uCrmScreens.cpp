#include "uCrmScreens.h"

#include "crm/uCrmComm.h"
#include "crm/uNoticeEdit.h"
#include "crm/uNoticeList.h"
#include "shell/uMainForm.h"
#include "ui/uFrameParentClient.h"
#include "ui/uScreenClasses.h"

void RegisterCrmScreens() {
  RegisterPageFrame<TFrCrmComm>();
  // the communication page's follow-up reminder
  TFrCrmComm::SetTimeTipHook([](int zDcItem, const std::string& zTitle, const std::string& zNote, bool zIsRemind,
                                const std::string& zFromID) {
    return NewNoticeDlg(zDcItem, zTitle, zNote, zIsRemind, zFromID);
  });
  RegisterDialogClass<TFNoticeEdit>();
  RegisterDialogClass<TFNoticeList>();
  // the main window's "提醒列表"
  TfMainForm::UpdateScreens([](TMainFormScreens& s) { s.NoticeList = [](bool zIsMe) { ShowNoticeList(zIsMe); }; });
}
