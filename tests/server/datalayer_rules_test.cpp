// The data layer's refusals that the server relies on, checked without the
// server: a text holding a NUL never reaches the engine (which would end the
// statement at the NUL and answer in its own words), and a server's write
// takes no empty key, not even in the stock detail table.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "support/TestDB.h"

namespace {

std::string Refusal(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

int64_t Count(const std::string& sql) { return SQLiteDB->ExecQry(sql).At(0).I("n"); }

const std::string kId = "0123456789ABCDEF0123456789ABCDEF";

ISuperObject Partner(const std::string& name) {
  ISuperObject row = ISuperObject::Object();
  row.SetS("cn_ID", kId);
  row.SetS("cn_Name", name);
  row.SetI("UserCode", 1);
  return row;
}

TEST(NulInText, RefusedInOurWordsOnEveryPathAndNothingWritten) {
  TTestDB db;
  const std::string nul("a\0b", 3);
  constexpr const char* statement = "数据中含有空字符，无法执行数据库操作！";
  const struct {
    const char* what;
    std::function<void()> call;
    std::string mess;
  } cases[] = {
      {"a hand-written write",
       [&] { SQLiteDB->ExecSql("INSERT INTO c_customer (cn_ID, cn_Name) VALUES (x'" + kId + "', '" + nul + "')"); },
       statement},
      {"a query", [&] { SQLiteDB->ExecQry("SELECT cn_Name FROM c_customer WHERE cn_Name = '" + nul + "'"); },
       statement},
      {"a row reader", [&] { SQLiteDB->ForEachRow("SELECT '" + nul + "' AS x", [](sqlite3_stmt*) {}); }, statement},
      {"a row of the server", [&] { SQLiteDB->IgnoreSync("c_customer", Partner(nul)); },
       "数据中含有空字符，无法保存：c_customer.cn_Name"},
      {"a statement built", [&] { TSqlMerge::Insert("c_customer", Partner(nul)); },
       "数据中含有空字符，无法保存：c_customer.cn_Name"},
  };
  for (const auto& c : cases) {
    const std::string refused = Refusal(c.call);
    EXPECT_EQ(refused, c.mess) << c.what;
    EXPECT_EQ(refused.find("unrecognized"), std::string::npos) << c.what;
  }
  EXPECT_EQ(Count("SELECT COUNT(*) AS n FROM c_customer WHERE cn_ID = x'" + kId + "'"), 0);

  // The same row without the NUL is written and read back as it was.
  SQLiteDB->IgnoreSync("c_customer", Partner("ab"));
  EXPECT_EQ(SQLiteDB->GetValueS("SELECT cn_Name FROM c_customer WHERE cn_ID = x'" + kId + "'", "cn_Name"), "ab");
}

TEST(EmptyKey, AServersWriteRefusesItWhereALocalWriteTakesIt) {
  TTestDB db;
  auto row = [](const std::string& table, const std::string& keyCol, const std::string& key) {
    ISuperObject r = ISuperObject::Object();
    r.SetS(keyCol, key);
    r.SetI("UserCode", 1);
    return TSqlMerge::GetPkWhere(table, r, false) + " | " + Refusal([&] { TSqlMerge::GetPkWhere(table, r, true); });
  };
  // local condition | server's refusal
  EXPECT_EQ(row("i_inve", "ie_ID", ""), "ie_ID = x'' | 数据主键为空，不能同步：i_inve");
  EXPECT_EQ(row("i_inve", "ie_ID", "AB"), "ie_ID = x'AB' | ");
  EXPECT_EQ(Refusal([&] { row("c_customer", "cn_ID", ""); }), "查询参数501") << "other tables refuse it everywhere";
}

}  // namespace
