#pragma once
// An HTTP server on 127.0.0.1 (a free port) on a thread of its own, set as the
// client's server host while it listens. Register handlers on Server() before
// Start(). Stopped, it leaves the client on SetServerHost(""): the held,
// refusing address every test process starts with, never the freed port.

#include <httplib.h>

#include <string>
#include <thread>

class TLocalHttpServer {
 public:
  TLocalHttpServer() = default;
  ~TLocalHttpServer();
  TLocalHttpServer(const TLocalHttpServer&) = delete;
  TLocalHttpServer& operator=(const TLocalHttpServer&) = delete;

  httplib::Server& Server() { return FServer; }
  // Binds, starts listening and makes this the client's server host.
  void Start();
  // Stops listening; the client's requests are refused from then on.
  void Stop();
  int Port() const { return FPort; }
  std::string Host() const { return "127.0.0.1:" + std::to_string(FPort); }

 private:
  httplib::Server FServer;
  std::thread FThread;
  int FPort = 0;
};
