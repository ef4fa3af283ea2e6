// The wire format as an outside client sees it: an independent Python client
// (standard library only) signs on, synchronises and downloads against the
// real server binary.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/TestDB.h"
#include "server/SrvProcess.h"

TEST(WirePython, IndependentClientSignsOnAndSynchronises) {
  TTempDir dir;
  const std::string data = dir.File("srv");
  std::filesystem::create_directories(data + "/fileddll");
  std::ofstream(data + "/fileddll/模板.txt") << "update-file-42";
  TSrvProcess srv(data);
  srv.Start();
  const std::string script = std::string(HS_SOURCE_DIR) + "/tests/server/wire_client.py";
  const std::string cmd = "python3 '" + script + "' --port " +
                          std::to_string(srv.Port()) + " --file 模板.txt --content update-file-42";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
}
