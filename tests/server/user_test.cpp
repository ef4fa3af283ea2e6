// The company's users, permission groups and the clearing of a book against
// the real server binary on 127.0.0.1: what each save writes (seen through
// the synchronisation, which brings every row stamped above a client's
// counter) and answers, who may do what, the main user and the
// administrator group that nobody changes, and a logon name used once
// within a company.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/uEncrypt.h"
#include "core/uPassHash.h"
#include "core/uUserContext.h"
#include "server/SrvCompanyTest.h"
#include "server/SrvProcess.h"
#include "server/SrvUserWorld.h"
#include "server/uSrvLogon.h"
#include "server/uSrvUser.h"
#include "support/TestDB.h"

namespace {

using SrvUserTest = TSrvUserWorld;

// The name set on the person and the name used to sign on are held apart: the second argument of
// SignUp is the password, the logon name comes back as "admin", and the logon reply carries both
// the UserBook's logon name and the person's name.
TEST_F(SrvUserTest, ANewCompanysMainUserSignsOnAsAdminAndTheDemoKeepsItsName) {
  ISuperObject reg = SignUp("13600000001", "boss");
  EXPECT_EQ(reg.S("UN"), "admin");
  TSession boss = SignOn("13600000001", "admin", "boss");
  EXPECT_EQ(boss.Reply.O("UserBook").S("au_LoginName"), "admin");
  EXPECT_EQ(boss.Reply.O("UserInfo").S("cn_Name"), "管理员") << "the person keeps the name";
  // The password is the right one here, so the refusal can come only from the name: the person's
  // name is not accepted in place of the logon name.
  EXPECT_EQ(Logon("13600000001", "管理员", "boss").S("ResultMess"), "用户账号不存在！");
  EXPECT_TRUE(Logon("演示账户", "演示", "1").B("Result")) << "a company already in the store keeps its logon";
}

TEST_F(SrvUserTest, ASavedClerkSignsOnAndTheSynchronisationBringsHisRows) {
  TSession boss = Company("13600000002");
  // Taken before the save, because the stamps of the saved rows and the synchronisation further
  // down are both measured against it. Read after the save, it would already cover the new rows
  // and the checks would fail.
  const int64_t before = Counter(boss);
  ISuperObject clerk = Clerk(boss, "clerk", "c1");
  // The id is in the object before the save, so the client side makes it and the server must keep
  // it.
  const std::string id = clerk.S("us_CNID");
  ISuperObject saved = Save(boss, "ExSave", clerk);
  ASSERT_TRUE(saved.B("Result")) << saved.AsJSon();
  // the four rows, as stored, each stamped above the client's counter
  struct {
    const char* member;
    const char* key;
  } const parts[] = {{"User", "us_CNID"}, {"UserBook", "au_CNID"}, {"Cust", "cn_ID"}, {"CustE", "cne_ID"}};
  // One user is spread over four rows that share a single id, each under its own key column. If a
  // row were stored under another id, the user's parts could no longer be matched.
  for (const auto& p : parts) {
    SCOPED_TRACE(p.member);
    EXPECT_EQ(saved.O(p.member).S(p.key), id);
    EXPECT_GT(saved.O(p.member).I("UpdateCt"), before);
    EXPECT_EQ(saved.O(p.member).I("State"), 1);
  }
  EXPECT_EQ(saved.O("Cust").S("cn_Name"), "店员clerk");
  EXPECT_EQ(saved.O("CustE").S("cne_PhnNum"), "0571-1234") << "the dialog's telephone box";
  EXPECT_EQ(saved.O("CustE").S("cne_Adr"), "杭州");
  // The empty au_LoginPass goes with the logon further down, which succeeds with "c1": as long as
  // no own password is set, the initial one counts.
  EXPECT_EQ(saved.O("UserBook").S("au_LoginPass"), "") << "a new user signs on with the initial password";
  EXPECT_EQ(saved.O("User").S("us_AffltNM"), "总部");
  EXPECT_GT(saved.O("User").I("us_Idx"), 1) << "numbered after the main user";

  // Asking from the old counter brings the rows stamped above it, so finding all four below shows
  // that the save stamped each of them and not just the user row.
  ISuperObject data = Sync(boss, before);
  for (const char* table : {"b_user", "b_userbook", "c_customer", "c_customere"}) {
    // The table name is turned into a std::string since == on two const char* would compare
    // addresses. Whatever is none of the first three tables falls through to cne_ID, so a table
    // added to the list needs its own branch.
    const char* key = std::string(table) == "b_user"       ? "us_CNID"
                      : std::string(table) == "b_userbook" ? "au_CNID"
                      : std::string(table) == "c_customer" ? "cn_ID"
                                                           : "cne_ID";
    EXPECT_TRUE(RowOf(data, table, key, id)) << table;
  }

  // Signing on as the clerk proves that the stored rows work together, and the id in his session
  // must be the one the save was given.
  TSession clerkIn = SignOn("13600000002", "clerk", "c1");
  EXPECT_EQ(clerkIn.UserID(), id);

  // A second save of the same user changes him in place, with a new stamp.
  clerk.SetS("cn_Name", "店员甲");
  // The object still carries the same us_CNID, which makes this an update. The stamp must rise so
  // that other clients fetch the row again, while us_Idx keeps the number given at the first save.
  ISuperObject again = Save(boss, "ExSave", clerk);
  ASSERT_TRUE(again.B("Result")) << again.AsJSon();
  EXPECT_EQ(again.O("Cust").S("cn_Name"), "店员甲");
  EXPECT_GT(again.O("User").I("UpdateCt"), saved.O("User").I("UpdateCt"));
  EXPECT_EQ(again.O("User").I("us_Idx"), saved.O("User").I("us_Idx"));

  // A staff member without a logon name needs no password.
  ISuperObject staff = Clerk(boss, "", "");
  // Logon name and password are both empty here and the save passes. The next case has a logon
  // name with an empty password and is refused, so the password is demanded only together with a
  // logon name.
  EXPECT_TRUE(Save(boss, "ExSave", staff).B("Result"));
  ISuperObject noPass = Clerk(boss, "nopass", "");
  EXPECT_EQ(Save(boss, "ExSave", noPass).S("ResultMess"), "初始密码不能为空！");
  ISuperObject noName = Clerk(boss, "noname", "x");
  // A single blank instead of an empty string: a name made of blanks must count as no name.
  noName.SetS("cn_Name", " ");
  EXPECT_EQ(Save(boss, "ExSave", noName).S("ResultMess"), "姓名不能为空！");

  // A batch voids both: every row of each, answered and brought by the
  // synchronisation; the clerk is turned away at the logon.
  const int64_t beforeVoid = Counter(boss);
  // IDList is one string with the ids parted by commas, spliced into the raw JSON text. State 2
  // disables a user, whereas State 0 in the later tests deletes him.
  ISuperObject voided = Save(boss, "ExBatState", Obj(R"({"IDList": ")" + id + "," + staff.S("us_CNID") +
                                                     R"(", "State": 2})"));
  ASSERT_TRUE(voided.B("Result")) << voided.AsJSon();
  // A batch answers an array under each member where a single save answers one object. Two rows
  // are expected under UserBook as well, so the staff member without a logon name has a logon row
  // too.
  for (const char* member : {"User", "UserBook", "Cust", "CustE"}) {
    SCOPED_TRACE(member);
    ASSERT_EQ(voided.A(member).Length(), 2u);
    for (const ISuperObject& r : TJons::Arr(voided.O(member))) EXPECT_EQ(r.I("State"), 2);
  }
  // The counter was read after the earlier saves, so the row found here owes its stamp to the
  // batch and not to the first save.
  ISuperObject userRow = RowOf(Sync(boss, beforeVoid), "b_user", "us_CNID", id);
  ASSERT_TRUE(userRow);
  EXPECT_EQ(userRow.I("State"), 2);
  // Name and password are still right, and the answer names the disabled state. A deleted user
  // gets the message for an unknown account instead.
  EXPECT_EQ(Logon("13600000002", "clerk", "c1").S("ResultMess"), "该用户被停用！");
}

// Runs the same logon name through two companies, then deletes its holder to see the name
// released. The objects refused in the table are used again later, which works because a refusal
// leaves nothing behind.
TEST_F(SrvUserTest, ALogonNameServesOneValidUserOfACompany) {
  TSession boss = Company("13600000003");
  TSession other = Company("13600000004");
  ISuperObject first = Clerk(boss, "clerk", "c1");
  ASSERT_TRUE(Save(boss, "ExSave", first).B("Result"));

  ISuperObject second = Clerk(boss, "clerk", "c2");
  ISuperObject sameAsMain = Clerk(boss, "admin", "c2");
  ISuperObject elsewhere = Clerk(other, "clerk", "c3");
  // The session is held by reference, so boss and other must outlive the table. An empty message
  // stands for an accepted save, as the loop compares ResultMess for all four cases.
  const struct {
    const char* what;
    const TSession& by;
    ISuperObject user;
    const char* mess;  // "" accepted
  } cases[] = {
      {"another user with the name", boss, second, cSrvMsgLoginTaken},
      {"the main user's name", boss, sameAsMain, cSrvMsgLoginTaken},
      {"the same user saved again", boss, first, ""},
      {"the name in another company", other, elsewhere, ""},
  };
  // The third case saves the holder of the name once more. The check for a taken name must leave
  // out the user's own row, or no user with a logon name could be edited.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ISuperObject r = Save(c.by, "ExSave", c.user);
    EXPECT_EQ(r.S("ResultMess"), c.mess);
  }
  // once the first is deleted the name is free, he no longer signs on and
  // his identity is no longer taken
  TSession firstIn = SignOn("13600000003", "clerk", "c1");
  // He signed on just before this deletion, so firstIn holds an identity that was valid when
  // issued. The request with that key below must fail all the same, which shows that the user's
  // state is looked at again after the logon.
  ASSERT_TRUE(Save(boss, "ExState", State("us_CNID", first.S("us_CNID"), 0)).B("Result"));
  EXPECT_EQ(Logon("13600000003", "clerk", "c1").S("ResultMess"), "用户账号不存在！");
  EXPECT_EQ(SrvPost(Srv, "DataServerSync", "DataSync", "{\"LT\":0}", firstIn.Key).S("ResultMess"),
            "身份校验失败，请重新登录！");
  // This is the very object refused in the table above. Only the deletion of the first user lies
  // between the two answers, and the logon with "c2" shows that the name now leads to the second
  // user.
  EXPECT_TRUE(Save(boss, "ExSave", second).B("Result"));
  EXPECT_TRUE(Logon("13600000003", "clerk", "c2").B("Result"));
}

// Resets, states and group saves need the list's right; a password is
// changed by its owner only.
TEST_F(SrvUserTest, OnlyTheListsRightChangesUsersAndGroupsAndOnlyTheOwnerHisPassword) {
  TSession boss = Company("13600000005");
  ISuperObject plain = Group("店员组", {});
  // Two groups make the contrast: one grants nothing, this one grants the user list, the group
  // list and the clearing. Neither is the administrator group, which matters for the attempt to
  // appoint an administrator below.
  ISuperObject keeper = Group("用户管理", {cSrvRegUsers, cSrvRegRoles, cSrvRegClear});
  ASSERT_TRUE(Save(boss, "ExRoleSave", plain).B("Result"));
  ASSERT_TRUE(Save(boss, "ExRoleSave", keeper).B("Result"));
  // Users a and c share the group without rights and b gets the one with them. The sessions belong
  // to a and b, while c serves as the target of the state changes and the reset, so neither
  // session is disabled on the way.
  ISuperObject a = Clerk(boss, "a", "pa", plain.S("prv_ID"));
  ISuperObject b = Clerk(boss, "b", "pb", keeper.S("prv_ID"));
  ISuperObject c = Clerk(boss, "c", "pc", plain.S("prv_ID"));
  for (const ISuperObject& u : {a, b, c}) ASSERT_TRUE(Save(boss, "ExSave", u).B("Result"));
  TSession clerkA = SignOn("13600000005", "a", "pa");
  TSession clerkB = SignOn("13600000005", "b", "pb");
  const std::string cID = c.S("us_CNID");

  ISuperObject clear = Obj(R"({"I": true})");
  // This is a's own password, so when a calls ClearData the missing right is the one reason left
  // for a refusal.
  clear.SetS("P", EncryptStr("pa"));
  // The same objects go through two loops, first with a's key and then with b's. The first pass
  // must write nothing, or the second would not start from the same data. In the second pass the
  // order counts, as c and the plain group are really disabled.
  const struct {
    const char* path;
    const char* fun;
    ISuperObject data;
  } guarded[] = {
      {"UserDBSave", "ExSave", Clerk(boss, "d", "pd")},
      {"UserDBSave", "ExState", State("us_CNID", cID, 2)},
      {"UserDBSave", "ExBatState", Obj(R"({"IDList": ")" + cID + R"(", "State": 2})")},
      {"UserDBSave", "ExResetPass", IdOnly("ID", cID)},
      {"UserDBSave", "ExRoleSave", Group("新组", {})},
      {"UserDBSave", "ExRoleState", State("prv_ID", plain.S("prv_ID"), 2)},
      {"UserDBSave", "ExBatRoleState", Obj(R"({"IDList": ")" + plain.S("prv_ID") + R"(", "State": 2})")},
      {"SettingDBSave", "ClearData", clear},
  };
  for (const auto& g : guarded) {
    SCOPED_TRACE(g.fun);
    EXPECT_EQ(Call(g.path, g.fun, g.data, clerkA.Key).S("ResultMess"), cSrvMsgNoRight) << "a group without the right";
  }
  // the group that grants the lists may
  for (const auto& g : guarded) {
    // The clearing request carries a's password, and a clearing accepts only the password of the
    // user signed on, so b could not pass with this object. The clearing test further down covers
    // the accepted case with a matching password.
    if (std::string(g.fun) == "ClearData") continue;
    SCOPED_TRACE(g.fun);
    ISuperObject r = Call(g.path, g.fun, g.data, clerkB.Key);
    EXPECT_TRUE(r.B("Result")) << r.AsJSon();
  }
  // ... but makes no administrator
  ISuperObject toAdmin = a.Clone();
  // The clone keeps a's id, so this moves an existing user into the administrator group whose id
  // came with the main user's logon reply.
  toAdmin.SetS("au_RoleID", boss.Reply.O("RoleG").S("prv_ID"));
  // The user list's right is enough for b to save users, yet not to hand out the administrator
  // group. The same object passes in the main user's hands on the next line, so nothing else in it
  // is at fault.
  EXPECT_EQ(Save(clerkB, "ExSave", toAdmin).S("ResultMess"), "只有管理员才能指定管理员权限组！");
  EXPECT_TRUE(Save(boss, "ExSave", toAdmin).B("Result")) << "the administrator does";

  // Passwords: one's own only, and signing on with the new one at once.
  EXPECT_EQ(Save(clerkA, "ExEditPass", Obj(R"({"ID": ")" + boss.UserID() + R"(", "Ps": "x"})")).S("ResultMess"),
            cSrvMsgOwnPass);
  // The password travels encrypted. The session's own id makes the difference to the refused call
  // before it.
  ISuperObject own = IdOnly("ID", clerkA.UserID());
  own.SetS("Ps", EncryptStr("new"));
  ISuperObject changed = Save(clerkA, "ExEditPass", own);
  ASSERT_TRUE(changed.B("Result")) << changed.AsJSon();
  EXPECT_EQ(changed.O("UserBook").S("au_LoginPass"), cPassSetMark) << "the mark of a password set, never the password";
  // Both directions are needed: the old password must stop working as the new one starts,
  // otherwise the change would only have added a second password.
  EXPECT_FALSE(Logon("13600000005", "a", "pa").B("Result"));
  EXPECT_TRUE(Logon("13600000005", "a", "new").B("Result"));
  // a reset brings the initial password back
  ISuperObject reset = Save(boss, "ExResetPass", IdOnly("ID", clerkA.UserID()));
  ASSERT_TRUE(reset.B("Result")) << reset.AsJSon();
  // Traced for this user: empty with "pa" valid, then the mark with "new" valid, now empty with
  // "pa" valid again. The initial password therefore outlives a change by the owner and must not
  // be overwritten by it.
  EXPECT_EQ(reset.O("UserBook").S("au_LoginPass"), "");
  EXPECT_TRUE(Logon("13600000005", "a", "pa").B("Result"));

  // The dashboard configuration: one's own row, the masks stored.
  ISuperObject cfg = Obj(R"({"au_Trend": 5, "au_TipList": 9})");
  cfg.SetS("au_CNID", clerkB.UserID());
  ISuperObject stored = Save(clerkB, "ExSaveHomeCfg", cfg);
  ASSERT_TRUE(stored.B("Result")) << stored.AsJSon();
  EXPECT_EQ(stored.O("UserBook").I("au_Trend"), 5);
  EXPECT_EQ(stored.O("UserBook").I("au_TipList"), 9);
  // Nothing but the id changes in the object that was just accepted, so the refusal rests on whose
  // row it is.
  cfg.SetS("au_CNID", boss.UserID());
  EXPECT_FALSE(Save(clerkB, "ExSaveHomeCfg", cfg).B("Result")) << "another user's configuration";
}

TEST_F(SrvUserTest, TheMainUserAndTheAdministratorGroupStayAsTheyAre) {
  TSession boss = Company("13600000006");
  // Both ids come from the logon reply, since sign-up created the main user and his group and the
  // test never saved them itself.
  const std::string mainID = boss.UserID(), adminRole = boss.Reply.O("RoleG").S("prv_ID");
  ISuperObject group = Group("店员组", {});
  ASSERT_TRUE(Save(boss, "ExRoleSave", group).B("Result"));
  ISuperObject clerk = Clerk(boss, "clerk", "c1");
  ASSERT_TRUE(Save(boss, "ExSave", clerk).B("Result"));

  // A copy of a group that was accepted, with just the id exchanged. Its name and rights are
  // valid, so the refusal must come from the id of the administrator group.
  ISuperObject adminEdit = group.Clone();
  adminEdit.SetS("prv_ID", adminRole);
  // In both batches the permitted id stands first and the protected one second. A server that
  // wrote row by row would have deleted the first before it met the second, so the whole list has
  // to be checked before any write.
  const struct {
    const char* fun;
    ISuperObject data;
    const char* mess;
  } refused[] = {
      {"ExState", State("us_CNID", mainID, 2), cSrvMsgMainUser},
      {"ExBatState", Obj(R"({"IDList": ")" + clerk.S("us_CNID") + "," + mainID + R"(", "State": 0})"), cSrvMsgMainUser},
      {"ExResetPass", IdOnly("ID", mainID), cSrvMsgMainReset},
      {"ExRoleSave", adminEdit, cSrvMsgAdminRole},
      {"ExRoleState", State("prv_ID", adminRole, 0), cSrvMsgAdminRole},
      {"ExBatRoleState", Obj(R"({"IDList": ")" + group.S("prv_ID") + "," + adminRole + R"(", "State": 0})"),
       cSrvMsgAdminRole},
  };
  const int64_t before = Counter(boss);
  for (const auto& r : refused) {
    SCOPED_TRACE(r.fun);
    EXPECT_EQ(Save(boss, r.fun, r.data).S("ResultMess"), r.mess);
  }
  // A written row would carry a stamp above the old counter, so an equal counter covers all six
  // refused calls at once.
  EXPECT_EQ(Counter(boss), before) << "a refusal writes nothing, the batch's other rows neither";

  // A save of the main user changes his person, never his group, rights or state.
  ISuperObject main = Clerk(boss, "chief", "");
  // The helper built a new clerk; with the main user's id put in, the save becomes an edit of the
  // main user.
  main.SetS("us_CNID", mainID);
  main.SetS("cn_Name", "老板");
  main.SetS("au_RoleID", group.S("prv_ID"));
  main.SetS("au_Books", "");
  // The fields for group, books, main mark and state all carry values that would strip the main
  // user of his standing. The save is still accepted, so these fields are passed over and not
  // answered with an error, and the stored values come back in the reply.
  main.SetI("us_IsMain", 0);
  main.SetI("State", 0);
  ISuperObject saved = Save(boss, "ExSave", main);
  ASSERT_TRUE(saved.B("Result")) << saved.AsJSon();
  EXPECT_EQ(saved.O("Cust").S("cn_Name"), "老板");
  EXPECT_EQ(saved.O("UserBook").S("au_LoginName"), "chief");
  EXPECT_EQ(saved.O("UserBook").S("au_RoleID"), adminRole);
  EXPECT_EQ(saved.O("UserBook").S("au_Books"), boss.Reply.O("UserBook").S("au_Books"));
  EXPECT_EQ(saved.O("User").I("us_IsMain"), 1);
  EXPECT_EQ(saved.O("User").I("State"), 1);
  // The object came with an empty initial password. The old password works together with the new
  // logon name, so an empty one does not wipe what is stored.
  EXPECT_TRUE(Logon("13600000006", "chief", "boss").B("Result"));
}

TEST_F(SrvUserTest, GroupsKeepEveryPriceBitAndTheirStatesTravelWithTheSynchronisation) {
  TSession boss = Company("13600000007");
  const int64_t before = Counter(boss);
  // The mask is 1 + 2 + 128 + 512 = 643. It does not fit into one byte, where 643 would shrink to
  // 131 and lose the highest bit, so the exact number is compared both in the answer and after the
  // synchronisation.
  ISuperObject g = Group("采购组", {2001, 3001}, 1 | 2 | 128 | 512);
  ISuperObject saved = Save(boss, "ExRoleSave", g);
  ASSERT_TRUE(saved.B("Result")) << saved.AsJSon();
  EXPECT_EQ(saved.O("RoleG").I("prv_Price"), 1 | 2 | 128 | 512);
  EXPECT_EQ(saved.O("RoleG").I("prv_Me"), 2);
  EXPECT_EQ(saved.O("RoleG").I("prv_IsMain"), 0);
  // prv_Re is a string that itself holds JSON, so it needs a parse of its own. A right that was
  // not granted must read as 0, here 1001 next to the granted 2001.
  ISuperObject re = ISuperObject::Parse(saved.O("RoleG").S("prv_Re"));
  EXPECT_EQ(re.I("2001"), 1);
  EXPECT_EQ(re.I("1001"), 0);

  // Each case clones the accepted group and spoils one field. "[1]" is well-formed JSON but no
  // object, and the last case is an object whose value is text, so parsing alone is not enough as
  // a check.
  const struct {
    const char* what;
    const char* key;
    const char* value;
    const char* mess;
  } bad[] = {
      {"no name", "prv_Name", " ", "请输入名称！"},
      {"rights not an object", "prv_Re", "[1]", "权限组数据有误！"},
      {"a right not a number", "prv_Re", R"({"2001": "x"})", "权限组数据有误！"},
  };
  for (const auto& b : bad) {
    SCOPED_TRACE(b.what);
    ISuperObject e = g.Clone();
    e.SetS(b.key, b.value);
    EXPECT_EQ(Save(boss, "ExRoleSave", e).S("ResultMess"), b.mess);
  }

  ISuperObject off = Save(boss, "ExBatRoleState", Obj(R"({"IDList": ")" + g.S("prv_ID") + R"(", "State": 2})"));
  ASSERT_TRUE(off.B("Result")) << off.AsJSon();
  // A list with one id still answers an array, so the client reads a batch the same way for one
  // group or many.
  ASSERT_EQ(off.A("RoleG").Length(), 1u);
  EXPECT_EQ(off.A("RoleG").At(0).I("State"), 2);
  // The counter dates from before the group's first save, yet the row arrives with its latest
  // state. The unchanged mask of 643 shows that a change of state leaves the other fields as they
  // were.
  ISuperObject row = RowOf(Sync(boss, before), "b_prvlg", "prv_ID", g.S("prv_ID"));
  ASSERT_TRUE(row) << "the synchronisation brings the group";
  EXPECT_EQ(row.I("State"), 2);
  EXPECT_EQ(row.I("prv_Price"), 1 | 2 | 128 | 512);
}

// A clearing marks the book's rows State 0 with a new stamp (the
// synchronisation brings them), keeps the main user, the signed-on one, their
// groups and the administrator group, and counts down the clears left.
TEST_F(SrvUserTest, AClearingVoidsTheBooksRowsAndKeepsWhoMustStay) {
  TSession boss = Company("13600000008");
  const int64_t book = boss.Reply.O("AccBook").I("ab_ID");
  // The clearing is done by an ordinary user whose group holds this one right, so the test can
  // tell the signed-on user and his group from the main user and the administrator group. All four
  // must stay.
  ISuperObject keepers = Group("管理组", {cSrvRegClear});
  ISuperObject staff = Group("店员组", {});
  ASSERT_TRUE(Save(boss, "ExRoleSave", keepers).B("Result"));
  ASSERT_TRUE(Save(boss, "ExRoleSave", staff).B("Result"));
  ISuperObject k = Clerk(boss, "k", "pk", keepers.S("prv_ID"));
  ISuperObject l = Clerk(boss, "l", "pl", staff.S("prv_ID"));
  ASSERT_TRUE(Save(boss, "ExSave", k).B("Result"));
  ASSERT_TRUE(Save(boss, "ExSave", l).B("Result"));
  TSession clerk = SignOn("13600000008", "k", "pk");

  // The book's operating data, uploaded as a client does.
  const std::string b = std::to_string(book), otherBook = std::to_string(book + 1000);
  // The book number is spliced in between pieces of raw string. Rows with AccBookID belong to a
  // book, and one stock record goes to another book number. The fund documents come in pairs,
  // types 901 and 601, each with an entry and a movement linked to it by its id.
  const std::string upload = R"({"LT":0,"Data":{
    "m_stockrecord":[{"sr_ID":"C1000000000000000000000000000001","AccBookID":)" + b + R"(,"State":1},
                     {"sr_ID":"C1000000000000000000000000000002","AccBookID":)" + otherBook + R"(,"State":1}],
    "m_stockrecorde":[{"sre_ID":"C2000000000000000000000000000001","sre_SRID":"C1000000000000000000000000000001","AccBookID":)" + b + R"(,"State":1}],
    "b_cmmdt":[{"c_ID":"C3000000000000000000000000000001","c_Name":"商品","State":1}],
    "c_customer":[{"cn_ID":"C4000000000000000000000000000001","cn_Name":"客户","cn_IsCust":1,"State":1}],
    "b_cmmdtunit":[{"cu_ID":"C5000000000000000000000000000001","cu_Unt":"个","State":1}],
    "b_depot":[{"dp_ID":"C6000000000000000000000000000001","dp_Name":"二仓","State":1}],
    "b_type":[{"ct_ID":"C7000000000000000000000000000001","ct_Type":0,"ct_Name":"类别","State":1}],
    "f_finance":[{"fn_ID":"C8000000000000000000000000000001","fn_TypeID":901,"AccBookID":)" + b + R"(,"State":1},
                 {"fn_ID":"C8000000000000000000000000000002","fn_TypeID":601,"AccBookID":)" + b + R"(,"State":1}],
    "f_financee":[{"fne_ID":"C9000000000000000000000000000001","fne_SRID":"00000000000000000000000000000000","fne_FNID":"C8000000000000000000000000000001","fne_Money":500,"AccBookID":)" + b + R"(,"State":1},
                  {"fne_ID":"C9000000000000000000000000000002","fne_SRID":"00000000000000000000000000000000","fne_FNID":"C8000000000000000000000000000002","fne_Money":20,"AccBookID":)" + b + R"(,"State":1}],
    "f_acc":[{"fac_ID":"CA000000000000000000000000000001","fac_SRID":"00000000000000000000000000000000","fac_FNID":"C8000000000000000000000000000001","fac_TypeID":901,"fac_Amount":500,"AccBookID":)" + b + R"(,"State":1},
             {"fac_ID":"CA000000000000000000000000000002","fac_SRID":"00000000000000000000000000000000","fac_FNID":"C8000000000000000000000000000002","fac_TypeID":601,"fac_Amount":20,"AccBookID":)" + b + R"(,"State":1}]}})";
  // Checked before going on, since rows that never arrived would look just like rows the clearing
  // left alone.
  ASSERT_TRUE(SrvPost(Srv, "DataServerSync", "DataSync", upload, boss.Key).B("Result"));

  // The switches hold together, the password is the signed-on user's.
  const struct {
    const char* what;
    const char* data;
    const char* pass;
    const char* mess;
  } refused[] = {
      {"nothing chosen", "{}", "pk", "请选择要清除的数据！"},
      {"commodities without documents", R"({"C": true})", "pk", "清除选项有误！"},
      {"users without partners", R"({"I": true, "C": true, "U": true})", "pk", "清除选项有误！"},
      {"auxiliary data without users", R"({"I": true, "C": true, "S": true, "T": true})", "pk", "清除选项有误！"},
      {"another user's password", R"({"I": true})", "boss", "初始密码不正确！"},
  };
  // Read after the upload. It serves twice: it must not move through the refusals, and it is the
  // starting point for the synchronisation after the real clearing.
  const int64_t before = Counter(boss);
  // Three cases ask for a switch without the one it depends on: C without I, U without S and T
  // without U. The last case has a valid choice and the main user's password, which is wrong
  // because another user is signed on.
  for (const auto& r : refused) {
    SCOPED_TRACE(r.what);
    ISuperObject d = Obj(r.data);
    d.SetS("P", EncryptStr(r.pass));
    EXPECT_EQ(Call("SettingDBSave", "ClearData", d, clerk.Key).S("ResultMess"), r.mess);
  }
  EXPECT_EQ(Counter(boss), before) << "a refused clearing writes nothing";

  ISuperObject all = Obj(R"({"I": true, "C": true, "S": true, "U": true, "T": true})");
  all.SetS("P", EncryptStr("pk"));
  ISuperObject done = Call("SettingDBSave", "ClearData", all, clerk.Key);
  ASSERT_TRUE(done.B("Result")) << done.AsJSon();
  // The first accepted clearing leaves two. The end of the test uses these up, and the number is
  // also kept in the company's own row, as the next line checks.
  EXPECT_EQ(done.I("ClearNum"), 2);
  EXPECT_EQ(done.O("AccUnt").I("acc_ClearNum"), 2);

  ISuperObject data = Sync(boss, before);
  // A state of -1 expects no row at all: what the clearing leaves alone keeps its old stamp and is
  // not sent. The user l must vanish in three tables and his group with him, while k and the main
  // user stay with theirs.
  const struct {
    const char* table;
    const char* key;
    std::string id;
    int state;  // -1: not brought (unchanged)
  } rows[] = {
      {"m_stockrecord", "sr_ID", "C1000000000000000000000000000001", 0},
      {"m_stockrecord", "sr_ID", "C1000000000000000000000000000002", -1},  // another book's
      {"m_stockrecorde", "sre_ID", "C2000000000000000000000000000001", 0},
      {"b_cmmdt", "c_ID", "C3000000000000000000000000000001", 0},
      {"c_customer", "cn_ID", "C4000000000000000000000000000001", 0},
      {"b_cmmdtunit", "cu_ID", "C5000000000000000000000000000001", 0},
      {"b_depot", "dp_ID", "C6000000000000000000000000000001", 0},
      {"b_type", "ct_ID", "C7000000000000000000000000000001", 0},
      {"b_user", "us_CNID", l.S("us_CNID"), 0},
      {"b_userbook", "au_CNID", l.S("us_CNID"), 0},
      {"c_customer", "cn_ID", l.S("us_CNID"), 0},
      {"b_prvlg", "prv_ID", staff.S("prv_ID"), 0},
      {"b_user", "us_CNID", k.S("us_CNID"), -1},  // the signed-on user
      {"b_prvlg", "prv_ID", keepers.S("prv_ID"), -1},  // ... and his group
      {"b_user", "us_CNID", boss.UserID(), -1},
      {"b_prvlg", "prv_ID", boss.Reply.O("RoleG").S("prv_ID"), -1},
      {"b_type", "ct_ID", boss.Reply.O("User").S("us_DeptID"), -1},  // the main user's department
      // a fund document goes; a money account's opening balance (901) is no
      // business document the dialog names and stays, with its entry and movement
      {"f_finance", "fn_ID", "C8000000000000000000000000000002", 0},
      {"f_financee", "fne_ID", "C9000000000000000000000000000002", 0},
      {"f_acc", "fac_ID", "CA000000000000000000000000000002", 0},
      {"f_finance", "fn_ID", "C8000000000000000000000000000001", -1},
      {"f_financee", "fne_ID", "C9000000000000000000000000000001", -1},
      {"f_acc", "fac_ID", "CA000000000000000000000000000001", -1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.table) + " " + r.id);
    ISuperObject row = RowOf(data, r.table, r.key, r.id);
    // Absence is the proof for a row that stays, so even a needless new stamp on it would fail
    // here. A cleared row is still sent, with State 0, because clients learn of a deletion only
    // through the row itself.
    if (r.state < 0) {
      EXPECT_FALSE(row) << row.AsJSon();
    } else {
      ASSERT_TRUE(row);
      EXPECT_EQ(row.I("State"), r.state);
      EXPECT_GT(row.I("UpdateCt"), before);
    }
  }
  // the two partners every document falls back on and the system depot stay
  for (const ISuperObject& r : TJons::Arr(data.O("c_customer"))) EXPECT_NE(r.I("cn_System"), 1) << r.AsJSon();
  EXPECT_TRUE(Logon("13600000008", "k", "pk").B("Result"));
  // The cleared user gets the same answer as one deleted by hand, as both end up with State 0.
  EXPECT_EQ(Logon("13600000008", "l", "pl").S("ResultMess"), "用户账号不存在！");

  // Two clears left, then none.
  ISuperObject docs = Obj(R"({"I": true})");
  docs.SetS("P", EncryptStr("boss"));
  // The main user clears with his own password this time. The uploaded documents are already void,
  // and the clearing is counted all the same: 2 becomes 1, then 0, and the next call is refused.
  EXPECT_EQ(Call("SettingDBSave", "ClearData", docs, boss.Key).I("ClearNum"), 1);
  EXPECT_EQ(Call("SettingDBSave", "ClearData", docs, boss.Key).I("ClearNum"), 0);
  EXPECT_EQ(Call("SettingDBSave", "ClearData", docs, boss.Key).S("ResultMess"), cSrvMsgNoClears);
}

TEST_F(SrvUserTest, AClearingOfTheDocumentsSumsThePartnersBalancesAgainFromWhatStaysOpen) {
  TSession boss = Company("13600000009");
  const int64_t book = boss.Reply.O("AccBook").I("ab_ID");
  const std::string b = std::to_string(book), otherBook = std::to_string(book + 1000);
  // 李建材 owes 300.00 opening and 30.00 of a sale in this book, and 45.00 in
  // another book; 王五金 is owed 40.00 for a purchase in this book.
  const std::string upload = R"({"LT":0,"Data":{
    "c_customer":[{"cn_ID":"D1000000000000000000000000000001","cn_Name":"李建材","cn_IsCust":1,"cn_FcAR":375,"State":1},
                  {"cn_ID":"D1000000000000000000000000000002","cn_Name":"王五金","cn_IsSupp":1,"cn_FcAP":40,"State":1}],
    "f_customer":[{"fc_ID":"D2000000000000000000000000000001","fc_TypeID":906,"fc_CustID":"D1000000000000000000000000000001","fc_Amount":300,"fc_RsdAmount":300,"AccBookID":)" + b + R"(,"State":1},
                  {"fc_ID":"D2000000000000000000000000000002","fc_TypeID":203,"fc_CustID":"D1000000000000000000000000000001","fc_Amount":30,"fc_RsdAmount":30,"AccBookID":)" + b + R"(,"State":1},
                  {"fc_ID":"D2000000000000000000000000000003","fc_TypeID":203,"fc_CustID":"D1000000000000000000000000000001","fc_Amount":45,"fc_RsdAmount":45,"AccBookID":)" + otherBook + R"(,"State":1},
                  {"fc_ID":"D2000000000000000000000000000004","fc_TypeID":103,"fc_CustID":"D1000000000000000000000000000002","fc_Amount":40,"fc_RsdAmount":40,"AccBookID":)" + b + R"(,"State":1}]}})";
  // The partner's stored balance of 375 is the sum of his three open amounts, 300 + 30 + 45, of
  // which the last belongs to the other book. The clearing has to bring this stored figure back in
  // line.
  ASSERT_TRUE(SrvPost(Srv, "DataServerSync", "DataSync", upload, boss.Key).B("Result"));
  // Read after the upload, so that a partner's row in the later synchronisation can only come from
  // the clearing.
  const int64_t before = Counter(boss);
  // Only the documents are chosen. The partners are not cleared themselves, yet their rows must be
  // written because their balances change.
  ISuperObject docs = Obj(R"({"I": true})");
  docs.SetS("P", EncryptStr("boss"));
  ASSERT_TRUE(Call("SettingDBSave", "ClearData", docs, boss.Key).B("Result"));

  ISuperObject data = Sync(boss, before);
  // Worked through, 375 - 300 - 30 leaves 45 and 40 - 40 leaves 0. The partner's opening amount
  // goes with the documents, unlike the opening balance of a money account in the test before.
  const struct {
    const char* id;
    double ar, ap;
  } partners[] = {
      {"D1000000000000000000000000000001", 45, 0},  // what the other book keeps open
      {"D1000000000000000000000000000002", 0, 0},
  };
  for (const auto& p : partners) {
    SCOPED_TRACE(p.id);
    // A balance corrected without a new stamp would be missing here, and clients would go on
    // showing the old sum.
    ISuperObject row = RowOf(data, "c_customer", "cn_ID", p.id);
    ASSERT_TRUE(row) << "brought down with the clearing";
    EXPECT_DOUBLE_EQ(row.D("cn_FcAR"), p.ar);
    EXPECT_DOUBLE_EQ(row.D("cn_FcAP"), p.ap);
    EXPECT_EQ(row.I("State"), 1) << "the partner stays";
  }
}

}  // namespace
