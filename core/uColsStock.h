#pragma once
// The member names of a stock document's rows (the columns of m_stockrecord
// and m_stockrecorde, db/schema/40_stock.sql and 41_stockdocs.sql, and the few
// members the reads add) and of the stock rows (i_inv), named once. Code that
// reads or fills a row uses these rather than spelling the name, so that a
// misspelt member is a compile error instead of an empty read. SQL text keeps
// writing its columns out, and the new-row templates (uInitDataRow) list every
// column of the table as it stands.
//
// Each constant is spelt as the member itself, so a search for a column finds
// its SQL and its C++ uses alike: TJons::S(r, col::sre_CmID).

namespace col {

// m_stockrecord: the document header.
inline constexpr const char* sr_ID = "sr_ID";
inline constexpr const char* sr_TypeID = "sr_TypeID";
inline constexpr const char* sr_Sign = "sr_Sign";
inline constexpr const char* sr_PdID = "sr_PdID";
inline constexpr const char* sr_Code = "sr_Code";
inline constexpr const char* sr_BackID = "sr_BackID";
inline constexpr const char* sr_IsBack = "sr_IsBack";
inline constexpr const char* sr_PurCode = "sr_PurCode";
inline constexpr const char* sr_PurID = "sr_PurID";
inline constexpr const char* sr_CustID = "sr_CustID";
inline constexpr const char* sr_CustNM = "sr_CustNM";
inline constexpr const char* sr_Date = "sr_Date";
inline constexpr const char* sr_ArDate = "sr_ArDate";
inline constexpr const char* sr_DepotID = "sr_DepotID";
inline constexpr const char* sr_DepotNM = "sr_DepotNM";
inline constexpr const char* sr_DepotToID = "sr_DepotToID";
inline constexpr const char* sr_DepotToNM = "sr_DepotToNM";
inline constexpr const char* sr_Node = "sr_Node";
inline constexpr const char* sr_GuyID = "sr_GuyID";
inline constexpr const char* sr_GuyNM = "sr_GuyNM";
inline constexpr const char* sr_CmBrief = "sr_CmBrief";
inline constexpr const char* sr_Auditing = "sr_Auditing";
inline constexpr const char* sr_IsIcvEnd = "sr_IsIcvEnd";
inline constexpr const char* sr_LogstID = "sr_LogstID";
inline constexpr const char* sr_LogCode = "sr_LogCode";
inline constexpr const char* sr_LogAddr = "sr_LogAddr";
inline constexpr const char* sr_ProjectID = "sr_ProjectID";
inline constexpr const char* sr_PlanID = "sr_PlanID";
inline constexpr const char* sr_ContraID = "sr_ContraID";
inline constexpr const char* sr_SumMoney = "sr_SumMoney";
inline constexpr const char* sr_IsValued = "sr_IsValued";
inline constexpr const char* sr_AudDate = "sr_AudDate";
inline constexpr const char* sr_IsEnd = "sr_IsEnd";
inline constexpr const char* sr_LogstNM = "sr_LogstNM";  // read with the header: the carrier's name
inline constexpr const char* sr_TypeNM = "sr_TypeNM";  // read with the header: the record type's name

// m_stockrecorde: the document lines.
inline constexpr const char* sre_ID = "sre_ID";
inline constexpr const char* sre_SRID = "sre_SRID";
inline constexpr const char* sre_TypeID = "sre_TypeID";
inline constexpr const char* sre_PurEID = "sre_PurEID";
inline constexpr const char* sre_SREID = "sre_SREID";
inline constexpr const char* sre_CmID = "sre_CmID";
inline constexpr const char* sre_CmCode = "sre_CmCode";
inline constexpr const char* sre_CmBarCode = "sre_CmBarCode";
inline constexpr const char* sre_CmNM = "sre_CmNM";
inline constexpr const char* sre_Spec = "sre_Spec";
inline constexpr const char* sre_BUnit = "sre_BUnit";
inline constexpr const char* sre_Unit = "sre_Unit";
inline constexpr const char* sre_Units = "sre_Units";
inline constexpr const char* sre_UnitList = "sre_UnitList";
inline constexpr const char* sre_PriceDN = "sre_PriceDN";
inline constexpr const char* sre_Price = "sre_Price";
inline constexpr const char* sre_Num = "sre_Num";
inline constexpr const char* sre_ExpMoney = "sre_ExpMoney";
inline constexpr const char* sre_Amount = "sre_Amount";
inline constexpr const char* sre_IsValued = "sre_IsValued";
inline constexpr const char* sre_DepotID = "sre_DepotID";
inline constexpr const char* sre_Depot = "sre_Depot";
inline constexpr const char* sre_DepotToID = "sre_DepotToID";
inline constexpr const char* sre_DepotTo = "sre_DepotTo";
inline constexpr const char* sre_InvPos = "sre_InvPos";
inline constexpr const char* sre_ShelDays = "sre_ShelDays";
inline constexpr const char* sre_ShelSDate = "sre_ShelSDate";
inline constexpr const char* sre_ShelEDate = "sre_ShelEDate";
inline constexpr const char* sre_IMEI = "sre_IMEI";
inline constexpr const char* sre_IsIMEI = "sre_IsIMEI";
inline constexpr const char* sre_BNum = "sre_BNum";
inline constexpr const char* sre_BPrice = "sre_BPrice";
inline constexpr const char* sre_BAmount = "sre_BAmount";
inline constexpr const char* sre_CostNum = "sre_CostNum";
inline constexpr const char* sre_CostPrice = "sre_CostPrice";
inline constexpr const char* sre_CostAmount = "sre_CostAmount";
inline constexpr const char* sre_Tax = "sre_Tax";
inline constexpr const char* sre_IsAccnt = "sre_IsAccnt";
inline constexpr const char* sre_CostAccID = "sre_CostAccID";
inline constexpr const char* sre_Node = "sre_Node";
inline constexpr const char* sre_IsEnd = "sre_IsEnd";
inline constexpr const char* sre_Logst = "sre_Logst";
inline constexpr const char* sre_LogstCode = "sre_LogstCode";
inline constexpr const char* sre_Time = "sre_Time";
inline constexpr const char* sre_OldTime = "sre_OldTime";
inline constexpr const char* sre_Auditing = "sre_Auditing";
inline constexpr const char* sre_AudDate = "sre_AudDate";
inline constexpr const char* sre_InvPrice = "sre_InvPrice";  // a project line: its cost price
inline constexpr const char* sre_InvAmount = "sre_InvAmount";  // a project line: its cost amount
inline constexpr const char* sre_Inventory = "sre_Inventory";  // read with a line: the stock on hand

// i_inv: the stock of a commodity in a depot.
inline constexpr const char* i_ID = "i_ID";
inline constexpr const char* i_CmID = "i_CmID";
inline constexpr const char* i_DepotID = "i_DepotID";
inline constexpr const char* i_DepotPost = "i_DepotPost";
inline constexpr const char* i_Num = "i_Num";
inline constexpr const char* i_Amount = "i_Amount";
inline constexpr const char* i_Price = "i_Price";
inline constexpr const char* i_Max = "i_Max";
inline constexpr const char* i_Min = "i_Min";
inline constexpr const char* i_OderNum = "i_OderNum";
inline constexpr const char* i_SellNum = "i_SellNum";
inline constexpr const char* i_Missing = "i_Missing";

}  // namespace col
