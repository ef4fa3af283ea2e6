-- Reports: the dated views the report classes sum up. Every figure of a view
-- is worked out from the posted base rows, so that a report summed up to a
-- date gives the balance at that date whatever accounting period a row was
-- written in (a monthly closing writes no carry-forward rows).
--
-- A stock line is posted while it is valid (State 1) and audited
-- (sre_Auditing 1); it is signed by its own record type (re_Coe × re_Refund:
-- -1 receives stock, 1 issues it), so the generated transfer-in lines 198/199
-- of a transfer and the in-lines of an assembly count as receipts in their
-- own depot. Service commodities (c_Nature "服务") never take part in stock.

-- Every posted line with its direction (re_InOut: -1 receives, 1 issues)
-- and its costed amount: what an in-line brought (sre_CostAmount, set by the
-- save or the costing run), what the valid cost links of an out-line took
-- (the out-line's own sre_CostAmount is only the estimate of its save).
CREATE VIEW i_invcostamount AS
SELECT e.sre_ID, e.sre_SRID, e.sre_TypeID, e.sre_CmID, e.sre_DepotID, e.sre_IMEI, e.sre_ShelEDate, e.sre_BNum,
       r.re_Coe * r.re_Refund AS re_InOut, r.re_IsStock,
       CASE WHEN r.re_Coe * r.re_Refund = -1 THEN e.sre_CostAmount
            ELSE IFNULL((SELECT SUM(a.ive_Amount) FROM i_invacce AS a
                          WHERE a.ive_OutID = e.sre_ID AND a.State = 1), 0) END AS sre_CostAmount,
       e.AccPer, e.UserCode, e.AccBookID
  FROM m_stockrecorde AS e
  INNER JOIN s_recordno AS r ON r.re_ID = e.sre_TypeID
 WHERE e.State = 1 AND e.sre_Auditing = 1;

-- One row per posted stock line: base quantity and cost amount signed as
-- stock (receipts positive), with the document's date.
CREATE VIEW i_invend_v AS
SELECT c.sre_ID AS SreID, c.sre_SRID AS SRID, c.sre_TypeID AS TypeID,
       c.sre_CmID AS CmID, c.sre_DepotID AS DepotID, h.sr_Date AS SRDate, c.AccPer,
       -c.re_InOut * c.sre_BNum AS Num, -c.re_InOut * c.sre_CostAmount AS Amount,
       c.UserCode, c.AccBookID
  FROM i_invcostamount AS c
  INNER JOIN m_stockrecord AS h ON h.sr_ID = c.sre_SRID
  LEFT JOIN b_cmmdt AS m ON m.c_ID = c.sre_CmID
 WHERE c.re_IsStock = 1 AND IFNULL(m.c_Nature, '') <> '服务';

-- One row per posted tracked line (batch or serial number): as i_invend_v
-- with the batch or serial text SN and the line's expiry. Summed up to today
-- per commodity, depot and SN it equals i_invsnend_v.
CREATE VIEW i_invsnline_v AS
SELECT c.sre_ID AS SreID, c.sre_SRID AS SRID, c.sre_TypeID AS TypeID,
       c.sre_CmID AS CmID, c.sre_DepotID AS DepotID, c.sre_IMEI AS SN, c.sre_ShelEDate AS ToDate,
       h.sr_Date AS SRDate, c.AccPer,
       -c.re_InOut * c.sre_BNum AS Num, -c.re_InOut * c.sre_CostAmount AS Amount,
       c.UserCode, c.AccBookID
  FROM i_invcostamount AS c
  INNER JOIN m_stockrecord AS h ON h.sr_ID = c.sre_SRID
  LEFT JOIN b_cmmdt AS m ON m.c_ID = c.sre_CmID
 WHERE c.re_IsStock = 1 AND IFNULL(c.sre_IMEI, '') <> '' AND IFNULL(m.c_Nature, '') <> '服务';

-- Open items by partner and kind (re_RP of the item's type: 应收, 应付,
-- 预收, 预付), dated: the item's amount and what is still open of it, both
-- as stored (a return's figures are signed by re_Refund by the reader). Only
-- valid items; items of documents not yet audited are held (State 5) and
-- stay out.
CREATE VIEW f_custrpend AS
SELECT c.fc_ID, c.fc_TypeID, c.fc_CustID, c.fc_Date, r.re_RP, r.re_Refund,
       c.fc_Amount AS Amount, c.fc_RsdAmount AS RsdAmount,
       c.AccPer, c.UserCode, c.AccBookID
  FROM f_customer AS c
  INNER JOIN s_recordno AS r ON r.re_ID = c.fc_TypeID
 WHERE c.State = 1;

-- The open receivables of customers: valid items of the customer side
-- (re_Coe above 0) with something still open, leaving out the deposits kept
-- on sales orders and the advances received, as the partner's receivable
-- balance (cn_FcAR) counts them. One row per item.
CREATE VIEW c_custrp AS
SELECT c.fc_CustID, c.fc_Date, c.fc_RsdAmount, c.UserCode, c.AccBookID
  FROM f_customer AS c
  INNER JOIN s_recordno AS r ON r.re_ID = c.fc_TypeID
 WHERE c.State = 1 AND c.fc_RsdAmount > 0.000002 AND r.re_Coe > 0 AND c.fc_TypeID NOT IN (201, 604);

-- One row per document that can carry an open item, keyed as its item is
-- (fc_ID): stock documents by sr_ID, fund documents by fn_SRID (the id their
-- item carries). SFType 1 marks a stock document, 2 a fund document.
CREATE VIEW f_srfn AS
SELECT s.sr_ID AS ID, 1 AS SFType, s.sr_TypeID AS TypeID, s.sr_Code AS Code, s.sr_Node AS Node,
       s.sr_GuyID AS GuyID, s.sr_Date AS SFDate, s.UserCode, s.AccBookID, s.State
  FROM m_stockrecord AS s
UNION ALL
SELECT f.fn_SRID AS ID, 2 AS SFType, f.fn_TypeID AS TypeID, f.fn_Code AS Code, f.fn_Node AS Node,
       f.fn_GuyID AS GuyID, f.fn_Date AS SFDate, f.UserCode, f.AccBookID, f.State
  FROM f_finance AS f
 WHERE f.fn_SRID IS NOT NULL AND LENGTH(f.fn_SRID) > 0
   AND NOT EXISTS (SELECT 1 FROM m_stockrecord AS x WHERE x.sr_ID = f.fn_SRID);

-- Per partner its valid, audited orders (101, 201) with a planned date (Num),
-- those late today (NumE: delivered after the planned date, or not fully
-- delivered and the planned date passed) and the days they are late together
-- (NumESum; an undelivered order counts up to today). The deliveries of an
-- order are found through the partial index ix_m_stockrecorde_pure, whose
-- condition LENGTH(sre_PurEID) > 0 the query states.
CREATE VIEW c_custdefsum AS
SELECT o.sr_CustID AS cnz_CustID,
       COUNT(*) AS Num,
       SUM(CASE WHEN o.LateDays > 0 THEN 1 ELSE 0 END) AS NumE,
       SUM(CASE WHEN o.LateDays > 0 THEN o.LateDays ELSE 0 END) AS NumESum,
       o.UserCode, o.AccBookID
  FROM (SELECT s.sr_CustID, s.UserCode, s.AccBookID,
               CAST(julianday(CASE WHEN s.sr_IsEnd = 2
                                   THEN IFNULL((SELECT MAX(d.sr_Date) FROM m_stockrecorde AS de
                                                 INNER JOIN m_stockrecorde AS oe ON oe.sre_ID = de.sre_PurEID
                                                 INNER JOIN m_stockrecord AS d ON d.sr_ID = de.sre_SRID
                                                WHERE oe.sre_SRID = s.sr_ID AND de.State = 1 AND de.sre_Auditing = 1
                                                  AND LENGTH(de.sre_PurEID) > 0),
                                               s.sr_ArDate)
                                   ELSE date('now', 'localtime') END)
                    - julianday(s.sr_ArDate) AS INTEGER) AS LateDays
          FROM m_stockrecord AS s
         WHERE s.sr_TypeID IN (101, 201) AND s.State = 1 AND s.sr_Auditing = 1
           AND s.sr_ArDate > '2010-01-01') AS o
 GROUP BY o.sr_CustID, o.UserCode, o.AccBookID;
