/*
 * Fills the route registry with the fund classes, naming each operation a request may call and the
 * member function that answers it. It also hands over the makers of the fund helpers and sets the
 * hooks through which partner master data reaches fund calculations.
 */
#include "funds/uFundsRoutes.h"

#include "core/uRouteRegistry.h"
#include "funds/uPayDBCust.h"
#include "funds/uPayOtherDB.h"
#include "funds/uPaySrDB.h"
#include "funds/uPayRoute.h"
#include "funds/uReadDB_Fn.h"
#include "funds/uSaveDB_Fn.h"
#include "funds/uTranDB.h"
#include "funds/uWriteOffDB.h"
#include "masterdata/uCustHooks.h"

void RegisterFundsRoutes() {
  TRouteRegistry& reg = RouteRegistry();
  reg.SetSaveDBFnMaker(&MakeHelper<TSaveDBFn>);
  reg.SetSaveDBFcMaker(&MakeHelper<TPayDBCust>);
  reg.SetReadDBFnMaker(&MakeHelper<TReadDB_Fn>);
  RegisterWriteOffRoutes();
  // other income and expense, transfers, and the fund lists' commands
  reg.Class<TPayOtherDBRead>("TPayOtherDBRead")
      .Op("ExNowInvList", &TPayOtherDBRead::ExNowInvList)
      .Op("ExReadList", &TPayOtherDBRead::ExReadList)
      .Op("ExReadRow", &TPayOtherDBRead::ExReadRow);
  // Registered under its own name so that the two save classes below can name it as their parent
  // and share ExSave, ExAudit and ExUnAudit without listing them again.
  reg.AbstractClass<TFnDocDBSave>("TFnDocDBSave")
      .Op("ExSave", &TFnDocDBSave::ExSave)
      .Op("ExAudit", &TFnDocDBSave::ExAudit)
      .Op("ExUnAudit", &TFnDocDBSave::ExUnAudit);
  reg.Class<TPayOtherDBSave>("TPayOtherDBSave", "TFnDocDBSave")
      .Op("ExBatAudit", &TPayOtherDBSave::ExBatAudit)
      .Op("ExBatAuditUn", &TPayOtherDBSave::ExBatAuditUn)
      .Op("ExState", &TPayOtherDBSave::ExState)
      .Op("ExBatState", &TPayOtherDBSave::ExBatState)
      .Op("ExSign", &TPayOtherDBSave::ExSign)
      .Op("ExBatSign", &TPayOtherDBSave::ExBatSign)
      .Op("ExNode", &TPayOtherDBSave::ExNode)
      .Op("ExBatNode", &TPayOtherDBSave::ExBatNode);
  // Replaces only ExReadList. ExNowInvList and ExReadRow come from the parent, whose name must
  // match the string it was registered with above.
  reg.Class<TPayTranDBRead>("TPayTranDBRead", "TPayOtherDBRead").Op("ExReadList", &TPayTranDBRead::ExReadList);
  reg.Class<TPayTranDBSave>("TPayTranDBSave", "TFnDocDBSave");
  // the opening balances of partners recompute residuals and balances here
  CustHooks().SumToFc.Set([](const std::string& zFcID) { TPayDBCust().SumToFc(zFcID); });
  // Each call works on a fresh TPayDBCust, so nothing is carried over from one partner to the
  // next.
  CustHooks().UpdateRP.Set([](const std::string& zCustID) { TPayDBCust().UpdateRP(zCustID); });
  // settlements of receipts and payments
  reg.Class<TPaySrDBRead>("TPaySrDBRead")
      .Op("ExNowInvList", &TPaySrDBRead::ExNowInvList)
      .Op("ExReadList", &TPaySrDBRead::ExReadList)
      .Op("ExReadNewRow", &TPaySrDBRead::ExReadNewRow)
      .Op("ExReadRow", &TPaySrDBRead::ExReadRow);
  reg.Class<TPaySrDBSave>("TPaySrDBSave")
      .Op("ExSave", &TPaySrDBSave::ExSave)
      .Op("ExAudit", &TPaySrDBSave::ExAudit)
      .Op("ExUnAudit", &TPaySrDBSave::ExUnAudit);
  // the fund lists
  reg.ListRoute<TPayRoute>(TPayRoute::cName);
  // The route's own cName is the key, so the name is kept in one place.
  reg.ListRoute<TTranRoute>(TTranRoute::cName);
}
