// The processing plan page offscreen on a real encrypted database: a new plan
// with its defaults; the product picked through its type-ahead and a part
// through the grid's; the product among its parts refused with its tip;
// "T_SaveAdu" makes the page read-only, "T_SaveUnAdu" asks before it
// withdraws; a plan shown after another, and a new one, carry nothing over.
// Pictures go to /tmp/png/plan/.

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "masterdata/uCustTip.h"
#include "masterdata/uDepots.h"
#include "masterdata/uMasterdataRoutes.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "platform/Labels.h"
#include "shell/uRecordNo.h"
#include "stock/SaveFixture.h"
#include "stock/uInvRW.h"
#include "stock/uPlanEdit.h"
#include "stock/uPlanEditC.h"
#include "stock/uPurGrid.h"
#include "stock/uStockScreens.h"
#include "stock_ui/EditorPage.h"
#include "support/GuiTest.h"
#include "support/HeldSave.h"
#include "ui/uGridEdit.h"
#include "ui/uScreenClasses.h"
#include "ui/uSelectDataTip.h"
#include "ui/uVclUtils.h"

namespace {

using namespace savefx;

const QString kWho = QStringLiteral("plan");

class PlanEditPage : public SaveFixture {
 protected:
  TRecNo catalog;
  TDepots depots;
  TFrPlanEdit* page = nullptr;
  std::vector<std::string> tips, asked;

  void SetUp() override {
    EnsureGuiApp();
    SaveFixture::SetUp();
    RecCatalog = &catalog;
    UserMain = &book;
    Put(diUser, R"({"us_ID":")" + Id('B', 1) + R"(","us_CNID":")" + kUser + R"(","us_AffltID":)" +
                    std::to_string(logon.A_ID()) + "}");
    SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diCmmdt) + " SET c_Abbr = 'LS' WHERE c_ID = " + TSqlMerge::X(kCm1));
    SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diCmmdt) + " SET c_Abbr = 'LM' WHERE c_ID = " + TSqlMerge::X(kCm2));
    TCustTip::Register();
    RegisterMasterdataRoutes();
    RegisterStockScreens();
    depots.ReadDBList();
    Depots = &depots;
    editorpage::SignOnHandler(book, kUser);
    TJons::SetTipHook([this](const std::string& t) { tips.push_back(t); });
    TInvRW::SetAskHook([this](const std::string& t) {
      asked.push_back(t);
      return true;
    });
  }
  void TearDown() override {
    delete page;
    CloseSelectDataTip();
    TInvRW::SetAskHook(nullptr);
    TJons::SetTipHook(nullptr);
    Depots = nullptr;
    UserMain = nullptr;
    RecCatalog = nullptr;
    SaveFixture::TearDown();
  }

  void Open(const std::string& zID = "") {
    page = dynamic_cast<TFrPlanEdit*>(TPageFrames::Create("TFrPlanEdit", nullptr));
    ASSERT_NE(page, nullptr);
    page->resize(1280, 720);
    page->Init(stockpage::Parm(860, zID));
    page->show();
    page->Action();
    QCoreApplication::processEvents();
  }
  void Tool(const char* name) { stockpage::Tool(page->spnl_TopTool, name); }
  QAbstractButton* ToolButton(const char* name) const {
    return page->spnl_TopTool->findChild<QAbstractButton*>(QString::fromLatin1(name));
  }
  // Types into a cell of the parts grid and leaves it.
  void Cell(const std::string& zField, int zRow, const QString& zText) {
    stockpage::GridCell(page->ASG_Data, page->PLF()->Grid()->ColOf(zField), zField, zRow, zText);
  }
  std::string Caption() const { return page->lbl_Caption->text().toStdString(); }

  // The product typed by its initials and taken from the type-ahead.
  void PickProduct(const QString& zTyped) {
    page->edt_Cmdt->setFocus();
    page->edt_Cmdt->selectAll();
    TypeText(page->edt_Cmdt, zTyped);
    TFSelectDataTip* list = FSelectDataTip();
    ASSERT_TRUE(list && list->isVisible()) << zTyped.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->lv_Data->topLevelItemCount() > 0; }, 30000));
    QTest::keyClick(page->edt_Cmdt, Qt::Key_Return);
    QCoreApplication::processEvents();
  }
  // A part typed into the grid's name cell and taken from its type-ahead.
  void PickPart(int zRow, const QString& zTyped) {
    hsp::DataGrid* g = page->ASG_Data;
    const int col = page->PLF()->Grid()->ColOf("sre_CmNM");
    ASSERT_TRUE(g->SetCurrent(col, zRow));
    ASSERT_TRUE(g->EditCell(col, zRow));
    auto* e = qobject_cast<QLineEdit*>(g->EditorWidget());
    ASSERT_NE(e, nullptr);
    e->setFocus();
    QKeyEvent ime(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, zTyped);
    QApplication::sendEvent(e, &ime);
    TFSelectDataTip* list = FSelectDataTip();
    ASSERT_TRUE(list && list->isVisible()) << zTyped.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->lv_Data->topLevelItemCount() > 0; }, 30000));
    QTest::keyClick(e, Qt::Key_Return);
    QCoreApplication::processEvents();
  }
};

// 保存 sends the plan on a task: held at the router, the page is under its
// overlay, takes no keys, refuses a second 保存 and its close; let through,
// the answer lands on the page as a save on the main thread did: the tip,
// the stored plan read back with its part.
TEST_F(PlanEditPage, TheSaveRunsOnATaskWhileThePlanTakesNoInput) {
  Open();
  Choose(page->cbb_Depot, QStringLiteral("主仓"));
  page->edt_BH->setText(QStringLiteral("JH-002"));
  page->edt_Name->setText(QStringLiteral("螺母组装"));
  PickProduct(QStringLiteral("LM"));
  page->edt_Num->setText(QStringLiteral("20"));
  PickPart(page->ASG_Data->LastDataRow(), QStringLiteral("LS"));
  Cell("sre_Num", page->ASG_Data->LastDataRow(), "3");
  tips.clear();
  ExpectHeldSave(page, ToolButton("T_Save"), page->edt_Name, tips);
  ASSERT_FALSE(tips.empty());
  EXPECT_EQ(tips.back(), "单据保存完成...");
  ASSERT_FALSE(page->PLC()->PlanID().empty());
  EXPECT_EQ(Count(diPlan, "1 = 1"), 1);
  EXPECT_NE(Caption().find(" — 编 辑"), std::string::npos) << Caption();
  EXPECT_EQ(page->edt_Name->text(), QStringLiteral("螺母组装"));
  EXPECT_EQ(page->PLC()->PlanCmdID(), kCm2);
  EXPECT_FALSE(page->IsEdit());
}

// 弃审 of a submitted plan goes the way of its save: after the question,
// held at the router, the page is under its overlay, takes no keys, refuses
// a second press and its close; let through, the plan is a draft again and
// the page open for editing.
TEST_F(PlanEditPage, TheUnAuditRunsOnATaskWhileThePlanTakesNoInput) {
  Open();
  Choose(page->cbb_Depot, QStringLiteral("主仓"));
  page->edt_BH->setText(QStringLiteral("JH-003"));
  page->edt_Name->setText(QStringLiteral("螺母组装"));
  PickProduct(QStringLiteral("LM"));
  page->edt_Num->setText(QStringLiteral("20"));
  PickPart(page->ASG_Data->LastDataRow(), QStringLiteral("LS"));
  Cell("sre_Num", page->ASG_Data->LastDataRow(), "3");
  Tool("T_SaveAdu");
  ASSERT_TRUE(page->PLC()->IsSubmit());
  asked.clear();
  ExpectHeldSave(page, ToolButton("T_SaveUnAdu"), page->edt_Name, tips, "ExState");
  EXPECT_EQ(asked, std::vector<std::string>{"确定要弃审本单据吗？"});
  EXPECT_FALSE(page->PLC()->IsSubmit());
  EXPECT_NE(Caption().find(" — 编 辑"), std::string::npos) << Caption();
  EXPECT_TRUE(page->spnl_TopInput->isEnabled());
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT State FROM " + TSqlMerge::T(diPlan) + " WHERE pl_ID = " +
                                    TSqlMerge::X(page->PLC()->PlanID()),
                                "State"),
            4);
}

TEST_F(PlanEditPage, NewPlanIsCheckedSubmittedAndWithdrawn) {
  Open();
  // a new plan: today, the default depots, the signed-on handler, assembly
  EXPECT_NE(Caption().find(" — 新 增"), std::string::npos) << Caption();
  EXPECT_EQ(page->edt_Date->DateText().toStdString(), Day(0));
  EXPECT_EQ(page->cbb_ADType->currentText(), QStringLiteral("组装"));
  EXPECT_EQ(page->cbb_Guy->currentText(), QStringLiteral("测试员"));
  EXPECT_EQ(page->PLF()->DepotBox()->ID(), page->PLC()->PlanDepotID());
  // submission is the plan's own: its buttons are there though the book posts every save
  ASSERT_NE(ToolButton("T_SaveUnAdu"), nullptr);
  EXPECT_FALSE(ToolButton("T_SaveUnAdu")->isEnabled());
  EXPECT_TRUE(ToolButton("T_SaveAdu")->isEnabled());
  GrabPng(page, kWho, "plan-new.png");

  Choose(page->cbb_Depot, QStringLiteral("主仓"));
  Choose(page->cbb_DepotTo, QStringLiteral("分仓"));
  page->edt_BH->setText(QStringLiteral("JH-001"));
  page->edt_Name->setText(QStringLiteral("螺母组装"));
  PickProduct(QStringLiteral("LM"));
  EXPECT_EQ(page->PLC()->PlanCmdID(), kCm2);
  EXPECT_EQ(page->lbl_Unit->text(), QStringLiteral("只"));
  page->edt_Num->setText(QStringLiteral("20"));
  // the product among its own parts is refused with its tip
  PickPart(page->ASG_Data->LastDataRow(), QStringLiteral("LM"));
  tips.clear();
  Tool("T_SaveAdu");
  ASSERT_FALSE(tips.empty());
  EXPECT_EQ(tips.back(), "成品 螺母 不能再零件表中存在！");
  EXPECT_EQ(Count(diPlan, "1 = 1"), 0);

  // another part in its place: submitted, read-only, withdrawn after the question
  page->PLC()->SreObj()->Clear();
  page->PLF()->Grid()->FillData();
  page->GridE()->AddGridRow();
  PickPart(page->ASG_Data->LastDataRow(), QStringLiteral("LS"));
  Cell("sre_Num", page->ASG_Data->LastDataRow(), "3");
  Tool("T_SaveAdu");
  EXPECT_EQ(tips.back(), "单据保存完成...");
  const std::string planID = page->PLC()->PlanID();
  ASSERT_FALSE(planID.empty());
  EXPECT_NE(Caption().find(" — 只 读"), std::string::npos) << Caption();
  EXPECT_FALSE(page->spnl_TopInput->isEnabled());
  EXPECT_TRUE(page->GridE()->ReadOnly());
  EXPECT_TRUE(ToolButton("T_SaveUnAdu")->isEnabled());
  EXPECT_FALSE(ToolButton("T_SaveAdu")->isEnabled());
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT State FROM " + TSqlMerge::T(diPlan) + " WHERE pl_ID = " +
                                    TSqlMerge::X(planID),
                                "State"),
            1);
  EXPECT_EQ(Count(diSRE, "sre_TypeID = 862 AND State = 1"), 1);
  GrabPng(page, kWho, "plan-submitted.png");

  Tool("T_SaveUnAdu");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], "确定要弃审本单据吗？");
  EXPECT_NE(Caption().find(" — 编 辑"), std::string::npos) << Caption();
  EXPECT_TRUE(page->spnl_TopInput->isEnabled());
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT State FROM " + TSqlMerge::T(diPlan) + " WHERE pl_ID = " +
                                    TSqlMerge::X(planID),
                                "State"),
            4);

  // shown again without an id: a new plan, nothing of this one
  page->ShowPage(stockpage::Parm(860));
  QCoreApplication::processEvents();
  EXPECT_NE(Caption().find(" — 新 增"), std::string::npos) << Caption();
  EXPECT_TRUE(page->edt_Name->text().isEmpty());
  EXPECT_TRUE(page->edt_Cmdt->text().isEmpty());
  EXPECT_EQ(page->PLC()->SrObj()->AID(), "");
  // and shown with its id: the plan as saved
  page->ShowPage(stockpage::Parm(860, planID));
  QCoreApplication::processEvents();
  EXPECT_EQ(page->edt_Name->text(), QStringLiteral("螺母组装"));
  EXPECT_EQ(page->PLC()->SreObj()->Count(), 1);
  GrabPng(page, kWho, "plan-edit.png");
}

}  // namespace
