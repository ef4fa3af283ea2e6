// Commodity saves against the real stand-in server on 127.0.0.1: the demo
// company signs on online into a database copy, TCommdt saves through
// "CmmdtDBSave" with the server first, and the local part writes what the
// server stored.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uLocalDB.h"
#include "core/uSQLiteDB.h"
#include "core/uServerDB.h"
#include "masterdata/uCmmdtClass.h"
#include "masterdata/uMasterdataRoutes.h"
#include "shell/uLogonDBSave.h"
#include "shell/uUserMain.h"
#include "support/MainThreadLoop.h"
#include "support/RefusingPort.h"
#include "support/StandInServer.h"
#include "support/TestDB.h"

namespace {

// Each test either drives a TCommdt or posts a request through DataPostEx, then reads the local
// b_cmmdt rows back, so the answer and the local copy are checked against each other. The fixture
// gives every test a fresh demo server, a local runner, a recorder for shown tips and one unit
// group. Row and Variants look at the database, while Grid and VariantID work on the variant list
// a TCommdt holds.
const std::string kBox = "CB000000000000000000000000000001";  // 个(12:盒;144:箱)

class CmmdtSaveTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    EnsureCoreApp();
    RegisterLogonDBSave();
    RegisterMasterdataRoutes();
  }

  void SetUp() override {
    DataPostEx.SetLocalRunner([](const std::string& req, std::string& ans) { TLocalDB().LocalData(req, ans); });
    Demo = std::make_unique<TDemoServer>();
    // A failed sign-on ends SetUp here and gtest skips the test body, but TearDown still runs.
    ASSERT_TRUE(Demo->Reply().B("Result"));
    // The hook captures this, so TearDown has to clear it before the fixture object goes away.
    TJons::SetTipHook([this](const std::string& t) { Tips.push_back(t); });
    ISuperObject unit = ISuperObject::Parse(R"j({"cu_Unt":"个(12:盒;144:箱)","State":1})j");
    unit.SetS("cu_ID", kBox);
    unit.SetI("UserCode", Demo->Ctx().E_ID());
    unit.SetI("AccBookID", Demo->Ctx().B_ID());
    // The group is written straight into the local database under the signed-on user and account
    // book, without a save request.
    SQLiteDB->IgnoreSync(diUnits, unit);
  }

  void TearDown() override {
    TJons::SetTipHook(nullptr);
    Demo.reset();
    DataPostEx.SetLocalRunner(nullptr);
  }

  // The id is pasted into an SQLite blob literal, so it must be an even number of hex digits. With
  // no matching row the result tests as false, which the refused save relies on.
  static ISuperObject Row(const std::string& id) {
    return SQLiteDB->GetRow(diCmmdt, "c_ID = x'" + id + "'", "c_MCode,c_Node,c_PrValue,UpdateCt,State", "", false);
  }
  // State is not filtered, so a removed variant still counts: two saved, one of them removed and
  // one added gives 3.
  static int64_t Variants(const std::string& mainID) {
    return SQLiteDB->ExecQry("SELECT COUNT(*) AS n FROM b_cmmdt WHERE c_PID = x'" + mainID + "'").At(0).I("n");
  }
  // The grid of the variant page read back into the commodity.
  static void Grid(TCommdt& cm, const std::vector<std::pair<std::string, std::string>>& rows) {
    cm.ClearPrList();
    // An empty id marks a variant not stored yet; the "1" is its state, which a removed row has
    // empty.
    for (const auto& [id, value] : rows) cm.AddPrList(id, "1", value, "", "10", "8", "9", "9", "9", "9");
  }
  // Returns an empty id when the value is not in the list, and passing that on to AddPrList would
  // make a new variant.
  static std::string VariantID(TCommdt& cm, const std::string& value) {
    for (const ISuperObject& row : cm.PrExcList())
      if (row.S("c_PrValue") == value) return row.S("c_ID");
    return "";
  }

  std::unique_ptr<TDemoServer> Demo;
  std::vector<std::string> Tips;
};

TEST_F(CmmdtSaveTest, TwoSavesInARowNeverShareACode) {
  std::set<std::string> codes;
  TCommdt cm;
  // A failed ASSERT inside the lambda leaves only the lambda, so the later saves still run. The
  // proposed code is read before Submit to compare it with the stored one, and ClearData returns
  // the object to dsInset for the next commodity.
  auto saveNext = [&](const std::string& name) {
    cm.SetName(name);
    const std::string proposed = cm.Code();
    ASSERT_TRUE(cm.CheckData()) << proposed;
    ASSERT_TRUE(cm.Submit()) << name;
    EXPECT_EQ(cm.State(), dsUpdate);
    EXPECT_EQ(Row(cm.ID()).S("c_MCode"), proposed);
    EXPECT_TRUE(codes.insert(proposed).second) << proposed << " given twice";
    cm.ClearData();
    EXPECT_EQ(cm.State(), dsInset);
  };
  saveNext("甲");
  saveNext("乙");
  // a save answer without the code list: the saved code joins the list read before
  DataPostEx.SetLocalRunner([](const std::string& req, std::string& ans) {
    TLocalDB().LocalData(req, ans);
    // Other requests keep their answer whole; only a save loses its CodeList, after the real local
    // part has run.
    if (ISuperObject::Parse(req).S("Fun") != "ExSave") return;
    ISuperObject env = ISuperObject::Parse(ans);
    env.O("val").Delete("CodeList");
    ans = env.AsJSon();
  });
  saveNext("丙");
  saveNext("丁");
  EXPECT_EQ(codes.size(), 4u);
  // The message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(Tips.empty()) << Tips.front();

  // the server keeps a code to one commodity as well (another client's list
  // may not know it yet)
  ISuperObject data = ISuperObject::Parse(R"({"Data":{"c_ID":"C7000000000000000000000000000007","c_Name":"戊"}})");
  data.O("Data").SetS("c_MCode", *codes.begin());
  // Posting directly goes round CheckData, so the refusal has to come from behind the request.
  ISuperObject r = DataPostEx.Exe("CmmdtDBSave", "ExSave", data, true);
  EXPECT_FALSE(r.B("Result"));
  EXPECT_EQ(r.S("ResultMess"), cMsgCmCodeRpt);
  EXPECT_FALSE(Row("C7000000000000000000000000000007"));
}

TEST_F(CmmdtSaveTest, ARetriedSaveStoresEachNewVariantOnceAndARemovedOneIsWrittenAndLeftOut) {
  TCommdt cm;
  cm.SetName("T恤");
  cm.SetPro("颜色");
  Grid(cm, {{"", "红"}, {"", "蓝"}});
  {
    TRefusingPort none;
    SetServerHost(none.Host());
    EXPECT_FALSE(cm.Submit());
    EXPECT_EQ(Tips.size(), 1u) << "the failure is shown";
    // The id must stay empty, or the retry would no longer count as a new commodity.
    EXPECT_EQ(cm.ID(), "") << "the object is as it was";
  }
  // The host set in the block above outlives it, so it is put back before the retry.
  SetServerHost(Demo->Srv().HostPort());
  Grid(cm, {{"", "红"}, {"", "蓝"}});
  ASSERT_TRUE(cm.Submit());
  const std::string id = cm.ID();
  ASSERT_FALSE(id.empty());
  // Exactly 2 shows that the failed attempt left no rows behind.
  EXPECT_EQ(Variants(id), 2);
  ASSERT_EQ(cm.PrExcList().Length(), 2u);
  EXPECT_EQ(cm.DataList().S("c_PrExcList"), "红,蓝");

  // the blue one removed in the grid (its state emptied), a green one added
  const std::string red = VariantID(cm, "红"), blue = VariantID(cm, "蓝");
  cm.ClearPrList();
  cm.AddPrList(red, "1", "红", "", "11", "8", "9", "9", "9", "9");
  cm.AddPrList(blue, "", "蓝", "", "10", "8", "9", "9", "9", "9");
  cm.AddPrList("", "1", "绿", "", "10", "8", "9", "9", "9", "9");
  ASSERT_TRUE(cm.Submit());
  std::set<std::string> answered;
  for (const ISuperObject& row : cm.PrExcList()) answered.insert(row.S("c_PrValue"));
  // The answer lists the two live variants while the table holds three, the blue one with State 0.
  EXPECT_EQ(answered, (std::set<std::string>{"红", "绿"}));
  EXPECT_EQ(Variants(id), 3);
  ISuperObject stored = Row(blue);
  EXPECT_EQ(stored.I("State"), 0) << "written, so removed here too";
  EXPECT_GT(stored.I("UpdateCt"), 0) << "a row as the server stamped it";
  TCommdt again;
  ASSERT_TRUE(again.ReadData(id));
  EXPECT_EQ(again.PrExcList().Length(), 3u) << "the commodity's own read returns it with its state";

  // a copy saves as a new commodity with new variants
  again.ClearID();
  ASSERT_TRUE(again.Submit());
  EXPECT_NE(again.ID(), id);
  EXPECT_EQ(again.Name(), "T恤_1");
  // All three rows that were read are copied, the removed blue one included, and the original
  // keeps its own three.
  EXPECT_EQ(Variants(again.ID()), 3);
  EXPECT_EQ(Variants(id), 3);
}

TEST_F(CmmdtSaveTest, ADefaultReceiptUnitReopensAsChosen) {
  TCommdt cm;
  cm.SetName("纸杯");
  cm.SetUnitID(kBox);
  // Choosing the group preselects 箱 for receipts, so 盒 below is a real departure from the default.
  EXPECT_EQ(cm.UnitIn(), "箱");
  cm.SetUnitIn("盒");
  ASSERT_TRUE(cm.Submit());
  TCommdt reopened;
  ASSERT_TRUE(reopened.ReadData(cm.ID()));
  EXPECT_EQ(reopened.UnitIn(), "盒");
  EXPECT_EQ(reopened.UnitOut(), "个");
  // the editor writes the group again on its first page and saves
  reopened.SetUnitID(kBox);
  // Setting the same group again must not bring 箱 back over the stored 盒.
  ASSERT_TRUE(reopened.Submit());
  TCommdt third;
  ASSERT_TRUE(third.ReadData(cm.ID()));
  EXPECT_EQ(third.UnitIn(), "盒");
}

TEST_F(CmmdtSaveTest, StateAndRemarkGoThroughTheServer) {
  std::vector<std::string> ids;
  for (const char* name : {"锅", "碗"}) {
    TCommdt cm;
    cm.SetName(name);
    ASSERT_TRUE(cm.Submit());
    ids.push_back(cm.ID());
  }
  auto send = [](const char* fun, const std::string& json) {
    return DataPostEx.Exe("CmmdtDBSave", fun, ISuperObject::Parse(json), true);
  };
  ISuperObject r = send("ExBatNode", R"({"IDList":")" + ids[0] + "," + ids[1] + R"(","Node":"易碎"})");
  ASSERT_TRUE(r.IsArray()) << r.AsJSon();
  EXPECT_EQ(r.Length(), 2u);
  for (const std::string& id : ids) EXPECT_EQ(Row(id).S("c_Node"), "易碎");

  const int64_t before = Row(ids[0]).I("UpdateCt");
  r = send("ExState", R"({"c_ID":")" + ids[0] + R"(","State":2})");
  EXPECT_TRUE(TJons::IsValid(r, true)) << r.AsJSon();
  EXPECT_EQ(Row(ids[0]).I("State"), 2);
  EXPECT_GT(Row(ids[0]).I("UpdateCt"), before);

  // an id list that is not a list of ids changes nothing
  for (const std::string& list : {std::string("x'00' OR 1=1"), ids[1] + ",1=1", std::string("")}) {
    // The second list starts with a valid id, which shows that a bad list is refused whole and not
    // applied in part. State 0 differs from both stored states, 2 and 1, so any write would show.
    SCOPED_TRACE(list);
    r = send("ExBatState", R"({"IDList":")" + list + R"(","State":0})");
    EXPECT_FALSE(r.B("Result"));
    EXPECT_EQ(Row(ids[0]).I("State"), 2);
    EXPECT_EQ(Row(ids[1]).I("State"), 1);
  }
  // The first commodity goes from 2 back to 1; the second already has 1 and must keep it.
  r = send("ExBatState", R"({"IDList":")" + ids[0] + "," + ids[1] + R"(","State":1})");
  EXPECT_TRUE(TJons::IsValid(r, true)) << r.AsJSon();
  for (const std::string& id : ids) EXPECT_EQ(Row(id).I("State"), 1);
}

}  // namespace
