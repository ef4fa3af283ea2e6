// The stand-in server against clients that are not the program: the real
// binary on 127.0.0.1, sent forms built by hand and raw connections. No one
// takes a company over without the code sent to its number, passwords cannot
// be guessed at speed, oversized and slow requests cost the server little and
// hold no one else up, a logon does not wait for an upload, and texts the
// store cannot keep are refused in our words before anything is written.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "core/uEncrypt.h"
#include "server/SrvProcess.h"
#include "server/uSrvGuard.h"
#include "server/uSrvHttp.h"
#include "server/uSrvLogon.h"
#include "server/uSrvRoutes.h"
#include "support/TestDB.h"

namespace {

using namespace std::chrono_literals;
using TClock = std::chrono::steady_clock;

double SecondsSince(TClock::time_point from) { return std::chrono::duration<double>(TClock::now() - from).count(); }

// A raw TCP connection to the server, for the clients that misbehave.
class TRawConn {
 public:
  explicit TRawConn(int port) {
    FSock = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(FSock, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
      close(FSock);
      FSock = -1;
    }
  }
  ~TRawConn() {
    if (FSock >= 0) close(FSock);
  }
  TRawConn(const TRawConn&) = delete;
  TRawConn& operator=(const TRawConn&) = delete;

  bool Connected() const { return FSock >= 0; }
  bool Send(const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
      const ssize_t n = send(FSock, text.data() + done, text.size() - done, MSG_NOSIGNAL);
      if (n <= 0) return false;
      done += static_cast<size_t>(n);
    }
    return true;
  }
  // Whether the server has closed the connection (read end), not waiting.
  bool ClosedByServer() {
    pollfd p{FSock, POLLIN, 0};
    if (poll(&p, 1, 0) <= 0) return false;
    char buf[4096];
    const ssize_t n = recv(FSock, buf, sizeof buf, MSG_DONTWAIT);
    if (n > 0) FReceived.append(buf, static_cast<size_t>(n));
    return n <= 0;
  }
  // Everything the server sends until it closes, or until the time is up.
  std::string ReadAll(TClock::duration limit) {
    const TClock::time_point until = TClock::now() + limit;
    char buf[16384];
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - TClock::now()).count();
      pollfd p{FSock, POLLIN, 0};
      if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) break;
      const ssize_t n = recv(FSock, buf, sizeof buf, 0);
      if (n <= 0) break;
      FReceived.append(buf, static_cast<size_t>(n));
    }
    return FReceived;
  }

 private:
  int FSock = -1;
  std::string FReceived;
};

std::string Repeated(const std::string& part, size_t n) {
  std::string out;
  out.reserve(part.size() * n);
  for (size_t i = 0; i < n; ++i) out += part;
  return out;
}

std::string RequestHead(const std::string& lengthHeader) {
  return "POST " + std::string(cServerPath) +
         " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n" + lengthHeader +
         "\r\n\r\n";
}

// The "ResultMess" of an HTTP answer whose body is a packed envelope.
std::string AnswerMess(const std::string& http) {
  const size_t at = http.find("\r\n\r\n");
  if (at == std::string::npos) return "(no answer)";
  ISuperObject env = ISuperObject::Parse(UnZipBase64(http.substr(at + 4)).value_or(""));
  return env && env.IsObject() ? env.O("val").S("ResultMess") : "(not an envelope)";
}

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
    return Logon(phone, "管理员", pass);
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
    EXPECT_EQ(Logon(owner, "管理员", "mine").S("ResultMess"), "企业账户不存在！") << c.what;
  }
  ISuperObject signedUp = SignUp(owner, "mine", code);
  ASSERT_TRUE(signedUp.B("Result")) << signedUp.AsJSon();
  ASSERT_TRUE(Logon(owner, "管理员", "mine").B("Result"));

  // A reset: only with the reset code of the owner's number; the password
  // stays as it was until then.
  EXPECT_EQ(Reset(owner, "taken", "").S("ResultMess"), "请输入短信验证码！");
  EXPECT_EQ(Reset(owner, "taken", code).S("ResultMess"), "请先获取短信验证码！") << "the used sign-up code";
  const std::string resetCode = CodeFor(owner, cSrvCodePass);
  ASSERT_EQ(resetCode.size(), 6u);
  EXPECT_EQ(Reset(owner, "taken", otherCode).S("ResultMess"), "验证码不正确！");
  EXPECT_TRUE(Logon(owner, "管理员", "mine").B("Result")) << "the owner still signs on";
  EXPECT_FALSE(Logon(owner, "管理员", "taken").B("Result"));

  ISuperObject reset = Reset(owner, "renewed", resetCode);
  ASSERT_TRUE(reset.B("Result")) << reset.AsJSon();
  EXPECT_TRUE(Logon(owner, "管理员", "renewed").B("Result"));
  EXPECT_FALSE(Logon(owner, "管理员", "mine").B("Result"));
  EXPECT_EQ(Reset(owner, "again", resetCode).S("ResultMess"), "请先获取短信验证码！") << "a code serves once";

  // Wrong tries use the code up: the right one comes too late.
  const std::string third = "13700000003";
  const std::string thirdCode = CodeFor(third, cSrvCodeReg);
  const std::string wrong = thirdCode == "999999" ? "999998" : "999999";
  for (int i = 1; i < TSrvCodeBook::cTries; ++i) EXPECT_EQ(SignUp(third, "x", wrong).S("ResultMess"), "验证码不正确！");
  EXPECT_EQ(SignUp(third, "x", wrong).S("ResultMess"), "验证码错误次数过多，请重新获取！");
  EXPECT_EQ(SignUp(third, "x", thirdCode).S("ResultMess"), "请先获取短信验证码！");
  EXPECT_EQ(Call("LogonDBSave", "VerCodeReg", Phone(third, "测试商行")).S("ResultMess"),
            "验证码发送过于频繁，请稍后再试！");

  // The codes went to the outbox only: no answer ever carried one.
  for (const std::string& sent : {code, otherCode, resetCode, thirdCode})
    for (const std::string& answer : Answers) ASSERT_EQ(answer.find(sent), std::string::npos) << answer;
}

TEST_F(SrvSecurityTest, WrongPasswordsAreAnsweredSlowerAndThenLockTheUser) {
  const std::string identity = SrvIdentity(Demo());
  std::vector<double> took;
  std::vector<std::string> mess;
  for (int i = 0; i < TSrvPassGuard::cMaxFailures + 1; ++i) {
    const TClock::time_point t = TClock::now();
    ISuperObject r = Demo("guess" + std::to_string(i));
    took.push_back(SecondsSince(t));
    EXPECT_FALSE(r.B("Result"));
    mess.push_back(r.S("ResultMess"));
  }
  for (int i = 0; i < TSrvPassGuard::cFreeFailures; ++i) {
    EXPECT_LT(took[i], 1.0) << i;
    EXPECT_EQ(mess[i], "初始密码不正确！") << i;
  }
  for (int i = TSrvPassGuard::cFreeFailures; i < TSrvPassGuard::cMaxFailures; ++i) {
    EXPECT_GE(took[i], 1.5) << i << ": answered no slower";
    EXPECT_EQ(mess[i], "初始密码不正确！") << i;
  }
  EXPECT_LT(took.back(), 1.0);
  EXPECT_EQ(mess.back(), TSrvPassGuard::cMsgLocked);

  // Locked: the right password is refused too.
  EXPECT_EQ(Demo("1").S("ResultMess"), TSrvPassGuard::cMsgLocked);
  // A client signed on before goes on: its identity is guarded on its own.
  EXPECT_TRUE(Sync(identity, "{}").B("Result"));
  // Another company signs on as before.
  EXPECT_TRUE(Company("13700000009", "pw").B("Result"));
}

TEST_F(SrvSecurityTest, ParallelGuessesGetNoMoreTriesOnEitherWay) {
  const std::string identity = SrvIdentity(Demo());
  // The two ways a password reaches the server: typed into a logon, or
  // carried by a request's identity.
  const struct {
    const char* what;
    std::function<std::string(int)> guess;
    const char* wrong;
    std::function<std::string()> right;
  } ways[] = {
      {"logon", [&](int i) { return Demo("guess" + std::to_string(i)).S("ResultMess"); }, "初始密码不正确！",
       [&] { return Demo("1").S("ResultMess"); }},
      {"identity",
       [&](int i) {
         ISuperObject id = ISuperObject::Parse(identity);
         id.SetS("I", EncryptStr("guess" + std::to_string(i)));
         return Sync(id.AsJSon(), "{}").S("ResultMess");
       },
       "身份校验失败，请重新登录！", [&] { return Sync(identity, "{}").S("ResultMess"); }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.what);
    std::atomic<int> checked{0}, locked{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 16; ++t)
      threads.emplace_back([&, t] {
        const std::string m = w.guess(t);
        if (m == TSrvPassGuard::cMsgLocked) ++locked;
        if (m == w.wrong) ++checked;
      });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(checked.load(), TSrvPassGuard::cMaxFailures);
    EXPECT_EQ(locked.load(), 16 - TSrvPassGuard::cMaxFailures);
    EXPECT_EQ(w.right(), TSrvPassGuard::cMsgLocked);
  }
}

TEST_F(SrvSecurityTest, OversizedBodiesAndBombsAreRefusedAtOnceWithMemoryBounded) {
  ASSERT_TRUE(Demo().B("Result"));
  const long startKb = PeakKb(Srv.Pid());

  {  // A body announced at 100 MB: refused before it is read.
    TRawConn c(Srv.Port());
    ASSERT_TRUE(c.Connected());
    const TClock::time_point t = TClock::now();
    ASSERT_TRUE(c.Send(RequestHead("Content-Length: 104857600")));
    c.Send(std::string(256 * 1024, 'a'));
    EXPECT_EQ(AnswerMess(c.ReadAll(5s)), cMsgSrvBodyTooLarge);
    EXPECT_LT(SecondsSince(t), 1.0);
  }
  {  // A body without a length: refused once it passes the cap.
    TRawConn c(Srv.Port());
    ASSERT_TRUE(c.Connected());
    const TClock::time_point t = TClock::now();
    ASSERT_TRUE(c.Send(RequestHead("Transfer-Encoding: chunked")));
    const std::string chunk = "100000\r\n" + std::string(1 << 20, 'a') + "\r\n";
    for (size_t sent = 0; sent < cSrvMaxBody + (2 << 20) && c.Send(chunk);) sent += 1 << 20;
    EXPECT_EQ(AnswerMess(c.ReadAll(5s)), cMsgSrvBodyTooLarge);
    EXPECT_LT(SecondsSince(t), 1.0);
  }
  // Bombs: a packed field that inflates past the cap, and one whose values
  // would cost far more parsed than their text.
  const struct {
    const char* what;
    std::string data;
    const char* mess;
  } bombs[] = {
      {"200 MiB of blanks", std::string(200 << 20, ' ') + "{}", cMsgSrvDataTooLarge},
      {"five million values", "{\"Data\":{\"c_customer\":[" + Repeated("0,", 5000000) + "0]}}", cMsgSrvTooManyItems},
  };
  for (const auto& b : bombs) {
    const std::string form = SrvForm("LogonDBSave", "Logon", b.data);
    EXPECT_LT(form.size(), size_t{1} << 20) << b.what;
    const TClock::time_point t = TClock::now();
    ISuperObject env = ISuperObject::Parse(SrvPostBody(Srv, form));
    EXPECT_LT(SecondsSince(t), 1.0) << b.what;
    EXPECT_EQ(env.O("val").S("ResultMess"), b.mess) << b.what;
  }
  const long peakKb = PeakKb(Srv.Pid());
  std::printf("server peak memory: %ld kB at the start, %ld kB after the refusals\n", startKb, peakKb);
  EXPECT_LT(peakKb, 400 * 1024) << "kB at the peak";
  EXPECT_TRUE(Demo().B("Result")) << "and the server goes on";
}

TEST_F(SrvSecurityTest, SlowClientsDoNotStarveALogonAndAreCutAtTheirDeadline) {
  struct TSlow {
    std::unique_ptr<TRawConn> Conn;
    const char* Kind;
    double ClosedAfter = -1;
  };
  std::vector<TSlow> slow;
  const TClock::time_point start = TClock::now();
  for (int i = 0; i < 16; ++i) {
    // request line and headers, a byte at a time
    slow.push_back({std::make_unique<TRawConn>(Srv.Port()), "headers"});
    slow.back().Conn->Send("P");
    // a body of 1 MB announced, a byte at a time
    slow.push_back({std::make_unique<TRawConn>(Srv.Port()), "body"});
    slow.back().Conn->Send(RequestHead("Content-Length: 1000000"));
  }
  for (int i = 0; i < 8; ++i) {
    slow.push_back({std::make_unique<TRawConn>(Srv.Port()), "100 MB"});
    slow.back().Conn->Send(RequestHead("Content-Length: 104857600"));
  }
  std::atomic<bool> stop{false};
  std::thread drip([&] {
    while (!stop) {
      for (TSlow& s : slow)
        if (s.ClosedAfter < 0) {
          if (s.Conn->ClosedByServer() || !s.Conn->Send("a"))
            s.ClosedAfter = SecondsSince(start);
        }
      std::this_thread::sleep_for(1s);
    }
  });
  std::this_thread::sleep_for(2s);
  for (int i = 0; i < 3; ++i) {
    const TClock::time_point t = TClock::now();
    EXPECT_TRUE(Demo().B("Result"));
    EXPECT_LT(SecondsSince(t), 1.0) << "a logon beside " << slow.size() << " slow clients";
  }
  // Each is cut at its deadline: the head within its time, the body within
  // the grace and its length at the least rate.
  const double headLimit = cSrvHeadTime.count() + 5.0;
  const double bodyLimit = cSrvHeadTime.count() + cSrvBodyGrace.count() + 1000000.0 / cSrvMinRate + 5.0;
  while (SecondsSince(start) < bodyLimit + 5) {
    bool open = false;
    for (const TSlow& s : slow) open = open || s.ClosedAfter < 0;
    if (!open) break;
    std::this_thread::sleep_for(500ms);
  }
  stop = true;
  drip.join();
  for (const TSlow& s : slow) {
    ASSERT_GE(s.ClosedAfter, 0) << s.Kind << " still open";
    EXPECT_LT(s.ClosedAfter, std::string(s.Kind) == "body" ? bodyLimit : headLimit) << s.Kind;
    if (std::string(s.Kind) == "100 MB") {
      EXPECT_LT(s.ClosedAfter, 3.0) << "refused at once";
    }
  }
}

TEST_F(SrvSecurityTest, ALogonDuringALargeUploadAnswersWithinASecond) {
  ISuperObject demo = Demo();
  ASSERT_TRUE(demo.B("Result"));
  const std::string key = SrvIdentity(demo);
  // 60,000 partners in one upload.
  std::string rows;
  for (int i = 0; i < 60000; ++i) {
    char id[40];
    std::snprintf(id, sizeof id, "E%031d", i);
    rows += std::string(i ? "," : "") + "{\"cn_ID\":\"" + id + "\",\"cn_Code\":\"P" + std::to_string(i) +
            "\",\"cn_Name\":\"上传客户" + std::to_string(i) + "\",\"cn_IsCust\":1,\"State\":1}";
  }
  const std::string upload = SrvForm("DataServerSync", "DataSync", "{\"LT\":0,\"Data\":{\"c_customer\":[" + rows + "]}}", key);
  std::atomic<bool> done{false};
  double uploadTook = 0;
  ISuperObject uploaded;
  std::thread up([&] {
    const TClock::time_point t = TClock::now();
    uploaded = ISuperObject::Parse(SrvPostBody(Srv, upload)).O("val");
    uploadTook = SecondsSince(t);
    done = true;
  });
  std::vector<double> during;
  double slowest = 0;
  while (!done) {
    const TClock::time_point t = TClock::now();
    ISuperObject r = Demo();
    const double took = SecondsSince(t);
    if (done) break;
    EXPECT_TRUE(r.B("Result"));
    during.push_back(took);
    slowest = std::max(slowest, took);
    std::this_thread::sleep_for(100ms);
  }
  up.join();
  ASSERT_TRUE(uploaded.B("Result")) << uploaded.S("ResultMess");
  std::printf("upload of 60,000 rows: %.2f s; %zu logons meanwhile, the slowest %.3f s\n", uploadTook,
              during.size(), slowest);
  EXPECT_GE(during.size(), 3u) << "the logons did not overlap the upload";
  EXPECT_LT(slowest, 1.0);
  EXPECT_GE(uploaded.O("Data").A("c_customer").Length(), 60000u) << "every row came back stamped";
}

TEST_F(SrvSecurityTest, TextsTheStoreCannotKeepAreRefusedInOurWordsBeforeAnyWrite) {
  ISuperObject demo = Demo();
  ASSERT_TRUE(demo.B("Result"));
  const std::string key = SrvIdentity(demo);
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
      {"a raw NUL", std::string("a\0b", 3), "数据中含有空字符，无法保存：c_customer.cn_Name"},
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
      {"a name of a megabyte", SrvLogonRequest(std::string(1 << 20, 'x'), "演示", "1"), "企业账户过长（最多64个字符）！"},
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
  const std::string a = SrvIdentity(Demo());
  const std::string b = SrvIdentity(Company("13700000005", "pw"));
  const std::string empty = "{\"i_inve\":[{\"ie_ID\":\"\"}]}";
  for (const std::string& key : {a, b}) EXPECT_EQ(Sync(key, empty).S("ResultMess"), "数据主键为空，不能同步：i_inve");
  // A real key is taken, and stays its company's.
  const std::string row = "{\"i_inve\":[{\"ie_ID\":\"AB01\"}]}";
  ISuperObject taken = Sync(b, row);
  EXPECT_TRUE(taken.B("Result")) << taken.S("ResultMess");
  EXPECT_EQ(Sync(a, row).S("ResultMess"), "数据不属于当前企业账户：i_inve");
}

// Runs the server binary on a data folder until it ends (it must end by
// itself); its exit status and what it printed.
std::pair<int, std::string> RunServer(const std::string& data) {
  const std::string cmd = "timeout 20 '" + TSrvProcess::Binary() + "' --port 0 --data '" + data + "' 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[512];
  while (p && fgets(buf, sizeof buf, p)) out += buf;
  const int status = p ? pclose(p) : -1;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(SrvStoreFile, AnEmptyOrForeignStoreFileIsRefusedAndLeftAsItWas) {
  const struct {
    const char* what;
    std::string bytes;
    const char* mess;
  } cases[] = {
      {"empty", "", "服务器数据库文件为空"},
      {"not a database", "hello, this is not a database file", "数据库密码错误或文件已损坏"},
  };
  for (const auto& c : cases) {
    TTempDir dir;
    const std::filesystem::path file = std::filesystem::path(dir.Path()) / "hs-server.db";
    std::ofstream(file, std::ios::binary) << c.bytes;
    const auto [status, out] = RunServer(dir.Path());
    EXPECT_EQ(status, 1) << c.what << ": " << out;
    EXPECT_NE(out.find(c.mess), std::string::npos) << c.what << ": " << out;
    std::ifstream f(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), c.bytes) << c.what;
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal")) << c.what;
  }
}

}  // namespace
