// The three production report pages on the business list page, offscreen:
// projects, plans and an assembly of today as stored rows, read by the query button,
// the rows under the catalogue's columns. Pictures go to /tmp/png/rp/.

#include <gtest/gtest.h>

#include <string>

#include "ReportPageTest.h"
#include "support/ListPage.h"
#include "support/MainThreadLoop.h"

using namespace savefx;

namespace {

// Fixed ids, so that the rows stored below can name each other; the digit passed to Id keeps
// projects, plans and the assembly apart.
const std::string kProject = Id('6', 1), kPlan = Id('4', 1), kPlanNoGuy = Id('4', 2), kAsm = Id('3', 1);

// Each test starts with linked rows in place: both plans point to the project through
// pl_ProjectID, the assembly to the first plan through sr_PlanID, and its lines to the assembly
// through sre_SRID.
class ProductionPage : public ReportPageTest {
 protected:
  void SetUp() override {
    ReportPageTest::SetUp();
    // Start Day(-3) and end Day(-1) lie two days apart, which the project page must show as "2天",
    // not the 5 stored in pr_Peri.
    Put(diProject, R"({"pr_ID":")" + kProject + R"(","pr_BH":"P-1","pr_Name":"一号楼","pr_CustID":")" + kCust +
                       R"(","pr_GuyID":")" + kUser + R"(","pr_DepotID":")" + kDepotA + R"(","pr_Budget":1000,"pr_Date":")" +
                       Day(0) + R"(","pr_SDate":")" + Day(-3) + R"(","pr_EDate":")" + Day(-1) +
                       R"(","pr_Peri":5,"pr_State":"竣工","pr_StateList":")" + Day(-3) + "=开工," + Day(-1) +
                       R"(=竣工","State":1})");
    // The second plan has an empty pl_GuyID and must still be listed, hence the two rows expected
    // of 7102. The last character of the id makes the numbers PL-1 and PL-2.
    for (const auto& [id, guy] : {std::pair{kPlan, kUser}, std::pair{kPlanNoGuy, std::string()}})
      Put(diPlan, R"({"pl_ID":")" + id + R"(","pl_ProjectID":")" + kProject + R"(","pl_BH":"PL-)" + id.substr(31) +
                      R"(","pl_Name":"书柜加工","pl_Date":")" + Day(0) + R"(","pl_ADType":1,"pl_DepotID":")" + kDepotA +
                      R"(","pl_DepotToID":")" + kDepotB + R"(","pl_CmdID":")" + kCm1 + R"(","pl_CmNum":10,"pl_CmUnit":"个",)" +
                      R"("pl_GuyID":")" + guy + R"(","State":1})");
    Put(diSR, R"({"sr_ID":")" + kAsm + R"(","sr_TypeID":151,"sr_Code":"ZZ-1","sr_Date":")" + Day(0) +
                  R"(","sr_PlanID":")" + kPlan + R"(","sr_GuyID":")" + kUser + R"(","sr_Auditing":1,"State":1})");
    struct L {
      int type;
      std::string cm;
      const char* name;
      double num;
      const char* unit;
    };
    int n = 0;
    // Only the 153 lines belong in the parts list: 螺母 8 and 垫片 2.5. The 154 line repeats 垫片 with
    // 1, so a list that mixed the types would show another quantity or a further entry.
    for (const L& l : {L{152, kCm1, "螺丝", 4, "个"}, L{153, kCm2, "螺母", 8, "只"}, L{153, kCmVar, "垫片", 2.5, "片"},
                       L{154, kCmVar, "垫片", 1, "片"}})
      Put(diSRE, R"({"sre_ID":")" + Id('E', ++n) + R"(","sre_SRID":")" + kAsm + R"(","sre_TypeID":)" +
                     std::to_string(l.type) + R"(,"sre_CmID":")" + l.cm + R"(","sre_CmNM":")" + l.name +
                     R"(","sre_Num":)" + std::to_string(l.num) + R"(,"sre_BNum":)" + std::to_string(l.num) +
                     R"(,"sre_Unit":")" + l.unit + R"(","sre_DepotID":")" + kDepotA + R"(","State":1})");
  }
  TFrInvList* OpenAndQuery(int group) {
    TFrInvList* page = ShowListPage(group, 1280, 420, tabs);
    // The set-up read has to end before the click, so that the wait after it concerns the query
    // alone. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(PumpEventsUntil([&] { return page->InitIsRead() && ListReadsDone(page); }));
    EXPECT_TRUE(ClickQueryAndWait(page));
    return page;
  }
};

}  // namespace

TEST_F(ProductionPage, TheThreePagesShowTheirRowsUnderTheirColumns) {
  struct TCase {
    int Group;
    int Rows;
    const char* Fld;
    const char* Text;
    const char* Png;
  } cases[] = {
      {7101, 1, "pr_EPeri", "2天", "7101_project_completion.png"},
      {7102, 2, "pl_State", "未加工", "7102_plan_completion.png"},
      {3108, 1, "零件清单", "螺母8只,垫片2.5片", "3108_assembly_documents.png"},
  };
  for (const TCase& c : cases) {
    TFrInvList* page = OpenAndQuery(c.Group);
    // Stops the test on a wrong count, before row 0 is read from a page that may be empty.
    ASSERT_EQ(Rows(page), c.Rows) << c.Group << " " << Joined(tips.tips);
    EXPECT_EQ(Cell(page, c.Fld, 0), c.Text) << c.Group;
    EXPECT_TRUE(tips.tips.empty()) << c.Group << " " << Joined(tips.tips);
    GrabPng(tabs.back(), QStringLiteral("rp"), QString::fromUtf8(c.Png));
  }
}
