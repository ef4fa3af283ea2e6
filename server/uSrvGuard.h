#pragma once
// The server's two guards against guessing, kept in memory (a restart forgets
// them): the text-message codes of sign-up and password reset, and the pause
// and lock-out of an account after wrong passwords. Every call takes the time
// "now", so that the rules can be driven by a test's clock. Both are safe to
// share between the request threads. A refusal is a std::runtime_error with
// the message for the user.

#include <chrono>
#include <map>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>

using TSrvClock = std::chrono::steady_clock;

// The codes sent for a purpose ("sign-up", "reset") to a mobile number. A
// code serves once, for its own purpose and number, within its life and its
// tries; a wrong code uses up a try, and the last wrong try voids the code.
class TSrvCodeBook {
 public:
  static constexpr std::chrono::minutes cLife{5};
  static constexpr int cTries = 5;
  // A number gets a new code at most this often (a new code gives new tries).
  static constexpr std::chrono::seconds cResendGap{60};

  // A new code of six digits for the number, replacing its earlier one.
  std::string Issue(const std::string& purpose, const std::string& phone, TSrvClock::time_point now) {
    std::lock_guard<std::mutex> g(FLock);
    Forget(now);
    const std::string key = Key(purpose, phone);
    auto it = FCodes.find(key);
    if (it != FCodes.end() && now - it->second.Issued < cResendGap)
      throw std::runtime_error("验证码发送过于频繁，请稍后再试！");
    TCode& c = FCodes[key];
    c.Code = std::to_string(std::uniform_int_distribution<int>(100000, 999999)(FRandom));
    c.Issued = now;
    c.TriesLeft = cTries;
    c.Used = false;
    return c.Code;
  }

  // Takes the typed code: it is used up when it matches; otherwise refused
  // with the reason.
  void Use(const std::string& purpose, const std::string& phone, const std::string& typed,
           TSrvClock::time_point now) {
    if (typed.empty()) throw std::runtime_error("请输入短信验证码！");
    std::lock_guard<std::mutex> g(FLock);
    auto it = FCodes.find(Key(purpose, phone));
    if (it == FCodes.end() || it->second.Used || it->second.TriesLeft <= 0)
      throw std::runtime_error("请先获取短信验证码！");
    TCode& c = it->second;
    if (now - c.Issued > cLife) throw std::runtime_error("验证码已过期，请重新获取！");
    if (typed != c.Code) {
      if (--c.TriesLeft <= 0) throw std::runtime_error("验证码错误次数过多，请重新获取！");
      throw std::runtime_error("验证码不正确！");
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
  // Codes past both their life and the resend gap say nothing any more.
  void Forget(TSrvClock::time_point now) {
    for (auto it = FCodes.begin(); it != FCodes.end();)
      it = now - it->second.Issued > cLife && now - it->second.Issued > cResendGap ? FCodes.erase(it) : ++it;
  }

  std::mutex FLock;
  std::mt19937 FRandom{std::random_device{}()};
  std::map<std::string, TCode> FCodes;
};

// Wrong passwords of one account (a key naming the company and the user):
// the first few are answered at once, the next ones only after a pause, and
// the last one locks the account for a while, in which every attempt is
// refused unchecked, the right password too. A right password clears the
// count. Attempts under way count against the allowance, so parallel guesses
// get no more tries than sequential ones.
class TSrvPassGuard {
 public:
  static constexpr int cFreeFailures = 3;
  static constexpr int cMaxFailures = 5;
  static constexpr std::chrono::seconds cPause{2};
  static constexpr std::chrono::minutes cLock{5};
  // Failures this old are forgotten.
  static constexpr std::chrono::minutes cForget{15};
  static constexpr const char* cMsgLocked = "密码错误次数过多，该账号已暂时锁定，请5分钟后再试！";

  // Before a password of the key is checked; refuses while the key is locked.
  void Begin(const std::string& key, TSrvClock::time_point now) {
    std::lock_guard<std::mutex> g(FLock);
    TState& s = FStates[key];
    if (s.LockedUntil > now) throw std::runtime_error(cMsgLocked);
    if (s.Failures > 0 && now - s.LastFailure > cForget) s.Failures = 0;
    if (s.Failures + s.Pending >= cMaxFailures) throw std::runtime_error(cMsgLocked);
    ++s.Pending;
  }
  // The checked password was right.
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
    const int failures = ++s.Failures;
    s.LastFailure = now;
    if (failures >= cMaxFailures) {
      s.LockedUntil = now + cLock;
      s.Failures = 0;
    }
    End(key, s);
    return failures > cFreeFailures ? TSrvClock::duration(cPause) : TSrvClock::duration::zero();
  }
  // The check did not come to a verdict (a failure of the store).
  void Abandoned(const std::string& key) {
    std::lock_guard<std::mutex> g(FLock);
    End(key, FStates[key]);
  }

 private:
  struct TState {
    int Failures = 0, Pending = 0;
    TSrvClock::time_point LastFailure{}, LockedUntil{};
  };
  void End(const std::string& key, TState& s) {
    if (s.Pending > 0) --s.Pending;
    if (s.Failures == 0 && s.Pending == 0 && s.LockedUntil == TSrvClock::time_point{}) FStates.erase(key);
  }

  std::mutex FLock;
  std::map<std::string, TState> FStates;
};
