// The dispatcher: what every number opens (both tables, decided without
// widgets), and Open on a copy of the shipped database: the rights of record
// groups and record types, the demo account's refusal of user
// administration, what is counted and what is not, the answers of dialogs
// and copies.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/uMainMenu.h"
#include "support/MenuWorld.h"
#include "support/TestTips.h"

namespace {

// Tests the dispatcher at two levels. The MenuTarget cases call the pure decision and compare its
// answer as one line of text, which TargetText builds so that a failing row can be read directly.
// The MainMenuOpen cases go through a TMenuWorld, whose openers note each request in Opened, while
// Rate reads a number's counter and a TipLog collects the tips. The signed-on user and the write
// fault are global state, so a case sets them before it calls Open.
std::string TargetText(const TMenuTarget& t) {
  switch (t.Kind) {
    case mtkPage: return std::string("page ") + TMenuPageTypeName(t.Page);
    case mtkDialog:
      // The suffixes come in a fixed order, mask before copy: number 804 without a class and with
      // otCopy reads "dialog TFAlloc masked copy".
      return "dialog " + t.DlgClass + (t.IsMask ? " masked" : "") + (t.IsCopy ? " copy" : "");
    case mtkNothing: break;
  }
  return "nothing";
}

}  // namespace

TEST(MenuTarget, RecordGroupsOpenTheirPageOrDialogNeverAsACopy) {
  struct Case { int64_t id; std::string expected; } cases[] = {
      {1000, "page mtTFrInvList"},          {1001, "page mtTFrInvList"},
      {1007, "page mtTFrCRP"},              {1008, "page mtTFrSaleToPur"},
      {9001, "dialog TFParam masked"},      {9002, "page mtTFrInvList"},
      {9004, "page mtTFrInvList"},          {9005, "dialog TFParam masked"},
      {9006, "dialog TFParam masked"},      {9007, "dialog TFParam masked"},
      {9008, "page mtTFrInvList"},          {9009, "page mtTFrInvList"},
      {9010, "dialog TFDict masked"},       {9017, "dialog TFDict masked"},
      {9018, "page mtTFrInvList"},          {9019, "dialog TFDict masked"},
      {9028, "dialog TFDict masked"},       {9029, "dialog TFParam masked"},
      {9033, "dialog TFParam masked"},      {9034, "dialog TFEarly masked"},
      {9035, "page mtTFrUReportTemp"},      {9036, "dialog TFDict masked"},
      {9037, "dialog TFDict masked"},       {9038, "dialog TFClearAllData masked"},
      {9039, "dialog TFMonthlyCheckout masked"}, {9040, "dialog TFMonthlyCheckout masked"},
      {9041, "page mtTFrInvList"},
  };
  // Every row runs with a page class and with both open types, and neither may change the result:
  // 9001 stays "dialog TFParam masked" even with TFrPurEdit and otCopy.
  for (const Case& c : cases)
    for (TOpenType ot : {otNode, otCopy})
      EXPECT_EQ(TargetText(MenuTarget(c.id, "TFrPurEdit", ot)), c.expected) << c.id << " open type " << ot;
}

// The class is looked at before the number, and a class that fails does not fall back to the
// number. 805 shows all three ways: TFrInvGroup gives its page, TFrNoSuchPage gives nothing, and
// only an empty class reaches the TFCust dialog. Names must match in case too, so "tfrpuredit"
// opens nothing.
TEST(MenuTarget, RecordTypesOpenTheirPageClassOrTheirEditorDialog) {
  struct Case { int64_t id; std::string cls; TOpenType ot; std::string expected; } cases[] = {
      // re_Class decides first, whatever the number
      {101, "TFrPurEdit", otNode, "page mtTFrPurEdit"},
      {810, "TFrCrmComm", otCopy, "page mtTFrCrmComm"},
      {805, "TFrInvGroup", otNode, "page mtTFrInvGroup"},
      // a class that names no page type opens nothing, also for a dialog number
      {203, "TFrNoSuchPage", otNode, "nothing"},
      {805, "TFrNoSuchPage", otNode, "nothing"},
      {203, "tfrpuredit", otNode, "nothing"},
      {203, "Node", otNode, "nothing"},
      {203, "End", otNode, "nothing"},
      // no class: the editor dialogs, masked, a copy only for otCopy
      {801, "", otNode, "dialog TFCrmCust masked"},
      {802, "", otNode, "dialog TFCrmCol masked"},
      {804, "", otCopy, "dialog TFAlloc masked copy"},
      {805, "", otCopy, "dialog TFCust masked copy"},
      {805, "", otNode, "dialog TFCust masked"},
      {806, "", otBack, "dialog TFCust masked"},
      {903, "", otNode, "dialog TFDepotEdit masked"},
      {904, "", otCopy, "dialog TFCmmdtEdit masked copy"},
      {950, "", otNode, "dialog TFDepotPos masked"},
      {951, "", otNode, "dialog TFUserEdit masked"},
      {952, "", otNode, "dialog TFRoleEdit masked"},
      {953, "", otNode, "dialog TFDeptEdit masked"},
      {803, "", otNode, "nothing"},
      {999, "", otNode, "nothing"},
      {0, "", otNode, "nothing"},
      {-5, "", otNode, "nothing"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TargetText(MenuTarget(c.id, c.cls, c.ot)), c.expected) << c.id << " class '" << c.cls << "'";
}

// Open on the shipped catalogue: one case per line, from a fresh world (the
// company account, the permission group), with what was opened, the answer,
// how much the number's counter moved and the tips shown.
TEST(MainMenuOpen, RightsDemoRefusalAndCounting) {
  // The value of prv_Re is itself JSON text inside a JSON string, hence the double escaping.
  // Decoded, the map is {"1001":1,"2002":0,"8001":1}, which gives the rows a granted group, one
  // set to 0 and, with 1002, one that is absent.
  const std::string clerk = "{\"prv_Re\":\"{\\\"1001\\\":1,\\\"2002\\\":0,\\\"8001\\\":1}\"}";
  const std::string demoTip = "演示账号不能完成此项操作！";
  const std::string noRight = "权限不足，请联系管理员！";
  struct Case {
    const char* what;
    int64_t account;
    std::string role;
    int64_t id;
    // Page rows name only the page and the number and leave the other members of TOpened at their
    // defaults. The dialog row spells them out; its last two flags are mask and copy.
    std::vector<TOpened> opened;
    // How far the counter moves during Open, 0 or 1, so a count already stored in the database
    // does not matter.
    int64_t counted;
    std::vector<std::string> tips;
  } cases[] = {
      {"demo account: user administration refused with the tip", 1, cAdminRole, 9002, {}, 0, {demoTip}},
      {"another account: user administration is a list page", 1001, cAdminRole, 9002,
       {{"mtTFrInvList", 9002}}, 1, {}},
      {"demo account: other groups open", 1, cAdminRole, 1001, {{"mtTFrInvList", 1001}}, 1, {}},
      {"granted group", 1001, clerk, 1001, {{"mtTFrInvList", 1001}}, 1, {}},
      {"group granted 0: refused with the tip, not counted", 1001, clerk, 2002, {}, 0, {noRight}},
      {"group missing from the map: refused with the tip, not counted", 1001, clerk, 1002, {}, 0, {noRight}},
      {"group of a clerk without any map", 1001, "{\"prv_Re\":\"not json\"}", 1001, {}, 0, {noRight}},
      {"record type of a granted group opens its page class", 1001, clerk, 101, {{"mtTFrPurEdit", 101}}, 1, {}},
      {"record type of a group granted 0: refused with the tip, not counted", 1001, clerk, 203, {}, 0, {noRight}},
      {"record type of a group missing from the map", 1001, clerk, 201, {}, 0, {noRight}},
      {"record type granted by its group opens its editor", 1001, clerk, 805,
       {{"TFCust", 805, "", otNode, true, false}}, 1, {}},
      {"record type always granted (re_RegID below 0), nothing to open, still counted", 1001, clerk, 152, {}, 1,
       {}},
      {"administrator: any record type", 1001, cAdminRole, 203, {{"mtTFrPurEdit", 203}}, 1, {}},
  };
  for (const Case& c : cases) {
    // A new world for each row keeps the sign-on, the opened list and the counters of one row out
    // of the next.
    TMenuWorld w(c.account, c.role);
    TipLog tips;
    const int64_t before = w.Rate(c.id);
    // Every row answers false, whether refused or opened, so this alone proves little; the three
    // checks below tell the outcomes apart.
    EXPECT_FALSE(w.Menu.Open(c.id)) << c.what;
    EXPECT_EQ(w.Opened, c.opened) << c.what;
    EXPECT_EQ(w.Rate(c.id) - before, c.counted) << c.what;
    EXPECT_EQ(tips.tips, c.tips) << c.what;
  }
}

TEST(MainMenuOpen, ARecordTypeWhoseClassNamesNoPageOpensNothingButCounts) {
  TMenuWorld w;
  w.DB->ExecSql("UPDATE s_recordno SET re_Class = 'TFrNoSuchPage' WHERE re_ID = 203");
  // The class was changed in the table only; the catalogue is read again so that Open decides by
  // the new value.
  w.Cat.ReadDB();
  EXPECT_FALSE(w.Menu.Open(203, "", otCopy, ISuperObject()));
  EXPECT_TRUE(w.Opened.empty());
  // The counter is compared as a plain value here, so 203 must start at 0. The second call,
  // through the short form of Open, then brings it to 2.
  EXPECT_EQ(w.Rate(203), 1);
  EXPECT_FALSE(w.Menu.Open(203));
  EXPECT_EQ(w.Rate(203), 2);
}

TEST(MainMenuOpen, DialogsAnswerTheirResultAndOpenAsCopyOnlyWhereTheyMay) {
  TMenuWorld w;
  ISuperObject data = ParseJson("{\"k\":1}");
  // Sets the answer of the recorded dialogs, which Open must hand back unchanged.
  w.DlgAnswer = true;
  EXPECT_TRUE(w.Menu.Open(805, "C1", otCopy, data));
  EXPECT_TRUE(w.Menu.Open(805, "C1", true, data));    // the Boolean form: a copy
  EXPECT_TRUE(w.Menu.Open(806, "C2", false, data));   // and not
  EXPECT_TRUE(w.Menu.Open(9001, "X", otCopy, data));  // settings never as a copy
  // For a dialog the copy request travels in the last flag and the open type is recorded as
  // otNode, so otCopy and true leave identical entries. The settings dialog 9001 drops the
  // request: its flag is false although otCopy was passed.
  EXPECT_EQ(w.Opened, (std::vector<TOpened>{{"TFCust", 805, "C1", otNode, true, true},
                                            {"TFCust", 805, "C1", otNode, true, true},
                                            {"TFCust", 806, "C2", otNode, true, false},
                                            {"TFParam", 9001, "X", otNode, true, false}}));
  EXPECT_EQ(w.Rate(805), 2);
  EXPECT_EQ(w.Rate(9001), 1);
  // a dialog that did not end with 6, or none registered: false, still counted
  w.DlgAnswer = false;
  EXPECT_FALSE(w.Menu.Open(9038));
  EXPECT_EQ(w.Rate(9038), 1);
  // Takes away both openers, so the call below has nobody to hand the dialog to.
  w.Menu.SetOpeners({});
  EXPECT_FALSE(w.Menu.Open(904, "", otCopy, ISuperObject()));
  EXPECT_EQ(w.Rate(904), 1);
  // pages answer false; the page manager gets the record id and open type
  w.Menu.SetOpeners({[&](TMenuPageType t, int64_t id, const std::string& crrn, TOpenType ot, const ISuperObject& d) {
                       w.Opened.push_back({TMenuPageTypeName(t), id, crrn, ot});
                       EXPECT_EQ(d, data);
                     },
                     {}});
  // Drops the dialog entries noted above, so the list compared below holds the page alone.
  w.Opened.clear();
  // Unlike a dialog, a page receives the open type as it was given: otPurToSR arrives unchanged,
  // together with the current id and the same data object.
  EXPECT_FALSE(w.Menu.Open(202, "D9", otPurToSR, data));
  EXPECT_EQ(w.Opened, (std::vector<TOpened>{{"mtTFrPurEdit", 202, "D9", otPurToSR}}));
}

TEST(MainMenuOpen, NobodySignedOnOpensNothing) {
  TMenuWorld w;
  // Must follow the construction of the world, which signs a user on. One group and one record
  // type are then tried, as their rights are found in different ways.
  UserMain = nullptr;
  EXPECT_FALSE(TMainMenu::IsDome(true));
  EXPECT_FALSE(w.Menu.Open(1001));
  EXPECT_FALSE(w.Menu.Open(203));
  EXPECT_TRUE(w.Opened.empty());
  EXPECT_EQ(w.Rate(1001), 0);
}

TEST(MainMenuOpen, IsDomeShowsTheTipOnlyWhenAskedAndOnlyForTheDemoAccount) {
  TMenuWorld w(1);
  {
    // The block ends this log before the second one below starts, so each sees only its own tips.
    // Asking with false first lets the empty list be checked before the tip appears.
    TipLog tips;
    EXPECT_TRUE(TMainMenu::IsDome(false));
    EXPECT_TRUE(tips.tips.empty());
    EXPECT_TRUE(TMainMenu::IsDome(true));
    EXPECT_EQ(tips.tips, std::vector<std::string>{"演示账号不能完成此项操作！"});
  }
  // Changes the account within the same world; the answer has to follow the user signed on now,
  // not the first one.
  w.SignOn(1001, cAdminRole);
  TipLog tips;
  EXPECT_FALSE(TMainMenu::IsDome(true));
  EXPECT_TRUE(tips.tips.empty());
}

TEST(MainMenuOpen, AnErrorOfThePageManagerReachesTheCallerUncounted) {
  TMenuWorld w;
  w.Menu.SetOpeners({[](TMenuPageType, int64_t zTypeID, const std::string&, TOpenType, const ISuperObject&) {
                       throw std::runtime_error("mtTFrInvList" + std::to_string(zTypeID) + "页面对象查找出错");
                     },
                     {}});
  EXPECT_EQ(Raised([&] { w.Menu.Open(1001); }), "mtTFrInvList1001页面对象查找出错");
  // Counting comes after the opener has returned, so an exception from it leaves the counter
  // alone.
  EXPECT_EQ(w.Rate(1001), 0);
}

TEST(MainMenuOpen, ACounterThatCannotBeWrittenStillLeavesTheScreenOpen) {
  TMenuWorld w;
  // The fault is a static switch of the database class, not part of this world, so it has to be
  // set back to 0 after the call or it would reach later writes.
  TSQLiteDB::SetWriteFault(1);
  EXPECT_FALSE(w.Menu.Open(1001));
  TSQLiteDB::SetWriteFault(0);
  EXPECT_EQ(w.Opened, (std::vector<TOpened>{{"mtTFrInvList", 1001}}));
  // Shows that the write really failed; without this line the case would also pass if the fault
  // had no effect.
  EXPECT_EQ(w.Rate(1001), 0);
}
