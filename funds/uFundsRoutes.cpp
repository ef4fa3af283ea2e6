#include "funds/uFundsRoutes.h"

#include "core/uRouteRegistry.h"
#include "funds/uPayDBCust.h"
#include "funds/uReadDB_Fn.h"
#include "funds/uSaveDB_Fn.h"

void RegisterFundsRoutes() {
  TRouteRegistry& reg = RouteRegistry();
  reg.SetSaveDBFnMaker(&MakeHelper<TSaveDBFn>);
  reg.SetSaveDBFcMaker(&MakeHelper<TPayDBCust>);
  reg.SetReadDBFnMaker(&MakeHelper<TReadDB_Fn>);
}
