// The import templates the build writes (db/mktemplates): the code in A1,
// the titles and the example row of every sheet read back through the
// workbook reader; and a template downloaded from the real stand-in server
// with the downloader of updates, its digest checked.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/uDownFile.h"
#include "masterdata/uImportTemplate.h"
#include "platform/WorkbookReader.h"
#include "support/FileBytes.h"
#include "support/MainThreadLoop.h"
#include "support/StandInServer.h"
#include "support/TestDB.h"
#include "support/ZipMaker.h"

namespace {

namespace fs = std::filesystem;

std::string Str(const QString& s) { return s.toStdString(); }

std::string TemplatesDir() { return TestProgramDir() + "/templates"; }

// The digests the build wrote beside the archives.
std::map<std::string, std::string> Digests() {
  const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(ReadAll(TemplatesDir() + "/sha256.json"))).object();
  std::map<std::string, std::string> m;
  for (auto it = o.begin(); it != o.end(); ++it) m[it.key().toStdString()] = it.value().toString().toStdString();
  return m;
}

// The workbook of a built archive, unpacked into dir.
std::string Unpacked(const TTempDir& dir, int group) {
  std::string err;
  EXPECT_TRUE(UnzipTo(TemplatesDir() + "/" + std::to_string(group) + ".zip", dir.Path(), {}, err)) << err;
  return dir.File(std::to_string(group));
}

// Checks a workbook against its description.
void ExpectTemplate(const std::string& file, const TImportTemplate& t) {
  hsp::TWorkbookReader r;
  ASSERT_TRUE(r.Open(QString::fromStdString(file))) << file;
  ASSERT_EQ(r.SheetCount(), static_cast<int>(t.Sheets.size()));
  for (int s = 0; s < r.SheetCount(); ++s) {
    const TImportSheet& sh = t.Sheets[static_cast<size_t>(s)];
    SCOPED_TRACE(sh.Name);
    EXPECT_EQ(Str(r.SheetName(s)), sh.Name);
    EXPECT_EQ(Str(r.CellText(s, 1, 1)), sh.Code);
    EXPECT_EQ(r.LastRow(s), 3);
    for (size_t i = 0; i < sh.Columns.size(); ++i) {
      const int col = static_cast<int>(i) + 2;
      EXPECT_EQ(Str(r.CellText(s, col, 2)), sh.Columns[i].Title) << "column " << col;
      EXPECT_EQ(Str(r.CellText(s, col, 3)), sh.Columns[i].Example) << "column " << col;
    }
    EXPECT_EQ(Str(r.CellText(s, static_cast<int>(sh.Columns.size()) + 2, 2)), "");
  }
}

}  // namespace

// Codes, sheet names, widths and the columns the importers read, as fixed
// text: a change of the description that breaks an importer shows here.
TEST(ImportTemplates, CodesTitlesAndExampleRows) {
  struct TSheetWant {
    std::string Code, Name;
    size_t LastCol;  // the last column read, counted from 0 (column A is 0)
    std::map<int, std::string> Titles, Examples;
  };
  const std::map<int, std::vector<TSheetWant>> want = {
      {8001, {{"A8001", "客户资料", 27, {{2, "名称*"}, {6, "手机号码*"}, {9, "客户类别"}, {11, "价格类型"}, {15, "自定义字段1"}},
               {{2, "举例张三"}, {6, "13800138000"}}}}},
      {8002, {{"A8002", "供应商资料", 27, {{2, "名称*"}, {9, "供应商类别"}, {27, "自定义字段13"}}, {{2, "举例张三"}}}}},
      {8010, {{"A8010", "客户资源", 25, {{1, "资源等级"}, {2, "姓名*"}, {6, "手机号码*"}, {9, "来源"}, {25, "自定义字段13"}},
               {{2, "举例张三"}, {6, "13800138000"}}}}},
      {9004,
       {{"A90040", "普通商品", 17, {{2, "商品名称*"}, {9, "计量单位*"}, {10, "标签"}, {11, "零售价"}, {16, "最低限价"}, {17, "备注"}},
         {{2, "举例商品"}}},
        {"A90041", "序列号商品", 17, {{2, "商品名称*"}, {9, "计量单位*"}, {17, "备注"}}, {{2, "举例商品"}}},
        {"A90042", "批次保质期商品", 19,
         {{10, "保质期（天）*"}, {11, "预警天数*"}, {12, "标签*"}, {13, "零售价"}, {19, "备注"}}, {{2, "举例商品"}, {10, "365"}}},
        {"A90043", "多属性商品", 23, {{10, "标签"}, {11, "属性名1"}, {16, "属性值3"}, {17, "零售价"}, {23, "备注"}},
         {{2, "举例商品"}, {12, "红,蓝"}}}}}};
  ASSERT_EQ(ImportTemplates().size(), want.size());
  for (const auto& [group, sheets] : want) {
    SCOPED_TRACE(group);
    const TImportTemplate* t = FindImportTemplate(group);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->Sheets.size(), sheets.size());
    TTempDir dir;
    const std::string file = Unpacked(dir, group);
    ExpectTemplate(file, *t);
    hsp::TWorkbookReader r;
    ASSERT_TRUE(r.Open(QString::fromStdString(file)));
    for (size_t s = 0; s < sheets.size(); ++s) {
      const TSheetWant& w = sheets[s];
      const int sh = static_cast<int>(s);
      EXPECT_EQ(Str(r.CellText(sh, 1, 1)), w.Code);
      EXPECT_EQ(Str(r.SheetName(sh)), w.Name);
      EXPECT_EQ(t->Sheets[s].Columns.size(), w.LastCol);
      // the reader counts columns from 1, the importers from 0
      for (const auto& [col, title] : w.Titles) EXPECT_EQ(Str(r.CellText(sh, col + 1, 2)), title) << w.Code << " " << col;
      for (const auto& [col, text] : w.Examples) EXPECT_EQ(Str(r.CellText(sh, col + 1, 3)), text) << w.Code << " " << col;
    }
  }
  EXPECT_EQ(FindImportTemplate(9003), nullptr);
}

// The archives hold one entry named after the group, and the digests beside
// them match.
TEST(ImportTemplates, ArchivesAndDigests) {
  const auto digests = Digests();
  ASSERT_EQ(digests.size(), ImportTemplates().size());
  for (const TImportTemplate& t : ImportTemplates()) {
    const std::string name = std::to_string(t.Group), zip = TemplatesDir() + "/" + name + ".zip";
    std::vector<TZipEntry> entries;
    std::string err;
    ASSERT_TRUE(ReadZipEntries(zip, entries, err)) << err;
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Name, name);
    EXPECT_EQ(digests.at(name), FileSha256(zip));
  }
}

// A template downloaded from the stand-in server as the import wizard does:
// "/2019/fileddll/9004.zip" unpacked into the chosen name, digest checked; a
// wrong digest leaves no file.
TEST(ImportTemplates, DownloadFromTheStandInServer) {
  EnsureCoreApp();
  TTempDir data, dir;
  TStandInServer srv(data.Path());
  srv.Start();
  const std::string local = dir.File("商品导入模板.xlsx");
  struct TRun {
    std::vector<std::string> Done;
    bool Final() const { return !Done.empty() && Done.back() != cDownOk; }
  };
  auto fetch = [&](int group, const std::string& file, const std::string& sha) {
    TRun run;
    TDownFile df;
    EXPECT_TRUE(df.Start(std::to_string(group), file, [](const std::string&, int64_t, int64_t) {},
                         [&](const std::string& t) { run.Done.push_back(t); }, "", sha));
    EXPECT_TRUE(PumpEventsUntil([&] { return run.Final(); }, std::chrono::seconds(60)));
    return run.Done;
  };
  EXPECT_EQ(fetch(9004, local, Digests().at("9004")), (std::vector<std::string>{cDownOk, cDownDone}));
  ExpectTemplate(local, *FindImportTemplate(9004));
  EXPECT_FALSE(fs::exists(dir.File("9004")));
  EXPECT_FALSE(fs::exists(local + ".zip"));

  const std::string other = dir.File("客户导入模板.xlsx");
  EXPECT_EQ(fetch(8001, other, std::string(64, '0')), std::vector<std::string>{cDownFail});
  EXPECT_FALSE(fs::exists(other));
  EXPECT_EQ(fetch(8001, other, Digests().at("8001")), (std::vector<std::string>{cDownOk, cDownDone}));
  ExpectTemplate(other, *FindImportTemplate(8001));

  // an archive of the same name in the server's files folder is served first
  const std::string own = data.Path() + "/fileddll/8010.zip";
  MakeZip(own, {{"8010", "own template"}});
  const std::string third = dir.File("资源导入模板.xlsx");
  EXPECT_EQ(fetch(8010, third, FileSha256(own)), (std::vector<std::string>{cDownOk, cDownDone}));
  EXPECT_EQ(ReadAll(third), "own template");
}
