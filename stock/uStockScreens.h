#pragma once
// The screens of stock/ by class name (ui/uScreenClasses.h). Called once by
// the program's init.
void RegisterStockScreens();
