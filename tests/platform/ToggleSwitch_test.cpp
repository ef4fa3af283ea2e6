// The valid/all switch: starts on, toggles by click and key, reports every
// change, shows the caller's caption of its state.
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/ToggleSwitch.h"
#include "support/GuiTest.h"

using namespace hsp;

TEST(ToggleSwitch, StartsOnAndTogglesByClickAndKey) {
  EnsureGuiApp();
  QWidget host;
  auto* sw = new ToggleSwitch("有效记录", "全部记录", &host);
  QFont f(QStringLiteral("WenQuanYi Micro Hei"));
  f.setPixelSize(12);
  sw->setFont(f);
  sw->move(10, 10);
  sw->resize(sw->sizeHint());
  host.resize(120, 44);
  std::vector<bool> seen;
  sw->OnToggled = [&](bool on) { seen.push_back(on); };
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  EXPECT_TRUE(sw->isChecked());
  EXPECT_EQ(sw->Caption(), "有效记录");
  EXPECT_EQ(sw->cursor().shape(), Qt::PointingHandCursor);
  GrabPng(&host, "gp", "toggle_on.png");

  QTest::mouseClick(sw, Qt::LeftButton, {}, QPoint(5, sw->height() / 2));
  EXPECT_FALSE(sw->isChecked());
  EXPECT_EQ(sw->Caption(), "全部记录");
  EXPECT_EQ(sw->text(), "全部记录");
  GrabPng(&host, "gp", "toggle_off.png");
  sw->setFocus();
  QTest::keyClick(sw, Qt::Key_Space);
  EXPECT_TRUE(sw->isChecked());
  sw->setChecked(false);
  sw->setChecked(false);  // no change, no report
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
  // Both captions fit: the switch is as wide as the longer one needs.
  const QFontMetrics fm(f);
  EXPECT_GE(sw->sizeHint().width(), fm.horizontalAdvance("全部记录") + sw->sizeHint().height());
}

namespace {

// The pixels of two pictures of one widget whose colours lie far apart (the
// red, green and blue distances added over 150): what an eye finds changed.
int StronglyChanged(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < std::min(a.height(), b.height()); ++y)
    for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      n += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 150;
    }
  return n;
}

}  // namespace

// Reached by Tab the switch shows it holds the focus, on and off: a ring
// that stands out from the track all round (a line a shade darker than the
// track was all it showed, which a keyboard user did not see).
TEST(ToggleSwitch, AFocusedSwitchIsRinged) {
  EnsureGuiApp();
  QWidget host;
  auto* before = new QWidget(&host);
  before->setFocusPolicy(Qt::StrongFocus);
  before->setGeometry(0, 0, 10, 10);
  auto* sw = new ToggleSwitch("有效记录", "全部记录", &host);
  sw->move(20, 10);
  sw->resize(sw->sizeHint());
  host.resize(140, 44);
  host.show();
  host.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "on" : "off");
    sw->setChecked(on);
    before->setFocus();
    const QImage plain = sw->grab().toImage();
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(sw->hasFocus()) << "Tab reaches the switch";
    const QImage ringed = sw->grab().toImage();
    EXPECT_GT(StronglyChanged(plain, ringed), sw->width() + sw->height()) << "a ring all round";
    GrabPng(&host, "gp", on ? "toggle_on_focus.png" : "toggle_off_focus.png");
  }
}
