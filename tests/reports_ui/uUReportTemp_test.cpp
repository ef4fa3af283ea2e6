// The print template page on a copy of the shipped database, offscreen:
// the list of a module and of a record type, choosing a template and saving
// the choices, the designer's refusals, deleting (the chosen template, the
// template shown in the designer), and the import with and without the
// right for the page, its refusal of a file that is not a template and its
// storing of the file as it is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "ui/uDialog.h"
#include "ui/uMessDlg.h"
#include "platform/uReportChooser.h"
#include "platform/uReportDesigner.h"
#include "reports/uPrintDB.h"
#include "reports/uUReport.h"
#include "reports/uUReportTemp.h"
#include "shell/uUserMain.h"
#include "reports_ui/ReportScreenTest.h"
#include "support/Geometry.h"

namespace {

const std::string kSysSale = "5A1E0202C0DE4B1C9F2A000000000001";  // the shipped template of the sale
const std::string kMine = "7E000000000000000000000000000001";
const std::string kOther = "7E000000000000000000000000000002";

ISuperObject J(const std::string& text) { return ISuperObject::Parse(text); }

// A company template for the sale: the built default of a small print.
std::string TemplateText(const char* title) {
  hsp::TReportTemplate tpl;
  TUReport rep(&tpl);
  rep.CreateTemplate(0, J(R"([{"fld":"Code","cpt":"编号","w":90,"IsPrint":true}])"),
                     J(R"([{"Field":"f","Caption":"客户","Value":"A 区 1 号","IsShow":true}])"), ISuperObject(), title);
  return tpl.SaveToText().toStdString();
}

class UReportTempTest : public ReportScreenTest {
 protected:
  std::vector<QDialog*> dialogs;  // dialogs other than questions
  std::function<int(QDialog*)> import;  // drives the import dialog
  QString openFile;

  void SetUp() override {
    ReportScreenTest::SetUp();
    LogonWith(true);
    drive = [this](QDialog* d) {
      dialogs.push_back(d);
      return import ? import(d) : 2;
    };
    hsp::SetReportChooser({nullptr, [this](QWidget*, const QString&) { return openFile; }, nullptr, nullptr});
    Save(kMine, "我的销售单", "202", TemplateText("销  售  单"));
    Save(kOther, "另一个销售单", "202,203", TemplateText("另  一  个"));
  }
  // A user who is not the administrator, with or without the right for the page.
  void LogonWith(bool withRight) {
    Logon(withRight ? R"("RoleG":{"prv_IsMain":0,"prv_Re":"{\"9035\":1}"})"
                    : R"("RoleG":{"prv_IsMain":0,"prv_Re":"{\"9034\":1}"})");
  }
  static void Save(const std::string& id, const std::string& name, const std::string& types, const std::string& text) {
    ISuperObject row = ISuperObject::Object();
    row.SetS("rp_ID", id);
    row.SetS("rp_Name", name);
    row.SetS("rp_TypeIDs", types);
    row.SetS("rp_RprFile", text);
    row.SetI("State", 1);
    ASSERT_TRUE(TJons::IsValid(DataPostEx.Exe("PrintDBSave", "ExSaveTemp", row)));
  }
  static std::string ChosenName(int type) {
    ISuperObject req = ISuperObject::Object();
    req.SetI("ur_ID", type);
    return TJons::S(DataPostEx.Exe("PrintDBRead", "ExReadRert", req), "rp_Name");
  }
  std::unique_ptr<TFrUReportTemp> Page() {
    auto page = std::make_unique<TFrUReportTemp>();
    page->resize(1100, 700);
    page->Init(J(R"({"TypeID":9035})"));
    page->show();
    return page;
  }
  // Selects the tree node of the record type (0: the first module).
  static void Select(TFrUReportTemp& page, int type) {
    QTreeWidget* tv = page.tvList;
    for (int m = 0; m < tv->topLevelItemCount(); ++m) {
      QTreeWidgetItem* module = tv->topLevelItem(m);
      if (type == 0) return tv->setCurrentItem(module);
      for (int i = 0; i < module->childCount(); ++i)
        if (module->child(i)->data(0, Qt::UserRole).toInt() == type) return tv->setCurrentItem(module->child(i));
    }
    FAIL() << "no record type " << type;
  }
  static std::vector<std::string> Rows(TFrUReportTemp& page, bool checkedOnly = false) {
    std::vector<std::string> out;
    for (int i = 0; i < page.lvList->topLevelItemCount(); ++i) {
      QTreeWidgetItem* it = page.lvList->topLevelItem(i);
      if (!checkedOnly || it->checkState(0) == Qt::Checked) out.push_back(it->text(0).toStdString());
    }
    return out;
  }
  static int RowOf(TFrUReportTemp& page, const char* name) {
    for (int i = 0; i < page.lvList->topLevelItemCount(); ++i)
      if (page.lvList->topLevelItem(i)->text(0) == QString::fromUtf8(name)) return i;
    return -1;
  }
};

TEST_F(UReportTempTest, TheListShowsTheTemplatesOfTheSelectedRecordTypeWithItsChoiceChecked) {
  auto page = Page();
  ASSERT_GT(page->tvList->topLevelItemCount(), 0);
  Select(*page, 0);  // a module
  EXPECT_EQ(Rows(*page), std::vector<std::string>{"系统默认报表(无预览)"});
  EXPECT_TRUE(page->grTempDesi->IsBlank());
  Select(*page, 202);
  const std::vector<std::string> rows = Rows(*page);
  EXPECT_EQ(rows.front(), "系统默认报表(无预览)");
  for (const char* name : {"销售出库单", "我的销售单", "另一个销售单"})
    EXPECT_NE(std::find(rows.begin(), rows.end(), name), rows.end()) << name;
  EXPECT_EQ(Rows(*page, true), std::vector<std::string>{"系统默认报表(无预览)"});
  EXPECT_EQ(page->edtCaption->text(), QStringLiteral("系统默认报表(无预览)"));
  EXPECT_TRUE(FitsText(page->edtCaption, page->edtCaption->text(), 12)) << "the chosen template's name shows whole";
  page->grab().save(png + "template-page-202.png");
}

TEST_F(UReportTempTest, AChoiceIsStoredByTheSaveButtonOnly) {
  {
    // chosen and left without saving: the database keeps the old choice
    auto page = Page();
    Select(*page, 202);
    page->ChooseRow(RowOf(*page, "我的销售单"));
    EXPECT_EQ(Rows(*page, true), std::vector<std::string>{"我的销售单"});
    EXPECT_FALSE(page->grTempDesi->IsBlank());
    EXPECT_TRUE(page->btnRDesi->isEnabled());  // the company's own
  }
  EXPECT_EQ(ChosenName(202), "");
  auto page = Page();
  Select(*page, 202);
  page->lvList->topLevelItem(RowOf(*page, "我的销售单"))->setCheckState(0, Qt::Checked);  // a click on the box
  QTest::mouseClick(page->T_Edit, Qt::LeftButton);
  EXPECT_EQ(tips, std::vector<std::string>{"保存成功！"});
  EXPECT_EQ(ChosenName(202), "我的销售单");
  // the choice shows checked when the page opens again
  auto again = Page();
  Select(*again, 202);
  EXPECT_EQ(Rows(*again, true), std::vector<std::string>{"我的销售单"});
  again->grab().save(png + "template-page-chosen.png");
}

TEST_F(UReportTempTest, TheDesignerRefusesSystemTemplatesAndSavesTheCompanysTextAsItIs) {
  auto page = Page();
  struct Case {
    int type;
    const char* row;  // nullptr: none selected (a module)
    const char* tip;
  };
  const Case cases[] = {
      {0, nullptr, "请先在左侧选择模块及在上面选择报表!"},
      {202, "系统默认报表(无预览)", "请先在左侧选择模块及在上面选择报表!"},
      {202, "销售出库单", "系统报表不能保存覆盖！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row ? c.row : "module");
    Select(*page, c.type);
    if (c.row) page->lvList->setCurrentItem(page->lvList->topLevelItem(RowOf(*page, c.row)));
    tips.clear();
    QTest::mouseClick(page->grTempDesi->btnSave, Qt::LeftButton);
    EXPECT_EQ(tips, std::vector<std::string>{c.tip});
    EXPECT_TRUE(questions.empty());
  }
  // a system template cannot be opened over either
  tips.clear();
  QTest::mouseClick(page->grTempDesi->btnOpen, Qt::LeftButton);
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips[0].rfind("系统报表不能打开替换！", 0), 0u);

  // the company's template edited in the design view: its spaced texts stay
  page->lvList->setCurrentItem(page->lvList->topLevelItem(RowOf(*page, "我的销售单")));
  QTest::mouseClick(page->btnRDesi, Qt::LeftButton);
  EXPECT_EQ(page->grTempDesi->ViewMode(), 1);
  QPlainTextEdit* ed = page->grTempDesi->Editor();
  ASSERT_TRUE(ed->toPlainText().contains(QStringLiteral("A 区 1 号")));
  ed->setPlainText(ed->toPlainText().replace(QStringLiteral("A 区 1 号"), QStringLiteral("B 区  2 号")));
  page->grab().save(png + "template-page-design.png");
  tips.clear();
  QTest::mouseClick(page->grTempDesi->btnSave, Qt::LeftButton);
  EXPECT_EQ(questions, std::vector<std::string>{"确定要保存修改，覆盖原有报表吗？"});
  EXPECT_EQ(tips, std::vector<std::string>{"保存成功！"});
  const std::string stored = ReadTemplateText(kMine);
  EXPECT_NE(stored.find("B 区  2 号"), std::string::npos);
  // a text that does not load is not saved
  ed->setPlainText(QStringLiteral("{\"Format\":\"other\"}"));
  questions.clear();
  tips.clear();
  QTest::mouseClick(page->grTempDesi->btnSave, Qt::LeftButton);
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(ReadTemplateText(kMine), stored);
}

TEST_F(UReportTempTest, DeletingRefusesTheChosenTemplateAndClearsTheDesignerOfADeletedOne) {
  auto page = Page();
  Select(*page, 202);
  page->ChooseRow(RowOf(*page, "我的销售单"));
  struct Case {
    const char* row;
    const char* tip;
  };
  for (const Case& c : {Case{"我的销售单", "正在选择使用的模板，不能删除！"},
                        Case{"销售出库单", "系统通用报表不能删除！"}}) {
    SCOPED_TRACE(c.row);
    page->lvList->setCurrentItem(page->lvList->topLevelItem(RowOf(*page, c.row)));
    tips.clear();
    QTest::mouseClick(page->T_Delete, Qt::LeftButton);
    EXPECT_EQ(tips, std::vector<std::string>{c.tip});
  }
  // the other one, shown in the designer, is deleted after the question
  page->lvList->setCurrentItem(page->lvList->topLevelItem(RowOf(*page, "另一个销售单")));
  EXPECT_FALSE(page->grTempDesi->IsBlank());
  answer = false;
  QTest::mouseClick(page->T_Delete, Qt::LeftButton);
  EXPECT_EQ(questions, std::vector<std::string>{"确定要删除 \"另一个销售单\" 模板吗？"});
  EXPECT_NE(RowOf(*page, "另一个销售单"), -1);
  answer = true;
  QTest::mouseClick(page->T_Delete, Qt::LeftButton);
  EXPECT_EQ(RowOf(*page, "另一个销售单"), -1);
  // the designer shows the chosen one again: a designer save afterwards
  // cannot bring the deleted text back
  EXPECT_EQ(page->FURF->FOldID, kMine);
  tips.clear();
  questions.clear();
  QTest::mouseClick(page->grTempDesi->btnSave, Qt::LeftButton);
  EXPECT_EQ(tips, std::vector<std::string>{"保存成功！"});
  auto again = Page();
  Select(*again, 203);
  EXPECT_EQ(RowOf(*again, "另一个销售单"), -1);
}

TEST_F(UReportTempTest, TheImportNeedsTheRightRefusesANonTemplateAndStoresTheFileAsItIs) {
  const QString good = dir.filePath("付款单 A.grf");
  const QByteArray text = QByteArray::fromStdString(TemplateText("付  款  单"));
  {
    QFile f(good);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  const QString bad = dir.filePath("bad.grf");
  {
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a template");
  }
  // without the right: no dialog, and the tip says why
  LogonWith(false);
  auto page = Page();
  Select(*page, 202);
  QTest::mouseClick(page->T_Exp, Qt::LeftButton);
  EXPECT_TRUE(dialogs.empty());
  EXPECT_EQ(tips, std::vector<std::string>{"权限不足，请联系管理员！"});
  tips.clear();

  LogonWith(true);
  import = [&](QDialog* d) {
    auto* imp = qobject_cast<TFReportImput*>(d);
    if (!imp) return 2;
    EXPECT_EQ(imp->windowTitle().toStdString(), "导入打印模板");
    // a file that is not a template
    openFile = bad;
    QTest::mouseClick(imp->sBitBtn1, Qt::LeftButton);
    EXPECT_TRUE(imp->edtFile->text().isEmpty());
    EXPECT_EQ(tips, std::vector<std::string>{"文件格式内容错误，请重新编辑修改或选择！"});
    // the template, no record type checked yet
    openFile = good;
    QTest::mouseClick(imp->sBitBtn1, Qt::LeftButton);
    EXPECT_EQ(imp->edtCaption->text().toStdString(), "付款单 A");
    tips.clear();
    QTest::mouseClick(imp->T_Save, Qt::LeftButton);
    EXPECT_EQ(tips, std::vector<std::string>{"请选择该报表适用的模块！"});
    for (int i = 0; i < imp->lvList->topLevelItemCount(); ++i)
      if (imp->lvList->topLevelItem(i)->text(0).contains(QStringLiteral("销售")))
        imp->lvList->topLevelItem(i)->setCheckState(0, Qt::Checked);
    imp->show();
    imp->grab().save(png + "template-import.png");
    tips.clear();
    QTest::mouseClick(imp->T_Save, Qt::LeftButton);
    EXPECT_EQ(tips, std::vector<std::string>{"保存成功！"});
    return imp->result();
  };
  QTest::mouseClick(page->T_Exp, Qt::LeftButton);
  ASSERT_EQ(dialogs.size(), 1u);
  const int row = RowOf(*page, "付款单 A");
  ASSERT_NE(row, -1);
  const std::string id = TJons::S(page->FURC->FRDataSelect.At(row), "rp_ID");
  EXPECT_EQ(ReadTemplateText(id), text.toStdString());
  EXPECT_EQ(page->lvList->topLevelItem(row)->text(1).toStdString(), "自定义");
}

// "导出模板" writes the stored file of any template, the system's too, and
// the import reads it back unchanged; a name typed before choosing the file
// stays, and the file box takes a typed path.
TEST_F(UReportTempTest, AnyTemplateIsExportedAsTheFileTheImportReadsBack) {
  auto typeInto = [](QLineEdit* e, const QString& text) {
    e->setFocus();
    e->selectAll();
    QInputMethodEvent ime;
    ime.setCommitString(text);
    QApplication::sendEvent(e, &ime);
  };
  auto page = Page();
  Select(*page, 202);
  ASSERT_TRUE(page->T_Out->isVisible());
  EXPECT_EQ(page->T_Out->text(), QStringLiteral("导出模板"));
  QString proposed;
  QString saveTo;
  hsp::SetReportChooser({[&](QWidget*, const QString& p, const QString&) {
                           proposed = p;
                           return saveTo;
                         },
                         [this](QWidget*, const QString&) { return openFile; }, nullptr, nullptr});
  auto chooseRow = [&](const std::string& id) {
    for (int i = 0; i < page->lvList->topLevelItemCount(); ++i)
      if (TJons::S(page->FURC->FRDataSelect.At(i), "rp_ID") == id) page->lvList->setCurrentItem(page->lvList->topLevelItem(i));
  };
  // the built-in default has no file: a tip, no file chosen
  tips.clear();
  page->lvList->setCurrentItem(page->lvList->topLevelItem(0));
  QTest::mouseClick(page->T_Out, Qt::LeftButton);
  EXPECT_EQ(tips, std::vector<std::string>{"请在报表模板里选择有模板文件的记录！"});
  EXPECT_TRUE(proposed.isEmpty());
  // given up in the file dialog: nothing written
  chooseRow(kSysSale);
  tips.clear();
  QTest::mouseClick(page->T_Out, Qt::LeftButton);
  EXPECT_EQ(proposed, QStringLiteral("销售出库单.grf"));
  EXPECT_TRUE(tips.empty());
  // the system template of the sale
  saveTo = dir.filePath("sale-out.grf");
  QTest::mouseClick(page->T_Out, Qt::LeftButton);
  EXPECT_EQ(tips, std::vector<std::string>{"导出成功！"});
  const std::string sys = ReadTemplateText(kSysSale);
  ASSERT_FALSE(sys.empty());
  QByteArray written;
  {
    QFile f(saveTo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    written = f.readAll();
  }
  EXPECT_EQ(written.toStdString(), sys);
  page->grab().save(png + "template-export.png");

  // imported back two ways: the file chosen after the name was typed, and
  // the path typed into the file box
  const struct {
    const char* what;
    bool typedPath;
    const char* name;
  } ways[] = {{"chosen", false, "改过的销售单"}, {"typed", true, "手填路径的销售单"}};
  for (const auto& w : ways) {
    SCOPED_TRACE(w.what);
    import = [&](QDialog* d) {
      auto* imp = qobject_cast<TFReportImput*>(d);
      if (!imp) return 2;
      imp->show();
      typeInto(imp->edtCaption, QString::fromUtf8(w.name));
      if (w.typedPath) {
        imp->edtFile->setFocus();
        QTest::keyClicks(imp->edtFile, saveTo);
        EXPECT_EQ(imp->edtFile->text(), saveTo) << "the file box takes typing";
      } else {
        openFile = saveTo;
        QTest::mouseClick(imp->sBitBtn1, Qt::LeftButton);
        EXPECT_EQ(imp->edtFile->text(), saveTo);
      }
      EXPECT_EQ(imp->edtCaption->text(), QString::fromUtf8(w.name)) << "the typed name stays";
      for (int i = 0; i < imp->lvList->topLevelItemCount(); ++i)
        if (imp->lvList->topLevelItem(i)->text(0).contains(QStringLiteral("销售")))
          imp->lvList->topLevelItem(i)->setCheckState(0, Qt::Checked);
      if (!w.typedPath) imp->grab().save(png + "template-import-named.png");
      tips.clear();
      QTest::mouseClick(imp->T_Save, Qt::LeftButton);
      EXPECT_EQ(tips, std::vector<std::string>{"保存成功！"});
      return imp->result();
    };
    QTest::mouseClick(page->T_Exp, Qt::LeftButton);
    const int row = RowOf(*page, w.name);
    ASSERT_NE(row, -1);
    EXPECT_EQ(ReadTemplateText(TJons::S(page->FURC->FRDataSelect.At(row), "rp_ID")), sys);
  }
}

}  // namespace
