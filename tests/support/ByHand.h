#pragma once
// The running test program started again as a developer starts it by hand:
// from another working folder (a fresh temporary one), without what ctest
// puts into the environment (HS_SOURCE_DIR, HS_BUILD_DIR, HS_BUILT_DB,
// HS_PROGRAM_DIR, QT_QPA_PLATFORM) and without a display, running only the
// tests zFilter names (a --gtest_filter). The run points itself at a server
// port and a settings file of its own, as every test program does.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/TestDB.h"

struct TByHandRun {
  int Code = -1;    // the exit code; -1 when it did not end by itself
  std::string Out;  // standard output and error
  // Whether it ran at least one test and every test it ran passed.
  bool Passed() const {
    return Code == 0 && Out.find("[  PASSED  ]") != std::string::npos && Out.find("Running 0 tests") == std::string::npos;
  }
};

inline TByHandRun RunByHand(const std::string& zFilter) {
  TTempDir elsewhere;
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string cmd = "cd '" + elsewhere.Path() +
                          "' && env -u HS_SOURCE_DIR -u HS_BUILD_DIR -u HS_BUILT_DB -u HS_PROGRAM_DIR"
                          " -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY '" +
                          self + "' '--gtest_filter=" + zFilter + "' 2>&1";
  TByHandRun r;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  for (size_t n; (n = std::fread(buf.data(), 1, buf.size(), p)) > 0;) r.Out.append(buf.data(), n);
  const int status = ::pclose(p);
  if (WIFEXITED(status)) r.Code = WEXITSTATUS(status);
  return r;
}
