// The project page's controller on a copy of the shipped database: the two
// grids' arithmetic (price from amount, cost columns by depot, the expense
// total), saving as draft or submitted, withdrawing after the question, and a
// new project after another one never writing into the other's budgets.

#include <gtest/gtest.h>

#include <string>

#include "SaveFixture.h"
#include "masterdata/uMasterdataRoutes.h"
#include "shell/uRecordNo.h"
#include "stock/uInvRW.h"
#include "stock/uProjectC.h"
#include "support/TestTips.h"

using namespace savefx;

namespace {

class ProjectC : public SaveFixture {
 protected:
  TRecNo catalog;
  TipLog tips;
  std::vector<std::string> asked;
  bool answer = true;

  void SetUp() override {
    SaveFixture::SetUp();
    RecCatalog = &catalog;
    RegisterMasterdataRoutes();  // the commodity pick reads through them
    Put(diInv, R"({"i_ID":")" + Id('B', 1) + R"(","i_CmID":")" + kCm1 + R"(","i_DepotID":")" + kDepotA +
                   R"(","i_Num":10,"i_Amount":20,"i_Price":2})");
    Put(diInv, R"({"i_ID":")" + Id('B', 2) + R"(","i_CmID":")" + kCm1 + R"(","i_DepotID":")" + kDepotB +
                   R"(","i_Num":4,"i_Amount":20,"i_Price":5})");
    TInvRW::SetAskHook([this](const std::string& t) {
      asked.push_back(t);
      return answer;
    });
  }
  void TearDown() override {
    TInvRW::SetAskHook(nullptr);
    RecCatalog = nullptr;
    SaveFixture::TearDown();
  }

  // A project filled as a user would: customer, number, name, one line, one expense row.
  static void Fill(TProjectC& c, const std::string& name, const std::string& bh) {
    c.SetProCustID(kCust);
    c.SetProCustNM("张三");
    c.SetProCode(bh);
    c.SetProName(name);
    c.SetProDepotID(kDepotA);
    ASSERT_TRUE(c.PickCmmdt(0, kCm1));
    c.EditSrCell(0, "sre_Num", "3");
    c.EditSrCell(0, "sre_Amount", "10");
    c.EditPayCell(0, "fne_SbjNM", "运杂费");
    c.EditPayCell(0, "fne_Money", "50");
  }
  static ISuperObject ProRow(const std::string& id) { return SQLiteDB->GetRow(diProject, "pr_ID = " + TSqlMerge::X(id)); }
};

TEST_F(ProjectC, GridArithmetic) {
  TProjectC c;
  c.SetProDepotID(kDepotA);
  ASSERT_TRUE(c.PickCmmdt(0, kCm1));
  const ISuperObject line = c.SreObj()->AList().At(0);
  EXPECT_EQ(line.S("sre_DepotID"), kDepotA);
  EXPECT_DOUBLE_EQ(line.D("sre_InvPrice"), 2);

  const struct {
    const char* Field;
    const char* Text;
    double Num, Price, Amount, InvAmount;
  } steps[] = {
      {"sre_Num", "0", 0, line.D("sre_Price"), 0, 0},
      {"sre_Amount", "10", 0, 0, 10, 0},  // no quantity: no price
      {"sre_Num", "3", 3, 0, 0, 6},
      {"sre_Amount", "10", 3, 3.33, 10, 6},
      {"sre_Price", "4", 3, 4, 12, 6},
      {"sre_Num", "abc", 0, 4, 0, 0},  // not a number counts 0
  };
  for (const auto& s : steps) {
    c.EditSrCell(0, s.Field, s.Text);
    EXPECT_DOUBLE_EQ(line.D("sre_Num"), s.Num) << s.Field << "=" << s.Text;
    EXPECT_NEAR(line.D("sre_Price"), s.Price, 1e-9) << s.Field << "=" << s.Text;
    EXPECT_NEAR(line.D("sre_Amount"), s.Amount, 1e-9) << s.Field << "=" << s.Text;
    EXPECT_NEAR(line.D("sre_InvAmount"), s.InvAmount, 1e-9) << s.Field << "=" << s.Text;
  }

  // a depot change recomputes stock and cost of lines with a commodity only
  c.EditSrCell(0, "sre_Num", "3");
  c.SreObj()->AddNullCmmRow(true);
  c.ChangeDepot(kDepotB, "分仓");
  EXPECT_EQ(c.ProDepotID(), kDepotB);
  EXPECT_EQ(c.SrObj()->DepotID(), kDepotB);
  EXPECT_EQ(line.S("sre_DepotID"), kDepotB);
  EXPECT_DOUBLE_EQ(line.D("sre_InvPrice"), 5);
  EXPECT_DOUBLE_EQ(line.D("sre_InvAmount"), 15);
  EXPECT_EQ(line.S("sre_Inventory").rfind("4", 0), 0u) << line.S("sre_Inventory");
  const ISuperObject empty = c.SreObj()->AList().At(1);
  EXPECT_EQ(empty.S("sre_InvPrice"), "");
  EXPECT_EQ(empty.S("sre_Inventory"), "");

  // the expense total counts valid rows with a category
  c.EditPayCell(0, "fne_Money", "50");  // no category yet
  EXPECT_DOUBLE_EQ(c.Sum_Pay(), 0);
  c.EditPayCell(0, "fne_SbjNM", "运杂费");
  c.AddNullRow_Pay(true);
  c.EditPayCell(1, "fne_SbjNM", "运杂费");
  c.EditPayCell(1, "fne_Money", "25.5");
  EXPECT_DOUBLE_EQ(c.Sum_Pay(), 75.5);
  c.DelOrSwitchPay(1);  // unsaved: removed
  EXPECT_EQ(c.PayCount(), 1);
  EXPECT_DOUBLE_EQ(c.Sum_Pay(), 50);
}

TEST_F(ProjectC, SaveDraftSubmitAndWithdraw) {
  TProjectC c;
  EXPECT_EQ(c.State(), tslNode);
  EXPECT_TRUE(c.IsEditable());
  Fill(c, "一号楼", "P-1");
  ASSERT_TRUE(c.SaveData(stpSave));
  EXPECT_EQ(tips.tips.back(), cMsgProSaved);
  const std::string id = c.ProID();
  EXPECT_EQ(ProRow(id).I("State"), 4);
  EXPECT_EQ(c.State(), tslDraft);
  EXPECT_TRUE(c.IsEditable());
  // the loaded project shows its stored budgets
  EXPECT_FALSE(c.SrObj()->AID().empty());
  EXPECT_EQ(c.SreObj()->AList().At(0).S("sre_TypeID"), "852");
  EXPECT_NEAR(c.SreObj()->AList().At(0).D("sre_Price"), 10.0 / 3, 1e-9);
  EXPECT_EQ(c.PayData().At(0).S("fne_SbjNM"), "运杂费");
  EXPECT_EQ(c.PayData().At(0).I("fne_SbjCode"), 5101);
  EXPECT_DOUBLE_EQ(c.Sum_Pay(), 50);

  ASSERT_TRUE(c.SaveData(stpSaveAudit));
  EXPECT_EQ(ProRow(id).I("State"), 1);
  EXPECT_TRUE(c.IsSubmit());
  EXPECT_FALSE(c.IsEditable());
  EXPECT_EQ(c.State(), tslSubmit);
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM " + TSqlMerge::T(diSR) + " WHERE sr_TypeID = 851", "N"), 1);

  // withdrawing asks; "取消" leaves it submitted
  answer = false;
  EXPECT_FALSE(c.SaveData(stpSaveUnAudit));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], cMsgProAskUnAudit);
  EXPECT_EQ(ProRow(id).I("State"), 1);
  answer = true;
  EXPECT_TRUE(c.AuditUn());
  EXPECT_EQ(ProRow(id).I("State"), 4);
  EXPECT_FALSE(c.IsSubmit());

  // "SaveNew" stores a draft and starts an empty project
  TProjectC n;
  Fill(n, "二号楼", "P-2");
  ASSERT_TRUE(n.SaveData(stpSaveNew));
  EXPECT_EQ(tips.tips.back(), cMsgProSavedNew);
  EXPECT_EQ(n.ProID(), "");
  EXPECT_EQ(n.SrObj()->AID(), "");
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM " + TSqlMerge::T(diProject) + " WHERE State = 4", "N"), 2);
}

TEST_F(ProjectC, NewProjectAfterAnotherLeavesItIntact) {
  TProjectC c;
  Fill(c, "一号楼", "P-1");
  ASSERT_TRUE(c.SaveData(stpSave));
  const std::string first = c.ProID();
  const ISuperObject stored = ProRow(first);
  const std::string inv = stored.S("pr_InvID"), pay = stored.S("pr_PayID");

  // shown again without an id: a new project, nothing of the first kept
  ISuperObject parm = ISuperObject::Object();
  parm.SetS("CrrnID", "");
  EXPECT_FALSE(c.ReadData(parm));
  EXPECT_EQ(c.ProID(), "");
  EXPECT_EQ(c.SrObj()->AID(), "");
  EXPECT_EQ(c.PayFn().AID(), "");
  EXPECT_EQ(c.SreObj()->AList().At(0).S("sre_ID"), "");
  EXPECT_EQ(c.PayData().At(0).S("fne_ID"), "");
  Fill(c, "二号楼", "P-2");
  ASSERT_TRUE(c.SaveData(stpSave));
  EXPECT_NE(c.ProID(), first);

  const ISuperObject after = ProRow(first);
  EXPECT_EQ(after.S("pr_Name"), "一号楼");
  EXPECT_EQ(after.S("pr_InvID"), inv);
  EXPECT_EQ(after.S("pr_PayID"), pay);
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM " + TSqlMerge::T(diSRE) + " WHERE sre_SRID = " +
                                    TSqlMerge::X(inv) + " AND State = 1", "N"),
            1);
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM " + TSqlMerge::T(diFnE) + " WHERE fne_FNID = " +
                                    TSqlMerge::X(pay) + " AND State = 1", "N"),
            1);

  // shown with the first's id: its own budgets again
  parm.SetS("CrrnID", first);
  ASSERT_TRUE(c.ReadData(parm));
  EXPECT_EQ(c.ProName(), "一号楼");
  EXPECT_EQ(c.SrObj()->AID(), inv);
  EXPECT_EQ(c.PayFn().AID(), pay);
}

}  // namespace
