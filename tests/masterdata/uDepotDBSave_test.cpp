// The depot routes and the controllers of the depot screens over a copy of
// the database: the bin list is the company's and book's, bins and minimums
// touch one column of the one stock row of a commodity and depot, depot
// saves reach the depot cache at once, a copy of the system depot is an
// ordinary depot, and the rows the bin and minimum windows send.
//
// Then the saves as the controllers send them, through the stand-in server:
// a new depot is known to the depot cache at once, the copy of the system
// depot is an ordinary depot, and bins and minimums leave quantity, value and
// price of the one stock row of a commodity and depot as local posting keeps
// them, even when the server holds that stock under another id with other
// figures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DepotWorld.h"
#include "MasterFixture.h"
#include "core/uSQLMerge.h"
#include "masterdata/uDepotDBRead.h"
#include "masterdata/uDepotDBSave.h"
#include "masterdata/uDepotEditC.h"
#include "masterdata/uDepotLowC.h"
#include "masterdata/uDepotPosC.h"
#include "masterdata/uDepots.h"
#include "shell/uUserMain.h"
#include "support/TestTips.h"

namespace {

const std::string kBox = "个(12:盒)";  // a unit group

using fx::MasterFixture;

const std::string kNewInv = "F7000000000000000000000000000007";

class DepotRoutesTest : public MasterFixture {
protected:
  void TearDown() override {
    UserMain = nullptr;
    Depots = nullptr;
  }
  // The stock rows of a commodity in a depot.
  static ISuperObject Stock(const std::string& cm, const std::string& depot) {
    return SQLiteDB->ExecQry("SELECT HEX(i_ID) AS i_ID, i_Num, i_Amount, i_Price, i_Missing, i_DepotPost, i_Min, "
                             "State, UpdateCt FROM i_inv WHERE i_CmID = x'" + cm + "' AND i_DepotID = x'" + depot + "'");
  }
  static ISuperObject Row(const char* json) { return ISuperObject::Parse(json); }
};

TEST_F(DepotRoutesTest, BinListIsTheCompanysAndBooksValidCommodities) {
  // a commodity of another book and a voided one are not offered either
  fx::Put(diCmmdt, {{"c_ID", fx::S("C5000000000000000000000000000005")}, {"c_Name", fx::S("别账套杯")},
                    {"AccBookID", fx::I(2)}});
  fx::Put(diCmmdt, {{"c_ID", fx::S("C6000000000000000000000000000006")}, {"c_Name", fx::S("停用杯")},
                    {"State", fx::I(2)}});
  // the other company keeps stock of its commodity in our depot id
  fx::Put(diInv, {{"i_ID", fx::S("F9000000000000000000000000000009")}, {"i_CmID", fx::S(fx::OTHER)},
                  {"i_DepotID", fx::S(fx::D2)}, {"i_DepotPost", fx::S("X-99")}, {"UserCode", fx::I(2002)}});
  ISuperObject req = ISuperObject::Object();
  req.SetS("ID", fx::D2);
  ISuperObject rows = TDepotDBRead().ExReadPos(req, nullptr);
  std::vector<std::string> ids;
  for (const ISuperObject& r : rows) ids.push_back(r.S("c_ID"));
  EXPECT_EQ(ids, (std::vector<std::string>{fx::CUP, fx::PEN, fx::SN, fx::SVC}));
  ISuperObject cup = TJons::GetJArrRow("c_ID", fx::CUP, rows);
  EXPECT_EQ(cup.S("OldPos"), "A-01");
  EXPECT_EQ(cup.S("DepotNM"), "分仓");
  EXPECT_EQ(cup.S("CmCD"), "A001");
  EXPECT_EQ(cup.S("CmSpec"), "500ml");
  EXPECT_EQ(TJons::GetJArrRow("c_ID", fx::PEN, rows).S("OldPos"), "");
  req.SetS("ID", "x'00' OR 1=1");
  EXPECT_NE(Raised([&] { TDepotDBRead().ExReadPos(req, nullptr); }), "");

  // the bin rows of the book that are not deleted
  fx::Put(diDepotP, {{"dpp_ID", fx::S("E1000000000000000000000000000001")}, {"dpp_DepotID", fx::S(fx::D2)}});
  fx::Put(diDepotP, {{"dpp_ID", fx::S("E2000000000000000000000000000002")}, {"AccBookID", fx::I(2)}});
  fx::Put(diDepotP, {{"dpp_ID", fx::S("E3000000000000000000000000000003")}, {"State", fx::I(0)}});
  ISuperObject bins = TDepotDBRead().ExReadPList(nullptr, nullptr);
  ASSERT_EQ(bins.Length(), 1u);
  EXPECT_EQ(bins.At(0).S("dpp_DepotID"), fx::D2);
}

TEST_F(DepotRoutesTest, BinsAndMinimumsSetOneColumnOfTheOneStockRow) {
  // The server answers whole stock rows of its own: another id, stale
  // quantities, even State 0. Only the bin (or minimum) is taken.
  struct Case {
    const char* what;
    const char* fun;
    std::string cm, depot, answer;
    const char* field;
    std::string want;
  } cases[] = {
      {"bin of an existing row", "ExSavePos", fx::CUP, fx::D2,
       R"([{"i_ID":"AB000000000000000000000000000001","i_CmID":")" + fx::CUP + R"(","i_DepotID":")" + fx::D2 +
           R"(","i_DepotPost":"B-02","i_Num":1,"i_Amount":1,"i_Price":1,"State":0}])",
       "i_DepotPost", "B-02"},
      {"minimum of an existing row", "ExLowSave", fx::CUP, fx::D1,
       R"({"Data":[{"i_CmID":")" + fx::CUP + R"(","i_DepotID":")" + fx::D1 + R"(","i_Min":5,"i_Num":0,"State":0}]})",
       "i_Min", "5"},
      {"minimum cleared", "ExLowSave", fx::CUP, fx::D1,
       R"([{"i_CmID":")" + fx::CUP + R"(","i_DepotID":")" + fx::D1 + R"(","i_Min":0}])", "i_Min", "0"},
  };
  for (const Case& c : cases) {
    ISuperObject before = Stock(c.cm, c.depot);
    ASSERT_EQ(before.Length(), 1u) << c.what;
    ISuperObject answer = Row(c.answer.c_str());
    ISuperObject kept = std::string(c.fun) == "ExSavePos" ? TDepotDBSave().ExSavePos(nullptr, answer)
                                                         : TDepotDBSave().ExLowSave(nullptr, answer);
    ISuperObject after = Stock(c.cm, c.depot);
    ASSERT_EQ(after.Length(), 1u) << c.what << ": one stock row per commodity and depot";
    const ISuperObject a = after.At(0), b = before.At(0);
    EXPECT_EQ(a.S(c.field), c.want) << c.what;
    for (const char* k : {"i_ID", "i_Num", "i_Amount", "i_Price", "i_Missing", "State"})
      EXPECT_EQ(a.S(k), b.S(k)) << c.what << " " << k;
    EXPECT_EQ(a.I("UpdateCt"), 0) << c.what << ": uploaded with the next synchronisation";
    // rows the server answered with State 0 are not answered
    EXPECT_EQ(kept.Length(), answer.AsJSon().find("\"State\":0") == std::string::npos ? 1u : 0u) << c.what;
  }
  // a commodity without a stock row in the depot gets one, under the server's id
  TDepotDBSave::SetStockColumn(
      Row((R"([{"i_ID":")" + kNewInv + R"(","i_CmID":")" + fx::PEN + R"(","i_DepotID":")" + fx::D2 +
           R"(","i_DepotPost":"C-03","i_Num":7}])").c_str()),
      "i_DepotPost");
  ISuperObject pen = Stock(fx::PEN, fx::D2);
  ASSERT_EQ(pen.Length(), 1u);
  EXPECT_EQ(pen.At(0).S("i_ID"), kNewInv);
  EXPECT_EQ(pen.At(0).S("i_DepotPost"), "C-03");
  EXPECT_EQ(pen.At(0).D("i_Num"), 0) << "the quantity is posting's";
  EXPECT_EQ(pen.At(0).I("State"), 1);
  // a row without commodity or depot writes nothing at all
  EXPECT_NE(Raised([&] {
              TDepotDBSave::SetStockColumn(
                  Row((R"([{"i_CmID":")" + fx::SVC + R"(","i_DepotID":")" + fx::D2 +
                       R"(","i_DepotPost":"Z"},{"i_CmID":"","i_DepotPost":"Z"}])").c_str()),
                  "i_DepotPost");
            }),
            "");
  EXPECT_EQ(Stock(fx::SVC, fx::D2).Length(), 0u);
}

TEST_F(DepotRoutesTest, DepotSavesReachTheCacheAtOnce) {
  TDepots depots;
  ASSERT_EQ(depots.GetIDToName(fx::D1), "主仓");
  const std::string d5 = "D5000000000000000000000000000005";
  TDepotDBSave().ExSave(nullptr, Row((R"({"dp_ID":")" + d5 + R"(","dp_Name":"新仓","State":1,"UserCode":1001,)"
                                      R"("AccBookID":1,"UpdateCt":9})").c_str()));
  EXPECT_EQ(depots.GetNameToID("新仓"), d5);
  TDepotDBSave().ExBatNode(nullptr, Row((R"([{"dp_ID":")" + d5 + R"(","dp_Name":"新仓二","State":1,)"
                                         R"("UserCode":1001,"AccBookID":1}])").c_str()));
  EXPECT_EQ(depots.GetIDToName(d5), "新仓二");
  TDepotDBSave().ExState(nullptr, Row((R"({"dp_ID":")" + d5 + R"(","State":2})").c_str()));
  EXPECT_EQ(depots.GetIDToName(d5), "") << "voided";
  TDepotDBSave().ExBatState(nullptr, Row((R"([{"dp_ID":")" + d5 + R"(","State":1}])").c_str()));
  EXPECT_EQ(depots.GetIDToName(d5), "新仓二");
}

TEST_F(DepotRoutesTest, ADefaultDepotNoLongerValidFallsBackToTheSystemDepot) {
  TUserMain user;
  UserMain = &user;
  SetUserMainCtx(&logon);
  TDepots depots;
  for (const std::string& id : {fx::D3, fx::DX, std::string("D8000000000000000000000000000008")}) {
    user.InitData(ISuperObject::Parse(R"({"User":{"au_DefDepot":")" + id + R"("}})"));
    SetUserMainCtx(&logon);
    EXPECT_EQ(depots.Def_ID(), fx::D1) << id;
    EXPECT_EQ(depots.Def_Name(), "主仓") << id;
  }
  user.InitData(ISuperObject::Parse(R"({"User":{"au_DefDepot":")" + fx::D2 + R"("}})"));
  SetUserMainCtx(&logon);
  EXPECT_EQ(depots.Def_ID(), fx::D2);
  // the user's depot voided later is left at once
  TDepotDBSave().ExState(nullptr, Row((R"({"dp_ID":")" + fx::D2 + R"(","State":2})").c_str()));
  EXPECT_EQ(depots.Def_ID(), fx::D1);
}

TEST_F(DepotRoutesTest, EditorReadsAndCopies) {
  TDepotEditC edit;
  ASSERT_TRUE(edit.ReadDepot(fx::D1, false));
  EXPECT_EQ(edit.FData().S("dp_Name"), "主仓");
  EXPECT_EQ(edit.FData().I("dp_System"), 1);
  EXPECT_TRUE(edit.IsEditing());

  TDepotEditC copy;
  ASSERT_TRUE(copy.ReadDepot(fx::D1, true));
  EXPECT_EQ(copy.FData().S("dp_ID"), "");
  EXPECT_EQ(copy.FData().S("dp_Name"), "");
  EXPECT_EQ(copy.FData().I("dp_System"), 0) << "a copy of the system depot is an ordinary depot";
  EXPECT_EQ(copy.FData().S("dp_Tel"), "0571-1");
  EXPECT_FALSE(copy.IsEditing());

  TDepotEditC other;
  TipLog tips;
  EXPECT_FALSE(other.ReadDepot("D8000000000000000000000000000008", false));
  EXPECT_EQ(tips.tips, std::vector<std::string>{"仓库不存在或已删除！"});
  EXPECT_FALSE(other.IsEditing());
}

TEST_F(DepotRoutesTest, MinimumRowsToSend) {
  TDepotLowC low;
  low.FDataRows() = ISuperObject::Parse(
      R"([{"c_ID":"C1","i_Min":0,"State":1},{"c_ID":"C2","i_Min":0,"State":0},{"c_ID":"C3","i_Min":3,"State":0},
          {"c_ID":"C4","i_Min":0.000001,"State":0},{"c_ID":"C5","i_Min":2}])");
  ISuperObject rows = low.SaveRows();
  std::vector<std::string> sent;
  for (const ISuperObject& r : rows) {
    sent.push_back(r.S("i_CmID"));
    EXPECT_FALSE(r.Has("State")) << "an echo of the request must not delete the stock row";
    EXPECT_EQ(r.I("UserCode"), 1001);
  }
  EXPECT_EQ(sent, (std::vector<std::string>{"C1", "C3", "C5"}));

  struct {
    const char* typed;
    double stored;
  } mins[] = {{"-5", 0}, {"12.5", 12.5}, {"", 0}, {"abc", 0}, {"1e400", 0}, {" 3 ", 3}, {"0.1234567", 0.123457}};
  for (const auto& m : mins) {
    EXPECT_DOUBLE_EQ(low.SetMin(0, m.typed), m.stored) << m.typed;
    EXPECT_DOUBLE_EQ(low.FDataRows().At(0).D("i_Min"), m.stored) << m.typed;
  }
  TDepotLowC empty;
  TipLog tips;
  EXPECT_FALSE(empty.SaveData());
  EXPECT_EQ(tips.tips, std::vector<std::string>{"没有可保存的数据！请输入有效的数量"});
  EXPECT_FALSE(empty.ToInitData(""));
}

TEST_F(DepotRoutesTest, BinRowsOfADepotAndOfDocumentLines) {
  TDepots depots;
  Depots = &depots;
  TDepotPosC pos;
  ASSERT_TRUE(pos.ReadDepot(fx::D2));
  ISuperObject cup = TJons::GetJArrRow("c_ID", fx::CUP, pos.FData());
  EXPECT_EQ(cup.S("NewPos"), "A-01");
  EXPECT_EQ(cup.S("CmNM"), "水杯");
  EXPECT_EQ(cup.S("CmUnit"), "个,盒(12个),箱(144个)");
  EXPECT_FALSE(pos.IsForLines());

  // two lines of one commodity make one row, with the first bin given
  ISuperObject lines = ISuperObject::Parse(
      (R"([{"sre_CmID":")" + fx::CUP + R"(","sre_CmNM":"水杯","sre_Units":")" + kBox + R"(","sre_InvPos":""},)"
       R"({"sre_CmID":")" + fx::PEN + R"(","sre_CmNM":"笔","sre_InvPos":"P-1"},)"
       R"({"sre_CmID":")" + fx::CUP + R"(","sre_CmNM":"水杯","sre_InvPos":"A-09"},)"
       R"({"sre_CmID":"","sre_InvPos":""}])").c_str());
  pos.ReadLines(fx::D2, lines);
  ASSERT_EQ(pos.FData().Length(), 2u);
  EXPECT_TRUE(pos.IsForLines());
  EXPECT_EQ(pos.FData().At(0).S("c_ID"), fx::CUP);
  EXPECT_EQ(pos.FData().At(0).S("OldPos"), "A-09");
  EXPECT_EQ(pos.FData().At(0).S("DepotNM"), "分仓");
  EXPECT_EQ(pos.FData().At(0).S("CmUnit"), "个,盒(12个)");
  EXPECT_FALSE(pos.FData().At(0).Has("CmCD"));
  // unchanged and emptied bins are not sent
  pos.SetNewPos(0, " B-01 ");
  pos.SetNewPos(1, "");
  ISuperObject rows = pos.SaveRows();
  ASSERT_EQ(rows.Length(), 1u);
  EXPECT_EQ(rows.At(0).S("i_CmID"), fx::CUP);
  EXPECT_EQ(rows.At(0).S("i_DepotID"), fx::D2);
  EXPECT_EQ(rows.At(0).S("i_DepotPost"), "B-01");
  pos.SetNewPos(0, "A-09");
  TipLog tips;
  EXPECT_FALSE(pos.SaveData());
  EXPECT_EQ(tips.tips, std::vector<std::string>{"录入有效数据后再保存！"});
}

}  // namespace

namespace {

using namespace depotworld;

class DepotServerTest : public ::testing::Test {
 protected:
  void SetUp() override { W.Start(); }
  TDepotWorld W;
  TDepots& FDepots = W.Cache;
};

TEST_F(DepotServerTest, ANewDepotIsKnownAtOnceAndACopyOfTheSystemDepotIsOrdinary) {
  ASSERT_EQ(FDepots.Def_ID(), kSys) << "the cache is read before the save";
  TDepotEditC edit;
  edit.FData().SetS("dp_Name", "新仓");
  edit.FData().SetI("AffltID", 1);
  edit.FData().SetI("dp_IsPos", 1);
  ASSERT_TRUE(edit.SaveData());
  const std::string id = edit.FData().S("dp_ID");
  ASSERT_EQ(id.size(), 32u);
  EXPECT_EQ(FDepots.GetNameToID("新仓"), id);
  EXPECT_TRUE(FDepots.GetIsPost(id));
  EXPECT_GT(SQLiteDB->GetValueI(diDepot, "dp_ID = x'" + id + "'", "UpdateCt"), 0) << "written as a server row";

  TDepotEditC copy;
  ASSERT_TRUE(copy.ReadDepot(kSys, true));
  copy.FData().SetS("dp_Name", "总仓二");
  ASSERT_TRUE(copy.SaveData());
  const std::string copyID = copy.FData().S("dp_ID");
  EXPECT_NE(copyID, kSys);
  EXPECT_EQ(copy.FData().I("dp_System"), 0);
  EXPECT_EQ(SQLiteDB->GetValueI(diDepot, "dp_ID = x'" + copyID + "'", "dp_System"), 0);
  EXPECT_EQ(FDepots.GetNameToID("总仓二"), copyID);
  EXPECT_EQ(FDepots.Def_ID(), kSys) << "still the one system depot";

  // a request that claims the system flag for a new depot does not get it
  ISuperObject forged = Depot("5D000000000000000000000000000009", "伪造仓", 1, 0);
  ISuperObject saved = DataPostEx.Exe("DepotDBSave", "ExSave", forged, true);
  ASSERT_TRUE(TJons::IsValid(saved)) << saved.AsJSon();
  EXPECT_EQ(SQLiteDB->GetValueI(diDepot, "dp_ID = x'5D000000000000000000000000000009'", "dp_System"), 0);
  // and an edit of the system depot keeps it
  TDepotEditC sys;
  ASSERT_TRUE(sys.ReadDepot(kSys, false));
  sys.FData().SetS("dp_Tel", "0571-9");
  ASSERT_TRUE(sys.SaveData());
  EXPECT_EQ(sys.FData().I("dp_System"), 1);

  // state and remark commands of the list
  ISuperObject node = ISuperObject::Object();
  node.SetS("IDList", id + "," + copyID);
  node.SetS("Node", "盘点中");
  ISuperObject noted = DataPostEx.Exe("DepotDBSave", "ExBatNode", node, true);
  ASSERT_EQ(noted.Length(), 2u) << noted.AsJSon();
  EXPECT_EQ(SQLiteDB->GetValue(diDepot, "dp_ID = x'" + copyID + "'", "dp_Node"), "盘点中");
  ISuperObject state = ISuperObject::Object();
  state.SetS("dp_ID", copyID);
  state.SetI("State", 2);
  ASSERT_TRUE(TJons::IsValid(DataPostEx.Exe("DepotDBSave", "ExState", state, true)));
  EXPECT_EQ(FDepots.GetIDToName(copyID), "") << "voided depots leave the cache at once";
  state.SetS("dp_ID", "x'00' OR 1=1");
  EXPECT_FALSE(TJons::IsValid(DataPostEx.Exe("DepotDBSave", "ExState", state, true)));
}

TEST_F(DepotServerTest, BinsAndMinimumsKeepTheStockRowAsPostingKeepsIt) {
  auto expectFigures = [](const char* step) {
    ISuperObject rows = LocalStock(kCup, kBins);
    ASSERT_EQ(rows.Length(), 1u) << step << ": one stock row per commodity and depot";
    EXPECT_EQ(rows.At(0).S("i_ID"), kLocalInv) << step;
    EXPECT_DOUBLE_EQ(rows.At(0).D("i_Num"), 100) << step;
    EXPECT_DOUBLE_EQ(rows.At(0).D("i_Amount"), 150) << step;
    EXPECT_DOUBLE_EQ(rows.At(0).D("i_Price"), 1.5) << step;
    EXPECT_EQ(rows.At(0).I("State"), 1) << step;
  };
  TDepotPosC pos;
  ASSERT_TRUE(pos.ReadDepot(kBins));
  ASSERT_EQ(pos.FData().Length(), 2u);
  pos.SetNewPos(0, "A-01");
  ASSERT_TRUE(pos.SaveData());
  expectFigures("bin");
  EXPECT_EQ(LocalStock(kCup, kBins).At(0).S("i_DepotPost"), "A-01");

  TDepotLowC low;
  ASSERT_TRUE(low.ToInitData(kBins));
  ASSERT_EQ(low.FDataRows().Length(), 2u);
  ISuperObject cup = TJons::GetJArrRow("c_ID", kCup, low.FDataRows());
  EXPECT_EQ(cup.I("State"), 1);
  EXPECT_EQ(cup.S("CName"), "水杯");
  EXPECT_EQ(TJons::GetJArrRow("c_ID", kPen, low.FDataRows()).I("State"), 0) << "no stock row";
  const int cupIdx = TJons::S(low.FDataRows().At(0), "c_ID") == kCup ? 0 : 1;
  low.SetMin(cupIdx, "8");
  ASSERT_TRUE(low.SaveData());
  expectFigures("minimum");
  EXPECT_DOUBLE_EQ(LocalStock(kCup, kBins).At(0).D("i_Min"), 8);

  // cleared: the stock row is sent with 0, and 0 is stored
  ASSERT_TRUE(low.ToInitData(kBins));
  EXPECT_DOUBLE_EQ(TJons::GetJArrRow("c_ID", kCup, low.FDataRows()).D("i_Min"), 8);
  low.SetMin(cupIdx, "-3");
  ASSERT_EQ(low.SaveRows().Length(), 1u) << "the pen has neither stock row nor minimum";
  ASSERT_TRUE(low.SaveData());
  expectFigures("minimum cleared");
  EXPECT_DOUBLE_EQ(LocalStock(kCup, kBins).At(0).D("i_Min"), 0);
  ASSERT_TRUE(low.ToInitData(kBins));
  EXPECT_DOUBLE_EQ(TJons::GetJArrRow("c_ID", kCup, low.FDataRows()).D("i_Min"), 0) << "stored on the server too";

  // a minimum for a commodity without a stock row makes one row, on both sides under one id
  low.SetMin(1 - cupIdx, "4");
  ASSERT_TRUE(low.SaveData());
  ISuperObject pen = LocalStock(kPen, kBins);
  ASSERT_EQ(pen.Length(), 1u);
  EXPECT_DOUBLE_EQ(pen.At(0).D("i_Min"), 4);
  ISuperObject server = TJons::GetJArrRow("i_ID", pen.At(0).S("i_ID"), W.ServerRows("i_inv"));
  EXPECT_TRUE(server.IsObject()) << "the server's new stock row has the local id";
}

TEST_F(DepotServerTest, ASavedBinReachesEveryLineOfItsCommodity) {
  ISuperObject lines = ISuperObject::Parse(
      (R"([{"sre_CmID":")" + kCup + R"(","sre_CmNM":"水杯","sre_InvPos":""},)"
       R"({"sre_CmID":")" + kPen + R"(","sre_CmNM":"笔","sre_InvPos":"P-1"},)"
       R"({"sre_CmID":")" + kCup + R"(","sre_CmNM":"水杯","sre_InvPos":""}])").c_str());
  TDepotPosC pos;
  pos.ReadLines(kBins, lines);
  ASSERT_EQ(pos.FData().Length(), 2u);
  pos.SetNewPos(0, "B-07");
  ASSERT_TRUE(pos.SaveData());
  EXPECT_EQ(lines.At(0).S("sre_InvPos"), "B-07");
  EXPECT_EQ(lines.At(2).S("sre_InvPos"), "B-07");
  EXPECT_EQ(lines.At(1).S("sre_InvPos"), "P-1");
  EXPECT_EQ(LocalStock(kCup, kBins).At(0).S("i_DepotPost"), "B-07");
}

}  // namespace
