#pragma once
// The server's guards against guessing and flooding, kept in memory (a
// restart forgets them): the text-message codes of sign-up and password
// reset, and the pauses after wrong passwords. Every call takes the time
// "now", so that the rules can be driven by a test's clock. Both are safe to
// share between the request threads. A refusal is a std::runtime_error with
// the message for the user. A "source" is the peer address of a request.

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>

using TSrvClock = std::chrono::steady_clock;

// The codes sent for a purpose ("sign-up", "reset") to a mobile number. A
// code serves once, for its own purpose and number, within its life and its
// tries; a wrong code uses up a try, and the last wrong try voids the code.
// A new code may be asked for at any time (it replaces the earlier one, with
// new tries), up to a number of codes a day per number and source, so that a
// stranger asking codes for the owner's number spends his own allowance,
// never the owner's. The limits per source decide first: codes asked from a
// source, and wrong codes typed from it (for any number), are limited; the
// limits over all sources (codes a day to a number, codes a minute overall)
// are last safeguards far above normal use.
class TSrvCodeBook {
 public:
  static constexpr std::chrono::minutes cLife{5};
  static constexpr int cTries = 5;
  static constexpr int cPerNumberDaily = 10;      // per number and source
  static constexpr int cPerNumberAllDaily = 50;   // per number, all sources
  static constexpr std::chrono::hours cDay{24};
  // Codes asked for from one source within cSourceWindow, and by everyone
  // within a minute.
  static constexpr int cPerSource = 10;
  static constexpr std::chrono::minutes cSourceWindow{10};
  static constexpr int cOverallPerMinute = 300;
  // Wrong codes typed from one source within cSourceWindow.
  static constexpr int cSourceWrongTries = 20;

  static constexpr const char* cMsgWrong = "验证码不正确！";
  static constexpr const char* cMsgTooOften = "获取验证码过于频繁，请稍后再试！";
  static constexpr const char* cMsgDailyCap = "该手机号码今日获取验证码次数已达上限，请明天再试！";
  static constexpr const char* cMsgSourceWrong = "验证码错误次数过多，请稍后再试！";

  // Counts one request for a code from the source against the limits of the
  // source and of the server; refused past them. Asked before anything about
  // the number is looked at, so that numbers cannot be probed faster.
  void Allow(const std::string& source, TSrvClock::time_point now) {
    std::lock_guard<std::mutex> g(FLock);
    std::deque<TSrvClock::time_point>& mine = FSourceAsks[source];
    Drop(mine, now - cSourceWindow);
    Drop(FAllAsks, now - std::chrono::minutes(1));
    if (static_cast<int>(mine.size()) >= cPerSource || static_cast<int>(FAllAsks.size()) >= cOverallPerMinute)
      throw std::runtime_error(cMsgTooOften);
    mine.push_back(now);
    FAllAsks.push_back(now);
  }

  // A new code of six digits for the number, asked from the source,
  // replacing its earlier one.
  std::string Issue(const std::string& purpose, const std::string& phone, TSrvClock::time_point now,
                    const std::string& source = "") {
    std::lock_guard<std::mutex> g(FLock);
    Forget(now);
    std::deque<TSrvClock::time_point>& sent = FSentTo[phone + '\n' + source];
    std::deque<TSrvClock::time_point>& all = FSentTo[phone];
    Drop(sent, now - cDay);
    Drop(all, now - cDay);
    if (static_cast<int>(sent.size()) >= cPerNumberDaily || static_cast<int>(all.size()) >= cPerNumberAllDaily)
      throw std::runtime_error(cMsgDailyCap);
    sent.push_back(now);
    all.push_back(now);
    TCode& c = FCodes[Key(purpose, phone)];
    c.Code = std::to_string(std::uniform_int_distribution<int>(100000, 999999)(FRandom));
    c.Issued = now;
    c.TriesLeft = cTries;
    c.Used = false;
    return c.Code;
  }

  // Takes the typed code: it is used up when it matches; otherwise refused
  // with the reason, and the try counts against the source.
  void Use(const std::string& purpose, const std::string& phone, const std::string& typed, const std::string& source,
           TSrvClock::time_point now) {
    if (typed.empty()) throw std::runtime_error("请输入短信验证码！");
    std::lock_guard<std::mutex> g(FLock);
    std::deque<TSrvClock::time_point>& wrong = FSourceWrong[source];
    Drop(wrong, now - cSourceWindow);
    if (static_cast<int>(wrong.size()) >= cSourceWrongTries) throw std::runtime_error(cMsgSourceWrong);
    auto it = FCodes.find(Key(purpose, phone));
    // No code, a used one and a voided one are answered as a wrong one: the
    // answer tells nothing of the number or of codes sent to it.
    if (it == FCodes.end() || it->second.Used || it->second.TriesLeft <= 0) {
      wrong.push_back(now);
      throw std::runtime_error(cMsgWrong);
    }
    TCode& c = it->second;
    if (now - c.Issued > cLife) throw std::runtime_error("验证码已过期，请重新获取！");
    if (typed != c.Code) {
      wrong.push_back(now);
      if (--c.TriesLeft <= 0) throw std::runtime_error("验证码错误次数过多，请重新获取！");
      throw std::runtime_error(cMsgWrong);
    }
    c.Used = true;
  }

 private:
  struct TCode {
    std::string Code;
    TSrvClock::time_point Issued;
    int TriesLeft = 0;
    bool Used = false;
  };
  static std::string Key(const std::string& purpose, const std::string& phone) { return purpose + '\n' + phone; }
  static void Drop(std::deque<TSrvClock::time_point>& times, TSrvClock::time_point before) {
    while (!times.empty() && times.front() <= before) times.pop_front();
  }
  // Codes past their life, and counts with nothing left in their window,
  // say nothing any more.
  void Forget(TSrvClock::time_point now) {
    for (auto it = FCodes.begin(); it != FCodes.end();)
      it = now - it->second.Issued > cLife ? FCodes.erase(it) : ++it;
    ForgetEmpty(FSentTo, now - cDay);
    ForgetEmpty(FSourceAsks, now - cSourceWindow);
    ForgetEmpty(FSourceWrong, now - cSourceWindow);
  }
  static void ForgetEmpty(std::map<std::string, std::deque<TSrvClock::time_point>>& m, TSrvClock::time_point before) {
    for (auto it = m.begin(); it != m.end();) {
      Drop(it->second, before);
      it = it->second.empty() ? m.erase(it) : ++it;
    }
  }

  std::mutex FLock;
  std::mt19937 FRandom{std::random_device{}()};
  std::map<std::string, TCode> FCodes;
  std::map<std::string, std::deque<TSrvClock::time_point>> FSentTo, FSourceAsks, FSourceWrong;
  std::deque<TSrvClock::time_point> FAllAsks;
};

// Wrong passwords counted under a key (an account, or a source): the first
// few are answered at once, each further one after a pause that doubles up
// to cMaxPause. Nothing is ever refused unchecked, so that no one can keep an
// owner out by guessing: the right password is answered at once however many
// wrong ones came before. A right password clears the count of its key, and
// so does a password reset by code. Attempts under way count with the
// failures, so parallel guesses wait as long as sequential ones.
class TSrvPassGuard {
 public:
  static constexpr int cFreeFailures = 3;
  static constexpr std::chrono::seconds cPause{2};
  static constexpr std::chrono::seconds cMaxPause{30};
  // Failures this old are forgotten.
  static constexpr std::chrono::minutes cForget{15};

  // Before a password is checked under the key.
  void Begin(const std::string& key, TSrvClock::time_point now) {
    std::lock_guard<std::mutex> g(FLock);
    TState& s = FStates[key];
    if (s.Failures > 0 && now - s.LastFailure > cForget) s.Failures = 0;
    ++s.Pending;
  }
  // The checked password was right: the count of the key starts anew.
  void Passed(const std::string& key) {
    std::lock_guard<std::mutex> g(FLock);
    TState& s = FStates[key];
    s.Failures = 0;
    End(key, s);
  }
  // The checked password was wrong: the pause before the refusal is answered.
  TSrvClock::duration Failed(const std::string& key, TSrvClock::time_point now) {
    std::lock_guard<std::mutex> g(FLock);
    TState& s = FStates[key];
    const int counted = s.Failures + s.Pending;  // this one is among the pending
    ++s.Failures;
    s.LastFailure = now;
    End(key, s);
    return PauseFor(counted);
  }
  // The check came to no verdict (a failure of the store), or a right
  // password that must not clear the key (a source's count).
  void Abandoned(const std::string& key) {
    std::lock_guard<std::mutex> g(FLock);
    End(key, FStates[key]);
  }
  // Forgets the failures of the key (its owner proved who they are).
  void Clear(const std::string& key) {
    std::lock_guard<std::mutex> g(FLock);
    auto it = FStates.find(key);
    if (it == FStates.end()) return;
    it->second.Failures = 0;
    if (it->second.Pending == 0) FStates.erase(it);
  }

  // The pause of the n-th failure in a row.
  static TSrvClock::duration PauseFor(int n) {
    if (n <= cFreeFailures) return TSrvClock::duration::zero();
    TSrvClock::duration p = cPause;
    for (int i = cFreeFailures + 1; i < n && p < cMaxPause; ++i) p *= 2;
    return std::min<TSrvClock::duration>(p, cMaxPause);
  }

 private:
  struct TState {
    int Failures = 0, Pending = 0;
    TSrvClock::time_point LastFailure{};
  };
  void End(const std::string& key, TState& s) {
    if (s.Pending > 0) --s.Pending;
    if (s.Failures == 0 && s.Pending == 0) FStates.erase(key);
  }

  std::mutex FLock;
  std::map<std::string, TState> FStates;
};
