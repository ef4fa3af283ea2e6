// The choosing tree: category rows and nested lists filled in order, each
// row at most once, the chosen row and id, collapsing, and drops handed to
// the caller's hook.
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "platform/CaptionedControls.h"
#include "support/GuiTest.h"
#include "support/NodeDragTest.h"
#include "ui/uControlFun.h"
#include "ui/uDm.h"
#include "ui/uTreeView.h"

namespace {

// "caption" of every node depth first, children in brackets.
std::string Shape(QTreeWidgetItem* node) {
  std::string s = node->text(0).toStdString();
  if (node->childCount() == 0) return s;
  s += "(";
  for (int k = 0; k < node->childCount(); ++k) s += (k ? "," : "") + Shape(node->child(k));
  return s + ")";
}
std::string Shape(QTreeWidget& tree) {
  std::string s;
  for (int k = 0; k < tree.topLevelItemCount(); ++k) s += (k ? "," : "") + Shape(tree.topLevelItem(k));
  return s;
}

const char* kRows = R"([
  {"ct_ID":"C1","ct_PID":"P","ct_Name":"饮料","ImgIdx":7},
  {"ct_ID":"P","ct_PID":"","ct_Name":"食品"},
  {"ct_ID":"G","ct_PID":"C1","ct_Name":"果汁"},
  {"ct_ID":"Q","ct_PID":"null","ct_Name":"日用"},
  {"ct_ID":"0","ct_PID":"00000000000000000000000000000000","ct_Name":"未分类"},
  {"ct_ID":"X","ct_PID":"GONE","ct_Name":"孤儿"}])";

TEST(TUTreeView, FillsCategoryRowsAndAnswersTheChosenRow) {
  EnsureGuiApp();
  QTreeWidget tree;
  ISuperObject rows = ParseJson(kRows);
  TUTreeView tv(&tree, rows);
  EXPECT_FALSE(tree.rootIsDecorated());

  tv.FillTypeList("全部类别", 3, 5);
  EXPECT_EQ(Shape(tree), "全部类别(食品(饮料(果汁)),日用,未分类)");
  QTreeWidgetItem* root = tree.topLevelItem(0);
  QTreeWidgetItem* food = root->child(0);
  QTreeWidgetItem* drink = food->child(0);
  EXPECT_TRUE(root->isExpanded() && food->isExpanded() && drink->isExpanded());
  // images: the row's own when it has one, else the item image
  EXPECT_EQ(drink->icon(0).pixmap(16).toImage(), TDm::Image(16, 7).toImage());
  EXPECT_EQ(food->icon(0).pixmap(16).toImage(), TDm::Image(16, 5).toImage());
  EXPECT_EQ(root->icon(0).pixmap(16).toImage(), TDm::Image(16, 3).toImage());

  struct Case {
    QTreeWidgetItem* node;
    const char* id;
  };
  const std::vector<Case> cases = {
      {nullptr, ""}, {root, ""}, {food, "P"}, {drink, "C1"}, {root->child(2), ""}  // "0" reads empty
  };
  for (const Case& c : cases) {
    tree.setCurrentItem(c.node);
    EXPECT_EQ(tv.SelectTypeID(), c.id) << (c.node ? c.node->text(0).toStdString() : "none");
  }
  tree.setCurrentItem(drink);
  EXPECT_TRUE(tv.PRow() == rows.At(0));  // the caller's row itself
  EXPECT_TRUE(tv.FRow().IsNil());        // row mode has no nested list
  tree.setCurrentItem(root);
  EXPECT_TRUE(tv.PRow().IsNil());

  // without a main caption the categories are the top nodes
  tv.FillTypeList("", 3, 5);
  EXPECT_EQ(Shape(tree), "食品(饮料(果汁)),日用,未分类");
  // an empty list, or none, leaves the tree empty
  rows = ParseJson("[]");
  tv.FillTypeList("全部类别", 3, 5);
  EXPECT_EQ(tree.topLevelItemCount(), 0);
  rows = ISuperObject();
  tv.FillTypeList("全部类别", 3, 5);
  EXPECT_EQ(tree.topLevelItemCount(), 0);
}

TEST(TUTreeView, ShowsEveryRowAtMostOnceOnBadChains) {
  EnsureGuiApp();
  QTreeWidget tree;
  struct Case {
    const char* what;
    const char* rows;
    const char* shape;
  };
  const std::vector<Case> cases = {
      {"empty id and parent", R"([{"ct_ID":"","ct_PID":"","ct_Name":"空"},{"ct_ID":"A","ct_Name":"甲"}])", "空,甲"},
      {"twin ids naming each other",
       R"([{"ct_ID":"X","ct_PID":"","ct_Name":"一"},{"ct_ID":"X","ct_PID":"X","ct_Name":"二"}])", "一(二)"},
      {"a circle and a row naming itself",
       R"([{"ct_ID":"M","ct_PID":"N","ct_Name":"甲"},{"ct_ID":"N","ct_PID":"M","ct_Name":"乙"},
           {"ct_ID":"S","ct_PID":"S","ct_Name":"丙"},{"ct_ID":"T","ct_Name":"丁"}])",
       "丁"},
  };
  for (const Case& c : cases) {
    ISuperObject rows = ParseJson(c.rows);
    TUTreeView tv(&tree, rows);
    tv.FillTypeList("", 0, 0);
    EXPECT_EQ(Shape(tree), c.shape) << c.what;
  }
}

TEST(TUTreeView, FillsNestedListsByIdOrByNode) {
  EnsureGuiApp();
  QTreeWidget tree;
  ISuperObject list = ParseJson(R"([
    {"ID":1,"Name":"销售","ImgIdx":2,"Data":[{"ID":11,"Name":"销售单"},{"ID":12,"Name":"销售退货"}]},
    {"ID":2,"Name":"采购","Data":[{"ID":21,"Name":"采购单","Data":[{"ID":211,"Name":"明细"}]}]}])");
  TUTreeView tv(&tree, list);

  tv.FillData();
  EXPECT_EQ(Shape(tree), "销售(销售单,销售退货),采购(采购单(明细))");
  // ids as TCon's tree helpers read them
  QTreeWidgetItem* purchase = TCon::GetTreeNodeByID(&tree, 2);
  ASSERT_NE(purchase, nullptr);
  tree.setCurrentItem(purchase);
  EXPECT_TRUE(tv.FRow() == list.At(1));
  EXPECT_TRUE(tv.PRow().IsNil());
  tree.setCurrentItem(TCon::GetTreeNodeByID(&tree, 21));  // no top element has id 21
  EXPECT_TRUE(tv.FRow().IsNil());
  tree.setCurrentItem(nullptr);
  EXPECT_TRUE(tv.FRow().IsNil());

  tv.FillDataP();
  EXPECT_EQ(Shape(tree), "销售(销售单,销售退货),采购(采购单(明细))");
  tree.setCurrentItem(tree.topLevelItem(0)->child(1));
  EXPECT_TRUE(tv.PRow() == list.At(0).A("Data").At(1));
  EXPECT_TRUE(tv.FRow().IsNil());

  // a "Data" array holding the node itself and its parent: each node once
  ISuperObject self = list.At(1).A("Data").At(0);
  self.A("Data").Add(self);
  self.A("Data").Add(list.At(1));
  tv.FillData();
  EXPECT_EQ(Shape(tree), "销售(销售单,销售退货),采购(采购单(明细))");
  self.A("Data").RemoveAt(2);  // the values hold each other: let them go
  self.A("Data").RemoveAt(1);

  // every child of every node collapsed; the top nodes stay open
  tv.FullLastItemCollapse();
  EXPECT_TRUE(tree.topLevelItem(0)->isExpanded());
  EXPECT_TRUE(tree.topLevelItem(1)->isExpanded());
  EXPECT_FALSE(TCon::GetTreeNodeByID(&tree, 21)->isExpanded());
}

TEST(TUTreeView, HandsDropsToTheHookWithTheTreeTheNodeCameFrom) {
  EnsureGuiApp();
  QWidget form;
  auto* left = new QTreeWidget(&form);
  auto* right = new QTreeWidget(&form);
  left->setGeometry(0, 0, 200, 300);
  right->setGeometry(210, 0, 200, 300);
  form.resize(420, 300);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  ISuperObject rows = ParseJson(kRows);
  struct Drop {
    QTreeWidget* sender;
    QTreeView* source;
    QTreeWidgetItem* onto;
    int x, y;
  };
  std::vector<Drop> drops;
  TDragDropNotify hook = [&](QTreeWidget* s, QTreeView* src, QTreeWidgetItem* n, int x, int y) {
    drops.push_back({s, src, n, x, y});
  };
  TUTreeView a(left, rows, hook);
  TUTreeView b(right, rows, hook);
  a.FillTypeList("全部类别", 0, 0);
  b.FillTypeList("全部类别", 0, 0);
  QCoreApplication::processEvents();

  QTreeWidgetItem* food = right->topLevelItem(0)->child(0);
  const QPoint at = NodeCentre(right, right->indexFromItem(food));
  TNodeDrop d = DragNodeTo(left, left->indexFromItem(left->topLevelItem(0)->child(1)), right, at);
  EXPECT_TRUE(d.Movable && d.Dropped);
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].sender, right);
  EXPECT_EQ(drops[0].source, left);
  EXPECT_EQ(drops[0].onto, food);
  EXPECT_EQ(QPoint(drops[0].x, drops[0].y), at);
  // the hook moves; the tree itself did not
  EXPECT_EQ(Shape(*left), Shape(*right));

  // within one tree, and onto blank space (no drop target: no call)
  DragNodeTo(right, right->indexFromItem(food), right, NodeCentre(right, right->indexFromItem(right->topLevelItem(0))));
  ASSERT_EQ(drops.size(), 2u);
  EXPECT_EQ(drops[1].source, right);
  d = DragNodeTo(right, right->indexFromItem(food), right, QPoint(20, right->viewport()->height() - 4));
  EXPECT_FALSE(d.Dropped);
  EXPECT_EQ(drops.size(), 2u);

  // a tree without a hook takes no drops
  QTreeWidget plain;
  TUTreeView c(&plain, rows);
  c.FillTypeList("全部类别", 0, 0);
  plain.resize(200, 300);
  plain.show();
  QCoreApplication::processEvents();
  EXPECT_FALSE(
      DragNodeTo(left, left->indexFromItem(left->topLevelItem(0)), &plain,
                 NodeCentre(&plain, plain.indexFromItem(plain.topLevelItem(0))))
          .Entered);
}

}  // namespace
