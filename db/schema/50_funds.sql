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
  fn_AudDate   TEXT,
  fn_Node      TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE INDEX ix_f_finance_sr ON f_finance (fn_SRID);
-- The fund documents of a project (d_projectfn).
CREATE INDEX ix_f_finance_project ON f_finance (fn_ProjectID);
-- Lists and navigation: the documents of a type and day within a book.
CREATE INDEX ix_f_finance_scope ON f_finance (UserCode, AccBookID, fn_TypeID, fn_Date);
CREATE INDEX ix_f_finance_sync ON f_finance (UserCode, UpdateCt);

-- Entries: a settlement spreads one entry over the documents it settles, so
-- an entry is keyed by its id together with the document it applies to. An
-- entry that applies to no document carries the all-zero id there (it reads
-- as empty).
CREATE TABLE f_financee (
  fne_ID       BLOB NOT NULL,
  fne_FNID     BLOB,
  fne_SRID     BLOB NOT NULL,
  fne_SbjCode  INTEGER DEFAULT 0,
  fne_Somm     TEXT,
  fne_Money    REAL DEFAULT 0,
  fne_FnAccID  BLOB,
  fne_Date     TEXT,
  fne_Auditing INTEGER DEFAULT 0,
  fne_AudDate  TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1,
  PRIMARY KEY (fne_ID, fne_SRID)
);
CREATE INDEX ix_f_financee_fn ON f_financee (fne_FNID);
CREATE INDEX ix_f_financee_sr ON f_financee (fne_SRID);
CREATE INDEX ix_f_financee_sync ON f_financee (UserCode, UpdateCt);

-- Account movements: one row per written entry that names an account, keyed
-- like the entry, so that the movements of an account add up to its entries.
CREATE TABLE f_acc (
  fac_ID      BLOB NOT NULL,
  fac_SRID    BLOB NOT NULL,
  fac_FNID    BLOB,
  fac_AccID   BLOB,
  fac_TypeID  INTEGER DEFAULT 0,
  fac_SbjCode INTEGER DEFAULT 0,
  fac_Amount  REAL DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1,
  PRIMARY KEY (fac_ID, fac_SRID)
);
CREATE INDEX ix_f_acc_fn ON f_acc (fac_FNID);
CREATE INDEX ix_f_acc_acc ON f_acc (fac_AccID);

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
CREATE INDEX ix_f_customer_cust ON f_customer (fc_CustID, State);
-- A partner's items still open, which its balance sums after every posting
-- (core/uPartnerBalance): only those rows, not every item the partner ever
-- had (a shop's walk-in customer has one for every sale, nearly all paid),
-- with what the sum reads of each, so that no item's row is visited (a
-- partner on credit can have thousands open).
CREATE INDEX ix_f_customer_open ON f_customer (fc_CustID, UserCode, fc_TypeID, fc_RsdAmount, State) WHERE State = 1 AND fc_RsdAmount > 0;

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

-- Open items by their day (the home page's lists of items that fell overdue).
CREATE INDEX ix_f_customer_date ON f_customer (UserCode, AccBookID, fc_Date);
-- Rows marked for upload (UpdateCt 0), counted table by table on every
-- refresh of the home page: a partial index holds only the marked rows (a
-- row leaves it once uploaded), so the count reads what waits, not the table.
CREATE INDEX ix_f_acc_marked ON f_acc (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_f_customee_marked ON f_customee (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_f_customer_marked ON f_customer (UserCode) WHERE UpdateCt = 0;
