#pragma once
// The reports read through "ReportDB"/"ExReadList" as the report pages read
// them, checked against the report oracle over one range: the stock, line,
// settlement and fund families. Each check reports its disagreements as
// test failures naming the report, the range and the key.
//
// The report routes must be registered and a book signed on.

#include <map>
#include <string>

#include "core/uSuperObject.h"

namespace reportchecks {

// A range of the conditions. S empty: no start (no "DateF"), every date up
// to the end day; E empty: no end day, which reads as today. S after E is
// a backwards range, sent as it stands.
struct TRange {
  std::string S, E;
};

// The rows of a report class for a query (an empty array when refused).
ISuperObject Read(const std::string& zClass, const ISuperObject& zQuery);
// The query of a range on the date field zDateF.
ISuperObject RangeQuery(const char* zDateF, const TRange& zRange);

// The stock reports: the balance and the batch stock at the end day, the
// movement summary (opening + in - out = the balance, the listed pairs those
// with movements) and the movement detail's chain of openings and closings.
void ExpectStock(long long zCompany, long long zBook, const TRange& zRange);
// The balance at today is the stock the posting keeps (i_inv).
void ExpectStockIsPosted();
// The line reports: the summaries per commodity, partner and handler with
// their closing stock, the line detail and the order tracking.
void ExpectLines(long long zCompany, long long zBook, const TRange& zRange);
// Settlement by document (the open amount is the residual of its item),
// profit per commodity and the invoice check (valid invoices only).
void ExpectSettle(long long zCompany, long long zBook, const TRange& zRange);
// The journal per account, the statements per partner and side, the
// reconciliation per partner and side, other income and expense per subject.
void ExpectFunds(long long zCompany, long long zBook, const TRange& zRange);
// At today the statements' last balances of partners without advances are
// the balances the posting keeps (cn_FcAR, cn_FcAP).
void ExpectStatementsArePosted(long long zCompany, long long zBook);
// The last balance ("余额") per partner id of a statement ("TRPayRecDB_R"
// receivables, "TRPayRecDB_P" payables) read with no condition.
std::map<std::string, double> StatementBalances(const std::string& zClass);

}  // namespace reportchecks
