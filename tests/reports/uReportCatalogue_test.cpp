// The report pages of the shipped catalogue against the report classes: on
// a seeded history every column a page shows is a key of the rows its class
// answers, every query key the class reads is written by a condition of its
// page, and no page offers a command that would change something.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uSQLiteDB.h"
#include "reports/uReportBase.h"
#include "reports/uReportRoute.h"
#include "funds/uFundsRoutes.h"
#include "reports/uReportsRoutes.h"
#include "shell/uRecordNo.h"
#include "stock/SaveFixture.h"
#include "support/ReportChecks.h"
#include "support/ReportHistory.h"
#include "ui/uBaseLC.h"

using namespace savefx;

namespace {

const std::set<std::string> cProduction = {"TRProjDoneDB", "TRPlanDoneDB", "TRGroupDB"};
// the CRM pages read partners, resources and their records, which the
// shared history does not hold: their columns are checked on a fixture of
// their own (uRCust_test)
const std::set<std::string> cCrm = {"TRCustNewNumDB", "TRSuppNewNumDB", "TRCustCommDB", "TRCustDealDB",
                                     "TRCustSourceDB"};

// The query keys each report class reads.
const std::map<std::string, std::set<std::string>> cReads = {
    {"TRInvBalanDB", {"CustID", "DepotID", "CmTypeID", "EDate"}},
    {"TRProjDoneDB", {"CustID", "CustIdx", "GuyID", "pr_Name", "DateF", "SDate", "EDate"}},
    {"TRPlanDoneDB", {"CustID", "DepotID", "CmTypeID", "pl_BH", "DateF", "SDate", "EDate"}},
    {"TRGroupDB", {"CustID", "DepotID", "CmTypeID", "DateF", "SDate", "EDate"}},
    {"TRInvDRDetailDB", {"CustID", "CustIdx", "DepotID", "CmTypeID", "Code", "DateF", "SDate", "EDate"}},
    {"TRInvDRSumDB", {"CustID", "CustIdx", "DepotID", "CmTypeID", "Code", "DateF", "SDate", "EDate"}},
    {"TRInvDRDetailDB_SN", {"CustID", "CustIdx", "DepotID", "CmTypeID", "IMEI", "DateF", "SDate", "EDate"}},
    {"TRInvDRDetailDB_SH", {"CustID", "CustIdx", "DepotID", "CmTypeID", "IMEI", "DateF", "SDate", "EDate"}},
    {"TRInvDRSumDB_SN", {"CustID", "DepotID", "CmTypeID", "IMEI", "EDate"}},
    {"TRInvDRSumDB_SH", {"CustID", "DepotID", "CmTypeID", "IMEI", "EDate"}},
    {"TRPPayDB", {"CustID", "CustIdx", "Code", "SelID", "DateF", "SDate", "EDate"}},
    {"TRCPayDB", {"CustID", "CustIdx", "Code", "SelID", "DateF", "SDate", "EDate"}},
    {"TRProfitDB", {"CustID", "CustIdx", "DepotID", "CmTypeID", "Code", "DateF", "SDate", "EDate"}},
    {"TRIvcChecksDB", {"SelID", "CustID", "GuyID", "CustType", "Code", "DateF", "SDate", "EDate"}},
    {"TRSuppIvcDB", {"CustID", "GuyID", "CustType", "DateF", "SDate", "EDate"}},
    {"TRInvOverdueDB_P", {"IsEnd", "CustType", "GuyID", "DateF", "SDate", "EDate"}},
    {"TRInvOverdueDB_S", {"IsEnd", "CustType", "GuyID", "DateF", "SDate", "EDate"}},
    {"TRPOrderTraDB", {"CustID", "CustIdx", "Code", "IsEnd", "DateF", "SDate", "EDate"}},
    {"TRCOrderTraDB", {"CustID", "CustIdx", "Code", "IsEnd", "DateF", "SDate", "EDate"}},
    {"TRPRDetailedDB", {"CustID", "CustIdx", "DepotID", "Code", "DateF", "SDate", "EDate"}},
    {"TRCRDetailedDB", {"CustID", "CustIdx", "DepotID", "Code", "DateF", "SDate", "EDate"}},
    {"TRPCmmSumDB", {"CustID", "CustIdx", "DepotID", "CmTypeID", "DateF", "SDate", "EDate"}},
    {"TRCCmmSumDB", {"CustID", "CustIdx", "DepotID", "CmTypeID", "DateF", "SDate", "EDate"}},
    {"TRPCustSumDB", {"CustID", "CustIdx", "DepotID", "CmTypeID", "Code", "DateF", "SDate", "EDate"}},
    {"TRCCustSumDB", {"CustID", "CustIdx", "DepotID", "CmTypeID", "Code", "DateF", "SDate", "EDate"}},
    {"TRPSaleSumDB", {"CustID", "CustIdx", "DepotID", "CmTypeID", "GuyID", "DateF", "SDate", "EDate"}},
    {"TRCSaleSumDB", {"CustID", "CustIdx", "DepotID", "CmTypeID", "GuyID", "DateF", "SDate", "EDate"}},
    {"TRTranDB", {"CustID", "AccID", "GuyID", "DateF", "SDate", "EDate"}},
    {"TRPayRecDB_P", {"CustID", "CnTypeID", "GuyID", "DateF", "SDate", "EDate"}},
    {"TRPayRecDB_R", {"CustID", "CnTypeID", "GuyID", "DateF", "SDate", "EDate"}},
    {"TRPRRecnDB", {"CustID", "CustIdx", "CnTypeID", "Code", "DateF", "SDate", "EDate"}},
    {"TRPRRecnDB_D", {"CustID", "CustIdx", "CnTypeID", "Code", "DateF", "SDate", "EDate"}},
    {"TROtherDetDB", {"CustID", "SbjID", "GuyID", "DateF", "SDate", "EDate"}},
    {"TRCustNewNumDB", {"CustID", "CnTypeID", "TlpNum", "DateF", "SDate", "EDate"}},
    {"TRSuppNewNumDB", {"CustID", "CnTypeID", "TlpNum", "DateF", "SDate", "EDate"}},
    {"TRCustCommDB", {"CustID", "LevelID", "TlpNum", "DateF", "SDate", "EDate"}},
    {"TRCustDealDB", {"CustID", "CnTypeID", "TlpNum", "DateF", "SDate", "EDate"}},
    {"TRCustSourceDB", {}},
};

// The query keys the conditions of a group write (the list page's query object).
std::set<std::string> Written(const TBaseLC& g) {
  std::set<std::string> k;
  auto add = [&](std::initializer_list<std::string> keys) { k.insert(keys); };
  if (g.IsCust()) add({"CustID", "CustIdx"});
  if (g.IsDate() && !g.BoolProp(TListGroup::bpIsOneDate)) add({"DateF", "SDate", "EDate"});
  if (g.IsDate() && g.BoolProp(TListGroup::bpIsOneDate)) add({"EDate"});
  if (g.IsDepot()) add({"DepotID", "DepotF", "DepotCpt"});
  if (g.IsCmType()) add({"CmTypeID"});
  if (g.IsGuy()) add({g.StrProp(TListGroup::spGuyF)});
  if (g.IsInput()) add({g.StrProp(TListGroup::spInputFld)});
  if (g.IsAcc()) add({"AccID"});
  if (g.IsCrmLevel()) add({"LevelID"});
  if (g.BoolProp(TListGroup::bpIsProType)) add({"Type"});
  if (g.BoolProp(TListGroup::bpIsProState)) add({"PRState"});
  if (g.BoolProp(TListGroup::bpIsSelBox)) add({"SelID"});
  if (g.BoolProp(TListGroup::bpIsOtherPay)) add({"SbjID"});
  if (g.BoolProp(TListGroup::bpIsArrival) || g.BoolProp(TListGroup::bpIsDeliver)) add({"IsEnd"});
  if (g.BoolProp(TListGroup::bpIsCustType) || g.BoolProp(TListGroup::bpIsSuppType)) add({"CustType"});
  if (g.CustType() != 0) add({"CnTypeID"});
  add({"Valid", "ReList", "SbjJS", "PrintPam"});
  return k;
}

class ReportCatalogue : public SaveFixture {
 protected:
  TRecNo cat;
  void SetUp() override {
    SaveFixture::SetUp();
    RegisterFundsRoutes();
    RegisterReportsRoutes();
    RecCatalog = &cat;
    cat.CheckDB();
    TBaseLC::InstallGroupMaker();
  }
  void TearDown() override {
    TListRouteBase::SetGroupMaker(nullptr);
    RecCatalog = nullptr;
    SaveFixture::TearDown();
  }
};

}  // namespace

TEST_F(ReportCatalogue, EveryReportPageReadsItsClassAndShowsWhatItAnswers) {
  reporthistory::TOptions opt;
  opt.FirstDay = TFun::DateToStrA(OpenFrom());
  opt.Funds = true;  // the fund reports read settlements and other income and expense
  const reporthistory::THistory h = reporthistory::Seed(opt);
  SCOPED_TRACE("history seed " + std::to_string(h.Seed));

  // the commands of the tool buttons by id
  std::map<int64_t, std::string> tools;
  for (const ISuperObject& b : SQLiteDB->ExecQry("SELECT tl_ID, tl_Name FROM s_tlbtn"))
    tools[b.I("tl_ID")] = "T_" + b.S("tl_Name");
  const std::set<std::string> allowed = {"T_Print", "T_Preview", "T_ToExcel", "T_Exit", "T_Line"};

  const ISuperObject groups =
      SQLiteDB->ExecQry("SELECT reg_ID FROM s_recordnog WHERE reg_QryClass = 'TReportRoute' ORDER BY reg_ID");
  ASSERT_GE(groups.Length(), 7u);
  for (const ISuperObject& gr : groups) {
    const int gid = static_cast<int>(gr.I("reg_ID"));
    const TBaseLC g(gid);
    const std::string cls = g.StrProp(TListGroup::spQryFun);
    const std::string who = std::to_string(gid) + " " + g.Name() + " " + cls;
    ASSERT_TRUE(ReportRegistry().Has(cls)) << who;

    // every key the class reads is written by a condition of the page
    ASSERT_TRUE(cReads.count(cls)) << who << ": no list of the keys it reads";
    const std::set<std::string> written = Written(g);
    for (const std::string& k : cReads.at(cls)) EXPECT_TRUE(written.count(k)) << who << " reads " << k;
    // a date condition names a column the class takes
    if (written.count("DateF")) {
      const std::unique_ptr<TReportBase> r = ReportRegistry().Create(cls);
      const auto& f = r->DateFields();
      EXPECT_NE(std::find(f.begin(), f.end(), g.DateF()), f.end()) << who << " date " << g.DateF();
    }

    // nothing that changes a row: no row menu, only printing and closing
    EXPECT_EQ(g.MiBtn().Length(), 0u) << who;
    for (const ISuperObject& n : g.Rt()) {
      EXPECT_TRUE(allowed.count(tools[n.I("ID")])) << who << " offers " << tools[n.I("ID")];
      EXPECT_EQ(TJons::Arr(n.O("Data")).Length(), 0u) << who;
    }

    // the production pages read a history of projects, plans and assemblies
    // of their own (uRProduction_test), which the shared one does not hold
    if (cProduction.count(cls) || cCrm.count(cls)) continue;

    // the page's query, as its conditions write it, over the whole history
    ISuperObject q = ISuperObject::Object();
    if (written.count("DateF")) {
      q.SetS("DateF", g.DateF());
      q.SetS("SDate", opt.FirstDay);
    }
    q.SetS("EDate", TodayText());
    TReportRoute route(gid);
    EXPECT_TRUE(route.SaveDBClass().empty()) << who;
    const ISuperObject rows = route.ReadReport(q);
    ASSERT_GT(rows.Length(), 0u) << who << ": the history gives this report no rows";
    const ISuperObject head = g.ColHead();
    const ISuperObject cols = head.A("Col");
    ASSERT_TRUE(cols) << who;
    EXPECT_EQ(cols.At(0).S("cpt"), "序") << who;
    reportchecks::ExpectColumnsInRows(cols, rows, who);
  }
}
