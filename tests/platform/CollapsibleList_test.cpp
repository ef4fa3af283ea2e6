// The collapsible list: bodies made only when their item is first opened and
// kept after, several items open at once, clicks and keys on the headers,
// items below an open one moved down by its body, captions cut to the width
// less 50 and the image, a cut caption shown whole in a tip.
#include <QHelpEvent>
#include <QLabel>
#include <QPixmap>
#include <QToolTip>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/CollapsibleList.h"
#include "support/GuiTest.h"

using namespace hsp;

namespace {

struct GuiApp {
  GuiApp() { EnsureGuiApp(); }
};

struct ListHost : GuiApp {
  QWidget host;
  CollapsibleList* list;
  std::vector<int> made;
  ListHost(int count, int width = 300) {
    list = new CollapsibleList(&host);
    list->setGeometry(0, 0, width, 400);
    host.resize(width, 400);
    list->SetBodyFactory([this](int index, QWidget* parent) {
      made.push_back(index);
      auto* body = new QLabel(QStringLiteral("内容 %1").arg(index), parent);
      body->setFixedHeight(60 + index);
      return body;
    });
    for (int i = 0; i < count; ++i) list->AddItem(QStringLiteral("第%1条").arg(i));
    host.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
  }
  void ClickHeader(int index) {
    list->EnsureVisible(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->HeaderRect(index).center());
  }
};

}  // namespace

TEST(CollapsibleList, BodiesMadeOnFirstOpeningOnly) {
  ListHost h(2000);
  EXPECT_EQ(h.list->Count(), 2000);
  EXPECT_EQ(h.list->BodyCount(), 0);

  h.ClickHeader(3);
  EXPECT_TRUE(h.list->IsOpen(3));
  EXPECT_EQ(h.made, std::vector<int>{3});
  ASSERT_NE(h.list->Body(3), nullptr);
  EXPECT_TRUE(h.list->Body(3)->isVisible());
  // the item under the open one moved down by the body
  EXPECT_EQ(h.list->HeaderRect(4).top() - h.list->HeaderRect(3).top(), CollapsibleList::kHeaderHeight + 63);
  EXPECT_EQ(h.list->Body(3)->y(), h.list->HeaderRect(3).bottom() + 1);

  // a second item open beside the first, far down the list
  h.ClickHeader(1500);
  EXPECT_TRUE(h.list->IsOpen(3));
  EXPECT_TRUE(h.list->IsOpen(1500));
  EXPECT_EQ(h.list->BodyCount(), 2);

  // closed and opened again: the same body
  QWidget* body = h.list->Body(3);
  h.ClickHeader(3);
  EXPECT_FALSE(h.list->IsOpen(3));
  EXPECT_FALSE(body->isVisible());
  EXPECT_EQ(h.list->HeaderRect(4).top() - h.list->HeaderRect(3).top(), CollapsibleList::kHeaderHeight);
  h.ClickHeader(3);
  EXPECT_EQ(h.list->Body(3), body);
  EXPECT_EQ(h.made, (std::vector<int>{3, 1500}));

  h.list->Clear();
  EXPECT_EQ(h.list->Count(), 0);
  EXPECT_EQ(h.list->BodyCount(), 0);
}

TEST(CollapsibleList, KeysMoveAndToggle) {
  ListHost h(5);
  h.list->setFocus();
  QTest::keyClick(h.list, Qt::Key_Down);
  QTest::keyClick(h.list, Qt::Key_Down);
  EXPECT_EQ(h.list->CurrentIndex(), 1);
  QTest::keyClick(h.list, Qt::Key_Space);
  EXPECT_TRUE(h.list->IsOpen(1));
  QTest::keyClick(h.list, Qt::Key_Return);
  EXPECT_FALSE(h.list->IsOpen(1));
  for (int i = 0; i < 9; ++i) QTest::keyClick(h.list, Qt::Key_Down);
  EXPECT_EQ(h.list->CurrentIndex(), 4);
  // a click between headers (on no header) changes nothing
  h.ClickHeader(4);
  EXPECT_TRUE(h.list->IsOpen(4));
}

TEST(CollapsibleList, CaptionCutToTheWidthLess50) {
  ListHost h(0, 200);
  const QString longText = QStringLiteral("19-05-01 14:30[25分钟] 报价 样品 合同 付款方式 交货期 售后 包装 运输");
  h.list->AddItem(longText);
  h.list->AddItem(QStringLiteral("短"));
  const QString shown = h.list->ShownCaption(0);
  EXPECT_TRUE(shown.endsWith(QStringLiteral("…")) || shown.endsWith(QStringLiteral("...")));
  EXPECT_TRUE(shown.startsWith(QStringLiteral("19-05-01")));
  EXPECT_LE(h.list->fontMetrics().horizontalAdvance(shown), h.list->viewport()->width() - 50);
  EXPECT_EQ(h.list->ShownCaption(1), QStringLiteral("短"));
}

// A caption beside an image is cut to what the header paints (the image taken
// off too), and the header of a cut caption shows it whole in a tip; a whole
// caption shows none.
TEST(CollapsibleList, ACutCaptionIsShownWholeInATip) {
  ListHost h(0, 200);
  QPixmap image(24, 24);
  image.fill(Qt::red);
  const QString longText = QStringLiteral("26-12-15 23:43[25分钟] 报价 样品 合同 付款方式");
  h.list->AddItem(longText, image);
  h.list->AddItem(QStringLiteral("短"), image);
  const QString shown = h.list->ShownCaption(0);
  EXPECT_TRUE(shown.startsWith(QStringLiteral("26-12-15")));
  EXPECT_LE(h.list->fontMetrics().horizontalAdvance(shown), h.list->viewport()->width() - 50 - 24 - 6);
  EXPECT_EQ(h.list->ShownCaption(1), QStringLiteral("短"));
  EXPECT_EQ(h.list->ShownCaption(2), QString());

  auto tipOver = [&](int index) {
    const QPoint at = h.list->HeaderRect(index).center();
    QHelpEvent e(QEvent::ToolTip, at, h.list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(h.list->viewport(), &e);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  EXPECT_EQ(tipOver(1), QString());
  EXPECT_EQ(tipOver(0), longText);
  QToolTip::hideText();
}
