#include "reports/uRPayDB.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/uColsContact.h"
#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uSuperObjectText.h"

bool TRPayDB::IsAll(const ISuperObject& zQryPam) {
  const std::string all = QS(zQryPam, "IsAll");
  return QS(zQryPam, "SelID") == "2" || all == "1" || all == "true";
}

TReportSql TRPayDB::GetWhere(const ISuperObject& zQryPam, const TIntArr& zTypeIDs) const {
  TReportSql sql;
  DocWhere(sql, zQryPam, false);
  TypeWhere(sql, "AND", "SR.sr_TypeID", zTypeIDs);
  return sql;
}

namespace {

// The expenses, discount and settled amount of each document are those of
// the settled-document view (its sub-selects by the side of the document's
// type: subjects 1000 + offset on the supplier side, 2000 + offset on the
// customer side). For the two sides they are summed once for every document
// by the statements below and read apart, each document's found by its id:
// joined to the report's statement they cost it more than reading them
// apart. A document of any other side reads the view's own columns.
// Only the company's and book's entries and applications are summed: the
// documents read are the book's, and a fund document or application is
// written in the book of the document it settles.
std::string FundSumSql() {
  return "SELECT e.fne_SRID AS ID, SUM(CASE WHEN e.fne_SbjCode = 1201 THEN e.fne_Money END) AS E1000,"
         " SUM(CASE WHEN e.fne_SbjCode = 2201 THEN e.fne_Money END) AS E2000,"
         " SUM(CASE WHEN e.fne_SbjCode = 1101 THEN e.fne_Money END) AS D1000,"
         " SUM(CASE WHEN e.fne_SbjCode = 2101 THEN e.fne_Money END) AS D2000 FROM " +
         TSqlMerge::T(diFnE) + " AS e INNER JOIN " + TSqlMerge::T(diFn) +
         " AS f ON f.fn_ID = e.fne_FNID WHERE e.State = 1 AND f.State = 1 AND f.fn_IsSR = 2 AND " +
         TSqlMerge::FixWhere("f", false) + " GROUP BY e.fne_SRID";
}

std::string AppliedSumSql() {
  return "SELECT ce.fce_FCID AS ID,"
         " SUM(CASE WHEN ce.fce_SbjID NOT IN (1101, 1201) THEN -ce.fce_Amount * sc.sc_Coe END) AS Y1000,"
         " SUM(CASE WHEN ce.fce_SbjID NOT IN (2101, 2201) THEN -ce.fce_Amount * sc.sc_Coe END) AS Y2000 FROM " +
         TSqlMerge::T(diFnCe) + " AS ce INNER JOIN " + TSqlMerge::T(diSbjcode) +
         " AS sc ON sc.sc_ID = ce.fce_SbjID WHERE ce.State = 1 AND " + TSqlMerge::FixWhere("ce", false) +
         " GROUP BY ce.fce_FCID";
}

// A sum as the statement gave it: a number of its type, a null reference
// for NULL (no entry of the subject).
ISuperObject SumOf(sqlite3_stmt* zSt, int zCol) {
  switch (sqlite3_column_type(zSt, zCol)) {
    case SQLITE_INTEGER: return ISuperObject::Int(sqlite3_column_int64(zSt, zCol));
    case SQLITE_FLOAT: return ISuperObject::Double(sqlite3_column_double(zSt, zCol));
    default: return ISuperObject();
  }
}

// The sums of each document, by its id: the columns after the id, in their
// order (at most four). An id of 16 bytes (every id the program makes) is
// held in place; any other by its bytes.
class TDocSums {
 public:
  using TSums = std::array<ISuperObject, 4>;

  void Read(const std::string& zSql) {
    SQLiteDB->ForEachRow(zSql, [&](sqlite3_stmt* zSt) {
      if (sqlite3_column_type(zSt, 0) == SQLITE_NULL) return;
      const auto* id = static_cast<const unsigned char*>(sqlite3_column_blob(zSt, 0));
      const size_t len = id ? static_cast<size_t>(sqlite3_column_bytes(zSt, 0)) : 0;
      TSums& v = len == 16 ? FSixteen[KeyOf(id)] : FOther[std::string(reinterpret_cast<const char*>(id), len)];
      const int cols = std::min(sqlite3_column_count(zSt), static_cast<int>(v.size()) + 1);
      for (int c = 1; c < cols; ++c) v[static_cast<size_t>(c - 1)] = SumOf(zSt, c);
    });
  }
  // The sums of the document whose id reads zHex (hexadecimal, as a row holds
  // it); nullptr when it has none.
  const TSums* Find(std::string_view zHex) const {
    if (zHex.size() % 2 != 0) return nullptr;
    std::string bytes(zHex.size() / 2, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
      const int hi = Nibble(zHex[2 * i]), lo = Nibble(zHex[2 * i + 1]);
      if (hi < 0 || lo < 0) return nullptr;
      bytes[i] = static_cast<char>(hi * 16 + lo);
    }
    if (bytes.size() == 16) {
      const auto it = FSixteen.find(KeyOf(reinterpret_cast<const unsigned char*>(bytes.data())));
      return it == FSixteen.end() ? nullptr : &it->second;
    }
    const auto it = FOther.find(bytes);
    return it == FOther.end() ? nullptr : &it->second;
  }

 private:
  using TKey = std::pair<uint64_t, uint64_t>;
  struct THash {
    size_t operator()(const TKey& zKey) const noexcept { return std::hash<uint64_t>{}(zKey.first * 31 + zKey.second); }
  };
  static TKey KeyOf(const unsigned char* zId) {
    TKey k;
    std::memcpy(&k.first, zId, 8);
    std::memcpy(&k.second, zId + 8, 8);
    return k;
  }
  static int Nibble(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  }
  std::unordered_map<TKey, TSums, THash> FSixteen;
  std::unordered_map<std::string, TSums> FOther;
};

}  // namespace

std::string TRPayDB::GetSql(const ISuperObject&) {
  // For the supplier and customer sides the three sums are 0 here and put
  // in from the sums read apart (GetQryData); IFNULL(..., 0) as the view's
  // columns are read, so that a document without entries keeps that 0.
  auto bySide = [](const char* zViewCol) {
    return std::string("IFNULL(CASE WHEN SR.re_SbjJS IN (1000, 2000) THEN NULL ELSE SR.") + zViewCol + " END, 0)";
  };
  // The partner's id once: "cn_ID" is the same value (the join's
  // condition), added to each row in GetQryData.
  return "SELECT HEX(SR.fns_SRID) AS sr_SRID, SR.fns_TypeID AS sr_TypeID, SR.fns_TypeNM AS sr_TypeNM,"
         " SR.fns_Code AS sr_Code, SR.fns_Date AS sr_Date, SR.fns_SRBrief AS sr_Brief, SR.AffltID AS AffltID,"
         " SR.fns_SRAffltNM AS AffltNM, SR.re_Refund AS re_Refund, SR.re_RP AS re_RP,"
         " HEX(SR.sr_CustID) AS sr_CustID, CU.cn_CoName AS cn_CoName, CU.cn_Name AS cn_Name,"
         " CT.ct_Name AS 类别, IFNULL(SR.fns_Amount, 0) AS Amount, " +
         bySide("fns_AmountE") + " AS AmountE, " + bySide("fns_AmountD") + " AS AmountD, " + bySide("fns_AmountY") +
         " AS AmountY FROM " + TSqlMerge::T(diSRFPay_V) + " AS SR INNER JOIN " + TSqlMerge::T(diCust) +
         " AS CU ON CU.cn_ID = SR.sr_CustID LEFT JOIN " + TSqlMerge::T(diType) + " AS CT ON CT.ct_ID = CU.cn_TypeID";
}

namespace {

// The members GetQryData adds: the partner's id and name and the eleven
// figures and texts below.
constexpr size_t cAdded = 13;

// The members of a row are values that never change in place, so a row
// may share a value with another member or with other rows where it is the
// same: the completion makes a new one only where none is at hand (most
// documents have no expenses, discount or settlement).
struct TShared {
  ISuperObject Zero = ISuperObject::Double(0.0);

  // A figure of the statement as a number member: the same value when it is
  // a number with a fraction, the shared 0 for an integer 0, else made one.
  ISuperObject AsDouble(const ISuperObject& zValue) const {
    if (zValue.DataType() == stDouble) return zValue;
    if (zValue.DataType() == stInt && zValue.AsInteger() == 0) return Zero;
    return ISuperObject::Double(zValue.AsDouble());
  }
  // zFigure as a number member: zLike (a number member) when it holds the
  // same double, bit for bit, the shared 0 when that is it, else made one.
  ISuperObject Figure(double zFigure, const ISuperObject& zLike) const {
    if (zLike.DataType() == stDouble && SameBits(zFigure, zLike.AsDouble())) return zLike;
    if (SameBits(zFigure, 0.0)) return Zero;
    return ISuperObject::Double(zFigure);
  }
  static bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
};

ISuperObject AsString(const ISuperObject& zValue) {
  return zValue.DataType() == stString ? zValue : ISuperObject::String(zValue.AsString());
}

// The text of a member as the partner's name reads it (TJons::S), without a
// copy when it is a text.
std::string_view TextOf(const ISuperObject& zValue, std::string& zMade) {
  if (const std::string* t = SuperTextOf(zValue)) return *t;
  zMade = TJons::S(zValue);
  return zMade;
}

// The partner's name as GetCustNM makes it ("name-company", or the name
// alone) from the two columns' values; the name's own value when it is the
// whole of it.
ISuperObject PartnerName(const ISuperObject& zName, const ISuperObject& zCoName) {
  std::string nameMade, coMade;
  const std::string_view name = TextOf(zName, nameMade), co = TextOf(zCoName, coMade);
  if (co.empty()) return zName.DataType() == stString ? zName : ISuperObject::String(name);
  std::string whole;
  whole.reserve(name.size() + 1 + co.size());
  whole.append(name).append("-").append(co);
  return SuperTextTaken(std::move(whole));
}

// The places of the statement's columns that the completion reads, found in
// the first row (every row holds them in the statement's order).
struct TPlaces {
  size_t CustID, Amount, Expense, Discount, Paid, Brief, Code, Date, Type, ID, TypeID, Name, CoName;
  explicit TPlaces(const ISuperObject& zRow)
      : CustID(TReportBase::PlaceOf(zRow, col::sr_CustID)), Amount(TReportBase::PlaceOf(zRow, "Amount")),
        Expense(TReportBase::PlaceOf(zRow, "AmountE")), Discount(TReportBase::PlaceOf(zRow, "AmountD")),
        Paid(TReportBase::PlaceOf(zRow, "AmountY")), Brief(TReportBase::PlaceOf(zRow, "sr_Brief")),
        Code(TReportBase::PlaceOf(zRow, col::sr_Code)), Date(TReportBase::PlaceOf(zRow, col::sr_Date)),
        Type(TReportBase::PlaceOf(zRow, col::sr_TypeNM)), ID(TReportBase::PlaceOf(zRow, "sr_SRID")),
        TypeID(TReportBase::PlaceOf(zRow, col::sr_TypeID)), Name(TReportBase::PlaceOf(zRow, col::cn_Name)),
        CoName(TReportBase::PlaceOf(zRow, col::cn_CoName)) {}
};

}  // namespace

ISuperObject TRPayDB::GetQryData(const TReportSql& zSql) {
  // the side of each record type, and the sums of the two sides by document
  std::unordered_map<int64_t, int64_t> sideOf;
  SQLiteDB->ForEachRow("SELECT re_ID, re_SbjJS FROM " + TSqlMerge::T(diRecordno), [&](sqlite3_stmt* zSt) {
    sideOf[sqlite3_column_int64(zSt, 0)] = sqlite3_column_int64(zSt, 1);
  });
  TDocSums fund, applied;
  const TShared shared;
  std::optional<TPlaces> at;
  // a row completed: its sums, figures and texts (after the read and the
  // order: completing each row as it was made measured no faster, its new
  // values then interleaved with the statement's)
  auto complete = [&](const ISuperObject& r) {
    // the members by their places, read afresh after each change (adding
    // members may move them)
    const TMembers m = r.Members();
    // a document of the two sides: its sums in place of the statement's 0
    const auto side = sideOf.find(m[at->TypeID].second.AsInteger());
    if (side != sideOf.end() && (side->second == 1000 || side->second == 2000)) {
      const bool supplier = side->second == 1000;
      const std::string* idText = SuperTextOf(m[at->ID].second);
      const std::string idMade = idText ? std::string() : m[at->ID].second.AsString();
      const std::string_view id = idText ? std::string_view(*idText) : std::string_view(idMade);
      if (const TDocSums::TSums* f = fund.Find(id)) {
        if (const ISuperObject& e = (*f)[supplier ? 0 : 1]) r.SetO("AmountE", e);
        if (const ISuperObject& d = (*f)[supplier ? 2 : 3]) r.SetO("AmountD", d);
      }
      if (const TDocSums::TSums* a = applied.Find(id))
        if (const ISuperObject& y = (*a)[supplier ? 0 : 1]) r.SetO("AmountY", y);
    }
    const double amount = m[at->Amount].second.AsDouble(), paid = m[at->Paid].second.AsDouble();
    const double due = amount + m[at->Expense].second.AsDouble() - m[at->Discount].second.AsDouble();
    ISuperObject amountValue = shared.AsDouble(m[at->Amount].second);
    ISuperObject dueValue = shared.Figure(due, amountValue);
    ISuperObject openValue = shared.Figure(due - paid, dueValue);
    ISuperObject rate = shared.Figure(TFun::RoundFloatEx(TFun::Divided(paid, due, 4) * 100, 2), shared.Zero);
    ISuperObject name = PartnerName(m[at->Name].second, m[at->CoName].second);
    r.AddMember(col::cn_ID, m[at->CustID].second);
    r.AddMember("往来单位", std::move(name));
    r.AddMember("应结金额", std::move(dueValue));
    r.AddMember("未结金额", std::move(openValue));
    r.AddMember("单据金额", std::move(amountValue));
    r.AddMember("费用金额", shared.AsDouble(m[at->Expense].second));
    r.AddMember("折扣金额", shared.AsDouble(m[at->Discount].second));
    r.AddMember("已结金额", shared.AsDouble(m[at->Paid].second));
    r.AddMember("结款比率", std::move(rate));
    r.AddMember("概略", AsString(m[at->Brief].second));
    r.AddMember("单号", AsString(m[at->Code].second));
    r.AddMember("日期", AsString(m[at->Date].second));
    r.AddMember("单据类型", AsString(m[at->Type].second));
  };
  // the date and code of each row taken as it is read, side by side, for the
  // order (neither is an expression that may be NULL)
  TRowKeys order({col::sr_Date, col::sr_Code});  // ORDER BY SR.fns_Date, SR.fns_Code
  ISuperObject rows = ExecRows(zSql, cAdded, [&](const ISuperObject& r) { order.Take(r); });
  if (rows.Length() == 0) return rows;
  fund.Read(FundSumSql());
  applied.Read(AppliedSumSql());
  order.Sort(rows);
  at.emplace(rows.Elements()[0]);
  for (const ISuperObject& r : rows) complete(r);
  return rows;
}

ISuperObject TRPayDB::ReadList(const ISuperObject& zQryPam) {
  const TIntArr types = TypeIDs();
  if (types.empty()) return ISuperObject::Array();
  TReportSql sql(GetSql(zQryPam));
  sql += GetWhere(zQryPam, types);
  // ordered by date and code in GetQryData: a sort of the wide rows by the
  // engine costs more than the read itself
  ISuperObject rows = GetQryData(sql);
  if (IsAll(zQryPam)) return rows;
  // a document stays while anything is open, however little
  ISuperObject open = ISuperObject::Array();
  for (const ISuperObject& r : rows)
    if (std::fabs(r.D("未结金额")) > 0.000002) open.Add(r);
  return open;
}
