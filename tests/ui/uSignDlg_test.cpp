// The sign dialog answered through the modal hook: each sign button gives
// its sign, "放弃", Escape and the close box give -1; its buttons in a row
// inside the dialog, and a picture of it (/tmp/png/tc/).
#include "ui/uSignDlg.h"

#include <QFrame>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/DialogDriver.h"
#include "support/Geometry.h"
#include "support/GuiTest.h"
#include "ui/uDm.h"

// ShowSignDlg blocks until its dialog ends, so the clicks and checks have to run inside the
// driver's callback, while the value it hands back is checked after the call returns.
TEST(SignDlg, EachWayOutGivesItsSign) {
  EnsureGuiApp();
  struct Case {
    std::string how;
    std::function<void(TFSignDlg*)> act;
    int want;
  };
  std::vector<Case> cases;
  // The sign for each picture position: pictures 0 to 4 give 1 to 5 and the last one gives 0. As 0
  // is a real sign, only -1 can mean that none was chosen.
  const int signs[6] = {1, 2, 3, 4, 5, 0};
  for (int pic = 0; pic < 6; ++pic)
    cases.push_back({"picture " + std::to_string(pic),
                     [pic](TFSignDlg* d) { QTest::mouseClick(d->SignButton(pic), Qt::LeftButton); }, signs[pic]});
  cases.push_back({"放弃", [](TFSignDlg* d) { QTest::mouseClick(d->sButton1, Qt::LeftButton); }, -1});
  cases.push_back({"Escape", [](TFSignDlg* d) { QTest::keyClick(d, Qt::Key_Escape); }, -1});
  cases.push_back({"the close box", [](TFSignDlg* d) { d->close(); }, -1});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // Neither of the two results expected below is -99, so a callback that never reached the end
    // fails the last check instead of passing by chance.
    int result = -99;
    TModalDriver drive([&](QDialog* dlg) {
      auto* d = qobject_cast<TFSignDlg*>(dlg);
      EXPECT_NE(d, nullptr);
      // EXPECT_NE records the failure but runs on, so this return keeps a null dialog from being
      // used.
      if (!d) return 0;
      EXPECT_EQ(d->FSignIdx, -1) << "nothing chosen before a click";
      ShowForDriving(d);
      c.act(d);
      EXPECT_FALSE(d->isVisible()) << "every way out closes the dialog";
      result = d->result();
      return d->result();
    });
    EXPECT_EQ(ShowSignDlg(), c.want);
    EXPECT_EQ(drive.Shown(), 1);
    // The test is >= 0 and not > 0 because sign 0 is a choice too and must end the dialog as the
    // other signs do.
    EXPECT_EQ(result, c.want >= 0 ? 6 : 2);
  }
}

TEST(SignDlg, ButtonsInARowAndItsPicture) {
  EnsureGuiApp();
  TModalDriver drive([](QDialog* dlg) {
    auto* d = qobject_cast<TFSignDlg*>(dlg);
    ShowForDriving(d);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("选择标记种类"));
    // the panel inside the dialog with one margin all round
    const QRect panel = d->spnl_C->geometry();
    EXPECT_TRUE(Inside(panel, d->rect()));
    EXPECT_GT(panel.left(), 0);
    EXPECT_EQ(panel.top(), panel.left());
    // QRect::right() is the last column inside the rectangle, so the free columns on the right are
    // width - 1 - right; the line for the bottom counts in the same way.
    EXPECT_EQ(d->width() - 1 - panel.right(), panel.left());
    EXPECT_EQ(d->height() - 1 - panel.bottom(), panel.left());
    // Listed by picture position; the numbers in the object names do not follow the order on the
    // screen.
    const char* names[6] = {"sButton5", "sButton4", "sButton3", "sButton2", "sButton6", "sButton7"};
    QRect prev;
    for (int i = 0; i < 6; ++i) {
      QPushButton* b = d->SignButton(i);
      SCOPED_TRACE(names[i]);
      EXPECT_EQ(b->objectName(), QString::fromLatin1(names[i]));
      EXPECT_EQ(b->width(), b->height()) << "a square for its picture";
      EXPECT_TRUE(Inside(b->geometry(), d->spnl_C->rect()));
      EXPECT_GE(b->height(), d->spnl_C->height() - 2 * b->y()) << "as tall as the panel leaves room";
      if (i > 0) {
        EXPECT_EQ(b->size(), prev.size());
        EXPECT_TRUE(SameRow(b->geometry(), prev));
        EXPECT_EQ(b->x(), prev.right() + 1);
      }
      EXPECT_EQ(b->icon().pixmap(32, 32).toImage(), TDm::Image(32, i).toImage()) << "sign picture " << i;
      prev = b->geometry();
    }
    EXPECT_EQ(d->sButton1->text(), QStringLiteral("放弃"));
    EXPECT_EQ(d->sButton1->x(), prev.right() + 1);
    EXPECT_EQ(d->sButton1->geometry().right(), d->spnl_C->width() - 1) << "放弃 fills the rest";
    EXPECT_GE(d->sButton1->width(), d->sButton1->sizeHint().width());
    QImage img = GrabPng(d, "tc", "sign_dialog.png");
    EXPECT_TRUE(HasColour(img, hsp::Skin::Color(hsp::PaletteEntry::BtnRed))) << "the red 放弃";
    // No button was clicked, so the call outside must answer -1.
    return 2;
  });
  EXPECT_EQ(ShowSignDlg(), -1);
  EXPECT_EQ(drive.Shown(), 1);
}
