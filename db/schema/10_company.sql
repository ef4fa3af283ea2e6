-- The company account, its books, branches, users and permission groups, the
-- category table of the dictionaries, and the logons remembered on this
-- machine. Company ids, book ids and branch ids are numbers the server gives.

CREATE TABLE a_ccunt (
  acc_ID       INTEGER NOT NULL PRIMARY KEY,
  acc_Type     INTEGER DEFAULT 0,
  acc_Lname    TEXT,
  acc_PhNum    TEXT,
  acc_Lastdate TEXT,
  acc_Lcount   INTEGER DEFAULT 0,
  State        INTEGER DEFAULT 1
);
CREATE INDEX ix_a_ccunt_lname ON a_ccunt (acc_Lname);

-- Company information: one row per company account.
CREATE TABLE a_neinfo (
  cef_Name  TEXT,
  cef_Tel   TEXT,
  cef_Add   TEXT,
  cef_Node  TEXT,
  -- what the company page edits besides the name: tax or registration
  -- number, contact person, industry, category ("1" trading, "2"
  -- production), registration date, main business, province, city, address,
  -- and the percentage of these filled in
  cef_TaxNum    TEXT,
  cef_Contact   TEXT,
  cef_Industr   TEXT,
  cef_Type      TEXT,
  cef_Date      TEXT,
  cef_MAreas    TEXT,
  cef_Prv       TEXT,
  cef_City      TEXT,
  cef_Adr       TEXT,
  cef_DoneRatio INTEGER DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER NOT NULL PRIMARY KEY, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);

-- Version records by account type.
CREATE TABLE a_version (
  av_ID   INTEGER NOT NULL PRIMARY KEY,
  av_Name TEXT,
  av_Node TEXT,
  State   INTEGER DEFAULT 1
);

-- Reward points: one row per company account.
CREATE TABLE a_score (
  ar_Gold INTEGER DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER NOT NULL PRIMARY KEY, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);

CREATE TABLE b_accbook (
  ab_ID          INTEGER NOT NULL PRIMARY KEY,
  ab_IsMain      INTEGER DEFAULT 0,
  ab_Name        TEXT,
  ab_Date        TEXT,
  ab_PerBegin    INTEGER DEFAULT 0,
  ab_PerNow      INTEGER DEFAULT 0,
  ab_PerBeginDay INTEGER DEFAULT 0,
  ab_IsWizard    INTEGER DEFAULT 1,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE INDEX ix_b_accbook_user ON b_accbook (UserCode);

-- Branches.
CREATE TABLE b_afflt (
  af_ID     INTEGER NOT NULL PRIMARY KEY,
  af_IsMain INTEGER DEFAULT 0,
  af_Name   TEXT,
  af_Tel    TEXT,
  af_Add    TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE INDEX ix_b_afflt_user ON b_afflt (UserCode);

-- Users: a user is a contact (c_customer) with us_CNID = cn_ID.
CREATE TABLE b_user (
  us_CNID    BLOB NOT NULL PRIMARY KEY,
  us_State   INTEGER DEFAULT 1,
  us_IsMain  INTEGER DEFAULT 0,
  us_AffltID INTEGER DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE INDEX ix_b_user_user ON b_user (UserCode);

-- A user's logon and workspace row (passwords only in enciphered form).
CREATE TABLE b_userbook (
  au_CNID      BLOB NOT NULL PRIMARY KEY,
  au_LoginName TEXT,
  au_LoginDate TEXT,
  au_LoginPass TEXT,
  au_InitPass  TEXT,
  au_RoleID    BLOB,
  au_Afflts    TEXT,
  au_Books     TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE INDEX ix_b_userbook_login ON b_userbook (UserCode, au_LoginName);

-- Permission groups.
CREATE TABLE b_prvlg (
  prv_ID      BLOB NOT NULL PRIMARY KEY,
  prv_IsMain  INTEGER DEFAULT 0,
  prv_Name    TEXT,
  prv_Price   INTEGER DEFAULT 0,
  prv_Me      INTEGER DEFAULT 0,
  prv_Dept    INTEGER DEFAULT 0,
  prv_Afflt   INTEGER DEFAULT 0,
  prv_AccBook INTEGER DEFAULT 0,
  prv_Re      TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);

-- The category table: every dictionary kind is a set of rows told apart by
-- ct_Type (see the dictionary views).
CREATE TABLE b_type (
  ct_ID    BLOB NOT NULL PRIMARY KEY,
  ct_PID   BLOB,
  ct_Layer INTEGER DEFAULT 0,
  ct_Type  INTEGER NOT NULL DEFAULT 0,
  ct_Code  TEXT,
  ct_Name  TEXT,
  ct_Idx   INTEGER DEFAULT 0,
  ct_Node  TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE INDEX ix_b_type_kind ON b_type (UserCode, ct_Type);

-- Logons remembered on this machine (never uploaded).
-- One row per company account, book and branch that signed on here.
CREATE TABLE s_logonacc (
  la_UserCode INTEGER NOT NULL,
  la_BookID   INTEGER NOT NULL DEFAULT -1,
  la_AffID    INTEGER NOT NULL DEFAULT -1,
  la_Date     TEXT,
  State       INTEGER DEFAULT 1,
  PRIMARY KEY (la_UserCode, la_BookID, la_AffID)
);

CREATE TABLE s_logonuser (
  au_UserCode INTEGER NOT NULL,
  au_UID      BLOB NOT NULL,
  au_Name     TEXT,
  au_Date     TEXT,
  au_Pass     TEXT,
  au_Check    TEXT,  -- a salted one-way hash of the password, kept at the user's last online logon here
  State       INTEGER DEFAULT 1,
  PRIMARY KEY (au_UserCode, au_UID)
);
