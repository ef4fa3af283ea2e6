// The tool-button bar on a page's panel, over the catalogue of a real
// database copy: the buttons, dividers and drop-down menus it makes with
// their names, places and clicks, the batch menu of "Bat", the name look-ups
// before and after Clear, captions changed, the overflow menu of a bar too
// wide for its page, and a picture of the bar with its drop-down open
// (/tmp/png/tc/).
#include "ui/uTool.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include <string>
#include <vector>

#include "platform/CaptionedControls.h"
#include "shell/uRecordNo.h"
#include "support/Geometry.h"
#include "support/GuiTest.h"
#include "ui/uBaseF.h"

namespace {

// New, a divider written twice, the batch drop-down with a line among its
// items, print, exit; 301 and an unknown id never show.
const char* kTree = R"([{"ID":10,"PID":0},{"ID":90,"PID":0},{"ID":90,"PID":0},
  {"ID":60,"PID":0,"Data":[{"ID":61,"PID":60},{"ID":62,"PID":60},{"ID":90,"PID":60},{"ID":64,"PID":60},
                           {"ID":65,"PID":60}]},
  {"ID":301,"PID":0},{"ID":4711,"PID":0},{"ID":90,"PID":0},{"ID":25,"PID":0},{"ID":26,"PID":0},
  {"ID":14,"PID":0},{"ID":99,"PID":0}])";

class ToolBarTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureGuiApp(); }
  void SetUp() override {
    FPrevCatalog = RecCatalog;
    RecCatalog = &FCatalog;
    host.setObjectName(QStringLiteral("spnl_TopTool"));
    host.setContentsMargins(3, 0, 0, 4);
    host.resize(760, 64);
  }
  void TearDown() override { RecCatalog = FPrevCatalog; }

  std::vector<std::string> Buttons(const TTool& t) {
    std::vector<std::string> out;
    for (auto* b : t.ToolPanel()->findChildren<hsp::SpeedButton*>(Qt::FindDirectChildrenOnly))
      out.push_back(b->objectName().toStdString());
    return out;
  }

  TTestDB db;
  TRecNo FCatalog;
  TRecNo* FPrevCatalog = nullptr;
  QFrame host;
  std::vector<std::string> clicked;
  TTool::TNotifyEvent onClick = [this](QObject* s) { clicked.push_back(s->objectName().toStdString()); };
};

// The form logic of a page whose bar is its TTool: buttons and items reach
// its ToolBtnClick; after each click "Save" is enabled only while "New" was
// the last one.
class TBarF : public TBaseF {
 public:
  TBarF(TFrFrameParentClient* f, QWidget* zBarPanel) : TBaseF(f) {
    SetTool(std::make_shared<TTool>(zBarPanel, [this](QObject* s) { OnToolBtnClick(s); }));
  }
  std::vector<std::string> names;
  bool ToolBtnClick(QObject* Sender) override {
    names.push_back(Sender->objectName().toStdString());
    return true;
  }
  void IsEnabledControl() override {
    if (FTool()) FTool()->Enabled({"Save"}, !names.empty() && names.back() == "T_New");
  }
};

}  // namespace

TEST_F(ToolBarTest, ThePagesFormLogicHoldsTheBar) {
  QWidget tab;
  auto* page = new TFrFrameParentClient(&tab);
  auto* top = new QFrame(page);
  top->resize(700, 40);
  auto logic = std::make_unique<TBarF>(page, top);
  logic->FTool()->Refresh(ISuperObject::Parse(
      R"([{"ID":10,"PID":0},{"ID":12,"PID":0},{"ID":60,"PID":0,"Data":[{"ID":61,"PID":60}]}])"));
  QTest::mouseClick(logic->FTool()->GetSpeedButton("New"), Qt::LeftButton);
  EXPECT_TRUE(logic->FTool()->GetSpeedButton("Save")->isEnabled());
  logic->FTool()->BatMenu()->actions().at(0)->trigger();
  EXPECT_FALSE(logic->FTool()->GetSpeedButton("Save")->isEnabled());
  EXPECT_EQ(logic->names, (std::vector<std::string>{"T_New", "T_BatDel"}));

  QPointer<QWidget> bar = logic->FTool()->ToolPanel();
  logic.reset();
  EXPECT_TRUE(bar.isNull()) << "the bar goes with the page's form logic";
}

TEST_F(ToolBarTest, ButtonsDividersAndTheBatchDropDown) {
  TTool tool(&host, onClick);
  ASSERT_NE(tool.ToolPanel(), nullptr);
  EXPECT_EQ(tool.ToolPanel()->objectName(), QStringLiteral("pnl_MainTool"));
  ASSERT_NE(tool.ToolPanel()->findChild<QWidget*>(QStringLiteral("pnl_MTWLine")), nullptr);
  EXPECT_EQ(tool.ToolPanel()->width(), 7) << "an empty bar";

  tool.Refresh(ISuperObject::Parse(kTree));
  // without a logon context nobody audits by hand: 保存并审核 stays away
  EXPECT_EQ(Buttons(tool), (std::vector<std::string>{"T_New", "T_Line", "T_Bat", "T_Line", "T_Print", "T_Preview",
                                                     "T_Exit"}));
  EXPECT_EQ(tool.BtnList().Length(), 9u) << "the resolved rows, SaveAdu and both dividers among them";

  // widths by the width of "测" in the panel's font, one pixel apart from 8 on
  ASSERT_GT(tool.FontW(), 0);
  int left = 8;
  for (auto* b : tool.ToolPanel()->findChildren<hsp::SpeedButton*>(Qt::FindDirectChildrenOnly)) {
    SCOPED_TRACE(b->objectName().toStdString());
    const int type = b->property("toolType").toInt();
    EXPECT_EQ(b->x(), left);
    EXPECT_EQ(b->width(), ToolBtnWidth(type, b->text().toStdString(), tool.FontW()));
    EXPECT_EQ(b->height(), tool.GetPHeight());
    left = b->geometry().right() + 2;
  }
  EXPECT_EQ(tool.ToolPanel()->width(), left) << "the bar ends one pixel after its last button";
  EXPECT_EQ(tool.GetPHeight(), 23);
  // at the foot of the host panel, at its left padding
  EXPECT_EQ(tool.ToolPanel()->x(), 3);
  EXPECT_EQ(tool.ToolPanel()->geometry().bottom(), host.height() - 4 - 1);
  host.show();
  host.resize(760, 90);
  EXPECT_EQ(tool.ToolPanel()->geometry().bottom(), 90 - 4 - 1) << "it follows the host's size";

  // the drop-down: its menu with a line, no click of its own
  hsp::SpeedButton* bat = tool.GetSpeedButton("Bat");
  ASSERT_NE(bat, nullptr);
  ASSERT_NE(bat->menu(), nullptr);
  EXPECT_EQ(bat->menu()->objectName(), QStringLiteral("TM_Bat"));
  EXPECT_EQ(bat->menu(), tool.BatMenu());
  std::vector<std::string> items;
  for (QAction* a : bat->menu()->actions()) items.push_back(a->isSeparator() ? "-" : a->text().toStdString());
  EXPECT_EQ(items, (std::vector<std::string>{"批量删除", "批量作废", "-", "批量标记", "批量备注"}));

  // clicks: buttons and menu items report themselves to the one handler
  QTest::mouseClick(tool.GetSpeedButton("New"), Qt::LeftButton);
  bat->menu()->actions().at(3)->trigger();
  QTest::mouseClick(tool.GetSpeedButton("Exit"), Qt::LeftButton);
  EXPECT_EQ(clicked, (std::vector<std::string>{"T_New", "T_BatSign", "T_Exit"}));

  // the batch menu pops up for the grid's right click
  EXPECT_TRUE(tool.ShowMenu(200, 200, 1, 2));
  EXPECT_TRUE(tool.BatMenu()->isVisible());
  tool.BatMenu()->hide();
}

// A page whose own submission uses the audit commands keeps them in a book
// that posts every save; any other bar leaves them out there.
TEST_F(ToolBarTest, AuditCommandsKeptForAPageThatSubmitsItsOwnRows) {
  TTool plain(&host, onClick);
  plain.Refresh(ISuperObject::Parse(kTree));
  const std::vector<std::string> without = Buttons(plain);
  EXPECT_EQ(std::count(without.begin(), without.end(), "T_SaveAdu"), 0);
  QFrame other;
  TTool own(&other, onClick);
  own.SetAuditAlways(true);
  own.Refresh(ISuperObject::Parse(kTree));
  const std::vector<std::string> with = Buttons(own);
  EXPECT_EQ(std::count(with.begin(), with.end(), "T_SaveAdu"), 1);
  EXPECT_EQ(with.size(), without.size() + 1);
}

TEST_F(ToolBarTest, NamesBeforeAndAfterClear) {
  TTool tool(&host, onClick);
  tool.Refresh(ISuperObject::Parse(kTree));
  struct Case {
    const char* name;
    bool isBtn;
    bool isButton;  // GetSpeedButton finds a button
  } cases[] = {
      {"Save", false, false}, {"New", true, true},      {"Bat", true, true},   {"BatDel", true, false},
      {"Line", true, true},   {"SaveAdu", false, false}, {"T_New", false, false}, {"", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(tool.IsBtn(c.name), c.isBtn);
    EXPECT_EQ(tool.GetSpeedButton(c.name) != nullptr, c.isButton);
  }

  // enabling by name, by object, and nothing for names that are not there
  tool.Enabled({"New", "BatDel", "Nothing"}, false);
  EXPECT_FALSE(tool.GetSpeedButton("New")->isEnabled());
  EXPECT_FALSE(tool.BatMenu()->actions().at(0)->isEnabled());
  EXPECT_TRUE(tool.GetSpeedButton("Exit")->isEnabled());
  tool.Enabled(tool.GetSpeedButton("New"), true);
  EXPECT_TRUE(tool.GetSpeedButton("New")->isEnabled());
  tool.Enabled(static_cast<QObject*>(nullptr), false);

  QPointer<QMenu> menu = tool.BatMenu();
  QPointer<QAction> item = menu->actions().at(0);
  tool.Clear();
  EXPECT_FALSE(tool.IsBtn("New"));
  EXPECT_FALSE(tool.IsBtn("BatDel"));
  EXPECT_EQ(tool.GetSpeedButton("New"), nullptr);
  EXPECT_TRUE(tool.ToolCon().empty());
  EXPECT_TRUE(Buttons(tool).empty());
  EXPECT_TRUE(menu.isNull() && item.isNull()) << "the menu is freed and its items with it";
  EXPECT_FALSE(tool.ShowMenu(10, 10, 1, 1)) << "no batch menu after Clear";
  tool.Enabled({"New"}, false);
  tool.SttCaption("New", "新建");

  // a null tree only clears; a tree without "Bat" has no batch menu
  tool.Refresh(ISuperObject::Parse(R"([{"ID":10,"PID":0},{"ID":99,"PID":0}])"));
  EXPECT_TRUE(tool.IsBtn("New"));
  EXPECT_FALSE(tool.ShowMenu(10, 10, 1, 1));
  tool.Refresh(ISuperObject());
  EXPECT_FALSE(tool.IsBtn("New"));
  EXPECT_EQ(tool.ToolPanel()->width(), 7);
}

TEST_F(ToolBarTest, ACaptionChangedLaysTheBarOutAgain) {
  TTool tool(&host, onClick);
  tool.Refresh(ISuperObject::Parse(kTree));
  auto* print = tool.GetSpeedButton("Print");
  auto* exit = tool.GetSpeedButton("Exit");
  const int exitLeft = exit->x();
  const int barW = tool.ToolPanel()->width();

  tool.SttCaption("Print", "打印单据");
  EXPECT_EQ(print->text(), QStringLiteral("打印单据"));
  EXPECT_EQ(print->width(), 4 * tool.FontW() + 25);
  EXPECT_EQ(exit->x(), exitLeft + 2 * tool.FontW());
  EXPECT_EQ(tool.ToolPanel()->width(), barW + 2 * tool.FontW());

  // a menu item only takes the caption
  tool.SttCaption("BatSign", "标记");
  EXPECT_EQ(tool.BatMenu()->actions().at(3)->text(), QStringLiteral("标记"));
  EXPECT_EQ(exit->x(), exitLeft + 2 * tool.FontW());
}

TEST_F(ToolBarTest, PictureOfTheBarWithItsDropDownOpen) {
  TTool tool(&host, onClick);
  tool.Refresh(ISuperObject::Parse(kTree));
  host.resize(640, 40);
  host.show();
  QCoreApplication::processEvents();
  hsp::SpeedButton* bat = tool.GetSpeedButton("Bat");
  QMenu* menu = bat->menu();
  menu->popup(bat->mapToGlobal(QPoint(0, bat->height())));
  QCoreApplication::processEvents();
  ASSERT_TRUE(menu->isVisible());

  // the panel with the menu drawn where it drops down
  QImage bar = host.grab().toImage();
  QImage open = menu->grab().toImage();
  const QPoint at = host.mapFromGlobal(menu->pos());
  QImage pic(std::max(bar.width(), at.x() + open.width()), at.y() + open.height(), QImage::Format_ARGB32);
  pic.fill(Qt::white);
  QPainter p(&pic);
  p.drawImage(0, 0, bar);
  p.drawImage(at, open);
  p.end();
  pic.save(PngDir("tc") + "tool_bar.png");
  menu->hide();

  // every button lies inside the bar, the bar inside the panel, none overlap
  QWidget* grip = tool.ToolPanel()->findChild<QWidget*>(QStringLiteral("pnl_MTWLine"));
  QWidget* prev = grip;
  for (auto* b : tool.ToolPanel()->findChildren<hsp::SpeedButton*>(Qt::FindDirectChildrenOnly)) {
    SCOPED_TRACE(b->objectName().toStdString());
    EXPECT_TRUE(Inside(b, tool.ToolPanel()));
    EXPECT_TRUE(RightOf(b, prev)) << "one after the other, right of the grip";
    if (prev != grip) {
      EXPECT_TRUE(SameRow(b, prev));
    }
    prev = b;
  }
  EXPECT_TRUE(Inside(tool.ToolPanel(), &host));
  EXPECT_GE(bat->width(), bat->sizeHint().width() - 4) << "the caption and its arrow fit";
}

namespace {

// A page on a tab of a window with its bar and an input that has the focus.
struct TKeyPage {
  explicit TKeyPage(QWidget* zTab) : page(new TFrFrameParentClient(zTab)) {
    page->resize(700, 200);
    top = new QFrame(page);
    top->resize(700, 40);
    input = new QLineEdit(page);
    input->move(10, 60);
  }
  TFrFrameParentClient* page;
  QFrame* top;
  QLineEdit* input;
};

// Two such pages on two tabs of a window, each with its bar of zTree: tab A
// in front with the focus on its input, tab B behind it.
struct TTwoTabs {
  TTwoTabs(TTool::TNotifyEvent zOnClickA, const char* zTree)
      : tabA(new QWidget(&window)),
        tabB(new QWidget(&window)),
        a(tabA),
        b(tabB),
        toolA(a.top, std::move(zOnClickA)),
        toolB(b.top, [this](QObject* s) { clickedB.push_back(s->objectName().toStdString()); }) {
    window.resize(720, 240);
    toolA.Refresh(ISuperObject::Parse(zTree));
    toolB.Refresh(ISuperObject::Parse(zTree));
    tabB->hide();  // behind tab A
    window.show();
    QApplication::setActiveWindow(&window);
    a.input->setFocus();
    QCoreApplication::processEvents();
  }
  QWidget window;
  QWidget* tabA;
  QWidget* tabB;
  TKeyPage a, b;
  std::vector<std::string> clickedB;
  TTool toolA, toolB;
};

}  // namespace

// The commands with a key run by it while the focus is on the page of the
// bar, only when enabled, and only on the page shown; tips and menu items
// name the keys, and no two commands share one.
TEST_F(ToolBarTest, KeysRunTheirCommandsOnThePageShown) {
  TTwoTabs t(onClick, R"([{"ID":10,"PID":0},{"ID":12,"PID":0},{"ID":13,"PID":0},{"ID":25,"PID":0},{"ID":26,"PID":0},
    {"ID":60,"PID":0,"Data":[{"ID":61,"PID":60},{"ID":25,"PID":60}]},{"ID":99,"PID":0}])");
  QWidget *tabA = t.tabA, *tabB = t.tabB;
  TKeyPage &a = t.a, &b = t.b;
  TTool &toolA = t.toolA, &toolB = t.toolB;
  std::vector<std::string>& clickedB = t.clickedB;

  struct TCase {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char* button;
    const char* tip;
  } cases[] = {
      {Qt::Key_N, Qt::ControlModifier, "T_New", "新增 (Ctrl+N)"},
      {Qt::Key_S, Qt::ControlModifier, "T_Save", "保存 (Ctrl+S)"},
      {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, "T_SaveNew", "保存并新增 (Ctrl+Shift+S)"},
      {Qt::Key_P, Qt::ControlModifier, "T_Print", "打印 (Ctrl+P)"},
      {Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier, "T_Preview", "预览 (Ctrl+Shift+P)"},
      {Qt::Key_W, Qt::ControlModifier, "T_Exit", "退出 (Ctrl+W)"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.button);
    clicked.clear();
    QTest::keyClick(a.input, c.key, c.mods);
    EXPECT_EQ(clicked, std::vector<std::string>{c.button});
    hsp::SpeedButton* btn = toolA.GetSpeedButton(std::string(c.button).substr(2));
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(btn->toolTip().toStdString(), c.tip);
  }
  EXPECT_TRUE(clickedB.empty()) << "the page behind its tab hears no key";
  // the tip as the user sees it over 保存
  hsp::SpeedButton* save = toolA.GetSpeedButton("Save");
  QToolTip::showText(save->mapToGlobal(QPoint(4, save->height())), save->toolTip(), save);
  QCoreApplication::processEvents();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits("QTipLabel") && w->isVisible()) GrabPng(w, "tc", "tool_key_tip.png");
  GrabPng(a.page, "tc", "tool_keys_page.png");
  QToolTip::hideText();
  // a menu item names its key beside its caption (the button's key runs the button)
  QStringList items;
  for (QAction* act : toolA.BatMenu()->actions()) items << act->text();
  EXPECT_EQ(items, (QStringList{QStringLiteral("批量删除"), QStringLiteral("打印\tCtrl+P")}));
  EXPECT_TRUE(toolA.GetSpeedButton("Bat")->toolTip().isEmpty()) << "no key, no tip";

  // a disabled command does nothing; enabled again it runs
  clicked.clear();
  toolA.Enabled({"Save"}, false);
  QTest::keyClick(a.input, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(clicked.empty());
  toolA.Enabled({"Save"}, true);
  QTest::keyClick(a.input, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(clicked, std::vector<std::string>{"T_Save"});

  // the other tab to the front: its bar hears the keys
  clicked.clear();
  tabA->hide();
  tabB->show();
  b.input->setFocus();
  QCoreApplication::processEvents();
  QTest::keyClick(b.input, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(clicked.empty());
  EXPECT_EQ(clickedB, std::vector<std::string>{"T_Save"});

  // the bar cleared takes its keys with it
  toolB.Clear();
  clickedB.clear();
  QTest::keyClick(b.input, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(clickedB.empty());
}

// The buttons take no focus: F6 on the page pops up every command of the
// bar under it, in the bar's order (a drop-down as its menu, dividers as
// lines), its first enabled item lit, whether the bar shows them all or not;
// the keys then run an item as a click on its button does, a disabled
// button's item is disabled, and the page behind its tab hears no F6.
TEST_F(ToolBarTest, F6ListsEveryCommandOfTheBarAsAMenu) {
  TTwoTabs t(onClick, kTree);
  TKeyPage& a = t.a;
  TTool &toolA = t.toolA, &toolB = t.toolB;
  auto items = [](QMenu* m) {
    std::vector<std::string> out;
    for (QAction* act : m->actions())
      out.push_back(act->isSeparator() ? "-" : act->menu() ? "menu:" + act->text().toStdString() : act->objectName().toStdString());
    return out;
  };
  const std::vector<std::string> all{"T_New", "-", "menu:批量操作", "-", "T_Print", "T_Preview", "T_Exit"};
  for (const int width : {700, 120}) {
    SCOPED_TRACE(width);
    a.top->resize(width, 40);
    QCoreApplication::processEvents();
    toolA.Enabled({"New"}, false);
    QTest::keyClick(a.input, Qt::Key_F6);
    QCoreApplication::processEvents();
    QMenu* menu = toolA.CommandMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible()) << "F6 pops the commands up";
    EXPECT_EQ(items(menu), all);
    ASSERT_NE(menu->activeAction(), nullptr);
    EXPECT_EQ(menu->activeAction()->text(), QStringLiteral("批量操作")) << "the first enabled item lit";
    EXPECT_FALSE(menu->actions().at(0)->isEnabled()) << "新增 disabled as its button";
    EXPECT_TRUE(Below(menu->geometry(), QRect(toolA.ToolPanel()->mapToGlobal(QPoint(0, 0)), toolA.ToolPanel()->size())));
    // Down twice to 打印 (over the line), Enter: as a click on it
    clicked.clear();
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(clicked, std::vector<std::string>{"T_Print"});
    toolA.Enabled({"New"}, true);
  }
  EXPECT_TRUE(t.clickedB.empty());
  EXPECT_FALSE(toolB.CommandMenu()->isVisible()) << "the page behind its tab hears no F6";
  // a bar cleared has no command and no key
  toolA.Clear();
  QTest::keyClick(a.input, Qt::Key_F6);
  QCoreApplication::processEvents();
  EXPECT_FALSE(toolA.CommandMenu()->isVisible());
}

TEST_F(ToolBarTest, NoTwoCommandsShareAKey) {
  std::map<std::string, std::string> owner;
  std::function<void(const ISuperObject&)> walk = [&](const ISuperObject& rows) {
    for (const ISuperObject& r : TJons::Arr(rows)) {
      const std::string name = TJons::S(r, "tl_Name"), key = ToolBtnKey(name);
      if (!key.empty()) {
        auto [it, fresh] = owner.emplace(key, name);
        EXPECT_TRUE(fresh || it->second == name) << key << ": " << it->second << " and " << name;
      }
      walk(r.A("Data"));
    }
  };
  walk(FCatalog.ToolBtn());
  EXPECT_EQ(owner.size(), 6u) << "新增, 保存, 保存并新增, 打印, 预览, 退出 each have a key";
}

// A page narrower than even the compact bar: the buttons that find no room
// leave the bar for the overflow menu "»" at its end, each item working as
// its button does; as the page widens they come back.
TEST_F(ToolBarTest, ButtonsWithoutRoomGoToTheOverflowMenu) {
  TTool tool(&host, onClick);
  tool.Refresh(ISuperObject::Parse(kTree));
  host.show();
  const std::vector<std::string> all = Buttons(tool);
  const int full = tool.ToolPanel()->width();
  ASSERT_NE(tool.MoreButton(), nullptr);
  ASSERT_NE(tool.MoreMenu(), nullptr);

  // What stands on the bar and what the overflow menu holds (its lines as
  // "-", a drop-down as its caption).
  auto onBar = [&] {
    std::vector<std::string> out;
    for (const std::string& n : all)
      if (auto* b = tool.ToolPanel()->findChild<hsp::SpeedButton*>(QString::fromStdString(n));
          b && b->isVisibleTo(&host) && b->property("toolType").toInt() != kToolBtnDivider)
        out.push_back(n);
    return out;
  };
  auto inMenu = [&] {
    std::vector<std::string> out;
    for (QAction* a : tool.MoreMenu()->actions())
      out.push_back(a->isSeparator() ? "-" : a->menu() ? "menu:" + a->text().toStdString() : a->objectName().toStdString());
    return out;
  };

  struct Case {
    int hostWidth;
    std::vector<std::string> bar;   // shown buttons, dividers left out
    std::vector<std::string> menu;  // the overflow menu
  } cases[] = {
      {full + 10, {"T_New", "T_Bat", "T_Print", "T_Preview", "T_Exit"}, {}},
      {full - 20, {"T_New", "T_Bat", "T_Print", "T_Preview", "T_Exit"}, {}},  // compact
      {tool.FontW() * 9 + 90, {"T_New", "T_Bat", "T_Print"}, {"T_Preview", "T_Exit"}},
      {tool.FontW() * 2 + 60, {"T_New"}, {"menu:批量操作", "-", "T_Print", "T_Preview", "T_Exit"}},
      {40, {}, {"T_New", "-", "menu:批量操作", "-", "T_Print", "T_Preview", "T_Exit"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hostWidth);
    host.resize(c.hostWidth, 64);
    QCoreApplication::processEvents();
    EXPECT_EQ(onBar(), c.bar);
    EXPECT_EQ(inMenu(), c.menu);
    EXPECT_EQ(tool.MoreButton()->isVisibleTo(&host), !c.menu.empty());
    // what is shown lies whole inside the page, the overflow button last
    EXPECT_TRUE(Inside(tool.ToolPanel(), &host));
    for (auto* b : tool.ToolPanel()->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
      if (b->isVisibleTo(&host)) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_TRUE(Inside(b, tool.ToolPanel()));
        if (b != tool.MoreButton() && tool.MoreButton()->isVisibleTo(&host)) {
          EXPECT_TRUE(LeftOf(b, tool.MoreButton()));
        }
      }
  }

  // the items work as their buttons: a plain one reports its button, a
  // drop-down's items report themselves, a disabled button's item does nothing
  host.resize(40, 64);
  QCoreApplication::processEvents();
  tool.Enabled({"Preview"}, false);
  tool.MoreMenu()->popup(tool.MoreButton()->mapToGlobal(QPoint(0, tool.MoreButton()->height())));
  QCoreApplication::processEvents();
  ASSERT_TRUE(tool.MoreMenu()->isVisible());
  QAction* preview = tool.MoreMenu()->findChild<QAction*>(QStringLiteral("T_Preview"));
  ASSERT_NE(preview, nullptr);
  EXPECT_FALSE(preview->isEnabled()) << "the item follows its button's state when the menu opens";
  tool.MoreMenu()->hide();
  clicked.clear();
  for (QAction* a : tool.MoreMenu()->actions())
    if (a->objectName() == QStringLiteral("T_Exit") || a->objectName() == QStringLiteral("T_Preview")) a->trigger();
  tool.BatMenu()->actions().at(3)->trigger();
  EXPECT_EQ(clicked, (std::vector<std::string>{"T_Exit", "T_BatSign"}));

  // a shortcut of a button in the overflow menu still works, once
  tool.GetSpeedButton("Exit")->setShortcut(QKeySequence(Qt::Key_F12));
  tool.UpdatePost();
  QApplication::setActiveWindow(&host);
  clicked.clear();
  QTest::keyClick(&host, Qt::Key_F12);
  EXPECT_EQ(clicked, (std::vector<std::string>{"T_Exit"}));

  // wide again: every button back on the bar, the menu empty
  host.resize(full + 10, 64);
  QCoreApplication::processEvents();
  EXPECT_EQ(onBar(), (std::vector<std::string>{"T_New", "T_Bat", "T_Print", "T_Preview", "T_Exit"}));
  EXPECT_TRUE(tool.MoreMenu()->actions().isEmpty());
  EXPECT_FALSE(tool.MoreButton()->isVisibleTo(&host));
  clicked.clear();
  QTest::keyClick(&host, Qt::Key_F12);
  // a button's own shortcut clicks it after its pressed look
  EXPECT_TRUE(QTest::qWaitFor([this] { return !clicked.empty(); }, 10000));
  EXPECT_EQ(clicked, (std::vector<std::string>{"T_Exit"})) << "the button's own shortcut, back on the bar";
}
