#include "core/uTimeCheckNet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/uServerDB.h"
#include "support/LocalPort.h"
#include "support/RefusingPort.h"

namespace {

// What the network check recorded, and in Seq, in order, each connect it
// tried ("try 1") and each record ("reached 网络通畅", "lost 网络断开").
struct Reports {
  std::vector<TNetState> Got;
  std::vector<std::string> Seq;
  bool Intranet = false;
  Reports() {
    SetNetReportHooks(
        [this](const TNetState& s) {
          Got.push_back(s);
          Seq.push_back((s.CurrentNet ? "reached " : "lost ") + s.CurrentNetMess);
        },
        [this] { return Intranet; });
    SetNetTryHook([this](int n) { Seq.push_back("try " + std::to_string(n)); });
  }
  ~Reports() {
    SetNetTryHook(nullptr);
    SetNetReportHooks(nullptr, nullptr);
  }
};

}  // namespace

TEST(TimeCheckNet, QualityWordsAndRatingOfMeasuredTimes) {
  struct Case {
    double ms;
    const char* words;
    double rating;
  } cases[] = {
      {-2, "内网站点", 0},   {-1, "网络断开", 0},  {-5, "网络断开", 0},   {0, "网络通畅", 100},
      {50, "网络通畅", 100}, {80.9, "网络通畅", 89.7}, {81, "网络较好", 89.6667}, {120, "网络较好", 76.6667},
      {121, "网络一般", 76.3333}, {200, "网络一般", 50}, {201, "网络较慢", 49.6667}, {300, "网络较慢", 16.6667},
      {301, "网络缓慢", 16.3333}, {350, "网络缓慢", 0}, {400, "网络缓慢", -16.6667}, {800, "网络缓慢", -150},
      {801, "网络断开", -150.3333},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NetQualityMess(c.ms), c.words) << c.ms;
    EXPECT_NEAR(NetRating(c.ms), c.rating, 0.001) << c.ms;
  }
}

TEST(TimeCheckNet, ReportNetRecordsInTheLogonContext) {
  ReportNet(true, 10);  // no logon context: nothing happens
  Reports r;
  ReportNet(true, 0);
  ReportNet(false, 30);
  r.Intranet = true;
  ReportNet(true, 0);
  ASSERT_EQ(r.Got.size(), 3u);
  EXPECT_TRUE(r.Got[0].CurrentNet);
  EXPECT_EQ(r.Got[0].CurrentNetSpeed, 100);
  EXPECT_EQ(r.Got[0].CurrentNetMess, "网络通畅");
  EXPECT_FALSE(r.Got[1].CurrentNet);
  EXPECT_EQ(r.Got[1].CurrentNetSpeed, 0);
  EXPECT_EQ(r.Got[1].CurrentNetMess, "网络断开");
  EXPECT_FALSE(r.Got[2].CurrentNet);
  EXPECT_EQ(r.Got[2].CurrentNetSpeed, 0);
  EXPECT_EQ(r.Got[2].CurrentNetMess, "内网站点");
}

TEST(TimeCheckNet, PingHostWithoutIcmpFallsBackToTheServerPort) {
  Reports r;
  TLocalPort listening(false);
  TRefusingPort refusing;
  TLocalPort silent(true);
  using Seq = std::vector<std::string>;
  struct Case {
    const char* what;
    std::string host;
    std::string server;  // the configured server host ("" none)
    int timeoutMs;
    bool skipReport;
    bool answers;
    Seq seq;
  } cases[] = {
      {"a listening port", listening.Host(), "", 500, false, true, {"try 1", "reached 网络通畅"}},
      // a refused connect is a host whose server is stopped: no server
      // answers this client, whatever the machine itself does
      {"a port where nothing listens", refusing.Host(), "", 500, false, false,
       {"try 1", "try 2", "try 3", "lost 网络断开"}},
      {"a port where nothing listens, unreported", refusing.Host(), "", 500, true, false, {"try 1", "try 2", "try 3"}},
      // a host without a port is tried at the configured server's port: a
      // listening one here, so that a try at any other port (refused) would
      // show
      {"the port of the configured server", "127.0.0.1", listening.Host(), 200, true, true, {"try 1"}},
      // no answer: each try waits out its time-out, then the host is lost
      {"a host that does not answer", silent.Host(), "", 200, false, false,
       {"try 1", "try 2", "try 3", "lost 网络断开"}},
      {"a name that does not resolve", "no-such-host.invalid", "", 200, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    r.Seq.clear();
    if (!c.server.empty()) SetServerHost(c.server);
    EXPECT_EQ(PingHost(c.host, c.timeoutMs, c.skipReport), c.answers);
    if (!c.server.empty()) SetServerHost("");
    EXPECT_EQ(r.Seq, c.seq);
  }
}

// The main window's check with the server stopped: its port is held and
// refuses, the host itself is there; the check records the network lost.
TEST(TimeCheckNet, CheckNetOfAStoppedServerRecordsTheNetworkLost) {
  Reports r;
  TRefusingPort stopped;
  SetServerHost(stopped.Host());
  double ms = -100;
  EXPECT_FALSE(CheckNet(ms));
  SetServerHost("");
  ASSERT_EQ(r.Got.size(), 1u);
  EXPECT_FALSE(r.Got[0].CurrentNet);
  EXPECT_EQ(r.Got[0].CurrentNetMess, "网络断开");
  EXPECT_EQ(r.Got[0].CurrentNetSpeed, 0);
}

TEST(TimeCheckNet, CheckNetTimesTheServerAndRecordsIt) {
  Reports r;
  TLocalPort server(false);
  SetServerHost(server.Host());
  double ms = -100;
  EXPECT_TRUE(CheckNet(ms));
  SetServerHost("");
  EXPECT_GE(ms, 0);
  ASSERT_EQ(r.Got.size(), 1u);  // once: the ping inside is not reported
  EXPECT_TRUE(r.Got[0].CurrentNet);
  EXPECT_EQ(r.Got[0].CurrentNetMess, NetQualityMess(ms));
  EXPECT_DOUBLE_EQ(r.Got[0].CurrentNetSpeed, NetRating(ms));
}
