#include "masterdata/uMasterdataRoutes.h"

#include "core/uRouteRegistry.h"
#include "masterdata/uCmmdtDBRead.h"
#include "masterdata/uCustDBRead.h"
#include "masterdata/uDepotDBRead.h"

void RegisterMasterdataRoutes() {
  TRouteRegistry& reg = RouteRegistry();
  reg.Class<TCmmdtDBRead>("TCmmdtDBRead")
      .Op("ExReadTipRow", &TCmmdtDBRead::ExReadTipRow)
      .Op("ExTipData", &TCmmdtDBRead::ExTipData);
  reg.Class<TCustDBRead>("TCustDBRead").Op("ExTipData", &TCustDBRead::ExTipData);
  reg.Class<TDepotDBRead>("TDepotDBRead").Op("ExReadList", &TDepotDBRead::ExReadList);
}
