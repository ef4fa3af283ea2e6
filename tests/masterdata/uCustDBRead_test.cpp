// Partner type-ahead reads through the request gateway on a real database copy.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MasterFixture.h"

namespace {

using fx::MasterFixture;

// Queries go through DataPostEx by path and function name, so these tests cover the routing as
// well as the handler that answers.
class CustDBReadTest : public MasterFixture {
protected:
  // The text has to be a complete JSON object. Callers splice fixture ids into raw string
  // literals, which works because an id holds nothing that JSON would need escaped.
  ISuperObject Tip(const std::string& json) {
    return DataPostEx.Exe("CustDBRead", "ExTipData", ISuperObject::Parse(json));
  }
  // Collecting into a set drops row order and repeated rows, so comparisons made with it say which
  // partners came back, not how many times or in what sequence.
  static std::set<std::string> Ids(const ISuperObject& rows) {
    std::set<std::string> ids;
    for (const ISuperObject& row : TJons::Arr(rows)) ids.insert(row.S("cn_ID"));
    return ids;
  }
};

// A query by ID answers one object instead of an array. The same partner is readable through its
// table columns and through the short pick keys ID, Name and Value.
TEST_F(CustDBReadTest, OnePartnerByID) {
  ISuperObject row = Tip(R"({"ID":")" + fx::K1 + R"("})");
  // The fields below mean nothing on a refused answer, so a failure here ends the test.
  ASSERT_TRUE(TJons::IsValid(row, true));
  EXPECT_EQ(row.S("OName"), "张三");
  // The answered cn_Name is already the display name, person and company joined by a dash, while
  // OName keeps the bare person name.
  EXPECT_EQ(row.S("cn_Name"), "张三-三和商行");
  EXPECT_EQ(row.S("Name"), "张三-三和商行");
  EXPECT_EQ(row.S("ID"), fx::K1);
  EXPECT_EQ(row.S("Value"), "K001");
  // a voided partner is still read by its id
  EXPECT_EQ(Tip(R"({"ID":")" + fx::OFF + R"("})").S("OName"), "张飞");

  // An id-shaped text that yields no partner and a text that is no id at all must end in the same
  // refusal, so a caller needs to handle one message only.
  for (const char* id : {"A8000000000000000000000000000008", "not an id"}) {
    ISuperObject refused = Tip(std::string(R"({"ID":")") + id + R"("})");
    EXPECT_FALSE(TJons::IsValid(refused)) << id;
    EXPECT_EQ(refused.S("ResultMess"), "往来单位无效！") << id;
  }
}

// TypeID selects the kinds of partner offered: 0 gives customers and suppliers, 1 customers, 2
// suppliers, 3 staff. The expected sets show 6 as the union of 2 and 3, and 7 as the union of 1
// and 3.
TEST_F(CustDBReadTest, PickListsByKindTextCategoryAndSystemRows) {
  struct Case {
    std::string query;
    std::set<std::string> want;
  } cases[] = {
      {R"({"TypeID":0})", {fx::K1, fx::K3, fx::S1, fx::WALK}},
      {R"({"TypeID":1})", {fx::K1, fx::K3, fx::WALK}},
      {R"({"TypeID":1,"NoSys":true})", {fx::K1, fx::K3}},
      {R"({"TypeID":2})", {fx::S1}},
      {R"({"TypeID":3})", {fx::USR}},
      {R"({"TypeID":6})", {fx::S1, fx::USR}},
      {R"({"TypeID":7})", {fx::K1, fx::K3, fx::WALK, fx::USR}},
      {R"({"TypeID":4})", {fx::K1, fx::K3, fx::S1, fx::WALK, fx::USR}},  // no kind condition
      {R"({"TypeID":0,"Text":"K00"})", {fx::K1, fx::K3, fx::WALK}},      // code
      {R"({"TypeID":0,"Text":"张"})", {fx::K1}},                         // name (the voided one is left out)
      {R"({"TypeID":0,"Text":"ls"})", {fx::K3}},                         // mnemonic
      {R"({"TypeID":0,"Text":"三和"})", {}},                             // the company name is not searched
      {R"({"TypeID":1,"Type":")" + fx::T_CUPS + R"("})", {fx::K1}},
      {R"({"TypeID":1,"IsCustA":true,"Text":"张"})", {fx::K1}},
  };
  // EXPECT keeps the loop running after a mismatch, and the printed query tells which case
  // differed.
  for (const auto& c : cases) EXPECT_EQ(Ids(Tip(c.query)), c.want) << c.query;

  ISuperObject rows = Tip(R"({"TypeID":1,"Text":"张","IsCustA":true})");
  // The set comparison above cannot notice a repeated row, so the length is checked here, and
  // At(0) is read only once a row is known to exist.
  ASSERT_EQ(rows.Length(), 1u);
  EXPECT_EQ(rows.At(0).S("cn_Name"), "张三-三和商行");
  EXPECT_EQ(rows.At(0).S("OName"), "张三");
  EXPECT_EQ(rows.At(0).S("cne_PhnNum"), "13800000001");
}

}  // namespace

// ---------------------------------------------------------------------------
// delivery addresses

namespace {

// The address tests alternate between the read and the save route, so the path is a parameter here
// instead of being fixed as in Tip.
class CustAddrTest : public MasterFixture {
protected:
  ISuperObject Run(const char* path, const char* fun, const std::string& json) {
    return DataPostEx.Exe(path, fun, ISuperObject::Parse(json));
  }
  // The record is sent with ca_IsDef 0, so a default in these tests comes from ExLogstSaveDef and
  // not from saving. An empty id asks the save to assign one.
  ISuperObject SaveAddr(const std::string& id, const std::string& cust, const char* contact) {
    return Run("CustDBSave", "ExLogstSave",
               R"({"ca_ID":")" + id + R"(","ca_CnID":")" + cust + R"(","ca_Contact":")" + contact +
                   R"(","ca_Tel":"139","ca_Prv":"浙江","ca_City":"杭州","ca_Adr":"文一路","ca_IsDef":0,"State":1})");
  }
  // Counts in the table itself, because a second default row would not show in the single answer
  // of ExTipAddr. The id becomes a blob literal, so it must be plain hex digits.
  static int Defaults(const std::string& cust) {
    return static_cast<int>(SQLiteDB->GetValueI(
        "SELECT COUNT(*) AS n FROM c_customera WHERE ca_IsDef = 1 AND ca_CnID = x'" + cust + "'", "n"));
  }
};

const std::string kA1 = "AD000000000000000000000000000001", kA2 = "AD000000000000000000000000000002";

// The fallback answer is an object with the partner's phone but without a ca_Contact key, which
// lets a caller tell it from a stored address. With no contact to fall back on, as for K3, the
// answer is nil.
TEST_F(CustAddrTest, WithoutADefaultTheTipFallsBackToThePartnersOwnContact) {
  ISuperObject own = Run("CustDBRead", "ExTipAddr", R"({"ID":")" + fx::K1 + R"("})");
  ASSERT_TRUE(own.IsObject());
  EXPECT_EQ(own.S("ca_Tel"), "13800000001");
  EXPECT_FALSE(own.Has("ca_Contact"));
  EXPECT_TRUE(Run("CustDBRead", "ExTipAddr", R"({"ID":")" + fx::K3 + R"("})").IsNil());
}

// The steps build on one another: two addresses for K1, one for K3, then the default moves and is
// deleted. Reordering them changes the counts expected later.
TEST_F(CustAddrTest, SaveListDefaultAndDelete) {
  EXPECT_TRUE(TJons::IsValid(SaveAddr(kA1, fx::K1, "小王"), true));
  EXPECT_TRUE(TJons::IsValid(SaveAddr(kA2, fx::K1, "小李"), true));
  // an address without an id gets one
  ISuperObject fresh = SaveAddr("", fx::K3, "小赵");
  ASSERT_TRUE(TJons::IsValid(fresh, true));
  // A generated id has the same form as the fixed ones, 16 bytes written as 32 hex digits, and the
  // next check reads the address back by it.
  EXPECT_EQ(fresh.S("ca_ID").size(), 32u);
  EXPECT_EQ(Run("CustDBRead", "ExLogstRow", R"({"ID":")" + fresh.S("ca_ID") + R"("})").S("ca_Contact"), "小赵");

  // The third address belongs to K3, so a count of two also proves that the list is limited to the
  // asked partner.
  EXPECT_EQ(Run("CustDBRead", "ExLogstList", R"({"ID":")" + fx::K1 + R"("})").Length(), 2u);
  EXPECT_EQ(Run("CustDBRead", "ExLogstRow", R"({"ID":")" + kA2 + R"("})").S("ca_Contact"), "小李");

  // exactly one default, also when the chosen one is chosen again
  for (const std::string& pick : {kA1, kA2, kA2}) {
    EXPECT_TRUE(TJons::IsValid(Run("CustDBSave", "ExLogstSaveDef",
                                   R"({"ID":")" + pick + R"(","CnID":")" + fx::K1 + R"("})")));
    // The picks run kA1, kA2, kA2. The second must clear the first default, and the third must
    // leave the count at 1 where a toggle would bring it to 0.
    EXPECT_EQ(Defaults(fx::K1), 1) << pick;
  }
  EXPECT_EQ(Run("CustDBRead", "ExTipAddr", R"({"ID":")" + fx::K1 + R"("})").S("ca_Contact"), "小李");

  // The address deleted is the current default on purpose, so both the list and the fallback of
  // the tip can be checked afterwards.
  EXPECT_TRUE(TJons::IsValid(Run("CustDBSave", "ExLogstDel", R"({"ID":")" + kA2 + R"("})")));
  ISuperObject left = Run("CustDBRead", "ExLogstList", R"({"ID":")" + fx::K1 + R"("})");
  ASSERT_EQ(left.Length(), 1u);
  EXPECT_EQ(left.At(0).S("ca_ID"), kA1);
  // the deleted default no longer answers the tip: the partner's own contact does
  EXPECT_EQ(Run("CustDBRead", "ExTipAddr", R"({"ID":")" + fx::K1 + R"("})").S("ca_Tel"), "13800000001");
  // local writes wait for the upload
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS n FROM c_customera WHERE UpdateCt <> 0", "n"), 0);

  for (const char* bad : {R"({"ID":"?"})", R"({"ID":""})"}) {
    ISuperObject refused = Run("CustDBSave", "ExLogstDel", bad);
    EXPECT_FALSE(TJons::IsValid(refused)) << bad;
    EXPECT_EQ(refused.S("ResultMess"), "请选择有效的物流信息！");
  }
  // A default belongs to a partner, so an address id without CnID is refused even though kA1 still
  // exists.
  EXPECT_FALSE(TJons::IsValid(Run("CustDBSave", "ExLogstSaveDef", R"({"ID":")" + kA1 + R"("})")));
}

}  // namespace
