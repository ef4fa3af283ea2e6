#pragma once
// The screens of funds/ by class name (ui/uScreenClasses.h). Called once by
// the program's init.
void RegisterFundsScreens();
