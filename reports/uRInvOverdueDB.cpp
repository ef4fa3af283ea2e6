/*
 * Lists order lines with the quantity received against them and the days they are late. ReadList
 * takes the side from OrderType, builds one statement from the query's filters, then turns the raw
 * figures of each row into display values in place. Delivery totals and the partner's late counts
 * are joined on the left, so a line without deliveries or a partner without counts still appears.
 * DaysLate does the day arithmetic apart from any report instance.
 */
#include "reports/uRInvOverdueDB.h"

#include <algorithm>

#include "core/uColsCmmdt.h"
#include "core/uColsContact.h"
#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "reports/uRProfitDB.h"

long long TRInvOverdueDB::DaysLate(const std::string& zArDate, const std::string& zRecDate) {
  const std::string rec = DayOf(zRecDate), plan = DayOf(zArDate);
  // Both dates are cut to whole numbers before subtracting, so a time of day cannot shift the
  // count. Planned on the 10th and received on the 15th gives 5; received on the 8th gives -2,
  // which the max below turns into 0.
  const long long days = static_cast<long long>(TFun::StrToDateA(rec)) - static_cast<long long>(TFun::StrToDateA(plan));
  return std::max(0LL, days);
}

ISuperObject TRInvOverdueDB::ReadList(const ISuperObject& zQryPam) {
  const int type = OrderType();
  if (type == 0) return ISuperObject::Array();
  TReportSql sql(
      "SELECT HEX(CN.cn_ID) AS cn_ID, CN.cn_Name AS cn_Name, CN.cn_CoName AS cn_CoName, SR.sr_Code AS sr_Code,"
      " SR.sr_IsEnd AS sr_IsEnd, SR.sr_Date AS sr_Date, SR.sr_ArDate AS sr_ArDate, CM.c_Name AS c_Name,"
      " CM.c_PrName AS c_PrName, CM.c_Units AS c_Units, CM.c_UnitBase AS c_UnitBase, CM.c_PrValue AS c_PrValue, CM.c_Spec AS c_Spec, SRE.sre_Units AS sre_Units,"
      " SRE.sre_Unit AS sre_Unit, SRE.sre_Num AS sre_Num, DE.dp_Name AS dp_Name, SRP.CountNum AS RecCount,"
      " SRP.MaxDate AS RecDate, SRP.SumNum AS BNum, CNZ.Num AS Num, CNZ.NumE AS NumE, CNZ.NumESum AS NumESum"
      " FROM " + TSqlMerge::T(diSR) + " AS SR INNER JOIN " + TSqlMerge::T(diSRE) +
      " AS SRE ON SRE.sre_SRID = SR.sr_ID INNER JOIN " + TSqlMerge::T(diCust) +
      " AS CN ON CN.cn_ID = SR.sr_CustID INNER JOIN " + TSqlMerge::T(diCmmdt) +
      " AS CM ON CM.c_ID = SRE.sre_CmID INNER JOIN " + TSqlMerge::T(diDepot) +
      " AS DE ON DE.dp_ID = SR.sr_DepotID LEFT JOIN " + TSqlMerge::T(diOrderEnd) +
      " AS SRP ON SRP.sre_PurEID = SRE.sre_ID LEFT JOIN " + TSqlMerge::T(diCustDefSum) +
      " AS CNZ ON CNZ.cnz_CustID = CN.cn_ID AND CNZ.UserCode = SR.UserCode AND CNZ.AccBookID = SR.AccBookID");
  // DefWhere goes first because the conditions appended after it all start with AND.
  DefWhere(sql, zQryPam, "SR");
  DateWhere(sql, "AND", zQryPam);
  sql += " AND CN.cn_System = 0 AND SR.sr_Auditing = 1 AND SR.State = 1 AND SRE.State = 1";
  TSqlMerge::Part(sql.Text, {"CN.cn_TypeID", "SR.sr_GuyID"}, {IdOf(zQryPam, "CustType"), IdOf(zQryPam, "GuyID")},
                  "AND", true, "AND");
  // A NULL or empty planned date fails this comparison, so orders without one drop out.
  sql += " AND SR.sr_ArDate > '2010-01-01'";
  TypeWhere(sql, "AND", "SR.sr_TypeID", {type});
  const std::string end = QS(zQryPam, "IsEnd");
  // 1 takes states 0 and 1 together and so includes what 2 selects; a value other than 1, 2 or 3
  // leaves the state unfiltered.
  if (end == "1") sql += " AND SR.sr_IsEnd IN (0, 1)";
  if (end == "2") sql += " AND SR.sr_IsEnd = 1";
  if (end == "3") sql += " AND SR.sr_IsEnd = 2";
  sql += " ORDER BY CN.cn_Name, CN.cn_ID, SR.sr_Code, SRE.sre_ID";
  ISuperObject rows = ExecRows(sql);
  const std::string verb = type == 201 ? "发" : "到";
  TUnit unit;
  for (const ISuperObject& r : rows) {
    // the line's unit group, the commodity's for a line that keeps none
    std::string units = r.S(col::sre_Units);
    if (units.empty()) units = r.S(col::c_Units);
    if (units.empty()) units = r.S(col::c_UnitBase);
    // One unit object serves all rows, so the row's group must be loaded before the base caption
    // or a conversion is asked for.
    unit.NameToUnitInfo(units);
    SetCustNM(r, col::cn_Name);
    SetCmmdtNM(r, true, col::c_Name);
    std::string unitName = r.S(col::sre_Unit);
    if (unitName.empty()) unitName = unit.GetBaseUnitCaption();
    // a unit the group does not know shows the base unit
    std::string got = unit.CnvBaseToNumD(unitName, r.D("BNum"), true);
    if (got.empty()) got = unit.CnvBaseToNumD(unit.GetBaseUnitCaption(), r.D("BNum"), true);
    r.SetS("RecNum", got);
    const long long num = r.I("Num");
    // The test on num keeps a zero count out of the rate; such a partner shows "--".
    r.SetS("cn_Default", num > 0 ? TRProfitDB::RateText(r.D("NumE"), static_cast<double>(num)) : std::string("--"));
    // late by the last delivery when fully delivered, else up to today
    const std::string rec = r.I(col::sr_IsEnd) == 2 ? r.S("RecDate") : std::string();
    r.SetI("DefDayNum", DaysLate(r.S(col::sr_ArDate), rec));
    r.SetS("IsEnd", EndStateText(static_cast<int>(r.I(col::sr_IsEnd)), verb));
  }
  return rows;
}
