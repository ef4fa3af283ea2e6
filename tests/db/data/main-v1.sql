CREATE TABLE s_table (
  T_Key       TEXT NOT NULL PRIMARY KEY,
  T_TableName TEXT NOT NULL,
  T_ToClient  INTEGER NOT NULL DEFAULT 0,
  T_IsAccPer  INTEGER NOT NULL DEFAULT 0,
  T_Node      TEXT
);
INSERT INTO "s_table" VALUES('diAll','s_all',0,0,NULL);
INSERT INTO "s_table" VALUES('diBc','s_bc',0,0,NULL);
INSERT INTO "s_table" VALUES('diType','b_type',1,0,NULL);
INSERT INTO "s_table" VALUES('diUser','b_user',0,0,NULL);
INSERT INTO "s_table" VALUES('diUserA','v_usera',0,0,NULL);
INSERT INTO "s_table" VALUES('diUserBook','b_userbook',0,0,NULL);
INSERT INTO "s_table" VALUES('diDept','v_dept',0,0,NULL);
INSERT INTO "s_table" VALUES('diRoleG','b_prvlg',0,0,NULL);
INSERT INTO "s_table" VALUES('diCcen','a_ccunt',0,0,NULL);
INSERT INTO "s_table" VALUES('diInit','s_init',0,0,NULL);
INSERT INTO "s_table" VALUES('diNotice','s_notice',1,0,NULL);
INSERT INTO "s_table" VALUES('diUserLog','s_userlog',1,0,NULL);
INSERT INTO "s_table" VALUES('diVersion','a_version',0,0,NULL);
INSERT INTO "s_table" VALUES('diSysMess','s_sysmess',0,0,NULL);
INSERT INTO "s_table" VALUES('diScore','a_score',0,0,NULL);
INSERT INTO "s_table" VALUES('diNotSyncNum','v_notsyncnum',0,0,NULL);
INSERT INTO "s_table" VALUES('diAccUnt','a_ccunt',0,0,NULL);
INSERT INTO "s_table" VALUES('diAccBook','b_accbook',0,0,NULL);
INSERT INTO "s_table" VALUES('diNeInfo','a_neinfo',0,0,NULL);
INSERT INTO "s_table" VALUES('diTimestamp','al_timestamp',0,0,NULL);
INSERT INTO "s_table" VALUES('diErr','s_errlog',0,0,NULL);
INSERT INTO "s_table" VALUES('diBookCmmdt','b_accbook',0,0,NULL);
INSERT INTO "s_table" VALUES('diNet','cs_ini',0,0,NULL);
INSERT INTO "s_table" VALUES('diOpenAcc','b_accbook',0,0,NULL);
INSERT INTO "s_table" VALUES('diAccPer','b_accbook',0,0,NULL);
INSERT INTO "s_table" VALUES('diRecordno','s_recordno',0,0,NULL);
INSERT INTO "s_table" VALUES('diRecordnog','s_recordnog',0,0,NULL);
INSERT INTO "s_table" VALUES('diSbjcode','s_sbjcode',0,0,NULL);
INSERT INTO "s_table" VALUES('diRereport','s_rereport',1,0,NULL);
INSERT INTO "s_table" VALUES('diLogon','v_logon',0,0,NULL);
INSERT INTO "s_table" VALUES('diLogonUser','s_logonuser',0,0,NULL);
INSERT INTO "s_table" VALUES('diLogonAcc','s_logonacc',0,0,NULL);
INSERT INTO "s_table" VALUES('diRe','s_recordno',0,0,NULL);
INSERT INTO "s_table" VALUES('diReG','s_recordnog',0,0,NULL);
INSERT INTO "s_table" VALUES('diReR','s_recordnor',1,0,NULL);
INSERT INTO "s_table" VALUES('diAddress','s_address',0,0,NULL);
INSERT INTO "s_table" VALUES('diCmmdt','b_cmmdt',1,0,NULL);
INSERT INTO "s_table" VALUES('diUnits','b_cmmdtunit',1,0,NULL);
INSERT INTO "s_table" VALUES('diPro','v_pro',0,0,NULL);
INSERT INTO "s_table" VALUES('diProAll','v_pro',0,0,NULL);
INSERT INTO "s_table" VALUES('diCmType','v_cmtype',0,0,NULL);
INSERT INTO "s_table" VALUES('diCmDIM','v_cmdim',0,0,NULL);
INSERT INTO "s_table" VALUES('diCmmBrand','v_cmmbrand',0,0,NULL);
INSERT INTO "s_table" VALUES('diCmmTag','v_cmmtag',0,0,NULL);
INSERT INTO "s_table" VALUES('diDepot','b_depot',1,0,NULL);
INSERT INTO "s_table" VALUES('diDepotP','b_depotpos',0,0,NULL);
INSERT INTO "s_table" VALUES('diDepotP_V','b_depotp_v',0,0,NULL);
INSERT INTO "s_table" VALUES('diAM','s_am',0,0,NULL);
INSERT INTO "s_table" VALUES('diAF','b_afflt',0,0,NULL);
INSERT INTO "s_table" VALUES('diCust','c_customer',1,0,NULL);
INSERT INTO "s_table" VALUES('diCustE','c_customere',1,0,NULL);
INSERT INTO "s_table" VALUES('diCustA','v_custa',0,0,NULL);
INSERT INTO "s_table" VALUES('diCustAddr','c_customera',1,0,NULL);
INSERT INTO "s_table" VALUES('diSuppType','v_supptype',0,0,NULL);
INSERT INTO "s_table" VALUES('diCustType','v_custtype',0,0,NULL);
INSERT INTO "s_table" VALUES('diCuSuType','v_cusutype',0,0,NULL);
INSERT INTO "s_table" VALUES('diGuy','c_customer',0,0,NULL);
INSERT INTO "s_table" VALUES('diCustRP','c_custrp',0,0,NULL);
INSERT INTO "s_table" VALUES('diCustDefSum','c_custdefsum',0,0,NULL);
INSERT INTO "s_table" VALUES('diCustDefault','c_custdefault',0,0,NULL);
INSERT INTO "s_table" VALUES('diSR','m_stockrecord',1,0,NULL);
INSERT INTO "s_table" VALUES('diSRE','m_stockrecorde',1,0,NULL);
INSERT INTO "s_table" VALUES('diSRF','m_stockrecordf',0,0,NULL);
INSERT INTO "s_table" VALUES('diSRG','m_stockrecordg',1,0,NULL);
INSERT INTO "s_table" VALUES('diInvoice','m_invoice',1,0,NULL);
INSERT INTO "s_table" VALUES('diInvoiceE','m_invoicee',1,0,NULL);
INSERT INTO "s_table" VALUES('diSRGV','m_srgv',0,0,NULL);
INSERT INTO "s_table" VALUES('diIvcSrCode','m_ivcsrcode',0,0,NULL);
INSERT INTO "s_table" VALUES('diOrderEnd','m_orderend',0,0,NULL);
INSERT INTO "s_table" VALUES('diSaleToPur','m_saletopur',0,0,NULL);
INSERT INTO "s_table" VALUES('diInvCostAmount','i_invcostamount',0,0,NULL);
INSERT INTO "s_table" VALUES('diSER_V','m_ser_v',0,0,NULL);
INSERT INTO "s_table" VALUES('diSER_PV','m_ser_pv',0,0,NULL);
INSERT INTO "s_table" VALUES('diSGR_V','m_sgr_v',0,0,NULL);
INSERT INTO "s_table" VALUES('diSFR_V','m_sfr_v',0,0,NULL);
INSERT INTO "s_table" VALUES('diUserLog_V','s_userlog_v',0,0,NULL);
INSERT INTO "s_table" VALUES('diRP_V','f_rp_v',0,0,NULL);
INSERT INTO "s_table" VALUES('diRPR_V','f_rpr_v',0,0,NULL);
INSERT INTO "s_table" VALUES('diPrice','i_price',1,0,NULL);
INSERT INTO "s_table" VALUES('diSRFPay_V','f_srfpay_v',0,0,NULL);
INSERT INTO "s_table" VALUES('diLogst','v_logst',0,0,NULL);
INSERT INTO "s_table" VALUES('diPlan','d_plan',1,0,NULL);
INSERT INTO "s_table" VALUES('diPlanDone','d_plandone',0,0,NULL);
INSERT INTO "s_table" VALUES('diPlanSur','d_plansur',0,0,NULL);
INSERT INTO "s_table" VALUES('diProject','d_project',1,0,NULL);
INSERT INTO "s_table" VALUES('diContract','d_contract',0,0,NULL);
INSERT INTO "s_table" VALUES('diPrjType','v_prjtype',0,0,NULL);
INSERT INTO "s_table" VALUES('diPrjState','v_prjstate',0,0,NULL);
INSERT INTO "s_table" VALUES('diProjectPlan','d_projectplan',0,0,NULL);
INSERT INTO "s_table" VALUES('diProjectSr','d_projectsr',0,0,NULL);
INSERT INTO "s_table" VALUES('diProjectSrSum','d_projectsrsum',0,0,NULL);
INSERT INTO "s_table" VALUES('diProjectFn','d_projectfn',0,0,NULL);
INSERT INTO "s_table" VALUES('diGroupBJ','m_groupbj',0,0,NULL);
INSERT INTO "s_table" VALUES('diGroupLp','m_grouplp',0,0,NULL);
INSERT INTO "s_table" VALUES('diGroupMain','m_groupmain',0,0,NULL);
INSERT INTO "s_table" VALUES('diGroupFn','m_groupfn',0,0,NULL);
INSERT INTO "s_table" VALUES('diGroupExp','v_groupexp',0,0,NULL);
INSERT INTO "s_table" VALUES('diADType','s_adtype',0,0,NULL);
INSERT INTO "s_table" VALUES('diADTemp','s_adtemplate',1,0,NULL);
INSERT INTO "s_table" VALUES('diSrGuy_V','m_srguy_v',0,0,NULL);
INSERT INTO "s_table" VALUES('diInvEnd_V','i_invend_v',0,0,NULL);
INSERT INTO "s_table" VALUES('diInvSnEnd_V','i_invsnend_v',0,0,NULL);
INSERT INTO "s_table" VALUES('diFCustRPEnd','f_custrpend',0,0,NULL);
INSERT INTO "s_table" VALUES('diSrFn','f_srfn',0,0,NULL);
INSERT INTO "s_table" VALUES('diFnAcc','b_fnaccount',1,0,NULL);
INSERT INTO "s_table" VALUES('diFn','f_finance',1,0,NULL);
INSERT INTO "s_table" VALUES('diFnE','f_financee',1,0,NULL);
INSERT INTO "s_table" VALUES('diFnS','f_fns',0,0,NULL);
INSERT INTO "s_table" VALUES('diFnC','f_customer',1,0,NULL);
INSERT INTO "s_table" VALUES('diFnCe','f_customee',1,0,NULL);
INSERT INTO "s_table" VALUES('diFnA','f_acc',1,0,NULL);
INSERT INTO "s_table" VALUES('diPurExp','v_purexp',0,0,NULL);
INSERT INTO "s_table" VALUES('diSaleExp','v_saleexp',0,0,NULL);
INSERT INTO "s_table" VALUES('diAllExp','v_allexp',0,0,NULL);
INSERT INTO "s_table" VALUES('diFnInit','f_fninit',0,0,NULL);
INSERT INTO "s_table" VALUES('diSbjOtAll','v_sbjotall',0,0,NULL);
INSERT INTO "s_table" VALUES('diSbjOtIn','v_sbjotin',0,0,NULL);
INSERT INTO "s_table" VALUES('diSbjOtOut','v_sbjotout',0,0,NULL);
INSERT INTO "s_table" VALUES('diWrOf','s_wroff',0,0,NULL);
INSERT INTO "s_table" VALUES('diInv','i_inv',1,0,NULL);
INSERT INTO "s_table" VALUES('diInvE','i_inve',1,0,NULL);
INSERT INTO "s_table" VALUES('diInvIn','i_invin',0,0,NULL);
INSERT INTO "s_table" VALUES('diInvOut','i_invout',0,0,NULL);
INSERT INTO "s_table" VALUES('diIc','i_invchecks',1,0,NULL);
INSERT INTO "s_table" VALUES('diIcE','i_invcheckse',1,0,NULL);
INSERT INTO "s_table" VALUES('diArrival','m_arrival',0,0,NULL);
INSERT INTO "s_table" VALUES('diDeliver','m_deliver',0,0,NULL);
INSERT INTO "s_table" VALUES('diInve_V','i_inve_v',0,0,NULL);
INSERT INTO "s_table" VALUES('diInvNum','i_invnum',0,0,NULL);
INSERT INTO "s_table" VALUES('diInve_VI','i_inve_vi',0,0,NULL);
INSERT INTO "s_table" VALUES('diInve_VO','i_inve_vo',0,0,NULL);
INSERT INTO "s_table" VALUES('diInve_VN','i_inve_vn',0,0,NULL);
INSERT INTO "s_table" VALUES('diInvacce','i_invacce',1,0,NULL);
INSERT INTO "s_table" VALUES('diInvaccp','i_invaccp',1,0,NULL);
INSERT INTO "s_table" VALUES('diInvo','i_invo',0,0,NULL);
INSERT INTO "s_table" VALUES('diInvi','i_invi',0,0,NULL);
INSERT INTO "s_table" VALUES('diTlbtn','s_tlbtn',0,0,NULL);
INSERT INTO "s_table" VALUES('diMnbtn','s_mnbtn',0,0,NULL);
INSERT INTO "s_table" VALUES('diMainMenu','s_mainmenu',0,0,NULL);
INSERT INTO "s_table" VALUES('diMainTool','v_maintool',0,0,NULL);
INSERT INTO "s_table" VALUES('diHomeWork','s_homework',0,0,NULL);
INSERT INTO "s_table" VALUES('diCrmFld','c_crmfld',1,0,NULL);
INSERT INTO "s_table" VALUES('diCrmLvl','v_crmlvl',0,0,NULL);
INSERT INTO "s_table" VALUES('diCrmExc','c_crmexc',1,0,NULL);
INSERT INTO "s_table" VALUES('diCrmCust','c_crmcust',1,0,NULL);
INSERT INTO "s_table" VALUES('diCrmComm','c_crmcomm',1,0,NULL);
INSERT INTO "s_table" VALUES('diCrmComway','v_crmcomway',0,0,NULL);
INSERT INTO "s_table" VALUES('diCrmSource','v_crmsource',0,0,NULL);
INSERT INTO "s_table" VALUES('s_syslog','s_syslog',1,0,NULL);
CREATE TABLE z_var (
  ver INTEGER NOT NULL
);
INSERT INTO "z_var" VALUES(1);
CREATE TABLE cs_ini (
  ini_Type  TEXT NOT NULL,
  ini_Name  TEXT NOT NULL,
  ini_Value TEXT,
  UserCode  INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (ini_Type, ini_Name, UserCode)
);
INSERT INTO "cs_ini" VALUES('Grid','TFrInvListD0000000000000000000000000000001','列宽',1);
CREATE TABLE al_timestamp (
  UserCode   INTEGER NOT NULL PRIMARY KEY,
  UpdateCt   INTEGER NOT NULL DEFAULT 0,
  UpdateDate TEXT
);
INSERT INTO "al_timestamp" VALUES(1,7,'2026-12-14 11:16:17');
CREATE TABLE s_syslog (
  sl_ID   BLOB NOT NULL PRIMARY KEY,
  sl_Type INTEGER DEFAULT 0,
  sl_Text TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE TABLE s_errlog (
  err_ID   BLOB NOT NULL PRIMARY KEY,
  err_Text TEXT,
  err_node TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE TABLE a_ccunt (
  acc_ID       INTEGER NOT NULL PRIMARY KEY,
  acc_Type     INTEGER DEFAULT 0,
  acc_Lname    TEXT,
  acc_PhNum    TEXT,
  acc_Lastdate TEXT,
  acc_Lcount   INTEGER DEFAULT 0,
  State        INTEGER DEFAULT 1
, acc_Regdate TEXT, acc_State INTEGER DEFAULT 1, acc_ClearNum INTEGER DEFAULT 0);
INSERT INTO "a_ccunt" VALUES(1,1,'演示账户','','2026-12-14',1,1,'2026-12-14',1,3);
CREATE TABLE a_neinfo (
  cef_Name  TEXT,
  cef_Tel   TEXT,
  cef_Add   TEXT,
  cef_Node  TEXT,
  -- what the company page edits besides the name: tax or registration
  -- number, contact person, industry, category ("1" trading, "2"
  -- production), registration date, main business, province, city, address,
  -- and the percentage of these filled in
  cef_TaxNum    TEXT,
  cef_Contact   TEXT,
  cef_Industr   TEXT,
  cef_Type      TEXT,
  cef_Date      TEXT,
  cef_MAreas    TEXT,
  cef_Prv       TEXT,
  cef_City      TEXT,
  cef_Adr       TEXT,
  cef_DoneRatio INTEGER DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER NOT NULL PRIMARY KEY, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
, cef_CoName TEXT, cef_CoNameEditNum INTEGER DEFAULT 0);
INSERT INTO "a_neinfo" VALUES('演示公司','0571-88886666','','备注','91330100MA2XXXXX1','张经理','批发零售','2','2020-03-15','五金工具','浙江省','杭州市','文一路100号',100,202612,1,1,1,6,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'',1,'演示公司',3);
CREATE TABLE a_version (
  av_ID   INTEGER NOT NULL PRIMARY KEY,
  av_Name TEXT,
  av_Node TEXT,
  State   INTEGER DEFAULT 1
, av_GoldRate REAL DEFAULT 0);
INSERT INTO "a_version" VALUES(1,'标准版','',1,0.0);
CREATE TABLE a_score (
  ar_Gold INTEGER DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER NOT NULL PRIMARY KEY, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
INSERT INTO "a_score" VALUES(0,202612,1,1,1,1,'2026-12-14 11:16:11',X'D0000000000000000000000000000001',X'',1);
CREATE TABLE b_accbook (
  ab_ID          INTEGER NOT NULL PRIMARY KEY,
  ab_IsMain      INTEGER DEFAULT 0,
  ab_Name        TEXT,
  ab_Date        TEXT,
  ab_PerBegin    INTEGER DEFAULT 0,
  ab_PerNow      INTEGER DEFAULT 0,
  ab_PerBeginDay INTEGER DEFAULT 0,
  ab_IsWizard    INTEGER DEFAULT 1,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
, ab_IsAdu INTEGER DEFAULT 0, ab_IsPro INTEGER DEFAULT 0, ab_FPlace INTEGER DEFAULT 2, ab_PPlace INTEGER DEFAULT 2, ab_Cost INTEGER DEFAULT 0, ab_Tax REAL DEFAULT 0, ab_IsIvc INTEGER DEFAULT 0, ab_IsBegin INTEGER DEFAULT 0, ab_IsCmS INTEGER DEFAULT 0, ab_CmPrice TEXT);
INSERT INTO "b_accbook" VALUES(1,1,'默认账套','2026-12-14',202601,202602,1,0,202612,1,1,1,5,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'',1,0,0,2,2,1,0.0,0,0,0,'');
CREATE TABLE b_afflt (
  af_ID     INTEGER NOT NULL PRIMARY KEY,
  af_IsMain INTEGER DEFAULT 0,
  af_Name   TEXT,
  af_Tel    TEXT,
  af_Add    TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
, af_Date TEXT, af_PerBegin INTEGER DEFAULT 0, af_IsBegin INTEGER DEFAULT 0);
INSERT INTO "b_afflt" VALUES(1,1,'总部','','',202612,1,1,1,1,'2026-12-14 11:16:11',X'D0000000000000000000000000000001',X'',1,'2026-12-14',202612,0);
CREATE TABLE b_user (
  us_CNID    BLOB NOT NULL PRIMARY KEY,
  us_State   INTEGER DEFAULT 1,
  us_IsMain  INTEGER DEFAULT 0,
  us_AffltID INTEGER DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
, us_Idx INTEGER DEFAULT 0, us_AffltNM TEXT, us_DeptID BLOB, us_DeptNM TEXT, us_Date TEXT, us_DpDate TEXT, us_IDcard TEXT, us_Ice TEXT, us_IceTel TEXT);
INSERT INTO "b_user" VALUES(X'D0000000000000000000000000000001',1,1,1,202612,1,1,1,1,'2026-12-14 11:16:11',X'D0000000000000000000000000000001',X'',1,1,'总部',X'D0000000000000000000000000000005','综合部','','','','','');
CREATE TABLE b_userbook (
  au_CNID      BLOB NOT NULL PRIMARY KEY,
  au_LoginName TEXT,
  au_LoginDate TEXT,
  au_LoginPass TEXT,
  au_InitPass  TEXT,
  au_RoleID    BLOB,
  au_Afflts    TEXT,
  au_Books     TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
, au_State INTEGER DEFAULT 1, au_DepotP TEXT, au_FirstDate TEXT, au_DefAcc BLOB, au_DefDepot BLOB, au_IndexesTop INTEGER DEFAULT 0, au_Indexes INTEGER DEFAULT 0, au_Trend INTEGER DEFAULT 0, au_Ratio INTEGER DEFAULT 0, au_TipList INTEGER DEFAULT 0, au_IsNotAdu INTEGER DEFAULT 0);
INSERT INTO "b_userbook" VALUES(X'D0000000000000000000000000000001','演示','2026-12-14','','0059',X'D0000000000000000000000000000002','1','1',202612,1,1,1,3,'2026-12-14 11:16:15',X'D0000000000000000000000000000001',X'',1,1,'','2026-12-14',X'',X'',0,0,0,0,0,0);
CREATE TABLE b_prvlg (
  prv_ID      BLOB NOT NULL PRIMARY KEY,
  prv_IsMain  INTEGER DEFAULT 0,
  prv_Name    TEXT,
  prv_Price   INTEGER DEFAULT 0,
  prv_Me      INTEGER DEFAULT 0,
  prv_Dept    INTEGER DEFAULT 0,
  prv_Afflt   INTEGER DEFAULT 0,
  prv_AccBook INTEGER DEFAULT 0,
  prv_Re      TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
INSERT INTO "b_prvlg" VALUES(X'D0000000000000000000000000000002',1,'系统管理员',255,3,0,0,0,'{}',202612,1,1,1,1,'2026-12-14 11:16:11',X'D0000000000000000000000000000001',X'',1);
CREATE TABLE b_type (
  ct_ID    BLOB NOT NULL PRIMARY KEY,
  ct_PID   BLOB,
  ct_Layer INTEGER DEFAULT 0,
  ct_Type  INTEGER NOT NULL DEFAULT 0,
  ct_Code  TEXT,
  ct_Name  TEXT,
  ct_Idx   INTEGER DEFAULT 0,
  ct_Node  TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
INSERT INTO "b_type" VALUES(X'D0000000000000000000000000000005',X'',0,11,'01','综合部',1,'',202612,1,1,1,1,'2026-12-14 11:16:11',X'D0000000000000000000000000000001',X'',1);
INSERT INTO "b_type" VALUES(X'D1000000000000000000000000000701',X'',0,7,'','初次接触',1,'',0,1,1,1,2,'2026-12-14 11:16:11',X'',X'',1);
INSERT INTO "b_type" VALUES(X'D1000000000000000000000000000702',X'',0,7,'','有意向',2,'',0,1,1,1,2,'2026-12-14 11:16:11',X'',X'',1);
INSERT INTO "b_type" VALUES(X'D1000000000000000000000000000703',X'',0,7,'','重点跟进',3,'',0,1,1,1,2,'2026-12-14 11:16:11',X'',X'',1);
INSERT INTO "b_type" VALUES(X'D1000000000000000000000000000704',X'',0,7,'','已成交',4,'',0,1,1,1,2,'2026-12-14 11:16:11',X'',X'',1);
INSERT INTO "b_type" VALUES(X'D1000000000000000000000000000801',X'',0,8,'','电话',1,'',0,1,1,1,2,'2026-12-14 11:16:11',X'',X'',1);
INSERT INTO "b_type" VALUES(X'D1000000000000000000000000000802',X'',0,8,'','微信',2,'',0,1,1,1,2,'2026-12-14 11:16:11',X'',X'',1);
INSERT INTO "b_type" VALUES(X'D1000000000000000000000000000803',X'',0,8,'','上门拜访',3,'',0,1,1,1,2,'2026-12-14 11:16:11',X'',X'',1);
INSERT INTO "b_type" VALUES(X'D1000000000000000000000000001501',X'',0,15,'','朋友介绍',1,'',0,1,1,1,2,'2026-12-14 11:16:11',X'',X'',1);
INSERT INTO "b_type" VALUES(X'D1000000000000000000000000001502',X'',0,15,'','网络推广',2,'',0,1,1,1,2,'2026-12-14 11:16:11',X'',X'',1);
INSERT INTO "b_type" VALUES(X'D1000000000000000000000000001503',X'',0,15,'','老客户转介绍',3,'',0,1,1,1,2,'2026-12-14 11:16:11',X'',X'',1);
INSERT INTO "b_type" VALUES(X'77777777777777777777777777777771',X'',0,7,'','意向',0,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "b_type" VALUES(X'77777777777777777777777777777772',X'',0,7,'','洽谈',0,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "b_type" VALUES(X'77777777777777777777777777777773',X'',0,15,'','网络推广',0,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "b_type" VALUES(X'77777777777777777777777777777774',X'',0,2,'','零售客户',0,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
CREATE TABLE s_logonacc (
  la_UserCode INTEGER NOT NULL,
  la_BookID   INTEGER NOT NULL DEFAULT -1,
  la_AffID    INTEGER NOT NULL DEFAULT -1,
  la_Date     TEXT,
  State       INTEGER DEFAULT 1,
  PRIMARY KEY (la_UserCode, la_BookID, la_AffID)
);
INSERT INTO "s_logonacc" VALUES(1,1,1,'2026-12-14',1);
CREATE TABLE s_logonuser (
  au_UserCode INTEGER NOT NULL,
  au_UID      BLOB NOT NULL,
  au_Name     TEXT,
  au_Date     TEXT,
  au_Pass     TEXT,
  State       INTEGER DEFAULT 1,
  PRIMARY KEY (au_UserCode, au_UID)
);
INSERT INTO "s_logonuser" VALUES(1,X'D0000000000000000000000000000001','演示','2026-12-14','0059',1);
CREATE TABLE s_recordno (
  re_ID     INTEGER NOT NULL PRIMARY KEY,
  re_Name   TEXT,
  re_Type   INTEGER DEFAULT 0,
  re_Prefix TEXT,
  re_MenuID INTEGER DEFAULT 0,
  re_Class  TEXT,
  re_IsShow INTEGER DEFAULT 1,
  re_IsRP   INTEGER DEFAULT 0,
  re_Rate   INTEGER DEFAULT 0,
  State     INTEGER DEFAULT 1
, re_Coe INTEGER DEFAULT 1, re_Refund INTEGER DEFAULT 1, re_IsStock INTEGER DEFAULT 0, re_SbjJS INTEGER DEFAULT 0, re_RegID INTEGER DEFAULT 0, re_ImgIdx INTEGER DEFAULT 0, re_FnTypeID INTEGER DEFAULT 0, re_Items TEXT, re_Tool TEXT, re_Node TEXT, re_RP TEXT);
INSERT INTO "s_recordno" VALUES(101,'采购订单',0,'CD',2,'TFrPurEdit',1,0,0,1,-1,1,0,1000,1001,1,501,'{"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"订货","IsDateT":true,"DateTC":"到货","IsDepot":true,"DepotC":"仓库","IsDepotT":false,"IsPay":true,"IsPayBox":true,"IsBar":true,"IsVld":false,"IsIMEI":false,"IsProject":true,"PayP":"付","ExpType":"采购费用","InvP":"到货"}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":16,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":19,"PID":0,"Data":[]},{"ID":20,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":21,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','采购订单记录向供应商订购的商品，审核后可转为采购入库','');
INSERT INTO "s_recordno" VALUES(102,'采购入库',2,'CG',2,'TFrPurEdit',1,1,0,1,-1,1,1,1000,1002,2,501,'{"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"入库","IsDateT":false,"IsDepot":true,"DepotC":"仓库","IsDepotT":false,"IsPay":true,"IsPayBox":true,"IsBar":true,"IsVld":true,"IsIMEI":true,"IsProject":true,"PayP":"付","ExpType":"采购费用"}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":16,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','由采购订单转入的入库单，供应商与仓库随订单带入','应付');
INSERT INTO "s_recordno" VALUES(103,'采购入库',2,'CP',2,'TFrPurEdit',1,1,0,1,-1,1,1,1000,1002,3,501,'{"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"入库","IsDateT":false,"IsDepot":true,"DepotC":"仓库","IsDepotT":false,"IsPay":true,"IsPayBox":true,"IsBar":true,"IsVld":true,"IsIMEI":true,"IsProject":true,"PayP":"付","ExpType":"采购费用"}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":16,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','直接采购入库，审核后增加库存并记入供应商应付款','应付');
INSERT INTO "s_recordno" VALUES(104,'盘盈单',4,'PY',5,'TFrPurEdit',1,0,0,1,-1,1,1,0,1004,4,0,'{"IsCust":false,"IsDate":true,"DateC":"盘点","IsDateT":false,"IsDepot":true,"DepotC":"仓库","IsDepotT":false,"IsPay":true,"IsPayBox":false,"IsBar":true,"IsVld":false,"IsIMEI":true,"IsProject":false}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":16,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','由库存盘点生成的盘盈入库单，商品按录入金额入账','');
INSERT INTO "s_recordno" VALUES(105,'其他入库',4,'QR',5,'TFrPurEdit',1,0,0,1,-1,1,1,0,1004,5,0,'{"IsCust":false,"IsDate":true,"DateC":"入库","IsDateT":false,"IsDepot":true,"DepotC":"仓库","IsDepotT":false,"IsPay":true,"IsPayBox":false,"IsBar":true,"IsVld":true,"IsIMEI":true,"IsProject":false}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":16,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','不属于采购的商品入库，如样品、退回的借出商品等','');
INSERT INTO "s_recordno" VALUES(106,'报溢单',4,'BY',5,'TFrPurEdit',1,0,0,1,-1,1,1,0,1004,6,0,'{"IsCust":false,"IsDate":true,"DateC":"入库","IsDateT":false,"IsDepot":true,"DepotC":"仓库","IsDepotT":false,"IsPay":true,"IsPayBox":false,"IsBar":true,"IsVld":false,"IsIMEI":true,"IsProject":false}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":16,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','商品数量多于账面时登记报溢入库','');
INSERT INTO "s_recordno" VALUES(107,'零星采购',2,'LC',2,'TFrPurEdit',1,1,0,1,-1,1,1,1000,1004,7,501,'{"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"入库","IsDateT":false,"IsDepot":true,"DepotC":"仓库","IsDepotT":false,"IsPay":true,"IsPayBox":true,"IsBar":true,"IsVld":true,"IsIMEI":true,"IsProject":false,"PayP":"付","ExpType":"采购费用"}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":16,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','零星采购入库，散户采购须当场付清','应付');
INSERT INTO "s_recordno" VALUES(109,'采购批量转单',2,'CZ',2,'TFrInvBatExp',0,1,0,1,-1,1,1,1000,1005,8,501,'{"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"订货","IsBar":true}','[{"ID":99,"PID":0,"Data":[]}]','将同一供应商的多张采购订单合并转为一张入库单','应付');
INSERT INTO "s_recordno" VALUES(111,'采购申请单',0,'SQ',2,'TFrPurEdit',1,0,0,1,-1,1,0,1000,1005,9,0,'{"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"申请","IsDateT":true,"DateTC":"需求","IsDepot":true,"DepotC":"仓库","IsDepotT":false,"IsPay":true,"IsPayBox":false,"IsBar":true,"IsVld":false,"IsIMEI":false,"IsProject":false,"InvP":"采购"}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":16,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":19,"PID":0,"Data":[]},{"ID":20,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":21,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','采购申请审核后可转为采购入库','');
INSERT INTO "s_recordno" VALUES(121,'采购退货订单',0,'CTD',2,'TFrPurEdit',1,0,0,1,-1,-1,0,1000,1003,10,501,'{"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"退货","IsDateT":true,"DateTC":"退出","IsDepot":true,"DepotC":"仓库","IsDepotT":false,"IsPay":true,"IsPayBox":true,"IsBar":true,"IsVld":false,"IsIMEI":false,"IsProject":false,"PayP":"收","ExpType":"采购费用","InvP":"退货"}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":16,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":19,"PID":0,"Data":[]},{"ID":20,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":21,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','向供应商约定退货的订单','');
INSERT INTO "s_recordno" VALUES(122,'采购退货',2,'CT',2,'TFrPurEdit',1,1,0,1,-1,-1,1,1000,1003,11,501,'{"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"退货","IsDateT":false,"IsDepot":true,"DepotC":"仓库","IsDepotT":false,"IsPay":true,"IsPayBox":true,"IsBar":true,"IsVld":false,"IsIMEI":true,"IsProject":false,"PayP":"收","ExpType":"采购费用"}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":16,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','把商品退还给供应商，审核后减少库存并冲减应付款','应付');
INSERT INTO "s_recordno" VALUES(123,'采购原单退货',2,'CY',2,'TFrPurEdit',1,1,0,1,-1,-1,1,1000,1003,12,501,'{"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"退货","IsDateT":false,"IsDepot":true,"DepotC":"仓库","IsDepotT":false,"IsPay":true,"IsPayBox":true,"IsBar":true,"IsVld":false,"IsIMEI":true,"IsProject":false,"PayP":"收","ExpType":"采购费用"}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":16,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','按原入库单退货，商品与数量取自原单','应付');
INSERT INTO "s_recordno" VALUES(151,'组装单',4,'ZZ',5,'TFrInvGroup',1,0,0,1,-1,1,1,0,3001,13,503,'{"CustCpt":"待加工商品","CustTyp":"ditCmmdtNotIMEI","CustTip":"编号/名称/缩写"}','[{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":18,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','零配件出库组装成品入库，加工费用另记为生产费用','');
INSERT INTO "s_recordno" VALUES(152,'组装成品入库',4,'',5,'',0,0,0,1,-1,1,1,0,-1,14,0,'{}','[]','','');
INSERT INTO "s_recordno" VALUES(153,'拆解零件入库',4,'',5,'',0,0,0,1,-1,1,1,0,-1,15,0,'{}','[]','','');
INSERT INTO "s_recordno" VALUES(154,'边角料入库',4,'',5,'',0,0,0,1,-1,1,1,0,-1,16,0,'{}','[]','','');
INSERT INTO "s_recordno" VALUES(190,'成本调整单',4,'CB',5,'TFrPurEdit',1,0,0,1,-1,1,1,0,3003,17,0,'{"IsCust":false,"IsDate":true,"DateC":"调整","IsDateT":false,"IsDepot":true,"DepotC":"仓库","IsDepotT":false,"IsPay":true,"IsPayBox":false,"IsBar":true,"IsVld":false,"IsIMEI":true,"IsProject":false}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":16,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','按录入金额调整商品成本的入库单','');
INSERT INTO "s_recordno" VALUES(191,'期初库存',4,'QC',5,'',0,0,0,1,-1,1,1,0,-1,18,0,'{}','[]','','');
INSERT INTO "s_recordno" VALUES(198,'变价调拨入库',4,'',5,'',0,0,0,1,-1,1,1,0,-1,19,0,'{}','[]','','');
INSERT INTO "s_recordno" VALUES(199,'调拨入库',4,'',5,'',0,0,0,1,-1,1,1,0,-1,20,0,'{}','[]','','');
INSERT INTO "s_recordno" VALUES(201,'销售订单',1,'XD',3,'TFrPurEdit',1,0,0,1,1,1,0,2000,2001,21,601,'{"IsCust":true,"CustCpt":"客户","CustTyp":"ditCust","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"订货","IsDateT":true,"DateTC":"交货","IsDepot":true,"DepotC":"仓库","IsDepotT":false,"IsPay":true,"IsPayBox":true,"IsBar":true,"IsVld":false,"IsIMEI":false,"IsProject":true,"PayP":"收","ExpType":"销售费用","InvP":"发货"}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":16,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":19,"PID":0,"Data":[]},{"ID":20,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":21,"PID":0,"Data":[]},{"ID":41,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','销售订单记录客户订购的商品，审核后可转为销售出库','');
INSERT INTO "s_recordno" VALUES(202,'销售出库',3,'XS',3,'TFrPurEdit',1,1,0,1,1,1,1,2000,2002,22,601,'{"IsCust":true,"CustCpt":"客户","CustTyp":"ditCust","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"出库","IsDateT":false,"IsDepot":true,"DepotC":"仓库","IsDepotT":false,"IsPay":true,"IsPayBox":true,"IsBar":true,"IsVld":false,"IsIMEI":true,"IsProject":true,"PayP":"收","ExpType":"销售费用"}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":16,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','由销售订单转入的出库单，客户与仓库随订单带入','应收');
INSERT INTO "s_recordno" VALUES(203,'销售出库',3,'XC',3,'TFrPurEdit',1,1,0,1,1,1,1,2000,2002,23,601,'{"IsCust":true,"CustCpt":"客户","CustTyp":"ditCust","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"出库","IsDateT":false,"IsDepot":true,"DepotC":"仓库","IsDepotT":false,"IsPay":true,"IsPayBox":true,"IsBar":true,"IsVld":false,"IsIMEI":true,"IsProject":true,"PayP":"收","ExpType":"销售费用"}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":16,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','直接销售出库，审核后减少库存并记入客户应收款；散客须当场收清','应收');
INSERT INTO "s_recordno" VALUES(204,'盘亏单',4,'PK',5,'TFrPurEdit',1,0,0,1,1,1,1,0,2004,24,0,'{"IsCust":false,"IsDate":true,"DateC":"盘点","IsDateT":false,"IsDepot":true,"DepotC":"仓库","IsDepotT":false,"IsPay":false,"IsPayBox":false,"IsBar":true,"IsVld":false,"IsIMEI":true,"IsProject":false}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":16,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','由库存盘点生成的盘亏出库单','');
INSERT INTO "s_recordno" VALUES(205,'其他出库',4,'QT',5,'TFrPurEdit',1,0,0,1,1,1,1,0,2004,25,0,'{"IsCust":false,"IsDate":true,"DateC":"出库","IsDateT":false,"IsDepot":true,"DepotC":"仓库","IsDepotT":false,"IsPay":false,"IsPayBox":false,"IsBar":true,"IsVld":false,"IsIMEI":true,"IsProject":true}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":16,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','不属于销售的商品出库，如领用、样品、工程用料等','');
INSERT INTO "s_recordno" VALUES(206,'报损单',4,'BS',5,'TFrPurEdit',1,0,0,1,1,1,1,0,2004,26,0,'{"IsCust":false,"IsDate":true,"DateC":"出库","IsDateT":false,"IsDepot":true,"DepotC":"仓库","IsDepotT":false,"IsPay":false,"IsPayBox":false,"IsBar":true,"IsVld":false,"IsIMEI":true,"IsProject":false}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":16,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','商品损坏、丢失时登记报损出库','');
INSERT INTO "s_recordno" VALUES(207,'零售出库',3,'LS',3,'TFrPurEdit',1,1,0,1,1,1,1,2000,2004,27,601,'{"IsCust":true,"CustCpt":"客户","CustTyp":"ditCust","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"出库","IsDateT":false,"IsDepot":true,"DepotC":"仓库","IsDepotT":false,"IsPay":true,"IsPayBox":true,"IsBar":true,"IsVld":false,"IsIMEI":true,"IsProject":false,"PayP":"收","ExpType":"销售费用"}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":16,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','门店零售出库，散客须当场收清','应收');
INSERT INTO "s_recordno" VALUES(209,'销售批量转单',3,'XZ',3,'TFrInvBatExp',0,1,0,1,1,1,1,2000,2005,28,601,'{"IsCust":true,"CustCpt":"客户","CustTyp":"ditCust","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"订货","IsBar":true}','[{"ID":99,"PID":0,"Data":[]}]','将同一客户的多张销售订单合并转为一张出库单','应收');
INSERT INTO "s_recordno" VALUES(221,'销售退货订单',1,'XTD',3,'TFrPurEdit',1,0,0,1,1,-1,0,2000,2003,29,601,'{"IsCust":true,"CustCpt":"客户","CustTyp":"ditCust","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"退货","IsDateT":true,"DateTC":"退回","IsDepot":true,"DepotC":"仓库","IsDepotT":false,"IsPay":true,"IsPayBox":true,"IsBar":true,"IsVld":false,"IsIMEI":false,"IsProject":false,"PayP":"付","ExpType":"销售费用","InvP":"退货"}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":16,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":19,"PID":0,"Data":[]},{"ID":20,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":21,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','与客户约定退货的订单','');
INSERT INTO "s_recordno" VALUES(222,'销售退货',3,'XT',3,'TFrPurEdit',1,1,0,1,1,-1,1,2000,2003,30,601,'{"IsCust":true,"CustCpt":"客户","CustTyp":"ditCust","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"退货","IsDateT":false,"IsDepot":true,"DepotC":"仓库","IsDepotT":false,"IsPay":true,"IsPayBox":true,"IsBar":true,"IsVld":false,"IsIMEI":true,"IsProject":false,"PayP":"付","ExpType":"销售费用"}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":16,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','客户退回商品，审核后增加库存并冲减应收款','应收');
INSERT INTO "s_recordno" VALUES(223,'销售原单退货',3,'XY',3,'TFrPurEdit',1,1,0,1,1,-1,1,2000,2003,31,601,'{"IsCust":true,"CustCpt":"客户","CustTyp":"ditCust","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"退货","IsDateT":false,"IsDepot":true,"DepotC":"仓库","IsDepotT":false,"IsPay":true,"IsPayBox":true,"IsBar":true,"IsVld":false,"IsIMEI":true,"IsProject":false,"PayP":"付","ExpType":"销售费用"}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":16,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','按原出库单退货，商品与数量取自原单','应收');
INSERT INTO "s_recordno" VALUES(251,'拆解单',4,'CJ',5,'TFrInvGroup',1,0,0,1,1,1,1,0,3001,32,503,'{"CustCpt":"待加工商品","CustTyp":"ditCmmdtNotIMEI","CustTip":"编号/名称/缩写"}','[{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":18,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','成品出库拆解为零件入库，成品成本按零件金额分摊','');
INSERT INTO "s_recordno" VALUES(252,'拆解成品出库',4,'',5,'',0,0,0,1,1,1,1,0,-1,33,0,'{}','[]','','');
INSERT INTO "s_recordno" VALUES(253,'组装零件出库',4,'',5,'',0,0,0,1,1,1,1,0,-1,34,0,'{}','[]','','');
INSERT INTO "s_recordno" VALUES(298,'变价调拨单',4,'BJ',5,'TFrPurEdit',1,0,0,1,1,1,1,0,2006,35,0,'{"IsCust":false,"IsDate":true,"DateC":"调拨","IsDateT":false,"IsDepot":true,"DepotC":"调出仓库","IsDepotT":true,"DepotTC":"调入仓库","IsPay":true,"IsPayBox":false,"IsBar":true,"IsVld":false,"IsIMEI":true,"IsProject":false}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":16,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','在仓库之间调拨商品，调入方按录入金额计成本','');
INSERT INTO "s_recordno" VALUES(299,'调拨单',4,'DB',5,'TFrPurEdit',1,0,0,1,1,1,1,0,2006,36,0,'{"IsCust":false,"IsDate":true,"DateC":"调拨","IsDateT":false,"IsDepot":true,"DepotC":"调出仓库","IsDepotT":true,"DepotTC":"调入仓库","IsPay":false,"IsPayBox":false,"IsBar":true,"IsVld":false,"IsIMEI":true,"IsProject":false}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":16,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','在仓库之间调拨商品，调入方按调出成本入账','');
INSERT INTO "s_recordno" VALUES(301,'应收冲应付',5,'SCF',6,'TFrWriteOff',0,0,0,1,1,1,0,2000,6003,37,0,'{"WoLTyp":4,"WoRTyp":2,"WoIsRGrid":true,"IsCustT":false,"WoLCpt":"应收款单据","WoRCpt":"应付款单据","CustCpt":"往来单位","CustTyp":"ditAll","CustTip":"编号/名称/缩写"}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','同一往来单位的应收款与应付款相互冲抵','');
INSERT INTO "s_recordno" VALUES(302,'应付转应付',5,'FZF',6,'TFrWriteOff',0,0,0,1,-1,1,0,1000,6003,38,0,'{"WoLTyp":2,"WoRTyp":0,"WoIsRGrid":false,"IsCustT":true,"WoLCpt":"转出方应付款单据","WoRCpt":"转入方应付款单据","CustCpt":"转出供应商","CustTyp":"ditSupp","CustTip":"编号/名称/缩写","CustTCpt":"转入供应商","CustTTyp":"ditSupp","CustTTip":"编号/名称/缩写"}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','把一个供应商的应付款转给另一个供应商','');
INSERT INTO "s_recordno" VALUES(303,'预付冲应付',5,'YCF',6,'TFrWriteOff',0,0,0,1,1,1,0,2000,6003,39,0,'{"WoLTyp":1,"WoRTyp":2,"WoIsRGrid":true,"IsCustT":false,"WoLCpt":"预付款单据","WoRCpt":"应付款单据","CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"编号/名称/缩写"}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','用预付给供应商的款项冲抵应付款','');
INSERT INTO "s_recordno" VALUES(311,'应付冲应收',5,'FCS',6,'TFrWriteOff',0,0,0,1,1,1,0,2000,6003,40,0,'{"WoLTyp":2,"WoRTyp":4,"WoIsRGrid":true,"IsCustT":false,"WoLCpt":"应付款单据","WoRCpt":"应收款单据","CustCpt":"往来单位","CustTyp":"ditAll","CustTip":"编号/名称/缩写"}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','同一往来单位的应付款与应收款相互冲抵','');
INSERT INTO "s_recordno" VALUES(312,'应收转应收',5,'SZS',6,'TFrWriteOff',0,0,0,1,1,1,0,2000,6003,41,0,'{"WoLTyp":4,"WoRTyp":0,"WoIsRGrid":false,"IsCustT":true,"WoLCpt":"转出方应收款单据","WoRCpt":"转入方应收款单据","CustCpt":"转出客户","CustTyp":"ditCust","CustTip":"编号/名称/缩写","CustTCpt":"转入客户","CustTTyp":"ditCust","CustTTip":"编号/名称/缩写"}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','把一个客户的应收款转给另一个客户','');
INSERT INTO "s_recordno" VALUES(313,'预收冲应收',5,'YCS',6,'TFrWriteOff',0,0,0,1,1,1,0,2000,6003,42,0,'{"WoLTyp":3,"WoRTyp":4,"WoIsRGrid":true,"IsCustT":false,"WoLCpt":"预收款单据","WoRCpt":"应收款单据","CustCpt":"客户","CustTyp":"ditCust","CustTip":"编号/名称/缩写"}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','用客户预付的款项冲抵应收款','');
INSERT INTO "s_recordno" VALUES(501,'付款单',5,'FK',6,'TFrPaySR',1,1,0,1,-1,1,0,1000,5001,43,0,'{"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"编号/名称/缩写","PayP":"付","ExpType":"采购费用","IsVld":false,"IsProject":false}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','选择供应商后勾选未结清的单据进行付款结算','');
INSERT INTO "s_recordno" VALUES(502,'其他付款单',5,'QTF',6,'TFrPayOther',1,0,0,1,-1,1,0,1000,5002,44,0,'{"IsCust":true,"CustCpt":"往来单位","CustTyp":"ditAll","CustTip":"编号/名称/缩写","PayP":"付","IsVld":false,"IsProject":true}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":21,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','记录与进销存单据无关的各项支出','');
INSERT INTO "s_recordno" VALUES(503,'生产费用',5,'SC',6,'TFrPayOther',1,0,0,1,-1,1,0,1000,5002,45,0,'{"IsCust":true,"CustCpt":"供应商/员工","CustTyp":"ditSuppAndUser","CustTip":"编号/名称/缩写","PayP":"付","IsVld":false,"IsProject":false}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','组装、拆解时支付的加工费用，随组装单保存','');
INSERT INTO "s_recordno" VALUES(504,'预付款单',5,'YF',6,'',0,1,0,1,-1,1,0,1000,5001,46,0,'{"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"编号/名称/缩写","PayP":"付","IsVld":false,"IsProject":false}','[]','预先支付给供应商的款项，可用于冲抵以后的应付款','预付');
INSERT INTO "s_recordno" VALUES(601,'收款单',5,'SK',6,'TFrPaySR',1,1,0,1,1,1,0,2000,6001,47,0,'{"IsCust":true,"CustCpt":"客户","CustTyp":"ditCust","CustTip":"编号/名称/缩写","PayP":"收","ExpType":"销售费用","IsVld":false,"IsProject":false}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','选择客户后勾选未结清的单据进行收款结算','');
INSERT INTO "s_recordno" VALUES(602,'其他收款单',5,'QTS',6,'TFrPayOther',1,0,0,1,1,1,0,2000,6002,48,0,'{"IsCust":true,"CustCpt":"往来单位","CustTyp":"ditAll","CustTip":"编号/名称/缩写","PayP":"收","IsVld":false,"IsProject":true}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":21,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','记录与进销存单据无关的各项收入','');
INSERT INTO "s_recordno" VALUES(603,'转账单',5,'ZH',6,'TFrTran',1,0,0,1,1,1,0,2000,6004,49,0,'{}','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":30,"PID":0,"Data":[]},{"ID":31,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','把资金从一个账户转入一个或多个其他账户','');
INSERT INTO "s_recordno" VALUES(604,'预收款单',5,'YS',6,'',0,1,0,1,1,1,0,2000,6001,50,0,'{"IsCust":true,"CustCpt":"客户","CustTyp":"ditCust","CustTip":"编号/名称/缩写","PayP":"收","IsVld":false,"IsProject":false}','[]','预先向客户收取的款项，可用于冲抵以后的应收款','预收');
INSERT INTO "s_recordno" VALUES(702,'盘点单',4,'PD',5,'TFrInvChecks',1,0,0,1,1,1,0,0,3002,51,0,'{"CustCpt":"盘点商品","CustTyp":"ditCmmdt","CustTip":"编号/名称/缩写"}','[{"ID":10,"PID":0,"Data":[]},{"ID":12,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":43,"PID":0,"Data":[]},{"ID":44,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','选择仓库开始盘点，录入实际数量后生成盘盈单或盘亏单。开始盘点后请暂停该仓库的出入库；盘点前的单据请先录入并审核。','');
INSERT INTO "s_recordno" VALUES(801,'客户资源',5,'',0,'',0,0,0,1,1,1,0,0,8010,52,0,'{"IsCust":false,"IsCustT":false,"IsDate":false,"IsDateT":false,"IsDepot":false,"IsDepotT":false,"IsPay":false,"IsBar":false,"IsPayBox":false,"IsVld":false,"IsRefund":false,"IsIMEI":false,"IsOrderTo":false,"IsProject":false,"IsLogst":false}','[]','','');
INSERT INTO "s_recordno" VALUES(802,'自定义列',5,'',0,'',0,0,0,1,1,1,0,0,8010,53,0,'{"IsCust":false,"IsCustT":false,"IsDate":false,"IsDateT":false,"IsDepot":false,"IsDepotT":false,"IsPay":false,"IsBar":false,"IsPayBox":false,"IsVld":false,"IsRefund":false,"IsIMEI":false,"IsOrderTo":false,"IsProject":false,"IsLogst":false}','[]','','');
INSERT INTO "s_recordno" VALUES(804,'资源分配',5,'',0,'',0,0,0,1,1,1,0,0,8010,54,0,'{"IsCust":false,"IsCustT":false,"IsDate":false,"IsDateT":false,"IsDepot":false,"IsDepotT":false,"IsPay":false,"IsBar":false,"IsPayBox":false,"IsVld":false,"IsRefund":false,"IsIMEI":false,"IsOrderTo":false,"IsProject":false,"IsLogst":false}','[]','','');
INSERT INTO "s_recordno" VALUES(805,'客户',5,'',0,'',0,0,0,1,1,1,0,0,8001,55,0,'{}','[]','','');
INSERT INTO "s_recordno" VALUES(806,'供应商',5,'',1,'',0,0,0,1,-1,1,0,0,8002,56,0,'{}','[]','','');
INSERT INTO "s_recordno" VALUES(810,'资源跟踪',5,'',0,'TFrCrmComm',0,0,0,1,1,1,0,0,8010,57,0,'{}','[{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":23,"PID":0,"Data":[]},{"ID":45,"PID":0,"Data":[]},{"ID":47,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','记录与客户资源的每次沟通，成交后自动转为老客户','');
INSERT INTO "s_recordno" VALUES(811,'客户回访',5,'',0,'TFrCrmComm',0,0,0,1,1,1,0,0,8001,58,0,'{}','[{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]},{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":23,"PID":0,"Data":[]},{"ID":45,"PID":0,"Data":[]},{"ID":47,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','记录与老客户的每次沟通','');
INSERT INTO "s_recordno" VALUES(851,'工程项目',3,'GC',7,'TFrProject',1,0,0,1,-1,1,0,0,7001,59,853,'{"IsCust":true,"CustCpt":"客户(甲方)","CustTyp":"ditCust","CustTip":"编号/名称/缩写"}','[{"ID":12,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','登记工程的客户、工期、预算，以及预计用料和预计费用','');
INSERT INTO "s_recordno" VALUES(852,'工程用料',3,'',7,'',0,0,0,1,-1,1,0,0,-1,60,0,'{}','[]','','');
INSERT INTO "s_recordno" VALUES(853,'工程费用预算',5,'GF',7,'',0,0,0,1,-1,1,0,0,-1,61,0,'{}','[]','','');
INSERT INTO "s_recordno" VALUES(860,'加工计划',4,'JH',7,'TFrPlanEdit',1,0,0,1,-1,1,0,0,7002,62,0,'{"CustCpt":"加工成品","CustTyp":"ditCmmdtNotIMEI","CustTip":"编号/名称/缩写"}','[{"ID":12,"PID":0,"Data":[]},{"ID":14,"PID":0,"Data":[]},{"ID":15,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":27,"PID":0,"Data":[]},{"ID":28,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":29,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":11,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]','计划组装或拆解的成品数量和所需零配件','');
INSERT INTO "s_recordno" VALUES(862,'组装计划零件',4,'',7,'',0,0,0,1,-1,1,0,0,-1,63,0,'{}','[]','','');
INSERT INTO "s_recordno" VALUES(864,'拆解计划零件',4,'',7,'',0,0,0,1,-1,1,0,0,-1,64,0,'{}','[]','','');
INSERT INTO "s_recordno" VALUES(901,'账户期初',5,'QZ',6,'',0,0,0,1,1,1,0,2000,-1,65,0,'{}','[]','','');
INSERT INTO "s_recordno" VALUES(903,'仓库',5,'',9,'',0,0,0,1,1,1,0,0,9003,66,0,'{}','[]','','');
INSERT INTO "s_recordno" VALUES(904,'商品',5,'',9,'',0,0,0,1,1,1,0,0,9004,67,0,'{}','[]','','');
INSERT INTO "s_recordno" VALUES(905,'期初应付',5,'QF',1,'',0,1,0,1,-1,1,0,1000,-1,68,0,'{}','[]','','应付');
INSERT INTO "s_recordno" VALUES(906,'期初应收',5,'QS',0,'',0,1,0,1,1,1,0,2000,-1,69,0,'{}','[]','','应收');
INSERT INTO "s_recordno" VALUES(950,'货位',5,'',9,'',0,0,0,1,1,1,0,0,9003,70,0,'{}','[]','','');
INSERT INTO "s_recordno" VALUES(951,'用户',5,'',10,'',0,0,0,1,1,1,0,0,9002,71,0,'{}','[]','','');
INSERT INTO "s_recordno" VALUES(952,'权限组',5,'',10,'',0,0,0,1,1,1,0,0,9018,72,0,'{}','[]','','');
INSERT INTO "s_recordno" VALUES(953,'岗位',5,'',10,'',0,0,0,1,1,1,0,0,9028,73,0,'{}','[]','','');
CREATE TABLE s_recordnog (
  reg_ID      INTEGER NOT NULL PRIMARY KEY,
  reg_Name    TEXT,
  reg_ExcReID TEXT,
  reg_MenuID  INTEGER DEFAULT 0,
  reg_Idx     INTEGER DEFAULT 0,
  reg_Rate    INTEGER DEFAULT 0,
  State       INTEGER DEFAULT 1
, reg_Type INTEGER DEFAULT 0, reg_ImgIdx INTEGER DEFAULT 0, reg_Node TEXT, reg_IsNet INTEGER DEFAULT 0, reg_ReList TEXT, reg_ColHead TEXT, reg_MiBtn TEXT, reg_QryCon TEXT, reg_QryClass TEXT, reg_QryFun TEXT, reg_TlBtn TEXT, re_FnTypeID INTEGER DEFAULT 0);
INSERT INTO "s_recordnog" VALUES(1000,'采购业务','',2,10,0,1,1,0,'采购订单、入库、退货与其它入库单据',0,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(1001,'采购订单','101,121',2,20,0,1,0,5,'采购订单的录入、审核、转入库与批量转单',0,'101','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"sr_SignNM","cpt":"标记","w":40,"alg":"居中对齐"},{"fld":"sr_Date","cpt":"订货日期","w":80,"alg":"居中对齐"},{"fld":"sr_ArDate","cpt":"到货日期","w":80,"alg":"居中对齐"},{"fld":"sr_Code","cpt":"单据编号","w":130},{"fld":"sr_CustNM","cpt":"供应商","w":160},{"fld":"sr_DepotNM","cpt":"仓库","w":90},{"fld":"sr_SumMoney","cpt":"金额","w":90,"alg":"右对齐"},{"fld":"sr_PaySum","cpt":"已付金额","w":90,"alg":"右对齐"},{"fld":"sr_IsEndNode","cpt":"到货状态","w":80,"alg":"居中对齐"},{"fld":"sr_GuyNM","cpt":"经手人","w":70},{"fld":"sr_AuditingNM","cpt":"审核","w":60,"alg":"居中对齐","IsAud":true},{"fld":"StateNM","cpt":"状态","w":50,"alg":"居中对齐"},{"fld":"sr_Node","cpt":"备注","w":150,"auto":true},{"fld":"UserNM","cpt":"制单人","w":70},{"fld":"MBtn","cpt":"操作","IsBtn":true,"w":40}]}','[{"ID":1001,"PID":0,"Data":[]},{"ID":1002,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1019,"PID":0,"Data":[{"ID":1020,"PID":1019,"Data":[]},{"ID":1021,"PID":1019,"Data":[]},{"ID":1022,"PID":1019,"Data":[]},{"ID":1023,"PID":1019,"Data":[]},{"ID":1024,"PID":1019,"Data":[]},{"ID":1025,"PID":1019,"Data":[]}]},{"ID":1008,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1038,"PID":0,"Data":[]},{"ID":1035,"PID":0,"Data":[]},{"ID":1039,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1006,"PID":0,"Data":[]},{"ID":1004,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"订货日期","DateF":"sr_Date","IsDateT":true,"DateTC":"到货日期","DateTF":"sr_ArDate","IsDepot":true,"DepotC":"仓库","DepotF":"sr_DepotID","IsGuy":true,"GuyF":"GuyID","IsArrival":true,"PayP":"付","InvP":"到"}','TInvRoute','','[{"ID":10,"PID":0,"Data":[]},{"ID":60,"PID":0,"Data":[{"ID":66,"PID":60,"Data":[]},{"ID":67,"PID":60,"Data":[]},{"ID":68,"PID":60,"Data":[]},{"ID":61,"PID":60,"Data":[]},{"ID":62,"PID":60,"Data":[]},{"ID":63,"PID":60,"Data":[]},{"ID":64,"PID":60,"Data":[]},{"ID":65,"PID":60,"Data":[]}]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',1000);
INSERT INTO "s_recordnog" VALUES(1002,'采购入库','103,122',2,30,0,1,0,6,'采购入库单（含订单入库）的录入、审核与退货',0,'102,103','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"sr_SignNM","cpt":"标记","w":40,"alg":"居中对齐"},{"fld":"sr_Date","cpt":"单据日期","w":80,"alg":"居中对齐"},{"fld":"sr_Code","cpt":"单据编号","w":130},{"fld":"sr_TypeNM","cpt":"单据类型","w":90},{"fld":"sr_PurCode","cpt":"源单号","w":130},{"fld":"sr_CustNM","cpt":"供应商","w":160},{"fld":"sr_DepotNM","cpt":"仓库","w":90},{"fld":"sr_SumMoney","cpt":"金额","w":90,"alg":"右对齐"},{"fld":"sr_PaySum","cpt":"已付金额","w":90,"alg":"右对齐"},{"fld":"sr_PayList","cpt":"付款账户","w":140},{"fld":"sr_ExpList","cpt":"采购费用","w":120},{"fld":"sr_GuyNM","cpt":"经手人","w":70},{"fld":"sr_AuditingNM","cpt":"审核","w":60,"alg":"居中对齐","IsAud":true},{"fld":"StateNM","cpt":"状态","w":50,"alg":"居中对齐"},{"fld":"sr_Node","cpt":"备注","w":150,"auto":true},{"fld":"UserNM","cpt":"制单人","w":70},{"fld":"MBtn","cpt":"操作","IsBtn":true,"w":40}]}','[{"ID":1001,"PID":0,"Data":[]},{"ID":1002,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1019,"PID":0,"Data":[{"ID":1020,"PID":1019,"Data":[]},{"ID":1021,"PID":1019,"Data":[]},{"ID":1022,"PID":1019,"Data":[]},{"ID":1023,"PID":1019,"Data":[]},{"ID":1024,"PID":1019,"Data":[]},{"ID":1025,"PID":1019,"Data":[]}]},{"ID":1008,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1038,"PID":0,"Data":[]},{"ID":1035,"PID":0,"Data":[]},{"ID":1036,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1006,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"sr_Date","IsDepot":true,"DepotC":"仓库","DepotF":"sr_DepotID","IsGuy":true,"GuyF":"GuyID","PayP":"付","InvP":"到"}','TInvRoute','','[{"ID":10,"PID":0,"Data":[]},{"ID":22,"PID":0,"Data":[]},{"ID":60,"PID":0,"Data":[{"ID":66,"PID":60,"Data":[]},{"ID":67,"PID":60,"Data":[]},{"ID":61,"PID":60,"Data":[]},{"ID":62,"PID":60,"Data":[]},{"ID":63,"PID":60,"Data":[]},{"ID":64,"PID":60,"Data":[]},{"ID":65,"PID":60,"Data":[]}]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',1000);
INSERT INTO "s_recordnog" VALUES(1003,'采购退货','122',2,40,0,1,0,7,'采购退货订单与采购退货单的录入和审核',0,'121,122,123','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"sr_SignNM","cpt":"标记","w":40,"alg":"居中对齐"},{"fld":"sr_Date","cpt":"单据日期","w":80,"alg":"居中对齐"},{"fld":"sr_Code","cpt":"单据编号","w":130},{"fld":"sr_TypeNM","cpt":"单据类型","w":90},{"fld":"sr_PurCode","cpt":"源单号","w":130},{"fld":"sr_CustNM","cpt":"供应商","w":160},{"fld":"sr_DepotNM","cpt":"仓库","w":90},{"fld":"sr_SumMoney","cpt":"金额","w":90,"alg":"右对齐"},{"fld":"sr_PaySum","cpt":"已收金额","w":90,"alg":"右对齐"},{"fld":"sr_PayList","cpt":"收款账户","w":140},{"fld":"sr_ExpList","cpt":"采购费用","w":120},{"fld":"sr_GuyNM","cpt":"经手人","w":70},{"fld":"sr_AuditingNM","cpt":"审核","w":60,"alg":"居中对齐","IsAud":true},{"fld":"StateNM","cpt":"状态","w":50,"alg":"居中对齐"},{"fld":"sr_Node","cpt":"备注","w":150,"auto":true},{"fld":"UserNM","cpt":"制单人","w":70},{"fld":"MBtn","cpt":"操作","IsBtn":true,"w":40}]}','[{"ID":1001,"PID":0,"Data":[]},{"ID":1002,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1019,"PID":0,"Data":[{"ID":1020,"PID":1019,"Data":[]},{"ID":1021,"PID":1019,"Data":[]},{"ID":1022,"PID":1019,"Data":[]},{"ID":1023,"PID":1019,"Data":[]},{"ID":1024,"PID":1019,"Data":[]},{"ID":1025,"PID":1019,"Data":[]}]},{"ID":1008,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1038,"PID":0,"Data":[]},{"ID":1035,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1006,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"sr_Date","IsDepot":true,"DepotC":"仓库","DepotF":"sr_DepotID","IsGuy":true,"GuyF":"GuyID","PayP":"付","InvP":"到"}','TInvRoute','','[{"ID":10,"PID":0,"Data":[]},{"ID":60,"PID":0,"Data":[{"ID":66,"PID":60,"Data":[]},{"ID":67,"PID":60,"Data":[]},{"ID":61,"PID":60,"Data":[]},{"ID":62,"PID":60,"Data":[]},{"ID":63,"PID":60,"Data":[]},{"ID":64,"PID":60,"Data":[]},{"ID":65,"PID":60,"Data":[]}]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',1000);
INSERT INTO "s_recordnog" VALUES(1004,'其它入库','105',2,50,0,1,0,8,'盘盈、报溢、零星采购等其它入库单据',0,'104,105,106,107','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"sr_SignNM","cpt":"标记","w":40,"alg":"居中对齐"},{"fld":"sr_Date","cpt":"单据日期","w":80,"alg":"居中对齐"},{"fld":"sr_Code","cpt":"单据编号","w":130},{"fld":"sr_TypeNM","cpt":"单据类型","w":90},{"fld":"sr_CustNM","cpt":"往来单位","w":160},{"fld":"sr_DepotNM","cpt":"仓库","w":90},{"fld":"sr_SumMoney","cpt":"金额","w":90,"alg":"右对齐"},{"fld":"sr_PaySum","cpt":"已付金额","w":90,"alg":"右对齐"},{"fld":"sr_PayList","cpt":"付款账户","w":140},{"fld":"sr_ExpList","cpt":"采购费用","w":120},{"fld":"sr_GuyNM","cpt":"经手人","w":70},{"fld":"sr_AuditingNM","cpt":"审核","w":60,"alg":"居中对齐","IsAud":true},{"fld":"StateNM","cpt":"状态","w":50,"alg":"居中对齐"},{"fld":"sr_Node","cpt":"备注","w":150,"auto":true},{"fld":"UserNM","cpt":"制单人","w":70},{"fld":"MBtn","cpt":"操作","IsBtn":true,"w":40}]}','[{"ID":1001,"PID":0,"Data":[]},{"ID":1002,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1019,"PID":0,"Data":[{"ID":1020,"PID":1019,"Data":[]},{"ID":1021,"PID":1019,"Data":[]},{"ID":1022,"PID":1019,"Data":[]},{"ID":1023,"PID":1019,"Data":[]},{"ID":1024,"PID":1019,"Data":[]},{"ID":1025,"PID":1019,"Data":[]}]},{"ID":1008,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1038,"PID":0,"Data":[]},{"ID":1035,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1006,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"sr_Date","IsDepot":true,"DepotC":"仓库","DepotF":"sr_DepotID","IsGuy":true,"GuyF":"GuyID","PayP":"付","InvP":"到"}','TInvRoute','','[{"ID":10,"PID":0,"Data":[]},{"ID":60,"PID":0,"Data":[{"ID":66,"PID":60,"Data":[]},{"ID":67,"PID":60,"Data":[]},{"ID":61,"PID":60,"Data":[]},{"ID":62,"PID":60,"Data":[]},{"ID":63,"PID":60,"Data":[]},{"ID":64,"PID":60,"Data":[]},{"ID":65,"PID":60,"Data":[]}]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',1000);
INSERT INTO "s_recordnog" VALUES(1005,'采购申请','111',2,60,0,1,0,9,'采购申请单（转采购入库）与采购批量转单',0,'111,109','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"sr_SignNM","cpt":"标记","w":40,"alg":"居中对齐"},{"fld":"sr_Date","cpt":"单据日期","w":80,"alg":"居中对齐"},{"fld":"sr_Code","cpt":"单据编号","w":130},{"fld":"sr_TypeNM","cpt":"单据类型","w":90},{"fld":"sr_CustNM","cpt":"往来单位","w":160},{"fld":"sr_DepotNM","cpt":"仓库","w":90},{"fld":"sr_SumMoney","cpt":"金额","w":90,"alg":"右对齐"},{"fld":"sr_PaySum","cpt":"已付金额","w":90,"alg":"右对齐"},{"fld":"sr_PayList","cpt":"付款账户","w":140},{"fld":"sr_ExpList","cpt":"采购费用","w":120},{"fld":"sr_GuyNM","cpt":"经手人","w":70},{"fld":"sr_AuditingNM","cpt":"审核","w":60,"alg":"居中对齐","IsAud":true},{"fld":"StateNM","cpt":"状态","w":50,"alg":"居中对齐"},{"fld":"sr_Node","cpt":"备注","w":150,"auto":true},{"fld":"UserNM","cpt":"制单人","w":70},{"fld":"MBtn","cpt":"操作","IsBtn":true,"w":40}]}','[{"ID":1001,"PID":0,"Data":[]},{"ID":1002,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1019,"PID":0,"Data":[{"ID":1020,"PID":1019,"Data":[]},{"ID":1021,"PID":1019,"Data":[]},{"ID":1022,"PID":1019,"Data":[]},{"ID":1023,"PID":1019,"Data":[]},{"ID":1024,"PID":1019,"Data":[]},{"ID":1025,"PID":1019,"Data":[]}]},{"ID":1008,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1038,"PID":0,"Data":[]},{"ID":1035,"PID":0,"Data":[]},{"ID":1039,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1006,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"sr_Date","IsDepot":true,"DepotC":"仓库","DepotF":"sr_DepotID","IsGuy":true,"GuyF":"GuyID","PayP":"付","InvP":"到"}','TInvRoute','','[{"ID":10,"PID":0,"Data":[]},{"ID":60,"PID":0,"Data":[{"ID":66,"PID":60,"Data":[]},{"ID":67,"PID":60,"Data":[]},{"ID":61,"PID":60,"Data":[]},{"ID":62,"PID":60,"Data":[]},{"ID":63,"PID":60,"Data":[]},{"ID":64,"PID":60,"Data":[]},{"ID":65,"PID":60,"Data":[]}]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',1000);
INSERT INTO "s_recordnog" VALUES(1006,'采购单据查询','',2,70,0,1,0,9,'采购方全部单据的综合查询',0,'101,102,103,107,109,111,121,122,123','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"sr_SignNM","cpt":"标记","w":40,"alg":"居中对齐"},{"fld":"sr_Date","cpt":"单据日期","w":80,"alg":"居中对齐"},{"fld":"sr_Code","cpt":"单据编号","w":130},{"fld":"sr_TypeNM","cpt":"单据类型","w":90},{"fld":"sr_PurCode","cpt":"源单号","w":130},{"fld":"sr_CustNM","cpt":"供应商","w":160},{"fld":"sr_DepotNM","cpt":"仓库","w":90},{"fld":"sr_SumMoney","cpt":"金额","w":90,"alg":"右对齐"},{"fld":"sr_PaySum","cpt":"已付金额","w":90,"alg":"右对齐"},{"fld":"sr_PayList","cpt":"付款账户","w":140},{"fld":"sr_ExpList","cpt":"采购费用","w":120},{"fld":"sr_GuyNM","cpt":"经手人","w":70},{"fld":"sr_AuditingNM","cpt":"审核","w":60,"alg":"居中对齐","IsAud":true},{"fld":"StateNM","cpt":"状态","w":50,"alg":"居中对齐"},{"fld":"sr_Node","cpt":"备注","w":150,"auto":true},{"fld":"UserNM","cpt":"制单人","w":70},{"fld":"MBtn","cpt":"操作","IsBtn":true,"w":40}]}','[{"ID":1001,"PID":0,"Data":[]},{"ID":1002,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1019,"PID":0,"Data":[{"ID":1020,"PID":1019,"Data":[]},{"ID":1021,"PID":1019,"Data":[]},{"ID":1022,"PID":1019,"Data":[]},{"ID":1023,"PID":1019,"Data":[]},{"ID":1024,"PID":1019,"Data":[]},{"ID":1025,"PID":1019,"Data":[]}]},{"ID":1008,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1038,"PID":0,"Data":[]},{"ID":1035,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1006,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"sr_Date","IsDepot":true,"DepotC":"仓库","DepotF":"sr_DepotID","IsGuy":true,"GuyF":"GuyID","PayP":"付","InvP":"到"}','TInvRoute','','[{"ID":60,"PID":0,"Data":[{"ID":66,"PID":60,"Data":[]},{"ID":67,"PID":60,"Data":[]},{"ID":61,"PID":60,"Data":[]},{"ID":62,"PID":60,"Data":[]},{"ID":63,"PID":60,"Data":[]},{"ID":64,"PID":60,"Data":[]},{"ID":65,"PID":60,"Data":[]}]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',1000);
INSERT INTO "s_recordnog" VALUES(1007,'最低库存补货','',2,80,0,1,0,13,'按仓库最低库存计算缺货数量，生成采购订单',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"Sel","cpt":"选择","w":40,"alg":"居中对齐"},{"fld":"DepotNM","cpt":"仓库","w":90},{"fld":"c_Name","cpt":"商品名称","w":180},{"fld":"c_Spec","cpt":"规格型号","w":100},{"fld":"s_Num","cpt":"库存数量","w":90,"alg":"右对齐"},{"fld":"s_OderNum","cpt":"采购在途","w":90,"alg":"右对齐"},{"fld":"s_SellNum","cpt":"销售待发","w":90,"alg":"右对齐"},{"fld":"s_Min","cpt":"最低库存","w":90,"alg":"右对齐"},{"fld":"NumSumT","cpt":"本次订购","w":70,"alg":"右对齐"},{"fld":"c_UnitIn","cpt":"单位","w":50,"alg":"居中对齐"}]}','[]','{"CustCpt":"商品","CustTyp":"ditCmmdt","CustTip":"编号/名称/缩写"}','','','[{"ID":41,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(1008,'按销售订单采购','',2,90,0,1,0,13,'按未执行的销售订单计算采购数量，生成采购订单',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"Sel","cpt":"选择","w":40,"alg":"居中对齐"},{"fld":"c_Name","cpt":"商品名称","w":120},{"fld":"SCode","cpt":"销售订单号","w":100},{"fld":"SName","cpt":"单据类型","w":90},{"fld":"SDate","cpt":"订单日期","w":65,"alg":"居中对齐"},{"fld":"SArDate","cpt":"交货日期","w":65,"alg":"居中对齐"},{"fld":"SNum","cpt":"未执行数量","w":80,"alg":"右对齐"},{"fld":"PCode","cpt":"采购订单号","w":100},{"fld":"PName","cpt":"单据类型","w":90},{"fld":"PDate","cpt":"订单日期","w":65,"alg":"居中对齐"},{"fld":"PArDate","cpt":"到货日期","w":65,"alg":"居中对齐"},{"fld":"PNum","cpt":"待到货数量","w":80,"alg":"右对齐"},{"fld":"CInvSum","cpt":"库存数量","w":75,"alg":"右对齐"},{"fld":"CNumSumD","cpt":"建议采购","w":65,"alg":"右对齐"},{"fld":"NumSumT","cpt":"本次订购","w":65,"alg":"右对齐"},{"fld":"CUnit","cpt":"单位","w":45,"alg":"居中对齐"}]}','[]','{"CustCpt":"商品","CustTyp":"ditCmmdt","CustTip":"编号/名称/缩写"}','','','[{"ID":41,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(1009,'采购收票','',6,110,0,1,0,14,'登记供应商开来的发票，查询采购单据的收票状态',0,'102,103,107,122,123','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"Sel","cpt":"选","w":35,"alg":"居中对齐","IsCheck":true,"IsEdit":true},{"fld":"fns_Code","cpt":"单据编号","w":130},{"fld":"fns_Date","cpt":"单据日期","w":85,"alg":"居中对齐"},{"fld":"fns_TypeNM","cpt":"单据类型","w":80},{"fld":"CustNM","cpt":"供应商","w":150},{"fld":"fns_SRAffltNM","cpt":"机构","w":80},{"fld":"fns_AmountP","cpt":"应收票金额","w":90,"alg":"右对齐","IsDouble":true},{"fld":"fns_AmountI","cpt":"已收票金额","w":90,"alg":"右对齐","IsDouble":true},{"fld":"fns_AmountIW","cpt":"未收票金额","w":90,"alg":"右对齐","IsDouble":true},{"fld":"SRStateNM","cpt":"发票状态","w":75,"alg":"居中对齐"},{"fld":"codeList","cpt":"发票号","w":140},{"fld":"fns_SRBrief","cpt":"摘要","w":150,"auto":true}]}','[{"ID":1050,"PID":0,"Data":[]},{"ID":1051,"PID":0,"Data":[]},{"ID":1052,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{"PayP":"收","IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"fns_Date","DateOpt":true,"IsGuy":true,"GuyF":"GuyID","IsSelBox":true,"SelBoxCpt":"发票状态","SelBoxList":"0=待收票,1=部分收票,2=全部收票,3=暂不收票,4=无法收票","Input":true,"InputCpt":"单据编号","InputFld":"Code"}','TIvcRoute','','[{"ID":69,"PID":0,"Data":[]},{"ID":70,"PID":0,"Data":[]},{"ID":61,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(1100,'采购报表','',2,100,0,1,1,0,'采购统计与分析报表',0,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(1101,'采购订单跟踪表','',2,110,0,1,0,4,'采购订单的到货执行情况',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"订单日期","cpt":"订单日期","w":80,"alg":"居中对齐"},{"fld":"订单号","cpt":"订单号","w":130},{"fld":"单据类型","cpt":"单据类型","w":90},{"fld":"往来单位","cpt":"往来单位","w":150},{"fld":"商品编号","cpt":"商品编号","w":90},{"fld":"商品名称","cpt":"商品名称","w":180},{"fld":"仓库","cpt":"仓库","w":90},{"fld":"计量单位","cpt":"计量单位","w":60,"alg":"居中对齐"},{"fld":"订货数量","cpt":"订货数量","w":85,"alg":"右对齐"},{"fld":"订货单价","cpt":"订货单价","w":85,"alg":"右对齐"},{"fld":"订货金额","cpt":"订货金额","w":85,"alg":"右对齐"},{"fld":"到货日期","cpt":"到货日期","w":80,"alg":"居中对齐"},{"fld":"发生数量","cpt":"发生数量","w":85,"alg":"右对齐"},{"fld":"发生金额","cpt":"发生金额","w":85,"alg":"右对齐"},{"fld":"发生日期","cpt":"发生日期","w":80,"alg":"居中对齐"},{"fld":"状态","cpt":"状态","w":70,"alg":"居中对齐"},{"fld":"经手人","cpt":"经手人","w":70},{"fld":"订单备注","cpt":"订单备注","w":150}]}','[]','{"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"编号/名称/缩写","IsCustT":true,"CustTCpt":"商品","CustTTyp":"ditCmmdt","CustTTip":"编号/名称/缩写","IsDate":true,"DateC":"订单日期","DateF":"SR.sr_Date","IsDateT":true,"DateTC":"到货日期","DateTF":"SR.sr_ArDate","Input":true,"InputCpt":"单号","InputFld":"Code","IsArrival":true}','TReportRoute','TRPOrderTraDB','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(1102,'采购明细表','',2,120,0,1,0,4,'已审核采购单据的商品明细',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"日期","cpt":"日期","w":80,"alg":"居中对齐"},{"fld":"单号","cpt":"单号","w":130},{"fld":"单据类型","cpt":"单据类型","w":90},{"fld":"往来单位","cpt":"往来单位","w":150},{"fld":"商品编号","cpt":"商品编号","w":90},{"fld":"商品名称","cpt":"商品名称","w":180},{"fld":"仓库","cpt":"仓库","w":90},{"fld":"计量单位","cpt":"计量单位","w":60,"alg":"居中对齐"},{"fld":"数量","cpt":"数量","w":85,"alg":"右对齐"},{"fld":"单价","cpt":"单价","w":85,"alg":"右对齐"},{"fld":"金额","cpt":"金额","w":85,"alg":"右对齐"},{"fld":"经手人","cpt":"经手人","w":70},{"fld":"备注","cpt":"备注","w":150}]}','[]','{"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"编号/名称/缩写","IsCustT":true,"CustTCpt":"商品","CustTTyp":"ditCmmdt","CustTTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"SR.sr_Date","IsDepot":true,"DepotC":"仓库","DepotF":"SRE.sre_DepotID","Input":true,"InputCpt":"单号","InputFld":"Code"}','TReportRoute','TRPRDetailedDB','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(1103,'采购汇总表(按商品)','',2,130,0,1,0,4,'按商品和仓库汇总采购数量与金额',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"商品编号","cpt":"商品编号","w":90},{"fld":"商品名称","cpt":"商品名称","w":180},{"fld":"商品类别","cpt":"商品类别","w":80},{"fld":"仓库","cpt":"仓库","w":90},{"fld":"计量单位","cpt":"计量单位","w":60,"alg":"居中对齐"},{"fld":"数量","cpt":"数量","w":85,"alg":"右对齐"},{"fld":"单价","cpt":"单价","w":85,"alg":"右对齐"},{"fld":"金额","cpt":"金额","w":85,"alg":"右对齐"},{"fld":"期末库存","cpt":"期末库存","w":85,"alg":"右对齐"}]}','[]','{"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"编号/名称/缩写","IsCustT":true,"CustTCpt":"商品","CustTTyp":"ditCmmdt","CustTTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"SR.sr_Date","IsDepot":true,"DepotC":"仓库","DepotF":"SRE.sre_DepotID","IsCmType":true}','TReportRoute','TRPCmmSumDB','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(1104,'采购汇总表(按供应商)','',2,140,0,1,0,4,'按供应商和商品汇总采购数量与金额',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"往来单位","cpt":"往来单位","w":150},{"fld":"类别","cpt":"类别","w":80},{"fld":"商品编号","cpt":"商品编号","w":90},{"fld":"商品名称","cpt":"商品名称","w":180},{"fld":"仓库","cpt":"仓库","w":90},{"fld":"计量单位","cpt":"计量单位","w":60,"alg":"居中对齐"},{"fld":"数量","cpt":"数量","w":85,"alg":"右对齐"},{"fld":"单价","cpt":"单价","w":85,"alg":"右对齐"},{"fld":"金额","cpt":"金额","w":85,"alg":"右对齐"},{"fld":"期末库存","cpt":"期末库存","w":85,"alg":"右对齐"}]}','[]','{"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"编号/名称/缩写","IsCustT":true,"CustTCpt":"商品","CustTTyp":"ditCmmdt","CustTTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"SR.sr_Date","IsDepot":true,"DepotC":"仓库","DepotF":"SRE.sre_DepotID","IsCmType":true,"Input":true,"InputCpt":"单号","InputFld":"Code"}','TReportRoute','TRPCustSumDB','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(1105,'采购汇总表(按经手人)','',2,150,0,1,0,4,'按经手人和商品汇总采购数量与金额',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"经手人","cpt":"经手人","w":80},{"fld":"商品编号","cpt":"商品编号","w":90},{"fld":"商品名称","cpt":"商品名称","w":180},{"fld":"商品类别","cpt":"商品类别","w":80},{"fld":"仓库","cpt":"仓库","w":90},{"fld":"计量单位","cpt":"计量单位","w":60,"alg":"居中对齐"},{"fld":"数量","cpt":"数量","w":85,"alg":"右对齐"},{"fld":"单价","cpt":"单价","w":85,"alg":"右对齐"},{"fld":"金额","cpt":"金额","w":85,"alg":"右对齐"}]}','[]','{"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"编号/名称/缩写","IsCustT":true,"CustTCpt":"商品","CustTTyp":"ditCmmdt","CustTTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"SR.sr_Date","IsDepot":true,"DepotC":"仓库","DepotF":"SRE.sre_DepotID","IsCmType":true,"IsGuy":true,"GuyF":"GuyID"}','TReportRoute','TRPSaleSumDB','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(1106,'采购单据结算表','',2,160,0,1,0,4,'采购单据的应付、已付与未付金额',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"日期","cpt":"日期","w":80,"alg":"居中对齐"},{"fld":"单号","cpt":"单号","w":130},{"fld":"单据类型","cpt":"单据类型","w":90},{"fld":"往来单位","cpt":"往来单位","w":150},{"fld":"类别","cpt":"类别","w":80},{"fld":"单据金额","cpt":"单据金额","w":85,"alg":"右对齐"},{"fld":"费用金额","cpt":"费用金额","w":85,"alg":"右对齐"},{"fld":"折扣金额","cpt":"折扣金额","w":85,"alg":"右对齐"},{"fld":"应结金额","cpt":"应结金额","w":85,"alg":"右对齐"},{"fld":"已结金额","cpt":"已结金额","w":85,"alg":"右对齐"},{"fld":"未结金额","cpt":"未结金额","w":85,"alg":"右对齐"},{"fld":"结款比率","cpt":"结款比率(%)","w":85,"alg":"右对齐"},{"fld":"概略","cpt":"概略","w":180}]}','[]','{"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"SR.fns_Date","Input":true,"InputCpt":"单号","InputFld":"Code","IsSelBox":true,"SelBoxCpt":"显示","SelBoxList":"1=未结清单据,2=全部单据"}','TReportRoute','TRPPayDB','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(1107,'采购到货逾期分析','',2,170,0,1,0,4,'按交货日期分析采购订单的到货与逾期',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"cn_Name","cpt":"供应商","w":150},{"fld":"sr_Code","cpt":"订单号","w":130},{"fld":"sr_Date","cpt":"订货日期","w":80,"alg":"居中对齐"},{"fld":"sr_ArDate","cpt":"到货日期","w":80,"alg":"居中对齐"},{"fld":"c_Name","cpt":"商品名称","w":180},{"fld":"dp_Name","cpt":"仓库","w":90},{"fld":"sre_Num","cpt":"订货数量","w":85,"alg":"右对齐"},{"fld":"RecNum","cpt":"已到数量","w":100,"alg":"右对齐"},{"fld":"RecCount","cpt":"到货次数","w":85,"alg":"右对齐"},{"fld":"RecDate","cpt":"最后到货日期","w":90,"alg":"居中对齐"},{"fld":"IsEnd","cpt":"到货状态","w":80,"alg":"居中对齐"},{"fld":"DefDayNum","cpt":"逾期天数","w":85,"alg":"右对齐"},{"fld":"cn_Default","cpt":"逾期率","w":85,"alg":"右对齐"}]}','[]','{"IsDate":true,"DateC":"订货日期","DateF":"SR.sr_Date","IsDateT":true,"DateTC":"到货日期","DateTF":"SR.sr_ArDate","IsGuy":true,"GuyF":"GuyID","IsSuppType":true,"IsArrival":true}','TReportRoute','TRInvOverdueDB_P','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(2000,'销售业务','',3,10,0,1,1,0,'销售订单、出库、退货、其它出库与调拨单据',0,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(2001,'销售订单','201,221',3,20,0,1,0,5,'销售订单的录入、审核、转出库与批量转单',0,'201','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"sr_SignNM","cpt":"标记","w":40,"alg":"居中对齐"},{"fld":"sr_Date","cpt":"订货日期","w":80,"alg":"居中对齐"},{"fld":"sr_ArDate","cpt":"交货日期","w":80,"alg":"居中对齐"},{"fld":"sr_Code","cpt":"单据编号","w":130},{"fld":"sr_CustNM","cpt":"客户","w":160},{"fld":"sr_DepotNM","cpt":"仓库","w":90},{"fld":"sr_SumMoney","cpt":"金额","w":90,"alg":"右对齐"},{"fld":"sr_PaySum","cpt":"已收金额","w":90,"alg":"右对齐"},{"fld":"sr_IsEndNode","cpt":"发货状态","w":80,"alg":"居中对齐"},{"fld":"sr_GuyNM","cpt":"经手人","w":70},{"fld":"sr_AuditingNM","cpt":"审核","w":60,"alg":"居中对齐","IsAud":true},{"fld":"StateNM","cpt":"状态","w":50,"alg":"居中对齐"},{"fld":"sr_Node","cpt":"备注","w":150,"auto":true},{"fld":"UserNM","cpt":"制单人","w":70},{"fld":"MBtn","cpt":"操作","IsBtn":true,"w":40}]}','[{"ID":1001,"PID":0,"Data":[]},{"ID":1002,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1019,"PID":0,"Data":[{"ID":1020,"PID":1019,"Data":[]},{"ID":1021,"PID":1019,"Data":[]},{"ID":1022,"PID":1019,"Data":[]},{"ID":1023,"PID":1019,"Data":[]},{"ID":1024,"PID":1019,"Data":[]},{"ID":1025,"PID":1019,"Data":[]}]},{"ID":1008,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1038,"PID":0,"Data":[]},{"ID":1035,"PID":0,"Data":[]},{"ID":1039,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1006,"PID":0,"Data":[]},{"ID":1004,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{"IsCust":true,"CustCpt":"客户","CustTyp":"ditCust","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"订货日期","DateF":"sr_Date","IsDateT":true,"DateTC":"交货日期","DateTF":"sr_ArDate","IsDepot":true,"DepotC":"仓库","DepotF":"sr_DepotID","IsGuy":true,"GuyF":"GuyID","IsDeliver":true,"PayP":"收","InvP":"发"}','TInvRoute','','[{"ID":10,"PID":0,"Data":[]},{"ID":60,"PID":0,"Data":[{"ID":66,"PID":60,"Data":[]},{"ID":67,"PID":60,"Data":[]},{"ID":68,"PID":60,"Data":[]},{"ID":61,"PID":60,"Data":[]},{"ID":62,"PID":60,"Data":[]},{"ID":63,"PID":60,"Data":[]},{"ID":64,"PID":60,"Data":[]},{"ID":65,"PID":60,"Data":[]}]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',2000);
INSERT INTO "s_recordnog" VALUES(2002,'销售出库','203,222',3,30,0,1,0,6,'销售出库单（含订单出库）的录入、审核与退货',0,'202,203','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"sr_SignNM","cpt":"标记","w":40,"alg":"居中对齐"},{"fld":"sr_Date","cpt":"单据日期","w":80,"alg":"居中对齐"},{"fld":"sr_Code","cpt":"单据编号","w":130},{"fld":"sr_TypeNM","cpt":"单据类型","w":90},{"fld":"sr_PurCode","cpt":"源单号","w":130},{"fld":"sr_CustNM","cpt":"客户","w":160},{"fld":"sr_DepotNM","cpt":"仓库","w":90},{"fld":"sr_SumMoney","cpt":"金额","w":90,"alg":"右对齐"},{"fld":"sr_PaySum","cpt":"已收金额","w":90,"alg":"右对齐"},{"fld":"sr_PayList","cpt":"收款账户","w":140},{"fld":"sr_ExpList","cpt":"销售费用","w":120},{"fld":"sr_GuyNM","cpt":"经手人","w":70},{"fld":"sr_AuditingNM","cpt":"审核","w":60,"alg":"居中对齐","IsAud":true},{"fld":"StateNM","cpt":"状态","w":50,"alg":"居中对齐"},{"fld":"sr_Node","cpt":"备注","w":150,"auto":true},{"fld":"UserNM","cpt":"制单人","w":70},{"fld":"MBtn","cpt":"操作","IsBtn":true,"w":40}]}','[{"ID":1001,"PID":0,"Data":[]},{"ID":1002,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1019,"PID":0,"Data":[{"ID":1020,"PID":1019,"Data":[]},{"ID":1021,"PID":1019,"Data":[]},{"ID":1022,"PID":1019,"Data":[]},{"ID":1023,"PID":1019,"Data":[]},{"ID":1024,"PID":1019,"Data":[]},{"ID":1025,"PID":1019,"Data":[]}]},{"ID":1008,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1038,"PID":0,"Data":[]},{"ID":1035,"PID":0,"Data":[]},{"ID":1036,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1006,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{"IsCust":true,"CustCpt":"客户","CustTyp":"ditCust","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"sr_Date","IsDepot":true,"DepotC":"仓库","DepotF":"sr_DepotID","IsGuy":true,"GuyF":"GuyID","PayP":"收","InvP":"发"}','TInvRoute','','[{"ID":10,"PID":0,"Data":[]},{"ID":22,"PID":0,"Data":[]},{"ID":60,"PID":0,"Data":[{"ID":66,"PID":60,"Data":[]},{"ID":67,"PID":60,"Data":[]},{"ID":61,"PID":60,"Data":[]},{"ID":62,"PID":60,"Data":[]},{"ID":63,"PID":60,"Data":[]},{"ID":64,"PID":60,"Data":[]},{"ID":65,"PID":60,"Data":[]}]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',2000);
INSERT INTO "s_recordnog" VALUES(2003,'销售退货','222',3,40,0,1,0,7,'销售退货订单与销售退货单的录入和审核',0,'221,222,223','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"sr_SignNM","cpt":"标记","w":40,"alg":"居中对齐"},{"fld":"sr_Date","cpt":"单据日期","w":80,"alg":"居中对齐"},{"fld":"sr_Code","cpt":"单据编号","w":130},{"fld":"sr_TypeNM","cpt":"单据类型","w":90},{"fld":"sr_PurCode","cpt":"源单号","w":130},{"fld":"sr_CustNM","cpt":"客户","w":160},{"fld":"sr_DepotNM","cpt":"仓库","w":90},{"fld":"sr_SumMoney","cpt":"金额","w":90,"alg":"右对齐"},{"fld":"sr_PaySum","cpt":"已付金额","w":90,"alg":"右对齐"},{"fld":"sr_PayList","cpt":"付款账户","w":140},{"fld":"sr_ExpList","cpt":"销售费用","w":120},{"fld":"sr_GuyNM","cpt":"经手人","w":70},{"fld":"sr_AuditingNM","cpt":"审核","w":60,"alg":"居中对齐","IsAud":true},{"fld":"StateNM","cpt":"状态","w":50,"alg":"居中对齐"},{"fld":"sr_Node","cpt":"备注","w":150,"auto":true},{"fld":"UserNM","cpt":"制单人","w":70},{"fld":"MBtn","cpt":"操作","IsBtn":true,"w":40}]}','[{"ID":1001,"PID":0,"Data":[]},{"ID":1002,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1019,"PID":0,"Data":[{"ID":1020,"PID":1019,"Data":[]},{"ID":1021,"PID":1019,"Data":[]},{"ID":1022,"PID":1019,"Data":[]},{"ID":1023,"PID":1019,"Data":[]},{"ID":1024,"PID":1019,"Data":[]},{"ID":1025,"PID":1019,"Data":[]}]},{"ID":1008,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1038,"PID":0,"Data":[]},{"ID":1035,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1006,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{"IsCust":true,"CustCpt":"客户","CustTyp":"ditCust","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"sr_Date","IsDepot":true,"DepotC":"仓库","DepotF":"sr_DepotID","IsGuy":true,"GuyF":"GuyID","PayP":"收","InvP":"发"}','TInvRoute','','[{"ID":10,"PID":0,"Data":[]},{"ID":60,"PID":0,"Data":[{"ID":66,"PID":60,"Data":[]},{"ID":67,"PID":60,"Data":[]},{"ID":61,"PID":60,"Data":[]},{"ID":62,"PID":60,"Data":[]},{"ID":63,"PID":60,"Data":[]},{"ID":64,"PID":60,"Data":[]},{"ID":65,"PID":60,"Data":[]}]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',2000);
INSERT INTO "s_recordnog" VALUES(2004,'其它出库','205',3,50,0,1,0,8,'盘亏、报损、零售出库等其它出库单据',0,'204,205,206,207','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"sr_SignNM","cpt":"标记","w":40,"alg":"居中对齐"},{"fld":"sr_Date","cpt":"单据日期","w":80,"alg":"居中对齐"},{"fld":"sr_Code","cpt":"单据编号","w":130},{"fld":"sr_TypeNM","cpt":"单据类型","w":90},{"fld":"sr_CustNM","cpt":"往来单位","w":160},{"fld":"sr_DepotNM","cpt":"仓库","w":90},{"fld":"sr_SumMoney","cpt":"金额","w":90,"alg":"右对齐"},{"fld":"sr_PaySum","cpt":"已收金额","w":90,"alg":"右对齐"},{"fld":"sr_PayList","cpt":"收款账户","w":140},{"fld":"sr_ExpList","cpt":"销售费用","w":120},{"fld":"sr_GuyNM","cpt":"经手人","w":70},{"fld":"sr_AuditingNM","cpt":"审核","w":60,"alg":"居中对齐","IsAud":true},{"fld":"StateNM","cpt":"状态","w":50,"alg":"居中对齐"},{"fld":"sr_Node","cpt":"备注","w":150,"auto":true},{"fld":"UserNM","cpt":"制单人","w":70},{"fld":"MBtn","cpt":"操作","IsBtn":true,"w":40}]}','[{"ID":1001,"PID":0,"Data":[]},{"ID":1002,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1019,"PID":0,"Data":[{"ID":1020,"PID":1019,"Data":[]},{"ID":1021,"PID":1019,"Data":[]},{"ID":1022,"PID":1019,"Data":[]},{"ID":1023,"PID":1019,"Data":[]},{"ID":1024,"PID":1019,"Data":[]},{"ID":1025,"PID":1019,"Data":[]}]},{"ID":1008,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1038,"PID":0,"Data":[]},{"ID":1035,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1006,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{"IsCust":true,"CustCpt":"客户","CustTyp":"ditCust","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"sr_Date","IsDepot":true,"DepotC":"仓库","DepotF":"sr_DepotID","IsGuy":true,"GuyF":"GuyID","PayP":"收","InvP":"发"}','TInvRoute','','[{"ID":10,"PID":0,"Data":[]},{"ID":60,"PID":0,"Data":[{"ID":66,"PID":60,"Data":[]},{"ID":67,"PID":60,"Data":[]},{"ID":61,"PID":60,"Data":[]},{"ID":62,"PID":60,"Data":[]},{"ID":63,"PID":60,"Data":[]},{"ID":64,"PID":60,"Data":[]},{"ID":65,"PID":60,"Data":[]}]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',2000);
INSERT INTO "s_recordnog" VALUES(2005,'销售单据查询','',3,60,0,1,0,9,'销售方全部单据的综合查询',0,'201,202,203,207,209,221,222,223','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"sr_SignNM","cpt":"标记","w":40,"alg":"居中对齐"},{"fld":"sr_Date","cpt":"单据日期","w":80,"alg":"居中对齐"},{"fld":"sr_Code","cpt":"单据编号","w":130},{"fld":"sr_TypeNM","cpt":"单据类型","w":90},{"fld":"sr_PurCode","cpt":"源单号","w":130},{"fld":"sr_CustNM","cpt":"客户","w":160},{"fld":"sr_DepotNM","cpt":"仓库","w":90},{"fld":"sr_SumMoney","cpt":"金额","w":90,"alg":"右对齐"},{"fld":"sr_PaySum","cpt":"已收金额","w":90,"alg":"右对齐"},{"fld":"sr_PayList","cpt":"收款账户","w":140},{"fld":"sr_ExpList","cpt":"销售费用","w":120},{"fld":"sr_GuyNM","cpt":"经手人","w":70},{"fld":"sr_AuditingNM","cpt":"审核","w":60,"alg":"居中对齐","IsAud":true},{"fld":"StateNM","cpt":"状态","w":50,"alg":"居中对齐"},{"fld":"sr_Node","cpt":"备注","w":150,"auto":true},{"fld":"UserNM","cpt":"制单人","w":70},{"fld":"MBtn","cpt":"操作","IsBtn":true,"w":40}]}','[{"ID":1001,"PID":0,"Data":[]},{"ID":1002,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1019,"PID":0,"Data":[{"ID":1020,"PID":1019,"Data":[]},{"ID":1021,"PID":1019,"Data":[]},{"ID":1022,"PID":1019,"Data":[]},{"ID":1023,"PID":1019,"Data":[]},{"ID":1024,"PID":1019,"Data":[]},{"ID":1025,"PID":1019,"Data":[]}]},{"ID":1008,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1038,"PID":0,"Data":[]},{"ID":1035,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1006,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{"IsCust":true,"CustCpt":"客户","CustTyp":"ditCust","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"sr_Date","IsDepot":true,"DepotC":"仓库","DepotF":"sr_DepotID","IsGuy":true,"GuyF":"GuyID","PayP":"收","InvP":"发"}','TInvRoute','','[{"ID":60,"PID":0,"Data":[{"ID":66,"PID":60,"Data":[]},{"ID":67,"PID":60,"Data":[]},{"ID":61,"PID":60,"Data":[]},{"ID":62,"PID":60,"Data":[]},{"ID":63,"PID":60,"Data":[]},{"ID":64,"PID":60,"Data":[]},{"ID":65,"PID":60,"Data":[]}]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',2000);
INSERT INTO "s_recordnog" VALUES(2006,'库存调拨','299',5,35,0,1,0,10,'仓库之间的调拨单（按成本或变价调拨）',0,'298,299','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"sr_SignNM","cpt":"标记","w":40,"alg":"居中对齐"},{"fld":"sr_Date","cpt":"调拨日期","w":80,"alg":"居中对齐"},{"fld":"sr_Code","cpt":"单据编号","w":130},{"fld":"sr_TypeNM","cpt":"单据类型","w":90},{"fld":"sr_DepotNM","cpt":"调出仓库","w":100},{"fld":"sr_DepotToNM","cpt":"调入仓库","w":100},{"fld":"sr_SumMoney","cpt":"金额","w":90,"alg":"右对齐"},{"fld":"sr_GuyNM","cpt":"经手人","w":70},{"fld":"sr_AuditingNM","cpt":"审核","w":60,"alg":"居中对齐","IsAud":true},{"fld":"StateNM","cpt":"状态","w":50,"alg":"居中对齐"},{"fld":"sr_Node","cpt":"备注","w":150,"auto":true},{"fld":"UserNM","cpt":"制单人","w":70},{"fld":"MBtn","cpt":"操作","IsBtn":true,"w":40}]}','[{"ID":1001,"PID":0,"Data":[]},{"ID":1002,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1019,"PID":0,"Data":[{"ID":1020,"PID":1019,"Data":[]},{"ID":1021,"PID":1019,"Data":[]},{"ID":1022,"PID":1019,"Data":[]},{"ID":1023,"PID":1019,"Data":[]},{"ID":1024,"PID":1019,"Data":[]},{"ID":1025,"PID":1019,"Data":[]}]},{"ID":1008,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1038,"PID":0,"Data":[]},{"ID":1035,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1006,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{"IsDate":true,"DateC":"调拨日期","DateF":"sr_Date","IsDepot":true,"DepotC":"调出仓库","DepotF":"sr_DepotID","IsDepotT":true,"DepotTC":"调入仓库","DepotTF":"sr_DepotToID","IsGuy":true,"GuyF":"GuyID"}','TInvRoute','','[{"ID":10,"PID":0,"Data":[]},{"ID":60,"PID":0,"Data":[{"ID":66,"PID":60,"Data":[]},{"ID":67,"PID":60,"Data":[]},{"ID":61,"PID":60,"Data":[]},{"ID":62,"PID":60,"Data":[]},{"ID":63,"PID":60,"Data":[]},{"ID":64,"PID":60,"Data":[]},{"ID":65,"PID":60,"Data":[]}]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(2007,'销售开票','',6,120,0,1,0,14,'登记开给客户的发票，查询销售单据的开票状态',0,'202,203,207,222,223','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"Sel","cpt":"选","w":35,"alg":"居中对齐","IsCheck":true,"IsEdit":true},{"fld":"fns_Code","cpt":"单据编号","w":130},{"fld":"fns_Date","cpt":"单据日期","w":85,"alg":"居中对齐"},{"fld":"fns_TypeNM","cpt":"单据类型","w":80},{"fld":"CustNM","cpt":"客户","w":150},{"fld":"fns_SRAffltNM","cpt":"机构","w":80},{"fld":"fns_AmountP","cpt":"应开票金额","w":90,"alg":"右对齐","IsDouble":true},{"fld":"fns_AmountI","cpt":"已开票金额","w":90,"alg":"右对齐","IsDouble":true},{"fld":"fns_AmountIW","cpt":"未开票金额","w":90,"alg":"右对齐","IsDouble":true},{"fld":"SRStateNM","cpt":"发票状态","w":75,"alg":"居中对齐"},{"fld":"codeList","cpt":"发票号","w":140},{"fld":"fns_SRBrief","cpt":"摘要","w":150,"auto":true}]}','[{"ID":1050,"PID":0,"Data":[]},{"ID":1051,"PID":0,"Data":[]},{"ID":1052,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{"PayP":"开","IsCust":true,"CustCpt":"客户","CustTyp":"ditCust","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"fns_Date","DateOpt":true,"IsGuy":true,"GuyF":"GuyID","IsSelBox":true,"SelBoxCpt":"发票状态","SelBoxList":"0=待开票,1=部分开票,2=全部开票,3=暂不开票,4=无法开票","Input":true,"InputCpt":"单据编号","InputFld":"Code"}','TIvcRoute','','[{"ID":69,"PID":0,"Data":[]},{"ID":70,"PID":0,"Data":[]},{"ID":61,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(2100,'销售报表','',3,80,0,1,1,0,'销售统计与分析报表',0,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(2101,'销售订单跟踪表','',3,90,0,1,0,4,'销售订单的发货执行情况',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"订单日期","cpt":"订单日期","w":80,"alg":"居中对齐"},{"fld":"订单号","cpt":"订单号","w":130},{"fld":"单据类型","cpt":"单据类型","w":90},{"fld":"往来单位","cpt":"往来单位","w":150},{"fld":"商品编号","cpt":"商品编号","w":90},{"fld":"商品名称","cpt":"商品名称","w":180},{"fld":"仓库","cpt":"仓库","w":90},{"fld":"计量单位","cpt":"计量单位","w":60,"alg":"居中对齐"},{"fld":"订货数量","cpt":"订货数量","w":85,"alg":"右对齐"},{"fld":"订货单价","cpt":"订货单价","w":85,"alg":"右对齐"},{"fld":"订货金额","cpt":"订货金额","w":85,"alg":"右对齐"},{"fld":"发货日期","cpt":"发货日期","w":80,"alg":"居中对齐"},{"fld":"发生数量","cpt":"发生数量","w":85,"alg":"右对齐"},{"fld":"发生金额","cpt":"发生金额","w":85,"alg":"右对齐"},{"fld":"发生日期","cpt":"发生日期","w":80,"alg":"居中对齐"},{"fld":"状态","cpt":"状态","w":70,"alg":"居中对齐"},{"fld":"经手人","cpt":"经手人","w":70},{"fld":"订单备注","cpt":"订单备注","w":150}]}','[]','{"IsCust":true,"CustCpt":"客户","CustTyp":"ditCust","CustTip":"编号/名称/缩写","IsCustT":true,"CustTCpt":"商品","CustTTyp":"ditCmmdt","CustTTip":"编号/名称/缩写","IsDate":true,"DateC":"订单日期","DateF":"SR.sr_Date","IsDateT":true,"DateTC":"发货日期","DateTF":"SR.sr_ArDate","Input":true,"InputCpt":"单号","InputFld":"Code","IsDeliver":true}','TReportRoute','TRCOrderTraDB','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(2102,'销售明细表','',3,100,0,1,0,4,'已审核销售单据的商品明细',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"日期","cpt":"日期","w":80,"alg":"居中对齐"},{"fld":"单号","cpt":"单号","w":130},{"fld":"单据类型","cpt":"单据类型","w":90},{"fld":"往来单位","cpt":"往来单位","w":150},{"fld":"商品编号","cpt":"商品编号","w":90},{"fld":"商品名称","cpt":"商品名称","w":180},{"fld":"仓库","cpt":"仓库","w":90},{"fld":"计量单位","cpt":"计量单位","w":60,"alg":"居中对齐"},{"fld":"数量","cpt":"数量","w":85,"alg":"右对齐"},{"fld":"单价","cpt":"单价","w":85,"alg":"右对齐"},{"fld":"金额","cpt":"金额","w":85,"alg":"右对齐"},{"fld":"经手人","cpt":"经手人","w":70},{"fld":"备注","cpt":"备注","w":150}]}','[]','{"IsCust":true,"CustCpt":"客户","CustTyp":"ditCust","CustTip":"编号/名称/缩写","IsCustT":true,"CustTCpt":"商品","CustTTyp":"ditCmmdt","CustTTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"SR.sr_Date","IsDepot":true,"DepotC":"仓库","DepotF":"SRE.sre_DepotID","Input":true,"InputCpt":"单号","InputFld":"Code"}','TReportRoute','TRCRDetailedDB','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(2103,'销售汇总表(按商品)','',3,110,0,1,0,4,'按商品和仓库汇总销售数量与金额',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"商品编号","cpt":"商品编号","w":90},{"fld":"商品名称","cpt":"商品名称","w":180},{"fld":"商品类别","cpt":"商品类别","w":80},{"fld":"仓库","cpt":"仓库","w":90},{"fld":"计量单位","cpt":"计量单位","w":60,"alg":"居中对齐"},{"fld":"数量","cpt":"数量","w":85,"alg":"右对齐"},{"fld":"单价","cpt":"单价","w":85,"alg":"右对齐"},{"fld":"金额","cpt":"金额","w":85,"alg":"右对齐"},{"fld":"期末库存","cpt":"期末库存","w":85,"alg":"右对齐"}]}','[]','{"IsCust":true,"CustCpt":"客户","CustTyp":"ditCust","CustTip":"编号/名称/缩写","IsCustT":true,"CustTCpt":"商品","CustTTyp":"ditCmmdt","CustTTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"SR.sr_Date","IsDepot":true,"DepotC":"仓库","DepotF":"SRE.sre_DepotID","IsCmType":true}','TReportRoute','TRCCmmSumDB','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(2104,'销售汇总表(按客户)','',3,120,0,1,0,4,'按客户和商品汇总销售数量与金额',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"往来单位","cpt":"往来单位","w":150},{"fld":"类别","cpt":"类别","w":80},{"fld":"商品编号","cpt":"商品编号","w":90},{"fld":"商品名称","cpt":"商品名称","w":180},{"fld":"仓库","cpt":"仓库","w":90},{"fld":"计量单位","cpt":"计量单位","w":60,"alg":"居中对齐"},{"fld":"数量","cpt":"数量","w":85,"alg":"右对齐"},{"fld":"单价","cpt":"单价","w":85,"alg":"右对齐"},{"fld":"金额","cpt":"金额","w":85,"alg":"右对齐"},{"fld":"期末库存","cpt":"期末库存","w":85,"alg":"右对齐"}]}','[]','{"IsCust":true,"CustCpt":"客户","CustTyp":"ditCust","CustTip":"编号/名称/缩写","IsCustT":true,"CustTCpt":"商品","CustTTyp":"ditCmmdt","CustTTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"SR.sr_Date","IsDepot":true,"DepotC":"仓库","DepotF":"SRE.sre_DepotID","IsCmType":true,"Input":true,"InputCpt":"单号","InputFld":"Code"}','TReportRoute','TRCCustSumDB','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(2105,'销售汇总表(按经手人)','',3,130,0,1,0,4,'按经手人和商品汇总销售数量与金额',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"经手人","cpt":"经手人","w":80},{"fld":"商品编号","cpt":"商品编号","w":90},{"fld":"商品名称","cpt":"商品名称","w":180},{"fld":"商品类别","cpt":"商品类别","w":80},{"fld":"仓库","cpt":"仓库","w":90},{"fld":"计量单位","cpt":"计量单位","w":60,"alg":"居中对齐"},{"fld":"数量","cpt":"数量","w":85,"alg":"右对齐"},{"fld":"单价","cpt":"单价","w":85,"alg":"右对齐"},{"fld":"金额","cpt":"金额","w":85,"alg":"右对齐"}]}','[]','{"IsCust":true,"CustCpt":"客户","CustTyp":"ditCust","CustTip":"编号/名称/缩写","IsCustT":true,"CustTCpt":"商品","CustTTyp":"ditCmmdt","CustTTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"SR.sr_Date","IsDepot":true,"DepotC":"仓库","DepotF":"SRE.sre_DepotID","IsCmType":true,"IsGuy":true,"GuyF":"GuyID"}','TReportRoute','TRCSaleSumDB','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(2106,'销售单据结算表','',3,140,0,1,0,4,'销售单据的应收、已收与未收金额',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"日期","cpt":"日期","w":80,"alg":"居中对齐"},{"fld":"单号","cpt":"单号","w":130},{"fld":"单据类型","cpt":"单据类型","w":90},{"fld":"往来单位","cpt":"往来单位","w":150},{"fld":"类别","cpt":"类别","w":80},{"fld":"单据金额","cpt":"单据金额","w":85,"alg":"右对齐"},{"fld":"费用金额","cpt":"费用金额","w":85,"alg":"右对齐"},{"fld":"折扣金额","cpt":"折扣金额","w":85,"alg":"右对齐"},{"fld":"应结金额","cpt":"应结金额","w":85,"alg":"右对齐"},{"fld":"已结金额","cpt":"已结金额","w":85,"alg":"右对齐"},{"fld":"未结金额","cpt":"未结金额","w":85,"alg":"右对齐"},{"fld":"结款比率","cpt":"结款比率(%)","w":85,"alg":"右对齐"},{"fld":"概略","cpt":"概略","w":180}]}','[]','{"IsCust":true,"CustCpt":"客户","CustTyp":"ditCust","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"SR.fns_Date","Input":true,"InputCpt":"单号","InputFld":"Code","IsSelBox":true,"SelBoxCpt":"显示","SelBoxList":"1=未结清单据,2=全部单据"}','TReportRoute','TRCPayDB','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(2107,'销售利润表','',3,150,0,1,0,4,'按商品统计销售收入、成本与毛利',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"商品编号","cpt":"商品编号","w":90},{"fld":"商品名称","cpt":"商品名称","w":180},{"fld":"商品类别","cpt":"商品类别","w":80},{"fld":"计量单位","cpt":"计量单位","w":60,"alg":"居中对齐"},{"fld":"销售数量","cpt":"销售数量","w":85,"alg":"右对齐"},{"fld":"销售单价","cpt":"销售单价","w":85,"alg":"右对齐"},{"fld":"销售金额","cpt":"销售金额","w":85,"alg":"右对齐"},{"fld":"税额","cpt":"税额","w":85,"alg":"右对齐"},{"fld":"折扣分摊","cpt":"折扣分摊","w":85,"alg":"右对齐"},{"fld":"费用分摊","cpt":"费用分摊","w":85,"alg":"右对齐"},{"fld":"小计","cpt":"小计","w":85,"alg":"右对齐"},{"fld":"成本单价","cpt":"成本单价","w":85,"alg":"右对齐"},{"fld":"成本金额","cpt":"成本金额","w":85,"alg":"右对齐"},{"fld":"利润","cpt":"利润","w":85,"alg":"右对齐"},{"fld":"利润率","cpt":"利润率","w":85,"alg":"右对齐"}]}','[]','{"IsCust":true,"CustCpt":"客户","CustTyp":"ditCust","CustTip":"编号/名称/缩写","IsCustT":true,"CustTCpt":"商品","CustTTyp":"ditCmmdt","CustTTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"SR.sr_Date","IsDepot":true,"DepotC":"仓库","DepotF":"SRE.sre_DepotID","IsCmType":true,"Input":true,"InputCpt":"单号","InputFld":"Code"}','TReportRoute','TRProfitDB','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(2108,'销售交货逾期分析','',3,160,0,1,0,4,'按交货日期分析订单的交货与逾期',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"cn_Name","cpt":"客户","w":150},{"fld":"sr_Code","cpt":"订单号","w":130},{"fld":"sr_Date","cpt":"订货日期","w":80,"alg":"居中对齐"},{"fld":"sr_ArDate","cpt":"交货日期","w":80,"alg":"居中对齐"},{"fld":"c_Name","cpt":"商品名称","w":180},{"fld":"dp_Name","cpt":"仓库","w":90},{"fld":"sre_Num","cpt":"订货数量","w":85,"alg":"右对齐"},{"fld":"RecNum","cpt":"已发数量","w":100,"alg":"右对齐"},{"fld":"RecCount","cpt":"发货次数","w":85,"alg":"右对齐"},{"fld":"RecDate","cpt":"最后发货日期","w":90,"alg":"居中对齐"},{"fld":"IsEnd","cpt":"发货状态","w":80,"alg":"居中对齐"},{"fld":"DefDayNum","cpt":"逾期天数","w":85,"alg":"右对齐"},{"fld":"cn_Default","cpt":"逾期率","w":85,"alg":"右对齐"}]}','[]','{"IsDate":true,"DateC":"订货日期","DateF":"SR.sr_Date","IsDateT":true,"DateTC":"交货日期","DateTF":"SR.sr_ArDate","IsGuy":true,"GuyF":"GuyID","IsCustType":true,"IsDeliver":true}','TReportRoute','TRInvOverdueDB_S','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(3000,'库存业务','',5,10,0,1,1,0,'组装拆解、库存盘点与成本调整',0,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(3001,'组装拆解','151',5,20,0,1,0,11,'组装单与拆解单的录入、审核和查询',0,'151,251','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"sr_SignNM","cpt":"标记","w":40,"alg":"居中对齐"},{"fld":"sr_Date","cpt":"单据日期","w":80,"alg":"居中对齐"},{"fld":"sr_Code","cpt":"单据编号","w":130},{"fld":"sr_TypeNM","cpt":"单据类型","w":90},{"fld":"sr_CmBrief","cpt":"加工商品","w":180},{"fld":"sr_DepotNM","cpt":"仓库","w":90},{"fld":"sr_GuyNM","cpt":"经手人","w":70},{"fld":"sr_AuditingNM","cpt":"审核","w":60,"alg":"居中对齐","IsAud":true},{"fld":"StateNM","cpt":"状态","w":50,"alg":"居中对齐"},{"fld":"sr_Node","cpt":"备注","w":150,"auto":true},{"fld":"UserNM","cpt":"制单人","w":70},{"fld":"MBtn","cpt":"操作","IsBtn":true,"w":40}]}','[{"ID":1001,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1019,"PID":0,"Data":[{"ID":1020,"PID":1019,"Data":[]},{"ID":1021,"PID":1019,"Data":[]},{"ID":1022,"PID":1019,"Data":[]},{"ID":1023,"PID":1019,"Data":[]},{"ID":1024,"PID":1019,"Data":[]},{"ID":1025,"PID":1019,"Data":[]}]},{"ID":1008,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1038,"PID":0,"Data":[]},{"ID":1035,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1006,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{"IsDate":true,"DateC":"单据日期","DateF":"sr_Date","IsDepot":true,"DepotC":"仓库","DepotF":"sr_DepotID","IsGuy":true,"GuyF":"GuyID"}','TInvRoute','','[{"ID":10,"PID":0,"Data":[]},{"ID":60,"PID":0,"Data":[{"ID":66,"PID":60,"Data":[]},{"ID":67,"PID":60,"Data":[]},{"ID":61,"PID":60,"Data":[]},{"ID":62,"PID":60,"Data":[]},{"ID":63,"PID":60,"Data":[]},{"ID":64,"PID":60,"Data":[]},{"ID":65,"PID":60,"Data":[]}]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(3002,'库存盘点','702',5,30,0,1,0,12,'盘点单的录入，生成盘盈单与盘亏单',0,'702','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"ic_Code","cpt":"盘点单号","w":130},{"fld":"ic_Date","cpt":"盘点日期","w":80,"alg":"居中对齐"},{"fld":"ic_DepotNM","cpt":"盘点仓库","w":100},{"fld":"ic_State","cpt":"盈亏单据","w":110,"alg":"居中对齐"},{"fld":"ic_PrCode","cpt":"盘盈单号","w":140},{"fld":"ic_DeCode","cpt":"盘亏单号","w":140},{"fld":"ic_GuyNM","cpt":"经手人","w":70},{"fld":"ic_Node","cpt":"盘点说明","w":150,"auto":true},{"fld":"StateNM","cpt":"状态","w":50,"alg":"居中对齐"},{"fld":"MBtn","cpt":"操作","IsBtn":true,"w":40}]}','[{"ID":1001,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1004,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1006,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{"IsCust":true,"CustCpt":"商品","CustTyp":"ditCmmdt","CustTip":"编号/名称/缩写","IsGuy":true,"GuyF":"GuyID","IsDepot":true,"DepotC":"盘点仓库","DepotF":"DepotID","IsDate":true,"DateC":"盘点日期","DateF":"ic_Date"}','TInvChecksRoute','','[{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(3003,'成本调整','190',5,32,0,1,0,9,'成本调整单：按录入金额调整商品成本',0,'190','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"sr_SignNM","cpt":"标记","w":40,"alg":"居中对齐"},{"fld":"sr_Date","cpt":"单据日期","w":80,"alg":"居中对齐"},{"fld":"sr_Code","cpt":"单据编号","w":130},{"fld":"sr_TypeNM","cpt":"单据类型","w":90},{"fld":"sr_DepotNM","cpt":"仓库","w":90},{"fld":"sr_SumMoney","cpt":"金额","w":90,"alg":"右对齐"},{"fld":"sr_GuyNM","cpt":"经手人","w":70},{"fld":"sr_AuditingNM","cpt":"审核","w":60,"alg":"居中对齐","IsAud":true},{"fld":"StateNM","cpt":"状态","w":50,"alg":"居中对齐"},{"fld":"sr_Node","cpt":"备注","w":150,"auto":true},{"fld":"UserNM","cpt":"制单人","w":70},{"fld":"MBtn","cpt":"操作","IsBtn":true,"w":40}]}','[{"ID":1001,"PID":0,"Data":[]},{"ID":1002,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1019,"PID":0,"Data":[{"ID":1020,"PID":1019,"Data":[]},{"ID":1021,"PID":1019,"Data":[]},{"ID":1022,"PID":1019,"Data":[]},{"ID":1023,"PID":1019,"Data":[]},{"ID":1024,"PID":1019,"Data":[]},{"ID":1025,"PID":1019,"Data":[]}]},{"ID":1008,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1038,"PID":0,"Data":[]},{"ID":1035,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1006,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{"IsDate":true,"DateC":"单据日期","DateF":"sr_Date","IsDepot":true,"DepotC":"仓库","DepotF":"sr_DepotID","IsGuy":true,"GuyF":"GuyID"}','TInvRoute','','[{"ID":10,"PID":0,"Data":[]},{"ID":60,"PID":0,"Data":[{"ID":66,"PID":60,"Data":[]},{"ID":67,"PID":60,"Data":[]},{"ID":61,"PID":60,"Data":[]},{"ID":62,"PID":60,"Data":[]},{"ID":63,"PID":60,"Data":[]},{"ID":64,"PID":60,"Data":[]},{"ID":65,"PID":60,"Data":[]}]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(3100,'库存报表','',5,40,0,1,1,0,'库存数量、出入库与批次报表',0,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(3101,'库存余额表','',5,50,0,1,0,4,'截至指定日期各仓库的商品库存数量与金额',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"商品编号","cpt":"商品编号","w":90},{"fld":"商品名称","cpt":"商品名称","w":180},{"fld":"商品类别","cpt":"商品类别","w":80},{"fld":"仓库","cpt":"仓库","w":90},{"fld":"计量单位","cpt":"计量单位","w":60,"alg":"居中对齐"},{"fld":"数量","cpt":"数量","w":85,"alg":"右对齐"},{"fld":"单价","cpt":"单价","w":85,"alg":"右对齐"},{"fld":"金额","cpt":"金额","w":85,"alg":"右对齐"}]}','[]','{"IsCust":true,"CustCpt":"商品","CustTyp":"ditCmmdt","CustTip":"编号/名称/缩写","IsDepot":true,"DepotC":"仓库","DepotF":"I.DepotID","IsCmType":true,"IsDate":true,"IsOneDate":true}','TReportRoute','TRInvBalanDB','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(3102,'出入库明细账','',5,60,0,1,0,4,'商品逐笔出入库及结存',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"日期","cpt":"日期","w":80,"alg":"居中对齐"},{"fld":"单号","cpt":"单号","w":130},{"fld":"单据类型","cpt":"单据类型","w":90},{"fld":"往来单位","cpt":"往来单位","w":150},{"fld":"仓库","cpt":"仓库","w":90},{"fld":"商品编号","cpt":"商品编号","w":90},{"fld":"商品名称","cpt":"商品名称","w":180},{"fld":"计量单位","cpt":"计量单位","w":60,"alg":"居中对齐"},{"fld":"期初数量","cpt":"期初数量","w":85,"alg":"右对齐"},{"fld":"期初单价","cpt":"期初单价","w":85,"alg":"右对齐"},{"fld":"期初金额","cpt":"期初金额","w":85,"alg":"右对齐"},{"fld":"入库数量","cpt":"入库数量","w":85,"alg":"右对齐"},{"fld":"入库单价","cpt":"入库单价","w":85,"alg":"右对齐"},{"fld":"入库金额","cpt":"入库金额","w":85,"alg":"右对齐"},{"fld":"出库数量","cpt":"出库数量","w":85,"alg":"右对齐"},{"fld":"出库单价","cpt":"出库单价","w":85,"alg":"右对齐"},{"fld":"出库金额","cpt":"出库金额","w":85,"alg":"右对齐"},{"fld":"期末数量","cpt":"期末数量","w":85,"alg":"右对齐"},{"fld":"期末单价","cpt":"期末单价","w":85,"alg":"右对齐"},{"fld":"期末金额","cpt":"期末金额","w":85,"alg":"右对齐"}]}','[]','{"IsCust":true,"CustCpt":"商品","CustTyp":"ditCmmdt","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"SR.sr_Date","IsDepot":true,"DepotC":"仓库","DepotF":"SRE.sre_DepotID","IsCmType":true,"Input":true,"InputCpt":"单号","InputFld":"Code"}','TReportRoute','TRInvDRDetailDB','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(3103,'出入库汇总表','',5,70,0,1,0,4,'按商品和仓库汇总期初、入库、出库与期末',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"商品编号","cpt":"商品编号","w":90},{"fld":"商品名称","cpt":"商品名称","w":180},{"fld":"商品类别","cpt":"商品类别","w":80},{"fld":"仓库","cpt":"仓库","w":90},{"fld":"计量单位","cpt":"计量单位","w":60,"alg":"居中对齐"},{"fld":"期初数量","cpt":"期初数量","w":85,"alg":"右对齐"},{"fld":"期初金额","cpt":"期初金额","w":85,"alg":"右对齐"},{"fld":"入库数量","cpt":"入库数量","w":85,"alg":"右对齐"},{"fld":"入库金额","cpt":"入库金额","w":85,"alg":"右对齐"},{"fld":"出库数量","cpt":"出库数量","w":85,"alg":"右对齐"},{"fld":"出库金额","cpt":"出库金额","w":85,"alg":"右对齐"},{"fld":"期末数量","cpt":"期末数量","w":85,"alg":"右对齐"},{"fld":"期末金额","cpt":"期末金额","w":85,"alg":"右对齐"}]}','[]','{"IsCust":true,"CustCpt":"商品","CustTyp":"ditCmmdt","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"SR.sr_Date","IsDepot":true,"DepotC":"仓库","DepotF":"SRE.sre_DepotID","IsCmType":true,"Input":true,"InputCpt":"单号","InputFld":"Code"}','TReportRoute','TRInvDRSumDB','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(3104,'序列号出入库明细','',5,80,0,1,0,4,'序列号管理商品的出入库明细',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"日期","cpt":"日期","w":80,"alg":"居中对齐"},{"fld":"单号","cpt":"单号","w":130},{"fld":"单据类型","cpt":"单据类型","w":90},{"fld":"往来单位","cpt":"往来单位","w":150},{"fld":"仓库","cpt":"仓库","w":90},{"fld":"商品编号","cpt":"商品编号","w":90},{"fld":"商品名称","cpt":"商品名称","w":180},{"fld":"批号","cpt":"批号","w":120},{"fld":"计量单位","cpt":"计量单位","w":60,"alg":"居中对齐"},{"fld":"入库数量","cpt":"入库数量","w":85,"alg":"右对齐"},{"fld":"入库单价","cpt":"入库单价","w":85,"alg":"右对齐"},{"fld":"入库金额","cpt":"入库金额","w":85,"alg":"右对齐"},{"fld":"出库数量","cpt":"出库数量","w":85,"alg":"右对齐"},{"fld":"出库单价","cpt":"出库单价","w":85,"alg":"右对齐"},{"fld":"出库金额","cpt":"出库金额","w":85,"alg":"右对齐"},{"fld":"备注","cpt":"备注","w":150}]}','[]','{"IsCust":true,"CustCpt":"商品","CustTyp":"ditCmmdt","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"SR.sr_Date","IsDepot":true,"DepotC":"仓库","DepotF":"SRE.sre_DepotID","IsCmType":true,"Input":true,"InputCpt":"序列号","InputFld":"IMEI"}','TReportRoute','TRInvDRDetailDB_SN','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(3105,'批次出入库明细','',5,90,0,1,0,4,'批次及保质期管理商品的出入库明细',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"日期","cpt":"日期","w":80,"alg":"居中对齐"},{"fld":"单号","cpt":"单号","w":130},{"fld":"单据类型","cpt":"单据类型","w":90},{"fld":"往来单位","cpt":"往来单位","w":150},{"fld":"仓库","cpt":"仓库","w":90},{"fld":"商品编号","cpt":"商品编号","w":90},{"fld":"商品名称","cpt":"商品名称","w":180},{"fld":"批号","cpt":"批号","w":120},{"fld":"生产日期","cpt":"生产日期","w":80,"alg":"居中对齐"},{"fld":"保质期","cpt":"保质期","w":70,"alg":"居中对齐"},{"fld":"保质期至","cpt":"保质期至","w":80,"alg":"居中对齐"},{"fld":"计量单位","cpt":"计量单位","w":60,"alg":"居中对齐"},{"fld":"入库数量","cpt":"入库数量","w":85,"alg":"右对齐"},{"fld":"入库单价","cpt":"入库单价","w":85,"alg":"右对齐"},{"fld":"入库金额","cpt":"入库金额","w":85,"alg":"右对齐"},{"fld":"出库数量","cpt":"出库数量","w":85,"alg":"右对齐"},{"fld":"出库单价","cpt":"出库单价","w":85,"alg":"右对齐"},{"fld":"出库金额","cpt":"出库金额","w":85,"alg":"右对齐"},{"fld":"备注","cpt":"备注","w":150}]}','[]','{"IsCust":true,"CustCpt":"商品","CustTyp":"ditCmmdt","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"SR.sr_Date","IsDepot":true,"DepotC":"仓库","DepotF":"SRE.sre_DepotID","IsCmType":true,"Input":true,"InputCpt":"批号","InputFld":"IMEI"}','TReportRoute','TRInvDRDetailDB_SH','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(3106,'序列号库存表','',5,100,0,1,0,4,'序列号管理商品的当前库存',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"商品编号","cpt":"商品编号","w":90},{"fld":"商品名称","cpt":"商品名称","w":180},{"fld":"商品类别","cpt":"商品类别","w":80},{"fld":"仓库","cpt":"仓库","w":90},{"fld":"批号","cpt":"批号","w":120},{"fld":"计量单位","cpt":"计量单位","w":60,"alg":"居中对齐"},{"fld":"数量","cpt":"数量","w":85,"alg":"右对齐"},{"fld":"金额","cpt":"金额","w":85,"alg":"右对齐"}]}','[]','{"IsCust":true,"CustCpt":"商品","CustTyp":"ditCmmdt","CustTip":"编号/名称/缩写","IsDepot":true,"DepotC":"仓库","DepotF":"I.DepotID","IsCmType":true,"IsDate":true,"IsOneDate":true,"Input":true,"InputCpt":"序列号","InputFld":"IMEI"}','TReportRoute','TRInvDRSumDB_SN','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(3107,'批次保质期库存表','',5,110,0,1,0,4,'按批次和到期日查询库存',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"商品编号","cpt":"商品编号","w":90},{"fld":"商品名称","cpt":"商品名称","w":180},{"fld":"商品类别","cpt":"商品类别","w":80},{"fld":"仓库","cpt":"仓库","w":90},{"fld":"批号","cpt":"批号","w":120},{"fld":"保质期","cpt":"保质期","w":70,"alg":"居中对齐"},{"fld":"保质期至","cpt":"保质期至","w":80,"alg":"居中对齐"},{"fld":"计量单位","cpt":"计量单位","w":60,"alg":"居中对齐"},{"fld":"数量","cpt":"数量","w":85,"alg":"右对齐"},{"fld":"金额","cpt":"金额","w":85,"alg":"右对齐"}]}','[]','{"IsCust":true,"CustCpt":"商品","CustTyp":"ditCmmdt","CustTip":"编号/名称/缩写","IsDepot":true,"DepotC":"仓库","DepotF":"I.DepotID","IsCmType":true,"IsDate":true,"IsOneDate":true,"Input":true,"InputCpt":"批号","InputFld":"IMEI"}','TReportRoute','TRInvDRSumDB_SH','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(3108,'组装拆解明细表','',5,120,0,1,0,4,'组装、拆解单据的成品、零件、边角料与费用',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"sr_Date","cpt":"单据日期","w":85,"alg":"居中对齐"},{"fld":"加工类型","cpt":"加工类型","w":60,"alg":"居中对齐"},{"fld":"成品","cpt":"成品","w":150},{"fld":"成品仓库","cpt":"成品仓库","w":85},{"fld":"成品数量","cpt":"成品数量","w":70,"alg":"右对齐","IsDouble":true},{"fld":"成品单位","cpt":"成品单位","w":55,"alg":"居中对齐"},{"fld":"零件仓库","cpt":"零件仓库","w":85},{"fld":"零件清单","cpt":"零件清单","w":200},{"fld":"边角料仓库","cpt":"边角料仓库","w":85},{"fld":"边角料清单","cpt":"边角料清单","w":150},{"fld":"费用清单","cpt":"费用清单","w":180},{"fld":"费用总额","cpt":"费用总额","w":80,"alg":"右对齐","IsDouble":true},{"fld":"经手人","cpt":"经手人","w":70},{"fld":"pl_BH","cpt":"计划编号","w":90},{"fld":"pl_Name","cpt":"计划名称","w":110},{"fld":"StateNM","cpt":"状态","w":55,"alg":"居中对齐"},{"fld":"sr_Node","cpt":"备注","w":120,"auto":true}]}','[]','{"IsCust":true,"CustCpt":"成品","CustTyp":"ditCmmdt","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"Sr.sr_Date","IsDepot":true,"DepotC":"成品仓库","DepotF":"M.sre_DepotID","IsCmType":true}','TReportRoute','TRGroupDB','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(4001,'往来对账表','',6,200,0,1,0,4,'往来单位逐笔单据对账',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"日期","cpt":"日期","w":80,"alg":"居中对齐"},{"fld":"往来单位","cpt":"往来单位","w":150},{"fld":"类别","cpt":"类别","w":80},{"fld":"收支方向","cpt":"收支方向","w":60,"alg":"居中对齐"},{"fld":"单据类型","cpt":"单据类型","w":90},{"fld":"单号","cpt":"单号","w":130},{"fld":"应结金额","cpt":"应结金额","w":90,"alg":"右对齐"},{"fld":"未结金额","cpt":"未结金额","w":90,"alg":"右对齐"},{"fld":"余额","cpt":"余额","w":90,"alg":"右对齐"}]}','[]','{"IsCust":true,"CustCpt":"往来单位","CustTyp":"ditAll","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"SR.fns_Date","Input":true,"InputCpt":"单号","InputFld":"Code","CustType":3}','TReportRoute','TRPRRecnDB','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(5000,'应付管理','',6,10,0,1,1,0,'供应商付款与其他付款',0,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(5001,'付款结算','501',6,20,0,1,0,15,'向供应商付款并核销采购单据的应付款',0,'501,504','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"fn_SignNM","cpt":"标记","w":40,"alg":"居中对齐"},{"fld":"fn_Code","cpt":"单号","w":120},{"fld":"fn_Date","cpt":"日期","w":90,"alg":"居中对齐"},{"fld":"CustNM","cpt":"供应商","w":140},{"fld":"fn_TypeNM","cpt":"单据类型","w":80},{"fld":"SumAmount","cpt":"付款金额","w":90,"alg":"右对齐","IsDouble":true},{"fld":"PTMoney","cpt":"本次付款","w":90,"alg":"右对齐","IsDouble":true},{"fld":"DiscMoney","cpt":"优惠金额","w":80,"alg":"右对齐","IsDouble":true},{"fld":"ExpMoney","cpt":"费用","w":80,"alg":"右对齐","IsDouble":true},{"fld":"AccList","cpt":"结算账户","w":200},{"fld":"GuyNM","cpt":"经手人","w":80},{"fld":"fn_AdtingNM","cpt":"审核","w":60,"alg":"居中对齐","IsAud":true},{"fld":"StateNM","cpt":"状态","w":60,"alg":"居中对齐"},{"fld":"fn_Node","cpt":"备注","w":120,"auto":true},{"fld":"MBtn","cpt":"操作","w":40,"IsBtn":true}]}','[{"ID":1001,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1038,"PID":0,"Data":[]},{"ID":1035,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1019,"PID":0,"Data":[{"ID":1020,"PID":1019,"Data":[]},{"ID":1021,"PID":1019,"Data":[]},{"ID":1022,"PID":1019,"Data":[]},{"ID":1023,"PID":1019,"Data":[]},{"ID":1024,"PID":1019,"Data":[]},{"ID":1025,"PID":1019,"Data":[]}]},{"ID":1000,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1006,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"fn_Date","IsAcc":true,"IsGuy":true,"GuyF":"GuyID"}','TPayRoute','','[{"ID":10,"PID":0,"Data":[]},{"ID":60,"PID":0,"Data":[{"ID":66,"PID":60,"Data":[]},{"ID":67,"PID":60,"Data":[]},{"ID":61,"PID":60,"Data":[]},{"ID":62,"PID":60,"Data":[]},{"ID":63,"PID":60,"Data":[]},{"ID":64,"PID":60,"Data":[]}]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(5002,'其他付款','502',6,30,0,1,0,16,'与采购单据无关的费用支出及生产费用',0,'502,503','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"fn_SignNM","cpt":"标记","w":40,"alg":"居中对齐"},{"fld":"fn_Code","cpt":"单号","w":120},{"fld":"fn_Date","cpt":"日期","w":90,"alg":"居中对齐"},{"fld":"CustNM","cpt":"往来单位","w":140},{"fld":"fn_TypeNM","cpt":"单据类型","w":80},{"fld":"SumAmount","cpt":"付款金额","w":90,"alg":"右对齐","IsDouble":true},{"fld":"GuyNM","cpt":"经手人","w":80},{"fld":"fn_AdtingNM","cpt":"审核","w":60,"alg":"居中对齐","IsAud":true},{"fld":"StateNM","cpt":"状态","w":60,"alg":"居中对齐"},{"fld":"fn_Node","cpt":"备注","w":120,"auto":true},{"fld":"MBtn","cpt":"操作","w":40,"IsBtn":true}]}','[{"ID":1001,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1038,"PID":0,"Data":[]},{"ID":1035,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1019,"PID":0,"Data":[{"ID":1020,"PID":1019,"Data":[]},{"ID":1021,"PID":1019,"Data":[]},{"ID":1022,"PID":1019,"Data":[]},{"ID":1023,"PID":1019,"Data":[]},{"ID":1024,"PID":1019,"Data":[]},{"ID":1025,"PID":1019,"Data":[]}]},{"ID":1000,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1006,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{"IsCust":true,"CustCpt":"往来单位","CustTyp":"ditAll","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"fn_Date","IsAcc":true,"IsOtherPay":true,"IsGuy":true,"GuyF":"GuyID"}','TPayRoute','','[{"ID":10,"PID":0,"Data":[]},{"ID":60,"PID":0,"Data":[{"ID":66,"PID":60,"Data":[]},{"ID":67,"PID":60,"Data":[]},{"ID":61,"PID":60,"Data":[]},{"ID":62,"PID":60,"Data":[]},{"ID":63,"PID":60,"Data":[]},{"ID":64,"PID":60,"Data":[]}]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(5003,'供应商发票查询','',6,140,0,1,0,4,'采购单据与已登记的供应商发票对照',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"单据日期","cpt":"单据日期","w":80,"alg":"居中对齐"},{"fld":"单据编号","cpt":"单据编号","w":130},{"fld":"单据类型","cpt":"单据类型","w":90},{"fld":"CustNM","cpt":"往来单位","w":150},{"fld":"单据金额","cpt":"单据金额","w":85,"alg":"右对齐"},{"fld":"已结金额","cpt":"已结金额","w":85,"alg":"右对齐"},{"fld":"已开票额","cpt":"已开票额","w":85,"alg":"右对齐"},{"fld":"发票号","cpt":"发票号","w":110},{"fld":"发票日期","cpt":"发票日期","w":80,"alg":"居中对齐"},{"fld":"发票类型","cpt":"发票类型","w":60},{"fld":"明细类别","cpt":"明细类别","w":70},{"fld":"开票金额","cpt":"开票金额","w":85,"alg":"右对齐"},{"fld":"发票面额","cpt":"发票面额","w":85,"alg":"右对齐"},{"fld":"抬头","cpt":"抬头","w":150},{"fld":"税号","cpt":"税号","w":130},{"fld":"备注","cpt":"备注","w":150}]}','[]','{"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"SF.fns_Date","IsGuy":true,"GuyF":"GuyID","IsSuppType":true}','TReportRoute','TRSuppIvcDB','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(6000,'应收管理','',6,40,0,1,1,0,'客户收款与其他收款',0,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(6001,'收款结算','601',6,50,0,1,0,15,'向客户收款并核销销售单据的应收款',0,'601,604','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"fn_SignNM","cpt":"标记","w":40,"alg":"居中对齐"},{"fld":"fn_Code","cpt":"单号","w":120},{"fld":"fn_Date","cpt":"日期","w":90,"alg":"居中对齐"},{"fld":"CustNM","cpt":"客户","w":140},{"fld":"fn_TypeNM","cpt":"单据类型","w":80},{"fld":"SumAmount","cpt":"收款金额","w":90,"alg":"右对齐","IsDouble":true},{"fld":"PTMoney","cpt":"本次收款","w":90,"alg":"右对齐","IsDouble":true},{"fld":"DiscMoney","cpt":"优惠金额","w":80,"alg":"右对齐","IsDouble":true},{"fld":"ExpMoney","cpt":"费用","w":80,"alg":"右对齐","IsDouble":true},{"fld":"AccList","cpt":"结算账户","w":200},{"fld":"GuyNM","cpt":"经手人","w":80},{"fld":"fn_AdtingNM","cpt":"审核","w":60,"alg":"居中对齐","IsAud":true},{"fld":"StateNM","cpt":"状态","w":60,"alg":"居中对齐"},{"fld":"fn_Node","cpt":"备注","w":120,"auto":true},{"fld":"MBtn","cpt":"操作","w":40,"IsBtn":true}]}','[{"ID":1001,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1038,"PID":0,"Data":[]},{"ID":1035,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1019,"PID":0,"Data":[{"ID":1020,"PID":1019,"Data":[]},{"ID":1021,"PID":1019,"Data":[]},{"ID":1022,"PID":1019,"Data":[]},{"ID":1023,"PID":1019,"Data":[]},{"ID":1024,"PID":1019,"Data":[]},{"ID":1025,"PID":1019,"Data":[]}]},{"ID":1000,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1006,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{"IsCust":true,"CustCpt":"客户","CustTyp":"ditCust","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"fn_Date","IsAcc":true,"IsGuy":true,"GuyF":"GuyID"}','TPayRoute','','[{"ID":10,"PID":0,"Data":[]},{"ID":60,"PID":0,"Data":[{"ID":66,"PID":60,"Data":[]},{"ID":67,"PID":60,"Data":[]},{"ID":61,"PID":60,"Data":[]},{"ID":62,"PID":60,"Data":[]},{"ID":63,"PID":60,"Data":[]},{"ID":64,"PID":60,"Data":[]}]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(6002,'其他收款','602',6,60,0,1,0,16,'与销售单据无关的其他收入',0,'602','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"fn_SignNM","cpt":"标记","w":40,"alg":"居中对齐"},{"fld":"fn_Code","cpt":"单号","w":120},{"fld":"fn_Date","cpt":"日期","w":90,"alg":"居中对齐"},{"fld":"CustNM","cpt":"往来单位","w":140},{"fld":"fn_TypeNM","cpt":"单据类型","w":80},{"fld":"SumAmount","cpt":"收款金额","w":90,"alg":"右对齐","IsDouble":true},{"fld":"GuyNM","cpt":"经手人","w":80},{"fld":"fn_AdtingNM","cpt":"审核","w":60,"alg":"居中对齐","IsAud":true},{"fld":"StateNM","cpt":"状态","w":60,"alg":"居中对齐"},{"fld":"fn_Node","cpt":"备注","w":120,"auto":true},{"fld":"MBtn","cpt":"操作","w":40,"IsBtn":true}]}','[{"ID":1001,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1038,"PID":0,"Data":[]},{"ID":1035,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1019,"PID":0,"Data":[{"ID":1020,"PID":1019,"Data":[]},{"ID":1021,"PID":1019,"Data":[]},{"ID":1022,"PID":1019,"Data":[]},{"ID":1023,"PID":1019,"Data":[]},{"ID":1024,"PID":1019,"Data":[]},{"ID":1025,"PID":1019,"Data":[]}]},{"ID":1000,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1006,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{"IsCust":true,"CustCpt":"往来单位","CustTyp":"ditAll","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"fn_Date","IsAcc":true,"IsOtherPay":true,"IsGuy":true,"GuyF":"GuyID"}','TPayRoute','','[{"ID":10,"PID":0,"Data":[]},{"ID":60,"PID":0,"Data":[{"ID":66,"PID":60,"Data":[]},{"ID":67,"PID":60,"Data":[]},{"ID":61,"PID":60,"Data":[]},{"ID":62,"PID":60,"Data":[]},{"ID":63,"PID":60,"Data":[]},{"ID":64,"PID":60,"Data":[]}]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(6003,'往来核销','301',6,80,0,1,0,17,'应收应付之间的冲抵与转移',0,'301,302,303,311,312,313','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"fn_SignNM","cpt":"标记","w":40,"alg":"居中对齐"},{"fld":"fn_Code","cpt":"单号","w":120},{"fld":"fn_Date","cpt":"日期","w":90,"alg":"居中对齐"},{"fld":"CustNM","cpt":"往来单位","w":200},{"fld":"fn_TypeNM","cpt":"核销类型","w":90},{"fld":"SumAmount","cpt":"核销金额","w":90,"alg":"右对齐","IsDouble":true},{"fld":"GuyNM","cpt":"经手人","w":80},{"fld":"fn_AdtingNM","cpt":"审核","w":60,"alg":"居中对齐","IsAud":true},{"fld":"StateNM","cpt":"状态","w":60,"alg":"居中对齐"},{"fld":"fn_Node","cpt":"备注","w":120,"auto":true},{"fld":"MBtn","cpt":"操作","w":40,"IsBtn":true}]}','[{"ID":1001,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1038,"PID":0,"Data":[]},{"ID":1035,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1019,"PID":0,"Data":[{"ID":1020,"PID":1019,"Data":[]},{"ID":1021,"PID":1019,"Data":[]},{"ID":1022,"PID":1019,"Data":[]},{"ID":1023,"PID":1019,"Data":[]},{"ID":1024,"PID":1019,"Data":[]},{"ID":1025,"PID":1019,"Data":[]}]},{"ID":1000,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1006,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{"IsCust":true,"CustCpt":"往来单位","CustTyp":"ditAll","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"fn_Date","IsWrOf":true,"IsGuy":true,"GuyF":"GuyID"}','TPayRoute','','[{"ID":53,"PID":0,"Data":[]},{"ID":54,"PID":0,"Data":[]},{"ID":55,"PID":0,"Data":[]},{"ID":56,"PID":0,"Data":[]},{"ID":57,"PID":0,"Data":[]},{"ID":58,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":60,"PID":0,"Data":[{"ID":66,"PID":60,"Data":[]},{"ID":67,"PID":60,"Data":[]},{"ID":61,"PID":60,"Data":[]},{"ID":62,"PID":60,"Data":[]},{"ID":63,"PID":60,"Data":[]},{"ID":64,"PID":60,"Data":[]}]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(6004,'账户转账','603',6,90,0,1,0,18,'资金账户之间的转账',0,'603','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"fn_SignNM","cpt":"标记","w":40,"alg":"居中对齐"},{"fld":"fn_Code","cpt":"单号","w":120},{"fld":"fn_Date","cpt":"日期","w":90,"alg":"居中对齐"},{"fld":"AccOut","cpt":"转出账户","w":120},{"fld":"AccIn","cpt":"转入账户","w":260},{"fld":"SumAmount","cpt":"转账金额","w":90,"alg":"右对齐","IsDouble":true},{"fld":"GuyNM","cpt":"经手人","w":80},{"fld":"fn_AdtingNM","cpt":"审核","w":60,"alg":"居中对齐","IsAud":true},{"fld":"StateNM","cpt":"状态","w":60,"alg":"居中对齐"},{"fld":"fn_Node","cpt":"备注","w":120,"auto":true},{"fld":"MBtn","cpt":"操作","w":40,"IsBtn":true}]}','[{"ID":1001,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1038,"PID":0,"Data":[]},{"ID":1035,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1019,"PID":0,"Data":[{"ID":1020,"PID":1019,"Data":[]},{"ID":1021,"PID":1019,"Data":[]},{"ID":1022,"PID":1019,"Data":[]},{"ID":1023,"PID":1019,"Data":[]},{"ID":1024,"PID":1019,"Data":[]},{"ID":1025,"PID":1019,"Data":[]}]},{"ID":1000,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1006,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{"IsDate":true,"DateC":"单据日期","DateF":"fn_Date","IsAcc":true,"IsGuy":true,"GuyF":"GuyID"}','TPayRoute','','[{"ID":10,"PID":0,"Data":[]},{"ID":60,"PID":0,"Data":[{"ID":66,"PID":60,"Data":[]},{"ID":67,"PID":60,"Data":[]},{"ID":61,"PID":60,"Data":[]},{"ID":62,"PID":60,"Data":[]},{"ID":63,"PID":60,"Data":[]},{"ID":64,"PID":60,"Data":[]}]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(6005,'发票核对表','',6,150,0,1,0,4,'采购、销售单据与已登记发票的核对',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"单据日期","cpt":"单据日期","w":80,"alg":"居中对齐"},{"fld":"单据编号","cpt":"单据编号","w":130},{"fld":"单据类型","cpt":"单据类型","w":90},{"fld":"CustNM","cpt":"往来单位","w":150},{"fld":"单据金额","cpt":"单据金额","w":85,"alg":"右对齐"},{"fld":"已结金额","cpt":"已结金额","w":85,"alg":"右对齐"},{"fld":"已开票额","cpt":"已开票额","w":85,"alg":"右对齐"},{"fld":"发票号","cpt":"发票号","w":110},{"fld":"发票日期","cpt":"发票日期","w":80,"alg":"居中对齐"},{"fld":"发票类型","cpt":"发票类型","w":60},{"fld":"明细类别","cpt":"明细类别","w":70},{"fld":"开票金额","cpt":"开票金额","w":85,"alg":"右对齐"},{"fld":"发票面额","cpt":"发票面额","w":85,"alg":"右对齐"},{"fld":"抬头","cpt":"抬头","w":150},{"fld":"税号","cpt":"税号","w":130},{"fld":"备注","cpt":"备注","w":150}]}','[]','{"IsCust":true,"CustCpt":"往来单位","CustTyp":"ditAll","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"SF.fns_Date","IsGuy":true,"GuyF":"GuyID","IsCustType":true,"Input":true,"InputCpt":"发票号","InputFld":"Code","IsSelBox":true,"SelBoxCpt":"业务","SelBoxList":"1=采购,2=销售"}','TReportRoute','TRIvcChecksDB','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(6013,'发票查询','',6,130,0,1,1,0,'发票核对报表（开启发票管理后显示）',0,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(6020,'资金管理','',6,70,0,1,1,0,'往来核销与账户转账',0,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(6100,'财务报表','',6,160,0,1,1,0,'资金、往来与收支报表',0,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(6101,'资金流水账','',6,170,0,1,0,4,'各资金账户的收支流水与余额',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"账户","cpt":"账户","w":100},{"fld":"日期","cpt":"日期","w":80,"alg":"居中对齐"},{"fld":"单据类型","cpt":"单据类型","w":90},{"fld":"往来单位","cpt":"往来单位","w":150},{"fld":"经手人","cpt":"经手人","w":70},{"fld":"收入","cpt":"收入","w":90,"alg":"右对齐"},{"fld":"支出","cpt":"支出","w":90,"alg":"右对齐"},{"fld":"余额","cpt":"余额","w":90,"alg":"右对齐"},{"fld":"备注","cpt":"备注","w":150}]}','[]','{"IsCust":true,"CustCpt":"往来单位","CustTyp":"ditAll","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"Fn.fn_Date","IsAcc":true,"IsGuy":true,"GuyF":"GuyID"}','TReportRoute','TRTranDB','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(6102,'应付账款明细表','',6,180,0,1,0,4,'按供应商列出应付、预付款项与余额',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"往来单位","cpt":"往来单位","w":150},{"fld":"类别","cpt":"类别","w":80},{"fld":"日期","cpt":"日期","w":80,"alg":"居中对齐"},{"fld":"单据类型","cpt":"单据类型","w":90},{"fld":"单号","cpt":"单号","w":130},{"fld":"应收应付","cpt":"应收应付","w":90,"alg":"右对齐"},{"fld":"预收预付","cpt":"预收预付","w":90,"alg":"右对齐"},{"fld":"余额","cpt":"余额","w":90,"alg":"右对齐"},{"fld":"备注","cpt":"备注","w":150}]}','[]','{"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"FC.fc_Date","CustType":1,"IsGuy":true,"GuyF":"GuyID"}','TReportRoute','TRPayRecDB_P','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(6103,'应收账款明细表','',6,190,0,1,0,4,'按客户列出应收、预收款项与余额',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"往来单位","cpt":"往来单位","w":150},{"fld":"类别","cpt":"类别","w":80},{"fld":"日期","cpt":"日期","w":80,"alg":"居中对齐"},{"fld":"单据类型","cpt":"单据类型","w":90},{"fld":"单号","cpt":"单号","w":130},{"fld":"应收应付","cpt":"应收应付","w":90,"alg":"右对齐"},{"fld":"预收预付","cpt":"预收预付","w":90,"alg":"右对齐"},{"fld":"余额","cpt":"余额","w":90,"alg":"右对齐"},{"fld":"备注","cpt":"备注","w":150}]}','[]','{"IsCust":true,"CustCpt":"客户","CustTyp":"ditCust","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"FC.fc_Date","CustType":2,"IsGuy":true,"GuyF":"GuyID"}','TReportRoute','TRPayRecDB_R','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(6104,'往来对账明细表','',6,210,0,1,0,4,'往来单位逐笔单据对账，含商品明细',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"日期","cpt":"日期","w":80,"alg":"居中对齐"},{"fld":"往来单位","cpt":"往来单位","w":200},{"fld":"类别","cpt":"类别","w":80},{"fld":"收支方向","cpt":"收支方向","w":60,"alg":"居中对齐"},{"fld":"单据类型","cpt":"单据类型","w":90},{"fld":"单号","cpt":"单号","w":130},{"fld":"单据金额","cpt":"单据金额","w":90,"alg":"右对齐"},{"fld":"折扣金额","cpt":"折扣金额","w":90,"alg":"右对齐"},{"fld":"费用金额","cpt":"费用金额","w":90,"alg":"右对齐"},{"fld":"应结金额","cpt":"应结金额","w":90,"alg":"右对齐"},{"fld":"未结金额","cpt":"未结金额","w":90,"alg":"右对齐"},{"fld":"余额","cpt":"余额","w":90,"alg":"右对齐"}]}','[]','{"IsCust":true,"CustCpt":"往来单位","CustTyp":"ditAll","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"SR.fns_Date","Input":true,"InputCpt":"单号","InputFld":"Code","CustType":3}','TReportRoute','TRPRRecnDB_D','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(6105,'其他收支明细表','',6,220,0,1,0,4,'其他收款单、其他付款单的明细',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"单据日期","cpt":"单据日期","w":80,"alg":"居中对齐"},{"fld":"单据编号","cpt":"单据编号","w":130},{"fld":"单据类型","cpt":"单据类型","w":90},{"fld":"往来单位","cpt":"往来单位","w":150},{"fld":"收支项目","cpt":"收支项目","w":100},{"fld":"账户","cpt":"账户","w":100},{"fld":"收入金额","cpt":"收入金额","w":90,"alg":"右对齐"},{"fld":"支出金额","cpt":"支出金额","w":90,"alg":"右对齐"},{"fld":"经手人","cpt":"经手人","w":70},{"fld":"摘要","cpt":"摘要","w":150}]}','[]','{"IsCust":true,"CustCpt":"往来单位","CustTyp":"ditAll","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"单据日期","DateF":"Fn.fn_Date","IsOtherPay":true,"IsGuy":true,"GuyF":"GuyID"}','TReportRoute','TROtherDetDB','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(7000,'项目管理','',7,10,0,1,1,0,'工程项目与加工计划',0,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(7001,'工程项目','851',7,20,0,1,0,19,'工程项目的预算、用料、费用与进度管理',0,'851','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"pr_BH","cpt":"工程编号","w":90},{"fld":"pr_Name","cpt":"工程名称","w":120},{"fld":"pr_TypeNM","cpt":"工程类别","w":90},{"fld":"pr_CustNM","cpt":"客户(甲方)","w":120},{"fld":"pr_Date","cpt":"开工日期","w":90,"alg":"居中对齐"},{"fld":"pr_Peri","cpt":"工期(天)","w":60,"alg":"右对齐"},{"fld":"pr_Budget","cpt":"预算","w":80,"alg":"右对齐","IsDouble":true},{"fld":"pr_DepotNM","cpt":"物料仓库","w":90},{"fld":"pr_GuyNM","cpt":"负责人","w":70},{"fld":"pr_State","cpt":"进度","w":60,"alg":"居中对齐"},{"fld":"pr_StateList","cpt":"进度历程","w":130},{"fld":"StateNM","cpt":"状态","w":60,"alg":"居中对齐"},{"fld":"pr_Node","cpt":"备注","w":100,"auto":true},{"fld":"MBtn","cpt":"操作","w":40,"IsBtn":true}]}','[{"ID":1001,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1040,"PID":0,"Data":[{"ID":1041,"PID":1040,"Data":[]},{"ID":1042,"PID":1040,"Data":[]},{"ID":1043,"PID":1040,"Data":[]},{"ID":1044,"PID":1040,"Data":[]},{"ID":1045,"PID":1040,"Data":[]},{"ID":1046,"PID":1040,"Data":[]}]},{"ID":1000,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1006,"PID":0,"Data":[]},{"ID":1004,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{"IsCust":true,"CustCpt":"客户(甲方)","CustTyp":"ditCust","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"开工日期","DateF":"pr_Date","Input":true,"InputCpt":"工程名称/编号","InputFld":"pr_Name","IsProType":true,"IsProState":true,"IsGuy":true,"GuyF":"GuyID"}','TProRoute','','[{"ID":10,"PID":0,"Data":[]},{"ID":60,"PID":0,"Data":[{"ID":61,"PID":60,"Data":[]},{"ID":62,"PID":60,"Data":[]},{"ID":63,"PID":60,"Data":[]}]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(7002,'加工计划','860',7,30,0,1,0,20,'组装、拆解加工计划的录入与提交',0,'860','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"pl_BH","cpt":"计划编号","w":100},{"fld":"pl_Name","cpt":"计划名称","w":120},{"fld":"pl_Date","cpt":"计划日期","w":90,"alg":"居中对齐"},{"fld":"pl_ADTypeNM","cpt":"加工方式","w":70,"alg":"居中对齐"},{"fld":"pl_CmdNM","cpt":"加工成品","w":130},{"fld":"pl_CmNum","cpt":"加工数量","w":80,"alg":"右对齐","IsDouble":true},{"fld":"pl_CmUnit","cpt":"单位","w":50,"alg":"居中对齐"},{"fld":"pl_DepotNM","cpt":"成品仓库","w":90},{"fld":"pl_DepotToNM","cpt":"零件仓库","w":90},{"fld":"pl_ProName","cpt":"工程名称","w":110},{"fld":"pl_GuyNM","cpt":"经手人","w":80},{"fld":"StateNM","cpt":"状态","w":60,"alg":"居中对齐"},{"fld":"pl_Node","cpt":"备注","w":100,"auto":true},{"fld":"MBtn","cpt":"操作","w":40,"IsBtn":true}]}','[{"ID":1001,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1006,"PID":0,"Data":[]},{"ID":1004,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{"IsCust":true,"CustCpt":"加工成品","CustTyp":"ditCmmdtNotIMEI","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"计划日期","DateF":"pl_Date","IsDepot":true,"DepotC":"成品仓库","DepotF":"pl_DepotID","Input":true,"InputCpt":"计划编号/名称","InputFld":"pl_BH","IsGuy":true,"GuyF":"GuyID"}','TPlanRoute','','[{"ID":10,"PID":0,"Data":[]},{"ID":60,"PID":0,"Data":[{"ID":61,"PID":60,"Data":[]},{"ID":62,"PID":60,"Data":[]},{"ID":63,"PID":60,"Data":[]}]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(7100,'项目报表','',7,40,0,1,1,0,'工程项目与加工计划的完工统计',0,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(7101,'工程项目完工统计','',7,50,0,1,0,4,'工程项目的计划、用料、费用与预算执行',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"pr_BH","cpt":"工程编号","w":100},{"fld":"pr_Name","cpt":"工程名称","w":150},{"fld":"ct_Name","cpt":"工程类别","w":80},{"fld":"pr_CustNM","cpt":"客户(甲方)","w":140},{"fld":"pr_GuyNM","cpt":"负责人","w":70},{"fld":"pr_Date","cpt":"开工日期","w":85,"alg":"居中对齐"},{"fld":"pr_Peri","cpt":"工期(天)","w":60,"alg":"右对齐"},{"fld":"pr_EDate","cpt":"竣工日期","w":85,"alg":"居中对齐"},{"fld":"pr_EPeri","cpt":"实际工期","w":70,"alg":"右对齐"},{"fld":"pr_DepotNM","cpt":"物料仓库","w":85},{"fld":"pr_Budget","cpt":"预算","w":90,"alg":"右对齐","IsDouble":true},{"fld":"Sr_OutAmount","cpt":"领料金额","w":90,"alg":"右对齐","IsDouble":true},{"fld":"Sf_Money","cpt":"费用金额","w":90,"alg":"右对齐","IsDouble":true},{"fld":"pr_BudgetE","cpt":"已用预算","w":90,"alg":"右对齐","IsDouble":true},{"fld":"pr_BudgetC","cpt":"剩余预算","w":90,"alg":"右对齐","IsDouble":true},{"fld":"pr_Prepar","cpt":"领料比例","w":70,"alg":"右对齐"},{"fld":"pr_PlanNum","cpt":"计划数","w":55,"alg":"右对齐"},{"fld":"pr_PlanDone","cpt":"已处理计划","w":70,"alg":"右对齐"},{"fld":"pr_State","cpt":"进度","w":55,"alg":"居中对齐"},{"fld":"pr_StateList","cpt":"进度历程","w":180},{"fld":"StateNM","cpt":"状态","w":55,"alg":"居中对齐"},{"fld":"pr_Node","cpt":"备注","w":120,"auto":true}]}','[]','{"IsCust":true,"CustCpt":"客户(甲方)","CustTyp":"ditCust","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"开工日期","DateF":"Pr.pr_Date","Input":true,"InputCpt":"工程名称/编号","InputFld":"pr_Name","IsProType":true,"IsProState":true,"IsGuy":true,"GuyF":"GuyID"}','TReportRoute','TRProjDoneDB','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(7102,'加工计划完工统计','',7,60,0,1,0,4,'已提交加工计划的计划、完工与未完工数量',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"pl_BH","cpt":"计划编号","w":100},{"fld":"pl_Name","cpt":"计划名称","w":130},{"fld":"pl_Date","cpt":"计划日期","w":85,"alg":"居中对齐"},{"fld":"pl_ADTypeNM","cpt":"加工方式","w":70,"alg":"居中对齐"},{"fld":"pl_CmdNM","cpt":"加工成品","w":160},{"fld":"pl_CmUnit","cpt":"单位","w":45,"alg":"居中对齐"},{"fld":"pl_CmNum","cpt":"计划数量","w":75,"alg":"右对齐","IsDouble":true},{"fld":"pl_DoneNum","cpt":"完工数量","w":75,"alg":"右对齐","IsDouble":true},{"fld":"pl_NotDoneNum","cpt":"未完工数量","w":80,"alg":"右对齐","IsDouble":true},{"fld":"pl_State","cpt":"完工状态","w":70,"alg":"居中对齐"},{"fld":"pl_DepotNM","cpt":"成品仓库","w":85},{"fld":"pl_DepotToNM","cpt":"零件仓库","w":85},{"fld":"pl_ProName","cpt":"工程项目","w":140},{"fld":"cn_Name","cpt":"经手人","w":70},{"fld":"pl_Node","cpt":"备注","w":120,"auto":true}]}','[]','{"IsCust":true,"CustCpt":"加工成品","CustTyp":"ditCmmdt","CustTip":"编号/名称/缩写","IsDate":true,"DateC":"计划日期","DateF":"Pl.pl_Date","IsDepot":true,"DepotC":"成品仓库","DepotF":"pl_DepotID","IsCmType":true,"Input":true,"InputCpt":"计划编号/名称","InputFld":"pl_BH"}','TReportRoute','TRPlanDoneDB','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(8000,'客户管理','',0,10,0,1,1,0,'客户资料与客户资源',0,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(8001,'客户维护','805',0,20,0,1,0,1,'客户资料的新增、修改、查询、导入与期初应收设置，客户回访跟踪',0,'805,811','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"cn_SignNM","cpt":"标记","w":40,"alg":"居中对齐"},{"fld":"cn_Code","cpt":"编号","w":90},{"fld":"cn_Name","cpt":"客户名称","w":140},{"fld":"cn_CoName","cpt":"单位名称","w":160},{"fld":"cn_TypeNM","cpt":"客户类别","w":100},{"fld":"cne_PhnNum","cpt":"联系电话","w":110},{"fld":"cn_PriceNM","cpt":"价格类型","w":80},{"fld":"cn_FcRP","cpt":"应收款","w":90,"alg":"右对齐"},{"fld":"cn_InvInfo","cpt":"开票信息","w":240},{"fld":"cne_UserNM","cpt":"业务员","w":80},{"fld":"StateNM","cpt":"状态","w":60,"alg":"居中对齐"},{"fld":"cne_Node","cpt":"备注","w":120,"auto":true},{"fld":"MBtn","cpt":"操作","IsBtn":true,"w":40}]}','[{"ID":1001,"PID":0,"Data":[]},{"ID":1002,"PID":0,"Data":[]},{"ID":1010,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1019,"PID":0,"Data":[{"ID":1020,"PID":1019,"Data":[]},{"ID":1021,"PID":1019,"Data":[]},{"ID":1022,"PID":1019,"Data":[]},{"ID":1023,"PID":1019,"Data":[]},{"ID":1024,"PID":1019,"Data":[]},{"ID":1025,"PID":1019,"Data":[]}]},{"ID":1008,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1006,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{"IsCust":true,"CustCpt":"业务员","CustTyp":"ditUser","CustTip":"业务员编号、姓名或助记码","IsCustType":true,"Input":true,"InputCpt":"电话/名称","InputFld":"TlpNum"}','TCustRoute','','[{"ID":10,"PID":0,"Data":[]},{"ID":60,"PID":0,"Data":[{"ID":61,"PID":60,"Data":[]},{"ID":62,"PID":60,"Data":[]},{"ID":63,"PID":60,"Data":[]},{"ID":64,"PID":60,"Data":[]},{"ID":65,"PID":60,"Data":[]}]},{"ID":48,"PID":0,"Data":[]},{"ID":46,"PID":0,"Data":[]},{"ID":45,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(8002,'供应商维护','806',1,20,0,1,0,2,'供应商资料的新增、修改、查询、导入与期初应付设置',0,'806','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"cn_SignNM","cpt":"标记","w":40,"alg":"居中对齐"},{"fld":"cn_Code","cpt":"编号","w":90},{"fld":"cn_Name","cpt":"供应商名称","w":140},{"fld":"cn_CoName","cpt":"单位名称","w":160},{"fld":"cn_TypeNM","cpt":"供应商类别","w":100},{"fld":"cne_PhnNum","cpt":"联系电话","w":110},{"fld":"cn_FcRP","cpt":"应付款","w":90,"alg":"右对齐"},{"fld":"cn_InvInfo","cpt":"开票信息","w":240},{"fld":"cne_UserNM","cpt":"业务员","w":80},{"fld":"StateNM","cpt":"状态","w":60,"alg":"居中对齐"},{"fld":"cne_Node","cpt":"备注","w":120,"auto":true},{"fld":"MBtn","cpt":"操作","IsBtn":true,"w":40}]}','[{"ID":1001,"PID":0,"Data":[]},{"ID":1002,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1019,"PID":0,"Data":[{"ID":1020,"PID":1019,"Data":[]},{"ID":1021,"PID":1019,"Data":[]},{"ID":1022,"PID":1019,"Data":[]},{"ID":1023,"PID":1019,"Data":[]},{"ID":1024,"PID":1019,"Data":[]},{"ID":1025,"PID":1019,"Data":[]}]},{"ID":1008,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1006,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{"IsCust":true,"CustCpt":"业务员","CustTyp":"ditUser","CustTip":"业务员编号、姓名或助记码","IsSuppType":true,"Input":true,"InputCpt":"电话/名称","InputFld":"TlpNum"}','TCustRoute','','[{"ID":10,"PID":0,"Data":[]},{"ID":60,"PID":0,"Data":[{"ID":61,"PID":60,"Data":[]},{"ID":62,"PID":60,"Data":[]},{"ID":63,"PID":60,"Data":[]},{"ID":64,"PID":60,"Data":[]},{"ID":65,"PID":60,"Data":[]}]},{"ID":48,"PID":0,"Data":[]},{"ID":45,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(8010,'客户资源','801',0,30,0,1,0,3,'潜在客户资源的登记、分配、导入与跟踪，成交后转为客户',0,'801,802,804,810','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"crn_SignNM","cpt":"标记","w":40,"alg":"居中对齐"},{"fld":"crn_Name","cpt":"客户姓名","w":90},{"fld":"crn_CoName","cpt":"公司名称","w":150},{"fld":"crn_CustNode","cpt":"类型","w":60,"alg":"居中对齐"},{"fld":"crn_PhnNum","cpt":"联系电话","w":110},{"fld":"crn_TlpNum","cpt":"其它电话","w":110},{"fld":"crn_WeChat","cpt":"微信号","w":100},{"fld":"crn_Prv","cpt":"省份","w":70},{"fld":"crn_City","cpt":"城市","w":70},{"fld":"crn_Adr","cpt":"地址","w":160},{"fld":"crn_LevelNM","cpt":"跟踪状态","w":80},{"fld":"crn_UserNM","cpt":"归属人","w":80},{"fld":"crn_CTime","cpt":"创建日期","w":90,"alg":"居中对齐"},{"fld":"crn_LTime","cpt":"最后跟踪","w":140,"alg":"居中对齐"},{"fld":"crn_CCount","cpt":"跟踪次数","w":70,"alg":"右对齐"},{"fld":"StateNM","cpt":"状态","w":60,"alg":"居中对齐"},{"fld":"MBtn","cpt":"操作","IsBtn":true,"w":40}]}','[{"ID":1010,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1001,"PID":0,"Data":[]},{"ID":1002,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1019,"PID":0,"Data":[{"ID":1020,"PID":1019,"Data":[]},{"ID":1021,"PID":1019,"Data":[]},{"ID":1022,"PID":1019,"Data":[]},{"ID":1023,"PID":1019,"Data":[]},{"ID":1024,"PID":1019,"Data":[]},{"ID":1025,"PID":1019,"Data":[]}]},{"ID":1000,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1006,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{"IsGuy":true,"GuyF":"Cust","GuyC":"归属人","CrmLevel":true,"IsDate":true,"DateC":"创建日期","DateF":"crn_CTime","IsDateT":true,"DateTC":"最后跟踪","DateTF":"crn_LTime","DateOpt":true,"Input":true,"InputCpt":"电话/姓名","InputFld":"crn_PhnNum"}','TCrmRoute','','[{"ID":10,"PID":0,"Data":[]},{"ID":46,"PID":0,"Data":[]},{"ID":45,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":60,"PID":0,"Data":[{"ID":61,"PID":60,"Data":[]},{"ID":62,"PID":60,"Data":[]},{"ID":63,"PID":60,"Data":[]},{"ID":64,"PID":60,"Data":[]}]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(8020,'客户分析','',0,40,0,1,1,0,'客户与资源的统计报表',0,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(8021,'新增客户统计','',0,50,0,1,0,4,'按建档时间统计新增客户',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"cn_SignNM","cpt":"标记","w":40,"alg":"居中对齐"},{"fld":"cn_Code","cpt":"编号","w":90},{"fld":"cn_Name","cpt":"客户名称","w":120},{"fld":"cn_Sex","cpt":"性别","w":45,"alg":"居中对齐"},{"fld":"cn_CoName","cpt":"单位名称","w":150},{"fld":"cn_TypeNM","cpt":"客户类别","w":90},{"fld":"cne_PhnNum","cpt":"联系电话","w":110},{"fld":"cne_WeChat","cpt":"微信","w":100},{"fld":"cne_Prv","cpt":"省份","w":70},{"fld":"cne_City","cpt":"城市","w":70},{"fld":"cre_SourceNM","cpt":"客户来源","w":90},{"fld":"cne_UserNM","cpt":"业务员","w":80},{"fld":"cne_CCount","cpt":"跟踪次数","w":70,"alg":"右对齐"},{"fld":"cne_CTime","cpt":"建档时间","w":140,"alg":"居中对齐"},{"fld":"cne_ZTime","cpt":"成交日期","w":85,"alg":"居中对齐"},{"fld":"cne_Node","cpt":"备注","w":120,"auto":true}]}','[]','{"IsCust":true,"CustCpt":"业务员","CustTyp":"ditUser","CustTip":"业务员编号、姓名或助记码","IsDate":true,"DateC":"建档日期","DateF":"CnE.cne_CTime","CustType":3,"Input":true,"InputCpt":"电话/名称","InputFld":"TlpNum"}','TReportRoute','TRCustNewNumDB','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(8022,'客户跟踪记录','',0,60,0,1,0,4,'客户与资源的跟踪沟通记录查询',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"SignNM","cpt":"标记","w":40,"alg":"居中对齐"},{"fld":"TypeNM","cpt":"类型","w":60,"alg":"居中对齐"},{"fld":"Name","cpt":"姓名","w":90},{"fld":"CoName","cpt":"单位名称","w":140},{"fld":"PhnNum","cpt":"联系电话","w":110},{"fld":"Prv","cpt":"省份","w":70},{"fld":"City","cpt":"城市","w":70},{"fld":"UserNM","cpt":"归属人","w":80},{"fld":"CCount","cpt":"跟踪次数","w":70,"alg":"右对齐"},{"fld":"crc_Time","cpt":"跟踪时间","w":140,"alg":"居中对齐"},{"fld":"crc_Type","cpt":"跟踪方式","w":80},{"fld":"crc_Init","cpt":"发起方","w":60,"alg":"居中对齐"},{"fld":"crc_TimeLen","cpt":"沟通时长","w":70,"alg":"右对齐"},{"fld":"LevelNM","cpt":"跟踪状态","w":130},{"fld":"IsDeal","cpt":"成交","w":45,"alg":"居中对齐"},{"fld":"crc_keyword","cpt":"关键词","w":120},{"fld":"StateNM","cpt":"状态","w":50,"alg":"居中对齐"}]}','[]','{"IsCust":true,"CustCpt":"归属人","CustTyp":"ditUser","CustTip":"业务员编号、姓名或助记码","IsDate":true,"DateC":"跟踪日期","DateF":"Cm.crc_Time","CrmLevel":true,"Input":true,"InputCpt":"电话/名称","InputFld":"TlpNum"}','TReportRoute','TRCustCommDB','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(8023,'客户成交分析','',0,70,0,1,0,4,'客户成交次数、成交间隔与欠款账龄分析',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"cn_SignNM","cpt":"标记","w":40,"alg":"居中对齐"},{"fld":"cn_Code","cpt":"编号","w":90},{"fld":"cn_Name","cpt":"客户名称","w":120},{"fld":"cn_CoName","cpt":"单位名称","w":150},{"fld":"cn_TypeNM","cpt":"客户类别","w":90},{"fld":"cne_SourceNM","cpt":"客户来源","w":90},{"fld":"cne_PhnNum","cpt":"联系电话","w":110},{"fld":"cne_Prv","cpt":"省份","w":70},{"fld":"cne_City","cpt":"城市","w":70},{"fld":"cne_UserNM","cpt":"业务员","w":80},{"fld":"cne_ZTime","cpt":"成交日期","w":85,"alg":"居中对齐"},{"fld":"DealCount","cpt":"成交次数","w":70,"alg":"右对齐"},{"fld":"DealSpace","cpt":"平均成交间隔","w":90,"alg":"右对齐"},{"fld":"NewDealTime","cpt":"最近成交时间","w":140,"alg":"居中对齐"},{"fld":"CommCount","cpt":"跟踪次数","w":70,"alg":"右对齐"},{"fld":"CommAvgLen","cpt":"平均沟通时长","w":90,"alg":"右对齐"},{"fld":"cn_FcAR","cpt":"应收款","w":90,"alg":"右对齐","IsDouble":true},{"fld":"RPMaxLen","cpt":"最长欠款天数","w":90,"alg":"右对齐"}]}','[]','{"IsCust":true,"CustCpt":"业务员","CustTyp":"ditUser","CustTip":"业务员编号、姓名或助记码","IsDate":true,"DateC":"成交日期","DateF":"CnC.crc_Time","CustType":3,"Input":true,"InputCpt":"电话/名称","InputFld":"TlpNum"}','TReportRoute','TRCustDealDB','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(8024,'客户来源分析','',0,80,0,1,0,4,'按来源统计客户资源',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"cre_SourceNM","cpt":"客户来源","w":160,"auto":true}]}','[]','{}','TReportRoute','TRCustSourceDB','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(8050,'供应商管理','',1,10,0,1,1,0,'供应商资料',0,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(8060,'供应商分析','',1,30,0,1,1,0,'供应商统计报表',0,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(8061,'新增供应商统计','',1,40,0,1,0,4,'按建档时间统计新增供应商',0,'','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"cn_SignNM","cpt":"标记","w":40,"alg":"居中对齐"},{"fld":"cn_Code","cpt":"编号","w":90},{"fld":"cn_Name","cpt":"供应商名称","w":120},{"fld":"cn_Sex","cpt":"性别","w":45,"alg":"居中对齐"},{"fld":"cn_CoName","cpt":"单位名称","w":150},{"fld":"cn_TypeNM","cpt":"供应商类别","w":90},{"fld":"cne_PhnNum","cpt":"联系电话","w":110},{"fld":"cne_WeChat","cpt":"微信","w":100},{"fld":"cne_Prv","cpt":"省份","w":70},{"fld":"cne_City","cpt":"城市","w":70},{"fld":"cne_UserNM","cpt":"业务员","w":80},{"fld":"cne_CTime","cpt":"建档时间","w":140,"alg":"居中对齐"},{"fld":"cne_Node","cpt":"备注","w":120,"auto":true}]}','[]','{"IsCust":true,"CustCpt":"业务员","CustTyp":"ditUser","CustTip":"业务员编号、姓名或助记码","IsDate":true,"DateC":"建档日期","DateF":"CnE.cne_CTime","CustType":3,"Input":true,"InputCpt":"电话/名称","InputFld":"TlpNum"}','TReportRoute','TRSuppNewNumDB','[{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(9001,'企业信息','',10,20,0,1,0,21,'公司名称、税号、联系方式等企业资料',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9002,'用户维护','951',10,130,0,1,0,23,'员工（用户）的新增、修改、权限组与密码重置',1,'951','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"cn_Code","cpt":"工号","w":80},{"fld":"cn_Name","cpt":"姓名","w":100},{"fld":"cn_IsUser","cpt":"用户","w":40,"alg":"居中对齐"},{"fld":"au_LoginName","cpt":"登录名","w":110},{"fld":"prv_Name","cpt":"权限组","w":110},{"fld":"Me","cpt":"数据权限","w":120},{"fld":"Price","cpt":"敏感信息","w":160},{"fld":"DepotNM","cpt":"可操作仓库","w":180,"auto":true},{"fld":"IsAdu","cpt":"审核权限","w":60,"alg":"居中对齐","IsAud":true},{"fld":"StateNM","cpt":"状态","w":50,"alg":"居中对齐"},{"fld":"MBtn","cpt":"操作","IsBtn":true,"w":40}]}','[{"ID":1001,"PID":0,"Data":[]},{"ID":1002,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1011,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1006,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{}','TUserRoute','','[{"ID":10,"PID":0,"Data":[]},{"ID":50,"PID":0,"Data":[]},{"ID":51,"PID":0,"Data":[]},{"ID":60,"PID":0,"Data":[{"ID":61,"PID":60,"Data":[]},{"ID":62,"PID":60,"Data":[]},{"ID":63,"PID":60,"Data":[]}]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(9003,'仓库设置','903',9,20,0,1,0,25,'仓库的新增、修改，货位管理与最低库存设置',1,'903,950','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"dp_Name","cpt":"仓库名称","w":160},{"fld":"CargoPosNM","cpt":"货位管理","w":70,"alg":"居中对齐"},{"fld":"MngUser","cpt":"负责人","w":90},{"fld":"AffltNM","cpt":"所属分店","w":120},{"fld":"dp_Tel","cpt":"电话","w":120},{"fld":"dp_Add","cpt":"地址","w":220},{"fld":"StateNM","cpt":"状态","w":60,"alg":"居中对齐"},{"fld":"dp_Node","cpt":"备注","w":120,"auto":true},{"fld":"MBtn","cpt":"操作","IsBtn":true,"w":40}]}','[{"ID":1001,"PID":0,"Data":[]},{"ID":1002,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1013,"PID":0,"Data":[]},{"ID":1012,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1006,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1008,"PID":0,"Data":[]}]','{}','TDepotRoute','','[{"ID":10,"PID":0,"Data":[]},{"ID":49,"PID":0,"Data":[]},{"ID":60,"PID":0,"Data":[{"ID":61,"PID":60,"Data":[]},{"ID":62,"PID":60,"Data":[]},{"ID":63,"PID":60,"Data":[]},{"ID":65,"PID":60,"Data":[]}]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(9004,'商品维护','904',9,30,0,1,0,26,'商品资料的新增、修改、查询与导入',1,'904','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"c_Code","cpt":"编号","w":100},{"fld":"c_Name","cpt":"商品名称","w":220},{"fld":"c_BarCode","cpt":"条码","w":120},{"fld":"c_Type","cpt":"商品类别","w":160},{"fld":"c_Units","cpt":"单位","w":150},{"fld":"Brand","cpt":"品牌","w":80},{"fld":"DIM","cpt":"产地","w":80},{"fld":"c_Node","cpt":"备注","w":120,"auto":true},{"fld":"MBtn","cpt":"操作","IsBtn":true,"w":40}]}','[{"ID":1001,"PID":0,"Data":[]},{"ID":1002,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1006,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]},{"ID":1004,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1008,"PID":0,"Data":[]}]','{"IsCmType":true,"IsBrand":true,"IsDIM":true,"IsTag":true,"IsSelBox":true,"SelBoxCpt":"显示","SelBoxList":"1=主商品,2=主商品及属性商品","Input":true,"InputCpt":"编号/名称","InputFld":"c_Name"}','TCmmdtRoute','','[{"ID":10,"PID":0,"Data":[]},{"ID":60,"PID":0,"Data":[{"ID":61,"PID":60,"Data":[]},{"ID":62,"PID":60,"Data":[]},{"ID":63,"PID":60,"Data":[]},{"ID":65,"PID":60,"Data":[]}]},{"ID":90,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":26,"PID":0,"Data":[]},{"ID":32,"PID":0,"Data":[]},{"ID":33,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(9005,'个性化操作设置','',10,170,0,1,0,21,'本机的显示比例、默认期间与表格行数等个性化设置',0,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9006,'多账套管理','',10,40,0,1,0,21,'账套的新增、修改、锁定与删除',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9007,'总/分店管理','',10,30,0,1,0,21,'总店与分支机构的设置',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9010,'客户类别','',9,60,0,1,0,22,'数据字典：客户分类',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9011,'供应商类别','',9,50,0,1,0,22,'数据字典：供应商分类',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9012,'商品类别','',9,140,0,1,0,22,'数据字典：商品分类',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9013,'采购费用','',9,190,0,1,0,22,'数据字典：采购（加工）费用类别',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9014,'销售费用','',9,200,0,1,0,22,'数据字典：销售费用类别',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9015,'其它付款项目','',9,220,0,1,0,22,'数据字典：其他付款的支出项目',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9016,'其它收款项目','',9,210,0,1,0,22,'数据字典：其他收款的收入项目',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9017,'收支账户','',9,180,0,1,0,22,'数据字典：资金收支账户',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9018,'权限组','952',10,140,0,1,0,24,'权限组的功能权限、数据范围与敏感信息权限',1,'952','{"Count":1,"Col":[{"fld":"","cpt":"序","w":35},{"fld":"prv_Name","cpt":"权限组名","w":160},{"fld":"Me","cpt":"数据范围","w":130},{"fld":"Price","cpt":"敏感信息","w":220},{"fld":"node","cpt":"说明","w":120,"auto":true},{"fld":"StateNM","cpt":"状态","w":60,"alg":"居中对齐"},{"fld":"MBtn","cpt":"操作","IsBtn":true,"w":40}]}','[{"ID":1001,"PID":0,"Data":[]},{"ID":1002,"PID":0,"Data":[]},{"ID":1000,"PID":0,"Data":[]},{"ID":1005,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}]','{}','TRoleRoute','','[{"ID":10,"PID":0,"Data":[]},{"ID":60,"PID":0,"Data":[{"ID":61,"PID":60,"Data":[]},{"ID":62,"PID":60,"Data":[]},{"ID":63,"PID":60,"Data":[]}]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}]',0);
INSERT INTO "s_recordnog" VALUES(9019,'客户跟踪状态','',9,80,0,1,0,22,'数据字典：客户跟踪的状态等级',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9020,'客户跟踪方式','',9,90,0,1,0,22,'数据字典：客户沟通的方式',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9021,'商品产地','',9,110,0,1,0,22,'数据字典：商品产地分类',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9022,'商品属性','',9,120,0,1,0,22,'数据字典：商品属性分类',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9023,'商品品牌','',9,130,0,1,0,22,'数据字典：商品品牌',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9024,'商品标签','',9,150,0,1,0,22,'数据字典：商品标签',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9025,'计量单位','',9,160,0,1,0,22,'数据字典：计量单位组',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9026,'数据字典','',9,260,0,1,0,22,'打开数据字典，从左侧选择要维护的字典',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9027,'工程类别','',9,240,0,1,0,22,'数据字典：工程项目分类',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9028,'岗位','953',10,150,0,1,0,31,'用户岗位（部门）设置',1,'953','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9029,'网络设置','',10,50,0,1,0,32,'本机连接方式与代理服务器地址',0,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9030,'账目核算方式','',10,80,0,1,0,21,'开账期间、结账日、成本核算方式、审核、项目与发票管理',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9031,'财务账户期初','',10,100,0,1,0,21,'资金账户的期初余额',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9032,'商品管理方式','',10,70,0,1,0,21,'多单位、序列号、批次保质期等商品管理开关与价格名称',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9033,'开账时间','',10,90,0,1,0,21,'当前总/分店的开账期间',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9034,'初始化向导','',10,110,0,1,0,28,'新账套的初始化设置向导；也是数据导入的权限',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9035,'打印模板设置','',10,180,0,1,0,27,'各单据使用的打印模板，模板的导入、设计与删除',0,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9036,'物流方式','',9,250,0,1,0,22,'数据字典：物流公司与物流方式',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9037,'客户来源','',9,70,0,1,0,22,'数据字典：客户与资源的来源分类',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9038,'清除运营数据','',10,210,0,1,0,29,'清除当前账套的业务、商品、往来单位等数据',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9039,'财务月结','',10,190,0,1,0,30,'结束当前会计期间',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9040,'财务反月结','',10,200,0,1,0,30,'取消最近一次月结',1,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9100,'基础资料','',9,10,0,1,1,0,'仓库与商品',0,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9101,'往来单位','',9,40,0,1,1,0,'往来单位与客户跟踪的分类',0,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9102,'商品','',9,100,0,1,1,0,'商品的分类与计量单位',0,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9103,'财务','',9,170,0,1,1,0,'收支账户与费用、收支项目',0,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9104,'其它','',9,230,0,1,1,0,'其它分类',0,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9200,'企业设置','',10,10,0,1,1,0,'企业、分支机构、账套与网络',0,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9201,'账套设置','',10,60,0,1,1,0,'账目核算、商品管理方式与开账',0,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9202,'用户与权限','',10,120,0,1,1,0,'用户、权限组与岗位',0,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9203,'系统工具','',10,160,0,1,1,0,'个性化、打印模板与数据维护',0,'','{}','[]','{}','','','[]',0);
INSERT INTO "s_recordnog" VALUES(9918,'发票管理','',6,100,0,1,1,0,'采购收票与销售开票登记（开启发票管理后显示）',0,'','{}','[]','{}','','','[]',0);
CREATE TABLE s_sbjcode (
  sc_ID     INTEGER NOT NULL PRIMARY KEY,
  sc_Name   TEXT,
  sc_Type   INTEGER DEFAULT 0,
  sc_Group  INTEGER DEFAULT 0,
  sc_Coe    INTEGER DEFAULT 0,
  sc_CoeCur INTEGER DEFAULT 0,
  sc_IO     INTEGER DEFAULT 0,
  sc_Node   TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
INSERT INTO "s_sbjcode" VALUES(1101,'单据折扣',1,3,-1,0,0,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(1102,'结算折扣',1,3,-1,0,0,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(1201,'单据费用',1,4,1,0,0,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(1202,'结算费用',1,4,1,0,0,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(1203,'加工费用',1,4,1,0,-1,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(1301,'本次付款',1,1,-1,0,-1,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(1302,'定金',1,2,-1,0,-1,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(1303,'结算付款',1,1,-1,0,-1,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(1304,'定金转入',1,2,-1,0,0,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(1305,'预付款',1,2,-1,0,0,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(1401,'核销应付',1,6,-1,0,0,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(1402,'冲抵应付',1,6,-1,0,0,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(1403,'核销预付',1,6,-1,0,0,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(1404,'核销差额',1,6,-1,0,0,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(1501,'定金核销',1,5,1,0,0,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(1603,'其他核销',1,6,-1,0,0,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(1901,'转出',1,9,0,0,-1,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(2101,'单据折扣',1,3,-1,0,0,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(2102,'结算折扣',1,3,-1,0,0,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(2201,'单据费用',1,4,1,0,0,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(2202,'结算费用',1,4,1,0,0,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(2301,'本次收款',1,1,-1,0,1,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(2302,'定金',1,2,-1,0,1,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(2303,'结算收款',1,1,-1,0,1,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(2304,'定金转入',1,2,-1,0,0,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(2305,'预收款',1,2,-1,0,0,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(2401,'核销应收',1,6,-1,0,0,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(2402,'冲抵应收',1,6,-1,0,0,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(2403,'核销预收',1,6,-1,0,0,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(2404,'核销差额',1,6,-1,0,0,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(2501,'定金核销',1,5,1,0,0,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(2603,'其他核销',1,6,-1,0,0,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(2901,'转入',1,9,0,0,1,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(5101,'运杂费',2,0,-1,-1,-1,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(5102,'装卸费',2,0,-1,-1,-1,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(5103,'房租',2,0,-1,-1,-1,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(5104,'水电费',2,0,-1,-1,-1,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(5105,'工资',2,0,-1,-1,-1,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(5106,'办公费',2,0,-1,-1,-1,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(5107,'差旅费',2,0,-1,-1,-1,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(5108,'其它支出',2,0,-1,-1,-1,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(6101,'运费收入',2,0,1,1,1,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(6102,'服务费',2,0,1,1,1,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(6103,'利息收入',2,0,1,1,1,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(6104,'其它收入',2,0,1,1,1,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
INSERT INTO "s_sbjcode" VALUES(9001,'期初余额',1,9,0,0,1,'',NULL,NULL,NULL,NULL,0,NULL,NULL,NULL,1);
CREATE TABLE s_address (
  Provinces TEXT NOT NULL PRIMARY KEY,
  City      TEXT,
  Idx       INTEGER DEFAULT 0
);
INSERT INTO "s_address" VALUES('北京市','东城区,西城区,朝阳区,丰台区,石景山区,海淀区,门头沟区,房山区,通州区,顺义区,昌平区,大兴区,怀柔区,平谷区,密云区,延庆区',1);
INSERT INTO "s_address" VALUES('天津市','和平区,河东区,河西区,南开区,河北区,红桥区,东丽区,西青区,津南区,北辰区,武清区,宝坻区,滨海新区,宁河区,静海区,蓟州区',2);
INSERT INTO "s_address" VALUES('上海市','黄浦区,徐汇区,长宁区,静安区,普陀区,虹口区,杨浦区,闵行区,宝山区,嘉定区,浦东新区,金山区,松江区,青浦区,奉贤区,崇明区',3);
INSERT INTO "s_address" VALUES('重庆市','万州区,涪陵区,渝中区,大渡口区,江北区,沙坪坝区,九龙坡区,南岸区,北碚区,綦江区,大足区,渝北区,巴南区,黔江区,长寿区,江津区,合川区,永川区,南川区,璧山区,铜梁区,潼南区,荣昌区,开州区,梁平区,武隆区,城口县,丰都县,垫江县,忠县,云阳县,奉节县,巫山县,巫溪县,石柱土家族自治县,秀山土家族苗族自治县,酉阳土家族苗族自治县,彭水苗族土家族自治县',4);
INSERT INTO "s_address" VALUES('河北省','石家庄市,唐山市,秦皇岛市,邯郸市,邢台市,保定市,张家口市,承德市,沧州市,廊坊市,衡水市',5);
INSERT INTO "s_address" VALUES('山西省','太原市,大同市,阳泉市,长治市,晋城市,朔州市,晋中市,运城市,忻州市,临汾市,吕梁市',6);
INSERT INTO "s_address" VALUES('内蒙古自治区','呼和浩特市,包头市,乌海市,赤峰市,通辽市,鄂尔多斯市,呼伦贝尔市,巴彦淖尔市,乌兰察布市,兴安盟,锡林郭勒盟,阿拉善盟',7);
INSERT INTO "s_address" VALUES('辽宁省','沈阳市,大连市,鞍山市,抚顺市,本溪市,丹东市,锦州市,营口市,阜新市,辽阳市,盘锦市,铁岭市,朝阳市,葫芦岛市',8);
INSERT INTO "s_address" VALUES('吉林省','长春市,吉林市,四平市,辽源市,通化市,白山市,松原市,白城市,延边朝鲜族自治州',9);
INSERT INTO "s_address" VALUES('黑龙江省','哈尔滨市,齐齐哈尔市,鸡西市,鹤岗市,双鸭山市,大庆市,伊春市,佳木斯市,七台河市,牡丹江市,黑河市,绥化市,大兴安岭地区',10);
INSERT INTO "s_address" VALUES('江苏省','南京市,无锡市,徐州市,常州市,苏州市,南通市,连云港市,淮安市,盐城市,扬州市,镇江市,泰州市,宿迁市',11);
INSERT INTO "s_address" VALUES('浙江省','杭州市,宁波市,温州市,嘉兴市,湖州市,绍兴市,金华市,衢州市,舟山市,台州市,丽水市',12);
INSERT INTO "s_address" VALUES('安徽省','合肥市,芜湖市,蚌埠市,淮南市,马鞍山市,淮北市,铜陵市,安庆市,黄山市,滁州市,阜阳市,宿州市,六安市,亳州市,池州市,宣城市',13);
INSERT INTO "s_address" VALUES('福建省','福州市,厦门市,莆田市,三明市,泉州市,漳州市,南平市,龙岩市,宁德市',14);
INSERT INTO "s_address" VALUES('江西省','南昌市,景德镇市,萍乡市,九江市,新余市,鹰潭市,赣州市,吉安市,宜春市,抚州市,上饶市',15);
INSERT INTO "s_address" VALUES('山东省','济南市,青岛市,淄博市,枣庄市,东营市,烟台市,潍坊市,济宁市,泰安市,威海市,日照市,临沂市,德州市,聊城市,滨州市,菏泽市',16);
INSERT INTO "s_address" VALUES('河南省','郑州市,开封市,洛阳市,平顶山市,安阳市,鹤壁市,新乡市,焦作市,濮阳市,许昌市,漯河市,三门峡市,南阳市,商丘市,信阳市,周口市,驻马店市,济源市',17);
INSERT INTO "s_address" VALUES('湖北省','武汉市,黄石市,十堰市,宜昌市,襄阳市,鄂州市,荆门市,孝感市,荆州市,黄冈市,咸宁市,随州市,恩施土家族苗族自治州,仙桃市,潜江市,天门市,神农架林区',18);
INSERT INTO "s_address" VALUES('湖南省','长沙市,株洲市,湘潭市,衡阳市,邵阳市,岳阳市,常德市,张家界市,益阳市,郴州市,永州市,怀化市,娄底市,湘西土家族苗族自治州',19);
INSERT INTO "s_address" VALUES('广东省','广州市,韶关市,深圳市,珠海市,汕头市,佛山市,江门市,湛江市,茂名市,肇庆市,惠州市,梅州市,汕尾市,河源市,阳江市,清远市,东莞市,中山市,潮州市,揭阳市,云浮市',20);
INSERT INTO "s_address" VALUES('广西壮族自治区','南宁市,柳州市,桂林市,梧州市,北海市,防城港市,钦州市,贵港市,玉林市,百色市,贺州市,河池市,来宾市,崇左市',21);
INSERT INTO "s_address" VALUES('海南省','海口市,三亚市,三沙市,儋州市,五指山市,琼海市,文昌市,万宁市,东方市,定安县,屯昌县,澄迈县,临高县,白沙黎族自治县,昌江黎族自治县,乐东黎族自治县,陵水黎族自治县,保亭黎族苗族自治县,琼中黎族苗族自治县',22);
INSERT INTO "s_address" VALUES('四川省','成都市,自贡市,攀枝花市,泸州市,德阳市,绵阳市,广元市,遂宁市,内江市,乐山市,南充市,眉山市,宜宾市,广安市,达州市,雅安市,巴中市,资阳市,阿坝藏族羌族自治州,甘孜藏族自治州,凉山彝族自治州',23);
INSERT INTO "s_address" VALUES('贵州省','贵阳市,六盘水市,遵义市,安顺市,毕节市,铜仁市,黔西南布依族苗族自治州,黔东南苗族侗族自治州,黔南布依族苗族自治州',24);
INSERT INTO "s_address" VALUES('云南省','昆明市,曲靖市,玉溪市,保山市,昭通市,丽江市,普洱市,临沧市,楚雄彝族自治州,红河哈尼族彝族自治州,文山壮族苗族自治州,西双版纳傣族自治州,大理白族自治州,德宏傣族景颇族自治州,怒江傈僳族自治州,迪庆藏族自治州',25);
INSERT INTO "s_address" VALUES('西藏自治区','拉萨市,日喀则市,昌都市,林芝市,山南市,那曲市,阿里地区',26);
INSERT INTO "s_address" VALUES('陕西省','西安市,铜川市,宝鸡市,咸阳市,渭南市,延安市,汉中市,榆林市,安康市,商洛市',27);
INSERT INTO "s_address" VALUES('甘肃省','兰州市,嘉峪关市,金昌市,白银市,天水市,武威市,张掖市,平凉市,酒泉市,庆阳市,定西市,陇南市,临夏回族自治州,甘南藏族自治州',28);
INSERT INTO "s_address" VALUES('青海省','西宁市,海东市,海北藏族自治州,黄南藏族自治州,海南藏族自治州,果洛藏族自治州,玉树藏族自治州,海西蒙古族藏族自治州',29);
INSERT INTO "s_address" VALUES('宁夏回族自治区','银川市,石嘴山市,吴忠市,固原市,中卫市',30);
INSERT INTO "s_address" VALUES('新疆维吾尔自治区','乌鲁木齐市,克拉玛依市,吐鲁番市,哈密市,昌吉回族自治州,博尔塔拉蒙古自治州,巴音郭楞蒙古自治州,阿克苏地区,克孜勒苏柯尔克孜自治州,喀什地区,和田地区,伊犁哈萨克自治州,塔城地区,阿勒泰地区,石河子市,阿拉尔市,图木舒克市,五家渠市,北屯市,铁门关市,双河市,可克达拉市,昆玉市,胡杨河市,新星市,白杨市',31);
INSERT INTO "s_address" VALUES('台湾省','台北市,新北市,桃园市,台中市,台南市,高雄市,基隆市,新竹市,嘉义市,新竹县,苗栗县,彰化县,南投县,云林县,嘉义县,屏东县,宜兰县,花莲县,台东县,澎湖县,金门县,连江县',32);
INSERT INTO "s_address" VALUES('香港特别行政区','中西区,湾仔区,东区,南区,油尖旺区,深水埗区,九龙城区,黄大仙区,观塘区,荃湾区,屯门区,元朗区,北区,大埔区,西贡区,沙田区,葵青区,离岛区',33);
INSERT INTO "s_address" VALUES('澳门特别行政区','花地玛堂区,圣安多尼堂区,大堂区,望德堂区,风顺堂区,嘉模堂区,圣方济各堂区,路氹城',34);
CREATE TABLE s_userlog (
  ul_ID       BLOB NOT NULL PRIMARY KEY,
  ul_SourceID BLOB,
  ul_Date     TEXT,
  ul_EditType TEXT,
  ul_Data     TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
INSERT INTO "s_userlog" VALUES(X'927035379B354D7FA3C8ED66808A9F19',X'1C60E6EE6FC4402CBD425C729816D809','2026-12-14 11:16:15','保存','{"SR":{"sr_ID":"1C60E6EE6FC4402CBD425C729816D809","sr_TypeID":103,"sr_Code":"H103-00001","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21","sr_Date":"2026-01-01","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":1387.5,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"3CADAF0966F444C99FE865529DBE1BAC","sre_TypeID":103,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11","sre_CmNM":"商品","sre_Unit":"","sre_Num":50,"sre_BNum":50,"sre_Price":11.25,"sre_Amount":562.5,"sre_BAmount":562.5,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"1C60E6EE6FC4402CBD425C729816D809","sre_CostNum":50,"sre_CostAmount":562.5,"sre_Time":1767237375551,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},{"sre_ID":"E86FC066943D4A37830DC471E1152534","sre_TypeID":103,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12","sre_CmNM":"商品","sre_Unit":"","sre_Num":50,"sre_BNum":50,"sre_Price":3.5,"sre_Amount":175,"sre_BAmount":175,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"1C60E6EE6FC4402CBD425C729816D809","sre_CostNum":50,"sre_CostAmount":175,"sre_Time":1767237375551,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},{"sre_ID":"67CA645A52E54ED0B194C04247F500B2","sre_TypeID":103,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16","sre_CmNM":"商品","sre_Unit":"","sre_Num":50,"sre_BNum":50,"sre_Price":3,"sre_Amount":150,"sre_BAmount":150,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"1C60E6EE6FC4402CBD425C729816D809","sre_CostNum":50,"sre_CostAmount":150,"sre_Time":1767237375551,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},{"sre_ID":"175133CE0C324B28B986BB5CB8BE635F","sre_TypeID":103,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC14","sre_CmNM":"商品","sre_Unit":"","sre_Num":30,"sre_BNum":30,"sre_Price":3,"sre_Amount":90,"sre_BAmount":90,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"B11","sre_IsIMEI":1,"State":1,"sre_SRID":"1C60E6EE6FC4402CBD425C729816D809","sre_CostNum":30,"sre_CostAmount":90,"sre_Time":1767237375551,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},{"sre_ID":"5D28876EBF63413880C3B61E5E36CFBE","sre_TypeID":103,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":200,"sre_Amount":200,"sre_BAmount":200,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"S11-1","sre_IsIMEI":1,"State":1,"sre_SRID":"1C60E6EE6FC4402CBD425C729816D809","sre_CostNum":1,"sre_CostAmount":200,"sre_Time":1767237375551,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},{"sre_ID":"13BC25A7AB15404187F908167842EA85","sre_TypeID":103,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":210,"sre_Amount":210,"sre_BAmount":210,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"S11-2","sre_IsIMEI":1,"State":1,"sre_SRID":"1C60E6EE6FC4402CBD425C729816D809","sre_CostNum":1,"sre_CostAmount":210,"sre_Time":1767237375551,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'1952261FF8B04CBC955D086AADA87DD5',X'1C60E6EE6FC4402CBD425C729816D809','2026-12-14 11:16:15','审核','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'EDA8947027C24D02A60BC8F19FB04E45',X'1874447B3E4C4223BFA9193F0222494E','2026-12-14 11:16:15','保存','{"SR":{"sr_ID":"1874447B3E4C4223BFA9193F0222494E","sr_TypeID":103,"sr_Code":"H103-00002","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21","sr_Date":"2026-01-01","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":1925,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"350F2F5E04234D1A993D756017979366","sre_TypeID":103,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11","sre_CmNM":"商品","sre_Unit":"","sre_Num":50,"sre_BNum":50,"sre_Price":9.75,"sre_Amount":487.5,"sre_BAmount":487.5,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"1874447B3E4C4223BFA9193F0222494E","sre_CostNum":50,"sre_CostAmount":487.5,"sre_Time":1767237375669,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},{"sre_ID":"5AE088F0B35D4133831F67B837E4A6AF","sre_TypeID":103,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12","sre_CmNM":"商品","sre_Unit":"","sre_Num":50,"sre_BNum":50,"sre_Price":10.75,"sre_Amount":537.5,"sre_BAmount":537.5,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"1874447B3E4C4223BFA9193F0222494E","sre_CostNum":50,"sre_CostAmount":537.5,"sre_Time":1767237375669,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},{"sre_ID":"5F0004C218D04D04A3DFCD9F3C5410E7","sre_TypeID":103,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16","sre_CmNM":"商品","sre_Unit":"","sre_Num":50,"sre_BNum":50,"sre_Price":8,"sre_Amount":400,"sre_BAmount":400,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"1874447B3E4C4223BFA9193F0222494E","sre_CostNum":50,"sre_CostAmount":400,"sre_Time":1767237375669,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},{"sre_ID":"6C160AF4C05046FC9358DD7850F024FC","sre_TypeID":103,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC14","sre_CmNM":"商品","sre_Unit":"","sre_Num":30,"sre_BNum":30,"sre_Price":3,"sre_Amount":90,"sre_BAmount":90,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"B12","sre_IsIMEI":1,"State":1,"sre_SRID":"1874447B3E4C4223BFA9193F0222494E","sre_CostNum":30,"sre_CostAmount":90,"sre_Time":1767237375669,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},{"sre_ID":"927C0ACFC25049ED94640EE43DB461BE","sre_TypeID":103,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":200,"sre_Amount":200,"sre_BAmount":200,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"S12-1","sre_IsIMEI":1,"State":1,"sre_SRID":"1874447B3E4C4223BFA9193F0222494E","sre_CostNum":1,"sre_CostAmount":200,"sre_Time":1767237375669,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},{"sre_ID":"36F6D32FC19440C5BF87D28C15CCCB76","sre_TypeID":103,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":210,"sre_Amount":210,"sre_BAmount":210,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"S12-2","sre_IsIMEI":1,"State":1,"sre_SRID":"1874447B3E4C4223BFA9193F0222494E","sre_CostNum":1,"sre_CostAmount":210,"sre_Time":1767237375669,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'DDB2569FF31E4B09A6D6417F8E6A2727',X'1874447B3E4C4223BFA9193F0222494E','2026-12-14 11:16:15','审核','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'CC9B9D80D135493285015AA847727396',X'BA8F403B8E8340479AE411A951A4B1FF','2026-12-14 11:16:15','保存','{"SR":{"sr_ID":"BA8F403B8E8340479AE411A951A4B1FF","sr_TypeID":103,"sr_Code":"H103-00003","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21","sr_Date":"2026-01-01","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":1625,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"B1C8A043C26644D7866F748B6A1B9F38","sre_TypeID":103,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11","sre_CmNM":"商品","sre_Unit":"","sre_Num":50,"sre_BNum":50,"sre_Price":9,"sre_Amount":450,"sre_BAmount":450,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"BA8F403B8E8340479AE411A951A4B1FF","sre_CostNum":50,"sre_CostAmount":450,"sre_Time":1767237375689,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},{"sre_ID":"043F1DB1ED3245198DD8E6DD55C73A42","sre_TypeID":103,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12","sre_CmNM":"商品","sre_Unit":"","sre_Num":50,"sre_BNum":50,"sre_Price":9.25,"sre_Amount":462.5,"sre_BAmount":462.5,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"BA8F403B8E8340479AE411A951A4B1FF","sre_CostNum":50,"sre_CostAmount":462.5,"sre_Time":1767237375689,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},{"sre_ID":"65FEDD53274C421BA9BA66A5094B14A2","sre_TypeID":103,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16","sre_CmNM":"商品","sre_Unit":"","sre_Num":50,"sre_BNum":50,"sre_Price":4.25,"sre_Amount":212.5,"sre_BAmount":212.5,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"BA8F403B8E8340479AE411A951A4B1FF","sre_CostNum":50,"sre_CostAmount":212.5,"sre_Time":1767237375689,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},{"sre_ID":"72359BD44EFB495ABB0C84A0AE75FC72","sre_TypeID":103,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC14","sre_CmNM":"商品","sre_Unit":"","sre_Num":30,"sre_BNum":30,"sre_Price":3,"sre_Amount":90,"sre_BAmount":90,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"B13","sre_IsIMEI":1,"State":1,"sre_SRID":"BA8F403B8E8340479AE411A951A4B1FF","sre_CostNum":30,"sre_CostAmount":90,"sre_Time":1767237375689,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},{"sre_ID":"5B20AC200C5B4193BFF1E110753CC43C","sre_TypeID":103,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":200,"sre_Amount":200,"sre_BAmount":200,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"S13-1","sre_IsIMEI":1,"State":1,"sre_SRID":"BA8F403B8E8340479AE411A951A4B1FF","sre_CostNum":1,"sre_CostAmount":200,"sre_Time":1767237375689,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},{"sre_ID":"40DD3B916D0040199ADDC77A2C257ECB","sre_TypeID":103,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":210,"sre_Amount":210,"sre_BAmount":210,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"S13-2","sre_IsIMEI":1,"State":1,"sre_SRID":"BA8F403B8E8340479AE411A951A4B1FF","sre_CostNum":1,"sre_CostAmount":210,"sre_Time":1767237375689,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'97A1905D938B45D2AEB3BAD85F3E1C77',X'BA8F403B8E8340479AE411A951A4B1FF','2026-12-14 11:16:15','审核','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'03105582C7F648258A8C063CE5E031B3',X'C41666EC077D43498133A6394A4C2216','2026-12-14 11:16:15','保存','{"SR":{"sr_ID":"C41666EC077D43498133A6394A4C2216","sr_TypeID":203,"sr_Code":"H203-00004","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22","sr_Date":"2026-01-02","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":30,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"EC02A4E709D9439A800A1B30A0D809C7","sre_TypeID":203,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16","sre_CmNM":"商品","sre_Unit":"","sre_Num":2,"sre_BNum":2,"sre_Price":15,"sre_Amount":30,"sre_BAmount":30,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"C41666EC077D43498133A6394A4C2216","sre_CostNum":2,"sre_CostAmount":8.5,"sre_Time":1767323775712,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'7232EFF0003349AE970ED1B3A217DA4A',X'C41666EC077D43498133A6394A4C2216','2026-12-14 11:16:15','审核','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'943081E5384F4B59A93499A97740EF44',X'C71800AAF4E442838D5FFB5BA3154355','2026-12-14 11:16:15','保存','{"SR":{"sr_ID":"C71800AAF4E442838D5FFB5BA3154355","sr_TypeID":103,"sr_Code":"H103-00005","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22","sr_Date":"2026-01-16","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":135,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"C693D4BA0DE9436EABC9BE0AF254CB89","sre_TypeID":103,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11","sre_CmNM":"商品","sre_Unit":"箱","sre_Num":5,"sre_BNum":60,"sre_Price":27,"sre_Amount":135,"sre_BAmount":135,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"C71800AAF4E442838D5FFB5BA3154355","sre_CostNum":60,"sre_CostAmount":135,"sre_Time":1768533375739,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'637AA3FF2F3A48BBA6D93142DEEDA550',X'C71800AAF4E442838D5FFB5BA3154355','2026-12-14 11:16:15','审核','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'FB27748DCC034CF0BAF3FE841977F641',X'FDBF3F3EF41448D2B211F922DF35B281','2026-12-14 11:16:15','保存','{"SR":{"sr_ID":"FDBF3F3EF41448D2B211F922DF35B281","sr_TypeID":204,"sr_Code":"H204-00006","sr_CustID":"","sr_Date":"2026-01-07","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":6,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"FA8038EEDF1B48F291CE5B4EA8FAC481","sre_TypeID":204,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":6,"sre_Amount":6,"sre_BAmount":6,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"FDBF3F3EF41448D2B211F922DF35B281","sre_CostNum":1,"sre_CostAmount":2.25,"sre_Time":1767755775753,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'1C90D62109B04700B83DC61A5210082D',X'FDBF3F3EF41448D2B211F922DF35B281','2026-12-14 11:16:15','审核','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'0460ED61478E41B89192642A37BE0597',X'2057AEA82F6F4D27BA6253B7E4A663E6','2026-12-14 11:16:15','保存','{"SR":{"sr_ID":"2057AEA82F6F4D27BA6253B7E4A663E6","sr_TypeID":201,"sr_Code":"H201-00007","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13","sr_Date":"2026-01-30","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_ArDate":"2026-01-29","sr_SumMoney":100,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"9F988EDC92CD45BC91D0A70C539D6FA9","sre_TypeID":201,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11","sre_CmNM":"商品","sre_Unit":"","sre_Num":10,"sre_BNum":10,"sre_Price":10,"sre_Amount":100,"sre_BAmount":100,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"2057AEA82F6F4D27BA6253B7E4A663E6","sre_CostNum":10,"sre_CostAmount":22.5,"sre_Time":1769742975772,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'F27E4EB0B6C048C286B9D749E07F5E7A',X'2057AEA82F6F4D27BA6253B7E4A663E6','2026-12-14 11:16:15','审核','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'DC22ABFEE8B24876B06E2E70CB6B6C50',X'538125F6416E4B6BBCB7392D25B24B16','2026-12-14 11:16:15','保存','{"SR":{"sr_ID":"538125F6416E4B6BBCB7392D25B24B16","sr_TypeID":202,"sr_Code":"H202-00008","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13","sr_Date":"2026-01-30","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":40,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"52B08C8E858540BFA51BDCD7F72E1D82","sre_TypeID":202,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11","sre_CmNM":"商品","sre_Unit":"","sre_Num":4,"sre_BNum":4,"sre_Price":10,"sre_Amount":40,"sre_BAmount":40,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"9F988EDC92CD45BC91D0A70C539D6FA9","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"538125F6416E4B6BBCB7392D25B24B16","sre_CostNum":4,"sre_CostAmount":9,"sre_Time":1769742975792,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'AA77784C7C06439DAB4EEAC69ECCE9AB',X'538125F6416E4B6BBCB7392D25B24B16','2026-12-14 11:16:15','审核','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'EC21F0EFAC734A338EDFF0AB315A434C',X'C5617BC67A894B6D856229AADE575DA2','2026-12-14 11:16:15','保存','{"SR":{"sr_ID":"C5617BC67A894B6D856229AADE575DA2","sr_TypeID":222,"sr_Code":"H222-00009","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13","sr_Date":"2026-01-30","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":10,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"3C3D0EE03CA24AD793873865F8E8DDD1","sre_TypeID":222,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":10,"sre_Amount":10,"sre_BAmount":10,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"9F988EDC92CD45BC91D0A70C539D6FA9","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"C5617BC67A894B6D856229AADE575DA2","sre_CostNum":1,"sre_CostAmount":2.25,"sre_Time":1769742975801,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'1261546A084441D7B56770ACA04BFFC0',X'C5617BC67A894B6D856229AADE575DA2','2026-12-14 11:16:15','审核','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'837FB9BC7007445082321A9D53D803BC',X'4CA2B687D14548989E5E39E17DBA0974','2026-12-14 11:16:15','保存','{"SR":{"sr_ID":"4CA2B687D14548989E5E39E17DBA0974","sr_TypeID":299,"sr_Code":"H299-00010","sr_CustID":"","sr_Date":"2026-01-29","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sr_DepotToID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sr_GuyID":"","State":1,"sr_SumMoney":0,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"654FAB3E43E04CEB909A726110B90C5B","sre_TypeID":299,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":0,"sre_Amount":0,"sre_BAmount":0,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sre_DepotToID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SREID":"9509EFB76AB0479E8E6B9B0DDA8BC048","sre_SRID":"4CA2B687D14548989E5E39E17DBA0974","sre_CostNum":1,"sre_CostAmount":4.25,"sre_Time":1769656575820,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},{"sre_ID":"9509EFB76AB0479E8E6B9B0DDA8BC048","sre_TypeID":199,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":0,"sre_Amount":0,"sre_BAmount":0,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sre_DepotToID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SREID":"654FAB3E43E04CEB909A726110B90C5B","sre_Depot":"","sre_DepotTo":"","sre_IsValued":1,"sre_SRID":"4CA2B687D14548989E5E39E17DBA0974","sre_CostNum":1,"sre_CostAmount":4.25,"sre_Time":1769656575820,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'F4DE5F756C7A43168CB9DBC2C5965275',X'4CA2B687D14548989E5E39E17DBA0974','2026-12-14 11:16:15','审核','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'EB5F4B12D51D4792B458C32393E905C6',X'1C002185666C427CB37AEEBBE31661DA','2026-12-14 11:16:15','保存','{"SR":{"sr_ID":"1C002185666C427CB37AEEBBE31661DA","sr_TypeID":203,"sr_Code":"H203-00011","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11","sr_Date":"2026-01-18","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":9,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"71C73C621C214A399166AED3CD51CF76","sre_TypeID":203,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":9,"sre_Amount":9,"sre_BAmount":9,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"1C002185666C427CB37AEEBBE31661DA","sre_CostNum":1,"sre_CostAmount":4.25,"sre_Time":1768706175836,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'2B0F3B01D5D543D685166C6EBDE02B21',X'1C002185666C427CB37AEEBBE31661DA','2026-12-14 11:16:15','审核','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'A70AB664863544A8ABBF0ADF9ED79D88',X'1C002185666C427CB37AEEBBE31661DA','2026-12-14 11:16:15','弃审','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'FC6C1348B8684AA3AAAAC457D6EC0F4F',X'1C002185666C427CB37AEEBBE31661DA','2026-12-14 11:16:15','作废','{"sr_ID":"1C002185666C427CB37AEEBBE31661DA","State":2}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'49FAF838E5CC46D38FEFC8E5C7EC95F9',X'B83BB34A348944D7A741A87F9C368AD2','2026-12-14 11:16:15','保存','{"SR":{"sr_ID":"B83BB34A348944D7A741A87F9C368AD2","sr_TypeID":103,"sr_Code":"H103-00012","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22","sr_Date":"2026-01-22","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":20,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"AE996EF486704602B5F8D559B10EEF84","sre_TypeID":103,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12","sre_CmNM":"商品","sre_Unit":"","sre_Num":8,"sre_BNum":8,"sre_Price":2.5,"sre_Amount":20,"sre_BAmount":20,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"B83BB34A348944D7A741A87F9C368AD2","sre_CostNum":8,"sre_CostAmount":20,"sre_Time":1769051775859,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'7ACFB9A68E0940878785ECFF0719CD9F',X'B83BB34A348944D7A741A87F9C368AD2','2026-12-14 11:16:15','审核','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'3705B8D28A184649A23EFF286B249EA0',X'1CFA9E76C43E4E66977174D3BA870D67','2026-12-14 11:16:15','保存','{"SR":{"sr_ID":"1CFA9E76C43E4E66977174D3BA870D67","sr_TypeID":223,"sr_Code":"H223-00013","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12","sr_Date":"2026-01-13","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":21,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"FD8FFEA537794884A4BA07A97DF59D9D","sre_TypeID":223,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":21,"sre_Amount":21,"sre_BAmount":21,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"1CFA9E76C43E4E66977174D3BA870D67","sre_CostNum":1,"sre_CostAmount":2.5,"sre_Time":1768274175873,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'FE3111926FE2433DA78A5D2F3BD41223',X'1CFA9E76C43E4E66977174D3BA870D67','2026-12-14 11:16:15','审核','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'631626DED2FE4F5593EABFC4D85630F8',X'A8ECB2A46FCF4686AFD173BF4886C520','2026-12-14 11:16:15','保存','{"SR":{"sr_ID":"A8ECB2A46FCF4686AFD173BF4886C520","sr_TypeID":103,"sr_Code":"H103-00014","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22","sr_Date":"2026-01-03","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":315,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"5ECA223B6FDD4E2BBC3DD890DDC3E053","sre_TypeID":103,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11","sre_CmNM":"商品","sre_Unit":"箱","sre_Num":7,"sre_BNum":84,"sre_Price":45,"sre_Amount":315,"sre_BAmount":315,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"A8ECB2A46FCF4686AFD173BF4886C520","sre_CostNum":84,"sre_CostAmount":315,"sre_Time":1767410175884,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{"fn_ID":"164AF3E241F84E599BAA519D29A38BC9","fn_TypeID":501,"fn_Code":"P14","fn_IsSR":2,"fn_GuyID":"","State":1,"fn_SRID":"A8ECB2A46FCF4686AFD173BF4886C520","fn_Auditing":0,"fn_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22","fn_ProjectID":"","fn_Date":"2026-01-03","AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRFE":[{"fne_ID":"239271BCCDEA4F9EA33D565E6CFCB339","fne_SbjCode":1201,"fne_Money":2,"fne_FnAccID":"","State":1,"fne_SRID":"A8ECB2A46FCF4686AFD173BF4886C520","fne_Date":"2026-01-03","fne_Auditing":0,"fne_FNID":"164AF3E241F84E599BAA519D29A38BC9"},{"fne_ID":"A951DE35456C4BD0B783BA0A06F28E65","fne_SbjCode":1101,"fne_Money":1,"fne_FnAccID":"","State":1,"fne_SRID":"A8ECB2A46FCF4686AFD173BF4886C520","fne_Date":"2026-01-03","fne_Auditing":0,"fne_FNID":"164AF3E241F84E599BAA519D29A38BC9"},{"fne_ID":"4CEB624D56F945BEAADD431AC6D8F485","fne_SbjCode":1301,"fne_Money":157,"fne_FnAccID":"FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11","State":1,"fne_SRID":"A8ECB2A46FCF4686AFD173BF4886C520","fne_Date":"2026-01-03","fne_Auditing":0,"fne_FNID":"164AF3E241F84E599BAA519D29A38BC9"}],"IsAudit":1}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'ED6D40EB0DFB48AAAAD1A3DC1445B426',X'A8ECB2A46FCF4686AFD173BF4886C520','2026-12-14 11:16:15','审核','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'382E864510F545089318F49B5C79B2ED',X'9B62932653BF45DD8522079FBD045BAD','2026-12-14 11:16:15','保存','{"SR":{"sr_ID":"9B62932653BF45DD8522079FBD045BAD","sr_TypeID":123,"sr_Code":"H123-00015","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22","sr_Date":"2026-01-26","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":2.5,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"A06F921CB54340ADBC92F94FEC4E9044","sre_TypeID":123,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":2.5,"sre_Amount":2.5,"sre_BAmount":2.5,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"9B62932653BF45DD8522079FBD045BAD","sre_CostNum":1,"sre_CostAmount":2.5,"sre_Time":1769397375913,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'A2C2F9183EE543928FB60BE1ABD0A734',X'9B62932653BF45DD8522079FBD045BAD','2026-12-14 11:16:15','审核','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'17F15869834A4B2AAC6E62ED084D0E1C',X'DA22E04A0ADC4E2189DADE76FD485C7B','2026-12-14 11:16:15','保存','{"SR":{"sr_ID":"DA22E04A0ADC4E2189DADE76FD485C7B","sr_TypeID":103,"sr_Code":"H103-00016","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22","sr_Date":"2026-01-25","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":42,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"858D5E5025404A77837E5571AB66B65B","sre_TypeID":103,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16","sre_CmNM":"商品","sre_Unit":"","sre_Num":4,"sre_BNum":4,"sre_Price":10.5,"sre_Amount":42,"sre_BAmount":42,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"DA22E04A0ADC4E2189DADE76FD485C7B","sre_CostNum":4,"sre_CostAmount":42,"sre_Time":1769310975925,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{"fn_ID":"D47ED57CF53B467FA074729C4E50ED8B","fn_TypeID":501,"fn_Code":"P16","fn_IsSR":2,"fn_GuyID":"","State":1,"fn_SRID":"DA22E04A0ADC4E2189DADE76FD485C7B","fn_Auditing":0,"fn_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22","fn_ProjectID":"","fn_Date":"2026-01-25","AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRFE":[{"fne_ID":"C03C3AC693AB4B33AC502D4D75D13C22","fne_SbjCode":1201,"fne_Money":2,"fne_FnAccID":"","State":1,"fne_SRID":"DA22E04A0ADC4E2189DADE76FD485C7B","fne_Date":"2026-01-25","fne_Auditing":0,"fne_FNID":"D47ED57CF53B467FA074729C4E50ED8B"},{"fne_ID":"1A6061A27E174E109AB5F7C75366C6B8","fne_SbjCode":1101,"fne_Money":1,"fne_FnAccID":"","State":1,"fne_SRID":"DA22E04A0ADC4E2189DADE76FD485C7B","fne_Date":"2026-01-25","fne_Auditing":0,"fne_FNID":"D47ED57CF53B467FA074729C4E50ED8B"},{"fne_ID":"1E015FEFB3EB41E484C460335FA8CD5A","fne_SbjCode":1301,"fne_Money":21,"fne_FnAccID":"FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11","State":1,"fne_SRID":"DA22E04A0ADC4E2189DADE76FD485C7B","fne_Date":"2026-01-25","fne_Auditing":0,"fne_FNID":"D47ED57CF53B467FA074729C4E50ED8B"}],"IsAudit":1}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'C0F1FD831D834E809A98EA2A84CD5008',X'DA22E04A0ADC4E2189DADE76FD485C7B','2026-12-14 11:16:15','审核','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'D64D0BFDFCB44238B88E4CB3F0FCFAA8',X'93C8FFCA273543C79AED0C2EF6D8AE06','2026-12-14 11:16:15','保存','{"SR":{"sr_ID":"93C8FFCA273543C79AED0C2EF6D8AE06","sr_TypeID":203,"sr_Code":"H203-00017","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12","sr_Date":"2026-01-28","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":43,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"C16173CA24AE4E70BD734D73C698AC07","sre_TypeID":203,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11","sre_CmNM":"商品","sre_Unit":"","sre_Num":2,"sre_BNum":2,"sre_Price":21.5,"sre_Amount":43,"sre_BAmount":43,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"93C8FFCA273543C79AED0C2EF6D8AE06","sre_CostNum":2,"sre_CostAmount":4.5,"sre_Time":1769570175934,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'2A0F3C210148494AB02621F125734316',X'93C8FFCA273543C79AED0C2EF6D8AE06','2026-12-14 11:16:15','审核','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'2CF067539A1A49EFA49FB8C929B8A6D3',X'E53BFDE42B0A46BC93C5BD18D6A830A5','2026-12-14 11:16:15','保存','{"SR":{"sr_ID":"E53BFDE42B0A46BC93C5BD18D6A830A5","sr_TypeID":201,"sr_Code":"H201-00018","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12","sr_Date":"2026-01-06","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_ArDate":"2026-02-16","sr_SumMoney":100,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"5535D8C389774945BE95C2FE37D0AB89","sre_TypeID":201,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11","sre_CmNM":"商品","sre_Unit":"","sre_Num":10,"sre_BNum":10,"sre_Price":10,"sre_Amount":100,"sre_BAmount":100,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"E53BFDE42B0A46BC93C5BD18D6A830A5","sre_CostNum":10,"sre_CostAmount":22.5,"sre_Time":1767669375941,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'6A4FEB3C761F4ACB90F9F9E33DE2ACC9',X'E53BFDE42B0A46BC93C5BD18D6A830A5','2026-12-14 11:16:15','审核','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'B8DCA359E1E24A38A3C85CE0DF85EB48',X'C333B2DB15CB44D2A431F848130F6803','2026-12-14 11:16:15','保存','{"SR":{"sr_ID":"C333B2DB15CB44D2A431F848130F6803","sr_TypeID":202,"sr_Code":"H202-00019","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12","sr_Date":"2026-01-06","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":40,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"B0A96D7C1E4542C6998D8EA6783A5605","sre_TypeID":202,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11","sre_CmNM":"商品","sre_Unit":"","sre_Num":4,"sre_BNum":4,"sre_Price":10,"sre_Amount":40,"sre_BAmount":40,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"5535D8C389774945BE95C2FE37D0AB89","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"C333B2DB15CB44D2A431F848130F6803","sre_CostNum":4,"sre_CostAmount":9,"sre_Time":1767669375947,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'3FE1477CDD5E467BA43D14D096553A8C',X'C333B2DB15CB44D2A431F848130F6803','2026-12-14 11:16:15','审核','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'6E5C4C71CE294B498CED2842D8CA4898',X'85B5EB28B5B24CE1BE65F7F2BFE9EA33','2026-12-14 11:16:15','保存','{"SR":{"sr_ID":"85B5EB28B5B24CE1BE65F7F2BFE9EA33","sr_TypeID":222,"sr_Code":"H222-00020","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12","sr_Date":"2026-01-06","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":10,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"19738D306AE4427695965E1B634AE920","sre_TypeID":222,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":10,"sre_Amount":10,"sre_BAmount":10,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"5535D8C389774945BE95C2FE37D0AB89","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"85B5EB28B5B24CE1BE65F7F2BFE9EA33","sre_CostNum":1,"sre_CostAmount":2.25,"sre_Time":1767669375955,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'5F54B7C18A3C4C5E8E86E7F932F5EA65',X'85B5EB28B5B24CE1BE65F7F2BFE9EA33','2026-12-14 11:16:15','审核','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'6A7687AE1E11497BB267D77C40332966',X'9B350527F6104EAA9B53119892B18FD3','2026-12-14 11:16:15','保存','{"SR":{"sr_ID":"9B350527F6104EAA9B53119892B18FD3","sr_TypeID":203,"sr_Code":"H203-00021","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13","sr_Date":"2026-01-24","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":9,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"26E036A24C224522A1A0367787830183","sre_TypeID":203,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":9,"sre_Amount":9,"sre_BAmount":9,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"9B350527F6104EAA9B53119892B18FD3","sre_CostNum":1,"sre_CostAmount":2.25,"sre_Time":1769224575962,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'351FEB499EB74E61822FD065F637034A',X'9B350527F6104EAA9B53119892B18FD3','2026-12-14 11:16:15','审核','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'08771124DAE04BE5AECABB46600A0965',X'9B350527F6104EAA9B53119892B18FD3','2026-12-14 11:16:15','弃审','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'E1F86020F19E435D9C99D463C58008F6',X'9B350527F6104EAA9B53119892B18FD3','2026-12-14 11:16:15','作废','{"sr_ID":"9B350527F6104EAA9B53119892B18FD3","State":2}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'10B5C497A87D41D4A0100F50E74C0524',X'A32963B561E9405C9BA1962F7096CAED','2026-12-14 11:16:15','保存','{"SR":{"sr_ID":"A32963B561E9405C9BA1962F7096CAED","sr_TypeID":104,"sr_Code":"H104-00022","sr_CustID":"","sr_Date":"2026-01-15","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":8,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"C745B08198A64A11BD24A66253CF052A","sre_TypeID":104,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":8,"sre_Amount":8,"sre_BAmount":8,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"A32963B561E9405C9BA1962F7096CAED","sre_CostNum":1,"sre_CostAmount":8,"sre_Time":1768446975992,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:15","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'8A822CDC48C645AAA176BD740E52DDAB',X'A32963B561E9405C9BA1962F7096CAED','2026-12-14 11:16:15','审核','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'65EFF5AF29BA48B4997CC1A18C93C55E',X'156CDA03559E4BD3A065B0CC64364A63','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"156CDA03559E4BD3A065B0CC64364A63","sr_TypeID":104,"sr_Code":"H104-00023","sr_CustID":"","sr_Date":"2026-01-21","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":8.5,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"647F2A5E36E942F2897F969844E5D423","sre_TypeID":104,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":8.5,"sre_Amount":8.5,"sre_BAmount":8.5,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"156CDA03559E4BD3A065B0CC64364A63","sre_CostNum":1,"sre_CostAmount":8.5,"sre_Time":1768965376007,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'6D5D508457154B338E2F1E1005E1C4C3',X'156CDA03559E4BD3A065B0CC64364A63','2026-12-14 11:16:16','审核','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'7ADF6482BA264C81AAA99C394CC3913D',X'3913B526585147B886F3791E09B6ECA8','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"3913B526585147B886F3791E09B6ECA8","sr_TypeID":103,"sr_Code":"H103-00024","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21","sr_Date":"2026-01-07","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":47.5,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"72C2F494F3BD48869EBEBB87896DB06F","sre_TypeID":103,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12","sre_CmNM":"商品","sre_Unit":"","sre_Num":5,"sre_BNum":5,"sre_Price":9.5,"sre_Amount":47.5,"sre_BAmount":47.5,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"3913B526585147B886F3791E09B6ECA8","sre_CostNum":5,"sre_CostAmount":47.5,"sre_Time":1767755776013,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'E8609ED7D9854228940D0FF60BE982BE',X'3913B526585147B886F3791E09B6ECA8','2026-12-14 11:16:16','审核','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'37C6ED4D64524467B00AC66131C7C459',X'81CE28F98DD64F68A1653B8278664B7A','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"81CE28F98DD64F68A1653B8278664B7A","sr_TypeID":103,"sr_Code":"H103-00025","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21","sr_Date":"2026-01-11","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":11,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"1E1A3C32F4B74442BE679289A47AFF24","sre_TypeID":103,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16","sre_CmNM":"商品","sre_Unit":"","sre_Num":2,"sre_BNum":2,"sre_Price":5.5,"sre_Amount":11,"sre_BAmount":11,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"81CE28F98DD64F68A1653B8278664B7A","sre_CostNum":2,"sre_CostAmount":11,"sre_Time":1768101376019,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{"fn_ID":"BFA87A6FC125466E8121B85E2425AB22","fn_TypeID":501,"fn_Code":"P25","fn_IsSR":2,"fn_GuyID":"","State":1,"fn_SRID":"81CE28F98DD64F68A1653B8278664B7A","fn_Auditing":0,"fn_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21","fn_ProjectID":"","fn_Date":"2026-01-11","AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRFE":[{"fne_ID":"D781331A05F247239E22290BE225918A","fne_SbjCode":1201,"fne_Money":2,"fne_FnAccID":"","State":1,"fne_SRID":"81CE28F98DD64F68A1653B8278664B7A","fne_Date":"2026-01-11","fne_Auditing":0,"fne_FNID":"BFA87A6FC125466E8121B85E2425AB22"},{"fne_ID":"DF660D7AA32C4FB9AAD7DF140DF7A913","fne_SbjCode":1101,"fne_Money":1,"fne_FnAccID":"","State":1,"fne_SRID":"81CE28F98DD64F68A1653B8278664B7A","fne_Date":"2026-01-11","fne_Auditing":0,"fne_FNID":"BFA87A6FC125466E8121B85E2425AB22"},{"fne_ID":"07BBB2ACEA744A16803088BE86D2D174","fne_SbjCode":1301,"fne_Money":5,"fne_FnAccID":"FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11","State":1,"fne_SRID":"81CE28F98DD64F68A1653B8278664B7A","fne_Date":"2026-01-11","fne_Auditing":0,"fne_FNID":"BFA87A6FC125466E8121B85E2425AB22"}],"IsAudit":1}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'313559332B8A47F682317B72F145DE0C',X'81CE28F98DD64F68A1653B8278664B7A','2026-12-14 11:16:16','审核','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'8DAE4C0A83B4461DA70C721D2437A06A',X'12CFB1B9187749889F68F4A3FF9EB849','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"12CFB1B9187749889F68F4A3FF9EB849","sr_TypeID":203,"sr_Code":"H203-00026","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11","sr_Date":"2026-01-11","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":9,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"A6ECAF0B5A6B4D169E0F066F2FCA15F1","sre_TypeID":203,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":9,"sre_Amount":9,"sre_BAmount":9,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"12CFB1B9187749889F68F4A3FF9EB849","sre_CostNum":1,"sre_CostAmount":10.5,"sre_Time":1768101376032,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'4AB6138DC9E34DEA99CB10B28646E406',X'12CFB1B9187749889F68F4A3FF9EB849','2026-12-14 11:16:16','审核','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'CBF67A72ED5A4F0D8A315B370507EF85',X'12CFB1B9187749889F68F4A3FF9EB849','2026-12-14 11:16:16','弃审','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'3AC9C7AF749343B79D0B65A9C013417F',X'12CFB1B9187749889F68F4A3FF9EB849','2026-12-14 11:16:16','作废','{"sr_ID":"12CFB1B9187749889F68F4A3FF9EB849","State":2}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'2C0BCF7AC24F454B858803D79CA4F17F',X'95A331E9B53D45DF998F52D7AE9310F9','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"95A331E9B53D45DF998F52D7AE9310F9","sr_TypeID":104,"sr_Code":"H104-00027","sr_CustID":"","sr_Date":"2026-01-08","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":3.25,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"E578FB2834F647729B800DB34A47A51D","sre_TypeID":104,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":3.25,"sre_Amount":3.25,"sre_BAmount":3.25,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"95A331E9B53D45DF998F52D7AE9310F9","sre_CostNum":1,"sre_CostAmount":3.25,"sre_Time":1767842176050,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'C52E4B4923D7454FB5217573E5ED38E0',X'95A331E9B53D45DF998F52D7AE9310F9','2026-12-14 11:16:16','审核','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'24E35F13307642D696E5DD9227AC62EE',X'8929C0E5A0104B40BCA8A5ED44E0ED37','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"8929C0E5A0104B40BCA8A5ED44E0ED37","sr_TypeID":123,"sr_Code":"H123-00028","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22","sr_Date":"2026-01-13","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":5.5,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"8C98C07E8F7046BFB87C17A71D5B21B4","sre_TypeID":123,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":5.5,"sre_Amount":5.5,"sre_BAmount":5.5,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"8929C0E5A0104B40BCA8A5ED44E0ED37","sre_CostNum":1,"sre_CostAmount":2.5,"sre_Time":1768274176055,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'8689A79896A244A68CC1470F631D5A0D',X'8929C0E5A0104B40BCA8A5ED44E0ED37','2026-12-14 11:16:16','审核','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'B0B814DD9D1747A6AB13C77120C10B63',X'F0652C40319E4C48B0519ED058D514B0','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"F0652C40319E4C48B0519ED058D514B0","sr_TypeID":203,"sr_Code":"H203-00029","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12","sr_Date":"2026-01-18","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":53.5,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"DC7C25E1A53048D58BA4B3981ACFAE32","sre_TypeID":203,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12","sre_CmNM":"商品","sre_Unit":"","sre_Num":7,"sre_BNum":7,"sre_Price":5.5,"sre_Amount":38.5,"sre_BAmount":38.5,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"F0652C40319E4C48B0519ED058D514B0","sre_CostNum":7,"sre_CostAmount":17.5,"sre_Time":1768706176061,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},{"sre_ID":"6E88F417D23E4BE5888583EB50458290","sre_TypeID":203,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC13","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":15,"sre_Amount":15,"sre_BAmount":15,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"F0652C40319E4C48B0519ED058D514B0","sre_CostNum":1,"sre_CostAmount":0,"sre_Time":1768706176061,"sre_Auditing":0,"AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{"fn_ID":"868EA1E0DF024AE4A3D62852899FC930","fn_TypeID":601,"fn_Code":"P29","fn_IsSR":2,"fn_GuyID":"","State":1,"fn_SRID":"F0652C40319E4C48B0519ED058D514B0","fn_Auditing":0,"fn_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12","fn_ProjectID":"","fn_Date":"2026-01-18","AccPer":202601,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRFE":[{"fne_ID":"4AFCEA89020B47ABA70FACF2032C03B6","fne_SbjCode":2201,"fne_Money":3,"fne_FnAccID":"","State":1,"fne_SRID":"F0652C40319E4C48B0519ED058D514B0","fne_Date":"2026-01-18","fne_Auditing":0,"fne_FNID":"868EA1E0DF024AE4A3D62852899FC930"},{"fne_ID":"6F55E62467264DABB7A7D5DDD3F15B67","fne_SbjCode":2101,"fne_Money":1,"fne_FnAccID":"","State":1,"fne_SRID":"F0652C40319E4C48B0519ED058D514B0","fne_Date":"2026-01-18","fne_Auditing":0,"fne_FNID":"868EA1E0DF024AE4A3D62852899FC930"},{"fne_ID":"64D08460CDA546E9B890DD6544220E16","fne_SbjCode":2301,"fne_Money":19,"fne_FnAccID":"FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11","State":1,"fne_SRID":"F0652C40319E4C48B0519ED058D514B0","fne_Date":"2026-01-18","fne_Auditing":0,"fne_FNID":"868EA1E0DF024AE4A3D62852899FC930"}],"IsAudit":1}',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'8D5A72544DAC4F8D8EC1C2846938C8F0',X'F0652C40319E4C48B0519ED058D514B0','2026-12-14 11:16:16','审核','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'B39B60B5B8A142E087573033079072C2',X'78ECB445EBB84BE884337697D651398D','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"78ECB445EBB84BE884337697D651398D","sr_TypeID":203,"sr_Code":"H203-00030","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22","sr_Date":"2026-02-02","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":30,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"6C64950F83044A78A3B29CDAB7650FFC","sre_TypeID":203,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16","sre_CmNM":"商品","sre_Unit":"","sre_Num":2,"sre_BNum":2,"sre_Price":15,"sre_Amount":30,"sre_BAmount":30,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"78ECB445EBB84BE884337697D651398D","sre_CostNum":2,"sre_CostAmount":21,"sre_Time":1770002176631,"sre_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'1ABDDC1AA2954E6CABBD654E1A277684',X'78ECB445EBB84BE884337697D651398D','2026-12-14 11:16:16','审核','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'5D8D296CC76347A1909396330C456011',X'A2DDD9224B6C48368F2C4821B271E00A','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"A2DDD9224B6C48368F2C4821B271E00A","sr_TypeID":101,"sr_Code":"H101-00031","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22","sr_Date":"2026-02-25","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_ArDate":"2026-01-05","sr_SumMoney":40,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"61372F110DAC415189AD0079547891E9","sre_TypeID":101,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16","sre_CmNM":"商品","sre_Unit":"","sre_Num":8,"sre_BNum":8,"sre_Price":5,"sre_Amount":40,"sre_BAmount":40,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"A2DDD9224B6C48368F2C4821B271E00A","sre_CostNum":8,"sre_CostAmount":84,"sre_Time":1771989376642,"sre_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'3C964E1D37634BD6B1CB7956C8AC6C8B',X'A2DDD9224B6C48368F2C4821B271E00A','2026-12-14 11:16:16','审核','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'295B9192E3FA418BB856502EDA883592',X'24CF3B5A2A1B45CFA238D278620F54F2','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"24CF3B5A2A1B45CFA238D278620F54F2","sr_TypeID":102,"sr_Code":"H102-00032","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22","sr_Date":"2026-02-25","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":25,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"718F84D96909463481713AAA49537BE5","sre_TypeID":102,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16","sre_CmNM":"商品","sre_Unit":"","sre_Num":5,"sre_BNum":5,"sre_Price":5,"sre_Amount":25,"sre_BAmount":25,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"61372F110DAC415189AD0079547891E9","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"24CF3B5A2A1B45CFA238D278620F54F2","sre_CostNum":5,"sre_CostAmount":25,"sre_Time":1771989376681,"sre_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'40E4AB495CAD487287C3CCC0478A3354',X'24CF3B5A2A1B45CFA238D278620F54F2','2026-12-14 11:16:16','审核','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'E77D464D8ABB42A18822A960689789C2',X'0C7B92D3219546C29F45C57129625271','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"0C7B92D3219546C29F45C57129625271","sr_TypeID":101,"sr_Code":"H101-00033","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21","sr_Date":"2026-02-20","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_ArDate":"2026-02-19","sr_SumMoney":40,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"A32C39E6C0204486914DA955F237A9CC","sre_TypeID":101,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16","sre_CmNM":"商品","sre_Unit":"","sre_Num":8,"sre_BNum":8,"sre_Price":5,"sre_Amount":40,"sre_BAmount":40,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"0C7B92D3219546C29F45C57129625271","sre_CostNum":8,"sre_CostAmount":40,"sre_Time":1771557376698,"sre_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'B2458A6D1C8942C9947194D4EC7A160B',X'0C7B92D3219546C29F45C57129625271','2026-12-14 11:16:16','审核','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'9C4B9A3AF0F7450B9A43E7509B8AA774',X'8EC5401E0794444E968DDEE7B996B7F4','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"8EC5401E0794444E968DDEE7B996B7F4","sr_TypeID":102,"sr_Code":"H102-00034","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21","sr_Date":"2026-02-20","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":25,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"8A39ED36B9A241B5BE76676437BD6131","sre_TypeID":102,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16","sre_CmNM":"商品","sre_Unit":"","sre_Num":5,"sre_BNum":5,"sre_Price":5,"sre_Amount":25,"sre_BAmount":25,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"A32C39E6C0204486914DA955F237A9CC","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"8EC5401E0794444E968DDEE7B996B7F4","sre_CostNum":5,"sre_CostAmount":25,"sre_Time":1771557376705,"sre_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'E825F89D1FD84F819C7D64851E9977AD',X'8EC5401E0794444E968DDEE7B996B7F4','2026-12-14 11:16:16','审核','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'B9D71E7E0AEF4613BD10F7AD371C748B',X'B684E1399BE944AC85E7D9A09C7AAE55','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"B684E1399BE944AC85E7D9A09C7AAE55","sr_TypeID":203,"sr_Code":"H203-00035","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12","sr_Date":"2026-02-12","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":28,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"D0499CDE3C6E4964B5F79AFB9451B2AC","sre_TypeID":203,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16","sre_CmNM":"商品","sre_Unit":"","sre_Num":4,"sre_BNum":4,"sre_Price":7,"sre_Amount":28,"sre_BAmount":28,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"B684E1399BE944AC85E7D9A09C7AAE55","sre_CostNum":4,"sre_CostAmount":20,"sre_Time":1770866176713,"sre_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{"fn_ID":"67EE58BCD6EC4781905551FDDFC10ED9","fn_TypeID":601,"fn_Code":"P35","fn_IsSR":2,"fn_GuyID":"","State":1,"fn_SRID":"B684E1399BE944AC85E7D9A09C7AAE55","fn_Auditing":0,"fn_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12","fn_ProjectID":"","fn_Date":"2026-02-12","AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRFE":[{"fne_ID":"A4D349E7FCF1417785B211EFF326AA13","fne_SbjCode":2201,"fne_Money":3,"fne_FnAccID":"","State":1,"fne_SRID":"B684E1399BE944AC85E7D9A09C7AAE55","fne_Date":"2026-02-12","fne_Auditing":0,"fne_FNID":"67EE58BCD6EC4781905551FDDFC10ED9"},{"fne_ID":"1955771B4AD9436793E989DB2FD3F7FA","fne_SbjCode":2101,"fne_Money":1,"fne_FnAccID":"","State":1,"fne_SRID":"B684E1399BE944AC85E7D9A09C7AAE55","fne_Date":"2026-02-12","fne_Auditing":0,"fne_FNID":"67EE58BCD6EC4781905551FDDFC10ED9"},{"fne_ID":"0A0365A2FBC94E62A15DB7BC23EFEA03","fne_SbjCode":2301,"fne_Money":14,"fne_FnAccID":"FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11","State":1,"fne_SRID":"B684E1399BE944AC85E7D9A09C7AAE55","fne_Date":"2026-02-12","fne_Auditing":0,"fne_FNID":"67EE58BCD6EC4781905551FDDFC10ED9"}],"IsAudit":1}',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'AE5651456BC644F992AD41C07F4FFD37',X'B684E1399BE944AC85E7D9A09C7AAE55','2026-12-14 11:16:16','审核','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'B75B0288C89B4AA18105A0F79EBBC3A6',X'B806557F2E5648E59E5394F6FE0E1EF3','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"B806557F2E5648E59E5394F6FE0E1EF3","sr_TypeID":203,"sr_Code":"H203-00036","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12","sr_Date":"2026-02-11","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":260,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"416A77BA8A7E4C8EB3295BE731D6B0C7","sre_TypeID":203,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":260,"sre_Amount":260,"sre_BAmount":260,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"S12-1","sre_IsIMEI":1,"State":1,"sre_SRID":"B806557F2E5648E59E5394F6FE0E1EF3","sre_CostNum":1,"sre_CostAmount":210,"sre_Time":1770779776723,"sre_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'89025CE3099940599BDF852E981FC222',X'B806557F2E5648E59E5394F6FE0E1EF3','2026-12-14 11:16:16','审核','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'5E35F98FD01F456AA7351C0844DC57E1',X'C73D929DDBD5471A9C6EE079E11B4182','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"C73D929DDBD5471A9C6EE079E11B4182","sr_TypeID":104,"sr_Code":"H104-00037","sr_CustID":"","sr_Date":"2026-02-07","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":3.5,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"F2F09EA1DAE64131814073502B203121","sre_TypeID":104,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":3.5,"sre_Amount":3.5,"sre_BAmount":3.5,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"C73D929DDBD5471A9C6EE079E11B4182","sre_CostNum":1,"sre_CostAmount":3.5,"sre_Time":1770434176732,"sre_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'573F8B98F7454618BF48395D32C23FE8',X'C73D929DDBD5471A9C6EE079E11B4182','2026-12-14 11:16:16','审核','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'97FBF6FD072D4E13B8E9C45EEA32FF79',X'202031AB1E29483989015886222E45E6','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"202031AB1E29483989015886222E45E6","sr_TypeID":104,"sr_Code":"H104-00038","sr_CustID":"","sr_Date":"2026-02-01","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":6.25,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"61ADB4D7CF9A4A7A875388960DC49624","sre_TypeID":104,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":6.25,"sre_Amount":6.25,"sre_BAmount":6.25,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"202031AB1E29483989015886222E45E6","sre_CostNum":1,"sre_CostAmount":6.25,"sre_Time":1769915776738,"sre_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'B29D027A4BE541909FA3AA4452764E19',X'202031AB1E29483989015886222E45E6','2026-12-14 11:16:16','审核','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'7F5926032EAA4065811DE548305AE4EA',X'CBFC13A24F8547FF99B881116C340D0F','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"CBFC13A24F8547FF99B881116C340D0F","sr_TypeID":103,"sr_Code":"H103-00039","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22","sr_Date":"2026-02-10","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":60,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"B5E7C0DB9EA74D55BBC93B9E6269F7F1","sre_TypeID":103,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16","sre_CmNM":"商品","sre_Unit":"","sre_Num":8,"sre_BNum":8,"sre_Price":7.5,"sre_Amount":60,"sre_BAmount":60,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"CBFC13A24F8547FF99B881116C340D0F","sre_CostNum":8,"sre_CostAmount":60,"sre_Time":1770693376745,"sre_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'7D21C4FB50AA411D95FA7CD37D39C293',X'CBFC13A24F8547FF99B881116C340D0F','2026-12-14 11:16:16','审核','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'EB97C840EB2642DC8E4F5AD611AEFB92',X'990E8C7AB63543B9A830DFD897D15068','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"990E8C7AB63543B9A830DFD897D15068","sr_TypeID":203,"sr_Code":"H203-00040","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12","sr_Date":"2026-02-26","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":260,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"AE59C13CBD22410C95A28168D35272DE","sre_TypeID":203,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":260,"sre_Amount":260,"sre_BAmount":260,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"S11-1","sre_IsIMEI":1,"State":1,"sre_SRID":"990E8C7AB63543B9A830DFD897D15068","sre_CostNum":1,"sre_CostAmount":210,"sre_Time":1772075776751,"sre_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'5494616667CA40A49D02EC5C0A31F080',X'990E8C7AB63543B9A830DFD897D15068','2026-12-14 11:16:16','审核','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'435F298F4C644E25939901C2D4E532A7',X'70D4357753254331BE19477839834DBF','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"70D4357753254331BE19477839834DBF","sr_TypeID":103,"sr_Code":"H103-00041","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21","sr_Date":"2026-02-04","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":15,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"11F00A5956A24CC1982DFE98CBF7EDD8","sre_TypeID":103,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC14","sre_CmNM":"商品","sre_Unit":"","sre_Num":5,"sre_BNum":5,"sre_Price":3,"sre_Amount":15,"sre_BAmount":15,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"B12N","sre_IsIMEI":1,"State":1,"sre_SRID":"70D4357753254331BE19477839834DBF","sre_CostNum":5,"sre_CostAmount":15,"sre_Time":1770174976759,"sre_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'2B63E80BF4E14BA99FFDE749A32A6408',X'70D4357753254331BE19477839834DBF','2026-12-14 11:16:16','审核','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'28BB6BAE5DC9450998159C44AC2C9D7A',X'611F5E86E99C47668691703DBACEE0C7','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"611F5E86E99C47668691703DBACEE0C7","sr_TypeID":101,"sr_Code":"H101-00042","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21","sr_Date":"2026-02-05","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_ArDate":"2026-02-02","sr_SumMoney":40,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"C06790532C4244F3BC2D9ABDB5F490F7","sre_TypeID":101,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16","sre_CmNM":"商品","sre_Unit":"","sre_Num":8,"sre_BNum":8,"sre_Price":5,"sre_Amount":40,"sre_BAmount":40,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"611F5E86E99C47668691703DBACEE0C7","sre_CostNum":8,"sre_CostAmount":40,"sre_Time":1770261376766,"sre_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'E302660D9E1D489FBD98A738818B5F9C',X'611F5E86E99C47668691703DBACEE0C7','2026-12-14 11:16:16','审核','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'7800C33439ED44AB80B45F19A866AA8B',X'033D389702B746769B6067BEABDE171E','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"033D389702B746769B6067BEABDE171E","sr_TypeID":102,"sr_Code":"H102-00043","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21","sr_Date":"2026-02-05","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":25,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"4F1BF85CF23C409AAD10AB56F195C914","sre_TypeID":102,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16","sre_CmNM":"商品","sre_Unit":"","sre_Num":5,"sre_BNum":5,"sre_Price":5,"sre_Amount":25,"sre_BAmount":25,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"C06790532C4244F3BC2D9ABDB5F490F7","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"033D389702B746769B6067BEABDE171E","sre_CostNum":5,"sre_CostAmount":25,"sre_Time":1770261376773,"sre_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'71BE8776AFB646288E92CA4C3E488335',X'033D389702B746769B6067BEABDE171E','2026-12-14 11:16:16','审核','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'10C11D2CD6564531B8B3AF1D229FE405',X'C7ECD0CE09AB4ABABC47AE512752A937','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"C7ECD0CE09AB4ABABC47AE512752A937","sr_TypeID":122,"sr_Code":"H122-00044","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21","sr_Date":"2026-02-05","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":5,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"A013108DFDE54A17947E1EB23D1C5AB6","sre_TypeID":122,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":5,"sre_Amount":5,"sre_BAmount":5,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"C06790532C4244F3BC2D9ABDB5F490F7","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"C7ECD0CE09AB4ABABC47AE512752A937","sre_CostNum":1,"sre_CostAmount":5,"sre_Time":1770261376780,"sre_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'929A32711A204E20804CDC14CD1CFFD8',X'C7ECD0CE09AB4ABABC47AE512752A937','2026-12-14 11:16:16','审核','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'F23E2A545E024AD08AA1CBFC2E68B364',X'FB4206A6A82541C782BA25AD0A561A2C','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"FB4206A6A82541C782BA25AD0A561A2C","sr_TypeID":204,"sr_Code":"H204-00045","sr_CustID":"","sr_Date":"2026-02-15","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":10,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"72814EDB9F4041DBAE4D51B5148F5538","sre_TypeID":204,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":10,"sre_Amount":10,"sre_BAmount":10,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"FB4206A6A82541C782BA25AD0A561A2C","sre_CostNum":1,"sre_CostAmount":5,"sre_Time":1771125376788,"sre_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'268A8B65BF0B4686A6BD6CE7CC4B0745',X'FB4206A6A82541C782BA25AD0A561A2C','2026-12-14 11:16:16','审核','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'33C10643B361476CA2B32CA4177B6673',X'CE03B9E60F474D08AA4E814BD6634C5F','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"CE03B9E60F474D08AA4E814BD6634C5F","sr_TypeID":299,"sr_Code":"H299-00046","sr_CustID":"","sr_Date":"2026-02-21","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sr_DepotToID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sr_GuyID":"","State":1,"sr_SumMoney":0,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"BA0941A929934A47A1EF83FA5A19DEC8","sre_TypeID":299,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":0,"sre_Amount":0,"sre_BAmount":0,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sre_DepotToID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SREID":"093FC8DC582C40B0A9B9323C0D049A04","sre_SRID":"CE03B9E60F474D08AA4E814BD6634C5F","sre_CostNum":1,"sre_CostAmount":2.5,"sre_Time":1771643776796,"sre_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},{"sre_ID":"093FC8DC582C40B0A9B9323C0D049A04","sre_TypeID":199,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":0,"sre_Amount":0,"sre_BAmount":0,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sre_DepotToID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SREID":"BA0941A929934A47A1EF83FA5A19DEC8","sre_Depot":"","sre_DepotTo":"","sre_IsValued":1,"sre_SRID":"CE03B9E60F474D08AA4E814BD6634C5F","sre_CostNum":1,"sre_CostAmount":2.5,"sre_Time":1771643776796,"sre_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'74BDB9E0349F4210A6387948A71B41B1',X'CE03B9E60F474D08AA4E814BD6634C5F','2026-12-14 11:16:16','审核','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'5BFBBC62029348CBA01BBC525EFB4170',X'C78CCF2CAC2E4D18BF71446A6D5E948E','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"C78CCF2CAC2E4D18BF71446A6D5E948E","sr_TypeID":299,"sr_Code":"H299-00047","sr_CustID":"","sr_Date":"2026-02-15","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sr_DepotToID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sr_GuyID":"","State":1,"sr_SumMoney":0,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"0A36FF12888D48F7ACE409A053771E10","sre_TypeID":299,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":0,"sre_Amount":0,"sre_BAmount":0,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sre_DepotToID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SREID":"182D94BD9AEB4B90A63F4998124408ED","sre_SRID":"C78CCF2CAC2E4D18BF71446A6D5E948E","sre_CostNum":1,"sre_CostAmount":5,"sre_Time":1771125376806,"sre_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},{"sre_ID":"182D94BD9AEB4B90A63F4998124408ED","sre_TypeID":199,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":0,"sre_Amount":0,"sre_BAmount":0,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SREID":"0A36FF12888D48F7ACE409A053771E10","sre_Depot":"","sre_DepotTo":"","sre_IsValued":1,"sre_SRID":"C78CCF2CAC2E4D18BF71446A6D5E948E","sre_CostNum":1,"sre_CostAmount":5,"sre_Time":1771125376806,"sre_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'24C94C5BDADB4263888F4155C003CDF1',X'C78CCF2CAC2E4D18BF71446A6D5E948E','2026-12-14 11:16:16','审核','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'15B607406F0D40AFA34ABF18DFDAD831',X'37C6CEC5865E4C1386A8B5165730E23C','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"37C6CEC5865E4C1386A8B5165730E23C","sr_TypeID":101,"sr_Code":"H101-00048","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21","sr_Date":"2026-02-02","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_ArDate":"2026-02-20","sr_SumMoney":40,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"F840C6F3446A446999F37611AD123170","sre_TypeID":101,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11","sre_CmNM":"商品","sre_Unit":"","sre_Num":8,"sre_BNum":8,"sre_Price":5,"sre_Amount":40,"sre_BAmount":40,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"37C6CEC5865E4C1386A8B5165730E23C","sre_CostNum":8,"sre_CostAmount":18,"sre_Time":1770002176814,"sre_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'941EC26F907546569AAAB68DF4BD01BF',X'37C6CEC5865E4C1386A8B5165730E23C','2026-12-14 11:16:16','审核','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'362A0671561E4B7FB85816F3A7FF734E',X'399C127B1B9248A98578EB3B6377FEC2','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"399C127B1B9248A98578EB3B6377FEC2","sr_TypeID":102,"sr_Code":"H102-00049","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21","sr_Date":"2026-02-02","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":25,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"D24924657A5544A8853F30E5B41102C1","sre_TypeID":102,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11","sre_CmNM":"商品","sre_Unit":"","sre_Num":5,"sre_BNum":5,"sre_Price":5,"sre_Amount":25,"sre_BAmount":25,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"F840C6F3446A446999F37611AD123170","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"399C127B1B9248A98578EB3B6377FEC2","sre_CostNum":5,"sre_CostAmount":25,"sre_Time":1770002176824,"sre_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'1220B4527DD1415B8C77B3E9452171FB',X'399C127B1B9248A98578EB3B6377FEC2','2026-12-14 11:16:16','审核','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'364BE137B0014D6C96F58B240055145A',X'CDFA43AFCAC1411F99790D5920578093','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"CDFA43AFCAC1411F99790D5920578093","sr_TypeID":122,"sr_Code":"H122-00050","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21","sr_Date":"2026-02-02","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":5,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"323D6E1DB21E4225BFAB76E29367D7E0","sre_TypeID":122,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":5,"sre_Amount":5,"sre_BAmount":5,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"F840C6F3446A446999F37611AD123170","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"CDFA43AFCAC1411F99790D5920578093","sre_CostNum":1,"sre_CostAmount":5,"sre_Time":1770002176834,"sre_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'DA2F02C286E0462FA5DEDCF1549A8DEE',X'CDFA43AFCAC1411F99790D5920578093','2026-12-14 11:16:16','审核','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'FF4998D66F3F469C9743AC797E3BB914',X'2F4C223AB1D54570B7262111FC54C675','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"2F4C223AB1D54570B7262111FC54C675","sr_TypeID":204,"sr_Code":"H204-00051","sr_CustID":"","sr_Date":"2026-02-10","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":5.25,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"FD6CC5126D9843C1ADE057322EEBA2D8","sre_TypeID":204,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":5.25,"sre_Amount":5.25,"sre_BAmount":5.25,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"2F4C223AB1D54570B7262111FC54C675","sre_CostNum":1,"sre_CostAmount":5,"sre_Time":1770693376844,"sre_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'5E0EEAF674F24E9CB26E52DC57270295',X'2F4C223AB1D54570B7262111FC54C675','2026-12-14 11:16:16','审核','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'6805B9C3394D4E999FF970580F227923',X'C4746A5B9C8F4F019E5DA4788B298992','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"C4746A5B9C8F4F019E5DA4788B298992","sr_TypeID":299,"sr_Code":"H299-00052","sr_CustID":"","sr_Date":"2026-02-07","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sr_DepotToID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sr_GuyID":"","State":1,"sr_SumMoney":0,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"301E63B72C66429E8E5C26984DF84703","sre_TypeID":299,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":0,"sre_Amount":0,"sre_BAmount":0,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SREID":"A2E3B4A739EE4362B39406244B128D06","sre_SRID":"C4746A5B9C8F4F019E5DA4788B298992","sre_CostNum":1,"sre_CostAmount":5,"sre_Time":1770434176852,"sre_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},{"sre_ID":"A2E3B4A739EE4362B39406244B128D06","sre_TypeID":199,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11","sre_CmNM":"商品","sre_Unit":"","sre_Num":1,"sre_BNum":1,"sre_Price":0,"sre_Amount":0,"sre_BAmount":0,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12","sre_DepotToID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SREID":"301E63B72C66429E8E5C26984DF84703","sre_Depot":"","sre_DepotTo":"","sre_IsValued":1,"sre_SRID":"C4746A5B9C8F4F019E5DA4788B298992","sre_CostNum":1,"sre_CostAmount":5,"sre_Time":1770434176852,"sre_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'0D2BC5BB2F4D4D3F8BC5B98FB2A96C67',X'C4746A5B9C8F4F019E5DA4788B298992','2026-12-14 11:16:16','审核','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'8B91380A8D044E709A38DA34BBEF0CAD',X'3B1B156709A74145A956145320092D36','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"3B1B156709A74145A956145320092D36","sr_TypeID":101,"sr_Code":"H101-00053","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22","sr_Date":"2026-02-03","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_ArDate":"2026-01-24","sr_SumMoney":40,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"F7F8CE74F0514758A6FC852FB92C4A07","sre_TypeID":101,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12","sre_CmNM":"商品","sre_Unit":"","sre_Num":8,"sre_BNum":8,"sre_Price":5,"sre_Amount":40,"sre_BAmount":40,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"3B1B156709A74145A956145320092D36","sre_CostNum":8,"sre_CostAmount":20,"sre_Time":1770088576860,"sre_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'15BC109C8C404951BC096B13E8E97998',X'3B1B156709A74145A956145320092D36','2026-12-14 11:16:16','审核','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'BF70F32B1CE643309C67DFC9E8A8FC6E',X'A73367DE22D14C67AFCCF0DA98D7ACE0','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"A73367DE22D14C67AFCCF0DA98D7ACE0","sr_TypeID":102,"sr_Code":"H102-00054","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22","sr_Date":"2026-02-03","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":25,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"B9BF23558B2D463CBCB6FFE2504204AA","sre_TypeID":102,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12","sre_CmNM":"商品","sre_Unit":"","sre_Num":5,"sre_BNum":5,"sre_Price":5,"sre_Amount":25,"sre_BAmount":25,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11","sre_DepotToID":"","sre_PurEID":"F7F8CE74F0514758A6FC852FB92C4A07","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"A73367DE22D14C67AFCCF0DA98D7ACE0","sre_CostNum":5,"sre_CostAmount":25,"sre_Time":1770088576882,"sre_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{},"SRFE":[],"IsAudit":1}',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'14D85C58698F43A6BCCE496D039D3136',X'A73367DE22D14C67AFCCF0DA98D7ACE0','2026-12-14 11:16:16','审核','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'3B5033287E28434997AA5783052ACACF',X'E5F08034AB494F25A416A7FB85550D4F','2026-12-14 11:16:16','保存','{"SR":{"sr_ID":"E5F08034AB494F25A416A7FB85550D4F","sr_TypeID":203,"sr_Code":"H203-00055","sr_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11","sr_Date":"2026-02-11","sr_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sr_DepotToID":"","sr_GuyID":"","State":1,"sr_SumMoney":67.5,"OldDate":"","OldCustID":"","sr_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRE":[{"sre_ID":"5165D5B57EB84BCC826FC67618309D2A","sre_TypeID":203,"sre_CmID":"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12","sre_CmNM":"商品","sre_Unit":"","sre_Num":3,"sre_BNum":3,"sre_Price":22.5,"sre_Amount":67.5,"sre_BAmount":67.5,"sre_DepotID":"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13","sre_DepotToID":"","sre_PurEID":"","sre_IMEI":"","sre_IsIMEI":0,"State":1,"sre_SRID":"E5F08034AB494F25A416A7FB85550D4F","sre_CostNum":3,"sre_CostAmount":15,"sre_Time":1770779776896,"sre_Auditing":0,"AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"}],"SRF":{"fn_ID":"2FF10ECC7C224936AB47D2CCDE5C982D","fn_TypeID":601,"fn_Code":"P55","fn_IsSR":2,"fn_GuyID":"","State":1,"fn_SRID":"E5F08034AB494F25A416A7FB85550D4F","fn_Auditing":0,"fn_CustID":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11","fn_ProjectID":"","fn_Date":"2026-02-11","AccPer":202602,"UserCode":1,"AffltID":1,"AccBookID":1,"UpdateCt":0,"UpdateDate":"2026-12-14 11:16:16","UserID":"D0000000000000000000000000000001","UserDID":"D0000000000000000000000000000005"},"SRFE":[{"fne_ID":"B9059865D0A848B38621A210BC77CEFE","fne_SbjCode":2201,"fne_Money":3,"fne_FnAccID":"","State":1,"fne_SRID":"E5F08034AB494F25A416A7FB85550D4F","fne_Date":"2026-02-11","fne_Auditing":0,"fne_FNID":"2FF10ECC7C224936AB47D2CCDE5C982D"},{"fne_ID":"DD7B3DD0C3EB4560A80CED092DE4FADC","fne_SbjCode":2101,"fne_Money":1,"fne_FnAccID":"","State":1,"fne_SRID":"E5F08034AB494F25A416A7FB85550D4F","fne_Date":"2026-02-11","fne_Auditing":0,"fne_FNID":"2FF10ECC7C224936AB47D2CCDE5C982D"},{"fne_ID":"FA1EC98EF8DA412F85FF50DA76AA8F69","fne_SbjCode":2301,"fne_Money":33,"fne_FnAccID":"FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11","State":1,"fne_SRID":"E5F08034AB494F25A416A7FB85550D4F","fne_Date":"2026-02-11","fne_Auditing":0,"fne_FNID":"2FF10ECC7C224936AB47D2CCDE5C982D"}],"IsAudit":1}',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "s_userlog" VALUES(X'8F57D6844CF249CD97403CA2E1F2143C',X'E5F08034AB494F25A416A7FB85550D4F','2026-12-14 11:16:16','审核','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
CREATE TABLE b_cmmdt (
  c_ID        BLOB NOT NULL PRIMARY KEY,
  c_PID       BLOB,
  c_IsMain    INTEGER DEFAULT 1,
  c_Code      TEXT,
  c_MCode     TEXT,
  c_CodeIdx   INTEGER DEFAULT 0,
  c_Name      TEXT,
  c_BarCode   TEXT,
  c_Abbr      TEXT,
  c_Spec      TEXT,
  c_PrName    TEXT,
  c_PrValue   TEXT,
  c_UnitsID   BLOB,
  c_Units     TEXT,
  c_UnitBase  TEXT,
  c_UnitIn    TEXT,
  c_UnitOut   TEXT,
  c_TypeID    BLOB,
  c_Tag       TEXT,
  c_BrandID   BLOB,
  c_DIMID     BLOB,
  c_Nature    TEXT,
  c_FineID    INTEGER DEFAULT 0,
  c_FineNM    TEXT,
  c_UnitMTID  BLOB,
  c_CostAccID INTEGER DEFAULT 0,
  c_CostAccNM TEXT,
  c_TaxRate   REAL DEFAULT 0,
  c_Price     REAL DEFAULT 0,
  c_PrcWTO    REAL DEFAULT 0,
  c_PrcVIP    REAL DEFAULT 0,
  c_PrcNET    REAL DEFAULT 0,
  c_PrcCHAN   REAL DEFAULT 0,
  c_PrcLOW    REAL DEFAULT 0,
  c_ShelDay   INTEGER DEFAULT 0,
  c_ShelWDays INTEGER DEFAULT 0,
  c_PrExcList TEXT,
  c_Node      TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
INSERT INTO "b_cmmdt" VALUES(X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC1',X'',1,'','',0,'螺丝','','','M3','','',X'','','个','','',X'','',X'',X'','',0,'',X'',0,'',0.0,0.0,0.0,0.0,0.0,0.0,0.0,0,0,'','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "b_cmmdt" VALUES(X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC2',X'',1,'','',0,'螺母','','','','','',X'','','只','','',X'','',X'',X'','',0,'',X'',0,'',0.0,0.0,0.0,0.0,0.0,0.0,0.0,0,0,'','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "b_cmmdt" VALUES(X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC3',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC1',0,'','',0,'螺丝','','','M4','','红色',X'','','个','','',X'','',X'',X'','',0,'',X'',0,'',0.0,0.0,0.0,0.0,0.0,0.0,0.0,0,0,'','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "b_cmmdt" VALUES(X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11',X'',1,'','',0,'矿泉水','','','550ml','','',X'','瓶(12:箱)','瓶','箱','瓶',X'','',X'',X'','',0,'',X'',0,'',0.0,0.0,0.0,0.0,0.0,0.0,0.0,0,0,'','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "b_cmmdt" VALUES(X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12',X'',1,'','',0,'毛巾','','','','','',X'','条','条','','',X'','',X'',X'','',0,'',X'',0,'',0.0,0.0,0.0,0.0,0.0,0.0,0.0,0,0,'','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "b_cmmdt" VALUES(X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',X'',1,'','',0,'水杯','','','','','',X'','个','个','','',X'','',X'',X'','',0,'',X'',0,'',0.0,0.0,0.0,0.0,0.0,0.0,0.0,0,0,'','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "b_cmmdt" VALUES(X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC13',X'',1,'','',0,'送货费','','','','','',X'','','次','','',X'','',X'',X'','服务',0,'',X'',0,'',0.0,0.0,0.0,0.0,0.0,0.0,0.0,0,0,'','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "b_cmmdt" VALUES(X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC14',X'',1,'','',0,'酸奶','','','','','',X'','','盒','','',X'','',X'',X'','',1,'',X'',0,'',0.0,0.0,0.0,0.0,0.0,0.0,0.0,21,0,'','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "b_cmmdt" VALUES(X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15',X'',1,'','',0,'电饭煲','','','','','',X'','','台','','',X'','',X'',X'','',2,'',X'',0,'',0.0,0.0,0.0,0.0,0.0,0.0,0.0,0,0,'','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
CREATE TABLE b_cmmdtunit (
  cu_ID    BLOB NOT NULL PRIMARY KEY,
  cu_Unt   TEXT,
  cu_isUnt INTEGER DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE TABLE b_depot (
  dp_ID        BLOB NOT NULL PRIMARY KEY,
  dp_Name      TEXT,
  dp_IsPos     INTEGER DEFAULT 0,
  dp_System    INTEGER DEFAULT 0,
  dp_MngUserID BLOB,
  dp_Tel       TEXT,
  dp_Add       TEXT,
  dp_Node      TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
INSERT INTO "b_depot" VALUES(X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD1','主仓',0,0,X'','0571-1','一号路','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "b_depot" VALUES(X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD2','分仓',0,0,X'','','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "b_depot" VALUES(X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','总仓',0,0,X'','','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "b_depot" VALUES(X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','门店',0,0,X'','','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "b_depot" VALUES(X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','门店',0,0,X'','','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "b_depot" VALUES(X'D0000000000000000000000000000006','默认仓库',0,1,X'','','','',202612,1,1,1,1,'2026-12-14 11:16:11',X'D0000000000000000000000000000001',X'',1);
CREATE TABLE b_fnaccount (
  fa_ID   BLOB NOT NULL PRIMARY KEY,
  fa_Fix  INTEGER DEFAULT 0,
  fa_Code TEXT,
  fa_Name TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
INSERT INTO "b_fnaccount" VALUES(X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',0,'','现金',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "b_fnaccount" VALUES(X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',0,'','银行',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "b_fnaccount" VALUES(X'D0000000000000000000000000000007',1,'01','现金',202612,1,1,1,1,'2026-12-14 11:16:11',X'D0000000000000000000000000000001',X'',1);
CREATE TABLE c_customer (
  cn_ID      BLOB NOT NULL PRIMARY KEY,
  cn_TypeID  BLOB,
  cn_Code    TEXT,
  cn_Name    TEXT,
  cn_Abbr    TEXT,
  cn_CoName  TEXT,
  cn_IsCust  INTEGER DEFAULT 0,
  cn_IsSupp  INTEGER DEFAULT 0,
  cn_IsUser  INTEGER DEFAULT 0,
  cn_UserID  BLOB,
  cn_Sex     TEXT,
  cn_PriceTp INTEGER DEFAULT 1,
  cn_InvInfo TEXT,
  cn_Sign    INTEGER DEFAULT 0,
  cn_System  INTEGER DEFAULT 0,
  cn_FcAR    REAL DEFAULT 0,
  cn_FcAP    REAL DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
, cn_Tel TEXT, cn_Date TEXT, cn_Add TEXT);
INSERT INTO "c_customer" VALUES(X'D0000000000000000000000000000001',X'','U0001','演示','','',0,0,1,X'','',1,'',0,0,0.0,0.0,202612,1,1,1,1,'2026-12-14 11:16:11',X'D0000000000000000000000000000001',X'',1,'','','');
INSERT INTO "c_customer" VALUES(X'D0000000000000000000000000000004',X'','G0001','默认供应商','','',0,1,0,X'','',1,'',0,1,0.0,0.0,202612,1,1,1,1,'2026-12-14 11:16:11',X'D0000000000000000000000000000001',X'',1,'','','');
INSERT INTO "c_customer" VALUES(X'D0000000000000000000000000000003',X'','K0001','零售客户','','',1,0,0,X'','',1,'',0,1,0.0,0.0,202612,1,1,1,1,'2026-12-14 11:16:11',X'D0000000000000000000000000000001',X'',1,'','','');
INSERT INTO "c_customer" VALUES(X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA1',X'','','张三','','三友商行',1,0,0,X'','',1,'',0,0,0.0,0.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'','','');
INSERT INTO "c_customer" VALUES(X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA2',X'','','李四','','',0,1,0,X'','',1,'',0,0,0.0,0.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'','','');
INSERT INTO "c_customer" VALUES(X'0A1B2C3D4E5F60718293A4B5C6D7E8F9',X'','','测试员','','',0,0,1,X'','',1,'',0,0,0.0,0.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'','','');
INSERT INTO "c_customer" VALUES(X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11',X'77777777777777777777777777777774','KAA11','甲客户','','',1,0,0,X'','',1,'',3,0,150.0,0.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'','','');
INSERT INTO "c_customer" VALUES(X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',X'','KAA12','乙客户','','',1,0,0,X'','',1,'',3,0,0.0,0.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'','','');
INSERT INTO "c_customer" VALUES(X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13',X'','KAA13','丙客户','','',1,0,0,X'','',1,'',3,0,0.0,0.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'','','');
INSERT INTO "c_customer" VALUES(X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',X'','','甲供应商','','甲公司',0,1,0,X'','',1,'',0,0,0.0,3677.5,202601,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'','','');
INSERT INTO "c_customer" VALUES(X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',X'','','乙供应商','','',1,1,0,X'','',1,'',0,0,0.4,409.4,202601,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'','','');
INSERT INTO "c_customer" VALUES(X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',X'','','小李','','',0,0,0,X'','',1,'',0,0,0.0,0.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'','','');
INSERT INTO "c_customer" VALUES(X'BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB9',X'','','王五','','',0,0,1,X'','',1,'',0,0,0.0,0.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'','','');
INSERT INTO "c_customer" VALUES(X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA14',X'','KAA14','A_1便利(100%正品)','','',1,0,0,X'','',1,'',3,0,0.0,0.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'','','');
INSERT INTO "c_customer" VALUES(X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA15',X'','KAA15','AB1超市1000号','','',1,0,0,X'','',1,'',3,0,0.0,0.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'','','');
INSERT INTO "c_customer" VALUES(X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA16',X'','KAA16','旧客户','','',1,0,0,X'','',1,'',3,0,0.0,0.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'','','');
INSERT INTO "c_customer" VALUES(X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA17',X'','KAA17','散客','','',1,0,0,X'','',1,'',3,1,0.0,0.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'','','');
INSERT INTO "c_customer" VALUES(X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA18',X'','KAA18','丁供应','','',0,1,0,X'','',1,'',3,0,0.0,0.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'','','');
CREATE TABLE c_customere (
  cne_ID      BLOB NOT NULL PRIMARY KEY,
  cne_UserID  BLOB,
  cne_LevelID BLOB,
  cne_Source  BLOB,
  cne_TlpNum  TEXT,
  cne_PhnNum  TEXT,
  cne_WeChat  TEXT,
  cne_Prv     TEXT,
  cne_City    TEXT,
  cne_Adr     TEXT,
  cne_LTime   TEXT,
  cne_CTime   TEXT,
  cne_CCount  INTEGER DEFAULT 0,
  cne_ZTime   TEXT,
  cne_CTimeAvgLen REAL DEFAULT 0,
  cne_Node    TEXT,
  cne_C_0 TEXT, cne_C_1 TEXT, cne_C_2 TEXT, cne_C_3 TEXT, cne_C_4 TEXT, cne_C_5 TEXT, cne_C_6 TEXT,
  cne_C_7 TEXT, cne_C_8 TEXT, cne_C_9 TEXT, cne_C_10 TEXT, cne_C_11 TEXT, cne_C_12 TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
INSERT INTO "c_customere" VALUES(X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11',X'0A1B2C3D4E5F60718293A4B5C6D7E8F9',X'77777777777777777777777777777772',X'77777777777777777777777777777773','','13812345678','','','','','','2026-12-09 09:00:00',4,'2026-12-03',17.0,'','','','','','','','','','','','','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "c_customere" VALUES(X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',X'BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB9',X'77777777777777777777777777777772',X'77777777777777777777777777777773','','13900001111','','','','','','2026-12-14 14:30:00',4,'2026-12-12',10.0,'','','','','','','','','','','','','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "c_customere" VALUES(X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13',X'0A1B2C3D4E5F60718293A4B5C6D7E8F9',X'77777777777777777777777777777772',X'77777777777777777777777777777773','','','','','','','','2026-12-11',4,'',0.0,'','','','','','','','','','','','','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "c_customere" VALUES(X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA14',X'0A1B2C3D4E5F60718293A4B5C6D7E8F9',X'77777777777777777777777777777772',X'77777777777777777777777777777773','','0571-8888','','','','','','2026-12-10 10:00:00',4,'',0.0,'','','','','','','','','','','','','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "c_customere" VALUES(X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA15',X'0A1B2C3D4E5F60718293A4B5C6D7E8F9',X'77777777777777777777777777777772',X'77777777777777777777777777777773','','0571-9999','','','','','','2026-12-10 11:00:00',4,'',0.0,'','','','','','','','','','','','','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "c_customere" VALUES(X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA16',X'0A1B2C3D4E5F60718293A4B5C6D7E8F9',X'77777777777777777777777777777772',X'77777777777777777777777777777773','','','','','','','','2026-11-14',4,'',0.0,'','','','','','','','','','','','','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "c_customere" VALUES(X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA17',X'0A1B2C3D4E5F60718293A4B5C6D7E8F9',X'77777777777777777777777777777772',X'77777777777777777777777777777773','','','','','','','','2026-12-10',4,'',0.0,'','','','','','','','','','','','','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "c_customere" VALUES(X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA18',X'0A1B2C3D4E5F60718293A4B5C6D7E8F9',X'77777777777777777777777777777772',X'77777777777777777777777777777773','','13711112222','','','','','','2026-12-12 08:00:00',4,'',0.0,'','','','','','','','','','','','','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
CREATE TABLE c_customera (
  ca_ID      BLOB NOT NULL PRIMARY KEY,
  ca_CustID  BLOB,
  ca_CnID    BLOB,
  ca_Contact TEXT,
  ca_Tel     TEXT,
  ca_Prv     TEXT,
  ca_City    TEXT,
  ca_Adr     TEXT,
  ca_IsDef   INTEGER DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE TABLE m_stockrecord (
  sr_ID        BLOB NOT NULL PRIMARY KEY,
  sr_TypeID    INTEGER DEFAULT 0,
  sr_Sign      INTEGER DEFAULT 0,
  sr_PdID      BLOB,
  sr_Code      TEXT,
  sr_BackID    BLOB,
  sr_IsBack    INTEGER DEFAULT 0,
  sr_PurCode   TEXT,
  sr_PurID     BLOB,
  sr_CustID    BLOB,
  sr_CustNM    TEXT,
  sr_Date      TEXT,
  sr_ArDate    TEXT,
  sr_DepotID   BLOB,
  sr_DepotNM   TEXT,
  sr_DepotToID BLOB,
  sr_DepotToNM TEXT,
  sr_Node      TEXT,
  sr_GuyID     BLOB,
  sr_GuyNM     TEXT,
  sr_CmBrief   TEXT,
  sr_Auditing  INTEGER DEFAULT 0,
  sr_IsIcvEnd  INTEGER DEFAULT 0,
  sr_LogstID   BLOB,
  sr_LogCode   TEXT,
  sr_LogAddr   TEXT,
  sr_ProjectID BLOB,
  sr_PlanID    BLOB,
  sr_ContraID  BLOB,
  sr_SumMoney  REAL DEFAULT 0,
  sr_IsValued  INTEGER DEFAULT 0,
  sr_AudDate   TEXT,
  sr_IsEnd     INTEGER DEFAULT 0,
  OldDate      TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
INSERT INTO "m_stockrecord" VALUES(X'1C60E6EE6FC4402CBD425C729816D809',103,0,X'','H103-00001',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','','2026-01-01','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',1387.5,0,'2026-12-14',0,'',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'1874447B3E4C4223BFA9193F0222494E',103,0,X'','H103-00002',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','','2026-01-01','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',1925.0,0,'2026-12-14',0,'',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'BA8F403B8E8340479AE411A951A4B1FF',103,0,X'','H103-00003',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','','2026-01-01','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',1625.0,0,'2026-12-14',0,'',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'C41666EC077D43498133A6394A4C2216',203,0,X'','H203-00004',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','','2026-01-02','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',30.0,0,'2026-12-14',0,'',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'C71800AAF4E442838D5FFB5BA3154355',103,0,X'','H103-00005',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','','2026-01-16','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',135.0,0,'2026-12-14',0,'',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'FDBF3F3EF41448D2B211F922DF35B281',204,0,X'','H204-00006',X'',0,'',X'',X'','','2026-01-07','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',6.0,0,'2026-12-14',0,'',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'2057AEA82F6F4D27BA6253B7E4A663E6',201,0,X'','H201-00007',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13','','2026-01-30','2026-01-29',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',100.0,0,'2026-12-14',1,'',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'538125F6416E4B6BBCB7392D25B24B16',202,0,X'','H202-00008',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13','','2026-01-30','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',40.0,0,'2026-12-14',0,'',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'C5617BC67A894B6D856229AADE575DA2',222,0,X'','H222-00009',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13','','2026-01-30','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',10.0,0,'2026-12-14',0,'',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'4CA2B687D14548989E5E39E17DBA0974',299,0,X'','H299-00010',X'',0,'',X'',X'','','2026-01-29','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','','',X'','','',1,0,X'','','',X'',X'',X'',0.0,0,'2026-12-14',0,'',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'1C002185666C427CB37AEEBBE31661DA',203,0,X'','H203-00011',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11','','2026-01-18','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',X'','','',0,0,X'','','',X'',X'',X'',9.0,0,'2026-12-14',0,'',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',2);
INSERT INTO "m_stockrecord" VALUES(X'B83BB34A348944D7A741A87F9C368AD2',103,0,X'','H103-00012',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','','2026-01-22','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',20.0,0,'2026-12-14',0,'',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'1CFA9E76C43E4E66977174D3BA870D67',223,0,X'','H223-00013',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','','2026-01-13','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',21.0,0,'2026-12-14',0,'',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'A8ECB2A46FCF4686AFD173BF4886C520',103,0,X'','H103-00014',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','','2026-01-03','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',315.0,0,'2026-12-14',0,'',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'9B62932653BF45DD8522079FBD045BAD',123,0,X'','H123-00015',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','','2026-01-26','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',2.5,0,'2026-12-14',0,'',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'DA22E04A0ADC4E2189DADE76FD485C7B',103,0,X'','H103-00016',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','','2026-01-25','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',42.0,0,'2026-12-14',0,'',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'93C8FFCA273543C79AED0C2EF6D8AE06',203,0,X'','H203-00017',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','','2026-01-28','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',43.0,0,'2026-12-14',0,'',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'E53BFDE42B0A46BC93C5BD18D6A830A5',201,0,X'','H201-00018',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','','2026-01-06','2026-02-16',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',100.0,0,'2026-12-14',1,'',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'C333B2DB15CB44D2A431F848130F6803',202,0,X'','H202-00019',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','','2026-01-06','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',40.0,0,'2026-12-14',0,'',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'85B5EB28B5B24CE1BE65F7F2BFE9EA33',222,0,X'','H222-00020',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','','2026-01-06','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',10.0,0,'2026-12-14',0,'',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'9B350527F6104EAA9B53119892B18FD3',203,0,X'','H203-00021',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13','','2026-01-24','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',X'','','',X'','','',0,0,X'','','',X'',X'',X'',9.0,0,'2026-12-14',0,'',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',2);
INSERT INTO "m_stockrecord" VALUES(X'A32963B561E9405C9BA1962F7096CAED',104,0,X'','H104-00022',X'',0,'',X'',X'','','2026-01-15','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',8.0,0,'2026-12-14',0,'',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'156CDA03559E4BD3A065B0CC64364A63',104,0,X'','H104-00023',X'',0,'',X'',X'','','2026-01-21','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',8.5,0,'2026-12-14',0,'',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'3913B526585147B886F3791E09B6ECA8',103,0,X'','H103-00024',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','','2026-01-07','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',47.5,0,'2026-12-14',0,'',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'81CE28F98DD64F68A1653B8278664B7A',103,0,X'','H103-00025',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','','2026-01-11','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',11.0,0,'2026-12-14',0,'',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'12CFB1B9187749889F68F4A3FF9EB849',203,0,X'','H203-00026',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11','','2026-01-11','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',X'','','',0,0,X'','','',X'',X'',X'',9.0,0,'2026-12-14',0,'',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',2);
INSERT INTO "m_stockrecord" VALUES(X'95A331E9B53D45DF998F52D7AE9310F9',104,0,X'','H104-00027',X'',0,'',X'',X'','','2026-01-08','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',3.25,0,'2026-12-14',0,'',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'8929C0E5A0104B40BCA8A5ED44E0ED37',123,0,X'','H123-00028',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','','2026-01-13','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',5.5,0,'2026-12-14',0,'',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'F0652C40319E4C48B0519ED058D514B0',203,0,X'','H203-00029',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','','2026-01-18','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',53.5,0,'2026-12-14',0,'',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'78ECB445EBB84BE884337697D651398D',203,0,X'','H203-00030',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','','2026-02-02','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',30.0,0,'2026-12-14',0,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'A2DDD9224B6C48368F2C4821B271E00A',101,0,X'','H101-00031',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','','2026-02-25','2026-01-05',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',40.0,0,'2026-12-14',1,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'24CF3B5A2A1B45CFA238D278620F54F2',102,0,X'','H102-00032',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','','2026-02-25','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',25.0,0,'2026-12-14',0,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'0C7B92D3219546C29F45C57129625271',101,0,X'','H101-00033',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','','2026-02-20','2026-02-19',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',40.0,0,'2026-12-14',1,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'8EC5401E0794444E968DDEE7B996B7F4',102,0,X'','H102-00034',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','','2026-02-20','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',25.0,0,'2026-12-14',0,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'B684E1399BE944AC85E7D9A09C7AAE55',203,0,X'','H203-00035',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','','2026-02-12','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',28.0,0,'2026-12-14',0,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'B806557F2E5648E59E5394F6FE0E1EF3',203,0,X'','H203-00036',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','','2026-02-11','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',260.0,0,'2026-12-14',0,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'C73D929DDBD5471A9C6EE079E11B4182',104,0,X'','H104-00037',X'',0,'',X'',X'','','2026-02-07','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',3.5,0,'2026-12-14',0,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'202031AB1E29483989015886222E45E6',104,0,X'','H104-00038',X'',0,'',X'',X'','','2026-02-01','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',6.25,0,'2026-12-14',0,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'CBFC13A24F8547FF99B881116C340D0F',103,0,X'','H103-00039',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','','2026-02-10','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',60.0,0,'2026-12-14',0,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'990E8C7AB63543B9A830DFD897D15068',203,0,X'','H203-00040',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','','2026-02-26','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',260.0,0,'2026-12-14',0,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'70D4357753254331BE19477839834DBF',103,0,X'','H103-00041',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','','2026-02-04','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',15.0,0,'2026-12-14',0,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'611F5E86E99C47668691703DBACEE0C7',101,0,X'','H101-00042',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','','2026-02-05','2026-02-02',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',40.0,0,'2026-12-14',1,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'033D389702B746769B6067BEABDE171E',102,0,X'','H102-00043',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','','2026-02-05','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',25.0,0,'2026-12-14',0,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'C7ECD0CE09AB4ABABC47AE512752A937',122,0,X'','H122-00044',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','','2026-02-05','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',5.0,0,'2026-12-14',0,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'FB4206A6A82541C782BA25AD0A561A2C',204,0,X'','H204-00045',X'',0,'',X'',X'','','2026-02-15','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',10.0,0,'2026-12-14',0,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'CE03B9E60F474D08AA4E814BD6634C5F',299,0,X'','H299-00046',X'',0,'',X'',X'','','2026-02-21','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','','',X'','','',1,0,X'','','',X'',X'',X'',0.0,0,'2026-12-14',0,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'C78CCF2CAC2E4D18BF71446A6D5E948E',299,0,X'','H299-00047',X'',0,'',X'',X'','','2026-02-15','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','','',X'','','',1,0,X'','','',X'',X'',X'',0.0,0,'2026-12-14',0,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'37C6CEC5865E4C1386A8B5165730E23C',101,0,X'','H101-00048',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','','2026-02-02','2026-02-20',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',40.0,0,'2026-12-14',1,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'399C127B1B9248A98578EB3B6377FEC2',102,0,X'','H102-00049',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','','2026-02-02','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',25.0,0,'2026-12-14',0,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'CDFA43AFCAC1411F99790D5920578093',122,0,X'','H122-00050',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','','2026-02-02','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',5.0,0,'2026-12-14',0,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'2F4C223AB1D54570B7262111FC54C675',204,0,X'','H204-00051',X'',0,'',X'',X'','','2026-02-10','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',5.25,0,'2026-12-14',0,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'C4746A5B9C8F4F019E5DA4788B298992',299,0,X'','H299-00052',X'',0,'',X'',X'','','2026-02-07','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','','',X'','','',1,0,X'','','',X'',X'',X'',0.0,0,'2026-12-14',0,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'3B1B156709A74145A956145320092D36',101,0,X'','H101-00053',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','','2026-02-03','2026-01-24',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',40.0,0,'2026-12-14',1,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'A73367DE22D14C67AFCCF0DA98D7ACE0',102,0,X'','H102-00054',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','','2026-02-03','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',25.0,0,'2026-12-14',0,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'E5F08034AB494F25A416A7FB85550D4F',203,0,X'','H203-00055',X'',0,'',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11','','2026-02-11','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',X'','','',X'','','',1,0,X'','','',X'',X'',X'',67.5,0,'2026-12-14',0,'',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_stockrecord" VALUES(X'414E164DE453B0FB229001A6BB7ABE3E',101,0,NULL,'H101-00031',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',NULL,'2026-02-25','2026-01-05',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,40.0,0,NULL,1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'B777B5B7168CC82A4F0669D9A591C638',101,0,NULL,'H101-00053',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',NULL,'2026-02-03','2026-01-24',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,40.0,0,NULL,1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'C645E80BB99E914ED9ED8057F19001EC',101,0,NULL,'H101-00042',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',NULL,'2026-02-05','2026-02-02',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,40.0,0,NULL,1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'90F53266ABBD6A82F2499DB2742744A9',101,0,NULL,'H101-00033',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',NULL,'2026-02-20','2026-02-19',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,40.0,0,NULL,1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'C96D5D520A60117F7F30A7643DB43B0C',101,0,NULL,'H101-00048',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',NULL,'2026-02-02','2026-02-20',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,40.0,0,NULL,1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'74288016E24B49FD6EDA0F1916195B50',102,0,NULL,'H102-00032',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',NULL,'2026-02-25',NULL,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,25.0,0,NULL,0,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'EAE37BF8BC445A097A2EC18E18C01B71',102,0,NULL,'H102-00034',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',NULL,'2026-02-20',NULL,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,25.0,0,NULL,0,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'F3D2CCB24D04EB7C3AD36C27F8C56F6B',102,0,NULL,'H102-00043',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',NULL,'2026-02-05',NULL,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,25.0,0,NULL,0,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'E1B64FEA6FDCBC8B66F9C3F665931FDB',102,0,NULL,'H102-00049',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',NULL,'2026-02-02',NULL,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,25.0,0,NULL,0,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'40E0BB3CFC4880624BE1A2FB707229E1',102,0,NULL,'H102-00054',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',NULL,'2026-02-03',NULL,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,25.0,0,NULL,0,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'F42E07B1E6624E4A3A2A889D577B994B',103,0,NULL,'H103-00039',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',NULL,'2026-02-10',NULL,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,60.0,0,NULL,0,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'45CEC3660F541C2B1F7FE1E2B8BEB02D',103,0,NULL,'H103-00041',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',NULL,'2026-02-04',NULL,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,15.0,0,NULL,0,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'DB2F45876F4EA11CE1D2B07A756CF78D',103,0,NULL,'H103-00001',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',NULL,'2026-01-01','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,1387.5,0,NULL,0,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'95F3B092CB602AE77C7DB7CC2E09C613',103,0,NULL,'H103-00002',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',NULL,'2026-01-01','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,1925.0,0,NULL,0,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'92D385463AD4DB1B4ECC2114FE0CBEB3',103,0,NULL,'H103-00003',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',NULL,'2026-01-01','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,1625.0,0,NULL,0,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'BC51BC9B266B5CFE81D37E7DC6A15C14',103,0,NULL,'H103-00005',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',NULL,'2026-01-16','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,135.0,0,NULL,0,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'C5E042E45A584CC93A759CA5369BC5C8',103,0,NULL,'H103-00012',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',NULL,'2026-01-22','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,20.0,0,NULL,0,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'40E43ED004A19CACA940FC066752D528',103,0,NULL,'H103-00014',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',NULL,'2026-01-03','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,315.0,0,NULL,0,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'D4D2B94E1A793B273849CF4BE0955188',103,0,NULL,'H103-00016',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',NULL,'2026-01-25','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,42.0,0,NULL,0,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'FA1A5AAA0B44571BB46C3A2DE016D1C2',103,0,NULL,'H103-00024',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',NULL,'2026-01-07','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,47.5,0,NULL,0,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'BC42613407F582DBBD17D0E51D0360BC',103,0,NULL,'H103-00025',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',NULL,'2026-01-11','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,11.0,0,NULL,0,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'DC57140F9C3BCB30F717155BE78C407C',104,0,NULL,'H104-00037',NULL,0,NULL,NULL,X'',NULL,'2026-02-07',NULL,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,3.5,0,NULL,0,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'3C41C233CCA5400CA70E5B32C140F985',104,0,NULL,'H104-00038',NULL,0,NULL,NULL,X'',NULL,'2026-02-01',NULL,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,6.25,0,NULL,0,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'5A44C798FFA84CE35C161587AFA9E2B0',104,0,NULL,'H104-00022',NULL,0,NULL,NULL,X'',NULL,'2026-01-15','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,8.0,0,NULL,0,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'D82E20E2EEEEFC42EE091BD4F28E248E',104,0,NULL,'H104-00023',NULL,0,NULL,NULL,X'',NULL,'2026-01-21','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,8.5,0,NULL,0,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'1CB9526262A68FEAD3124D6A22D877A4',104,0,NULL,'H104-00027',NULL,0,NULL,NULL,X'',NULL,'2026-01-08','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,3.25,0,NULL,0,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'CBE4288E9E8054213D81DF7D0C78359E',122,0,NULL,'H122-00044',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',NULL,'2026-02-05',NULL,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,5.0,0,NULL,0,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'0A13A2087938EE4081340B321D671639',122,0,NULL,'H122-00050',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',NULL,'2026-02-02',NULL,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,5.0,0,NULL,0,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'4A3BE0C8898195DDE4557276A915421E',123,0,NULL,'H123-00015',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',NULL,'2026-01-26','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,2.5,0,NULL,0,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'185C0EDB16228214133AAD233B645C2D',123,0,NULL,'H123-00028',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',NULL,'2026-01-13','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,5.5,0,NULL,0,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'C2C188594F8F892A913A3FF43A6AF4A3',201,0,NULL,'H201-00007',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13',NULL,'2026-01-30','2026-01-29',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,100.0,0,NULL,1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'C8984FA425B07D4B5F3D80CA10F73B6A',201,0,NULL,'H201-00018',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',NULL,'2026-01-06','2026-02-16',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,100.0,0,NULL,1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'99E3A9249AFA833D7A968F4EE1A0041E',202,0,NULL,'H202-00008',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13',NULL,'2026-01-30','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,40.0,0,NULL,0,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'740906509549466DCEB9C4493C5437DE',202,0,NULL,'H202-00019',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',NULL,'2026-01-06','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,40.0,0,NULL,0,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'65DA8F1540C5EC3631189242C1C9766E',203,0,NULL,'H203-00030',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',NULL,'2026-02-02',NULL,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,30.0,0,NULL,0,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'79D3483089844D03A88D6E42E695E44C',203,0,NULL,'H203-00035',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',NULL,'2026-02-12',NULL,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,28.0,0,NULL,0,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'BDDE7E0886A26C30DB600735924880BC',203,0,NULL,'H203-00036',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',NULL,'2026-02-11',NULL,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,260.0,0,NULL,0,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'43E418808198E526548CEFC3A796FD47',203,0,NULL,'H203-00040',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',NULL,'2026-02-26',NULL,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,260.0,0,NULL,0,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'F17B7C300271418DB417AA4ADBE65A8B',203,0,NULL,'H203-00055',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11',NULL,'2026-02-11',NULL,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,67.5,0,NULL,0,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'C2F56AF45245794EDF3F0238F07C534A',203,0,NULL,'H203-00004',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',NULL,'2026-01-02','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,30.0,0,NULL,0,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'BD2DA379B666B3ABA310BC0AC1DCB8D0',203,0,NULL,'H203-00011',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11',NULL,'2026-01-18','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,X'',NULL,NULL,NULL,NULL,NULL,0,0,NULL,NULL,NULL,NULL,NULL,NULL,9.0,0,NULL,0,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,2);
INSERT INTO "m_stockrecord" VALUES(X'994115340E8BF265FF9E08B2F9E40F1F',203,0,NULL,'H203-00017',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',NULL,'2026-01-28','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,43.0,0,NULL,0,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'20B5BEB4BAEFC5184B999A9BC7B9EFBE',203,0,NULL,'H203-00021',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13',NULL,'2026-01-24','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13',NULL,X'',NULL,NULL,NULL,NULL,NULL,0,0,NULL,NULL,NULL,NULL,NULL,NULL,9.0,0,NULL,0,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,2);
INSERT INTO "m_stockrecord" VALUES(X'3450405AF1E9AF505077FE3CB5D8A749',203,0,NULL,'H203-00026',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11',NULL,'2026-01-11','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,X'',NULL,NULL,NULL,NULL,NULL,0,0,NULL,NULL,NULL,NULL,NULL,NULL,9.0,0,NULL,0,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,2);
INSERT INTO "m_stockrecord" VALUES(X'2DA4F8CFEB7EFD9A805B4014DB857ADB',203,0,NULL,'H203-00029',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',NULL,'2026-01-18','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,53.5,0,NULL,0,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'3BF63D2BF3137F66475F3265B6D3DDEB',204,0,NULL,'H204-00045',NULL,0,NULL,NULL,X'',NULL,'2026-02-15',NULL,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,10.0,0,NULL,0,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'42AA5F95AAE2532EA5F77BB2814FEBF6',204,0,NULL,'H204-00051',NULL,0,NULL,NULL,X'',NULL,'2026-02-10',NULL,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,5.25,0,NULL,0,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'04D282E8E1B39E32495E95BE4B7B3FB8',204,0,NULL,'H204-00006',NULL,0,NULL,NULL,X'',NULL,'2026-01-07','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,6.0,0,NULL,0,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'2700E5357D0051F0F10573CCDE113ADC',222,0,NULL,'H222-00009',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13',NULL,'2026-01-30','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,10.0,0,NULL,0,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'F554E6EB351333155E3C8575296CC03D',222,0,NULL,'H222-00020',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',NULL,'2026-01-06','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,10.0,0,NULL,0,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'645D39F61F6402D184F3F924640A554B',223,0,NULL,'H223-00013',NULL,0,NULL,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',NULL,'2026-01-13','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,X'',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,21.0,0,NULL,0,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'C519FE8B56A5D41D1DB2E50449013E3F',299,0,NULL,'H299-00046',NULL,0,NULL,NULL,X'',NULL,'2026-02-21',NULL,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,0.0,0,NULL,0,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'02B31B6BFC073B924C5D06393FD7FF65',299,0,NULL,'H299-00047',NULL,0,NULL,NULL,X'',NULL,'2026-02-15',NULL,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13',NULL,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,0.0,0,NULL,0,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'B88AB75FE8916709171FCE8105C72E67',299,0,NULL,'H299-00052',NULL,0,NULL,NULL,X'',NULL,'2026-02-07',NULL,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,0.0,0,NULL,0,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "m_stockrecord" VALUES(X'8BCCC1B5DF3EB6F83D1CD540119185CB',299,0,NULL,'H299-00010',NULL,0,NULL,NULL,X'',NULL,'2026-01-29','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13',NULL,NULL,NULL,NULL,NULL,1,0,NULL,NULL,NULL,NULL,NULL,NULL,0.0,0,NULL,0,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
CREATE TABLE m_stockrecorde (
  sre_ID         BLOB NOT NULL PRIMARY KEY,
  sre_SRID       BLOB,
  sre_TypeID     INTEGER DEFAULT 0,
  sre_PurEID     BLOB,
  sre_SREID      BLOB,
  sre_CmID       BLOB,
  sre_CmCode     TEXT,
  sre_CmBarCode  TEXT,
  sre_CmNM       TEXT,
  sre_Spec       TEXT,
  sre_BUnit      TEXT,
  sre_Unit       TEXT,
  sre_Units      TEXT,
  sre_UnitList   TEXT,
  sre_PriceDN    TEXT,
  sre_Price      REAL DEFAULT 0,
  sre_Num        REAL DEFAULT 0,
  sre_ExpMoney   REAL DEFAULT 0,
  sre_Amount     REAL DEFAULT 0,
  sre_IsValued   INTEGER DEFAULT 0,
  sre_DepotID    BLOB,
  sre_Depot      TEXT,
  sre_DepotToID  BLOB,
  sre_DepotTo    TEXT,
  sre_InvPos     TEXT,
  sre_ShelDays   INTEGER DEFAULT 0,
  sre_ShelSDate  TEXT,
  sre_ShelEDate  TEXT,
  sre_IMEI       TEXT,
  sre_IsIMEI     INTEGER DEFAULT 0,
  sre_BNum       REAL DEFAULT 0,
  sre_BPrice     REAL DEFAULT 0,
  sre_BAmount    REAL DEFAULT 0,
  sre_CostNum    REAL DEFAULT 0,
  sre_CostPrice  REAL DEFAULT 0,
  sre_CostAmount REAL DEFAULT 0,
  sre_Tax        REAL DEFAULT 0,
  sre_IsAccnt    INTEGER DEFAULT 0,
  sre_CostAccID  INTEGER DEFAULT 0,
  sre_Node       TEXT,
  sre_IsEnd      INTEGER DEFAULT 0,
  sre_Logst      TEXT,
  sre_LogstCode  TEXT,
  OldDate        TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
, sre_Time     INTEGER DEFAULT 0, sre_OldTime  INTEGER DEFAULT 0, sre_Auditing INTEGER DEFAULT 0, sre_AudDate  TEXT);
INSERT INTO "m_stockrecorde" VALUES(X'3CADAF0966F444C99FE865529DBE1BAC',X'1C60E6EE6FC4402CBD425C729816D809',103,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11','','','商品','','','','','','',11.25,50.0,0.0,562.5,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','',0,50.0,0.0,562.5,50.0,0.0,562.5,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1767237375551,1767237375551,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'E86FC066943D4A37830DC471E1152534',X'1C60E6EE6FC4402CBD425C729816D809',103,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12','','','商品','','','','','','',3.5,50.0,0.0,175.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','',0,50.0,0.0,175.0,50.0,0.0,175.0,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1767237375551,1767237375551,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'67CA645A52E54ED0B194C04247F500B2',X'1C60E6EE6FC4402CBD425C729816D809',103,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16','','','商品','','','','','','',3.0,50.0,0.0,150.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','',0,50.0,0.0,150.0,50.0,0.0,150.0,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1767237375551,1767237375551,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'175133CE0C324B28B986BB5CB8BE635F',X'1C60E6EE6FC4402CBD425C729816D809',103,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC14','','','商品','','','','','','',3.0,30.0,0.0,90.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','B11',1,30.0,0.0,90.0,30.0,0.0,90.0,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1767237375551,1767237375551,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'5D28876EBF63413880C3B61E5E36CFBE',X'1C60E6EE6FC4402CBD425C729816D809',103,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15','','','商品','','','','','','',200.0,1.0,0.0,200.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','S11-1',1,1.0,0.0,200.0,1.0,0.0,200.0,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1767237375551,1767237375551,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'13BC25A7AB15404187F908167842EA85',X'1C60E6EE6FC4402CBD425C729816D809',103,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15','','','商品','','','','','','',210.0,1.0,0.0,210.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','S11-2',1,1.0,0.0,210.0,1.0,0.0,210.0,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1767237375551,1767237375551,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'350F2F5E04234D1A993D756017979366',X'1874447B3E4C4223BFA9193F0222494E',103,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11','','','商品','','','','','','',9.75,50.0,0.0,487.5,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',0,'','','',0,50.0,0.0,487.5,50.0,0.0,487.5,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1767237375669,1767237375669,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'5AE088F0B35D4133831F67B837E4A6AF',X'1874447B3E4C4223BFA9193F0222494E',103,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12','','','商品','','','','','','',10.75,50.0,0.0,537.5,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',0,'','','',0,50.0,0.0,537.5,50.0,0.0,537.5,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1767237375669,1767237375669,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'5F0004C218D04D04A3DFCD9F3C5410E7',X'1874447B3E4C4223BFA9193F0222494E',103,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16','','','商品','','','','','','',8.0,50.0,0.0,400.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',0,'','','',0,50.0,0.0,400.0,50.0,0.0,400.0,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1767237375669,1767237375669,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'6C160AF4C05046FC9358DD7850F024FC',X'1874447B3E4C4223BFA9193F0222494E',103,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC14','','','商品','','','','','','',3.0,30.0,0.0,90.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',0,'','','B12',1,30.0,0.0,90.0,30.0,0.0,90.0,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1767237375669,1767237375669,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'927C0ACFC25049ED94640EE43DB461BE',X'1874447B3E4C4223BFA9193F0222494E',103,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15','','','商品','','','','','','',200.0,1.0,0.0,200.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',0,'','','S12-1',1,1.0,0.0,200.0,1.0,0.0,200.0,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1767237375669,1767237375669,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'36F6D32FC19440C5BF87D28C15CCCB76',X'1874447B3E4C4223BFA9193F0222494E',103,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15','','','商品','','','','','','',210.0,1.0,0.0,210.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',0,'','','S12-2',1,1.0,0.0,210.0,1.0,0.0,210.0,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1767237375669,1767237375669,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'B1C8A043C26644D7866F748B6A1B9F38',X'BA8F403B8E8340479AE411A951A4B1FF',103,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11','','','商品','','','','','','',9.0,50.0,0.0,450.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',X'','','',0,'','','',0,50.0,0.0,450.0,50.0,0.0,450.0,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1767237375689,1767237375689,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'043F1DB1ED3245198DD8E6DD55C73A42',X'BA8F403B8E8340479AE411A951A4B1FF',103,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12','','','商品','','','','','','',9.25,50.0,0.0,462.5,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',X'','','',0,'','','',0,50.0,0.0,462.5,50.0,0.0,462.5,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1767237375689,1767237375689,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'65FEDD53274C421BA9BA66A5094B14A2',X'BA8F403B8E8340479AE411A951A4B1FF',103,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16','','','商品','','','','','','',4.25,50.0,0.0,212.5,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',X'','','',0,'','','',0,50.0,0.0,212.5,50.0,0.0,212.5,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1767237375689,1767237375689,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'72359BD44EFB495ABB0C84A0AE75FC72',X'BA8F403B8E8340479AE411A951A4B1FF',103,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC14','','','商品','','','','','','',3.0,30.0,0.0,90.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',X'','','',0,'','','B13',1,30.0,0.0,90.0,30.0,0.0,90.0,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1767237375689,1767237375689,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'5B20AC200C5B4193BFF1E110753CC43C',X'BA8F403B8E8340479AE411A951A4B1FF',103,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15','','','商品','','','','','','',200.0,1.0,0.0,200.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',X'','','',0,'','','S13-1',1,1.0,0.0,200.0,1.0,0.0,200.0,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1767237375689,1767237375689,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'40DD3B916D0040199ADDC77A2C257ECB',X'BA8F403B8E8340479AE411A951A4B1FF',103,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15','','','商品','','','','','','',210.0,1.0,0.0,210.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',X'','','',0,'','','S13-2',1,1.0,0.0,210.0,1.0,0.0,210.0,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1767237375689,1767237375689,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'EC02A4E709D9439A800A1B30A0D809C7',X'C41666EC077D43498133A6394A4C2216',203,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16','','','商品','','','','','','',15.0,2.0,0.0,30.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','',0,2.0,0.0,30.0,2.0,0.0,8.5,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1767323775712,1767323775712,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'C693D4BA0DE9436EABC9BE0AF254CB89',X'C71800AAF4E442838D5FFB5BA3154355',103,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11','','','商品','','','箱','','','',27.0,5.0,0.0,135.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',0,'','','',0,60.0,0.0,135.0,60.0,0.0,135.0,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1768533375739,1768533375739,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'FA8038EEDF1B48F291CE5B4EA8FAC481',X'FDBF3F3EF41448D2B211F922DF35B281',204,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11','','','商品','','','','','','',6.0,1.0,0.0,6.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','',0,1.0,0.0,6.0,1.0,0.0,2.25,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1767755775753,1767755775753,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'9F988EDC92CD45BC91D0A70C539D6FA9',X'2057AEA82F6F4D27BA6253B7E4A663E6',201,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11','','','商品','','','','','','',10.0,10.0,0.0,100.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','',0,10.0,0.0,100.0,10.0,0.0,22.5,0.0,0,0,'',1,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1769742975772,1769742975772,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'52B08C8E858540BFA51BDCD7F72E1D82',X'538125F6416E4B6BBCB7392D25B24B16',202,X'9F988EDC92CD45BC91D0A70C539D6FA9',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11','','','商品','','','','','','',10.0,4.0,0.0,40.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','',0,4.0,0.0,40.0,4.0,0.0,9.0,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1769742975792,1769742975792,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'3C3D0EE03CA24AD793873865F8E8DDD1',X'C5617BC67A894B6D856229AADE575DA2',222,X'9F988EDC92CD45BC91D0A70C539D6FA9',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11','','','商品','','','','','','',10.0,1.0,0.0,10.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','',0,1.0,0.0,10.0,1.0,0.0,2.25,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1769742975801,1769742975801,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'654FAB3E43E04CEB909A726110B90C5B',X'4CA2B687D14548989E5E39E17DBA0974',299,X'',X'9509EFB76AB0479E8E6B9B0DDA8BC048',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16','','','商品','','','','','','',0.0,1.0,0.0,0.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','','',0,'','','',0,1.0,0.0,0.0,1.0,0.0,4.25,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1769656575820,1769656575820,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'9509EFB76AB0479E8E6B9B0DDA8BC048',X'4CA2B687D14548989E5E39E17DBA0974',199,X'',X'654FAB3E43E04CEB909A726110B90C5B',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16','','','商品','','','','','','',0.0,1.0,0.0,0.0,1,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','','',0,'','','',0,1.0,0.0,0.0,1.0,8.0877192982,8.0877192982,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1769656575820,1769656575820,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'71C73C621C214A399166AED3CD51CF76',X'1C002185666C427CB37AEEBBE31661DA',203,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16','','','商品','','','','','','',9.0,1.0,0.0,9.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',0,'','','',0,1.0,0.0,9.0,1.0,0.0,4.25,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',2,1768706175836,1768706175836,0,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'AE996EF486704602B5F8D559B10EEF84',X'B83BB34A348944D7A741A87F9C368AD2',103,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12','','','商品','','','','','','',2.5,8.0,0.0,20.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',X'','','',0,'','','',0,8.0,0.0,20.0,8.0,0.0,20.0,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1769051775859,1769051775859,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'FD8FFEA537794884A4BA07A97DF59D9D',X'1CFA9E76C43E4E66977174D3BA870D67',223,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12','','','商品','','','','','','',21.0,1.0,0.0,21.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',0,'','','',0,1.0,0.0,21.0,1.0,0.0,2.5,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1768274175873,1768274175873,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'5ECA223B6FDD4E2BBC3DD890DDC3E053',X'A8ECB2A46FCF4686AFD173BF4886C520',103,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11','','','商品','','','箱','','','',45.0,7.0,0.0,315.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',0,'','','',0,84.0,0.0,315.0,84.0,0.0,315.0,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1767410175884,1767410175884,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'A06F921CB54340ADBC92F94FEC4E9044',X'9B62932653BF45DD8522079FBD045BAD',123,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12','','','商品','','','','','','',2.5,1.0,0.0,2.5,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',X'','','',0,'','','',0,1.0,0.0,2.5,1.0,0.0,2.5,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1769397375913,1769397375913,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'858D5E5025404A77837E5571AB66B65B',X'DA22E04A0ADC4E2189DADE76FD485C7B',103,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16','','','商品','','','','','','',10.5,4.0,0.0,42.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',0,'','','',0,4.0,0.0,42.0,4.0,0.0,42.0,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1769310975925,1769310975925,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'C16173CA24AE4E70BD734D73C698AC07',X'93C8FFCA273543C79AED0C2EF6D8AE06',203,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11','','','商品','','','','','','',21.5,2.0,0.0,43.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',X'','','',0,'','','',0,2.0,0.0,43.0,2.0,0.0,4.5,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1769570175934,1769570175934,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'5535D8C389774945BE95C2FE37D0AB89',X'E53BFDE42B0A46BC93C5BD18D6A830A5',201,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11','','','商品','','','','','','',10.0,10.0,0.0,100.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','',0,10.0,0.0,100.0,10.0,0.0,22.5,0.0,0,0,'',1,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1767669375941,1767669375941,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'B0A96D7C1E4542C6998D8EA6783A5605',X'C333B2DB15CB44D2A431F848130F6803',202,X'5535D8C389774945BE95C2FE37D0AB89',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11','','','商品','','','','','','',10.0,4.0,0.0,40.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','',0,4.0,0.0,40.0,4.0,0.0,9.0,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1767669375947,1767669375947,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'19738D306AE4427695965E1B634AE920',X'85B5EB28B5B24CE1BE65F7F2BFE9EA33',222,X'5535D8C389774945BE95C2FE37D0AB89',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11','','','商品','','','','','','',10.0,1.0,0.0,10.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','',0,1.0,0.0,10.0,1.0,0.0,2.25,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1767669375955,1767669375955,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'26E036A24C224522A1A0367787830183',X'9B350527F6104EAA9B53119892B18FD3',203,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11','','','商品','','','','','','',9.0,1.0,0.0,9.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',X'','','',0,'','','',0,1.0,0.0,9.0,1.0,0.0,2.25,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',2,1769224575962,1769224575962,0,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'C745B08198A64A11BD24A66253CF052A',X'A32963B561E9405C9BA1962F7096CAED',104,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16','','','商品','','','','','','',8.0,1.0,0.0,8.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',0,'','','',0,1.0,0.0,8.0,1.0,0.0,8.0,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1768446975992,1768446975992,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'647F2A5E36E942F2897F969844E5D423',X'156CDA03559E4BD3A065B0CC64364A63',104,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16','','','商品','','','','','','',8.5,1.0,0.0,8.5,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',X'','','',0,'','','',0,1.0,0.0,8.5,1.0,0.0,8.5,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1768965376007,1768965376007,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'72C2F494F3BD48869EBEBB87896DB06F',X'3913B526585147B886F3791E09B6ECA8',103,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12','','','商品','','','','','','',9.5,5.0,0.0,47.5,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',0,'','','',0,5.0,0.0,47.5,5.0,0.0,47.5,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1767755776013,1767755776013,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'1E1A3C32F4B74442BE679289A47AFF24',X'81CE28F98DD64F68A1653B8278664B7A',103,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16','','','商品','','','','','','',5.5,2.0,0.0,11.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',0,'','','',0,2.0,0.0,11.0,2.0,0.0,11.0,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1768101376019,1768101376019,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'A6ECAF0B5A6B4D169E0F066F2FCA15F1',X'12CFB1B9187749889F68F4A3FF9EB849',203,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16','','','商品','','','','','','',9.0,1.0,0.0,9.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','',0,1.0,0.0,9.0,1.0,0.0,10.5,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',2,1768101376032,1768101376032,0,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'E578FB2834F647729B800DB34A47A51D',X'95A331E9B53D45DF998F52D7AE9310F9',104,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12','','','商品','','','','','','',3.25,1.0,0.0,3.25,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','',0,1.0,0.0,3.25,1.0,0.0,3.25,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1767842176050,1767842176050,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'8C98C07E8F7046BFB87C17A71D5B21B4',X'8929C0E5A0104B40BCA8A5ED44E0ED37',123,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12','','','商品','','','','','','',5.5,1.0,0.0,5.5,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',X'','','',0,'','','',0,1.0,0.0,5.5,1.0,0.0,2.5,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1768274176055,1768274176055,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'DC7C25E1A53048D58BA4B3981ACFAE32',X'F0652C40319E4C48B0519ED058D514B0',203,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12','','','商品','','','','','','',5.5,7.0,0.0,38.5,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',0,'','','',0,7.0,0.0,38.5,7.0,0.0,17.5,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1768706176061,1768706176061,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'6E88F417D23E4BE5888583EB50458290',X'F0652C40319E4C48B0519ED058D514B0',203,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC13','','','商品','','','','','','',15.0,1.0,0.0,15.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',0,'','','',0,1.0,0.0,15.0,1.0,0.0,0.0,0.0,0,0,'',0,'','','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1768706176061,1768706176061,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'6C64950F83044A78A3B29CDAB7650FFC',X'78ECB445EBB84BE884337697D651398D',203,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16','','','商品','','','','','','',15.0,2.0,0.0,30.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','',0,2.0,0.0,30.0,2.0,0.0,21.0,0.0,0,0,'',0,'','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1770002176631,1770002176631,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'61372F110DAC415189AD0079547891E9',X'A2DDD9224B6C48368F2C4821B271E00A',101,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16','','','商品','','','','','','',5.0,8.0,0.0,40.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','',0,8.0,0.0,40.0,8.0,0.0,84.0,0.0,0,0,'',1,'','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1771989376642,1771989376642,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'718F84D96909463481713AAA49537BE5',X'24CF3B5A2A1B45CFA238D278620F54F2',102,X'61372F110DAC415189AD0079547891E9',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16','','','商品','','','','','','',5.0,5.0,0.0,25.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','',0,5.0,0.0,25.0,5.0,0.0,25.0,0.0,0,0,'',0,'','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1771989376681,1771989376681,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'A32C39E6C0204486914DA955F237A9CC',X'0C7B92D3219546C29F45C57129625271',101,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16','','','商品','','','','','','',5.0,8.0,0.0,40.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','',0,8.0,0.0,40.0,8.0,0.0,40.0,0.0,0,0,'',1,'','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1771557376698,1771557376698,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'8A39ED36B9A241B5BE76676437BD6131',X'8EC5401E0794444E968DDEE7B996B7F4',102,X'A32C39E6C0204486914DA955F237A9CC',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16','','','商品','','','','','','',5.0,5.0,0.0,25.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','',0,5.0,0.0,25.0,5.0,0.0,25.0,0.0,0,0,'',0,'','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1771557376705,1771557376705,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'D0499CDE3C6E4964B5F79AFB9451B2AC',X'B684E1399BE944AC85E7D9A09C7AAE55',203,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16','','','商品','','','','','','',7.0,4.0,0.0,28.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',0,'','','',0,4.0,0.0,28.0,4.0,0.0,20.0,0.0,0,0,'',0,'','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1770866176713,1770866176713,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'416A77BA8A7E4C8EB3295BE731D6B0C7',X'B806557F2E5648E59E5394F6FE0E1EF3',203,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15','','','商品','','','','','','',260.0,1.0,0.0,260.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',0,'','','S12-1',1,1.0,0.0,260.0,1.0,0.0,210.0,0.0,0,0,'',0,'','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1770779776723,1770779776723,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'F2F09EA1DAE64131814073502B203121',X'C73D929DDBD5471A9C6EE079E11B4182',104,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12','','','商品','','','','','','',3.5,1.0,0.0,3.5,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',0,'','','',0,1.0,0.0,3.5,1.0,0.0,3.5,0.0,0,0,'',0,'','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1770434176732,1770434176732,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'61ADB4D7CF9A4A7A875388960DC49624',X'202031AB1E29483989015886222E45E6',104,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12','','','商品','','','','','','',6.25,1.0,0.0,6.25,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',0,'','','',0,1.0,0.0,6.25,1.0,0.0,6.25,0.0,0,0,'',0,'','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1769915776738,1769915776738,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'B5E7C0DB9EA74D55BBC93B9E6269F7F1',X'CBFC13A24F8547FF99B881116C340D0F',103,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16','','','商品','','','','','','',7.5,8.0,0.0,60.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','',0,8.0,0.0,60.0,8.0,0.0,60.0,0.0,0,0,'',0,'','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1770693376745,1770693376745,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'AE59C13CBD22410C95A28168D35272DE',X'990E8C7AB63543B9A830DFD897D15068',203,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15','','','商品','','','','','','',260.0,1.0,0.0,260.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','S11-1',1,1.0,0.0,260.0,1.0,0.0,210.0,0.0,0,0,'',0,'','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1772075776751,1772075776751,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'11F00A5956A24CC1982DFE98CBF7EDD8',X'70D4357753254331BE19477839834DBF',103,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC14','','','商品','','','','','','',3.0,5.0,0.0,15.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',0,'','','B12N',1,5.0,0.0,15.0,5.0,0.0,15.0,0.0,0,0,'',0,'','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1770174976759,1770174976759,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'C06790532C4244F3BC2D9ABDB5F490F7',X'611F5E86E99C47668691703DBACEE0C7',101,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16','','','商品','','','','','','',5.0,8.0,0.0,40.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','',0,8.0,0.0,40.0,8.0,0.0,40.0,0.0,0,0,'',1,'','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1770261376766,1770261376766,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'4F1BF85CF23C409AAD10AB56F195C914',X'033D389702B746769B6067BEABDE171E',102,X'C06790532C4244F3BC2D9ABDB5F490F7',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16','','','商品','','','','','','',5.0,5.0,0.0,25.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','',0,5.0,0.0,25.0,5.0,0.0,25.0,0.0,0,0,'',0,'','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1770261376773,1770261376773,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'A013108DFDE54A17947E1EB23D1C5AB6',X'C7ECD0CE09AB4ABABC47AE512752A937',122,X'C06790532C4244F3BC2D9ABDB5F490F7',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16','','','商品','','','','','','',5.0,1.0,0.0,5.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','',0,1.0,0.0,5.0,1.0,0.0,5.0,0.0,0,0,'',0,'','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1770261376780,1770261376780,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'72814EDB9F4041DBAE4D51B5148F5538',X'FB4206A6A82541C782BA25AD0A561A2C',204,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16','','','商品','','','','','','',10.0,1.0,0.0,10.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','',0,1.0,0.0,10.0,1.0,0.0,5.0,0.0,0,0,'',0,'','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1771125376788,1771125376788,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'BA0941A929934A47A1EF83FA5A19DEC8',X'CE03B9E60F474D08AA4E814BD6634C5F',299,X'',X'093FC8DC582C40B0A9B9323C0D049A04',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12','','','商品','','','','','','',0.0,1.0,0.0,0.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','','',0,'','','',0,1.0,0.0,0.0,1.0,0.0,2.5,0.0,0,0,'',0,'','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1771643776796,1771643776796,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'093FC8DC582C40B0A9B9323C0D049A04',X'CE03B9E60F474D08AA4E814BD6634C5F',199,X'',X'BA0941A929934A47A1EF83FA5A19DEC8',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12','','','商品','','','','','','',0.0,1.0,0.0,0.0,1,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','','',0,'','','',0,1.0,0.0,0.0,1.0,10.2708333333,10.2708333333,0.0,0,0,'',0,'','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1771643776796,1771643776796,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'0A36FF12888D48F7ACE409A053771E10',X'C78CCF2CAC2E4D18BF71446A6D5E948E',299,X'',X'182D94BD9AEB4B90A63F4998124408ED',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16','','','商品','','','','','','',0.0,1.0,0.0,0.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','','',0,'','','',0,1.0,0.0,0.0,1.0,0.0,5.0,0.0,0,0,'',0,'','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1771125376806,1771125376806,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'182D94BD9AEB4B90A63F4998124408ED',X'C78CCF2CAC2E4D18BF71446A6D5E948E',199,X'',X'0A36FF12888D48F7ACE409A053771E10',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16','','','商品','','','','','','',0.0,1.0,0.0,0.0,1,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','','',0,'','','',0,1.0,0.0,0.0,1.0,4.4055330634,4.4055330634,0.0,0,0,'',0,'','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1771125376806,1771125376806,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'F840C6F3446A446999F37611AD123170',X'37C6CEC5865E4C1386A8B5165730E23C',101,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11','','','商品','','','','','','',5.0,8.0,0.0,40.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','',0,8.0,0.0,40.0,8.0,0.0,18.0,0.0,0,0,'',1,'','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1770002176814,1770002176814,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'D24924657A5544A8853F30E5B41102C1',X'399C127B1B9248A98578EB3B6377FEC2',102,X'F840C6F3446A446999F37611AD123170',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11','','','商品','','','','','','',5.0,5.0,0.0,25.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','',0,5.0,0.0,25.0,5.0,0.0,25.0,0.0,0,0,'',0,'','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1770002176824,1770002176824,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'323D6E1DB21E4225BFAB76E29367D7E0',X'CDFA43AFCAC1411F99790D5920578093',122,X'F840C6F3446A446999F37611AD123170',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11','','','商品','','','','','','',5.0,1.0,0.0,5.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','',0,1.0,0.0,5.0,1.0,0.0,5.0,0.0,0,0,'',0,'','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1770002176834,1770002176834,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'FD6CC5126D9843C1ADE057322EEBA2D8',X'2F4C223AB1D54570B7262111FC54C675',204,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16','','','商品','','','','','','',5.25,1.0,0.0,5.25,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'','','',0,'','','',0,1.0,0.0,5.25,1.0,0.0,5.0,0.0,0,0,'',0,'','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1770693376844,1770693376844,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'301E63B72C66429E8E5C26984DF84703',X'C4746A5B9C8F4F019E5DA4788B298992',299,X'',X'A2E3B4A739EE4362B39406244B128D06',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11','','','商品','','','','','','',0.0,1.0,0.0,0.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','','',0,'','','',0,1.0,0.0,0.0,1.0,0.0,5.0,0.0,0,0,'',0,'','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1770434176852,1770434176852,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'A2E3B4A739EE4362B39406244B128D06',X'C4746A5B9C8F4F019E5DA4788B298992',199,X'',X'301E63B72C66429E8E5C26984DF84703',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11','','','商品','','','','','','',0.0,1.0,0.0,0.0,1,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','','',0,'','','',0,1.0,0.0,0.0,1.0,10.2439051418,10.2439051418,0.0,0,0,'',0,'','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1770434176852,1770434176852,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'F7F8CE74F0514758A6FC852FB92C4A07',X'3B1B156709A74145A956145320092D36',101,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12','','','商品','','','','','','',5.0,8.0,0.0,40.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','',0,8.0,0.0,40.0,8.0,0.0,20.0,0.0,0,0,'',1,'','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1770088576860,1770088576860,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'B9BF23558B2D463CBCB6FFE2504204AA',X'A73367DE22D14C67AFCCF0DA98D7ACE0',102,X'F7F8CE74F0514758A6FC852FB92C4A07',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12','','','商品','','','','','','',5.0,5.0,0.0,25.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',X'','','',0,'','','',0,5.0,0.0,25.0,5.0,0.0,25.0,0.0,0,0,'',0,'','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1770088576882,1770088576882,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'5165D5B57EB84BCC826FC67618309D2A',X'E5F08034AB494F25A416A7FB85550D4F',203,X'',X'',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12','','','商品','','','','','','',22.5,3.0,0.0,67.5,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',X'','','',0,'','','',0,3.0,0.0,67.5,3.0,0.0,15.0,0.0,0,0,'',0,'','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,1770779776896,1770779776896,1,'2026-12-14');
INSERT INTO "m_stockrecorde" VALUES(X'4F30A4019EAD800EFB33926B57490AF8',X'414E164DE453B0FB229001A6BB7ABE3E',101,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,8.0,0.0,40.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,8.0,0.0,0.0,8.0,0.0,84.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1,1771989376642,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'5C5E81EFC75D44F073637FF86781CDE3',X'B777B5B7168CC82A4F0669D9A591C638',101,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,8.0,0.0,40.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,8.0,0.0,0.0,8.0,0.0,20.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1,1770088576860,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'99FF98EF19433F37EDE482CB87688F72',X'C645E80BB99E914ED9ED8057F19001EC',101,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,8.0,0.0,40.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,8.0,0.0,0.0,8.0,0.0,40.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1,1770261376766,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'51713C26EDA4887DD4F50F1C9FCBFA2D',X'90F53266ABBD6A82F2499DB2742744A9',101,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,8.0,0.0,40.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,8.0,0.0,0.0,8.0,0.0,40.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1,1771557376698,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'C31AD3D5D2E271FBBF94B63728C30DBC',X'C96D5D520A60117F7F30A7643DB43B0C',101,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,8.0,0.0,40.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,8.0,0.0,0.0,8.0,0.0,18.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1,1770002176814,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'25091A97666C06FA42A4F5F73DE5F01C',X'74288016E24B49FD6EDA0F1916195B50',102,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,5.0,0.0,25.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,5.0,0.0,0.0,5.0,0.0,25.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1,1771989376681,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'B893CDC690ED9FC7DF4F1A5E6130E24F',X'EAE37BF8BC445A097A2EC18E18C01B71',102,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,5.0,0.0,25.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,5.0,0.0,0.0,5.0,0.0,25.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1,1771557376705,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'BF73D5B14E71758DB6123156C5704A64',X'F3D2CCB24D04EB7C3AD36C27F8C56F6B',102,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,5.0,0.0,25.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,5.0,0.0,0.0,5.0,0.0,25.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1,1770261376773,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'330C608EA91767C67BCCEFAE1B85626D',X'E1B64FEA6FDCBC8B66F9C3F665931FDB',102,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,5.0,0.0,25.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,5.0,0.0,0.0,5.0,0.0,25.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1,1770002176824,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'F1EA2058E3170BA2C85B1FE950F277B9',X'40E0BB3CFC4880624BE1A2FB707229E1',102,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,5.0,0.0,25.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,5.0,0.0,0.0,5.0,0.0,25.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1,1770088576882,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'3D88BC53567E9FFBF3C81D8E7294A244',X'F42E07B1E6624E4A3A2A889D577B994B',103,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,8.0,0.0,60.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,8.0,0.0,0.0,8.0,0.0,60.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1,1770693376745,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'B54584A2197C9DEBA2FD783D59053C37',X'45CEC3660F541C2B1F7FE1E2B8BEB02D',103,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC14',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,5.0,0.0,15.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,NULL,NULL,NULL,0,NULL,NULL,'B12N',0,5.0,0.0,0.0,5.0,0.0,15.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1,1770174976759,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'4E41D6A85E7FEC82E53798F61CB9155D',X'DB2F45876F4EA11CE1D2B07A756CF78D',103,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,50.0,0.0,562.5,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,50.0,0.0,0.0,50.0,0.0,562.5,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1767237375551,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'50B810DE6EAF163FBBF91DF66E4A44D8',X'DB2F45876F4EA11CE1D2B07A756CF78D',103,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,50.0,0.0,175.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,50.0,0.0,0.0,50.0,0.0,175.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1767237375551,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'D92576E47C14F8DDFF3D36155FA14AC2',X'DB2F45876F4EA11CE1D2B07A756CF78D',103,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,50.0,0.0,150.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,50.0,0.0,0.0,50.0,0.0,150.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1767237375551,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'5DE267B8A613086E7E9943246A35BC00',X'DB2F45876F4EA11CE1D2B07A756CF78D',103,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC14',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,30.0,0.0,90.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'B11',0,30.0,0.0,0.0,30.0,0.0,90.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1767237375551,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'9842CEFA9D52E5D4D83B75B4CAF89224',X'DB2F45876F4EA11CE1D2B07A756CF78D',103,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,200.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'S11-1',0,1.0,0.0,0.0,1.0,0.0,200.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1767237375551,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'E736046E6780C53F147569D8C1FC7F93',X'DB2F45876F4EA11CE1D2B07A756CF78D',103,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,210.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'S11-2',0,1.0,0.0,0.0,1.0,0.0,210.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1767237375551,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'B4AB1A6005F56D76CC1191AA7C1763A4',X'95F3B092CB602AE77C7DB7CC2E09C613',103,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,50.0,0.0,487.5,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,50.0,0.0,0.0,50.0,0.0,487.5,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1767237375669,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'BF4E104ED061B2B6B2D09169143196C5',X'95F3B092CB602AE77C7DB7CC2E09C613',103,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,50.0,0.0,537.5,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,50.0,0.0,0.0,50.0,0.0,537.5,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1767237375669,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'0BE4224EFBEB1DBAED59079F8E553722',X'95F3B092CB602AE77C7DB7CC2E09C613',103,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,50.0,0.0,400.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,50.0,0.0,0.0,50.0,0.0,400.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1767237375669,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'B22E2346D698266E988B6C6A0A94C9CC',X'95F3B092CB602AE77C7DB7CC2E09C613',103,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC14',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,30.0,0.0,90.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,NULL,NULL,NULL,0,NULL,NULL,'B12',0,30.0,0.0,0.0,30.0,0.0,90.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1767237375669,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'4B011DE0DCC54A9878D1226961A7187F',X'95F3B092CB602AE77C7DB7CC2E09C613',103,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,200.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,NULL,NULL,NULL,0,NULL,NULL,'S12-1',0,1.0,0.0,0.0,1.0,0.0,200.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1767237375669,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'032DB71655010D73FB8F2B6E7D81C7B9',X'95F3B092CB602AE77C7DB7CC2E09C613',103,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,210.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,NULL,NULL,NULL,0,NULL,NULL,'S12-2',0,1.0,0.0,0.0,1.0,0.0,210.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1767237375669,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'EAE31895E143C275C566B46121676CF3',X'92D385463AD4DB1B4ECC2114FE0CBEB3',103,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,50.0,0.0,450.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,50.0,0.0,0.0,50.0,0.0,450.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1767237375689,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'697302282DE5151F3A17DFB2B8F3F16D',X'92D385463AD4DB1B4ECC2114FE0CBEB3',103,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,50.0,0.0,462.5,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,50.0,0.0,0.0,50.0,0.0,462.5,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1767237375689,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'6BF675CFD3461CB27398DC7EB0B5E8DB',X'92D385463AD4DB1B4ECC2114FE0CBEB3',103,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,50.0,0.0,212.5,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,50.0,0.0,0.0,50.0,0.0,212.5,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1767237375689,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'E953385378C223E5E8AA18E4A586CE9B',X'92D385463AD4DB1B4ECC2114FE0CBEB3',103,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC14',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,30.0,0.0,90.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13',NULL,NULL,NULL,NULL,0,NULL,NULL,'B13',0,30.0,0.0,0.0,30.0,0.0,90.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1767237375689,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'E9EB4FDE7CED319C7C5637B7C5B3E18A',X'92D385463AD4DB1B4ECC2114FE0CBEB3',103,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,200.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13',NULL,NULL,NULL,NULL,0,NULL,NULL,'S13-1',0,1.0,0.0,0.0,1.0,0.0,200.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1767237375689,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'63A1153BB5C44830B72A4C7D118AC0FA',X'92D385463AD4DB1B4ECC2114FE0CBEB3',103,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,210.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13',NULL,NULL,NULL,NULL,0,NULL,NULL,'S13-2',0,1.0,0.0,0.0,1.0,0.0,210.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1767237375689,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'A684C8D4418BE79A24738BF79113266E',X'BC51BC9B266B5CFE81D37E7DC6A15C14',103,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11',NULL,NULL,NULL,NULL,NULL,'箱',NULL,NULL,NULL,0.0,5.0,0.0,135.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,60.0,0.0,0.0,60.0,0.0,135.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1768533375739,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'25D872F524BACCA1E6E7511819AC5C03',X'C5E042E45A584CC93A759CA5369BC5C8',103,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,8.0,0.0,20.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,8.0,0.0,0.0,8.0,0.0,20.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1769051775859,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'AB479ADD05DD091935C6161495E7AD4A',X'40E43ED004A19CACA940FC066752D528',103,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11',NULL,NULL,NULL,NULL,NULL,'箱',NULL,NULL,NULL,0.0,7.0,0.0,315.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,84.0,0.0,0.0,84.0,0.0,315.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1767410175884,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'A8BC6622FA57BD99703921C4B48DE69B',X'D4D2B94E1A793B273849CF4BE0955188',103,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,4.0,0.0,42.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,4.0,0.0,0.0,4.0,0.0,42.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1769310975925,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'A9B403CDB22CAB4C06E9CA5C5099B0C6',X'FA1A5AAA0B44571BB46C3A2DE016D1C2',103,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,5.0,0.0,47.5,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,5.0,0.0,0.0,5.0,0.0,47.5,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1767755776013,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'2B1BE7B2642F90FE2F3AEF4806CD9AFC',X'BC42613407F582DBBD17D0E51D0360BC',103,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,2.0,0.0,11.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,2.0,0.0,0.0,2.0,0.0,11.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1768101376019,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'3530C3CB9701F59F3E8FB2EF42BF0DA8',X'DC57140F9C3BCB30F717155BE78C407C',104,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,3.5,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,1.0,0.0,0.0,1.0,0.0,3.5,0.0,0,0,NULL,0,NULL,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1,1770434176732,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'0BECEEEA825AB0EBCD42BFA26E827596',X'3C41C233CCA5400CA70E5B32C140F985',104,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,6.25,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,1.0,0.0,0.0,1.0,0.0,6.25,0.0,0,0,NULL,0,NULL,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1,1769915776738,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'EBE68A06626D328757616BF8874D3EA0',X'5A44C798FFA84CE35C161587AFA9E2B0',104,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,8.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,1.0,0.0,0.0,1.0,0.0,8.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1768446975992,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'3AA3424FAAA9A297683CF1ECE02B93E4',X'D82E20E2EEEEFC42EE091BD4F28E248E',104,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,8.5,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,1.0,0.0,0.0,1.0,0.0,8.5,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1768965376007,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'D879A47C868676F57771903ADC252552',X'1CB9526262A68FEAD3124D6A22D877A4',104,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,3.25,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,1.0,0.0,0.0,1.0,0.0,3.25,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1767842176050,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'185A8D7EA1AFA8EC8BB2A9576912FDBD',X'CBE4288E9E8054213D81DF7D0C78359E',122,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,5.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,1.0,0.0,0.0,1.0,0.0,5.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1,1770261376780,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'B74C0EE506FAE54C038A5D84B80F5DB3',X'0A13A2087938EE4081340B321D671639',122,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,5.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,1.0,0.0,0.0,1.0,0.0,5.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1,1770002176834,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'4D3F6912A49B6919D847CB904087121D',X'4A3BE0C8898195DDE4557276A915421E',123,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,2.5,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,1.0,0.0,0.0,1.0,0.0,2.5,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1769397375913,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'EA3089CCAA3DA61E7007F93ECCC03C6E',X'185C0EDB16228214133AAD233B645C2D',123,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,5.5,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,1.0,0.0,0.0,1.0,0.0,2.5,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1768274176055,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'ECB3F18E115EC3B3A66EA32820AD91F4',X'C2C188594F8F892A913A3FF43A6AF4A3',201,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,10.0,0.0,100.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,10.0,0.0,0.0,10.0,0.0,22.5,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1769742975772,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'808B90061D81C6A679AE3B7BA91E7201',X'C8984FA425B07D4B5F3D80CA10F73B6A',201,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,10.0,0.0,100.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,10.0,0.0,0.0,10.0,0.0,22.5,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1767669375941,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'2E3C51B104DA835B90FE535455DFB688',X'99E3A9249AFA833D7A968F4EE1A0041E',202,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,4.0,0.0,40.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,4.0,0.0,0.0,4.0,0.0,9.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1769742975792,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'31B7B5572EBB61F04D9E0D6A15ABFCC7',X'740906509549466DCEB9C4493C5437DE',202,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,4.0,0.0,40.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,4.0,0.0,0.0,4.0,0.0,9.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1767669375947,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'A790C7A01DEBC173D50B2B1ED7053290',X'65DA8F1540C5EC3631189242C1C9766E',203,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,2.0,0.0,30.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,2.0,0.0,0.0,2.0,0.0,21.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1,1770002176631,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'A881ED74F14D6A8414C17D5AEFEC4D30',X'79D3483089844D03A88D6E42E695E44C',203,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,4.0,0.0,28.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,4.0,0.0,0.0,4.0,0.0,20.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1,1770866176713,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'CC06404B49399F07F9AD6B60161C4AB8',X'BDDE7E0886A26C30DB600735924880BC',203,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,260.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,NULL,NULL,NULL,0,NULL,NULL,'S12-1',0,1.0,0.0,0.0,1.0,0.0,210.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1,1770779776723,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'140AD16777DE22D44E9694C41C675F55',X'43E418808198E526548CEFC3A796FD47',203,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,260.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'S11-1',0,1.0,0.0,0.0,1.0,0.0,210.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1,1772075776751,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'8000A6C76BFD38F7081E0FCA9FB7414F',X'F17B7C300271418DB417AA4ADBE65A8B',203,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,3.0,0.0,67.5,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,3.0,0.0,0.0,3.0,0.0,15.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1,1770779776896,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'BF89B8BEABFE2BA3FA4C84EE812D7695',X'C2F56AF45245794EDF3F0238F07C534A',203,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,2.0,0.0,30.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,2.0,0.0,0.0,2.0,0.0,8.5,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1767323775712,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'A5EA94892308A9FB0267B1E66D401D7F',X'BD2DA379B666B3ABA310BC0AC1DCB8D0',203,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,9.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,1.0,0.0,0.0,1.0,0.0,4.25,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,2,1768706175836,0,0,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'82F329D3FF81AB2C0F2F6C710C95235F',X'994115340E8BF265FF9E08B2F9E40F1F',203,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,2.0,0.0,43.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,2.0,0.0,0.0,2.0,0.0,4.5,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1769570175934,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'D7960912AA01E425BDFE0BCCD027E2A2',X'20B5BEB4BAEFC5184B999A9BC7B9EFBE',203,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,9.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,1.0,0.0,0.0,1.0,0.0,2.25,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,2,1769224575962,0,0,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'E197A13121DFBE2960F9021CC26F7174',X'3450405AF1E9AF505077FE3CB5D8A749',203,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,9.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,1.0,0.0,0.0,1.0,0.0,10.5,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,2,1768101376032,0,0,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'23643E0B4CB48F735468F29491857F07',X'2DA4F8CFEB7EFD9A805B4014DB857ADB',203,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,7.0,0.0,38.5,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,7.0,0.0,0.0,7.0,0.0,17.5,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1768706176061,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'5B114989252F6A64F8D6EBCD30FC8FCD',X'2DA4F8CFEB7EFD9A805B4014DB857ADB',203,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC13',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,15.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,1.0,0.0,0.0,1.0,0.0,0.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1768706176061,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'B1CF5D2B79ADDEF54B867784A5AD061E',X'3BF63D2BF3137F66475F3265B6D3DDEB',204,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,10.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,1.0,0.0,0.0,1.0,0.0,5.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1,1771125376788,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'4502853A037F1A8118BC0E357CE2E7EB',X'42AA5F95AAE2532EA5F77BB2814FEBF6',204,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,5.25,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,1.0,0.0,0.0,1.0,0.0,5.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1,1770693376844,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'78808F0A039E97E951F0A05B6B042F20',X'04D282E8E1B39E32495E95BE4B7B3FB8',204,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,6.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,1.0,0.0,0.0,1.0,0.0,2.25,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1767755775753,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'E65191AA7DFF1A51EA5228F9C7826764',X'2700E5357D0051F0F10573CCDE113ADC',222,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,10.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,1.0,0.0,0.0,1.0,0.0,2.25,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1769742975801,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'B633EE97A047822D5B5B65F1DC6FDADE',X'F554E6EB351333155E3C8575296CC03D',222,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,10.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,1.0,0.0,0.0,1.0,0.0,2.25,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1767669375955,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'E017D117A9B34FC5253AC8B6E6699BA6',X'645D39F61F6402D184F3F924640A554B',223,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,21.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,1.0,0.0,0.0,1.0,0.0,2.5,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1768274175873,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'1092DF7D3F5ADD8A1B56186A26881180',X'C519FE8B56A5D41D1DB2E50449013E3F',299,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,0.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,1.0,0.0,0.0,1.0,0.0,2.5,0.0,0,0,NULL,0,NULL,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1,1771643776796,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'E3DD090F7CC02BC531EDC6D2CE854BD7',X'C519FE8B56A5D41D1DB2E50449013E3F',199,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,0.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,1.0,0.0,0.0,1.0,0.0,10.2708333333,0.0,0,0,NULL,0,NULL,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1,1771643776796,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'FF282779FCD6F591E835CBD70516DBFA',X'02B31B6BFC073B924C5D06393FD7FF65',299,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,0.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,1.0,0.0,0.0,1.0,0.0,5.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1,1771125376806,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'0366C855A14223E1384D1B03D7A29C4A',X'02B31B6BFC073B924C5D06393FD7FF65',199,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,0.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,1.0,0.0,0.0,1.0,0.0,4.4055330634,0.0,0,0,NULL,0,NULL,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1,1771125376806,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'8503DDE7146A450FB6D5FDA8DF005150',X'B88AB75FE8916709171FCE8105C72E67',299,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,0.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,1.0,0.0,0.0,1.0,0.0,5.0,0.0,0,0,NULL,0,NULL,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1,1770434176852,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'13570320382D374718922BB8A51C8E12',X'B88AB75FE8916709171FCE8105C72E67',199,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,0.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,1.0,0.0,0.0,1.0,0.0,10.2439051418,0.0,0,0,NULL,0,NULL,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1,1770434176852,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'96DFE3DA525C7CC0311B11E34FA0119E',X'8BCCC1B5DF3EB6F83D1CD540119185CB',299,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,0.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,1.0,0.0,0.0,1.0,0.0,4.25,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1769656575820,0,1,NULL);
INSERT INTO "m_stockrecorde" VALUES(X'F4EBE4BA7D82F84561904969675D3B7C',X'8BCCC1B5DF3EB6F83D1CD540119185CB',199,NULL,NULL,X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',NULL,NULL,NULL,NULL,NULL,'',NULL,NULL,NULL,0.0,1.0,0.0,0.0,0,X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13',NULL,NULL,NULL,NULL,0,NULL,NULL,'',0,1.0,0.0,0.0,1.0,0.0,8.0877192982,0.0,0,0,NULL,0,NULL,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1,1769656575820,0,1,NULL);
CREATE TABLE m_stockrecordg (
  srg_ID     BLOB NOT NULL PRIMARY KEY,
  srg_SRID   BLOB,
  srg_GuyID  BLOB,
  srg_Rate   REAL DEFAULT 100,
  srg_Item   TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE TABLE m_invoice (
  mi_ID      BLOB NOT NULL PRIMARY KEY,
  mi_TypeID  INTEGER DEFAULT 0,
  mi_Money   REAL DEFAULT 0,
  mi_Date    TEXT,
  mi_CoName  TEXT,
  mi_Code    TEXT,
  mi_TaxNum  TEXT,
  mi_Type    INTEGER DEFAULT 0,
  mi_Node    TEXT,
  mi_GuyID   BLOB,
  mi_Refund  INTEGER DEFAULT 1,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
INSERT INTO "m_invoice" VALUES(X'EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE1',0,693.75,'','','HFP1','',0,'',X'',1,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_invoice" VALUES(X'EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE2',0,23.75,'','','HFP2','',0,'',X'',1,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',0);
INSERT INTO "m_invoice" VALUES(X'EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE3',0,21.0,'','','HFP3','',0,'',X'',1,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_invoice" VALUES(X'EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE4',0,15.0,'','','HFP4','',0,'',X'',1,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_invoice" VALUES(X'EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE5',0,14.0,'','','HFP5','',0,'',X'',1,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',0);
CREATE TABLE m_invoicee (
  mie_ID    BLOB NOT NULL,
  mie_SRID  BLOB NOT NULL,
  mie_Money REAL DEFAULT 0,
  mie_Type  INTEGER DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1,
  PRIMARY KEY (mie_ID, mie_SRID)
);
INSERT INTO "m_invoicee" VALUES(X'EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE1',X'1C60E6EE6FC4402CBD425C729816D809',693.75,0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_invoicee" VALUES(X'EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE2',X'3913B526585147B886F3791E09B6ECA8',23.75,0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_invoicee" VALUES(X'EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE3',X'DA22E04A0ADC4E2189DADE76FD485C7B',21.0,0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_invoicee" VALUES(X'EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE4',X'78ECB445EBB84BE884337697D651398D',15.0,0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "m_invoicee" VALUES(X'EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE5',X'B684E1399BE944AC85E7D9A09C7AAE55',14.0,0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
CREATE TABLE i_inv (
  i_ID        BLOB NOT NULL PRIMARY KEY,
  i_CmID      BLOB,
  i_DepotID   BLOB,
  i_DepotPost TEXT,
  i_Num       REAL DEFAULT 0,
  i_Amount    REAL DEFAULT 0,
  i_Price     REAL DEFAULT 0,
  i_Max       REAL DEFAULT 0,
  i_Min       REAL DEFAULT 0,
  i_OderNum   REAL DEFAULT 0,
  i_SellNum   REAL DEFAULT 0,
  i_Missing   REAL DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
INSERT INTO "i_inv" VALUES(X'D50739127C764B5994322DD45B2972D7',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',46.0,471.2196365249,10.2439051418,0.0,0.0,4.0,14.0,0.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_inv" VALUES(X'9773D817C281485DAC009569E9B4218F',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',56.0,203.25,3.6294642857,0.0,0.0,3.0,0.0,0.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_inv" VALUES(X'107A65D1D9D44128915CEF18816581E7',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC14',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',30.0,90.0,3.0,0.0,0.0,0.0,0.0,0.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_inv" VALUES(X'6D793CF0E0D64B2FB19CF0FCEAD1F4F2',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',1.0,210.0,210.0,0.0,0.0,0.0,0.0,0.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_inv" VALUES(X'A454425DEB584CFE9A8B8D7C1AA229B9',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD11','',68.0,270.4197318463,3.9767607624,0.0,0.0,10.0,0.0,0.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_inv" VALUES(X'2FD8D02902FF466F9764C49734BB151F',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',195.0,947.7439051418,4.8602251546,0.0,0.0,0.0,0.0,0.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_inv" VALUES(X'A8DE11A93BC04F9ABB6E43F9E8315FDC',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',50.0,513.5416666665,10.2708333333,0.0,0.0,0.0,0.0,0.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_inv" VALUES(X'6044A89C76CD434190698DD1AE59B4FA',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC14',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',35.0,105.0,3.0,0.0,0.0,0.0,0.0,0.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_inv" VALUES(X'E03205AA13304330A612EC801B6D0C6A',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',1.0,210.0,210.0,0.0,0.0,0.0,0.0,0.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_inv" VALUES(X'077B8D0D755546CD9FCD8BE2BD05430F',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD12','',51.0,412.4736842108,8.0877192983,0.0,0.0,0.0,0.0,0.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_inv" VALUES(X'906CD6070A47417880E4F53418126C06',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',48.0,432.0,9.0,0.0,0.0,0.0,0.0,0.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_inv" VALUES(X'E5C2FDEE395B4718A85C0CFB0610DDE8',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',54.0,450.3103070177,8.3390797596,0.0,0.0,0.0,0.0,0.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_inv" VALUES(X'575DB23B378B42A8893D75A74610FD8D',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC14',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',30.0,90.0,3.0,0.0,0.0,0.0,0.0,0.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_inv" VALUES(X'297C6832E2904C41B94A37EDF253E25F',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',2.0,410.0,205.0,0.0,0.0,0.0,0.0,0.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_inv" VALUES(X'6673688651504BBEB670E300BE93E192',X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',X'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD13','',51.0,224.6821862348,4.4055330634,0.0,0.0,0.0,0.0,0.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
CREATE TABLE i_invacce (
  ive_InID   BLOB NOT NULL,
  ive_OutID  BLOB NOT NULL,
  ive_Num    REAL DEFAULT 0,
  ive_Amount REAL DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1,
  PRIMARY KEY (ive_InID, ive_OutID)
);
INSERT INTO "i_invacce" VALUES(X'67CA645A52E54ED0B194C04247F500B2',X'EC02A4E709D9439A800A1B30A0D809C7',2.0,6.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invacce" VALUES(X'5F0004C218D04D04A3DFCD9F3C5410E7',X'71C73C621C214A399166AED3CD51CF76',1.0,8.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',0);
INSERT INTO "i_invacce" VALUES(X'B1C8A043C26644D7866F748B6A1B9F38',X'C16173CA24AE4E70BD734D73C698AC07',2.0,18.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invacce" VALUES(X'3CADAF0966F444C99FE865529DBE1BAC',X'B0A96D7C1E4542C6998D8EA6783A5605',4.0,45.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invacce" VALUES(X'3CADAF0966F444C99FE865529DBE1BAC',X'FA8038EEDF1B48F291CE5B4EA8FAC481',1.0,11.0585106383,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invacce" VALUES(X'3CADAF0966F444C99FE865529DBE1BAC',X'52B08C8E858540BFA51BDCD7F72E1D82',4.0,44.2340425532,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invacce" VALUES(X'B1C8A043C26644D7866F748B6A1B9F38',X'26E036A24C224522A1A0367787830183',1.0,9.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',0);
INSERT INTO "i_invacce" VALUES(X'5F0004C218D04D04A3DFCD9F3C5410E7',X'654FAB3E43E04CEB909A726110B90C5B',1.0,8.0877192982,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invacce" VALUES(X'67CA645A52E54ED0B194C04247F500B2',X'A6ECAF0B5A6B4D169E0F066F2FCA15F1',1.0,3.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',0);
INSERT INTO "i_invacce" VALUES(X'043F1DB1ED3245198DD8E6DD55C73A42',X'8C98C07E8F7046BFB87C17A71D5B21B4',1.0,9.25,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invacce" VALUES(X'043F1DB1ED3245198DD8E6DD55C73A42',X'A06F921CB54340ADBC92F94FEC4E9044',1.0,8.3026315789,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invacce" VALUES(X'5AE088F0B35D4133831F67B837E4A6AF',X'DC7C25E1A53048D58BA4B3981ACFAE32',7.0,73.4375000002,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invacce" VALUES(X'67CA645A52E54ED0B194C04247F500B2',X'6C64950F83044A78A3B29CDAB7650FFC',2.0,6.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invacce" VALUES(X'5F0004C218D04D04A3DFCD9F3C5410E7',X'D0499CDE3C6E4964B5F79AFB9451B2AC',4.0,32.3508771928,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invacce" VALUES(X'927C0ACFC25049ED94640EE43DB461BE',X'416A77BA8A7E4C8EB3295BE731D6B0C7',1.0,200.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invacce" VALUES(X'5D28876EBF63413880C3B61E5E36CFBE',X'AE59C13CBD22410C95A28168D35272DE',1.0,200.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invacce" VALUES(X'67CA645A52E54ED0B194C04247F500B2',X'A013108DFDE54A17947E1EB23D1C5AB6',1.0,3.1960784314,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invacce" VALUES(X'67CA645A52E54ED0B194C04247F500B2',X'72814EDB9F4041DBAE4D51B5148F5538',1.0,3.7897227857,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invacce" VALUES(X'5AE088F0B35D4133831F67B837E4A6AF',X'BA0941A929934A47A1EF83FA5A19DEC8',1.0,10.2708333333,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invacce" VALUES(X'65FEDD53274C421BA9BA66A5094B14A2',X'0A36FF12888D48F7ACE409A053771E10',1.0,4.4055330634,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invacce" VALUES(X'3CADAF0966F444C99FE865529DBE1BAC',X'323D6E1DB21E4225BFAB76E29367D7E0',1.0,10.2439051418,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invacce" VALUES(X'5F0004C218D04D04A3DFCD9F3C5410E7',X'FD6CC5126D9843C1ADE057322EEBA2D8',1.0,8.0877192982,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invacce" VALUES(X'3CADAF0966F444C99FE865529DBE1BAC',X'301E63B72C66429E8E5C26984DF84703',1.0,10.2439051418,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invacce" VALUES(X'043F1DB1ED3245198DD8E6DD55C73A42',X'5165D5B57EB84BCC826FC67618309D2A',3.0,24.9078947367,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
CREATE TABLE i_invaccp (
  ivp_InID   BLOB NOT NULL,
  ivp_OutID  BLOB NOT NULL,
  ivp_Num    REAL DEFAULT 0,
  ivp_Amount REAL DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1,
  PRIMARY KEY (ivp_InID, ivp_OutID)
);
INSERT INTO "i_invaccp" VALUES(X'67CA645A52E54ED0B194C04247F500B2',X'EC02A4E709D9439A800A1B30A0D809C7',2.0,6.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invaccp" VALUES(X'5F0004C218D04D04A3DFCD9F3C5410E7',X'71C73C621C214A399166AED3CD51CF76',1.0,8.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',0);
INSERT INTO "i_invaccp" VALUES(X'B1C8A043C26644D7866F748B6A1B9F38',X'C16173CA24AE4E70BD734D73C698AC07',2.0,18.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invaccp" VALUES(X'3CADAF0966F444C99FE865529DBE1BAC',X'B0A96D7C1E4542C6998D8EA6783A5605',4.0,45.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invaccp" VALUES(X'3CADAF0966F444C99FE865529DBE1BAC',X'FA8038EEDF1B48F291CE5B4EA8FAC481',1.0,11.0585106383,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invaccp" VALUES(X'3CADAF0966F444C99FE865529DBE1BAC',X'52B08C8E858540BFA51BDCD7F72E1D82',4.0,44.2340425532,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invaccp" VALUES(X'B1C8A043C26644D7866F748B6A1B9F38',X'26E036A24C224522A1A0367787830183',1.0,9.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',0);
INSERT INTO "i_invaccp" VALUES(X'5F0004C218D04D04A3DFCD9F3C5410E7',X'654FAB3E43E04CEB909A726110B90C5B',1.0,8.0877192982,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invaccp" VALUES(X'67CA645A52E54ED0B194C04247F500B2',X'A6ECAF0B5A6B4D169E0F066F2FCA15F1',1.0,3.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',0);
INSERT INTO "i_invaccp" VALUES(X'043F1DB1ED3245198DD8E6DD55C73A42',X'8C98C07E8F7046BFB87C17A71D5B21B4',1.0,9.25,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invaccp" VALUES(X'043F1DB1ED3245198DD8E6DD55C73A42',X'A06F921CB54340ADBC92F94FEC4E9044',1.0,8.3026315789,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invaccp" VALUES(X'5AE088F0B35D4133831F67B837E4A6AF',X'DC7C25E1A53048D58BA4B3981ACFAE32',7.0,73.4375000002,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invaccp" VALUES(X'67CA645A52E54ED0B194C04247F500B2',X'6C64950F83044A78A3B29CDAB7650FFC',2.0,6.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invaccp" VALUES(X'5F0004C218D04D04A3DFCD9F3C5410E7',X'D0499CDE3C6E4964B5F79AFB9451B2AC',4.0,32.3508771928,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invaccp" VALUES(X'927C0ACFC25049ED94640EE43DB461BE',X'416A77BA8A7E4C8EB3295BE731D6B0C7',1.0,200.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invaccp" VALUES(X'5D28876EBF63413880C3B61E5E36CFBE',X'AE59C13CBD22410C95A28168D35272DE',1.0,200.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invaccp" VALUES(X'67CA645A52E54ED0B194C04247F500B2',X'A013108DFDE54A17947E1EB23D1C5AB6',1.0,3.1960784314,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invaccp" VALUES(X'67CA645A52E54ED0B194C04247F500B2',X'72814EDB9F4041DBAE4D51B5148F5538',1.0,3.7897227857,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invaccp" VALUES(X'5AE088F0B35D4133831F67B837E4A6AF',X'BA0941A929934A47A1EF83FA5A19DEC8',1.0,10.2708333333,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invaccp" VALUES(X'65FEDD53274C421BA9BA66A5094B14A2',X'0A36FF12888D48F7ACE409A053771E10',1.0,4.4055330634,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invaccp" VALUES(X'3CADAF0966F444C99FE865529DBE1BAC',X'323D6E1DB21E4225BFAB76E29367D7E0',1.0,10.2439051418,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invaccp" VALUES(X'5F0004C218D04D04A3DFCD9F3C5410E7',X'FD6CC5126D9843C1ADE057322EEBA2D8',1.0,8.0877192982,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invaccp" VALUES(X'3CADAF0966F444C99FE865529DBE1BAC',X'301E63B72C66429E8E5C26984DF84703',1.0,10.2439051418,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "i_invaccp" VALUES(X'043F1DB1ED3245198DD8E6DD55C73A42',X'5165D5B57EB84BCC826FC67618309D2A',3.0,24.9078947367,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
CREATE TABLE i_price (
  pc_CmID   BLOB NOT NULL,
  pc_CustID BLOB NOT NULL,
  pc_Sell   REAL DEFAULT 0,
  pc_Cost   REAL DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1, pc_CostDate TEXT, pc_SellDate TEXT,
  PRIMARY KEY (pc_CmID, pc_CustID)
);
INSERT INTO "i_price" VALUES(X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',0.0,5.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'2026-02-02','');
INSERT INTO "i_price" VALUES(X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',0.0,9.5,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'2026-01-07','');
INSERT INTO "i_price" VALUES(X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',0.0,5.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'2026-02-20','');
INSERT INTO "i_price" VALUES(X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC14',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',0.0,3.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'2026-02-04','');
INSERT INTO "i_price" VALUES(X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',0.0,210.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'2026-01-01','');
INSERT INTO "i_price" VALUES(X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',15.0,5.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'2026-02-25','2026-02-02');
INSERT INTO "i_price" VALUES(X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',0.0,2.25,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'2026-01-16','');
INSERT INTO "i_price" VALUES(X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13',10.0,0.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'','2026-01-30');
INSERT INTO "i_price" VALUES(X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11',9.0,0.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'','2026-01-18');
INSERT INTO "i_price" VALUES(X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',0.0,5.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'2026-02-03','');
INSERT INTO "i_price" VALUES(X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC11',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',21.5,0.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'','2026-01-28');
INSERT INTO "i_price" VALUES(X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',5.5,0.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'','2026-01-18');
INSERT INTO "i_price" VALUES(X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC13',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',15.0,0.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'','2026-01-18');
INSERT INTO "i_price" VALUES(X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC16',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',7.0,0.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'','2026-02-12');
INSERT INTO "i_price" VALUES(X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC15',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',260.0,0.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'','2026-02-26');
INSERT INTO "i_price" VALUES(X'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC12',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11',22.5,0.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1,'','2026-02-11');
CREATE TABLE i_invchecks (
  ic_ID      BLOB NOT NULL PRIMARY KEY,
  ic_Code    TEXT,
  ic_DepotID BLOB,
  ic_Date    TEXT,
  ic_GuyID   BLOB,
  ic_Node    TEXT,
  ic_QryData TEXT,
  ic_DeID    BLOB,
  ic_PrID    BLOB,
  ic_DeSt    INTEGER DEFAULT 0,
  ic_PrSt    INTEGER DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE TABLE i_invcheckse (
  ice_ID      BLOB NOT NULL PRIMARY KEY,
  ice_IcID    BLOB,
  ice_DepotID BLOB,
  ice_CmID    BLOB,
  ice_InvNum  REAL DEFAULT 0,
  ice_ChkNum  REAL DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE TABLE d_plan (
  pl_ID        BLOB NOT NULL PRIMARY KEY,
  pl_ProjectID BLOB,
  pl_InvID     BLOB,
  pl_BH        TEXT,
  pl_Name      TEXT,
  pl_Date      TEXT,
  pl_TypeID    INTEGER DEFAULT 0,
  pl_ADType    INTEGER DEFAULT 1,
  pl_DepotID   BLOB,
  pl_DepotToID BLOB,
  pl_CmdID     BLOB,
  pl_CmdNM     TEXT,
  pl_CmNum     REAL DEFAULT 0,
  pl_CmUnit    TEXT,
  pl_Node      TEXT,
  pl_GuyID     BLOB,
  pl_IsEnd     INTEGER DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE TABLE d_project (
  pr_ID        BLOB NOT NULL PRIMARY KEY,
  pr_BH        TEXT,
  pr_Name      TEXT,
  pr_Type      TEXT,
  pr_CustID    BLOB,
  pr_CustNM    TEXT,
  pr_Date      TEXT,
  pr_SDate     TEXT,
  pr_EDate     TEXT,
  pr_Peri      INTEGER DEFAULT 0,
  pr_GuyID     BLOB,
  pr_DepotID   BLOB,
  pr_Budget    REAL DEFAULT 0,
  pr_InvID     BLOB,
  pr_PayID     BLOB,
  pr_State     TEXT,
  pr_StateList TEXT,
  pr_Node      TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE TABLE s_adtemplate (
  tp_ID        BLOB NOT NULL PRIMARY KEY,
  tp_Date      TEXT,
  tp_ADType    INTEGER DEFAULT 1,
  tp_TypeID    INTEGER DEFAULT 0,
  tp_DepotID   BLOB,
  tp_DepoyToID BLOB,
  tp_Name      TEXT,
  tp_CmdID     BLOB,
  tp_CmdNM     TEXT,
  tp_CmNum     REAL DEFAULT 0,
  tp_CmUnit    TEXT,
  tp_GT        TEXT,
  tp_GC        TEXT,
  tp_GB        TEXT,
  tp_Node      TEXT,
  tp_ADate     TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE TABLE i_invckpt (
  ick_CmID       BLOB NOT NULL,
  ick_DepotID    BLOB NOT NULL,
  ick_Serial     INTEGER NOT NULL DEFAULT 0,
  ick_IMEI       TEXT NOT NULL DEFAULT '',
  ick_Time       INTEGER NOT NULL,
  ick_HeadID     BLOB,
  ick_HeadTime   INTEGER DEFAULT 0,
  ick_HeadSeq    INTEGER DEFAULT 0,
  ick_HeadNum    REAL DEFAULT 0,
  ick_HeadAmount REAL DEFAULT 0,
  ick_Num        REAL DEFAULT 0,
  ick_Amount     REAL DEFAULT 0,
  ick_Kept       INTEGER DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1,
  PRIMARY KEY (ick_CmID, ick_DepotID, ick_Serial, ick_IMEI, ick_Time)
);
CREATE TABLE f_finance (
  fn_ID        BLOB NOT NULL PRIMARY KEY,
  fn_TypeID    INTEGER DEFAULT 0,
  fn_Sign      INTEGER DEFAULT 0,
  fn_Code      TEXT,
  fn_SRID      BLOB,
  fn_CustID    BLOB,
  fn_CustToID  BLOB,
  fn_ProjectID BLOB,
  fn_Date      TEXT,
  fn_IsSR      INTEGER DEFAULT 0,
  fn_Amount    REAL DEFAULT 0,
  fn_Smm       TEXT,
  fn_GuyID     BLOB,
  fn_AttNum    INTEGER DEFAULT 0,
  fn_Auditing  INTEGER DEFAULT 0,
  fn_AudDate   TEXT,
  fn_Node      TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
INSERT INTO "f_finance" VALUES(X'164AF3E241F84E599BAA519D29A38BC9',501,0,'P14',X'A8ECB2A46FCF4686AFD173BF4886C520',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',X'',X'','2026-01-03',2,0.0,'',X'',0,1,'2026-12-14','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'D47ED57CF53B467FA074729C4E50ED8B',501,0,'P16',X'DA22E04A0ADC4E2189DADE76FD485C7B',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',X'',X'','2026-01-25',2,0.0,'',X'',0,1,'2026-12-14','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'BFA87A6FC125466E8121B85E2425AB22',501,0,'P25',X'81CE28F98DD64F68A1653B8278664B7A',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',X'',X'','2026-01-11',2,0.0,'',X'',0,1,'2026-12-14','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'868EA1E0DF024AE4A3D62852899FC930',601,0,'P29',X'F0652C40319E4C48B0519ED058D514B0',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',X'',X'','2026-01-18',2,0.0,'',X'',0,1,'2026-12-14','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'49923D26D3CE4BE3BF5E32F2702A11E0',301,0,'F301-0001',X'49923D26D3CE4BE3BF5E32F2702A11E0',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',X'',X'','2026-01-26',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'9775B5B8139F4F4791934E2B302F5563',501,0,'F501-0002',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',X'',X'','2026-01-02',1,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'2EA55772F06D4586B7A2480ADE490C09',601,0,'F601-0003',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',X'',X'','2026-01-04',1,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'8E1DC14432ED4AE1908616232F9C7653',501,0,'F501-0004',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',X'',X'','2026-01-13',1,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'B87FCA95C1AC477A98DDE306977038F0',501,0,'F501-0005',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',X'',X'','2026-01-24',1,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'6FCE75EF6AD84E3F80BF0BF5463ECB99',604,0,'YF1',X'6FCE75EF6AD84E3F80BF0BF5463ECB99',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11',X'',X'','2026-01-12',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'297C63CB58ED4A50A67EA61065149C7B',504,0,'YF2',X'297C63CB58ED4A50A67EA61065149C7B',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',X'',X'','2026-01-24',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'997D8FC1F6E44C4BA6C1F92F4AC4F5B6',604,0,'YF3',X'997D8FC1F6E44C4BA6C1F92F4AC4F5B6',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',X'',X'','2026-01-01',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'74BEBB54A9844F4B9043DB25F34652A2',504,0,'YF4',X'74BEBB54A9844F4B9043DB25F34652A2',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',X'',X'','2026-01-26',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'6531510624624EB58E6F702B7D4E2CF2',604,0,'YF5',X'6531510624624EB58E6F702B7D4E2CF2',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13',X'',X'','2026-01-07',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'C95A1450247344D38DFED217A9EC0FA7',504,0,'YF6',X'C95A1450247344D38DFED217A9EC0FA7',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',X'',X'','2026-01-20',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'BCEC87CEDB554863A5743062496B5C2F',502,0,'F502-0006',X'',X'',X'',X'','2026-01-19',0,0.0,'',X'',0,1,'2026-12-14','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'AAD58074019B42E4830FFCF260A02949',602,0,'F602-0007',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11',X'',X'','2026-01-21',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'8CFF5E7090C44C2E96B2726D708656DB',502,0,'F502-0008',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11',X'',X'','2026-01-17',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'35E345A709734BA981EAC2FACF48F22E',602,0,'F602-0009',X'',X'',X'',X'','2026-01-16',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,0,'2026-12-14','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',0);
INSERT INTO "f_finance" VALUES(X'0074EFA834DC4EDB9FD1E5E5C2CFEB8E',502,0,'F502-0010',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',X'',X'','2026-01-05',0,0.0,'',X'',0,1,'2026-12-14','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'8B1C9DE76814444BB777B9DDB95DDB9A',602,0,'F602-0011',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13',X'',X'','2026-01-14',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'BC0256D1D564463E9206DD329AEE44E3',502,0,'F502-0012',X'',X'',X'',X'','2026-01-25',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'E1088796761445E5A63291FD7E5FE9B0',602,0,'F602-0013',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13',X'',X'','2026-01-15',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'40ADC8E30B98467A9208F3EA9F998DA6',502,0,'F502-0014',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',X'',X'','2026-01-21',0,0.0,'',X'',0,1,'2026-12-14','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'8522464691F94837BDF12E0C9F5A86C0',602,0,'F602-0015',X'',X'',X'',X'','2026-01-07',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'96587EAE11EA442B8DBCEBACE1679D83',603,0,'F603-0016',X'',X'',X'',X'','2026-01-11',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'67EE58BCD6EC4781905551FDDFC10ED9',601,0,'P35',X'B684E1399BE944AC85E7D9A09C7AAE55',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',X'',X'','2026-02-12',2,0.0,'',X'',0,1,'2026-12-14','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'2FF10ECC7C224936AB47D2CCDE5C982D',601,0,'P55',X'E5F08034AB494F25A416A7FB85550D4F',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11',X'',X'','2026-02-11',2,0.0,'',X'',0,1,'2026-12-14','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'D2B757B78917403E8911AFDBB332BEED',301,0,'F301-0017',X'D2B757B78917403E8911AFDBB332BEED',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',X'',X'','2026-02-10',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'0F8FA4A4B1E446C1BF153FC2256BFCDE',601,0,'F601-0018',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',X'',X'','2026-02-05',1,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'01EE82570F39480E8BCAEAE458E9112B',601,0,'F601-0019',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',X'',X'','2026-02-13',1,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'2A2A37E332EA468286702F1CF015A819',601,0,'F601-0020',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',X'',X'','2026-02-28',1,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'8C9159EE5820464389AFED1237788E12',604,0,'YF7',X'8C9159EE5820464389AFED1237788E12',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',X'',X'','2026-02-17',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'62C74AFC2F6B45688144FD92FB29097D',504,0,'YF8',X'62C74AFC2F6B45688144FD92FB29097D',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',X'',X'','2026-02-17',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'EB88D0CF2DC14E98859211AA7CEE60FB',604,0,'YF9',X'EB88D0CF2DC14E98859211AA7CEE60FB',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13',X'',X'','2026-02-18',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'BEE9507DC2DD467E8446102674BF6A4F',504,0,'YF10',X'BEE9507DC2DD467E8446102674BF6A4F',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',X'',X'','2026-02-23',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'BC1DBB10900E4144BA63A558405DE6B9',604,0,'YF11',X'BC1DBB10900E4144BA63A558405DE6B9',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13',X'',X'','2026-02-24',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'CEC62E2F15514D8FA7CBF4B1CC27E76B',504,0,'YF12',X'CEC62E2F15514D8FA7CBF4B1CC27E76B',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',X'',X'','2026-02-10',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'89603D3A3DCB48B5A304EA206334A685',502,0,'F502-0021',X'',X'',X'',X'','2026-02-25',0,0.0,'',X'',0,1,'2026-12-14','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'FA0073A21D884C998E9FB5B7F45FF696',602,0,'F602-0022',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13',X'',X'','2026-02-28',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'0EBCED4E58684A9C8CB989A8C954F581',502,0,'F502-0023',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13',X'',X'','2026-02-21',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'D00E263212194BFB81746CB212E2EBAF',602,0,'F602-0024',X'',X'',X'',X'','2026-02-28',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,0,'2026-12-14','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',0);
INSERT INTO "f_finance" VALUES(X'104C984BA73F43969EEAAA1BC5A78A7F',502,0,'F502-0025',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11',X'',X'','2026-02-07',0,0.0,'',X'',0,1,'2026-12-14','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'0E358243AEE04A84B9F8637982946462',602,0,'F602-0026',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13',X'',X'','2026-02-21',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'D014EA48D6E64898814D8EF99832EDFB',502,0,'F502-0027',X'',X'',X'',X'','2026-02-04',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'6591D99B8F584AA082CA5ADBBBE9984E',602,0,'F602-0028',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13',X'',X'','2026-02-06',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'C375F0B68C1042A3B858BBD703B9194F',502,0,'F502-0029',X'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',X'',X'','2026-02-08',0,0.0,'',X'',0,1,'2026-12-14','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'492ECF15C62147929729DFC829F449AD',602,0,'F602-0030',X'',X'',X'',X'','2026-02-01',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'81E44DF8E73041D7A2A77E9BC7F4A8C9',603,0,'F603-0031',X'',X'',X'',X'','2026-02-02',0,0.0,'',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,'2026-12-14','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_finance" VALUES(X'2863136D318E827C55A8078ADF69FB44',301,0,'F301-0001',X'14312643FFFC277E120D20E4F5E10206',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',NULL,NULL,'2026-01-26',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'F48BC2115258BA723AA78FCABA78981C',301,0,'F301-0017',X'1B05622F8CC4BBB57E3907773CDB3322',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',NULL,NULL,'2026-02-10',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'BAF7617D9EDB15C3B7C5A7551E702A39',501,0,'F501-0002',X'213DAEF1897D25D81C411C86580AAD02',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',NULL,NULL,'2026-01-02',1,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'9AFDBF3FF25A4888E50FC93D4BDFEA6E',501,0,'P14',X'A4314E431E2799A74F05E29EBDA59F7F',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',NULL,NULL,'2026-01-03',2,0.0,NULL,X'',0,1,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'59FFEF54C316D1D68C487CC1BB7AC070',501,0,'P25',X'46EEEEA830452E08EB6B15368EF1CD7E',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',NULL,NULL,'2026-01-11',2,0.0,NULL,X'',0,1,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'0F0C38E309E0180CAF42279E3B366075',501,0,'F501-0004',X'2686679BC35C8BD89D413AE70FA24D28',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',NULL,NULL,'2026-01-13',1,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'1D3B420F527B151983EF2437AA66187F',501,0,'F501-0005',X'3BB54984A72F334D18131EEF2F88C459',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',NULL,NULL,'2026-01-24',1,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'FC001B412572422AF8A6001EC19D9E74',501,0,'P16',X'029A0B2BA5674DBBDA81896075D2C977',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',NULL,NULL,'2026-01-25',2,0.0,NULL,X'',0,1,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'C83321AF343C7FE6FA1C6880B57251CD',502,0,'F502-0010',X'E21DF7A54814A69FB47EE2A5F9C72DE7',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',NULL,NULL,'2026-01-05',0,0.0,NULL,X'',0,1,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'9DA791FE132F11CA48D16CFEA2769F14',502,0,'F502-0008',X'18C84DAB6311BB4A553E5B893B360EE9',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11',NULL,NULL,'2026-01-17',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'525A13DC35A0D75B6C4F0E4198689A49',502,0,'F502-0006',X'6301D47FD2672BACE58E971737694F4C',X'',NULL,NULL,'2026-01-19',0,0.0,NULL,X'',0,1,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'FCC0822E8359DE5CDCABC912505983DE',502,0,'F502-0014',X'FB1501EFA8FFFBCF74CEF9D0D255C85B',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',NULL,NULL,'2026-01-21',0,0.0,NULL,X'',0,1,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'24CFBEF71527B746AD0B97D6DDF8898E',502,0,'F502-0012',X'9E471774AD29B044BB2680E09FAAFD88',X'',NULL,NULL,'2026-01-25',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'288206FCB62848371BF9ECC7F7E8D4AB',502,0,'F502-0027',X'C88A4000E60B7B381D2B4DBA9BC35AEE',X'',NULL,NULL,'2026-02-04',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'FB3268F46764CE4C310AA6CDFDBD6C4F',502,0,'F502-0025',X'B7942C658FF23928A8BEC115A26A6E80',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11',NULL,NULL,'2026-02-07',0,0.0,NULL,X'',0,1,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'ED8800912A98EDD4EED653B8EE7616DF',502,0,'F502-0029',X'4657C21D531AC9DC07C7FBD63EE5859D',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',NULL,NULL,'2026-02-08',0,0.0,NULL,X'',0,1,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'11F59F885C5F97D07A11754C96CAF936',502,0,'F502-0023',X'1247FF065D7F889670B148503E88026C',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13',NULL,NULL,'2026-02-21',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'CB5677C2358E5FCFCB8C21A205DE6A70',502,0,'F502-0021',X'D3A6CA3F9D8B6D68174E4B4057DF0CFA',X'',NULL,NULL,'2026-02-25',0,0.0,NULL,X'',0,1,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'AA81F29F9DEF8FC7E6721A170998E480',504,0,'YF6',X'07E8ABC4019C623C08EE3CDFCE8B4AB9',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',NULL,NULL,'2026-01-20',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'6D5AC79FE2B73AF06B6D30AFD69782AF',504,0,'YF2',X'1D47DB4299BFF90A75ADE27651504CF2',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',NULL,NULL,'2026-01-24',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'2FA9189EC5E5AD9BADB379FF4AAF21EE',504,0,'YF4',X'C52CDF883959DFF2414851E9E3957D2F',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',NULL,NULL,'2026-01-26',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'EAF6680AEE21F89079C389400722593F',504,0,'YF12',X'5A26E1E9F3E6930709AD57D3AA37C988',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',NULL,NULL,'2026-02-10',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'45364917CAA04F4C2CA1F39D4BBBBB29',504,0,'YF8',X'A2ABE3FCEB3DEF55F463F9A49EC8F945',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',NULL,NULL,'2026-02-17',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'A8FCB4336295323D78898C27BCBA390A',504,0,'YF10',X'D0EED29C037BB276243077176D45F714',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21',NULL,NULL,'2026-02-23',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'2B6EA884A8B707D9691B93374F5C6ADA',601,0,'F601-0003',X'A95AE5C20235B0BA59EB77DAD9C3BB55',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',NULL,NULL,'2026-01-04',1,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'977A83B7AEDF809884D17B7BFEFEB861',601,0,'P29',X'6890F4E666E97D3AD442C1A0C4480515',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',NULL,NULL,'2026-01-18',2,0.0,NULL,X'',0,1,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'1692377FC33C054FF7E124083281D0D2',601,0,'F601-0018',X'EBF00C29155E112AFBCF2BA92A7D9D2F',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22',NULL,NULL,'2026-02-05',1,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'06C51719E437DF47A23E6D0C087D44A8',601,0,'P55',X'A00881E57A5A8E57BE5D0C15F24FB8EC',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11',NULL,NULL,'2026-02-11',2,0.0,NULL,X'',0,1,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'AFA8B27710D18E435C80FEEA7A4B7E5C',601,0,'P35',X'447F27F628D8A277FAFCCE882EFFBFD5',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',NULL,NULL,'2026-02-12',2,0.0,NULL,X'',0,1,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'5F879C89B429FCCB35B7621B1704EE43',601,0,'F601-0019',X'D09B87F6971197EFCC351E3131220778',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',NULL,NULL,'2026-02-13',1,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'71E3BF3F1F145C71E150587E4BCEF628',601,0,'F601-0020',X'581741FA24911B2DFB8CB53B1EAB237C',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',NULL,NULL,'2026-02-28',1,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'F87A54DF4F4D7B3A81E24C34A7C35BC1',602,0,'F602-0015',X'C5B20D73606866E78296373BB3F8BBA6',X'',NULL,NULL,'2026-01-07',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'874A9576DB534D1920127357A2FBE0BE',602,0,'F602-0011',X'F8DFB24D03FFA382E7BD645810C2917D',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13',NULL,NULL,'2026-01-14',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'101B76E1D7F92DD336B2F36D2BD2636C',602,0,'F602-0013',X'DF07E24112FFACCF1BCF529BDC0C0A5F',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13',NULL,NULL,'2026-01-15',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'8571A6D799B7E4998B0D8CB7984C0199',602,0,'F602-0009',X'8CF464C5B155EDEE68856E5F6EEC557C',X'',NULL,NULL,'2026-01-16',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,0,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,0);
INSERT INTO "f_finance" VALUES(X'E93D93D49156FF9E446332C32B18FD01',602,0,'F602-0007',X'E6E11E3D2CEC8F9B104DCE6ED98E30B6',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11',NULL,NULL,'2026-01-21',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'2A00A756EBBDAA7A84E9AD5BE89C16A7',602,0,'F602-0030',X'33C9DBFEE81E1A327E7CA75C8327162F',X'',NULL,NULL,'2026-02-01',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'649BDA0F5CE2D573359D02B4E097468A',602,0,'F602-0028',X'867682305DD0708DB9CDB707E80DCE54',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13',NULL,NULL,'2026-02-06',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'154FA0BD9C03B09BA786418CF2B36429',602,0,'F602-0026',X'7ADF98A54B80EBFF597DA31237BDE754',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13',NULL,NULL,'2026-02-21',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'105DF435ED1C7544E408B1AFEC5917BF',602,0,'F602-0022',X'ED4B9239F6844B649F76F5235927F698',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13',NULL,NULL,'2026-02-28',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'DE21DEA779D848E632B2D108EF93B2C1',602,0,'F602-0024',X'C3A13E10B9A5BDEBE89158B22817D2D3',X'',NULL,NULL,'2026-02-28',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,0,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,0);
INSERT INTO "f_finance" VALUES(X'14A14E5806C45378B4660A4F0C238DBD',603,0,'F603-0016',X'C7D8F2D0544CE034338A28593FFD09A3',X'',NULL,NULL,'2026-01-11',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'6661F1F5F77D88721EAD3595E8F48052',603,0,'F603-0031',X'7BF00CCE72D5E2FB38F595CC45982456',X'',NULL,NULL,'2026-02-02',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'A6E64B6073A74CB73EFEC5C30A625152',604,0,'YF3',X'46E0A3F80ED1B30A076859FB95D7F9C0',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',NULL,NULL,'2026-01-01',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'11F08107E4C327EE0B4CB4C42676D831',604,0,'YF5',X'E0BE5BB60DA54DD485BA013FCE133D7A',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13',NULL,NULL,'2026-01-07',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'61281FC917996CE257C40F447FE3790F',604,0,'YF1',X'0EC48FEA6D3BD730CA3013F0198758DB',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11',NULL,NULL,'2026-01-12',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'4566175C3C20090B1823B239791C9F42',604,0,'YF7',X'0AB107D94B52CCD66BD60D4A19B756DC',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',NULL,NULL,'2026-02-17',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'07CD2D040F97E5AB2D0B115D991F38D2',604,0,'YF9',X'150CB789550342D6F7004775E026C1FA',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13',NULL,NULL,'2026-02-18',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_finance" VALUES(X'D6930EEEF80E778141290B30816D586C',604,0,'YF11',X'D0B4AC360E1AA8B29204AC3F55DE381E',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13',NULL,NULL,'2026-02-24',0,0.0,NULL,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA31',0,1,NULL,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
CREATE TABLE f_financee (
  fne_ID       BLOB NOT NULL,
  fne_FNID     BLOB,
  fne_SRID     BLOB NOT NULL,
  fne_SbjCode  INTEGER DEFAULT 0,
  fne_Somm     TEXT,
  fne_Money    REAL DEFAULT 0,
  fne_FnAccID  BLOB,
  fne_Date     TEXT,
  fne_Auditing INTEGER DEFAULT 0,
  fne_AudDate  TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1,
  PRIMARY KEY (fne_ID, fne_SRID)
);
INSERT INTO "f_financee" VALUES(X'239271BCCDEA4F9EA33D565E6CFCB339',X'164AF3E241F84E599BAA519D29A38BC9',X'A8ECB2A46FCF4686AFD173BF4886C520',1201,'',2.0,X'','2026-01-03',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'A951DE35456C4BD0B783BA0A06F28E65',X'164AF3E241F84E599BAA519D29A38BC9',X'A8ECB2A46FCF4686AFD173BF4886C520',1101,'',1.0,X'','2026-01-03',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'4CEB624D56F945BEAADD431AC6D8F485',X'164AF3E241F84E599BAA519D29A38BC9',X'A8ECB2A46FCF4686AFD173BF4886C520',1301,'',157.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-03',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'C03C3AC693AB4B33AC502D4D75D13C22',X'D47ED57CF53B467FA074729C4E50ED8B',X'DA22E04A0ADC4E2189DADE76FD485C7B',1201,'',2.0,X'','2026-01-25',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'1A6061A27E174E109AB5F7C75366C6B8',X'D47ED57CF53B467FA074729C4E50ED8B',X'DA22E04A0ADC4E2189DADE76FD485C7B',1101,'',1.0,X'','2026-01-25',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'1E015FEFB3EB41E484C460335FA8CD5A',X'D47ED57CF53B467FA074729C4E50ED8B',X'DA22E04A0ADC4E2189DADE76FD485C7B',1301,'',21.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-25',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'D781331A05F247239E22290BE225918A',X'BFA87A6FC125466E8121B85E2425AB22',X'81CE28F98DD64F68A1653B8278664B7A',1201,'',2.0,X'','2026-01-11',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'DF660D7AA32C4FB9AAD7DF140DF7A913',X'BFA87A6FC125466E8121B85E2425AB22',X'81CE28F98DD64F68A1653B8278664B7A',1101,'',1.0,X'','2026-01-11',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'07BBB2ACEA744A16803088BE86D2D174',X'BFA87A6FC125466E8121B85E2425AB22',X'81CE28F98DD64F68A1653B8278664B7A',1301,'',5.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-11',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'4AFCEA89020B47ABA70FACF2032C03B6',X'868EA1E0DF024AE4A3D62852899FC930',X'F0652C40319E4C48B0519ED058D514B0',2201,'',3.0,X'','2026-01-18',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'6F55E62467264DABB7A7D5DDD3F15B67',X'868EA1E0DF024AE4A3D62852899FC930',X'F0652C40319E4C48B0519ED058D514B0',2101,'',1.0,X'','2026-01-18',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'64D08460CDA546E9B890DD6544220E16',X'868EA1E0DF024AE4A3D62852899FC930',X'F0652C40319E4C48B0519ED058D514B0',2301,'',19.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-18',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'5476AA0080754476A9ECF5F934CC91A3',X'49923D26D3CE4BE3BF5E32F2702A11E0',X'C41666EC077D43498133A6394A4C2216',2401,'',4.5,X'','',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'9D152E494C2F4DAC8FEC2F574B003E74',X'49923D26D3CE4BE3BF5E32F2702A11E0',X'DA22E04A0ADC4E2189DADE76FD485C7B',1402,'',4.5,X'','',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'6B34211DB65345B1B87153C3F7F102D6',X'9775B5B8139F4F4791934E2B302F5563',X'1C60E6EE6FC4402CBD425C729816D809',1303,'',1386.5,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-02',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'784C69796ED944098EBF0EF4C290EBE4',X'9775B5B8139F4F4791934E2B302F5563',X'1C60E6EE6FC4402CBD425C729816D809',1102,'折扣',1.0,X'','2026-01-02',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'09BD710D4E4F42B191730F1C74FA4DD5',X'2EA55772F06D4586B7A2480ADE490C09',X'C41666EC077D43498133A6394A4C2216',2303,'',24.1,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-04',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'CB1854EFA5D249838A374B20A02C3749',X'2EA55772F06D4586B7A2480ADE490C09',X'C41666EC077D43498133A6394A4C2216',2102,'折扣',1.0,X'','2026-01-04',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'88F5F2CF519040BF9053BCF135A6911B',X'8E1DC14432ED4AE1908616232F9C7653',X'81CE28F98DD64F68A1653B8278664B7A',1303,'',6.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-13',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'FC9833C2912E4E7EADA56F1E55CB914E',X'8E1DC14432ED4AE1908616232F9C7653',X'81CE28F98DD64F68A1653B8278664B7A',1102,'折扣',1.0,X'','2026-01-13',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'C480826D271E48FE8A92A1146BE7C014',X'B87FCA95C1AC477A98DDE306977038F0',X'B83BB34A348944D7A741A87F9C368AD2',1303,'',18.6,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-24',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'53E35A21439145B8A833901242FD66BE',X'B87FCA95C1AC477A98DDE306977038F0',X'B83BB34A348944D7A741A87F9C368AD2',1102,'折扣',1.0,X'','2026-01-24',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'397BAEA0A9584C1691FDE02C8381946E',X'6FCE75EF6AD84E3F80BF0BF5463ECB99',X'00000000000000000000000000000000',2301,'',50.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'615782B5FD8349B4A1C4B388D2CB3F9A',X'297C63CB58ED4A50A67EA61065149C7B',X'00000000000000000000000000000000',1301,'',20.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'1F5D335064764E11A8FBE97684651AA4',X'997D8FC1F6E44C4BA6C1F92F4AC4F5B6',X'00000000000000000000000000000000',2301,'',30.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'4017006847D0417C9F4FCBC41E27C760',X'74BEBB54A9844F4B9043DB25F34652A2',X'00000000000000000000000000000000',1301,'',20.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'BB4E62A973BF4878B582CEB94FCFDA59',X'6531510624624EB58E6F702B7D4E2CF2',X'00000000000000000000000000000000',2301,'',30.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'48673690CE7548519FAAFE6F9E983FF8',X'C95A1450247344D38DFED217A9EC0FA7',X'00000000000000000000000000000000',1301,'',35.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'4C47690A14EE4E03B9836568490477CC',X'BCEC87CEDB554863A5743062496B5C2F',X'00000000000000000000000000000000',5101,'杂项',83.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-01-19',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'F25BAB7147A345A8AD36850B62B68BEE',X'BCEC87CEDB554863A5743062496B5C2F',X'00000000000000000000000000000000',5102,'',6.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-19',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'F015CBC543784198B7146DDDBB8646D2',X'AAD58074019B42E4830FFCF260A02949',X'00000000000000000000000000000000',6101,'杂项',12.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-21',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'D3A0E509CD99489594141A943742C326',X'8CFF5E7090C44C2E96B2726D708656DB',X'00000000000000000000000000000000',5101,'杂项',89.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-01-17',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'BAE77FF19EC84C71B6B28353007081D4',X'8CFF5E7090C44C2E96B2726D708656DB',X'00000000000000000000000000000000',5102,'',17.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-17',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'6823EA584AD34E6B8046FED615C4D604',X'35E345A709734BA981EAC2FACF48F22E',X'00000000000000000000000000000000',6101,'杂项',34.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-16',0,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',0);
INSERT INTO "f_financee" VALUES(X'D40D220F14A94DD09D1E7631EDB362F8',X'35E345A709734BA981EAC2FACF48F22E',X'00000000000000000000000000000000',6102,'',9.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-01-16',0,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',0);
INSERT INTO "f_financee" VALUES(X'A961ADF2287E4730AB1DFD078F2EDACF',X'0074EFA834DC4EDB9FD1E5E5C2CFEB8E',X'00000000000000000000000000000000',5101,'杂项',91.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-05',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'0F38DD091AC040319D2EB520C0506AEB',X'0074EFA834DC4EDB9FD1E5E5C2CFEB8E',X'00000000000000000000000000000000',5102,'',23.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-01-05',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'59925B884E4F4CA890CFDA5EC27FEE8E',X'8B1C9DE76814444BB777B9DDB95DDB9A',X'00000000000000000000000000000000',6101,'杂项',77.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-01-14',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'9512ED454C3249688D4E5228E93FE2EE',X'8B1C9DE76814444BB777B9DDB95DDB9A',X'00000000000000000000000000000000',6102,'',6.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-01-14',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'EFDD763E099645F985DC756E12E05AEC',X'BC0256D1D564463E9206DD329AEE44E3',X'00000000000000000000000000000000',5101,'杂项',45.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-25',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'8B046335795F4EFF84CAC1367AAD7444',X'BC0256D1D564463E9206DD329AEE44E3',X'00000000000000000000000000000000',5102,'',17.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-01-25',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'EB99ACDA6C604205B8A72867E31B1290',X'E1088796761445E5A63291FD7E5FE9B0',X'00000000000000000000000000000000',6101,'杂项',97.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-15',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'55B9567DD6F746FD925139CA9070D6C3',X'E1088796761445E5A63291FD7E5FE9B0',X'00000000000000000000000000000000',6102,'',10.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-15',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'B597ACDA8F69417D84719A002063354A',X'40ADC8E30B98467A9208F3EA9F998DA6',X'00000000000000000000000000000000',5101,'杂项',99.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-21',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'3AA6E3EB843C481E978AF9F1A2810E64',X'40ADC8E30B98467A9208F3EA9F998DA6',X'00000000000000000000000000000000',5102,'',15.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-21',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'8AE2FDE4D38E4C77B0F7C87CE7B71E28',X'8522464691F94837BDF12E0C9F5A86C0',X'00000000000000000000000000000000',6101,'杂项',79.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-01-07',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'3E7A1B6BEFD841F99094CC1DD6F7B793',X'8522464691F94837BDF12E0C9F5A86C0',X'00000000000000000000000000000000',6102,'',9.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-07',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'951B6BB6F8534009A43E77D191B11698',X'96587EAE11EA442B8DBCEBACE1679D83',X'00000000000000000000000000000000',2901,'',78.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-01-11',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'3F9AEA68F7344F91BCA0DDDC2CA04711',X'96587EAE11EA442B8DBCEBACE1679D83',X'00000000000000000000000000000000',1901,'',78.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-11',1,'2026-12-14',202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'A4D349E7FCF1417785B211EFF326AA13',X'67EE58BCD6EC4781905551FDDFC10ED9',X'B684E1399BE944AC85E7D9A09C7AAE55',2201,'',3.0,X'','2026-02-12',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'1955771B4AD9436793E989DB2FD3F7FA',X'67EE58BCD6EC4781905551FDDFC10ED9',X'B684E1399BE944AC85E7D9A09C7AAE55',2101,'',1.0,X'','2026-02-12',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'0A0365A2FBC94E62A15DB7BC23EFEA03',X'67EE58BCD6EC4781905551FDDFC10ED9',X'B684E1399BE944AC85E7D9A09C7AAE55',2301,'',14.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-02-12',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'B9059865D0A848B38621A210BC77CEFE',X'2FF10ECC7C224936AB47D2CCDE5C982D',X'E5F08034AB494F25A416A7FB85550D4F',2201,'',3.0,X'','2026-02-11',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'DD7B3DD0C3EB4560A80CED092DE4FADC',X'2FF10ECC7C224936AB47D2CCDE5C982D',X'E5F08034AB494F25A416A7FB85550D4F',2101,'',1.0,X'','2026-02-11',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'FA1EC98EF8DA412F85FF50DA76AA8F69',X'2FF10ECC7C224936AB47D2CCDE5C982D',X'E5F08034AB494F25A416A7FB85550D4F',2301,'',33.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-02-11',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'98004D1CD96840A1A85398055337230B',X'D2B757B78917403E8911AFDBB332BEED',X'78ECB445EBB84BE884337697D651398D',2401,'',4.5,X'','',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'57AA5C30C9F34A658489C3B34973A40A',X'D2B757B78917403E8911AFDBB332BEED',X'CBFC13A24F8547FF99B881116C340D0F',1402,'',4.5,X'','',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'F24F1010B83447EB8EB28B27042804F7',X'0F8FA4A4B1E446C1BF153FC2256BFCDE',X'78ECB445EBB84BE884337697D651398D',2303,'',24.5,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-02-05',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'D7D0453872724BA1A6C02210F1A41707',X'0F8FA4A4B1E446C1BF153FC2256BFCDE',X'78ECB445EBB84BE884337697D651398D',2102,'折扣',1.0,X'','2026-02-05',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'A283A4D24F7C442A83E4959B3FF5A044',X'01EE82570F39480E8BCAEAE458E9112B',X'B806557F2E5648E59E5394F6FE0E1EF3',2303,'',258.6,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-02-13',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'402B0418AEDA4F2D81EAC4910C1ADB77',X'01EE82570F39480E8BCAEAE458E9112B',X'B806557F2E5648E59E5394F6FE0E1EF3',2102,'折扣',1.0,X'','2026-02-13',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'2696D8884C1D45048AA58C3418921FB0',X'2A2A37E332EA468286702F1CF015A819',X'990E8C7AB63543B9A830DFD897D15068',2303,'',259.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-02-28',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'11F03EF5A0DB4C9DACDF33C1AF79A1E0',X'2A2A37E332EA468286702F1CF015A819',X'990E8C7AB63543B9A830DFD897D15068',2102,'折扣',1.0,X'','2026-02-28',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'EC978939940E4A6990A3030E7CE96F4D',X'8C9159EE5820464389AFED1237788E12',X'00000000000000000000000000000000',2301,'',25.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'070C086DB6C94A41BE1D45B4AD4D2BF1',X'62C74AFC2F6B45688144FD92FB29097D',X'00000000000000000000000000000000',1301,'',50.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'C3EB2F29804845F3A89C9BB2C3543992',X'EB88D0CF2DC14E98859211AA7CEE60FB',X'00000000000000000000000000000000',2301,'',60.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'C985567D66974DCC9B1CD4F3F9328A4B',X'BEE9507DC2DD467E8446102674BF6A4F',X'00000000000000000000000000000000',1301,'',20.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'9AA2782CC89447D38A6877A5D7309658',X'BC1DBB10900E4144BA63A558405DE6B9',X'00000000000000000000000000000000',2301,'',60.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'31EC2FBCD440401A990E25ECB86D43A7',X'CEC62E2F15514D8FA7CBF4B1CC27E76B',X'00000000000000000000000000000000',1301,'',55.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'143EBBEB0F73448C81C8B2179141D47B',X'89603D3A3DCB48B5A304EA206334A685',X'00000000000000000000000000000000',5101,'杂项',44.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-02-25',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'987C3546030C40DB969EBC5865BA1C02',X'FA0073A21D884C998E9FB5B7F45FF696',X'00000000000000000000000000000000',6101,'杂项',89.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-02-28',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'CE31C98638B24AA8A9660780C4C4001D',X'0EBCED4E58684A9C8CB989A8C954F581',X'00000000000000000000000000000000',5101,'杂项',93.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-02-21',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'605EDAAFEA3041F9A820527B80563E16',X'D00E263212194BFB81746CB212E2EBAF',X'00000000000000000000000000000000',6101,'杂项',42.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-02-28',0,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',0);
INSERT INTO "f_financee" VALUES(X'BEAE76E76FB24839878DB6D6994742EC',X'104C984BA73F43969EEAAA1BC5A78A7F',X'00000000000000000000000000000000',5101,'杂项',11.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-02-07',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'AEA0695495124F2D9681DB2819010A57',X'0E358243AEE04A84B9F8637982946462',X'00000000000000000000000000000000',6101,'杂项',37.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-02-21',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'42484078FB4644E7BC6D0E0FB953A460',X'D014EA48D6E64898814D8EF99832EDFB',X'00000000000000000000000000000000',5101,'杂项',12.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-02-04',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'969A3B87D19644B888290F8AFA364A6E',X'6591D99B8F584AA082CA5ADBBBE9984E',X'00000000000000000000000000000000',6101,'杂项',65.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-02-06',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'1DC5A952018540278F790EABA34D1823',X'6591D99B8F584AA082CA5ADBBBE9984E',X'00000000000000000000000000000000',6102,'',9.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-02-06',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'1CCB7311EB6B4AC9BAA9D5418C489DBF',X'C375F0B68C1042A3B858BBD703B9194F',X'00000000000000000000000000000000',5101,'杂项',43.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-02-08',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'98721BD5342F4C36BBD05E4915D37D77',X'C375F0B68C1042A3B858BBD703B9194F',X'00000000000000000000000000000000',5102,'',6.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-02-08',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'92E9F16BB3634849912C8D9FCC5B64E0',X'492ECF15C62147929729DFC829F449AD',X'00000000000000000000000000000000',6101,'杂项',40.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-02-01',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'DDD360345B164AC39011540FF7F71CBC',X'81E44DF8E73041D7A2A77E9BC7F4A8C9',X'00000000000000000000000000000000',2901,'',32.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-02-02',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'4C6F38F30D4844AF9962FFB243F71CD4',X'81E44DF8E73041D7A2A77E9BC7F4A8C9',X'00000000000000000000000000000000',1901,'',32.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-02-02',1,'2026-12-14',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_financee" VALUES(X'6DB8F63D22726466CD62A4FA4A76A23C',X'A94BFE6FF3CFDC5E001A114413D14ECC',X'A7E613F6935F8DC1E2CF897D03B0F54F',2201,NULL,3.0,X'','2026-02-12',1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'F08C118D67F62FD192EF77728E4CD664',X'486C950B01265A354551810F0D24C3FA',X'19D6046C45BCF7F82B34A94DB5AF6CA6',2101,NULL,1.0,X'','2026-02-12',1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'EC4F4D3A5BAA1126ECD772E95D0F55AC',X'F248527D44E0F72412DAF47A7C822F98',X'C9C89ECB645EB1A3B88565FF121EE415',2301,NULL,14.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-02-12',1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'730993DB9A401D7F2A37A29E72D87982',X'71D1FEF53EE05EE94DABB45AC489C6C0',X'66333CB6B5527442654325F5BA925C37',2201,NULL,3.0,X'','2026-02-11',1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'9CC4AA81602A1028F64E3700EC03AC13',X'0FE375B8E8F10F679571677A4B98913B',X'B1D1B9D1B92D86210E0127A273E16F89',2101,NULL,1.0,X'','2026-02-11',1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'3F0D0E22662C666E9407B5DCD6C31724',X'6C31B77E13BCD1E8C1DA4536B12B7C81',X'129306C5D3236FB7AD4647BD1ADB0656',2301,NULL,33.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-02-11',1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'DC2B81EBD5DDE3B71934247C98A0A93B',X'D2ED9DF7FDBE040A1FAD02D39F660C72',X'74A037F648AB909E1F7B99F11673BDBD',2401,NULL,4.5,NULL,NULL,1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'9E33BBB56F62707A3D9798C8FEB9E888',X'AC7AF4F7A6977E1EDAED6572905DCAF2',X'5851F8B3685E38A5349D516E08E93780',1402,NULL,4.5,NULL,NULL,1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'42F76682D44B1A75CD09E912C1BF5C70',X'5630EB6D31B4DE137DF9BADAE1E99F83',X'9987F5580A061AEA171ADB0817CEE57C',2303,'',24.5,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-02-05',1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'9158AF053FD38DA8EBCA8A07C5A6D15B',X'3B6B9E39C111A7F25C5BB88A910E740F',X'B68325306718C3BAEC2424A1EB63F456',2102,'折扣',1.0,X'','2026-02-05',1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'9327DA1E2A967450CD1062FADEB6D1D5',X'96F4431C06477E8C690ABFF2E6E0282B',X'403FB3A43702207BFDD3A1B9E832A376',2303,'',258.6,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-02-13',1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'2028A281035AB9BC4EF4E57C0FFE7887',X'FEC01822C56205C4514251631FFC9169',X'CF342986FC58629627731FBF86F6298D',2102,'折扣',1.0,X'','2026-02-13',1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'9BFDC7069CD39884AF9EE8E66097F886',X'6ACBBB7F6594E0C281460777C058BE0C',X'4E1132A76C14A959CB48956EA4712EE1',2303,'',259.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-02-28',1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'E980BE9AB71ABFF041DFFC2B6BD029C7',X'D98A45ABCDA4277F5422FA72DA089E2B',X'5FC7F3F58F260A901A609D1553C268B4',2102,'折扣',1.0,X'','2026-02-28',1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'AA860503D6D9F9E616C68C3157B71F02',X'17E624935BB94818F49365CBB74284DB',X'1A9C518541486FBD8358FCC264F80259',2301,NULL,25.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',NULL,1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'CD3643273E5E02E166C2AA5B86BA8231',X'07102C4EBE9020800102860ED7B12741',X'6E6BC854A9AB1FDE00527AB6464035EF',1301,NULL,50.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',NULL,1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'A73341AAFBB1242311C72EB69A4A0CA4',X'18D6C02A08AD3E0A402668B36586DF77',X'F227A7EC8449DA00CED02904F5537027',2301,NULL,60.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',NULL,1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'13E751040CE4B02648A2EE5D16E44A56',X'72CE21364E9F8FE33920B52ADB2CE8FC',X'9956400115F277AAA9375B16A33746B1',1301,NULL,20.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',NULL,1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'861D003CEC89079E2EA31327F86C195B',X'A3C7E176C60D5D89C7C2CC7594DFDB8A',X'4A330E1FD06C02FB196A466336EE27A5',2301,NULL,60.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',NULL,1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'10B10FD1674D98797104FE4E33A2A2DD',X'661F035EAC62808920C5B4F82FD51821',X'564E667717326C08AE97A5705322260F',1301,NULL,55.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',NULL,1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'1ABDAB3661CDD9B74F31C6909334D392',X'87289749730A51710F44E8E1D06834CD',X'F7EA829F685A578A8BCB933DC0E7E87E',5101,'杂项',44.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-02-25',1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'C7979FA6F73E54CFCE89553AB4FD7722',X'586D9EF0619F747D1E44C1C763BC2590',X'46B7F7EAC8D8D3E42786A996F9AB6E7F',6101,'杂项',89.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-02-28',1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'7D6A5444951D63E026306C3A858508D8',X'9D09ED6A972D585E2F26C549F8BACA6B',X'01CA9CE64A814AF732ADB38D6048F508',5101,'杂项',93.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-02-21',1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'565A0721E7E0E8B7DABFBE27ED1450BF',X'D89DBEDF61BC45C9A5A14A542300182D',X'58AF3194058719C4FF24F2F07691A307',6101,'杂项',42.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-02-28',0,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,0);
INSERT INTO "f_financee" VALUES(X'85F39794470F38A2606A7F2768E0FE6F',X'D8C998D426F95C17E3BBE402CB791FC8',X'2412D0193E21C2328E2FD92AC5D2AF77',5101,'杂项',11.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-02-07',1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'21931DEB8CCA98D8EA9FBAE23F5E2BA0',X'BEB0698BD66EF60A87A4A8D74CBD8F83',X'C059D607BB096E21C175E7EE797C031D',6101,'杂项',37.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-02-21',1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'930AB2610CEFF01D42AF37A4E602AC95',X'970ADD4B27D4E10D382635D59B63535A',X'80DA90E4C704657F86D4FC7D2FF048C9',5101,'杂项',12.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-02-04',1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'9E8174D312D14D3999AFBAD13E240E26',X'D1465E8D4C4ABFA74CABEA052AED78A3',X'342F6587510B394F400955E1CCBC20C1',6101,'杂项',65.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-02-06',1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'EA81517BC00831B1902A186498A9C15A',X'A8663D74A13F3D13BDCEC09807B341D3',X'67388BB1D527083718F8B290F70032BA',6102,'',9.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-02-06',1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'59059F149CD33D5E37AE2ADC925C1A58',X'961E9E6FCD77F14CCE21076206E6100E',X'012996FA6353FB3E8A1E5C2121324038',5101,'杂项',43.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-02-08',1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'42F0B13331297C020FB78F16FC77F092',X'2B13109448699CA7254EFFA89B9A7BFB',X'CC93743CEAF7CECA271C5F5CE69571F6',5102,'',6.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-02-08',1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'6442385B6B09369EF8FDAA2D05579C44',X'4384F2833F65FB7E6F11A4CD0416DC40',X'30A4294EF5F67722F412112167043D21',6101,'杂项',40.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-02-01',1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'18F3B3B9680BA710A16CF80648A24B9E',X'E7ECA853B071E8D68A23B737EFA711D9',X'42099EC07ECD667630AA401EA6948123',2901,'',32.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-02-02',1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'481B4B7FE4D35A8D1EF2236BA7E40D67',X'90F3D6B8BDD796764604DE453F818809',X'51805847571D419519C45D55FCDF784A',1901,'',32.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-02-02',1,NULL,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'3DA45B1A5EB556401E0EE38502713DE2',X'43772DCE3D6CD5DE72FB0B96BCD452DE',X'9B07621A3DD245D7AEE80E0708132BC1',1201,'',2.0,X'','2026-01-03',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'0274F0639683EA68DF98EB86C95A0189',X'747A2BC01948C5D0B1335332412309CC',X'A2FF15BC2729CB6B874D427638989903',1101,'',1.0,X'','2026-01-03',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'5E98E4206D34B0CA8DC6033EE08A6747',X'7724F4AEED76313D99D271015D85F81C',X'FA07BDCDDEC685708BD494F444DC5DAF',1301,'',157.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-03',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'91F6F2C6D30918C2D04A2B869425F138',X'954E528C378618589624DEEB921F6063',X'462D2DAF9FE49CBA306CED4E39FCB7DF',1201,'',2.0,X'','2026-01-25',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'A96E73673AE0ACDEC293E67C27E5206E',X'AFC80E93E015FA2DA2DD70F71C01657B',X'CC2CBD1BB744655D90B410A14223A5AF',1101,'',1.0,X'','2026-01-25',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'E2D749D2BEEB514751B24ACCE4AF5F76',X'F132F3D900ACEB64F0731432DCB18246',X'DEA5E4EE3AA68DB2150033D057A2D03D',1301,'',21.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-25',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'14D00E2464F5D56D44C6D45C6FF9872F',X'EB50811DFAD6AD046A332E39B62C0F30',X'22ECBC45705F5F18373155064F6A1228',1201,'',2.0,X'','2026-01-11',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'09AB8CF578EB61615369179212B087A6',X'0E4C6AA1A8E2C523A33A9A6E83E98C31',X'FEA29CD23FB83330815F41DB76533AD1',1101,'',1.0,X'','2026-01-11',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'EF98177125F93B3CD6E2F8A01345B188',X'BBB3B57CE645FD8AC17B530339938005',X'74A2AEAD2333C18B89A021612E8C5DC2',1301,'',5.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-11',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'51AAC01F8ADE98F85C7CB10DBFC7177E',X'BAFA1936AA4B492573DAD08DBE43672E',X'EF7DE6CB9DC3046ED32B782FFEE5061E',2201,'',3.0,X'','2026-01-18',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'870FAA9AB51864DA70F2EB8FFE85BE6D',X'DBE1D335B700D2C79C803A4352503B01',X'6B4CD4D4635BAC0A74C6D549C75A75B5',2101,'',1.0,X'','2026-01-18',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'B30B7C31E2017064C33E2C014DF69925',X'5EF9E788A9D30F80301812B054A8A897',X'96DEED0808B535B58A7D222E21B25691',2301,'',19.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-18',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'89686B1AB2D8128FF9CBCD45B4588245',X'AA82C6DE51C9673B448DC2D5FBA0656E',X'EBB14BC267FC3FBF69E585627C595EFE',2401,'',4.5,X'','',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'0C234190509B65D3088B29FA8C24F6F1',X'DA82D1C3D516763E2161FF234603F344',X'0BD835BEB149B3632CB491946407F8C6',1402,'',4.5,X'','',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'CB2BDE30ED2C9BE8EECB0D5AA44E3145',X'41D3DFAEFF6365D8660391C9B2806E76',X'30B7BC6F2817D2581CE94394E61DBA3E',1303,'',1386.5,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-02',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'EE4FB9946089D73B926CA1209BA92D79',X'4B05755E0DC4667F9F0E08689862C776',X'72BD8791806F65205299A48DBADD2EAB',1102,'折扣',1.0,X'','2026-01-02',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'EA4204E0B9F3DCF3B942AF660DF937CC',X'025FC8B71D4FFAA25D51DDD72004F7A9',X'687C5587E4BE063BEC03DCA279A3E43B',2303,'',24.1,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-04',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'E450710918C79B273410BC15AA251B80',X'B72E00CF60F27F78277657BE062293E0',X'B8B20279D71C4337C4C4E36762A39213',2102,'折扣',1.0,X'','2026-01-04',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'3325B90370D8F3CE107D746F5F1A058A',X'AAF2697297320FE9580EB33DF4EE794B',X'C59F77BD94DE9A87611D2277DF6BB5B6',1303,'',6.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-13',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'66B8B4C7B91B489A659A26104411AAA1',X'1811905654B914526D706D5907EF151A',X'2B013DA049F9D7396EA2BE8368FCA227',1102,'折扣',1.0,X'','2026-01-13',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'74DDED926FDE8BA2C830F74DA52FE0AC',X'C7304549C6E1CB8E1ED4BA10700427A3',X'58C00E79F0D051D557D4EC0C1DA3ECE6',1303,'',18.6,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-24',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'C965C32ED3D01BAE8098C4FD774C0EDA',X'B1BAE70A6503B12DA8E5257514BE7E83',X'01D3A5D3D774F3FDEBDA5BEAE9AB7D48',1102,'折扣',1.0,X'','2026-01-24',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'7C97EFDF61340801B77D746E7C2714EA',X'5845F5525745A65C347160D27CD8110C',X'1B74C68FB3C6A5E39D531371012F4D9D',2301,'',50.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'FE3FB0C604CD65B0CFE13C5DB8E3D4D9',X'E8593AC6BFCC14289B08EFBBF18F1798',X'B7448D06B8CCADE2BB960C6C5266E30D',1301,'',20.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'BE98BB9A5352FB9E03A1829934708595',X'0EA084E403595F5D9D8116ABDC34C0D7',X'EEB08BBD28115FAC0F3E142458DB1232',2301,'',30.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'D7FB04D1F3BA4AFE54813906CC29F9DF',X'BA1A9C6A3711C5C00A896C9F60BB1C0A',X'2250A8F311B6C84BF33DA3309C0CC258',1301,'',20.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'44FB68932F031D62C4B9D1B3DAD66AA9',X'167EE6CD6C016D984217E82CD77461A4',X'C3E67FA00D3A31D89A11D9C4BAF1175B',2301,'',30.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'A967863D4B5629D0E1E02AA4234AE284',X'055A2793E965F53A9401CB2B1E6564F5',X'F1ADD5C98DF4AC70C7928414D0473FFD',1301,'',35.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'42B5DFA0972AE8A11DF6F8D2BB266144',X'EF08E6152637A98F1192910F75FDD7C4',X'292398817F419F5DB4EA744AC6765BBF',5101,'杂项',83.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-01-19',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'68C3B9A8A8AF1BA7570053D6034227EF',X'E3180A47B7FF1FB869D90A7C3F7C8E6B',X'2DC0A9C3A9775CD5BB2A07A6DAD5D9A7',5102,'',6.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-19',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'3B16283E28CD225A4F17D1C2103C7F89',X'58C9978410A9C974B566F2CBA0576998',X'F247BBC17B1BE89AD0DAC48DFFC949C5',6101,'杂项',12.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-21',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'1CC25238A6E61ACBA7F86EAAA890AD68',X'7EE0B72AAB26623EF4748602A4E64351',X'7BD30E728DD08CA9C6F9177830DF2E39',5101,'杂项',89.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-01-17',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'79D64A6D6E5EB0E7FB2D79CF5A1FAA03',X'F1B87970023E65DDD8368305FDA60FC3',X'2F9F838E22AC7B0D2513E4894CAFAE6D',5102,'',17.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-17',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'0441F57C4010F838FEDA9E8BE153D240',X'09C7EC77A2FC597C0896AFF93231F801',X'D81DCBF7D8B54CFEDE4C386FC4DFA22F',6101,'杂项',34.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-16',0,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,0);
INSERT INTO "f_financee" VALUES(X'B646D68C1EBC1EAFA18E904B5D2DE0E1',X'EA252CD7E5C6EE3C50B08E311C31E191',X'A31030F63426B1181392571E9CBD24D8',6102,'',9.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-01-16',0,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,0);
INSERT INTO "f_financee" VALUES(X'505E236D9C7FD3FE6A4A8B93D55E5187',X'D577345EB30A54E45094E34783738720',X'4C8D56F9873416D84D06A87F7F45E9FD',5101,'杂项',91.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-05',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'B14800F57C80EAB0CFC44DE9231E0EE1',X'B4CFBE677825DB668001D4F74C36D6EF',X'EAEDC449D0D9FB823CD8BAB813DC3D15',5102,'',23.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-01-05',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'76BD64A687F1431C8E97B74FE2458B62',X'A6B756C55C8342B25806D6F8DC5976E0',X'E38BCB7066DF018BE9CD3CCD594DECF0',6101,'杂项',77.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-01-14',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'BED3AC28306F924B0C50F8C1B7F3C0CE',X'DE490C0879D2DD047DEDA05724B3D3C0',X'03909E625A91753FFCBDA725D101FE22',6102,'',6.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-01-14',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'A68D0063DB67E32ACDBAA44CDBFA41A3',X'2ED02D20D7A4252C190FFA7BAABDE371',X'9243C9714DFB2C1EC8782529495B6BBF',5101,'杂项',45.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-25',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'30C96838A43739094C530458F668563D',X'691CDC73CB3AC9AD61CB67A0E654523D',X'79227B7AB34E07CE059F8CE3D61F338E',5102,'',17.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-01-25',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'D62040363B129C130FE0846BB0D37912',X'521DDED9ED43F9B133304B896ACDC44C',X'C644E9156C82C574DE9A4F7C8A0EAA03',6101,'杂项',97.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-15',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'9F6C0C1EB779943EE09CA7AA3891B2BD',X'005E2842898D2F1200084443308FB9E6',X'0E9847A4C15ECA8FC188FA02D6A98955',6102,'',10.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-15',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'67E198AECE149501EFE57A9594DE6A09',X'66B459A9F77A286EC5B23C6F115B27D4',X'D60B01D3F06D8360070264164338E3A6',5101,'杂项',99.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-21',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'E4C48821BFADD6563C208A7CA0D83E6E',X'4095BEE5EB6AAB43F28DE0EB8F844631',X'7EFF9BEC425DE65D7A26983A0DDAD3CE',5102,'',15.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-21',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'5BF8F0FEBF933D2E996C287EAA1E81DE',X'CF6B5375F67EB80F1A7DEE1A93E11804',X'3F267F7481EBD6DF453EA39066DE0F75',6101,'杂项',79.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-01-07',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'3896C57CCF89EF8989D901FCE0598F1D',X'AC0AECE97AA2CC578CD3E6934E14DCC7',X'D39D371FA1E1B74451C9C9B42742DA08',6102,'',9.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-07',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'F79FD0CE07B5C276881C8078F7E7D1FC',X'6459C4B161CE16814BE9C51056E1B305',X'286EA2A41CA968DA949DA92F8E411BAC',2901,'',78.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12','2026-01-11',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_financee" VALUES(X'41B80D29230372787EF8972D13E8D82A',X'8831F55DC6C8145AE95B172A19F59761',X'34243AFFC1C6CCC254F47CFF187E4114',1901,'',78.0,X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11','2026-01-11',1,NULL,202601,2,NULL,1,0,NULL,NULL,NULL,1);
CREATE TABLE f_acc (
  fac_ID      BLOB NOT NULL,
  fac_SRID    BLOB NOT NULL,
  fac_FNID    BLOB,
  fac_AccID   BLOB,
  fac_TypeID  INTEGER DEFAULT 0,
  fac_SbjCode INTEGER DEFAULT 0,
  fac_Amount  REAL DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1,
  PRIMARY KEY (fac_ID, fac_SRID)
);
INSERT INTO "f_acc" VALUES(X'4CEB624D56F945BEAADD431AC6D8F485',X'A8ECB2A46FCF4686AFD173BF4886C520',X'164AF3E241F84E599BAA519D29A38BC9',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',501,1301,157.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'1E015FEFB3EB41E484C460335FA8CD5A',X'DA22E04A0ADC4E2189DADE76FD485C7B',X'D47ED57CF53B467FA074729C4E50ED8B',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',501,1301,21.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'07BBB2ACEA744A16803088BE86D2D174',X'81CE28F98DD64F68A1653B8278664B7A',X'BFA87A6FC125466E8121B85E2425AB22',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',501,1301,5.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'64D08460CDA546E9B890DD6544220E16',X'F0652C40319E4C48B0519ED058D514B0',X'868EA1E0DF024AE4A3D62852899FC930',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',601,2301,19.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'6B34211DB65345B1B87153C3F7F102D6',X'1C60E6EE6FC4402CBD425C729816D809',X'9775B5B8139F4F4791934E2B302F5563',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',501,1303,1386.5,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'09BD710D4E4F42B191730F1C74FA4DD5',X'C41666EC077D43498133A6394A4C2216',X'2EA55772F06D4586B7A2480ADE490C09',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',601,2303,24.1,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'88F5F2CF519040BF9053BCF135A6911B',X'81CE28F98DD64F68A1653B8278664B7A',X'8E1DC14432ED4AE1908616232F9C7653',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',501,1303,6.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'C480826D271E48FE8A92A1146BE7C014',X'B83BB34A348944D7A741A87F9C368AD2',X'B87FCA95C1AC477A98DDE306977038F0',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',501,1303,18.6,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'397BAEA0A9584C1691FDE02C8381946E',X'00000000000000000000000000000000',X'6FCE75EF6AD84E3F80BF0BF5463ECB99',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',604,2301,50.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'615782B5FD8349B4A1C4B388D2CB3F9A',X'00000000000000000000000000000000',X'297C63CB58ED4A50A67EA61065149C7B',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',504,1301,20.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'1F5D335064764E11A8FBE97684651AA4',X'00000000000000000000000000000000',X'997D8FC1F6E44C4BA6C1F92F4AC4F5B6',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',604,2301,30.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'4017006847D0417C9F4FCBC41E27C760',X'00000000000000000000000000000000',X'74BEBB54A9844F4B9043DB25F34652A2',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',504,1301,20.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'BB4E62A973BF4878B582CEB94FCFDA59',X'00000000000000000000000000000000',X'6531510624624EB58E6F702B7D4E2CF2',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',604,2301,30.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'48673690CE7548519FAAFE6F9E983FF8',X'00000000000000000000000000000000',X'C95A1450247344D38DFED217A9EC0FA7',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',504,1301,35.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'4C47690A14EE4E03B9836568490477CC',X'00000000000000000000000000000000',X'BCEC87CEDB554863A5743062496B5C2F',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',502,5101,83.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'F25BAB7147A345A8AD36850B62B68BEE',X'00000000000000000000000000000000',X'BCEC87CEDB554863A5743062496B5C2F',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',502,5102,6.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'F015CBC543784198B7146DDDBB8646D2',X'00000000000000000000000000000000',X'AAD58074019B42E4830FFCF260A02949',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',602,6101,12.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'D3A0E509CD99489594141A943742C326',X'00000000000000000000000000000000',X'8CFF5E7090C44C2E96B2726D708656DB',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',502,5101,89.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'BAE77FF19EC84C71B6B28353007081D4',X'00000000000000000000000000000000',X'8CFF5E7090C44C2E96B2726D708656DB',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',502,5102,17.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'6823EA584AD34E6B8046FED615C4D604',X'00000000000000000000000000000000',X'35E345A709734BA981EAC2FACF48F22E',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',602,6101,34.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',0);
INSERT INTO "f_acc" VALUES(X'D40D220F14A94DD09D1E7631EDB362F8',X'00000000000000000000000000000000',X'35E345A709734BA981EAC2FACF48F22E',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',602,6102,9.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',0);
INSERT INTO "f_acc" VALUES(X'A961ADF2287E4730AB1DFD078F2EDACF',X'00000000000000000000000000000000',X'0074EFA834DC4EDB9FD1E5E5C2CFEB8E',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',502,5101,91.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'0F38DD091AC040319D2EB520C0506AEB',X'00000000000000000000000000000000',X'0074EFA834DC4EDB9FD1E5E5C2CFEB8E',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',502,5102,23.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'59925B884E4F4CA890CFDA5EC27FEE8E',X'00000000000000000000000000000000',X'8B1C9DE76814444BB777B9DDB95DDB9A',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',602,6101,77.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'9512ED454C3249688D4E5228E93FE2EE',X'00000000000000000000000000000000',X'8B1C9DE76814444BB777B9DDB95DDB9A',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',602,6102,6.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'EFDD763E099645F985DC756E12E05AEC',X'00000000000000000000000000000000',X'BC0256D1D564463E9206DD329AEE44E3',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',502,5101,45.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'8B046335795F4EFF84CAC1367AAD7444',X'00000000000000000000000000000000',X'BC0256D1D564463E9206DD329AEE44E3',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',502,5102,17.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'EB99ACDA6C604205B8A72867E31B1290',X'00000000000000000000000000000000',X'E1088796761445E5A63291FD7E5FE9B0',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',602,6101,97.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'55B9567DD6F746FD925139CA9070D6C3',X'00000000000000000000000000000000',X'E1088796761445E5A63291FD7E5FE9B0',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',602,6102,10.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'B597ACDA8F69417D84719A002063354A',X'00000000000000000000000000000000',X'40ADC8E30B98467A9208F3EA9F998DA6',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',502,5101,99.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'3AA6E3EB843C481E978AF9F1A2810E64',X'00000000000000000000000000000000',X'40ADC8E30B98467A9208F3EA9F998DA6',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',502,5102,15.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'8AE2FDE4D38E4C77B0F7C87CE7B71E28',X'00000000000000000000000000000000',X'8522464691F94837BDF12E0C9F5A86C0',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',602,6101,79.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'3E7A1B6BEFD841F99094CC1DD6F7B793',X'00000000000000000000000000000000',X'8522464691F94837BDF12E0C9F5A86C0',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',602,6102,9.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'951B6BB6F8534009A43E77D191B11698',X'00000000000000000000000000000000',X'96587EAE11EA442B8DBCEBACE1679D83',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',603,2901,78.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'3F9AEA68F7344F91BCA0DDDC2CA04711',X'00000000000000000000000000000000',X'96587EAE11EA442B8DBCEBACE1679D83',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',603,1901,78.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'0A0365A2FBC94E62A15DB7BC23EFEA03',X'B684E1399BE944AC85E7D9A09C7AAE55',X'67EE58BCD6EC4781905551FDDFC10ED9',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',601,2301,14.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'FA1EC98EF8DA412F85FF50DA76AA8F69',X'E5F08034AB494F25A416A7FB85550D4F',X'2FF10ECC7C224936AB47D2CCDE5C982D',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',601,2301,33.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'F24F1010B83447EB8EB28B27042804F7',X'78ECB445EBB84BE884337697D651398D',X'0F8FA4A4B1E446C1BF153FC2256BFCDE',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',601,2303,24.5,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'A283A4D24F7C442A83E4959B3FF5A044',X'B806557F2E5648E59E5394F6FE0E1EF3',X'01EE82570F39480E8BCAEAE458E9112B',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',601,2303,258.6,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'2696D8884C1D45048AA58C3418921FB0',X'990E8C7AB63543B9A830DFD897D15068',X'2A2A37E332EA468286702F1CF015A819',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',601,2303,259.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'EC978939940E4A6990A3030E7CE96F4D',X'00000000000000000000000000000000',X'8C9159EE5820464389AFED1237788E12',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',604,2301,25.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'070C086DB6C94A41BE1D45B4AD4D2BF1',X'00000000000000000000000000000000',X'62C74AFC2F6B45688144FD92FB29097D',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',504,1301,50.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'C3EB2F29804845F3A89C9BB2C3543992',X'00000000000000000000000000000000',X'EB88D0CF2DC14E98859211AA7CEE60FB',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',604,2301,60.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'C985567D66974DCC9B1CD4F3F9328A4B',X'00000000000000000000000000000000',X'BEE9507DC2DD467E8446102674BF6A4F',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',504,1301,20.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'9AA2782CC89447D38A6877A5D7309658',X'00000000000000000000000000000000',X'BC1DBB10900E4144BA63A558405DE6B9',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',604,2301,60.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'31EC2FBCD440401A990E25ECB86D43A7',X'00000000000000000000000000000000',X'CEC62E2F15514D8FA7CBF4B1CC27E76B',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',504,1301,55.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'143EBBEB0F73448C81C8B2179141D47B',X'00000000000000000000000000000000',X'89603D3A3DCB48B5A304EA206334A685',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',502,5101,44.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'987C3546030C40DB969EBC5865BA1C02',X'00000000000000000000000000000000',X'FA0073A21D884C998E9FB5B7F45FF696',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',602,6101,89.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'CE31C98638B24AA8A9660780C4C4001D',X'00000000000000000000000000000000',X'0EBCED4E58684A9C8CB989A8C954F581',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',502,5101,93.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'605EDAAFEA3041F9A820527B80563E16',X'00000000000000000000000000000000',X'D00E263212194BFB81746CB212E2EBAF',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',602,6101,42.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',0);
INSERT INTO "f_acc" VALUES(X'BEAE76E76FB24839878DB6D6994742EC',X'00000000000000000000000000000000',X'104C984BA73F43969EEAAA1BC5A78A7F',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',502,5101,11.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'AEA0695495124F2D9681DB2819010A57',X'00000000000000000000000000000000',X'0E358243AEE04A84B9F8637982946462',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',602,6101,37.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'42484078FB4644E7BC6D0E0FB953A460',X'00000000000000000000000000000000',X'D014EA48D6E64898814D8EF99832EDFB',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',502,5101,12.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'969A3B87D19644B888290F8AFA364A6E',X'00000000000000000000000000000000',X'6591D99B8F584AA082CA5ADBBBE9984E',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',602,6101,65.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'1DC5A952018540278F790EABA34D1823',X'00000000000000000000000000000000',X'6591D99B8F584AA082CA5ADBBBE9984E',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',602,6102,9.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'1CCB7311EB6B4AC9BAA9D5418C489DBF',X'00000000000000000000000000000000',X'C375F0B68C1042A3B858BBD703B9194F',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',502,5101,43.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'98721BD5342F4C36BBD05E4915D37D77',X'00000000000000000000000000000000',X'C375F0B68C1042A3B858BBD703B9194F',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',502,5102,6.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'92E9F16BB3634849912C8D9FCC5B64E0',X'00000000000000000000000000000000',X'492ECF15C62147929729DFC829F449AD',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',602,6101,40.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'DDD360345B164AC39011540FF7F71CBC',X'00000000000000000000000000000000',X'81E44DF8E73041D7A2A77E9BC7F4A8C9',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF12',603,2901,32.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_acc" VALUES(X'4C6F38F30D4844AF9962FFB243F71CD4',X'00000000000000000000000000000000',X'81E44DF8E73041D7A2A77E9BC7F4A8C9',X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11',603,1901,32.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
CREATE TABLE f_customer (
  fc_ID        BLOB NOT NULL PRIMARY KEY,
  fc_TypeID    INTEGER DEFAULT 0,
  fc_CustID    BLOB,
  fc_Date      TEXT,
  fc_Amount    REAL DEFAULT 0,
  fc_RsdAmount REAL DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
INSERT INTO "f_customer" VALUES(X'1C60E6EE6FC4402CBD425C729816D809',103,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-01-01',1387.5,0.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'1874447B3E4C4223BFA9193F0222494E',103,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-01-01',1925.0,1925.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'BA8F403B8E8340479AE411A951A4B1FF',103,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-01-01',1625.0,1625.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'C41666EC077D43498133A6394A4C2216',203,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-01-02',30.0,0.4,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'C71800AAF4E442838D5FFB5BA3154355',103,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-01-16',135.0,135.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'2057AEA82F6F4D27BA6253B7E4A663E6',201,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13','2026-01-30',100.0,100.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'538125F6416E4B6BBCB7392D25B24B16',202,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13','2026-01-30',40.0,40.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'C5617BC67A894B6D856229AADE575DA2',222,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13','2026-01-30',10.0,10.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'1C002185666C427CB37AEEBBE31661DA',203,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11','2026-01-18',9.0,9.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',2);
INSERT INTO "f_customer" VALUES(X'B83BB34A348944D7A741A87F9C368AD2',103,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-01-22',20.0,0.4,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'1CFA9E76C43E4E66977174D3BA870D67',223,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','2026-01-13',21.0,21.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'A8ECB2A46FCF4686AFD173BF4886C520',103,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-01-03',315.0,159.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'9B62932653BF45DD8522079FBD045BAD',123,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-01-26',2.5,2.5,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'DA22E04A0ADC4E2189DADE76FD485C7B',103,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-01-25',42.0,17.5,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'93C8FFCA273543C79AED0C2EF6D8AE06',203,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','2026-01-28',43.0,43.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'E53BFDE42B0A46BC93C5BD18D6A830A5',201,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','2026-01-06',100.0,100.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'C333B2DB15CB44D2A431F848130F6803',202,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','2026-01-06',40.0,40.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'85B5EB28B5B24CE1BE65F7F2BFE9EA33',222,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','2026-01-06',10.0,10.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'9B350527F6104EAA9B53119892B18FD3',203,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13','2026-01-24',9.0,9.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',2);
INSERT INTO "f_customer" VALUES(X'3913B526585147B886F3791E09B6ECA8',103,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-01-07',47.5,47.5,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'81CE28F98DD64F68A1653B8278664B7A',103,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-01-11',11.0,0.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'12CFB1B9187749889F68F4A3FF9EB849',203,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11','2026-01-11',9.0,9.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',2);
INSERT INTO "f_customer" VALUES(X'8929C0E5A0104B40BCA8A5ED44E0ED37',123,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-01-13',5.5,5.5,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'F0652C40319E4C48B0519ED058D514B0',203,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','2026-01-18',53.5,36.5,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'6FCE75EF6AD84E3F80BF0BF5463ECB99',604,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11','2026-01-12',50.0,50.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'297C63CB58ED4A50A67EA61065149C7B',504,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-01-24',20.0,20.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'997D8FC1F6E44C4BA6C1F92F4AC4F5B6',604,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','2026-01-01',30.0,30.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'74BEBB54A9844F4B9043DB25F34652A2',504,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-01-26',20.0,20.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'6531510624624EB58E6F702B7D4E2CF2',604,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13','2026-01-07',30.0,30.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'C95A1450247344D38DFED217A9EC0FA7',504,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-01-20',35.0,35.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'78ECB445EBB84BE884337697D651398D',203,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-02-02',30.0,0.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'A2DDD9224B6C48368F2C4821B271E00A',101,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-02-25',40.0,40.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'24CF3B5A2A1B45CFA238D278620F54F2',102,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-02-25',25.0,25.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'0C7B92D3219546C29F45C57129625271',101,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-02-20',40.0,40.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'8EC5401E0794444E968DDEE7B996B7F4',102,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-02-20',25.0,25.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'B684E1399BE944AC85E7D9A09C7AAE55',203,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','2026-02-12',28.0,16.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'B806557F2E5648E59E5394F6FE0E1EF3',203,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','2026-02-11',260.0,0.4,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'CBFC13A24F8547FF99B881116C340D0F',103,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-02-10',60.0,55.5,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'990E8C7AB63543B9A830DFD897D15068',203,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','2026-02-26',260.0,0.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'70D4357753254331BE19477839834DBF',103,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-02-04',15.0,15.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'611F5E86E99C47668691703DBACEE0C7',101,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-02-05',40.0,40.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'033D389702B746769B6067BEABDE171E',102,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-02-05',25.0,25.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'C7ECD0CE09AB4ABABC47AE512752A937',122,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-02-05',5.0,5.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'37C6CEC5865E4C1386A8B5165730E23C',101,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-02-02',40.0,40.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'399C127B1B9248A98578EB3B6377FEC2',102,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-02-02',25.0,25.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'CDFA43AFCAC1411F99790D5920578093',122,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-02-02',5.0,5.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'3B1B156709A74145A956145320092D36',101,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-02-03',40.0,40.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'A73367DE22D14C67AFCCF0DA98D7ACE0',102,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-02-03',25.0,25.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'E5F08034AB494F25A416A7FB85550D4F',203,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11','2026-02-11',67.5,36.5,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'8C9159EE5820464389AFED1237788E12',604,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','2026-02-17',25.0,25.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'62C74AFC2F6B45688144FD92FB29097D',504,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-02-17',50.0,50.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'EB88D0CF2DC14E98859211AA7CEE60FB',604,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13','2026-02-18',60.0,60.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'BEE9507DC2DD467E8446102674BF6A4F',504,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-02-23',20.0,20.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'BC1DBB10900E4144BA63A558405DE6B9',604,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13','2026-02-24',60.0,60.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'CEC62E2F15514D8FA7CBF4B1CC27E76B',504,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-02-10',55.0,55.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'CAB50A99F2CD51001E30E6FAD1850B23',103,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-01-01',1387.5,0.0,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'1FE6472664549D4A039ECE8F1A741D72',103,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-01-01',1925.0,1925.0,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'393F514ABCDE71549BB530296A047104',103,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-01-01',1625.0,1625.0,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'56C9DFB25E3E5472636D54D18E10DBAD',604,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','2026-01-01',30.0,30.0,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'CA7875539DA38616E617742FE8D30096',203,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-01-02',30.0,0.4,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'9C9CFB29216BBD6A6716AC7A667B0F5A',103,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-01-03',315.0,159.0,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'5BE75F578446089A7D61E4BF212CFC22',201,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','2026-01-06',100.0,100.0,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'497CDC55FCA5ED85ECBAB445721F0440',202,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','2026-01-06',40.0,40.0,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'4B09929B71D9611BC914A6AEA7726A3C',222,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','2026-01-06',10.0,10.0,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'85D449E7428BE76DD90DED067BEAD2B6',103,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-01-07',47.5,47.5,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'38006A4143F7BA198C19EBEC443584D6',604,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13','2026-01-07',30.0,30.0,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'33C0F8440B32E43B137872B47DAD2866',103,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-01-11',11.0,0.0,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'93CBBFC331322201D76D4CF01B9A7031',203,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11','2026-01-11',9.0,9.0,202601,2,NULL,1,0,NULL,NULL,NULL,2);
INSERT INTO "f_customer" VALUES(X'97A42F11179E786E08FB36B57464CFD6',604,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11','2026-01-12',50.0,50.0,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'8058CEE26F06C6D03B414BDE732BE067',223,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','2026-01-13',21.0,21.0,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'FDCBEB8A09807CD5D8BD6DF440DB181B',123,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-01-13',5.5,5.5,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'A4DCCFC74FCAB386A8B5A1EC71B898BB',103,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-01-16',135.0,135.0,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'5CB89D1C0425551C3516856698D37986',203,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11','2026-01-18',9.0,9.0,202601,2,NULL,1,0,NULL,NULL,NULL,2);
INSERT INTO "f_customer" VALUES(X'F9E177DF9ADB028B8DBEF72744BC8447',203,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','2026-01-18',53.5,36.5,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'028556F52C00F421032B3E1B5D653857',504,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-01-20',35.0,35.0,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'BA7185A4F583393AE62D31805BD2D99C',103,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-01-22',20.0,0.4,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'69F14830D16E52735647362B625574D8',203,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13','2026-01-24',9.0,9.0,202601,2,NULL,1,0,NULL,NULL,NULL,2);
INSERT INTO "f_customer" VALUES(X'E36BD649147D2124B2D8DB035CDBDAB3',504,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-01-24',20.0,20.0,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'638FEDA61C40DA6F8D2B2C645C2B374B',103,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-01-25',42.0,17.5,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'CAE6F7EB5481D0510525DDAA8CFA5164',123,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-01-26',2.5,2.5,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'87837B455D667AB9FCAD5D6A85400D70',504,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-01-26',20.0,20.0,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'2CDA012EA65A0C20178DAF9121391E54',203,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','2026-01-28',43.0,43.0,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'0D8C78BCFDF7DDAEEEA721C3F4D6EDF8',201,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13','2026-01-30',100.0,100.0,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'BC64B296C9136C18BC72B51AF30A32E9',202,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13','2026-01-30',40.0,40.0,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'11580FF49D7622671F282368E6E18E4B',222,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13','2026-01-30',10.0,10.0,202601,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'4D7E36C999577AD0CFB4F4B6E2A83688',203,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-02-02',30.0,0.0,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'0EAE930E3F47D6259150CF1F13300E25',101,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-02-02',40.0,40.0,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'811E58F52547CA8A0C8919AC573E8078',102,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-02-02',25.0,25.0,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'3D761A5119F30D1FFDE8984039080354',122,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-02-02',5.0,5.0,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'E30EBC5D48B34345F5CF6536196E1C73',101,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-02-03',40.0,40.0,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'17AED6FABAEF059296F4FCBE67283BD4',102,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-02-03',25.0,25.0,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'1A811B1087483C0B5F20B20C30278A56',103,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-02-04',15.0,15.0,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'D3E7A3209FB199EE84AB25327083BC8F',101,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-02-05',40.0,40.0,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'5016CE8075EB0D51FBED93A8AAE8DF00',102,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-02-05',25.0,25.0,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'2DE284AB0F6E2B9309ECD360653ACDDD',122,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-02-05',5.0,5.0,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'EC87DF96C68668F1F14186FC07975384',103,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-02-10',60.0,55.5,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'35D0EB677829AC50263E9887715B0A29',504,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-02-10',55.0,55.0,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'FCE0B4A67A63973EDC3A23EDBD56F42E',203,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','2026-02-11',260.0,3.99999999999977262632e-01,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'A8A86FBC44D85D5C918A9F8E4F7EE528',203,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11','2026-02-11',67.5,36.5,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'4722696DCD12DCDBFDDAEC2079F8C1CD',203,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','2026-02-12',28.0,16.0,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'65706A116AD4F44E3CB3F9431689FB48',604,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','2026-02-17',25.0,25.0,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'A157384C6689E991E730CACD34678119',504,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-02-17',50.0,50.0,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'B7DE21390ED0B64B421DC555E6C1C1E3',604,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13','2026-02-18',60.0,60.0,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'5845B876E2FBAD26828A0690478C7858',101,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-02-20',40.0,40.0,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'6469CCDB911E4509A3F58F3D0BFE86D4',102,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-02-20',25.0,25.0,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'8403B7BC0A56A5252EE8C2C5D3695ECF',504,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA21','2026-02-23',20.0,20.0,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'8BA6D86AF3E05BE3309A16949433DA20',604,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13','2026-02-24',60.0,60.0,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'D4C6F188DF61D73F4B9DFC04AE441476',101,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-02-25',40.0,40.0,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'46FE7ACD3AE79738AEDE9546C48D6A41',102,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA22','2026-02-25',25.0,25.0,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'00555E77D649F1C66FDCD744BC807223',203,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','2026-02-26',260.0,0.0,202602,2,NULL,1,0,NULL,NULL,NULL,1);
INSERT INTO "f_customer" VALUES(X'66666666666666666666666666666669',202,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11','2026-11-24',100.0,100.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'66666666666666666666666666666610',203,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11','2026-12-06',80.0,50.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'66666666666666666666666666666611',202,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11','2026-10-15',70.0,0.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'66666666666666666666666666666612',202,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11','2026-10-14',70.0,70.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',0);
INSERT INTO "f_customer" VALUES(X'66666666666666666666666666666613',201,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11','2026-10-25',30.0,30.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'66666666666666666666666666666614',604,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11','2026-11-04',30.0,30.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'66666666666666666666666666666615',102,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11','2026-10-30',30.0,30.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customer" VALUES(X'66666666666666666666666666666616',202,X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12','2026-12-05',20.0,20.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
CREATE TABLE f_customee (
  fce_ID     BLOB NOT NULL,
  fce_FCID   BLOB NOT NULL,
  fce_SbjID  INTEGER DEFAULT 0,
  fce_TypeID INTEGER DEFAULT 0,
  fce_Amount REAL DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1,
  PRIMARY KEY (fce_ID, fce_FCID)
);
INSERT INTO "f_customee" VALUES(X'239271BCCDEA4F9EA33D565E6CFCB339',X'A8ECB2A46FCF4686AFD173BF4886C520',1201,501,2.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'A951DE35456C4BD0B783BA0A06F28E65',X'A8ECB2A46FCF4686AFD173BF4886C520',1101,501,1.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'4CEB624D56F945BEAADD431AC6D8F485',X'A8ECB2A46FCF4686AFD173BF4886C520',1301,501,157.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'C03C3AC693AB4B33AC502D4D75D13C22',X'DA22E04A0ADC4E2189DADE76FD485C7B',1201,501,2.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'1A6061A27E174E109AB5F7C75366C6B8',X'DA22E04A0ADC4E2189DADE76FD485C7B',1101,501,1.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'1E015FEFB3EB41E484C460335FA8CD5A',X'DA22E04A0ADC4E2189DADE76FD485C7B',1301,501,21.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'D781331A05F247239E22290BE225918A',X'81CE28F98DD64F68A1653B8278664B7A',1201,501,2.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'DF660D7AA32C4FB9AAD7DF140DF7A913',X'81CE28F98DD64F68A1653B8278664B7A',1101,501,1.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'07BBB2ACEA744A16803088BE86D2D174',X'81CE28F98DD64F68A1653B8278664B7A',1301,501,5.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'4AFCEA89020B47ABA70FACF2032C03B6',X'F0652C40319E4C48B0519ED058D514B0',2201,601,3.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'6F55E62467264DABB7A7D5DDD3F15B67',X'F0652C40319E4C48B0519ED058D514B0',2101,601,1.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'64D08460CDA546E9B890DD6544220E16',X'F0652C40319E4C48B0519ED058D514B0',2301,601,19.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'5476AA0080754476A9ECF5F934CC91A3',X'C41666EC077D43498133A6394A4C2216',2401,301,4.5,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'9D152E494C2F4DAC8FEC2F574B003E74',X'DA22E04A0ADC4E2189DADE76FD485C7B',1402,301,4.5,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'6B34211DB65345B1B87153C3F7F102D6',X'1C60E6EE6FC4402CBD425C729816D809',1303,501,1386.5,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'784C69796ED944098EBF0EF4C290EBE4',X'1C60E6EE6FC4402CBD425C729816D809',1102,501,1.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'09BD710D4E4F42B191730F1C74FA4DD5',X'C41666EC077D43498133A6394A4C2216',2303,601,24.1,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'CB1854EFA5D249838A374B20A02C3749',X'C41666EC077D43498133A6394A4C2216',2102,601,1.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'88F5F2CF519040BF9053BCF135A6911B',X'81CE28F98DD64F68A1653B8278664B7A',1303,501,6.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'FC9833C2912E4E7EADA56F1E55CB914E',X'81CE28F98DD64F68A1653B8278664B7A',1102,501,1.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'C480826D271E48FE8A92A1146BE7C014',X'B83BB34A348944D7A741A87F9C368AD2',1303,501,18.6,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'53E35A21439145B8A833901242FD66BE',X'B83BB34A348944D7A741A87F9C368AD2',1102,501,1.0,202601,1,1,1,4,'2026-12-14 11:16:16',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'A4D349E7FCF1417785B211EFF326AA13',X'B684E1399BE944AC85E7D9A09C7AAE55',2201,601,3.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'1955771B4AD9436793E989DB2FD3F7FA',X'B684E1399BE944AC85E7D9A09C7AAE55',2101,601,1.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'0A0365A2FBC94E62A15DB7BC23EFEA03',X'B684E1399BE944AC85E7D9A09C7AAE55',2301,601,14.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'B9059865D0A848B38621A210BC77CEFE',X'E5F08034AB494F25A416A7FB85550D4F',2201,601,3.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'DD7B3DD0C3EB4560A80CED092DE4FADC',X'E5F08034AB494F25A416A7FB85550D4F',2101,601,1.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'FA1EC98EF8DA412F85FF50DA76AA8F69',X'E5F08034AB494F25A416A7FB85550D4F',2301,601,33.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'98004D1CD96840A1A85398055337230B',X'78ECB445EBB84BE884337697D651398D',2401,301,4.5,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'57AA5C30C9F34A658489C3B34973A40A',X'CBFC13A24F8547FF99B881116C340D0F',1402,301,4.5,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'F24F1010B83447EB8EB28B27042804F7',X'78ECB445EBB84BE884337697D651398D',2303,601,24.5,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'D7D0453872724BA1A6C02210F1A41707',X'78ECB445EBB84BE884337697D651398D',2102,601,1.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'A283A4D24F7C442A83E4959B3FF5A044',X'B806557F2E5648E59E5394F6FE0E1EF3',2303,601,258.6,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'402B0418AEDA4F2D81EAC4910C1ADB77',X'B806557F2E5648E59E5394F6FE0E1EF3',2102,601,1.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'2696D8884C1D45048AA58C3418921FB0',X'990E8C7AB63543B9A830DFD897D15068',2303,601,259.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "f_customee" VALUES(X'11F03EF5A0DB4C9DACDF33C1AF79A1E0',X'990E8C7AB63543B9A830DFD897D15068',2102,601,1.0,202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
CREATE TABLE c_crmcust (
  crn_ID      BLOB NOT NULL PRIMARY KEY,
  crn_Sign    INTEGER DEFAULT 0,
  crn_IsCust  INTEGER DEFAULT 0,
  crn_Name    TEXT,
  crn_Abbr    TEXT,
  crn_CoName  TEXT,
  crn_Sex     TEXT,
  crn_UserID  BLOB,
  crn_LevelID BLOB,
  crn_Source  BLOB,
  crn_TlpNum  TEXT,
  crn_PhnNum  TEXT,
  crn_WeChat  TEXT,
  crn_Prv     TEXT,
  crn_City    TEXT,
  crn_Adr     TEXT,
  crn_LTime   TEXT,
  crn_CTime   TEXT,
  crn_CCount  INTEGER DEFAULT 0,
  crn_CTimeAvgLen INTEGER DEFAULT 0,
  crn_C_0 TEXT, crn_C_1 TEXT, crn_C_2 TEXT, crn_C_3 TEXT, crn_C_4 TEXT, crn_C_5 TEXT, crn_C_6 TEXT,
  crn_C_7 TEXT, crn_C_8 TEXT, crn_C_9 TEXT, crn_C_10 TEXT, crn_C_11 TEXT, crn_C_12 TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
INSERT INTO "c_crmcust" VALUES(X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11',0,1,'甲客户','','','',X'0A1B2C3D4E5F60718293A4B5C6D7E8F9',X'',X'','','','','','','','','2026-11-24',0,0,'','','','','','','','','','','','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "c_crmcust" VALUES(X'99999999999999999999999999999991',2,0,'资源甲','','','',X'0A1B2C3D4E5F60718293A4B5C6D7E8F9',X'77777777777777777777777777777772',X'','','13600001234','','','','','','2026-12-08',1,0,'','','','','','','','','','','','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
CREATE TABLE c_crmfld (
  crf_ID   BLOB NOT NULL PRIMARY KEY,
  crf_CC   INTEGER DEFAULT 0,
  crf_Fld  TEXT,
  crf_Cpt  TEXT,
  crf_Type INTEGER DEFAULT 0,
  crf_List TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE TABLE c_crmcomm (
  crc_ID       BLOB NOT NULL PRIMARY KEY,
  crc_CRNID    BLOB,
  crc_TypeID   INTEGER DEFAULT 0,
  crc_UserID   BLOB,
  crc_Time     TEXT,
  crc_TimeLen  TEXT,
  crc_Type     TEXT,
  crc_TypeNode TEXT,
  crc_Init     TEXT,
  crc_together TEXT,
  crc_keyword  TEXT,
  crc_comm     TEXT,
  crc_OLevelID BLOB,
  crc_NLevelID BLOB,
  crc_IsDeal   INTEGER DEFAULT 0,
  crc_C_0 TEXT, crc_C_1 TEXT, crc_C_2 TEXT, crc_C_3 TEXT, crc_C_4 TEXT, crc_C_5 TEXT, crc_C_6 TEXT,
  crc_C_7 TEXT, crc_C_8 TEXT, crc_C_9 TEXT, crc_C_10 TEXT, crc_C_11 TEXT, crc_C_12 TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
INSERT INTO "c_crmcomm" VALUES(X'88888888888888888888888888888881',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11',811,X'','2026-12-13 09:05:00','00:10:00','电话','','我方','','','',X'77777777777777777777777777777772',X'77777777777777777777777777777772',1,'','','','','','','','','','','','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "c_crmcomm" VALUES(X'88888888888888888888888888888882',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11',811,X'','2026-12-03 15:00:00','00:25:30','电话','','我方','','','',X'77777777777777777777777777777771',X'77777777777777777777777777777772',1,'','','','','','','','','','','','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "c_crmcomm" VALUES(X'88888888888888888888888888888883',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11',811,X'','2026-12-08 08:00:00','00:12:00','电话','','我方','','','',X'77777777777777777777777777777772',X'77777777777777777777777777777772',1,'','','','','','','','','','','','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "c_crmcomm" VALUES(X'88888888888888888888888888888884',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11',811,X'','2026-12-02 16:00:00','00:40:00','电话','','我方','','','',X'',X'77777777777777777777777777777771',0,'','','','','','','','','','','','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "c_crmcomm" VALUES(X'88888888888888888888888888888885',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA11',811,X'','2026-12-07 10:00:00','00:05:00','电话','','我方','','','',X'77777777777777777777777777777772',X'77777777777777777777777777777772',1,'','','','','','','','','','','','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',0);
INSERT INTO "c_crmcomm" VALUES(X'88888888888888888888888888888886',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA12',811,X'','2026-12-12 11:00:00','01:02:00','电话','','我方','','','',X'77777777777777777777777777777771',X'77777777777777777777777777777771',1,'','','','','','','','','','','','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "c_crmcomm" VALUES(X'88888888888888888888888888888887',X'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA13',811,X'','2026-12-11 12:00:00','','电话','','我方','','','',X'',X'77777777777777777777777777777771',0,'','','','','','','','','','','','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
INSERT INTO "c_crmcomm" VALUES(X'88888888888888888888888888888888',X'99999999999999999999999999999991',811,X'','2026-12-12 10:00:00','00:25:30','电话','','我方','','','',X'77777777777777777777777777777771',X'77777777777777777777777777777772',0,'','','','','','','','','','','','','',202602,1,1,1,7,'2026-12-14 11:16:17',X'D0000000000000000000000000000001',X'D0000000000000000000000000000005',1);
CREATE TABLE s_notice (
  nt_ID         BLOB NOT NULL PRIMARY KEY,
  nt_Name       TEXT,
  nt_Node       TEXT,
  nt_ImgIdx     INTEGER DEFAULT 0,
  nt_Type       TEXT,
  nt_TypeID     INTEGER DEFAULT 0,
  nt_FromID     BLOB,
  nt_Date       TEXT,
  nt_Count      INTEGER DEFAULT 0,
  nt_ToDate     TEXT,
  nt_ToTime     TEXT,
  nt_ToWeek     INTEGER DEFAULT 0,
  nt_ToMonth    INTEGER DEFAULT 0,
  nt_FromUserID BLOB,
  nt_ToUserID   BLOB,
  nt_NtList     INTEGER DEFAULT 0,
  nt_Top        INTEGER DEFAULT 10,
  nt_TimeLen    INTEGER DEFAULT 0,
  nt_End        INTEGER DEFAULT 0,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE TABLE s_mainmenu (
  mn_ID     INTEGER NOT NULL PRIMARY KEY,
  mn_Name   TEXT,
  mn_ImgIdx INTEGER DEFAULT 0,
  State     INTEGER DEFAULT 1
);
INSERT INTO "s_mainmenu" VALUES(0,'客户',0,1);
INSERT INTO "s_mainmenu" VALUES(1,'供应商',2,1);
INSERT INTO "s_mainmenu" VALUES(2,'采购',4,1);
INSERT INTO "s_mainmenu" VALUES(3,'销售',6,1);
INSERT INTO "s_mainmenu" VALUES(4,'零售',8,0);
INSERT INTO "s_mainmenu" VALUES(5,'库存',10,1);
INSERT INTO "s_mainmenu" VALUES(6,'财务',12,1);
INSERT INTO "s_mainmenu" VALUES(7,'项目',14,1);
INSERT INTO "s_mainmenu" VALUES(8,'报表',16,0);
INSERT INTO "s_mainmenu" VALUES(9,'基础信息设置',18,1);
INSERT INTO "s_mainmenu" VALUES(10,'系统设置',20,1);
CREATE TABLE s_tlbtn (
  tl_ID     INTEGER NOT NULL PRIMARY KEY,
  tl_Name   TEXT,
  tl_Cpt    TEXT,
  tl_ImgIdx INTEGER DEFAULT 0,
  tl_Type   INTEGER DEFAULT 0,
  State     INTEGER DEFAULT 1
);
INSERT INTO "s_tlbtn" VALUES(10,'New','新增',1,0,1);
INSERT INTO "s_tlbtn" VALUES(11,'HList','历史单据',2,0,1);
INSERT INTO "s_tlbtn" VALUES(12,'Save','保存',3,0,1);
INSERT INTO "s_tlbtn" VALUES(13,'SaveNew','保存并新增',4,0,1);
INSERT INTO "s_tlbtn" VALUES(14,'SaveAdu','保存并审核',5,0,1);
INSERT INTO "s_tlbtn" VALUES(15,'SaveUnAdu','弃审',6,0,1);
INSERT INTO "s_tlbtn" VALUES(16,'SaveDraft','保存草稿',7,0,1);
INSERT INTO "s_tlbtn" VALUES(17,'SaveSubmit','提交',8,0,1);
INSERT INTO "s_tlbtn" VALUES(18,'SaveTemp','保存模板',9,0,1);
INSERT INTO "s_tlbtn" VALUES(19,'Close','关闭',10,0,1);
INSERT INTO "s_tlbtn" VALUES(20,'UnClose','取消关闭',11,0,1);
INSERT INTO "s_tlbtn" VALUES(21,'Exp','转换',12,0,1);
INSERT INTO "s_tlbtn" VALUES(22,'Back','退货',13,0,1);
INSERT INTO "s_tlbtn" VALUES(23,'Edit','修改',14,0,1);
INSERT INTO "s_tlbtn" VALUES(24,'Delete','删除',15,0,1);
INSERT INTO "s_tlbtn" VALUES(25,'Print','打印',16,0,1);
INSERT INTO "s_tlbtn" VALUES(26,'Preview','预览',17,0,1);
INSERT INTO "s_tlbtn" VALUES(27,'PriStt','打印设置',18,0,1);
INSERT INTO "s_tlbtn" VALUES(28,'PrvStt','报表设计',19,0,1);
INSERT INTO "s_tlbtn" VALUES(29,'Log','操作日志',20,0,1);
INSERT INTO "s_tlbtn" VALUES(30,'Notice','发送通知',21,0,1);
INSERT INTO "s_tlbtn" VALUES(31,'Share','发送单据',22,0,1);
INSERT INTO "s_tlbtn" VALUES(32,'ToExcel','导出数据',23,0,1);
INSERT INTO "s_tlbtn" VALUES(33,'Input','导入数据',24,0,1);
INSERT INTO "s_tlbtn" VALUES(34,'Cust','往来单位',25,0,1);
INSERT INTO "s_tlbtn" VALUES(35,'Depot','仓库设置',26,0,1);
INSERT INTO "s_tlbtn" VALUES(36,'Acc','账户设置',27,0,1);
INSERT INTO "s_tlbtn" VALUES(37,'PayExp','费用设置',28,0,1);
INSERT INTO "s_tlbtn" VALUES(38,'Post','仓位设置',29,0,1);
INSERT INTO "s_tlbtn" VALUES(39,'Pro','工程',30,0,1);
INSERT INTO "s_tlbtn" VALUES(40,'Logst','物流',31,0,1);
INSERT INTO "s_tlbtn" VALUES(41,'ExpToPur','生成采购订单',32,0,1);
INSERT INTO "s_tlbtn" VALUES(42,'ExpToBuy','生成采购单',33,0,1);
INSERT INTO "s_tlbtn" VALUES(43,'ExpToProfit','生成盘盈单',34,0,1);
INSERT INTO "s_tlbtn" VALUES(44,'ExpToDeficit','生成盘亏单',35,0,1);
INSERT INTO "s_tlbtn" VALUES(45,'Custom','自定义字段',36,0,1);
INSERT INTO "s_tlbtn" VALUES(46,'Distr','资源分配',37,0,1);
INSERT INTO "s_tlbtn" VALUES(47,'TimeTip','回访提醒',38,0,1);
INSERT INTO "s_tlbtn" VALUES(48,'BatInit','期初设置',39,0,1);
INSERT INTO "s_tlbtn" VALUES(49,'InitInv','期初库存',40,0,1);
INSERT INTO "s_tlbtn" VALUES(50,'PriGroup','权限组',41,0,1);
INSERT INTO "s_tlbtn" VALUES(51,'Dept','岗位设置',42,0,1);
INSERT INTO "s_tlbtn" VALUES(52,'WrOf','核销',43,1,1);
INSERT INTO "s_tlbtn" VALUES(53,'ArToAp','应收冲应付',44,0,1);
INSERT INTO "s_tlbtn" VALUES(54,'ApToAp','应付转应付',45,0,1);
INSERT INTO "s_tlbtn" VALUES(55,'DpToAp','预付冲应付',46,0,1);
INSERT INTO "s_tlbtn" VALUES(56,'ApToAr','应付冲应收',47,0,1);
INSERT INTO "s_tlbtn" VALUES(57,'ArToAr','应收转应收',48,0,1);
INSERT INTO "s_tlbtn" VALUES(58,'DrToAr','预收冲应收',49,0,1);
INSERT INTO "s_tlbtn" VALUES(60,'Bat','批量操作',50,1,1);
INSERT INTO "s_tlbtn" VALUES(61,'BatDel','批量删除',51,0,1);
INSERT INTO "s_tlbtn" VALUES(62,'BatToVoid','批量作废',52,0,1);
INSERT INTO "s_tlbtn" VALUES(63,'BatEnable','批量恢复',53,0,1);
INSERT INTO "s_tlbtn" VALUES(64,'BatSign','批量标记',54,0,1);
INSERT INTO "s_tlbtn" VALUES(65,'BatNode','批量备注',55,0,1);
INSERT INTO "s_tlbtn" VALUES(66,'BatAdu','批量审核',56,0,1);
INSERT INTO "s_tlbtn" VALUES(67,'BatUnAdu','批量弃审',57,0,1);
INSERT INTO "s_tlbtn" VALUES(68,'BatExp','批量转换',58,0,1);
INSERT INTO "s_tlbtn" VALUES(69,'BatDrw','合并开票',59,0,1);
INSERT INTO "s_tlbtn" VALUES(70,'BatNo','暂不要发票',60,0,1);
INSERT INTO "s_tlbtn" VALUES(90,'Line','',0,3,1);
INSERT INTO "s_tlbtn" VALUES(99,'Exit','退出',61,0,1);
CREATE TABLE s_mnbtn (
  mn_ID     INTEGER NOT NULL PRIMARY KEY,
  mn_Name   TEXT,
  mn_Cpt    TEXT,
  mn_ImgIdx INTEGER DEFAULT 0,
  State     INTEGER DEFAULT 1
);
INSERT INTO "s_mnbtn" VALUES(1000,'Line','-',0,1);
INSERT INTO "s_mnbtn" VALUES(1001,'Edit','修改',1,1);
INSERT INTO "s_mnbtn" VALUES(1002,'Copy','复制',2,1);
INSERT INTO "s_mnbtn" VALUES(1004,'Close','关闭',3,1);
INSERT INTO "s_mnbtn" VALUES(1005,'Enable','恢复',4,1);
INSERT INTO "s_mnbtn" VALUES(1006,'ToVoid','作废',5,1);
INSERT INTO "s_mnbtn" VALUES(1007,'Delete','删除',6,1);
INSERT INTO "s_mnbtn" VALUES(1008,'Node','备注',7,1);
INSERT INTO "s_mnbtn" VALUES(1010,'NewComm','跟踪客户',8,1);
INSERT INTO "s_mnbtn" VALUES(1011,'Reset','重置密码',9,1);
INSERT INTO "s_mnbtn" VALUES(1012,'LowNum','最低库存设置',10,1);
INSERT INTO "s_mnbtn" VALUES(1013,'CmPost','货位管理',11,1);
INSERT INTO "s_mnbtn" VALUES(1019,'Sign','标记',12,1);
INSERT INTO "s_mnbtn" VALUES(1020,'Sign_0','红色标记',0,1);
INSERT INTO "s_mnbtn" VALUES(1021,'Sign_1','橙色标记',1,1);
INSERT INTO "s_mnbtn" VALUES(1022,'Sign_2','黄色标记',2,1);
INSERT INTO "s_mnbtn" VALUES(1023,'Sign_3','绿色标记',3,1);
INSERT INTO "s_mnbtn" VALUES(1024,'Sign_4','蓝色标记',4,1);
INSERT INTO "s_mnbtn" VALUES(1025,'Sign_5','清除标记',5,1);
INSERT INTO "s_mnbtn" VALUES(1035,'UnAdu','弃审',19,1);
INSERT INTO "s_mnbtn" VALUES(1036,'Back','退货',20,1);
INSERT INTO "s_mnbtn" VALUES(1038,'Adu','审核',21,1);
INSERT INTO "s_mnbtn" VALUES(1039,'Exp','转换',22,1);
INSERT INTO "s_mnbtn" VALUES(1040,'ProState','工程进度',23,1);
INSERT INTO "s_mnbtn" VALUES(1041,'ProState_1','筹备',24,1);
INSERT INTO "s_mnbtn" VALUES(1042,'ProState_2','开工',25,1);
INSERT INTO "s_mnbtn" VALUES(1043,'ProState_3','验收',26,1);
INSERT INTO "s_mnbtn" VALUES(1044,'ProState_4','竣工',27,1);
INSERT INTO "s_mnbtn" VALUES(1045,'ProState_5','返工',28,1);
INSERT INTO "s_mnbtn" VALUES(1046,'ProState_6','停工',29,1);
INSERT INTO "s_mnbtn" VALUES(1050,'New','登记发票',30,1);
INSERT INTO "s_mnbtn" VALUES(1051,'No','暂不要发票',31,1);
INSERT INTO "s_mnbtn" VALUES(1052,'Unable','无法收到发票',32,1);
INSERT INTO "s_mnbtn" VALUES(1053,'IvcState','发票状态',33,1);
INSERT INTO "s_mnbtn" VALUES(1054,'IvcLine','-',0,1);
CREATE TABLE s_rereport (
  rp_ID       BLOB NOT NULL PRIMARY KEY,
  rp_Name     TEXT,
  rp_TypeIDs  TEXT,
  rp_IsG      INTEGER DEFAULT 0,
  rp_RprFile  TEXT,
  rp_imgFile  TEXT,
  rp_Date     TEXT,
  rp_Node     TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
INSERT INTO "s_rereport" VALUES(X'5A1E0202C0DE4B1C9F2A000000000001','销售出库单','202',1,'{~~  "Format": "hengsuan-report",~~  "Version": 1,~~  "Page": {"Paper": "A4", "Orientation": "Landscape",~~           "LeftMargin": 1.5, "TopMargin": 1.2, "RightMargin": 1.5, "BottomMargin": 1.2},~~  "Font": {"Families": ["宋体", "WenQuanYi Micro Hei"], "Size": 10.5},~~  "Params": [~~    {"Name": "表头标题", "Value": "销 售 出 库 单", "Type": "Text"},~~    {"Name": "制表人", "Value": "", "Type": "Text"},~~    {"Name": "sr_Code", "Value": "", "Type": "Text"},~~    {"Name": "sr_CustNM", "Value": "", "Type": "Text"},~~    {"Name": "sr_Date", "Value": "", "Type": "Text"},~~    {"Name": "sr_DepotNM", "Value": "", "Type": "Text"},~~    {"Name": "sr_GuyNM", "Value": "", "Type": "Text"},~~    {"Name": "sr_Node", "Value": "", "Type": "Text"}~~  ],~~  "Fields": ["sre_CmCode", "sre_CmNM", "sre_Spec", "sre_Num", "sre_Unit", "sre_Price", "sre_Amount", "sre_Node"],~~  "PageHeader": {"Height": 0.2, "Boxes": []},~~  "ReportHeader": {"Height": 2.6, "Boxes": [~~    {"Name": "RCaption", "Kind": "Text", "Left": 0, "Top": 0.1, "Width": 26.7, "Height": 0.9,~~     "Align": "Center", "FontSize": 16, "Anchor": "Both", "Param": "表头标题"},~~    {"Name": "客户标题", "Kind": "Text", "Left": 0, "Top": 1.2, "Width": 1.6, "Height": 0.6, "Text": "客户："},~~    {"Name": "客户", "Kind": "Text", "Left": 1.6, "Top": 1.2, "Width": 10.4, "Height": 0.6, "Param": "sr_CustNM"},~~    {"Name": "日期标题", "Kind": "Text", "Left": 12.2, "Top": 1.2, "Width": 1.6, "Height": 0.6, "Text": "日期："},~~    {"Name": "日期", "Kind": "Text", "Left": 13.8, "Top": 1.2, "Width": 4.0, "Height": 0.6, "Param": "sr_Date"},~~    {"Name": "单号标题", "Kind": "Text", "Left": 18.0, "Top": 1.2, "Width": 1.6, "Height": 0.6, "Text": "单号：",~~     "Anchor": "Right"},~~    {"Name": "单号", "Kind": "Text", "Left": 19.6, "Top": 1.2, "Width": 7.1, "Height": 0.6, "Param": "sr_Code",~~     "Anchor": "Right"},~~    {"Name": "仓库标题", "Kind": "Text", "Left": 0, "Top": 1.9, "Width": 1.6, "Height": 0.6, "Text": "仓库："},~~    {"Name": "仓库", "Kind": "Text", "Left": 1.6, "Top": 1.9, "Width": 10.4, "Height": 0.6, "Param": "sr_DepotNM"},~~    {"Name": "经手人标题", "Kind": "Text", "Left": 12.2, "Top": 1.9, "Width": 2.0, "Height": 0.6, "Text": "经手人："},~~    {"Name": "经手人", "Kind": "Text", "Left": 14.2, "Top": 1.9, "Width": 3.6, "Height": 0.6, "Param": "sr_GuyNM"}~~  ]},~~  "Detail": {"TitleHeight": 0.7, "RowHeight": 0.6, "Groups": [], "Columns": [~~    {"Name": "sre_CmCode", "Caption": "商品编号", "Field": "sre_CmCode", "Width": 2.6, "Align": "Left", "TitleAlign": "Center"},~~    {"Name": "sre_CmNM", "Caption": "商品名称", "Field": "sre_CmNM", "Width": 6.4, "Align": "Left", "TitleAlign": "Center"},~~    {"Name": "sre_Spec", "Caption": "规格型号", "Field": "sre_Spec", "Width": 3.0, "Align": "Center", "TitleAlign": "Center"},~~    {"Name": "sre_Num", "Caption": "数量", "Field": "sre_Num", "Width": 2.2, "Align": "Right", "TitleAlign": "Center"},~~    {"Name": "sre_Unit", "Caption": "单位", "Field": "sre_Unit", "Width": 1.5, "Align": "Center", "TitleAlign": "Center"},~~    {"Name": "sre_Price", "Caption": "单价", "Field": "sre_Price", "Width": 2.5, "Align": "Right", "TitleAlign": "Center"},~~    {"Name": "sre_Amount", "Caption": "金额", "Field": "sre_Amount", "Width": 3.0, "Align": "Right", "TitleAlign": "Center"},~~    {"Name": "sre_Node", "Caption": "备注", "Field": "sre_Node", "Width": 5.5, "Align": "Left", "TitleAlign": "Center"}~~  ]},~~  "ReportFooter": {"Height": 0.8, "Boxes": [~~    {"Name": "备注标题", "Kind": "Text", "Left": 0, "Top": 0.1, "Width": 1.6, "Height": 0.6, "Text": "备注："},~~    {"Name": "备注", "Kind": "Memo", "Left": 1.6, "Top": 0.1, "Width": 25.1, "Height": 0.6, "Param": "sr_Node",~~     "Anchor": "Both"}~~  ]},~~  "PageFooter": {"Height": 0.8, "Boxes": [~~    {"Name": "ZbrCaption", "Kind": "Text", "Left": 0, "Top": 0.2, "Width": 2.0, "Height": 0.5, "Text": "制表人："},~~    {"Name": "PrintZbr", "Kind": "Text", "Left": 2.0, "Top": 0.2, "Width": 3.5, "Height": 0.5, "Param": "制表人"},~~    {"Name": "PrintTime", "Kind": "Memo", "Left": 6.0, "Top": 0.2, "Width": 10.0, "Height": 0.5,~~     "Text": "制表时间：[#SystemVar(CurrentDateTime):yyyy年MM月dd日 HH:mm:ss#]"},~~    {"Name": "PageNum", "Kind": "Memo", "Left": 20.7, "Top": 0.2, "Width": 6.0, "Height": 0.5, "Align": "Right",~~     "Anchor": "Right", "Text": "第[#SystemVar(PageNumber)#]页／共[#SystemVar(PageCount)#]页"}~~  ]}~~}~~','','2019-05-01','系统提供的销售出库单格式',NULL,0,NULL,NULL,1,NULL,NULL,NULL,1);
CREATE TABLE s_recordnor (
  ur_ID       INTEGER NOT NULL,
  ur_ReportID BLOB,
  ur_Date     TEXT,
  AccPer INTEGER, UserCode INTEGER NOT NULL, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1,
  PRIMARY KEY (ur_ID, UserCode)
);
CREATE TABLE s_all (all_ID BLOB NOT NULL PRIMARY KEY, AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1);
CREATE TABLE s_bc (bc_ID BLOB NOT NULL PRIMARY KEY, AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1);
CREATE TABLE s_init (init_ID BLOB NOT NULL PRIMARY KEY, AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1);
CREATE TABLE s_adtype (adt_ID BLOB NOT NULL PRIMARY KEY, AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1);
CREATE TABLE s_am (am_ID BLOB NOT NULL PRIMARY KEY, AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1);
CREATE TABLE b_depotpos (dpp_ID BLOB NOT NULL PRIMARY KEY, dpp_DepotID BLOB, AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1);
CREATE TABLE b_depotp_v (dpp_ID BLOB NOT NULL PRIMARY KEY, AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1);
CREATE TABLE c_customerz (cz_ID BLOB NOT NULL PRIMARY KEY, AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1);
CREATE TABLE c_custdefault (cdf_ID BLOB NOT NULL PRIMARY KEY, AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1);
CREATE TABLE c_crmexc (crx_ID BLOB NOT NULL PRIMARY KEY, AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1);
CREATE TABLE m_stockrecordf (srf_ID BLOB NOT NULL PRIMARY KEY, AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1);
CREATE TABLE m_srgv (srgv_ID BLOB NOT NULL PRIMARY KEY, AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1);
CREATE TABLE m_ser_pv (serpv_ID BLOB NOT NULL PRIMARY KEY, AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1);
CREATE TABLE m_sgr_v (sgrv_ID BLOB NOT NULL PRIMARY KEY, AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1);
CREATE TABLE m_srguy_v (sgv_ID BLOB NOT NULL PRIMARY KEY, AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1);
CREATE TABLE m_arrival (arv_ID BLOB NOT NULL PRIMARY KEY, AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1);
CREATE TABLE m_deliver (dlv_ID BLOB NOT NULL PRIMARY KEY, AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1);
CREATE TABLE f_fns (fns_ID BLOB NOT NULL PRIMARY KEY, AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1);
CREATE TABLE f_fninit (fni_ID BLOB NOT NULL PRIMARY KEY, AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1);
CREATE TABLE d_contract (ctr_ID BLOB NOT NULL PRIMARY KEY, AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1);
CREATE TABLE d_projectsr (prs_ID BLOB NOT NULL PRIMARY KEY, AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1);
CREATE TABLE i_inve (ie_ID BLOB NOT NULL PRIMARY KEY, AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1);
CREATE TABLE i_invin (iin_ID BLOB NOT NULL PRIMARY KEY, AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1);
CREATE TABLE i_invout (iout_ID BLOB NOT NULL PRIMARY KEY, AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1);
CREATE TABLE i_invnum (inn_ID BLOB NOT NULL PRIMARY KEY, AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1);
CREATE TABLE i_invi (ii_ID BLOB NOT NULL PRIMARY KEY, AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1);
CREATE TABLE s_wroff (re_ID INTEGER NOT NULL PRIMARY KEY, re_Name TEXT, State INTEGER DEFAULT 1);
INSERT INTO "s_wroff" VALUES(301,'应收冲应付',1);
INSERT INTO "s_wroff" VALUES(302,'应付转应付',1);
INSERT INTO "s_wroff" VALUES(303,'预付冲应付',1);
INSERT INTO "s_wroff" VALUES(311,'应付冲应收',1);
INSERT INTO "s_wroff" VALUES(312,'应收转应收',1);
INSERT INTO "s_wroff" VALUES(313,'预收冲应收',1);
CREATE TABLE s_homework (
  h_ID       INTEGER NOT NULL PRIMARY KEY,
  h_Idx      INTEGER DEFAULT 0,
  h_ShowType INTEGER DEFAULT 0,
  h_Caption  TEXT,
  h_ImgIdx   INTEGER DEFAULT 0,
  h_Unit     TEXT,
  h_SubType  TEXT,
  h_Node     TEXT,
  State      INTEGER DEFAULT 1
);
INSERT INTO "s_homework" VALUES(1001,1,1,'销售额,销售单数,其中退货%.2f元,其中退货%.0f单',0,'元,单','销售','本期有效已审核的销售与销售退货，退货冲减',1);
INSERT INTO "s_homework" VALUES(1002,2,1,'采购额,采购单数,其中退货%.2f元,其中退货%.0f单',1,'元,单','采购','本期有效已审核的采购与采购退货，退货冲减',1);
INSERT INTO "s_homework" VALUES(1003,4,1,'销售退货额,采购退货额,销售退货%.0f单,采购退货%.0f单',2,'元,元','销售','本期有效已审核的退货金额',1);
INSERT INTO "s_homework" VALUES(1004,8,1,'待审核单据,草稿与挂单,待审核%.0f单,草稿与挂单%.0f单',3,'单,单','单据','全部待审核、草稿和挂单的单据',1);
INSERT INTO "s_homework" VALUES(1005,16,1,'库存金额,库存数量,有库存%.0f项,负库存%.0f项',4,'元,个','库存','当前库存的成本金额与数量',1);
INSERT INTO "s_homework" VALUES(1006,32,1,'低于下限,负库存,低于下限%.0f种,负库存%.0f种',5,'种,种','库存','当前库存低于下限与为负的商品',1);
INSERT INTO "s_homework" VALUES(1007,64,1,'毛利,销售额,销售成本%.2f元,其中退货%.2f元',6,'元,元','利润','本期销售毛利：销售额减销售成本',1);
INSERT INTO "s_homework" VALUES(1008,128,1,'销售订单,订单金额,共%.0f单,其中未发货%.0f单',7,'单,元','订单','本期有效已审核的销售订单',1);
INSERT INTO "s_homework" VALUES(1009,256,1,'采购订单,订单金额,共%.0f单,其中未到货%.0f单',8,'单,元','订单','本期有效已审核的采购订单',1);
INSERT INTO "s_homework" VALUES(1010,512,1,'按单发货,发货金额,共%.0f单,其中退货%.2f元',9,'单,元','订单','本期由销售订单生成的销售单',1);
INSERT INTO "s_homework" VALUES(1011,1024,1,'按单到货,到货金额,共%.0f单,其中退货%.2f元',10,'单,元','订单','本期由采购订单生成的采购单',1);
INSERT INTO "s_homework" VALUES(1012,2048,1,'销售优惠,采购优惠,销售优惠%.0f笔,采购优惠%.0f笔',11,'元,元','费用','本期单据上的优惠金额',1);
INSERT INTO "s_homework" VALUES(1013,4096,1,'销售费用,采购费用,销售费用%.0f笔,采购费用%.0f笔',12,'元,元','费用','本期单据上的费用金额',1);
INSERT INTO "s_homework" VALUES(1014,8192,1,'调拨单数,调拨数量,调拨成本%.2f元,共%.0f行',13,'单,个','库存','本期有效已审核的调拨单',1);
INSERT INTO "s_homework" VALUES(1015,16384,1,'盘盈金额,盘亏金额,盘盈%.0f单,盘亏%.0f单',14,'元,元','库存','本期有效已审核的盘盈盘亏单',1);
INSERT INTO "s_homework" VALUES(1016,32768,1,'组装单数,拆卸单数,组装成本%.2f元,拆卸成本%.2f元',15,'单,单','生产','本期有效已审核的组装与拆卸单',1);
INSERT INTO "s_homework" VALUES(1017,65536,1,'发票张数,发票金额,共%.0f张,税额%.2f元',16,'张,元','发票','本期登记的发票',1);
INSERT INTO "s_homework" VALUES(1018,131072,1,'本月销售,本月毛利,本月销售%.0f单,本月销售成本%.2f元',17,'元,元','销售','截止日所在月份的销售额与毛利',1);
INSERT INTO "s_homework" VALUES(1019,262144,1,'收款金额,收款笔数,销售收款%.2f元,其他收款%.2f元',18,'元,笔','资金','本期进入账户的收款',1);
INSERT INTO "s_homework" VALUES(1020,524288,1,'付款金额,付款笔数,采购付款%.2f元,其他付款%.2f元',19,'元,笔','资金','本期从账户付出的款项',1);
INSERT INTO "s_homework" VALUES(1021,1048576,1,'其他收入,收入单数,共%.0f笔明细,其中冲减%.2f元',20,'元,单','资金','本期有效已审核的其他收入',1);
INSERT INTO "s_homework" VALUES(1022,2097152,1,'其他支出,支出单数,共%.0f笔明细,其中冲减%.2f元',21,'元,单','资金','本期有效已审核的其他支出',1);
INSERT INTO "s_homework" VALUES(1023,4194304,1,'应收款,应付款,应收客户%.0f家,应付供应商%.0f家',22,'元,元','往来','当前客户应收与供应商应付余额',1);
INSERT INTO "s_homework" VALUES(1024,8388608,1,'新增资源,已转客户,新增%.0f条,已转客户%.0f条',23,'条,条','客户关系','本期新建的客户资源',1);
INSERT INTO "s_homework" VALUES(1025,16777216,1,'沟通记录,其中成交,共%.0f次,其中成交%.0f次',24,'次,次','客户关系','本期的沟通记录',1);
INSERT INTO "s_homework" VALUES(1026,33554432,1,'成交次数,成交客户,成交%.0f次,成交客户%.0f家',25,'次,家','客户关系','本期沟通中成交的记录',1);
INSERT INTO "s_homework" VALUES(1027,67108864,1,'新增客户,新增供应商,新增客户%.0f家,新增供应商%.0f家',26,'家,家','往来','本期新建的客户与供应商',1);
INSERT INTO "s_homework" VALUES(2001,1,2,'销售趋势',30,'','销售','近30天每日销售额、销售收款与销售回款',1);
INSERT INTO "s_homework" VALUES(2002,2,2,'收款趋势',31,'','资金','近30天每日收款总额、销售收款、销售回款与其他收款',1);
INSERT INTO "s_homework" VALUES(2003,4,2,'付款趋势',32,'','资金','近30天每日付款总额、采购付款、采购回款与其他付款',1);
INSERT INTO "s_homework" VALUES(2004,8,2,'费用趋势',33,'','费用','近30天每日费用总额、销售费用、采购费用与生产费用',1);
INSERT INTO "s_homework" VALUES(2005,16,2,'客户销售趋势',34,'','销售','近30天每日各客户的销售额',1);
INSERT INTO "s_homework" VALUES(3001,1,3,'商品类别销售占比',35,'','销售','近30天销售额按商品类别',1);
INSERT INTO "s_homework" VALUES(3002,2,3,'客户销售占比',36,'','销售','近30天销售额按客户',1);
INSERT INTO "s_homework" VALUES(3003,4,3,'经手人销售占比',37,'','销售','近30天销售额按经手人',1);
INSERT INTO "s_homework" VALUES(3004,8,3,'供应商采购占比',38,'','采购','近30天采购额按供应商',1);
INSERT INTO "s_homework" VALUES(3005,16,3,'费用项目占比',39,'','费用','近30天其他支出按费用项目',1);
INSERT INTO "s_homework" VALUES(3006,32,3,'库存金额占比',40,'','库存','当前库存金额按商品类别',1);
INSERT INTO "s_homework" VALUES(3007,64,3,'账户收款占比',41,'','资金','近30天收款按账户',1);
INSERT INTO "s_homework" VALUES(5001,1,4,'库存下限预警',42,'','库存','库存低于下限的商品',1);
INSERT INTO "s_homework" VALUES(5002,2,4,'保质期预警',43,'','库存','30天内到期的批次库存',1);
INSERT INTO "s_homework" VALUES(5003,4,4,'应收逾期',44,'','往来','开出超过30天仍未收清的应收',1);
INSERT INTO "s_homework" VALUES(5004,8,4,'销售订单逾期',45,'','订单','交货日已过仍未发完的销售订单',1);
INSERT INTO "s_homework" VALUES(5005,16,4,'待审核单据',46,'','单据','等待审核的单据',1);
INSERT INTO "s_homework" VALUES(5006,32,4,'挂单',47,'','单据','挂起未处理的单据',1);
INSERT INTO "s_homework" VALUES(5007,64,4,'资源未跟进',48,'','客户关系','30天以上未沟通的客户资源',1);
INSERT INTO "s_homework" VALUES(5008,128,4,'负库存',49,'','库存','库存数量为负的商品',1);
INSERT INTO "s_homework" VALUES(5009,256,4,'采购订单逾期',50,'','订单','到货日已过仍未到齐的采购订单',1);
INSERT INTO "s_homework" VALUES(5010,512,4,'应付逾期',51,'','往来','开出超过30天仍未付清的应付',1);
INSERT INTO "s_homework" VALUES(5011,1024,4,'库存上限预警',52,'','库存','库存高于上限的商品',1);
INSERT INTO "s_homework" VALUES(5012,2048,4,'今日提醒',53,'','提醒','今天到期的提醒',1);
CREATE TABLE s_sysmess (
  sm_ID      BLOB NOT NULL PRIMARY KEY,
  am_ID      BLOB,
  am_VerType INTEGER DEFAULT 0,
  am_Name    TEXT,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1
);
CREATE INDEX ix_s_syslog_sync ON s_syslog (UserCode, UpdateCt);
CREATE INDEX ix_a_ccunt_lname ON a_ccunt (acc_Lname);
CREATE INDEX ix_b_accbook_user ON b_accbook (UserCode);
CREATE INDEX ix_b_afflt_user ON b_afflt (UserCode);
CREATE INDEX ix_b_user_user ON b_user (UserCode);
CREATE INDEX ix_b_userbook_login ON b_userbook (UserCode, au_LoginName);
CREATE INDEX ix_b_type_kind ON b_type (UserCode, ct_Type);
CREATE INDEX ix_s_userlog_source ON s_userlog (ul_SourceID);
CREATE INDEX ix_s_userlog_sync ON s_userlog (UserCode, UpdateCt);
CREATE INDEX ix_b_cmmdt_scope ON b_cmmdt (UserCode, AccBookID, State);
CREATE INDEX ix_b_cmmdt_code ON b_cmmdt (c_Code);
CREATE INDEX ix_b_cmmdt_sync ON b_cmmdt (UserCode, UpdateCt);
CREATE INDEX ix_c_customer_scope ON c_customer (UserCode, State);
CREATE INDEX ix_c_customer_sync ON c_customer (UserCode, UpdateCt);
CREATE INDEX ix_c_customera_cust ON c_customera (ca_CustID);
CREATE INDEX ix_c_customera_cn ON c_customera (ca_CnID, State);
CREATE INDEX ix_c_customere_ztime ON c_customere (SUBSTR(cne_ZTime, 1, 10));
CREATE INDEX ix_b_cmmdtunit_marked ON b_cmmdtunit (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_b_depot_marked ON b_depot (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_b_fnaccount_marked ON b_fnaccount (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_c_customera_marked ON c_customera (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_c_customere_marked ON c_customere (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_m_stockrecord_scope ON m_stockrecord (UserCode, AccBookID, sr_TypeID, sr_Date);
CREATE INDEX ix_m_stockrecord_sync ON m_stockrecord (UserCode, UpdateCt);
CREATE INDEX ix_m_stockrecorde_sr ON m_stockrecorde (sre_SRID);
CREATE INDEX ix_m_stockrecorde_sync ON m_stockrecorde (UserCode, UpdateCt);
CREATE INDEX ix_m_stockrecordg_sr ON m_stockrecordg (srg_SRID);
CREATE INDEX ix_m_invoicee_sr ON m_invoicee (mie_SRID);
CREATE INDEX ix_i_inv_cm ON i_inv (i_CmID, i_DepotID);
CREATE INDEX ix_i_invcheckse_ic ON i_invcheckse (ice_IcID);
CREATE INDEX ix_i_invcheckse_cm ON i_invcheckse (ice_CmID);
CREATE INDEX ix_s_adtemplate_cm ON s_adtemplate (tp_CmdID);
CREATE INDEX ix_m_stockrecord_plan ON m_stockrecord (sr_PlanID);
CREATE INDEX ix_m_stockrecord_project ON m_stockrecord (sr_ProjectID);
CREATE INDEX ix_d_plan_cm ON d_plan (pl_CmdID);
CREATE INDEX ix_m_stockrecord_open ON m_stockrecord (UserCode, AccBookID) WHERE sr_Auditing = 0 AND State IN (1, 4, 5);
CREATE INDEX ix_m_invoice_scope ON m_invoice (UserCode, AccBookID, mi_Date);
CREATE INDEX ix_m_stockrecord_ardate ON m_stockrecord (UserCode, AccBookID, sr_TypeID, sr_ArDate);
CREATE INDEX ix_d_plan_marked ON d_plan (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_d_project_marked ON d_project (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_i_inv_marked ON i_inv (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_i_invacce_marked ON i_invacce (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_i_invaccp_marked ON i_invaccp (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_i_invchecks_marked ON i_invchecks (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_i_invcheckse_marked ON i_invcheckse (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_i_price_marked ON i_price (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_m_invoicee_marked ON m_invoicee (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_m_stockrecordg_marked ON m_stockrecordg (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_s_adtemplate_marked ON s_adtemplate (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_m_stockrecorde_key ON m_stockrecorde (sre_CmID, sre_DepotID, sre_Time);
CREATE INDEX ix_m_stockrecorde_pure ON m_stockrecorde (sre_PurEID) WHERE LENGTH(sre_PurEID) > 0;
CREATE INDEX ix_m_stockrecord_pur ON m_stockrecord (sr_PurID);
CREATE INDEX ix_m_stockrecord_date ON m_stockrecord (sr_TypeID, sr_Date, UpdateDate);
CREATE INDEX ix_i_price_cm ON i_price (pc_CmID, UserCode);
CREATE INDEX ix_m_stockrecorde_sn ON m_stockrecorde (sre_CmID, sre_DepotID, sre_IMEI) WHERE sre_IMEI <> '';
CREATE INDEX ix_m_stockrecorde_returns ON m_stockrecorde (sre_CmID) WHERE sre_TypeID IN (222, 223);
CREATE INDEX ix_i_invacce_in_sums ON i_invacce (ive_InID, State, ive_Num, ive_Amount, ive_OutID);
CREATE INDEX ix_i_invacce_out_sums ON i_invacce (ive_OutID, State, ive_Num, ive_Amount, ive_InID);
CREATE TRIGGER tr_m_stockrecorde_ckpt_ins AFTER INSERT ON m_stockrecorde
WHEN NEW.State = 1 AND NEW.sre_Auditing = 1
BEGIN
  DELETE FROM i_invckpt WHERE ick_CmID = NEW.sre_CmID AND ick_DepotID = NEW.sre_DepotID
     AND ick_Time >= IFNULL(NEW.sre_Time, 0);
END;
CREATE TRIGGER tr_m_stockrecorde_ckpt_upd AFTER UPDATE OF sre_Time, sre_CmID, sre_DepotID, sre_IMEI, sre_TypeID,
  sre_CostNum, sre_CostAmount, sre_CostAccID, sre_Auditing, State ON m_stockrecorde
WHEN (OLD.State = 1 AND OLD.sre_Auditing = 1) OR (NEW.State = 1 AND NEW.sre_Auditing = 1)
BEGIN
  DELETE FROM i_invckpt WHERE ick_CmID = OLD.sre_CmID AND ick_DepotID = OLD.sre_DepotID
     AND ick_Time >= MIN(IFNULL(OLD.sre_Time, 0), IFNULL(NEW.sre_Time, 0));
  DELETE FROM i_invckpt WHERE ick_CmID = NEW.sre_CmID AND ick_DepotID = NEW.sre_DepotID
     AND ick_Time >= MIN(IFNULL(OLD.sre_Time, 0), IFNULL(NEW.sre_Time, 0));
END;
CREATE TRIGGER tr_m_stockrecorde_ckpt_del AFTER DELETE ON m_stockrecorde
WHEN OLD.State = 1 AND OLD.sre_Auditing = 1
BEGIN
  DELETE FROM i_invckpt WHERE ick_CmID = OLD.sre_CmID AND ick_DepotID = OLD.sre_DepotID
     AND ick_Time >= IFNULL(OLD.sre_Time, 0);
END;
CREATE TRIGGER tr_m_stockrecorde_ckpt_rep BEFORE INSERT ON m_stockrecorde
WHEN EXISTS (SELECT 1 FROM m_stockrecorde WHERE sre_ID = NEW.sre_ID AND State = 1 AND sre_Auditing = 1)
BEGIN
  DELETE FROM i_invckpt WHERE rowid IN (
    SELECT c.rowid FROM m_stockrecorde AS e INNER JOIN i_invckpt AS c
        ON c.ick_CmID = e.sre_CmID AND c.ick_DepotID = e.sre_DepotID AND c.ick_Time >= IFNULL(e.sre_Time, 0)
     WHERE e.sre_ID = NEW.sre_ID AND e.State = 1 AND e.sre_Auditing = 1);
END;
CREATE TRIGGER tr_i_invacce_ckpt_ins AFTER INSERT ON i_invacce
WHEN IFNULL(NEW.UpdateCt, 0) <> 0
BEGIN
  DELETE FROM i_invckpt WHERE rowid IN (
    SELECT c.rowid FROM m_stockrecorde AS e INNER JOIN i_invckpt AS c
        ON c.ick_CmID = e.sre_CmID AND c.ick_DepotID = e.sre_DepotID AND c.ick_Time >= IFNULL(e.sre_Time, 0)
     WHERE e.sre_ID = NEW.ive_OutID);
END;
CREATE TRIGGER tr_i_invacce_ckpt_upd AFTER UPDATE OF ive_InID, ive_OutID, ive_Num, ive_Amount, State ON i_invacce
BEGIN
  DELETE FROM i_invckpt WHERE rowid IN (
    SELECT c.rowid FROM m_stockrecorde AS e INNER JOIN i_invckpt AS c
        ON c.ick_CmID = e.sre_CmID AND c.ick_DepotID = e.sre_DepotID AND c.ick_Time >= IFNULL(e.sre_Time, 0)
     WHERE e.sre_ID IN (OLD.ive_OutID, NEW.ive_OutID));
END;
CREATE TRIGGER tr_i_invacce_ckpt_del AFTER DELETE ON i_invacce
BEGIN
  DELETE FROM i_invckpt WHERE rowid IN (
    SELECT c.rowid FROM m_stockrecorde AS e INNER JOIN i_invckpt AS c
        ON c.ick_CmID = e.sre_CmID AND c.ick_DepotID = e.sre_DepotID AND c.ick_Time >= IFNULL(e.sre_Time, 0)
     WHERE e.sre_ID = OLD.ive_OutID);
END;
CREATE INDEX ix_f_finance_sr ON f_finance (fn_SRID);
CREATE INDEX ix_f_finance_project ON f_finance (fn_ProjectID);
CREATE INDEX ix_f_finance_scope ON f_finance (UserCode, AccBookID, fn_TypeID, fn_Date);
CREATE INDEX ix_f_finance_sync ON f_finance (UserCode, UpdateCt);
CREATE INDEX ix_f_financee_fn ON f_financee (fne_FNID);
CREATE INDEX ix_f_financee_sr ON f_financee (fne_SRID);
CREATE INDEX ix_f_financee_sync ON f_financee (UserCode, UpdateCt);
CREATE INDEX ix_f_acc_fn ON f_acc (fac_FNID);
CREATE INDEX ix_f_acc_acc ON f_acc (fac_AccID);
CREATE INDEX ix_f_customer_cust ON f_customer (fc_CustID, State);
CREATE INDEX ix_f_customee_fc ON f_customee (fce_FCID);
CREATE INDEX ix_f_customer_date ON f_customer (UserCode, AccBookID, fc_Date);
CREATE INDEX ix_f_acc_marked ON f_acc (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_f_customee_marked ON f_customee (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_f_customer_marked ON f_customer (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_c_crmcust_scope ON c_crmcust (UserCode, AccBookID, State);
CREATE INDEX ix_c_crmcust_phone ON c_crmcust (crn_PhnNum, UserCode, AccBookID, State);
CREATE INDEX ix_c_crmcomm_crn ON c_crmcomm (crc_CRNID);
CREATE INDEX ix_s_recordnor_marked ON s_recordnor (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_s_rereport_marked ON s_rereport (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_c_crmcust_ctime ON c_crmcust (UserCode, AccBookID, SUBSTR(crn_CTime, 1, 10));
CREATE INDEX ix_c_crmcomm_day ON c_crmcomm (UserCode, AccBookID, SUBSTR(crc_Time, 1, 10));
CREATE INDEX ix_c_crmcust_lday ON c_crmcust (UserCode, AccBookID, SUBSTR(IFNULL(NULLIF(crn_LTime, ''), crn_CTime), 1, 10));
CREATE INDEX ix_c_crmcomm_marked ON c_crmcomm (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_c_crmcust_marked ON c_crmcust (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_c_crmexc_marked ON c_crmexc (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_c_crmfld_marked ON c_crmfld (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_i_inve_marked ON i_inve (UserCode) WHERE UpdateCt = 0;
CREATE INDEX ix_s_notice_marked ON s_notice (UserCode) WHERE UpdateCt = 0;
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
CREATE VIEW v_cusutype  AS SELECT * FROM b_type WHERE ct_Type IN (1, 2);
CREATE VIEW v_allexp    AS SELECT * FROM b_type WHERE ct_Type IN (9, 10);
CREATE VIEW v_sbjotall AS SELECT * FROM s_sbjcode WHERE sc_Type = 2;
CREATE VIEW v_sbjotin  AS SELECT * FROM s_sbjcode WHERE sc_Type = 2 AND sc_Coe = 1;
CREATE VIEW v_sbjotout AS SELECT * FROM s_sbjcode WHERE sc_Type = 2 AND sc_Coe = -1;
CREATE VIEW v_usera AS
SELECT u.us_CNID, u.us_State, u.us_IsMain, u.us_AffltID,
       b.au_LoginName, b.au_LoginPass, b.au_InitPass, b.au_RoleID, b.au_Afflts, b.au_Books,
       u.UserCode, u.State,
       c.cn_ID, c.cn_TypeID, c.cn_Code, c.cn_Name, c.cn_Abbr, c.cn_CoName, c.cn_IsCust, c.cn_IsSupp, c.cn_IsUser,
       c.cn_Sex, c.cn_Tel, c.cn_Date, c.cn_Add,
       e.cne_PhnNum, e.cne_Adr,
       u.us_DeptID, u.us_Date, u.us_DpDate, u.us_IDcard, u.us_Ice, u.us_IceTel,
       b.au_CNID, b.au_DepotP, b.au_DefAcc, b.au_DefDepot, b.au_IsNotAdu, b.State AS UBState,
       g.prv_Name, g.prv_IsMain, g.prv_Me, g.prv_Price
  FROM b_user AS u
  INNER JOIN b_userbook AS b ON b.au_CNID = u.us_CNID
  LEFT JOIN c_customer AS c ON c.cn_ID = u.us_CNID
  LEFT JOIN c_customere AS e ON e.cne_ID = u.us_CNID
  LEFT JOIN b_prvlg AS g ON g.prv_ID = b.au_RoleID;
CREATE VIEW v_logon AS
SELECT l.la_UserCode, l.la_BookID, l.la_AffID, l.la_Date,
       a.acc_ID, a.acc_Lname, a.acc_PhNum, ab.ab_Name, af.af_Name
  FROM s_logonacc AS l
  LEFT JOIN a_ccunt AS a ON a.acc_ID = l.la_UserCode
  LEFT JOIN b_accbook AS ab ON ab.ab_ID = l.la_BookID
  LEFT JOIN b_afflt AS af ON af.af_ID = l.la_AffID
 WHERE l.State = 1;
CREATE VIEW v_custa AS
SELECT c.*, e.cne_ID, e.cne_UserID, e.cne_LevelID, e.cne_Source, e.cne_TlpNum, e.cne_PhnNum,
       e.cne_WeChat, e.cne_Prv, e.cne_City, e.cne_Adr, e.cne_LTime, e.cne_CTime, e.cne_CCount,
       e.cne_ZTime, e.cne_CTimeAvgLen, e.cne_Node, e.cne_C_0, e.cne_C_1, e.cne_C_2, e.cne_C_3, e.cne_C_4, e.cne_C_5, e.cne_C_6,
       e.cne_C_7, e.cne_C_8, e.cne_C_9, e.cne_C_10, e.cne_C_11, e.cne_C_12
  FROM c_customer AS c
  LEFT JOIN c_customere AS e ON e.cne_ID = c.cn_ID;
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
SELECT 's_userlog' AS tbl, AccPer, UserCode, AccBookID, AffltID, COUNT(*) AS num FROM s_userlog WHERE UpdateCt = 0 GROUP BY AccPer, UserCode, AccBookID, AffltID;
CREATE VIEW i_inve_v AS
SELECT e.sre_ID, e.sre_SREID, e.sre_SRID, e.sre_DepotID, e.sre_CmID, e.sre_TypeID, e.sre_IMEI,
       e.sre_Amount, e.sre_BNum, e.sre_CostNum, e.sre_CostAmount, e.sre_CostAccID, e.sre_Time,
       e.rowid AS sre_Seq, e.sre_Auditing, e.State,
       e.UserCode, e.AccBookID, r.re_Coe * r.re_Refund AS re_InOut
  FROM m_stockrecorde AS e
  INNER JOIN s_recordno AS r ON r.re_ID = e.sre_TypeID
 WHERE r.re_IsStock = 1;
CREATE VIEW i_invo AS
SELECT ID, SUM(CostNum) AS CostNum, SUM(CostAmount) AS CostAmount
  FROM (SELECT ive_InID AS ID, ive_Num AS CostNum, ive_Amount AS CostAmount FROM i_invacce WHERE State = 1
        UNION ALL
        SELECT ive_OutID AS ID, ive_Num AS CostNum, ive_Amount AS CostAmount FROM i_invacce WHERE State = 1)
 GROUP BY ID;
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
CREATE VIEW i_inve_vi AS SELECT * FROM i_inve_vn WHERE re_InOut = -1;
CREATE VIEW i_inve_vo AS SELECT * FROM i_inve_vn WHERE re_InOut = 1;
CREATE VIEW m_orderend AS
SELECT e.sre_PurEID,
       SUM(CASE WHEN IFNULL(r.re_Refund, 1) * IFNULL(ro.re_Refund, 1) < 0 THEN -e.sre_BNum ELSE e.sre_BNum END) AS SumNum,
       SUM(CASE WHEN IFNULL(r.re_Refund, 1) * IFNULL(ro.re_Refund, 1) < 0 THEN -e.sre_Amount ELSE e.sre_Amount END) AS SumAmount,
       COUNT(DISTINCT CASE WHEN IFNULL(r.re_Refund, 1) * IFNULL(ro.re_Refund, 1) < 0 THEN NULL ELSE e.sre_SRID END) AS CountNum,
       MAX(CASE WHEN IFNULL(r.re_Refund, 1) * IFNULL(ro.re_Refund, 1) < 0 THEN NULL ELSE h.sr_Date END) AS MaxDate
  FROM m_stockrecorde AS e
  LEFT JOIN s_recordno AS r ON r.re_ID = e.sre_TypeID
  LEFT JOIN m_stockrecorde AS o ON o.sre_ID = e.sre_PurEID
  LEFT JOIN s_recordno AS ro ON ro.re_ID = o.sre_TypeID
  LEFT JOIN m_stockrecord AS h ON h.sr_ID = e.sre_SRID
 WHERE e.State = 1 AND e.sre_Auditing = 1 AND e.sre_PurEID IS NOT NULL AND LENGTH(e.sre_PurEID) > 0
   AND IFNULL(r.re_Type, 2) >= 2
 GROUP BY e.sre_PurEID;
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
CREATE VIEW d_plandoneline_v AS
SELECT s.sr_PlanID, +e.sre_CmID AS sre_CmID, e.sre_BNum
  FROM d_plan AS p
  CROSS JOIN m_stockrecord AS s ON s.sr_PlanID = p.pl_ID
  CROSS JOIN m_stockrecorde AS e ON e.sre_SRID = s.sr_ID
 WHERE s.State = 1 AND s.sr_Auditing = 1
   AND +s.sr_TypeID = CASE WHEN p.pl_ADType = 1 THEN 151 ELSE 251 END
   AND e.State = 1
   AND +e.sre_TypeID = CASE WHEN p.pl_ADType = 1 THEN 152 ELSE 252 END;
CREATE VIEW d_plandone AS
SELECT sr_PlanID, sre_CmID, SUM(sre_BNum) AS Sr_DNum
  FROM d_plandoneline_v
 GROUP BY sr_PlanID, sre_CmID;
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
CREATE VIEW d_projectplan AS
SELECT pl_ProjectID, COUNT(*) AS Num,
       SUM(CASE WHEN IFNULL(pl_IsEnd, 0) = 0 THEN 1 ELSE 0 END) AS NNum,
       SUM(CASE WHEN pl_IsEnd = 1 THEN 1 ELSE 0 END) AS DNum,
       SUM(CASE WHEN pl_IsEnd = 2 THEN 1 ELSE 0 END) AS SNum
  FROM d_plan
 WHERE State = 1 AND LENGTH(pl_ProjectID) > 0
 GROUP BY pl_ProjectID;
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
CREATE VIEW d_projectfn AS
SELECT f.fn_ProjectID, SUM(e.fne_Money) AS Sf_Money
  FROM d_project AS p
  CROSS JOIN f_finance AS f ON f.fn_ProjectID = p.pr_ID
  CROSS JOIN f_financee AS e ON e.fne_FNID = f.fn_ID
  INNER JOIN s_sbjcode AS sc ON sc.sc_ID = e.fne_SbjCode
 WHERE f.State = 1 AND f.fn_Auditing = 1 AND f.fn_TypeID <> 853 AND e.State = 1
   AND ((sc.sc_Type = 2 AND sc.sc_IO = -1) OR sc.sc_Group = 4)
 GROUP BY f.fn_ProjectID;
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
CREATE VIEW m_groupmain AS
SELECT e.sre_SRID, +e.sre_CmID AS sre_CmID, +e.sre_DepotID AS sre_DepotID, e.sre_Num, e.sre_Unit, d.dp_Name,
       c.c_Name, c.c_Spec, c.c_PrName, c.c_PrValue, c.c_TypeID
  FROM m_stockrecord AS s
  CROSS JOIN m_stockrecorde AS e ON e.sre_SRID = s.sr_ID
  LEFT JOIN b_depot AS d ON d.dp_ID = e.sre_DepotID
  LEFT JOIN b_cmmdt AS c ON c.c_ID = e.sre_CmID
 WHERE s.sr_TypeID IN (151, 251) AND e.sre_TypeID IN (152, 252) AND e.State = 1;
CREATE VIEW m_grouplp AS
SELECT s.sr_ID AS sre_SRID,
       (SELECT l.dp_Name FROM m_groupline_v AS l
         WHERE l.sre_SRID = s.sr_ID AND l.sre_TypeID IN (153, 253) ORDER BY l.sre_Seq LIMIT 1) AS dp_Name,
       (SELECT GROUP_CONCAT(t.cmItem, ',')
          FROM (SELECT l.cmItem FROM m_groupline_v AS l
                 WHERE l.sre_SRID = s.sr_ID AND l.sre_TypeID IN (153, 253) ORDER BY l.sre_Seq) AS t) AS cmList
  FROM m_stockrecord AS s
 WHERE s.sr_TypeID IN (151, 251);
CREATE VIEW m_groupbj AS
SELECT s.sr_ID AS sre_SRID,
       (SELECT l.dp_Name FROM m_groupline_v AS l
         WHERE l.sre_SRID = s.sr_ID AND l.sre_TypeID = 154 ORDER BY l.sre_Seq LIMIT 1) AS dp_Name,
       (SELECT GROUP_CONCAT(t.cmItem, ',')
          FROM (SELECT l.cmItem FROM m_groupline_v AS l
                 WHERE l.sre_SRID = s.sr_ID AND l.sre_TypeID = 154 ORDER BY l.sre_Seq) AS t) AS cmList
  FROM m_stockrecord AS s
 WHERE s.sr_TypeID IN (151, 251);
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
CREATE VIEW f_rp_v AS
SELECT i.ID, '' AS fne_ID, 0 AS Sel, i.Code, i.Type, i.Date, i.Money, i.ExpMoney, i.MoneyN, 0 AS MoneyT,
       i.fc_CustID, i.fc_TypeID, i.RPType, i.UserCode, i.AccBookID, i.State
  FROM f_rpitem_v AS i
 WHERE i.State = 1 AND i.MoneyN > 0.000002 AND i.fc_TypeID NOT IN (101, 201);
CREATE VIEW f_rpr_v AS
SELECT e.fne_FNID, e.fne_ID, i.ID, 1 AS Sel, i.Code, i.Type, i.Date, i.Money, i.ExpMoney, i.MoneyN,
       e.fne_Money AS MoneyT, e.fne_SbjCode, i.fc_CustID, i.fc_TypeID, i.RPType, e.UserCode, e.AccBookID, e.State
  FROM f_financee AS e
  INNER JOIN f_rpitem_v AS i ON i.ID = e.fne_SRID
 WHERE e.State = 1;
CREATE VIEW m_ivcsrcode AS
SELECT s.sr_ID AS mie_SRID,
       (SELECT GROUP_CONCAT(i.mi_Code, ',')
          FROM m_invoicee AS ie INNER JOIN m_invoice AS i ON i.mi_ID = ie.mie_ID
         WHERE ie.mie_SRID = s.sr_ID AND ie.State = 1 AND i.State = 1) AS codeList,
       s.UserCode,
       s.AccBookID
  FROM m_stockrecord AS s;
CREATE VIEW v_maintool AS
SELECT ID, Cpt, ImgIdx, Type FROM (
  SELECT ID, Cpt, ImgIdx, Type, Rate FROM (
    SELECT re_ID AS ID, '新增' || re_Name AS Cpt, re_ImgIdx AS ImgIdx, re_MenuID + 1 AS Type, re_Rate AS Rate
      FROM s_recordno WHERE re_Rate > 0 AND State = 1
    UNION ALL
    SELECT reg_ID, reg_Name, reg_ImgIdx, reg_MenuID + 1, reg_Rate
      FROM s_recordnog WHERE reg_Rate > 0 AND State = 1 AND reg_Type <> 1
  ) ORDER BY Rate DESC, ID LIMIT 16
) ORDER BY Type, Rate DESC, ID;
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
CREATE VIEW h_srdoc AS
SELECT SR.sr_ID AS SRID, SR.sr_TypeID AS TypeID, SR.sr_Date AS Date, SR.sr_DepotID AS DepotID,
       SR.UserID AS UserID, SR.sr_CustID AS CustID, RE.re_Refund AS Refund, RE.re_SbjJS AS SbjJS,
       SR.sr_IsEnd AS IsEnd, SR.sr_ArDate AS ArDate, SR.sr_Code AS Code,
       SR.UserCode, SR.AccBookID
  FROM m_stockrecord AS SR
  INNER JOIN s_recordno AS RE ON RE.re_ID = SR.sr_TypeID
 WHERE SR.State = 1 AND SR.sr_Auditing = 1;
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
CREATE VIEW h_fnmove AS
SELECT FNID, TypeID, Date, UserID, SbjCode, IO, AccID, AccName,
       CASE WHEN IO > 0 THEN Money ELSE 0 END AS InMoney,
       CASE WHEN IO < 0 THEN Money ELSE 0 END AS OutMoney,
       UserCode, AccBookID
  FROM h_fnline
 WHERE IsAcc = 1 AND IO <> 0;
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
CREATE VIEW h_1001 AS
SELECT BAmount AS Num, 0 AS NNum, CASE WHEN Refund < 0 THEN -BAmount ELSE 0 END AS Tip, 0 AS NTip,
       Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srline WHERE TypeID IN (202, 203, 222, 223)
UNION ALL
SELECT 0, 1, 0, CASE WHEN Refund < 0 THEN 1 ELSE 0 END, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srdoc WHERE TypeID IN (202, 203, 222, 223);
CREATE VIEW h_1002 AS
SELECT CAmount AS Num, 0 AS NNum, CASE WHEN Refund < 0 THEN -CAmount ELSE 0 END AS Tip, 0 AS NTip,
       Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srline WHERE TypeID IN (102, 103, 122, 123)
UNION ALL
SELECT 0, 1, 0, CASE WHEN Refund < 0 THEN 1 ELSE 0 END, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srdoc WHERE TypeID IN (102, 103, 122, 123);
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
CREATE VIEW h_1004 AS
SELECT CASE WHEN SR.State = 1 THEN 1 ELSE 0 END AS Num, CASE WHEN SR.State = 1 THEN 0 ELSE 1 END AS NNum,
       CASE WHEN SR.State = 1 THEN 1 ELSE 0 END AS Tip, CASE WHEN SR.State = 1 THEN 0 ELSE 1 END AS NTip,
       SR.sr_Date AS Date, SR.sr_DepotID AS DepotID, SR.UserID AS UserID, SR.UserCode, SR.AccBookID
  FROM m_stockrecord AS SR
 WHERE SR.sr_Auditing = 0 AND SR.State IN (1, 4, 5);
CREATE VIEW h_1005 AS
SELECT I.i_Amount AS Num, (I.i_Num - I.i_Missing) AS NNum, CASE WHEN (I.i_Num - I.i_Missing) > 0 THEN 1 ELSE 0 END AS Tip,
       CASE WHEN (I.i_Num - I.i_Missing) < 0 THEN 1 ELSE 0 END AS NTip,
       NULL AS Date, I.i_DepotID AS DepotID, NULL AS UserID, I.UserCode, I.AccBookID
  FROM i_inv AS I
  LEFT JOIN b_cmmdt AS CM ON CM.c_ID = I.i_CmID
 WHERE I.State = 1 AND IFNULL(CM.c_Nature, '') <> '服务';
CREATE VIEW h_1006 AS
SELECT CASE WHEN I.i_Min > 0 AND (I.i_Num - I.i_Missing) < I.i_Min THEN 1 ELSE 0 END AS Num,
       CASE WHEN (I.i_Num - I.i_Missing) < 0 THEN 1 ELSE 0 END AS NNum,
       CASE WHEN I.i_Min > 0 AND (I.i_Num - I.i_Missing) < I.i_Min THEN 1 ELSE 0 END AS Tip,
       CASE WHEN (I.i_Num - I.i_Missing) < 0 THEN 1 ELSE 0 END AS NTip,
       NULL AS Date, I.i_DepotID AS DepotID, NULL AS UserID, I.UserCode, I.AccBookID
  FROM i_inv AS I
  LEFT JOIN b_cmmdt AS CM ON CM.c_ID = I.i_CmID
 WHERE I.State = 1 AND IFNULL(CM.c_Nature, '') <> '服务' AND ((I.i_Num - I.i_Missing) < 0 OR (I.i_Min > 0 AND (I.i_Num - I.i_Missing) < I.i_Min));
CREATE VIEW h_1007 AS
SELECT Profit AS Num, Sales AS NNum, Cost AS Tip, BackSales AS NTip, CmID, Tax, Date, DepotID, UserID, UserCode,
       AccBookID
  FROM h_profit;
CREATE VIEW h_1008 AS
SELECT 0 AS Num, BAmount AS NNum, 0 AS Tip, 0 AS NTip, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srline WHERE TypeID IN (201)
UNION ALL
SELECT 1, 0, 1, CASE WHEN IsEnd = 0 THEN 1 ELSE 0 END, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srdoc WHERE TypeID IN (201);
CREATE VIEW h_1009 AS
SELECT 0 AS Num, BAmount AS NNum, 0 AS Tip, 0 AS NTip, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srline WHERE TypeID IN (101)
UNION ALL
SELECT 1, 0, 1, CASE WHEN IsEnd = 0 THEN 1 ELSE 0 END, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srdoc WHERE TypeID IN (101);
CREATE VIEW h_1010 AS
SELECT 0 AS Num, BAmount AS NNum, 0 AS Tip, CASE WHEN Refund < 0 THEN -BAmount ELSE 0 END AS NTip,
       Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srline WHERE TypeID IN (202, 222)
UNION ALL
SELECT 1, 0, 1, 0, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srdoc WHERE TypeID IN (202, 222);
CREATE VIEW h_1011 AS
SELECT 0 AS Num, CAmount AS NNum, 0 AS Tip, CASE WHEN Refund < 0 THEN -CAmount ELSE 0 END AS NTip,
       Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srline WHERE TypeID IN (102, 122)
UNION ALL
SELECT 1, 0, 1, 0, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srdoc WHERE TypeID IN (102, 122);
CREATE VIEW h_1012 AS
SELECT CASE WHEN TypeID > 199 THEN Money ELSE 0 END AS Num, CASE WHEN TypeID < 200 THEN Money ELSE 0 END AS NNum,
       CASE WHEN TypeID > 199 THEN 1 ELSE 0 END AS Tip, CASE WHEN TypeID < 200 THEN 1 ELSE 0 END AS NTip,
       Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srfee WHERE Kind = 'D' AND TypeID IN (102, 103, 122, 123, 202, 203, 222, 223);
CREATE VIEW h_1013 AS
SELECT CASE WHEN TypeID > 199 THEN Money ELSE 0 END AS Num, CASE WHEN TypeID < 200 THEN Money ELSE 0 END AS NNum,
       CASE WHEN TypeID > 199 THEN 1 ELSE 0 END AS Tip, CASE WHEN TypeID < 200 THEN 1 ELSE 0 END AS NTip,
       Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srfee WHERE Kind = 'E' AND TypeID IN (102, 103, 122, 123, 202, 203, 222, 223);
CREATE VIEW h_1014 AS
SELECT 0 AS Num, ABS(BNum) AS NNum, ABS(RawCost) AS Tip, 1 AS NTip, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srline WHERE TypeID IN (298, 299) AND LineTypeID IN (298, 299)
UNION ALL
SELECT 1, 0, 0, 0, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srdoc WHERE TypeID IN (298, 299);
CREATE VIEW h_1015 AS
SELECT CASE WHEN TypeID = 104 THEN RawCost ELSE 0 END AS Num, CASE WHEN TypeID = 204 THEN RawCost ELSE 0 END AS NNum,
       0 AS Tip, 0 AS NTip, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srline WHERE TypeID IN (104, 204)
UNION ALL
SELECT 0, 0, CASE WHEN TypeID = 104 THEN 1 ELSE 0 END, CASE WHEN TypeID = 204 THEN 1 ELSE 0 END,
       Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srdoc WHERE TypeID IN (104, 204);
CREATE VIEW h_1016 AS
SELECT 0 AS Num, 0 AS NNum, CASE WHEN LineTypeID = 152 THEN RawCost ELSE 0 END AS Tip,
       CASE WHEN LineTypeID = 252 THEN RawCost ELSE 0 END AS NTip, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srline WHERE TypeID IN (151, 251) AND LineTypeID IN (152, 252)
UNION ALL
SELECT CASE WHEN TypeID = 151 THEN 1 ELSE 0 END, CASE WHEN TypeID = 251 THEN 1 ELSE 0 END, 0, 0,
       Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srdoc WHERE TypeID IN (151, 251);
CREATE VIEW h_1017 AS
SELECT 1 AS Num, I.mi_Money * I.mi_Refund AS NNum, 1 AS Tip, CASE WHEN I.mi_Refund < 0 THEN 1 ELSE 0 END AS NTip,
       I.mi_Date AS Date, NULL AS DepotID, I.UserID AS UserID, I.UserCode, I.AccBookID
  FROM m_invoice AS I
 WHERE I.State = 1;
CREATE VIEW h_1018 AS
SELECT Num, 0 AS NNum, NNum AS Tip, 0 AS NTip, NULL AS CmID, 0 AS Tax, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_1001
UNION ALL
SELECT 0, Profit, 0, Cost, CmID, Tax, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_profit;
CREATE VIEW h_1019 AS
SELECT InMoney AS Num, 1 AS NNum, CASE WHEN SbjCode IN (2301, 2302, 2303) THEN InMoney ELSE 0 END AS Tip,
       CASE WHEN TypeID = 602 THEN InMoney ELSE 0 END AS NTip,
       Date, NULL AS DepotID, UserID, UserCode, AccBookID
  FROM h_fnmove WHERE IO > 0;
CREATE VIEW h_1020 AS
SELECT OutMoney AS Num, 1 AS NNum, CASE WHEN SbjCode IN (1301, 1302, 1303) THEN OutMoney ELSE 0 END AS Tip,
       CASE WHEN TypeID = 502 THEN OutMoney ELSE 0 END AS NTip,
       Date, NULL AS DepotID, UserID, UserCode, AccBookID
  FROM h_fnmove WHERE IO < 0;
CREATE VIEW h_1021 AS
SELECT Money AS Num, 0 AS NNum, 1 AS Tip, CASE WHEN Money < 0 THEN -Money ELSE 0 END AS NTip,
       Date, NULL AS DepotID, UserID, UserCode, AccBookID
  FROM h_fnline WHERE TypeID IN (602)
UNION ALL
SELECT 0, 1, 0, 0, Fn.fn_Date, NULL, Fn.UserID, Fn.UserCode, Fn.AccBookID
  FROM f_finance AS Fn WHERE Fn.fn_TypeID IN (602) AND Fn.State = 1 AND Fn.fn_Auditing = 1;
CREATE VIEW h_1022 AS
SELECT Money AS Num, 0 AS NNum, 1 AS Tip, CASE WHEN Money < 0 THEN -Money ELSE 0 END AS NTip,
       Date, NULL AS DepotID, UserID, UserCode, AccBookID
  FROM h_fnline WHERE TypeID IN (502)
UNION ALL
SELECT 0, 1, 0, 0, Fn.fn_Date, NULL, Fn.UserID, Fn.UserCode, Fn.AccBookID
  FROM f_finance AS Fn WHERE Fn.fn_TypeID IN (502) AND Fn.State = 1 AND Fn.fn_Auditing = 1;
CREATE VIEW h_1023 AS
SELECT C.cn_FcAR AS Num, C.cn_FcAP AS NNum, CASE WHEN C.cn_FcAR > 0 THEN 1 ELSE 0 END AS Tip,
       CASE WHEN C.cn_FcAP > 0 THEN 1 ELSE 0 END AS NTip,
       NULL AS Date, NULL AS DepotID, C.UserID AS UserID, C.UserCode, C.AccBookID
  FROM c_customer AS C
 WHERE C.State = 1 AND (C.cn_FcAR <> 0 OR C.cn_FcAP <> 0);
CREATE VIEW h_1024 AS
SELECT 1 AS Num, CASE WHEN R.crn_IsCust = 1 THEN 1 ELSE 0 END AS NNum, 1 AS Tip,
       CASE WHEN R.crn_IsCust = 1 THEN 1 ELSE 0 END AS NTip,
       SUBSTR(R.crn_CTime, 1, 10) AS Date, NULL AS DepotID, R.UserID AS UserID, R.UserCode, R.AccBookID
  FROM c_crmcust AS R
 WHERE R.State = 1;
CREATE VIEW h_1025 AS
SELECT 1 AS Num, CASE WHEN C.crc_IsDeal = 1 THEN 1 ELSE 0 END AS NNum, 1 AS Tip,
       CASE WHEN C.crc_IsDeal = 1 THEN 1 ELSE 0 END AS NTip,
       SUBSTR(C.crc_Time, 1, 10) AS Date, NULL AS DepotID, C.UserID AS UserID, C.UserCode, C.AccBookID
  FROM c_crmcomm AS C
 WHERE C.State = 1;
CREATE VIEW h_1026 AS
SELECT 1 AS Num, CASE WHEN R.crn_IsCust = 1 THEN 1 ELSE 0 END AS NNum, 1 AS Tip,
       CASE WHEN R.crn_IsCust = 1 THEN 1 ELSE 0 END AS NTip,
       SUBSTR(C.crc_Time, 1, 10) AS Date, NULL AS DepotID, C.UserID AS UserID, C.UserCode, C.AccBookID
  FROM c_crmcomm AS C
  LEFT JOIN c_crmcust AS R ON R.crn_ID = C.crc_CRNID
 WHERE C.State = 1 AND C.crc_IsDeal = 1;
CREATE VIEW h_1027 AS
SELECT 1 AS Num, CASE WHEN R.crn_ID IS NULL THEN 0 ELSE 1 END AS NNum, 1 AS Tip,
       CASE WHEN R.crn_ID IS NULL THEN 0 ELSE 1 END AS NTip,
       SUBSTR(E.cne_ZTime, 1, 10) AS Date, NULL AS DepotID, C.UserID AS UserID, C.UserCode, C.AccBookID
  FROM c_customer AS C
  INNER JOIN c_customere AS E ON E.cne_ID = C.cn_ID
  LEFT JOIN c_crmcust AS R ON R.crn_ID = C.cn_ID
 WHERE C.State = 1 AND C.cn_IsCust = 1;
CREATE VIEW h_2001_1 AS
SELECT BAmount AS Num, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srline WHERE TypeID IN (202, 203, 222, 223);
CREATE VIEW h_2001_2 AS
SELECT InMoney - OutMoney AS Num, Date, NULL AS DepotID, UserID, UserCode, AccBookID
  FROM h_fnmove WHERE SbjCode IN (2301, 2302);
CREATE VIEW h_2001_3 AS
SELECT InMoney - OutMoney AS Num, Date, NULL AS DepotID, UserID, UserCode, AccBookID
  FROM h_fnmove WHERE SbjCode IN (2303);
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
CREATE VIEW h_2005 AS
SELECT L.BAmount AS Num, L.Date, CU.cn_Name, L.DepotID, L.UserID, L.UserCode, L.AccBookID
  FROM h_srline AS L
  INNER JOIN c_customer AS CU ON CU.cn_ID = L.CustID
 WHERE L.TypeID IN (202, 203, 222, 223);
CREATE VIEW h_3001 AS
SELECT L.BAmount AS Num, IFNULL(CT.ct_Name, '未分类') AS Item, L.Date, L.UserCode, L.AccBookID
  FROM h_srline AS L
  LEFT JOIN b_type AS CT ON CT.ct_ID = L.CmTypeID
 WHERE L.TypeID IN (202, 203, 222, 223);
CREATE VIEW h_3002 AS
SELECT L.BAmount AS Num, IFNULL(CU.cn_Name, '') AS Item, L.Date, L.UserCode, L.AccBookID
  FROM h_srline AS L
  LEFT JOIN c_customer AS CU ON CU.cn_ID = L.CustID
 WHERE L.TypeID IN (202, 203, 222, 223);
CREATE VIEW h_3003 AS
SELECT L.BAmount AS Num, IFNULL(G.cn_Name, '无经手人') AS Item, L.Date, L.UserCode, L.AccBookID
  FROM h_srline AS L
  LEFT JOIN c_customer AS G ON G.cn_ID = L.GuyID
 WHERE L.TypeID IN (202, 203, 222, 223);
CREATE VIEW h_3004 AS
SELECT L.CAmount AS Num, IFNULL(CU.cn_Name, '') AS Item, L.Date, L.UserCode, L.AccBookID
  FROM h_srline AS L
  LEFT JOIN c_customer AS CU ON CU.cn_ID = L.CustID
 WHERE L.TypeID IN (102, 103, 122, 123);
CREATE VIEW h_3005 AS
SELECT Money AS Num, IFNULL(SbjName, '') AS Item, Date, UserCode, AccBookID
  FROM h_fnline WHERE TypeID IN (502);
CREATE VIEW h_3006 AS
SELECT I.i_Amount AS Num, IFNULL(CT.ct_Name, '未分类') AS Item, NULL AS Date, I.UserCode, I.AccBookID
  FROM i_inv AS I
  LEFT JOIN b_cmmdt AS CM ON CM.c_ID = I.i_CmID
  LEFT JOIN b_type AS CT ON CT.ct_ID = CM.c_TypeID
 WHERE I.State = 1 AND IFNULL(CM.c_Nature, '') <> '服务';
CREATE VIEW h_3007 AS
SELECT InMoney AS Num, IFNULL(AccName, '') AS Item, Date, UserCode, AccBookID
  FROM h_fnmove WHERE IO > 0;
CREATE VIEW h_5001 AS
SELECT 0 AS ImgIdx, '库存不足' AS Item, IFNULL(CM.c_Name, '') || '（' || IFNULL(D.dp_Name, '') || '）' AS Caption,
       '库存' || (I.i_Num - I.i_Missing) || '，下限' || I.i_Min AS Node, I.i_DepotID AS DepotID, I.UserCode, I.AccBookID
  FROM i_inv AS I
  LEFT JOIN b_cmmdt AS CM ON CM.c_ID = I.i_CmID
  LEFT JOIN b_depot AS D ON D.dp_ID = I.i_DepotID
 WHERE I.State = 1 AND I.i_Min > 0 AND (I.i_Num - I.i_Missing) < I.i_Min;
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
CREATE VIEW h_5003 AS
SELECT 2 AS ImgIdx, '应收逾期' AS Item, IFNULL(CU.cn_Name, '') AS Caption,
       F.fc_Date || ' 未收' || F.RsdAmount AS Node, NULL AS DepotID, F.UserCode, F.AccBookID
  FROM f_custrpend AS F
  LEFT JOIN c_customer AS CU ON CU.cn_ID = F.fc_CustID
 WHERE F.re_RP = '应收' AND F.RsdAmount > 0
   AND F.fc_Date BETWEEN date('now', 'localtime', '-60 day') AND date('now', 'localtime', '-31 day');
CREATE VIEW h_5004 AS
SELECT 3 AS ImgIdx, '订单逾期' AS Item, D.Code AS Caption, '交货日' || D.ArDate AS Node, D.DepotID,
       D.UserCode, D.AccBookID
  FROM h_srdoc AS D
 WHERE D.TypeID IN (201) AND D.IsEnd <> 2
   AND D.ArDate BETWEEN date('now', 'localtime', '-30 day') AND date('now', 'localtime', '-1 day');
CREATE VIEW h_5005 AS
SELECT 4 AS ImgIdx, IFNULL(RE.re_Name, '') AS Item, SR.sr_Code AS Caption, SR.sr_Date AS Node,
       SR.sr_DepotID AS DepotID, SR.UserCode, SR.AccBookID
  FROM m_stockrecord AS SR
  LEFT JOIN s_recordno AS RE ON RE.re_ID = SR.sr_TypeID
 WHERE SR.sr_Auditing = 0 AND SR.State IN (1, 4, 5) AND SR.State = 1;
CREATE VIEW h_5006 AS
SELECT 5 AS ImgIdx, IFNULL(RE.re_Name, '') AS Item, SR.sr_Code AS Caption, SR.sr_Date AS Node,
       SR.sr_DepotID AS DepotID, SR.UserCode, SR.AccBookID
  FROM m_stockrecord AS SR
  LEFT JOIN s_recordno AS RE ON RE.re_ID = SR.sr_TypeID
 WHERE SR.sr_Auditing = 0 AND SR.State IN (1, 4, 5) AND SR.State = 5;
CREATE VIEW h_5007 AS
SELECT 6 AS ImgIdx, '资源未跟进' AS Item, R.crn_Name AS Caption,
       '最近沟通' || IFNULL(NULLIF(R.crn_LTime, ''), '无') AS Node, NULL AS DepotID, R.UserCode, R.AccBookID
  FROM c_crmcust AS R
 WHERE R.State = 1 AND R.crn_IsCust = 0
   AND SUBSTR(IFNULL(NULLIF(R.crn_LTime, ''), R.crn_CTime), 1, 10) BETWEEN date('now', 'localtime', '-60 day')
                                                                     AND date('now', 'localtime', '-31 day');
CREATE VIEW h_5008 AS
SELECT 7 AS ImgIdx, '负库存' AS Item, IFNULL(CM.c_Name, '') || '（' || IFNULL(D.dp_Name, '') || '）' AS Caption,
       '库存' || (I.i_Num - I.i_Missing) AS Node, I.i_DepotID AS DepotID, I.UserCode, I.AccBookID
  FROM i_inv AS I
  LEFT JOIN b_cmmdt AS CM ON CM.c_ID = I.i_CmID
  LEFT JOIN b_depot AS D ON D.dp_ID = I.i_DepotID
 WHERE I.State = 1 AND (I.i_Num - I.i_Missing) < 0;
CREATE VIEW h_5009 AS
SELECT 3 AS ImgIdx, '到货逾期' AS Item, D.Code AS Caption, '到货日' || D.ArDate AS Node, D.DepotID,
       D.UserCode, D.AccBookID
  FROM h_srdoc AS D
 WHERE D.TypeID IN (101) AND D.IsEnd <> 2
   AND D.ArDate BETWEEN date('now', 'localtime', '-30 day') AND date('now', 'localtime', '-1 day');
CREATE VIEW h_5010 AS
SELECT 2 AS ImgIdx, '应付逾期' AS Item, IFNULL(CU.cn_Name, '') AS Caption,
       F.fc_Date || ' 未付' || F.RsdAmount AS Node, NULL AS DepotID, F.UserCode, F.AccBookID
  FROM f_custrpend AS F
  LEFT JOIN c_customer AS CU ON CU.cn_ID = F.fc_CustID
 WHERE F.re_RP = '应付' AND F.RsdAmount > 0
   AND F.fc_Date BETWEEN date('now', 'localtime', '-60 day') AND date('now', 'localtime', '-31 day');
CREATE VIEW h_5011 AS
SELECT 0 AS ImgIdx, '库存超限' AS Item, IFNULL(CM.c_Name, '') || '（' || IFNULL(D.dp_Name, '') || '）' AS Caption,
       '库存' || (I.i_Num - I.i_Missing) || '，上限' || I.i_Max AS Node, I.i_DepotID AS DepotID, I.UserCode, I.AccBookID
  FROM i_inv AS I
  LEFT JOIN b_cmmdt AS CM ON CM.c_ID = I.i_CmID
  LEFT JOIN b_depot AS D ON D.dp_ID = I.i_DepotID
 WHERE I.State = 1 AND I.i_Max > 0 AND (I.i_Num - I.i_Missing) > I.i_Max;
CREATE VIEW h_5012 AS
SELECT 8 AS ImgIdx, '今日提醒' AS Item, N.nt_Name AS Caption, N.nt_Node AS Node, NULL AS DepotID,
       N.UserCode, N.AccBookID
  FROM s_notice AS N
 WHERE N.State = 1 AND N.nt_End = 0 AND N.nt_Date = date('now', 'localtime');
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
CREATE VIEW i_invend_v AS
SELECT c.sre_ID AS SreID, c.sre_SRID AS SRID, c.sre_TypeID AS TypeID,
       c.sre_CmID AS CmID, c.sre_DepotID AS DepotID, h.sr_Date AS SRDate, c.AccPer,
       -c.re_InOut * c.sre_BNum AS Num, -c.re_InOut * c.sre_CostAmount AS Amount,
       c.UserCode, c.AccBookID
  FROM i_invcostamount AS c
  INNER JOIN m_stockrecord AS h ON h.sr_ID = c.sre_SRID
  LEFT JOIN b_cmmdt AS m ON m.c_ID = c.sre_CmID
 WHERE c.re_IsStock = 1 AND IFNULL(m.c_Nature, '') <> '服务';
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
CREATE VIEW f_custrpend AS
SELECT c.fc_ID, c.fc_TypeID, c.fc_CustID, c.fc_Date, r.re_RP, r.re_Refund,
       c.fc_Amount AS Amount, c.fc_RsdAmount AS RsdAmount,
       c.AccPer, c.UserCode, c.AccBookID
  FROM f_customer AS c
  INNER JOIN s_recordno AS r ON r.re_ID = c.fc_TypeID
 WHERE c.State = 1;
CREATE VIEW c_custrp AS
SELECT c.fc_CustID, c.fc_Date, c.fc_RsdAmount, c.UserCode, c.AccBookID
  FROM f_customer AS c
  INNER JOIN s_recordno AS r ON r.re_ID = c.fc_TypeID
 WHERE c.State = 1 AND c.fc_RsdAmount > 0.000002 AND r.re_Coe > 0 AND c.fc_TypeID NOT IN (201, 604);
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
