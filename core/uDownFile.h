#pragma once
// TDownFile: the downloader of program updates and templates. One download
// at a time: an HTTP GET of "<server>/2019/fileddll/<name>.zip" (or of a
// spare address) into the local name + ".tmp" on a transfer thread of its
// own, then the unpacking of that archive into the folder of the local name,
// where the unpacked file of the server's name becomes the local file.
//
// Events (always on the main thread, in the order they happen):
//   OnProg(speed text, total size, received)   while the data arrive, at
//       most about twenty times a second (cProgIntervalMs) and once more at
//       the end; OnProg("正在解压缩", entry size, bytes done) while unpacking;
//   onDone("下载成功") when the body has arrived, then onDone("下载完成") when
//       the archive is unpacked and the file is in place, or
//       onDone("解压失败，您可以手动解压！") when that failed;
//   onDone("下载失败") when the transfer failed (no answer, status 300 or
//       above, or a digest that does not match): nothing is unpacked then and
//       the downloaded file is deleted; a row in the error table tells why.
// A digest (SHA-256, hexadecimal) given to Start is checked before anything
// is unpacked: the file must match it, and an empty digest matches nothing.
// Without one (std::nullopt) no check is made.
//
// Unpacking refuses the whole archive before writing anything when one of
// its names is absolute, holds "..", is a link, or would pass through a link
// in the target folder; the database file and "lm.ini" are never written.
// Every file is written beside its place and renamed over it, so an existing
// link in the target folder is replaced, never followed.
//
// The transfer and the unpacking run on the transfer thread (a digest asked
// for is taken on a thread of its own beside it, which then also writes the
// file: TBytesBehind; without one the transfer thread writes the file
// itself); the events are queued to the
// main thread (the progress by TProgressPost, core/uMTimerTask.h) and
// dropped once the TDownFile is gone or a new Start has replaced the
// download. The destructor stops the transfer and
// waits for its thread. Start, Stop and GetReadSize: main thread.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/uTypeUnits.h"

// Progress: a text (the speed while downloading, "正在解压缩" while
// unpacking), the size of the whole (0 when unknown) and the part done.
using TFileDownloadGaugeEvent = std::function<void(const std::string& zMess, int64_t zFileSize, int64_t zGauge)>;

inline constexpr const char* cDownOk = "下载成功";
inline constexpr const char* cDownFail = "下载失败";
inline constexpr const char* cDownDone = "下载完成";
inline constexpr const char* cUnzipFail = "解压失败，您可以手动解压！";
inline constexpr const char* cUnzipping = "正在解压缩";
// The start of the reason UnzipTo gives for an archive refused for a name.
inline constexpr const char* cZipRefused = "压缩包中有不安全的文件名：";

class TDownFile {
 public:
  // The least time between two progress events of one download.
  static constexpr int cProgIntervalMs = 50;
  // The least time between two progress events of the downloads started
  // after it (cProgIntervalMs unless set).
  void SetProgInterval(std::chrono::milliseconds zInterval) { FProgInterval = zInterval; }

  TDownFile();
  ~TDownFile();
  TDownFile(const TDownFile&) = delete;
  TDownFile& operator=(const TDownFile&) = delete;

  // Starts a download (replacing a running one, whose events are dropped).
  // zServerFileName: a plain file name without ".zip"; SpareUrl, when not
  // empty, is fetched instead of the standard address. False when it could
  // not be started (a name with a folder in it, a temporary file that cannot
  // be made).
  bool Start(const std::string& zServerFileName, const std::string& zLocalFileName, TFileDownloadGaugeEvent OnProg,
             TStrNotify onDoneDownload, const std::string& SpareUrl = "",
             std::optional<std::string> zSha256 = std::nullopt);
  // Cancels the running transfer (its done event is "下载失败").
  void Stop();
  // Whether a download's thread still runs.
  bool Running() const;
  // Received and total sizes (empty while the total is 0); see ReadSizeText.
  std::string GetReadSize() const;

  // "http://host:port/2019/fileddll/" + the name (percent-encoded) + ".zip".
  static std::string FileUrl(const std::string& zServerFileName);
  // Bytes per second as "123KB/s", above 1024 KB/s as "1.23M/s".
  static std::string SpeedText(int64_t bytesPerSecond);
  // "12.00/100.00KB"; when the total is above 1024 KB "0.5/2.0M"; "" for a
  // total of 0.
  static std::string ReadSizeText(int64_t received, int64_t total);

 private:
  struct TShared;
  struct TJob;
  // One run of the transfer thread; its functions are the phases of Run
  // (the transfer, the digest check, the unpacking).
  struct TRun;
  void Run(std::shared_ptr<TJob> job);
  void Join();
  static void PostIfCurrent(const std::weak_ptr<TShared>& shared, uint64_t gen, std::function<void()> fn);

  std::shared_ptr<TShared> FShared;
  std::shared_ptr<TJob> FJob;
  std::thread FThread;
  // The total the read size is given against; no download sets it.
  int64_t FSize = 0;
  std::chrono::milliseconds FProgInterval{cProgIntervalMs};
};

// ---- archives ---------------------------------------------------------------

// An entry of a zip archive.
struct TZipEntry {
  std::string Name;   // as stored
  std::string Rel;    // the safe relative path ("\" read as "/"); "" when refused
  int64_t Size = 0;   // uncompressed
  bool IsDir = false;
  uint32_t Mode = 0;  // permission bits recorded by the archiver, 0 when none
};

// The relative path an archive name stands for under a folder ("\" counts
// as "/", "./" parts are dropped); false for an empty, absolute ("/x",
// "C:x") or climbing ("..") name.
bool SafeEntryName(const std::string& name, std::string& rel);
// The entries of an archive; false (with why in err) when it cannot be read.
bool ReadZipEntries(const std::string& zipFile, std::vector<TZipEntry>& entries, std::string& err);

// Unpacks an archive into folder: every entry is checked first (see the
// header) and nothing is written when one is refused. skip: entries left out
// (by their relative path). onEntry: after each piece written, with the entry
// and its bytes done. abort: stops between pieces. False with why in err.
struct TUnzipOptions {
  std::function<bool(const std::string& rel)> Skip;
  std::function<void(const TZipEntry& e, int64_t done)> OnEntry;
  const std::atomic<bool>* Abort = nullptr;
};
bool UnzipTo(const std::string& zipFile, const std::string& folder, const TUnzipOptions& opts, std::string& err);

// Whether a relative path names the database file or "lm.ini" of the folder
// (letter case aside): files no archive replaces.
bool IsKeptFile(const std::string& rel);

// A SHA-256 digest taken piece by piece (the system's crypto library, with
// the processor's SHA instructions where it has them).
class TSha256 {
 public:
  TSha256();
  ~TSha256();
  TSha256(const TSha256&) = delete;
  TSha256& operator=(const TSha256&) = delete;
  void Add(const void* zData, size_t zBytes);
  // The digest of everything added, as 64 lower-case hexadecimal digits; ""
  // when the library failed. Once: the digest is finished by it.
  std::string Hex();

 private:
  struct evp_md_ctx_st* FCtx;
};

// Bytes written to a file and their SHA-256 taken on a thread of their own,
// for a thread that must go back to its work at once (the transfer thread to
// its socket): with a digest asked for, Add copies the bytes into blocks of
// cBlock that the other thread writes to the file (when one is given) and
// adds to the digest in turn; Add waits only while cBacklog bytes are still
// waiting for it. Without a digest no other thread starts: Add writes the
// bytes to the file itself. Add, Finish and Hex: one thread.
class TBytesBehind {
 public:
  static constexpr size_t cBlock = size_t{1} << 20;
  static constexpr size_t cBacklog = 16 * cBlock;

  // zFile: where the bytes go (nullptr: nowhere); it stays the caller's, to
  // close after Finish. zDigest: whether their digest is taken.
  TBytesBehind(std::FILE* zFile, bool zDigest);
  ~TBytesBehind();  // stops the other thread, if any (what waits is dropped)
  TBytesBehind(const TBytesBehind&) = delete;
  TBytesBehind& operator=(const TBytesBehind&) = delete;
  void Add(const void* zData, size_t zBytes);
  // A write into the file failed (the bytes after it are not written).
  bool Failed() const;
  // Hands over what is left and waits until all of it is written and added
  // to the digest; false when a write failed. Once.
  bool Finish();
  // After Finish: the digest of every byte added, as TSha256::Hex ("" when
  // none was asked for or the library failed). Once.
  std::string Hex();

 private:
  struct TState;
  std::unique_ptr<TState> F;
};

// The SHA-256 of a file as 64 lower-case hexadecimal digits; "" when it
// cannot be read.
std::string FileSha256(const std::string& fileName);
