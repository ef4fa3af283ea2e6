// The GUI toolchain builds and runs headless: a widget with Chinese text
// lays out and paints into an image.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <gtest/gtest.h>

#include "support/GuiTest.h"

TEST(QtToolchain, PaintsChineseLabelOffscreen) {
  EnsureGuiApp();
  QLabel label(QString::fromUtf8("单据保存完成..."));
  label.resize(200, 40);
  label.show();
  QImage img(label.size(), QImage::Format_ARGB32);
  img.fill(Qt::white);
  label.render(&img);
  EXPECT_EQ(label.text(), QString::fromUtf8("单据保存完成..."));
  // Something other than the white background was drawn.
  bool drawn = false;
  for (int y = 0; y < img.height() && !drawn; ++y)
    for (int x = 0; x < img.width() && !drawn; ++x)
      drawn = img.pixel(x, y) != QColor(Qt::white).rgb();
  EXPECT_TRUE(drawn);
}
