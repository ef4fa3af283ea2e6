// The download of an update: a 64 MiB package from the stand-in server
// through TDownFile, with its progress delivered to the main thread, beside
// a raw libcurl GET of the same file from the same server into a file, in
// the same run (the two alternate). The download is given the package's
// SHA-256 digest, as every update's is, so the check TDownFile makes before
// "下载成功" (on the transfer thread) is part of the time. Timed to the
// "下载成功" event on the main thread; the unpacking that follows is not
// timed. Also counted: the progress events per second the main thread got
// while the data arrived, and the time of the digest alone (sha256_check_s:
// FileSha256 of the package, once, before the runs).

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "BenchGoals.h"
#include "core/uDownFile.h"
#include "core/uServerDB.h"
#include "server/SrvProcess.h"
#include "support/MainThreadLoop.h"
#include "support/TestDB.h"
#include "support/ZipMaker.h"

namespace {

using TClock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr size_t kSize = size_t{64} << 20;

double Seconds(TClock::time_point t0) { return std::chrono::duration<double>(TClock::now() - t0).count(); }

// The raw baseline: one easy handle, the body written to a file as it comes.
double RawDownload(const std::string& url, const std::string& file, bool& ok) {
  const auto t0 = TClock::now();
  FILE* f = std::fopen(file.c_str(), "wb");
  CURL* h = curl_easy_init();
  curl_easy_setopt(h, CURLOPT_URL, url.c_str());
  curl_easy_setopt(h, CURLOPT_WRITEDATA, f);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, +[](char* p, size_t s, size_t n, void* u) -> size_t {
    return std::fwrite(p, s, n, static_cast<FILE*>(u)) * s;
  });
  long status = 0;
  ok = curl_easy_perform(h) == CURLE_OK;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(h);
  std::fclose(f);
  const double s = Seconds(t0);
  ok = ok && status == 200 && fs::file_size(file) > kSize;
  fs::remove(file);
  return s;
}

void BM_DownloadPackage(benchmark::State& state) {
  EnsureCoreApp();
  curl_global_init(CURL_GLOBAL_DEFAULT);
  TTempDir dir;
  const std::string data = dir.File("srv");
  fs::create_directories(data + "/fileddll");
  {
    std::string bytes(kSize, '\0');
    std::mt19937_64 rnd(42);
    for (size_t i = 0; i + 8 <= bytes.size(); i += 8) {
      const uint64_t v = rnd();
      std::memcpy(&bytes[i], &v, 8);
    }
    MakeZip(data + "/fileddll/hs-bench.zip", {{"hs-bench", bytes, 0, true}});
  }
  if (!fs::exists(TSrvProcess::Binary())) {
    state.SkipWithError("the stand-in server is not built");
    return;
  }
  TSrvProcess srv(data);
  srv.Start();
  SetServerHost(srv.HostPort());
  const std::string url = TDownFile::FileUrl("hs-bench");
  const std::string local = dir.File("temp.up");
  const auto c0 = TClock::now();
  const std::string digest = FileSha256(data + "/fileddll/hs-bench.zip");
  const double check = Seconds(c0);

  double ours = 0, raw = 0, events = 0;
  int n = 0;
  for (auto _ : state) {
    bool rawOk = true;
    if (n % 2 == 0) raw += RawDownload(url, dir.File("raw.zip"), rawOk);

    TDownFile df;
    int prog = 0;
    std::string last;
    TClock::time_point got;
    const auto t0 = TClock::now();
    // the download's progress events up to "下载成功"; the last of them (the
    // whole file, sent however soon after the one before) is not counted
    df.Start("hs-bench", local,
             [&](const std::string& m, int64_t, int64_t) {
               if (m != cUnzipping && last.empty()) ++prog;
             },
             [&](const std::string& t) {
               last = t;
               if (t == cDownOk) got = TClock::now();
             },
             "", digest);
    // the main thread waits asleep in its event loop, as the program's does
    // while a download runs (a busy loop here would take a core from the
    // transfer and its digest, which the raw GET, run on this thread, never
    // competes with)
    WaitEventsUntil([&] { return !last.empty(); }, std::chrono::seconds(120));
    const double s = std::chrono::duration<double>(got - t0).count();
    const bool ok = last == cDownOk;
    WaitEventsUntil([&] { return last == cDownDone || last == cUnzipFail; }, std::chrono::seconds(120));

    if (n % 2 == 1) raw += RawDownload(url, dir.File("raw.zip"), rawOk);
    if (!ok || last != cDownDone || !rawOk) {
      state.SkipWithError("a download failed");
      break;
    }
    fs::remove(local);
    ours += s;
    events += std::max(prog - 1, 0) / s;
    ++n;
    state.SetIterationTime(s);
  }
  SetServerHost("");
  if (n == 0) return;
  state.counters["tdownfile_s"] = ours / n;
  state.counters["raw_curl_s"] = raw / n;
  state.counters["ratio"] = ours / raw;
  state.counters["progress_per_s"] = events / n;
  state.counters["sha256_check_s"] = check;
  state.SetBytesProcessed(static_cast<int64_t>(kSize) * n);
  bench::Goal("64 MiB through TDownFile with progress and its digest check / raw libcurl GET of the same file",
              ours / raw, 1.15);
  bench::Goal("progress events per second on the main thread / 20", events / n / 20.0, 1.0);
}
BENCHMARK(BM_DownloadPackage)->Iterations(16)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_MAIN_WITH_GOALS()
