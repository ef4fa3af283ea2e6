#pragma once
// An HTTP server on 127.0.0.1 (a free port) on a thread of its own, set as the
// client's server host for its life. Register handlers on Server() before
// Start(). Stopped, it leaves the client pointed at a port it holds where
// nothing listens, so that requests are refused at once.

#include <httplib.h>

#include <string>
#include <thread>

#include "support/RefusingPort.h"

class TLocalHttpServer {
 public:
  TLocalHttpServer() = default;
  ~TLocalHttpServer();
  TLocalHttpServer(const TLocalHttpServer&) = delete;
  TLocalHttpServer& operator=(const TLocalHttpServer&) = delete;

  httplib::Server& Server() { return FServer; }
  // Binds, starts listening and makes this the client's server host.
  void Start();
  // Stops listening and points the client at the held refusing port, so
  // that requests fail (never at the freed port, which another test's server
  // may have taken meanwhile).
  void Stop();
  int Port() const { return FPort; }
  std::string Host() const { return "127.0.0.1:" + std::to_string(FPort); }

 private:
  httplib::Server FServer;
  std::thread FThread;
  int FPort = 0;
  TRefusingPort FRefusing;
};
