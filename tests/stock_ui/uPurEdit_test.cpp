// The stock document editor page offscreen: made by class name, laid out
// from its record type, filled without being marked edited, marked edited
// by every kind of user change, asking before unsaved lines are dropped, and
// the checks before a save in their order.
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uVclUtils.h"
#include "masterdata/uCustTip.h"
#include "masterdata/uMasterdataRoutes.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "platform/Labels.h"
#include "platform/ToggleSwitch.h"
#include "shell/uRecordNo.h"
#include "stock/SaveFixture.h"
#include "stock/uInvEditC.h"
#include "stock/uPurEdit.h"
#include "stock/uPurEditF.h"
#include "stock/uPurGrid.h"
#include "stock/uStockScreens.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "support/TestDB.h"
#include "support/TestTips.h"
#include "ui/uFrameParentClient.h"
#include "ui/uGridEdit.h"
#include "ui/uGridStrc.h"
#include "ui/uSelectDataTip.h"

namespace {

void SetItems(int type, const char* items) {
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diRe) + " SET re_Items = '" + items + "' WHERE re_ID = " +
                    std::to_string(type));
}

using namespace savefx;

class PurEditTest : public SaveFixture {
 protected:
  TRecNo catalog;

  void SetUp() override {
    EnsureGuiApp();
    SaveFixture::SetUp();
    logon.CodePrefix = "NO";
    RecCatalog = &catalog;
    UserMain = &book;
    // the test user is staff of the signed-on branch (the handler list)
    Put(diUser, R"({"us_ID":")" + Id('B', 1) + R"(","us_CNID":")" + kUser + R"(","us_AffltID":)" +
                    std::to_string(logon.A_ID()) + "}");
    SetItems(103,
             R"({"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"输入供应商名称","IsDate":true,)"
             R"("DateC":"进货日期","IsDepot":true,"DepotC":"进货仓库","IsPay":true,"IsPayBox":true,"PayP":"付"})");
    SetItems(298, R"({"IsDate":true,"DateC":"调拨日期","IsDepot":true,"DepotC":"调出仓库","IsDepotT":true,)"
                  R"("DepotTC":"调入仓库"})");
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
  // A tool button of the page clicked.
  void Click(const char* name) {
    QObject btn;
    btn.setObjectName(QString::fromLatin1(name));
    page->PIF()->OnToolBtnClick(&btn);
  }

  void Open(int type) {
    page = dynamic_cast<TFrPurEdit*>(TPageFrames::Create("TFrPurEdit", nullptr));
    ASSERT_NE(page, nullptr) << "the page is made by its class name";
    page->resize(1280, 720);
    page->Init(NewJson(("TypeID:" + std::to_string(type)).c_str()));
    page->show();
    QCoreApplication::processEvents();
  }
  // Types into a grid cell and leaves it.
  void TypeCell(int col, int row, const QString& text) {
    hsp::DataGrid* g = page->ASG_Data;
    ASSERT_TRUE(g->SetCurrent(col, row));
    ASSERT_TRUE(g->EditCell(col, row));
    auto* e = qobject_cast<QLineEdit*>(g->EditorWidget());
    ASSERT_NE(e, nullptr);
    e->selectAll();
    QTest::keyClicks(e, text);
    g->EndEdit();
  }

  TFrPurEdit* page = nullptr;
};

TEST_F(PurEditTest, APurchaseIsLaidOutFromItsTypeAndFilledUnedited) {
  Open(103);
  EXPECT_TRUE(page->lbl_Caption->text().endsWith(QStringLiteral(" — 新 增"))) << page->lbl_Caption->text().toStdString();
  EXPECT_EQ(page->edt_Cust->Caption(), QStringLiteral("供应商"));
  EXPECT_EQ(page->edt_Order->Caption(), QStringLiteral("进货日期"));
  EXPECT_EQ(page->cbb_Depot->Caption(), QStringLiteral("进货仓库"));
  EXPECT_TRUE(page->edt_Cust->isVisible());
  EXPECT_FALSE(page->cbb_DepotTo->isVisible());
  EXPECT_FALSE(page->edt_Arrival->isVisible());
  EXPECT_TRUE(page->spnl_BttInput->isVisible()) << "the payment inputs of a type with a payment box";
  EXPECT_FALSE(page->IsEdit());
  EXPECT_TRUE(page->lbl_Help->text().contains(QStringLiteral("按键盘“+”键新增一行")));
  EXPECT_EQ(page->lbl_Code->text().left(3), QStringLiteral("单号："));
  GrabPng(page, "sg", "puredit_new.png");
}

// Every kind of user change marks the page edited; filling never does.
TEST_F(PurEditTest, EveryUserChangeMarksThePageEdited) {
  Open(103);
  TPurGrid* grid = page->PIF()->PurGrid();
  const int r = page->ASG_Data->FirstDataRow();
  struct TCase {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"the note", [&] { QTest::keyClicks(page->edt_Node, "ab"); }},
      {"the arrival or order date", [&] { QTest::keyClicks(page->edt_Order, "1"); }},
      {"a line deleted", [&] {
         TMsgAnswers yes;
         page->GridE()->DeleteGridRow(page->GridE()->GridStrc()->GetColTypeIndex(tctRemove), r);
       }},
      {"a quantity typed", [&] {
         ASSERT_TRUE(grid->SetCmmdt(r, kCm1));
         page->SetIsEdit(false);
         TypeCell(grid->ColOf("sre_Num"), r, "3");
       }},
      {"a line added", [&] { page->GridE()->AddGridRow(); }},
  };
  for (const TCase& c : cases) {
    page->FillFormData();
    ASSERT_FALSE(page->IsEdit()) << "filled before: " << c.what;
    c.change();
    EXPECT_TRUE(page->IsEdit()) << c.what;
  }
}

TEST_F(PurEditTest, UnsavedLinesAreKeptWhenTheUserDeclinesTheSwitch) {
  Open(103);
  TPurGrid* grid = page->PIF()->PurGrid();
  const int r = page->ASG_Data->FirstDataRow();
  ASSERT_TRUE(grid->SetCmmdt(r, kCm1));
  TypeCell(grid->ColOf("sre_Num"), r, "3");
  ASSERT_TRUE(page->IsEdit());
  {
    TMsgAnswers no({false});
    page->PIF()->SwitchInv(Id('9', 1));
    ASSERT_EQ(no.Count(), 1);
    EXPECT_EQ(no.Texts()[0], "确定要放弃修改，切换到其它单据吗？");
  }
  EXPECT_EQ(TJons::S(page->PIC()->SreObj()->Items(0), "sre_CmID"), kCm1);
  EXPECT_DOUBLE_EQ(TJons::DV(page->PIC()->SreObj()->Items(0), "sre_Num"), 3);
  EXPECT_TRUE(page->IsEdit());
  {
    TMsgAnswers no({false});
    page->PIF()->NewClick();
    ASSERT_EQ(no.Count(), 1);
    EXPECT_EQ(no.Texts()[0], "确定放弃修改，新建空白单据吗？");
  }
  EXPECT_EQ(TJons::S(page->PIC()->SreObj()->Items(0), "sre_CmID"), kCm1);
  // the same document again does nothing, not even the question
  TMsgAnswers none;
  page->PIF()->SwitchInv(page->PIC()->SrObj()->AID());
  EXPECT_EQ(none.Count(), 0);
}

TEST_F(PurEditTest, APurchaseTypedAndSavedThroughThePage) {
  Open(103);
  TipLog tips;
  // the supplier as the look-up hands a chosen row back
  ISuperObject row = ISuperObject::Object();
  row.SetS("ID", kSupp);
  row.SetS("Name", "李四");
  row.SetS("Col_1", "李四");
  ASSERT_NE(page->PIF()->CustTip(), nullptr);
  page->PIF()->CustTip()->CustTip(row);
  TInvSR* sr = page->PIC()->SrObj();
  EXPECT_EQ(sr->CustID(), kSupp);
  EXPECT_TRUE(page->IsEdit());
  // a commodity, quantity 3 at 0.125
  TPurGrid* grid = page->PIF()->PurGrid();
  const int r = page->ASG_Data->FirstDataRow();
  ASSERT_TRUE(grid->SetCmmdt(r, kCm1));
  TypeCell(grid->ColOf("sre_Num"), r, "3");
  TypeCell(grid->ColOf("sre_Price"), r, "0.125");
  EXPECT_EQ(page->ASG_Data->Cells(grid->ColOf("sre_Amount"), r).toStdString(), "0.38");
  EXPECT_DOUBLE_EQ(page->PIC()->SreObj()->Sum(), 0.375);
  page->PIF()->GuyBox()->SetID(kUser);
  sr->SetDepotID(kDepotA);
  sr->SetDepotNM("主仓");
  // a day of the open period (the book's period is not today's month)
  page->edt_Order->SetDateText(QString::fromStdString(TFun::DateToStrA(OpenFrom())).left(10));
  Click("T_Save");
  ASSERT_FALSE(sr->AID().empty()) << (tips.tips.empty() ? "no tip" : tips.tips.back());
  EXPECT_FALSE(page->IsEdit());
  EXPECT_TRUE(page->lbl_Caption->text().endsWith(QStringLiteral(" — 编 辑")));
  EXPECT_EQ(Count(diSRE, "sre_SRID = " + TSqlMerge::X(sr->AID()) + " AND State = 1"), 1);
  GrabPng(page, "sg", "puredit_saved.png");
}

TEST_F(PurEditTest, ATransferWithTheSameDepotOnBothSidesIsRefused) {
  Open(298);
  EXPECT_TRUE(page->cbb_DepotTo->isVisible());
  EXPECT_EQ(page->cbb_DepotTo->Caption(), QStringLiteral("调入仓库"));
  EXPECT_FALSE(page->spnl_BttInput->isVisible());
  TInvSR* sr = page->PIC()->SrObj();
  sr->SetSrDate(OpenFrom());
  sr->SetGuyID(kUser);
  sr->SetDepotID(kDepotA);
  sr->SetDepotToID(kDepotA);
  std::string mess;
  EXPECT_FALSE(page->PIF()->CheckSave(mess));
  EXPECT_EQ(mess, "调出仓库与调入仓库，不能选择同一仓库！");
  sr->SetDepotToID(kDepotB);
  mess.clear();
  EXPECT_FALSE(page->PIF()->CheckSave(mess));
  EXPECT_NE(mess.find("请录入有效的商品信息！"), std::string::npos) << mess;
  GrabPng(page, "sg", "puredit_transfer.png");
}

}  // namespace
