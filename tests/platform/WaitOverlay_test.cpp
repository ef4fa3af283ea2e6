// The wait overlay: opened from the top, its label placed at one third, input
// to the host swallowed while it is open, the first text kept.
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "support/Geometry.h"
#include "support/GuiTest.h"
#include "platform/Labels.h"
#include "platform/WaitOverlay.h"

using namespace hsp;

namespace {

struct Host {
  QWidget w;
  QLineEdit* edit;
  QPushButton* btn;
  WaitOverlay* ov;
  Host() {
    w.resize(420, 300);
    edit = new QLineEdit(&w);
    edit->setGeometry(10, 200, 200, 28);
    btn = new QPushButton(QStringLiteral("确定"), &w);
    btn->setGeometry(250, 200, 100, 28);
    ov = new WaitOverlay(&w);
    w.show();
    QApplication::setActiveWindow(&w);
    edit->setFocus();
  }
};

}  // namespace

TEST(WaitOverlay, OpensFromTheTopWithItsLabelAtOneThird) {
  EnsureGuiApp();
  Host h;
  EXPECT_FALSE(h.ov->IsOpen());
  EXPECT_TRUE(h.ov->Open(QStringLiteral(" 正在提交保存数据，请稍后...")));
  EXPECT_TRUE(h.ov->IsOpen());
  EXPECT_TRUE(h.ov->isVisible());
  EXPECT_EQ(h.ov->geometry(), h.w.rect()) << "it covers the whole host";
  ImageLabel* lbl = h.ov->Label();
  EXPECT_EQ(lbl->objectName(), "lblWaitSave");
  EXPECT_EQ(lbl->text(), QStringLiteral(" 正在提交保存数据，请稍后..."));
  EXPECT_EQ(lbl->font().pixelSize(), 16);
  EXPECT_EQ(lbl->y(), h.ov->height() / 3);
  EXPECT_TRUE(CentredIn(lbl, h.ov));
  EXPECT_TRUE(Inside(lbl, h.ov));

  // a second open keeps the first text
  EXPECT_FALSE(h.ov->Open(QStringLiteral(" 另一条")));
  EXPECT_EQ(lbl->text(), QStringLiteral(" 正在提交保存数据，请稍后..."));

  // the host grows: the overlay follows
  h.w.resize(600, 450);
  EXPECT_EQ(h.ov->geometry(), h.w.rect());
  EXPECT_EQ(lbl->y(), h.ov->height() / 3);
  EXPECT_TRUE(CentredIn(lbl, h.ov));

  EXPECT_TRUE(h.ov->Close());
  EXPECT_FALSE(h.ov->IsOpen());
  EXPECT_FALSE(h.ov->isVisible());
  EXPECT_FALSE(h.ov->Close());
}

TEST(WaitOverlay, OpensToAGivenHeight) {
  EnsureGuiApp();
  Host h;
  const int height = 120;
  h.ov->Open(QStringLiteral(" x"), height);
  EXPECT_EQ(h.ov->geometry(), QRect(h.w.rect().topLeft(), QSize(h.w.width(), height)))
      << "the host's width, from its top, the height asked for";
  EXPECT_EQ(h.ov->Label()->y(), height / 3);
}

TEST(WaitOverlay, SwallowsKeysAndClicksWhileOpen) {
  EnsureGuiApp();
  Host h;
  QSignalSpy clicks(h.btn, &QPushButton::clicked);
  h.ov->Open(QStringLiteral(" x"));
  QTest::keyClicks(h.edit, "abc");
  QTest::mouseClick(h.btn, Qt::LeftButton);
  QTest::keyClick(&h.w, Qt::Key_Escape);
  EXPECT_EQ(h.edit->text(), "");
  EXPECT_EQ(clicks.count(), 0);

  h.ov->Close();
  EXPECT_TRUE(h.edit->hasFocus()) << "the focus goes back where it was";
  QTest::keyClicks(h.edit, "abc");
  QTest::mouseClick(h.btn, Qt::LeftButton);
  EXPECT_EQ(h.edit->text(), "abc");
  EXPECT_EQ(clicks.count(), 1);
}

TEST(WaitOverlay, InputOutsideItsHostPassesWhileOpen) {
  EnsureGuiApp();
  Host h;
  QLineEdit other;
  other.show();
  h.ov->Open(QStringLiteral(" x"));
  QTest::keyClicks(&other, "ok");
  EXPECT_EQ(other.text(), "ok");
}
