#pragma once
// Starts the real hengsuan-server of the program folder as a child process on
// a free port of 127.0.0.1, with a data folder of its own, and stops it; and
// the requests tests and benchmarks send it besides the client's own (a form
// built by hand, a raw connection, bodies and fields past the caps).

#include <httplib.h>
#include <fcntl.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/uEncrypt.h"
#include "core/uServerDB.h"
#include "core/uSuperObject.h"
#include "server/uSrvRoutes.h"
#include "support/TestDB.h"

class TSrvProcess {
 public:
  explicit TSrvProcess(std::string dataFolder) : FData(std::move(dataFolder)) {}
  virtual ~TSrvProcess() { TSrvProcess::Stop(); }
  TSrvProcess(const TSrvProcess&) = delete;
  TSrvProcess& operator=(const TSrvProcess&) = delete;

  static std::string Binary() { return TestProgramDir() + "/hengsuan-server"; }

  // Starts the server (on the given port, 0: a free one) and waits for its
  // "listening" line. With fullConsole its console is left unread from then
  // on, and full: a pipe that takes nothing more.
  void Start(int port = 0, bool fullConsole = false) {
    Stop();
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    const std::string bin = Binary(), portText = std::to_string(port), shipped = BuiltDBFile();
    // The server dies with the test process, also when that dies by a signal
    // or is killed: an orphan would keep the suite's output (its stderr) open
    // and the suite waiting for it. The kernel sends the signal when the
    // thread that forked ends, so only a server started on the main thread
    // is tied so (the servers of the tests are; one started on a passing
    // thread would die with that thread).
    const pid_t parent = getpid();
    const bool tie = gettid() == parent;
    FPid = fork();
    if (FPid == 0) {
      if (tie && (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)) _exit(127);
      dup2(fds[1], 1);
      close(fds[0]);
      close(fds[1]);
      execl(bin.c_str(), bin.c_str(), "--port", portText.c_str(), "--data", FData.c_str(), "--shipped",
            shipped.c_str(), (char*)nullptr);
      _exit(127);
    }
    // the line alone is read, a byte at a time, so that nothing behind it
    // is taken from the pipe
    std::string text;
    for (char c = 0; c != '\n' && ::read(fds[0], &c, 1) == 1;) text += c;
    const bool got = !text.empty() && text.back() == '\n';
    if (fullConsole && got) {
      // an empty pipe filled to its size: the write does not wait
      const int size = fcntl(fds[1], F_GETPIPE_SZ);
      const std::string fill(size > 0 ? size : 65536, '.');
      if (::write(fds[1], fill.data(), fill.size()) != static_cast<ssize_t>(fill.size()))
        throw std::runtime_error("console not filled");
      FConsole = fds[0];
    } else {
      close(fds[0]);
    }
    close(fds[1]);
    const size_t colon = text.rfind(':');
    if (!got || colon == std::string::npos) {
      Stop();
      throw std::runtime_error("hengsuan-server did not start: " + bin);
    }
    FPort = std::stoi(text.substr(colon + 1));
  }

  // Stops the server (a stand-in that the client is pointed at also turns the
  // client away from it).
  virtual void Stop() {
    if (FConsole >= 0) close(FConsole);
    FConsole = -1;
    if (FPid <= 0) return;
    kill(FPid, SIGTERM);
    kill(FPid, SIGCONT);  // a paused server must wake up to end
    int status = 0;
    for (int i = 0; i < 500 && waitpid(FPid, &status, WNOHANG) == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (waitpid(FPid, &status, WNOHANG) == 0) {
      kill(FPid, SIGKILL);
      waitpid(FPid, &status, 0);
    }
    FPid = -1;
  }

  // Sends SIGTERM and waits up to hang for the server to end by itself;
  // whether it did, with exit status 0 (else Stop ends it by force).
  bool Terminate(std::chrono::seconds hang) {
    if (FPid <= 0) return false;
    kill(FPid, SIGTERM);
    const auto until = std::chrono::steady_clock::now() + hang;
    int status = 0;
    while (waitpid(FPid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() >= until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    FPid = -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  // Freezes the server: connections still complete in the kernel's backlog,
  // but nothing is answered until Resume.
  void Pause() {
    if (FPid > 0) kill(FPid, SIGSTOP);
  }
  void Resume() {
    if (FPid > 0) kill(FPid, SIGCONT);
  }

  bool Running() const { return FPid > 0; }
  pid_t Pid() const { return FPid; }
  int Port() const { return FPort; }
  std::string HostPort() const { return "127.0.0.1:" + std::to_string(FPort); }
  const std::string& DataFolder() const { return FData; }

 private:
  std::string FData;
  pid_t FPid = -1;
  int FPort = 0;
  int FConsole = -1;  // the unread console's end kept open
};

// The last code the server "sent" to a number for a purpose (its outbox
// file), "" when none.
inline std::string SrvSentCode(const TSrvProcess& srv, const std::string& phone, const std::string& purpose) {
  std::ifstream f(std::filesystem::path(srv.DataFolder()) / "sms-outbox.txt");
  std::string code;
  for (std::string line; std::getline(f, line);) {
    // date time, number, purpose, code: tab-separated
    const size_t a = line.find('\t'), b = line.find('\t', a + 1), c = line.find('\t', b + 1);
    if (c != std::string::npos && line.substr(a + 1, b - a - 1) == phone && line.substr(b + 1, c - b - 1) == purpose)
      code = line.substr(c + 1);
  }
  return code;
}

// The peak resident memory of a process so far (VmHWM), in kB; -1 when unknown.
inline long PeakKb(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(f, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

// The resident memory of a process now (VmRSS), in kB; -1 when unknown.
inline long RssKb(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(f, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

// Starts the peak of a process anew at its present resident memory; false
// when the system does not let it.
inline bool ResetPeak(pid_t pid) {
  std::ofstream f("/proc/" + std::to_string(pid) + "/clear_refs");
  return static_cast<bool>(f << "5" << std::flush);
}

// A raw TCP connection to a server on 127.0.0.1, for the clients that
// misbehave. A send or a read that waits longer than the hang time-out fails.
class TRawConn {
 public:
  static constexpr std::chrono::seconds cHangTime{120};

  // source: the address of 127.0.0.0/8 the connection comes from (the
  // server tells its clients apart by it); 127.0.0.1 when none.
  explicit TRawConn(int port, const char* source = nullptr) {
    FSock = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    timeval hang{cHangTime.count(), 0};
    setsockopt(FSock, SOL_SOCKET, SO_SNDTIMEO, &hang, sizeof hang);
    setsockopt(FSock, SOL_SOCKET, SO_RCVTIMEO, &hang, sizeof hang);
    if (source) {
      sockaddr_in from{};
      from.sin_family = AF_INET;
      if (inet_pton(AF_INET, source, &from.sin_addr) != 1 ||
          ::bind(FSock, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0) {
        ::close(FSock);
        FSock = -1;
        return;
      }
    }
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(FSock, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
      ::close(FSock);
      FSock = -1;
    }
  }
  ~TRawConn() {
    if (FSock >= 0) ::close(FSock);
  }
  TRawConn(const TRawConn&) = delete;
  TRawConn& operator=(const TRawConn&) = delete;

  bool Connected() const { return FSock >= 0; }
  // Sends all of the text; false when the connection failed first.
  bool Send(const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
      const ssize_t n = ::send(FSock, text.data() + done, text.size() - done, MSG_NOSIGNAL);
      if (n <= 0) return false;
      done += static_cast<size_t>(n);
    }
    return true;
  }
  // Whether the server has closed the connection, not waiting; what it sent
  // meanwhile is kept (Received).
  bool ClosedByServer() {
    if (FClosed) return true;
    for (;;) {
      pollfd p{FSock, POLLIN, 0};
      if (::poll(&p, 1, 0) <= 0) return false;
      char buf[4096];
      const ssize_t n = ::recv(FSock, buf, sizeof buf, MSG_DONTWAIT);
      if (n <= 0) return FClosed = true;
      FReceived.append(buf, static_cast<size_t>(n));
    }
  }
  // Everything the server sends until it closes the connection (Closed), or
  // until the hang time-out.
  const std::string& ReadAll(std::chrono::steady_clock::duration hang = cHangTime) {
    const auto until = std::chrono::steady_clock::now() + hang;
    char buf[16384];
    while (!FClosed) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
      pollfd p{FSock, POLLIN, 0};
      if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) break;
      const ssize_t n = ::recv(FSock, buf, sizeof buf, 0);
      if (n <= 0)
        FClosed = true;
      else
        FReceived.append(buf, static_cast<size_t>(n));
    }
    return FReceived;
  }
  bool Closed() const { return FClosed; }
  const std::string& Received() const { return FReceived; }

 private:
  int FSock = -1;
  bool FClosed = false;
  std::string FReceived;
};

// The head of a POST to the endpoint with the header that tells its length.
inline std::string SrvRequestHead(const std::string& lengthHeader) {
  return "POST " + std::string(cServerPath) +
         " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n" + lengthHeader +
         "\r\n\r\n";
}

// The "val" of an HTTP answer whose body is a packed envelope; a null
// reference when it is none.
inline ISuperObject SrvAnswerVal(const std::string& http) {
  const size_t at = http.find("\r\n\r\n");
  if (at == std::string::npos) return ISuperObject();
  ISuperObject env = ISuperObject::Parse(UnZipBase64(http.substr(at + 4)).value_or(""));
  return env && env.IsObject() ? env.O("val") : ISuperObject();
}

// A form body posted whole over a connection of its own from a source
// address (see TRawConn); the connection, its answer still to be read.
inline std::unique_ptr<TRawConn> SrvSendFrom(int port, const char* source, const std::string& body) {
  auto c = std::make_unique<TRawConn>(port, source);
  if (c->Connected())
    c->Send(SrvRequestHead("Content-Length: " + std::to_string(body.size())) + body);
  return c;
}

// The "ResultMess" of an HTTP answer whose body is a packed envelope.
inline std::string SrvAnswerMess(const std::string& http) {
  const size_t at = http.find("\r\n\r\n");
  if (at == std::string::npos) return "(no answer)";
  ISuperObject env = ISuperObject::Parse(UnZipBase64(http.substr(at + 4)).value_or(""));
  return env && env.IsObject() ? env.O("val").S("ResultMess") : "(not an envelope)";
}

// A body without a length sent in chunks of a megabyte until the server
// stops taking it or `most` bytes are sent; the bytes sent.
inline size_t SrvSendChunked(TRawConn& conn, size_t most) {
  if (!conn.Send(SrvRequestHead("Transfer-Encoding: chunked"))) return 0;
  const std::string chunk = "100000\r\n" + std::string(1 << 20, 'a') + "\r\n";
  size_t sent = 0;
  while (sent < most && conn.Send(chunk)) sent += 1 << 20;
  return sent;
}

// The "Data" of requests that unpack to far more than they weigh, each sent
// to a route and with the refusal it gets: a packed field that inflates past
// the cap of the synchronisation or of a logon, one whose values would cost
// far more parsed than their text, and one of arrays nested without end.
struct TSrvBomb {
  const char* What;
  const char* Fun;  // of "DataServerSync", or "Logon" of "LogonDBSave"
  std::string Data;
  std::string Mess;
};
inline std::string SrvNestingBomb(size_t bytes) { return std::string(bytes / 2, '[') + std::string(bytes / 2, ']'); }
inline std::vector<TSrvBomb> SrvBombs() {
  std::string values = "{\"Data\":{\"c_customer\":[";
  for (int i = 0; i < 5000000; ++i) values += "0,";
  values += "0]}}";
  return {{"200 MiB of blanks", "DataSync", std::string(200 << 20, ' ') + "{}", cMsgSrvDataTooLarge},
          {"a logon of a megabyte", "Logon", std::string(1 << 20, ' ') + "{}", SrvDataTooLargeMess(cSrvSmallData)},
          {"five million values", "DataSync", std::move(values), cMsgSrvTooManyItems},
          {"63 MB of nested arrays", "DataSync", SrvNestingBomb(63 << 20), cMsgSrvTooDeep},
          {"nested arrays at a logon", "Logon", SrvNestingBomb(60000), cMsgSrvTooDeep}};
}

// The synchronisation data of `n` new partners, as one upload carries them.
inline std::string SrvPartnersUpload(int n) {
  std::string rows;
  for (int i = 0; i < n; ++i) {
    char id[40];
    std::snprintf(id, sizeof id, "E%031d", i);
    rows += std::string(i ? "," : "") + "{\"cn_ID\":\"" + id + "\",\"cn_Code\":\"P" + std::to_string(i) +
            "\",\"cn_Name\":\"上传客户" + std::to_string(i) + "\",\"cn_IsCust\":1,\"State\":1}";
  }
  return "{\"LT\":0,\"Data\":{\"c_customer\":[" + rows + "]}}";
}

// A form value: every byte but letters and digits percent-encoded.
inline std::string FormValue(const std::string& s) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (std::isalnum(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// The form body of a request, with its "Data" given as JSON text (so that a
// test can send bytes that no JSON writer makes).
inline std::string SrvForm(const std::string& path, const std::string& fun, const std::string& dataJson,
                           const std::string& key = "") {
  return "Key=" + FormValue(ZipBase64(EncryptStr(key))) + "&Path=" + FormValue(ZipBase64(EncryptStr(path))) +
         "&Fun=" + FormValue(ZipBase64(EncryptStr(fun))) + "&Data=" + FormValue(ZipBase64(dataJson));
}

// The form of a bomb.
inline std::string SrvBombForm(const TSrvBomb& b) {
  return std::string(b.Fun) == "Logon" ? SrvForm("LogonDBSave", "Logon", b.Data)
                                       : SrvForm("DataServerSync", b.Fun, b.Data);
}

// Posts a form body; the unpacked envelope text ("" when there is no answer).
inline std::string SrvPostBody(const TSrvProcess& srv, const std::string& body, int timeoutSeconds = 120) {
  httplib::Client cli("127.0.0.1", srv.Port());
  cli.set_read_timeout(timeoutSeconds, 0);
  cli.set_write_timeout(timeoutSeconds, 0);
  auto res = cli.Post(std::string(cServerPath), body, "application/x-www-form-urlencoded");
  if (!res) return "";
  return UnZipBase64(res->body).value_or("");
}

// The "val" of the answer to a request; a null reference when there is none.
inline ISuperObject SrvPost(const TSrvProcess& srv, const std::string& path, const std::string& fun,
                            const std::string& dataJson, const std::string& key = "") {
  ISuperObject env = ISuperObject::Parse(SrvPostBody(srv, SrvForm(path, fun, dataJson, key)));
  return env && env.IsObject() ? env.O("val") : ISuperObject();
}

// The identity ("Key") of a logon reply and the password typed at the
// logon, as the client builds it: the password as the logon carried it.
inline std::string SrvIdentity(const ISuperObject& reply, const std::string& pass) {
  ISuperObject id = ISuperObject::Object();
  id.SetI("E", reply.O("AccUnt").I("acc_ID"));
  id.SetS("U", reply.O("User").S("us_CNID"));
  id.SetI("B", reply.O("AccBook").I("ab_ID"));
  id.SetI("A", reply.O("Afflt").I("af_ID"));
  id.SetS("P", EncryptStr(pass));
  id.SetS("I", "");
  return id.AsJSon();
}

// The logon request of the logon dialog for a company account, book, branch,
// user and the password as typed.
inline ISuperObject SrvLogonRequest(const std::string& account, const std::string& user, const std::string& pass,
                                    bool isPass = true, const std::string& book = "默认账套",
                                    const std::string& aff = "总部") {
  ISuperObject r = ISuperObject::Object();
  r.SetS("Logon", "Logon");
  r.SetS("acc_Lname", account);
  r.SetS("ab_Name", book);
  r.SetS("af_Name", aff);
  r.SetS("UserName", user);
  r.SetS("UserPass", EncryptStr(pass));
  r.SetB("IsPass", isPass);
  r.SetI("VarNum", 126);
  return r;
}

// The largest resident memory of a process seen while it is watched (its
// resident memory looked at every few milliseconds from a thread), in kB.
class TRssWatch {
 public:
  explicit TRssWatch(pid_t pid) : FThread([this, pid] {
    while (!FDone) {
      const long kb = RssKb(pid);
      if (kb > FPeak) FPeak = kb;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }) {}
  ~TRssWatch() { Stop(); }
  long Stop() {
    FDone = true;
    if (FThread.joinable()) FThread.join();
    return FPeak;
  }

 private:
  std::atomic<bool> FDone{false};
  std::atomic<long> FPeak{0};
  std::thread FThread;
};

// A mix of hostile requests sent at once: bodies of the largest size, and
// packed "Data" that inflates just under the cap to blanks, to values past
// their bound and to nested arrays. Built once; Run sends n of them, each
// from a thread of its own, and answers their refusals.
class TSrvHostileMix {
 public:
  TSrvHostileMix() : FLargest(cSrvMaxBody, 'a') {
    std::string values = "{\"Data\":{\"c_customer\":[";
    for (int i = 0; i < 14000000; ++i) values += "0,";
    values += "0]}}";
    FForms = {SrvForm("DataServerSync", "DataSync", std::string(60 << 20, ' ') + "{}"),
              SrvForm("DataServerSync", "DataSync", values),
              SrvForm("DataServerSync", "DataSync", SrvNestingBomb(63 << 20))};
  }

  std::vector<std::string> Run(const TSrvProcess& srv, int n) const {
    std::mutex lock;
    std::vector<std::string> refusals;
    std::vector<std::thread> hostile;
    for (int i = 0; i < n; ++i)
      hostile.emplace_back([&, i] {
        std::string mess;
        if (i % 4 == 0) {
          TRawConn c(srv.Port());
          if (c.Send(SrvRequestHead("Content-Length: " + std::to_string(FLargest.size())))) c.Send(FLargest);
          mess = SrvAnswerMess(c.ReadAll());
        } else {
          mess = ISuperObject::Parse(SrvPostBody(srv, FForms[i % 4 - 1])).O("val").S("ResultMess");
        }
        std::lock_guard<std::mutex> g(lock);
        refusals.push_back(mess);
      });
    for (std::thread& t : hostile) t.join();
    return refusals;
  }

 private:
  std::string FLargest;
  std::vector<std::string> FForms;
};
