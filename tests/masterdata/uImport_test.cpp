// The spreadsheet importers against the real stand-in server: the demo
// company signs on online into a database copy, the workbook comes from a
// grid in memory (the opener hook), and the records go through the wizard's
// pages to the server and into the local tables.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uInitDataRow.h"
#include "core/uLocalDB.h"
#include "core/uSQLiteDB.h"
#include "core/uStrFun.h"
#include "core/uUserContext.h"
#include "crm/uCrmRoutes.h"
#include "masterdata/uCommdatImport.h"
#include "masterdata/uCrmCustImport.h"
#include "masterdata/uCustImport.h"
#include "masterdata/uMasterdataRoutes.h"
#include "support/MainThreadLoop.h"
#include "support/StandInServer.h"
#include "support/TestDB.h"
#include "support/WorkbookMaker.h"

namespace {

using TRows = TImportGrid::TRows;

// A commodity template: four sheets with their codes, titles and the example
// row; rows given per sheet follow from row 2.
std::unique_ptr<TImportGrid> CmmBook(const std::vector<TRows>& zData) {
  // Cell 0 of row 0 carries the sheet's code, row 1 is the example row (A000), and data begins at
  // index 2. Messages count rows from 1, so the first row handed in is reported as row 3 and the
  // second as row 4.
  auto book = std::make_unique<TImportGrid>();
  const char* codes[] = {"A90040", "A90041", "A90042", "A90043"};
  const char* names[] = {"普通商品", "序列号商品", "保质期商品", "多属性商品"};
  for (int i = 0; i < 4; ++i) {
    TRows rows{{codes[i], "编号", "名称"}, {"", "A000", "举例商品", "", "", "", "", "", "", "个"}};
    // zData may be shorter than four. A sheet with nothing given is still added with its code and
    // example row, so the book keeps its four sheets in the order that Rows(2) and the expected
    // sheet names rely on.
    if (i < static_cast<int>(zData.size()))
      for (const auto& r : zData[i]) rows.push_back(r);
    book->AddSheet(names[i], rows);
  }
  return book;
}

// An ordinary commodity row of sheet 0: code, name, category, units.
std::vector<std::string> Cm(const std::string& code, const std::string& name, const std::string& type = "",
                            const std::string& units = "个") {
  // The category sits in column 8 and the units in column 9. What follows is left to the caller,
  // because the sheets differ from column 10 on: an ordinary row has its price in column 11, a
  // shelf-life row in column 13, a row of properties in column 17.
  return {"", code, name, "", "", "", "", "", type, units};
}

// The grid as a workbook description; a cell that reads as a whole number
// is written as a number (as a telephone typed into a spreadsheet is).
std::vector<TWbSheet> AsWorkbook(const TImportGrid& zGrid) {
  std::vector<TWbSheet> sheets;
  for (int s = 0; s < zGrid.SheetCount(); ++s) {
    TWbSheet sheet{zGrid.SheetName(s), {}};
    for (int r = 0; r < zGrid.RowCount(s); ++r)
      for (int c = 0; c < 40; ++c) {
        // CellText takes the column before the row and counts both from 0, while WbNum and WbText
        // count from 1, hence the +1 on each below.
        const std::string text = zGrid.CellText(s, c, r);
        if (text.empty()) continue;
        // Only texts of four or more digits become numbers: "13800000000" does, the code "1" stays
        // text. Going through a double drops leading zeros, so "0012" would be written as 12; a
        // telephone number of eleven digits is held exactly.
        const bool digits = text.size() > 3 && text.find_first_not_of("0123456789") == std::string::npos;
        sheet.Cells.push_back(digits ? WbNum(c + 1, r + 1, std::stod(text)) : WbText(c + 1, r + 1, text));
      }
    sheets.push_back(sheet);
  }
  return sheets;
}

// Each test gets a fresh demo server, a fresh temporary folder and empty logs. A test fills Book,
// then drives an importer through its pages. What the importer says ends up in Tips, Boxes or
// Asked, and what it stored is read back through SQLiteDB. The hooks are static and hold this
// fixture's pointer, so SetUp and TearDown must stay paired.
class ImportTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Runs once before the first test of the suite. The routes registered here are shared by the
    // tests, while the server itself is made anew in SetUp.
    EnsureCoreApp();
    RegisterLogonDBSave();
    RegisterMasterdataRoutes();
    RegisterCrmRoutes();
  }

  void SetUp() override {
    // The runner is in place before the demo server is created, and TearDown removes it only after
    // the server is gone, so it covers the server's whole life. Each request gets a TLocalDB of
    // its own.
    DataPostEx.SetLocalRunner([](const std::string& req, std::string& ans) { TLocalDB().LocalData(req, ans); });
    Demo = std::make_unique<TDemoServer>();
    // A fatal failure in SetUp makes gtest skip the test body but still run TearDown, so a failed
    // sign-on does not leave the runner behind.
    ASSERT_TRUE(Demo->Reply().B("Result"));
    // Tips and message boxes are logged apart because the tests tell them apart: a missing file is
    // a tip, a wrong template or a workbook of bad rows only is a message box.
    TJons::SetTipHook([this](const std::string& t) { Tips.push_back(t); });
    TImportBase::SetMsgBoxHook([this](const std::string& t) { Boxes.push_back(t); });
    // The path is ignored. Book is looked up when the importer opens the file, not when the hook
    // is set, so a test can swap or edit Book between two runs of page 0. Each open gets its own
    // copy, and Book must be set by then because it is dereferenced unchecked.
    TImportBase::SetBookOpener([this](const std::string&, std::string&) {
      auto copy = std::make_unique<TImportGrid>(*Book);
      return std::unique_ptr<TImportSheets>(std::move(copy));
    });
    // UnitAnswer is read at the time of the question, so a test can change it between imports. An
    // empty answer stands for a user who gave none.
    TCommdatImport::SetUnitAskHook([this](const std::string& names, const std::string&) {
      Asked.push_back(names);
      return UnitAnswer;
    });
    // The importer checks that the file exists before it opens it, so a real file is needed even
    // though its content, a single x, is not read while the opener hook is set.
    File = Dir.File("商品导入.xlsx");
    std::ofstream(File) << "x";
  }

  // The hooks capture this and outlive the fixture. Left in place, a later call would write into
  // vectors that are gone.
  void TearDown() override {
    TCommdatImport::SetUnitAskHook(nullptr);
    TImportBase::SetBookOpener(nullptr);
    TImportBase::SetMsgBoxHook(nullptr);
    TJons::SetTipHook(nullptr);
    Demo.reset();
    DataPostEx.SetLocalRunner(nullptr);
  }

  // Pages 0 and 1 of an importer on the current book.
  bool ToPage2(TImportBase& imp) {
    // SetPageIndex(0) lets the same importer start over. The && stops at the first page that
    // refuses, so after a false result the last tip or box is that page's, and PageIndex still
    // names it.
    imp.SetFileName(File);
    imp.SetPageIndex(0);
    return imp.NextPage() == 1 && imp.NextPage() == 2;
  }

  // Keeps the order of the rows, so comparing with a list checks the order as well as the values.
  static std::vector<std::string> Names(const ISuperObject& rows, const char* key) {
    std::vector<std::string> names;
    for (const ISuperObject& r : rows) names.push_back(r.S(key));
    return names;
  }
  // The whole message must match, not a part of it. The counts in the messages are therefore
  // checked too.
  bool HasMess(TImportBase& imp, const std::string& text) {
    for (const ISuperObject& m : imp.DataList())
      if (m.S("Mess") == text) return true;
    return false;
  }
  // The query must name its count n, as in COUNT(*) AS n.
  int64_t Count(const std::string& sql) { return SQLiteDB->ExecQry(sql).At(0).I("n"); }

  std::unique_ptr<TDemoServer> Demo;
  std::unique_ptr<TImportGrid> Book;
  std::vector<std::string> Tips, Boxes, Asked;
  // The usual answer makes 个 the base unit, with 盒 holding twelve of them.
  std::string UnitAnswer = "个(12:盒)";
  TTempDir Dir;
  std::string File;
};

// 丙 is still read after the example row, 乙 without units and four blank rows. Seven blank rows
// then end the sheet, so 丁, though valid, is not taken. Moving the limit by one in either
// direction would lose 丙 or let 丁 in.
TEST_F(ImportTest, ASheetEndsAtTheSeventhInvalidRowInARowAndTheExampleRowIsSkipped) {
  TRows rows{Cm("1", "甲"), Cm("X", "举例商品"), Cm("2", "乙", "", "")};  // an example, a row without units
  for (int i = 0; i < 4; ++i) rows.push_back({});
  rows.push_back(Cm("3", "丙"));  // six invalid rows before it: still read
  for (int i = 0; i < 7; ++i) rows.push_back({});
  rows.push_back(Cm("4", "丁"));  // after seven: the sheet has ended
  Book = CmmBook({rows});
  TCommdatImport imp;
  imp.Init(9004);
  imp.SetFileName(File);
  ASSERT_EQ(imp.NextPage(), 1) << (Tips.empty() ? "" : Tips.back());
  EXPECT_EQ(Names(imp.Data(), "c_Name"), (std::vector<std::string>{"甲", "丙"}));
  EXPECT_TRUE(HasMess(imp, "一共导入2行记录"));
  EXPECT_TRUE(HasMess(imp, "普通商品表导入2行记录"));

  // a template with only its example row has nothing to import
  Book = CmmBook({});
  // The same importer is used again, so it has to be put back to page 0. A NextPage that returns 0
  // means the page refused to go on.
  imp.SetPageIndex(0);
  EXPECT_EQ(imp.NextPage(), 0);
  EXPECT_EQ(Tips.back(), cMsgImpNoRows);
}

// The three refusals are met in order: no file name, a name without a file, then a file whose
// sheet code is wrong. The first two are settled before a workbook is opened.
TEST_F(ImportTest, AFileThatIsMissingOrNotTheTemplateStopsPageZero) {
  Book = CmmBook({{Cm("1", "甲")}});
  TCommdatImport imp;
  imp.Init(9004);
  EXPECT_EQ(imp.NextPage(), 0);
  EXPECT_EQ(Tips.back(), cMsgImpNoFile);
  imp.SetFileName(Dir.File("无此文件.xlsx"));
  EXPECT_EQ(imp.NextPage(), 0);
  EXPECT_EQ(Tips.back(), cMsgImpFileMissing);

  imp.SetFileName(File);
  // Changes the code of the third sheet, 保质期商品. The opener copies Book at each open, so the edit
  // takes effect at the next NextPage.
  Book->Rows(2)[0][0] = "A8001";
  EXPECT_EQ(imp.NextPage(), 0);
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes.back(), "请不要更改模板格式，导入文件保质期商品出错！");
  // The good row 甲 on the first sheet is not kept either: one wrong sheet refuses the whole
  // workbook.
  EXPECT_EQ(imp.Data().Length(), 0u);

  // a customer template handed to the supplier import
  TImportGrid cust;
  // The sheet code is the customers' A8001, where the supplier import, group 8002, wants A8002.
  // The partner row itself is filled in properly, with the name in column 2 and the phone in
  // column 6, so the code alone causes the refusal.
  cust.AddSheet("客户", {{"A8001"}, {}, {"", "", "王五", "", "", "", "13800000001"}});
  Book = std::make_unique<TImportGrid>(cust);
  TCustImport supp;
  supp.Init(8002);
  supp.SetFileName(File);
  EXPECT_EQ(supp.NextPage(), 0);
  EXPECT_EQ(Boxes.back(), "请不要更改模板格式，导入文件客户出错！");
}

// The first import puts 水杯 into the book, so the second meets both kinds of clash: a name stored
// before and a name repeated in the file.
TEST_F(ImportTest, ANameInTheBookOrTwiceInTheFileGetsANumberWithItsMessage) {
  Book = CmmBook({{Cm("1", "水杯")}});
  TCommdatImport first;
  first.Init(9004);
  ASSERT_TRUE(ToPage2(first));
  ASSERT_TRUE(first.ImportToDB());

  // The first 甲 is free and stays; the second becomes 甲_1. 水杯 is in the book and becomes 水杯_1. The
  // last row's own name 甲_1 was just given to the second row, so it becomes 甲_1_1: a name made by
  // numbering counts as taken as well.
  Book = CmmBook({{Cm("2", "甲"), Cm("3", "甲"), Cm("4", "水杯"), Cm("5", "甲_1")}});
  TCommdatImport imp;
  imp.Init(9004);
  ASSERT_TRUE(ToPage2(imp)) << (Tips.empty() ? "" : Tips.back());
  // each name counts its own duplicates
  EXPECT_EQ(Names(imp.SaveData(), "c_Name"), (std::vector<std::string>{"甲", "甲_1", "水杯_1", "甲_1_1"}));
  EXPECT_TRUE(HasMess(imp, "甲 有重名，已修改为甲_1"));
  EXPECT_TRUE(HasMess(imp, "水杯 有重名，已修改为水杯_1"));
  EXPECT_EQ(imp.DataList().At(0).I("ImgIdx"), 0);

  // going back and reading again starts the numbering anew
  imp.PrevPage();
  // Two steps back lead from page 2 to page 0. The names come out the same as before; numbers kept
  // from the first pass would have given other suffixes.
  imp.PrevPage();
  ASSERT_TRUE(ToPage2(imp));
  EXPECT_EQ(Names(imp.SaveData(), "c_Name"), (std::vector<std::string>{"甲", "甲_1", "水杯_1", "甲_1_1"}));
}

// Rows in error (a required cell empty, a price or shelf life that is no
// number) are listed with their sheet, row number and reasons before
// anything is written; they never reach the import (not dropped in silence,
// not imported with 0 for "abc"), the good rows do, and the question before
// the import names both counts. A workbook of bad rows only names them in
// its tip.
TEST_F(ImportTest, RowsInErrorAreListedWithTheirRowAndReasonAndNeverImported) {
  // The row is taken by value and widened to 12 cells, so the cells between the units and the
  // price are blank and the row built by Cm is left alone.
  auto priced = [](std::vector<std::string> r, const std::string& price) {
    r.resize(12);
    r[11] = price;  // 零售价
    return r;
  };
  // On the shelf-life sheet columns 10 to 12 are shelf days, warning days and tag, so 一年 lands
  // where a number of days is required.
  std::vector<std::string> shelf = Cm("B1", "牛奶", "", "盒");
  for (const char* c : {"一年", "30", "冷藏"}) shelf.push_back(c);
  // E1 to E5 stand on rows 3 to 7 of the first sheet and B1 on row 3 of the third. E1 and E4 are
  // good; the other four each have at least one fault, and E5 has three.
  Book = CmmBook({{Cm("E1", "好甲"), Cm("E2", "", "", "个"), priced(Cm("E3", "坏价"), "abc"),
                   priced(Cm("E4", "好乙"), "12.5"), priced(Cm("E5", "", "", ""), "1,5")},
                  {},
                  {shelf}});
  TCommdatImport imp;
  imp.Init(9004);
  ASSERT_TRUE(ToPage2(imp)) << (Tips.empty() ? "" : Tips.back());
  EXPECT_EQ(Names(imp.Data(), "c_Name"), (std::vector<std::string>{"好甲", "好乙"}));
  // One line per row in error, in the order of the sheets and then of the rows. Several faults of
  // one row are joined by ； in a single line, so four lines mean four rows.
  const std::vector<std::string> errors{"普通商品表第4行：商品名称未填写", "普通商品表第5行：零售价“abc”不是数字",
                                        "普通商品表第7行：商品名称未填写；计量单位未填写；零售价“1,5”不是数字",
                                        "保质期商品表第3行：保质期（天）“一年”不是数字"};
  EXPECT_EQ(imp.RowErrors(), errors);
  EXPECT_TRUE(HasMess(imp, "一共导入2行记录"));
  EXPECT_TRUE(HasMess(imp, "有4行数据有误，不会导入："));
  for (const std::string& e : errors) EXPECT_TRUE(HasMess(imp, e)) << e;
  // The question is searched for its two counts only, four rows in error and two others, so its
  // wording around them may change.
  const std::string ask = imp.GoodRowsQuestion();
  EXPECT_NE(ask.find("有4行数据有误"), std::string::npos) << ask;
  EXPECT_NE(ask.find("其余2行"), std::string::npos) << ask;
  ASSERT_TRUE(imp.ImportToDB());
  // Six codes are looked for and two found, E1 and E4. This shows that the rows in error are
  // missing from the table and not merely from the importer's list.
  EXPECT_EQ(Count("SELECT COUNT(*) AS n FROM b_cmmdt WHERE c_MCode IN ('E1','E2','E3','E4','E5','B1')"), 2);
  EXPECT_EQ(SQLiteDB->ExecQry("SELECT c_Price FROM b_cmmdt WHERE c_MCode = 'E4'").At(0).D("c_Price"), 12.5);

  // a clean workbook asks nothing
  Book = CmmBook({{Cm("E6", "好丙")}});
  TCommdatImport clean;
  clean.Init(9004);
  ASSERT_TRUE(ToPage2(clean));
  EXPECT_TRUE(clean.RowErrors().empty());
  // An empty question means there is nothing to ask before the import.
  EXPECT_EQ(clean.GoodRowsQuestion(), "");

  // nothing good: a message box names the rows in error
  Book = CmmBook({{Cm("E7", ""), priced(Cm("E8", "坏"), "x")}});
  TCommdatImport bad;
  bad.Init(9004);
  bad.SetFileName(File);
  // With no good row left, page 0 does not go on. The box gives the count first and then a line
  // for each row, here rows 3 and 4.
  EXPECT_EQ(bad.NextPage(), 0);
  ASSERT_FALSE(Boxes.empty());
  EXPECT_EQ(Boxes.back(), "没有可导入的数据：2行数据有误。\n普通商品表第3行：商品名称未填写\n普通商品表第4行：零售价“x”不是数字");
}

// The shipped templates, written as workbooks with bad rows under their
// example rows and read by the workbook reader: the customer sheet with a
// row without its name and one without its phone, the commodity sheet with
// an empty name and a price "abc".
TEST_F(ImportTest, TheShippedTemplatesWithBadRowsListThemAndImportTheRest) {
  // With no opener set, the importer reads the file itself, so these tests need workbooks on disk.
  TImportBase::SetBookOpener(nullptr);  // the workbook reader
  // Writes a template as a workbook: the code in A1, the titles in row 2 from column B, the
  // examples in row 3, the test's rows from row 4. The template's columns leave out column A while
  // the test's rows include it, hence c + 2 for the one and c + 1 for the other.
  auto workbook = [&](int group, const std::vector<std::vector<std::string>>& rows) {
    // The result is used without a check, so the group must be one that has a template.
    const TImportTemplate* t = FindImportTemplate(group);
    std::vector<TWbSheet> sheets;
    for (size_t s = 0; s < t->Sheets.size(); ++s) {
      const TImportSheet& sh = t->Sheets[s];
      TWbSheet ws{sh.Name, {WbText(1, 1, sh.Code)}};
      for (size_t c = 0; c < sh.Columns.size(); ++c) {
        ws.Cells.push_back(WbText(static_cast<int>(c) + 2, 2, sh.Columns[c].Title));
        if (!sh.Columns[c].Example.empty()) ws.Cells.push_back(WbText(static_cast<int>(c) + 2, 3, sh.Columns[c].Example));
      }
      // Only the first sheet gets the test's rows; the others keep their titles and examples.
      if (s == 0)
        for (size_t r = 0; r < rows.size(); ++r)
          for (size_t c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].empty()) ws.Cells.push_back(WbText(static_cast<int>(c) + 1, static_cast<int>(r) + 4, rows[r][c]));
      sheets.push_back(ws);
    }
    const std::string file = Dir.File("模板" + std::to_string(group) + ".xlsx");
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and the lambda has
    // to return the file name.
    EXPECT_TRUE(MakeXlsx(file, sheets));
    return file;
  };
  {
    // 赵一 is on row 4 and 孙三 on row 7. Row 5 lacks the name and row 6 the phone. The messages of
    // this import name no sheet, unlike those of the commodity import with its four sheets.
    const std::string file = workbook(8001, {{"", "", "赵一", "", "", "", "13600000001"},
                                             {"", "", "", "", "", "某店", "13600000002"},
                                             {"", "", "钱二", "", "", "", ""},
                                             {"", "", "孙三", "", "", "", "13600000003"}});
    TCustImport imp;
    imp.Init(8001);
    imp.SetFileName(file);
    ASSERT_EQ(imp.NextPage(), 1) << (Tips.empty() ? "" : Tips.back());
    EXPECT_EQ(Names(imp.Data(), "cn_Name"), (std::vector<std::string>{"赵一", "孙三"}));
    EXPECT_EQ(imp.RowErrors(), (std::vector<std::string>{"第5行：名称未填写", "第6行：手机号码未填写"}));
  }
  {
    // The price is the cell at index 11, so "abc" comes after the units and an empty tag. The rows
    // stand on 4, 5 and 6, and the last two are in error.
    const std::string file = workbook(9004, {{"", "T1", "好物", "", "", "", "", "", "", "个"},
                                             {"", "T2", "", "", "", "", "", "", "", "个"},
                                             {"", "T3", "坏价物", "", "", "", "", "", "", "个", "", "abc"}});
    TCommdatImport imp;
    imp.Init(9004);
    imp.SetFileName(file);
    ASSERT_EQ(imp.NextPage(), 1) << (Tips.empty() ? "" : Tips.back());
    EXPECT_EQ(Names(imp.Data(), "c_Name"), (std::vector<std::string>{"好物"}));
    EXPECT_EQ(imp.RowErrors(),
              (std::vector<std::string>{"普通商品表第5行：商品名称未填写", "普通商品表第6行：零售价“abc”不是数字"}));
  }
}

// The same sheet imported again: every code the book has is refused (the
// commodity editor refuses a code in use too), so nothing is made twice; a
// code given twice in the file is refused at its second row; and a name
// already there gets its own suffix, counted per name.
TEST_F(ImportTest, ImportingTheSameSheetAgainMakesNoSecondCommodity) {
  // The codes and the names are both in the book at the second import. A repeated name alone would
  // only get a suffix; the repeated code is what refuses the row.
  const TRows rows{Cm("HW001", "螺丝刀"), Cm("HW002", "扳手"), Cm("HW003", "钳子")};
  Book = CmmBook({rows});
  TCommdatImport first;
  first.Init(9004);
  ASSERT_TRUE(ToPage2(first)) << (Tips.empty() ? "" : Tips.back());
  ASSERT_TRUE(first.ImportToDB());

  Book = CmmBook({rows});
  TCommdatImport again;
  again.Init(9004);
  again.SetFileName(File);
  EXPECT_EQ(again.NextPage(), 0);
  ASSERT_FALSE(Boxes.empty());
  EXPECT_EQ(Boxes.back(), "没有可导入的数据：3行数据有误。\n普通商品表第3行：编码“HW001”已存在\n普通商品表第4行：编码“HW002”已存在"
                          "\n普通商品表第5行：编码“HW003”已存在");
  EXPECT_EQ(Count("SELECT COUNT(*) AS n FROM b_cmmdt WHERE c_MCode = 'HW001'"), 1);

  // 螺丝刀 and 扳手 are in the book, so they become 螺丝刀_1 and 扳手_1, and the second 螺丝刀 becomes 螺丝刀_2
  // because 扳手 has a count of its own. Row 6 uses the book's HW001, and row 7 repeats HW011 from
  // row 3.
  Book = CmmBook({{Cm("HW011", "螺丝刀"), Cm("HW012", "扳手"), Cm("HW013", "螺丝刀"), Cm("HW001", "新品"),
                   Cm("HW011", "另一个")}});
  TCommdatImport more;
  more.Init(9004);
  ASSERT_TRUE(ToPage2(more)) << (Tips.empty() ? "" : Tips.back());
  EXPECT_EQ(Names(more.SaveData(), "c_Name"), (std::vector<std::string>{"螺丝刀_1", "扳手_1", "螺丝刀_2"}));
  EXPECT_EQ(more.RowErrors(), (std::vector<std::string>{"普通商品表第6行：编码“HW001”已存在",
                                                         "普通商品表第7行：编码“HW011”与普通商品表第3行重复"}));
  EXPECT_TRUE(HasMess(more, "扳手 有重名，已修改为扳手_1"));
  ASSERT_TRUE(more.ImportToDB());
  // Three main rows from the first import and three from this one. The two refused rows add
  // nothing.
  EXPECT_EQ(Count("SELECT COUNT(*) AS n FROM b_cmmdt WHERE c_IsMain = 1 AND c_MCode LIKE 'HW%'"), 6);
}

// Imported partners get codes as partners made by hand are offered them:
// the side's next free codes (K… for customers, G… for suppliers) past the
// book's and the file's; a code of the side already in the book is refused.
TEST_F(ImportTest, ImportedPartnersWithoutACodeGetTheSidesNextCodes) {
  // Both sides run the same rows with their own letter and phone numbers, in one database, so the
  // second pass also shows that the two sides do not disturb each other.
  for (int group : {8001, 8002}) {
    SCOPED_TRACE(group);
    const bool cust = group == 8001;
    const std::string p = cust ? "K" : "G", phone = cust ? "1370000" : "1390000";
    Book = std::make_unique<TImportGrid>();
    // The book already has the code ending in 0001, so row 6 is refused. The other three rows are
    // good, two of them without a code.
    Book->AddSheet("往来单位", {{cust ? "A8001" : "A8002"},
                            {},
                            {"", "", "无码一", "", "", "", phone + "0001"},
                            {"", p + "0005", "有码", "", "", "", phone + "0002"},
                            {"", "", "无码二", "", "", "", phone + "0003"},
                            {"", p + "0001", "重码", "", "", "", phone + "0004"}});
    TCustImport imp;
    imp.Init(group);
    ASSERT_TRUE(ToPage2(imp)) << (Tips.empty() ? "" : Tips.back());
    EXPECT_EQ(imp.RowErrors(), (std::vector<std::string>{"第6行：编码“" + p + "0001”已存在"}));
    // The first row has no code and gets 0006 although 0005 comes only on the row below it. The
    // codes written in the file are therefore taken into account before numbers are handed out,
    // which keeps a later row's own code from being given away.
    EXPECT_EQ(Names(imp.SaveData(), "cn_Code"), (std::vector<std::string>{p + "0006", p + "0005", p + "0007"}));
    ASSERT_TRUE(imp.ImportToDB());
    // The phone is kept in c_customere and the code in c_customer, joined by the shared id. The
    // row looked up is the second one without a code, to show that its number was stored as it was
    // planned.
    const ISuperObject stored = SQLiteDB->QueryRow(
        "SELECT C.cn_Code FROM c_customer AS C INNER JOIN c_customere AS E ON E.cne_ID = C.cn_ID WHERE E.cne_PhnNum = ?",
        {TSqlArg(phone + "0003")});
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored.S("cn_Code"), p + "0007");
  }
}

// The names hold a slash, a single quote and a backslash, characters that could change on the way
// into the table. If the search and the stored form differed, the second round would offer the
// categories as new again.
TEST_F(ImportTest, OneNewCategoryServesManyRowsAndAStoredOneIsFoundByItsPlainName) {
  const std::vector<std::string> odd{"杯/壶", "O'Neil 杯", "左\\右"};
  for (int round = 0; round < 2; ++round) {
    // codes of their own each round (a code of the book is refused)
    TRows rows;
    // i % 3 gives each category three of the nine rows. The codes run from 0-0 to 0-8 and then
    // from 1-0 to 1-8.
    for (int i = 0; i < 9; ++i)
      rows.push_back(Cm(std::to_string(round) + "-" + std::to_string(i), "品" + std::to_string(i), odd[i % 3]));
    Book = CmmBook({rows});
    TCommdatImport imp;
    imp.Init(9004);
    ASSERT_TRUE(ToPage2(imp)) << (Tips.empty() ? "" : Tips.back());
    const ISuperObject types = imp.Request().A("T");
    if (round == 0) {
      ASSERT_EQ(types.Length(), 3u);
      EXPECT_EQ(types.At(0).S("ct_Name"), "杯/壶");
      EXPECT_EQ(types.At(1).S("ct_Name"), "O'Neil 杯");
      // Nine records must share three category ids. More would mean that a category was made once
      // per row.
      std::set<std::string> ids;
      for (const ISuperObject& r : imp.SaveData()) ids.insert(r.S("c_TypeID"));
      EXPECT_EQ(ids.size(), 3u);
      const ISuperObject group = TJons::GetJArrRow("Name", "新增类别", imp.DataTree());
      ASSERT_TRUE(group);
      EXPECT_EQ(group.I("ImgIdx"), 5);
      EXPECT_EQ(Names(group.A("Data"), "Name"), odd);
      ASSERT_TRUE(imp.ImportToDB());
    } else {
      EXPECT_EQ(types.Length(), 0u) << types.AsJSon();  // the second import finds what the first stored
    }
  }
  for (const std::string& name : odd) {
    // Names are stored in the form FilteredSqlStr gives them, so the search has to pass the name
    // through it too. RecoverySqlStr turns the stored text back for display.
    ISuperObject stored = SQLiteDB->Query("SELECT HEX(ct_ID) AS id FROM b_type WHERE ct_Type = 0 AND ct_Name = ?",
                                          {TSqlArg(FilteredSqlStr(name))});
    EXPECT_EQ(stored.Length(), 1u) << name;
  }
  // Nine and not eighteen, because the second round stops at page 2 and is never imported.
  EXPECT_EQ(Count("SELECT COUNT(*) AS n FROM b_cmmdt WHERE c_Name LIKE '品%'"), 9);
}

// Page 1 adds new categories to what it works with. If those of the first file stayed after going
// back, 新类甲 would be sent to the server along with 新类乙 although no row uses it.
TEST_F(ImportTest, PageOneStartsFromTheDictionariesAsRead) {
  Book = CmmBook({{Cm("1", "甲", "新类甲")}});
  TCommdatImport imp;
  imp.Init(9004);
  ASSERT_TRUE(ToPage2(imp));
  // the user goes back and chooses another file
  imp.PrevPage();
  imp.PrevPage();
  Book = CmmBook({{Cm("1", "甲", "新类乙")}});
  ASSERT_TRUE(ToPage2(imp));
  EXPECT_EQ(Names(imp.Request().A("T"), "ct_Name"), (std::vector<std::string>{"新类乙"}));
}

TEST_F(ImportTest, AMultiUnitTextIsAskedOncePerImportAndRefusedWithoutAnAnswer) {
  // Three spellings of the same pair: a plain comma, a full-width comma and a stray equals sign.
  // They count as one text, 个,盒, so the user is asked once and the answer serves all three rows.
  Book = CmmBook({{Cm("1", "甲", "", "个,盒"), Cm("2", "乙", "", "个，盒"), Cm("3", "丙", "", "个=,盒")},
                  {},
                  {},
                  {}});
  TCommdatImport imp;
  imp.Init(9004);
  ASSERT_TRUE(ToPage2(imp)) << (Tips.empty() ? "" : Tips.back());
  ASSERT_EQ(Asked.size(), 1u);
  EXPECT_EQ(Asked[0], "个,盒");
  for (const ISuperObject& r : imp.SaveData()) {
    EXPECT_EQ(r.S("c_Units"), "个(12:盒)");
    EXPECT_EQ(r.S("c_UnitBase"), "个");
    EXPECT_EQ(r.S("c_UnitIn"), "盒");
  }
  // One new unit entry for three commodities. The count in b_cmmdtunit after the import checks the
  // same in the table.
  ASSERT_EQ(imp.Request().A("U").Length(), 1u);
  ASSERT_TRUE(imp.ImportToDB());
  EXPECT_EQ(Count("SELECT COUNT(*) AS n FROM b_cmmdtunit WHERE cu_Unt = '个(12:盒)'"), 1);

  // Without an answer the ratio between the units is unknown, so page 1 refuses, the importer
  // stays there and no record is left to save.
  UnitAnswer = "";
  TCommdatImport next;
  next.Init(9004);
  Book = CmmBook({{Cm("4", "丁", "", "瓶,箱")}});
  EXPECT_FALSE(ToPage2(next));
  EXPECT_EQ(next.PageIndex(), 1);
  EXPECT_EQ(Tips.back(), cMsgImpUnitNeedRatio);
  EXPECT_EQ(next.SaveData().Length(), 0u);
}

// The counts follow from the values: two colours times two sizes make four variants, and the main
// row makes five records. The main row comes first and the colour changes slowest.
TEST_F(ImportTest, ASheetThreeCommodityWithTwoPropertiesOfTwoValuesGivesOneMainAndFourVariants) {
  std::vector<std::string> row = Cm("P1", "T恤", "", "件");
  row.push_back("");                                        // tag (10)
  // The colours are parted by a full-width comma and the sizes by a plain one, and both must be
  // split. 产地 has a name but an empty value, so it makes neither a variant nor an entry.
  for (const char* c : {"颜色", "红，蓝", "尺码", "S,L", "产地", ""}) row.push_back(c);  // 11 to 16
  row.push_back("99");                                      // price (17)
  Book = CmmBook({{}, {}, {}, {row}});
  TCommdatImport imp;
  imp.Init(9004);
  ASSERT_TRUE(ToPage2(imp)) << (Tips.empty() ? "" : Tips.back());
  const ISuperObject recs = imp.SaveData();
  ASSERT_EQ(recs.Length(), 5u);
  const ISuperObject main = recs.At(0);
  EXPECT_EQ(main.I("c_IsMain"), 1);
  EXPECT_EQ(main.S("c_PrName"), "颜色,尺码");  // a name without values does not count
  EXPECT_EQ(main.S("c_PrExcList"), "红/S,红/L,蓝/S,蓝/L");
  EXPECT_DOUBLE_EQ(main.D("c_Price"), 99);
  const std::vector<std::string> values{"红/S", "红/L", "蓝/S", "蓝/L"};
  for (int i = 1; i <= 4; ++i) {
    // A variant is tied to its main row by c_PID and numbered from 0 in c_CodeIdx, so record 1 has
    // index 0 and record 4 has index 3.
    EXPECT_EQ(recs.At(i).S("c_PID"), main.S("c_ID"));
    EXPECT_EQ(recs.At(i).I("c_IsMain"), 0);
    EXPECT_EQ(recs.At(i).I("c_CodeIdx"), i - 1);
    EXPECT_EQ(recs.At(i).S("c_PrValue"), values[i - 1]);
  }
  // the properties and their values as entries: 颜色 and 尺码 with two children each
  const ISuperObject types = imp.Request().A("T");
  // Each property is followed by its own values, and a value points to its property by ct_PID. A
  // parent thus comes before its children in the request.
  EXPECT_EQ(Names(types, "ct_Name"), (std::vector<std::string>{"颜色", "红", "蓝", "尺码", "S", "L"}));
  EXPECT_EQ(types.At(1).S("ct_PID"), types.At(0).S("ct_ID"));
  EXPECT_EQ(types.At(1).I("ct_Layer"), 1);
  ASSERT_TRUE(imp.ImportToDB());
  // The ids are text in the records but binary in the table, hence the x'...' literal.
  EXPECT_EQ(Count("SELECT COUNT(*) AS n FROM b_cmmdt WHERE c_PID = x'" + main.S("c_ID") + "'"), 4);
}

// The stored shelf life is not a plain count of days, so the test checks it through ShelToMonthDt:
// 365 days from 2026-03-01 must give 2027-03-01.
TEST_F(ImportTest, ShelfLifeDaysAreStoredInTheDaysFormAndTheWarningDaysAsRead) {
  std::vector<std::string> row = Cm("B1", "牛奶", "", "盒");
  for (const char* c : {"365", "30", "冷藏"}) row.push_back(c);  // 10 shelf days, 11 warning, 12 tag
  Book = CmmBook({{}, {}, {row}});
  TCommdatImport imp;
  imp.Init(9004);
  ASSERT_TRUE(ToPage2(imp)) << (Tips.empty() ? "" : Tips.back());
  const ISuperObject rec = imp.SaveData().At(0);
  EXPECT_EQ(rec.I("c_FineID"), 1);
  EXPECT_EQ(rec.I("c_ShelWDays"), 30);
  EXPECT_EQ(rec.S("c_Tag"), "冷藏");
  // a record holds the members of a new commodity, and State
  ISuperObject fresh;
  NewRowCmmdt(fresh);
  // Compares the names of the members with those of a new commodity, so a member added to
  // NewRowCmmdt and forgotten in the import, or the other way round, fails here.
  std::set<std::string> want{"State"}, have;
  for (const auto& [name, value] : fresh.Members()) want.insert(name);
  for (const auto& [name, value] : rec.Members()) have.insert(name);
  EXPECT_EQ(have, want);
  EXPECT_EQ(rec.S("c_Nature"), "商品");
  const TDateTime made = TFun::StrToDateA("2026-03-01");
  EXPECT_EQ(TFun::DateToStrA(TFun::ShelToMonthDt(made, static_cast<int>(rec.I("c_ShelDay")))), "2027-03-01");

  // a shelf life that is not above 0 stops page 1
  Book->Rows(2)[2][10] = "0";
  imp.PrevPage();
  imp.PrevPage();
  EXPECT_FALSE(ToPage2(imp));
  EXPECT_EQ(Tips.back(), "第3行保质期天数必须大于0！");
}

// Every member of each record page 1 builds, in its order, with its kind and
// its text ("<id>" for an id made on the page): each value stays under its
// own name, for an ordinary row with every cell filled, a shelf-life row and
// a row of properties with its variants.
TEST_F(ImportTest, PageOneRecordsHoldEveryMemberInItsOrderWithItsKind) {
  // Turns a record into lines of name, kind and text. Ids differ from run to run, so a text of 32
  // upper-case hex digits is shown as <id>; an empty id stays empty and can still be told from a
  // filled one.
  auto shape = [](const ISuperObject& rec) {
    std::vector<std::string> lines;
    for (const auto& [name, value] : rec.Members()) {
      std::string text = value.AsString();
      if (text.size() == 32 && text.find_first_not_of("0123456789ABCDEF") == std::string::npos) text = "<id>";
      lines.push_back(name + " " + TJons::GetJsonType(value) + " " + text);
    }
    return lines;
  };
  // the lines with the members named in changed as given there
  auto with = [](std::vector<std::string> lines, const std::vector<std::string>& changed) {
    // The name is compared together with the space after it, so "c_Code " does not also change
    // c_CodeIdx. The position of a line is kept. A name that matches no line changes nothing and
    // gives no sign of it, so the names must be spelled exactly.
    for (const std::string& c : changed)
      for (std::string& l : lines)
        if (l.compare(0, c.find(' ') + 1, c, 0, c.find(' ') + 1) == 0) l = c;
    return lines;
  };
  // Every cell except the two blank ones holds a different text, and the six prices differ as
  // well, so a value read from the wrong column shows up under the wrong name.
  const std::vector<std::string> plain{"",    "M1",   "水杯", "",   "6901", "牌甲", "产地甲", "500ml", "类甲",
                                       "个",  "新品", "12.5", "10", "11",   "11.5", "12",     "9",     "备注"};
  std::vector<std::string> shelf = Cm("B1", "牛奶", "类乙", "盒");
  // On this sheet the price comes after the tag, in column 13, and so 8 is the price.
  for (const char* c : {"365", "30", "冷藏", "8"}) shelf.push_back(c);
  std::vector<std::string> variant = Cm("P1", "T恤", "", "件");
  // Two colours and one size give two variants. The third pair of property cells is empty, and the
  // price is in column 17.
  for (const char* c : {"", "颜色", "红，蓝", "尺码", "S", "", "", "99"}) variant.push_back(c);
  Book = CmmBook({{plain}, {}, {shelf}, {variant}});
  TCommdatImport imp;
  imp.Init(9004);
  ASSERT_TRUE(ToPage2(imp)) << (Tips.empty() ? "" : Tips.back());
  const ISuperObject recs = imp.SaveData();
  std::vector<std::vector<std::string>> shapes;
  for (const ISuperObject& r : recs) shapes.push_back(shape(r));

  // The full list for the ordinary row. The expected lists of the other kinds are made from it by
  // naming only what differs, so a change to a member here carries over to them.
  const std::vector<std::string> plainWant{
      "c_ID stString <id>",        "c_PID stString ",           "c_IsMain stInt 1",
      "c_Code stString M1",        "c_MCode stString M1",       "c_CodeIdx stInt 0",
      "c_Name stString 水杯",      "c_BarCode stString 6901",   "c_Abbr stString sb",
      "c_Spec stString 500ml",     "c_PrName stString ",        "c_PrValue stString ",
      "c_UnitsID stString <id>",   "c_Units stString 个",       "c_UnitBase stString 个",
      "c_UnitIn stString 个",      "c_UnitOut stString 个",     "c_TypeID stString <id>",
      "c_Tag stString 新品",       "c_BrandID stString <id>",   "c_DIMID stString <id>",
      "c_Nature stString 商品",    "c_FineID stInt 0",          "c_FineNM stString 否",
      "c_UnitMTID stString ",      "c_CostAccID stInt 0",       "c_CostAccNM stString 系统默认",
      "c_TaxRate stDouble 0",      "c_Price stDouble 12.5",     "c_PrcWTO stDouble 10",
      "c_PrcVIP stDouble 11",      "c_PrcNET stDouble 11.5",    "c_PrcCHAN stDouble 12",
      "c_PrcLOW stDouble 9",       "c_ShelDay stInt 0",         "c_ShelWDays stInt 0",
      "c_PrExcList stString ",     "c_Node stString 备注",      "State stInt 1"};
  // The shelf-life row and the property row fill in the retail price only; the other five prices
  // are then 0.
  const std::vector<std::string> noPrices{"c_PrcWTO stDouble 0", "c_PrcVIP stDouble 0", "c_PrcNET stDouble 0",
                                          "c_PrcCHAN stDouble 0", "c_PrcLOW stDouble 0"};
  // The category and its <id> are kept from the ordinary row because this row has a category too.
  // Brand and origin are empty here, so their ids are empty. The 365 days of the cell are stored
  // as 3651.
  const std::vector<std::string> shelfWant = with(
      with(plainWant, {"c_Code stString B1", "c_MCode stString B1", "c_Name stString 牛奶", "c_BarCode stString ",
                       "c_Abbr stString nn", "c_Spec stString ", "c_Units stString 盒", "c_UnitBase stString 盒",
                       "c_UnitIn stString 盒", "c_UnitOut stString 盒", "c_Tag stString 冷藏",
                       "c_BrandID stString ", "c_DIMID stString ", "c_FineID stInt 1",
                       "c_FineNM stString 保质期/批号", "c_Price stDouble 8", "c_ShelDay stInt 3651",
                       "c_ShelWDays stInt 30", "c_Node stString "}),
      noPrices);
  // No category, brand or origin is given, so those ids are empty. The main row carries the names
  // of the properties and the list of combinations, while c_PrValue stays empty until the
  // variants.
  const std::vector<std::string> mainWant = with(
      with(plainWant, {"c_Code stString P1", "c_MCode stString P1", "c_Name stString T恤", "c_BarCode stString ",
                       "c_Abbr stString Tx", "c_Spec stString ", "c_PrName stString 颜色,尺码",
                       "c_Units stString 件", "c_UnitBase stString 件", "c_UnitIn stString 件",
                       "c_UnitOut stString 件", "c_TypeID stString ", "c_Tag stString ", "c_BrandID stString ",
                       "c_DIMID stString ", "c_Price stDouble 99", "c_PrExcList stString 红/S,蓝/S",
                       "c_Node stString "}),
      noPrices);
  // the variants: the main's members, their own id, their main's and their values
  const std::vector<std::string> firstWant =
      with(mainWant, {"c_PID stString <id>", "c_IsMain stInt 0", "c_PrValue stString 红/S"});
  // Built from the first variant, as only the index and the values differ between the two.
  const std::vector<std::string> secondWant = with(firstWant, {"c_CodeIdx stInt 1", "c_PrValue stString 蓝/S"});
  EXPECT_EQ(shapes, (std::vector<std::vector<std::string>>{plainWant, shelfWant, mainWant, firstWant, secondWant}));
  ASSERT_EQ(recs.Length(), 5u);
  // The lines show ids merely as <id>, so which id is which has to be checked apart: the variant
  // points to its main row, and the two variants have ids of their own.
  EXPECT_EQ(recs.At(3).S("c_PID"), recs.At(2).S("c_ID"));
  EXPECT_NE(recs.At(3).S("c_ID"), recs.At(4).S("c_ID"));
}

// The earphones are the second row of their sheet, hence row 4. Asked stays empty: the row is
// refused before the user is bothered with a question about its units.
TEST_F(ImportTest, SerialNumbersWithSeveralUnitsStopPageOne) {
  Book = CmmBook({{}, {Cm("S1", "手机", "", "台"), Cm("S2", "耳机", "", "个,盒")}});
  TCommdatImport imp;
  imp.Init(9004);
  EXPECT_FALSE(ToPage2(imp));
  EXPECT_EQ(Tips.back(), std::string("第4行") + cMsgImpSNMultUnit);
  EXPECT_TRUE(Asked.empty());
}

TEST_F(ImportTest, PartnerRecordsTakeTheirSideAndPriceTypeAndRefuseAPhoneInUse) {
  // The caption decides the price type: 零售价 1, 最低限价 2, 批发价 3, VIP价 4, 网商价 5, 渠道价 6. An empty
  // caption counts as 零售价.
  struct TCase {
    int Group;
    const char* Caption;
    int PriceTp;
  } cases[] = {{8001, "零售价", 1}, {8001, "", 1}, {8001, "批发价", 3}, {8002, "VIP价", 4}, {8002, "渠道价", 6},
               {8002, "最低限价", 2}, {8001, "网商价", 5}};
  int n = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Group) + " " + c.Caption);
    const std::string phone = "1380000" + std::to_string(1000 + n++);
    Book = std::make_unique<TImportGrid>();
    // Row 3 is the example person and is skipped, which leaves one record. Category, source and
    // price caption are in columns 9 to 11.
    Book->AddSheet("往来单位", {{c.Group == 8001 ? "A8001" : "A8002"},
                            {},
                            {"", "K0", cImportExamplePerson, "", "", "", "13900000000"},
                            {"", "K1", "李雷", "", "男", "", phone, "", "", "老客户", "转介绍", c.Caption}});
    TCustImport imp;
    imp.Init(c.Group);
    ASSERT_TRUE(ToPage2(imp)) << (Tips.empty() ? "" : Tips.back());
    ASSERT_EQ(imp.SaveData().Length(), 1u);
    const ISuperObject rec = imp.SaveData().At(0);
    EXPECT_EQ(rec.I("cn_IsCust"), c.Group == 8001 ? 1 : 0);
    EXPECT_EQ(rec.I("cn_IsSupp"), c.Group == 8002 ? 1 : 0);
    EXPECT_EQ(rec.I("cn_PriceTp"), c.PriceTp);
    EXPECT_EQ(rec.S("cn_Abbr"), "ll");
    EXPECT_EQ(rec.S("cne_ID"), rec.S("cn_ID"));
    EXPECT_EQ(rec.S("cne_CTime").size(), 10u);  // the date only
    EXPECT_EQ(rec.S("cne_ZTime").size(), 19u);
    EXPECT_TRUE(rec.Has("cne_C_12"));
    const ISuperObject types = imp.Request().A("T");
    ASSERT_EQ(types.Length(), 2u);
    // The category's type depends on the side, 2 for customers and 1 for suppliers, while the
    // source 转介绍 is type 15 on both.
    EXPECT_EQ(types.At(0).I("ct_Type"), c.Group == 8001 ? 2 : 1);
    EXPECT_EQ(types.At(1).I("ct_Type"), 15);
  }

  // a phone used twice in the file, and one already on the same side of the book
  SQLiteDB->IgnoreSync(diCust, ISuperObject::Parse(R"({"cn_ID":"A1000000000000000000000000000001","cn_IsCust":1,
    "cn_Name":"老王","State":1,"UserCode":)" + std::to_string(Demo->Ctx().E_ID()) + R"(,"AccBookID":)" +
                                                   std::to_string(Demo->Ctx().B_ID()) + "}"));
  SQLiteDB->IgnoreSync(diCustE, ISuperObject::Parse(R"({"cne_ID":"A1000000000000000000000000000001",
    "cne_PhnNum":"13711112222","State":1,"UserCode":)" + std::to_string(Demo->Ctx().E_ID()) + R"(,"AccBookID":)" +
                                                    std::to_string(Demo->Ctx().B_ID()) + "}"));
  // 甲 has the phone of the stored customer 老王, and 丙 repeats the phone of 乙. Only the later row of
  // a repeated pair is named, so row 4 is never reported.
  for (int group : {8001, 8002}) {
    Book = std::make_unique<TImportGrid>();
    Book->AddSheet("往来单位", {{group == 8001 ? "A8001" : "A8002"},
                            {},
                            {"", "", "甲", "", "", "", "13711112222"},
                            {"", "", "乙", "", "", "", "13633334444"},
                            {"", "", "丙", "", "", "", "13633334444"}});
    TCustImport imp;
    imp.Init(group);
    EXPECT_FALSE(ToPage2(imp));
    // the book's phone counts only for customers, the side it is on
    EXPECT_EQ(Tips.back(), group == 8001 ? "第3、5行电话号码已存在！" : "第5行电话号码已存在！");
  }
}

// Follows one partner of each side from the sheet to the local tables. The columns after the price
// caption hold province, city and address.
TEST_F(ImportTest, PartnersGoThroughTheServerIntoTheLocalTablesOnTheirSide) {
  for (int group : {8001, 8002}) {
    SCOPED_TRACE(group);
    const std::string phone = group == 8001 ? "13500000001" : "13500000002";
    Book = std::make_unique<TImportGrid>();
    Book->AddSheet("往来单位", {{group == 8001 ? "A8001" : "A8002"},
                            {},
                            {"", "P" + std::to_string(group), "周到", "", "女", "周记", phone, "", "", "老客户/VIP",
                             "网络", "批发价", "浙江", "杭州", "西湖路1号"}});
    TCustImport imp;
    imp.Init(group);
    ASSERT_TRUE(ToPage2(imp)) << (Tips.empty() ? "" : Tips.back());
    ASSERT_TRUE(imp.ImportToDB()) << (Tips.empty() ? "" : Tips.back());
    // The category is joined with LEFT JOIN, so a partner whose category was not stored still
    // gives a row and fails at the name, where the cause is easier to see.
    const ISuperObject row = SQLiteDB->QueryRow(
        "SELECT C.cn_IsCust, C.cn_IsSupp, C.cn_PriceTp, E.cne_CTime, E.cne_Adr, T.ct_Name, T.ct_Type "
        "FROM c_customer AS C INNER JOIN c_customere AS E ON E.cne_ID = C.cn_ID "
        "LEFT JOIN b_type AS T ON T.ct_ID = C.cn_TypeID WHERE E.cne_PhnNum = ?",
        {TSqlArg(phone)});
    ASSERT_TRUE(row);
    EXPECT_EQ(row.I("cn_IsCust"), group == 8001 ? 1 : 0);
    EXPECT_EQ(row.I("cn_IsSupp"), group == 8002 ? 1 : 0);
    EXPECT_EQ(row.I("cn_PriceTp"), 3);
    EXPECT_EQ(row.S("cne_CTime"), TodayText());
    EXPECT_EQ(row.S("cne_Adr"), "西湖路1号");
    EXPECT_EQ(RecoverySqlStr(row.S("ct_Name")), "老客户/VIP");
    EXPECT_EQ(row.I("ct_Type"), group == 8001 ? 2 : 1);
  }
}

TEST_F(ImportTest, ResourcesGoThroughTheServerIntoTheLocalTable) {
  std::vector<std::string> row{"", "A级", "韩梅梅", "", "女", "某公司", "13812345678", "", "", "展会", "", "", ""};
  // The thirteen free fields start at column 13, so 自定义12 is in column 25 and must arrive in
  // crn_C_12. Checking the last one shows that none before it was skipped.
  for (int k = 0; k <= 12; ++k) row.push_back("自定义" + std::to_string(k));
  Book = std::make_unique<TImportGrid>();
  Book->AddSheet("资源", {{"A8010"}, {}, row});
  TCrmCustImport imp;
  imp.Init(8010);
  ASSERT_TRUE(ToPage2(imp)) << (Tips.empty() ? "" : Tips.back());
  // Goes on to page 3 before the import, where the other tests import straight from page 2.
  EXPECT_EQ(imp.NextPage(), 3);
  ASSERT_TRUE(imp.ImportToDB()) << (Tips.empty() ? "" : Tips.back());
  const ISuperObject stored = SQLiteDB->ExecQry(
      "SELECT crn_Name, crn_Abbr, crn_C_12, crn_CTimeAvgLen, UpdateCt FROM c_crmcust WHERE crn_PhnNum = '13812345678'");
  ASSERT_EQ(stored.Length(), 1u);
  EXPECT_EQ(stored.At(0).S("crn_Name"), "韩梅梅");
  EXPECT_EQ(stored.At(0).S("crn_Abbr"), "hmm");
  EXPECT_EQ(stored.At(0).S("crn_C_12"), "自定义12");
  EXPECT_GT(stored.At(0).I("UpdateCt"), 0);  // a row from the server
  EXPECT_EQ(Count("SELECT COUNT(*) AS n FROM b_type WHERE ct_Type = 7 AND ct_Name = 'A级'"), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) AS n FROM b_type WHERE ct_Type = 15 AND ct_Name = '展会'"), 1);

  // the same phone again is refused
  TCrmCustImport again;
  again.Init(8010);
  // Book has not changed, so the same row is read again and its phone is now in the table.
  EXPECT_FALSE(ToPage2(again));
  EXPECT_EQ(Tips.back(), "第3行电话号码已存在！");
}

TEST_F(ImportTest, WorkbooksAreReadByContentAndKeepTheirNamesUntilTheImport) {
  TImportBase::SetBookOpener(nullptr);  // the workbook reader
  // The second code is long enough for AsWorkbook to write it as a number, the first stays text,
  // so both kinds of cell are read.
  Book = CmmBook({{Cm("1", "壶甲", "厨具"), Cm("13800000000", "壶乙", "厨具")}});
  struct TCase {
    const char* Name;
    bool ConstantMemory;
  } cases[] = {{"模板.xlsx", false}, {"内联.xlsx", true}, {"其实是xlsx.xls", false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    File = Dir.File(c.Name);
    ASSERT_TRUE(MakeXlsx(File, AsWorkbook(*Book), c.ConstantMemory));
    TCommdatImport imp;
    imp.Init(9004);
    ASSERT_TRUE(ToPage2(imp)) << (Tips.empty() ? "" : Tips.back());
    EXPECT_EQ(Names(imp.SaveData(), "c_Name"), (std::vector<std::string>{"壶甲", "壶乙"}));
    // A number of eleven digits must come back without an exponent or a decimal part, or the code
    // would not be the one typed.
    EXPECT_EQ(imp.SaveData().At(1).S("c_MCode"), "13800000000");  // a number as its digits
    EXPECT_TRUE(std::ifstream(File).good());  // read where it is, under its own name
  }
  // the last one through to the local table
  TCommdatImport imp;
  // The loop stopped at page 2 each time, so the book holds none of these codes yet. File still
  // names the last case, the workbook with the .xls ending.
  imp.Init(9004);
  ASSERT_TRUE(ToPage2(imp));
  ASSERT_TRUE(imp.ImportToDB());
  EXPECT_EQ(Count("SELECT COUNT(*) AS n FROM b_cmmdt WHERE c_Name IN ('壶甲', '壶乙')"), 2);

  // a damaged file: the reader's message, the file as it was
  File = Dir.File("坏的.xlsx");
  // The first four bytes are those of a zip archive, which an xlsx file is, so the content looks
  // right at its start and fails only on reading further. The temporary stream closes the file at
  // the end of the statement.
  std::ofstream(File) << "PK\x03\x04 not a workbook";
  TCommdatImport bad;
  bad.Init(9004);
  EXPECT_FALSE(ToPage2(bad));
  EXPECT_EQ(Tips.back(), "文件损坏或格式与内容不符！");
  EXPECT_TRUE(std::ifstream(File).good());
}

// Builds each template in memory as a user would get it, with codes, titles and examples and no
// data. Reaching the message about missing rows proves two things: the head check passed, and no
// example was taken for data.
TEST_F(ImportTest, TheServedTemplatesPassTheHeadCheckAndTheirExampleRowsAreSkipped) {
  for (const TImportTemplate& t : ImportTemplates()) {
    SCOPED_TRACE(t.Group);
    Book = std::make_unique<TImportGrid>();
    for (const TImportSheet& sheet : t.Sheets) {
      TRows rows{{sheet.Code}, {""}, {""}};
      for (const TImportColumn& c : sheet.Columns) {
        rows[1].push_back(c.Title);
        rows[2].push_back(c.Example);
      }
      Book->AddSheet(sheet.Name, rows);
    }
    std::unique_ptr<TImportBase> imp;
    // Groups other than 9004 and 8010 are partner imports; TCustImport learns its side from Init.
    if (t.Group == 9004) imp = std::make_unique<TCommdatImport>();
    else if (t.Group == 8010) imp = std::make_unique<TCrmCustImport>();
    else imp = std::make_unique<TCustImport>();
    imp->Init(t.Group);
    EXPECT_EQ(imp->TypeName(), t.TypeName);
    EXPECT_EQ(imp->SheetCount(), static_cast<int>(t.Sheets.size()));
    imp->SetFileName(File);
    EXPECT_EQ(imp->NextPage(), 0);
    EXPECT_EQ(Tips.back(), cMsgImpNoRows);  // nothing but the examples
  }
  // Boxes.front() is evaluated only when the assertion fails, and then there is at least one box.
  EXPECT_TRUE(Boxes.empty()) << Boxes.front();
}

TEST_F(ImportTest, TheServerRefusesAWholeImportForOneBadRowAndNothingIsWritten) {
  // This id belongs to the good row that stands first in each case. Finding it in the table
  // afterwards would mean that part of a refused import was written.
  const std::string good = "C5000000000000000000000000000001";
  struct TCase {
    const char* What;
    std::string Rows;
  } cases[] = {
      {"an id that is not one", R"([{"c_ID":"C5000000000000000000000000000001","c_Name":"好"},{"c_ID":"x'00'","c_Name":"坏"}])"},
      {"a variant of no main row", R"([{"c_ID":"C5000000000000000000000000000001","c_Name":"好"},
         {"c_ID":"C5000000000000000000000000000002","c_PID":"C5000000000000000000000000000009","c_Name":"坏"}])"},
      {"a row without a name", R"([{"c_ID":"C5000000000000000000000000000001","c_Name":"好"},{"c_ID":"C5000000000000000000000000000003"}])"},
      {"an entry without a name",
       R"([{"c_ID":"C5000000000000000000000000000001","c_Name":"好"}],"T":[{"ct_ID":"75000000000000000000000000000001","ct_Type":0}])"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    // Posts the rows directly, without the importer's pages, so the refusal comes from the
    // receiving side's own checks. Rows is spliced in after "C":, which lets the last case close
    // the list and add its own "T".
    const ISuperObject answer =
        DataPostEx.Exe("CmmdtDBSave", "ExBatImport", ISuperObject::Parse(std::string(R"({"C":)") + c.Rows + "}"), true);
    EXPECT_FALSE(TJons::BV(answer, "Result"));
    EXPECT_EQ(TJons::S(answer, "ResultMess"), "导入数据有误！");
    EXPECT_EQ(Count("SELECT COUNT(*) AS n FROM b_cmmdt WHERE c_ID = x'" + good + "'"), 0);
  }
  // An empty list is refused with a message of its own and is not reported as faulty data.
  const ISuperObject empty = DataPostEx.Exe("CrmDBSave", "ExBatImport", ISuperObject::Parse(R"({"C":[]})"), true);
  EXPECT_FALSE(TJons::BV(empty, "Result"));
  EXPECT_EQ(TJons::S(empty, "ResultMess"), "没有可导入的数据！");
}

TEST_F(ImportTest, AnImportedFileIsRenamedWithTheMarkAndKeepsItsExtension) {
  // The blank inside the mark becomes an underscore, and the mark goes between the name and the
  // extension. The new path is returned, so the caller can tell where the file went.
  const std::string moved = TImportBase::RenameImported(File, "12月13日 09时30分");
  EXPECT_EQ(moved, Dir.File("商品导入12月13日_09时30分 导入成功.xlsx"));
  EXPECT_FALSE(std::ifstream(File).good());
  EXPECT_TRUE(std::ifstream(moved).good());
  EXPECT_EQ(TImportBase::RenameImported(File, "x"), "");  // gone: nothing to move
}

}  // namespace
