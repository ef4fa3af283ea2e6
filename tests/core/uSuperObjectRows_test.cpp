// Rows made on names shared by a result's rows read, print, change and copy
// as objects holding their own names: every row of a table of values is made
// both ways and read through every accessor the program reads rows with.
#include "core/uSuperObjectRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "core/uSuperObjectText.h"
#include "core/uSQLiteDB.h"
#include "support/TestDB.h"

namespace {

// The names of the table's columns: CJK, an empty name, a name that is a
// prefix of another, names that differ in one byte.
const std::vector<std::string> kNames = {"sr_ID", "单据金额", "", "a", "ab", "往来单位", "Amount", "AmountE", "n"};

// A cell of the table: a value of every kind and shape a statement or a
// reader puts into a row (a null reference stands for a value not read).
std::vector<ISuperObject> Values() {
  ISuperObject inner = ISuperObject::Object();
  inner.SetS("k", "v");
  ISuperObject list = ISuperObject::Array();
  list.AddI(1);
  list.AddS("二");
  return {
      ISuperObject(),                                        // null reference
      ISuperObject::Null(),                                  // JSON null
      ISuperObject::String(""),                              // empty text
      ISuperObject::String("往来单位-甲公司"),               // CJK
      ISuperObject::String("00123"),                         // a number as text, leading zeros
      ISuperObject::String("-12.50"),                        // a decimal as text
      ISuperObject::String("1e5"),                           // an exponent as text
      ISuperObject::String("null"),                          // the text null
      ISuperObject::String("NULL"),
      ISuperObject::String("00000000000000000000AB"),       // an all-zero identifier
      ISuperObject::String("0A1B2C3D4E5F60718293A4B5C6D7E8F9"),
      ISuperObject::String(" a\"b\\c\n"),                    // characters the printer escapes
      ISuperObject::Int(0),
      ISuperObject::Int(std::numeric_limits<int64_t>::max()),  // big integers
      ISuperObject::Int(std::numeric_limits<int64_t>::min()),
      ISuperObject::Int(9007199254740993),                   // past a double's exact integers
      ISuperObject::Double(0.1),
      ISuperObject::Double(-0.0),
      ISuperObject::Double(2.5),
      ISuperObject::Double(-1234567.125),
      ISuperObject::Double(1e300),
      ISuperObject::Double(std::numeric_limits<double>::quiet_NaN()),
      ISuperObject::Currency(12.3456),
      ISuperObject::Bool(true),
      ISuperObject::Bool(false),
      inner,
      list,
  };
}

// Everything a reader of rows reads of one row: each member by its name
// through the object's own accessors and TJons, by place, by the members'
// view, the names asked for that it lacks, the JSON text and its copy.
std::string Read(const ISuperObject& r, const std::vector<std::string>& names) {
  std::string out = "count=" + std::to_string(r.Count()) + " json=" + r.AsJSon() + " str=" + r.AsString() +
                    " null=" + std::to_string(TJons::IsNull(r, true)) + " type=" + TJons::GetJsonType(r) + "\n";
  auto num = [](double d) { return std::isnan(d) ? std::string("nan") : std::to_string(d); };
  std::vector<std::string> asked(names);
  asked.insert(asked.end(), {"missing", "单据", "Amoun", "AmountEE"});  // missing, and prefixes
  for (const std::string& k : asked) {
    const ISuperObject* f = r.Find(k);
    out += "[" + k + "] has=" + std::to_string(r.Has(k)) + " find=" + (f ? f->AsJSon() : "-") +
           " O=" + r.O(k).AsJSon() + " type=" + std::to_string(r.O(k).DataType()) + " S=" + r.S(k) +
           " I=" + std::to_string(r.I(k)) + " D=" + num(r.D(k)) + " B=" + std::to_string(r.B(k)) +
           " A=" + r.A(k).AsJSon() + " JS=" + TJons::S(r, k, "def") + " IV=" + std::to_string(TJons::IV(r, k, -9)) +
           " DV=" + num(TJons::DV(r, k, -9)) + " BV=" + std::to_string(TJons::BV(r, k)) + " valid=" +
           std::to_string(TJons::IsValid(r, k)) + " text=" + (f && SuperTextOf(*f) ? *SuperTextOf(*f) : "-") +
           " eq=" + std::to_string(f && f->TextEquals(r.S(k))) + "\n";
  }
  const TMembers m = r.Members();
  out += "members=" + std::to_string(m.size()) + " empty=" + std::to_string(m.empty()) + "\n";
  size_t i = 0;
  for (const auto& [name, value] : m) {
    out += "#" + std::to_string(i) + " " + name + "=" + value.AsJSon() + " at=" + m[i].first + "/" +
           m[i].second.AsJSon() + " NameAt=" + r.NameAt(i) + " ValueAt=" + r.ValueAt(i).AsJSon() +
           " AsName=" + TJons::AsName(r, static_cast<int64_t>(i)) + " AsValue=" +
           TJons::AsValue(r, static_cast<int64_t>(i)) + "\n";
    ++i;
  }
  out += "past=" + r.NameAt(i) + "/" + std::to_string(r.ValueAt(i).IsNil()) + "\n";
  const ISuperObject copy = r.Clone();
  out += "clone=" + copy.AsJSon() + " " + std::to_string(copy.Count()) + "\n";
  out += "parsed=" + ISuperObject::Parse(r.AsJSon()).AsJSon() + "\n";
  return out;
}

// The row of the table's line `line`: on the shared names, and as an object
// of its own names made as the row reader made its rows before (AddMember
// of each column).
struct TBoth {
  ISuperObject Shared, Own;
};
TBoth RowOf(const TRowNames& names, const std::vector<ISuperObject>& values, size_t line, size_t room) {
  TBoth b{names.NewRow(kNames.size() + room), ISuperObject::Object()};
  b.Own.Reserve(kNames.size() + room);
  for (size_t c = 0; c < kNames.size(); ++c) {
    const ISuperObject& v = values[(line + c * 5) % values.size()];
    names.AddNext(b.Shared, v);
    b.Own.AddMember(kNames[c], v);
  }
  return b;
}

TEST(SharedNameRows, ReadAsRowsOfTheirOwnNamesThroughEveryAccessor) {
  const std::vector<ISuperObject> values = Values();
  const TRowNames names(kNames);
  for (size_t line = 0; line < values.size(); ++line) {
    const TBoth b = RowOf(names, values, line, 0);
    EXPECT_EQ(Read(b.Shared, kNames), Read(b.Own, kNames)) << "line " << line;
  }
  // a row of no member yet, and an object made on no names at all
  const TRowNames none({});
  EXPECT_EQ(Read(none.NewRow(0), kNames), Read(ISuperObject::Object(), kNames));
  EXPECT_EQ(Read(names.NewRow(3), kNames), Read(ISuperObject::Object(), kNames));
}

// Every change a reader makes to a row read: a member replaced, members
// added (the same names in every row, as a report adds its columns, or
// another name in some rows), a name given twice, a member deleted, the
// whole row cleared; the rows read the same after each step, and a change
// to one row leaves the rows that share its names alone.
TEST(SharedNameRows, ChangeAsRowsOfTheirOwnNames) {
  const std::vector<ISuperObject> values = Values();
  const TRowNames names(kNames);
  std::vector<TBoth> rows;
  for (size_t line = 0; line < values.size(); ++line) rows.push_back(RowOf(names, values, line, line % 2 ? 4 : 0));
  std::vector<std::string> all(kNames);
  all.insert(all.end(), {"往来单位2", "余额", "余额2", "x", "y"});
  auto same = [&](const char* step) {
    for (size_t i = 0; i < rows.size(); ++i)
      ASSERT_EQ(Read(rows[i].Shared, all), Read(rows[i].Own, all)) << step << ", line " << i;
  };
  auto each = [&](auto&& change) {
    for (size_t i = 0; i < rows.size(); ++i) {
      change(rows[i].Shared, i);
      change(rows[i].Own, i);
    }
  };
  // values replaced in place, by name
  each([&](const ISuperObject& r, size_t i) {
    r.SetO("单据金额", values[(i + 3) % values.size()]);
    r.SetS("", "空名");
    r.SetD("Amount", static_cast<double>(i) / 3);
  });
  same("replaced");
  // the last members deleted (as a reader moves a row's trailing columns
  // elsewhere), then the same name given again, or another
  each([&](const ISuperObject& r, size_t i) {
    r.Delete("n");
    if (i % 4 == 0) r.Delete("AmountE");
    if (i % 4 == 1) r.SetS("n", "再给");
    else if (i % 4 == 2) r.AddMember("n2", ISuperObject::Int(static_cast<int64_t>(i)));
    else if (i % 4 == 3) r.AddMember("n", ISuperObject::Null());
  });
  same("the last deleted");
  // two members added to every row, in the same order (a report's columns),
  // but a few rows whose second name differs from the rows' before them
  each([&](const ISuperObject& r, size_t i) {
    r.AddMember("往来单位2", values[i % values.size()]);
    if (i % 5 == 4) r.AddMember("余额2", ISuperObject::Int(static_cast<int64_t>(i)));
    else r.SetO("余额", ISuperObject::Double(static_cast<double>(i)));
  });
  same("added alike");
  // rows that add other names, or the same names in another order
  each([&](const ISuperObject& r, size_t i) {
    if (i % 3 == 0) r.AddMember("x", ISuperObject::Int(static_cast<int64_t>(i)));
    else if (i % 3 == 1) r.SetI("y", static_cast<int64_t>(i));
    if (i % 4 == 0) r.SetS("x", "再");
  });
  same("added apart");
  // a name given twice: AddMember appends, the first of the name is read
  each([&](const ISuperObject& r, size_t i) {
    if (i % 2 == 0) r.AddMember("a", ISuperObject::String("twice"));
  });
  same("a name twice");
  // members deleted, present or not
  each([&](const ISuperObject& r, size_t i) {
    r.Delete(i % 2 ? "ab" : "missing");
    if (i % 5 == 0) r.Delete("sr_ID");
  });
  same("deleted");
  // copies are rows of their own: a change to the copy leaves the row alone
  for (TBoth& b : rows) {
    const ISuperObject copy = b.Shared.Clone();
    copy.SetS("n", "copy");
    copy.AddMember("z", ISuperObject::Int(1));
    EXPECT_NE(b.Shared.S("n"), "copy");
    EXPECT_FALSE(b.Shared.Has("z"));
  }
  same("copied");
  // TJons' searches and sums over arrays of such rows
  ISuperObject shared = ISuperObject::Array(), own = ISuperObject::Array();
  for (TBoth& b : rows) {
    shared.Add(b.Shared);
    own.Add(b.Own);
  }
  EXPECT_EQ(shared.AsJSon(), own.AsJSon());
  EXPECT_EQ(TJons::SumJArrCol(shared, "Amount"), TJons::SumJArrCol(own, "Amount"));
  EXPECT_EQ(TJons::GetJArrRow("往来单位2", "往来单位-甲公司", shared).AsJSon(),
            TJons::GetJArrRow("往来单位2", "往来单位-甲公司", own).AsJSon());
  EXPECT_EQ(TJons::JArrToList(shared, "余额"), TJons::JArrToList(own, "余额"));
  TJons::SetJArrCellVal("n", "设", shared, "x", "再");
  TJons::SetJArrCellVal("n", "设", own, "x", "再");
  TJons::DelJArrCol(shared, {"y"});
  TJons::DelJArrCol(own, {"y"});
  same("through TJons");
  // cleared, then filled again
  each([&](const ISuperObject& r, size_t i) {
    if (i % 3 == 0) {
      r.Clear();
      r.SetS("单据金额", "新");
    }
  });
  same("cleared");
}

// Rows of one set changed on several threads at once, each thread its own
// rows (the model's rule), adding names the others add too or not: each row
// ends with exactly the members it was given.
TEST(SharedNameRows, RowsOfOneSetChangedOnSeveralThreads) {
  const TRowNames names({"a", "b"});
  constexpr size_t kRows = 4000, kThreads = 4;
  std::vector<ISuperObject> rows;
  for (size_t i = 0; i < kRows; ++i) {
    rows.push_back(names.NewRow(2));
    names.AddNext(rows.back(), ISuperObject::Int(static_cast<int64_t>(i)));
    names.AddNext(rows.back(), ISuperObject::String("b"));
  }
  auto added = [](size_t i) -> std::vector<std::string> {
    if (i % 7 == 0) return {"c", "e"};
    return {"c", "d", i % 2 ? "e" : "f"};
  };
  std::vector<std::thread> threads;
  for (size_t t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (size_t i = t; i < kRows; i += kThreads)
        for (const std::string& n : added(i)) rows[i].AddMember(n, ISuperObject::String(n + std::to_string(i)));
    });
  for (std::thread& th : threads) th.join();
  for (size_t i = 0; i < kRows; ++i) {
    std::string want = "{\"a\":" + std::to_string(i) + ",\"b\":\"b\"";
    for (const std::string& n : added(i)) want += ",\"" + n + "\":\"" + n + std::to_string(i) + "\"";
    ASSERT_EQ(rows[i].AsJSon(), want + "}") << "row " << i;
    ASSERT_EQ(rows[i].S("e"), i % 7 == 0 || i % 2 ? "e" + std::to_string(i) : "") << "row " << i;
  }
}

// The rows a statement reads are made on its names: each reads as the
// object of its own names made of its members, a statement whose names
// repeat reads as before (the later value in the earlier place).
TEST(SharedNameRows, StatementRowsReadAsObjectsOfTheirOwnNames) {
  TTestDB db;
  db->ExecSql(
      "CREATE TABLE t_rows (r_Seq INTEGER, r_Text TEXT, r_Real REAL, r_Int INTEGER, r_Any, r_ID BLOB);"
      "INSERT INTO t_rows VALUES (1, '甲', 1.5, 9223372036854775807, '00123', x'0A0B'),"
      " (2, '', 0.1, -9223372036854775808, 2.5, NULL), (3, NULL, NULL, NULL, NULL, x'00000000'),"
      " (4, 'null', -0.0, 0, 'x', x'0A0B'), (5, '甲', 1e300, 7, 7, x'0A0C');");
  const std::string sql =
      "SELECT r_Seq, r_Text AS 名称, r_Real, r_Int, r_Any, r_ID, r_Text || '' AS e, NULL AS n FROM t_rows "
      "ORDER BY r_Seq";
  const ISuperObject rows = db->ExecQry(sql);
  ASSERT_EQ(rows.Length(), 5u);
  std::vector<std::string> names;
  for (const auto& [name, value] : rows.At(0).Members()) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"r_Seq", "名称", "r_Real", "r_Int", "r_Any", "r_ID", "e", "n"}));
  for (size_t i = 0; i < rows.Length(); ++i) {
    const ISuperObject r = rows.At(i);
    ISuperObject own = ISuperObject::Object();
    for (const auto& [name, value] : r.Members()) own.AddMember(name, value);
    EXPECT_EQ(Read(r, names), Read(own, names)) << "row " << i + 1;
  }
  EXPECT_EQ(rows.At(0).AsJSon(),
            R"({"r_Seq":1,"名称":"甲","r_Real":1.5,"r_Int":9223372036854775807,"r_Any":"00123","r_ID":"0A0B",)"
            R"("e":"甲","n":""})");
  // a name twice: one member, the later value in the earlier place
  const ISuperObject twice = db->ExecQry("SELECT r_Text AS a, r_Seq AS b, r_Real AS a FROM t_rows WHERE r_Seq = 1");
  EXPECT_EQ(twice.At(0).AsJSon(), R"({"a":1.5,"b":1})");
  ISuperObject want = ISuperObject::Object();
  want.SetD("a", 1.5);
  want.SetI("b", 1);
  EXPECT_EQ(Read(twice.At(0), {"a", "b"}), Read(want, {"a", "b"}));
}

}  // namespace
