// Signing on against the real server binary on 127.0.0.1: the first logon of a
// fresh database mirrors the reply and remembers the logon; with no server to
// reach the offline logon checks the local copy; a server-first request
// without a server writes nothing. "No server" is a port held by the test that
// refuses every connection, never the port of the stopped server, which
// another test's server may have taken meanwhile. A new company, the demo
// company included, starts with its system depot and the cash account.

#include <gtest/gtest.h>

#include <set>

#include "core/uDataPostEx.h"
#include "core/uEncrypt.h"
#include "core/uLocalDB.h"
#include "core/uSQLiteDB.h"
#include "core/uServerDB.h"
#include "server/uSrvLogon.h"
#include "shell/uLogonDBRead.h"
#include "shell/uLogonDBSave.h"
#include "shell/uRegDBSave.h"
#include "shell/uUserMain.h"
#include "support/RefusingPort.h"
#include "support/StandInServer.h"
#include "support/TestDB.h"

namespace {

int64_t Count(const std::string& sql) { return SQLiteDB->ExecQry(sql).At(0).I("n"); }

class LogonServerTest : public ::testing::Test {
 protected:
  TTempDir SrvDir;
  TTestDB Local;
  TStandInServer Srv{SrvDir.File("srv")};

  void SetUp() override {
    RegisterLogonDBRead();
    RegisterLogonDBSave();
    RegisterRegDBSave();
    DataPostEx.SetLocalRunner([](const std::string& req, std::string& ans) { TLocalDB().LocalData(req, ans); });
    Srv.Start();
  }
  void TearDown() override {
    Srv.Stop();
    DataPostEx.SetLocalRunner(nullptr);
  }

  // Signs a company up with its mobile number; its admin's password is "pw".
  bool Register(const std::string& company, const std::string& phone) {
    ISuperObject code = ISuperObject::Object();
    code.SetS("C", company);
    code.SetS("T", phone);
    code.SetI("D", 0);
    if (!DataPostEx.Exe("LogonDBSave", "VerCodeReg", code, true).B("Result")) return false;
    ISuperObject reg = ISuperObject::Object();
    reg.SetS("C", company);
    reg.SetS("T", phone);
    reg.SetS("P", EncryptStr("pw"));
    reg.SetS("VC", SrvSentCode(Srv, phone, cSrvCodeReg));
    return DataPostEx.Exe("RegDBSave", "RegUser", reg, true).B("Result");
  }
  ISuperObject Logon(const ISuperObject& request, bool toServer) {
    return DataPostEx.Exe("LogonDBSave", "Logon", request, toServer);
  }
};

TEST_F(LogonServerTest, FirstLogonMirrorsTheReplyAndRemembersIt) {
  ISuperObject reply = Logon(SrvLogonRequest("演示账户", "演示", "1"), true);
  ASSERT_TRUE(reply.B("Result")) << reply.AsJSon();

  // Every part of the reply is in its local table, as the server sent it.
  struct {
    const char* sql;
    int64_t rows;
  } const mirrored[] = {
      {"SELECT COUNT(*) AS n FROM a_ccunt WHERE acc_ID = 1 AND acc_Lname = '演示账户'", 1},
      {"SELECT COUNT(*) AS n FROM a_neinfo WHERE UserCode = 1", 1},
      {"SELECT COUNT(*) AS n FROM a_version", 1},
      {"SELECT COUNT(*) AS n FROM b_accbook WHERE UserCode = 1 AND ab_Name = '默认账套'", 1},
      {"SELECT COUNT(*) AS n FROM b_afflt WHERE UserCode = 1 AND af_Name = '总部'", 1},
      {"SELECT COUNT(*) AS n FROM b_user WHERE UserCode = 1 AND us_IsMain = 1", 1},
      {"SELECT COUNT(*) AS n FROM b_userbook WHERE au_LoginName = '演示'", 1},
      {"SELECT COUNT(*) AS n FROM b_prvlg WHERE UserCode = 1", 1},
      {"SELECT COUNT(*) AS n FROM c_customer WHERE UserCode = 1 AND cn_System = 1", 2},
      {"SELECT COUNT(*) AS n FROM c_customer WHERE UserCode = 1 AND cn_IsUser = 1", 1},
      {"SELECT COUNT(*) AS n FROM v_dept WHERE UserCode = 1", 1},
      {"SELECT COUNT(*) AS n FROM a_score WHERE UserCode = 1", 1},
      // the server's counter came along: nothing mirrored waits for upload
      {"SELECT COUNT(*) AS n FROM c_customer WHERE UpdateCt = 0", 0},
      {"SELECT COUNT(*) AS n FROM b_type WHERE UpdateCt = 0", 0},
      {"SELECT COUNT(*) AS n FROM s_logonacc WHERE la_UserCode = 1 AND la_BookID = 1 AND la_AffID = 1", 1},
  };
  for (const auto& m : mirrored) EXPECT_EQ(Count(m.sql), m.rows) << m.sql;
  ISuperObject user = SQLiteDB->ExecQry("SELECT HEX(au_UID) AS id, au_Name, au_Pass FROM s_logonuser").At(0);
  EXPECT_EQ(user.S("id"), reply.O("User").S("us_CNID"));
  EXPECT_EQ(user.S("au_Name"), "演示");
  EXPECT_EQ(user.S("au_Pass"), EncryptStr("1"));

  // The logon dialog's list shows the account.
  ISuperObject init = DataPostEx.Exe("LogonDBRead", "InitLogon", nullptr, false);
  ASSERT_EQ(init.A("Last").Length(), 1u);
  EXPECT_EQ(init.A("Last").At(0).S("acc_Lname"), "演示账户");
  EXPECT_EQ(init.A("Last").At(0).S("ab_Name"), "默认账套");
  EXPECT_EQ(init.A("User").Length(), 1u);
  EXPECT_GT(init.I("DBVer"), 0);

  // The logon context answers from the reply.
  TUserMain ctx;
  UserMain = &ctx;
  ctx.InitData(reply);
  EXPECT_EQ(ctx.E_ID(), 1);
  EXPECT_EQ(ctx.E_Lname(), "演示账户");
  EXPECT_EQ(ctx.E_UserCode(), "1");
  EXPECT_EQ(ctx.B_ID(), 1);
  EXPECT_EQ(ctx.B_Name(), "默认账套");
  EXPECT_GT(ctx.B_PerNow(), 202000);
  EXPECT_EQ(ctx.A_ID(), 1);
  EXPECT_EQ(ctx.A_Name(), "总部");
  EXPECT_EQ(ctx.U_LoginName(), "演示");
  EXPECT_TRUE(ctx.U_IsMain());
  EXPECT_EQ(ctx.U_ID().size(), 32u);
  EXPECT_EQ(ctx.U_InitPass(), "") << "no password comes with the reply";
  EXPECT_NE(ctx.GetUserData().find(EncryptStr("1")), std::string::npos) << "the identity carries the one typed";
  EXPECT_EQ(ctx.U_DefCustNM(), "零售客户");
  EXPECT_EQ(ctx.U_DefSuppNM(), "默认供应商");
  EXPECT_EQ(ctx.U_DeptNM(), "综合部");
  EXPECT_TRUE(ctx.Role().IsMain());
  EXPECT_FALSE(ctx.GetUserData().empty());
  UserMain = nullptr;
}

TEST_F(LogonServerTest, OfflineLogonChecksTheLocalCopyWithItsMessages) {
  ASSERT_TRUE(Logon(SrvLogonRequest("演示账户", "演示", "1"), true).B("Result"));
  // A signed-up company whose main user has a logon password.
  ISuperObject reg = ISuperObject::Object();
  reg.SetS("C", "测试商行");
  reg.SetS("T", "13800138000");
  reg.SetI("D", 0);
  reg.SetS("Logon", "Logon");
  ASSERT_TRUE(DataPostEx.Exe("LogonDBSave", "VerCodeReg", reg, true).B("Result"));
  reg.SetS("P", EncryptStr("secret"));
  reg.SetS("VC", SrvSentCode(Srv, "13800138000", cSrvCodeReg));
  ISuperObject signedUp = DataPostEx.Exe("RegDBSave", "RegUser", reg, true);
  ASSERT_TRUE(signedUp.B("Result")) << signedUp.AsJSon();
  EXPECT_EQ(signedUp.S("N"), "13800138000");
  EXPECT_EQ(signedUp.S("PS"), EncryptStr("secret"));
  ASSERT_TRUE(Logon(SrvLogonRequest(signedUp.S("N"), signedUp.S("UN"), "secret"), true).B("Result"));
  Srv.Stop();

  struct {
    const char* what;
    std::string account, user, pass, book, aff;
    const char* mess;  // nullptr: accepted
  } const cases[] = {
      {"demo", "演示账户", "演示", "1", "默认账套", "总部", nullptr},
      {"signed-up company", "13800138000", "admin", "secret", "默认账套", "总部", nullptr},
      {"account", "没有的账户", "演示", "1", "默认账套", "总部", cMsgLogonNoAccount},
      {"book", "演示账户", "演示", "1", "别的账套", "总部", cMsgLogonNoBook},
      {"branch", "演示账户", "演示", "1", "默认账套", "分店", cMsgLogonNoAff},
      {"user", "演示账户", "别人", "1", "默认账套", "总部", cMsgLogonNoUser},
      {"initial password", "演示账户", "演示", "2", "默认账套", "总部", cMsgLogonInitPass},
      {"logon password", "13800138000", "admin", "1", "默认账套", "总部", cMsgLogonPass},
      {"initial password once a logon password is set", "13800138000", "admin", "SECRET", "默认账套", "总部",
       cMsgLogonPass},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int64_t before = Count("SELECT acc_Lcount AS n FROM a_ccunt WHERE acc_ID = 1");
    ISuperObject r = Logon(SrvLogonRequest(c.account, c.user, c.pass, true, c.book, c.aff), false);
    ASSERT_TRUE(r.IsObject());
    if (c.mess) {
      EXPECT_FALSE(r.B("Result"));
      EXPECT_EQ(r.S("ResultMess"), c.mess);
      EXPECT_EQ(r.Count(), 2u) << r.AsJSon();
      EXPECT_EQ(Count("SELECT acc_Lcount AS n FROM a_ccunt WHERE acc_ID = 1"), before);
    } else {
      EXPECT_TRUE(r.B("Result")) << r.AsJSon();
      EXPECT_EQ(r.O("AccBook").S("ab_Name"), c.book);
      EXPECT_EQ(r.O("UserBook").S("au_LoginName"), c.user);
      EXPECT_EQ(r.A("Cust").Length(), 2u);
      EXPECT_FALSE(r.O("RoleG").S("prv_ID").empty());
    }
  }
  // A user who never signed on online on this machine is sent online.
  SQLiteDB->ExecSql("DELETE FROM s_logonuser WHERE au_UserCode <> 1");
  EXPECT_EQ(Logon(SrvLogonRequest("13800138000", "admin", "secret"), false).S("ResultMess"), cMsgLogonNeverOnline);
  // Two offline logons of the demo raise its count by two; without "IsPass"
  // the remembered password is cleared.
  const int64_t before = Count("SELECT acc_Lcount AS n FROM a_ccunt WHERE acc_ID = 1");
  ASSERT_TRUE(Logon(SrvLogonRequest("演示账户", "演示", "1", false), false).B("Result"));
  ASSERT_TRUE(Logon(SrvLogonRequest("演示账户", "演示", "1", false), false).B("Result"));
  EXPECT_EQ(Count("SELECT acc_Lcount AS n FROM a_ccunt WHERE acc_ID = 1"), before + 2);
  EXPECT_EQ(Count("SELECT COUNT(*) AS n FROM s_logonuser WHERE au_UserCode = 1 AND au_Pass = ''"), 1);

  // Forgetting an account removes its logons and users, also a second time.
  for (int i = 0; i < 2; ++i) {
    ISuperObject del = ISuperObject::Object();
    del.SetI("ID", 1);
    EXPECT_TRUE(DataPostEx.Exe("LogonDBSave", "DelLocalLogonItem", del, false).B("Result"));
  }
  EXPECT_EQ(Count("SELECT COUNT(*) AS n FROM s_logonacc WHERE la_UserCode = 1"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) AS n FROM s_logonuser WHERE au_UserCode = 1"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) AS n FROM s_logonacc"), 1);
}

TEST_F(LogonServerTest, WithoutTheServerThreeAttemptsThenTheFailureTextAndNothingWritten) {
  TRefusingPort none;
  SetServerHost(none.Host());
  TPostResult posted = TServerDB().JsonPostEx(GetPostJson("LogonDBSave", "Logon", SrvLogonRequest("演示账户", "演示", "1")));
  EXPECT_EQ(posted.Attempts, 3);
  EXPECT_TRUE(posted.Text.starts_with("E:")) << posted.Text;

  // through the gateway the ping before the post already finds no server
  ISuperObject r = Logon(SrvLogonRequest("演示账户", "演示", "1"), true);
  ASSERT_TRUE(r.IsObject());
  EXPECT_FALSE(r.B("Result"));
  EXPECT_EQ(r.S("ResultMess"), cMsgNoCloud);
  for (const char* t : {"a_ccunt", "b_accbook", "b_userbook", "c_customer", "s_logonacc", "s_logonuser"})
    EXPECT_EQ(Count(std::string("SELECT COUNT(*) AS n FROM ") + t), 0) << t;
}

TEST_F(LogonServerTest, OnlineLogonWritesAllPartsOrNone) {
  // The server's reply, taken from the wire, with one bad row in its last
  // written part: the whole mirror is rolled back and nothing is remembered.
  ISuperObject request = SrvLogonRequest("演示账户", "演示", "1");
  ISuperObject val;
  ASSERT_TRUE(ParseRtnData(TServerDB().JsonPost(GetPostJson("LogonDBSave", "Logon", request)), val));
  ASSERT_TRUE(val.B("Result"));
  val.O("Score").SetS("UserID", "not an identifier");

  ISuperObject local = GetPostJson("LogonDBSave", "Logon", request);
  local.SetO("ServerData", val);
  std::string answer;
  TLocalDB().LocalData(local.AsJSon(), answer);
  ISuperObject r;
  EXPECT_FALSE(ParseRtnData(answer, r) && r.B("Result")) << answer;
  for (const char* t : {"a_neinfo", "a_ccunt", "b_accbook", "b_user", "c_customer", "b_type", "s_logonacc",
                        "s_logonuser"})
    EXPECT_EQ(Count(std::string("SELECT COUNT(*) AS n FROM ") + t), 0) << t;

  // A refusal of the server is handed back unchanged and writes nothing.
  ISuperObject refused = Logon(SrvLogonRequest("演示账户", "演示", "9"), true);
  EXPECT_FALSE(refused.B("Result"));
  EXPECT_FALSE(refused.S("ResultMess").empty());
  EXPECT_EQ(Count("SELECT COUNT(*) AS n FROM s_logonacc"), 0);
}

TEST_F(LogonServerTest, ServerOnlyRequestsAreAnsweredWithoutALocalRun) {
  ISuperObject reset = ISuperObject::Object();
  reset.SetS("T", "13900139000");
  reset.SetS("P", EncryptStr("x"));
  // Not registered yet.
  EXPECT_FALSE(DataPostEx.Exe("LogonDBSave", "ResetPass", reset, true).B("Result"));
  ISuperObject code = ISuperObject::Object();
  code.SetS("C", "新公司");
  code.SetS("T", "13900139000");
  code.SetI("D", 0);
  ISuperObject vc = DataPostEx.Exe("LogonDBSave", "VerCodeReg", code, true);
  EXPECT_TRUE(vc.B("Result"));
  EXPECT_FALSE(vc.Has("VC")) << "the code goes to the phone, not into the answer";
  ISuperObject reg = ISuperObject::Object();
  reg.SetS("C", "新公司");
  reg.SetS("T", "13900139000");
  reg.SetS("P", EncryptStr("old"));
  reg.SetS("VC", SrvSentCode(Srv, "13900139000", cSrvCodeReg));
  EXPECT_EQ(reg.S("VC").size(), 6u);
  ASSERT_TRUE(DataPostEx.Exe("RegDBSave", "RegUser", reg, true).B("Result"));
  EXPECT_FALSE(DataPostEx.Exe("RegDBSave", "RegUser", reg, true).B("Result")) << "a number signs up once";

  ISuperObject passCode = ISuperObject::Object();
  passCode.SetS("T", "13900139000");
  ASSERT_TRUE(DataPostEx.Exe("LogonDBSave", "VerCodePass", passCode, true).B("Result"));
  reset.SetS("VC", SrvSentCode(Srv, "13900139000", cSrvCodePass));
  ISuperObject done = DataPostEx.Exe("LogonDBSave", "ResetPass", reset, true);
  EXPECT_TRUE(done.B("Result")) << done.AsJSon();
  EXPECT_TRUE(done.B("ResultNotUpdate"));
  EXPECT_FALSE(Logon(SrvLogonRequest("13900139000", "admin", "old"), true).B("Result"));
  ISuperObject in = Logon(SrvLogonRequest("13900139000", "admin", "x"), true);
  ASSERT_TRUE(in.B("Result"));

  // Switching user answers a logon reply for the same company.
  TUserMain ctx;
  UserMain = &ctx;
  ctx.InitData(in);
  ISuperObject sw = ISuperObject::Object();
  sw.SetS("N", "admin");
  sw.SetS("P", EncryptStr("x"));
  ISuperObject switched = DataPostEx.Exe("LogonDBSave", "SwitchUser", sw, true);
  EXPECT_TRUE(switched.B("Result")) << switched.AsJSon();
  EXPECT_EQ(switched.O("User").S("us_CNID"), ctx.U_ID());
  sw.SetS("P", EncryptStr("wrong"));
  EXPECT_FALSE(DataPostEx.Exe("LogonDBSave", "SwitchUser", sw, true).B("Result"));
  UserMain = nullptr;
  SetUserMainCtx(nullptr);
}

}  // namespace

namespace {

// A company as the server made it: its depots and money accounts, read
// through a synchronisation from 0 with the identity of its logon.
struct TCompanyStart {
  ISuperObject Depots, Accounts;
};
TCompanyStart StartOf(const TSrvProcess& srv, const std::string& account, const std::string& user,
                      const std::string& pass) {
  ISuperObject reply = SrvPost(srv, "LogonDBSave", "Logon", SrvLogonRequest(account, user, pass).AsJSon());
  EXPECT_TRUE(reply.B("Result")) << reply.AsJSon();
  ISuperObject data = SrvPost(srv, "DataServerSync", "DataSync", R"({"LT":0})", SrvIdentity(reply, pass)).O("Data");
  return {data.O("b_depot"), data.O("b_fnaccount")};
}

}  // namespace

// Two companies signed on here the same day: the logon dialog offers the one
// signed on last, with its user, whichever was remembered first.
TEST_F(LogonServerTest, TheLogonDialogOffersTheCompanySignedOnLast) {
  ASSERT_TRUE(Register("后登公司", "13900139078"));

  const struct {
    const char* acc;
    const char* user;
    const char* pass;
    size_t remembered;
  } turns[] = {{"演示账户", "演示", "1", 1}, {"13900139078", "admin", "pw", 2}, {"演示账户", "演示", "1", 2}};
  for (const auto& t : turns) {
    ASSERT_TRUE(Logon(SrvLogonRequest(t.acc, t.user, t.pass), true).B("Result")) << t.acc;
    ISuperObject init = DataPostEx.Exe("LogonDBRead", "InitLogon", nullptr, false);
    ASSERT_EQ(init.A("Last").Length(), t.remembered) << t.acc;
    const std::string top = init.A("Last").At(0).S("acc_Lname");
    EXPECT_TRUE(top == t.acc || init.A("Last").At(0).S("acc_PhNum") == t.acc) << t.acc << " offered " << top;
    EXPECT_EQ(init.A("User").At(0).S("au_Name"), t.user) << t.acc;
  }
}

TEST_F(LogonServerTest, ANewCompanyAndTheDemoStartWithTheSystemDepotAndCash) {
  ASSERT_TRUE(Register("新公司", "13900139077"));

  const struct {
    const char* what;
    TCompanyStart start;
  } companies[] = {
      {"a new company", StartOf(Srv, "13900139077", "admin", "pw")},
      {"the demo company", StartOf(Srv, "演示账户", "演示", "1")},
  };
  std::set<std::string> ids;
  for (const auto& c : companies) {
    ASSERT_EQ(c.start.Depots.Length(), 1u) << c.what;
    const ISuperObject depot = c.start.Depots.At(0);
    EXPECT_EQ(depot.I("dp_System"), 1) << c.what;
    EXPECT_EQ(depot.S("dp_Name"), cSrvSysDepot) << c.what;
    EXPECT_EQ(depot.I("State"), 1) << c.what;
    ASSERT_EQ(c.start.Accounts.Length(), 1u) << c.what;
    const ISuperObject cash = c.start.Accounts.At(0);
    EXPECT_EQ(cash.S("fa_Name"), "现金") << c.what;
    EXPECT_EQ(cash.I("fa_Fix"), 1) << c.what;
    EXPECT_EQ(cash.I("State"), 1) << c.what;
    EXPECT_TRUE(ids.insert(depot.S("dp_ID")).second && ids.insert(cash.S("fa_ID")).second)
        << c.what << ": each company has rows of its own";
  }
}
