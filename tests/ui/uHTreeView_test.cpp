// Editing categories on the HTML tree, driven by clicks on its links and by
// node drops: the links a row gets, deleting and restoring, adding, the name
// check, moves (never under the row itself), collapsing, bad chains, and a
// picture of the tree.
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "core/uSQLMerge.h"
#include "core/uTypeUnits.h"
#include "platform/HtmlTreeView.h"
#include "support/GuiTest.h"
#include "support/NodeDragTest.h"
#include "support/TestDB.h"
#include "ui/uDm.h"
#include "ui/uHTreeView.h"
#include "ui/uTreeRows.h"

namespace {

// The dialogs of the tree, answered by the test.
struct TDialogs {
  // One record for each time the input dialog opens. It is pushed before any text is typed, and
  // its Refused list grows while that same dialog stays open.
  struct TInput {
    std::string Caption, Prompt, Start;
    bool IsEmpty;
    int Length;
    std::vector<std::string> Refused;  // texts the check turned down
  };
  // Tips and Asks keep the texts in the order they were shown, so a test can compare the whole
  // list or look at the last one.
  std::vector<std::string> Tips, Asks;
  std::vector<TInput> Inputs;
  // Given to every question until a test changes it.
  bool Answer = true;
  // Texts typed in turn; a refused text keeps the dialog open for the next
  // one; nullopt (or none left) cancels.
  std::deque<std::optional<std::string>> Typed;

  // The hooks are static on THTreeView and the lambdas hold this, so only one TDialogs may be
  // alive at a time: a second would take over the hooks, and the first to go would clear them for
  // both.
  TDialogs() {
    THTreeView::SetTipHook([this](const std::string& t) { Tips.push_back(t); });
    THTreeView::SetAskHook([this](const std::string& t) {
      Asks.push_back(t);
      return Answer;
    });
    THTreeView::SetInputStrHook([this](const std::string& caption, const std::string& prompt, std::string& value,
                                       bool isEmpty, int length, const TBollStrNotify& onCheck) {
      // The start text has to be recorded here, because value is overwritten once a typed text is
      // accepted.
      Inputs.push_back({caption, prompt, value, isEmpty, length, {}});
      // Plays one dialog to its end. With {"文具", "办公"} and 文具 refused by the check, 文具 goes to
      // Refused, the loop takes 办公, and the dialog closes with it. Texts left over after an
      // accepted one stay queued for the next dialog.
      while (!Typed.empty()) {
        const std::optional<std::string> text = Typed.front();
        Typed.pop_front();
        if (!text) return false;
        // Without a check the first text is accepted.
        if (!onCheck || onCheck(*text)) {
          value = *text;
          return true;
        }
        // Inputs.back() is the record pushed at the top of this call, as no other dialog opens in
        // between.
        Inputs.back().Refused.push_back(*text);
      }
      return false;
    });
  }
  ~TDialogs() {
    // Clearing the hooks puts the defaults back for the next test; left in place, they would call
    // into a destroyed object.
    THTreeView::SetTipHook(nullptr);
    THTreeView::SetAskHook(nullptr);
    THTreeView::SetInputStrHook(nullptr);
  }
};

// Nine rows, of which eight can be shown: X names a parent that is not there. B is a deleted row,
// D has the text "null" as its parent and still counts as a top row, and the name of E would be
// markup if it were not escaped. No row carries IsOld, so a test can see the tree set it.
const char* kCats = R"([
  {"ct_ID":"A","ct_PID":"","ct_Name":"食品","ct_Layer":0,"State":1},
  {"ct_ID":"A1","ct_PID":"A","ct_Name":"饮料","ct_Layer":1,"State":1},
  {"ct_ID":"A11","ct_PID":"A1","ct_Name":"果汁","ct_Layer":2,"State":1},
  {"ct_ID":"A2","ct_PID":"A","ct_Name":"零食","ct_Layer":1,"State":1},
  {"ct_ID":"B","ct_PID":"","ct_Name":"日用","ct_Layer":0,"State":0},
  {"ct_ID":"C","ct_PID":"","ct_Name":"文具","ct_Layer":0,"State":1},
  {"ct_ID":"D","ct_PID":"null","ct_Name":"饮料","ct_Layer":0,"State":1},
  {"ct_ID":"E","ct_PID":"","ct_Name":"<b>&甲","ct_Layer":0,"State":1},
  {"ct_ID":"X","ct_PID":"GONE","ct_Name":"孤儿","ct_Layer":1,"State":1}])";

// The tree edits the same rows object the fixture holds, so tests check the data through Row and
// Links, Plain or ParentOf for what the tree shows of it.
class HTreeTest : public ::testing::Test {
protected:
  void SetUp() override {
    view.resize(480, 380);
    view.show();
    // Clicks and drags need real geometry, which a window has only once it is exposed. A failure
    // here ends SetUp and the test body is not run.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    tree = std::make_unique<THTreeView>(&view, rows, true, true);
    tree->SetFristNodeCaption("商品类别");
    // The limit counts levels from 1 while ct_Layer counts from 0: with 2, a row at ct_Layer 0 may
    // get children and one at ct_Layer 1 may not. A11 is loaded at ct_Layer 2 all the same, so the
    // limit holds for edits and not for loaded data.
    tree->SetMaxLayer(2);
    tree->SetTypeID(3);
    Fill();
  }
  // Layout and pending events are dealt with before returning, so link positions can be read
  // straight away.
  void Fill() {
    tree->FillData();
    view.doItemsLayout();
    QCoreApplication::processEvents();
  }
  // Null when the tree shows no such row, so callers that go on to use the node need an id that is
  // in the tree.
  QStandardItem* N(const std::string& id) const { return tree->FindNode(id); }
  // Nil when no row has the id, which is how a removed row is told from one that is only marked
  // deleted.
  ISuperObject Row(const std::string& id) const { return TJons::GetJArrRow("ct_ID", id, rows); }
  QStringList Links(const std::string& id) const { return view.Anchors(N(id)); }
  std::string Plain(QStandardItem* node) const { return view.PlainText(node).toStdString(); }
  // Clicks the link of the node as a user does.
  void Click(const std::string& id, const QString& link) {
    // An earlier click may have changed rows or links, and the rectangle would then come from the
    // old layout.
    view.doItemsLayout();
    const QRect r = view.AnchorRect(N(id), link);
    // This leaves Click only; the calling test goes on and its own checks fail after it.
    ASSERT_FALSE(r.isEmpty()) << id << " has no link " << link.toStdString();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
  }
  // Drags the node onto the target node (the root for "").
  void Drop(const std::string& id, const std::string& onto) {
    view.doItemsLayout();
    QStandardItem* target = onto.empty() ? tree->RootNode() : N(onto);
    const TNodeDrop d = DragNodeTo(&view, N(id)->index(), &view, NodeCentre(&view, target->index()));
    // Dropped says that the drop was delivered, not that the tree made the move: refused moves
    // pass here too.
    EXPECT_TRUE(d.Dropped) << id << " onto " << onto;
  }
  // Reads the parent from the tree nodes and not from ct_PID, so that a test can check the two
  // against each other. The root stands for "", matching the ct_PID of a top row.
  std::string ParentOf(const std::string& id) const {
    QStandardItem* p = N(id)->parent();
    return p == tree->RootNode() ? "" : TJons::S(tree->NodeRow(p), "ct_ID");
  }

  QApplication* app = EnsureGuiApp();  // before any widget
  TTestLogon logon;
  hsp::HtmlTreeView view;
  // Parsed anew for each test, so edits made in one do not reach the next.
  ISuperObject rows = ParseJson(kCats);
  // Declared last and so destroyed first, while the view and the rows it was given still exist.
  std::unique_ptr<THTreeView> tree;
};

TEST_F(HTreeTest, LinksFollowStateAndMaxLayer) {
  struct Case {
    const char* id;
    QStringList links;
    const char* plain;
  };
  // A deleted row offers only ref. Others have edt, add when ct_Layer + 1 is below MaxLayer, and
  // del when they have no child. So A (0 + 1 < 2, two children) gets edt and add, while A2 (1 + 1
  // is not below 2, no child) gets edt and del.
  const std::vector<Case> cases = {
      {"A", {"edt", "add"}, "食品 修改    添加子类"},  // level 1 with children
      {"A1", {"edt"}, "饮料 修改"},                    // level 2: no adding under it
      {"A11", {"edt", "del"}, "果汁 修改    删除"},
      {"A2", {"edt", "del"}, "零食 修改    删除"},
      {"B", {"ref"}, "[删除项]日用 恢复"},
      {"C", {"edt", "add", "del"}, "文具 修改    添加子类    删除"},
      {"E", {"edt", "add", "del"}, "<b>&甲 修改    添加子类    删除"},  // a name shows as typed
  };
  // 全部 is put before the caption given in SetUp.
  EXPECT_EQ(Plain(tree->RootNode()), "全部商品类别");
  EXPECT_TRUE(view.Anchors(tree->RootNode()).isEmpty());
  for (const Case& c : cases) {
    ASSERT_NE(N(c.id), nullptr) << c.id;
    EXPECT_EQ(Links(c.id), c.links) << c.id;
    EXPECT_EQ(Plain(N(c.id)), c.plain) << c.id;
  }
  EXPECT_EQ(N("X"), nullptr);  // its parent is missing
  // Goes over all nine rows, so X must be marked as loaded too although it has no node.
  for (const ISuperObject& row : rows) EXPECT_TRUE(TJons::BV(row, "IsOld")) << row.AsJSon();
  EXPECT_EQ(view.ItemHeight(), 27);
  EXPECT_EQ(view.LinkColor(), TDm::BGColor(cltHot));

  // the links of every level line up inside the tree, and follow its width
  const int left = view.AnchorRect(N("A"), "edt").left();
  // A, A1 and A11 are at three depths, so equal left edges show that the indent does not shift the
  // links.
  EXPECT_EQ(view.AnchorRect(N("A1"), "edt").left(), left);
  EXPECT_EQ(view.AnchorRect(N("A11"), "edt").left(), left);
  EXPECT_LE(view.AnchorRect(N("C"), "del").right(), view.viewport()->width());
  view.resize(view.width() + 60, view.height());
  QCoreApplication::processEvents();
  view.doItemsLayout();
  // The links keep their distance to the right edge: 60 pixels more width moves them 60 pixels.
  EXPECT_EQ(view.AnchorRect(N("A11"), "edt").left(), left + 60);

  // MaxLayer 1: nothing below the top rows may be added to
  tree->SetMaxLayer(1);
  Fill();
  // 0 + 1 is not below 1, so A loses add; del stays away because A still has children.
  EXPECT_EQ(Links("A"), QStringList({"edt"}));
  // without links: names only
  hsp::HtmlTreeView bare;
  // A second tree on the same rows, in a view that is never shown. With both flags off, the
  // deleted B also shows without its [删除项] mark.
  THTreeView plainTree(&bare, rows, false, false);
  plainTree.FillData();
  EXPECT_TRUE(bare.Anchors(plainTree.FindNode("C")).isEmpty());
  EXPECT_EQ(bare.PlainText(plainTree.FindNode("B")).toStdString(), "日用");
}

TEST_F(HTreeTest, DeletingKeepsLoadedRowsAndRemovesNewOnes) {
  // the hooks' defaults: no question is answered yes
  Click("A2", "del");
  EXPECT_EQ(TJons::IV(Row("A2"), "State"), 1);

  // Created only after the first click, which had to meet the default hooks; the list of questions
  // below therefore starts with the second click.
  TDialogs dlg;
  dlg.Answer = false;
  Click("A2", "del");
  EXPECT_EQ(dlg.Asks, std::vector<std::string>{"确定要删除 零食 吗？"});
  EXPECT_EQ(TJons::IV(Row("A2"), "State"), 1);

  dlg.Answer = true;
  Click("A2", "del");
  // A loaded row is kept with State 0, so the count stays at nine and the row can be restored.
  EXPECT_EQ(TJons::IV(Row("A2"), "State"), 0);
  EXPECT_EQ(rows.Length(), 9u);
  EXPECT_EQ(Links("A2"), QStringList({"ref"}));
  EXPECT_EQ(Plain(N("A2")), "[删除项]零食 恢复");
  EXPECT_EQ(view.CurrentNode(), N("A2"));

  Click("A2", "ref");
  EXPECT_EQ(dlg.Asks.back(), "确定要恢复 零食 吗？");
  EXPECT_EQ(TJons::IV(Row("A2"), "State"), 1);
  EXPECT_EQ(Links("A2"), QStringList({"edt", "del"}));

  // a new row under 文具: its parent loses the delete link while it has a child
  dlg.Typed = {"笔"};
  Click("C", "add");
  // Fatal, since the lines below index into the list; the same goes for the row count before
  // At(9).
  ASSERT_EQ(dlg.Inputs.size(), 1u);
  EXPECT_EQ(dlg.Inputs[0].Caption, "商品类别");
  EXPECT_EQ(dlg.Inputs[0].Prompt, "文具 子类名称");
  EXPECT_FALSE(dlg.Inputs[0].IsEmpty);
  EXPECT_EQ(dlg.Inputs[0].Length, 25);
  ASSERT_EQ(rows.Length(), 10u);
  // New rows are appended, so the tenth is at index 9.
  const ISuperObject added = rows.At(9);
  const std::string id = TJons::S(added, "ct_ID");
  // The id is made by the tree: 32 upper-case hex digits without dashes or braces.
  EXPECT_TRUE(QRegularExpression("^[0-9A-F]{32}$").match(QString::fromStdString(id)).hasMatch()) << id;
  EXPECT_EQ(TJons::S(added, "ct_PID"), "C");
  EXPECT_EQ(TJons::IV(added, "ct_Layer"), 1);
  EXPECT_EQ(TJons::S(added, "ct_Name"), "笔");
  EXPECT_EQ(TJons::IV(added, "State"), 1);
  EXPECT_EQ(TJons::IV(added, "ct_Type"), 3);
  EXPECT_EQ(TJons::IV(added, "AccBookID"), logon.BID);
  EXPECT_EQ(TJons::IV(added, "AffltID"), logon.AID);
  EXPECT_EQ(TJons::S(added, "UserID"), logon.UID);
  EXPECT_EQ(TJons::S(added, "UserDID"), logon.UDeptID);
  EXPECT_EQ(TJons::IV(added, "UserCode"), logon.EID);
  // Without IsOld the row counts as new, and the delete further down takes it out of the array
  // instead of setting State to 0.
  EXPECT_FALSE(added.Has("IsOld"));
  EXPECT_EQ(Links("C"), QStringList({"edt", "add"}));
  EXPECT_EQ(Links(id), QStringList({"edt", "del"}));
  EXPECT_TRUE(view.isExpanded(N("C")->index()));

  Click(id, "del");
  EXPECT_EQ(dlg.Asks.back(), "确定要删除 笔 吗？");
  EXPECT_EQ(rows.Length(), 9u);
  EXPECT_TRUE(Row(id).IsNil());
  EXPECT_EQ(N(id), nullptr);
  EXPECT_EQ(Links("C"), QStringList({"edt", "add", "del"}));

  // a top row, asked for as a category name
  dlg.Typed = {"文具", "办公"};
  // Called directly because the root has no links to click. 文具 is refused as the name of top row
  // C, and 办公 is taken on the second try.
  tree->AddNode(nullptr, nullptr);
  EXPECT_EQ(dlg.Inputs.back().Prompt, "类别名称");
  EXPECT_EQ(dlg.Inputs.back().Refused, std::vector<std::string>{"文具"});
  const ISuperObject top = rows.At(rows.Length() - 1);
  EXPECT_EQ(TJons::S(top, "ct_Name"), "办公");
  EXPECT_EQ(TJons::S(top, "ct_PID"), "");
  EXPECT_EQ(TJons::IV(top, "ct_Layer"), 0);
  EXPECT_EQ(N(TJons::S(top, "ct_ID"))->parent(), tree->RootNode());
}

TEST_F(HTreeTest, NamesMayNotRepeatASiblingsDeletedOrNot) {
  TDialogs dlg;
  struct Case {
    const char* what;
    const char* id;
    const char* link;
    std::deque<std::optional<std::string>> typed;
    std::vector<std::string> refused;
    const char* name;  // the name afterwards (rename) or the new row's (add)
  };
  // The cases run in turn on the same rows and build on each other: the cancelled rename expects
  // 食品 because the case before it gave A11 that name.
  const std::vector<Case> cases = {
      {"a sibling's name", "A2", "edt", {"饮料", "糖果"}, {"饮料"}, "糖果"},
      {"a deleted sibling's name", "C", "edt", {"日用"}, {"日用"}, "文具"},
      {"its own name", "C", "edt", {"文具"}, {}, "文具"},
      {"a name of another level", "A11", "edt", {"食品"}, {}, "食品"},
      {"cancelled", "A11", "edt", {std::nullopt}, {}, "食品"},
      {"a child with the name of a row elsewhere", "A", "add", {"果汁"}, {}, "果汁"},
      {"a child with a child's name", "A", "add", {"饮料"}, {"饮料"}, ""},
  };
  for (const Case& c : cases) {
    // Also the index of the row an add would append.
    const size_t before = rows.Length();
    dlg.Typed = c.typed;
    Click(c.id, c.link);
    ASSERT_FALSE(dlg.Inputs.empty());
    EXPECT_EQ(dlg.Inputs.back().Refused, c.refused) << c.what;
    if (std::string(c.link) == "edt") {
      EXPECT_EQ(dlg.Inputs.back().Prompt, "新名称") << c.what;
      EXPECT_EQ(TJons::S(Row(c.id), "ct_Name"), c.name) << c.what;
      // Only the start is compared, as the link texts follow the name. Both sizes are in UTF-8
      // bytes, so the cut falls at the end of the name.
      EXPECT_EQ(Plain(N(c.id)).substr(0, std::string(c.name).size()), c.name) << c.what;
    } else if (*c.name) {
      ASSERT_EQ(rows.Length(), before + 1) << c.what;
      EXPECT_EQ(TJons::S(rows.At(before), "ct_Name"), c.name) << c.what;
    } else {
      EXPECT_EQ(rows.Length(), before) << c.what;
    }
  }
}

TEST_F(HTreeTest, DropsMoveRowsButNeverUnderThemselves) {
  TDialogs dlg;
  const std::string circle = "食品 项，不能移动到它自己或它的下级项目下！";
  struct Case {
    const char* what;
    const char* id;
    const char* onto;
    const char* tip;  // "" when the move is made
    const char* parent;
    int layer;
  };
  // Refused moves come first and leave everything in place; the later ones add up. In the first
  // case A1 would land at ct_Layer 1 and take A11 to 2, over the limit of 2 levels. Moving A1 to
  // the top would fit the levels, but D there is also called 饮料.
  const std::vector<Case> cases = {
      {"its child would sink below the levels allowed", "A1", "C",
       "饮料 项，移动后超过允许的类别层级，不能完成该项目移动！", "A", 1},
      {"onto its own grandchild", "A", "A11", circle.c_str(), "", 0},
      {"onto its child", "A", "A1", circle.c_str(), "", 0},
      {"onto itself", "A", "A", circle.c_str(), "", 0},
      {"to the top beside a namesake", "A1", "", "饮料 项，在要移动的项目下有重复，不能完成该项目移动！", "A", 1},
      {"under another row", "A11", "C", "", "C", 1},
      {"to the top", "A2", "", "", "", 0},
      {"under a deleted row", "E", "B", "", "B", 1},
  };
  int changes = 0;
  tree->SetOnChange([&] { ++changes; });
  for (const Case& c : cases) {
    dlg.Tips.clear();
    const int before = changes;
    Drop(c.id, c.onto);
    EXPECT_EQ(changes - before, *c.tip ? 0 : 1) << c.what << ": a move made is a change, a refused one is not";
    EXPECT_EQ(dlg.Tips, *c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{}) << c.what;
    EXPECT_EQ(TJons::S(Row(c.id), "ct_PID"), c.parent) << c.what;
    EXPECT_EQ(TJons::IV(Row(c.id), "ct_Layer"), c.layer) << c.what;
    // The row data and the nodes have to agree, for refused moves as well as for made ones.
    EXPECT_EQ(ParentOf(c.id), c.parent) << c.what;
    // every row the tree showed is still in reach of the top
    EXPECT_EQ(TreeRows(rows, "ct_ID", "ct_PID", "test").size(), 8u) << c.what;
  }
  // the links follow the new places
  EXPECT_EQ(Links("A1"), QStringList({"edt", "del"}));   // its child moved away
  EXPECT_EQ(Links("C"), QStringList({"edt", "add"}));    // it has a child now
  EXPECT_EQ(Links("A11"), QStringList({"edt", "del"}));  // level 2
  // At ct_Layer 0 now, so A2 gains the add link it did not have at ct_Layer 1.
  EXPECT_EQ(Links("A2"), QStringList({"edt", "add", "del"}));
  // A moved row goes to the end of its new siblings. E left the top after A2 arrived, which does
  // not change that.
  EXPECT_EQ(N("A2")->row(), tree->RootNode()->rowCount() - 1);  // the last child
  // The row moved last becomes the current one.
  EXPECT_EQ(view.CurrentNode(), N("E"));
  // a drop of the root moves nothing
  const TNodeDrop d =
      DragNodeTo(&view, tree->RootNode()->index(), &view, NodeCentre(&view, N("C")->index()));
  EXPECT_TRUE(d.Dropped);
  EXPECT_EQ(tree->RootNode()->parent(), nullptr);
  // The root is still the single top item of the model.
  EXPECT_EQ(view.Model()->rowCount(), 1);
}

// Every change the user makes through the links is told to the editor; a
// refused or cancelled one is not. A locked row keeps its name and stays.
TEST_F(HTreeTest, ChangesAreToldAndLockedRowsStay) {
  TDialogs dlg;
  int changes = 0;
  tree->SetOnChange([&] { ++changes; });
  // An empty text means the row is free; any other text locks it and is shown as the tip.
  tree->SetRowLock([](const ISuperObject& row) {
    return TJons::S(row, "ct_ID") == "C" ? std::string("系统固定账户不能删除或改名！") : std::string();
  });
  struct Case {
    const char* what;
    const char* id;
    const char* link;
    std::deque<std::optional<std::string>> typed;
    bool answer;
    int changed;
    const char* tip;
  };
  // Order matters: the ref link of A2 exists only after the delete before it. The locked row still
  // has its links, as Click needs them, and the refusal comes after the click.
  const std::vector<Case> cases = {
      {"rename", "A2", "edt", {"糖果"}, true, 1, ""},
      {"rename cancelled", "A2", "edt", {std::nullopt}, true, 0, ""},
      {"add a child", "A", "add", {"调料"}, true, 1, ""},
      {"add cancelled", "A", "add", {std::nullopt}, true, 0, ""},
      {"delete answered no", "A2", "del", {}, false, 0, ""},
      {"delete", "A2", "del", {}, true, 1, ""},
      {"restore", "A2", "ref", {}, true, 1, ""},
      {"rename a locked row", "C", "edt", {"书写"}, true, 0, "系统固定账户不能删除或改名！"},
      {"delete a locked row", "C", "del", {}, true, 0, "系统固定账户不能删除或改名！"},
  };
  for (const Case& c : cases) {
    // Replaced and not added to, so a text that a locked row never took cannot slip into a later
    // dialog.
    dlg.Typed = c.typed;
    dlg.Answer = c.answer;
    dlg.Tips.clear();
    const int before = changes;
    Click(c.id, c.link);
    EXPECT_EQ(changes - before, c.changed) << c.what;
    EXPECT_EQ(dlg.Tips, *c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{}) << c.what;
  }
  EXPECT_EQ(TJons::S(Row("C"), "ct_Name"), "文具");
  EXPECT_EQ(TJons::IV(Row("C"), "State"), 1);
  const int before = changes;
  tree->AddNode(nullptr, nullptr);  // no text typed: cancelled
  EXPECT_EQ(changes, before);
}

TEST_F(HTreeTest, CollapsesBelowTheTopRowsAndExpandsAll) {
  tree->FullCollapse();
  // The root stays open, so the top rows remain visible while A and A1 are folded.
  EXPECT_TRUE(view.isExpanded(tree->RootNode()->index()));
  EXPECT_FALSE(view.isExpanded(N("A")->index()));
  EXPECT_FALSE(view.isExpanded(N("A1")->index()));
  tree->FullExpand();
  EXPECT_TRUE(view.isExpanded(N("A")->index()));
  EXPECT_TRUE(view.isExpanded(N("A1")->index()));
}

// Bad parent chains must neither hang the fill nor show a row twice.
TEST(HTreeBadChains, EachRowShowsOnceAndBadChainsAreLogged) {
  EnsureGuiApp();
  TTestDB db;
  TTestLogon logon;
  // M and N are each other's parent and S is its own. The second T repeats an id and names that id
  // as its parent, and the last row has an empty id.
  ISuperObject rows = ParseJson(R"([
    {"ct_ID":"M","ct_PID":"N","ct_Name":"甲","State":1},{"ct_ID":"N","ct_PID":"M","ct_Name":"乙","State":1},
    {"ct_ID":"S","ct_PID":"S","ct_Name":"丙","State":1},
    {"ct_ID":"T","ct_PID":"","ct_Name":"丁","State":1},{"ct_ID":"T","ct_PID":"T","ct_Name":"戊","State":1},
    {"ct_ID":"","ct_PID":"","ct_Name":"己","State":1}])");
  hsp::HtmlTreeView view;
  THTreeView tree(&view, rows, true, true);
  tree.FillData();
  int nodes = 0;
  // Walks the nodes with a stack of its own and counts each one popped, the root included.
  for (std::vector<QStandardItem*> stack{tree.RootNode()}; !stack.empty();) {
    QStandardItem* n = stack.back();
    stack.pop_back();
    ++nodes;
    for (int k = 0; k < n->rowCount(); ++k) stack.push_back(n->child(k));
  }
  // M, N and S have no path from the top and get no node.
  EXPECT_EQ(nodes, 1 + 3);  // the root, 丁 with its twin 戊 below it, 己
  const ISuperObject logged = db->ExecQry("SELECT err_Text FROM " + TSqlMerge::T(diErr) +
                                          " WHERE err_node = 'THTreeView.FillData'");
  // Being logged does not mean being left out: 戊 and 己 are shown and logged. Of the six rows only
  // 丁 causes no entry.
  EXPECT_EQ(logged.Length(), 5u);  // the twin, the row without an id, the three rows in circles
}

// Makes a picture to look at, with a deleted row and a selected one in it; only the saving is
// checked, not the pixels.
TEST_F(HTreeTest, PictureOfTheCategoryTree) {
  TDialogs dlg;
  dlg.Answer = true;
  Click("A2", "del");
  view.SetCurrentNode(N("A1"));
  view.doItemsLayout();
  const QString file = PngDir("leaves-d") + "htree_categories.png";
  ASSERT_TRUE(view.grab().save(file));
}

}  // namespace
