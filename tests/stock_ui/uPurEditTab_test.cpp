// The stock document editor on a tab of the main window, offscreen on a real
// encrypted database: the menu's quick "new" button over a page with unsaved
// lines asks first and "no" keeps them; quitting names the pages with unsaved
// edits and "no" goes back to them; a document voided from its list while its
// tab is open is shown read-only with its stamp when the tab comes back; the
// window and the order editors on a 1024 x 768, a 1280 x 800 and a 1366 x
// 768 screen; a depot added through its dialog while an editor is open is
// offered when the editor's tab comes back and on its next new document,
// the half-typed document keeping its lines and depots; each stock editor
// reads the depots once when it opens and again only after a change.
// Pictures go to /tmp/png/st-tab/.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/uColsMaster.h"
#include "core/uInitDataRow.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "funds/uFnAccount.h"
#include "masterdata/uCustTip.h"
#include "masterdata/uDepotDBSave.h"
#include "masterdata/uDepots.h"
#include "masterdata/uMasterdataRoutes.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "platform/Labels.h"
#include "shell/uImgLists.h"
#include "shell/uMainForm.h"
#include "shell/uMainFormRules.h"
#include "shell/uMainMenu.h"
#include "shell/uMainOpenPage.h"
#include "shell/uMenuLeftBar.h"
#include "shell/uRecordNo.h"
#include "stock/SaveFixture.h"
#include "stock/uInvEditC.h"
#include "stock/uInvRoute.h"
#include "stock/uPurEdit.h"
#include "stock/uPurEditF.h"
#include "stock/uPurGrid.h"
#include "stock/uStockScreens.h"
#include "stock_ui/EditorPage.h"
#include "support/DialogDriver.h"
#include "support/Geometry.h"
#include "support/StatementLog.h"
#include "support/GuiTest.h"
#include "support/TestDB.h"
#include "support/TestTips.h"
#include "ui/uFrameParentClient.h"
#include "ui/uGridEdit.h"
#include "ui/uMessDlg.h"
#include "ui/uToolBtn.h"
#include "ui/uVclUtils.h"

namespace {

using namespace savefx;
using namespace editorpage;

const QString kWho = QStringLiteral("st-tab");

void SetItems(int type, const char* items) {
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diRe) + " SET re_Items = '" + items + "' WHERE re_ID = " +
                    std::to_string(type));
}

// Message boxes answered in turn ("确定" once the answers are used up), their
// texts kept and the first one shown painted into the file named.
struct TBoxes {
  std::vector<bool> Answers;
  std::vector<std::string> Texts;
  QString Png;
  TModalDriver Driver{[this](QDialog* d) {
    auto* box = qobject_cast<TFMessDlg*>(d);
    if (!box) return 0;
    Texts.push_back(box->lbl_Mess->text().toStdString());
    const bool yes = Texts.size() <= Answers.size() ? Answers[Texts.size() - 1] : true;
    ShowForDriving(box);
    if (!Png.isEmpty()) {
      GrabPng(box, kWho, Png);
      Png.clear();
    }
    QTest::mouseClick(yes ? box->SBtn_Ok : box->SBtn_Cancel, Qt::LeftButton);
    return box->result();
  }};
};

class PurEditTab : public SaveFixture {
 protected:
  TRecNo catalog;
  TFnAccount accounts;
  TDepots depots;
  TTempDir dir;
  TMainMenu menu;
  std::unique_ptr<TfMainForm> form;
  std::unique_ptr<TFrMenuLeftBar> left;

  void SetUp() override {
    EnsureGuiApp();
    SaveFixture::SetUp();
    logon.CodePrefix = "NO";
    RecCatalog = &catalog;
    catalog.CheckDB();  // the menus of the catalogue
    UserMain = &book;
    book.Role().InitData(ISuperObject::Parse(R"({"prv_IsMain":1})"), nullptr);
    Put(diUser, R"({"us_ID":")" + Id('B', 1) + R"(","us_CNID":")" + kUser + R"(","us_AffltID":)" +
                    std::to_string(logon.A_ID()) + "}");
    SetItems(103,
             R"({"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"输入供应商名称","IsDate":true,)"
             R"("DateC":"进货日期","IsDepot":true,"DepotC":"进货仓库","IsPay":true,"IsPayBox":true,"PayP":"付"})");
    TCustTip::Register();
    RegisterMasterdataRoutes();
    RegisterStockScreens();
    FnAccount = &accounts;
    depots.ReadDBList();
    Depots = &depots;
    editorpage::SignOnHandler(book, kUser);

    // the main window with its page manager, the stamp and the dispatcher as
    // the program wires them
    TfMainForm::SetNetTestWork([] {});
    form = std::make_unique<TfMainForm>(QString::fromStdString(dir.File("lm.ini")));
    MainOpenPage = new TMainOpenPage(form->sPC_Client);
    TFrFrameParentClient::SetStateImgHook([this](TSeal s) {
      if (form) form->SetStateImg(s);
    });
    menu.SetOpeners({[](TMenuPageType t, int64_t id, const std::string& crrn, TOpenType ot, const ISuperObject& data) {
                       MainOpenPage->OpenPage(t, static_cast<int>(id), crrn, ot, data);
                     },
                     {}});
    MainMenu = &menu;
    form->resize(1280, 800);
    form->show();
    QApplication::setActiveWindow(form.get());
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    left.reset();
    MainMenu = nullptr;
    TFrFrameParentClient::SetStateImgHook(nullptr);
    FreeNil(MainOpenPage);
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TfMainForm::SetNetTestWork(nullptr);
    TListRouteBase::SetAskHook(nullptr);
    Depots = nullptr;
    FnAccount = nullptr;
    UserMain = nullptr;
    RecCatalog = nullptr;
    SaveFixture::TearDown();
  }

  // The quick "new" button of the record type in the left menu.
  QAbstractButton* QuickNew(int zType) {
    const QString name = QStringLiteral("btn_s%1").arg(zType);
    for (int64_t m = 1; m <= 12; ++m) {
      left = std::make_unique<TFrMenuLeftBar>();
      left->resize(200, 100);
      left->show();
      left->CreateMenus(m);
      if (auto* b = left->findChild<QAbstractButton*>(name)) return b;
    }
    return nullptr;
  }
  QWidget* Tab(int zType) const { return MainOpenPage->FindTab(TMainOpenPage::TabName(mtTFrPurEdit, zType)); }
  TFrPurEdit* Page(int zType) const { return dynamic_cast<TFrPurEdit*>(TMainOpenPage::PageFrame(Tab(zType))); }
  // A click on the tab of the page control.
  void ClickTab(QWidget* zTab) {
    QTabBar* bar = form->sPC_Client->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(form->sPC_Client->indexOf(zTab)).center());
    QCoreApplication::processEvents();
  }
  static bool Enabled(TFrPurEdit* p, const char* name) {
    QAbstractButton* b = ToolButton(p, name);
    return b && b->isEnabled();
  }
  // A transfer of 2 from the main depot to the second one, typed on its tab
  // and saved; zRow its line. Dated on the open period's first day, or on the
  // date a new document starts with (zDefaultDate).
  TFrPurEdit* SavedTransfer(int& zRow, bool zDefaultDate = false) {
    MainMenu->Open(299, "", otNode, ISuperObject());
    TFrPurEdit* p = Page(299);
    if (!p) return nullptr;
    if (!zDefaultDate) p->edt_Order->SetDateText(QString::fromStdString(TFun::DateToStrA(OpenFrom())).left(10));
    Choose(p->cbb_Depot, QStringLiteral("主仓"));
    Choose(p->cbb_Guy, QStringLiteral("测试员"));
    zRow = AddCmmdt(p, kCm1);
    Cell(p, "sre_Num", zRow, "2");
    Choose(p->cbb_DepotTo, QStringLiteral("分仓"));
    Tool(p, "T_Save");
    return p;
  }
  // A depot saved as the depot dialog's save lands in the book: the company
  // server's answer row (made here like the second depot's) taken by the
  // local depot route.
  static void NewDepot(const char* zName) {
    ISuperObject rows = SQLiteDB->GetRows(diDepot, "dp_ID = " + TSqlMerge::X(kDepotB), "*", "");
    ASSERT_EQ(rows.Length(), 1u);
    ISuperObject row = rows.At(0).Clone();
    row.SetS(col::dp_ID, "");
    ChkRowID(row, col::dp_ID);
    row.SetS(col::dp_Name, zName);
    row.SetI("State", 1);
    const ISuperObject kept = TDepotDBSave().ExSave(ISuperObject(), row);
    ASSERT_EQ(kept.Length(), 1u);
    ASSERT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM " + TSqlMerge::T(diDepot) + " WHERE dp_Name = '" +
                                      zName + "' AND State = 1",
                                  "N"),
              1);
  }
  static bool Offers(QComboBox* zBox, const QString& zName) { return zBox->findText(zName) >= 0; }
  static std::string Str(const QString& s) { return s.toStdString(); }
  static std::string LineCm(TFrPurEdit* p) { return TJons::S(p->PIC()->SreObj()->Items(0), "sre_CmID"); }
  static double LineNum(TFrPurEdit* p) { return TJons::DV(p->PIC()->SreObj()->Items(0), "sre_Num"); }
};

// The quick "new" button of the menu over a purchase with a typed line: the
// page's own question; "no" keeps the line and the page edited, "yes" gives
// the blank document; an unedited page takes it without a question.
TEST_F(PurEditTab, TheMenusNewButtonAsksBeforeTypedLinesAreDropped) {
  QAbstractButton* plus = QuickNew(103);
  ASSERT_NE(plus, nullptr) << "the quick new button of 采购单";
  QTest::mouseClick(plus, Qt::LeftButton);
  TFrPurEdit* p = Page(103);
  ASSERT_NE(p, nullptr) << "the page opened on its tab";
  const int r = AddCmmdt(p, kCm1);
  Cell(p, "sre_Num", r, "3");
  ASSERT_TRUE(p->IsEdit());
  ClickTab(form->stab_Main);  // the home tab in front meanwhile
  {
    TBoxes no{{false}};
    no.Png = QStringLiteral("menu_new_question.png");
    QTest::mouseClick(plus, Qt::LeftButton);
    EXPECT_EQ(no.Texts, std::vector<std::string>{"确定放弃修改，新建空白单据吗？"});
  }
  EXPECT_EQ(form->sPC_Client->currentWidget(), Tab(103)) << "the question is asked over the page";
  EXPECT_EQ(LineCm(p), kCm1) << "no keeps the typed line";
  EXPECT_DOUBLE_EQ(LineNum(p), 3);
  EXPECT_EQ(Str(p->ASG_Data->Cells(p->PIF()->PurGrid()->ColOf("sre_Num"), r)), "3");
  EXPECT_TRUE(p->IsEdit());
  EXPECT_EQ(form->sPC_Client->count(), 2);
  GrabPng(form.get(), kWho, "menu_new_declined.png");
  {
    TBoxes yes{{true}};
    QTest::mouseClick(plus, Qt::LeftButton);
    EXPECT_EQ(yes.Texts.size(), 1u);
  }
  EXPECT_EQ(Page(103), p) << "the same page";
  EXPECT_EQ(LineCm(p), "") << "yes: the blank document";
  EXPECT_FALSE(p->IsEdit());
  TBoxes none;
  QTest::mouseClick(plus, Qt::LeftButton);
  EXPECT_TRUE(none.Texts.empty()) << "an unedited page asks nothing";
}

// Quitting with one page of unsaved lines and one unedited page: the question
// names the edited one only; "no" keeps the program and brings that page to
// the front with its lines; "yes" ends.
TEST_F(PurEditTab, QuittingNamesThePagesWithUnsavedEditsAndNoGoesBackToThem) {
  QAbstractButton* plus = QuickNew(103);
  ASSERT_NE(plus, nullptr);
  QTest::mouseClick(plus, Qt::LeftButton);
  TFrPurEdit* p = Page(103);
  ASSERT_NE(p, nullptr);
  const int r = AddCmmdt(p, kCm1);
  Cell(p, "sre_Num", r, "3");
  MainMenu->Open(299, "", otNode, ISuperObject());
  ASSERT_NE(Page(299), nullptr);
  ASSERT_FALSE(Page(299)->IsEdit());
  ASSERT_EQ(form->sPC_Client->currentWidget(), Tab(299));
  const std::string title = Str(form->sPC_Client->tabText(form->sPC_Client->indexOf(Tab(103))));
  ASSERT_FALSE(title.empty());
  {
    TBoxes no{{false}};
    no.Png = QStringLiteral("quit_unsaved_question.png");
    QAction* quit = form->MenuAction("miPrintDialog1");
    ASSERT_NE(quit, nullptr);
    ASSERT_EQ(Str(quit->text()), "退出系统");
    quit->trigger();
    ASSERT_EQ(no.Texts.size(), 1u);
    EXPECT_EQ(no.Texts[0], "以下单据有修改尚未保存：\n" + title + "\n确定要放弃修改，退出系统吗？");
  }
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->sPC_Client->currentWidget(), Tab(103)) << "back to the page with unsaved edits";
  EXPECT_EQ(LineCm(p), kCm1);
  EXPECT_TRUE(p->IsEdit());
  GrabPng(form.get(), kWho, "quit_declined.png");
  {
    TBoxes yes{{true}};
    form->close();
    EXPECT_EQ(yes.Texts.size(), 1u);
  }
  EXPECT_FALSE(form->isVisible());
}

// A transfer saved, edited again, then voided from its list while its tab is
// in the background: back on its tab the page shows the voided document
// read-only with its stamp, and nothing can be saved any more.
TEST_F(PurEditTab, ADocumentVoidedFromItsListIsShownReadOnlyWhenItsTabComesBack) {
  TipLog tips;
  int r = 0;
  TFrPurEdit* p = SavedTransfer(r);
  ASSERT_NE(p, nullptr);
  const std::string id = p->PIC()->SrObj()->AID();
  ASSERT_FALSE(id.empty()) << (tips.tips.empty() ? "no tip" : tips.tips.back());
  EXPECT_TRUE(p->lbl_Caption->text().endsWith(QStringLiteral(" — 编 辑")));
  EXPECT_EQ(p->Seal(), tslEdit);
  QTest::keyClicks(p->edt_Node, "ab");
  ASSERT_TRUE(p->IsEdit());

  // the list in front; the document voided through the list's route
  ClickTab(form->stab_Main);
  std::vector<std::string> asked;
  TListRouteBase::SetAskHook([&](const std::string& t) {
    asked.push_back(t);
    return true;
  });
  TInvRoute route(static_cast<int>(RecCatalog->GetRecToRecG(299)));
  ISuperObject row = ISuperObject::Object();
  row.SetS("sr_ID", id);
  row.SetI("sr_TypeID", 299);
  route.ExcModule(row, "M_ToVoid");
  ASSERT_EQ(asked.size(), 1u);
  ASSERT_EQ(SQLiteDB->GetValueI("SELECT State AS S FROM " + TSqlMerge::T(diSR) + " WHERE sr_ID = " + TSqlMerge::X(id),
                                "S"),
            istLock)
      << (tips.tips.empty() ? "no tip" : tips.tips.back());

  ClickTab(Tab(299));
  EXPECT_EQ(p->PIC()->SrObj()->State(), istLock) << "the page read the document again";
  EXPECT_EQ(p->PIC()->SrObj()->AID(), id);
  EXPECT_TRUE(p->lbl_Caption->text().endsWith(QStringLiteral(" — 只 读"))) << Str(p->lbl_Caption->text());
  EXPECT_EQ(p->Seal(), tslLock);
  EXPECT_TRUE(form->fb_Img->isVisible()) << "the voided stamp";
  EXPECT_FALSE(p->spnl_TopInput->isEnabled());
  EXPECT_FALSE(p->spnl_BttGrid->isEnabled());
  EXPECT_FALSE(p->ASG_Data->MayEdit(p->PIF()->PurGrid()->ColOf("sre_Num"), r));
  EXPECT_FALSE(p->IsEdit());
  for (const char* off : {"T_Save", "T_SaveNew", "T_SaveDraft"}) EXPECT_FALSE(Enabled(p, off)) << off;
  GrabPng(form.get(), kWho, "voided_on_its_tab.png");
}

// Refused at the save because the document was voided meanwhile (another
// user, no tab switch): after the refusal the page shows the document as it
// now stands.
TEST_F(PurEditTab, ASaveRefusedForAVoidedDocumentShowsItsState) {
  TipLog tips;
  int r = 0;
  TFrPurEdit* p = SavedTransfer(r);
  ASSERT_NE(p, nullptr);
  const std::string id = p->PIC()->SrObj()->AID();
  ASSERT_FALSE(id.empty());
  Cell(p, "sre_Num", r, "4");
  ASSERT_TRUE(Ok(Run("ExState", R"({"sr_ID":")" + id + R"(","State":2})")));
  tips.tips.clear();
  Tool(p, "T_Save");
  ASSERT_FALSE(tips.tips.empty());
  EXPECT_NE(tips.tips.front().find("单据被关闭或作废，不能继续操作！"), std::string::npos) << tips.tips.front();
  EXPECT_EQ(p->Seal(), tslLock);
  EXPECT_TRUE(p->lbl_Caption->text().endsWith(QStringLiteral(" — 只 读")));
  EXPECT_FALSE(Enabled(p, "T_Save"));
}

// The period moved on (book 1 is open from zFirst: the months before it
// are closed).
void MovePeriod(TUserMain& zBook, TDateTime zFirst) {
  ISuperObject ab = ISuperObject::Object();
  ab.SetI("ab_PerNow", openbook::PeriodOf(zFirst));
  zBook.UpdateBooks(ab);
}

// A transfer saved in the open period; the month then closed. Opened again
// from its list, it is read-only and says why: " — 只 读（已月结）", nothing to
// type, no save, close or reopen offered; it can still be printed.
TEST_F(PurEditTab, ADocumentOfAClosedMonthOpensReadOnlyWithTheReason) {
  TipLog tips;
  int r = 0;
  TFrPurEdit* p = SavedTransfer(r);
  ASSERT_NE(p, nullptr);
  const std::string id = p->PIC()->SrObj()->AID();
  ASSERT_FALSE(id.empty()) << (tips.tips.empty() ? "no tip" : tips.tips.back());
  EXPECT_TRUE(p->lbl_Caption->text().endsWith(QStringLiteral(" — 编 辑")));

  int y, m, d;
  DecodeDate(OpenFrom(), y, m, d);
  MovePeriod(book, m == 12 ? EncodeDate(y + 1, 1, 1) : EncodeDate(y, m + 1, 1));
  MainMenu->Open(201, "", otNode, ISuperObject());  // another tab in front meanwhile
  MainMenu->Open(299, id, otNode, ISuperObject());
  ASSERT_EQ(Page(299), p);
  stockpage::WaitPage(p);  // the document is read again on a task
  EXPECT_EQ(p->PIC()->SrObj()->AID(), id);
  EXPECT_TRUE(p->lbl_Caption->text().endsWith(QStringLiteral(" — 只 读（已月结）"))) << Str(p->lbl_Caption->text());
  EXPECT_FALSE(p->spnl_TopInput->isEnabled());
  EXPECT_FALSE(p->spnl_BttGrid->isEnabled());
  EXPECT_FALSE(p->ASG_Data->MayEdit(p->PIF()->PurGrid()->ColOf("sre_Num"), r));
  for (const char* off : {"T_Save", "T_SaveNew", "T_SaveDraft", "T_Close"}) EXPECT_FALSE(Enabled(p, off)) << off;
  EXPECT_TRUE(Enabled(p, "T_Print"));
  GrabPng(form.get(), kWho, "closed_month_read_only.png");

  // a new document of the type is dated in the open period and is editable
  Tool(p, "T_New");
  EXPECT_TRUE(p->lbl_Caption->text().endsWith(QStringLiteral(" — 新 增")));
  EXPECT_TRUE(p->spnl_TopInput->isEnabled());
}

// Today lies in a month already closed (the current month closed before its
// end): a new document starts on the first day of the open period, and is
// saved without the date message.
TEST_F(PurEditTab, ANewDocumentAfterTheMonthIsClosedStartsInTheOpenPeriod) {
  int y, m, d;
  DecodeDate(Today(), y, m, d);
  const TDateTime next = m == 12 ? EncodeDate(y + 1, 1, 1) : EncodeDate(y, m + 1, 1);
  MovePeriod(book, next);
  // the data layer's context dates new documents by the book, as the
  // signed-on program's context (the book itself) does
  struct TBookDated : TUserContextData {
    const TUserMain* Book = nullptr;
    TUserContext* Was = UserMainCtx();
    std::string NewDocDate() const override { return Book->NewDocDate(); }
    ~TBookDated() override { SetUserMainCtx(Was); }
  } ctx;
  static_cast<TUserContextData&>(ctx) = static_cast<const TUserContextData&>(logon);
  ctx.Book = &book;
  SetUserMainCtx(&ctx);
  const std::string first = TFun::DateToStrA(next);
  MainMenu->Open(299, "", otNode, ISuperObject());
  ASSERT_NE(Page(299), nullptr);
  EXPECT_EQ(Str(Page(299)->edt_Order->DateText()), first);
  EXPECT_EQ(TFun::DateToStrA(Page(299)->PIC()->SrObj()->SrDate()), first);
  TipLog tips;
  int r = 0;
  TFrPurEdit* p = SavedTransfer(r, true);
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->PIC()->SrObj()->AID().empty()) << (tips.tips.empty() ? "no tip" : tips.tips.back());
  for (const std::string& t : tips.tips) EXPECT_EQ(t.find("请在"), std::string::npos) << t;
  EXPECT_EQ(SQLiteDB->GetValue(diSR, "sr_ID = " + TSqlMerge::X(p->PIC()->SrObj()->AID()), "sr_Date").substr(0, 10),
            first);
}

}  // namespace

// The main window on a small screen and a common one: it fits the screen's
// area with its frame, and on the sales and purchase orders' tabs every tool
// button stands whole inside the window or waits in the bar's overflow
// menu; the number and the top bar's right end stay in the window, and the
// stamp of an order saved audited covers no button, input, grid or caption
// (it moves to free room or shrinks).
TEST_F(PurEditTab, TheWindowAndItsEditorsFitTheScreenTheyOpenOn) {
  AuditByHand(true);
  for (const QSize screen : {QSize(1024, 768), QSize(1280, 800), QSize(1366, 768)}) {
    const QRect avail(QPoint(0, 0), screen);
    form->FitInto(avail);
    QCoreApplication::processEvents();
    const std::string at = std::to_string(screen.width()) + "x" + std::to_string(screen.height());
    SCOPED_TRACE(at);
    EXPECT_TRUE(avail.contains(form->frameGeometry()))
        << "frame " << geo::Text(form->frameGeometry()) << " on " << geo::Text(avail);
    const QRect window = form->rect();
    EXPECT_TRUE(window.contains(geo::InWindow(form->btnRemind))) << "提醒列表";
    for (int i : {0, 1, 2, 3, 7})
      EXPECT_TRUE(window.contains(geo::InWindow(form->StatusPanel(i)))) << "status panel " << i;

    for (int type : {201, 101}) {
      SCOPED_TRACE(type);
      MainMenu->Open(type, "", otNode, ISuperObject());
      TFrPurEdit* p = Page(type);
      ASSERT_NE(p, nullptr);
      QCoreApplication::processEvents();
      // the page left behind, its caret on the partner box, is still unedited
      if (type == 101) ASSERT_FALSE(Page(201)->IsEdit()) << "a page only looked at asks nothing when replaced";
      QWidget* bar = p->findChild<QWidget*>(QStringLiteral("pnl_MainTool"));
      ASSERT_NE(bar, nullptr);
      auto* more = bar->findChild<QMenu*>(QStringLiteral("pm_ToolMore"));
      ASSERT_NE(more, nullptr);
      std::vector<QWidget*> shown;
      int buttons = 0;
      for (auto* b : bar->findChildren<hsp::SpeedButton*>(Qt::FindDirectChildrenOnly)) {
        if (b->property("toolType").toInt() == kToolBtnDivider) continue;
        ++buttons;
        SCOPED_TRACE(b->text().toStdString());
        if (b->isVisible()) {
          EXPECT_TRUE(window.contains(geo::InWindow(b))) << geo::Text(geo::InWindow(b));
          EXPECT_TRUE(geo::InWindow(bar).contains(geo::InWindow(b)));
          shown.push_back(b);
          continue;
        }
        bool inMenu = false;
        for (QAction* a : more->actions())
          inMenu = inMenu || a->objectName() == b->objectName() || (a->menu() && a->menu() == b->menu());
        EXPECT_TRUE(inMenu) << "a hidden button waits in the overflow menu";
      }
      EXPECT_GE(buttons, 6);
      for (auto* b : bar->findChildren<QToolButton*>(QStringLiteral("btn_ToolMore")))
        if (b->isVisible()) {
          EXPECT_TRUE(window.contains(geo::InWindow(b))) << "the overflow button";
          shown.push_back(b);
        }
      EXPECT_TRUE(window.contains(geo::InWindow(p->lbl_Code))) << "单号";
      EXPECT_GE(p->lbl_Code->width(), p->lbl_Code->sizeHint().width()) << "the whole number";

      // an order typed and saved audited: the page shows its stamp
      {
        TipLog tips;
        p->PIF()->CustTip()->Init(type == 201 ? kCust : kSupp);
        const int r = AddCmmdt(p, kCm1);
        Cell(p, "sre_Num", r, "5");
        Cell(p, "sre_Price", r, "10");
        p->edt_Order->SetDateText(QString::fromStdString(TFun::DateToStrA(OpenFrom())).left(10));
        if (p->cbb_Depot->isEnabled()) Choose(p->cbb_Depot, QStringLiteral("主仓"));
        Choose(p->cbb_Guy, QStringLiteral("测试员"));
        Tool(p, "T_SaveAdu");
        ASSERT_EQ(p->Seal(), tslAudit) << (tips.tips.empty() ? "no tip" : tips.tips.back());
      }
      QCoreApplication::processEvents();
      ASSERT_TRUE(form->fb_Img->isVisible());
      for (QWidget* b : shown) EXPECT_FALSE(Overlaps(form->fb_Img, b)) << "the stamp covers " << Str(b->objectName());
      EXPECT_FALSE(Overlaps(form->fb_Img, p->lbl_Code));
      // nor any input, grid or caption of the page; at least half its size
      int inputs = 0;
      for (QWidget* w : p->findChildren<QWidget*>()) {
        const bool input = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                           qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractButton*>(w) ||
                           qobject_cast<QAbstractItemView*>(w);
        auto* caption = qobject_cast<QLabel*>(w);
        if (!w->isVisible() || !(input || (caption && !caption->text().isEmpty()))) continue;
        inputs += input;
        EXPECT_FALSE(Overlaps(form->fb_Img, w))
            << "the stamp " << geo::Text(geo::InWindow(form->fb_Img)) << " covers " << Str(w->objectName()) << " "
            << Str(caption ? caption->text() : QString()) << " at " << geo::Text(geo::InWindow(w));
      }
      EXPECT_GT(inputs, 10);
      const QSize full = TImgLists::Pixmap(TImgList::Stamp, StampImage(tslAudit)).size();
      EXPECT_GE(form->fb_Img->width() * 2, full.width());
      EXPECT_EQ(form->fb_Img->pixmap().size(), form->fb_Img->size());
      GrabPng(form.get(), kWho, QStringLiteral("fit_%1_%2.png").arg(QString::fromStdString(at)).arg(type));
      if (more->actions().size() > 0) {
        auto* btn = bar->findChild<QToolButton*>(QStringLiteral("btn_ToolMore"));
        more->popup(btn->mapToGlobal(QPoint(0, btn->height())));
        QCoreApplication::processEvents();
        GrabPng(more, kWho, QStringLiteral("fit_%1_%2_more.png").arg(QString::fromStdString(at)).arg(type));
        more->hide();
      }
      form->SetStateImg(tslNode);
    }
  }
}

// A transfer half typed (depots chosen, a line, a note) when a depot is added
// through its dialog with the home tab in front: back on the transfer's tab
// both depot boxes offer it and the document keeps its depots, line and note,
// still edited; a second depot added over the page itself is offered on the
// next new document.
TEST_F(PurEditTab, ADepotAddedMeanwhileIsOfferedWhenTheTabComesBackAndOnANewDocument) {
  MainMenu->Open(299, "", otNode, ISuperObject());
  TFrPurEdit* p = Page(299);
  ASSERT_NE(p, nullptr);
  Choose(p->cbb_Depot, QStringLiteral("主仓"));
  Choose(p->cbb_DepotTo, QStringLiteral("分仓"));
  const int r = AddCmmdt(p, kCm1);
  Cell(p, "sre_Num", r, "3");
  QTest::keyClicks(p->edt_Node, "ab");
  ASSERT_TRUE(p->IsEdit());
  const std::string from = p->PIC()->SrObj()->DepotID(), to = p->PIC()->SrObj()->DepotToID();
  ASSERT_FALSE(from.empty());
  ASSERT_FALSE(to.empty());
  const QString third = QStringLiteral("三号仓"), fourth = QStringLiteral("四号仓");
  const char* const thirdName = "三号仓";
  ASSERT_FALSE(Offers(p->cbb_Depot, third));

  ClickTab(form->stab_Main);
  NewDepot(thirdName);
  ClickTab(Tab(299));
  for (QComboBox* box : {static_cast<QComboBox*>(p->cbb_Depot), static_cast<QComboBox*>(p->cbb_DepotTo)})
    EXPECT_TRUE(Offers(box, third)) << Str(box->objectName());
  EXPECT_EQ(Str(p->cbb_Depot->currentText()), "主仓");
  EXPECT_EQ(Str(p->cbb_DepotTo->currentText()), "分仓");
  EXPECT_EQ(p->PIF()->DepotBox()->ID(), from);
  EXPECT_EQ(p->PIF()->DepotTBox()->ID(), to);
  EXPECT_EQ(p->PIC()->SrObj()->DepotID(), from);
  EXPECT_EQ(p->PIC()->SrObj()->DepotToID(), to);
  EXPECT_EQ(LineCm(p), kCm1) << "the typed line stays";
  EXPECT_DOUBLE_EQ(LineNum(p), 3);
  EXPECT_EQ(Str(p->ASG_Data->Cells(p->PIF()->PurGrid()->ColOf("sre_Num"), r)), "3");
  EXPECT_EQ(Str(p->edt_Node->text()), "ab");
  EXPECT_TRUE(p->IsEdit());

  // the new depot chosen and saved on the document
  Choose(p->cbb_DepotTo, third);
  EXPECT_EQ(Str(p->cbb_DepotTo->currentText()), "三号仓");
  EXPECT_FALSE(p->PIC()->SrObj()->DepotToID().empty());
  EXPECT_NE(p->PIC()->SrObj()->DepotToID(), to);

  // a depot added while the page stays in front: the next new document
  NewDepot("四号仓");
  {
    TBoxes yes{{true}};
    Tool(p, "T_New");
  }
  EXPECT_EQ(LineCm(p), "") << "the blank document";
  for (QComboBox* box : {static_cast<QComboBox*>(p->cbb_Depot), static_cast<QComboBox*>(p->cbb_DepotTo)}) {
    EXPECT_TRUE(Offers(box, third)) << Str(box->objectName());
    EXPECT_TRUE(Offers(box, fourth)) << Str(box->objectName());
  }
  GrabPng(form.get(), kWho, "depot_added_meanwhile.png");
}

// Each stock editor opened through the menu reads the depots once (its
// boxes were read again as the page first came to the front); back on its
// tab with nothing written since it last came back it reads nothing (the
// first time back may read: the opening counted the type's use), and after
// a depot added it reads once and offers it.
TEST_F(PurEditTab, AnEditorReadsTheDepotsOnceWhenOpenedAndAgainOnlyAfterAChange) {
  ISuperObject projects = ISuperObject::Object();
  projects.SetI("ab_IsPro", 1);
  book.UpdateBooks(projects);
  TStatementLog log(HandleOf(*SQLiteDB));
  auto reads = [&] { return log.Runs("dp_Name AS Text"); };
  struct Case { int type; const char* depotBox; } cases[] = {
      {103, "cbb_Depot"}, {299, "cbb_DepotTo"}, {151, "cbb_DepotB"}, {702, "cbb_Depot"},
      {860, "cbb_DepotTo"}, {851, "cbb_Depot"},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.type);
    int before = reads();
    MainMenu->Open(c.type, "", otNode, ISuperObject());
    QCoreApplication::processEvents();
    QWidget* tab = form->sPC_Client->currentWidget();
    ASSERT_NE(tab, form->stab_Main) << what;
    auto* box = tab->findChild<QComboBox*>(QString::fromLatin1(c.depotBox));
    ASSERT_NE(box, nullptr) << what;
    EXPECT_EQ(reads() - before, 1) << what << ": opened";

    before = reads();
    ClickTab(form->stab_Main);
    ClickTab(tab);
    EXPECT_LE(reads() - before, 1) << what << ": back the first time";
    before = reads();
    ClickTab(form->stab_Main);
    ClickTab(tab);
    EXPECT_EQ(reads() - before, 0) << what << ": back with nothing written";

    const std::string name = "新仓" + std::to_string(++n);
    ClickTab(form->stab_Main);
    NewDepot(name.c_str());
    before = reads();
    ClickTab(tab);
    EXPECT_EQ(reads() - before, 1) << what << ": back after a depot was added";
    EXPECT_GE(box->findText(QString::fromStdString(name)), 0) << what;
  }
}
