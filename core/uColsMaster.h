#pragma once
// The member names of a depot's row (b_depot) and of a money account's
// (b_fnaccount) (db/schema/30_masterdata.sql), named once, as
// core/uColsStock.h names a stock document's. Code that reads or fills a row
// uses these rather than spelling the name; SQL text keeps writing its
// columns out.

namespace col {

// b_depot: a depot.
inline constexpr const char* dp_ID = "dp_ID";
inline constexpr const char* dp_Name = "dp_Name";
inline constexpr const char* dp_IsPos = "dp_IsPos";
inline constexpr const char* dp_System = "dp_System";
inline constexpr const char* dp_MngUserID = "dp_MngUserID";
inline constexpr const char* dp_Tel = "dp_Tel";
inline constexpr const char* dp_Add = "dp_Add";
inline constexpr const char* dp_Node = "dp_Node";

// b_fnaccount: a money account (cash, bank).
inline constexpr const char* fa_ID = "fa_ID";
inline constexpr const char* fa_Fix = "fa_Fix";
inline constexpr const char* fa_Code = "fa_Code";
inline constexpr const char* fa_Name = "fa_Name";

}  // namespace col
