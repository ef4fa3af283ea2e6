-- The dictionary kinds: rows of the category table b_type told apart by
-- ct_Type.
CREATE VIEW v_cmtype    AS SELECT * FROM b_type WHERE ct_Type = 0;
CREATE VIEW v_supptype  AS SELECT * FROM b_type WHERE ct_Type = 1;
CREATE VIEW v_custtype  AS SELECT * FROM b_type WHERE ct_Type = 2;
CREATE VIEW v_pro       AS SELECT * FROM b_type WHERE ct_Type = 3;
CREATE VIEW v_cmdim     AS SELECT * FROM b_type WHERE ct_Type = 4;
CREATE VIEW v_cmmbrand  AS SELECT * FROM b_type WHERE ct_Type = 5;
CREATE VIEW v_cmmtag    AS SELECT * FROM b_type WHERE ct_Type = 6;
CREATE VIEW v_crmlvl    AS SELECT * FROM b_type WHERE ct_Type = 7;
CREATE VIEW v_crmcomway AS SELECT * FROM b_type WHERE ct_Type = 8;
CREATE VIEW v_purexp    AS SELECT * FROM b_type WHERE ct_Type = 9;
CREATE VIEW v_saleexp   AS SELECT * FROM b_type WHERE ct_Type = 10;
CREATE VIEW v_dept      AS SELECT * FROM b_type WHERE ct_Type = 11;
CREATE VIEW v_prjtype   AS SELECT * FROM b_type WHERE ct_Type = 12;
CREATE VIEW v_prjstate  AS SELECT * FROM b_type WHERE ct_Type = 13;
CREATE VIEW v_groupexp  AS SELECT * FROM b_type WHERE ct_Type = 14;
CREATE VIEW v_crmsource AS SELECT * FROM b_type WHERE ct_Type = 15;
CREATE VIEW v_logst     AS SELECT * FROM b_type WHERE ct_Type = 16;
-- supplier and customer kinds together; purchase and sale expenses together
CREATE VIEW v_cusutype  AS SELECT * FROM b_type WHERE ct_Type IN (1, 2);
CREATE VIEW v_allexp    AS SELECT * FROM b_type WHERE ct_Type IN (9, 10);

-- Income and expense items (sc_Type 2; sc_Coe +1 income, -1 expense).
CREATE VIEW v_sbjotall AS SELECT * FROM s_sbjcode WHERE sc_Type = 2;
CREATE VIEW v_sbjotin  AS SELECT * FROM s_sbjcode WHERE sc_Type = 2 AND sc_Coe = 1;
CREATE VIEW v_sbjotout AS SELECT * FROM s_sbjcode WHERE sc_Type = 2 AND sc_Coe = -1;
