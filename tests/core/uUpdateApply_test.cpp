// The updater on temporary program folders: files replaced and added with
// the database file, lm.ini and the update folder untouched; every way a
// swap can fail leaves the old set whole; the client found by its executable
// and ended; UpdateApp.exe itself ending a running client, applying the
// package and starting the new client.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "core/uUpdateApply.h"
#include "support/TestDB.h"
#include "support/ZipMaker.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr fs::perms kExec = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec;

// Every entry of the folder except the update folder: path -> content and
// permissions.
std::map<std::string, std::string> Programs(const std::string& folder) {
  std::map<std::string, std::string> out;
  for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
    const std::string rel = fs::relative(it->path(), folder).generic_string();
    // Skipping this entry is not enough: recursion has to be switched off too, or the package, the
    // log and the work folders below it would enter the snapshot.
    if (rel == "update") {
      it.disable_recursion_pending();
      continue;
    }
    // Folders are listed as well, so an empty folder left behind by an undone update still shows
    // as a difference.
    if (it->is_directory())
      out[rel + "/"] = "";
    else
      out[rel] = ReadAll(it->path().string()) + "|" +
                 std::to_string(static_cast<int>(fs::status(it->path()).permissions()));
  }
  return out;
}

// A program folder as the client leaves it before the updater runs.
struct TFolder {
  // Members are initialised in the order they are declared, and P is built from Dir.
  TTempDir Dir;
  std::string P = Dir.Path() + "/";
  TFolder() {
    WriteAll(P + "hengsuan", "old client", kExec);
    WriteAll(P + "hengsuan-server", "old server", kExec);
    WriteAll(P + "sys/html/a.htm", "old page");
    WriteAll(P + "ZIDerezi.dll", "the company's data");
    WriteAll(P + "lm.ini", "[Main]\nZoom=2\n");
    WriteAll(P + "update/update.log", "");
  }
  void Package(const std::vector<TZipItem>& items) { MakeZip(P + "update/temp.up", items); }
};

// Starts argv[0] as a child, without a PATH search, and returns its pid, which the caller has to
// collect through WaitChild. execv returns only when it fails; _exit then ends the forked copy of
// the test at once, without running its exit handlers.
pid_t Spawn(const std::vector<std::string>& argv) {
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> a;
    for (const std::string& s : argv) a.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    execv(a[0], a.data());
    _exit(127);
  }
  return pid;
}

// Waits for a child; its wait status, or -1 when it did not end in time.
int WaitChild(pid_t pid, std::chrono::milliseconds t) {
  const auto until = std::chrono::steady_clock::now() + t;
  int status = 0;
  // WNOHANG gives 0 while the child still runs. The poll comes before the deadline check, so a
  // time of 0 still looks at least once, which is enough to tell whether the child is alive.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > until) return -1;
    std::this_thread::sleep_for(10ms);
  }
  return status;
}

// Waits until the child runs the program at path (it has been started
// through exec, so that the updater can find it by its executable).
bool WaitRunning(pid_t pid, const std::string& path) {
  const auto until = std::chrono::steady_clock::now() + 20s;
  for (;;) {
    const std::vector<pid_t> found = FindProgramProcesses(path);
    if (std::find(found.begin(), found.end(), pid) != found.end()) return true;
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(10ms);
  }
}

bool WaitFile(const std::string& f, std::chrono::milliseconds t) {
  const auto until = std::chrono::steady_clock::now() + t;
  // A shell redirection creates the file before anything is written to it, so existing is not
  // enough; it must have content.
  while (!fs::exists(f) || ReadAll(f).empty()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

}  // namespace

TEST(UpdateApply, ReplacesProgramFilesAndLeavesTheDataAlone) {
  TFolder f;
  // The ten entries split into 3 replaced, 2 added and 4 skipped; the folder entry plugins/ is in
  // none of the lists.
  f.Package({{"hengsuan", "new client"},  // no mode recorded: keeps the execute bits
             {"hengsuan-server", "new server", S_IFREG | 0755},
             {"sys/html/a.htm", "new page"},
             {"sys/html/b.htm", "added page"},
             {"plugins/", "", S_IFDIR | 0755},
             {"plugins/x.so", "added library", S_IFREG | 0644},
             {"ZIDerezi.dll", "an empty database"},
             {"LM.INI", "[Main]\n"},
             {"update/temp.up", "a package in the package"},
             {"Update/evil", "under the update folder"}});
  TUpdateApply up(f.Dir.Path());  // without the trailing "/"
  const TApplyResult r = up.Apply();
  ASSERT_TRUE(r.Ok) << r.Mess;
  EXPECT_EQ(r.Replaced, (std::vector<std::string>{"hengsuan", "hengsuan-server", "sys/html/a.htm"}));
  // Sorted by path, not in package order: the package has b.htm before x.so.
  EXPECT_EQ(r.Added, (std::vector<std::string>{"plugins/x.so", "sys/html/b.htm"}));
  EXPECT_EQ(r.Skipped.size(), 4u);
  EXPECT_EQ(ReadAll(f.P + "hengsuan"), "new client");
  EXPECT_EQ(fs::status(f.P + "hengsuan").permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
  EXPECT_EQ(ReadAll(f.P + "hengsuan-server"), "new server");
  EXPECT_EQ(fs::status(f.P + "hengsuan-server").permissions(), kExec);
  EXPECT_EQ(ReadAll(f.P + "sys/html/a.htm"), "new page");
  EXPECT_EQ(ReadAll(f.P + "sys/html/b.htm"), "added page");
  EXPECT_EQ(ReadAll(f.P + "plugins/x.so"), "added library");
  EXPECT_EQ(ReadAll(f.P + "ZIDerezi.dll"), "the company's data");
  EXPECT_EQ(ReadAll(f.P + "lm.ini"), "[Main]\nZoom=2\n");
  // The protected names are matched without regard to case; otherwise LM.INI would land beside
  // lm.ini on a file system that tells case apart.
  EXPECT_FALSE(fs::exists(f.P + "LM.INI"));
  EXPECT_FALSE(fs::exists(f.P + "Update"));
  EXPECT_FALSE(fs::exists(f.P + "update/evil"));
  // the package, the staged and the old files are gone; the log stays
  EXPECT_FALSE(fs::exists(up.PackageFile()));
  EXPECT_FALSE(fs::exists(f.P + "update/stage"));
  EXPECT_FALSE(fs::exists(f.P + "update/old"));
  const std::string log = ReadAll(up.LogFile());
  EXPECT_NE(log.find("开始更新"), std::string::npos) << log;
  EXPECT_NE(log.find("保留原文件：ZIDerezi.dll"), std::string::npos) << log;
  EXPECT_NE(log.find("更新完成：替换 3 个文件，新增 2 个文件"), std::string::npos) << log;
}

TEST(UpdateApply, AnyFailureLeavesTheOldSetWhole) {
  // Two of the four files are new and two replace old ones, so when the last swap fails, the three
  // before it include at least one of each. Undoing them has to delete as well as restore, and
  // leave no folder newdir.
  const std::vector<TZipItem> good = {{"a-first.txt", "new a"},
                                      {"hengsuan", "new client"},
                                      {"newdir/n.txt", "new n"},
                                      {"sys/html/a.htm", "new page"}};
  struct Case {
    const char* what;
    std::vector<TZipItem> items;  // empty: no package at all
    int fault;                    // the swap that fails (0: none)
    std::function<void(TFolder&)> prepare;
  };
  std::vector<TZipItem> withDir = good;
  withDir.push_back({"zz", "a file where a folder is"});
  std::vector<TZipItem> underFile = good;
  underFile.push_back({"zz-file/inner.txt", "under a file"});
  std::vector<TZipItem> climbing = good;
  climbing.push_back({"../evil.txt", "outside"});
  const std::vector<Case> cases = {
      {"the first swap fails", good, 1, nullptr},
      {"a later swap fails", good, 3, nullptr},
      {"the last swap fails", good, 4, nullptr},
      {"a folder where a file goes", withDir, 0, [](TFolder& f) { WriteAll(f.P + "zz/keep.txt", "keep"); }},
      {"a file where a folder goes", underFile, 0, [](TFolder& f) { WriteAll(f.P + "zz-file", "a file"); }},
      {"a name that climbs", climbing, 0, nullptr},
      {"no package", {}, 0, nullptr},
      {"not an archive", {}, 0, [](TFolder& f) { WriteAll(f.P + "update/temp.up", "<html>404</html>"); }},
  };
  for (const Case& c : cases) {
    TFolder f;
    if (!c.items.empty()) f.Package(c.items);
    if (c.prepare) c.prepare(f);
    // Taken after the prepare step, so its extra files count as part of the old set. The snapshot
    // leaves out the update folder, where the log may grow.
    const auto before = Programs(f.P);
    TUpdateApply up(f.P);
    up.SetSwapFault(c.fault);
    const TApplyResult r = up.Apply();
    EXPECT_FALSE(r.Ok) << c.what;
    EXPECT_FALSE(r.Mess.empty()) << c.what;
    EXPECT_EQ(Programs(f.P), before) << c.what;
    EXPECT_FALSE(fs::exists(f.P + "update/stage")) << c.what;
    EXPECT_FALSE(fs::exists(f.P + "update/old")) << c.what;
    // The snapshot sees only the program folder, so a file written through ../ has to be looked
    // for in the parent.
    EXPECT_FALSE(fs::exists(fs::path(f.Dir.Path()).parent_path() / "evil.txt")) << c.what;
    EXPECT_NE(ReadAll(up.LogFile()).find("未更新"), std::string::npos) << c.what;
  }
}

TEST(UpdateApply, EndsTheClientFoundByItsExecutable) {
  TTempDir d;
  const std::string client = d.File("hengsuan"), other = d.File("other");
  // Both copies are the same program under different paths, so only the path can tell them apart.
  fs::copy_file("/bin/sleep", client);
  fs::copy_file("/bin/sleep", other);
  const pid_t a = Spawn({client, "30"}), b = Spawn({other, "30"});
  ASSERT_TRUE(WaitRunning(a, client));
  ASSERT_TRUE(WaitRunning(b, other));
  EXPECT_EQ(FindProgramProcesses(client), (std::vector<pid_t>{a}));
  // The ended process remains a zombie until WaitChild collects it below, and must already count
  // as ended here.
  EXPECT_TRUE(EndProgramProcesses(client, 5s));
  const int sa = WaitChild(a, 20s);
  ASSERT_NE(sa, -1);
  EXPECT_TRUE(WIFSIGNALED(sa) && WTERMSIG(sa) == SIGTERM);
  // Here -1 is the wanted answer: b is still running. It is then killed and collected, so it does
  // not outlive the test.
  EXPECT_EQ(WaitChild(b, 0ms), -1) << "a program of another path was ended";
  kill(b, SIGKILL);
  WaitChild(b, 20s);

  // a client that does not end on SIGTERM is killed after the grace time
  // (it tells when it ignores the signal)
  const std::string shell = d.File("stubborn"), ready = d.File("ignoring");
  fs::copy_file("/bin/sh", shell);
  // The trap is set before the file is written, so once the file has content, SIGTERM is already
  // ignored. The endless loop keeps the copied shell itself running, which the search by
  // executable needs.
  const pid_t c = Spawn({shell, "-c", "trap '' TERM; echo yes > '" + ready + "'; while :; do sleep 0.05; done"});
  ASSERT_TRUE(WaitFile(ready, 20s));
  EXPECT_TRUE(EndProgramProcesses(shell, 300ms));
  const int sc = WaitChild(c, 20s);
  ASSERT_NE(sc, -1);
  EXPECT_TRUE(WIFSIGNALED(sc) && WTERMSIG(sc) == SIGKILL);
}

TEST(UpdateAppProgram, EndsTheClientAppliesThePackageAndStartsTheNewClient) {
  TFolder f;
  const std::string updater = f.P + "UpdateApp.exe";
  fs::copy_file(TestProgramDir() + "/UpdateApp.exe", updater);
  // copy_file refuses an existing target by default, so the text file from TFolder goes first.
  fs::remove(f.P + "hengsuan");
  fs::copy_file("/bin/sleep", f.P + "hengsuan");
  const pid_t running = Spawn({f.P + "hengsuan", "30"});
  ASSERT_TRUE(WaitRunning(running, f.P + "hengsuan"));
  const std::string marker = f.P + "marker.txt";
  // The new client is a script that leaves a marker, so its start can be observed; the recorded
  // mode 0755 lets it be executed.
  f.Package({{"hengsuan", MarkerScript(marker, "new client"), S_IFREG | 0755}, {"sys/html/a.htm", "new page"}});

  // The call names just the client and Spawn sets no working directory, so the updater has to find
  // the program folder from its own path.
  const pid_t up = Spawn({updater, "hengsuan"});
  const int st = WaitChild(up, 30s);
  ASSERT_NE(st, -1) << "the updater did not end";
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << ReadAll(f.P + "update/update.log");
  // The old client is this test's child, not the updater's, so its wait status can be read only
  // here.
  const int sr = WaitChild(running, 20s);
  EXPECT_TRUE(sr != -1 && WIFSIGNALED(sr) && WTERMSIG(sr) == SIGTERM) << "the running client was not ended";
  // The updater may end before the script has written anything, hence the wait.
  ASSERT_TRUE(WaitFile(marker, 10s)) << "the new client was not started";
  EXPECT_EQ(ReadAll(marker), "new client \n");
  EXPECT_EQ(ReadAll(f.P + "sys/html/a.htm"), "new page");
  EXPECT_EQ(ReadAll(f.P + "ZIDerezi.dll"), "the company's data");
  EXPECT_EQ(ReadAll(f.P + "lm.ini"), "[Main]\nZoom=2\n");
  const std::string log = ReadAll(f.P + "update/update.log");
  EXPECT_NE(log.find("更新完成"), std::string::npos) << log;
  EXPECT_NE(log.find("已启动客户端"), std::string::npos) << log;
}

TEST(UpdateAppProgram, ARefusedPackageChangesNothingAndAWrongCallIsRefused) {
  TFolder f;
  const std::string updater = f.P + "UpdateApp.exe";
  fs::copy_file(TestProgramDir() + "/UpdateApp.exe", updater);
  // The first entry would be acceptable by itself; the climbing name must make the whole package
  // be refused.
  f.Package({{"hengsuan", "new client"}, {"../../evil.txt", "outside"}});
  const auto before = Programs(f.P);
  const pid_t up = Spawn({updater, "hengsuan"});
  const int st = WaitChild(up, 30s);
  ASSERT_NE(st, -1);
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 1);
  auto after = Programs(f.P);
  EXPECT_EQ(after, before);
  EXPECT_NE(ReadAll(f.P + "update/update.log").find("未更新"), std::string::npos);

  // A call without a name, with a path in the name and with an empty name each end with status 2,
  // which keeps them apart from status 1 for a refused package.
  for (const std::vector<std::string>& call :
       {std::vector<std::string>{updater}, {updater, "../hengsuan"}, {updater, ""}}) {
    const int s = WaitChild(Spawn(call), 10s);
    EXPECT_TRUE(WIFEXITED(s) && WEXITSTATUS(s) == 2) << call.size();
  }
  EXPECT_EQ(Programs(f.P), before);
}
