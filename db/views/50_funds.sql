-- Funds: the settled-document view of settlements, and the open items of a
-- partner with the items a write-off settles.
--
-- Subject codes are the side base of a record type (re_SbjJS: 1000 supplier
-- side, 2000 customer side) plus an offset; sc_Coe of the subject tells
-- whether an application raises (+1) or lowers (-1) what is open on an item.
-- Only applications with State 1 (valid and audited) count.

-- One row per stock document that creates a claim (and per order): its
-- amount, the expenses and the discount of its own fund part, and what valid
-- applications other than those two have already settled on it; with its
-- kind as a partner balance (re_RP), handler, code, audit flag and type, the
-- amount invoiced by valid lines of valid invoices (fns_AmountI), and the
-- branch, owner and department the lists narrow by data scope
-- (fns_SRAffltID = AffltID, UserID, UserDID).
CREATE VIEW f_srfpay_v AS
SELECT s.sr_ID AS fns_SRID,
       s.sr_TypeID AS fns_TypeID,
       r.re_Name AS fns_TypeNM,
       s.sr_Code AS fns_Code,
       s.sr_Date AS fns_Date,
       s.AffltID,
       s.AffltID AS fns_SRAffltID,
       s.UserID,
       s.UserDID,
       a.af_Name AS fns_SRAffltNM,
       s.sr_SumMoney AS fns_Amount,
       (SELECT SUM(e.fne_Money)
          FROM f_financee AS e INNER JOIN f_finance AS f ON f.fn_ID = e.fne_FNID
         WHERE e.fne_SRID = s.sr_ID AND e.State = 1 AND f.State = 1 AND f.fn_IsSR = 2
           AND e.fne_SbjCode = r.re_SbjJS + 201) AS fns_AmountE,
       (SELECT SUM(e.fne_Money)
          FROM f_financee AS e INNER JOIN f_finance AS f ON f.fn_ID = e.fne_FNID
         WHERE e.fne_SRID = s.sr_ID AND e.State = 1 AND f.State = 1 AND f.fn_IsSR = 2
           AND e.fne_SbjCode = r.re_SbjJS + 101) AS fns_AmountD,
       (SELECT SUM(-ce.fce_Amount * sc.sc_Coe)
          FROM f_customee AS ce INNER JOIN s_sbjcode AS sc ON sc.sc_ID = ce.fce_SbjID
         WHERE ce.fce_FCID = s.sr_ID AND ce.State = 1
           AND ce.fce_SbjID NOT IN (r.re_SbjJS + 101, r.re_SbjJS + 201)) AS fns_AmountY,
       r.re_Refund,
       r.re_Coe,
       s.sr_CmBrief AS fns_SRBrief,
       r.re_SbjJS,
       s.sr_CustID,
       s.sr_IsIcvEnd,
       s.UserCode,
       s.AccBookID,
       s.State,
       r.re_RP,
       s.sr_GuyID,
       s.sr_Code,
       s.sr_Auditing,
       s.sr_TypeID,
       (SELECT SUM(ie.mie_Money)
          FROM m_invoicee AS ie INNER JOIN m_invoice AS i ON i.mi_ID = ie.mie_ID
         WHERE ie.mie_SRID = s.sr_ID AND ie.State = 1 AND i.State = 1) AS fns_AmountI
  FROM m_stockrecord AS s
  INNER JOIN s_recordno AS r ON r.re_ID = s.sr_TypeID
  LEFT JOIN b_afflt AS a ON a.af_ID = s.AffltID AND a.UserCode = s.UserCode
 WHERE r.re_IsRP = 1 OR s.sr_TypeID IN (101, 201);

-- Every open item with what the write-off editor shows of it: the code of its
-- document (a stock document, or the fund document of an advance), the kind of
-- business, amounts, the expenses applied to it and its kind as a partner
-- balance.
CREATE VIEW f_rpitem_v AS
SELECT c.fc_ID AS ID,
       IFNULL(s.sr_Code, (SELECT f.fn_Code FROM f_finance AS f
                           WHERE f.fn_SRID = c.fc_ID AND f.fn_TypeID = c.fc_TypeID LIMIT 1)) AS Code,
       r.re_Name AS Type,
       c.fc_Date AS Date,
       c.fc_Amount AS Money,
       IFNULL((SELECT SUM(ce.fce_Amount) FROM f_customee AS ce
                WHERE ce.fce_FCID = c.fc_ID AND ce.State = 1 AND ce.fce_SbjID % 1000 IN (201, 202)), 0) AS ExpMoney,
       c.fc_RsdAmount AS MoneyN,
       c.fc_CustID,
       c.fc_TypeID,
       CASE WHEN c.fc_TypeID = 504 THEN '预付'
            WHEN c.fc_TypeID = 604 THEN '预收'
            WHEN r.re_Coe > 0 THEN '应收'
            ELSE '应付' END AS RPType,
       c.UserCode,
       c.AccBookID,
       c.State
  FROM f_customer AS c
  INNER JOIN s_recordno AS r ON r.re_ID = c.fc_TypeID
  LEFT JOIN m_stockrecord AS s ON s.sr_ID = c.fc_ID;

-- The open items of partners as the write-off editor lists them: the valid
-- items with something still open, without orders.
CREATE VIEW f_rp_v AS
SELECT i.ID, '' AS fne_ID, 0 AS Sel, i.Code, i.Type, i.Date, i.Money, i.ExpMoney, i.MoneyN, 0 AS MoneyT,
       i.fc_CustID, i.fc_TypeID, i.RPType, i.UserCode, i.AccBookID, i.State
  FROM f_rpitem_v AS i
 WHERE i.State = 1 AND i.MoneyN > 0.000002 AND i.fc_TypeID NOT IN (101, 201);

-- The items settled by the valid entries of a fund document (fne_FNID), one
-- row per entry and item, ticked, with the entry's amount.
CREATE VIEW f_rpr_v AS
SELECT e.fne_FNID, e.fne_ID, i.ID, 1 AS Sel, i.Code, i.Type, i.Date, i.Money, i.ExpMoney, i.MoneyN,
       e.fne_Money AS MoneyT, e.fne_SbjCode, i.fc_CustID, i.fc_TypeID, i.RPType, e.UserCode, e.AccBookID, e.State
  FROM f_financee AS e
  INNER JOIN f_rpitem_v AS i ON i.ID = e.fne_SRID
 WHERE e.State = 1;

-- The invoice numbers of a stock document (mie_SRID): codeList lists the
-- numbers of the valid invoices with a valid line for it, NULL when it has
-- none. One row per document and no grouping, so that a list joining it on
-- its document reads the lines of the documents it shows and nothing more.
CREATE VIEW m_ivcsrcode AS
SELECT s.sr_ID AS mie_SRID,
       (SELECT GROUP_CONCAT(i.mi_Code, ',')
          FROM m_invoicee AS ie INNER JOIN m_invoice AS i ON i.mi_ID = ie.mie_ID
         WHERE ie.mie_SRID = s.sr_ID AND ie.State = 1 AND i.State = 1) AS codeList,
       s.UserCode,
       s.AccBookID
  FROM m_stockrecord AS s;
