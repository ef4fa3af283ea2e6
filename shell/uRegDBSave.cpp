/*
 * Binds the RegUser operation to a pass-through that ignores the request data.
 */
#include "uRegDBSave.h"

ISuperObject TRegDBSave::RegUser(const ISuperObject&, const ISuperObject& ServerData) { return ServerData; }

void RegisterRegDBSave() { RouteRegistry().Class<TRegDBSave>("TRegDBSave").Op("RegUser", &TRegDBSave::RegUser); }
