#pragma once
// TSrvHttp: the HTTP side of the stand-in server. It answers the POSTs of the
// endpoint path through TSrvRoutes and serves plain downloads of the files
// folder, then of the templates folder, under "/2019/fileddll/".
//
// A slow or oversized client must not hold the others up:
// - cSrvMaxConnections connections are read side by side, and of those only
//   requests that arrived whole are handled, cSrvMaxRequests at a time: a
//   slow sender holds a reading thread, never a handling one;
// - connections are taken from a long queue;
// - a connection carries one request, which must arrive within a deadline:
//   its request line and headers within cSrvHeadTime, and the whole of it
//   within cSrvRequestTime; its body at a least rate, checked on every read:
//   after cSrvBodyGrace, at least cSrvMinRate bytes a second since the body
//   began; a peer that sends nothing for cSrvIdleTime is dropped before that;
// - a body announced above cSrvMaxBody is refused before a byte of it is
//   read, and one without a length is refused once it passes that size;
// - a body takes its bytes from the server's budget (TSrvBudget) as they
//   arrive, cSrvBodyStep ahead of them (never what its head only announces),
//   and is refused with cMsgSrvBusy when they are not there;
// - a refusal that is to be answered after a pause (a wrong password) is
//   kept with its connection and sent by the delayed answers' own thread:
//   neither a handling nor a reading thread waits for it (only when
//   cSrvMaxDelayed answers already wait does its reading thread).
//
// The port is bound with SO_REUSEADDR alone: a port another socket listens
// on, or holds, is refused, never shared (the library's own default would
// share it on Linux).

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <string>

class TSrvRoutes;

inline constexpr std::size_t cSrvMaxConnections = 512;
inline constexpr std::size_t cSrvMaxDelayed = 8192;
inline constexpr std::chrono::seconds cSrvHeadTime{10};
inline constexpr std::chrono::seconds cSrvBodyGrace{10};
inline constexpr std::size_t cSrvMinRate = 256 * 1024;  // bytes a second
inline constexpr std::chrono::seconds cSrvIdleTime{5};
inline constexpr std::chrono::seconds cSrvRequestTime{60};
// What a body costs in memory per byte while it is read and split into its
// fields (the body, the fields, a field decoded), for the budget.
inline constexpr std::size_t cSrvBodyCost = 3;
// The bytes of a body taken from the budget at once, ahead of those read.
inline constexpr std::size_t cSrvBodyStep = std::size_t{64} << 10;

inline constexpr const char* cMsgSrvBodyLate = "请求数据接收超时，已拒绝！";

class TSrvHttp : public httplib::Server {
 public:
  TSrvHttp();

  // Binds to the port of the host (0: a free one) and answers the port, or
  // -1. The queue of connections not yet taken is made long, so that a burst
  // of them is not turned away to retry seconds later. Connections wait in
  // it until the server listens.
  int Bind(const std::string& host, int port);
  // Whether another socket holds the port of the host, so that no server can
  // be bound to it (the reason a Bind failed).
  static bool PortTaken(const std::string& host, int port);

  // Answers the POSTs of the endpoint through the routes and serves the
  // files folder (made when missing) and after it, for names the files folder
  // does not hold, the templates folder (the import templates the build
  // writes; none when empty).
  void Serve(TSrvRoutes& routes, const std::string& filesFolder, const std::string& templatesFolder = "");

 private:
  // One request per connection, read within the connection's deadline.
  bool process_and_close_socket(socket_t sock) override;
};
