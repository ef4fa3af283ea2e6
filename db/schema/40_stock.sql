-- Stock documents with their lines and handler shares, invoices, stock rows,
-- cost links, last prices, stock checks, processing plans and projects.

CREATE TABLE m_stockrecord (
  sr_ID        BLOB NOT NULL PRIMARY KEY,
  sr_TypeID    INTEGER DEFAULT 0,
  sr_Sign      INTEGER DEFAULT 0,
  sr_PdID      BLOB,
  sr_Code      TEXT,
  sr_BackID    BLOB,
  sr_IsBack    INTEGER DEFAULT 0,
  sr_PurCode   TEXT,
  sr_PurID     BLOB,
  sr_CustID    BLOB,
  sr_CustNM    TEXT,
  sr_Date      TEXT,
  sr_ArDate    TEXT,
  sr_DepotID   BLOB,
  sr_DepotNM   TEXT,
  sr_DepotToID BLOB,
  sr_DepotToNM TEXT,
  sr_Node      TEXT,
  sr_GuyID     BLOB,
  sr_GuyNM     TEXT,
  sr_CmBrief   TEXT,
  sr_Auditing  INTEGER DEFAULT 0,
  sr_IsIcvEnd  INTEGER DEFAULT 0,
  sr_LogstID   BLOB,
  sr_LogCode   TEXT,
  sr_LogAddr   TEXT,
  sr_ProjectID BLOB,
  sr_PlanID    BLOB,
  sr_ContraID  BLOB,
  sr_SumMoney  REAL DEFAULT 0,
  sr_IsValued  INTEGER DEFAULT 0,
  sr_AudDate   TEXT,
  sr_IsEnd     INTEGER DEFAULT 0,
  OldDate      TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE INDEX ix_m_stockrecord_scope ON m_stockrecord (UserCode, AccBookID, sr_TypeID, sr_Date);
CREATE INDEX ix_m_stockrecord_sync ON m_stockrecord (UserCode, UpdateCt);

CREATE TABLE m_stockrecorde (
  sre_ID         BLOB NOT NULL PRIMARY KEY,
  sre_SRID       BLOB,
  sre_TypeID     INTEGER DEFAULT 0,
  sre_PurEID     BLOB,
  sre_SREID      BLOB,
  sre_CmID       BLOB,
  sre_CmCode     TEXT,
  sre_CmBarCode  TEXT,
  sre_CmNM       TEXT,
  sre_Spec       TEXT,
  sre_BUnit      TEXT,
  sre_Unit       TEXT,
  sre_Units      TEXT,
  sre_UnitList   TEXT,
  sre_PriceDN    TEXT,
  sre_Price      REAL DEFAULT 0,
  sre_Num        REAL DEFAULT 0,
  sre_ExpMoney   REAL DEFAULT 0,
  sre_Amount     REAL DEFAULT 0,
  sre_IsValued   INTEGER DEFAULT 0,
  sre_DepotID    BLOB,
  sre_Depot      TEXT,
  sre_DepotToID  BLOB,
  sre_DepotTo    TEXT,
  sre_InvPos     TEXT,
  sre_ShelDays   INTEGER DEFAULT 0,
  sre_ShelSDate  TEXT,
  sre_ShelEDate  TEXT,
  sre_IMEI       TEXT,
  sre_IsIMEI     INTEGER DEFAULT 0,
  sre_BNum       REAL DEFAULT 0,
  sre_BPrice     REAL DEFAULT 0,
  sre_BAmount    REAL DEFAULT 0,
  sre_CostNum    REAL DEFAULT 0,
  sre_CostPrice  REAL DEFAULT 0,
  sre_CostAmount REAL DEFAULT 0,
  sre_Tax        REAL DEFAULT 0,
  sre_IsAccnt    INTEGER DEFAULT 0,
  sre_CostAccID  INTEGER DEFAULT 0,
  sre_Node       TEXT,
  sre_IsEnd      INTEGER DEFAULT 0,
  sre_Logst      TEXT,
  sre_LogstCode  TEXT,
  OldDate        TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
-- The indexes of the line table, each written with every line stored, so
-- each one is kept only for readers that need it:
--   ix_m_stockrecorde_sr       the lines of a document (reading, saving and
--                              auditing a document, the document list's
--                              line texts, the reports' joins to headers);
--   ix_m_stockrecorde_sync     the company's rows by change counter: the rows
--                              marked for upload (UpdateCt = 0) on the client,
--                              the rows above a client's counter on the
--                              server, which starts from this same file;
--   ix_m_stockrecorde_key      the lines of a costing key in time order
--                              (41_stockdocs.sql);
--   ix_m_stockrecorde_pure     only the lines made from an order line
--                              (41_stockdocs.sql);
--   ix_m_stockrecorde_sn       only the lines of a batch or serial number
--                              (41_stockdocs.sql);
--   ix_m_stockrecorde_returns  only the returns (45_costing.sql).
-- Its triggers (46_costckpt.sql, 47_stockmonth.sql; its insert triggers
-- 48_stocklines.sql) keep the costing checkpoints and the kept months right.
CREATE INDEX ix_m_stockrecorde_sr ON m_stockrecorde (sre_SRID);
CREATE INDEX ix_m_stockrecorde_sync ON m_stockrecorde (UserCode, UpdateCt);

-- Handler shares of a document.
CREATE TABLE m_stockrecordg (
  srg_ID     BLOB NOT NULL PRIMARY KEY,
  srg_SRID   BLOB,
  srg_GuyID  BLOB,
  srg_Rate   REAL DEFAULT 100,
  srg_Item   TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE INDEX ix_m_stockrecordg_sr ON m_stockrecordg (srg_SRID);

CREATE TABLE m_invoice (
  mi_ID      BLOB NOT NULL PRIMARY KEY,
  mi_TypeID  INTEGER DEFAULT 0,
  mi_Money   REAL DEFAULT 0,
  mi_Date    TEXT,
  mi_CoName  TEXT,
  mi_Code    TEXT,
  mi_TaxNum  TEXT,
  mi_Type    INTEGER DEFAULT 0,
  mi_Node    TEXT,
  mi_GuyID   BLOB,
  mi_Refund  INTEGER DEFAULT 1,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);

-- Invoice lines: every line of an invoice carries its invoice's id.
CREATE TABLE m_invoicee (
  mie_ID    BLOB NOT NULL,
  mie_SRID  BLOB NOT NULL,
  mie_Money REAL DEFAULT 0,
  mie_Type  INTEGER DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1,
  PRIMARY KEY (mie_ID, mie_SRID)
);
CREATE INDEX ix_m_invoicee_sr ON m_invoicee (mie_SRID);

-- Stock: one row per commodity and depot.
CREATE TABLE i_inv (
  i_ID        BLOB NOT NULL PRIMARY KEY,
  i_CmID      BLOB,
  i_DepotID   BLOB,
  i_DepotPost TEXT,
  i_Num       REAL DEFAULT 0,
  i_Amount    REAL DEFAULT 0,
  i_Price     REAL DEFAULT 0,
  i_Max       REAL DEFAULT 0,
  i_Min       REAL DEFAULT 0,
  i_OderNum   REAL DEFAULT 0,
  i_SellNum   REAL DEFAULT 0,
  i_Missing   REAL DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE INDEX ix_i_inv_cm ON i_inv (i_CmID, i_DepotID);

-- Cost links between a receiving line and an issuing line.
CREATE TABLE i_invacce (
  ive_InID   BLOB NOT NULL,
  ive_OutID  BLOB NOT NULL,
  ive_Num    REAL DEFAULT 0,
  ive_Amount REAL DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1,
  PRIMARY KEY (ive_InID, ive_OutID)
);
-- The links of an issuing line: ix_i_invacce_out_sums (45_costing.sql).

-- The same links again, in the same shape, as earlier versions wrote them.
-- No reader of this program reads them (every reader uses i_invacce), and the
-- costing run no longer writes them; the table stays because the
-- synchronisation exchanges its rows with the server and the other clients of
-- the company, whose files hold it, so a file without it would refuse what
-- they send.
CREATE TABLE i_invaccp (
  ivp_InID   BLOB NOT NULL,
  ivp_OutID  BLOB NOT NULL,
  ivp_Num    REAL DEFAULT 0,
  ivp_Amount REAL DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1,
  PRIMARY KEY (ivp_InID, ivp_OutID)
);
-- No reader looks its rows up by the issuing line: no index on it.

-- Last prices per commodity and partner.
CREATE TABLE i_price (
  pc_CmID   BLOB NOT NULL,
  pc_CustID BLOB NOT NULL,
  pc_Sell   REAL DEFAULT 0,
  pc_Cost   REAL DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1,
  PRIMARY KEY (pc_CmID, pc_CustID)
);

-- Stock check sheets.
CREATE TABLE i_invchecks (
  ic_ID      BLOB NOT NULL PRIMARY KEY,
  ic_Code    TEXT,
  ic_DepotID BLOB,
  ic_Date    TEXT,
  ic_GuyID   BLOB,
  ic_Node    TEXT,
  ic_QryData TEXT,
  ic_DeID    BLOB,
  ic_PrID    BLOB,
  ic_DeSt    INTEGER DEFAULT 0,
  ic_PrSt    INTEGER DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);

CREATE TABLE i_invcheckse (
  ice_ID      BLOB NOT NULL PRIMARY KEY,
  ice_IcID    BLOB,
  ice_DepotID BLOB,
  ice_CmID    BLOB,
  ice_InvNum  REAL DEFAULT 0,
  ice_ChkNum  REAL DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE INDEX ix_i_invcheckse_ic ON i_invcheckse (ice_IcID);
-- the sheet list's commodity filter
CREATE INDEX ix_i_invcheckse_cm ON i_invcheckse (ice_CmID);

-- Processing plans. pl_IsEnd is the completion: 0 not processed, 1 the
-- posted product quantity of the documents naming the plan reached the
-- planned quantity, 2 closed or voided before that (recomputed by
-- stock/uPlanEnd whenever a posting or the plan's State changes).
CREATE TABLE d_plan (
  pl_ID        BLOB NOT NULL PRIMARY KEY,
  pl_ProjectID BLOB,
  pl_InvID     BLOB,
  pl_BH        TEXT,
  pl_Name      TEXT,
  pl_Date      TEXT,
  pl_TypeID    INTEGER DEFAULT 0,
  pl_ADType    INTEGER DEFAULT 1,
  pl_DepotID   BLOB,
  pl_DepotToID BLOB,
  pl_CmdID     BLOB,
  pl_CmdNM     TEXT,
  pl_CmNum     REAL DEFAULT 0,
  pl_CmUnit    TEXT,
  pl_Node      TEXT,
  pl_GuyID     BLOB,
  pl_IsEnd     INTEGER DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);

CREATE TABLE d_project (
  pr_ID        BLOB NOT NULL PRIMARY KEY,
  pr_BH        TEXT,
  pr_Name      TEXT,
  pr_Type      TEXT,
  pr_CustID    BLOB,
  pr_CustNM    TEXT,
  pr_Date      TEXT,
  pr_SDate     TEXT,
  pr_EDate     TEXT,
  pr_Peri      INTEGER DEFAULT 0,
  pr_GuyID     BLOB,
  pr_DepotID   BLOB,
  pr_Budget    REAL DEFAULT 0,
  pr_InvID     BLOB,
  pr_PayID     BLOB,
  pr_State     TEXT,
  pr_StateList TEXT,
  pr_Node      TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);

-- Assembly and disassembly templates: a stored picture of a document of one
-- product (tp_CmdID). tp_GT, tp_GC and tp_GB hold the parts, the scrap and
-- the expenses as JSON texts; tp_Node is their summary. tp_DepoyToID is the
-- parts depot (the column keeps this spelling).
CREATE TABLE s_adtemplate (
  tp_ID        BLOB NOT NULL PRIMARY KEY,
  tp_Date      TEXT,
  tp_ADType    INTEGER DEFAULT 1,
  tp_TypeID    INTEGER DEFAULT 0,
  tp_DepotID   BLOB,
  tp_DepoyToID BLOB,
  tp_Name      TEXT,
  tp_CmdID     BLOB,
  tp_CmdNM     TEXT,
  tp_CmNum     REAL DEFAULT 0,
  tp_CmUnit    TEXT,
  tp_GT        TEXT,
  tp_GC        TEXT,
  tp_GB        TEXT,
  tp_Node      TEXT,
  tp_ADate     TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE INDEX ix_s_adtemplate_cm ON s_adtemplate (tp_CmdID);

-- The documents of a processing plan and of a project, and the fund
-- documents of a project (the completion views of 45_production.sql).
CREATE INDEX ix_m_stockrecord_plan ON m_stockrecord (sr_PlanID);
CREATE INDEX ix_m_stockrecord_project ON m_stockrecord (sr_ProjectID);
-- The plans of a product (the open plans the assembly page offers).
CREATE INDEX ix_d_plan_cm ON d_plan (pl_CmdID);

-- Stock documents still open (saved and not audited, drafts, hung): the
-- home page's views of open documents state this condition in the same words.
CREATE INDEX ix_m_stockrecord_open ON m_stockrecord (UserCode, AccBookID) WHERE sr_Auditing = 0 AND State IN (1, 4, 5);
-- Invoices registered by day (the home page reads one day of them).
CREATE INDEX ix_m_invoice_scope ON m_invoice (UserCode, AccBookID, mi_Date);
-- Orders by their arrival day (the home page's lists of orders past it).
CREATE INDEX ix_m_stockrecord_ardate ON m_stockrecord (UserCode, AccBookID, sr_TypeID, sr_ArDate);
-- Rows marked for upload (UpdateCt 0), counted table by table on every
-- refresh of the home page: a partial index holds only the marked rows (a
-- row leaves it once uploaded), so the count reads what waits, not the table.
CREATE INDEX ix_d_plan_marked ON d_plan (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_d_project_marked ON d_project (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_i_inv_marked ON i_inv (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_i_invacce_marked ON i_invacce (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_i_invaccp_marked ON i_invaccp (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_i_invchecks_marked ON i_invchecks (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_i_invcheckse_marked ON i_invcheckse (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_i_price_marked ON i_price (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_m_invoicee_marked ON m_invoicee (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_m_stockrecordg_marked ON m_stockrecordg (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_s_adtemplate_marked ON s_adtemplate (UserCode) WHERE UpdateCt = 0;
