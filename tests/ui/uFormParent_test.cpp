// The dialog base: close questions, save on a task thread, closing while a
// save or a read is pending, the wait overlay, embedded frames, command items
// of combo boxes, the offline badge.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/uServerDB.h"
#include "platform/CaptionedControls.h"
#include "platform/Labels.h"
#include "platform/WaitOverlay.h"
#include "support/DialogDriver.h"
#include "support/Geometry.h"
#include "support/GuiTest.h"
#include "support/LocalHttpServer.h"
#include "support/MainThreadLoop.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uDm.h"
#include "ui/uFormParent.h"
#include "ui/uFrameParentClient.h"
#include "ui/uPnlMoveFocus.h"

namespace {

// A dialog that saves its edit through a work step the test supplies.
class TFEditDlg : public TFFormParent {
 public:
  QLineEdit* edt;
  QPushButton* btnSave;
  std::function<void(ISuperObject&)> work;
  int reads = 0, fills = 0, ends = 0, netChanges = 0;
  static inline int allEnds = 0;  // completions of every instance
  bool lastConn = true;
  std::string readWhat;

  TFEditDlg() {
    setObjectName("tlg_901");
    resize(500, 300);
    edt = new hsp::CapEdit(this);
    edt->setObjectName("edt_Name");
    edt->setGeometry(80, 20, 200, 28);
    btnSave = new QPushButton(QStringLiteral("保存"), this);
    btnSave->setGeometry(300, 240, 100, 30);
    connect(btnSave, &QPushButton::clicked, this, [this] {
      ISuperObject req = ISuperObject::Object();
      req.SetS("Name", edt->text().toStdString());
      ExeSave(req);
    });
    WatchEdits(this);
  }
  void DoFun(ISuperObject& Data) override {
    if (work) work(Data);
  }
  void DoFunEnd(ISuperObject& Data) override {
    ++ends;
    ++allEnds;
    if (TJons::IsValid(Data)) {
      TDlg::SetTipText("保存成功");
      done(6);
    }
  }
  void ReadDBData(ISuperObject& Data) override {
    ++reads;
    Data = ISuperObject::Object();
    Data.SetS("Name", "华东仓");
  }
  void DataToForm(ISuperObject& Data) override {
    ++fills;
    EXPECT_TRUE(IsUpdate());
    edt->setText(QString::fromStdString(Data.S("Name")));
  }
  void NetStateChange(bool IsConn) override {
    ++netChanges;
    lastConn = IsConn;
  }
};

class FormParentTest : public ::testing::Test {
 protected:
  void SetUp() override { EnsureGuiApp(); }
  std::vector<std::string> tips;
  void CatchTips() {
    TJons::SetTipHook([this](const std::string& t) { tips.push_back(t); });
  }
  void TearDown() override { TJons::SetTipHook(nullptr); }
};

void Show(QWidget* w) {
  w->show();
  QApplication::setActiveWindow(w);
  QCoreApplication::processEvents();
}

}  // namespace

// A dialog larger than the screen (a fixed one too) is cut to the screen's
// available area and stands whole on it when shown, so its buttons can be
// reached; a dialog that fits keeps its size, and so does a frameless window
// (a tip band), which places itself.
TEST_F(FormParentTest, ADialogLargerThanTheScreenIsCutToItWhenShown) {
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QRect area = screen->availableGeometry();
  struct TCase {
    const char* what;
    QSize size;
    bool fixed, frameless = false;
  } cases[] = {
      {"wider and taller", area.size() + QSize(220, 40), false},
      {"fixed, wider", QSize(area.width() + 220, area.height() / 2), true},
      {"fits", QSize(area.width() / 2, area.height() / 2), true},
      {"frameless, wider", QSize(area.width() + 100, 60), true, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TFFormParent dlg;
    if (c.frameless) dlg.setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    if (c.fixed)
      dlg.setFixedSize(c.size);
    else {
      dlg.setMinimumWidth(c.size.width());
      dlg.resize(c.size);
    }
    auto* ok = new QPushButton(QStringLiteral("确定"), &dlg);
    ok->setGeometry(c.size.width() - 110, c.size.height() - 40, 100, 30);
    dlg.move(area.topLeft());
    Show(&dlg);
    if (c.frameless) {
      EXPECT_EQ(dlg.size(), c.size);
      continue;
    }
    EXPECT_TRUE(Inside(dlg.frameGeometry(), area)) << geo::Text(dlg.frameGeometry());
    if (c.size.width() <= area.width() && c.size.height() <= area.height())
      EXPECT_EQ(dlg.size(), c.size) << "a dialog that fits is left as it is";
    else
      EXPECT_LT(dlg.width() * dlg.height(), c.size.width() * c.size.height());
  }
}

TEST_F(FormParentTest, ReadOnShowIsQueuedAndFillsQuietly) {
  TFEditDlg dlg;
  dlg.show();
  EXPECT_EQ(dlg.reads, 0) << "painted first, filled afterwards";
  ASSERT_TRUE(PumpEventsUntil([&] { return dlg.fills == 1; }));
  EXPECT_EQ(dlg.reads, 1);
  EXPECT_EQ(dlg.edt->text(), QStringLiteral("华东仓"));
  EXPECT_FALSE(dlg.IsEdit()) << "filling is not an edit";
  dlg.hide();
  dlg.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(dlg.reads, 1) << "read once";
}

TEST_F(FormParentTest, ClosingAsksOnlyWhenEdited) {
  enum How { Cancel, Escape, CloseBox };
  struct Case {
    bool edited;
    How how;
    bool answer;
    int questions;
    bool closed;
  } cases[] = {
      {false, Cancel, true, 0, true},  {false, Escape, true, 0, true},  {false, CloseBox, true, 0, true},
      {true, Cancel, false, 1, false}, {true, Escape, false, 1, false}, {true, CloseBox, false, 1, false},
      {true, Cancel, true, 1, true},   {true, Escape, true, 1, true},   {true, CloseBox, true, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.edited << " " << c.how << " " << c.answer);
    TMsgAnswers answers({c.answer});
    TFEditDlg dlg;
    Show(&dlg);
    if (c.edited) {
      dlg.edt->setFocus();
      TypeText(dlg.edt, QStringLiteral("改"));
    }
    EXPECT_EQ(dlg.IsEdit(), c.edited);
    switch (c.how) {
      case Cancel:
        dlg.CloseBtnClick();
        break;
      case Escape:
        QTest::keyClick(dlg.edt, Qt::Key_Escape);
        break;
      case CloseBox:
        dlg.close();
        break;
    }
    EXPECT_EQ(answers.Count(), c.questions);
    if (c.questions) {
      EXPECT_EQ(answers.Texts()[0], "确定要放弃修改吗？");
    }
    EXPECT_EQ(!dlg.isVisible(), c.closed);
    if (c.closed) {
      EXPECT_EQ(dlg.result(), 2);
    }
  }
}

TEST_F(FormParentTest, ProgrammaticFillingIsNoEdit) {
  TFEditDlg dlg;
  dlg.BeginUpdate();
  dlg.edt->setText("x");
  dlg.edtChange();
  dlg.EndUpdate();
  EXPECT_FALSE(dlg.IsEdit());
  dlg.edtChange();
  EXPECT_TRUE(dlg.IsEdit());
}

TEST_F(FormParentTest, ASaveWhoseWorkRaisesLeavesTheDialogOpenWithItsMessage) {
  CatchTips();
  TFEditDlg dlg;
  Show(&dlg);
  dlg.work = [](ISuperObject&) { throw std::runtime_error("商品编号重复，保存失败！"); };
  QTest::mouseClick(dlg.btnSave, Qt::LeftButton);
  EXPECT_TRUE(dlg.IsWaitOpen());
  ASSERT_TRUE(PumpEventsUntil([&] { return dlg.ends == 1; }));
  EXPECT_FALSE(dlg.IsWaitOpen());
  EXPECT_TRUE(dlg.isVisible()) << "a failed save is not taken for a done one";
  EXPECT_EQ(tips, std::vector<std::string>{"商品编号重复，保存失败！"});

  // the same dialog saves when the work answers a valid result
  dlg.work = [](ISuperObject& d) {
    ISuperObject a = ISuperObject::Object();
    a.SetB("Result", true);
    d = a;
  };
  QTest::mouseClick(dlg.btnSave, Qt::LeftButton);
  ASSERT_TRUE(PumpEventsUntil([&] { return dlg.ends == 2; }));
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.result(), 6);
}

TEST_F(FormParentTest, ADialogSavingDoesNotCloseAndFreesSafely) {
  TMsgAnswers answers({true});
  std::atomic<bool> release{false}, workEnded{false};
  QPointer<TFEditDlg> dlg = new TFEditDlg;
  const int endsBefore = TFEditDlg::allEnds;
  Show(dlg);
  dlg->edt->setFocus();
  TypeText(dlg->edt, QStringLiteral("改"));
  dlg->work = [&](ISuperObject&) {
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    workEnded = true;
  };
  QTest::mouseClick(dlg->btnSave, Qt::LeftButton);
  ASSERT_TRUE(dlg->IsWaitOpen());
  const QString typed = dlg->edt->text();
  // every way of closing is refused while the save runs
  dlg->CloseBtnClick();
  QTest::keyClick(dlg->edt, Qt::Key_Escape);
  dlg->close();
  EXPECT_TRUE(dlg->isVisible());
  EXPECT_EQ(answers.Count(), 0);
  EXPECT_EQ(dlg->edt->text(), typed) << "keys are swallowed by the overlay";
  // freed by its owner meanwhile: waits for the work, drops the completion
  std::thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    release = true;
  });
  dlg->deleteLater();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  releaser.join();
  EXPECT_TRUE(dlg.isNull());
  EXPECT_TRUE(workEnded);
  ASSERT_TRUE(PumpEventsUntil([] { return TMTimerTask::RunningCount() == 0; }));
  QCoreApplication::processEvents();
  EXPECT_EQ(TFEditDlg::allEnds, endsBefore) << "the completion of a freed dialog is dropped";
}

TEST_F(FormParentTest, ADialogFreedBeforeItsQueuedReadRunsIsNotRead) {
  int reads = 0;
  struct TFReadDlg : TFFormParent {
    int* n;
    explicit TFReadDlg(int* c) : n(c) {}
    void ReadDBData(ISuperObject&) override { ++*n; }
  };
  auto* dlg = new TFReadDlg(&reads);
  dlg->show();  // queues the read
  delete dlg;
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(reads, 0);
}

TEST_F(FormParentTest, BeginWaitSaveKeepsTheFirstText) {
  TFEditDlg dlg;
  Show(&dlg);
  dlg.BeginWaitSave();
  dlg.BeginWaitSave("另一条");
  EXPECT_EQ(dlg.lblWaitSave->text(), QStringLiteral(" 正在提交保存数据，请稍后..."));
  EXPECT_EQ(dlg.sv_ExeWait->geometry(), dlg.rect());
  EXPECT_EQ(dlg.lblWaitSave->y(), dlg.height() / 3);
  EXPECT_EQ(dlg.lblWaitSave->font().pixelSize(), 16);
  dlg.EndWaitSave();
  dlg.EndWaitSave();
  EXPECT_FALSE(dlg.IsWaitOpen());
  dlg.BeginWaitSave("正在读取");
  EXPECT_EQ(dlg.lblWaitSave->text(), QStringLiteral(" 正在读取"));
  dlg.EndWaitSave();
  EXPECT_EQ(WaitSaveText(""), " 正在提交保存数据，请稍后...");
}

TEST_F(FormParentTest, ReadDataHoldsPaintingAndGivesItBack) {
  struct TFRaise : TFFormParent {
    bool raise = false;
    bool ReadData(const std::string& id, const ISuperObject&, int, bool) override {
      EXPECT_FALSE(updatesEnabled());
      if (raise) throw std::runtime_error("类型错误");
      return id == "A1";
    }
  } dlg;
  EXPECT_TRUE(dlg.ReadData_("A1", ISuperObject(), 901, false));
  EXPECT_FALSE(dlg.ReadData_("B", ISuperObject(), 901, false));
  dlg.raise = true;
  EXPECT_THROW(dlg.ReadData_("A1", ISuperObject(), 901, false), std::runtime_error);
  EXPECT_TRUE(dlg.updatesEnabled());
}

TEST_F(FormParentTest, CommandItemsKeepTheSelectionAndRunTheCommand) {
  struct TFCombo : TFFormParent {
    int commands = 0;
    void ComboBoxBtn(QComboBox*) override { ++commands; }
  } dlg;
  auto* box = new hsp::CapComboBox(&dlg);
  box->AddItem(QStringLiteral("总仓"), 1);
  box->AddItem(QStringLiteral("分仓"), 2);
  box->AddItem(QStringLiteral("+ 新增仓库"), -1);
  dlg.WatchCombo(box);
  box->setCurrentIndex(1);
  box->setCurrentIndex(2);
  emit box->activated(2);
  EXPECT_EQ(dlg.commands, 1);
  EXPECT_EQ(box->currentIndex(), 1) << "the previous selection stays";
  box->setCurrentIndex(0);
  emit box->activated(0);
  EXPECT_EQ(dlg.commands, 1);
  EXPECT_EQ(box->currentIndex(), 0);
}

namespace {

class TFrStepA : public TFrFrameParent {
  Q_OBJECT
 public:
  using TFrFrameParent::TFrFrameParent;
  void AfterCreation() override { ++afterCreation; }
  void BeforeDestruct() override { ++beforeDestruct; }
  void SetFocusControl() override { ++focused; }
  static inline int afterCreation = 0, beforeDestruct = 0, focused = 0;
};

class TFrStepB : public TFrFrameParent {
  Q_OBJECT
 public:
  using TFrFrameParent::TFrFrameParent;
};

}  // namespace

TEST_F(FormParentTest, EmbeddedFramesOfTheShownClassAreFreedAtOnce) {
  TFrStepA::afterCreation = TFrStepA::beforeDestruct = TFrStepA::focused = 0;
  TFFormParent dlg;
  auto* holder = new QWidget(&dlg);
  ISuperObject pamm = ISuperObject::Parse(R"({"Step":1})");
  QPointer<TFrFrameParent> a1 = dlg.CreateNewFrame(FrameClassOf<TFrStepA>(), pamm);
  ASSERT_NE(a1, nullptr);
  EXPECT_EQ(a1->Pamm().I("Step"), 1);
  dlg.UpdateFrame(holder);
  EXPECT_EQ(a1->parentWidget(), holder);
  EXPECT_EQ(TFrStepA::afterCreation, 1);
  EXPECT_EQ(TFrStepA::focused, 1);

  // the same class: the shown frame is freed at once
  QPointer<TFrFrameParent> a2 = dlg.CreateNewFrame(FrameClassOf<TFrStepA>(), pamm);
  EXPECT_TRUE(a1.isNull());
  EXPECT_EQ(dlg.OldFrame(), nullptr);
  dlg.UpdateFrame(holder);

  // another class: the old frame stays until the new one is shown
  QPointer<TFrFrameParent> b = dlg.CreateNewFrame(FrameClassOf<TFrStepB>(), ISuperObject());
  EXPECT_FALSE(a2.isNull());
  EXPECT_EQ(dlg.OldFrame(), a2.data());
  EXPECT_EQ(dlg.CurrentFrame(), b.data());
  dlg.UpdateFrame(holder);
  EXPECT_TRUE(a2.isNull());
  EXPECT_EQ(TFrStepA::beforeDestruct, 1);
  dlg.FreeFrame();
  EXPECT_TRUE(b.isNull());
}

TEST_F(FormParentTest, TheOfflineBadgeFollowsTheServer) {
  TLocalHttpServer server;
  server.Start();
  TFEditDlg dlg;
  Show(&dlg);
  EXPECT_FALSE(dlg.IsOffline()) << "hidden at start";
  struct Step {
    std::string host;
    bool offline;
  } steps[] = {{"unreachable.invalid:1", true}, {server.Host(), false}, {"unreachable.invalid:1", true}};
  int checks = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.host);
    SetServerHost(s.host);
    dlg.TestNetState();
    ++checks;
    ASSERT_TRUE(PumpEventsUntil([&] { return dlg.netChanges == checks; }, std::chrono::seconds(20)));
    EXPECT_EQ(dlg.IsOffline(), s.offline);
    EXPECT_EQ(dlg.lastConn, !s.offline);
    EXPECT_TRUE(dlg.timTestNetState->isActive()) << "the next check follows";
  }
  // the badge in the dialog's bottom-left corner
  const QRect badge = dlg.pnlNetStateImg->geometry();
  EXPECT_TRUE(Inside(badge, dlg.rect()));
  EXPECT_EQ(badge.width(), badge.height());
  EXPECT_LT(badge.left(), badge.width()) << "near the left edge";
  EXPECT_LT(dlg.height() - 1 - badge.bottom(), 2 * badge.height()) << "near the bottom edge";
  dlg.done(2);
  EXPECT_FALSE(dlg.timTestNetState->isActive()) << "closing stops the checks";
  SetServerHost("");
}

#include "uFormParent_test.moc"

namespace {

// A dialog whose buttons take no Enter of their own (not auto-default, as
// every dialog's are, so that Enter in an edit presses none): the bottom bar,
// a button placed by bounds, and one on a panel of the dialog.
class TFButtonsDlg : public TFFormParent {
 public:
  QWidget* pnlInputs;
  QLineEdit* edt;
  QPushButton *btnSave = nullptr, *btnClose = nullptr, *btnPlaced, *btnOnPanel;
  int saves = 0, closes = 0, placed = 0, onPanel = 0;

  TFButtonsDlg() {
    resize(500, 300);
    auto* root = new QVBoxLayout(this);
    pnlInputs = new QWidget(this);
    pnlInputs->setFixedSize(300, 40);
    edt = new QLineEdit(pnlInputs);
    edt->setGeometry(10, 5, 200, 28);
    root->addWidget(pnlInputs);
    auto* panel = new QWidget(this);
    btnOnPanel = new QPushButton(QStringLiteral("选择"), panel);
    btnOnPanel->setAutoDefault(false);
    root->addWidget(panel);
    root->addLayout(AddSaveCloseBar(
        "btn_Save", btnSave, btnClose, [this] { ++saves; }, [this] { ++closes; }));
    btnPlaced = AddButton("SBtn_Ok", QStringLiteral("确定"), QRect(10, 250, 90, 30));
    btnPlaced->setAutoDefault(false);
    connect(btnPlaced, &QPushButton::clicked, this, [this] { ++placed; });
    connect(btnOnPanel, &QPushButton::clicked, this, [this] { ++onPanel; });
  }
  int Presses() const { return saves + closes + placed + onPanel; }
};

}  // namespace

// A keyboard user reaches 确定 or 保存 by Enter or Tab; Enter then presses
// it, as Space does. Enter in an edit still presses no button, and Enter on
// 关闭 does not close away what was typed (Space does close).
TEST_F(FormParentTest, EnterPressesTheFocusedButtonAndNoneFromAnEdit) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    TFButtonsDlg dlg;
    Show(&dlg);
    struct Case {
      QPushButton* focus;
      const int* count;
      int byEnter;
    } cases[] = {{dlg.btnSave, &dlg.saves, 1},
                 {dlg.btnClose, &dlg.closes, 0},
                 {dlg.btnPlaced, &dlg.placed, 1},
                 {dlg.btnOnPanel, &dlg.onPanel, 1}};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.focus->text().toStdString());
      const int before = dlg.Presses();
      c.focus->setFocus();
      ASSERT_TRUE(c.focus->hasFocus());
      QTest::keyClick(c.focus, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
      EXPECT_EQ(*c.count, c.byEnter);
      EXPECT_EQ(dlg.Presses(), before + c.byEnter) << "only the focused button";
    }
    dlg.btnClose->setFocus();
    QTest::keyClick(dlg.btnClose, Qt::Key_Space);
    EXPECT_EQ(dlg.closes, 1) << "Space still presses 关闭";
    const int before = dlg.Presses();
    dlg.edt->setFocus();
    QTest::keyClick(dlg.edt, key);
    EXPECT_EQ(dlg.Presses(), before) << "Enter in an edit presses no button";
    EXPECT_TRUE(dlg.isVisible());
  }
}

// A tool button that takes the focus (a picker's "新增商品" in its header,
// reached by Tab) is pressed by Enter as a push button is; the Enter does
// not go on to the dialog's 确定, which answered "请先选择有效的数据项！" for a
// choice the user never tried to make.
TEST_F(FormParentTest, EnterPressesAFocusedToolButtonNotTheDialogsDefault) {
  TFFormParent dlg;
  dlg.resize(400, 200);
  auto* add = new QToolButton(&dlg);
  add->setText(QStringLiteral("新增商品"));
  add->setFocusPolicy(Qt::StrongFocus);
  add->setGeometry(10, 10, 100, 28);
  int adds = 0, oks = 0;
  QObject::connect(add, &QToolButton::clicked, &dlg, [&] { ++adds; });
  auto* okBtn = new QPushButton(QStringLiteral("确定"), &dlg);
  okBtn->setGeometry(10, 100, 90, 30);
  okBtn->setDefault(true);
  QObject::connect(okBtn, &QPushButton::clicked, &dlg, [&] { ++oks; });
  Show(&dlg);
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    add->setFocus();
    ASSERT_TRUE(add->hasFocus());
    QTest::keyClick(add, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
  }
  EXPECT_EQ(adds, 2);
  EXPECT_EQ(oks, 0) << "the dialog's default was not pressed";
}

// Tab and Shift+Tab leave a multi-line box of a dialog or a page for the
// next or previous input, as they leave a line, also a box made after the
// dialog or page was built; no tab character is typed into it.
TEST_F(FormParentTest, TabLeavesTheMultiLineBoxesOfDialogsAndPages) {
  TFFormParent dlg;
  TFrFrameParentClient page(nullptr);
  for (QWidget* host : {static_cast<QWidget*>(&dlg), static_cast<QWidget*>(&page)}) {
    SCOPED_TRACE(host == &dlg ? "dialog" : "page");
    host->resize(400, 300);
    auto* first = new QLineEdit(host);
    first->setGeometry(10, 10, 200, 26);
    auto* plain = new QPlainTextEdit(host);
    plain->setGeometry(10, 40, 200, 60);
    auto* rich = new QTextEdit(host);
    rich->setGeometry(10, 110, 200, 60);
    auto* last = new QLineEdit(host);
    last->setGeometry(10, 180, 200, 26);
    Show(host);
    ASSERT_TRUE(QTest::qWaitForWindowActive(host));
    const std::vector<QWidget*> chain = {first, plain, rich, last};
    first->setFocus();
    for (size_t i = 1; i < chain.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), chain[i]) << "Tab " << i;
    }
    for (size_t i = chain.size() - 1; i > 0; --i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      EXPECT_EQ(QApplication::focusWidget(), chain[i - 1]) << "Shift+Tab " << i;
    }
    EXPECT_TRUE(plain->toPlainText().isEmpty());
    EXPECT_TRUE(rich->toPlainText().isEmpty());
    host->hide();
  }
}

// A keyboard user sees which button Enter or Space would press: the focused
// button of every tone looks other than the same button without the focus.
TEST_F(FormParentTest, TheFocusedButtonShowsItHasTheFocus) {
  ASSERT_TRUE(TDm::Create(GuiProgramDir()));
  TFButtonsDlg dlg;
  TCon::BitBtnColor(dlg.btnPlaced, bcRed);
  TCon::BitBtnColor(dlg.btnOnPanel, bcGreen);
  Show(&dlg);
  for (QPushButton* b : {dlg.btnSave, dlg.btnClose, dlg.btnPlaced, dlg.btnOnPanel}) {
    SCOPED_TRACE(b->text().toStdString());
    dlg.edt->setFocus();
    QCoreApplication::processEvents();
    const QImage without = b->grab().toImage();
    b->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(b->hasFocus());
    EXPECT_NE(b->grab().toImage(), without);
  }
}

// A dialog whose buttons come first in its focus chain (made before its
// inputs) opens with the focus on its first input, so that Enter pressed at
// once presses no 保存; a dialog of buttons only keeps the focus on its
// first button, and one that puts the focus itself keeps it there.
TEST_F(FormParentTest, ADialogOpensWithTheFocusOnAnInputNotOnAButton) {
  class TFLateInputs : public TFFormParent {
   public:
    QPushButton* btnSave = new QPushButton(QStringLiteral("保存"), this);
    QLineEdit* edtHidden = new QLineEdit(this);
    QLineEdit* edtName = nullptr;
    QLineEdit* edtTel = nullptr;
    explicit TFLateInputs(bool inputs) {
      resize(400, 200);
      btnSave->setGeometry(10, 150, 90, 30);
      btnSave->setAutoDefault(false);
      edtHidden->hide();
      if (!inputs) return;
      edtName = new QLineEdit(this);
      edtName->setGeometry(10, 10, 200, 28);
      edtTel = new QLineEdit(this);
      edtTel->setGeometry(10, 50, 200, 28);
    }
  };
  {
    TFLateInputs dlg(true);
    Show(&dlg);
    EXPECT_EQ(dlg.focusWidget(), dlg.edtName);
    int saves = 0;
    QObject::connect(dlg.btnSave, &QPushButton::clicked, [&] { ++saves; });
    QTest::keyClick(dlg.focusWidget(), Qt::Key_Return);
    EXPECT_EQ(saves, 0);
  }
  {
    TFLateInputs dlg(false);
    Show(&dlg);
    EXPECT_EQ(dlg.focusWidget(), dlg.btnSave) << "nothing else to type into";
  }
  {
    TFLateInputs dlg(true);
    dlg.edtTel->setFocus();
    Show(&dlg);
    EXPECT_EQ(dlg.focusWidget(), dlg.edtTel) << "the dialog's own choice";
  }
}

// The Enter order of a panel ends on 保存: the Enter that moves the focus
// there from the last edit does not press it; the next one does.
TEST_F(FormParentTest, TheEnterThatReachesAButtonDoesNotPressIt) {
  TFButtonsDlg dlg;
  TPnlMF order;
  order.AddPanel(dlg.pnlInputs);
  order.SetLastNextCon(dlg.btnSave);
  Show(&dlg);
  dlg.edt->setFocus();
  dlg.edt->setText(QStringLiteral("华东仓"));
  QTest::keyClick(dlg.edt, Qt::Key_Return);
  EXPECT_TRUE(dlg.btnSave->hasFocus());
  EXPECT_EQ(dlg.saves, 0);
  QTest::keyClick(dlg.btnSave, Qt::Key_Return);
  EXPECT_EQ(dlg.saves, 1);
}
