#pragma once
// Starts the real hengsuan-server of the program folder as a child process on
// a free port of 127.0.0.1, with a data folder of its own, and stops it.

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "core/uEncrypt.h"
#include "core/uSuperObject.h"
#include "support/TestDB.h"

class TSrvProcess {
 public:
  explicit TSrvProcess(std::string dataFolder) : FData(std::move(dataFolder)) {}
  ~TSrvProcess() { Stop(); }
  TSrvProcess(const TSrvProcess&) = delete;
  TSrvProcess& operator=(const TSrvProcess&) = delete;

  static std::string Binary() { return TestProgramDir() + "/hengsuan-server"; }

  // Starts the server (on the given port, 0: a free one) and waits for its
  // "listening" line.
  void Start(int port = 0) {
    Stop();
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    const std::string bin = Binary(), portText = std::to_string(port);
    FPid = fork();
    if (FPid == 0) {
      dup2(fds[1], 1);
      close(fds[0]);
      close(fds[1]);
      execl(bin.c_str(), bin.c_str(), "--port", portText.c_str(), "--data", FData.c_str(), (char*)nullptr);
      _exit(127);
    }
    close(fds[1]);
    FILE* out = fdopen(fds[0], "r");
    char line[256] = {0};
    const bool got = fgets(line, sizeof line, out) != nullptr;
    fclose(out);
    const std::string text = got ? line : "";
    const size_t colon = text.rfind(':');
    if (!got || colon == std::string::npos) {
      Stop();
      throw std::runtime_error("hengsuan-server did not start: " + bin);
    }
    FPort = std::stoi(text.substr(colon + 1));
  }

  void Stop() {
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

  // Freezes the server: connections still complete in the kernel's backlog,
  // but nothing is answered until Resume.
  void Pause() {
    if (FPid > 0) kill(FPid, SIGSTOP);
  }
  void Resume() {
    if (FPid > 0) kill(FPid, SIGCONT);
  }

  bool Running() const { return FPid > 0; }
  int Port() const { return FPort; }
  std::string HostPort() const { return "127.0.0.1:" + std::to_string(FPort); }
  const std::string& DataFolder() const { return FData; }

 private:
  std::string FData;
  pid_t FPid = -1;
  int FPort = 0;
};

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
