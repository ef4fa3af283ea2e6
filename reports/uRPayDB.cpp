#include "reports/uRPayDB.h"

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/uColsContact.h"
#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uSuperObjectText.h"
#include "masterdata/uCustP.h"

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
std::string FundSumSql() {
  return "SELECT HEX(e.fne_SRID) AS ID, SUM(CASE WHEN e.fne_SbjCode = 1201 THEN e.fne_Money END) AS E1000,"
         " SUM(CASE WHEN e.fne_SbjCode = 2201 THEN e.fne_Money END) AS E2000,"
         " SUM(CASE WHEN e.fne_SbjCode = 1101 THEN e.fne_Money END) AS D1000,"
         " SUM(CASE WHEN e.fne_SbjCode = 2101 THEN e.fne_Money END) AS D2000 FROM " +
         TSqlMerge::T(diFnE) + " AS e INNER JOIN " + TSqlMerge::T(diFn) +
         " AS f ON f.fn_ID = e.fne_FNID WHERE e.State = 1 AND f.State = 1 AND f.fn_IsSR = 2 GROUP BY e.fne_SRID";
}

std::string AppliedSumSql() {
  return "SELECT HEX(ce.fce_FCID) AS ID,"
         " SUM(CASE WHEN ce.fce_SbjID NOT IN (1101, 1201) THEN -ce.fce_Amount * sc.sc_Coe END) AS Y1000,"
         " SUM(CASE WHEN ce.fce_SbjID NOT IN (2101, 2201) THEN -ce.fce_Amount * sc.sc_Coe END) AS Y2000 FROM " +
         TSqlMerge::T(diFnCe) + " AS ce INNER JOIN " + TSqlMerge::T(diSbjcode) +
         " AS sc ON sc.sc_ID = ce.fce_SbjID WHERE ce.State = 1 GROUP BY ce.fce_FCID";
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

// The sums of each document (by its id in hexadecimal): the columns after
// the id, in their order. Found by a row's id text where it lies.
struct TIdHash {
  using is_transparent = void;
  size_t operator()(std::string_view zId) const noexcept { return std::hash<std::string_view>{}(zId); }
};
using TDocSums = std::unordered_map<std::string, std::vector<ISuperObject>, TIdHash, std::equal_to<>>;

TDocSums ReadSums(const std::string& zSql) {
  TDocSums sums;
  SQLiteDB->ForEachRow(zSql, [&](sqlite3_stmt* zSt) {
    const unsigned char* id = sqlite3_column_text(zSt, 0);
    if (!id) return;
    std::vector<ISuperObject>& v = sums[std::string(reinterpret_cast<const char*>(id))];
    const int cols = sqlite3_column_count(zSt);
    for (int c = 1; c < cols; ++c) v.push_back(SumOf(zSt, c));
  });
  return sums;
}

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

// A figure of the statement as a number member: the same value when it is a
// number with a fraction (values never change in place), else made one.
ISuperObject AsDouble(const ISuperObject& zValue) {
  return zValue.DataType() == stDouble ? zValue : ISuperObject::Double(zValue.AsDouble());
}

ISuperObject AsString(const ISuperObject& zValue) {
  return zValue.DataType() == stString ? zValue : ISuperObject::String(zValue.AsString());
}

}  // namespace

ISuperObject TRPayDB::GetQryData(const TReportSql& zSql) {
  ISuperObject rows = ExecRows(zSql, cAdded);
  SortRows(rows, {col::sr_Date, col::sr_Code});  // ORDER BY SR.fns_Date, SR.fns_Code
  if (rows.Length() == 0) return rows;
  // the side of each record type, and the sums of the two sides by document
  std::unordered_map<int64_t, int64_t> sideOf;
  SQLiteDB->ForEachRow("SELECT re_ID, re_SbjJS FROM " + TSqlMerge::T(diRecordno), [&](sqlite3_stmt* zSt) {
    sideOf[sqlite3_column_int64(zSt, 0)] = sqlite3_column_int64(zSt, 1);
  });
  const TDocSums fund = ReadSums(FundSumSql()), applied = ReadSums(AppliedSumSql());
  // every row holds the statement's columns in its order: their places once
  const ISuperObject& first = rows.Elements()[0];
  const size_t custID = PlaceOf(first, col::sr_CustID), amountAt = PlaceOf(first, "Amount"),
               expenseAt = PlaceOf(first, "AmountE"), discountAt = PlaceOf(first, "AmountD"),
               paidAt = PlaceOf(first, "AmountY"), briefAt = PlaceOf(first, "sr_Brief"),
               codeAt = PlaceOf(first, col::sr_Code), dateAt = PlaceOf(first, col::sr_Date),
               typeAt = PlaceOf(first, col::sr_TypeNM), idAt = PlaceOf(first, "sr_SRID"),
               typeIDAt = PlaceOf(first, col::sr_TypeID);
  for (const ISuperObject& r : rows) {
    // the members by their places, read afresh after each change (adding
    // members may move them)
    const std::vector<TSuperMember>& m = r.Members();
    // a document of the two sides: its sums in place of the statement's 0
    const auto side = sideOf.find(m[typeIDAt].second.AsInteger());
    if (side != sideOf.end() && (side->second == 1000 || side->second == 2000)) {
      const bool supplier = side->second == 1000;
      const std::string* idText = SuperTextOf(m[idAt].second);
      const std::string idMade = idText ? std::string() : m[idAt].second.AsString();
      const std::string_view id = idText ? std::string_view(*idText) : std::string_view(idMade);
      if (const auto f = fund.find(id); f != fund.end()) {
        if (const ISuperObject& e = f->second[supplier ? 0 : 1]) r.SetO("AmountE", e);
        if (const ISuperObject& d = f->second[supplier ? 2 : 3]) r.SetO("AmountD", d);
      }
      if (const auto a = applied.find(id); a != applied.end())
        if (const ISuperObject& y = a->second[supplier ? 0 : 1]) r.SetO("AmountY", y);
    }
    const double amount = m[amountAt].second.AsDouble(), paid = m[paidAt].second.AsDouble();
    const double due = amount + m[expenseAt].second.AsDouble() - m[discountAt].second.AsDouble();
    ISuperObject name = ISuperObject::String(GetCustNM(r));
    r.AddMember(col::cn_ID, m[custID].second);
    r.AddMember("往来单位", std::move(name));
    r.AddMember("应结金额", ISuperObject::Double(due));
    r.AddMember("未结金额", ISuperObject::Double(due - paid));
    r.AddMember("单据金额", AsDouble(m[amountAt].second));
    r.AddMember("费用金额", AsDouble(m[expenseAt].second));
    r.AddMember("折扣金额", AsDouble(m[discountAt].second));
    r.AddMember("已结金额", AsDouble(m[paidAt].second));
    r.AddMember("结款比率", ISuperObject::Double(TFun::RoundFloatEx(TFun::Divided(paid, due, 4) * 100, 2)));
    r.AddMember("概略", AsString(m[briefAt].second));
    r.AddMember("单号", AsString(m[codeAt].second));
    r.AddMember("日期", AsString(m[dateAt].second));
    r.AddMember("单据类型", AsString(m[typeAt].second));
  }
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
