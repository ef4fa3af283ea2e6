// The depot saves against the real server binary on 127.0.0.1, as the depot
// dialog, the bin window and the minimum-stock window send them: a new depot
// is known to the depot cache at once, the copy of the system depot is an
// ordinary depot, and bins and minimums leave quantity, value and price of
// the one stock row of a commodity and depot as local posting keeps them,
// even when the server holds that stock under another id with other figures.

#include <gtest/gtest.h>

#include <string>

#include "masterdata/uDepotEditC.h"
#include "masterdata/uDepotLowC.h"
#include "masterdata/uDepotPosC.h"
#include "server/DepotWorld.h"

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
