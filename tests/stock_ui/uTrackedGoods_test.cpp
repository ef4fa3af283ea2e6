// Batch and serial tracked goods on the demo company, offscreen against the
// real stand-in server on an encrypted database, by keys and clicks: the
// tracking switched on in the settings window's 商品管理方式, a phone kept by
// serial number and milk kept by batch with a shelf life of 6 months entered
// through the commodity editor (精细管理), 3 phones and a batch of 10 milk
// bought through the serial and batch input of the purchase's lines, one
// phone and 4 milk sold through the serial and batch pick of the sale's
// lines. Then the pick dialogs of a new sale, the stock balance, serial and
// batch stock reports and the stored rows show the same stock; the sale
// returned from the sales list, its serial and batch entered again, brings
// both back into stock; a transfer picks a serial and part of the batch into
// a second depot, whose picks then offer them. Pictures go to
// /tmp/tracked-png/.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/uFunction.h"
#include "funds/uPurPay.h"
#include "core/uSQLiteDB.h"
#include "masterdata/uCmmdtEdit.h"
#include "masterdata/uCmmdtEditPg_1.h"
#include "masterdata/uCmmdtEditPg_2.h"
#include "masterdata/uCmmdtUnitEdit.h"
#include "masterdata/uDepotEdit.h"
#include "masterdata/uEarlyCmmdt.h"
#include "masterdata/uParam.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "reports/uReportsRoutes.h"
#include "stock/StockOracle.h"
#include "stock/uInvEditC.h"
#include "stock/uPurChelInput.h"
#include "stock/uPurChelSel.h"
#include "stock/uPurSNInput.h"
#include "stock/uPurSNSel.h"
#include "support/ClerkWorld.h"
#include "support/CmmdtEditDriver.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "support/ListPage.h"
#include "support/MainThreadLoop.h"
#include "support/StockPageDriver.h"
#include "support/TestTips.h"
#include "platform/WaitOverlay.h"
#include "ui/uGridData.h"
#include "ui/uGridEdit.h"
#include "ui/uVclUtils.h"
#include "ui/uInvList.h"
#include "ui/uInvListC.h"
#include "ui/uInvListF.h"
#include "ui/uMessDlg.h"
#include "ui/uScreenClasses.h"

namespace {

using namespace std::chrono_literals;
using namespace stockpage;
using TTexts = std::vector<std::string>;

const QString kWho = QStringLiteral("../tracked-png");

QString Q(const char* s) { return QString::fromUtf8(s); }
std::string Str(const QString& s) { return s.toStdString(); }

// Message boxes are answered yes and their texts kept; every other dialog
// goes to Drive (rejected when there is none) and its object name is kept.
struct TDialogs {
  TTexts Mess, Shown;
  std::function<int(QDialog*)> Drive;
  TModalDriver Driver{[this](QDialog* d) {
    if (auto* box = qobject_cast<TFMessDlg*>(d)) {
      Mess.push_back(Str(box->lbl_Mess->text()));
      ShowForDriving(box);
      QTest::mouseClick(box->SBtn_Ok, Qt::LeftButton);
      return box->result();
    }
    Shown.push_back(Str(d->objectName()));
    ShowForDriving(d);
    const int r = Drive ? Drive(d) : 2;
    d->hide();
    return r;
  }};
};

// The items of a serial check list, all or the checked ones.
TTexts Items(QListWidget* l, bool zCheckedOnly) {
  TTexts out;
  for (int i = 0; i < l->count(); ++i)
    if (!zCheckedOnly || l->item(i)->checkState() == Qt::Checked) out.push_back(Str(l->item(i)->text()));
  return out;
}

// A check box clicked where a user aims at it.
void Tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }

// A number typed over what a box shows.
void TypeOver(QWidget* box, const char* text) {
  box->setFocus();
  if (auto* e = qobject_cast<QLineEdit*>(box)) e->selectAll();
  if (auto* s = qobject_cast<QAbstractSpinBox*>(box)) s->selectAll();
  QTest::keyClicks(box, QString::fromLatin1(text));
}

class TrackedGoods : public TClerkWorld {
 protected:
  void SetUp() override {
    TClerkWorld::SetUp();
    RegisterReportsRoutes();
    TFrInvList::InstallListHooks();
  }
  void TearDown() override {
    for (TFrPurEdit* p : Pages) delete p;
    for (QPointer<QWidget>& t : Tabs) delete t.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TFrInvList::RemoveListHooks();
    TClerkWorld::TearDown();
  }

  TFrPurEdit* Page(int zType) {
    TFrPurEdit* p = MakePage(Parm(zType));
    if (p) Pages.push_back(p);
    if (p) QApplication::setActiveWindow(p);
    return p;
  }
  // The serials or batches in stock as the stock view counts them: "SN=quantity".
  static TTexts TrackedStock(const std::string& cm) {
    TTexts out;
    ISuperObject rows = SQLiteDB->ExecQry("SELECT SN, TOTAL(Num) AS N FROM i_invsnend_v WHERE HEX(CmID) = '" + cm +
                                          "' GROUP BY SN HAVING TOTAL(Num) > 0 ORDER BY SN");
    for (size_t i = 0; i < rows.Length(); ++i)
      out.push_back(rows.At(i).S("SN") + "=" + TFun::FloatToStrB(rows.At(i).D("N")));
    return out;
  }
  // The lines of a page: "IMEI×quantity@price" each.
  static TTexts Lines(TFrPurEdit* p, const std::string& cm) {
    TTexts out;
    for (const ISuperObject& l : p->PIC()->SreObj()->SreData())
      if (TJons::IV(l, "State") != 0 && TJons::S(l, "sre_CmID") == cm)
        out.push_back(TJons::S(l, "sre_IMEI") + "x" + TFun::FloatToStrB(TJons::DV(l, "sre_Num")) + "@" +
                      TFun::FloatToStrB(TJons::DV(l, "sre_Price")));
    return out;
  }
  // A cell typed and left with Enter, as a clerk leaves it.
  static void TypeCell(TFrPurEdit* p, const char* field, int row, const char* text) {
    hsp::DataGrid* g = p->ASG_Data;
    const int col = p->PIF()->PurGrid()->ColOf(field);
    ASSERT_TRUE(g->SetCurrent(col, row)) << field;
    ASSERT_TRUE(g->EditCell(col, row)) << field;
    auto* e = qobject_cast<QLineEdit*>(g->EditorWidget());
    ASSERT_NE(e, nullptr) << field;
    QApplication::setActiveWindow(p);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, QString::fromLatin1(text));
    QTest::keyClick(e, Qt::Key_Return);
    QCoreApplication::processEvents();
  }
  // A commodity taken into a line from the type-ahead with Enter.
  static void TakeCmmdt(TFrPurEdit* p, int row, const char* name) {
    QApplication::setActiveWindow(p);
    QLineEdit* e = TypeCmmdt(p, row, Q(name));
    ASSERT_NE(e, nullptr);
    EnterOnFocus();
    if (QApplication::activeWindow() != p) QApplication::setActiveWindow(p);
    p->ASG_Data->EndEdit();
  }
  // The row of the first line of the commodity without a serial or batch
  // yet (a new line is added when none has the commodity).
  static int FreeRow(TFrPurEdit* p) {
    hsp::DataGrid* g = p->ASG_Data;
    for (int r = g->FirstDataRow(); r <= g->LastDataRow(); ++r)
      if (TJons::S(p->GridE()->GridData()->GetRowData(r), "sre_CmID").empty()) return r;
    p->GridE()->AddGridRow();
    return g->LastDataRow();
  }
  static int RowOf(TFrPurEdit* p, const std::string& cm) {
    hsp::DataGrid* g = p->ASG_Data;
    for (int r = g->FirstDataRow(); r <= g->LastDataRow(); ++r)
      if (TJons::S(p->GridE()->GridData()->GetRowData(r), "sre_CmID") == cm) return r;
    return -1;
  }
  // The "..." button of a tracked row's quantity cell clicked.
  static void ClickTrackButton(TFrPurEdit* p, int row) {
    hsp::DataGrid* g = p->ASG_Data;
    const QRect r = g->InnerButtonRect(p->PIF()->PurGrid()->ColOf("sre_Num"), row);
    ASSERT_FALSE(r.isEmpty()) << "the tracked row shows its button";
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
  }
  void Save(TFrPurEdit* p, const char* what) {
    TipLog tips;
    TDialogs dialogs;
    Tool(p->spnl_TopTool, "T_Save");
    ASSERT_FALSE(p->PIC()->SrObj()->AID().empty())
        << what << ": " << ::testing::PrintToString(tips.tips) << ::testing::PrintToString(dialogs.Mess);
  }

  // A commodity through its editor: the name, an existing unit taken from the
  // unit list, the tracking chosen in 精细管理, the shelf life in months on
  // the second step where the tracking is by batch; saved on the last step.
  void NewTracked(const char* zName, const char* zUnit, const char* zFine, int zShelMonths) {
    std::unique_ptr<TFCmmdtEdit> d =
        cmmdtedit::OpenNew(Q(zName), [&](TFCmmdtUnitEdit* u) { TypeText(u->edt_Unit, Q(zUnit)); });
    ASSERT_NE(d, nullptr) << zName;
    auto* p1 = qobject_cast<TFCmmdtEditPg_1*>(d->CurrentFrame());
    ASSERT_NE(p1, nullptr);
    // 精细管理 by keys: the box opened, the entry chosen with the arrows
    ASSERT_FALSE(p1->cbb_Fine->isHidden()) << "精细管理 shows once the tracking is on";
    const int want = p1->cbb_Fine->findText(Q(zFine));
    ASSERT_GE(want, 0) << zFine << " among " << Str(p1->cbb_Fine->itemText(0));
    p1->cbb_Fine->setFocus();
    while (p1->cbb_Fine->currentIndex() < want) QTest::keyClick(p1->cbb_Fine, Qt::Key_Down);
    ASSERT_EQ(Str(p1->cbb_Fine->currentText()), zFine);
    GrabPng(d.get(), kWho, QStringLiteral("1-cmmdt-%1.png").arg(Q(zName)));
    TipLog tips;
    QTest::mouseClick(d->SBtn_NextOk, Qt::LeftButton);
    ASSERT_EQ(d->Step(), 1) << TFun::ListToStr(tips.tips, "|");
    auto* p2 = qobject_cast<TFCmmdtEditPg_2*>(d->CurrentFrame());
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(p2->spnl_Shel->isHidden(), zShelMonths == 0) << "保质期 shows for a batch commodity only";
    if (zShelMonths > 0) {
      TypeOver(p2->edt_ShelM, std::to_string(zShelMonths).c_str());
      QTest::keyClick(p2->edt_ShelM, Qt::Key_Tab);
      GrabPng(d.get(), kWho, QStringLiteral("1-cmmdt-%1-shelf.png").arg(Q(zName)));
    }
    SCOPED_TRACE(zName);
    cmmdtedit::SaveNew(d.get());
  }

  std::vector<TFrPurEdit*> Pages;
  std::vector<QPointer<QWidget>> Tabs;
};

TEST_F(TrackedGoods, SwitchedOnEnteredBoughtAndSoldByKeysAndClicksTheStockAgrees) {
  SyncNow();
  ReadCaches();
  const std::string depot = DepotCache.Def_ID();
  ASSERT_FALSE(depot.empty());
  ASSERT_FALSE(UserMain->C_IsSN() || UserMain->C_IsShel()) << "the demo book starts untracked";

  // 1. the tracking switched on in 商品管理方式 of the settings window
  {
    TFParam win;
    ASSERT_TRUE(win.ReadData_("", ISuperObject(), 9032, false));
    ShowForDriving(&win);
    auto* page = qobject_cast<TFrEarlyCmmdt*>(win.CurrentFrame());
    ASSERT_NE(page, nullptr);
    QCheckBox* sn = page->chk_Cms[1];
    QCheckBox* shel = page->chk_Cms[2];
    EXPECT_EQ(Str(sn->text()), "开启序列号");
    EXPECT_EQ(Str(shel->text()), "开启批号/保质期");
    Tick(sn);
    Tick(shel);
    EXPECT_TRUE(sn->isChecked() && shel->isChecked());
    EXPECT_TRUE(page->IsEdit());
    GrabPng(&win, kWho, "0-settings.png");
    {
      // the demo company keeps its settings: the window's 保存 says so
      TipLog tips;
      QTest::mouseClick(win.SBtn_NextOk, Qt::LeftButton);
      EXPECT_EQ(tips.tips, TTexts{"演示账号不能完成此项操作！"});
      EXPECT_FALSE(UserMain->C_IsSN());
    }
    // what the window's 保存 runs for a company of its own
    TipLog tips;
    ASSERT_TRUE(page->SaveData(true)) << TFun::ListToStr(tips.tips, "|");
    EXPECT_EQ(tips.tips, TTexts{"保存成功！"});
    EXPECT_FALSE(page->IsEdit());
  }
  EXPECT_TRUE(UserMain->C_IsSN());
  EXPECT_TRUE(UserMain->C_IsShel());
  EXPECT_EQ(UserMain->C_IsCmS() & 6, 6);
  EXPECT_EQ(SQLiteDB->GetValueD("SELECT ab_IsCmS AS S FROM b_accbook WHERE ab_ID = " + std::to_string(UserMain->B_ID()),
                                "S"),
            UserMain->C_IsCmS())
      << "the local book row keeps the switches";

  // 2. a phone kept by serial, milk by batch with a shelf life of 6 months
  NewTracked("手机", "台", "含序列号", 0);
  NewTracked("牛奶", "箱", "保质期/批号", 6);
  const std::string phone = CmmdtID("手机"), milk = CmmdtID("牛奶");
  ASSERT_EQ(phone.size(), 32u);
  ASSERT_EQ(milk.size(), 32u);
  EXPECT_EQ(One("SELECT c_FineID FROM b_cmmdt WHERE c_ID = x'" + phone + "'", "c_FineID"), "2");
  EXPECT_EQ(One("SELECT c_FineID FROM b_cmmdt WHERE c_ID = x'" + milk + "'", "c_FineID"), "1");
  EXPECT_EQ(One("SELECT c_ShelDay FROM b_cmmdt WHERE c_ID = x'" + milk + "'", "c_ShelDay"),
            std::to_string(TFun::ShelMonthTo(6, 0)));

  // 3. a purchase: 3 phones by generated serials at 1999, 10 milk in one batch at 45
  TFrPurEdit* buy = Page(103);
  ASSERT_NE(buy, nullptr);
  TakeCmmdt(buy, buy->ASG_Data->FirstDataRow(), "手机");
  int row = RowOf(buy, phone);
  ASSERT_GE(row, 0);
  EXPECT_EQ(TJons::IV(buy->GridE()->GridData()->GetRowData(row), "sre_IsIMEI"), 2);
  // the line goes on to its quantity, whose button F4 presses (it went on to
  // the unit, and the keys never reached the serials)
  EXPECT_EQ(buy->ASG_Data->Col(), buy->PIF()->PurGrid()->ColOf("sre_Num"));
  EXPECT_EQ(buy->ASG_Data->Row(), row);
  {
    TDialogs dialogs;
    dialogs.Drive = [&](QDialog* d) {
      auto* dlg = qobject_cast<TFPurSNInput*>(d);
      if (!dlg) return 2;
      dlg->edt_Start->setFocus();
      QTest::keyClicks(dlg->edt_Start, "SN001");
      TypeOver(dlg->edt_Count, "3");
      EXPECT_EQ(Items(dlg->lst_Gen->List, false), (TTexts{"SN001", "SN002", "SN003"}));
      QTest::mouseClick(dlg->btn_Insert, Qt::LeftButton);
      EXPECT_EQ(Items(dlg->lst_Sel->List, true), (TTexts{"SN001", "SN002", "SN003"}));
      TypeOver(dlg->edt_Price, "1999");
      GrabPng(dlg, kWho, "2-serial-input.png");
      QTest::mouseClick(dlg->btn_Ok, Qt::LeftButton);
      return dlg->result();
    };
    ClickTrackButton(buy, row);
    ASSERT_EQ(dialogs.Shown, TTexts{"FPurSNInput"});
    EXPECT_TRUE(dialogs.Mess.empty()) << ::testing::PrintToString(dialogs.Mess);
  }
  EXPECT_EQ(Lines(buy, phone), (TTexts{"SN001x1@1999", "SN002x1@1999", "SN003x1@1999"}));
  row = FreeRow(buy);
  TakeCmmdt(buy, row, "牛奶");
  row = RowOf(buy, milk);
  ASSERT_GE(row, 0);
  EXPECT_EQ(TJons::IV(buy->GridE()->GridData()->GetRowData(row), "sre_IsIMEI"), 1);
  const QDate made = QDate::currentDate().addDays(-3);
  {
    TDialogs dialogs;
    dialogs.Drive = [&](QDialog* d) {
      auto* dlg = qobject_cast<TFPurChelInput*>(d);
      if (!dlg) return 2;
      EXPECT_FALSE(dlg->edt_Date->isHidden()) << "milk keeps a shelf life: the production date is asked";
      TypeOver(dlg->edt_Num, "10");
      dlg->edt_Date->setFocus();
      dlg->edt_Date->setDate(made);
      QTest::keyClick(dlg->edt_Date, Qt::Key_Return);
      EXPECT_EQ(Str(dlg->edt_SN->text()), Str(made.toString("yyyyMMdd")));
      GrabPng(dlg, kWho, "2-batch-input.png");
      if (dlg->isVisible()) QTest::mouseClick(dlg->btn_Ok, Qt::LeftButton);
      return dlg->result();
    };
    ClickTrackButton(buy, row);
    ASSERT_EQ(dialogs.Shown, TTexts{"FPurChelInput"});
  }
  const std::string batch = Str(made.toString("yyyyMMdd"));
  TypeCell(buy, "sre_Price", RowOf(buy, milk), "45");
  EXPECT_EQ(Lines(buy, milk), TTexts{batch + "x10@45"});
  {
    const ISuperObject l = buy->GridE()->GridData()->GetRowData(RowOf(buy, milk));
    EXPECT_EQ(TJons::S(l, "sre_ShelSDate"), Str(made.toString("yyyy-MM-dd")));
    EXPECT_EQ(TJons::S(l, "sre_ShelEDate"), Str(made.addMonths(6).toString("yyyy-MM-dd")));
  }
  GrabPng(buy, kWho, "2-purchase.png");
  Save(buy, "purchase");
  GrabPng(buy, kWho, "2-purchase-saved.png");
  EXPECT_NEAR(StockIn(phone, depot), 3, 1e-9);
  EXPECT_NEAR(StockIn(milk, depot), 10, 1e-9);
  EXPECT_EQ(TrackedStock(phone), (TTexts{"SN001=1", "SN002=1", "SN003=1"}));
  EXPECT_EQ(TrackedStock(milk), TTexts{batch + "=10"});

  // 4. a sale: the phone SN002 at 2599 and 4 milk of the batch at 60
  TFrPurEdit* sell = Page(203);
  ASSERT_NE(sell, nullptr);
  TakeCmmdt(sell, sell->ASG_Data->FirstDataRow(), "手机");
  row = RowOf(sell, phone);
  ASSERT_GE(row, 0);
  {
    TDialogs dialogs;
    dialogs.Drive = [&](QDialog* d) {
      auto* dlg = qobject_cast<TFPurSNSel*>(d);
      if (!dlg) return 2;
      QCoreApplication::processEvents();  // the list is read once shown
      EXPECT_EQ(Items(dlg->lst_SN->List, false), (TTexts{"SN001", "SN002", "SN003"}));
      // SN002 checked by keys: the row made current, Space
      dlg->lst_SN->List->setFocus();
      dlg->lst_SN->List->setCurrentRow(1);
      QTest::keyClick(dlg->lst_SN->List, Qt::Key_Space);
      EXPECT_EQ(Items(dlg->lst_SN->List, true), TTexts{"SN002"});
      TypeOver(dlg->edt_Price, "2599");
      GrabPng(dlg, kWho, "3-serial-pick.png");
      QTest::mouseClick(dlg->btn_Ok, Qt::LeftButton);
      return dlg->result();
    };
    ClickTrackButton(sell, row);
    ASSERT_EQ(dialogs.Shown, TTexts{"FPurSNSel"});
    EXPECT_TRUE(dialogs.Mess.empty()) << ::testing::PrintToString(dialogs.Mess);
  }
  EXPECT_EQ(Lines(sell, phone), TTexts{"SN002x1@2599"});
  row = FreeRow(sell);
  TakeCmmdt(sell, row, "牛奶");
  TypeCell(sell, "sre_Price", RowOf(sell, milk), "60");
  row = RowOf(sell, milk);
  {
    TDialogs dialogs;
    dialogs.Drive = [&](QDialog* d) {
      auto* dlg = qobject_cast<TFPurChelSel*>(d);
      if (!dlg) return 2;
      QCoreApplication::processEvents();
      EXPECT_FALSE(dlg->lbl_NoData->isVisible());
      EXPECT_EQ(dlg->grd_Shel->DataRowCount(), 1);
      EXPECT_EQ(Str(dlg->grd_Shel->Cells(1, 1)), batch);
      GrabPng(dlg, kWho, "3-batch-pick.png");
      const QRect r = dlg->grd_Shel->ViewCellRect(1, 1);
      QTest::mouseClick(dlg->grd_Shel->viewport(), Qt::LeftButton, {}, r.center());
      EXPECT_EQ(dlg->stk_Steps->currentWidget(), dlg->pnl_Num);
      EXPECT_EQ(Str(dlg->lbl_Range->text()), "数量范围 0 ~ 10");
      TypeOver(dlg->edt_Num, "4");
      GrabPng(dlg, kWho, "3-batch-pick-quantity.png");
      QTest::mouseClick(dlg->btn_NumOk, Qt::LeftButton);
      return dlg->result();
    };
    ClickTrackButton(sell, row);
    ASSERT_EQ(dialogs.Shown, TTexts{"FPurChelSel"});
  }
  EXPECT_EQ(Lines(sell, milk), TTexts{batch + "x4@60"});
  GrabPng(sell, kWho, "3-sale.png");
  Save(sell, "sale");
  GrabPng(sell, kWho, "3-sale-saved.png");

  // 5. the stock: stored rows, the oracle, the stock view
  EXPECT_NEAR(StockIn(phone, depot), 2, 1e-9);
  EXPECT_NEAR(StockIn(milk, depot), 6, 1e-9);
  EXPECT_EQ(TrackedStock(phone), (TTexts{"SN001=1", "SN003=1"}));
  EXPECT_EQ(TrackedStock(milk), TTexts{batch + "=6"});
  EXPECT_EQ(StockDiff(), "");

  // 6. the pick dialogs of a new sale offer what is left
  TFrPurEdit* next = Page(203);
  ASSERT_NE(next, nullptr);
  TakeCmmdt(next, next->ASG_Data->FirstDataRow(), "手机");
  {
    // a serial line without its serial is no valid line: nothing is saved
    TipLog tips;
    TDialogs dialogs;
    Tool(next->spnl_TopTool, "T_Save");
    EXPECT_TRUE(next->PIC()->SrObj()->AID().empty());
    const std::string said = TFun::ListToStr(tips.tips, "|") + TFun::ListToStr(dialogs.Mess, "|");
    EXPECT_EQ(said, "请录入有效的商品信息！");
  }
  {
    TDialogs dialogs;
    dialogs.Drive = [&](QDialog* d) {
      auto* dlg = qobject_cast<TFPurSNSel*>(d);
      if (!dlg) return 2;
      QCoreApplication::processEvents();
      EXPECT_EQ(Items(dlg->lst_SN->List, false), (TTexts{"SN001", "SN003"}));
      return 7;
    };
    ClickTrackButton(next, RowOf(next, phone));
    ASSERT_EQ(dialogs.Shown, TTexts{"FPurSNSel"});
  }
  TakeCmmdt(next, FreeRow(next), "牛奶");
  {
    TDialogs dialogs;
    dialogs.Drive = [&](QDialog* d) {
      auto* dlg = qobject_cast<TFPurChelSel*>(d);
      if (!dlg) return 2;
      QCoreApplication::processEvents();
      EXPECT_EQ(dlg->grd_Shel->DataRowCount(), 1);
      EXPECT_EQ(Str(dlg->grd_Shel->Cells(1, 1)), batch);
      const QRect r = dlg->grd_Shel->ViewCellRect(1, 1);
      QTest::mouseClick(dlg->grd_Shel->viewport(), Qt::LeftButton, {}, r.center());
      EXPECT_EQ(Str(dlg->lbl_Range->text()), "数量范围 0 ~ 6");
      GrabPng(dlg, kWho, "4-batch-pick-left.png");
      return 2;
    };
    ClickTrackButton(next, RowOf(next, milk));
    ASSERT_EQ(dialogs.Shown, TTexts{"FPurChelSel"});
  }

  // 7. the stock balance, the serial and the batch stock reports
  for (int report : {3101, 3106, 3107}) {
    SCOPED_TRACE(report);
    TipLog tips;
    TFrInvList* page = ShowListPage(report, 1280, 420, Tabs);
    ASSERT_TRUE(PumpEventsUntil([&] { return page->InitIsRead() && ListReadsDone(page); }, 60s));
    ASSERT_TRUE(ClickQueryAndWait(page));
    TTexts got;
    const ISuperObject rows = page->PurList()->DataList();
    // (a batch gone out entirely stays listed with 0; a serial sold is not listed)
    for (size_t i = 0; i < rows.Length(); ++i)
      if (rows.At(i).D("数量") != 0)
        got.push_back(rows.At(i).S("商品名称") + ":" + rows.At(i).S("批号") + "=" +
                      TFun::FloatToStrB(rows.At(i).D("数量")));
    if (report == 3101)
      EXPECT_EQ(got, (TTexts{"手机:=2", "牛奶:=6"})) << TFun::ListToStr(tips.tips, "|");
    else if (report == 3106)
      EXPECT_EQ(got, (TTexts{"手机:SN001=1", "手机:SN003=1"})) << TFun::ListToStr(tips.tips, "|");
    else
      EXPECT_EQ(got, TTexts{"牛奶:" + batch + "=6"}) << TFun::ListToStr(tips.tips, "|");
    GrabPng(Tabs.back(), kWho, QStringLiteral("5-report-%1.png").arg(report));
    if (report == 3106) {
      // the serial typed in the 序列号 condition narrows to it
      ASSERT_TRUE(TypeListText(page, QStringLiteral("SN003")));
      ASSERT_TRUE(ClickQueryAndWait(page));
      EXPECT_EQ(ListShown(page, "批号"), TTexts{"SN003"});
    }
  }

  // 8. the sale returned from the sales list's row menu: the return takes
  // no serial or batch from the sale, they are entered again and come back
  // into stock
  const std::string saleID = sell->PIC()->SrObj()->AID();
  TFrPurEdit* back = nullptr;
  TDlg::SetOpenMenuHook([&](int id, const ISuperObject& data, const std::string& crrn, TOpenType ot) {
    back = MakePage(Parm(id, crrn, ot, data));
    if (back) Pages.push_back(back);
    return back != nullptr;
  });
  {
    TFrInvList* list = ShowListPage(2002, 1280, 560, Tabs);
    ASSERT_TRUE(PumpEventsUntil([&] { return list->InitIsRead() && ListReadsDone(list); }, 60s));
    ASSERT_TRUE(ClickQueryAndWait(list));
    int at = -1;
    for (int r = list->ASG_Data->FirstDataRow(); r <= list->ASG_Data->LastDataRow(); ++r)
      if (list->GridE()->GridData()->GetRowData(r).S("sr_ID") == saleID) at = r;
    ASSERT_GE(at, 0) << "the sale is listed";
    TipLog tips;
    list->InvObj()->MIClick(nullptr, "M_Back", 2, at);
    TDlg::SetOpenMenuHook(nullptr);
    ASSERT_NE(back, nullptr) << ::testing::PrintToString(tips.tips);
  }
  QApplication::setActiveWindow(back);
  EXPECT_EQ(Lines(back, phone), TTexts{"x1@2599"});
  EXPECT_EQ(Lines(back, milk), TTexts{"x4@60"});
  {
    TDialogs dialogs;
    dialogs.Drive = [&](QDialog* d) {
      auto* dlg = qobject_cast<TFPurSNInput*>(d);
      if (!dlg) return 2;
      dlg->edt_Hand->setFocus();
      QTest::keyClicks(dlg->edt_Hand, "SN002");
      QTest::mouseClick(dlg->btn_Hand, Qt::LeftButton);
      QTest::mouseClick(dlg->btn_Insert, Qt::LeftButton);
      EXPECT_EQ(Items(dlg->lst_Sel->List, true), TTexts{"SN002"});
      GrabPng(dlg, kWho, "6-return-serial-input.png");
      QTest::mouseClick(dlg->btn_Ok, Qt::LeftButton);
      return dlg->result();
    };
    ClickTrackButton(back, RowOf(back, phone));
    ASSERT_EQ(dialogs.Shown, TTexts{"FPurSNInput"});
    EXPECT_TRUE(dialogs.Mess.empty()) << ::testing::PrintToString(dialogs.Mess);
  }
  {
    TDialogs dialogs;
    dialogs.Drive = [&](QDialog* d) {
      auto* dlg = qobject_cast<TFPurChelInput*>(d);
      if (!dlg) return 2;
      EXPECT_EQ(Str(dlg->edt_Num->text()), "4");
      dlg->edt_Date->setFocus();
      dlg->edt_Date->setDate(made);
      QTest::keyClick(dlg->edt_Date, Qt::Key_Return);
      if (dlg->isVisible()) QTest::mouseClick(dlg->btn_Ok, Qt::LeftButton);
      return dlg->result();
    };
    ClickTrackButton(back, RowOf(back, milk));
    ASSERT_EQ(dialogs.Shown, TTexts{"FPurChelInput"});
  }
  EXPECT_EQ(Lines(back, phone), TTexts{"SN002x1@2599"});
  EXPECT_EQ(Lines(back, milk), TTexts{batch + "x4@60"});
  // the walk-in customer is paid back in full
  TPurPay* pay = back->PIF()->PurPay();
  ASSERT_NE(pay, nullptr);
  EXPECT_DOUBLE_EQ(pay->edt_Sum->Value(), 2839);
  pay->edt_PayThis->setFocus();
  pay->edt_PayThis->selectAll();
  QTest::keyClicks(pay->edt_PayThis, "2839");
  GrabPng(back, kWho, "6-return.png");
  Save(back, "return");
  EXPECT_NEAR(StockIn(phone, depot), 3, 1e-9);
  EXPECT_NEAR(StockIn(milk, depot), 10, 1e-9);
  EXPECT_EQ(TrackedStock(phone), (TTexts{"SN001=1", "SN002=1", "SN003=1"}));
  EXPECT_EQ(TrackedStock(milk), TTexts{batch + "=10"});
  EXPECT_EQ(StockDiff(), "");

  // 9. the phone SN001 and 2 milk moved to a second depot through the picks
  // of a transfer: the second depot's picks offer them
  std::string depot2;
  NewDepot(Q("二号仓"), depot2);
  ASSERT_EQ(depot2.size(), 32u);
  TFrPurEdit* move = Page(299);
  ASSERT_NE(move, nullptr);
  {
    const int i = move->cbb_DepotTo->findText(Q("二号仓"));
    ASSERT_GE(i, 0);
    move->cbb_DepotTo->setCurrentIndex(i);
    emit move->cbb_DepotTo->activated(i);
  }
  TakeCmmdt(move, move->ASG_Data->FirstDataRow(), "手机");
  {
    TDialogs dialogs;
    dialogs.Drive = [&](QDialog* d) {
      auto* dlg = qobject_cast<TFPurSNSel*>(d);
      if (!dlg) return 2;
      QCoreApplication::processEvents();
      EXPECT_EQ(Items(dlg->lst_SN->List, false), (TTexts{"SN001", "SN002", "SN003"}));
      dlg->lst_SN->List->setFocus();
      dlg->lst_SN->List->setCurrentRow(0);
      QTest::keyClick(dlg->lst_SN->List, Qt::Key_Space);
      QTest::mouseClick(dlg->btn_Ok, Qt::LeftButton);
      return dlg->result();
    };
    ClickTrackButton(move, RowOf(move, phone));
    ASSERT_EQ(dialogs.Shown, TTexts{"FPurSNSel"});
  }
  TakeCmmdt(move, FreeRow(move), "牛奶");
  {
    TDialogs dialogs;
    dialogs.Drive = [&](QDialog* d) {
      auto* dlg = qobject_cast<TFPurChelSel*>(d);
      if (!dlg) return 2;
      QCoreApplication::processEvents();
      QTest::mouseClick(dlg->grd_Shel->viewport(), Qt::LeftButton, {}, dlg->grd_Shel->ViewCellRect(1, 1).center());
      TypeOver(dlg->edt_Num, "2");
      QTest::mouseClick(dlg->btn_NumOk, Qt::LeftButton);
      return dlg->result();
    };
    ClickTrackButton(move, RowOf(move, milk));
    ASSERT_EQ(dialogs.Shown, TTexts{"FPurChelSel"});
  }
  ASSERT_EQ(Lines(move, phone).size(), 1u);
  EXPECT_EQ(Lines(move, phone)[0].rfind("SN001x1@", 0), 0u) << Lines(move, phone)[0];
  EXPECT_EQ(Lines(move, milk).size(), 1u);
  EXPECT_EQ(Lines(move, milk)[0].rfind(batch + "x2@", 0), 0u) << Lines(move, milk)[0];
  GrabPng(move, kWho, "7-transfer.png");
  Save(move, "transfer");
  EXPECT_NEAR(StockIn(phone, depot), 2, 1e-9);
  EXPECT_NEAR(StockIn(phone, depot2), 1, 1e-9);
  EXPECT_NEAR(StockIn(milk, depot), 8, 1e-9);
  EXPECT_NEAR(StockIn(milk, depot2), 2, 1e-9);
  EXPECT_EQ(StockDiff(), "");
  {
    // a sale from the second depot picks there
    TFrPurEdit* there = Page(203);
    ASSERT_NE(there, nullptr);
    const int i = there->cbb_Depot->findText(Q("二号仓"));
    ASSERT_GE(i, 0);
    there->cbb_Depot->setCurrentIndex(i);
    emit there->cbb_Depot->activated(i);
    TakeCmmdt(there, there->ASG_Data->FirstDataRow(), "手机");
    TakeCmmdt(there, FreeRow(there), "牛奶");
    TDialogs dialogs;
    dialogs.Drive = [&](QDialog* d) {
      QCoreApplication::processEvents();
      if (auto* sn = qobject_cast<TFPurSNSel*>(d)) EXPECT_EQ(Items(sn->lst_SN->List, false), TTexts{"SN001"});
      if (auto* chel = qobject_cast<TFPurChelSel*>(d)) {
        EXPECT_EQ(chel->grd_Shel->DataRowCount(), 1);
        QTest::mouseClick(chel->grd_Shel->viewport(), Qt::LeftButton, {},
                          chel->grd_Shel->ViewCellRect(1, 1).center());
        EXPECT_EQ(Str(chel->lbl_Range->text()), "数量范围 0 ~ 2");
      }
      return 2;
    };
    ClickTrackButton(there, RowOf(there, phone));
    ClickTrackButton(there, RowOf(there, milk));
    EXPECT_EQ(dialogs.Shown, (TTexts{"FPurSNSel", "FPurChelSel"}));
  }

  // 10. the switches stay on for the next logon
  ASSERT_TRUE(Demo->SignOn());
  EXPECT_TRUE(UserMain->C_IsSN());
  EXPECT_TRUE(UserMain->C_IsShel());
}

}  // namespace
