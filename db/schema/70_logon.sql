-- The logon context, the permission groups and the record-type catalogue:
-- the columns they read of the tables mirrored from the logon reply, and the
-- catalogue tables of main menus, tool buttons and row-menu buttons.

-- Company information and account (members "NeInfo" and "AccUnt").
ALTER TABLE a_neinfo ADD COLUMN cef_CoName TEXT;
ALTER TABLE a_neinfo ADD COLUMN cef_CoNameEditNum INTEGER DEFAULT 0;
ALTER TABLE a_ccunt ADD COLUMN acc_Regdate TEXT;
ALTER TABLE a_ccunt ADD COLUMN acc_State INTEGER DEFAULT 1;
ALTER TABLE a_ccunt ADD COLUMN acc_ClearNum INTEGER DEFAULT 0;
-- Version record: reward multiplier.
ALTER TABLE a_version ADD COLUMN av_GoldRate REAL DEFAULT 0;

-- Account book: audit, project, decimal places, costing, tax, invoices,
-- opening state and the commodity switches (ab_IsCmS bit set, ab_CmPrice
-- JSON text of the six price captions).
ALTER TABLE b_accbook ADD COLUMN ab_IsAdu INTEGER DEFAULT 0;
ALTER TABLE b_accbook ADD COLUMN ab_IsPro INTEGER DEFAULT 0;
ALTER TABLE b_accbook ADD COLUMN ab_FPlace INTEGER DEFAULT 2;
ALTER TABLE b_accbook ADD COLUMN ab_PPlace INTEGER DEFAULT 2;
ALTER TABLE b_accbook ADD COLUMN ab_Cost INTEGER DEFAULT 0;
ALTER TABLE b_accbook ADD COLUMN ab_Tax REAL DEFAULT 0;
ALTER TABLE b_accbook ADD COLUMN ab_IsIvc INTEGER DEFAULT 0;
ALTER TABLE b_accbook ADD COLUMN ab_IsBegin INTEGER DEFAULT 0;
ALTER TABLE b_accbook ADD COLUMN ab_IsCmS INTEGER DEFAULT 0;
ALTER TABLE b_accbook ADD COLUMN ab_CmPrice TEXT;

-- Branch: opening date and period, accounts opened.
ALTER TABLE b_afflt ADD COLUMN af_Date TEXT;
ALTER TABLE b_afflt ADD COLUMN af_PerBegin INTEGER DEFAULT 0;
ALTER TABLE b_afflt ADD COLUMN af_IsBegin INTEGER DEFAULT 0;

-- User: index within the company (used in document codes), branch and
-- department names.
ALTER TABLE b_user ADD COLUMN us_Idx INTEGER DEFAULT 0;
ALTER TABLE b_user ADD COLUMN us_AffltNM TEXT;
ALTER TABLE b_user ADD COLUMN us_DeptID BLOB;
ALTER TABLE b_user ADD COLUMN us_DeptNM TEXT;
-- User as staff member: entry and leaving dates, identity card, emergency
-- contact and telephone.
ALTER TABLE b_user ADD COLUMN us_Date TEXT;
ALTER TABLE b_user ADD COLUMN us_DpDate TEXT;
ALTER TABLE b_user ADD COLUMN us_IDcard TEXT;
ALTER TABLE b_user ADD COLUMN us_Ice TEXT;
ALTER TABLE b_user ADD COLUMN us_IceTel TEXT;
-- The person row of a staff member: telephone, entry date, address.
ALTER TABLE c_customer ADD COLUMN cn_Tel TEXT;
ALTER TABLE c_customer ADD COLUMN cn_Date TEXT;
ALTER TABLE c_customer ADD COLUMN cn_Add TEXT;

-- The user's workspace: depots, defaults and the dashboard's bit sets.
ALTER TABLE b_userbook ADD COLUMN au_State INTEGER DEFAULT 1;
ALTER TABLE b_userbook ADD COLUMN au_DepotP TEXT;
ALTER TABLE b_userbook ADD COLUMN au_FirstDate TEXT;
ALTER TABLE b_userbook ADD COLUMN au_DefAcc BLOB;
ALTER TABLE b_userbook ADD COLUMN au_DefDepot BLOB;
ALTER TABLE b_userbook ADD COLUMN au_IndexesTop INTEGER DEFAULT 0;
ALTER TABLE b_userbook ADD COLUMN au_Indexes INTEGER DEFAULT 0;
ALTER TABLE b_userbook ADD COLUMN au_Trend INTEGER DEFAULT 0;
ALTER TABLE b_userbook ADD COLUMN au_Ratio INTEGER DEFAULT 0;
ALTER TABLE b_userbook ADD COLUMN au_TipList INTEGER DEFAULT 0;
ALTER TABLE b_userbook ADD COLUMN au_IsNotAdu INTEGER DEFAULT 0;

-- Record types: side (re_Coe -1 supplier side, +1 customer side; a line
-- receives stock when re_Coe * re_Refund is -1), return (re_Refund
-- -1), stock movement, settlement subject, the record group that grants the
-- type (below 0: always granted), image, fund-document type of its
-- payments, named switches (JSON) and the editor's tool-button tree.
ALTER TABLE s_recordno ADD COLUMN re_Coe INTEGER DEFAULT 1;
ALTER TABLE s_recordno ADD COLUMN re_Refund INTEGER DEFAULT 1;
ALTER TABLE s_recordno ADD COLUMN re_IsStock INTEGER DEFAULT 0;
ALTER TABLE s_recordno ADD COLUMN re_SbjJS INTEGER DEFAULT 0;
ALTER TABLE s_recordno ADD COLUMN re_RegID INTEGER DEFAULT 0;
ALTER TABLE s_recordno ADD COLUMN re_ImgIdx INTEGER DEFAULT 0;
ALTER TABLE s_recordno ADD COLUMN re_FnTypeID INTEGER DEFAULT 0;
ALTER TABLE s_recordno ADD COLUMN re_Items TEXT;
ALTER TABLE s_recordno ADD COLUMN re_Tool TEXT;
-- Hint text, and the kind of open item the type makes ("应收", "应付",
-- "预收", "预付"; empty when none) as the fund reports name it.
ALTER TABLE s_recordno ADD COLUMN re_Node TEXT;
ALTER TABLE s_recordno ADD COLUMN re_RP TEXT;

-- Record groups: item kind (0 or 2 an item, 1 a group header, 99 an item
-- that starts a new menu column), image, hint, server need, the record types
-- of its list, and the configuration of its list page.
ALTER TABLE s_recordnog ADD COLUMN reg_Type INTEGER DEFAULT 0;
ALTER TABLE s_recordnog ADD COLUMN reg_ImgIdx INTEGER DEFAULT 0;
ALTER TABLE s_recordnog ADD COLUMN reg_Node TEXT;
ALTER TABLE s_recordnog ADD COLUMN reg_IsNet INTEGER DEFAULT 0;
ALTER TABLE s_recordnog ADD COLUMN reg_ReList TEXT;
ALTER TABLE s_recordnog ADD COLUMN reg_ColHead TEXT;
ALTER TABLE s_recordnog ADD COLUMN reg_MiBtn TEXT;
ALTER TABLE s_recordnog ADD COLUMN reg_QryCon TEXT;
ALTER TABLE s_recordnog ADD COLUMN reg_QryClass TEXT;
ALTER TABLE s_recordnog ADD COLUMN reg_QryFun TEXT;
ALTER TABLE s_recordnog ADD COLUMN reg_TlBtn TEXT;
-- The side base of the fund subjects (1000 purchases, 2000 sales, 0 none)
-- with which a document list works out its paid, account and expense columns.
ALTER TABLE s_recordnog ADD COLUMN re_FnTypeID INTEGER DEFAULT 0;

-- Main menus.
CREATE TABLE s_mainmenu (
  mn_ID     INTEGER NOT NULL PRIMARY KEY,
  mn_Name   TEXT,
  mn_ImgIdx INTEGER DEFAULT 0,
  State     INTEGER DEFAULT 1
);

-- Tool buttons: tl_Name is the name the program tests ("Save", "SaveAdu"...);
-- tl_Type 0 and 2 a button, 1 a button with a drop-down menu, 3 a divider.
CREATE TABLE s_tlbtn (
  tl_ID     INTEGER NOT NULL PRIMARY KEY,
  tl_Name   TEXT,
  tl_Cpt    TEXT,
  tl_ImgIdx INTEGER DEFAULT 0,
  tl_Type   INTEGER DEFAULT 0,
  State     INTEGER DEFAULT 1
);

-- Buttons of the grid row menu: mn_Name is the name the program tests
-- ("Edit", "Adu"...); a caption "-" is a separator line.
CREATE TABLE s_mnbtn (
  mn_ID     INTEGER NOT NULL PRIMARY KEY,
  mn_Name   TEXT,
  mn_Cpt    TEXT,
  mn_ImgIdx INTEGER DEFAULT 0,
  State     INTEGER DEFAULT 1
);
