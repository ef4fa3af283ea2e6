// Form logic: the click guard (two quick clicks run one action), "T_Exit"
// answered "取消" or yes, the default actions by button name, the save kinds
// of buttons, the update counter.
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "core/uSQLMerge.h"
#include "shell/uRecordNo.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "support/TestDB.h"
#include "ui/uBaseC.h"
#include "ui/uBaseF.h"
#include "ui/uDialog.h"
#include "ui/uPanel.h"

namespace {

// The counters live in the test, outside the page, so they can still be read after the page has
// been deleted.
struct TCalls {
  int actions = 0;
  int enabled = 0;
  int prints = 0;
  int previews = 0;
  int afterClose = 0;  // handlers run after the page began to close
};

// Form logic that counts what the base class calls. OnToolBtnClick() asks ToolBtnClick() first;
// true means the click is handled, false lets the default action for the button's name run, and
// IsEnabledControl() follows as the refresh. Without an onClick handler the answer is false.
class TTestF : public TBaseF {
 public:
  TTestF(TFrFrameParentClient* f, TCalls* c) : TBaseF(f), calls(c) {}
  TCalls* calls;
  std::function<bool(QObject*)> onClick;
  bool ToolBtnClick(QObject* Sender) override {
    // TabClose() turns true once the page begins to close, so a click or refresh handler run from
    // then on is counted. The closing test wants this to stay 0.
    if (qF && qF->TabClose()) ++calls->afterClose;
    return onClick ? onClick(Sender) : false;
  }
  void IsEnabledControl() override {
    if (qF && qF->TabClose()) ++calls->afterClose;
    ++calls->enabled;
  }
  void Print(bool zIsView) override { ++(zIsView ? calls->previews : calls->prints); }
};

// A page frame owning its form logic.
class TFrPage : public TFrFrameParentClient {
 public:
  // The base frame is already built when the logic takes its pointer to it. The frame owns the
  // logic, so both go together.
  TFrPage(QWidget* tab, TCalls* c) : TFrFrameParentClient(tab), logic(std::make_unique<TTestF>(this, c)) {}
  std::unique_ptr<TTestF> logic;
  QPushButton* Button(const char* name) {
    auto* b = new QPushButton(this);
    b->setObjectName(name);
    connect(b, &QPushButton::clicked, this, [this, b] { logic->OnToolBtnClick(b); });
    return b;
  }
};

}  // namespace

TEST(TBase, UpdateCounterAndClickGuard) {
  TBase b;
  EXPECT_TRUE(b.NotUpdating());
  // Calls nest: two begins and one end leave the counter at 1, still updating. The third end finds
  // it at 0 and must leave it there; from -1 the next BeginUpdate() would only bring it back to 0
  // and hold nothing off.
  b.BeginUpdate();
  b.BeginUpdate();
  b.EndUpdate();
  EXPECT_TRUE(b.IsUpdating());
  b.EndUpdate();
  b.EndUpdate();
  EXPECT_TRUE(b.NotUpdating()) << "never below 0";
  b.BeginClick();
  EXPECT_TRUE(b.IsClicking());
  b.EndClick();
  EXPECT_FALSE(b.IsClicking());
}

TEST(TBaseF, TwoQuickClicksRunOneAction) {
  EnsureGuiApp();
  TCalls calls;
  QWidget tab;
  auto* page = new TFrPage(&tab, &calls);
  QPushButton* save = page->Button("T_Save");
  // the action waits for an answer; the user clicks again meanwhile
  page->logic->onClick = [&](QObject*) {
    ++calls.actions;
    TDlg::ShowMsgW("已保存");
    return true;
  };
  // This runs while the first click still waits inside ShowMsgW(), so both clicks arrive with the
  // guard set and must be dropped.
  TModalDriver drive([&](QDialog* d) {
    QTest::mouseClick(save, Qt::LeftButton);
    QTest::mouseClick(save, Qt::LeftButton);
    return 1;
  });
  QTest::mouseClick(save, Qt::LeftButton);
  EXPECT_EQ(calls.actions, 1);
  EXPECT_EQ(drive.Shown(), 1);
  EXPECT_FALSE(page->logic->IsClicking());
  EXPECT_EQ(calls.enabled, 1);
  QTest::mouseClick(save, Qt::LeftButton);
  EXPECT_EQ(calls.actions, 2) << "a later click runs again";
}

TEST(TBaseF, AnActionThatRaisesClearsTheGuard) {
  EnsureGuiApp();
  TCalls calls;
  QWidget tab;
  auto* page = new TFrPage(&tab, &calls);
  QPushButton b;
  b.setObjectName("T_Save");
  // The return type has to be spelled out: a body that only throws would be deduced as void, which
  // does not fit a handler returning bool.
  page->logic->onClick = [](QObject*) -> bool { throw std::runtime_error("请选择有效的客户！"); };
  // Called directly, not through a click, because Qt does not support exceptions passing through
  // its signal and event code.
  EXPECT_THROW(page->logic->OnToolBtnClick(&b), std::runtime_error);
  // The guard is released and the buttons are refreshed although the exception goes on to the
  // caller; otherwise one refused save would leave the page deaf to further clicks.
  EXPECT_FALSE(page->logic->IsClicking());
  EXPECT_EQ(calls.enabled, 1);
}

TEST(TBaseF, ExitAnsweredCancelKeepsTheButtonsWorking) {
  EnsureGuiApp();
  TMsgAnswers answers({false});
  TCalls calls;
  auto* tab = new QWidget;
  auto* page = new TFrPage(tab, &calls);
  page->SetIsEdit(true);
  QPushButton* exit = page->Button("T_Exit");
  QTest::mouseClick(exit, Qt::LeftButton);
  EXPECT_EQ(answers.Texts(), std::vector<std::string>{"确定要放弃修改，关闭本单据吗？"});
  EXPECT_FALSE(page->TabClose());
  EXPECT_FALSE(page->logic->IsClicking()) << "the guard is cleared";
  EXPECT_EQ(calls.enabled, 1) << "the enabling is refreshed";
  QPushButton* print = page->Button("T_Print");
  QTest::mouseClick(print, Qt::LeftButton);
  EXPECT_EQ(calls.prints, 1) << "the buttons work";
  // The refused exit leaves the tab alive, so the test frees it; the page and its buttons go with
  // it.
  delete tab;
}

TEST(TBaseF, ExitAnsweredYesClosesTheTabWithNoHandlerAfter) {
  EnsureGuiApp();
  TMsgAnswers answers({true});
  TCalls calls;
  auto* tab = new QWidget;
  // QPointer turns null when its object is destroyed, so the deletion can be seen without touching
  // freed memory.
  QPointer<QWidget> tabGuard = tab;
  auto* page = new TFrPage(tab, &calls);
  QPointer<TFrFrameParentClient> pageGuard = page;
  page->SetIsEdit(true);
  QPushButton* exit = page->Button("T_Exit");
  QTest::mouseClick(exit, Qt::LeftButton);
  EXPECT_EQ(answers.Count(), 1);
  EXPECT_FALSE(pageGuard.isNull()) << "not freed inside its own click handler";
  EXPECT_TRUE(page->TabClose());
  EXPECT_EQ(calls.enabled, 0);
  // The tab is deleted through a deferred event, since the clicked button belongs to it and its
  // handler is still running when the close is decided. processEvents() alone does not deliver
  // such events outside an event loop, so they are sent by hand. The plain pointers page and exit
  // must not be used after this.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(tabGuard.isNull());
  EXPECT_TRUE(pageGuard.isNull());
  QCoreApplication::processEvents();
  EXPECT_EQ(calls.afterClose, 0);
  EXPECT_EQ(calls.enabled, 0);
}

TEST(TBaseF, DefaultActionsByButtonName) {
  EnsureGuiApp();
  struct Case {
    const char* name;
    const char* message;  // "" for none
    int prints, previews;
  } cases[] = {
      {"T_Print", "", 1, 0},          {"T_Preview", "", 0, 1},       {"T_PriStt", "打印设置", 0, 0},
      {"T_PrvStt", "报表设计", 0, 0}, {"T_Log", "操作日志", 0, 0},   {"T_Notice", "发送通知", 0, 0},
      {"T_Share", "发送单据", 0, 0},  {"T_ToExcel", "导出数据", 0, 0}, {"T_Input", "导入数据", 0, 0},
      {"T_Cust", "往来单位", 0, 0},   {"T_Depot", "仓库设置", 0, 0}, {"T_Acc", "账户设置", 0, 0},
      {"T_PayExp", "费用设置", 0, 0}, {"T_Post", "仓位设置", 0, 0},  {"T_Other", "", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TMsgAnswers answers;
    TCalls calls;
    QWidget tab;
    auto* page = new TFrPage(&tab, &calls);
    QPushButton* b = page->Button(c.name);
    QTest::mouseClick(b, Qt::LeftButton);
    // message[0] is the terminating zero for an empty text, so a button without a message must
    // raise none. The texts are indexed only when there is one.
    EXPECT_EQ(answers.Count(), c.message[0] ? 1 : 0);
    if (answers.Count()) {
      EXPECT_EQ(answers.Texts()[0], c.message);
      EXPECT_EQ(answers.Images()[0], 2);
    }
    EXPECT_EQ(calls.prints, c.prints);
    EXPECT_EQ(calls.previews, c.previews);
    // a page that handles the button itself runs no default
    page->logic->onClick = [](QObject*) { return true; };
    // The second click goes to the same button with the counters kept: T_Print stays at 1 print,
    // as the handler's true stops the default.
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(answers.Count(), c.message[0] ? 1 : 0);
    EXPECT_EQ(calls.prints, c.prints);
  }
}

TEST(TBaseF, SaveKindsOfButtons) {
  struct Case {
    const char* name;
    bool known;
    TSaveType kind;
  } cases[] = {
      {"T_Save", true, stpSave},           {"T_SaveNew", true, stpSaveNew},
      {"T_SaveAdu", true, stpSaveAudit},   {"T_SaveUnAdu", true, stpSaveUnAudit},
      {"T_Close", true, stpClose},         {"T_UnClose", true, stpUnClose},
      {"T_SaveSubmit", true, sptSubmit},   {"T_SaveDraft", true, sptDraft},
      {"T_Exit", false, stpNode},          {"", false, stpNode},
      {"t_save", false, stpNode},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // k starts with a kind no case expects, so the comparison proves that it was written, even for
    // an unknown name, which sets stpNode. The name t_save shows that case matters.
    TSaveType k = stpAudit;
    EXPECT_EQ(TBaseF::ClickSaveSt(c.name, k), c.known);
    EXPECT_EQ(k, c.kind);
    QObject o;
    o.setObjectName(c.name);
    k = stpAudit;
    EXPECT_EQ(TBaseF::ClickSaveSt(&o, k), c.known);
    EXPECT_EQ(k, c.kind);
  }
  EXPECT_EQ(sptSubmit, 15);
  EXPECT_EQ(sptDraft, 16);
}

// The buttons every document editor shares: each save button saves with its
// own kind, "T_New" starts a new document, any other button is left alone.
TEST(TBaseF, SaveAndNewButtonsOfTheEditors) {
  struct Case {
    const char* name;
    bool handled;
    const char* run;
  } cases[] = {{"T_Save", true, "save 1"}, {"T_SaveAdu", true, "save 3"}, {"T_SaveUnAdu", true, "save 4"},
               {"T_New", true, "new"},     {"T_Exp", false, ""},          {"T_HList", false, ""},
               {"", false, ""}};  // save kinds by number: stpSave 1, stpSaveAudit 3, stpSaveUnAudit 4
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QObject o;
    o.setObjectName(c.name);
    std::string run;
    const bool handled = TBaseF::SaveOrNewClick(
        &o, [&run](TSaveType st) { run = "save " + std::to_string(static_cast<int>(st)); }, [&run] { run = "new"; });
    EXPECT_EQ(handled, c.handled);
    EXPECT_EQ(run, c.run);
  }
  // A null sender is answered before either of the empty callbacks could be called.
  EXPECT_FALSE(TBaseF::SaveOrNewClick(nullptr, nullptr, nullptr));
}

TEST(TBaseF, TheListButtonOpensTheGroupAndClosesThePage) {
  EnsureGuiApp();
  TCalls calls;
  auto* tab = new QWidget;
  QPointer<QWidget> tabGuard = tab;
  auto* page = new TFrPage(tab, &calls);
  std::vector<int> opened;
  // The hook holds a reference to opened, so it is taken out before the test ends.
  TDlg::SetOpenMenuHook([&](int id, const ISuperObject&, const std::string&, TOpenType) {
    opened.push_back(id);
    return true;
  });
  QTest::mouseClick(page->Button("T_HList"), Qt::LeftButton);
  TDlg::SetOpenMenuHook(nullptr);
  EXPECT_EQ(opened.size(), 1u);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(tabGuard.isNull());
}

TEST(TBaseC, NameOfAThreeCharacterTypeAndItemsThatAreNoObject) {
  TTestDB db;
  TTestLogon logon;
  TRecNo catalog;
  SQLiteDB->ExecSql("INSERT INTO " + TSqlMerge::T(diRe) +
                    " (re_ID, re_Name, re_Type, re_Prefix, re_Items, State) VALUES (778, '空参数', 4, 'KC', '[]', 1)");
  RecCatalog = &catalog;
  catalog.ReadDB();
  EXPECT_EQ(TBaseC(104).OldName(), "盘盈单");
  EXPECT_EQ(TBaseC(104).Name(), "盘  盈  单") << "two spaces between the characters, none at the end";
  try {
    TBaseC bad(778);
    ADD_FAILURE() << "a re_Items of [] is refused";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "单据参数错误！");
  }
  RecCatalog = nullptr;
}

// Controls placed in reading order: two columns each, a wide one spanning
// more, wrapping before the panel's last column, invisible ones skipped
// without leaving a gap.
TEST(TBaseF, PanelControlsInReadingOrder) {
  EnsureGuiApp();
  QWidget panel;
  panel.resize(600, 200);
  TUPanel up(&panel, 6, 40);
  struct TCase {
    const char* name;
    bool visible;
    int units;
    int row, col, span;  // -1: not placed
  } cases[] = {
      {"edtA", true, 1, 0, 0, 2},   // the first control: column 0 of row 0
      {"edtHid", false, 1, -1, -1, -1},
      {"edtB", true, 1, 0, 2, 2},   // no gap where the hidden one stood
      {"edtC", true, 1, 0, 4, 2},
      {"edtD", true, 1, 1, 0, 2},   // the row is full: the next row
      {"edtW", true, 2, 1, 2, 4},   // twice as wide
      {"edtE", true, 1, 2, 0, 2},   // after the wide one, not over it
      {"edtF", true, 1, 2, 2, 2},
      {"edtWide", true, 2, 3, 0, 4},  // would reach past the last column
  };
  // The place moves on by two columns before a control is put down, so starting at -2 brings the
  // first one to column 0. x is the column and y the row; the call updates pos for the next
  // control.
  QPoint pos(-2, 0);
  for (const TCase& c : cases) {
    auto* w = new QLineEdit(&panel);
    w->setObjectName(c.name);
    // The panel is never shown, so isVisible() would be false for all nine controls. Being skipped
    // has to depend on the control's own hidden state, which hide() sets.
    if (!c.visible) w->hide();
    const QPoint before = pos;
    // With six columns, a control of one unit takes two, and three of them fill a row. edtW fits
    // exactly, in columns 2 to 5. edtWide would start at column 4 and reach column 7, so it goes
    // to column 0 of row 3.
    TBaseF::AddPanelCtrl(&up, w, pos, true, tctlNode, c.units);
    TICBase* item = up.GetInputBox(c.name);
    if (c.row < 0) {
      EXPECT_EQ(item, nullptr) << c.name;
      EXPECT_EQ(pos, before) << c.name << ": an invisible control leaves the place";
      continue;
    }
    ASSERT_NE(item, nullptr) << c.name;
    EXPECT_EQ(item->Row(), c.row) << c.name;
    EXPECT_EQ(item->Col(), c.col) << c.name;
    EXPECT_EQ(item->ColSpan(), c.span) << c.name;
    EXPECT_EQ(item->RowSpan(), 1) << c.name;
    EXPECT_TRUE(item->Check()) << c.name << ": required as asked";
  }
  EXPECT_EQ(up.Count(), 8);
}
