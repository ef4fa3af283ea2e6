// The spreadsheet import on a 20,000-row commodity sheet shaped like the
// commodity template (code in A1, titles in row 2, the example row, then
// 20,000 commodities over the 17 columns the importer reads), each against a
// raw baseline in the same run:
//   Xlsx: TWorkbookReader::Open and every cell text of the sheet / the same
//         workbook's XML parts that hold values (the sheet and the shared
//         strings) unzipped with minizip and streamed with QXmlStreamReader,
//         touching every value (at most 2x);
//   Xls:  the same for ".xls" / a plain freexl loop over every cell of the
//         sheet (at most 2x).
// The workbooks are made once per run (WorkbookMaker: libxlsxwriter, and
// xlwt through the system's Python). Benchmarks of the importers' record
// building go beside these and take their rows from ReaderRows().

#include <benchmark/benchmark.h>
#include <freexl.h>
#include <unzip.h>

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchGoals.h"
#include "masterdata/uImportTemplate.h"
#include "platform/WorkbookReader.h"
#include "support/WorkbookMaker.h"

namespace {

using TClock = std::chrono::steady_clock;
double Seconds(TClock::time_point from) { return std::chrono::duration<double>(TClock::now() - from).count(); }

constexpr int kRows = 20000;
// The last column the importer reads on the commodity sheet (column A is 1).
constexpr int kLastCol = 18;

// The commodity sheet: the template's first sheet with kRows rows below its
// example row, names, codes, units and prices varied as a shop's list is.
TWbSheet CommoditySheet() {
  const TImportSheet& tpl = FindImportTemplate(9004)->Sheets[0];
  TWbSheet s{tpl.Name, {WbText(1, 1, tpl.Code)}};
  for (size_t i = 0; i < tpl.Columns.size(); ++i) {
    s.Cells.push_back(WbText(static_cast<int>(i) + 2, 2, tpl.Columns[i].Title));
    if (!tpl.Columns[i].Example.empty()) s.Cells.push_back(WbText(static_cast<int>(i) + 2, 3, tpl.Columns[i].Example));
  }
  static const char* const names[] = {"可口可乐 330ml 罐装", "农夫山泉 550ml", "金龙鱼 调和油 5L", "五常大米 10kg",
                                      "蓝月亮 洗衣液 3kg", "得力 A4 复印纸 70g", "晨光 中性笔 0.5mm 黑色"};
  static const char* const brands[] = {"可口可乐", "农夫山泉", "金龙鱼", "五常", "蓝月亮", "得力", "晨光"};
  static const char* const types[] = {"饮料", "粮油", "日化", "文具", "零食"};
  static const char* const units[] = {"个", "瓶", "箱", "袋", "包"};
  char buf[64];
  for (int i = 0; i < kRows; ++i) {
    const int r = i + 4;
    std::snprintf(buf, sizeof buf, "SP%06d", i + 1);
    s.Cells.push_back(WbText(2, r, buf));
    s.Cells.push_back(WbText(3, r, std::string(names[i % 7]) + " " + std::to_string(i) + "号"));
    s.Cells.push_back(WbText(4, r, "SP" + std::to_string(i % 997)));
    s.Cells.push_back(WbNum(5, r, 6900000000000.0 + i));  // a bar code typed as a number
    s.Cells.push_back(WbText(6, r, brands[i % 7]));
    if (i % 3 == 0) s.Cells.push_back(WbText(7, r, "中国"));
    s.Cells.push_back(WbText(8, r, std::to_string(1 + i % 25) + "kg"));
    s.Cells.push_back(WbText(9, r, std::string(types[i % 5]) + "/" + std::to_string(i % 100)));  // 500 categories
    s.Cells.push_back(WbText(10, r, units[i % 5]));
    if (i % 4 == 0) s.Cells.push_back(WbText(11, r, "新品"));
    for (int p = 0; p < 6; ++p) s.Cells.push_back(WbNum(12 + p, r, (150 + (i * 37 + p * 11) % 99000) / 100.0));
    if (i % 10 == 0) s.Cells.push_back(WbText(18, r, "整箱发货"));
  }
  return s;
}

// The workbooks of the run, made once.
struct TBooks {
  QTemporaryDir Dir;
  std::string Xlsx, Xls, Error;
  TBooks() {
    const std::vector<TWbSheet> sheets = {CommoditySheet()};
    Xlsx = Dir.filePath(QStringLiteral("commodities.xlsx")).toStdString();
    Xls = Dir.filePath(QStringLiteral("commodities.xls")).toStdString();
    if (!MakeXlsx(Xlsx, sheets)) Error = "libxlsxwriter could not write " + Xlsx;
    if (Error.empty()) MakeXls(Xls, sheets, &Error);
  }
};
const TBooks& Books() {
  static const TBooks books;
  return books;
}

// The reader's way: open, then every cell text of the sheet's rows and the
// importer's columns. Answers the characters seen.
size_t ReaderRows(const std::string& file) {
  hsp::TWorkbookReader r;
  if (!r.Open(QString::fromStdString(file))) return 0;
  size_t chars = 0;
  const int last = r.LastRow(0);
  for (int row = 1; row <= last; ++row)
    for (int col = 1; col <= kLastCol; ++col) chars += static_cast<size_t>(r.CellText(0, col, row).size());
  return chars;
}

// One part of the archive inflated whole.
QByteArray RawEntry(unzFile uf, const char* name) {
  QByteArray out;
  if (unzLocateFile(uf, name, 0) != UNZ_OK || unzOpenCurrentFile(uf) != UNZ_OK) return out;
  char buf[1 << 16];
  for (int n; (n = unzReadCurrentFile(uf, buf, sizeof buf)) > 0;) out.append(buf, n);
  unzCloseCurrentFile(uf);
  return out;
}

// The raw pass over ".xlsx": the sheet and the shared strings unzipped and
// streamed, every <v> and <t> text touched.
size_t RawXlsx(const std::string& file) {
  unzFile uf = unzOpen64(file.c_str());
  if (!uf) return 0;
  size_t chars = 0;
  for (const char* part : {"xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"}) {
    QXmlStreamReader x(RawEntry(uf, part));
    while (!x.atEnd()) {
      if (x.readNext() == QXmlStreamReader::StartElement && (x.name() == u"v" || x.name() == u"t"))
        chars += static_cast<size_t>(x.readElementText().size());
    }
  }
  unzClose(uf);
  return chars;
}

// The raw pass over ".xls": freexl's own loop over every cell of the sheet.
size_t RawXls(const std::string& file) {
  const void* h = nullptr;
  size_t seen = 0;
  if (freexl_open(file.c_str(), &h) == FREEXL_OK && freexl_select_active_worksheet(h, 0) == FREEXL_OK) {
    unsigned int rows = 0;
    unsigned short cols = 0;
    freexl_worksheet_dimensions(h, &rows, &cols);
    for (unsigned int r = 0; r < rows; ++r)
      for (unsigned short c = 0; c < cols; ++c) {
        FreeXL_CellValue v;
        if (freexl_get_cell_value(h, r, c, &v) != FREEXL_OK) continue;
        if (v.type == FREEXL_CELL_TEXT || v.type == FREEXL_CELL_SST_TEXT)
          seen += std::char_traits<char>::length(v.value.text_value);
        else if (v.type == FREEXL_CELL_DOUBLE || v.type == FREEXL_CELL_INT)
          ++seen;
      }
  }
  if (h) freexl_close(h);
  return seen;
}

template <class Ours, class Raw>
void ReaderVsRaw(benchmark::State& state, const std::string& file, Ours ours, Raw raw, const std::string& goal) {
  if (!Books().Error.empty()) {
    state.SkipWithError(Books().Error.c_str());
    return;
  }
  double a = 0, b = 0;
  size_t sink = ours(file) + raw(file);  // the file in the page cache for both
  for (auto _ : state) {
    auto t0 = TClock::now();
    const size_t seen = ours(file);
    const double ta = Seconds(t0);
    if (seen == 0) state.SkipWithError("the reader read nothing");
    t0 = TClock::now();
    sink += raw(file);
    b += Seconds(t0);
    state.SetIterationTime(ta);
    a += ta;
    sink += seen;
  }
  benchmark::DoNotOptimize(sink);
  state.counters["ratio"] = a / b;
  state.counters["rows_per_s"] = kRows * static_cast<double>(state.iterations()) / a;
  bench::Goal(goal, a / b, 2);
}

void BM_XlsxReaderVsRawXml(benchmark::State& state) {
  ReaderVsRaw(state, Books().Xlsx, ReaderRows, RawXlsx,
              "20,000-row commodity .xlsx: open + every cell text / its sheet and shared strings unzipped and "
              "streamed with QXmlStreamReader");
}
BENCHMARK(BM_XlsxReaderVsRawXml)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_XlsReaderVsRawFreexl(benchmark::State& state) {
  ReaderVsRaw(state, Books().Xls, ReaderRows, RawXls,
              "20,000-row commodity .xls: open + every cell text / a raw freexl cell loop");
}
BENCHMARK(BM_XlsReaderVsRawFreexl)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_MAIN_WITH_GOALS();
