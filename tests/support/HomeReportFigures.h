#pragma once
// The home page's indicators whose figures a report also shows, each beside
// that report's total for the same period, read through "HomeDBRead" and
// "ReportDB" as the page and the report pages read them. One list for the
// home reads' tests and the home benchmark, which checks it on its books
// before timing.
//
// The home and report routes must be registered and a book signed on.

#include <string>
#include <vector>

namespace homereports {

// One figure of the page beside the report's.
struct TFigurePair {
  std::string What;  // e.g. "1001 Num_1 / TRCCmmSumDB 金额"
  double Home = 0;
  double Report = 0;  // NaN when the report refused the query
  double Tolerance = 0;
  bool Agree() const;
};

// Over the window zS..zE (zE given: a report reads an empty end as today):
// sales 1001 (sales summary), purchases 1002 (purchase summary), gross
// profit 1007 (profit report's "利润"), receipts 1019 and payments 1020 (the
// account journal without its openings), other income 1021 and expense 1022
// (other income and expense detail). Then, at today: stock value and
// quantity 1005 (stock balance report).
std::vector<TFigurePair> IndicatorsBesideReports(const std::string& zS, const std::string& zE);

}  // namespace homereports
