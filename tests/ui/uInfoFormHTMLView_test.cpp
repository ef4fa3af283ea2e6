// A built page written into the web view: loaded at once with its style
// sheets and stamps from the program folder, texts as typed (also "喆"),
// and nothing else run meanwhile.
#include <QCoreApplication>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "platform/WebView.h"
#include "support/GuiTest.h"
#include "ui/uInfoFormHTML.h"

namespace {

// A web view that notes every resource the page asks for, and whether it
// was found.
class RecordingView : public hsp::WebView {
 public:
  using hsp::WebView::WebView;
  QVariant loadResource(int type, const QUrl& name) override {
    QVariant v = hsp::WebView::loadResource(type, name);
    asked.emplace(type, name.toString().toStdString() + (v.isValid() ? "" : " (missing)"));
    return v;
  }
  std::set<std::pair<int, std::string>> asked;
};

// A document page: breadcrumb, header table, lines, labels, stamp and log.
std::string DocumentPage() {
  TInfoFormHTML b;
  b.BeginFieldT(true);
  b.F("cn_Name", "客户");
  b.F("sr_Code", "单号");
  b.F("sr_Date", "日期");
  b.F("sr_Note", "备注");
  b.BeginFieldRowT();
  b.FieldTextT("cn_Name", "王喆 <批发> & 零售");
  b.FieldTextT("sr_Code", "XS-2026-001");
  b.FieldTextT("sr_Date", "2026-03-05");
  b.EndFieldRowT(true);
  b.FieldTextT("sr_Note", "周五前送达", 3);
  b.EndFieldRowT(false);
  b.EndFieldT(false);
  b.TableHead({"商品", "单位", "数量", "单价", "金额"});
  b.TableFillRow({"水杯 & 盖", "个", "12", "2.50", "30.00"}, {0, 1, 2, 2, 2});
  b.TableFillRow({"笔", "支", "1", "3.00", "3.00"}, {0, 1, 2, 2, 2});
  b.TableFillRow({"合计", "", "13", "", "33.00"}, {0, 1, 2, 2, 2});
  THtml body = b.H1("销售单", "已审核", true) + b.AuditImg() + b.FieldTextAll() + b.TableEnd(true) +
               b.inLineText({b.HTMLLabel("有效", hltSuccess), b.HTMLLabel("已收款", hltInfo),
                             b.HTMLBadge("2", hltImportant)},
                            0) +
               b.Progress(60, false) +
               b.LogRow(
                   "[{\"ul_EditType\":\"新增\",\"cn_Name\":\"张三\",\"ul_Date\":\"2026-03-05 08:07:00\"},"
                   "{\"ul_EditType\":\"审核\",\"cn_Name\":\"李四\",\"ul_Date\":\"2026-03-06 09:00:00\"}]",
                   false);
  return b.HTMLCRowFluid(body, {"销售", "销售单列表", "XS-2026-001"}).str();
}

TEST(WriteHtmlToWB, LoadsAtOnceWithWhatThePageNames) {
  EnsureGuiApp();
  RecordingView view(nullptr, GuiProgramDir());
  view.resize(760, 600);
  bool timerRan = false;
  QTimer::singleShot(0, [&] { timerRan = true; });
  QPointer<QObject> doomed = new QObject;
  doomed->deleteLater();

  TInfoFormHTML::WriteHtmlToWB(&view, DocumentPage());

  // no event was processed while loading: no nested loop
  EXPECT_FALSE(timerRan);
  EXPECT_FALSE(doomed.isNull());
  // the style sheets and the stamp were found under the program folder
  for (const std::pair<int, std::string>& want :
       {std::pair<int, std::string>{QTextDocument::StyleSheetResource, "sys/css/bootstrap.css"},
        {QTextDocument::StyleSheetResource, "sys/css/docs.css"},
        {QTextDocument::ImageResource, "sys/img/ad.png"}})
    EXPECT_EQ(view.asked.count(want), 1u) << want.second;
  for (const auto& [type, name] : view.asked) EXPECT_EQ(name.find("missing"), std::string::npos) << name;
  EXPECT_EQ(view.asked.size(), 3u) << "nothing else is asked for";

  const QString shown = view.toPlainText();
  EXPECT_TRUE(shown.contains(QString::fromUtf8("王喆 <批发> & 零售"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QString::fromUtf8("水杯 & 盖")));
  // the style sheet's rules show: a success label on its green
  QTextCursor label = view.document()->find(QString::fromUtf8("有效"));
  ASSERT_FALSE(label.isNull());
  EXPECT_EQ(label.charFormat().background().color(), QColor("#468847"));

  QCoreApplication::processEvents();
  EXPECT_TRUE(timerRan);

  view.show();
  EXPECT_TRUE(view.grab().save(PngDir("leaves-c") + "info-page.png"));
}

TEST(WriteHtmlToWB, ATextPageAndAnEmptyOne) {
  EnsureGuiApp();
  hsp::WebView view(nullptr, GuiProgramDir());
  TInfoFormHTML b;
  TInfoFormHTML::WriteHtmlToWB(&view, b.HTMLCRow(b.P("甲 & 乙")));
  EXPECT_EQ(view.toPlainText().trimmed().toStdString(), "甲 & 乙");
  TInfoFormHTML::WriteHtmlToWB(&view, std::string());
  EXPECT_TRUE(view.toPlainText().isEmpty());
  TInfoFormHTML::WriteHtmlToWB(nullptr, b.HTML(b.P("x")));  // no view: nothing
}

}  // namespace
