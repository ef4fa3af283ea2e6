/*
 * Prepares threads for engine code by clearing vector register state, then calls an optional probe
 * that all threads share under one lock.
 */
#include "uThreadStart.h"

#include <mutex>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

#if defined(__x86_64__) || defined(__i386__)
// Only this function is compiled for AVX, so call it only after the processor check.
__attribute__((target("avx"))) void ZeroUpperHalves() { _mm256_zeroupper(); }
#endif

std::mutex gProbeLock;
std::function<void(const char*)> gProbe;

}  // namespace

void ClearUpperVectorHalves() {
#if defined(__x86_64__) || defined(__i386__)
  static const bool avx = __builtin_cpu_supports("avx");
  if (avx) ZeroUpperHalves();
#endif
}

void BeginEngineThread(const char* zKind) {
  ClearUpperVectorHalves();
  std::function<void(const char*)> probe;
  {
    // Copied under the lock but called outside it, so a probe may itself call SetEngineThreadProbe
    // without deadlock.
    std::lock_guard<std::mutex> g(gProbeLock);
    probe = gProbe;
  }
  if (probe) probe(zKind);
}

void SetEngineThreadProbe(std::function<void(const char*)> zProbe) {
  std::lock_guard<std::mutex> g(gProbeLock);
  gProbe = std::move(zProbe);
}
