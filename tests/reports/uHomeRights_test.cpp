// Which home widgets a permission group sees: a clerk who may sell and keep
// customers sees the sales figures and nothing of purchases, stock values,
// profit or payments; the cost-price right opens the figures valued at cost
// of the businesses the group holds; administrators see everything; a group
// whose scope is the user's own rows sees no widget whose rows name no user.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "reports/uHomeRights.h"
#include "shell/uRole.h"

namespace {

// A group granting the record groups of zGroups, with the price bits zPrice
// and the data scope zScope (3: the whole book).
TRole RoleOf(const std::vector<int>& zGroups, int64_t zPrice, bool zMain = false, int64_t zScope = 3) {
  std::string map;
  for (int g : zGroups) map += (map.empty() ? "" : ",") + ("\"" + std::to_string(g) + "\":1");
  ISuperObject row = ISuperObject::Object();
  row.SetI("prv_IsMain", zMain ? 1 : 0);
  row.SetI("prv_Price", zPrice);
  row.SetI("prv_Me", zScope);
  row.SetS("prv_Re", "{" + map + "}");
  TRole role;
  role.InitData(row, nullptr);
  return role;
}

const std::vector<int> kClerk = {8001, 2001, 2002, 2003, 2005};

}  // namespace

TEST(HomeRights, EachWidgetAsksTheRightsOfWhatItsFiguresShow) {
  const TRole clerk = RoleOf(kClerk, 2);                  // sells, sees sales prices
  const TRole clerkCost = RoleOf(kClerk, 1 | 2);          // and cost prices
  const TRole buyer = RoleOf({1001, 1002, 1006, 3101}, 1);  // buys, stock report, cost prices
  const TRole admin = RoleOf({}, 0, true);
  struct TCase {
    int64_t id;
    bool clerk, clerkCost, buyer;
  };
  const TCase cases[] = {
      {1001, true, true, false},    // 销售额
      {1002, false, false, true},   // 采购额
      {1003, false, false, false},  // 销售退货额, 采购退货额: both sides
      {1004, true, true, true},     // 待审核单据: a count of documents
      {1005, false, false, true},   // 库存金额: stock at cost
      {1006, false, false, true},   // 低于下限
      {1007, false, true, false},   // 毛利: sales less their cost
      {1018, false, true, false},   // 本月毛利
      {1009, false, false, true},   // 采购订单
      {1020, false, false, false},  // 付款金额
      {1023, false, false, false},  // 应收款, 应付款
      {1027, false, false, false},  // 新增客户, 新增供应商
      {2001, true, true, false},    // 销售趋势
      {2003, false, false, false},  // 付款趋势: purchases paid
      {3004, false, false, true},   // 供应商采购占比
      {3006, false, false, true},   // 库存金额占比
      {5004, true, true, false},    // 销售订单逾期
      {5009, false, false, true},   // 采购订单逾期
      {5010, false, false, false},  // 应付逾期
      {5012, true, true, true},     // 今日提醒
      {9999, true, true, true},     // a widget the page does not know
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(HomeWidgetGranted(clerk, c.id), c.clerk) << c.id;
    EXPECT_EQ(HomeWidgetGranted(clerkCost, c.id), c.clerkCost) << c.id;
    EXPECT_EQ(HomeWidgetGranted(buyer, c.id), c.buyer) << c.id;
    EXPECT_TRUE(HomeWidgetGranted(admin, c.id)) << c.id;
  }
  // the shares and lists of rows that name no user go for an own-rows scope
  const TRole own = RoleOf(kClerk, 3, false, 0);
  const TRole ownAdmin = RoleOf({}, 0, true, 1);
  for (int64_t id : {3001, 3002, 3003, 5004, 5005, 5006, 5012}) {
    EXPECT_TRUE(HomeWidgetGranted(clerk, id)) << id;
    EXPECT_FALSE(HomeWidgetGranted(own, id)) << id;
    EXPECT_FALSE(HomeWidgetGranted(ownAdmin, id)) << id;
  }
  for (int64_t id : {1001, 1004, 1007, 2001, 2005}) EXPECT_TRUE(HomeWidgetGranted(own, id)) << id;
  EXPECT_TRUE(HomeWidgetGranted(ownAdmin, 1005)) << "the stock is no one's own";
  EXPECT_TRUE(HomeWidgetGranted(ownAdmin, 5001));
  // a group without any right sees only what shows nothing of a business
  const TRole none = RoleOf({}, 255);
  EXPECT_FALSE(HomeWidgetGranted(none, 1001));
  EXPECT_TRUE(HomeWidgetGranted(none, 1004));
}

TEST(HomeRights, OwnRowsForTheScopesBelowTheBranch) {
  for (const auto& [scope, own] : std::vector<std::pair<int64_t, bool>>{{0, true}, {1, true}, {2, false}, {3, false}}) {
    EXPECT_EQ(HomeOwnRowsOnly(RoleOf(kClerk, 2, false, scope)), own) << scope;
    EXPECT_EQ(HomeOwnRowsOnly(RoleOf({}, 0, true, scope)), own) << "administrator, scope " << scope;
  }
}

TEST(HomeRights, TheDefinitionsKeepTheirOrderAndNullWhenNoneIsLeft) {
  ISuperObject defs = ISuperObject::Array();
  for (int64_t id : {1001, 1002, 1005, 2001, 5012}) {
    ISuperObject d = ISuperObject::Object();
    d.SetI("h_ID", id);
    defs.Add(d);
  }
  const ISuperObject kept = HomeWidgetsGranted(RoleOf(kClerk, 2), defs);
  ASSERT_TRUE(kept.IsArray());
  std::vector<int64_t> ids;
  for (const ISuperObject& d : kept) ids.push_back(d.I("h_ID"));
  EXPECT_EQ(ids, (std::vector<int64_t>{1001, 2001, 5012}));
  EXPECT_EQ(HomeWidgetsGranted(RoleOf({}, 0, true), defs).Length(), 5u);

  ISuperObject costly = ISuperObject::Array();
  costly.Add(defs.At(2));
  EXPECT_FALSE(HomeWidgetsGranted(RoleOf(kClerk, 2), costly));
  EXPECT_FALSE(HomeWidgetsGranted(RoleOf(kClerk, 2), ISuperObject()));
}
