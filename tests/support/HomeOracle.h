#pragma once
// The home page oracle: the figures of the home indicators recomputed in
// C++ from the base rows alone (document headers and lines, record types,
// commodities, cost links, fund documents and entries, subjects, accounts,
// stock balances, partners, invoices, CRM resources and records), read with
// plain SELECTs of its own and never through the views, so that a view can
// be checked against something it does not share.
//
// It counts as the reports count: a stock document while it is valid and
// audited with its valid lines of a known commodity, signed by its type's
// re_Refund; a fund entry while it and its document are valid and the
// document audited.

#include <map>
#include <set>
#include <string>

namespace homeoracle {

// One indicator: its four sums and the number of view rows that would
// match (0 reads as "IsZero").
struct TFigure {
  double Num = 0, NNum = 0, Tip = 0, NTip = 0;
  int Rows = 0;
};

// The window of a read: "SDate" and "EDate" as the page sends them (an
// empty end is the start's day, a backwards range reads forwards, an empty
// start reads all time). zToday is today's day "yyyy-mm-dd".
struct TWindow {
  std::string SDate, EDate;
};

// The figures of every indicator (1001-1027), keyed by id, for the company
// and book over the window. With zUserID (hexadecimal) only the rows that
// user wrote count (the rows' UserID; a document's discount, expense and
// profit under the document's user), except for the stock figures 1005 and
// 1006, which have no user.
std::map<int, TFigure> Indicators(long long zCompany, long long zBook, const TWindow& zWindow,
                                  const std::string& zUserID = "");

// The slices of the ratios over the window before they are cut to ten, by
// ratio id and item: 3001 sales by commodity category ("未分类" without
// one), 3002 by customer name, 3003 by handler name ("无经手人"), 3004
// purchases by supplier name, 3005 other expense by subject name, 3006
// stock value by category (all time), 3007 receipts by account name.
std::map<int, std::map<std::string, double>> Ratios(long long zCompany, long long zBook, const TWindow& zWindow);

// The rows of the lists that depend on no day, as multisets of their
// captions: 5005 documents waiting for audit and 5006 hung ones (their
// codes), 5001 balances below their minimum and 5008 below zero, 5011
// above their maximum (commodity name and depot name as the list shows
// them).
std::map<int, std::multiset<std::string>> Lists(long long zCompany, long long zBook);

// The series of the trends summed over the window, by trend id and series
// caption, over the entries of valid, audited fund documents below the
// openings: 2001 "销售额" (as 1001), "销售收款" (the money moved on 2301 and
// 2302, in less out), "销售回款" (2303); 2002 money into an account (as
// 1019) "收款总额", "销售收款" (2301, 2302), "销售回款" (2303), "其他收款"
// (other income); 2003 money out of one (as 1020) "付款总额", "采购付款"
// (1301, 1302), "采购回款" (1303), "其他付款" (other expense); 2004
// "费用总额", "销售费用", "采购费用", "生产费用" (expense entries by subject);
// 2005 sales (as 1001) by customer name, documents with a customer row
// only. A series without rows is absent.
std::map<int, std::map<std::string, double>> Trends(long long zCompany, long long zBook, const TWindow& zWindow);

// The rows of the lists that depend on today (the local day), as multisets
// of their captions: 5002 tracked stock (commodity name, a blank, the
// serial or batch) whose posted lines with a shelf end within the next 30
// days still hold some; 5003 receivables and 5010 payables still open,
// dated 31 to 60 days ago (partner name); 5004 sale and 5009 purchase
// orders not fully carried out whose date of arrival was in the last 30
// days (codes); 5007 resources not yet customers last contacted (or made)
// 31 to 60 days ago (names); 5012 reminders of today not ended (names).
std::map<int, std::multiset<std::string>> DatedLists(long long zCompany, long long zBook);

}  // namespace homeoracle
