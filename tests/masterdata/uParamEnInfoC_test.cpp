// The company information against the real server binary: the remaining
// count of name changes as the page sends it and as the server keeps it, the
// completeness ratio, and every column stored on the server and locally; an
// unreachable server stores nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/uDBKey.h"
#include "core/uDBUpgrade.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "masterdata/uMasterdataRoutes.h"
#include "masterdata/uParamEnInfoC.h"
#include "support/DBFileDump.h"
#include "support/MainThreadLoop.h"
#include "support/StandInServer.h"
#include "support/TestTips.h"

namespace {

// The demo company's remaining name changes set in the server's file before
// the sign-on.
auto WithNameCount(int64_t count) {
  return [count](const std::string& storeFile) {
    TSQLiteDB db(storeFile);
    db.Open();
    db.ExecSql("UPDATE a_neinfo SET cef_CoNameEditNum = " + std::to_string(count) + " WHERE UserCode = 1");
  };
}

ISuperObject Shown(const std::string& name) {
  ISuperObject shown = ISuperObject::Object();
  shown.SetS("cef_CoName", name);
  for (const char* col : cEnInfoCols) shown.SetS(col, "");
  return shown;
}

ISuperObject LocalInfo() { return SQLiteDB->GetRow(diNeInfo, "1 = 1"); }

class EnInfoTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    EnsureCoreApp();
    RegisterMasterdataRoutes();
  }
};

TEST_F(EnInfoTest, TheNameCountIsSentAndKeptAsThePageRules) {
  struct Case {
    const char* what;
    int64_t count;       // remaining changes as read
    bool rename;         // the typed name differs from the one read
    bool sendsName;      // name and count are in the save object
    int64_t sentCount;   // the count sent
    int64_t storedCount; // the server's count afterwards
  };
  const Case cases[] = {
      {"count 0, name kept", 0, false, true, 0, 0},
      {"count 0, name changed anyway", 0, true, false, 0, 0},
      {"count 1, name changed", 1, true, true, 0, 0},
      {"count 3, changed and changed back", 3, false, true, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TDemoServer demo(WithNameCount(c.count));
    TEnInfoC info;
    ASSERT_TRUE(info.ReadData());
    const std::string old = info.OldCoName();
    ASSERT_FALSE(old.empty());
    EXPECT_EQ(info.OldCoNameEditNum(), c.count);
    EXPECT_EQ(info.CanRename(), c.count > 0);

    // changing back: typed with spaces around, the trimmed name is the old one
    const std::string typed = c.rename ? old + "商行" : " " + old + " ";
    ISuperObject save = info.SaveObject(Shown(typed));
    ASSERT_TRUE(save);
    EXPECT_EQ(save.Has("cef_CoName"), c.sendsName);
    EXPECT_EQ(save.Has("cef_CoNameEditNum"), c.sendsName);
    if (c.sendsName) {
      EXPECT_EQ(save.S("cef_CoName"), typed);
      EXPECT_EQ(save.I("cef_CoNameEditNum"), c.sentCount);
    }
    EXPECT_EQ(save.I("UserCode"), demo.Ctx().E_ID());

    ASSERT_TRUE(info.Save(save));
    const std::string storedName = c.rename && c.sendsName ? old + "商行" : old;
    EXPECT_EQ(info.Row().S("cef_CoName"), storedName);
    EXPECT_EQ(info.Row().I("cef_CoNameEditNum"), c.storedCount);
    EXPECT_EQ(LocalInfo().S("cef_CoName"), storedName);
    EXPECT_EQ(LocalInfo().I("cef_CoNameEditNum"), c.storedCount);
    EXPECT_EQ(demo.Ctx().E_CoNameEditNum(), c.storedCount) << "the logon context follows";
    // the page refills from what was stored
    EXPECT_EQ(info.OldCoName(), storedName);
    EXPECT_EQ(info.OldCoNameEditNum(), c.storedCount);
  }
}

TEST_F(EnInfoTest, TheServerKeepsItsOwnCountWhateverTheClientSends) {
  TDemoServer demo(WithNameCount(0));
  ISuperObject forged = ISuperObject::Object();
  forged.SetS("cef_CoName", "别的公司");
  forged.SetI("cef_CoNameEditNum", 5);
  ISuperObject answer = DataPostEx.Exe("EarlyDBSave", "EnInfo", forged, true);
  EXPECT_FALSE(answer.B("Result"));
  EXPECT_EQ(answer.S("ResultMess"), "企业名称已不能再修改！");
  EXPECT_NE(LocalInfo().S("cef_CoName"), "别的公司");

}

TEST_F(EnInfoTest, CompletenessCountsEveryMemberButItself) {
  struct Case {
    const char* what;
    std::vector<const char*> filled;  // columns given a text
    int64_t count;                    // remaining changes read
    int64_t ratio;
  };
  // 14 members counted when the name is sent (id, name, count, 11 columns),
  // 12 when it is left out
  const Case cases[] = {
      {"only the name", {}, 3, 3 * 100 / 14},
      {"half", {"cef_TaxNum", "cef_Contact", "cef_Tel", "cef_Prv"}, 3, 7 * 100 / 14},
      {"all", {"cef_TaxNum", "cef_Type", "cef_Contact", "cef_Industr", "cef_Tel", "cef_Date", "cef_MAreas",
               "cef_Prv", "cef_City", "cef_Adr", "cef_Node"}, 3, 100},
      {"name left out", {"cef_Tel"}, 0, 2 * 100 / 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TEnInfoC info;
    ISuperObject row = ISuperObject::Object();
    row.SetS("cef_CoName", "恒算商贸");
    row.SetI("cef_CoNameEditNum", c.count);
    info.SetRow(row);
    ISuperObject shown = Shown(c.count > 0 ? "恒算商贸" : "新名字");
    for (const char* col : c.filled) shown.SetS(col, "x");
    ISuperObject save = info.SaveObject(shown);
    ASSERT_TRUE(save);
    EXPECT_EQ(save.I("cef_DoneRatio"), c.ratio);
    EXPECT_EQ(save.NameAt(save.Count() - 1), "cef_DoneRatio") << "the ratio comes last";
  }
  // what the page refuses before anything is sent
  struct Bad {
    const char* col;
    std::string text;
    const char* message;
  } bad[] = {
      {"cef_CoName", "   ", "请输入公司名称！"},
      {"cef_CoName", std::string(31, 'x'), "公司名称不能超过30个字！"},
      {"cef_Tel", std::string(31, '1'), "业务电话不能超过30个字！"},
      {"cef_Node", std::string(1001, 'n'), "公司简介不能超过1000个字！"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.message);
    ISuperObject shown = Shown("恒算商贸");
    shown.SetS(b.col, b.text);
    EXPECT_EQ(TEnInfoC::CheckShown(shown), b.message);
    EXPECT_FALSE(TEnInfoC().SaveObject(shown));
  }
  ISuperObject chinese = Shown(std::string("恒算商贸有限公司") + "恒算商贸有限公司" + "恒算商贸有限公司" + "恒算商贸");
  EXPECT_EQ(TEnInfoC::CheckShown(chinese), "") << "30 characters, counted as characters";
}

// Every column of the page saved through the server and read back, here
// and on the server.
void ExpectEveryColumnStored() {
  TEnInfoC info;
  ASSERT_TRUE(info.ReadData());
  ISuperObject shown = Shown(info.OldCoName());
  const std::vector<std::pair<const char*, const char*>> values = {
      {"cef_TaxNum", "91310000MA1K"}, {"cef_Type", "2"},           {"cef_Contact", "王小明"},
      {"cef_Industr", "批发零售"},    {"cef_Tel", "021-5555'0101"}, {"cef_Date", "2020-05-06"},
      {"cef_MAreas", "五金/建材"},    {"cef_Prv", "上海市"},        {"cef_City", "上海市"},
      {"cef_Adr", "浦东新区\\1号"},   {"cef_Node", "第一行\r\n第二行"}};
  for (const auto& [col, text] : values) shown.SetS(col, text);
  ISuperObject save = info.SaveObject(shown);
  ASSERT_TRUE(info.Save(save));

  ISuperObject local = LocalInfo();
  ASSERT_TRUE(local);
  EXPECT_GT(local.I("UpdateCt"), 0) << "written as the server's row";
  for (const auto& [col, text] : values) {
    SCOPED_TRACE(col);
    EXPECT_EQ(info.Row().S(col), std::string(text)) << "the server's answer";
    EXPECT_EQ(local.S(col), std::string(text)) << "the local row";
  }
  EXPECT_EQ(local.I("cef_DoneRatio"), 100);

  // read again, as the page does when it opens
  TEnInfoC again;
  ASSERT_TRUE(again.ReadData());
  EXPECT_EQ(again.Row().S("cef_MAreas"), "五金/建材");
}

TEST_F(EnInfoTest, EveryColumnIsStoredOnTheServerAndLocally) {
  TDemoServer demo;
  ExpectEveryColumnStored();
}

// The server's file and this computer's both made by a build before the
// company page (without its columns and without the stamp) and upgraded as
// each program does at its start: the page's columns are stored and read
// back all the same, and every company row there was is kept.
TEST_F(EnInfoTest, EveryColumnIsStoredOnFilesUpgradedFromBeforeThePage) {
  std::string serverCompanies;
  TDemoServer demo([&](const std::string& storeFile) {
    dbfile::TakeBackCompanyPage(storeFile);
    serverCompanies = dbfile::Value(storeFile, "SELECT group_concat(UserCode || cef_Name, ';') FROM a_neinfo");
  });
  ASSERT_TRUE(demo.Reply().B("Result")) << "the server started on its upgraded file";
  // this computer's file: closed, made as before, upgraded, opened again
  const std::string local = SQLiteDB->FileName();
  SQLiteDB->CloseDB();
  dbfile::TakeBackCompanyPage(local);
  {
    const std::vector<std::string> cols = dbfile::ColumnNames(dbfile::Open(local, true).get(), "a_neinfo");
    ASSERT_EQ(std::count(cols.begin(), cols.end(), "cef_TaxNum"), 0);
  }
  const TDBUpgradeResult up = UpgradeDBFile(local);
  EXPECT_EQ(up.From, 0);
  EXPECT_EQ(up.To, cDBSchemaVersion);
  TSqlMerge::ClearColumnCache();
  SQLiteDB->Open();
  ASSERT_TRUE(demo.SignOn());

  ExpectEveryColumnStored();
  const std::string store = demo.Srv().DataFolder() + "/hs-server.db";
  EXPECT_EQ(dbfile::Value(store, "PRAGMA user_version"), std::to_string(cDBSchemaVersion));
  EXPECT_EQ(dbfile::Value(store, "SELECT cef_TaxNum FROM a_neinfo WHERE UserCode = " +
                                     std::to_string(demo.Ctx().E_ID())),
            "91310000MA1K");
  EXPECT_EQ(dbfile::Value(store, "SELECT group_concat(UserCode || cef_Name, ';') FROM a_neinfo"), serverCompanies);
}

TEST_F(EnInfoTest, AnUnreachableServerStoresNothing) {
  TDemoServer demo;
  TEnInfoC info;
  ASSERT_TRUE(info.ReadData());
  ISuperObject shown = Shown(info.OldCoName());
  shown.SetS("cef_Contact", "李四");
  ISuperObject save = info.SaveObject(shown);
  demo.Srv().Stop();
  EXPECT_FALSE(info.Save(save));
  EXPECT_EQ(LocalInfo().S("cef_Contact"), "");
  EXPECT_EQ(info.Row().S("cef_Contact"), "") << "the row read is kept";
}

// The columns of the company page on each width its window leaves it: at
// the design width (1024 x 768 and more) the two columns of 240 as laid out;
// narrower (an 800 x 600 screen leaves 597), both columns narrowed alike and
// the panel's inputs ending at its edge; below the least, the panel keeps
// its least width; wider, its design width.
TEST(EnInfoLayout, TheTwoColumnsNarrowAlikeToTheirLeast) {
  struct Case {
    int Given, Panel, Left, RightX, Right, Full;
  } cases[] = {
      {684, 684, 240, 444, 240, 592},  // the design: as laid out before
      {900, 684, 240, 444, 240, 592},  // wider: the design
      {597, 597, 196, 400, 197, 505},  // 800 x 600
      {524, 524, 160, 364, 160, 432},  // the least
      {400, 524, 160, 364, 160, 432},  // below it: the least
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Given);
    const TEnInfoColumns got = EnInfoColumns(c.Given);
    EXPECT_EQ(got.Panel, c.Panel);
    EXPECT_EQ(got.Left, c.Left);
    EXPECT_EQ(got.RightX, c.RightX);
    EXPECT_EQ(got.Right, c.Right);
    EXPECT_EQ(got.Full, c.Full);
    EXPECT_EQ(got.RightX + got.Right, got.Panel) << "the right column ends at the panel's edge";
    EXPECT_EQ(kEnInfoCptW + got.Full, got.Panel) << "so does an input across both";
    EXPECT_GE(std::min(got.Left, got.Right), kEnInfoLeastColW);
  }
}

}  // namespace
