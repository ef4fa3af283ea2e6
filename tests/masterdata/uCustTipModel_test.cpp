// The binding of a header lookup box: loading by id, binding rows, clearing,
// leaving the box with a typed text, the delivery address and the kinds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MasterFixture.h"
#include "masterdata/uCustTipModel.h"

namespace {

using fx::I;
using fx::S;

const std::string K5 = "A5000000000000000000000000000005";

// K5 owes us 500 and has a default delivery address without a contact.
class CustTipModelTest : public fx::MasterFixture {
protected:
  void SetUp() override {
    MasterFixture::SetUp();
    fx::Put(diCust, {{"cn_ID", S(K5)}, {"cn_Code", S("K005")}, {"cn_Name", S("孙七")}, {"cn_IsCust", I(1)},
                     {"cn_PriceTp", I(3)}, {"cn_FcAR", fx::F(500)}});
    fx::Put(diCustAddr, {{"ca_ID", S("CA000000000000000000000000000001")}, {"ca_CnID", S(K5)},
                         {"ca_Tel", S("0571-7")}, {"ca_Prv", S("浙江")}, {"ca_City", S("杭州")},
                         {"ca_Adr", S("文一路1号")}, {"ca_IsDef", I(1)}});
    m.CustTp = "ditCust";
    m.OnText = [this](const std::string& t) { text = t; };
    m.FRtnFun = [this](ISuperObject row) { handed.push_back(row); };
  }

  TCustTipModel m;
  std::string text = "untouched";
  std::vector<ISuperObject> handed;
};

TEST_F(CustTipModelTest, ClearingAfterACustomerWithAReceivableLeavesNothingOfIt) {
  m.Init(K5);
  ASSERT_EQ(m.CustID, K5);
  EXPECT_EQ(m.CustNM, "孙七");
  EXPECT_EQ(text, "孙七");
  EXPECT_DOUBLE_EQ(m.CustFcPR, 500);
  EXPECT_EQ(m.CustPriTp, 3);
  ASSERT_TRUE(m.CustItem.IsObject());
  EXPECT_EQ(m.CustAddr, R"({"u":"孙七","t":"0571-7","p":"浙江","c":"杭州","a":"文一路1号"})");

  // each way of clearing: an empty id, an empty box, a row without an id
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    m.Init(K5);
    handed.clear();
    if (way == 0) m.Init("");
    if (way == 1) {
      EXPECT_TRUE(m.Exit(""));
    }
    if (way == 2) m.CustTip(ISuperObject::Parse(R"({"ID":"","Name":""})"));
    EXPECT_EQ(m.CustID, "");
    EXPECT_EQ(m.CustNM, "");
    EXPECT_EQ(text, "");
    EXPECT_DOUBLE_EQ(m.CustFcPR, 0);
    EXPECT_FALSE(m.CustItem) << "the previous partner's row stays bound";
    EXPECT_EQ(m.CustAddr, "");
    EXPECT_EQ(m.CustPriTp, 0);
    EXPECT_FALSE(m.CustIsSys);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].S("ID"), "");
    EXPECT_EQ(handed[0].D("cn_FcAR"), 0);
  }
}

TEST_F(CustTipModelTest, LeavingWithATextThatWasNeverPicked) {
  // bound: the typed text gives way to the bound name, the binding stays
  m.Init(fx::K1);
  handed.clear();
  text = "李";
  EXPECT_FALSE(m.Exit("李"));
  EXPECT_EQ(text, "张三-三和商行");
  EXPECT_EQ(m.CustID, fx::K1);
  EXPECT_TRUE(handed.empty());
  // the bound name itself changes nothing
  text = "untouched";
  EXPECT_FALSE(m.Exit("张三-三和商行"));
  EXPECT_EQ(text, "untouched");
  EXPECT_EQ(m.CustID, fx::K1);

  // nothing bound: the typed text goes and the caller hears of the clearing
  m.Clear();
  handed.clear();
  EXPECT_TRUE(m.Exit("李"));
  EXPECT_EQ(text, "");
  EXPECT_EQ(m.CustID, "");
  EXPECT_EQ(handed.size(), 1u);
}

TEST_F(CustTipModelTest, AddressesTitlesAndKinds) {
  // a customer without an address of its own: its phone, itself as contact
  m.Init(fx::K1);
  EXPECT_EQ(m.CustAddr, R"({"u":"张三","t":"13800000001","p":"","c":"","a":""})");
  // the walk-in customer and a supplier have no delivery address
  m.Init(fx::WALK);
  EXPECT_TRUE(m.CustIsSys);
  EXPECT_EQ(m.CustAddr, "");
  m.CustTp = "ditSupp";
  m.Init(fx::S1);
  EXPECT_EQ(m.CustNM, "王五");
  EXPECT_EQ(m.CustAddr, "");
  // an unknown id clears
  m.Init("FFFF0000000000000000000000000000");
  EXPECT_EQ(m.CustID, "");

  // invoice titles come from the bound row's "Col_3" only
  m.CustTp = "ditCust";
  m.CustTip(ISuperObject::Parse(R"({"ID":"A1","Name":"甲","Col_3":"[{\"CoName\":\"甲公司\",\"S\":1}]"})"));
  ASSERT_TRUE(m.CustInf.IsArray());
  EXPECT_EQ(m.CustInf.Length(), 1u);
  m.CustTip(ISuperObject::Parse(R"({"ID":"A2","Name":"乙","Col_3":"not titles"})"));
  ASSERT_TRUE(m.CustInf.IsArray());
  EXPECT_EQ(m.CustInf.Length(), 0u);
  m.CustTip(ISuperObject::Parse(R"({"ID":"A3","Name":"丙"})"));
  EXPECT_FALSE(m.CustInf) << "the titles of the partner bound before";

  // a commodity box loads the commodity
  m.CustTp = "ditCmmdt";
  m.Init(fx::CUP);
  EXPECT_EQ(m.CustID, fx::CUP);
  EXPECT_EQ(m.CustNM, "水杯-500ml");
  EXPECT_EQ(m.CustAddr, "");

  EXPECT_EQ(TCustTipModel::CustType("ditSupp"), ditSupp);
  EXPECT_EQ(TCustTipModel::CustType("ditCmmdtNotIMEI"), ditCmmdtNotIMEI);
  EXPECT_EQ(TCustTipModel::CustType("diSupp"), -1);
  EXPECT_EQ(TCustTipModel::CustType(""), -1);
  // a box of all partners binds a stored partner of either side, as the
  // boxes of one side do; an unknown kind binds nothing
  struct Case {
    const char* kind;
    std::string id, name;
  } cases[] = {{"ditAll", fx::K1, "张三-三和商行"}, {"ditAll", fx::S1, "王五"}, {"ditCust", fx::K1, "张三-三和商行"},
               {"ditSupp", fx::S1, "王五"}, {"", fx::K1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.name);
    m.Init("");
    m.CustTp = c.kind;
    m.Init(c.id);
    EXPECT_EQ(m.CustID, c.name.empty() ? "" : c.id);
    EXPECT_EQ(m.CustNM, c.name);
    EXPECT_EQ(text, c.name);
  }
}

TEST_F(CustTipModelTest, SwitchingTheKindKeepsTheBoundItem) {
  m.SetAlts("供应商", "ditSupp", "输入供应商", "客户", "ditCust", "输入客户");
  EXPECT_EQ(m.qFld, "1");
  EXPECT_EQ(m.Kind(), ditSupp);
  m.Init(fx::S1);
  EXPECT_EQ(m.SelectAlt(2), "输入客户");
  EXPECT_EQ(m.qFld, "2");
  EXPECT_EQ(m.qCpt, "客户");
  EXPECT_EQ(m.Kind(), ditCust);
  EXPECT_EQ(m.CustID, fx::S1);
  EXPECT_EQ(m.SelectAlt(1), "输入供应商");
  EXPECT_EQ(m.Kind(), ditSupp);
}

}  // namespace
