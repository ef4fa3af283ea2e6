// Partner changes and the partner list on a real database copy: the state
// rules, the refusal of id lists that are not ids, literal search texts, the
// list by creation day and by data scope, the import and the opening
// balances recomputed from the open items.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CustFixture.h"
#include "core/uUserContext.h"
#include "masterdata/uCustDBSave.h"
#include "shell/uUserMain.h"

namespace {

using fx::CustFixture;
using fx::F;
using fx::I;
using fx::S;

// Reads through TJons::S and returns a set, so the tests compare which partners were found and
// leave the order of the rows open.
std::set<std::string> Ids(const ISuperObject& rows) {
  std::set<std::string> ids;
  for (const ISuperObject& row : TJons::Arr(rows)) ids.insert(TJons::S(row, "cn_ID"));
  return ids;
}

// The state rows are not part of the fixture's data: a test that needs them calls PutStateRows
// first, and other tests may use the same ids for rows of their own.
class CustSaveTest : public CustFixture {
protected:
  // Partners for the state rules: balances above 0 block, below 0 do not.
  void PutStateRows() {
    // A receivable of 120 alone is enough to block this customer.
    fx::Put(diCust, {{"cn_ID", S(kOwes)}, {"cn_Name", S("欠款户")}, {"cn_IsCust", I(1)}, {"cn_FcAR", F(120)}});
    // The supplier blocks through the payable, which shows that both balance columns are looked at
    // and that half a unit already counts.
    fx::Put(diCust, {{"cn_ID", S(kOwed)}, {"cn_Name", S("应付户")}, {"cn_IsSupp", I(1)}, {"cn_FcAP", F(0.5)}});
    // Both balances are negative here, so a rule that tested for "not zero" instead of "above
    // zero" would wrongly block this partner.
    fx::Put(diCust, {{"cn_ID", S(kCredit)}, {"cn_Name", S("预收户")}, {"cn_IsCust", I(1)}, {"cn_FcAR", F(-80)},
                     {"cn_FcAP", F(-3)}});
    // One millionth is above zero but within the tolerance, so it has to count as settled.
    fx::Put(diCust, {{"cn_ID", S(kCents)}, {"cn_Name", S("尾差户")}, {"cn_IsCust", I(1)}, {"cn_FcAR", F(0.000001)}});
  }
  // The fallback of -1 keeps a row that is absent from being read as State 0, which is a real
  // state meaning deleted.
  static int64_t StateOf(const std::string& id) { return TJons::IV(Stored(id), "State", -1); }

  const std::string kOwes = "A5000000000000000000000000000005";
  const std::string kOwed = "B5000000000000000000000000000005";
  const std::string kCredit = "A6000000000000000000000000000006";
  const std::string kCents = "A7000000000000000000000000000007";
};

// The lookup answers the partner that already uses a phone number. It searches the side named by
// IsCust and leaves out the record being edited, so saving a partner with its own number unchanged
// finds no duplicate.
TEST_F(CustSaveTest, DuplicatePhoneCountsVoidedNotDeletedAndOnlyTheSameSide) {
  fx::Put(diCustE, {{"cne_ID", S(fx::OFF)}, {"cne_PhnNum", S("13900000009")}});  // OFF is voided
  fx::Put(diCust, {{"cn_ID", S(kOwes)}, {"cn_Name", S("已删户")}, {"cn_IsCust", I(1)}, {"State", I(0)}});
  fx::Put(diCustE, {{"cne_ID", S(kOwes)}, {"cne_PhnNum", S("13900000008")}});
  fx::Put(diCustE, {{"cne_ID", S(fx::S1)}, {"cne_PhnNum", S("13900000007")}});
  // The field own is the id of the record being edited and is empty for a new one. An empty want
  // means that no other partner may be reported.
  struct Case {
    std::string phone, own;
    bool isCust;
    std::string want;
  } cases[] = {
      {"13800000001", "", true, fx::K1},       // a valid customer
      {"13800000001", fx::K1, true, ""},       // the record's own number
      {"13800000001", "", false, ""},          // suppliers are the other side
      {"13900000009", "", true, fx::OFF},      // voided still counts
      {"13900000008", "", true, ""},           // deleted does not
      {"13900000007", "", false, fx::S1},
      {"13900000007", "", true, ""},
      {"1380000000%", "", true, ""},           // compared as it is, not as a pattern
  };
  for (const Case& c : cases) {
    // The request is built with setters instead of JSON text, so the phone reaches the handler
    // exactly as listed, including the percent sign.
    ISuperObject req = ISuperObject::Object();
    req.SetS("cne_PhnNum", c.phone);
    req.SetS("cne_ID", c.own);
    req.SetB("IsCust", c.isCust);
    ISuperObject row = DataPostEx.Exe("CustDBRead", "GetCommTel", req);
    // No match reads as an empty cn_ID, so one comparison serves both the hits and the misses.
    EXPECT_EQ(TJons::S(row, "cn_ID"), c.want) << c.phone << " " << c.own << " " << c.isCust;
    // A hit has to carry the name too, so that a message can say who holds the number.
    if (!c.want.empty()) {
      EXPECT_FALSE(TJons::S(row, "cn_Name").empty());
    }
  }
}

// Leaving the valid state, to 0 or to 2, is refused while a receivable or payable stands above the
// tolerance. Going back to 1 passes whatever the balance is, as the last case shows with 120 still
// open.
TEST_F(CustSaveTest, StateChangesBlockOnPositiveBalancesOnly) {
  PutStateRows();
  // The cases run in order on the same rows without a reset in between, so a case added in the
  // middle must reckon with the states left by the earlier ones.
  struct Case {
    std::string id;
    int state;
    bool ok;
  } cases[] = {
      {kOwes, 2, false},   {kOwes, 0, false},   {kOwed, 2, false},  // receivable / payable above 0
      {kCredit, 0, true},  {kCents, 2, true},                       // negative, within the tolerance
      {fx::K3, 2, true},   {kOwes, 1, true},                        // restoring never checks
  };
  for (const Case& c : cases) {
    // This must be read before the save, since a refusal is proved by the stored state staying
    // what it was.
    const int64_t before = StateOf(c.id);
    ISuperObject ans =
        Save("ExState", R"({"cn_ID":")" + c.id + R"(","State":)" + std::to_string(c.state) + "}");
    EXPECT_EQ(TJons::BV(ans, "Result"), c.ok) << c.id << " -> " << c.state;
    EXPECT_EQ(StateOf(c.id), c.ok ? c.state : before) << c.id;
    if (!c.ok) {
      // The message starts with the partner's name. It is compared with the Name in the answer,
      // and the next check ties that Name to the stored one.
      EXPECT_EQ(TJons::S(ans, "ResultMess"), TJons::S(ans, "Name") + "还有未结清的账，不能改变状态！");
      EXPECT_EQ(TJons::S(ans, "Name"), Col(c.id, "cn_Name"));
    }
  }
}

// The batch is not all or nothing: settled partners change, blocked ones stay as they are and are
// named, and Result is still true. Callers have to look at ResultMess to learn that some were
// skipped.
TEST_F(CustSaveTest, BatchStateSkipsAndNamesTheBlockedPartners) {
  PutStateRows();
  // Blocked and free partners alternate in the list, so stopping at the first blocked one would
  // leave K3 and kCredit unchanged and fail the checks below.
  ISuperObject ans = Save("ExBatState", R"({"IDList":")" + kOwes + "," + fx::K3 + "," + kCredit + "," + kOwed +
                                            R"(","State":2})");
  ASSERT_TRUE(TJons::BV(ans, "Result"));
  EXPECT_EQ(TJons::S(ans, "ResultMess"), "欠款户,应付户的账未结清。不能变更状态！");
  EXPECT_EQ(StateOf(fx::K3), 2);
  EXPECT_EQ(StateOf(kCredit), 2);
  EXPECT_EQ(StateOf(kOwes), 1);
  EXPECT_EQ(StateOf(kOwed), 1);

  // kOwes blocked a moment ago and still owes 120, yet restoring names nobody, because the
  // balances matter only when a partner leaves the valid state.
  ans = Save("ExBatState", R"({"IDList":")" + kOwes + "," + fx::K3 + R"(","State":1})");
  EXPECT_TRUE(TJons::BV(ans, "Result"));
  EXPECT_EQ(TJons::S(ans, "ResultMess"), "");
  EXPECT_EQ(StateOf(fx::K3), 1);
}

// A list is accepted or refused as a whole. One bad entry must stop the valid ids beside it from
// being changed.
TEST_F(CustSaveTest, IdListsThatAreNotIdsChangeNothing) {
  // The second and third texts begin with the real id K1, so a check of the first entry alone
  // would let them through. The last one has pieces that are too short, an empty piece and a
  // letter that is no hex digit.
  const std::string bad[] = {"x'00' OR 1=1", fx::K1 + ",x'00' OR 1=1", fx::K1 + "') OR ('1'='1", "", "A1,,G1"};
  // The stored records are compared as JSON text, so a change in any column they carry shows up
  // without naming the columns.
  const std::string before = Stored(fx::K1).AsJSon() + Stored(fx::K3).AsJSon() + Stored(fx::S1).AsJSon();
  for (const std::string& list : bad) {
    // One request carries the inputs of all four save functions, and its values, such as sign 3
    // and state 0, are ones the later count looks for.
    ISuperObject req = ISuperObject::Object();
    req.SetS("IDList", list);
    req.SetI("State", 0);
    req.SetI("cn_Sign", 3);
    req.SetS("cne_Node", "改");
    for (const char* fun : {"ExBatState", "ExBatSign", "ExBatNode", "ExInitPayList"}) {
      ISuperObject ans = DataPostEx.Exe("CustDBSave", fun, req);
      EXPECT_FALSE(TJons::BV(ans, "Result")) << fun << " " << list;
      EXPECT_EQ(TJons::S(ans, "ResultMess"), "请选择有效数据行！") << fun << " " << list;
    }
    // The opening balance list exists on the read route under the same name and must refuse these
    // lists too.
    EXPECT_FALSE(TJons::BV(DataPostEx.Exe("CustDBRead", "ExInitPayList", req), "Result")) << list;
  }
  EXPECT_EQ(Stored(fx::K1).AsJSon() + Stored(fx::K3).AsJSon() + Stored(fx::S1).AsJSon(), before);
  // The snapshots cover three partners. This count covers the whole table, where a condition that
  // had turned true for every row would leave its mark.
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM c_customer WHERE cn_Sign = 3 OR State = 0", "N"), 0);
}

// The single functions take cn_ID and the batch functions take IDList. The values differ, sign 4
// against 2, so a batch that reached K1 as well would be noticed.
TEST_F(CustSaveTest, SignsAndRemarksSingleAndBatch) {
  EXPECT_TRUE(TJons::BV(Save("ExSign", R"({"cn_ID":")" + fx::K1 + R"(","cn_Sign":4})"), "Result"));
  EXPECT_TRUE(TJons::BV(Save("ExBatSign", R"({"IDList":")" + fx::K3 + "," + fx::S1 + R"(","cn_Sign":2})"), "Result"));
  // The apostrophe must arrive in the column unchanged, neither ending the SQL text nor being
  // doubled in what is stored.
  EXPECT_TRUE(TJons::BV(Save("ExNode", R"({"cn_ID":")" + fx::K1 + R"(","cne_Node":"老客户'回访"})"), "Result"));
  EXPECT_TRUE(TJons::BV(Save("ExBatNode", R"({"IDList":")" + fx::K3 + "," + fx::S1 + R"(","cne_Node":"月结"})"),
                        "Result"));
  EXPECT_EQ(TJons::IV(Stored(fx::K1), "cn_Sign"), 4);
  EXPECT_EQ(TJons::IV(Stored(fx::K3), "cn_Sign"), 2);
  EXPECT_EQ(TJons::IV(Stored(fx::S1), "cn_Sign"), 2);
  EXPECT_EQ(Col(fx::K1, "cne_Node"), "老客户'回访");
  EXPECT_EQ(Col(fx::K1, "cne_PhnNum"), "13800000001");  // the remark alone is written
  EXPECT_EQ(Col(fx::K3, "cne_Node"), "月结");
  EXPECT_EQ(Col(fx::S1, "cne_Node"), "月结");
  // The single functions check their id as well, so a condition in place of an id is refused here
  // just as it is in a list.
  EXPECT_FALSE(TJons::BV(Save("ExSign", R"({"cn_ID":"x'00' OR 1=1","cn_Sign":4})"), "Result"));
}

// The partners come in pairs that differ only where a wildcard or quote would matter: A_1 and AB1,
// 100% and 1000, O'Neil and ONeil. If the text were used as a pattern, the twin would be found
// too.
TEST_F(CustSaveTest, SearchTextsMatchLiterally) {
  const struct {
    const char* id;
    const char* name;
    const char* phone;
  } partners[] = {
      {"A8000000000000000000000000000081", "A_1", "0571-100%"},
      {"A8000000000000000000000000000082", "AB1", "0571-1000"},
      {"A8000000000000000000000000000083", "100%", "0571-7"},
      {"A8000000000000000000000000000084", "1000", "0571-8"},
      {"A8000000000000000000000000000085", "O'Neil", "0571-9"},
      {"A8000000000000000000000000000086", "ONeil", "0571-10"},
  };
  // The partners are created through ExSave and not put straight into the tables, so names with a
  // quote or a percent sign pass through the save as well.
  for (const auto& p : partners) {
    ISuperObject rec = ISuperObject::Object();
    rec.SetS("cn_ID", p.id);
    rec.SetS("cn_Name", p.name);
    rec.SetS("cn_Code", "");
    rec.SetI("cn_IsCust", 1);
    rec.SetS("cne_PhnNum", p.phone);
    rec.SetS("cne_CTime", "2026-01-02");
    rec.SetI("State", 1);
    ASSERT_TRUE(TJons::BV(DataPostEx.Exe("CustDBSave", "ExSave", rec), "Result")) << p.name;
  }
  // This is the common front of the six ids, and the two digits appended in the cases complete it.
  const std::string id = "A80000000000000000000000000000";
  // The field want describes the list search. What the tip should find is worked out from it in
  // the loop.
  struct Case {
    std::string text;
    std::set<std::string> want;
  } cases[] = {
      {"A_1", {id + "81"}},
      {"100%", {id + "83", id + "81"}},  // the name, and a phone number holding it (list only)
      {"O'Neil", {id + "85"}},
      {"_", {id + "81"}},
      {"%", {id + "81", id + "83"}},
  };
  for (const Case& c : cases) {
    ISuperObject tip = ISuperObject::Object();
    tip.SetI("TypeID", 1);
    tip.SetS("Text", c.text);
    std::set<std::string> names = Ids(DataPostEx.Exe("CustDBRead", "ExTipData", tip));
    // The list also searches phone numbers while the tip does not, so only partners whose stored
    // name holds the text are kept. For 100% the list finds 83 by name and 81 by its phone
    // 0571-100%, which leaves 83 for the tip.
    std::set<std::string> wantTip;
    for (const std::string& w : c.want)
      if (TJons::S(Stored(w), "cn_Name").find(c.text) != std::string::npos) wantTip.insert(w);
    EXPECT_EQ(names, wantTip) << "ExTipData " << c.text;

    ISuperObject list = ISuperObject::Object();
    list.SetB("IsCust", true);
    list.SetS("TlpNum", c.text);
    EXPECT_EQ(Ids(DataPostEx.Exe("CustDBRead", "GetList", list)), c.want) << "GetList " << c.text;
  }
}

// Unlike the tip, the list shows voided partners unless Valid is set, which is why OFF appears in
// the first case and not in the second.
TEST_F(CustSaveTest, ListFiltersOwnerCategoryStateAndSide) {
  // K3 gets an owner and a creation day, OFF only the day after. This way the owner filter and the
  // date filter select different sets.
  fx::Put(diCustE, {{"cne_ID", S(fx::K3)}, {"cne_UserID", S(fx::USR)}, {"cne_CTime", S("2026-01-05")}});
  fx::Put(diCustE, {{"cne_ID", S(fx::OFF)}, {"cne_CTime", S("2026-01-06")}});
  struct Case {
    std::string query;
    std::set<std::string> want;
  } cases[] = {
      {R"({"IsCust":true})", {fx::K1, fx::K3, fx::WALK, fx::OFF}},
      {R"({"IsCust":true,"Valid":true})", {fx::K1, fx::K3, fx::WALK}},
      {R"({"IsCust":false})", {fx::S1}},
      {R"({"IsCust":true,"CustID":")" + fx::USR + R"("})", {fx::K3}},
      {R"({"IsCust":true,"CustType":")" + fx::T_CUPS + R"("})", {fx::K1}},
      {R"({"IsCust":true,"SDate":"2026-01-05","EDate":"2026-01-06"})", {fx::K3, fx::OFF}},
      {R"({"Data":{"IsCust":true,"SDate":"2026-01-06","EDate":"2026-01-06"}})", {fx::OFF}},
  };
  // Both days of the range are included: the 5th to the 6th finds K3 and OFF, and the 6th to the
  // 6th still finds OFF. The last case sends its filters inside a Data object, which must work the
  // same way.
  for (const Case& c : cases) EXPECT_EQ(Ids(Read("GetList", c.query)), c.want) << c.query;

  // The comparison above looks at ids only, so the joined columns are checked separately, here the
  // owner's name found through cne_UserID.
  ISuperObject rows = Read("GetList", R"({"IsCust":true,"CustID":")" + fx::USR + R"("})");
  ASSERT_EQ(rows.Length(), 1u);
  EXPECT_EQ(TJons::S(rows.At(0), "cne_UserNM"), "赵六");
  rows = Read("GetList", R"({"IsCust":true,"CustType":")" + fx::T_CUPS + R"("})");
  ASSERT_EQ(rows.Length(), 1u);
  EXPECT_EQ(TJons::S(rows.At(0), "cne_PhnNum"), "13800000001");
  // a category or owner that is not an id finds nothing and is not pasted into the query
  EXPECT_FALSE(TJons::IsValid(Read("GetList", R"({"IsCust":true,"CustType":"x' OR 1=1 --"})"), true));
}

// The import stores a creation time with hours, while the list is asked by plain days. The end day
// must therefore cover the whole day, or a partner created at 09:30 would be missing.
TEST_F(CustSaveTest, PartnerImportedTodayIsInTodaysList) {
  // The day is read once and used for both the record and the filter, so the two cannot disagree
  // if midnight passes during the test.
  const std::string today = TodayText();
  const std::string id = "A9000000000000000000000000000091";
  ISuperObject server = ISuperObject::Parse(
      R"({"CN":[{"cn_ID":")" + id + R"(","cn_Name":"导入客户","cn_IsCust":1,"UserCode":1001,"AccBookID":1,"State":1,"UpdateCt":77}],
          "CE":[{"cne_ID":")" + id + R"(","cne_PhnNum":"13700000001","cne_CTime":")" + today + R"( 09:30:00","UserCode":1001,"AccBookID":1,"State":1,"UpdateCt":77}],
          "T":[{"ct_ID":"7300000000000000000000000000000C","ct_Type":1,"ct_Name":"导入类","UserCode":1001,"AccBookID":1,"State":1,"UpdateCt":77}]})");
  // The handler is called directly because the test supplies the server's answer itself, as the
  // second argument, with an empty request as the first.
  TCustDBSave route;
  ASSERT_TRUE(TJons::BV(route.ExBatImport({}, server), "Result"));
  EXPECT_EQ(TJons::IV(Stored(id), "UpdateCt"), 77);  // written as the server sent it
  // The category comes in its own array beside the partner and its extension record, so the
  // partner's arrival alone would not prove that it was stored.
  EXPECT_EQ(SQLiteDB->GetValue(diType, "ct_ID = x'7300000000000000000000000000000C'", "ct_Name"), "导入类");

  ISuperObject req = ISuperObject::Object();
  req.SetB("IsCust", true);
  req.SetS("SDate", today);
  req.SetS("EDate", today);
  // An exact set is compared, so an older partner slipping into today's range fails the test just
  // as a missing import does.
  EXPECT_EQ(Ids(DataPostEx.Exe("CustDBRead", "GetList", req)), std::set<std::string>{id});
}

TEST_F(CustSaveTest, RestrictedUserSeesOwnPartnersAndTheSystemRows) {
  TTestLogon& me = logon;
  // K3 is given to the logged-on user and S1 to somebody else, so S1 missing from the tip for
  // customers and suppliers shows that the scope holds for both kinds.
  fx::Put(diCustE, {{"cne_ID", S(fx::K3)}, {"cne_UserID", S(me.UID)}});
  fx::Put(diCustE, {{"cne_ID", S(fx::S1)}, {"cne_UserID", S(fx::USR)}});
  TUserMain scoped;
  scoped.InitData(ISuperObject::Parse(R"({"User":{"us_CNID":")" + me.UID + R"("},"RoleG":{"prv_Me":0}})"));
  // The global points to a local object, so it has to be set back before this test ends and scoped
  // is destroyed.
  UserMainDB = &scoped;
  // The four answers are collected while the scope is in force and compared after the pointer is
  // reset, so the checks do not depend on the scope.
  const std::set<std::string> list = Ids(Read("GetList", R"({"IsCust":true})"));
  const std::set<std::string> tip = Ids(Read("ExTipData", R"({"TypeID":0})"));
  const std::set<std::string> tipA = Ids(Read("ExTipData", R"({"TypeID":7,"IsCustA":true})"));
  const std::string one = TJons::S(Read("ExTipData", R"({"ID":")" + fx::K1 + R"("})"), "ID");
  UserMainDB = nullptr;
  EXPECT_EQ(list, (std::set<std::string>{fx::K3, fx::WALK}));
  EXPECT_EQ(tip, (std::set<std::string>{fx::K3, fx::WALK}));
  EXPECT_EQ(tipA, (std::set<std::string>{fx::K3, fx::WALK, fx::USR}));  // staff rows stay pickable
  EXPECT_EQ(one, fx::K1);  // a document's own partner is still read by its id
  // the administrator's scope (the whole book) sees everything
  EXPECT_EQ(Ids(Read("GetList", R"({"IsCust":true})")), (std::set<std::string>{fx::K1, fx::K3, fx::WALK, fx::OFF}));
}

// The server's answer is merged into a database holding work that was not uploaded yet. Local
// fields must survive, and the balance must come from the open items instead of from the figure
// the server sent.
TEST_F(CustSaveTest, OpeningBalancesKeepLocalEditsAndAreRecomputedFromTheOpenItems) {
  // not yet uploaded: a rename and a sale
  ASSERT_TRUE(TJons::BV(Save("ExNode", R"({"cn_ID":")" + fx::K1 + R"(","cne_Node":"本地备注"})"), "Result"));
  // Setting UpdateCt to 0 marks the row as changed locally, and that mark is what the merge has to
  // respect when the server sends the old name.
  SQLiteDB->ExecSql("UPDATE c_customer SET cn_Name = '张三丰', UpdateCt = 0 WHERE cn_ID = x'" + fx::K1 + "'");
  PostSale(fx::K1, "D5000000000000000000000000000005", 100);
  // This fixes the starting point: the sale alone accounts for 100 before the opening item
  // arrives.
  ASSERT_DOUBLE_EQ(Num(fx::K1, "cn_FcAR"), 100);

  // the server's answer: the opening item (its residual as the server saw
  // it) and the partner as the server has it
  ISuperObject server = ISuperObject::Parse(
      R"({"F":[{"fc_ID":")" + fx::K1 + R"(","fc_TypeID":906,"fc_CustID":")" + fx::K1 +
      R"(","fc_Amount":300,"fc_RsdAmount":999,"UserCode":1001,"AccBookID":1,"AffltID":1,"State":1,"UpdateCt":9}],
          "C":[{"cn_ID":")" + fx::K1 + R"(","cn_Name":"张三","cn_FcAR":300,"cn_FcAP":0,"UserCode":1001,"AccBookID":1,"State":1,"UpdateCt":9}]})");
  // The route gets the server's answer directly, as in the import test, so no connection takes
  // part.
  TCustDBSave route;
  ASSERT_TRUE(TJons::BV(route.ExInitSave({}, server), "Result"));

  EXPECT_EQ(Col(fx::K1, "cn_Name"), "张三丰");
  EXPECT_EQ(Col(fx::K1, "cne_Node"), "本地备注");
  // The residual of 999 that was sent is not taken over. Nothing has been paid on the opening
  // item, so its residual is its amount of 300.
  EXPECT_DOUBLE_EQ(SQLiteDB->GetValueD(diFnC, "fc_ID = x'" + fx::K1 + "'", "fc_RsdAmount"), 300);
  const double balance = Num(fx::K1, "cn_FcAR");
  // The opening 300 and the local sale of 100 give 400. Taking the partner's figure from the
  // server would give 300, and trusting the sent residual would give 1099.
  EXPECT_DOUBLE_EQ(balance, 400);
  PostSale(fx::K1, "D5000000000000000000000000000005", 100);  // the same sale again: a recomputation
  // The sale is posted again under the same document id. Adding to the stored balance would give
  // 500, while summing the open items stays at 400.
  EXPECT_DOUBLE_EQ(Num(fx::K1, "cn_FcAR"), balance);
}

}  // namespace
