// The master-data lists read and dressed against the engine, each a ratio
// measured in one run on the same rows, written straight into an encrypted
// copy of the database file; the raw baseline a sqlite3_step scan of the
// very SELECT the list read runs (caught from the program's own connection),
// on a connection with the program's settings (BenchRaw.h):
//   commodities: 100,000 commodities under 300 categories three levels deep,
//                read through the gateway ("CmmdtDBRead"."ExReadList") and
//                dressed by the commodity list route (unit captions,
//                category paths, display names);
//   partners:    100,000 customers with their extension rows, read through
//                the gateway ("CustDBRead"."GetList") and dressed by the
//                partner list route (price type, state, sign, phone, invoice
//                title, balance, category).
// Counters also show the two shares of a read apart: the gateway's read
// into JSON rows and the route's dressing of them.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchGoals.h"
#include "BenchLines.h"
#include "BenchListRead.h"
#include "BenchRaw.h"
#include "core/uDataPostEx.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "masterdata/uCmmdtRoute.h"
#include "masterdata/uCustRoute.h"
#include "masterdata/uMasterdataRoutes.h"
#include "shell/uUserMain.h"
#include "support/TestDB.h"

namespace {

using bench::AddFixed;
using bench::MeasureList;
using bench::TListFile;

constexpr int kCategories = 300;

// 300 commodity categories: 12 roots, 3 below each, 7 below each of those.
ISuperObject Categories() {
  ISuperObject rows = ISuperObject::Array();
  int n = 0;
  auto add = [&](const std::string& parent, const std::string& name) {
    ISuperObject r = ISuperObject::Object();
    const std::string id = bench::Hex32(n++, '7');
    r.SetS("ct_ID", id);
    if (!parent.empty()) r.SetS("ct_PID", parent);
    r.SetI("ct_Type", 0);
    r.SetS("ct_Name", name);
    AddFixed(r);
    rows.Add(r);
    return id;
  };
  for (int a = 0; a < 12; ++a) {
    const std::string root = add("", "类别" + std::to_string(a));
    for (int b = 0; b < 3; ++b) {
      const std::string mid = add(root, "分类" + std::to_string(a) + "-" + std::to_string(b));
      for (int c = 0; c < 7; ++c) add(mid, "小类" + std::to_string(a) + "-" + std::to_string(b) + "-" + std::to_string(c));
    }
  }
  return rows;
}

// n main commodities spread over the third-level categories, with a few
// unit groups, model texts and property names.
ISuperObject Commodities(int n, const ISuperObject& zTypes) {
  static const char* const units[] = {"个", "个(12:盒;144:箱)", "支(10:盒)", "千克(1000:吨)", "瓶(6:提;24:箱)",
                                      "台", "米(100:卷)", "包(20:件)"};
  std::vector<std::string> leaves;
  for (const ISuperObject& t : zTypes)
    if (t.S("ct_Name").rfind("小类", 0) == 0) leaves.push_back(t.S("ct_ID"));
  ISuperObject rows = ISuperObject::Array();
  rows.Reserve(n);
  for (int i = 0; i < n; ++i) {
    ISuperObject r = ISuperObject::Object();
    const std::string code = "A" + std::to_string(100000 + i);
    r.SetS("c_ID", bench::Hex32(i, 'C'));
    r.SetI("c_IsMain", 1);
    r.SetS("c_Code", code);
    r.SetS("c_MCode", code);
    r.SetS("c_Name", "商品" + std::to_string(i));
    r.SetS("c_Abbr", "SP" + std::to_string(i));
    r.SetS("c_BarCode", "69" + std::to_string(10000000 + i));
    r.SetS("c_Spec", i % 3 == 0 ? std::string() : std::to_string(100 + i % 400) + "ml");
    if (i % 10 == 0) r.SetS("c_PrName", "颜色,尺码");
    r.SetS("c_Units", units[i % 8]);
    r.SetS("c_UnitBase", std::string(units[i % 8]).substr(0, std::string(units[i % 8]).find('(')));
    r.SetS("c_TypeID", leaves[static_cast<size_t>(i) % leaves.size()]);
    r.SetS("c_Nature", "商品");
    r.SetD("c_Price", 1.5 + i % 50);
    r.SetS("c_Node", "备注" + std::to_string(i % 20));
    AddFixed(r);
    rows.Add(r);
  }
  return rows;
}

// n customers and their extension rows.
void Partners(int n, ISuperObject& zCust, ISuperObject& zCustE) {
  zCust = ISuperObject::Array();
  zCustE = ISuperObject::Array();
  zCust.Reserve(n);
  zCustE.Reserve(n);
  for (int i = 0; i < n; ++i) {
    const std::string id = bench::Hex32(i, 'A');
    ISuperObject c = ISuperObject::Object();
    c.SetS("cn_ID", id);
    c.SetS("cn_Code", "K" + std::to_string(100000 + i));
    c.SetS("cn_Name", "客户" + std::to_string(i));
    c.SetS("cn_Abbr", "KH" + std::to_string(i));
    c.SetS("cn_CoName", i % 4 == 0 ? std::string() : "商行" + std::to_string(i % 1000));
    c.SetI("cn_IsCust", 1);
    c.SetI("cn_PriceTp", 1 + i % 6);
    c.SetI("cn_Sign", i % 6);
    c.SetD("cn_FcAR", i % 5 == 0 ? 0 : 12.5 * (i % 40));
    if (i % 3 == 0)
      c.SetS("cn_InvInfo", R"([{"CoName":"商行)" + std::to_string(i) + R"(","TaxNum":"9133)" + std::to_string(i) +
                               R"(","S":1}])");
    AddFixed(c);
    zCust.Add(c);
    ISuperObject e = ISuperObject::Object();
    e.SetS("cne_ID", id);
    e.SetS("cne_PhnNum", "138" + std::to_string(10000000 + i));
    e.SetS("cne_CTime", "2026-01-05");
    e.SetS("cne_Node", "备注" + std::to_string(i % 20));
    AddFixed(e);
    zCustE.Add(e);
  }
}

void BM_CommodityList(benchmark::State& state) {
  TListFile f(&RegisterMasterdataRoutes);
  const ISuperObject types = Categories();
  const bench::TRawRows rawTypes = bench::RawRowsOf(TSqlMerge::T(diType), types);
  const bench::TRawRows rawCm = bench::RawRowsOf(TSqlMerge::T(diCmmdt), Commodities(bench::kRows, types));
  f.Fill({&rawTypes, &rawCm});
  TCmmdtRoute route(9004);
  MeasureList(state, f, route, R"({"Valid":true})", "ORDER BY CM.c_Code",
              "commodity list of 100,000 under 300 categories, read and dressed / raw scan of its SELECT");
}
BENCHMARK(BM_CommodityList)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_PartnerList(benchmark::State& state) {
  TListFile f(&RegisterMasterdataRoutes);
  ISuperObject cust, custE;
  Partners(bench::kRows, cust, custE);
  const bench::TRawRows rawCust = bench::RawRowsOf(TSqlMerge::T(diCust), cust);
  const bench::TRawRows rawCustE = bench::RawRowsOf(TSqlMerge::T(diCustE), custE);
  cust = custE = ISuperObject();
  f.Fill({&rawCust, &rawCustE});
  TCustRoute route(TCustRoute::cCustGroup);
  MeasureList(state, f, route, R"({"Valid":true,"IsCust":true})", "cne_UserNM",
              "partner list of 100,000, read and dressed / raw scan of its SELECT");
}
BENCHMARK(BM_PartnerList)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

// Statements of every connection opened later are caught while asked for.
static const int gTraceOn = [] {
  bench::TStmtCapture::Install();
  return 0;
}();

BENCH_MAIN_WITH_GOALS();
