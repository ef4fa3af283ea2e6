-- Meta tables: the table map, the file version, settings, synchronisation
-- marks and the local error log.

-- Logical item (its name, e.g. 'diCmmdt') -> physical table or view.
-- T_ToClient 1: the table's locally changed rows are uploaded;
-- T_IsAccPer 1: only those of the current accounting period.
CREATE TABLE s_table (
  T_Key       TEXT NOT NULL PRIMARY KEY,
  T_TableName TEXT NOT NULL,
  T_ToClient  INTEGER NOT NULL DEFAULT 0,
  T_IsAccPer  INTEGER NOT NULL DEFAULT 0,
  T_Node      TEXT
);

-- The version of the file's layout, read at logon.
CREATE TABLE z_var (
  ver INTEGER NOT NULL
);

-- Key and value settings; saving a setting again replaces its row.
CREATE TABLE cs_ini (
  ini_Type  TEXT NOT NULL,
  ini_Name  TEXT NOT NULL,
  ini_Value TEXT,
  UserCode  INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (ini_Type, ini_Name, UserCode)
);

-- The last change counter received from the server, one row per company.
CREATE TABLE al_timestamp (
  UserCode   INTEGER NOT NULL PRIMARY KEY,
  UpdateCt   INTEGER NOT NULL DEFAULT 0,
  UpdateDate TEXT
);

-- Sync marks: rows written locally and stamped with the server's counter
-- once an upload was answered.
CREATE TABLE s_syslog (
  sl_ID   BLOB NOT NULL PRIMARY KEY,
  sl_Type INTEGER DEFAULT 0,
  sl_Text TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE INDEX ix_s_syslog_sync ON s_syslog (UserCode, UpdateCt);

-- Internal errors recorded on this machine (never uploaded).
CREATE TABLE s_errlog (
  err_ID   BLOB NOT NULL PRIMARY KEY,
  err_Text TEXT,
  err_node TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
