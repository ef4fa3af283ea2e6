/*
 * Recycles large string buffers through a small list guarded by one mutex. Take moves a buffer
 * out, so its caller alone owns it until Give hands it back. Reserve combines the two to enlarge a
 * string.
 */
#include "uSrvSpare.h"

#include <algorithm>
#include <utility>

std::string TSrvSpare::Take() {
  std::lock_guard<std::mutex> g(FLock);
  if (FKept.empty()) return {};
  auto most = std::max_element(FKept.begin(), FKept.end(),
                               [](const std::string& a, const std::string& b) { return a.capacity() < b.capacity(); });
  std::string taken = std::move(*most);
  FKept.erase(most);
  return taken;
}

void TSrvSpare::Give(std::string&& text) {
  std::string freed;  // freed outside the lock
  if (text.capacity() >= cSrvSpareLeast) {
    text.clear();
    std::lock_guard<std::mutex> g(FLock);
    if (FKept.size() < cSrvSpareMost) {
      FKept.push_back(std::move(text));
    } else {
      auto least = std::min_element(FKept.begin(), FKept.end(), [](const std::string& a, const std::string& b) {
        return a.capacity() < b.capacity();
      });
      // With 8 and 16 MB kept, a 32 MB text replaces the 8 MB one; a text no larger than the least
      // is freed itself.
      if (least->capacity() < text.capacity()) std::swap(*least, text);
      freed = std::move(text);
    }
  } else {
    freed = std::move(text);
  }
  text = std::string();
}

void TSrvSpare::Reserve(std::string& text, std::size_t size) {
  if (text.capacity() >= size) return;
  std::string kept = Take();
  if (kept.capacity() > text.capacity()) {
    // Fits without reallocating; after the swap kept holds text's old buffer, which Give may keep.
    kept.append(text);
    text.swap(kept);
  }
  Give(std::move(kept));
  text.reserve(size);
}

void TSrvSpare::Drop() {
  std::vector<std::string> freed;
  // Declared after freed, so the lock is released before the buffers are destroyed.
  std::lock_guard<std::mutex> g(FLock);
  freed.swap(FKept);
}

std::size_t TSrvSpare::Kept() const {
  std::lock_guard<std::mutex> g(FLock);
  std::size_t room = 0;
  for (const std::string& s : FKept) room += s.capacity();
  return room;
}

TSrvSpare& TSrvSpare::Server() {
  // never destroyed, like the budget whose trim drops its buffers
  static TSrvSpare& spare = *new TSrvSpare;
  return spare;
}
