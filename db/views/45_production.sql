-- Production: the completion of processing plans and projects, and the
-- texts of assembly and disassembly documents that the production reports,
-- the plan list and the assembly page read.
--
-- The engine works a view out whole before it joins it as the right side of
-- a LEFT JOIN, or when it groups, so every view starts from a small table
-- (plans, projects) or from the assembly and disassembly headers (by type),
-- and reaches the document, line and link tables only through their keys.--
-- A document counts as posted while its header is valid (State 1) and
-- audited (sr_Auditing 1); a fund document while it is valid and audited
-- (fn_Auditing 1). The keys the views go through: ix_m_stockrecord_plan,
-- ix_m_stockrecord_project, ix_m_stockrecord_date (the type),
-- ix_m_stockrecorde_sr, ix_f_finance_project, ix_f_finance_sr.
--
-- Quantities and amounts written into a text have at most 2 decimals and no
-- trailing zeros (2 -> "2", 2.5 -> "2.5", 1.256 -> "1.26").

-- The lines a plan's done quantity counts: the product lines of the posted
-- documents of the plan's kind that name it: 151 documents with their 152
-- lines for an assembly plan (pl_ADType 1), 251 documents with their 252
-- lines for a disassembly plan. The joins keep their order (CROSS JOIN): from
-- the plans to their documents (ix_m_stockrecord_plan) and on to the lines
-- (ix_m_stockrecorde_sr); the unary "+" keeps the type and the commodity
-- from leading the search through the wider indexes of all documents of a
-- type or all lines of a commodity.
CREATE VIEW d_plandoneline_v AS
SELECT s.sr_PlanID, +e.sre_CmID AS sre_CmID, e.sre_BNum
  FROM d_plan AS p
  CROSS JOIN m_stockrecord AS s ON s.sr_PlanID = p.pl_ID
  CROSS JOIN m_stockrecorde AS e ON e.sre_SRID = s.sr_ID
 WHERE s.State = 1 AND s.sr_Auditing = 1
   AND +s.sr_TypeID = CASE WHEN p.pl_ADType = 1 THEN 151 ELSE 251 END
   AND e.State = 1
   AND +e.sre_TypeID = CASE WHEN p.pl_ADType = 1 THEN 152 ELSE 252 END;

-- The done quantity of a plan (diPlanDone): per plan and commodity, the base
-- quantity (sre_BNum) of its counted lines. The plan's completion
-- (pl_IsEnd) is decided by this very figure, summed from d_plandoneline_v
-- for the one plan (the grouped view would be worked out for every plan).
CREATE VIEW d_plandone AS
SELECT sr_PlanID, sre_CmID, SUM(sre_BNum) AS Sr_DNum
  FROM d_plandoneline_v
 GROUP BY sr_PlanID, sre_CmID;

-- The plans with their product (diPlanSur): every plan column, the product's
-- commodity columns, the done quantity of the plan's own product (Sr_DNum, 0
-- when nothing is done) and the names the assembly page's plan list shows:
-- the project (pl_ProNM), the handler (pl_GuyNM) and the product depot
-- (pl_DepotNM).
CREATE VIEW d_plansur AS
SELECT p.*,
       c.c_ID, c.c_Code, c.c_BarCode, c.c_Name, c.c_Spec, c.c_PrName, c.c_PrValue, c.c_TypeID,
       c.c_Units, c.c_UnitBase, c.c_Nature,
       IFNULL((SELECT SUM(d.sre_BNum) FROM d_plandoneline_v AS d
                WHERE d.sr_PlanID = p.pl_ID AND d.sre_CmID = p.pl_CmdID), 0) AS Sr_DNum,
       pr.pr_Name AS pl_ProNM, g.cn_Name AS pl_GuyNM, dp.dp_Name AS pl_DepotNM
  FROM d_plan AS p
  LEFT JOIN b_cmmdt AS c ON c.c_ID = p.pl_CmdID
  LEFT JOIN d_project AS pr ON pr.pr_ID = p.pl_ProjectID
  LEFT JOIN c_customer AS g ON g.cn_ID = p.pl_GuyID
  LEFT JOIN b_depot AS dp ON dp.dp_ID = p.pl_DepotID;

-- The plans of a project (diProjectPlan): its submitted plans (State 1), all
-- of them (Num), those not processed (NNum, pl_IsEnd 0), completed (DNum, 1)
-- and stopped (SNum, 2).
CREATE VIEW d_projectplan AS
SELECT pl_ProjectID, COUNT(*) AS Num,
       SUM(CASE WHEN IFNULL(pl_IsEnd, 0) = 0 THEN 1 ELSE 0 END) AS NNum,
       SUM(CASE WHEN pl_IsEnd = 1 THEN 1 ELSE 0 END) AS DNum,
       SUM(CASE WHEN pl_IsEnd = 2 THEN 1 ELSE 0 END) AS SNum
  FROM d_plan
 WHERE State = 1 AND LENGTH(pl_ProjectID) > 0
 GROUP BY pl_ProjectID;

-- The material a project drew (diProjectSrSum), per project and depot of the
-- line (named sr_DepotID): the cost of the posted issue-side lines
-- (re_Coe 1) of the documents naming the project, issues counted at the cost
-- their links took and returns (re_Refund -1) taken off at theirs
-- (i_invcostamount). Transfers (298, 299) move material, they draw none; the
-- project's material budget (851, lines 852) moves no stock and never counts.
-- Sr_OutRatio is that cost divided by the material budget (sr_SumMoney of the
-- project's pr_InvID), 0 when the budget is 0.
CREATE VIEW d_projectsrsum AS
SELECT t.sr_ProjectID, t.sr_DepotID, t.Sr_OutAmount,
       CASE WHEN IFNULL(t.Budget, 0) = 0 THEN 0 ELSE t.Sr_OutAmount / t.Budget END AS Sr_OutRatio
  FROM (SELECT s.sr_ProjectID, c.sre_DepotID AS sr_DepotID, SUM(c.re_InOut * c.sre_CostAmount) AS Sr_OutAmount,
               (SELECT b.sr_SumMoney FROM m_stockrecord AS b WHERE b.sr_ID = p.pr_InvID) AS Budget
          FROM d_project AS p
          CROSS JOIN m_stockrecord AS s ON s.sr_ProjectID = p.pr_ID
          CROSS JOIN i_invcostamount AS c ON c.sre_SRID = s.sr_ID
          INNER JOIN s_recordno AS r ON r.re_ID = c.sre_TypeID
         WHERE s.State = 1 AND s.sr_Auditing = 1 AND s.sr_TypeID NOT IN (298, 299, 851)
           AND c.re_IsStock = 1 AND r.re_Coe = 1 AND c.sre_TypeID NOT IN (298, 299)
         GROUP BY s.sr_ProjectID, c.sre_DepotID) AS t;

-- The money a project spent (diProjectFn): the valid entries of the valid,
-- audited fund documents naming it (fn_ProjectID) whose subject is an
-- expense: the expense items (sc_Type 2, sc_IO -1: other expense 502, the
-- expense part of stock documents) and the fees (sc_Group 4: document fees
-- and the assembly expenses 1203 of 503). Payments, receipts, deposits and
-- the project's expense budget (853) never count.
CREATE VIEW d_projectfn AS
SELECT f.fn_ProjectID, SUM(e.fne_Money) AS Sf_Money
  FROM d_project AS p
  CROSS JOIN f_finance AS f ON f.fn_ProjectID = p.pr_ID
  CROSS JOIN f_financee AS e ON e.fne_FNID = f.fn_ID
  INNER JOIN s_sbjcode AS sc ON sc.sc_ID = e.fne_SbjCode
 WHERE f.State = 1 AND f.fn_Auditing = 1 AND f.fn_TypeID <> 853 AND e.State = 1
   AND ((sc.sc_Type = 2 AND sc.sc_IO = -1) OR sc.sc_Group = 4)
 GROUP BY f.fn_ProjectID;

-- The valid lines of every document with their depot's name, their order
-- of storing (sre_Seq) and their text in a list: name, quantity and unit
-- ("螺丝2.5个").
CREATE VIEW m_groupline_v AS
SELECT e.sre_SRID, e.sre_TypeID, e.rowid AS sre_Seq, e.sre_DepotID, d.dp_Name,
       IFNULL(e.sre_CmNM, '') ||
       CASE WHEN ROUND(e.sre_Num, 2) = CAST(ROUND(e.sre_Num, 2) AS INTEGER)
            THEN CAST(CAST(ROUND(e.sre_Num, 2) AS INTEGER) AS TEXT)
            ELSE CAST(ROUND(e.sre_Num, 2) AS TEXT) END ||
       IFNULL(e.sre_Unit, '') AS cmItem
  FROM m_stockrecorde AS e
  LEFT JOIN b_depot AS d ON d.dp_ID = e.sre_DepotID
 WHERE e.State = 1;

-- The product of an assembly or disassembly document (diGroupMain): its
-- valid product line (152 or 252) with its depot and commodity columns. Read
-- as the right side of a LEFT JOIN the view is worked out whole first, so it
-- starts from the assembly and disassembly headers (by their type) and finds
-- their lines by document. The unary "+" on the product and its depot keeps
-- a report asking for one product in one depot from searching, for each
-- document, every line of that commodity in that depot
-- (ix_m_stockrecorde_key) instead of the document's own few lines
-- (ix_m_stockrecorde_sr).
CREATE VIEW m_groupmain AS
SELECT e.sre_SRID, +e.sre_CmID AS sre_CmID, +e.sre_DepotID AS sre_DepotID, e.sre_Num, e.sre_Unit, d.dp_Name,
       c.c_Name, c.c_Spec, c.c_PrName, c.c_PrValue, c.c_TypeID
  FROM m_stockrecord AS s
  CROSS JOIN m_stockrecorde AS e ON e.sre_SRID = s.sr_ID
  LEFT JOIN b_depot AS d ON d.dp_ID = e.sre_DepotID
  LEFT JOIN b_cmmdt AS c ON c.c_ID = e.sre_CmID
 WHERE s.sr_TypeID IN (151, 251) AND e.sre_TypeID IN (152, 252) AND e.State = 1;

-- The parts of an assembly or disassembly document (diGroupLp), one row per
-- document: the depot of its first part line (dp_Name) and the parts as one
-- text (cmList), comma-joined in line order; NULL when it has none.
CREATE VIEW m_grouplp AS
SELECT s.sr_ID AS sre_SRID,
       (SELECT l.dp_Name FROM m_groupline_v AS l
         WHERE l.sre_SRID = s.sr_ID AND l.sre_TypeID IN (153, 253) ORDER BY l.sre_Seq LIMIT 1) AS dp_Name,
       (SELECT GROUP_CONCAT(t.cmItem, ',')
          FROM (SELECT l.cmItem FROM m_groupline_v AS l
                 WHERE l.sre_SRID = s.sr_ID AND l.sre_TypeID IN (153, 253) ORDER BY l.sre_Seq) AS t) AS cmList
  FROM m_stockrecord AS s
 WHERE s.sr_TypeID IN (151, 251);

-- The scrap of an assembly document (diGroupBJ), as the parts: its 154
-- lines; NULL columns for a document without scrap (every disassembly).
CREATE VIEW m_groupbj AS
SELECT s.sr_ID AS sre_SRID,
       (SELECT l.dp_Name FROM m_groupline_v AS l
         WHERE l.sre_SRID = s.sr_ID AND l.sre_TypeID = 154 ORDER BY l.sre_Seq LIMIT 1) AS dp_Name,
       (SELECT GROUP_CONCAT(t.cmItem, ',')
          FROM (SELECT l.cmItem FROM m_groupline_v AS l
                 WHERE l.sre_SRID = s.sr_ID AND l.sre_TypeID = 154 ORDER BY l.sre_Seq) AS t) AS cmList
  FROM m_stockrecord AS s
 WHERE s.sr_TypeID IN (151, 251);

-- The expenses of an assembly or disassembly document (diGroupFn), one row
-- per document: the valid entries of its valid expense records (503) as one
-- text (exList: payee ":" category amount "元" account, comma-joined in the
-- order the records and their entries were stored) and their total (Money);
-- NULL columns for a document without expenses.
CREATE VIEW m_groupfn AS
SELECT s.sr_ID AS fn_SRID,
       (SELECT GROUP_CONCAT(t.exItem, ',')
          FROM (SELECT IFNULL(c.cn_Name, '') || ':' || IFNULL(e.fne_Somm, '') ||
                       CASE WHEN ROUND(e.fne_Money, 2) = CAST(ROUND(e.fne_Money, 2) AS INTEGER)
                            THEN CAST(CAST(ROUND(e.fne_Money, 2) AS INTEGER) AS TEXT)
                            ELSE CAST(ROUND(e.fne_Money, 2) AS TEXT) END ||
                       '元' || IFNULL(a.fa_Name, '') AS exItem
                  FROM f_finance AS f
                  INNER JOIN f_financee AS e ON e.fne_FNID = f.fn_ID
                  LEFT JOIN c_customer AS c ON c.cn_ID = f.fn_CustID
                  LEFT JOIN b_fnaccount AS a ON a.fa_ID = e.fne_FnAccID
                 WHERE f.fn_SRID = s.sr_ID AND f.fn_TypeID = 503 AND f.State = 1 AND e.State = 1
                 ORDER BY f.rowid, e.rowid) AS t) AS exList,
       (SELECT SUM(e.fne_Money)
          FROM f_finance AS f
          INNER JOIN f_financee AS e ON e.fne_FNID = f.fn_ID
         WHERE f.fn_SRID = s.sr_ID AND f.fn_TypeID = 503 AND f.State = 1 AND e.State = 1) AS Money
  FROM m_stockrecord AS s
 WHERE s.sr_TypeID IN (151, 251);
