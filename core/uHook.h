#pragma once
// THook: a function that one part of the program installs for another to call
// (a lower library calling up into a higher one, a screen answering a
// headless question, a test standing in for either). Installing and calling
// may happen on different threads: a call runs a copy taken under the lock,
// outside the lock, so the function may itself install hooks. An empty
// function uninstalls.
//
//   THook<bool(const std::string&)> gAsk;
//   gAsk.Set([](const std::string& text) { ... });
//   bool yes = gAsk.CallOr(true, "确定吗？");   // true when none is installed

#include <functional>
#include <mutex>
#include <type_traits>
#include <utility>

template <class Sig>
class THook;

template <class R, class... A>
class THook<R(A...)> {
 public:
  using TFn = std::function<R(A...)>;

  void Set(TFn fn) {
    std::lock_guard<std::mutex> g(FLock);
    FFn = std::move(fn);
  }
  // A copy of the installed function (empty when none is).
  TFn Get() const {
    std::lock_guard<std::mutex> g(FLock);
    return FFn;
  }
  // Calls the installed function; false when none is installed.
  template <class... B>
  bool Run(B&&... args) const
    requires std::is_void_v<R>
  {
    const TFn fn = Get();
    if (!fn) return false;
    fn(std::forward<B>(args)...);
    return true;
  }
  // The answer of the installed function, or zFallback when none is installed.
  template <class D, class... B>
  R CallOr(D&& zFallback, B&&... args) const
    requires(!std::is_void_v<R>)
  {
    const TFn fn = Get();
    return fn ? fn(std::forward<B>(args)...) : R(std::forward<D>(zFallback));
  }

 private:
  mutable std::mutex FLock;
  TFn FFn;
};
