#pragma once
// TSrvBudget: the bytes the server holds for its requests at once (bodies as
// they are read and what they unpack to), so that any mix of large requests
// keeps the server's memory bounded. A request takes its bytes before it
// costs them and gives them back when it is answered; what does not fit is
// refused with cMsgSrvBusy. A part of the budget is kept for small requests
// (a logon), so that large ones cannot crowd them out.

#include <cstddef>
#include <mutex>

inline constexpr std::size_t cSrvBudget = std::size_t{320} << 20;
inline constexpr std::size_t cSrvBudgetKept = std::size_t{32} << 20;  // for small takes only
inline constexpr std::size_t cSrvSmallTake = std::size_t{1} << 20;
// After a request that held this much, freed memory goes back to the system
// once no request holds bytes of the budget any more (the server is idle):
// not after every request, so that a busy server does not hand its memory
// back only to fault it in again with the next one.
inline constexpr std::size_t cSrvTrimAfter = std::size_t{8} << 20;

inline constexpr const char* cMsgSrvBusy = "服务器正忙（同时处理的数据过多），请稍后重试！";

class TSrvBudget {
 public:
  explicit TSrvBudget(std::size_t total = cSrvBudget, std::size_t kept = cSrvBudgetKept)
      : FTotal(total), FKept(kept) {}

  // Takes n bytes; false (nothing taken) when they do not fit. A take of a
  // small request may use the part kept for small ones; by default a take
  // is small when it is.
  bool Take(std::size_t n) { return Take(n, n <= cSrvSmallTake); }
  bool Take(std::size_t n, bool small);
  // Takes up to n bytes, at least least; the bytes taken (0: none fit).
  std::size_t TakeUpTo(std::size_t n, std::size_t least);
  void Give(std::size_t n);
  // A request ends: its bytes go back, and when nothing is held any more and
  // a large request ended since the last time, freed memory goes back to the
  // system (answered: whether it did).
  bool End(std::size_t held, std::size_t peak);
  std::size_t Held() const;

  // The budget of the server.
  static TSrvBudget& Server();

 private:
  std::size_t Room(bool small) const;  // what a take may use, under the lock

  const std::size_t FTotal, FKept;
  mutable std::mutex FLock;
  std::size_t FHeld = 0;
  bool FTrimDue = false;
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
