#include "uCrmScreens.h"

#include "crm/uAlloc.h"
#include "crm/uCrmCol.h"
#include "crm/uCrmCust.h"
#include "crm/uCrmCustC.h"
#include "ui/uDialog.h"
#include "ui/uScreenClasses.h"

void RegisterCrmScreens() {
  // the resource editor (801), the custom fields (802), the allocation (804)
  RegisterDialogClass<TFCrmCust>();
  RegisterDialogClass<TFCrmCol>();
  RegisterDialogClass<TFAlloc>();
  // the resource editor asks before it takes over a resource of the same phone
  TCrmCustC::SetAskHook([](const std::string& zText) { return TDlg::ShowMsgYN(zText); });
}
