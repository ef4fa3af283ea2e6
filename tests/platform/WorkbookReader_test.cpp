// The workbook reader: the same workbooks written three ways (".xlsx" with
// shared strings, ".xlsx" with inline strings, ".xls") read back alike; the
// parts of ".xlsx" no writer of ours makes (formulas, booleans, errors,
// phonetic runs, cells without references) from archives made by hand; the
// format told by content; and damaged or hostile files refused with one
// message, never a crash or a hang.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "platform/WorkbookReader.h"
#include "support/FileBytes.h"
#include "support/TestDB.h"
#include "support/WorkbookMaker.h"
#include "support/ZipMaker.h"

using namespace hsp;

namespace {

std::string Str(const QString& s) { return s.toStdString(); }

// A cell as written and the text the reader must give for it.
struct TCase {
  TWbCell Cell;
  std::string Want;
};

struct TBook {
  std::string Name;
  std::vector<std::string> SheetNames;
  std::vector<std::vector<TCase>> Cells;  // per sheet
  std::vector<int> LastRows;
};

std::vector<TBook> Books() {
  TBook goods{"template-like", {"普通商品", "序列号商品", "空表"}, {}, {3, 300, 0}};
  goods.Cells.push_back({
      {WbText(1, 1, "A90040"), "A90040"},
      {WbText(2, 2, "商品名称"), "商品名称"},
      {WbText(10, 2, "计量单位"), "计量单位"},
      {WbText(2, 3, "举例商品"), "举例商品"},
      {WbText(10, 3, "个,箱"), "个,箱"},
      {WbNum(12, 3, 12.5), "12.5"},
      {WbNum(13, 3, 10), "10"},
  });
  // sparse rows: the last used row is the highest row holding a cell
  goods.Cells.push_back({
      {WbText(1, 1, "A90041"), "A90041"},
      {WbText(3, 7, "第七行"), "第七行"},
      {WbText(1, 300, "末行"), "末行"},
  });
  goods.Cells.push_back({});

  TBook people{"people and numbers", {"客户"}, {}, {9}};
  people.Cells.push_back({
      {WbText(1, 1, "A8001"), "A8001"},
      {WbNum(6, 2, 13800000000.0), "13800000000"},  // a telephone typed as a number
      {WbNum(7, 2, 0.1 + 0.2), "0.3"},
      {WbNum(8, 2, -2.5), "-2.5"},
      {WbNum(9, 2, 3.14159265358979), "3.1415926536"},
      {WbNum(10, 2, 1234567.891), "1234567.891"},
      {WbNum(11, 2, 1e20), "100000000000000000000"},
      {WbNum(12, 2, 0), "0"},
      {WbNum(13, 2, -7), "-7"},
      {WbNum(14, 2, 123456789012345.0), "123456789012345"},
      {WbNum(15, 2, 0.000001), "0.000001"},
      {WbText(2, 3, "  张 三  "), "  张 三  "},
      {WbText(3, 3, "00123"), "00123"},
      {WbText(4, 3, "O'Brien/\\\"x\""), "O'Brien/\\\"x\""},
      {WbText(5, 3, "<&>"), "<&>"},
      {WbRich(2, 4, {"红色", "加粗", "普通"}), "红色加粗普通"},
      {WbText(28, 9, "第28列"), "第28列"},  // column AB
  });
  return {goods, people};
}

// Checks everything the book promises, and that cells never written are empty.
void ExpectBook(const TWorkbookReader& r, const TBook& b, const std::string& how) {
  SCOPED_TRACE(b.Name + " as " + how);
  ASSERT_EQ(r.SheetCount(), static_cast<int>(b.SheetNames.size()));
  for (size_t s = 0; s < b.SheetNames.size(); ++s) {
    const int sh = static_cast<int>(s);
    EXPECT_EQ(Str(r.SheetName(sh)), b.SheetNames[s]);
    EXPECT_EQ(r.LastRow(sh), b.LastRows[s]);
    for (const TCase& c : b.Cells[s]) {
      EXPECT_EQ(Str(r.CellText(sh, c.Cell.Col, c.Cell.Row)), c.Want) << "column " << c.Cell.Col << " row " << c.Cell.Row;
      bool right = false, below = false;
      for (const TCase& o : b.Cells[s]) {
        right = right || (o.Cell.Row == c.Cell.Row && o.Cell.Col == c.Cell.Col + 1);
        below = below || (o.Cell.Row == c.Cell.Row + 1 && o.Cell.Col == c.Cell.Col);
      }
      if (!right) EXPECT_EQ(Str(r.CellText(sh, c.Cell.Col + 1, c.Cell.Row)), "");
      if (!below) EXPECT_EQ(Str(r.CellText(sh, c.Cell.Col, c.Cell.Row + 1)), "");
    }
    EXPECT_EQ(Str(r.CellText(sh, 1, b.LastRows[s] + 1)), "");
  }
  EXPECT_EQ(Str(r.SheetName(-1)), "");
  EXPECT_EQ(Str(r.SheetName(r.SheetCount())), "");
  EXPECT_EQ(r.LastRow(r.SheetCount()), 0);
  EXPECT_EQ(Str(r.CellText(r.SheetCount(), 1, 1)), "");
  EXPECT_EQ(Str(r.CellText(0, 0, 1)), "");
}

std::vector<TWbSheet> SheetsOf(const TBook& b) {
  std::vector<TWbSheet> sheets;
  for (size_t s = 0; s < b.SheetNames.size(); ++s) {
    TWbSheet sh{b.SheetNames[s], {}};
    for (const TCase& c : b.Cells[s]) sh.Cells.push_back(c.Cell);
    sheets.push_back(sh);
  }
  return sheets;
}

// A minimal ".xlsx" around the given sheet XML (and shared strings).
std::vector<TZipItem> XlsxParts(const std::string& sheetXml, const std::string& sst = "",
                                const std::string& workbook = "") {
  std::vector<TZipItem> items = {
      {"[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>"},
      {"xl/workbook.xml",
       workbook.empty()
           ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
             "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
             "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
             "<sheets><sheet name=\"表一\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"
           : workbook},
      {"xl/_rels/workbook.xml.rels",
       "<?xml version=\"1.0\"?><Relationships "
       "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
       "<Relationship Id=\"rId1\" Type=\"worksheet\" Target=\"/xl/worksheets/../worksheets/s1.xml\"/>"
       "</Relationships>"},
      {"xl/worksheets/s1.xml", sheetXml},
  };
  if (!sst.empty()) items.push_back({"xl/sharedStrings.xml", sst});
  return items;
}

std::string SheetXml(const std::string& rows) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
         "<dimension ref=\"A1:B2\"/><sheetData>" +
         rows + "</sheetData></worksheet>";
}

const std::string kSst =
    "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"2\">"
    "<si><t>甲</t></si>"
    "<si><r><t>富</t></r><r><rPr><b/></rPr><t xml:space=\"preserve\">文本 </t></r>"
    "<rPh sb=\"0\" eb=\"1\"><t>ふ</t></rPh></si></sst>";

}  // namespace

// One table of workbooks, three writers, the same answers.
TEST(WorkbookReader, SameSheetsAndTextsFromEveryWriter) {
  TTempDir dir;
  for (const TBook& b : Books()) {
    const std::vector<TWbSheet> sheets = SheetsOf(b);
    const std::string shared = dir.File(b.Name + "-shared.xlsx"), inl = dir.File(b.Name + "-inline.xlsx"),
                      xls = dir.File(b.Name + ".xls");
    ASSERT_TRUE(MakeXlsx(shared, sheets, false));
    ASSERT_TRUE(MakeXlsx(inl, sheets, true));
    std::string err;
    ASSERT_TRUE(MakeXls(xls, sheets, &err)) << err;
    // the two modes really differ in how they store texts
    EXPECT_NE(ReadAll(shared).find("sharedStrings.xml"), std::string::npos);
    EXPECT_EQ(ReadAll(inl).find("sharedStrings.xml"), std::string::npos);

    const std::vector<std::pair<std::string, TWorkbookReader::EFormat>> files = {
        {shared, TWorkbookReader::EFormat::Xlsx}, {inl, TWorkbookReader::EFormat::Xlsx}, {xls, TWorkbookReader::EFormat::Xls}};
    for (const auto& [file, format] : files) {
      TWorkbookReader r;
      ASSERT_TRUE(r.Open(QString::fromStdString(file))) << file << " " << Str(r.ErrorText());
      EXPECT_EQ(r.Format(), format);
      EXPECT_EQ(Str(r.ErrorText()), "");
      ExpectBook(r, b, std::filesystem::path(file).filename().string());
    }
  }
}

// What only ".xlsx" holds: cached formula values (number and text),
// booleans, errors, phonetic runs left out of rich text, cells and rows
// without references, cells out of order, and empty or valueless cells that
// do not count for the last row.
TEST(WorkbookReader, XlsxCellKinds) {
  TTempDir dir;
  const std::string rows =
      "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
      "<c r=\"C1\"><f>1+1</f><v>2</v></c><c r=\"D1\" t=\"str\"><f>\"a\"&amp;\"b\"</f><v>ab</v></c>"
      "<c r=\"E1\" t=\"b\"><v>1</v></c><c r=\"F1\" t=\"b\"><v>0</v></c><c r=\"G1\" t=\"e\"><v>#DIV/0!</v></c>"
      "<c r=\"H1\"><v>1.38E+10</v></c><c r=\"I1\"><v>0013</v></c></row>"
      "<row><c><v>5</v></c><c t=\"inlineStr\"><is><r><t>内</t></r><r><t>联</t></r></is></c></row>"
      "<row r=\"4\"><c r=\"C4\"><v>3</v></c><c r=\"A4\"><v>1</v></c></row>"
      "<row r=\"9\"><c r=\"A9\" s=\"1\"/><c r=\"B9\" t=\"inlineStr\"><is><t></t></is></c></row>";
  const std::string file = dir.File("kinds.xlsx");
  MakeZip(file, XlsxParts(SheetXml(rows), kSst));
  TWorkbookReader r;
  ASSERT_TRUE(r.Open(QString::fromStdString(file))) << Str(r.ErrorText());
  EXPECT_EQ(Str(r.SheetName(0)), "表一");
  const std::vector<std::pair<std::string, std::string>> want = {
      {"A1", "甲"}, {"B1", "富文本 "}, {"C1", "2"},           {"D1", "ab"}, {"E1", "TRUE"}, {"F1", "FALSE"},
      {"G1", "#DIV/0!"}, {"H1", "13800000000"}, {"I1", "13"}, {"A2", "5"}, {"B2", "内联"}, {"A4", "1"},
      {"C4", "3"}, {"B4", ""}, {"A9", ""}};
  for (const auto& [ref, text] : want) {
    const int col = ref[0] - 'A' + 1, row = std::stoi(ref.substr(1));
    EXPECT_EQ(Str(r.CellText(0, col, row)), text) << ref;
  }
  EXPECT_EQ(r.LastRow(0), 4);
}

// The number rule, the same for both formats.
TEST(WorkbookReader, NumberTexts) {
  const std::vector<std::pair<double, std::string>> cases = {
      {13800000000.0, "13800000000"}, {1e20, "100000000000000000000"}, {-0.0, "0"}, {0.1 + 0.2, "0.3"},
      {2.0 / 3, "0.6666666667"},     {1e-12, "0"},                     {-1e-12, "0"}, {12.50, "12.5"},
      {99.99999999999, "100"},       {-3.25, "-3.25"}};
  for (const auto& [v, text] : cases) EXPECT_EQ(Str(WorkbookNumberText(v)), text) << v;
}

// The format is told by content: a ".xlsx" named ".xls" (and an ".xls" named
// ".xlsx") is read, and the file keeps its name and bytes.
TEST(WorkbookReader, FormatToldByContentNeverByName) {
  TTempDir dir;
  const TBook b = Books()[0];
  const std::string xlsxAsXls = dir.File("表格.xls"), xlsAsXlsx = dir.File("old.xlsx");
  ASSERT_TRUE(MakeXlsx(xlsxAsXls, SheetsOf(b)));
  std::string err;
  ASSERT_TRUE(MakeXls(xlsAsXlsx, SheetsOf(b), &err)) << err;
  const std::string before = ReadAll(xlsxAsXls);
  for (const auto& [file, format] : {std::pair{xlsxAsXls, TWorkbookReader::EFormat::Xlsx},
                                     std::pair{xlsAsXlsx, TWorkbookReader::EFormat::Xls}}) {
    TWorkbookReader r;
    ASSERT_TRUE(r.Open(QString::fromStdString(file))) << file;
    EXPECT_EQ(r.Format(), format);
    ExpectBook(r, b, file);
  }
  EXPECT_EQ(ReadAll(xlsxAsXls), before);
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.Path())) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"old.xlsx", "表格.xls"}));
}

// Damaged and hostile files: false with one message, nothing kept from the
// last workbook, and the reader still reads a good one afterwards.
TEST(WorkbookReader, DamagedFilesAreRefusedWithOneMessage) {
  TTempDir dir;
  const std::string good = dir.File("good.xlsx"), goodXls = dir.File("good.xls");
  ASSERT_TRUE(MakeXlsx(good, SheetsOf(Books()[1])));
  std::string err;
  ASSERT_TRUE(MakeXls(goodXls, SheetsOf(Books()[1]), &err)) << err;
  const std::string xlsxBytes = ReadAll(good), xlsBytes = ReadAll(goodXls);
  const std::string cell = "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>";
  const std::string bomb =
      "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
      "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]>"
      "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
      "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;</t></is></c></row>"
      "</sheetData></worksheet>";
  const std::string external =
      "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
      "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&x;</t></is></c></row></sheetData>"
      "</worksheet>";
  auto without = [](std::vector<TZipItem> items, const std::string& name) {
    items.erase(std::remove_if(items.begin(), items.end(), [&](const TZipItem& i) { return i.Name == name; }),
                items.end());
    return items;
  };
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"empty file", ""},
      {"plain text", "序列号\nA001\n"},
      {"truncated xlsx", xlsxBytes.substr(0, xlsxBytes.size() / 2)},
      {"truncated xlsx tail", xlsxBytes.substr(0, xlsxBytes.size() - 30)},
      {"zip without a workbook", ZipBytes(without(XlsxParts(SheetXml(cell)), "xl/workbook.xml"))},
      {"zip without relations", ZipBytes(without(XlsxParts(SheetXml(cell)), "xl/_rels/workbook.xml.rels"))},
      {"zip without the sheet", ZipBytes(without(XlsxParts(SheetXml(cell)), "xl/worksheets/s1.xml"))},
      {"sheet of an unknown relation",
       ZipBytes(XlsxParts(SheetXml(cell), "",
                          "<workbook xmlns:r=\"urn:r\"><sheets><sheet name=\"x\" r:id=\"rId9\"/></sheets></workbook>"))},
      {"shared string out of range", ZipBytes(XlsxParts(SheetXml("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>2</v></c></row>"), kSst))},
      {"shared string without a table", ZipBytes(XlsxParts(SheetXml("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>")))},
      {"negative shared string", ZipBytes(XlsxParts(SheetXml("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>-1</v></c></row>"), kSst))},
      {"reference without a row", ZipBytes(XlsxParts(SheetXml("<row r=\"1\"><c r=\"A\"><v>1</v></c></row>")))},
      {"reference of row 0", ZipBytes(XlsxParts(SheetXml("<row r=\"1\"><c r=\"A0\"><v>1</v></c></row>")))},
      {"reference upside down", ZipBytes(XlsxParts(SheetXml("<row r=\"1\"><c r=\"1A\"><v>1</v></c></row>")))},
      {"lower-case reference", ZipBytes(XlsxParts(SheetXml("<row r=\"1\"><c r=\"a1\"><v>1</v></c></row>")))},
      {"column past the sheet", ZipBytes(XlsxParts(SheetXml("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>")))},
      {"huge row in a reference", ZipBytes(XlsxParts(SheetXml("<row r=\"1\"><c r=\"A99999999999\"><v>1</v></c></row>")))},
      {"huge row number", ZipBytes(XlsxParts(SheetXml("<row r=\"2000000\"><c><v>1</v></c></row>")))},
      {"row number not a number", ZipBytes(XlsxParts(SheetXml("<row r=\"x\"><c><v>1</v></c></row>")))},
      {"cell without any row", ZipBytes(XlsxParts(SheetXml("<c><v>1</v></c>")))},
      {"number that is none", ZipBytes(XlsxParts(SheetXml("<row r=\"1\"><c r=\"A1\"><v>abc</v></c></row>")))},
      {"unclosed XML", ZipBytes(XlsxParts(SheetXml(cell).substr(0, 150)))},
      {"entity bomb", ZipBytes(XlsxParts(bomb))},
      {"external entity", ZipBytes(XlsxParts(external))},
      {"damaged deflate stream",
       [&] {
         std::string z = ZipBytes(XlsxParts(SheetXml(std::string(2000, ' ') + cell)));
         const size_t at = z.find("xl/worksheets/s1.xml") + 40;
         for (size_t i = at; i < at + 16 && i < z.size(); ++i) z[i] = static_cast<char>(z[i] ^ 0x5A);
         return z;
       }()},
      {"wrong checksum",
       [&] {
         std::vector<TZipItem> parts = XlsxParts(SheetXml(cell));
         for (TZipItem& p : parts) p.Stored = true;
         std::string z = ZipBytes(parts);
         const size_t at = z.find("<c r=\"A1\"><v>1</v>");
         z[at + 13] = '2';  // the value changed, its checksum not
         return z;
       }()},
      {"ole2 signature over rubbish", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(4000, 'x')},
      {"truncated xls", xlsBytes.substr(0, xlsBytes.size() / 3)},
  };
  TWorkbookReader r;
  for (const auto& [what, bytes] : cases) {
    ASSERT_TRUE(r.Open(QString::fromStdString(good)));
    const std::string file = dir.File("bad.xlsx");
    WriteAll(file, bytes);
    EXPECT_FALSE(r.Open(QString::fromStdString(file))) << what;
    EXPECT_EQ(Str(r.ErrorText()), "文件损坏或格式与内容不符！") << what;
    EXPECT_EQ(Str(WorkbookDamagedText()), "文件损坏或格式与内容不符！");
    EXPECT_EQ(r.SheetCount(), 0) << what;
    EXPECT_EQ(r.Format(), TWorkbookReader::EFormat::None) << what;
    EXPECT_EQ(ReadAll(file), bytes) << what << ": the file is left as it was";
  }
  // a file that is not there is not called damaged
  EXPECT_FALSE(r.Open(QString::fromStdString(dir.File("missing.xlsx"))));
  EXPECT_NE(Str(r.ErrorText()), "");
  EXPECT_NE(Str(r.ErrorText()), "文件损坏或格式与内容不符！");
  ASSERT_TRUE(r.Open(QString::fromStdString(goodXls)));
  ExpectBook(r, Books()[1], "xls after failures");
}

// A part that inflates past the cap is refused before it fills the memory.
TEST(WorkbookReader, PartsInflatingPastTheCapAreRefused) {
  TTempDir dir;
  std::string rows;
  for (int i = 1; i <= 2000; ++i) rows += "<row r=\"" + std::to_string(i) + "\"><c r=\"A" + std::to_string(i) + "\"><v>1</v></c></row>";
  const std::string file = dir.File("big.xlsx");
  MakeZip(file, XlsxParts(SheetXml(rows)));
  TWorkbookReader r;
  TWorkbookReader::SetMaxEntrySize(16 * 1024);
  EXPECT_FALSE(r.Open(QString::fromStdString(file)));
  EXPECT_EQ(Str(r.ErrorText()), "文件损坏或格式与内容不符！");
  TWorkbookReader::SetMaxEntrySize(0);
  ASSERT_TRUE(r.Open(QString::fromStdString(file)));
  EXPECT_EQ(r.LastRow(0), 2000);
}

// Long texts of an ".xls": the shared-string table runs on into CONTINUE
// records, where a string's rest starts with its own flags byte. freexl
// alone read 16,384 × "中" as 8,222 characters with garbage and "after" as
// garbage, refused 12,000 × "中" as damaged, and lost every sheet of a
// workbook with a second sheet. They read whole, with the texts, numbers and
// dates around them and the sheets after them.
TEST(WorkbookReader, XlsLongTextsContinuedOverRecordsReadWhole) {
  TTempDir dir;
  auto zh = [](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "中";
    return s;
  };
  std::string mixed;  // one byte a character first, then two, over the records' ends
  for (int i = 0; i < 3000; ++i) mixed += "ab中";
  std::vector<TWbCell> many;
  for (int r = 1; r <= 1500; ++r) {
    many.push_back(WbText(2, r, "商品" + std::to_string(r) + "号"));
    many.push_back(WbNum(3, r, r * 1.5));
  }
  // a few texts over many cells (each one string of the table, taken by
  // every cell that shows it), after a long one
  std::vector<TWbCell> repeated = {WbText(3, 1, zh(9000))};
  for (int r = 2; r <= 3000; ++r) {
    repeated.push_back(WbText(1, r, r % 3 ? "可口可乐" : "农夫山泉 " + std::to_string(r % 7)));
    if (r % 5 == 0) repeated.push_back(WbText(2, r, "可口可乐"));
  }
  const std::vector<std::pair<std::string, std::vector<TWbCell>>> books = {
      {"16384 zh", {WbText(1, 1, zh(16384)), WbText(1, 2, "after")}},
      {"12000 zh", {WbText(1, 1, zh(12000)), WbText(1, 2, "after")}},
      {"mixed widths", {WbText(1, 1, "before"), WbText(1, 2, mixed), WbText(1, 3, std::string(9000, 'x')), WbNum(2, 3, 12.5),
                        WbNum(3, 3, -7), WbNum(4, 3, 13800000000.0), WbText(1, 4, "末尾")}},
      {"many short texts", many},
      {"repeated texts", repeated},
  };
  auto expectWhole = [](const TWorkbookReader& r, const std::vector<TWbCell>& cells) {
    int last = 0;
    for (const TWbCell& c : cells) {
      const std::string want = c.IsNum ? Str(WorkbookNumberText(c.Num)) : c.Text;
      const std::string got = Str(r.CellText(0, c.Col, c.Row));
      EXPECT_EQ(got.size(), want.size()) << "column " << c.Col << " row " << c.Row;
      EXPECT_TRUE(got == want) << "column " << c.Col << " row " << c.Row << ": " << got.substr(0, 60);
      last = std::max(last, c.Row);
    }
    EXPECT_EQ(r.LastRow(0), last);
  };
  for (const auto& [what, cells] : books) {
    SCOPED_TRACE(what);
    const std::string file = dir.File("long.xls");
    std::string err;
    ASSERT_TRUE(MakeXls(file, {{"长文本", cells}}, &err)) << err;
    TWorkbookReader r;
    ASSERT_TRUE(r.Open(QString::fromStdString(file))) << Str(r.ErrorText());
    ASSERT_EQ(r.SheetCount(), 1);
    EXPECT_EQ(Str(r.SheetName(0)), "长文本");
    expectWhole(r, cells);

    ASSERT_TRUE(MakeXls(file, {{"长文本", cells}, {"第二表", {WbText(1, 1, "二"), WbText(2, 5, zh(3000)), WbNum(3, 5, 2.25)}}}, &err))
        << err;
    ASSERT_TRUE(r.Open(QString::fromStdString(file))) << Str(r.ErrorText());
    ASSERT_EQ(r.SheetCount(), 2);
    expectWhole(r, cells);
    EXPECT_EQ(Str(r.SheetName(1)), "第二表");
    EXPECT_EQ(Str(r.CellText(1, 1, 1)), "二");
    EXPECT_TRUE(Str(r.CellText(1, 2, 5)) == zh(3000));
    EXPECT_EQ(Str(r.CellText(1, 3, 5)), "2.25");
    EXPECT_EQ(r.LastRow(1), 5);
  }
}

// Dates, booleans and formulas of an ".xls" read by our own reader (a long
// text in the book sends it there) come out as freexl gives them in a book
// without one.
TEST(WorkbookReader, XlsCellKindsReadAlikeByBothReaders) {
  TTempDir dir;
  const std::string body = R"PY(
import sys, xlwt, datetime
wb = xlwt.Workbook(encoding="utf-8")
ws = wb.add_sheet("表")
d = xlwt.easyxf(num_format_str="yyyy-mm-dd")
dt = xlwt.easyxf(num_format_str="yyyy-mm-dd hh:mm:ss")
t = xlwt.easyxf(num_format_str="hh:mm:ss")
ws.write(0, 0, datetime.date(2026, 12, 13), d)
ws.write(0, 1, datetime.datetime(2026, 12, 13, 8, 30, 5), dt)
ws.write(0, 2, datetime.time(17, 45, 0), t)
ws.write(0, 3, True)
ws.write(0, 4, xlwt.Formula("1+2"))
ws.write(0, 5, 0.1)
ws.write(0, 6, 123456789)
ws.write(1, 0, "文字")
if sys.argv[2] == "long":
    ws.write(2, 0, "长" * 9000)
wb.save(sys.argv[1])
)PY";
  std::vector<std::vector<std::string>> texts;
  for (const char* how : {"short", "long"}) {
    const std::string file = dir.File(std::string(how) + ".xls");
    std::string err;
    ASSERT_TRUE(RunPython(body, {file, how}, &err)) << err;
    TWorkbookReader r;
    ASSERT_TRUE(r.Open(QString::fromStdString(file))) << how;
    std::vector<std::string> row;
    for (int c = 1; c <= 7; ++c) row.push_back(Str(r.CellText(0, c, 1)));
    row.push_back(Str(r.CellText(0, 1, 2)));
    texts.push_back(row);
  }
  EXPECT_EQ(texts[0], texts[1]);
  EXPECT_EQ(texts[1], (std::vector<std::string>{"2026-12-13", "2026-12-13 08:30:05", "17:45:00", texts[0][3], texts[0][4],
                                                "0.1", "123456789", "文字"}));
}

// A number beyond the range of a double (openpyxl writes the largest double
// as 1.797693134862316e+308) reads as the largest double, as other readers
// take it, and the rest of the workbook reads; texts that only look like
// numbers still refuse the workbook.
TEST(WorkbookReader, NumbersBeyondTheRangeOfADoubleDoNotRefuseTheWorkbook) {
  TTempDir dir;
  const std::string file = dir.File("max.xlsx");
  std::string err;
  ASSERT_TRUE(MakeXlsxOpenpyxl(file,
                               "ws['A1'] = sys.float_info.max\nws['A2'] = -sys.float_info.max\n"
                               "ws['B1'] = '商品'\nws['B2'] = 12.5\nws['A3'] = 5e-324",
                               &err))
      << err;
  TWorkbookReader r;
  ASSERT_TRUE(r.Open(QString::fromStdString(file))) << Str(r.ErrorText());
  EXPECT_EQ(Str(r.CellText(0, 1, 1)), Str(WorkbookNumberText(std::numeric_limits<double>::max())));
  EXPECT_EQ(Str(r.CellText(0, 1, 2)), Str(WorkbookNumberText(-std::numeric_limits<double>::max())));
  EXPECT_EQ(Str(r.CellText(0, 1, 1)).substr(0, 6), "179769");
  EXPECT_EQ(Str(r.CellText(0, 2, 1)), "商品");
  EXPECT_EQ(Str(r.CellText(0, 2, 2)), "12.5");
  EXPECT_EQ(Str(r.CellText(0, 1, 3)), "0");

  const std::vector<std::pair<std::string, std::string>> values = {
      {"1e999", "max"}, {"-1e999", "-max"}, {"1e-999", "0"}, {"0.5E+1", "5"}, {"+7", "7"}, {"-0.0", "0"}};
  for (const auto& [v, want] : values) {
    const std::string f = dir.File("v.xlsx");
    MakeZip(f, XlsxParts(SheetXml("<row r=\"1\"><c r=\"A1\"><v>" + v + "</v></c></row>")));
    ASSERT_TRUE(r.Open(QString::fromStdString(f))) << v;
    const std::string expect = want == "max"    ? Str(WorkbookNumberText(std::numeric_limits<double>::max()))
                               : want == "-max" ? Str(WorkbookNumberText(-std::numeric_limits<double>::max()))
                                                : want;
    EXPECT_EQ(Str(r.CellText(0, 1, 1)), expect) << v;
  }
  for (const std::string v : {"1e", "e5", "1.2.3", "inf", "nan", "0x10", "1,5", " 1e5x", "--1"}) {
    const std::string f = dir.File("bad.xlsx");
    MakeZip(f, XlsxParts(SheetXml("<row r=\"1\"><c r=\"A1\"><v>" + v + "</v></c></row>")));
    EXPECT_FALSE(r.Open(QString::fromStdString(f))) << v;
  }
}

// "_xHHHH_" in a text is the character of that code, in shared strings,
// inline strings and formula texts; "_x005F_" is the "_" that keeps the
// next one literal.
TEST(WorkbookReader, XlsxTextEscapesAreDecoded) {
  TTempDir dir;
  const std::string sst =
      "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
      "<si><t>_x005F_x0041_</t></si><si><t>_x0041_</t></si><si><r><t>行一_x000D__x000A_</t></r><r><t>行二</t></r></si>"
      "<si><t>_x4E2D_文_x</t></si><si><t>_x00ZZ_ _x004_ x0041_ _X0041_</t></si></sst>";
  std::string rows = "<row r=\"1\">";
  for (int i = 0; i < 5; ++i)
    rows += "<c r=\"" + std::string(1, static_cast<char>('A' + i)) + "1\" t=\"s\"><v>" + std::to_string(i) + "</v></c>";
  rows += "<c r=\"F1\" t=\"inlineStr\"><is><t>a_x005F_b_x0042_</t></is></c>"
          "<c r=\"G1\" t=\"str\"><f>\"x\"</f><v>_x0043__x0044_</v></c></row>";
  const std::string file = dir.File("escapes.xlsx");
  MakeZip(file, XlsxParts(SheetXml(rows), sst));
  TWorkbookReader r;
  ASSERT_TRUE(r.Open(QString::fromStdString(file))) << Str(r.ErrorText());
  const std::vector<std::pair<int, std::string>> want = {
      {1, "_x0041_"}, {2, "A"}, {3, "行一\r\n行二"}, {4, "中文_x"}, {5, "_x00ZZ_ _x004_ x0041_ _X0041_"}, {6, "a_bB"},
      {7, "CD"}};
  for (const auto& [col, text] : want) EXPECT_EQ(Str(r.CellText(0, col, 1)), text) << col;
}

// The cap holds for the workbook as a whole: sheets pointing at one part,
// each under the cap of a part, are refused together; and the reading has
// its time.
TEST(WorkbookReader, AllPartsTogetherAreCappedAndTheReadingTimed) {
  TTempDir dir;
  std::string rows;
  for (int i = 1; i <= 2000; ++i) rows += "<row r=\"" + std::to_string(i) + "\"><c r=\"A" + std::to_string(i) + "\"><v>1</v></c></row>";
  const std::string sheet = SheetXml(rows);
  // four sheets, one part
  std::string sheets, rels;
  for (int i = 1; i <= 4; ++i) {
    sheets += "<sheet name=\"表" + std::to_string(i) + "\" sheetId=\"" + std::to_string(i) + "\" r:id=\"rId" + std::to_string(i) + "\"/>";
    rels += "<Relationship Id=\"rId" + std::to_string(i) + "\" Type=\"worksheet\" Target=\"worksheets/s1.xml\"/>";
  }
  std::vector<TZipItem> parts = XlsxParts(
      sheet, "",
      "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>" +
          sheets + "</sheets></workbook>");
  for (TZipItem& p : parts)
    if (p.Name == "xl/_rels/workbook.xml.rels")
      p.Data = "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
               rels + "</Relationships>";
  const std::string file = dir.File("four.xlsx");
  MakeZip(file, parts);
  const qint64 one = static_cast<qint64>(sheet.size());
  TWorkbookReader r;
  ASSERT_TRUE(r.Open(QString::fromStdString(file))) << Str(r.ErrorText());
  EXPECT_EQ(r.SheetCount(), 4);
  EXPECT_EQ(r.LastRow(3), 2000);
  // each part under its cap, all four together over the workbook's
  TWorkbookReader::SetMaxEntrySize(one + 1024);
  TWorkbookReader::SetMaxTotalSize(3 * one);
  EXPECT_FALSE(r.Open(QString::fromStdString(file)));
  EXPECT_EQ(Str(r.ErrorText()), "文件损坏或格式与内容不符！");
  TWorkbookReader::SetMaxTotalSize(5 * one);
  EXPECT_TRUE(r.Open(QString::fromStdString(file))) << Str(r.ErrorText());
  TWorkbookReader::SetMaxEntrySize(0);
  TWorkbookReader::SetMaxTotalSize(0);

  // a reading past its time is refused: a workbook of some megabytes cannot
  // be read in a millisecond
  std::string big;
  for (int i = 1; i <= 60000; ++i)
    big += "<row r=\"" + std::to_string(i) + "\"><c r=\"A" + std::to_string(i) + "\" t=\"inlineStr\"><is><t>" +
           std::string(60, 'x') + "</t></is></c></row>";
  const std::string slow = dir.File("slow.xlsx");
  MakeZip(slow, XlsxParts(SheetXml(big)));
  TWorkbookReader::SetTimeLimit(1);
  EXPECT_FALSE(r.Open(QString::fromStdString(slow)));
  TWorkbookReader::SetTimeLimit(0);
  ASSERT_TRUE(r.Open(QString::fromStdString(slow))) << Str(r.ErrorText());
  EXPECT_EQ(r.LastRow(0), 60000);
}
