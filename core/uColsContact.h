#pragma once
// The member names of a contact's rows: the columns of c_customer (customers,
// suppliers and the persons of users) and of its one-to-one extension
// c_customere (db/schema/30_masterdata.sql), and the few members the reads
// add, named once, as core/uColsStock.h names a stock document's. Code that
// reads or fills a row uses these rather than spelling the name; SQL text keeps
// writing its columns out, and the new-row templates (uInitDataRow) list every
// column. The free fields cne_C_0 … cne_C_12 are named by their number.

namespace col {

// c_customer: the contact.
inline constexpr const char* cn_ID = "cn_ID";
inline constexpr const char* cn_TypeID = "cn_TypeID";
inline constexpr const char* cn_Code = "cn_Code";
inline constexpr const char* cn_Name = "cn_Name";
inline constexpr const char* cn_Abbr = "cn_Abbr";
inline constexpr const char* cn_CoName = "cn_CoName";
inline constexpr const char* cn_IsCust = "cn_IsCust";
inline constexpr const char* cn_IsSupp = "cn_IsSupp";
inline constexpr const char* cn_IsUser = "cn_IsUser";
inline constexpr const char* cn_UserID = "cn_UserID";
inline constexpr const char* cn_Sex = "cn_Sex";
inline constexpr const char* cn_PriceTp = "cn_PriceTp";
inline constexpr const char* cn_InvInfo = "cn_InvInfo";
inline constexpr const char* cn_Sign = "cn_Sign";
inline constexpr const char* cn_System = "cn_System";
inline constexpr const char* cn_FcAR = "cn_FcAR";
inline constexpr const char* cn_FcAP = "cn_FcAP";
inline constexpr const char* cn_TypeNM = "cn_TypeNM";  // read with a contact: its type's name
inline constexpr const char* cn_SignNM = "cn_SignNM";  // a list row: the image of its sign

// c_customere: its extension (cne_ID = cn_ID).
inline constexpr const char* cne_ID = "cne_ID";
inline constexpr const char* cne_UserID = "cne_UserID";
inline constexpr const char* cne_LevelID = "cne_LevelID";
inline constexpr const char* cne_Source = "cne_Source";
inline constexpr const char* cne_TlpNum = "cne_TlpNum";
inline constexpr const char* cne_PhnNum = "cne_PhnNum";
inline constexpr const char* cne_WeChat = "cne_WeChat";
inline constexpr const char* cne_Prv = "cne_Prv";
inline constexpr const char* cne_City = "cne_City";
inline constexpr const char* cne_Adr = "cne_Adr";
inline constexpr const char* cne_LTime = "cne_LTime";
inline constexpr const char* cne_CTime = "cne_CTime";
inline constexpr const char* cne_CCount = "cne_CCount";
inline constexpr const char* cne_ZTime = "cne_ZTime";
inline constexpr const char* cne_CTimeAvgLen = "cne_CTimeAvgLen";
inline constexpr const char* cne_Node = "cne_Node";
inline constexpr const char* cne_LevelNM = "cne_LevelNM";  // read with a contact: its CRM level's name

}  // namespace col
