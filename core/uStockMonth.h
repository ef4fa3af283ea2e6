#pragma once
// The stock kept by month (tables i_invmonth and i_invmonthdirty, made by
// db/schema/47_stockmonth.sql): per commodity, depot, month, company and book
// the sums of the posted stock lines dated in that month, as the report view
// i_invend_v signs and costs them. The triggers of the schema mark the key
// months a change touches; the stock reports bring the marked ones up to date
// (Refresh) before they read, and read the balance at the end of the month
// before a day's month (or at its end) from here, one row a key.

#include <cstdint>
#include <string>

class TSQLiteDB;

namespace stockmonth {

inline constexpr const char* cTable = "i_invmonth";
inline constexpr const char* cDirtyTable = "i_invmonthdirty";
// The stock kept by day within each kept month (same schema file, same marks).
inline constexpr const char* cDayTable = "i_invday";
// The purchases and sales kept by month (same schema file), marked by the
// same table and summed again with the stock months.
inline constexpr const char* cSaleTable = "i_salemonth";
// The record types whose documents i_salemonth keeps (the purchase and sales
// sides of the summaries by commodity); the schema's triggers and SaleSumSql
// name the same list.
inline constexpr int cSaleTypes[] = {102, 103, 122, 123, 202, 203, 222, 223};

// The lines of the few marked key months being summed again (a temporary
// table of the connection's, filled and emptied by Refresh), by their ids:
// what SumSql, DaySumSql and SaleSumSql of TFrom::FewMarked sum.
inline constexpr const char* cMarkedLinesTable = "temp.i_invmonthlines";

// Up to this many marked key months are summed again key by key; more, in
// one pass over the lines.
inline constexpr int64_t cFewMarks = 2000;

// What SumSql sums: every key month, or only the marked ones (few or many).
enum class TFrom { All, FewMarked, ManyMarked };

// The rows of i_invmonth summed from the posted lines, in the column order
// of the table. One statement text for all, so that a month summed at an
// upgrade and one summed again after a change hold the same figures.
std::string SumSql(TFrom zFrom);

// Brings the balance at each month's end and the next kept month
// (im_EndNum, im_EndAmount, im_NextMonth) up to date after SumSql: of every
// kept month (All), or of the marked keys' months from the last kept month
// before their first marked one (a changed month moves the balance of every
// later month of its key; a month made or gone changes its predecessor's
// next month). Each balance is its key's months summed in the months' order,
// as a balance summing the months adds them.
std::string EndSql(TFrom zFrom);

// The rows of i_invday summed from the posted lines (every key month, or the
// marked ones): per key, month and document date the sums as SumSql sums
// them, one row a date with lines.
std::string DaySumSql(TFrom zFrom);

// The rows of i_salemonth summed from the lines of the valid, audited
// documents of cSaleTypes (every key month, or the marked ones), in the
// column order of the table: the summaries by commodity's own sums, grouped
// by the month too.
std::string SaleSumSql(TFrom zFrom);

// Sums the marked key months again (of the months, dates and sales kept) and clears the marks, in a transaction
// of its own (a level of the caller's, when one is open). Nothing to do
// costs one read of the empty mark table. zFewMarks: the most marks summed
// key by key (each marked key's lines read once, into cMarkedLinesTable).
void Refresh(TSQLiteDB& zDB, int64_t zFewMarks = cFewMarks);

}  // namespace stockmonth
