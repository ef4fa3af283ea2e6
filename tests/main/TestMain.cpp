// The main of every test program. Before any test runs, the process (and
// every program it starts) is pointed at a server address it holds and that
// refuses at once: a test that forgets to name its server, or clears it with
// SetServerHost(""), reaches nothing, never a developer's running server on
// the default port nor the host of the program folder's lm.ini. The local
// settings file of the program is one of the process's own (HS_LOCAL_INI in
// a temporary folder, removed at the end), so no test reads or writes the
// program folder's lm.ini.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/RefusingPort.h"

int main(int argc, char** argv) {
  static TRefusingPort nowhere;
  ::setenv("HS_SERVER", nowhere.Host().c_str(), 1);
  static std::string iniDir = (std::filesystem::temp_directory_path() / "hs-ini-XXXXXX").string();
  if (::mkdtemp(iniDir.data())) {
    ::setenv("HS_LOCAL_INI", (iniDir + "/lm.ini").c_str(), 1);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(iniDir, ec);
    });
  }
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
