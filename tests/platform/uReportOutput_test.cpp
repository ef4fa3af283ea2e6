// The outputs of a laid-out report, read back as a reader of them would:
// the PDF through the poppler tools (page count, every text, the money
// figures), the PNG pages as images and bytes, the spreadsheet unzipped. And
// the exports' promise: a failed export keeps the old file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unzip.h>

#include <csignal>

#include "ReportSample.h"
#include "platform/uReportPainter.h"
#include "platform/uReportXlsx.h"
#include "support/GuiTest.h"

using namespace hsp;

namespace {

QString RunTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString() << " failed (scripts/setup installs poppler-utils): "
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
  for (const QString& line : fonts.split(u'\n').mid(2)) {
    if (!line.trimmed().isEmpty()) EXPECT_TRUE(line.contains(QStringLiteral(" yes "))) << "not embedded: " << line.toStdString();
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
