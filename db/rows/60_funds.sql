-- Funds: the subjects of fund entries and applications, the record types of
-- advances and opening items, and the side of the trading record types.
--
-- A subject code is the side base of a record type (re_SbjJS: 1000 the
-- supplier side, 2000 the customer side) plus an offset. sc_Coe: +1 the
-- entry raises what the partner owes on the item it applies to, -1 lowers it.
-- sc_IO: the direction of the money through the account (+1 in, -1 out, 0 no
-- money moves). sc_Group: 1 paid now, 2 deposits and advances, 3 discounts,
-- 4 expenses, 5 deposit released from an order, 6 write-offs, 9 transfers and
-- opening balances.
INSERT OR REPLACE INTO s_sbjcode (sc_ID, sc_Name, sc_Type, sc_Group, sc_Coe, sc_CoeCur, sc_IO, sc_Node, State) VALUES
  (1101, '单据折扣', 1, 3, -1, 0, 0, '', 1),
  (1102, '结算折扣', 1, 3, -1, 0, 0, '', 1),
  (1201, '单据费用', 1, 4, 1, 0, 0, '', 1),
  (1202, '结算费用', 1, 4, 1, 0, 0, '', 1),
  (1301, '本次付款', 1, 1, -1, 0, -1, '', 1),
  (1302, '定金', 1, 2, -1, 0, -1, '', 1),
  (1303, '结算付款', 1, 1, -1, 0, -1, '', 1),
  (1304, '定金转入', 1, 2, -1, 0, 0, '', 1),
  (1305, '预付款', 1, 2, -1, 0, 0, '', 1),
  (1401, '核销应付', 1, 6, -1, 0, 0, '', 1),
  (1402, '冲抵应付', 1, 6, -1, 0, 0, '', 1),
  (1403, '核销预付', 1, 6, -1, 0, 0, '', 1),
  (1404, '核销差额', 1, 6, -1, 0, 0, '', 1),
  (1501, '定金核销', 1, 5, 1, 0, 0, '', 1),
  (1603, '其他核销', 1, 6, -1, 0, 0, '', 1),
  (2101, '单据折扣', 1, 3, -1, 0, 0, '', 1),
  (2102, '结算折扣', 1, 3, -1, 0, 0, '', 1),
  (2201, '单据费用', 1, 4, 1, 0, 0, '', 1),
  (2202, '结算费用', 1, 4, 1, 0, 0, '', 1),
  (2301, '本次收款', 1, 1, -1, 0, 1, '', 1),
  (2302, '定金', 1, 2, -1, 0, 1, '', 1),
  (2303, '结算收款', 1, 1, -1, 0, 1, '', 1),
  (2304, '定金转入', 1, 2, -1, 0, 0, '', 1),
  (2305, '预收款', 1, 2, -1, 0, 0, '', 1),
  (2401, '核销应收', 1, 6, -1, 0, 0, '', 1),
  (2402, '冲抵应收', 1, 6, -1, 0, 0, '', 1),
  (2403, '核销预收', 1, 6, -1, 0, 0, '', 1),
  (2404, '核销差额', 1, 6, -1, 0, 0, '', 1),
  (2501, '定金核销', 1, 5, 1, 0, 0, '', 1),
  (2603, '其他核销', 1, 6, -1, 0, 0, '', 1),
  (1901, '转出', 1, 9, 0, 0, -1, '', 1),
  (2901, '转入', 1, 9, 0, 0, 1, '', 1),
  (9001, '期初余额', 1, 9, 0, 0, 1, '', 1);

-- Income items of documents raise what the customer side owes and bring money
-- in; expense items follow the supplier side and take money out.
UPDATE s_sbjcode SET sc_Coe = -1, sc_IO = -1 WHERE sc_ID IN (5101, 5102);
UPDATE s_sbjcode SET sc_Coe = 1, sc_IO = 1 WHERE sc_ID IN (6101, 6102);

INSERT INTO s_recordno (re_ID, re_Name, re_Type, re_Prefix, re_MenuID, re_Class, re_IsShow, re_IsRP, re_Rate,
                        re_Coe, re_Refund, re_IsStock, re_SbjJS, re_RegID, re_ImgIdx, re_FnTypeID, re_Items, re_Tool,
                        State) VALUES
  (504, '预付款', 5, 'YF', 4, 'TFrPaySR', 1, 1, 0, -1, 1, 0, 1000, 4001, 44, 0, '{"IsSupp":true}', '', 1),
  (604, '预收款', 5, 'YS', 4, 'TFrPaySR', 1, 1, 0, 1, 1, 0, 2000, 4001, 45, 0, '{"IsCust":true}', '', 1),
  (905, '期初应付', 5, 'QF', 4, '', 0, 1, 0, -1, 1, 0, 1000, -1, 46, 0, '', '', 1),
  (906, '期初应收', 5, 'QS', 4, '', 0, 1, 0, 1, 1, 0, 2000, -1, 47, 0, '', '', 1);
