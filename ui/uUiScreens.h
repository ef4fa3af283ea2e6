#pragma once
// The screens of ui/ by class name (ui/uScreenClasses.h): the windows of the
// run that the program block and the start-up loader make by name (the pop-up
// list, the tip window, the pop-up check list and the date range pop-up), and
// the page frames of ui/ (the business list page TFrInvList), and the
// dialog class "TFClearAllData" the dispatcher opens. Called once by the
// program's init, before the first window.
void RegisterUiScreens();
