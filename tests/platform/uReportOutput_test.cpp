// The outputs of a laid-out report, read back as a reader of them would:
// the PDF through the poppler tools (page count, every text, the money
// figures), the PNG pages as images and bytes, the spreadsheet unzipped. And
// the exports' promise: a failed export keeps the old file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unzip.h>

#include <csignal>

#include "ReportSample.h"
#include "platform/uReportPainter.h"
#include "platform/uReportPrint.h"
#include "platform/uReportXlsx.h"
#include "support/GuiTest.h"

using namespace hsp;

namespace {

QString RunTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString() << " failed (scripts/setup installs the tools the tests run): "
                  << p.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The sample print: the template with the preparer filled, its rows, laid out.
struct TPrint {
  TReportTemplate Tpl = sample::PaymentTemplate();
  TRRecords Rows = sample::PaymentRows();
  TReportPages Pages;
  TPrint() {
    Tpl.SetParam(QStringLiteral("制表人"), QStringLiteral("张三"));
    Pages = LayoutReport(Tpl, Rows, sample::Moment());
  }
};

// One entry of a zip archive, or "" when it is missing.
QByteArray ZipEntry(const QString& zip, const char* name) {
  unzFile uf = unzOpen64(QFile::encodeName(zip).constData());
  if (!uf) return {};
  QByteArray out;
  if (unzLocateFile(uf, name, 0) == UNZ_OK && unzOpenCurrentFile(uf) == UNZ_OK) {
    char buf[65536];
    for (int n; (n = unzReadCurrentFile(uf, buf, sizeof buf)) > 0;) out.append(buf, n);
    unzCloseCurrentFile(uf);
  }
  unzClose(uf);
  return out;
}

QByteArray ReadAll(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
bool WriteAll(const QString& file, const QByteArray& bytes) {
  QFile f(file);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The files of a folder but the named ones (temporary files left behind).
QStringList Others(const QString& dir, const QStringList& known) {
  QStringList out;
  for (const QString& f : QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
    if (!known.contains(f)) out << f;
  return out;
}

}  // namespace

TEST(ReportOutput, PdfOfTheSamplePrintReadsBackWhole) {
  EnsureGuiApp();
  TPrint pr;
  ASSERT_EQ(pr.Pages.PageCount(), 2);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("付款单.pdf"));
  QString err;
  ASSERT_TRUE(ExportReportPdf(pr.Pages, pdf, sample::kTitle, &err)) << err.toStdString();

  const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b")))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+付款单\\[未审核\\]\\s")))) << info.toStdString();
  const QString fonts = RunTool(QStringLiteral("pdffonts"), {pdf});
  EXPECT_TRUE(fonts.contains(QStringLiteral("WenQuanYi"))) << fonts.toStdString();
  // every font embedded (the "emb" column)
  for (const QString& line : fonts.split(u'\n').mid(2)) {
    if (line.trimmed().isEmpty()) continue;
    EXPECT_TRUE(line.contains(QStringLiteral(" yes "))) << "not embedded: " << line.toStdString();
  }

  // The text in reading order (-raw keeps single blanks inside a text; the
  // reader shows a run of blanks as one), and laid out by lines (-layout) for
  // the rows. The laid-out title itself keeps its blanks as they are.
  const QString raw = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
  const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  const QStringList pages = text.split(u'\f');
  ASSERT_GE(pages.size(), 2);
  EXPECT_TRUE(pr.Pages.Texts(0).contains(sample::kTitle));
  EXPECT_TRUE(raw.contains(QRegularExpression(QStringLiteral("付\\s+款\\s+单\\[未审核\\]"))));
  EXPECT_TRUE(raw.contains(QRegularExpression(QStringLiteral("经办人:\\s*王\\s+五"))));
  // Every caption and value (the inner blanks kept), the company, the print time.
  for (const QString& s :
       {QStringLiteral("单据编号: FK-20190507-001"), QStringLiteral("往来单位: A 区 1 号"), QStringLiteral("单据日期: 2019-05-07"),
        QStringLiteral("备注说明: 按合同分两次付清"), QStringLiteral("恒算示范贸易有限公司"), QStringLiteral("城东分公司"),
        QStringLiteral("制表时间：2019年05月07日 14:35:12")})
    EXPECT_TRUE(raw.contains(s)) << s.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("制表人：\\s*张三"))));
  EXPECT_TRUE(pages[0].contains(QStringLiteral("第1页/共2页")));
  EXPECT_TRUE(pages[1].contains(QStringLiteral("第2页/共2页")));
  // The column and group titles on both pages.
  for (int p = 0; p < 2; ++p)
    for (const QString& s : {QStringLiteral("序号"), QStringLiteral("编码"), QStringLiteral("商品信息"), QStringLiteral("名称"),
                             QStringLiteral("规格"), QStringLiteral("金额"), QStringLiteral("备注")})
      EXPECT_TRUE(pages[p].contains(s)) << "page " << p + 1 << ": " << s.toStdString();
  // Every row once; the money figures on the rows' lines add up to the sum.
  double sum = 0;
  for (int i = 1; i <= 45; ++i) {
    EXPECT_EQ(text.count(sample::Code(i)), 1) << sample::Code(i).toStdString();
    for (const QString& line : text.split(u'\n'))
      if (line.contains(sample::Code(i))) {
        const auto m = QRegularExpression(QStringLiteral("\\s(\\d+\\.\\d\\d)(\\s|$)")).match(line);
        EXPECT_TRUE(m.hasMatch()) << line.toStdString();
        sum += m.captured(1).toDouble();
      }
  }
  EXPECT_NEAR(sum, sample::MoneySum(), 0.001);
  // The wrapped name lost nothing (its lines read back in order).
  QString squeezed = text;
  squeezed.remove(QRegularExpression(QStringLiteral("\\s")));
  for (const QString& s : {QStringLiteral("特级长粒香米"), QStringLiteral("真空包装"), QStringLiteral("含运费与装卸费）")})
    EXPECT_TRUE(squeezed.contains(s)) << s.toStdString();

  // Page 1 as the poppler tools draw it, to look at.
  const QString png = PngDir(QStringLiteral("re")) + QStringLiteral("sample_pdf_page");
  RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                                   QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                   QStringLiteral("-singlefile"), pdf, png});
  EXPECT_TRUE(QFileInfo::exists(png + QStringLiteral(".png")));
}

// A 2,000-character memo in row 2: the PDF's second page shows the memo from
// its first characters to the cut mark (it was an empty grid, the text drawn
// centred in the whole row, past the page), and the rows around it print.
TEST(ReportOutput, PdfOfARowTallerThanThePageShowsItsTextCutToFit) {
  EnsureGuiApp();
  TPrint pr;
  pr.Rows = sample::PaymentRows(3);
  pr.Rows[1][5] = QStringLiteral("备注开头") + QStringLiteral("说").repeated(2000);
  pr.Pages = LayoutReport(pr.Tpl, pr.Rows, sample::Moment());
  ASSERT_EQ(pr.Pages.PageCount(), 3);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("长备注.pdf"));
  QString err;
  ASSERT_TRUE(ExportReportPdf(pr.Pages, pdf, sample::kTitle, &err)) << err.toStdString();
  auto page = [&](int n) {
    return RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-f"), QString::number(n),
                                                 QStringLiteral("-l"), QString::number(n), pdf, QStringLiteral("-")});
  };
  const QString one = page(1), two = page(2), three = page(3);
  EXPECT_TRUE(one.contains(sample::Code(1))) << one.toStdString();
  EXPECT_TRUE(two.contains(QStringLiteral("备注开头"))) << two.toStdString();
  EXPECT_TRUE(two.contains(sample::Code(2))) << two.toStdString();
  EXPECT_TRUE(two.contains(QStringLiteral("…"))) << two.toStdString();
  EXPECT_GT(two.count(QStringLiteral("说")), 500) << "the page's room filled with the memo";
  EXPECT_TRUE(three.contains(sample::Code(3))) << three.toStdString();
}

TEST(ReportOutput, PngPagesAt150DpiOnWhiteAndTheSameBytesOnEveryRender) {
  EnsureGuiApp();
  TPrint pr;
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("付款单19050714.png"));
  QStringList written;
  QString err;
  ASSERT_TRUE(ExportReportPng(pr.Pages, file, &written, &err)) << err.toStdString();
  ASSERT_EQ(written, (QStringList{dir.filePath(QStringLiteral("付款单19050714_1.png")),
                                  dir.filePath(QStringLiteral("付款单19050714_2.png"))}));
  EXPECT_EQ(Others(dir.path(), {QStringLiteral("付款单19050714_1.png"), QStringLiteral("付款单19050714_2.png")}),
            QStringList());
  for (const QString& f : written) {
    const QImage img(f);
    ASSERT_FALSE(img.isNull());
    // landscape A4 at 150 dpi, white paper, black print
    EXPECT_EQ(img.size(), QSize(1754, 1240));
    EXPECT_EQ(img.dotsPerMeterX(), 5906);
    EXPECT_EQ(img.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_TRUE(HasColour(img, Qt::black, 40));
  }
  QFile::copy(written[0], PngDir(QStringLiteral("re")) + QStringLiteral("sample_page1_150dpi.png"));

  // A second layout and render of the same print gives the same bytes.
  const TReportPages again = LayoutReport(pr.Tpl, pr.Rows, sample::Moment());
  const QString second = dir.filePath(QStringLiteral("again.png"));
  ASSERT_TRUE(ExportReportPng(again, second, &written, &err));
  EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("again_1.png"))), ReadAll(dir.filePath(QStringLiteral("付款单19050714_1.png"))));
  EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("again_2.png"))), ReadAll(dir.filePath(QStringLiteral("付款单19050714_2.png"))));

  // One page: the name itself.
  const TReportPages one = LayoutReport(pr.Tpl, sample::PaymentRows(3), sample::Moment());
  ASSERT_TRUE(ExportReportPng(one, dir.filePath(QStringLiteral("one.png")), &written, &err));
  EXPECT_EQ(written, QStringList{dir.filePath(QStringLiteral("one.png"))});
  const struct {
    QString File;
    int No, Count;
    QString Expected;
  } names[] = {{QStringLiteral("/a/x.png"), 1, 1, QStringLiteral("/a/x.png")},
               {QStringLiteral("/a/x.png"), 12, 30, QStringLiteral("/a/x_12.png")},
               {QStringLiteral("/a.b/x"), 2, 2, QStringLiteral("/a.b/x_2")},
               {QStringLiteral("/a/x.y.png"), 1, 2, QStringLiteral("/a/x.y_1.png")}};
  for (const auto& n : names) EXPECT_EQ(PngPageFile(n.File, n.No, n.Count), n.Expected) << n.File.toStdString();
}

TEST(ReportOutput, SpreadsheetHoldsTitleParametersTitlesRowsAndFooter) {
  EnsureGuiApp();
  TPrint pr;
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("付款单.xlsx"));
  // A code with leading zeros in a right-aligned column stays text.
  pr.Rows[0][4] = QStringLiteral("007");
  QString err;
  ASSERT_TRUE(ExportReportXlsx(pr.Tpl, pr.Rows, sample::Moment(), file, sample::kTitle, &err)) << err.toStdString();
  EXPECT_EQ(Others(dir.path(), {QStringLiteral("付款单.xlsx")}), QStringList());

  const QString book = QString::fromUtf8(ZipEntry(file, "xl/workbook.xml"));
  EXPECT_TRUE(book.contains(QStringLiteral("name=\"付  款  单未审核\""))) << book.toStdString();
  const QString sheet = QString::fromUtf8(ZipEntry(file, "xl/worksheets/sheet1.xml"));
  ASSERT_FALSE(sheet.isEmpty());
  // The cells by reference: inline texts and numbers.
  std::map<QString, QString> cells;
  std::map<QString, bool> numeric;
  static const QRegularExpression cellRe(
      QStringLiteral("<c r=\"([A-Z]+[0-9]+)\"([^>]*?)(?:/>|>(.*?)</c>)"));
  for (auto it = cellRe.globalMatch(sheet); it.hasNext();) {
    const auto m = it.next();
    QString v = m.captured(3);
    const bool isText = m.captured(2).contains(QStringLiteral("t=\"inlineStr\"")) || m.captured(2).contains(QStringLiteral("t=\"s\""));
    v.remove(QRegularExpression(QStringLiteral("<[^>]+>")));
    v.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    cells[m.captured(1)] = v;
    numeric[m.captured(1)] = !isText && !v.isEmpty();
  }
  // title merged over the six columns; the parameters two pairs to a row
  EXPECT_EQ(cells["A1"], sample::kTitle);
  EXPECT_TRUE(sheet.contains(QStringLiteral("<mergeCell ref=\"A1:F1\"/>")));
  EXPECT_EQ(cells["A2"], QStringLiteral("单据编号:"));
  EXPECT_EQ(cells["B2"], QStringLiteral("FK-20190507-001"));
  EXPECT_EQ(cells["C2"], QStringLiteral("往来单位:"));
  EXPECT_EQ(cells["D2"], QStringLiteral("A 区 1 号"));
  EXPECT_EQ(cells["A3"], QStringLiteral("单据日期:"));
  EXPECT_EQ(cells["B3"], QStringLiteral("2019-05-07"));
  // the group row, merged over its columns, and the column titles under it
  EXPECT_EQ(cells["C4"], QStringLiteral("商品信息"));
  EXPECT_TRUE(sheet.contains(QStringLiteral("<mergeCell ref=\"C4:D4\"/>")));
  const QStringList captions{QStringLiteral("序号"), QStringLiteral("编码"), QStringLiteral("名称"),
                             QStringLiteral("规格"), QStringLiteral("金额"), QStringLiteral("备注")};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(cells[QString(QChar(u'A' + c)) + u'5'], captions[c]);
  // frozen under the titles
  EXPECT_TRUE(sheet.contains(QStringLiteral("topLeftCell=\"A6\""))) << "panes";
  EXPECT_TRUE(sheet.contains(QStringLiteral("state=\"frozen\"")));
  // 45 rows: codes as text, money as numbers (the first as text: "007")
  double sum = 0;
  for (int i = 1; i <= 45; ++i) {
    const QString r = QString::number(5 + i);
    EXPECT_EQ(cells["B" + r], sample::Code(i));
    EXPECT_FALSE(numeric["B" + r]);
    EXPECT_FALSE(numeric["A" + r]) << "a centred number stays text";
    if (i == 1) {
      EXPECT_EQ(cells["E" + r], QStringLiteral("007"));
      EXPECT_FALSE(numeric["E" + r]);
      continue;
    }
    EXPECT_TRUE(numeric["E" + r]) << r.toStdString();
    sum += cells["E" + r].toDouble();
  }
  EXPECT_NEAR(sum, sample::MoneySum() - sample::Money(1), 0.001);
  // the footer parameters after the rows
  EXPECT_EQ(cells["A51"], QStringLiteral("经办人:"));
  EXPECT_EQ(cells["B51"], QStringLiteral("王  五"));
  EXPECT_EQ(cells["D51"], QStringLiteral("按合同分两次付清"));
  // column widths from the template: the memo column (6 cm) wider than the code column (2.6 cm)
  static const QRegularExpression colRe(QStringLiteral("<col min=\"(\\d+)\" max=\"\\d+\" width=\"([0-9.]+)\""));
  std::map<int, double> widths;
  for (auto it = colRe.globalMatch(sheet); it.hasNext();) {
    const auto m = it.next();
    widths[m.captured(1).toInt()] = m.captured(2).toDouble();
  }
  EXPECT_NEAR(widths[6] / widths[2], 6.0 / 2.6, 0.15);
}

TEST(ReportOutput, SheetAndFileNamesAndNumbers) {
  const struct {
    QString Title, Sheet;
  } sheets[] = {
      {QStringLiteral("付  款  单[未审核]"), QStringLiteral("付  款  单未审核")},
      {QStringLiteral("a:b*c?d/e\\f[g]h"), QStringLiteral("abcdefgh")},
      {QStringLiteral("销售出库单统计表（按商品、按客户、按业务员、按月份汇总的明细数据）"),
       QStringLiteral("销售出库单统计表（按商品、按客户、按业务员、按月份汇总的明细数")},
      {QStringLiteral("[]:*?"), QStringLiteral("Sheet1")},
      {QStringLiteral("'报表'"), QStringLiteral("报表")},
      // the 31st unit opens a pair (an emoji, a rare character): the name
      // ends before it rather than with half of it
      {QString(30, QChar(u'报')) + QStringLiteral("😀表"), QString(30, QChar(u'报'))},
      {QString(29, QChar(u'报')) + QStringLiteral("😀表"), QString(29, QChar(u'报')) + QStringLiteral("😀")},
  };
  for (const auto& s : sheets) {
    EXPECT_EQ(XlsxSheetName(s.Title), s.Sheet) << s.Title.toStdString();
    EXPECT_LE(XlsxSheetName(s.Title).size(), 31);
  }
  EXPECT_EQ(SafeFileName(QStringLiteral("付款单[未审核]19050714.xlsx")), QStringLiteral("付款单[未审核]19050714.xlsx"));
  EXPECT_EQ(SafeFileName(QStringLiteral("a/b\\c:d*e?f\"g<h>i|j\tk")), QStringLiteral("abcdefghijk"));
  EXPECT_EQ(TitleWithoutBlanks(QStringLiteral(" 付  款\t单 [未审核]")), QStringLiteral("付款单[未审核]"));

  const struct {
    const char* Text;
    bool Number;
    double Value;
    int Decimals;
  } numbers[] = {{"0", true, 0, 0},         {"12", true, 12, 0},        {"-3.50", true, -3.5, 2},
                 {"0.125", true, 0.125, 3}, {"007", false, 0, 0},       {"00.5", false, 0, 0},
                 {"1.", false, 0, 0},       {".5", false, 0, 0},        {"+1", false, 0, 0},
                 {"1e5", false, 0, 0},      {"1,234.00", false, 0, 0},  {" 12", false, 0, 0},
                 {"12-3", false, 0, 0},     {"-", false, 0, 0},         {"", false, 0, 0},
                 {"1234567890123456", false, 0, 0}, {"123456789012345", true, 123456789012345.0, 0}};
  for (const auto& n : numbers) {
    double v = -1;
    int d = -1;
    EXPECT_EQ(ReadsAsNumber(QString::fromLatin1(n.Text), &v, &d), n.Number) << n.Text;
    if (n.Number) {
      EXPECT_DOUBLE_EQ(v, n.Value) << n.Text;
      EXPECT_EQ(d, n.Decimals) << n.Text;
    }
  }
}

// The file-size limit of the process, for making writes fail midway.
class TFileSizeLimit {
public:
  explicit TFileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &FOld);
    FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit l = FOld;
    l.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &l);
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &FOld);
    std::signal(SIGXFSZ, FOldHandler);
  }

private:
  rlimit FOld{};
  void (*FOldHandler)(int) = nullptr;
};

// What a spreadsheet program sees of an export: a cell of 20,000 Chinese
// characters whole, a title cut before half of a pair as the sheet's valid
// name, and the file with the mode of the user's other files (as the PDF).
TEST(ReportOutput, AnIndependentReaderGetsLongTextWholeAValidSheetAndTheUsersFileMode) {
  EnsureGuiApp();
  TPrint pr;
  QTemporaryDir dir;
  const QString longText(20000, QChar(u'中'));
  pr.Rows[0][5] = longText;
  const QString title = QString(30, QChar(u'报')) + QStringLiteral("𠀋表");
  const QString xlsx = dir.filePath(QStringLiteral("long.xlsx")), pdf = dir.filePath(QStringLiteral("long.pdf"));
  QString err;
  ASSERT_TRUE(ExportReportXlsx(pr.Tpl, pr.Rows, sample::Moment(), xlsx, title, &err)) << err.toStdString();
  ASSERT_TRUE(ExportReportPdf(pr.Pages, pdf, sample::kTitle, &err)) << err.toStdString();

  // Debian's Python, which holds the reader scripts/setup installs.
  const QString out = RunTool(QStringLiteral("/usr/bin/python3"),
                              {QStringLiteral("-c"),
                               QStringLiteral("import sys, openpyxl\n"
                                              "wb = openpyxl.load_workbook(sys.argv[1])\n"
                                              "ws = wb.worksheets[0]\n"
                                              "v = ws['F6'].value\n"
                                              "print(ws.title)\n"
                                              "print(len(v), v == '中' * len(v))\n"),
                               xlsx});
  EXPECT_EQ(out, QString(30, QChar(u'报')) + QStringLiteral("\n20000 True\n"))
      << "scripts/setup installs python3-openpyxl";
  EXPECT_EQ(QFileInfo(xlsx).permissions(), QFileInfo(pdf).permissions());
}

TEST(ReportOutput, AFailedExportKeepsTheOldFileAndLeavesNoTemporaryFile) {
  EnsureGuiApp();
  TPrint pr;
  QTemporaryDir dir;
  const QByteArray old = "the old export";
  const QString pdf = dir.filePath(QStringLiteral("r.pdf")), xlsx = dir.filePath(QStringLiteral("r.xlsx")),
                png = dir.filePath(QStringLiteral("r.png"));
  const QStringList olds{QStringLiteral("r.pdf"), QStringLiteral("r.xlsx"), QStringLiteral("r_1.png"),
                         QStringLiteral("r_2.png")};
  for (const QString& f : olds) ASSERT_TRUE(WriteAll(dir.filePath(f), old));
  QString err;
  {
    // Writes stop after 4 KB: every export fails midway.
    TFileSizeLimit limit(4096);
    EXPECT_FALSE(ExportReportPdf(pr.Pages, pdf, sample::kTitle, &err));
    EXPECT_FALSE(ExportReportXlsx(pr.Tpl, pr.Rows, sample::Moment(), xlsx, sample::kTitle, &err));
    EXPECT_FALSE(ExportReportPng(pr.Pages, png, nullptr, &err));
  }
  for (const QString& f : olds) EXPECT_EQ(ReadAll(dir.filePath(f)), old) << f.toStdString();
  EXPECT_EQ(Others(dir.path(), olds), QStringList());

  // A target that cannot be replaced (a folder of that name): refused, the folder kept.
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("busy.xlsx/inside")));
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("busy.pdf/inside")));
  EXPECT_FALSE(ExportReportXlsx(pr.Tpl, pr.Rows, sample::Moment(), dir.filePath(QStringLiteral("busy.xlsx")),
                                sample::kTitle, &err));
  EXPECT_FALSE(ExportReportPdf(pr.Pages, dir.filePath(QStringLiteral("busy.pdf")), sample::kTitle, &err));
  EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("busy.xlsx/inside"))).isDir());
  EXPECT_EQ(Others(dir.path(), olds), QStringList());

  // Without the limit the same exports replace the old files.
  EXPECT_TRUE(ExportReportPdf(pr.Pages, pdf, sample::kTitle, &err)) << err.toStdString();
  EXPECT_TRUE(ExportReportXlsx(pr.Tpl, pr.Rows, sample::Moment(), xlsx, sample::kTitle, &err)) << err.toStdString();
  EXPECT_TRUE(ReadAll(pdf).startsWith("%PDF"));
  EXPECT_TRUE(ReadAll(xlsx).startsWith("PK"));
}

TEST(ReportOutput, PrinterGetsThePaperOfTheLayoutAndItsPageRange) {
  EnsureGuiApp();
  TPrint pr;
  QTemporaryDir dir;
  const QString all = dir.filePath(QStringLiteral("all.pdf")), second = dir.filePath(QStringLiteral("second.pdf"));
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(all);
    ASSERT_TRUE(PrintReportPages(printer, pr.Pages));
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
  }
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(second);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 2);
    ASSERT_TRUE(PrintReportPages(printer, pr.Pages));
  }
  EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {all}).contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b"))));
  EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {all}).contains(QStringLiteral("842 x 595 pts (A4)")));
  EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {second}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b"))));
  const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), second, QStringLiteral("-")});
  EXPECT_TRUE(text.contains(QStringLiteral("第2页/共2页")));
  EXPECT_FALSE(text.contains(QStringLiteral("FK-R001")));
  EXPECT_TRUE(text.contains(QStringLiteral("FK-R045")));

  // A page out of range draws nothing; a zoomed page scales with its resolution.
  QImage img(200, 200, QImage::Format_RGB32);
  img.fill(Qt::white);
  {
    QPainter p(&img);
    PaintReportPage(p, pr.Pages, 2, 96);
    PaintReportPage(p, pr.Pages, -1, 96);
  }
  EXPECT_FALSE(HasColour(img, Qt::black, 60));
  const QImage small = RenderReportPage(pr.Pages, 0, 48);
  EXPECT_EQ(small.size(), QSize(561, 397));
}
