-- Fund documents with their entries, account movements, open items of
-- partners and the applications of payments to them.

CREATE TABLE f_finance (
  fn_ID        BLOB NOT NULL PRIMARY KEY,
  fn_TypeID    INTEGER DEFAULT 0,
  fn_Sign      INTEGER DEFAULT 0,
  fn_Code      TEXT,
  fn_SRID      BLOB,
  fn_CustID    BLOB,
  fn_CustToID  BLOB,
  fn_ProjectID BLOB,
  fn_Date      TEXT,
  fn_IsSR      INTEGER DEFAULT 0,
  fn_Amount    REAL DEFAULT 0,
  fn_Smm       TEXT,
  fn_GuyID     BLOB,
  fn_AttNum    INTEGER DEFAULT 0,
  fn_Auditing  INTEGER DEFAULT 0,
  fn_Node      TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE INDEX ix_f_finance_sr ON f_finance (fn_SRID);
CREATE INDEX ix_f_finance_sync ON f_finance (UserCode, UpdateCt);

CREATE TABLE f_financee (
  fne_ID       BLOB NOT NULL PRIMARY KEY,
  fne_FNID     BLOB,
  fne_SRID     BLOB,
  fne_SbjCode  INTEGER DEFAULT 0,
  fne_Somm     TEXT,
  fne_Money    REAL DEFAULT 0,
  fne_FnAccID  BLOB,
  fne_Date     TEXT,
  fne_Auditing INTEGER DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE INDEX ix_f_financee_fn ON f_financee (fne_FNID);
CREATE INDEX ix_f_financee_sr ON f_financee (fne_SRID);

-- Account movements: one row per fund entry that names an account.
CREATE TABLE f_acc (
  fac_ID BLOB NOT NULL PRIMARY KEY,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);

-- Open items: one row per document that creates a claim.
CREATE TABLE f_customer (
  fc_ID        BLOB NOT NULL PRIMARY KEY,
  fc_TypeID    INTEGER DEFAULT 0,
  fc_CustID    BLOB,
  fc_Date      TEXT,
  fc_Amount    REAL DEFAULT 0,
  fc_RsdAmount REAL DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE INDEX ix_f_customer_cust ON f_customer (fc_CustID);

-- Applications of fund entries to open items.
CREATE TABLE f_customee (
  fce_ID     BLOB NOT NULL,
  fce_FCID   BLOB NOT NULL,
  fce_SbjID  INTEGER DEFAULT 0,
  fce_TypeID INTEGER DEFAULT 0,
  fce_Amount REAL DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1,
  PRIMARY KEY (fce_ID, fce_FCID)
);
CREATE INDEX ix_f_customee_fc ON f_customee (fce_FCID);
