// The production views over small fixtures: what a project drew and spent,
// the plans it counts, the done quantity of a plan, and the one-row texts of
// assembly and disassembly documents the production reports show.
#include <gtest/gtest.h>

#include <string>

#include "AsmDocFixture.h"
#include "StockOracle.h"
#include "core/uFunction.h"
#include "funds/uSaveDB_Fn.h"

using namespace asmfx;

namespace {

const std::string kProject = Id('9', 2), kOther = Id('9', 3), kBudget = Id('8', 1);

class ProductionViews : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    AddScrapCommodity();
    Put(diProject, R"({"pr_ID":")" + kProject + R"(","pr_BH":"P1","pr_Name":"一号工程","pr_DepotID":")" + kDepotA +
                       R"(","pr_InvID":")" + kBudget + R"("})");
  }
  static ISuperObject Row(const std::string& sql) {
    ISuperObject rows = SQLiteDB->ExecQry(sql);
    return TJons::GetJArrCount(rows) == 1 ? rows.At(0) : ISuperObject();
  }
  // A fund document of the project with one entry, stored as the fund writer
  // leaves it.
  static void Fund(int n, int type, int sbj, double money, int audited = 1, int state = 1,
                   const std::string& project = kProject) {
    const std::string fn = Id('F', 100 + n), e = Id('E', 100 + n);
    Put(diFn, R"({"fn_ID":")" + fn + R"(","fn_TypeID":)" + std::to_string(type) + R"(,"fn_ProjectID":")" + project +
                  R"(","fn_Auditing":)" + std::to_string(audited) + R"(,"State":)" + std::to_string(state) + "}");
    Put(diFnE, R"({"fne_ID":")" + e + R"(","fne_SRID":")" + std::string(cNoDocID) + R"(","fne_FNID":")" + fn +
                   R"(","fne_SbjCode":)" + std::to_string(sbj) + R"(,"fne_Money":)" + TFun::FloatToStrB(money) +
                   R"(,"fne_FnAccID":")" + kAcc + R"(","State":)" + std::to_string(state) + "}");
  }
  static void Plan(int n, int state, int isEnd, const std::string& project = kProject) {
    Put(diPlan, R"({"pl_ID":")" + Id('7', n) + R"(","pl_ProjectID":")" + project + R"(","pl_CmdID":")" + kCm2 +
                    R"(","pl_CmNum":5,"pl_IsEnd":)" + std::to_string(isEnd) + R"(,"State":)" + std::to_string(state) +
                    "}");
  }
};

}  // namespace

// Material drawn: the cost the project's posted issues took through their
// links, returns at their cost taken off, the parts an assembly issued for
// it counted; transfers, unposted documents, other projects and the budget
// document never count. Money spent: expense entries only.
TEST_F(ProductionViews, AProjectDrawsItsIssuesAtCostAndSpendsItsExpenseEntries) {
  Buy(Id('1', 1), kCm1, 10, 50);
  AuditByHand(true);
  // the material budget: 851 header naming the project, 852 lines
  Put(diSR, R"({"sr_ID":")" + kBudget + R"(","sr_TypeID":851,"sr_ProjectID":")" + kProject +
                R"(","sr_SumMoney":400,"sr_Auditing":1,"State":1})");
  Put(diSRE, R"({"sre_ID":")" + Id('8', 2) + R"(","sre_SRID":")" + kBudget + R"(","sre_TypeID":852,"sre_CmID":")" +
                 kCm1 + R"(","sre_DepotID":")" + kDepotA + R"(","sre_BNum":3,"sre_CostAmount":999,"State":1})");
  auto sale = [](const std::string& id, int type, double num, const std::string& project, const std::string& src = "") {
    ISuperObject req = Doc(type, id, Day(0), kCust, {{Id('E', static_cast<int>(id.back())), kCm1, num, num * 9}});
    req.O(reqkey::SR).SetS("sr_ProjectID", project);
    if (!src.empty()) req.O(reqkey::SRE).At(0).SetS("sre_SREID", src);
    return req;
  };
  const std::string s1 = Id('2', 1), s2 = Id('2', 2), s3 = Id('2', 3), r1 = Id('2', 4), tr = Id('2', 5);
  ISuperObject r = sale(s1, 202, 4, kProject);
  r.SetI(reqkey::IsAudit, 1);
  ASSERT_TRUE(Ok(Run("ExSave", r)));                          // 4 at 5: 20
  ASSERT_TRUE(Ok(Run("ExSave", sale(s2, 202, 1, kProject))));  // not audited
  r = sale(s3, 202, 1, kOther);
  r.SetI(reqkey::IsAudit, 1);
  ASSERT_TRUE(Ok(Run("ExSave", r)));  // another project
  r = sale(r1, 222, 1, kProject, Id('E', static_cast<int>(s1.back())));
  r.SetI(reqkey::IsAudit, 1);
  ASSERT_TRUE(Ok(Run("ExSave", r)));  // one returned at 5
  r = Doc(299, tr, Day(0), "", {{Id('E', 60), kCm1, 2, 0}});
  r.O(reqkey::SR).SetS("sr_ProjectID", kProject);
  r.SetI(reqkey::IsAudit, 1);
  ASSERT_TRUE(Ok(Run("ExSave", r)));  // a transfer draws nothing
  ASSERT_EQ(Store(AsmDoc(151, Id('5', 1), {Id('6', 1), kCm2, 1, 0}, {{Id('6', 2), kCm1, 2, 0}}, {}, {}, "", kProject),
                  true),
            "");  // parts 2 at 5: 10
  ASSERT_EQ(StockDiff(), "");

  ISuperObject drawn = Row("SELECT Sr_OutAmount, Sr_OutRatio FROM d_projectsrsum WHERE sr_ProjectID = x'" + kProject +
                           "' AND sr_DepotID = x'" + kDepotA + "'");
  ASSERT_TRUE(drawn);
  EXPECT_NEAR(drawn.D("Sr_OutAmount"), 25, 1e-6);
  EXPECT_NEAR(drawn.D("Sr_OutRatio"), 25.0 / 400, 1e-9);
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM d_projectsrsum WHERE sr_ProjectID = x'" + kProject + "'", "N"),
            1)
      << "the transfer's receiving depot draws nothing either";

  // without a budget the ratio is 0
  Put(diSR, R"({"sr_ID":")" + kBudget + R"(","sr_SumMoney":0})");
  EXPECT_DOUBLE_EQ(Row("SELECT Sr_OutRatio FROM d_projectsrsum WHERE sr_ProjectID = x'" + kProject + "'").D("Sr_OutRatio"),
                   0);

  struct TFund {
    int Type, Sbj;
    double Money;
    int Audited, State;
    bool Counts;
  } funds[] = {
      {502, 5101, 100, 1, 1, true},   // other expense
      {503, 1203, 40, 1, 1, true},    // assembly expense
      {501, 1201, 3, 1, 1, true},     // a purchase's document fee
      {501, 1301, 50, 1, 1, false},   // the purchase's payment
      {853, 5101, 500, 1, 1, false},  // the expense budget
      {502, 5102, 7, 0, 1, false},    // not audited
      {502, 5102, 9, 1, 2, false},    // voided
      {602, 6101, 11, 1, 1, false},   // other income
      {601, 2302, 13, 1, 1, false},   // a deposit received
  };
  double want = 0;
  int n = 0;
  for (const TFund& f : funds) {
    Fund(++n, f.Type, f.Sbj, f.Money, f.Audited, f.State);
    if (f.Counts) want += f.Money;
  }
  Fund(++n, 502, 5101, 1000, 1, 1, kOther);
  EXPECT_DOUBLE_EQ(Row("SELECT Sf_Money FROM d_projectfn WHERE fn_ProjectID = x'" + kProject + "'").D("Sf_Money"), want);
}

TEST_F(ProductionViews, AProjectCountsItsSubmittedPlansByCompletion) {
  Plan(1, 1, 0);
  Plan(2, 1, 0);
  Plan(3, 1, 1);
  Plan(4, 1, 2);
  Plan(5, 4, 0);  // draft
  Plan(6, 2, 2);  // voided
  Plan(7, 3, 2);  // closed
  Plan(8, 1, 1, kOther);
  ISuperObject p = Row("SELECT Num, NNum, DNum, SNum FROM d_projectplan WHERE pl_ProjectID = x'" + kProject + "'");
  ASSERT_TRUE(p);
  EXPECT_EQ(p.I("Num"), 4);
  EXPECT_EQ(p.I("NNum"), 2);
  EXPECT_EQ(p.I("DNum"), 1);
  EXPECT_EQ(p.I("SNum"), 1);
}

// One row per document: the product with its depot and commodity, the parts
// and the scrap as texts in line order (at most 2 decimals), the expenses of
// its live records; empty columns for what a document lacks.
TEST_F(ProductionViews, GroupViewsWriteEachDocumentAsOneRow) {
  Buy(Id('1', 1), kCm1, 10, 50);
  Buy(Id('1', 2), kCm2, 10, 50);
  const std::string a = Id('5', 1), d = Id('5', 2);
  ISuperObject req = AsmDoc(151, a, {Id('6', 1), kCmScrap, 2, 0}, {{Id('6', 2), kCm1, 2.5, 0}, {Id('6', 3), kCm2, 1.256, 0}},
                            {{Id('6', 4), kCmVar, 3, 0, kDepotB}},
                            {{kSupp, 50, "运费"}, {kStaff, 30.125, "工费"}, {kSupp, 20.5, "装卸"}});
  const char* names[][2] = {{"边料", "块"}, {"螺丝", "个"}, {"螺母", "只"}, {"螺丝红", "盒"}};
  for (int i = 0; i < 4; ++i) {
    req.O(reqkey::SRE).At(i).SetS("sre_CmNM", names[i][0]);
    req.O(reqkey::SRE).At(i).SetS("sre_Unit", names[i][1]);
  }
  ASSERT_EQ(Store(req, true), "");
  ASSERT_EQ(Store(AsmDoc(251, d, {Id('7', 1), kCm2, 1, 0}, {{Id('7', 2), kCm1, 2, 0}})), "");

  ISuperObject m = Row("SELECT dp_Name, c_Name, c_Spec, sre_Num, sre_Unit, HEX(sre_CmID) AS Cm FROM m_groupmain "
                       "WHERE sre_SRID = x'" + a + "'");
  ASSERT_TRUE(m);
  EXPECT_EQ(m.S("dp_Name"), "主仓");
  EXPECT_EQ(m.S("c_Name"), "边料");
  EXPECT_EQ(m.S("Cm"), kCmScrap);
  EXPECT_DOUBLE_EQ(m.D("sre_Num"), 2);

  struct TText {
    const char* View;
    const std::string* Doc;
    const char* Col;
    const char* Want;  // nullptr: empty
  } texts[] = {
      {"m_grouplp", &a, "cmList", "螺丝2.5个,螺母1.26只"},
      {"m_grouplp", &a, "dp_Name", "主仓"},
      {"m_groupbj", &a, "cmList", "螺丝红3盒"},
      {"m_groupbj", &a, "dp_Name", "分仓"},
      {"m_grouplp", &d, "cmList", "商品2个"},
      {"m_groupbj", &d, "cmList", nullptr},
      {"m_groupbj", &d, "dp_Name", nullptr},
      {"m_groupfn", &a, "exList", "李四:运费50元现金,李四:装卸20.5元现金,测试员:工费30.13元现金"},
      {"m_groupfn", &d, "exList", nullptr},
  };
  for (const TText& t : texts) {
    const std::string key = std::string(t.View) == "m_groupfn" ? "fn_SRID" : "sre_SRID";
    ISuperObject r = Row("SELECT IFNULL(" + std::string(t.Col) + ", '-') AS V FROM " + t.View + " WHERE " + key +
                         " = x'" + *t.Doc + "'");
    ASSERT_TRUE(r) << t.View;
    EXPECT_EQ(r.S("V"), t.Want ? t.Want : "-") << t.View << "." << t.Col;
  }
  EXPECT_NEAR(Row("SELECT Money FROM m_groupfn WHERE fn_SRID = x'" + a + "'").D("Money"), 100.625, 1e-9);
  EXPECT_EQ(Row("SELECT IFNULL(Money, '-') AS V FROM m_groupfn WHERE fn_SRID = x'" + d + "'").S("V"), "-");
}

// The plan row with its product and names, and the done quantity of its
// own product only.
TEST_F(ProductionViews, APlanShowsItsProductItsNamesAndItsDoneQuantity) {
  Buy(Id('1', 1), kCm1, 10, 50);
  AuditByHand(true);
  const std::string plan = Id('7', 1);
  Put(diPlan, R"({"pl_ID":")" + plan + R"(","pl_ProjectID":")" + kProject + R"(","pl_CmdID":")" + kCm2 +
                  R"(","pl_CmNum":10,"pl_ADType":1,"pl_GuyID":")" + kUser + R"(","pl_DepotID":")" + kDepotA +
                  R"(","State":1})");
  ASSERT_EQ(Store(AsmDoc(151, Id('5', 1), {Id('6', 1), kCm2, 3, 0}, {{Id('6', 2), kCm1, 3, 0}}, {}, {}, plan), true), "");
  ASSERT_EQ(Store(AsmDoc(151, Id('5', 2), {Id('6', 3), kCm2, 2, 0}, {{Id('6', 4), kCm1, 2, 0}}, {}, {}, plan)), "");
  ISuperObject s = Row("SELECT c_Name, c_Spec, Sr_DNum, pl_ProNM, pl_GuyNM, pl_DepotNM, pl_IsEnd FROM d_plansur WHERE "
                       "pl_ID = x'" + plan + "'");
  ASSERT_TRUE(s);
  EXPECT_EQ(s.S("c_Name"), "螺母");
  EXPECT_DOUBLE_EQ(s.D("Sr_DNum"), 3) << "the draft does not count";
  EXPECT_EQ(s.S("pl_ProNM"), "一号工程");
  EXPECT_EQ(s.S("pl_GuyNM"), "测试员");
  EXPECT_EQ(s.S("pl_DepotNM"), "主仓");
  EXPECT_EQ(s.I("pl_IsEnd"), 0);
  ISuperObject done = SQLiteDB->ExecQry("SELECT HEX(sre_CmID) AS Cm, Sr_DNum FROM d_plandone WHERE sr_PlanID = x'" +
                                        plan + "'");
  ASSERT_EQ(TJons::GetJArrCount(done), 1) << "parts are no product";
  EXPECT_EQ(done.At(0).S("Cm"), kCm2);
}
