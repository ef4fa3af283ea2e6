/*
 * Tests whether the server host accepts a TCP connect and passes the result to the logon context
 * through hooks. CheckNet times PingHost, which resolves the name and repeats TcpAnswers until one
 * connect succeeds or the tries run out. ReportNet then turns the time into a rating and quality
 * words and stores them. StartCheckNet runs this on a detached thread, counted in gChecksRunning
 * until it ends.
 */
#include "uTimeCheckNet.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <mutex>
#include <thread>

#include "core/uHook.h"
#include "uServerDB.h"
#include "uThreadStart.h"

namespace {

THook<void(const TNetState&)> gStore;
THook<bool()> gIsIntranet;
THook<void(int)> gTry;
std::atomic<int> gChecksRunning{0};

constexpr int cTries = 3;

class TSocket {
 public:
  explicit TSocket(int fd) : fd_(fd) {}
  ~TSocket() {
    if (fd_ >= 0) ::close(fd_);
  }
  TSocket(const TSocket&) = delete;
  TSocket& operator=(const TSocket&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Takes the first IPv4 address found and leaves out unchanged on failure. The timeout given to
// PingHost bounds each connect, not this lookup.
bool ResolveIPv4(const std::string& name, in_addr& out) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  addrinfo* res = nullptr;
  if (getaddrinfo(name.c_str(), nullptr, &hints, &res) != 0 || !res) return false;
  out = reinterpret_cast<sockaddr_in*>(res->ai_addr)->sin_addr;
  freeaddrinfo(res);
  return true;
}

// One TCP connect: true when the server accepted it within the time. A
// refused connect is a host whose server is not running: nothing there
// serves this client, so it is no answer.
bool TcpAnswers(const in_addr& addr, int port, int timeoutMs) {
  TSocket s(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (s.fd() < 0) return false;
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_addr = addr;
  to.sin_port = htons(static_cast<uint16_t>(port));
  if (::connect(s.fd(), reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) return true;
  if (errno != EINPROGRESS) return false;
  // The connect is still under way. The socket becomes writable when it succeeds and also when it
  // fails, so SO_ERROR must tell which; a refusal leaves err non-zero.
  pollfd p{s.fd(), POLLOUT, 0};
  if (::poll(&p, 1, timeoutMs) <= 0) return false;
  int err = 0;
  socklen_t len = sizeof err;
  if (::getsockopt(s.fd(), SOL_SOCKET, SO_ERROR, &err, &len) != 0) return false;
  return err == 0;
}

}  // namespace

void SetNetReportHooks(std::function<void(const TNetState&)> store, std::function<bool()> isIntranetClient) {
  gStore.Set(std::move(store));
  gIsIntranet.Set(std::move(isIntranetClient));
}

void SetNetTryHook(std::function<void(int zTry)> onTry) { gTry.Set(std::move(onTry)); }

std::string NetQualityMess(double ms) {
  // The fraction is dropped before comparing, so 80.9 counts as 80 and still gets the best words.
  double t = std::trunc(ms);
  if (t == -2) return "内网站点";
  if (t < 0) return "网络断开";
  if (t <= 80) return "网络通畅";
  if (t <= 120) return "网络较好";
  if (t <= 200) return "网络一般";
  if (t <= 300) return "网络较慢";
  if (t <= 800) return "网络缓慢";
  return "网络断开";
}

double NetRating(double ms) {
  if (ms < 0) return 0;
  // Up to 50 ms rates 100, 200 ms rates 50 and 350 ms rates 0; slower times give negative ratings.
  return (1 - std::max(ms - 50, 0.0) / 300) * 100;
}

void ReportNet(bool reached, double ms) {
  const std::function<void(const TNetState&)> store = gStore.Get();
  if (!store) return;
  TNetState st;
  // An intranet client is stored as not reached whatever the test found; -2 then selects the
  // intranet words and the rating 0.
  if (gIsIntranet.CallOr(false)) {
    st.CurrentNet = false;
    ms = -2;
  } else {
    st.CurrentNet = reached;
    if (!reached) ms = -1;
  }
  st.CurrentNetSpeed = NetRating(ms);
  st.CurrentNetMess = NetQualityMess(ms);
  store(st);
}

bool PingHost(const std::string& host, int timeoutMs, bool skipReport) {
  try {
    std::string name;
    int port = 0;
    SplitHostPort(host, name, port, ServerPort());
    in_addr addr{};
    if (name.empty() || !ResolveIPv4(name, addr)) return false;
    bool result = false;
    for (int i = 0; !result && i < cTries; ++i) {
      gTry.Run(i + 1);
      result = TcpAnswers(addr, port, timeoutMs);
    }
    // The time 0 gives a reached host the rating 100; for a failed test ReportNet replaces it with
    // -1.
    if (!skipReport) ReportNet(result, 0);
    return result;
  } catch (...) {
    return false;
  }
}

bool CheckNet(double& ms) {
  try {
    auto t0 = std::chrono::steady_clock::now();
    // PingHost must not report here, or it would store the time 0 first. The measured span
    // includes the name lookup and failed tries. An unresolvable host, which PingHost leaves
    // unreported, is recorded below as not reached.
    bool result = PingHost(ServerHost(), 5000, true);
    ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    ReportNet(result, ms);
    return result;
  } catch (...) {
    return false;
  }
}

void TTimeCheckNet::Execute() {
  double ms = 0;
  CheckNet(ms);
}

int TTimeCheckNet::RunningCount() { return gChecksRunning.load(); }

void StartCheckNet() {
  // Counted before the thread exists, so RunningCount includes a check that has not begun; the
  // catch takes the count back when no thread could be made.
  ++gChecksRunning;
  try {
    std::thread([] {
      BeginEngineThread("net check");
      TTimeCheckNet::Execute();
      --gChecksRunning;
    }).detach();
  } catch (...) {
    --gChecksRunning;
  }
}
