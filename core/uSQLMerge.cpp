#include "core/uSQLMerge.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "core/uBaseDB.h"
#include "core/uRequestKeys.h"
#include "core/uSQLiteDB.h"
#include "core/uStrFun.h"
#include "core/uUserContext.h"

namespace {

// ---- column cache ---------------------------------------------------------

struct TColDef {
  std::string Name;
  std::string Type;  // declared type, lower case, cut before "("
  int64_t Pk = 0;    // primary-key position, 0 = not part of the key
  bool Numeric = false;  // of integer, real or numeric affinity (NumericType)
  bool Blob = false;     // declared "blob": an identifier, written from hexadecimal digits
};

// Whether the engine gives a column of this declared type (lower case)
// integer, real or numeric affinity, by its rules in their order: "int" is
// integer; "char", "clob" or "text" text; "blob" or no type none; anything
// else ("real", "floa", "doub", "decimal", "date" ...) real or numeric.
bool NumericType(const std::string& type) {
  auto has = [&](const char* part) { return type.find(part) != std::string::npos; };
  if (has("int")) return true;
  if (has("char") || has("clob") || has("text") || has("blob") || type.empty()) return false;
  return true;
}

struct TTableCols {
  std::vector<TColDef> Items;  // in table order
  std::unordered_map<std::string, size_t> ByName;
  size_t PkCount = 0;
  const TColDef* Find(const std::string& name) const {
    auto it = ByName.find(name);
    return it == ByName.end() ? nullptr : &Items[it->second];
  }
};

using TColsPtr = std::shared_ptr<const TTableCols>;

std::mutex gColMx;
std::unordered_map<std::string, TColsPtr> gCols;
// The tables of the logical items, as s_table of the connection named them
// (kept with the columns, and forgotten with them).
std::unordered_map<int, std::string> gTables;
const TSQLiteDB* gTablesOf = nullptr;

std::string QuoteIdent(const std::string& name) {
  std::string out = "\"";
  for (char c : name) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

TColsPtr ColsOf(const std::string& table) {
  {
    std::lock_guard<std::mutex> lk(gColMx);
    auto it = gCols.find(table);
    if (it != gCols.end()) return it->second;
  }
  // Read outside the lock: two threads may both read a new table; the first
  // one stored wins and both get the same answer.
  ISuperObject rows;
  if (SQLiteDB) rows = SQLiteDB->ExecQry("PRAGMA table_info (" + QuoteIdent(table) + ")");
  auto cols = std::make_shared<TTableCols>();
  if (rows) {
    for (const ISuperObject& r : rows) {
      TColDef d;
      d.Name = r.S("name");
      std::string type = LowerCase(r.S("type"));
      if (auto p = type.find('('); p != std::string::npos) type.erase(p);
      d.Type = Trim(type);
      d.Numeric = NumericType(d.Type);
      d.Blob = d.Type == "blob";
      d.Pk = r.I("pk");
      if (d.Name.empty()) continue;
      if (d.Pk > 0) ++cols->PkCount;
      cols->ByName.emplace(d.Name, cols->Items.size());
      cols->Items.push_back(std::move(d));
    }
  }
  if (cols->Items.empty()) return cols;  // no such table: not cached
  std::lock_guard<std::mutex> lk(gColMx);
  return gCols.emplace(table, std::move(cols)).first->second;
}

// ---- small text helpers ---------------------------------------------------

constexpr std::array<const char*, 9> kFixedCols = {"AccPer",    "State",   "UserCode", "UpdateDate", "UpdateCt",
                                                   "AccBookID", "AffltID", "UserID",   "UserDID"};

bool IEquals(const std::string& a, const std::string& b) { return LowerCase(a) == LowerCase(b); }

bool IsBlank(const std::string& s) { return Trim(s).empty(); }

std::string Prefix(const std::string& Aliases) { return IsBlank(Aliases) ? std::string() : Aliases + "."; }

std::vector<std::string> SplitComma(const std::string& s) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t p = s.find(',', start);
    out.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
    if (p == std::string::npos) break;
    start = p + 1;
  }
  return out;
}

std::string Join(const std::vector<std::string>& items, const std::string& sep) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += sep;
    out += items[i];
  }
  return out;
}

// Even number of hexadecimal digits (SQLite refuses an odd count); empty is
// the empty identifier.
bool IsHexText(std::string_view s) {
  if (s.size() % 2) return false;
  return std::all_of(s.begin(), s.end(), [](unsigned char c) {
    return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f');
  });
}

std::string ShortForMessage(const std::string& s) {
  // cut on a character boundary (UTF-8) after about 40 bytes
  if (s.size() <= 40) return s;
  size_t n = 40;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  return s.substr(0, n) + "…";
}

void CheckHex(const std::string& value, const std::string& where) {
  if (!IsHexText(value))
    throw std::runtime_error("标识值无效（应为十六进制数字）：" + (where.empty() ? "" : where + " = ") +
                             ShortForMessage(value));
}

// Texts written between single quotes: escaped with the program's SQL text
// escape; an apostrophe that is left over is doubled so that no value can
// end the literal.
std::string QuoteText(std::string text) {
  FilterSqlStr(text);
  std::string out = "'";
  for (char c : text) {
    if (c == '\'') out += '\'';
    out += c;
  }
  return out + "'";
}

std::string DoubleQuotes(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\'') out += '\'';
    out += c;
  }
  return out;
}

void LogEmptyRow(const std::string& table) {
  try {
    if (SQLiteDB) SQLiteDB->ErrLog(table + "数据为空", "TSqlMerge");
  } catch (...) {
    // the error table is a diagnostic aid; failing to write it stops nothing
  }
}

bool HasColumn(const std::string& table, const ISuperObject& row) {
  TColsPtr cols = ColsOf(table);
  for (const auto& member : row.Members())
    if (cols->Find(member.first)) return true;
  return false;
}

void MergeInto(ISuperObject& row, const ISuperObject& fixed) {
  for (const auto& [name, value] : fixed.Members()) row.SetO(name, value);
}

// The value form of a member as the write statements use it; the text
// "null" is written as an empty value.
std::string NullAsEmpty(std::string text) { return text.size() == 4 && LowerCase(text) == "null" ? std::string() : text; }
std::string ValueText(const ISuperObject& v) { return NullAsEmpty(TJons::S(v)); }

std::string DayText(TDateTime d) { return FormatDateTime("yyyy-mm-dd", d); }

// A date text as the range helpers read it: "yyyy-mm-dd", today when it does
// not parse.
TDateTime DayOrToday(const std::string& s) {
  TDateTime d;
  if (!TryStrToDate(Trim(s), d)) return Today();
  return DateOf(d);
}

}  // namespace

// ============================================================================
// tables and field lists

std::string TSqlMerge::T(TDcItem DcItem) {
  {
    std::lock_guard<std::mutex> lk(gColMx);
    if (gTablesOf == SQLiteDB) {
      auto it = gTables.find(static_cast<int>(DcItem));
      if (it != gTables.end()) return it->second;
    }
  }
  const std::string name = TDcItemName(DcItem);
  ISuperObject rows;
  if (SQLiteDB)
    rows = SQLiteDB->Query("SELECT T_TableName FROM s_table WHERE T_Key = ? LIMIT 1", {FilteredSqlStr(name)});
  std::string table = rows && rows.Length() > 0 ? Trim(rows.At(0).S("T_TableName")) : std::string();
  if (table.empty()) throw std::runtime_error("找不到表：" + name);
  std::lock_guard<std::mutex> lk(gColMx);
  if (gTablesOf != SQLiteDB) {
    gTables.clear();
    gTablesOf = SQLiteDB;
  }
  gTables[static_cast<int>(DcItem)] = table;
  return table;
}

bool TSqlMerge::IsFixedCol(const std::string& pName) {
  for (const char* f : kFixedCols)
    if (IEquals(pName, f)) return true;
  return false;
}

ISuperObject TSqlMerge::ColumnsOf(const std::string& pTabelName) {
  TColsPtr cols = ColsOf(pTabelName);
  ISuperObject out = ISuperObject::Object();
  for (const TColDef& d : cols->Items) out.SetS(d.Name, d.Type);
  for (const TColDef& d : cols->Items) out.SetI(d.Name + "_pk", d.Pk);
  return out;
}

void TSqlMerge::ClearColumnCache() {
  std::lock_guard<std::mutex> lk(gColMx);
  gCols.clear();
  gTables.clear();
  gTablesOf = nullptr;
}

namespace {
// What a thread made from a table's columns (statement texts, field lists),
// kept by those columns and the rest of what it was made from (zRest): the
// program makes the same few again and again. Each entry keeps its columns,
// so that their address names them while it lives; a table's columns read
// again (after an upgrade) are new columns and make new entries. At most
// cMost entries, then it starts over.
template <class V>
class TByColumns {
 public:
  template <class Make>
  const V& Get(const TColsPtr& zCols, std::string_view zRest, Make&& zMake) {
    std::string key(reinterpret_cast<const char*>(zCols.get()), sizeof(const TTableCols*));
    key += zRest;
    if (auto it = FMade.find(key); it != FMade.end()) return it->second.Value;
    V value = zMake();
    if (FMade.size() >= cMost) FMade.clear();
    return FMade.emplace(std::move(key), TEntry{zCols, std::move(value)}).first->second.Value;
  }

 private:
  static constexpr size_t cMost = 512;
  struct TEntry {
    TColsPtr Cols;
    V Value;
  };
  std::unordered_map<std::string, TEntry> FMade;
};

std::string ExpandedFields(const TTableCols& cols, const std::string& FieldList, bool ShowFxd,
                           const std::string& Aliases) {
  const std::string list = Trim(FieldList);
  std::vector<std::string> items;
  if (list == "*" || (!IsBlank(Aliases) && IEquals(list, Aliases + ".*"))) {
    const std::string p = Prefix(Aliases);
    for (const TColDef& d : cols.Items) {
      if (!ShowFxd && TSqlMerge::IsFixedCol(d.Name)) continue;
      if (d.Type == "blob")
        items.push_back("HEX(" + p + d.Name + ") AS " + d.Name);
      else
        items.push_back(p + d.Name);
    }
    return Join(items, ",");
  }
  for (const std::string& item : SplitComma(FieldList)) {
    const std::string name = Trim(item);
    const TColDef* d = nullptr;
    if (item.find(" AS ") == std::string::npos && item.find(" as ") == std::string::npos) d = cols.Find(name);
    if (d && d->Type == "blob")
      items.push_back("HEX(" + name + ") AS " + name);
    else
      items.push_back(item);
  }
  return Join(items, ",");
}
}  // namespace

// A field list is expanded once per thread for the columns it names: the
// reads of a program ask for the same few lists read after read.
std::string TSqlMerge::ExpandFieldList(const std::string& pTabelName, const std::string& FieldList, bool ShowFxd,
                                       const std::string& Aliases) {
  thread_local TByColumns<std::string> lists;
  const TColsPtr cols = ColsOf(pTabelName);
  std::string rest(1, ShowFxd ? '1' : '0');
  rest += Aliases;
  rest += '\0';
  rest += FieldList;
  return lists.Get(cols, rest, [&] { return ExpandedFields(*cols, FieldList, ShowFxd, Aliases); });
}

std::string TSqlMerge::Select(const std::string& pTabelName, const std::string& FieldList, const std::string& Aliases,
                              bool ShowFxd) {
  std::string sql = "SELECT " + ExpandFieldList(pTabelName, FieldList, ShowFxd, Aliases) + " FROM " + pTabelName + " ";
  if (!IsBlank(Aliases)) sql += " AS " + Aliases + " ";
  return sql;
}

std::string TSqlMerge::Select(TDcItem DcItem, const std::string& FieldList, const std::string& Aliases,
                              bool ShowFxd) {
  return Select(T(DcItem), FieldList, Aliases, ShowFxd);
}

void TSqlMerge::Select(std::string& pMainSql, const std::string& pTabelName, const std::string& FieldList,
                       const std::string& Aliases, bool ShowFxd) {
  pMainSql += Select(pTabelName, FieldList, Aliases, ShowFxd);
}

void TSqlMerge::Select(std::string& pMainSql, TDcItem DcItem, const std::string& FieldList,
                       const std::string& Aliases, bool ShowFxd) {
  pMainSql += Select(T(DcItem), FieldList, Aliases, ShowFxd);
}

std::string TSqlMerge::SelectC(TDcItem DcItem, const std::string& FieldList, const std::string& Aliases) {
  std::string sql = "SELECT " + FieldList + " FROM " + T(DcItem) + " ";
  if (!IsBlank(Aliases)) sql += " AS " + Aliases + " ";
  return sql;
}

std::string TSqlMerge::FormatFieldsV(TDcItem DcItem, const std::string& Aliases, bool ShowFxd) {
  return ExpandFieldList(T(DcItem), Aliases.empty() ? "*" : Aliases + ".*", ShowFxd, Aliases);
}

std::string TSqlMerge::FA(TDcItem DcItem, const std::string& Aliases, bool ShowFxd) {
  return FormatFieldsV(DcItem, Aliases, ShowFxd);
}

void TSqlMerge::F(std::string& pMainField, const std::string& pNewField, const std::string& Aliases) {
  if (!IsBlank(pMainField)) pMainField += ",";
  pMainField += FA(pNewField, Aliases);
}

void TSqlMerge::F(std::string& pMainField, TDcItem ADcItem, const std::string& Aliases, bool isFx, bool ShowFxd) {
  if (!isFx) {
    F(pMainField, FormatFieldsV(ADcItem, Aliases, ShowFxd), "");
    return;
  }
  TColsPtr cols = ColsOf(T(ADcItem));
  const std::string p = Prefix(Aliases);
  for (const char* f : kFixedCols) {
    const TColDef* d = cols->Find(f);
    if (!d) continue;
    // identifiers arrive as hexadecimal text like every other BLOB column
    if (d->Type == "blob")
      F(pMainField, "HEX(" + p + d->Name + ")", d->Name);
    else
      F(pMainField, p + d->Name, "");
  }
}

std::string TSqlMerge::FA(const std::string& pNewField, const std::string& Aliases) {
  return IsBlank(Aliases) ? pNewField : pNewField + " AS " + Aliases;
}

std::string TSqlMerge::H(const std::string& Field, const std::string& Aliases) {
  return FA("HEX(" + Field + ")", Aliases);
}

std::string TSqlMerge::X(const std::string& Field) {
  CheckHex(Field, "");
  return "x'" + Field + "' ";
}

std::string TSqlMerge::XList(const std::string& pList) {
  std::vector<std::string> items;
  for (const std::string& item : SplitComma(pList)) items.push_back(X(Trim(item)));
  return Join(items, ",");
}

std::string TSqlMerge::Y(const std::string& Field) { return "'" + DoubleQuotes(Field) + "' "; }

std::string TSqlMerge::IV(int64_t Value) { return std::to_string(Value); }
std::string TSqlMerge::IV(TInvState Value) { return std::to_string(static_cast<int64_t>(Value)); }
std::string TSqlMerge::DV(double Value) { return TFun::FloatToStrB(Value, 10); }

// ============================================================================
// conditions

std::string TSqlMerge::Part(const TSqlList& Fields, const TSqlList& Values, const std::string& AndOrOr,
                            bool IsValueNotEmpty) {
  std::string text;
  bool first = true;
  const size_t n = std::min(Fields.size(), Values.size());
  for (size_t i = 0; i < n; ++i) {
    const std::string& value = Values[i];
    if (IsValueNotEmpty) {
      const std::string v = Trim(value);
      if (v.empty() || v == "''" || v == "x''") continue;
      int64_t iv = 0;
      if (TryStrToInt64(v, iv) && iv <= 0) continue;
    }
    if (!first) text += " " + AndOrOr + " ";
    first = false;
    text += " " + Fields[i] + " = " + value + " ";
  }
  if (text.empty()) return text;
  if (LowerCase(Trim(AndOrOr)) == "or") return " (" + text + ") ";
  return " " + text + " ";
}

void TSqlMerge::Part(std::string& pMainSql, const TSqlList& Fields, const TSqlList& Values,
                     const std::string& AndOrOr, bool IsValueNotEmpty, const std::string& BeforeAndOrOr) {
  std::string sub = Part(Fields, Values, AndOrOr, IsValueNotEmpty);
  if (!IsBlank(sub)) pMainSql += " " + BeforeAndOrOr + " " + sub;
}

void TSqlMerge::Part(std::string& pMainSql, const std::string& pSubSql, const std::string& AndOrOr) {
  if (!IsBlank(pSubSql)) pMainSql += " " + AndOrOr + " " + pSubSql + " ";
}

std::string TSqlMerge::PA(const std::string& Field) { return " (" + Field + ") "; }

std::string TSqlMerge::PA(const TSqlList& WhrList, const std::string& AndOrOr) {
  std::vector<std::string> items;
  for (const std::string& w : WhrList)
    if (!IsBlank(w)) items.push_back(w);
  std::string joined = Join(items, " " + AndOrOr + " ");
  return IsBlank(joined) ? std::string() : PA(joined);
}

std::string TSqlMerge::Where(bool IsDef, const std::string& Aliases, bool zState) {
  return " WHERE " + (IsDef ? FixWhere(Aliases, zState) : std::string());
}

void TSqlMerge::Where(std::string& pMainSql, bool IsDef, const std::string& Aliases, bool zState) {
  pMainSql += Where(IsDef, Aliases, zState);
}

void TSqlMerge::Where(std::string& pMainSql, const TSqlList& Fields, const TSqlList& Values,
                      const std::string& AndOrOr, bool IsDef, const std::string& Aliases) {
  pMainSql += Where(Fields, Values, AndOrOr, IsDef, Aliases, true);
}

std::string TSqlMerge::Where(const TSqlList& Fields, const TSqlList& Values, const std::string& AndOrOr, bool IsDef,
                             const std::string& Aliases, bool zState) {
  std::string sql = Where(IsDef, Aliases, zState);
  if (IsDef) sql += " " + AndOrOr + " ";
  return sql + Part(Fields, Values, AndOrOr, false);
}

std::string TSqlMerge::FixWhere(const std::string& Aliases, bool isState) {
  TUserContext* ctx = UserMainCtx();
  const std::string p = Prefix(Aliases);
  std::string scope = Part({p + "UserCode", p + "AccBookID"}, {IV(ctx ? ctx->E_ID() : 0), IV(ctx ? ctx->B_ID() : 0)},
                           "AND", false);
  return isState ? " " + p + "State > 0 AND " + scope : scope;
}

void TSqlMerge::FixWhere(std::string& pMainSql, const std::string& Aliases, bool isState,
                         const std::string& AndOrOr) {
  pMainSql += " " + AndOrOr + " " + FixWhere(Aliases, isState) + " ";
}

namespace {
std::string StateCond(const std::string& p, bool isAllState) {
  return " " + p + (isAllState ? "State > 0 " : "State = 1 ");
}
std::string UserCodeText() {
  TUserContext* ctx = UserMainCtx();
  return ctx ? ctx->E_UserCode() : std::string("0");
}
}  // namespace

std::string TSqlMerge::FixWhereUS(const std::string& Aliases, bool isAllState) {
  const std::string p = Prefix(Aliases);
  return " " + p + "UserCode = " + UserCodeText() + " AND" + StateCond(p, isAllState);
}

void TSqlMerge::WhereUS(std::string& pMainSql, const std::string& Aliases, bool isState) {
  pMainSql += " WHERE " + FixWhereUS(Aliases, isState);
}

std::string TSqlMerge::FixWhereUSB(const std::string& Aliases, bool isAllState, bool zCompanyIndex) {
  TUserContext* ctx = UserMainCtx();
  const std::string p = Prefix(Aliases);
  return std::string(zCompanyIndex ? " " : " +") + p + "UserCode = " + UserCodeText() + " AND " + p +
         "AccBookID = " + IV(ctx ? ctx->B_ID() : 0) + " AND" + StateCond(p, isAllState);
}

void TSqlMerge::WhereUSB(std::string& pMainSql, const std::string& Aliases, bool isAllState) {
  pMainSql += " WHERE " + FixWhereUSB(Aliases, isAllState);
}

namespace {
std::string WithJoin(const std::string& AndOrOr, const std::string& cond) {
  return IsBlank(AndOrOr) ? cond : " " + AndOrOr + " " + cond;
}
}  // namespace

std::string TSqlMerge::Between(const std::string& Field, TDateTime SDate, TDateTime EDate,
                               const std::string& AndOrOr) {
  if (IsBlank(Field)) return std::string();
  const std::string s = DayText(SDate), e = DayText(EDate);
  if (s == e) return WithJoin(AndOrOr, " " + Field + " = " + Y(s));
  const auto [lo, hi] = std::minmax(s, e);
  return WithJoin(AndOrOr, " " + Field + " BETWEEN " + Y(lo) + " AND " + Y(hi) + " ");
}

std::string TSqlMerge::Between(const std::string& Field, const std::string& SDate, const std::string& EDate,
                               bool zIsNullNow, const std::string& AndOrOr) {
  if (IsBlank(SDate) || IsBlank(Field)) return std::string();
  const TDateTime s = DayOrToday(SDate);
  const TDateTime e = IsBlank(EDate) ? (zIsNullNow ? Today() : s) : DayOrToday(EDate);
  return Between(Field, s, e, AndOrOr);
}

void TSqlMerge::Between(std::string& pMainSql, const std::string& Field, TDateTime SDate, TDateTime EDate,
                        const std::string& AndOrOr) {
  pMainSql += " " + Between(Field, SDate, EDate, AndOrOr);
}

void TSqlMerge::Between(std::string& pMainSql, const std::string& Field, const std::string& SDate,
                        const std::string& EDate, const std::string& AndOrOr) {
  if (IsBlank(SDate) || IsBlank(Field)) return;
  pMainSql += " " + Between(Field, SDate, EDate, true, AndOrOr);
}

std::string TSqlMerge::BetweenT(const std::string& Field, TDateTime SDate, TDateTime EDate,
                                const std::string& AndOrOr) {
  if (IsBlank(Field)) return std::string();
  const auto [lo, hi] = std::minmax(DayText(SDate), DayText(EDate));
  return WithJoin(AndOrOr, " " + Field + " BETWEEN " + Y(lo + " 00:00:00") + " AND " + Y(hi + " 23:59:59"));
}

void TSqlMerge::BetweenT(std::string& pMainSql, const std::string& Field, TDateTime SDate, TDateTime EDate,
                         const std::string& AndOrOr) {
  pMainSql += " " + BetweenT(Field, SDate, EDate, AndOrOr);
}

void TSqlMerge::BetweenT(std::string& pMainSql, const std::string& Field, const std::string& SDate,
                         const std::string& EDate, const std::string& AndOrOr) {
  if (IsBlank(SDate) || IsBlank(Field)) return;
  const TDateTime s = DayOrToday(SDate);
  const TDateTime e = IsBlank(EDate) ? Today() : DayOrToday(EDate);
  pMainSql += " " + BetweenT(Field, s, e, AndOrOr);
}

std::string TSqlMerge::Like(const std::string& Field, const std::string& Value, bool IsPre, bool IsSuf,
                            const std::string& /*Sep*/) {
  return " " + Field + " LIKE '" + (IsPre ? "%" : "") + DoubleQuotes(Value) + (IsSuf ? "%" : "") + "' ";
}

std::string TSqlMerge::Like(const TSqlList& Fields, const std::string& Value, bool IsPre, bool IsSuf) {
  TSqlList items;
  for (const std::string& f : Fields) items.push_back(Like(f, Value, IsPre, IsSuf));
  return PA(items, "or");
}

std::string TSqlMerge::InList(const std::string& Field, const std::string& ValueList) {
  return Field + "  in (" + ValueList + ")";
}

std::string TSqlMerge::InList(const std::string& Field, const std::vector<int64_t>& Values, bool isInOrNot,
                              const std::string& AndOrOr) {
  std::vector<std::string> items;
  for (int64_t v : Values) items.push_back(IV(v));
  return WithJoin(AndOrOr, Field + (isInOrNot ? " in (" : " not in (") + Join(items, ",") + ")");
}

std::string TSqlMerge::InList(const std::string& Field, const TSqlList& Values, bool isInOrNot,
                              const std::string& AndOrOr) {
  std::vector<std::string> items;
  for (const std::string& v : Values) items.push_back(Y(v));
  return WithJoin(AndOrOr, Field + (isInOrNot ? " in (" : " not in (") + Join(items, ",") + ")");
}

std::string TSqlMerge::InListS(const std::string& Field, const std::string& pList, bool IsHexID) {
  if (IsBlank(pList)) return std::string();
  std::vector<std::string> items;
  for (const std::string& item : SplitComma(pList)) items.push_back(IsHexID ? X(Trim(item)) : Y(Trim(item)));
  return InList(Field, Join(items, ","));
}

std::string TSqlMerge::FRole(const std::string&, const std::string&, const std::string&, const std::string&) {
  return std::string();
}

void TSqlMerge::PRole(std::string& pMainSql, const std::string& zDepotKey, const std::string& zUserKey,
                      const std::string& Aliases, const std::string& AndOrOr) {
  pMainSql += FRole(zDepotKey, zUserKey, Aliases, AndOrOr);
}

// ============================================================================
// joins, ordering, grouping, union

namespace {
std::string JoinText(const char* kind, const std::string& source, const std::string& Aliases,
                     const std::string& AField, const std::string& BField) {
  return std::string(" ") + kind + " JOIN " + source + " AS " + Aliases + " ON " + BField + " = " + AField + " ";
}
}  // namespace

std::string TSqlMerge::LJ(TDcItem ADcItem, const std::string& Aliases, const std::string& AField,
                          const std::string& BField) {
  return JoinText("LEFT", T(ADcItem), Aliases, AField, BField);
}
std::string TSqlMerge::IJ(TDcItem ADcItem, const std::string& Aliases, const std::string& AField,
                          const std::string& BField) {
  return JoinText("INNER", T(ADcItem), Aliases, AField, BField);
}
void TSqlMerge::LJ(std::string& pMainSql, TDcItem ADcItem, const std::string& Aliases, const std::string& AField,
                   const std::string& BField) {
  pMainSql += LJ(ADcItem, Aliases, AField, BField);
}
void TSqlMerge::IJ(std::string& pMainSql, TDcItem ADcItem, const std::string& Aliases, const std::string& AField,
                   const std::string& BField) {
  pMainSql += IJ(ADcItem, Aliases, AField, BField);
}
std::string TSqlMerge::LJ(const std::string& pSubSql, const std::string& Aliases, const std::string& AField,
                          const std::string& BField) {
  return JoinText("LEFT", "(" + pSubSql + ")", Aliases, AField, BField);
}
std::string TSqlMerge::IJ(const std::string& pSubSql, const std::string& Aliases, const std::string& AField,
                          const std::string& BField) {
  return JoinText("INNER", "(" + pSubSql + ")", Aliases, AField, BField);
}
void TSqlMerge::LJ(std::string& pMainSql, const std::string& pSubSql, const std::string& Aliases,
                   const std::string& AField, const std::string& BField) {
  pMainSql += LJ(pSubSql, Aliases, AField, BField);
}
void TSqlMerge::IJ(std::string& pMainSql, const std::string& pSubSql, const std::string& Aliases,
                   const std::string& AField, const std::string& BField) {
  pMainSql += IJ(pSubSql, Aliases, AField, BField);
}

std::string TSqlMerge::Order(const std::string& pList, bool isACS) {
  return " ORDER BY " + pList + (isACS ? " ASC " : " DESC ");
}
void TSqlMerge::Order(std::string& pMainSql, const std::string& pList, bool isACS) {
  pMainSql += " " + Order(pList, isACS);
}
std::string TSqlMerge::Group(const std::string& pList) { return " GROUP BY " + pList + " "; }
void TSqlMerge::Group(std::string& pMainSql, const std::string& pList) { pMainSql += " " + Group(pList); }

std::string TSqlMerge::UNION(const std::string& zSubSqlOne, const std::string& zSubSqlWto, bool IsPA) {
  std::string sql = zSubSqlOne + " UNION ALL " + zSubSqlWto + " ";
  return IsPA ? PA(sql) : sql;
}

// ============================================================================
// expressions

std::string TSqlMerge::FSum(const std::string& Value) { return " SUM(" + Value + ") "; }
std::string TSqlMerge::FCount(const std::string& Value) { return " COUNT(" + Value + ") "; }
std::string TSqlMerge::FGC(const std::string& Value) { return " group_concat(" + Value + ") "; }
std::string TSqlMerge::FMax(const std::string& Value) { return " MAX(" + Value + ") "; }
std::string TSqlMerge::FMax(const std::string& ValueOne, const std::string& ValueTwo) {
  return PIF(ValueOne + ">" + ValueTwo, ValueOne, ValueTwo);
}
std::string TSqlMerge::PIF(const std::string& FBL, const std::string& TrueField, const std::string& FalseField) {
  return " CASE WHEN " + FBL + " THEN " + TrueField + " ELSE " + FalseField + " END ";
}
std::string TSqlMerge::IFNull(const std::string& Field, const std::string& DefValue, const std::string& Aliases) {
  std::string sql = "IFNULL((" + Field + ")," + DefValue + ") ";
  if (!IsBlank(Aliases)) sql += " AS " + Aliases + " ";
  return sql;
}

// ============================================================================
// write statements

ISuperObject TSqlMerge::FxdCol_9(bool IsNew) {
  ISuperObject o = ISuperObject::Object();
  TUserContext* ctx = UserMainCtx();
  if (!ctx) return o;
  // a fresh object: each member is added without looking for it first
  if (IsNew) {
    o.AddMember("AccPer", ISuperObject::Int(ctx->B_PerNow()));
    o.AddMember("UserCode", ISuperObject::Int(ctx->E_ID()));
    o.AddMember("AffltID", ISuperObject::Int(ctx->A_ID()));
    o.AddMember("AccBookID", ISuperObject::Int(ctx->B_ID()));
  }
  o.AddMember("UpdateCt", ISuperObject::Int(0));
  o.AddMember("UpdateDate", ISuperObject::String(ctx->UpdateTime()));
  o.AddMember("UserID", ISuperObject::String(ctx->U_ID()));
  o.AddMember("UserDID", ISuperObject::String(ctx->U_DeptID()));
  return o;
}

namespace {
// A text holding a NUL is refused on every write path, with the column it
// was meant for: a statement's text would end at it, and a bound value would
// keep a text no other reader expects.
void RefuseNulText(const std::string& table, const TColDef& col, const std::string& text) {
  if (text.find('\0') != std::string::npos)
    throw std::runtime_error("数据中含有空字符，无法保存：" + table + "." + col.Name);
}

// The text of a member for its column. The later identifier columns of a
// key (fne_SRID of an entry, fac_SRID of its movement) hold the all-zero
// identifier when they name no row, which reads as empty: an empty value
// there is written back as the all-zero identifier, so that a row read and
// written again (an upload, the server's answer) keeps its key.
std::string KeyTextOf(const TColDef& col, std::string text) {
  if (text.empty() && col.Pk > 1 && col.Blob) text.assign(32, '0');
  return text;
}
std::string KeyText(const TColDef& col, const ISuperObject& value) { return KeyTextOf(col, ValueText(value)); }

// The literal of a member's value (ValueText) for its column.
std::string LiteralFor(const std::string& table, const TColDef& col, std::string valueText) {
  const std::string text = KeyTextOf(col, std::move(valueText));
  RefuseNulText(table, col, text);
  if (col.Blob) {
    if (!IsHexText(text)) CheckHex(text, table + "." + col.Name);  // the name only for the message
    return "x'" + text + "'";
  }
  return QuoteText(text);
}

// The value of a member as a bound statement takes it: what LiteralFor puts
// into the text (from the member's ValueText), without the quotes (the bytes
// of a BLOB column's digits).
TSqlMerge::TBoundValue BoundFor(const std::string& table, const TColDef& col, std::string text) {
  RefuseNulText(table, col, text);
  TSqlMerge::TBoundValue b;
  if (col.Blob) {
    if (!IsHexText(text)) CheckHex(text, table + "." + col.Name);  // the name only for the message
    b.Blob = true;
    b.Data.resize(text.size() / 2);
    auto nibble = [](unsigned char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    for (size_t i = 0; i < b.Data.size(); ++i)
      b.Data[i] = static_cast<char>(nibble(text[2 * i]) * 16 + nibble(text[2 * i + 1]));
  } else {
    FilterSqlStr(text);
    b.Data = std::move(text);
  }
  return b;
}

// A member's number bound as itself for a column of integer, real or numeric
// affinity, where the engine makes of its text (ValueText) the very same
// value, so that both store the same bytes; false for any other value. An
// integer's text is its decimal digits, a boolean's 1 or 0, which such a
// column reads back as that integer. A floating number's text is its
// decimal rounded to fifteen digits and ten decimals: it is the number's
// exact value when the number is whole and below 10^15, or a fraction of k
// <= 10 binary places (m / 2^k, whose decimal has exactly k places) within
// fifteen digits; the engine reads an exact decimal back as that number (an
// integer for a whole one, as it makes of a bound whole number too). A
// negative zero, whose text is "0", and every other number (a fixed-point
// one, a third, 1e-7, 1.5e300) go as their text.
bool NumberFor(const TColDef& col, const ISuperObject& value, TSqlMerge::TBoundValue& out) {
  if (!col.Numeric) return false;
  switch (value.DataType()) {
    case stInt:
      out.Form = TSqlMerge::TBoundValue::bfInt;
      out.Int = value.AsInteger();
      return true;
    case stBoolean:
      out.Form = TSqlMerge::TBoundValue::bfInt;
      out.Int = value.AsBoolean() ? 1 : 0;
      return true;
    case stDouble: {
      const double d = value.AsDouble();
      if (!std::isfinite(d) || (d == 0 && std::signbit(d))) return false;
      const double a = std::fabs(d);
      if (a >= 1e15) return false;
      int places = 0;
      for (double scaled = a; scaled != std::trunc(scaled); scaled *= 2)  // doubling is exact here
        if (++places > 10) return false;
      int digits = places;
      for (auto whole = static_cast<int64_t>(a); whole > 0; whole /= 10) ++digits;
      if (digits > 15) return false;
      out.Form = TSqlMerge::TBoundValue::bfReal;
      out.Real = d;
      return true;
    }
    default: return false;
  }
}

// A text bound from where it stands, where the text road binds these very
// bytes: a BLOB column's hexadecimal digits (an even number of them, not
// none), or a text of plain ASCII with nothing to escape or trim that is not
// the text null. Any other text goes the text road, with its checks and
// refusals.
bool TextInPlaceFor(const TColDef& col, std::string_view t, TSqlMerge::TBoundValue& out) {
  if (t.empty() || t.size() > UINT32_MAX) return false;
  if (col.Blob) {
    if (!IsHexText(t)) return false;
    out.Form = TSqlMerge::TBoundValue::bfRowHex;
  } else {
    const bool isNull = t.size() == 4 && (t[0] | 0x20) == 'n' && (t[1] | 0x20) == 'u' && (t[2] | 0x20) == 'l' &&
                        (t[3] | 0x20) == 'l';
    if (isNull || t.find('\0') != std::string_view::npos || !IsPlainSqlText(t)) return false;
    out.Form = TSqlMerge::TBoundValue::bfRowText;
  }
  out.Row = t.data();
  out.RowLen = static_cast<uint32_t>(t.size());
  return true;
}

// A text member bound from the row where it stands (TextInPlaceFor).
bool RowTextFor(const TColDef& col, const ISuperObject& value, TSqlMerge::TBoundValue& out) {
  return value.DataType() == stString && TextInPlaceFor(col, value.TextView(), out);
}

// A member of a row read from its text (text, as TJons::S gives it) bound
// from the JSON bytes it was read from, which stay in place until the
// upserts have run, where the text road binds the very same: a string
// whose bytes between its quotes are its text (it holds no escape) as
// TextInPlaceFor binds it; an empty text (an empty string or null) as the
// empty text for a column that is neither an identifier nor part of the
// key; an integer written as its text, of at most fifteen digits, as its
// number for a column of numeric affinity, which the engine reads from
// that text as the very same value (NumberFor). Anything else goes the
// text road.
bool BytesInPlaceFor(const TColDef& col, const std::string& text, std::string_view bytes,
                     TSqlMerge::TBoundValue& out) {
  if (text.empty() && !bytes.empty() && !col.Blob && col.Pk == 0) {
    out.Form = TSqlMerge::TBoundValue::bfRowText;
    out.Row = bytes.data();
    out.RowLen = 0;
    return true;
  }
  if (bytes.size() >= 2 && bytes.front() == '"' && bytes.back() == '"') {
    const std::string_view inner = bytes.substr(1, bytes.size() - 2);
    return inner == text && TextInPlaceFor(col, inner, out);
  }
  if (!col.Numeric || bytes != text || bytes.empty()) return false;
  const size_t digits = bytes.size() - (bytes[0] == '-' ? 1 : 0);
  if (digits == 0 || digits > 15) return false;
  int64_t v = 0;
  const auto [end, ec] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), v);
  if (ec != std::errc() || end != bytes.data() + bytes.size()) return false;
  out.Form = TSqlMerge::TBoundValue::bfInt;
  out.Int = v;
  return true;
}

// The pieces of the statements of one row, each value literal made once:
// the column and value lists of an INSERT, the assignments of an UPDATE and
// the primary-key condition. ValueSets leaves out the key columns: an UPDATE
// on the key has no need to set them, and one that does must check the key's
// uniqueness again, for which the engine keeps a statement journal.
struct TRowSql {
  std::string Names, Values, Sets, ValueSets, KeyCond;
  size_t KeysGiven = 0;
  bool EmptyKey = false;
};

// The pieces from the columns a row writes (in member order) and the text of
// each value: its literal, or the parameter that takes it.
TRowSql RowSqlOf(const std::vector<const TColDef*>& cols, const std::vector<std::string>& values) {
  TRowSql r;
  for (size_t i = 0; i < cols.size(); ++i) {
    const std::string& name = cols[i]->Name;
    const std::string& lit = values[i];
    if (i > 0) {
      r.Names += ',';
      r.Values += ',';
      r.Sets += ',';
    }
    r.Names += name;
    r.Values += lit;
    r.Sets += name + " = " + lit;
    if (cols[i]->Pk == 0) {
      r.ValueSets += (r.ValueSets.empty() ? "" : ",") + name + " = " + lit;
    } else {
      if (!r.KeyCond.empty()) r.KeyCond += " AND ";
      r.KeyCond += name + " = " + lit;
      ++r.KeysGiven;
    }
  }
  return r;
}

// The pieces of a row of count members, each member's name and value text
// (ValueText) as nameAt(i) and textAt(i) give them.
template <class NameAt, class TextAt>
TRowSql RowSqlOfMembers(const std::string& table, const TTableCols& cols, size_t count, NameAt&& nameAt,
                        TextAt&& textAt) {
  std::vector<const TColDef*> written;
  std::vector<std::string> lits;
  bool emptyKey = false;
  for (size_t i = 0; i < count; ++i) {
    const TColDef* d = cols.Find(nameAt(i));
    if (!d) continue;  // members that are not columns are left out
    written.push_back(d);
    std::string text = textAt(i);
    if (d->Pk > 0 && KeyTextOf(*d, text).empty()) emptyKey = true;
    lits.push_back(LiteralFor(table, *d, std::move(text)));
  }
  TRowSql r = RowSqlOf(written, lits);
  r.EmptyKey = emptyKey;
  return r;
}

TRowSql RowSql(const std::string& table, const TTableCols& cols, const ISuperObject& row) {
  const TMembers m = row.Members();
  return RowSqlOfMembers(
      table, cols, m.size(), [&](size_t i) -> const std::string& { return m[i].first; },
      [&](size_t i) { return ValueText(m[i].second); });
}

TRowSql RowSql(const std::string& table, const TTableCols& cols, const TSqlMerge::TTextRow& row) {
  return RowSqlOfMembers(
      table, cols, row.Count, [&](size_t i) -> const std::string& { return row.Names[i]; },
      [&](size_t i) { return NullAsEmpty(row.Texts[i]); });
}

// Rows of the stock detail table may carry an empty key value, except in a
// server's write: the server holds every company's rows, and one empty key
// would be a single row that all of them claim.
void CheckEmptyKey(const std::string& table, const TRowSql& r, bool IsServerWrite = false) {
  if (!r.EmptyKey) return;
  if (table != "i_inve") throw std::runtime_error("查询参数501");
  if (IsServerWrite) throw std::runtime_error("数据主键为空，不能同步：" + table);
}

// The key condition of a row that is about to be updated must name every key
// column of the table, or the UPDATE could reach other rows or all of them.
const std::string& CheckedKey(const std::string& table, const TTableCols& cols, const TRowSql& r) {
  CheckEmptyKey(table, r);
  if (cols.PkCount == 0 || r.KeysGiven < cols.PkCount || IsBlank(r.KeyCond))
    throw std::runtime_error("数据缺少主键，不能确定要更新的行（表 " + table + "），已拒绝更新整张表");
  return r.KeyCond;
}

std::string InsertText(const std::string& table, const TRowSql& r) {
  return table + "(" + r.Names + ") VALUES (" + r.Values + ");";
}

std::string UpdateText(const std::string& table, const std::string& sets, const std::string& where) {
  // An UPDATE without a condition would rewrite every row of the table.
  if (IsBlank(where))
    throw std::runtime_error("数据缺少主键，不能确定要更新的行（表 " + table + "），已拒绝更新整张表");
  return "UPDATE " + table + "  SET " + sets + " WHERE " + where + ";";
}
}  // namespace

std::string TSqlMerge::InsertValues(const std::string& pTabelName, ISuperObject pRow, bool IsFixCol) {
  if (!pRow || !pRow.IsObject()) {
    if (!pRow || !pRow.IsArray()) LogEmptyRow(pTabelName);
    return std::string();
  }
  if (IsFixCol) MergeInto(pRow, FxdCol_9(true));
  const TRowSql r = RowSql(pTabelName, *ColsOf(pTabelName), pRow);
  return r.Names.empty() ? std::string() : InsertText(pTabelName, r);
}

std::string TSqlMerge::UpdateRowSql(const std::string& pTabelName, const std::string& pWhere, ISuperObject pRow,
                                    bool IsFixCol) {
  if (!pRow || !pRow.IsObject()) return std::string();
  if (IsFixCol) MergeInto(pRow, FxdCol_9(false));
  const TRowSql r = RowSql(pTabelName, *ColsOf(pTabelName), pRow);
  return r.Sets.empty() ? std::string() : UpdateText(pTabelName, r.Sets, pWhere);
}

std::string TSqlMerge::GetPkWhere(const std::string& pTabelName, ISuperObject pData, bool IsServerWrite) {
  if (!pData || !pData.IsObject()) {
    LogEmptyRow(pTabelName);
    return std::string();
  }
  const TRowSql r = RowSql(pTabelName, *ColsOf(pTabelName), pData);
  CheckEmptyKey(pTabelName, r, IsServerWrite);
  return r.KeyCond;
}

std::string TSqlMerge::GetPkWhere(const std::string& pTabelName, const TTextRow& pRow, bool IsServerWrite) {
  TColsPtr cols = ColsOf(pTabelName);
  // A row of its key alone, one identifier column given as its digits (an
  // even number of them, not none): the condition RowSqlOf makes of it.
  if (pRow.Count == 1 && cols->PkCount == 1) {
    const TColDef* d = cols->Find(pRow.Names[0]);
    const std::string& text = pRow.Texts[0];
    if (d && d->Pk > 0 && d->Blob && !text.empty() && IsHexText(text)) return d->Name + " = x'" + text + "'";
  }
  const TRowSql r = RowSql(pTabelName, *cols, pRow);
  CheckEmptyKey(pTabelName, r, IsServerWrite);
  return r.KeyCond;
}

std::string TSqlMerge::KeyCondition(const std::string& pTabelName, ISuperObject pRow) {
  TColsPtr cols = ColsOf(pTabelName);
  return CheckedKey(pTabelName, *cols, RowSql(pTabelName, *cols, pRow));
}

namespace {
// Hands every row of Data (one object or an array of them) that is an object
// to `one`, with the fixed columns of a local write merged in when IsFixCol
// (one set of values for the whole call: the new-row values include those of
// a changed row); the others are logged.
template <class F>
void EachUpsertRow(const std::string& table, ISuperObject Data, bool IsFixCol, F&& one) {
  const ISuperObject fixed = IsFixCol ? TSqlMerge::FxdCol_9(true) : ISuperObject();
  auto each = [&](ISuperObject row) {
    if (!row || !row.IsObject()) {
      LogEmptyRow(table);
      return;
    }
    if (IsFixCol) MergeInto(row, fixed);
    one(row);
  };
  if (Data && Data.IsArray()) {
    for (const ISuperObject& row : Data) each(row);
  } else {
    each(Data);
  }
}
}  // namespace

std::string TSqlMerge::UpsertRows(const std::string& pTabelName, ISuperObject Data, bool IsFixCol) {
  TColsPtr cols = ColsOf(pTabelName);
  std::string sql;
  EachUpsertRow(pTabelName, Data, IsFixCol, [&](const ISuperObject& row) {
    const TRowSql r = RowSql(pTabelName, *cols, row);
    if (r.Names.empty()) return;  // no member is a column: nothing to write
    const std::string& key = CheckedKey(pTabelName, *cols, r);
    sql += "INSERT OR IGNORE INTO " + InsertText(pTabelName, r);
    // a row of its key alone has nothing more to set
    if (!r.ValueSets.empty()) sql += UpdateText(pTabelName, r.ValueSets, key);
  });
  return sql;
}

namespace {
// The statements of the rows of one table that write one list of columns:
// the INSERT OR IGNORE, the UPDATE of the other columns on the key and the
// comparison of a row already there. Checks the key (every key column
// given) as each row of that shape is checked.
std::shared_ptr<const TSqlMerge::TBoundShape> MakeShape(const std::string& table, const TTableCols& cols,
                                                          const std::vector<const TColDef*>& written) {
  std::vector<std::string> marks;
  for (size_t i = 1; i <= written.size(); ++i) marks.push_back("?" + std::to_string(i));
  TRowSql r = RowSqlOf(written, marks);
  const std::string& key = CheckedKey(table, cols, r);
  auto s = std::make_shared<TSqlMerge::TBoundShape>();
  s->Insert = "INSERT OR IGNORE INTO " + InsertText(table, r);
  s->Table = table;
  for (size_t i = 0; i < written.size(); ++i)
    if (cols.PkCount == 1 && written[i]->Pk != 0 && written[i]->Blob) {
      s->KeyBlob = written[i]->Name;
      s->KeyParam = static_cast<int>(i + 1);
    }
  if (!r.ValueSets.empty()) {
    s->Update = UpdateText(table, r.ValueSets, key);
    s->Key = key;
    std::string same;
    for (size_t i = 0; i < written.size(); ++i) {
      if (written[i]->Pk != 0) continue;
      s->Sets.emplace_back(written[i]->Name, static_cast<int>(i + 1));
      // the parameter takes the column's affinity as it would when
      // stored; BINARY: texts equal under the column's collation may differ
      same += (same.empty() ? "" : ", ") + written[i]->Name + " IS (" + marks[i] + " COLLATE BINARY)";
    }
    s->Compare = "SELECT " + same + " FROM " + table + " WHERE " + key;
  }
  return s;
}

// The shapes made so far on this thread, by table and list of columns: the
// rows a program writes name the same members save after save, and the
// texts of their statements cost more to make than a row costs to write.
std::shared_ptr<const TSqlMerge::TBoundShape> ShapeOf(const std::string& table, const TColsPtr& cols,
                                                      const std::vector<const TColDef*>& written) {
  thread_local TByColumns<std::shared_ptr<const TSqlMerge::TBoundShape>> shapes;
  std::string rest;
  for (const TColDef* d : written) {
    const auto at = static_cast<uint32_t>(d - cols->Items.data());
    rest.append(reinterpret_cast<const char*>(&at), sizeof at);
  }
  rest += table;
  return shapes.Get(cols, rest, [&] { return MakeShape(table, *cols, written); });
}

// The bound upserts of rows given one by one, each as count members whose
// names and value texts (ValueText) nameAt(i) and textAt(i) give;
// valueAt(i, column, value) binds the member without making its text where
// it may (NumberFor, RowTextFor) and says whether it did.
class TUpsertBuilder {
 public:
  explicit TUpsertBuilder(const std::string& table) : FTable(table), FCols(ColsOf(table)) {}
  TSqlMerge::TBoundUpserts Out;

  template <class NameAt, class TextAt, class ValueAt>
  void Row(size_t count, NameAt&& nameAt, TextAt&& textAt, ValueAt&& valueAt) {
    FWritten.clear();
    TSqlMerge::TBoundRow bound;
    bound.Values.reserve(count);
    bool emptyKey = false;
    if (FNamed.size() != count) FNamed.assign(count, {std::string(), nullptr});
    for (size_t i = 0; i < count; ++i) {
      const std::string& name = nameAt(i);
      if (FNamed[i].first != name) FNamed[i] = {name, FCols->Find(name)};
      const TColDef* d = FNamed[i].second;
      if (!d) continue;  // members that are not columns are left out
      FWritten.push_back(d);
      if (valueAt(i, *d, bound.Values.emplace_back())) continue;
      bound.Values.pop_back();
      std::string text = KeyTextOf(*d, textAt(i));
      if (d->Pk > 0 && text.empty()) emptyKey = true;
      bound.Values.push_back(BoundFor(FTable, *d, std::move(text)));
    }
    if (FWritten.empty()) return;  // no member is a column: nothing to write
    // Rows of the same columns share their statements.
    if (Out.Shapes.empty() || FWritten != FShape) {
      Out.Shapes.push_back(ShapeOf(FTable, FCols, FWritten));
      FShape = FWritten;
    }
    TRowSql keyOnly;
    keyOnly.EmptyKey = emptyKey;
    CheckEmptyKey(FTable, keyOnly);
    bound.Shape = Out.Shapes.size() - 1;
    Out.Rows.push_back(std::move(bound));
  }

 private:
  const std::string FTable;
  TColsPtr FCols;
  std::vector<const TColDef*> FShape, FWritten;  // the columns of the last statements made, of this row
  // The member names of the row before and the column of each: rows of one
  // table mostly name the same members in the same order.
  std::vector<std::pair<std::string, const TColDef*>> FNamed;
};
}  // namespace

TSqlMerge::TBoundUpserts TSqlMerge::UpsertBound(const std::string& pTabelName, ISuperObject Data, bool IsFixCol,
                                                 bool zInRows) {
  TUpsertBuilder b(pTabelName);
  if (Data && Data.IsArray()) b.Out.Rows.reserve(Data.Length());
  EachUpsertRow(pTabelName, Data, IsFixCol, [&](const ISuperObject& row) {
    const TMembers m = row.Members();
    b.Row(
        m.size(), [&](size_t i) -> const std::string& { return m[i].first; },
        [&](size_t i) { return ValueText(m[i].second); },
        [&](size_t i, const TColDef& col, TBoundValue& out) {
          return zInRows && (NumberFor(col, m[i].second, out) || RowTextFor(col, m[i].second, out));
        });
  });
  return std::move(b.Out);
}

struct TSqlMerge::TTextUpserts::TBuilder : TUpsertBuilder {
  using TUpsertBuilder::TUpsertBuilder;
};

TSqlMerge::TTextUpserts::TTextUpserts(const std::string& pTabelName)
    : FBuilder(std::make_unique<TBuilder>(pTabelName)) {}

TSqlMerge::TTextUpserts::~TTextUpserts() = default;

void TSqlMerge::TTextUpserts::Add(const TTextRow& pRow) {
  FBuilder->Row(
      pRow.Count, [&](size_t i) -> const std::string& { return pRow.Names[i]; },
      [&](size_t i) { return NullAsEmpty(pRow.Texts[i]); },
      [&](size_t i, const TColDef& col, TBoundValue& out) {
        return pRow.Bytes && BytesInPlaceFor(col, pRow.Texts[i], pRow.Bytes[i], out);
      });
}

TSqlMerge::TBoundUpserts& TSqlMerge::TTextUpserts::Bound() { return FBuilder->Out; }

namespace {
// The pieces of the statements of one row object with a parameter ?1, ?2,
// ... for each member that is a column, in member order, and the values of
// those parameters into zValues. A new row's later key identifiers left
// empty go in as the all-zero identifier (as Insert writes them).
TRowSql BindRow(const std::string& table, const ISuperObject& row, bool zNew,
                std::vector<TSqlMerge::TBoundValue>& zValues) {
  TColsPtr cols = ColsOf(table);
  std::vector<const TColDef*> written;
  std::vector<std::string> marks;
  for (const auto& [name, value] : row.Members()) {
    const TColDef* d = cols->Find(name);
    if (!d) continue;  // members that are not columns are left out
    written.push_back(d);
    marks.push_back("?" + std::to_string(written.size()));
    zValues.push_back(BoundFor(table, *d, zNew ? KeyText(*d, value) : ValueText(value)));
  }
  return RowSqlOf(written, marks);
}
}  // namespace

TSqlMerge::TBoundUpdate TSqlMerge::UpdateBound(const std::string& pTabelName, ISuperObject pRow, bool IsFixCol) {
  TBoundUpdate out;
  if (!pRow || !pRow.IsObject()) {
    LogEmptyRow(pTabelName);
    return out;
  }
  if (IsFixCol) MergeInto(pRow, FxdCol_9(false));
  const TRowSql r = BindRow(pTabelName, pRow, false, out.Values);
  if (r.Sets.empty()) return out;
  out.Sql = "UPDATE " + pTabelName + " SET " + r.Sets + " WHERE ";
  return out;
}

TSqlMerge::TBoundUpdate TSqlMerge::InsertBound(const std::string& pTabelName, ISuperObject pRow, bool IsFixCol) {
  TBoundUpdate out;
  if (!pRow || !pRow.IsObject()) {
    if (!pRow || !pRow.IsArray()) LogEmptyRow(pTabelName);
    return out;
  }
  if (IsFixCol) MergeInto(pRow, FxdCol_9(true));
  const TRowSql r = BindRow(pTabelName, pRow, true, out.Values);
  if (r.Names.empty()) return out;
  out.Sql = "INSERT INTO " + InsertText(pTabelName, r);
  return out;
}

std::string TSqlMerge::Insert(const std::string& pTabelName, ISuperObject Data) {
  std::string values = InsertValues(pTabelName, Data, true);
  return values.empty() ? values : "INSERT INTO " + values;
}
std::string TSqlMerge::Insert(TDcItem DcItem, ISuperObject Data) { return Insert(T(DcItem), Data); }

std::string TSqlMerge::Replace(const std::string& pTabelName, ISuperObject Data) {
  std::string values = InsertValues(pTabelName, Data, true);
  return values.empty() ? values : "Replace INTO " + values;
}
std::string TSqlMerge::Replace(TDcItem DcItem, ISuperObject Data) { return Replace(T(DcItem), Data); }

std::string TSqlMerge::Ignore(const std::string& pTabelName, ISuperObject Data) {
  return UpsertRows(pTabelName, Data, true);
}
std::string TSqlMerge::Ignore(TDcItem DcItem, ISuperObject Data) { return Ignore(T(DcItem), Data); }

std::string TSqlMerge::IgnoreSync(const std::string& pTabelName, ISuperObject Data) {
  return UpsertRows(pTabelName, Data, false);
}

std::string TSqlMerge::Update(const std::string& pTabelName, const std::string& pWhere, ISuperObject pData,
                              bool IsFixCol) {
  auto one = [&](ISuperObject row) -> std::string {
    if (!row || !row.IsObject()) {
      LogEmptyRow(pTabelName);
      return std::string();
    }
    if (!IsBlank(pWhere)) return UpdateRowSql(pTabelName, pWhere, row, IsFixCol);
    if (!HasColumn(pTabelName, row)) return std::string();  // nothing to set
    return UpdateRowSql(pTabelName, KeyCondition(pTabelName, row), row, IsFixCol);
  };
  if (pData && pData.IsArray()) {
    std::string sql;
    for (const ISuperObject& row : pData) sql += one(row);
    return sql;
  }
  return one(pData);
}

std::string TSqlMerge::Update(TDcItem DcItem, const std::string& pWhere, ISuperObject pData) {
  return Update(T(DcItem), pWhere, pData, true);
}

std::string TSqlMerge::Update(TDcItem DcItem, const TSqlList& pWhereKey, const TSqlList& pWhereValue,
                              const TSqlList& pDataKey, const TSqlList& pDataValue) {
  ISuperObject row = ISuperObject::Object();
  for (size_t i = 0; i < pDataKey.size() && i < pDataValue.size(); ++i) row.SetS(pDataKey[i], pDataValue[i]);
  return Update(T(DcItem), Part(pWhereKey, pWhereValue, "AND", false), row, true);
}

std::string TSqlMerge::Update(const std::string& pTabelName, const std::string& /*Aliases*/) {
  return "UPDATE " + pTabelName + "  SET ";
}

std::string TSqlMerge::Update(TDcItem DcItem, const std::string& Aliases) { return Update(T(DcItem), Aliases); }

// ============================================================================
// answer envelope

ISuperObject TSqlMerge::RtnEnv(int pState, const std::string& pMess, ISuperObject pData) {
  ISuperObject env = ISuperObject::Object();
  env.SetI("state", pState);
  env.SetS("mess", pMess);
  if (!pData) pData = pState == -1 ? ISuperObject::Object() : ISuperObject::Null();
  env.SetO("val", pData);
  return env;
}

std::string TSqlMerge::RtnData(int pState, const std::string& pMess, ISuperObject pData) {
  return RtnEnv(pState, pMess, std::move(pData)).AsJSon();
}

std::string TSqlMerge::RtnDataErr(const std::string& zMess) { return RtnData(1, "", TBaseDB::ResultFalse(zMess)); }

std::string CustLikeAny(const std::vector<std::string>& zFields, const std::string& zText, bool zPrefix) {
  // stored texts are escaped, so the typed text is compared in that form;
  // the escaped form holds no backslash (it becomes its full-width look-alike)
  std::string pattern;
  for (char c : FilteredSqlStr(zText)) {
    if (c == '%' || c == '_' || c == '\\') pattern += '\\';
    pattern += c;
  }
  if (pattern.empty() || zFields.empty()) return "";
  std::string cond;
  for (const std::string& f : zFields) {
    if (!cond.empty()) cond += " OR ";
    cond += f + " LIKE '" + (zPrefix ? "" : "%") + pattern + "%' ESCAPE '\\'";
  }
  return "(" + cond + ")";
}
