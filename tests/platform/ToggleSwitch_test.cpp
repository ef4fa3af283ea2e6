// The valid/all switch: starts on, toggles by click and key, reports every
// change, shows the caller's caption of its state.
#include <QTest>
#include <gtest/gtest.h>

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
