// A clerk's actions on the real program over a book of 1,000,000 lines
// (HS_BENCH_CLERK_LINES sets another size), offscreen: the program block
// (ClientMain) on a program folder of its own whose database holds the home
// book (bench/HomeBook.h: 100,000 documents of ten lines over three years
// up to today, 5,000 commodities in 4 depots, partners, CRM, reminders)
// written for the demo company, its kept months summed and its statistics
// taken as the program keeps them; the stand-in server on a port it holds.
// The bench signs the demo on by the logon dialog's own buttons and then
// works as a clerk does, through the menu dispatcher and the pages' own
// buttons:
//   1. sign-on to the home page (the click on 登录 to the home page refreshed);
//   2. the sales list opened (2002) and 3. a month queried on it;
//   4. a document opened from its row menu ("M_Edit");
//   5. a new sale's editor opened (203);
//   6. a sale of 20 lines saved through the editor's 保存 (the lines taken
//      as a pick takes them, untimed), with the open sales list read again
//      and the synchronisation that uploads it to the stand-in server;
//   7. the stock balance page opened (3101) and 8. queried for today.
// Each action is timed from its click to its settled screen: what the
// action waits for is shown, no background task runs, no synchronisation
// runs, no wait overlay is up, the page's paint delivered, and all of it
// has held for 50 ms (the settled time is when it began to hold). Beside
// it, the longest main-thread stretch within the action, measured by an
// event-loop timer (TStallWatch, a tick every 5 ms: the longest gap between
// two ticks), and every stretch of 30 ms or more with its time.
//
// HS_BENCH_CLERK_SAMPLE samples the stalled main thread's stack (a number
// of 5 or more: from that many ms of stall on, else 40); HS_BENCH_CLERK_PNG
// saves the main window as signed on.
//
// Goals: no stretch over 0.1 s; sign-on to home at most 1.5 s; every other
// action settled within 0.5 s (the stock balance of today within 0.5 s,
// the report's own goal). The figures are printed in ms with the machine's
// load average beside each.

#include <QApplication>
#include <QDate>
#include <QPointer>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchGoals.h"
#include "BenchLines.h"
#include "BenchRaw.h"
#include "HomeBook.h"
#include "StallWatch.h"
#include "app/uStartUp.h"
#include "core/uDBKey.h"
#include "core/uFunction.h"
#include "core/uMTimerTask.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uServerDB.h"
#include "core/uServerSync.h"
#include "core/uStockMonth.h"
#include "platform/WaitOverlay.h"
#include "reports/uHome.h"
#include "server/SrvProcess.h"
#include "shell/uLogon.h"
#include "shell/uLogonMain.h"
#include "shell/uLogonSwitch.h"
#include "shell/uMainForm.h"
#include "shell/uMainMenu.h"
#include "stock/uInvEditC.h"
#include "stock/uInvSR.h"
#include "stock/uInvSrE.h"
#include "stock/uPurEdit.h"
#include "stock/uPurEditF.h"
#include "stock/uPurGrid.h"
#include "support/DialogDriver.h"
#include "support/TestDB.h"
#include "support/TestTips.h"
#include "ui/uDateTo.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "ui/uGrid.h"
#include "ui/uGridData.h"
#include "ui/uInvList.h"
#include "ui/uInvListF.h"
#include "ui/uInvListC.h"
#include "ui/uMessDlg.h"

namespace {

namespace fs = std::filesystem;
using bench::Seconds;
using bench::TClock;

long long LinesWanted() {
  const char* v = std::getenv("HS_BENCH_CLERK_LINES");
  const long long n = v ? std::atoll(v) : 0;
  return n >= 10000 ? n : 1000000;
}

// One action's figures.
struct TAction {
  std::string Name;
  double LimitMs = 500;
  double SettledMs = 0;
  double ReadyMs = 0;  // when what the action waits for was first shown (tasks may still run)
  double StretchMs = 0, StretchAtMs = 0;
  double LoadBefore = 0, LoadAfter = 0;
  std::vector<bench::TStallWatch::TStretch> Stretches;
  int SamplesFrom = 0, SamplesTo = 0;  // the stalled main thread's stack samples (HS_BENCH_CLERK_SAMPLE)
};

std::vector<TAction> gActions;
bench::TStallWatch* gWatch = nullptr;
bench::TStallSampler* gSampler = nullptr;
int gSamplesFrom = 0;
QPointer<TfMainForm> gMain;
TFrInvList* gSales = nullptr;
bool gDone = false;

double Ms(TClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

[[noreturn]] void Fail(const std::string& zWhy) {
  std::fprintf(stderr, "clerk bench: %s\n", zWhy.c_str());
  std::fflush(stderr);
  std::_Exit(1);  // the stand-in server ends with this process
}

// Serves the main thread's events until zDone holds (the watch's ticks wake
// the loop every few ms); a hang ends the program.
void WaitFor(const std::function<bool()>& zDone, const std::string& zWhat, double zHangS = 300) {
  const auto t0 = TClock::now();
  while (!zDone()) {
    if (Seconds(t0) > zHangS) Fail("waited in vain for " + zWhat);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}
void Pause(int zMs) {
  const auto t0 = TClock::now();
  WaitFor([&] { return Ms(TClock::now() - t0) >= zMs; }, "a pause");
}

bool OverlayShown() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible()) continue;
    for (hsp::WaitOverlay* o : top->findChildren<hsp::WaitOverlay*>())
      if (o->isVisible()) return true;
  }
  return false;
}
// Nothing runs behind the screen: no background task, no synchronisation,
// no wait overlay.
bool Quiet() {
  return TMTimerTask::RunningCount() == 0 && !(ServerSync && ServerSync->IsRun()) && !OverlayShown();
}

// The page of the tab in front.
template <class T>
T* FrontPage() {
  if (!gMain || !gMain->sPC_Client) return nullptr;
  QWidget* tab = gMain->sPC_Client->currentWidget();
  if (!tab) return nullptr;
  if (auto* p = qobject_cast<T*>(tab)) return p;
  return tab->findChild<T*>();
}

bool ListDone(TFrInvList* zList) {
  return zList && zList->InitIsRead() && zList->InvObj() && zList->InvObj()->ReadsPending() == 0;
}

// Waits for the action begun at zFrom to settle (zReady and Quiet holding
// for 50 ms, the paint they asked for delivered) and records it.
void Settle(const std::string& zName, double zLimitMs, TClock::time_point zFrom, double zLoad,
            const std::function<bool()>& zReady) {
  bool quiet = false, ready = false;
  TClock::time_point quietFrom{}, readyAt{};
  WaitFor(
      [&] {
        const bool shown = zReady();
        if (shown && !ready) {
          ready = true;
          readyAt = TClock::now();
        }
        if (!shown || !Quiet()) {
          quiet = false;
          return false;
        }
        if (!quiet) {
          QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
          quiet = true;
          quietFrom = TClock::now();
        }
        return Ms(TClock::now() - quietFrom) >= 50;
      },
      zName);
  gWatch->Tick();
  TAction a;
  a.Name = zName;
  a.LimitMs = zLimitMs;
  a.SettledMs = Ms(quietFrom - zFrom);
  a.ReadyMs = Ms(readyAt - zFrom);
  a.StretchMs = gWatch->LongestMs();
  a.StretchAtMs = gWatch->LongestAtMs();
  a.LoadBefore = zLoad;
  a.LoadAfter = bench::LoadAverage();
  a.Stretches = gWatch->Stretches();
  if (gSampler) {
    a.SamplesFrom = gSamplesFrom;
    a.SamplesTo = gSampler->Taken();
  }
  std::fprintf(stderr,
               "clerk: %-44s shown %8.1f ms, settled %8.1f ms, longest stretch %6.1f ms at %7.1f ms (load %.1f)\n",
               zName.c_str(), a.ReadyMs, a.SettledMs, a.StretchMs, a.StretchAtMs, a.LoadAfter);
  gActions.push_back(std::move(a));
}

// One action: zAct clicked, then settled as zReady says.
void Measure(const std::string& zName, double zLimitMs, const std::function<void()>& zAct,
             const std::function<bool()>& zReady) {
  // what came before has settled: no action inherits another's work
  WaitFor(Quiet, "quiet before " + zName);
  Pause(100);
  const double load = bench::LoadAverage();
  gWatch->Reset();
  if (gSampler) gSamplesFrom = gSampler->Taken();
  const auto t0 = TClock::now();
  if (bench::TStmtCapture::PrintsSlow())
    std::fprintf(stderr, "slow: at %9.1f ms  %s begins\n", bench::TStmtCapture::SlowClockMs(), zName.c_str());
  zAct();
  Settle(zName, zLimitMs, t0, load, zReady);
}

QAbstractButton* ButtonOf(QWidget* zIn, const char* zName) {
  auto* b = zIn ? zIn->findChild<QAbstractButton*>(QString::fromLatin1(zName)) : nullptr;
  if (!b) Fail(std::string("no button ") + zName);
  return b;
}

// ---- the actions after the sign-on

void ListAndDocuments() {
  // 2. the sales list
  Measure("open the sales list (2002)", 500, [] { MainMenu->Open(2002); },
          [] {
            gSales = FrontPage<TFrInvList>();
            return ListDone(gSales);
          });
  // 3. last month queried
  const QDate first = QDate::currentDate().addMonths(-1);
  const std::string range = first.toString("yyyy-MM-01").toStdString() + " > " +
                            QDate(first.year(), first.month(), first.daysInMonth()).toString("yyyy-MM-dd").toStdString();
  if (!gSales->InvObj()->DateTo() || !gSales->InvObj()->SBtn_Ok()) Fail("the sales list has no date or query button");
  bench::TStmtCapture::Start();
  Measure("query a month on the sales list", 500,
          [&] {
            gSales->InvObj()->DateTo()->SetDateValue(range);
            gSales->InvObj()->SBtn_Ok()->click();
          },
          [] { return ListDone(gSales); });
  const ISuperObject rows = gSales->PurList()->DataList();
  std::fprintf(stderr, "clerk: the month %s listed %d rows\n", range.c_str(),
               rows.IsArray() ? static_cast<int>(rows.Length()) : -1);
  if (!rows.IsArray() || rows.Length() == 0) {
    for (const std::string& st : bench::TStmtCapture::Stop())
      if (st.find("sr_Date") != std::string::npos) std::fprintf(stderr, "clerk: %s\n", st.c_str());
    Fail("the month listed no document");
  }

  // 4. a document of it opened from its row menu
  const ISuperObject row = gSales->GridE()->GridData()->GetRowData(gSales->ASG_Data->FirstDataRow());
  const std::string id = TJons::S(row, "sr_ID");
  Measure("open a document from the list", 500,
          [&] { gSales->PurList()->ListRoute().ExcModule(row, "M_Edit"); },
          [&] {
            TFrPurEdit* p = FrontPage<TFrPurEdit>();
            return p && p->PIC() && p->PIC()->SrObj() && p->PIC()->SrObj()->AID() == id;
          });

  // 5. a new sale's editor
  Measure("open a new sale's editor (203)", 500, [] { MainMenu->Open(203); },
          [] {
            TFrPurEdit* p = FrontPage<TFrPurEdit>();
            return p && p->PIC() && p->PIC()->IsNewSt() && p->PIC()->SrObj() && p->PIC()->SrObj()->AID().empty();
          });
}

void SaveASale() {
  TFrPurEdit* page = FrontPage<TFrPurEdit>();
  if (!page) Fail("no sale's editor in front");
  // 20 commodities of the book taken as a pick takes them (untimed)
  const ISuperObject cms = SQLiteDB->ExecQry(
      "SELECT HEX(c_ID) AS ID FROM b_cmmdt WHERE UserCode = 1 AND State = 1 AND c_Name GLOB '商品*'"
      " ORDER BY c_ID LIMIT 20");
  if (!cms.IsArray() || cms.Length() < 20) Fail("the book has fewer than 20 commodities");
  for (const ISuperObject& c : cms)
    if (!page->PIF()->PurGrid()->AddCmmdtLine(TJons::S(c, "ID"))) Fail("a line of " + TJons::S(c, "ID") + " was refused");
  TInvSrE* sre = page->PIC()->SreObj();
  for (int i = 0; i < sre->CountAll(); ++i) {
    ISuperObject l = sre->Items(i);
    if (TJons::S(l, "sre_CmID").empty()) continue;
    l.SetD("sre_Num", 1 + i % 3);
    l.SetD("sre_Price", 12.5);
    TInvSrE::PriceTimesNum(l);
  }
  page->PIF()->PurGrid()->FillData();
  page->PIF()->PurGrid()->RefreshSum();
  QCoreApplication::processEvents();

  const int64_t runs = ServerSync ? ServerSync->RunCount() : 0;
  TipLog tips;  // a refused save says why
  Measure("save a 20-line sale (list read again, synchronised)", 500,
          [page] { ButtonOf(page->spnl_TopTool, "T_Save")->click(); },
          [page, runs] {
            return page->PIC()->SrObj() && !page->PIC()->SrObj()->AID().empty() && ServerSync &&
                   ServerSync->RunCount() > runs && ListDone(gSales);
          });
  std::fprintf(stderr, "clerk: the sale %s saved; tips: %s\n", page->PIC()->SrObj()->AID().c_str(),
               TFun::ListToStr(tips.tips, "|").c_str());
  const int64_t left = SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM m_stockrecorde WHERE UpdateCt = 0", "N");
  std::fprintf(stderr, "clerk: lines left to upload after the synchronisation: %lld\n", static_cast<long long>(left));
}

void StockBalance() {
  TFrInvList* page = nullptr;
  Measure("open the stock balance page (3101)", 500, [] { MainMenu->Open(3101); },
          [&page] {
            page = FrontPage<TFrInvList>();
            return page && page != gSales && ListDone(page);
          });
  if (!page->InvObj()->SBtn_Ok()) Fail("the stock balance page has no query button");
  Measure("query the stock balance of today", 500, [page] { page->InvObj()->SBtn_Ok()->click(); },
          [page] { return ListDone(page); });
  const ISuperObject rows = page->PurList()->DataList();
  std::fprintf(stderr, "clerk: the stock balance listed %d rows\n", rows.IsArray() ? static_cast<int>(rows.Length()) : -1);
}

// ---- the sign-on

int gHomeRefreshes = 0;
bool gSawRefreshing = false;
QPointer<TFrHome> gHome;

bool HomeRefreshed() {
  if (LogonForm() && LogonForm()->isVisible()) return false;
  if (!gMain || !gMain->isVisible()) return false;
  TFrHome* h = gMain->findChild<TFrHome*>();
  if (!h) return false;
  if (h != gHome) {
    gHome = h;
    QObject::connect(h, &TFrHome::Refreshed, [] { ++gHomeRefreshes; });
  }
  if (h->Refreshing()) gSawRefreshing = true;
  return !h->Items().empty() && !h->Refreshing() && !h->RefreshQueued() && (gHomeRefreshes > 0 || gSawRefreshing);
}

// Answers every message box with its OK button (the quit question at the
// end; a question of a save is printed), every other dialog with cancel.
std::unique_ptr<TModalDriver> gDialogs;

void Actions() {
  ListAndDocuments();
  SaveASale();
  StockBalance();

  gDone = true;
  if (gSampler) gSampler->Stop();
  gWatch->Stop();
  if (gMain) gMain->close();
  // a window that stays (a question unanswered) does not hold the figures back
  QTimer::singleShot(60000, [] {
    std::fprintf(stderr, "clerk: the main window did not close; the program is ended\n");
    QCoreApplication::exit(0);
  });
}

void Scenario(Tfrm_Logon* d) {
  gWatch = new bench::TStallWatch(5);
  gWatch->Start();
  // HS_BENCH_CLERK_SAMPLE: a number of 5 or more samples stalls from that
  // many milliseconds on (the shorter stretches too), anything else from 40
  if (const char* s = std::getenv("HS_BENCH_CLERK_SAMPLE")) {
    const int after = std::atoi(s);
    gSampler = new bench::TStallSampler(*gWatch, after >= 5 ? after : 40);
  }
  gDialogs = std::make_unique<TModalDriver>([](QDialog* dlg) {
    if (auto* box = qobject_cast<TFMessDlg*>(dlg)) {
      std::fprintf(stderr, "clerk: message box \"%s\" answered OK\n", box->lbl_Mess->text().toStdString().c_str());
      ShowForDriving(box);
      box->SBtn_Ok->click();
      return box->result();
    }
    std::fprintf(stderr, "clerk: dialog %s cancelled\n", dlg->metaObject()->className());
    return 2;
  });
  // the logon dialog's first frame, then 直接登录 and 演示账号
  WaitFor([d] { return d->CurrentFrame() && !d->IsWaitPanelOpen(); }, "the logon dialog's first frame");
  auto* sw = qobject_cast<TFrLogonSwitch*>(d->CurrentFrame());
  if (!sw) Fail("a clean folder opens the logon on the account switch");
  sw->sSpeedButton1->click();
  WaitFor([d] { return qobject_cast<TFrLogonMain*>(d->CurrentFrame()) != nullptr; }, "the logon frame");
  auto* main = qobject_cast<TFrLogonMain*>(d->CurrentFrame());
  WaitFor([main] { return !main->graphicsEffect(); }, "the logon frame faded in");
  main->btn_Dome->click();
  Pause(200);
  // 1. sign-on to the home page
  Measure("sign-on to the home page", 1500, [main] { main->btn_Logon->click(); }, HomeRefreshed);
  // HS_BENCH_CLERK_PNG: the main window as signed on, saved as a picture
  if (const char* png = std::getenv("HS_BENCH_CLERK_PNG"); png && *png && gMain)
    std::fprintf(stderr, "clerk: the home page %s %s\n", gMain->grab().save(QString::fromLocal8Bit(png)) ? "saved as" : "not saved as", png);
  std::fprintf(stderr, "clerk: synchronisations run by then: %lld\n",
               static_cast<long long>(ServerSync ? ServerSync->RunCount() : -1));
  if (!MainMenu) Fail("no menu dispatcher after the sign-on");
  // the rest from the message loop, once the logon dialog's own has ended
  QTimer::singleShot(0, [] { Actions(); });
}

// ---- the book

// A program folder of its own: sys/ of the build's program folder and a copy
// of the built database file, the book written into it for the demo company
// (company 1, book 1) as the program keeps it (kept months summed,
// statistics taken).
// HS_BENCH_CLERK_BOOK names a file that keeps the written book for the next
// run (of the same size and build): copied when it exists, written there
// after the book otherwise.
void MakeFolder(const std::string& zDir, long long zLines) {
  fs::copy(fs::path(TestProgramDir()) / "sys", fs::path(zDir) / "sys", fs::copy_options::recursive);
  const std::string file = zDir + "/" + cDBFileName;
  const char* kept = std::getenv("HS_BENCH_CLERK_BOOK");
  if (kept && *kept && fs::is_regular_file(kept)) {
    fs::copy_file(kept, file);
    std::fprintf(stderr, "clerk: the book copied from %s\n", kept);
    return;
  }
  fs::copy_file(BuiltDBFile(), file);
  TSQLiteDB db(file);
  db.Open();
  TSqlMerge::ClearColumnCache();
  TSQLiteDB* was = SQLiteDB;
  SQLiteDB = &db;
  const auto t0 = TClock::now();
  bench::HomeCompany() = 1;
  bench::HomeBook(zLines, bench::kHomeDays);
  // the demo user handled every document, as the one clerk of a shop: the
  // lists' 经手人 condition starts on the user signed on (before the kept
  // months are summed: a document's update marks its months)
  db.ExecSql("UPDATE m_stockrecord SET sr_GuyID = X'D0000000000000000000000000000001' WHERE UserCode = 1");
  stockmonth::Refresh(db);
  bench::AsTheProgramKeepsIt(db);
  std::fprintf(stderr, "clerk: the book of %lld lines written in %.1f s\n", zLines, Seconds(t0));
  SQLiteDB = was;
  TSqlMerge::ClearColumnCache();
  if (kept && *kept) {
    db.ExecSql("PRAGMA wal_checkpoint(TRUNCATE);");
    fs::copy_file(file, kept, fs::copy_options::overwrite_existing);
  }
}

int gArgc = 1;
char gName[] = "hengsuan";
char* gArgv[] = {gName, nullptr};

void BM_ClerkActions(benchmark::State& state) {
  for (auto _ : state) {
    TTempDir dir;
    const long long lines = LinesWanted();
    MakeFolder(dir.Path(), lines);
    TSrvProcess srv(dir.File("srv"));
    srv.Start();
    SetServerHost(srv.HostPort());
    ::setenv("HS_SERVER", srv.HostPort().c_str(), 1);
    ::setenv("HS_LOCAL_INI", dir.File("lm.ini").c_str(), 1);
    // an offscreen screen of 1600 x 900
    const std::string config = dir.File("screen.json");
    {
      QFile f(QString::fromStdString(config));
      if (!f.open(QIODevice::WriteOnly)) Fail("no screen file");
      f.write(R"({"screens":[{"name":"s","x":0,"y":0,"width":1600,"height":900,"logicalDpi":96,"dpr":1}]})");
    }
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QByteArray::fromStdString(config));

    TClientRun run;
    run.ProgramFolder = QString::fromStdString(dir.Path());
    run.OnLogon = [](Tfrm_Logon* d) {
      QPointer<Tfrm_Logon> p(d);
      QTimer::singleShot(0, [p] {
        if (p) Scenario(p);
      });
    };
    run.OnMainShown = [](QWidget* w) { gMain = qobject_cast<TfMainForm*>(w); };
    const int rc = ClientMain(gArgc, gArgv, run);
    gDialogs.reset();
    srv.Stop();
    if (!gDone) Fail("the program ended (" + std::to_string(rc) + ") before the actions were done");
    state.counters["lines"] = static_cast<double>(lines);
  }
  for (const TAction& a : gActions) {
    bench::GoalSeconds(a.Name + ": settled (load " + std::to_string(static_cast<int>(a.LoadAfter + 0.5)) + ")",
                       a.SettledMs / 1e3, a.LimitMs / 1e3);
    bench::GoalSeconds(a.Name + ": longest main-thread stretch", a.StretchMs / 1e3, 0.1);
  }
}

}  // namespace

const int gTraceOn = [] {
  if (const char* slow = std::getenv("HS_BENCH_CLERK_SLOW")) bench::TStmtCapture::PrintSlow(std::atof(slow));
  bench::TStmtCapture::Install();
  return 0;
}();

BENCHMARK(BM_ClerkActions)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
  const int rc = bench::RunWithGoals(argc, argv);
  std::printf("\n%-54s %9s %10s %10s %9s %6s\n", "action", "shown ms", "settled ms", "stretch ms", "at ms",
              "load");
  for (const TAction& a : gActions) {
    std::printf("%-54s %9.1f %10.1f %10.1f %9.1f %6.1f\n", a.Name.c_str(), a.ReadyMs, a.SettledMs, a.StretchMs,
                a.StretchAtMs, a.LoadAfter);
    for (const auto& s : a.Stretches) std::printf("    stretch of %.1f ms at %.1f ms\n", s.Ms, s.AtMs);
    if (gSampler) std::printf("%s", gSampler->Summary(a.SamplesFrom, a.SamplesTo).c_str());
  }
  std::fflush(stdout);
  return rc;
}
