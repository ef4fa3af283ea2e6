// The first window's page control: page frames open as tabs by the page
// protocol (created by class name with the tab as owner, named "Fr" + tab
// name, Init, Action when the tab comes to the front, ShowPage when the page
// is opened again), close through ClosePage (the close button, the page's own
// request, a refusal keeping the tab), are freed by deferred deletion, and a
// page that cannot be built leaves no tab behind.
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/uFirstForm.h"
#include "core/uSQLMerge.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "support/TestDB.h"
#include "ui/uControlFun.h"
#include "ui/uFrameParentClient.h"

namespace {

std::vector<std::string> gLog;
int gAlive = 0;

// A page that writes each step of the protocol it receives to gLog as
// "<frame name> <step>".
class TFrProbe : public TFrFrameParentClient {
  Q_OBJECT
 public:
  explicit TFrProbe(QWidget* owner) : TFrFrameParentClient(owner) { ++gAlive; }
  ~TFrProbe() override { --gAlive; }
  void Init(const ISuperObject& p) override { Log("Init " + p.S("CrrnID")); }
  void ShowPage(const ISuperObject& p) override { Log("ShowPage " + p.S("CrrnID")); }
  void Action() override {
    TFrFrameParentClient::Action();
    Log("Action");
  }
  void ClosePage(bool& IsClose) override {
    TFrFrameParentClient::ClosePage(IsClose);
    Log(IsClose ? "ClosePage yes" : "ClosePage no");
  }

 private:
  void Log(const std::string& step) { gLog.push_back(objectName().toStdString() + " " + step); }
};

// A page whose Init raises.
class TFrBroken : public TFrProbe {
  Q_OBJECT
 public:
  using TFrProbe::TFrProbe;
  void Init(const ISuperObject&) override { throw std::runtime_error("读取页面数据失败"); }
};

ISuperObject Parm(int typeID, const std::string& id) {
  ISuperObject p = ISuperObject::Object();
  p.SetI("TypeID", typeID);
  p.SetS("CrrnID", id);
  p.SetI("OpenType", 0);
  p.SetNull("Data");
  return p;
}

// The log since the last call.
std::vector<std::string> Steps() {
  std::vector<std::string> out;
  out.swap(gLog);
  return out;
}

void DeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class FirstForm : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApp();
    TPageFrames::Clear();
    RegisterPageFrame<TFrProbe>();
    RegisterPageFrame<TFrBroken>();
    gLog.clear();
    first = std::make_unique<TFFirstForm>();
    first->show();
  }
  void TearDown() override {
    first.reset();
    DeferredDeletes();
    EXPECT_EQ(gAlive, 0) << "every page is freed with the window";
    TPageFrames::Clear();
  }
  QTabWidget* Tabs() { return first->pgc_Main; }
  std::string TabName(int i) { return Tabs()->widget(i)->objectName().toStdString(); }

  TTestDB db;
  std::unique_ptr<TFFirstForm> first;
};

TEST_F(FirstForm, PagesOpenAsTabsByTheProtocol) {
  EXPECT_EQ(first->windowTitle(), QStringLiteral("珑禾●恒算宝V9"));
  EXPECT_EQ(TCon::MainForm(), first.get());

  TFrFrameParentClient* a = first->OpenPage("TFrProbe", "mtTFrProbe1001", Parm(1001, "A"), "采购订单");
  ASSERT_NE(a, nullptr);
  QWidget* tabA = Tabs()->widget(0);
  EXPECT_EQ(TabName(0), "mtTFrProbe1001");
  EXPECT_EQ(Tabs()->tabText(0), QStringLiteral("采购订单"));
  EXPECT_EQ(a->objectName(), QStringLiteral("FrmtTFrProbe1001"));
  EXPECT_EQ(a->parentWidget(), tabA) << "the tab owns the frame";
  EXPECT_EQ(a->TabSheet(), tabA);
  EXPECT_EQ(TFFirstForm::PageFrame(tabA), a);
  QCoreApplication::processEvents();
  EXPECT_EQ(a->geometry(), tabA->rect()) << "the frame fills its tab";
  // The first tab comes to the front while it is added: Action follows Init all the same, once.
  EXPECT_EQ(Steps(), (std::vector<std::string>{"FrmtTFrProbe1001 Init A", "FrmtTFrProbe1001 Action"}));

  // Each step: what is opened or clicked, and the protocol steps it gives.
  struct Case {
    const char* what;
    std::function<void()> step;
    std::vector<std::string> want;
  };
  const std::vector<Case> cases = {
      {"a second page", [&] { first->OpenPage("TFrProbe", "mtTFrProbe1002", Parm(1002, "B")); },
       {"FrmtTFrProbe1002 Init B", "FrmtTFrProbe1002 Action"}},
      {"the first tab clicked", [&] { QTest::mouseClick(Tabs()->tabBar(), Qt::LeftButton, {},
                                                        Tabs()->tabBar()->tabRect(0).center()); },
       {"FrmtTFrProbe1001 Action"}},
      {"the second page opened again from the first",
       [&] { first->OpenPage("TFrProbe", "mtTFrProbe1002", Parm(1002, "C")); },
       {"FrmtTFrProbe1002 ShowPage C", "FrmtTFrProbe1002 Action"}},
      {"the page in front opened again", [&] { first->OpenPage("TFrProbe", "mtTFrProbe1002", Parm(1002, "D")); },
       {"FrmtTFrProbe1002 ShowPage D"}},
  };
  for (const Case& c : cases) {
    c.step();
    EXPECT_EQ(Steps(), c.want) << c.what;
  }
  EXPECT_EQ(Tabs()->count(), 2) << "a page opened again keeps its one tab";
  first->grab().save(PngDir("app") + "first_window_tabs.png");
}

TEST_F(FirstForm, ClosingAsksThePageAndFreesTheTabLater) {
  auto* a = first->OpenPage("TFrProbe", "mtTFrProbe1001", Parm(1001, "A"));
  auto* b = first->OpenPage("TFrProbe", "mtTFrProbe1002", Parm(1002, "B"));
  ASSERT_TRUE(a && b);
  Steps();

  // An edited page answered "取消" keeps its tab, with the page's question.
  b->SetIsEdit(true);
  {
    TMsgAnswers answers({false});
    emit Tabs()->tabCloseRequested(1);
    ASSERT_EQ(answers.Texts(), (std::vector<std::string>{"确定要放弃修改，关闭本单据吗？"}));
  }
  EXPECT_EQ(Tabs()->count(), 2);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"FrmtTFrProbe1002 ClosePage no"}));

  // Answered yes, through the tab's close button: the tab leaves, the tab in
  // front gets Action, and the frame is freed only by deferred deletion.
  QPointer<TFrFrameParentClient> gone = b;
  {
    TMsgAnswers answers({true});
    auto* btn = Tabs()->tabBar()->tabButton(1, QTabBar::RightSide);
    ASSERT_NE(btn, nullptr);
    QTest::mouseClick(btn, Qt::LeftButton);
  }
  EXPECT_EQ(Tabs()->count(), 1);
  EXPECT_EQ(TabName(0), "mtTFrProbe1001");
  EXPECT_EQ(Steps(), (std::vector<std::string>{"FrmtTFrProbe1002 ClosePage yes", "FrmtTFrProbe1001 Action"}));
  EXPECT_FALSE(gone.isNull()) << "not freed inside the handler that closed it";
  DeferredDeletes();
  EXPECT_TRUE(gone.isNull());
  EXPECT_EQ(gAlive, 1);

  // The page's own request goes through the first window.
  QPointer<TFrFrameParentClient> self = a;
  EXPECT_TRUE(a->FreeTabSheet());
  EXPECT_EQ(Tabs()->count(), 0);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"FrmtTFrProbe1001 ClosePage yes"}));
  DeferredDeletes();
  EXPECT_TRUE(self.isNull());
}

TEST_F(FirstForm, APageThatCannotBeBuiltLeavesNoTab) {
  auto* a = first->OpenPage("TFrProbe", "mtTFrProbe1001", Parm(1001, "A"));
  ASSERT_NE(a, nullptr);
  Steps();
  EXPECT_EQ(first->OpenPage("TFrPurEdit", "mtTFrPurEdit1", Parm(1, "")), nullptr) << "not registered";
  EXPECT_EQ(first->OpenPage("TFrBroken", "mtTFrBroken2", Parm(2, "")), nullptr) << "Init raised";
  EXPECT_EQ(Tabs()->count(), 1);
  EXPECT_EQ(Tabs()->currentWidget(), a->TabSheet());
  EXPECT_EQ(first->FindTab("mtTFrBroken2"), nullptr);
  EXPECT_EQ(gAlive, 1) << "the broken frame is freed with its tab";
  EXPECT_TRUE(Steps().empty()) << "no Action for the page in front";

  ISuperObject rows = db->GetRows(diErr, "1 = 1", "err_Text, err_node");
  std::vector<std::string> texts;
  for (const ISuperObject& r : rows.Elements()) texts.push_back(r.S("err_Text") + " | " + r.S("err_node"));
  EXPECT_EQ(texts, (std::vector<std::string>{"Class TFrPurEdit not found | OpenPage",
                                             "读取页面数据失败 | OpenPage"}));
}

TEST_F(FirstForm, ClosingTheWindowFreesItsPages) {
  QPointer<TFrFrameParentClient> a = first->OpenPage("TFrProbe", "mtTFrProbe1001", Parm(1001, "A"));
  ASSERT_FALSE(a.isNull());
  first.reset();
  EXPECT_TRUE(a.isNull());
  EXPECT_EQ(TCon::MainForm(), nullptr);
  // Without the window a page closing by itself is freed all the same.
  auto* tab = new QWidget;
  auto* lone = new TFrProbe(tab);
  EXPECT_TRUE(lone->FreeTabSheet());
  DeferredDeletes();
}

}  // namespace

#include "uFirstForm_test.moc"
