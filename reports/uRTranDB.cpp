#include "reports/uRTranDB.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/uColsContact.h"
#include "core/uColsFunds.h"
#include "core/uColsMaster.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uSuperObjectRows.h"
#include "core/uSuperObjectText.h"
#include "reports/uReportPartners.h"

// The entries the journal reads: valid, audited, of the partner and account asked for.
void TRTranDB::EntryWhere(TReportSql& zSql, const ISuperObject& zQryPam, bool zWithGuy) {
  TSqlList fields{"Fn.State", "FnE.State", "Fn.fn_Auditing", "Fn.fn_CustID", "FnE.fne_FnAccID"};
  TSqlList values{"1", "1", "1", TReportBase::IdOf(zQryPam, "CustID"), TReportBase::IdOf(zQryPam, "AccID")};
  if (zWithGuy) {
    fields.push_back("Fn.fn_GuyID");
    values.push_back(TReportBase::IdOf(zQryPam, "GuyID"));
  }
  TSqlMerge::Part(zSql.Text, fields, values, "AND", true, "AND");
}

// The opening of each account: the entries of the opening documents whatever
// their date, and those dated before the start day (with no start day only
// the former). The two parts are read apart so that the index of the book's
// documents by type and date serves each: the first by its type, the second
// by every other type the book holds and the date. One condition "before the
// start or of the opening type" would read every document of the book. The
// second part steps through the types first (CROSS JOIN keeps that order):
// with the file's statistics the engine would otherwise read every document
// of the book and test the type and date of each.
TReportSql TRTranDB::OpeningSql(const ISuperObject& zQryPam) {
  const std::string scope = TSqlMerge::FixWhere("", false);
  const std::string opening = std::to_string(cOpeningType);
  auto part = [&](TReportSql& zSql, const std::string& zCond, const std::string& zTypes = {}) {
    zSql += "SELECT FnE.fne_FnAccID AS AccID, FnE.fne_Money * SJ.sc_IO AS Money FROM " + zTypes +
            TSqlMerge::T(diFn) + " AS Fn " + (zTypes.empty() ? "INNER" : "CROSS") + " JOIN " + TSqlMerge::T(diFnE) +
            " AS FnE ON FnE.fne_FNID = Fn.fn_ID INNER JOIN " + TSqlMerge::T(diSbjcode) +
            " AS SJ ON SJ.sc_ID = FnE.fne_SbjCode";
    TReportBase::DefWhere(zSql, zQryPam, "Fn");
    EntryWhere(zSql, zQryPam, false);
    zSql += " AND " + zCond;
  };
  TReportSql sql("SELECT HEX(O.AccID) AS fne_FnAccID, SUM(O.Money) AS Money, AC.fa_Name AS 账户 FROM (");
  part(sql, "Fn.fn_TypeID = " + opening);
  if (!TReportBase::QS(zQryPam, "SDate").empty()) {
    sql += " UNION ALL ";
    part(sql, "Fn.fn_TypeID = TY.TypeID AND Fn.fn_Date < '" + TReportBase::RangeOf(zQryPam).SDate + "'",
         "(SELECT DISTINCT fn_TypeID AS TypeID FROM " + TSqlMerge::T(diFn) + " WHERE " + scope + " AND fn_TypeID <> " +
             opening + ") AS TY CROSS JOIN ");
  }
  sql += ") AS O INNER JOIN " + TSqlMerge::T(diFnAcc) +
         " AS AC ON AC.fa_ID = O.AccID GROUP BY O.AccID, AC.fa_Name ORDER BY O.AccID";
  return sql;
}

namespace {

// The bytes of a text or blob cell as stored.
std::string_view StoredBytes(sqlite3_stmt* zSt, int zCol, int zType) {
  const void* p = zType == SQLITE_BLOB ? sqlite3_column_blob(zSt, zCol) : sqlite3_column_text(zSt, zCol);
  const int n = sqlite3_column_bytes(zSt, zCol);
  return p ? std::string_view(static_cast<const char*>(p), static_cast<size_t>(n)) : std::string_view();
}

// A cell's stored value (its type and bytes, or its number), ordered as the
// engine's ORDER BY orders stored values (BINARY collation): NULL, numbers,
// texts, blobs; texts and blobs byte by byte, the shorter first when one
// begins the other.
struct TStoredKey {
  int Type = SQLITE_NULL;
  int64_t Int = 0;
  double Float = 0;
  std::string Bytes;

  static TStoredKey Of(sqlite3_stmt* zSt, int zCol) {
    TStoredKey k;
    k.Type = sqlite3_column_type(zSt, zCol);
    switch (k.Type) {
      case SQLITE_INTEGER: k.Int = sqlite3_column_int64(zSt, zCol); break;
      case SQLITE_FLOAT: k.Float = sqlite3_column_double(zSt, zCol); break;
      case SQLITE_NULL: break;
      default: k.Bytes = StoredBytes(zSt, zCol, k.Type);
    }
    return k;
  }
  bool operator<(const TStoredKey& o) const {
    const int a = Rank(), b = o.Rank();
    if (a != b) return a < b;
    if (a == 1) {
      if (Type == SQLITE_INTEGER && o.Type == SQLITE_INTEGER) return Int < o.Int;
      return Number() < o.Number();
    }
    return Bytes < o.Bytes;  // std::string compares as unsigned bytes
  }

 private:
  int Rank() const { return Type == SQLITE_NULL ? 0 : Type == SQLITE_TEXT ? 2 : Type == SQLITE_BLOB ? 3 : 1; }
  double Number() const { return Type == SQLITE_INTEGER ? static_cast<double>(Int) : Float; }
};

// zText made the stored value of a cell (its type and bytes), as a key.
void StoredText(sqlite3_stmt* zSt, int zCol, std::string& zText) {
  const int type = sqlite3_column_type(zSt, zCol);
  zText.assign(1, static_cast<char>(type));
  if (type == SQLITE_INTEGER) {
    const int64_t v = sqlite3_column_int64(zSt, zCol);
    zText.append(reinterpret_cast<const char*>(&v), sizeof v);
  } else if (type == SQLITE_FLOAT) {
    const double v = sqlite3_column_double(zSt, zCol);
    zText.append(reinterpret_cast<const char*>(&v), sizeof v);
  } else if (type != SQLITE_NULL) {
    zText += StoredBytes(zSt, zCol, type);
  }
}

// The distinct stored values of a column, numbered as they are met; Ranks()
// gives each number its place in the engine's order of the values.
class TStoredValues {
 public:
  // The number of the cell's stored value; zNew tells a value not met before.
  uint32_t Note(sqlite3_stmt* zSt, int zCol, bool& zNew) {
    StoredText(zSt, zCol, FText);
    zNew = false;
    if (!FKeys.empty() && FText == FLastText) return FLast;
    FLastText = FText;
    const auto it = FByText.find(FText);
    if (it != FByText.end()) return FLast = it->second;
    zNew = true;
    FLast = static_cast<uint32_t>(FKeys.size());
    FByText.emplace(FText, FLast);
    FKeys.push_back(TStoredKey::Of(zSt, zCol));
    return FLast;
  }
  size_t Size() const { return FKeys.size(); }
  // The key (StoredText) of the value last noted.
  const std::string& LastText() const { return FLastText; }
  std::vector<uint32_t> Ranks() const {
    std::vector<uint32_t> order(FKeys.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<uint32_t>(i);
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return FKeys[a] < FKeys[b]; });
    std::vector<uint32_t> rank(FKeys.size());
    for (size_t i = 0; i < order.size(); ++i) rank[order[i]] = static_cast<uint32_t>(i);
    return rank;
  }

 private:
  std::vector<TStoredKey> FKeys;
  std::unordered_map<std::string, uint32_t> FByText;  // a value's type and bytes
  std::string FText, FLastText;                       // the keys of this cell and the one before
  uint32_t FLast = 0;
};

}  // namespace

ISuperObject TRTranDB::ReadList(const ISuperObject& zQryPam) {
  const ISuperObject opens = ExecRows(OpeningSql(zQryPam));

  // The money accounts by their stored ids, with their names; the types of
  // the entries (below the opening type) with theirs. An entry is read only
  // when both are there (as inner joins of the account and the type read
  // it), but the engine does not look them up for every entry.
  std::unordered_map<std::string, ISuperObject> accountByID;
  {
    std::vector<TColumnReader> name;
    std::string id;
    SQLiteDB->ForEachRow("SELECT fa_ID, fa_Name FROM " + TSqlMerge::T(diFnAcc), [&](sqlite3_stmt* zSt) {
      if (name.empty()) name.emplace_back(zSt, 1);
      StoredText(zSt, 0, id);
      accountByID.emplace(id, name[0].Read(zSt));
    });
  }
  std::unordered_map<int64_t, ISuperObject> typeByID;
  {
    std::vector<TColumnReader> name;
    SQLiteDB->ForEachRow("SELECT re_ID, re_Name FROM " + TSqlMerge::T(diRecordno) + " WHERE re_ID < " +
                             std::to_string(cOpeningType),
                         [&](sqlite3_stmt* zSt) {
                           if (name.empty()) name.emplace_back(zSt, 1);
                           typeByID.emplace(sqlite3_column_int64(zSt, 0), name[0].Read(zSt));
                         });
  }

  // The entries as the engine finds them (no sort: the documents by the
  // book's index of type and date, each one's entries by the entries' index
  // of their document), ordered here by account, day, and the order in which
  // documents and entries were made (their rows: a save updates in place),
  // never by codes, whose prefixes differ by type. The handler's and the
  // partner's names are read apart, by their ids (an id of no partner shows
  // as empty, as outer joins read it).
  enum { cAcc, cDate, cType, cGuy, cCust, cOut, cIn, cSomm, cDocRow, cEntryRow };
  TReportSql sql(
      "SELECT FnE.fne_FnAccID, Fn.fn_Date, Fn.fn_TypeID, Fn.fn_GuyID, Fn.fn_CustID,"
      " CASE WHEN SJ.sc_IO < 0 THEN FnE.fne_Money ELSE 0 END, CASE WHEN SJ.sc_IO > 0 THEN FnE.fne_Money ELSE 0 END,"
      " FnE.fne_Somm, Fn.rowid, FnE.rowid FROM " + TSqlMerge::T(diFn) + " AS Fn INNER JOIN " + TSqlMerge::T(diFnE) +
      " AS FnE ON FnE.fne_FNID = Fn.fn_ID INNER JOIN " + TSqlMerge::T(diSbjcode) +
      " AS SJ ON SJ.sc_ID = FnE.fne_SbjCode");
  DefWhere(sql, zQryPam, "Fn");
  EntryWhere(sql, zQryPam, true);
  DateWhere(sql, "AND", zQryPam);
  ClosingWhere(sql, "AND", "Fn.fn_Date", zQryPam);
  sql += " AND Fn.fn_TypeID < " + std::to_string(cOpeningType) + " AND FnE.fne_FnAccID IS NOT NULL";

  // One entry: its cells as a row shows them (its account, type, handler
  // and partner by their numbers in the lists below), its place in the order.
  struct TEntry {
    ISuperObject Date, Out, In, Somm;
    uint32_t Acc, Day, Type, Guy, Cust;
    int64_t DocRow, EntryRow;
  };
  std::vector<TEntry> entries;
  std::vector<TColumnReader> cells;
  TStoredValues accounts, days, types, guys, custs;
  // each account's id as the rows show it and its name (a null reference:
  // no such account), each type's name (the same)
  std::vector<std::pair<ISuperObject, ISuperObject>> accountOf;
  std::vector<ISuperObject> typeOf;
  TReportPartners partners;
  std::vector<const TReportPartner*> guyOf;    // each handler's entry among the partners
  std::vector<std::pair<const TReportPartner*, ISuperObject>> custOf;  // each partner's, and its id as read
  std::vector<std::pair<size_t, int>> nulls;   // an expression's NULL: (entry, column), filled once all are read
  std::string made;
  auto idText = [&](const ISuperObject& zID) -> std::string_view {
    if (const std::string* t = SuperTextOf(zID)) return *t;
    return made = zID.AsString();
  };
  SQLiteDB->ForEachRow(sql.Text, sql.Args, [&](sqlite3_stmt* zSt) {
    if (cells.empty())
      for (int c = 0; c <= cSomm; ++c) cells.emplace_back(zSt, c);
    TEntry e;
    bool isNew = false;
    e.Acc = accounts.Note(zSt, cAcc, isNew);
    if (isNew) {
      const auto it = accountByID.find(accounts.LastText());
      accountOf.emplace_back(cells[cAcc].Read(zSt), it == accountByID.end() ? ISuperObject() : it->second);
    }
    e.Type = types.Note(zSt, cType, isNew);
    if (isNew) {
      // the type's id as the join compares it: only a whole number is a row's id
      const auto it = sqlite3_column_type(zSt, cType) == SQLITE_INTEGER
                          ? typeByID.find(sqlite3_column_int64(zSt, cType))
                          : typeByID.end();
      typeOf.push_back(it == typeByID.end() ? ISuperObject() : it->second);
    }
    if (!accountOf[e.Acc].second || !typeOf[e.Type]) return;
    e.Day = days.Note(zSt, cDate, isNew);
    e.Date = cells[cDate].Read(zSt);
    e.Guy = guys.Note(zSt, cGuy, isNew);
    if (isNew) guyOf.push_back(partners.Note(idText(cells[cGuy].Read(zSt))));
    e.Cust = custs.Note(zSt, cCust, isNew);
    if (isNew) {
      const ISuperObject& id = cells[cCust].Read(zSt);
      custOf.emplace_back(partners.Note(idText(id)), id);
    }
    e.Out = cells[cOut].Read(zSt);
    e.In = cells[cIn].Read(zSt);
    if (!e.Out) nulls.emplace_back(entries.size(), cOut);
    if (!e.In) nulls.emplace_back(entries.size(), cIn);
    e.Somm = cells[cSomm].Read(zSt);
    e.DocRow = sqlite3_column_int64(zSt, cDocRow);
    e.EntryRow = sqlite3_column_int64(zSt, cEntryRow);
    entries.push_back(std::move(e));
  });
  for (const auto& [at, c] : nulls) (c == cOut ? entries[at].Out : entries[at].In) = cells[c].Empty();
  partners.Read();

  // the order: the accounts in the engine's order of their ids, each one's
  // entries together in the order read (so in runs already in order, one a
  // type, as the book's index of type and date gives them), then ordered by
  // day, document and entry (all distinct: one entry is one row)
  const std::vector<uint32_t> accRank = accounts.Ranks(), dayRank = days.Ranks();
  std::vector<std::vector<uint32_t>> byAcc(accounts.Size());
  for (size_t i = 0; i < entries.size(); ++i) byAcc[accRank[entries[i].Acc]].push_back(static_cast<uint32_t>(i));
  std::vector<uint32_t> order;
  order.reserve(entries.size());
  for (std::vector<uint32_t>& run : byAcc) {
    OrderByRuns(run, [&](uint32_t a, uint32_t b) {
      const TEntry &x = entries[a], &y = entries[b];
      if (x.Day != y.Day) return dayRank[x.Day] < dayRank[y.Day];
      if (x.DocRow != y.DocRow) return x.DocRow < y.DocRow;
      return x.EntryRow < y.EntryRow;
    });
    order.insert(order.end(), run.begin(), run.end());
  }

  std::map<std::string, double> opening;
  for (const ISuperObject& o : opens) opening[o.S(col::fne_FnAccID)] = TFun::RoundFloatEx(o.D("Money"), 2);
  // the rows in order, with the running balance per account; each
  // account's first row
  const TRowNames names({"账户", col::fa_ID, "日期", "单据类型", "经手人", col::cn_ID, col::cn_CoName,
                                col::cn_Name, "支出", "收入", "备注", "往来单位", "余额"});
  const ISuperObject none = ISuperObject::String("");
  std::vector<bool> isOpening(typeOf.size());
  for (size_t i = 0; i < typeOf.size(); ++i) isOpening[i] = typeOf[i] && typeOf[i].TextEquals("期初");
  std::vector<ISuperObject> rows;
  rows.reserve(entries.size());
  std::map<std::string, size_t> first;
  std::vector<bool> firstFound(accounts.Size());
  std::string acc;
  uint32_t accAt = UINT32_MAX;
  double balance = 0;
  for (const uint32_t i : order) {
    TEntry& e = entries[i];
    const TReportPartner* guy = guyOf[e.Guy] && guyOf[e.Guy]->ID ? guyOf[e.Guy] : nullptr;
    const TReportPartner* cust = custOf[e.Cust].first && custOf[e.Cust].first->ID ? custOf[e.Cust].first : nullptr;
    if (e.Acc != accAt) {
      accAt = e.Acc;
      acc = accountOf[accAt].first.AsString();
      const auto it = opening.find(acc);
      balance = it == opening.end() ? 0 : it->second;
    }
    if (!firstFound[accAt] && !isOpening[e.Type]) {
      firstFound[accAt] = true;
      first.try_emplace(acc, rows.size());
    }
    balance = TFun::RoundFloatEx(balance + e.In.AsDouble() - e.Out.AsDouble(), 2);
    ISuperObject r = names.NewRow(names.Size());
    names.AddNext(r, accountOf[accAt].second);
    names.AddNext(r, accountOf[accAt].first);
    names.AddNext(r, std::move(e.Date));
    names.AddNext(r, typeOf[e.Type]);
    names.AddNext(r, guy ? guy->Name : none);
    names.AddNext(r, cust ? custOf[e.Cust].second : none);
    names.AddNext(r, cust ? cust->CoName : none);
    names.AddNext(r, cust ? cust->Name : none);
    names.AddNext(r, std::move(e.Out));
    names.AddNext(r, std::move(e.In));
    names.AddNext(r, std::move(e.Somm));
    names.AddNext(r, cust ? cust->Shown : none);
    names.AddNext(r, ISuperObject::Double(balance));
    rows.push_back(std::move(r));
  }
  // each opening right before its account's first row, or at the end
  std::vector<std::vector<ISuperObject>> before(rows.size() + 1);
  for (const ISuperObject& o : opens) {
    const std::string id = o.S(col::fne_FnAccID);
    if (id.empty()) continue;
    o.SetS("单据类型", "期初");
    o.SetD("Money", opening[id]);
    o.SetD("余额", opening[id]);
    const auto it = first.find(id);
    before[it == first.end() ? rows.size() : it->second].push_back(o);
  }
  ISuperObject out = ISuperObject::Array();
  out.Reserve(rows.size() + opens.Length());
  for (size_t i = 0; i <= rows.size(); ++i) {
    for (const ISuperObject& o : before[i]) out.Add(o);
    if (i < rows.size()) out.Add(std::move(rows[i]));
  }
  return out;
}
