#pragma once
// Registers the data-access classes of masterdata/ by name (called by the
// program's init function of the registry; calling it again re-registers).
void RegisterMasterdataRoutes();
