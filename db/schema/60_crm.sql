-- CRM resources (prospects kept apart from customers), their custom fields
-- and communication records.

CREATE TABLE c_crmcust (
  crn_ID      BLOB NOT NULL PRIMARY KEY,
  crn_Sign    INTEGER DEFAULT 0,
  crn_IsCust  INTEGER DEFAULT 0,
  crn_Name    TEXT,
  crn_Abbr    TEXT,
  crn_CoName  TEXT,
  crn_Sex     TEXT,
  crn_UserID  BLOB,
  crn_LevelID BLOB,
  crn_Source  BLOB,
  crn_TlpNum  TEXT,
  crn_PhnNum  TEXT,
  crn_WeChat  TEXT,
  crn_Prv     TEXT,
  crn_City    TEXT,
  crn_Adr     TEXT,
  crn_LTime   TEXT,
  crn_CTime   TEXT,
  crn_CCount  INTEGER DEFAULT 0,
  crn_CTimeAvgLen REAL DEFAULT 0,
  crn_C_0 TEXT, crn_C_1 TEXT, crn_C_2 TEXT, crn_C_3 TEXT, crn_C_4 TEXT, crn_C_5 TEXT, crn_C_6 TEXT,
  crn_C_7 TEXT, crn_C_8 TEXT, crn_C_9 TEXT, crn_C_10 TEXT, crn_C_11 TEXT, crn_C_12 TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);

-- Custom-field definitions by module code.
CREATE TABLE c_crmfld (
  crf_ID   BLOB NOT NULL PRIMARY KEY,
  crf_CC   INTEGER DEFAULT 0,
  crf_Fld  TEXT,
  crf_Cpt  TEXT,
  crf_Type INTEGER DEFAULT 0,
  crf_List TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);

-- Communication records of a resource or customer (crc_CRNID is the person's id,
-- the same value on both sides once a resource has become a customer).
CREATE TABLE c_crmcomm (
  crc_ID       BLOB NOT NULL PRIMARY KEY,
  crc_CRNID    BLOB,
  crc_TypeID   INTEGER DEFAULT 0,
  crc_UserID   BLOB,
  crc_Time     TEXT,
  crc_TimeLen  TEXT,
  crc_Type     TEXT,
  crc_TypeNode TEXT,
  crc_Init     TEXT,
  crc_together TEXT,
  crc_keyword  TEXT,
  crc_comm     TEXT,
  crc_OLevelID BLOB,
  crc_NLevelID BLOB,
  crc_IsDeal   INTEGER DEFAULT 0,
  crc_C_0 TEXT, crc_C_1 TEXT, crc_C_2 TEXT, crc_C_3 TEXT, crc_C_4 TEXT, crc_C_5 TEXT, crc_C_6 TEXT,
  crc_C_7 TEXT, crc_C_8 TEXT, crc_C_9 TEXT, crc_C_10 TEXT, crc_C_11 TEXT, crc_C_12 TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE INDEX ix_c_crmcomm_crn ON c_crmcomm (crc_CRNID);

-- Reminders a user sets for himself or a colleague; read by the home calendar.
CREATE TABLE s_notice (
  nt_ID         BLOB NOT NULL PRIMARY KEY,
  nt_Name       TEXT,
  nt_Node       TEXT,
  nt_ImgIdx     INTEGER DEFAULT 0,
  nt_Type       TEXT,
  nt_TypeID     INTEGER DEFAULT 0,
  nt_FromID     BLOB,
  nt_Date       TEXT,
  nt_Count      INTEGER DEFAULT 0,
  nt_ToDate     TEXT,
  nt_ToTime     TEXT,
  nt_ToWeek     INTEGER DEFAULT 0,
  nt_ToMonth    INTEGER DEFAULT 0,
  nt_FromUserID BLOB,
  nt_ToUserID   BLOB,
  nt_NtList     INTEGER DEFAULT 0,
  nt_Top        INTEGER DEFAULT 10,
  nt_TimeLen    INTEGER DEFAULT 0,
  nt_End        INTEGER DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
