// The wait overlay: opened from the top, its label placed at one third, input
// to the host swallowed while it is open, the first text kept.
#include <QLineEdit>
#include <QPainter>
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

// Opened while the focus was outside its host (a page's read started from
// the list it was opened from, whose grid still had the focus) and closed
// with the focus on the host's input: the focus stays on the host, it does
// not go back to the widget outside (a grid on a tab behind, where the keys
// typed next went nowhere).
TEST(WaitOverlay, ClosingGivesNoFocusBackOutsideItsHost) {
  EnsureGuiApp();
  QWidget window;
  window.resize(600, 400);
  auto* list = new QLineEdit(&window);
  list->setObjectName("ASG_Data");
  list->setGeometry(10, 10, 200, 28);
  auto* page = new QWidget(&window);
  page->setGeometry(0, 60, 600, 300);
  auto* cust = new QLineEdit(page);
  cust->setGeometry(10, 10, 200, 28);
  auto* ov = new WaitOverlay(page);
  window.show();
  QApplication::setActiveWindow(&window);
  list->setFocus();
  ASSERT_TRUE(list->hasFocus());
  ov->Open(QStringLiteral(" 正在读取..."));
  cust->setFocus();  // the page, shown, puts the caret on its first input
  ov->Close();
  EXPECT_TRUE(cust->hasFocus()) << "the focus stays with the page";
}

// Over a picture: it shows the host as the window showed it when it opened
// (pending paints included), dimmed; the host's widgets are not drawn under
// it while it is open and are drawn again when it closes; a resize of the
// host while it is open gives up the picture. Without it (the default) it
// keeps drawing over the live widgets.
TEST(WaitOverlay, OverAPictureTheHostIsNotDrawnUnderIt) {
  EnsureGuiApp();
  struct PaintCount : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++n;
      return false;
    }
  };
  for (const bool over : {true, false}) {
    SCOPED_TRACE(over);
    QWidget top;
    top.resize(400, 300);
    auto* host = new QWidget(&top);
    host->setGeometry(20, 30, 300, 200);
    auto* tile = new QWidget(host);
    tile->setGeometry(10, 10, 100, 100);
    tile->setAutoFillBackground(true);
    QPalette pal = tile->palette();
    pal.setColor(QPalette::Window, Qt::red);
    tile->setPalette(pal);
    auto* ov = new WaitOverlay(host);
    ov->SetOverPicture(over);
    top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    // a change not painted yet when the overlay opens
    pal.setColor(QPalette::Window, Qt::green);
    tile->setPalette(pal);
    PaintCount paints;
    tile->installEventFilter(&paints);
    ov->Open(QStringLiteral("正在更新工作台数据..."));
    if (!over) {
      EXPECT_TRUE(ov->Picture().isNull());
      EXPECT_FALSE(ov->testAttribute(Qt::WA_OpaquePaintEvent));
    } else {
      ASSERT_FALSE(ov->Picture().isNull());
      EXPECT_EQ(ov->Picture().deviceIndependentSize().toSize(), host->size());
      const qreal dpr = ov->Picture().devicePixelRatio();
      EXPECT_EQ(ov->Picture().pixelColor(QPoint(50, 50) * dpr), QColor(Qt::green));
      EXPECT_EQ(ov->Picture().pixelColor(QPoint(200, 150) * dpr), top.palette().color(QPalette::Window));
      EXPECT_TRUE(ov->testAttribute(Qt::WA_OpaquePaintEvent));
      // drawn dimmed, as over the live widgets
      const QImage shown = ov->grab().toImage();
      QColor dim = ov->palette().color(QPalette::Window);
      dim.setAlpha(235);
      QImage expect(1, 1, QImage::Format_ARGB32_Premultiplied);
      expect.fill(Qt::green);
      {
        QPainter p(&expect);
        p.fillRect(0, 0, 1, 1, dim);
      }
      EXPECT_EQ(shown.pixelColor(50, 50), expect.pixelColor(0, 0));
    }
    const int before = paints.n;
    tile->update();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    if (over)
      EXPECT_EQ(paints.n, before) << "not drawn under the overlay";
    else
      EXPECT_GT(paints.n, before) << "drawn under the overlay";
    ov->Close();
    EXPECT_TRUE(ov->Picture().isNull());
    EXPECT_FALSE(ov->testAttribute(Qt::WA_OpaquePaintEvent));
    const int shut = paints.n;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    EXPECT_GT(paints.n, shut) << "drawn again when it closes";
    // a resize while open: back to drawing over the widgets
    ov->Open(QStringLiteral("正在更新工作台数据..."));
    EXPECT_EQ(ov->Picture().isNull(), !over);
    host->resize(320, 220);
    EXPECT_TRUE(ov->Picture().isNull());
    EXPECT_FALSE(ov->testAttribute(Qt::WA_OpaquePaintEvent));
    ov->Close();
  }
}
