#include "uStockScreens.h"

#include "ui/uScreenClasses.h"

void RegisterStockScreens() {}
