/*
 * Runs the blocking listen loop on FThread; Start() returns once that loop is running, and Stop()
 * can be repeated because it joins only a joinable thread.
 */
#include "LocalHttpServer.h"

#include <chrono>

#include "core/uServerDB.h"

TLocalHttpServer::~TLocalHttpServer() { Stop(); }

void TLocalHttpServer::Start() {
  FPort = FServer.bind_to_any_port("127.0.0.1");
  FThread = std::thread([this] { FServer.listen_after_bind(); });
  while (!FServer.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  SetServerHost(Host());
}

void TLocalHttpServer::Stop() {
  if (FThread.joinable()) {
    FServer.stop();
    FThread.join();
  }
  SetServerHost("");
}
