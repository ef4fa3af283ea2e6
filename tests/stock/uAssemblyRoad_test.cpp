// The road an assembly or disassembly document is stored and posted on: the
// one save road with the expense writer as its fund step, scrap coming in at
// no cost, every expense record posted with the document, and the completion
// of the processing plan the documents name; each step checked against the
// stock and funds oracles.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SaveFixture.h"
#include "StockOracle.h"
#include "core/uFunction.h"
#include "funds/uSaveDB_Fn.h"
#include "stock/uInvDBSave.h"
#include "stock/uPlanEnd.h"
#include "stock/uSaveDB_Sr.h"
#include "support/FundsOracle.h"

using namespace savefx;

namespace {

const std::string kCmScrap = Id('C', 4);  // scrap, bought earlier at 15 a piece
const std::string kPlan = Id('9', 1);
const std::string kProject = Id('9', 2);
const std::string kStaff = kUser;  // a staff member paid for the work

struct TPay {
  std::string Payee;
  double Money = 0;
  std::string Somm = "加工费";
  std::string EntryID;  // a stored entry sent back
};

// An assembly (151: product 152, parts 253, scrap 154) or disassembly (251:
// product 252, parts 153) request as the assembly page builds it, with one
// expense record per payee in the order of their first rows.
ISuperObject AsmDoc(int kind, const std::string& id, const TLine& product, const std::vector<TLine>& parts,
                    const std::vector<TLine>& scrap = {}, const std::vector<TPay>& pays = {},
                    const std::string& plan = "", const std::string& project = "") {
  const bool asmb = kind == 151;
  ISuperObject req = Doc(kind, id, Day(0), "", {});
  ISuperObject sr = req.O(reqkey::SR);
  sr.SetS("sr_PlanID", plan);
  sr.SetS("sr_ProjectID", project);
  ISuperObject sre = ISuperObject::Array();
  ISuperObject m = Line(asmb ? 152 : 252, product);
  m.SetS("sre_SREID", product.ID);
  sre.Add(m);
  for (const TLine& p : parts) {
    ISuperObject e = Line(asmb ? 253 : 153, p);
    e.SetS("sre_SREID", product.ID);
    sre.Add(e);
  }
  for (const TLine& c : scrap) {
    ISuperObject e = Line(154, c);
    e.SetD("sre_Amount", 0);
    e.SetD("sre_BAmount", 0);
    sre.Add(e);
  }
  req.SetO(reqkey::SRE, sre);
  ISuperObject recs = ISuperObject::Array();
  std::vector<std::string> order;
  for (const TPay& p : pays) {
    size_t at = 0;
    while (at < order.size() && order[at] != p.Payee) ++at;
    if (at == order.size()) {
      order.push_back(p.Payee);
      ISuperObject rec = ISuperObject::Object();
      rec.SetS("fn_ID", "");
      rec.SetS("fn_CustID", p.Payee);
      rec.SetO(reqkey::FnE, ISuperObject::Array());
      recs.Add(rec);
    }
    ISuperObject e = ISuperObject::Object();
    e.SetS("fne_ID", p.EntryID);
    e.SetI("fne_SbjCode", 1203);
    e.SetS("fne_Somm", p.Somm);
    e.SetD("fne_Money", p.Money);
    e.SetS("fne_FnAccID", kAcc);
    recs.At(at).O(reqkey::FnE).Add(e);
  }
  req.SetO(reqkey::SRFS, recs);
  return req;
}

class AssemblyRoad : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    Put(diCmmdt, R"({"c_ID":")" + kCmScrap + R"(","c_Name":"边料","c_UnitBase":"块","c_IsMain":1})");
  }

  // Stores a request on the save road with the expense writer as its fund
  // step; "" on success, else the refusal.
  static std::string Store(ISuperObject req, bool audit = false) {
    req.SetI(reqkey::IsAudit, audit ? 1 : 0);
    TInvDBSave road;
    std::string id, mess;
    const bool ok = road.SaveDoc(
        req, [](TSaveDB_Sr& w, ISuperObject& r, const TStoredHeader&) { w.SaveSRFS(r); }, id, mess);
    return ok ? "" : (mess.empty() ? "?" : mess);
  }
  void Check(const std::string& step) {
    TFundsOracle o(db.DB());
    EXPECT_EQ(TFundsOracle::Diff(o.Expected(), o.Stored()), "") << step;
    EXPECT_EQ(StockDiff(), "") << step;
    EXPECT_EQ(BalanceDiff(), "") << step;
  }
  void Buy(const std::string& id, const std::string& cm, double num, double amount) {
    ISuperObject req = Doc(102, id, Day(-1), kSupp, {{Id('E', static_cast<int>(id.back())), cm, num, amount}});
    req.SetI(reqkey::IsAudit, 1);
    ASSERT_TRUE(Ok(Run("ExSave", req))) << id;
  }
  static double D(const std::string& sql) { return SQLiteDB->GetValueD(sql, "V"); }
  static int64_t I(const std::string& sql) { return SQLiteDB->GetValueI(sql, "V"); }
  static double LineCost(const std::string& sreID) {
    return D("SELECT sre_CostAmount AS V FROM m_stockrecorde WHERE sre_ID = x'" + sreID + "'");
  }
  static double StockValue() { return D("SELECT IFNULL(SUM(i_Amount), 0) AS V FROM i_inv"); }
  // The expense records of a document in the order they were stored.
  static ISuperObject Records(const std::string& srID) {
    return SQLiteDB->ExecQry("SELECT HEX(fn_ID) AS ID, HEX(fn_CustID) AS Cust, HEX(fn_ProjectID) AS Project, "
                             "fn_TypeID, fn_Amount, fn_Auditing, State FROM f_finance WHERE fn_SRID = x'" +
                             srID + "' ORDER BY rowid");
  }
  static double LiveMoney(const std::string& fnID) {
    return D("SELECT IFNULL(SUM(fne_Money), 0) AS V FROM f_financee WHERE State = 1 AND fne_FNID = x'" + fnID + "'");
  }
  static double Moved(const std::string& fnID) {
    return D("SELECT IFNULL(SUM(fac_Amount), 0) AS V FROM f_acc WHERE State = 1 AND fac_FNID = x'" + fnID + "'");
  }
  static int64_t PlanEnd() { return I("SELECT pl_IsEnd AS V FROM d_plan WHERE pl_ID = x'" + kPlan + "'"); }
  static double PlanDone() {
    return D("SELECT IFNULL(SUM(Sr_DNum), 0) AS V FROM d_plandone WHERE sr_PlanID = x'" + kPlan + "'");
  }
  static void PutPlan(int state, double planned, int adType = 1) {
    Put(diPlan, R"({"pl_ID":")" + kPlan + R"(","pl_CmdID":")" + kCm2 + R"(","pl_CmNum":)" + TFun::FloatToStrB(planned) +
                    R"(,"pl_ADType":)" + std::to_string(adType) + R"(,"pl_ProjectID":")" + kProject +
                    R"(","pl_Date":")" + Day(-2) + R"(","State":)" + std::to_string(state) + "}");
  }
};

}  // namespace

// Scrap comes in at no cost even when it was bought before: the product takes
// the whole cost at which its parts left stock, so an assembly moves value and
// creates none.
TEST_F(AssemblyRoad, ScrapEntersAtNoCostAndTheProductTakesThePartsCost) {
  Buy(Id('1', 1), kCm1, 10, 50);
  Buy(Id('1', 2), kCmScrap, 2, 30);
  const double before = StockValue();
  const std::string a = Id('5', 1), prod = Id('6', 1), part = Id('6', 2), scrap = Id('6', 3);
  ASSERT_EQ(Store(AsmDoc(151, a, {prod, kCm2, 1, 0}, {{part, kCm1, 4, 0}}, {{scrap, kCmScrap, 3, 0}}), true), "");
  Check("assembly with scrap");
  EXPECT_DOUBLE_EQ(LineCost(scrap), 0);
  const double links = D("SELECT SUM(ive_Amount) AS V FROM i_invacce WHERE State = 1 AND ive_OutID = x'" + part + "'");
  EXPECT_NEAR(links, 20, 1e-6);
  EXPECT_NEAR(LineCost(prod), links, 1e-6);
  EXPECT_NEAR(StockValue(), before, 1e-6);
  // the scrap's stock row holds its quantity at no value of its own
  EXPECT_NEAR(D("SELECT i_Amount AS V FROM i_inv WHERE i_CmID = x'" + kCmScrap + "' AND i_DepotID = x'" + kDepotA + "'"),
              30, 1e-6);
}

// One record per payee with the payee kept; a re-save reuses the payee's
// header, drops what is no longer sent (records and single entries), and
// every live entry is posted with the document and taken out with it.
TEST_F(AssemblyRoad, ExpenseRecordsKeepTheirPayeesAndAreReplacedAsAWhole) {
  Buy(Id('1', 1), kCm1, 10, 50);
  AuditByHand(true);
  Put(diProject, R"({"pr_ID":")" + kProject + R"(","pr_Name":"一号工程"})");
  const std::string a = Id('5', 1), prod = Id('6', 1), part = Id('6', 2);
  auto doc = [&](const std::vector<TPay>& pays) {
    return AsmDoc(151, a, {prod, kCm2, 1, 0}, {{part, kCm1, 2, 0}}, {}, pays, "", kProject);
  };
  ASSERT_EQ(Store(doc({{kSupp, 50, "运费"}, {kStaff, 30, "工费"}, {kSupp, 20, "装卸"}})), "");
  Check("saved");
  ISuperObject recs = Records(a);
  ASSERT_EQ(TJons::GetJArrCount(recs), 2);
  const std::string fnA = recs.At(0).S("ID"), fnB = recs.At(1).S("ID");
  EXPECT_EQ(recs.At(0).S("Cust"), kSupp);
  EXPECT_EQ(recs.At(1).S("Cust"), kStaff);
  for (const ISuperObject& r : recs) {
    EXPECT_EQ(r.I("fn_TypeID"), 503);
    EXPECT_EQ(r.S("Project"), kProject);
    EXPECT_EQ(r.I("fn_Auditing"), 0);
  }
  EXPECT_DOUBLE_EQ(LiveMoney(fnA), 70);
  EXPECT_DOUBLE_EQ(recs.At(0).D("fn_Amount"), 70);
  EXPECT_DOUBLE_EQ(LiveMoney(fnB), 30);

  // audit: every live entry moves its account
  ASSERT_TRUE(Ok(Run("ExAudit", R"({"sr_ID":")" + a + R"("})")));
  Check("audited");
  for (const std::string& fn : {fnA, fnB}) {
    EXPECT_EQ(I("SELECT fn_Auditing AS V FROM f_finance WHERE fn_ID = x'" + fn + "'"), 1) << fn;
    EXPECT_EQ(I("SELECT MIN(fne_Auditing) AS V FROM f_financee WHERE fne_FNID = x'" + fn + "'"), 1) << fn;
    EXPECT_DOUBLE_EQ(Moved(fn), LiveMoney(fn)) << fn;
  }
  ASSERT_TRUE(Ok(Run("ExUnAudit", R"({"sr_ID":")" + a + R"("})")));
  Check("un-audited");
  for (const std::string& fn : {fnA, fnB})
    EXPECT_EQ(I("SELECT MAX(fne_Auditing) + MAX(fn_Auditing) AS V FROM f_financee INNER JOIN f_finance ON fn_ID = "
                "fne_FNID WHERE fne_FNID = x'" + fn + "'"),
              0)
        << fn;

  // re-saved without the staff member and with the supplier's second row
  // gone and its first changed, then audited in the same save
  const std::string keep = SQLiteDB->GetValueS("SELECT HEX(fne_ID) AS V FROM f_financee WHERE fne_FNID = x'" + fnA +
                                                   "' AND fne_Money = 50",
                                               "V");
  ASSERT_EQ(Store(doc({{kSupp, 65, "运费", keep}}), true), "");
  Check("re-saved");
  recs = Records(a);
  ASSERT_EQ(TJons::GetJArrCount(recs), 2) << "no third header";
  EXPECT_EQ(recs.At(0).S("ID"), fnA);
  EXPECT_EQ(recs.At(0).I("State"), 1);
  EXPECT_EQ(recs.At(1).S("ID"), fnB);
  EXPECT_EQ(recs.At(1).I("State"), 0);
  EXPECT_EQ(I("SELECT COUNT(*) AS V FROM f_financee WHERE State <> 0 AND fne_FNID = x'" + fnB + "'"), 0);
  EXPECT_DOUBLE_EQ(Moved(fnB), 0);
  EXPECT_DOUBLE_EQ(LiveMoney(fnA), 65);
  EXPECT_DOUBLE_EQ(Moved(fnA), 65);
  EXPECT_EQ(I("SELECT COUNT(*) AS V FROM f_financee WHERE State = 1 AND fne_FNID = x'" + fnA + "'"), 1);
  EXPECT_DOUBLE_EQ(D("SELECT Money AS V FROM m_groupfn WHERE fn_SRID = x'" + a + "'"), 65);

  // the staff member paid again takes the old header back
  ASSERT_TRUE(Ok(Run("ExUnAudit", R"({"sr_ID":")" + a + R"("})")));
  ASSERT_EQ(Store(doc({{kSupp, 65, "运费", keep}, {kStaff, 12, "工费"}}), true), "");
  Check("staff member back");
  recs = Records(a);
  ASSERT_EQ(TJons::GetJArrCount(recs), 2);
  EXPECT_EQ(recs.At(1).I("State"), 1);
  EXPECT_DOUBLE_EQ(Moved(fnB), 12);

  // voiding the document takes every record with it
  ASSERT_TRUE(Ok(Run("ExUnAudit", R"({"sr_ID":")" + a + R"("})")));
  ASSERT_TRUE(Ok(Run("ExState", R"({"sr_ID":")" + a + R"(","State":2})")));
  Check("voided");
  EXPECT_DOUBLE_EQ(Moved(fnA) + Moved(fnB), 0);
}

TEST(PlanEndRule, CompletionFollowsTheDoneQuantityAndThePlanState) {
  struct TCase {
    int64_t State;
    double Planned, Done;
    int End;
  } cases[] = {
      {istValid, 10, 0, TPlanEnd::peOpen},      {istValid, 10, 4, TPlanEnd::peOpen},
      {istValid, 10, 10, TPlanEnd::peDone},     {istValid, 10, 12, TPlanEnd::peDone},
      {istValid, 10, 9.9999999, TPlanEnd::peDone}, {istValid, 0, 0, TPlanEnd::peOpen},
      {istValid, 0, 1, TPlanEnd::peDone},       {istDraft, 10, 4, TPlanEnd::peOpen},
      {istLock, 10, 4, TPlanEnd::peStopped},    {istClose, 10, 0, TPlanEnd::peStopped},
      {istDel, 10, 0, TPlanEnd::peStopped},     {istClose, 10, 10, TPlanEnd::peDone},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(TPlanEnd::EndOf(c.State, c.Planned, c.Done), c.End)
        << "state " << c.State << " planned " << c.Planned << " done " << c.Done;
}

// Every road that posts or takes out a document naming the plan recounts its
// completion, and so does the plan's own state: drafts of a book that audits
// by hand, documents of the other kind and the plan's own parts never count.
TEST_F(AssemblyRoad, PlanCompletionFollowsEveryPostingOfItsDocuments) {
  Buy(Id('1', 1), kCm1, 100, 100);
  Buy(Id('1', 2), kCm2, 10, 100);
  AuditByHand(true);
  PutPlan(istValid, 10);
  const std::string a1 = Id('5', 1), a2 = Id('5', 2), d1 = Id('5', 3);
  auto asmb = [&](const std::string& id, int n, const std::string& plan) {
    return AsmDoc(151, id, {Id('6', static_cast<int>(id.back()) * 2), kCm2, static_cast<double>(n), 0},
                  {{Id('6', static_cast<int>(id.back()) * 2 + 1), kCm1, static_cast<double>(n), 0}}, {}, {}, plan);
  };
  struct TStep {
    const char* What;
    std::function<void()> Do;
    double Done;
    int End;
  } steps[] = {
      {"a draft names the plan", [&] { ASSERT_EQ(Store(asmb(a1, 4, kPlan)), ""); }, 0, 0},
      {"the draft is audited", [&] { ASSERT_TRUE(Ok(Run("ExAudit", R"({"sr_ID":")" + a1 + R"("})"))); }, 4, 0},
      {"a disassembly of the product names it",
       [&] {
         ASSERT_EQ(Store(AsmDoc(251, d1, {Id('7', 1), kCm2, 3, 0}, {{Id('7', 2), kCm1, 3, 0}}, {}, {}, kPlan), true),
                   "");
       },
       4, 0},
      {"a second assembly reaches the planned quantity", [&] { ASSERT_EQ(Store(asmb(a2, 6, kPlan), true), ""); }, 10,
       1},
      {"it is un-audited", [&] { ASSERT_TRUE(Ok(Run("ExUnAudit", R"({"sr_ID":")" + a2 + R"("})"))); }, 4, 0},
      {"it is saved audited naming no plan", [&] { ASSERT_EQ(Store(asmb(a2, 6, ""), true), ""); }, 4, 0},
      {"it is un-audited and saved naming the plan again",
       [&] {
         ASSERT_TRUE(Ok(Run("ExUnAudit", R"({"sr_ID":")" + a2 + R"("})")));
         ASSERT_EQ(Store(asmb(a2, 6, kPlan), true), "");
       },
       10, 1},
      {"the plan is closed once done", [&] {
         Put(diPlan, R"({"pl_ID":")" + kPlan + R"(","State":3})");
         TPlanEnd::Update(kPlan);
       }, 10, 1},
      {"the second document is voided in a book that posts every save",
       [&] {
         AuditByHand(false);
         ASSERT_TRUE(Ok(Run("ExState", R"({"sr_ID":")" + a2 + R"(","State":2})")));
       },
       4, 2},
      {"the plan is submitted again", [&] {
         Put(diPlan, R"({"pl_ID":")" + kPlan + R"(","State":1})");
         TPlanEnd::Update(kPlan);
       }, 4, 0},
      {"the voided document is restored", [&] { ASSERT_TRUE(Ok(Run("ExState", R"({"sr_ID":")" + a2 + R"(","State":1})"))); },
       10, 1},
      {"the first document is deleted", [&] { ASSERT_TRUE(Ok(Run("ExState", R"({"sr_ID":")" + a1 + R"(","State":0})"))); },
       6, 0},
  };
  for (const TStep& s : steps) {
    SCOPED_TRACE(s.What);
    s.Do();
    Check(s.What);
    EXPECT_DOUBLE_EQ(PlanDone(), s.Done);
    EXPECT_EQ(PlanEnd(), s.End);
    EXPECT_DOUBLE_EQ(D("SELECT Sr_DNum AS V FROM d_plansur WHERE pl_ID = x'" + kPlan + "'"), s.Done);
  }
}
