#pragma once
// The screens of reports/ by class name (ui/uScreenClasses.h): the page of
// the print templates TFrUReportTemp. Called once by the program's init.
void RegisterReportsScreens();
