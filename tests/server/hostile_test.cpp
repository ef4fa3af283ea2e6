// The stand-in server under hostile load, each fault in its smallest form
// against the real binary: nested arrays that inflate from a small body,
// slow senders, a mix of large requests watched for the server's memory,
// a stranger's wrong passwords and wrong codes, an unread console, probes
// of numbers, and a stop signal while the server is still starting. Only
// what happens is asserted, never how fast (bench/server_bench.cpp measures
// that); every wait has a generous hang time-out.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/uEncrypt.h"
#include "server/SrvProcess.h"
#include "server/uSrvBudget.h"
#include "server/uSrvGuard.h"
#include "server/uSrvHttp.h"
#include "server/uSrvLogon.h"
#include "server/uSrvRoutes.h"
#include "support/TestDB.h"

namespace {

using namespace std::chrono_literals;
using TClock = std::chrono::steady_clock;

constexpr long cGbKb = 1024 * 1024;

class SrvHostileTest : public ::testing::Test {
 protected:
  void TearDown() override { Srv.Stop(); }

  ISuperObject Call(const std::string& path, const std::string& fun, const ISuperObject& data, int timeout = 120) {
    ISuperObject env = ISuperObject::Parse(SrvPostBody(Srv, SrvForm(path, fun, data.AsJSon()), timeout));
    return env && env.IsObject() ? env.O("val") : ISuperObject::Object();
  }
  ISuperObject Logon(const std::string& account, const std::string& user, const std::string& pass,
                     int timeout = 120) {
    return Call("LogonDBSave", "Logon", SrvLogonRequest(account, user, pass), timeout);
  }
  ISuperObject Demo(int timeout = 120) { return Logon("演示账户", "演示", "1", timeout); }
  static ISuperObject Phone(const std::string& phone, const std::string& company = "") {
    ISuperObject d = ISuperObject::Object();
    d.SetS("T", phone);
    if (!company.empty()) d.SetS("C", company);
    return d;
  }
  ISuperObject AskCode(const std::string& phone, bool reset) {
    return reset ? Call("LogonDBSave", "VerCodePass", Phone(phone)) : Call("LogonDBSave", "VerCodeReg", Phone(phone, "测试商行"));
  }
  ISuperObject Reset(const std::string& phone, const std::string& pass, const std::string& code) {
    ISuperObject d = Phone(phone);
    d.SetS("P", EncryptStr(pass));
    d.SetS("VC", code);
    return Call("LogonDBSave", "ResetPass", d);
  }
  // A company signed up with the code sent to its number.
  void SignUp(const std::string& phone, const std::string& pass) {
    ASSERT_TRUE(AskCode(phone, false).B("Result"));
    ISuperObject d = Phone(phone, "测试商行");
    d.SetS("P", EncryptStr(pass));
    d.SetS("VC", SrvSentCode(Srv, phone, cSrvCodeReg));
    ASSERT_TRUE(Call("RegDBSave", "RegUser", d).B("Result"));
  }
  static std::string WrongCode(const std::string& code) { return code == "999999" ? "999998" : "999999"; }

  TTempDir Dir;
  TSrvProcess Srv{Dir.File("srv")};
};

// A body of a third of a megabyte whose "Data" inflates to 63 MB of nested
// arrays: refused for its depth, two at once, with the server's memory
// growing by far less than the inflated text would take parsed; a logon
// bound in the same way is refused at its own small cap.
TEST_F(SrvHostileTest, ANestingBombIsRefusedWithMemoryBounded) {
  Srv.Start();
  const std::string form = SrvForm("DataServerSync", "DataSync", SrvNestingBomb(63 << 20));
  EXPECT_LT(form.size(), size_t{1} << 20);
  ResetPeak(Srv.Pid());
  const long beforeKb = PeakKb(Srv.Pid());
  std::string answers[2];
  {
    std::vector<std::thread> two;
    for (std::string& a : answers) two.emplace_back([&] { a = SrvPostBody(Srv, form); });
    for (std::thread& t : two) t.join();
  }
  for (const std::string& a : answers) EXPECT_EQ(ISuperObject::Parse(a).O("val").S("ResultMess"), cMsgSrvTooDeep);
  const long grewKb = PeakKb(Srv.Pid()) - beforeKb;
  std::printf("two nesting bombs at once: the server's peak memory grew by %ld kB\n", grewKb);
  EXPECT_LT(grewKb, 512 * 1024);

  const std::string logon = SrvPostBody(Srv, SrvForm("LogonDBSave", "Logon", SrvNestingBomb(1 << 20)));
  EXPECT_EQ(ISuperObject::Parse(logon).O("val").S("ResultMess"), SrvDataTooLargeMess(cSrvSmallData));
  EXPECT_TRUE(Demo().B("Result")) << "and the server goes on";
}

// 64 connections that announce a body of a megabyte and send a byte every two
// seconds, and 128 that send their head a byte at a time (opened anew when
// cut): logons are answered while all of them are still open, and then each
// slow body is cut for falling behind the least rate.
TEST_F(SrvHostileTest, SlowSendersLeaveLogonsAnswered) {
  Srv.Start();
  std::mutex lock;
  std::vector<std::unique_ptr<TRawConn>> bodies, heads;
  for (int i = 0; i < 64; ++i) {
    bodies.push_back(std::make_unique<TRawConn>(Srv.Port()));
    ASSERT_TRUE(bodies.back()->Send(SrvRequestHead("Content-Length: 1000000")));
  }
  for (int i = 0; i < 128; ++i) heads.push_back(std::make_unique<TRawConn>(Srv.Port()));
  std::atomic<bool> stop{false};
  std::atomic<int> headsReopened{0};
  std::thread drip([&] {
    for (int tick = 0; !stop; ++tick) {
      {
        std::lock_guard<std::mutex> g(lock);
        for (auto& h : heads) {
          if (h->ClosedByServer()) {
            h = std::make_unique<TRawConn>(Srv.Port());
            ++headsReopened;
          }
          h->Send("P");
        }
        if (tick % 8 == 0)
          for (auto& b : bodies)
            if (!b->ClosedByServer()) b->Send("a");
      }
      std::this_thread::sleep_for(250ms);
    }
  });
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Demo(60).B("Result")) << "a logon beside 192 slow senders";
  {
    std::lock_guard<std::mutex> g(lock);
    for (auto& b : bodies) EXPECT_FALSE(b->ClosedByServer()) << "the logons waited for a slow body to be cut";
  }
  // Then every slow body is cut, told that it came too late.
  const auto hang = TClock::now() + 10 * (cSrvBodyGrace + cSrvHeadTime);
  for (bool open = true; open && TClock::now() < hang;) {
    std::this_thread::sleep_for(250ms);
    std::lock_guard<std::mutex> g(lock);
    open = false;
    for (auto& b : bodies) open = open || !b->ClosedByServer();
  }
  stop = true;
  drip.join();
  for (auto& b : bodies) {
    ASSERT_TRUE(b->ClosedByServer());
    EXPECT_EQ(SrvAnswerMess(b->Received()), cMsgSrvBodyLate);
  }
  EXPECT_TRUE(Demo().B("Result"));
}

// A body sent above the least rate but never finished is cut at the whole
// request's time.
TEST_F(SrvHostileTest, ABodyThatNeverEndsIsCutAtTheRequestTime) {
  Srv.Start();
  TRawConn c(Srv.Port());
  ASSERT_TRUE(c.Send(SrvRequestHead("Content-Length: 60000000")));
  const std::string piece(cSrvMinRate / 2, 'a');  // twice a second: above the least rate
  const auto hang = TClock::now() + 2 * cSrvRequestTime;
  size_t sent = 0;
  while (!c.ClosedByServer() && TClock::now() < hang && sent + piece.size() < 60000000) {
    if (!c.Send(piece)) break;
    sent += piece.size();
    std::this_thread::sleep_for(400ms);
  }
  EXPECT_EQ(SrvAnswerMess(c.ReadAll(cSrvRequestTime)), cMsgSrvBodyLate);
  EXPECT_LT(sent, size_t{60000000}) << "the body was taken whole";
}

// 64 hostile requests at once (largest bodies, blanks and values and nested
// arrays that inflate just under the cap) keep the server's resident memory
// under a gigabyte, watched throughout, while logons are answered; the
// requests the budget cannot take are refused with its message.
TEST_F(SrvHostileTest, MemoryStaysUnderAGigabyteUnderAHostileMixWhileLogonsAreAnswered) {
  Srv.Start();
  ASSERT_TRUE(Demo().B("Result"));
  const TSrvHostileMix mix;
  std::atomic<bool> done{false};
  TRssWatch watch(Srv.Pid());
  std::atomic<int> logons{0};
  std::vector<std::string> logonsFailed;
  std::thread logon([&] {
    while (!done) {
      ISuperObject r = Demo(120);
      if (r.B("Result"))
        ++logons;
      else
        logonsFailed.push_back(r.S("ResultMess"));
      std::this_thread::sleep_for(100ms);
    }
  });
  const std::vector<std::string> refusals = mix.Run(Srv, 64);
  // a last logon after them all
  EXPECT_TRUE(Demo().B("Result"));
  done = true;
  const long peakKb = watch.Stop();
  logon.join();
  const long hwmKb = PeakKb(Srv.Pid());
  std::printf("hostile mix: peak resident memory %ld kB watched, %ld kB by the system; %d logons answered\n",
              peakKb, hwmKb, logons.load());
  EXPECT_LT(peakKb, cGbKb);
  EXPECT_LT(hwmKb, cGbKb);
  EXPECT_EQ(logonsFailed, std::vector<std::string>{}) << "logons refused";
  EXPECT_GE(logons.load(), 1);
  const std::set<std::string> expected = {cMsgSrvBusy, cMsgSrvTooManyItems, cMsgSrvTooDeep, cMsgSrvBadForm,
                                          "身份校验失败，请重新登录！"};
  for (const std::string& m : refusals) EXPECT_TRUE(expected.count(m)) << m;
  EXPECT_TRUE(std::count(refusals.begin(), refusals.end(), std::string(cMsgSrvBusy)) > 0)
      << "the budget refused none";
}

// A stranger's wrong passwords for the owner's account (the company's number
// and the main user) never keep the owner out; a reset by code lets the owner
// in with the new password at once.
TEST_F(SrvHostileTest, AStrangersWrongPasswordsDoNotKeepTheOwnerOut) {
  Srv.Start();
  const std::string phone = "13700000021";
  SignUp(phone, "mine");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Logon(phone, "admin", "guess" + std::to_string(i)).S("ResultMess"), "密码不正确！") << i;
  EXPECT_TRUE(Logon(phone, "admin", "mine").B("Result")) << "the owner after the stranger's guesses";
  ASSERT_TRUE(AskCode(phone, true).B("Result"));
  ASSERT_TRUE(Reset(phone, "renewed", SrvSentCode(Srv, phone, cSrvCodePass)).B("Result"));
  EXPECT_TRUE(Logon(phone, "admin", "renewed").B("Result"));
}

// A stranger asks a code for the owner's number and spends its tries: the
// owner gets a fresh code at once and resets with it.
TEST_F(SrvHostileTest, TheOwnerGetsAFreshCodeAfterAStrangerSpentTheTries) {
  Srv.Start();
  const std::string phone = "13700000022";
  SignUp(phone, "mine");
  ASSERT_TRUE(AskCode(phone, true).B("Result"));
  const std::string spent = SrvSentCode(Srv, phone, cSrvCodePass);
  for (int i = 1; i < TSrvCodeBook::cTries; ++i) EXPECT_EQ(Reset(phone, "x", WrongCode(spent)).S("ResultMess"), "验证码不正确！");
  EXPECT_EQ(Reset(phone, "x", WrongCode(spent)).S("ResultMess"), "验证码错误次数过多，请重新获取！");
  EXPECT_FALSE(Reset(phone, "x", spent).B("Result"));

  ISuperObject again = AskCode(phone, true);
  ASSERT_TRUE(again.B("Result")) << again.S("ResultMess");
  ISuperObject reset = Reset(phone, "renewed", SrvSentCode(Srv, phone, cSrvCodePass));
  EXPECT_TRUE(reset.B("Result")) << reset.S("ResultMess");
  EXPECT_TRUE(Logon(phone, "admin", "renewed").B("Result"));
}

// A console that nobody reads (its pipe full) does not hold a request up:
// codes are still sent to the outbox and answered, and SIGTERM still ends
// the server.
TEST_F(SrvHostileTest, AServerWithAnUnreadConsoleStillAnswersAndStops) {
  Srv.Start(0, true);
  for (int i = 0; i < 5; ++i) {
    const std::string phone = "1370000003" + std::to_string(i);
    ISuperObject r = Call("LogonDBSave", "VerCodeReg", Phone(phone, "测试商行"), 60);
    EXPECT_TRUE(r.B("Result")) << i << ": " << r.S("ResultMess");
    EXPECT_EQ(SrvSentCode(Srv, phone, cSrvCodeReg).size(), 6u) << i;
  }
  EXPECT_TRUE(Demo(60).B("Result"));
  EXPECT_TRUE(Srv.Terminate(60s)) << "SIGTERM did not end the server";
}

// A reset tells nothing of whether a number is signed up: an unknown number,
// a signed-up one without a code and one with a code all get the same answer
// to a wrong code. Codes asked for from one source are limited, also for
// numbers that are not signed up, and the outbox is the server user's alone.
TEST_F(SrvHostileTest, ResetsTellNothingOfNumbersCodesAreLimitedAndTheOutboxIsPrivate) {
  Srv.Start();
  const std::string owner = "13700000041", another = "13700000042", unknown = "13700000049";
  SignUp(owner, "mine");
  SignUp(another, "mine");
  ASSERT_TRUE(AskCode(owner, true).B("Result"));
  const std::string wrong = WrongCode(SrvSentCode(Srv, owner, cSrvCodePass));
  const std::string toUnknown = Reset(unknown, "x", wrong).S("ResultMess");
  EXPECT_EQ(toUnknown, Reset(owner, "x", wrong).S("ResultMess"));
  EXPECT_EQ(toUnknown, Reset(another, "x", wrong).S("ResultMess"));
  EXPECT_EQ(toUnknown, TSrvCodeBook::cMsgWrong);

  struct stat st {};
  ASSERT_EQ(::stat((std::filesystem::path(Srv.DataFolder()) / cSrvOutboxFile).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // three codes asked so far; probes of unknown numbers count too
  int answered = 3, limited = 0;
  for (int i = 0; i < 3 * TSrvCodeBook::cPerSource; ++i) {
    const std::string m = AskCode("1390000" + std::to_string(1000 + i), true).S("ResultMess");
    if (m == TSrvCodeBook::cMsgTooOften)
      ++limited;
    else
      ++answered;
  }
  EXPECT_EQ(answered, TSrvCodeBook::cPerSource);
  EXPECT_GT(limited, 0);
}

// SIGTERM while the server is still starting (here: its "listening" line
// held up by a full console) ends it once it goes on, without ever serving.
TEST(SrvSignal, SigtermWhileStartingEndsTheServer) {
  TTempDir dir;
  int fds[2];
  ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
  const int size = fcntl(fds[1], F_GETPIPE_SZ);
  const std::string fill(size > 0 ? size : 65536, '.');
  ASSERT_EQ(::write(fds[1], fill.data(), fill.size()), static_cast<ssize_t>(fill.size()));
  const std::string bin = TSrvProcess::Binary(), data = dir.File("srv"), shipped = BuiltDBFile();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 1);
    execl(bin.c_str(), bin.c_str(), "--port", "0", "--data", data.c_str(), "--shipped", shipped.c_str(),
          (char*)nullptr);
    _exit(127);
  }
  close(fds[1]);
  // wait until its main thread writes to its console (and cannot)
  bool writing = false;
  for (const auto hang = TClock::now() + 120s; !writing && TClock::now() < hang;) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/syscall");
    std::string line;
    std::getline(f, line);
    writing = line.rfind("1 0x1 ", 0) == 0;
    if (!writing) std::this_thread::sleep_for(5ms);
  }
  EXPECT_TRUE(writing) << "the server never wrote its line";
  kill(pid, SIGTERM);
  // then the console is read: the server goes on, and must end
  std::thread drain([&] {
    char buf[4096];
    while (::read(fds[0], buf, sizeof buf) > 0) {
    }
  });
  int status = 0;
  bool ended = false;
  for (const auto hang = TClock::now() + 60s; !ended && TClock::now() < hang;) {
    ended = waitpid(pid, &status, WNOHANG) == pid;
    if (!ended) std::this_thread::sleep_for(20ms);
  }
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  drain.join();
  close(fds[0]);
  EXPECT_TRUE(ended) << "SIGTERM was lost";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
