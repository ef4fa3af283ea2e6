// The program-wide objects and the start-up loader, with a stand-in main
// window and page manager that record what they saw: the loader's steps
// come in order under their texts on the logon dialog, a window of the run
// that is not registered is skipped, a step that fails is undone so that
// the next load makes one synchroniser, and the screens reach the menu
// dispatcher while it exists.

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/uResoucesMain.h"
#include "core/uServerSync.h"
#include "funds/uFnAccount.h"
#include "masterdata/uDepots.h"
#include "platform/CaptionedControls.h"
#include "shell/uGlobals.h"
#include "shell/uLogon.h"
#include "shell/uLogonDBRead.h"
#include "shell/uMainMenu.h"
#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"
#include "support/GuiTest.h"
#include "support/TestDB.h"
#include "ui/uDialog.h"
#include "ui/uHintDlg.h"
#include "ui/uScreenClasses.h"

namespace {

// A logon reply of company 1 with reward points 1234.
ISuperObject Reply() {
  return ISuperObject::Parse(R"({"NeInfo": {"acc_ID": 1, "acc_Lname": "演示账户"},
    "AccBook": {"ab_ID": 1, "ab_Name": "默认账套", "ab_PerNow": 202401},
    "Afflt": {"af_ID": 1, "af_Name": "总部"}, "User": {"cn_Name": "演示"},
    "Score": {"ar_Gold": 1234}})");
}

class GlobalsTest : public ::testing::Test {
 protected:
  TTestDB Local;
  std::vector<std::string> Steps;
  QPointer<QWidget> Window;
  int PageManagers = 0;  // alive
  std::vector<std::pair<int32_t, bool>> Scores;
  std::string FailAt;  // the step that raises (once)

  void SetUp() override {
    EnsureGuiApp();
    TDlg::InstallHooks();
    RegisterLogonDBRead();
    TSharedForms::Clear();
    // two of the loader's windows; the others are not registered
    for (const char* name : {"TFPurChelInput", "TFMenuForm"})
      TSharedForms::Register(name, {[this, name] {
                               Step(name);
                               return new QWidget;
                             },
                                    nullptr});
  }
  void TearDown() override {
    FreeGlobals();
    TSharedForms::Clear();
    TDlg::RemoveHooks();
  }

  // The logon dialog, shown and done loading, as LoadMain finds it.
  Tfrm_Logon* Logon() {
    ShowLogon();
    Tfrm_Logon* d = LogonForm();
    EXPECT_TRUE(QTest::qWaitFor([d] { return d->CurrentFrame() && !d->IsWaitPanelOpen(); }, 30000));
    return d;
  }

  // The step, the text on the logon dialog and which objects exist.
  void Step(const std::string& name) {
    std::string seen = name + " | ";
    if (Tfrm_Logon* d = LogonForm()) seen += d->lbl_Tip->text().toStdString();
    if (ServerSync) seen += " | sync";
    if (RecCatalog && RecCatalog->qMenuList) seen += " catalogue";
    if (FnAccount && Depots && ResoucesMain) seen += " caches";
    if (MainMenu) seen += " menu";
    if (UserMainDB && UserMainDB->E_ID() == 1) seen += " contextDB";
    if (Window && Window->isVisible()) seen += " shown";
    Steps.push_back(seen);
    if (FailAt == name) {
      FailAt.clear();
      throw std::runtime_error(name + " failed");
    }
  }

  TMainSeams Seams() {
    TMainSeams s;
    Window = new QWidget;
    s.MainWindow = Window;
    s.InitMainForm = [this] { Step("InitMainForm"); };
    s.CreatePageManager = [this] {
      ++PageManagers;
      Step("page manager");
    };
    s.FreePageManager = [this] { --PageManagers; };
    s.FreeMainWindow = [this] { delete Window.data(); };
    s.ShowScore = [this](int32_t n, bool flash) { Scores.push_back({n, flash}); };
    return s;
  }

  // Signs on as the logon dialog does: UserMain from the reply.
  static void SignOn() {
    delete UserMain;
    UserMain = new TUserMain;
    UserMain->InitData(Reply());
  }
};

TEST_F(GlobalsTest, LoadMainBringsTheProgramUpInOrderUnderItsTexts) {
  Logon();
  AttachMainWindow(Seams());
  SignOn();
  EXPECT_EQ(Scores, (std::vector<std::pair<int32_t, bool>>{{1234, false}})) << "the reply's points at once";
  EXPECT_FALSE(GlobalsCreated());
  EXPECT_EQ(ServerSync, nullptr) << "nothing of the signed-on user before the loader";
  EXPECT_EQ(RecCatalog, nullptr);

  LoadMain();
  EXPECT_EQ(Steps, (std::vector<std::string>{
                       "page manager | 加载基础模块.. | sync",
                       "TFPurChelInput | 加载公用模块.. | sync catalogue caches menu contextDB",
                       "TFMenuForm | 加载公用模块.. | sync catalogue caches menu contextDB",
                       "InitMainForm | 初始化框架.. | sync catalogue caches menu contextDB",
                   }));
  EXPECT_TRUE(Window->isVisible()) << "shown last";
  EXPECT_EQ(Scores.size(), 1u) << "UserMainDB shows no points";
  EXPECT_EQ(UserMainDB->E_Lname(), "演示账户");
  EXPECT_NE(UserMainDB, UserMain);
  EXPECT_NE(TSharedForms::Get("TFPurChelInput"), nullptr);
  EXPECT_EQ(TSharedForms::Get("TFPurChelSel"), nullptr) << "not registered: skipped";

  // a date edit left with a text that is no date shows the message
  hsp::CapDateEdit edit;
  edit.setText("2024-13-45");
  QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(&edit, &leave);
  EXPECT_TRUE(QTest::qWaitFor(
      [] {
        TFHintDlg* tip = TFHintDlg::Existing();
        return tip && tip->lbl->text() == QStringLiteral("请输入正确格式的日期（例如：2000-01-01）");
      },
      2000));

  // loading once more (a later logon) leaves one of each, the windows of the
  // run made once
  Steps.clear();
  LoadMain();
  EXPECT_EQ(TServerSync::Instances(), 1);
  EXPECT_EQ(PageManagers, 1);
  EXPECT_EQ(Steps.size(), 2u) << "page manager, InitMainForm";

  // the screens' openings reach the dispatcher while it exists
  TFHintDlg::Instance()->lbl->clear();
  EXPECT_FALSE(TDlg::OpenMenu(9002, ISuperObject(), "", otNode));
  EXPECT_TRUE(QTest::qWaitFor(
      [] { return TFHintDlg::Existing()->lbl->text() == QStringLiteral("演示账号不能完成此项操作！"); }, 30000));
  UnloadMain();
  TFHintDlg::Existing()->lbl->clear();
  EXPECT_FALSE(TDlg::OpenMenu(9002, ISuperObject(), "", otNode));
  QTest::qWait(50);
  EXPECT_EQ(TFHintDlg::Existing()->lbl->text(), QString()) << "no dispatcher, nothing opens";
}

TEST_F(GlobalsTest, AFailedLoadIsUndoneAndTheNextLoadMakesOneOfEach) {
  struct Case {
    const char* what;
    std::function<void()> breakIt;
    std::function<void()> mend;
  };
  const std::vector<Case> cases = {
      {"the catalogue cannot be read", [this] { Local->ExecSql("ALTER TABLE s_mainmenu RENAME TO s_mainmenu_x"); },
       [this] { Local->ExecSql("ALTER TABLE s_mainmenu_x RENAME TO s_mainmenu"); }},
      {"the page manager", [this] { FailAt = "page manager"; }, nullptr},
      {"the main window's set-up", [this] { FailAt = "InitMainForm"; }, nullptr},
  };
  AttachMainWindow(Seams());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SignOn();
    c.breakIt();
    EXPECT_ANY_THROW(LoadMain());
    UnloadMain();
    EXPECT_FALSE(GlobalsCreated());
    EXPECT_EQ(TServerSync::Instances(), 0);
    EXPECT_EQ(ServerSync, nullptr);
    EXPECT_EQ(PageManagers, 0);
    for (const void* p : {static_cast<const void*>(ResoucesMain), static_cast<const void*>(Depots),
                          static_cast<const void*>(MainMenu),
                          static_cast<const void*>(RecCatalog), static_cast<const void*>(FnAccount),
                          static_cast<const void*>(UserMainDB)})
      EXPECT_EQ(p, nullptr);
    EXPECT_FALSE(Window->isVisible());

    if (c.mend) c.mend();
    LoadMain();
    EXPECT_EQ(TServerSync::Instances(), 1);
    EXPECT_EQ(PageManagers, 1);
    EXPECT_NE(MainMenu, nullptr);
    EXPECT_TRUE(Window->isVisible());
    Window->hide();
    UnloadMain();
  }
}

}  // namespace
