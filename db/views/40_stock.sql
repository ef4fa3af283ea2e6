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

-- Per order line the quantity (in base units) already delivered by valid,
-- audited lines made from it. A return made from such a delivery carries the
-- same order line and takes its quantity back: a line whose direction
-- (re_Refund) is the opposite of the order's counts negatively. Lines of
-- other orders made from an order line are no deliveries.
CREATE VIEW m_orderend AS
SELECT e.sre_PurEID,
       SUM(CASE WHEN IFNULL(r.re_Refund, 1) * IFNULL(ro.re_Refund, 1) < 0 THEN -e.sre_BNum ELSE e.sre_BNum END) AS SumNum
  FROM m_stockrecorde AS e
  LEFT JOIN s_recordno AS r ON r.re_ID = e.sre_TypeID
  LEFT JOIN m_stockrecorde AS o ON o.sre_ID = e.sre_PurEID
  LEFT JOIN s_recordno AS ro ON ro.re_ID = o.sre_TypeID
 WHERE e.State = 1 AND e.sre_Auditing = 1 AND e.sre_PurEID IS NOT NULL AND LENGTH(e.sre_PurEID) > 0
   AND IFNULL(r.re_Type, 2) >= 2
 GROUP BY e.sre_PurEID;

-- Per document the comma-separated JSON objects of its valid lines.
CREATE VIEW m_ser_v AS
SELECT e.sre_SRID,
       GROUP_CONCAT('{"sre_CmNM":"' || REPLACE(REPLACE(IFNULL(e.sre_CmNM, ''), '\', '\\'), '"', '\"')
                    || '","sre_Unit":"' || REPLACE(REPLACE(IFNULL(e.sre_Unit, ''), '\', '\\'), '"', '\"')
                    || '","sre_Num":' || IFNULL(e.sre_Num, 0)
                    || ',"sre_Price":' || IFNULL(e.sre_Price, 0)
                    || ',"sre_Amount":' || IFNULL(e.sre_Amount, 0) || '}') AS List
  FROM m_stockrecorde AS e
 WHERE e.State = 1 AND e.sre_TypeID NOT IN (198, 199)
 GROUP BY e.sre_SRID;

-- Per document the comma-separated JSON objects of the valid entries of its
-- valid fund documents, with the subject's group and name and the account.
CREATE VIEW m_sfr_v AS
SELECT fe.fne_SRID,
       GROUP_CONCAT('{"srf_SbjCode":' || IFNULL(fe.fne_SbjCode, 0)
                    || ',"srf_Somm":"' || REPLACE(REPLACE(IFNULL(fe.fne_Somm, ''), '\', '\\'), '"', '\"')
                    || '","srf_Money":' || IFNULL(fe.fne_Money, 0)
                    || ',"sc_Group":"' || IFNULL(sc.sc_Group, '')
                    || '","sc_Name":"' || REPLACE(REPLACE(IFNULL(sc.sc_Name, ''), '\', '\\'), '"', '\"')
                    || '","fa_Name":"' || REPLACE(REPLACE(IFNULL(fa.fa_Name, ''), '\', '\\'), '"', '\"')
                    || '"}') AS List
  FROM f_financee AS fe
  INNER JOIN f_finance AS f ON f.fn_ID = fe.fne_FNID
  LEFT JOIN s_sbjcode AS sc ON sc.sc_ID = fe.fne_SbjCode
  LEFT JOIN b_fnaccount AS fa ON fa.fa_ID = fe.fne_FnAccID
 WHERE fe.State = 1 AND f.State = 1
 GROUP BY fe.fne_SRID;

-- Per source row the comma-separated JSON objects of its log rows.
CREATE VIEW s_userlog_v AS
SELECT l.ul_SourceID,
       GROUP_CONCAT('{"ul_Date":"' || IFNULL(l.ul_Date, '')
                    || '","ul_EditType":"' || REPLACE(REPLACE(IFNULL(l.ul_EditType, ''), '\', '\\'), '"', '\"')
                    || '","UserNM":"' || REPLACE(REPLACE(IFNULL(u.cn_Name, ''), '\', '\\'), '"', '\"')
                    || '"}') AS List
  FROM s_userlog AS l
  LEFT JOIN c_customer AS u ON u.cn_ID = l.UserID
 GROUP BY l.ul_SourceID;
