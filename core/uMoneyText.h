#pragma once
// Money as the program shows and prints it: amounts with the money places of
// the signed-on account book (ab_FPlace), unit prices with its price places
// (ab_PPlace), trailing zeros kept ("9.00", "12.50"). Grids, prints, labels
// and forms all write money through here.
//
// Which member of a row is money is told by its name: the part after the
// table prefix ("sre_", "fne_", ...; the whole name without one)
//   - an amount when it ends with "Amount" or "Money", begins with "Amount"
//     (fns_AmountT, fns_AmountN, ...), or is "PaySum";
//   - a unit price when it ends with "Price" (sre_Price, sre_InvPrice,
//     i_Price, c_Price) or begins with "Prc" (the price levels c_PrcLOW ...).
// Anything else (cn_PriceTp, a price level number; sre_Num) is no money.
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

enum class TMoneyKind { mkNone, mkMoney, mkPrice };
TMoneyKind MoneyKindOf(std::string_view zField);

// The text of a member as shown: a number in an amount or a price member
// written with its places; any other text (empty, "--", "100元", a member
// that is no money) unchanged.
std::string MoneyFieldText(std::string_view zField, const std::string& zText);
