/*
 * Fills the registries that report requests are served from. RegisterReportsRoutes adds the data
 * routes and the list route, then RegisterReportClasses enters report classes under their cName,
 * most with the date columns they accept. That name links the parts: TReportRoute sends it as
 * "Class" and TReportDB::ExReadList creates the class from it. The lookup happens per request, so
 * the classes must be registered before the first report is read, but not before the routes.
 */
#include "reports/uReportsRoutes.h"

#include "reports/uHomeDBRead.h"
#include "reports/uPrintDB.h"
#include "reports/uRCmmSumDB.h"
#include "reports/uRCustDB.h"
#include "reports/uRCustSumDB.h"
#include "reports/uRDetailedDB.h"
#include "reports/uRInvBalanDB.h"
#include "reports/uRInvOverdueDB.h"
#include "reports/uRIvcChecksDB.h"
#include "reports/uRProductionDB.h"
#include "reports/uRPayDB.h"
#include "reports/uRProfitDB.h"
#include "reports/uRInvDRDetailDB.h"
#include "reports/uRInvDRDetailSnDB.h"
#include "reports/uRInvDRSumDB.h"
#include "reports/uRInvDRSumSnDB.h"
#include "reports/uROrderTraDB.h"
#include "reports/uRSaleSumDB.h"
#include "reports/uROtherDetDB.h"
#include "reports/uRPRRecnDB.h"
#include "reports/uRPayRecDB.h"
#include "reports/uRTranDB.h"
#include "reports/uReportBase.h"
#include "reports/uReportDB.h"
#include "reports/uReportRoute.h"

namespace {

// The report classes with the date columns each accepts as "DateF".
void RegisterReportClasses() {
  // Taken by reference, so the entries land in the registry itself and not in a copy.
  TReportRegistry& reg = ReportRegistry();
  // Shared by the reports dated by sr_Date; a change here reaches every class that is passed
  // srDate.
  const std::vector<std::string> srDate{"SR.sr_Date"};
  // stock
  reg.Register<TRInvBalanDB>(TRInvBalanDB::cName);
  reg.Register<TRInvDRDetailDB>(TRInvDRDetailDB::cName, srDate);
  reg.Register<TRInvDRSumDB>(TRInvDRSumDB::cName, srDate);
  reg.Register<TRInvDRDetailDB_SN>(TRInvDRDetailDB_SN::cName, srDate);
  reg.Register<TRInvDRDetailDB_SH>(TRInvDRDetailDB_SH::cName, srDate);
  // No date list is passed for these two, unlike the detail classes just above.
  reg.Register<TRInvDRSumDB_SN>(TRInvDRSumDB_SN::cName);
  reg.Register<TRInvDRSumDB_SH>(TRInvDRSumDB_SH::cName);
  // The prefix is SR here too, but the column is fns_Date, so srDate would not fit.
  reg.Register<TRPPayDB>(TRPPayDB::cName, {"SR.fns_Date"});
  reg.Register<TRCPayDB>(TRCPayDB::cName, {"SR.fns_Date"});
  reg.Register<TRProfitDB>(TRProfitDB::cName, srDate);
  // This class and TRSuppIvcDB both take the constant of TRIvcChecksDB, so they accept the same
  // column.
  reg.Register<TRIvcChecksDB>(TRIvcChecksDB::cName, {TRIvcChecksDB::cDateF});
  reg.Register<TRSuppIvcDB>(TRSuppIvcDB::cName, {TRIvcChecksDB::cDateF});
  reg.Register<TRInvOverdueDB_P>(TRInvOverdueDB_P::cName, {"SR.sr_Date", "SR.sr_ArDate"});
  reg.Register<TRInvOverdueDB_S>(TRInvOverdueDB_S::cName, {"SR.sr_Date", "SR.sr_ArDate"});
  // document lines: order tracking (by order day or planned day), detail, summaries
  const std::vector<std::string> orderDates{"SR.sr_Date", "SR.sr_ArDate"};
  reg.Register<TRPOrderTraDB>(TRPOrderTraDB::cName, orderDates);
  reg.Register<TRCOrderTraDB>(TRCOrderTraDB::cName, orderDates);
  reg.Register<TRPRDetailedDB>(TRPRDetailedDB::cName, srDate);
  reg.Register<TRCRDetailedDB>(TRCRDetailedDB::cName, srDate);
  reg.Register<TRPCmmSumDB>(TRPCmmSumDB::cName, srDate);
  reg.Register<TRCCmmSumDB>(TRCCmmSumDB::cName, srDate);
  reg.Register<TRPCustSumDB>(TRPCustSumDB::cName, srDate);
  reg.Register<TRCCustSumDB>(TRCCustSumDB::cName, srDate);
  reg.Register<TRPSaleSumDB>(TRPSaleSumDB::cName, srDate);
  reg.Register<TRCSaleSumDB>(TRCSaleSumDB::cName, srDate);
  // funds
  reg.Register<TRTranDB>(TRTranDB::cName, {"Fn.fn_Date"});
  reg.Register<TRPayRecDB_P>(TRPayRecDB_P::cName, {"FC.fc_Date"});
  reg.Register<TRPayRecDB_R>(TRPayRecDB_R::cName, {"FC.fc_Date"});
  reg.Register<TRPRRecnDB>(TRPRRecnDB::cName, {"SR.fns_Date"});
  reg.Register<TRPRRecnDB_D>(TRPRRecnDB_D::cName, {"SR.fns_Date"});
  reg.Register<TROtherDetDB>(TROtherDetDB::cName, {"Fn.fn_Date"});
  RegisterProductionReports();
  RegisterCrmReports();
}

}  // namespace

void RegisterReportsRoutes() {
  RegisterHomeDBRead();
  RegisterPrintDB();
  RegisterReportDB();
  RegisterReportRoute();
  RegisterReportClasses();
}
