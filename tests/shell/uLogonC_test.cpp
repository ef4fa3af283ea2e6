// The controller of the logon dialog: the choice made from the remembered
// logons, the lists of the account switch (compared by the account's logon
// name, so an account without a phone has its books and branches), the
// users of the chosen account, the password kept only enciphered and shown
// as typed, the logon request, the sign-up on top of the lists, and the
// remembered logons of an account forgotten on the database file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uEncrypt.h"
#include "core/uLocalDB.h"
#include "core/uServerDB.h"
#include "core/uStrFun.h"
#include "shell/uLogonC.h"
#include "shell/uLogonDBRead.h"
#include "shell/uLogonDBSave.h"
#include "support/RefusingPort.h"
#include "support/TestDB.h"

namespace {

// Drives the logon controller TLogonC along two routes and checks the choice, lists and requests
// that come out. Most tests hand InitData a parsed JSON answer; LogonCDBTest instead wires
// DataPostEx to TLocalDB, so that InitData without an argument reads a test database. Either way
// InitData fills LastData and UserListData, from which the selected names and the account, book,
// branch and user lists follow, and SubmitData turns the selection into the request that ExeLogon
// takes. Texts reduces a list of rows to one column, so a single comparison covers both content
// and order.
std::vector<std::string> Texts(const ISuperObject& rows, const char* key) {
  std::vector<std::string> out;
  for (const ISuperObject& r : rows) out.push_back(r.S(key));
  return out;
}

// Remembered logons, newest first: the demo company (no phone) with two
// books, one of them with two branches; two accounts without a phone; a
// signed-up company known by its phone number.
ISuperObject Answer(const char* extraUsers = "") {
  // The users of the three accounts are interleaved on purpose: a user belongs to an account
  // through au_UserCode equal to la_UserCode, not through its place in the list. extraUsers goes
  // in front of the fixed rows, so it must be empty or whole objects each followed by a comma. A
  // row put there for code 1 becomes that account's last user in place of 演示.
  return ISuperObject::Parse(std::string(R"({
    "Last": [
      {"la_UserCode": 1, "acc_ID": 1, "acc_Lname": "演示账户", "acc_PhNum": "", "ab_Name": "默认账套", "af_Name": "总部"},
      {"la_UserCode": 7, "acc_ID": 7, "acc_Lname": "13800138000", "acc_PhNum": "13800138000", "ab_Name": "主账套", "af_Name": "一店"},
      {"la_UserCode": 1, "acc_ID": 1, "acc_Lname": "演示账户", "acc_PhNum": "", "ab_Name": "默认账套", "af_Name": "二店"},
      {"la_UserCode": 1, "acc_ID": 1, "acc_Lname": "演示账户", "acc_PhNum": "", "ab_Name": "备用账套", "af_Name": "总部"},
      {"la_UserCode": 9, "acc_ID": 9, "acc_Lname": "老账户", "acc_PhNum": "", "ab_Name": "默认账套", "af_Name": "总部"},
      {"la_UserCode": 7, "acc_ID": 7, "acc_Lname": "13800138000", "acc_PhNum": "13800138000", "ab_Name": "主账套", "af_Name": "二店"}
    ],
    "User": [)") + extraUsers + R"(
      {"au_UserCode": 7, "au_Name": "管理员", "au_Pass": ""},
      {"au_UserCode": 1, "au_Name": "演示", "au_Pass": ""},
      {"au_UserCode": 9, "au_Name": "老王", "au_Pass": "0041"},
      {"au_UserCode": 1, "au_Name": "张三", "au_Pass": ""}
    ],
    "DBVer": 1})");
}

}  // namespace

// The first row of "Last" gives account, book and branch, and the first user with that row's code
// gives the user. With Answer() the code is 1, so 管理员 (code 7) at the head of the users is passed
// over and 演示 is chosen. Missing book and branch names fall back to 默认账套 and 总部.
TEST(LogonC, TheChoiceComesFromTheNewestLogonAndItsLastUser) {
  // This is the form in which a password is remembered: filtered first, then enciphered. The
  // choice must hand it on unchanged, not encipher it a second time.
  const std::string remembered = EncryptStr(FilteredSqlStr("p@ss"));
  struct {
    const char* what;
    ISuperObject answer;
    std::string acc, book, aff, user, pass;
    // Follows from the chosen user's au_Pass: true when it holds a cipher, false when it is empty
    // or no user was found.
    bool savePass;
    int64_t ver;
  } const cases[] = {
      {"first start: the one default row", ISuperObject::Parse(R"({"Last": [{"la_UserCode": 0, "acc_PhNum": "",
        "acc_Lname": "", "la_BookID": -1, "ab_Name": "默认账套", "la_AffID": -1, "af_Name": "总部", "la_Date": ""}],
        "User": [], "DBVer": 1})"),
       "", "默认账套", "总部", "", "", false, 1},
      {"a failed load: empty lists, version 0", ISuperObject(), "", "默认账套", "总部", "", "", false, 0},
      {"a refused load", ISuperObject::Parse(R"({"Result": false, "ResultMess": ""})"), "", "默认账套", "总部", "", "",
       false, 0},
      {"a logon without book and branch names", ISuperObject::Parse(R"({"Last": [{"la_UserCode": 3,
        "acc_Lname": "13900139000"}], "User": [], "DBVer": 2})"),
       "13900139000", "默认账套", "总部", "", "", false, 2},
      {"the account's last user without a password", Answer(), "演示账户", "默认账套", "总部", "演示", "", false, 1},
      {"the account's last user with a remembered password",
       Answer((R"({"au_UserCode": 1, "au_Name": "李四", "au_Pass": ")" + remembered + R"("},)").c_str()), "演示账户",
       "默认账套", "总部", "李四", remembered, true, 1},
  };
  for (const auto& c : cases) {
    // A new controller for each case, so a fallback seen here cannot be a value left over from the
    // case before.
    TLogonC logon;
    logon.InitData(c.answer);
    EXPECT_EQ(logon.SelAccNM(), c.acc) << c.what;
    EXPECT_EQ(logon.SelBookName(), c.book) << c.what;
    EXPECT_EQ(logon.SelAffltName(), c.aff) << c.what;
    EXPECT_EQ(logon.SelUserName(), c.user) << c.what;
    EXPECT_EQ(logon.SelUserPassCipher(), c.pass) << c.what;
    EXPECT_EQ(logon.IsSavePass(), c.savePass) << c.what;
    EXPECT_EQ(logon.CurrentDBVer(), c.ver) << c.what;
    // This also holds for the empty and the refused answer, which carry neither "Last" nor "User":
    // the lists must still be arrays that can be walked.
    EXPECT_TRUE(logon.LastData().IsArray() && logon.UserListData().IsArray()) << c.what;
  }
}

// The lists are built from the remembered rows by the names passed in, without a selection being
// set first. For 演示账户 three rows match with the books 默认账套, 默认账套 and 备用账套; the repeated name is
// dropped and two books remain.
TEST(LogonC, ListsOfTheSwitchCompareTheAccountsLogonName) {
  TLogonC logon;
  logon.InitData(Answer());
  // every account once, in the order of their newest logon; the demo and the
  // other account without a phone are two accounts, not one
  EXPECT_EQ(Texts(logon.GetAccList(), "acc_Lname"), (std::vector<std::string>{"演示账户", "13800138000", "老账户"}));
  struct {
    std::string acc, book;
    std::vector<std::string> books, branches;
  } const cases[] = {
      {"演示账户", "默认账套", {"默认账套", "备用账套"}, {"总部", "二店"}},
      {"演示账户", "备用账套", {"默认账套", "备用账套"}, {"总部"}},
      {"13800138000", "主账套", {"主账套"}, {"一店", "二店"}},
      {"老账户", "默认账套", {"默认账套"}, {"总部"}},
      {"没有的账户", "默认账套", {}, {}},
      {"", "默认账套", {}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Texts(logon.GetBookList(c.acc), "ab_Name"), c.books) << c.acc;
    // Branches need account and book together, since different accounts may use the same book
    // name: 默认账套 gives 总部 and 二店 for 演示账户, but just 总部 for 老账户.
    EXPECT_EQ(Texts(logon.GetAffltList(c.acc, c.book), "af_Name"), c.branches) << c.acc << " " << c.book;
  }
  // the default row of a first start names no account
  TLogonC fresh;
  fresh.InitData(ISuperObject::Parse(R"({"Last": [{"la_UserCode": 0, "acc_Lname": "", "acc_PhNum": "",
      "ab_Name": "默认账套", "af_Name": "总部"}], "User": [], "DBVer": 1})"));
  // The answer does hold one row, but its acc_Lname is empty, so it must not appear as a blank
  // entry among the accounts.
  EXPECT_EQ(fresh.GetAccList().Length(), 0u);
}

TEST(LogonC, UsersOfTheChosenAccountOnly) {
  TLogonC logon;
  logon.InitData(Answer());
  struct {
    const char* acc;
    std::vector<std::string> users;
  } const cases[] = {
      {"演示账户", {"演示", "张三"}},
      {"13800138000", {"管理员"}},
      {"老账户", {"老王"}},
      {"没有的账户", {}},
  };
  for (const auto& c : cases) {
    // GetUserList and ReadLastUser take no account and work on the selected one, so the name has
    // to be set before either is called.
    logon.SetSelAccNM(c.acc);
    EXPECT_EQ(Texts(logon.GetUserList(), "au_Name"), c.users) << c.acc;
    logon.ReadLastUser();
    // The controller is shared by the cases, so the order matters: the unknown account comes after
    // 老账户, and an empty name there shows that ReadLastUser clears 老王 instead of keeping the
    // previous user.
    EXPECT_EQ(logon.SelUserName(), c.users.empty() ? "" : c.users.front()) << c.acc;
  }
  // the account of a first start has the id 0: no users, also when some are
  // remembered under 0
  TLogonC fresh;
  fresh.InitData(ISuperObject::Parse(R"({"Last": [{"la_UserCode": 0, "acc_Lname": ""}],
      "User": [{"au_UserCode": 0, "au_Name": "无主"}], "DBVer": 1})"));
  EXPECT_EQ(fresh.GetUserList().Length(), 0u);
}

TEST(LogonC, PasswordIsKeptEncipheredAndShownAsTyped) {
  // typed text -> what the box shows of the remembered password
  struct {
    // The text shown is the typed one without its outer spaces. Half-width and full-width quotes
    // and slashes both have to come back as they were typed, so undoing the filter must not turn
    // one kind into the other.
    std::string typed, shown;
  } const cases[] = {
      {"1", "1"},
      {"  secret ", "secret"},
      {"it's", "it's"},
      {R"(a\b/c)", R"(a\b/c)"},
      {"全角＇＼／", "全角＇＼／"},
      {"～波浪`~", "～波浪`~"},
  };
  for (const auto& c : cases) {
    TLogonC typedIn;
    typedIn.SetSelUserPass(c.typed);
    const std::string cipher = typedIn.SelUserPassCipher();
    // SelUserPassCipher and the request's UserPass must be the same string, because the logon
    // compares and remembers the enciphered form.
    EXPECT_EQ(cipher, EncryptStr(FilteredSqlStr(c.typed))) << c.typed;
    EXPECT_EQ(typedIn.SubmitData().S("UserPass"), cipher) << c.typed;
    EXPECT_EQ(typedIn.SelUserPass(), FilteredSqlStr(c.typed)) << "reading deciphers: " << c.typed;

    // remembered in that form, the box shows it as typed, and signing on
    // with the box's text sends the same cipher again
    TLogonC again;
    // The cipher is pasted into the JSON without escaping, which works as long as EncryptStr
    // yields no quote or backslash.
    again.InitData(ISuperObject::Parse(R"({"Last": [{"la_UserCode": 5, "acc_Lname": "13500135000"}],
        "User": [{"au_UserCode": 5, "au_Name": "admin", "au_Pass": ")" + cipher + R"("}], "DBVer": 1})"));
    // SelUserPassText undoes the filter, while SelUserPass above returns the deciphered text with
    // the filter still applied. The input box needs the former.
    EXPECT_EQ(again.SelUserPassText(), c.shown) << c.typed;
    again.SetSelUserPass(again.SelUserPassText());
    EXPECT_EQ(again.SelUserPassCipher(), cipher) << c.typed;
  }
  // the escaped text itself would not survive: escaping it again changes it
  TLogonC quote;
  quote.SetSelUserPass("it's");
  TLogonC twice;
  twice.SetSelUserPass(quote.SelUserPass());
  EXPECT_NE(twice.SelUserPassCipher(), quote.SelUserPassCipher());
}

TEST(LogonC, SubmitDataIsTheLogonRequest) {
  // InitData is not called: the setters alone are enough for a complete request.
  TLogonC logon;
  logon.SetSelAccNM("演示账户");
  logon.SetSelBookName("默认账套");
  logon.SetSelAffltName("总部");
  logon.SetSelUserName("演示");
  logon.SetSelUserPass("1");
  logon.SetIsSavePass(true);
  const ISuperObject r = logon.SubmitData();
  std::vector<std::string> names;
  for (const auto& [name, value] : r.Members()) names.push_back(name);
  // The vector comparison fixes the order of the members as well as their names, so adding or
  // moving one in SubmitData fails here.
  EXPECT_EQ(names, (std::vector<std::string>{"Logon", "acc_Lname", "ab_Name", "af_Name", "UserName", "UserPass",
                                             "IsPass", "VarNum"}));
  EXPECT_EQ(r.S("Logon"), "Logon");
  EXPECT_EQ(r.S("acc_Lname"), "演示账户");
  EXPECT_EQ(r.S("ab_Name"), "默认账套");
  EXPECT_EQ(r.S("af_Name"), "总部");
  EXPECT_EQ(r.S("UserName"), "演示");
  // Plain EncryptStr is enough for the expected value because the filter leaves "1" as it is.
  EXPECT_EQ(r.S("UserPass"), EncryptStr("1"));
  EXPECT_TRUE(r.B("IsPass"));
  // None of the setters above supplies this number; the controller adds it itself.
  EXPECT_EQ(r.I("VarNum"), 126);
}

TEST(LogonC, FailTextOfAnswers) {
  struct {
    ISuperObject answer;
    std::string text;
  } const cases[] = {
      {ISuperObject(), cMsgLogonFailed},
      {ISuperObject::Null(), cMsgLogonFailed},
      {ISuperObject::Parse(R"({"ResultMess": "x"})"), "x"},
      {ISuperObject::Parse(R"({"Result": false, "ResultMess": ""})"), cMsgLogonFailed},
      {ISuperObject::Parse(R"({"Result": false, "ResultMess": "密码不正确！"})"), "密码不正确！"},
      {ISuperObject::Parse(R"({"Result": true, "ResultMess": ""})"), ""},
  };
  // An empty text means success. Without a true "Result" the answer's own message is used, and
  // cMsgLogonFailed stands in when that is empty or there is no answer; {"ResultMess": "x"} has no
  // "Result" and therefore gives "x".
  for (const auto& c : cases) EXPECT_EQ(TLogonC::FailText(c.answer), c.text) << c.answer.AsJSon();
}

TEST(LogonC, SignUpGoesOnTopAndIsChosen) {
  TLogonC logon;
  logon.InitData(Answer());
  const std::string pass = EncryptStr("secret");
  // The sign-up answer uses short keys that are mapped to the columns of a remembered logon, such
  // as U to la_UserCode and B to la_BookID. PS arrives enciphered and is kept as it is.
  logon.RegToLogonList(ISuperObject::Parse(R"({"U": 12, "P": "13700137000", "N": "13700137000", "B": 3,
      "BN": "默认账套", "A": 4, "AN": "总部", "UN": "管理员", "PS": ")" + pass + R"("})"));
  const ISuperObject top = logon.LastData().At(0);
  EXPECT_EQ(top.I("la_UserCode"), 12);
  EXPECT_EQ(top.S("acc_PhNum"), "13700137000");
  EXPECT_EQ(top.I("la_BookID"), 3);
  EXPECT_EQ(top.I("la_AffID"), 4);
  // The new row has no date, so it counts as the newest logon by its place at the top, not by
  // la_Date.
  EXPECT_EQ(top.S("la_Date"), "");
  EXPECT_EQ(logon.UserListData().At(0).I("State"), 1);
  EXPECT_EQ(logon.SelAccNM(), "13700137000");
  EXPECT_EQ(logon.SelUserName(), "管理员");
  EXPECT_EQ(logon.SelUserPassCipher(), pass);
  EXPECT_TRUE(logon.IsSavePass());
  EXPECT_EQ(Texts(logon.GetAccList(), "acc_Lname").front(), "13700137000");
}

class LogonCDBTest : public ::testing::Test {
 protected:
  TTestDB DB;
  std::vector<std::string> Tips;

  void SetUp() override {
    RegisterLogonDBRead();
    RegisterLogonDBSave();
    // Requests are answered in-process by a TLocalDB made for each call, so the read and save
    // handlers registered above do the work.
    DataPostEx.SetLocalRunner([](const std::string& req, std::string& ans) { TLocalDB().LocalData(req, ans); });
    TJons::SetTipHook([this](const std::string& t) { Tips.push_back(t); });
  }
  void TearDown() override {
    // The tip hook captures this fixture and outlives it unless removed; a later tip would then
    // write to a destroyed Tips.
    TJons::SetTipHook(nullptr);
    DataPostEx.SetLocalRunner(nullptr);
  }
  // Adds one remembered logon with its user. OR IGNORE lets a second call for the same account
  // reuse its account and branch rows, the branch taking the account's number as its id. Names go
  // into the SQL unescaped, so they must not contain a single quote.
  void Remember(int acc, const char* name, int book, const char* bookName, const char* user, const char* date) {
    const std::string a = std::to_string(acc), b = std::to_string(book);
    DB->ExecSql("INSERT OR IGNORE INTO a_ccunt (acc_ID, acc_Lname, acc_PhNum) VALUES (" + a + ", '" + name + "', '')");
    DB->ExecSql("INSERT OR IGNORE INTO b_accbook (ab_ID, ab_Name, UserCode) VALUES (" + b + ", '" + bookName +
                "', " + a + ")");
    DB->ExecSql("INSERT OR IGNORE INTO b_afflt (af_ID, af_Name, UserCode) VALUES (" + a + ", '总部', " + a + ")");
    DB->ExecSql("INSERT INTO s_logonacc (la_UserCode, la_BookID, la_AffID, la_Date) VALUES (" + a + ", " + b +
                ", " + a + ", '" + date + "')");
    DB->ExecSql("INSERT INTO s_logonuser (au_UserCode, au_UID, au_Name, au_Date, au_Pass) VALUES (" + a +
                ", randomblob(16), '" + user + "', '" + date + "', '')");
  }
};

TEST_F(LogonCDBTest, LoadsTheFileAndForgetsAnAccount) {
  TLogonC first;
  first.InitData();
  EXPECT_EQ(first.SelAccNM(), "") << "nobody signed on yet";
  EXPECT_EQ(first.SelBookName(), "默认账套");
  EXPECT_EQ(first.CurrentDBVer(), 1) << "the shipped file is current";

  // The dates differ from the order of insertion. Account 8 must come first and 默认账套 before 备用账套,
  // which neither insertion order nor its reverse would give; newest date first does.
  Remember(1, "演示账户", 1, "默认账套", "演示", "2026-01-02 10:00:00");
  Remember(1, "演示账户", 2, "备用账套", "演示", "2026-01-01 10:00:00");
  Remember(8, "13600136000", 80, "默认账套", "管理员", "2026-01-03 10:00:00");
  TLogonC logon;
  logon.InitData();
  EXPECT_EQ(logon.SelAccNM(), "13600136000");
  EXPECT_EQ(logon.SelUserName(), "管理员");
  EXPECT_EQ(Texts(logon.GetBookList("演示账户"), "ab_Name"), (std::vector<std::string>{"默认账套", "备用账套"}));

  // DelAcc takes the account's id, whereas the lists go by name. The checks below cover the lists
  // in memory, without a new InitData, and both tables in the file, where the user of account 8
  // must remain.
  ASSERT_TRUE(logon.DelAcc(1));
  EXPECT_EQ(Tips, std::vector<std::string>{"删除成功！"});
  EXPECT_EQ(Texts(logon.GetAccList(), "acc_Lname"), std::vector<std::string>{"13600136000"});
  EXPECT_EQ(DB->ExecQry("SELECT COUNT(*) AS n FROM s_logonacc WHERE la_UserCode = 1").At(0).I("n"), 0);
  EXPECT_EQ(DB->ExecQry("SELECT COUNT(*) AS n FROM s_logonuser WHERE au_UserCode = 1").At(0).I("n"), 0);
  EXPECT_EQ(DB->ExecQry("SELECT COUNT(*) AS n FROM s_logonuser WHERE au_UserCode = 8").At(0).I("n"), 1);
}

TEST_F(LogonCDBTest, WithoutServerTheLogonIsTheOfflineCheck) {
  // the host answers (the port refuses), but no server does
  TRefusingPort refusing;
  SetServerHost(refusing.Host());
  TLogonC logon;
  logon.SetSelAccNM("从未登录的公司");
  logon.SetSelUserName("admin");
  logon.SetSelUserPass("1");
  const ISuperObject answer = TLogonC::ExeLogon(logon.SubmitData());
  // The host is a program-wide setting, so it is reset before the checks and does not carry over
  // into later tests.
  SetServerHost("");
  EXPECT_FALSE(answer.B("Result"));
  // The specific text matters: cMsgLogonFailed would also fit a request that got no answer, while
  // cMsgLogonNoAccount shows that the local check ran and did not find the company.
  EXPECT_EQ(TLogonC::FailText(answer), cMsgLogonNoAccount);
}
