-- Users with their logon rows.
CREATE VIEW v_usera AS
SELECT u.us_CNID, u.us_State, u.us_IsMain, u.us_AffltID,
       b.au_LoginName, b.au_LoginPass, b.au_InitPass, b.au_RoleID, b.au_Afflts, b.au_Books,
       u.UserCode, u.State
  FROM b_user AS u
  INNER JOIN b_userbook AS b ON b.au_CNID = u.us_CNID;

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
