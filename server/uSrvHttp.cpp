#include "uSrvHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <semaphore>
#include <thread>
#include <vector>

#include "core/uServerDB.h"
#include "core/uThreadStart.h"
#include "uSrvBudget.h"
#include "uSrvRoutes.h"
#include "uSrvSpare.h"
#include "uSrvStore.h"

namespace {

using TClock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// What a refused body may still leave unread when the connection closes: read
// and dropped, so that the peer gets the answer instead of a reset.
constexpr size_t cLingerBytes = 1 << 20;
constexpr milliseconds cLingerTime{500};

// A waiting time in whole milliseconds for poll(), never negative; rounded
// up, so that a wait until a deadline does not end before it.
int PollMs(TClock::duration d) {
  const auto ms = std::chrono::ceil<milliseconds>(d).count();
  return ms <= 0 ? 0 : static_cast<int>(std::min<long long>(ms, 60000));
}

bool WaitFor(int sock, short events, TClock::duration wait) {
  pollfd p{sock, events, 0};
  int r;
  do {
    r = poll(&p, 1, PollMs(wait));
  } while (r < 0 && errno == EINTR);
  return r > 0 && (p.revents & (events | POLLHUP)) != 0;
}

void AddressOf(int sock, bool peer, std::string& ip, int& port) {
  sockaddr_storage a{};
  socklen_t len = sizeof a;
  if ((peer ? getpeername(sock, reinterpret_cast<sockaddr*>(&a), &len)
            : getsockname(sock, reinterpret_cast<sockaddr*>(&a), &len)) != 0)
    return;
  char text[INET6_ADDRSTRLEN] = {0};
  if (a.ss_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(&a);
    inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
    port = ntohs(v4->sin_port);
  } else if (a.ss_family == AF_INET6) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&a);
    inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
    port = ntohs(v6->sin6_port);
  }
  ip = text;
}

// The connection of one request, read against its deadlines: a read waits at
// most the idle time, and none waits past the deadline of the head, of the
// whole request, or (in the body) of its least rate.
class TConnStream : public httplib::Stream {
 public:
  explicit TConnStream(int sock) : FSock(sock), FAccepted(TClock::now()) {}

  // The body begins: from now on its least rate holds.
  void BodyBegins() {
    FInBody = true;
    FBodyStart = TClock::now();
    FBodyBytes = 0;
  }
  bool Late() const { return TClock::now() >= Deadline(); }

  bool is_readable() const override { return FPos < FLen || WaitFor(FSock, POLLIN, ReadWait()); }
  bool is_writable() const override { return WaitFor(FSock, POLLOUT, cSrvIdleTime); }

  ssize_t read(char* ptr, size_t size) override {
    if (FPos >= FLen) {
      if (Late() || !WaitFor(FSock, POLLIN, ReadWait())) return -1;
      if (size >= sizeof FBuf) return Counted(Recv(ptr, size));
      const ssize_t n = Recv(FBuf, sizeof FBuf);
      if (n <= 0) return n;
      FPos = 0;
      FLen = static_cast<size_t>(n);
    }
    const size_t n = std::min(size, FLen - FPos);
    std::memcpy(ptr, FBuf + FPos, n);
    FPos += n;
    return Counted(static_cast<ssize_t>(n));
  }

  // The answer is to go out only after a pause: what is written is kept
  // (Deferred) for the delayed answers to send, and the reading thread is free.
  void Defer(TClock::duration pause) {
    FDeferred = true;
    FDue = TClock::now() + pause;
  }
  bool Deferred() const { return FDeferred; }
  TClock::time_point Due() const { return FDue; }
  std::string TakeKept() { return std::move(FKept); }

  ssize_t write(const char* ptr, size_t size) override {
    if (FDeferred) {
      FKept.append(ptr, size);
      return static_cast<ssize_t>(size);
    }
    if (!WaitFor(FSock, POLLOUT, cSrvIdleTime)) return -1;
    ssize_t n;
    do {
      n = send(FSock, ptr, size, MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    return n;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(FSock, true, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(FSock, false, ip, port); }
  socket_t socket() const override { return FSock; }

 private:
  // The earliest deadline now: the whole request's; the head's; in the body,
  // the moment its bytes so far fall behind the least rate.
  TClock::time_point Deadline() const {
    TClock::time_point d = FAccepted + cSrvRequestTime;
    if (!FInBody) return std::min(d, FAccepted + cSrvHeadTime);
    const auto earned = std::chrono::duration_cast<TClock::duration>(
        std::chrono::duration<double>(static_cast<double>(FBodyBytes) / cSrvMinRate));
    return std::min(d, FBodyStart + cSrvBodyGrace + earned);
  }
  TClock::duration ReadWait() const {
    return std::min<TClock::duration>(cSrvIdleTime, Deadline() - TClock::now());
  }
  ssize_t Counted(ssize_t n) {
    if (n > 0 && FInBody) FBodyBytes += static_cast<size_t>(n);
    return n;
  }
  ssize_t Recv(char* ptr, size_t size) {
    ssize_t n;
    do {
      n = recv(FSock, ptr, size, 0);
    } while (n < 0 && errno == EINTR);
    return n;
  }

  int FSock;
  TClock::time_point FAccepted, FBodyStart{};
  bool FInBody = false;
  size_t FBodyBytes = 0;
  char FBuf[4096];
  size_t FPos = 0, FLen = 0;
  bool FDeferred = false;
  TClock::time_point FDue{};
  std::string FKept;
};

// The connection whose request the calling thread serves.
thread_local TConnStream* tConn = nullptr;

// Closes a connection after its answer: what the peer still sends is read
// and dropped for a moment, so that unread data does not turn the close into
// a reset that could destroy the answer on its way.
void LingeringClose(int sock) {
  shutdown(sock, SHUT_WR);
  const TClock::time_point until = TClock::now() + cLingerTime;
  char buf[16384];
  for (size_t dropped = 0; dropped < cLingerBytes && WaitFor(sock, POLLIN, until - TClock::now());) {
    const ssize_t n = recv(sock, buf, sizeof buf, 0);
    if (n <= 0) break;
    dropped += static_cast<size_t>(n);
  }
  close(sock);
}

// The answers sent after a pause (slow refusals), each with its connection,
// by one thread of their own: a pause holds no reading thread. At most
// cSrvMaxDelayed wait; past that a pause is spent on its reading thread.
class TDelayedAnswers {
 public:
  TDelayedAnswers() : FThread([this] { Run(); }) {}
  ~TDelayedAnswers() {
    {
      std::lock_guard<std::mutex> g(FLock);
      FStopping = true;
    }
    FWake.notify_all();
    FThread.join();
    for (const TAnswer& a : FWaiting) ::close(a.Sock);
  }

  bool HasRoom() {
    std::lock_guard<std::mutex> g(FLock);
    return FWaiting.size() < cSrvMaxDelayed;
  }
  // Takes the connection over: its answer goes out at its time, then it is closed.
  void Add(int sock, std::string answer, TClock::time_point due) {
    {
      std::lock_guard<std::mutex> g(FLock);
      FWaiting.push_back({due, sock, std::move(answer)});
      std::push_heap(FWaiting.begin(), FWaiting.end(), Later);
    }
    FWake.notify_one();
  }

 private:
  struct TAnswer {
    TClock::time_point Due;
    int Sock;
    std::string Text;
  };
  static bool Later(const TAnswer& a, const TAnswer& b) { return a.Due > b.Due; }

  void Run() {
    std::unique_lock<std::mutex> lk(FLock);
    while (!FStopping) {
      if (FWaiting.empty()) {
        FWake.wait(lk);
        continue;
      }
      if (TClock::now() < FWaiting.front().Due) {
        FWake.wait_until(lk, FWaiting.front().Due);
        continue;
      }
      std::pop_heap(FWaiting.begin(), FWaiting.end(), Later);
      TAnswer a = std::move(FWaiting.back());
      FWaiting.pop_back();
      lk.unlock();
      Send(a);
      lk.lock();
    }
  }
  // A small answer: it goes into the socket's buffer at once (a peer that
  // takes nothing is not waited for); the request was read whole, so closing
  // leaves nothing unread behind.
  static void Send(const TAnswer& a) {
    size_t done = 0;
    while (done < a.Text.size()) {
      const ssize_t n = send(a.Sock, a.Text.data() + done, a.Text.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    shutdown(a.Sock, SHUT_WR);
    char buf[4096];
    while (recv(a.Sock, buf, sizeof buf, MSG_DONTWAIT) > 0) {
    }
    ::close(a.Sock);
  }

  std::mutex FLock;
  std::condition_variable FWake;
  std::vector<TAnswer> FWaiting;  // a heap, the earliest first
  bool FStopping = false;
  std::thread FThread;
};

TDelayedAnswers& DelayedAnswers() {
  static TDelayedAnswers answers;
  return answers;
}

// The body of a request within the caps and the budget (taken from the
// ticket); false with the refusal otherwise.
bool ReadBody(const httplib::Request& req, const httplib::ContentReader& read, TSrvTicket& ticket, std::string& body,
              std::string& refusal) {
  const bool hasLength = req.has_header("Content-Length");
  size_t announced = 0;
  if (hasLength) {
    const std::string text = req.get_header_value("Content-Length");
    char* end = nullptr;
    errno = 0;
    const unsigned long long n = std::strtoull(text.c_str(), &end, 10);
    if (text.empty() || *end || errno == ERANGE || n > cSrvMaxBody) {
      refusal = cMsgSrvBodyTooLarge;
      return false;
    }
    announced = static_cast<size_t>(n);
  }
  // The budget is taken as the bytes arrive, a step ahead of them: what a
  // head announces costs nothing until it is sent, so that connections that
  // announce much and send little hold no more than a step each.
  size_t covered = 0;
  auto cover = [&](size_t size) {
    if (size <= covered) return true;
    size_t step = std::max(size - covered, cSrvBodyStep);
    if (hasLength) step = std::max(size - covered, std::min(step, announced > covered ? announced - covered : 0));
    // a body announced (or grown) past a small request's size may not use
    // the part of the budget kept for small requests
    const bool small = std::max(announced, covered + step) * cSrvBodyCost <= cSrvSmallTake;
    if (!ticket.Take(step * cSrvBodyCost, small)) return false;
    covered += step;
    if (body.capacity() < covered) {
      // a large body goes on in a buffer an earlier request left, whose pages
      // are no longer fresh
      if (covered > cSrvSmallTake)
        TSrvSpare::Server().Reserve(body, covered);
      else
        body.reserve(covered);
    }
    return true;
  };
  if (tConn) tConn->BodyBegins();
  bool tooLarge = false, busy = false;
  const bool complete = read([&](const char* data, size_t length) {
    if (body.size() + length > cSrvMaxBody) {
      tooLarge = true;
      return false;
    }
    if (!cover(body.size() + length)) {
      busy = true;
      return false;
    }
    body.append(data, length);
    return true;
  });
  if (tooLarge)
    refusal = cMsgSrvBodyTooLarge;
  else if (busy)
    refusal = cMsgSrvBusy;
  else if (!complete)
    refusal = tConn && tConn->Late() ? cMsgSrvBodyLate : cMsgSrvBadForm;
  return refusal.empty();
}

// The connections' threads: made together when the server starts listening,
// each runs the engine's start once, before its first connection.
class TSrvWorkers : public httplib::ThreadPool {
 public:
  explicit TSrvWorkers(size_t n) : httplib::ThreadPool(n) {}
  void enqueue(std::function<void()> fn) override {
    httplib::ThreadPool::enqueue([fn = std::move(fn)] {
      thread_local bool started = false;
      if (!started) {
        started = true;
        BeginEngineThread("server worker");
      }
      fn();
    });
  }
};

// Requests handled at once (each with a read connection of the store).
std::counting_semaphore<> gHandling(static_cast<std::ptrdiff_t>(cSrvMaxRequests));

}  // namespace

TSrvHttp::TSrvHttp() {
  new_task_queue = [] { return new TSrvWorkers(cSrvMaxConnections); };
  // SO_REUSEADDR alone: the library's default sets SO_REUSEPORT on Linux,
  // under which a second server would share the port with the first.
  set_socket_options([](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
}

void TSrvHttp::Serve(TSrvRoutes& routes, const std::string& filesFolder, const std::string& templatesFolder) {
  // The body is read here, not by the library: it refuses URL-encoded forms
  // above a few kilobytes, and an upload of changed rows is far larger.
  Post(std::string(cServerPath),
       [&routes](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
         TSrvTicket ticket;
         std::string body, refusal, answer;
         TClock::duration pause{};
         if (ReadBody(req, read, ticket, body, refusal)) {
           gHandling.acquire();
           try {
             answer = routes.HandleBody(std::move(body), req.remote_addr, &ticket, &pause);
           } catch (...) {
             gHandling.release();
             throw;
           }
           gHandling.release();
         } else {
           TSrvSpare::Server().Give(std::move(body));
           answer = SrvPackedRefusal(refusal);
         }
         if (pause > TClock::duration::zero()) {
           if (tConn && DelayedAnswers().HasRoom())
             tConn->Defer(pause);
           else
             std::this_thread::sleep_for(pause);
         }
         // the answer moves into the response: no copy of a large body
         res.body = std::move(answer);
         res.set_header("Content-Type", "text/html; charset=utf-8");
       });
  std::filesystem::create_directories(filesFolder);
  std::string mount(cServerFilePath);
  mount.pop_back();  // the mount point without its trailing "/"
  set_mount_point(mount, filesFolder);
  // a second folder at the same place: asked only for what the first lacks
  if (!templatesFolder.empty() && std::filesystem::is_directory(templatesFolder))
    set_mount_point(mount, templatesFolder);
}

int TSrvHttp::Bind(const std::string& host, int port) {
  int bound = port;
  if (port == 0)
    bound = bind_to_any_port(host);
  else if (!bind_to_port(host, port))
    bound = -1;
  // The library listens with a queue of five; listening again lengthens it.
  if (bound > 0 && ::listen(svr_sock_, SOMAXCONN) != 0) bound = -1;
  return bound;
}

bool TSrvHttp::PortTaken(const std::string& host, int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  if (port <= 0 || inet_pton(AF_INET, host.c_str(), &a.sin_addr) != 1) return false;
  const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  if (sock < 0) return false;
  // bound as the server binds: a port only waiting out closed connections is
  // free to it
  int yes = 1;
  setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  const bool taken =
      (::bind(sock, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(sock, 1) != 0) && errno == EADDRINUSE;
  ::close(sock);
  return taken;
}

bool TSrvHttp::process_and_close_socket(socket_t sock) {
  bool ok = false;
  {
    TConnStream strm(sock);
    tConn = &strm;
    bool closed = false;
    try {
      ok = process_request(strm, true, closed, nullptr);
    } catch (...) {
      ok = false;  // a connection that failed halfway is simply closed
    }
    tConn = nullptr;
    if (strm.Deferred()) {
      std::string answer = strm.TakeKept();
      if (ok && !answer.empty()) {
        DelayedAnswers().Add(sock, std::move(answer), strm.Due());
        return ok;
      }
    }
  }
  LingeringClose(sock);
  return ok;
}
