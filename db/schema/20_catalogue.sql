-- Shipped catalogues (record types, record groups, subjects, addresses) and
-- the company's log, reminders and print settings.

-- Record types (numbers below 1000).
CREATE TABLE s_recordno (
  re_ID     INTEGER NOT NULL PRIMARY KEY,
  re_Name   TEXT,
  re_Type   INTEGER DEFAULT 0,
  re_Prefix TEXT,
  re_MenuID INTEGER DEFAULT 0,
  re_Class  TEXT,
  re_IsShow INTEGER DEFAULT 1,
  re_IsRP   INTEGER DEFAULT 0,
  re_Rate   INTEGER DEFAULT 0,
  State     INTEGER DEFAULT 1
);

-- Record groups (menu items, numbers from 1000 up).
CREATE TABLE s_recordnog (
  reg_ID      INTEGER NOT NULL PRIMARY KEY,
  reg_Name    TEXT,
  reg_ExcReID TEXT,
  reg_MenuID  INTEGER DEFAULT 0,
  reg_Idx     INTEGER DEFAULT 0,
  reg_Rate    INTEGER DEFAULT 0,
  State       INTEGER DEFAULT 1
);

-- Accounting subjects (income and expense kinds, fund entry subjects).
CREATE TABLE s_sbjcode (
  sc_ID     INTEGER NOT NULL PRIMARY KEY,
  sc_Name   TEXT,
  sc_Type   INTEGER DEFAULT 0,
  sc_Group  INTEGER DEFAULT 0,
  sc_Coe    INTEGER DEFAULT 0,
  sc_CoeCur INTEGER DEFAULT 0,
  sc_IO     INTEGER DEFAULT 0,
  sc_Node   TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);

-- Provinces with the comma list of their cities.
CREATE TABLE s_address (
  Provinces TEXT NOT NULL PRIMARY KEY,
  City      TEXT,
  Idx       INTEGER DEFAULT 0
);

-- The user operation log.
CREATE TABLE s_userlog (
  ul_ID       BLOB NOT NULL PRIMARY KEY,
  ul_SourceID BLOB,
  ul_Date     TEXT,
  ul_EditType TEXT,
  ul_Data     TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE INDEX ix_s_userlog_source ON s_userlog (ul_SourceID);
CREATE INDEX ix_s_userlog_sync ON s_userlog (UserCode, UpdateCt);
