// The main window's rules without a widget: one table a rule, a row a case
// with what it must give. The window's own tests (uMainForm_test) check that
// the window shows what these give.
#include "shell/uMainFormRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(MainFormRules, TheScoreSplitsIntoTheTwoRewardCounters) {
  const struct {
    int score;
    const char* gold;     // score mod 100
    const char* yuanbao;  // score div 100
  } cases[] = {
      {0, "0枚恒币", "0枚恒锭"},        {7, "7枚恒币", "0枚恒锭"},          {99, "99枚恒币", "0枚恒锭"},
      {100, "0枚恒币", "1枚恒锭"},      {1234, "34枚恒币", "12枚恒锭"},     {1235, "35枚恒币", "12枚恒锭"},
      {10001, "1枚恒币", "100枚恒锭"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    const TScoreParts parts = SplitScore(c.score);
    EXPECT_EQ(parts.Large * 100 + parts.Small, c.score) << "nothing of the score is lost";
    EXPECT_EQ(GoldCaption(parts.Small), c.gold);
    EXPECT_EQ(YuanbaoCaption(parts.Large), c.yuanbao);
  }
}

TEST(MainFormRules, AFlashAlternatesRedAndWhiteAndEndsWhite) {
  // each tick as drawn: 'R' red at 11 point, 'W' white at 10 point
  const struct {
    const char* what;
    int ticks;
    const char* looks;
  } cases[] = {
      {"the flash of a change: ten ticks, red first", 10, "RWRWRWRWRW"},
      {"an odd count starts white", 3, "WRW"},
      {"a single tick", 1, "W"},
      {"no count: nothing to draw", 0, ""},
      {"a count below nothing: nothing to draw", -4, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TFlashCount flash;
    EXPECT_FALSE(flash.Active()) << "a counter starts still";
    flash.Start(c.ticks);
    std::string drawn;
    for (int guard = 0; guard < 100; ++guard) {
      const bool active = flash.Active();
      const std::optional<TFlashCount::TLook> look = flash.Tick();
      ASSERT_EQ(look.has_value(), active) << "a tick draws exactly while the counter is active";
      if (!look) break;
      EXPECT_EQ(look->PointSize, look->Red ? 11 : 10);
      drawn += look->Red ? 'R' : 'W';
    }
    EXPECT_EQ(drawn, c.looks);
    EXPECT_FALSE(flash.Active());
    EXPECT_FALSE(flash.Tick()) << "a spent flash stays spent";
  }
  // a new change starts the count again from its beginning
  TFlashCount flash;
  flash.Start(10);
  flash.Tick();
  flash.Tick();
  flash.Start(10);
  EXPECT_EQ(flash.Count(), 10);
  EXPECT_TRUE(flash.Tick()->Red);
}

TEST(MainFormRules, TheSyncButtonCountsTheRowsStillToUpload) {
  const struct {
    int rows;
    const char* caption;
  } cases[] = {
      {-2, "同步"},        {0, "同步"},           {1, "同步(1)"},          {999, "同步(999)"},
      {1000, "同步(999+)"}, {52000, "同步(999+)"},
  };
  for (const auto& c : cases) EXPECT_EQ(SyncCaption(c.rows), c.caption) << c.rows;
}

// The menu bar's right-hand buttons (恒锭, 恒币, +1000枚恒锭, 同步, 提醒列表):
// on a narrow window the optional ones give way from the left until the rest
// fit right of the menus; the sync and reminder buttons always stay.
TEST(MainFormRules, TheRightHandButtonsGiveWayOnANarrowWindow) {
  const std::vector<int> widths = {70, 70, 100, 50, 70};  // 360 in all
  const std::vector<bool> optional = {true, true, true, false, false};
  const std::vector<bool> all(5, true), clerk = {false, false, true, true, true};
  struct Case {
    const char* what;
    int room;
    std::vector<bool> wanted, shown;
  } cases[] = {
      {"room for all", 360, all, all},
      {"a pixel short: the first counter goes", 359, all, {false, true, true, true, true}},
      {"room for three", 220, all, {false, false, true, true, true}},
      {"room for two", 120, all, {false, false, false, true, true}},
      {"no room: the two that stay", 0, all, {false, false, false, true, true}},
      {"a clerk without counters has room", 220, clerk, clerk},
      {"a clerk on a narrower bar", 150, clerk, {false, false, false, true, true}},
  };
  for (const Case& c : cases) EXPECT_EQ(TopRightShown(c.room, widths, c.wanted, optional), c.shown) << c.what;
}

TEST(MainFormRules, EachColourTabHasItsColourAndAHueShowsItsTab) {
  const struct {
    int tag;
    TSkinColor color;
    int pressed;  // the tab shown pressed for the colour's hue
  } cases[] = {
      {13, {13, -63, 0}, 8},
      {60, {60, -50, 0}, 9},
      {260, {260, -50, 0}, 10},
      {40, {40, -80, 0}, 11},  // no tab of its own: the own colour
      {100, {100, -50, 0}, 11},
      {0, {0, -50, 0}, 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(ColorOfTag(c.tag), c.color);
    EXPECT_EQ(PressedColorItem(c.color.H), c.pressed);
  }
  EXPECT_EQ(DefaultSkinColor(), ColorOfTag(13)) << "as shipped: the first tab's colour";
}

TEST(MainFormRules, TheColourSettingIsWrittenAndReadBack) {
  const struct {
    TSkinColor color;
    const char* text;
  } written[] = {
      {{13, -63, 0}, R"({"H":13,"S":-63,"B":0})"},
      {{60, -50, 0}, R"({"H":60,"S":-50,"B":0})"},
      {{100, -20, 5}, R"({"H":100,"S":-20,"B":5})"},
  };
  for (const auto& c : written) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ColorJson(c.color), c.text);
    EXPECT_EQ(ParseColor(c.text), c.color);
  }

  const struct {
    const char* what;
    const char* text;
    std::optional<TSkinColor> color;
  } read[] = {
      {"members in another order", R"({"B":5,"S":-20,"H":100})", TSkinColor{100, -20, 5}},
      {"a member missing counts as 0", R"({"H":60})", TSkinColor{60, 0, 0}},
      {"an empty object", "{}", TSkinColor{0, 0, 0}},
      {"nothing", "", std::nullopt},
      {"a word", "浅蓝", std::nullopt},
      {"an array", "[60, -50, 0]", std::nullopt},
      {"a number", "60", std::nullopt},
  };
  for (const auto& c : read) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ParseColor(c.text), c.color);
  }
}

TEST(MainFormRules, TheZoomSettingGivesALevelAndItsPixelsPerInch) {
  const struct {
    int zoom;
    int level;
    int dpi;
  } cases[] = {{1, 1, 96}, {2, 2, 106}, {3, 3, 116}, {0, 1, 96}, {4, 1, 96}, {7, 1, 96}, {-2, 1, 96}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zoom);
    EXPECT_EQ(ZoomLevelOf(c.zoom), c.level);
    EXPECT_EQ(ZoomPixelsPerInch(c.zoom), c.dpi);
    EXPECT_EQ(ZoomPixelsPerInch(ZoomLevelOf(c.zoom)), c.dpi) << "the level keeps its pixels";
  }
}

TEST(MainFormRules, EachDocumentStateHasItsStamp) {
  const struct {
    TSeal seal;
    int image;  // 0: no stamp
  } cases[] = {
      {tslNode, 0}, {tslEdit, 1}, {tslAudit, 2}, {tslClose, 3},
      {tslDraft, 4}, {tslSubmit, 5}, {tslLock, 6}, {tslDel, 7},
  };
  for (const auto& c : cases) EXPECT_EQ(StampImage(c.seal), c.image) << TSealName(c.seal);
}

TEST(MainFormRules, TheStatusBarNamesTheBranchTheBookAndTheUser) {
  const struct {
    const char* what;
    std::string caption;
    const char* shown;
  } cases[] = {
      {"an opened branch: its name", BranchCaption("总部", true), "总部"},
      {"a branch not opened says so", BranchCaption("总部", false), "总部(未开账)"},
      {"a branch without a name still says so", BranchCaption("", false), "(未开账)"},
      {"the book with its period", BookCaption("默认账套", "2026年01月"), "默认账套(2026年01月)"},
      {"the book before a period is known", BookCaption("默认账套", ""), "默认账套()"},
      {"a user without a department", UserCaption("演示", ""), "演示"},
      {"a user with the department", UserCaption("演示", "销售部"), "演示【销售部】"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.caption, c.shown) << c.what;
}

TEST(MainFormRules, TheNetworkGaugeTakesTheWholeRatingWithinItsScale) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const struct {
    double speed;
    int position;
  } cases[] = {
      {0, 0},     {42.9, 42}, {99.99, 99}, {100, 100}, {100.5, 100},      {250, 100},
      {-0.5, 0},  {-7, 0},    {inf, 0},    {-inf, 0},  {std::nan(""), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(GaugePosition(c.speed), c.position) << c.speed;
}

TEST(MainFormRules, AGroupCloseTakesItsTabsAndNeverTheHomeTab) {
  // tabs 0 (home) to 3; the range closed, or none
  const struct {
    const char* what;
    int index;
    int last;
    TTabCloseType type;
    int from, to;  // from > to: none
  } cases[] = {
      {"close the second", 1, 3, tctCurr, 1, 1},
      {"close the last", 3, 3, tctCurr, 3, 3},
      {"the home tab itself is never closed", 0, 3, tctCurr, 1, 0},
      {"left of the third: the second only", 2, 3, tctLeft, 1, 1},
      {"left of the last: all but home", 3, 3, tctLeft, 1, 2},
      {"left of the second: only home, none", 1, 3, tctLeft, 1, 0},
      {"left of home: none", 0, 3, tctLeft, 1, -1},
      {"right of the second", 1, 3, tctRight, 2, 3},
      {"right of home: all but home", 0, 3, tctRight, 1, 3},
      {"right of the last: none", 3, 3, tctRight, 4, 3},
      {"all from any tab: all but home", 2, 3, tctAll, 1, 3},
      {"all from home", 0, 3, tctAll, 1, 3},
      {"all with home alone: none", 0, 0, tctAll, 1, 0},
      {"a tab past the last: none", 4, 3, tctAll, 1, 0},
      {"no tab under the mouse: none", -1, 3, tctRight, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TTabRange r = CloseRange(c.index, c.last, c.type);
    EXPECT_EQ(r.Empty(), c.from > c.to);
    if (!r.Empty()) {
      EXPECT_EQ(r.From, c.from);
      EXPECT_EQ(r.To, c.to);
      EXPECT_GE(r.From, 1) << "never the home tab";
      EXPECT_LE(r.To, c.last);
    }
  }
}

// The keys that bring another open page to the front (the portable text Qt
// makes of the key pressed), and the tab they bring: round, passing over
// tabs that may not come; no key without Ctrl, none with another modifier.
TEST(MainFormRules, PageKeysStepRoundTheTabsThatMayCome) {
  const struct {
    const char* key;
    int step;
  } keys[] = {
      {"Ctrl+Tab", 1},           {"Ctrl+PgDown", 1},   {"Ctrl+Shift+Tab", -1}, {"Ctrl+Shift+Backtab", -1},
      {"Ctrl+Backtab", -1},      {"Ctrl+PgUp", -1},    {"Tab", 0},             {"Backtab", 0},
      {"Shift+Backtab", 0},      {"PgDown", 0},        {"PgUp", 0},            {"Ctrl+Alt+Tab", 0},
      {"Alt+Tab", 0},            {"Ctrl+Shift+PgDown", 0}, {"Meta+Tab", 0},    {"", 0},
  };
  for (const auto& k : keys) EXPECT_EQ(PageStepOfKey(k.key), k.step) << k.key;

  const std::vector<bool> all(4, true);
  const std::vector<bool> thirdOff = {true, true, false, true};
  const std::vector<bool> onlyFirst = {true, false, false};
  const struct {
    const char* what;
    const std::vector<bool>* may;
    int from, step, want;
  } cases[] = {
      {"next", &all, 1, 1, 2},
      {"the last's next is the first", &all, 3, 1, 0},
      {"the one before", &all, 2, -1, 1},
      {"the first's one before is the last", &all, 0, -1, 3},
      {"a tab that may not come is passed over forward", &thirdOff, 1, 1, 3},
      {"and backward", &thirdOff, 3, -1, 1},
      {"no other tab may come: stays", &onlyFirst, 0, 1, 0},
      {"from none: the first", &all, -1, 1, 0},
      {"from none backward: the last", &all, -1, -1, 3},
      {"from past the end backward: the last that may come", &thirdOff, 5, -1, 3},
  };
  for (const auto& c : cases) EXPECT_EQ(PageStep(*c.may, c.from, c.step), c.want) << c.what;
  EXPECT_EQ(PageStep({}, 0, 1), -1) << "no tabs";
  EXPECT_EQ(PageStep({false, false}, -1, 1), -1) << "none may come";
}

TEST(MainFormRules, TheTabMenuOffersOnlyWhatItCanClose) {
  const struct {
    const char* what;
    int index;
    int count;
    TTabMenuState state;  // Opens, Curr, Left, Right
  } cases[] = {
      {"home alone: no menu", 0, 1, {false, false, false, false}},
      {"no tabs: no menu", -1, 0, {false, false, false, false}},
      {"on home of two: only the right", 0, 2, {true, false, false, true}},
      {"on the last of two: itself, nothing left but home", 1, 2, {true, true, false, false}},
      {"on the second of four", 1, 4, {true, true, false, true}},
      {"on the third of four", 2, 4, {true, true, true, true}},
      {"on the last of four", 3, 4, {true, true, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TTabMenuState st = TabMenuState(c.index, c.count);
    EXPECT_EQ(st.Opens, c.state.Opens);
    EXPECT_EQ(st.Curr, c.state.Curr);
    EXPECT_EQ(st.Left, c.state.Left);
    EXPECT_EQ(st.Right, c.state.Right);
    if (st.Opens && c.index >= 0 && c.index < c.count) {
      // an item is enabled exactly when its close would take a tab
      const int last = c.count - 1;
      EXPECT_EQ(st.Curr, !CloseRange(c.index, last, tctCurr).Empty());
      EXPECT_EQ(st.Left, !CloseRange(c.index, last, tctLeft).Empty());
      EXPECT_EQ(st.Right, !CloseRange(c.index, last, tctRight).Empty());
    }
  }
}

}  // namespace

// The window placed in the screen's area with its frame: the frame's title
// bar and borders stay inside the area too (a window of the area's size with
// a 20-pixel title bar above it pushed the status bar off a 1024 x 768
// screen); the design size where it fits, centred; never below the least
// size while the area has room for it, never beyond the area.
TEST(MainFormRules, TheWindowFitsTheScreenWithItsFrame) {
  const TWinFrame none{}, bar{1, 20, 1, 1};
  struct Case {
    const char* what;
    TWinRect avail;
    TWinFrame frame;
    TWinRect want;
  } cases[] = {
      {"1024 x 768, no frame known", {0, 0, 1024, 768}, none, {0, 0, 1024, 768}},
      {"1024 x 768 with a title bar", {0, 0, 1024, 768}, bar, {0, 0, 1022, 747}},
      {"1280 x 800, just the design size, with a title bar", {0, 0, 1280, 800}, bar, {0, 0, 1278, 779}},
      {"a large screen: the design size centred", {0, 0, 1920, 1080}, bar, {319, 129, 1280, 800}},
      {"an area beside a panel", {60, 30, 1024, 738}, bar, {60, 30, 1022, 717}},
      {"an area smaller than the least size", {0, 0, 800, 600}, bar, {0, 0, 798, 579}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TWinRect r = FitWindow(c.avail, c.frame, 1280, 800, 1000, 700);
    EXPECT_EQ(r, c.want) << r.X << "," << r.Y << " " << r.W << "x" << r.H;
    // the frame with the window inside the area
    EXPECT_GE(r.X, c.avail.X);
    EXPECT_GE(r.Y, c.avail.Y);
    EXPECT_LE(r.X + c.frame.Left + r.W + c.frame.Right, c.avail.X + c.avail.W);
    EXPECT_LE(r.Y + c.frame.Top + r.H + c.frame.Bottom, c.avail.Y + c.avail.H);
  }
  EXPECT_EQ(FitWindow({0, 0, 1100, 760}, bar, 1280, 800, 1000, 700).W, 1098) << "as wide as the area leaves";
  EXPECT_FALSE(none.Known());
  EXPECT_TRUE(bar.Known());
}

TEST(MainFormRules, TheQuitQuestionNamesThePagesWithUnsavedEdits) {
  const struct {
    std::vector<std::string> unsaved;
    const char* asked;
  } cases[] = {
      {{}, "确定要退出系统吗？"},
      {{"采购单"}, "以下单据有修改尚未保存：\r\n采购单\r\n确定要放弃修改，退出系统吗？"},
      {{"采购单", "销售出库"}, "以下单据有修改尚未保存：\r\n采购单\r\n销售出库\r\n确定要放弃修改，退出系统吗？"},
  };
  for (const auto& c : cases) EXPECT_EQ(QuitQuestion(c.unsaved), c.asked) << c.unsaved.size();
}

// Rows not yet uploaded: the offer to sync first names their count, and the
// quit question that follows says they stay until the next sync.
TEST(MainFormRules, QuittingWithRowsNotUploadedNamesTheirCount) {
  const struct {
    int notSync;
    std::vector<std::string> unsaved;
    const char* offer;
    const char* asked;
  } cases[] = {
      {0, {}, "", "确定要退出系统吗？"},
      {-1, {}, "", "确定要退出系统吗？"},
      {13, {},
       "还有13行数据未更新到服务器，是否先同步？\r\n确定：立即同步，完成后请再退出；取消：不同步，继续退出。",
       "还有13行数据未更新到服务器，将在下次同步时上传。\r\n确定要退出系统吗？"},
      {1, {"采购单"},
       "还有1行数据未更新到服务器，是否先同步？\r\n确定：立即同步，完成后请再退出；取消：不同步，继续退出。",
       "还有1行数据未更新到服务器，将在下次同步时上传。\r\n以下单据有修改尚未保存：\r\n采购单\r\n确定要放弃修改，退出系统吗？"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.notSync);
    EXPECT_EQ(SyncBeforeQuitQuestion(c.notSync), c.offer);
    EXPECT_EQ(QuitQuestion(c.unsaved, c.notSync), c.asked);
  }
}
