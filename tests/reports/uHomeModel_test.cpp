// The home page's decisions without a widget: geometry, placement, masks,
// indicator rows and tiles, the tip formatter, the reminder calendar, the
// tickers over a stepped clock, pie slices and the configuration dialog.
#include <algorithm>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "reports/uHomeModel.h"

namespace {

ISuperObject P(const std::string& text) { return ISuperObject::Parse(text); }

// A definition row.
ISuperObject Def(int64_t id, int64_t idx, int type, const std::string& cpt = "", const std::string& unit = "",
                 int img = 1) {
  ISuperObject d = ISuperObject::Object();
  d.SetI("h_ID", id);
  d.SetI("h_Idx", idx);
  d.SetI("h_ShowType", type);
  d.SetS("h_Caption", cpt);
  d.SetS("h_Unit", unit);
  d.SetI("h_ImgIdx", img);
  d.SetI("State", 1);
  return d;
}

// The 27 indicators (bits 1 … 2^26), trends 2001-2005, ratios 3001-3007,
// lists 5001-5012, like the shipped rows.
ISuperObject AllDefs() {
  ISuperObject a = ISuperObject::Array();
  for (int i = 0; i < 27; ++i)
    a.Add(Def(1001 + i, int64_t(1) << i, 1, "甲" + std::to_string(i) + ",乙,笔数%.0f笔,乙%.2f", "元,笔"));
  for (int i = 0; i < 5; ++i) a.Add(Def(2001 + i, int64_t(1) << i, 2, "走势" + std::to_string(i)));
  for (int i = 0; i < 7; ++i) a.Add(Def(3001 + i, int64_t(1) << i, 3, "比例" + std::to_string(i)));
  for (int i = 0; i < 12; ++i) a.Add(Def(5001 + i, int64_t(1) << i, 4, "列表" + std::to_string(i)));
  return a;
}

// An indicator answer member.
ISuperObject Ind(const std::string& c1, double n1, double n2, double t1 = 0, bool zero = false) {
  ISuperObject m = ISuperObject::Object();
  m.SetI("ShowType", 1);
  m.SetI("ImgIdx", 3);
  m.SetS("Cpt_1", c1);
  m.SetS("Cpt_2", "乙");
  m.SetS("Unt_1", "元");
  m.SetS("Unt_2", "笔");
  m.SetD("Num_1", n1);
  m.SetD("Num_2", n2);
  m.SetD("Tip_1", t1);
  m.SetD("Tip_2", 0);
  m.SetB("IsZero", zero);
  return m;
}

const std::string kMe = "AB000000000000000000000000000001";
const std::string kColleague = "AB000000000000000000000000000002";
const std::string kThird = "AB000000000000000000000000000003";

ISuperObject Note(int list, const std::string& from, const std::string& to, int count, const std::string& toDate = "",
                  int week = 0, int month = 0) {
  ISuperObject r = ISuperObject::Object();
  r.SetI("nt_NtList", list);
  r.SetS("nt_FromUserID", from);
  r.SetS("nt_ToUserID", to);
  r.SetI("nt_Count", count);
  r.SetS("nt_ToDate", toDate);
  r.SetI("nt_ToWeek", week);
  r.SetI("nt_ToMonth", month);
  r.SetI("nt_End", 0);
  r.SetI("State", 1);
  return r;
}

TEST(HomeModelGeometry, BoundsByZoomAndWidth) {
  struct Case {
    int zoom, width, vs;
    THomeGrid grid;
    THomeRect want;
  } cases[] = {
      // zoom 3, row 2 span 2: top 173, height 316
      {3, 1212, 12, {2, 2, 1, 5}, {10, 173, 490, 316}},
      {1, 1212, 12, {2, 2, 1, 5}, {10, 148, 490, 266}},
      {2, 1212, 12, {2, 2, 1, 5}, {10, 160, 490, 290}},
      // the indicator widget at (4,4,11,2) and the top bar at (1,1,1,10) on a 1366 page
      {1, 1366, 17, {4, 4, 11, 2}, {1130, 424, 214, 542}},
      {1, 1366, 17, {1, 1, 1, 10}, {10, 10, 1110, 128}},
      {1, 1920, 17, {1, 3, 11, 2}, {1590, 10, 306, 404}},
  };
  for (const Case& c : cases) {
    const THomeRect r = THomeModel::Bounds(c.grid, THomeModel::ColUnit(c.width, c.vs), THomeModel::RowUnit(c.zoom));
    EXPECT_EQ(r, c.want) << "zoom " << c.zoom << " width " << c.width << " row " << c.grid.Row << " col "
                         << c.grid.Col << ": got " << r.Left << "," << r.Top << "," << r.Width << "," << r.Height;
  }
  // a narrow page keeps the least column (the calendar's two columns hold
  // its days) and scrolls sideways: the panel is the twelve columns wide
  EXPECT_EQ(THomeModel::ColUnit(5, 17), cHomeLeastColUnit);  // a page narrower than the scroll bar
  struct Width {
    int scroll, vs, col, panel;
  } widths[] = {
      {1366, 17, 112, 1349},              // wide: the page's width, as before
      {1000, 17, 81, 983},                // 1024 by 768: unchanged
      {776, 17, cHomeLeastColUnit, 960},  // 800 by 600: the least column, scrolled
      {0, 17, cHomeLeastColUnit, 960},
  };
  for (const Width& w : widths) {
    EXPECT_EQ(THomeModel::ColUnit(w.scroll, w.vs), w.col) << w.scroll;
    EXPECT_EQ(THomeModel::PanelWidth(w.scroll, w.vs), w.panel) << w.scroll;
    // the right-most widget (the calendar, columns 11 and 12) ends within the panel
    const THomeRect day = THomeModel::Bounds({1, 3, 11, 2}, w.col, 128);
    EXPECT_LE(day.Left + day.Width, w.panel) << w.scroll;
    EXPECT_GE(day.Width, 2 * cHomeLeastColUnit - 10) << w.scroll;
  }
  EXPECT_EQ(THomeModel::PanelHeight({{10, 10, 5, 128}, {10, 424, 5, 542}}), 986);
}

TEST(HomeModelPlacement, CursorAndMasks) {
  // one trend and two ratios: (2,6), (4,1), (4,6)
  ISuperObject defs = ISuperObject::Array();
  defs.Add(Def(1001, 1, 1));
  defs.Add(Def(2001, 1, 2));
  defs.Add(Def(3001, 1, 3));
  defs.Add(Def(3002, 2, 3));
  defs.Add(Def(5001, 1, 4));
  struct Want {
    std::string name;
    int row, span, col, cspan;
  };
  auto check = [](const std::vector<THomePlace>& got, const std::vector<Want>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(got[i].Name, want[i].name) << i;
      EXPECT_EQ(got[i].Grid.Row, want[i].row) << want[i].name;
      EXPECT_EQ(got[i].Grid.RowSpan, want[i].span) << want[i].name;
      EXPECT_EQ(got[i].Grid.Col, want[i].col) << want[i].name;
      EXPECT_EQ(got[i].Grid.ColSpan, want[i].cspan) << want[i].name;
    }
  };
  check(THomeModel::Layout(defs, 0, 0), {{"", 4, 4, 11, 2},
                                         {"BarItem", 1, 1, 1, 10},
                                         {"List_5000", 2, 2, 1, 5},
                                         {"Trend2001", 2, 2, 6, 5},
                                         {"Ratio3001", 4, 2, 1, 5},
                                         {"Ratio3002", 4, 2, 6, 5},
                                         {"DayTip", 1, 3, 11, 2}});
  // trend mask 2 and ratio mask 4 keep only those widgets, placed from (2,6)
  const ISuperObject all = AllDefs();
  const std::vector<THomePlace> masked = THomeModel::Layout(all, 2, 4);
  check(masked, {{"", 4, 4, 11, 2},
                 {"BarItem", 1, 1, 1, 10},
                 {"List_5000", 2, 2, 1, 5},
                 {"Trend2002", 2, 2, 6, 5},
                 {"Ratio3003", 4, 2, 1, 5},
                 {"DayTip", 1, 3, 11, 2}});
  EXPECT_EQ(masked[0].Def.Length(), 27u);
  EXPECT_EQ(masked[2].Def.Length(), 12u);
  // the reserved "none" value selects no trend and no ratio
  EXPECT_EQ(THomeModel::Layout(all, cHomeMaskNone, cHomeMaskNone).size(), 4u);
  // every widget of the shipped set: 5 trends and 7 ratios fill pairs of rows
  const std::vector<THomePlace> full = THomeModel::Layout(all, 0, 0);
  ASSERT_EQ(full.size(), 3u + 12u + 1u);
  EXPECT_EQ(full[14].Name, "Ratio3007");
  EXPECT_EQ(full[14].Grid.Row, 14);
  EXPECT_EQ(full[14].Grid.Col, 1);
  // no definitions: no widgets at all
  EXPECT_TRUE(THomeModel::Layout(nullptr, 0, 0).empty());
}

// After a read the top bar takes the indicators' rows and the reminder
// calendar feeds the user ticker, wherever the layout puts them; every other
// widget fills from its own answers.
TEST(HomeModelPlacement, FillPlanFollowsTheKinds) {
  const ISuperObject all = AllDefs();
  struct Case {
    const char* name;
    std::vector<THomePlace> places;
  };
  const auto at = [](THomeKind k) { return THomePlace{k, "", {}, nullptr}; };
  const std::vector<Case> cases = {
      {"shipped set", THomeModel::Layout(all, 0, 0)},
      {"no trends or ratios", THomeModel::Layout(all, cHomeMaskNone, cHomeMaskNone)},
      {"another order", {at(THomeKind::DayTip), at(THomeKind::Indexes), at(THomeKind::List), at(THomeKind::TopBar)}},
      {"no calendar", {at(THomeKind::Indexes), at(THomeKind::TopBar)}},
      {"nothing laid out", {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const THomeFillPlan plan = THomeModel::FillPlan(k.places);
    ASSERT_EQ(plan.FedBy.size(), k.places.size());
    int indexes = -1, calendar = -1;
    for (size_t i = 0; i < k.places.size(); ++i) {
      if (k.places[i].Kind == THomeKind::Indexes && indexes < 0) indexes = static_cast<int>(i);
      if (k.places[i].Kind == THomeKind::DayTip && calendar < 0) calendar = static_cast<int>(i);
    }
    for (size_t i = 0; i < k.places.size(); ++i) {
      const bool bar = k.places[i].Kind == THomeKind::TopBar;
      EXPECT_EQ(plan.FedBy[i], bar ? indexes : -1) << i;
      // the feeding widget is filled first
      if (bar) {
        EXPECT_LT(plan.FedBy[i], static_cast<int>(i));
      }
    }
    EXPECT_EQ(plan.Reminders, calendar);
  }
}

TEST(HomeModelMasks, IndicatorMaskAndSelection) {
  const int64_t all27 = (int64_t(1) << 27) - 1;
  struct Case {
    int64_t indexes, top, want;
  } cases[] = {
      {0, 0, all27},
      {-1, 0, all27},
      {5, 5, 5},
      {(int64_t(1) << 27) | 1, 1, 1},       // bits above the 27 are not indicators
      {cHomeMaskNone, cHomeMaskNone, 0},  // the reserved "none" selects nothing
      {0x3FF, 0x3C0, 0x3FF},              // the top bar's bits are inside the list's
      {0x003, 0x300, 0x303},              // the union of both choices
  };
  for (const Case& c : cases)
    EXPECT_EQ(THomeModel::IndicatorRequestMask(c.indexes, c.top), c.want) << c.indexes << " " << c.top;
  EXPECT_TRUE(THomeModel::MaskHas(0, 8));
  EXPECT_TRUE(THomeModel::MaskHas(12, 8));
  EXPECT_FALSE(THomeModel::MaskHas(4, 8));
  EXPECT_FALSE(THomeModel::MaskHas(cHomeMaskNone, 1));
}

TEST(HomeModelIndicators, ListRowsAndTopBar) {
  const ISuperObject defs = AllDefs();
  // ids 1001-1011 computed; the list ticks 1001-1010 (mask 0x3FF)
  ISuperObject answer = ISuperObject::Object();
  for (int i = 0; i < 11; ++i) answer.SetO(std::to_string(1001 + i), Ind("甲" + std::to_string(i), 100.125 + i, 0));
  answer.SetO("1003", Ind("甲2", 0, 0, 0, true));      // no row: left out of the list
  answer.SetO("1004", Ind("甲3", 12.5, 3.456, 12.5));  // a tip
  answer.SetO("1005", Ind("甲4", 9, 1, -3));           // a negative tip shows none
  const auto rows = THomeModel::IndicatorRows(answer, defs, 0x3FF);
  EXPECT_EQ(rows.Forward.Length(), 11u);  // every computed row goes to the top bar
  ASSERT_EQ(rows.List.Length(), 2u * 9u);  // 1001-1010 without 1003
  EXPECT_EQ(rows.List.At(0).S("Item"), "甲0");
  EXPECT_EQ(rows.List.At(0).S("Num"), "100.13元");
  EXPECT_EQ(rows.List.At(1).S("Num"), "0笔");
  EXPECT_EQ(rows.List.At(4).S("Item"), "甲3");
  // money with the book's places (the home page once read "38元", "77.5元"), counts as they are
  EXPECT_EQ(rows.List.At(4).S("Num"), "12.50元笔数13笔");
  EXPECT_EQ(rows.List.At(5).S("Num"), "3.46笔");
  EXPECT_EQ(rows.List.At(6).S("Num"), "9.00元");
  EXPECT_EQ(rows.List.At(0).I("ImgIdx"), 3);
  EXPECT_EQ(rows.Forward.At(10).I("TypeID"), 1011);

  // top bar: the top mask names 1007-1010 while the list ticks 1001-1010
  struct Case {
    int computed;
    int64_t topMask;
    std::vector<int> want;
  } cases[] = {
      {11, 0x3C0, {1007, 1008, 1009, 1010}},
      {8, 0x7F & ~int64_t(2), {1001, 1003, 1004, 1005, 1006, 1007}},  // 8 computed, top names 6 of them
      {8, 0xFE, {1002, 1003, 1004, 1005, 1006, 1007, 1008}},          // top names 7: those 7 tiles
      {11, 0, {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010}},  // 11 give 10
      {11, cHomeMaskNone, {}},
  };
  for (const Case& c : cases) {
    ISuperObject fwd = ISuperObject::Array();
    for (int i = 0; i < c.computed; ++i) {
      ISuperObject r = Ind("x", 1, 0);
      r.SetI("TypeID", 1001 + i);
      fwd.Add(r);
    }
    std::vector<int> got;
    for (const auto& [row, def] : THomeModel::TopBarRows(fwd, defs, c.topMask)) got.push_back(row.I("TypeID"));
    EXPECT_EQ(got, c.want) << "computed " << c.computed << " top mask " << c.topMask;
  }
  // an invalid answer gives nothing
  EXPECT_EQ(THomeModel::IndicatorRows(nullptr, defs, 0).List.Length(), 0u);
}

TEST(HomeModelIndicators, Tiles) {
  const ISuperObject def = Def(1001, 1, 1, "销售额,销售笔数,含税%.1f元,共%.0f笔", "元,笔", -1);
  struct Case {
    double num2, tip1, tip2;
    bool one;
    int font;
    std::string num2Text, tip1Text, tip2Text;
  } cases[] = {
      {0, 0, 0, true, 22, "0", "", ""},
      {3.5, 12.5, 7, false, 16, "3.5", "含税12.5元", "共7笔"},
      {0.000001, -3, 0, true, 22, "0", "", ""},
  };
  for (const Case& c : cases) {
    ISuperObject row = Ind("销售额", 1234.567, c.num2, c.tip1);
    row.SetD("Tip_2", c.tip2);
    const THomeModel::TTile t = THomeModel::Tile(def, row);
    EXPECT_EQ(t.IsOne, c.one) << c.num2;
    EXPECT_EQ(t.FontSize, c.font) << c.num2;
    EXPECT_EQ(t.Num1, "1234.57");
    EXPECT_EQ(t.Num2, c.num2Text);
    EXPECT_EQ(t.Tip1, c.tip1Text);
    EXPECT_EQ(t.Tip2, c.tip2Text);
    EXPECT_EQ(t.ImgIdx, 10);  // a negative image shows icon 10
  }
  // money keeps the book's places on a tile too ("38元" once), a count does not
  {
    ISuperObject row = Ind("盘盈金额", 38, 24);
    row.SetS("Unt_2", "元");
    const THomeModel::TTile t = THomeModel::Tile(def, row);
    EXPECT_EQ(t.Num1 + t.Unt1, "38.00元");
    EXPECT_EQ(t.Num2 + t.Unt2, "24.00元");
    row.SetS("Unt_2", "单");
    row.SetD("Num_2", 1);
    EXPECT_EQ(THomeModel::Tile(def, row).Num2, "1");
  }
  // without a row: the definition's captions and units, figure "0"
  const THomeModel::TTile bare = THomeModel::Tile(Def(1002, 2, 1, "进货额", "元", 4), nullptr);
  EXPECT_EQ(bare.Cpt1, "进货额");
  EXPECT_EQ(bare.Cpt2, "进货额");  // a shorter list gives its last item
  EXPECT_EQ(bare.Unt2, "元");
  EXPECT_EQ(bare.Num1, "0");
  EXPECT_EQ(bare.ImgIdx, 4);
}

// A tile is as wide as its texts need and never narrower than the bar's
// share: one figure takes the widest of its stacked texts (figure and unit
// side by side), two lines the wider line of caption, figure, unit and tip.
TEST(HomeModelIndicators, TileWidthFitsItsTexts) {
  using L = THomeModel::TTileLine;
  const int edges = THomeModel::TileLeft + THomeModel::TileRight;
  const int line = THomeModel::TileGapCptNum + THomeModel::TileGapNumUnt;  // gaps of a line without tip
  struct Case {
    const char* what;
    bool one;
    L l1, l2;
    int min, want;
  } cases[] = {
      {"short texts keep the share", true, {40, 50, 10, 30}, {}, 166, 166},
      {"a long figure with its unit", true, {60, 150, 20, 40}, {}, 100, edges + 150 + 2 + 20},
      {"a long caption", true, {180, 50, 10, 30}, {}, 100, edges + 180},
      {"a long tip", true, {40, 50, 10, 190}, {}, 100, edges + 190},
      {"the second line one figure ignores", true, {40, 50, 10, 0}, {900, 900, 900, 900}, 100, edges + 50 + 2 + 10},
      {"two lines: the wider line", false, {70, 60, 15, 0}, {50, 20, 15, 0}, 100, edges + 70 + 60 + 15 + line},
      {"two lines: a tip adds its gap", false, {70, 60, 15, 0}, {70, 60, 15, 30},
       100, edges + 70 + 60 + 15 + line + THomeModel::TileGapUntTip + 30},
      {"two lines within the share", false, {20, 20, 10, 0}, {20, 20, 10, 0}, 166, 166},
  };
  for (const Case& c : cases) EXPECT_EQ(THomeModel::TileWidth(c.one, c.l1, c.l2, c.min), c.want) << c.what;
  EXPECT_EQ(THomeModel::TileLineWidth({70, 60, 15, 30}), 70 + 60 + 15 + 30 + line + THomeModel::TileGapUntTip);
}

TEST(HomeModelTips, FormatterFillsOneRealPlaceholder) {
  struct Case {
    std::string fmt;
    double v;
    std::string want;
  } cases[] = {
      {"含税%.2f元", 12.5, "含税12.50元"},
      {"%f", 12.5, "12.50"},
      {"%.0f笔", 12.5, "13笔"},
      {"共%n元", 1234567.891, "共1,234,567.89元"},
      {"%g", 12.5, "12.5"},
      {"%8.1f|", 3, "     3.0|"},
      {"%-6.1f|", 3, "3.0   |"},
      {"占比%.1f%%", 12.25, "占比12.3%"},
      {"%s元", 12.5, "%s元"},
      {"%d%%", 12.5, "%d%"},
      {"%.1f和%.1f", 1.25, "1.3和%.1f"},
      {"无占位", 12.5, "无占位"},
      {"", 12.5, ""},
      {"尾%", 1, "尾%"},
      {"%.", 1, "%."},
      {"%99999999999999f", 1, "%99999999999999f"},
      {"%.999999f", 1, "%.999999f"},
      {"%.20f", 1, "1.000000000000000"},
      {"%x%p%n", 2, "%x%p2.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(THomeModel::FormatTip(c.fmt, c.v), c.want) << c.fmt;
}

TEST(HomeModelCalendar, FallsOn) {
  const QDate mon(2019, 3, 4), tue(2019, 3, 5), wed(2019, 3, 6), sun(2019, 3, 10);
  struct Case {
    const char* what;
    ISuperObject row;
    QDate day;
    bool want;
  } cases[] = {
      {"weekly 5 Monday", Note(0, kMe, "", 3, "", 5), mon, true},
      {"weekly 5 Tuesday", Note(0, kMe, "", 3, "", 5), tue, false},
      {"weekly 5 Wednesday", Note(0, kMe, "", 3, "", 5), wed, true},
      {"weekly 5 Sunday", Note(0, kMe, "", 3, "", 5), sun, false},
      {"weekly 64 Sunday", Note(0, kMe, "", 3, "", 64), sun, true},
      {"month end February", Note(0, kMe, "", 4, "", 0, 0), QDate(2019, 2, 28), true},
      {"month end March 31", Note(0, kMe, "", 4, "", 0, 0), QDate(2019, 3, 31), true},
      {"month end not March 30", Note(0, kMe, "", 4, "", 0, 0), QDate(2019, 3, 30), false},
      {"leap February 28", Note(0, kMe, "", 4, "", 0, 0), QDate(2020, 2, 28), false},
      {"monthly 15", Note(0, kMe, "", 4, "", 0, 15), QDate(2019, 7, 15), true},
      {"monthly 15 not 16", Note(0, kMe, "", 4, "", 0, 15), QDate(2019, 7, 16), false},
      {"daily", Note(0, kMe, "", 1), QDate(2031, 1, 1), true},
      {"once on its date", Note(0, kMe, "", 2, "2019-03-04"), mon, true},
      {"once not the next day", Note(0, kMe, "", 2, "2019-03-04"), tue, false},
      {"once compares the text", Note(0, kMe, "", 2, "2019-3-4"), mon, false},
      {"kind 5 never", Note(0, kMe, "", 5), mon, false},
      {"addressed to me", Note(2, kColleague, kMe, 1), mon, true},
      {"ids in lower case", Note(2, kColleague, "ab000000000000000000000000000001", 1), mon, true},
      {"colleague to a third person", Note(2, kColleague, kThird, 1), mon, false},
      {"a colleague's own note", Note(0, kColleague, "", 1), mon, false},
      {"my note to a colleague", Note(2, kMe, kColleague, 1), mon, false},
      {"branch-wide", Note(1, kMe, "", 1), mon, false},
  };
  for (const Case& c : cases) EXPECT_EQ(THomeModel::FallsOn(c.row, c.day, kMe), c.want) << c.what;
  EXPECT_FALSE(THomeModel::FallsOn(Note(0, kMe, "", 1), mon, ""));
}

TEST(HomeModelCalendar, DayRowsMarksAndUserTicker) {
  ISuperObject rows = ISuperObject::Array();
  ISuperObject a = Note(0, kMe, "", 2, "2019-03-04");
  a.SetS("nt_ID", "N1");
  a.SetS("nt_Name", "盘点, \"仓库\" 一");
  a.SetS("nt_Node", "带 空格,逗号");
  a.SetS("nt_ToTime", "09:30:00");
  ISuperObject b = Note(2, kColleague, kMe, 1);
  b.SetS("nt_ID", "N2");
  b.SetS("FromUser", "小王");
  b.SetS("nt_Name", "回访");
  b.SetS("nt_ToTime", "bad");
  b.SetI("nt_ImgIdx", 3);
  ISuperObject ended = Note(0, kMe, "", 1);
  ended.SetI("nt_End", 1);
  ended.SetS("nt_ID", "N3");
  rows.Add(a);
  rows.Add(b);
  rows.Add(ended);
  rows.Add(Note(2, kColleague, kThird, 1));
  THomeModel::PrepareReminders(rows);
  EXPECT_EQ(b.S("nt_Name"), "小王>回访");
  EXPECT_EQ(b.I("ImgIdx"), 3);
  EXPECT_EQ(a.S("nt_ToTime"), "09时30分");
  EXPECT_EQ(b.S("nt_ToTime"), "");

  const ISuperObject day = THomeModel::DayRows(rows, QDate(2019, 3, 4), kMe);
  ASSERT_EQ(day.Length(), 3u);
  const ISuperObject open = THomeModel::OpenRows(day);
  ASSERT_EQ(open.Length(), 2u);
  EXPECT_TRUE(THomeModel::OpenRows(THomeModel::DayRows(ISuperObject::Array(), QDate(2019, 3, 4), kMe)).IsNil());

  // the ticker messages keep blanks, commas and quotes whole
  const std::vector<THomeMess> mess = THomeModel::UserMessages(open);
  ASSERT_EQ(mess.size(), 2u);
  EXPECT_EQ(mess[0].Name, "N1");
  EXPECT_EQ(mess[0].Text, "09时30分>盘点, \"仓库\" 一:带 空格,逗号");
  EXPECT_EQ(mess[1].Text, ">小王>回访");

  // only the daily rows fall on other days; the marks of a week
  ISuperObject weekly = ISuperObject::Array();
  weekly.Add(Note(0, kMe, "", 3, "", 5));
  weekly.Add(Note(0, kMe, "", 2, "2019-03-09"));
  const std::vector<QDate> marked = THomeModel::MarkedDays(weekly, QDate(2019, 3, 4), QDate(2019, 3, 10), kMe);
  EXPECT_EQ(marked, (std::vector<QDate>{QDate(2019, 3, 4), QDate(2019, 3, 6), QDate(2019, 3, 9)}));

  const QDate today(2019, 3, 6);
  const auto later = THomeModel::DayMark(QDate(2019, 3, 7), today);
  EXPECT_TRUE(later.Bold);
  EXPECT_EQ(later.FontBgr, 0x8080A6u);
  EXPECT_EQ(later.Reduce, 0x1500u);
  for (QDate d : {today, QDate(2019, 3, 5)}) {
    const auto m = THomeModel::DayMark(d, today);
    EXPECT_FALSE(m.Bold);
    EXPECT_EQ(m.FontBgr, 0x80A680u);
    EXPECT_EQ(m.Reduce, 0x1010u);
  }
  EXPECT_EQ(THomeModel::ReduceBgr(0xFFFFFF, 0x1500), 0xFFEAFFu);
  EXPECT_EQ(THomeModel::ReduceBgr(0x1000, 0x1500), 0u);
}

TEST(HomeModelTicker, StepsOverTheClock) {
  // two messages at 8 s: nothing at 0, the first at 8, the second at 16, the first at 24
  THomeTicker t;
  t.AddList({{"1", "甲"}, {"2", "乙"}}, 8, 0);
  EXPECT_TRUE(t.Running());
  EXPECT_EQ(t.SwitchTime(), 8000);
  EXPECT_FALSE(t.Poll(0));
  EXPECT_EQ(t.Caption(), "");
  EXPECT_EQ(t.OldIndex(), -1);
  struct Step {
    int64_t at;
    bool changed;
    std::string caption;
    int img;
  } steps[] = {{7999, false, "", -1}, {8000, true, "甲", 1}, {16000, true, "乙", 2}, {24000, true, "甲", 1}};
  for (const Step& s : steps) {
    EXPECT_EQ(t.Poll(s.at), s.changed) << s.at;
    EXPECT_EQ(t.Caption(), s.caption) << s.at;
    EXPECT_EQ(t.ImgIdx(), s.img) << s.at;
  }
  EXPECT_EQ(t.Index(), 1);
  EXPECT_EQ(t.OldIndex(), 0);

  // a single message is shown once and kept
  THomeTicker one;
  one.AddList({{"3", "只有一条"}}, 5, 1000);
  EXPECT_TRUE(one.Poll(6000));
  EXPECT_EQ(one.Caption(), "只有一条");
  EXPECT_FALSE(one.Poll(11000));
  EXPECT_FALSE(one.Poll(60000));
  EXPECT_EQ(one.Caption(), "只有一条");

  // Stop holds the shown message
  t.Stop();
  EXPECT_FALSE(t.Poll(100000));
  EXPECT_EQ(t.Caption(), "甲");
  // new empty messages clear the old one: nothing outside default mode
  t.AddList({}, 8, 100000);
  EXPECT_FALSE(t.Running());
  EXPECT_EQ(t.Caption(), "");
  EXPECT_EQ(t.ImgIdx(), -1);
}

TEST(HomeModelTicker, DefaultsAndNames) {
  // an empty text in default mode: "工作台", image 5, no default messages
  for (bool asText : {true, false}) {
    THomeTicker t;
    t.SetDefaultInputs(true, false);
    t.Default();
    if (asText)
      t.AddListText("", 5, 0);
    else
      t.AddList({}, 5, 0);
    EXPECT_FALSE(t.Running());
    EXPECT_EQ(t.Count(), 0);
    EXPECT_EQ(t.Caption(), "工作台");
    EXPECT_EQ(t.ImgIdx(), 5);
  }
  // not in default mode: nothing shown
  THomeTicker e;
  e.Empty();
  e.AddList({}, 8, 0);
  EXPECT_EQ(e.Caption(), "");
  EXPECT_EQ(e.ImgIdx(), -1);

  // empty password and a book not opened: the set-up message first, both image 2
  THomeTicker d;
  d.SetDefaultInputs(true, false);
  d.Default();
  d.AddList({{"ABCDEF", "提醒内容"}, {"7:2", "系统消息"}}, 1, 0);
  ASSERT_EQ(d.Count(), 4);
  EXPECT_EQ(d.Messages()[0].Text, THomeModel::cMsgBegin);
  EXPECT_EQ(d.Messages()[1].Text, THomeModel::cMsgPass);
  const std::vector<std::pair<std::string, int>> want = {
      {THomeModel::cMsgBegin, 2}, {THomeModel::cMsgPass, 2}, {"提醒内容", 0}, {"系统消息", 0}};
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_TRUE(d.Poll(1000 * (i + 1)));
    EXPECT_EQ(d.Caption(), want[i].first);
    EXPECT_EQ(d.ImgIdx(), want[i].second) << i;
  }
  // only one of the two applies; none outside default mode
  THomeTicker p;
  p.SetDefaultInputs(true, true);
  p.Default();
  p.AddList({{"1", "x"}}, 1, 0);
  EXPECT_EQ(p.Count(), 2);
  EXPECT_EQ(p.Messages()[0].Text, THomeModel::cMsgPass);
  THomeTicker s;
  s.SetDefaultInputs(true, false);
  s.AddList({{"1", "x"}}, 1, 0);
  EXPECT_EQ(s.Count(), 1);

  // a message with blanks, commas and quotes is shown whole in the list form
  THomeTicker w;
  w.AddList(THomeModel::SysMessages(P(R"([{"am_ID":12,"am_VerType":3,"am_Name":"新版, \"V9\" 发布 啦"}])")), 8, 0);
  ASSERT_EQ(w.Count(), 1);
  EXPECT_EQ(w.Messages()[0].Name, "12:3");
  w.Poll(8000);
  EXPECT_EQ(w.Caption(), "新版, \"V9\" 发布 啦");
  EXPECT_EQ(w.ImgIdx(), 0);
  // the text form splits like a delimited list, a blank too (why the page hands lists)
  THomeTicker x;
  x.AddListText("1=a b,\"2=c,d\"", 1, 0);
  ASSERT_EQ(x.Count(), 3);
  EXPECT_EQ(x.Messages()[1].Name, "b");
  EXPECT_EQ(x.Messages()[2].Text, "c,d");
}

TEST(HomeModelCharts, PieSlicesAndPalette) {
  struct Case {
    std::string rows;
    std::vector<std::pair<std::string, double>> want;
  } cases[] = {
      {R"([{"Item":"甲","Num":5},{"Item":"乙","Num":-2},{"Item":"丙","Num":0.0000001}])", {{"甲", 5}}},
      {R"([{"Item":"退货","Num":-7}])", {{"无有效数据", 1}}},
      {R"([])", {{"无有效数据", 1}}},
      {R"(null)", {{"无有效数据", 1}}},
      {R"([{"Item":"无有效数据","Num":1}])", {{"无有效数据", 1}}},
  };
  for (const Case& c : cases) EXPECT_EQ(THomeModel::PieSlices(P(c.rows)), c.want) << c.rows;
  EXPECT_EQ(THomeModel::PaletteBgr(0), 0x94F537u);
  EXPECT_EQ(THomeModel::PaletteBgr(7), 0x5B5859u);
  EXPECT_EQ(THomeModel::PaletteBgr(8), 0xBA8549u);
  EXPECT_EQ(THomeModel::PaletteBgr(-1), 0xBA8549u);
}

TEST(HomeModelDialog, RowsTopListCountAndMasks) {
  ISuperObject defs = AllDefs();
  defs.Add(Def(9001, 1, 9));  // another group: not shown
  THomeEditModel m;
  THomeEditModel::TMasks in;
  in.Indexes = 0x3FF;      // 1001-1010
  in.IndexesTop = 0x3C0;   // 1007-1010
  in.Trend = 2;
  in.Ratio = 0;
  in.TipList = 0;
  m.Load(defs, in);
  ASSERT_EQ(m.Main().Length(), 27u + 5u + 7u + 12u);
  EXPECT_EQ(m.Main().At(0).I("GROUP"), 1);
  EXPECT_EQ(m.Main().At(30).I("GROUP"), 2);
  EXPECT_EQ(m.Main().At(39).I("GROUP"), 5);
  EXPECT_TRUE(m.Main().At(9).B("Sel"));
  EXPECT_FALSE(m.Main().At(10).B("Sel"));
  EXPECT_TRUE(m.Main().At(28).B("Sel"));   // trend 2002
  EXPECT_FALSE(m.Main().At(27).B("Sel"));  // trend 2001
  EXPECT_TRUE(m.Main().At(6).B("SelTop"));
  ASSERT_EQ(m.Top().Length(), 4u);
  EXPECT_EQ(m.CountText(), "4/10");
  EXPECT_EQ(m.CountColor(), 8421504);

  // checking an indicator adds it once; unchecking removes it
  m.CheckMain(10, true);
  m.CheckMain(10, true);
  EXPECT_EQ(m.Top().Length(), 5u);
  m.CheckMain(30, true);  // a trend does not touch the top list
  EXPECT_EQ(m.Top().Length(), 5u);
  m.CheckMain(6, false);
  EXPECT_EQ(m.Top().Length(), 4u);

  // 11 ticked for the top: "11/10" in red bold, all 11 bits saved
  m.MainClear();
  EXPECT_EQ(m.Top().Length(), 0u);
  for (int i = 0; i < 11; ++i) m.CheckMain(i, true);
  EXPECT_EQ(m.CountText(), "11/10");
  EXPECT_EQ(m.CountColor(), 255);
  EXPECT_TRUE(m.CountBold());
  EXPECT_EQ(m.Masks().IndexesTop, 0x7FF);
  EXPECT_EQ(m.Masks().Indexes, 0x7FF);

  // an empty group saves the reserved "none"; it then selects nothing
  const THomeEditModel::TMasks saved = m.Masks();
  EXPECT_EQ(saved.Trend, cHomeMaskNone);
  EXPECT_EQ(saved.Ratio, cHomeMaskNone);
  EXPECT_EQ(saved.TipList, cHomeMaskNone);
  EXPECT_EQ(THomeModel::Layout(defs, saved.Trend, saved.Ratio).size(), 4u);
  m.TopClear();
  EXPECT_EQ(m.Masks().IndexesTop, cHomeMaskNone);
  EXPECT_EQ(m.Top().Length(), 11u);  // the top list's own clearing keeps its rows
  EXPECT_EQ(m.CountText(), "0/10");

  // "反选" of the main list inverts every row and rebuilds the top list
  m.MainInvert();
  EXPECT_FALSE(m.Main().At(0).B("Sel"));
  EXPECT_TRUE(m.Main().At(11).B("Sel"));
  EXPECT_TRUE(m.Main().At(30).B("Sel"));
  EXPECT_EQ(m.Top().Length(), 16u);  // 1012-1027 ticked, 1001-1011 gone
  EXPECT_EQ(m.Top().At(0).I("h_ID"), 1012);
  EXPECT_EQ(m.CountText(), "16/10");
  m.TopInvert();
  EXPECT_EQ(m.TopTicked(), 0);
  m.TopAll();
  EXPECT_EQ(m.TopTicked(), 16);
  m.CheckTop(0, false);
  EXPECT_EQ(m.TopTicked(), 15);
  m.MainAll();
  EXPECT_EQ(m.Top().Length(), 27u);
  EXPECT_EQ(m.Masks().Trend, 0x1F);

  // the saved masks read back tick the same rows (a reopened dialog)
  const THomeEditModel::TMasks now = m.Masks();
  THomeEditModel again;
  again.Load(defs, now);
  for (size_t i = 0; i < m.Main().Length(); ++i)
    EXPECT_EQ(again.Main().At(i).B("Sel"), m.Main().At(i).B("Sel")) << i;
  const ISuperObject data = m.SaveData(kMe);
  EXPECT_EQ(data.S("au_CNID"), kMe);
  EXPECT_EQ(data.I("au_Trend"), 0x1F);
  EXPECT_EQ(data.I("au_Indexes"), (int64_t(1) << 27) - 1);
}

}  // namespace

// The day labels under a trend of 31 days (2026-01-01 … 2026-01-31) with
// every character 6 pixels wide: the widest plan whose labels all fit the
// room the axis gives each of them, fewer and shorter as the axis narrows.
TEST(HomeModelCharts, DayTicksFitTheAxis) {
  std::vector<QDate> days;
  for (int i = 0; i < 31; ++i) days.push_back(QDate(2026, 1, 1).addDays(i));
  const auto width = [](const std::string& l) { return static_cast<int>(l.size()) * 6; };
  struct Case {
    int axis;
    std::vector<std::string> labels;
    std::vector<int> xs;
  } cases[] = {
      // 6 labels of 48 pixels: room 420/7 − 8 = 52
      {420, {"26-01-01", "26-01-06", "26-01-11", "26-01-16", "26-01-21", "26-01-26"}, {0, 5, 10, 15, 20, 25}},
      // room 400/7 − 8 = 49 still holds 48
      {400, {"26-01-01", "26-01-06", "26-01-11", "26-01-16", "26-01-21", "26-01-26"}, {0, 5, 10, 15, 20, 25}},
      // room 47: the short form (30 pixels) at the same days
      {385, {"01-01", "01-06", "01-11", "01-16", "01-21", "01-26"}, {0, 5, 10, 15, 20, 25}},
      // room 266/7 − 8 = 30 for 6 short labels; at 250 every 10th day: 250/4 − 8 = 54
      {266, {"01-01", "01-06", "01-11", "01-16", "01-21", "01-26"}, {0, 5, 10, 15, 20, 25}},
      {250, {"01-01", "01-11", "01-21"}, {0, 10, 20}},
      // every 10th day leaves 120/4 − 8 = 22, every 15th 120/3 − 8 = 32; then the first day alone
      {120, {"01-01", "01-16"}, {0, 15}},
      {80, {"01-01"}, {0}},
      {0, {"01-01"}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.axis);
    const auto ticks = THomeModel::DayTicks(days, c.axis, width);
    std::vector<std::string> labels;
    std::vector<int> xs;
    for (const auto& t : ticks) {
      labels.push_back(t.Label);
      xs.push_back(t.X);
    }
    EXPECT_EQ(labels, c.labels);
    EXPECT_EQ(xs, c.xs);
    if (ticks.size() > 1)
      for (const auto& t : ticks) EXPECT_LE(width(t.Label), THomeModel::DayTickRoom(c.axis, int(ticks.size())));
  }
  // no label falls in the last 3 days; a trend of 3 days or none has none
  days.resize(29);
  EXPECT_EQ(THomeModel::DayTicks(days, 1000, width).back().X, 25);
  days.resize(3);
  EXPECT_TRUE(THomeModel::DayTicks(days, 1000, width).empty());
  EXPECT_TRUE(THomeModel::DayTicks({}, 1000, width).empty());
}

// The digest that tells a widget's new answers from those it shows: the same
// text gives the same digest, and any change of a text (one bit in its
// middle or its last byte, one byte more or less, two bytes swapped, a zero
// byte added) gives another; empty for an empty text.
TEST(HomeModelKeys, TheDigestTellsEveryChangeOfTheText) {
  std::string big;
  for (int i = 0; i < 5000; ++i) big += "{\"Item\":\"库存预警\",\"Caption\":\"商品" + std::to_string(i) + "\"}";
  EXPECT_EQ(THomeModel::KeyDigest(""), "");
  for (const std::string& text : {std::string("a"), std::string("12345678"), std::string("123456789"), big}) {
    SCOPED_TRACE(text.size());
    const std::string d = THomeModel::KeyDigest(text);
    ASSERT_EQ(d.size(), 32u);
    EXPECT_EQ(d.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(THomeModel::KeyDigest(std::string(text)), d) << "the same text, the same digest";
    std::string flipped = text;
    flipped[flipped.size() / 2] ^= 0x01;
    std::string last = text;
    last.back() ^= 0x40;
    std::string swapped = text;
    if (swapped.size() > 1) std::swap(swapped[0], swapped[swapped.size() - 1]);
    const std::vector<std::pair<const char*, std::string>> changes = {
        {"one bit in the middle", flipped},
        {"the last byte", last},
        {"a byte more", text + "x"},
        {"a zero byte more", text + std::string(1, '\0')},
        {"a byte less", text.substr(0, text.size() - 1)},
        {"the first and last bytes swapped", swapped},
    };
    for (const auto& [change, other] : changes) {
      if (other == text) continue;  // a swap of two equal bytes changes nothing
      EXPECT_NE(THomeModel::KeyDigest(other), d) << change;
    }
  }
  // many texts that differ in a figure each: no two digests alike
  std::set<std::string> seen;
  for (int i = 0; i < 20000; ++i) seen.insert(THomeModel::KeyDigest("{\"NUM\":" + std::to_string(i) + "}"));
  EXPECT_EQ(seen.size(), 20000u);
}

// The calendar's day columns share the view's width: they add up to it,
// differ by a pixel at most, and the weekend columns at both ends are never
// narrower than those between them. Its day numbers shrink only when the narrowest cell
// cannot hold the widest day, and never below the least size.
TEST(HomeModelCalendar, DayColumnsShareTheWidthAndNumbersFitTheirCells) {
  for (const int w : {0, 6, 7, 140, 141, 142, 144, 146, 147, 152, 300}) {
    const std::vector<int> cols = THomeModel::DayColumns(w);
    ASSERT_EQ(cols.size(), 7u) << w;
    int sum = 0;
    for (int c : cols) sum += c;
    EXPECT_EQ(sum, w);
    const auto [lo, hi] = std::minmax_element(cols.begin(), cols.end());
    EXPECT_LE(*hi - *lo, 1) << w;
    for (size_t c = 1; c + 1 < cols.size(); ++c) {
      EXPECT_GE(cols.front(), cols[c]) << w;
      EXPECT_GE(cols.back(), cols[c]) << w;
    }
  }
  EXPECT_EQ(THomeModel::DayColumns(144), (std::vector<int>{21, 21, 20, 20, 20, 21, 21}));
  EXPECT_EQ(THomeModel::DayColumns(-5), std::vector<int>(7, 0));

  // the widest day at pixel size p is p + 4 wide (a bold "28" at 13 is 17)
  const auto widest = [](int p) { return p + 4; };
  struct Case {
    int cell, margin, pixels, want;
  } cases[] = {
      {21, 4, 13, 13},  // fits as it is
      {20, 4, 13, 12},  // one pixel short: one size smaller
      {17, 4, 13, 9},
      {10, 4, 13, cHomeLeastDayPixels},  // never below the least size
      {40, 4, 13, 13},                   // a wide cell never grows the numbers
      {21, 4, 5, cHomeLeastDayPixels},
  };
  for (const Case& c : cases)
    EXPECT_EQ(THomeModel::DayFontPixels(c.cell, c.margin, c.pixels, widest), c.want)
        << "cell " << c.cell << " pixels " << c.pixels;
}
