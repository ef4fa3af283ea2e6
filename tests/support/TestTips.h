#pragma once
// Helpers of the tests of screens that show tips or stop with a message
// (header only).
//
//   TipLog   collects the tips shown (TJons::ShowTip) while it lives.
//   Raised   the message a call stops with; empty when it does not stop.

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "core/uSuperObject.h"

struct TipLog {
  std::vector<std::string> tips;
  TipLog() {
    TJons::SetTipHook([this](const std::string& t) { tips.push_back(t); });
  }
  ~TipLog() { TJons::SetTipHook(nullptr); }
  TipLog(const TipLog&) = delete;
  TipLog& operator=(const TipLog&) = delete;
};

inline std::string Raised(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}
