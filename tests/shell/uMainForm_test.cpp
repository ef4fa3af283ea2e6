// The main window offscreen over a copy of the database, a logon context
// from a logon reply and a settings file of its own: the reward counters and
// their flashing, the sync button's caption, the colour tabs and their
// setting, the tab context menu, the system menu on the demo account, one
// network test at a time, a shutdown that waits for a running test, gives up
// after its wait and leaves a late report no receiver, the window built after the
// logon with its status bar, panels and left menu, quitting with pages of
// unsaved edits. Pictures go to
// /tmp/png/mw/.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QCursor>
#include <QMenu>
#include <QProgressBar>
#include <QSettings>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ui/uDialog.h"
#include "ui/uHintDlg.h"
#include "shell/uLocalIni.h"
#include "core/uServerDB.h"
#include "core/uServerSync.h"
#include "core/uTimeCheckNet.h"
#include "shell/uImgLists.h"
#include "shell/uMainForm.h"
#include "support/Geometry.h"
#include "shell/uMainFormF.h"
#include "shell/uMainMenu.h"
#include "shell/uActiveTool.h"
#include "shell/uMainOpenPage.h"
#include "shell/uMenuForm.h"
#include "shell/uMenuLeftBar.h"
#include "shell/uMenuTopBar.h"
#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"
#include "support/DialogDriver.h"
#include "support/Gate.h"
#include "support/GuiTest.h"
#include "core/uRouteRegistry.h"
#include "stock/StockFixture.h"
#include "stock/uStockRoutes.h"
#include "support/ListGroupRow.h"
#include "support/MainThreadLoop.h"
#include "support/RefusingPort.h"
#include "support/StandInServer.h"
#include "support/StockListRoute.h"
#include "support/TestDB.h"
#include "support/TestTips.h"
#include "ui/uFrameParentClient.h"
#include "ui/uInvList.h"
#include "ui/uInvListF.h"

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// The logon reply of the shell's tests: company 1001 (acc_ID 1 for the demo
// account), the user "王小明" of "销售部" in a clerk's group (or an
// administrator's).
ISuperObject Reply(bool zDemo, bool zAdmin) {
  const std::string file = std::string(HS_SOURCE_DIR) + "/tests/shell/data/logon_reply.json";
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  ISuperObject reply = ParseJson(text.str());
  if (!reply.IsObject()) throw std::runtime_error("cannot read " + file);
  if (zDemo) reply.O("AccUnt").SetI("acc_ID", 1);
  reply.O("RoleG").SetI("prv_IsMain", zAdmin ? 1 : 0);
  return reply;
}

struct TGuiApp {
  TGuiApp() { EnsureGuiApp(); }
};

class TFrProbe : public TFrFrameParentClient {
  Q_OBJECT
 public:
  explicit TFrProbe(QWidget* owner) : TFrFrameParentClient(owner) {
    auto* lay = new QVBoxLayout(this);
    auto* caption = new QLabel(QStringLiteral("采购订单"), this);
    caption->setObjectName("lbl_Caption");
    lay->addWidget(caption);
    lay->addStretch(1);
  }
  static inline bool Refuse = false;
  static inline int Refreshed = 0;
  void ClosePage(bool& IsClose) override { IsClose = !Refuse; }
  void MessRefreshList() override { ++Refreshed; }
};

// The home page as the main window reaches it: by name ("Init", "UpdateData").
class TFrHomeProbe : public TFrFrameParentClient {
  Q_OBJECT
 public:
  explicit TFrHomeProbe(QWidget* owner) : TFrFrameParentClient(owner) {}
  static inline int Updates = 0;
  Q_INVOKABLE void Init() {}
  Q_INVOKABLE void UpdateData() { ++Updates; }
};

// A page with its document number at its top right, as a return shows it
// with the document it returns.
class TFrCodeProbe : public TFrFrameParentClient {
 public:
  explicit TFrCodeProbe(QWidget* owner) : TFrFrameParentClient(owner) {
    auto* lay = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    auto* code = new QLabel(QStringLiteral("单号：XT01261213120000；被退单号： 无指定单据"), this);
    code->setObjectName("lbl_Code");
    top->addWidget(code);
    lay->addLayout(top);
    lay->addStretch(1);
  }
};

// A page as a settlement shows itself: a list over the page's top and the
// figures below it, the list taking what height the page has, so the free
// room for a stamp is among the figures and moves with the page's height.
class TFrFiguresProbe : public TFrFrameParentClient {
 public:
  explicit TFrFiguresProbe(QWidget* owner) : TFrFrameParentClient(owner) {
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QTreeWidget(this), 1);
    auto* left = new QHBoxLayout;
    left->addWidget(new QLineEdit(this));
    left->addStretch(1);
    lay->addLayout(left);
    auto* right = new QHBoxLayout;
    right->addStretch(1);
    auto* paid = new QLineEdit(this);
    paid->setObjectName("edt_Paid");
    right->addWidget(paid);
    lay->addLayout(right);
  }
};

// Waits, serving events, until the condition holds (at most zMs).
bool WaitFor(const std::function<bool()>& zCond, int zMs = 5000) {
  QElapsedTimer t;
  t.start();
  while (!zCond() && t.elapsed() < zMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return zCond();
}

// A counter's look as drawn: its text colour and point size.
std::pair<QString, int> Look(QToolButton* b) {
  b->ensurePolished();
  return {b->palette().color(QPalette::ButtonText).name(), b->font().pointSize()};
}

class MainFormTest : public ::testing::Test {
 protected:
  TGuiApp App;
  TTestDB Db;
  TTempDir Dir;
  TRecNo Catalog;
  std::atomic<int> NetStarted{0};
  std::unique_ptr<TfMainForm> Form;
  // the dispatcher, its page manager the real one, its dialogs recorded
  TMainMenu Menu;
  std::vector<std::string> Dialogs;  // class / number
  bool DlgAnswer = false;

  QString Ini() const { return QString::fromStdString(Dir.File("lm.ini")); }
  void SetUser(bool zDemo, bool zAdmin) {
    delete UserMain;
    UserMain = new TUserMain(Dir.File("lm.ini"));
    UserMain->InitData(Reply(zDemo, zAdmin));
  }
  void SetUp() override {
    TDlg::InstallHooks();
    RecCatalog = &Catalog;
    SetUser(false, true);
    TfMainForm::SetNetTestWork([this] { ++NetStarted; });
    TPageFrames::Clear();
    TPageFrames::Register("TFrInvList", [](QWidget* owner) -> TFrFrameParentClient* { return new TFrProbe(owner); });
    Form = std::make_unique<TfMainForm>(Ini());
    MainOpenPage = new TMainOpenPage(Form->sPC_Client);
    Menu.SetOpeners({[](TMenuPageType t, int64_t id, const std::string& crrn, TOpenType ot, const ISuperObject& data) {
                       MainOpenPage->OpenPage(t, static_cast<int>(id), crrn, ot, data);
                     },
                     [this](const std::string& cls, int64_t id, const std::string&, const ISuperObject&, bool, bool) {
                       Dialogs.push_back(cls + "/" + std::to_string(id));
                       return DlgAnswer;
                     }});
    MainMenu = &Menu;
  }
  void TearDown() override {
    FreeNil(MainOpenPage);
    Form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FreeNil(UserMain);
    TPageFrames::Clear();
    TfMainForm::SetNetTestWork(nullptr);
    TfMainForm::SetNetTestCloseWait(TfMainForm::kNetTestCloseWait);
    TfMainForm::SetScreens({});
    MainMenu = nullptr;
    TFrInvList::RemoveListHooks();
    TDlg::RemoveHooks();
    RecCatalog = nullptr;
    TFrProbe::Refuse = false;
  }
  void Open(int zTypeID) { MainOpenPage->OpenPage(mtTFrInvList, zTypeID, "", otNode, ISuperObject()); }
  std::vector<std::string> Tabs() const {
    std::vector<std::string> out;
    for (int i = 0; i < Form->sPC_Client->count(); ++i)
      out.push_back(Form->sPC_Client->widget(i)->objectName().toStdString());
    return out;
  }
  QString Tip() const {
    TFHintDlg* tip = TFHintDlg::Existing();
    return tip ? tip->lbl->text() : QString();
  }
};

}  // namespace

TEST_F(MainFormTest, RewardCountersShowTheScoreAndFlashOnlyWhatChanged) {
  EXPECT_EQ(Form->btn_Yuanbao->text(), Q("0枚恒锭"));
  EXPECT_EQ(Form->btn_Gold->text(), Q("0枚恒币"));
  const std::pair<QString, int> white{"#ffffff", 10}, red{"#ff2020", 11};
  EXPECT_EQ(Look(Form->btn_Gold), white);

  struct Step {
    const char* what;
    int score;
    bool flash;
    const char* gold;
    const char* yuanbao;
    bool flashes;
  } steps[] = {
      {"a score at the logon", 1234, false, "34枚恒币", "12枚恒锭", false},
      {"the same score again changes nothing", 1234, true, "34枚恒币", "12枚恒锭", false},
      {"a new small counter from the synchroniser flashes", 1235, true, "35枚恒币", "12枚恒锭", true},
  };
  TServerSyncView view = Form->SyncView();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.flash)
      view.ShowScore(s.score, true);
    else
      Form->ShowScore(s.score, false);
    EXPECT_EQ(Form->btn_Gold->text(), Q(s.gold));
    EXPECT_EQ(Form->btn_Yuanbao->text(), Q(s.yuanbao));
    EXPECT_EQ(Form->tmr_FlashTopBtn->isActive(), s.flashes);
  }
  EXPECT_EQ(UserMain->GoldNum(), 35);
  EXPECT_EQ(UserMain->Yuanbao(), 12);
  EXPECT_EQ(Form->tmr_FlashTopBtn->interval(), 100);

  // ten ticks, red at 11 point on even counts, white at 10 on odd ones, then the timer stops
  for (int tick = 1; tick <= 10; ++tick) {
    SCOPED_TRACE(tick);
    EXPECT_TRUE(Form->tmr_FlashTopBtn->isActive());
    Form->FlashTick();
    EXPECT_EQ(Look(Form->btn_Gold), tick % 2 ? red : white);
    EXPECT_EQ(Look(Form->btn_Yuanbao), white) << "the large counter did not change";
  }
  EXPECT_FALSE(Form->tmr_FlashTopBtn->isActive());

  // a counter the user may not see does not start the timer
  Form->btn_Gold->hide();
  Form->ShowScore(1236, true);
  EXPECT_EQ(Form->btn_Gold->text(), Q("36枚恒币"));
  EXPECT_FALSE(Form->tmr_FlashTopBtn->isActive());
}

// The menu bar's right-hand buttons never cover a menu: on a window as
// narrow as an 800 by 600 screen the reward counters and the referral
// button give way, on a wide one they show again.
TEST_F(MainFormTest, TheRightHandButtonsGiveWayToTheMenusOnANarrowWindow) {
  Form->InitMainForm();
  // eight menus side by side, as the catalogue's would stand
  int x = Form->btn_TopMenuHide->geometry().right() + 1;
  std::vector<QToolButton*> menus;
  for (int i = 0; i < 8; ++i) {
    auto* b = new QToolButton(Form->spnl_TopMenu);
    b->setObjectName(QStringLiteral("tmn_%1").arg(i));
    b->setGeometry(x, 0, 68, 26);
    x += 69;
    menus.push_back(b);
  }
  auto covered = [&] {
    for (QToolButton* r : {Form->btn_Yuanbao, Form->btn_Gold, Form->btnShare, Form->btnDataSync, Form->btnRemind}) {
      if (r->isHidden()) continue;
      const QRect at(r->mapTo(Form->spnl_TopMenu, QPoint(0, 0)), r->size());
      for (QToolButton* m : menus)
        if (at.intersects(m->geometry())) return true;
    }
    return false;
  };
  Form->resize(800, 600);
  Form->show();
  QCoreApplication::processEvents();
  EXPECT_FALSE(covered());
  EXPECT_TRUE(Form->btn_Gold->isHidden());
  EXPECT_FALSE(Form->btnDataSync->isHidden());
  EXPECT_FALSE(Form->btnRemind->isHidden());
  Form->resize(1366, 768);
  QCoreApplication::processEvents();
  EXPECT_FALSE(covered());
  for (QToolButton* r : {Form->btn_Yuanbao, Form->btn_Gold, Form->btnShare}) EXPECT_FALSE(r->isHidden());
}

TEST_F(MainFormTest, SyncButtonShowsTheRowsStillToUpload) {
  const struct {
    int rows;
    const char* caption;
  } cases[] = {{0, "同步"}, {-2, "同步"}, {1, "同步(1)"}, {999, "同步(999)"}, {1000, "同步(999+)"}, {52000, "同步(999+)"}};
  EXPECT_EQ(Form->btnDataSync->text(), Q("同步(999+)")) << "the caption before the first count";
  TServerSyncView view = Form->SyncView();
  for (const auto& c : cases) {
    view.NotSyncNum(c.rows);
    EXPECT_EQ(UserMain->NotSyncNum(), c.rows);
    EXPECT_EQ(Form->btnDataSync->text(), Q(c.caption)) << c.rows;
  }
  // the synchroniser's view outlives the window harmlessly
  Form.reset();
  view.NotSyncNum(3);
  view.ShowScore(99, true);
  EXPECT_EQ(UserMain->NotSyncNum(), 3);
}

TEST_F(MainFormTest, ColourTabsWriteTheSettingAndTheWindowReadsItBack) {
  const QString base = qApp->styleSheet();
  ASSERT_TRUE(base.contains("#2f80ed")) << "the skin as drawn for the first tab";
  QTest::mouseClick(Form->tb_Color_2, Qt::LeftButton);
  EXPECT_EQ(Form->ReadSetting(LocalKey::Color), Q(R"({"H":60,"S":-50,"B":0})"));
  EXPECT_EQ(Form->Color(), (TSkinColor{60, -50, 0}));
  EXPECT_TRUE(Form->tb_Color_2->isChecked());
  EXPECT_FALSE(qApp->styleSheet().contains("#2f80ed")) << "the skin's blue takes the new hue";
  QTest::mouseClick(Form->tb_Color_1, Qt::LeftButton);
  EXPECT_EQ(qApp->styleSheet(), base);

  // the own colour puts the colour of the start back and opens the appearance settings
  int appearance = 0;
  TfMainForm::SetScreens({.SettLParam = [&] { ++appearance; }});
  QTest::mouseClick(Form->tb_Color_3, Qt::LeftButton);
  QTest::mouseClick(Form->tb_Color_4, Qt::LeftButton);
  EXPECT_EQ(appearance, 1);
  EXPECT_EQ(Form->ReadSetting(LocalKey::Color), Q(R"({"H":13,"S":-63,"B":0})"));

  // a window reads the setting when it is created
  struct Case {
    const char* what;
    const char* setting;  // nullptr: none
    QToolButton* TfMainForm::*pressed;
    const char* saved;
  } cases[] = {
      {"no setting: the first tab, saved", nullptr, &TfMainForm::tb_Color_1, R"({"H":13,"S":-63,"B":0})"},
      {"not JSON: the first tab, saved", "浅蓝", &TfMainForm::tb_Color_1, R"({"H":13,"S":-63,"B":0})"},
      {"the third tab's hue", R"({"H":260,"S":-50,"B":0})", &TfMainForm::tb_Color_3, R"({"H":260,"S":-50,"B":0})"},
      {"a hue of no tab: the own colour", R"({"H":100,"S":-20,"B":5})", &TfMainForm::tb_Color_4,
       R"({"H":100,"S":-20,"B":5})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TTempDir dir;
    const QString ini = QString::fromStdString(dir.File("lm.ini"));
    if (c.setting) QSettings(ini, QSettings::IniFormat).setValue("Main/Color", Q(c.setting));
    TfMainForm w(ini);
    EXPECT_TRUE((w.*c.pressed)->isChecked());
    EXPECT_EQ(w.ReadSetting(LocalKey::Color), Q(c.saved));
    EXPECT_EQ(w.OldColor(), w.Color());
  }
  // a setting written by hand, unquoted, still reads as one text
  TTempDir dir;
  const std::string ini = dir.File("lm.ini");
  std::ofstream(ini) << "[Main]\nColor={\"H\":60,\"S\":-50,\"B\":0}\n";
  TfMainForm w(QString::fromStdString(ini));
  EXPECT_TRUE(w.tb_Color_2->isChecked());
}

TEST_F(MainFormTest, TabContextMenuClosesTheChosenGroup) {
  Form->InitMainForm();
  Form->resize(1000, 600);
  Form->show();
  QTabBar* bar = Form->sPC_Client->tabBar();
  const std::vector<std::string> all = {"stab_Main", "mtTFrInvList1001", "mtTFrInvList1002"};
  struct Case {
    const char* what;
    int tab;
    const char* item;
    bool enabled;
    bool refuse;
    std::vector<std::string> left;
  } cases[] = {
      {"on the third, close the left: the second only", 2, "muTabLeft", true, false,
       {"stab_Main", "mtTFrInvList1002"}},
      {"on the second, close the right", 1, "muTabRight", true, false, {"stab_Main", "mtTFrInvList1001"}},
      {"on the second, close it", 1, "muTabCurr", true, false, {"stab_Main", "mtTFrInvList1002"}},
      {"on the third, close all but home", 2, "muTabAll", true, false, {"stab_Main"}},
      {"on the home tab, closing it is disabled", 0, "muTabCurr", false, false, all},
      {"on the second, nothing lies left of it but home", 1, "muTabLeft", false, false, all},
      {"on the last, nothing lies right of it", 2, "muTabRight", false, false, all},
      {"pages that refuse stay", 2, "muTabAll", true, true, all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Form->sPC_Client->setCurrentIndex(0);
    while (Form->sPC_Client->count() > 1) MainOpenPage->ClosePage(Form->sPC_Client->widget(1));
    Open(1001);
    Open(1002);
    ASSERT_EQ(Tabs(), all);
    QTest::mouseRelease(bar, Qt::RightButton, Qt::NoModifier, bar->tabRect(c.tab).center());
    EXPECT_TRUE(Form->menuCloseTabs->isVisible());
    EXPECT_EQ(Form->TabMenuIndex(), c.tab);
    QAction* a = Form->MenuAction(c.item);
    EXPECT_EQ(a->isEnabled(), c.enabled);
    TFrProbe::Refuse = c.refuse;
    a->trigger();
    TFrProbe::Refuse = false;
    Form->menuCloseTabs->hide();
    EXPECT_EQ(Tabs(), c.left);
  }
  // with the home tab alone no menu opens
  while (Form->sPC_Client->count() > 1) MainOpenPage->ClosePage(Form->sPC_Client->widget(1));
  QTest::mouseRelease(bar, Qt::RightButton, Qt::NoModifier, bar->tabRect(0).center());
  EXPECT_FALSE(Form->menuCloseTabs->isVisible());
}

TEST_F(MainFormTest, SystemMenuRefusesTheDemoAccountWhatItMayNotDo) {
  int passDialogs = 0;
  TfMainForm::SetScreens({.ReUserPass = [&] { ++passDialogs; }});
  struct Case {
    const char* what;
    bool demo;
    const char* item;
    int passDialogs;
    std::vector<std::string> dialogs;
    bool demoTip;
  } cases[] = {
      {"change password, demo", true, "miSysDialogs", 0, {}, true},
      {"clear operating data, demo", true, "MenuItem1", 0, {}, true},
      {"the wizard is open to the demo account", true, "MI_InitWizard", 0, {"TFEarly/9034"}, false},
      {"change password, a company", false, "miSysDialogs", 1, {}, false},
      {"clear operating data, a company", false, "MenuItem1", 0, {"TFClearAllData/9038"}, false},
      {"monthly closing", false, "MenuItem2", 0, {"TFMonthlyCheckout/9039"}, false},
      {"company information", false, "MI_EnInfo", 0, {"TFParam/9001"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUser(c.demo, true);
    Dialogs.clear();
    passDialogs = 0;
    if (TFHintDlg* tip = TFHintDlg::Existing()) tip->lbl->clear();
    QAction* a = Form->MenuAction(c.item);
    ASSERT_NE(a, nullptr);
    a->trigger();
    EXPECT_EQ(passDialogs, c.passDialogs);
    EXPECT_EQ(Dialogs, c.dialogs);
    EXPECT_EQ(Tip() == Q("演示账号不能完成此项操作！"), c.demoTip);
  }
  // the captions of the system menu, in order
  QStringList captions;
  for (QAction* a : Form->pmMenu->actions())
    if (!a->isSeparator()) captions << a->text();
  EXPECT_EQ(captions, QStringList({"更改密码", "切换账号", "初始化向导", "清除运营数据", "更新全部数据", "财务月结",
                                   "财务反月结", "企业信息", "多账套管理", "总/分店管理", "账目核算方式",
                                   "财务开账时间", "财务账户期初", "商品管理方式", "个性化操作设置",
                                   "个性化外观设置", "关于恒算宝", "退出系统"}));
}

// The stamp of a page's state leaves the page's document number in sight.
TEST_F(MainFormTest, TheStampLeavesThePagesDocumentNumberInSight) {
  SetUser(false, true);
  Form->InitMainForm();
  Form->resize(1280, 800);
  Form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  TPageFrames::Register("TFrCRP", [](QWidget* owner) -> TFrFrameParentClient* { return new TFrCodeProbe(owner); });
  MainOpenPage->OpenPage(mtTFrCRP, 1007, "", otNode, ISuperObject());
  TFrFrameParentClient* page = TMainOpenPage::PageFrame(Form->sPC_Client->currentWidget());
  ASSERT_NE(dynamic_cast<TFrCodeProbe*>(page), nullptr);
  auto* code = page->findChild<QLabel*>("lbl_Code");
  ASSERT_NE(code, nullptr);
  QCoreApplication::processEvents();
  for (TSeal seal : {tslAudit, tslEdit, tslClose}) {
    SCOPED_TRACE(static_cast<int>(seal));
    page->ShowEdit(seal);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Form->fb_Img->isVisible());
    EXPECT_FALSE(Overlaps(Form->fb_Img, code)) << "the stamp covers the document number";
    EXPECT_TRUE(Below(Form->fb_Img, code));
    EXPECT_TRUE(Inside(Form->fb_Img, Form->sPC_Client));
  }
  GrabPng(Form.get(), "mw", "stamp_beside_number.png");
  Form->resize(1100, 800);
  QCoreApplication::processEvents();
  EXPECT_FALSE(Overlaps(Form->fb_Img, code)) << "after a resize";
}

// The stamp stands where its page puts it also after the page area changed
// without the window: the quick tools unfolded above the page make it
// shorter, and the figures at its bottom move up (the stamp stayed where it
// was and covered one of them).
TEST_F(MainFormTest, TheStampFollowsThePageWhenTheQuickToolsUnfold) {
  SetUser(false, true);
  Form->InitMainForm();
  Form->resize(800, 600);
  Form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  TPageFrames::Register("TFrCRP", [](QWidget* owner) -> TFrFrameParentClient* { return new TFrFiguresProbe(owner); });
  MainOpenPage->OpenPage(mtTFrCRP, 1007, "", otNode, ISuperObject());
  TFrFrameParentClient* page = TMainOpenPage::PageFrame(Form->sPC_Client->currentWidget());
  ASSERT_NE(dynamic_cast<TFrFiguresProbe*>(page), nullptr);
  page->ShowEdit(tslAudit);
  QCoreApplication::processEvents();
  ASSERT_TRUE(Form->fb_Img->isVisible());
  const QSize stamp = Form->fb_Img->size();
  auto spot = [&] {
    const QRect r = page->StampRect(stamp);
    return QRect(page->mapToGlobal(r.topLeft()), r.size());
  };
  ASSERT_EQ(QRect(Form->fb_Img->mapToGlobal(QPoint(0, 0)), stamp), spot());
  const int pageHeight = page->height();
  for (int fold = 0; fold < 2; ++fold) {
    QTest::mouseClick(Form->btn_TopMenuHide, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return page->height() != pageHeight || fold == 1; }));
    // the window may lay itself out in more than one pass: the stamp is
    // where the page puts it once the page stands still
    const auto placed = [&] { return QRect(Form->fb_Img->mapToGlobal(QPoint(0, 0)), Form->fb_Img->size()); };
    WaitFor([&] { return placed() == spot(); });
    EXPECT_EQ(placed(), spot())
        << (fold == 0 ? "quick tools unfolded" : "folded again");
    EXPECT_FALSE(Overlaps(Form->fb_Img, page->findChild<QLineEdit*>("edt_Paid")));
  }
  GrabPng(Form.get(), "mw", "stamp_after_quick_tools.png");
}

// After the logon, on a 1024 x 768 screen and a 1280 x 800 one, the window
// fits the screen's area with its frame, and the main menu, the top bar's
// right end ("提醒列表"), the status panels and the left menu's fold button
// all stand whole inside it; the status texts are not cut.
TEST_F(MainFormTest, TheWindowFitsTheScreenItOpensOnWithEveryControlInside) {
  SetUser(false, true);
  UserMain->SetNotSyncNum(1234);
  Form->InitMainForm();
  Form->show();
  QApplication::setActiveWindow(Form.get());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  for (const QSize screen : {QSize(1024, 768), QSize(1280, 800)}) {
    const QRect avail(QPoint(0, 0), screen);
    const std::string at = std::to_string(screen.width()) + "x" + std::to_string(screen.height());
    SCOPED_TRACE(at);
    Form->FitInto(avail);
    QCoreApplication::processEvents();
    EXPECT_TRUE(avail.contains(Form->frameGeometry()))
        << "frame " << geo::Text(Form->frameGeometry()) << " on " << geo::Text(avail);
    EXPECT_LE(Form->minimumSizeHint().width(), 1024);
    const QRect window = Form->rect();
    std::vector<QWidget*> inside = {Form->btnRemind, Form->btnDataSync, Form->stb_About, Form->stb_SysMenu,
                                    Form->btn_Left, Form->sg_netState};
    for (QToolButton* b : Form->MainFormF()->TopMenu()->MenuItems())
      if (b->isVisible()) {
        inside.push_back(b);
        EXPECT_FALSE(Overlaps(b, Form->pnlToolRightTop)) << b->text().toStdString();
      }
    for (int i : {0, 1, 2, 3, 7}) {
      inside.push_back(Form->StatusPanel(i));
      EXPECT_GE(Form->StatusPanel(i)->width(), Form->StatusPanel(i)->fontMetrics().horizontalAdvance(
                                                   Form->StatusPanel(i)->text()))
          << "status panel " << i << " cut: " << Form->StatusPanel(i)->text().toStdString();
    }
    for (QWidget* w : inside)
      EXPECT_TRUE(window.contains(geo::InWindow(w)))
          << w->objectName().toStdString() << " at " << geo::Text(geo::InWindow(w)) << " outside "
          << geo::Text(window);
    GrabPng(Form.get(), "mw", QStringLiteral("fit_%1.png").arg(QString::fromStdString(at)));
  }
}

TEST_F(MainFormTest, OneNetworkTestAtATimeAndItsResultReachesTheGauge) {
  std::shared_ptr<TGate> test = TGate::Make();
  TfMainForm::SetNetTestWork([this, test] {
    ++NetStarted;
    test->Wait();
    ReportNet(true, 110);
  });
  Form->FormActivate();
  Form->FormActivate();  // a dialog closed: the window is active again
  Form->TestNet();       // the timer
  ASSERT_TRUE(WaitFor([&] { return NetStarted == 1; }));
  QThread::msleep(50);
  EXPECT_EQ(NetStarted, 1);
  EXPECT_TRUE(Form->TestNetRunning());
  EXPECT_FALSE(Form->tmr_TestNet->isActive());
  test->Open();
  ASSERT_TRUE(WaitFor([&] { return !Form->TestNetRunning(); }));
  EXPECT_EQ(Form->sg_netState->value(), 80);
  EXPECT_EQ(Form->sg_netState->text(), Q("网络较好"));
  EXPECT_TRUE(Form->tmr_TestNet->isActive());
  EXPECT_EQ(Form->tmr_TestNet->interval(), 60000);
  EXPECT_FALSE(Form->IsCreating());
  Form->FormActivate();
  EXPECT_TRUE(WaitFor([&] { return NetStarted == 2; })) << "the next activation tests again";
  ASSERT_TRUE(WaitFor([&] { return !Form->TestNetRunning(); }));
}

// The status bar's network panel by the window's own check against the
// stand-in server: running, the panel reads the network good; stopped (its
// port held and refusing, the machine itself there), the next check shows
// the network lost, and started again, good once more.
TEST_F(MainFormTest, TheNetworkPanelShowsWhetherTheServerAnswers) {
  TTempDir srvDir;
  TStandInServer srv(srvDir.File("srv"));
  TfMainForm::SetNetTestWork(nullptr);  // the real check
  Form->resize(1000, 600);
  Form->show();
  auto check = [&] {
    Form->TestNet();  // what the timer runs
    EXPECT_TRUE(WaitFor([&] { return !Form->TestNetRunning(); }, 20000));
    QCoreApplication::processEvents();
    return Form->sg_netState->text();
  };
  const struct {
    const char* what;
    bool running;
    const char* panel;
    bool online;
  } steps[] = {
      {"the server runs", true, "网络通畅", true},
      {"the server stopped", false, "网络断开", false},
      {"the server back", true, "网络通畅", true},
  };
  for (const auto& st : steps) {
    SCOPED_TRACE(st.what);
    if (st.running) srv.Start(); else srv.Stop();
    const QString panel = check();
    // a loaded machine may rate a running server below the best words; the
    // panel never says a stopped one answers
    if (st.online) EXPECT_NE(panel, Q("网络断开"));
    else EXPECT_EQ(panel, Q(st.panel));
    EXPECT_EQ(UserMain->CurrentNet(), st.online);
    if (!st.online) {
      EXPECT_EQ(Form->sg_netState->value(), 0);
      GrabPng(Form.get(), "mw", "net_offline.png");
    }
    EXPECT_TRUE(Form->tmr_TestNet->isActive()) << "the next check follows";
  }
  srv.Stop();
}

// 退出系统 with rows not yet uploaded: the offer names their count; "确定"
// submits a sync and keeps the program; "取消" goes on to the quit question,
// which names the count too. By the system menu and the close box alike.
TEST_F(MainFormTest, QuittingWithRowsNotUploadedOffersToSyncFirst) {
  Form->InitMainForm();
  Form->resize(1000, 600);
  Form->show();
  Form->SyncView().NotSyncNum(13);
  ASSERT_EQ(Form->btnDataSync->text(), Q("同步(13)"));
  // as the message box shows them: one line a line break
  auto shown = [](std::string t) {
    for (size_t at; (at = t.find("\r\n")) != std::string::npos;) t.erase(at, 1);
    return t;
  };
  const std::string offer = shown(SyncBeforeQuitQuestion(13));
  const std::string quit = shown(QuitQuestion({}, 13));
  ASSERT_NE(offer.find("13"), std::string::npos);
  ASSERT_NE(quit.find("13"), std::string::npos);
  struct {
    const char* what;
    std::function<void()> quit;
  } ways[] = {
      {"退出系统 of the system menu", [&] { Form->MenuAction("miPrintDialog1")->trigger(); }},
      {"the close box", [&] { Form->close(); }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.what);
    Form->ShowUpImg(false);
    if (TFHintDlg* tip = TFHintDlg::Existing()) tip->lbl->clear();
    {
      std::vector<std::string> asked;
      TModalDriver yes([&](QDialog* d) {
        auto* box = qobject_cast<TFMessDlg*>(d);
        if (!box) return 0;
        asked.push_back(box->lbl_Mess->text().toStdString());
        ShowForDriving(box);
        GrabPng(box, "mw", "quit_not_synced.png");
        QTest::mouseClick(box->SBtn_Ok, Qt::LeftButton);
        return box->result();
      });
      w.quit();
      EXPECT_EQ(asked, std::vector<std::string>{offer});
    }
    EXPECT_TRUE(Form->isVisible()) << "syncing first keeps the program";
    EXPECT_TRUE(Form->imgUpToServer->property("on").toBool()) << "the sync was submitted";
    EXPECT_EQ(Tip(), Q("同步请求已提交，请在状态栏查看同步状态！"));
  }
  // declining the sync: the quit question with the count, "no" stays
  {
    TMsgAnswers no({false, false});
    Form->close();
    EXPECT_EQ(no.Texts(), (std::vector<std::string>{offer, quit}));
    EXPECT_TRUE(Form->isVisible());
  }
  // everything uploaded: the plain question only
  Form->SyncView().NotSyncNum(0);
  TMsgAnswers yes({true});
  Form->close();
  EXPECT_EQ(yes.Texts(), std::vector<std::string>{"确定要退出系统吗？"});
  EXPECT_FALSE(Form->isVisible());
}

// A page whose save runs on a task holds the program and its tab: the close
// box and another document asked of the tab are refused with a tip, no
// question asked; once the save's answer is in, the program quits as before.
TEST_F(MainFormTest, APageSavingOnATaskKeepsTheProgramAndItsTab) {
  Form->InitMainForm();
  Form->resize(1000, 600);
  Form->show();
  Form->SyncView().NotSyncNum(0);
  Open(2002);
  QPointer<TFrFrameParentClient> page = TMainOpenPage::PageFrame(Form->sPC_Client->currentWidget());
  ASSERT_NE(page, nullptr);
  auto go = TGate::Make();
  page->SaveOnTask("正在提交保存数据，请稍后...", nullptr, [go](ISuperObject&) { go->Wait(); }, nullptr);
  {
    TMsgAnswers none;
    TipLog tips;
    Form->close();
    EXPECT_TRUE(Form->isVisible()) << "the program stays while the save runs";
    Form->sPC_Client->setCurrentIndex(0);
    Open(2002);
    EXPECT_EQ(Form->sPC_Client->currentWidget(), page->TabSheet()) << "the saving page is brought to the front";
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(tips.tips, (std::vector<std::string>{cMsgSaveRunning, cMsgSaveRunning}));
  }
  go->Open();
  ASSERT_TRUE(QTest::qWaitFor([&] { return page && !page->Saving(); }, 30000));
  TMsgAnswers yes({true});
  Form->close();
  EXPECT_EQ(yes.Texts(), std::vector<std::string>{"确定要退出系统吗？"});
  EXPECT_FALSE(Form->isVisible());
}

TEST_F(MainFormTest, ClosingWaitsForARunningNetworkTestOrGivesUpAndALateReportFindsNoReceiver) {
  struct Case {
    const char* what;
    std::chrono::milliseconds wait;  // how long the close waits for the test
    bool endsWhileWaiting;           // the test ends while the close waits
    const char* mess;                // the context's quality words afterwards
  } const cases[] = {
      {"the test ends while the close waits: its report is served", TfMainForm::kNetTestCloseWait, true,
       "网络通畅"},
      {"the test outlasts the wait: the close gives up, the late report writes nowhere",
       std::chrono::milliseconds(20), false, "测试前"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!Form) {
      Form = std::make_unique<TfMainForm>(Ini());
      MainOpenPage = new TMainOpenPage(Form->sPC_Client);
    }
    std::shared_ptr<TGate> test = TGate::Make();
    TfMainForm::SetNetTestWork([test] {
      test->Wait();
      ReportNet(true, 10);
      test->Done();
    });
    TfMainForm::SetNetTestCloseWait(c.wait);
    UserMain->SetCurrentNetMess("测试前");
    Form->FormActivate();
    ASSERT_TRUE(Form->TestNetRunning());
    FreeNil(MainOpenPage);
    // the test ends once the close serves events, i.e. while it waits
    if (c.endsWhileWaiting) QTimer::singleShot(0, [test] { test->Open(); });
    Form.reset();
    EXPECT_EQ(test->IsDone(), c.endsWhileWaiting) << "the window went after the test ended / while it still ran";
    test->Open();
    ASSERT_TRUE(test->WaitDone());
    QCoreApplication::processEvents();
    EXPECT_EQ(UserMain->CurrentNetMess(), c.mess);
  }
}

TEST_F(MainFormTest, AfterTheLogonTheWindowShowsTheCompanyItsMenusAndItsPanels) {
  // the drop-down form of the menu bar, as the start-up loader makes it
  auto* menuForm = new TFMenuForm(Form.get());
  Form->SetMenuForm(menuForm);
  Form->WriteSetting(LocalKey::TopOpen, "1");
  Form->WriteSetting(LocalKey::LeftOpen, "1");
  SetUser(false, true);
  UserMain->SetNotSyncNum(12);
  // functions used before, for the quick tools
  for (int id : {2002, 2002, 2002, 1002, 1002, 2001, 1001, 5001, 3002, 5003}) TMainMenu::UpdateUsageG(id);
  TMainMenu::UpdateUsageO(202);

  Form->InitMainForm();
  Form->resize(1280, 800);
  Form->show();
  QApplication::setActiveWindow(Form.get());
  ASSERT_TRUE(WaitFor([&] { return Form->spt_Left->width() == 208 && Form->spt_Top->height() == 72; }));

  EXPECT_EQ(Form->sPC_Client->tabText(0), Q("首页"));
  EXPECT_EQ(Form->StatusPanel(0)->text(), Q("恒算测试商行"));
  EXPECT_EQ(Form->StatusPanel(1)->text(), Q("总部"));
  EXPECT_TRUE(Form->StatusPanel(2)->text().startsWith(Q("默认账套("))) << Form->StatusPanel(2)->text().toStdString();
  EXPECT_EQ(Form->StatusPanel(3)->text(), Q("王小明"));
  EXPECT_EQ(Form->stb_User->text(), Q("王小明【销售部】"));
  EXPECT_EQ(Form->StatusPanel(7)->text(), Q("恒算宝V9 2.30.528"));
  EXPECT_EQ(Form->btnDataSync->text(), Q("同步(12)"));
  EXPECT_FALSE(Form->btn_Gold->isHidden()) << "an administrator sees the counters";
  EXPECT_TRUE(WaitFor([&] { return NetStarted == 1; })) << "the activation tested the network";

  // the top menu bar: one button per main menu shown (projects are off in this book)
  const ISuperObject menus = RecCatalog->MenuList();
  EXPECT_EQ(Form->MainFormF()->TopMenu()->MenuItems().size(), menus.Length() - 1);
  EXPECT_EQ(Form->MainFormF()->TopMenu()->MenuButton(7), nullptr);
  EXPECT_NE(Form->MainFormF()->TopTool()->ToolOf(2002), nullptr) << "the most used function is a quick tool";
  // the left menu: one title per main menu; a section is made when it first unfolds
  ASSERT_EQ(Form->sfb_LeftMenu->count(), static_cast<int>(menus.Length()));
  for (int i = 0; i < Form->sfb_LeftMenu->count(); ++i)
    EXPECT_EQ(Form->sfb_LeftMenu->itemText(i), QString::fromStdString(menus.At(i).S("mn_Name")));
  auto sections = [&] { return Form->sfb_LeftMenu->findChildren<TFrMenuLeftBar*>().size(); };
  EXPECT_EQ(sections(), 1);
  Form->sfb_LeftMenu->setCurrentIndex(2);
  Form->sfb_LeftMenu->setCurrentIndex(0);
  Form->sfb_LeftMenu->setCurrentIndex(2);
  EXPECT_EQ(sections(), 2) << "each section once";
  auto* purchase = Form->sfb_LeftMenu->widget(2)->findChild<TFrMenuLeftBar*>();
  ASSERT_NE(purchase, nullptr);
  EXPECT_EQ(purchase->ManuID(), menus.At(2).I("mn_ID"));
  EXPECT_EQ(purchase->height(), purchase->FHeight());

  // the business list page of a record group (a group of sales documents
  // over the stock documents' list route), with its stamp
  TPageFrames::Register("TFrCRP", [](QWidget* owner) -> TFrFrameParentClient* { return new TFrProbe(owner); });
  MainOpenPage->OpenPage(mtTFrCRP, 1007, "", otNode, ISuperObject());
  {
    TTestLogon logon;  // the documents' company, book and branch
    stockfx::AddMasterRows();
    const char* docs[][3] = {{"XS240201", "2024-02-01", "1200.5"}, {"XS240203", "2024-02-03", "86"},
                             {"XS240206", "2024-02-06", "4300"}};
    for (int i = 0; i < 3; ++i)
      stockfx::Put(diSR, std::string(R"({"sr_ID":")") + stockfx::Id('7', i + 1) +
                             R"(","sr_TypeID":202,"sr_Code":")" + docs[i][0] + R"(","sr_Date":")" + docs[i][1] +
                             R"(","sr_CustID":")" + stockfx::kCust + R"(","sr_DepotID":")" + stockfx::kDepotA +
                             R"(","sr_SumMoney":)" + docs[i][2] + R"(,"sr_Node":"送货上门","State":1})");
    TListGroupRow g;
    g.Name = "销售出库";
    g.ReList = "202";
    g.ColHead = kSalesListColHead;
    g.QryClass = TStockListRoute::cName;
    g.QryCon = R"({"IsDepot":true,"DepotC":"仓库","DepotF":"sr_DepotID","Input":true,"InputCpt":"备注","InputFld":"sr_Node"})";
    g.TlBtn = R"([{"ID":10,"PID":0,"Data":[]},{"ID":25,"PID":0,"Data":[]},{"ID":90,"PID":0,"Data":[]},{"ID":99,"PID":0,"Data":[]}])";
    PutListGroup(2002, g);
    RegisterStockRoutes();
    TStockListRoute::Register();
    TFrInvList::InstallListHooks();
    RegisterPageFrame<TFrInvList>();
    Open(2002);
    auto* list = qobject_cast<TFrInvList*>(TMainOpenPage::PageFrame(Form->sPC_Client->currentWidget()));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(WaitFor([&] { return list->InitIsRead() && list->InvObj() && list->InvObj()->ReadsPending() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Form->sPC_Client->tabText(2).startsWith(Q("销售出库")));
    list->ShowEdit(tslAudit);
    EXPECT_TRUE(Form->fb_Img->isVisible());
    Form->ShowUpImg(true);
    QCoreApplication::processEvents();
    GrabPng(Form.get(), "mw", "main_window.png");
    RouteRegistry().RemoveListRoute(TStockListRoute::cName);
  }
  Form->sPC_Client->setCurrentIndex(0);
  EXPECT_FALSE(Form->fb_Img->isVisible());
  Form->sPC_Client->setCurrentIndex(2);
  EXPECT_TRUE(Form->fb_Img->isVisible()) << "the page shows its stamp again";

  // message 2026 refreshes the open list pages, not the home tab
  TFrProbe::Refreshed = 0;
  EXPECT_TRUE(Form->Message(2026));
  EXPECT_EQ(TFrProbe::Refreshed, 1);

  // "no" to the question keeps the window and its pages; the about box. The
  // book holds 12 rows not uploaded: the offer to sync first comes before,
  // declined, and the question names them.
  {
    TMsgAnswers no({false, false});
    Form->close();
    ASSERT_EQ(no.Count(), 2);
    EXPECT_NE(no.Texts()[0].find("还有12行数据未更新到服务器"), std::string::npos) << no.Texts()[0];
    EXPECT_NE(no.Texts()[1].find("确定要退出系统吗？"), std::string::npos) << no.Texts()[1];
    EXPECT_TRUE(Form->isVisible());
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"stab_Main", "mtTFrCRP1007", "mtTFrInvList2002"}));
    QStringList about;
    TModalDriver driver([&](QDialog* d) {
      for (QLabel* l : d->findChildren<QLabel*>())
        if (!l->text().isEmpty()) about << l->text();
      GrabPng(d, "mw", "about.png");
      return 1;
    });
    Form->stb_About->click();
    EXPECT_EQ(driver.Shown(), 1);
    EXPECT_TRUE(about.contains(Q("2.30.528"))) << about.join('|').toStdString();
    TMsgAnswers yes({false, true});
    Form->close();
    EXPECT_FALSE(Form->isVisible());
  }

  // the fold states are written when the controller goes
  QTest::mouseClick(Form->btn_Left, Qt::LeftButton);
  EXPECT_FALSE(Form->MainFormF()->LeftOpen());
  FreeNil(MainOpenPage);
  const QString ini = Form->IniFile();
  Form.reset();
  QSettings s(ini, QSettings::IniFormat);
  EXPECT_EQ(s.value("Main/TopOpen").toString(), Q("1"));
  EXPECT_EQ(s.value("Main/LeftOpen").toString(), Q("0"));

  // a clerk does not see the counters
  SetUser(false, false);
  Form = std::make_unique<TfMainForm>(Ini());
  Form->InitMainForm();
  EXPECT_TRUE(Form->btn_Gold->isHidden());
  EXPECT_TRUE(Form->btn_Yuanbao->isHidden());
  EXPECT_TRUE(Form->MainFormF()->TopOpen());
  EXPECT_FALSE(Form->MainFormF()->LeftOpen());
}

// On a 1024 × 768 screen a page as large as the page area stays as it is
// when the left menu and the quick tools fold out beside it: the window
// keeps its size (it grew past the screen's right edge, taking the system
// menu and the close box with it), and the page area gives up the room.
TEST_F(MainFormTest, FoldingOutTheMenusBesideALargePageKeepsTheWindowsSize) {
  Form->InitMainForm();
  Form->resize(1024, 768);
  Form->show();
  ASSERT_TRUE(WaitFor([&] { return !Form->MainFormF()->LeftOpen() && Form->spt_Left->width() == 0; }));
  // a page whose least size is the whole page area, on a tab as pages are
  auto* tab = new QWidget;
  auto* lay = new QVBoxLayout(tab);
  lay->setContentsMargins(0, 0, 0, 0);
  auto* page = new QWidget;
  page->setMinimumSize(Form->stab_Main->size());
  lay->addWidget(page);
  Form->sPC_Client->addTab(tab, Q("大页"));
  Form->sPC_Client->setCurrentWidget(tab);
  QCoreApplication::processEvents();
  const QSize was = Form->size();
  ASSERT_EQ(was, QSize(1024, 768));
  const int areaWas = Form->sPC_Client->width();
  if (!Form->MainFormF()->TopOpen()) QTest::mouseClick(Form->btn_TopMenuHide, Qt::LeftButton);
  QTest::mouseClick(Form->btn_Left, Qt::LeftButton);
  ASSERT_TRUE(Form->MainFormF()->LeftOpen());
  ASSERT_TRUE(WaitFor([&] { return Form->spt_Left->width() == 208 && Form->spt_Top->height() == 72; }));
  QCoreApplication::processEvents();
  EXPECT_EQ(Form->size(), was);
  EXPECT_EQ(Form->sPC_Client->width(), areaWas - 208) << "the page area gives up the left menu's room";
  EXPECT_TRUE(Form->rect().contains(Form->centralWidget()->geometry()));
  delete tab;
}

// 退出系统 and the close box with pages holding unsaved edits: the question
// names them in tab order; "no" keeps the window and brings the first of
// them to the front; without edits the plain question stays.
TEST_F(MainFormTest, QuittingNamesThePagesWithUnsavedEditsAndNoGoesBackToThem) {
  Form->InitMainForm();
  Form->resize(1000, 600);
  Form->show();
  for (int id : {1001, 1002, 2002}) Open(id);
  auto tab = [&](int id) { return MainOpenPage->FindTab(TMainOpenPage::TabName(mtTFrInvList, id)); };
  auto title = [&](int id) { return Form->sPC_Client->tabText(Form->sPC_Client->indexOf(tab(id))).toStdString(); };
  TMainOpenPage::PageFrame(tab(2002))->SetIsEdit(true);
  TMainOpenPage::PageFrame(tab(1002))->SetIsEdit(true);
  ASSERT_FALSE(title(1002).empty());
  ASSERT_NE(title(1002), title(2002));
  Form->sPC_Client->setCurrentIndex(0);
  struct {
    const char* what;
    std::function<void()> quit;
  } ways[] = {
      {"退出系统 of the system menu", [&] { Form->MenuAction("miPrintDialog1")->trigger(); }},
      {"the close box", [&] { Form->close(); }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.what);
    std::vector<std::string> asked;
    TModalDriver no([&](QDialog* d) {
      auto* box = qobject_cast<TFMessDlg*>(d);
      if (!box) return 0;
      asked.push_back(box->lbl_Mess->text().toStdString());
      ShowForDriving(box);
      GrabPng(box, "mw", "quit_unsaved.png");
      QTest::mouseClick(box->SBtn_Cancel, Qt::LeftButton);
      return box->result();
    });
    w.quit();
    EXPECT_EQ(asked, std::vector<std::string>{"以下单据有修改尚未保存：\n" + title(1002) + "\n" + title(2002) +
                                              "\n确定要放弃修改，退出系统吗？"});
    EXPECT_TRUE(Form->isVisible());
    EXPECT_EQ(Form->sPC_Client->currentWidget(), tab(1002)) << "back to the first unsaved page";
    EXPECT_EQ(Tabs().size(), 4u);
    GrabPng(Form.get(), "mw", "quit_declined.png");
    Form->sPC_Client->setCurrentIndex(0);
  }
  // the edits saved (or dropped): the plain question, and yes ends
  TMainOpenPage::PageFrame(tab(2002))->SetIsEdit(false);
  TMainOpenPage::PageFrame(tab(1002))->SetIsEdit(false);
  TMsgAnswers yes({true});
  Form->close();
  EXPECT_EQ(yes.Texts(), std::vector<std::string>{"确定要退出系统吗？"});
  EXPECT_FALSE(Form->isVisible());
}

// A month closed or reopened moves the book's period in the logon context;
// the status bar shows the new one at once, not after the next sign-on. The
// data layer's context moving alone changes nothing shown.
TEST_F(MainFormTest, TheStatusBarFollowsTheBooksPeriodAsSoonAsItMoves) {
  Form->InitMainForm();
  Form->resize(1280, 800);
  Form->show();
  QCoreApplication::processEvents();
  auto book = [&] { return Form->StatusPanel(2)->text().toStdString(); };
  auto moveTo = [](TUserMain& ctx, int64_t per) {
    ISuperObject row = ISuperObject::Object();
    row.SetI("ab_ID", ctx.B_ID());
    row.SetI("ab_PerNow", per);
    ctx.UpdateBooks(row);
  };
  moveTo(*UserMain, 202612);
  EXPECT_EQ(book(), "默认账套(26-12-01 -> 26-12-31)");
  moveTo(*UserMain, 202701);  // closed
  EXPECT_EQ(book(), "默认账套(27-01-01 -> 27-01-31)");
  GrabPng(Form->st_MState, "mw", "status_after_closing.png");
  moveTo(*UserMain, 202612);  // reopened
  EXPECT_EQ(book(), "默认账套(26-12-01 -> 26-12-31)");

  TUserMain other(Dir.File("lm.ini"));
  other.InitData(Reply(false, true));
  moveTo(other, 202705);
  EXPECT_EQ(book(), "默认账套(26-12-01 -> 26-12-31)") << "another context is not the one shown";
}

TEST_F(MainFormTest, ZoomSettingSetsTheDisplayLevel) {
  const struct {
    const char* zoom;
    int level;
    int dpi;
  } cases[] = {{nullptr, 1, 96}, {"1", 1, 96}, {"2", 2, 106}, {"3", 3, 116}, {"7", 1, 96}, {"大", 1, 96}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zoom ? c.zoom : "none");
    TTempDir dir;
    const QString ini = QString::fromStdString(dir.File("lm.ini"));
    if (c.zoom) QSettings(ini, QSettings::IniFormat).setValue("Main/Zoom", Q(c.zoom));
    ZoomLevel = 0;
    TfMainForm w(ini);
    EXPECT_EQ(ZoomLevel, c.level);
    EXPECT_EQ(ZoomPixelsPerInch(ZoomLevel), c.dpi);
  }
  ZoomLevel = 1;
}

TEST(ImageLists, EveryNamedPictureIsInTheIconThemeAndEveryNumberHasAPicture) {
  EnsureGuiApp();
  if (!QDir("/usr/share/icons/Adwaita").exists()) GTEST_SKIP() << "the icon theme is not installed";
  for (TImgList list : {TImgList::Module, TImgList::Menu, TImgList::Image, TImgList::Tip, TImgList::ServerUpDown}) {
    TImgLists::Pixmap(list, 0);  // settles the theme
    for (int i : TImgLists::Mapped(list))
      EXPECT_TRUE(QIcon::hasThemeIcon(QString::fromLatin1(TImgLists::IconName(list, i))))
          << TImgLists::IconName(list, i);
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(TImgLists::Pixmap(list, i).isNull()) << i;
  }
  for (int i = 1; i <= 7; ++i) EXPECT_FALSE(TImgLists::Pixmap(TImgList::Stamp, i).isNull());
  const QImage on = TImgLists::Pixmap(TImgList::ServerUpDown, 1).toImage();
  const QImage off = TImgLists::Pixmap(TImgList::ServerUpDown, 0).toImage();
  EXPECT_NE(on, off) << "the indicator's off picture differs from its on picture";
}

// After a clear (the dialog ended with 6) the home page reads its figures
// again; a dialog closed without clearing leaves it.
TEST_F(MainFormTest, AClearOfOperatingDataRefreshesTheHomePage) {
  TPageFrames::Register("TFrHome", [](QWidget* owner) -> TFrFrameParentClient* { return new TFrHomeProbe(owner); });
  SetUser(false, true);
  Form->InitMainForm();
  ASSERT_NE(dynamic_cast<TFrHomeProbe*>(Form->Home()), nullptr);
  for (bool cleared : {false, true}) {
    SCOPED_TRACE(cleared);
    TFrHomeProbe::Updates = 0;
    Dialogs.clear();
    DlgAnswer = cleared;
    Form->MenuAction("MenuItem1")->trigger();
    EXPECT_EQ(Dialogs, std::vector<std::string>{"TFClearAllData/9038"});
    EXPECT_EQ(TFrHomeProbe::Updates, cleared ? 1 : 0);
  }
}

// The clearing is done on the server and reaches the local file with the
// synchronisation its dialog asks for: from the system menu and from the
// menu of "系统设置" alike, the home page reads its figures at once and again
// when that synchronisation has run; later runs and a dialog closed without
// clearing leave it. (The server is a port where nothing answers: each run
// ends at once with nothing brought.)
TEST_F(MainFormTest, AClearRefreshesTheHomePageAgainOnceTheSynchronisationHasRun) {
  TPageFrames::Register("TFrHome", [](QWidget* owner) -> TFrFrameParentClient* { return new TFrHomeProbe(owner); });
  TRefusingPort server;
  SetServerHost(server.Host());
  TServerSync sync;
  ServerSync = &sync;
  struct TRestore {
    ~TRestore() {
      ServerSync = nullptr;
      SetServerHost("");
    }
  } restore;
  Form->InitMainForm();
  ASSERT_TRUE(PumpEventsUntil([&] { return !sync.IsRun(); }, std::chrono::seconds(60))) << "the first run after the logon";
  // the dialog, as the clearing dialog ends: the synchronisation asked for
  Menu.SetOpeners({nullptr, [this](const std::string& cls, int64_t id, const std::string&, const ISuperObject&, bool,
                                   bool) {
                     Dialogs.push_back(cls + "/" + std::to_string(id));
                     if (DlgAnswer) ServerSync->ImmedSync(true, false);
                     return DlgAnswer;
                   }});
  const std::pair<const char*, std::function<void()>> menus[] = {
      {"the system menu", [this] { Form->MenuAction("MenuItem1")->trigger(); }},
      {"the menu of 系统设置", [] { MainMenu->Open(kClearDataMenu); }},
  };
  for (const auto& [menu, open] : menus) {
    for (bool cleared : {false, true}) {
      SCOPED_TRACE(std::string(menu) + (cleared ? ", cleared" : ", closed"));
      TFrHomeProbe::Updates = 0;
      Dialogs.clear();
      DlgAnswer = cleared;
      open();
      EXPECT_EQ(Dialogs, std::vector<std::string>{"TFClearAllData/9038"});
      EXPECT_EQ(TFrHomeProbe::Updates, cleared ? 1 : 0) << "at once";
      ASSERT_TRUE(PumpEventsUntil([&] { return !sync.IsRun(); }, std::chrono::seconds(60)));
      EXPECT_EQ(TFrHomeProbe::Updates, cleared ? 2 : 0) << "once the synchronisation has run";
      sync.ImmedSync(false, false);
      ASSERT_TRUE(PumpEventsUntil([&] { return !sync.IsRun(); }, std::chrono::seconds(60)));
      EXPECT_EQ(TFrHomeProbe::Updates, cleared ? 2 : 0) << "a later run";
    }
  }
}

// A synchronisation that wrote rows of the book into the file (a fresh
// client's first run brings the company's book) makes the home page read its
// figures again, once; a run that brought nothing (the routine run every 20
// minutes and after each save) leaves it as it is. The synchroniser tells
// the window through its view when it goes idle.
TEST_F(MainFormTest, ASynchronisationThatBroughtRowsRefreshesTheHomePageOnce) {
  TPageFrames::Register("TFrHome", [](QWidget* owner) -> TFrFrameParentClient* { return new TFrHomeProbe(owner); });
  SetUser(false, true);
  Form->InitMainForm();
  ASSERT_NE(dynamic_cast<TFrHomeProbe*>(Form->Home()), nullptr);
  const TServerSyncView view = Form->SyncView();
  ASSERT_TRUE(view.Idle);
  const struct {
    const char* Case;
    std::vector<int64_t> Runs;  // rows each run wrote
    int Updates;
  } cases[] = {
      {"a routine run", {0}, 0},
      {"routine runs one after another", {0, 0, 0}, 0},
      {"a first run that brought the book", {3000}, 1},
      {"a run that brought one row, then routine runs", {1, 0, 0}, 1},
      {"two runs that each brought rows", {2, 5}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    QCoreApplication::processEvents();
    TFrHomeProbe::Updates = 0;
    for (int64_t rows : c.Runs) view.Idle(rows);
    QCoreApplication::processEvents();
    EXPECT_EQ(TFrHomeProbe::Updates, c.Updates);
  }
}

#include "uMainForm_test.moc"

namespace {

// The system menu holds the mouse while it is open, and the dialog an entry
// opens may hold it after, so the button never hears the pointer leave: it
// must not stay lit once its menu has closed elsewhere.
TEST_F(MainFormTest, TheSystemMenuButtonLetsGoOfItsHoverWhenItsMenuCloses) {
  Form->InitMainForm();
  Form->resize(1000, 600);
  Form->show();
  QCoreApplication::processEvents();
  auto* button = Form->findChild<QToolButton*>(QStringLiteral("stb_SysMenu"));
  ASSERT_NE(button, nullptr);
  QMenu* menu = button->menu();
  ASSERT_NE(menu, nullptr);
  button->setAttribute(Qt::WA_UnderMouse, true);  // the pointer came over it to open the menu
  QCursor::setPos(Form->mapToGlobal(QPoint(20, Form->height() - 20)));  // and chose an entry below
  menu->popup(button->mapToGlobal(QPoint(0, button->height())));
  QCoreApplication::processEvents();
  menu->hide();
  QCoreApplication::processEvents();
  EXPECT_FALSE(button->testAttribute(Qt::WA_UnderMouse));
  GrabPng(Form.get(), "mw", "system_menu_after_use.png");
}

}  // namespace
