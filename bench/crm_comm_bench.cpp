// The communication page's reads of one person with 2,000 records (among
// 20,000 records of 200 other persons), written straight into an encrypted
// copy of the database file; the raw baseline a sqlite3_step scan of the
// very SELECT of the records the read runs (caught from the program's own
// connection, the person's id bound), on a connection with the program's
// settings (BenchRaw.h), in the same run:
//   read: "CrmCommDBRead"."ReadCrmCust" through the gateway (the person,
//         the custom fields, the records with their names) <= 2x the scan;
//   page: the communication page showing that person (ShowPage on a page
//         built for another person: the read, the person sheet, the input
//         area and 2,000 collapsed history headers) <= 3x the scan.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>
#include <string>
#include <vector>

#include "BenchGoals.h"
#include "BenchLines.h"
#include "BenchRaw.h"
#include "core/uDataPostEx.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "crm/uCrmComm.h"
#include "crm/uCrmRoutes.h"
#include "crm/uCrmScreens.h"
#include "masterdata/uMasterdataRoutes.h"
#include "platform/CollapsibleList.h"
#include "shell/uRecordNo.h"
#include "support/TestDB.h"

namespace {

using bench::Seconds;
using bench::TClock;
using bench::TRawDB;

constexpr int kPersons = 201;  // the person measured is the first
constexpr int kRecords = 2000;
constexpr int kOthers = 100;  // records of each other person

void AddFixed(ISuperObject& zRow) {
  static const ISuperObject fixed = TSqlMerge::FxdCol_9(true);
  for (const auto& [name, value] : fixed.Members()) zRow.SetO(name, value);
  zRow.SetI("State", 1);
}

std::string Person(int i) { return bench::Hex32(i, 'C'); }
std::string Level(int i) { return bench::Hex32(i % 5, '7'); }

struct TCommFile {
  TCommFile() {
    RegisterMasterdataRoutes();
    RegisterCrmRoutes();
    RegisterCrmScreens();
    RecCatalog = &catalog;
    ISuperObject levels = ISuperObject::Array(), persons = ISuperObject::Array(), recs = ISuperObject::Array();
    for (int i = 0; i < 5; ++i) {
      ISuperObject r = ISuperObject::Object();
      r.SetS("ct_ID", Level(i));
      r.SetI("ct_Type", 7);
      r.SetS("ct_Name", "等级" + std::to_string(i));
      AddFixed(r);
      levels.Add(r);
    }
    int n = 0;
    for (int p = 0; p < kPersons; ++p) {
      ISuperObject r = ISuperObject::Object();
      r.SetS("crn_ID", Person(p));
      r.SetS("crn_Name", "资源" + std::to_string(p));
      r.SetS("crn_PhnNum", "138" + std::to_string(10000000 + p));
      r.SetS("crn_LevelID", Level(p));
      r.SetS("crn_CTime", "2026-01-05");
      AddFixed(r);
      persons.Add(r);
      const int count = p == 0 ? kRecords : kOthers;
      for (int i = 0; i < count; ++i, ++n) {
        ISuperObject c = ISuperObject::Object();
        c.SetS("crc_ID", bench::Hex32(n, 'D'));
        c.SetS("crc_CRNID", Person(p));
        c.SetI("crc_TypeID", 810);
        char time[24];
        std::snprintf(time, sizeof time, "2025-%02d-%02d %02d:%02d:00", 1 + i % 12, 1 + i % 28, 8 + i % 10, i % 60);
        c.SetS("crc_Time", time);
        c.SetS("crc_TimeLen", "00:1" + std::to_string(i % 10) + ":00");
        c.SetS("crc_Type", "电话");
        c.SetS("crc_Init", "我方");
        c.SetS("crc_keyword", "报价 回访" + std::to_string(i));
        c.SetS("crc_comm", "客户询问价格与交货期，已发报价单，约好下周再谈。第" + std::to_string(i) + "次。");
        c.SetS("crc_OLevelID", Level(i));
        c.SetS("crc_NLevelID", Level(i + 1));
        c.SetI("crc_IsDeal", 0);
        AddFixed(c);
        recs.Add(c);
      }
    }
    const bench::TRawRows rawLevels = bench::RawRowsOf(TSqlMerge::T(diType), levels);
    const bench::TRawRows rawPersons = bench::RawRowsOf(TSqlMerge::T(diCrmCust), persons);
    const bench::TRawRows rawRecs = bench::RawRowsOf(TSqlMerge::T(diCrmComm), recs);
    db->CloseDB();
    TRawDB fill(db.FileName());
    fill.Insert({&rawLevels, &rawPersons, &rawRecs});
  }
  ~TCommFile() { RecCatalog = nullptr; }
  TRawDB& Raw() {
    if (!FRaw) FRaw = std::make_unique<TRawDB>(db.FileName());
    return *FRaw;
  }
  // The records' SELECT of the read, as the program's connection ran it.
  std::string RecordSql() {
    bench::TStmtCapture::Start();
    Read();
    return bench::TStmtCapture::Find(bench::TStmtCapture::Stop(), "crc_CRNID = ?");
  }
  static ISuperObject Read() {
    ISuperObject req = ISuperObject::Object();
    req.SetI("TypeID", 810);
    req.SetS("ID", Person(0));
    req.SetS("COID", "");
    return DataPostEx.Exe("CrmCommDBRead", "ReadCrmCust", req);
  }
  // The scan of the records' SELECT with the person's id bound.
  double Scan(const std::string& zSql, size_t& zRows) {
    const auto t0 = TClock::now();
    sqlite3_stmt* st = nullptr;
    zRows = 0;
    if (sqlite3_prepare_v2(Raw().Handle(), zSql.c_str(), -1, &st, nullptr) != SQLITE_OK) return 0;
    static const std::string id = [] {
      std::string bytes;
      const std::string hex = Person(0);
      for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
      return bytes;
    }();
    sqlite3_bind_blob(st, 1, id.data(), static_cast<int>(id.size()), SQLITE_STATIC);
    double sum = 0;
    const int cols = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
      sum += bench::ReadRowTyped(st, cols);
      ++zRows;
    }
    sqlite3_finalize(st);
    const double s = Seconds(t0);
    benchmark::DoNotOptimize(sum);
    return s;
  }

  TTestLogon logon;
  TTestDB db;
  TRecNo catalog;

 private:
  std::unique_ptr<TRawDB> FRaw;
};

QApplication* App() {
  static int argc = 1;
  static char name[] = "crm_comm_bench";
  static char* argv[] = {name, nullptr};
  // the page is measured offscreen, also where a display is at hand
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* app = new QApplication(argc, argv);
  return app;
}

void BM_ReadCrmCust(benchmark::State& state) {
  TCommFile f;
  const std::string sql = f.RecordSql();
  if (sql.empty()) return state.SkipWithError("no records statement");
  double ours = 0, raw = 0;
  for (auto _ : state) {
    size_t rawRows = 0;
    f.Scan(sql, rawRows);  // the engine's cache filled as the program's is
    const double r = f.Scan(sql, rawRows);
    const auto t0 = TClock::now();
    const ISuperObject answer = TCommFile::Read();
    const double o = Seconds(t0);
    if (answer.O("COData").Length() != static_cast<size_t>(kRecords) || rawRows != static_cast<size_t>(kRecords))
      state.SkipWithError("row count");
    ours += o;
    raw += r;
    state.SetIterationTime(o);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["read_s"] = ours / n;
  state.counters["raw_scan_s"] = raw / n;
  bench::Goal("ReadCrmCust of a person with 2,000 records / raw scan of its records", ours / raw, 2);
}
BENCHMARK(BM_ReadCrmCust)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_CommPage(benchmark::State& state) {
  App();
  TCommFile f;
  const std::string sql = f.RecordSql();
  if (sql.empty()) return state.SkipWithError("no records statement");
  auto pam = [](int p) {
    ISuperObject o = ISuperObject::Object();
    o.SetI("TypeID", 810);
    o.SetS("CrrnID", Person(p));
    o.SetO("Data", ISuperObject::Object());
    return o;
  };
  std::unique_ptr<TFrCrmComm> page(static_cast<TFrCrmComm*>(TPageFrames::Create("TFrCrmComm", nullptr)));
  page->resize(1280, 820);
  page->Init(pam(1));
  double ours = 0, raw = 0;
  for (auto _ : state) {
    page->ShowPage(pam(2));  // another person in between
    size_t rawRows = 0;
    f.Scan(sql, rawRows);
    const double r = f.Scan(sql, rawRows);
    const auto t0 = TClock::now();
    page->ShowPage(pam(0));
    const double o = Seconds(t0);
    if (page->lst_His->Count() != kRecords) state.SkipWithError("header count");
    ours += o;
    raw += r;
    state.SetIterationTime(o);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["page_s"] = ours / n;
  state.counters["raw_scan_s"] = raw / n;
  bench::Goal("communication page showing a person with 2,000 records / raw scan of its records", ours / raw, 3);
}
BENCHMARK(BM_CommPage)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

static const int gTraceOn = [] {
  bench::TStmtCapture::Install();
  return 0;
}();

BENCH_MAIN_WITH_GOALS();
