// A shop clerk's road on the demo company, offscreen against the real
// stand-in server on an encrypted database, by keys and clicks: two
// commodities (a cup sold by the box of 12 and a plain towel), a supplier, a
// customer and a second depot entered through their editors; a purchase
// typed by keys alone along the grid's lines; a sale to the customer on
// part credit, a return made from it in the sales list's row menu, a transfer to
// the second depot; the sales list searched by the customer's name typed in
// its 客户 condition; the sale printed to PDF and read back by pdftotext;
// the month closed with the main window's status bar following. At the end
// the stock and funds oracles agree with the stored rows and the figures a
// clerk checks by hand are right. Pictures go to /tmp/road-png/.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uLocalDB.h"
#include "core/uResoucesMain.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uServerSync.h"
#include "crm/uCrmRoutes.h"
#include "funds/uFnAccount.h"
#include "funds/uFundsRoutes.h"
#include "funds/uFundsScreens.h"
#include "funds/uPurPay.h"
#include "masterdata/uCmmdtEdit.h"
#include "masterdata/uCmmdtEditPg_1.h"
#include "masterdata/uCmmdtUnitEdit.h"
#include "masterdata/uCust.h"
#include "masterdata/uCustTip.h"
#include "masterdata/uDepotEdit.h"
#include "masterdata/uDepots.h"
#include "masterdata/uMasterdataRoutes.h"
#include "masterdata/uMasterdataScreens.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "platform/WaitOverlay.h"
#include "platform/uReportChooser.h"
#include "reports/uHomeDBRead.h"
#include "reports/uPreview.h"
#include "shell/uMainForm.h"
#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"
#include "stock/StockOracle.h"
#include "stock/uInvEditC.h"
#include "stock/uMonthlyCheckout.h"
#include "stock/uMonthlyCheckoutDB.h"
#include "stock/uStockRoutes.h"
#include "stock/uStockScreens.h"
#include "support/ClerkWorld.h"
#include "support/CmmdtEditDriver.h"
#include "support/DialogDriver.h"
#include "support/FundsOracle.h"
#include "support/GuiTest.h"
#include "support/ListPage.h"
#include "support/MainThreadLoop.h"
#include "support/StandInServer.h"
#include "support/StockPageDriver.h"
#include "support/TestDB.h"
#include "support/TestTips.h"
#include "ui/uGrid.h"
#include "ui/uGridData.h"
#include "ui/uGridEdit.h"
#include "ui/uGridStrc.h"
#include "ui/uInvList.h"
#include "ui/uInvListF.h"
#include "ui/uMessDlg.h"
#include "ui/uScreenClasses.h"
#include "ui/uVclUtils.h"

namespace {

using namespace std::chrono_literals;
using namespace stockpage;

const QString kWho = QStringLiteral("../road-png");

QString Q(const char* s) { return QString::fromUtf8(s); }
std::string Str(const QString& s) { return s.toStdString(); }

// Answers message boxes with yes and keeps their texts; every other dialog
// goes to Drive (rejected when it has none).
struct TDialogs {
  std::vector<std::string> Mess;
  std::function<int(QDialog*)> Drive;
  TModalDriver Driver{[this](QDialog* d) {
    if (auto* box = qobject_cast<TFMessDlg*>(d)) {
      Mess.push_back(box->lbl_Mess->text().toStdString());
      ShowForDriving(box);
      QTest::mouseClick(box->SBtn_Ok, Qt::LeftButton);
      return box->result();
    }
    return Drive ? Drive(d) : 2;
  }};
};

// The text pdftotext reads from a PDF file (layout kept).
QString PdfText(const QString& file) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
  if (!p.waitForFinished(60000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

class ClerkRoad : public TClerkWorld {
 protected:
  void SetUp() override {
    TClerkWorld::SetUp();
    RegisterCrmRoutes();
    RegisterHomeDBRead();
    ResoucesMain = &Resouces;
    TFrInvList::InstallListHooks();
    InstallPreviewHook();
    ServerSync = Sync.get();
  }
  void TearDown() override {
    TDlg::SetOpenMenuHook(nullptr);
    hsp::SetReportChooser({});
    for (TFrPurEdit* p : Pages) delete p;
    for (QPointer<QWidget>& t : Tabs) delete t.data();
    Form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RemovePreviewHook();
    TFrInvList::RemoveListHooks();
    ResoucesMain = nullptr;
    ServerSync = nullptr;
    TClerkWorld::TearDown();
  }

  TFrPurEdit* Page(const ISuperObject& parm) {
    TFrPurEdit* p = MakePage(parm);
    if (p) Pages.push_back(p);
    if (p) QApplication::setActiveWindow(p);
    return p;
  }
  static std::string CustID(const char* name) {
    return One(std::string("SELECT HEX(cn_ID) AS ID FROM c_customer WHERE State = 1 AND cn_Name = '") + name + "'",
               "ID");
  }
  static std::string Col(TFrPurEdit* p, const char* field, int row) {
    return Str(p->ASG_Data->Cells(p->PIF()->PurGrid()->ColOf(field), row));
  }

  // A commodity through its editor: the name typed, the unit group made in
  // the unit dialog the unit list opens when closed without a choice (the
  // base unit, and a larger one of zRatio base units when zBig is given),
  // saved on the last step.
  void NewCommodity(const char* zName, const char* zBase, const char* zBig, const char* zRatio) {
    std::unique_ptr<TFCmmdtEdit> d = cmmdtedit::OpenNew(Q(zName), [&](TFCmmdtUnitEdit* u) {
      TypeText(u->edt_Unit, Q(zBase));
      if (zBig) {
        QTest::keyClick(u->edt_Unit, Qt::Key_Space);
        QTest::keyClick(u->edt_Unit, Qt::Key_Return);
        TypeText(u->edt_L1, Q(zBig));
        QTest::keyClick(u->edt_L1, Qt::Key_Return);
        u->edt_R1->selectAll();
        QTest::keyClicks(u->edt_R1, Q(zRatio));
        QTest::keyClick(u->edt_R1, Qt::Key_Return);
      }
      GrabPng(u, kWho, QStringLiteral("1-unit-%1.png").arg(Q(zName)));
    });
    ASSERT_NE(d, nullptr) << zName;
    GrabPng(d.get(), kWho, QStringLiteral("1-cmmdt-%1.png").arg(Q(zName)));
    SCOPED_TRACE(zName);
    cmmdtedit::SaveNew(d.get());
  }

  // A customer (805) or supplier (806) through its editor: the name typed,
  // the phone typed, a price type chosen where the editor asks one, saved.
  void NewPartner(int zType, const char* zName, const char* zPhone) {
    TFCust f;
    ASSERT_TRUE(f.ReadData_("", ISuperObject(), zType, false));
    ShowForDriving(&f);
    auto* name = qobject_cast<QLineEdit*>(f.CustF()->Input("cn_Name"));
    ASSERT_NE(name, nullptr);
    name->setFocus();
    TypeText(name, Q(zName));
    auto* phone = qobject_cast<QLineEdit*>(f.CustF()->Input("cne_PhnNum"));
    ASSERT_NE(phone, nullptr);
    phone->setFocus();
    QTest::keyClicks(phone, Q(zPhone));
    if (auto* price = qobject_cast<QComboBox*>(f.CustF()->Input("cn_PriceTp")); price && price->currentIndex() < 0) {
      price->setFocus();
      QTest::keyClick(price, Qt::Key_Down);
    }
    GrabPng(&f, kWho, QStringLiteral("1-partner-%1.png").arg(zType));
    TipLog tips;
    QTest::mouseClick(f.T_Save, Qt::LeftButton);
    ASSERT_EQ(f.result(), 6) << zName << ": " << TFun::ListToStr(tips.tips, "|");
  }

  // A line typed by keys alone as a clerk types it: the commodity cell of
  // the row opened, the name typed and taken with Enter, then quantity,
  // unit and price each typed and left with Enter (an empty text only
  // passes the cell, nullptr stops there). The offscreen platform leaves
  // the suggestion list, a window that takes no focus, active once it hides;
  // the page is made active again as the window system keeps it.
  void KeyLine(TFrPurEdit* p, int row, const char* cmmdt, const char* num, const char* unit, const char* price) {
    QLineEdit* e = TypeCmmdt(p, row, Q(cmmdt));
    ASSERT_NE(e, nullptr);
    EnterOnFocus();
    if (QApplication::activeWindow() != p) QApplication::setActiveWindow(p);
    for (const char* text : {num, unit, price}) {
      if (!text) break;
      if (*text) KeysToFocus(Q(text));
      EnterOnFocus();
    }
  }
  // Where the keys left a line's quantity or price wrong (checked by the
  // caller), the cells typed one by one, so that the rest of the road runs.
  static void MendLine(TFrPurEdit* p, int row, double num, double price) {
    p->ASG_Data->EndEdit();
    const ISuperObject l = p->PIC()->SreObj()->Items(row - p->ASG_Data->FirstDataRow());
    if (TJons::DV(l, "sre_Num") != num) Cell(p, "sre_Num", row, QString::number(num));
    if (price >= 0 && TJons::DV(l, "sre_Price") != price) Cell(p, "sre_Price", row, QString::number(price));
  }

  TResoucesMain Resouces;
  std::vector<TFrPurEdit*> Pages;
  std::vector<QPointer<QWidget>> Tabs;
  std::unique_ptr<TfMainForm> Form;
  QTemporaryDir Dir;
};

TEST_F(ClerkRoad, FromMasterDataToMonthClosingByKeysAndClicks) {
  // the first synchronisation brings the company's depot, cash account and
  // walk-in partners
  SyncNow();
  ReadCaches();
  const std::string mainDepot = DepotCache.Def_ID();
  ASSERT_FALSE(mainDepot.empty());

  // the main window after the logon, its status bar on the open period
  Form = std::make_unique<TfMainForm>(Dir.filePath(QStringLiteral("lm.ini")));
  ServerSync = nullptr;  // the window's own start of the synchroniser is not part of the road
  Form->InitMainForm();
  ServerSync = Sync.get();
  Form->resize(1280, 800);
  Form->show();
  QCoreApplication::processEvents();
  auto periodText = [] {
    return QString::fromStdString(UserMain->BoolAccPerCn());
  };
  const QString periodBefore = periodText();
  EXPECT_TRUE(Form->StatusPanel(2)->text().contains(periodBefore)) << Str(Form->StatusPanel(2)->text());

  // 1. master data through their editors
  NewCommodity("保温杯", "个", "盒", "12");
  NewCommodity("毛巾", "条", nullptr, nullptr);
  const std::string cup = CmmdtID("保温杯"), towel = CmmdtID("毛巾");
  ASSERT_EQ(cup.size(), 32u);
  ASSERT_EQ(towel.size(), 32u);
  const std::string cupCode = One("SELECT c_Code FROM b_cmmdt WHERE c_ID = x'" + cup + "'", "c_Code");
  EXPECT_FALSE(cupCode.empty()) << "a new commodity gets a code";
  EXPECT_EQ(One("SELECT c_Units FROM b_cmmdt WHERE c_ID = x'" + cup + "'", "c_Units"), "个(12:盒)");
  EXPECT_EQ(One("SELECT c_Units FROM b_cmmdt WHERE c_ID = x'" + towel + "'", "c_Units"), "条");
  NewPartner(806, "华丰商贸", "13900001111");
  NewPartner(805, "李记超市", "13900002222");
  const std::string supp = CustID("华丰商贸"), cust = CustID("李记超市");
  ASSERT_EQ(supp.size(), 32u);
  ASSERT_EQ(cust.size(), 32u);
  const std::string suppCode = One("SELECT cn_Code FROM c_customer WHERE cn_ID = x'" + supp + "'", "cn_Code");
  const std::string custCode = One("SELECT cn_Code FROM c_customer WHERE cn_ID = x'" + cust + "'", "cn_Code");
  EXPECT_FALSE(suppCode.empty()) << "a new supplier gets a code";
  EXPECT_FALSE(custCode.empty()) << "a new customer gets a code";
  EXPECT_NE(custCode.substr(0, 1), cupCode.substr(0, 1)) << "customers and commodities are numbered apart";
  std::string depot2;
  NewDepot(Q("二号仓"), depot2, [](TFDepotEdit& dlg) { GrabPng(&dlg, kWho, "1-depot.png"); });
  ASSERT_EQ(depot2.size(), 32u);

  // 2. a purchase typed by keys alone: 4 boxes of cups at 60.00 a box and
  // 10 towels at 3.50, 75.00 paid in cash
  TFrPurEdit* purchase = Page(Parm(103));
  ASSERT_NE(purchase, nullptr);
  PickPartner(purchase, Q("华丰"));
  ASSERT_EQ(purchase->PIC()->SrObj()->CustID(), supp);
  const int r1 = purchase->ASG_Data->FirstDataRow();
  KeyLine(purchase, r1, "保温杯", "4", "盒", "60");
  GrabPng(purchase, kWho, "2-purchase-line1.png");
  ASSERT_GE(purchase->PIC()->SreObj()->CountAll(), 1);
  {
    const ISuperObject l = purchase->PIC()->SreObj()->Items(0);
    EXPECT_EQ(TJons::S(l, "sre_CmID"), cup);
    EXPECT_DOUBLE_EQ(TJons::DV(l, "sre_Num"), 4) << "the quantity in its cell";
    EXPECT_EQ(TJons::S(l, "sre_Unit"), "盒") << "the unit in its cell";
    EXPECT_DOUBLE_EQ(TJons::DV(l, "sre_Price"), 60) << "the price in its cell";
    EXPECT_DOUBLE_EQ(TJons::DV(l, "sre_Amount"), 240);
  }
  MendLine(purchase, r1, 4, 60);
  // the next line: where the keys left the clerk, else its commodity cell
  int r2 = r1 + 1;
  if (r2 > purchase->ASG_Data->LastDataRow()) purchase->GridE()->AddGridRow();
  KeyLine(purchase, r2, "毛巾", "10", "", "3.5");
  ASSERT_GE(purchase->PIC()->SreObj()->CountAll(), 2);
  {
    const ISuperObject l = purchase->PIC()->SreObj()->Items(1);
    EXPECT_EQ(TJons::S(l, "sre_CmID"), towel);
    EXPECT_DOUBLE_EQ(TJons::DV(l, "sre_Num"), 10);
    EXPECT_EQ(TJons::S(l, "sre_Unit"), "条");
    EXPECT_DOUBLE_EQ(TJons::DV(l, "sre_Price"), 3.5);
    EXPECT_DOUBLE_EQ(TJons::DV(l, "sre_Amount"), 35);
  }
  MendLine(purchase, r2, 10, 3.5);
  // money with the book's two places in the grid
  EXPECT_EQ(Col(purchase, "sre_Price", r1), "60.00");
  EXPECT_EQ(Col(purchase, "sre_Amount", r1), "240.00");
  EXPECT_EQ(Col(purchase, "sre_Price", r2), "3.50");
  EXPECT_EQ(Col(purchase, "sre_Amount", r2), "35.00");
  TPurPay* ppay = purchase->PIF()->PurPay();
  ASSERT_NE(ppay, nullptr);
  EXPECT_DOUBLE_EQ(ppay->edt_Sum->Value(), 275);
  ppay->edt_PayThis->setFocus();
  ppay->edt_PayThis->selectAll();
  QTest::keyClicks(ppay->edt_PayThis, "75");
  GrabPng(purchase, kWho, "2-purchase.png");
  {
    TipLog tips;
    TDialogs dialogs;
    Tool(purchase->spnl_TopTool, "T_Save");
    ASSERT_FALSE(purchase->PIC()->SrObj()->AID().empty())
        << ::testing::PrintToString(tips.tips) << ::testing::PrintToString(dialogs.Mess);
  }
  GrabPng(purchase, kWho, "2-purchase-saved.png");
  EXPECT_NEAR(StockIn(cup, mainDepot), 48, 1e-9);
  EXPECT_NEAR(StockIn(towel, mainDepot), 10, 1e-9);
  EXPECT_EQ(Col(purchase, "sre_Inventory", r1), "48个") << "the 库存 of a saved document: the depot's stock";

  // the customer list open beside the documents: its 应收款 follows each
  // save of a sale, a receipt or a return without its query button
  TFrInvList* customers = ShowListPage(8001, 1280, 520, Tabs);
  ASSERT_TRUE(PumpEventsUntil([&] { return customers->InitIsRead() && ListReadsDone(customers); }, 60s));
  ASSERT_TRUE(ClickQueryAndWait(customers));
  auto owed = [&] {
    EXPECT_TRUE(PumpEventsUntil([&] { return ListReadsDone(customers); }, 60s));
    const int row = ListGridRow(customers, "cn_ID", cust);
    return row < 0 ? std::string("(not listed)") : ListCell(customers, "cn_FcRP", row);
  };
  EXPECT_EQ(owed(), "0.00元");

  // 3a. 7 cups at 9.50 sold to the customer, 20.00 paid in cash
  TFrPurEdit* sale = Page(Parm(203));
  ASSERT_NE(sale, nullptr);
  PickPartner(sale, Q("李记"));
  ASSERT_EQ(sale->PIC()->SrObj()->CustID(), cust);
  const int sr = sale->ASG_Data->FirstDataRow();
  KeyLine(sale, sr, "保温杯", "7", "", "9.5");
  {
    const ISuperObject l = sale->PIC()->SreObj()->Items(0);
    EXPECT_EQ(TJons::S(l, "sre_CmID"), cup);
    EXPECT_DOUBLE_EQ(TJons::DV(l, "sre_Num"), 7);
    EXPECT_EQ(TJons::S(l, "sre_Unit"), "个");
    EXPECT_DOUBLE_EQ(TJons::DV(l, "sre_Price"), 9.5);
    EXPECT_DOUBLE_EQ(TJons::DV(l, "sre_Amount"), 66.5);
  }
  MendLine(sale, sr, 7, 9.5);
  EXPECT_EQ(Col(sale, "sre_Inventory", sr), "48个") << "before the save: the depot's stock";
  TPurPay* spay = sale->PIF()->PurPay();
  ASSERT_NE(spay, nullptr);
  spay->edt_PayThis->setFocus();
  spay->edt_PayThis->selectAll();
  QTest::keyClicks(spay->edt_PayThis, "20");
  GrabPng(sale, kWho, "3-sale.png");
  {
    TipLog tips;
    TDialogs dialogs;
    Tool(sale->spnl_TopTool, "T_Save");
    ASSERT_FALSE(sale->PIC()->SrObj()->AID().empty())
        << ::testing::PrintToString(tips.tips) << ::testing::PrintToString(dialogs.Mess);
  }
  const std::string saleID = sale->PIC()->SrObj()->AID();
  GrabPng(sale, kWho, "3-sale-saved.png");
  EXPECT_EQ(owed(), "46.50元") << "the customer list read again after the sale";
  EXPECT_EQ(Col(sale, "sre_Inventory", sr), "41个") << "the 库存 of a saved sale: the depot's stock";
  EXPECT_EQ(Col(sale, "sre_Price", sr), "9.50");
  EXPECT_EQ(Col(sale, "sre_Amount", sr), "66.50");

  // 4. the sales list searched by the customer's name typed in its 客户
  // condition, and by a name that bought nothing
  TFrInvList* list = ShowListPage(2002, 1280, 560, Tabs);
  ASSERT_TRUE(PumpEventsUntil(
      [&] { return list->InitIsRead() && ListReadsDone(list); }, 60s));
  auto* custBox = dynamic_cast<TCustTip*>(list->InvObj()->CustCon());
  ASSERT_NE(custBox, nullptr) << "the sales list has a 客户 condition";
  QLineEdit* custEdit = custBox->CustInput();
  ASSERT_NE(custEdit, nullptr);
  auto listed = [&] {
    std::vector<std::string> ids;
    hsp::DataGrid* g = list->ASG_Data;
    for (int r = g->FirstDataRow(); r <= g->LastDataRow(); ++r) {
      const std::string id = list->GridE()->GridData()->GetRowData(r).S("sr_ID");
      if (!id.empty()) ids.push_back(id);
    }
    return ids;
  };
  auto search = [&](const char* name) {
    QApplication::setActiveWindow(list->window());
    custEdit->setFocus();
    custEdit->selectAll();
    QTest::keyClick(custEdit, Qt::Key_Delete);
    TypeText(custEdit, Q(name));
    ASSERT_TRUE(ClickQueryAndWait(list));
    QCoreApplication::processEvents();
  };
  search("零售客户");
  EXPECT_TRUE(listed().empty()) << "the walk-in customer bought nothing: " << ::testing::PrintToString(listed());
  EXPECT_EQ(Str(custEdit->text()), "零售客户") << "the typed name stays in the condition";
  search("李记超市");
  EXPECT_EQ(listed(), std::vector<std::string>{saleID});
  EXPECT_EQ(Str(custEdit->text()), "李记超市");
  GrabPng(list->window(), kWho, "4-sales-list-by-customer.png");

  // 3b. the return made from the sale in the list's row menu: 2 cups back,
  // nothing paid back now (the account chosen, no money)
  TFrPurEdit* back = nullptr;
  TDlg::SetOpenMenuHook([&](int id, const ISuperObject& data, const std::string& crrn, TOpenType ot) {
    back = Page(Parm(id, crrn, ot, data));
    return back != nullptr;
  });
  {
    // the row of the sale, whatever the condition let through
    custEdit->selectAll();
    QTest::keyClick(custEdit, Qt::Key_Delete);
    ASSERT_TRUE(ClickQueryAndWait(list));
    int row = -1;
    hsp::DataGrid* g = list->ASG_Data;
    for (int r = g->FirstDataRow(); r <= g->LastDataRow(); ++r)
      if (list->GridE()->GridData()->GetRowData(r).S("sr_ID") == saleID) row = r;
    ASSERT_GE(row, 0) << "the sale is listed";
    TipLog tips;
    list->InvObj()->MIClick(nullptr, "M_Back", 2, row);
    ASSERT_NE(back, nullptr) << ::testing::PrintToString(tips.tips);
  }
  TDlg::SetOpenMenuHook(nullptr);
  EXPECT_EQ(back->PIC()->TypeID(), 222);
  EXPECT_EQ(back->PIC()->SrObj()->CustID(), cust);
  const int br = back->ASG_Data->FirstDataRow();
  {
    hsp::DataGrid* g = back->ASG_Data;
    const int col = back->PIF()->PurGrid()->ColOf("sre_Num");
    ASSERT_TRUE(g->SetCurrent(col, br));
    ASSERT_TRUE(g->EditCell(col, br));
    QApplication::setActiveWindow(back);
    g->EditorWidget()->setFocus();
    qobject_cast<QLineEdit*>(g->EditorWidget())->selectAll();
    KeysToFocus(Q("2"));
    EnterOnFocus();
  }
  EXPECT_DOUBLE_EQ(TJons::DV(back->PIC()->SreObj()->Items(0), "sre_Num"), 2);
  EXPECT_DOUBLE_EQ(TJons::DV(back->PIC()->SreObj()->Items(0), "sre_Amount"), 19);
  if (TPurPay* bpay = back->PIF()->PurPay()) {
    bpay->edt_PayThis->setFocus();
    bpay->edt_PayThis->selectAll();
    QTest::keyClicks(bpay->edt_PayThis, "0");
  }
  GrabPng(back, kWho, "3-return.png");
  {
    TipLog tips;
    TDialogs dialogs;
    Tool(back->spnl_TopTool, "T_Save");
    ASSERT_FALSE(back->PIC()->SrObj()->AID().empty())
        << ::testing::PrintToString(tips.tips) << ::testing::PrintToString(dialogs.Mess);
  }
  GrabPng(back, kWho, "3-return-saved.png");
  EXPECT_NEAR(StockIn(cup, mainDepot), 43, 1e-9);
  EXPECT_EQ(owed(), "27.50元") << "the customer list read again after the return";

  // 3c. a box of 12 cups moved to the second depot
  TFrPurEdit* move = Page(Parm(299));
  ASSERT_NE(move, nullptr);
  {
    const int i = move->cbb_DepotTo->findText(Q("二号仓"));
    ASSERT_GE(i, 0);
    move->cbb_DepotTo->setCurrentIndex(i);
    emit move->cbb_DepotTo->activated(i);
  }
  KeyLine(move, move->ASG_Data->FirstDataRow(), "保温杯", "1", "盒", nullptr);
  EXPECT_DOUBLE_EQ(TJons::DV(move->PIC()->SreObj()->Items(0), "sre_Num"), 1);
  EXPECT_EQ(TJons::S(move->PIC()->SreObj()->Items(0), "sre_Unit"), "盒");
  MendLine(move, move->ASG_Data->FirstDataRow(), 1, -1);
  GrabPng(move, kWho, "3-transfer.png");
  {
    TipLog tips;
    TDialogs dialogs;
    Tool(move->spnl_TopTool, "T_Save");
    ASSERT_FALSE(move->PIC()->SrObj()->AID().empty())
        << ::testing::PrintToString(tips.tips) << ::testing::PrintToString(dialogs.Mess);
  }
  GrabPng(move, kWho, "3-transfer-saved.png");
  EXPECT_EQ(Col(move, "sre_Inventory", move->ASG_Data->FirstDataRow()), "31个");

  // 5. the sale printed to PDF from its preview and read back
  const QString pdf = Dir.filePath(QStringLiteral("sale.pdf"));
  hsp::SetReportChooser({[&](QWidget*, const QString&, const QString&) { return pdf; }, nullptr, nullptr, nullptr});
  {
    TDialogs dialogs;
    int previews = 0;
    dialogs.Drive = [&](QDialog* d) {
      auto* p = qobject_cast<TFPreview*>(d);
      if (!p) return 2;
      ++previews;
      ShowForDriving(p);
      GrabPng(p, kWho, "5-sale-preview.png");
      p->MI_ExportToPdf->trigger();
      return 2;
    };
    QApplication::setActiveWindow(sale);
    Tool(sale->spnl_TopTool, "T_Preview");
    ASSERT_EQ(previews, 1);
  }
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  ASSERT_FALSE(text.isEmpty()) << "pdftotext reads the sale";
  {
    QFile keep(PngDir(kWho) + QStringLiteral("5-sale.txt"));
    if (keep.open(QIODevice::WriteOnly)) keep.write(text.toUtf8());
  }
  EXPECT_TRUE(text.contains(QString::fromStdString(cupCode))) << "商品编号\n" << Str(text);
  EXPECT_TRUE(text.contains(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")))) << "日期\n" << Str(text);
  // the stock the page shows beside the line, as read when the sale was
  // saved (48 bought, 7 sold), never 0
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\b41\\s*个")))) << "库存\n" << Str(text);
  EXPECT_TRUE(text.contains(QStringLiteral("66.50"))) << "金额\n" << Str(text);
  EXPECT_TRUE(text.contains(QStringLiteral("9.50"))) << "单价\n" << Str(text);
  EXPECT_TRUE(text.contains(Q("李记超市"))) << Str(text);

  // the figures a clerk checks by hand, and the oracles, before the closing
  const std::string walkIn = CustID("零售客户");
  EXPECT_NEAR(StockIn(cup, mainDepot), 31, 1e-9);
  EXPECT_NEAR(StockIn(cup, depot2), 12, 1e-9);
  EXPECT_NEAR(StockIn(towel, mainDepot), 10, 1e-9);
  EXPECT_NEAR(StockIn(towel, depot2), 0, 1e-9);
  EXPECT_NEAR(Receivable(cust), 27.5, 1e-9) << "66.50 sold, 20.00 paid, 19.00 back";
  EXPECT_NEAR(Payable(supp), 200, 1e-9);
  EXPECT_EQ(StockDiff(), "");
  EXPECT_EQ(BalanceDiff(), "");
  {
    TFundsOracle oracle(*SQLiteDB);
    EXPECT_EQ(TFundsOracle::Diff(oracle.Expected(), oracle.Stored()), "");
  }

  // 6. the month closed: everything uploaded first, then 财务月结
  SyncNow();
  const int64_t perBefore = UserMain->B_PerNow();
  {
    std::unique_ptr<TFFormParent> made(TDialogClasses::Create("TFMonthlyCheckout"));
    auto* d = qobject_cast<TFMonthlyCheckout*>(made.get());
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->ReadData_("", ISuperObject(), cGroupCheckout, false));
    ShowForDriving(d);
    ASSERT_TRUE(PumpEventsUntil([&] { return d->lv_Data->topLevelItemCount() > 0; }, 60s));
    GrabPng(d, kWho, "6-checkout.png");
    std::string rows;
    for (int i = 0; i < d->lv_Data->topLevelItemCount(); ++i)
      rows += Str(d->lv_Data->topLevelItem(i)->text(0)) + " | " + Str(d->lv_Data->topLevelItem(i)->text(1)) + "\n";
    ASSERT_TRUE(d->btnOk->isEnabled()) << rows;
    const int64_t runs = Sync->RunCount();
    TipLog tips;
    TMsgAnswers answers({true, true});
    QTest::mouseClick(d->btnOk, Qt::LeftButton);
    ASSERT_EQ(answers.Count(), 3) << "two questions, then the outcome";
    EXPECT_EQ(answers.Texts()[2].rfind("月结完成！", 0), 0u) << answers.Texts()[2];
    EXPECT_EQ(d->result(), 6) << TFun::ListToStr(tips.tips, "|");
    ASSERT_TRUE(PumpEventsUntil([&] { return Sync->RunCount() > runs && !Sync->IsRun(); }, 60s));
  }
  EXPECT_NE(UserMain->B_PerNow(), perBefore) << "the next period is open";
  const QString periodAfter = periodText();
  EXPECT_NE(periodAfter, periodBefore);
  QCoreApplication::processEvents();
  GrabPng(Form.get(), kWho, "6-main-window-after-closing.png");
  EXPECT_TRUE(Form->StatusPanel(2)->text().contains(periodAfter))
      << "the status bar follows the new period at once: " << Str(Form->StatusPanel(2)->text());

  // 7. at the end the oracles agree with the stored rows and the figures stand
  EXPECT_EQ(StockDiff(), "");
  EXPECT_EQ(BalanceDiff(), "");
  {
    TFundsOracle oracle(*SQLiteDB);
    const TFundsFigures stored = oracle.Stored();
    EXPECT_EQ(TFundsOracle::Diff(oracle.Expected(), stored), "");
    auto ar = stored.AR.find(cust);
    EXPECT_NEAR(ar == stored.AR.end() ? 0.0 : ar->second, 27.5, 1e-9);
    auto ap = stored.AP.find(supp);
    EXPECT_NEAR(ap == stored.AP.end() ? 0.0 : ap->second, 200, 1e-9);
  }
  EXPECT_NEAR(StockIn(cup, mainDepot), 31, 1e-9);
  EXPECT_NEAR(StockIn(cup, depot2), 12, 1e-9);
  EXPECT_NEAR(StockIn(towel, mainDepot), 10, 1e-9);
  EXPECT_NEAR(Receivable(cust), 27.5, 1e-9);
  EXPECT_NEAR(Payable(supp), 200, 1e-9);
  EXPECT_NEAR(Receivable(walkIn), 0, 1e-9);
}

}  // namespace
