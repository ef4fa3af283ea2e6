#include "uMasterdataScreens.h"

#include "ui/uScreenClasses.h"

void RegisterMasterdataScreens() {}
