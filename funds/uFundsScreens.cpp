#include "uFundsScreens.h"

#include "ui/uScreenClasses.h"

void RegisterFundsScreens() {}
