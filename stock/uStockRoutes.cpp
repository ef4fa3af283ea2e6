/*
 * Connects the stock classes to the shared route registry, so that their operations can be called
 * by class and operation name. It first sets the makers of the document reader and writer, then
 * registers the funds routes the stock code relies on, and gives TInvDBRead a function that
 * fetches a document's payment part through the calling route's own fund reader. After that come
 * the operation classes and the list routes. A new operation must be added here to be found under
 * its name.
 */
#include "stock/uStockRoutes.h"

#include <mutex>

#include "core/uRouteRegistry.h"
#include "funds/uFundsRoutes.h"
#include "funds/uReadDB_Fn.h"
#include "shell/uUserLogDB.h"
#include "stock/uInvDBRead.h"
#include "stock/uInvDBSave.h"
#include "stock/uInvGroupDB.h"
#include "stock/uInvRoute.h"
#include "stock/uMonthlyCheckoutDB.h"
#include "stock/uPlanDB.h"
#include "stock/uPlanRoute.h"
#include "stock/uProRoute.h"
#include "stock/uProjectDB.h"
#include "stock/uReadDB_Sr.h"
#include "stock/uSaveDB_Sr.h"

void RegisterStockRoutes() {
  // Repeated calls do nothing, and a concurrent caller waits until the first has finished. If the
  // registration throws, the flag stays unset and the next call runs the whole list again.
  static std::once_flag once;
  std::call_once(once, [] {
    TRouteRegistry& reg = RouteRegistry();
    // Only function pointers are stored here; no reader or writer is created yet.
    reg.SetReadDBSrMaker(&MakeHelper<TReadDB_Sr>);
    reg.SetSaveDBSrMaker(&MakeHelper<TSaveDB_Sr>);
    // the save road posts through the fund writers and keeps the user log
    RegisterFundsRoutes();
    // the read answer of a stock document carries its payment part, so that an
    // order converted from it brings its deposits along
    TInvDBRead::SetSrFnReader(
        [](TBaseDBRoute& pRoute, const std::string& zSRID) { return pRoute.GetReadDBFn()->ReadSrIDToFn(zSRID); });
    // A log maker that is already set is kept, so one chosen earlier wins over this default.
    if (!reg.LogMaker()) reg.SetLogMaker(&MakeHelper<TUserLogDB>);
    reg.Class<TInvDBRead>("TInvDBRead")
        .Op("ExReadRow", &TInvDBRead::ExReadRow)
        .Op("ExReadSwt", &TInvDBRead::ExReadSwt)
        .Op("ExNowInvList", &TInvDBRead::ExNowInvList)
        .Op("ExReadList", &TInvDBRead::ExReadList)
        .Op("ExPrice", &TInvDBRead::ExPrice);
    // The texts are the names callers use, so renaming a method leaves its route unchanged while
    // changing a text breaks its callers. Audit, state, sign and node have batch forms beside the
    // single ones; closing and reopening have none.
    reg.Class<TInvDBSave>("TInvDBSave")
        .Op("ExSave", &TInvDBSave::ExSave)
        .Op("ExAudit", &TInvDBSave::ExAudit)
        .Op("ExUnAudit", &TInvDBSave::ExUnAudit)
        .Op("ExBatAudit", &TInvDBSave::ExBatAudit)
        .Op("ExBatAuditUn", &TInvDBSave::ExBatAuditUn)
        .Op("ExClose", &TInvDBSave::ExClose)
        .Op("ExUnClose", &TInvDBSave::ExUnClose)
        .Op("ExState", &TInvDBSave::ExState)
        .Op("ExBatState", &TInvDBSave::ExBatState)
        .Op("ExSign", &TInvDBSave::ExSign)
        .Op("ExBatSign", &TInvDBSave::ExBatSign)
        .Op("ExNode", &TInvDBSave::ExNode)
        .Op("ExBatNode", &TInvDBSave::ExBatNode);
    reg.Class<TInvGroupDBRead>("TInvGroupDBRead")
        .Op("ExReadList", &TInvGroupDBRead::ExReadList)
        .Op("ExReadRow", &TInvGroupDBRead::ExReadRow)
        .Op("ExReadTempList", &TInvGroupDBRead::ExReadTempList);
    reg.Class<TInvGroupDBSave>("TInvGroupDBSave")
        .Op("ExSave", &TInvGroupDBSave::ExSave)
        .Op("ExAudit", &TInvGroupDBSave::ExAudit)
        .Op("ExUnAudit", &TInvGroupDBSave::ExUnAudit)
        .Op("ExTempSave", &TInvGroupDBSave::ExTempSave)
        .Op("ExTempState", &TInvGroupDBSave::ExTempState);
    // This class is registered by its own function, so its operations are not listed here.
    RegisterMonthlyCheckoutDB();
    reg.Class<TPlanDBRead>("TPlanDBRead")
        .Op("ExReadRow", &TPlanDBRead::ExReadRow)
        .Op("ExReadSurRow", &TPlanDBRead::ExReadSurRow)
        .Op("GetList", &TPlanDBRead::GetList);
    // No audit operations are offered, as a plan's parts document is never posted.
    reg.Class<TPlanDBSave>("TPlanDBSave")
        .Op("ExSave", &TPlanDBSave::ExSave)
        .Op("ExState", &TPlanDBSave::ExState)
        .Op("ExBatState", &TPlanDBSave::ExBatState);
    // the list route of the groups that list stock documents
    reg.ListRoute<TInvRoute>(TInvRoute::cName);
    // List routes take their name from the class's cName, which keeps the registered name and the
    // class's own from drifting apart.
    reg.ListRoute<TPlanRoute>(TPlanRoute::cName);
    // projects: the project, its two budgets, its list
    reg.Class<TProjectDBRead>("TProjectDBRead")
        .Op("ExReadRow", &TProjectDBRead::ExReadRow)
        .Op("GetCommRow", &TProjectDBRead::GetCommRow)
        .Op("GetList", &TProjectDBRead::GetList);
    reg.Class<TProjectDBSave>("TProjectDBSave")
        .Op("ExSave", &TProjectDBSave::ExSave)
        .Op("ExState", &TProjectDBSave::ExState)
        .Op("ExBatState", &TProjectDBSave::ExBatState)
        .Op("ExPrState", &TProjectDBSave::ExPrState);
    reg.ListRoute<TProRoute>(TProRoute::cName);
  });
}
