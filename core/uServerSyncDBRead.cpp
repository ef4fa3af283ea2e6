/*
 * Gathers what a sync run uploads from the local SQLite file: a head of request options and the
 * last counter, the company's rows with UpdateCt 0, and separately the link rows held back.
 * LocalData and LocalUpload both go through Gather, which fills the head first and then calls back
 * for the rows; one builds an object tree, the other writes JSON text. Both callbacks end in the
 * same ReadMarked loop, so table order, row limit and More follow one rule. A full upload clears
 * the company's tables and reads what is left inside one transaction.
 */
#include "uServerSyncDBRead.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "uSQLMerge.h"
#include "uSuperObjectText.h"
#include "uServerSyncImage.h"
#include "uSQLiteDB.h"
#include "uUserContext.h"

namespace {

// Throws instead of answering 0, so no WHERE text is built for a company that does not exist.
// Gather tests the context beforehand and answers false in that case.
int64_t CompanyID() {
  TUserContext* ctx = UserMainCtx();
  if (!ctx) throw std::runtime_error("没有登录的账户！");
  return ctx->E_ID();
}

// The parameter is unsigned char because toupper is undefined for negative char values, which
// UTF-8 bytes can be.
std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

// The link tables whose marked rows are also held back, with their link columns.
struct TLinkTable {
  const char* Table;
  const char* InCol;
  const char* OutCol;
};
const TLinkTable kLinkTables[] = {{"i_invacce", "ive_InID", "ive_OutID"}, {"i_invaccp", "ivp_InID", "ivp_OutID"}};

}  // namespace

ISuperObject TServerSyncDBRead::NextPageAsk(const ISuperObject& pPage) {
  ISuperObject ask = ISuperObject::Object();
  ask.SetO("Data", ISuperObject::Object());
  ask.SetB(cSyncAskStamps, true);
  ask.SetB(cSyncAskPages, true);
  ask.SetO(cSyncPage, pPage);
  return ask;
}

// Callers append further conditions with AND, so this must stay a plain chain of ANDs; an OR here
// would change what ReadNotToServer selects.
std::string TServerSyncDBRead::MarkedWhere() { return "UpdateCt = 0 AND UserCode = " + std::to_string(CompanyID()); }

// The sorted order decides which tables get the upload's room first when there are more marked
// rows than fit.
std::vector<std::string> TServerSyncDBRead::SyncTables() {
  std::vector<std::string> tables;
  ISuperObject rows = SQLiteDB->ExecQry(
      "SELECT DISTINCT T_TableName FROM s_table WHERE T_ToClient = 1 ORDER BY T_TableName");
  for (const ISuperObject& row : rows) tables.push_back(row.S("T_TableName"));
  return tables;
}

// ClearCompany deletes from each of these by UserCode, a_ccunt excepted, so a table added here
// needs that column.
const std::vector<std::string>& TServerSyncDBRead::ClearTables() {
  static const std::vector<std::string> tables = {
      "a_ccunt",     "a_neinfo",     "a_score",      "al_timestamp", "b_accbook",      "b_afflt",
      "b_cmmdt",     "b_cmmdtunit",  "b_depot",      "b_fnaccount",  "b_prvlg",        "b_type",
      "b_user",      "b_userbook",   "c_crmcomm",    "c_crmcust",    "c_crmexc",       "c_crmfld",
      "c_customer",  "c_customera",  "c_customere",  "c_customerz",  "d_plan",         "d_project",
      "f_acc",       "f_customee",   "f_customer",   "f_finance",    "f_financee",     "i_inv",
      "i_invacce",   "i_invaccp",    "i_invchecks",  "i_invcheckse", "i_inve",         "i_price",
      "m_invoice",   "m_invoicee",   "m_stockrecord", "m_stockrecorde", "s_adtemplate", "s_notice",
      "s_recordnor", "s_rereport",   "s_syslog",     "s_userlog",    "cs_ini"};
  return tables;
}

// ColumnsOf holds a column's type under its name and its key position under the name plus "_pk".
// Members x_pk = 2 and y_pk = 1 give the columns y, x: sorting the pairs puts them in key order,
// and position 0 is left out.
TServerSyncDBRead::TKeyCols TServerSyncDBRead::KeyColsOf(const std::string& pTabelName) {
  ISuperObject cols = TSqlMerge::ColumnsOf(pTabelName);
  std::vector<std::pair<int64_t, std::string>> pk;
  for (const auto& [name, value] : cols.Members()) {
    if (name.size() > 3 && name.ends_with("_pk") && value.AsInteger() > 0)
      pk.emplace_back(value.AsInteger(), name.substr(0, name.size() - 3));
  }
  std::sort(pk.begin(), pk.end());
  TKeyCols keyCols;
  for (const auto& [pos, col] : pk) keyCols.emplace_back(col, cols.S(col) == "blob");
  return keyCols;
}

// The separator after each value keeps ("a", "bc") and ("ab", "c") apart. Blob IDs are upper-cased
// so that the same ID in another letter case gives the same key.
std::string TServerSyncDBRead::RowKey(const TKeyCols& pKeyCols, const ISuperObject& pRow) {
  std::string key;
  for (const auto& [col, isID] : pKeyCols) {
    key += isID ? Upper(pRow.S(col)) : pRow.S(col);
    key += '\x1f';
  }
  return key;
}

// pRead must return the rows it found, the extra one included, though it keeps only the number it
// is given. With room for 100 and 60 rows in the first table, 40 remain; the next query has LIMIT
// 41, and a result of 41 sets More and brings room to 0.
void TServerSyncDBRead::ReadMarked(bool& More, TServerSyncImages* pImages, const TReadTable& pRead) {
  const std::string where = MarkedWhere();
  // A limit of zero or less counts as 1, so a run with marked rows still uploads something.
  int64_t room = MaxUploadRows > 0 ? MaxUploadRows : 1;
  More = false;
  for (const std::string& table : SyncTables()) {
    if (room <= 0) {
      // The upload is full: whether anything waits is enough to know.
      if (SQLiteDB->GetRow(table, where, "1 AS x", "", false)) {
        More = true;
        break;
      }
      continue;
    }
    // One more than there is room for tells that rows are left. The images
    // are taken in the same pass as the rows, of the rows that go up.
    const std::string sql =
        TSqlMerge::Select(table, "*", "", true) + " WHERE " + where + " LIMIT " + std::to_string(room + 1);
    int64_t seen = 0;
    const int64_t read = pRead(table, sql, static_cast<size_t>(room), [&](sqlite3_stmt* st) {
      // The extra row is stepped too but does not go up, so its images are not taken.
      if (pImages && seen++ < room) pImages->AddRow(table, st);
    });
    if (read > room) More = true;
    room -= std::min(read, room);
  }
}

ISuperObject TServerSyncDBRead::ReadMarked(bool& More, TServerSyncImages* pImages) {
  ISuperObject data = ISuperObject::Object();
  ReadMarked(More, pImages, [&data](const std::string& table, const std::string& sql, size_t most,
                                    const std::function<void(sqlite3_stmt*)>& each) -> int64_t {
    ISuperObject rows = SQLiteDB->Query(sql, {}, each);
    if (!rows.IsArray() || rows.Length() == 0) return 0;
    const size_t read = rows.Length();
    if (read > most) {
      ISuperObject part = ISuperObject::Array();
      part.Reserve(most);
      for (size_t i = 0; i < most; ++i) part.Add(rows.At(i));
      rows = part;
    }
    data.SetO(table, rows);
    // The count before trimming, or the loop would not see that rows are left.
    return static_cast<int64_t>(read);
  });
  return data;
}

// State becomes 0 in the rows read, not in the database.
ISuperObject TServerSyncDBRead::ReadNotToServer() {
  ISuperObject held = ISuperObject::Object();
  const std::string where = MarkedWhere() + " AND State = 1";
  for (const TLinkTable& t : kLinkTables) {
    ISuperObject rows = SQLiteDB->GetRows(t.Table, where, std::string(t.InCol) + "," + t.OutCol);
    if (!rows || !rows.IsArray() || rows.Length() == 0) continue;
    for (const ISuperObject& row : rows) row.SetI("State", 0);
    held.SetO(t.Table, rows);
  }
  return held;
}

void TServerSyncDBRead::ClearCompany() {
  const std::string company = std::to_string(CompanyID());
  for (const std::string& table : ClearTables()) {
    std::string where;
    if (table == "a_ccunt") {
      where = "acc_ID = " + company;
    } else {
      where = "UserCode = " + company;
      // Rows changed here and not yet uploaded stay: they go up with this run.
      if (table != "al_timestamp" && TSqlMerge::ColumnsOf(table).Has("UpdateCt")) where += " AND UpdateCt <> 0";
    }
    SQLiteDB->ExecSql("DELETE FROM " + table + " WHERE " + where + " ;");
  }
}

// A failure during a full upload gives false; in a normal one an exception reaches the caller. The
// head must be complete before pReadMarked runs, because LocalUpload turns it into text there.
bool TServerSyncDBRead::Gather(bool zAllClear, TServerSyncImages* pImages, ISuperObject& pHead,
                               const std::function<void(bool& More)>& pReadMarked, bool& More,
                               ISuperObject& NotData) {
  if (!UserMainCtx() || !SQLiteDB) return false;
  pHead = ISuperObject::Object();
  if (pImages) pHead.SetB(cSyncAskStamps, true);
  pHead.SetB(cSyncAskPages, true);
  More = false;
  if (zAllClear) {
    TTransaction tx;  // rolled back when the clearing or the read fails
    try {
      ClearCompany();
      pHead.SetI("LT", 0);
      pReadMarked(More);
      NotData = ISuperObject::Object();
      tx.Commit();
    } catch (...) {
      return false;
    }
    // Set only after the commit, so a failed clearing leaves the former value.
    FLastTime = 0;
    return true;
  }
  FLastTime = SQLiteDB->GetValueI(diTimestamp, "", "UpdateCt");
  pHead.SetI("LT", FLastTime);
  pReadMarked(More);
  NotData = ReadNotToServer();
  return true;
}

ISuperObject TServerSyncDBRead::LocalData(bool zAllClear, TServerSyncImages* pImages) {
  ISuperObject upload, data, notData;
  bool more = false;
  if (!Gather(zAllClear, pImages, upload, [&](bool& m) { data = ReadMarked(m, pImages); }, more, notData))
    return nullptr;
  upload.SetO("Data", data);
  if (more) upload.SetB("More", true);
  upload.SetO("NotData", notData);
  return upload;
}

// After false, Text may be partly written and must not be used.
bool TServerSyncDBRead::LocalUpload(bool zAllClear, TServerSyncImages* pImages, TUpload& pUpload) {
  std::string& text = pUpload.Text;
  ISuperObject head;
  auto read = [&](bool& m) {
    // The head's members (known before the rows are read), then "Data" last:
    // the text AsJSon writes of the upload LocalData makes, without its
    // "More" and "NotData".
    // (written over what text held, in its room)
    const std::string headText = head.AsJSon();
    // Drops the head's closing brace so that Data can follow: {"a":true} becomes {"a":true and
    // then a comma. Gather puts at least one member in the head, so the comma has something before
    // it.
    text.assign(headText, 0, headText.size() - 1);
    text += ',';
    superjson::AppendQuoted(text, "Data");
    text += ":{";
    const size_t first = text.size();
    const std::string where = MarkedWhere();
    ReadMarked(m, pImages, [&](const std::string& table, const std::string& sql, size_t most,
                               const std::function<void(sqlite3_stmt*)>& each) -> int64_t {
      // The rows that go up, counted first on the index of the marked rows:
      // the text and the images get their room once, not by doubling.
      const size_t rows = static_cast<size_t>(
          SQLiteDB
              ->QueryRow("SELECT COUNT(*) AS n FROM (SELECT 1 FROM " + table + " WHERE " + where + " LIMIT " +
                             std::to_string(most) + ")",
                         {})
              .I("n"));
      if (pImages) pImages->Expect(table, rows);
      const size_t mark = text.size();
      // Text beyond first means a table was already written, so a comma is due.
      if (mark > first) text += ',';
      superjson::AppendQuoted(text, table);
      text += ':';
      // each row stepped comes before it is written: the 17th finds the
      // first 16 written, after the array's '['
      const size_t from = text.size() + 1;
      size_t stepped = 0;
      const size_t read = SQLiteDB->QueryJson(sql, {}, most, text, [&](sqlite3_stmt* st) {
        // Tables of 16 rows or fewer do not get here and grow the text as they go.
        if (++stepped == 17) ReserveForRows(text, from, 16, rows);
        each(st);
      });
      // Cutting back to mark also removes the comma and the table name written above.
      if (read == 0) text.resize(mark);  // a table without marked rows is no member
      return static_cast<int64_t>(read);
    });
    text += "}}";
  };
  return Gather(zAllClear, pImages, head, read, pUpload.More, pUpload.NotData);
}

// Rebuilds the rows from the text, so a run need not keep them as objects; null when the text
// holds no object.
ISuperObject TServerSyncDBRead::UploadedRows(const std::string& pUploadText) {
  ISuperObject::TParseOptions options;
  options.ShareRepeats = true;
  ISuperObject upload = ISuperObject::Parse(pUploadText, options);
  return upload.IsObject() ? upload.O("Data") : ISuperObject();
}
