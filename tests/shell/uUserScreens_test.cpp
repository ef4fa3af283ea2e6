// The user administration against the real stand-in server, on a copy of
// the database signed on as the demo company's main user: the user dialog
// driven offscreen by keys and clicks (rendered to /tmp/png/users/), the
// user list's route with its own commands, and the users it makes signing on.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uEncrypt.h"
#include "core/uInitDataRow.h"
#include "core/uLocalDB.h"
#include "core/uServerSync.h"
#include "core/uSQLiteDB.h"
#include "masterdata/uDepots.h"
#include "masterdata/uMasterdataRoutes.h"
#include "platform/CaptionedControls.h"
#include "shell/uGlobals.h"
#include "shell/uLogonC.h"
#include "shell/uRecordNo.h"
#include "shell/uRole.h"
#include "shell/uShellRoutes.h"
#include "shell/uUserEdit.h"
#include "shell/uUserMain.h"
#include "shell/uUserRoute.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "support/ListPage.h"
#include "support/MainThreadLoop.h"
#include "support/StandInServer.h"
#include "support/TestTips.h"
#include "platform/DataGrid.h"
#include "ui/uControlFun.h"
#include "ui/uGridData.h"
#include "ui/uGrid.h"
#include "ui/uInvList.h"
#include "ui/uScreenClasses.h"
#include "ui/uGridStrc.h"
#include "ui/uVclUtils.h"

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// The row menu of the list as the route leaves it.
struct TMenuLog : IListRowMenu {
  // An id sits in at most one set, since each call adds it to one and erases it from the other.
  // The latest call decides: 1005 hidden for one row and shown for the next ends up in shown
  // alone.
  std::set<int> hidden, shown;
  void MISEnabled(const TIntArr& ids, bool on) override {
    for (int id : ids) (on ? shown : hidden).insert(id), (on ? hidden : shown).erase(id);
  }
  void SetMICaption(const std::string&, const std::string&) override {}
};

class UserScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    // Requests for the local runner are answered in this process, each by a fresh TLocalDB.
    DataPostEx.SetLocalRunner([](const std::string& req, std::string& ans) { TLocalDB().LocalData(req, ans); });
    RegisterMasterdataRoutes();
    RegisterShellRoutes();
    Demo = std::make_unique<TDemoServer>();
    // The global borrows the context inside Demo, so TearDown has to clear it before Demo goes.
    UserMainDB = &Demo->Ctx();
    RecCatalog = &Catalog;
    TDlg::InstallHooks();
    Sync = std::make_unique<TServerSync>();
    // The sync runs to its end here, before DepotCache reads its list on the next line.
    SyncNow();
    DepotCache.ReadDBList();
    Depots = &DepotCache;
    MainID = Demo->Reply().O("User").S("us_CNID");
    // after the dialog hooks, which show tips in a window of their own
    FTips = std::make_unique<TipLog>();
    // Questions are answered without a window: the text is kept in Asked and AnswerYes is the
    // reply. The hook captures this fixture, so it must not outlive it.
    TListRouteBase::SetAskHook([this](const std::string& t) {
      Asked.push_back(t);
      return AnswerYes;
    });
  }
  // Hooks and global pointers are released before the objects behind them, and Sync goes before
  // Demo, in the reverse of the order they were made. A pointer left set would dangle into the
  // next test.
  void TearDown() override {
    TListRouteBase::SetAskHook(nullptr);
    FTips.reset();
    TDlg::RemoveHooks();
    Depots = nullptr;
    RecCatalog = nullptr;
    UserMainDB = nullptr;
    Sync.reset();
    Demo.reset();
    DataPostEx.SetLocalRunner(nullptr);
  }
  void SyncNow() {
    Sync->ImmedSync(false, false);
    // ImmedSync returns while the sync may still run, so events are pumped until IsRun turns
    // false, for at most 60 seconds.
    ASSERT_TRUE(PumpEventsUntil([this] { return !Sync->IsRun(); }, std::chrono::seconds(60)));
  }
  // Waits for the answer to a save, not for its success: a refused save also ends the wait.
  // Callers must go on to check result() or the last tip.
  static bool SaveDone(TFFormParent& d) {
    return QTest::qWaitFor([&] { return !d.IsWaitOpen(); }, 60000);
  }
  // The list as the list page reads it.
  ISuperObject ListRows() {
    TUserRoute route(9002);
    bool valid = false;
    ISuperObject rows = route.ReadData(ISuperObject::Object(), valid);
    EXPECT_TRUE(valid);
    return rows;
  }
  // Gives the first row with that name, or an empty object when there is none, which the callers
  // test with ASSERT_TRUE. A name must therefore be unique within its test.
  static ISuperObject RowOf(const ISuperObject& rows, const std::string& name) {
    for (const ISuperObject& r : rows)
      if (r.S("cn_Name") == name) return r;
    return {};
  }
  // A logon of the demo company's user with the password as typed, built by
  // the logon dialog's controller (a second sign-on; the context stays the
  // main user's).
  static ISuperObject Logon(const std::string& user, const std::string& typed) {
    // Account, book and branch are fixed, so the user name and the password decide the outcome. A
    // refusal also comes back as an object; read its Result instead of testing whether there is a
    // reply.
    TLogonC c;
    c.SetSelAccNM(cLogonDemoAcc);
    c.SetSelBookName(cLogonDefBook);
    c.SetSelAffltName(cLogonDefAff);
    c.SetSelUserName(user);
    c.SetSelUserPass(typed);
    return TLogonC::ExeLogon(c.SubmitData());
  }
  // A new user typed into the dialog and saved with "保存".
  void AddUser(const char* name, const char* login, const char* pass, const std::string& depots) {
    TFUserEdit dlg;
    // An empty id opens the dialog for a new user; the last argument is true when an existing user
    // is to be copied.
    ASSERT_TRUE(dlg.ReadData_("", ISuperObject(), 951, false));
    ShowForDriving(&dlg);
    QTest::mouseClick(dlg.edt_Name, Qt::LeftButton);
    TypeText(dlg.edt_Name, Q(name));
    TypeText(dlg.edt_LoginName, Q(login));
    TypeText(dlg.edt_LoginPass, Q(pass));
    dlg.DepotBox()->SetID(depots);
    QTest::mouseClick(dlg.btn_Save, Qt::LeftButton);
    ASSERT_TRUE(SaveDone(dlg));
    // Result 6 tells that a save took place; a dialog closed without one gives the code passed to
    // done, such as 2.
    ASSERT_EQ(dlg.result(), 6) << (Tips().empty() ? "" : Tips().back());
  }

  // Members are built in the order they are declared, so the GUI application exists before the
  // other members and before SetUp. Keep this one first.
  const bool app = EnsureGuiApp() != nullptr;
  std::unique_ptr<TDemoServer> Demo;
  std::unique_ptr<TServerSync> Sync;
  // RecCatalog and Depots point at these two members, which is why they live in the fixture and
  // not in SetUp.
  TRecNo Catalog;
  TDepots DepotCache;
  std::string MainID;
  std::unique_ptr<TipLog> FTips;
  std::vector<std::string>& Tips() { return FTips->tips; }
  std::vector<std::string> Asked;
  bool AnswerYes = true;
};

// Follows one clerk from a rights group through the dialog and the list to the sign-on, then saves
// the same user again unchanged and tries to reuse the logon name for somebody else.
TEST_F(UserScreens, AdministratorAddsAClerkWhoSignsOnWithTheInitialPassword) {
  ISuperObject rows = ListRows();
  ASSERT_GE(rows.Length(), 1u) << rows.AsJSon();
  EXPECT_EQ(rows.At(0).S("us_CNID"), MainID) << "the main user first";
  const std::vector<std::string> depots = [&] {
    std::vector<std::string> ids;
    // List items have the form id=name; the part before the first equals sign is the id.
    for (const std::string& item : DepotCache.GetList()) ids.push_back(item.substr(0, item.find('=')));
    return ids;
  }();
  ASSERT_FALSE(depots.empty());

  // a group of the clerks: the sales orders list only
  const std::string clerks = NewRecordID();
  {
    // The values come back further down: prv_Me 0 is listed as "自己", prv_Price 2 as "零售价", and the
    // single entry 2001 in prv_Re is the one right the clerk holds after signing on.
    ISuperObject g = ISuperObject::Parse(R"({"prv_Name":"店员组","prv_Me":0,"prv_Price":2,"prv_Re":"{\"2001\":1}"})");
    g.SetS("prv_ID", clerks);
    ASSERT_TRUE(TJons::IsValid(DataPostEx.Exe("UserDBSave", "ExRoleSave", g, true)));
  }

  TFUserEdit dlg;
  ASSERT_TRUE(dlg.ReadData_("", ISuperObject(), 951, false));
  ShowForDriving(&dlg);
  QTest::qWait(20);
  EXPECT_EQ(dlg.windowTitle(), Q("员工（用户）设置"));
  EXPECT_TRUE(dlg.btn_SaveNew->isVisible());
  EXPECT_TRUE(dlg.cbb_RoleID->isEnabled());
  EXPECT_EQ(dlg.BooksBox()->ID(), std::to_string(Demo->Ctx().B_ID())) << "the current book is ticked";
  EXPECT_EQ(dlg.AffBox()->ID(), std::to_string(Demo->Ctx().A_ID())) << "and the current branch";
  EXPECT_FALSE(dlg.edt_Date->DateText().isEmpty()) << "entry date today";

  // an empty name, then a logon name without a password, are marked; nothing is sent
  QTest::mouseClick(dlg.btn_Save, Qt::LeftButton);
  EXPECT_TRUE(TCon::IsEditErr(dlg.edt_Name));
  ASSERT_FALSE(Tips().empty());
  EXPECT_EQ(Tips().back(), "姓名不能为空！");
  QTest::mouseClick(dlg.edt_Name, Qt::LeftButton);
  TypeText(dlg.edt_Name, Q("王小明"));
  EXPECT_EQ(dlg.edt_Abbr->text(), Q("wxm")) << "the initials follow the name";
  EXPECT_FALSE(TCon::IsEditErr(dlg.edt_Name));
  TypeText(dlg.edt_LoginName, Q("clerk1"));
  // Blanks make the box non-empty as text, yet the check has to treat them as no password.
  TypeText(dlg.edt_LoginPass, Q("   "));
  QTest::mouseClick(dlg.btn_Save, Qt::LeftButton);
  EXPECT_TRUE(TCon::IsEditErr(dlg.edt_LoginPass));
  EXPECT_EQ(Tips().back(), "初始密码不能为空！");
  EXPECT_TRUE(dlg.isVisible());

  dlg.edt_LoginPass->clear();
  // These characters have a special meaning in SQL text or JSON. The password must survive saving
  // and signing on unchanged, whatever form it takes on the way.
  const char* pass = "it's/ok\\1";  // a quote, a slash and a backslash
  TypeText(dlg.edt_LoginPass, Q(pass));
  // The last depot of the list is put first, so with two or more depots the default can be told
  // apart from plain list order. With a single depot the selection is just that id.
  dlg.DepotBox()->SetID(depots.back() + (depots.size() > 1 ? "," + depots.front() : std::string()));
  dlg.RoleBox()->SetID(clerks);
  ASSERT_EQ(dlg.cbb_RoleID->currentText(), Q("店员组"));
  GrabPng(&dlg, "users", "user_edit_new.png");
  QTest::mouseClick(dlg.btn_Save, Qt::LeftButton);
  ASSERT_TRUE(SaveDone(dlg));
  ASSERT_EQ(dlg.result(), 6) << Tips().back();
  EXPECT_EQ(Tips().back(), "保存成功！");

  // the list shows the user mark, the audit right and the depots by name
  rows = ListRows();
  const ISuperObject clerk = RowOf(rows, "王小明");
  ASSERT_TRUE(clerk) << rows.AsJSon();
  EXPECT_EQ(clerk.S("cn_IsUser"), "&sgn5");
  EXPECT_EQ(clerk.S("IsAdu"), "有");
  EXPECT_EQ(clerk.S("au_LoginName"), "clerk1");
  EXPECT_EQ(clerk.S("au_DefDepot"), depots.back()) << "the default depot is the first ticked";
  // Position 0 means that the names begin with the default depot; other ticked depots may follow
  // it.
  EXPECT_EQ(clerk.S("DepotNM").find(DepotCache.GetIDToName(depots.back())), 0u) << clerk.S("DepotNM");
  EXPECT_EQ(clerk.S("StateNM"), "有效");
  EXPECT_EQ(clerk.S("cn_Abbr"), "wxm");
  EXPECT_EQ(clerk.S("prv_Name"), "店员组");
  EXPECT_EQ(clerk.S("Me"), "自己");
  EXPECT_EQ(clerk.S("Price"), "零售价");
  EXPECT_EQ(RowOf(rows, "演示").S("DepotNM"), "所有仓库") << rows.AsJSon();

  // the clerk signs on with the initial password, not with another
  ISuperObject reply = Logon("clerk1", pass);
  EXPECT_TRUE(reply.B("Result")) << reply.AsJSon();
  // Ties the sign-on to the row in the list: the same user id, not merely a user with an equal
  // name.
  EXPECT_EQ(reply.O("User").S("us_CNID"), clerk.S("us_CNID"));
  // with the group's rights only
  TRole role;
  role.InitData(reply.O("RoleG"), nullptr);
  EXPECT_TRUE(role.GetRoleG(2001));
  // Neither 9002 nor 1001 appears in the group's prv_Re, so both must be denied; a right that is
  // not listed is not granted.
  EXPECT_FALSE(role.GetRoleG(9002));
  EXPECT_FALSE(role.GetRoleG(1001));
  // Differs from the real password by the quote alone, so losing that character on the way would
  // show up here.
  EXPECT_FALSE(Logon("clerk1", "its/ok\\1").B("Result"));

  // open -> save -> logon: no password comes back from the server, the empty
  // box keeps the one kept there, and it still signs on
  TFUserEdit edit;
  ASSERT_TRUE(edit.ReadData_(clerk.S("us_CNID"), ISuperObject(), 951, false));
  ShowForDriving(&edit);
  EXPECT_EQ(edit.windowTitle(), Q("用户(员工)：王小明 编辑"));
  EXPECT_EQ(edit.edt_LoginPass->text(), QString());
  EXPECT_EQ(edit.edt_LoginPass->placeholderText(), Q("不修改请留空"));
  EXPECT_FALSE(edit.btn_SaveNew->isVisible());
  QTest::mouseClick(edit.btn_Save, Qt::LeftButton);
  ASSERT_TRUE(SaveDone(edit));
  ASSERT_EQ(edit.result(), 6);
  EXPECT_TRUE(Logon("clerk1", pass).B("Result"));

  // a logon name already used in the company is refused by the server
  TFUserEdit twin;
  ASSERT_TRUE(twin.ReadData_("", ISuperObject(), 951, false));
  ShowForDriving(&twin);
  TypeText(twin.edt_Name, Q("李四"));
  TypeText(twin.edt_LoginName, Q("clerk1"));
  TypeText(twin.edt_LoginPass, Q("x"));
  QTest::mouseClick(twin.btn_Save, Qt::LeftButton);
  // The wait ends for the refused save too; the refusal shows in the dialog staying open and in
  // the tip.
  ASSERT_TRUE(SaveDone(twin));
  EXPECT_TRUE(twin.isVisible()) << "the dialog stays as it was";
  EXPECT_EQ(Tips().back(), "登录名已存在，请更换！");
  EXPECT_EQ(twin.edt_Name->text(), Q("李四"));
  // The typed text is still unsaved, so the edit mark is cleared before closing. Result 2 then
  // comes through unchanged because this dialog never saved anything.
  twin.SetIsEdit(false);
  twin.done(2);
  EXPECT_EQ(twin.result(), 2);
}

// Covers the keyboard path and "save and new" with a staff member who gets no logon name, and
// therefore needs no initial password either.
TEST_F(UserScreens, SaveAndAddAnotherLeavesAnEmptyDialogAndStaffWithoutLogonNeedNoPassword) {
  // the dispatcher opens record type 951 by this class name
  RegisterShellScreens();
  std::unique_ptr<TFFormParent> made(TDialogClasses::Create("TFUserEdit"));
  EXPECT_NE(dynamic_cast<TFUserEdit*>(made.get()), nullptr);
  made.reset();

  TFUserEdit dlg;
  ASSERT_TRUE(dlg.ReadData_("", ISuperObject(), 951, false));
  ShowForDriving(&dlg);
  // Enter runs through the panel and ends on "保存"
  dlg.edt_Code->setFocus();
  QTest::keyClick(dlg.edt_Code, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), dlg.edt_Name);
  // pb_Aff is the last stop of the Enter chain, so the next Enter has to reach the save button.
  dlg.pb_Aff->setFocus();
  QTest::keyClick(dlg.pb_Aff, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), dlg.btn_Save);
  TypeText(dlg.edt_Code, Q("S01"));
  TypeText(dlg.edt_Name, Q("保洁员"));
  // Clears the depot selection on purpose; the empty au_DefDepot at the end of the test depends on
  // it.
  dlg.DepotBox()->SetID("");
  QTest::mouseClick(dlg.btn_SaveNew, Qt::LeftButton);
  ASSERT_TRUE(SaveDone(dlg));
  EXPECT_TRUE(dlg.isVisible()) << "the dialog stays for the next one";
  EXPECT_TRUE(dlg.edt_Name->text().isEmpty());
  EXPECT_TRUE(dlg.edt_Code->text().isEmpty());
  // With the id emptied, the next save creates another user; an id left over would direct it at
  // the one just saved.
  EXPECT_TRUE(dlg.UEC.FData().S("us_CNID").empty()) << "a new user";
  // The focus may arrive a few events later, so it is polled rather than checked once.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == dlg.edt_Code; }, 30000));
  // The dialog is closed with 2 but must report 6, since the earlier save has changed what the
  // list shows.
  dlg.done(2);
  EXPECT_EQ(dlg.result(), 6) << "a save happened, so the list reads again";

  const ISuperObject row = RowOf(ListRows(), "保洁员");
  ASSERT_TRUE(row);
  EXPECT_EQ(row.S("cn_IsUser"), "") << "no logon name, no user mark";
  EXPECT_EQ(row.S("au_LoginName"), "");
  EXPECT_EQ(row.S("au_InitPass"), "");
  EXPECT_EQ(row.S("au_DefDepot"), "") << "no depot ticked, no default";
  EXPECT_EQ(row.S("cn_Code"), "S01");
}

// Sets the main user beside an ordinary one. The first is refused state changes and a reset; the
// second loses the initial password by choosing another, and gets it back through the reset.
TEST_F(UserScreens, MainUserIsProtectedAndResetMakesTheInitialPasswordWorkAgain) {
  AddUser("赵六", "zhao", "init1", "");
  ISuperObject rows = ListRows();
  const ISuperObject main = rows.At(0), zhao = RowOf(rows, "赵六");
  ASSERT_TRUE(zhao);
  ASSERT_EQ(main.S("us_CNID"), MainID);

  // the main user's row: drawn blue, no state items, no reset
  TUserRoute route(9002);
  TCellBrush brush;
  TCellFont font;
  route.OnCellColor(main, TGridDrawState(), brush, font);
  EXPECT_EQ(font.Color.value_or(0), TUserRoute::cMainColor);
  // A fresh font, so that the colour set for the main user's row cannot be mistaken for one set
  // here.
  TCellFont other;
  route.OnCellColor(zhao, TGridDrawState(), brush, other);
  EXPECT_FALSE(other.Color.has_value());
  // One log serves both rows: the three ids hidden for the main user have to move to shown for the
  // other.
  TMenuLog menu;
  EXPECT_TRUE(route.MenuShowing(&menu, main));
  EXPECT_EQ(menu.hidden, (std::set<int>{1005, 1006, 1007}));
  EXPECT_TRUE(route.MenuShowing(&menu, zhao));
  EXPECT_EQ(menu.shown, (std::set<int>{1005, 1006, 1007}));
  EXPECT_EQ(route.ExcModule(main, "M_Reset"), ISuperObject());
  EXPECT_EQ(Tips().back(), "主账户不能重置密码！");
  // No question was put, so the refusal comes before the confirmation.
  EXPECT_TRUE(Asked.empty());
  EXPECT_EQ(route.ExcModule(main, "M_ToVoid"), ISuperObject()) << "the base refuses the main user's state";

  // the main user in the dialog: rights and password fixed
  TFUserEdit dlg;
  ASSERT_TRUE(dlg.ReadData_(MainID, ISuperObject(), 951, false));
  ShowForDriving(&dlg);
  for (QWidget* w : std::initializer_list<QWidget*>{dlg.cbb_Afflt, dlg.cbb_RoleID, dlg.cbb_Dept, dlg.pb_Depot,
                                                    dlg.pb_Books, dlg.pb_Aff, dlg.edt_LoginPass, dlg.cbb_Adu})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_TRUE(dlg.edt_Name->isEnabled());
  GrabPng(&dlg, "users", "user_edit_main.png");
  dlg.done(2);

  // the clerk chose his own password: the initial one no longer signs on
  ISuperObject clerk = Logon("zhao", "init1");
  ASSERT_TRUE(clerk.B("Result")) << clerk.AsJSon();
  {
    // The password change has to run as the clerk, so the global context is switched to one filled
    // from the clerk's own logon reply.
    TUserMain self;
    UserMain = &self;
    self.InitData(clerk);
    ISuperObject req = ISuperObject::Object();
    req.SetS("ID", zhao.S("us_CNID"));
    req.SetS("Ps", PassCipher("mine"));
    EXPECT_TRUE(TJons::IsValid(DataPostEx.Exe("UserDBSave", "ExEditPass", req, true)));
    // UserMain must leave self before the block ends and destroys it. The demo context is then
    // filled again from the main user's reply, so the reset below is made by the main user.
    UserMain = &Demo->Ctx();
    Demo->Ctx().InitData(Demo->Reply());
  }
  EXPECT_FALSE(Logon("zhao", "init1").B("Result"));

  // refused question: nothing sent
  AnswerYes = false;
  route.ExcModule(zhao, "M_Reset");
  ASSERT_EQ(Asked.size(), 1u);
  EXPECT_EQ(Asked.back(), "确定要重置赵六密码吗？");
  // The initial password was already refused before the question; it being refused still proves
  // that answering no reset nothing.
  EXPECT_FALSE(Logon("zhao", "init1").B("Result"));
  AnswerYes = true;
  EXPECT_EQ(route.ExcModule(zhao, "M_Reset"), ISuperObject()) << "the list stays";
  EXPECT_EQ(Tips().back(), "密码重置成功！");
  EXPECT_TRUE(Logon("zhao", "init1").B("Result"));
}

// A copy takes over settings such as the group but nothing that identifies the person or lets them
// sign on. Saving it must add a user and leave the source as it was.
TEST_F(UserScreens, ACopyIsANewUserWithoutNameNumberLogonOrPassword) {
  AddUser("钱七", "qian", "pw7", "");
  const ISuperObject src = RowOf(ListRows(), "钱七");
  ASSERT_TRUE(src);
  TFUserEdit dlg;
  ASSERT_TRUE(dlg.ReadData_(src.S("us_CNID"), ISuperObject(), 951, true));
  ShowForDriving(&dlg);
  EXPECT_EQ(dlg.windowTitle(), Q("员工（用户）设置"));
  // The casts bring the boxes to their common base class, so one loop can check them all.
  for (QLineEdit* e : {static_cast<QLineEdit*>(dlg.edt_Name), static_cast<QLineEdit*>(dlg.edt_Code),
                       static_cast<QLineEdit*>(dlg.edt_LoginName), static_cast<QLineEdit*>(dlg.edt_LoginPass)})
    EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
  EXPECT_EQ(dlg.RoleBox()->ID(), src.S("au_RoleID")) << "the group stays";
  EXPECT_EQ(dlg.UEC.FData().I("us_IsMain"), 0);
  TypeText(dlg.edt_Name, Q("钱八"));
  // No logon name is typed, so the save goes through without a password.
  QTest::mouseClick(dlg.btn_Save, Qt::LeftButton);
  ASSERT_TRUE(SaveDone(dlg));
  ASSERT_EQ(dlg.result(), 6);
  const ISuperObject copy = RowOf(ListRows(), "钱八");
  ASSERT_TRUE(copy);
  EXPECT_NE(copy.S("us_CNID"), src.S("us_CNID"));
  EXPECT_EQ(copy.S("au_LoginName"), "");
  EXPECT_EQ(RowOf(ListRows(), "钱七").S("au_LoginName"), "qian") << "the original keeps its logon";
}

// Checks the drawn grid rather than the route's rows: colours, cell texts and which columns exist,
// with the main user, a user with a logon and a staff member without one.
TEST_F(UserScreens, TheUserListShowsTheMainUserInBlueAndTheMarksOfEachUser) {
  AddUser("孙九", "sun", "pw9", "");
  {
    TFUserEdit staff;  // a staff member without logon
    ASSERT_TRUE(staff.ReadData_("", ISuperObject(), 951, false));
    ShowForDriving(&staff);
    TypeText(staff.edt_Name, Q("搬运工"));
    QTest::mouseClick(staff.btn_Save, Qt::LeftButton);
    ASSERT_TRUE(SaveDone(staff));
  }
  TFrInvList::InstallListHooks();
  // A QPointer turns null when its widget is destroyed elsewhere, so the deletion at the end
  // cannot free a page twice.
  std::vector<QPointer<QWidget>> tabs;
  TFrInvList* page = ShowListPage(9002, 1280, 420, tabs);
  ASSERT_TRUE(PumpEventsUntil([&] { return page->InitIsRead() && ListReadsDone(page); }));
  QApplication::processEvents();
  hsp::DataGrid* grid = page->ASG_Data;
  // Gives "?" when the grid has no such column, which keeps a missing column apart from an empty
  // cell.
  auto cell = [&](const char* field, int row) {
    const int col = page->GridE()->GridStrc()->GetFieldIndex(field);
    return col < 0 ? std::string("?") : grid->Cells(col, row).toStdString();
  };
  // Starts from black and lets the grid's own handler change it, so a row without special
  // colouring stays black. Column 2 stands for the whole row.
  auto text = [&](int row) {
    hsp::GridCellStyle style;
    style.Text = Qt::black;
    if (grid->OnCellColor) grid->OnCellColor(2, row, style);
    return style.Text;
  };
  const int first = grid->FirstDataRow();
  // Three rows are expected: the main user of the demo data and the two added above. Data rows
  // start at FirstDataRow, so row numbers are counted from there.
  ASSERT_EQ(grid->LastDataRow() - first + 1, 3);
  EXPECT_EQ(page->GridE()->GridData()->GetRowData(first).S("us_CNID"), MainID);
  EXPECT_EQ(text(first), QColor(Qt::blue)) << "the main user in blue";
  std::set<std::string> marks;
  for (int r = first; r <= grid->LastDataRow(); ++r) {
    const ISuperObject row = page->GridE()->GridData()->GetRowData(r);
    if (r > first) EXPECT_NE(text(r), QColor(Qt::blue));
    if (row.S("cn_Name") == "孙九") EXPECT_EQ(row.S("cn_IsUser"), "&sgn5");
    if (row.S("cn_Name") == "搬运工") {
      EXPECT_EQ(row.S("cn_IsUser"), "");
      EXPECT_EQ(cell("Me", r), "") << "no group, no scope";
    }
    marks.insert(row.S("IsAdu"));
    EXPECT_EQ(cell("StateNM", r), "有效");
  }
  // A set with one element means every row carries the same mark, the staff member without a logon
  // included.
  EXPECT_EQ(marks, (std::set<std::string>{"有"}));
  // The rows do hold IsAdu, as the marks show; what is absent here is the column.
  EXPECT_EQ(cell("IsAdu", first), "?") << "the audit column only where documents are audited by hand";
  GrabPng(page, "users", "user_list.png");
  // The pages go while the list hooks are still installed; the hooks are removed afterwards.
  for (auto& w : tabs) delete w.data();
  TFrInvList::RemoveListHooks();
}

}  // namespace
