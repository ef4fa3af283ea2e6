-- The home page: one view per widget, "h_" + widget id (a trend series adds
-- "_" + series number). Every view is a plain row view (no aggregate inside)
-- that carries UserCode and AccBookID: the readers sum it up under the
-- company and book scope, a date range on Date and the data-right columns
-- DepotID and UserID, and SQLite folds those conditions into the base
-- tables' indexes (the book's documents by type and day, the lines of a
-- document, the entries of a fund document).
--
-- Columns: indicators Num, NNum, Tip, NTip, Date, DepotID, UserID; trend
-- series Num, Date, DepotID, UserID (h_2005 with cn_Name); ratios Num, Item,
-- Date; lists ImgIdx, Item, Caption, Node, DepotID. A figure with no date
-- (a kept balance) has a NULL Date and is read without a date condition.
--
-- The figures are counted as the reports count them, through the shared row
-- views below: a stock document counts while it is valid and audited
-- (State 1, sr_Auditing 1) with its valid lines, signed by its type's
-- re_Refund (returns subtract); a fund entry counts while its document and
-- the entry are valid and the document audited. A book that does not audit
-- by hand audits every save, so the same rule holds there.

-- ---------------------------------------------------------------------------
-- Shared row views

-- Every counted stock line with its document: the sales and purchase
-- summaries' rows (valid, audited documents and valid lines of a known
-- commodity), with the amounts signed by re_Refund: BAmount the sale side's
-- amount (sre_BAmount), CAmount the purchase side's (sre_CostAmount), Amount
-- the line amount the profit report reads (sre_Amount), BNum the base
-- quantity. LineTypeID is the line's own type (an assembly's or transfer's
-- lines differ from the document's).
CREATE VIEW h_srline AS
SELECT SR.sr_ID AS SRID, SR.sr_TypeID AS TypeID, SRE.sre_TypeID AS LineTypeID, SR.sr_Date AS Date,
       SRE.sre_DepotID AS DepotID, SR.UserID AS UserID, SR.sr_CustID AS CustID, SR.sr_GuyID AS GuyID,
       SRE.sre_ID AS SreID, SRE.sre_CmID AS CmID, CM.c_TypeID AS CmTypeID, RE.re_Refund AS Refund,
       SRE.sre_BAmount * RE.re_Refund AS BAmount, SRE.sre_CostAmount * RE.re_Refund AS CAmount,
       SRE.sre_Amount * RE.re_Refund AS Amount, SRE.sre_BNum * RE.re_Refund AS BNum,
       SRE.sre_Amount AS RawAmount, IFNULL(SRE.sre_Tax, 0) AS TaxRate, SRE.sre_CostAmount AS RawCost,
       SR.UserCode, SR.AccBookID
  FROM m_stockrecord AS SR
  INNER JOIN m_stockrecorde AS SRE ON SRE.sre_SRID = SR.sr_ID
  INNER JOIN s_recordno AS RE ON RE.re_ID = SR.sr_TypeID
  INNER JOIN b_cmmdt AS CM ON CM.c_ID = SRE.sre_CmID
 WHERE SR.State = 1 AND SRE.State = 1 AND SR.sr_Auditing = 1;

-- Every counted stock document (valid, audited), one row each.
CREATE VIEW h_srdoc AS
SELECT SR.sr_ID AS SRID, SR.sr_TypeID AS TypeID, SR.sr_Date AS Date, SR.sr_DepotID AS DepotID,
       SR.UserID AS UserID, SR.sr_CustID AS CustID, RE.re_Refund AS Refund, RE.re_SbjJS AS SbjJS,
       SR.sr_IsEnd AS IsEnd, SR.sr_ArDate AS ArDate, SR.sr_Code AS Code,
       SR.UserCode, SR.AccBookID
  FROM m_stockrecord AS SR
  INNER JOIN s_recordno AS RE ON RE.re_ID = SR.sr_TypeID
 WHERE SR.State = 1 AND SR.sr_Auditing = 1;

-- The discount (Kind 'D') and expense (Kind 'E') entries of a counted sale
-- or purchase document's own fund part (fn_IsSR 2): what the profit report
-- spreads over the document's lines. Money signed by the document's re_Refund.
CREATE VIEW h_srfee AS
SELECT D.SRID, D.TypeID, D.Date, D.DepotID, D.UserID,
       CASE WHEN E.fne_SbjCode % 1000 = 101 THEN 'D' ELSE 'E' END AS Kind,
       E.fne_SbjCode AS SbjCode, E.fne_Money * D.Refund AS Money,
       D.UserCode, D.AccBookID
  FROM h_srdoc AS D
  INNER JOIN f_financee AS E ON E.fne_SRID = D.SRID
  INNER JOIN f_finance AS F ON F.fn_ID = E.fne_FNID
 WHERE F.fn_IsSR = 2 AND F.State = 1 AND E.State = 1
   AND E.fne_SbjCode IN (D.SbjJS + 101, D.SbjJS + 201);

-- Every counted fund entry (the account journal's and the other income and
-- expense detail's rows: valid, audited documents and valid entries), with
-- the direction of money of its subject (IO: 1 into an account, -1 out of
-- one, 0 none) and whether it names an account (IsAcc). Fund documents of
-- every type below the openings (901) are read through the book's index
-- of documents by type and day.
CREATE VIEW h_fnline AS
SELECT Fn.fn_ID AS FNID, Fn.fn_TypeID AS TypeID, Fn.fn_Date AS Date, Fn.UserID AS UserID,
       Fn.fn_IsSR AS IsSR, Fn.fn_CustID AS CustID, FnE.fne_SbjCode AS SbjCode, FnE.fne_Money AS Money,
       FnE.fne_FnAccID AS AccID, IFNULL(SJ.sc_IO, 0) AS IO, SJ.sc_Name AS SbjName,
       CASE WHEN AC.fa_ID IS NULL THEN 0 ELSE 1 END AS IsAcc, AC.fa_Name AS AccName,
       Fn.UserCode, Fn.AccBookID
  FROM f_finance AS Fn
  INNER JOIN f_financee AS FnE ON FnE.fne_FNID = Fn.fn_ID
  LEFT JOIN s_sbjcode AS SJ ON SJ.sc_ID = FnE.fne_SbjCode
  LEFT JOIN b_fnaccount AS AC ON AC.fa_ID = FnE.fne_FnAccID
 WHERE Fn.State = 1 AND FnE.State = 1 AND Fn.fn_Auditing = 1
   AND Fn.fn_TypeID IN (SELECT re_ID FROM s_recordno WHERE re_ID < 901);

-- The account journal's receipts (Money into an account) and payments.
CREATE VIEW h_fnmove AS
SELECT FNID, TypeID, Date, UserID, SbjCode, IO, AccID, AccName,
       CASE WHEN IO > 0 THEN Money ELSE 0 END AS InMoney,
       CASE WHEN IO < 0 THEN Money ELSE 0 END AS OutMoney,
       UserCode, AccBookID
  FROM h_fnline
 WHERE IsAcc = 1 AND IO <> 0;

-- Gross profit per counted sale line, as the profit report works it out:
-- the line amount less its cost (the costed amount of the posted line),
-- signed by re_Refund, with the line's tax apart (Tax, signed): the report
-- rounds the tax of each commodity over its period to cents, which a row
-- view cannot, so the reader groups by CmID, rounds, and takes the tax off
-- the profit. Then, per document, its discount and expenses (h_srfee).
-- Cost is the cost part alone, Sales the signed amount.
CREATE VIEW h_profit AS
SELECT L.Date, L.DepotID, L.UserID, L.CmTypeID, L.CustID, L.GuyID, L.CmID,
       L.Refund * (L.RawAmount
                   - IFNULL((SELECT IC.sre_CostAmount FROM i_invcostamount AS IC WHERE IC.sre_ID = L.SreID), 0))
         AS Profit,
       L.Refund * CASE WHEN 100 + L.TaxRate = 0 THEN 0 ELSE L.RawAmount * L.TaxRate / (100 + L.TaxRate) END AS Tax,
       L.Refund * IFNULL((SELECT IC.sre_CostAmount FROM i_invcostamount AS IC WHERE IC.sre_ID = L.SreID), 0) AS Cost,
       L.Amount AS Sales, CASE WHEN L.Refund < 0 THEN -L.Amount ELSE 0 END AS BackSales,
       L.UserCode, L.AccBookID
  FROM h_srline AS L
 WHERE L.TypeID IN (202, 203, 222, 223)
UNION ALL
SELECT F.Date, F.DepotID, F.UserID, NULL, NULL, NULL, NULL, -F.Money, 0, 0, 0, 0, F.UserCode, F.AccBookID
  FROM h_srfee AS F
 WHERE F.TypeID IN (202, 203, 222, 223);

-- ---------------------------------------------------------------------------
-- Indicators (1001-1027)

-- 1001 sales: the sales summary's amount (returns subtract) and the number
-- of sale documents; tips: the returns' amount and documents.
CREATE VIEW h_1001 AS
SELECT BAmount AS Num, 0 AS NNum, CASE WHEN Refund < 0 THEN -BAmount ELSE 0 END AS Tip, 0 AS NTip,
       Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srline WHERE TypeID IN (202, 203, 222, 223)
UNION ALL
SELECT 0, 1, 0, CASE WHEN Refund < 0 THEN 1 ELSE 0 END, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srdoc WHERE TypeID IN (202, 203, 222, 223);

-- 1002 purchases: the purchase summary's amount (returns subtract) and the
-- number of purchase documents; tips: the returns' amount and documents.
CREATE VIEW h_1002 AS
SELECT CAmount AS Num, 0 AS NNum, CASE WHEN Refund < 0 THEN -CAmount ELSE 0 END AS Tip, 0 AS NTip,
       Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srline WHERE TypeID IN (102, 103, 122, 123)
UNION ALL
SELECT 0, 1, 0, CASE WHEN Refund < 0 THEN 1 ELSE 0 END, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srdoc WHERE TypeID IN (102, 103, 122, 123);

-- 1003 returns: the sale returns' amount and the purchase returns' amount
-- (both as positive figures); tips: their documents.
CREATE VIEW h_1003 AS
SELECT -BAmount AS Num, 0 AS NNum, 0 AS Tip, 0 AS NTip, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srline WHERE TypeID IN (222, 223)
UNION ALL
SELECT 0, -CAmount, 0, 0, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srline WHERE TypeID IN (122, 123)
UNION ALL
SELECT 0, 0, CASE WHEN TypeID > 199 THEN 1 ELSE 0 END, CASE WHEN TypeID < 200 THEN 1 ELSE 0 END,
       Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srdoc WHERE TypeID IN (122, 123, 222, 223);

-- 1004 open documents, all time: stock documents saved and waiting for
-- audit (valid, not audited) and drafts and hung ones (State 4, 5). Read
-- through the partial index ix_m_stockrecord_open, whose condition this
-- view states.
CREATE VIEW h_1004 AS
SELECT CASE WHEN SR.State = 1 THEN 1 ELSE 0 END AS Num, CASE WHEN SR.State = 1 THEN 0 ELSE 1 END AS NNum,
       CASE WHEN SR.State = 1 THEN 1 ELSE 0 END AS Tip, CASE WHEN SR.State = 1 THEN 0 ELSE 1 END AS NTip,
       SR.sr_Date AS Date, SR.sr_DepotID AS DepotID, SR.UserID AS UserID, SR.UserCode, SR.AccBookID
  FROM m_stockrecord AS SR
 WHERE SR.sr_Auditing = 0 AND SR.State IN (1, 4, 5);

-- 1005 stock, from the kept balances (i_inv): cost value and base quantity
-- of every stock commodity (services hold no stock); the quantity is what is
-- on hand less what issues took beyond it (i_Missing), as the stock balance
-- report shows it, and so below zero in the warnings too; tips: the balance
-- rows with stock and those below zero.
CREATE VIEW h_1005 AS
SELECT I.i_Amount AS Num, (I.i_Num - I.i_Missing) AS NNum, CASE WHEN (I.i_Num - I.i_Missing) > 0 THEN 1 ELSE 0 END AS Tip,
       CASE WHEN (I.i_Num - I.i_Missing) < 0 THEN 1 ELSE 0 END AS NTip,
       NULL AS Date, I.i_DepotID AS DepotID, NULL AS UserID, I.UserCode, I.AccBookID
  FROM i_inv AS I
  LEFT JOIN b_cmmdt AS CM ON CM.c_ID = I.i_CmID
 WHERE I.State = 1 AND IFNULL(CM.c_Nature, '') <> '服务';

-- 1006 stock warnings, from the kept balances: rows below their minimum
-- (a minimum above 0) and rows below zero.
CREATE VIEW h_1006 AS
SELECT CASE WHEN I.i_Min > 0 AND (I.i_Num - I.i_Missing) < I.i_Min THEN 1 ELSE 0 END AS Num,
       CASE WHEN (I.i_Num - I.i_Missing) < 0 THEN 1 ELSE 0 END AS NNum,
       CASE WHEN I.i_Min > 0 AND (I.i_Num - I.i_Missing) < I.i_Min THEN 1 ELSE 0 END AS Tip,
       CASE WHEN (I.i_Num - I.i_Missing) < 0 THEN 1 ELSE 0 END AS NTip,
       NULL AS Date, I.i_DepotID AS DepotID, NULL AS UserID, I.UserCode, I.AccBookID
  FROM i_inv AS I
  LEFT JOIN b_cmmdt AS CM ON CM.c_ID = I.i_CmID
 WHERE I.State = 1 AND IFNULL(CM.c_Nature, '') <> '服务' AND ((I.i_Num - I.i_Missing) < 0 OR (I.i_Min > 0 AND (I.i_Num - I.i_Missing) < I.i_Min));

-- 1007 gross profit (the profit report's 利润; Num before the tax, which
-- the reader takes off per commodity, see h_profit) and the sales amount it
-- is worked out of; tips: the cost and the returns' amount.
CREATE VIEW h_1007 AS
SELECT Profit AS Num, Sales AS NNum, Cost AS Tip, BackSales AS NTip, CmID, Tax, Date, DepotID, UserID, UserCode,
       AccBookID
  FROM h_profit;

-- 1008 sale orders: documents and their amount; tips: documents, and those
-- not delivered at all (sr_IsEnd 0).
CREATE VIEW h_1008 AS
SELECT 0 AS Num, BAmount AS NNum, 0 AS Tip, 0 AS NTip, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srline WHERE TypeID IN (201)
UNION ALL
SELECT 1, 0, 1, CASE WHEN IsEnd = 0 THEN 1 ELSE 0 END, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srdoc WHERE TypeID IN (201);

-- 1009 purchase orders: as 1008 for the purchase side.
CREATE VIEW h_1009 AS
SELECT 0 AS Num, BAmount AS NNum, 0 AS Tip, 0 AS NTip, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srline WHERE TypeID IN (101)
UNION ALL
SELECT 1, 0, 1, CASE WHEN IsEnd = 0 THEN 1 ELSE 0 END, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srdoc WHERE TypeID IN (101);

-- 1010 deliveries against orders: sale documents made from an order (202,
-- and the returns made from a return order, 222) and their signed amount;
-- tips: the documents and the returns' amount.
CREATE VIEW h_1010 AS
SELECT 0 AS Num, BAmount AS NNum, 0 AS Tip, CASE WHEN Refund < 0 THEN -BAmount ELSE 0 END AS NTip,
       Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srline WHERE TypeID IN (202, 222)
UNION ALL
SELECT 1, 0, 1, 0, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srdoc WHERE TypeID IN (202, 222);

-- 1011 receipts against orders: as 1010 for the purchase side (102, 122).
CREATE VIEW h_1011 AS
SELECT 0 AS Num, CAmount AS NNum, 0 AS Tip, CASE WHEN Refund < 0 THEN -CAmount ELSE 0 END AS NTip,
       Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srline WHERE TypeID IN (102, 122)
UNION ALL
SELECT 1, 0, 1, 0, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srdoc WHERE TypeID IN (102, 122);

-- 1012 discounts of documents: sale side and purchase side (signed by the
-- document's re_Refund); tips: the entries.
CREATE VIEW h_1012 AS
SELECT CASE WHEN TypeID > 199 THEN Money ELSE 0 END AS Num, CASE WHEN TypeID < 200 THEN Money ELSE 0 END AS NNum,
       CASE WHEN TypeID > 199 THEN 1 ELSE 0 END AS Tip, CASE WHEN TypeID < 200 THEN 1 ELSE 0 END AS NTip,
       Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srfee WHERE Kind = 'D' AND TypeID IN (102, 103, 122, 123, 202, 203, 222, 223);

-- 1013 expenses of documents: as 1012 for the expense entries.
CREATE VIEW h_1013 AS
SELECT CASE WHEN TypeID > 199 THEN Money ELSE 0 END AS Num, CASE WHEN TypeID < 200 THEN Money ELSE 0 END AS NNum,
       CASE WHEN TypeID > 199 THEN 1 ELSE 0 END AS Tip, CASE WHEN TypeID < 200 THEN 1 ELSE 0 END AS NTip,
       Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srfee WHERE Kind = 'E' AND TypeID IN (102, 103, 122, 123, 202, 203, 222, 223);

-- 1014 transfers (298, 299): documents and the base quantity moved out;
-- tips: the cost of the lines moved out and their number.
CREATE VIEW h_1014 AS
SELECT 0 AS Num, ABS(BNum) AS NNum, ABS(RawCost) AS Tip, 1 AS NTip, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srline WHERE TypeID IN (298, 299) AND LineTypeID IN (298, 299)
UNION ALL
SELECT 1, 0, 0, 0, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srdoc WHERE TypeID IN (298, 299);

-- 1015 stock checks: the cost of the gains (104, what they brought in) and
-- of the losses (204, what their cost links took out: a loss line's own
-- sre_CostAmount is only the estimate of its save); tips: their documents.
CREATE VIEW h_1015 AS
SELECT CASE WHEN TypeID = 104 THEN RawCost ELSE 0 END AS Num,
       CASE WHEN TypeID = 204
            THEN IFNULL((SELECT IC.sre_CostAmount FROM i_invcostamount AS IC WHERE IC.sre_ID = SreID), 0)
            ELSE 0 END AS NNum,
       0 AS Tip, 0 AS NTip, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srline WHERE TypeID IN (104, 204)
UNION ALL
SELECT 0, 0, CASE WHEN TypeID = 104 THEN 1 ELSE 0 END, CASE WHEN TypeID = 204 THEN 1 ELSE 0 END,
       Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srdoc WHERE TypeID IN (104, 204);

-- 1016 assembly (151) and disassembly (251) documents; tips: the cost of
-- the products taken in (152) and of the products taken apart (252).
CREATE VIEW h_1016 AS
SELECT 0 AS Num, 0 AS NNum, CASE WHEN LineTypeID = 152 THEN RawCost ELSE 0 END AS Tip,
       CASE WHEN LineTypeID = 252 THEN RawCost ELSE 0 END AS NTip, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srline WHERE TypeID IN (151, 251) AND LineTypeID IN (152, 252)
UNION ALL
SELECT CASE WHEN TypeID = 151 THEN 1 ELSE 0 END, CASE WHEN TypeID = 251 THEN 1 ELSE 0 END, 0, 0,
       Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srdoc WHERE TypeID IN (151, 251);

-- 1017 invoices registered: valid invoices and their amount (red ones,
-- mi_Refund -1, subtract); tips: invoices, and the red ones.
CREATE VIEW h_1017 AS
SELECT 1 AS Num, I.mi_Money * I.mi_Refund AS NNum, 1 AS Tip, CASE WHEN I.mi_Refund < 0 THEN 1 ELSE 0 END AS NTip,
       I.mi_Date AS Date, NULL AS DepotID, I.UserID AS UserID, I.UserCode, I.AccBookID
  FROM m_invoice AS I
 WHERE I.State = 1;

-- 1018 the month's sales and gross profit (the reader takes the calendar
-- month of its end day, and the tax as for 1007); tips: the sale documents
-- and the cost.
CREATE VIEW h_1018 AS
SELECT Num, 0 AS NNum, NNum AS Tip, 0 AS NTip, NULL AS CmID, 0 AS Tax, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_1001
UNION ALL
SELECT 0, Profit, 0, Cost, CmID, Tax, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_profit;

-- 1019 receipts: money into the accounts (the account journal's 收入) and
-- the entries; tips: paid now on sale documents or settled (2301-2303), and
-- other income (602).
CREATE VIEW h_1019 AS
SELECT InMoney AS Num, 1 AS NNum, CASE WHEN SbjCode IN (2301, 2302, 2303) THEN InMoney ELSE 0 END AS Tip,
       CASE WHEN TypeID = 602 THEN InMoney ELSE 0 END AS NTip,
       Date, NULL AS DepotID, UserID, UserCode, AccBookID
  FROM h_fnmove WHERE IO > 0;

-- 1020 payments: money out of the accounts (the account journal's 支出);
-- tips: paid on purchase documents or settled (1301-1303), other expense (502).
CREATE VIEW h_1020 AS
SELECT OutMoney AS Num, 1 AS NNum, CASE WHEN SbjCode IN (1301, 1302, 1303) THEN OutMoney ELSE 0 END AS Tip,
       CASE WHEN TypeID = 502 THEN OutMoney ELSE 0 END AS NTip,
       Date, NULL AS DepotID, UserID, UserCode, AccBookID
  FROM h_fnmove WHERE IO < 0;

-- 1021 other income (602): the detail report's amounts (every entry of the
-- documents) and the documents; tips: the entries, and those below zero.
CREATE VIEW h_1021 AS
SELECT Money AS Num, 0 AS NNum, 1 AS Tip, CASE WHEN Money < 0 THEN -Money ELSE 0 END AS NTip,
       Date, NULL AS DepotID, UserID, UserCode, AccBookID
  FROM h_fnline WHERE TypeID IN (602)
UNION ALL
SELECT 0, 1, 0, 0, Fn.fn_Date, NULL, Fn.UserID, Fn.UserCode, Fn.AccBookID
  FROM f_finance AS Fn WHERE Fn.fn_TypeID IN (602) AND Fn.State = 1 AND Fn.fn_Auditing = 1;

-- 1022 other expense (502): as 1021.
CREATE VIEW h_1022 AS
SELECT Money AS Num, 0 AS NNum, 1 AS Tip, CASE WHEN Money < 0 THEN -Money ELSE 0 END AS NTip,
       Date, NULL AS DepotID, UserID, UserCode, AccBookID
  FROM h_fnline WHERE TypeID IN (502)
UNION ALL
SELECT 0, 1, 0, 0, Fn.fn_Date, NULL, Fn.UserID, Fn.UserCode, Fn.AccBookID
  FROM f_finance AS Fn WHERE Fn.fn_TypeID IN (502) AND Fn.State = 1 AND Fn.fn_Auditing = 1;

-- 1023 receivables and payables, from the kept partner balances (cn_FcAR,
-- cn_FcAP); tips: the partners with a balance of each kind.
CREATE VIEW h_1023 AS
SELECT C.cn_FcAR AS Num, C.cn_FcAP AS NNum, CASE WHEN C.cn_FcAR > 0 THEN 1 ELSE 0 END AS Tip,
       CASE WHEN C.cn_FcAP > 0 THEN 1 ELSE 0 END AS NTip,
       NULL AS Date, NULL AS DepotID, C.UserID AS UserID, C.UserCode, C.AccBookID
  FROM c_customer AS C
 WHERE C.State = 1 AND (C.cn_FcAR <> 0 OR C.cn_FcAP <> 0);

-- 1024 new CRM resources (created on the day of crn_CTime, which carries a
-- time of day when the resource was imported), and those of them already
-- turned into customers.
CREATE VIEW h_1024 AS
SELECT 1 AS Num, CASE WHEN R.crn_IsCust = 1 THEN 1 ELSE 0 END AS NNum, 1 AS Tip,
       CASE WHEN R.crn_IsCust = 1 THEN 1 ELSE 0 END AS NTip,
       SUBSTR(R.crn_CTime, 1, 10) AS Date, NULL AS DepotID, R.UserID AS UserID, R.UserCode, R.AccBookID
  FROM c_crmcust AS R
 WHERE R.State = 1;

-- 1025 communication records of the day (the day of crc_Time), and those
-- that closed a deal.
CREATE VIEW h_1025 AS
SELECT 1 AS Num, CASE WHEN C.crc_IsDeal = 1 THEN 1 ELSE 0 END AS NNum, 1 AS Tip,
       CASE WHEN C.crc_IsDeal = 1 THEN 1 ELSE 0 END AS NTip,
       SUBSTR(C.crc_Time, 1, 10) AS Date, NULL AS DepotID, C.UserID AS UserID, C.UserCode, C.AccBookID
  FROM c_crmcomm AS C
 WHERE C.State = 1;

-- 1026 deals: communication records that closed a deal, and the resources
-- they turned into customers.
CREATE VIEW h_1026 AS
SELECT 1 AS Num, CASE WHEN R.crn_IsCust = 1 THEN 1 ELSE 0 END AS NNum, 1 AS Tip,
       CASE WHEN R.crn_IsCust = 1 THEN 1 ELSE 0 END AS NTip,
       SUBSTR(C.crc_Time, 1, 10) AS Date, NULL AS DepotID, C.UserID AS UserID, C.UserCode, C.AccBookID
  FROM c_crmcomm AS C
  LEFT JOIN c_crmcust AS R ON R.crn_ID = C.crc_CRNID
 WHERE C.State = 1 AND C.crc_IsDeal = 1;

-- 1027 new customers: partners that became customers on the day of
-- cne_ZTime (an imported partner's carries a time of day), and those of them
-- that came from a CRM resource.
CREATE VIEW h_1027 AS
SELECT 1 AS Num, CASE WHEN R.crn_ID IS NULL THEN 0 ELSE 1 END AS NNum, 1 AS Tip,
       CASE WHEN R.crn_ID IS NULL THEN 0 ELSE 1 END AS NTip,
       SUBSTR(E.cne_ZTime, 1, 10) AS Date, NULL AS DepotID, C.UserID AS UserID, C.UserCode, C.AccBookID
  FROM c_customer AS C
  INNER JOIN c_customere AS E ON E.cne_ID = C.cn_ID
  LEFT JOIN c_crmcust AS R ON R.crn_ID = C.cn_ID
 WHERE C.State = 1 AND C.cn_IsCust = 1;

-- ---------------------------------------------------------------------------
-- Trend series (points per day)

-- 2001 sales: the amount (as 1001), paid now on sale documents (2301, 2302),
-- settled by settlements (2303).
CREATE VIEW h_2001_1 AS
SELECT BAmount AS Num, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srline WHERE TypeID IN (202, 203, 222, 223);
CREATE VIEW h_2001_2 AS
SELECT InMoney - OutMoney AS Num, Date, NULL AS DepotID, UserID, UserCode, AccBookID
  FROM h_fnmove WHERE SbjCode IN (2301, 2302);
CREATE VIEW h_2001_3 AS
SELECT InMoney - OutMoney AS Num, Date, NULL AS DepotID, UserID, UserCode, AccBookID
  FROM h_fnmove WHERE SbjCode IN (2303);

-- 2002 receipts: all money in (as 1019), from sale documents, from
-- settlements, other income.
CREATE VIEW h_2002_1 AS
SELECT InMoney AS Num, Date, NULL AS DepotID, UserID, UserCode, AccBookID FROM h_fnmove WHERE IO > 0;
CREATE VIEW h_2002_2 AS
SELECT InMoney AS Num, Date, NULL AS DepotID, UserID, UserCode, AccBookID
  FROM h_fnmove WHERE IO > 0 AND SbjCode IN (2301, 2302);
CREATE VIEW h_2002_3 AS
SELECT InMoney AS Num, Date, NULL AS DepotID, UserID, UserCode, AccBookID
  FROM h_fnmove WHERE IO > 0 AND SbjCode IN (2303);
CREATE VIEW h_2002_4 AS
SELECT InMoney AS Num, Date, NULL AS DepotID, UserID, UserCode, AccBookID
  FROM h_fnmove WHERE IO > 0 AND TypeID IN (602);

-- 2003 payments: all money out (as 1020), on purchase documents, by
-- settlements, other expense.
CREATE VIEW h_2003_1 AS
SELECT OutMoney AS Num, Date, NULL AS DepotID, UserID, UserCode, AccBookID FROM h_fnmove WHERE IO < 0;
CREATE VIEW h_2003_2 AS
SELECT OutMoney AS Num, Date, NULL AS DepotID, UserID, UserCode, AccBookID
  FROM h_fnmove WHERE IO < 0 AND SbjCode IN (1301, 1302);
CREATE VIEW h_2003_3 AS
SELECT OutMoney AS Num, Date, NULL AS DepotID, UserID, UserCode, AccBookID
  FROM h_fnmove WHERE IO < 0 AND SbjCode IN (1303);
CREATE VIEW h_2003_4 AS
SELECT OutMoney AS Num, Date, NULL AS DepotID, UserID, UserCode, AccBookID
  FROM h_fnmove WHERE IO < 0 AND TypeID IN (502);

-- 2004 expenses: sale-side expenses (2201 of documents, 2202 of
-- settlements), purchase-side ones (1201, 1202) and processing expenses of
-- assembly (1203); series 1 is their total.
CREATE VIEW h_2004_1 AS
SELECT Money AS Num, Date, NULL AS DepotID, UserID, UserCode, AccBookID
  FROM h_fnline WHERE SbjCode IN (2201, 2202, 1201, 1202, 1203);
CREATE VIEW h_2004_2 AS
SELECT Money AS Num, Date, NULL AS DepotID, UserID, UserCode, AccBookID
  FROM h_fnline WHERE SbjCode IN (2201, 2202);
CREATE VIEW h_2004_3 AS
SELECT Money AS Num, Date, NULL AS DepotID, UserID, UserCode, AccBookID
  FROM h_fnline WHERE SbjCode IN (1201, 1202);
CREATE VIEW h_2004_4 AS
SELECT Money AS Num, Date, NULL AS DepotID, UserID, UserCode, AccBookID
  FROM h_fnline WHERE SbjCode IN (1203);

-- 2005 sales per customer (as 1001, one series per partner name).
CREATE VIEW h_2005 AS
SELECT L.BAmount AS Num, L.Date, CU.cn_Name, L.DepotID, L.UserID, L.UserCode, L.AccBookID
  FROM h_srline AS L
  INNER JOIN c_customer AS CU ON CU.cn_ID = L.CustID
 WHERE L.TypeID IN (202, 203, 222, 223);

-- ---------------------------------------------------------------------------
-- Ratios (slices by Item)

-- 3001 sales by commodity category (as 1001; "未分类" without one).
CREATE VIEW h_3001 AS
SELECT L.BAmount AS Num, IFNULL(CT.ct_Name, '未分类') AS Item, L.Date, L.UserCode, L.AccBookID
  FROM h_srline AS L
  LEFT JOIN b_type AS CT ON CT.ct_ID = L.CmTypeID
 WHERE L.TypeID IN (202, 203, 222, 223);

-- 3002 sales by customer.
CREATE VIEW h_3002 AS
SELECT L.BAmount AS Num, IFNULL(CU.cn_Name, '') AS Item, L.Date, L.UserCode, L.AccBookID
  FROM h_srline AS L
  LEFT JOIN c_customer AS CU ON CU.cn_ID = L.CustID
 WHERE L.TypeID IN (202, 203, 222, 223);

-- 3003 sales by handler ("无经手人" without one).
CREATE VIEW h_3003 AS
SELECT L.BAmount AS Num, IFNULL(G.cn_Name, '无经手人') AS Item, L.Date, L.UserCode, L.AccBookID
  FROM h_srline AS L
  LEFT JOIN c_customer AS G ON G.cn_ID = L.GuyID
 WHERE L.TypeID IN (202, 203, 222, 223);

-- 3004 purchases by supplier (as 1002).
CREATE VIEW h_3004 AS
SELECT L.CAmount AS Num, IFNULL(CU.cn_Name, '') AS Item, L.Date, L.UserCode, L.AccBookID
  FROM h_srline AS L
  LEFT JOIN c_customer AS CU ON CU.cn_ID = L.CustID
 WHERE L.TypeID IN (102, 103, 122, 123);

-- 3005 other expense by expense item (as 1022).
CREATE VIEW h_3005 AS
SELECT Money AS Num, IFNULL(SbjName, '') AS Item, Date, UserCode, AccBookID
  FROM h_fnline WHERE TypeID IN (502);

-- 3006 stock value by commodity category, all time (as 1005).
CREATE VIEW h_3006 AS
SELECT I.i_Amount AS Num, IFNULL(CT.ct_Name, '未分类') AS Item, NULL AS Date, I.UserCode, I.AccBookID
  FROM i_inv AS I
  LEFT JOIN b_cmmdt AS CM ON CM.c_ID = I.i_CmID
  LEFT JOIN b_type AS CT ON CT.ct_ID = CM.c_TypeID
 WHERE I.State = 1 AND IFNULL(CM.c_Nature, '') <> '服务';

-- 3007 receipts by money account (as 1019).
CREATE VIEW h_3007 AS
SELECT InMoney AS Num, IFNULL(AccName, '') AS Item, Date, UserCode, AccBookID
  FROM h_fnmove WHERE IO > 0;

-- ---------------------------------------------------------------------------
-- Lists (rows shown as they are; dates relative to today)

-- 5001 commodities below their minimum stock in a depot.
CREATE VIEW h_5001 AS
SELECT 0 AS ImgIdx, '库存不足' AS Item, IFNULL(CM.c_Name, '') || '（' || IFNULL(D.dp_Name, '') || '）' AS Caption,
       '库存' || (I.i_Num - I.i_Missing) || '，下限' || I.i_Min AS Node, I.i_DepotID AS DepotID, I.UserCode, I.AccBookID
  FROM i_inv AS I
  LEFT JOIN b_cmmdt AS CM ON CM.c_ID = I.i_CmID
  LEFT JOIN b_depot AS D ON D.dp_ID = I.i_DepotID
 WHERE I.State = 1 AND I.i_Min > 0 AND (I.i_Num - I.i_Missing) < I.i_Min;

-- 5002 batches expiring within the next 30 days that are still in stock:
-- the posted tracked lines (as i_invsnline_v counts them) read through the
-- partial index of tracked lines, whose condition sre_IMEI <> '' this view
-- states, so that untracked history is never read.
CREATE VIEW h_5002 AS
SELECT 1 AS ImgIdx, '即将过期' AS Item, IFNULL(CM.c_Name, '') || ' ' || S.SN AS Caption,
       '到期日' || S.ToDate AS Node, S.DepotID, S.UserCode, S.AccBookID
  FROM (SELECT e.sre_CmID AS CmID, e.sre_DepotID AS DepotID, e.sre_IMEI AS SN, MAX(e.sre_ShelEDate) AS ToDate,
               SUM(-r.re_Coe * r.re_Refund * e.sre_BNum) AS Num, e.UserCode, e.AccBookID
          FROM m_stockrecorde AS e
          INNER JOIN m_stockrecord AS h ON h.sr_ID = e.sre_SRID
          INNER JOIN s_recordno AS r ON r.re_ID = e.sre_TypeID
          LEFT JOIN b_cmmdt AS m ON m.c_ID = e.sre_CmID
         WHERE e.sre_IMEI <> '' AND e.State = 1 AND e.sre_Auditing = 1 AND r.re_IsStock = 1
           AND IFNULL(m.c_Nature, '') <> '服务'
           AND e.sre_ShelEDate BETWEEN date('now', 'localtime') AND date('now', 'localtime', '+30 day')
         GROUP BY e.sre_CmID, e.sre_DepotID, e.sre_IMEI, e.UserCode, e.AccBookID) AS S
  LEFT JOIN b_cmmdt AS CM ON CM.c_ID = S.CmID
 WHERE S.Num > 0;

-- 5003 receivables that fell overdue in the last 30 days: still open, dated
-- 30 to 60 days ago (a list of the day, not of the whole history).
CREATE VIEW h_5003 AS
SELECT 2 AS ImgIdx, '应收逾期' AS Item, IFNULL(CU.cn_Name, '') AS Caption,
       F.fc_Date || ' 未收' || F.RsdAmount AS Node, NULL AS DepotID, F.UserCode, F.AccBookID
  FROM f_custrpend AS F
  LEFT JOIN c_customer AS CU ON CU.cn_ID = F.fc_CustID
 WHERE F.re_RP = '应收' AND F.RsdAmount > 0
   AND F.fc_Date BETWEEN date('now', 'localtime', '-60 day') AND date('now', 'localtime', '-31 day');

-- 5004 sale orders past their delivery date within the last 30 days and not
-- fully delivered.
CREATE VIEW h_5004 AS
SELECT 3 AS ImgIdx, '订单逾期' AS Item, D.Code AS Caption, '交货日' || D.ArDate AS Node, D.DepotID,
       D.UserCode, D.AccBookID
  FROM h_srdoc AS D
 WHERE D.TypeID IN (201) AND D.IsEnd <> 2
   AND D.ArDate BETWEEN date('now', 'localtime', '-30 day') AND date('now', 'localtime', '-1 day');

-- 5005 documents waiting for audit (as 1004).
CREATE VIEW h_5005 AS
SELECT 4 AS ImgIdx, IFNULL(RE.re_Name, '') AS Item, SR.sr_Code AS Caption, SR.sr_Date AS Node,
       SR.sr_DepotID AS DepotID, SR.UserCode, SR.AccBookID
  FROM m_stockrecord AS SR
  LEFT JOIN s_recordno AS RE ON RE.re_ID = SR.sr_TypeID
 WHERE SR.sr_Auditing = 0 AND SR.State IN (1, 4, 5) AND SR.State = 1;

-- 5006 hung documents (State 5).
CREATE VIEW h_5006 AS
SELECT 5 AS ImgIdx, IFNULL(RE.re_Name, '') AS Item, SR.sr_Code AS Caption, SR.sr_Date AS Node,
       SR.sr_DepotID AS DepotID, SR.UserCode, SR.AccBookID
  FROM m_stockrecord AS SR
  LEFT JOIN s_recordno AS RE ON RE.re_ID = SR.sr_TypeID
 WHERE SR.sr_Auditing = 0 AND SR.State IN (1, 4, 5) AND SR.State = 5;

-- 5007 CRM resources not yet customers that dropped out of contact in the
-- last 30 days: last contacted (or created) 30 to 60 days ago.
CREATE VIEW h_5007 AS
SELECT 6 AS ImgIdx, '资源未跟进' AS Item, R.crn_Name AS Caption,
       '最近沟通' || IFNULL(NULLIF(R.crn_LTime, ''), '无') AS Node, NULL AS DepotID, R.UserCode, R.AccBookID
  FROM c_crmcust AS R
 WHERE R.State = 1 AND R.crn_IsCust = 0
   AND SUBSTR(IFNULL(NULLIF(R.crn_LTime, ''), R.crn_CTime), 1, 10) BETWEEN date('now', 'localtime', '-60 day')
                                                                     AND date('now', 'localtime', '-31 day');

-- 5008 commodities with stock below zero in a depot.
CREATE VIEW h_5008 AS
SELECT 7 AS ImgIdx, '负库存' AS Item, IFNULL(CM.c_Name, '') || '（' || IFNULL(D.dp_Name, '') || '）' AS Caption,
       '库存' || (I.i_Num - I.i_Missing) AS Node, I.i_DepotID AS DepotID, I.UserCode, I.AccBookID
  FROM i_inv AS I
  LEFT JOIN b_cmmdt AS CM ON CM.c_ID = I.i_CmID
  LEFT JOIN b_depot AS D ON D.dp_ID = I.i_DepotID
 WHERE I.State = 1 AND (I.i_Num - I.i_Missing) < 0;

-- 5009 purchase orders past their arrival date within the last 30 days and
-- not fully received.
CREATE VIEW h_5009 AS
SELECT 3 AS ImgIdx, '到货逾期' AS Item, D.Code AS Caption, '到货日' || D.ArDate AS Node, D.DepotID,
       D.UserCode, D.AccBookID
  FROM h_srdoc AS D
 WHERE D.TypeID IN (101) AND D.IsEnd <> 2
   AND D.ArDate BETWEEN date('now', 'localtime', '-30 day') AND date('now', 'localtime', '-1 day');

-- 5010 payables that fell overdue in the last 30 days (as 5003).
CREATE VIEW h_5010 AS
SELECT 2 AS ImgIdx, '应付逾期' AS Item, IFNULL(CU.cn_Name, '') AS Caption,
       F.fc_Date || ' 未付' || F.RsdAmount AS Node, NULL AS DepotID, F.UserCode, F.AccBookID
  FROM f_custrpend AS F
  LEFT JOIN c_customer AS CU ON CU.cn_ID = F.fc_CustID
 WHERE F.re_RP = '应付' AND F.RsdAmount > 0
   AND F.fc_Date BETWEEN date('now', 'localtime', '-60 day') AND date('now', 'localtime', '-31 day');

-- 5011 commodities above their maximum stock in a depot.
CREATE VIEW h_5011 AS
SELECT 0 AS ImgIdx, '库存超限' AS Item, IFNULL(CM.c_Name, '') || '（' || IFNULL(D.dp_Name, '') || '）' AS Caption,
       '库存' || (I.i_Num - I.i_Missing) || '，上限' || I.i_Max AS Node, I.i_DepotID AS DepotID, I.UserCode, I.AccBookID
  FROM i_inv AS I
  LEFT JOIN b_cmmdt AS CM ON CM.c_ID = I.i_CmID
  LEFT JOIN b_depot AS D ON D.dp_ID = I.i_DepotID
 WHERE I.State = 1 AND I.i_Max > 0 AND (I.i_Num - I.i_Missing) > I.i_Max;

-- 5012 reminders dated today that are not ended.
CREATE VIEW h_5012 AS
SELECT 8 AS ImgIdx, '今日提醒' AS Item, N.nt_Name AS Caption, N.nt_Node AS Node, NULL AS DepotID,
       N.UserCode, N.AccBookID
  FROM s_notice AS N
 WHERE N.State = 1 AND N.nt_End = 0 AND N.nt_Date = date('now', 'localtime');
