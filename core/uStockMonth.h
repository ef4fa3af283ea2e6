#pragma once
// The stock kept by month (tables i_invmonth and i_invmonthdirty, made by
// db/schema/47_stockmonth.sql): per commodity, depot, month, company and book
// the sums of the posted stock lines dated in that month, as the report view
// i_invend_v signs and costs them. The triggers of the schema mark the key
// months a change touches; the stock reports bring the marked ones up to date
// (Refresh) before they read, and sum the months before a day from here.

#include <string>

class TSQLiteDB;

namespace stockmonth {

inline constexpr const char* cTable = "i_invmonth";
inline constexpr const char* cDirtyTable = "i_invmonthdirty";

// The rows of i_invmonth summed from the posted lines: every key month
// (zFromDirty false) or only the marked ones (true), in the column order of
// the table. One statement text for both, so that a month summed at an
// upgrade and one summed again after a change hold the same figures.
std::string SumSql(bool zFromDirty);

// Sums the marked key months again and clears the marks, in a transaction
// of its own (a level of the caller's, when one is open). Nothing to do
// costs one read of the empty mark table.
void Refresh(TSQLiteDB& zDB);

}  // namespace stockmonth
