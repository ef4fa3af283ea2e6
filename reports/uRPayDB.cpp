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
#include <unordered_set>
#include <vector>

#include "core/uColsContact.h"
#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uSuperObjectText.h"
#include "reports/uReportPartners.h"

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
// from the entries and applications read below, each document's found by
// its id: joined to the report's statement they cost it more than reading
// them apart, and the engine's GROUP BY sorts every entry first. A document
// of any other side reads the view's own columns.
// Only the company's and book's entries and applications are summed: the
// documents read are the book's, and a fund document or application is
// written in the book of the document it settles.
// The entries and applications are read in the order of their rows (ORDER
// BY rowid, which a scan of the table gives without a sort; CROSS JOIN keeps
// the subjects inside), so that a document's sum adds them in the order the
// view's sub-selects add them (through the index of a document's entries: in
// the order of their rows).

// The fund documents whose entries count: valid, of a document's own fund
// part, the company's book.
std::string FundDocSql() {
  return "SELECT f.fn_ID FROM " + TSqlMerge::T(diFn) + " AS f WHERE f.State = 1 AND f.fn_IsSR = 2 AND " +
         TSqlMerge::FixWhere("f", false);
}

// The valid entries of the subjects zCodes (the expenses and discounts of
// the sides read) with their fund document (which of them count is read
// apart, FundDocSql: the engine's test of each entry against them took
// longer than reading the entries).
std::string FundEntrySql(const std::string& zCodes) {
  return "SELECT e.fne_SRID, e.fne_SbjCode, e.fne_Money, e.fne_FNID FROM " + TSqlMerge::T(diFnE) +
         " AS e WHERE e.State = 1 AND e.fne_SbjCode IN (" + zCodes + ") ORDER BY e.rowid";
}

std::string AppliedEntrySql() {
  return "SELECT ce.fce_FCID, ce.fce_SbjID, -ce.fce_Amount * sc.sc_Coe FROM " + TSqlMerge::T(diFnCe) +
         " AS ce CROSS JOIN " + TSqlMerge::T(diSbjcode) + " AS sc ON sc.sc_ID = ce.fce_SbjID WHERE ce.State = 1 AND " +
         TSqlMerge::FixWhere("ce", false) + " ORDER BY ce.rowid";
}

// A sum as the engine's SUM makes it, added value by value: NULLs left out;
// an integer while every value is one (the engine's integer sum), else the
// floating sum of them all in their order; none: NULL.
class TSqlSum {
 public:
  void Add(sqlite3_stmt* zSt, int zCol) {
    switch (sqlite3_column_type(zSt, zCol)) {
      case SQLITE_NULL: return;
      case SQLITE_INTEGER: {
        const int64_t v = sqlite3_column_int64(zSt, zCol);
        FFloat += static_cast<double>(v);
        if (!FApprox && !FOverflow && __builtin_add_overflow(FInt, v, &FInt)) FOverflow = true;
        break;
      }
      default:
        FFloat += sqlite3_column_double(zSt, zCol);
        FApprox = true;
    }
    FAny = true;
  }
  // The sum as a value: a number of its type, a null reference for NULL.
  ISuperObject Value() const {
    if (!FAny) return ISuperObject();
    // an integer sum past the engine's range fails the engine's statement;
    // the floating sum is the nearest figure
    return FApprox || FOverflow ? ISuperObject::Double(FFloat) : ISuperObject::Int(FInt);
  }

 private:
  double FFloat = 0;
  int64_t FInt = 0;
  bool FAny = false, FApprox = false, FOverflow = false;
};

// An id's bytes as a key: an id of 16 bytes (every id the program makes)
// held in place; any other by its bytes.
using TIdKey = std::pair<uint64_t, uint64_t>;
struct TIdKeyHash {
  size_t operator()(const TIdKey& zKey) const noexcept { return std::hash<uint64_t>{}(zKey.first * 31 + zKey.second); }
};
TIdKey KeyOf(std::string_view zID) {
  TIdKey k;
  std::memcpy(&k.first, zID.data(), 8);
  std::memcpy(&k.second, zID.data() + 8, 8);
  return k;
}

// The bytes of an id column's cell (a blob's, or a text's as stored).
std::string_view BytesOf(sqlite3_stmt* zSt, int zCol) {
  const void* p = sqlite3_column_blob(zSt, zCol);
  return p ? std::string_view(static_cast<const char*>(p), static_cast<size_t>(sqlite3_column_bytes(zSt, zCol)))
           : std::string_view();
}

// A set of ids by their bytes.
class TIdSet {
 public:
  void Add(std::string_view zID) {
    if (zID.size() == 16) FSixteen.insert(KeyOf(zID));
    else FOther.emplace(zID);
  }
  bool Has(std::string_view zID) const {
    return zID.size() == 16 ? FSixteen.count(KeyOf(zID)) > 0 : FOther.count(std::string(zID)) > 0;
  }

 private:
  std::unordered_set<TIdKey, TIdKeyHash> FSixteen;
  std::unordered_set<std::string> FOther;
};

// The sums of each document by its id's bytes: expenses, discount and
// settled, each of the supplier side (1000) and of the customer side (2000).
class TDocSums {
 public:
  enum TFigure { cE1000, cE2000, cD1000, cD2000, cY1000, cY2000, cFigures };
  using TSums = std::array<ISuperObject, cFigures>;

  // The sums of the supplier side (zSupplier) and of the customer side.
  void Read(bool zSupplier, bool zCustomer) {
    if (!zSupplier && !zCustomer) return;
    std::vector<std::array<TSqlSum, cFigures>> adding;
    // the sums of the document whose id the row's first column holds
    auto of = [&](sqlite3_stmt* zSt) -> std::array<TSqlSum, cFigures>& {
      size_t& at = Place(BytesOf(zSt, 0));
      if (at == SIZE_MAX) {
        at = adding.size();
        adding.emplace_back();
      }
      return adding[at];
    };
    const std::string codes = zSupplier && zCustomer ? "1201, 2201, 1101, 2101" : zSupplier ? "1201, 1101" : "2201, 2101";
    TIdSet counted;
    SQLiteDB->ForEachRow(FundDocSql(), [&](sqlite3_stmt* zSt) { counted.Add(BytesOf(zSt, 0)); });
    SQLiteDB->ForEachRow(FundEntrySql(codes), [&](sqlite3_stmt* zSt) {
      if (sqlite3_column_type(zSt, 3) == SQLITE_NULL || !counted.Has(BytesOf(zSt, 3))) return;
      const int64_t code = sqlite3_column_int64(zSt, 1);
      const TFigure f = code == 1201 ? cE1000 : code == 2201 ? cE2000 : code == 1101 ? cD1000 : cD2000;
      of(zSt)[f].Add(zSt, 2);
    });
    SQLiteDB->ForEachRow(AppliedEntrySql(), [&](sqlite3_stmt* zSt) {
      // as the view's NOT IN (side + 101, side + 201); the join left out any
      // application without a subject
      const int64_t sbj = sqlite3_column_int64(zSt, 1);
      std::array<TSqlSum, cFigures>& a = of(zSt);
      if (sbj != 1101 && sbj != 1201) a[cY1000].Add(zSt, 2);
      if (sbj != 2101 && sbj != 2201) a[cY2000].Add(zSt, 2);
    });
    FSums.resize(adding.size());
    for (size_t i = 0; i < adding.size(); ++i)
      for (size_t f = 0; f < cFigures; ++f) FSums[i][f] = adding[i][f].Value();
  }
  // The sums of the document whose id's bytes are zID; nullptr when it has none.
  const TSums* Find(std::string_view zID) const {
    if (zID.size() == 16) {
      const auto it = FSixteen.find(KeyOf(zID));
      return it == FSixteen.end() ? nullptr : &FSums[it->second];
    }
    const auto it = FOther.find(std::string(zID));
    return it == FOther.end() ? nullptr : &FSums[it->second];
  }

 private:
  // the place of the document's sums, SIZE_MAX when new
  size_t& Place(std::string_view zID) {
    if (zID.size() == 16) return FSixteen.try_emplace(KeyOf(zID), SIZE_MAX).first->second;
    return FOther.try_emplace(std::string(zID), SIZE_MAX).first->second;
  }
  std::unordered_map<TIdKey, size_t, TIdKeyHash> FSixteen;
  std::unordered_map<std::string, size_t> FOther;
  std::vector<TSums> FSums;
};

}  // namespace

TRPayDB::TSides TRPayDB::ReadSides() {
  TSides sides;
  SQLiteDB->ForEachRow("SELECT re_ID, re_SbjJS FROM " + TSqlMerge::T(diRecordno), [&](sqlite3_stmt* zSt) {
    sides[sqlite3_column_int64(zSt, 0)] = sqlite3_column_int64(zSt, 1);
  });
  return sides;
}

std::string TRPayDB::GetSql(const ISuperObject&, bool zTwoSides) {
  // For the supplier and customer sides the three sums are 0 here and put
  // in from the sums read apart (GetQryData); IFNULL(..., 0) as the view's
  // columns are read, so that a document without entries keeps that 0 (the
  // same integer 0 as the plain 0 where every type read is of those sides).
  auto bySide = [zTwoSides](const char* zViewCol) {
    if (zTwoSides) return std::string("0");
    return std::string("IFNULL(CASE WHEN SR.re_SbjJS IN (1000, 2000) THEN NULL ELSE SR.") + zViewCol + " END, 0)";
  };
  // The ids as stored (a row reads a blob id as its hexadecimal). The
  // partner's id once: "cn_ID" is the same value, added to each row in
  // GetQryData. The partner's names and type are put in from the partners
  // read apart, and a document of no partner left out there (as joining the
  // partner would leave it out).
  return "SELECT SR.fns_SRID AS sr_SRID, SR.fns_TypeID AS sr_TypeID, SR.fns_TypeNM AS sr_TypeNM,"
         " SR.fns_Code AS sr_Code, SR.fns_Date AS sr_Date, SR.fns_SRBrief AS sr_Brief, SR.AffltID AS AffltID,"
         " SR.fns_SRAffltNM AS AffltNM, SR.re_Refund AS re_Refund, SR.re_RP AS re_RP,"
         " SR.sr_CustID AS sr_CustID, '' AS cn_CoName, '' AS cn_Name, '' AS 类别,"
         " IFNULL(SR.fns_Amount, 0) AS Amount, " +
         bySide("fns_AmountE") + " AS AmountE, " + bySide("fns_AmountD") + " AS AmountD, " + bySide("fns_AmountY") +
         " AS AmountY FROM " + TSqlMerge::T(diSRFPay_V) + " AS SR";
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

// The places of the statement's columns that the completion reads, found in
// the first row (every row holds them in the statement's order).
struct TPlaces {
  size_t CustID, Amount, Expense, Discount, Paid, Brief, Code, Date, Type, ID, TypeID;
  explicit TPlaces(const ISuperObject& zRow)
      : CustID(TReportBase::PlaceOf(zRow, col::sr_CustID)), Amount(TReportBase::PlaceOf(zRow, "Amount")),
        Expense(TReportBase::PlaceOf(zRow, "AmountE")), Discount(TReportBase::PlaceOf(zRow, "AmountD")),
        Paid(TReportBase::PlaceOf(zRow, "AmountY")), Brief(TReportBase::PlaceOf(zRow, "sr_Brief")),
        Code(TReportBase::PlaceOf(zRow, col::sr_Code)), Date(TReportBase::PlaceOf(zRow, col::sr_Date)),
        Type(TReportBase::PlaceOf(zRow, col::sr_TypeNM)), ID(TReportBase::PlaceOf(zRow, "sr_SRID")),
        TypeID(TReportBase::PlaceOf(zRow, col::sr_TypeID)) {}
};

}  // namespace

ISuperObject TRPayDB::GetQryData(const TReportSql& zSql, const TSides& zSides, const TIntArr& zTypeIDs) {
  // the sums of the two sides by document, of the sides of the types read
  const TSides& sideOf = zSides;
  bool supplier = false, customer = false;
  for (const int t : zTypeIDs) {
    const auto side = sideOf.find(t);
    supplier = supplier || (side != sideOf.end() && side->second == 1000);
    customer = customer || (side != sideOf.end() && side->second == 2000);
  }
  TDocSums sums;
  sums.Read(supplier, customer);
  // what each row takes as it is read, in the order read: its partner, and
  // for a document of the two sides its sums (nullptr: none) and side
  struct TTaken {
    const TReportPartner* Partner;
    const TDocSums::TSums* Sums;
    bool Supplier;
  };
  std::vector<TTaken> taken;
  TReportPartners partners;
  std::optional<TPlaces> at;
  // the date and code of each row taken as it is read, side by side, for the
  // order (neither is an expression that may be NULL)
  TRowKeys order({col::sr_Date, col::sr_Code});  // ORDER BY SR.fns_Date, SR.fns_Code
  std::string made;
  const ISuperObject rows =
      SQLiteDB->Query(zSql.Text, zSql.Args, cAdded, [&](const ISuperObject& r, sqlite3_stmt* zSt) {
        if (!at) at.emplace(r);
        order.Take(r);
        const TMembers m = r.Members();
        const ISuperObject& cust = m[at->CustID].second;
        const std::string* custText = SuperTextOf(cust);
        TTaken t{partners.Note(custText ? std::string_view(*custText) : std::string_view(made = cust.AsString())),
                 nullptr, false};
        const auto side = sideOf.find(m[at->TypeID].second.AsInteger());
        if (side != sideOf.end() && (side->second == 1000 || side->second == 2000)) {
          t.Supplier = side->second == 1000;
          t.Sums = sums.Find(BytesOf(zSt, static_cast<int>(at->ID)));
        }
        taken.push_back(t);
      });
  if (rows.Length() == 0) return rows;
  partners.Read();
  const std::vector<size_t> read = order.Sort(rows);
  const TShared shared;
  size_t none = 0;  // rows of no partner
  for (size_t i = 0; i < rows.Length(); ++i) {
    const TTaken& t = taken[read[i]];
    const TReportPartner* p = t.Partner && t.Partner->ID ? t.Partner : nullptr;
    if (!p) {
      ++none;
      continue;
    }
    const ISuperObject& r = rows.Elements()[i];
    r.SetO(col::cn_CoName, p->CoName);
    r.SetO(col::cn_Name, p->Name);
    r.SetO("类别", p->Type);
    // a document of the two sides: its sums in place of the statement's 0
    if (t.Sums) {
      const TDocSums::TSums& f = *t.Sums;
      if (const ISuperObject& e = f[t.Supplier ? TDocSums::cE1000 : TDocSums::cE2000]) r.SetO("AmountE", e);
      if (const ISuperObject& d = f[t.Supplier ? TDocSums::cD1000 : TDocSums::cD2000]) r.SetO("AmountD", d);
      if (const ISuperObject& y = f[t.Supplier ? TDocSums::cY1000 : TDocSums::cY2000]) r.SetO("AmountY", y);
    }
    // the members by their places, read after the changes above
    const TMembers m = r.Members();
    const double amount = m[at->Amount].second.AsDouble(), paid = m[at->Paid].second.AsDouble();
    const double due = amount + m[at->Expense].second.AsDouble() - m[at->Discount].second.AsDouble();
    ISuperObject amountValue = shared.AsDouble(m[at->Amount].second);
    ISuperObject dueValue = shared.Figure(due, amountValue);
    ISuperObject openValue = shared.Figure(due - paid, dueValue);
    // nothing settled: 0, as the rounding makes it of any zero
    ISuperObject rate =
        paid == 0 ? shared.Zero : shared.Figure(TFun::RoundFloatEx(TFun::Divided(paid, due, 4) * 100, 2), shared.Zero);
    r.AddMember(col::cn_ID, m[at->CustID].second);
    r.AddMember("往来单位", p->Shown);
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
  }
  if (none == 0) return rows;
  ISuperObject kept = ISuperObject::Array();
  kept.Reserve(rows.Length() - none);
  for (size_t i = 0; i < rows.Length(); ++i)
    if (const TTaken& t = taken[read[i]]; t.Partner && t.Partner->ID) kept.Add(rows.Elements()[i]);
  return kept;
}

ISuperObject TRPayDB::ReadList(const ISuperObject& zQryPam) {
  const TIntArr types = TypeIDs();
  if (types.empty()) return ISuperObject::Array();
  const TSides sides = ReadSides();
  const bool twoSides = std::all_of(types.begin(), types.end(), [&](int t) {
    const auto side = sides.find(t);
    return side != sides.end() && (side->second == 1000 || side->second == 2000);
  });
  TReportSql sql(GetSql(zQryPam, twoSides));
  sql += GetWhere(zQryPam, types);
  // ordered by date and code in GetQryData: a sort of the wide rows by the
  // engine costs more than the read itself
  ISuperObject rows = GetQryData(sql, sides, types);
  if (IsAll(zQryPam)) return rows;
  // a document stays while anything is open, however little
  ISuperObject open = ISuperObject::Array();
  for (const ISuperObject& r : rows)
    if (std::fabs(r.D("未结金额")) > 0.000002) open.Add(r);
  return open;
}
