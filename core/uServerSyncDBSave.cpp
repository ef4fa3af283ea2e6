#include "uServerSyncDBSave.h"

#include <stdexcept>

#include "core/uRequestKeys.h"
#include "uSQLMerge.h"
#include "uSQLiteDB.h"
#include "uServerSyncDBRead.h"
#include "uServerSyncImage.h"
#include "uStrFun.h"
#include "uUserContext.h"

namespace {

constexpr const char* cErrLogTable = "s_syslog";
// Rows looked up by key in one statement.
constexpr size_t cKeyChunk = 500;

// The tables of the company's accounts that only the server writes: the
// users, their logon rows (a sign-on stamps the user's row, so that the
// first run after it brings that row back), the permission groups and the
// reward points. Their rows are written as any, but are not rows of the book.
bool IsAccountTable(const std::string& zTabelName) {
  for (const char* t : {"a_score", "b_user", "b_userbook", "b_prvlg"})
    if (zTabelName == t) return true;
  return false;
}

}  // namespace

bool TServerSyncDBSave::IsRefusal(const ISuperObject& pReturnData) {
  if (!pReturnData.IsObject() || !pReturnData.Has(reqkey::Result)) return false;
  return !pReturnData.B(reqkey::Result) || !pReturnData.S(reqkey::ResultMess).empty();
}

std::unordered_map<std::string, std::string> TServerSyncDBSave::UploadedRows(const std::string& zTabelName) const {
  std::unordered_map<std::string, std::string> rows;
  ISuperObject sent = FUploaded.IsObject() ? FUploaded.A(zTabelName) : ISuperObject();
  if (!sent) return rows;
  const auto keyCols = TServerSyncDBRead::KeyColsOf(zTabelName);
  for (const ISuperObject& row : sent) rows.emplace(TServerSyncDBRead::RowKey(keyCols, row), row.AsJSon());
  return rows;
}

TServerSyncDBSave::TKeySet TServerSyncDBSave::KeptRows(const std::string& zTabelName, const ISuperObject& zRows) const {
  TKeySet kept;
  ISuperObject cols = TSqlMerge::ColumnsOf(zTabelName);
  // A table without the mark (reward points, the counter) has nothing to keep.
  if (!cols.Has("UpdateCt") || !cols.Has("UserCode") || !zRows.IsArray() || zRows.Length() == 0) return kept;
  const auto keyCols = TServerSyncDBRead::KeyColsOf(zTabelName);
  const std::string marked = TServerSyncDBRead::MarkedWhere();
  std::unordered_map<std::string, std::string> sent;
  bool sentRead = false;
  // One key column: an IN list the engine looks up by its index; a key of
  // several columns: the rows' key conditions joined by OR.
  const bool single = keyCols.size() == 1;
  for (size_t i = 0; i < zRows.Length(); i += cKeyChunk) {
    std::string cond;
    for (size_t j = i; j < zRows.Length() && j < i + cKeyChunk; ++j) {
      const ISuperObject& row = zRows.At(j);
      std::string key;
      try {
        if (!single)
          key = TSqlMerge::GetPkWhere(zTabelName, row);
        else if (keyCols[0].second)
          key = TSqlMerge::X(row.S(keyCols[0].first));
        else
          key = "'" + FilteredSqlStr(row.S(keyCols[0].first)) + "'";
      } catch (const std::exception&) {
        continue;  // a row without a sound key is refused by the write itself
      }
      if (key.empty()) continue;
      if (!cond.empty()) cond += single ? "," : " OR ";
      cond += single ? key : "(" + key + ")";
    }
    if (cond.empty()) continue;
    if (single) cond = keyCols[0].first + " IN (" + cond + ")";
    // The keys find the rows and the mark is checked on them: "+( )" keeps
    // the engine off the index of the mark, which would walk every marked row
    // of the table for each chunk.
    ISuperObject rows = SQLiteDB->GetRows(zTabelName, "(" + cond + ") AND +(" + marked + ")", "*");
    if (!rows || rows.Length() == 0) continue;
    if (!sentRead) {
      sent = UploadedRows(zTabelName);
      sentRead = true;
    }
    for (const ISuperObject& row : rows) {
      std::string key = TServerSyncDBRead::RowKey(keyCols, row);
      auto up = sent.find(key);
      if (up == sent.end() || up->second != row.AsJSon()) kept.insert(std::move(key));
    }
  }
  return kept;
}

int64_t TServerSyncDBSave::UpdateToDB(const std::string& zTabelName, const ISuperObject& zData) {
  if (zTabelName.empty() || !zData.IsArray()) return 0;
  // Rows for a table this file does not have cannot be written: the whole
  // answer is refused rather than taken in part.
  if (TSqlMerge::ColumnsOf(zTabelName).Count() == 0) throw std::runtime_error("找不到表：" + zTabelName);
  return WriteRows(zTabelName, zData, KeptRows(zTabelName, zData));
}

int64_t TServerSyncDBSave::WriteRows(const std::string& zTabelName, const ISuperObject& zData,
                                     const TKeySet& zKept) {
  if (zKept.empty()) {
    SQLiteDB->IgnoreSync(zTabelName, zData);
    return static_cast<int64_t>(zData.Length());
  }
  const auto keyCols = TServerSyncDBRead::KeyColsOf(zTabelName);
  ISuperObject rows = ISuperObject::Array();
  for (const ISuperObject& row : zData)
    if (!zKept.contains(TServerSyncDBRead::RowKey(keyCols, row))) rows.Add(row);
  if (rows.Length() > 0) SQLiteDB->IgnoreSync(zTabelName, rows);
  return static_cast<int64_t>(rows.Length());
}

void TServerSyncDBSave::UpdateNotToServerData(const ISuperObject& pNotToServerData) {
  if (!pNotToServerData.IsObject()) return;
  for (const auto& [table, rows] : pNotToServerData.Members())
    if (rows.IsArray()) UpdateToDB(table, rows);
}

void TServerSyncDBSave::UpdateLastTime(int64_t zLastTime, const std::string& zLastDateTime) {
  ISuperObject row = ISuperObject::Object();
  row.SetI("UserCode", UserMainCtx()->E_ID());
  row.SetI("UpdateCt", zLastTime);
  row.SetS("UpdateDate", zLastDateTime);
  SQLiteDB->IgnoreSync(diTimestamp, row);
}

void TServerSyncDBSave::UpdateErrLog(int64_t zLastTime, const std::string& zLastDateTime) {
  // Only rows that went up and are still as they went up: a row written since
  // keeps its mark for the next run.
  ISuperObject sent = FUploaded.IsObject() ? FUploaded.A(cErrLogTable) : ISuperObject();
  if (!sent || sent.Length() == 0) return;
  const TKeySet kept = KeptRows(cErrLogTable, sent);
  const std::string head = "UPDATE " + std::string(cErrLogTable) + " SET UpdateCt = " + std::to_string(zLastTime) +
                           ", UpdateDate = '" + FilteredSqlStr(zLastDateTime) + "' WHERE " +
                           TServerSyncDBRead::MarkedWhere() + " AND sl_ID IN (";
  const auto keyCols = TServerSyncDBRead::KeyColsOf(cErrLogTable);
  std::string ids;
  int n = 0;
  auto flush = [&] {
    if (n > 0) SQLiteDB->ExecSql(head + ids + ");");
    ids.clear();
    n = 0;
  };
  for (const ISuperObject& row : sent) {
    if (kept.contains(TServerSyncDBRead::RowKey(keyCols, row))) continue;
    if (n > 0) ids += ',';
    ids += TSqlMerge::X(row.S("sl_ID"));
    if (++n == 500) flush();
  }
  flush();
}

bool TServerSyncDBSave::WriteData(const ISuperObject& pReturnData, const ISuperObject& pNotToServerData,
                                  const ISuperObject& pUploaded, const TServerSyncImages* pImages) {
  FReceived = 0;
  if (!pReturnData.IsObject() || IsRefusal(pReturnData)) return false;
  ISuperObject data = pReturnData.O("Data");
  const ISuperObject own = pReturnData.O(cSyncOwnStamp);
  if (own.IsObject()) {
    if (!pImages) throw std::runtime_error("同步数据有误：缺少上传的数据");
    TTransaction tx;
    pImages->Stamp(own.I("UpdateCt"), own.S("UpdateDate"));
    // Every row still marked now was changed here: no comparison is left to make.
    FUploaded = nullptr;
    int64_t received = 0;
    if (data.IsObject())
      for (const auto& [table, rows] : data.Members()) {
        const int64_t n = UpdateToDB(table, rows);
        if (!IsAccountTable(table)) received += n;
      }
    if (pReturnData.Has("LT")) UpdateLastTime(pReturnData.I("LT"), pReturnData.S("LD"));
    tx.Commit();
    FReceived = received;
    return true;
  }
  FUploaded = pUploaded;
  TTransaction tx;
  // The answer's rows of the link tables are judged against the upload
  // before the held-back rows void the local links.
  std::unordered_map<std::string, TKeySet> keptBefore;
  if (data.IsObject() && pNotToServerData.IsObject())
    for (const auto& [table, rows] : data.Members())
      if (pNotToServerData.Has(table) && TSqlMerge::ColumnsOf(table).Count() > 0)
        keptBefore.emplace(table, KeptRows(table, rows));
  UpdateNotToServerData(pNotToServerData);
  int64_t received = 0;
  if (data.IsObject())
    for (const auto& [table, rows] : data.Members()) {
      auto before = keptBefore.find(table);
      int64_t n = 0;
      if (before == keptBefore.end())
        n = UpdateToDB(table, rows);
      else if (rows.IsArray())
        n = WriteRows(table, rows, before->second);
      if (!IsAccountTable(table)) received += n;
    }
  if (pReturnData.Has("LT")) {
    const int64_t lt = pReturnData.I("LT");
    const std::string ld = pReturnData.S("LD");
    UpdateLastTime(lt, ld);
    UpdateErrLog(lt, ld);
  }
  tx.Commit();
  FReceived = received;
  return true;
}
