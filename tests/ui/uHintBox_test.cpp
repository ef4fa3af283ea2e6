// An empty box's hint fitted to the box (SetFitHint): a look-up box with
// its trailing button as the query panels make it, narrowed step by step,
// shows its hint whole while it has the room, then shortened ("编号/名称/…")
// never wider than the room the line edit draws it in, with the whole hint
// in its tip; widened again it shows the whole and the tip goes. A tip of
// the box's own stays.
#include <QAction>
#include <QLineEdit>
#include <QPixmap>
#include <gtest/gtest.h>

#include "support/GuiTest.h"
#include "ui/uHintBox.h"

namespace {

const QString kHint = QStringLiteral("编号/名称/缩写");

TEST(HintBox, TheHintIsWholeOrShortenedWithItsWholeInTheTip) {
  EnsureGuiApp();
  QLineEdit box;
  QPixmap pick(16, 16);
  pick.fill(Qt::gray);
  box.addAction(QIcon(pick), QLineEdit::TrailingPosition);
  box.resize(200, 27);
  box.show();
  SetFitHint(&box, kHint);
  const int whole = box.fontMetrics().horizontalAdvance(kHint);
  bool shortened = false;
  for (int w = 200; w >= 50; w -= 10) {
    box.resize(w, 27);
    QCoreApplication::processEvents();
    SCOPED_TRACE(w);
    const QString shown = box.placeholderText();
    EXPECT_LE(box.fontMetrics().horizontalAdvance(shown), HintRoom(&box)) << shown.toStdString();
    EXPECT_EQ(HintOf(&box), kHint);
    if (whole <= HintRoom(&box)) {
      EXPECT_EQ(shown, kHint);
      EXPECT_TRUE(box.toolTip().isEmpty());
    } else {
      shortened = true;
      EXPECT_NE(shown, kHint);
      EXPECT_TRUE(shown.isEmpty() || shown.endsWith(QStringLiteral("…"))) << shown.toStdString();
      EXPECT_EQ(box.toolTip(), kHint);
    }
  }
  EXPECT_TRUE(shortened) << "the box never became too narrow for its hint";
  // the trailing button takes its room: the hint is shortened before the
  // box's contents alone would cut it
  box.resize(whole + 12, 27);
  QCoreApplication::processEvents();
  EXPECT_NE(box.placeholderText(), kHint);
  box.resize(200, 27);
  QCoreApplication::processEvents();
  EXPECT_EQ(box.placeholderText(), kHint);
  EXPECT_TRUE(box.toolTip().isEmpty());
  // a tip of the box's own is kept
  box.setToolTip(QStringLiteral("选择商品"));
  box.resize(60, 27);
  QCoreApplication::processEvents();
  EXPECT_EQ(box.toolTip(), QStringLiteral("选择商品"));
}

}  // namespace
