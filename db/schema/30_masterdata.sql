-- Master data: commodities, unit groups, depots, money accounts, contacts
-- (customers, suppliers and the persons of users) with their extension.

CREATE TABLE b_cmmdt (
  c_ID        BLOB NOT NULL PRIMARY KEY,
  c_PID       BLOB,
  c_IsMain    INTEGER DEFAULT 1,
  c_Code      TEXT,
  c_MCode     TEXT,
  c_CodeIdx   INTEGER DEFAULT 0,
  c_Name      TEXT,
  c_BarCode   TEXT,
  c_Abbr      TEXT,
  c_Spec      TEXT,
  c_PrName    TEXT,
  c_PrValue   TEXT,
  c_UnitsID   BLOB,
  c_Units     TEXT,
  c_UnitBase  TEXT,
  c_UnitIn    TEXT,
  c_UnitOut   TEXT,
  c_TypeID    BLOB,
  c_Tag       TEXT,
  c_BrandID   BLOB,
  c_DIMID     BLOB,
  c_Nature    TEXT,
  c_FineID    INTEGER DEFAULT 0,
  c_FineNM    TEXT,
  c_UnitMTID  BLOB,
  c_CostAccID INTEGER DEFAULT 0,
  c_CostAccNM TEXT,
  c_TaxRate   REAL DEFAULT 0,
  c_Price     REAL DEFAULT 0,
  c_PrcWTO    REAL DEFAULT 0,
  c_PrcVIP    REAL DEFAULT 0,
  c_PrcNET    REAL DEFAULT 0,
  c_PrcCHAN   REAL DEFAULT 0,
  c_PrcLOW    REAL DEFAULT 0,
  c_ShelDay   INTEGER DEFAULT 0,
  c_ShelWDays INTEGER DEFAULT 0,
  c_PrExcList TEXT,
  c_Node      TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE INDEX ix_b_cmmdt_scope ON b_cmmdt (UserCode, AccBookID, State);
CREATE INDEX ix_b_cmmdt_code ON b_cmmdt (c_Code);
CREATE INDEX ix_b_cmmdt_sync ON b_cmmdt (UserCode, UpdateCt);

-- Unit groups: one row per unit string a company uses.
CREATE TABLE b_cmmdtunit (
  cu_ID    BLOB NOT NULL PRIMARY KEY,
  cu_Unt   TEXT,
  cu_isUnt INTEGER DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);

CREATE TABLE b_depot (
  dp_ID        BLOB NOT NULL PRIMARY KEY,
  dp_Name      TEXT,
  dp_IsPos     INTEGER DEFAULT 0,
  dp_System    INTEGER DEFAULT 0,
  dp_MngUserID BLOB,
  dp_Tel       TEXT,
  dp_Add       TEXT,
  dp_Node      TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);

-- Money accounts (cash, bank).
CREATE TABLE b_fnaccount (
  fa_ID   BLOB NOT NULL PRIMARY KEY,
  fa_Fix  INTEGER DEFAULT 0,
  fa_Code TEXT,
  fa_Name TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);

-- Contacts: customers, suppliers and the persons of users.
CREATE TABLE c_customer (
  cn_ID      BLOB NOT NULL PRIMARY KEY,
  cn_TypeID  BLOB,
  cn_Code    TEXT,
  cn_Name    TEXT,
  cn_Abbr    TEXT,
  cn_CoName  TEXT,
  cn_IsCust  INTEGER DEFAULT 0,
  cn_IsSupp  INTEGER DEFAULT 0,
  cn_IsUser  INTEGER DEFAULT 0,
  cn_UserID  BLOB,
  cn_Sex     TEXT,
  cn_PriceTp INTEGER DEFAULT 1,
  cn_InvInfo TEXT,
  cn_Sign    INTEGER DEFAULT 0,
  cn_System  INTEGER DEFAULT 0,
  cn_FcAR    REAL DEFAULT 0,
  cn_FcAP    REAL DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE INDEX ix_c_customer_scope ON c_customer (UserCode, State);
CREATE INDEX ix_c_customer_sync ON c_customer (UserCode, UpdateCt);

-- The one-to-one extension of a contact (cne_ID = cn_ID).
CREATE TABLE c_customere (
  cne_ID      BLOB NOT NULL PRIMARY KEY,
  cne_UserID  BLOB,
  cne_LevelID BLOB,
  cne_Source  BLOB,
  cne_TlpNum  TEXT,
  cne_PhnNum  TEXT,
  cne_WeChat  TEXT,
  cne_Prv     TEXT,
  cne_City    TEXT,
  cne_Adr     TEXT,
  cne_LTime   TEXT,
  cne_CTime   TEXT,
  cne_CCount  INTEGER DEFAULT 0,
  cne_ZTime   TEXT,
  cne_CTimeAvgLen REAL DEFAULT 0,
  cne_Node    TEXT,
  cne_C_0 TEXT, cne_C_1 TEXT, cne_C_2 TEXT, cne_C_3 TEXT, cne_C_4 TEXT, cne_C_5 TEXT, cne_C_6 TEXT,
  cne_C_7 TEXT, cne_C_8 TEXT, cne_C_9 TEXT, cne_C_10 TEXT, cne_C_11 TEXT, cne_C_12 TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);

-- Delivery addresses of a contact.
CREATE TABLE c_customera (
  ca_ID      BLOB NOT NULL PRIMARY KEY,
  ca_CustID  BLOB,
  ca_CnID    BLOB,
  ca_Contact TEXT,
  ca_Tel     TEXT,
  ca_Prv     TEXT,
  ca_City    TEXT,
  ca_Adr     TEXT,
  ca_IsDef   INTEGER DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE INDEX ix_c_customera_cust ON c_customera (ca_CustID);
CREATE INDEX ix_c_customera_cn ON c_customera (ca_CnID, State);

-- Customers by the day they became customers (the home page reads one day;
-- an imported partner's time carries a time of day).
CREATE INDEX ix_c_customere_ztime ON c_customere (SUBSTR(cne_ZTime, 1, 10));
-- Rows marked for upload (UpdateCt 0), counted table by table on every
-- refresh of the home page: a partial index holds only the marked rows (a
-- row leaves it once uploaded), so the count reads what waits, not the table.
CREATE INDEX ix_b_cmmdtunit_marked ON b_cmmdtunit (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_b_depot_marked ON b_depot (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_b_fnaccount_marked ON b_fnaccount (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_c_customera_marked ON c_customera (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_c_customere_marked ON c_customere (UserCode) WHERE UpdateCt = 0;
