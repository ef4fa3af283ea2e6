// The mapping between CRM resources and partners, the resource kept in step
// by the partner save, and the custom-field reader the partner editor uses,
// on a real database copy.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/uSQLMerge.h"
#include "core/uUserContext.h"
#include "crm/uCrmColDBRead.h"
#include "crm/uCrmRoutes.h"
#include "crm/uCrmToCust.h"
#include "masterdata/MasterFixture.h"
#include "masterdata/uCustDBRead.h"
#include "masterdata/uCustHooks.h"

namespace {

using fx::I;
using fx::S;

// Checks how the fields of a person travel between a resource (crn_ names) and a partner (cn_ and
// cne_ names), first on plain JSON objects and then in the database. CrmToCust and CustToCrm are
// called directly in the first three tests. The CrmCustTest ones save a partner through
// CustDBSave, which reaches the resource by the UpdateCrmByCust hook, and read the tables to see
// that both sides changed or neither did. The last test follows the custom fields from a record
// type to their group.
TEST(CrmToCust, NewCustomerGetsTheDefaults) {
  ISuperObject crm = ISuperObject::Parse(
      R"({"crn_ID":"C7000000000000000000000000000007","crn_Name":"王小二","crn_PhnNum":"13500000001",
          "crn_CCount":"3","crn_C_12":"十二","crn_C_13":"十三","State":1})");
  for (const char* isCust : {"", "0"}) {
    ISuperObject in = crm.Clone();
    if (*isCust) in.SetI("crn_IsCust", 0);
    ISuperObject cust = CrmToCust(in);
    EXPECT_EQ(cust.S("cn_ID"), "C7000000000000000000000000000007");
    EXPECT_EQ(cust.S("cne_ID"), cust.S("cn_ID"));
    EXPECT_EQ(cust.S("cn_Name"), "王小二");
    EXPECT_EQ(cust.S("cne_PhnNum"), "13500000001");
    EXPECT_EQ(cust.I("cne_CCount"), 3);
    EXPECT_EQ(cust.S("cne_C_12"), "十二");
    EXPECT_FALSE(cust.Has("cne_C_13"));
    EXPECT_EQ(cust.I("cn_IsCust"), 1);
    EXPECT_EQ(cust.I("cn_IsSupp"), 0);
    EXPECT_EQ(cust.I("cn_PriceTp"), 1);
    EXPECT_EQ(cust.S("cne_ZTime"), TodayText());
    EXPECT_EQ(cust.I("State"), 1);
    EXPECT_FALSE(cust.Has("cne_TlpNum"));  // not in the resource: not in the partner
  }
  crm.SetI("crn_IsCust", 1);
  ISuperObject cust = CrmToCust(crm);
  for (const char* key : {"cn_IsCust", "cn_PriceTp", "cne_ZTime", "cn_IsUser", "cn_InvInfo"})
    EXPECT_FALSE(cust.Has(key)) << key;
}

TEST(CrmToCust, CustomerToResource) {
  // The two ids differ here only to show which one wins; a partner made by CrmToCust has the same
  // id in both.
  ISuperObject crm = CustToCrm(ISuperObject::Parse(
      R"({"cn_ID":"A1","cne_ID":"A2","cn_Name":"甲","cne_UserID":"B1","cne_C_12":"v12","cne_C_13":"v13",
          "cn_FcAR":5,"State":2})"));
  EXPECT_EQ(crm.S("crn_ID"), "A2");  // cne_ID is copied after cn_ID
  EXPECT_EQ(crm.S("crn_Name"), "甲");
  EXPECT_EQ(crm.S("crn_UserID"), "B1");
  EXPECT_EQ(crm.S("crn_C_12"), "v12");
  // The partner's State 2 stays behind, so this mapping cannot void the resource. cn_FcAR has no
  // pair, crn_C_13 lies past the last slot, and the phone is absent because the input had none: a
  // missing field stays missing and is not turned into an empty one.
  for (const char* key : {"crn_C_13", "State", "crn_PhnNum", "crn_FcAR"}) EXPECT_FALSE(crm.Has(key)) << key;
}

// Each pair of the mapping, both ways: numbers stay numbers, the average
// length of the contacts travels with the person.
TEST(CrmToCust, PairsBothWays) {
  // The value is kept as JSON text so that its type counts: 3 is a number, while "0138" is a text
  // that must not lose its leading zero.
  struct Pair {
    const char* crm;
    const char* cust;
    const char* value;  // JSON value
  } pairs[] = {
      {"crn_Name", "cn_Name", R"("甲")"},           {"crn_Abbr", "cn_Abbr", R"("J")"},
      {"crn_CoName", "cn_CoName", R"("甲商行")"},   {"crn_Sex", "cn_Sex", R"("男")"},
      {"crn_UserID", "cne_UserID", R"("E1")"},     {"crn_LevelID", "cne_LevelID", R"("77")"},
      {"crn_Source", "cne_Source", R"("88")"},     {"crn_TlpNum", "cne_TlpNum", R"("0571-1")"},
      {"crn_PhnNum", "cne_PhnNum", R"("0138")"},   {"crn_WeChat", "cne_WeChat", R"("wx")"},
      {"crn_Prv", "cne_Prv", R"("浙江")"},          {"crn_City", "cne_City", R"("杭州")"},
      {"crn_Adr", "cne_Adr", R"("一路")"},          {"crn_LTime", "cne_LTime", R"("2026-05-01 14:30:00")"},
      {"crn_CTime", "cne_CTime", R"("2026-05-01")"}, {"crn_CCount", "cne_CCount", "3"},
      {"crn_CTimeAvgLen", "cne_CTimeAvgLen", "17"}, {"crn_C_0", "cne_C_0", R"("零")"},
      {"crn_C_12", "cne_C_12", R"("十二")"},
  };
  for (const Pair& p : pairs) {
    // The value is parsed as the member of a small object and taken out again, which gives a node
    // that still has its JSON type.
    const ISuperObject value = ISuperObject::Parse(std::string("{\"v\":") + p.value + "}").O("v");
    ISuperObject crm = ISuperObject::Object();
    crm.SetO(p.crm, value.Clone());
    // Marks the person as a customer already, so the defaults for a new customer stay out and the
    // copied pair is looked at alone.
    crm.SetI("crn_IsCust", 1);
    const ISuperObject cust = CrmToCust(crm);
    // Comparing the JSON texts also compares the types: a 3 that became "3" would differ by its
    // quotes, where reading both as numbers would hide it.
    EXPECT_EQ(cust.O(p.cust).AsJSon(), value.AsJSon()) << p.crm;
    ISuperObject back = ISuperObject::Object();
    back.SetO(p.cust, value.Clone());
    EXPECT_EQ(CustToCrm(back).O(p.crm).AsJSon(), value.AsJSon()) << p.cust;
  }
  // the average comes as a number also from a text
  ISuperObject crm = ISuperObject::Parse(R"({"crn_CTimeAvgLen":"25","crn_C_13":"x","crn_IsCust":1})");
  const ISuperObject cust = CrmToCust(crm);
  EXPECT_EQ(cust.O("cne_CTimeAvgLen").AsJSon(), "25");
  EXPECT_FALSE(cust.Has("cne_C_13"));
  EXPECT_FALSE(CustToCrm(ISuperObject::Parse(R"({"cne_C_13":"x"})")).Has("crn_C_13"));
}

class CrmCustTest : public fx::MasterFixture {
protected:
  // The routes are registered after the base has set up, and again for each test, since one of the
  // tests replaces a hook.
  void SetUp() override {
    MasterFixture::SetUp();
    RegisterCrmRoutes();
  }
  // Reads the row as stored; without a row the result tests false, which the test of a partner
  // without a resource uses.
  static ISuperObject Resource(const std::string& id) {
    return SQLiteDB->GetRow(diCrmCust, "crn_ID = " + TSqlMerge::X(id), "*", "", false);
  }
};

TEST_F(CrmCustTest, PartnerSaveKeepsItsResourceInStep) {
  // UpdateCt starts at 5, so the 0 found after the save is a change made by the save and not the
  // value the row began with.
  fx::Put(diCrmCust, {{"crn_ID", S(fx::K1)}, {"crn_IsCust", I(1)}, {"crn_Name", S("张三")},
                      {"crn_PhnNum", S("13800000001")}, {"crn_TlpNum", S("0571-1")}, {"crn_C_12", S("旧")},
                      {"UpdateCt", I(5)}});
  ISuperObject rec = ISuperObject::Parse(R"({"cn_ID":")" + fx::K1 + R"(","cn_Name":"张三丰","cn_IsCust":1,
      "cne_TlpNum":"0571-2","cne_C_12":"新","State":1})");
  ASSERT_TRUE(TJons::BV(DataPostEx.Exe("CustDBSave", "ExSave", rec), "Result"));
  ISuperObject res = Resource(fx::K1);
  EXPECT_EQ(res.S("crn_Name"), "张三丰");
  EXPECT_EQ(res.S("crn_TlpNum"), "0571-2");
  EXPECT_EQ(res.S("crn_C_12"), "新");
  EXPECT_EQ(res.S("crn_PhnNum"), "13800000001");  // the record did not carry it
  EXPECT_EQ(res.I("UpdateCt"), 0);                // to be uploaded

  // a partner that never was a resource makes none
  rec.SetS("cn_ID", fx::K3);
  ASSERT_TRUE(TJons::BV(DataPostEx.Exe("CustDBSave", "ExSave", rec), "Result"));
  EXPECT_FALSE(Resource(fx::K3));
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM c_crmcust", "N"), 1);
}

// The partner and its resource are written as one unit: an error in the second part must also undo
// the first, or the two would show different names for one person.
TEST_F(CrmCustTest, FailedResourceUpdateRollsThePartnerBack) {
  fx::Put(diCrmCust, {{"crn_ID", S(fx::K1)}, {"crn_Name", S("张三")}});
  ISuperObject rec = ISuperObject::Parse(R"({"cn_ID":")" + fx::K1 + R"(","cn_Name":"张三丰","cne_PhnNum":"1"})");
  // the resource cannot be written after the partner rows were
  CustHooks().UpdateCrmByCust.Set([](const ISuperObject&) { throw std::runtime_error("资源写入失败"); });
  // The exception does not leave the gateway. It comes back as a false Result with a general
  // message, and the text thrown by the hook is not passed on.
  ISuperObject ans = DataPostEx.Exe("CustDBSave", "ExSave", rec);
  // The hook is shared by the program, so the CRM routes are registered again before the checks,
  // and no later save meets the throwing one.
  RegisterCrmRoutes();
  EXPECT_FALSE(TJons::BV(ans, "Result"));
  EXPECT_EQ(TJons::S(ans, "ResultMess"), "保存数据失败，请稍后重试！");
  // The old name shows the rollback: the save had written 张三丰 to this row before the hook failed.
  EXPECT_EQ(SQLiteDB->GetValue(diCust, "cn_ID = " + TSqlMerge::X(fx::K1), "cn_Name"), "张三");
  EXPECT_EQ(Resource(fx::K1).S("crn_Name"), "张三");
}

TEST_F(CrmCustTest, CustomFieldsByRecordType) {
  // Group 0 gets one row in use, one not in use and, below, one of another book, so just the first
  // may be found; groups 1 and 2 have one row each.
  struct Row {
    const char* id;
    int cc;
    const char* fld;
    int state;
  } rows[] = {
      {"CF000000000000000000000000000001", 0, "0", 1},
      {"CF000000000000000000000000000002", 0, "1", 0},  // not in use
      {"CF000000000000000000000000000003", 1, "0", 1},
      {"CF000000000000000000000000000004", 2, "3", 1},
  };
  for (const Row& r : rows)
    fx::Put(diCrmFld, {{"crf_ID", S(r.id)}, {"crf_CC", I(r.cc)}, {"crf_Fld", S(r.fld)}, {"State", I(r.state)}});
  fx::Put(diCrmFld, {{"crf_ID", S("CF000000000000000000000000000005")}, {"crf_CC", I(0)}, {"crf_Fld", S("2")},
                     {"AccBookID", I(2)}});  // another book
  // Types 801, 802 and 805 read group 0, 810 and 811 group 1, and 806 group 2. An unknown type
  // such as 999 gives no fields, rather than those of group 0.
  struct Case {
    int type;
    size_t count;
  } cases[] = {{801, 1}, {805, 1}, {802, 1}, {806, 1}, {810, 1}, {811, 1}, {999, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(TJons::Arr(GetCrmFldByType(c.type)).Length(), c.count) << c.type;
  EXPECT_EQ(TJons::S(GetCrmFldByType(806).At(0), "crf_Fld"), "3");
  // In the request crf_CC carries the record type, not the group number stored in the column of
  // that name: 810 leads to group 1 and so to the row ending in 03.
  ISuperObject viaRoute = DataPostEx.Exe("CrmColDBRead", "GetAllFld", ISuperObject::Parse(R"({"crf_CC":810})"));
  EXPECT_EQ(TJons::S(viaRoute.At(0), "crf_ID"), "CF000000000000000000000000000003");
  ISuperObject viaCust = DataPostEx.Exe("CustDBRead", "GetCustFld", ISuperObject::Parse(R"({"crf_CC":806})"));
  EXPECT_EQ(TJons::S(viaCust.At(0), "crf_ID"), "CF000000000000000000000000000004");

  // the partner reader of other libraries: the row with the customers' fields
  fx::Put(diCustE, {{"cne_ID", S(fx::K1)}, {"cne_PhnNum", S("13800000001")}, {"cne_UserID", S(fx::USR)}});
  TCustDBRead reader;
  // The result has two parts: Data, the partner's row with its extension and the owner's name
  // looked up from cne_UserID, and Fld, the custom fields of group 0, where only the first row is
  // in use in this book.
  ISuperObject both = reader.GetCustRow(fx::K1);
  EXPECT_EQ(TJons::S(both.O("Data"), "cn_Name"), "张三");
  EXPECT_EQ(TJons::S(both.O("Data"), "cne_UserNM"), "赵六");
  ASSERT_EQ(TJons::Arr(both.O("Fld")).Length(), 1u);
  EXPECT_EQ(TJons::S(both.O("Fld").At(0), "crf_ID"), "CF000000000000000000000000000001");
}

}  // namespace
