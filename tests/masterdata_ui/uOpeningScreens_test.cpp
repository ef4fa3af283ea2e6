// The opening-balance screens offscreen against the stand-in server, driven
// by keys and clicks and rendered to /tmp/png/open/: the opening stock of a
// depot opened by the depot list's "T_InitInv" and the partner balances by
// the customer list's "T_BatInit" (through the hooks installed at start-up),
// each saved and opened again; the money-account page with an account added;
// and all of them frozen after the first month closing.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "masterdata/DepotWorld.h"
#include "masterdata/uCustInitial.h"
#include "masterdata/uCustRoute.h"
#include "masterdata/uDepotRoute.h"
#include "masterdata/uInitInv.h"
#include "masterdata/uInitialAcc.h"
#include "masterdata/uMasterdataScreens.h"
#include "platform/DataGrid.h"
#include "shell/uUserMain.h"
#include "stock/uStockRoutes.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "support/TestTips.h"
#include "ui/uGridData.h"
#include "ui/uGridEdit.h"
#include "ui/uGridEditBtn.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTEdit.h"
#include "ui/uScreenClasses.h"

namespace {

using namespace depotworld;

// Both ids are plain hex digits, so the same string serves as a JSON value and, wrapped in x'...',
// as a blob literal in the SQL checks.
const std::string kBoxed = "5C000000000000000000000000000003";  // 个(12:盒)
const std::string kAnna = "5E000000000000000000000000000001";

QString Q(const char* s) { return QString::fromUtf8(s); }

// Each test gets its own server world with one multi-unit commodity and one customer added. The
// static helpers type into grids, find rows and wait for the dialogs; Freeze moves the book into
// the state in which opening balances are closed.
class OpeningScreensTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterStockRoutes();
    W.Start();
    // The global points into the context held by W.FDemo, so it can only be set once W.Start() has
    // run.
    UserMainDB = &W.FDemo->Ctx();
    RegisterMasterdataScreens();
    for (const ISuperObject& r : TJons::Arr(W.ServerRows("b_fnaccount"))) SQLiteDB->IgnoreSync(diFnAcc, r);
    ISuperObject boxed = Cmmdt(kBoxed, "A003", "纸巾");
    // The unit string means that one 盒 holds 12 个. The unit drop-down therefore has two entries,
    // and a quantity typed in 盒 is stored times 12.
    boxed.SetS("c_Units", "个(12:盒)");
    boxed.SetS("c_Spec", "大包");
    W.Seed("b_cmmdt", {boxed});
    ISuperObject anna = ISuperObject::Object();
    anna.SetS("cn_ID", kAnna);
    anna.SetS("cn_Name", "安娜");
    anna.SetS("cn_CoName", "安娜商行");
    anna.SetI("cn_IsCust", 1);
    W.Seed("c_customer", {Company(anna)});
  }
  // W is a member and is destroyed after TearDown, so the global is cleared here while its target
  // still exists.
  void TearDown() override { UserMainDB = nullptr; }

  // Gives null when the open editor is not a line edit, as with the unit column's combo box, which
  // the test casts for itself.
  static QLineEdit* CellEditor(hsp::DataGrid* g) { return qobject_cast<QLineEdit*>(g->EditorWidget()); }
  // Types text into a cell's editor and leaves it with Enter.
  static void TypeCell(hsp::DataGrid* g, int col, int row, const char* text) {
    // A failed ASSERT leaves only this helper, not the test that called it; the test then goes on
    // to its own checks.
    ASSERT_TRUE(g->EditCell(col, row));
    ASSERT_NE(CellEditor(g), nullptr);
    // Selecting everything first makes the typed text replace the old cell value instead of being
    // added to it.
    CellEditor(g)->selectAll();
    TypeText(CellEditor(g), Q(text));
    QTest::keyClick(CellEditor(g), Qt::Key_Return);
  }
  // The grid row of the data row whose member zKey is zValue; -1 when none.
  static int GridRowOf(TGridEditBase& e, const char* zKey, const std::string& zValue) {
    // Both ends of the range are included and the first match wins. The result is a grid row,
    // usable with Cells and EditCell, not an index into the data.
    for (int r = e.FGrid()->FirstDataRow(); r <= e.FGrid()->LastDataRow(); ++r)
      if (TJons::S(e.GridData()->GetRowData(r), zKey) == zValue) return r;
    return -1;
  }
  static bool Filled(TFDepotGridDlg& d) {
    // Keeps events running until the first grid row has a data row behind it. False means that
    // this did not happen within 30 seconds.
    return QTest::qWaitFor([&] { return d.FGrid()->GridData()->GetDataIdx(d.FGrid()->FGrid()->FirstDataRow()) >= 0; },
                           30000);
  }
  // True says only that the wait has ended, not that anything was stored: it also holds after a
  // refused save, so callers check the tip, the stored values or the window as well.
  static bool SaveDone(TFFormParent& d) { return QTest::qWaitFor([&] { return !d.IsWaitOpen(); }, 30000); }
  // After the first month closing.
  void Freeze() {
    const int64_t now = W.FDemo->Ctx().B_PerNow();
    ISuperObject aff = ISuperObject::Object();
    // Periods are numbered year then month, so the month before January needs a step over the
    // year: 202401 - 89 = 202312, while 202405 - 1 = 202404.
    aff.SetI("af_PerBegin", now % 100 == 1 ? now - 89 : now - 1);
    aff.SetI("af_IsBegin", 1);
    W.FDemo->Ctx().UpdataData(ISuperObject(), aff, ISuperObject());
    // Confirms that the changed fields really put the context into the closed state, as the frozen
    // checks that follow would mean nothing without it.
    ASSERT_TRUE(W.FDemo->Ctx().IsFirstCheckout());
  }

  // Members are built in declaration order, so the application object exists before W and tips are
  // constructed.
  const bool app = EnsureGuiApp() != nullptr;
  TDepotWorld W;
  TipLog tips;
};

// The driver is set up before ExcModule because the dialog is modal: its lambda works the window
// while that call is still running. The same route and pick are then used again, so the second
// dialog has to rebuild its lines from what was stored.
TEST_F(OpeningScreensTest, OpeningStockFromTheDepotListWithAMultiUnitCommoditySavedAndReopened) {
  TDepotRoute route(9003);
  // The depot list hands over a single object under RowData, whereas the customer list's pick
  // further down is an array under SelData.
  ISuperObject pick = ISuperObject::Parse(R"({"RowData":{"dp_ID":")" + kSys + R"("}})");
  TModalDriver driver([&](QDialog* d) {
    auto* dlg = qobject_cast<TFInitInv*>(d);
    EXPECT_NE(dlg, nullptr);
    // ASSERT macros return void and cannot be used in a lambda that returns a result, so a wrong
    // dialog type is reported by EXPECT and left by hand.
    if (!dlg) return 2;
    ShowForDriving(d);
    EXPECT_TRUE(Filled(*dlg));
    EXPECT_EQ(dlg->windowTitle(), Q("总仓期初库存设置"));
    EXPECT_EQ(dlg->lblCaption->text(), Q("总仓期初库存设置"));
    hsp::DataGrid* g = dlg->ASG_Data;
    TGridTEdit& e = *dlg->FGrid();
    // Columns are looked up by field name, so the test does not depend on their order in the grid.
    const int cUnit = e.GridStrc()->GetFieldIndex("sre_Unit");
    const int cNum = e.GridStrc()->GetFieldIndex("sre_Num");
    const int cPri = e.GridStrc()->GetFieldIndex("Pri");
    const int cAmount = e.GridStrc()->GetFieldIndex("sre_Amount");
    const int boxed = GridRowOf(e, "sre_CmID", kBoxed), cup = GridRowOf(e, "sre_CmID", kCup);
    EXPECT_GT(boxed, 0);
    EXPECT_GT(cup, 0);
    EXPECT_FALSE(g->EditCell(cUnit, cup)) << "a single unit stays";
    // the multi-unit commodity: the unit from its drop-down, by keys
    EXPECT_TRUE(g->EditCell(cUnit, boxed));
    auto* box = qobject_cast<QComboBox*>(g->EditorWidget());
    EXPECT_NE(box, nullptr);
    if (box) {
      EXPECT_EQ(box->count(), 2);
      EXPECT_EQ(box->itemText(1), Q("盒"));
      box->setFocus();
      // End jumps to the last entry, which is 盒 as there are just two, and Return takes it.
      QTest::keyClick(box, Qt::Key_End);
      QTest::keyClick(box, Qt::Key_Return);
    }
    // Reads the data row rather than the cell, to show that the choice got past the editor.
    EXPECT_EQ(TJons::S(e.GridData()->GetRowData(boxed), "sre_Unit"), "盒");
    TypeCell(g, cNum, boxed, "2");
    TypeCell(g, cPri, boxed, "24");
    // the typed price and the amount, each with the book's places
    EXPECT_EQ(g->Cells(cPri, boxed), Q("24.00"));
    // The price counts per chosen unit: 2 盒 at 24 make 48.00, with no factor of 12 in the amount.
    EXPECT_EQ(g->Cells(cAmount, boxed), Q("48.00"));
    TypeCell(g, cNum, cup, "10");
    TypeCell(g, cPri, cup, "2.5");
    // 48.00 for the boxed commodity plus 10 x 2.5 = 25.00 for the cup.
    EXPECT_EQ(dlg->lblSum->text(), Q("期初合计：73.00元"));
    GrabPng(d, "open", "init_inv.png");
    QTest::mouseClick(dlg->btn_Save, Qt::LeftButton);
    EXPECT_TRUE(SaveDone(*dlg));
    return d->result();
  });
  route.ExcModule(pick, "T_InitInv");
  ASSERT_EQ(driver.Shown(), 1);
  EXPECT_EQ(tips.tips.back(), "设置成功！");
  // The stored quantity is in the base unit: 2 盒 x 12 = 24 个. That it equals the typed price of 24
  // is a coincidence.
  EXPECT_DOUBLE_EQ(SQLiteDB->GetValueD("SELECT sre_BNum FROM m_stockrecorde WHERE sre_TypeID = 191 AND sre_CmID = x'" +
                                           kBoxed + "'",
                                       "sre_BNum"),
                   24);

  // opened again (nothing uploaded yet): the lines as saved
  TModalDriver again([&](QDialog* d) {
    auto* dlg = qobject_cast<TFInitInv*>(d);
    ShowForDriving(d);
    EXPECT_TRUE(Filled(*dlg));
    TGridTEdit& e = *dlg->FGrid();
    const int boxed = GridRowOf(e, "sre_CmID", kBoxed);
    EXPECT_EQ(dlg->ASG_Data->Cells(e.GridStrc()->GetFieldIndex("sre_Unit"), boxed), Q("盒"));
    EXPECT_EQ(dlg->ASG_Data->Cells(e.GridStrc()->GetFieldIndex("Pri"), boxed), Q("24.00"));
    EXPECT_EQ(dlg->lblSum->text(), Q("期初合计：73.00元"));
    GrabPng(d, "open", "init_inv_reopened.png");
    // Closes the dialog without saving, which ends the modal loop and lets ExcModule return.
    d->done(2);
    return d->result();
  });
  route.ExcModule(pick, "T_InitInv");
  EXPECT_EQ(again.Shown(), 1);

  // after the first month closing: shown, not typed into, not saved
  Freeze();
  // Built directly instead of through the route, so it is not modal and can be checked inline
  // without a driver.
  TFInitInv frozen;
  frozen.Init(kSys);
  ShowForDriving(&frozen);
  ASSERT_TRUE(Filled(frozen));
  // isVisible is true only when the window itself is shown, hence the ShowForDriving before it.
  EXPECT_TRUE(frozen.lbl_Err->isVisible());
  EXPECT_EQ(frozen.lbl_Err->text(), Q("提示：结过账后，不能再设置期初金额！"));
  EXPECT_FALSE(frozen.btn_Save->isEnabled());
  EXPECT_FALSE(frozen.ASG_Data->isEnabled());
  GrabPng(&frozen, "open", "init_inv_frozen.png");
  frozen.done(2);
}

// Runs the customer dialog twice. The first pass stores 300; then the server row is changed so
// that part of it counts as settled, and the second pass tries an amount below that part and one
// above it.
TEST_F(OpeningScreensTest, PartnerBalancesFromTheCustomerListSavedReopenedAndGuarded) {
  TCustRoute route(8001);
  ISuperObject pick = ISuperObject::Parse(R"({"SelData":[{"cn_ID":")" + kAnna + R"(","cn_Name":"安娜"}]})");
  TModalDriver driver([&](QDialog* d) {
    auto* dlg = qobject_cast<TFCustInitial*>(d);
    EXPECT_NE(dlg, nullptr);
    if (!dlg) return 2;
    ShowForDriving(d);
    EXPECT_TRUE(Filled(*dlg));
    EXPECT_EQ(dlg->windowTitle(), Q("期初设置"));
    EXPECT_EQ(dlg->lblCaption->text(), Q("客户应收期初批量设置"));
    TGridTEdit& e = *dlg->FGrid();
    const int row = GridRowOf(e, "cn_ID", kAnna);
    EXPECT_EQ(dlg->ASG_Data->Cells(e.GridStrc()->GetFieldIndex("CoName"), row), Q("安娜商行"));
    TypeCell(dlg->ASG_Data, e.GridStrc()->GetFieldIndex("Init"), row, "300");
    // the typed amount and the balance beside it, with the book's places
    EXPECT_EQ(dlg->ASG_Data->Cells(e.GridStrc()->GetFieldIndex("Init"), row), Q("300.00"));
    // InitY is the typed amount less the settled part in InitJ. Nothing is settled yet, so it
    // equals Init; in the second pass it is 300 - 100 = 200.
    EXPECT_EQ(dlg->ASG_Data->Cells(e.GridStrc()->GetFieldIndex("InitY"), row), Q("300.00"));
    EXPECT_EQ(dlg->lblSum->text(), Q("期初应收合计：300.00元"));
    GrabPng(d, "open", "cust_initial.png");
    QTest::mouseClick(dlg->btn_Save, Qt::LeftButton);
    EXPECT_TRUE(SaveDone(*dlg));
    return d->result();
  });
  route.ExcModule(pick, "T_BatInit");
  ASSERT_EQ(driver.Shown(), 1);
  EXPECT_EQ(tips.tips.back(), "保存成功！");
  EXPECT_DOUBLE_EQ(SQLiteDB->GetValueD(diCust, "cn_ID = x'" + kAnna + "'", "cn_FcAR"), 300);

  // 100 of it settled on the server: opened again, less than that is red and refused
  for (const ISuperObject& r : TJons::Arr(W.ServerRows("f_customer")))
    if (r.S("fc_ID") == kAnna) {
      // Leaving 200 of the 300 open is what makes 100 count as settled when the dialog is opened
      // again.
      r.SetD("fc_RsdAmount", 200);
      W.SeedServer("f_customer", {r});
    }
  TModalDriver again([&](QDialog* d) {
    auto* dlg = qobject_cast<TFCustInitial*>(d);
    ShowForDriving(d);
    EXPECT_TRUE(Filled(*dlg));
    TGridTEdit& e = *dlg->FGrid();
    hsp::DataGrid* g = dlg->ASG_Data;
    const int row = GridRowOf(e, "cn_ID", kAnna);
    const int cInit = e.GridStrc()->GetFieldIndex("Init");
    EXPECT_EQ(g->Cells(cInit, row), Q("300.00"));
    EXPECT_EQ(g->Cells(e.GridStrc()->GetFieldIndex("InitJ"), row), Q("100.00"));
    EXPECT_EQ(g->Cells(e.GridStrc()->GetFieldIndex("InitY"), row), Q("200.00"));
    TypeCell(g, cInit, row, "50");
    hsp::GridCellStyle style;
    // The colour callback is called directly with a fresh style, which tests the rule without
    // reading pixels from the picture.
    g->OnCellColor(cInit, row, style);
    EXPECT_EQ(style.Text, QColor(Qt::red)) << "below its settled part";
    GrabPng(d, "open", "cust_initial_below.png");
    QTest::mouseClick(dlg->btn_Save, Qt::LeftButton);
    // The save is refused here, yet the wait still ends; the tip and the still open window are
    // what prove the refusal.
    EXPECT_TRUE(SaveDone(*dlg));
    EXPECT_EQ(tips.tips.back(), "期初金额不可小于期初已结算金额！");
    EXPECT_TRUE(d->isVisible()) << "nothing typed is lost";
    TypeCell(g, cInit, row, "120");
    // A new style object is needed, since red left over from the first call could hide a callback
    // that sets nothing.
    hsp::GridCellStyle plain;
    g->OnCellColor(cInit, row, plain);
    EXPECT_NE(plain.Text, QColor(Qt::red));
    QTest::mouseClick(dlg->btn_Save, Qt::LeftButton);
    EXPECT_TRUE(SaveDone(*dlg));
    return d->result();
  });
  route.ExcModule(pick, "T_BatInit");
  ASSERT_EQ(again.Shown(), 1);
  // The full new amount of 120 is stored, not the 20 that remains after the settled 100.
  EXPECT_DOUBLE_EQ(SQLiteDB->GetValueD(diFnC, "fc_ID = x'" + kAnna + "'", "fc_Amount"), 120);
}

// Works on one page throughout: edit the fixed account, add one row to keep and one to drop, save,
// then remove and restore the stored row. A second page is made after the closing to check the
// frozen state.
TEST_F(OpeningScreensTest, MoneyAccountPageAddsAnAccountByTheRowButtonAndFreezes) {
  // Created by name through the page registry, so this fails if the start-up registration leaves
  // the class out.
  std::unique_ptr<QWidget> made(TPageClasses::Create("TFrInitialAcc"));
  auto* page = qobject_cast<TFrInitialAcc*>(made.get());
  ASSERT_NE(page, nullptr) << "registered as a page class";
  page->resize(TFrSettFrParent::kPageW, TFrSettFrParent::kPageH);
  page->show();
  page->AfterCreation();
  QCoreApplication::processEvents();
  EXPECT_TRUE(page->lbl_Book->text().contains(Q("默认账套 -> 总部 的账户 ")));
  EXPECT_TRUE(page->lbl_Book->text().endsWith(Q(" 期初余额设置...")));
  TGridEdit& e = *page->FGridE();
  hsp::DataGrid* g = page->ASG_Data;
  const int cName = e.GridStrc()->GetFieldIndex("fa_Name");
  const int cMoney = e.GridStrc()->GetFieldIndex("fne_Money");
  const int cDel = e.GridStrc()->GetFieldIndex("OldItem");
  const int cash = GridRowOf(e, "fa_Name", "现金");
  ASSERT_GT(cash, 0);
  // The text "--" in place of a link marks an account that cannot be removed.
  EXPECT_EQ(g->Cells(cDel, cash), Q("--"));
  EXPECT_FALSE(g->EditCell(cName, cash)) << "the fixed account keeps its name";
  TypeCell(g, cMoney, cash, "100");
  EXPECT_EQ(g->Cells(cMoney, cash), Q("100.00")) << "typed money with the book's places";

  ASSERT_NE(e.AddBtn(), nullptr);
  ASSERT_TRUE(e.AddBtn()->FAddBtn);
  EXPECT_EQ(e.AddBtn()->FAddBtn->text(), Q("+ 新增行"));
  QTest::mouseClick(e.AddBtn()->FAddBtn, Qt::LeftButton);
  const int bank = g->LastDataRow();
  // One fixed account plus the new row; the row exists in the page's data as soon as the button is
  // clicked, before anything is typed.
  ASSERT_EQ(page->FC.FACData().Length(), 2u);
  TypeCell(g, cName, bank, "建设银行");
  TypeCell(g, cMoney, bank, "50");
  EXPECT_TRUE(page->IsEdit());
  EXPECT_NE(g->Cells(cDel, bank), Q("--"));
  GrabPng(page, "open", "initial_acc.png");

  // a row added and removed by its link leaves no trace
  QTest::mouseClick(e.AddBtn()->FAddBtn, Qt::LeftButton);
  const int extra = g->LastDataRow();
  TypeCell(g, cName, extra, "临时");
  ASSERT_EQ(page->FC.FACData().Length(), 3u);
  {
    TMsgAnswers yes({true});
    g->OnAnchorClick(cDel, extra, QStringLiteral("del"));
    ASSERT_EQ(yes.Count(), 1);
    // The question counts data rows from 1: cash, the bank account, then this one.
    EXPECT_EQ(yes.Texts()[0], "确定要删除第3行吗？");
  }
  EXPECT_EQ(page->FC.FACData().Length(), 2u);
  EXPECT_EQ(GridRowOf(e, "fa_Name", "临时"), -1);
  {
    // No answer is prepared, and the count of 0 shows that the click is turned down before any
    // question is asked.
    TMsgAnswers none;
    g->OnAnchorClick(cDel, cash, QStringLiteral("del"));
    EXPECT_EQ(none.Count(), 0) << "a fixed account is not removed";
  }
  ASSERT_TRUE(page->SaveData(true));
  EXPECT_EQ(tips.tips.back(), "保存成功！");
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM b_fnaccount WHERE fa_Name = '建设银行'", "N"), 1);
  // The balances of both accounts are stored as one total: 100 + 50 = 150.
  EXPECT_DOUBLE_EQ(SQLiteDB->GetValueD("SELECT fn_Amount FROM f_finance WHERE fn_TypeID = 901 AND State > 0",
                                       "fn_Amount"),
                   150);
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM b_fnaccount WHERE fa_Name = '临时'", "N"), 0);

  // a stored account removed shows the restore link, and restored the delete link again
  const int saved = GridRowOf(e, "fa_Name", "建设银行");
  ASSERT_GT(saved, 0);
  // The cell text is kept for comparison, so the test need not know how the link is written.
  const QString deleteLink = g->Cells(cDel, saved);
  {
    // Two answers, one for the removal and one for the restore.
    TMsgAnswers yes({true, true});
    g->OnAnchorClick(cDel, saved, QStringLiteral("del"));
    // A stored account stays in the grid with State 0, unlike the unsaved row above, which
    // vanished at once.
    EXPECT_EQ(TJons::IV(e.GridData()->GetRowData(saved), "State"), 0);
    EXPECT_NE(g->Cells(cDel, saved), deleteLink);
    GrabPng(page, "open", "initial_acc_removed.png");
    g->OnAnchorClick(cDel, saved, QStringLiteral("ulk"));
    EXPECT_EQ(yes.Texts().back(), "确定要恢复第2行吗？");
  }
  EXPECT_EQ(TJons::IV(e.GridData()->GetRowData(saved), "State"), 1);
  EXPECT_EQ(g->Cells(cDel, saved), deleteLink);

  // after the first month closing
  Freeze();
  TFrInitialAcc frozen;
  frozen.resize(TFrSettFrParent::kPageW, TFrSettFrParent::kPageH);
  frozen.show();
  frozen.AfterCreation();
  QCoreApplication::processEvents();
  EXPECT_TRUE(frozen.lbl_Err->isVisible());
  EXPECT_EQ(frozen.lbl_Err->text(), Q("提示：结过账后，不能再设置期初金额！"));
  EXPECT_FALSE(frozen.ASG_Data->isEnabled());
  EXPECT_FALSE(frozen.FGridE()->AddBtn()->FAddBtn->isVisible()) << "no row is added";
  GrabPng(&frozen, "open", "initial_acc_frozen.png");
  // Calling SaveData directly goes past the disabled grid, showing that the save itself refuses as
  // well.
  EXPECT_FALSE(frozen.SaveData(true));
  EXPECT_EQ(tips.tips.back(), "结过账后，不能再设置期初金额！");
}

}  // namespace
