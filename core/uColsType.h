#pragma once
// The member names of a category row: the columns of b_type, the one table of
// every dictionary kind (categories of commodities and partners, brands,
// origins, carriers, ...; db/schema/10_company.sql), named once, as
// core/uColsStock.h names a stock document's. Code that reads or fills a row
// uses these rather than spelling the name; SQL text keeps writing its columns
// out.

namespace col {

// b_type: one entry of a dictionary.
inline constexpr const char* ct_ID = "ct_ID";
inline constexpr const char* ct_PID = "ct_PID";
inline constexpr const char* ct_Layer = "ct_Layer";
inline constexpr const char* ct_Type = "ct_Type";
inline constexpr const char* ct_Code = "ct_Code";
inline constexpr const char* ct_Name = "ct_Name";
inline constexpr const char* ct_Idx = "ct_Idx";
inline constexpr const char* ct_Node = "ct_Node";

}  // namespace col
