// The permission-group editor offscreen against the real server binary, on a
// copy of the database signed on as the demo company's main user: ticks on
// two menu pages survive a save and a reopen; price bits the group page does
// not show and an entry of kind 99 survive a save; an empty name is refused
// before anything is sent; a copy keeps scope and rights under a new id; the
// list route refuses the administrator group; a clerk of a group signs on
// with its rights, also after they changed. Pictures go to
// /tmp/png/RoleEdit/.
#include "shell/uRoleEdit.h"

#include <QCheckBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uSQLiteDB.h"
#include "shell/uRoleRoute.h"
#include "shell/uShellRoutes.h"
#include "shell/uUserEditC.h"
#include "shell/uUserMain.h"
#include "support/GuiTest.h"
#include "support/StandInServer.h"
#include "support/TestTips.h"
#include "ui/uListView.h"

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// Text as an input method commits it.
void Commit(QWidget* w, const QString& text) {
  // The commit string goes in at the cursor and replaces a selection, as in any Qt line edit, so
  // text already in the field is not cleared first.
  w->setFocus();
  QInputMethodEvent e;
  e.setCommitString(text);
  QApplication::sendEvent(w, &e);
}

// A click on the choice's box, as a user makes it.
void ClickBox(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(8, b->height() / 2)); }

// Runs the event loop until the dialog's wait is closed, for at most 60 seconds, and returns false
// on a timeout. True says that the wait has ended, not that the save succeeded, so the callers
// check the stored group or its id afterwards. Call it after the click on save: with no wait open
// it returns at once.
bool WaitSaved(TFRoleEdit& dlg) {
  return QTest::qWaitFor([&] { return !dlg.IsWaitOpen(); }, 60000);
}

// The company's groups as the local list reads them.
ISuperObject Groups() { return DataPostEx.Exe("UserDBRead", "ExReadRoleList", ISuperObject::Object(), false); }
// Reads the list again on each call, so it sees what is stored at that moment and not what a
// dialog holds. The tests take IsObject() on the result as "found".
ISuperObject GroupNamed(const char* zName) { return TJons::GetJArrRow("prv_Name", zName, Groups()); }

// Fixture that gives each test its own demo server and drives the dialog through its widgets. The
// page helpers return what the dialog shows at the moment of the call, so a page has to be fetched
// again after a switch.
class RoleEditor : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Qt needs the application object before the first widget is built, and one serves the whole
    // suite.
    EnsureGuiApp();
    RegisterShellRoutes();
  }
  void SetUp() override { Demo = std::make_unique<TDemoServer>(); }
  // The dialogs are locals of the test bodies, so they are gone before the server is dropped here.
  void TearDown() override { Demo.reset(); }

  // An empty zID opens a new group, and zIsCopy opens the group of that id as a copy. A failed
  // ASSERT leaves this helper only and not the calling test.
  static void Open(TFRoleEdit& dlg, const std::string& zID, bool zIsCopy = false) {
    ASSERT_TRUE(dlg.ReadData_(zID, nullptr, 952, zIsCopy));
    dlg.show();
    // Lets the events queued by show() run before a test clicks into the window.
    QCoreApplication::processEvents();
  }
  // The casts give null when the current page is of the other kind, so these two getters also tell
  // which kind of page is shown.
  static TFrRoleFrameMain* MainPage(TFRoleEdit& dlg) { return qobject_cast<TFrRoleFrameMain*>(dlg.Page()); }
  static TFrRoleFrameList* ListPage(TFRoleEdit& dlg) { return qobject_cast<TFrRoleFrameList*>(dlg.Page()); }
  // Opens the menu page by its button, as a user does, and ends its slide.
  static TFrRoleFrameList* Menu(TFRoleEdit& dlg, int zMenuID) {
    QTest::mouseClick(dlg.MenuButton(zMenuID), Qt::LeftButton);
    // Jumping to the end of the animation puts the page at its final place without waiting in real
    // time. Without it the position check and the pictures could catch the page halfway.
    if (dlg.Slide()) dlg.Slide()->setCurrentTime(dlg.Slide()->duration());
    return ListPage(dlg);
  }
  // The ids of the functions ticked on a page, and ticks by id.
  static std::set<int64_t> Ticked(TFrRoleFrameList* page) {
    // A set, so that comparisons do not depend on the order of the rows on the page.
    std::set<int64_t> out;
    for (int i = 0; i < page->List()->RowCount(); ++i)
      if (page->List()->getRowCheck(i)) out.insert(page->List()->getDataRow(i).I("reg_ID"));
    return out;
  }
  // Flips the tick and does not set it: a second call for the same function takes the tick away
  // again. It relies on item i of the tree showing data row i of the list.
  static void Tick(TFrRoleFrameList* page, int64_t zRegID) {
    for (int i = 0; i < page->lvMain->topLevelItemCount(); ++i) {
      QTreeWidgetItem* item = page->lvMain->topLevelItem(i);
      if (page->List()->getDataRow(i).I("reg_ID") == zRegID) {
        item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        return;
      }
    }
    // Reached when no row has the id. The failure is recorded, but the test goes on.
    ADD_FAILURE() << "no function " << zRegID << " on the page";
  }
  // The functions a menu page is expected to show, read straight from the local table. Ordering by
  // reg_Idx makes an index such as sales[1] name the same function on each call, and the size
  // serves as the total in the page's counter.
  static std::vector<int64_t> FunctionsOf(int zMenuID) {
    std::vector<int64_t> out;
    const ISuperObject rows = SQLiteDB->ExecQry("SELECT reg_ID FROM s_recordnog WHERE State = 1 AND reg_MenuID = " +
                                                std::to_string(zMenuID) +
                                                " AND reg_Type IN (0, 2, 99) ORDER BY reg_Idx");
    for (const ISuperObject& r : rows) out.push_back(r.I("reg_ID"));
    return out;
  }

  std::unique_ptr<TDemoServer> Demo;
};

}  // namespace

// Saves a new group from one dialog and reads it back twice: from the stored row, then through a
// second dialog. Two menus are used so that a save which collected the open page alone would lose
// the purchase ticks.
TEST_F(RoleEditor, TicksUnderTwoMenusSurviveASaveAndAReopen) {
  const std::vector<int64_t> purchase = FunctionsOf(2), sales = FunctionsOf(3);
  // Indexes 0 and 1 of both lists are used below, so each needs two functions.
  ASSERT_GE(purchase.size(), 2u);
  ASSERT_GE(sales.size(), 2u);
  // Declared outside the block because it has to outlive the first dialog, whose end makes sure
  // that the second one shows stored data.
  std::string id;
  {
    TFRoleEdit dlg;
    Open(dlg, "");
    EXPECT_EQ(dlg.windowTitle(), Q("<未命名>权限组"));
    EXPECT_TRUE(dlg.MenuButton(-1)->isChecked());
    // isVisibleTo asks whether the button would show along with the dialog, so the answer does not
    // depend on the state of the window itself.
    EXPECT_FALSE(dlg.MenuButton(4)->isVisibleTo(&dlg)) << "零售 stays hidden";
    EXPECT_FALSE(dlg.MenuButton(8)->isVisibleTo(&dlg)) << "报表 stays hidden";
    TFrRoleFrameMain* main = MainPage(dlg);
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->rd_Me->isChecked()) << "a new group sees its own records";
    // The three inputs come back below as prv_Name, as prv_Me 2 for rd_MeAff, and as prv_Price 2
    // for chk_Prc alone.
    Commit(main->edt_Code, Q("采销员"));
    ClickBox(main->rd_MeAff);
    ClickBox(main->chk_Prc);
    GrabPng(&dlg, "RoleEdit", "group-page.png");

    TFrRoleFrameList* page = Menu(dlg, 2);
    ASSERT_TRUE(page);
    EXPECT_EQ(dlg.windowTitle(), Q("<采销员>权限组")) << "the name typed names the window";
    EXPECT_EQ(dlg.stk_Page->currentWidget(), page);
    EXPECT_EQ(dlg.Slide()->duration(), 150);
    EXPECT_EQ(page->pos(), QPoint(0, 0)) << "the page slid into place";
    EXPECT_EQ(page->lblCaption->text(), Q("采购"));
    // The counter reads ticked/total: with 6 functions it goes from 0/6 to 2/6 after the two
    // ticks.
    EXPECT_EQ(page->lblNum->text(), QString("0/%1").arg(purchase.size()));
    Tick(page, purchase[0]);
    Tick(page, purchase[1]);
    EXPECT_EQ(page->lblNum->text(), QString("2/%1").arg(purchase.size()));
    GrabPng(&dlg, "RoleEdit", "menu-page.png");

    page = Menu(dlg, 3);
    ASSERT_TRUE(page);
    // sales[0] on the same page stays unticked, which gives the check of the stored rights a
    // function that must read 0.
    Tick(page, sales[1]);
    {
      TipLog tips;
      QTest::mouseClick(dlg.SBtn_Save, Qt::LeftButton);
      ASSERT_TRUE(WaitSaved(dlg));
      // Compares the whole list, so a second tip during the save would fail as well.
      EXPECT_EQ(tips.tips, std::vector<std::string>{"保存成功！"}) << "the save says it saved";
    }
    EXPECT_TRUE(dlg.isVisible()) << "the dialog stays open after saving";
    EXPECT_EQ(Ticked(ListPage(dlg)), std::set<int64_t>{sales[1]});
    // The group was opened without an id, so the one found here was given in the course of the
    // save.
    id = dlg.RoleC().Data().S("prv_ID");
    EXPECT_FALSE(id.empty());
    QTest::mouseClick(dlg.SBtn_No, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), 6) << "a saved group has the list read again";
  }
  const ISuperObject stored = GroupNamed("采销员");
  ASSERT_TRUE(stored.IsObject());
  EXPECT_EQ(stored.I("prv_Me"), 2);
  EXPECT_EQ(stored.I("prv_Price"), 2);
  // prv_Re is a text that itself holds JSON, with function ids as member names, hence the second
  // parse and the to_string keys.
  const ISuperObject re = ISuperObject::Parse(stored.S("prv_Re"));
  EXPECT_EQ(re.I(std::to_string(purchase[0])), 1);
  EXPECT_EQ(re.I(std::to_string(sales[1])), 1);
  EXPECT_EQ(re.I(std::to_string(sales[0])), 0);

  // reopened: both menus' ticks, the scope and the name are back
  TFRoleEdit dlg;
  Open(dlg, id);
  EXPECT_EQ(dlg.windowTitle(), Q("<采销员>权限组"));
  EXPECT_EQ(MainPage(dlg)->edt_Code->text(), Q("采销员"));
  EXPECT_TRUE(MainPage(dlg)->rd_MeAff->isChecked());
  EXPECT_TRUE(MainPage(dlg)->chk_Prc->isChecked());
  // The stored price value 2 does not contain bit 1, which belongs to the cost price.
  EXPECT_FALSE(MainPage(dlg)->chk_PrcCost->isChecked());
  EXPECT_EQ(Ticked(Menu(dlg, 2)), (std::set<int64_t>{purchase[0], purchase[1]}));
  EXPECT_EQ(Ticked(Menu(dlg, 3)), std::set<int64_t>{sales[1]});
  // the page's own buttons and its counter
  TFrRoleFrameList* page = ListPage(dlg);
  QTest::mouseClick(page->btn_Invert, Qt::LeftButton);
  // One function was ticked, so inverting leaves all but one: with 6 functions the counter reads
  // 5/6.
  EXPECT_EQ(page->lblNum->text(), QString("%1/%2").arg(sales.size() - 1).arg(sales.size()));
  QTest::mouseClick(page->btn_All, Qt::LeftButton);
  EXPECT_EQ(page->lblNum->text(), QString("%1/%1").arg(sales.size()));
  QTest::mouseClick(page->btn_Clear, Qt::LeftButton);
  EXPECT_EQ(page->lblNum->text(), QString("0/%1").arg(sales.size()));
  EXPECT_TRUE(Ticked(page).empty());
  QTest::mouseClick(dlg.SBtn_No, Qt::LeftButton);
  // 2 stands against the 6 of the first dialog, although the ticks on the page were changed
  // meanwhile.
  EXPECT_EQ(dlg.result(), 2) << "closed without a save";
}

// Guards what the editor could lose without showing it: price bits that have no box on the group
// page, and the right for an entry of kind 99.
TEST_F(RoleEditor, PriceBitsNotShownAndAnEntryOfKind99SurviveASave) {
  // an entry of the 销售 menu that starts a new drop-down column
  const std::vector<int64_t> sales = FunctionsOf(3);
  ASSERT_GE(sales.size(), 2u);
  const int64_t column = sales[1];
  // Changed before the dialog is opened, so that the editor meets the entry with its new kind.
  SQLiteDB->ExecSql("UPDATE s_recordnog SET reg_Type = 99 WHERE reg_ID = " + std::to_string(column));
  // a group that sees cost, wholesale, online and channel prices and phone numbers
  ISuperObject group = ISuperObject::Parse(R"({"prv_ID": "", "prv_Name": "批发", "prv_IsMain": 0, "prv_Me": 1,
      "prv_Price": 205, "prv_Re": "{}", "State": 1})");
  group.SetS("prv_ID", "5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A");
  // Posted directly and not through the editor, because the group page has no boxes for bits 4, 8
  // and 64. The price value is 205 = 1 + 4 + 8 + 64 + 128, and the fixed id lets the dialog open
  // this very group.
  ASSERT_TRUE(TJons::IsValid(DataPostEx.Exe("UserDBSave", "ExRoleSave", group, true)));

  TFRoleEdit dlg;
  Open(dlg, "5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A");
  TFrRoleFrameMain* main = MainPage(dlg);
  ASSERT_TRUE(main);
  // Scope 1 checks rd_MeDept. 205 contains bits 1 and 128 but not 2, so the cost and phone boxes
  // are checked and the sales price box is not.
  EXPECT_TRUE(main->rd_MeDept->isChecked());
  EXPECT_TRUE(main->chk_PrcCost->isChecked());
  EXPECT_FALSE(main->chk_Prc->isChecked());
  EXPECT_TRUE(main->chk_PrcPH->isChecked());
  // The box was checked, so the click clears bit 1: 205 becomes 204, the sum expected after the
  // save.
  ClickBox(main->chk_PrcCost);
  TFrRoleFrameList* page = Menu(dlg, 3);
  ASSERT_TRUE(page);
  Tick(page, column);
  QTest::mouseClick(dlg.SBtn_Save, Qt::LeftButton);
  ASSERT_TRUE(WaitSaved(dlg));

  const ISuperObject stored = GroupNamed("批发");
  ASSERT_TRUE(stored.IsObject());
  EXPECT_EQ(stored.I("prv_Price"), 4 | 8 | 64 | 128) << "only the cost price was taken away";
  EXPECT_EQ(ISuperObject::Parse(stored.S("prv_Re")).I(std::to_string(column)), 1) << "kind 99 is granted";
}

TEST_F(RoleEditor, AnEmptyNameIsRefusedBeforeAnythingIsSent) {
  // Counted before the dialog opens, to show at the end that no group was added.
  const size_t before = Groups().Length();
  TFRoleEdit dlg;
  Open(dlg, "");
  // Blanks count as no name, so the check has to look past a text that is not empty.
  Commit(MainPage(dlg)->edt_Code, Q("   "));
  // Saving from a menu page makes the return to the group page visible; from the group page itself
  // the check of CurrentID below would prove nothing.
  TFrRoleFrameList* page = Menu(dlg, 5);
  ASSERT_TRUE(page);
  Tick(page, FunctionsOf(5).front());
  TipLog tips;
  QTest::mouseClick(dlg.SBtn_Save, Qt::LeftButton);
  // No wait was opened by the click, which is the sign that the save stopped before sending.
  EXPECT_FALSE(dlg.IsWaitOpen());
  EXPECT_EQ(tips.tips, std::vector<std::string>{"请输入名称！"});
  EXPECT_EQ(dlg.CurrentID(), -1) << "the group page is shown again";
  EXPECT_TRUE(MainPage(dlg));
  EXPECT_TRUE(dlg.MenuButton(-1)->isChecked());
  EXPECT_EQ(Groups().Length(), before);
  // the tick made before is still there once a name is given
  Commit(MainPage(dlg)->edt_Code, Q("库管"));
  // The ticks belong to the function rows and not to the page, so they outlast the refusal and the
  // page switches.
  EXPECT_EQ(Ticked(Menu(dlg, 5)), std::set<int64_t>{FunctionsOf(5).front()});
}

TEST_F(RoleEditor, ACopyKeepsScopeAndRightsUnderANewId) {
  const int64_t purchase = FunctionsOf(2).front(), sales = FunctionsOf(3).front();
  ISuperObject group = ISuperObject::Parse(R"({"prv_ID": "6B6B6B6B6B6B6B6B6B6B6B6B6B6B6B6B", "prv_Name": "收银",
      "prv_IsMain": 0, "prv_Me": 3, "prv_Price": 2, "State": 1})");
  // With the ids 2001 and 3001 this gives {"2001":1,"3001":1}, a text inside the row and not a
  // nested object.
  group.SetS("prv_Re", "{\"" + std::to_string(purchase) + "\":1,\"" + std::to_string(sales) + "\":1}");
  ASSERT_TRUE(TJons::IsValid(DataPostEx.Exe("UserDBSave", "ExRoleSave", group, true)));
  TFRoleEdit dlg;
  Open(dlg, "6B6B6B6B6B6B6B6B6B6B6B6B6B6B6B6B", true);
  EXPECT_EQ(MainPage(dlg)->edt_Code->text(), Q("收银副本"));
  EXPECT_EQ(dlg.windowTitle(), Q("<收银副本>权限组"));
  EXPECT_TRUE(MainPage(dlg)->rd_MeBook->isChecked());
  // Saved without touching an input, so what the copy holds comes from the source group alone.
  QTest::mouseClick(dlg.SBtn_Save, Qt::LeftButton);
  ASSERT_TRUE(WaitSaved(dlg));
  const ISuperObject copy = GroupNamed("收银副本");
  ASSERT_TRUE(copy.IsObject());
  // A copy that kept the old id would overwrite its source; the last check finds the source still
  // in the list.
  EXPECT_NE(copy.S("prv_ID"), "6B6B6B6B6B6B6B6B6B6B6B6B6B6B6B6B");
  EXPECT_EQ(copy.I("prv_Me"), 3);
  EXPECT_EQ(copy.I("prv_Price"), 2);
  const ISuperObject re = ISuperObject::Parse(copy.S("prv_Re"));
  EXPECT_EQ(re.I(std::to_string(purchase)), 1);
  EXPECT_EQ(re.I(std::to_string(sales)), 1);
  EXPECT_TRUE(GroupNamed("收银").IsObject()) << "the original stays";
}

TEST_F(RoleEditor, TheListShowsTheAdministratorGroupFirstAndRefusesIt) {
  TRoleRoute route(9018);
  bool valid = false;
  // Reads through the route itself, so the refusals below act on a row as the server delivers it,
  // with the route's display columns added.
  const ISuperObject rows = route.ReadData(ISuperObject::Object(), valid);
  ASSERT_TRUE(valid);
  ASSERT_GE(rows.Length(), 1u);
  EXPECT_TRUE(rows.At(0).B("IsMain"));
  EXPECT_EQ(rows.At(0).S("node"), "【不可修改】");
  EXPECT_EQ(rows.At(0).S("Price"), "全权限");
  TipLog tips;
  // A nil answer goes with the refusal, and the two calls leave one tip each.
  EXPECT_TRUE(route.ExcModule(rows.At(0), "M_Edit").IsNil());
  EXPECT_TRUE(route.ExcModule(rows.At(0), "M_Copy").IsNil());
  EXPECT_EQ(tips.tips, (std::vector<std::string>{"管理员账号不需要修改！", "管理员账号不需要修改！"}));
}

// A clerk of a group signs on with the group's rights, and a change of the
// group holds at the clerk's next logon.
TEST_F(RoleEditor, AClerksNewRightsHoldAtTheClerksNextLogon) {
  const std::vector<int64_t> purchase = FunctionsOf(2);
  ASSERT_GE(purchase.size(), 2u);
  std::string roleID;
  {
    TFRoleEdit dlg;
    Open(dlg, "");
    Commit(MainPage(dlg)->edt_Code, Q("收货员"));
    Tick(Menu(dlg, 2), purchase[0]);
    QTest::mouseClick(dlg.SBtn_Save, Qt::LeftButton);
    ASSERT_TRUE(WaitSaved(dlg));
    roleID = dlg.RoleC().Data().S("prv_ID");
  }
  // An empty id would open a new group further down instead of this one.
  ASSERT_FALSE(roleID.empty());
  TUserEditC user;
  user.Clear();
  // Taken from a cleared user, so the fields not set below keep the values of an empty one.
  TUserInput in = user.ToInput();
  in.Name = "小王";
  in.LoginName = "xiaowang";
  in.LoginPass = "pw123";
  in.RoleID = roleID;
  user.FromInput(in, true);
  ASSERT_TRUE(user.SaveData());

  // Logs the clerk on anew at each call and reads the right from that reply through a separate
  // TUserMain, so a change of the group shows up in the next call.
  auto rightsAtLogon = [&](int64_t zRegID) {
    const ISuperObject reply =
        DataPostEx.Exe("LogonDBSave", "Logon", SrvLogonRequest("演示账户", "xiaowang", "pw123"), true);
    EXPECT_TRUE(reply.B("Result")) << reply.AsJSon();
    TUserMain clerk;
    clerk.InitData(reply);
    // A main group is granted every function, and then the answer of GetRoleG would say nothing
    // about the ticks.
    EXPECT_FALSE(clerk.Role().IsMain());
    return clerk.Role().GetRoleG(zRegID);
  };
  EXPECT_TRUE(rightsAtLogon(purchase[0]));
  EXPECT_FALSE(rightsAtLogon(purchase[1]));

  // the administrator grants the second function as well
  {
    TFRoleEdit dlg;
    Open(dlg, roleID);
    // Tick flips this one function; the first keeps the tick it was read with, which the last
    // check confirms.
    Tick(Menu(dlg, 2), purchase[1]);
    QTest::mouseClick(dlg.SBtn_Save, Qt::LeftButton);
    ASSERT_TRUE(WaitSaved(dlg));
  }
  EXPECT_TRUE(rightsAtLogon(purchase[1]));
  EXPECT_TRUE(rightsAtLogon(purchase[0]));
}
