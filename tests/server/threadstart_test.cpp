// The server's threads that run the engine start with the upper halves of
// the vector registers unused, whatever the thread that made them left (see
// tests/core/uThreadStart_test.cpp): the connections' threads, made together
// when the server starts listening, and the budget's trimmer, made by the
// first request that makes a trim due.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "server/uSrvBudget.h"
#include "server/uSrvHttp.h"
#include "support/VectorState.h"

#if defined(__x86_64__)
TEST(SrvEngineThreadStart, EachKindStartsWithTheUpperVectorHalvesUnused) {
  if (!CanReadVectorState()) GTEST_SKIP() << "the processor does not tell which states are in use";
  ExpectEachStartsClean({
      {"server worker",
       [](const std::function<void()>& end) {
         TSrvHttp http;
         std::atomic<int> handlerInUse{-1};
         http.Get("/t", [&](const httplib::Request&, httplib::Response& res) {
           handlerInUse = UpperHalvesInUse() ? 1 : 0;
           res.set_content("1", "text/plain");
         });
         const int port = http.Bind("127.0.0.1", 0);
         ASSERT_GT(port, 0);
         std::thread listener([&] {
           DirtyUpperHalves();  // the connections' threads are made by this one
           http.listen_after_bind();
         });
         httplib::Client client("127.0.0.1", port);
         client.set_read_timeout(60, 0);
         auto answer = client.Get("/t");
         http.stop();
         listener.join();
         ASSERT_TRUE(answer) << "the tiny request got no answer";
         end();
         EXPECT_EQ(handlerInUse.load(), 0) << "the request's handler met them in use";
       }},
      {"server trimmer",
       [](const std::function<void()>& end) {
         TSrvBudget budget(cSrvBudget, cSrvBudgetKept, std::chrono::milliseconds(5), [] {});
         DirtyUpperHalves();
         ASSERT_TRUE(UpperHalvesInUse());
         {
           TSrvTicket ticket(budget);
           ASSERT_TRUE(ticket.Take(cSrvTrimAfter * 2, false));
         }
         end();
       }},
      },
      2);
}
#endif
