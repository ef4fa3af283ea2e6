/*
 * Replaces a program's files with those of an unpacked zip package and can put the old ones back,
 * around stopping and restarting the program. UpdateAppMain ends the running processes, calls
 * TUpdateApply::Apply and starts the program again whatever Apply returned. Inside Apply, a
 * TApplying carries the state from phase to phase: Stage lists the unpacked files, SwapAll moves
 * them in and records each swap, then either Finish cleans up or PutBackOld walks those records
 * backwards. Errors travel as text, where an empty string means success, and end up in the result
 * and the log.
 */
#include "uUpdateApply.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/uDownFile.h"
#include "core/uSQLiteDB.h"

namespace fs = std::filesystem;

namespace {

// Paths are built by plain concatenation, so the folder must end in a slash: "/opt/app" becomes
// "/opt/app/", and an empty folder becomes "./", not the root "/".
std::string WithSlash(std::string f) {
  if (f.empty()) return "./";
  if (f.back() != '/') f += '/';
  return f;
}

std::string NowText() {
  char buf[32];
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

// A dangling symlink counts as present when the status comes from symlink_status.
bool IsEntity(const fs::file_status& st) { return st.type() != fs::file_type::not_found && st.type() != fs::file_type::none; }

}  // namespace

TUpdateApply::TUpdateApply(std::string zProgramFolder) : FFolder(WithSlash(std::move(zProgramFolder))) {}

// Creates the update folder first, so a line can be logged before anything else has made it.
// Errors are ignored: a log that can't be written doesn't stop an update.
void TUpdateApply::Log(const std::string& zText) const {
  std::error_code ec;
  fs::create_directories(UpdateFolder(), ec);
  std::ofstream f(LogFile(), std::ios::app);
  f << NowText() << "  " << zText << "\n";
}

bool TUpdateApply::IsProtected(const std::string& rel) {
  if (IsKeptFile(rel)) return true;
  // Without a slash, find gives npos and the whole name is taken. "Update/a/b" yields "Update",
  // which matches after lowering; "updates/a" doesn't.
  std::string first = rel.substr(0, rel.find('/'));
  std::transform(first.begin(), first.end(), first.begin(), [](unsigned char c) { return std::tolower(c); });
  return first == "update";
}

// One application of the package: its folders, the staged files and what
// the swap has done so far (for putting the old set back).
struct TUpdateApply::TApplying {
  explicit TApplying(const std::string& folder)
      : Home(folder), Stage(Home / "update" / "stage"), Old(Home / "update" / "old") {}
  struct TSwap {
    std::string Rel;
    bool HadOld;
  };
  // Members are initialised in declaration order, and Stage and Old are built from Home, so Home
  // must stay first.
  const fs::path Home, Stage, Old;
  std::vector<std::string> Files;  // relative paths of the staged files, sorted
  std::vector<TSwap> Swapped;
  std::vector<fs::path> MadeDirs;
};

TApplyResult TUpdateApply::Apply() {
  TApplyResult r;
  TApplying a(FFolder);
  std::error_code ec;
  Log("开始更新：" + PackageFile());
  if (!fs::is_regular_file(fs::symlink_status(PackageFile(), ec))) return Fail(r, "找不到更新包 " + PackageFile());
  // Leftovers of an interrupted run would otherwise be listed as staged files and swapped in.
  fs::remove_all(a.Stage, ec);
  fs::remove_all(a.Old, ec);
  std::string why;
  if (!Stage(a, r, why)) return Fail(r, "更新包无法解开（" + why + "）");
  const std::string failure = SwapAll(a);
  // PutBackOld runs while the message is being built, and its answer picks the ending.
  if (!failure.empty()) return Fail(r, failure + (PutBackOld(a) ? "，原文件已恢复" : "，部分原文件未能放回"));
  Finish(a, r);
  return r;
}

TApplyResult TUpdateApply::Fail(TApplyResult& r, const std::string& mess) const {
  r.Ok = false;
  r.Mess = mess;
  Log("未更新：" + mess);
  return r;
}

// ---- stage: the package unpacked into the stage folder, the protected
// entries left out, the files found there listed

bool TUpdateApply::Stage(TApplying& a, TApplyResult& r, std::string& why) const {
  std::error_code ec;
  TUnzipOptions opts;
  // Returning true makes the unpacker leave the entry out; the name is kept in r.Skipped, so it is
  // reported even when a later phase fails.
  opts.Skip = [&r](const std::string& rel) {
    if (!IsProtected(rel)) return false;
    r.Skipped.push_back(rel);
    return true;
  };
  if (!UnzipTo(PackageFile(), a.Stage.string(), opts, why)) {
    fs::remove_all(a.Stage, ec);
    return false;
  }
  for (const std::string& s : r.Skipped) Log("保留原文件：" + s);
  // Only regular files are listed, relative to the stage: "update/stage/lib/a.so" becomes
  // "lib/a.so". Folders are made later, as MakeFolders needs them.
  for (auto it = fs::recursive_directory_iterator(a.Stage, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file(ec) && !it->is_symlink(ec))
      a.Files.push_back(it->path().lexically_relative(a.Stage).generic_string());
  // Directory iteration has no defined order; sorting makes the swap order, and so the number
  // given to SetSwapFault, repeatable.
  std::sort(a.Files.begin(), a.Files.end());
  return true;
}

// ---- swap, with the old files moved aside

// Every staged file into place, in order; "" or why the first that failed did.
std::string TUpdateApply::SwapAll(TApplying& a) const {
  std::string failure;
  for (size_t i = 0; i < a.Files.size() && failure.empty(); ++i) failure = SwapIn(a, i);
  return failure;
}

std::string TUpdateApply::SwapIn(TApplying& a, size_t i) const {
  std::error_code ec;
  const std::string& rel = a.Files[i];
  const fs::path target = a.Home / rel, staged = a.Stage / rel, aside = a.Old / rel;
  // The fault is 1-based and i is 0-based: 3 fails the file at index 2, after two real swaps and
  // before this one touches anything.
  if (FSwapFault == static_cast<int>(i) + 1) return "无法替换 " + rel;
  if (std::string failure = MakeFolders(a, rel); !failure.empty()) return failure;
  // Looks at the link itself, not what it points to, because rename below moves the link.
  const fs::file_status was = fs::symlink_status(target, ec);
  const bool hadOld = IsEntity(was);
  if (fs::is_directory(was)) return "无法替换 " + rel + "（那里是一个文件夹）";
  fs::perms execBits = fs::perms::none;
  if (hadOld) {
    execBits = fs::status(target, ec).permissions() & (fs::perms::owner_exec | fs::perms::group_exec |
                                                       fs::perms::others_exec);
    fs::create_directories(aside.parent_path(), ec);
    fs::rename(target, aside, ec);
    if (ec) return "无法移开旧文件 " + rel + "（" + ec.message() + "）";
  }
  // Set on the staged file, so it is already executable when it appears in place. Bits are only
  // added: an old 755 and a new 644 give 755.
  if (execBits != fs::perms::none) fs::permissions(staged, execBits, fs::perm_options::add, ec);
  fs::rename(staged, target, ec);
  if (ec) {
    std::string failure = "无法替换 " + rel + "（" + ec.message() + "）";
    if (hadOld) fs::rename(aside, target, ec);
    return failure;
  }
  // Recorded only after both renames, so PutBackOld sees completed swaps alone; a failure above
  // moves its own old file back.
  a.Swapped.push_back({rel, hadOld});
  return "";
}

// The folders above a file, made where missing; "" or why not.
std::string TUpdateApply::MakeFolders(TApplying& a, const std::string& rel) const {
  std::error_code ec;
  fs::path dir = a.Home;
  const fs::path relPath(rel);
  // Stops before the last part, the file name: for "a/b/c.txt" it checks "a", then "a/b".
  for (auto it = relPath.begin(); it != relPath.end() && std::next(it) != relPath.end(); ++it) {
    dir /= *it;
    const fs::file_status st = fs::status(dir, ec);
    if (!IsEntity(st)) {
      if (!fs::create_directory(dir, ec) || ec) return "无法建立文件夹 " + dir.string();
      // Parents are recorded before their children, so PutBackOld can remove them in reverse.
      a.MadeDirs.push_back(dir);
    } else if (!fs::is_directory(st)) {
      return "无法替换 " + rel + "（" + dir.string() + " 不是文件夹）";
    }
  }
  return "";
}

// After a failed swap the old set is put back whole; true when it all is.
bool TUpdateApply::PutBackOld(const TApplying& a) const {
  std::error_code ec;
  bool restored = true;
  for (auto it = a.Swapped.rbegin(); it != a.Swapped.rend(); ++it) {
    const fs::path target = a.Home / it->Rel;
    fs::remove(target, ec);
    if (it->HadOld) {
      fs::rename(a.Old / it->Rel, target, ec);
      if (ec) {
        restored = false;
        Log("无法放回旧文件 " + it->Rel + "（" + ec.message() + "），它在 " + (a.Old / it->Rel).string());
      }
    }
  }
  for (auto it = a.MadeDirs.rbegin(); it != a.MadeDirs.rend(); ++it) fs::remove(*it, ec);  // only when empty
  fs::remove_all(a.Stage, ec);
  // When a file couldn't go back, its old copy is still in this folder, where the log line points,
  // so the folder stays.
  if (restored) fs::remove_all(a.Old, ec);
  return restored;
}

// ---- finish: the outcome recorded, the stage, the old files and the package removed

void TUpdateApply::Finish(const TApplying& a, TApplyResult& r) const {
  std::error_code ec;
  // Filled only after a full swap, so a failed update reports no replaced or added files.
  for (const TApplying::TSwap& s : a.Swapped) (s.HadOld ? r.Replaced : r.Added).push_back(s.Rel);
  fs::remove_all(a.Stage, ec);
  fs::remove_all(a.Old, ec);
  fs::remove(PackageFile(), ec);
  r.Ok = true;
  Log("更新完成：替换 " + std::to_string(r.Replaced.size()) + " 个文件，新增 " + std::to_string(r.Added.size()) +
      " 个文件");
}

// ---------------------------------------------------------------- processes

std::vector<pid_t> FindProgramProcesses(const std::string& exePath) {
  std::vector<pid_t> out;
  std::error_code ec;
  // The exe links in /proc hold resolved paths, so the wanted path must be resolved too before
  // comparing.
  const fs::path want = fs::weakly_canonical(exePath, ec);
  const pid_t self = getpid();
  for (auto it = fs::directory_iterator("/proc", ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || !std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); }))
      continue;
    const pid_t pid = static_cast<pid_t>(std::stol(name));
    if (pid == self) continue;
    std::error_code e2;
    // The link can't be read for kernel threads, processes that have just ended or those of other
    // users without permission; they are passed over.
    const fs::path exe = fs::read_symlink(it->path() / "exe", e2);
    if (!e2 && exe == want) out.push_back(pid);
  }
  return out;
}

bool EndProgramProcesses(const std::string& exePath, std::chrono::milliseconds grace) {
  using namespace std::chrono;
  // Polls every 50 ms and looks before checking the deadline, so even a zero wait checks once.
  auto waitGone = [&](milliseconds wait) {
    const auto until = steady_clock::now() + wait;
    while (!FindProgramProcesses(exePath).empty()) {
      if (steady_clock::now() >= until) return false;
      std::this_thread::sleep_for(milliseconds(50));
    }
    return true;
  };
  for (pid_t pid : FindProgramProcesses(exePath)) kill(pid, SIGTERM);
  if (waitGone(grace)) return true;
  // Searched afresh, so processes that ended during the grace time aren't signalled by a stale
  // number.
  for (pid_t pid : FindProgramProcesses(exePath)) kill(pid, SIGKILL);
  return waitGone(milliseconds(5000));
}

// ---------------------------------------------------------------- the program

int UpdateAppMain(int argc, char** argv) {
  const std::string folder = TSQLiteDB::ProgramFolder();
  TUpdateApply up(folder);
  const std::string name = argc >= 2 ? argv[1] : "";
  // The name is appended to the program folder, so a slash or dot name could point outside it or
  // at the folder itself.
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
    up.Log("调用有误：需要客户端的文件名");
    return 2;
  }
  const std::string exe = folder + name;
  up.Log("更新程序启动，客户端 " + exe);
  // Can take about 20 seconds: 15 of grace, then up to 5 after SIGKILL. If a process survives,
  // nothing is swapped and no second client is started.
  if (!EndProgramProcesses(exe, std::chrono::seconds(15))) {
    up.Log("客户端仍在运行，未更新");
    return 1;
  }
  const TApplyResult r = up.Apply();
  std::error_code ec;
  if (fs::is_regular_file(exe, ec)) {
    const bool started = QProcess::startDetached(QString::fromStdString(exe), QStringList(),
                                                 QString::fromStdString(folder));
    up.Log(started ? "已启动客户端" : "无法启动客户端 " + exe);
  } else {
    up.Log("找不到客户端 " + exe);
  }
  return r.Ok ? 0 : 1;
}
