// The main of every test program. Before any test runs, the process (and
// every program it starts) is pointed at a server address it holds and that
// refuses at once: a test that forgets to name its server, or clears it with
// SetServerHost(""), reaches nothing, never a developer's running server on
// the default port nor the host of the program folder's lm.ini.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/RefusingPort.h"

int main(int argc, char** argv) {
  static TRefusingPort nowhere;
  ::setenv("HS_SERVER", nowhere.Host().c_str(), 1);
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
