#include "reports/uReportBase.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <numeric>
#include <stdexcept>
#include <string_view>

#include "core/uColsCmmdt.h"
#include "core/uColsContact.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uSuperObjectText.h"
#include "core/uStockMonth.h"
#include "core/uUserContext.h"
#include "masterdata/uCustP.h"
#include "shell/uUserMain.h"

namespace {

// The query members holding ids that the shared builders read.
constexpr const char* cIdKeys[] = {"CustID", "DepotID", "CmTypeID", "GuyID"};

// A text for LIKE ... ESCAPE '\': the escape character, "%" and "_" stand for themselves.
std::string EscapeLike(const std::string& zText) {
  std::string out;
  out.reserve(zText.size() + 4);
  for (char c : zText) {
    if (c == '\\' || c == '%' || c == '_') out += '\\';
    out += c;
  }
  return out;
}

bool IsHexText(const std::string& zText) {
  if (zText.size() % 2 != 0) return false;
  return std::all_of(zText.begin(), zText.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// Whether the table of zItem holds a row whose key column zKey is the id.
bool HoldsId(TDcItem zItem, const char* zKey, const std::string& zID) {
  return SQLiteDB->QueryRow("SELECT 1 AS N FROM " + TSqlMerge::T(zItem) + " WHERE " + zKey + " = ? LIMIT 1",
                            {TSqlArg::Id(zID)}) != nullptr;
}

}  // namespace

// ============================================================================
// the query

std::string TReportBase::QS(const ISuperObject& zQryPam, std::string_view zKey) {
  return Trim(TJons::S(zQryPam, zKey));
}

std::string TReportBase::DayOf(std::string_view zText) {
  TDateTime d;
  if (TryStrToDate(zText, d) && TFun::IsDateValid(d)) return TFun::DateToStrA(d);
  return TodayText();
}

TReportRange TReportBase::RangeOf(const ISuperObject& zQryPam) {
  TReportRange r;
  r.EDate = DayOf(QS(zQryPam, "EDate"));
  const std::string s = QS(zQryPam, "SDate");
  if (!s.empty()) {
    r.SDate = DayOf(s);
    if (r.SDate > r.EDate) std::swap(r.SDate, r.EDate);
  }
  return r;
}

std::string TReportBase::IdOf(const ISuperObject& zQryPam, std::string_view zKey) {
  const std::string id = QS(zQryPam, zKey);
  if (id.empty()) return "";
  if (!IsHexText(id)) throw EReportQuery("标识不是十六进制：" + std::string(zKey) + "=" + id);
  return TSqlMerge::X(id);
}

TReportCust TReportBase::CustOf(const ISuperObject& zQryPam) {
  TReportCust c;
  const std::string id = QS(zQryPam, "CustID");
  if (id.empty()) return c;
  IdOf(zQryPam, "CustID");  // refuses a text that is no id
  // the kind names the table to look in first; an id held by the other
  // table is that table's (a lookup of one kind always sends "1", also when
  // that kind is the commodity)
  const std::string kind = QS(zQryPam, "CustIdx");
  const bool isCust = kind.empty() || kind == "1"
                          ? HoldsId(diCust, col::cn_ID, id) || !HoldsId(diCmmdt, col::c_ID, id)
                          : !HoldsId(diCmmdt, col::c_ID, id) && HoldsId(diCust, col::cn_ID, id);
  (isCust ? c.CustID : c.CmID) = id;
  return c;
}

void TReportBase::CheckQuery(const ISuperObject& zQryPam) const {
  DateFieldOf(zQryPam);
  for (const char* key : cIdKeys) IdOf(zQryPam, key);
}

std::string TReportBase::DateFieldOf(const ISuperObject& zQryPam) const {
  const std::string f = QS(zQryPam, "DateF");
  if (f.empty()) return f;
  if (std::find(FDateFields.begin(), FDateFields.end(), f) == FDateFields.end())
    throw EReportQuery("日期字段不属于报表" + FClassName + "：" + f);
  return f;
}

// ============================================================================
// builders

void TReportBase::DefWhere(TReportSql& zSql, const ISuperObject&, const std::string& zAlias) {
  zSql += " WHERE " + TSqlMerge::FixWhere(zAlias, false) + " ";
}

void TReportBase::SrWhere(TReportSql& zSql, const std::string& zAndOrOr, bool zIsLine,
                          const ISuperObject& zQryPam) {
  const TReportCust cust = CustOf(zQryPam);
  const std::string custX = cust.CustID.empty() ? "" : TSqlMerge::X(cust.CustID);
  TSqlList fields, values;
  if (zIsLine) {
    const std::string cmX = cust.CmID.empty() ? "" : TSqlMerge::X(cust.CmID);
    fields = {"SR.State", "SRE.State", "SR.sr_Auditing", "SR.sr_CustID", "SRE.sre_CmID", "SRE.sre_DepotID",
              "CM.c_TypeID"};
    values = {"1", "1", "1", custX, cmX, IdOf(zQryPam, "DepotID"), IdOf(zQryPam, "CmTypeID")};
  } else {
    fields = {"SR.State", "SR.sr_Auditing", "SR.sr_CustID"};
    values = {"1", "1", custX};
  }
  TSqlMerge::Part(zSql.Text, fields, values, "AND", true, zAndOrOr);
  LikeWhere(zSql, "AND", "SR.sr_Code", QS(zQryPam, "Code"), true);
}

void TReportBase::CmmdtWhere(TReportSql& zSql, const std::string& zDepotField, const ISuperObject& zQryPam) {
  TSqlMerge::Part(zSql.Text, {"CM.c_ID", zDepotField, "CM.c_TypeID"},
                  {IdOf(zQryPam, "CustID"), IdOf(zQryPam, "DepotID"), IdOf(zQryPam, "CmTypeID")}, "AND", true, "AND");
}

void TReportBase::DateWhere(TReportSql& zSql, const std::string& zAndOrOr, const ISuperObject& zQryPam) const {
  DateRange(zSql, zAndOrOr, zQryPam, TDateKind::Day);
}

void TReportBase::DateWhereT(TReportSql& zSql, const std::string& zAndOrOr, const ISuperObject& zQryPam) const {
  DateRange(zSql, zAndOrOr, zQryPam, TDateKind::Time);
}

void TReportBase::DatePartWhere(TReportSql& zSql, const std::string& zAndOrOr, const ISuperObject& zQryPam) const {
  DateRange(zSql, zAndOrOr, zQryPam, TDateKind::DatePart);
}

void TReportBase::DocWhere(TReportSql& zSql, const ISuperObject& zQryPam, bool zIsLine) const {
  DefWhere(zSql, zQryPam, "SR");
  SrWhere(zSql, "AND", zIsLine, zQryPam);
  DateWhere(zSql, "AND", zQryPam);
}

void TReportBase::BalanceWhere(TReportSql& zSql, const ISuperObject& zQryPam) {
  DefWhere(zSql, zQryPam, "I");
  CmmdtWhere(zSql, "I.DepotID", zQryPam);
  ClosingWhere(zSql, "AND", "I.SRDate", zQryPam);
}

void TReportBase::DateRange(TReportSql& zSql, const std::string& zAndOrOr, const ISuperObject& zQryPam,
                            TDateKind zKind) const {
  std::string f = DateFieldOf(zQryPam);
  if (f.empty() || QS(zQryPam, "SDate").empty()) return;
  const TReportRange r = RangeOf(zQryPam);
  if (zKind == TDateKind::DatePart) f = "SUBSTR(" + f + ", 1, 10)";
  if (zKind == TDateKind::Time)
    zSql += " " + zAndOrOr + " " + f + " BETWEEN '" + r.SDate + " 00:00:00' AND '" + r.EDate + " 23:59:59' ";
  else if (r.SDate == r.EDate)
    zSql += " " + zAndOrOr + " " + f + " = '" + r.SDate + "' ";
  else
    zSql += " " + zAndOrOr + " " + f + " BETWEEN '" + r.SDate + "' AND '" + r.EDate + "' ";
}

void TReportBase::TypeWhere(TReportSql& zSql, const std::string& zAndOrOr, const std::string& zField,
                            const TIntArr& zTypeIDs) {
  const std::vector<int64_t> ids(zTypeIDs.begin(), zTypeIDs.end());
  zSql += " " + TSqlMerge::InList(zField, ids, true, zAndOrOr) + " ";
}

void TReportBase::LikeWhere(TReportSql& zSql, const std::string& zAndOrOr, const std::string& zField,
                            const std::string& zText, bool zIsPrefix) {
  if (zText.empty()) return;
  zSql.Bind(" " + zAndOrOr + " " + zField + " LIKE ? ESCAPE '\\' ",
            (zIsPrefix ? "" : "%") + EscapeLike(zText) + "%");
}

void TReportBase::OpeningWhere(TReportSql& zSql, const std::string& zAndOrOr, const std::string& zDateField,
                               const ISuperObject& zQryPam) {
  const std::string cond = QS(zQryPam, "SDate").empty() ? "0 = 1" : zDateField + " < '" + RangeOf(zQryPam).SDate + "'";
  zSql += " " + zAndOrOr + " " + cond + " ";
}

void TReportBase::ClosingWhere(TReportSql& zSql, const std::string& zAndOrOr, const std::string& zDateField,
                               const ISuperObject& zQryPam) {
  zSql += " " + zAndOrOr + " " + zDateField + " <= '" + RangeOf(zQryPam).EDate + "' ";
}

// ============================================================================
// shared pieces

std::string TReportBase::CmmdtFields() {
  return " HEX(CM.c_ID) AS c_ID, HEX(CM.c_PID) AS c_PID, CM.c_Code AS 商品编号, CM.c_Name, CM.c_Spec, CM.c_PrName,"
         " CM.c_PrValue, CM.c_Units, CM.c_UnitBase, CM.c_UnitBase AS 计量单位, CM.c_UnitIn, CM.c_UnitOut,"
         " CT.ct_Name AS 商品类别 ";
}

std::string TReportBase::CmmdtJoins(const std::string& zCmField, bool zRowsFirst) {
  return std::string(zRowsFirst ? " CROSS JOIN " : " INNER JOIN ") + TSqlMerge::T(diCmmdt) + " AS CM ON CM.c_ID = " + zCmField + " LEFT JOIN " +
         TSqlMerge::T(diCmType) + " AS CT ON CT.ct_ID = CM.c_TypeID ";
}

std::string TReportBase::ProjectFields() {
  if (!IsProOn()) return "";
  return ", HEX(SR.sr_ProjectID) AS sr_ProjectID, PR.pr_BH AS 工程编号, PR.pr_Name AS 工程名称,"
         " HEX(SR.sr_PlanID) AS sr_PlanID, PL.pl_BH AS 计划编号, PL.pl_Name AS 计划名称 ";
}

std::string TReportBase::ProjectJoins() {
  if (!IsProOn()) return "";
  return " LEFT JOIN " + TSqlMerge::T(diProject) + " AS PR ON PR.pr_ID = SR.sr_ProjectID LEFT JOIN " +
         TSqlMerge::T(diPlan) + " AS PL ON PL.pl_ID = SR.sr_PlanID ";
}

namespace {

// "yyyy-mm" of the month after the month of a day or month text.
std::string MonthAfter(const std::string& zDay) {
  int y = std::atoi(zDay.substr(0, 4).c_str()), m = std::atoi(zDay.substr(5, 2).c_str()) + 1;
  if (m > 12) {
    m = 1;
    ++y;
  }
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d", y, m);
  return buf;
}

}  // namespace

TReportSql TReportBase::StockSum(const ISuperObject& zQryPam, bool zIsOpening) {
  const TReportCust cust = CustOf(zQryPam);
  const TSqlList keyValues = {cust.CmID.empty() ? std::string() : TSqlMerge::X(cust.CmID), IdOf(zQryPam, "DepotID")};
  if (zIsOpening && !IsRanged(zQryPam))
    return TReportSql("SELECT I.CmID, I.DepotID, 0 AS InvNum, 0 AS InvAmount FROM " + TSqlMerge::T(diInvEnd_V) +
                      " AS I WHERE 0 = 1");
  // The lines up to the end day (dated before the start day for an
  // opening): the months before the day's month as kept by month, the day's
  // own month up to the day as kept by day; the whole month as kept when no
  // document is dated after the day within it (the usual balance of today).
  const TReportRange range = RangeOf(zQryPam);
  const std::string day = zIsOpening ? range.SDate : range.EDate;
  const std::string upTo = zIsOpening ? " < '" + day + "'" : " <= '" + day + "'";
  const std::string month = day.substr(0, 7), next = MonthAfter(day) + "-01";
  stockmonth::Refresh(*SQLiteDB);
  const bool laterInMonth =
      SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM (SELECT 1 FROM " + TSqlMerge::T(diSR) +
                              " WHERE SUBSTR(sr_Date, 1, 7) = '" + month + "' AND sr_Date " +
                              (zIsOpening ? ">=" : ">") + " '" + day + "' LIMIT 1)",
                          "N") > 0;
  // Services are left out by pair once summed (a commodity's nature is its
  // pairs' alike), not by each kept month or line. The kept months give one
  // row a pair: the balance at the end of its last kept month before the
  // day's month (or up to it), found by its next month (every pair of the
  // book read so, through the index of the book's months by their next month;
  // a named commodity through its own months).
  TReportSql sql("SELECT S.CmID, S.DepotID, S.InvNum, S.InvAmount FROM (SELECT CmID, DepotID, SUM(Num) AS InvNum,"
                 " SUM(Amount) AS InvAmount FROM (SELECT K.im_CmID AS CmID, K.im_DepotID AS DepotID,"
                 " K.im_EndNum AS Num, K.im_EndAmount AS Amount FROM " +
                 std::string(stockmonth::cTable) + " AS K" + (cust.CmID.empty() ? " INDEXED BY ix_i_invmonth_end" : ""));
  DefWhere(sql, zQryPam, "K");
  sql += laterInMonth ? " AND K.im_NextMonth >= '" + month + "' AND K.im_Month < '" + month + "'"
                      : " AND K.im_NextMonth > '" + month + "' AND K.im_Month <= '" + month + "'";
  // Only the commodity and depot the query names: the readers join these
  // sums to lines of them alone.
  TSqlMerge::Part(sql.Text, {"K.im_CmID", "K.im_DepotID"}, keyValues, "AND", true, "AND");
  if (laterInMonth) {
    // the day's month up to the day as kept by day: one row a key and date
    // (a book's through the index of its months' dates, a named commodity's
    // through its key)
    sql += " UNION ALL SELECT Y.id_CmID, Y.id_DepotID, Y.id_Num, Y.id_Amount FROM " + std::string(stockmonth::cDayTable) +
           " AS Y" + (cust.CmID.empty() ? " INDEXED BY ix_i_invday_month" : "");
    DefWhere(sql, zQryPam, "Y");
    TSqlMerge::Part(sql.Text, {"Y.id_CmID", "Y.id_DepotID"}, keyValues, "AND", true, "AND");
    sql += " AND Y.id_Month = '" + month + "' AND Y.id_Date" + upTo;
  }
  sql += ") GROUP BY CmID, DepotID) AS S LEFT JOIN " + TSqlMerge::T(diCmmdt) +
         " AS KM ON KM.c_ID = S.CmID WHERE IFNULL(KM.c_Nature, '') <> '服务'";
  return sql;
}

bool TReportBase::IsRanged(const ISuperObject& zQryPam) {
  return !QS(zQryPam, "DateF").empty() && !QS(zQryPam, "SDate").empty();
}

std::optional<std::pair<std::string, std::string>> TReportBase::WholeMonths(const ISuperObject& zQryPam) {
  if (!IsRanged(zQryPam) || QS(zQryPam, "DateF") != "SR.sr_Date" || !QS(zQryPam, "Code").empty()) return {};
  if (!CustOf(zQryPam).CustID.empty()) return {};
  const TReportRange range = RangeOf(zQryPam);
  if (range.SDate.size() < 10 || range.SDate.compare(8, 2, "01") != 0) return {};
  const std::string from = range.SDate.substr(0, 7), to = range.EDate.substr(0, 7);
  if (SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM (SELECT 1 FROM " + TSqlMerge::T(diSR) +
                              " WHERE SUBSTR(sr_Date, 1, 7) = '" + to + "' AND sr_Date > '" + range.EDate + "' LIMIT 1)",
                          "N") > 0)
    return {};
  return std::make_pair(from, to);
}

// ============================================================================
// running

ISuperObject TReportBase::ExecRows(const TReportSql& zSql, size_t zRoom) {
  return SQLiteDB->Query(zSql.Text, zSql.Args, zRoom);
}

ISuperObject TReportBase::ExecRows(const TReportSql& zSql, size_t zRoom,
                                   const std::function<void(const ISuperObject&)>& zRowMade) {
  return SQLiteDB->Query(zSql.Text, zSql.Args, zRoom,
                         [&](const ISuperObject& zRow, sqlite3_stmt*) { zRowMade(zRow); });
}

size_t TReportBase::PlaceOf(const ISuperObject& zRow, std::string_view zKey) {
  const TMembers m = zRow.Members();
  for (size_t i = 0; i < m.size(); ++i)
    if (m[i].first == zKey) return i;
  throw std::logic_error("report statement without column " + std::string(zKey));
}

namespace {

// Puts the rows in the order of their key texts (k a row, side by side, row
// by row), bytewise, equal rows in their order; the place each row had
// before, by its new place.
std::vector<size_t> OrderRows(const ISuperObject& zRows, const std::vector<std::string_view>& zTexts, size_t k) {
  const size_t n = zRows.Length();
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), size_t{0});
  auto less = [&](size_t x, size_t y) {
    for (size_t i = 0; i < k; ++i)
      if (const int c = zTexts[x * k + i].compare(zTexts[y * k + i]); c != 0) return c < 0;
    return false;
  };
  // Rows mostly come in runs already in order (a statement read by an index
  // of the type and date: one run a type).
  TReportBase::OrderByRuns(order, less);
  if (std::is_sorted(order.begin(), order.end())) return order;  // in order as read
  std::vector<ISuperObject> sorted;
  sorted.reserve(n);
  for (const size_t i : order) sorted.push_back(zRows.Elements()[i]);
  for (size_t i = 0; i < n; ++i) zRows.SetAt(i, std::move(sorted[i]));
  return order;
}

}  // namespace

void TReportBase::SortRows(const ISuperObject& zRows, const std::vector<std::string>& zTextKeys) {
  const size_t n = zRows.Length(), k = zTextKeys.size();
  if (n < 2 || k == 0) return;
  // the key texts of every row side by side, and the rows' places ordered by
  // them; a text member is compared where it lies (the rows outlive the sort),
  // any other member by its member text, kept here
  const TMembers first = zRows.Elements()[0].Members();
  std::vector<size_t> places(k, SIZE_MAX);
  for (size_t i = 0; i < k; ++i)
    for (size_t p = 0; p < first.size(); ++p)
      if (first[p].first == zTextKeys[i]) {
        places[i] = p;
        break;
      }
  std::deque<std::string> made;
  std::vector<std::string_view> texts;
  texts.reserve(n * k);
  for (const ISuperObject& r : zRows) {
    const TMembers m = r.Members();
    for (size_t i = 0; i < k; ++i) {
      const size_t p = places[i];
      // a row whose member of the key stands elsewhere (or nowhere) is read by name
      const ISuperObject* v = p < m.size() && m[p].first == zTextKeys[i] ? &m[p].second : r.Find(zTextKeys[i]);
      if (const std::string* t = v ? SuperTextOf(*v) : nullptr) texts.push_back(*t);
      else texts.push_back(made.emplace_back(v ? v->AsString() : std::string()));
    }
  }
  OrderRows(zRows, texts, k);
}

void TReportBase::TRowKeys::Take(const ISuperObject& zRow) {
  if (FPlaces.empty())
    for (const std::string& key : FKeys) FPlaces.push_back(PlaceOf(zRow, key));
  const TMembers m = zRow.Members();
  for (const size_t p : FPlaces) {
    const ISuperObject& v = m[p].second;
    const size_t at = FText.size();
    if (const std::string* t = SuperTextOf(v)) FText += *t;
    else FText += v.AsString();
    FAt.emplace_back(at, FText.size() - at);
  }
}

std::vector<size_t> TReportBase::TRowKeys::Sort(const ISuperObject& zRows) const {
  const size_t k = FKeys.size();
  if (zRows.Length() < 2 || k == 0) {
    std::vector<size_t> order(zRows.Length());
    std::iota(order.begin(), order.end(), size_t{0});
    return order;
  }
  if (FAt.size() != zRows.Length() * k) throw std::logic_error("report rows sorted by keys not taken from them");
  std::vector<std::string_view> texts;
  texts.reserve(FAt.size());
  for (const auto& [at, len] : FAt) texts.emplace_back(FText.data() + at, len);
  return OrderRows(zRows, texts, k);
}

bool TReportBase::IsProOn() { return UserMainDB && UserMainDB->B_IsPro(); }

// ============================================================================
// row blocks

void TReportBase::SetCustNM(const ISuperObject& zRow, const std::string& zKey) {
  zRow.SetS(zKey, GetCustNM(zRow));
}

void TReportBase::SetCmmdtNM(const ISuperObject& zRow, bool zIsSpec, const std::string& zKey) {
  zRow.SetS(zKey, GetCmmdtNM(zRow, zIsSpec));
}

double TReportBase::UnitPrice(double zAmount, double zNum) { return TFun::Divided(zAmount, zNum, 2); }

void TReportBase::CleanDate(const ISuperObject& zRow, const std::string& zKey) {
  zRow.SetS(zKey, TFun::DateValue(zRow.S(zKey)));
}

void TReportBase::MarkRefund(const ISuperObject& zRow, const std::string& zCodeKey) {
  if (zRow.I("re_Refund") < 0) zRow.SetS(zCodeKey, "退-" + zRow.S(zCodeKey));
}

std::string TReportBase::EndStateText(int zState, const std::string& zVerb) {
  std::string fmt = GetEndStateFmt(zState);
  const size_t at = fmt.find("%s");
  if (at != std::string::npos) fmt.replace(at, 2, zVerb);
  return fmt;
}

std::string TReportBase::TUnitConv::UnitOf(const ISuperObject& zRow, const std::string& zUnitKey) {
  const std::string u = Trim(zRow.S(zUnitKey));
  return u.empty() ? zRow.S(col::c_UnitBase) : u;
}

double TReportBase::TUnitConv::ToUnit(const ISuperObject& zRow, const std::string& zUnit, double zBaseNum) {
  // a commodity without a unit group counts in its base unit (the group of
  // the row before is not its own); the group read again only when it changes
  const std::string units = zRow.S(col::c_Units);
  if (units.empty()) return zBaseNum;
  if (units != FUnit.UnitName()) FUnit.SetUnitName(units);
  const double ratio = FUnit.UnitCount() > 0 ? FUnit.UnitRatio(zUnit) : 0;
  return ratio > 0 ? zBaseNum / ratio : zBaseNum;
}

// ============================================================================
// registry

TReportRegistry& TReportRegistry::Get() {
  static TReportRegistry reg;
  return reg;
}

void TReportRegistry::Add(std::string zName, TFactory zFactory, std::vector<std::string> zDateFields) {
  std::lock_guard<std::mutex> g(FLock);
  FClasses[std::move(zName)] = TEntry{std::move(zFactory), std::move(zDateFields)};
}

void TReportRegistry::Remove(std::string_view zName) {
  std::lock_guard<std::mutex> g(FLock);
  const auto it = FClasses.find(zName);
  if (it != FClasses.end()) FClasses.erase(it);
}

bool TReportRegistry::Has(std::string_view zName) const {
  std::lock_guard<std::mutex> g(FLock);
  return FClasses.find(zName) != FClasses.end();
}

std::vector<std::string> TReportRegistry::Names() const {
  std::lock_guard<std::mutex> g(FLock);
  std::vector<std::string> out;
  for (const auto& [name, e] : FClasses) out.push_back(name);
  return out;
}

std::unique_ptr<TReportBase> TReportRegistry::Create(std::string_view zName) const {
  TEntry e;
  {
    std::lock_guard<std::mutex> g(FLock);
    const auto it = FClasses.find(zName);
    if (it == FClasses.end()) return nullptr;
    e = it->second;
  }
  std::unique_ptr<TReportBase> r = e.Factory();
  r->FClassName = std::string(zName);
  r->FDateFields = std::move(e.DateFields);
  return r;
}
