// The shipped database file against the rows the program writes into it:
// every member of every new-row template is a column of the template's table.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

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
