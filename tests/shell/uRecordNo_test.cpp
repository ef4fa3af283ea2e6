#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/uInitDataRow.h"
#include "core/uTypeUnits.h"
#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"
#include "support/TestDB.h"

namespace {

// The catalogue of the shipped database, installed as RecCatalog.
class CatalogTest : public ::testing::Test {
protected:
  void SetUp() override { RecCatalog = &cat; }
  void TearDown() override { RecCatalog = nullptr; }
  TTestDB db;
  TRecNo cat;
};

}  // namespace

TEST_F(CatalogTest, LoadsOnTheFirstQuestionInCatalogueOrder) {
  EXPECT_TRUE(cat.qRecordno.IsNil());
  EXPECT_EQ(cat.GetRecValue(202, "re_Name"), "销售出库");
  ASSERT_TRUE(cat.qRecordno.IsArray());
  int64_t last = 0;
  for (const ISuperObject& row : cat.RecNo()) {
    EXPECT_LT(last, TJons::IV(row, "re_ID"));
    last = TJons::IV(row, "re_ID");
  }
  // record groups by menu, then position; only valid rows
  std::string prev;
  for (const ISuperObject& row : cat.RecGNo()) {
    char key[32];
    std::snprintf(key, sizeof key, "%06lld-%06lld", static_cast<long long>(TJons::IV(row, "reg_MenuID")),
                  static_cast<long long>(TJons::IV(row, "reg_Idx")));
    EXPECT_LE(prev, key);
    prev = key;
    EXPECT_EQ(TJons::IV(row, "State"), 1);
  }
  EXPECT_GT(cat.MenuList().Length(), 0u);
  EXPECT_EQ(cat.GetSbjValue(2301, "sc_Name"), "本次收款");
}

TEST_F(CatalogTest, AnswersRecordTypeQuestions) {
  EXPECT_EQ(cat.GetRecType(101), recOrderP);
  EXPECT_EQ(cat.GetRecType(202), recSell);
  EXPECT_EQ(cat.GetRecType(105), recInv);
  EXPECT_EQ(cat.GetRecValue(102, "re_Prefix"), "CG");
  EXPECT_EQ(cat.GetRecValueI(999, "re_ID"), 0);  // no such type
  EXPECT_TRUE(cat.GetRecRow(999).IsNil());
  EXPECT_EQ(cat.GetRecValue(999, "re_Name"), "");
  EXPECT_TRUE(cat.GetIsRP(202));
  EXPECT_FALSE(cat.GetIsRP(201));
  EXPECT_TRUE(cat.GetIsStock(102));
  EXPECT_FALSE(cat.GetIsStock(101));
  EXPECT_TRUE(cat.GetIsInInv(102));   // -1 * 1: a purchase receives stock
  EXPECT_FALSE(cat.GetIsInInv(202));  // 1 * 1: a sale issues it
  EXPECT_TRUE(cat.GetIsInInv(222));   // 1 * -1: a sales return receives stock
  EXPECT_FALSE(cat.GetIsInInv(122));  // -1 * -1: a purchase return issues it
  EXPECT_TRUE(cat.GetIsInInv(103));   // a purchase not made from an order is no return
  EXPECT_EQ(cat.GetReSbjJs(202), 2000);  // the customer side of the subject codes
  EXPECT_EQ(cat.GetReTypeToGID(191), -1);
  EXPECT_EQ(cat.GetReFnTypeID(102), 501);
  EXPECT_EQ(cat.GetReClassNM(702), "TFrInvChecks");
  EXPECT_TRUE(cat.ReItemsB(202, "IsCust"));
  EXPECT_FALSE(cat.ReItemsB(202, "IsSupp"));
  EXPECT_FALSE(cat.ReItemsB(151, "IsPrint"));  // empty re_Items
  EXPECT_EQ(cat.GetRGCaption(1000), "采购业务");  // a record group
  EXPECT_EQ(cat.GetRGCaption(202), "销售出库");   // a record type
  EXPECT_EQ(cat.GetRGImgIdx(2002), 6);
  EXPECT_EQ(cat.GetRecToRecG(203), 2002);
  EXPECT_EQ(cat.GetRecToRecG(999), 0);
}

// The rows are found by their number from an index of each list; every
// answer must be the row a search of the list by the number's text finds,
// also after the list is replaced or grows.
TEST_F(CatalogTest, EveryRowIsTheOneASearchOfItsListFinds) {
  cat.CheckDB();
  struct TList {
    const char* key;
    std::function<ISuperObject()> list;
    std::function<ISuperObject(int64_t)> row;
  };
  const std::vector<TList> lists = {
      {"re_ID", [&] { return cat.qRecordno; }, [&](int64_t id) { return cat.GetRecRow(id); }},
      {"reg_ID", [&] { return cat.qRecordnG; }, [&](int64_t id) { return cat.GetRecGRow(id); }},
      {"sc_ID", [&] { return cat.qSbjCode; }, [&](int64_t id) { return cat.GetSbjRow(id); }},
  };
  for (const TList& l : lists) {
    ASSERT_GT(l.list().Length(), 0u) << l.key;
    for (const ISuperObject& row : l.list()) {
      const int64_t id = TJons::IV(row, l.key);
      EXPECT_TRUE(l.row(id) == TJons::GetJArrRow(l.key, std::to_string(id), l.list())) << l.key << " " << id;
    }
    EXPECT_TRUE(l.row(-7).IsNil()) << l.key;
  }
  // a list replaced, with a number twice (the first row answers) and one
  // stored as another text, which is no row of its number
  cat.qRecordno = ParseJson(R"([{"re_ID":5,"re_Name":"a"},{"re_ID":5,"re_Name":"b"},{"re_ID":"07","re_Name":"c"}])");
  EXPECT_EQ(cat.GetRecValue(5, "re_Name"), "a");
  EXPECT_TRUE(cat.GetRecRow(7).IsNil());
  EXPECT_TRUE(cat.GetRecRow(202).IsNil());
  // the same list grown
  cat.qRecordno.Add(ParseJson(R"({"re_ID":9,"re_Name":"d"})"));
  EXPECT_EQ(cat.GetRecValue(9, "re_Name"), "d");
  // read again from the file
  cat.ReadDB();
  EXPECT_EQ(cat.GetRecValue(202, "re_Name"), "销售出库");
  EXPECT_TRUE(cat.GetRecRow(9).IsNil());
}

TEST_F(CatalogTest, CostAndSalesSideNeedNoLookup) {
  for (int64_t t : {102, 103, 104, 105, 106, 107, 109, 190, 198}) EXPECT_TRUE(TRecNo::GetIsCost(t)) << t;
  for (int64_t t : {101, 108, 110, 191, 202}) EXPECT_FALSE(TRecNo::GetIsCost(t)) << t;
  EXPECT_FALSE(TRecNo::GetIsCell(199));
  EXPECT_TRUE(TRecNo::GetIsCell(200));
}

TEST_F(CatalogTest, ButtonsGetTheirDisplayMembers) {
  ISuperObject save = TJons::GetJArrRow("tl_ID", "12", cat.ToolBtn());
  EXPECT_EQ(TJons::S(save, "Name"), "12保存[Save]");
  EXPECT_EQ(TJons::IV(save, "ID"), 12);
  EXPECT_TRUE(save.O("Data").IsArray());
  EXPECT_EQ(save.O("Data").Length(), 0u);
  ISuperObject edit = TJons::GetJArrRow("mn_ID", "1001", cat.MenuBtn());
  EXPECT_EQ(TJons::S(edit, "Name"), "1001修改");
  EXPECT_EQ(TJons::IV(edit, "ImgIdx"), 1);
  // the row menu names its items "M_" + mn_Name
  EXPECT_EQ(TJons::S(edit, "mn_Name"), "Edit");
  for (const ISuperObject& b : cat.MenuBtn()) EXPECT_FALSE(TJons::S(b, "mn_Name").empty()) << TJons::S(b, "mn_ID");
}

TEST_F(CatalogTest, SubjectsOfARecordTypeFollowItsDirection) {
  ISuperObject sale = cat.SbjList(202);  // re_Coe 1: the income items
  ASSERT_GE(sale.Length(), 2u);
  EXPECT_EQ(TJons::S(sale.At(0), "sc_Name"), "运费收入");
  for (const ISuperObject& r : sale) EXPECT_EQ(TJons::IV(r, "sc_Coe"), 1) << TJons::S(r, "sc_Name");
  EXPECT_EQ(cat.SbjListID(202, "服务费"), 6102);
  EXPECT_EQ(cat.SbjListID(202, "运杂费"), 0);  // a purchase-side item
  EXPECT_EQ(cat.SbjListValue(102, 5101), "运杂费");
  EXPECT_EQ(cat.SbjListValue(102, 6101), "");
  EXPECT_EQ(cat.GetSbjType(5101), -1);
}

TEST_F(CatalogTest, ListMembershipComparesWholeElements) {
  cat.CheckDB();
  cat.qRecordnG = ParseJson(
      "[{\"reg_ID\":1100,\"reg_ReList\":\"1010,1012\"},{\"reg_ID\":1200,\"reg_ReList\":\"1011,101\"}]");
  EXPECT_EQ(cat.GetRecToRecG(101), 1200);
  EXPECT_EQ(cat.GetRecToRecG(1010), 1100);
  EXPECT_EQ(cat.GetRecToRecG(10), 0);
}

TEST_F(CatalogTest, RightsOfRecordTypesGoThroughTheirGroup) {
  TUserMain um;
  um.InitData(ParseJson("{\"RoleG\":{\"prv_Re\":\"{\\\"2002\\\":1,\\\"1002\\\":0}\"}}"));
  EXPECT_TRUE(um.Role().GetRole(202));   // group 2002 granted
  EXPECT_FALSE(um.Role().GetRole(102));  // group 1002 refused
  EXPECT_FALSE(um.Role().GetRole(201));  // group 2001 not in the map
  EXPECT_TRUE(um.Role().GetRole(191));   // always granted
}

TEST_F(CatalogTest, CodesAndNewRowsTakeThePrefixAndFamilyFromTheCatalogue) {
  TUserMain* before = UserMain;
  TUserMain um;
  UserMain = &um;
  um.InitData(ParseJson("{\"User\":{\"us_Idx\":3},\"Cust\":[{\"cn_ID\":\"C1\",\"cn_Name\":\"散客\",\"cn_IsCust\":\"1\"}]}"));
  EXPECT_EQ(um.GetCode(202).substr(0, 4), "XS03");
  EXPECT_EQ(um.GetCode(805).substr(0, 2), "03");  // no prefix: the code begins with the user index
  ISuperObject sr = NewJson();
  NewRowSR(sr, 202);
  EXPECT_EQ(TJons::S(sr, "sr_Code").substr(0, 4), "XS03");
  EXPECT_EQ(TJons::S(sr, "sr_CustNM"), "散客");  // a sale takes the default customer
  UserMain = before;
}
