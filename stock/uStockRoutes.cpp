#include "stock/uStockRoutes.h"

#include <mutex>

#include "core/uRouteRegistry.h"
#include "stock/uInvDBRead.h"
#include "stock/uReadDB_Sr.h"

void RegisterStockRoutes() {
  static std::once_flag once;
  std::call_once(once, [] {
    TRouteRegistry& reg = RouteRegistry();
    reg.SetReadDBSrMaker(&MakeHelper<TReadDB_Sr>);
    reg.Class<TInvDBRead>("TInvDBRead")
        .Op("ExReadRow", &TInvDBRead::ExReadRow)
        .Op("ExReadSwt", &TInvDBRead::ExReadSwt)
        .Op("ExNowInvList", &TInvDBRead::ExNowInvList)
        .Op("ExReadList", &TInvDBRead::ExReadList)
        .Op("ExPrice", &TInvDBRead::ExPrice);
  });
}
