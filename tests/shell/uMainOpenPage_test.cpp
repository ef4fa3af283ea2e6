// The page manager on a page control of its own, with test frames registered
// under the real page-class names: one tab per page type and number, the
// second opening handed to ShowPage (after the question of a page with
// unsaved edits); pages that cannot be built leave no tab
// and a row in the error table; closing follows the tab history, a frame
// that refuses keeps its tab, and a page closed while its read task runs, or
// from inside its own handler, is freed only once nothing of it runs; hidden
// tabs are drawn grey; Ctrl+Tab and Ctrl+PgDown, Ctrl+Shift+Tab and
// Ctrl+PgUp step round the tabs; dialogs by class, shown with the main
// window disabled, answer true only for result 6.

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/uSQLMerge.h"
#include "shell/uMainOpenPage.h"
#include "shell/uRecordNo.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "support/TestDB.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uFormParent.h"
#include "ui/uFrameParentClient.h"
#include "ui/uLMColor.h"

namespace {

// What the test pages were told, in order, across all pages.
struct TProbeLog {
  std::vector<std::string> Calls;  // "Init FrmtTFrInvList1001 1001" ...
  std::vector<ISuperObject> Parms;
  bool RefuseClose = false;
  bool ThrowInInit = false;
  std::atomic<bool>* HoldRead = nullptr;  // Init starts a read that waits for it
  int ReadCompletions = 0;
};
TProbeLog* gLog = nullptr;

class TFrProbe : public TFrFrameParentClient {
  Q_OBJECT
 public:
  explicit TFrProbe(QWidget* owner) : TFrFrameParentClient(owner) {
    auto* input = new QLineEdit(this);
    input->setObjectName("edt_Probe");
    input->setGeometry(20, 60, 120, 26);
  }
  void Init(const ISuperObject& p) override {
    Note("Init", p);
    if (gLog->ThrowInInit) throw std::runtime_error("读取列表设置失败");
    if (std::atomic<bool>* hold = gLog->HoldRead) {
      Tasks().Exe(
          nullptr,
          [this](ISuperObject&) {
            ++gLog->ReadCompletions;
            setWindowTitle(QStringLiteral("已读取"));  // touches the page
          },
          [hold](ISuperObject&) {
            while (!*hold) std::this_thread::sleep_for(std::chrono::milliseconds(2));
          });
    }
  }
  void ShowPage(const ISuperObject& p) override { Note("ShowPage", p); }
  void Action() override {
    gLog->Calls.push_back("Action " + objectName().toStdString());
    TFrFrameParentClient::Action();
  }
  void ClosePage(bool& IsClose) override { IsClose = !gLog->RefuseClose; }
  // The page's own exit button: closes the page, then goes on using itself.
  void T_Exit() {
    FreeTabSheet();
    setObjectName(objectName() + "_closed");
  }

 private:
  void Note(const char* what, const ISuperObject& p) {
    gLog->Calls.push_back(std::string(what) + " " + objectName().toStdString() + " " + std::to_string(p.I("TypeID")));
    gLog->Parms.push_back(p);
  }
};

class TDlgProbe : public TFFormParent {
  Q_OBJECT
 public:
  static inline bool Show = true;
  static inline int Alive = 0;
  static inline std::string Read;
  explicit TDlgProbe(QWidget* p = nullptr) : TFFormParent(p) { ++Alive; }
  ~TDlgProbe() override { --Alive; }
  bool ReadData(const std::string& zCurrentID, const ISuperObject&, int zTypeID, bool zIsCopy) override {
    Read = zCurrentID + "/" + std::to_string(zTypeID) + "/" + (zIsCopy ? "copy" : "new");
    return Show;
  }
};

std::vector<std::string> ErrRows() {
  std::vector<std::string> out;
  const ISuperObject rows = SQLiteDB->ExecQry("SELECT err_Text FROM " + TSqlMerge::T(diErr) + " ORDER BY rowid");
  for (const ISuperObject& r : rows.Elements()) out.push_back(r.S("err_Text"));
  return out;
}

std::vector<std::string> TabNames(QTabWidget& pc) {
  std::vector<std::string> out;
  for (int i = 0; i < pc.count(); ++i) out.push_back(pc.widget(i)->objectName().toStdString());
  return out;
}

void DeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

struct TGuiApp {
  TGuiApp() { EnsureGuiApp(); }
};

class MainOpenPageTest : public ::testing::Test {
 protected:
  TGuiApp App;
  TTestDB Db;
  TProbeLog Log;
  TRecNo Catalog;
  QTabWidget Pc;
  QWidget* Home = nullptr;
  std::unique_ptr<TMainOpenPage> Pm;

  void SetUp() override {
    gLog = &Log;
    RecCatalog = &Catalog;
    TPageFrames::Clear();
    TPageFrames::Register("TFrInvList", [](QWidget* owner) -> TFrFrameParentClient* { return new TFrProbe(owner); });
    TPageFrames::Register("TFrCRP", [](QWidget* owner) -> TFrFrameParentClient* { return new TFrProbe(owner); });
    Pc.setTabsClosable(true);
    Home = new QWidget;
    Home->setObjectName("stab_Main");
    Pc.addTab(Home, "首页");
    Pc.resize(900, 600);
    Pm = std::make_unique<TMainOpenPage>(&Pc);
  }
  void TearDown() override {
    Pm.reset();
    DeferredDeletes();
    TPageFrames::Clear();
    RecCatalog = nullptr;
    gLog = nullptr;
  }
  void Open(int zTypeID, const std::string& zCrrn = "", TMenuPageType t = mtTFrInvList) {
    Pm->OpenPage(t, zTypeID, zCrrn, otNode, ISuperObject());
  }
};

}  // namespace

TEST_F(MainOpenPageTest, OneTabPerTypeAndNumberAndTheSecondOpeningShowsTheExistingPage) {
  Open(1001, "A1");
  Open(1001, "A2");
  ASSERT_EQ(TabNames(Pc), (std::vector<std::string>{"stab_Main", "mtTFrInvList1001"}));
  QWidget* tab = Pc.widget(1);
  EXPECT_EQ(Pc.currentWidget(), tab);
  EXPECT_EQ(Pc.tabText(1), QStringLiteral("采购订单")) << "the record group's caption";
  TFrFrameParentClient* frame = TMainOpenPage::PageFrame(tab);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->objectName(), QStringLiteral("FrmtTFrInvList1001"));
  EXPECT_EQ(frame->TabSheet(), tab);
  const std::vector<std::string> want = {"Init FrmtTFrInvList1001 1001", "Action FrmtTFrInvList1001",
                                         "ShowPage FrmtTFrInvList1001 1001"};
  EXPECT_EQ(Log.Calls, want) << "one Init, one ShowPage, Action only when the tab came to the front";
  ASSERT_EQ(Log.Parms.size(), 2u);
  EXPECT_EQ(Log.Parms[0].AsJSon(), R"({"TypeID":1001,"CrrnID":"A1","OpenType":0,"Data":null})");
  EXPECT_EQ(Log.Parms[1].S("CrrnID"), "A2") << "ShowPage gets the new parameter object";

  // another number, and another page type with the same number, are tabs of their own
  Open(1002);
  Open(1001, "", mtTFrCRP);
  EXPECT_EQ(TabNames(Pc),
            (std::vector<std::string>{"stab_Main", "mtTFrInvList1001", "mtTFrInvList1002", "mtTFrCRP1001"}));
  EXPECT_EQ(Pm->PageNameList(), (std::vector<std::string>{"mtTFrInvList1001", "mtTFrInvList1002", "mtTFrCRP1001"}))
      << "the home tab was never shown through the manager here";
}

// A page opened while the window's focus is outside it (a menu entry was
// clicked, the focus on the tab bar or the main window) takes the focus in
// its first input, so its keys act at once; opened again while one of its
// inputs holds the focus, it leaves the focus there.
TEST_F(MainOpenPageTest, AnOpenedPageTakesTheFocusUnlessItHoldsItAlready) {
  Pc.show();
  Pc.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Pc));
  Pc.tabBar()->setFocus();
  Open(1001, "A1");
  TFrFrameParentClient* frame = TMainOpenPage::PageFrame(Pc.currentWidget());
  ASSERT_NE(frame, nullptr);
  auto* input = frame->findChild<QLineEdit*>("edt_Probe");
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), input);
  auto* second = new QLineEdit(frame);
  second->setGeometry(20, 100, 120, 26);
  second->show();
  second->setFocus();
  Open(1001, "A2");
  EXPECT_EQ(QApplication::focusWidget(), second) << "the page's own focus stays where it is";
  // from the home tab's side: the focus outside again
  Pc.setCurrentIndex(0);
  Pc.tabBar()->setFocus();
  Open(1001, "A3");
  EXPECT_TRUE(frame->isAncestorOf(QApplication::focusWidget()));
}

// Opening an open page again over its unsaved edits: the page's question
// first, with its tab in front; "no" keeps the page as it is (no ShowPage),
// "yes" goes on; an unedited page is asked nothing. The edited tabs are
// found in tab order.
TEST_F(MainOpenPageTest, AnEditedPageIsAskedBeforeItShowsAnotherDocument) {
  Open(1001, "A1");
  Open(1002);
  TFrFrameParentClient* frame = TMainOpenPage::PageFrame(Pc.widget(1));
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(TMainOpenPage::EditedTabs(&Pc).empty());
  frame->SetIsEdit(true);
  TMainOpenPage::PageFrame(Pc.widget(2))->SetIsEdit(true);
  EXPECT_EQ(TMainOpenPage::EditedTabs(&Pc), (std::vector<QWidget*>{Pc.widget(1), Pc.widget(2)}));
  TMainOpenPage::PageFrame(Pc.widget(2))->SetIsEdit(false);
  struct {
    const char* what;
    std::string crrn;
    TOpenType open;
    bool yes;
    const char* asked;
  } cases[] = {
      {"a blank new one, declined", "", otNode, false, "确定放弃修改，新建空白单据吗？"},
      {"another document, declined", "A2", otNode, false, "确定要放弃修改，切换到其它单据吗？"},
      {"a copy, declined", "A1", otCopy, false, "确定要放弃修改，切换到其它单据吗？"},
      {"a blank new one, taken", "", otNode, true, "确定放弃修改，新建空白单据吗？"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    frame->SetIsEdit(true);
    Pc.setCurrentIndex(0);
    Log.Calls.clear();
    TMsgAnswers answers({c.yes});
    Pm->OpenPage(mtTFrInvList, 1001, c.crrn, c.open, ISuperObject());
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{c.asked});
    EXPECT_EQ(Pc.currentWidget(), Pc.widget(1)) << "asked over its page";
    const bool shown = std::find(Log.Calls.begin(), Log.Calls.end(), "ShowPage FrmtTFrInvList1001 1001") !=
                       Log.Calls.end();
    EXPECT_EQ(shown, c.yes);
  }
  frame->SetIsEdit(false);
  TMsgAnswers none;
  Open(1001, "A3");
  EXPECT_EQ(none.Count(), 0);
  EXPECT_EQ(Log.Parms.back().S("CrrnID"), "A3");
}

TEST_F(MainOpenPageTest, APageThatCannotBeBuiltLeavesNoTabAndAnErrorRow) {
  struct Case {
    const char* what;
    TMenuPageType type;
    bool throwInInit;
    const char* errRow;
  } cases[] = {
      {"a page type whose class is not registered", mtTFrPurEdit, false, "Class TFrPurEdit not found"},
      {"a page type that names no class", mtNode, false, "Class  not found"},
      {"a frame whose Init raises", mtTFrInvList, true, "读取列表设置失败"},
  };
  Open(1002);  // the page in front before
  QWidget* before = Pc.currentWidget();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t rows = ErrRows().size();
    Log.ThrowInInit = c.throwInInit;
    Open(1005, "", c.type);
    Log.ThrowInInit = false;
    DeferredDeletes();
    EXPECT_EQ(TabNames(Pc), (std::vector<std::string>{"stab_Main", "mtTFrInvList1002"}));
    EXPECT_EQ(Pc.currentWidget(), before) << "nothing else came to the front";
    const std::vector<std::string> err = ErrRows();
    ASSERT_EQ(err.size(), rows + 1);
    EXPECT_EQ(err.back(), c.errRow);
  }
  // with an empty page control too (the half-built tab was the current one)
  QTabWidget bare;
  TMainOpenPage pm(&bare);
  pm.OpenPage(mtTFrPurEdit, 1001, "", otNode, ISuperObject());
  DeferredDeletes();
  EXPECT_EQ(bare.count(), 0);
  pm.OpenPage(mtTFrInvList, 1001, "", otNode, ISuperObject());
  EXPECT_EQ(TabNames(bare), (std::vector<std::string>{"mtTFrInvList1001"}));
  EXPECT_EQ(Log.Calls.back(), "Action FrmtTFrInvList1001") << "the first tab of a control still gets its Action";
}

TEST_F(MainOpenPageTest, ATabWithoutAPageFrameRaises) {
  auto* stray = new QWidget;
  stray->setObjectName("mtTFrInvList1003");
  Pc.addTab(stray, "x");
  try {
    Open(1003);
    FAIL() << "no exception";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "mtTFrInvList1003页面对象查找出错");
  }
  EXPECT_TRUE(Pc.updatesEnabled()) << "the page control paints again after the exception";
}

TEST_F(MainOpenPageTest, ClosingFollowsTheTabHistoryAndARefusingPageStays) {
  struct Case {
    const char* what;
    std::vector<int> shown;  // numbers opened (or brought to the front) in turn
    int close;               // number whose tab closes
    bool refuse;
    bool byButton;           // the tab's close button instead of ClosePage
    int active;              // number in front afterwards (0: the home tab)
  } cases[] = {
      {"the active tab closes: the one shown before it comes to the front", {1001, 1002, 1003, 1001}, 1001, false,
       false, 1003},
      {"the same through the close button", {1001, 1002, 1003, 1001}, 1001, false, true, 1003},
      {"an inactive tab closes: the active stays", {1001, 1002, 1003}, 1001, false, false, 1003},
      {"the history skips closed tabs", {1001, 1002, 1003}, 1003, false, false, 1002},
      {"a refusing page keeps its tab", {1001, 1002}, 1002, true, false, 1002},
      {"a refusing page keeps its tab against the close button", {1001, 1002}, 1002, true, true, 1002},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pc.setCurrentIndex(0);
    while (Pc.count() > 1) Pm->ClosePage(Pc.widget(1));
    DeferredDeletes();
    for (int n : c.shown) Open(n);
    QWidget* tab = Pm->FindTab("mtTFrInvList" + std::to_string(c.close));
    ASSERT_NE(tab, nullptr);
    QPointer<QWidget> guard(tab);
    const int countBefore = Pc.count();
    Log.RefuseClose = c.refuse;
    bool closed = false;
    if (c.byButton)
      emit Pc.tabCloseRequested(Pc.indexOf(tab));
    else
      closed = Pm->ClosePage(tab);
    Log.RefuseClose = false;
    if (!c.byButton) {
      EXPECT_EQ(closed, !c.refuse);
    }
    EXPECT_EQ(Pc.count(), countBefore - (c.refuse ? 0 : 1));
    EXPECT_EQ(Pc.indexOf(tab) >= 0, c.refuse);
    QWidget* want = c.active ? Pm->FindTab("mtTFrInvList" + std::to_string(c.active)) : Home;
    EXPECT_EQ(Pc.currentWidget(), want);
    DeferredDeletes();
    EXPECT_EQ(guard.isNull(), !c.refuse) << "a closed tab is freed, by deferred deletion";
  }
}

TEST_F(MainOpenPageTest, HiddenTabsAreGreyAndTheTabInFrontTakesTheSkinsColour) {
  Open(1001);
  Open(1002);
  QTabBar* bar = Pc.tabBar();
  EXPECT_EQ(bar->tabTextColor(1), GetHideTabColor());
  EXPECT_FALSE(bar->tabTextColor(2).isValid()) << "the tab in front has no colour of its own";
  Pc.setCurrentIndex(1);
  EXPECT_FALSE(bar->tabTextColor(1).isValid());
  EXPECT_EQ(bar->tabTextColor(2), GetHideTabColor());
  EXPECT_EQ(Pm->PageNameList(), (std::vector<std::string>{"mtTFrInvList1002", "mtTFrInvList1001"}));
}

// The keys' way between the open pages: Ctrl+Tab and Ctrl+PgDown bring the
// next tab to the front, Ctrl+Shift+Tab (Backtab, as X11 sends it) and
// Ctrl+PgUp the one before, round over the home tab, from whatever input
// holds the focus (a multi-line box, which takes Tab itself); the page that
// comes takes the focus on its own last input, else its first; a disabled
// tab is passed over; another window's keys switch nothing.
TEST_F(MainOpenPageTest, CtrlTabAndCtrlPageKeysBringTheOtherPagesToTheFront) {
  Pc.show();
  Pc.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Pc));
  Open(1001);
  Open(1002);
  Open(1003);
  ASSERT_EQ(Pc.count(), 4);
  auto input = [&](int i) { return TMainOpenPage::PageFrame(Pc.widget(i))->findChild<QLineEdit*>("edt_Probe"); };
  EXPECT_EQ(QApplication::focusWidget(), input(3));
  auto key = [&](Qt::Key k, Qt::KeyboardModifiers m) {
    QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : &Pc;
    QTest::keyClick(to, k, m);
    QCoreApplication::processEvents();
  };
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
  key(Qt::Key_Tab, ctrl);
  EXPECT_EQ(Pc.currentIndex(), 0) << "round from the last to home";
  key(Qt::Key_Tab, ctrl);
  EXPECT_EQ(Pc.currentIndex(), 1);
  EXPECT_EQ(QApplication::focusWidget(), input(1)) << "the page that comes takes the focus on its input";
  key(Qt::Key_PageDown, ctrl);
  EXPECT_EQ(Pc.currentIndex(), 2);
  EXPECT_EQ(QApplication::focusWidget(), input(2));
  key(Qt::Key_Backtab, ctrlShift);
  EXPECT_EQ(Pc.currentIndex(), 1);
  key(Qt::Key_Tab, ctrlShift);
  EXPECT_EQ(Pc.currentIndex(), 0);
  key(Qt::Key_PageUp, ctrl);
  EXPECT_EQ(Pc.currentIndex(), 3) << "round from home to the last";
  EXPECT_EQ(Log.Calls.back(), "Action FrmtTFrInvList1003") << "shown as a click on its tab shows it";

  // a page's own last input takes the focus again; a multi-line box that
  // holds the focus lets the keys through
  TFrFrameParentClient* second = TMainOpenPage::PageFrame(Pc.widget(2));
  auto* memo = new QPlainTextEdit(second);
  memo->setGeometry(20, 100, 200, 60);
  memo->show();
  key(Qt::Key_PageUp, ctrl);
  ASSERT_EQ(Pc.currentIndex(), 2);
  memo->setFocus();
  key(Qt::Key_Tab, ctrl);
  EXPECT_EQ(Pc.currentIndex(), 3);
  EXPECT_TRUE(memo->toPlainText().isEmpty()) << "no tab typed into the box";
  key(Qt::Key_PageUp, ctrl);
  EXPECT_EQ(Pc.currentIndex(), 2);
  EXPECT_EQ(QApplication::focusWidget(), memo);

  // a line's text is kept as a click on the tab keeps it: not selected, so
  // the next key typed adds to it
  input(3)->setText(QStringLiteral("报价"));
  key(Qt::Key_PageDown, ctrl);
  input(3)->setFocus();
  input(3)->end(false);
  key(Qt::Key_PageUp, ctrl);
  key(Qt::Key_PageDown, ctrl);
  ASSERT_EQ(QApplication::focusWidget(), input(3));
  EXPECT_FALSE(input(3)->hasSelectedText());
  QTest::keyClicks(input(3), "1");
  EXPECT_EQ(input(3)->text(), QStringLiteral("报价1"));
  key(Qt::Key_PageUp, ctrl);
  ASSERT_EQ(Pc.currentIndex(), 2);

  // a disabled tab is passed over
  Pc.setTabEnabled(3, false);
  key(Qt::Key_PageDown, ctrl);
  EXPECT_EQ(Pc.currentIndex(), 0);
  Pc.setTabEnabled(3, true);

  // another window's keys are its own
  QWidget other;
  auto* otherInput = new QLineEdit(&other);
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  otherInput->setFocus();
  QTest::keyClick(otherInput, Qt::Key_Tab, ctrl);
  QTest::keyClick(otherInput, Qt::Key_PageDown, ctrl);
  EXPECT_EQ(Pc.currentIndex(), 0);
}

TEST_F(MainOpenPageTest, ClosingAPageWhileItsReadRunsOrFromItsOwnHandlerFreesItSafely) {
  std::atomic<bool> hold{false};
  Log.HoldRead = &hold;
  Open(1001);
  Log.HoldRead = nullptr;
  QPointer<TFrFrameParentClient> frame = TMainOpenPage::PageFrame(Pm->FindTab("mtTFrInvList1001"));
  ASSERT_TRUE(frame);
  EXPECT_TRUE(Pm->ClosePage(frame->TabSheet()));
  EXPECT_TRUE(frame) << "not freed while the close runs";
  EXPECT_EQ(Pc.count(), 1);
  // the read ends while the page is being freed; its completion is dropped
  std::thread release([&hold] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    hold = true;
  });
  DeferredDeletes();
  release.join();
  QCoreApplication::processEvents();
  EXPECT_FALSE(frame);
  EXPECT_EQ(Log.ReadCompletions, 0);

  // the page's own exit button: the page goes on after asking to close
  Open(1002);
  auto* page = qobject_cast<TFrProbe*>(TMainOpenPage::PageFrame(Pm->FindTab("mtTFrInvList1002")));
  ASSERT_NE(page, nullptr);
  QPointer<TFrProbe> pageGuard(page);
  page->T_Exit();
  EXPECT_EQ(page->objectName(), QStringLiteral("FrmtTFrInvList1002_closed"));
  EXPECT_EQ(Pc.count(), 1);
  DeferredDeletes();
  EXPECT_FALSE(pageGuard);
  EXPECT_EQ(Pm->PageNameList(), std::vector<std::string>{"stab_Main"}) << "closed tabs leave the history";
}

TEST_F(MainOpenPageTest, DialogsByClass) {
  QWidget main;
  TCon::SetMainForm(&main);
  struct Case {
    const char* what;
    bool show;
    int answer;
    bool mask;
    bool copy;
    bool result;
    int shown;
  } cases[] = {
      {"ended with 6", true, 6, true, false, true, 1},
      {"ended otherwise", true, 2, true, true, false, 1},
      {"not shown when its read declines", false, 6, true, false, false, 0},
      {"shown without disabling the main window", true, 6, false, false, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TDlgProbe::Show = c.show;
    bool mainEnabledInside = true;
    std::string name;
    TModalDriver driver([&](QDialog* d) {
      mainEnabledInside = main.isEnabled();
      name = d->objectName().toStdString();
      return c.answer;
    });
    EXPECT_EQ(Pm->OpenPage(DlgClassOf<TDlgProbe>(), 9001, "ID7", ISuperObject(), c.mask, c.copy), c.result);
    EXPECT_EQ(driver.Shown(), c.shown);
    EXPECT_EQ(TDlgProbe::Read, std::string("ID7/9001/") + (c.copy ? "copy" : "new"));
    if (c.shown) {
      EXPECT_EQ(name, "tlg_9001");
      EXPECT_EQ(mainEnabledInside, !c.mask);
    }
    EXPECT_TRUE(main.isEnabled()) << "enabled again";
    EXPECT_EQ(TDlgProbe::Alive, 0) << "freed";
  }
  // a class that cannot be made: logged, false
  const size_t rows = ErrRows().size();
  EXPECT_FALSE(Pm->OpenPage(TDlgClass{"TFParam", nullptr}, 9001, "", ISuperObject(), true, false));
  EXPECT_EQ(ErrRows().size(), rows + 1);
  EXPECT_TRUE(main.isEnabled());
  TCon::SetMainForm(nullptr);
}

#include "uMainOpenPage_test.moc"
