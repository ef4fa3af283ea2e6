#pragma once
// The screens of masterdata/ by class name (ui/uScreenClasses.h): the
// editors of commodities, partners and depots, the unit-group page and the
// pickers. Called once by the program's init.
void RegisterMasterdataScreens();
