// The report engine on a long list (100,000 rows of six columns: row number,
// code, Chinese names of varied length, a tenth of them long enough to wrap,
// size, money, memo), each against a raw baseline in the same run:
//   Layout: LayoutReport into pages / measuring every cell text once with
//           QFontMetricsF in the report font (at most 3x), and the time per
//           row at 100,000 rows / at 25,000 (linear growth);
//   Xlsx:   ExportReportXlsx / the same cells written with libxlsxwriter
//           directly, texts already UTF-8, numbers already parsed, in the
//           same constant-memory mode (at most 2x).

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "BenchGoals.h"
#include "platform/uReportLayout.h"
#include "platform/uReportTemplate.h"
#include "platform/uReportXlsx.h"

namespace {

using namespace hsp;
using TClock = std::chrono::steady_clock;
double Seconds(TClock::time_point from) { return std::chrono::duration<double>(TClock::now() - from).count(); }

// The goal texts below spell out 100,000 and 25,000 as words, so a change here must be carried
// into them.
constexpr int kRows = 100000;

// The order of cols is a contract: the records of Rows hold their cells in the same order, and
// RawXlsx takes the alignment of cell c from Columns[c].
TReportTemplate Template() {
  TReportTemplate t;
  TRDetail d;
  d.RowHeight = 0.5;
  d.TitleHeight = 0.6;
  const struct {
    const char* Name;
    const char* Caption;
    double Width;
    TRAlign Align;
  } cols[] = {{"RowNo", "序号", 1.2, TRAlign::Center}, {"Code", "编码", 2.6, TRAlign::Left},
              {"Name", "名称", 6.0, TRAlign::Left},    {"Spec", "规格", 3.0, TRAlign::Left},
              {"Money", "金额", 2.8, TRAlign::Right},  {"Memo", "备注", 6.0, TRAlign::Left}};
  for (const auto& c : cols) {
    t.AddField(QString::fromUtf8(c.Name));
    d.Columns << TRColumn{QString::fromUtf8(c.Name), QString::fromUtf8(c.Caption), QString::fromUtf8(c.Name),
                          c.Width, c.Align, TRAlign::Center, QString()};
  }
  t.Detail = d;
  t.ReportHeader.Height = 1.0;
  t.ReportHeader.Boxes << TRBox{QStringLiteral("RCaption"), TRBoxKind::Text, 10, 0.16, 6, 0.7, TRAlign::Center, 15,
                                TRAnchor::None, {}, {}, QStringLiteral("商品销售明细表")};
  return t;
}

// Built once per size and kept, so both benchmarks share the large list and no clock covers its
// making. References stay valid when another size is added, because a std::map does not move its
// elements; BM_LayoutVsMeasuring holds two at once. Values depend on i alone, so the 25,000 rows
// equal the first quarter of the 100,000.
const TRRecords& Rows(int n) {
  static std::map<int, TRRecords> cache;
  TRRecords& rows = cache[n];
  if (!rows.empty()) return rows;
  static const char* const names[] = {"可口可乐 330ml 罐装", "农夫山泉 550ml", "金龙鱼 调和油 5L", "五常大米 10kg",
                                      "蓝月亮 洗衣液 3kg", "得力 A4 复印纸 70g 500张/包", "晨光 中性笔 0.5mm 黑色"};
  static const char* const memos[] = {"", "", "老客户，月结", "", "送货前请电话联系", "", "含税价，发票随货"};
  rows.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    // 7 and 997 share no factor, so a name with its number comes back only after 6,979 rows.
    QString name = QString::fromUtf8(names[i % 7]) + QStringLiteral(" %1号").arg(i % 997);
    // a tenth wrap in their column
    if (i % 10 == 3) name += QStringLiteral("（东北产区直供，真空包装，含运费与装卸费，整箱发货）");
    // Codes repeat after 50,000 rows: i = 7 and i = 50,007 both give SP000007. Money runs from
    // 1.50 to at most 991.49; i = 3 gives (150 + 111) / 100 = 2.61.
    rows.push_back({QString::number(i + 1), QStringLiteral("SP%1").arg(i % 50000, 6, 10, QLatin1Char('0')), name,
                    QStringLiteral("%1kg/袋").arg(1 + i % 25),
                    QString::number((150 + (i * 37) % 99000) / 100.0, 'f', 2), QString::fromUtf8(memos[i % 7])});
  }
  return rows;
}

// Measures every cell text once, as the layout's cheapest possible work.
double MeasureAll(const TRRecords& rows, const QString& family, double* sink) {
  // The image is never drawn on; it only gives the metrics a resolution. 1200 / 0.0254 rounds to
  // 47,244 dots per metre, which is 1200 dpi.
  QImage dev(1, 1, QImage::Format_ARGB32);
  dev.setDotsPerMeterX(static_cast<int>(std::lround(1200 / 0.0254)));
  dev.setDotsPerMeterY(static_cast<int>(std::lround(1200 / 0.0254)));
  const QFontMetricsF fm(ReportFont(family, 10.5), &dev);
  const auto t0 = TClock::now();
  // The sum leaves through sink, which the caller hands to DoNotOptimize, so the measuring cannot
  // be dropped as unused work.
  double sum = 0;
  for (const TRRecord& r : rows)
    for (const QString& s : r) sum += fm.horizontalAdvance(s);
  *sink += sum;
  return Seconds(t0);
}

// Each iteration times three things apart: the measuring, the large layout and the small one. Only
// the large layout is reported as the iteration's time; the goals use the sums over all
// iterations.
void BM_LayoutVsMeasuring(benchmark::State& state) {
  const TReportTemplate t = Template();
  const QDateTime at(QDate(2019, 5, 7), QTime(14, 35));
  const TRRecords& big = Rows(kRows);
  const TRRecords& small = Rows(kRows / 4);
  double sink = 0, ours = 0, raw = 0, oursSmall = 0;
  int runs = 0;
  int pages = 0;
  MeasureAll(big, t.Font.Family(), &sink);  // fonts and glyph caches warm for both
  for (auto _ : state) {
    raw += MeasureAll(big, t.Font.Family(), &sink);
    auto t0 = TClock::now();
    const TReportPages p = LayoutReport(t, big, at);
    // Read while the pages are still alive, so freeing them is not counted; the small layout below
    // is timed the same way.
    const double a = Seconds(t0);
    pages = p.PageCount();
    t0 = TClock::now();
    const TReportPages q = LayoutReport(t, small, at);
    oursSmall += Seconds(t0);
    state.SetIterationTime(a);
    ours += a;
    ++runs;
  }
  benchmark::DoNotOptimize(sink);
  state.counters["pages"] = pages;
  state.counters["rows_per_s"] = kRows * runs / ours;
  state.counters["ratio"] = ours / raw;
  bench::Goal("layout of 100,000 rows into pages / measuring their cell texts with QFontMetricsF", ours / raw, 3);
  // Were 400 ms spent on the large list and 100 ms on the small, both would cost 4 µs a row and
  // give 1.0. Quadratic work would give about 4, well over the limit of 1.3.
  bench::Goal("layout time per row at 100,000 rows / at 25,000", (ours / kRows) / (oursSmall / (kRows / 4)), 1.3);
}
BENCHMARK(BM_LayoutVsMeasuring)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The same cells written with libxlsxwriter alone.
double RawXlsx(const TReportTemplate& t, const TRRecords& rows, const std::string& file) {
  // converted before the clock starts: UTF-8 texts, parsed numbers
  struct TCell {
    std::string Text;
    double Number = 0;
    bool IsNumber = false;
  };
  std::vector<std::vector<TCell>> cells;
  cells.reserve(rows.size());
  for (const TRRecord& r : rows) {
    std::vector<TCell> row;
    for (qsizetype c = 0; c < r.size(); ++c) {
      TCell cell;
      // Alignment decides first: the centred row numbers stay text though they are digits, and
      // only the money column can become numeric. A right-aligned cell that does not read as a
      // number falls back to text.
      if (t.Detail->Columns[c].Align == TRAlign::Right && ReadsAsNumber(r[c], &cell.Number))
        cell.IsNumber = true;
      else
        cell.Text = r[c].toStdString();
      row.push_back(std::move(cell));
    }
    cells.push_back(std::move(row));
  }
  const auto t0 = TClock::now();
  lxw_workbook_options opt = {};
  // In this mode libxlsxwriter writes a row out once a later one begins, so the cells must come in
  // row order, as the loops below give them.
  opt.constant_memory = LXW_TRUE;
  lxw_workbook* wb = workbook_new_opt(file.c_str(), &opt);
  lxw_worksheet* ws = workbook_add_worksheet(wb, "Sheet1");
  lxw_format* text = workbook_add_format(wb);
  format_set_border(text, LXW_BORDER_THIN);
  lxw_format* number = workbook_add_format(wb);
  format_set_border(number, LXW_BORDER_THIN);
  format_set_num_format(number, "0.00");
  lxw_row_t r = 0;
  for (const auto& row : cells) {
    lxw_col_t c = 0;
    for (const TCell& cell : row) {
      if (cell.IsNumber)
        worksheet_write_number(ws, r, c, cell.Number, number);
      else
        worksheet_write_string(ws, r, c, cell.Text.c_str(), text);
      ++c;
    }
    ++r;
  }
  // Closing assembles and compresses the file, a real part of the export, so it belongs inside the
  // clock.
  workbook_close(wb);
  return Seconds(t0);
}

void BM_XlsxVsRawLibxlsxwriter(benchmark::State& state) {
  const TReportTemplate t = Template();
  const QDateTime at(QDate(2019, 5, 7), QTime(14, 35));
  const TRRecords& rows = Rows(kRows);
  // The directory goes with both workbooks when the function ends, so the file size has to be read
  // before that. Each iteration writes over the same two files.
  QTemporaryDir dir;
  const QString ours = dir.filePath(QStringLiteral("ours.xlsx"));
  const std::string raw = dir.filePath(QStringLiteral("raw.xlsx")).toStdString();
  double a = 0, b = 0;
  for (auto _ : state) {
    auto t0 = TClock::now();
    if (!ExportReportXlsx(t, rows, at, ours, QStringLiteral("商品销售明细表")))
      state.SkipWithError("the export failed");
    // Taken before the raw export starts, so the reported time covers ExportReportXlsx alone.
    const double ta = Seconds(t0);
    b += RawXlsx(t, rows, raw);
    state.SetIterationTime(ta);
    a += ta;
  }
  state.counters["ratio"] = a / b;
  state.counters["MB"] = QFileInfo(ours).size() / 1048576.0;
  bench::Goal("xlsx export of 100,000 rows / the same cells through libxlsxwriter directly", a / b, 2);
}
BENCHMARK(BM_XlsxVsRawLibxlsxwriter)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Lets the program run without a display, while a platform chosen by the user is kept. It must
  // be set before QGuiApplication is constructed, which reads it; the application in turn must
  // exist before any font is measured.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return bench::RunWithGoals(argc, argv);
}
