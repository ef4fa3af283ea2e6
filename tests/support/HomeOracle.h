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

// The figures of every indicator the oracle knows (1001-1027 but 1016),
// keyed by id, for the company and book over the window.
std::map<int, TFigure> Indicators(long long zCompany, long long zBook, const TWindow& zWindow);

}  // namespace homeoracle
