// hengsuan-server: the stand-in for the company server. It listens on
// 127.0.0.1 only and answers the requests of the client's server link on the
// endpoint path, and serves plain downloads under "/2019/fileddll/". An
// offer file in the data folder offers a newer program (server/uSrvUpdate.h).
// The import templates ("<group>.zip", written by the build into the program
// folder's "templates/") are served there too, unless the files folder holds
// a file of the same name.
//
//   hengsuan-server [--port N] [--data FOLDER] [--files FOLDER] [--shipped FILE]
//                   [--templates FOLDER]
//
// --port 0 picks a free port. Once listening it prints one line
// "hengsuan-server listening on 127.0.0.1:<port>" to standard output; the
// text-message codes it "sends" follow there (and in the outbox file of the
// data folder). A data folder without a store starts from a copy of the
// shipped database file (--shipped, by default the program folder's).
//
// A port in use is not shared: the server says so on standard error
// ("端口 127.0.0.1:<port> 已被占用，服务未启动") and ends with status 1
// before it touches the data folder.
//
// SIGTERM or SIGINT at any moment ends the server: before it listens it does
// not start to, and once it listens it stops.

#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <mutex>
#include <thread>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/uSQLiteDB.h"
#include "core/uServerDB.h"
#include "uSrvCrm.h"
#include "uSrvHttp.h"
#include "uSrvLogon.h"
#include "uSrvRoutes.h"
#include "uSrvPass.h"
#include "uSrvStore.h"
#include "uSrvUpdate.h"
#include "uSrvSync.h"
#include "uSrvWelfare.h"

namespace {

// The stop signals, waited for by a thread of their own (they are blocked in
// every other), which stops the server whenever it listens, or keeps it from
// starting to.
class TStopSignals {
 public:
  TStopSignals() {
    sigemptyset(&FSet);
    sigaddset(&FSet, SIGTERM);
    sigaddset(&FSet, SIGINT);
    pthread_sigmask(SIG_BLOCK, &FSet, nullptr);  // before any other thread starts
    std::thread([this] { Wait(); }).detach();
  }
  // Serves the server until it stops; false when a stop came first.
  bool Serve(TSrvHttp& server) {
    {
      std::lock_guard<std::mutex> g(FLock);
      if (FStop) return false;
      FServer = &server;
    }
    server.listen_after_bind();
    std::lock_guard<std::mutex> g(FLock);
    FServer = nullptr;
    return true;
  }

 private:
  void Wait() {
    int sig = 0;
    while (sigwait(&FSet, &sig) != 0) {
    }
    // Until the server listens the library's stop does nothing: it is asked
    // again until the listener has ended.
    for (;;) {
      {
        std::lock_guard<std::mutex> g(FLock);
        FStop = true;
        if (FServer && FServer->is_running()) FServer->stop();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  sigset_t FSet;
  std::mutex FLock;
  TSrvHttp* FServer = nullptr;
  bool FStop = false;
};

int Usage() {
  std::cerr << "usage: hengsuan-server [--port N] [--data FOLDER] [--files FOLDER] [--shipped FILE] "
               "[--templates FOLDER]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // never destroyed: its thread may still look at it while the process ends
  static TStopSignals& stops = *new TStopSignals;
  // Few malloc arenas for many request threads, so that freed memory can go
  // back to the system.
  mallopt(M_ARENA_MAX, 2);
  int port = cDefaultServerPort;
  std::string data = TSQLiteDB::ProgramFolder() + "server-data";
  std::string files;
  std::string shipped;
  std::string templates = TSQLiteDB::ProgramFolder() + "templates";
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return Usage();
    if (a == "--port") {
      char* end = nullptr;
      long p = std::strtol(argv[++i], &end, 10);
      if (!end || *end || p < 0 || p > 65535) return Usage();
      port = static_cast<int>(p);
    } else if (a == "--data") {
      data = argv[++i];
    } else if (a == "--files") {
      files = argv[++i];
    } else if (a == "--shipped") {
      shipped = argv[++i];
    } else if (a == "--templates") {
      templates = argv[++i];
    } else {
      return Usage();
    }
  }
  if (files.empty()) files = (std::filesystem::path(data) / "fileddll").string();
  SrvSetFilesFolder(files);
  // A console that went away (a closed pipe) must not end the server when it
  // prints a code.
  std::signal(SIGPIPE, SIG_IGN);
  // The largest count of open files allowed: every connection read side by
  // side holds one.
  rlimit open{};
  if (getrlimit(RLIMIT_NOFILE, &open) == 0 && open.rlim_cur < open.rlim_max) {
    open.rlim_cur = open.rlim_max;
    setrlimit(RLIMIT_NOFILE, &open);
  }

  try {
    // The port first: a second server on a port in use stops before it
    // touches its data folder.
    const std::string host = "127.0.0.1";
    TSrvHttp server;
    const int bound = server.Bind(host, port);
    if (bound <= 0) {
      const std::string where = host + ":" + std::to_string(port);
      std::cerr << "hengsuan-server: "
                << (TSrvHttp::PortTaken(host, port) ? "端口 " + where + " 已被占用，服务未启动"
                                                    : "无法在 " + where + " 上监听，服务未启动")
                << std::endl;
      return 1;
    }
    TSrvStore store(data, shipped);
    SrvPreparePasswords(store);
    SrvSeedDemo(store);
    SrvSeedDemoCrm(store);
    SrvPrepareWelfare(store);
    SrvPrepareSync(store);
    TSrvRoutes routes(store);
    RegisterSrvRoutes(routes);
    server.Serve(routes, files, templates);

    std::cout << "hengsuan-server listening on " << host << ":" << bound << std::endl;
    stops.Serve(server);
  } catch (const std::exception& e) {
    std::cerr << "hengsuan-server: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
