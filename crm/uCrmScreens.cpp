#include "uCrmScreens.h"

#include "crm/uCrmComm.h"
#include "ui/uFrameParentClient.h"
#include "ui/uScreenClasses.h"

void RegisterCrmScreens() {
  RegisterPageFrame<TFrCrmComm>();
}
