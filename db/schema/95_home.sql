-- The home page: its widget definitions and the system messages its ticker
-- shows.

-- Widget definitions, shipped with this file (db/catalogue/homework.json)
-- and read by every company alike. h_ShowType: 1 indicator, 2 trend, 3
-- ratio, 4 list. h_Idx is the widget's bit in the user's selection masks,
-- one power of two per widget within its kind. An indicator's h_Caption
-- holds four comma-separated items (first and second caption, first and
-- second tip format, each format with one real-number placeholder) and its
-- h_Unit two (the units of the two figures); any other widget's h_Caption
-- is its caption. h_SubType ("类别") and h_Node ("备注") are shown in the
-- configuration dialog. Only rows with State 1 are read.
CREATE TABLE s_homework (
  h_ID       INTEGER NOT NULL PRIMARY KEY,
  h_Idx      INTEGER DEFAULT 0,
  h_ShowType INTEGER DEFAULT 0,
  h_Caption  TEXT,
  h_ImgIdx   INTEGER DEFAULT 0,
  h_Unit     TEXT,
  h_SubType  TEXT,
  h_Node     TEXT,
  State      INTEGER DEFAULT 1
);

-- System messages the server hands down (the message am_ID, its kind
-- am_VerType and its text am_Name), shown by the system ticker while State
-- is 1.
CREATE TABLE s_sysmess (
  sm_ID      BLOB NOT NULL PRIMARY KEY,
  am_ID      BLOB,
  am_VerType INTEGER DEFAULT 0,
  am_Name    TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);

-- Indexes the home page's reads need so that today's figures do not grow
-- with the history: each reads the book's rows of one day (or the few open
-- ones) instead of every row of the book.
-- Stock documents still open (saved and not audited, drafts, hung): the
-- views of open documents state this condition in the same words.
CREATE INDEX ix_m_stockrecord_open ON m_stockrecord (UserCode, AccBookID) WHERE sr_Auditing = 0 AND State IN (1, 4, 5);
-- Invoices registered by day.
CREATE INDEX ix_m_invoice_scope ON m_invoice (UserCode, AccBookID, mi_Date);
-- CRM resources by creation day, communication records by their day, and
-- customers by the day they became customers.
CREATE INDEX ix_c_crmcust_ctime ON c_crmcust (UserCode, AccBookID, crn_CTime);
CREATE INDEX ix_c_crmcomm_day ON c_crmcomm (UserCode, AccBookID, SUBSTR(crc_Time, 1, 10));
CREATE INDEX ix_c_customere_ztime ON c_customere (cne_ZTime);
-- Orders by their arrival day (the lists of orders past it), and open items
-- by their day (the lists of items that fell overdue this month).
CREATE INDEX ix_m_stockrecord_ardate ON m_stockrecord (UserCode, AccBookID, sr_TypeID, sr_ArDate);
CREATE INDEX ix_f_customer_date ON f_customer (UserCode, AccBookID, fc_Date);
-- CRM resources by the day of their last contact (or creation): the list of
-- resources that dropped out of contact reads one month of them.
CREATE INDEX ix_c_crmcust_lday ON c_crmcust (UserCode, AccBookID, SUBSTR(IFNULL(NULLIF(crn_LTime, ''), crn_CTime), 1, 10));
-- The rows of a company marked for upload (UpdateCt 0), counted on every
-- refresh of the home page for its calendar's warning, table by table with
-- the company and UpdateCt = 0 in the condition: the uploaded tables that
-- have no index by company and change counter get a partial one that holds
-- only the marked rows (a row leaves it once uploaded), so that the count
-- reads what waits instead of the whole table.
CREATE INDEX ix_b_cmmdtunit_marked ON b_cmmdtunit (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_b_depot_marked ON b_depot (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_b_fnaccount_marked ON b_fnaccount (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_c_crmcomm_marked ON c_crmcomm (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_c_crmcust_marked ON c_crmcust (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_c_crmexc_marked ON c_crmexc (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_c_crmfld_marked ON c_crmfld (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_c_customera_marked ON c_customera (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_c_customere_marked ON c_customere (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_d_plan_marked ON d_plan (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_d_project_marked ON d_project (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_f_acc_marked ON f_acc (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_f_customee_marked ON f_customee (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_f_customer_marked ON f_customer (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_i_inv_marked ON i_inv (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_i_invacce_marked ON i_invacce (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_i_invaccp_marked ON i_invaccp (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_i_invchecks_marked ON i_invchecks (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_i_invcheckse_marked ON i_invcheckse (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_i_inve_marked ON i_inve (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_i_price_marked ON i_price (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_m_invoicee_marked ON m_invoicee (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_m_stockrecordg_marked ON m_stockrecordg (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_s_adtemplate_marked ON s_adtemplate (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_s_notice_marked ON s_notice (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_s_recordnor_marked ON s_recordnor (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_s_rereport_marked ON s_rereport (UserCode) WHERE UpdateCt = 0;
