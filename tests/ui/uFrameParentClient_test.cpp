// Tab pages: the wait overlay with balanced freezes of the main window,
// closing a page whose read is pending, the page protocol's empty-parameter
// reports, closing by the page's own request, the registry of page classes;
// and the tool pop-up that closes itself after the cursor left.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>

#include "core/uDataPostEx.h"
#include "platform/Labels.h"
#include "platform/WaitOverlay.h"
#include "support/DialogDriver.h"
#include "support/Geometry.h"
#include "support/GuiTest.h"
#include "support/MainThreadLoop.h"
#include "support/Gate.h"
#include "support/TestDB.h"
#include "support/TestTips.h"
#include "ui/uDialog.h"
#include "ui/uFormParent.h"
#include "ui/uFrameParentClient.h"
#include "ui/uPnlMoveFocus.h"
#include "ui/uToolFormParent.h"

namespace {

class TFrListPage : public TFrFrameParentClient {
  Q_OBJECT
 public:
  using TFrFrameParentClient::TFrFrameParentClient;
  static inline int completions = 0;
  std::atomic<bool>* release = nullptr;
  void QryData(const ISuperObject&) override {
    BeginWaitSave("正在读取");
    Tasks().Exe(
        nullptr,
        [this](ISuperObject&) {
          ++completions;
          EndWaitSave();
        },
        [r = release](ISuperObject&) {
          while (r && !*r) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
  }
};

class TFrOther : public TFrFrameParentClient {
  Q_OBJECT
 public:
  using TFrFrameParentClient::TFrFrameParentClient;
};

struct FreezeLog {
  QWidget main;
  FreezeLog() {
    main.resize(300, 200);
    TFrFrameParentClient::SetFreezeHook([this](bool on) { main.setUpdatesEnabled(!on); });
  }
  ~FreezeLog() { TFrFrameParentClient::SetFreezeHook(nullptr); }
};

void DeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

TEST(FrameParentClient, WaitOverlayKeepsItsTextAndFreezesBalanced) {
  EnsureGuiApp();
  FreezeLog log;
  QWidget tab;
  tab.resize(800, 600);
  auto* page = new TFrOther(&tab);
  EXPECT_EQ(TFrFrameParentClient::FreezeCount(), 0) << "the constructor's close does not unfreeze";
  EXPECT_EQ(page->TabSheet(), &tab);
  EXPECT_EQ(page->Seal(), tslNode);
  EXPECT_EQ(page->qPageImgIdx, 49);
  page->resize(800, 600);
  page->BeginWaitSave();
  page->BeginWaitSave("另一条");
  EXPECT_EQ(page->lblWaitSave->text(), QStringLiteral(" 正在提交保存数据，请稍后..."));
  EXPECT_EQ(TFrFrameParentClient::FreezeCount(), 1);
  EXPECT_FALSE(log.main.updatesEnabled());
  page->EndWaitSave();
  EXPECT_TRUE(log.main.updatesEnabled()) << "the main window paints again";
  page->EndWaitSave();
  EXPECT_EQ(TFrFrameParentClient::FreezeCount(), 0);
  EXPECT_TRUE(log.main.updatesEnabled());
  // a page freed with its overlay open gives its freeze back
  page->BeginWaitSave();
  delete page;
  EXPECT_EQ(TFrFrameParentClient::FreezeCount(), 0);
  EXPECT_TRUE(log.main.updatesEnabled());
}

// The page whose overlay opened last and is still open is the waiting one
// (its work's progress goes there); another text shows on an open overlay
// only, and a page freed with its overlay open is no longer named.
TEST(FrameParentClient, TheOverlayOpenedLastIsTheWaitingOneAndShowsAnotherText) {
  EnsureGuiApp();
  QWidget tab;
  tab.resize(800, 600);
  auto* first = new TFrOther(&tab);
  auto* second = new TFrOther(&tab);
  EXPECT_EQ(TFrFrameParentClient::WaitingPage(), nullptr);
  first->BeginWaitSave();
  second->BeginWaitSave("正在读取");
  EXPECT_EQ(TFrFrameParentClient::WaitingPage(), second);
  second->SetWaitText("正在重新计算成本… 45%");
  EXPECT_EQ(second->lblWaitSave->text(), QStringLiteral(" 正在重新计算成本… 45%"));
  EXPECT_EQ(first->lblWaitSave->text(), QStringLiteral(" 正在提交保存数据，请稍后..."));
  second->EndWaitSave();
  EXPECT_EQ(TFrFrameParentClient::WaitingPage(), first);
  second->SetWaitText("正在重新计算成本… 90%");
  EXPECT_EQ(second->lblWaitSave->text(), QStringLiteral(" 正在重新计算成本… 45%")) << "closed: unchanged";
  second->BeginWaitSave();
  EXPECT_EQ(second->lblWaitSave->text(), QStringLiteral(" 正在提交保存数据，请稍后...")) << "opened with its own text";
  EXPECT_EQ(TFrFrameParentClient::WaitingPage(), second);
  delete second;
  EXPECT_EQ(TFrFrameParentClient::WaitingPage(), first);
  first->EndWaitSave();
  EXPECT_EQ(TFrFrameParentClient::WaitingPage(), nullptr);
}

// Work run under the overlay sees it open with its text and leaves it closed
// and the window painting, whether it answers yes, no or throws.
TEST(FrameParentClient, WorkUnderTheWaitOverlayAlwaysClosesIt) {
  EnsureGuiApp();
  FreezeLog log;
  QWidget tab;
  tab.resize(800, 600);
  auto* page = new TFrOther(&tab);
  page->resize(800, 600);
  struct Case {
    const char* what;
    int answer;  // 1 yes, 0 no, -1 throws
  } cases[] = {{"yes", 1}, {"no", 0}, {"throws", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool sawOpen = false;
    QString text;
    auto work = [&] {
      sawOpen = page->IsWaitOpen();
      text = page->lblWaitSave->text();
      if (c.answer < 0) throw std::runtime_error("读取失败");
      return c.answer == 1;
    };
    if (c.answer < 0)
      EXPECT_THROW(page->UnderWait("正在切换到其它单据，请稍后...", work), std::runtime_error);
    else
      EXPECT_EQ(page->UnderWait("正在切换到其它单据，请稍后...", work), c.answer == 1);
    EXPECT_TRUE(sawOpen);
    EXPECT_EQ(text, QStringLiteral(" 正在切换到其它单据，请稍后..."));
    EXPECT_FALSE(page->IsWaitOpen());
    EXPECT_EQ(TFrFrameParentClient::FreezeCount(), 0);
    EXPECT_TRUE(log.main.updatesEnabled());
  }
  delete page;
}

// A save on a task: while its work runs the overlay is up with the work's
// progress, the page will not close, the main thread turns; the completion
// closes the overlay and gets what the work left (a refusal when it threw).
// A page freed while the work runs waits for it and drops the completion.
TEST(FrameParentClient, ASaveOnATaskHoldsThePageUntilItsCompletion) {
  EnsureGuiApp();
  struct Case {
    const char* what;
    bool throws;
    bool freed;  // the page freed while the work runs (the program ending)
  } cases[] = {{"saved", false, false}, {"throws", true, false}, {"page freed", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* tab = new QWidget;
    tab->resize(800, 600);
    QPointer<TFrOther> page = new TFrOther(tab);
    page->resize(800, 600);
    auto arrived = TGate::Make();
    auto go = TGate::Make();
    std::vector<std::string> done;
    page->SaveOnTask(
        "正在提交保存数据，请稍后...", nullptr,
        [c, arrived, go, p = page.data()](ISuperObject& d) {
          // sent from the task thread: the page outlives the work
          p->SetWaitText("正在重新计算成本（1/3）");
          arrived->Done();
          go->Wait();
          if (c.throws) throw std::runtime_error("数据库忙，请稍后重试！");
          d.SetS("Saved", "1");
          go->Done();
        },
        [&done](ISuperObject& d) { done.push_back(d.S("Saved") + "|" + d.S("ResultMess")); });
    EXPECT_TRUE(page->Saving());
    EXPECT_TRUE(page->IsWaitOpen());
    ASSERT_TRUE(arrived->WaitDone());
    // the report crosses to the main thread while the work still runs
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return page->lblWaitSave->text() == QStringLiteral(" 正在重新计算成本（1/3）"); }, 30000))
        << page->lblWaitSave->text().toStdString();
    {
      TipLog tips;
      bool close = true;
      page->ClosePage(close);
      EXPECT_FALSE(close) << "a page whose save runs stays open";
      EXPECT_EQ(tips.tips, std::vector<std::string>{cMsgSaveRunning});
    }
    if (c.freed) {
      // freed as the program ends: the freeing waits for the work, which
      // goes on once the gate opens from another thread
      std::thread opener([go] { go->Open(); });
      delete tab;
      opener.join();
      EXPECT_TRUE(page.isNull());
      EXPECT_TRUE(go->IsDone()) << "the work ran to its end";
      QCoreApplication::processEvents();
      EXPECT_TRUE(done.empty()) << "the completion of a page gone is dropped";
      continue;
    }
    go->Open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page->Saving(); }, 30000));
    EXPECT_FALSE(page->IsWaitOpen());
    EXPECT_EQ(done, std::vector<std::string>{c.throws ? "|数据库忙，请稍后重试！" : "1|"});
    bool close = true;
    page->ClosePage(close);
    EXPECT_TRUE(close) << "closes again once the save is done";
    delete tab;
  }
}

// The common save on a task (SendOnTask) sends the request as it stood when
// the save began: the page's own object, changed at once, is not what goes;
// a send that fails reaches the completion as a refusal with its reason,
// never as a save done.
TEST(FrameParentClient, ASaveSentOnATaskSendsItsRequestAsItStoodAndAFailedSendIsARefusal) {
  EnsureGuiApp();
  auto arrived = TGate::Make();
  auto go = TGate::Make();
  auto seen = std::make_shared<std::string>();
  DataPostEx.SetLocalRunner([arrived, go, seen](const std::string& req, std::string&) {
    const ISuperObject r = ISuperObject::Parse(req);
    *seen = r.S("Fun") + "|" + r.O("Data").S("Name");
    arrived->Done();
    go->Wait();
    throw std::runtime_error("网络中断，请稍后重试！");
  });
  auto* tab = new QWidget;
  tab->resize(800, 600);
  auto* page = new TFrOther(tab);
  page->resize(800, 600);
  ISuperObject req = ISuperObject::Object();
  req.SetS("Name", "甲");
  std::vector<std::string> done;
  page->SendOnTask("正在提交保存数据，请稍后...", "InvChecksDBRW", "ExSave", req, [&done](ISuperObject& d) {
    done.push_back((d.B("Result") ? "saved|" : "refused|") + d.S("ResultMess"));
  });
  req.SetS("Name", "乙");
  ASSERT_TRUE(arrived->WaitDone());
  EXPECT_EQ(*seen, "ExSave|甲");
  EXPECT_TRUE(page->Saving());
  go->Open();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !page->Saving(); }, 30000));
  DataPostEx.SetLocalRunner(nullptr);
  EXPECT_EQ(done, std::vector<std::string>{"refused|网络中断，请稍后重试！"});
  EXPECT_FALSE(page->IsWaitOpen());
  delete tab;
}

TEST(FrameParentClient, ClosingAPageWhoseReadIsPendingDropsTheRead) {
  EnsureGuiApp();
  FreezeLog log;
  std::atomic<bool> release{false};
  auto* tab = new QWidget;
  QPointer<TFrListPage> page = new TFrListPage(tab);
  page->release = &release;
  const int before = TFrListPage::completions;
  page->QryData(ISuperObject());
  EXPECT_TRUE(page->IsWaitOpen());
  EXPECT_TRUE(page->FreeTabSheet()) << "an unedited page closes at once";
  EXPECT_TRUE(page->TabClose());
  std::thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    release = true;
  });
  DeferredDeletes();
  releaser.join();
  EXPECT_TRUE(page.isNull());
  ASSERT_TRUE(PumpEventsUntil([] { return TMTimerTask::RunningCount() == 0; }));
  QCoreApplication::processEvents();
  EXPECT_EQ(TFrListPage::completions, before);
  EXPECT_EQ(TFrFrameParentClient::FreezeCount(), 0);
}

TEST(FrameParentClient, AnEditedPageAsksBeforeItCloses) {
  EnsureGuiApp();
  struct Case {
    bool answer;
    bool closes;
  } cases[] = {{false, false}, {true, true}};
  for (const auto& c : cases) {
    TMsgAnswers answers({c.answer});
    auto* tab = new QWidget;
    QPointer<QWidget> tabGuard = tab;
    auto* page = new TFrOther(tab);
    page->SetIsEdit(true);
    EXPECT_EQ(page->FreeTabSheet(), c.closes);
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{"确定要放弃修改，关闭本单据吗？"});
    EXPECT_EQ(page->TabClose(), c.closes);
    DeferredDeletes();
    EXPECT_EQ(tabGuard.isNull(), c.closes) << "the tab goes by deferred deletion";
    if (!c.closes) delete tab;
  }
  // the page manager's closing is used when there is one
  int managed = 0;
  TFrFrameParentClient::SetCloseTabHook([&](TFrFrameParentClient*) {
    ++managed;
    return false;
  });
  QWidget tab;
  auto* page = new TFrOther(&tab);
  EXPECT_FALSE(page->FreeTabSheet());
  EXPECT_EQ(managed, 1);
  EXPECT_FALSE(page->TabClose());
  TFrFrameParentClient::SetCloseTabHook(nullptr);
}

TEST(FrameParentClient, EmptyPageParametersAreLogged) {
  EnsureGuiApp();
  TTestDB db;
  QWidget tab;
  auto* page = new TFrOther(&tab);
  page->setObjectName("FrTab7");
  std::vector<TSeal> stamps;
  TFrFrameParentClient::SetStateImgHook([&](TSeal s) { stamps.push_back(s); });
  page->Init(ISuperObject());
  page->ShowPage(ISuperObject::Object());
  page->Init(ISuperObject::Parse(R"({"TypeID":201})"));  // not empty: nothing logged
  page->ShowEdit(tslAudit);
  page->Action();
  TFrFrameParentClient::SetStateImgHook(nullptr);
  ISuperObject rows = db->GetRows(diErr, "1 = 1", "err_Text");
  std::vector<std::string> texts;
  for (const ISuperObject& r : rows.Elements()) texts.push_back(r.S("err_Text"));
  std::vector<std::string> want = {"FrTab7模块Init参数为空异常", "FrTab7模块ShowPage参数为空异常"};
  EXPECT_EQ(texts, want);
  EXPECT_EQ(stamps, (std::vector<TSeal>{tslAudit, tslAudit})) << "Action shows the stamp again";
  EXPECT_THROW(page->ClickSaveSt(nullptr), std::runtime_error);
}

TEST(FrameParentClient, PageClassesByName) {
  EnsureGuiApp();
  TPageFrames::Clear();
  RegisterPageFrame<TFrListPage>();
  RegisterPageFrame<TFrOther>();
  EXPECT_TRUE(TPageFrames::Has("TFrListPage"));
  EXPECT_FALSE(TPageFrames::Has("TFrPurEdit"));
  EXPECT_EQ(TPageFrames::Names(), (std::vector<std::string>{"TFrListPage", "TFrOther"}));
  QWidget tab;
  TFrFrameParentClient* p = TPageFrames::Create("TFrOther", &tab);
  ASSERT_NE(p, nullptr);
  EXPECT_STREQ(p->metaObject()->className(), "TFrOther");
  EXPECT_EQ(p->TabSheet(), &tab);
  EXPECT_EQ(TPageFrames::Create("TFrPurEdit", &tab), nullptr);
  TPageFrames::Clear();
}

TEST(FrameParentClient, CaptionIsCentredAndRowsReflow) {
  EnsureGuiApp();
  QWidget tab;
  auto* page = new TFrOther(&tab);
  auto* bar = new QWidget(page);
  bar->resize(600, 40);
  auto* cap = new QLabel(QStringLiteral("采购订单"), bar);
  cap->setObjectName("lbl_Caption");
  cap->setGeometry(0, 5, 100, 30);
  TFrFrameParentClient::CaptionResize(bar);
  EXPECT_TRUE(CentredIn(cap, bar));
  EXPECT_TRUE(Inside(cap, bar));
  const QRect centred = cap->geometry();
  // the buttons of the bar keep the caption off them, and a bar too narrow
  // for both hides the caption until it is wide enough again
  auto* tools = new QWidget(bar);
  tools->setGeometry(0, 5, 280, 30);
  TFrFrameParentClient::CaptionResize(bar);
  EXPECT_TRUE(RightOf(cap, tools, 16)) << "clear of the buttons, with a gap";
  EXPECT_TRUE(Inside(cap, bar));
  // centred in the room right of the buttons
  {
    const int leftGap = cap->geometry().left() - (tools->geometry().right() + 1);
    const int rightGap = bar->width() - (cap->geometry().right() + 1);
    EXPECT_NEAR(leftGap - 16, rightGap, 1);
  }
  EXPECT_TRUE(SameRow(cap->geometry(), centred));
  EXPECT_FALSE(cap->isHidden());
  const QRect clear = cap->geometry();
  bar->resize(360, 40);
  TFrFrameParentClient::CaptionResize(bar);
  EXPECT_TRUE(cap->isHidden());
  bar->resize(600, 40);
  TFrFrameParentClient::CaptionResize(bar);
  EXPECT_FALSE(cap->isHidden());
  EXPECT_EQ(cap->geometry(), clear) << "back where it stood before the bar narrowed";
  tools->hide();
  TFrFrameParentClient::CaptionResize(bar);
  EXPECT_EQ(cap->geometry(), centred) << "no buttons in the way: centred again";
  // a row of buttons along the bottom of the bar, reaching into the
  // caption's lower edge, leaves it where it is
  auto* below = new QWidget(bar);
  below->setGeometry(0, 28, 600, 12);
  TFrFrameParentClient::CaptionResize(bar);
  EXPECT_EQ(cap->geometry(), centred);
  EXPECT_FALSE(cap->isHidden());
  auto* row = new QWidget(page);
  row->resize(1008, 48);
  auto* btn = new QPushButton(row);
  btn->setObjectName("btn_A");
  btn->setGeometry(40, 5, 100, 30);
  const QRect registered = btn->geometry();
  page->AutoPnlResize(row);  // nothing saved yet: nothing moves
  EXPECT_EQ(btn->geometry(), registered);
  page->RegPnlRowSize(row);
  row->resize(2016, 48);
  page->AutoPnlResize(row);
  // a row twice the standard width: the control grows by half (the widths
  // follow the row, at most half as much again) and the row starts anew at
  // its margin, the control on its line
  EXPECT_EQ(btn->width(), registered.width() * 3 / 2);
  EXPECT_LT(btn->x(), registered.x()) << "laid out again from the row's margin";
  EXPECT_TRUE(SameRow(btn->geometry(), registered));
  EXPECT_EQ(btn->height(), registered.height());
  EXPECT_TRUE(Inside(btn, row));
}

// The Enter key runs through the page's panels in the order they were
// added, and after the last input goes to the control set as last.
TEST(FrameParentClient, EnterRunsThroughThePanelsThenToTheLastControl) {
  EnsureGuiApp();
  QWidget tab;
  tab.resize(600, 400);
  auto* page = new TFrOther(&tab);
  page->setGeometry(0, 0, 600, 400);
  EXPECT_EQ(page->PnlMF(), nullptr) << "made on first use";
  auto* lower = new QWidget(page);
  lower->setGeometry(0, 200, 600, 100);
  auto* upper = new QWidget(page);
  upper->setGeometry(0, 0, 600, 100);
  auto edit = [](QWidget* p, const char* name, int left) {
    auto* e = new QLineEdit(p);
    e->setObjectName(name);
    e->setGeometry(left, 10, 100, 24);
    SetCtrlTag(e, cTagOptional);
    return e;
  };
  QLineEdit* a = edit(upper, "edtA", 10);
  edit(upper, "edtB", 200);
  edit(lower, "edtC", 10);
  auto* last = new QPushButton(page);
  last->setObjectName("btnLast");
  last->setGeometry(10, 320, 80, 30);
  // the lower panel sits lower on the page but is added first: it comes first
  page->AddMFPanel(lower);
  page->AddMFPanel(upper);
  page->MFPanelLast(last);
  ASSERT_NE(page->PnlMF(), nullptr);
  std::vector<std::string> order;
  for (QWidget* w : page->PnlMF()->ConList()) order.push_back(w->objectName().toStdString());
  EXPECT_EQ(order, (std::vector<std::string>{"edtC", "edtA", "edtB"}));
  tab.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
  a->setFocus();
  QTest::keyClick(a, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("edtB"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), last);
  // the last control may be set before any panel is added
  TFrOther other(&tab);
  other.MFPanelLast(last);
  ASSERT_NE(other.PnlMF(), nullptr);
  EXPECT_EQ(other.PnlMF()->LastNextCon(), last);
}

namespace {

class TFTestTool : public TFToolFormParent {
 public:
  QPoint cursor;
  QPoint CursorPos() const override { return cursor; }
};

}  // namespace

TEST(ToolFormParent, AutoCloseAfterTheCursorLeaves) {
  EnsureGuiApp();
  // The timers get times they cannot reach during the test, which fires
  // them itself: the cursor check, then the close.
  constexpr int kNever = 600000;
  auto fire = [](QTimer* t) { QMetaObject::invokeMethod(t, "timeout"); };
  TFTestTool tool;
  tool.setGeometry(100, 100, 200, 150);
  tool.tmr_Active->setInterval(kNever);
  tool.tmr_Close->setInterval(kNever);
  tool.IsAutoClose = true;
  tool.cursor = QPoint(150, 150);  // inside
  tool.show();
  EXPECT_TRUE(tool.tmr_Active->isActive()) << "showing starts the cursor check";
  fire(tool.tmr_Active);
  EXPECT_FALSE(tool.tmr_Close->isActive()) << "stays open while the cursor is inside";
  tool.cursor = QPoint(10, 10);  // left
  fire(tool.tmr_Active);
  EXPECT_TRUE(tool.tmr_Close->isActive());
  tool.cursor = QPoint(150, 150);  // back before the time is up
  fire(tool.tmr_Active);
  EXPECT_FALSE(tool.tmr_Close->isActive());
  EXPECT_TRUE(tool.isVisible());
  tool.cursor = QPoint(10, 10);
  fire(tool.tmr_Active);
  ASSERT_TRUE(tool.tmr_Close->isActive());
  fire(tool.tmr_Close);
  EXPECT_FALSE(tool.isVisible());
  EXPECT_FALSE(tool.tmr_Active->isActive());
  EXPECT_FALSE(tool.tmr_Close->isActive());

  TFTestTool plain;  // without IsAutoClose nothing checks the cursor
  plain.cursor = QPoint(-50, -50);
  plain.show();
  EXPECT_FALSE(plain.tmr_Active->isActive());
  EXPECT_FALSE(plain.tmr_Close->isActive());
  EXPECT_TRUE(plain.isVisible());
}

#include "uFrameParentClient_test.moc"
