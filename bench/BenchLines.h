#pragma once
// What the database benchmarks share: a steady clock, and 100,000 document
// lines of 10,000 documents as the program's JSON rows.

#include <chrono>
#include <cstdio>
#include <string>

#include "core/uSuperObject.h"

namespace bench {

constexpr int kRows = 100000;
using TClock = std::chrono::steady_clock;

inline double Seconds(TClock::time_point from) {
  return std::chrono::duration<double>(TClock::now() - from).count();
}

// An identifier: the tag, then the number in 31 digits.
inline std::string Hex32(int i, char tag) {
  char buf[33];
  std::snprintf(buf, sizeof buf, "%c%031d", tag, i);
  return buf;
}

// SQL over a counter, for writing many rows straight into a file with
// INSERT ... SELECT: the counter n(i) from 0 to n - 1, and a 16-byte
// identifier made of a tag letter and 15 digits of an SQL value.
inline std::string Counter(int n) {
  return "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(n - 1) + ") ";
}
inline std::string IdOf(char tag, const std::string& n) {
  return "CAST('" + std::string(1, tag) + "' || printf('%015d', " + n + ") AS BLOB)";
}

inline ISuperObject Lines() {
  ISuperObject rows = ISuperObject::Array();
  rows.Reserve(kRows);
  for (int i = 0; i < kRows; ++i) {
    ISuperObject r = ISuperObject::Object();
    r.SetS("sre_ID", Hex32(i, 'A'));
    r.SetS("sre_SRID", Hex32(i / 10, 'B'));
    r.SetS("sre_CmID", Hex32(i % 500, 'C'));
    r.SetS("sre_CmNM", "商品" + std::to_string(i % 500));
    r.SetD("sre_Num", 1 + i % 7);
    r.SetD("sre_Price", 2.5);
    r.SetD("sre_Amount", 2.5 * (1 + i % 7));
    r.SetI("State", 1);
    rows.Add(r);
  }
  return rows;
}

}  // namespace bench
