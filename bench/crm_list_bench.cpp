// The CRM resource list read and dressed against the engine: 100,000
// resources of 20 owners and 4 levels, read through the gateway
// ("CrmDBRead"."GetCrmList") and dressed by the resource list route
// (customer or resource, state, mark image, the phone as the user may see
// it), beside the raw baseline: a sqlite3_step scan of the very SELECT the
// read runs (caught from the program's own connection), on a connection with
// the program's settings (BenchRaw.h), in the same run on the same rows.
// Counters also show the gateway's read and the route's dressing apart.

#include <benchmark/benchmark.h>

#include <string>

#include "BenchGoals.h"
#include "BenchLines.h"
#include "BenchListRead.h"
#include "BenchRaw.h"
#include "core/uSQLMerge.h"
#include "crm/uCrmRoute.h"
#include "crm/uCrmRoutes.h"
#include "masterdata/uMasterdataRoutes.h"

namespace {

using bench::AddFixed;
using bench::Hex32;

constexpr int kOwners = 20;
constexpr int kLevels = 4;

void RegisterRoutes() {
  RegisterMasterdataRoutes();
  RegisterCrmRoutes();
}

// The staff persons, the levels and n resources spread over them, some
// already customers, some marked, some with custom values.
void Resources(int n, ISuperObject& zStaff, ISuperObject& zLevels, ISuperObject& zRes) {
  zStaff = ISuperObject::Array();
  for (int i = 0; i < kOwners; ++i) {
    ISuperObject p = ISuperObject::Object();
    p.SetS("cn_ID", Hex32(i, 'E'));
    p.SetS("cn_Name", "业务员" + std::to_string(i));
    p.SetI("cn_IsUser", 1);
    AddFixed(p);
    zStaff.Add(p);
  }
  zLevels = ISuperObject::Array();
  const char* const names[] = {"初次接触", "有意向", "重点跟进", "已成交"};
  for (int i = 0; i < kLevels; ++i) {
    ISuperObject t = ISuperObject::Object();
    t.SetS("ct_ID", Hex32(i, '7'));
    t.SetI("ct_Type", 7);
    t.SetS("ct_Name", names[i]);
    AddFixed(t);
    zLevels.Add(t);
  }
  zRes = ISuperObject::Array();
  zRes.Reserve(n);
  for (int i = 0; i < n; ++i) {
    ISuperObject r = ISuperObject::Object();
    r.SetS("crn_ID", Hex32(i, 'C'));
    r.SetS("crn_Name", "资源" + std::to_string(i));
    r.SetS("crn_Abbr", "ZY" + std::to_string(i));
    r.SetS("crn_CoName", i % 4 == 0 ? std::string() : "公司" + std::to_string(i % 1000));
    r.SetS("crn_PhnNum", i % 50 == 0 ? std::string() : "139" + std::to_string(10000000 + i));
    r.SetS("crn_TlpNum", i % 3 == 0 ? "0571-" + std::to_string(80000000 + i) : std::string());
    r.SetS("crn_WeChat", i % 5 == 0 ? "wx" + std::to_string(i) : std::string());
    r.SetS("crn_Prv", "浙江省");
    r.SetS("crn_City", "杭州市");
    r.SetS("crn_Adr", "文三路" + std::to_string(i % 300) + "号");
    r.SetS("crn_UserID", Hex32(i % kOwners, 'E'));
    r.SetS("crn_LevelID", Hex32(i % kLevels, '7'));
    r.SetS("crn_CTime", "2026-0" + std::to_string(1 + i % 9) + "-15");
    r.SetS("crn_LTime", "2026-05-01 14:30:00");
    r.SetI("crn_CCount", i % 12);
    r.SetI("crn_Sign", i % 6);
    r.SetI("crn_IsCust", i % 7 == 0 ? 1 : 0);
    if (i % 2 == 0) r.SetS("crn_C_0", "自定义" + std::to_string(i % 10));
    AddFixed(r);
    zRes.Add(r);
  }
}

void BM_ResourceList(benchmark::State& state) {
  bench::TListFile f(&RegisterRoutes);
  ISuperObject staff, levels, res;
  Resources(bench::kRows, staff, levels, res);
  const bench::TRawRows rawStaff = bench::RawRowsOf(TSqlMerge::T(diCust), staff);
  const bench::TRawRows rawLevels = bench::RawRowsOf(TSqlMerge::T(diType), levels);
  const bench::TRawRows rawRes = bench::RawRowsOf(TSqlMerge::T(diCrmCust), res);
  staff = levels = res = ISuperObject();
  f.Fill({&rawStaff, &rawLevels, &rawRes});
  TCrmRoute route(8010);
  bench::MeasureList(state, f, route, R"({"Valid":true})", "crn_UserNM",
                     "resource list of 100,000, read and dressed / raw scan of its SELECT");
}
BENCHMARK(BM_ResourceList)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

// Statements of every connection opened later are caught while asked for.
static const int gTraceOn = [] {
  bench::TStmtCapture::Install();
  return 0;
}();

BENCH_MAIN_WITH_GOALS();
