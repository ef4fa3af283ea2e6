// The partner balances of a save, an audit or a state change: recomputed
// once per partner at the end of its transaction, to the same figures.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "SaveFixture.h"
#include "funds/uPayDBCust.h"
#include "support/FundsOracle.h"

namespace {

using namespace savefx;

class PartnerBalances : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    // every write of a partner's balances, by partner
    SQLiteDB->ExecSql(
        "CREATE TEMP TABLE t_rp (id TEXT);"
        "CREATE TEMP TRIGGER t_rp_w AFTER UPDATE OF cn_FcAR, cn_FcAP ON c_customer "
        "BEGIN INSERT INTO t_rp VALUES (HEX(NEW.cn_ID)); END;");
  }
  // The balance writes since the last call, by partner.
  static std::map<std::string, int64_t> Writes() {
    std::map<std::string, int64_t> n;
    for (const ISuperObject& r : SQLiteDB->ExecQry("SELECT id, COUNT(*) AS n FROM t_rp GROUP BY id"))
      n[r.S("id")] = r.I("n");
    SQLiteDB->ExecSql("DELETE FROM t_rp");
    return n;
  }
  static std::string Diff() {
    TFundsOracle o(*SQLiteDB);
    return TFundsOracle::Diff(o.Expected(), o.Stored());
  }
};

TEST_F(PartnerBalances, EachTouchedPartnerIsRecomputedOncePerSaveAndStateChange) {
  const std::string sale = Id('2', 1);
  const std::map<std::string, int64_t> once = {{kCust, 1}}, both = {{kCust, 1}, {kSupp, 1}};
  // saved and posted with a payment: its item, the payment, the audit
  ASSERT_TRUE(Ok(Run("ExSave", Doc(202, sale, Day(0), kCust, {{Id('E', 1), kCm1, 2, 30}}, {{2301, 12.5}}))));
  EXPECT_EQ(Writes(), once);
  EXPECT_EQ(Diff(), "");
  // saved again for another partner: both, once each
  ISuperObject moved = Doc(202, sale, Day(0), kSupp, {{Id('E', 1), kCm1, 2, 30}}, {{2301, 12.5}}, Day(0));
  ASSERT_TRUE(Ok(Run("ExSave", moved)));
  EXPECT_EQ(Writes(), both);
  EXPECT_EQ(Diff(), "");
  // un-audited (in a book that audits by hand), voided, restored (a state
  // change writes the partner of the first payment part again too: the
  // request sent a second one)
  AuditByHand(true);
  ASSERT_TRUE(Ok(Run("ExUnAudit", R"({"sr_ID":")" + sale + R"("})")));
  EXPECT_EQ(Writes(), (std::map<std::string, int64_t>{{kSupp, 1}}));
  ASSERT_TRUE(Ok(Run("ExState", R"({"sr_ID":")" + sale + R"(","State":2})")));
  EXPECT_EQ(Writes(), both);
  EXPECT_EQ(Diff(), "") << "voided";
  ASSERT_TRUE(Ok(Run("ExState", R"({"sr_ID":")" + sale + R"(","State":1})")));
  EXPECT_EQ(Writes(), both);
  EXPECT_EQ(Diff(), "");
  EXPECT_TRUE(TPartnerBalances::Pending().empty());
}

// A refused or failed change leaves nothing noted behind for the next one.
TEST_F(PartnerBalances, ARefusalLeavesNoNotesBehind) {
  const std::string sale = Id('2', 2);
  ASSERT_TRUE(Ok(Run("ExSave", Doc(202, sale, Day(0), kCust, {{Id('E', 2), kCm1, 1, 10}}))));
  Writes();
  EXPECT_FALSE(Ok(Run("ExClose", R"({"sr_ID":")" + sale + R"("})")));  // not an order
  EXPECT_TRUE(TPartnerBalances::Pending().empty());
  EXPECT_TRUE(Writes().empty());
  // outside a scope a balance is written at once
  TPayDBCust fc;
  RunInTransaction([&] { fc.UpdateRP(kCust); });
  EXPECT_EQ(Writes(), (std::map<std::string, int64_t>{{kCust, 1}}));
  // inside nested scopes it waits for the outermost flush, once
  RunInTransaction([&] {
    TPartnerBalances outer;
    {
      TPartnerBalances inner;
      fc.UpdateRP(kCust);
      fc.UpdateRP(kCust);
      inner.Flush();
    }
    EXPECT_TRUE(Writes().empty());
    fc.UpdateRP(kSupp);
    outer.Flush();
  });
  EXPECT_EQ(Writes(), (std::map<std::string, int64_t>{{kCust, 1}, {kSupp, 1}}));
}

}  // namespace
