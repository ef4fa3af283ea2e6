// The settlement page offscreen, made by class name over a copy of the
// shipped database with the real settlement routes and the funds oracle:
// the partner page (letter bar, search, keys, the empty state, a partner
// without open documents), documents ticked and typed in the grid, the
// checks before a save (nothing reaches the route), a save found in the
// route's rows, a payment netting a purchase with its return, switching to
// another settlement, and in a book that audits by hand an audited
// settlement that can only be un-audited, with its preview. Pictures under
// /tmp/png/fb-settle/.

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ui/uControlFun.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "funds/FnCtlFixture.h"
#include "funds/uFundsRoutes.h"
#include "funds/uFundsScreens.h"
#include "funds/uInvPay.h"
#include "funds/uPaySRPay.h"
#include "funds/uPaySr.h"
#include "funds/uPaySrC.h"
#include "funds/uPayRoute.h"
#include "funds_ui/PayPanelWorld.h"
#include "masterdata/uCustDBRead.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "platform/DataGridDelegate.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "support/HeldSave.h"
#include "support/LayoutFaults.h"
#include "support/TestTips.h"
#include "ui/uVclUtils.h"
#include "platform/Labels.h"
#include "reports/uPreview.h"
#include "ui/uGridData.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTEdit.h"

using namespace fnctlfx;

namespace {

const std::string kCust2 = "C0000000000000000000000000000011";
const std::string kCust3 = "C0000000000000000000000000000012";
const std::string kCust4 = "C0000000000000000000000000000013";
const std::string kCust5 = "C0000000000000000000000000000014";
const std::string kSupp = "C0000000000000000000000000000015";

// The user the partners belong to (the signed-on one).
std::string kOwner;

void PutRow(TDcItem item, const std::string& json) { SQLiteDB->Ignore(item, ISuperObject::Parse(json)); }

void PutPartner(const std::string& id, const char* name, const char* abbr, bool supp = false) {
  PutRow(diCust, R"({"cn_ID":")" + id + R"(","cn_Code":"K)" + id.substr(28) + R"(","cn_Name":")" + name +
                     R"(","cn_Abbr":")" + abbr + R"(","cn_IsCust":)" + (supp ? "0" : "1") + R"(,"cn_IsSupp":)" +
                     (supp ? "1" : "0") + R"(,"cn_System":0,"State":1})");
  PutRow(diCustE, R"({"cne_ID":")" + id + R"(","cne_UserID":")" + kOwner + R"(","cne_PhnNum":"13800000000"})");
}

class PaySrPage : public FnCtlFixture {
 protected:
  void SetUp() override {
    EnsureGuiApp();
    FnCtlFixture::SetUp();
    RegisterFundsRoutes();
    RouteRegistry().Class<TCustDBRead>("TCustDBRead").Op("ExTipData", &TCustDBRead::ExTipData);
    RegisterFundsScreens();
    InstallPreviewHook();  // the print entry, as the program installs it
    PutAccounts();
    kOwner = logon.UID;
    logon.CodePrefix = "SK";
    // the handler: the signed-on user, staff of the branch
    PutRow(diCust, R"({"cn_ID":")" + logon.UID + R"(","cn_Name":"张会计","cn_IsUser":1,"State":1})");
    PutRow(diUser, R"({"us_ID":"B0000000000000000000000000000001","us_CNID":")" + logon.UID +
                       R"(","us_AffltID":)" + std::to_string(logon.A_ID()) + "}");
    PutPartner(kCust, "华丰商行", "8HF");
    PutPartner(kCust2, "东方百货", "DFBH");
    PutPartner(kCust3, "老王小卖部", "");
    PutPartner(kCust4, "张记粮油", "张记");
    PutPartner(kCust5, "大华五金", "dhwj");
    PutPartner(kSupp, "远东供应", "YD", true);
  }
  void TearDown() override {
    delete page;
    RemovePreviewHook();
    RouteRegistry().RemoveClass("TCustDBRead");
    FnCtlFixture::TearDown();
  }

  void Open(int type, const std::string& id = "") {
    delete page;
    page = dynamic_cast<TFrPaySR*>(TPageFrames::Create("TFrPaySR", nullptr));
    ASSERT_NE(page, nullptr) << "the page is made by its class name";
    page->resize(1280, 760);
    ISuperObject parm = ISuperObject::Object();
    parm.SetI("TypeID", type);
    if (!id.empty()) parm.SetS("CrrnID", id);
    page->Init(parm);
    page->show();
    QApplication::setActiveWindow(page);
    // the category tree comes from a task thread: awaited with a hang
    // time-out (on a loaded machine it came after the test had chosen a
    // partner, and its choice of the first category read the list again)
    ASSERT_TRUE(QTest::qWaitFor([this] { return page->tv_Data->topLevelItemCount() > 0; }, 60000));
    QCoreApplication::processEvents();
  }
  void Click(const char* name) {
    QObject btn;
    btn.setObjectName(QString::fromLatin1(name));
    page->PIF()->OnToolBtnClick(&btn);
    // a save runs on a task: its answer waited for
    EXPECT_TRUE(QTest::qWaitFor([this] { return !page->Saving(); }, 120000)) << name;
  }
  QAbstractButton* ToolBtn(const char* name) { return page->findChild<QAbstractButton*>(QString::fromLatin1(name)); }

  std::set<std::string> Listed() {
    std::set<std::string> names;
    for (const ISuperObject& r : page->PIF()->ListData()) names.insert(TJons::S(r, "Name"));
    return names;
  }
  // The partner chosen as the user does: typed into the search box, Down, Enter.
  void ChooseByKeys(const QString& text) {
    page->edt_Abbr->setFocus();
    Search(text);
    QTest::keyClick(page->edt_Abbr, Qt::Key_Down);
    QTest::keyClick(page->edt_Abbr, Qt::Key_Return);
  }
  // Typed into the search box, replacing what it held.
  void Search(const QString& text) {
    page->edt_Abbr->selectAll();
    QTest::keyClick(page->edt_Abbr, Qt::Key_Delete);
    TypeText(page->edt_Abbr, text);
  }
  int GridRowOf(const std::string& doc) {
    hsp::DataGrid* g = page->ASG_Data;
    for (int r = g->FirstDataRow(); r <= g->LastDataRow(); ++r)
      if (TJons::S(page->PIF()->GridE()->GridData()->GetRowData(r), "fns_SRID") == doc) return r;
    return -1;
  }
  int Col(const char* field) { return page->PIF()->GridE()->GridStrc()->GetFieldIndex(field); }
  // A click on the row's check box.
  void Tick(int row) {
    hsp::DataGrid* g = page->ASG_Data;
    const QRect r = g->ViewCellRect(Col("Sel"), row);
    ASSERT_FALSE(r.isEmpty());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    g->EndEdit();
  }
  void TypeAmount(int row, const QString& text) {
    hsp::DataGrid* g = page->ASG_Data;
    ASSERT_TRUE(g->EditCell(Col("fns_AmountT"), row));
    auto* e = qobject_cast<QLineEdit*>(g->EditorWidget());
    ASSERT_NE(e, nullptr);
    e->selectAll();
    QTest::keyClicks(e, text);
    g->EndEdit();
  }
  double Settled(const std::string& doc) {
    for (const ISuperObject& r : page->PIC()->PayList())
      if (TJons::S(r, "fns_SRID") == doc) return TJons::DV(r, "fns_AmountT");
    return -1;
  }
  int StoredSettlements() {
    return static_cast<int>(db->GetValueI(diFn, "fn_TypeID = 601 AND State = 1", "COUNT(*)"));
  }
  QImage Png(const QString& file) { return GrabPng(page, "fb-settle", file); }
  // A receipt of the document zDoc, dated today, saved from a new page; its id.
  std::string SavedReceipt(const std::string& zDoc) {
    Open(601);
    ChooseByKeys(QStringLiteral("华丰"));
    Tick(GridRowOf(zDoc));
    page->edt_Order->SetDateText(QString::fromStdString(TodayText()).left(10));
    Click("T_Save");
    return page->PIC()->AID();
  }

  TFrPaySR* page = nullptr;
};

}  // namespace

TEST_F(PaySrPage, PartnerPageFiltersByLetterAndChoosesByKeys) {
  const std::string d1 = Document(203, 300, kCust);
  Open(601);
  EXPECT_TRUE(page->OnPageOne());
  EXPECT_EQ(page->tv_Data->topLevelItem(0)->text(0), QStringLiteral("全部客户类别"));
  EXPECT_EQ(Listed(), (std::set<std::string>{"华丰商行", "东方百货", "老王小卖部", "张记粮油", "大华五金"}))
      << "customers only, the system partner and suppliers left out";

  struct {
    const char* link;
    std::set<std::string> names;
  } cases[] = {
      {"@", {"华丰商行", "老王小卖部", "张记粮油"}},  // a digit, no short name, a Chinese one
      {"D", {"东方百货", "大华五金", "老王小卖部"}},  // either case, and those without one
      {"Z", {"老王小卖部"}},
      {"清", {"华丰商行", "东方百货", "老王小卖部", "张记粮油", "大华五金"}},
  };
  for (const auto& c : cases) {
    emit page->hlblList->linkActivated(QString::fromUtf8(c.link));
    EXPECT_EQ(Listed(), c.names) << c.link;
  }
  emit page->hlblList->linkActivated(QStringLiteral("@"));
  EXPECT_FALSE(page->pnlImg->isVisible());
  EXPECT_FALSE(page->hlblList->focusPolicy() & Qt::TabFocus) << "the letter bar, clicked only, is no Tab stop";
  Png("page1-letter-at.png");

  // a search that finds nothing shows the empty state of a search
  Search(QStringLiteral("没有这个"));
  EXPECT_TRUE(Listed().empty());
  EXPECT_TRUE(page->pnlImg->isVisible());
  EXPECT_TRUE(page->EmptyIsSearch());
  EXPECT_FALSE(page->btnNext->isEnabled()) << "next waits for a choice after a search";
  Png("page1-empty-search.png");

  // nothing chosen, and a partner without open documents: page 1 stays
  TipLog tips;
  QTreeWidgetItem* root = page->tv_Data->topLevelItem(0);
  ASSERT_GT(root->childCount(), 0);
  EXPECT_EQ(root->child(0)->text(0), QStringLiteral("未分类"));
  page->tv_Data->setCurrentItem(root->child(0));
  EXPECT_EQ(Listed().size(), 5u) << "a category read empties the search";
  EXPECT_TRUE(page->edt_Abbr->text().isEmpty());
  QTest::mouseClick(page->btnNext, Qt::LeftButton);
  ChooseByKeys(QStringLiteral("东方"));
  EXPECT_EQ(tips.tips, (std::vector<std::string>{"请选择有效的客户！", "目前还没有需要收的库存单据！"}))
      << ::testing::PrintToString(tips.tips);
  EXPECT_TRUE(page->OnPageOne());
  EXPECT_EQ(StoredSettlements(), 0);

  // "@" over every partner, Down to the one with a document, Enter
  Search(QString());
  emit page->hlblList->linkActivated(QStringLiteral("@"));
  page->edt_Abbr->setFocus();
  const ISuperObject& listed = page->PIF()->ListData();
  int at = -1;
  for (size_t i = 0; i < listed.Length(); ++i)
    if (TJons::S(listed.At(i), "ID") == kCust) at = static_cast<int>(i);
  ASSERT_GE(at, 0);
  for (int i = 0; i <= at; ++i) QTest::keyClick(page->edt_Abbr, Qt::Key_Down);
  QTest::keyClick(page->edt_Abbr, Qt::Key_Return);
  EXPECT_FALSE(page->OnPageOne());
  EXPECT_EQ(page->edtCustInfo->text(), QStringLiteral("华丰商行"));
  EXPECT_EQ(page->PIC()->SrfObj().CustID(), kCust);
  EXPECT_GE(GridRowOf(d1), 0);
}

// A name typed into the search box that leaves one partner listed is taken
// by Enter as it stands (it said 请选择有效的客户！ with the one match shown);
// one that leaves several waits for the arrows.
TEST_F(PaySrPage, EnterTakesTheOnePartnerATypedNameLeaves) {
  Document(203, 300, kCust);
  struct {
    const char* text;
    size_t listed;
    const char* tip;  // empty: the partner taken, page 2 shown
  } cases[] = {
      {"华丰", 1, ""},
      {"华", 2, "请选择有效的客户！"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Open(601);
    page->edt_Abbr->setFocus();
    Search(QString::fromUtf8(c.text));
    EXPECT_EQ(Listed().size(), c.listed);
    TipLog tips;
    QTest::keyClick(page->edt_Abbr, Qt::Key_Return);
    EXPECT_EQ(TFun::ListToStr(tips.tips, "|"), c.tip);
    EXPECT_EQ(page->OnPageOne(), *c.tip != 0);
    if (*c.tip == 0) {
      EXPECT_EQ(page->edtCustInfo->text(), QStringLiteral("华丰商行"));
      EXPECT_EQ(page->PIC()->SrfObj().CustID(), kCust);
    }
  }
}

// A partner's long name on the partner page and a document number as the
// program makes them on the settlement page are shown whole: each column is
// at least as wide as the widest of its texts; a partner with a company
// shows its name under "姓名" and its company under "公司", each once.
TEST_F(PaySrPage, LongNamesAndDocumentNumbersAreShownWhole) {
  const std::string kLong = "C0000000000000000000000000000016";
  const QString longName = QStringLiteral("顺发五金机电批发有限公司");
  PutPartner(kLong, "顺发五金机电批发有限公司", "SFWJ");
  const std::string kWithCo = "C0000000000000000000000000000017";
  PutPartner(kWithCo, "李顺", "LS");
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diCust) + " SET cn_CoName = '李顺发建材商行' WHERE HEX(cn_ID) = '" +
                    kWithCo + "'");
  const std::string doc = Document(203, 300, kLong);
  const std::string code = "XS01261213120000";  // prefix, user, date and time
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diSR) + " SET sr_Code = '" + code + "' WHERE HEX(sr_ID) = '" + doc + "'");
  Open(601);
  QTreeWidget* lv = page->lv_Data;
  int nameCol = -1, coCol = -1;
  for (int c = 0; c < lv->columnCount(); ++c) {
    if (lv->headerItem()->text(c) == QStringLiteral("姓名")) nameCol = c;
    if (lv->headerItem()->text(c) == QStringLiteral("公司")) coCol = c;
  }
  ASSERT_GE(nameCol, 0);
  ASSERT_GE(coCol, 0);
  Search(QStringLiteral("李顺"));
  ASSERT_EQ(lv->topLevelItemCount(), 1);
  EXPECT_EQ(lv->topLevelItem(0)->text(nameCol), QStringLiteral("李顺"));
  EXPECT_EQ(lv->topLevelItem(0)->text(coCol), QStringLiteral("李顺发建材商行"));
  Png("page1-name-and-company.png");

  Search(QStringLiteral("顺发五金"));
  ASSERT_EQ(Listed(), std::set<std::string>{"顺发五金机电批发有限公司"});
  EXPECT_EQ(lv->topLevelItem(0)->text(nameCol), longName);
  EXPECT_GE(lv->columnWidth(nameCol), lv->fontMetrics().horizontalAdvance(longName))
      << "the name is cut in its column";
  Png("page1-long-name.png");

  QTest::keyClick(page->edt_Abbr, Qt::Key_Down);
  QTest::keyClick(page->edt_Abbr, Qt::Key_Return);
  ASSERT_FALSE(page->OnPageOne());
  const int r = GridRowOf(doc);
  ASSERT_GE(r, 0);
  hsp::DataGrid* g = page->ASG_Data;
  EXPECT_EQ(g->Cells(Col("fns_Code"), r), QString::fromStdString(code));
  EXPECT_GE(g->ColWidths(Col("fns_Code")), QFontMetrics(g->font()).horizontalAdvance(QString::fromStdString(code)))
      << "the document number is cut in its column";
  EXPECT_GE(g->ColWidths(Col("fns_Code")), 100) << "never narrower than its design width";
  Png("page2-long-code.png");
}

// On the screens clerks have: the page as wide as a 1024 x 768 screen leaves
// it shows the partner's 应收余额 inside the partner list, and on every
// screen down to 800 x 600 the documents grid shows 本次结算金额 inside it
// before any row is ticked, without a sideways scroll bar, every caption
// whole and the numbers, dates and amounts whole; the header shows the
// settlement date and the handler whole, captions and all. On the partner
// list a column that still finds no room is reached by the view's scroll
// bar, never cut off without one. A wide page keeps the columns as laid out.
TEST_F(PaySrPage, TheBalanceAndTheAmountSettledStayInSightOnASmallScreen) {
  const std::string doc = Document(203, 300, kCust);
  const struct {
    const char* what;
    QSize page;
    bool inSight;  // the balance inside the partner list
  } sizes[] = {
      {"1024x768", QSize(1004, 640), true},
      {"800x600", QSize(780, 480), false},
      {"1280x800", QSize(1260, 680), true},
  };
  for (const auto& sz : sizes) {
    SCOPED_TRACE(sz.what);
    Open(601);
    page->resize(sz.page);
    QCoreApplication::processEvents();
    Search(QStringLiteral("华丰"));
    QTreeWidget* lv = page->lv_Data;
    ASSERT_GE(lv->topLevelItemCount(), 1);
    QCoreApplication::processEvents();
    int balance = -1, right = 0;
    for (int c = 0; c < lv->columnCount(); ++c) {
      const QString caption = lv->headerItem()->text(c);
      if (caption == QStringLiteral("应收余额")) balance = c;
      right = std::max(right, lv->header()->sectionPosition(c) + lv->columnWidth(c));
      // a column read whole shows its caption whole
      if (caption != QStringLiteral("公司") && caption != QStringLiteral("区域") && caption != QStringLiteral("备注")) {
        EXPECT_GE(lv->columnWidth(c), lv->header()->fontMetrics().horizontalAdvance(caption)) << caption.toStdString();
        // and its cells: a telephone number is never cut
        EXPECT_GE(lv->columnWidth(c), lv->fontMetrics().horizontalAdvance(lv->topLevelItem(0)->text(c)))
            << caption.toStdString() << " " << lv->topLevelItem(0)->text(c).toStdString();
      }
    }
    ASSERT_GE(balance, 0);
    const int balanceRight = lv->header()->sectionPosition(balance) + lv->columnWidth(balance);
    if (sz.inSight) {
      EXPECT_LE(balanceRight, lv->viewport()->width()) << "应收余额 off the list's right edge";
    }
    if (right > lv->viewport()->width()) {
      EXPECT_TRUE(lv->horizontalScrollBar()->isVisible()) << "columns cut at the right without a scroll bar";
    }
    EXPECT_GE(lv->columnWidth(balance),
              lv->fontMetrics().horizontalAdvance(lv->topLevelItem(0)->text(balance)) + 8)
        << "the balance is cut";
    Png(QStringLiteral("fit-page1-%1.png").arg(sz.what));

    QTest::keyClick(page->edt_Abbr, Qt::Key_Down);
    QTest::keyClick(page->edt_Abbr, Qt::Key_Return);
    ASSERT_FALSE(page->OnPageOne());
    // the settlement as tall as the screen leaves it, its totals and buttons inside
    page->resize(sz.page);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->size(), sz.page) << "the page taller than the screen leaves it";
    for (QWidget* w : {static_cast<QWidget*>(page->spnl_BttInput), static_cast<QWidget*>(page->spnl_BttBtn)}) {
      EXPECT_LE(w->mapTo(page, QPoint(0, w->height())).y(), page->height()) << geo::Name(w) << " cut at the bottom";
    }
    EXPECT_EQ(geo::LayoutFaults(page->spnl_BttInput), std::vector<std::string>{});
    hsp::DataGrid* g = page->ASG_Data;
    const int r = GridRowOf(doc);
    ASSERT_GE(r, 0);
    const int amount = Col("fns_AmountT");
    const QRect cell = g->ViewCellRect(amount, r);
    EXPECT_FALSE(cell.isEmpty());
    EXPECT_LE(cell.right(), g->viewport()->width()) << "本次结算金额 off the grid's right edge before a tick";
    int gridRight = 0;
    for (int c = 1; c < g->ColCount(); ++c) gridRight += g->ColWidths(c);
    EXPECT_LE(gridRight, g->viewport()->width()) << "the columns need a sideways scroll bar";
    EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
    const QFontMetrics head = g->horizontalHeader()->fontMetrics();
    for (int c = 1; c < g->ColCount(); ++c) {
      if (g->Cells(c, 0).isEmpty()) continue;  // the filler at the right
      EXPECT_GE(g->ColWidths(c), head.horizontalAdvance(g->Cells(c, 0)) + 2 * hsp::DataGridDelegate::kTextPad + 1)
          << g->Cells(c, 0).toStdString() << " cut in the grid's header";
    }
    // the header's date and handler whole, their captions clear of the box before them
    EXPECT_EQ(geo::LayoutFaults(page->spnl_TopInput), std::vector<std::string>{});
    // numbers, dates and amounts whole, their captions too
    const QFontMetrics fm(g->font());
    for (const char* f : {"fns_Code", "fns_Date", "fns_Amount", "fns_AmountN", "fns_AmountT"})
      EXPECT_GE(g->ColWidths(Col(f)), fm.horizontalAdvance(g->Cells(Col(f), r))) << f;
    for (const char* f : {"fns_TypeNM", "fns_Amount", "fns_AmountY", "fns_AmountN", "fns_AmountT"})
      EXPECT_GE(g->ColWidths(Col(f)), g->horizontalHeader()->fontMetrics().horizontalAdvance(g->Cells(Col(f), 0)))
          << f;
    Png(QStringLiteral("fit-page2-%1.png").arg(sz.what));
    page->PIC()->Clear();
  }
}

TEST_F(PaySrPage, TicksAndTypedAmountsFeedThePanelAndTheSaveReachesTheRoute) {
  const std::string d1 = Document(203, 300, kCust);
  const std::string d2 = Document(203, 200, kCust);
  Open(601);
  ChooseByKeys(QStringLiteral("华丰"));
  ASSERT_FALSE(page->OnPageOne());
  TPaySRPay* pay = page->PIF()->PayObj();
  const int r1 = GridRowOf(d1), r2 = GridRowOf(d2);
  ASSERT_GE(r1, 0);
  ASSERT_GE(r2, 0);

  Tick(r1);
  Tick(r2);
  EXPECT_DOUBLE_EQ(pay->edt_Sum->Value(), 500);
  EXPECT_EQ(pay->edt_Num->text(), QStringLiteral("2"));
  EXPECT_DOUBLE_EQ(pay->edt_PayThis->Value(), 500);
  EXPECT_TRUE(page->ASG_Data->Checked(Col("Sel"), r2));
  EXPECT_TRUE(page->IsEdit());
  Png("page2-ticked.png");

  struct {
    const char* typed;
    double stored;
    bool ticked;
  } typed[] = {
      {"-50", 0, false},  // a negative amount on a sale unticks and stores 0
      {"120", 120, true},
      {"999", 200, true},  // never beyond what is open
  };
  for (const auto& c : typed) {
    TypeAmount(r2, QString::fromLatin1(c.typed));
    EXPECT_DOUBLE_EQ(Settled(d2), c.stored) << c.typed;
    EXPECT_EQ(page->ASG_Data->Checked(Col("Sel"), r2), c.ticked) << c.typed;
    EXPECT_DOUBLE_EQ(page->ASG_Data->Cells(Col("fns_AmountT"), r2).toDouble(), c.stored) << c.typed;
    EXPECT_DOUBLE_EQ(pay->edt_Sum->Value(), 300 + c.stored) << c.typed;
    EXPECT_EQ(pay->edt_Num->text(), QString::number(c.ticked ? 2 : 1)) << c.typed;
  }

  // the checks before a save: each stops it, nothing reaches the route
  const std::string closed = TFun::DateToStrA(OpenFrom() - 10);
  struct {
    const char* what;
    std::function<void()> input;
    std::string mess;
    bool box;  // a message box, else a tip
  } refusals[] = {
      {"short", [&] { Type(pay->edt_PayThis, "499.99"); }, "本次收款 额度不足，请调整上表分项金额或增加本次收款.", true},
      {"over", [&] { Type(pay->edt_PayThis, "500.01"); }, "本次收款 金额不要大于 应收金额金额！", true},
      {"no handler",
       [&] {
         Type(pay->edt_PayThis, "500");
         page->PIF()->GuyBox()->SetID("");
       },
       "请选择有效的经手人！", false},
      {"closed month",
       [&] {
         page->PIF()->GuyBox()->SetID(logon.UID);
         page->edt_Order->SetDateText(QString::fromStdString(closed).left(10));
       },
       "", false},
  };
  for (const auto& c : refusals) {
    c.input();
    TMsgAnswers boxes;
    TipLog tips;
    Click("T_Save");
    if (c.box) {
      EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{c.mess})) << c.what;
    } else {
      EXPECT_EQ(boxes.Count(), 0) << c.what;
      ASSERT_EQ(tips.tips.size(), 1u) << c.what;
      if (!c.mess.empty())
        EXPECT_EQ(tips.tips[0], c.mess) << c.what;
      else
        EXPECT_NE(tips.tips[0].find("请在"), std::string::npos) << c.what << ": " << tips.tips[0];
    }
    EXPECT_EQ(StoredSettlements(), 0) << c.what;
    EXPECT_TRUE(page->PIC()->IsNewSt()) << c.what;
  }

  // a valid save: the route's rows, the documents settled
  page->edt_Order->SetDateText(QString::fromStdString(TodayText()).left(10));
  page->edt_Node->setFocus();
  TypeText(page->edt_Node, QStringLiteral("月底结清"));
  TipLog tips;
  Click("T_Save");
  EXPECT_EQ(tips.tips, (std::vector<std::string>{"单据保存完成..."}));
  ASSERT_FALSE(page->PIC()->IsNewSt());
  const std::string id = page->PIC()->AID();
  EXPECT_EQ(db->GetValue(diFn, "fn_ID = " + TSqlMerge::X(id), "fn_Node"), "月底结清");
  EXPECT_EQ(db->GetValue(diFn, "fn_ID = " + TSqlMerge::X(id), "HEX(fn_GuyID)"), logon.UID);
  EXPECT_NEAR(Residual(d1), 0, 1e-9);
  EXPECT_NEAR(Residual(d2), 0, 1e-9);
  EXPECT_EQ(OracleDiff(), "");
  EXPECT_FALSE(page->IsEdit());
  EXPECT_FALSE(page->OnPageOne());
  EXPECT_TRUE(ToolBtn("T_Print")->isEnabled());
  for (QWidget* w : {static_cast<QWidget*>(page->edt_Order), static_cast<QWidget*>(page->cbb_Guy),
                     static_cast<QWidget*>(pay->edt_PayThis)})
    EXPECT_FALSE(TCon::IsEditErr(w)) << w->objectName().toStdString() << ": the marks of the refused saves go";
  Png("page2-saved.png");

  // "T_New" goes back to a new settlement on page 1, without asking
  TMsgAnswers asked;
  Click("T_New");
  EXPECT_EQ(asked.Count(), 0);
  EXPECT_TRUE(page->OnPageOne());
  EXPECT_TRUE(page->PIC()->IsNewSt());
  EXPECT_TRUE(page->lbl_Caption->text().endsWith(QStringLiteral(" — 新 增")));
}

TEST_F(PaySrPage, AnAuditedSettlementInAHandAuditBookOffersOnlyItsUnAudit) {
  AuditByHand(true);
  const std::string d1 = Document(203, 300, kCust);
  Open(601);
  ChooseByKeys(QStringLiteral("华丰"));
  Tick(GridRowOf(d1));
  Click("T_SaveAdu");
  ASSERT_TRUE(page->PIC()->IsAuditSt()) << page->PIC()->Mess();
  const std::string id = page->PIC()->AID();

  // opened again by its id, as the list opens it
  Open(601, id);
  EXPECT_FALSE(page->OnPageOne());
  const int row = GridRowOf(d1);
  ASSERT_GE(row, 0);
  EXPECT_TRUE(page->ASG_Data->Checked(Col("Sel"), row));
  struct {
    const char* btn;
    bool audited, unaudited;
  } buttons[] = {{"T_SaveUnAdu", true, false}, {"T_Save", false, true}, {"T_SaveNew", false, true},
                 {"T_SaveAdu", false, true},   {"T_Print", true, true}};
  auto check = [&](bool audited) {
    for (const auto& b : buttons) {
      QAbstractButton* w = ToolBtn(b.btn);
      ASSERT_NE(w, nullptr) << b.btn;
      EXPECT_EQ(w->isEnabled(), audited ? b.audited : b.unaudited) << b.btn << (audited ? " audited" : "");
    }
    EXPECT_EQ(page->ASG_Data->MayEdit(Col("fns_AmountT"), row), !audited);
    EXPECT_EQ(page->PIF()->PayObj()->edt_PayThis->isEnabled(), !audited);
    EXPECT_EQ(page->lbl_Caption->text().endsWith(QStringLiteral(" — 只 读")), audited);
  };
  check(true);
  Png("page2-audited.png");

  // the preview reaches the print entry with what the page shows
  std::string title;
  std::map<std::string, std::string> head;
  size_t rows = 0;
  TModalDriver preview([&](QDialog* d) {
    auto* p = qobject_cast<TFPreview*>(d);
    if (!p) return 2;
    title = p->PRF->FTitle;
    for (const ISuperObject& h : p->PRF->FPrintPam) head[h.S("Field")] = h.S("Caption") + "=" + h.S("Value");
    rows = p->PRF->FPrintData.Length();
    ShowForDriving(p);
    GrabPng(p, "fb-settle", "preview-audited.png");
    return 2;
  });
  Click("T_Preview");
  EXPECT_EQ(preview.Shown(), 1);
  EXPECT_EQ(title, page->PIC()->Name()) << "audited: no mark";
  EXPECT_EQ(head["fn_CustNM"], "客户=华丰商行");
  EXPECT_EQ(head["fn_GuyNM"], "经手人=张会计");
  EXPECT_EQ(rows, 1u);

  Click("T_SaveUnAdu");
  EXPECT_FALSE(page->PIC()->IsAuditSt()) << page->PIC()->Mess();
  check(false);
  EXPECT_NEAR(Residual(d1), 300, 1e-9);
  EXPECT_EQ(OracleDiff(), "");
}

TEST_F(PaySrPage, APaymentTicksAPurchaseWithItsReturnAndPaysTheNet) {
  const std::string purchase = Document(102, 300, kSupp);
  const std::string ret = Document(122, 100, kSupp);
  Open(501);
  EXPECT_EQ(Listed(), (std::set<std::string>{"远东供应"})) << "suppliers only";
  ChooseByKeys(QStringLiteral("远东"));
  ASSERT_FALSE(page->OnPageOne());
  TPaySRPay* pay = page->PIF()->PayObj();
  const int rp = GridRowOf(purchase), rr = GridRowOf(ret);
  ASSERT_GE(rp, 0);
  ASSERT_GE(rr, 0);
  EXPECT_DOUBLE_EQ(page->ASG_Data->Cells(Col("fns_AmountN"), rr).toDouble(), -100) << "a return is open the other way";
  Tick(rp);
  Tick(rr);
  EXPECT_DOUBLE_EQ(Settled(ret), -100);
  EXPECT_DOUBLE_EQ(pay->edt_Sum->Value(), 200);
  EXPECT_DOUBLE_EQ(pay->edt_PayThis->Value(), 200);

  struct {
    const char* typed;
    double stored;
    bool ticked;
  } typed[] = {
      {"-150", -100, true},  // never beyond what is open
      {"-40", -40, true},
      {"50", 0, false},  // a return is never settled the sale's way
      {"-100", -100, true},
  };
  for (const auto& c : typed) {
    TypeAmount(rr, QString::fromLatin1(c.typed));
    EXPECT_DOUBLE_EQ(Settled(ret), c.stored) << c.typed;
    EXPECT_EQ(page->ASG_Data->Checked(Col("Sel"), rr), c.ticked) << c.typed;
    EXPECT_DOUBLE_EQ(pay->edt_Sum->Value(), 300 + c.stored) << c.typed;
  }
  Png("page2-payment-with-return.png");

  TipLog tips;
  Click("T_Save");
  ASSERT_FALSE(page->PIC()->IsNewSt()) << ::testing::PrintToString(tips.tips);
  EXPECT_NEAR(Residual(purchase), 0, 1e-9);
  EXPECT_NEAR(Residual(ret), 0, 1e-9);
  EXPECT_EQ(OracleDiff(), "");
  EXPECT_TRUE(page->lbl_Caption->text().remove(QLatin1Char(' ')).startsWith(QStringLiteral("付款单")));
}

// 保存 sends the settlement on a task: held at the router, the page is under
// its overlay, takes no keys, refuses a second 保存 and its close; let
// through, the answer lands on the page as a save on the main thread did:
// the tip, the settled document, the stored settlement read back.
TEST_F(PaySrPage, TheSaveRunsOnATaskWhileTheSettlementTakesNoInput) {
  const std::string doc = Document(203, 300, kCust);
  Open(601);
  ChooseByKeys(QStringLiteral("华丰"));
  Tick(GridRowOf(doc));
  page->edt_Node->setText(QStringLiteral("月底结清"));
  TipLog tips;
  ExpectHeldSave(page, ToolBtn("T_Save"), page->edt_Node, tips.tips);
  ASSERT_FALSE(page->PIC()->IsNewSt()) << ::testing::PrintToString(tips.tips);
  EXPECT_EQ(tips.tips.back(), "单据保存完成...");
  EXPECT_EQ(db->GetValue(diFn, "fn_ID = " + TSqlMerge::X(page->PIC()->AID()), "fn_Node"), "月底结清");
  EXPECT_NEAR(Residual(doc), 0, 1e-9);
  EXPECT_EQ(OracleDiff(), "");
  EXPECT_FALSE(page->IsEdit());
  EXPECT_TRUE(ToolBtn("T_Print")->isEnabled());
}

TEST_F(PaySrPage, SwitchingToAnotherSettlementAsksWhenEdited) {
  const std::string d1 = Document(203, 300, kCust);
  const std::string d2 = Document(203, 200, kCust);
  Open(601);
  std::vector<std::string> ids;
  for (const std::string& doc : {d1, d2}) {
    ChooseByKeys(QStringLiteral("华丰"));
    Tick(GridRowOf(doc));
    Click("T_SaveNew");
    ASSERT_TRUE(page->OnPageOne()) << page->PIC()->Mess();
    // the settlement just saved: the one the list did not hold before (the
    // list runs newest first by the second of the change, so two saves in
    // one second may come in either order)
    const size_t before = ids.size();
    for (const ISuperObject& r : page->PIC()->Nav().InvList())
      if (std::find(ids.begin(), ids.end(), TJons::S(r, "ID")) == ids.end()) ids.push_back(TJons::S(r, "ID"));
    ASSERT_EQ(ids.size(), before + 1);
  }
  ASSERT_EQ(page->PIC()->Nav().InvList().Length(), 2u) << "today's settlements of the type";
  page->PIF()->SwitchInv(ids[1]);
  ASSERT_EQ(page->PIC()->AID(), ids[1]);
  ASSERT_FALSE(page->OnPageOne());
  TypeAmount(GridRowOf(d2), "150");
  ASSERT_TRUE(page->IsEdit());

  {
    TMsgAnswers no({false});
    page->PIF()->SwitchInv(ids[0]);
    EXPECT_EQ(no.Texts(), (std::vector<std::string>{"确定要放弃修改，切换到其它单据吗？"}));
    EXPECT_EQ(page->PIC()->AID(), ids[1]) << "declined: the edited settlement stays";
  }
  TMsgAnswers yes({true});
  TipLog tips;
  page->PIF()->SwitchInv(ids[0]);
  EXPECT_EQ(page->PIC()->AID(), ids[0]);
  EXPECT_EQ(tips.tips, (std::vector<std::string>{"已切换完成！"}));
  EXPECT_FALSE(page->IsEdit());
  EXPECT_GE(GridRowOf(d1), 0);
  EXPECT_EQ(GridRowOf(d2), -1);
  EXPECT_NEAR(Residual(d2), 0, 1e-9) << "the dropped edit never reached the route";
}

// A receipt saved in a book that does not audit by hand is shown "编 辑"
// (it can still be changed); voided through the list's route while its page
// stays open, the page reads it again when it comes back (Action): "作废" in
// the caption, the voided stamp, nothing to save, nothing to type. The list's
// "+" hands the page an empty document (what the page manager passes when
// the receipt page is opened again): a blank receipt on page 1, not the
// voided one.
TEST_F(PaySrPage, AVoidedReceiptShowsItsStateAndTheListsNewGivesABlankOne) {
  const std::string d1 = Document(203, 300, kCust);
  const std::string id = SavedReceipt(d1);
  ASSERT_FALSE(id.empty()) << page->PIC()->Mess();
  EXPECT_TRUE(page->lbl_Caption->text().endsWith(QStringLiteral(" — 编 辑"))) << page->lbl_Caption->text().toStdString();
  EXPECT_EQ(page->Seal(), tslEdit);
  EXPECT_TRUE(ToolBtn("T_Save")->isEnabled());

  // voided from the list, the page not told
  std::vector<std::string> asked;
  TListRouteBase::SetAskHook([&](const std::string& t) {
    asked.push_back(t);
    return true;
  });
  TPayRoute route(6001);
  ISuperObject row = ISuperObject::Object();
  row.SetS("fn_ID", id);
  row.SetI("fn_TypeID", 601);
  row.SetI("State", istValid);
  route.ExcModule(row, "M_ToVoid");
  TListRouteBase::SetAskHook(nullptr);
  ASSERT_EQ(asked.size(), 1u);
  ASSERT_EQ(db->GetValueI(diFn, "fn_ID = " + TSqlMerge::X(id), "State"), istLock);

  page->Action();
  EXPECT_EQ(page->PIC()->SrfObj().State(), istLock) << "read again";
  EXPECT_TRUE(page->lbl_Caption->text().endsWith(QStringLiteral(" — 作 废"))) << page->lbl_Caption->text().toStdString();
  EXPECT_EQ(page->Seal(), tslLock);
  // a voided settlement is only looked at: neither saved nor printed as if
  // it stood
  for (const char* off : {"T_Save", "T_SaveNew", "T_SaveAdu", "T_SaveUnAdu", "T_Print", "T_Preview"})
    EXPECT_FALSE(ToolBtn(off) && ToolBtn(off)->isEnabled()) << off;
  EXPECT_FALSE(page->spnl_TopInput->isEnabled());
  EXPECT_FALSE(page->PIF()->PayObj()->edt_PayThis->isEnabled());
  EXPECT_FALSE(page->ASG_Data->MayEdit(Col("fns_AmountT"), GridRowOf(d1)));
  EXPECT_FALSE(page->IsEdit());
  Png("page2-voided.png");

  // the list's "+": a blank receipt
  ISuperObject parm = ISuperObject::Object();
  parm.SetI("TypeID", 601);
  parm.SetS("CrrnID", "");
  parm.SetI("OpenType", otNode);
  page->ShowPage(parm);
  EXPECT_TRUE(page->PIC()->IsNewSt());
  EXPECT_TRUE(page->OnPageOne());
  EXPECT_EQ(page->PIC()->SrfObj().State(), istValid);
  EXPECT_TRUE(page->lbl_Caption->text().endsWith(QStringLiteral(" — 新 增")));
  EXPECT_EQ(page->Seal(), tslNode);
  // nothing of the voided one stays on the bar
  for (const char* on : {"T_Save", "T_SaveNew"}) EXPECT_TRUE(ToolBtn(on) && ToolBtn(on)->isEnabled()) << on;
  EXPECT_FALSE(ToolBtn("T_Print")->isEnabled());
}

// A receipt of a month closed since it was saved opens read-only, saying
// why: " — 只 读（已月结）", its inputs and grid locked and no save offered.
TEST_F(PaySrPage, AReceiptOfAClosedMonthOpensReadOnlyWithTheReason) {
  const std::string d1 = Document(203, 300, kCust);
  const std::string id = SavedReceipt(d1);
  ASSERT_FALSE(id.empty()) << page->PIC()->Mess();

  // its month closed since: it is dated before the book's open period
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diFn) + " SET fn_Date = " +
                    TSqlMerge::Y(TFun::DateToStrA(OpenFrom() - 3)) + " WHERE fn_ID = " + TSqlMerge::X(id));
  Open(601, id);
  ASSERT_EQ(page->PIC()->AID(), id) << page->PIC()->Mess();
  EXPECT_TRUE(page->lbl_Caption->text().endsWith(QStringLiteral(" — 只 读（已月结）")))
      << page->lbl_Caption->text().toStdString();
  for (const char* off : {"T_Save", "T_SaveNew", "T_SaveAdu", "T_SaveUnAdu"})
    EXPECT_FALSE(ToolBtn(off) && ToolBtn(off)->isEnabled()) << off;
  EXPECT_TRUE(ToolBtn("T_Print")->isEnabled()) << "it can still be printed";
  EXPECT_FALSE(page->spnl_TopInput->isEnabled());
  EXPECT_FALSE(page->ASG_Data->MayEdit(Col("fns_AmountT"), GridRowOf(d1)));
  Png("page2-closed-month.png");
}

// The partner page shows the open amount the receivables show: after a sale
// of 27.00 (page open), a return of 9.00 saved elsewhere and a receipt made
// and voided, the partner reads 18.00 on the page shown again (a tab
// brought back, a new settlement), the grid's open amounts add up to it,
// and the funds oracle agrees; the page once kept the 27.00 it first read.
TEST_F(PaySrPage, ThePartnerPageFollowsSalesReturnsAndVoidedReceipts) {
  auto shown = [&] {
    for (const ISuperObject& r : page->PIF()->ListData())
      if (TJons::S(r, "ID") == kCust) return TJons::S(r, "FcOR");
    return std::string("(not listed)");
  };
  const std::string sale = Document(203, 27, kCust);
  Open(601);
  EXPECT_EQ(shown(), "27.00");
  const std::string ret = Document(222, 9, kCust);
  EXPECT_NEAR(AR(kCust), 18, 1e-9);
  page->Action();  // the tab brought back
  EXPECT_EQ(shown(), "18.00");

  // a receipt of the net, saved from the page, then voided from its list
  ChooseByKeys(QStringLiteral("华丰"));
  ASSERT_FALSE(page->OnPageOne());
  const int rs = GridRowOf(sale), rr = GridRowOf(ret);
  ASSERT_GE(rs, 0);
  ASSERT_GE(rr, 0);
  double open = 0;
  for (const int r : {rs, rr}) open += page->ASG_Data->Cells(Col("fns_AmountN"), r).toDouble();
  EXPECT_NEAR(open, 18, 1e-9) << "the grid's open amounts";
  Tick(rs);
  Tick(rr);
  EXPECT_EQ(page->ASG_Data->Cells(Col("fns_AmountT"), rs), QStringLiteral("27.00")) << "a ticked row keeps its places";
  EXPECT_EQ(page->ASG_Data->Cells(Col("fns_AmountT"), rr), QStringLiteral("-9.00"));
  {
    TipLog tips;
    Click("T_Save");
    ASSERT_FALSE(page->PIC()->IsNewSt()) << ::testing::PrintToString(tips.tips);
  }
  const std::string receipt = page->PIC()->AID();
  EXPECT_NEAR(AR(kCust), 0, 1e-9);
  Click("T_New");
  ASSERT_TRUE(page->OnPageOne());
  EXPECT_EQ(shown(), "0.00");
  const ISuperObject voided = DataPostEx.Save("PayOtherDBSave", "ExState",
                                              ISuperObject::Parse(R"({"fn_ID":")" + receipt + R"(","State":2})"));
  ASSERT_TRUE(TJons::IsValid(voided, false)) << voided.AsJSon();
  EXPECT_NEAR(AR(kCust), 18, 1e-9);
  page->MessRefreshList();  // a save elsewhere
  EXPECT_EQ(shown(), "18.00");
  EXPECT_EQ(OracleDiff(), "");
  TFundsOracle oracle(*SQLiteDB);
  const TFundsFigures want = oracle.Expected();
  ASSERT_TRUE(want.AR.count(kCust));
  EXPECT_NEAR(want.AR.at(kCust), 18, 1e-9);
  Png("page1-after-void.png");
}
