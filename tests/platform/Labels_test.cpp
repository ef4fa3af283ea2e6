// The one-line label that gives way: in a row beside fixed buttons it is
// narrowed with its row, draws its text shortened with "…" and shows the
// whole text as its tip; with the room it needs it draws the whole text and
// shows no tip; a tip of its own is left alone.
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include "platform/Labels.h"
#include "support/GuiTest.h"

using namespace hsp;

namespace {

const QString kHelp = QStringLiteral("在仓库之间调拨商品，调入方按调出成本入账(提示：表格中按键盘“+”键新增一行，按键盘“-”键删除一行)");

// The tip the label shows when the mouse rests on it (empty: none).
QString TipShown(ElideLabel* l) {
  QToolTip::hideText();
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 10000));
  const QPoint at = l->rect().center();
  QHelpEvent help(QEvent::ToolTip, at, l->mapToGlobal(at));
  QCoreApplication::sendEvent(l, &help);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace

TEST(ElideLabel, ShortensWithItsRowAndShowsTheWholeTextAsItsTip) {
  EnsureGuiApp();
  QWidget row;
  auto* box = new QHBoxLayout(&row);
  box->setContentsMargins(4, 2, 4, 2);
  auto* label = new ElideLabel(kHelp, &row);
  box->addWidget(label, 1);
  for (int i = 0; i < 5; ++i) {
    auto* b = new QPushButton(&row);
    b->setFixedSize(30, 28);
    box->addWidget(b);
  }
  const int need = label->fontMetrics().horizontalAdvance(kHelp);
  row.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));

  struct Case {
    int Width;
    bool Elided;
  };
  for (const Case c : {Case{need + 400, false}, Case{need / 2, true}, Case{need + 400, false}, Case{260, true}}) {
    SCOPED_TRACE(c.Width);
    row.resize(c.Width, 34);
    QCoreApplication::processEvents();
    EXPECT_LE(label->geometry().right(), row.width()) << "the label stays inside its row";
    EXPECT_EQ(label->text(), kHelp) << "the text kept whole";
    EXPECT_EQ(label->Elided(), c.Elided);
    const QString shown = label->ShownText();
    if (c.Elided) {
      ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
      EXPECT_TRUE(kHelp.startsWith(shown.chopped(1))) << shown.toStdString();
      EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width());
      EXPECT_EQ(TipShown(label), kHelp);
      if (c.Width == need / 2) GrabPng(&row, "gp", "elide_label_narrow.png");
    } else {
      EXPECT_EQ(shown, kHelp);
      EXPECT_EQ(TipShown(label), QString()) << "no tip while the whole text shows";
    }
  }

  // a tip of its own stays the label's tip
  row.resize(need / 2, 34);
  QCoreApplication::processEvents();
  label->setToolTip(QStringLiteral("帮助"));
  EXPECT_EQ(TipShown(label), QStringLiteral("帮助"));
  QToolTip::hideText();
}

TEST(ElideLabel, GivesWayDownToItsLeastWidth) {
  EnsureGuiApp();
  ElideLabel free(kHelp, nullptr);
  EXPECT_LE(free.minimumSizeHint().width(), free.contentsMargins().left() + free.contentsMargins().right());
  ElideLabel kept(kHelp, nullptr, 80);
  EXPECT_EQ(kept.minimumSizeHint().width(), 80);
  ElideLabel shortText(QStringLiteral("打印机"), nullptr, 400);
  EXPECT_EQ(shortText.minimumSizeHint().width(), QLabel(QStringLiteral("打印机")).minimumSizeHint().width())
      << "never asks for more than its text";
}
