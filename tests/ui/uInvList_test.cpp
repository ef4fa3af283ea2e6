// The business list page offscreen, on test group rows added to a database
// copy, listing stock documents through the stock list route of the test
// support: the first read and its query, the default period and the last
// query, the conditions made, the tool bar of the group, the row menu, and
// reads that finish after the page closed or after a newer read.
#include "ui/uInvList.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/uFunction.h"
#include "core/uMTimerTask.h"
#include "core/uRouteRegistry.h"
#include "core/uSQLiteDB.h"
#include "platform/DataGrid.h"
#include "platform/Labels.h"
#include "platform/ToggleSwitch.h"
#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"
#include "stock/StockFixture.h"
#include "stock/uStockRoutes.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "support/ListGroupRow.h"
#include "support/ListPage.h"
#include "support/MainThreadLoop.h"
#include "support/StockListRoute.h"
#include "support/TestDB.h"
#include "support/TestTips.h"
#include "ui/uComboxTo.h"
#include "ui/uDateTo.h"
#include "ui/uGrid.h"
#include "ui/uGridBtnMenu.h"
#include "ui/uGridData.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTipForm.h"
#include "ui/uInvListC.h"
#include "ui/uInvListF.h"
#include "ui/uTool.h"

using namespace stockfx;

namespace {

// A route that counts the questions the page asks it, refuses the row menu,
// wants a re-read on every activation and the valid/all switch.
class TAskedRoute : public TStockListRoute {
 public:
  static constexpr const char* cName = "TAskedListRoute";
  using TStockListRoute::TStockListRoute;
  bool MenuShowing(IListRowMenu*, const ISuperObject&) override {
    ++MenuAsked;
    return false;
  }
  bool IsActionReadFromDB() override { return true; }
  bool ShowValidSwitch() override { return true; }
  // Commands of its own: their data is kept; "T_Two" answers the first two rows.
  ISuperObject OnExcModule(const ISuperObject& zRowData, const std::string& zBtnCaption) override {
    Handed.push_back({zBtnCaption, zRowData});
    if (zBtnCaption != "T_Two") return TStockListRoute::OnExcModule(zRowData, zBtnCaption);
    ISuperObject two = ISuperObject::Array();
    for (size_t i = 0; i < 2 && i < zRowData.A("Data").Length(); ++i) two.Add(zRowData.A("Data").At(i));
    return two;
  }
  int MenuAsked = 0;
  std::vector<std::pair<std::string, ISuperObject>> Handed;
};

// The reads of the page as the route sees them; read number Hold (from 1)
// waits on the read's thread until Release.
class TReadLog {
 public:
  void Seen(const ISuperObject& q) {
    std::unique_lock<std::mutex> g(FLock);
    FQueries.push_back(q.Clone());
    if (static_cast<int>(FQueries.size()) != Hold) return;
    FHolding = true;
    FWake.notify_all();
    FWake.wait(g, [this] { return FReleased; });
  }
  void Release() {
    std::lock_guard<std::mutex> g(FLock);
    FReleased = true;
    FWake.notify_all();
  }
  bool Holding() {
    std::lock_guard<std::mutex> g(FLock);
    return FHolding;
  }
  std::vector<ISuperObject> Queries() {
    std::lock_guard<std::mutex> g(FLock);
    return FQueries;
  }
  int Hold = 0;

 private:
  std::mutex FLock;
  std::condition_variable FWake;
  std::vector<ISuperObject> FQueries;
  bool FHolding = false, FReleased = false;
};

const char* kMiBtn = R"([{"ID":1001,"PID":0,"Data":[]},{"ID":1002,"PID":0,"Data":[]},{"ID":1007,"PID":0,"Data":[]}])";

class InvListPage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureGuiApp(); }

  void SetUp() override {
    RecCatalog = &catalog;
    user.InitData(ISuperObject::Parse(R"({"AccBook":{"ab_ID":1,"ab_IsAdu":1}})"));
    UserMain = &user;
    RegisterStockRoutes();
    TStockListRoute::Register();
    RouteRegistry().ListRoute<TAskedRoute>(TAskedRoute::cName);
    TFrInvList::InstallListHooks();
    TStockListRoute::SetBeforeRead([this](const ISuperObject& q) { reads.Seen(q); });
    AddMasterRows();
    PutDoc(Id('7', 1), "XS201", TodayText(), 1200.5);
    PutDoc(Id('7', 2), "XS202", TFun::DateToStrA(TFun::StrToDateA(TodayText()) - 10), 80);
  }
  void TearDown() override {
    for (QPointer<QWidget>& t : tabs) delete t.data();
    reads.Release();
    TStockListRoute::SetBeforeRead(nullptr);
    TFrInvList::RemoveListHooks();
    RouteRegistry().RemoveListRoute(TStockListRoute::cName);
    RouteRegistry().RemoveListRoute(TAskedRoute::cName);
    UserMain = nullptr;
    RecCatalog = nullptr;
  }

  static void PutDoc(const std::string& id, const std::string& code, const std::string& date, double money) {
    Put(diSR, R"({"sr_ID":")" + id + R"(","sr_TypeID":202,"sr_Code":")" + code + R"(","sr_Date":")" + date +
                  R"(","sr_CustID":")" + kCust + R"(","sr_DepotID":")" + kDepotA +
                  R"(","sr_SumMoney":)" + std::to_string(money) + R"(,"sr_Node":"送货上门","State":1})");
  }
  // A group listing sales documents with these conditions and tool buttons.
  static void Group(int id, const std::string& qryCon, const std::string& tlBtn = "[]",
                    const char* route = TStockListRoute::cName) {
    TListRouteGroup g;
    g.Name = "销售单";
    g.ReList = "202";
    g.ColHead = kSalesListColHead;
    g.MiBtn = kMiBtn;
    g.QryCon = qryCon;
    g.TlBtn = tlBtn;
    g.QryClass = route;
    PutListGroup(id, g);
  }
  using TListRouteGroup = TListGroupRow;

  // The page of the group as the page manager opens it, after its set-up
  // and first read.
  TFrInvList* Open(int group, int width = 1024, int height = 560) {
    TFrInvList* page = ShowListPage(group, width, height, tabs);
    const int shown = asked.Count();
    PumpEventsUntil([&] { return page->InitIsRead() || asked.Count() > shown; });
    PumpEventsUntil([&] { return ListReadsDone(page); });  // the first read, under the wait overlay
    return page;
  }
  // The codes the grid shows, top to bottom.
  static std::string Shown(TFrInvList* page) {
    hsp::DataGrid* grid = page->ASG_Data;
    const int col = page->GridE()->GridStrc()->GetFieldIndex("sr_Code");
    std::string s;
    for (int r = grid->FirstDataRow(); r <= grid->LastDataRow(); ++r) s += grid->Cells(col, r).toStdString() + ",";
    return s;
  }
  std::string StoredQuery(int group) { return SQLiteDB->ReadIni("SaveLastQuery", std::to_string(group), true); }
  // The members of an object, in order.
  static std::string Keys(const ISuperObject& o) {
    std::string s;
    for (const auto& [name, v] : o.Members()) s += name + ",";
    return s;
  }

  TTestDB db;
  TTestLogon logon;
  TRecNo catalog;
  TUserMain user;
  TipLog tips;
  TMsgAnswers asked;
  TReadLog reads;
  std::vector<QPointer<QWidget>> tabs;
};

TEST_F(InvListPage, AGroupWithoutConditionsReadsAtOnceWithTheBareQuery) {
  Group(2990, "{}");
  TFrInvList* page = Open(2990);
  ASSERT_TRUE(PumpEventsUntil([&] { return ListReadsDone(page); }));
  EXPECT_TRUE(page->spnl_TopInput->isHidden());
  ASSERT_EQ(reads.Queries().size(), 1u);
  const ISuperObject q = reads.Queries()[0];
  // the read gets the query without its print parameters, which the route keeps
  EXPECT_EQ(Keys(q), "DateF,Valid,ReList,SbjJS,");
  EXPECT_EQ(q.S("DateF"), "");
  EXPECT_TRUE(q.B("Valid"));
  EXPECT_EQ(q.S("ReList"), "202");
  EXPECT_EQ(q.I("SbjJS"), 0);
  EXPECT_EQ(page->PurList()->ListRoute().PrintPam().AsJSon(), "[]");
  EXPECT_EQ(Shown(page), "XS201,XS202,");
  // the tab's text and the caption, and the switch the stock route does not ask for
  auto* pages = qobject_cast<QTabWidget*>(tabs.back().data());
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->tabText(0).toStdString(), "销售单表");
  EXPECT_EQ(page->lbl_Caption->text().toStdString(), TFun::InsetSpaceToStr("销售单表", 2));
  EXPECT_TRUE(page->swVirtual->isHidden());
  EXPECT_TRUE(page->swVirtual->isChecked());
  EXPECT_EQ(asked.Count(), 0);
}

TEST_F(InvListPage, OpensOnTheDefaultPeriodOrOnTheLastQuery) {
  const std::string today = TodayText();
  const std::string all = R"({"DateF":"sr_Date","SDate":"2000-01-01","EDate":")" + today +
                          R"(","Valid":true,"ReList":"202","SbjJS":0,"PrintPam":[]})";
  struct TCase {
    int group;
    std::string stored;   // the last query stored for the group ("" none)
    int readsMade;
    std::string shown;    // codes in the grid; "" the empty list
    std::string sdate;    // the start date read with
  };
  const std::vector<TCase> cases = {
      {2999, "", 1, "XS201,", today},       // below 3000: the default period (today)
      {2999, all, 1, "XS201,", today},      // a stored query does not count below 3000
      {3000, all, 1, "XS201,XS202,", "2000-01-01"},
      {3000, "", 0, "", ""},                // none stored: nothing read, the list stays empty
      {3000, "[1,2]", 0, "", ""},           // stored text that is not an object counts as none
      {3000, "not a query", 0, "", ""},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(std::to_string(k.group) + " stored " + k.stored);
    Group(k.group, R"({"IsDate":true,"DateC":"单据日期","DateF":"sr_Date"})");
    SQLiteDB->SaveIni("SaveLastQuery", std::to_string(k.group), k.stored, true);
    const size_t before = reads.Queries().size();
    TFrInvList* page = Open(k.group);
    ASSERT_TRUE(PumpEventsUntil([&] { return ListReadsDone(page); }));
    EXPECT_FALSE(page->spnl_TopInput->isHidden());
    const std::vector<ISuperObject> q = reads.Queries();
    ASSERT_EQ(q.size() - before, static_cast<size_t>(k.readsMade));
    if (k.readsMade) {
      EXPECT_EQ(q.back().S("DateF"), "sr_Date");
      EXPECT_EQ(q.back().S("SDate"), k.sdate);
      EXPECT_EQ(q.back().S("EDate"), today);
      EXPECT_EQ(Shown(page), k.shown);
    } else {
      EXPECT_TRUE(page->PurList()->DataList().IsNil());
      EXPECT_TRUE(page->GridE()->GridData()->GetRowData(page->ASG_Data->FirstDataRow()).IsNil());
    }
  }
}

TEST_F(InvListPage, TheConditionsMakeTheQuery) {
  using TValues = std::vector<std::pair<std::string, std::string>>;
  struct TCase {
    const char* what;
    std::string qryCon;
    std::string typed;      // into the free text condition
    std::string range;      // written into the date range ("-": left as it opened)
    std::string keys;       // of the query read (without its print parameters)
    TValues values;         // some of them
    std::string captions;   // of the print parameters, in order
    std::vector<std::string> boxes;  // controls made on the query panel
  };
  const std::vector<TCase> cases = {
      {"one date", R"({"IsDate":true,"IsOneDate":true,"DateF":"sr_Date"})", "", "-", "EDate,Valid,ReList,SbjJS,",
       {{"EDate", TodayText()}}, "", {"edda_Input"}},
      {"date range", R"({"IsDate":true,"DateC":"单据日期","DateF":"sr_Date","DateOpt":true})", "", "2026-01-05 > 2026-01-02",
       "DateF,SDate,EDate,Valid,ReList,SbjJS,", {{"DateF", "sr_Date"}, {"SDate", "2026-01-02"}, {"EDate", "2026-01-05"}},
       "单据日期,", {"edtd_Date"}},
      // an optional range emptied: no date restriction and no date print parameter
      {"emptied range", R"({"IsDate":true,"DateC":"单据日期","DateF":"sr_Date","DateOpt":true})", "", "",
       "DateF,Valid,ReList,SbjJS,", {{"DateF", ""}}, "", {"edtd_Date"}},
      {"customer and customer-or-supplier categories", R"({"IsCustType":true,"CustType":3})", "", "-",
       "DateF,CustType,CnTypeID,Valid,ReList,SbjJS,", {{"CustType", ""}, {"CnTypeID", ""}}, "客户类别,往来类别,",
       {"edtd_diCustType", "edtd_diCuSuType"}},
      {"depot, staff and free text",
       R"({"IsDepot":true,"DepotC":"仓库","DepotF":"sr_DepotID","IsGuy":true,"GuyF":"GuyID",
           "Input":true,"InputCpt":"备注","InputFld":"sr_Node"})",
       "送货", "-", "DateF,DepotID,DepotF,DepotCpt,GuyID,sr_Node,Valid,ReList,SbjJS,",
       {{"DepotID", ""}, {"DepotF", "sr_DepotID"}, {"DepotCpt", "仓库"}, {"sr_Node", "送货"}},
       "仓库,经手人,备注,", {"edtd_Depot", "edtd_diGuy", "edtd_Input"}},
      // a key several conditions write: the later pick list wins, the free text last
      {"one key twice",
       R"({"IsCustType":true,"IsSuppType":true,"Input":true,"InputCpt":"类别","InputFld":"CustType"})", "9", "-",
       "DateF,CustType,Valid,ReList,SbjJS,", {{"CustType", "9"}}, "客户类别,供应商类别,类别,",
       {"edtd_diCustType", "edtd_diSuppType", "edtd_Input"}},
  };
  int group = 3100;
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.what);
    Group(++group, k.qryCon);
    TFrInvList* page = Open(group);
    ASSERT_NE(page->InvObj(), nullptr);
    for (const std::string& name : k.boxes) {
      QWidget* box = page->spnl_TopInput->findChild<QWidget*>(QString::fromStdString(name));
      ASSERT_NE(box, nullptr) << name;
      EXPECT_TRUE(box->isVisibleTo(page)) << name;
    }
    if (TEditTo* text = page->InvObj()->EditTo()) text->SetText(k.typed);
    if (k.range != "-") page->InvObj()->DateTo()->SetDateValue(k.range);
    // groups from 3000 on read nothing at first: the query button reads
    const size_t before = reads.Queries().size();
    ASSERT_TRUE(ClickQueryAndWait(page));
    ASSERT_EQ(reads.Queries().size(), before + 1);
    const ISuperObject q = reads.Queries().back();
    EXPECT_EQ(Keys(q), k.keys);
    for (const auto& [key, value] : k.values) EXPECT_EQ(q.S(key), value) << key;
    std::string captions;
    for (const ISuperObject& p : page->PurList()->ListRoute().PrintPam()) captions += p.S("Caption") + ",";
    EXPECT_EQ(captions, k.captions);
    // the query button runs the same query again: read and stored again
    ASSERT_TRUE(ClickQueryAndWait(page));
    EXPECT_EQ(reads.Queries().back().AsJSon(), q.AsJSon());
    EXPECT_NE(StoredQuery(group), "");
  }
}

// A keyboard user who reached 查询 by Tab presses it by Enter, as by Space
// (and as a dialog's buttons take it): the list is read with what was typed.
TEST_F(InvListPage, TheFocusedQueryButtonTakesEnter) {
  Group(3190, R"({"Input":true,"InputCpt":"备注","InputFld":"sr_Node"})");
  TFrInvList* page = Open(3190);
  QPushButton* ok = page->InvObj()->SBtn_Ok();
  ASSERT_NE(ok, nullptr);
  page->InvObj()->EditTo()->SetText("送货");
  struct Case { Qt::Key key; Qt::KeyboardModifiers mods; } cases[] = {
      {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Space, Qt::NoModifier}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const size_t before = reads.Queries().size();
    ok->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(ok->hasFocus());
    QTest::keyClick(ok, c.key, c.mods);
    ASSERT_TRUE(WaitForListReads(page));
    ASSERT_EQ(reads.Queries().size(), before + 1);
    EXPECT_EQ(reads.Queries().back().S("sr_Node"), "送货");
  }
}

TEST_F(InvListPage, TheGroupsToolButtons) {
  struct TCase {
    std::string tlBtn;
    std::string message;  // "" when the page is set up
    std::vector<std::string> buttons;
  };
  const std::vector<TCase> cases = {
      {"", "reg_TlBtn无效", {}},
      {"{}", "reg_TlBtn无效", {}},
      {"[]", "", {}},
      {R"([{"ID":10,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}])", "",
       {"T_New", "T_Line", "T_Exit"}},
  };
  int group = 3200;
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.tlBtn);
    Group(++group, R"({"IsDate":true,"DateF":"sr_Date"})", k.tlBtn);
    const int shownBefore = asked.Count();
    const size_t readsBefore = reads.Queries().size();
    TFrInvList* page = Open(group);
    if (!k.message.empty()) {
      ASSERT_EQ(asked.Count(), shownBefore + 1);
      EXPECT_EQ(asked.Texts().back(), k.message);
      EXPECT_EQ(page->PurList(), nullptr);
      EXPECT_EQ(page->InvObj(), nullptr);
      EXPECT_EQ(reads.Queries().size(), readsBefore);
      continue;
    }
    EXPECT_EQ(asked.Count(), shownBefore);
    TTool* tool = page->InvObj()->FTool();
    ASSERT_NE(tool, nullptr);
    ASSERT_NE(tool->ToolPanel(), nullptr);
    std::vector<std::string> names;
    for (const QPointer<QObject>& c : tool->ToolCon())
      if (c) names.push_back(c->objectName().toStdString());
    EXPECT_EQ(names, k.buttons);
  }
}

TEST_F(InvListPage, TheRowMenuOnAnEmptyAreaShowsWithoutAskingTheRoute) {
  Group(2991, "{}", "[]", TAskedRoute::cName);
  TFrInvList* page = Open(2991);
  ASSERT_TRUE(PumpEventsUntil([&] { return ListReadsDone(page); }));
  auto& route = static_cast<TAskedRoute&>(page->PurList()->ListRoute());
  TGridBtnMenu* menu = page->GridE()->GridData()->BtnMenu();
  hsp::DataGrid* grid = page->ASG_Data;
  ASSERT_EQ(Shown(page), "XS201,XS202,");
  // a data row: the route decides (this one refuses), the row alone selected
  grid->SelectRange(grid->FirstDataRow(), grid->LastDataRow());
  EXPECT_FALSE(page->InvObj()->OnShowMenu(menu, 1, grid->LastDataRow()));
  EXPECT_EQ(route.MenuAsked, 1);
  EXPECT_EQ(grid->SelectedRows(), QVector<int>{grid->LastDataRow()});
  // the empty list's row has no data: shown, the route not asked
  page->PurList()->SetDataList(ISuperObject::Array());
  page->GridE()->GridData()->FillGridData(false);
  ASSERT_TRUE(page->GridE()->GridData()->ShowsNoData());
  EXPECT_TRUE(page->InvObj()->OnShowMenu(menu, 1, grid->FirstDataRow()));
  EXPECT_EQ(route.MenuAsked, 1);

  // activations after the first re-read when the route asks for it
  const size_t before = reads.Queries().size();
  page->Action();
  ASSERT_TRUE(PumpEventsUntil([&] { return reads.Queries().size() == before + 1 && ListReadsDone(page); }));
  EXPECT_EQ(Shown(page), "XS201,XS202,");
}

TEST_F(InvListPage, ClosingThePageDuringItsFirstReadDropsTheRead) {
  Group(2992, "{}");
  reads.Hold = 1;
  auto* tab = new QWidget;
  tabs.push_back(tab);
  QPointer<TFrInvList> page = new TFrInvList(tab);
  page->Init(ISuperObject::Parse(R"({"TypeID":2992})"));
  ASSERT_TRUE(PumpEventsUntil([&] { return reads.Holding(); }));
  EXPECT_EQ(page->InvObj()->ReadsPending(), 1);
  // the tab closes while the read's work waits; the work ends a moment later
  EXPECT_TRUE(page->FreeTabSheet());
  std::thread later([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    reads.Release();
  });
  EXPECT_TRUE(PumpEventsUntil([&] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return page.isNull();
  }));
  later.join();
  PumpEventsUntil([] { return false; }, std::chrono::milliseconds(200));
  // the read was made but never taken: nothing stored as the last query
  EXPECT_EQ(reads.Queries().size(), 1u);
  EXPECT_EQ(StoredQuery(2992), "");
}

TEST_F(InvListPage, TheQueryButtonDuringASlowFirstReadHasTheLastWord) {
  Group(2993, R"({"IsDate":true,"DateC":"单据日期","DateF":"sr_Date"})");
  reads.Hold = 1;
  auto* tab = new QWidget;
  tab->resize(1024, 560);
  tabs.push_back(tab);
  auto* page = new TFrInvList(tab);
  page->setGeometry(0, 0, 1024, 560);
  page->Init(ISuperObject::Parse(R"({"TypeID":2993})"));
  ASSERT_TRUE(PumpEventsUntil([&] { return reads.Holding(); }));
  // the first read (today only) waits; the user widens the period and queries
  page->InvObj()->DateTo()->SetDateValue("2000-01-01 > " + TodayText());
  // (the overlay covers the page; the button's action runs as a key would run it)
  EXPECT_TRUE(page->IsWaitOpen()) << "the first read is under the wait overlay";
  page->SBtn_OkClick();
  EXPECT_EQ(page->InvObj()->ReadsPending(), 2) << "the button reads on the task thread too";
  // the button's read comes back while the first still waits: its rows are
  // shown, and the overlay stays while the first read runs
  ASSERT_TRUE(PumpEventsUntil([&] { return page->InvObj()->ReadsPending() == 1; }));
  EXPECT_EQ(Shown(page), "XS201,XS202,");
  EXPECT_TRUE(page->IsWaitOpen());
  EXPECT_TRUE(page->lblWaitSave->text().contains(QStringLiteral("正在读取数据")))
      << page->lblWaitSave->text().toStdString();
  reads.Release();
  ASSERT_TRUE(PumpEventsUntil([&] { return ListReadsDone(page); }));
  EXPECT_FALSE(page->IsWaitOpen()) << "the overlay closes with the last read";
  ASSERT_EQ(reads.Queries().size(), 2u);
  EXPECT_EQ(reads.Queries()[0].S("SDate"), TodayText());
  // the first read's rows came last and were dropped: the button's stay
  EXPECT_EQ(Shown(page), "XS201,XS202,");
  EXPECT_EQ(page->PurList()->ListRoute().QryData().S("SDate"), "2000-01-01");
  EXPECT_EQ(ISuperObject::Parse(StoredQuery(2993)).S("SDate"), "2000-01-01");
}

TEST_F(InvListPage, ExitClosesThePageAfterItsHandler) {
  Group(2994, "{}", R"([{"ID":10,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}])");
  QPointer<TFrInvList> page = Open(2994);
  ASSERT_TRUE(PumpEventsUntil([&] { return ListReadsDone(page); }));
  QAbstractButton* exitBtn = page->InvObj()->FTool()->GetSpeedButton("Exit");
  ASSERT_NE(exitBtn, nullptr);
  QTest::mouseClick(exitBtn, Qt::LeftButton);
  // still there when the click's handler has returned, freed afterwards
  ASSERT_FALSE(page.isNull());
  EXPECT_TRUE(page->TabClose());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(page.isNull());
  // "T_Exit" never reached the route
  EXPECT_EQ(asked.Count(), 0);
}

// A lookup box that answers a chosen customer and tells on which threads it
// was read.
class TFakeCustCon : public TListCustCon {
 public:
  explicit TFakeCustCon(std::vector<bool>& zOnMain) : FOnMain(zOnMain) {}
  std::string CustID() const override { return Read("C-7"); }
  std::string Fld() const override { return Read("2"); }
  std::string CustNM() const override { return Read("张三"); }
  std::string Cpt() const override { return Read("客户"); }
  bool TakeTyped() override { return true; }

 private:
  std::string Read(const char* v) const {
    FOnMain.push_back(IsMainThread());
    return v;
  }
  std::vector<bool>& FOnMain;
};

TEST_F(InvListPage, TheFirstReadsQueryIsBuiltOnTheMainThread) {
  std::vector<bool> onMain;
  std::string made;
  TInvListF::SetCustConMaker([&](QWidget* panel, bool IsCustT, const std::string& cpt, const std::string& typ,
                                 const std::string&, const std::string& tcpt, const std::string& ttyp,
                                 const std::string&, std::function<bool()> mayAct) {
    made = std::to_string(panel != nullptr) + (IsCustT ? "T" : "F") + cpt + typ + tcpt + ttyp +
           (mayAct() ? "+" : "-");
    return std::make_unique<TFakeCustCon>(onMain);
  });
  Group(2996, R"({"IsCust":true,"IsCustT":true,"CustCpt":"客户","CustTyp":"ditCust","CustTCpt":"供应商",
                  "CustTTyp":"ditSupp","IsDate":true,"DateC":"单据日期","DateF":"sr_Date"})");
  TFrInvList* page = Open(2996);
  ASSERT_TRUE(PumpEventsUntil([&] { return ListReadsDone(page); }));
  TInvListF::SetCustConMaker(nullptr);
  EXPECT_EQ(made, "1T客户ditCust供应商ditSupp+");
  ASSERT_EQ(reads.Queries().size(), 1u);
  const ISuperObject q = reads.Queries()[0];
  EXPECT_EQ(Keys(q), "CustID,CustIdx,DateF,SDate,EDate,Valid,ReList,SbjJS,");
  EXPECT_EQ(q.S("CustID"), "C-7");
  EXPECT_EQ(q.S("CustIdx"), "2");
  EXPECT_EQ(page->PurList()->ListRoute().PrintPam().At(0).AsJSon(),
            R"({"Field":"2","Caption":"客户","Value":"张三","IsShow":true})");
  // the conditions were read on the main thread only, before the task started
  ASSERT_FALSE(onMain.empty());
  EXPECT_EQ(std::count(onMain.begin(), onMain.end(), false), 0);
}

TEST_F(InvListPage, ToolButtonsHandThePageDataAndRowMenuItemsTheRow) {
  Group(3300, R"({"IsDate":true,"DateF":"sr_Date"})",
        R"([{"ID":45,"PID":0,"Data":[]},{"ID":46,"PID":0,"Data":[]}])", TAskedRoute::cName);
  TFrInvList* page = Open(3300);
  auto& route = static_cast<TAskedRoute&>(page->PurList()->ListRoute());
  QAbstractButton* custom = page->InvObj()->FTool()->GetSpeedButton("Custom");
  ASSERT_NE(custom, nullptr);
  ASSERT_TRUE(PumpEventsUntil([&] { return ListReadsDone(page); }));
  // a list never read: the column structure alone
  QTest::mouseClick(custom, Qt::LeftButton);
  ASSERT_EQ(route.Handed.size(), 1u);
  EXPECT_EQ(route.Handed[0].first, "T_Custom");
  EXPECT_EQ(Keys(route.Handed[0].second), "Grid,");
  EXPECT_EQ(route.Handed[0].second.A("Grid").At(1).S("fld"), "sr_Code");

  page->InvObj()->DateTo()->SetDateValue("2000-01-01 > " + TodayText());
  ASSERT_TRUE(ClickQueryAndWait(page));
  ASSERT_EQ(Shown(page), "XS201,XS202,");
  hsp::DataGrid* grid = page->ASG_Data;
  grid->SetCurrent(1, grid->LastDataRow());
  grid->SelectRange(grid->FirstDataRow(), grid->LastDataRow());
  QTest::mouseClick(custom, Qt::LeftButton);
  ASSERT_EQ(route.Handed.size(), 2u);
  const ISuperObject data = route.Handed[1].second;
  EXPECT_EQ(Keys(data), "Data,SelData,RowData,Grid,");
  // a copy of the rows: what the route does with it leaves the page's rows
  EXPECT_EQ(data.A("Data").Length(), 2u);
  EXPECT_NE(data.A("Data"), page->PurList()->DataList());
  data.A("Data").Clear();
  EXPECT_EQ(page->PurList()->DataList().Length(), 2u);
  EXPECT_EQ(data.A("SelData").Length(), 2u);
  EXPECT_EQ(data.O("RowData").S("sr_Code"), "XS202");

  // a row-menu item hands the route the row it was opened for
  page->InvObj()->MIClick(page->GridE()->GridData()->BtnMenu(), "M_NewComm", 1, grid->FirstDataRow());
  ASSERT_EQ(route.Handed.size(), 3u);
  EXPECT_EQ(route.Handed[2].first, "M_NewComm");
  EXPECT_EQ(route.Handed[2].second.S("sr_Code"), "XS201");

  // an answer with rows refills the grid
  QObject two;
  two.setObjectName(QStringLiteral("T_Two"));
  page->InvObj()->ToolBtnClick(&two);
  EXPECT_EQ(page->PurList()->DataList().Length(), 2u);
  EXPECT_EQ(grid->DataRowCount(), 2);
}

TEST_F(InvListPage, TheQuickViewReadsTheRowWithItsGroup) {
  Group(2997, "{}");
  TFrInvList* page = Open(2997);
  ASSERT_TRUE(PumpEventsUntil([&] { return ListReadsDone(page); }));
  ASSERT_NE(page->GridE()->TipForm(), nullptr);
  const TGetFrameP& getFrame = page->GridE()->TipForm()->GetFrameP();
  ASSERT_TRUE(getFrame);
  hsp::DataGrid* grid = page->ASG_Data;
  std::vector<std::string> seen;
  // without the quick-view window's reader nothing shows
  EXPECT_FALSE(getFrame(nullptr, 1, grid->FirstDataRow()));
  TInvListF::SetTipReader([&](QWidget*, int zTypeGID, int ARow, const ISuperObject& zRow) {
    seen.push_back(std::to_string(zTypeGID) + "/" + std::to_string(ARow) + "/" + zRow.S("sr_Code") + "/" +
                   zRow.S("TypeGID"));
    return true;
  });
  EXPECT_TRUE(getFrame(nullptr, 2, grid->LastDataRow()));
  // a header row has no row: not shown, the reader not asked
  EXPECT_FALSE(getFrame(nullptr, 1, 0));
  TInvListF::SetTipReader(nullptr);
  EXPECT_EQ(seen, std::vector<std::string>{"2997/" + std::to_string(grid->LastDataRow()) + "/XS202/2997"});
}

TEST_F(InvListPage, PictureOfAListPage) {
  Group(2995,
        R"({"IsDate":true,"IsDateT":true,"DateC":"单据日期","DateF":"sr_Date","DateTC":"交货日期","DateTF":"sr_ArDate",
            "IsDepot":true,"DepotC":"仓库","DepotF":"sr_DepotID","IsGuy":true,"GuyF":"GuyID",
            "Input":true,"InputCpt":"备注","InputFld":"sr_Node"})",
        R"([{"ID":10,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},
            {"ID":60,"PID":0,"Data":[{"ID":61,"PID":60},{"ID":64,"PID":60}]},{"ID":99,"PID":0,"Data":[]}])",
        TAskedRoute::cName);
  TFrInvList* page = Open(2995, 1100, 420);
  EXPECT_TRUE(page->swVirtual->isVisible());
  page->InvObj()->DateTo()->SetDateValue("2000-01-01 > " + TodayText());
  ASSERT_TRUE(ClickQueryAndWait(page));
  ASSERT_EQ(Shown(page), "XS201,XS202,");
  QApplication::processEvents();
  const QImage img = GrabPng(page, "lp", "list_page.png");
  EXPECT_FALSE(img.isNull());
  // two header rows: the title spans its three columns, the others both rows
  hsp::DataGrid* grid = page->ASG_Data;
  EXPECT_EQ(grid->FixedRows(), 2);
  EXPECT_EQ(grid->CellSpan(1, 0), QSize(3, 1));
  EXPECT_EQ(grid->CellSpan(4, 0), QSize(1, 2));
}

}  // namespace
