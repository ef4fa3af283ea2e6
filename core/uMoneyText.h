#pragma once
// Money as the program shows and prints it: amounts with the money places of
// the signed-on account book (ab_FPlace), unit prices with its price places
// (ab_PPlace), trailing zeros kept ("9.00", "12.50"). Grids, prints, labels
// and forms all write money through here.
//
// Which member of a row is money is told by its name: the part after the
// table prefix ("sre_", "fne_", ...; the whole name without one)
//   - an amount when it ends with "Amount" or "Money", begins with "Amount"
//     (fns_AmountT, fns_AmountN, ...) or "Budget" (pr_Budget, pr_BudgetC,
//     pr_BudgetE), or is "PaySum", "FcAR" or "FcAP" (a partner's balances);
//   - a unit price when it ends with "Price" (sre_Price, sre_InvPrice,
//     i_Price, c_Price) or begins with "Prc" (the price levels c_PrcLOW ...).
// The report rows are keyed by their column captions: an amount is a caption
// ending with 额 ("金额", "期末金额", "余额", "税额", "发票面额", "已开票额",
// "费用总额") or one of "利润", "小计", "费用分摊", "折扣分摊", "应收应付",
// "预收预付", "收入", "支出"; a unit price one ending with 单价 ("单价",
// "入库单价", "成本单价").
// Anything else (cn_PriceTp, a price level number; sre_Num, "数量",
// "利润率") is no money.
//
// The places come from the logon context (installed by it); without one both
// are 2. Thread-safe.

#include <functional>
#include <string>
#include <string_view>

struct TMoneyPlaces {
  int Money = 2;  // decimals of amounts
  int Price = 2;  // decimals of unit prices
};

// The places now; each kept within 0 to 10.
TMoneyPlaces MoneyPlaces();
// Installs where the places are read (empty: 2 and 2).
void SetMoneyPlacesSource(std::function<TMoneyPlaces()> zSource);

// An amount, or a unit price, with the book's places.
std::string MoneyText(double zValue);
std::string PriceText(double zValue);
// A percentage (a ratio already times 100) as every page shows one: two
// places kept ("37.50%", "0.00%"), so that rates beside each other read alike.
std::string PercentText(double zPercent);

enum class TMoneyKind { mkNone, mkMoney, mkPrice };
TMoneyKind MoneyKindOf(std::string_view zField);

// The text of a member as shown: a number in an amount or a price member
// written with its places; any other text (empty, "--", "100元", a member
// that is no money) unchanged.
std::string MoneyFieldText(std::string_view zField, const std::string& zText);
