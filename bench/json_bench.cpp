// JSON model against nlohmann-json on the same ~10 MB array of rows (ids,
// Chinese texts, integers, fixed-point and floating numbers, Booleans, nulls
// and small nested arrays and objects), each as a ratio measured in one run:
//   Parse: text to values;
//   Print: values (each parsed by its own library) to compact text.
// Counters: ours_MBps and nlohmann_MBps (over the text each reads or writes)
// and ratio = our time / nlohmann's time (below 1: ours is faster).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "core/uSuperObject.h"

namespace {

using TClock = std::chrono::steady_clock;
double Seconds(TClock::time_point from) { return std::chrono::duration<double>(TClock::now() - from).count(); }

constexpr size_t kTargetBytes = 10u << 20;

const char* const kNames[] = {"可口可乐 330ml 罐装", "农夫山泉 550ml", "金龙鱼 调和油 5L", "五常大米 10kg 真空包装",
                              "蓝月亮 洗衣液 3kg", "Apple iPhone 保护壳 透明", "得力 A4 复印纸 70g 500张/包"};
const char* const kMemos[] = {"", "老客户，月结", "送货前请电话联系：\\\"张经理\\\"", "备注\\n第二行\\t制表",
                              "含税价，发票随货", "退货 (质量问题) 已处理"};

// The rows as JSON text (the memos already escaped), written by hand so that
// neither library shapes it.
const std::string& Text() {
  static const std::string text = [] {
    std::string s = "[";
    s.reserve(kTargetBytes + 1024);
    char buf[512];
    for (int i = 0; s.size() < kTargetBytes; ++i) {
      if (i) s += ',';
      int qty = 1 + i % 97;
      int priceCents = 150 + (i * 37) % 99000;
      std::snprintf(buf, sizeof buf,
                    "{\"sre_ID\":\"%08X%08X%08X%08X\",\"sre_CmID\":\"%032X\",\"CmCode\":\"SP%06d\",\"CmName\":\"%s %d号\","
                    "\"Memo\":\"%s\",\"Num\":%d,\"Price\":%d.%02d,\"Amount\":%.4f,\"TaxRate\":%.17g,\"State\":%d,"
                    "\"IsAudit\":%s,\"ParentID\":null,\"Tags\":[\"批发\",\"第%d批\",%d],"
                    "\"Unit\":{\"UnitName\":\"箱\",\"Ratio\":%d,\"Barcode\":\"69%011d\"}}",
                    i, i * 7, i * 13, i * 31, i % 5000, i % 100000, kNames[i % 7], i, kMemos[i % 6], qty,
                    priceCents / 100, priceCents % 100, qty * priceCents / 100.0, 0.13 + i % 3 * 0.0000001, i % 3,
                    i % 2 ? "true" : "false", i % 50, i, 6 + i % 20, i);
      s += buf;
    }
    s += ']';
    return s;
  }();
  return text;
}

double MB(size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

void Report(benchmark::State& state, double ours, size_t oursBytes, double theirs, size_t theirsBytes) {
  state.counters["MB"] = MB(oursBytes);
  state.counters["ours_MBps"] = MB(oursBytes) / ours;
  state.counters["nlohmann_MBps"] = MB(theirsBytes) / theirs;
  state.counters["ratio"] = ours / theirs;
}

void BM_ParseVsNlohmann(benchmark::State& state) {
  const std::string& text = Text();
  double ours = 0, theirs = 0;
  int runs = 0;
  for (auto _ : state) {
    auto t0 = TClock::now();
    ISuperObject v = ISuperObject::Parse(text);
    double a = Seconds(t0);
    t0 = TClock::now();
    nlohmann::json j = nlohmann::json::parse(text);
    double b = Seconds(t0);
    if (!v.IsArray() || v.Length() != j.size()) state.SkipWithError("the two parsers read different row counts");
    // Freeing the values is part of a parse's cost for both.
    t0 = TClock::now();
    v = ISuperObject();
    a += Seconds(t0);
    t0 = TClock::now();
    j = nlohmann::json();
    b += Seconds(t0);
    state.SetIterationTime(a);
    ours += a;
    theirs += b;
    ++runs;
  }
  Report(state, ours / runs, text.size(), theirs / runs, text.size());
}
BENCHMARK(BM_ParseVsNlohmann)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_PrintVsNlohmann(benchmark::State& state) {
  const std::string& text = Text();
  ISuperObject v = ISuperObject::Parse(text);
  nlohmann::json j = nlohmann::json::parse(text);
  double ours = 0, theirs = 0;
  size_t oursBytes = 0, theirsBytes = 0;
  int runs = 0;
  for (auto _ : state) {
    auto t0 = TClock::now();
    std::string a = v.AsJSon();
    double ta = Seconds(t0);
    t0 = TClock::now();
    std::string b = j.dump();
    double tb = Seconds(t0);
    oursBytes = a.size();
    theirsBytes = b.size();
    state.SetIterationTime(ta);
    ours += ta;
    theirs += tb;
    ++runs;
  }
  Report(state, ours / runs, oursBytes, theirs / runs, theirsBytes);
}
BENCHMARK(BM_PrintVsNlohmann)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
