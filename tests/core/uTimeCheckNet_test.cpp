#include "core/uTimeCheckNet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

#include "core/uServerDB.h"
#include "support/LocalPort.h"

namespace {

struct Reports {
  std::vector<TNetState> Got;
  bool Intranet = false;
  Reports() {
    SetNetReportHooks([this](const TNetState& s) { Got.push_back(s); }, [this] { return Intranet; });
  }
  ~Reports() { SetNetReportHooks(nullptr, nullptr); }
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
  EXPECT_TRUE(PingHost(listening.Host(), 500, false));
  ASSERT_EQ(r.Got.size(), 1u);
  EXPECT_TRUE(r.Got[0].CurrentNet);
  EXPECT_EQ(r.Got[0].CurrentNetMess, "网络通畅");

  // a closed port still proves the host is there
  std::string closedHost;
  {
    TLocalPort gone(false);
    closedHost = gone.Host();
  }
  EXPECT_TRUE(PingHost(closedHost, 500, true));

  // the port is taken from the configured server when the host has none
  SetServerHost(listening.Host());
  EXPECT_TRUE(PingHost("127.0.0.1", 500, true));
  SetServerHost("");
  EXPECT_EQ(r.Got.size(), 1u);  // skipReport

  // a host that does not answer: three tries of the time-out each, then false
  TLocalPort silent(true);
  auto t0 = std::chrono::steady_clock::now();
  EXPECT_FALSE(PingHost(silent.Host(), 200, false));
  auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0);
  EXPECT_GE(took.count(), 550);
  EXPECT_LT(took.count(), 3000);
  ASSERT_EQ(r.Got.size(), 2u);
  EXPECT_FALSE(r.Got[1].CurrentNet);
  EXPECT_EQ(r.Got[1].CurrentNetMess, "网络断开");

  // a name that does not resolve: false, nothing reported
  EXPECT_FALSE(PingHost("no-such-host.invalid", 200, false));
  EXPECT_EQ(r.Got.size(), 2u);
}

TEST(TimeCheckNet, CheckNetTimesTheServerAndRecordsIt) {
  Reports r;
  TLocalPort server(false);
  SetServerHost(server.Host());
  double ms = -100;
  EXPECT_TRUE(CheckNet(ms));
  SetServerHost("");
  EXPECT_GE(ms, 0);
  EXPECT_LT(ms, 1000);
  ASSERT_EQ(r.Got.size(), 1u);  // once: the ping inside is not reported
  EXPECT_TRUE(r.Got[0].CurrentNet);
  EXPECT_EQ(r.Got[0].CurrentNetMess, NetQualityMess(ms));
  EXPECT_DOUBLE_EQ(r.Got[0].CurrentNetSpeed, NetRating(ms));
}
