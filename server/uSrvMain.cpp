// hengsuan-server: the stand-in for the company server. It listens on
// 127.0.0.1 only and answers the requests of the client's server link on the
// endpoint path, and serves plain downloads under "/2019/fileddll/".
//
//   hengsuan-server [--port N] [--data FOLDER] [--files FOLDER]
//
// --port 0 picks a free port. Once listening it prints one line
// "hengsuan-server listening on 127.0.0.1:<port>" to standard output.

#include <httplib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/uSQLiteDB.h"
#include "core/uServerDB.h"
#include "uSrvLogon.h"
#include "uSrvRoutes.h"
#include "uSrvStore.h"

namespace {

httplib::Server* gServer = nullptr;

void OnSignal(int) {
  if (gServer) gServer->stop();
}

int Usage() {
  std::cerr << "usage: hengsuan-server [--port N] [--data FOLDER] [--files FOLDER]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int port = cDefaultServerPort;
  std::string data = TSQLiteDB::ProgramFolder() + "server-data";
  std::string files;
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
    } else {
      return Usage();
    }
  }
  if (files.empty()) files = (std::filesystem::path(data) / "fileddll").string();

  try {
    TSrvStore store(data);
    SrvSeedDemo(store);
    TSrvRoutes routes(store);
    RegisterSrvRoutes(routes);

    httplib::Server server;
    // The body is read here, not by the library: it refuses URL-encoded forms
    // above a few kilobytes, and an upload of changed rows is far larger.
    server.Post(std::string(cServerPath),
                [&routes](const httplib::Request&, httplib::Response& res, const httplib::ContentReader& read) {
                  std::string body;
                  read([&body](const char* data, size_t length) {
                    body.append(data, length);
                    return true;
                  });
                  res.set_content(routes.HandleBody(body), "text/html; charset=utf-8");
                });
    std::filesystem::create_directories(files);
    std::string mount(cServerFilePath);
    mount.pop_back();  // the mount point without its trailing "/"
    server.set_mount_point(mount, files);

    int bound = port;
    if (port == 0) {
      bound = server.bind_to_any_port("127.0.0.1");
    } else if (!server.bind_to_port("127.0.0.1", port)) {
      bound = -1;
    }
    if (bound <= 0) {
      std::cerr << "hengsuan-server: cannot listen on 127.0.0.1:" << port << "\n";
      return 1;
    }
    gServer = &server;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::cout << "hengsuan-server listening on 127.0.0.1:" << bound << std::endl;
    server.listen_after_bind();
    gServer = nullptr;
  } catch (const std::exception& e) {
    std::cerr << "hengsuan-server: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
