#include "uMasterdataScreens.h"

#include "masterdata/uCustTip.h"
#include "masterdata/uSelectCust.h"
#include "ui/uScreenClasses.h"

void RegisterMasterdataScreens() {
  // the picker of ShowSelectCust and the lookup boxes of headers and list pages
  RegisterSelectCust();
  TCustTip::Register();
}
