#pragma once
// The screens of crm/ by class name (ui/uScreenClasses.h). Called once by the
// program's init.
void RegisterCrmScreens();
