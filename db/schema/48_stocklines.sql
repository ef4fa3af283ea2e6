-- The line table's insert triggers: one program after an insert and one
-- before it, each doing for the costing checkpoints (46_costckpt.sql) and
-- the kept months (47_stockmonth.sql) what those files' own triggers do for
-- a changed or deleted line. A line is inserted with every line saved,
-- synchronised or imported, and the engine enters each trigger program of
-- an insert for every row, even one its WHEN clause then lets pass: one
-- program of each kind, and one look-up of the id before the insert, instead
-- of two.

-- An inserted line of State 1 drops, when it is posted (audited), the
-- checkpoints of its key at or after its time (a checkpoint says every
-- posted line up to its time is covered), and marks its key in its
-- document's month when it is posted or a valid line of a valid, audited
-- purchase or sale, which i_salemonth sums (a line written before its
-- document marks nothing: the document's insert marks it).
CREATE TRIGGER tr_m_stockrecorde_ins AFTER INSERT ON m_stockrecorde
WHEN NEW.State = 1
BEGIN
  DELETE FROM i_invckpt WHERE NEW.sre_Auditing = 1 AND rowid IN (
    SELECT rowid FROM i_invckpt WHERE ick_CmID = NEW.sre_CmID AND ick_DepotID = NEW.sre_DepotID
       AND ick_Serial = 0 AND ick_IMEI = '' AND ick_Time >= IFNULL(NEW.sre_Time, 0)
    UNION ALL
    SELECT rowid FROM i_invckpt WHERE ick_CmID = NEW.sre_CmID AND ick_DepotID = NEW.sre_DepotID
       AND ick_Serial = 0 AND ick_IMEI > '' AND ick_Time >= IFNULL(NEW.sre_Time, 0)
    UNION ALL
    SELECT rowid FROM i_invckpt WHERE ick_CmID = NEW.sre_CmID AND ick_DepotID = NEW.sre_DepotID
       AND ick_Serial > 0 AND ick_Time >= IFNULL(NEW.sre_Time, 0)
    UNION ALL
    SELECT rowid FROM i_invckpt WHERE ick_CmID = NEW.sre_CmID AND ick_DepotID = NEW.sre_DepotID
       AND ick_Serial < 0 AND ick_Time >= IFNULL(NEW.sre_Time, 0));
  INSERT OR IGNORE INTO i_invmonthdirty (imd_CmID, imd_DepotID, imd_Month)
  SELECT NEW.sre_CmID, NEW.sre_DepotID, SUBSTR(h.sr_Date, 1, 7) FROM m_stockrecord AS h
   WHERE h.sr_ID = NEW.sre_SRID AND h.sr_Date IS NOT NULL AND NEW.sre_CmID IS NOT NULL AND NEW.sre_DepotID IS NOT NULL
     AND (NEW.sre_Auditing = 1 OR (h.State = 1 AND h.sr_Auditing = 1 AND h.sr_TypeID IN (102, 103, 122, 123, 202, 203, 222, 223)));
END;

-- A line replaced by another row under its id (INSERT OR REPLACE, by
-- whatever writer; an INSERT OR IGNORE of an id already there fires it too)
-- leaves its key, time and month as a deletion would: the engine fires no
-- delete trigger for the row a REPLACE removes. A row whose id is new, or
-- whose old line is not valid, passes on one look-up of the primary key, as
-- most inserts do, each line of every save among them.
-- The synchronisation's writer (core/uSQLiteDB) sends no INSERT for a held
-- line whose values are all as held, nor for one whose changed columns fire
-- both tr_m_stockrecorde_ckpt_upd and tr_m_stockrecorde_month_upd, which
-- drop and mark at least what this trigger does: a change of this trigger
-- or of those two must keep that so.
CREATE TRIGGER tr_m_stockrecorde_rep BEFORE INSERT ON m_stockrecorde
WHEN EXISTS (SELECT 1 FROM m_stockrecorde WHERE sre_ID = NEW.sre_ID AND State = 1)
BEGIN
  DELETE FROM i_invckpt WHERE rowid IN (
    SELECT c.rowid FROM m_stockrecorde AS e INNER JOIN i_invckpt AS c
        ON c.ick_CmID = e.sre_CmID AND c.ick_DepotID = e.sre_DepotID
       AND c.ick_Serial = 0 AND c.ick_IMEI = '' AND c.ick_Time >= IFNULL(e.sre_Time, 0)
     WHERE e.sre_ID = NEW.sre_ID AND e.State = 1 AND e.sre_Auditing = 1
    UNION ALL
    SELECT c.rowid FROM m_stockrecorde AS e INNER JOIN i_invckpt AS c
        ON c.ick_CmID = e.sre_CmID AND c.ick_DepotID = e.sre_DepotID
       AND c.ick_Serial = 0 AND c.ick_IMEI > '' AND c.ick_Time >= IFNULL(e.sre_Time, 0)
     WHERE e.sre_ID = NEW.sre_ID AND e.State = 1 AND e.sre_Auditing = 1
    UNION ALL
    SELECT c.rowid FROM m_stockrecorde AS e INNER JOIN i_invckpt AS c
        ON c.ick_CmID = e.sre_CmID AND c.ick_DepotID = e.sre_DepotID
       AND c.ick_Serial > 0 AND c.ick_Time >= IFNULL(e.sre_Time, 0)
     WHERE e.sre_ID = NEW.sre_ID AND e.State = 1 AND e.sre_Auditing = 1
    UNION ALL
    SELECT c.rowid FROM m_stockrecorde AS e INNER JOIN i_invckpt AS c
        ON c.ick_CmID = e.sre_CmID AND c.ick_DepotID = e.sre_DepotID
       AND c.ick_Serial < 0 AND c.ick_Time >= IFNULL(e.sre_Time, 0)
     WHERE e.sre_ID = NEW.sre_ID AND e.State = 1 AND e.sre_Auditing = 1);
  INSERT OR IGNORE INTO i_invmonthdirty (imd_CmID, imd_DepotID, imd_Month)
  SELECT e.sre_CmID, e.sre_DepotID, SUBSTR(h.sr_Date, 1, 7)
    FROM m_stockrecorde AS e INNER JOIN m_stockrecord AS h ON h.sr_ID = e.sre_SRID
   WHERE e.sre_ID = NEW.sre_ID AND h.sr_Date IS NOT NULL AND e.sre_CmID IS NOT NULL AND e.sre_DepotID IS NOT NULL
     AND (e.sre_Auditing = 1 OR (h.State = 1 AND h.sr_Auditing = 1 AND h.sr_TypeID IN (102, 103, 122, 123, 202, 203, 222, 223)));
END;
