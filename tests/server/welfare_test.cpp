// Referral and rewards on the real server binary: friends registered by a
// company, the reward its referral earns when the friend signs up within the
// registration's life, the ledger and the rules the reward screen reads, and
// the cash-out of whole 恒锭, refused to the demo company.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/uEncrypt.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "server/SrvCompanyTest.h"
#include "server/SrvProcess.h"
#include "server/uSrvLogon.h"
#include "server/uSrvWelfare.h"
#include "support/TestDB.h"

namespace {

// Gives the tests a signed-on company, friends to register and a way to alter stored data that no
// request offers, such as the date of a registration. Tests build a friend, send it with the
// identity that Company returns, and look the answer up by the friend's id.
class SrvWelfareTest : public TSrvCompanyTest {
 protected:
  // Signs a company up and on, and returns the identity that the calls take as their key. The
  // reply is checked with EXPECT because the fatal ASSERT macros of GoogleTest work only in
  // functions that return void.
  std::string Company(const std::string& phone) {
    SignUp(phone, "pw", "好友商行");
    ISuperObject reply = Call("LogonDBSave", "Logon", SrvLogonRequest(phone, cSrvAdminLogon, "pw"));
    EXPECT_TRUE(reply.B("Result")) << reply.AsJSon();
    return SrvIdentity(reply, "pw");
  }
  // A statement on the server's own database, the server stopped meanwhile.
  void ServerSql(const std::string& sql) {
    // The inner block ends the life of the database object before the server starts again, so the
    // two do not hold the file together. Identities issued earlier are used after the restart
    // without a new logon, so they have to outlast it.
    Srv.Stop();
    {
      TSQLiteDB db(Srv.DataFolder() + "/hs-server.db");
      db.ExecSql(sql);
    }
    Srv.Start();
  }
  static ISuperObject Friend(const std::string& name, const std::string& tel, const std::string& prv = "",
                             const std::string& city = "") {
    ISuperObject f = ISuperObject::Object();
    // The id is made here and not by the server, so a test can find, edit or delete the friend
    // later without reading it from the answer.
    f.SetS("as_ID", NewRecordID());
    f.SetS("as_ToCustName", name);
    f.SetS("as_ToTel", tel);
    f.SetS("as_ToCoName", name + "公司");
    f.SetS("as_Prv", prv);
    f.SetS("as_City", city);
    return f;
  }
  static ISuperObject RowOf(const ISuperObject& rows, const std::string& id) {
    for (const ISuperObject& r : TJons::Arr(rows))
      if (r.S("as_ID") == id) return r;
    // An empty object stands for "not found" and tests as false, which the check after a deletion
    // relies on.
    return ISuperObject();
  }
  static ISuperObject Id(const std::string& id) {
    ISuperObject d = ISuperObject::Object();
    d.SetS("ID", id);
    return d;
  }
};

TEST_F(SrvWelfareTest, AFriendSignedUpInTimeEarnsTheReferrerAndTheLedgerShowsIt) {
  const std::string key = Company("13500000100");
  ISuperObject signed1 = Friend("甲", "13500000001", "浙江", "杭州");
  ISuperObject expired = Friend("乙", "13500000002");
  ISuperObject recent = Friend("丙", "13500000003", "江苏");
  for (const ISuperObject& f : {signed1, expired, recent}) {
    ISuperObject r = Call("WelfareDB", "SaveShareRow", f, key);
    ASSERT_TRUE(r.B("Result")) << r.AsJSon();
    EXPECT_EQ(r.S("as_ID"), f.S("as_ID"));
  }
  // Each row fails for one reason and is otherwise in order. The number that counts as signed up
  // already is the referring company's own, and the friend without a name has a number not used
  // before.
  const struct {
    const char* what;
    ISuperObject row;
    const char* mess;
  } refused[] = {
      {"a bad number", Friend("丁", "12345"), "请输入正确的电话号码！"},
      {"a number registered already", Friend("丁", "13500000001"), "该好友已登记！"},
      {"a number signed up already", Friend("丁", "13500000100"), "该手机号码已注册！"},
      {"no name", Friend(" ", "13500000004"), "好友信息有误！"},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(Call("WelfareDB", "SaveShareRow", r.row, key).S("ResultMess"), r.mess);
  }
  // Saving stamps the current date, so the age is set afterwards, and before the friends sign up,
  // since their age at that moment decides about the reward.
  ServerSql("UPDATE srv_share SET as_Date = datetime('now', 'localtime', '-91 days') WHERE as_ID = '" +
            expired.S("as_ID") + "'; UPDATE srv_share SET as_Date = datetime('now', 'localtime', '-30 days') "
            "WHERE as_ID = '" + recent.S("as_ID") + "'");
  // Read before the sign-ups, so that the reward falls above this counter and the synchronisation
  // further down brings it.
  const int64_t before = SrvPost(Srv, "DataServerSync", "DataSync", "{\"LT\":0}", key).I("LT");
  SignUp("13500000001", "pw");
  SignUp("13500000002", "pw");  // too late to count

  ISuperObject list = Call("WelfareDB", "GetShareList", ISuperObject::Object(), key);
  ASSERT_TRUE(list.IsArray()) << list.AsJSon();
  // Three rows and not seven: the four refused friends were not stored.
  ASSERT_EQ(list.Length(), 3u);
  ISuperObject f1 = RowOf(list, signed1.S("as_ID")), f2 = RowOf(list, expired.S("as_ID")),
               f3 = RowOf(list, recent.S("as_ID"));
  EXPECT_GT(f1.I("as_ToID"), 1);
  EXPECT_EQ(f1.I("as_Gold"), cSrvShareReward);
  EXPECT_EQ(f1.S("av_NameSuffix"), "标准版");
  EXPECT_EQ(f1.S("as_Prv"), "浙江");
  EXPECT_EQ(f1.S("as_City"), "杭州");
  EXPECT_EQ(f1.S("as_State"), "已注册");
  // This number did sign up, but at 91 days the registration is past its life. It is linked to no
  // company and its state is expired.
  EXPECT_EQ(f2.I("as_ToID"), 0);
  EXPECT_EQ(f2.I("DayDiff"), 91);
  EXPECT_EQ(f2.S("as_State"), "已过期");
  EXPECT_EQ(f3.I("DayDiff"), 30);
  // The life is 90 days, so after 30 days 60 are left, which is the number in the text.
  EXPECT_EQ(f3.S("as_State"), "60天过期");
  EXPECT_EQ(f3.I("as_Gold"), 0);

  // the reward row comes with the synchronisation
  ISuperObject sync = SrvPost(Srv, "DataServerSync", "DataSync", "{\"LT\":" + std::to_string(before) + "}", key);
  // Exactly one row, with the reward for one friend: the one who signed up too late adds nothing.
  ASSERT_EQ(sync.O("Data").A("a_score").Length(), 1u) << sync.AsJSon();
  EXPECT_EQ(sync.O("Data").A("a_score").At(0).I("ar_Gold"), cSrvShareReward);

  ISuperObject score = Call("ScoreDB", "ScoreList", ISuperObject::Object(), key);
  ASSERT_TRUE(score.B("Result")) << score.AsJSon();
  ASSERT_EQ(score.A("List").Length(), 1u);
  ISuperObject in = score.A("List").At(0);
  EXPECT_EQ(in.S("Dire"), "收入");
  EXPECT_EQ(in.I("Num"), cSrvShareReward);
  // It is the first entry in the ledger, so the balance after it equals the amount.
  EXPECT_EQ(in.I("Bala"), cSrvShareReward);
  EXPECT_EQ(in.S("IsTake"), "已到账");
  // rules with and without stages, on both sides of 2000
  int staged = 0, plain = 0, low = 0, high = 0;
  // The counts need only be above zero, so rules can be added without touching the test. The inner
  // key hides the identity of the same name for that one loop.
  for (const ISuperObject& r : TJons::Arr(score.O("Rule"))) {
    (r.I("art_IsStage") ? staged : plain)++;
    (r.I("art_ID") < 2000 ? low : high)++;
    for (const char* key : {"art_Name", "art_Node", "re_Name"}) EXPECT_FALSE(r.S(key).empty()) << key;
    if (r.I("art_ID") == 2002) EXPECT_EQ(r.I("Value"), 1) << "one friend signed up";
    if (r.I("art_ID") == 1001) EXPECT_EQ(r.I("Value"), 1);
  }
  EXPECT_GT(staged, 0);
  EXPECT_GT(plain, 0);
  EXPECT_GT(low, 0);
  EXPECT_GT(high, 0);

  // deleting a friend answers the friends left; an unknown or another
  // company's friend is refused
  ISuperObject left = Call("WelfareDB", "DelShareRow", Id(recent.S("as_ID")), key);
  ASSERT_TRUE(left.IsArray()) << left.AsJSon();
  EXPECT_EQ(left.Length(), 2u);
  EXPECT_FALSE(RowOf(left, recent.S("as_ID")));
  // Deleting twice is refused and not passed over. The other company at the end gets this same
  // answer for a friend that does exist, but is not its own.
  EXPECT_EQ(Call("WelfareDB", "DelShareRow", Id(recent.S("as_ID")), key).S("ResultMess"), "该好友不存在！");
  EXPECT_EQ(Call("WelfareDB", "GetShareRow", Id(signed1.S("as_ID")), key).S("as_ToCustName"), "甲");
  const std::string other = Company("13500000200");
  EXPECT_EQ(Call("WelfareDB", "GetShareRow", Id(signed1.S("as_ID")), other).S("ResultMess"), "该好友不存在！");
}

// The friends a company has waiting are bounded: past the bound a new one is
// refused with nothing written, an edit of a waiting one still goes through,
// and a friend deleted, or one whose registration expired, makes room again.
TEST_F(SrvWelfareTest, TheFriendsACompanyHasWaitingAreBounded) {
  const std::string key = Company("13500000400");
  std::vector<std::string> ids;
  for (int64_t i = 0; i < cSrvMaxWaitingFriends; ++i) {
    // Seven digits and a four-digit number from 1000 upwards give the eleven digits of a phone
    // number: 15900001000 for the first friend. The numbers 9998 and 9999 used below stay clear of
    // that run as long as the bound is under 8998.
    ISuperObject f = Friend("好友" + std::to_string(i), "1590000" + std::to_string(1000 + i));
    ASSERT_TRUE(Call("WelfareDB", "SaveShareRow", f, key).B("Result")) << i;
    ids.push_back(f.S("as_ID"));
  }
  ISuperObject over = Friend("多余", "15900009999");
  EXPECT_EQ(Call("WelfareDB", "SaveShareRow", over, key).S("ResultMess"), cSrvMsgTooManyFriends);
  EXPECT_EQ(Call("WelfareDB", "GetShareList", ISuperObject::Object(), key).Length(),
            static_cast<size_t>(cSrvMaxWaitingFriends)) << "the refused one was not written";

  ISuperObject edited = Friend("改名好友", "15900001000");
  // With the first friend's id and his unchanged number this is an edit, so neither the bound nor
  // the check for a number registered already may count him against himself.
  edited.SetS("as_ID", ids.front());
  EXPECT_TRUE(Call("WelfareDB", "SaveShareRow", edited, key).B("Result")) << "an edit claims nothing new";

  ASSERT_TRUE(Call("WelfareDB", "DelShareRow", Id(ids.back()), key).IsArray());
  EXPECT_TRUE(Call("WelfareDB", "SaveShareRow", over, key).B("Result")) << "a deleted friend made room";
  // The friend refused before took the one free place, so the company is at its bound again and
  // the next new one fails.
  EXPECT_EQ(Call("WelfareDB", "SaveShareRow", Friend("再多", "15900009998"), key).S("ResultMess"),
            cSrvMsgTooManyFriends);
  // The second friend is neither the edited first nor the deleted last, so he still holds a place
  // until this date makes his registration expire.
  ServerSql("UPDATE srv_share SET as_Date = '2020-01-01 08:00:00' WHERE as_ID = '" + ids[1] + "'");
  EXPECT_TRUE(Call("WelfareDB", "SaveShareRow", Friend("再多", "15900009998"), key).B("Result"))
      << "an expired registration claims nothing";
}

TEST_F(SrvWelfareTest, ACashOutTakesWholeIngotsAndTheDemoMayNot) {
  const std::string key = Company("13500000300");
  EXPECT_EQ(Call("ScoreDB", "CashOut", ISuperObject::Object(), key).S("ResultMess"), cSrvMsgNoIngot);
  // An UPDATE adds no row, so this relies on the a_score row that a company has from its sign-up.
  // The balance is set past the ledger, which is why the cash-out is its single entry below.
  ServerSql("UPDATE a_score SET ar_Gold = 1250 WHERE UserCode = (SELECT acc_ID FROM a_ccunt WHERE acc_PhNum = "
            "'13500000300')");
  ISuperObject ledger = Call("ScoreDB", "CashOut", ISuperObject::Object(), key);
  ASSERT_TRUE(ledger.IsArray()) << ledger.AsJSon();
  ASSERT_EQ(ledger.Length(), 1u);
  ISuperObject out = ledger.At(0);
  EXPECT_EQ(out.S("Dire"), "支出");
  // One 恒锭 is 100 恒币: 1250 holds twelve whole ones, so 1200 go out and 50 remain. These 50 are too
  // few for another cash-out, as the repeated call shows.
  EXPECT_EQ(out.I("Num"), 1200) << "twelve whole 恒锭";
  EXPECT_EQ(out.I("Bala"), 50) << "the 恒币 under one 恒锭 stay";
  EXPECT_EQ(out.S("IsTake"), "审核中");
  EXPECT_EQ(Call("ScoreDB", "CashOut", ISuperObject::Object(), key).S("ResultMess"), cSrvMsgNoIngot);

  ISuperObject demo = Call("LogonDBSave", "Logon", SrvLogonRequest("演示账户", "演示", "1"));
  ASSERT_TRUE(demo.B("Result"));
  // The demo company gets a message of its own and not the one about a missing 恒锭, so its refusal
  // does not hang on the balance.
  EXPECT_EQ(Call("ScoreDB", "CashOut", ISuperObject::Object(), SrvIdentity(demo, "1")).S("ResultMess"),
            cSrvMsgDemoRefused);
}

}  // namespace
