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

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/uSQLiteDB.h"
#include "core/uServerDB.h"
#include "uSrvHttp.h"
#include "uSrvLogon.h"
#include "uSrvRoutes.h"
#include "uSrvStore.h"
#include "uSrvUpdate.h"

namespace {

TSrvHttp* gServer = nullptr;

void OnSignal(int) {
  if (gServer) gServer->stop();
}

int Usage() {
  std::cerr << "usage: hengsuan-server [--port N] [--data FOLDER] [--files FOLDER] [--shipped FILE] "
               "[--templates FOLDER]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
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
    SrvSeedDemo(store);
    TSrvRoutes routes(store);
    RegisterSrvRoutes(routes);
    server.Serve(routes, files, templates);

    gServer = &server;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::cout << "hengsuan-server listening on " << host << ":" << bound << std::endl;
    server.listen_after_bind();
    gServer = nullptr;
  } catch (const std::exception& e) {
    std::cerr << "hengsuan-server: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
