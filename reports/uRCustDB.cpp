/*
 * Builds the customer-relations lists (new customers or suppliers, communication records, deal
 * analysis) and registers them by name. A querying ReadList grows one SQL text step by step:
 * select and joins first, then the conditions, then grouping or order, so the order of the appends
 * is the order of the statement. The rows that come back are changed in place into display text,
 * with phones masked, marks turned into image names and lengths given a unit. The small helpers at
 * the top serve several of these lists, and DealSpaceText turns a customer's deal times into an
 * average interval.
 */
#include "reports/uRCustDB.h"

#include <algorithm>
#include <cmath>

#include "core/uColsContact.h"
#include "core/uColsCrm.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uTypeUnits.h"
#include "core/uUserContext.h"
#include "crm/uCrmCommDBSave.h"
#include "reports/uRProductionDB.h"

namespace {

std::string T(TDcItem zItem) { return TSqlMerge::T(zItem); }

// " AND" the literal search of "TlpNum" over the fields; nothing for no text.
void SearchWhere(TReportSql& zSql, const ISuperObject& zQryPam, const std::vector<std::string>& zFields) {
  const std::string cond = CustLikeAny(zFields, TReportBase::QS(zQryPam, "TlpNum"));
  // The text starts with AND, so the caller must have opened the WHERE clause before, which
  // DefWhere does for the callers here.
  if (!cond.empty()) zSql += " AND " + cond + " ";
}

// " AND" the equalities of a person: valid, and each id of the query on its
// column (an empty id drops out).
void PersonWhere(TReportSql& zSql, const std::string& zStateField, const TSqlList& zFields, const TSqlList& zValues) {
  // Fields and values pair up by position, so both lists must have the same length and order. The
  // state condition goes in front of both at once to keep them in step.
  TSqlList fields{zStateField}, values{"1"};
  fields.insert(fields.end(), zFields.begin(), zFields.end());
  values.insert(values.end(), zValues.begin(), zValues.end());
  TSqlMerge::Part(zSql.Text, fields, values, "AND", true, "AND");
}

// Reports mask the phone whatever the user's rights.
std::string MaskedPhone(const std::string& zPhone) { return TFun::RepSubStr(zPhone, "****", 4, "--"); }

// The mark image of a mark: picture n - 1 of the mark list (mark 0: none).
std::string SignImage(int64_t zSign) { return "&sgn" + std::to_string(zSign - 1); }

std::string UnTyped(const std::string& zTypeNM) { return zTypeNM.empty() ? "未分类" : zTypeNM; }

// The date part of a day or a day and a time, when it reads as a date.
bool DayOfText(const std::string& zText, TDateTime& zDay) {
  // Cutting the time off makes distances count calendar days: 23:50 and 00:10 of the next day are
  // one day apart, two times of one day none. The length is tested first, so a short or empty text
  // is refused before it is parsed.
  return zText.size() >= 10 && TryStrToDate(zText.substr(0, 10), zDay) && TFun::IsDateValid(zDay);
}

// An empty list gives no pieces at all, while empty pieces inside a list are kept: "a,,b" gives
// "a", "" and "b". The length test in the loop also admits the position just after a final comma,
// which gives one last empty piece.
std::vector<std::string> SplitComma(const std::string& zList) {
  std::vector<std::string> out;
  size_t from = 0;
  while (from <= zList.size() && !zList.empty()) {
    const size_t at = zList.find(',', from);
    out.push_back(zList.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return out;
}

}  // namespace

// Averages the days between neighbouring times, starting from zFrom. From 2025-01-01 with deals on
// 01-11, 01-11 and 01-16 the distances are 10, 0 and 5; the zero is not counted, so 15 / 2 gives
// "7天". The list is taken by value because it is sorted here.
std::string DealSpaceText(const std::string& zFrom, std::vector<std::string> zTimes) {
  // the texts "yyyy-mm-dd hh:nn:ss" sort as the times they are
  std::sort(zTimes.begin(), zTimes.end());
  long long sum = 0, gaps = 0;
  std::string prev = zFrom;
  for (const std::string& t : zTimes) {
    TDateTime a = 0, b = 0;
    if (DayOfText(prev, a) && DayOfText(t, b)) {
      // The start may lie after the first deal; the absolute value counts that distance as
      // positive too.
      const long long days = std::llround(std::fabs(b - a));
      if (days > 0) {
        sum += days;
        ++gaps;
      }
    }
    // Moves on even when the text was no date, so both distances that touch an unreadable time
    // drop out instead of being bridged.
    prev = t;
  }
  // Without a counted distance there is nothing to divide by, hence "--". The division is
  // whole-numbered and drops the fraction.
  return gaps == 0 ? "--" : std::to_string(sum / gaps) + "天";
}

// ============================================================================
// new customers and suppliers

ISuperObject TRCuSpNewNumDB::ReadList(const ISuperObject& zQryPam) {
  TReportSql sql(
      "SELECT HEX(Cn.cn_ID) AS cn_ID, Cn.cn_Sign, CnT.ct_Name AS cn_TypeNM, Cn.cn_Code, Cn.cn_Name, Cn.cn_Sex,"
      " Cn.cn_CoName, CnE.cne_Prv, CnE.cne_City, CnE.cne_PhnNum, CnE.cne_WeChat, CnS.ct_Name AS cre_SourceNM,"
      " CnE.cne_CCount, CnG.cn_Name AS cne_UserNM, CnE.cne_Node, CnE.cne_CTime, CnE.cne_ZTime, Cn.cn_System,"
      " Cn.State FROM " +
      T(diCust) + " AS Cn INNER JOIN " + T(diCustE) + " AS CnE ON CnE.cne_ID = Cn.cn_ID LEFT JOIN " + T(diCuSuType) +
      " AS CnT ON CnT.ct_ID = Cn.cn_TypeID LEFT JOIN " + T(diCrmSource) + " AS CnS ON CnS.ct_ID = CnE.cne_Source" +
      " LEFT JOIN " + T(diCust) + " AS CnG ON CnG.cn_ID = CnE.cne_UserID");
  // The select ends after its joins, so DefWhere has to come first; the conditions after it are
  // joined on with AND.
  DefWhere(sql, zQryPam, "Cn");
  DatePartWhere(sql, "AND", zQryPam);
  SearchWhere(sql, zQryPam, {"Cn.cn_Abbr", "CnE.cne_TlpNum", "CnE.cne_PhnNum", "Cn.cn_Name"});
  PersonWhere(sql, "Cn.State", {"CnE.cne_UserID", "Cn.cn_TypeID"}, {IdOf(zQryPam, "CustID"), IdOf(zQryPam, "CnTypeID")});
  // The two flags are tested separately, so a partner that is both customer and supplier can
  // appear in both lists.
  sql += FIsCust ? " AND Cn.cn_IsCust = 1 AND Cn.cn_System = 0" : " AND Cn.cn_IsSupp = 1 AND Cn.cn_System = 0";
  sql += " ORDER BY CnE.cne_CTime ASC";
  ISuperObject rows = ExecRows(sql, 1);
  for (const ISuperObject& r : rows) {
    r.SetS(col::cn_SignNM, SignImage(TJons::IV(r, col::cn_Sign)));
    r.SetS(col::cne_PhnNum, MaskedPhone(TJons::S(r, col::cne_PhnNum)));
    // the system partners are left out above; the name stays for their rows
    if (TJons::S(r, col::cn_TypeNM).empty())
      r.SetS(col::cn_TypeNM, TJons::IV(r, col::cn_System) == 1 ? "系统默认" : "未分类");
  }
  return rows;
}

// ============================================================================
// communication records

ISuperObject TRCustCommDB::ReadList(const ISuperObject& zQryPam) {
  // Read once and applied to both halves of the union below, so customers and resources are
  // narrowed by the same owner and level.
  const std::string owner = IdOf(zQryPam, "CustID"), level = IdOf(zQryPam, "LevelID");
  // the persons: customers, and the resources not yet turned into customers
  // (a converted resource keeps its id as the customer's, so it is listed once)
  TReportSql persons(
      "SELECT Cn.cn_ID AS ID, '老客户' AS TypeNM, Cn.cn_Sign AS Sign, Cn.cn_Name AS Name, Cn.cn_CoName AS CoName,"
      " CnE.cne_Prv AS Prv, CnE.cne_City AS City, CnE.cne_PhnNum AS PhnNum, CnE.cne_CTime AS CTime,"
      " CnG.cn_Name AS UserNM, Cn.State, CnE.cne_CCount AS CCount FROM " +
      T(diCust) + " AS Cn INNER JOIN " + T(diCustE) + " AS CnE ON CnE.cne_ID = Cn.cn_ID LEFT JOIN " + T(diCust) +
      " AS CnG ON CnG.cn_ID = CnE.cne_UserID");
  DefWhere(persons, zQryPam, "Cn");
  SearchWhere(persons, zQryPam, {"Cn.cn_Abbr", "CnE.cne_TlpNum", "CnE.cne_PhnNum", "Cn.cn_Name"});
  PersonWhere(persons, "Cn.State", {"CnE.cne_UserID", "CnE.cne_LevelID"}, {owner, level});
  // UNION ALL matches columns by position and takes their names from the first half. A column
  // added to one select must be added at the same place in the other.
  persons += " AND Cn.cn_IsCust = 1 UNION ALL ";
  persons +=
      "SELECT Cn.crn_ID AS ID, '' AS TypeNM, Cn.crn_Sign AS Sign, Cn.crn_Name AS Name, Cn.crn_CoName AS CoName,"
      " Cn.crn_Prv AS Prv, Cn.crn_City AS City, Cn.crn_PhnNum AS PhnNum, Cn.crn_CTime AS CTime,"
      " CnG.cn_Name AS UserNM, Cn.State, Cn.crn_CCount AS CCount FROM " +
      T(diCrmCust) + " AS Cn LEFT JOIN " + T(diCust) + " AS CnG ON CnG.cn_ID = Cn.crn_UserID";
  DefWhere(persons, zQryPam, "Cn");
  SearchWhere(persons, zQryPam, {"Cn.crn_Abbr", "Cn.crn_TlpNum", "Cn.crn_PhnNum", "Cn.crn_Name"});
  PersonWhere(persons, "Cn.State", {"Cn.crn_UserID", "Cn.crn_LevelID"}, {owner, level});
  // UNION ALL removes no duplicates; this condition is what keeps a converted resource from
  // joining its communications a second time.
  persons += " AND Cn.crn_IsCust = 0";

  TReportSql sql(
      "SELECT HEX(CR.ID) AS ID, HEX(Cm.crc_ID) AS crc_ID, CR.TypeNM, CR.Sign, CR.Name, CR.CoName, CR.Prv, CR.City,"
      " CR.PhnNum, CR.CTime, CR.UserNM, Cm.State, CR.CCount, Cm.crc_Time, Cm.crc_Init, Cm.crc_Type,"
      " Cm.crc_TimeLen, Cm.crc_keyword, Cm.crc_IsDeal, OL.ct_Name AS OLevel, NL.ct_Name AS NLevel FROM " +
      T(diCrmComm) + " AS Cm INNER JOIN (");
  sql += persons;
  sql += ") AS CR ON CR.ID = Cm.crc_CRNID LEFT JOIN " + T(diCrmLvl) + " AS OL ON OL.ct_ID = Cm.crc_OLevelID LEFT JOIN " +
         T(diCrmLvl) + " AS NL ON NL.ct_ID = Cm.crc_NLevelID WHERE Cm.State = 1";
  // Applied to the outer query, whose WHERE is already open, and not inside the union of persons.
  DateWhereT(sql, "AND", zQryPam);
  // Keeps the records of one person together, oldest first.
  sql += " ORDER BY CR.ID, Cm.crc_Time ASC";
  ISuperObject rows = ExecRows(sql, 3);
  for (const ISuperObject& r : rows) {
    r.SetS("SignNM", SignImage(TJons::IV(r, "Sign")));
    r.SetS("PhnNum", MaskedPhone(TJons::S(r, "PhnNum")));
    r.SetS("IsDeal", TJons::IV(r, col::crc_IsDeal) == 1 ? "是" : "");
    const std::string oldLevel = TJons::S(r, "OLevel"), newLevel = TJons::S(r, "NLevel");
    // A change from A to B reads "A>B". With no old level, or the same one, only the new level is
    // shown.
    r.SetS("LevelNM", !oldLevel.empty() && oldLevel != newLevel ? oldLevel + ">" + newLevel : newLevel);
    // Replaces the stored length under its own key, so later code reading this column gets the
    // text in minutes.
    r.SetS(col::crc_TimeLen, std::to_string(CommLenMinutes(TJons::S(r, col::crc_TimeLen))) + "分");
    r.SetS("StateNM", InvStateText(TJons::IV(r, "State")));
  }
  return rows;
}

// ============================================================================
// deal analysis

ISuperObject TRCustDealDB::ReadList(const ISuperObject& zQryPam) {
  // The oldest open receivable is read per customer apart from the deal
  // records: joined beside them, every open item would repeat every deal.
  TReportSql sql(
      "SELECT HEX(Cn.cn_ID) AS cn_ID, Cn.cn_Sign, CnT.ct_Name AS cn_TypeNM, CnO.ct_Name AS cne_SourceNM, Cn.cn_Code,"
      " Cn.cn_Name, Cn.cn_Sex, Cn.cn_CoName, CnE.cne_Prv, CnE.cne_City, CnE.cne_PhnNum, CnE.cne_WeChat, Cn.cn_FcAP,"
      " Cn.cn_FcAR, (SELECT MIN(CnR.fc_Date) FROM " +
      T(diCustRP) + " AS CnR WHERE CnR.fc_CustID = Cn.cn_ID AND " + TSqlMerge::FixWhere("CnR", false) +
      ") AS RPMaxLen, group_concat(CnC.crc_Time) AS DealSpace, SUM(CnC.crc_IsDeal) AS DealCount, CnE.cne_ZTime,"
      " MAX(CnC.crc_Time) AS NewDealTime, CnE.cne_CCount AS CommCount, CnE.cne_CTimeAvgLen AS CommAvgLen,"
      " CnG.cn_Name AS cne_UserNM, Cn.State FROM " +
      T(diCust) + " AS Cn INNER JOIN " + T(diCustE) + " AS CnE ON CnE.cne_ID = Cn.cn_ID INNER JOIN " + T(diCrmComm) +
      " AS CnC ON CnC.crc_CRNID = Cn.cn_ID LEFT JOIN " + T(diCuSuType) + " AS CnT ON CnT.ct_ID = Cn.cn_TypeID" +
      " LEFT JOIN " + T(diCrmSource) + " AS CnO ON CnO.ct_ID = CnE.cne_Source LEFT JOIN " + T(diCust) +
      " AS CnG ON CnG.cn_ID = CnE.cne_UserID");
  DefWhere(sql, zQryPam, "Cn");
  // These conditions act before the grouping, so the deal count, the latest deal and the list of
  // deal times cover only the records that pass. The subquery for the oldest receivable has its
  // own conditions and is not narrowed by them.
  DateWhereT(sql, "AND", zQryPam);
  SearchWhere(sql, zQryPam, {"Cn.cn_Abbr", "CnE.cne_TlpNum", "CnE.cne_PhnNum", "Cn.cn_Name"});
  PersonWhere(sql, "Cn.State", {"CnE.cne_UserID", "Cn.cn_TypeID"}, {IdOf(zQryPam, "CustID"), IdOf(zQryPam, "CnTypeID")});
  // only valid deal records are joined: a customer is listed after a deal
  sql += " AND Cn.cn_IsCust = 1 AND Cn.cn_System = 0 AND CnC.crc_IsDeal = 1 AND CnC.State = 1";
  // The join yields one row per deal, and the grouping folds them into one per customer. Plain
  // columns of the select are repeated here, so a new one belongs in both places. The id after the
  // name gives customers of one name a fixed order.
  sql +=
      " GROUP BY Cn.cn_ID, Cn.cn_Sign, CnT.ct_Name, CnO.ct_Name, Cn.cn_Code, Cn.cn_Name, Cn.cn_CoName, Cn.cn_Sex,"
      " CnE.cne_Prv, CnE.cne_City, CnE.cne_PhnNum, CnE.cne_WeChat, Cn.cn_FcAP, Cn.cn_FcAR, CnE.cne_ZTime,"
      " CnE.cne_CCount, CnE.cne_CTimeAvgLen, Cn.State, CnG.cn_Name ORDER BY Cn.cn_Name, Cn.cn_ID";
  ISuperObject rows = ExecRows(sql, 1);
  // Taken once before the loop, so that every row is measured against the same day.
  const std::string today = TodayText();
  for (const ISuperObject& r : rows) {
    r.SetS(col::cn_SignNM, SignImage(TJons::IV(r, col::cn_Sign)));
    r.SetS(col::cne_PhnNum, MaskedPhone(TJons::S(r, col::cne_PhnNum)));
    r.SetS(col::cn_TypeNM, UnTyped(TJons::S(r, col::cn_TypeNM)));
    // group_concat promises no order here, which is why DealSpaceText sorts the pieces. The first
    // distance runs from cne_ZTime to the earliest deal in the list.
    r.SetS("DealSpace", DealSpaceText(TJons::S(r, col::cne_ZTime), SplitComma(TJons::S(r, "DealSpace"))));
    // the average is stored in minutes, and shown so
    const double avg = TJons::DV(r, "CommAvgLen");
    // Rounds up to whole minutes: 12.3 gives 13. The small subtraction keeps a value such as
    // 12.0000000001, whole but for float noise, at 12.
    r.SetS("CommAvgLen", std::to_string(static_cast<long long>(std::ceil(avg - 1e-9))) + "分");
    // Only a receivable balance above zero shows a period; at zero or below the column reads "--",
    // even if the subquery found an open item.
    const bool owes = TFun::EqualFloat(TJons::DV(r, col::cn_FcAR), 0) > 0;
    r.SetS("RPMaxLen", owes ? ProjectPeriodText(TJons::S(r, "RPMaxLen"), today) : std::string("--"));
  }
  return rows;
}

// ============================================================================
// resource sources

ISuperObject TRCustSourceDB::ReadList(const ISuperObject&) { return ISuperObject::Array(); }

// ============================================================================

void RegisterCrmReports() {
  TReportRegistry& reg = ReportRegistry();
  reg.Register<TRCustNewNumDB>(TRCustNewNumDB::cName, {TRCustNewNumDB::cDateF});
  // Shares the date field of the customer list, so a change to that constant affects both
  // registrations.
  reg.Register<TRSuppNewNumDB>(TRSuppNewNumDB::cName, {TRCustNewNumDB::cDateF});
  reg.Register<TRCustCommDB>(TRCustCommDB::cName, {TRCustCommDB::cDateF});
  reg.Register<TRCustDealDB>(TRCustDealDB::cName, {TRCustDealDB::cDateF});
  reg.Register<TRCustSourceDB>(TRCustSourceDB::cName);
}
