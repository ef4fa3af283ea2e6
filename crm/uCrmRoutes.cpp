#include "uCrmRoutes.h"

#include "core/uRouteRegistry.h"

void RegisterCrmRoutes() {}
