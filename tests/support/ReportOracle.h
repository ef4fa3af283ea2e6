#pragma once
// The report oracle: the figures of the reports recomputed in C++ from the
// base rows alone (document headers and lines, record types, commodities,
// cost links),
// with plain SELECTs of its own and without the views or the report classes,
// so that a report can be checked against something it does not share.
//
// Keys are "<commodity id>/<depot id>" (hexadecimal), or with "/<batch>"
// for the batch figures. Dates are "yyyy-mm-dd" texts.

#include <map>
#include <string>

namespace reportoracle {

struct TStock {
  double Num = 0;     // base quantity, receipts positive
  double Amount = 0;  // cost: what in-lines brought, less what the cost links took out
};

struct TMove {
  double InNum = 0, InAmount = 0;    // in-lines (re_Coe -1), signed by re_Refund
  double OutNum = 0, OutAmount = 0;  // out-lines (re_Coe 1), signed by re_Refund
};

using TStockMap = std::map<std::string, TStock>;
using TMoveMap = std::map<std::string, TMove>;

// The stock of the company and book per commodity and depot from the posted
// stock lines (valid, audited, of a stock type, no service commodity) whose
// document is dated up to zDay (zInclusive) or before it.
TStockMap StockAt(long long zCompany, long long zBook, const std::string& zDay, bool zInclusive = true);
// The same per commodity, depot and batch or serial number (tracked lines).
TStockMap BatchStockAt(long long zCompany, long long zBook, const std::string& zDay);
// The movements per commodity and depot of the posted lines dated from zSDay to zEDay.
TMoveMap MovesIn(long long zCompany, long long zBook, const std::string& zSDay, const std::string& zEDay);

// The sales of the company and book per commodity (hexadecimal id): lines of
// valid, audited sale documents (202, 203; the returns 222, 223 negative)
// dated from zSDay to zEDay, with the cost the cost links took from them.
struct TSale {
  double Num = 0, Amount = 0, Cost = 0;
};
using TSaleMap = std::map<std::string, TSale>;
TSaleMap SalesIn(long long zCompany, long long zBook, const std::string& zSDay, const std::string& zEDay);
// Per document (hexadecimal id) what valid lines of valid invoices hold.
std::map<std::string, double> InvoicedOf();

// One line of a pair: the figure of a key, 0 when absent.
inline TStock Of(const TStockMap& zMap, const std::string& zKey) {
  const auto it = zMap.find(zKey);
  return it == zMap.end() ? TStock{} : it->second;
}

}  // namespace reportoracle
