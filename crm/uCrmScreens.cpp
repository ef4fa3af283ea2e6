#include "uCrmScreens.h"

#include "ui/uScreenClasses.h"

void RegisterCrmScreens() {
}
