#pragma once
// A TCP port on 127.0.0.1 that this process holds and nobody answers on: the
// socket is bound but never listens, so every connect is refused at once and
// no other program can take the port while it is held (header only).

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

class TRefusingPort {
 public:
  TRefusingPort() {
    FFd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(FFd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(FFd, reinterpret_cast<sockaddr*>(&a), &len);
    FPort = ntohs(a.sin_port);
  }
  ~TRefusingPort() { ::close(FFd); }
  TRefusingPort(const TRefusingPort&) = delete;
  TRefusingPort& operator=(const TRefusingPort&) = delete;
  int Port() const { return FPort; }
  std::string Host() const { return "127.0.0.1:" + std::to_string(FPort); }

 private:
  int FFd = -1;
  int FPort = 0;
};
