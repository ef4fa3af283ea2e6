// The rules the stand-in server relies on, checked without the server:
// - its guards against guessing, driven by a clock of the test: the
//   text-message codes (one number, one purpose, one use, a few minutes, a
//   few tries) and the pause and lock-out after wrong passwords;
// - the data layer's refusals: a text holding a NUL never reaches the engine
//   (which would end the statement at the NUL and answer in its own words),
//   and a server's write takes no empty key, not even in the stock detail
//   table.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "server/uSrvGuard.h"
#include "support/TestDB.h"

namespace {

using namespace std::chrono_literals;

// The message a call refuses with; "" when it does not refuse.
std::string Refusal(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

const TSrvClock::time_point T0 = TSrvClock::time_point{} + 1000h;

TEST(SrvCodeBook, ACodeServesOnceForItsNumberAndPurposeWithinItsLife) {
  constexpr const char* wrong = "验证码不正确！";
  constexpr const char* none = "请先获取短信验证码！";
  const struct {
    const char* what;
    const char* purpose;
    const char* phone;
    bool typeTheCode;  // else "000000" (never issued: codes have no leading zero)
    TSrvClock::duration after;
    const char* mess;  // "" for accepted
  } cases[] = {
      {"a wrong code", "sign-up", "13800000001", false, 0s, wrong},
      {"another purpose", "reset", "13800000001", true, 0s, none},
      {"another number", "sign-up", "13800000002", true, 0s, none},
      {"past its life", "sign-up", "13800000001", true, TSrvCodeBook::cLife + 1s, "验证码已过期，请重新获取！"},
      {"at the end of its life", "sign-up", "13800000001", true, TSrvCodeBook::cLife, ""},
      {"right away", "sign-up", "13800000001", true, 0s, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TSrvCodeBook book;
    const std::string code = book.Issue("sign-up", "13800000001", T0);
    ASSERT_EQ(code.size(), 6u);
    const std::string typed = c.typeTheCode ? code : "000000";
    EXPECT_EQ(Refusal([&] { book.Use(c.purpose, c.phone, typed, T0 + c.after); }), c.mess);
    if (!*c.mess) {
      EXPECT_EQ(Refusal([&] { book.Use("sign-up", "13800000001", code, T0 + c.after); }), none) << "used up";
    }
  }
  TSrvCodeBook book;
  EXPECT_EQ(Refusal([&] { book.Use("sign-up", "13800000001", "", T0); }), "请输入短信验证码！");
}

TEST(SrvCodeBook, WrongTriesVoidTheCodeAndANewOneComesOnlyAfterTheGap) {
  TSrvCodeBook book;
  const std::string code = book.Issue("reset", "13800000003", T0);
  for (int i = 1; i < TSrvCodeBook::cTries; ++i)
    EXPECT_EQ(Refusal([&] { book.Use("reset", "13800000003", "000000", T0 + 1s); }), "验证码不正确！") << i;
  EXPECT_EQ(Refusal([&] { book.Use("reset", "13800000003", "000000", T0 + 2s); }), "验证码错误次数过多，请重新获取！");
  EXPECT_EQ(Refusal([&] { book.Use("reset", "13800000003", code, T0 + 3s); }), "请先获取短信验证码！")
      << "the right code after the last try";

  EXPECT_EQ(Refusal([&] { book.Issue("reset", "13800000003", T0 + TSrvCodeBook::cResendGap - 1s); }),
            "验证码发送过于频繁，请稍后再试！");
  EXPECT_EQ(Refusal([&] { book.Issue("sign-up", "13800000003", T0 + 1s); }), "") << "another purpose has its own";
  std::string next;
  ASSERT_EQ(Refusal([&] { next = book.Issue("reset", "13800000003", T0 + TSrvCodeBook::cResendGap); }), "");
  EXPECT_EQ(Refusal([&] { book.Use("reset", "13800000003", next, T0 + TSrvCodeBook::cResendGap + 1s); }), "")
      << "a new code comes with new tries";
}

TEST(SrvPassGuard, FailuresPauseThenLockAndTheLockEnds) {
  TSrvPassGuard guard;
  const std::string key = "7:ABC";
  // Each attempt fails; the pause each one earns, or the lock.
  std::vector<std::string> seen;
  for (int i = 0; i < TSrvPassGuard::cMaxFailures + 2; ++i) {
    const TSrvClock::time_point now = T0 + std::chrono::seconds(i);
    const std::string refused = Refusal([&] { guard.Begin(key, now); });
    if (!refused.empty()) {
      seen.push_back(refused == TSrvPassGuard::cMsgLocked ? "locked" : refused);
      continue;
    }
    seen.push_back(guard.Failed(key, now) == TSrvClock::duration::zero() ? "at once" : "paused");
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"at once", "at once", "at once", "paused", "paused", "locked", "locked"}));
  // Locked: the right password is not even checked.
  EXPECT_EQ(Refusal([&] { guard.Begin(key, T0 + 10s + TSrvPassGuard::cLock - 20s); }), TSrvPassGuard::cMsgLocked);
  // Other users are not touched.
  EXPECT_EQ(Refusal([&] { guard.Begin("7:DEF", T0 + 10s); }), "");
  guard.Passed("7:DEF");
  // After the lock, a fresh count.
  const TSrvClock::time_point later = T0 + 4s + TSrvPassGuard::cLock + 1s;
  ASSERT_EQ(Refusal([&] { guard.Begin(key, later); }), "");
  EXPECT_EQ(guard.Failed(key, later), TSrvClock::duration::zero());
}

TEST(SrvPassGuard, ARightPasswordOrTimeClearsTheCount) {
  TSrvPassGuard guard;
  auto fail = [&](TSrvClock::time_point now) {
    guard.Begin("k", now);
    return guard.Failed("k", now);
  };
  for (int i = 0; i < TSrvPassGuard::cFreeFailures; ++i) fail(T0);
  guard.Begin("k", T0);
  guard.Passed("k");
  EXPECT_EQ(fail(T0 + 1s), TSrvClock::duration::zero()) << "counted from zero after the right password";

  for (int i = 1; i < TSrvPassGuard::cFreeFailures; ++i) fail(T0 + 2s);
  EXPECT_EQ(fail(T0 + 2s + TSrvPassGuard::cForget + 1s), TSrvClock::duration::zero()) << "old failures forgotten";
}

TEST(SrvPassGuard, ParallelGuessesGetNoMoreTriesThanSequentialOnes) {
  TSrvPassGuard guard;
  // Attempts begun together, before any of them failed.
  int admitted = 0;
  for (int i = 0; i < 20; ++i)
    if (Refusal([&] { guard.Begin("k", T0); }).empty()) ++admitted;
  EXPECT_EQ(admitted, TSrvPassGuard::cMaxFailures);
  for (int i = 0; i < admitted; ++i) guard.Failed("k", T0);
  EXPECT_EQ(Refusal([&] { guard.Begin("k", T0 + 1s); }), TSrvPassGuard::cMsgLocked);

  // And from threads: the count stays exact.
  TSrvPassGuard shared;
  std::vector<std::thread> threads;
  std::atomic<int> checked{0};
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 100; ++i) {
        if (!Refusal([&] { shared.Begin("k", T0); }).empty()) continue;
        ++checked;
        shared.Failed("k", T0);
      }
    });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(checked.load(), TSrvPassGuard::cMaxFailures);
}

int64_t Count(const std::string& sql) { return SQLiteDB->ExecQry(sql).At(0).I("n"); }

const std::string kId = "0123456789ABCDEF0123456789ABCDEF";

ISuperObject Partner(const std::string& name) {
  ISuperObject row = ISuperObject::Object();
  row.SetS("cn_ID", kId);
  row.SetS("cn_Name", name);
  row.SetI("UserCode", 1);
  return row;
}

TEST(NulInText, RefusedInOurWordsOnEveryPathAndNothingWritten) {
  TTestDB db;
  const std::string nul("a\0b", 3);
  constexpr const char* statement = "数据中含有空字符，无法执行数据库操作！";
  const struct {
    const char* what;
    std::function<void()> call;
    std::string mess;
  } cases[] = {
      {"a hand-written write",
       [&] { SQLiteDB->ExecSql("INSERT INTO c_customer (cn_ID, cn_Name) VALUES (x'" + kId + "', '" + nul + "')"); },
       statement},
      {"a query", [&] { SQLiteDB->ExecQry("SELECT cn_Name FROM c_customer WHERE cn_Name = '" + nul + "'"); },
       statement},
      {"a row reader", [&] { SQLiteDB->ForEachRow("SELECT '" + nul + "' AS x", [](sqlite3_stmt*) {}); }, statement},
      {"a row of the server", [&] { SQLiteDB->IgnoreSync("c_customer", Partner(nul)); },
       "数据中含有空字符，无法保存：c_customer.cn_Name"},
      {"a statement built", [&] { TSqlMerge::Insert("c_customer", Partner(nul)); },
       "数据中含有空字符，无法保存：c_customer.cn_Name"},
  };
  for (const auto& c : cases) {
    const std::string refused = Refusal(c.call);
    EXPECT_EQ(refused, c.mess) << c.what;
    EXPECT_EQ(refused.find("unrecognized"), std::string::npos) << c.what;
  }
  EXPECT_EQ(Count("SELECT COUNT(*) AS n FROM c_customer WHERE cn_ID = x'" + kId + "'"), 0);

  // The same row without the NUL is written and read back as it was.
  SQLiteDB->IgnoreSync("c_customer", Partner("ab"));
  EXPECT_EQ(SQLiteDB->GetValueS("SELECT cn_Name FROM c_customer WHERE cn_ID = x'" + kId + "'", "cn_Name"), "ab");
}

TEST(EmptyKey, AServersWriteRefusesItWhereALocalWriteTakesIt) {
  TTestDB db;
  auto row = [](const std::string& table, const std::string& keyCol, const std::string& key) {
    ISuperObject r = ISuperObject::Object();
    r.SetS(keyCol, key);
    r.SetI("UserCode", 1);
    return TSqlMerge::GetPkWhere(table, r, false) + " | " + Refusal([&] { TSqlMerge::GetPkWhere(table, r, true); });
  };
  // local condition | server's refusal
  EXPECT_EQ(row("i_inve", "ie_ID", ""), "ie_ID = x'' | 数据主键为空，不能同步：i_inve");
  EXPECT_EQ(row("i_inve", "ie_ID", "AB"), "ie_ID = x'AB' | ");
  EXPECT_EQ(Refusal([&] { row("c_customer", "cn_ID", ""); }), "查询参数501") << "other tables refuse it everywhere";
}

}  // namespace
