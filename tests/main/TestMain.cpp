// The main of every test program. Before any test runs, the process (and
// every program it starts) is pointed at a server address it holds and that
// refuses at once: a test that forgets to name its server, or clears it with
// SetServerHost(""), reaches nothing, never a developer's running server on
// the default port nor the host of the program folder's lm.ini. The local
// settings file of the program is one of the process's own (HS_LOCAL_INI in
// a temporary folder, removed at the end), so no test reads or writes the
// program folder's lm.ini. Screens are drawn offscreen, as ctest has them,
// unless the caller names a platform (QT_QPA_PLATFORM): a program started by
// hand needs no display and opens no window on one. Files of the source tree
// and of the build are found from the compiled-in source folder and from the
// program's own path (support/TestDB.h), so it runs the same from any
// working folder.
//
// A test still running after a generous hang time-out (HS_TEST_HANG_S,
// 500 s by default, below the suite's own time-out) has every thread's stack
// written to stderr and the process aborted, so a hang on a loaded machine
// says where it waited.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dirent.h>
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "support/RefusingPort.h"

namespace {

void DumpOwnStack(int) {
  void* frames[64];
  const int n = ::backtrace(frames, 64);
  char head[64];
  const int len = std::snprintf(head, sizeof head, "--- thread %ld\n", static_cast<long>(::syscall(SYS_gettid)));
  if (len > 0) (void)!::write(2, head, static_cast<size_t>(len));
  ::backtrace_symbols_fd(frames, n, 2);
}

// Every thread's stack: by the debugger when there is one, else each thread
// writes its own.
void DumpAllStacks() {
  if (::access("/usr/bin/gdb", X_OK) == 0) {
    ::prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
    const std::string pid = std::to_string(::getpid());
    if (const pid_t child = ::fork(); child == 0) {
      ::dup2(2, 1);
      ::execl("/usr/bin/gdb", "gdb", "-batch", "-nx", "-p", pid.c_str(), "-ex", "thread apply all bt", nullptr);
      ::_exit(127);
    } else if (child > 0) {
      int status = 0;
      ::waitpid(child, &status, 0);
      if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    }
  }
  ::signal(SIGUSR2, DumpOwnStack);
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    const long tid = std::stol(task.path().filename().string());
    if (tid == ::syscall(SYS_gettid)) continue;
    ::syscall(SYS_tgkill, ::getpid(), tid, SIGUSR2);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
}

// The servers and programs the test started end with it: an orphan would
// hold the suite's output pipe open.
void KillChildren() {
  const std::string self = std::to_string(::getpid());
  for (const auto& proc : std::filesystem::directory_iterator("/proc")) {
    const std::string pid = proc.path().filename().string();
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::FILE* f = std::fopen((proc.path() / "stat").c_str(), "r");
    if (!f) continue;
    char line[512] = {};
    const bool read = std::fgets(line, sizeof line, f) != nullptr;
    std::fclose(f);
    // pid (comm) state ppid ...
    const char* close = read ? std::strrchr(line, ')') : nullptr;
    char state = 0;
    long ppid = 0;
    if (close && std::sscanf(close + 1, " %c %ld", &state, &ppid) == 2 && std::to_string(ppid) == self)
      ::kill(std::stoi(pid), SIGKILL);
  }
}

// The same, on a test process that dies by a fault (a crash, a failed
// assertion of the library, an abort), then the fault goes on: only calls
// that are safe in a signal handler, the heap may be what broke. (A server
// started by TSrvProcess also dies by itself with the test process, even
// one killed outright.)
long DecimalAt(const char* s, size_t n) {
  long v = 0;
  for (size_t i = 0; i < n && s[i] >= '0' && s[i] <= '9'; ++i) v = v * 10 + (s[i] - '0');
  return v;
}

void KillChildrenOnFault(int sig) {
  const pid_t self = ::getpid();
  const int dir = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  char buf[4096];
  for (long n; dir >= 0 && (n = ::syscall(SYS_getdents64, dir, buf, sizeof buf)) > 0;) {
    for (long at = 0; at < n;) {
      const auto* e = reinterpret_cast<const dirent64*>(buf + at);
      at += e->d_reclen;
      if (e->d_name[0] < '1' || e->d_name[0] > '9') continue;
      char path[64] = "/proc/";
      size_t len = 6;
      for (const char* c = e->d_name; *c && len < sizeof path - 6; ++c) path[len++] = *c;
      for (const char* c = "/stat"; *c; ++c) path[len++] = *c;
      path[len] = 0;
      const int f = ::open(path, O_RDONLY | O_CLOEXEC);
      if (f < 0) continue;
      char stat[512];
      const ssize_t got = ::read(f, stat, sizeof stat - 1);
      ::close(f);
      if (got <= 0) continue;
      stat[got] = 0;
      // pid (comm) state ppid ...: the last ')' ends the name
      const char* close = nullptr;
      for (const char* c = stat; *c; ++c)
        if (*c == ')') close = c;
      if (!close || close[1] != ' ' || !close[2] || close[3] != ' ') continue;
      const char* ppid = close + 4;
      if (DecimalAt(ppid, static_cast<size_t>(stat + got - ppid)) == self)
        ::kill(static_cast<pid_t>(DecimalAt(e->d_name, 16)), SIGKILL);
    }
  }
  if (dir >= 0) ::close(dir);
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

void KillChildrenOnFaults() {
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) ::signal(sig, KillChildrenOnFault);
}

class THangWatch : public testing::EmptyTestEventListener {
 public:
  THangWatch() {
    if (const char* s = std::getenv("HS_TEST_HANG_S")) FLimit = std::chrono::seconds(std::atol(s));
    std::thread([this] { Watch(); }).detach();
  }
  void OnTestStart(const testing::TestInfo& info) override {
    {
      std::lock_guard<std::mutex> g(FMutex);
      FName = std::string(info.test_suite_name()) + "." + info.name();
    }
    FStarted.store(std::chrono::steady_clock::now().time_since_epoch().count());
  }
  void OnTestEnd(const testing::TestInfo&) override { FStarted.store(0); }

 private:
  void Watch() {
    for (;;) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      const auto started = FStarted.load();
      if (!started) continue;
      const auto ran = std::chrono::steady_clock::now().time_since_epoch() -
                       std::chrono::steady_clock::duration(started);
      if (ran < FLimit) continue;
      std::string name;
      {
        std::lock_guard<std::mutex> g(FMutex);
        name = FName;
      }
      std::fprintf(stderr, "\n%s still running after %lld s: the stacks of its threads follow\n", name.c_str(),
                   static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(ran).count()));
      std::fflush(stdout);
      DumpAllStacks();
      KillChildren();
      std::abort();
    }
  }
  std::chrono::seconds FLimit{500};
  std::mutex FMutex;
  std::string FName;
  std::atomic<std::chrono::steady_clock::rep> FStarted{0};
};

}  // namespace

int main(int argc, char** argv) {
  static TRefusingPort nowhere;
  ::setenv("HS_SERVER", nowhere.Host().c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static std::string iniDir = (std::filesystem::temp_directory_path() / "hs-ini-XXXXXX").string();
  if (::mkdtemp(iniDir.data())) {
    ::setenv("HS_LOCAL_INI", (iniDir + "/lm.ini").c_str(), 1);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(iniDir, ec);
    });
  }
  testing::InitGoogleMock(&argc, argv);
  KillChildrenOnFaults();
  testing::UnitTest::GetInstance()->listeners().Append(new THangWatch);
  return RUN_ALL_TESTS();
}
