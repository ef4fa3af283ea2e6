#include "uDownFile.h"

#include <curl/curl.h>
#include <openssl/evp.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unzip.h>


#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "core/uDBKey.h"
#include "core/uMTimerTask.h"
#include "core/uServerDB.h"
#include "core/uThreadStart.h"

namespace fs = std::filesystem;

namespace {

using TClock = std::chrono::steady_clock;

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string Fmt(const char* fmt, double a, double b = 0) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, a, b);
  return buf;
}

// A server file name is one plain name: no folder, nothing that climbs.
bool PlainName(const std::string& n) {
  return !n.empty() && n != "." && n != ".." && n.find_first_of("/\\") == std::string::npos &&
         n.find('\0') == std::string::npos;
}

}  // namespace

// ---------------------------------------------------------------- the download

struct TDownFile::TShared {
  std::atomic<uint64_t> Gen{0};
};

struct TDownFile::TJob {
  uint64_t Gen = 0;
  std::string ServerName, LocalName, Url;
  std::optional<std::string> Sha;
  TFileDownloadGaugeEvent OnProg;
  TStrNotify OnDone;
  FILE* File = nullptr;
  std::atomic<bool> Abort{false};
  std::atomic<bool> Finished{false};
  std::atomic<int64_t> Received{0};  // FTotalLength: bytes received so far
  TClock::time_point Begin;
  // The progress road to the main thread (at most one event queued, the
  // interval between two); made when the run starts. A done event renews
  // its slot, so a progress queued before it shows what came before it.
  std::unique_ptr<TProgressPost> Prog;
  std::chrono::milliseconds ProgInterval{cProgIntervalMs};
  std::string Reason;  // the status line's reason text
  // The bytes as they arrive, written to the file; when a digest is to be
  // checked, written and added to it on a thread of their own (the transfer
  // thread only copies them over and goes back to the socket). The file is
  // not read again after the transfer.
  std::unique_ptr<TBytesBehind> Behind;
};

TDownFile::TDownFile() : FShared(std::make_shared<TShared>()) {}

TDownFile::~TDownFile() {
  // Events still queued find the generation changed and are dropped.
  FShared->Gen.fetch_add(1);
  Join();
}

void TDownFile::Join() {
  if (FJob) FJob->Abort = true;
  if (FThread.joinable()) FThread.join();
}

bool TDownFile::Running() const { return FJob && !FJob->Finished.load(); }

void TDownFile::Stop() {
  if (FJob) FJob->Abort = true;
}

bool TDownFile::Start(const std::string& zServerFileName, const std::string& zLocalFileName,
                      TFileDownloadGaugeEvent OnProg, TStrNotify onDoneDownload, const std::string& SpareUrl,
                      std::optional<std::string> zSha256) {
  const uint64_t gen = FShared->Gen.fetch_add(1) + 1;
  Join();
  FJob.reset();
  if (!PlainName(zServerFileName) || zLocalFileName.empty()) return false;
  auto job = std::make_shared<TJob>();
  job->Gen = gen;
  job->ServerName = zServerFileName;
  job->LocalName = zLocalFileName;
  job->Url = SpareUrl.empty() ? FileUrl(zServerFileName) : SpareUrl;
  job->Sha = std::move(zSha256);
  job->ProgInterval = FProgInterval;
  job->OnProg = std::move(OnProg);
  job->OnDone = std::move(onDoneDownload);
  const std::string tmp = zLocalFileName + ".tmp";
  std::error_code ec;
  fs::remove(tmp, ec);  // a link there is removed, not followed
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  job->File = fdopen(fd, "wb");
  if (!job->File) {
    ::close(fd);
    return false;
  }
  std::setvbuf(job->File, nullptr, _IOFBF, 1 << 20);
  job->Begin = TClock::now();
  FJob = job;
  try {
    FThread = std::thread([this, job] { Run(job); });
  } catch (...) {
    std::fclose(job->File);
    job->File = nullptr;
    fs::remove(tmp, ec);
    FJob.reset();
    return false;
  }
  return true;
}

std::string TDownFile::GetReadSize() const { return ReadSizeText(FJob ? FJob->Received.load() : 0, FSize); }

// One download on the transfer thread: its job and the ways it reports to
// the main thread. The phases of Run are its functions; a phase that ends
// the download sends the done event itself and answers false.
struct TDownFile::TRun {
  std::shared_ptr<TJob> Job;
  std::weak_ptr<TShared> Shared;
  int64_t Total = 0;  // the size the server announced, 0 while unknown

  std::string TmpName() const { return Job->LocalName + ".tmp"; }
  void Post(std::function<void()> fn) const;
  void Done(const char* text, const std::string& errRow = "") const;
  void Progress(const std::string& mess, int64_t total, int64_t part, bool force) const;
  std::string Speed(int64_t received) const;

  bool Fetch();
  void SetRequest(CURL* h, char* err);
  bool Fetched(CURLcode rc, long status, const char* err);
  bool CheckDigest();
  void Unpack();
  bool KeepArchive(const std::string& zip);
  bool Unzip(const std::string& zip, const fs::path& folder);
  bool PutInPlace(const std::string& zip, const fs::path& folder);

  static size_t OnData(char* p, size_t size, size_t n, void* user);
  static size_t OnHeader(char* p, size_t size, size_t n, void* user);
  static int OnXfer(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t);
};

// The transfer thread: the GET, the check, the unpacking; every event goes
// to the main thread through Post.
void TDownFile::Run(std::shared_ptr<TJob> job) {
  BeginEngineThread("download");
  struct TFinish {
    TJob* Job;
    ~TFinish() { Job->Finished = true; }
  } finish{job.get()};
  TRun run{job, FShared};
  job->Behind = std::make_unique<TBytesBehind>(job->File, job->Sha.has_value());
  job->Prog = std::make_unique<TProgressPost>(
      job->ProgInterval,
      [shared = run.Shared, gen = job->Gen](std::function<void()> fn) { PostIfCurrent(shared, gen, std::move(fn)); },
      job->OnProg);
  if (!run.Fetch() || !run.CheckDigest()) return;
  run.Done(cDownOk);
  run.Unpack();
}

// Runs fn on the main thread while the download is still the current one of
// a living downloader.
void TDownFile::PostIfCurrent(const std::weak_ptr<TShared>& shared, uint64_t gen, std::function<void()> fn) {
  QueueToMainThread(nullptr, [shared, gen, fn = std::move(fn)] {
    const std::shared_ptr<TShared> alive = shared.lock();
    if (alive && alive->Gen.load() == gen) fn();
  });
}

void TDownFile::TRun::Post(std::function<void()> fn) const { PostIfCurrent(Shared, Job->Gen, std::move(fn)); }

void TDownFile::TRun::Done(const char* text, const std::string& errRow) const {
  Job->Prog->Renew();
  Post([job = Job, text = std::string(text), errRow] {
    // every outcome but the end of the transfer (unpacking follows it) is
    // the last: the download is over for whoever hears of it
    if (text != cDownOk) job->Finished = true;
    if (!errRow.empty()) ShowErrTipHook(errRow);
    if (job->OnDone) job->OnDone(text);
  });
}

// The latest progress (TProgressPost: one event queued at a time, the
// interval between two unless forced).
void TDownFile::TRun::Progress(const std::string& mess, int64_t total, int64_t part, bool force) const {
  Job->Prog->Report(mess, total, part, force);
}

std::string TDownFile::TRun::Speed(int64_t received) const {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(TClock::now() - Job->Begin).count();
  return SpeedText(ms > 0 ? received * 1000 / ms : 0);
}

// ---- the transfer

// The GET into the ".tmp" file, which is closed after.
bool TDownFile::TRun::Fetch() {
  CurlInitOnce();
  char err[CURL_ERROR_SIZE] = {0};
  CURL* h = curl_easy_init();
  CURLcode rc = CURLE_FAILED_INIT;
  long status = 0;
  if (h) {
    SetRequest(h, err);
    rc = curl_easy_perform(h);
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(h);
  }
  return Fetched(rc, status, err);
}

void TDownFile::TRun::SetRequest(CURL* h, char* err) {
  curl_easy_setopt(h, CURLOPT_URL, Job->Url.c_str());
  curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, 10000L);
  // a transfer that stalls for a minute fails
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, 60L);
  curl_easy_setopt(h, CURLOPT_BUFFERSIZE, 512L * 1024);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, err);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &TRun::OnData);
  curl_easy_setopt(h, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &TRun::OnHeader);
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, this);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &TRun::OnXfer);
}

size_t TDownFile::TRun::OnData(char* p, size_t size, size_t n, void* user) {
  auto* run = static_cast<TRun*>(user);
  const size_t bytes = size * n;
  if (run->Job->Behind->Failed()) return 0;
  run->Job->Behind->Add(p, bytes);
  run->Job->Received.fetch_add(static_cast<int64_t>(bytes), std::memory_order_relaxed);
  return bytes;
}

// "HTTP/1.1 404 Not Found": the reason after the code
size_t TDownFile::TRun::OnHeader(char* p, size_t size, size_t n, void* user) {
  auto* run = static_cast<TRun*>(user);
  std::string line(p, size * n);
  if (line.rfind("HTTP/", 0) == 0) {
    size_t a = line.find(' ');
    size_t b = a == std::string::npos ? a : line.find(' ', a + 1);
    std::string reason = b == std::string::npos ? "" : line.substr(b + 1);
    while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n')) reason.pop_back();
    run->Job->Reason = reason;
  }
  return size * n;
}

int TDownFile::TRun::OnXfer(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
  auto* run = static_cast<TRun*>(user);
  if (run->Job->Abort.load()) return 1;
  if (dltotal > 0) run->Total = dltotal;
  if (dlnow > 0) run->Progress(run->Speed(dlnow), run->Total, dlnow, false);
  return 0;
}

// Closes the file and judges the transfer: a stopped or failed one removes
// the file and ends the download; a good one sends the last progress.
bool TDownFile::TRun::Fetched(CURLcode rc, long status, const char* err) {
  const bool written = Job->Behind->Finish() && std::fflush(Job->File) == 0;
  const bool closed = std::fclose(Job->File) == 0;
  Job->File = nullptr;
  std::error_code ec;
  const int64_t received = Job->Received.load();
  if (Job->Abort.load()) {
    fs::remove(TmpName(), ec);
    Done(cDownFail);
    return false;
  }
  if (rc != CURLE_OK || status >= 300 || status < 200 || !written || !closed) {
    fs::remove(TmpName(), ec);
    std::string reason = rc != CURLE_OK ? (err[0] ? err : curl_easy_strerror(rc))
                         : (!written || !closed) ? std::string("写入文件出错")
                                                 : Job->Reason;
    char row[512];
    std::snprintf(row, sizeof row, "Status: %ld - %s", rc == CURLE_OK ? status : 0L, reason.c_str());
    Done(cDownFail, row);
    return false;
  }
  Progress(Speed(received), Total > 0 ? Total : received, received, true);
  return true;
}

// ---- the check of the digest, before anything is unpacked

bool TDownFile::TRun::CheckDigest() {
  if (!Job->Sha) return true;
  const std::string tmp = TmpName();
  const std::string want = Lower(*Job->Sha);
  const std::string got = Job->Behind->Hex();
  if (!want.empty() && got == want) return true;
  std::error_code ec;
  fs::remove(tmp, ec);
  Done(cDownFail, "文件校验不符：" + Job->ServerName + ".zip（应为 " + (want.empty() ? "空" : want) + "，实为 " +
                      got + "）");
  return false;
}

// ---- the unpacking

void TDownFile::TRun::Unpack() {
  const std::string zip = Job->LocalName + ".zip";
  const fs::path folder = fs::path(Job->LocalName).parent_path();
  if (!KeepArchive(zip) || !Unzip(zip, folder) || !PutInPlace(zip, folder)) return;
  std::error_code ec;
  fs::remove(zip, ec);
  Done(cDownDone);
}

// The ".tmp" file renamed to the archive's name.
bool TDownFile::TRun::KeepArchive(const std::string& zip) {
  std::error_code ec;
  fs::rename(TmpName(), zip, ec);
  if (!ec) return true;
  fs::remove(TmpName(), ec);
  Done(cUnzipFail, "解压失败：" + zip + "（" + ec.message() + "）");
  return false;
}

bool TDownFile::TRun::Unzip(const std::string& zip, const fs::path& folder) {
  TUnzipOptions opts;
  opts.Skip = [](const std::string& rel) { return IsKeptFile(rel); };
  opts.OnEntry = [this](const TZipEntry& e, int64_t part) { Progress(cUnzipping, e.Size, part, part >= e.Size); };
  opts.Abort = &Job->Abort;
  std::string why;
  if (UnzipTo(zip, folder.empty() ? "." : folder.string(), opts, why)) return true;
  // an archive refused for its names is not kept for a manual unpacking
  std::error_code ec;
  if (why.rfind(cZipRefused, 0) == 0) fs::remove(zip, ec);
  Done(cUnzipFail, "解压失败：" + zip + "（" + why + "）");
  return false;
}

// The unpacked file of the server's name becomes the local file.
bool TDownFile::TRun::PutInPlace(const std::string& zip, const fs::path& folder) {
  const fs::path unpacked = (folder.empty() ? fs::path(".") : folder) / Job->ServerName;
  std::error_code ec;
  const fs::file_status st = fs::symlink_status(unpacked, ec);
  if (ec || !fs::is_regular_file(st)) {
    Done(cUnzipFail, "解压失败：" + zip + "（没有文件 " + Job->ServerName + "）");
    return false;
  }
  if (unpacked == fs::path(Job->LocalName)) return true;
  fs::rename(unpacked, Job->LocalName, ec);
  if (!ec) return true;
  Done(cUnzipFail, "解压失败：" + Job->LocalName + "（" + ec.message() + "）");
  return false;
}

std::string TDownFile::FileUrl(const std::string& zServerFileName) {
  std::string url = ServerUrl(cServerFilePath);
  AppendUrlEncoded(url, zServerFileName);
  return url + ".zip";
}

std::string TDownFile::SpeedText(int64_t bytesPerSecond) {
  const double kb = static_cast<double>(bytesPerSecond) / 1024.0;
  if (kb > 1024) return Fmt("%.2fM/s", kb / 1024.0);
  return Fmt("%.0fKB/s", kb);
}

std::string TDownFile::ReadSizeText(int64_t received, int64_t total) {
  if (total == 0) return "";
  const double r = static_cast<double>(received) / 1024.0, t = static_cast<double>(total) / 1024.0;
  if (t > 1024) return Fmt("%.1f/%.1fM", r / 1024.0, t / 1024.0);
  return Fmt("%.2f/%.2fKB", r, t);
}

// ---------------------------------------------------------------- archives

bool IsKeptFile(const std::string& rel) {
  const std::string n = Lower(rel);
  return n == Lower(cDBFileName) || n == "lm.ini";
}

bool SafeEntryName(const std::string& name, std::string& rel) {
  rel.clear();
  if (name.empty() || name.find('\0') != std::string::npos) return false;
  std::string n = name;
  std::replace(n.begin(), n.end(), '\\', '/');
  if (n[0] == '/') return false;
  if (n.size() >= 2 && n[1] == ':') return false;  // a drive letter
  std::string out;
  size_t start = 0;
  while (start <= n.size()) {
    size_t slash = n.find('/', start);
    if (slash == std::string::npos) slash = n.size();
    const std::string part = n.substr(start, slash - start);
    if (part == "..") return false;
    if (!part.empty() && part != ".") {
      if (!out.empty()) out += '/';
      out += part;
    }
    start = slash + 1;
  }
  if (out.empty()) return false;
  rel = out;
  return true;
}

namespace {

// The entries of an open archive.
bool ListEntries(unzFile uf, std::vector<TZipEntry>& entries, std::string& err) {
  entries.clear();
  int rc = unzGoToFirstFile(uf);
  for (; rc == UNZ_OK; rc = unzGoToNextFile(uf)) {
    unz_file_info64 fi{};
    char name[4096];
    if (unzGetCurrentFileInfo64(uf, &fi, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK ||
        fi.size_filename >= sizeof name) {
      err = "无法读取压缩包的目录";
      return false;
    }
    TZipEntry e;
    e.Name.assign(name, fi.size_filename);
    e.Size = static_cast<int64_t>(fi.uncompressed_size);
    const bool unixMade = (fi.version >> 8) == 3;
    const uint32_t mode = unixMade ? static_cast<uint32_t>(fi.external_fa >> 16) : 0;
    e.Mode = mode & 07777;
    e.IsDir = (!e.Name.empty() && (e.Name.back() == '/' || e.Name.back() == '\\')) || S_ISDIR(mode);
    if (!(unixMade && S_ISLNK(mode)) && SafeEntryName(e.Name, e.Rel)) {
      // kept
    } else {
      e.Rel.clear();
    }
    entries.push_back(std::move(e));
  }
  if (rc != UNZ_END_OF_LIST_OF_FILE) {
    err = "压缩包已损坏";
    return false;
  }
  return true;
}

// Whether a part of rel above its last one is a link in folder.
bool PassesLink(const fs::path& folder, const std::string& rel) {
  fs::path p = folder;
  const fs::path r(rel);
  auto last = std::prev(r.end());
  for (auto it = r.begin(); it != r.end() && it != last; ++it) {
    p /= *it;
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(p, ec))) return true;
  }
  return false;
}

// Writes the current entry beside its place, then renames it over it.
bool WriteEntry(unzFile uf, const TZipEntry& e, const fs::path& target, const TUnzipOptions& opts,
                std::string& err) {
  const std::string part = target.string() + ".hs-part";
  ::unlink(part.c_str());
  const mode_t mode = e.Mode ? ((e.Mode & 0755) | 0200) : 0644;
  const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) {
    err = "无法写入文件 " + e.Rel + "（" + std::strerror(errno) + "）";
    return false;
  }
  bool ok = unzOpenCurrentFile(uf) == UNZ_OK;
  if (!ok) err = "无法读取压缩包中的 " + e.Rel;
  std::vector<char> buf(256 * 1024);
  int64_t doneBytes = 0;
  while (ok) {
    if (opts.Abort && opts.Abort->load()) {
      err = "已取消";
      ok = false;
      break;
    }
    const int n = unzReadCurrentFile(uf, buf.data(), static_cast<unsigned>(buf.size()));
    if (n < 0) {
      err = "压缩包中的 " + e.Rel + " 已损坏";
      ok = false;
      break;
    }
    if (n == 0) break;
    for (int off = 0; off < n;) {
      const ssize_t w = ::write(fd, buf.data() + off, static_cast<size_t>(n - off));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) {
        err = "无法写入文件 " + e.Rel + "（" + std::strerror(errno) + "）";
        ok = false;
        break;
      }
      off += static_cast<int>(w);
    }
    doneBytes += n;
    if (ok && opts.OnEntry && doneBytes < e.Size) opts.OnEntry(e, doneBytes);
  }
  if (unzCloseCurrentFile(uf) != UNZ_OK && ok) {
    err = "压缩包中的 " + e.Rel + " 校验不符";
    ok = false;
  }
  if (::fchmod(fd, mode) != 0 && ok) ok = false;
  if (::close(fd) != 0 && ok) {
    err = "无法写入文件 " + e.Rel;
    ok = false;
  }
  if (ok && ::rename(part.c_str(), target.c_str()) != 0) {
    err = "无法替换文件 " + e.Rel + "（" + std::strerror(errno) + "）";
    ok = false;
  }
  if (!ok) ::unlink(part.c_str());
  if (ok && opts.OnEntry) opts.OnEntry(e, e.Size);
  return ok;
}

}  // namespace

bool ReadZipEntries(const std::string& zipFile, std::vector<TZipEntry>& entries, std::string& err) {
  unzFile uf = unzOpen64(zipFile.c_str());
  if (!uf) {
    err = "无法打开压缩包";
    return false;
  }
  const bool ok = ListEntries(uf, entries, err);
  unzClose(uf);
  return ok;
}

bool UnzipTo(const std::string& zipFile, const std::string& folder, const TUnzipOptions& opts, std::string& err) {
  unzFile uf = unzOpen64(zipFile.c_str());
  if (!uf) {
    err = "无法打开压缩包";
    return false;
  }
  std::vector<TZipEntry> entries;
  bool ok = ListEntries(uf, entries, err);
  const fs::path base(folder);
  // every name is checked before anything is written
  for (size_t i = 0; ok && i < entries.size(); ++i) {
    const TZipEntry& e = entries[i];
    if (e.Rel.empty() || PassesLink(base, e.Rel)) {
      err = std::string(cZipRefused) + e.Name;
      ok = false;
    }
  }
  size_t i = 0;
  for (int rc = ok ? unzGoToFirstFile(uf) : UNZ_OK; ok && rc == UNZ_OK && i < entries.size();
       rc = unzGoToNextFile(uf), ++i) {
    const TZipEntry& e = entries[i];
    if (opts.Skip && opts.Skip(e.Rel)) continue;
    const fs::path target = base / e.Rel;
    std::error_code ec;
    if (e.IsDir) {
      fs::create_directories(target, ec);
      if (ec) {
        err = "无法建立文件夹 " + e.Rel + "（" + ec.message() + "）";
        ok = false;
      }
      continue;
    }
    fs::create_directories(target.parent_path(), ec);
    if (ec) {
      err = "无法建立文件夹 " + e.Rel + "（" + ec.message() + "）";
      ok = false;
      continue;
    }
    ok = WriteEntry(uf, e, target, opts, err);
  }
  unzClose(uf);
  return ok;
}

TSha256::TSha256() : FCtx(EVP_MD_CTX_new()) {
  if (FCtx && EVP_DigestInit_ex(FCtx, EVP_sha256(), nullptr) != 1) {
    EVP_MD_CTX_free(FCtx);
    FCtx = nullptr;
  }
}

TSha256::~TSha256() { EVP_MD_CTX_free(FCtx); }

void TSha256::Add(const void* zData, size_t zBytes) {
  if (FCtx && EVP_DigestUpdate(FCtx, zData, zBytes) != 1) {
    EVP_MD_CTX_free(FCtx);
    FCtx = nullptr;
  }
}

std::string TSha256::Hex() {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  if (!FCtx || EVP_DigestFinal_ex(FCtx, md, &n) != 1) return "";
  EVP_MD_CTX_free(FCtx);
  FCtx = nullptr;
  static const char* const cHex = "0123456789abcdef";
  std::string out;
  out.reserve(n * 2);
  for (unsigned int i = 0; i < n; ++i) {
    out += cHex[md[i] >> 4];
    out += cHex[md[i] & 15];
  }
  return out;
}

// ---- the digest behind the transfer

struct TBytesBehind::TState {
  std::FILE* File = nullptr;
  std::unique_ptr<TSha256> Sha;
  std::mutex Lock;
  std::condition_variable Wake;       // the other thread: a block waits, or the end
  std::condition_variable Room;       // Add: room in the backlog; Finish: all taken
  std::deque<std::vector<char>> Full; // blocks waiting, in order
  std::vector<std::vector<char>> Free;
  std::vector<char> Filling;          // Add's block, handed over when full or at Finish
  size_t Waiting = 0;                 // bytes in Full and in the block being taken
  bool End = false;                   // no more blocks come (Finish or the destructor)
  std::atomic<bool> Failed{false};
  std::thread Thread;

  void Work() {
    BeginEngineThread("download writer");
    std::unique_lock<std::mutex> g(Lock);
    for (;;) {
      Wake.wait(g, [this] { return End || !Full.empty(); });
      if (Full.empty()) return;
      std::vector<char> b = std::move(Full.front());
      Full.pop_front();
      g.unlock();
      if (File && !Failed.load() && std::fwrite(b.data(), 1, b.size(), File) != b.size()) Failed = true;
      if (Sha) Sha->Add(b.data(), b.size());
      g.lock();
      Waiting -= b.size();
      b.clear();
      Free.push_back(std::move(b));
      Room.notify_all();
    }
  }

  // Hands the filling block to the other thread, waiting while the backlog
  // is full; takes a free block to fill next.
  void HandOver() {
    if (Filling.empty()) return;
    std::unique_lock<std::mutex> g(Lock);
    Room.wait(g, [this] { return Waiting + Filling.size() <= cBacklog || Waiting == 0; });
    Waiting += Filling.size();
    Full.push_back(std::move(Filling));
    Filling = {};
    if (!Free.empty()) {
      Filling = std::move(Free.back());
      Free.pop_back();
    }
    Wake.notify_one();
  }

  void Stop(bool drop) {
    {
      std::lock_guard<std::mutex> g(Lock);
      End = true;
      if (drop) Full.clear();
    }
    Wake.notify_one();
    if (Thread.joinable()) Thread.join();
  }
};

TBytesBehind::TBytesBehind(std::FILE* zFile, bool zDigest) : F(std::make_unique<TState>()) {
  F->File = zFile;
  if (!zDigest) return;  // the bytes go straight to the file: no thread
  F->Sha = std::make_unique<TSha256>();
  F->Thread = std::thread([s = F.get()] { s->Work(); });
}

TBytesBehind::~TBytesBehind() { F->Stop(true); }

void TBytesBehind::Add(const void* zData, size_t zBytes) {
  if (!F->Sha) {
    if (F->File && !F->Failed.load() && zBytes > 0 && std::fwrite(zData, 1, zBytes, F->File) != zBytes)
      F->Failed = true;
    return;
  }
  const char* p = static_cast<const char*>(zData);
  while (zBytes > 0) {
    if (F->Filling.capacity() < cBlock) F->Filling.reserve(cBlock);
    const size_t n = std::min(zBytes, cBlock - F->Filling.size());
    F->Filling.insert(F->Filling.end(), p, p + n);
    p += n;
    zBytes -= n;
    if (F->Filling.size() == cBlock) F->HandOver();
  }
}

bool TBytesBehind::Failed() const { return F->Failed.load(); }

bool TBytesBehind::Finish() {
  if (F->Sha) F->HandOver();
  F->Stop(false);
  return !F->Failed.load();
}

std::string TBytesBehind::Hex() { return F->Sha ? F->Sha->Hex() : ""; }

std::string FileSha256(const std::string& fileName) {
  FILE* f = std::fopen(fileName.c_str(), "rb");
  if (!f) return "";
  TSha256 h;
  std::vector<char> buf(size_t{1} << 20);
  bool ok = true;
  for (size_t n; (n = std::fread(buf.data(), 1, buf.size(), f)) > 0;) h.Add(buf.data(), n);
  ok = !std::ferror(f);
  std::fclose(f);
  return ok ? h.Hex() : "";
}
