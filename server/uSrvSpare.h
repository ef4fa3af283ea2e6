#pragma once
// TSrvSpare: the large buffers of requests just answered (a body read, a text
// unpacked), kept for the next large request instead of handed back to the
// system at once. Memory a process writes for the first time costs a fault
// for every page of it, which on a virtual machine takes far longer than
// writing the page again: 64 MB written into fresh memory took 0.36-0.65 s
// on the 8-core machine of the benchmarks, into memory written before 3-4 ms.
// The allocator hands blocks of 32 MB and more back to the system as soon as
// they are freed, so without this every large request of a busy server
// faulted its buffers in anew.
//
// Bounded: at most cSrvSpareMost buffers are kept, each at least
// cSrvSpareLeast bytes of room (smaller ones go back to the allocator, which
// keeps them itself), and a buffer holds at most what one request wrote into
// it (the caps of a body and of an unpacked text). They are dropped with the
// budget's trim once the server has stayed idle (TSrvBudget), and a request
// that takes one holds its bytes in the budget as it writes them, like any
// other buffer.

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

inline constexpr std::size_t cSrvSpareMost = 2;
inline constexpr std::size_t cSrvSpareLeast = std::size_t{8} << 20;

class TSrvSpare {
 public:
  // The kept buffer with the most room, emptied, or an empty string when none
  // is kept.
  std::string Take();
  // Keeps the buffer of text (its bytes dropped) when it has at least
  // cSrvSpareLeast bytes of room and there is a place for it (a kept one of
  // less room gives its place up); otherwise it is freed. text is left empty.
  void Give(std::string&& text);
  // Room for size bytes in text, its bytes kept: in the kept buffer with the
  // most room when that has more than text has, else grown as a string grows.
  void Reserve(std::string& text, std::size_t size);
  // Frees every kept buffer.
  void Drop();
  // The room of the kept buffers, bytes.
  std::size_t Kept() const;

  // The server's own.
  static TSrvSpare& Server();

 private:
  mutable std::mutex FLock;
  std::vector<std::string> FKept;
};
