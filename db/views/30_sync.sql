-- The number of locally changed rows not yet uploaded, per company and period:
-- one branch per uploaded table (T_ToClient 1 in s_table).
CREATE VIEW v_notsyncnum AS
SELECT 'b_cmmdt' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM b_cmmdt WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'b_cmmdtunit' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM b_cmmdtunit WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'b_depot' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM b_depot WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'b_fnaccount' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM b_fnaccount WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'b_type' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM b_type WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'c_crmcomm' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM c_crmcomm WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'c_crmcust' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM c_crmcust WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'c_crmexc' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM c_crmexc WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'c_crmfld' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM c_crmfld WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'c_customer' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM c_customer WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'c_customera' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM c_customera WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'c_customere' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM c_customere WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'd_plan' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM d_plan WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'd_project' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM d_project WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'f_acc' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM f_acc WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'f_customee' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM f_customee WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'f_customer' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM f_customer WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'f_finance' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM f_finance WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'f_financee' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM f_financee WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'i_inv' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM i_inv WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'i_invacce' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM i_invacce WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'i_invaccp' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM i_invaccp WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'i_invchecks' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM i_invchecks WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'i_invcheckse' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM i_invcheckse WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'i_inve' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM i_inve WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'i_price' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM i_price WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'm_invoice' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM m_invoice WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'm_invoicee' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM m_invoicee WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'm_stockrecord' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM m_stockrecord WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'm_stockrecorde' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM m_stockrecorde WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 'm_stockrecordg' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM m_stockrecordg WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 's_adtemplate' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM s_adtemplate WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 's_notice' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM s_notice WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 's_recordnor' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM s_recordnor WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 's_rereport' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM s_rereport WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 's_syslog' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM s_syslog WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
UNION ALL
SELECT 's_userlog' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM s_userlog WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID
;
