// A seller on screen: a user whose group may only sell clicks through the
// top menus, their quick "new" buttons, the left menu and the home page's
// guide tiles, offscreen on a copy of the shipped database. Every entry is
// shown; what the group grants opens, what it does not grant opens nothing
// and says "权限不足，请联系管理员！" — never silence. The dispatcher is the
// program's own (TMainMenu with a page manager and dialogs that only record
// what they were asked), reached from the tiles as the program reaches it.
// Pictures go to /tmp/png/rights/.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "reports/uHomeMenuBtn.h"
#include "shell/uMenuForm.h"
#include "shell/uMenuLeftBar.h"
#include "shell/uMenuTopBar.h"
#include "support/GuiTest.h"
#include "support/MenuWorld.h"
#include "support/TestTips.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"

namespace {

const QString kPng = QStringLiteral("rights");
const std::string kNoRight = "权限不足，请联系管理员！";

// The functions of the 销售 menu (main menu 3), and nothing else.
std::string SellerRole(const TRecNo& zCat) {
  std::string map;
  for (const ISuperObject& row : zCat.RecGNo())
    if (row.I("reg_MenuID") == 3) map += (map.empty() ? "" : ",") + ("\\\"" + row.S("reg_ID") + "\\\":1");
  return "{\"prv_Re\":\"{" + map + "}\"}";
}

// A main window stand-in with the top menu bar and its drop-down form; the
// tiles and screens reach the dispatcher through TDlg::OpenMenu.
struct TSellerWindow {
  QWidget win;
  QWidget* top;
  QToolButton* hide;
  TFMenuForm* form;
  std::unique_ptr<TMenuTopBar> bar;

  TSellerWindow() {
    win.resize(1100, 720);
    top = new QWidget(&win);
    top->setGeometry(0, 0, 1100, 26);
    hide = new QToolButton(top);
    hide->setGeometry(0, 0, 26, 26);
    form = new TFMenuForm(&win);
    bar = std::make_unique<TMenuTopBar>(top, hide, form);
    TCon::SetMainForm(&win);
    TDlg::SetOpenMenuHook([](int id, const ISuperObject& data, const std::string& crrn, TOpenType ot) {
      return MainMenu && MainMenu->Open(id, crrn, ot, data);
    });
    win.show();
    QApplication::setActiveWindow(&win);
    bar->InitTopMenu();
  }
  ~TSellerWindow() {
    TDlg::SetOpenMenuHook(nullptr);
    bar.reset();
    TCon::SetMainForm(nullptr);
  }
  // Drops the menu down and clicks the named control on it.
  void Click(int64_t zMenu, const char* zName) {
    QTest::mouseClick(bar->MenuButton(zMenu), Qt::LeftButton);
    ASSERT_TRUE(form->isVisible()) << zMenu;
    auto* b = form->findChild<QWidget*>(zName);
    ASSERT_NE(b, nullptr) << zName;
    QTest::mouseClick(b, Qt::LeftButton);
  }
};

class RightsScreens : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureGuiApp(); }
};

}  // namespace

TEST_F(RightsScreens, ASellersMenusShowEveryEntryAndRefuseWhatTheGroupDoesNotGrantWithTheTip) {
  TMenuWorld w;
  w.SignOn(1001, SellerRole(w.Cat));
  TSellerWindow t;
  // every main menu is there, 采购 with every entry
  for (int64_t menu : {0, 1, 2, 3, 5, 6, 9, 10}) EXPECT_NE(t.bar->MenuButton(menu), nullptr) << menu;
  QTest::mouseClick(t.bar->MenuButton(2), Qt::LeftButton);
  for (const char* name : {"btn_1001", "btn_1002", "btn_s103", "btn_1106"})
    EXPECT_NE(t.form->findChild<QWidget*>(name), nullptr) << name;
  GrabPng(t.form, kPng, "seller_menu2.png");
  t.form->close();

  struct Case {
    int64_t menu;
    const char* control;
    std::vector<TOpened> opened;  // empty: refused
  } cases[] = {
      {2, "btn_1002", {}},                                   // 采购入库
      {2, "btn_s103", {}},                                   // its "+"
      {5, "btn_3101", {}},                                   // 库存余额表
      {5, "btn_s299", {}},                                   // 调拨单 "+"
      {6, "btn_s601", {}},                                   // 收款单 "+"
      {9, "btn_9003", {}},                                   // 仓库设置
      {10, "btn_9002", {}},                                  // 用户维护
      {10, "btn_9034", {}},                                  // 初始化向导
      {3, "btn_2002", {{"mtTFrInvList", 2002}}},             // 销售出库
      {3, "btn_s203", {{"mtTFrPurEdit", 203}}},              // its "+"
      {3, "btn_2107", {{"mtTFrInvList", 2107}}},             // 销售利润表
  };
  for (const Case& c : cases) {
    w.Opened.clear();
    TipLog tips;
    t.Click(c.menu, c.control);
    EXPECT_FALSE(t.form->isVisible()) << c.control;
    EXPECT_EQ(w.Opened, c.opened) << c.control;
    EXPECT_EQ(tips.tips, c.opened.empty() ? std::vector<std::string>{kNoRight} : std::vector<std::string>{})
        << c.control;
  }

  // the left menu's section of 采购: the same verdicts
  TFrMenuLeftBar left;
  left.resize(200, 100);
  left.show();
  left.CreateMenus(2);
  for (const char* name : {"btn_1002", "btn_s103"}) {
    w.Opened.clear();
    TipLog tips;
    auto* b = left.spnl_Menu->findChild<QWidget*>(name);
    ASSERT_NE(b, nullptr) << name;
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(w.Opened.empty()) << name;
    EXPECT_EQ(tips.tips, std::vector<std::string>{kNoRight}) << name;
  }
}

TEST_F(RightsScreens, TheGuideTilesOfASellerSayWhyTheyOpenNothing) {
  TMenuWorld w;
  w.SignOn(1001, SellerRole(w.Cat));
  TSellerWindow t;
  TFrHomeMenuBtn guide;
  guide.resize(900, 600);
  guide.show();
  GrabPng(&guide, kPng, "seller_guide.png");
  // the six tiles of functions: 初始化向导, 仓库设置, 商品维护, 供应商维护,
  // 客户维护, 用户维护, none of them the seller's
  ASSERT_GE(guide.Buttons().size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    QPushButton* tile = guide.Buttons()[i];
    w.Opened.clear();
    TipLog tips;
    QTest::mouseClick(tile, Qt::LeftButton);
    EXPECT_TRUE(w.Opened.empty()) << tile->text().toStdString();
    EXPECT_EQ(tips.tips, std::vector<std::string>{kNoRight}) << tile->text().toStdString();
  }
  // an administrator's tiles open
  w.SignOn(1001, cAdminRole);
  w.Opened.clear();
  TipLog tips;
  QTest::mouseClick(guide.Buttons()[5], Qt::LeftButton);  // 用户维护
  EXPECT_EQ(w.Opened, (std::vector<TOpened>{{"mtTFrInvList", 9002}}));
  EXPECT_TRUE(tips.tips.empty());
}
