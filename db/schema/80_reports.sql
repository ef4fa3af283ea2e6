-- Print templates and each company's choice of template per record type.

-- Templates. rp_RprFile holds the template text exactly as it was imported
-- or saved (in the escaped form of every stored text, its ends untrimmed).
-- UserCode 0 marks a system template, shipped with this file and never
-- changed by a client; any other value is the company that owns it.
CREATE TABLE s_rereport (
  rp_ID       BLOB NOT NULL PRIMARY KEY,
  rp_Name     TEXT,
  rp_TypeIDs  TEXT,
  rp_IsG      INTEGER DEFAULT 0,
  rp_RprFile  TEXT,
  rp_imgFile  TEXT,
  rp_Date     TEXT,
  rp_Node     TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);

-- Choices: one row per record type (ur_ID, a re_ID) and company; an empty
-- ur_ReportID chooses the default layout.
CREATE TABLE s_recordnor (
  ur_ID       INTEGER NOT NULL,
  ur_ReportID BLOB,
  ur_Date     TEXT,
  AccPer INTEGER, UserCode INTEGER NOT NULL, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1,
  PRIMARY KEY (ur_ID, UserCode)
);

-- Rows marked for upload (UpdateCt 0), counted table by table on every
-- refresh of the home page: a partial index holds only the marked rows (a
-- row leaves it once uploaded), so the count reads what waits, not the table.
CREATE INDEX ix_s_recordnor_marked ON s_recordnor (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_s_rereport_marked ON s_rereport (UserCode) WHERE UpdateCt = 0;
