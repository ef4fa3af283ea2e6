// Rights and secrets against the real server binary on 127.0.0.1: no answer
// carries a password or anything standing for one, and what the server keeps
// is a salted one-way hash; every save asks for its right; only the main
// user edits the main user, and nobody hands out rights he lacks; an
// identity's book and branch are its company's and its user's; imports and
// uploads leave the users' person rows alone; members of the wrong type are
// refused; the store is the server's user's alone. Then a hostile clerk, a
// holder of the user list's right and another company's administrator try
// every route.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/uEncrypt.h"
#include "core/uPassHash.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "server/SrvProcess.h"
#include "server/SrvUserWorld.h"
#include "server/uSrvDocGuard.h"
#include "server/uSrvLogon.h"
#include "server/uSrvPeople.h"
#include "server/uSrvUser.h"
#include "support/TestDB.h"

namespace {

constexpr const char* cMsgIdentity = "身份校验失败，请重新登录！";

class SrvRightsTest : public TSrvUserWorld {
 protected:
  // A user of the boss's company in a new group granting the record groups
  // given; signed on.
  TSession Member(const TSession& boss, const std::string& phone, const std::string& login,
                  const std::vector<int>& grants, ISuperObject* row = nullptr) {
    ISuperObject group = Save(boss, "ExRoleSave", Group("组" + login, grants, 0));
    EXPECT_TRUE(group.B("Result")) << group.AsJSon();
    ISuperObject user = Clerk(boss, login, login + "pw", group.O("RoleG").S("prv_ID"));
    ISuperObject saved = Save(boss, "ExSave", user);
    EXPECT_TRUE(saved.B("Result")) << saved.AsJSon();
    if (row) *row = user;
    return SignOn(phone, login, login + "pw");
  }
  // The identity of a session with other members.
  static std::string KeyWith(const TSession& s, const std::function<void(ISuperObject&)>& change) {
    ISuperObject id = ISuperObject::Parse(s.Key);
    change(id);
    return id.AsJSon();
  }
  std::string StoreFile() const { return Srv.DataFolder() + "/hs-server.db"; }
  ISuperObject Rows(const TSession& s, const char* table) { return TJons::Arr(Sync(s, 0).O(table)); }
};

// ---------------------------------------------------------------- passwords

TEST_F(SrvRightsTest, NoAnswerCarriesAPasswordAndNothingReadStandsForOne) {
  TSession boss = Company("13900000001", "boss");
  ISuperObject clerkRow;
  TSession clerk = Member(boss, "13900000001", "clerk", {}, &clerkRow);
  ISuperObject again = Save(boss, "ExSave", clerkRow);  // the user route's answer
  ASSERT_TRUE(again.B("Result")) << again.AsJSon();

  // every answer a user of the company gets: logon replies, the user save,
  // the first synchronisation of each
  const std::string answers[] = {boss.Reply.AsJSon(), clerk.Reply.AsJSon(), again.AsJSon(),
                                 Sync(clerk, 0).AsJSon(), Sync(boss, 0).AsJSon()};
  for (const std::string& secret : {EncryptStr("boss"), EncryptStr("clerkpw"), PassCipher("boss")})
    for (const std::string& answer : answers) EXPECT_EQ(answer.find(secret), std::string::npos) << answer;
  const ISuperObject books = Rows(clerk, "b_userbook");
  ASSERT_GE(books.Length(), 2u);
  for (const ISuperObject& r : books) {
    SCOPED_TRACE(r.S("au_LoginName"));
    EXPECT_EQ(r.S("au_InitPass"), "");
    EXPECT_TRUE(r.S("au_LoginPass").empty() || r.S("au_LoginPass") == cPassSetMark) << r.S("au_LoginPass");
    EXPECT_FALSE(IsPassHash(r.S("au_LoginPass")));
  }

  // the main user's identity built from what the clerk read is refused, and
  // so is one without a password
  ISuperObject bossBook;
  for (const ISuperObject& r : books)
    if (r.S("au_CNID") == boss.UserID()) bossBook = r;
  ASSERT_TRUE(bossBook);
  for (const auto& [p, i] : std::vector<std::pair<std::string, std::string>>{
           {bossBook.S("au_LoginPass"), bossBook.S("au_InitPass")}, {"", ""}, {cPassSetMark, cPassSetMark}}) {
    const std::string forged = KeyWith(boss, [&](ISuperObject& id) {
      id.SetS("P", p);
      id.SetS("I", i);
    });
    EXPECT_EQ(SrvPost(Srv, "DataServerSync", "DataSync", "{\"LT\":0}", forged).S("ResultMess"), cMsgIdentity);
  }
  // the password as typed is what signs on
  EXPECT_TRUE(Sync(boss, 0));
}

TEST_F(SrvRightsTest, TheStoreKeepsSaltedSlowHashesAndTurnsEarlierPasswordsIntoThem) {
  TSession boss = Company("13900000002", "same");
  ISuperObject clerkRow = Clerk(boss, "twin", "same");
  ASSERT_TRUE(Save(boss, "ExSave", clerkRow).B("Result"));
  const int64_t acc = boss.Reply.O("AccUnt").I("acc_ID");
  Srv.Stop();
  {
    TSQLiteDB db(StoreFile());
    db.Open();
    std::set<std::string> hashes;
    for (const ISuperObject& r :
         db.ExecQry("SELECT pa_Login, pa_Init FROM srv_pass WHERE UserCode = " + std::to_string(acc)))
      for (const char* col : {"pa_Login", "pa_Init"}) {
        const std::string h = r.S(col);
        if (h.empty()) continue;
        EXPECT_EQ(h.rfind("pbkdf2-sha256$100000$", 0), 0u) << h;
        EXPECT_TRUE(hashes.insert(h).second) << "one password, salted apart for each user";
      }
    EXPECT_EQ(hashes.size(), 3u) << "the main user's logon and initial password, the twin's initial one";
    EXPECT_EQ(db.ExecQry("SELECT COUNT(*) AS n FROM b_userbook WHERE IFNULL(au_InitPass, '') <> '' OR "
                         "IFNULL(au_LoginPass, '') NOT IN ('', '*')")
                  .At(0)
                  .I("n"),
              0);
    // a store of an earlier version: the demo's password kept reversibly
    db.ExecSql("UPDATE b_userbook SET au_LoginPass = '" + EncryptStr("old") + "' WHERE UserCode = 1");
    db.ExecSql("DELETE FROM srv_pass WHERE UserCode = 1");
  }
  Srv.Start();
  EXPECT_TRUE(Logon("演示账户", "演示", "old").B("Result"));
  EXPECT_FALSE(Logon("演示账户", "演示", "1").B("Result"));
  TSession demo = SignOn("演示账户", "演示", "old");
  for (const ISuperObject& r : Rows(demo, "b_userbook"))
    EXPECT_EQ(r.S("au_LoginPass"), cPassSetMark) << "the clients' copies lose the password too";
  Srv.Stop();
  TSQLiteDB db(StoreFile());
  db.Open();
  EXPECT_EQ(db.ExecQry("SELECT COUNT(*) AS n FROM b_userbook WHERE au_LoginPass = '" + EncryptStr("old") + "'")
                .At(0)
                .I("n"),
            0);
}

TEST_F(SrvRightsTest, TheStoreIsTheServersUsersAlone) {
  ASSERT_TRUE(Logon("演示账户", "演示", "1").B("Result"));  // the log files are there
  struct stat st {};
  ASSERT_EQ(::stat(Srv.DataFolder().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  int files = 0;
  for (const char* tail : {"", "-wal", "-shm"}) {
    if (::stat((StoreFile() + tail).c_str(), &st) != 0) continue;
    ++files;
    EXPECT_EQ(st.st_mode & 0777, 0600u) << tail;
  }
  EXPECT_GE(files, 2);
}

// ---------------------------------------------------------------- the main user and rights handed out

TEST_F(SrvRightsTest, OnlyTheMainUserEditsHimAndNobodyHandsOutARightHeLacks) {
  const std::string phone = "13900000003";
  TSession boss = Company(phone, "boss");
  ISuperObject keeperRow;
  TSession keeper = Member(boss, phone, "keeper", {cSrvRegUsers}, &keeperRow);

  ISuperObject main = ISuperObject::Object();
  main.SetS("us_CNID", boss.UserID());
  main.SetS("cn_Name", "管理员");
  main.SetS("au_LoginName", "stolen");
  EXPECT_EQ(Save(keeper, "ExSave", main).S("ResultMess"), cSrvMsgMainOnly);
  EXPECT_TRUE(Logon(phone, "admin", "boss").B("Result")) << "the owner still signs on";
  main.SetS("au_LoginName", "admin");
  main.SetS("cn_Name", "老板");
  EXPECT_TRUE(Save(boss, "ExSave", main).B("Result")) << "the main user edits himself";

  // a group granting the users, the groups and the clearing
  ISuperObject big = Save(boss, "ExRoleSave", Group("大权限", {cSrvRegUsers, cSrvRegRoles, cSrvRegClear}, 0));
  ASSERT_TRUE(big.B("Result"));
  const std::string bigID = big.O("RoleG").S("prv_ID");
  ISuperObject himself = keeperRow.Clone();
  himself.SetS("au_RoleID", bigID);
  EXPECT_EQ(Save(keeper, "ExSave", himself).S("ResultMess"), cSrvMsgMoreRights) << "not into a group granting more";
  ISuperObject puppet = Clerk(boss, "puppet", "pp", bigID);
  EXPECT_EQ(Save(keeper, "ExSave", puppet).S("ResultMess"), cSrvMsgMoreRights) << "nor a new user of it";
  EXPECT_EQ(Logon(phone, "keeper", "keeperpw").O("RoleG").S("prv_ID"), keeperRow.S("au_RoleID"));
  // nor takes over a user of it: a new initial password, then a reset
  ISuperObject strong = Clerk(boss, "strong", "st", bigID);
  ASSERT_TRUE(Save(boss, "ExSave", strong).B("Result"));
  strong.SetS("au_InitPass", EncryptStr("mine"));
  EXPECT_EQ(Save(keeper, "ExSave", strong).S("ResultMess"), cSrvMsgMoreRights);
  EXPECT_EQ(Save(keeper, "ExResetPass", IdOnly("ID", strong.S("us_CNID"))).S("ResultMess"), cSrvMsgMoreRights);
  EXPECT_FALSE(Logon(phone, "strong", "mine").B("Result"));

  // a holder of the groups' right enlarges no group beyond his own rights
  ISuperObject rolesRow;
  TSession roles = Member(boss, phone, "roles", {cSrvRegUsers, cSrvRegRoles}, &rolesRow);
  ISuperObject own = Group("组roles", {cSrvRegUsers, cSrvRegRoles, cSrvRegClear}, 0);
  own.SetS("prv_ID", rolesRow.S("au_RoleID"));
  EXPECT_EQ(Save(roles, "ExRoleSave", own).S("ResultMess"), cSrvMsgMoreRights);
  ISuperObject priced = Group("看价格", {cSrvRegUsers}, 255);
  EXPECT_EQ(Save(roles, "ExRoleSave", priced).S("ResultMess"), cSrvMsgMoreRights) << "nor shows prices he does not see";
  // within his own rights he may
  ISuperObject less = Group("少权限", {cSrvRegUsers}, 0);
  ASSERT_TRUE(Save(roles, "ExRoleSave", less).B("Result"));
  himself = keeperRow.Clone();
  himself.SetS("au_RoleID", less.S("prv_ID"));
  EXPECT_TRUE(Save(keeper, "ExSave", himself).B("Result"));
}

TEST_F(SrvRightsTest, ARecordGroupsRightOpensItsOwnSavesAndNoOther) {
  const std::string phone = "13900000010";
  TSession boss = Company(phone, "boss");
  // commodity categories (9012) and units (9025): not the customers' categories
  TSession goods = Member(boss, phone, "goods", {9012, 9025});
  struct {
    const char* fun;
    const char* data;
    bool granted;
  } const cases[] = {
      {"EditType", R"({"ct_Type":0,"Data":[]})", true},
      {"EditType", R"({"ct_Type":"0","Data":[]})", true},
      {"EditUnit", R"({"Data":[]})", true},
      {"EditType", R"({"ct_Type":2,"Data":[]})", false},
      {"EditType", R"({"ct_Type":[],"Data":[]})", false},
      {"EditSbjType", R"({"Data":[{"sc_Coe":1}]})", false},
      {"EditFnAcc", R"({"Data":[]})", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.fun) + " " + c.data);
    const std::string mess = SrvPost(Srv, "SettingDBSave", c.fun, c.data, goods.Key).S("ResultMess");
    if (c.granted)
      EXPECT_NE(mess, cSrvMsgNoRight);
    else
      EXPECT_EQ(mess, cSrvMsgNoRight);
  }
}

// ---------------------------------------------------------------- the identity's book and branch

TEST_F(SrvRightsTest, AnIdentityWithAnotherCompanysBookOrBranchReadsNothingOfIt) {
  TSession a = Company("13900000004", "pa");
  TSession b = Company("13900000005", "pb");
  const int64_t aBook = a.Reply.O("AccBook").I("ab_ID"), aBranch = a.Reply.O("Afflt").I("af_ID");
  struct {
    const char* name;
    int64_t book, branch;
  } const cases[] = {{"book", aBook, b.Reply.O("Afflt").I("af_ID")},
                     {"branch", b.Reply.O("AccBook").I("ab_ID"), aBranch},
                     {"both", aBook, aBranch},
                     {"none", 0, 0}};
  ISuperObject sw = ISuperObject::Object();
  sw.SetS("N", "admin");
  sw.SetS("P", EncryptStr("pb"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string key = KeyWith(b, [&](ISuperObject& id) {
      id.SetI("B", c.book);
      id.SetI("A", c.branch);
    });
    ISuperObject r = Call("LogonDBSave", "SwitchUser", sw, key);
    EXPECT_EQ(r.S("ResultMess"), cMsgIdentity);
    EXPECT_EQ(r.AsJSon().find("13900000004"), std::string::npos) << "not a's telephone, its logon name";
    EXPECT_EQ(SrvPost(Srv, "DataServerSync", "DataSync", "{\"LT\":0}", key).S("ResultMess"), cMsgIdentity);
  }
  // a user who may not sign on to a branch has no identity there either
  EXPECT_TRUE(Call("LogonDBSave", "SwitchUser", sw, b.Key).B("Result"));
}

// ---------------------------------------------------------------- the users' person rows

TEST_F(SrvRightsTest, ImportsAndUploadsLeaveTheUsersAndSystemPartnersAlone) {
  TSession boss = Company("13900000006", "boss");
  std::string systemID;
  for (const ISuperObject& r : TJons::Arr(boss.Reply.O("Cust")))
    if (r.I("cn_System") == 1) systemID = r.S("cn_ID");
  ASSERT_FALSE(systemID.empty());
  for (const std::string& id : {boss.UserID(), systemID}) {
    ISuperObject imp = ISuperObject::Parse(R"({"C":[{"cn_Name":"客户X","cn_IsCust":1}]})");
    imp.A("C").At(0).SetS("cn_ID", id);
    EXPECT_EQ(Call("CustDBSave", "ExBatImport", imp, boss.Key).S("ResultMess"), cSrvMsgPeopleRows);
  }
  // an upload of the main user's person row as a partner, and of a new
  // partner marked as a user
  const std::string fresh = NewRecordID();
  ISuperObject up = ISuperObject::Parse(R"({"LT":0,"Data":{"c_customer":[
      {"cn_Name":"篡改","cn_IsUser":0,"cn_IsCust":1},{"cn_Name":"新客户","cn_IsUser":1,"cn_System":1,"cn_IsCust":1}]}})");
  up.O("Data").A("c_customer").At(0).SetS("cn_ID", boss.UserID());
  up.O("Data").A("c_customer").At(1).SetS("cn_ID", fresh);
  EXPECT_TRUE(SrvPost(Srv, "DataServerSync", "DataSync", up.AsJSon(), boss.Key).B("Result"));
  const ISuperObject me = RowOf(Sync(boss, 0), "c_customer", "cn_ID", boss.UserID());
  ASSERT_TRUE(me);
  EXPECT_EQ(me.I("cn_IsUser"), 1);
  EXPECT_EQ(me.S("cn_Name"), "管理员");
  const ISuperObject added = RowOf(Sync(boss, 0), "c_customer", "cn_ID", fresh);
  ASSERT_TRUE(added);
  EXPECT_EQ(added.I("cn_IsUser"), 0);
  EXPECT_EQ(added.I("cn_System"), 0);
  // the main user's own save still goes through
  ISuperObject main = ISuperObject::Object();
  main.SetS("us_CNID", boss.UserID());
  main.SetS("cn_Name", "管理员");
  main.SetS("au_LoginName", "admin");
  EXPECT_TRUE(Save(boss, "ExSave", main).B("Result"));
}

// ---------------------------------------------------------------- members of the wrong type

// A document's state (deleted, voided, restored) goes up with the
// synchronisation: a user who is not an administrator changes it only for a
// type his group grants and within his data scope; the upload that tries
// more is refused whole and nothing of it is written. New documents and
// other columns go up as before; the administrator changes any.
TEST_F(SrvRightsTest, AnUploadChangesTheStateOfNoDocumentBeyondTheGroup) {
  const std::string phone = "13900000011";
  TSession boss = Company(phone, "boss");
  // the sales clerks: of his own rows, and of the whole book
  auto member = [&](const std::string& login, int64_t scope) {
    ISuperObject g = Group("组" + login, {2002}, 0);
    g.SetI("prv_Me", scope);
    ISuperObject saved = Save(boss, "ExRoleSave", g);
    EXPECT_TRUE(saved.B("Result")) << saved.AsJSon();
    EXPECT_TRUE(Save(boss, "ExSave", Clerk(boss, login, login + "pw", saved.O("RoleG").S("prv_ID"))).B("Result"));
    return SignOn(phone, login, login + "pw");
  };
  TSession own = member("own", 0), book = member("book", 3);
  auto doc = [](const TSession& by, int type, int state, const std::string& id = NewRecordID()) {
    ISuperObject r = ISuperObject::Object();
    r.SetS("sr_ID", id);
    r.SetI("sr_TypeID", type);
    r.SetS("sr_Code", "D" + id.substr(0, 6));
    r.SetI("AffltID", by.Reply.O("Afflt").I("af_ID"));
    r.SetI("AccBookID", by.Reply.O("AccBook").I("ab_ID"));
    r.SetS("UserID", by.UserID());
    r.SetI("State", state);
    return r;
  };
  auto upload = [&](const TSession& by, const ISuperObject& row, const char* table = "m_stockrecord") {
    ISuperObject up = ISuperObject::Object();
    up.SetI("LT", 0);
    ISuperObject data = ISuperObject::Object();
    ISuperObject rows = ISuperObject::Array();
    rows.Add(row);
    data.SetO(table, rows);
    up.SetO("Data", data);
    return SrvPost(Srv, "DataServerSync", "DataSync", up.AsJSon(), by.Key);
  };
  auto stateOf = [&](const std::string& id) {
    const ISuperObject r = RowOf(Sync(boss, 0), "m_stockrecord", "sr_ID", id);
    return r ? r.I("State") : -1;
  };
  const ISuperObject purchase = doc(boss, 102, 1), sale = doc(boss, 202, 1), mine = doc(own, 202, 1);
  for (const ISuperObject& d : {purchase, sale}) ASSERT_TRUE(upload(boss, d).B("Result"));
  ASSERT_TRUE(upload(own, mine).B("Result")) << "a new document of his own goes up";

  struct Case {
    const char* what;
    const TSession* by;
    ISuperObject row;
    int state;
    std::string refusal;  // empty: taken
  } cases[] = {
      {"the boss's purchase: a type the group does not grant", &own, purchase, 0, cSrvMsgNoRight},
      {"the boss's sale, outside his own rows", &own, sale, 0, cSrvMsgDocScope},
      {"the boss's sale voided, outside his own rows", &own, sale, 2, cSrvMsgDocScope},
      {"the book's clerk, still not the purchase", &book, purchase, 0, cSrvMsgNoRight},
      {"his own sale", &own, mine, 0, ""},
      {"his own sale restored", &own, mine, 1, ""},
      {"the book's clerk voids the boss's sale", &book, sale, 2, ""},
      {"the administrator deletes the purchase", &boss, purchase, 0, ""},
  };
  for (const Case& c : cases) {
    const std::string id = c.row.S("sr_ID");
    const int64_t before = stateOf(id);
    ISuperObject row = c.row.Clone();
    row.SetI("State", c.state);
    const ISuperObject answer = upload(*c.by, row);
    if (c.refusal.empty()) {
      EXPECT_TRUE(answer.B("Result")) << c.what << ": " << answer.AsJSon();
      EXPECT_EQ(stateOf(id), c.state) << c.what;
    } else {
      EXPECT_FALSE(answer.B("Result")) << c.what;
      EXPECT_EQ(answer.S("ResultMess"), c.refusal) << c.what;
      EXPECT_EQ(stateOf(id), before) << c.what << ": nothing written";
    }
  }
  // other columns of a stored document and the fund documents' states
  ISuperObject noted = sale.Clone();
  noted.SetI("State", 2);
  noted.SetS("sr_Node", "备注");
  EXPECT_TRUE(upload(own, noted).B("Result")) << "the state it has: not a change";
  ISuperObject fund = ISuperObject::Object();
  fund.SetS("fn_ID", NewRecordID());
  fund.SetI("fn_TypeID", 601);
  fund.SetS("UserID", boss.UserID());
  fund.SetI("State", 1);
  ASSERT_TRUE(upload(boss, fund, "f_finance").B("Result"));
  fund.SetI("State", 0);
  EXPECT_EQ(upload(own, fund, "f_finance").S("ResultMess"), cSrvMsgNoRight);
}

TEST_F(SrvRightsTest, AMemberOfTheWrongTypeIsRefusedNotReadAsZero) {
  TSession boss = Company("13900000007", "boss");
  ISuperObject clerkRow;
  Member(boss, "13900000007", "clerk", {}, &clerkRow);
  const std::string clerkID = clerkRow.S("us_CNID"), groupID = clerkRow.S("au_RoleID");
  const char* const bads[] = {"[]", "{}", "\"abc\"", "\"a\\u0000b\"", "true", "1.5"};
  struct {
    const char* path;
    const char* fun;
    std::string data;  // with @ where the State goes
  } const routes[] = {
      {"UserDBSave", "ExState", R"({"us_CNID":")" + clerkID + R"(","State":@})"},
      {"UserDBSave", "ExBatState", R"({"IDList":")" + clerkID + R"(","State":@})"},
      {"UserDBSave", "ExRoleState", R"({"prv_ID":")" + groupID + R"(","State":@})"},
      {"SettingDBSave", "EditAfflt", R"({"Data":[{"af_ID":0,"af_Name":"分店","State":@}]})"},
      {"SettingDBSave", "EditBooks", R"({"Data":[{"ab_ID":0,"ab_Name":"新账套","State":@}]})"},
      {"SettingDBSave", "EditFnAcc", R"({"Data":[{"fa_ID":")" + NewRecordID() + R"(","fa_Name":"银行","State":@}]})"},
      {"SettingDBSave", "EditUnit", R"({"Data":[{"cu_ID":")" + NewRecordID() + R"(","cu_Unt":"个","State":@}]})"},
  };
  const int64_t before = Counter(boss);
  for (const auto& r : routes)
    for (const char* bad : bads) {
      std::string data = r.data;
      data.replace(data.find('@'), 1, bad);
      SCOPED_TRACE(std::string(r.fun) + " " + data);
      ISuperObject answer = SrvPost(Srv, r.path, r.fun, data, boss.Key);
      EXPECT_FALSE(answer.B("Result"));
      const std::string mess = answer.S("ResultMess");
      EXPECT_EQ(mess.size() >= 9 ? mess.substr(mess.size() - 9) : mess, "有误！") << mess;
    }
  EXPECT_EQ(Counter(boss), before) << "nothing written";
  EXPECT_TRUE(Logon("13900000007", "clerk", "clerkpw").B("Result")) << "the clerk is still there";

  // a partner's opening balance: no text that is not a number, nothing beyond the bound
  const std::string partner = NewRecordID();
  ISuperObject imp = ISuperObject::Parse(R"({"C":[{"cn_Name":"客户甲","cn_IsCust":1}]})");
  imp.A("C").At(0).SetS("cn_ID", partner);
  const ISuperObject imported = Call("CustDBSave", "ExBatImport", imp, boss.Key);
  ASSERT_EQ(imported.A("CN").Length(), 1u) << imported.AsJSon();
  for (const char* amount : {"\"NaN\"", "\"inf\"", "1e308", "-1e308", "[]", "\"0x10\""}) {
    SCOPED_TRACE(amount);
    const std::string data = R"({"Data":[{"fc_ID":")" + partner + R"(","fc_CustID":")" + partner +
                             R"(","fc_TypeID":906,"fc_Amount":)" + amount + "}]}";
    EXPECT_EQ(SrvPost(Srv, "CustDBSave", "ExInitSave", data, boss.Key).S("ResultMess"), "期初数据有误！");
  }
  const std::string good = R"({"Data":[{"fc_ID":")" + partner + R"(","fc_CustID":")" + partner +
                           R"(","fc_TypeID":906,"fc_Amount":"120.5"}]})";
  EXPECT_EQ(SrvPost(Srv, "CustDBSave", "ExInitSave", good, boss.Key).A("F").At(0).D("fc_Amount"), 120.5);
}

// ---------------------------------------------------------------- a hostile client on every route

// Every route of the server but the logon's own, with data that passes its
// first checks; who may use it.
struct TRouteCase {
  const char* Path;
  const char* Fun;
  std::string Data;
  bool Clerk;  // a user whose group grants nothing
  bool Users;  // a holder of the user list's right (9002)
  const char* Refusal = cSrvMsgNoRight;  // what the others are answered
};

std::vector<TRouteCase> EveryRoute(const std::string& someUser, const std::string& someGroup) {
  const std::string id = NewRecordID();
  const std::string rows = R"({"Data":[]})";
  return {
      {"CmmdtDBSave", "ExSave", R"({"c_ID":")" + id + R"(","c_Name":"商品"})", false, false},
      {"CmmdtDBSave", "ExState", R"({"c_ID":")" + id + R"(","State":0})", false, false},
      {"CmmdtDBSave", "ExBatState", R"({"IDList":")" + id + R"(","State":0})", false, false},
      {"CmmdtDBSave", "ExBatNode", R"({"IDList":")" + id + R"(","Node":"x"})", false, false},
      {"CmmdtDBSave", "ExBatImport", R"({"C":[]})", false, false},
      {"CrmColDBSave", "ExSave", R"({"Rows":[]})", false, false},
      {"CrmDBSave", "ExBatImport", R"({"C":[]})", false, false},
      {"CustDBSave", "ExBatImport", R"({"C":[]})", false, false},
      {"CustDBSave", "ExInitSave", rows, false, false},
      {"CustDBSave", "ExInitPayList", R"({"IDList":")" + id + R"("})", true, true},
      {"DataServerSync", "DataSync", R"({"LT":0})", true, true},
      {"DepotDBSave", "ExSave", R"({"dp_ID":")" + id + R"(","dp_Name":"仓库"})", false, false},
      {"DepotDBSave", "ExState", R"({"dp_ID":")" + id + R"(","State":0})", false, false},
      {"DepotDBSave", "ExBatState", R"({"IDList":")" + id + R"(","State":0})", false, false},
      {"DepotDBSave", "ExBatNode", R"({"IDList":")" + id + R"(","Node":"x"})", false, false},
      {"DepotDBSave", "ExSavePos", rows, false, false},
      {"DepotDBSave", "ExLowSave", rows, false, false},
      {"DepotDBSave", "ExLow", R"({})", true, true},
      {"DepotDBSave", "ExInitList", R"({"DepotID":")" + id + R"("})", true, true},
      {"EarlyDBSave", "EnInfo", R"({"cef_CoName":"夺取"})", false, false},
      {"EarlyDBSave", "InitBooks", R"({"ab_Cost":2})", false, false},
      {"EarlyDBSave", "InitCmmdt", R"({"ab_IsCmS":1})", false, false},
      {"EarlyDBSave", "InitAcc", R"({"Ac":[]})", false, false},
      {"EarlyDBSave", "InitAfflt", R"({"af_ID":1})", false, false},
      {"EarlyDBSave", "InitAllSave", R"({})", false, false},
      {"EarlyDBSave", "InitOpenAcc", R"({})", false, false},
      {"EarlyDBSave", "SetNotShowWizard", R"({})", false, false},
      {"MonthlyCheckoutDB", "GetDataState", R"({})", false, false},
      {"MonthlyCheckoutDB", "GetUnDataState", R"({})", false, false},
      {"MonthlyCheckoutDB", "Checkout", R"({})", false, false},
      {"MonthlyCheckoutDB", "UnCheckout", R"({})", false, false},
      {"ScoreDB", "ScoreList", R"({})", true, true},
      {"ScoreDB", "CashOut", R"({})", false, false},
      {"SettingDBSave", "ClearData", R"({"I":true,"P":"x"})", false, false},
      {"SettingDBSave", "EditAfflt", rows, false, false},
      {"SettingDBSave", "EditBooks", rows, false, false},
      {"SettingDBSave", "EditFnAcc", rows, false, false},
      {"SettingDBSave", "EditSbjType", rows, false, false},
      {"SettingDBSave", "EditType", R"({"ct_Type":0,"Data":[]})", false, false},
      {"SettingDBSave", "EditUnit", rows, false, false},
      {"UserDBSave", "ExSave", R"({"us_CNID":")" + someUser + R"(","cn_Name":"改名"})", false, true},
      {"UserDBSave", "ExState", R"({"us_CNID":")" + someUser + R"(","State":2})", false, true},
      {"UserDBSave", "ExBatState", R"({"IDList":")" + someUser + R"(","State":2})", false, true},
      {"UserDBSave", "ExResetPass", R"({"ID":")" + someUser + R"("})", false, true},
      // one's own password and home page only
      {"UserDBSave", "ExEditPass", R"({"ID":")" + someUser + R"(","Ps":"x"})", false, false, cSrvMsgOwnPass},
      {"UserDBSave", "ExSaveHomeCfg", R"({"au_CNID":")" + someUser + R"(","au_Trend":1})", false, false,
       "用户数据有误！"},
      {"UserDBSave", "ExRoleSave", R"({"prv_ID":")" + someGroup + R"(","prv_Name":"组","prv_Re":"{}"})", false, false},
      {"UserDBSave", "ExRoleState", R"({"prv_ID":")" + someGroup + R"(","State":2})", false, false},
      {"UserDBSave", "ExBatRoleState", R"({"IDList":")" + someGroup + R"(","State":2})", false, false},
      {"WelfareDB", "GetShareList", R"({})", true, true},
      {"WelfareDB", "GetShareRow", R"({"ID":")" + id + R"("})", true, true},
      {"WelfareDB", "SaveShareRow", R"({"as_ToTel":"13912345678","as_ToCustName":"朋友"})", false, false},
      {"WelfareDB", "DelShareRow", R"({"ID":")" + id + R"("})", false, false},
      {"LogonDBSave", "SwitchUser", R"({"N":"admin","P":"x"})", true, true},
  };
}

TEST_F(SrvRightsTest, AHostileClientIsRefusedOnEveryRouteWhereItHasNoRight) {
  const std::string phone = "13900000008";
  TSession boss = Company(phone, "boss");
  TSession clerk = Member(boss, phone, "clerk", {});
  ISuperObject usersRow;
  TSession users = Member(boss, phone, "users", {cSrvRegUsers}, &usersRow);
  TSession stranger = Company("13900000009", "evil");
  // the victim's user and group: the main user, the administrator group
  const std::string bossID = boss.UserID(), adminGroup = boss.Reply.O("RoleG").S("prv_ID");
  const std::vector<TRouteCase> routes = EveryRoute(bossID, adminGroup);
  // the stranger's identity within the victim's company, and with its book and branch
  const std::string intruder = KeyWith(stranger, [&](ISuperObject& id) {
    id.SetI("E", boss.Reply.O("AccUnt").I("acc_ID"));
    id.SetI("B", boss.Reply.O("AccBook").I("ab_ID"));
    id.SetI("A", boss.Reply.O("Afflt").I("af_ID"));
  });
  const std::string borrower = KeyWith(stranger, [&](ISuperObject& id) {
    id.SetI("B", boss.Reply.O("AccBook").I("ab_ID"));
    id.SetI("A", boss.Reply.O("Afflt").I("af_ID"));
  });

  const int64_t before = Counter(boss);
  for (const TRouteCase& r : routes) {
    SCOPED_TRACE(std::string(r.Path) + "." + r.Fun);
    if (!r.Clerk) EXPECT_EQ(SrvPost(Srv, r.Path, r.Fun, r.Data, clerk.Key).S("ResultMess"), r.Refusal) << "the clerk";
    if (!r.Users)
      EXPECT_EQ(SrvPost(Srv, r.Path, r.Fun, r.Data, users.Key).S("ResultMess"), r.Refusal) << "the users' keeper";
    for (const std::string& key : {intruder, borrower})
      EXPECT_EQ(SrvPost(Srv, r.Path, r.Fun, r.Data, key).S("ResultMess"), cMsgIdentity) << "the stranger";
  }
  // the keeper of the users may edit users, but not the main user
  for (const TRouteCase& r : routes)
    if (std::string(r.Path) == "UserDBSave" && std::string(r.Fun) == "ExSave")
      EXPECT_EQ(SrvPost(Srv, r.Path, r.Fun, r.Data, users.Key).S("ResultMess"), cSrvMsgMainOnly);
  EXPECT_EQ(Counter(boss), before) << "nothing was written in the company";
  EXPECT_TRUE(Logon(phone, "admin", "boss").B("Result"));
}

}  // namespace
