#pragma once
// A port of 127.0.0.1 where no server is, for tests of a client that finds
// none (header only): a socket bound to a free port and never listening, so
// that every connect to it is refused at once. The socket holds the port
// until the destructor closes it, and it is bound without SO_REUSEADDR, so
// that no other socket (another test's server among them) can take the port
// meanwhile, as one could take a port that was merely freed.

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

// A TCP socket bound to a free port of 127.0.0.1 (not listening); its port in
// zPort. Throws when none can be had.
inline int BindLoopbackSocket(int& zPort) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
    if (fd >= 0) ::close(fd);
    throw std::runtime_error("no free port on 127.0.0.1");
  }
  zPort = ntohs(a.sin_port);
  return fd;
}

class TRefusingPort {
 public:
  TRefusingPort() : FFd(BindLoopbackSocket(FPort)) {}
  ~TRefusingPort() { ::close(FFd); }
  TRefusingPort(const TRefusingPort&) = delete;
  TRefusingPort& operator=(const TRefusingPort&) = delete;

  int Port() const { return FPort; }
  // "127.0.0.1:<port>", as the client's server host is set.
  std::string Host() const { return "127.0.0.1:" + std::to_string(FPort); }

 private:
  int FPort = 0;
  int FFd;
};
