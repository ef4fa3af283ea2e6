// The web stand-in: synchronous load, links reported and not followed,
// resources found under the program folder, Chinese text kept.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

#include "support/GuiTest.h"
#include "platform/WebView.h"

using namespace hsp;

TEST(WebView, ResolvesSysPathsAgainstTheProgramFolder) {
  EnsureGuiApp();
  QTemporaryDir dir;
  QDir(dir.path()).mkpath("sys/img");
  QImage img(4, 4, QImage::Format_RGB32);
  img.fill(Qt::red);
  ASSERT_TRUE(img.save(dir.path() + "/sys/img/jq.png"));
  WebView v(nullptr, dir.path());
  v.LoadHtml(QStringLiteral("<p>喆 <img src=\"sys/img/jq.png\"></p>"));
  // loaded before LoadHtml returned
  QVariant res = v.document()->resource(QTextDocument::ImageResource, QUrl("sys/img/jq.png"));
  EXPECT_TRUE(res.isValid());
  EXPECT_TRUE(v.toPlainText().contains(QStringLiteral("喆")));
}

TEST(WebView, ReportsLinksWithoutFollowingThem) {
  EnsureGuiApp();
  WebView v;
  v.resize(300, 200);
  v.show();
  v.LoadHtml(QStringLiteral("<a href=\"edt\">修改修改修改修改</a>"));
  QSignalSpy spy(&v, &WebView::linkClicked);
  QString before = v.toHtml();
  QTextCursor c(v.document());
  c.setPosition(2);
  QPoint at = v.cursorRect(c).center();
  QTest::mouseClick(v.viewport(), Qt::LeftButton, Qt::NoModifier, at);
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.at(0).at(0).toUrl(), QUrl("edt"));
  EXPECT_EQ(v.toHtml(), before);
  EXPECT_TRUE(v.source().isEmpty());
}

// The two fragments the text browser cannot lay out as written: a trail reads
// as one line, a progress bar takes its width.
TEST(WebView, DrawsTrailsInALineAndBarsAtTheirWidth) {
  EnsureGuiApp();
  WebView v;
  v.resize(400, 200);
  v.LoadHtml(QStringLiteral(
      "<ul class=\"breadcrumb\"><li>销售<span class=\"divider\">/</span></li>"
      "<li class=\"active\">列表<span class=\"divider\">&gt;</span></li></ul>"
      "<div class=\"progress progress-striped active\"><div class=\"bar\" style=\"width: 40%;\"></div></div>"
      "<p>后</p>"));
  const QStringList lines = v.toPlainText().split('\n', Qt::SkipEmptyParts);
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_TRUE(lines.first().contains(QStringLiteral("销售")) && lines.first().contains(QStringLiteral("列表")))
      << lines.first().toStdString();
  EXPECT_TRUE(v.toHtml().contains("width=\"40%\"")) << "the bar is a cell of its width";
  EXPECT_TRUE(v.toPlainText().contains(QStringLiteral("后")));
  for (int pos : {0, 100}) {
    v.LoadHtml(QString("<div class=\"progress\"><div class=\"bar\" style=\"width: %1%;\"></div></div>").arg(pos));
    EXPECT_FALSE(v.toHtml().contains("<div class=\"bar\"")) << pos;
  }
}

// A panel's caption, which a style sheet would draw from its attribute, reads
// as the panel's first line.
TEST(WebView, ShowsThePanelCaption) {
  EnsureGuiApp();
  WebView v;
  v.LoadHtml(QStringLiteral("<div class=\"bs-docs-example\" data-beforeContent=\"单据信息 &amp; 状态\"><p>内容</p></div>"));
  const QStringList lines = v.toPlainText().split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0], QStringLiteral("单据信息 & 状态"));
  EXPECT_EQ(lines[1], QStringLiteral("内容"));
}
