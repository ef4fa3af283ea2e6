#pragma once
// A list read and dressed by its list route against a raw scan of the very
// SELECT the read runs, in one run on the same rows written straight into an
// encrypted copy of the database file (header only): the list benchmarks of
// master data and CRM share it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchGoals.h"
#include "BenchLines.h"
#include "BenchRaw.h"
#include "core/uDataPostEx.h"
#include "core/uListRouteBase.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "shell/uUserMain.h"
#include "support/TestDB.h"

namespace bench {

// The fixed columns of a new row of the signed-on company.
inline void AddFixed(ISuperObject& zRow) {
  static const ISuperObject fixed = TSqlMerge::FxdCol_9(true);
  for (const auto& [name, value] : fixed.Members()) zRow.SetO(name, value);
  zRow.SetI("State", 1);
}

// A database copy of the signed-on company, a user who sees prices and
// phone numbers, and the routes zRegister registers.
struct TListFile {
  explicit TListFile(void (*zRegister)()) {
    zRegister();
    user.InitData(ISuperObject::Parse(R"({"AccBook":{"ab_ID":1,"ab_PerNow":202601},"Afflt":{"af_ID":1},)"
                                      R"("User":{"us_CNID":"E1000000000000000000000000000001"},)"
                                      R"("RoleG":{"prv_Price":131}})"));
    UserMain = &user;
  }
  ~TListFile() { UserMain = nullptr; }
  // Writes the parts into the file with the engine, outside the program's connection.
  void Fill(const std::vector<const TRawRows*>& zParts) {
    db->CloseDB();
    TRawDB fill(db.FileName());
    fill.Insert(zParts);
  }
  // The engine's own connection to the file, opened once and kept warm as
  // the program keeps its own.
  TRawDB& Raw() {
    if (!FRaw) FRaw = std::make_unique<TRawDB>(db.FileName());
    return *FRaw;
  }
  TTestLogon logon;
  TTestDB db;
  TUserMain user;

 private:
  std::unique_ptr<TRawDB> FRaw;
};

// One list read against the raw scan of its own SELECT (the statement that
// holds zMark), in the same run: the read's seconds, the scan's seconds,
// and the rows each gave.
struct TPair {
  double Ours = 0, Raw = 0;
  size_t OurRows = 0, RawRows = 0;
  double Read = 0, Dress = 0;  // the gateway's read alone, the route's dressing alone
};

inline TPair ReadAgainstRaw(TListFile& f, TListRouteBase& zRoute, const ISuperObject& zQry, const ISuperObject& zReadQry,
                     const std::string& zMark) {
  TPair p;
  TStmtCapture::Start();
  zRoute.ExcModule(zQry.Clone(), "QryData");  // the program's cache filled
  const std::string sql = TStmtCapture::Find(TStmtCapture::Stop(), zMark);
  if (sql.empty()) return p;
  RawScan(f.Raw(), sql, p.RawRows);  // the engine's cache filled as the program's is
  p.Raw = RawScan(f.Raw(), sql, p.RawRows);
  const auto t0 = TClock::now();
  ISuperObject rows = zRoute.ExcModule(zQry.Clone(), "QryData");
  p.Ours = Seconds(t0);
  p.OurRows = rows.Length();
  // the two shares of it, apart
  rows = ISuperObject();
  const auto t1 = TClock::now();
  const ISuperObject answer = DataPostEx.Exe(zRoute.ReadDBClass(), zRoute.ReadDBFun(), zReadQry.Clone(), false, true);
  const auto t2 = TClock::now();
  rows = zRoute.AfterRead(answer);
  p.Read = std::chrono::duration<double>(t2 - t1).count();
  p.Dress = Seconds(t2);
  return p;
}

// The read of a list against its raw scan in every iteration, recorded as
// the goal zWhat (at most 3 times the scan); zReadQry is the query the
// route's read sends for the page's query.
inline void MeasureList(benchmark::State& state, TListFile& f, TListRouteBase& zRoute, const std::string& zReadQry,
                 const std::string& zMark, const std::string& zWhat) {
  const ISuperObject qry = ISuperObject::Parse(R"({"Valid":true,"PrintPam":[]})");
  const ISuperObject readQry = ISuperObject::Parse(zReadQry);
  double ours = 0, raw = 0, read = 0, dress = 0;
  for (auto _ : state) {
    const TPair p = ReadAgainstRaw(f, zRoute, qry, readQry, zMark);
    read += p.Read;
    dress += p.Dress;
    if (p.OurRows != static_cast<size_t>(kRows) || p.RawRows != p.OurRows) state.SkipWithError("row count");
    ours += p.Ours;
    raw += p.Raw;
    state.SetIterationTime(p.Ours);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["read_dress_s"] = ours / n;
  state.counters["raw_scan_s"] = raw / n;
  state.counters["gateway_read_s"] = read / n;
  state.counters["dress_s"] = dress / n;
  Goal(zWhat, ours / raw, 3);
}

}  // namespace bench
