// A clerk counts a depot on the stock-check page, offscreen on a real
// encrypted database with the main window's page manager: "开始盘点" without
// a depot, counts typed by keys (0 counts, −1 is refused), the sheet saved,
// a count typed after the save kept over a tab switch, the loss generated
// into the stock editor and saved there, the gain generated from the sheet
// reopened through the list, and the list's state texts (the sheet's tab
// stays open behind the document it generated, which shows no stamp before
// it is saved); a clerk without the right to losses keeps the page; unsaved
// counts asked about before they are dropped; the save, the book's reads
// and the recount on tasks (most from one counted, dated sheet,
// InvChecksCounted). Pictures go to /tmp/png/st-check/.

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "funds/uFnAccount.h"
#include "masterdata/uCustTip.h"
#include "masterdata/uDepots.h"
#include "masterdata/uMasterdataRoutes.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "shell/uMainForm.h"
#include "shell/uMainMenu.h"
#include "shell/uMainOpenPage.h"
#include "shell/uRecordNo.h"
#include "shell/uRights.h"
#include "stock/SaveFixture.h"
#include "stock/StockOracle.h"
#include "stock/uInvChecks.h"
#include "stock/uInvChecksC.h"
#include "stock/uPurEdit.h"
#include "stock/uStockScreens.h"
#include "stock_ui/EditorPage.h"
#include "support/DialogDriver.h"
#include "support/FundsOracle.h"
#include "support/GuiTest.h"
#include "support/HeldSave.h"
#include "support/ListPage.h"
#include "support/TestDB.h"
#include "support/TestTips.h"
#include "ui/uGrid.h"
#include "ui/uGridData.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTEdit.h"
#include "ui/uInvList.h"
#include "ui/uFrameParentClient.h"
#include "ui/uMessDlg.h"

namespace {

using namespace savefx;

const QString kWho = QStringLiteral("st-check");

// Message boxes answered in turn ("确定" once the answers are used up), their texts kept.
struct TBoxes {
  std::vector<bool> Answers;
  std::vector<std::string> Texts;
  TModalDriver Driver{[this](QDialog* d) {
    auto* box = qobject_cast<TFMessDlg*>(d);
    if (!box) return 0;
    Texts.push_back(box->lbl_Mess->text().toStdString());
    const bool yes = Texts.size() <= Answers.size() ? Answers[Texts.size() - 1] : true;
    ShowForDriving(box);
    QTest::mouseClick(yes ? box->SBtn_Ok : box->SBtn_Cancel, Qt::LeftButton);
    return box->result();
  }};
};

class InvChecksPage : public SaveFixture {
 protected:
  TRecNo catalog;
  TFnAccount accounts;
  TDepots depots;
  TTempDir dir;
  TMainMenu menu;
  std::unique_ptr<TfMainForm> form;
  std::vector<QPointer<QWidget>> keep;
  int docs = 0;

  void SetUp() override {
    EnsureGuiApp();
    SaveFixture::SetUp();
    logon.CodePrefix = "NO";
    RecCatalog = &catalog;
    catalog.CheckDB();
    UserMain = &book;
    book.Role().InitData(ISuperObject::Parse(R"({"prv_IsMain":1})"), nullptr);
    Put(diUser, R"({"us_ID":")" + Id('B', 1) + R"(","us_CNID":")" + kUser + R"(","us_AffltID":)" +
                    std::to_string(logon.A_ID()) + "}");
    // the main depot manages bins
    SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diDepot) + " SET dp_IsPos = 1 WHERE dp_ID = " + TSqlMerge::X(kDepotA));
    TCustTip::Register();
    RegisterMasterdataRoutes();
    RegisterStockScreens();
    TFrInvList::InstallListHooks();
    FnAccount = &accounts;
    depots.ReadDBList();
    Depots = &depots;
    editorpage::SignOnHandler(book, kUser);
    Move(103, kCm1, 10, 40);
    Move(103, kCm2, 5, 50);
    Move(103, kCmVar, 2, 20);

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
    TDlg::SetOpenMenuHook([](int zMenuID, const ISuperObject& zData, const std::string& zCrrnID, TOpenType zOpenType) {
      return MainMenu && MainMenu->Open(zMenuID, zCrrnID, zOpenType, zData);
    });
    form->resize(1280, 800);
    form->show();
    QApplication::setActiveWindow(form.get());
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    for (QPointer<QWidget>& w : keep) delete w.data();
    TDlg::SetOpenMenuHook(nullptr);
    MainMenu = nullptr;
    TFrFrameParentClient::SetStateImgHook(nullptr);
    FreeNil(MainOpenPage);
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TfMainForm::SetNetTestWork(nullptr);
    TInvChecksC::SetAskHook(nullptr);
    TInvChecksC::SetOpenHook(nullptr);
    Depots = nullptr;
    FnAccount = nullptr;
    UserMain = nullptr;
    RecCatalog = nullptr;
    SaveFixture::TearDown();
  }

  void Move(int zType, const std::string& cm, double num, double amount) {
    const std::string id = Id('E', ++docs);
    ISuperObject ans = Run("ExSave", Doc(zType, id, Day(0), zType < 200 ? kSupp : kCust,
                                         {TLine{.Cm = cm, .Num = num, .Amount = amount}}));
    ASSERT_TRUE(Ok(ans)) << ans.AsJSon();
  }
  void Check(const char* step) {
    TFundsOracle o(db.DB());
    EXPECT_EQ(TFundsOracle::Diff(o.Expected(), o.Stored()), "") << step;
    EXPECT_EQ(stockoracle::StockDiff(), "") << step;
    EXPECT_EQ(stockoracle::BalanceDiff(), "") << step;
  }
  static double Book(const std::string& cm) {
    return SQLiteDB->GetValueD("SELECT TOTAL(i_Num - i_Missing) AS N FROM " + TSqlMerge::T(diInv) +
                                   " WHERE i_CmID = " + TSqlMerge::X(cm) + " AND i_DepotID = " + TSqlMerge::X(kDepotA),
                               "N");
  }

  QWidget* Tab(TMenuPageType t, int zType) const { return MainOpenPage->FindTab(TMainOpenPage::TabName(t, zType)); }
  TFrInvChecks* Sheet() const {
    return dynamic_cast<TFrInvChecks*>(TMainOpenPage::PageFrame(Tab(mtTFrInvChecks, 702)));
  }
  TFrPurEdit* Editor(int zType) const {
    return dynamic_cast<TFrPurEdit*>(TMainOpenPage::PageFrame(Tab(mtTFrPurEdit, zType)));
  }
  void ClickTab(QWidget* zTab) {
    QTabBar* bar = form->sPC_Client->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(form->sPC_Client->indexOf(zTab)).center());
    QCoreApplication::processEvents();
  }
  static void Tool(TFrInvChecks* p, const char* name) { stockpage::Tool(p->spnl_TopTool, name); }
  // The pages a step closed deleted and the events it posted handled.
  static void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
  // "开始盘点" clicked, and the book's read on its task waited for.
  static void Next(TFrInvChecks* p) {
    QTest::mouseClick(p->SBtn_Next, Qt::LeftButton);
    stockpage::WaitPage(p);
  }
  // A blank sheet opened from the menu and its count of the main depot
  // started; null when the page did not open.
  TFrInvChecks* StartCount() {
    MainMenu->Open(702, "", otNode, ISuperObject());
    TFrInvChecks* p = Sheet();
    if (!p) return nullptr;
    Choose(p->cbb_Depot, QStringLiteral("主仓"));
    Next(p);
    return p;
  }
  // A day of the open period, as the date input shows it.
  static QString OpenDay() { return QString::fromStdString(TFun::DateToStrA(OpenFrom())).left(10); }
  static bool Enabled(TFrInvChecks* p, const char* name) {
    auto* b = p->spnl_TopTool->findChild<QAbstractButton*>(QString::fromLatin1(name));
    return b && b->isEnabled();
  }
  // The grid row of a commodity; -1 when none.
  static int RowOf(TFrInvChecks* p, const std::string& cm) {
    for (int r = p->ASG_Data->FirstDataRow(); r <= p->ASG_Data->LastDataRow(); ++r)
      if (TJons::S(p->ICF()->FGrid()->GridData()->GetRowData(r), "c_ID") == cm) return r;
    return -1;
  }
  static int ColOf(TFrInvChecks* p, const char* field) {
    return p->ICF()->FGrid()->GridStrc()->GetFieldIndex(field);
  }
  static QString CellText(TFrInvChecks* p, const char* field, int row) {
    return p->ASG_Data->Cells(ColOf(p, field), row);
  }
  // A count typed by keys into the cell of "实地库存" and committed by Enter,
  // which leaves the cell (for the next row's count, or out of the grid).
  static void Count(TFrInvChecks* p, const std::string& cm, const QString& typed) {
    hsp::DataGrid* g = p->ASG_Data;
    const int row = RowOf(p, cm), col = ColOf(p, "ChkNum");
    ASSERT_GE(row, 0);
    ASSERT_TRUE(g->SetCurrent(col, row));
    ASSERT_TRUE(g->EditCell(col, row));
    auto* e = qobject_cast<QLineEdit*>(g->EditorWidget());
    ASSERT_NE(e, nullptr);
    e->selectAll();
    QTest::keyClicks(e, typed);
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_FALSE(g->IsEditing() && g->Row() == row) << "Enter ends the edit of the count";
    if (g->IsEditing()) EXPECT_EQ(g->Col(), col) << "the next row's count";
    g->EndEdit();
    QCoreApplication::processEvents();
  }
  // A click on the check box of a row.
  static void ClickCheck(TFrInvChecks* p, int row) {
    hsp::DataGrid* g = p->ASG_Data;
    const QRect r = g->CellRect(p->ICF()->FGrid()->GridStrc()->GetColTypeIndex(tctCheck), row);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->viewport()->mapFrom(g->parentWidget(), r.center()));
    QCoreApplication::processEvents();
  }
  // The list of sheets, read; the row of a sheet.
  // (opened on a stored query over every date: the sheets are dated in the
  // open period, last month)
  TFrInvList* List() {
    SQLiteDB->SaveIni("SaveLastQuery", "3002",
                      R"({"DateF":"ic_Date","SDate":"2000-01-01","EDate":")" + Day(0) + R"(","PrintPam":[]})", true);
    TFrInvList* page = ShowListPage(3002, 1280, 420, keep);
    EXPECT_TRUE(PumpEventsUntil([&] { return page->InitIsRead() && ListReadsDone(page); }));
    return page;
  }
  static ISuperObject ListRow(TFrInvList* page, const std::string& id) {
    hsp::DataGrid* grid = page->ASG_Data;
    for (int r = grid->FirstDataRow(); r <= grid->LastDataRow(); ++r) {
      ISuperObject row = page->GridE()->GridData()->GetRowData(r);
      if (TJons::S(row, "ic_ID") == id) return row;
    }
    return ISuperObject();
  }
};

// The sheet most tests start from: opened from the menu, the main depot's
// count started, 7 counted of the first commodity and the sheet dated in the
// open period, not saved; the tips recorded and message boxes answered "确定"
// unless a test gives its answers.
class InvChecksCounted : public InvChecksPage {
 protected:
  TipLog tips;
  TBoxes boxes;
  QString day;
  TFrInvChecks* p = nullptr;

  void SetUp() override {
    InvChecksPage::SetUp();
    day = OpenDay();
    p = StartCount();
    ASSERT_NE(p, nullptr);
    Count(p, kCm1, QStringLiteral("7"));
    p->edt_Order->SetDateText(day);
  }
};

TEST_F(InvChecksPage, AClerkCountsADepotEndToEnd) {
  TipLog tips;
  TBoxes boxes;
  MainMenu->Open(702, "", otNode, ISuperObject());
  TFrInvChecks* p = Sheet();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->spnl_TopInput->isVisible());
  EXPECT_FALSE(p->spnl_BttBtn->isVisible());
  EXPECT_FALSE(Enabled(p, "T_Save"));
  EXPECT_NE(p->lbl_Help->text().indexOf(QStringLiteral("开始盘点后请暂停该仓库的出入库")), -1);

  // no depot chosen
  Choose(p->cbb_Depot, QStringLiteral("<不选>"));
  Next(p);
  ASSERT_FALSE(tips.tips.empty());
  EXPECT_EQ(tips.tips.back(), cMsgIcNoDepot);
  EXPECT_TRUE(p->spnl_TopInput->isVisible());
  GrabPng(form.get(), kWho, "selection.png");

  // the main depot: its rows with the bin column
  Choose(p->cbb_Depot, QStringLiteral("主仓"));
  Next(p);
  ASSERT_TRUE(p->spnl_BttBtn->isVisible());
  EXPECT_FALSE(p->spnl_TopInput->isVisible());
  EXPECT_EQ(ColOf(p, "DepotP"), 3) << "the bin column fourth";
  ASSERT_GE(RowOf(p, kCm1), 0);
  EXPECT_EQ(CellText(p, "InvNum", RowOf(p, kCm1)), QStringLiteral("10"));

  // a negative count never reaches the row
  Count(p, kCm2, QStringLiteral("-1"));
  EXPECT_FALSE(CellText(p, "ChkNum", RowOf(p, kCm2)).startsWith('-'));
  EXPECT_GE(p->ICF()->FGrid()->GridData()->GetRowData(RowOf(p, kCm2)).D("ChkNum"), 0);
  Count(p, kCm1, QStringLiteral("6.5"));
  Count(p, kCm2, QStringLiteral("0"));  // all gone: the row is counted
  Count(p, kCmVar, QStringLiteral("3"));
  const int checkCol = p->ICF()->FGrid()->GridStrc()->GetColTypeIndex(tctCheck);
  EXPECT_TRUE(p->ASG_Data->Checked(checkCol, RowOf(p, kCm2)));
  EXPECT_EQ(p->ICC()->Count(), 3);
  // the tick: off clears the row, on counts the book quantity
  ClickCheck(p, RowOf(p, kCmVar));
  EXPECT_FALSE(p->ASG_Data->Checked(checkCol, RowOf(p, kCmVar)));
  EXPECT_EQ(p->ICC()->Count(), 2);
  EXPECT_DOUBLE_EQ(p->ICF()->FGrid()->GridData()->GetRowData(RowOf(p, kCmVar)).D("ChkDff"), 0);
  ClickCheck(p, RowOf(p, kCmVar));
  EXPECT_TRUE(p->ASG_Data->Checked(checkCol, RowOf(p, kCmVar)));
  EXPECT_EQ(CellText(p, "ChkNum", RowOf(p, kCmVar)), QStringLiteral("2"));
  p->ASG_Data->CancelEdit();
  Count(p, kCmVar, QStringLiteral("3"));
  EXPECT_EQ(p->ICC()->Count(), 3);
  EXPECT_EQ(p->ICF()->FGrid()->GridData()->GetRowData(RowOf(p, kCm2)).I("Chk"), 1);
  EXPECT_DOUBLE_EQ(p->ICF()->FGrid()->GridData()->GetRowData(RowOf(p, kCm2)).D("ChkNum"), 0);
  EXPECT_TRUE(p->IsEdit());
  EXPECT_TRUE(Enabled(p, "T_ExpToDeficit"));
  EXPECT_TRUE(Enabled(p, "T_ExpToProfit"));
  GrabPng(form.get(), kWho, "counting.png");

  // the sheet is dated in the open period, and the date is saved with it
  const QString day = QString::fromStdString(TFun::DateToStrA(OpenFrom())).left(10);
  p->edt_Order->SetDateText(day);
  Tool(p, "T_Save");
  EXPECT_EQ(tips.tips.back(), cMsgIcSaved);
  EXPECT_EQ(p->ICC()->FDate(), day.toStdString());
  EXPECT_FALSE(p->IsEdit());
  const std::string sheet = p->ICC()->AID();
  ASSERT_FALSE(sheet.empty());

  // counted again after the save, then another tab and back: the count stays
  Count(p, kCm1, QStringLiteral("6"));
  EXPECT_TRUE(p->IsEdit());
  ClickTab(form->stab_Main);
  ClickTab(Tab(mtTFrInvChecks, 702));
  EXPECT_EQ(CellText(p, "ChkNum", RowOf(p, kCm1)), QStringLiteral("6"));
  EXPECT_DOUBLE_EQ(p->ICF()->FGrid()->GridData()->GetRowData(RowOf(p, kCm1)).D("ChkDff"), -4);

  // the loss opens in the stock editor on a tab of its own, in front, with
  // the depot locked and no stamp (nothing saved yet); the sheet's tab stays
  Tool(p, "T_ExpToDeficit");
  Settle();
  ASSERT_EQ(Sheet(), p) << "the sheet's tab stays open";
  TFrPurEdit* e = Editor(204);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(form->sPC_Client->currentWidget(), Tab(mtTFrPurEdit, 204)) << "the document in front";
  EXPECT_EQ(e->Seal(), tslNode);
  EXPECT_FALSE(form->fb_Img->isVisible()) << "no stamp over a document not yet saved";
  EXPECT_FALSE(e->cbb_Depot->isEnabled());
  EXPECT_EQ(e->PIC()->SreObj()->CountAll() >= 2, true);
  GrabPng(form.get(), kWho, "loss_generated.png");
  editorpage::Tool(e, "T_Save");
  EXPECT_FALSE(e->PIC()->SrObj()->AID().empty()) << (tips.tips.empty() ? "" : tips.tips.back());
  EXPECT_DOUBLE_EQ(Book(kCm1), 6);
  EXPECT_DOUBLE_EQ(Book(kCm2), 0);
  Check("loss saved");

  TFrInvList* list = List();
  ISuperObject row = ListRow(list, sheet);
  ASSERT_TRUE(row.IsObject());
  EXPECT_EQ(row.S("ic_State"), "未生成盘盈单");
  EXPECT_EQ(row.S("ic_PrCode"), "待生成");
  EXPECT_EQ(row.S("ic_DeCode"), e->PIC()->SrObj()->Code());
  GrabPng(list, kWho, "list_one_side.png");

  // back on the sheet's tab: the loss side is done, the gain still to make
  ClickTab(Tab(mtTFrInvChecks, 702));
  EXPECT_EQ(Sheet(), p);
  EXPECT_FALSE(Enabled(p, "T_ExpToDeficit"));
  EXPECT_TRUE(Enabled(p, "T_ExpToProfit"));

  // the sheet reopened from the list: the loss rows frozen, the gain generated
  MainMenu->Open(702, sheet, otNode, ISuperObject());
  p = Sheet();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->ICC()->AID(), sheet);
  EXPECT_EQ(CellText(p, "LastCol", RowOf(p, kCm1)), QString::fromUtf8(cMsgIcDeDone));
  EXPECT_FALSE(p->ICF()->OnIsCellEdit(RowOf(p, kCm1)));
  EXPECT_FALSE(Enabled(p, "T_ExpToDeficit"));
  ASSERT_TRUE(Enabled(p, "T_ExpToProfit"));
  GrabPng(form.get(), kWho, "reopened.png");
  // the loss side is generated: a gain row typed down into a loss is refused
  tips.tips.clear();
  Count(p, kCmVar, QStringLiteral("1"));
  EXPECT_TRUE(std::find(tips.tips.begin(), tips.tips.end(), cMsgIcToDe) != tips.tips.end());
  EXPECT_EQ(CellText(p, "ChkNum", RowOf(p, kCmVar)), QStringLiteral("3"));
  Tool(p, "T_ExpToProfit");
  Settle();
  TFrPurEdit* g = Editor(104);
  ASSERT_NE(g, nullptr);
  editorpage::Tool(g, "T_Save");
  EXPECT_FALSE(g->PIC()->SrObj()->AID().empty()) << (tips.tips.empty() ? "" : tips.tips.back());
  EXPECT_DOUBLE_EQ(Book(kCmVar), 3);
  Check("gain saved");

  list = List();
  row = ListRow(list, sheet);
  ASSERT_TRUE(row.IsObject());
  EXPECT_EQ(row.S("ic_State"), "已生成盈亏单据");
  GrabPng(list, kWho, "list.png");
}

TEST_F(InvChecksPage, AClerkWithoutTheRightToLossesKeepsTheSheet) {
  TipLog tips;
  TBoxes boxes;
  book.Role().InitData(ISuperObject::Parse(R"({"prv_IsMain":0,"prv_Re":"{\"3002\":1,\"1004\":1}"})"), nullptr);
  TFrInvChecks* p = StartCount();
  ASSERT_NE(p, nullptr);
  Count(p, kCm1, QStringLiteral("7"));
  Tool(p, "T_ExpToDeficit");
  Settle();
  EXPECT_TRUE(std::find(tips.tips.begin(), tips.tips.end(), cMsgRightRefused) != tips.tips.end());
  EXPECT_EQ(Sheet(), p) << "the tab stays";
  EXPECT_EQ(Editor(204), nullptr);
  EXPECT_DOUBLE_EQ(Book(kCm1), 10);
}

}  // namespace

namespace {

// Typed counts are not thrown away: "T_New" on a saved sheet asks and starts
// a new sheet, another sheet shown over unsaved counts asks first and "no"
// keeps them, and closing the edited page asks the page's question.
TEST_F(InvChecksCounted, UnsavedCountsAreAskedAboutBeforeTheyAreDropped) {
  Tool(p, "T_Save");
  const std::string first = p->ICC()->AID(), firstCode = p->ICC()->Code();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(p->ICC()->Count(), 1) << "the row Enter went on to, never typed into, is not counted";

  // a restart of the saved sheet: asked, then a new sheet
  boxes.Answers = {true};
  Tool(p, "T_New");
  ASSERT_EQ(boxes.Texts.size(), 1u);
  EXPECT_EQ(boxes.Texts[0], cMsgIcRestart);
  EXPECT_TRUE(p->ICC()->IsNew());
  EXPECT_NE(p->ICC()->Code(), firstCode);
  EXPECT_TRUE(p->spnl_TopInput->isVisible());
  Next(p);
  Count(p, kCm1, QStringLiteral("9"));
  ASSERT_TRUE(p->IsEdit());

  // the first sheet asked for over the unsaved count: "no" keeps the count
  boxes.Texts.clear();
  boxes.Answers = {false};
  MainMenu->Open(702, first, otNode, ISuperObject());
  ASSERT_EQ(boxes.Texts.size(), 1u);
  EXPECT_EQ(boxes.Texts[0], cMsgDropForSwitch);
  EXPECT_TRUE(p->ICC()->IsNew());
  EXPECT_EQ(CellText(p, "ChkNum", RowOf(p, kCm1)), QStringLiteral("9"));
  // closing asks too, and "no" keeps the page
  boxes.Texts.clear();
  boxes.Answers = {false};
  Tool(p, "T_Exit");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(boxes.Texts.size(), 1u);
  EXPECT_EQ(Sheet(), p);
  // "yes" shows the first sheet with its own lines
  boxes.Texts.clear();
  boxes.Answers = {true};
  MainMenu->Open(702, first, otNode, ISuperObject());
  EXPECT_EQ(p->ICC()->AID(), first);
  EXPECT_EQ(p->ICC()->qDataRows.Length(), 1u) << "the restart added no lines to the first sheet";
  EXPECT_EQ(CellText(p, "ChkNum", RowOf(p, kCm1)), QStringLiteral("7"));
  EXPECT_EQ(p->edt_Order->text(), day);
  EXPECT_FALSE(p->IsEdit());
  // opened plainly from the menu: a blank new sheet
  MainMenu->Open(702, "", otNode, ISuperObject());
  EXPECT_TRUE(p->ICC()->IsNew());
  EXPECT_EQ(p->ICC()->qDataRows.Length(), 0u);
  EXPECT_TRUE(p->spnl_TopInput->isVisible());
}

// 保存 sends the sheet on a task: held at the router, the page is under its
// overlay, takes no keys, refuses a second 保存 and its close; let through,
// the answer lands on the page as a save on the main thread did (the tip,
// the stored sheet read back, the page no longer edited), and the list of
// sheets shows it.
TEST_F(InvChecksCounted, TheSaveRunsOnATaskWhileTheSheetTakesNoInput) {
  Count(p, kCm2, QStringLiteral("5"));
  ExpectHeldSave(p, p->spnl_TopTool->findChild<QAbstractButton*>(QStringLiteral("T_Save")), p->edt_Order, tips.tips);
  EXPECT_EQ(tips.tips.back(), cMsgIcSaved);
  const std::string id = p->ICC()->AID();
  ASSERT_FALSE(id.empty());
  EXPECT_FALSE(p->IsEdit());
  EXPECT_EQ(p->edt_Order->text(), day);
  EXPECT_EQ(CellText(p, "ChkNum", RowOf(p, kCm1)), QStringLiteral("7"));
  EXPECT_EQ(CellText(p, "ChkNum", RowOf(p, kCm2)), QStringLiteral("5"));
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM " + TSqlMerge::T(diIcE) + " WHERE ice_IcID = " +
                                    TSqlMerge::X(id) + " AND State = 1",
                                "N"),
            2);
  // the program's list of sheets shows the saved one
  EXPECT_TRUE(ListRow(List(), id).IsObject());
}

// 生成盘亏单 saves the sheet first, the way 保存 does: held at the router,
// the sheet is under its overlay, takes no keys, refuses a second press and
// its close; let through, the sheet is stored once and read back, and the
// loss opens in the editor on a tab of its own, without the save's tip.
TEST_F(InvChecksCounted, TheSaveBeforeALossRunsOnATaskWhileTheSheetTakesNoInput) {
  ExpectHeldSave(p, p->spnl_TopTool->findChild<QAbstractButton*>(QStringLiteral("T_ExpToDeficit")), p->edt_Order,
                 tips.tips);
  Settle();
  EXPECT_EQ(std::count(tips.tips.begin(), tips.tips.end(), std::string(cMsgIcSaved)), 0);
  const std::string id = p->ICC()->AID();
  ASSERT_FALSE(id.empty());
  EXPECT_FALSE(p->IsEdit());
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM " + TSqlMerge::T(diIc), "N"), 1);
  ASSERT_EQ(Sheet(), p) << "the sheet's tab stays open";
  TFrPurEdit* e = Editor(204);
  ASSERT_NE(e, nullptr) << "the loss made after the save";
  EXPECT_EQ(form->sPC_Client->currentWidget(), Tab(mtTFrPurEdit, 204));
  EXPECT_GE(e->PIC()->SreObj()->CountAll(), 1);
}

// What the sheet sent while a THeldSave of its book's read lived: the
// operation, and whether it was sent from the main thread.
using TSheetSend = std::pair<std::string, bool>;
std::vector<TSheetSend> SheetSends(const THeldSave& zHeld) {
  std::vector<TSheetSend> out;
  for (const THeldSave::TSent& s : zHeld.Sent(TInvChecksC::kSaveRoute)) out.emplace_back(s.Fun, s.OnMain);
  return out;
}
// Handles events until the sheet sent zCount requests; false on a hang.
bool WaitForSheetSends(const THeldSave& zHeld, size_t zCount) {
  return PumpEventsUntil([&] { return SheetSends(zHeld).size() >= zCount; });
}

const TSheetSend kReadOnATask{"ExReadNewRow", false}, kSaveOnATask{"ExSave", false};

// "开始盘点" reads the book of the depot, which with a large book takes its
// time: on a task thread under the overlay, the sheet takes no keys
// meanwhile; then the rows show as before.
// A count started by keys alone: Enter in the depot box goes on over the
// category and the commodity, both left empty, onto 开始盘点, and the next
// Enter presses it (Enter did nothing in the depot box, the focus stayed).
TEST_F(InvChecksPage, EnterRunsFromTheDepotOntoTheStartOfTheCount) {
  MainMenu->Open(702, "", otNode, ISuperObject());
  TFrInvChecks* p = Sheet();
  ASSERT_NE(p, nullptr);
  Choose(p->cbb_Depot, QStringLiteral("主仓"));
  form->activateWindow();
  p->cbb_Depot->setFocus();
  QCoreApplication::processEvents();
  auto enter = [&] {
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* at = popup ? (popup->focusWidget() ? popup->focusWidget() : popup) : QApplication::focusWidget();
    ASSERT_NE(at, nullptr);
    QTest::keyClick(at, Qt::Key_Return);
    QCoreApplication::processEvents();
  };
  std::vector<std::string> path;
  for (int i = 0; i < 8 && !p->SBtn_Next->hasFocus(); ++i) {
    enter();
    if (QWidget* popup = QApplication::activePopupWidget()) {
      enter();  // the box's list dropped down: Enter takes its item
      continue;
    }
    if (QWidget* w = QApplication::focusWidget()) path.push_back(w->objectName().toStdString());
  }
  ASSERT_TRUE(p->SBtn_Next->hasFocus()) << "the path: " << ::testing::PrintToString(path);
  enter();
  stockpage::WaitPage(p);
  ASSERT_TRUE(PumpEventsUntil([&] { return !p->Saving(); }));
  EXPECT_TRUE(p->spnl_BttBtn->isVisible()) << "the count started";
  EXPECT_GE(RowOf(p, kCm1), 0);
}

// Walking the rows by Enter counts nothing: a row not counted opens its
// count editor empty, and the Enter that leaves it leaves it uncounted (the
// editor opened on "0" and the Enter took it as a count of 0, a loss of the
// whole book). A quantity typed counts, 0 typed counts as 0.
TEST_F(InvChecksPage, EnterWalksPastARowNotCountedWithoutCountingIt) {
  TFrInvChecks* p = StartCount();
  ASSERT_NE(p, nullptr);
  const int row = RowOf(p, kCm1);
  ASSERT_GE(row, 0);
  EXPECT_EQ(CellText(p, "ChkNum", row), QString()) << "nothing counted yet";
  hsp::DataGrid* g = p->ASG_Data;
  const int numCol = ColOf(p, "ChkNum");
  ASSERT_GT(numCol, 0);
  form->activateWindow();
  ASSERT_TRUE(g->SetCurrent(numCol, row));
  g->setFocus();
  ASSERT_TRUE(g->EditCell(numCol, row));
  auto* editor = qobject_cast<QLineEdit*>(g->EditorWidget());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), QString()) << "the editor opens empty";
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(CellText(p, "ChkNum", row), QString()) << "still not counted";
  EXPECT_EQ(CellText(p, "ChkDff", row), QString()) << "no difference made";
  // typed counts count
  for (const char* typed : {"7", "0"}) {
    if (g->IsEditing()) g->EndEdit();
    ASSERT_TRUE(g->SetCurrent(numCol, row));
    ASSERT_TRUE(g->EditCell(numCol, row));
    editor = qobject_cast<QLineEdit*>(g->EditorWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(CellText(p, "ChkNum", row), QString::fromLatin1(typed)) << typed;
  }
  if (g->IsEditing()) g->CancelEdit();
}

TEST_F(InvChecksPage, TheBookReadWhenTheCountStartsRunsOnATask) {
  TipLog tips;
  MainMenu->Open(702, "", otNode, ISuperObject());
  TFrInvChecks* p = Sheet();
  ASSERT_NE(p, nullptr);
  Choose(p->cbb_Depot, QStringLiteral("主仓"));
  THeldSave held("ExReadNewRow", true);
  QTest::mouseClick(p->SBtn_Next, Qt::LeftButton);
  ASSERT_TRUE(WaitForSheetSends(held, 1)) << "the book never read";
  EXPECT_EQ(SheetSends(held)[0], kReadOnATask);
  if (held.Arrived->IsDone()) {
    EXPECT_TRUE(p->Saving());
    EXPECT_TRUE(p->IsWaitOpen());
    EXPECT_TRUE(p->spnl_TopInput->isVisible()) << "the selection stays until the rows come";
    const QString typed = p->edt_Cmd->text();
    QTest::keyClicks(p->edt_Cmd, "x");
    EXPECT_EQ(p->edt_Cmd->text(), typed) << "keys do not reach the sheet while its book is read";
    held.Go->Open();
  }
  ASSERT_TRUE(PumpEventsUntil([&] { return !p->Saving(); })) << "the read did not end";
  EXPECT_FALSE(p->IsWaitOpen());
  ASSERT_TRUE(p->spnl_BttBtn->isVisible());
  EXPECT_FALSE(p->spnl_TopInput->isVisible());
  ASSERT_GE(RowOf(p, kCm1), 0);
  EXPECT_EQ(CellText(p, "InvNum", RowOf(p, kCm1)), QStringLiteral("10"));
  EXPECT_TRUE(p->IsEdit());
}

// Before a loss is made the counted rows' book is read again, and with a
// large book that takes its time: the read runs on a task thread under the
// overlay, the sheet takes no keys meanwhile. The book moved since the count
// (a sale while the read waited): the clerk takes the current book, the
// sheet is saved again on a task with it, and no loss opens yet.
TEST_F(InvChecksCounted, TheBookReadBeforeALossAndTheRecountRunOnATask) {
  // the message boxes: yes to taking the current book
  THeldSave held("ExReadNewRow", true);
  QTest::mouseClick(p->spnl_TopTool->findChild<QAbstractButton*>(QStringLiteral("T_ExpToDeficit")), Qt::LeftButton);
  ASSERT_TRUE(WaitForSheetSends(held, 2)) << "the book never read";
  EXPECT_EQ(SheetSends(held)[1], kReadOnATask) << "the book is read on a task";
  if (held.Arrived->IsDone()) {
    EXPECT_TRUE(p->Saving());
    EXPECT_TRUE(p->IsWaitOpen());
    const QString typed = p->edt_Order->text();
    QTest::keyClicks(p->edt_Order, "x");
    EXPECT_EQ(p->edt_Order->text(), typed) << "keys do not reach the sheet while its book is read";
    Move(203, kCm1, 2, 30);  // a sale meanwhile: the book 10 → 8
    held.Go->Open();
  }
  ASSERT_TRUE(PumpEventsUntil([&] { return !p->Saving(); })) << "the read and the recount did not end";
  Settle();
  const std::vector<TSheetSend> sent = SheetSends(held);
  ASSERT_EQ(sent.size(), 3u) << "the sheet, the book, the sheet with the current book";
  EXPECT_EQ(sent[2], kSaveOnATask) << "the recount is saved on a task";
  ASSERT_EQ(boxes.Texts.size(), 1u) << "the question of the book moved";
  EXPECT_NE(boxes.Texts[0].find("8"), std::string::npos) << boxes.Texts[0];
  EXPECT_NE(std::find(tips.tips.begin(), tips.tips.end(), std::string(cMsgIcRecounted)), tips.tips.end());
  EXPECT_EQ(Editor(204), nullptr) << "no loss yet: the clerk checks the recount first";
  EXPECT_FALSE(p->IsEdit());
  EXPECT_EQ(CellText(p, "InvNum", RowOf(p, kCm1)), QStringLiteral("8"));
  EXPECT_DOUBLE_EQ(p->ICF()->FGrid()->GridData()->GetRowData(RowOf(p, kCm1)).D("ChkDff"), -1);
  EXPECT_DOUBLE_EQ(SQLiteDB->GetValueD("SELECT ice_InvNum FROM " + TSqlMerge::T(diIcE) + " WHERE ice_CmID = " +
                                           TSqlMerge::X(kCm1) + " AND State = 1",
                                       "ice_InvNum"),
                   8);
}

// A sheet freed while its save before a loss runs (the program ending): the
// save runs to its end, and its answer, landing on no page, makes no loss
// and opens no editor.
TEST_F(InvChecksCounted, ASheetGoneBeforeItsSaveAnswersMakesNoLoss) {
  THeldSave held;
  QTest::mouseClick(p->spnl_TopTool->findChild<QAbstractButton*>(QStringLiteral("T_ExpToDeficit")), Qt::LeftButton);
  ASSERT_TRUE(held.Arrived->WaitDone()) << "the save never reached the router";
  ASSERT_TRUE(p->Saving());
  QPointer<TFrInvChecks> sheet = p;
  // the freeing waits for the work, which goes on once the gate opens
  std::thread opener([go = held.Go] { go->Open(); });
  delete p->TabSheet();
  opener.join();
  EXPECT_TRUE(sheet.isNull());
  Settle();
  EXPECT_EQ(Editor(204), nullptr) << "no loss opened for a sheet gone";
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM " + TSqlMerge::T(diIc), "N"), 1) << "the save ran";
}

}  // namespace
