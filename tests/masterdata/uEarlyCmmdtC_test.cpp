// The commodity switches and price captions against the real server binary:
// what the page starts from, the save object (captions through the JSON
// model, hidden bits kept), the save into the session and the local book,
// and a refused save that leaves the session as it was.
#include <gtest/gtest.h>

#include <string>

#include "core/uSQLiteDB.h"
#include "masterdata/uEarlyCmmdtC.h"
#include "masterdata/uMasterdataRoutes.h"
#include "support/MainThreadLoop.h"
#include "support/StandInServer.h"
#include "support/TestTips.h"

namespace {

class EarlyCmmdtCTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    EnsureCoreApp();
    RegisterMasterdataRoutes();
  }
  TDemoServer Demo;
};

TEST_F(EarlyCmmdtCTest, CaptionsAndSwitchesReachTheServerTheBookAndTheSession) {
  // a new book: no switch, the usual captions
  TEarlyCmmdtC start;
  EXPECT_EQ(start.Bits(), 0);
  EXPECT_EQ(start.Captions()[0], "零售价");
  EXPECT_EQ(start.Captions()[5], "渠道价");

  // a caption with a double quote, a backslash and an empty one
  TEarlyCmmdtC::TCaptions typed = {"门\"市价", "底价", "批\\发", "", "网价", "渠道"};
  ISuperObject save = start.SaveObject(1 | 4 | 128, typed);
  EXPECT_EQ(save.I("ab_ID"), Demo.Ctx().B_ID());
  EXPECT_EQ(save.I("ab_IsCmS"), 1 | 4 | 128);
  ISuperObject captions = ISuperObject::Parse(save.S("ab_CmPrice"));
  ASSERT_TRUE(captions.IsObject()) << save.S("ab_CmPrice");
  EXPECT_EQ(captions.S("1"), "门\"市价");
  EXPECT_EQ(captions.S("3"), "批\\发");
  EXPECT_TRUE(captions.Has("4"));
  EXPECT_EQ(captions.S("4"), "");

  {
    TipLog tips;
    ASSERT_TRUE(TEarlyCmmdtC::Save(save, true)) << TFun::ListToStr(tips.tips, "|");
    EXPECT_EQ(tips.tips, std::vector<std::string>{"保存成功！"});
  }
  // at once in the session
  EXPECT_TRUE(Demo.Ctx().C_IsUnits());
  EXPECT_TRUE(Demo.Ctx().C_IsShel());
  EXPECT_TRUE(Demo.Ctx().C_IsUnit());
  EXPECT_FALSE(Demo.Ctx().C_IsSN());
  EXPECT_EQ(Demo.Ctx().GetPriCpt(1), "门\"市价");
  EXPECT_EQ(Demo.Ctx().GetPriCpt(4), "Vip价") << "an empty caption shows the level's usual one";
  EXPECT_EQ(Demo.Ctx().B_ID(), save.I("ab_ID")) << "the book keeps its id";
  // in the local book, as the server stored it
  const ISuperObject book = SQLiteDB->GetRow(diAccBook, "ab_ID = " + std::to_string(Demo.Ctx().B_ID()), "*", "", false);
  EXPECT_EQ(book.I("ab_IsCmS"), 1 | 4 | 128);
  EXPECT_EQ(ISuperObject::Parse(book.S("ab_CmPrice")).S("1"), "门\"市价");
  EXPECT_GT(book.I("UpdateCt"), 0);
  // the page opened again starts from the saved values
  TEarlyCmmdtC reopened;
  EXPECT_EQ(reopened.Bits(), 1 | 4 | 128);
  EXPECT_EQ(reopened.Captions()[0], "门\"市价");
  EXPECT_EQ(reopened.Captions()[2], "批\\发");
}

TEST_F(EarlyCmmdtCTest, HiddenBitsAreKeptAndUntickingAllStoresZero) {
  struct Case {
    const char* what;
    int64_t stored;
    int64_t ticked;
    int64_t saved;
  } cases[] = {
      {"every box unticked", 1 | 2 | 64, 0, 0},
      {"the hidden bit stays as stored", 256 | 8, 16, 256 | 16},
      {"a hidden bit cannot be ticked from the page", 0, 256 | 32, 32},
      {"bits beyond the switches are dropped", 0, 1024 | 1, 1},
  };
  for (const Case& c : cases) {
    ISuperObject data = ISuperObject::Object();
    data.SetI("ab_IsCmS", c.stored);
    data.SetS("ab_CmPrice", "");
    TEarlyCmmdtC page(data);
    EXPECT_EQ(page.SaveObject(c.ticked, page.Captions()).I("ab_IsCmS"), c.saved) << c.what;
  }
}

TEST_F(EarlyCmmdtCTest, ARefusedSaveLeavesTheSessionAsItWas) {
  TEarlyCmmdtC page;
  const std::string before = Demo.Ctx().C_CmPrice();
  struct Case {
    const char* what;
    std::function<void(ISuperObject&)> spoil;
    const char* refusal;
  } cases[] = {
      {"a caption longer than four characters", [](ISuperObject& o) { o.SetS("ab_CmPrice", R"({"1":"特别零售价格"})"); },
       "价格名称数据有误！"},
      {"captions that are not an object", [](ISuperObject& o) { o.SetS("ab_CmPrice", "零售价"); }, "价格名称数据有误！"},
      {"another book", [](ISuperObject& o) { o.SetI("ab_ID", 999); }, "账套有误！"},
  };
  for (const Case& c : cases) {
    ISuperObject save = page.SaveObject(2, page.Captions());
    c.spoil(save);
    TipLog tips;
    EXPECT_FALSE(TEarlyCmmdtC::Save(save, true)) << c.what;
    EXPECT_EQ(tips.tips, std::vector<std::string>{c.refusal}) << c.what;
    EXPECT_FALSE(Demo.Ctx().C_IsSN()) << c.what;
    EXPECT_EQ(Demo.Ctx().C_CmPrice(), before) << c.what;
  }
  Demo.Srv().Stop();
  TipLog tips;
  EXPECT_FALSE(TEarlyCmmdtC::Save(page.SaveObject(2, page.Captions()), true));
  EXPECT_FALSE(Demo.Ctx().C_IsSN());
  EXPECT_EQ(tips.tips.size(), 1u);
}

}  // namespace
