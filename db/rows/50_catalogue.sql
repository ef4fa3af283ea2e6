-- A first set of the catalogue: main menus, record types, record groups,
-- subjects, tool buttons and row-menu buttons. The screens add their own
-- rows as they come.

INSERT INTO s_mainmenu (mn_ID, mn_Name, mn_ImgIdx, State) VALUES
  (1, '采购', 1, 1),
  (2, '销售', 2, 1),
  (3, '库存', 3, 1),
  (4, '资金', 4, 1),
  (5, '客户', 5, 1),
  (6, '报表', 6, 1),
  (9, '设置', 9, 1);

-- Subjects: sc_Type 1 settlement accounts, 2 expense and income items of
-- documents (sc_Coe equal to the stock direction of the record type), 3
-- opening balances.
INSERT INTO s_sbjcode (sc_ID, sc_Name, sc_Type, sc_Group, sc_Coe, sc_CoeCur, sc_IO, sc_Node, State) VALUES
  (1122, '应收账款', 1, 0, -1, 1, 0, '', 1),
  (2202, '应付账款', 1, 0, 1, -1, 0, '', 1),
  (5101, '运杂费', 2, 0, 1, -1, 2, '', 1),
  (5102, '装卸费', 2, 0, 1, -1, 2, '', 1),
  (6101, '运费收入', 2, 0, -1, 1, 1, '', 1),
  (6102, '服务费', 2, 0, -1, 1, 1, '', 1),
  (9001, '期初余额', 3, 0, 0, 0, 0, '', 1);

-- Record types. re_Type: 0 purchase orders, 1 sales orders, 2 purchases,
-- 3 sales, 4 stock movements, 5 other. re_Coe is the side: +1 the customer
-- side (its items are receivables, cn_FcAR; its lines issue stock unless it
-- is a return), -1 the supplier side (payables, cn_FcAP; its lines receive
-- stock unless it is a return); re_SbjJS is the base of the side's subjects.
INSERT INTO s_recordno (re_ID, re_Name, re_Type, re_Prefix, re_MenuID, re_Class, re_IsShow, re_IsRP, re_Rate,
                        re_Coe, re_Refund, re_IsStock, re_SbjJS, re_RegID, re_ImgIdx, re_FnTypeID, re_Items, re_Tool,
                        State) VALUES
  (101, '采购订单', 0, 'CD', 1, 'TFrPurEdit', 1, 0, 0, -1, 1, 0, 1000, 1001, 11, 501,
   '{"IsSupp":true,"IsPrint":true}', '', 1),
  (102, '采购入库', 2, 'CG', 1, 'TFrPurEdit', 1, 1, 0, -1, 1, 1, 1000, 1002, 12, 501,
   '{"IsSupp":true,"IsPrint":true,"IsPay":true}', '', 1),
  (103, '采购退货', 2, 'CT', 1, 'TFrPurEdit', 1, 1, 0, -1, -1, 1, 1000, 1002, 13, 501,
   '{"IsSupp":true,"IsPrint":true,"IsPay":true}', '', 1),
  (104, '盘盈入库', 4, 'PY', 3, 'TFrPurEdit', 1, 0, 0, -1, 1, 1, 0, 3001, 14, 0, '{"IsPrint":true}', '', 1),
  (105, '其他入库', 4, 'QR', 3, 'TFrPurEdit', 1, 0, 0, -1, 1, 1, 0, 3001, 15, 0, '{"IsPrint":true}', '', 1),
  (151, '组装单', 4, 'ZZ', 3, 'TFrInvGroup', 1, 0, 0, -1, 1, 1, 0, 3001, 16, 0, '', '', 1),
  (191, '期初库存', 4, 'QC', 3, '', 0, 0, 0, -1, 1, 1, 0, -1, 17, 0, '', '', 1),
  (201, '销售订单', 1, 'XD', 2, 'TFrPurEdit', 1, 0, 0, 1, 1, 0, 2000, 2001, 21, 601,
   '{"IsCust":true,"IsPrint":true}', '', 1),
  (202, '销售出库', 3, 'XS', 2, 'TFrPurEdit', 1, 1, 0, 1, 1, 1, 2000, 2002, 22, 601,
   '{"IsCust":true,"IsPrint":true,"IsPay":true}', '', 1),
  (203, '销售退货', 3, 'XT', 2, 'TFrPurEdit', 1, 1, 0, 1, -1, 1, 2000, 2002, 23, 601,
   '{"IsCust":true,"IsPrint":true,"IsPay":true}', '', 1),
  (204, '盘亏出库', 4, 'PK', 3, 'TFrPurEdit', 1, 0, 0, 1, 1, 1, 0, 3001, 24, 0, '{"IsPrint":true}', '', 1),
  (205, '其他出库', 4, 'QT', 3, 'TFrPurEdit', 1, 0, 0, 1, 1, 1, 0, 3001, 25, 0, '{"IsPrint":true}', '', 1),
  (251, '拆解单', 4, 'CJ', 3, 'TFrInvGroup', 1, 0, 0, 1, 1, 1, 0, 3001, 26, 0, '', '', 1),
  (501, '付款单', 5, 'FK', 4, 'TFrPaySR', 1, 1, 0, -1, 1, 0, 1000, 4001, 41, 0, '{"IsSupp":true}', '', 1),
  (601, '收款单', 5, 'SK', 4, 'TFrPaySR', 1, 1, 0, 1, 1, 0, 2000, 4001, 42, 0, '{"IsCust":true}', '', 1),
  (702, '库存盘点', 4, 'PD', 3, 'TFrInvChecks', 1, 0, 0, 1, 1, 0, 0, 3002, 27, 0, '', '', 1),
  (805, '客户', 5, '', 5, '', 1, 0, 0, 1, 1, 0, 0, 5001, 51, 0, '', '', 1),
  (806, '供应商', 5, '', 5, '', 1, 0, 0, 1, 1, 0, 0, 5002, 52, 0, '', '', 1),
  (901, '期初资金', 5, 'QZ', 4, '', 0, 0, 0, 1, 1, 0, 9001, -1, 43, 0, '', '', 1),
  (951, '用户', 5, '', 9, '', 1, 0, 0, 1, 1, 0, 0, 9001, 91, 0, '', '', 1),
  (952, '权限组', 5, '', 9, '', 1, 0, 0, 1, 1, 0, 0, 9002, 92, 0, '', '', 1);

-- Record groups (menu items). reg_Type 1 heads a group of the drop-down
-- menu; reg_ExcReID's first type is the quick "new" of the item.
INSERT INTO s_recordnog (reg_ID, reg_Name, reg_ExcReID, reg_MenuID, reg_Idx, reg_Rate, reg_Type, reg_ImgIdx,
                         reg_Node, reg_IsNet, reg_ReList, reg_TlBtn, State) VALUES
  (1000, '采购业务', '', 1, 0, 0, 1, 0, '', 0, '', '', 1),
  (1001, '采购订单', '101', 1, 1, 0, 0, 11, '采购订单的查询与管理', 0, '101', '', 1),
  (1002, '采购单据', '102,103', 1, 2, 0, 0, 12, '采购入库与退货的查询与管理', 0, '102,103', '', 1),
  (2000, '销售业务', '', 2, 0, 0, 1, 0, '', 0, '', '', 1),
  (2001, '销售订单', '201', 2, 1, 0, 0, 21, '销售订单的查询与管理', 0, '201', '', 1),
  (2002, '销售单据', '202,203', 2, 2, 0, 0, 22, '销售出库与退货的查询与管理', 0, '202,203', '', 1),
  (3001, '库存单据', '105,205', 3, 1, 0, 0, 31, '出入库、组装拆解单据', 0, '104,105,151,191,204,205,251', '', 1),
  (3002, '库存盘点', '702', 3, 2, 0, 0, 32, '', 0, '702', '', 1),
  (4001, '收付款', '601,501', 4, 1, 0, 0, 41, '收款与付款单据', 0, '501,601', '', 1),
  (5001, '客户', '805', 5, 1, 0, 0, 51, '', 0, '805', '', 1),
  (5002, '供应商', '806', 5, 2, 0, 0, 52, '', 0, '806', '', 1),
  (9001, '用户管理', '951', 9, 1, 0, 0, 91, '', 1, '951', '', 1),
  (9002, '权限组', '952', 9, 2, 0, 0, 92, '', 1, '952', '', 1);

INSERT INTO s_tlbtn (tl_ID, tl_Name, tl_Cpt, tl_ImgIdx, tl_Type, State) VALUES
  (10, 'New', '新建', 0, 0, 1),
  (11, 'Copy', '复制', 1, 0, 1),
  (12, 'Save', '保存', 2, 0, 1),
  (13, 'SaveAdu', '保存并审核', 3, 0, 1),
  (14, 'Audit', '审核', 4, 0, 1),
  (15, 'UnAudit', '弃审', 5, 0, 1),
  (16, 'Del', '删除', 6, 0, 1),
  (17, 'Print', '打印', 7, 0, 1),
  (18, 'Bat', '批量', 8, 1, 1),
  (19, 'Line', '', 0, 3, 1),
  (20, 'Close', '关闭', 9, 0, 1);

INSERT INTO s_mnbtn (mn_ID, mn_Cpt, mn_ImgIdx, State) VALUES
  (1, '新增', 0, 1),
  (2, '修改', 1, 1),
  (3, '复制', 2, 1),
  (4, '删除', 3, 1),
  (5, '恢复', 4, 1);
