// The rules the stand-in server relies on, checked without the server:
// - its guards against guessing, driven by a clock of the test: the
//   text-message codes (one number, one purpose, one use, a few minutes, a
//   few tries; limits per number, per source and overall) and the growing
//   pauses after wrong passwords;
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
  constexpr const char* none = "验证码不正确！";  // no code, or one used up: told as a wrong one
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
    EXPECT_EQ(Refusal([&] { book.Use(c.purpose, c.phone, typed, "src", T0 + c.after); }), c.mess);
    if (!*c.mess) {
      EXPECT_EQ(Refusal([&] { book.Use("sign-up", "13800000001", code, "src", T0 + c.after); }), none) << "used up";
    }
  }
  TSrvCodeBook book;
  EXPECT_EQ(Refusal([&] { book.Use("sign-up", "13800000001", "", "src", T0); }), "请输入短信验证码！");
}

// A stranger who spends the tries of a code does not keep the number's owner
// from a fresh one: a new code may come at once, with new tries, up to a
// number of codes a day per number.
TEST(SrvCodeBook, WrongTriesVoidTheCodeAndTheOwnerGetsAFreshOneAtOnce) {
  TSrvCodeBook book;
  const std::string code = book.Issue("reset", "13800000003", T0);
  for (int i = 1; i < TSrvCodeBook::cTries; ++i)
    EXPECT_EQ(Refusal([&] { book.Use("reset", "13800000003", "000000", "stranger", T0 + 1s); }), "验证码不正确！")
        << i;
  EXPECT_EQ(Refusal([&] { book.Use("reset", "13800000003", "000000", "stranger", T0 + 2s); }),
            "验证码错误次数过多，请重新获取！");
  EXPECT_EQ(Refusal([&] { book.Use("reset", "13800000003", code, "owner", T0 + 3s); }), TSrvCodeBook::cMsgWrong)
      << "the right code after the last try";

  std::string next;
  ASSERT_EQ(Refusal([&] { next = book.Issue("reset", "13800000003", T0 + 3s); }), "") << "no gap after a voided code";
  EXPECT_EQ(Refusal([&] { book.Use("reset", "13800000003", next, "owner", T0 + 4s); }), "")
      << "a new code comes with new tries";

  // The daily cap of a number (both purposes together); another number is
  // not touched, and a day later the number gets codes again.
  TSrvCodeBook daily;
  for (int i = 0; i < TSrvCodeBook::cPerNumberDaily; ++i)
    ASSERT_EQ(Refusal([&] { daily.Issue(i % 2 ? "reset" : "sign-up", "13800000004", T0 + std::chrono::minutes(i)); }),
              "")
        << i;
  EXPECT_EQ(Refusal([&] { daily.Issue("reset", "13800000004", T0 + 1h); }), TSrvCodeBook::cMsgDailyCap);
  EXPECT_EQ(Refusal([&] { daily.Issue("reset", "13800000005", T0 + 1h); }), "");
  EXPECT_EQ(Refusal([&] { daily.Issue("reset", "13800000004", T0 + TSrvCodeBook::cDay + 1h); }), "");
}

// The daily allowance of a number is counted per source: a stranger who
// spent his leaves the owner's whole; over all sources a number still has a
// last cap, far above one source's allowance.
TEST(SrvCodeBook, AStrangerSpendsHisOwnAllowanceNotTheOwners) {
  TSrvCodeBook book;
  for (int i = 0; i < TSrvCodeBook::cPerNumberDaily; ++i)
    ASSERT_EQ(Refusal([&] { book.Issue("reset", "13800000007", T0 + std::chrono::minutes(i), "stranger"); }), "");
  EXPECT_EQ(Refusal([&] { book.Issue("reset", "13800000007", T0 + 1h, "stranger"); }), TSrvCodeBook::cMsgDailyCap);
  EXPECT_EQ(Refusal([&] { book.Issue("reset", "13800000007", T0 + 1h, "owner"); }), "");
  static_assert(TSrvCodeBook::cPerNumberAllDaily >= 4 * TSrvCodeBook::cPerNumberDaily);
  int issued = TSrvCodeBook::cPerNumberDaily + 1;
  for (int i = 0; i < 2 * TSrvCodeBook::cPerNumberAllDaily; ++i)
    if (Refusal([&] { book.Issue("reset", "13800000007", T0 + 2h, "source" + std::to_string(i / 5)); }).empty())
      ++issued;
  EXPECT_EQ(issued, TSrvCodeBook::cPerNumberAllDaily);
}

// Codes are limited per source and overall, and a source typing wrong codes
// (for any numbers, signed up or not) is refused for a while; other sources
// are not.
TEST(SrvCodeBook, CodesAreLimitedPerSourceAndOverallAndWrongTriesPerSource) {
  TSrvCodeBook book;
  for (int i = 0; i < TSrvCodeBook::cPerSource; ++i) ASSERT_EQ(Refusal([&] { book.Allow("a", T0); }), "") << i;
  EXPECT_EQ(Refusal([&] { book.Allow("a", T0 + 1s); }), TSrvCodeBook::cMsgTooOften);
  EXPECT_EQ(Refusal([&] { book.Allow("b", T0 + 1s); }), "") << "another source";
  EXPECT_EQ(Refusal([&] { book.Allow("a", T0 + TSrvCodeBook::cSourceWindow + 1s); }), "") << "the window passed";

  TSrvCodeBook all;
  int allowed = 0;
  for (int i = 0; i < TSrvCodeBook::cOverallPerMinute + 100; ++i)
    if (Refusal([&] { all.Allow("source" + std::to_string(i), T0 + std::chrono::milliseconds(i)); }).empty())
      ++allowed;
  EXPECT_EQ(allowed, TSrvCodeBook::cOverallPerMinute) << "distinct sources, one minute";
  EXPECT_EQ(Refusal([&] { all.Allow("late", T0 + 61s); }), "");

  TSrvCodeBook tries;
  for (int i = 0; i < TSrvCodeBook::cSourceWrongTries; ++i) {
    const std::string phone = "139000000" + std::to_string(10 + i);
    EXPECT_NE(Refusal([&] { tries.Use("reset", phone, "123456", "stranger", T0); }), "") << i;
  }
  const std::string owner = tries.Issue("reset", "13800000006", T0);
  EXPECT_EQ(Refusal([&] { tries.Use("reset", "13800000006", owner, "stranger", T0 + 1s); }),
            TSrvCodeBook::cMsgSourceWrong);
  EXPECT_EQ(Refusal([&] { tries.Use("reset", "13800000006", owner, "owner", T0 + 1s); }), "");
}

TEST(SrvPassGuard, FailuresArePausedLongerAndLongerButNeverLockedOut) {
  TSrvPassGuard guard;
  const std::string key = "7:ABC";
  std::vector<TSrvClock::duration> pauses;
  for (int i = 0; i < 10; ++i) {
    guard.Begin(key, T0 + std::chrono::seconds(i));
    pauses.push_back(guard.Failed(key, T0 + std::chrono::seconds(i)));
  }
  const std::vector<TSrvClock::duration> expected = {0s, 0s, 0s, 2s, 4s, 8s, 16s, 30s, 30s, 30s};
  EXPECT_EQ(pauses, expected);
  // The right password is checked and passes however many came before, and
  // starts the count anew; other keys were never touched.
  guard.Begin(key, T0 + 20s);
  guard.Passed(key);
  guard.Begin(key, T0 + 21s);
  EXPECT_EQ(guard.Failed(key, T0 + 21s), TSrvClock::duration::zero());
  guard.Begin("7:DEF", T0 + 21s);
  EXPECT_EQ(guard.Failed("7:DEF", T0 + 21s), TSrvClock::duration::zero());
}

TEST(SrvPassGuard, ARightPasswordAResetOrTimeClearsTheCount) {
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

  for (int i = 0; i < 6; ++i) fail(T0 + 1h);
  guard.Clear("k");
  EXPECT_EQ(fail(T0 + 1h), TSrvClock::duration::zero()) << "counted from zero after a reset";
  // A right password that only leaves its attempt (a source's count) keeps
  // the count.
  for (int i = 0; i < 5; ++i) fail(T0 + 2h);
  guard.Begin("k", T0 + 2h);
  guard.Abandoned("k");
  EXPECT_GT(fail(T0 + 2h), TSrvClock::duration::zero());
}

TEST(SrvPassGuard, ParallelGuessesWaitAsLongAsSequentialOnes) {
  TSrvPassGuard guard;
  // Attempts begun together, before any of them failed: each pause counts
  // the ones under way.
  for (int i = 0; i < 8; ++i) guard.Begin("k", T0);
  std::vector<TSrvClock::duration> pauses;
  for (int i = 0; i < 8; ++i) pauses.push_back(guard.Failed("k", T0));
  TSrvClock::duration total{};
  for (auto p : pauses) total += p;
  EXPECT_GE(total, 2s + 4s + 8s + 16s + 30s) << "no less than eight wrong ones in a row";

  // And from threads: every failure is counted.
  TSrvPassGuard shared;
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 100; ++i) {
        shared.Begin("k", T0);
        shared.Failed("k", T0);
      }
    });
  for (std::thread& t : threads) t.join();
  shared.Begin("k", T0);
  EXPECT_EQ(shared.Failed("k", T0), TSrvPassGuard::cMaxPause);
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
