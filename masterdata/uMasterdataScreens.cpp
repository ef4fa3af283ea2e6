#include "uMasterdataScreens.h"

#include "core/uDialog.h"
#include "masterdata/uCust.h"
#include "masterdata/uCustC.h"
#include "masterdata/uCustTip.h"
#include "masterdata/uSelectCust.h"
#include "ui/uScreenClasses.h"

void RegisterMasterdataScreens() {
  RegisterDialogClass<TFCust>();
  // the partner editor asks before it takes over a partner of the same phone
  TCustC::SetAskHook([](const std::string& zText) { return TDlg::ShowMsgYN(zText); });
  // the picker of ShowSelectCust and the lookup boxes of headers and list pages
  RegisterSelectCust();
  TCustTip::Register();
}
