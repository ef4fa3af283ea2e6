#include "funds/uFundsRoutes.h"

#include "core/uRouteRegistry.h"
#include "funds/uPayDBCust.h"
#include "funds/uReadDB_Fn.h"
#include "funds/uSaveDB_Fn.h"
#include "stock/uInvDBRead.h"

void RegisterFundsRoutes() {
  TRouteRegistry& reg = RouteRegistry();
  reg.SetSaveDBFnMaker(&MakeHelper<TSaveDBFn>);
  reg.SetSaveDBFcMaker(&MakeHelper<TPayDBCust>);
  reg.SetReadDBFnMaker(&MakeHelper<TReadDB_Fn>);
  // the read answer of a stock document carries its payment part, so that an
  // order converted from it brings its deposits along
  TInvDBRead::SetSrFnReader(
      [](TBaseDBRoute& pRoute, const std::string& zSRID) { return pRoute.GetReadDBFn()->ReadSrIDToFn(zSRID); });
}
