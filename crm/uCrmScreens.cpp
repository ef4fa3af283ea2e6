#include "uCrmScreens.h"

#include "crm/uAlloc.h"
#include "crm/uCrmComm.h"
#include "crm/uCrmCol.h"
#include "crm/uCrmCust.h"
#include "crm/uCrmCustC.h"
#include "crm/uNoticeEdit.h"
#include "crm/uNoticeList.h"
#include "shell/uMainForm.h"
#include "ui/uDialog.h"
#include "ui/uFrameParentClient.h"
#include "ui/uScreenClasses.h"

void RegisterCrmScreens() {
  // the resource editor (801), the custom fields (802), the allocation (804)
  RegisterDialogClass<TFCrmCust>();
  RegisterDialogClass<TFCrmCol>();
  RegisterDialogClass<TFAlloc>();
  // the resource editor asks before it takes over a resource of the same phone
  TCrmCustC::SetAskHook([](const std::string& zText) { return TDlg::ShowMsgYN(zText); });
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
