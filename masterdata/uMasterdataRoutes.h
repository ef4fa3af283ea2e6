#pragma once
// Registers the data-access classes and the list routes of masterdata/ by
// name and makes the session's depot cache the source of the default depot
// of new rows and the unit class the reader of the unit-group pick list
// (called by the program's init function of the registry; calling it again
// re-registers).
void RegisterMasterdataRoutes();
