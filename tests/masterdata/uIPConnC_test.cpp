// The network mode without widgets: the stored text read tolerantly, an
// intranet site saved only when its proxy answers (a held listening port
// answers, one whose backlog is full does not), other modes saved without a
// test, and
// the text kept in the settings table.
#include "masterdata/uIPConnC.h"

#include <gtest/gtest.h>

#include <string>

#include "core/uSQLiteDB.h"
#include "support/LocalPort.h"
#include "support/TestDB.h"

namespace {

TEST(NetMode, TheStoredTextIsReadTolerantly) {
  struct Case {
    const char* stored;
    int type;
    const char* ip;
  } cases[] = {
      {R"({"Type":2,"IP":"192.168.1.10"})", 2, "192.168.1.10"},
      {R"({"Type":1,"IP":"0.0.0.0"})", 1, "0.0.0.0"},
      {"", 0, "0.0.0.0"},
      {"not json", 0, "0.0.0.0"},
      {"[1,2]", 0, "0.0.0.0"},
      {R"({"Type":7,"IP":""})", 0, "0.0.0.0"},
  };
  for (const Case& c : cases) {
    const TNetMode m = NetModeOf(c.stored);
    EXPECT_EQ(m.Type, c.type) << c.stored;
    EXPECT_EQ(m.IP, c.ip) << c.stored;
  }
}

TEST(NetMode, AnIntranetSiteIsSavedOnlyWhenItsProxyAnswers) {
  TTestDB db;
  std::string fault;
  TLocalPort silent(true);
  EXPECT_FALSE(NetModeSave({2, silent.Host()}, fault));
  EXPECT_EQ(fault, "与代理服务器网络不通，请检查IP地址或代理服务器是否开机！");
  EXPECT_FALSE(NetModeSave({2, "  "}, fault));

  TLocalPort listening(false);
  ISuperObject save = NetModeSave({2, listening.Host()}, fault);
  ASSERT_TRUE(save) << fault;
  EXPECT_EQ(fault, "");
  EXPECT_EQ(save.I("Type"), 2);

  // other modes are not tested: the address is kept as entered
  ISuperObject direct = NetModeSave({0, silent.Host()}, fault);
  ASSERT_TRUE(direct);
  EXPECT_EQ(direct.S("IP"), silent.Host());

  SaveNetMode(direct);
  EXPECT_EQ(StoredNetMode(ISuperObject()), direct.AsJSon());
  const TNetMode back = NetModeOf(SQLiteDB->ReadIni("SystemNet", "Type", false));
  EXPECT_EQ(back.Type, 0);
  EXPECT_EQ(back.IP, silent.Host());
  // what the set-up hands in wins over the stored text
  EXPECT_EQ(NetModeOf(StoredNetMode(ISuperObject::Parse(R"({"Type":1,"IP":"0.0.0.0"})"))).Type, 1);
}

}  // namespace
