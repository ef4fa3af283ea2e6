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

-- Indexes the home page's reads need on tables whose schema is still being
-- reworked (the CRM tables, reminders and the pending placeholders); the
-- others stand beside their tables. CRM resources by the day of their
-- creation (an imported one's time carries a time of day) and by the
-- day of their last contact (or creation), communication records by their
-- day.
CREATE INDEX ix_c_crmcust_ctime ON c_crmcust (UserCode, AccBookID, SUBSTR(crn_CTime, 1, 10));
CREATE INDEX ix_c_crmcomm_day ON c_crmcomm (UserCode, AccBookID, SUBSTR(crc_Time, 1, 10));
CREATE INDEX ix_c_crmcust_lday ON c_crmcust (UserCode, AccBookID, SUBSTR(IFNULL(NULLIF(crn_LTime, ''), crn_CTime), 1, 10));
-- Rows marked for upload (UpdateCt 0), counted table by table on every
-- refresh of the home page: a partial index holds only the marked rows.
CREATE INDEX ix_c_crmcomm_marked ON c_crmcomm (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_c_crmcust_marked ON c_crmcust (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_c_crmexc_marked ON c_crmexc (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_c_crmfld_marked ON c_crmfld (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_i_inve_marked ON i_inve (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_s_notice_marked ON s_notice (UserCode) WHERE UpdateCt = 0;
