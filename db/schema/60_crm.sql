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
  crn_CTimeAvgLen INTEGER DEFAULT 0,
  crn_C_0 TEXT, crn_C_1 TEXT, crn_C_2 TEXT, crn_C_3 TEXT, crn_C_4 TEXT, crn_C_5 TEXT, crn_C_6 TEXT,
  crn_C_7 TEXT, crn_C_8 TEXT, crn_C_9 TEXT, crn_C_10 TEXT, crn_C_11 TEXT, crn_C_12 TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
-- the resource list of a company and book, and the duplicate-phone check of
-- every save (a phone among the live resources of the company and book)
CREATE INDEX ix_c_crmcust_scope ON c_crmcust (UserCode, AccBookID, State);
CREATE INDEX ix_c_crmcust_phone ON c_crmcust (crn_PhnNum, UserCode, AccBookID, State);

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

CREATE TABLE c_crmcomm (
  crc_ID    BLOB NOT NULL PRIMARY KEY,
  crc_CRNID BLOB,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE INDEX ix_c_crmcomm_crn ON c_crmcomm (crc_CRNID);
