// The downloader: names an archive may hold, unpacking that refuses what
// would write outside its folder or over a link, the download with its
// events in order on the main thread, the digest check before anything is
// unpacked, progress while the data arrive and no oftener than its interval,
// Stop, a Start that replaces a running download, and the texts of sizes and
// speeds. Slow files are served piece by piece behind a gate the test opens,
// so that what a test sees does not hang on how fast this machine is.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>

#include <QString>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "core/uDownFile.h"
#include "core/uThreadStart.h"
#include "core/uTypeUnits.h"
#include "support/LocalHttpServer.h"
#include "support/MainThreadLoop.h"
#include "support/TestDB.h"
#include "support/ZipMaker.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Every file under a folder (relative path -> content; links as "->target").
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> out;
  for (auto& e : fs::recursive_directory_iterator(folder)) {
    const std::string rel = fs::relative(e.path(), folder).generic_string();
    if (e.is_symlink())
      out[rel] = "->" + fs::read_symlink(e.path()).string();
    else if (e.is_regular_file())
      out[rel] = ReadAll(e.path().string());
    else
      out[rel + "/"] = "";
  }
  return out;
}

// What a download told, in order.
struct TEvents {
  std::vector<std::string> Seq;  // "prog", "unzip" or the done texts
  int Prog = 0, Unzip = 0;
  std::vector<int64_t> Sizes, Parts;
  bool MainThreadOnly = true;
  std::thread::id Main = std::this_thread::get_id();
  bool Final() const {
    return !Seq.empty() && (Seq.back() == cDownDone || Seq.back() == cDownFail || Seq.back() == cUnzipFail);
  }
  TFileDownloadGaugeEvent OnProg() {
    return [this](const std::string& m, int64_t size, int64_t part) {
      MainThreadOnly = MainThreadOnly && std::this_thread::get_id() == Main;
      const bool unzip = m == cUnzipping;
      (unzip ? Unzip : Prog)++;
      Sizes.push_back(size);
      Parts.push_back(part);
      if (Seq.empty() || Seq.back() != (unzip ? "unzip" : "prog")) Seq.push_back(unzip ? "unzip" : "prog");
    };
  }
  TStrNotify OnDone() {
    return [this](const std::string& t) {
      MainThreadOnly = MainThreadOnly && std::this_thread::get_id() == Main;
      Seq.push_back(t);
    };
  }
};

// The files of "/2019/fileddll/": name -> body; a name missing answers 404;
// slow names are sent in pieces with pauses, each piece only once the gate
// lets it through (open unless a test closes it).
class DownFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureCoreApp();
    SetErrTipHook([this](const std::string& t) {
      std::lock_guard<std::mutex> g(FLock);
      ErrRows.push_back(t);
    });
    Srv.Server().Get(R"(/2019/fileddll/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      ++Requests;
      LastPath = req.path;
      std::string body;
      int pieces = 0, pauseMs = 0;
      {
        std::lock_guard<std::mutex> g(FLock);
        auto it = Files.find(req.matches[1]);
        if (it == Files.end()) {
          res.status = 404;
          res.set_content("not here", "text/plain");
          return;
        }
        body = it->second;
        if (auto s = Slow.find(req.matches[1]); s != Slow.end()) std::tie(pieces, pauseMs) = s->second;
      }
      if (!pieces) {
        res.set_content(body, "application/zip");
        return;
      }
      auto shared = std::make_shared<std::string>(std::move(body));
      res.set_content_provider(shared->size(), "application/zip",
                               [this, shared, pieces, pauseMs](size_t offset, size_t length, httplib::DataSink& sink) {
                                 const size_t piece = std::max<size_t>(1, shared->size() / pieces);
                                 if (!PassGate(offset / piece)) return false;
                                 const size_t n = std::min(length, piece);
                                 std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
                                 if (!sink.write(shared->data() + offset, n)) return false;
                                 Sent += n;
                                 return true;
                               });
    });
    Srv.Start();
  }
  // A piece held back is let go, so that the server can stop.
  void TearDown() override {
    Gate(kOpen);
    SetErrTipHook(nullptr);
  }

  // Lets the first n pieces of every slow file through (kOpen: all).
  static constexpr size_t kOpen = std::numeric_limits<size_t>::max();
  void Gate(size_t n) {
    {
      std::lock_guard<std::mutex> g(FLock);
      FGate = n;
    }
    FGateCv.notify_all();
  }
  // Waits until piece i may go; false (the transfer breaks) when the test
  // does not open the gate in a minute.
  bool PassGate(size_t i) {
    std::unique_lock<std::mutex> g(FLock);
    return FGateCv.wait_for(g, 60s, [&] { return i < FGate; });
  }

  void Serve(const std::string& name, const std::string& body, int pieces = 0, int pauseMs = 0) {
    std::lock_guard<std::mutex> g(FLock);
    Files[name + ".zip"] = body;
    if (pieces) Slow[name + ".zip"] = {pieces, pauseMs};
  }
  bool Wait(TEvents& ev, std::chrono::milliseconds t = std::chrono::seconds(20)) {
    return PumpEventsUntil([&] { return ev.Final(); }, t);
  }

  std::mutex FLock;
  std::map<std::string, std::string> Files;
  std::map<std::string, std::pair<int, int>> Slow;
  std::vector<std::string> ErrRows;
  std::atomic<int> Requests{0};
  std::atomic<size_t> Sent{0};  // bytes of slow files written to the connections
  std::string LastPath;
  size_t FGate = kOpen;
  std::condition_variable FGateCv;
  TLocalHttpServer Srv;
  TTempDir Dir;
};

}  // namespace

TEST(SafeEntryName, KeepsPlainPathsAndRefusesWhatLeavesTheFolder) {
  struct Case {
    const char* name;
    const char* rel;  // nullptr: refused
  } cases[] = {
      {"a.txt", "a.txt"},
      {"sys/html/a.htm", "sys/html/a.htm"},
      {"./a", "a"},
      {"a//b", "a/b"},
      {"sub\\win.dll", "sub/win.dll"},
      {"dir/", "dir"},
      {"a/./b", "a/b"},
      {"中文/说明.txt", "中文/说明.txt"},
      {"..a/b..", "..a/b.."},
      {"../x", nullptr},
      {"a/../../x", nullptr},
      {"a/..", nullptr},
      {"..\\x", nullptr},
      {"/etc/passwd", nullptr},
      {"\\x", nullptr},
      {"C:\\Windows\\x", nullptr},
      {"c:x", nullptr},
      {"", nullptr},
      {".", nullptr},
      {"./", nullptr},
  };
  for (const Case& c : cases) {
    std::string rel;
    const bool ok = SafeEntryName(c.name, rel);
    EXPECT_EQ(ok, c.rel != nullptr) << c.name;
    if (c.rel) {
      EXPECT_EQ(rel, c.rel) << c.name;
    }
  }
}

TEST(UnzipTo, WritesFilesFoldersAndModesAndLeavesKeptFiles) {
  TTempDir d;
  const std::string out = d.File("out");
  fs::create_directories(out);
  WriteAll(out + "/ZIDerezi.dll", "the company's data");
  WriteAll(out + "/lm.ini", "[Main]\nZoom=2\n");
  MakeZip(d.File("p.zip"), {{"hengsuan", "#!/bin/sh\n", S_IFREG | 0755},
                            {"sys/", "", S_IFDIR | 0755},
                            {"sys/a.htm", "<p>a</p>"},
                            {"win\\b.txt", "b"},
                            {"ZIDerezi.dll", "an empty database"},
                            {"LM.INI", "[Main]\n"},
                            {"big.bin", std::string(700000, 'x'), S_IFREG | 0644, true}});
  std::vector<std::string> progress;
  TUnzipOptions o;
  o.Skip = [](const std::string& rel) { return IsKeptFile(rel); };
  o.OnEntry = [&](const TZipEntry& e, int64_t done) {
    if (done == e.Size) progress.push_back(e.Rel);
  };
  std::string err;
  ASSERT_TRUE(UnzipTo(d.File("p.zip"), out, o, err)) << err;
  EXPECT_EQ(ReadAll(out + "/hengsuan"), "#!/bin/sh\n");
  EXPECT_TRUE(fs::status(out + "/hengsuan").permissions() == (fs::perms::owner_all | fs::perms::group_read |
                                                              fs::perms::group_exec | fs::perms::others_read |
                                                              fs::perms::others_exec));
  EXPECT_EQ(ReadAll(out + "/sys/a.htm"), "<p>a</p>");
  EXPECT_EQ(ReadAll(out + "/win/b.txt"), "b");
  EXPECT_EQ(ReadAll(out + "/big.bin").size(), 700000u);
  EXPECT_EQ(ReadAll(out + "/ZIDerezi.dll"), "the company's data");
  EXPECT_EQ(ReadAll(out + "/lm.ini"), "[Main]\nZoom=2\n");
  EXPECT_FALSE(fs::exists(out + "/LM.INI"));
  EXPECT_EQ(progress, (std::vector<std::string>{"hengsuan", "sys/a.htm", "win/b.txt", "big.bin"}));
  for (auto& e : fs::recursive_directory_iterator(out))
    EXPECT_EQ(e.path().string().find(".hs-part"), std::string::npos) << e.path();
}

TEST(UnzipTo, RefusesTheWholeArchiveBeforeWritingAnything) {
  struct Case {
    const char* what;
    std::vector<TZipItem> items;
  };
  const std::vector<Case> cases = {
      {"climbing name", {{"good.txt", "g"}, {"../evil.txt", "e"}}},
      {"climbing inside", {{"good.txt", "g"}, {"sys/../../evil.txt", "e"}}},
      {"absolute name", {{"good.txt", "g"}, {"/tmp/evil.txt", "e"}}},
      {"drive letter", {{"good.txt", "g"}, {"C:\\evil.txt", "e"}}},
      {"link entry", {{"good.txt", "g"}, {"link", "/etc/passwd", S_IFLNK | 0777}}},
      {"through a link of the folder", {{"good.txt", "g"}, {"outside/evil.txt", "e"}}},
  };
  for (const Case& c : cases) {
    TTempDir d;
    const std::string out = d.File("out"), elsewhere = d.File("elsewhere");
    fs::create_directories(out);
    fs::create_directories(elsewhere);
    fs::create_directory_symlink(elsewhere, out + "/outside");
    WriteAll(out + "/old.txt", "old");
    const auto before = Snapshot(d.Path());
    MakeZip(d.File("p.zip"), c.items);
    std::string err;
    EXPECT_FALSE(UnzipTo(d.File("p.zip"), out, {}, err)) << c.what;
    EXPECT_EQ(err.rfind(cZipRefused, 0), 0u) << c.what << ": " << err;
    auto after = Snapshot(d.Path());
    after.erase("p.zip");
    EXPECT_EQ(after, before) << c.what;
  }
}

TEST(UnzipTo, ReplacesALinkInItsPlaceInsteadOfWritingThroughIt) {
  TTempDir d;
  const std::string out = d.File("out");
  fs::create_directories(out);
  WriteAll(d.File("secret.txt"), "secret");
  fs::create_symlink(d.File("secret.txt"), out + "/a.txt");
  MakeZip(d.File("p.zip"), {{"a.txt", "new"}});
  std::string err;
  ASSERT_TRUE(UnzipTo(d.File("p.zip"), out, {}, err)) << err;
  EXPECT_FALSE(fs::is_symlink(out + "/a.txt"));
  EXPECT_EQ(ReadAll(out + "/a.txt"), "new");
  EXPECT_EQ(ReadAll(d.File("secret.txt")), "secret");
}

TEST(UnzipTo, FailsOnADamagedArchive) {
  TTempDir d;
  std::string bytes = ZipBytes({{"a.txt", std::string(5000, 'a') + "the end", 0, true}});
  bytes[bytes.find("the end")] = 'T';  // the data no longer matches its CRC
  WriteAll(d.File("bad.zip"), bytes);
  WriteAll(d.File("text.zip"), "<html>404</html>");
  std::string err;
  EXPECT_FALSE(UnzipTo(d.File("bad.zip"), d.File("out"), {}, err));
  EXPECT_FALSE(fs::exists(d.File("out/a.txt")));
  EXPECT_FALSE(UnzipTo(d.File("text.zip"), d.File("out"), {}, err));
}

TEST_F(DownFileTest, DownloadsUnpacksAndPlacesTheFileWithEventsInOrder) {
  const std::string package = "#!/bin/sh\necho new\n" + std::string(300000, '#');
  const std::string zip = ZipBytes({{"hs-127", package}, {"notes.txt", "说明"}});
  Serve("hs-127", zip);
  TDownFile df;
  TEvents ev;
  const std::string local = Dir.File("update/temp.up");
  fs::create_directories(Dir.File("update"));
  ASSERT_TRUE(df.Start("hs-127", local, ev.OnProg(), ev.OnDone(), "", Sha256Hex(zip)));
  ASSERT_TRUE(Wait(ev));
  EXPECT_EQ(ev.Seq, (std::vector<std::string>{"prog", cDownOk, "unzip", cDownDone}));
  EXPECT_TRUE(ev.MainThreadOnly);
  EXPECT_EQ(ev.Sizes.front(), static_cast<int64_t>(zip.size()));
  EXPECT_EQ(ReadAll(local), package);
  EXPECT_EQ(ReadAll(Dir.File("update/notes.txt")), "说明");
  EXPECT_FALSE(fs::exists(local + ".zip"));
  EXPECT_FALSE(fs::exists(local + ".tmp"));
  EXPECT_FALSE(fs::exists(Dir.File("update/hs-127")));
  EXPECT_TRUE(ErrRows.empty());
  EXPECT_EQ(LastPath, "/2019/fileddll/hs-127.zip");
  EXPECT_FALSE(df.Running());
}

TEST_F(DownFileTest, FailuresLeaveNothingUnpackedAndTellWhy) {
  const std::string good = ZipBytes({{"pkg", "program"}});
  struct Case {
    const char* what;
    std::string served;                // "" = not served (404)
    std::optional<std::string> sha;    // digest given to Start
    std::vector<std::string> seq;      // the events after the progress
    const char* errRow;                // start of the error row, nullptr: none
    bool zipKept;
  };
  const std::vector<Case> cases = {
      {"not on the server", "", std::nullopt, {cDownFail}, "Status: 404 - Not Found", false},
      {"wrong digest", good, Sha256Hex("something else"), {cDownFail}, "文件校验不符：pkg.zip", false},
      {"digest missing", good, std::string(), {cDownFail}, "文件校验不符：pkg.zip", false},
      {"digest in capitals", good, QString::fromStdString(Sha256Hex(good)).toUpper().toStdString(),
       {cDownOk, "unzip", cDownDone}, nullptr, false},
      {"no digest asked", good, std::nullopt, {cDownOk, "unzip", cDownDone}, nullptr, false},
      {"climbing entry", ZipBytes({{"pkg", "program"}, {"../../evil", "e"}}), std::nullopt, {cDownOk, cUnzipFail},
       "解压失败：", false},
      {"archive without the file", ZipBytes({{"other", "x"}}), std::nullopt, {cDownOk, "unzip", cUnzipFail},
       "解压失败：", true},
      {"not an archive", "<html>maintenance</html>", std::nullopt, {cDownOk, cUnzipFail}, "解压失败：", true},
  };
  for (const Case& c : cases) {
    TTempDir dir;
    {
      std::lock_guard<std::mutex> g(FLock);
      Files.clear();
      ErrRows.clear();
    }
    if (!c.served.empty()) Serve("pkg", c.served);
    TDownFile df;
    TEvents ev;
    const std::string local = dir.File("temp.up");
    ASSERT_TRUE(df.Start("pkg", local, ev.OnProg(), ev.OnDone(), "", c.sha)) << c.what;
    ASSERT_TRUE(Wait(ev)) << c.what;
    std::vector<std::string> seq = ev.Seq;
    if (!seq.empty() && seq.front() == "prog") seq.erase(seq.begin());
    EXPECT_EQ(seq, c.seq) << c.what;
    std::lock_guard<std::mutex> g(FLock);
    if (c.errRow) {
      ASSERT_EQ(ErrRows.size(), 1u) << c.what;
      EXPECT_EQ(ErrRows[0].rfind(c.errRow, 0), 0u) << c.what << ": " << ErrRows[0];
    } else {
      EXPECT_TRUE(ErrRows.empty()) << c.what << ": " << ErrRows[0];
    }
    EXPECT_FALSE(fs::exists(dir.File("temp.up.tmp"))) << c.what;
    EXPECT_EQ(fs::exists(dir.File("temp.up.zip")), c.zipKept) << c.what;
    const bool placed = c.seq.back() == cDownDone;
    EXPECT_EQ(fs::exists(local), placed) << c.what;
    EXPECT_FALSE(fs::exists(dir.File("evil"))) << c.what;
    EXPECT_FALSE(fs::exists(fs::path(dir.Path()).parent_path() / "evil")) << c.what;
  }
}

// The writer thread beside the transfer starts only for a digest: without
// one the transfer writes the file itself, the same bytes; with one the
// digest of what arrived is checked (a wrong one fails, nothing placed).
// The package spans several of the writer's blocks.
TEST_F(DownFileTest, TheWriterThreadStartsOnlyWhenADigestIsAskedFor) {
  std::string package(3 * TBytesBehind::cBlock + 12345, '\0');
  uint32_t x = 7;
  for (char& c : package) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
  const std::string zip = ZipBytes({{"pkg", package, 0, false}});
  Serve("pkg", zip);
  struct Case {
    const char* what;
    std::optional<std::string> sha;
    int writers;        // writer threads started
    const char* done;   // the last event
  } cases[] = {
      {"no digest asked", std::nullopt, 0, cDownDone},
      {"its digest", Sha256Hex(zip), 1, cDownDone},
      {"another digest", Sha256Hex(zip + "x"), 1, cDownFail},
  };
  std::atomic<int> writers{0};
  SetEngineThreadProbe([&](const char* kind) {
    if (std::string(kind) == "download writer") ++writers;
  });
  struct TProbeOff {
    ~TProbeOff() { SetEngineThreadProbe(nullptr); }
  } probeOff;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writers = 0;
    TTempDir dir;
    TDownFile df;
    TEvents ev;
    const std::string local = dir.File("temp.up");
    ASSERT_TRUE(df.Start("pkg", local, ev.OnProg(), ev.OnDone(), "", c.sha));
    ASSERT_TRUE(Wait(ev, std::chrono::seconds(60)));
    EXPECT_EQ(ev.Seq.back(), c.done);
    EXPECT_EQ(writers.load(), c.writers);
    if (c.done == cDownDone)
      EXPECT_TRUE(ReadAll(local) == package) << "the file as it was sent";
    else
      EXPECT_FALSE(fs::exists(local));
    EXPECT_FALSE(fs::exists(dir.File("temp.up.zip")));
  }
}

TEST_F(DownFileTest, NoServerFailsAndABadNameDoesNotStart) {
  TDownFile df;
  TEvents ev;
  EXPECT_FALSE(df.Start("../x", Dir.File("a"), ev.OnProg(), ev.OnDone()));
  EXPECT_FALSE(df.Start("a/b", Dir.File("a"), ev.OnProg(), ev.OnDone()));
  EXPECT_FALSE(df.Start("", Dir.File("a"), ev.OnProg(), ev.OnDone()));
  EXPECT_FALSE(df.Start("pkg", Dir.File("no/such/folder/a"), ev.OnProg(), ev.OnDone()));
  Srv.Stop();  // the connection is refused
  ASSERT_TRUE(df.Start("pkg", Dir.File("a"), ev.OnProg(), ev.OnDone()));
  ASSERT_TRUE(Wait(ev));
  EXPECT_EQ(ev.Seq, (std::vector<std::string>{cDownFail}));
  ASSERT_EQ(ErrRows.size(), 1u);
  EXPECT_EQ(ErrRows[0].rfind("Status: 0 - ", 0), 0u) << ErrRows[0];
  EXPECT_FALSE(fs::exists(Dir.File("a.tmp")));
}

TEST_F(DownFileTest, ASpareAddressReplacesTheStandardOne) {
  Serve("elsewhere", ZipBytes({{"pkg", "from the spare address"}}));
  TDownFile df;
  TEvents ev;
  const std::string spare = "http://" + Srv.Host() + "/2019/fileddll/elsewhere.zip";
  ASSERT_TRUE(df.Start("pkg", Dir.File("temp.up"), ev.OnProg(), ev.OnDone(), spare));
  ASSERT_TRUE(Wait(ev));
  EXPECT_EQ(ev.Seq.back(), cDownDone);
  EXPECT_EQ(LastPath, "/2019/fileddll/elsewhere.zip");
  EXPECT_EQ(ReadAll(Dir.File("temp.up")), "from the spare address");
}

TEST_F(DownFileTest, ProgressShowsTheDataWhileTheyArriveAndEndsWithTheWhole) {
  // four pieces, each let through once the progress has shown the one before
  const std::string zip = ZipBytes({{"pkg", std::string(1 << 20, 'p'), 0, true}});
  const size_t piece = zip.size() / 4;
  Serve("pkg", zip, 4);
  Gate(1);
  TDownFile df;
  df.SetProgInterval(0ms);
  TEvents ev;
  ASSERT_TRUE(df.Start("pkg", Dir.File("temp.up"), ev.OnProg(), ev.OnDone()));
  for (size_t k = 1; k <= 3; ++k) {
    ASSERT_TRUE(PumpEventsUntil([&] { return !ev.Parts.empty() && ev.Parts.back() >= int64_t(k * piece); }, 20s))
        << "piece " << k;
    EXPECT_EQ(ev.Parts.back(), int64_t(k * piece)) << "no more than the server has sent";
    EXPECT_EQ(ev.Sizes.back(), int64_t(zip.size())) << "the whole size is known from the start";
    EXPECT_FALSE(ev.Final());
    Gate(k + 1);
  }
  Gate(kOpen);
  ASSERT_TRUE(Wait(ev));
  EXPECT_EQ(ev.Seq, (std::vector<std::string>{"prog", cDownOk, "unzip", cDownDone}));
  ASSERT_GE(ev.Prog, 3);
  EXPECT_TRUE(std::is_sorted(ev.Parts.begin(), ev.Parts.begin() + ev.Prog));
  // the last download event is the whole file
  EXPECT_EQ(ev.Parts[ev.Prog - 1], static_cast<int64_t>(zip.size()));
  EXPECT_EQ(ev.Sizes[ev.Prog - 1], static_cast<int64_t>(zip.size()));
  EXPECT_EQ(ReadAll(Dir.File("temp.up")).size(), size_t(1) << 20);
}

TEST_F(DownFileTest, ProgressComesNoOftenerThanItsInterval) {
  // two hundred pieces: the transfer reports far more often than that
  const std::string zip = ZipBytes({{"pkg", std::string(4 << 20, 'p'), 0, true}});
  Serve("pkg", zip, 200, 1);
  TDownFile df;
  df.SetProgInterval(1h);
  TEvents ev;
  ASSERT_TRUE(df.Start("pkg", Dir.File("temp.up"), ev.OnProg(), ev.OnDone()));
  ASSERT_TRUE(Wait(ev, 60s));
  EXPECT_EQ(ev.Seq, (std::vector<std::string>{"prog", cDownOk, "unzip", cDownDone}));
  // the first report, and the whole once more at the end
  ASSERT_GE(ev.Prog, 1);
  EXPECT_LE(ev.Prog, 2);
  EXPECT_EQ(ev.Parts[ev.Prog - 1], static_cast<int64_t>(zip.size()));
  EXPECT_EQ(ev.Sizes[ev.Prog - 1], static_cast<int64_t>(zip.size()));
  // unpacking shows its entry once done, within the same interval
  EXPECT_EQ(ev.Unzip, 1);
  EXPECT_EQ(ev.Parts.back(), int64_t(4 << 20));
}

TEST_F(DownFileTest, StopEndsTheDownloadAndAFreedDownloaderTellsNothing) {
  // the first of four pieces goes; the rest waits for the end of the test
  const std::string zip = ZipBytes({{"pkg", std::string(2 << 20, 'p'), 0, true}});
  Serve("pkg", zip, 4);
  Gate(1);
  {
    TDownFile df;
    TEvents ev;
    ASSERT_TRUE(df.Start("pkg", Dir.File("a"), ev.OnProg(), ev.OnDone()));
    ASSERT_TRUE(PumpEventsUntil([&] { return ev.Prog > 0; }, 20s));
    EXPECT_TRUE(df.Running());
    df.Stop();
    ASSERT_TRUE(Wait(ev));
    EXPECT_EQ(ev.Seq, (std::vector<std::string>{"prog", cDownFail}));
    EXPECT_TRUE(ErrRows.empty()) << "a stop is no error";
    EXPECT_FALSE(fs::exists(Dir.File("a.tmp")));
  }
  TEvents ev;
  Sent = 0;
  {
    TDownFile df;
    ASSERT_TRUE(df.Start("pkg", Dir.File("b"), ev.OnProg(), ev.OnDone()));
    ASSERT_TRUE(PumpEventsUntil([&] { return ev.Prog > 0; }, 20s));
  }
  // had the destructor waited for the rest of the file, the gate would have
  // had to give way first
  EXPECT_LT(Sent.load(), zip.size()) << "the freed downloader waited for the whole file";
  EXPECT_FALSE(fs::exists(Dir.File("b.tmp")));
  const size_t seen = ev.Seq.size();
  PumpEventsUntil([] { return false; }, 300ms);
  EXPECT_EQ(ev.Seq.size(), seen) << "events of a freed downloader were delivered";
}

TEST_F(DownFileTest, ANewStartReplacesTheRunningDownload) {
  Serve("slow", ZipBytes({{"slow", std::string(2 << 20, 's'), 0, true}}), 4);
  Serve("fast", ZipBytes({{"fast", "fast"}}));
  Gate(1);  // the slow one never gets past its first piece
  TDownFile df;
  TEvents first, second;
  ASSERT_TRUE(df.Start("slow", Dir.File("slow"), first.OnProg(), first.OnDone()));
  ASSERT_TRUE(PumpEventsUntil([&] { return first.Prog > 0; }, 20s));
  ASSERT_TRUE(df.Start("fast", Dir.File("fast"), second.OnProg(), second.OnDone()));
  ASSERT_TRUE(Wait(second));
  PumpEventsUntil([] { return false; }, 200ms);
  EXPECT_EQ(second.Seq.back(), cDownDone);
  EXPECT_FALSE(first.Final()) << first.Seq.back();
  EXPECT_EQ(ReadAll(Dir.File("fast")), "fast");
  EXPECT_FALSE(fs::exists(Dir.File("slow.tmp")));
}

TEST(DownFileTexts, SpeedsSizesAndTheAddress) {
  struct Speed {
    int64_t bps;
    const char* text;
  } speeds[] = {{0, "0KB/s"}, {1536, "2KB/s"}, {1024 * 1024, "1024KB/s"}, {1024 * 1024 + 10240, "1.01M/s"},
                {5 * 1024 * 1024 + 512 * 1024, "5.50M/s"}};
  for (const Speed& s : speeds) EXPECT_EQ(TDownFile::SpeedText(s.bps), s.text) << s.bps;
  struct Size {
    int64_t got, total;
    const char* text;
  } sizes[] = {{100, 0, ""},
               {512, 1024, "0.50/1.00KB"},
               {1024 * 1024, 1024 * 1024, "1024.00/1024.00KB"},
               {1024 * 1024, 3 * 1024 * 1024, "1.0/3.0M"}};
  for (const Size& s : sizes) EXPECT_EQ(TDownFile::ReadSizeText(s.got, s.total), s.text) << s.got << "/" << s.total;
  TDownFile df;
  EXPECT_EQ(df.GetReadSize(), "") << "no download sets the total the read size is given against";
  TLocalHttpServer srv;
  srv.Start();
  EXPECT_EQ(TDownFile::FileUrl("hs 2.30"), "http://" + srv.Host() + "/2019/fileddll/hs%202.30.zip");
  EXPECT_EQ(TDownFile::FileUrl("更新"), "http://" + srv.Host() + "/2019/fileddll/%E6%9B%B4%E6%96%B0.zip");
}

// The digest of a file read whole and of bytes added piece by piece (as a
// download adds what arrives) against the known values and Qt's own digest:
// empty, short, and past the file reader's buffer of 1 MiB.
TEST(FileSha256, AFileReadWholeAndBytesAddedInPiecesGiveTheSameDigest) {
  TTempDir d;
  std::string big(3 * 1024 * 1024 + 7, '\0');
  uint32_t x = 12345;
  for (char& c : big) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
  struct Case {
    const char* name;
    std::string bytes;
    const char* known;  // nullptr: Qt's digest of the bytes
  } cases[] = {{"empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
               {"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
               {"3 MiB and 7 bytes", big, nullptr}};
  for (const Case& c : cases) {
    const std::string want = c.known ? c.known : Sha256Hex(c.bytes);
    const std::string file = d.File(std::string(c.name) + ".bin");
    WriteAll(file, c.bytes);
    EXPECT_EQ(FileSha256(file), want) << c.name;
    TSha256 pieces;
    // as a download takes them: written and digested on a thread of their own
    const std::string copy = d.File(std::string(c.name) + ".copy");
    std::FILE* f = std::fopen(copy.c_str(), "wb");
    ASSERT_TRUE(f);
    TBytesBehind behind(f, true);
    for (size_t at = 0, n = 1; at < c.bytes.size(); at += n, n = n * 3 + 1) {
      pieces.Add(c.bytes.data() + at, std::min(n, c.bytes.size() - at));
      behind.Add(c.bytes.data() + at, std::min(n, c.bytes.size() - at));
    }
    EXPECT_EQ(pieces.Hex(), want) << c.name;
    EXPECT_TRUE(behind.Finish()) << c.name;
    EXPECT_EQ(std::fclose(f), 0);
    EXPECT_EQ(behind.Hex(), want) << c.name << ", taken on the other thread";
    EXPECT_EQ(ReadAll(copy), c.bytes) << c.name << ", written on the other thread";
  }
  // more than the other thread may have waiting: Add waits for it, and the
  // digest is that of every byte in order; without a file nothing is written
  {
    TSha256 direct;
    TBytesBehind behind(nullptr, true);
    for (int i = 0; i < 24; ++i) {
      const std::string part = big.substr(size_t(i) * 4099 % 1000, big.size() - size_t(i) * 4099 % 1000);
      direct.Add(part.data(), part.size());
      behind.Add(part.data(), part.size());
    }
    EXPECT_TRUE(behind.Finish());
    EXPECT_EQ(behind.Hex(), direct.Hex());
  }
  {
    // a file that takes no bytes: the write fails and tells so
    std::FILE* full = std::fopen("/dev/full", "wb");
    if (full) {
      std::setvbuf(full, nullptr, _IONBF, 0);
      TBytesBehind behind(full, false);
      behind.Add(big.data(), big.size());
      EXPECT_FALSE(behind.Finish());
      EXPECT_TRUE(behind.Failed());
      EXPECT_EQ(behind.Hex(), "") << "no digest asked for";
      std::fclose(full);
    }
  }
  {
    // left without Finish (a failed download): its thread ends with it
    TBytesBehind dropped(nullptr, true);
    dropped.Add(big.data(), big.size());
  }
  EXPECT_EQ(FileSha256(d.File("missing.bin")), "") << "a file that cannot be read has no digest";
}
