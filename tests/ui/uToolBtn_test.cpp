// The tool-button bar without widgets: a tree resolved against catalogue
// rows (skipped items, children, copies independent of the catalogue, rows
// that would hold themselves), and the bar planned from the resolved rows
// (hidden buttons, one divider for two, the ids that never show, widths and
// places).
#include "ui/uToolBtn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds one catalogue row with its values twice, under the tl_ names and under the plain ones.
// Data starts as an empty array, so a row without children still has a list to walk.
ISuperObject Row(int id, const char* name, const char* cpt, int type, int img = 1) {
  ISuperObject r = ISuperObject::Object();
  r.SetI("tl_ID", id);
  r.SetS("tl_Name", name);
  r.SetS("tl_Cpt", cpt);
  r.SetI("tl_ImgIdx", img);
  r.SetI("tl_Type", type);
  // the members the catalogue adds
  r.SetS("Name", std::to_string(id) + cpt + "[" + name + "]");
  r.SetI("ID", id);
  r.SetI("ImgIdx", img);
  r.SetO("Data", ISuperObject::Array());
  return r;
}

// A catalogue like the shipped one, with the ids that never show.
ISuperObject Catalogue() {
  // The order of the rows matters: the copy test expects the row 60 at position 6, so a row added
  // before it changes that number. Each call builds new rows, which keeps children resolved in one
  // test out of the next.
  ISuperObject c = ISuperObject::Array();
  c.Add(Row(10, "New", "新增", 0));
  c.Add(Row(12, "Save", "保存", 0));
  c.Add(Row(14, "SaveAdu", "保存并审核", 0));
  c.Add(Row(15, "SaveUnAdu", "弃审", 0));
  c.Add(Row(25, "Print", "打印", 0));
  c.Add(Row(39, "Pro", "工程", 0));
  c.Add(Row(60, "Bat", "批量操作", 1));
  c.Add(Row(61, "BatDel", "批量删除", 0));
  c.Add(Row(64, "BatSign", "批量标记", 0));
  c.Add(Row(90, "Line", "", 3));
  c.Add(Row(99, "Exit", "退出", 0));
  c.Add(Row(151, "Hidden151", "隐藏", 0));
  c.Add(Row(167, "Hidden167", "隐藏", 0));
  c.Add(Row(301, "Off301", "不显示", 0));
  c.Add(Row(302, "Off302", "不显示", 0));
  c.Add(Row(709, "Off709", "不显示", 0));
  for (int id : {802, 803, 806, 807}) c.Add(Row(id, ("Item" + std::to_string(id)).c_str(), "不显示", 0));
  return c;
}

ISuperObject Tree(const char* json) { return ISuperObject::Parse(json); }

// Resolved rows carry the bare tl_Name, such as "New", while the planned entries read by the other
// overload carry it with a prefix, as "T_New".
std::vector<std::string> Names(const ISuperObject& rows) {
  std::vector<std::string> out;
  for (const ISuperObject& r : rows) out.push_back(TJons::S(r, "tl_Name"));
  return out;
}

std::vector<std::string> Names(const std::vector<TToolBtnEntry>& es) {
  std::vector<std::string> out;
  for (const auto& e : es) out.push_back(e.Name);
  return out;
}

// Runs both steps, resolving and planning, on a new catalogue. The kind of the previous button
// starts at 0, which is not a divider, so a divider at the very start of a bar still shows.
std::vector<TToolBtnEntry> Plan(const char* tree, bool adu, bool pro, int fontW = 12) {
  int last = 0;
  return ToolBarPlan(ToToolBtn(Tree(tree), Catalogue()), adu, pro, fontW, last);
}

}  // namespace

// Only the children of the last resolved item are compared. In the case with children, 12 falls
// out because its PID is 10 and 4711 because the catalogue lacks it, which leaves 61, 90 and 64 in
// tree order.
TEST(ToToolBtn, ResolvesTopLevelItemsWithTheirOwnChildren) {
  struct Case {
    const char* what;
    const char* tree;
    std::vector<std::string> names;
    std::vector<std::string> childrenOfLast;
  } cases[] = {
      {"in tree order", R"([{"ID":12,"PID":0},{"ID":10,"PID":0}])", {"Save", "New"}, {}},
      {"151 and 167 skipped", R"([{"ID":151,"PID":0},{"ID":10,"PID":0},{"ID":167,"PID":0}])", {"New"}, {}},
      {"an item under another parent skipped", R"([{"ID":10,"PID":0},{"ID":12,"PID":60}])", {"New"}, {}},
      {"unknown ids skipped", R"([{"ID":4711,"PID":0},{"ID":10,"PID":0}])", {"New"}, {}},
      {"children whose PID is the item's, known ones only",
       R"([{"ID":60,"PID":0,"Data":[{"ID":61,"PID":60},{"ID":12,"PID":10},{"ID":4711,"PID":60},{"ID":90,"PID":60},
           {"ID":64,"PID":60}]}])",
       {"Bat"},
       {"BatDel", "Line", "BatSign"}},
      {"the same row twice", R"([{"ID":90,"PID":0},{"ID":90,"PID":0}])", {"Line", "Line"}, {}},
      {"an item that is no object", R"([1,"x",null,{"ID":10,"PID":0}])", {"New"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ISuperObject got = ToToolBtn(Tree(c.tree), Catalogue());
    EXPECT_EQ(Names(got), c.names);
    // Must stop the test on an empty result: Length() - 1 below would otherwise not be a valid
    // position.
    ASSERT_GT(got.Length(), 0u);
    EXPECT_EQ(Names(got.At(got.Length() - 1).A("Data")), c.childrenOfLast);
  }
}

TEST(ToToolBtn, NothingWithoutCatalogueOrTree) {
  ISuperObject tree = Tree(R"([{"ID":10,"PID":0}])");
  EXPECT_EQ(ToToolBtn(tree, ISuperObject::Array()).Length(), 0u);
  EXPECT_EQ(ToToolBtn(tree, ISuperObject()).Length(), 0u);
  EXPECT_EQ(ToToolBtn(ISuperObject(), Catalogue()).Length(), 0u);
  EXPECT_EQ(ToToolBtn(Tree("{}"), Catalogue()).Length(), 0u);
  // With no tree the answer is still an array, not a null object, so a caller can loop over it
  // without asking first.
  EXPECT_TRUE(ToToolBtn(ISuperObject(), Catalogue()).IsArray());
}

// Resolving writes into the catalogue it is given, setting Idx and Data on the matched row, but
// hands out copies. The test therefore keeps one catalogue in a variable for both calls.
TEST(ToToolBtn, TheResultIsACopyAndTheCatalogueKeepsTheLastChildren) {
  ISuperObject cat = Catalogue();
  ISuperObject got = ToToolBtn(Tree(R"([{"ID":60,"PID":0,"Data":[{"ID":61,"PID":60}]}])"), cat);
  // This is the catalogue's own row and not a copy: the second resolve below shows through it
  // without another look-up.
  ISuperObject bat = TJons::GetJArrRow("tl_ID", 60, cat);
  // Counted from 0, with 10, 12, 14, 15, 25 and 39 standing before 60.
  EXPECT_EQ(TJons::IV(bat, "Idx"), 6) << "its position in the catalogue";
  EXPECT_EQ(Names(bat.A("Data")), std::vector<std::string>{"BatDel"});

  // Changes the result on both levels, since a copy of the top row alone would still share its
  // children with the catalogue.
  got.At(0).SetS("tl_Cpt", "改了");
  got.At(0).A("Data").At(0).SetS("tl_Cpt", "也改了");
  EXPECT_EQ(TJons::S(bat, "tl_Cpt"), "批量操作");
  EXPECT_EQ(TJons::S(TJons::GetJArrRow("tl_ID", 61, cat), "tl_Cpt"), "批量删除");

  // a second resolve overwrites the children; the first result keeps its own
  ToToolBtn(Tree(R"([{"ID":60,"PID":0,"Data":[{"ID":64,"PID":60}]}])"), cat);
  EXPECT_EQ(Names(bat.A("Data")), std::vector<std::string>{"BatSign"});
  EXPECT_EQ(Names(got.At(0).A("Data")), std::vector<std::string>{"BatDel"});
}

TEST(ToToolBtn, RowsNamingEachOtherAsChildrenNeverLoop) {
  // a button listed as its own child, and two buttons each other's children
  // in two trees: resolving again and again ends and gives one level
  ISuperObject cat = Catalogue();
  // The first tree makes a row its own child; the second and third make 10 and 12 each other's
  // children, one tree at a time. The last puts a self-child and a pair into one call.
  const char* trees[] = {
      R"([{"ID":60,"PID":0,"Data":[{"ID":60,"PID":60}]}])",
      R"([{"ID":10,"PID":0,"Data":[{"ID":12,"PID":10}]}])",
      R"([{"ID":12,"PID":0,"Data":[{"ID":10,"PID":12}]}])",
      R"([{"ID":60,"PID":0,"Data":[{"ID":60,"PID":60}]},{"ID":10,"PID":0,"Data":[{"ID":12,"PID":10}]}])",
  };
  // All twelve resolves use the same catalogue, because the children left in it by one call are
  // what the next could pick up and nest deeper.
  for (int round = 0; round < 3; ++round)
    for (const char* t : trees) {
      ISuperObject got = ToToolBtn(Tree(t), cat);
      ASSERT_GT(got.Length(), 0u);
      for (const ISuperObject& row : got)
        for (const ISuperObject& child : row.A("Data")) EXPECT_EQ(child.A("Data").Length(), 0u);
    }
  // Bounds the text of the whole catalogue: children piling up from round to round would make it
  // grow, and a row holding itself could not be written out to an end.
  EXPECT_LT(cat.AsJSon().size(), 20000u);
}

// The adu flag lets 14 and 15 through and pro lets 39 through. A hidden button does not separate
// two dividers: in 10, 90, 14, 90, 12 without adu, the second 90 follows the first directly and is
// dropped.
TEST(ToolBarPlan, WhichButtonsShow) {
  struct Case {
    const char* what;
    const char* tree;
    bool adu, pro;
    std::vector<std::string> names;
  } cases[] = {
      {"the last button SaveUnAdu on a book without audit",
       R"([{"ID":10,"PID":0},{"ID":12,"PID":0},{"ID":25,"PID":0},{"ID":15,"PID":0}])", false, false,
       {"T_New", "T_Save", "T_Print"}},
      {"SaveAdu and SaveUnAdu with audit by hand", R"([{"ID":14,"PID":0},{"ID":15,"PID":0}])", true, false,
       {"T_SaveAdu", "T_SaveUnAdu"}},
      {"Pro only with projects", R"([{"ID":39,"PID":0},{"ID":10,"PID":0}])", false, false, {"T_New"}},
      {"Pro with projects", R"([{"ID":39,"PID":0},{"ID":10,"PID":0}])", false, true, {"T_Pro", "T_New"}},
      {"two dividers in a row show as one",
       R"([{"ID":10,"PID":0},{"ID":90,"PID":0},{"ID":90,"PID":0},{"ID":12,"PID":0}])", false, false,
       {"T_New", "T_Line", "T_Save"}},
      {"a divider after a hidden button after a divider",
       R"([{"ID":10,"PID":0},{"ID":90,"PID":0},{"ID":14,"PID":0},{"ID":90,"PID":0},{"ID":12,"PID":0}])", false,
       false, {"T_New", "T_Line", "T_Save"}},
      {"dividers apart both show", R"([{"ID":90,"PID":0},{"ID":10,"PID":0},{"ID":90,"PID":0}])", false, false,
       {"T_Line", "T_New", "T_Line"}},
      {"301, 302 and 709 never show, 151 and 167 neither",
       R"([{"ID":301,"PID":0},{"ID":10,"PID":0},{"ID":302,"PID":0},{"ID":709,"PID":0},{"ID":151,"PID":0},
           {"ID":167,"PID":0},{"ID":99,"PID":0}])",
       true, true, {"T_New", "T_Exit"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Names(Plan(c.tree, c.adu, c.pro)), c.names);
  }
}

TEST(ToolBarPlan, WidthsAndPlaces) {
  // four characters with "测" 12 pixels wide: 4 * 12 + 25 = 73 and + 37 = 85
  auto es = Plan(R"([{"ID":18,"PID":0},{"ID":25,"PID":0},{"ID":90,"PID":0},
                     {"ID":60,"PID":0,"Data":[{"ID":61,"PID":60}]},{"ID":99,"PID":0}])",
                 false, false);
  ASSERT_EQ(es.size(), 4u) << "18 is not in this catalogue";
  // Each left edge is the one before plus its width plus 1: 8 + 49 + 1 = 58, 58 + 4 + 1 = 63, 63 +
  // 85 + 1 = 149.
  struct Want {
    const char* name;
    int left, width;
  } want[] = {{"T_Print", 8, 2 * 12 + 25}, {"T_Line", 58, 4}, {"T_Bat", 63, 85}, {"T_Exit", 149, 49}};
  for (size_t i = 0; i < es.size(); ++i) {
    SCOPED_TRACE(want[i].name);
    EXPECT_EQ(es[i].Name, want[i].name);
    EXPECT_EQ(es[i].Left, want[i].left);
    EXPECT_EQ(es[i].Width, want[i].width);
  }
  EXPECT_EQ(ToolBarWidth(es), 149 + 49 + 1);
  // An empty bar ends at 7, one pixel before the place where a first button would start.
  EXPECT_EQ(ToolBarWidth({}), 7);

  EXPECT_EQ(ToolBtnWidth(kToolBtnPlain, "批量删除", 12), 73);
  EXPECT_EQ(ToolBtnWidth(kToolBtnPlain2, "批量删除", 12), 73);
  EXPECT_EQ(ToolBtnWidth(kToolBtnDrop, "批量操作", 12), 85);
  EXPECT_EQ(ToolBtnWidth(kToolBtnDivider, "批量操作", 12), 4);

  // a caption changed: every button after it moves
  es[0].Caption = "打印单据";
  // A new caption alone moves nothing; this call works out widths and places again. Four
  // characters make the first button 73 wide instead of 49.
  ToolBarRelayout(es, 12);
  EXPECT_EQ(es[0].Width, 73);
  EXPECT_EQ(es[1].Left, 8 + 73 + 1);
  // Right() is Left + Width here, one more than QRect::right() would give, so the + 1 leaves a
  // free pixel between buttons.
  EXPECT_EQ(es[3].Left, es[2].Right() + 1);
}

// The catalogue does hold 802, 803, 806 and 807, so they are missing from the menu by rule and not
// as unknown ids.
TEST(ToolBarPlan, DropDownMenus) {
  auto es = Plan(R"([{"ID":60,"PID":0,"Data":[{"ID":61,"PID":60},{"ID":802,"PID":60},{"ID":90,"PID":60},
                     {"ID":803,"PID":60},{"ID":806,"PID":60},{"ID":807,"PID":60},{"ID":64,"PID":60}]},
                     {"ID":10,"PID":0}])",
                 false, false);
  ASSERT_EQ(es.size(), 2u);
  EXPECT_EQ(es[0].MenuName, "TM_Bat");
  std::vector<std::string> names, captions;
  for (const auto& m : es[0].Menu) {
    names.push_back(m.Name);
    captions.push_back(m.Caption);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"T_BatDel", "T_Line", "T_BatSign"}));
  // The divider's caption is empty in the catalogue; in a menu it becomes "-".
  EXPECT_EQ(captions, (std::vector<std::string>{"批量删除", "-", "批量标记"}));
  EXPECT_TRUE(es[0].Menu[1].IsSeparator);
  EXPECT_EQ(es[1].MenuName, "") << "a plain button has no menu";
  EXPECT_TRUE(es[1].Menu.empty());
}

TEST(ToolBarPlan, TheKindOfTheLastButtonCarriesOver) {
  ISuperObject rows = ToToolBtn(Tree(R"([{"ID":10,"PID":0},{"ID":90,"PID":0}])"), Catalogue());
  // Passed in and out: the plan reads it as the kind of the button before its first row and leaves
  // the kind of its last one in it.
  int last = 0;
  ToolBarPlan(rows, false, false, 12, last);
  EXPECT_EQ(last, kToolBtnDivider);
  ISuperObject next = ToToolBtn(Tree(R"([{"ID":90,"PID":0},{"ID":12,"PID":0}])"), Catalogue());
  // The first bar ended with a divider, so the one that opens this bar counts as the second in a
  // row and is left out.
  EXPECT_EQ(Names(ToolBarPlan(next, false, false, 12, last)), std::vector<std::string>{"T_Save"});
  EXPECT_EQ(last, kToolBtnPlain);
}
