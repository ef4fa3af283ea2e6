// The template of a print: the built default template's geometry and
// bindings (W measured in this run), the company's chosen template used as
// stored, a chosen template that does not load, page set-up, parameters and
// records fed from the print input. On a copy of the shipped database file,
// offscreen (the fonts need a QGuiApplication).
#include <gtest/gtest.h>

#include <QDateTime>

#include <cmath>
#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "platform/uReportPainter.h"
#include "reports/uPrintDB.h"
#include "reports/uUReport.h"
#include "shell/uUserMain.h"
#include "support/PaintTest.h"
#include "support/TestDB.h"

namespace {

using namespace hsp;

constexpr double kEps = 1e-6;
const std::string kT1 = "7E000000000000000000000000000001";
const QDateTime kMoment(QDate(2019, 5, 7), QTime(14, 35, 0));

// Columns of a grid: a code, a group of two right-aligned money columns, a
// centred unit, an unknown alignment, a field only, and one not printed.
const char* const kCols = R"([
  {"fld":"CmCode","cpt":"商品编号","w":96,"alg":"左对齐","IsPrint":true},
  {"fld":"Num","cpt":"数量","w":80,"alg":"右对齐","IsPrint":true,"ColH":"数量金额"},
  {"fld":"Money","cpt":"金额","w":100,"alg":"右对齐","IsPrint":true,"ColH":"数量金额"},
  {"fld":"Unit","cpt":"单位","w":50,"alg":"居中对齐","IsPrint":true},
  {"fld":"Spec","cpt":"规格","w":60,"alg":"两端对齐","IsPrint":true},
  {"fld":"Hidden","cpt":"隐藏列","w":60,"IsPrint":true,"IsHide":true},
  {"fld":"NoPrint","cpt":"不打印","w":60,"IsPrint":false}])";

// Header parameters: three shown (客户, 日期, 经手人), placeholders, no
// caption, hidden, empty.
const char* const kHead = R"([
  {"Field":"f1","Caption":"客户","Value":"A 区 1 号","IsShow":true},
  {"Field":"f2","Caption":"日期","Value":"2019-05-07","IsShow":true},
  {"Field":"f3","Caption":"仓库","Value":"<不选>","IsShow":true},
  {"Field":"f4","Caption":"付款","Value":"S0","IsShow":true},
  {"Field":"f5","Caption":"结算","Value":"S1","IsShow":true},
  {"Field":"f6","Value":"无标题","IsShow":true},
  {"Field":"f7","Caption":"","Value":"空标题","IsShow":true},
  {"Field":"f8","Caption":"隐藏","Value":"h","IsShow":false},
  {"Field":"f9","Caption":"空值","Value":"","IsShow":true},
  {"Field":"f10","Caption":"经手人","Value":"李四","IsShow":true}])";

// Footer parameters; the second shares its caption with a header parameter.
const char* const kFoot = R"([
  {"Field":"p1","Caption":"实付","Value":"100.5","IsShow":true},
  {"Field":"p2","Caption":"客户","Value":"另一个","IsShow":true}])";

ISuperObject J(const char* text) { return ISuperObject::Parse(text); }

// Where the texts of a laid-out page lie: each text item's lines as drawn
// (by its alignment) within its box's height.
struct TExtent {
  QRectF Rect;
  QString Text;
};
std::vector<TExtent> TextExtents(const TReportPages& pages, int page) {
  std::vector<TExtent> out;
  for (const TRItem& it : pages.At(page).Items) {
    if (it.Kind != TRItemKind::Text || it.FullText().isEmpty()) continue;
    const TRMeasure m(pages.FontFamily, it.FontSize);
    double left = it.Rect.right(), right = it.Rect.left();
    for (int i = 0; i < it.LineCount(); ++i) {
      const double w = m.Width(it.Line(i));
      const double x = it.Align == TRAlign::Left    ? it.Rect.left()
                       : it.Align == TRAlign::Right ? it.Rect.right() - w
                                                    : it.Rect.center().x() - w / 2;
      left = std::min(left, x);
      right = std::max(right, x + w);
    }
    out.push_back({QRectF(QPointF(left, it.Rect.top()), QPointF(right, it.Rect.bottom())), it.FullText()});
  }
  return out;
}

class UReportTest : public ::testing::Test {
protected:
  TTestDB db;
  TTestLogon logon;
  TUserMain names;
  TReportTemplate tpl;
  TUReport rep{&tpl};
  double W = 0;

  void SetUp() override {
    EnsurePaintApp();
    RegisterPrintDB();
    ISuperObject reply = J(R"({"NeInfo":{"cef_CoName":"恒算示范贸易有限公司"},"Afflt":{"af_Name":"城东分公司"}})");
    names.InitData(reply);
    UserMain = &names;
    W = TextWidthCm(TRFont{}, 10.5, QStringLiteral("Km"));
    ASSERT_GT(W, 0.1);
  }
  void TearDown() override { UserMain = nullptr; }

  TTemplateUse Build(int type = 202, const char* foot = kFoot, const char* cols = kCols) {
    return rep.CreateTemplate(type, J(cols), J(kHead), foot ? J(foot) : ISuperObject(), "付  款  单[未审核]");
  }
  // A company template chosen for the record type.
  static void Choose(int type, const std::string& text, const std::string& name = "我的模板") {
    ISuperObject row = ISuperObject::Object();
    row.SetS("rp_ID", kT1);
    row.SetS("rp_Name", name);
    row.SetS("rp_TypeIDs", std::to_string(type));
    row.SetS("rp_RprFile", text);
    row.SetI("State", 1);
    ASSERT_TRUE(TJons::IsValid(DataPostEx.Exe("PrintDBSave", "ExSaveTemp", row)));
    ISuperObject choice = ISuperObject::Parse("[{\"ur_ID\":" + std::to_string(type) + ",\"ur_ReportID\":\"" + kT1 +
                                              "\",\"State\":1}]");
    ASSERT_TRUE(TJons::IsValid(DataPostEx.Exe("PrintDBSave", "ExSaveReR", choice)));
  }
  const TRBox* Box(const TRSection& s, const char* name) const { return s.FindBox(QString::fromUtf8(name)); }
  QString Shown(const TRSection& s, const char* name) const {
    const TRBox* b = Box(s, name);
    return b ? BoxText(tpl, *b, {}, kMoment, 1, 1) : QStringLiteral("<no box>");
  }
  // Every box of every section lies on the printable width.
  void ExpectOnPage(const char* where) const {
    const double pw = tpl.Page.PrintableWidth();
    std::vector<const TRSection*> sections = {&tpl.PageHeader, &tpl.PageFooter, &tpl.ReportHeader};
    if (tpl.ReportFooter) sections.push_back(&*tpl.ReportFooter);
    for (const TRSection* s : sections)
      for (const TRBox& b : s->Boxes) {
        EXPECT_GE(b.Left, -kEps) << where << ": " << b.Name.toStdString();
        EXPECT_LE(b.Left + b.Width, pw + kEps) << where << ": " << b.Name.toStdString();
      }
  }
};

// The boxes of the built template, section by section (W and the printable
// width pw measured here).
TEST_F(UReportTest, TheBuiltDefaultTemplatePlacesItsBoxesAsLaidDown) {
  ASSERT_EQ(Build(), TTemplateUse::tuDefault);
  ASSERT_TRUE(rep.IsBuilt());
  EXPECT_EQ(rep.PanelName(), cDefaultTempName);
  const double pw = tpl.Page.PrintableWidth(), colW = pw / 2;
  EXPECT_NEAR(pw, 29.7 - 3.0, kEps);  // A4 landscape, margins 1.5
  RecordProperty("W_cm", QString::number(W, 'f', 4).toStdString());
  RecordProperty("font", tpl.Font.Family().toStdString());
  const double W15 = TextWidthCm(tpl.Font, 15, QStringLiteral("Km"));
  const QString title = QStringLiteral("付  款  单[未审核]");
  const double titleW = W15 * (title.size() + 2);
  auto cap = [&](const char* caption) { return W * (QString::fromUtf8(caption).size() + 2); };  // "caption:" + 1

  struct Case {
    const TRSection* section;
    const char* name;
    double left, top, width;
    const char* param;
  } cases[] = {
      {&tpl.PageHeader, "PHCompany", 0.2, 0.1, W * 11, ""},
      {&tpl.PageHeader, "PHAfflt", pw - 0.2 - W * 6, 0.1, W * 6, ""},
      {&tpl.PageHeader, "PHLine", 0, 0.6, pw, ""},
      {&tpl.PageFooter, "ZbrCaption", 0.5, 0.2, W * 5, ""},
      {&tpl.PageFooter, "PrintZbr", std::max(1.5, 0.5 + W * 5), 0.2, W * 7, "制表人"},
      {&tpl.PageFooter, "PrintTime", std::max(3.5, 0.5 + W * 12), 0.2, W * 31, ""},
      {&tpl.PageFooter, "PageNum", pw - 0.5 - W * 16, 0.2, W * 16, ""},
      {&tpl.ReportHeader, "RCaption", (pw - titleW) / 2, 0.16, titleW, "表头标题"},
      // three shown header parameters: row 0 columns 0 and 1, row 1 column 0
      {&tpl.ReportHeader, "客户标题", 0, 1.0, cap("客户"), ""},
      {&tpl.ReportHeader, "客户", cap("客户"), 1.0, colW - cap("客户"), "客户"},
      {&tpl.ReportHeader, "日期标题", colW, 1.0, cap("日期"), ""},
      {&tpl.ReportHeader, "日期", colW + cap("日期"), 1.0, colW - cap("日期"), "日期"},
      {&tpl.ReportHeader, "经手人标题", 0, 1.6, cap("经手人"), ""},
      {&tpl.ReportHeader, "经手人", cap("经手人"), 1.6, colW - cap("经手人"), "经手人"},
      // footer parameters from the footer's top; the second 客户 is a
      // parameter of its own
      {&*tpl.ReportFooter, "实付标题", 0, 0, cap("实付"), ""},
      {&*tpl.ReportFooter, "实付", cap("实付"), 0, colW - cap("实付"), "实付"},
      {&*tpl.ReportFooter, "客户#2标题", colW, 0, cap("客户"), ""},
      {&*tpl.ReportFooter, "客户#2", colW + cap("客户"), 0, colW - cap("客户"), "客户#2"},
  };
  ASSERT_TRUE(tpl.ReportFooter.has_value());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TRBox* b = Box(*c.section, c.name);
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(b->Left, c.left, kEps);
    EXPECT_NEAR(b->Top, c.top, kEps);
    EXPECT_NEAR(b->Width, c.width, kEps);
    EXPECT_EQ(b->Param, QString::fromUtf8(c.param));
  }
  EXPECT_EQ(Box(tpl.ReportHeader, "客户标题")->Text, QStringLiteral("客户:"));
  EXPECT_EQ(Box(tpl.ReportHeader, "RCaption")->FontSize, 15);
  EXPECT_EQ(Box(tpl.ReportHeader, "RCaption")->Align, TRAlign::Center);
  EXPECT_EQ(Box(tpl.PageHeader, "PHAfflt")->Align, TRAlign::Right);
  EXPECT_EQ(Box(tpl.PageHeader, "PHAfflt")->Anchor, TRAnchor::Right);
  EXPECT_EQ(Box(tpl.PageFooter, "PageNum")->Anchor, TRAnchor::Right);
  EXPECT_EQ(Box(tpl.PageHeader, "PHLine")->Anchor, TRAnchor::Both);
  EXPECT_EQ(Box(tpl.PageHeader, "PHLine")->Kind, TRBoxKind::Line);
  EXPECT_EQ(Shown(tpl.PageHeader, "PHCompany"), QStringLiteral("恒算示范贸易有限公司"));
  EXPECT_EQ(Shown(tpl.PageHeader, "PHAfflt"), QStringLiteral("城东分公司"));
  EXPECT_EQ(Shown(tpl.PageFooter, "PageNum"), QStringLiteral("第1页/共1页"));
  EXPECT_EQ(Shown(tpl.PageFooter, "PrintTime"), QStringLiteral("制表时间：2019年05月07日 14:35:00"));
  // the report header grows to row 1's top + 0.6; the footer to row 0's
  EXPECT_NEAR(tpl.ReportHeader.Height, 2.2, kEps);
  EXPECT_NEAR(tpl.ReportFooter->Height, 1.0, kEps);
  EXPECT_NEAR(tpl.PageHeader.Height, 0.8, kEps);
  EXPECT_NEAR(tpl.PageFooter.Height, 0.8, kEps);
  // the page footer's boxes follow one another
  EXPECT_LE(Box(tpl.PageFooter, "ZbrCaption")->Left + Box(tpl.PageFooter, "ZbrCaption")->Width,
            Box(tpl.PageFooter, "PrintZbr")->Left + kEps);
  EXPECT_LE(Box(tpl.PageFooter, "PrintZbr")->Left + Box(tpl.PageFooter, "PrintZbr")->Width,
            Box(tpl.PageFooter, "PrintTime")->Left + kEps);
  ExpectOnPage("landscape");
}

TEST_F(UReportTest, ParametersPlaceholdersAndCaptionsOfTheBuiltTemplate) {
  ASSERT_EQ(Build(), TTemplateUse::tuDefault);
  struct Case {
    const char* param;
    bool exists, boxed;
    const char* before;  // value when built
    const char* after;   // value after FetchParam
  } cases[] = {
      {"客户", true, true, "A 区 1 号", "A 区 1 号"},
      {"日期", true, true, "2019-05-07", "2019-05-07"},
      {"经手人", true, true, "李四", "李四"},
      {"仓库", true, false, "<不选>", ""},
      {"付款", true, false, "S0", ""},
      {"结算", true, false, "S1", ""},
      {"隐藏", true, false, "h", "h"},
      {"空值", true, false, "", ""},
      {"实付", true, true, "100.5", "100.5"},
      {"客户#2", true, true, "另一个", "另一个"},
      {"表头标题", true, true, "付  款  单[未审核]", "付款单"},
      {"制表人", true, true, "", "测试员"},
      {"", false, false, "", ""},
  };
  auto boxed = [&](const QString& param) {
    for (const TRSection* s : {&tpl.PageFooter, &tpl.ReportHeader, &*tpl.ReportFooter})
      for (const TRBox& b : s->Boxes)
        if (b.Param == param) return true;
    return false;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.param);
    const QString name = QString::fromUtf8(c.param);
    const TRParam* p = tpl.FindParam(name);
    ASSERT_EQ(p != nullptr, c.exists);
    if (!p) continue;
    EXPECT_EQ(boxed(name), c.boxed);
    EXPECT_EQ(p->Value, QString::fromUtf8(c.before));
  }
  // parameters without a caption are no parameters at all
  for (const TRParam& p : tpl.Params) EXPECT_NE(p.Value, QStringLiteral("无标题")) << p.Name.toStdString();
  EXPECT_EQ(tpl.Params.size(), 12);

  rep.FetchParam(J(kHead), J(kFoot), "付款单");
  for (const auto& c : cases) {
    if (!c.exists) continue;
    SCOPED_TRACE(c.param);
    EXPECT_EQ(tpl.FindParam(QString::fromUtf8(c.param))->Value, QString::fromUtf8(c.after));
  }
  // two parameters of one caption each print their own value
  EXPECT_EQ(Shown(tpl.ReportHeader, "客户"), QStringLiteral("A 区 1 号"));
  EXPECT_EQ(Shown(*tpl.ReportFooter, "客户#2"), QStringLiteral("另一个"));
  EXPECT_EQ(Shown(tpl.PageFooter, "PrintZbr"), QStringLiteral("测试员"));
}

TEST_F(UReportTest, ColumnsFieldsGroupsAndSectionsFollowThePrintInput) {
  ASSERT_EQ(Build(), TTemplateUse::tuDefault);
  ASSERT_TRUE(tpl.Detail.has_value());
  EXPECT_EQ(tpl.Fields, (QStringList{"CmCode", "Num", "Money", "Unit", "Spec", "Hidden"}));
  struct Case {
    const char* name;
    TRAlign align;
    double px;
    const char* group;
  } cases[] = {
      {"CmCode", TRAlign::Left, 96, ""},   {"Num", TRAlign::Right, 80, "数量金额"},
      {"Money", TRAlign::Right, 100, "数量金额"}, {"Unit", TRAlign::Center, 50, ""},
      {"Spec", TRAlign::Left, 60, ""},
  };
  ASSERT_EQ(tpl.Detail->Columns.size(), static_cast<qsizetype>(std::size(cases)));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    const TRColumn& col = tpl.Detail->Columns.at(static_cast<qsizetype>(i));
    SCOPED_TRACE(c.name);
    EXPECT_EQ(col.Name, QString::fromUtf8(c.name));
    EXPECT_EQ(col.Field, QString::fromUtf8(c.name));
    EXPECT_EQ(col.Align, c.align);
    EXPECT_EQ(col.TitleAlign, TRAlign::Center);
    EXPECT_NEAR(col.Width, c.px * 2.54 / 96, kEps);
    EXPECT_EQ(col.Group, QString::fromUtf8(c.group));
  }
  EXPECT_EQ(tpl.Detail->Columns.at(0).Caption, QStringLiteral("商品编号"));
  ASSERT_EQ(tpl.Detail->Groups.size(), 1);
  EXPECT_EQ(tpl.Detail->Groups.at(0).Title, QStringLiteral("数量金额"));
  EXPECT_EQ(tpl.Detail->Groups.at(0).Align, TRAlign::Center);
  EXPECT_NEAR(tpl.Detail->TitleHeight, 1.2, kEps);

  // without groups the title row stays 0.6; no footer parameters, no footer
  const char* const plain = R"([{"fld":"A","cpt":"甲","w":100,"IsPrint":true}])";
  for (const char* foot : {static_cast<const char*>(nullptr), "[]", "null"}) {
    SCOPED_TRACE(foot ? foot : "nil");
    ASSERT_EQ(Build(202, foot, plain), TTemplateUse::tuDefault);
    EXPECT_FALSE(tpl.ReportFooter.has_value());
    EXPECT_TRUE(tpl.Detail->Groups.isEmpty());
    EXPECT_NEAR(tpl.Detail->TitleHeight, 0.6, kEps);
  }
}

TEST_F(UReportTest, RecordsTakeTheTextOfTheTemplatesFieldsOnly) {
  ASSERT_EQ(Build(), TTemplateUse::tuDefault);
  const hsp::TRRecords recs = rep.FetchRecord(J(R"([
    {"CmCode":"000123","Num":3,"Money":12.345678901234,"Unit":true,"Spec":false,"Hidden":2.50,"Other":"x"},
    {"Money":0.1,"Num":-4,"Unknown":1},
    {"Spec":"  有空格  "}])"));
  ASSERT_EQ(recs.size(), 3u);
  // fields: CmCode, Num, Money, Unit, Spec, Hidden
  // numbers with at most 10 decimals; money (the amount "Money") with the
  // book's two places
  EXPECT_EQ(recs[0], (QStringList{"000123", "3", "12.35", "1", "0", "2.5"}));
  EXPECT_EQ(recs[1], (QStringList{"", "-4", "0.10", "", "", ""}));
  EXPECT_EQ(recs[2], (QStringList{"", "", "", "", "  有空格  ", ""}));
  EXPECT_TRUE(rep.FetchRecord(ISuperObject()).empty());
}

TEST_F(UReportTest, AChosenTemplateIsUsedAsStoredAndFilledByCaption) {
  // a company template with spaces inside its texts and a field the print
  // input does not have
  TReportTemplate mine;
  mine.AddParam(QStringLiteral("客户"), QString());
  mine.AddParam(QStringLiteral("表头标题"), QString());
  mine.Fields << QStringLiteral("CmCode") << QStringLiteral("Extra");
  mine.ReportHeader.Height = 1.5;
  TRBox title;
  title.Name = QStringLiteral("T");
  title.Text = QStringLiteral("付  款  单");
  title.Width = 10;
  title.Height = 0.8;
  TRBox time = title;
  time.Name = QStringLiteral("Time");
  time.Top = 0.8;
  time.Text = QStringLiteral("[#SystemVar(CurrentDateTime):yyyy年MM月dd日 HH:mm:ss#]");
  mine.ReportHeader.Boxes << title << time;
  mine.Detail = TRDetail{};
  mine.Detail->Columns << TRColumn{QStringLiteral("c"), QStringLiteral("编号"), QStringLiteral("CmCode")};
  const QByteArray text = mine.SaveToText();
  Choose(202, text.toStdString());

  ASSERT_EQ(Build(), TTemplateUse::tuUser);
  EXPECT_FALSE(rep.IsBuilt());
  EXPECT_EQ(rep.PanelName(), "我的模板");
  TReportTemplate expected;
  ASSERT_TRUE(expected.LoadFromText(text));
  EXPECT_TRUE(tpl == expected);  // nothing added: no section, box, parameter or column
  // page set-up keeps a user template's geometry
  TRPage portrait;
  portrait.Orientation = TROrientation::Portrait;
  EXPECT_FALSE(rep.Rebuild(portrait));
  EXPECT_TRUE(tpl == expected);

  // parameters by caption; names the template lacks are skipped
  rep.FetchParam(J(kHead), J(kFoot), "付  款  单");
  EXPECT_EQ(tpl.FindParam(QStringLiteral("客户"))->Value, QStringLiteral("另一个"));  // the last of the caption
  EXPECT_EQ(tpl.FindParam(QStringLiteral("表头标题"))->Value, QStringLiteral("付  款  单"));
  EXPECT_EQ(tpl.Params.size(), 2);
  const hsp::TRRecords recs = rep.FetchRecord(J(R"([{"CmCode":"A 1","Num":2}])"));
  EXPECT_EQ(recs.at(0), (QStringList{"A 1", ""}));

  // printed with its spaces, the time in its own format
  const TReportPages pages = LayoutReport(tpl, recs, kMoment);
  ASSERT_GE(pages.PageCount(), 1);
  const QStringList texts = pages.Texts(0);
  EXPECT_TRUE(texts.contains(QStringLiteral("付  款  单"))) << texts.join('|').toStdString();
  EXPECT_TRUE(texts.contains(QStringLiteral("2019年05月07日 14:35:00"))) << texts.join('|').toStdString();
  EXPECT_TRUE(texts.contains(QStringLiteral("A 1"))) << texts.join('|').toStdString();
}

TEST_F(UReportTest, AChosenTemplateThatDoesNotLoadPrintsWithTheDefaultLayout) {
  const std::string newer = R"({"Format": "hengsuan-report", "Version": 99})";
  const std::string tooMany = R"({"Format": "hengsuan-report", "Version": 1, "Detail": {"Columns": [)" +
                              [] {
                                std::string cols;
                                for (int i = 0; i <= kMaxColumns; ++i) cols += (i ? "," : "") + std::string("{}");
                                return cols;
                              }() +
                              "]}}";
  for (const std::string& text : {std::string("这不是模板"), newer, tooMany, std::string("   ")}) {
    SCOPED_TRACE(text.substr(0, 40));
    Choose(202, text);
    ASSERT_EQ(Build(), TTemplateUse::tuInvalid);
    EXPECT_TRUE(rep.IsBuilt());
    EXPECT_EQ(rep.PanelName(), cDefaultTempName);
    EXPECT_NE(Box(tpl.ReportHeader, "客户"), nullptr);
    rep.FetchParam(J(kHead), J(kFoot), "付款单");
    const TReportPages pages = LayoutReport(tpl, rep.FetchRecord(J(R"([{"CmCode":"X1"}])")), kMoment);
    ASSERT_EQ(pages.PageCount(), 1);
    EXPECT_TRUE(pages.Texts(0).contains(QStringLiteral("X1")));
  }
  // no choice at all, or the default layout chosen: the default, no tip
  EXPECT_EQ(Build(201), TTemplateUse::tuDefault);
  ASSERT_TRUE(TJons::IsValid(DataPostEx.Exe("PrintDBSave", "ExSaveReR", J(R"([{"ur_ID":202,"ur_ReportID":""}])"))));
  EXPECT_EQ(Build(202), TTemplateUse::tuDefault);
}

TEST_F(UReportTest, ThePageSetUpRebuildsTheBuiltTemplateForTheNewPage) {
  ASSERT_EQ(Build(), TTemplateUse::tuDefault);
  struct Case {
    const char* what;
    const char* paper;
    TROrientation orient;
  } cases[] = {
      {"A4 portrait", "A4", TROrientation::Portrait},
      {"A5 portrait", "A5", TROrientation::Portrait},
      {"A3 landscape", "A3", TROrientation::Landscape},
      {"A4 landscape", "A4", TROrientation::Landscape},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TRPage page;
    page.Paper = QString::fromUtf8(c.paper);
    page.Orientation = c.orient;
    ASSERT_TRUE(rep.Rebuild(page));
    EXPECT_TRUE(tpl.Page == page);
    const double pw = page.PrintableWidth();
    // the line across the printable width, the parameter grid on half of it,
    // the right-hand boxes at the right edge, every box on the page
    EXPECT_NEAR(Box(tpl.PageHeader, "PHLine")->Width, pw, kEps);
    EXPECT_NEAR(Box(tpl.ReportHeader, "日期标题")->Left, pw / 2, kEps);
    EXPECT_NEAR(Box(tpl.PageHeader, "PHAfflt")->Left + Box(tpl.PageHeader, "PHAfflt")->Width, pw - 0.2, kEps);
    EXPECT_NEAR(Box(tpl.PageFooter, "PageNum")->Left + Box(tpl.PageFooter, "PageNum")->Width, pw - 0.5, kEps);
    ExpectOnPage(c.what);
    // the laid-out pages hold everything on the paper's printable area
    rep.FetchParam(J(kHead), J(kFoot), "付款单");
    const TReportPages pages = LayoutReport(tpl, rep.FetchRecord(J(R"([{"CmCode":"X1"}])")), kMoment);
    ASSERT_GE(pages.PageCount(), 1);
    for (const TRItem& it : pages.At(0).Items)
      EXPECT_LE(it.Rect.right(), page.PaperSize().width() - page.RightMargin + kEps) << it.FullText().toStdString();
    // (the page as drawn, to look at)
    RenderReportPage(pages, 0, 100).save(PngDir(QStringLiteral("uUReport")) + QString::fromUtf8(c.what) + ".png");
    // and no text runs into another
    const std::vector<TExtent> texts = TextExtents(pages, 0);
    for (size_t i = 0; i < texts.size(); ++i)
      for (size_t j = i + 1; j < texts.size(); ++j) {
        const QRectF both = texts[i].Rect.intersected(texts[j].Rect);
        EXPECT_FALSE(both.width() > 0.01 && both.height() > 0.01)
            << texts[i].Text.toStdString() << " | " << texts[j].Text.toStdString();
      }
  }
}

TEST_F(UReportTest, TheBuiltTemplateSavesAndLoadsAgainUnchanged) {
  // also with a column too wide for any template and one of no width
  const char* const cols = R"([{"fld":"A","cpt":"甲","w":0,"IsPrint":true},
                               {"fld":"B","cpt":"乙","w":1e9,"IsPrint":true,"ColH":"组"}])";
  ASSERT_EQ(Build(202, kFoot, cols), TTemplateUse::tuDefault);
  const QByteArray text = tpl.SaveToText();
  TReportTemplate again;
  QString error;
  ASSERT_TRUE(again.LoadFromText(text, &error)) << error.toStdString();
  EXPECT_EQ(again.SaveToText(), text);
  EXPECT_EQ(again.Params.size(), tpl.Params.size());
  EXPECT_EQ(again.ReportHeader.Boxes.size(), tpl.ReportHeader.Boxes.size());
}

TEST_F(UReportTest, ARowTallerThanAPageEndsItsLayoutWithABoundedPageCount) {
  TReportTemplate tall;
  tall.Fields << QStringLiteral("A");
  tall.Detail = TRDetail{};
  tall.Detail->RowHeight = 250;  // far beyond any page
  tall.Detail->Columns << TRColumn{QStringLiteral("A"), QStringLiteral("甲"), QStringLiteral("A")};
  Choose(202, tall.SaveToText().toStdString());
  ASSERT_EQ(Build(), TTemplateUse::tuUser);
  const hsp::TRRecords recs = rep.FetchRecord(J(R"([{"A":"1"},{"A":"2"},{"A":"3"}])"));
  const TReportPages pages = LayoutReport(tpl, recs, kMoment);
  EXPECT_GE(pages.PageCount(), 3);
  EXPECT_LE(pages.PageCount(), 4);
}

TEST_F(UReportTest, TheShippedSaleTemplatePrintsASale) {
  // the company chooses the system template for the sale
  ASSERT_TRUE(TJons::IsValid(DataPostEx.Exe(
      "PrintDBSave", "ExSaveReR", J(R"([{"ur_ID":202,"ur_ReportID":"5A1E0202C0DE4B1C9F2A000000000001"}])"))));
  const char* const cols = R"([{"fld":"sre_CmCode","cpt":"商品编号","w":80,"IsPrint":true,"IsHide":true},
                               {"fld":"sre_CmNM","cpt":"商品名称","w":260,"IsPrint":true},
                               {"fld":"sre_Num","cpt":"数量","w":100,"alg":"右对齐","IsPrint":true}])";
  const char* const head = R"([{"Field":"sr_Code","Caption":"单号","Value":"XS-20190507-001","IsShow":true},
                               {"Field":"sr_CustNM","Caption":"客户","Value":"A 区 1 号","IsShow":true},
                               {"Field":"sr_Date","Caption":"出库","Value":"2019-05-07","IsShow":true},
                               {"Field":"sr_Node","Caption":"备注","Value":"轻拿  轻放","IsShow":true}])";
  ASSERT_EQ(rep.CreateTemplate(202, J(cols), J(head), ISuperObject(), "销售出库"), TTemplateUse::tuUser);
  EXPECT_EQ(rep.PanelName(), "销售出库单");
  rep.FetchParam(J(head), ISuperObject(), "销售出库");
  const hsp::TRRecords recs = rep.FetchRecord(J(R"([
    {"sre_CmCode":"0001","sre_CmNM":"水杯","sre_Num":12,"sre_Amount":24.5},
    {"sre_CmCode":"0002","sre_CmNM":"笔","sre_Num":3,"sre_Amount":9}])"));
  const TReportPages pages = LayoutReport(tpl, recs, kMoment);
  ASSERT_EQ(pages.PageCount(), 1);
  RenderReportPage(pages, 0, 100).save(PngDir(QStringLiteral("uUReport")) + "sale-202.png");
  const QStringList texts = pages.Texts(0);
  // the date fills the template's 日期 box by its field, though the sale
  // captions it "出库"; amounts with two places
  for (const char* t : {"销售出库", "XS-20190507-001", "A 区 1 号", "2019-05-07", "轻拿  轻放", "0001", "水杯", "24.50",
                        "9.00", "测试员",
                        "第1页/共1页", "制表时间：2019年05月07日 14:35:00"})
    EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t << ": " << texts.join('|').toStdString();
}

}  // namespace
