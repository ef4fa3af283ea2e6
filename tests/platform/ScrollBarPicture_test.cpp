// The kept picture of a scroll bar: a bar painted again unchanged is drawn
// from its picture, and whatever it shows equals what its style draws for a
// twin bar without a picture, after each change of what the bar shows.
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "support/GuiTest.h"
#include "platform/ScrollBarPicture.h"

using namespace hsp;

namespace {

// Two bars alike, side by side in one window: the kept one and its twin.
struct Pair {
  QWidget w;
  QScrollBar* kept;
  QScrollBar* twin;
  explicit Pair(Qt::Orientation o) {
    w.resize(400, 400);
    kept = new QScrollBar(o, &w);
    twin = new QScrollBar(o, &w);
    for (QScrollBar* b : {kept, twin}) {
      b->setRange(0, 500);
      b->setPageStep(100);
      b->setValue(40);
    }
    Place(o == Qt::Vertical ? QSize(16, 300) : QSize(300, 16));
    ScrollBarPicture::Keep(kept);
    w.show();
  }
  void Place(QSize s) {
    kept->setGeometry(QRect(QPoint(0, 0), s));
    twin->setGeometry(QRect(QPoint(0, 0) + QPoint(s.width() < s.height() ? 100 : 0, s.width() < s.height() ? 0 : 100), s));
  }
  void Both(const std::function<void(QScrollBar*)>& f) {
    f(kept);
    f(twin);
  }
};

}  // namespace

TEST(ScrollBarPicture, AnUnchangedBarIsDrawnFromItsPictureAndAChangedOneAnew) {
  EnsureGuiApp();
  struct Change {
    const char* What;
    std::function<void(Pair&)> Do;
    bool Shows = true;  // the style draws it otherwise (a disabled bar looks the same)
  } changes[] = {
      {"value", [](Pair& p) { p.Both([](QScrollBar* b) { b->setValue(300); }); }},
      {"range", [](Pair& p) { p.Both([](QScrollBar* b) { b->setRange(0, 2000); }); }},
      {"page step", [](Pair& p) { p.Both([](QScrollBar* b) { b->setPageStep(400); }); }},
      {"size", [](Pair& p) { p.Place(p.kept->orientation() == Qt::Vertical ? QSize(16, 180) : QSize(180, 16)); }},
      {"disabled", [](Pair& p) { p.Both([](QScrollBar* b) { b->setEnabled(false); }); }, false},
      {"palette",
       [](Pair& p) {
         p.Both([](QScrollBar* b) {
           QPalette pal = b->palette();
           pal.setColor(QPalette::Button, QColor(200, 60, 60));
           b->setPalette(pal);
         });
       }},
  };
  for (Qt::Orientation o : {Qt::Vertical, Qt::Horizontal}) {
    for (const Change& c : changes) {
      SCOPED_TRACE(std::string(c.What) + (o == Qt::Vertical ? " vertical" : " horizontal"));
      Pair p(o);
      const QImage first = p.kept->grab().toImage();
      EXPECT_EQ(first, p.twin->grab().toImage()) << "its first paint as its style draws it";
      EXPECT_EQ(ScrollBarPicture::Reused(p.kept), 0);
      EXPECT_EQ(p.kept->grab().toImage(), first);
      EXPECT_EQ(ScrollBarPicture::Reused(p.kept), 1) << "unchanged: from its picture";
      c.Do(p);
      const QImage changed = p.kept->grab().toImage();
      if (c.Shows) EXPECT_NE(changed, first) << "the case changes what the bar shows";
      EXPECT_EQ(changed, p.twin->grab().toImage()) << "changed: drawn anew";
      EXPECT_EQ(ScrollBarPicture::Reused(p.kept), 1) << "not its old picture";
      EXPECT_EQ(p.kept->grab().toImage(), changed);
      EXPECT_EQ(ScrollBarPicture::Reused(p.kept), 2);
    }
  }
}

// While a mouse button is down the bar is drawn by its style (the control
// pressed shows so), and one kept twice keeps one picture.
TEST(ScrollBarPicture, APressedBarIsDrawnByItsStyle) {
  EnsureGuiApp();
  Pair p(Qt::Vertical);
  ScrollBarPicture::Keep(p.kept);
  EXPECT_EQ(p.kept->findChildren<ScrollBarPicture*>().size(), 1);
  p.kept->grab();
  p.kept->grab();
  ASSERT_EQ(ScrollBarPicture::Reused(p.kept), 1);
  QTest::mousePress(p.kept, Qt::LeftButton, {}, QPoint(8, 150));
  p.kept->grab();
  EXPECT_EQ(ScrollBarPicture::Reused(p.kept), 1) << "not from its picture while pressed";
  QTest::mouseRelease(p.kept, Qt::LeftButton, {}, QPoint(8, 150));
  p.twin->setValue(p.kept->value());
  EXPECT_EQ(p.kept->grab().toImage(), p.twin->grab().toImage()) << "at rest again: as its style draws it";
}
