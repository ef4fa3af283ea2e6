#pragma once
// The member names of a fund document's rows: the columns of f_finance and
// f_financee (db/schema/50_funds.sql) and the few members the reads add, named
// once, as core/uColsStock.h names a stock document's. Code that reads or
// fills a row uses these rather than spelling the name; SQL text keeps writing
// its columns out, and the new-row templates (uInitDataRow) list every column.

namespace col {

// f_finance: the document header.
inline constexpr const char* fn_ID = "fn_ID";
inline constexpr const char* fn_TypeID = "fn_TypeID";
inline constexpr const char* fn_Sign = "fn_Sign";
inline constexpr const char* fn_Code = "fn_Code";
inline constexpr const char* fn_SRID = "fn_SRID";
inline constexpr const char* fn_CustID = "fn_CustID";
inline constexpr const char* fn_CustToID = "fn_CustToID";
inline constexpr const char* fn_ProjectID = "fn_ProjectID";
inline constexpr const char* fn_Date = "fn_Date";
inline constexpr const char* fn_IsSR = "fn_IsSR";
inline constexpr const char* fn_Amount = "fn_Amount";
inline constexpr const char* fn_Smm = "fn_Smm";
inline constexpr const char* fn_GuyID = "fn_GuyID";
inline constexpr const char* fn_AttNum = "fn_AttNum";
inline constexpr const char* fn_Auditing = "fn_Auditing";
inline constexpr const char* fn_AudDate = "fn_AudDate";
inline constexpr const char* fn_Node = "fn_Node";
inline constexpr const char* fn_CustNM = "fn_CustNM";  // read with the header: the partner's name
inline constexpr const char* fn_GuyNM = "fn_GuyNM";  // read with the header: the handler's name

// f_financee: the entries.
inline constexpr const char* fne_ID = "fne_ID";
inline constexpr const char* fne_FNID = "fne_FNID";
inline constexpr const char* fne_SRID = "fne_SRID";
inline constexpr const char* fne_SbjCode = "fne_SbjCode";
inline constexpr const char* fne_Somm = "fne_Somm";
inline constexpr const char* fne_Money = "fne_Money";
inline constexpr const char* fne_FnAccID = "fne_FnAccID";
inline constexpr const char* fne_Date = "fne_Date";
inline constexpr const char* fne_Auditing = "fne_Auditing";
inline constexpr const char* fne_AudDate = "fne_AudDate";
inline constexpr const char* fne_SbjNM = "fne_SbjNM";  // read with an entry: its subject's name
inline constexpr const char* fne_FnAccNM = "fne_FnAccNM";  // read with an entry: its account's name
inline constexpr const char* fne_Sum = "fne_Sum";  // a lines grid: the running total

}  // namespace col
