-- Users with their logon rows, the person row with its telephone and
-- address, the staff columns, the workspace ("UBState" the workspace row's
-- state) and the user's permission group.
CREATE VIEW v_usera AS
SELECT u.us_CNID, u.us_State, u.us_IsMain, u.us_AffltID,
       b.au_LoginName, b.au_LoginPass, b.au_InitPass, b.au_RoleID, b.au_Afflts, b.au_Books,
       u.UserCode, u.State,
       c.cn_ID, c.cn_TypeID, c.cn_Code, c.cn_Name, c.cn_Abbr, c.cn_CoName, c.cn_IsCust, c.cn_IsSupp, c.cn_IsUser,
       c.cn_Sex, c.cn_Tel, c.cn_Date, c.cn_Add,
       e.cne_PhnNum, e.cne_Adr,
       u.us_DeptID, u.us_Date, u.us_DpDate, u.us_IDcard, u.us_Ice, u.us_IceTel,
       b.au_CNID, b.au_DepotP, b.au_DefAcc, b.au_DefDepot, b.au_IsNotAdu, b.State AS UBState,
       g.prv_Name, g.prv_IsMain, g.prv_Me, g.prv_Price
  FROM b_user AS u
  INNER JOIN b_userbook AS b ON b.au_CNID = u.us_CNID
  LEFT JOIN c_customer AS c ON c.cn_ID = u.us_CNID
  LEFT JOIN c_customere AS e ON e.cne_ID = u.us_CNID
  LEFT JOIN b_prvlg AS g ON g.prv_ID = b.au_RoleID;

-- The logons remembered on this machine with their company, book and branch.
CREATE VIEW v_logon AS
SELECT l.la_UserCode, l.la_BookID, l.la_AffID, l.la_Date,
       a.acc_ID, a.acc_Lname, a.acc_PhNum, ab.ab_Name, af.af_Name
  FROM s_logonacc AS l
  LEFT JOIN a_ccunt AS a ON a.acc_ID = l.la_UserCode
  LEFT JOIN b_accbook AS ab ON ab.ab_ID = l.la_BookID
  LEFT JOIN b_afflt AS af ON af.af_ID = l.la_AffID
 WHERE l.State = 1;

-- Partners with their extension.
CREATE VIEW v_custa AS
SELECT c.*, e.cne_ID, e.cne_UserID, e.cne_LevelID, e.cne_Source, e.cne_TlpNum, e.cne_PhnNum,
       e.cne_WeChat, e.cne_Prv, e.cne_City, e.cne_Adr, e.cne_LTime, e.cne_CTime, e.cne_CCount,
       e.cne_ZTime, e.cne_CTimeAvgLen, e.cne_Node, e.cne_C_0, e.cne_C_1, e.cne_C_2, e.cne_C_3, e.cne_C_4, e.cne_C_5, e.cne_C_6,
       e.cne_C_7, e.cne_C_8, e.cne_C_9, e.cne_C_10, e.cne_C_11, e.cne_C_12
  FROM c_customer AS c
  LEFT JOIN c_customere AS e ON e.cne_ID = c.cn_ID;
