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
#include <set>
#include <string>
#include <vector>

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

// ---- funds ----------------------------------------------------------------
// An opening (before the start day) and a closing (up to the end day).
struct TBalance {
  double Open = 0, Close = 0;
};
using TBalanceMap = std::map<std::string, TBalance>;

// Per money account (hexadecimal id): the valid audited entries × the
// subject's direction, dated before zSDay or of an opening-balance document
// (901) for the opening, and for the closing also those of types below 901
// dated from zSDay to zEDay. An empty zSDay: the opening is the 901 documents.
TBalanceMap AccountsIn(long long zCompany, long long zBook, const std::string& zSDay, const std::string& zEDay);
// Per partner and side ("<partner id>/收" or "/付"): the residuals of the
// valid open items, from the funds oracle's recomputation, each times its
// type's re_Refund and minus for an advance, dated before zSDay (opening)
// and up to zEDay (closing); a partner's opening balance (905, 906) in both,
// whatever its date. zTypes, when not empty, limits the items to
// those record types.
TBalanceMap PartnersIn(long long zCompany, long long zBook, const std::string& zSDay, const std::string& zEDay,
                       const std::vector<int>& zTypes = {});
// Per subject id: the valid audited entries of other expense (502, Close
// = expense) and other income (602, Open = income) dated from zSDay to zEDay.
TBalanceMap OtherIn(long long zCompany, long long zBook, const std::string& zSDay, const std::string& zEDay);

// One line of a pair: the figure of a key, 0 when absent.
inline TStock Of(const TStockMap& zMap, const std::string& zKey) {
  const auto it = zMap.find(zKey);
  return it == zMap.end() ? TStock{} : it->second;
}

// ---- document lines -----------------------------------------------------

// The figures of the lines of one key of a line report.
struct TLineSum {
  double Num = 0;         // base quantity, signed by re_Refund (returns negative)
  double Amount = 0;      // the side's amount, signed: cost (purchase) or the sale's amount (sales)
  double LineAmount = 0;  // the line amount as entered, signed
  int Lines = 0;          // how many lines
};
using TLineMap = std::map<std::string, TLineSum>;

// What the keys of a line report are made of.
enum class TLineBy {
  Cmmdt,  // "<commodity>/<depot>"
  Cust,   // "<partner>/<commodity>/<depot>"
  Guy,    // "<handler>/<commodity>/<depot>"
};

// The lines of the valid, audited documents of the company and book whose
// type (the document's) is one of zTypes, dated zSDay .. zEDay (both empty:
// every date), per key. zIsSale picks the amount (see TLineSum).
TLineMap LineSums(long long zCompany, long long zBook, const std::set<int>& zTypes, bool zIsSale, TLineBy zBy,
                  const std::string& zSDay = "", const std::string& zEDay = "");

// One order line: what was ordered and what its deliveries brought.
struct TOrderLine {
  double Num = 0;        // ordered, in the line's unit
  double Amount = 0;     // ordered amount
  double Delivered = 0;  // base quantity of the valid, audited deliveries made from it, a return taking back
  double DeliveredAmount = 0;
};
// The lines (hexadecimal sre_ID) of the valid, audited orders of zTypes of
// the company and book dated zSDay .. zEDay (both empty: every date).
std::map<std::string, TOrderLine> OrderLines(long long zCompany, long long zBook, const std::set<int>& zTypes,
                                             const std::string& zSDay = "", const std::string& zEDay = "");

}  // namespace reportoracle
