#pragma once
// The member names of a commodity's row: the columns of b_cmmdt and of its
// unit groups b_cmmdtunit (db/schema/30_masterdata.sql) and the few members
// the reads add, named once, as core/uColsStock.h names a stock document's.
// Code that reads or fills a row uses these rather than spelling the name; SQL
// text keeps writing its columns out, and the new-row templates
// (uInitDataRow) list every column.

namespace col {

// b_cmmdt: the commodity.
inline constexpr const char* c_ID = "c_ID";
inline constexpr const char* c_PID = "c_PID";
inline constexpr const char* c_IsMain = "c_IsMain";
inline constexpr const char* c_Code = "c_Code";
inline constexpr const char* c_MCode = "c_MCode";
inline constexpr const char* c_CodeIdx = "c_CodeIdx";
inline constexpr const char* c_Name = "c_Name";
inline constexpr const char* c_BarCode = "c_BarCode";
inline constexpr const char* c_Abbr = "c_Abbr";
inline constexpr const char* c_Spec = "c_Spec";
inline constexpr const char* c_PrName = "c_PrName";
inline constexpr const char* c_PrValue = "c_PrValue";
inline constexpr const char* c_UnitsID = "c_UnitsID";
inline constexpr const char* c_Units = "c_Units";
inline constexpr const char* c_UnitBase = "c_UnitBase";
inline constexpr const char* c_UnitIn = "c_UnitIn";
inline constexpr const char* c_UnitOut = "c_UnitOut";
inline constexpr const char* c_TypeID = "c_TypeID";
inline constexpr const char* c_Tag = "c_Tag";
inline constexpr const char* c_BrandID = "c_BrandID";
inline constexpr const char* c_DIMID = "c_DIMID";
inline constexpr const char* c_Nature = "c_Nature";
inline constexpr const char* c_FineID = "c_FineID";
inline constexpr const char* c_FineNM = "c_FineNM";
inline constexpr const char* c_UnitMTID = "c_UnitMTID";
inline constexpr const char* c_CostAccID = "c_CostAccID";
inline constexpr const char* c_CostAccNM = "c_CostAccNM";
inline constexpr const char* c_TaxRate = "c_TaxRate";
inline constexpr const char* c_Price = "c_Price";
inline constexpr const char* c_PrcWTO = "c_PrcWTO";
inline constexpr const char* c_PrcVIP = "c_PrcVIP";
inline constexpr const char* c_PrcNET = "c_PrcNET";
inline constexpr const char* c_PrcCHAN = "c_PrcCHAN";
inline constexpr const char* c_PrcLOW = "c_PrcLOW";
inline constexpr const char* c_ShelDay = "c_ShelDay";
inline constexpr const char* c_ShelWDays = "c_ShelWDays";
inline constexpr const char* c_PrExcList = "c_PrExcList";
inline constexpr const char* c_Node = "c_Node";
inline constexpr const char* c_TypeNM = "c_TypeNM";  // read with a commodity: its category's path
inline constexpr const char* c_BrandNM = "c_BrandNM";  // read with a commodity: its brand's name
inline constexpr const char* c_DIMNM = "c_DIMNM";  // read with a commodity: its origin's name
inline constexpr const char* c_Brand = "c_Brand";  // a list filter: the brands chosen
inline constexpr const char* c_DIM = "c_DIM";  // a list filter: the origins chosen
inline constexpr const char* c_UnitList = "c_UnitList";  // an opening stock row: the unit captions to choose from

// b_cmmdtunit: a unit group (one row per unit string a company uses).
inline constexpr const char* cu_ID = "cu_ID";
inline constexpr const char* cu_Unt = "cu_Unt";
inline constexpr const char* cu_isUnt = "cu_isUnt";

}  // namespace col
