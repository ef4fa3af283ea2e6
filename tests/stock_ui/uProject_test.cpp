// The project page offscreen, made by class name, on the real project routes
// over a copy of the shipped encrypted database: the panel and grids of a new
// project, the price worked out from quantity and amount, the cost columns
// following the depot, both totals in 元, a project without customer, number
// or name not saved, and a saved draft and a submitted project read only.
// Pictures under /tmp/png/proj/.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stock/SaveFixture.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "stock_ui/EditorPage.h"
#include "masterdata/uCustTip.h"
#include "masterdata/uMasterdataRoutes.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "platform/Labels.h"
#include "shell/uRecordNo.h"
#include "stock/uInvRW.h"
#include "stock/uProject.h"
#include "stock/uProjectC.h"
#include "stock/uStockScreens.h"
#include "support/GuiTest.h"
#include "support/HeldSave.h"
#include "support/TestTips.h"
#include "ui/uGridEdit.h"
#include "ui/uGridStrc.h"
#include "ui/uScreenClasses.h"
#include "ui/uSelectDataTip.h"

using namespace savefx;

namespace {

class ProjectPage : public SaveFixture {
 protected:
  TRecNo catalog;
  TFrProject* page = nullptr;

  void SetUp() override {
    EnsureGuiApp();
    SaveFixture::SetUp();
    RecCatalog = &catalog;
    UserMain = &book;
    editorpage::SignOnHandler(book, kUser);  // a main user: every depot
    Put(diUser, R"({"us_ID":")" + Id('B', 1) + R"(","us_CNID":")" + kUser + R"(","us_AffltID":)" +
                    std::to_string(logon.A_ID()) + "}");
    Put(diInv, R"({"i_ID":")" + Id('B', 1) + R"(","i_CmID":")" + kCm1 + R"(","i_DepotID":")" + kDepotA +
                   R"(","i_Num":10,"i_Amount":20,"i_Price":2})");
    Put(diInv, R"({"i_ID":")" + Id('B', 2) + R"(","i_CmID":")" + kCm1 + R"(","i_DepotID":")" + kDepotB +
                   R"(","i_Num":4,"i_Amount":20,"i_Price":5})");
    TCustTip::Register();
    RegisterMasterdataRoutes();
    RegisterStockScreens();
  }
  void TearDown() override {
    delete page;
    UserMain = nullptr;
    RecCatalog = nullptr;
    SaveFixture::TearDown();
  }
  TFrProject* Open(const std::string& id = "") {
    delete page;
    page = dynamic_cast<TFrProject*>(TPageFrames::Create("TFrProject", nullptr));
    EXPECT_NE(page, nullptr) << "made by its class name";
    if (!page) return nullptr;
    page->resize(1280, 720);
    ISuperObject parm = ISuperObject::Object();
    parm.SetI("TypeID", 851);
    parm.SetS("CrrnID", id);
    page->Init(parm);
    page->show();
    QCoreApplication::processEvents();
    return page;
  }
  void Click(const char* name) {
    QObject btn;
    btn.setObjectName(QString::fromLatin1(name));
    page->PJF()->OnToolBtnClick(&btn);
    // a save runs on a task: its answer waited for
    stockpage::WaitPage(page);
  }
  // Types into a cell of a grid and leaves it.
  static void Cell(TGridEdit* ge, hsp::DataGrid* g, const char* field, int i, const QString& text) {
    const int c = ge->GridStrc()->GetFieldIndex(field), r = g->FirstDataRow() + i;
    ASSERT_GT(c, 0) << field;
    ASSERT_TRUE(g->SetCurrent(c, r));
    ASSERT_TRUE(g->EditCell(c, r)) << field;
    QWidget* w = g->EditorWidget();
    if (auto* box = qobject_cast<QComboBox*>(w)) {
      const int k = box->findText(text);
      ASSERT_GE(k, 0) << text.toStdString();
      box->setCurrentIndex(k);
    } else {
      auto* e = qobject_cast<QLineEdit*>(w);
      ASSERT_NE(e, nullptr);
      e->selectAll();
      TypeText(e, text);
    }
    g->EndEdit();
    QCoreApplication::processEvents();
  }
  QString Shown(TGridEdit* ge, hsp::DataGrid* g, const char* field, int i) {
    return g->Cells(ge->GridStrc()->GetFieldIndex(field), g->FirstDataRow() + i);
  }
  void ChooseCust() {
    ASSERT_TRUE(page->PJF()->CustTip());
    page->PJF()->CustTip()->CustTip(ISuperObject::Parse(R"({"ID":")" + kCust + R"(","Name":"张三"})"));
    page->edt_Cust->setText(QStringLiteral("张三"));
  }
  // The caption without its letter spacing.
  QString Caption() const { return page->lbl_Caption->text().remove(' '); }
};

TEST_F(ProjectPage, NewProjectGridsTotalsAndSave) {
  TipLog tips;
  ASSERT_TRUE(Open());
  EXPECT_EQ(Caption(), QStringLiteral("工程项目—新增"));
  EXPECT_EQ(page->edt_Cust->Caption(), QStringLiteral("客户(甲方)"));
  GrabPng(page, "proj", "project_new.png");

  // a line: the commodity typed and taken from the type-ahead list, then
  // quantity 3 and amount 10 give the price 3.33
  Choose(page->cbb_Depot, QStringLiteral("主仓"));
  TGridEdit* sr = page->GridE();
  {
    hsp::DataGrid* g = page->ASG_Data;
    const int col = sr->GridStrc()->GetFieldIndex("sre_CmNM"), row = g->FirstDataRow();
    ASSERT_TRUE(g->SetCurrent(col, row));
    ASSERT_TRUE(g->EditCell(col, row));
    auto* e = qobject_cast<QLineEdit*>(g->EditorWidget());
    ASSERT_NE(e, nullptr);
    e->setFocus();
    QCoreApplication::processEvents();
    QKeyEvent ime(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("螺丝"));
    QApplication::sendEvent(e, &ime);
    TFSelectDataTip* list = FSelectDataTip();
    ASSERT_TRUE(list && list->isVisible());
    GrabPng(page, "proj", "project_typeahead.png");
    QTest::keyClick(e, Qt::Key_Return);
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(page->PJC()->SreObj()->AList().At(0).S("sre_CmID"), kCm1);
  EXPECT_EQ(Shown(sr, page->ASG_Data, "sre_CmNM", 0), QStringLiteral("螺丝-M3"));
  Cell(sr, page->ASG_Data, "sre_Num", 0, "3");
  Cell(sr, page->ASG_Data, "sre_Amount", 0, "10");
  EXPECT_EQ(Shown(sr, page->ASG_Data, "sre_Price", 0), QStringLiteral("3.33"));
  EXPECT_EQ(page->lbl_SrSum->text(), QStringLiteral("10.00元"));
  EXPECT_EQ(Shown(sr, page->ASG_Data, "sre_InvPrice", 0).toDouble(), 2);
  // another depot: the stock and cost columns follow it
  Choose(page->cbb_Depot, QStringLiteral("分仓"));
  QCoreApplication::processEvents();
  EXPECT_EQ(Shown(sr, page->ASG_Data, "sre_InvPrice", 0).toDouble(), 5);
  EXPECT_EQ(Shown(sr, page->ASG_Data, "sre_InvAmount", 0).toDouble(), 15);
  EXPECT_TRUE(Shown(sr, page->ASG_Data, "sre_Inventory", 0).startsWith('4'));

  // an expense row: the total counts it once it has a category
  TGridEdit* pay = page->GridPay();
  Cell(pay, page->ASG_Pay, "fne_Money", 0, "50");
  EXPECT_EQ(page->lbl_PaySum->text(), QStringLiteral("0.00元"));
  Cell(pay, page->ASG_Pay, "fne_SbjNM", 0, QStringLiteral("运杂费"));
  Cell(pay, page->ASG_Pay, "fne_Somm", 0, QStringLiteral("运到工地"));
  EXPECT_EQ(page->lbl_PaySum->text(), QStringLiteral("50.00元"));

  // without customer, number or name nothing is saved
  Click("T_Save");
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM " + TSqlMerge::T(diProject), "N"), 0);
  ChooseCust();
  Click("T_Save");
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM " + TSqlMerge::T(diProject), "N"), 0);
  page->edt_BH->setText(QStringLiteral("GC-001"));
  Click("T_Save");
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM " + TSqlMerge::T(diProject), "N"), 0);
  page->edt_Name->setText(QStringLiteral("一号楼"));
  GrabPng(page, "proj", "project_filled.png");
  Click("T_Save");
  ASSERT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM " + TSqlMerge::T(diProject) + " WHERE State = 4", "N"), 1);
  EXPECT_EQ(tips.tips.back(), cMsgProSaved);
  EXPECT_EQ(Caption(), QStringLiteral("工程项目—编辑"));
  EXPECT_EQ(page->lbl_PaySum->text(), QStringLiteral("50.00元"));
  EXPECT_EQ(Shown(pay, page->ASG_Pay, "fne_SbjNM", 0), QStringLiteral("运杂费"));

  // submitted: read only
  Click("T_SaveAdu");
  EXPECT_TRUE(page->PJC()->IsSubmit());
  EXPECT_EQ(Caption(), QStringLiteral("工程项目—只读"));
  EXPECT_FALSE(page->spnl_TopInput->isEnabled());
  GrabPng(page, "proj", "project_submitted.png");

  // opened again by its id: the same project
  const std::string id = page->PJC()->ProID();
  ASSERT_TRUE(Open(id));
  EXPECT_EQ(page->edt_Name->text(), QStringLiteral("一号楼"));
  EXPECT_EQ(page->edt_BH->text(), QStringLiteral("GC-001"));
  EXPECT_TRUE(page->edt_Cust->text().startsWith(QStringLiteral("张三"))) << page->edt_Cust->text().toStdString();
  EXPECT_EQ(page->cbb_Depot->currentText(), QStringLiteral("分仓"));
  EXPECT_EQ(Shown(page->GridE(), page->ASG_Data, "sre_Price", 0), QStringLiteral("3.33"));
}

// 保存 sends the project on a task: held at the router, the page is under
// its overlay, takes no keys, refuses a second 保存 and its close; let
// through, the answer lands on the page as a save on the main thread did:
// the tip, the stored project read back, nothing left to lose.
TEST_F(ProjectPage, TheSaveRunsOnATaskWhileTheProjectTakesNoInput) {
  TipLog tips;
  ASSERT_TRUE(Open());
  ChooseCust();
  page->edt_BH->setText(QStringLiteral("GC-201"));
  page->edt_Name->setText(QStringLiteral("二号楼"));
  ExpectHeldSave(page, page->spnl_TopTool->findChild<QAbstractButton*>(QStringLiteral("T_Save")), page->edt_Name,
                 tips.tips);
  ASSERT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM " + TSqlMerge::T(diProject) + " WHERE State = 4", "N"), 1);
  EXPECT_EQ(tips.tips.back(), cMsgProSaved);
  EXPECT_EQ(Caption(), QStringLiteral("工程项目—编辑"));
  EXPECT_EQ(page->edt_Name->text(), QStringLiteral("二号楼"));
  EXPECT_FALSE(page->PJC()->ProID().empty());
  EXPECT_FALSE(page->IsEdit());
}

// 弃审 of a submitted project goes the way of its save: after the question,
// held at the router, the page is under its overlay, takes no keys, refuses
// a second press and its close; let through, the project is a draft again.
TEST_F(ProjectPage, TheUnAuditRunsOnATaskWhileTheProjectTakesNoInput) {
  TipLog tips;
  ASSERT_TRUE(Open());
  ChooseCust();
  page->edt_BH->setText(QStringLiteral("GC-202"));
  page->edt_Name->setText(QStringLiteral("四号楼"));
  Click("T_SaveAdu");
  ASSERT_TRUE(page->PJC()->IsSubmit());
  std::vector<std::string> asked;
  TInvRW::SetAskHook([&](const std::string& t) {
    asked.push_back(t);
    return true;
  });
  ExpectHeldSave(page, page->spnl_TopTool->findChild<QAbstractButton*>(QStringLiteral("T_SaveUnAdu")), page->edt_Name,
                 tips.tips, "ExState");
  TInvRW::SetAskHook(nullptr);
  EXPECT_EQ(asked, std::vector<std::string>{cMsgProAskUnAudit});
  EXPECT_FALSE(page->PJC()->IsSubmit());
  EXPECT_EQ(Caption(), QStringLiteral("工程项目—编辑"));
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT State AS N FROM " + TSqlMerge::T(diProject) + " WHERE pr_ID = " +
                                    TSqlMerge::X(page->PJC()->ProID()),
                                "N"),
            4);
}

// Submitting and withdrawing a project are the page's own commands: in a
// book that does not audit by hand, or one that does, "SaveAdu" submits and
// "SaveUnAdu" withdraws after the question, as on the plan page.
TEST_F(ProjectPage, SubmitAndWithdrawInEveryBook) {
  for (const bool byHand : {false, true}) {
    AuditByHand(byHand);
    TipLog tips;
    ASSERT_TRUE(Open());
    auto button = [&](const char* name) {
      return page->spnl_TopTool->findChild<QAbstractButton*>(QString::fromLatin1(name));
    };
    for (const char* name : {"T_SaveAdu", "T_SaveUnAdu"}) ASSERT_NE(button(name), nullptr) << name << " " << byHand;
    EXPECT_TRUE(button("T_SaveAdu")->isEnabled()) << byHand;
    EXPECT_FALSE(button("T_SaveUnAdu")->isEnabled()) << byHand;
    ChooseCust();
    page->edt_BH->setText(QString::fromStdString(byHand ? "GC-101" : "GC-100"));
    page->edt_Name->setText(QStringLiteral("三号楼"));
    Click("T_SaveAdu");
    ASSERT_TRUE(page->PJC()->IsSubmit()) << byHand;
    EXPECT_FALSE(button("T_SaveAdu")->isEnabled()) << byHand;
    EXPECT_TRUE(button("T_SaveUnAdu")->isEnabled()) << byHand;
    if (!byHand) GrabPng(page, "proj", "project_submitted_auto_book.png");
    const std::string id = page->PJC()->ProID();
    std::vector<std::string> asked;
    TInvRW::SetAskHook([&](const std::string& t) {
      asked.push_back(t);
      return true;
    });
    Click("T_SaveUnAdu");
    TInvRW::SetAskHook(nullptr);
    EXPECT_EQ(asked, std::vector<std::string>{"确定要弃审本单据吗？"}) << byHand;
    EXPECT_FALSE(page->PJC()->IsSubmit()) << byHand;
    EXPECT_EQ(SQLiteDB->GetValueI("SELECT State AS N FROM " + TSqlMerge::T(diProject) + " WHERE pr_ID = " +
                                      TSqlMerge::X(id),
                                  "N"),
              4)
        << byHand;
  }
}

}  // namespace
