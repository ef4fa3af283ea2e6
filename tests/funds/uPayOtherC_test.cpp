// Other income and transfers entered through their controllers on the real
// routes, over a copy of the shipped database, with the funds oracle compared
// after every step (account movements equal entries): the remark typed on the
// page stored and shown again, a stored line removed and written deleted, the
// audit given and withdrawn in a book that audits by hand, and a transfer of
// 100 from cash to two accounts with its outgoing entry kept on a re-save.

#include <gtest/gtest.h>

#include <string>

#include "FnCtlFixture.h"
#include "funds/uFundsRoutes.h"
#include "funds/uPayOtherC.h"
#include "funds/uTranC.h"

using namespace fnctlfx;

namespace {

class FnLinesRoutes : public FnCtlFixture {
 protected:
  void SetUp() override {
    FnCtlFixture::SetUp();
    RegisterFundsRoutes();
    PutNamed(diCust, "cn_ID", "cn_Name", {{kCust, "华丰商行"}, {logon.UID, "经手人"}});
    PutAccounts();
    PutNamed(diFnAcc, "fa_ID", "fa_Name", {{kWx, "微信"}});
  }
  static ISuperObject Entries(const std::string& fnID) {
    return SQLiteDB->ExecQry("SELECT HEX(fne_ID) AS ID, HEX(fne_FnAccID) AS Acc, fne_SbjCode, fne_Money, State FROM " +
                             TSqlMerge::T(diFnE) + " WHERE fne_FNID = " + TSqlMerge::X(fnID) +
                             " ORDER BY fne_SbjCode, fne_Money");
  }
  static int64_t Audited(const std::string& fnID) {
    return SQLiteDB->GetValueI(diFn, "fn_ID = " + TSqlMerge::X(fnID), "fn_Auditing");
  }
};

}  // namespace

TEST_F(FnLinesRoutes, OtherIncomeSavedReadBackTrimmedAndAuditedByHand) {
  AuditByHand(true);
  TPayOtherC c(602);
  c.PaySRFn().SetCustID(kCust);
  c.PaySRFn().SetGuyID(logon.UID);
  c.PaySRFn().SetNode("本月服务费");
  c.SetAccID(kBank);
  for (int i = 0; i < 3; ++i) c.AddNullRow(true);
  c.SetCategory(0, "服务费");
  c.SetMoney(0, 20);
  c.SetCategory(1, "运费收入");
  c.SetMoney(1, 30);
  ASSERT_FALSE(c.CheckInput(true)) << c.CheckInput(true).Mess;
  ASSERT_TRUE(c.Submit(stpSave)) << c.Mess();
  const std::string id = c.AID();
  ASSERT_FALSE(id.empty());
  EXPECT_EQ(Audited(id), 0) << "a book that audits by hand keeps a plain save unaudited";
  EXPECT_EQ(OracleDiff(), "");

  TPayOtherC again(602);
  ASSERT_TRUE(again.SetAID(id)) << again.Mess();
  EXPECT_EQ(again.PaySRFn().Node(), "本月服务费");
  EXPECT_EQ(again.AccID(), kBank);
  ASSERT_EQ(again.CountAll(), 2);
  EXPECT_DOUBLE_EQ(again.Sum(), 50);
  int freight = -1;
  for (int i = 0; i < 2; ++i)
    if (TJons::S(again.Rows().At(i), "fne_SbjNM") == "运费收入") freight = i;
  ASSERT_GE(freight, 0);
  again.RemoveRow(freight);
  ASSERT_TRUE(again.Submit(stpSaveAudit)) << again.Mess();
  EXPECT_TRUE(again.IsAuditSt());
  EXPECT_EQ(Audited(id), 1);
  EXPECT_EQ(again.CountAll(), 1) << "the answer holds the valid entries";
  int valid = 0, removed = 0;
  for (const ISuperObject& e : Entries(id)) (TJons::IV(e, "State") == 1 ? valid : removed)++;
  EXPECT_EQ(valid, 1);
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(OracleDiff(), "");

  ASSERT_TRUE(again.Submit(stpSaveUnAudit)) << again.Mess();
  EXPECT_FALSE(again.IsAuditSt());
  EXPECT_EQ(Audited(id), 0);
  EXPECT_EQ(OracleDiff(), "");
}

TEST_F(FnLinesRoutes, TransferFromCashToTwoAccountsKeepsItsOutgoingEntry) {
  TTranC c(603);
  c.PaySRFn().SetGuyID(logon.UID);
  c.PaySRFn().SetNode("日结");
  for (int i = 0; i < 2; ++i) c.AddNullRow(true);
  c.SetAccount(0, "银行");
  c.SetMoney(0, 60);
  c.SetAccount(1, "微信");
  c.SetMoney(1, 40);
  ASSERT_FALSE(c.CheckInput()) << c.CheckInput().Mess;
  ASSERT_TRUE(c.Submit(stpSave)) << c.Mess();
  const std::string id = c.AID();
  ISuperObject stored = Entries(id);
  ASSERT_EQ(stored.Length(), 3u);
  EXPECT_EQ(TJons::IV(stored.At(0), "fne_SbjCode"), 1901);
  EXPECT_DOUBLE_EQ(TJons::DV(stored.At(0), "fne_Money"), 100);
  EXPECT_EQ(TJons::S(stored.At(0), "Acc"), kCash);
  EXPECT_EQ(TJons::IV(stored.At(1), "fne_SbjCode"), 2901);
  EXPECT_EQ(TJons::IV(stored.At(2), "fne_SbjCode"), 2901);
  EXPECT_EQ(OracleDiff(), "");
  const std::string outID = TJons::S(c.OutRow(), "fne_ID");
  EXPECT_EQ(outID, TJons::S(stored.At(0), "ID"));
  EXPECT_EQ(c.HPrintPam().GetValue("转出金额"), "100.00元");
  EXPECT_EQ(c.PaySRFn().Node(), "日结");

  // the line to WeChat removed: written deleted, the outgoing entry now 60
  TTranC again(603);
  ASSERT_TRUE(again.SetAID(id)) << again.Mess();
  ASSERT_EQ(again.CountAll(), 2);
  for (int i = 0; i < 2; ++i)
    if (TJons::S(again.Rows().At(i), "fne_FnAccNM") == "微信") again.RemoveRow(i);
  EXPECT_DOUBLE_EQ(again.Sum(), 60);
  ASSERT_TRUE(again.Submit(stpSave)) << again.Mess();
  stored = Entries(id);
  double out = 0, in = 0;
  int outRows = 0;
  for (const ISuperObject& e : stored) {
    if (TJons::IV(e, "State") != 1) continue;
    if (TJons::IV(e, "fne_SbjCode") == 1901) {
      out += TJons::DV(e, "fne_Money");
      ++outRows;
      EXPECT_EQ(TJons::S(e, "ID"), outID);
    } else {
      in += TJons::DV(e, "fne_Money");
    }
  }
  EXPECT_EQ(outRows, 1);
  EXPECT_DOUBLE_EQ(out, 60);
  EXPECT_DOUBLE_EQ(in, 60);
  EXPECT_EQ(OracleDiff(), "");
}
