// The stand-in server against clients that are not the program: the real
// binary on 127.0.0.1, sent forms built by hand and raw connections. No one
// takes a company over without the code sent to its number, passwords cannot
// be guessed at will, oversized and slow requests cost the server little and
// hold no one else up, a logon does not wait for an upload, texts the store
// cannot keep are refused in our words before anything is written, and a
// second server does not share a port in use. What these cost in time is
// measured in bench/server_bench.cpp; here only what happens is asserted.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

#include "core/uDBKey.h"
#include "core/uEncrypt.h"
#include "core/uSQLiteDB.h"
#include "server/SrvProcess.h"
#include "server/uSrvGuard.h"
#include "server/uSrvHttp.h"
#include "server/uSrvLogon.h"
#include "server/uSrvRoutes.h"
#include "support/LocalPort.h"
#include "support/RefusingPort.h"
#include "support/TestDB.h"

namespace {

using namespace std::chrono_literals;

class SrvSecurityTest : public ::testing::Test {
 protected:
  void SetUp() override { Srv.Start(); }
  void TearDown() override { Srv.Stop(); }

  // Every answer's text is kept: no code may ever appear in one.
  ISuperObject Call(const std::string& path, const std::string& fun, const ISuperObject& data,
                    const std::string& key = "") {
    const std::string text = SrvPostBody(Srv, SrvForm(path, fun, data.AsJSon(), key));
    {
      std::lock_guard<std::mutex> g(FAnswersLock);
      Answers.push_back(text);
    }
    ISuperObject env = ISuperObject::Parse(text);
    return env && env.IsObject() ? env.O("val") : ISuperObject::Object();
  }
  ISuperObject Logon(const std::string& account, const std::string& user, const std::string& pass) {
    return Call("LogonDBSave", "Logon", SrvLogonRequest(account, user, pass));
  }
  ISuperObject Demo(const std::string& pass = "1") { return Logon("演示账户", "演示", pass); }

  static ISuperObject Phone(const std::string& phone, const std::string& company = "") {
    ISuperObject d = ISuperObject::Object();
    d.SetS("T", phone);
    if (!company.empty()) d.SetS("C", company);
    d.SetS("Logon", "Logon");
    return d;
  }
  ISuperObject SignUp(const std::string& phone, const std::string& pass, const std::string& code) {
    ISuperObject d = Phone(phone, "测试商行");
    d.SetS("P", EncryptStr(pass));
    d.SetS("VC", code);
    return Call("RegDBSave", "RegUser", d);
  }
  ISuperObject Reset(const std::string& phone, const std::string& pass, const std::string& code) {
    ISuperObject d = Phone(phone);
    d.SetS("P", EncryptStr(pass));
    d.SetS("VC", code);
    return Call("LogonDBSave", "ResetPass", d);
  }
  std::string CodeFor(const std::string& phone, const char* purpose) {
    const bool reg = std::string(purpose) == cSrvCodeReg;
    EXPECT_TRUE(Call("LogonDBSave", reg ? "VerCodeReg" : "VerCodePass", Phone(phone, reg ? "测试商行" : ""))
                    .B("Result"));
    return SrvSentCode(Srv, phone, purpose);
  }
  // A company signed up properly; its logon reply.
  ISuperObject Company(const std::string& phone, const std::string& pass) {
    EXPECT_TRUE(SignUp(phone, pass, CodeFor(phone, cSrvCodeReg)).B("Result"));
    return Logon(phone, "admin", pass);
  }

  // One synchronisation with the rows given as JSON text: {"LT": 0, "Data": ...}.
  ISuperObject Sync(const std::string& key, const std::string& dataJson) {
    return SrvPost(Srv, "DataServerSync", "DataSync", "{\"LT\":0,\"Data\":" + dataJson + "}", key);
  }

  TTempDir Dir;
  TSrvProcess Srv{Dir.File("srv")};
  std::mutex FAnswersLock;
  std::vector<std::string> Answers;
};

TEST_F(SrvSecurityTest, SignUpAndResetTakeOnlyTheCodeSentToTheirNumber) {
  const std::string owner = "13700000001", other = "13700000002";
  // No code: no company, however the request is put.
  const std::string code = CodeFor(owner, cSrvCodeReg);
  ASSERT_EQ(code.size(), 6u) << "the code is in the outbox";
  const std::string otherCode = CodeFor(other, cSrvCodeReg);
  const struct {
    const char* what;
    std::string vc;
    const char* mess;
  } refusedSignUps[] = {
      {"no code", "", "请输入短信验证码！"},
      {"a wrong code", code == "999999" ? "999998" : "999999", "验证码不正确！"},
      {"the code of another number", otherCode, "验证码不正确！"},
  };
  for (const auto& c : refusedSignUps) {
    ISuperObject r = SignUp(owner, "mine", c.vc);
    EXPECT_FALSE(r.B("Result")) << c.what;
    EXPECT_EQ(r.S("ResultMess"), c.mess) << c.what;
    EXPECT_EQ(Logon(owner, "admin", "mine").S("ResultMess"), "企业账户不存在！") << c.what;
  }
  ISuperObject signedUp = SignUp(owner, "mine", code);
  ASSERT_TRUE(signedUp.B("Result")) << signedUp.AsJSon();
  ASSERT_TRUE(Logon(owner, "admin", "mine").B("Result"));

  // A reset: only with the reset code of the owner's number; the password
  // stays as it was until then.
  EXPECT_EQ(Reset(owner, "taken", "").S("ResultMess"), "请输入短信验证码！");
  EXPECT_EQ(Reset(owner, "taken", code).S("ResultMess"), "验证码不正确！") << "the used sign-up code";
  const std::string resetCode = CodeFor(owner, cSrvCodePass);
  ASSERT_EQ(resetCode.size(), 6u);
  EXPECT_EQ(Reset(owner, "taken", otherCode).S("ResultMess"), "验证码不正确！");
  EXPECT_TRUE(Logon(owner, "admin", "mine").B("Result")) << "the owner still signs on";
  EXPECT_FALSE(Logon(owner, "admin", "taken").B("Result"));

  ISuperObject reset = Reset(owner, "renewed", resetCode);
  ASSERT_TRUE(reset.B("Result")) << reset.AsJSon();
  EXPECT_TRUE(Logon(owner, "admin", "renewed").B("Result"));
  EXPECT_FALSE(Logon(owner, "admin", "mine").B("Result"));
  EXPECT_EQ(Reset(owner, "again", resetCode).S("ResultMess"), "验证码不正确！") << "a code serves once";

  // Wrong tries use the code up: the right one comes too late, and a fresh
  // code comes at once.
  const std::string third = "13700000003";
  const std::string thirdCode = CodeFor(third, cSrvCodeReg);
  const std::string wrong = thirdCode == "999999" ? "999998" : "999999";
  for (int i = 1; i < TSrvCodeBook::cTries; ++i) EXPECT_EQ(SignUp(third, "x", wrong).S("ResultMess"), "验证码不正确！");
  EXPECT_EQ(SignUp(third, "x", wrong).S("ResultMess"), "验证码错误次数过多，请重新获取！");
  EXPECT_EQ(SignUp(third, "x", thirdCode).S("ResultMess"), "验证码不正确！");
  const std::string fresh = CodeFor(third, cSrvCodeReg);
  EXPECT_TRUE(SignUp(third, "x", fresh).B("Result"));

  // The codes went to the outbox only: no answer ever carried one.
  for (const std::string& sent : {code, otherCode, resetCode, thirdCode, fresh})
    for (const std::string& answer : Answers) ASSERT_EQ(answer.find(sent), std::string::npos) << answer;
}

TEST_F(SrvSecurityTest, WrongPasswordsAreAllCheckedAndTheRightOneAlwaysPasses) {
  const std::string identity = SrvIdentity(Demo(), "1");
  // Each wrong password is checked and refused as wrong (those past the free
  // ones after a growing pause, which bench/server_bench.cpp measures); none
  // locks the user.
  for (int i = 0; i < TSrvPassGuard::cFreeFailures + 2; ++i)
    EXPECT_EQ(Demo("guess" + std::to_string(i)).S("ResultMess"), "初始密码不正确！") << i;
  EXPECT_TRUE(Demo("1").B("Result")) << "the right password after them";
  // A client signed on before goes on: its identity is guarded on its own.
  EXPECT_TRUE(Sync(identity, "{}").B("Result"));
  // Another company signs on as before.
  EXPECT_TRUE(Company("13700000009", "pw").B("Result"));
}

TEST_F(SrvSecurityTest, ParallelGuessesAreAllCheckedAndAdmitNoOne) {
  const std::string identity = SrvIdentity(Demo(), "1");
  // The two ways a password reaches the server: typed into a logon, or
  // carried by a request's identity.
  const struct {
    const char* what;
    std::function<std::string(int)> guess;
    const char* wrong;
    std::function<bool()> right;
  } ways[] = {
      {"logon", [&](int i) { return Demo("guess" + std::to_string(i)).S("ResultMess"); }, "初始密码不正确！",
       [&] { return Demo("1").B("Result"); }},
      {"identity",
       [&](int i) {
         ISuperObject id = ISuperObject::Parse(identity);
         id.SetS("P", EncryptStr("guess" + std::to_string(i)));
         return Sync(id.AsJSon(), "{}").S("ResultMess");
       },
       "身份校验失败，请重新登录！", [&] { return Sync(identity, "{}").B("Result"); }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.what);
    std::atomic<int> refused{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t)
      threads.emplace_back([&, t] {
        if (w.guess(t) == w.wrong) ++refused;
      });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(refused.load(), 6);
    EXPECT_TRUE(w.right());
  }
}

TEST_F(SrvSecurityTest, OversizedBodiesAndBombsAreRefusedAtTheCapWithMemoryBounded) {
  ASSERT_TRUE(Demo().B("Result"));
  const long startKb = PeakKb(Srv.Pid());

  // A body announced above the cap is refused on the head alone: not a byte
  // of it is sent, so the refusal cannot have waited for one (a server that
  // read on would answer, after its idle time, that the body came broken).
  const struct {
    const char* what;
    std::string length;
  } announced[] = {
      {"100 MB", "104857600"},
      {"a byte over the cap", std::to_string(cSrvMaxBody + 1)},
      {"past 64 bits", "99999999999999999999999"},
  };
  for (const auto& a : announced) {
    TRawConn c(Srv.Port());
    ASSERT_TRUE(c.Connected()) << a.what;
    ASSERT_TRUE(c.Send(SrvRequestHead("Content-Length: " + a.length))) << a.what;
    EXPECT_EQ(SrvAnswerMess(c.ReadAll()), cMsgSrvBodyTooLarge) << a.what;
    EXPECT_TRUE(c.Closed()) << a.what << ": the connection ends with the refusal";
  }

  // A body without a length is read up to the cap and refused there: the
  // server takes no more than the cap, what it drops while it closes and
  // what the buffers of the two sockets hold, far less than is offered.
  const size_t offered = cSrvMaxBody + (size_t{128} << 20);
  {
    TRawConn c(Srv.Port());
    ASSERT_TRUE(c.Connected());
    const size_t taken = SrvSendChunked(c, offered);
    EXPECT_LT(taken, offered) << "the server read on past the cap";
    EXPECT_EQ(SrvAnswerMess(c.ReadAll()), cMsgSrvBodyTooLarge);
  }

  // Its memory grew by less than the body offered would take.
  const long bodiesKb = PeakKb(Srv.Pid());
  std::printf("the server's peak memory: %ld kB at the start, %ld kB after the bodies\n", startKb, bodiesKb);
  EXPECT_LT(bodiesKb - startKb, static_cast<long>(offered >> 10)) << "kB the peak grew by";

  // Bombs: refused at the cap of the unpacked data or of its values; the
  // server's peak memory grows by less than the first would take inflated
  // whole (its 200 MiB and the buffer it grew out of) or the second parsed.
  // Each peak is started anew where the system lets it; else the peak so far
  // counts, which can only hide growth.
  for (const TSrvBomb& b : SrvBombs()) {
    const std::string form = SrvBombForm(b);
    EXPECT_LT(form.size(), size_t{1} << 20) << b.What;
    ResetPeak(Srv.Pid());
    const long beforeKb = PeakKb(Srv.Pid());
    ISuperObject env = ISuperObject::Parse(SrvPostBody(Srv, form));
    EXPECT_EQ(env.O("val").S("ResultMess"), b.Mess) << b.What;
    const long grewKb = PeakKb(Srv.Pid()) - beforeKb;
    std::printf("%s: the server's peak memory grew by %ld kB\n", b.What, grewKb);
    EXPECT_LT(grewKb, 256 * 1024) << b.What;
  }
  EXPECT_TRUE(Demo().B("Result")) << "and the server goes on";
}

TEST_F(SrvSecurityTest, SlowClientsDoNotStarveALogonAndAreCutAtTheirDeadline) {
  // What each kind of slow sender gets when it is cut: the one still sending
  // its head is closed unanswered, the one sending a body is told it came
  // too late, and the one announcing 100 MB is refused at once.
  struct TSlow {
    std::unique_ptr<TRawConn> Conn;
    std::string Kind;
    const char* Mess;
  };
  std::vector<TSlow> slow;
  for (int i = 0; i < 16; ++i) {
    // request line and headers, a byte at a time
    slow.push_back({std::make_unique<TRawConn>(Srv.Port()), "head", "(no answer)"});
    slow.back().Conn->Send("P");
    // a body of 1 MB announced, a byte at a time
    slow.push_back({std::make_unique<TRawConn>(Srv.Port()), "body", cMsgSrvBodyLate});
    slow.back().Conn->Send(SrvRequestHead("Content-Length: 1000000"));
  }
  for (int i = 0; i < 8; ++i) {
    slow.push_back({std::make_unique<TRawConn>(Srv.Port()), "100 MB", cMsgSrvBodyTooLarge});
    slow.back().Conn->Send(SrvRequestHead("Content-Length: 104857600"));
  }
  // Each keeps sending a byte now and then, well within the idle time, so
  // that only its deadline can cut it.
  std::mutex lock;
  std::atomic<bool> stop{false};
  std::thread drip([&] {
    while (!stop) {
      {
        std::lock_guard<std::mutex> g(lock);
        for (TSlow& s : slow)
          if (!s.Conn->ClosedByServer()) s.Conn->Send("a");
      }
      std::this_thread::sleep_for(250ms);
    }
  });
  // The connections were taken before the logon's, so a server serving too
  // few side by side would answer the logon only once the slow ones were cut
  // at their deadlines, seconds later.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Demo().B("Result")) << "a logon beside " << slow.size() << " slow clients";
  {
    std::lock_guard<std::mutex> g(lock);
    for (TSlow& s : slow) {
      if (s.Kind != "100 MB") {
        EXPECT_FALSE(s.Conn->ClosedByServer()) << s.Kind << ": cut before the logons were answered";
      }
    }
  }
  // Then every one is cut (within a hang time-out of many deadlines).
  const auto hang = std::chrono::steady_clock::now() + 10 * (cSrvHeadTime + cSrvBodyGrace);
  for (bool open = true; open && std::chrono::steady_clock::now() < hang;) {
    std::this_thread::sleep_for(250ms);
    std::lock_guard<std::mutex> g(lock);
    open = false;
    for (TSlow& s : slow) open = open || !s.Conn->ClosedByServer();
  }
  stop = true;
  drip.join();
  for (TSlow& s : slow) {
    ASSERT_TRUE(s.Conn->ClosedByServer()) << s.Kind << " still open";
    EXPECT_EQ(SrvAnswerMess(s.Conn->Received()), s.Mess) << s.Kind;
  }
}

TEST_F(SrvSecurityTest, LogonsAreAnsweredWhileALargeUploadIsOnItsWay) {
  ISuperObject demo = Demo();
  ASSERT_TRUE(demo.B("Result"));
  // 60,000 partners in one upload.
  const std::string upload = SrvForm("DataServerSync", "DataSync", SrvPartnersUpload(60000), SrvIdentity(demo, "1"));
  std::atomic<bool> done{false};
  ISuperObject uploaded;
  std::thread up([&] {
    uploaded = ISuperObject::Parse(SrvPostBody(Srv, upload)).O("val");
    done = true;
  });
  size_t during = 0;
  while (!done) {
    ISuperObject r = Demo();
    if (done) break;
    EXPECT_TRUE(r.B("Result"));
    ++during;
    std::this_thread::sleep_for(100ms);
  }
  up.join();
  ASSERT_TRUE(uploaded.B("Result")) << uploaded.S("ResultMess");
  std::printf("%zu logons answered while the upload of 60,000 rows was on its way\n", during);
  EXPECT_GE(during, 3u) << "the logons waited for the upload";
  EXPECT_GE(uploaded.O("Data").A("c_customer").Length(), 60000u) << "every row came back stamped";
}

TEST_F(SrvSecurityTest, TextsTheStoreCannotKeepAreRefusedInOurWordsBeforeAnyWrite) {
  ISuperObject demo = Demo();
  ASSERT_TRUE(demo.B("Result"));
  const std::string key = SrvIdentity(demo, "1");
  const int64_t counter = Sync(key, "{}").I("LT");
  auto partner = [](const std::string& name) {
    return "{\"c_customer\":[{\"cn_ID\":\"F0000000000000000000000000000001\",\"cn_Name\":\"" + name + "\"}]}";
  };
  const struct {
    const char* what;
    std::string name;
    const char* mess;
  } cases[] = {
      {"bytes FF FE 41", "\xFF\xFE" "A", cMsgSrvNotUtf8},
      {"Latin-1", "caf\xE9", cMsgSrvNotUtf8},
      {"an escaped NUL", "a\\u0000b", "数据中含有空字符，无法保存：c_customer.cn_Name"},
      // a raw control character is not JSON: the request is refused as it is read
      {"a raw NUL", std::string("a\0b", 3), cMsgSrvBadForm},
  };
  for (const auto& c : cases) {
    ISuperObject r = Sync(key, partner(c.name));
    EXPECT_FALSE(r.B("Result")) << c.what;
    EXPECT_EQ(r.S("ResultMess"), c.mess) << c.what;
  }
  ISuperObject after = Sync(key, "{}");
  EXPECT_EQ(after.I("LT"), counter) << "nothing was written";
  for (const ISuperObject& row : after.O("Data").A("c_customer"))
    EXPECT_NE(row.S("cn_ID"), "F0000000000000000000000000000001");

  // Names put into the logon's conditions: too long, or holding a NUL.
  const struct {
    const char* what;
    ISuperObject request;
    std::string mess;
  } logons[] = {
      {"a name of a megabyte", SrvLogonRequest(std::string(1 << 20, 'x'), "演示", "1"),
       SrvDataTooLargeMess(cSrvSmallData)},
      {"a name of a few kilobytes", SrvLogonRequest(std::string(4000, 'x'), "演示", "1"),
       "企业账户过长（最多64个字符）！"},
      {"a long user name", SrvLogonRequest("演示账户", std::string(65, 'u'), "1"), "用户账号过长（最多64个字符）！"},
      {"a NUL in the account", SrvLogonRequest(std::string("演示\0账户", 13), "演示", "1"),
       "数据中含有空字符，无法执行数据库操作！"},
  };
  for (const auto& l : logons) {
    ISuperObject r = Call("LogonDBSave", "Logon", l.request);
    EXPECT_EQ(r.S("ResultMess"), l.mess) << l.what;
  }
  // Every answer was text a client can read.
  for (const std::string& answer : Answers) EXPECT_TRUE(IsUtf8(answer));
}

TEST_F(SrvSecurityTest, AnEmptyStockDetailKeyIsRefusedForEveryCompanyAndBlocksNoOne) {
  const std::string a = SrvIdentity(Demo(), "1");
  const std::string b = SrvIdentity(Company("13700000005", "pw"), "pw");
  const std::string empty = "{\"i_inve\":[{\"ie_ID\":\"\"}]}";
  for (const std::string& key : {a, b}) EXPECT_EQ(Sync(key, empty).S("ResultMess"), "数据主键为空，不能同步：i_inve");
  // A real key is taken, and stays its company's.
  const std::string row = "{\"i_inve\":[{\"ie_ID\":\"AB01\"}]}";
  ISuperObject taken = Sync(b, row);
  EXPECT_TRUE(taken.B("Result")) << taken.S("ResultMess");
  EXPECT_EQ(Sync(a, row).S("ResultMess"), "数据不属于当前企业账户：i_inve");
}

TEST_F(SrvSecurityTest, AMalformedUploadIsRefusedWithItsReasonAndWritesNothing) {
  // Uploads of document lines (rows the server reads from the upload's
  // text) that are refused, each with the answer it has always had; a
  // refused upload writes nothing.
  const std::string a = SrvIdentity(Demo(), "1");
  const std::string b = SrvIdentity(Company("13700000006", "pw"), "pw");
  auto id = [](int n) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "E%031d", n);
    return std::string(buf);
  };
  auto line = [&](int n, const std::string& more = "") {
    return "{\"sre_ID\":\"" + id(n) + "\",\"sre_CmNM\":\"商品" + std::to_string(n) + "\"" + more + "}";
  };
  auto lines = [&](int from, int count, const std::map<int, std::string>& more = {}) {
    std::string rows;
    for (int n = from; n < from + count; ++n) {
      auto it = more.find(n);
      rows += (rows.empty() ? "" : ",") + line(n, it == more.end() ? "" : it->second);
    }
    return "{\"m_stockrecorde\":[" + rows + "]}";
  };
  // company b holds the lines 900 to 904
  ISuperObject taken = Sync(b, lines(900, 5));
  ASSERT_TRUE(taken.B("Result")) << taken.S("ResultMess");
  const int64_t counter = Sync(a, "{}").I("LT");

  const std::string full = lines(1, 3);
  std::string laterTaken = lines(1, 250, {{10, ",\"sre_SRID\":\"zz\""}});
  laterTaken.replace(laterTaken.find(id(241)), 32, id(902));
  std::string laterBadKey = lines(1, 250);
  laterBadKey.replace(laterBadKey.find(id(10)), 32, id(903));
  laterBadKey.replace(laterBadKey.find(id(240)), 32, "E1' OR 1=1");
  const struct {
    const char* what;
    std::string data;
    const char* mess;
  } cases[] = {
      {"truncated", full.substr(0, full.rfind("sre_CmNM")), cMsgSrvBadForm},
      {"a raw control character", lines(1, 1, {{1, ",\"sre_Spec\":\"a\x01\""}}), cMsgSrvBadForm},
      {"a table that is no list", "{\"m_stockrecorde\":" + line(1) + "}", "同步数据格式有误：m_stockrecorde"},
      {"a table of texts", "{\"m_stockrecorde\":\"[]\"}", "同步数据格式有误：m_stockrecorde"},
      {"a row that is no object", "{\"m_stockrecorde\":[" + line(1) + ",7]}", "数据格式有误：m_stockrecorde"},
      {"an unknown table", "{\"x_nothing\":[" + line(1) + "]}", "该数据表不能同步：x_nothing"},
      {"an unknown table after rows", "{\"m_stockrecorde\":[" + line(1) + "],\"s_table\":[]}",
       "该数据表不能同步：s_table"},
      {"a row without its key", "{\"m_stockrecorde\":[{\"sre_CmNM\":\"x\"}]}", "数据缺少主键：m_stockrecorde"},
      {"an empty key", "{\"m_stockrecorde\":[{\"sre_ID\":\"\",\"sre_CmNM\":\"x\"}]}", "查询参数501"},
      {"a key that is no identifier", "{\"m_stockrecorde\":[{\"sre_ID\":\"E1' OR 1=1\"}]}",
       "标识值无效（应为十六进制数字）：m_stockrecorde.sre_ID = E1' OR 1=1"},
      {"an identifier that is none", lines(1, 3, {{2, ",\"sre_SRID\":\"zz\""}}),
       "标识值无效（应为十六进制数字）：m_stockrecorde.sre_SRID = zz"},
      {"a NUL", lines(1, 3, {{3, ",\"sre_Spec\":\"a\\u0000b\""}}), "数据中含有空字符，无法保存：m_stockrecorde.sre_Spec"},
      {"another company's line", lines(899, 3), "数据不属于当前企业账户：m_stockrecorde"},
      // another company's line in the second run of keys looked up, a bad
      // identifier beside the key of a line of the first: the keys are looked
      // up before the other values are read
      {"another company's line after a bad identifier", laterTaken, "数据不属于当前企业账户：m_stockrecorde"},
      // a bad key after another company's line in the first run: that line first
      {"a bad key after another company's line", laterBadKey, "数据不属于当前企业账户：m_stockrecorde"},
  };
  for (const auto& c : cases) {
    ISuperObject r = Sync(a, c.data);
    EXPECT_FALSE(r.B("Result")) << c.what;
    EXPECT_EQ(r.S("ResultMess"), c.mess) << c.what;
  }
  EXPECT_EQ(Sync(a, "{}").I("LT"), counter) << "nothing was written";
  // What is no refusal stays none: members that are no columns are left
  // out, a member that is an object is kept as its text, a row twice is one.
  ISuperObject written = Sync(a, lines(1, 2, {{1, ",\"x_none\":1"}, {2, ",\"sre_Spec\":{\"a\":[1]}"}}));
  EXPECT_TRUE(written.B("Result")) << written.S("ResultMess");
  ISuperObject twice = Sync(a, "{\"m_stockrecorde\":[" + line(3) + "," + line(3) + "]}");
  EXPECT_TRUE(twice.B("Result")) << twice.S("ResultMess");
  ISuperObject back = Sync(a, "{}");
  int seen = 0;
  for (const ISuperObject& row : back.O("Data").A("m_stockrecorde")) {
    if (row.S("sre_ID") == id(2)) EXPECT_EQ(row.S("sre_Spec"), "{\"a\":[1]}");
    if (row.S("sre_ID") == id(1) || row.S("sre_ID") == id(2) || row.S("sre_ID") == id(3)) ++seen;
  }
  EXPECT_EQ(seen, 3);
}

TEST_F(SrvSecurityTest, UploadedLinesAreStoredAsTheirRowsMadeAsValuesWereStored) {
  // The same tricky values uploaded twice: as flat rows (read from the
  // upload's text) and with a member that is an object besides (no column:
  // the rows are made as values and written so, the road before). Every
  // column of the two is read back the same.
  const std::string key = SrvIdentity(Demo(), "1");
  const std::string values[] = {
      R"("it's \"q\" \\ back\\slash / \/")", R"("tab\tnl\ncr\r\u0001\u001f")", R"("华东五金 \u4e2d \ud83d\ude00 \ud800")",
      R"("x'); DROP TABLE m_stockrecorde; --")", "null", R"("")", R"("null")", R"("007")", R"("1e5")",
      "9223372036854775807", "-9223372036854775808", "9223372036854775808", "0.1", "1.0000001",
      "12345678901234.5678", "123456789012345.5", "1e-7", "1.5e300", "-0", "true", "false",
  };
  auto upload = [&](char road) {
    std::string rows;
    int k = 0;
    for (const std::string& v : values) {
      char id[40];
      std::snprintf(id, sizeof id, "%c%031d", road, ++k);
      rows += std::string(rows.empty() ? "" : ",") + "{\"sre_ID\":\"" + id + "\",\"sre_CmNM\":" + v +
              ",\"sre_Spec\":" + v + ",\"sre_PriceDN\":" + v + ",\"sre_Price\":" + v + ",\"sre_TypeID\":" + v +
              (road == 'B' ? ",\"x_made\":{\"a\":1}" : "") + "}";
    }
    return "{\"m_stockrecorde\":[" + rows + "]}";
  };
  for (const char road : {'A', 'B'}) {
    ISuperObject r = Sync(key, upload(road));
    ASSERT_TRUE(r.B("Result")) << road << r.S("ResultMess");
  }
  std::map<std::string, ISuperObject> back;
  for (const ISuperObject& row : Sync(key, "{}").O("Data").A("m_stockrecorde")) back[row.S("sre_ID")] = row;
  for (int k = 1; k <= static_cast<int>(std::size(values)); ++k) {
    char a[40], b[40];
    std::snprintf(a, sizeof a, "A%031d", k);
    std::snprintf(b, sizeof b, "B%031d", k);
    ASSERT_TRUE(back.count(a) && back.count(b)) << values[k - 1];
    ISuperObject x = back[a].Clone(), y = back[b].Clone();
    for (ISuperObject* r : {&x, &y})
      for (const char* stamp : {"sre_ID", "UpdateCt", "UpdateDate"}) r->Delete(stamp);
    EXPECT_EQ(x.AsJSon(), y.AsJSon()) << values[k - 1];
  }
}

// Runs the server binary with the arguments until it ends (it must end by
// itself; a hang time-out ends it otherwise, with status 124); its exit
// status and what it printed on standard error.
std::pair<int, std::string> RunServer(const std::string& args) {
  const std::string cmd = "timeout 60 '" + TSrvProcess::Binary() + "' " + args + " 2>&1 >/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[512];
  while (p && fgets(buf, sizeof buf, p)) out += buf;
  const int status = p ? pclose(p) : -1;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(SrvStoreFile, AnEmptyOrForeignStoreFileIsRefusedAndLeftAsItWas) {
  // the shipped file as a later program would stamp it
  TTempDir later;
  std::filesystem::copy_file(BuiltDBFile(), later.File("later.db"));
  {
    sqlite3* db = TSQLiteDB::OpenKeyedOnly(later.File("later.db"), false);
    sqlite3_exec(db, ("PRAGMA user_version = " + std::to_string(cDBSchemaVersion + 1)).c_str(), nullptr, nullptr,
                 nullptr);
    sqlite3_close_v2(db);
  }
  std::ifstream laterFile(later.File("later.db"), std::ios::binary);
  const struct {
    const char* what;
    std::string bytes;
    const char* mess;
  } cases[] = {
      {"empty", "", "服务器数据库文件为空"},
      {"not a database", "hello, this is not a database file", "数据库密码错误或文件已损坏"},
      {"a later program's", std::string(std::istreambuf_iterator<char>(laterFile), {}), "较新版本的恒算宝"},
  };
  for (const auto& c : cases) {
    TTempDir dir;
    const std::filesystem::path file = std::filesystem::path(dir.Path()) / "hs-server.db";
    std::ofstream(file, std::ios::binary) << c.bytes;
    const auto [status, out] = RunServer("--port 0 --data '" + dir.Path() + "'");
    EXPECT_EQ(status, 1) << c.what << ": " << out;
    EXPECT_NE(out.find(c.mess), std::string::npos) << c.what << ": " << out;
    std::ifstream f(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), c.bytes) << c.what;
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal")) << c.what;
  }
}

// A port held by another socket is not shared: the second server says so
// and ends before it touches its data folder, and the first goes on.
TEST(SrvPort, AServerOnAPortInUseDoesNotStartAndSaysSo) {
  TTempDir dir;
  TSrvProcess first(dir.File("first"));
  first.Start();
  TLocalPort listening(false);
  TRefusingPort bound;
  const std::string listeningHost = listening.Host();
  const struct {
    const char* what;
    int port;
  } holders[] = {
      {"a running server", first.Port()},
      {"a listening socket", std::stoi(listeningHost.substr(listeningHost.rfind(':') + 1))},
      {"a bound socket", bound.Port()},
  };
  for (const auto& h : holders) {
    SCOPED_TRACE(h.what);
    const std::string port = std::to_string(h.port), data = dir.File("second");
    const auto [status, err] =
        RunServer("--port " + port + " --data '" + data + "' --shipped '" + BuiltDBFile() + "'");
    EXPECT_EQ(status, 1) << err;
    EXPECT_NE(err.find("端口 127.0.0.1:" + port + " 已被占用，服务未启动"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(data)) << "the data folder was touched";
  }
  EXPECT_TRUE(SrvPost(first, "LogonDBSave", "Logon", SrvLogonRequest("演示账户", "演示", "1").AsJSon()).B("Result"));
}

}  // namespace
