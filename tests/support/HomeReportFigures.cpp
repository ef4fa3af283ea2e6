/*
 * Reads the home page's indicators and the matching reports through DataPostEx, and pairs each
 * figure with the sum of one report column. A table row names both sides of a pair and its
 * tolerance; the report rows are filtered, then summed, and the pair goes out in table order. A
 * refused report travels as a nil object, becomes NaN in the sum and so fails the comparison,
 * while a report with no rows sums to 0 and can agree with a home figure of 0.
 */
#include "HomeReportFigures.h"

#include <cmath>
#include <limits>
#include <map>

#include "core/uDataPostEx.h"
#include "core/uSuperObject.h"
#include "core/uUserContext.h"

namespace homereports {

namespace {

ISuperObject Indicators(const std::string& zS, const std::string& zE) {
  ISuperObject q = ISuperObject::Object();
  q.SetI("HWTTyep", 1);
  q.SetI("TypeID", (1 << 27) - 1);
  q.SetS("SDate", zS);
  q.SetS("EDate", zE);
  return DataPostEx.Exe("HomeDBRead", "ExHomeData", q, false, false);
}

// The report's rows for the range on zDateF (none: no range), without the
// journal's openings ("期初"); an invalid answer as no array.
ISuperObject Report(const char* zClass, const char* zDateF, const std::string& zS, const std::string& zE) {
  ISuperObject q = ISuperObject::Object();
  q.SetS("Class", zClass);
  if (zDateF) {
    q.SetS("DateF", zDateF);
    q.SetS("SDate", zS);
    q.SetS("EDate", zE);
  }
  const ISuperObject rows = DataPostEx.Exe("ReportDB", "ExReadList", q, false, false);
  // Nil rather than an empty array, so that Sum can tell a refusal from a period without rows.
  if (!rows.IsArray()) return ISuperObject();
  ISuperObject out = ISuperObject::Array();
  for (const ISuperObject& r : rows)
    if (r.S("单据类型") != "期初") out.Add(r);
  return out;
}

double Sum(const ISuperObject& zRows, const char* zKey) {
  if (!zRows.IsArray()) return std::numeric_limits<double>::quiet_NaN();
  double s = 0;
  for (const ISuperObject& r : zRows) s += r.D(zKey);
  return s;
}

}  // namespace

bool TFigurePair::Agree() const { return std::fabs(Home - Report) <= Tolerance; }  // NaN never agrees

std::vector<TFigurePair> IndicatorsBesideReports(const std::string& zS, const std::string& zE) {
  // Id and Num pick the figure in the home answer; Class, DateF and Key pick the report, its date
  // field and the column to sum.
  struct TCheck {
    const char *Id, *Num, *Class, *DateF, *Key;
    double Tolerance;
  };
  const TCheck window[] = {{"1001", "Num_1", "TRCCmmSumDB", "SR.sr_Date", "金额", 0.000002},
                           {"1002", "Num_1", "TRPCmmSumDB", "SR.sr_Date", "金额", 0.000002},
                           {"1007", "Num_1", "TRProfitDB", "SR.sr_Date", "利润", 0.0001},
                           {"1019", "Num_1", "TRTranDB", "Fn.fn_Date", "收入", 0.000002},
                           {"1020", "Num_1", "TRTranDB", "Fn.fn_Date", "支出", 0.000002},
                           {"1021", "Num_1", "TROtherDetDB", "Fn.fn_Date", "收入金额", 0.000002},
                           {"1022", "Num_1", "TROtherDetDB", "Fn.fn_Date", "支出金额", 0.000002}};
  // A null DateF makes Report send no range at all.
  const TCheck today[] = {{"1005", "Num_1", "TRInvBalanDB", nullptr, "金额", 0.0001},
                          {"1005", "Num_2", "TRInvBalanDB", nullptr, "数量", 0.000002}};
  std::vector<TFigurePair> out;
  std::map<std::string, ISuperObject> rows;  // per report class and range, each read once
  auto add = [&](const ISuperObject& zHome, const TCheck& c, const std::string& zS2, const std::string& zE2) {
    // The key holds no dates, which works only because all range checks of one call share zS and
    // zE; a check with another range would get the wrong rows. 1019 and 1020 both map to
    // "TRTranDB/range", so that report is read once and summed over two columns.
    const std::string key = std::string(c.Class) + (c.DateF ? "/range" : "/today");
    if (!rows.count(key)) rows[key] = Report(c.Class, c.DateF, zS2, zE2);
    out.push_back({std::string(c.Id) + " " + c.Num + " / " + c.Class + " " + c.Key, zHome.O(c.Id).D(c.Num),
                   Sum(rows[key], c.Key), c.Tolerance});
  };
  const ISuperObject k1 = Indicators(zS, zE);
  for (const TCheck& c : window) add(k1, c, zS, zE);
  const std::string now = TodayText();
  // The window is today alone, from a single reading of the day for both ends.
  const ISuperObject k1Today = Indicators(now, now);
  for (const TCheck& c : today) add(k1Today, c, "", "");
  return out;
}

}  // namespace homereports
