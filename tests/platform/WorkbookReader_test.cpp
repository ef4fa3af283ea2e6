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
