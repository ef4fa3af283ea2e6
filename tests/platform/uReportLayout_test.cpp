// The layout: texts wrap without losing a character, rows grow and never
// split, titles repeat, wide grids shrink, anchors follow the page, page
// numbers come from the second pass, and no template (a row or section taller
// than a page, headers that fill the page) keeps the layout from ending.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <map>

#include "ReportSample.h"
#include "platform/uReportLayout.h"
#include "support/GuiTest.h"

using namespace hsp;

namespace {

constexpr double kTol = 1e-6;

// The cells of a page, by their text.
std::multimap<QString, const TRItem*> Cells(const TReportPages& pages, int page) {
  std::multimap<QString, const TRItem*> out;
  for (const TRItem& it : pages.At(page).Items)
    if (it.Kind == TRItemKind::Cell) out.emplace(it.FullText(), &it);
  return out;
}

const TRItem* Find(const TReportPages& pages, int page, const QString& text) {
  for (const TRItem& it : pages.At(page).Items)
    if (it.FullText() == text) return &it;
  return nullptr;
}

// A template of one grid, no sections.
TReportTemplate Grid(const QList<TRColumn>& cols) {
  TReportTemplate t;
  TRDetail d;
  d.Columns = cols;
  for (const TRColumn& c : cols) t.AddField(c.Field);
  t.Detail = d;
  return t;
}

}  // namespace

TEST(ReportLayout, WrapKeepsEveryCharacterAndBreaksWhereTheScriptAllows) {
  EnsureGuiApp();
  TRMeasure m(TRFont{}.Family(), 10.5);
  const double han = m.Width(QStringLiteral("汉"));
  const struct {
    const char* What;
    QString Text;
    double Width;
    QStringList Lines;  // expected lines; empty: only checked to rejoin to the text
  } cases[] = {
      {"Chinese breaks between any two characters", QStringLiteral("一二三四五六七八九十"), han * 4.5,
       {QStringLiteral("一二三四"), QStringLiteral("五六七八"), QStringLiteral("九十")}},
      {"Latin breaks at word ends, the blank dropped at the end of a line", QStringLiteral("alpha beta gamma delta"),
       std::max(m.Width(QStringLiteral("alpha beta")), m.Width(QStringLiteral("gamma delta"))) + 0.01,
       {QStringLiteral("alpha beta"), QStringLiteral("gamma delta")}},
      {"a word wider than the line alone is cut", QStringLiteral("ABCDEFGHIJKLMNOP"), m.Width(QStringLiteral("ABCDE")) + 0.001,
       {}},
      {"line breaks of the text are kept, empty lines too", QStringLiteral("甲\n\n乙"), 10,
       {QStringLiteral("甲"), QString(), QStringLiteral("乙")}},
      {"an empty text is one empty line", QString(), 5, {QString()}},
      {"no room still moves on one character a line", QStringLiteral("abc"), 0,
       {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
      {"mixed scripts", QStringLiteral("规格 ABC-1234 型号长粒香米十公斤装"), han * 6, {}},
      {"a text that fits stays one line", QStringLiteral("FK-R001"), 10, {QStringLiteral("FK-R001")}},
  };
  for (const auto& c : cases) {
    const QStringList lines = m.Wrap(c.Text, c.Width);
    if (!c.Lines.isEmpty()) {
      EXPECT_EQ(lines, c.Lines) << c.What;
    }
    QString joined = lines.join(QString());
    QString text = c.Text;
    text.remove(u' ');
    text.remove(u'\n');
    joined.remove(u' ');
    EXPECT_EQ(joined, text) << c.What << ": a character was lost";
    for (const QString& l : lines) {
      if (l.size() > 1) {
        EXPECT_LE(m.Width(l), c.Width + kTol) << c.What << ": " << l.toStdString();
      }
    }
    EXPECT_EQ(m.FitsOneLine(c.Text, c.Width), lines.size() == 1 && !c.Text.contains(u'\n')) << c.What;
  }
}

TEST(ReportLayout, RowsGrowRepeatTheirTitlesAndNeverSplit) {
  EnsureGuiApp();
  TReportTemplate t = sample::PaymentTemplate();
  TRRecords rows = sample::PaymentRows(120);
  // A memo of many lines in one row.
  rows[59][5] = QStringLiteral("第一行\n第二行\n第三行\n第四行");
  const TReportPages pages = LayoutReport(t, rows, sample::Moment());
  ASSERT_GE(pages.PageCount(), 5);
  const double lh = TRMeasure(pages.FontFamily, t.Font.Size).LineHeight();
  std::map<QString, int> seen;
  for (int p = 0; p < pages.PageCount(); ++p) {
    auto cells = Cells(pages, p);
    // titles on top of the detail on every page, the group above its two columns
    for (const QString& title : {QStringLiteral("商品信息"), QStringLiteral("名称"), QStringLiteral("规格"), QStringLiteral("编码")})
      ASSERT_EQ(cells.count(title), 1u) << "page " << p << ": " << title.toStdString();
    const TRItem* group = cells.find(QStringLiteral("商品信息"))->second;
    const TRItem* name = cells.find(QStringLiteral("名称"))->second;
    const TRItem* spec = cells.find(QStringLiteral("规格"))->second;
    const TRItem* code = cells.find(QStringLiteral("编码"))->second;
    EXPECT_NEAR(group->Rect.bottom(), name->Rect.top(), kTol);
    EXPECT_NEAR(group->Rect.left(), name->Rect.left(), kTol);
    EXPECT_NEAR(group->Rect.right(), spec->Rect.right(), kTol);
    EXPECT_NEAR(code->Rect.height(), 1.2, kTol);  // a column outside groups spans both title rows
    double titleBottom = code->Rect.bottom();
    // every row below the titles, within the page's room, its cells on one line of equal height
    std::map<double, std::vector<const TRItem*>> byTop;
    for (auto& [text, it] : cells)
      if (it->Rect.top() >= titleBottom - kTol) byTop[it->Rect.top()].push_back(it);
    for (auto& [top, row] : byTop) {
      ASSERT_EQ(row.size(), 6u) << "a row split on page " << p;
      for (const TRItem* it : row) {
        EXPECT_NEAR(it->Rect.height(), row[0]->Rect.height(), kTol);
        EXPECT_LE(it->Rect.bottom(), pages.At(p).ClipRect.bottom() + kTol);
        EXPECT_FALSE(it->Clip);
        EXPECT_GE(it->Rect.height(), it->LineCount() * lh);
        if (it->FullText().startsWith(QStringLiteral("FK-R"))) ++seen[it->FullText()];
      }
    }
  }
  ASSERT_EQ(seen.size(), 120u);
  for (auto& [code, n] : seen) EXPECT_EQ(n, 1) << code.toStdString();
  // The memo's row grew to its four lines; the long name wrapped and grew its row.
  for (int p = 0; p < pages.PageCount(); ++p)
    for (const TRItem& it : pages.At(p).Items) {
      if (it.FullText().startsWith(QStringLiteral("第一行"))) {
        EXPECT_EQ(it.LineCount(), 4);
        EXPECT_GE(it.Rect.height(), 4 * lh);
      }
      if (it.FullText().startsWith(QStringLiteral("特级长粒香米"))) {
        EXPECT_GE(it.LineCount(), 2);
      }
    }
}

TEST(ReportLayout, PageNumbersAndThePrintMomentOnEveryPage) {
  EnsureGuiApp();
  TReportTemplate t = sample::PaymentTemplate();
  const TReportPages pages = LayoutReport(t, sample::PaymentRows(100), sample::Moment());
  const int n = pages.PageCount();
  ASSERT_GE(n, 4);
  for (int p = 0; p < n; ++p) {
    const QStringList texts = pages.Texts(p);
    EXPECT_TRUE(texts.contains(QStringLiteral("第%1页/共%2页").arg(p + 1).arg(n))) << p;
    EXPECT_TRUE(texts.contains(QStringLiteral("制表时间：2019年05月07日 14:35:12"))) << p;
    EXPECT_TRUE(texts.contains(QStringLiteral("恒算示范贸易有限公司"))) << p;
    // the report header only on the first page
    EXPECT_EQ(texts.contains(sample::kTitle), p == 0) << p;
    // the footer at the bottom of the printable height
    const TRItem* num = Find(pages, p, QStringLiteral("第%1页/共%2页").arg(p + 1).arg(n));
    EXPECT_NEAR(num->Rect.top(), t.Page.TopMargin + t.Page.PrintableHeight() - 0.8 + 0.2, kTol);
  }
  // The report footer once, after the last row, not pinned to the bottom.
  const TRItem* foot = Find(pages, n - 1, QStringLiteral("经办人:"));
  ASSERT_NE(foot, nullptr);
  double lastRow = 0;
  for (const TRItem& it : pages.At(n - 1).Items)
    if (it.Kind == TRItemKind::Cell) lastRow = std::max(lastRow, it.Rect.bottom());
  EXPECT_NEAR(foot->Rect.top(), lastRow, kTol);
  for (int p = 0; p < n - 1; ++p) EXPECT_EQ(Find(pages, p, QStringLiteral("经办人:")), nullptr);

  // The system variables: any date-time format, unknown ones left as they are.
  const QDateTime at = sample::Moment();
  EXPECT_EQ(ExpandSystemVars(QStringLiteral("[#SystemVar(CurrentDateTime):yy/M/d H:mm#]|[#SystemVar(PageNumber)#]/"
                                            "[#SystemVar(PageCount)#]|[#SystemVar(Other)#]|[#x#]"),
                             at, 3, 9),
            QStringLiteral("19/5/7 14:35|3/9|[#SystemVar(Other)#]|[#x#]"));
  EXPECT_EQ(ExpandSystemVars(QStringLiteral("[#SystemVar(CurrentDateTime)#]"), at, 1, 1),
            QStringLiteral("2019-05-07 14:35:12"));
}

TEST(ReportLayout, ReportFooterMovesToANewPageWhenItDoesNotFit) {
  EnsureGuiApp();
  TReportTemplate t = sample::PaymentTemplate();
  // Find the row count that fills the first page exactly, then the footer has to move.
  const int onePage = [&] {
    for (int n = 1;; ++n) {
      TReportTemplate noFoot = t;
      noFoot.ReportFooter.reset();
      if (LayoutReport(noFoot, sample::PaymentRows(n + 1), sample::Moment()).PageCount() > 1) return n;
    }
  }();
  const TReportPages pages = LayoutReport(t, sample::PaymentRows(onePage), sample::Moment());
  ASSERT_EQ(pages.PageCount(), 2);
  EXPECT_NE(Find(pages, 1, QStringLiteral("经办人:")), nullptr);
  // a page holding no rows shows no column titles
  EXPECT_TRUE(Cells(pages, 1).empty());
  // page 2 is page 2 of 2
  EXPECT_NE(Find(pages, 1, QStringLiteral("第2页/共2页")), nullptr);
}

TEST(ReportLayout, ColumnsWiderThanThePageShrinkInProportion) {
  EnsureGuiApp();
  TReportTemplate t = Grid({{QStringLiteral("a"), QStringLiteral("甲"), QStringLiteral("a"), 30},
                            {QStringLiteral("b"), QStringLiteral("乙"), QStringLiteral("b"), 10},
                            {QStringLiteral("c"), QStringLiteral("丙"), QStringLiteral("c"), 20}});
  const TReportPages pages = LayoutReport(t, {{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}}, {});
  const double pw = t.Page.PrintableWidth();
  const TRItem* a = Find(pages, 0, QStringLiteral("甲"));
  const TRItem* b = Find(pages, 0, QStringLiteral("乙"));
  const TRItem* c = Find(pages, 0, QStringLiteral("丙"));
  EXPECT_NEAR(a->Rect.left(), t.Page.LeftMargin, kTol);
  EXPECT_NEAR(c->Rect.right(), t.Page.LeftMargin + pw, kTol);
  EXPECT_NEAR(a->Rect.width(), pw * 30 / 60, kTol);
  EXPECT_NEAR(b->Rect.width(), pw * 10 / 60, kTol);
  EXPECT_NEAR(b->Rect.left(), a->Rect.right(), kTol);
  // A narrower grid keeps its widths.
  t.Detail->Columns[0].Width = 3;
  t.Detail->Columns[2].Width = 2;
  EXPECT_NEAR(Find(LayoutReport(t, {}, {}), 0, QStringLiteral("乙"))->Rect.width(), 10, kTol);
}

// A bar code of 13 digits in a column laid out too narrow for it (the grid's
// 80 pixels) stands on one line: its column widens by what it lacks, the
// room taken from the name and note columns, whose texts still wrap where
// they may; the grid keeps its width and no text is lost. A column wide
// enough keeps its width, and a grid with no room to give changes nothing.
TEST(ReportLayout, AWordTooWideForItsColumnWidensItFromTheColumnsWithRoomToSpare) {
  EnsureGuiApp();
  TReportTemplate t = Grid({{QStringLiteral("code"), QStringLiteral("商品条码"), QStringLiteral("code"), 2.1},
                            {QStringLiteral("name"), QStringLiteral("商品名称"), QStringLiteral("name"), 6.4},
                            {QStringLiteral("num"), QStringLiteral("数量"), QStringLiteral("num"), 2.2},
                            {QStringLiteral("note"), QStringLiteral("备注"), QStringLiteral("note"), 5.5}});
  const TRRecords rows = {{QStringLiteral("6901234567892"), QStringLiteral("不锈钢六角螺栓 M8×40"), QStringLiteral("10"),
                           QStringLiteral("")},
                          {QStringLiteral("6920000000017"), QStringLiteral("垫片"), QStringLiteral("2"),
                           QStringLiteral("送货上门，周一前到")}};
  const TReportPages pages = LayoutReport(t, rows, {});
  for (const char* code : {"6901234567892", "6920000000017"}) {
    SCOPED_TRACE(code);
    const TRItem* cell = Find(pages, 0, QString::fromLatin1(code));
    ASSERT_NE(cell, nullptr) << "every digit in one cell";
    EXPECT_EQ(cell->LineCount(), 1) << "on one line";
    EXPECT_EQ(cell->Text, QString::fromLatin1(code));
  }
  const TRItem* codeTitle = Find(pages, 0, QStringLiteral("商品条码"));
  const TRItem* noteTitle = Find(pages, 0, QStringLiteral("备注"));
  ASSERT_TRUE(codeTitle && noteTitle);
  EXPECT_GT(codeTitle->Rect.width(), 2.1);
  EXPECT_NEAR(noteTitle->Rect.right() - codeTitle->Rect.left(), 2.1 + 6.4 + 2.2 + 5.5, 1e-6) << "the grid keeps its width";
  EXPECT_NE(Find(pages, 0, QStringLiteral("送货上门，周一前到")), nullptr);

  // wide enough already: the widths as the template gives them
  t.Detail->Columns[0].Width = 4;
  const TRItem* wide = Find(LayoutReport(t, rows, {}), 0, QStringLiteral("商品条码"));
  ASSERT_NE(wide, nullptr);
  EXPECT_NEAR(wide->Rect.width(), 4, 1e-6);
}

TEST(ReportLayout, AnchorsFollowThePageTheLayoutIsGiven) {
  EnsureGuiApp();
  const TReportTemplate t = sample::PaymentTemplate();  // made on landscape A4
  TRPage portrait = t.Page;
  portrait.Orientation = TROrientation::Portrait;
  for (const TRPage& page : {t.Page, portrait}) {
    const TReportPages pages = LayoutReport(t, sample::PaymentRows(3), sample::Moment(), &page);
    const double right = page.LeftMargin + page.PrintableWidth();
    const TRItem* branch = Find(pages, 0, QStringLiteral("城东分公司"));
    EXPECT_NEAR(branch->Rect.right(), right - 0.2, kTol) << "right anchor";
    const TRItem* num = Find(pages, 0, QStringLiteral("第1页/共1页"));
    EXPECT_NEAR(num->Rect.right(), right - 0.5, kTol) << "right anchor";
    const TRItem* company = Find(pages, 0, QStringLiteral("恒算示范贸易有限公司"));
    EXPECT_NEAR(company->Rect.left(), page.LeftMargin + 0.2, kTol) << "no anchor";
    for (const TRItem& it : pages.At(0).Items)
      if (it.Kind == TRItemKind::Line) {
        EXPECT_NEAR(it.Rect.left(), page.LeftMargin, kTol);
        EXPECT_NEAR(it.Rect.right(), right, kTol) << "both anchors";
      }
    EXPECT_EQ(pages.PaperSize(), page.PaperSize());
  }
}

TEST(ReportLayout, BoxesShowTheirBindingsAndGrowPushingDownWhatIsUnder) {
  EnsureGuiApp();
  TReportTemplate t;
  t.AddField(QStringLiteral("Code"));
  t.AddParam(QStringLiteral("说明"), QStringLiteral("第一段说明文字，较长，需要换行才能放下全部内容。第二段同样很长。"));
  t.ReportHeader.Height = 1.5;
  TRBox memo = sample::Box(QStringLiteral("memo"), TRBoxKind::Memo, 0, 0, 4, 0.5);
  memo.Param = QStringLiteral("说明");
  TRBox under = sample::Box(QStringLiteral("under"), TRBoxKind::Text, 1, 0.6, 3, 0.5, QStringLiteral("下方"));
  TRBox beside = sample::Box(QStringLiteral("beside"), TRBoxKind::Text, 5, 0.6, 3, 0.5, QStringLiteral("旁边"));
  TRBox field = sample::Box(QStringLiteral("field"), TRBoxKind::Text, 9, 0, 3, 0.5, QStringLiteral("不显示"));
  field.Field = QStringLiteral("Code");
  TRBox missing = sample::Box(QStringLiteral("missing"), TRBoxKind::Text, 13, 0, 3, 0.5, QStringLiteral("自身文字"));
  missing.Param = QStringLiteral("没有的参数");
  t.ReportHeader.Boxes << memo << under << beside << field << missing;
  const TReportPages pages =
      LayoutReport(t, {{QStringLiteral("C-001")}, {QStringLiteral("C-002")}}, sample::Moment());
  const TRItem* m = nullptr;
  for (const TRItem& it : pages.At(0).Items)
    if (it.Line(0).startsWith(QStringLiteral("第一段"))) m = &it;
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->FullText().remove(u'\n'), t.Params[0].Value);
  EXPECT_GE(m->LineCount(), 3);
  const double grow = m->Rect.height() - 0.5;
  EXPECT_GT(grow, 0.5);
  EXPECT_NEAR(Find(pages, 0, QStringLiteral("下方"))->Rect.top(), t.Page.TopMargin + 0.6 + grow, kTol);
  EXPECT_NEAR(Find(pages, 0, QStringLiteral("旁边"))->Rect.top(), t.Page.TopMargin + 0.6, kTol);
  EXPECT_NE(Find(pages, 0, QStringLiteral("C-001")), nullptr);  // the field of the first record
  EXPECT_EQ(Find(pages, 0, QStringLiteral("C-002")), nullptr);
  EXPECT_NE(Find(pages, 0, QStringLiteral("自身文字")), nullptr);  // no such parameter: its own text
}

TEST(ReportLayout, RowsAndSectionsTallerThanAPageSitAloneClippedAndTheLayoutEnds) {
  EnsureGuiApp();
  const QString huge = QStringLiteral("长").repeated(40000);  // thousands of lines in a narrow column
  TReportTemplate grid = Grid({{QStringLiteral("a"), QStringLiteral("甲"), QStringLiteral("a"), 1.0},
                               {QStringLiteral("b"), QStringLiteral("乙"), QStringLiteral("b"), 3.0}});
  TReportTemplate tallHeader = grid;
  tallHeader.ReportHeader.Height = 250;
  tallHeader.ReportHeader.Boxes << sample::Box(QStringLiteral("x"), TRBoxKind::Text, 0, 100, 5, 1, QStringLiteral("落在纸外"));
  TReportTemplate fullPage = grid;  // page header and footer leave no room between them
  fullPage.PageHeader.Height = 12;
  fullPage.PageFooter.Height = 12;
  TReportTemplate tallFooter = grid;
  tallFooter.ReportFooter = TRSection{280, {}};

  const struct {
    const char* What;
    const TReportTemplate& Tpl;
    TRRecords Rows;
    int MaxPages;
  } cases[] = {
      {"a single row taller than a page", grid, {{huge, QStringLiteral("B")}}, 1},
      {"a tall row among others", grid, {{QStringLiteral("1"), QStringLiteral("x")}, {huge, QStringLiteral("y")},
                                         {QStringLiteral("3"), QStringLiteral("z")}}, 3},
      {"a report header taller than a page", tallHeader, {{QStringLiteral("1"), QStringLiteral("x")}}, 2},
      {"a report footer taller than a page", tallFooter, {{QStringLiteral("1"), QStringLiteral("x")}}, 2},
      {"headers filling the page", fullPage, TRRecords(20, {QStringLiteral("1"), QStringLiteral("x")}), 20},
  };
  for (const auto& c : cases) {
    const TReportPages pages = LayoutReport(c.Tpl, c.Rows, sample::Moment());
    EXPECT_GE(pages.PageCount(), 1) << c.What;
    EXPECT_LE(pages.PageCount(), c.MaxPages) << c.What;
    for (int p = 0; p < pages.PageCount(); ++p) {
      const TRLaidPage& pg = pages.At(p);
      bool clipped = false, other = false;
      for (const TRItem& it : pg.Items) {
        clipped = clipped || it.Clip;
        EXPECT_LT(it.LineCount(), 100) << c.What << ": lines past the page were kept";
      }
      // a clipped row or section shares its page with nothing but the titles and the page's own sections
      if (clipped) {
        for (const TRItem& it : pg.Items)
          other = other || (!it.Clip && it.Kind == TRItemKind::Cell && it.Rect.top() >= pg.ClipRect.top() + 1.2);
      }
      EXPECT_FALSE(other) << c.What << " page " << p;
    }
  }
  // The tall row: alone on the middle page, clipped to the room of the page.
  const TReportPages three = LayoutReport(grid, cases[1].Rows, sample::Moment());
  ASSERT_EQ(three.PageCount(), 3);
  const TRItem* tall = nullptr;
  for (const TRItem& it : three.At(1).Items)
    if (it.Kind == TRItemKind::Cell && it.Clip) tall = &it;
  ASSERT_NE(tall, nullptr);
  // cut to fit: the row ends where the page's room ends
  EXPECT_NEAR(tall->Rect.bottom(), three.At(1).ClipRect.bottom(), kTol);
  EXPECT_NE(Find(three, 0, QStringLiteral("x")), nullptr);
  EXPECT_NE(Find(three, 2, QStringLiteral("z")), nullptr);
}

// A memo taller than the page's room in the second row of the sample print
// (a long one and one only a little taller than the room): the row stands
// alone on its page, cut to fit; its text starts at the row's top with the
// memo's first characters (centred in the whole row it lay past the page, or
// started halfway down), every kept line lies inside the row, and the last
// one kept ends with "…". The rows after it go on.
TEST(ReportLayout, ARowTallerThanThePageIsCutToFitFromItsFirstLine) {
  EnsureGuiApp();
  for (const int chars : {2000, 1000, 700}) {
    SCOPED_TRACE(chars);
    const TReportTemplate t = sample::PaymentTemplate();
    TRRecords rows = sample::PaymentRows(4);
    const QString memo = QStringLiteral("备注开头") + QStringLiteral("说").repeated(chars);
    rows[1][5] = memo;
    const TReportPages pages = LayoutReport(t, rows, sample::Moment());
    const TRMeasure m(t.Font.Family(), t.Font.Size);
    const TRItem* cell = nullptr;
    int page = -1;
    for (int p = 0; p < pages.PageCount() && !cell; ++p)
      for (const TRItem& it : pages.At(p).Items)
        if (it.Kind == TRItemKind::Cell && it.FullText().startsWith(QStringLiteral("备注开头"))) {
          cell = &it;
          page = p;
        }
    ASSERT_NE(cell, nullptr) << "the memo is on no page";
    const QRectF clip = pages.At(page).ClipRect;
    if (!cell->Clip) continue;  // it fitted the room after all: nothing to cut
    EXPECT_EQ(page, 1) << "a row taller than the room starts a page of its own";
    EXPECT_NEAR(cell->Rect.bottom(), clip.bottom(), kTol);
    EXPECT_GE(cell->Rect.top(), clip.top() - kTol);
    // the kept lines fit the row, so centred in it they start at its top
    EXPECT_LE(cell->LineCount() * m.LineHeight(), cell->Rect.height() + kTol);
    EXPECT_GT(cell->LineCount() * m.LineHeight(), cell->Rect.height() - 2 * m.LineHeight());
    EXPECT_TRUE(cell->Line(0).startsWith(QStringLiteral("备注开头")));
    EXPECT_TRUE(cell->Line(cell->LineCount() - 1).endsWith(QStringLiteral("…")));
    for (int i = 0; i < cell->LineCount(); ++i) EXPECT_LE(m.Width(cell->Line(i)), cell->Rect.width());
    // the row's other cells on the same band, and the next row on the next page
    EXPECT_NE(Find(pages, page, sample::Code(2)), nullptr);
    EXPECT_NE(Find(pages, page + 1, sample::Code(3)), nullptr);
  }
}

TEST(ReportLayout, AReportWithoutRowsStillShowsItsTitles) {
  EnsureGuiApp();
  const TReportPages pages = LayoutReport(sample::PaymentTemplate(), {}, sample::Moment());
  ASSERT_EQ(pages.PageCount(), 1);
  const auto cells = Cells(pages, 0);
  EXPECT_EQ(cells.count(QStringLiteral("金额")), 1u);
  EXPECT_EQ(cells.size(), 7u);
  EXPECT_TRUE(pages.Texts(0).contains(QStringLiteral("经办人:")));
}
