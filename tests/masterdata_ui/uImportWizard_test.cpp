// The import wizard offscreen against the stand-in server: opened by "T_Input"
// of the commodity list (the list route base's import hook installed at
// start-up), driven through its four pages by clicks, rendered to PNG, and
// the list shows the imported commodity afterwards.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uDownFile.h"
#include "core/uLocalDB.h"
#include "core/uSQLiteDB.h"
#include "masterdata/uCommdatImport.h"
#include "masterdata/uImportWizard.h"
#include "masterdata/uMasterdataRoutes.h"
#include "masterdata/uMasterdataScreens.h"
#include "masterdata/uUpdateDownFile.h"
#include "platform/DataGrid.h"
#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"
#include "support/DialogDriver.h"
#include "support/FileBytes.h"
#include "support/GuiTest.h"
#include "support/ListPage.h"
#include "support/MainThreadLoop.h"
#include "support/StandInServer.h"
#include "support/TestDB.h"
#include "support/TestTips.h"
#include "support/WorkbookMaker.h"
#include "support/ZipMaker.h"
#include "ui/uDialog.h"
#include "ui/uGrid.h"
#include "ui/uGridData.h"
#include "ui/uInvList.h"
#include "ui/uInvListF.h"

namespace {

// A commodity template as the download serves it (code in A1, titles, the
// example row) with the rows on its first sheet, written with libxlsxwriter.
bool WriteTemplate(const std::string& zFile, const std::vector<std::vector<std::string>>& zRows) {
  const char* codes[] = {"A90040", "A90041", "A90042", "A90043"};
  const char* names[] = {"普通商品", "序列号商品", "保质期商品", "多属性商品"};
  std::vector<TWbSheet> sheets;
  for (int i = 0; i < 4; ++i) {
    TWbSheet sheet{names[i], {WbText(1, 1, codes[i]), WbText(2, 2, "编号"), WbText(3, 2, "名称"),
                              WbText(3, 3, cImportExampleCmmdt), WbText(10, 3, "个")}};
    if (i == 0)
      for (size_t r = 0; r < zRows.size(); ++r)
        for (size_t c = 0; c < zRows[r].size(); ++c)
          if (!zRows[r][c].empty())
            sheet.Cells.push_back(WbText(static_cast<int>(c) + 1, static_cast<int>(r) + 4, zRows[r][c]));
    sheets.push_back(sheet);
  }
  return MakeXlsx(zFile, sheets);
}

bool Has(const TipLog& log, const std::string& text) {
  for (const std::string& t : log.tips)
    if (t == text) return true;
  return false;
}

void Shot(QWidget* w, const std::string& name) {
  QDir().mkpath(QStringLiteral("/tmp/imp-png"));
  w->grab().save(QString::fromStdString("/tmp/imp-png/" + name + ".png"));
}

class ImportWizardScreen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnsureGuiApp();
    RegisterLogonDBSave();
    RegisterMasterdataRoutes();
    RegisterMasterdataScreens();
  }
  void SetUp() override {
    DataPostEx.SetLocalRunner([](const std::string& req, std::string& ans) { TLocalDB().LocalData(req, ans); });
    demo = std::make_unique<TDemoServer>();
    ASSERT_TRUE(demo->Reply().B("Result"));
    RecCatalog = &catalog;
    catalog.CheckDB();
    file = dir.File("商品 导入.xlsx");
  }
  void TearDown() override {
    for (auto& w : keep) delete w.data();
    RecCatalog = nullptr;
    demo.reset();
    DataPostEx.SetLocalRunner(nullptr);
  }

  // Clicks "下一步" and waits for the page it leads to.
  static bool Next(TFImportWizard* w, int page) {
    QTest::mouseClick(w->SBtn_NextOk, Qt::LeftButton);
    return PumpEventsUntil([&] { return w->pMain->currentIndex() == page && !w->IsWaitOpen(); });
  }

  std::unique_ptr<TDemoServer> demo;
  TRecNo catalog;
  TTempDir dir;
  std::string file;
  std::vector<QPointer<QWidget>> keep;
};

TEST_F(ImportWizardScreen, TInputOnTheCommodityListImportsThroughFourPagesAndTheListShowsTheRows) {
  ASSERT_TRUE(WriteTemplate(file, {{"", "D01", "导入水壶", "", "", "", "", "1L", "厨具/壶", "个"},
                                   {"", "D02", "导入水壶", "", "", "", "", "2L", "厨具/壶", "个"}}));
  TFrInvList* page = ShowListPage(9004, 1100, 420, keep);
  ASSERT_TRUE(PumpEventsUntil([&] { return page->InitIsRead() && ListReadsDone(page); }));
  auto* input = page->findChild<QAbstractButton*>(QStringLiteral("T_Input"));
  ASSERT_NE(input, nullptr);

  TipLog tips;
  std::vector<std::string> seen;
  TModalDriver driver([&](QDialog* d) {
    auto* w = qobject_cast<TFImportWizard*>(d);
    if (!w) return 0;
    ShowForDriving(d);
    seen.push_back(w->windowTitle().toStdString());
    EXPECT_FALSE(w->SBtn_Previ->isEnabled());
    Shot(w, "wizard-0-file");
    w->SetFileName(file);
    EXPECT_TRUE(Next(w, 1));
    EXPECT_EQ(w->sListView1->topLevelItemCount(), 6);  // the renamed name, the four sheets, the total
    EXPECT_EQ(w->lblTipStep1->text().toStdString(), w->Importer()->TipStep());
    Shot(w, "wizard-1-check");
    EXPECT_TRUE(Next(w, 2));
    EXPECT_GE(w->sTreeViewEx1->topLevelItemCount(), 1);
    Shot(w, "wizard-2-other");
    EXPECT_TRUE(Next(w, 3));
    EXPECT_FALSE(w->SBtn_NextOk->isEnabled());
    EXPECT_TRUE(PumpEventsUntil([&] { return w->btnDone->isEnabled(); }));  // the server answers
    EXPECT_TRUE(w->lblNet->isHidden());
    Shot(w, "wizard-3-done");
    QTest::mouseClick(w->btnDone, Qt::LeftButton);
    EXPECT_TRUE(PumpEventsUntil([&] { return !w->isVisible() || w->result() == 6; }));
    return w->result();
  });
  QTest::mouseClick(input, Qt::LeftButton);
  ASSERT_EQ(seen, std::vector<std::string>{"商品批量导入"});

  // the workbook carries the mark, the tip tells the user, the list re-reads
  EXPECT_FALSE(QFile::exists(QString::fromStdString(file)));
  const QStringList moved = QDir(QString::fromStdString(dir.Path())).entryList({QStringLiteral("*导入成功.xlsx")});
  ASSERT_EQ(moved.size(), 1);
  EXPECT_TRUE(moved[0].startsWith(QStringLiteral("商品 导入")));
  EXPECT_TRUE(moved[0].endsWith(QStringLiteral(" 导入成功.xlsx")));
  EXPECT_TRUE(Has(tips, cMsgImpDone));
  EXPECT_TRUE(PumpEventsUntil([&] {
    if (page->InvObj()->ReadsPending()) return false;
    int found = 0;
    for (int r = page->ASG_Data->FirstDataRow(); r <= page->ASG_Data->LastDataRow(); ++r) {
      const std::string name = TJons::S(page->GridE()->GridData()->GetRowData(r), "c_Name");
      found += name.rfind("导入水壶", 0) == 0;  // shown with its 规格 after the name
    }
    return found == 2;
  }));
  Shot(page, "list-after-import");
  EXPECT_EQ(SQLiteDB->ExecQry("SELECT COUNT(*) AS n FROM b_cmmdt WHERE c_Name LIKE '导入水壶%'").At(0).I("n"), 2);
}

TEST_F(ImportWizardScreen, ABadFileKeepsTheFirstPageAndNothingIsRenamed) {
  ASSERT_TRUE(WriteTemplate(file, {}));  // only the example row
  TFImportWizard w;
  ASSERT_TRUE(w.Init(9004));
  w.show();
  TipLog tips;
  w.SetFileName(file);
  QTest::mouseClick(w.SBtn_NextOk, Qt::LeftButton);
  ASSERT_TRUE(PumpEventsUntil([&] { return w.SBtn_NextOk->isEnabled() && !w.IsWaitOpen(); }));
  EXPECT_EQ(w.pMain->currentIndex(), 0);
  EXPECT_TRUE(Has(tips, cMsgImpNoRows));
  EXPECT_EQ(w.edtFile->text().toStdString(), file);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(file)));

  // a sheet with another template's code: the message box names the sheet
  {
    // the fourth sheet carries the first sheet's code
    std::vector<TWbSheet> sheets{{"普通商品", {WbText(1, 1, "A90040")}}, {"序列号商品", {WbText(1, 1, "A90041")}},
                                 {"保质期商品", {WbText(1, 1, "A90042")}}, {"多属性商品", {WbText(1, 1, "A90040")}}};
    sheets[0].Cells.push_back(WbText(3, 4, "甲"));
    sheets[0].Cells.push_back(WbText(10, 4, "个"));
    ASSERT_TRUE(MakeXlsx(file, sheets));
  }
  TMsgAnswers boxes;
  QTest::mouseClick(w.SBtn_NextOk, Qt::LeftButton);
  ASSERT_TRUE(PumpEventsUntil([&] { return w.SBtn_NextOk->isEnabled() && !w.IsWaitOpen(); }));
  EXPECT_EQ(w.pMain->currentIndex(), 0);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Texts()[0], "请不要更改模板格式，导入文件多属性商品出错！");
  Shot(&w, "wizard-0-refused");
}

// Rows in error: listed on the check page with their rows and reasons, the
// last page says what will go in, and "立即导入" asks first: "取消" imports
// nothing and keeps the file, "确定" imports the good rows only.
TEST_F(ImportWizardScreen, RowsInErrorAreListedAndTheUserChoosesTheGoodRowsOrNone) {
  ASSERT_TRUE(WriteTemplate(file, {{"", "W01", "好壶", "", "", "", "", "", "", "个", "", "12.5"},
                                   {"", "W02", "", "", "", "", "", "", "", "个"},
                                   {"", "W03", "坏价壶", "", "", "", "", "", "", "个", "", "abc"}}));
  TFImportWizard w;
  ASSERT_TRUE(w.Init(9004));
  w.show();
  TipLog tips;
  w.SetFileName(file);
  ASSERT_TRUE(Next(&w, 1));
  std::vector<std::string> listed;
  for (int i = 0; i < w.sListView1->topLevelItemCount(); ++i)
    listed.push_back(w.sListView1->topLevelItem(i)->text(0).toStdString());
  for (const char* want : {"有2行数据有误，不会导入：", "普通商品表第5行：商品名称未填写", "普通商品表第6行：零售价“abc”不是数字"})
    EXPECT_NE(std::find(listed.begin(), listed.end(), want), listed.end()) << want;
  Shot(&w, "wizard-1-errors");
  ASSERT_TRUE(Next(&w, 2));
  ASSERT_TRUE(Next(&w, 3));
  EXPECT_EQ(w.lblReady->text().toStdString(), "有2行数据有误，不会导入；其余1行准备就绪！");
  ASSERT_TRUE(PumpEventsUntil([&] { return w.btnDone->isEnabled(); }));
  Shot(&w, "wizard-3-errors");
  auto count = [] { return SQLiteDB->ExecQry("SELECT COUNT(*) AS n FROM b_cmmdt WHERE c_MCode IN ('W01','W02','W03')").At(0).I("n"); };
  {
    TMsgAnswers boxes({false});
    QTest::mouseClick(w.btnDone, Qt::LeftButton);
    ASSERT_TRUE(PumpEventsUntil([&] { return boxes.Count() == 1 && !w.IsWaitOpen(); }));
    EXPECT_NE(boxes.Texts()[0].find("有2行数据有误"), std::string::npos) << boxes.Texts()[0];
    EXPECT_NE(boxes.Texts()[0].find("其余1行"), std::string::npos) << boxes.Texts()[0];
  }
  EXPECT_EQ(count(), 0);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(file)));
  EXPECT_TRUE(w.isVisible());
  {
    TMsgAnswers boxes({true});
    QTest::mouseClick(w.btnDone, Qt::LeftButton);
    ASSERT_TRUE(PumpEventsUntil([&] { return w.result() == 6; }));
  }
  EXPECT_EQ(count(), 1);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(file)));
}

}  // namespace

namespace {

// The template download: the server's archive of the group unpacked into the
// file the user chose, with the gauge and the button texts following it; an
// existing file is replaced only after the question.
TEST(ImportTemplateDownload, TheGroupsTemplateArrivesInTheChosenFileAfterTheQuestion) {
  EnsureGuiApp();
  RegisterMasterdataRoutes();
  TTempDir dir;
  TStandInServer srv(dir.File("srv"));
  TTestLogon logon;
  TTestDB db;
  srv.Start();
  const std::string bytes = "PK-the-commodity-template-" + std::string(50000, 'x');
  WriteAll(dir.File("srv") + "/fileddll/9004.zip", ZipBytes({{"9004", bytes}}));

  TFImportWizard w;
  ASSERT_TRUE(w.Init(9004));
  EXPECT_EQ(w.btnDownLoadFile->text().toStdString(), "商品模板下载（Excel表格）");
  const std::string target = dir.File("商品导入模板.xlsx");
  WriteAll(target, "an older file");

  std::vector<std::string> questions, finished;
  TModalDriver driver([&](QDialog* d) {
    if (auto* down = qobject_cast<TFUpdateDownFile*>(d)) {
      ShowForDriving(d);
      EXPECT_EQ(down->btnExe->text().toStdString(), "开始下载");
      QTest::mouseClick(down->btnExe, Qt::LeftButton);
      EXPECT_FALSE(down->SBtn_No->isEnabled()) << "关闭 waits for the download";
      EXPECT_TRUE(PumpEventsUntil([&] { return down->SBtn_No->isEnabled(); }));
      if (down->btnExe->isEnabled()) {
        // a failed download may be started again
        EXPECT_EQ(down->btnExe->text().toStdString(), "开始下载");
        finished.push_back(down->lblMess->text().endsWith(QStringLiteral("下载失败")) ? "下载失败" : "?");
      } else {
        finished.push_back(down->btnExe->text().toStdString());
        EXPECT_EQ(down->sGauge1->value(), down->sGauge1->maximum());
      }
      Shot(down, "template-download");
      QTest::mouseClick(down->SBtn_No, Qt::LeftButton);
      return d->result();
    }
    // the question about the file that is there
    for (QLabel* l : d->findChildren<QLabel*>())
      if (l->text().contains(QStringLiteral("文件已经存在"))) questions.push_back(l->text().toStdString());
    return static_cast<int>(questions.size() == 1 ? QDialog::Rejected : QDialog::Accepted);
  });
  w.DownLoadTo(target);  // answered "取消": the file stays
  EXPECT_EQ(ReadAll(target), "an older file");
  EXPECT_TRUE(finished.empty());
  // The archive must have the digest the program ships for the group: a
  // wrong one fails the download and the file there stays as it was.
  const std::string digests = dir.File("sha256.json");
  WriteAll(digests, R"({"9004":")" + std::string(64, '0') + R"("})");
  TImportBase::SetTemplateDigestFile(digests);
  w.DownLoadTo(target);  // answered "确定"
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_EQ(finished, std::vector<std::string>{"下载失败"});
  EXPECT_EQ(ReadAll(target), "an older file");
  // With the right digest the template takes the file's place.
  WriteAll(digests, R"({"9004":")" + FileSha256(dir.File("srv") + "/fileddll/9004.zip") + R"("})");
  finished.clear();
  questions.clear();
  questions.push_back("asked before");  // so that this question is answered "确定"
  w.DownLoadTo(target);
  TImportBase::SetTemplateDigestFile("");
  EXPECT_EQ(finished, std::vector<std::string>{"下载完成"});
  EXPECT_EQ(ReadAll(target), bytes);
  srv.Stop();
}

}  // namespace

namespace {

// The right 9034 and being an administrator (the server takes an import
// from no one else) decide whether the wizard opens at all; the last page
// refuses to import while the server does not answer.
TEST(ImportWizardRules, WithoutTheRightNothingOpensAndWithoutTheServerNothingIsSent) {
  EnsureGuiApp();
  RegisterMasterdataRoutes();
  TTempDir dir;
  TTestLogon logon;
  TTestDB db;
  int shown = 0;
  TModalDriver driver([&](QDialog*) {
    ++shown;
    return 0;
  });
  TUserMain user;
  UserMain = &user;
  for (const char* role : {R"({"prv_IsMain":0,"prv_Re":"{\"9004\":1}"})", R"({"prv_IsMain":0,"prv_Re":"{\"9034\":0}"})",
                           R"({"prv_IsMain":0,"prv_Re":"{\"9034\":1,\"9004\":1}"})"}) {
    TipLog tips;
    user.InitData(ISuperObject::Parse(std::string(R"({"RoleG":)") + role + "}"));
    EXPECT_FALSE(ShowImportWizard(9004)) << role;
    EXPECT_EQ(tips.tips, std::vector<std::string>{"权限不足，请联系管理员！"}) << role;
  }
  EXPECT_EQ(shown, 0);
  user.InitData(ISuperObject::Parse(R"({"RoleG":{"prv_IsMain":1}})"));
  EXPECT_FALSE(ShowImportWizard(9004));  // shown, and closed without importing
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(ShowImportWizard(9999));  // a group without an importer
  EXPECT_EQ(shown, 1);
  UserMain = nullptr;

  // the server is away
  TFImportWizard::SetNetCheckHook([] { return false; });
  const std::string file = dir.File("商品.xlsx");
  ASSERT_TRUE(WriteTemplate(file, {{"", "D01", "甲", "", "", "", "", "", "", "个"}}));
  TFImportWizard w;
  ASSERT_TRUE(w.Init(9004));
  w.show();
  w.SetFileName(file);
  for (int page = 1; page <= 3; ++page) {
    QTest::mouseClick(w.SBtn_NextOk, Qt::LeftButton);
    ASSERT_TRUE(PumpEventsUntil([&] { return w.pMain->currentIndex() == page && !w.IsWaitOpen(); })) << page;
  }
  ASSERT_TRUE(PumpEventsUntil([&] { return w.Tasks().Pending() == 0; }));
  EXPECT_FALSE(w.lblNet->isHidden());
  EXPECT_FALSE(w.btnDone->isEnabled());
  Shot(&w, "wizard-3-offline");
  // back and forth again: the pages are checked once more from the file
  QTest::mouseClick(w.SBtn_Previ, Qt::LeftButton);
  QTest::mouseClick(w.SBtn_Previ, Qt::LeftButton);
  EXPECT_EQ(w.pMain->currentIndex(), 1);
  EXPECT_EQ(w.sListView1->topLevelItemCount(), 5);  // four sheets and the total
  QTest::mouseClick(w.SBtn_NextOk, Qt::LeftButton);
  ASSERT_TRUE(PumpEventsUntil([&] { return w.pMain->currentIndex() == 2 && !w.IsWaitOpen(); }));
  EXPECT_EQ(w.Importer()->SaveData().Length(), 1u);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(file)));
  TFImportWizard::SetNetCheckHook(nullptr);
}

}  // namespace
