#pragma once
// TSrvBudget: the bytes the server holds for its requests at once (bodies as
// they are read and what they unpack to), so that any mix of large requests
// keeps the server's memory bounded. A request takes its bytes before it
// costs them and gives them back when it is answered; what does not fit is
// refused with cMsgSrvBusy. A part of the budget is kept for small requests
// (a logon), so that large ones cannot crowd them out.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

inline constexpr std::size_t cSrvBudget = std::size_t{320} << 20;
inline constexpr std::size_t cSrvBudgetKept = std::size_t{32} << 20;  // for small takes only
inline constexpr std::size_t cSrvSmallTake = std::size_t{1} << 20;
// After a request that held this much, freed memory goes back to the system
// once the server has been idle (no request holding bytes of the budget) for
// cSrvTrimIdle: not after every request, nor when a client's next post is a
// moment away, so that a busy server does not hand its memory back only to
// fault it in again with the next one (a synchronisation posts its pages
// one after another).
inline constexpr std::size_t cSrvTrimAfter = std::size_t{8} << 20;
inline constexpr std::chrono::milliseconds cSrvTrimIdle{5000};

inline constexpr const char* cMsgSrvBusy = "服务器正忙（同时处理的数据过多），请稍后重试！";

class TSrvBudget {
 public:
  // trim: what gives freed memory back (malloc_trim by default); idle: how
  // long the server must stay idle before it does.
  explicit TSrvBudget(std::size_t total = cSrvBudget, std::size_t kept = cSrvBudgetKept,
                      std::chrono::milliseconds idle = cSrvTrimIdle, std::function<void()> trim = {});
  ~TSrvBudget();
  TSrvBudget(const TSrvBudget&) = delete;
  TSrvBudget& operator=(const TSrvBudget&) = delete;

  // Takes n bytes; false (nothing taken) when they do not fit. A take of a
  // small request may use the part kept for small ones; by default a take
  // is small when it is.
  bool Take(std::size_t n) { return Take(n, n <= cSrvSmallTake); }
  bool Take(std::size_t n, bool small);
  // Takes up to n bytes, at least least; the bytes taken (0: none fit).
  std::size_t TakeUpTo(std::size_t n, std::size_t least);
  void Give(std::size_t n);
  // A request ends: its bytes go back; when nothing is held any more and a
  // large request ended since the last trim, a trim is due once the server
  // stays idle for the idle span (answered: whether one is now due).
  bool End(std::size_t held, std::size_t peak);
  std::size_t Held() const;
  // The trims done so far.
  std::size_t Trims() const;

  // The budget of the server.
  static TSrvBudget& Server();

 private:
  std::size_t Room(bool small) const;  // what a take may use, under the lock
  void Trimmer();                      // the thread that trims when idle

  const std::size_t FTotal, FKept;
  const std::chrono::milliseconds FIdle;
  const std::function<void()> FTrim;
  mutable std::mutex FLock;
  std::condition_variable FWake;
  std::size_t FHeld = 0, FTrims = 0;
  bool FTrimDue = false, FStop = false;
  std::uint64_t FTakes = 0;  // takes so far: a take during the idle span puts the trim off
  std::thread FThread;       // started with the first trim due
};

// The bytes one request holds, given back when it ends (TSrvBudget::End).
class TSrvTicket {
 public:
  explicit TSrvTicket(TSrvBudget& budget = TSrvBudget::Server()) : FBudget(budget) {}
  ~TSrvTicket();
  TSrvTicket(const TSrvTicket&) = delete;
  TSrvTicket& operator=(const TSrvTicket&) = delete;

  bool Take(std::size_t n) { return Take(n, n <= cSrvSmallTake); }
  bool Take(std::size_t n, bool small);
  std::size_t TakeUpTo(std::size_t n, std::size_t least);
  void Give(std::size_t n);
  std::size_t Held() const { return FHeld; }
  std::size_t Peak() const { return FPeak; }

 private:
  TSrvBudget& FBudget;
  std::size_t FHeld = 0, FPeak = 0;
};
