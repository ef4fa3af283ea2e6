#include "uSrvStore.h"

#include <filesystem>
#include <stdexcept>

#include "core/uSQLMerge.h"
#include "core/uStrFun.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* cStoreFile = "hs-server.db";
// Rows checked for a foreign key owner in one statement.
constexpr size_t cOwnerChunk = 200;

}  // namespace

std::string SrvText(std::string_view text) { return "'" + FilteredSqlStr(text) + "'"; }

int64_t SrvPeriodOf(const std::string& dateText) {
  if (dateText.size() < 7) return 0;
  try {
    return std::stoll(dateText.substr(0, 4)) * 100 + std::stoll(dateText.substr(5, 2));
  } catch (...) {
    return 0;
  }
}

TSrvStore::TSrvStore(const std::string& dataFolder, const std::string& shippedFile) {
  fs::create_directories(dataFolder);
  const fs::path file = fs::path(dataFolder) / cStoreFile;
  if (!fs::exists(file)) {
    const std::string source = shippedFile.empty() ? TSQLiteDB::DefaultFileName() : shippedFile;
    if (!fs::exists(source)) throw std::runtime_error("找不到数据库文件：" + source);
    const fs::path part = file.string() + ".part";
    fs::copy_file(source, part, fs::copy_options::overwrite_existing);
    fs::rename(part, file);
  }
  FDB = new TSQLiteDB(file.string());
  SQLiteDB = FDB;
  TSqlMerge::ClearColumnCache();
  FDB->Open();
  Prepare();
}

TSrvStore::~TSrvStore() {
  if (SQLiteDB == FDB) SQLiteDB = nullptr;
  delete FDB;
}

void TSrvStore::Prepare() {
  // The one table only the server has.
  FDB->ExecSql(
      "CREATE TABLE IF NOT EXISTS srv_counter (UserCode INTEGER NOT NULL PRIMARY KEY, "
      "UpdateCt INTEGER NOT NULL DEFAULT 0, UpdateDate TEXT)");
  ISuperObject rows = FDB->ExecQry("SELECT DISTINCT T_TableName FROM s_table WHERE T_ToClient = 1");
  for (const ISuperObject& r : rows) FSyncTables.insert(r.S("T_TableName"));
}

int64_t TSrvStore::Counter(int64_t userCode) {
  ISuperObject rows = FDB->ExecQry("SELECT UpdateCt FROM srv_counter WHERE UserCode = " + std::to_string(userCode));
  return rows.Length() ? rows.At(0).I("UpdateCt") : 0;
}

int64_t TSrvStore::NextCounter(int64_t userCode, const std::string& dateText) {
  const int64_t next = Counter(userCode) + 1;
  FDB->ExecSql("INSERT OR REPLACE INTO srv_counter (UserCode, UpdateCt, UpdateDate) VALUES (" +
               std::to_string(userCode) + ", " + std::to_string(next) + ", " + SrvText(dateText) + ")");
  return next;
}

void TSrvStore::WriteRows(const std::string& table, ISuperObject rows, int64_t userCode, int64_t counter,
                          const std::string& dateText) {
  if (!rows || rows.DataType() == stNull) return;
  if (rows.IsObject()) {
    ISuperObject one = ISuperObject::Array();
    one.Add(rows);
    rows = one;
  }
  if (!rows.IsArray() || rows.Length() == 0) return;
  for (const ISuperObject& row : rows) {
    if (!row.IsObject()) throw std::runtime_error("数据格式有误：" + table);
    row.SetI("UserCode", userCode);
    row.SetI("UpdateCt", counter);
    row.SetS("UpdateDate", dateText);
  }
  // A key that another company already holds is not taken over.
  const std::string owner = " WHERE (UserCode IS NULL OR UserCode <> " + std::to_string(userCode) + ") AND (";
  for (size_t i = 0; i < rows.Length(); i += cOwnerChunk) {
    std::string cond;
    for (size_t j = i; j < rows.Length() && j < i + cOwnerChunk; ++j) {
      std::string key = TSqlMerge::GetPkWhere(table, rows.At(j));
      if (key.empty()) throw std::runtime_error("数据缺少主键：" + table);
      if (!cond.empty()) cond += " OR ";
      cond += "(" + key + ")";
    }
    if (FDB->ExecQry("SELECT 1 AS x FROM " + table + owner + cond + ") LIMIT 1").Length())
      throw std::runtime_error("数据不属于当前企业账户：" + table);
  }
  FDB->IgnoreSync(table, rows);
}

ISuperObject TSrvStore::Row(const std::string& table, const std::string& where) {
  return FDB->GetRow(table, where, "*", "", false);
}

ISuperObject TSrvStore::Rows(const std::string& table, const std::string& where, const std::string& order) {
  return FDB->GetRows(table, where, "*", order);
}

int64_t TSrvStore::NextID(const std::string& table, const std::string& column) {
  ISuperObject rows = FDB->ExecQry("SELECT MAX(" + column + ") AS m FROM " + table);
  const int64_t m = rows.Length() ? rows.At(0).I("m") : 0;
  return m < 1 ? 1 : m + 1;
}
