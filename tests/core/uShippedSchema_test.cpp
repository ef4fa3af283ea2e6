// The shipped database file against the rows the program writes into it:
// every member of every new-row template is a column of the template's table,
// and every column name the core/uCols… headers declare is a column of the
// table its section names.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string_view>
#include <vector>

#include "core/uColsFunds.h"
#include "core/uColsStock.h"
#include "core/uInitDataRow.h"
#include "core/uSQLMerge.h"
#include "support/TestDB.h"

namespace {

std::set<std::string> ColumnsOf(TSQLiteDB& db, TDcItem item) {
  std::set<std::string> cols;
  for (const auto& c : db.ExecQry("PRAGMA table_info(" + TSqlMerge::T(item) + ")")) cols.insert(c.S("name"));
  return cols;
}

struct TTemplate {
  const char* name;
  std::function<void(ISuperObject&)> fill;
  std::vector<TDcItem> tables;  // a member must be a column of one of them
};

}  // namespace

TEST(ShippedSchema, EveryTemplateMemberIsAColumnOfItsTable) {
  TTestLogon logon;
  TTestDB db;
  const std::vector<TTemplate> templates = {
      {"NewRowFn", [](ISuperObject& r) { NewRowFn(r, 901, 4); }, {diFn}},
      {"NewRowFnAcc", [](ISuperObject& r) { NewRowFnAcc(r); }, {diFnAcc}},
      {"NewRowFnE", [](ISuperObject& r) { NewRowFnE(r); }, {diFnE}},
      {"NewRowAF", [](ISuperObject& r) { NewRowAF(r); }, {diAF}},
      {"NewRowAccBook", [](ISuperObject& r) { NewRowAccBook(r); }, {diAccBook}},
      {"NewRowCmmdt", [](ISuperObject& r) { NewRowCmmdt(r); }, {diCmmdt}},
      {"NewRowCrmCust", [](ISuperObject& r) { NewRowCrmCust(r); }, {diCrmCust}},
      {"NewRowCust", [](ISuperObject& r) { NewRowCust(r); }, {diCust, diCustE}},
      {"NewRowFnC", [](ISuperObject& r) { NewRowFnC(r, 906); }, {diFnC}},
      {"NewRowFnCe", [](ISuperObject& r) { NewRowFnCe(r); }, {diFnCe}},
      {"NewRowSbjcode", [](ISuperObject& r) { NewRowSbjcode(r); }, {diSbjcode}},
      {"NewRowSR", [](ISuperObject& r) { NewRowSR(r, 201); }, {diSR}},
      {"NewRowSRE", [](ISuperObject& r) { NewRowSRE(r); }, {diSRE}},
      {"NewRowInv", [](ISuperObject& r) { NewRowInv(r); }, {diInv}},
      {"NewRowIc", [](ISuperObject& r) { NewRowIc(r); }, {diIc}},
      {"NewRowSRG", [](ISuperObject& r) { NewRowSRG("0A1B2C3D4E5F60718293A4B5C6D7E8F9", r); r = r.At(0); }, {diSRG}},
      {"NewRowPlan", [](ISuperObject& r) { NewRowPlan(r); }, {diPlan}},
      {"NewRowProject", [](ISuperObject& r) { NewRowProject(r); }, {diProject}},
      {"NewRowRoleG", [](ISuperObject& r) { NewRowRoleG(r); }, {diRoleG}},
      {"NewRowInvoice", [](ISuperObject& r) { NewRowInvoice(r); }, {diInvoice}},
      {"NewRowInvoiceE", [](ISuperObject& r) { NewRowInvoiceE(r); }, {diInvoiceE}},
  };
  for (const auto& t : templates) {
    SCOPED_TRACE(t.name);
    ISuperObject row = ISuperObject::Object();
    t.fill(row);
    ASSERT_TRUE(row.IsObject());
    ASSERT_GT(row.Count(), 3u);
    std::set<std::string> cols;
    for (TDcItem item : t.tables) cols.merge(ColumnsOf(db.DB(), item));
    for (const auto& [name, value] : row.Members()) EXPECT_TRUE(cols.count(name)) << name;
  }
}

namespace {

// One declaration of a uCols… header: its constant, the text it stands for,
// the table of the section it stands in (the comment line "// <table>: …"
// before it) and whether it carries a trailing comment (a member a read adds,
// not a column).
struct TColDecl {
  std::string file, table, name, text;
  bool added = false;
};

std::vector<TColDecl> ColumnDecls() {
  const std::filesystem::path core = std::filesystem::path(HS_SOURCE_DIR) / "core";
  const std::regex section(R"(^// ([a-z_]+): )");
  const std::regex decl(R"re(^inline constexpr const char\* (\w+) = "(\w+)";(\s*//.*)?$)re");
  std::vector<TColDecl> decls;
  for (const auto& entry : std::filesystem::directory_iterator(core)) {
    const std::string file = entry.path().filename().string();
    if (file.rfind("uCols", 0) != 0 || entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path());
    std::string line, table;
    std::smatch m;
    while (std::getline(in, line)) {
      if (std::regex_search(line, m, section)) table = m[1];
      else if (std::regex_match(line, m, decl)) decls.push_back({file, table, m[1], m[2], m[3].matched});
    }
  }
  return decls;
}

}  // namespace

TEST(ShippedSchema, EveryDeclaredColumnNameIsAColumnOfItsTable) {
  // the constants stand for their own spelling
  static_assert(std::string_view(col::sre_CmID) == "sre_CmID");
  static_assert(std::string_view(col::fne_SbjCode) == "fne_SbjCode");
  TTestDB db;
  const std::vector<TColDecl> decls = ColumnDecls();
  ASSERT_GT(decls.size(), 300u) << "the core/uCols*.h headers under HS_SOURCE_DIR";
  std::map<std::string, std::set<std::string>> columns;
  std::map<std::string, std::string> declaredIn;
  for (const TColDecl& d : decls) {
    SCOPED_TRACE(d.file + ": " + d.name);
    EXPECT_EQ(d.name, d.text) << "a constant is spelt as the member it names";
    ASSERT_FALSE(d.table.empty()) << "a declaration before any \"// <table>: \" line";
    const auto [was, fresh] = declaredIn.emplace(d.name, d.file);
    EXPECT_TRUE(fresh) << "declared again, first in " << was->second;
    if (!columns.count(d.table))
      for (const auto& c : db->ExecQry("PRAGMA table_info(" + d.table + ")")) columns[d.table].insert(c.S("name"));
    ASSERT_FALSE(columns[d.table].empty()) << "no table " << d.table;
    if (d.added) EXPECT_FALSE(columns[d.table].count(d.text)) << "a column marked as a member a read adds";
    else EXPECT_TRUE(columns[d.table].count(d.text)) << "not a column of " << d.table;
  }
}
