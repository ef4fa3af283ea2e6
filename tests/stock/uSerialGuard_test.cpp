// A serial number stands for one piece: a change of a document's posting may
// leave none of its serials issued twice or in stock twice. The rule over
// stock figures, then the save, state and audit routes over a shop's day: a
// phone bought into the main depot, transferred to the second and sold
// there; the transfer voided or deleted afterwards brought the phone back
// into the main depot while it stood sold (the serial stock report listed it
// for sale again).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "SaveFixture.h"
#include "StockOracle.h"
#include "stock/uSerialGuard.h"

using namespace savefx;

namespace {

using TStock = TSerialGuard::TStock;

TEST(SerialGuardRule, AChangeMayLeaveNoSerialIssuedTwiceOrInStockTwice) {
  const std::string cm = "C1", a = "DA", b = "DB";
  struct Case {
    const char* name;
    TStock before, after;
    std::string refusal;
  };
  const Case cases[] = {
      {"a receipt taken away while the piece is still there", {{{cm, "S1", a}, 1}}, {{{cm, "S1", a}, 0}}, ""},
      {"a transfer voided after the piece was sold in the second depot",
       {{{cm, "S1", a}, 0}, {{cm, "S1", b}, 0}},
       {{{cm, "S1", a}, 1}, {{cm, "S1", b}, -1}},
       "序列号S1在仓库“二号仓”已被其它单据出库，不能再撤回它的入库！"},
      {"a sale voided after its piece came back", {{{cm, "S1", a}, 1}}, {{{cm, "S1", a}, 2}},
       "序列号S1已在库存中，不能重复入库！"},
      {"received again in another depot", {{{cm, "S1", a}, 1}}, {{{cm, "S1", a}, 1}, {{cm, "S1", b}, 1}},
       "序列号S1已在库存中，不能重复入库！"},
      {"already wrong before and not made worse", {{{cm, "S1", b}, -1}, {{cm, "S1", a}, 2}},
       {{{cm, "S1", b}, -1}, {{cm, "S1", a}, 2}}, ""},
      {"made better", {{{cm, "S1", b}, -1}}, {{{cm, "S1", b}, 0}}, ""},
      {"no stock row before, one below zero after (a depot without a name)", {}, {{{cm, "S1", "DX"}, -1}},
       "序列号S1在该仓库已被其它单据出库，不能再撤回它的入库！"},
      {"another serial of the same commodity is not judged", {}, {{{cm, "S9", a}, -1}}, ""},
  };
  const std::set<TSerialGuard::TSerial> serials{{cm, "S1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TSerialGuard::Worse(serials, c.before, c.after,
                                  [&](const std::string& d) { return d == b ? "二号仓" : d == a ? "默认仓库" : ""; }),
              c.refusal);
  }
}

const std::string kPhone = Id('C', 7);

class SerialGuard : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    Put(diCmmdt, R"({"c_ID":")" + kPhone + R"(","c_Name":"手机","c_Spec":"","c_UnitBase":"台","c_IsMain":1,"c_FineID":2})");
  }
  static TLine Phone(int n, const char* sn, const std::string& depot = kDepotA, double amount = 1000) {
    TLine l{Id('E', n), kPhone, 1, amount, depot};
    l.SN = sn;
    return l;
  }
  void Save(const ISuperObject& req, const std::string& step) {
    const ISuperObject ans = Run("ExSave", req);
    ASSERT_TRUE(Ok(ans)) << step << ": " << ans.AsJSon();
    EXPECT_EQ(StockDiff(), "") << step;
  }
  // the serials in stock, "SN@depot" with the depot's letter, counts other than 1 shown
  static std::vector<std::string> InStock() {
    std::vector<std::string> out;
    for (const auto& [key, num] : TSerialGuard::StockOf({{kPhone, "SN-1"}, {kPhone, "SN-2"}})) {
      if (num == 0) continue;
      const std::string d = std::get<2>(key) == kDepotA ? "A" : std::get<2>(key) == kDepotB ? "B" : "?";
      out.push_back(std::get<1>(key) + "@" + d + (num == 1 ? "" : "=" + TFun::FloatToStrB(num)));
    }
    return out;
  }
  // bought into A; SN-1 transferred to B and sold there
  void SoldAfterATransfer() {
    Save(Doc(102, kBuy, Day(0), kSupp, {Phone(1, "SN-1"), Phone(2, "SN-2")}), "two phones bought into A");
    TLine moved = Phone(3, "SN-1", kDepotA, 0);
    Save(Doc(299, kMove, Day(0), "", {moved}), "SN-1 transferred from A to B");
    ISuperObject sale = Doc(202, kSell, Day(0), kCust, {Phone(4, "SN-1", kDepotB, 1800)});
    sale.O("SR").SetS("sr_DepotID", kDepotB);
    Save(sale, "SN-1 sold from B");
    ASSERT_EQ(InStock(), std::vector<std::string>{"SN-2@A"});
  }
  static ISuperObject State(const std::string& id, int state) {
    return Run("ExState", R"({"sr_ID":")" + id + R"(","State":)" + std::to_string(state) + "}");
  }

  const std::string kBuy = Id('1', 1), kMove = Id('3', 1), kSell = Id('2', 1);
};

}  // namespace

// Voided or deleted after its serial was sold in the receiving depot, a
// transfer is refused with the serial and the depot named, and nothing moves;
// in a batch state change the other documents go on.
TEST_F(SerialGuard, ATransferIsNotTakenBackUnderASaleOfItsSerial) {
  SoldAfterATransfer();
  for (int state : {istLock, istDel}) {
    SCOPED_TRACE(state);
    const ISuperObject ans = State(kMove, state);
    EXPECT_FALSE(Ok(ans));
    EXPECT_NE(ans.S("ResultMess").find("序列号SN-1在仓库“" + SQLiteDB->GetValue(diDepot, "dp_ID = " +
                                                                                 TSqlMerge::X(kDepotB), "dp_Name") +
                                       "”已被其它单据出库"),
              std::string::npos)
        << ans.AsJSon();
    EXPECT_EQ(Count(diSR, "sr_ID = " + TSqlMerge::X(kMove) + " AND State = 1 AND sr_Auditing = 1"), 1);
    EXPECT_EQ(InStock(), std::vector<std::string>{"SN-2@A"});
    EXPECT_EQ(StockDiff(), "");
  }

  // an untracked document voided in the same batch goes on
  const std::string other = Id('2', 9);
  Save(Doc(102, Id('1', 9), Day(0), kSupp, {{Id('E', 90), kCm1, 5, 50}}), "other stock");
  Save(Doc(202, other, Day(0), kCust, {{Id('E', 91), kCm1, 1, 20}}), "an untracked sale");
  const ISuperObject ans = Run("ExBatState", R"({"IDList":")" + kMove + "," + other + R"(","State":2})");
  ASSERT_TRUE(ans.IsObject()) << ans.AsJSon();
  EXPECT_EQ(ans.A("Refused").Length(), 1u) << ans.AsJSon();
  EXPECT_EQ(Count(diSR, "sr_ID = " + TSqlMerge::X(other) + " AND State = 2"), 1) << ans.AsJSon();
  EXPECT_EQ(Count(diSR, "sr_ID = " + TSqlMerge::X(kMove) + " AND State = 1"), 1);
  EXPECT_EQ(InStock(), std::vector<std::string>{"SN-2@A"});
  EXPECT_EQ(StockDiff(), "");

  // with the sale voided first, the transfer may go
  ASSERT_TRUE(Ok(State(kSell, istLock)));
  EXPECT_EQ(InStock(), (std::vector<std::string>{"SN-1@B", "SN-2@A"}));
  ASSERT_TRUE(Ok(State(kMove, istLock))) << State(kMove, istLock).AsJSon();
  EXPECT_EQ(InStock(), (std::vector<std::string>{"SN-1@A", "SN-2@A"}));
  EXPECT_EQ(StockDiff(), "");
}

// Saved again without a serial that has been sold since, a purchase is
// refused (the serial would be issued twice); saved again with its serials
// as they are, it goes through.
TEST_F(SerialGuard, APurchaseSavedAgainKeepsTheSerialsSoldSince) {
  SoldAfterATransfer();
  TLine dropped = Phone(1, "SN-1");
  dropped.State = 0;  // the line deleted in the editor
  ISuperObject less = Doc(102, kBuy, Day(0), kSupp, {dropped, Phone(2, "SN-2")}, {}, Day(0));
  ISuperObject ans = Run("ExSave", less);
  EXPECT_FALSE(Ok(ans));
  EXPECT_NE(ans.S("ResultMess").find("序列号SN-1在仓库"), std::string::npos) << ans.AsJSon();
  EXPECT_EQ(InStock(), std::vector<std::string>{"SN-2@A"});
  EXPECT_EQ(StockDiff(), "");

  ISuperObject same = Doc(102, kBuy, Day(0), kSupp, {Phone(1, "SN-1"), Phone(2, "SN-2", kDepotA, 1100)}, {}, Day(0));
  Save(same, "the purchase's price changed, its serials kept");
  EXPECT_EQ(InStock(), std::vector<std::string>{"SN-2@A"});
}

// A sale whose serial came back by a return since is not voided (the serial
// would stand in stock twice); the return voided first, it is.
TEST_F(SerialGuard, ASaleIsNotVoidedUnderTheReturnOfItsSerial) {
  Save(Doc(102, kBuy, Day(0), kSupp, {Phone(1, "SN-1"), Phone(2, "SN-2")}), "two phones bought into A");
  Save(Doc(202, kSell, Day(0), kCust, {Phone(4, "SN-2", kDepotA, 1800)}), "SN-2 sold");
  const std::string back = Id('2', 2);
  Save(Doc(222, back, Day(0), kCust, {Phone(5, "SN-2", kDepotA, 1800)}), "SN-2 returned");
  ASSERT_EQ(InStock(), (std::vector<std::string>{"SN-1@A", "SN-2@A"}));

  const ISuperObject ans = State(kSell, istLock);
  EXPECT_FALSE(Ok(ans));
  EXPECT_NE(ans.S("ResultMess").find("序列号SN-2已在库存中，不能重复入库！"), std::string::npos) << ans.AsJSon();
  EXPECT_EQ(InStock(), (std::vector<std::string>{"SN-1@A", "SN-2@A"}));

  ASSERT_TRUE(Ok(State(back, istLock)));
  ASSERT_TRUE(Ok(State(kSell, istLock)));
  EXPECT_EQ(InStock(), (std::vector<std::string>{"SN-1@A", "SN-2@A"}));
  EXPECT_EQ(StockDiff(), "");
}
