// The production reports on a copy of the shipped database. A scenario of
// three projects with their budgets, six plans, a dozen assemblies and
// disassemblies, sales, returns and expenses naming the projects, each saved
// through its route (the assembly controller's save road, the plan, project,
// stock and fund routes through the request gateway) and then re-saved,
// audited, un-audited, voided or deleted: after each step the three reports,
// read through the report route as the report pages read them, and the open
// plans the assembly page offers equal the production oracle's
// recomputation from the base rows. The edge cases and filters read a fixture
// of stored projects and plans.

#include <gtest/gtest.h>

#include <cstdio>

#include <functional>
#include <map>
#include <tuple>
#include <set>
#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uSQLiteDB.h"
#include "reports/uRProductionDB.h"
#include "reports/uReportRoute.h"
#include "ui/uBaseLC.h"
#include "reports/uReportsRoutes.h"
#include "stock/GroupFixture.h"
#include "stock/ProductionReqs.h"
#include "stock/StockOracle.h"
#include "stock/uInvGroupDB.h"
#include "stock/uPlanDB.h"
#include "support/ProductionOracle.h"
#include "support/ReportChecks.h"

using namespace groupfx;
namespace po = productionoracle;

namespace {

const std::string kPrjType = Id('7', 1), kProdType = Id('7', 2);
const std::string kP1 = Id('6', 1), kP2 = Id('6', 2), kPNoGuy = Id('6', 3);
const std::string kBudget1 = Id('5', 1), kBudget2 = Id('5', 2);
// plans of P1: done, done, stopped, open, open, draft; of P2: a disassembly;
// one without project, handler or category of its product
const std::string kPl1 = Id('4', 1), kPl2 = Id('4', 2), kPl3 = Id('4', 3), kPl4 = Id('4', 4), kPl5 = Id('4', 5),
                  kPl6 = Id('4', 6), kPlDis = Id('4', 7), kPlFree = Id('4', 8);

// What both tests share: the assembly fixture with the report routes, a
// project category and the product's category; the builders of assembly,
// stock and fund documents saved through their routes; the comparison of
// the reports and the open-plan read with the oracle.
class ProductionBase : public GroupFixture {
 protected:
  void SetUp() override {
    GroupFixture::SetUp();
    RegisterReportsRoutes();
    Put(diType, R"({"ct_ID":")" + kPrjType + R"(","ct_Type":12,"ct_Name":"土建工程"})");
    SQLiteDB->ExecSql("UPDATE b_cmmdt SET c_TypeID = x'" + kProdType + "' WHERE c_ID = x'" + kProd + "'");
  }

  void Purchase(int n, const std::string& cm, double num, double amount, const std::string& depot = kDepotA) {
    ISuperObject ans = Run("ExSave", Doc(102, Id('1', n), Day(-6), kSupp, {{Id('E', n), cm, num, amount, depot}}));
    ASSERT_TRUE(Ok(ans)) << ans.AsJSon();
  }
  // An assembly (151) or disassembly (251) saved through the page's
  // controller; an expense to the staff member 王五 paid in cash, a second
  // to the supplier 李四 from the bank (a 503 record per payee).
  std::string Group(int type, double num, const std::vector<ISuperObject>& parts,
                    const std::vector<ISuperObject>& scrap, const std::string& plan, const std::string& project,
                    double expense = 0, double expense2 = 0) {
    TInvGroupC c(type);
    Fill(c, kProd, num, parts, scrap);
    c.SrObj()->SetPlanID(plan);
    c.SrObj()->SetProID(project);
    if (expense > 0) Exp(c, kStaff, "王五", "加工费", expense);
    if (expense2 > 0) Exp(c, kSupp, "李四", "运输费", expense2, kAcc2, "银行");
    tips.clear();
    EXPECT_TRUE(c.Submit(stpSave)) << (tips.empty() ? "" : tips.back());
    return c.SrObj()->AID();
  }
  // A document of type zType naming the project, saved through the stock
  // route with the audit asked for; zEntries its payment part. Saved again
  // under the same n, it is the same document changed.
  void ForProject(int type, int n, const std::string& project, const std::string& cm, double num, double amount,
                  const std::string& depot, const std::vector<TEntry>& entries = {}) {
    ISuperObject req = Doc(type, Id('2', n), Day(0), kCust, {{Id('E', 200 + n), cm, num, amount, depot}}, entries);
    req.O(reqkey::SR).SetS("sr_ProjectID", project);
    req.SetI(reqkey::IsAudit, 1);
    ISuperObject ans = Run("ExSave", req);
    ASSERT_TRUE(Ok(ans)) << ans.AsJSon();
  }

  static ISuperObject Read(const std::string& cls, const ISuperObject& q = ISuperObject()) {
    return reportchecks::Read(cls, q);
  }
  static std::map<std::string, ISuperObject> ById(const ISuperObject& rows, const char* key) {
    std::map<std::string, ISuperObject> out;
    for (const ISuperObject& r : rows) out[r.S(key)] = r;
    return out;
  }
  static double D(const ISuperObject& r, const char* key) { return r.Has(key) ? r.D(key) : 0.0; }

  // Every figure of the three reports equals the oracle's.
  void ExpectOracle(const std::string& step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(stockoracle::StockDiff(), "");
    const auto projects = po::Projects(1001, 1);
    const auto pr = ById(Read(TRProjDoneDB::cName), "pr_ID");
    ASSERT_EQ(pr.size(), projects.size());
    for (const auto& [id, want] : projects) {
      SCOPED_TRACE("project " + id);
      ASSERT_TRUE(pr.count(id));
      const ISuperObject& r = pr.at(id);
      EXPECT_NEAR(D(r, "Sr_OutAmount"), want.OutAmount, 1e-6);
      EXPECT_NEAR(D(r, "Sf_Money"), want.Money, 1e-6);
      EXPECT_NEAR(D(r, "pr_BudgetE"), want.OutAmount + want.Money, 1e-6);
      EXPECT_NEAR(D(r, "pr_BudgetC"), D(r, "pr_Budget") - want.OutAmount - want.Money, 1e-6);
      char pct[32];
      std::snprintf(pct, sizeof pct, "%.2f%%", want.Ratio * 100 + 0.0);  // two places, as every rate shows
      EXPECT_EQ(r.S("pr_Prepar"), std::string(pct) == "-0.00%" ? "0.00%" : pct);
      EXPECT_EQ(r.I("pr_PlanNum"), want.Num);
      EXPECT_EQ(r.I("pr_PlanDone"), want.Num - want.NNum);
      EXPECT_EQ(D(r, "DNum"), want.DNum);
      EXPECT_EQ(D(r, "SNum"), want.SNum);
    }
    const auto plans = po::Plans(1001, 1);
    const auto pl = ById(Read(TRPlanDoneDB::cName), "pl_ID");
    ASSERT_EQ(pl.size(), plans.size());
    for (const auto& [id, want] : plans) {
      SCOPED_TRACE("plan " + id);
      ASSERT_TRUE(pl.count(id));
      const ISuperObject& r = pl.at(id);
      EXPECT_NEAR(D(r, "pl_DoneNum"), want.Done, 1e-6);
      EXPECT_NEAR(D(r, "pl_NotDoneNum"), want.Planned - want.Done, 1e-6);
      // the completion the posting keeps agrees with the done quantity
      if (want.IsEnd != 2) EXPECT_EQ(want.IsEnd, want.Done + 1e-9 >= want.Planned ? 1 : 0);
      EXPECT_EQ(r.S("pl_State"), GetPlanStateNm(want.IsEnd));
    }
    // the open plans the assembly page offers for the product, and those of
    // every product: the submitted, unfinished ones, each with the done
    // quantity the report shows
    for (const std::string& cm : {kProd, std::string()}) {
      SCOPED_TRACE("open plans of " + (cm.empty() ? std::string("every product") : cm));
      const ISuperObject sur = DataPostEx.Exe("PlanDBRead", "ExReadSurRow",
                                              ISuperObject::Parse(R"({"CmID":")" + cm + R"("})"), false, false);
      std::set<std::string> open, offered;
      for (const auto& [id, want] : plans)
        if ((cm.empty() || want.CmID == cm) && want.IsEnd == 0) open.insert(id);
      for (const ISuperObject& r : TJons::Arr(sur)) {
        const std::string id = r.S("pl_ID");
        offered.insert(id);
        if (plans.count(id)) EXPECT_NEAR(D(r, "Sr_DNum"), plans.at(id).Done, 1e-6) << "open plan " << id;
      }
      EXPECT_EQ(offered, open) << sur.AsJSon();
    }
    const auto docs = po::GroupDocs(1001, 1);
    const auto gr = ById(Read(TRGroupDB::cName), "sr_ID");
    ASSERT_EQ(gr.size(), docs.size());
    for (const auto& [id, want] : docs) {
      SCOPED_TRACE("document " + id);
      ASSERT_TRUE(gr.count(id));
      const ISuperObject& r = gr.at(id);
      EXPECT_EQ(r.S("加工类型"), want.TypeID == 151 ? "组装" : "拆解");
      EXPECT_NEAR(D(r, "成品数量"), want.ProdNum, 1e-6);
      EXPECT_EQ(r.S("成品仓库"), want.ProdDepot);
      EXPECT_EQ(r.S("零件仓库"), want.PartsDepot);
      EXPECT_EQ(r.S("零件清单"), want.Parts);
      EXPECT_EQ(r.S("边角料仓库"), want.ScrapDepot);
      EXPECT_EQ(r.S("边角料清单"), want.Scrap);
      EXPECT_EQ(r.S("费用清单"), want.Expenses);
      EXPECT_NEAR(D(r, "费用总额"), want.Money, 1e-6);
    }
  }
};

// The edge cases read projects and plans as stored rows.
class ProductionReports : public ProductionBase {
 protected:
  void SetUp() override {
    ProductionBase::SetUp();
    // material budgets (851 with a 852 line) and an expense budget (853):
    // saved, named by their projects, never drawn or spent
    for (const auto& [id, project, sum] : {std::tuple{kBudget1, kP1, 2000.0}, std::tuple{kBudget2, kP2, 800.0}}) {
      Put(diSR, R"({"sr_ID":")" + id + R"(","sr_TypeID":851,"sr_Date":")" + Day(0) + R"(","sr_ProjectID":")" +
                    project + R"(","sr_SumMoney":)" + std::to_string(sum) + R"(,"sr_Auditing":1,"State":1})");
      Put(diSRE, R"({"sre_ID":")" + Id('9', static_cast<int>(sum)) + R"(","sre_SRID":")" + id +
                     R"(","sre_TypeID":852,"sre_CmID":")" + kCm2 + R"(","sre_DepotID":")" + kDepotB +
                     R"(","sre_Num":1,"sre_BNum":1,"sre_CostAmount":)" + std::to_string(sum) +
                     R"(,"sre_Auditing":1,"State":1})");
      const std::string fn = Id('8', static_cast<int>(sum));
      Put(diFn, R"({"fn_ID":")" + fn + R"(","fn_TypeID":853,"fn_Date":")" + Day(0) + R"(","fn_ProjectID":")" +
                    project + R"(","fn_Auditing":1,"State":1})");
      Put(diFnE, R"({"fne_ID":")" + Id('8', 10000 + static_cast<int>(sum)) + R"(","fne_FNID":")" + fn + R"(","fne_SRID":")" + fn +
                     R"(","fne_SbjCode":1203,"fne_Money":999,"State":1})");
    }
    Project(kP1, "P-1", "一号楼", kCust, kUser, kDepotA, 5000, kBudget1, Day(-3), Day(-1), 1);
    Project(kP2, "P-2", "二号桥", kCust, kStaff, kDepotB, 1000, kBudget2, Day(-2), "", 4);
    Project(kPNoGuy, "P-3", "无人工程", kCust, "", kDepotA, 10, "", Day(-2), "", 1);
    Plan(kPl1, kP1, 1, kProd, 10, kUser, 1, 0);
    Plan(kPl2, kP1, 1, kProd, 1, kUser, 1, 0);
    Plan(kPl3, kP1, 1, kProd, 3, kUser, 1, 2);
    Plan(kPl4, kP1, 1, kProd, 3, kUser, 1, 0);
    Plan(kPl5, kP1, 1, kProd, 3, "", 1, 0);  // no handler: still listed
    Plan(kPl6, kP1, 1, kProd, 3, kUser, 4, 0);  // draft: never listed or counted
    Plan(kPlDis, kP2, 2, kProd, 1, kStaff, 1, 0);
    Plan(kPlFree, "", 1, kCmVar, 2, kUser, 1, 0);
  }

  static void Project(const std::string& id, const std::string& bh, const std::string& name, const std::string& cust,
                      const std::string& guy, const std::string& depot, double budget, const std::string& inv,
                      const std::string& sdate, const std::string& edate, int state) {
    Put(diProject, R"({"pr_ID":")" + id + R"(","pr_BH":")" + bh + R"(","pr_Name":")" + name + R"(","pr_Type":")" +
                       kPrjType + R"(","pr_CustID":")" + cust + R"(","pr_GuyID":")" + guy + R"(","pr_DepotID":")" +
                       depot + R"(","pr_Budget":)" + std::to_string(budget) + R"(,"pr_InvID":")" + inv +
                       R"(","pr_Date":")" + sdate + R"(","pr_SDate":")" + sdate + R"(","pr_EDate":")" + edate +
                       R"(","pr_Peri":30,"pr_State":"开工","pr_StateList":")" + sdate + R"(=开工","State":)" +
                       std::to_string(state) + "}");
  }
  static void Plan(const std::string& id, const std::string& project, int adType, const std::string& cm, double num,
                   const std::string& guy, int state, int isEnd) {
    Put(diPlan, R"({"pl_ID":")" + id + R"(","pl_ProjectID":")" + project + R"(","pl_BH":"PL-)" + id.substr(30) +
                    R"(","pl_Name":"计划)" + id.substr(30) + R"(","pl_Date":")" + Day(-1) + R"(","pl_TypeID":860,)" +
                    R"("pl_ADType":)" + std::to_string(adType) + R"(,"pl_DepotID":")" + kDepotA +
                    R"(","pl_DepotToID":")" + kDepotA + R"(","pl_CmdID":")" + cm + R"(","pl_CmdNM":"旧名","pl_CmNum":)" +
                    std::to_string(num) + R"(,"pl_CmUnit":"台","pl_GuyID":")" + guy + R"(","pl_IsEnd":)" +
                    std::to_string(isEnd) + R"(,"State":)" + std::to_string(state) + "}");
  }

};

// The scenario's world: projects, plans and fund documents saved through
// their routes as their pages send them, stored assemblies changed through
// the assembly page's controller.
class ProductionScenario : public ProductionBase {
 protected:
  // A project of the category with its depot and budget, the material
  // budget (851) one line worth zMaterial, the expense budget (853) of the
  // request; its id.
  static std::string SaveProject(const std::string& name, const std::string& bh, const std::string& depot,
                                 double budget, double material, int state) {
    ISuperObject req = ProjectReq(name, bh, Day(-3), state, kPrjType);
    req.O("Pro").SetS("pr_DepotID", depot);
    req.O("Pro").SetD("pr_Budget", budget);
    const ISuperObject line = req.O("SRE").At(0);
    line.SetD("sre_Price", material / line.D("sre_Num"));
    line.SetD("sre_Amount", material);
    line.SetD("sre_BAmount", material);
    req.O("SR").SetD("sr_SumMoney", material);
    const ISuperObject ans = DataPostEx.Save("ProjectDBSave", "ExSave", req);
    EXPECT_TRUE(Ok(ans)) << bh << " " << ans.AsJSon();
    return ans.O("Pro").S("pr_ID");
  }
  // A plan of zNum of zCm for the project (none when empty), of the kind
  // zADType (1 assembly, 0 disassembly as the plan page writes it), parts of
  // kCm2; its id.
  static std::string SavePlan(const std::string& bh, const std::string& project, int adType, const std::string& cm,
                              double num, int state) {
    ISuperObject req = PlanReq("计划" + bh, bh, Day(-1), cm, num, state, {{kCm2, 1}});
    req.O("Plan").SetS("pl_ProjectID", project);
    req.O("Plan").SetI("pl_ADType", adType);
    req.O("Plan").SetS("pl_DepotToID", kDepotA);
    const ISuperObject ans = DataPostEx.Save("PlanDBSave", "ExSave", req);
    EXPECT_TRUE(Ok(ans)) << bh << " " << ans.AsJSon();
    return ans.O("Plan").S("pl_ID");
  }
  // Other expense (502) or income (602) of the supplier naming the project,
  // one entry per (subject, amount), saved through its route with the audit
  // asked for or not; its id.
  static std::string Other(int type, const std::string& project, const std::vector<std::pair<int, double>>& entries,
                           bool audit) {
    ISuperObject fn = ISuperObject::Object();
    fn.SetS("fn_ID", "");
    fn.SetI("fn_TypeID", type);
    fn.SetS("fn_Code", "QT-" + std::to_string(type) + "-" + std::to_string(entries.size()));
    fn.SetS("fn_CustID", kSupp);
    fn.SetS("fn_GuyID", kUser);
    fn.SetS("fn_Date", Day(0));
    fn.SetI("fn_IsSR", 0);
    fn.SetS("fn_ProjectID", project);
    fn.SetI("State", 1);
    ISuperObject fne = ISuperObject::Array();
    for (const auto& [sbj, money] : entries) {
      ISuperObject e = ISuperObject::Object();
      e.SetS("fne_ID", "");
      e.SetI("fne_SbjCode", sbj);
      e.SetD("fne_Money", money);
      e.SetS("fne_FnAccID", kAcc);
      e.SetS("fne_Somm", "杂项");
      e.SetI("State", 1);
      fne.Add(e);
    }
    ISuperObject req = ISuperObject::Object();
    req.SetO("Fn", fn);
    req.SetO("FnE", fne);
    req.SetI(reqkey::IsAudit, audit ? 1 : 0);
    const ISuperObject ans = DataPostEx.Save("PayOtherDBSave", "ExSave", req);
    EXPECT_TRUE(Ok(ans)) << ans.AsJSon();
    return ans.O("Fn").S("fn_ID");
  }
  // A stored assembly read back into the page's controller and changed as
  // the user changes it: the product's and the first part's quantities typed
  // anew, the other parts and the scrap taken off, the first expense changed;
  // then saved again.
  void Resave(const std::string& id, const char* num, const char* partNum, double expense) {
    TInvGroupC c(151);
    ASSERT_TRUE(c.SetAID(id));
    ASSERT_EQ(c.SrObj()->AID(), id);
    TInvSrE::EditLine(c.SrEM()->Items(0), "sre_Num", num);
    TInvSrE::EditLine(c.SrET()->Items(0), "sre_Num", partNum);
    while (c.SrET()->CountAll() > 1) c.SrET()->DelCmmRow(1);
    c.SrEC()->Clear();
    ASSERT_GT(c.DataB().Length(), 0u);
    c.DataB().At(0).SetD("fne_Money", expense);
    tips.clear();
    EXPECT_TRUE(c.Submit(stpSave)) << (tips.empty() ? "" : tips.back());
  }
  // A document's state changed through the route of its kind.
  static void SetState(const char* route, const char* key, const std::string& id, int state) {
    ISuperObject q = ISuperObject::Object();
    q.SetS(key, id);
    q.SetI("State", state);
    const ISuperObject ans = DataPostEx.Save(route, "ExState", q);
    ASSERT_TRUE(Ok(ans)) << route << " " << ans.AsJSon();
  }
  // An audit step (ExAudit, ExUnAudit) of a route.
  static void AuditStep(const char* route, const char* fun, const char* key, const std::string& id) {
    ISuperObject q = ISuperObject::Object();
    q.SetS(key, id);
    const ISuperObject ans = DataPostEx.Save(route, fun, q);
    ASSERT_TRUE(Ok(ans)) << route << "." << fun << " " << ans.AsJSon();
  }
};

// Three projects with budgets (one a draft, submitted later), six plans (two
// drafts), twelve assemblies and disassemblies and the documents naming the
// projects, step by step through their routes; after every step each figure
// of the three reports and the open plans offered equal the oracle's.
TEST_F(ProductionScenario, EveryFigureEqualsTheRecomputationAfterEachStep) {
  std::string p1, p2, p3, pl1, pl2, pl3, pl4, pl5, a1, a2, a3, a8, a9, d1, x1, x3, x4;
  const std::string sale1 = Id('2', 1), sale5 = Id('2', 5);
  using E = TEntry;
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"purchases",
       [&] {
         Purchase(1, kCm1, 200, 1000);
         Purchase(2, kCm2, 100, 400);
         Purchase(3, kCm2, 100, 300, kDepotB);
         Purchase(4, kCm1, 50, 100, kDepotB);
         Purchase(5, kProd, 10, 500);
       }},
      {"three projects with their budgets, the third a draft",
       [&] {
         p1 = SaveProject("一号楼", "P-1", kDepotA, 5000, 2000, 1);
         p2 = SaveProject("二号桥", "P-2", kDepotB, 3000, 800, 1);
         p3 = SaveProject("三号路", "P-3", kDepotA, 1000, 300, 4);
       }},
      {"six plans, two of them drafts, one of another product without project",
       [&] {
         pl1 = SavePlan("PL-1", p1, 1, kProd, 10, 1);
         pl2 = SavePlan("PL-2", p1, 1, kProd, 2, 1);
         pl3 = SavePlan("PL-3", p2, 0, kProd, 3, 1);
         pl4 = SavePlan("PL-4", p2, 1, kProd, 4, 4);
         pl5 = SavePlan("PL-5", "", 1, kCmVar, 5, 1);
         SavePlan("PL-6", p3, 1, kProd, 1, 4);
       }},
      // a book that posts every save
      {"plan 1: four made, with scrap and two payees",
       [&] {
         a1 = Group(151, 4, {PickLine(kCm1, 8, 1), PickLine(kCm2, 4, 1)}, {PickLine(kCmVar, 1.256, 0)}, pl1, p1, 120,
                    35);
       }},
      {"plan 1 done", [&] { a2 = Group(151, 6, {PickLine(kCm1, 12, 1)}, {}, pl1, p1); }},
      {"plan 2 done", [&] { a3 = Group(151, 2, {PickLine(kCm2, 2, 1)}, {}, pl2, p1, 20); }},
      {"plan 3 disassembled in part, the parts into P2's depot",
       [&] {
         d1 = Group(251, 1, {PickLine(kCm1, 2, 10, kDepotB), PickLine(kCm2, 1, 30, kDepotB)}, {}, pl3, p2, 50);
       }},
      {"an assembly for P2 from its depot, no plan",
       [&] { Group(151, 2, {PickLine(kCm1, 4, 1, kDepotB)}, {}, "", p2, 0, 40); }},
      {"an assembly of no plan and no project", [&] { Group(151, 1, {PickLine(kCm2, 3, 1)}, {}, "", ""); }},
      {"plan 3 done by a second disassembly", [&] { Group(251, 2, {PickLine(kCm1, 4, 10)}, {}, pl3, p2); }},
      {"plan 2 made past its quantity", [&] { Group(151, 1, {PickLine(kCm1, 2, 1)}, {}, pl2, p1); }},
      {"a disassembly for P1 without plan, two payees",
       [&] { Group(251, 1, {PickLine(kCm2, 2, 20)}, {}, "", p1, 15, 25); }},
      {"an assembly for the draft project", [&] { Group(151, 1, {PickLine(kCm1, 2, 1)}, {}, "", p3, 10); }},
      {"a sale from P2's depot", [&] { ForProject(202, 1, p2, kCm2, 50, 450, kDepotB); }},
      {"a sale from P1's depot", [&] { ForProject(202, 2, p1, kCm1, 10, 200, kDepotA); }},
      {"a sales return to P1's depot", [&] { ForProject(222, 3, p1, kCm1, 2, 40, kDepotA); }},
      {"a transfer draws nothing", [&] { ForProject(298, 4, p1, kCm1, 5, 0, kDepotA); }},
      {"a sale for P1 from another depot", [&] { ForProject(202, 5, p1, kCm2, 5, 100, kDepotB); }},
      {"a sale with its payment part: the fee is spent, the money received is not",
       [&] { ForProject(203, 6, p3, kCm1, 3, 90, kDepotA, {E{.Sbj = 2301, .Money = 60}, E{.Sbj = 2201, .Money = 15}}); }},
      {"other expense for P1", [&] { x1 = Other(502, p1, {{5101, 100}, {5102, 30}}, true); }},
      {"other income for P1 is no expense", [&] { Other(602, p1, {{6101, 70}}, true); }},
      {"other expense for P2", [&] { x3 = Other(502, p2, {{5108, 60}}, true); }},
      {"plan 1's first assembly saved again posted: three of other parts, no scrap, its expense changed",
       [&] { Resave(a1, "3", "6", 90); }},
      {"a sale saved again with another quantity", [&] { ForProject(202, 2, p1, kCm1, 12, 240, kDepotA); }},
      {"plan 2's first assembly voided", [&] { SetState("InvDBSave", "sr_ID", a3, 2); }},
      {"plan 3's first disassembly deleted", [&] { SetState("InvDBSave", "sr_ID", d1, 0); }},
      {"the sale from P2's depot voided", [&] { SetState("InvDBSave", "sr_ID", sale1, 2); }},
      {"the sale from another depot deleted", [&] { SetState("InvDBSave", "sr_ID", sale5, 0); }},
      {"the other expense of P2 voided", [&] { SetState("PayOtherDBSave", "fn_ID", x3, 2); }},
      {"the draft plan of P2 submitted", [&] { SetState("PlanDBSave", "pl_ID", pl4, 1); }},
      {"the draft project submitted", [&] { SetState("ProjectDBSave", "pr_ID", p3, 1); }},
      {"the plan of another product closed", [&] { SetState("PlanDBSave", "pl_ID", pl5, 3); }},
      // a book that audits by hand
      {"plan 1's second assembly un-audited",
       [&] {
         AuditByHand(true);
         AuditStep("InvGroupDBSave", "ExUnAudit", "sr_ID", a2);
       }},
      {"an assembly of plan 1 saved unaudited", [&] { a8 = Group(151, 2, {PickLine(kCm1, 4, 1)}, {}, pl1, p1, 30); }},
      {"the unaudited assembly saved again with other quantities", [&] { Resave(a8, "1", "2", 25); }},
      {"it is audited", [&] { AuditStep("InvGroupDBSave", "ExAudit", "sr_ID", a8); }},
      {"plan 1's second assembly audited again", [&] { AuditStep("InvGroupDBSave", "ExAudit", "sr_ID", a2); }},
      {"an assembly of the submitted plan 4 saved unaudited",
       [&] { a9 = Group(151, 2, {PickLine(kCm1, 4, 1, kDepotB)}, {}, pl4, p2, 12); }},
      {"the unaudited assembly deleted", [&] { SetState("InvDBSave", "sr_ID", a9, 0); }},
      {"other expense for P3 saved unaudited", [&] { x4 = Other(502, p3, {{5103, 25}}, false); }},
      {"it is audited", [&] { AuditStep("PayOtherDBSave", "ExAudit", "fn_ID", x4); }},
      {"and un-audited", [&] { AuditStep("PayOtherDBSave", "ExUnAudit", "fn_ID", x4); }},
      {"the other expense of P1 un-audited", [&] { AuditStep("PayOtherDBSave", "ExUnAudit", "fn_ID", x1); }},
      {"the re-saved assembly of plan 1 un-audited again",
       [&] { AuditStep("InvGroupDBSave", "ExUnAudit", "sr_ID", a8); }},
  };
  for (const auto& [what, step] : steps) {
    step();
    if (HasFatalFailure()) FAIL() << what;
    ExpectOracle(what);
  }
  // where the scenario ends, worked out by hand from what it did
  const auto projects = po::Projects(1001, 1);
  ASSERT_EQ(projects.size(), 3u);
  for (const std::string& p : {p1, p2, p3}) ASSERT_TRUE(projects.count(p)) << p;
  EXPECT_DOUBLE_EQ(projects.at(p1).Money, 165) << "503: 90 + 35 re-saved, 15 + 25; the rest un-audited or voided";
  EXPECT_DOUBLE_EQ(projects.at(p2).Money, 40) << "the 503 of its assembly; the rest voided or deleted";
  EXPECT_DOUBLE_EQ(projects.at(p3).Money, 25) << "its assembly's 503 and the sale's fee";
  EXPECT_GT(projects.at(p1).OutAmount, 0);
  EXPECT_DOUBLE_EQ(projects.at(p2).OutAmount, 8) << "four screws at 2 from its depot; the sale voided";
  EXPECT_EQ(projects.at(p1).Num, 2);
  EXPECT_EQ(projects.at(p2).Num, 2);
  EXPECT_EQ(projects.at(p3).Num, 0) << "its plan is a draft";
  const auto plans = po::Plans(1001, 1);
  EXPECT_DOUBLE_EQ(plans.at(pl1).Done, 9) << "3 re-saved, 6 audited again; the third un-audited";
  EXPECT_EQ(plans.at(pl1).IsEnd, 0);
  EXPECT_DOUBLE_EQ(plans.at(pl2).Done, 1) << "the voided two leave one";
  EXPECT_DOUBLE_EQ(plans.at(pl3).Done, 2) << "the deleted disassembly leaves two";
  EXPECT_DOUBLE_EQ(plans.at(pl4).Done, 0) << "its only assembly deleted";
  EXPECT_FALSE(plans.count(pl5)) << "closed";
  EXPECT_EQ(po::GroupDocs(1001, 1).size(), 9u) << "twelve saved, one voided, two deleted";
}

TEST_F(ProductionReports, EdgeCasesAndFilters) {
  Purchase(1, kCm1, 100, 500);
  Purchase(3, kCm2, 100, 300, kDepotB);
  // P1: plans 1 and 2 done, 3 stopped, 4 and 5 open, 6 a draft → 5 plans, 3 processed
  Group(151, 4, {PickLine(kCm1, 8, 1)}, {}, kPl1, kP1);
  Group(151, 6, {PickLine(kCm1, 8, 1)}, {}, kPl1, kP1);
  Group(151, 1, {PickLine(kCm1, 2, 1)}, {}, kPl2, kP1);
  // P2: budget 1000, 300 drawn (of a material budget of 800), 200 spent
  ForProject(202, 1, kP2, kCm2, 100, 900, kDepotB);
  Group(251, 1, {PickLine(kCm1, 2, 10)}, {}, kPlDis, kP2, 200);
  ExpectOracle("edge scenario");

  const auto pr = ById(Read(TRProjDoneDB::cName), "pr_ID");
  ASSERT_EQ(pr.size(), 2u) << "a project without its person is left out";
  const ISuperObject p1 = pr.at(kP1), p2 = pr.at(kP2);
  EXPECT_EQ(p1.I("pr_PlanNum"), 5);
  EXPECT_EQ(p1.I("pr_PlanDone"), 3);
  EXPECT_EQ(p1.S("pr_EPeri"), "2天");
  EXPECT_EQ(p1.S("ct_Name"), "土建工程");
  EXPECT_EQ(p1.S("pr_CustNM"), "张三-三友商行");
  EXPECT_DOUBLE_EQ(p2.D("Sr_OutAmount"), 300);
  EXPECT_DOUBLE_EQ(p2.D("Sf_Money"), 200);
  EXPECT_DOUBLE_EQ(p2.D("pr_BudgetE"), 500);
  EXPECT_DOUBLE_EQ(p2.D("pr_BudgetC"), 500);
  EXPECT_EQ(p2.S("pr_Prepar"), "37.50%");
  EXPECT_EQ(p2.S("pr_EPeri"), "--");
  EXPECT_EQ(p2.S("StateNM"), "草稿");

  const auto pl = ById(Read(TRPlanDoneDB::cName), "pl_ID");
  EXPECT_FALSE(pl.count(kPl6)) << "drafts are not listed";
  ASSERT_TRUE(pl.count(kPl5)) << "a plan without handler is listed";
  EXPECT_EQ(pl.at(kPl5).S("cn_Name"), "");
  EXPECT_EQ(pl.at(kPl1).S("pl_State"), "完工");
  EXPECT_EQ(pl.at(kPlFree).S("pl_ProName"), "");
  EXPECT_EQ(pl.at(kPlFree).S("pl_CmdNM"), "螺丝「红色」-M4");
  EXPECT_EQ(pl.at(kPlDis).S("pl_ADTypeNM"), "拆解成品");

  const auto gr = ById(Read(TRGroupDB::cName), "sr_ID");
  for (const auto& [id, r] : gr)
    if (r.I("sr_TypeID") == 251) {
      EXPECT_EQ(r.S("加工类型"), "拆解");
      EXPECT_EQ(r.S("边角料清单"), "");
      EXPECT_EQ(r.S("边角料仓库"), "");
      EXPECT_EQ(r.S("费用清单"), "王五:加工费200元现金");
    } else {
      EXPECT_EQ(r.S("费用清单"), "") << "an assembly without expenses";
    }

  // filters: a table of queries and the ids they leave
  struct Case {
    const char* name;
    const char* cls;
    std::string json;
    std::set<std::string> ids;
  };
  const std::string today = Day(0), d1 = Day(-1), d2 = Day(-2);
  const std::vector<Case> cases = {
      {"person responsible", TRProjDoneDB::cName, R"({"CustIdx":"2","GuyID":")" + kStaff + R"(","CustID":")" + kSupp + R"("})", {kP2}},
      {"customer", TRProjDoneDB::cName, R"({"CustIdx":"1","CustID":")" + kCust + R"(","GuyID":")" + kStaff + R"("})", {kP1, kP2}},
      {"category as text", TRProjDoneDB::cName, R"({"Type":")" + kPrjType + R"("})", {kP1, kP2}},
      {"other category", TRProjDoneDB::cName, R"({"Type":")" + kProdType + R"("})", {}},
      {"progress state", TRProjDoneDB::cName, R"({"PRState":"竣工"})", {}},
      {"name part", TRProjDoneDB::cName, R"({"pr_Name":"号桥"})", {kP2}},
      {"number part", TRProjDoneDB::cName, R"({"pr_Name":"P-1"})", {kP1}},
      {"percent typed literally", TRProjDoneDB::cName, R"({"pr_Name":"50%"})", {}},
      {"one day", TRProjDoneDB::cName, R"({"DateF":"Pr.pr_Date","SDate":")" + d2 + R"("})", {kP2}},
      {"range backwards", TRProjDoneDB::cName, R"({"DateF":"Pr.pr_Date","SDate":")" + d1 + R"(","EDate":")" + Day(-9) + R"("})", {kP1, kP2}},
      {"product category", TRPlanDoneDB::cName, R"({"CmTypeID":")" + kProdType + R"("})", {kPl1, kPl2, kPl3, kPl4, kPl5, kPlDis}},
      {"product", TRPlanDoneDB::cName, R"({"CustID":")" + kCmVar + R"("})", {kPlFree}},
      {"plan number", TRPlanDoneDB::cName, R"({"pl_BH":"PL-47"})", {kPlDis}},
      {"plan underscore literally", TRPlanDoneDB::cName, R"({"pl_BH":"PL_4"})", {}},
      {"depot of the page's box", TRPlanDoneDB::cName, R"({"DepotID":")" + kDepotB + R"("})", {}},
      {"group by product category", TRGroupDB::cName, R"({"CmTypeID":")" + kProdType + R"("})", {}},
      {"group by other depot", TRGroupDB::cName, R"({"DepotID":")" + kDepotB + R"("})", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const char* key = std::string(c.cls) == TRProjDoneDB::cName ? "pr_ID" : std::string(c.cls) == TRPlanDoneDB::cName ? "pl_ID" : "sr_ID";
    std::set<std::string> got;
    for (const ISuperObject& r : Read(c.cls, ISuperObject::Parse(c.json))) got.insert(r.S(key));
    if (std::string(c.name) == "group by product category") {
      EXPECT_EQ(got.size(), gr.size());
      continue;
    }
    EXPECT_EQ(got, c.ids);
  }
  // the three report pages: read through the report route with the query
  // their conditions write, every column a key of the rows, numbers right-aligned
  catalog.CheckDB();
  TBaseLC::InstallGroupMaker();
  for (int gid : {7101, 7102, 3108}) {
    const TBaseLC g(gid);
    const std::string who = std::to_string(gid) + " " + g.Name();
    ISuperObject q = ISuperObject::Object();
    q.SetS("DateF", g.DateF());
    q.SetS("SDate", Day(-9));
    q.SetS("EDate", today);
    const ISuperObject rows = TReportRoute(gid).ReadReport(q);
    ASSERT_GT(rows.Length(), 0u) << who;
    const ISuperObject cols = g.ColHead().A("Col");
    ASSERT_TRUE(cols) << who;
    for (size_t i = 1; i < cols.Length(); ++i) {
      const std::string fld = cols.At(i).S("fld");
      EXPECT_TRUE(rows.At(0).Has(fld)) << who << " shows " << fld << ", which its rows lack";
      const TSuperType t = rows.At(0).Has(fld) ? rows.At(0).O(fld).DataType() : stNull;
      if (t == stDouble || t == stInt) EXPECT_EQ(cols.At(i).S("alg"), "右对齐") << who << " " << fld;
    }
  }
  TListRouteBase::SetGroupMaker(nullptr);

  // a date column of no report refused, as the route answers it
  ISuperObject bad = ISuperObject::Parse(R"({"Class":"TRPlanDoneDB","DateF":"pl_Date; DROP","SDate":")" + today + R"("})");
  EXPECT_FALSE(DataPostEx.Exe("ReportDB", "ExReadList", bad, false, false).IsArray());
}

TEST(ProjectPeriodText, WholeDaysEitherWayOrDashes) {
  struct Case {
    const char *s, *e, *want;
  };
  for (const Case& c : {Case{"2024-03-01", "2024-03-01", "0天"}, Case{"2024-03-01", "2024-03-31", "30天"},
                        Case{"2024-03-31", "2024-03-01", "30天"}, Case{"2024-02-28", "2024-03-01", "2天"},
                        Case{"2024-03-01", "", "--"}, Case{"", "2024-03-01", "--"}, Case{"abc", "2024-03-01", "--"}})
    EXPECT_EQ(ProjectPeriodText(c.s, c.e), c.want) << c.s << " / " << c.e;
}

}  // namespace
