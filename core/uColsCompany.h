#pragma once
// The member names of the company's own rows, mirrored from the logon reply:
// account books (b_accbook), branches (b_afflt), users (b_user, a contact
// with us_CNID = cn_ID), their logon and workspace rows (b_userbook) and the
// permission groups (b_prvlg) (db/schema/10_company.sql, 70_logon.sql), named
// once, as core/uColsStock.h names a stock document's. Code that reads or
// fills a row uses these rather than spelling the name; SQL text keeps
// writing its columns out.

namespace col {

// b_accbook: an account book.
inline constexpr const char* ab_ID = "ab_ID";
inline constexpr const char* ab_IsMain = "ab_IsMain";
inline constexpr const char* ab_Name = "ab_Name";
inline constexpr const char* ab_Date = "ab_Date";
inline constexpr const char* ab_PerBegin = "ab_PerBegin";
inline constexpr const char* ab_PerNow = "ab_PerNow";
inline constexpr const char* ab_PerBeginDay = "ab_PerBeginDay";
inline constexpr const char* ab_IsWizard = "ab_IsWizard";
inline constexpr const char* ab_IsAdu = "ab_IsAdu";
inline constexpr const char* ab_IsPro = "ab_IsPro";
inline constexpr const char* ab_FPlace = "ab_FPlace";
inline constexpr const char* ab_PPlace = "ab_PPlace";
inline constexpr const char* ab_Cost = "ab_Cost";
inline constexpr const char* ab_Tax = "ab_Tax";
inline constexpr const char* ab_IsIvc = "ab_IsIvc";
inline constexpr const char* ab_IsBegin = "ab_IsBegin";
inline constexpr const char* ab_IsCmS = "ab_IsCmS";
inline constexpr const char* ab_CmPrice = "ab_CmPrice";

// b_afflt: a branch.
inline constexpr const char* af_ID = "af_ID";
inline constexpr const char* af_IsMain = "af_IsMain";
inline constexpr const char* af_Name = "af_Name";
inline constexpr const char* af_Tel = "af_Tel";
inline constexpr const char* af_Add = "af_Add";
inline constexpr const char* af_Date = "af_Date";
inline constexpr const char* af_PerBegin = "af_PerBegin";
inline constexpr const char* af_IsBegin = "af_IsBegin";

// b_user: a user.
inline constexpr const char* us_CNID = "us_CNID";
inline constexpr const char* us_State = "us_State";
inline constexpr const char* us_IsMain = "us_IsMain";
inline constexpr const char* us_AffltID = "us_AffltID";
inline constexpr const char* us_Idx = "us_Idx";
inline constexpr const char* us_AffltNM = "us_AffltNM";
inline constexpr const char* us_DeptID = "us_DeptID";
inline constexpr const char* us_DeptNM = "us_DeptNM";
inline constexpr const char* us_Date = "us_Date";
inline constexpr const char* us_DpDate = "us_DpDate";
inline constexpr const char* us_IDcard = "us_IDcard";
inline constexpr const char* us_Ice = "us_Ice";
inline constexpr const char* us_IceTel = "us_IceTel";

// b_userbook: a user's logon and workspace.
inline constexpr const char* au_CNID = "au_CNID";
inline constexpr const char* au_LoginName = "au_LoginName";
inline constexpr const char* au_LoginDate = "au_LoginDate";
inline constexpr const char* au_LoginPass = "au_LoginPass";
inline constexpr const char* au_InitPass = "au_InitPass";
inline constexpr const char* au_RoleID = "au_RoleID";
inline constexpr const char* au_Afflts = "au_Afflts";
inline constexpr const char* au_Books = "au_Books";
inline constexpr const char* au_State = "au_State";
inline constexpr const char* au_DepotP = "au_DepotP";
inline constexpr const char* au_FirstDate = "au_FirstDate";
inline constexpr const char* au_DefAcc = "au_DefAcc";
inline constexpr const char* au_DefDepot = "au_DefDepot";
inline constexpr const char* au_IndexesTop = "au_IndexesTop";
inline constexpr const char* au_Indexes = "au_Indexes";
inline constexpr const char* au_Trend = "au_Trend";
inline constexpr const char* au_Ratio = "au_Ratio";
inline constexpr const char* au_TipList = "au_TipList";
inline constexpr const char* au_IsNotAdu = "au_IsNotAdu";

// b_prvlg: a permission group.
inline constexpr const char* prv_ID = "prv_ID";
inline constexpr const char* prv_IsMain = "prv_IsMain";
inline constexpr const char* prv_Name = "prv_Name";
inline constexpr const char* prv_Price = "prv_Price";
inline constexpr const char* prv_Me = "prv_Me";
inline constexpr const char* prv_Dept = "prv_Dept";
inline constexpr const char* prv_Afflt = "prv_Afflt";
inline constexpr const char* prv_AccBook = "prv_AccBook";
inline constexpr const char* prv_Re = "prv_Re";

}  // namespace col
