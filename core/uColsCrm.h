#pragma once
// The member names of the CRM rows: resources (c_crmcust), the custom-field
// definitions (c_crmfld), follow-ups (c_crmcomm) and reminders (s_notice)
// (db/schema/60_crm.sql), and the few members the reads add, named once, as
// core/uColsStock.h names a stock document's. Code that reads or fills a row
// uses these rather than spelling the name; SQL text keeps writing its
// columns out. The free fields crn_C_0 … crn_C_12 and crc_C_0 … crc_C_12 are
// named by their number.

namespace col {

// c_crmcust: a resource.
inline constexpr const char* crn_ID = "crn_ID";
inline constexpr const char* crn_Sign = "crn_Sign";
inline constexpr const char* crn_IsCust = "crn_IsCust";
inline constexpr const char* crn_Name = "crn_Name";
inline constexpr const char* crn_Abbr = "crn_Abbr";
inline constexpr const char* crn_CoName = "crn_CoName";
inline constexpr const char* crn_Sex = "crn_Sex";
inline constexpr const char* crn_UserID = "crn_UserID";
inline constexpr const char* crn_LevelID = "crn_LevelID";
inline constexpr const char* crn_Source = "crn_Source";
inline constexpr const char* crn_TlpNum = "crn_TlpNum";
inline constexpr const char* crn_PhnNum = "crn_PhnNum";
inline constexpr const char* crn_WeChat = "crn_WeChat";
inline constexpr const char* crn_Prv = "crn_Prv";
inline constexpr const char* crn_City = "crn_City";
inline constexpr const char* crn_Adr = "crn_Adr";
inline constexpr const char* crn_LTime = "crn_LTime";
inline constexpr const char* crn_CTime = "crn_CTime";
inline constexpr const char* crn_CCount = "crn_CCount";
inline constexpr const char* crn_CTimeAvgLen = "crn_CTimeAvgLen";
inline constexpr const char* crn_LevelNM = "crn_LevelNM";  // read with a resource: its level's name
inline constexpr const char* crn_UserNM = "crn_UserNM";  // read with a resource: its owner's name

// c_crmfld: a custom field's definition.
inline constexpr const char* crf_ID = "crf_ID";
inline constexpr const char* crf_CC = "crf_CC";
inline constexpr const char* crf_Fld = "crf_Fld";
inline constexpr const char* crf_Cpt = "crf_Cpt";
inline constexpr const char* crf_Type = "crf_Type";
inline constexpr const char* crf_List = "crf_List";

// c_crmcomm: a follow-up.
inline constexpr const char* crc_ID = "crc_ID";
inline constexpr const char* crc_CRNID = "crc_CRNID";
inline constexpr const char* crc_TypeID = "crc_TypeID";
inline constexpr const char* crc_UserID = "crc_UserID";
inline constexpr const char* crc_Time = "crc_Time";
inline constexpr const char* crc_TimeLen = "crc_TimeLen";
inline constexpr const char* crc_Type = "crc_Type";
inline constexpr const char* crc_TypeNode = "crc_TypeNode";
inline constexpr const char* crc_Init = "crc_Init";
inline constexpr const char* crc_together = "crc_together";
inline constexpr const char* crc_keyword = "crc_keyword";
inline constexpr const char* crc_comm = "crc_comm";
inline constexpr const char* crc_OLevelID = "crc_OLevelID";
inline constexpr const char* crc_NLevelID = "crc_NLevelID";
inline constexpr const char* crc_IsDeal = "crc_IsDeal";

// s_notice: a reminder.
inline constexpr const char* nt_ID = "nt_ID";
inline constexpr const char* nt_Name = "nt_Name";
inline constexpr const char* nt_Node = "nt_Node";
inline constexpr const char* nt_ImgIdx = "nt_ImgIdx";
inline constexpr const char* nt_Type = "nt_Type";
inline constexpr const char* nt_TypeID = "nt_TypeID";
inline constexpr const char* nt_FromID = "nt_FromID";
inline constexpr const char* nt_Date = "nt_Date";
inline constexpr const char* nt_Count = "nt_Count";
inline constexpr const char* nt_ToDate = "nt_ToDate";
inline constexpr const char* nt_ToTime = "nt_ToTime";
inline constexpr const char* nt_ToWeek = "nt_ToWeek";
inline constexpr const char* nt_ToMonth = "nt_ToMonth";
inline constexpr const char* nt_FromUserID = "nt_FromUserID";
inline constexpr const char* nt_ToUserID = "nt_ToUserID";
inline constexpr const char* nt_NtList = "nt_NtList";
inline constexpr const char* nt_Top = "nt_Top";
inline constexpr const char* nt_TimeLen = "nt_TimeLen";
inline constexpr const char* nt_End = "nt_End";

}  // namespace col
