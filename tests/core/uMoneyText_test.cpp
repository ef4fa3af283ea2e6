// Money as shown and printed: which members are amounts and which unit
// prices, and their texts with the places of the book (through the
// installed source; 2 and 2 without one).
#include <gtest/gtest.h>

#include <string>

#include "core/uMoneyText.h"

namespace {

class MoneyText_ : public ::testing::Test {
 protected:
  void TearDown() override { SetMoneyPlacesSource(nullptr); }
  static void Places(int money, int price) {
    SetMoneyPlacesSource([money, price] { return TMoneyPlaces{money, price}; });
  }
};

TEST_F(MoneyText_, AmountsAndPricesAreToldByTheirNames) {
  struct TCase {
    const char* field;
    TMoneyKind kind;
  };
  for (const TCase& c : {TCase{"sre_Amount", TMoneyKind::mkMoney}, {"sre_InvAmount", TMoneyKind::mkMoney},
                         {"sr_SumMoney", TMoneyKind::mkMoney}, {"fne_Money", TMoneyKind::mkMoney},
                         {"fns_AmountT", TMoneyKind::mkMoney}, {"sr_PaySum", TMoneyKind::mkMoney},
                         {"SumAmount", TMoneyKind::mkMoney}, {"PTMoney", TMoneyKind::mkMoney},
                         {"sre_Price", TMoneyKind::mkPrice}, {"sre_InvPrice", TMoneyKind::mkPrice},
                         {"c_Price", TMoneyKind::mkPrice}, {"c_PrcVIP", TMoneyKind::mkPrice},
                         // a price level, a price level's name, quantities, texts
                         {"cn_PriceTp", TMoneyKind::mkNone}, {"cn_PriceNM", TMoneyKind::mkNone},
                         {"sre_Num", TMoneyKind::mkNone}, {"sre_Inventory", TMoneyKind::mkNone},
                         {"sr_PayList", TMoneyKind::mkNone}, {"", TMoneyKind::mkNone}, {"x_", TMoneyKind::mkNone},
                         // project budgets and a partner's balances
                         {"pr_Budget", TMoneyKind::mkMoney}, {"pr_BudgetC", TMoneyKind::mkMoney},
                         {"cn_FcAR", TMoneyKind::mkMoney}, {"cn_FcAP", TMoneyKind::mkMoney},
                         // the report rows, keyed by their columns' captions: amounts and
                         // unit prices, and the quantities, rates and texts beside them
                         {"金额", TMoneyKind::mkMoney}, {"期初金额", TMoneyKind::mkMoney},
                         {"期末金额", TMoneyKind::mkMoney}, {"余额", TMoneyKind::mkMoney},
                         {"税额", TMoneyKind::mkMoney}, {"发票面额", TMoneyKind::mkMoney},
                         {"已开票额", TMoneyKind::mkMoney}, {"费用总额", TMoneyKind::mkMoney},
                         {"利润", TMoneyKind::mkMoney}, {"小计", TMoneyKind::mkMoney},
                         {"费用分摊", TMoneyKind::mkMoney}, {"折扣分摊", TMoneyKind::mkMoney},
                         {"应收应付", TMoneyKind::mkMoney}, {"预收预付", TMoneyKind::mkMoney},
                         {"收入", TMoneyKind::mkMoney}, {"支出", TMoneyKind::mkMoney},
                         {"单价", TMoneyKind::mkPrice}, {"入库单价", TMoneyKind::mkPrice},
                         {"成本单价", TMoneyKind::mkPrice}, {"订货单价", TMoneyKind::mkPrice},
                         {"数量", TMoneyKind::mkNone}, {"期末数量", TMoneyKind::mkNone},
                         {"期末库存", TMoneyKind::mkNone}, {"利润率", TMoneyKind::mkNone},
                         {"结款比率", TMoneyKind::mkNone}, {"逾期率", TMoneyKind::mkNone},
                         {"保质期", TMoneyKind::mkNone}, {"批号", TMoneyKind::mkNone},
                         {"单据类型", TMoneyKind::mkNone}, {"pl_CmNum", TMoneyKind::mkNone}}) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(MoneyKindOf(c.field), c.kind);
  }
}

TEST_F(MoneyText_, NumbersOfMoneyMembersTakeTheBooksPlacesAndOtherTextsStay) {
  struct TCase {
    int money, price;
    const char* field;
    const char* text;
    const char* shown;
  };
  for (const TCase& c : {
           TCase{2, 2, "sre_Amount", "9", "9.00"},
           {2, 2, "sre_Amount", "27", "27.00"},
           {2, 2, "sre_Price", "12.5", "12.50"},
           {2, 2, "sre_Amount", "0.375", "0.38"},
           {2, 2, "sre_Amount", "-3.1", "-3.10"},
           {2, 4, "sre_Price", "9", "9.0000"},   // prices follow their own places
           {2, 4, "sre_Amount", "9", "9.00"},
           {0, 0, "sr_SumMoney", "12.5", "13"},  // halves away from zero
           {3, 2, "fne_Money", "1.0005", "1.001"},
           {2, 2, "sre_Amount", "", ""},          // an empty cell stays empty
           {2, 2, "sre_Price", "--", "--"},       // no right to see prices
           {2, 2, "cn_FcRP", "100元", "100元"},   // a text of money is left as it is
           {2, 2, "sre_Num", "3", "3"},            // a quantity is no money
           {2, 2, "cn_PriceTp", "2", "2"},
           {-1, 99, "sre_Amount", "1", "1"},       // places kept within 0 to 10
           {2, 4, "金额", "12.5", "12.50"},        // a report's amount and unit price
           {2, 4, "单价", "12.5", "12.5000"},
           {2, 2, "数量", "12.5", "12.5"},
           {2, 2, "利润率", "12.5%", "12.5%"},
       }) {
    SCOPED_TRACE(std::string(c.field) + "=" + c.text);
    Places(c.money, c.price);
    EXPECT_EQ(MoneyFieldText(c.field, c.text), c.shown);
  }
  Places(-1, 99);
  EXPECT_EQ(MoneyPlaces().Money, 0);
  EXPECT_EQ(MoneyPlaces().Price, 10);
  SetMoneyPlacesSource(nullptr);
  EXPECT_EQ(MoneyText(9), "9.00") << "no book: two places";
  EXPECT_EQ(PriceText(2.5), "2.50");
}

}  // namespace
