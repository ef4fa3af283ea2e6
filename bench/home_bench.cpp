// The home page's refresh reads ("HomeDBRead", as the page sends them) on a
// large book and on a small one, each beside the same figures read by
// hand-written SQL over the base tables, measured in the same run:
//   (a) the refresh: kind 1 with the 27-bit mask for today; kind 2 for each
//       trend and kind 3 for each ratio over the last 30 days; kind 4 for
//       each list; "ExDayRemind" and "ExSysMess";
//   (b) the baseline: every SELECT the refresh ran, with the bodies of the
//       home views written into it in their place (the reports' views it
//       reads stay views), prepared once and stepped, no JSON made.
// Before timing, every indicator of today that a report also shows (sales,
// purchases, gross profit, receipts, payments, other income and expense,
// stock value and quantity: support/HomeReportFigures.h, the list of the
// home reads' tests) is compared with that report's total over today; a
// difference fails the program, so that no speed is bought with another
// rule.
//
// The books are written straight into the file with INSERT ... SELECT over
// a counter: three years up to today of documents of ten lines (purchases,
// sales, returns, orders, transfers; one in fifty of the last 30 days left
// unaudited), a tenth settled on a money account, one in fifty an other
// income or expense, an
// open item per sale and purchase, the kept stock of 5,000 commodities in 4
// depots as the posted lines leave it, 20,000 partners with balances, 50,000 CRM resources with 200,000
// communication records, 2,000 reminders; a tenth of the documents belong
// to a second company. The large book holds HS_BENCH_HOME_LINES lines
// (1,000,000 unless set), the small one a tenth of it: the last tenth of the
// three years at the same documents a day (the master rows, CRM and
// reminders alike), so that the two differ in history alone.
//
// Then the page itself, offscreen at 1366x768, drawn as the program draws it
// (the program's skin and Qt's Chinese texts, loaded as at its start-up):
// TFrHome.UpdateData from the
// call to its Refreshed signal and the paint of the refreshed page that
// follows it (the task's reads, the completion's fill of the widgets, the
// page drawn again), and of that the time the main thread was busy (the call
// itself and the delivery of every event on the main thread until the page
// is painted: the completion's fill, the overlay's paints, the page's paint,
// timers), each a median of 25 refreshes; each refresh is set beside the
// reads (a) timed next to it, in turn just before and just after it, and the
// page's goals are the medians of those ratios.
//
// A widget that shows nothing but its answers leaves itself as it is when
// its answers equal those it shows, as they do from one of these refreshes
// to the next; 25 more refreshes then have each answer carry one more
// member that no widget reads, a new value every refresh, so that every
// widget fills and redraws as after a change of all the figures
// (page_changed_ms, main_changed_ms).
// HS_BENCH_HOME_PNG set to a folder: the page as painted after the last
// refresh of each kind is saved there (home_<book>_same.png,
// home_<book>_changed.png), to compare the page before and after a change.
//
// Counters: refresh_ms, raw_ms (medians), ratio, lines, statements (the
// SELECTs of one refresh), page_ms, main_ms, page_changed_ms,
// main_changed_ms, page_statements (those of the page's refresh),
// page_task_reads_ms and page_changed_task_reads_ms (the span of the page's
// own reads on its task thread), page_task_reads_cpu_ms and
// page_changed_task_reads_cpu_ms (the task thread's processor time within
// those reads). HS_BENCH_HOME_EACH set: each refresh of the page printed
// beside the reads timed before it, each with its thread's processor time. HS_BENCH_HOME_TOP set: the eight slowest baseline
// statements of each book, and the page's statements, are printed first. Goals:
// (a) at most 1.5 times (b); (a) on the large book at most 1.25 times (a)
// on the small one, as today's figures must not grow with the history; the
// page's refresh at most 1.3 times (a) and its main-thread share at most 0.2
// times (a), on each book.

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchGoals.h"
#include "BenchLines.h"
#include "BenchRaw.h"
#include "HomeBook.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uMTimerTask.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "platform/QtTranslations.h"
#include "platform/Skin.h"
#include "reports/uHome.h"
#include "reports/uHomeParent.h"
#include "reports/uReportsRoutes.h"
#include "shell/uUserMain.h"
#include "support/HomeReportFigures.h"
#include "support/TestDB.h"

namespace {

using bench::Counter;
using bench::IdOf;
using bench::Median;
using bench::Seconds;
using bench::TClock;

bool gFigureFailed = false;

long long LinesWanted() {
  const char* v = std::getenv("HS_BENCH_HOME_LINES");
  const long long n = v ? std::atoll(v) : 0;
  return n >= 10000 ? n : 1000000;
}

// One book in its own file, signed on as user 0.
struct TBook {
  long long Lines = 0;
  std::unique_ptr<TTestDB> DB;
  std::unique_ptr<TTestLogon> Logon;
  std::unique_ptr<TUserMain> User;
  std::unique_ptr<bench::TRawDB> Raw;
};

std::unique_ptr<TBook> OpenBook(long long lines) {
  auto b = std::make_unique<TBook>();
  b->Lines = lines;
  b->DB = std::make_unique<TTestDB>();
  b->Logon = std::make_unique<TTestLogon>();
  b->User = std::make_unique<TUserMain>();
  ISuperObject reply = ISuperObject::Object();
  reply.SetO("AccBook", ISuperObject::Parse(R"({"ab_ID":1,"ab_IsAdu":0})"));
  // the owner, who sees every widget (a group sees only those it holds)
  reply.SetO("RoleG", ISuperObject::Parse(R"({"prv_IsMain":1,"prv_Price":255,"prv_Me":3})"));
  b->User->InitData(reply);
  UserMainDB = b->User.get();
  RegisterReportsRoutes();
  // the small book keeps the large one's documents a day: it holds the last
  // tenth of the history, not a thinner one
  bench::HomeBook(lines, std::max<long long>(60, bench::kHomeDays * lines / LinesWanted()));
  bench::AsTheProgramKeepsIt(b->DB->DB());
  b->Raw = std::make_unique<bench::TRawDB>(b->DB->FileName());
  return b;
}

ISuperObject Home(int kind, long long mask, const std::string& s, const std::string& e) {
  ISuperObject q = ISuperObject::Object();
  q.SetI("HWTTyep", kind);
  q.SetI("TypeID", mask);
  q.SetS("SDate", s);
  q.SetS("EDate", e);
  return DataPostEx.Exe("HomeDBRead", "ExHomeData", q, false, false);
}

// The refresh as the page sends it; the number of answers that are objects
// or arrays (so that nothing is optimised away).
size_t Refresh() {
  const std::string today = TodayText(), from = TFun::DateToStrA(Today() - 29);
  size_t n = 0;
  n += Home(1, (1 << 27) - 1, today, today).Count();
  for (int i = 0; i < 5; ++i) n += Home(2, 1 << i, from, today).Count();
  for (int i = 0; i < 7; ++i) n += Home(3, 1 << i, from, today).Count();
  for (int i = 0; i < 12; ++i) n += Home(4, 1 << i, "", "").Count();
  n += DataPostEx.Exe("HomeDBRead", "ExDayRemind", nullptr, false, false).Length();
  n += DataPostEx.Exe("HomeDBRead", "ExSysMess", nullptr, false, false).Length();
  return n;
}

// A statement with every home view it names replaced by its body, over and
// over until none is left.
std::string Inline(std::string sql, const std::map<std::string, std::string>& views) {
  static const std::regex name(R"(\b(FROM|JOIN)\s+(h_[0-9a-z_]+)(\s+AS\s+\w+)?)", std::regex::icase);
  for (int depth = 0; depth < 8; ++depth) {
    std::smatch m;
    std::string out;
    bool changed = false;
    auto it = sql.cbegin();
    while (std::regex_search(it, sql.cend(), m, name)) {
      const auto v = views.find(m[2].str());
      out.append(it, m[0].first);
      if (v == views.end()) {
        out += m[0].str();
      } else {
        out += m[1].str() + " (" + v->second + ")" + (m[3].matched ? m[3].str() : " AS " + m[2].str());
        changed = true;
      }
      it = m[0].second;
    }
    out.append(it, sql.cend());
    sql = out;
    if (!changed) break;
  }
  return sql;
}

// The home views' bodies: the text after "AS" of each CREATE VIEW.
std::map<std::string, std::string> ViewBodies() {
  std::map<std::string, std::string> v;
  for (const ISuperObject& r :
       SQLiteDB->ExecQry("SELECT name, sql FROM sqlite_master WHERE type = 'view' AND name GLOB 'h_*'")) {
    const std::string sql = r.S("sql");
    const size_t at = sql.find(" AS\n") != std::string::npos ? sql.find(" AS\n") : sql.find(" AS ");
    v[r.S("name")] = sql.substr(at + 3);
  }
  return v;
}

// The baseline: the refresh's SELECTs with the views written in, prepared once.
class TBaseline {
 public:
  TBaseline(bench::TRawDB& raw, const std::vector<std::string>& stmts) : FRaw(raw) {
    const auto views = ViewBodies();
    for (const std::string& s : stmts) {
      const size_t at = s.find_first_not_of(" \n\t");
      if (at == std::string::npos || s.compare(at, 6, "SELECT") != 0) continue;
      if (s.find("sqlite_master") != std::string::npos || s.find("s_table") != std::string::npos) continue;
      sqlite3_stmt* st = nullptr;
      const std::string sql = Inline(s, views);
      if (sqlite3_prepare_v2(raw.Handle(), sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string(sqlite3_errmsg(raw.Handle())) + ": " + sql);
      FStmts.push_back(st);
      FTexts.push_back(s);
    }
  }
  ~TBaseline() {
    for (sqlite3_stmt* st : FStmts) sqlite3_finalize(st);
  }
  double Run() {
    double sum = 0;
    for (sqlite3_stmt* st : FStmts) {
      const int cols = sqlite3_column_count(st);
      while (sqlite3_step(st) == SQLITE_ROW) sum += bench::ReadRowTyped(st, cols);
      sqlite3_reset(st);
    }
    return sum;
  }
  size_t Size() const { return FStmts.size(); }
  // The slowest statements of one run, for HS_BENCH_HOME_TOP.
  void PrintSlowest(size_t n) {
    std::vector<std::pair<double, std::string>> t;
    for (size_t k = 0; k < FStmts.size(); ++k) {
      sqlite3_stmt* st = FStmts[k];
      const auto t0 = TClock::now();
      const int cols = sqlite3_column_count(st);
      double sum = 0;
      while (sqlite3_step(st) == SQLITE_ROW) sum += bench::ReadRowTyped(st, cols);
      sqlite3_reset(st);
      benchmark::DoNotOptimize(sum);
      t.push_back({Seconds(t0) * 1e3, FTexts[k].substr(0, 160)});
    }
    std::sort(t.rbegin(), t.rend());
    for (size_t i = 0; i < std::min(n, t.size()); ++i) std::fprintf(stderr, "%8.2f ms  %s\n", t[i].first, t[i].second.c_str());
  }

 private:
  bench::TRawDB& FRaw;
  std::vector<sqlite3_stmt*> FStmts;
  std::vector<std::string> FTexts;  // as the reads ran them, views named
};

// Today's indicators that a report also shows against the reports over
// today (the list of the home reads' tests).
void CheckFigures(const char* book) {
  const std::string today = TodayText();
  for (const homereports::TFigurePair& f : homereports::IndicatorsBesideReports(today, today))
    if (!f.Agree()) {
      gFigureFailed = true;
      std::fprintf(stderr, "FIGURES DIFFER  %s %s: home %.6f, report %.6f\n", book, f.What.c_str(), f.Home, f.Report);
    }
}

struct TMeasure {
  double RefreshMs = 0, RawMs = 0, PageMs = 0, MainMs = 0, PageChangedMs = 0, MainChangedMs = 0;
  // the page's refresh and its main thread's share each over the reads timed
  // just before it (medians of the refreshes)
  double Page = 0, Main = 0, PageChanged = 0, MainChanged = 0;
};

// The page's reads, timed from the first one's start to the last one's end
// of each refresh (on the page's task thread); with zChange one more member
// in each answer object, new at each read: answers that differ from the
// last ones, with the same figures.
struct TReadSpan {
  std::mutex Lock;
  TClock::time_point First{}, Last{};
  double CpuMs = 0;  // the processor time of the reads' own thread within them
  void Restart() {
    std::lock_guard<std::mutex> g(Lock);
    First = Last = TClock::time_point{};
    CpuMs = 0;
  }
  double Cpu() {
    std::lock_guard<std::mutex> g(Lock);
    return CpuMs;
  }
  double Ms() {
    std::lock_guard<std::mutex> g(Lock);
    return std::chrono::duration<double, std::milli>(Last - First).count();
  }
};
TReadSpan gReadSpan;

// The processor time of the calling thread, in milliseconds: beside a wall
// time it tells the work done from the time spent waiting for a processor.
double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

void HookReads(bool zChange) {
  TFrHomeParent::SetReadHook([zChange, n = std::make_shared<std::atomic<long long>>(0)](const std::string& zFun,
                                                                                        const ISuperObject& zData) {
    const TClock::time_point t0 = TClock::now();
    const double c0 = ThreadCpuMs();
    ISuperObject a = DataPostEx.Exe("HomeDBRead", zFun, zData);
    const double cpu = ThreadCpuMs() - c0;
    if (zChange && a.IsObject()) a.SetI("#bench", ++*n);
    std::lock_guard<std::mutex> g(gReadSpan.Lock);
    gReadSpan.CpuMs += cpu;
    if (gReadSpan.First == TClock::time_point{}) gReadSpan.First = t0;
    gReadSpan.Last = TClock::now();
    return a;
  });
}

// The program's application, offscreen, timing each event it delivers on
// the main thread (an event delivered within another counted once).
class TTimedApp : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    if (FDepth++ > 0 || QThread::currentThread() != thread()) {
      const bool r = QApplication::notify(receiver, event);
      --FDepth;
      return r;
    }
    const auto t0 = TClock::now();
    const bool r = QApplication::notify(receiver, event);
    Busy += Seconds(t0);
    --FDepth;
    return r;
  }
  double Busy = 0;  // seconds spent delivering events on the main thread

 private:
  static thread_local int FDepth;
};
thread_local int TTimedApp::FDepth = 0;

TTimedApp* App() {
  static int argc = 1;
  static char name[] = "home_bench";
  static char* argv[] = {name, nullptr};
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static TTimedApp* app = [] {
    auto* a = new TTimedApp(argc, argv);
    // as the program starts: Qt's texts in Chinese, the skin's sheet on the
    // application (the main window adds rules for its own named widgets
    // only, none of which holds the page)
    hsp::InstallQtChinese();
    if (!hsp::Skin::Load(QString::fromStdString(TestProgramDir())))
      throw std::runtime_error("no skin in the program folder " + TestProgramDir());
    return a;
  }();
  return app;
}

// The home page's refreshes: wall time of each from UpdateData to
// Refreshed, and the main thread's busy time within it.
class TPageRun {
 public:
  TPageRun() {
    FPage = std::make_unique<TFrHome>();
    FPage->resize(1366, 768);
    FPage->show();
    QObject::connect(FPage.get(), &TFrHome::Refreshed, &FLoop, &QEventLoop::quit);
    FPage->Init();  // lays out from the definitions, then a first refresh
    Wait();
  }
  // One refresh: its wall seconds and the main thread's busy seconds.
  std::pair<double, double> Run() {
    const auto t0 = TClock::now();
    FPage->UpdateData();
    const double call = Seconds(t0);
    App()->Busy = 0;
    Wait();
    // the refreshed page is painted: the paint its closing overlay asked for
    // belongs to this refresh, not to the next one
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    const double busy = App()->Busy;
    return {Seconds(t0), call + busy};
  }
  size_t Widgets() const { return FPage->Items().size(); }
  // The page as painted now, saved as HS_BENCH_HOME_PNG/file when that is set.
  void Save(const std::string& file) {
    const char* dir = std::getenv("HS_BENCH_HOME_PNG");
    if (!dir || !*dir) return;
    QDir().mkpath(QString::fromUtf8(dir));
    FPage->grab().toImage().save(QString::fromUtf8(dir) + "/" + QString::fromStdString(file));
  }

 private:
  void Wait() {
    QTimer hang;  // a refresh that never ends fails the program, not hangs it
    hang.setSingleShot(true);
    QObject::connect(&hang, &QTimer::timeout, [] {
      std::fprintf(stderr, "the home page's refresh did not end\n");
      std::exit(1);
    });
    hang.start(600000);
    FLoop.exec();
  }
  TTimedApp* FApp = App();  // before the loop and the page
  std::unique_ptr<TFrHome> FPage;
  QEventLoop FLoop;
};

// Until no task of the program runs (untimed): the page's work that goes on
// after its refresh ended. A task ends by handing its end to the main thread,
// whose events are delivered meanwhile.
void TasksEnded() {
  while (TMTimerTask::RunningCount() > 0) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
}

// Refreshes of the page a measure, of each kind (answers the same, answers
// changed): a ratio of single refreshes moves with what else the machine
// runs in that half second, and the median of seven of them moved from one
// run to the next by more than the goal's margin with the same code.
constexpr int kPageRefreshes = 25;

TMeasure Measure(benchmark::State& state, long long lines, const char* name) {
  auto book = OpenBook(lines);
  CheckFigures(name);
  bench::TStmtCapture::Start();
  Refresh();
  TBaseline base(*book->Raw, bench::TStmtCapture::Stop());
  if (std::getenv("HS_BENCH_HOME_TOP")) base.PrintSlowest(8);
  std::vector<double> reads, raws;
  for (auto _ : state) {
    auto t0 = TClock::now();
    benchmark::DoNotOptimize(Refresh());
    const double s = Seconds(t0);
    t0 = TClock::now();
    benchmark::DoNotOptimize(base.Run());
    raws.push_back(Seconds(t0));
    reads.push_back(s);
    state.SetIterationTime(s);
  }
  TMeasure m{Median(reads) * 1e3, Median(raws) * 1e3};
  {
    TPageRun page;
    if (page.Widgets() == 0) throw std::runtime_error("the home page laid out no widget");
    std::vector<double> pages, mains;
    bench::TStmtCapture::Start();
    page.Run();
    const auto pageStmts = bench::TStmtCapture::Stop();
    state.counters["page_statements"] = static_cast<double>(pageStmts.size());
    if (std::getenv("HS_BENCH_HOME_TOP"))
      for (const std::string& st : pageStmts) std::fprintf(stderr, "page: %s\n", st.substr(0, 160).c_str());
    // Each refresh of the page beside the reads timed just before it, so that
    // both sides of a ratio see the same load of a shared machine.
    // The page's own reads are timed too (their span on its task thread).
    // The reads run in turn before and after the refresh they stand beside,
    // so that neither side is always the one that finds the machine as the
    // other left it (caches, a processor just freed or taken); each side
    // starts once the page's work on other threads has ended (what a
    // refresh lets go of is freed on a task after it), so that neither
    // pays for the other's.
    std::vector<double> pageRatios, mainRatios, taskReads, taskCpu;
    auto runs = [&] {
      pages.clear();
      mains.clear();
      pageRatios.clear();
      mainRatios.clear();
      taskReads.clear();
      taskCpu.clear();
      for (int i = 0; i < kPageRefreshes; ++i) {
        double reads = 0, readsCpu = 0;
        const auto timeReads = [&] {
          const auto t0 = TClock::now();
          const double c0 = ThreadCpuMs();
          benchmark::DoNotOptimize(Refresh());
          reads = Seconds(t0);
          readsCpu = ThreadCpuMs() - c0;
        };
        if (i % 2 == 0) timeReads();
        TasksEnded();
        gReadSpan.Restart();
        const auto [wall, busy] = page.Run();
        TasksEnded();
        if (i % 2 != 0) timeReads();
        taskReads.push_back(gReadSpan.Ms());
        taskCpu.push_back(gReadSpan.Cpu());
        pages.push_back(wall);
        mains.push_back(busy);
        pageRatios.push_back(wall / reads);
        if (std::getenv("HS_BENCH_HOME_EACH"))
          std::fprintf(stderr,
                       "reads %.1f ms (processor %.1f ms), page %.1f ms (its reads %.1f ms, processor %.1f ms), "
                       "main thread %.1f ms\n",
                       reads * 1e3, readsCpu, wall * 1e3, taskReads.back(), taskCpu.back(), busy * 1e3);
        mainRatios.push_back(busy / reads);
      }
    };
    HookReads(false);
    runs();
    state.counters["page_task_reads_ms"] = Median(taskReads);
    state.counters["page_task_reads_cpu_ms"] = Median(taskCpu);
    m.PageMs = Median(pages) * 1e3;
    m.MainMs = Median(mains) * 1e3;
    m.Page = Median(pageRatios);
    m.Main = Median(mainRatios);
    page.Save(std::string("home_") + (lines < LinesWanted() ? "small" : "large") + "_same.png");
    HookReads(true);
    runs();
    page.Save(std::string("home_") + (lines < LinesWanted() ? "small" : "large") + "_changed.png");
    TFrHomeParent::SetReadHook(nullptr);
    state.counters["page_changed_task_reads_ms"] = Median(taskReads);
    state.counters["page_changed_task_reads_cpu_ms"] = Median(taskCpu);
    m.PageChangedMs = Median(pages) * 1e3;
    m.MainChangedMs = Median(mains) * 1e3;
    m.PageChanged = Median(pageRatios);
    m.MainChanged = Median(mainRatios);
  }
  state.counters["refresh_ms"] = m.RefreshMs;
  state.counters["raw_ms"] = m.RawMs;
  state.counters["ratio"] = m.RefreshMs / m.RawMs;
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["statements"] = static_cast<double>(base.Size());
  state.counters["page_ms"] = m.PageMs;
  state.counters["main_ms"] = m.MainMs;
  state.counters["page_changed_ms"] = m.PageChangedMs;
  state.counters["main_changed_ms"] = m.MainChangedMs;
  UserMainDB = nullptr;
  return m;
}

TMeasure gSmall, gLarge;

void PageGoals(const TMeasure& m, const std::string& book) {
  bench::Goal("home page UpdateData / refresh reads, " + book, m.Page, 1.3);
  bench::Goal("home page main thread / refresh reads, " + book, m.Main, 0.2);
  bench::Goal("home page UpdateData / refresh reads, every answer changed, " + book, m.PageChanged, 1.3);
  bench::Goal("home page main thread / refresh reads, every answer changed, " + book, m.MainChanged, 0.2);
}

void BM_HomeRefreshSmall(benchmark::State& state) {
  gSmall = Measure(state, LinesWanted() / 10, "small book");
  bench::Goal("home refresh reads / hand-written SQL, small book", gSmall.RefreshMs / gSmall.RawMs, 1.5);
  PageGoals(gSmall, "small book");
}

void BM_HomeRefreshLarge(benchmark::State& state) {
  gLarge = Measure(state, LinesWanted(), "large book");
  bench::Goal("home refresh reads / hand-written SQL, large book", gLarge.RefreshMs / gLarge.RawMs, 1.5);
  PageGoals(gLarge, "large book");
  if (gSmall.RefreshMs > 0)
    bench::Goal("home refresh reads, large book / small book", gLarge.RefreshMs / gSmall.RefreshMs, 1.25);
}

const int gTraceOn = [] {
  bench::TStmtCapture::Install();
  return 0;
}();

}  // namespace

BENCHMARK(BM_HomeRefreshSmall)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeRefreshLarge)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  const int rc = bench::RunWithGoals(argc, argv);
  if (gFigureFailed) {
    std::fprintf(stderr, "a home figure differs from its report (see FIGURES DIFFER above)\n");
    return 1;
  }
  return rc;
}
