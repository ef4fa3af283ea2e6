#pragma once
// A TCP socket on 127.0.0.1 for tests of the network check (header only):
// listening (connects are accepted by the system), or with a full backlog
// (further connects get no answer, so a check of it hangs until its
// time-out). For a port where nothing listens, see TRefusingPort.

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/RefusingPort.h"

class TLocalPort {
 public:
  explicit TLocalPort(bool fullBacklog) : FFd(BindLoopbackSocket(FPort)) {
    ::listen(FFd, fullBacklog ? 0 : 16);
    if (fullBacklog) {  // one pending connection fills a backlog of 0
      sockaddr_in a{};
      a.sin_family = AF_INET;
      a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      a.sin_port = htons(static_cast<uint16_t>(FPort));
      int c = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      ::connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a);
      FClients.push_back(c);
    }
  }
  ~TLocalPort() {
    for (int c : FClients) ::close(c);
    ::close(FFd);
  }
  TLocalPort(const TLocalPort&) = delete;
  TLocalPort& operator=(const TLocalPort&) = delete;
  std::string Host() const { return "127.0.0.1:" + std::to_string(FPort); }

 private:
  int FPort = 0;
  int FFd;
  std::vector<int> FClients;
};
