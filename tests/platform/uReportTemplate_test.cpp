// The template text: what is saved loads back the same (texts verbatim, blanks
// and expressions included), a minimal text takes the defaults, and every
// text outside the format or its bounds is refused without touching the
// template that was loaded before.
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ReportSample.h"
#include "platform/uReportTemplate.h"
#include "support/GuiTest.h"

using namespace hsp;

namespace {

// Builds the smallest text the loader accepts, the Format and Version members alone. Further
// members come in as raw JSON without outer braces and are joined after a comma, so a case built
// on this differs from a valid text only in what it passes.
QByteArray Minimal(const QByteArray& members = {}) {
  return R"({"Format": "hengsuan-report", "Version": 1)" + (members.isEmpty() ? QByteArray() : ", " + members) + "}";
}

}  // namespace

TEST(ReportTemplate, SavedTextLoadsBackTheSameTemplate) {
  EnsureGuiApp();
  TReportTemplate t = sample::PaymentTemplate();
  t.Page.Paper = QStringLiteral("Custom");
  t.Page.CustomWidth = 24.1;
  // The value is 13.333..., which has no short decimal form. The equality check after loading
  // therefore fails if the writer rounds lengths.
  t.Page.CustomHeight = 1.0 / 3 * 40;  // a length that prints with many digits
  // The tab, the quotes and the line break must be escaped in JSON, so this value shows that
  // escaping and unescaping cancel out.
  t.Params << TRParam{QStringLiteral("数量合计"), QStringLiteral("\t12 \"箱\"\n"), TRDataType::Float};
  const QByteArray text = t.SaveToText();
  // The texts stand in it as they are: blanks, tabs, quotes and expressions.
  EXPECT_TRUE(text.contains(R"("付  款  单[未审核]")"));
  EXPECT_TRUE(text.contains("[#SystemVar(CurrentDateTime):yyyy年MM月dd日 HH:mm:ss#]"));
  // Pins the indent of two blanks and the member order. A writer that sorted members by name would
  // put Page between these two and fail here.
  EXPECT_TRUE(text.startsWith("{\n  \"Format\": \"hengsuan-report\",\n  \"Version\": 1,"));

  TReportTemplate back;
  QString err;
  ASSERT_TRUE(back.LoadFromText(text, &err)) << err.toStdString();
  EXPECT_TRUE(back == t);
  // Saving the loaded copy must give identical bytes, which also catches a member that the
  // template's own comparison might overlook.
  EXPECT_EQ(back.SaveToText(), text);

  // The same through a file.
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("付款单.grf"));
  ASSERT_TRUE(t.SaveToFile(file, &err)) << err.toStdString();
  TReportTemplate fromFile;
  ASSERT_TRUE(fromFile.LoadFromFile(file, &err)) << err.toStdString();
  EXPECT_TRUE(fromFile == t);
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The file holds exactly the bytes of SaveToText, with no byte order mark or line end conversion
  // added.
  EXPECT_EQ(f.readAll(), text);
}

TEST(ReportTemplate, MissingMembersTakeTheDefaults) {
  EnsureGuiApp();
  TReportTemplate t;
  ASSERT_TRUE(t.LoadFromText(Minimal()));
  EXPECT_EQ(t.Page.Paper, QStringLiteral("A4"));
  EXPECT_EQ(t.Page.Orientation, TROrientation::Landscape);
  EXPECT_DOUBLE_EQ(t.Page.LeftMargin, 1.5);
  EXPECT_DOUBLE_EQ(t.Page.BottomMargin, 1.5);
  EXPECT_NEAR(t.Page.PaperSize().width(), 29.7, 1e-9);
  // The default margins come off the landscape A4 sides: 29.7 - 1.5 - 1.5 = 26.7 wide and 21.0 -
  // 1.5 - 1.5 = 18.0 high.
  EXPECT_NEAR(t.Page.PrintableWidth(), 26.7, 1e-9);
  EXPECT_NEAR(t.Page.PrintableHeight(), 18.0, 1e-9);
  EXPECT_EQ(t.Font.Families, (QStringList{QStringLiteral("宋体"), QStringLiteral("WenQuanYi Micro Hei")}));
  EXPECT_DOUBLE_EQ(t.Font.Size, 10.5);
  // The first installed family wins.
  EXPECT_EQ(t.Font.Family(), QStringLiteral("WenQuanYi Micro Hei"));
  EXPECT_FALSE(t.ReportFooter.has_value());
  EXPECT_FALSE(t.Detail.has_value());

  // Names of papers and values are read whatever their case; a portrait
  // paper keeps its sides.
  ASSERT_TRUE(t.LoadFromText(Minimal(R"("Page": {"Paper": "a5", "Orientation": "portrait"})")));
  // The paper is stored under its listed spelling, not as typed: "a5" in the text becomes "A5"
  // here.
  EXPECT_EQ(t.Page.Paper, QStringLiteral("A5"));
  EXPECT_NEAR(t.Page.PaperSize().width(), 14.8, 1e-9);
  EXPECT_NEAR(t.Page.PaperSize().height(), 21.0, 1e-9);
}

TEST(ReportTemplate, RefusesTextsOutsideTheFormatOrItsBounds) {
  EnsureGuiApp();
  // Wraps the given members in a single box of a section 1 high, so the box is the only thing that
  // can be refused.
  auto box = [](const QByteArray& members) { return Minimal(R"("ReportHeader": {"Height": 1, "Boxes": [{)" + members + "}]}"); };
  // Name and Field are already filled in, which leaves the member passed by the case as the only
  // reason for refusal.
  auto col = [](const QByteArray& members) {
    return Minimal(R"("Detail": {"Columns": [{"Name": "a", "Field": "a", )" + members + "}]}");
  };
  QByteArray manyBoxes = R"("PageHeader": {"Boxes": [)";
  // The loop runs up to and including the limit, giving kMaxBoxes + 1 boxes, one too many. The
  // columns below are counted the same way.
  for (int i = 0; i <= kMaxBoxes; ++i) manyBoxes += QByteArray(i ? "," : "") + R"({"Name": "b"})";
  manyBoxes += "]}";
  QByteArray manyCols = R"("Detail": {"Columns": [)";
  for (int i = 0; i <= kMaxColumns; ++i) manyCols += QByteArray(i ? "," : "") + R"({"Name": "c", "Width": 1})";
  manyCols += "]}";
  // The value alone is as long as the whole text may be, so the members around it push the total
  // over the limit. The JSON is well formed, leaving size as the reason.
  QByteArray huge = Minimal(R"("Params": [{"Name": "p", "Value": ")" + QByteArray(kMaxTemplateBytes, 'x') + "\"}]");

  // Each case breaks one rule, and What names it in a failure message. Some rest on defaults:
  // margins of 15 and 15 take 30 from a default paper 29.7 wide.
  const struct {
    const char* What;
    QByteArray Text;
  } cases[] = {
      {"empty text", ""},
      {"not JSON", "付款单 [#SystemVar(PageNumber)#]"},
      {"a JSON list", "[1, 2]"},
      {"another format", R"({"Format": "other-report", "Version": 1})"},
      {"no format", R"({"Version": 1, "Page": {}})"},
      {"a higher version", R"({"Format": "hengsuan-report", "Version": 2})"},
      {"a version as text", R"({"Format": "hengsuan-report", "Version": "1"})"},
      {"no version", R"({"Format": "hengsuan-report"})"},
      {"a text over the limit", huge},
      {"an unknown paper", Minimal(R"("Page": {"Paper": "A99"})")},
      {"a paper too large", Minimal(R"("Page": {"Paper": "Custom", "Width": 5000, "Height": 30})")},
      {"margins that leave no room", Minimal(R"("Page": {"LeftMargin": 15, "RightMargin": 15})")},
      {"a negative margin", Minimal(R"("Page": {"TopMargin": -1})")},
      {"a font size of 0", Minimal(R"("Font": {"Size": 0})")},
      {"a font size too large", Minimal(R"("Font": {"Size": 5000})")},
      {"a family that is no text", Minimal(R"("Font": {"Families": [3]})")},
      {"a parameter without a name", Minimal(R"("Params": [{"Value": "1"}])")},
      {"a field that is no text", Minimal(R"("Fields": ["a", 2])")},
      {"a section too high", Minimal(R"("PageFooter": {"Height": 1e9})")},
      {"a box left of the section", box(R"("Name": "b", "Left": -1, "Width": 2)")},
      {"a box too wide", box(R"("Name": "b", "Width": 1000)")},
      {"a box with a negative height", box(R"("Name": "b", "Height": -0.5)")},
      {"a box font too small", box(R"("Name": "b", "FontSize": 0.2)")},
      {"a box of an unknown kind", box(R"("Name": "b", "Kind": "Picture")")},
      {"a box of an unknown alignment", box(R"("Name": "b", "Align": "Justify")")},
      {"a box position as text", box(R"("Name": "b", "Top": "1")")},
      {"a box that is no object", Minimal(R"("PageHeader": {"Boxes": [1]})")},
      {"too many boxes", Minimal(manyBoxes)},
      {"too many columns", Minimal(manyCols)},
      {"a column of width 0", col(R"("Width": 0)")},
      {"a column too wide", col(R"("Width": 301)")},
      {"a column in a missing group", col(R"("Width": 2, "Group": "数量")")},
      {"a row height of 0", Minimal(R"("Detail": {"RowHeight": 0})")},
      {"a title row too high", Minimal(R"("Detail": {"TitleHeight": 400})")},
  };
  // A filled template rather than a default one, so that a load which resets or half fills its
  // target before failing shows up as a difference.
  const TReportTemplate before = sample::PaymentTemplate();
  for (const auto& c : cases) {
    // Template and message are made anew for each case, so neither damage nor an error text from
    // an earlier case can affect a later one.
    TReportTemplate t = before;
    QString err;
    EXPECT_FALSE(t.LoadFromText(c.Text, &err)) << c.What;
    EXPECT_FALSE(err.isEmpty()) << c.What;
    EXPECT_TRUE(t == before) << c.What << ": the template changed";
  }
}

TEST(ReportTemplate, FilesOverTheLimitAreRefusedUnread) {
  EnsureGuiApp();
  QTemporaryDir dir;
  const QString big = dir.filePath(QStringLiteral("big.grf"));
  {
    // A valid template padded with blanks beyond the limit.
    QFile f(big);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Minimal());
    // Blanks after the closing brace are valid JSON, so only the size can cause the refusal. The
    // buffered bytes reach the disk when f closes at the end of the block, before the load below.
    f.write(QByteArray(kMaxTemplateBytes, ' '));
  }
  TReportTemplate t;
  QString err;
  EXPECT_FALSE(t.LoadFromFile(big, &err));
  EXPECT_FALSE(t.LoadFromFile(dir.filePath(QStringLiteral("missing.grf")), &err));
  // A template file whose content is something else.
  const QString other = dir.filePath(QStringLiteral("other.grf"));
  {
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The PNG signature starts with a byte that cannot begin a UTF-8 character, so this is neither
    // JSON nor valid text.
    f.write("\x89PNG\r\n\x1a\n not a template");
  }
  EXPECT_FALSE(t.LoadFromFile(other, &err));
  // The same default template went through all three refused loads, so this one check covers them
  // together.
  EXPECT_TRUE(t == TReportTemplate{});
}

TEST(ReportTemplate, ParametersAndFieldsByName) {
  TReportTemplate t;
  t.AddParam(QStringLiteral("制表人"), QString());
  // Adding an existing name overwrites its value instead of appending a second entry.
  t.AddParam(QStringLiteral("制表人"), QStringLiteral("张三"));  // the same name: one parameter
  EXPECT_EQ(t.Params.size(), 1);
  EXPECT_EQ(t.FindParam(QStringLiteral("制表人"))->Value, QStringLiteral("张三"));
  EXPECT_TRUE(t.SetParam(QStringLiteral("制表人"), QStringLiteral("李四")));
  // SetParam changes existing parameters only: an unknown name gives false, and the lookup that
  // follows confirms nothing was added.
  EXPECT_FALSE(t.SetParam(QStringLiteral("审核人"), QStringLiteral("王五")));
  EXPECT_EQ(t.FindParam(QStringLiteral("审核人")), nullptr);
  EXPECT_EQ(t.AddField(QStringLiteral("a")), 0);
  EXPECT_EQ(t.AddField(QStringLiteral("b")), 1);
  // A repeated field returns the index it already has, so indexes handed out earlier stay valid.
  EXPECT_EQ(t.AddField(QStringLiteral("a")), 0);
  EXPECT_EQ(t.FieldIndex(QStringLiteral("c")), -1);
}
