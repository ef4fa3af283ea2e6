-- The stock kept by month: per commodity, depot, month ("yyyy-mm" of the
-- document's date), company and book, the sums of the posted stock lines
-- dated in that month, signed and costed as the report view i_invend_v signs
-- and costs them (receipts positive, an issue at what its valid cost links
-- took). The stock reports read the months before a day from here and only
-- the lines of the day's own month from the lines themselves, so that a
-- balance over a long history reads a few rows per commodity and depot.
-- Service commodities are kept too; the readers leave them out.
--
-- The rows are derived and never synchronised. A change of a posted line,
-- of its document's date or of an issue's cost links, by whatever writer,
-- marks the commodity, depot and month it touches in i_invmonthdirty (the
-- triggers below); a report reads no month of a marked key before it has
-- summed that key's month again from its lines (core/uStockMonth). A key
-- month without posted lines keeps no row, so that a balance lists exactly
-- the pairs that have lines up to its day.
--
-- Each kept month also holds the balance of its key at the month's end (the
-- month's sums added to the earlier months' in the months' order, as a
-- balance once summed them) and the key's next kept month ('9999-99' for
-- the last), both brought up to date with its sums: a balance reads one row
-- a key, the last kept month before the day's month (or up to it), however
-- many months the book holds. The month's sums are also kept apart by
-- their record type's direction as the movement summary sums them: what came
-- in (im_In*, record types of coefficient -1) and went out (im_Out*,
-- coefficient 1), each line signed by its type's refund sign.
CREATE TABLE i_invmonth (
  im_CmID     BLOB NOT NULL,
  im_DepotID  BLOB NOT NULL,
  im_Month    TEXT NOT NULL,
  UserCode    INTEGER NOT NULL,
  AccBookID   INTEGER NOT NULL,
  im_Num      REAL DEFAULT 0,
  im_Amount   REAL DEFAULT 0,
  im_InNum    REAL DEFAULT 0,
  im_InAmount REAL DEFAULT 0,
  im_OutNum   REAL DEFAULT 0,
  im_OutAmount REAL DEFAULT 0,
  im_EndNum   REAL,
  im_EndAmount REAL,
  im_NextMonth TEXT,
  PRIMARY KEY (im_CmID, im_DepotID, im_Month, UserCode, AccBookID)
);

-- The kept months of a pair in a book by month with their sums: a balance
-- reads every month of every pair up to its day from this index alone, in
-- the months' order as the table's key gives it.
CREATE INDEX ix_i_invmonth_sum ON i_invmonth (im_CmID, im_DepotID, UserCode, AccBookID, im_Month, im_Num, im_Amount);

-- The kept months of a book by their next month: the balance at the end of
-- a month M is, per key, the row with im_Month <= M < im_NextMonth, found in
-- the range im_NextMonth > M (for a day near the book's end, about one row a
-- key) from this index alone.
CREATE INDEX ix_i_invmonth_end ON i_invmonth (UserCode, AccBookID, im_NextMonth, im_Month, im_CmID, im_DepotID,
  im_EndNum, im_EndAmount);

-- The kept months of a book by month with what came in and went out: the
-- movement summary over whole months reads them from this index alone.
CREATE INDEX ix_i_invmonth_moves ON i_invmonth (UserCode, AccBookID, im_Month, im_CmID, im_DepotID, im_InNum,
  im_InAmount, im_OutNum, im_OutAmount);

-- The stock kept by day within the kept months: per commodity, depot,
-- month, company, book and document date (sr_Date as the document holds it)
-- with posted lines, the sums of those lines as i_invmonth sums them. A
-- balance at a day within a month that holds documents after it reads the
-- end of the month before (i_invmonth) and the kept dates of the day's month
-- up to the day, one row a key and date, instead of the month's lines (each
-- issue with its cost links). Without row ids: the key is the table. Summed
-- again with the months of its marks.
CREATE TABLE i_invday (
  id_CmID     BLOB NOT NULL,
  id_DepotID  BLOB NOT NULL,
  id_Month    TEXT NOT NULL,
  UserCode    INTEGER NOT NULL,
  AccBookID   INTEGER NOT NULL,
  id_Date     TEXT NOT NULL,
  id_Num      REAL DEFAULT 0,
  id_Amount   REAL DEFAULT 0,
  PRIMARY KEY (id_CmID, id_DepotID, id_Month, UserCode, AccBookID, id_Date)
) WITHOUT ROWID;

-- The kept dates of a book's month in date order with their sums: a balance
-- within the month reads those up to its day from this index alone.
CREATE INDEX ix_i_invday_month ON i_invday (UserCode, AccBookID, id_Month, id_Date, id_CmID, id_DepotID, id_Num,
  id_Amount);

CREATE TABLE i_invmonthdirty (
  imd_CmID    BLOB NOT NULL,
  imd_DepotID BLOB NOT NULL,
  imd_Month   TEXT NOT NULL,
  PRIMARY KEY (imd_CmID, imd_DepotID, imd_Month)
);

-- The purchases and sales kept by month: per commodity, depot, month, the
-- document's company, book and record type, the sums of the valid lines of
-- the valid, audited purchases, sales and their returns (102, 103, 122, 123,
-- 202, 203, 222, 223) dated in that month, signed by the type's refund sign
-- as the summaries by commodity sum them: base quantity, the sale's amount
-- and the cost amount. The summary by commodity of whole months reads them
-- (reports/uRCmmSumDB) instead of the months' lines. Derived, never
-- synchronised; the marks of i_invmonthdirty serve every kept table (the
-- triggers below also mark a valid line of such a document, audited or
-- not, and a document whose state, audit, type, company or book changes),
-- and the marked key months of all are summed again together
-- (core/uStockMonth).
CREATE TABLE i_salemonth (
  sm_CmID     BLOB NOT NULL,
  sm_DepotID  BLOB NOT NULL,
  sm_Month    TEXT NOT NULL,
  UserCode    INTEGER NOT NULL,
  AccBookID   INTEGER NOT NULL,
  sm_TypeID   INTEGER NOT NULL,
  sm_Num      REAL DEFAULT 0,
  sm_BAmount  REAL DEFAULT 0,
  sm_CostAmount REAL DEFAULT 0,
  PRIMARY KEY (sm_CmID, sm_DepotID, sm_Month, UserCode, AccBookID, sm_TypeID)
);

-- The kept months of a book by month and type with their sums: the summary
-- of whole months reads them from this index alone.
CREATE INDEX ix_i_salemonth_sum ON i_salemonth (UserCode, AccBookID, sm_Month, sm_TypeID, sm_CmID, sm_DepotID,
  sm_Num, sm_BAmount, sm_CostAmount);

-- The documents of a month by day: a report's lines of its day's month, the
-- check for documents dated after the day within it. On the month's text
-- (the readers ask for SUBSTR(sr_Date, 1, 7) in these very words), so that
-- the lists, which range over sr_Date within their scope, keep their indexes.
CREATE INDEX ix_m_stockrecord_month ON m_stockrecord (SUBSTR(sr_Date, 1, 7), sr_Date);

-- A posted line, or a valid line of a valid, audited purchase or sale (which
-- i_salemonth sums, audited or not), inserted, changed, deleted or replaced
-- under its id marks its key in its document's month (a line written before
-- its document marks nothing: the document's insert marks it; a line changed
-- within its key and document is marked once). A draft's lines mark nothing.
-- An inserted or replaced line is marked by the line table's two insert
-- triggers (48_stocklines.sql), which also drop the costing checkpoints.
CREATE TRIGGER tr_m_stockrecorde_month_upd AFTER UPDATE OF sre_SRID, sre_TypeID, sre_CmID, sre_DepotID, sre_BNum,
  sre_BAmount, sre_CostAmount, sre_Auditing, State, UserCode, AccBookID ON m_stockrecorde
WHEN OLD.State = 1 OR NEW.State = 1
BEGIN
  INSERT OR IGNORE INTO i_invmonthdirty (imd_CmID, imd_DepotID, imd_Month)
  SELECT OLD.sre_CmID, OLD.sre_DepotID, SUBSTR(h.sr_Date, 1, 7) FROM m_stockrecord AS h
   WHERE h.sr_ID = OLD.sre_SRID AND h.sr_Date IS NOT NULL AND OLD.sre_CmID IS NOT NULL AND OLD.sre_DepotID IS NOT NULL
     AND ((OLD.State = 1 AND OLD.sre_Auditing = 1) OR (NEW.State = 1 AND NEW.sre_Auditing = 1) OR (h.State = 1 AND h.sr_Auditing = 1 AND h.sr_TypeID IN (102, 103, 122, 123, 202, 203, 222, 223)));
  INSERT OR IGNORE INTO i_invmonthdirty (imd_CmID, imd_DepotID, imd_Month)
  SELECT NEW.sre_CmID, NEW.sre_DepotID, SUBSTR(h.sr_Date, 1, 7) FROM m_stockrecord AS h
   WHERE (NEW.sre_CmID IS NOT OLD.sre_CmID OR NEW.sre_DepotID IS NOT OLD.sre_DepotID OR NEW.sre_SRID IS NOT OLD.sre_SRID)
     AND h.sr_ID = NEW.sre_SRID AND h.sr_Date IS NOT NULL AND NEW.sre_CmID IS NOT NULL AND NEW.sre_DepotID IS NOT NULL
     AND ((OLD.State = 1 AND OLD.sre_Auditing = 1) OR (NEW.State = 1 AND NEW.sre_Auditing = 1) OR (h.State = 1 AND h.sr_Auditing = 1 AND h.sr_TypeID IN (102, 103, 122, 123, 202, 203, 222, 223)));
END;

CREATE TRIGGER tr_m_stockrecorde_month_del AFTER DELETE ON m_stockrecorde
WHEN OLD.State = 1
BEGIN
  INSERT OR IGNORE INTO i_invmonthdirty (imd_CmID, imd_DepotID, imd_Month)
  SELECT OLD.sre_CmID, OLD.sre_DepotID, SUBSTR(h.sr_Date, 1, 7) FROM m_stockrecord AS h
   WHERE h.sr_ID = OLD.sre_SRID AND h.sr_Date IS NOT NULL AND OLD.sre_CmID IS NOT NULL AND OLD.sre_DepotID IS NOT NULL
     AND (OLD.sre_Auditing = 1 OR (h.State = 1 AND h.sr_Auditing = 1 AND h.sr_TypeID IN (102, 103, 122, 123, 202, 203, 222, 223)));
END;

-- A document inserted, re-dated, deleted or replaced under its id marks the
-- keys of its posted lines in its month (before and after); a purchase or
-- sale that is or was valid and audited also the keys of its valid lines,
-- and so when its state, audit, type, company or book changes (voided or
-- withdrawn by its header alone, it leaves the summaries).
CREATE TRIGGER tr_m_stockrecord_month_ins AFTER INSERT ON m_stockrecord
WHEN NEW.sr_Date IS NOT NULL
BEGIN
  INSERT OR IGNORE INTO i_invmonthdirty (imd_CmID, imd_DepotID, imd_Month)
  SELECT e.sre_CmID, e.sre_DepotID, SUBSTR(NEW.sr_Date, 1, 7) FROM m_stockrecorde AS e
   WHERE e.sre_SRID = NEW.sr_ID AND e.State = 1 AND (e.sre_Auditing = 1 OR (NEW.State = 1 AND NEW.sr_Auditing = 1 AND NEW.sr_TypeID IN (102, 103, 122, 123, 202, 203, 222, 223)))
     AND e.sre_CmID IS NOT NULL AND e.sre_DepotID IS NOT NULL;
END;

-- The synchronisation's writer (core/uSQLiteDB) sends no INSERT for a held
-- document whose values are all as held: for it this trigger would mark
-- months whose sums stay as they are.
CREATE TRIGGER tr_m_stockrecord_month_rep BEFORE INSERT ON m_stockrecord
WHEN EXISTS (SELECT 1 FROM m_stockrecord WHERE sr_ID = NEW.sr_ID)
BEGIN
  INSERT OR IGNORE INTO i_invmonthdirty (imd_CmID, imd_DepotID, imd_Month)
  SELECT e.sre_CmID, e.sre_DepotID, SUBSTR(h.sr_Date, 1, 7)
    FROM m_stockrecord AS h INNER JOIN m_stockrecorde AS e ON e.sre_SRID = h.sr_ID
   WHERE h.sr_ID = NEW.sr_ID AND h.sr_Date IS NOT NULL AND e.State = 1 AND (e.sre_Auditing = 1 OR (h.State = 1 AND h.sr_Auditing = 1 AND h.sr_TypeID IN (102, 103, 122, 123, 202, 203, 222, 223)))
     AND e.sre_CmID IS NOT NULL AND e.sre_DepotID IS NOT NULL;
END;

CREATE TRIGGER tr_m_stockrecord_month_upd AFTER UPDATE OF sr_ID, sr_Date, sr_TypeID, State, sr_Auditing, UserCode,
  AccBookID ON m_stockrecord
WHEN OLD.sr_ID IS NOT NEW.sr_ID OR OLD.sr_Date IS NOT NEW.sr_Date
  OR (((OLD.State = 1 AND OLD.sr_Auditing = 1 AND OLD.sr_TypeID IN (102, 103, 122, 123, 202, 203, 222, 223)) OR (NEW.State = 1 AND NEW.sr_Auditing = 1 AND NEW.sr_TypeID IN (102, 103, 122, 123, 202, 203, 222, 223)))
      AND (OLD.State IS NOT NEW.State OR OLD.sr_Auditing IS NOT NEW.sr_Auditing OR OLD.sr_TypeID IS NOT NEW.sr_TypeID
           OR OLD.UserCode IS NOT NEW.UserCode OR OLD.AccBookID IS NOT NEW.AccBookID))
BEGIN
  INSERT OR IGNORE INTO i_invmonthdirty (imd_CmID, imd_DepotID, imd_Month)
  SELECT e.sre_CmID, e.sre_DepotID, SUBSTR(OLD.sr_Date, 1, 7) FROM m_stockrecorde AS e
   WHERE e.sre_SRID = OLD.sr_ID AND OLD.sr_Date IS NOT NULL AND e.State = 1 AND (e.sre_Auditing = 1 OR (OLD.State = 1 AND OLD.sr_Auditing = 1 AND OLD.sr_TypeID IN (102, 103, 122, 123, 202, 203, 222, 223)))
     AND e.sre_CmID IS NOT NULL AND e.sre_DepotID IS NOT NULL;
  INSERT OR IGNORE INTO i_invmonthdirty (imd_CmID, imd_DepotID, imd_Month)
  SELECT e.sre_CmID, e.sre_DepotID, SUBSTR(NEW.sr_Date, 1, 7) FROM m_stockrecorde AS e
   WHERE e.sre_SRID = NEW.sr_ID AND NEW.sr_Date IS NOT NULL AND e.State = 1 AND (e.sre_Auditing = 1 OR (NEW.State = 1 AND NEW.sr_Auditing = 1 AND NEW.sr_TypeID IN (102, 103, 122, 123, 202, 203, 222, 223)))
     AND e.sre_CmID IS NOT NULL AND e.sre_DepotID IS NOT NULL;
END;

CREATE TRIGGER tr_m_stockrecord_month_del AFTER DELETE ON m_stockrecord
WHEN OLD.sr_Date IS NOT NULL
BEGIN
  INSERT OR IGNORE INTO i_invmonthdirty (imd_CmID, imd_DepotID, imd_Month)
  SELECT e.sre_CmID, e.sre_DepotID, SUBSTR(OLD.sr_Date, 1, 7) FROM m_stockrecorde AS e
   WHERE e.sre_SRID = OLD.sr_ID AND e.State = 1 AND (e.sre_Auditing = 1 OR (OLD.State = 1 AND OLD.sr_Auditing = 1 AND OLD.sr_TypeID IN (102, 103, 122, 123, 202, 203, 222, 223)))
     AND e.sre_CmID IS NOT NULL AND e.sre_DepotID IS NOT NULL;
END;

-- A cost link inserted, changed or deleted marks the key and month of its
-- issue (a link replaced under its key keeps its issue). The links the
-- costing run writes (UpdateCt 0, every link of every posting) it marks
-- itself, one statement a call, as it drops the checkpoints they reach
-- (stock/uCostSession): a link written by the synchronisation (UpdateCt not
-- 0) does both here, in the one insert trigger of the link table, so that
-- the costing's rows enter one trigger program that lets them pass.
CREATE TRIGGER tr_i_invacce_sync_ins AFTER INSERT ON i_invacce
WHEN IFNULL(NEW.UpdateCt, 0) <> 0
BEGIN
  DELETE FROM i_invckpt WHERE rowid IN (
    SELECT c.rowid FROM m_stockrecorde AS e INNER JOIN i_invckpt AS c
        ON c.ick_CmID = e.sre_CmID AND c.ick_DepotID = e.sre_DepotID
       AND c.ick_Serial = 0 AND c.ick_IMEI = '' AND c.ick_Time >= IFNULL(e.sre_Time, 0)
     WHERE e.sre_ID = NEW.ive_OutID
    UNION ALL
    SELECT c.rowid FROM m_stockrecorde AS e INNER JOIN i_invckpt AS c
        ON c.ick_CmID = e.sre_CmID AND c.ick_DepotID = e.sre_DepotID
       AND c.ick_Serial = 0 AND c.ick_IMEI > '' AND c.ick_Time >= IFNULL(e.sre_Time, 0)
     WHERE e.sre_ID = NEW.ive_OutID
    UNION ALL
    SELECT c.rowid FROM m_stockrecorde AS e INNER JOIN i_invckpt AS c
        ON c.ick_CmID = e.sre_CmID AND c.ick_DepotID = e.sre_DepotID
       AND c.ick_Serial > 0 AND c.ick_Time >= IFNULL(e.sre_Time, 0)
     WHERE e.sre_ID = NEW.ive_OutID
    UNION ALL
    SELECT c.rowid FROM m_stockrecorde AS e INNER JOIN i_invckpt AS c
        ON c.ick_CmID = e.sre_CmID AND c.ick_DepotID = e.sre_DepotID
       AND c.ick_Serial < 0 AND c.ick_Time >= IFNULL(e.sre_Time, 0)
     WHERE e.sre_ID = NEW.ive_OutID);
  INSERT OR IGNORE INTO i_invmonthdirty (imd_CmID, imd_DepotID, imd_Month)
  SELECT e.sre_CmID, e.sre_DepotID, SUBSTR(h.sr_Date, 1, 7)
    FROM m_stockrecorde AS e INNER JOIN m_stockrecord AS h ON h.sr_ID = e.sre_SRID
   WHERE e.sre_ID = NEW.ive_OutID AND h.sr_Date IS NOT NULL AND e.sre_CmID IS NOT NULL AND e.sre_DepotID IS NOT NULL;
END;

CREATE TRIGGER tr_i_invacce_month_upd AFTER UPDATE OF ive_OutID, ive_Amount, State ON i_invacce
BEGIN
  INSERT OR IGNORE INTO i_invmonthdirty (imd_CmID, imd_DepotID, imd_Month)
  SELECT e.sre_CmID, e.sre_DepotID, SUBSTR(h.sr_Date, 1, 7)
    FROM m_stockrecorde AS e INNER JOIN m_stockrecord AS h ON h.sr_ID = e.sre_SRID
   WHERE e.sre_ID IN (OLD.ive_OutID, NEW.ive_OutID) AND h.sr_Date IS NOT NULL
     AND e.sre_CmID IS NOT NULL AND e.sre_DepotID IS NOT NULL;
END;

CREATE TRIGGER tr_i_invacce_month_del AFTER DELETE ON i_invacce
BEGIN
  INSERT OR IGNORE INTO i_invmonthdirty (imd_CmID, imd_DepotID, imd_Month)
  SELECT e.sre_CmID, e.sre_DepotID, SUBSTR(h.sr_Date, 1, 7)
    FROM m_stockrecorde AS e INNER JOIN m_stockrecord AS h ON h.sr_ID = e.sre_SRID
   WHERE e.sre_ID = OLD.ive_OutID AND h.sr_Date IS NOT NULL AND e.sre_CmID IS NOT NULL AND e.sre_DepotID IS NOT NULL;
END;
