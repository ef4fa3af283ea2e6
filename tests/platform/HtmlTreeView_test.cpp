// The HTML tree view: the markup subset as laid out, position tags, row
// height and colours, link clicks, levels, expanding, and node drops.
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/HtmlTreeView.h"
#include "platform/TreeNodeDrag.h"
#include "support/GuiTest.h"
#include "support/NodeDragTest.h"

using namespace hsp;

namespace {

// Gives each test a fresh 420 by 300 view that is already on the screen, since the tests read row
// rectangles and grabbed pixels from it and send it mouse events.
class HtmlTreeViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    v.resize(420, 300);
    v.show();
    // A fatal failure here makes GoogleTest skip the test body, so no test measures a window that
    // was not exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  }
  // Lays the rows out (they are laid out on the event loop).
  void Settle() {
    // Lays out at once, then lets the event loop handle what that posted. Call it after adding,
    // expanding or collapsing nodes and before reading any rectangle.
    v.doItemsLayout();
    QCoreApplication::processEvents();
  }
  // Whether some pixel of the rectangle (viewport coordinates) has the colour.
  bool HasColour(const QRect& r, const QColor& c) {
    // The match is exact in red, green and blue, so text counts only if some pixel has its full
    // colour. An empty rectangle runs no loop and answers false.
    const QImage img = v.viewport()->grab().toImage();
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (img.pixelColor(x, y).rgb() == c.rgb()) return true;
    return false;
  }

  QApplication* app = EnsureGuiApp();  // before any widget
  // Members are built in the order they are declared, so the view must stay below the application.
  HtmlTreeView v;
};

// Plain text and links are read straight from the nodes, so this test needs no Settle.
TEST_F(HtmlTreeViewTest, LaysTheMarkupSubsetOut) {
  struct Case {
    const char* html;
    const char* plain;
    QStringList anchors;
  };
  // The cases fix these rules: a position tag reads as one blank, while runs of blanks are kept;
  // tag and attribute names match in either case; a "<" that opens no tag stays text, so
  // "x<y<b>z</b>" gives "x<yz"; an unknown tag goes but its content stays; entities are decoded
  // without making tags, so "&lt;b&gt;" ends as the text "<b>"; stray closing tags vanish.
  const std::vector<Case> cases = {
      {R"(<A href="add">添加子类</A>)", "添加子类", {"add"}},
      {R"(甲<IND x="200"><A href="edt">修改</A>    <A href="del">删除</A>)", "甲 修改    删除", {"edt", "del"}},
      {R"(<I><FONT color="#FF0000">[删除项]乙</FONT></I><IND x="150"><A href="ref">恢复</A>)", "[删除项]乙 恢复", {"ref"}},
      {R"(<a HREF='x'>链<ind X=40>接</a>)", "链 接", {"x"}},
      {"a    b", "a    b", {}},
      {"a<", "a<", {}},
      {"a < b > c", "a < b > c", {}},
      {"x<y<b>z</b>", "x<yz", {}},
      {"<script>alert(1)</script>y<br>", "alert(1)y", {}},
      {"&lt;b&gt; &amp; 喆", "<b> & 喆", {}},
      {R"(<A href="edt">修改</A></I></FONT>尾)", "修改尾", {"edt"}},
      {"", "", {}},
  };
  for (const Case& c : cases) {
    QStandardItem* node = v.AddNode(nullptr, QString::fromUtf8(c.html));
    // The markup is streamed into the message so that a failing case names itself, and the loop
    // still goes on to the others.
    EXPECT_EQ(v.PlainText(node), QString::fromUtf8(c.plain)) << c.html;
    EXPECT_EQ(v.Anchors(node), c.anchors) << c.html;
  }
}

TEST_F(HtmlTreeViewTest, PositionTagsPlaceTextWithoutOverlapping) {
  QStandardItem* placed = v.AddNode(nullptr, R"(甲<IND x="200"><A href="edt">修改</A>)");
  const QString longName = QStringLiteral("很长很长很长很长的名字");
  // Position 5 lies inside the long name, so the link cannot stand where its tag asks.
  QStandardItem* crowded = v.AddNode(nullptr, longName + R"(<IND x="5"><A href="edt">修改</A>)");
  QStandardItem* carried = v.AddNode(nullptr, R"(<A href="x">链<IND x="60">接</A>)");
  Settle();
  const QRect row = v.visualRect(placed->index());
  EXPECT_EQ(row.height(), 27);
  // The position counts from the row's left edge plus the padding, not from the end of the text
  // before it.
  EXPECT_EQ(v.AnchorRect(placed, "edt").left(), row.left() + HtmlNodeDelegate::kPad + 200);
  // the name's end pushes the link right
  EXPECT_GE(v.AnchorRect(crowded, "edt").left(),
            v.visualRect(crowded->index()).left() + v.fontMetrics().horizontalAdvance(longName));
  // a link left open goes on after the position tag
  const QRect both = v.AnchorRect(carried, "x");
  EXPECT_GT(both.right(), v.visualRect(carried->index()).left() + 60);
  // Two pixels in from the right edge is a point in the part after the tag, which must still
  // answer to the same link.
  EXPECT_EQ(v.AnchorAt(QPoint(both.right() - 2, both.center().y())), "x");
  // Asking for a link the node does not have gives an empty rectangle.
  EXPECT_TRUE(v.AnchorRect(placed, "del").isEmpty());
}

TEST_F(HtmlTreeViewTest, DrawsLinksDeletedTextAndSelectionInTheirColours) {
  const QColor link(0x00, 0xaa, 0x00), selBg(0xe1, 0xef, 0xfc);
  v.SetLinkColor(link);
  v.SetSelectionColors(selBg, Qt::black);
  QStandardItem* linked = v.AddNode(nullptr, R"(名称<IND x="120"><A href="edt">修改</A>)");
  QStandardItem* deleted = v.AddNode(nullptr, R"(<I><FONT color="#FF0000">[删除项]乙</FONT></I>)");
  QStandardItem* selected = v.AddNode(nullptr, "选中");
  // A third node is made current, so the selection's colours do not touch the two rows checked for
  // link and red text.
  v.SetCurrentNode(selected);
  Settle();
  EXPECT_TRUE(HasColour(v.AnchorRect(linked, "edt"), link));
  EXPECT_TRUE(HasColour(v.visualRect(deleted->index()), QColor(0xff, 0, 0)));
  // The counter-check: a row without the FONT tag holds no red.
  EXPECT_FALSE(HasColour(v.visualRect(linked->index()), QColor(0xff, 0, 0)));
  const QRect sel = v.visualRect(selected->index());
  // The strip runs from 20 to 11 pixels before the row's right end, far from the short text, so it
  // shows that the selection fills the row and not just the words.
  EXPECT_TRUE(HasColour(QRect(sel.right() - 20, sel.center().y(), 10, 1), selBg));
}

TEST_F(HtmlTreeViewTest, ReportsTheClickedLinkWithItsNode) {
  QStandardItem* top = v.AddNode(nullptr, "全部");
  QStandardItem* a = v.AddNode(top, R"(甲<IND x="150"><A href="edt">修改</A>    <A href="del">删除</A>)");
  QStandardItem* b = v.AddNode(top, R"(乙<IND x="150"><A href="ref">恢复</A>)");
  // Children of a collapsed node have no rectangle, so there would be nothing to click.
  v.expandAll();
  Settle();
  QSignalSpy spy(&v, &HtmlTreeView::anchorClicked);

  // Anchor rectangles are in viewport coordinates, so the click goes to the viewport and not to
  // the view itself.
  QTest::mouseClick(v.viewport(), Qt::LeftButton, Qt::NoModifier, v.AnchorRect(a, "del").center());
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.at(0).at(0).value<QStandardItem*>(), a);
  EXPECT_EQ(spy.at(0).at(1).toString(), "del");
  // A click on a link also makes its node the current one.
  EXPECT_EQ(v.CurrentNode(), a);

  QTest::mouseClick(v.viewport(), Qt::LeftButton, Qt::NoModifier, v.AnchorRect(b, "ref").center());
  ASSERT_EQ(spy.count(), 2);
  EXPECT_EQ(spy.at(1).at(0).value<QStandardItem*>(), b);
  EXPECT_EQ(spy.at(1).at(1).toString(), "ref");

  // not a link click: the name, the right button, a press on one link let go on another
  const QRect row = v.visualRect(a->index());
  // Six pixels in is on the name; the links start only after position 150.
  QTest::mouseClick(v.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(row.left() + 6, row.center().y()));
  QTest::mouseClick(v.viewport(), Qt::RightButton, Qt::NoModifier, v.AnchorRect(a, "edt").center());
  QTest::mousePress(v.viewport(), Qt::LeftButton, Qt::NoModifier, v.AnchorRect(a, "edt").center());
  QTest::mouseRelease(v.viewport(), Qt::LeftButton, Qt::NoModifier, v.AnchorRect(a, "del").center());
  EXPECT_EQ(spy.count(), 2);
}

TEST_F(HtmlTreeViewTest, LevelsExpandCollapseAndMoves) {
  QStandardItem* root = v.AddNode(nullptr, "全部");
  QStandardItem* a = v.AddNode(root, "甲");
  QStandardItem* a1 = v.AddNode(a, "甲一");
  QStandardItem* b = v.AddNode(root, "乙");
  v.expandAll();
  Settle();
  EXPECT_EQ(HtmlTreeView::Level(root), 0);
  EXPECT_EQ(HtmlTreeView::Level(a), 1);
  EXPECT_EQ(HtmlTreeView::Level(a1), 2);
  EXPECT_FALSE(v.visualRect(a1->index()).isEmpty());
  v.collapse(a->index());
  Settle();
  // An empty rectangle is how the view tells that a row is hidden under a collapsed parent.
  EXPECT_TRUE(v.visualRect(a1->index()).isEmpty());
  v.expand(a->index());

  // under itself or its own descendant: refused, nothing moved
  EXPECT_FALSE(v.MoveNode(a, a));
  EXPECT_FALSE(v.MoveNode(a, a1));
  EXPECT_EQ(a->parent(), root);
  // a move makes the node the last child, with its subtree
  EXPECT_TRUE(v.MoveNode(a, b));
  EXPECT_EQ(a->parent(), b);
  EXPECT_EQ(a1->parent(), a);
  // Levels follow the new place: 全部 is 0, 乙 1, 甲 2, and so 甲一 is 3.
  EXPECT_EQ(HtmlTreeView::Level(a1), 3);
  // A null target means the top level, where an item's parent() is null; the model then has two
  // top rows, 全部 and 甲.
  EXPECT_TRUE(v.MoveNode(a, nullptr));
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(v.Model()->rowCount(), 2);
  // Neither the removed node nor its child is touched after this.
  v.RemoveNode(a);
  EXPECT_EQ(v.Model()->rowCount(), 1);
  v.Clear();
  EXPECT_EQ(v.Model()->rowCount(), 0);
}

TEST_F(HtmlTreeViewTest, ReportsNodesDroppedOnNodesOfItsOwn) {
  QStandardItem* root = v.AddNode(nullptr, "全部");
  QStandardItem* a = v.AddNode(root, "甲");
  QStandardItem* b = v.AddNode(root, "乙");
  v.expandAll();
  Settle();
  // Made before the first drag, so the refused ones would be counted too.
  QSignalSpy spy(&v, &HtmlTreeView::nodeDropped);

  // without dragging switched on nothing is taken
  EXPECT_FALSE(DragNodeTo(&v, a->index(), &v, NodeCentre(&v, b->index())).Entered);
  v.SetDragNodes(true);

  TNodeDrop d = DragNodeTo(&v, a->index(), &v, NodeCentre(&v, b->index()));
  EXPECT_TRUE(d.Entered && d.Movable && d.Dropped);
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.at(0).at(0).value<QStandardItem*>(), a);
  EXPECT_EQ(spy.at(0).at(1).value<QStandardItem*>(), b);
  EXPECT_EQ(a->parent(), root);  // reported, not moved

  // A drop on the node's present parent is reported as well; judging the move is left to the
  // receiver of the signal.
  d = DragNodeTo(&v, b->index(), &v, NodeCentre(&v, root->index()));
  ASSERT_EQ(spy.count(), 2);
  EXPECT_EQ(spy.at(1).at(1).value<QStandardItem*>(), root);

  // blank space below the rows: may not be dropped there
  const QPoint blank(20, v.viewport()->height() - 5);
  // The drag is accepted on entering, as it comes from this view; only the place is refused. The
  // three rows of 27 pixels end well above this point.
  d = DragNodeTo(&v, a->index(), &v, blank);
  EXPECT_TRUE(d.Entered);
  EXPECT_FALSE(d.Movable);
  EXPECT_FALSE(d.Dropped);

  // a node of another view is not taken
  HtmlTreeView other;
  // Dragging is on in the other view too, so the refusal comes from the node's origin and not from
  // the switch.
  other.SetDragNodes(true);
  QStandardItem* foreign = other.AddNode(nullptr, "外");
  EXPECT_FALSE(DragNodeTo(&other, foreign->index(), &v, NodeCentre(&v, b->index())).Entered);

  // a node removed while dragging drops nothing
  auto* drag = v.findChild<TreeNodeDrag*>();
  ASSERT_NE(drag, nullptr);
  // Built by hand, without a drag, so that the node can be removed while the data still refers to
  // it.
  std::unique_ptr<QMimeData> data(drag->MimeFor(a->index()));
  v.RemoveNode(a);
  QTreeView* from = nullptr;
  QModelIndex node;
  EXPECT_FALSE(TreeNodeDrag::Decode(data.get(), from, node));
  // Still the two good drops: the blank space, the foreign node and the removed node added none.
  EXPECT_EQ(spy.count(), 2);
}

}  // namespace
