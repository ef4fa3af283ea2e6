-- Costing checkpoints: where the history of a costing key is settled, what it
-- carries past that point, so that a costing run late in a long history reads
-- only the lines after it (and the receipts still open before it).
--
-- A checkpoint at time ick_Time says: every posted line of the key at or
-- before that time is covered by receipts at or before it; the receipt the
-- next issue takes from is ick_HeadID with ick_HeadNum / ick_HeadAmount left,
-- every later receipt up to ick_Time is untouched, and the stock of the key
-- after ick_Time's lines is ick_Num / ick_Amount. ick_Serial / ick_IMEI name
-- the key of a serial-tracked commodity ('' otherwise).
--
-- A row of ick_Kept 2 says instead where a key ran short: every posted line
-- of the key at or before ick_Time is as the run that wrote it costed it, an
-- issue among them waits for stock (and every issue after it), ick_HeadNum
-- is the quantity issued and not covered, ick_Num / ick_Amount the stock
-- after ick_Time's lines; it has no head. Issues alone after it wait too.
--
-- The program writes checkpoints after a costing run: the latest one
-- (ick_Kept 0, replaced by the next run's) and, over a long run, kept ones
-- (ick_Kept 1) spread along the history for changes dated back; the triggers below drop
-- every checkpoint a change of a line or of a link may have made wrong (those
-- at or after the time of the changed line), whoever makes the change. A line
-- that is not posted (valid and audited) before or after a change takes no
-- part in costing and drops nothing.
--
-- The line table's triggers cover every way a posted line changes: changed
-- (tr_m_stockrecorde_ckpt_upd: the second DELETE only for a line moved to
-- another key, the first has done it for a line that stays, such as every
-- line of a document being audited) and deleted (_ckpt_del) below; inserted
-- or replaced under its id by the line table's two insert triggers
-- (48_stocklines.sql), which also mark the kept months. None can go: the
-- synchronisation writes lines no costing run of this file saw, and a
-- checkpoint left wrong would cost issues wrongly from then on without a
-- sign. Each one lets a line that is not posted, or an id that is new, pass
-- without changing a checkpoint.
CREATE TABLE i_invckpt (
  ick_CmID       BLOB NOT NULL,
  ick_DepotID    BLOB NOT NULL,
  ick_Serial     INTEGER NOT NULL DEFAULT 0,
  ick_IMEI       TEXT NOT NULL DEFAULT '',
  ick_Time       INTEGER NOT NULL,
  ick_HeadID     BLOB,
  ick_HeadTime   INTEGER DEFAULT 0,
  ick_HeadSeq    INTEGER DEFAULT 0,
  ick_HeadNum    REAL DEFAULT 0,
  ick_HeadAmount REAL DEFAULT 0,
  ick_Num        REAL DEFAULT 0,
  ick_Amount     REAL DEFAULT 0,
  ick_Kept       INTEGER DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1,
  PRIMARY KEY (ick_CmID, ick_DepotID, ick_Serial, ick_IMEI, ick_Time)
);

-- A line posted, changed or deleted, or a link to an issue changed, drops
-- the checkpoints of every key of the commodity and depot (a serial-tracked
-- commodity has a key per serial number) from the line's time on: the first
-- DELETE of tr_m_stockrecorde_ckpt_upd for every line of every document
-- audited, tr_m_stockrecorde_ins (48_stocklines.sql) for every line saved
-- posted. The primary key orders a pair's checkpoints by serial flag and
-- number before their time, so each of those triggers finds them by four
-- ranges of the primary key, each from its time on (a plain key with no
-- number, a number under no serial flag, flags above and below 0), instead
-- of reading every checkpoint of the pair, whose kept ones (one every 1,024
-- lines of a key's run) grow with the history.
CREATE TRIGGER tr_m_stockrecorde_ckpt_upd AFTER UPDATE OF sre_Time, sre_CmID, sre_DepotID, sre_IMEI, sre_TypeID,
  sre_CostNum, sre_CostAmount, sre_CostAccID, sre_Auditing, State ON m_stockrecorde
WHEN (OLD.State = 1 AND OLD.sre_Auditing = 1) OR (NEW.State = 1 AND NEW.sre_Auditing = 1)
BEGIN
  DELETE FROM i_invckpt WHERE rowid IN (
    SELECT rowid FROM i_invckpt WHERE ick_CmID = OLD.sre_CmID AND ick_DepotID = OLD.sre_DepotID AND ick_Serial = 0
       AND ick_IMEI = '' AND ick_Time >= MIN(IFNULL(OLD.sre_Time, 0), IFNULL(NEW.sre_Time, 0))
    UNION ALL
    SELECT rowid FROM i_invckpt WHERE ick_CmID = OLD.sre_CmID AND ick_DepotID = OLD.sre_DepotID AND ick_Serial = 0
       AND ick_IMEI > '' AND ick_Time >= MIN(IFNULL(OLD.sre_Time, 0), IFNULL(NEW.sre_Time, 0))
    UNION ALL
    SELECT rowid FROM i_invckpt WHERE ick_CmID = OLD.sre_CmID AND ick_DepotID = OLD.sre_DepotID AND ick_Serial > 0
       AND ick_Time >= MIN(IFNULL(OLD.sre_Time, 0), IFNULL(NEW.sre_Time, 0))
    UNION ALL
    SELECT rowid FROM i_invckpt WHERE ick_CmID = OLD.sre_CmID AND ick_DepotID = OLD.sre_DepotID AND ick_Serial < 0
       AND ick_Time >= MIN(IFNULL(OLD.sre_Time, 0), IFNULL(NEW.sre_Time, 0)));
  DELETE FROM i_invckpt WHERE (NEW.sre_CmID IS NOT OLD.sre_CmID OR NEW.sre_DepotID IS NOT OLD.sre_DepotID)
     AND ick_CmID = NEW.sre_CmID AND ick_DepotID = NEW.sre_DepotID
     AND ick_Time >= MIN(IFNULL(OLD.sre_Time, 0), IFNULL(NEW.sre_Time, 0));
END;

CREATE TRIGGER tr_m_stockrecorde_ckpt_del AFTER DELETE ON m_stockrecorde
WHEN OLD.State = 1 AND OLD.sre_Auditing = 1
BEGIN
  DELETE FROM i_invckpt WHERE rowid IN (
    SELECT rowid FROM i_invckpt WHERE ick_CmID = OLD.sre_CmID AND ick_DepotID = OLD.sre_DepotID
       AND ick_Serial = 0 AND ick_IMEI = '' AND ick_Time >= IFNULL(OLD.sre_Time, 0)
    UNION ALL
    SELECT rowid FROM i_invckpt WHERE ick_CmID = OLD.sre_CmID AND ick_DepotID = OLD.sre_DepotID
       AND ick_Serial = 0 AND ick_IMEI > '' AND ick_Time >= IFNULL(OLD.sre_Time, 0)
    UNION ALL
    SELECT rowid FROM i_invckpt WHERE ick_CmID = OLD.sre_CmID AND ick_DepotID = OLD.sre_DepotID
       AND ick_Serial > 0 AND ick_Time >= IFNULL(OLD.sre_Time, 0)
    UNION ALL
    SELECT rowid FROM i_invckpt WHERE ick_CmID = OLD.sre_CmID AND ick_DepotID = OLD.sre_DepotID
       AND ick_Serial < 0 AND ick_Time >= IFNULL(OLD.sre_Time, 0));
END;

-- A link counts in the key of its issue from the issue's time on. The costing
-- run drops the checkpoints its own links reach (rows it writes carry
-- UpdateCt 0); a link written by the synchronisation drops them in
-- tr_i_invacce_sync_ins (47_stockmonth.sql), which also marks its month.

CREATE TRIGGER tr_i_invacce_ckpt_upd AFTER UPDATE OF ive_InID, ive_OutID, ive_Num, ive_Amount, State ON i_invacce
BEGIN
  DELETE FROM i_invckpt WHERE rowid IN (
    SELECT c.rowid FROM m_stockrecorde AS e INNER JOIN i_invckpt AS c
        ON c.ick_CmID = e.sre_CmID AND c.ick_DepotID = e.sre_DepotID
       AND c.ick_Serial = 0 AND c.ick_IMEI = '' AND c.ick_Time >= IFNULL(e.sre_Time, 0)
     WHERE e.sre_ID IN (OLD.ive_OutID, NEW.ive_OutID)
    UNION ALL
    SELECT c.rowid FROM m_stockrecorde AS e INNER JOIN i_invckpt AS c
        ON c.ick_CmID = e.sre_CmID AND c.ick_DepotID = e.sre_DepotID
       AND c.ick_Serial = 0 AND c.ick_IMEI > '' AND c.ick_Time >= IFNULL(e.sre_Time, 0)
     WHERE e.sre_ID IN (OLD.ive_OutID, NEW.ive_OutID)
    UNION ALL
    SELECT c.rowid FROM m_stockrecorde AS e INNER JOIN i_invckpt AS c
        ON c.ick_CmID = e.sre_CmID AND c.ick_DepotID = e.sre_DepotID
       AND c.ick_Serial > 0 AND c.ick_Time >= IFNULL(e.sre_Time, 0)
     WHERE e.sre_ID IN (OLD.ive_OutID, NEW.ive_OutID)
    UNION ALL
    SELECT c.rowid FROM m_stockrecorde AS e INNER JOIN i_invckpt AS c
        ON c.ick_CmID = e.sre_CmID AND c.ick_DepotID = e.sre_DepotID
       AND c.ick_Serial < 0 AND c.ick_Time >= IFNULL(e.sre_Time, 0)
     WHERE e.sre_ID IN (OLD.ive_OutID, NEW.ive_OutID));
END;

CREATE TRIGGER tr_i_invacce_ckpt_del AFTER DELETE ON i_invacce
BEGIN
  DELETE FROM i_invckpt WHERE rowid IN (
    SELECT c.rowid FROM m_stockrecorde AS e INNER JOIN i_invckpt AS c
        ON c.ick_CmID = e.sre_CmID AND c.ick_DepotID = e.sre_DepotID
       AND c.ick_Serial = 0 AND c.ick_IMEI = '' AND c.ick_Time >= IFNULL(e.sre_Time, 0)
     WHERE e.sre_ID = OLD.ive_OutID
    UNION ALL
    SELECT c.rowid FROM m_stockrecorde AS e INNER JOIN i_invckpt AS c
        ON c.ick_CmID = e.sre_CmID AND c.ick_DepotID = e.sre_DepotID
       AND c.ick_Serial = 0 AND c.ick_IMEI > '' AND c.ick_Time >= IFNULL(e.sre_Time, 0)
     WHERE e.sre_ID = OLD.ive_OutID
    UNION ALL
    SELECT c.rowid FROM m_stockrecorde AS e INNER JOIN i_invckpt AS c
        ON c.ick_CmID = e.sre_CmID AND c.ick_DepotID = e.sre_DepotID
       AND c.ick_Serial > 0 AND c.ick_Time >= IFNULL(e.sre_Time, 0)
     WHERE e.sre_ID = OLD.ive_OutID
    UNION ALL
    SELECT c.rowid FROM m_stockrecorde AS e INNER JOIN i_invckpt AS c
        ON c.ick_CmID = e.sre_CmID AND c.ick_DepotID = e.sre_DepotID
       AND c.ick_Serial < 0 AND c.ick_Time >= IFNULL(e.sre_Time, 0)
     WHERE e.sre_ID = OLD.ive_OutID);
END;
