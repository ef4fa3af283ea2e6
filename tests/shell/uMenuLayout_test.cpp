// Where the menus and quick tools put their entries, decided without
// widgets: the columns of the drop-down form (17 rows, a 99 row breaking
// early, a group that fits a column never split, one that must go on with
// its title repeated, the invoice groups of menu 6 left out without
// counting), the left
// menu (leading header left out, 99 shown as an entry, separators), the top
// menu bar without projects, the quick "new" numbers, the wrapping of quick
// tool captions and the dividers between tool groups; checked on made-up
// rows and on the shipped catalogue.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "shell/uMenuLayout.h"
#include "shell/uRecordNo.h"
#include "support/TestDB.h"

namespace {

struct TRow {
  int64_t id;
  int64_t type = 0;
  std::string exc = "";
  int64_t net = 0;
};

ISuperObject Groups(int64_t zMenuID, const std::vector<TRow>& zRows) {
  ISuperObject a = ISuperObject::Array();
  for (const TRow& r : zRows) {
    ISuperObject o = ISuperObject::Object();
    o.SetI("reg_ID", r.id);
    o.SetS("reg_Name", "功能" + std::to_string(r.id));
    o.SetI("reg_MenuID", zMenuID);
    o.SetI("reg_Type", r.type);
    o.SetS("reg_ExcReID", r.exc);
    o.SetI("reg_IsNet", r.net);
    a.Add(o);
  }
  return a;
}

std::vector<TRow> Plain(int64_t zFrom, int zCount) {
  std::vector<TRow> rows;
  for (int i = 0; i < zCount; ++i) rows.push_back({zFrom + i});
  return rows;
}

// The number of headers and entries in each column, left to right.
std::vector<int> Columns(const TMenuFormPlan& p) {
  std::vector<int> cols{0};
  for (const TMenuFormItem& it : p.Items) {
    if (it.Kind == TMenuFormItem::mfLine) cols.push_back(0);
    if (it.Kind == TMenuFormItem::mfHeader || it.Kind == TMenuFormItem::mfEntry) ++cols.back();
  }
  return cols;
}

std::vector<int64_t> ShownIds(const TMenuFormPlan& p) {
  std::vector<int64_t> ids;
  for (const TMenuFormItem& it : p.Items)
    if (it.Kind == TMenuFormItem::mfHeader || it.Kind == TMenuFormItem::mfEntry) ids.push_back(it.ID);
  return ids;
}

// What is wrong with the groups of the plan, one line each: an entry whose
// group's title (the header before it in the rows, left out rows aside) is
// not above it in its own column, and a group that would fit one column but
// lies in more than one.
std::vector<std::string> GroupFaults(const ISuperObject& zGroups, const TMenuFormPlan& p) {
  std::map<int64_t, int64_t> groupOf;  // entry -> its title
  std::map<int64_t, int> rowsOf;       // title -> its rows (itself too); a 99 inside breaks it anyway
  int64_t header = 0;
  for (const ISuperObject& r : TJons::Arr(zGroups)) {
    const int64_t id = TJons::IV(r, "reg_ID");
    if (TJons::IV(r, "reg_Type") == 1) {
      header = id;
      rowsOf[id] = 1;
    } else if (header) {
      groupOf[id] = header;
      const bool breaks = TJons::IV(r, "reg_Type") == 99 && rowsOf[header] > 1;
      rowsOf[header] = breaks ? 1000 : rowsOf[header] + 1;
    }
  }
  std::vector<std::string> faults;
  std::map<int64_t, std::set<int>> columnsOf;  // title -> the columns its rows lie in
  std::set<int64_t> titlesAbove;
  for (const TMenuFormItem& it : p.Items) {
    if (it.Kind == TMenuFormItem::mfLine) titlesAbove.clear();
    if (it.Kind == TMenuFormItem::mfHeader) {
      titlesAbove.insert(it.ID);
      columnsOf[it.ID].insert(it.X);
    }
    if (it.Kind != TMenuFormItem::mfEntry || !groupOf.count(it.ID)) continue;
    const int64_t title = groupOf.at(it.ID);
    columnsOf[title].insert(it.X);
    if (!titlesAbove.count(title)) faults.push_back(it.Caption + " without its title " + std::to_string(title));
  }
  for (const auto& [title, xs] : columnsOf)
    if (rowsOf[title] <= menusize::kColumnRows && xs.size() > 1)
      faults.push_back("group " + std::to_string(title) + " split though it fits a column");
  return faults;
}

// The rows of a menu its form shows, in order.
ISuperObject ShownRows(const ISuperObject& zGroups, int64_t zMenuID, bool zIsIvc) {
  ISuperObject shown = ISuperObject::Array();
  for (const ISuperObject& r : TJons::Arr(zGroups))
    if (TJons::IV(r, "reg_MenuID") == zMenuID && (zMenuID != 6 || zIsIvc || !IsInvoiceGroup(TJons::IV(r, "reg_ID"))))
      shown.Add(r);
  return shown;
}

std::vector<TRow> Concat(std::vector<TRow> a, const std::vector<TRow>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

TEST(MenuFormPlan, ColumnsBreakAfterSeventeenRowsOrAtANinetyNineAndGroupsKeepTheirTitles) {
  const std::vector<TRow> invoice = {{1009}, {2007}, {5003}, {6005}, {6013, 1}, {9918, 1}};
  struct Case {
    const char* what;
    int64_t menu;
    std::vector<TRow> rows;
    bool ivc;
    std::vector<int> columns;
  } cases[] = {
      {"20 plain entries", 2, Plain(1001, 20), false, {17, 3}},
      {"17 fill one column", 2, Plain(1001, 17), false, {17}},
      // a group taller than a column goes on under its title again
      {"headers count as rows", 2, Concat({{1000, 1}}, Plain(1001, 17)), false, {17, 2}},
      {"a 40-row group", 2, Concat({{1000, 1}}, Plain(1001, 39)), false, {17, 17, 8}},
      {"a tall group starts a column of its own", 2, Concat(Plain(901, 3), Concat({{1000, 1}}, Plain(1001, 20))),
       false, {3, 17, 5}},
      // a header that would end the column goes on top of the next, with its entries
      {"a header as the 17th row", 2, Concat(Concat(Plain(1001, 16), {{1017, 1}}), Plain(1018, 2)), false, {16, 3}},
      // a group that fits a column but not the rest of this one moves whole
      {"a header as the 16th row with two entries", 2, Concat(Concat(Plain(1001, 15), {{1016, 1}}), Plain(1017, 2)),
       false, {15, 3}},
      {"a group just filling the column stays", 2, Concat(Concat(Plain(1001, 14), {{1015, 1}}), Plain(1016, 2)), false,
       {17}},
      {"a title alone as the 17th row", 2, Concat(Plain(1001, 16), {{1017, 1}}), false, {16, 1}},
      {"the system menu's tools after three groups", 10,
       {{9200, 1}, {9001}, {9007}, {9006}, {9029}, {9201, 1}, {9032}, {9030}, {9033}, {9031}, {9034},
        {9202, 1}, {9002}, {9018}, {9028}, {9203, 1}, {9005}, {9035}, {9039}, {9040}, {9038}},
       false, {15, 6}},
      {"a 99 row after two entries", 2, Concat(Plain(1001, 2), {{1003, 99}, {1004}, {1005}}), false, {2, 3}},
      // a 99 inside a group repeats the title; right under it, takes it along
      {"a 99 inside a group", 2, {{1000, 1}, {1001}, {1002}, {1003, 99}, {1004}}, false, {3, 3}},
      {"a 99 as a group's first entry", 2, {{1001}, {1002}, {1000, 1}, {1003, 99}, {1004}}, false, {2, 3}},
      {"a 99 as the first group's first entry", 2, {{1000, 1}, {1003, 99}, {1004}}, false, {3}},
      {"a 99 row restarts the count", 3, Concat(Concat(Plain(2001, 3), {{2004, 99}}), Plain(2005, 17)), false,
       {3, 17, 1}},
      {"a leading 99 row leaves no empty column", 2, Concat({{1001, 99}}, Plain(1002, 2)), false, {3}},
      {"35 entries", 5, Plain(3001, 35), false, {17, 17, 1}},
      {"menu 6 without invoices: six rows gone, not counted", 6, Concat(invoice, Plain(6101, 17)), false, {17}},
      // ... where 9918's group is 18 rows tall
      {"menu 6 with invoices", 6, Concat(invoice, Plain(6101, 17)), true, {5, 17, 2}},
      {"the invoice numbers elsewhere are ordinary", 5, Concat(Plain(3001, 17), invoice), false, {17, 6}},
      {"an empty menu", 2, {}, false, {0}},
  };
  for (const Case& c : cases) {
    // rows of other menus around them are not shown
    ISuperObject rows = Groups(c.menu, c.rows);
    ISuperObject other = Groups(c.menu + 1, Plain(8000, 3));
    for (const ISuperObject& r : other) rows.Add(r);
    const TMenuFormPlan p = PlanMenuForm(rows, c.menu, c.ivc);
    EXPECT_EQ(Columns(p), c.columns) << c.what;
    EXPECT_EQ(GroupFaults(ShownRows(rows, c.menu, c.ivc), p), std::vector<std::string>{}) << c.what;
  }
  // the repeated title is the group's own, at the top of the next column
  const TMenuFormPlan tall = PlanMenuForm(Groups(2, Concat({{1000, 1}}, Plain(1001, 17))), 2, false);
  std::vector<std::string> tops;
  for (size_t i = 0; i < tall.Items.size(); ++i)
    if (tall.Items[i].Y == 0 && tall.Items[i].Kind != TMenuFormItem::mfLine)
      tops.push_back(tall.Items[i].Caption + "@" + std::to_string(tall.Items[i].X));
  EXPECT_EQ(tops, (std::vector<std::string>{"功能1000@33", "功能1000@387"}));
}

TEST(MenuFormPlan, EntriesHeadersQuickButtonsAndTheFormSize) {
  const ISuperObject rows =
      Groups(2, Concat({{1000, 1}, {1001, 0, "101,121", 1}, {1002, 2, " abc "}, {1003, 0, "0"}},
                       Concat(Plain(1004, 13), {{1017, 0, " 122"}, {1018}})));
  const TMenuFormPlan p = PlanMenuForm(rows, 2, false);
  struct Want { TMenuFormItem::TKind kind; int64_t id; int x, y, w, h; } want[] = {
      {TMenuFormItem::mfHeader, 1000, 33, 0, 350, 26},
      {TMenuFormItem::mfEntry, 1001, 33, 26, 320, 40},
      {TMenuFormItem::mfQuickNew, 101, 353, 26, 30, 40},
      {TMenuFormItem::mfEntry, 1002, 33, 66, 320, 40},  // room for a button whose number does not parse
      {TMenuFormItem::mfEntry, 1003, 33, 106, 320, 40},
  };
  ASSERT_GE(p.Items.size(), std::size(want));
  for (size_t i = 0; i < std::size(want); ++i) {
    const TMenuFormItem& it = p.Items[i];
    EXPECT_EQ(it.Kind, want[i].kind) << i;
    EXPECT_EQ(it.ID, want[i].id) << i;
    EXPECT_EQ((std::vector<int>{it.X, it.Y, it.W, it.H}),
              (std::vector<int>{want[i].x, want[i].y, want[i].w, want[i].h}))
        << i;
  }
  EXPECT_TRUE(p.Items[1].IsNet);
  EXPECT_EQ(p.Items[1].Caption, "功能1001");
  // the second column: the divider at 33 + 350, 4 pixels on the group's
  // title again at the top, its next entry under it with its quick button
  const TMenuFormItem* line = nullptr;
  const TMenuFormItem* title2 = nullptr;
  const TMenuFormItem* top2 = nullptr;
  const TMenuFormItem* quick2 = nullptr;
  for (const TMenuFormItem& it : p.Items) {
    if (it.Kind == TMenuFormItem::mfLine) line = &it;
    if (it.ID == 1000 && it.Kind == TMenuFormItem::mfHeader && it.X > 33) title2 = &it;
    if (it.ID == 1017 && it.Kind == TMenuFormItem::mfEntry) top2 = &it;
    if (it.ID == 122) quick2 = &it;
  }
  ASSERT_TRUE(line && title2 && top2 && quick2);
  EXPECT_EQ(line->X, 383);
  EXPECT_EQ(line->W, 4);
  EXPECT_EQ((std::vector<int>{title2->X, title2->Y, title2->W, title2->H}), (std::vector<int>{387, 0, 350, 26}));
  EXPECT_EQ(title2->Caption, "功能1000");
  EXPECT_EQ((std::vector<int>{top2->X, top2->Y}), (std::vector<int>{387, 26}));
  EXPECT_EQ(quick2->X, 387 + 320);
  // the form: the right-most and lowest entries; the divider runs its height
  EXPECT_EQ(p.Width, 387 + 350);
  EXPECT_EQ(p.Height, 26 + 16 * 40);
  EXPECT_EQ(line->H, p.Height);
}

// The highlight moved by the arrow keys over the drop-down form: Up and Down
// along the entries in the plan's order and round, Left and Right to the
// neighbouring column's entry at the nearest height and round, headers and
// quick buttons never highlighted. A table of (plan, from, key) → entry.
TEST(MenuFormPlan, ArrowKeysMoveTheHighlightAlongEntriesAndAcrossColumns) {
  const TMenuFormPlan two = PlanMenuForm(Groups(2, Plain(1001, 20)), 2, false);  // columns of 17 and 3
  const TMenuFormPlan titled =
      PlanMenuForm(Groups(2, Concat({{1000, 1}}, {{1001, 0, "102"}, {1002}, {1003}})), 2, false);
  const TMenuFormPlan bare = PlanMenuForm(Groups(2, {{1000, 1}}), 2, false);
  // the index of an entry's item by its number (-1: none highlighted), and back
  auto indexOf = [](const TMenuFormPlan& p, int64_t id) {
    for (size_t i = 0; i < p.Items.size(); ++i)
      if (p.Items[i].Kind == TMenuFormItem::mfEntry && p.Items[i].ID == id) return static_cast<int>(i);
    return -1;
  };
  struct TCase {
    const char* what;
    const TMenuFormPlan* plan;
    int64_t from;  // 0: none highlighted
    TMenuMove move;
    int64_t to;
  } cases[] = {
      {"Down from none: the first", &two, 0, TMenuMove::Down, 1001},
      {"Right from none: the first", &two, 0, TMenuMove::Right, 1001},
      {"Up from none: the last", &two, 0, TMenuMove::Up, 1020},
      {"Left from none: the last", &two, 0, TMenuMove::Left, 1020},
      {"Down", &two, 1001, TMenuMove::Down, 1002},
      {"Down past a column's foot", &two, 1017, TMenuMove::Down, 1018},
      {"Up over a column's head", &two, 1018, TMenuMove::Up, 1017},
      {"Down round", &two, 1020, TMenuMove::Down, 1001},
      {"Up round", &two, 1001, TMenuMove::Up, 1020},
      {"Right at the same height", &two, 1002, TMenuMove::Right, 1019},
      {"Right below the next column's foot", &two, 1010, TMenuMove::Right, 1020},
      {"Right round", &two, 1019, TMenuMove::Right, 1002},
      {"Left round", &two, 1001, TMenuMove::Left, 1018},
      {"Left", &two, 1020, TMenuMove::Left, 1003},
      {"a header is passed over", &titled, 0, TMenuMove::Down, 1001},
      {"Up round over the header", &titled, 1001, TMenuMove::Up, 1003},
      {"the quick button is passed over", &titled, 1001, TMenuMove::Down, 1002},
      {"one column: Left stays", &titled, 1002, TMenuMove::Left, 1002},
      {"one column: Right stays", &titled, 1002, TMenuMove::Right, 1002},
  };
  for (const TCase& c : cases) {
    const int from = c.from ? indexOf(*c.plan, c.from) : -1;
    if (c.from) ASSERT_GE(from, 0) << c.what;
    const int to = MenuFormMove(*c.plan, from, c.move);
    ASSERT_GE(to, 0) << c.what;
    EXPECT_EQ(c.plan->Items[static_cast<size_t>(to)].Kind, TMenuFormItem::mfEntry) << c.what;
    EXPECT_EQ(c.plan->Items[static_cast<size_t>(to)].ID, c.to) << c.what;
  }
  EXPECT_EQ(MenuFormMove(bare, -1, TMenuMove::Down), -1) << "no entry to highlight";
  EXPECT_EQ(MenuFormMove(two, indexOf(two, 1001) + 1000, TMenuMove::Down), indexOf(two, 1001)) << "out of range";
}

// Tab and Shift+Tab in an open drop-down go on to the neighbouring top
// menu, round at both ends; from none (or a stale index) to the first or
// the last; with no menu nowhere.
TEST(MenuLayout, TabStepsToTheNeighbouringTopMenuRound) {
  struct Case { const char* what; int count, from, step, to; } cases[] = {
      {"next", 8, 2, 1, 3},          {"before", 8, 2, -1, 1},      {"round past the last", 8, 7, 1, 0},
      {"round before the first", 8, 0, -1, 7}, {"one menu stays", 1, 0, 1, 0}, {"one menu back", 1, 0, -1, 0},
      {"none open: the first", 8, -1, 1, 0},   {"none open: the last", 8, -1, -1, 7},
      {"a stale index", 3, 5, 1, 0}, {"no menu", 0, 0, 1, -1},    {"no menu back", 0, -1, -1, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(TopMenuStep(c.count, c.from, c.step), c.to) << c.what;
}

TEST(MenuLayout, QuickNewNumbers) {
  struct Case { std::string exc; int64_t type; } cases[] = {
      {"101,121", 101}, {" 805 ", 805}, {"203", 203}, {"", 0},     {"  ", 0},
      {"0,101", 0},     {"abc,101", 0}, {"12x", 0},   {",101", 0}, {"951,", 951},
  };
  for (const Case& c : cases) EXPECT_EQ(QuickNewType(c.exc), c.type) << "'" << c.exc << "'";
}

TEST(LeftMenuPlan, LeadingHeaderOutNinetyNineInOtherTypesAreLines) {
  const ISuperObject rows =
      Groups(7, {{7000, 1}, {7001, 0, "851"}, {7002, 2, "860", 1}, {7100, 1}, {7101, 99}, {7102, 5}, {7103, 0, "x"}});
  const std::vector<TLeftMenuItem> items = PlanLeftMenu(rows, 7);
  struct Want { TLeftMenuItem::TKind kind; int64_t id; int y; bool exc; int64_t quick; bool net; } want[] = {
      {TLeftMenuItem::lmEntry, 7001, 0, true, 851, false},
      {TLeftMenuItem::lmEntry, 7002, 28, true, 860, true},
      {TLeftMenuItem::lmLine, 7100, 2 * 28 + 11, false, 0, false},
      {TLeftMenuItem::lmEntry, 7101, 3 * 28, false, 0, false},  // a column break of the drop-down form
      {TLeftMenuItem::lmLine, 7102, 4 * 28 + 11, false, 0, false},
      {TLeftMenuItem::lmEntry, 7103, 5 * 28, true, 0, false},
  };
  ASSERT_EQ(items.size(), std::size(want));
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].Kind, want[i].kind) << i;
    EXPECT_EQ(items[i].ID, want[i].id) << i;
    EXPECT_EQ(items[i].Y, want[i].y) << i;
    EXPECT_EQ(items[i].HasExc, want[i].exc) << i;
    EXPECT_EQ(items[i].QuickNew, want[i].quick) << i;
    EXPECT_EQ(items[i].IsNet, want[i].net) << i;
  }
  EXPECT_EQ(LeftMenuHeight(items), 5 * 28 + 25 + 20);
  // a first row that is no header is kept; a header later is a line
  const std::vector<TLeftMenuItem> noHeader = PlanLeftMenu(Groups(7, {{7001}, {7000, 1}, {7002}}), 7);
  ASSERT_EQ(noHeader.size(), 3u);
  EXPECT_EQ(noHeader[0].ID, 7001);
  EXPECT_EQ(noHeader[1].Kind, TLeftMenuItem::lmLine);
  EXPECT_EQ(LeftMenuHeight(PlanLeftMenu(Groups(7, {}), 7)), 20);
}

TEST(MenuLayout, ShippedCatalogueMenusWithAndWithoutTheBookSwitches) {
  TTestDB db;
  TRecNo cat;
  cat.CheckDB();
  // the top bar: every valid menu, project menu 7 only with projects
  auto ids = [&](bool pro) {
    std::vector<int64_t> r;
    for (const ISuperObject& m : TopMenuRows(cat.MenuList(), pro)) r.push_back(TJons::IV(m, "mn_ID"));
    return r;
  };
  EXPECT_EQ(ids(true), (std::vector<int64_t>{0, 1, 2, 3, 5, 6, 7, 9, 10}));
  EXPECT_EQ(ids(false), (std::vector<int64_t>{0, 1, 2, 3, 5, 6, 9, 10}));
  // ... while the left menu lists menu 7's groups whatever the switch
  std::vector<int64_t> left7;
  for (const TLeftMenuItem& it : PlanLeftMenu(cat.RecGNo(), 7)) left7.push_back(it.ID);
  EXPECT_EQ(left7, (std::vector<int64_t>{7001, 7002, 7100, 7101, 7102}));
  // finance without invoice management loses its six invoice rows
  const TMenuFormPlan off = PlanMenuForm(cat.RecGNo(), 6, false);
  const TMenuFormPlan on = PlanMenuForm(cat.RecGNo(), 6, true);
  EXPECT_EQ(ShownIds(on).size() - ShownIds(off).size(), 6u);
  for (int64_t id : ShownIds(off)) EXPECT_FALSE(IsInvoiceGroup(id)) << id;
  EXPECT_EQ(Columns(off), (std::vector<int>{16}));
  // 财务报表 (seven rows) would not fit under the invoice groups: it moves whole
  EXPECT_EQ(Columns(on), (std::vector<int>{15, 7}));
  // the system menu has 21 rows: 系统工具 goes whole into the second column
  EXPECT_EQ(Columns(PlanMenuForm(cat.RecGNo(), 10, false)), (std::vector<int>{15, 6}));
  // no group's title ends a column away from its entries (基础信息设置's 财务
  // did), no entry sits in a column without its group's title (系统工具's
  // did) and no group that fits a column is split
  for (const ISuperObject& m : TopMenuRows(cat.MenuList(), true))
    for (const bool ivc : {false, true}) {
      const int64_t menu = TJons::IV(m, "mn_ID");
      const TMenuFormPlan p = PlanMenuForm(cat.RecGNo(), menu, ivc);
      EXPECT_EQ(GroupFaults(ShownRows(cat.RecGNo(), menu, ivc), p), std::vector<std::string>{}) << "menu " << menu << (ivc ? " with invoices" : "");
      EXPECT_LE(p.Width, 1024) << "menu " << menu << " fits a 1024-pixel screen";
      const TMenuFormItem* last = nullptr;
      for (const TMenuFormItem& it : p.Items) {
        if (it.Kind == TMenuFormItem::mfLine) {
          EXPECT_FALSE(last && last->Kind == TMenuFormItem::mfHeader) << "menu " << menu << ": " << last->Caption;
          last = nullptr;
        } else if (it.Kind != TMenuFormItem::mfQuickNew) {
          last = &it;
        }
      }
    }
}

// On a low screen the columns end where the room below the menu bar does:
// every entry stays within it, a title goes on with its first entry, and a
// column holds one row at least however little room there is.
TEST(MenuFormPlan, ColumnsEndWhereTheScreenDoes) {
  const std::vector<TRow> sales = Concat(Concat(Concat({{2000, 1}}, Plain(2001, 5)), {{2100, 1}}), Plain(2101, 8));
  struct Case {
    const char* what;
    std::vector<TRow> rows;
    int room;
    std::vector<int> columns;
  } cases[] = {
      {"no limit", sales, 0, {15}},
      {"room for all (572 high)", sales, 572, {15}},
      // the second group (26 + 8 * 40 = 346) fits a column, not the 274 left under the first
      {"an 800 by 600 screen", sales, 500, {6, 9}},
      // the second group fits no column: its title moves on with its first entry
      // (226 + 26 + 40 > 280), six entries under it, the last two under it again
      {"a title moves on with its first entry", sales, 280, {6, 7, 3}},
      {"17 rows still break first", Plain(1001, 20), 2000, {17, 3}},
      {"one row a column when none fits", Plain(1001, 3), 10, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    const TMenuFormPlan p = PlanMenuForm(Groups(3, c.rows), 3, false, c.room);
    EXPECT_EQ(Columns(p), c.columns) << c.what;
    if (c.room >= menusize::kHeaderH + menusize::kEntryH) EXPECT_LE(p.Height, c.room) << c.what;
  }

  TTestDB db;
  TRecNo cat;
  cat.CheckDB();
  // the room below the menu bar of a maximised window on an 800 by 600 screen
  const int room = 600 - 56;
  for (const ISuperObject& m : TopMenuRows(cat.MenuList(), true)) {
    const int64_t menu = TJons::IV(m, "mn_ID");
    const TMenuFormPlan all = PlanMenuForm(cat.RecGNo(), menu, true);
    const TMenuFormPlan low = PlanMenuForm(cat.RecGNo(), menu, true, room);
    EXPECT_LE(low.Height, room) << "menu " << menu;
    EXPECT_EQ(ShownIds(low), ShownIds(all)) << "menu " << menu;
    const TMenuFormPlan small = PlanMenuForm(cat.RecGNo(), menu, true, room, 800);
    EXPECT_LE(small.Height, room) << "menu " << menu;
    EXPECT_LE(small.Width, 800) << "menu " << menu;
    EXPECT_EQ(ShownIds(small), ShownIds(all)) << "menu " << menu;
    // a wide screen keeps the plan of no limit
    EXPECT_EQ(Columns(PlanMenuForm(cat.RecGNo(), menu, true, 2000, 4000)), Columns(all)) << "menu " << menu;
  }
}

// Columns too wide for the screen side by side are made narrower alike: the
// quick "new" button stays at each column's right edge, the dividers after
// each column.
TEST(MenuFormPlan, NarrowColumnsOnANarrowScreen) {
  const ISuperObject rows = Groups(2, Concat({{1000, 1}, {1001, 0, "101"}}, Plain(1002, 20)));
  const TMenuFormPlan wide = PlanMenuForm(rows, 2, false, 0, 0);
  // the group's title repeated atop its second column
  ASSERT_EQ(Columns(wide), (std::vector<int>{17, 6}));
  EXPECT_EQ(wide.Width, 33 + 350 + 4 + 350);
  const TMenuFormPlan p = PlanMenuForm(rows, 2, false, 0, 600);
  const int col = (600 - 33 + 4) / 2 - 4;  // 281
  EXPECT_EQ(p.Width, 33 + col + 4 + col);
  EXPECT_LE(p.Width, 600);
  struct Want { TMenuFormItem::TKind kind; int x, w; } want[] = {
      {TMenuFormItem::mfHeader, 33, col},
      {TMenuFormItem::mfEntry, 33, col - 30},
      {TMenuFormItem::mfQuickNew, 33 + col - 30, 30},
      {TMenuFormItem::mfEntry, 33, col},
  };
  for (size_t i = 0; i < std::size(want); ++i) {
    EXPECT_EQ(p.Items[i].Kind, want[i].kind) << i;
    EXPECT_EQ((std::vector<int>{p.Items[i].X, p.Items[i].W}), (std::vector<int>{want[i].x, want[i].w})) << i;
  }
  for (const TMenuFormItem& it : p.Items) {
    if (it.Kind == TMenuFormItem::mfLine) EXPECT_EQ(it.X, 33 + col) << "the divider";
    if (it.Kind == TMenuFormItem::mfEntry && it.ID >= 1018) EXPECT_EQ(it.X, 33 + col + 4) << it.ID;
  }
  // never below the least width, however narrow the screen
  const TMenuFormPlan tiny = PlanMenuForm(rows, 2, false, 0, 300);
  for (const TMenuFormItem& it : tiny.Items)
    if (it.Kind == TMenuFormItem::mfHeader) EXPECT_EQ(it.W, menusize::kColumnLeast);
}

TEST(MenuLayout, QuickToolCaptionsWrap) {
  struct Case { const char* caption; const char* shown; } cases[] = {
      {"新增销售单", "新增\n销售单"},
      {"新增客户", "新增\n客户"},
      {"新增", "新增"},
      {"新增工程项目", "新增\n工程项目"},          // a rest of 4 stays whole
      {"新增采购退货单", "新增\n采购\n退货单"},    // 5: after the second
      {"新增采购退货订单", "新增\n采购\n退货订单"},  // 6
      {"新增采购原单退货单", "新增\n采购\n原单退货单"},  // 7
      {"新增一二三四五六七八", "新增\n一二三四\n五六七八"},  // 8: no empty last line
      {"新增一二三四五六七八九", "新增\n一二三四\n五六七八\n九"},  // 9
      {"新增一二三四五六七八九十", "新增\n一二三四五六七八九十"},  // 10 stays whole
      {"客户", "客户"},
      {"调拨单", "调拨单"},
      {"库存盘点", "库存\n盘点"},
      {"采购订单跟踪", "采购订\n单跟踪"},          // six characters break after the third
      {"采购单据查询", "采购单\n据查询"},
      {"采购汇总表明细", "采购汇\n总表明细"},
      {"一二三四五六七八", "一二三四\n五六七八"},
      {"一二三四五六七八九", "一二三四\n五六七八\n九"},
      {"一二三四五六七八九十", "一二三四五六七八九十"},
      {"总/分店管理", "总分\n店管理"},            // "/" goes first
      {"新增/销售单", "新增\n销售单"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapToolCaption(c.caption), c.shown) << c.caption;
}

TEST(MenuLayout, QuickToolsAndTheirDividers) {
  ISuperObject rows = ISuperObject::Array();
  struct In { int64_t id; int64_t type; } in[] = {{1001, 3}, {202, 3}, {2001, 4}, {9004, 0}, {9005, 11}, {9006, 11}};
  for (const In& r : in) {
    ISuperObject o = ISuperObject::Object();
    o.SetI("ID", r.id);
    o.SetS("Cpt", "新增销售单");
    o.SetI("ImgIdx", 7);
    o.SetI("Type", r.type);
    rows.Add(o);
  }
  const TToolPlan p = PlanQuickTools(rows, 5);
  std::vector<std::string> got;
  for (const TToolItem& it : p.Items)
    got.push_back((it.Kind == TToolItem::ttLine ? std::string("| ") : std::to_string(it.ID) + " ") +
                  std::to_string(it.X));
  // a change after a row whose Type is above 0 draws a divider; after 0 none
  EXPECT_EQ(got, (std::vector<std::string>{"1001 5", "202 86", "| 167", "2001 172", "| 253", "9004 258",
                                           "9005 339", "9006 420"}));
  EXPECT_EQ(p.Width, 420 + 80);
  EXPECT_EQ(p.Items[0].Caption, "新增\n销售单");
  EXPECT_EQ(p.Items[0].ImgIdx, 7);
  EXPECT_EQ(PlanQuickTools(ISuperObject::Array(), 5).Width, 4);
}
