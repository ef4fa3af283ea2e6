-- Stock documents: the costing views over the document lines, the delivered
-- quantities of order lines, and the per-document texts of the list page.
--
-- A line takes part in stock only through its record type (re_IsStock 1); its
-- direction is re_Coe × re_Refund: -1 the line receives stock (in-line), 1 it
-- issues stock (out-line). A line counts as posted only while it is valid
-- (State 1) and audited (sre_Auditing 1).

-- Every stock line of every state, with its direction: the lines of a costing
-- key whose links a new costing run resets. sre_Seq is the order in which the
-- lines were stored (lines of one save share their sre_Time).
CREATE VIEW i_inve_v AS
SELECT e.sre_ID, e.sre_SREID, e.sre_SRID, e.sre_DepotID, e.sre_CmID, e.sre_TypeID, e.sre_IMEI,
       e.sre_Amount, e.sre_BNum, e.sre_CostNum, e.sre_CostAmount, e.sre_CostAccID, e.sre_Time,
       e.rowid AS sre_Seq, e.sre_Auditing, e.State,
       e.UserCode, e.AccBookID, r.re_Coe * r.re_Refund AS re_InOut
  FROM m_stockrecorde AS e
  INNER JOIN s_recordno AS r ON r.re_ID = e.sre_TypeID
 WHERE r.re_IsStock = 1;

-- Per line (in- or out-line id) the quantity and cost its valid links carry.
CREATE VIEW i_invo AS
SELECT ID, SUM(CostNum) AS CostNum, SUM(CostAmount) AS CostAmount
  FROM (SELECT ive_InID AS ID, ive_Num AS CostNum, ive_Amount AS CostAmount FROM i_invacce WHERE State = 1
        UNION ALL
        SELECT ive_OutID AS ID, ive_Num AS CostNum, ive_Amount AS CostAmount FROM i_invacce WHERE State = 1)
 GROUP BY ID;

-- The posted lines of a costing key with what their valid links already
-- matched (CostNum, CostAmount) and what remains (SurNum, SurAmount). The
-- link sums are read per line through the link keys, so a query narrowed to
-- one key touches only that key's lines and links.
CREATE VIEW i_inve_vn AS
SELECT c.*, c.sre_CostNum - c.CostNum AS SurNum, c.sre_CostAmount - c.CostAmount AS SurAmount
  FROM (SELECT l.*,
               CASE WHEN l.re_InOut = -1
                    THEN (SELECT IFNULL(SUM(a.ive_Num), 0) FROM i_invacce AS a WHERE a.ive_InID = l.sre_ID AND a.State = 1)
                    ELSE (SELECT IFNULL(SUM(a.ive_Num), 0) FROM i_invacce AS a WHERE a.ive_OutID = l.sre_ID AND a.State = 1)
               END AS CostNum,
               CASE WHEN l.re_InOut = -1
                    THEN (SELECT IFNULL(SUM(a.ive_Amount), 0) FROM i_invacce AS a WHERE a.ive_InID = l.sre_ID AND a.State = 1)
                    ELSE (SELECT IFNULL(SUM(a.ive_Amount), 0) FROM i_invacce AS a WHERE a.ive_OutID = l.sre_ID AND a.State = 1)
               END AS CostAmount
          FROM i_inve_v AS l
         WHERE l.State = 1 AND l.sre_Auditing = 1 AND l.re_InOut IN (-1, 1)) AS c;

-- Posted in-lines with their remaining quantity and value; posted out-lines
-- with their uncovered quantity.
CREATE VIEW i_inve_vi AS SELECT * FROM i_inve_vn WHERE re_InOut = -1;
CREATE VIEW i_inve_vo AS SELECT * FROM i_inve_vn WHERE re_InOut = 1;

-- Each delivery of an order line: a valid, audited line made from it
-- (sre_PurEID) that is not a line of another order made from it (re_Type 2
-- or more), with its own direction (re_Refund, 1 without a type), its base
-- quantity and amount as stored. A statement that asks for the deliveries of
-- one order line (sre_PurEID = ?) reads those alone, through
-- ix_m_stockrecorde_pure, and nothing of the order line or of the delivering
-- documents: a posting that sums them for the order line it holds signs them
-- with that line's direction itself.
CREATE VIEW m_orderdeliveryline AS
SELECT e.sre_PurEID, e.sre_SRID, IFNULL(r.re_Refund, 1) AS Refund, e.sre_BNum, e.sre_Amount
  FROM m_stockrecorde AS e
  LEFT JOIN s_recordno AS r ON r.re_ID = e.sre_TypeID
 WHERE e.State = 1 AND e.sre_Auditing = 1 AND e.sre_PurEID IS NOT NULL AND LENGTH(e.sre_PurEID) > 0
   AND IFNULL(r.re_Type, 2) >= 2;

-- The deliveries signed and dated: a return made from such a delivery
-- carries the same order line and takes its quantity back, so a line whose
-- direction is the opposite of the order's (IsBack) counts negatively. One
-- row a line: a statement that asks for the deliveries of one order line
-- reads those alone, where the grouped m_orderend is summed over every
-- delivery of the file first (the engine pushes no condition into a grouped
-- view).
CREATE VIEW m_orderdelivery AS
SELECT d.sre_PurEID, d.sre_SRID, h.sr_Date,
       d.Refund * IFNULL(ro.re_Refund, 1) < 0 AS IsBack,
       CASE WHEN d.Refund * IFNULL(ro.re_Refund, 1) < 0 THEN -d.sre_BNum ELSE d.sre_BNum END AS Num,
       CASE WHEN d.Refund * IFNULL(ro.re_Refund, 1) < 0 THEN -d.sre_Amount ELSE d.sre_Amount END AS Amount
  FROM m_orderdeliveryline AS d
  LEFT JOIN m_stockrecorde AS o ON o.sre_ID = d.sre_PurEID
  LEFT JOIN s_recordno AS ro ON ro.re_ID = o.sre_TypeID
  LEFT JOIN m_stockrecord AS h ON h.sr_ID = d.sre_SRID;

-- Per order line the quantity (in base units) already delivered and its
-- amount, signed as m_orderdelivery signs them; CountNum counts the
-- delivering documents and MaxDate is the date of the last of them (returns
-- are no deliveries there).
CREATE VIEW m_orderend AS
SELECT sre_PurEID, SUM(Num) AS SumNum, SUM(Amount) AS SumAmount,
       COUNT(DISTINCT CASE WHEN IsBack THEN NULL ELSE sre_SRID END) AS CountNum,
       MAX(CASE WHEN IsBack THEN NULL ELSE sr_Date END) AS MaxDate
  FROM m_orderdelivery
 GROUP BY sre_PurEID;

-- The list texts of the document list: per document (per source row for the
-- log) the comma-separated JSON objects of its lines, of its fund entries and
-- of its log rows. Each view has one row per document (log source), and its
-- List is worked out in that row only, so a list that asks the view for the
-- documents it shows, one at a time by key, reads only their lines, entries
-- and log rows (SQLite 3.15 pushes no condition into a grouped view: a view
-- that grouped all lines would aggregate the whole history on every read).
--
-- Texts are escaped as JSON strings, so a remark with a line break or a tab
-- still parses: backslash, quote and every control character, and the forms
-- the program stores its texts in (the full-width backslash, "``" for a
-- carriage return, "~~" for a line feed; a full-width quote of older rows),
-- which the program would turn back into characters that end or break a JSON
-- string when it reads the list text. The escape
-- runs in two steps (the row views *_e take backslash, quote and the control
-- characters 1-15, the list views 16-31), since one expression nesting all of
-- them is deeper than the SQL parser takes; each step's long form runs only
-- for a text that holds such a character.

-- Lines with their texts escaped up to control character 15.
CREATE VIEW m_ser_e AS
SELECT e.sre_SRID, e.State, e.sre_TypeID, e.sre_Num, e.sre_Price, e.sre_Amount, e.sre_IsIMEI,
       (CASE WHEN e.sre_CmNM GLOB '*[' || char(1) || '-' || char(15) || ']*'
         THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(IFNULL(e.sre_CmNM, ''), '\', '\\'), '"', '\"'), '＼', '\\'), '＂', '\"'), '``', '\r'), '~~', '\n'), char(1), '\u0001'), char(2), '\u0002'), char(3), '\u0003'), char(4), '\u0004'), char(5), '\u0005'), char(6), '\u0006'), char(7), '\u0007'), char(8), '\b'), char(9), '\t'), char(10), '\n'), char(11), '\u000b'), char(12), '\f'), char(13), '\r'), char(14), '\u000e'), char(15), '\u000f')
         ELSE REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(IFNULL(e.sre_CmNM, ''), '\', '\\'), '"', '\"'), '＼', '\\'), '＂', '\"'), '``', '\r'), '~~', '\n') END) AS CmNM,
       (CASE WHEN e.sre_Unit GLOB '*[' || char(1) || '-' || char(15) || ']*'
         THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(IFNULL(e.sre_Unit, ''), '\', '\\'), '"', '\"'), '＼', '\\'), '＂', '\"'), '``', '\r'), '~~', '\n'), char(1), '\u0001'), char(2), '\u0002'), char(3), '\u0003'), char(4), '\u0004'), char(5), '\u0005'), char(6), '\u0006'), char(7), '\u0007'), char(8), '\b'), char(9), '\t'), char(10), '\n'), char(11), '\u000b'), char(12), '\f'), char(13), '\r'), char(14), '\u000e'), char(15), '\u000f')
         ELSE REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(IFNULL(e.sre_Unit, ''), '\', '\\'), '"', '\"'), '＼', '\\'), '＂', '\"'), '``', '\r'), '~~', '\n') END) AS Unit,
       (CASE WHEN e.sre_IMEI GLOB '*[' || char(1) || '-' || char(15) || ']*'
         THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(IFNULL(e.sre_IMEI, ''), '\', '\\'), '"', '\"'), '＼', '\\'), '＂', '\"'), '``', '\r'), '~~', '\n'), char(1), '\u0001'), char(2), '\u0002'), char(3), '\u0003'), char(4), '\u0004'), char(5), '\u0005'), char(6), '\u0006'), char(7), '\u0007'), char(8), '\b'), char(9), '\t'), char(10), '\n'), char(11), '\u000b'), char(12), '\f'), char(13), '\r'), char(14), '\u000e'), char(15), '\u000f')
         ELSE REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(IFNULL(e.sre_IMEI, ''), '\', '\\'), '"', '\"'), '＼', '\\'), '＂', '\"'), '``', '\r'), '~~', '\n') END) AS IMEI,
       (CASE WHEN e.sre_Node GLOB '*[' || char(1) || '-' || char(15) || ']*'
         THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(IFNULL(e.sre_Node, ''), '\', '\\'), '"', '\"'), '＼', '\\'), '＂', '\"'), '``', '\r'), '~~', '\n'), char(1), '\u0001'), char(2), '\u0002'), char(3), '\u0003'), char(4), '\u0004'), char(5), '\u0005'), char(6), '\u0006'), char(7), '\u0007'), char(8), '\b'), char(9), '\t'), char(10), '\n'), char(11), '\u000b'), char(12), '\f'), char(13), '\r'), char(14), '\u000e'), char(15), '\u000f')
         ELSE REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(IFNULL(e.sre_Node, ''), '\', '\\'), '"', '\"'), '＼', '\\'), '＂', '\"'), '``', '\r'), '~~', '\n') END) AS Node
  FROM m_stockrecorde AS e;

-- The lines of a document whose State is the document's own (a closed order
-- and a voided document show their lines; deleted lines never), the lines it
-- generated (198, 199) included, each with its record type.
CREATE VIEW m_ser_v AS
SELECT h.sr_ID AS sre_SRID,
       (SELECT GROUP_CONCAT('{"sre_TypeID":' || IFNULL(j.sre_TypeID, 0) || ',"sre_CmNM":"'
                            || (CASE WHEN j.CmNM GLOB '*[' || char(16) || '-' || char(31) || ']*'
                                 THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(j.CmNM, char(16), '\u0010'), char(17), '\u0011'), char(18), '\u0012'), char(19), '\u0013'), char(20), '\u0014'), char(21), '\u0015'), char(22), '\u0016'), char(23), '\u0017'), char(24), '\u0018'), char(25), '\u0019'), char(26), '\u001a'), char(27), '\u001b'), char(28), '\u001c'), char(29), '\u001d'), char(30), '\u001e'), char(31), '\u001f')
                                 ELSE j.CmNM END)
                            || '","sre_Unit":"'
                            || (CASE WHEN j.Unit GLOB '*[' || char(16) || '-' || char(31) || ']*'
                                 THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(j.Unit, char(16), '\u0010'), char(17), '\u0011'), char(18), '\u0012'), char(19), '\u0013'), char(20), '\u0014'), char(21), '\u0015'), char(22), '\u0016'), char(23), '\u0017'), char(24), '\u0018'), char(25), '\u0019'), char(26), '\u001a'), char(27), '\u001b'), char(28), '\u001c'), char(29), '\u001d'), char(30), '\u001e'), char(31), '\u001f')
                                 ELSE j.Unit END)
                            || '","sre_Num":' || IFNULL(j.sre_Num, 0) || ',"sre_Price":' || IFNULL(j.sre_Price, 0) || ',"sre_Amount":' || IFNULL(j.sre_Amount, 0) || ',"sre_IsIMEI":' || IFNULL(j.sre_IsIMEI, 0) || ',"sre_IMEI":"'
                            || (CASE WHEN j.IMEI GLOB '*[' || char(16) || '-' || char(31) || ']*'
                                 THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(j.IMEI, char(16), '\u0010'), char(17), '\u0011'), char(18), '\u0012'), char(19), '\u0013'), char(20), '\u0014'), char(21), '\u0015'), char(22), '\u0016'), char(23), '\u0017'), char(24), '\u0018'), char(25), '\u0019'), char(26), '\u001a'), char(27), '\u001b'), char(28), '\u001c'), char(29), '\u001d'), char(30), '\u001e'), char(31), '\u001f')
                                 ELSE j.IMEI END)
                            || '","sre_Node":"'
                            || (CASE WHEN j.Node GLOB '*[' || char(16) || '-' || char(31) || ']*'
                                 THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(j.Node, char(16), '\u0010'), char(17), '\u0011'), char(18), '\u0012'), char(19), '\u0013'), char(20), '\u0014'), char(21), '\u0015'), char(22), '\u0016'), char(23), '\u0017'), char(24), '\u0018'), char(25), '\u0019'), char(26), '\u001a'), char(27), '\u001b'), char(28), '\u001c'), char(29), '\u001d'), char(30), '\u001e'), char(31), '\u001f')
                                 ELSE j.Node END)
                            || '"}')
          FROM m_ser_e AS j
         WHERE j.sre_SRID = h.sr_ID AND j.State = h.State AND j.State > 0) AS List
  FROM m_stockrecord AS h;

-- Fund entries with their fund document's State, the subject's group and name
-- and the account's name, texts escaped up to control character 15.
CREATE VIEW m_sfr_e AS
SELECT fe.fne_SRID, fe.State, f.State AS FnState, fe.fne_SbjCode, fe.fne_Money,
       (CASE WHEN fe.fne_Somm GLOB '*[' || char(1) || '-' || char(15) || ']*'
         THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(IFNULL(fe.fne_Somm, ''), '\', '\\'), '"', '\"'), '＼', '\\'), '＂', '\"'), '``', '\r'), '~~', '\n'), char(1), '\u0001'), char(2), '\u0002'), char(3), '\u0003'), char(4), '\u0004'), char(5), '\u0005'), char(6), '\u0006'), char(7), '\u0007'), char(8), '\b'), char(9), '\t'), char(10), '\n'), char(11), '\u000b'), char(12), '\f'), char(13), '\r'), char(14), '\u000e'), char(15), '\u000f')
         ELSE REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(IFNULL(fe.fne_Somm, ''), '\', '\\'), '"', '\"'), '＼', '\\'), '＂', '\"'), '``', '\r'), '~~', '\n') END) AS Somm,
       (CASE WHEN sc.sc_Group GLOB '*[' || char(1) || '-' || char(15) || ']*'
         THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(IFNULL(sc.sc_Group, ''), '\', '\\'), '"', '\"'), '＼', '\\'), '＂', '\"'), '``', '\r'), '~~', '\n'), char(1), '\u0001'), char(2), '\u0002'), char(3), '\u0003'), char(4), '\u0004'), char(5), '\u0005'), char(6), '\u0006'), char(7), '\u0007'), char(8), '\b'), char(9), '\t'), char(10), '\n'), char(11), '\u000b'), char(12), '\f'), char(13), '\r'), char(14), '\u000e'), char(15), '\u000f')
         ELSE REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(IFNULL(sc.sc_Group, ''), '\', '\\'), '"', '\"'), '＼', '\\'), '＂', '\"'), '``', '\r'), '~~', '\n') END) AS ScGroup,
       (CASE WHEN sc.sc_Name GLOB '*[' || char(1) || '-' || char(15) || ']*'
         THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(IFNULL(sc.sc_Name, ''), '\', '\\'), '"', '\"'), '＼', '\\'), '＂', '\"'), '``', '\r'), '~~', '\n'), char(1), '\u0001'), char(2), '\u0002'), char(3), '\u0003'), char(4), '\u0004'), char(5), '\u0005'), char(6), '\u0006'), char(7), '\u0007'), char(8), '\b'), char(9), '\t'), char(10), '\n'), char(11), '\u000b'), char(12), '\f'), char(13), '\r'), char(14), '\u000e'), char(15), '\u000f')
         ELSE REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(IFNULL(sc.sc_Name, ''), '\', '\\'), '"', '\"'), '＼', '\\'), '＂', '\"'), '``', '\r'), '~~', '\n') END) AS ScName,
       (CASE WHEN fa.fa_Name GLOB '*[' || char(1) || '-' || char(15) || ']*'
         THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(IFNULL(fa.fa_Name, ''), '\', '\\'), '"', '\"'), '＼', '\\'), '＂', '\"'), '``', '\r'), '~~', '\n'), char(1), '\u0001'), char(2), '\u0002'), char(3), '\u0003'), char(4), '\u0004'), char(5), '\u0005'), char(6), '\u0006'), char(7), '\u0007'), char(8), '\b'), char(9), '\t'), char(10), '\n'), char(11), '\u000b'), char(12), '\f'), char(13), '\r'), char(14), '\u000e'), char(15), '\u000f')
         ELSE REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(IFNULL(fa.fa_Name, ''), '\', '\\'), '"', '\"'), '＼', '\\'), '＂', '\"'), '``', '\r'), '~~', '\n') END) AS FaName
  FROM f_financee AS fe
  INNER JOIN f_finance AS f ON f.fn_ID = fe.fne_FNID
  LEFT JOIN s_sbjcode AS sc ON sc.sc_ID = fe.fne_SbjCode
  LEFT JOIN b_fnaccount AS fa ON fa.fa_ID = fe.fne_FnAccID;

-- The valid entries of a document's valid fund documents; the subject and the
-- money under both key sets (fne_ for the quick view, srf_ for the list
-- columns).
CREATE VIEW m_sfr_v AS
SELECT h.sr_ID AS fne_SRID,
       (SELECT GROUP_CONCAT('{"fne_SbjCode":' || IFNULL(j.fne_SbjCode, 0) || ',"fne_Money":' || IFNULL(j.fne_Money, 0) || ',"srf_SbjCode":' || IFNULL(j.fne_SbjCode, 0) || ',"srf_Somm":"'
                            || (CASE WHEN j.Somm GLOB '*[' || char(16) || '-' || char(31) || ']*'
                                 THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(j.Somm, char(16), '\u0010'), char(17), '\u0011'), char(18), '\u0012'), char(19), '\u0013'), char(20), '\u0014'), char(21), '\u0015'), char(22), '\u0016'), char(23), '\u0017'), char(24), '\u0018'), char(25), '\u0019'), char(26), '\u001a'), char(27), '\u001b'), char(28), '\u001c'), char(29), '\u001d'), char(30), '\u001e'), char(31), '\u001f')
                                 ELSE j.Somm END)
                            || '","srf_Money":' || IFNULL(j.fne_Money, 0) || ',"sc_Group":"'
                            || (CASE WHEN j.ScGroup GLOB '*[' || char(16) || '-' || char(31) || ']*'
                                 THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(j.ScGroup, char(16), '\u0010'), char(17), '\u0011'), char(18), '\u0012'), char(19), '\u0013'), char(20), '\u0014'), char(21), '\u0015'), char(22), '\u0016'), char(23), '\u0017'), char(24), '\u0018'), char(25), '\u0019'), char(26), '\u001a'), char(27), '\u001b'), char(28), '\u001c'), char(29), '\u001d'), char(30), '\u001e'), char(31), '\u001f')
                                 ELSE j.ScGroup END)
                            || '","sc_Name":"'
                            || (CASE WHEN j.ScName GLOB '*[' || char(16) || '-' || char(31) || ']*'
                                 THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(j.ScName, char(16), '\u0010'), char(17), '\u0011'), char(18), '\u0012'), char(19), '\u0013'), char(20), '\u0014'), char(21), '\u0015'), char(22), '\u0016'), char(23), '\u0017'), char(24), '\u0018'), char(25), '\u0019'), char(26), '\u001a'), char(27), '\u001b'), char(28), '\u001c'), char(29), '\u001d'), char(30), '\u001e'), char(31), '\u001f')
                                 ELSE j.ScName END)
                            || '","fa_Name":"'
                            || (CASE WHEN j.FaName GLOB '*[' || char(16) || '-' || char(31) || ']*'
                                 THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(j.FaName, char(16), '\u0010'), char(17), '\u0011'), char(18), '\u0012'), char(19), '\u0013'), char(20), '\u0014'), char(21), '\u0015'), char(22), '\u0016'), char(23), '\u0017'), char(24), '\u0018'), char(25), '\u0019'), char(26), '\u001a'), char(27), '\u001b'), char(28), '\u001c'), char(29), '\u001d'), char(30), '\u001e'), char(31), '\u001f')
                                 ELSE j.FaName END)
                            || '"}')
          FROM m_sfr_e AS j
         WHERE j.fne_SRID = h.sr_ID AND j.State = 1 AND j.FnState = 1) AS List
  FROM m_stockrecord AS h;

-- Log rows with the user's name, texts escaped up to control character 15.
CREATE VIEW s_userlog_e AS
SELECT x.ul_SourceID,
       (CASE WHEN x.ul_Date GLOB '*[' || char(1) || '-' || char(15) || ']*'
         THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(IFNULL(x.ul_Date, ''), '\', '\\'), '"', '\"'), '＼', '\\'), '＂', '\"'), '``', '\r'), '~~', '\n'), char(1), '\u0001'), char(2), '\u0002'), char(3), '\u0003'), char(4), '\u0004'), char(5), '\u0005'), char(6), '\u0006'), char(7), '\u0007'), char(8), '\b'), char(9), '\t'), char(10), '\n'), char(11), '\u000b'), char(12), '\f'), char(13), '\r'), char(14), '\u000e'), char(15), '\u000f')
         ELSE REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(IFNULL(x.ul_Date, ''), '\', '\\'), '"', '\"'), '＼', '\\'), '＂', '\"'), '``', '\r'), '~~', '\n') END) AS LDate,
       (CASE WHEN x.ul_EditType GLOB '*[' || char(1) || '-' || char(15) || ']*'
         THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(IFNULL(x.ul_EditType, ''), '\', '\\'), '"', '\"'), '＼', '\\'), '＂', '\"'), '``', '\r'), '~~', '\n'), char(1), '\u0001'), char(2), '\u0002'), char(3), '\u0003'), char(4), '\u0004'), char(5), '\u0005'), char(6), '\u0006'), char(7), '\u0007'), char(8), '\b'), char(9), '\t'), char(10), '\n'), char(11), '\u000b'), char(12), '\f'), char(13), '\r'), char(14), '\u000e'), char(15), '\u000f')
         ELSE REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(IFNULL(x.ul_EditType, ''), '\', '\\'), '"', '\"'), '＼', '\\'), '＂', '\"'), '``', '\r'), '~~', '\n') END) AS EditType,
       (CASE WHEN u.cn_Name GLOB '*[' || char(1) || '-' || char(15) || ']*'
         THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(IFNULL(u.cn_Name, ''), '\', '\\'), '"', '\"'), '＼', '\\'), '＂', '\"'), '``', '\r'), '~~', '\n'), char(1), '\u0001'), char(2), '\u0002'), char(3), '\u0003'), char(4), '\u0004'), char(5), '\u0005'), char(6), '\u0006'), char(7), '\u0007'), char(8), '\b'), char(9), '\t'), char(10), '\n'), char(11), '\u000b'), char(12), '\f'), char(13), '\r'), char(14), '\u000e'), char(15), '\u000f')
         ELSE REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(IFNULL(u.cn_Name, ''), '\', '\\'), '"', '\"'), '＼', '\\'), '＂', '\"'), '``', '\r'), '~~', '\n') END) AS UserNM
  FROM s_userlog AS x
  LEFT JOIN c_customer AS u ON u.cn_ID = x.UserID;

-- The log rows of a source row in the order they were written. One row per
-- source: the first log row of each source carries the list.
CREATE VIEW s_userlog_v AS
SELECT l.ul_SourceID,
       (SELECT GROUP_CONCAT('{"ul_Date":"'
                            || (CASE WHEN j.LDate GLOB '*[' || char(16) || '-' || char(31) || ']*'
                                 THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(j.LDate, char(16), '\u0010'), char(17), '\u0011'), char(18), '\u0012'), char(19), '\u0013'), char(20), '\u0014'), char(21), '\u0015'), char(22), '\u0016'), char(23), '\u0017'), char(24), '\u0018'), char(25), '\u0019'), char(26), '\u001a'), char(27), '\u001b'), char(28), '\u001c'), char(29), '\u001d'), char(30), '\u001e'), char(31), '\u001f')
                                 ELSE j.LDate END)
                            || '","ul_EditType":"'
                            || (CASE WHEN j.EditType GLOB '*[' || char(16) || '-' || char(31) || ']*'
                                 THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(j.EditType, char(16), '\u0010'), char(17), '\u0011'), char(18), '\u0012'), char(19), '\u0013'), char(20), '\u0014'), char(21), '\u0015'), char(22), '\u0016'), char(23), '\u0017'), char(24), '\u0018'), char(25), '\u0019'), char(26), '\u001a'), char(27), '\u001b'), char(28), '\u001c'), char(29), '\u001d'), char(30), '\u001e'), char(31), '\u001f')
                                 ELSE j.EditType END)
                            || '","cn_Name":"'
                            || (CASE WHEN j.UserNM GLOB '*[' || char(16) || '-' || char(31) || ']*'
                                 THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(j.UserNM, char(16), '\u0010'), char(17), '\u0011'), char(18), '\u0012'), char(19), '\u0013'), char(20), '\u0014'), char(21), '\u0015'), char(22), '\u0016'), char(23), '\u0017'), char(24), '\u0018'), char(25), '\u0019'), char(26), '\u001a'), char(27), '\u001b'), char(28), '\u001c'), char(29), '\u001d'), char(30), '\u001e'), char(31), '\u001f')
                                 ELSE j.UserNM END)
                            || '"}')
          FROM s_userlog_e AS j
         WHERE j.ul_SourceID = l.ul_SourceID) AS List
  FROM s_userlog AS l
 WHERE l.rowid = (SELECT MIN(y.rowid) FROM s_userlog AS y WHERE y.ul_SourceID = l.ul_SourceID);

-- Batch and serial stock: one row per book, commodity, depot and batch or
-- serial number (a line's sre_IMEI) with the base quantity its posted stock
-- lines leave on hand (receipts less issues) and the latest expiry its posted
-- receipts brought. One row per key: the first line of each key carries the
-- figures, which are worked out from that key's lines only, so a pick list
-- asking for one commodity in one depot reads that commodity's lines there.
-- The lines of a number are found through the partial index
-- ix_m_stockrecorde_sn, whose condition sre_IMEI <> '' each of them states.
CREATE VIEW i_invsnend_v AS
SELECT a.sre_CmID AS CmID, a.sre_DepotID AS DepotID, a.sre_IMEI AS SN,
       (SELECT IFNULL(SUM(-r.re_Coe * r.re_Refund * b.sre_BNum), 0)
          FROM m_stockrecorde AS b
          INNER JOIN s_recordno AS r ON r.re_ID = b.sre_TypeID
         WHERE b.sre_CmID = a.sre_CmID AND b.sre_DepotID = a.sre_DepotID AND b.sre_IMEI = a.sre_IMEI AND b.sre_IMEI <> ''
           AND b.UserCode = a.UserCode AND b.AccBookID = a.AccBookID
           AND b.State = 1 AND b.sre_Auditing = 1 AND r.re_IsStock = 1) AS Num,
       (SELECT MAX(b.sre_ShelEDate)
          FROM m_stockrecorde AS b
          INNER JOIN s_recordno AS r ON r.re_ID = b.sre_TypeID
         WHERE b.sre_CmID = a.sre_CmID AND b.sre_DepotID = a.sre_DepotID AND b.sre_IMEI = a.sre_IMEI AND b.sre_IMEI <> ''
           AND b.UserCode = a.UserCode AND b.AccBookID = a.AccBookID
           AND b.State = 1 AND b.sre_Auditing = 1 AND r.re_IsStock = 1 AND r.re_Coe * r.re_Refund = -1) AS ToDate,
       a.UserCode, a.AccBookID, 1 AS State
  FROM m_stockrecorde AS a
 WHERE IFNULL(a.sre_IMEI, '') <> ''
   AND a.rowid = (SELECT MIN(c.rowid) FROM m_stockrecorde AS c
                   WHERE c.sre_CmID = a.sre_CmID AND c.sre_DepotID = a.sre_DepotID AND c.sre_IMEI = a.sre_IMEI AND c.sre_IMEI <> ''
                     AND c.UserCode = a.UserCode AND c.AccBookID = a.AccBookID);

-- The open order lines the purchase proposals start from: one row per line
-- of a purchase order (101), purchase return order (121), sales order (201)
-- or sales return order (221) that is open as the balance rows count it for
-- their ordered and sold figures (i_OderNum, i_SellNum): a valid (State 1),
-- audited line not completed (sre_IsEnd < 2) with a quantity still to carry
-- out. A voided or deleted order takes its lines' State with it. DoneNum is
-- what audited deliveries carried out (m_orderend), InvNum the stock of the
-- line's commodity in the line's depot in the line's book (i_Num less
-- i_Missing of the balance row; 0 without one). sr_DepotID is the line's
-- depot, which the balance rows are kept by. Quantities in base units.
CREATE VIEW m_saletopur AS
SELECT c.c_ID, c.c_PID, c.c_IsMain, c.c_Code, c.c_Name, c.c_Spec, c.c_PrName, c.c_PrValue, c.c_TypeID,
       c.c_UnitBase, c.c_Units, c.c_UnitIn,
       h.sr_ID, h.sr_Code, h.sr_TypeID, h.sr_Date, h.sr_ArDate, e.sre_DepotID AS sr_DepotID,
       r.re_Name, r.re_Refund, e.sre_ID, e.sre_Unit, e.sre_BNum,
       IFNULL(d.SumNum, 0) AS DoneNum,
       IFNULL((SELECT i.i_Num - i.i_Missing FROM i_inv AS i
                WHERE i.i_CmID = e.sre_CmID AND i.i_DepotID = e.sre_DepotID
                  AND i.UserCode = e.UserCode AND i.AccBookID = e.AccBookID AND i.State = 1), 0) AS InvNum,
       e.UserCode, e.AccBookID, e.State
  FROM m_stockrecorde AS e
  INNER JOIN m_stockrecord AS h ON h.sr_ID = e.sre_SRID
  INNER JOIN b_cmmdt AS c ON c.c_ID = e.sre_CmID
  INNER JOIN s_recordno AS r ON r.re_ID = e.sre_TypeID
  LEFT JOIN m_orderend AS d ON d.sre_PurEID = e.sre_ID
 WHERE e.sre_TypeID IN (101, 121, 201, 221)
   AND e.State = 1 AND e.sre_Auditing = 1 AND e.sre_IsEnd < 2
   AND e.sre_BNum - IFNULL(d.SumNum, 0) > 0;
