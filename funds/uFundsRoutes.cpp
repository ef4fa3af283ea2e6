#include "funds/uFundsRoutes.h"

#include "core/uRouteRegistry.h"
#include "funds/uPayDBCust.h"
#include "funds/uReadDB_Fn.h"
#include "funds/uSaveDB_Fn.h"
#include "funds/uWriteOffDB.h"
#include "masterdata/uCustHooks.h"

void RegisterFundsRoutes() {
  TRouteRegistry& reg = RouteRegistry();
  reg.SetSaveDBFnMaker(&MakeHelper<TSaveDBFn>);
  reg.SetSaveDBFcMaker(&MakeHelper<TPayDBCust>);
  reg.SetReadDBFnMaker(&MakeHelper<TReadDB_Fn>);
  RegisterWriteOffRoutes();
  // the opening balances of partners recompute residuals and balances here
  CustHooks().SumToFc.Set([](const std::string& zFcID) { TPayDBCust().SumToFc(zFcID); });
  CustHooks().UpdateRP.Set([](const std::string& zCustID) { TPayDBCust().UpdateRP(zCustID); });
}
