// The partner editor's controller on a real database copy: the balances a
// save never takes back, the copy of the walk-in customer, the duplicate
// phone question answered both ways, the price-type check and the custom
// fields of the thirteen slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CustFixture.h"
#include "masterdata/uCustC.h"
#include "shell/uRecordNo.h"

namespace {

using fx::CustFixture;
using fx::F;
using fx::I;
using fx::S;

class CustCTest : public CustFixture {
protected:
  void SetUp() override {
    CustFixture::SetUp();
    RecCatalog = &catalog;  // the record types 805 and 806
    TJons::SetTipHook([this](const std::string& text) { tips.push_back(text); });
    TCustC::SetAskHook([this](const std::string& text) {
      asked.push_back(text);
      return answer;
    });
    // the walk-in customer with someone else's balance and CRM history
    fx::Put(diCust, {{"cn_ID", S(fx::WALK)}, {"cn_Code", S("K000")}, {"cn_Name", S("零售客户")}, {"cn_IsCust", I(1)},
                     {"cn_System", I(1)}, {"cn_FcAR", F(55)}, {"cn_FcAP", F(7)}, {"cn_PriceTp", I(2)},
                     {"cn_CoName", S("门店")}});
    fx::Put(diCustE, {{"cne_ID", S(fx::WALK)}, {"cne_PhnNum", S("13000000000")}, {"cne_CCount", I(9)},
                      {"cne_LTime", S("2026-01-03")}, {"cne_LevelID", S(kLevel)}, {"cne_CTime", S("2020-01-01")},
                      {"cne_Prv", S("浙江省")}, {"cne_UserID", S(fx::USR)}});
    // K1's history, which a take-over must keep
    fx::Put(diCustE, {{"cne_ID", S(fx::K1)}, {"cne_PhnNum", S("13800000001")}, {"cne_CCount", I(4)},
                      {"cne_CTime", S("2021-06-07")}, {"cne_LevelID", S(kLevel)}, {"cne_LTime", S("2026-01-02")},
                      {"cne_WeChat", S("zs-wx")}});
  }
  void TearDown() override {
    TCustC::SetAskHook(nullptr);
    TJons::SetTipHook(nullptr);
    RecCatalog = nullptr;
  }

  TRecNo catalog;
  const std::string kLevel = "7700000000000000000000000000000D";
  std::vector<std::string> tips, asked;
  bool answer = true;
};

TEST_F(CustCTest, SaveKeepsTheBalanceASalePostedMeanwhile) {
  TCustC c(805);
  ASSERT_TRUE(c.ReadData(fx::K1, false));
  EXPECT_FALSE(c.IsNew());
  EXPECT_EQ(TJons::S(c.CustData(), "cne_UserNM"), "");
  EXPECT_EQ(c.State(), tslEdit);

  PostSale(fx::K1, "D6000000000000000000000000000006", 240);  // another tab saves a sale
  ASSERT_DOUBLE_EQ(Num(fx::K1, "cn_FcAR"), 240);

  // the editor's record still holds what it read; even members it should
  // never write are set to something else
  c.CustData().SetS("cn_Name", "张三改");
  c.CustData().SetD("cn_FcAP", 9);
  c.CustData().SetI("cn_System", 1);
  c.CustData().SetI("cn_IsUser", 1);
  ASSERT_TRUE(c.SaveData(stpSave)) << (tips.empty() ? "" : tips.back());
  EXPECT_TRUE(asked.empty());  // its own number is no duplicate
  EXPECT_EQ(Col(fx::K1, "cn_Name"), "张三改");
  EXPECT_DOUBLE_EQ(Num(fx::K1, "cn_FcAR"), 240);
  EXPECT_DOUBLE_EQ(Num(fx::K1, "cn_FcAP"), 0);
  EXPECT_EQ(TJons::IV(Stored(fx::K1), "cn_System"), 0);
  EXPECT_EQ(TJons::IV(Stored(fx::K1), "cn_IsUser"), 0);
  EXPECT_EQ(Col(fx::K1, "cne_CTime"), "2021-06-07");  // not new: the creation day stays
}

TEST_F(CustCTest, CopyOfTheWalkInCustomerIsAnOrdinaryCustomer) {
  TCustC c(805);
  ASSERT_TRUE(c.ReadData(fx::WALK, true));
  EXPECT_TRUE(c.IsNew());
  const ISuperObject& rec = c.CustData();
  EXPECT_EQ(TJons::S(rec, "cn_ID"), "");
  EXPECT_EQ(TJons::S(rec, "cne_PhnNum"), "");
  EXPECT_EQ(TJons::S(rec, "cn_CoName"), "门店");  // kept: company, province, owner
  EXPECT_EQ(TJons::S(rec, "cne_Prv"), "浙江省");
  EXPECT_EQ(TJons::S(rec, "cne_UserID"), fx::USR);

  // the copy empties the price type: the save asks for one
  rec.SetS("cn_Name", "散客二");
  rec.SetS("cne_PhnNum", "13000000002");
  EXPECT_FALSE(c.SaveData(stpSave));
  ASSERT_FALSE(tips.empty());
  EXPECT_EQ(tips.back(), "请选择有效的价格类型！");
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM c_customer WHERE cn_Name = '散客二'", "N"), 0);

  rec.SetS("cn_PriceTp", "3");
  ASSERT_TRUE(c.SaveData(stpSave));
  const std::string id = TJons::S(c.CustData(), "cn_ID");
  ASSERT_NE(id, fx::WALK);
  ISuperObject row = Stored(id);
  EXPECT_EQ(TJons::IV(row, "cn_System"), 0);
  EXPECT_DOUBLE_EQ(TJons::DV(row, "cn_FcAR"), 0);
  EXPECT_DOUBLE_EQ(TJons::DV(row, "cn_FcAP"), 0);
  EXPECT_EQ(TJons::IV(row, "cne_CCount"), 0);
  EXPECT_EQ(TJons::S(row, "cne_LTime"), "");
  EXPECT_EQ(TJons::S(row, "cne_LevelID"), "");
  EXPECT_EQ(TJons::S(row, "cne_CTime"), TodayText());
  EXPECT_EQ(TJons::IV(row, "cn_PriceTp"), 3);
  EXPECT_EQ(TJons::IV(row, "cn_IsCust"), 1);
  // the walk-in customer is untouched
  EXPECT_DOUBLE_EQ(Num(fx::WALK, "cn_FcAR"), 55);
  EXPECT_EQ(TJons::IV(Stored(fx::WALK), "cne_CCount"), 9);
}

TEST_F(CustCTest, DuplicatePhoneCancelLeavesTheRecordNew) {
  TCustC c(805);
  c.CustData().SetS("cn_Name", "新客");
  c.CustData().SetS("cne_PhnNum", " 13800000001 ");
  answer = false;
  EXPECT_FALSE(c.SaveData(stpSave));
  ASSERT_EQ(asked, std::vector<std::string>{"联系电话已存在(张三)，是否覆盖！"});
  EXPECT_TRUE(c.IsNew());
  EXPECT_EQ(TJons::S(c.CustData(), "cn_ID"), "");
  EXPECT_EQ(c.State(), tslNode);
  EXPECT_EQ(Col(fx::K1, "cn_Name"), "张三");

  // a second try with another number saves a new partner created today
  c.CustData().SetS("cne_PhnNum", "13800000099");
  ASSERT_TRUE(c.SaveData(stpSave));
  EXPECT_EQ(Col(TJons::S(c.CustData(), "cn_ID"), "cne_CTime"), TodayText());
}

TEST_F(CustCTest, DuplicatePhoneTakeOverKeepsTheExistingPartnersHistory) {
  PostSale(fx::K1, "D7000000000000000000000000000007", 80);
  TCustC c(805);
  ISuperObject rec = c.CustData();
  rec.SetS("cn_Name", "张三新");
  rec.SetS("cne_PhnNum", "13800000001");
  rec.SetS("cne_Adr", "新地址");
  rec.SetS("cn_PriceTp", "5");
  EXPECT_EQ(c.GetTelRow("13800000001").S("cn_ID"), fx::K1);
  EXPECT_FALSE(c.IsNew());
  EXPECT_EQ(TJons::S(c.CustData(), "cn_ID"), fx::K1);
  ASSERT_TRUE(c.SaveData(stpSave));
  EXPECT_EQ(asked.size(), 1u);  // the save's own check finds the record's own number

  ISuperObject row = Stored(fx::K1);
  EXPECT_EQ(TJons::S(row, "cn_Name"), "张三新");  // what the inputs say
  EXPECT_EQ(TJons::S(row, "cne_Adr"), "新地址");
  EXPECT_EQ(TJons::IV(row, "cn_PriceTp"), 5);
  EXPECT_EQ(TJons::S(row, "cne_WeChat"), "");  // an input left empty is an input
  EXPECT_EQ(TJons::IV(row, "cne_CCount"), 4);  // what the partner had
  EXPECT_EQ(TJons::S(row, "cne_CTime"), "2021-06-07");
  EXPECT_EQ(TJons::S(row, "cne_LevelID"), kLevel);
  EXPECT_EQ(TJons::S(row, "cne_LTime"), "2026-01-02");
  EXPECT_EQ(TJons::S(row, "cn_Code"), "");       // Code is an input too, empty in the new record
  EXPECT_EQ(TJons::S(row, "cn_CoName"), "");
  EXPECT_DOUBLE_EQ(TJons::DV(row, "cn_FcAR"), 80);
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM c_customere WHERE cne_PhnNum = '13800000001'", "N"), 1);
}

TEST_F(CustCTest, SaveChecksAndAnswers) {
  TCustC supp(806);
  EXPECT_EQ(supp.TypeName(), "供应商");
  EXPECT_EQ(supp.Cpt("新增", false), "供应商新增");
  EXPECT_EQ(supp.Cpt("新增", true), "新增供应商");
  EXPECT_EQ(TJons::S(supp.CustData(), "cne_UserID"), "");  // a new supplier has no owner
  EXPECT_TRUE(supp.PriceTpValid());                        // and no price type to check
  supp.CustData().SetS("cn_Name", "供货商");
  supp.CustData().SetS("cne_PhnNum", "   ");
  EXPECT_FALSE(supp.SaveData(stpSave));
  EXPECT_EQ(tips.back(), "请录入联系电话！");
  // a supplier may share a customer's number
  supp.CustData().SetS("cne_PhnNum", "13800000001");
  ASSERT_TRUE(supp.SaveData(stpSaveNew));
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(supp.IsNew());  // save and new: a fresh record
  EXPECT_EQ(TJons::S(supp.CustData(), "cn_Name"), "");

  TCustC cust(805);
  EXPECT_EQ(cust.TypeName(), "客户");
  EXPECT_EQ(TJons::S(cust.CustData(), "cne_UserID"), logon.UID);
  for (const char* tp : {"0", "8", "", "x"}) {
    cust.CustData().SetS("cn_PriceTp", tp);
    EXPECT_FALSE(cust.PriceTpValid()) << tp;
  }
  cust.CustData().SetS("cn_PriceTp", "7");
  EXPECT_TRUE(cust.PriceTpValid());
  EXPECT_FALSE(cust.ReadData("", false));
  EXPECT_FALSE(cust.ReadData("A8000000000000000000000000000008", false));  // no such partner
  EXPECT_FALSE(cust.RetrunState(ISuperObject::Parse(R"({"Result":false,"ResultMess":"保存数据失败，请稍后重试！"})"),
                                stpSave));
}

TEST_F(CustCTest, CustomFieldsOnlyInTheThirteenSlots) {
  for (int n : {0, 12, 13, 5}) {
    fx::Put(diCrmFld, {{"crf_ID", S("CF00000000000000000000000000000" + std::to_string(n % 10))},
                       {"crf_CC", I(0)}, {"crf_Fld", S(std::to_string(n))}, {"crf_Cpt", S("字段" + std::to_string(n))},
                       {"crf_Type", I(n == 5 ? 1 : 0)}, {"crf_List", S("甲,乙")}, {"State", I(n == 5 ? 0 : 1)}});
  }
  fx::Put(diCrmFld, {{"crf_ID", S("CF000000000000000000000000000009")}, {"crf_CC", I(2)}, {"crf_Fld", S("1")},
                     {"crf_Cpt", S("供应商字段")}});
  TCustC cust(805);
  ASSERT_TRUE(cust.ReadFld());
  std::vector<std::string> flds;
  for (const ISuperObject& def : cust.FldData()) flds.push_back(TJons::S(def, "crf_Fld"));
  EXPECT_EQ(flds, (std::vector<std::string>{"cne_C_0", "cne_C_12"}));  // 13 has no column, 5 is not in use
  const std::vector<std::string> inputs = cust.InputMembers();
  EXPECT_EQ(inputs.back(), "cne_C_12");
  EXPECT_NE(std::find(inputs.begin(), inputs.end(), "cn_PriceTp"), inputs.end());

  TCustC supp(806);
  ASSERT_TRUE(supp.ReadFld());
  ASSERT_EQ(supp.FldData().Length(), 1u);
  EXPECT_EQ(TJons::S(supp.FldData().At(0), "crf_Cpt"), "供应商字段");
  const std::vector<std::string> suppInputs = supp.InputMembers();
  EXPECT_EQ(std::find(suppInputs.begin(), suppInputs.end(), "cn_PriceTp"), suppInputs.end());
}

}  // namespace

namespace {

// A new partner is offered the next code of its side: customers go on from
// the greatest "K" code (the voided K004 still holds its number), suppliers
// from the greatest "G" code; a copy is offered one too, a stored partner
// keeps its own, and "再录一位" offers the next one after the code just saved.
TEST_F(CustCTest, ANewPartnerIsOfferedTheNextCodeOfItsSide) {
  {
    TCustC c(805);
    c.OfferCode();
    EXPECT_EQ(TJons::S(c.CustData(), "cn_Code"), "K005");
    c.CustData().SetS("cn_Name", "王二");
    c.CustData().SetS("cne_PhnNum", "13900000009");
    ASSERT_TRUE(c.SaveData(stpSaveNew)) << (tips.empty() ? "" : tips.back());
    EXPECT_EQ(SQLiteDB->GetValueS("SELECT cn_Code AS C FROM c_customer WHERE cn_Name = '王二'", "C"), "K005");
    // the fresh record after the save is offered the code after it
    EXPECT_TRUE(c.IsNew());
    EXPECT_EQ(TJons::S(c.CustData(), "cn_Code"), "K006");
  }
  {
    TCustC c(806);
    c.OfferCode();
    EXPECT_EQ(TJons::S(c.CustData(), "cn_Code"), "G002");
  }
  {
    TCustC c(805);
    ASSERT_TRUE(c.ReadData(fx::K1, false));
    c.OfferCode();
    EXPECT_EQ(TJons::S(c.CustData(), "cn_Code"), "K001");
    ASSERT_TRUE(c.ReadData(fx::K1, true));
    c.OfferCode();
    EXPECT_EQ(TJons::S(c.CustData(), "cn_Code"), "K006");
  }
  // a code typed by hand is not replaced
  {
    TCustC c(806);
    c.CustData().SetS("cn_Code", "GYS-01");
    c.OfferCode();
    EXPECT_EQ(TJons::S(c.CustData(), "cn_Code"), "GYS-01");
  }
}

}  // namespace
