/*
 * Turns the generic list route into one for reports by setting the report class into a query
 * before it is read. ReadData and ReadReport send a copy made by WithClass, while ExcModule marks
 * the very object it was given. The constructor points reading at ReportDB and leaves the save
 * class and the record keys empty.
 */
#include "reports/uReportRoute.h"

#include "core/uColsStock.h"
#include "core/uDataPostEx.h"
#include "core/uRouteRegistry.h"

namespace {
constexpr const char* cClass = "Class";
constexpr int cRefundTypes[] = {121, 122, 123, 221, 222, 223};
}  // namespace

TReportRoute::TReportRoute(int zTypeGID) : TListRouteBase(zTypeGID) {
  SetSaveDBClass("");
  SetReadDBClass("ReportDB");
  SetReadDBFun("ExReadList");
  SetTypeIDKey("");
  SetIDKey("");
  SetSignKey("");
  SetNodeKey("");
  SetIsMainKey("");
  SetIsToServer(false);
}

ISuperObject TReportRoute::WithClass(const ISuperObject& zQry) const {
  // Cloned so that the caller's query does not gain a "Class" member.
  ISuperObject q = TJons::Row(zQry).Clone();
  q.SetS(cClass, QryFun());
  return q;
}

ISuperObject TReportRoute::ExcModule(const ISuperObject& zRowData, const std::string& zBtnCaption) {
  if (zRowData.IsObject()) zRowData.SetS(cClass, QryFun());
  return TListRouteBase::ExcModule(zRowData, zBtnCaption);
}

ISuperObject TReportRoute::ReadData(const ISuperObject& zQry, bool& zValid) const {
  return TListRouteBase::ReadData(WithClass(zQry), zValid);
}

void TReportRoute::OnCellColor(const ISuperObject& zRowData, TGridDrawState AState, TCellBrush& ABrush,
                               TCellFont& AFont) {
  TListRouteBase::OnCellColor(zRowData, AState, ABrush, AFont);
  if (!zRowData.IsObject()) return;
  const int64_t type = TJons::IV(zRowData, col::sr_TypeID);
  bool isRefund = false;
  for (int t : cRefundTypes) isRefund = isRefund || type == t;
  // A row without re_Refund reads as 1, so only its type can turn it red; a value of -1 does so
  // for any type.
  if (isRefund || TJons::IV(zRowData, "re_Refund", 1) < 0) AFont.Color = cRefundColor;
}

ISuperObject TReportRoute::ReadReport(const ISuperObject& zQryPam) {
  ISuperObject ans = DataPostEx.Exe(ReadDBClass(), ReadDBFun(), WithClass(zQryPam), false, true);
  ISuperObject rows = ISuperObject::Array();
  // A refusal is no array, so the empty list stays in place.
  if (TJons::IsValid(ans) && ans.IsArray()) rows = ans;
  return rows;
}

void RegisterReportRoute() { RouteRegistry().ListRoute<TReportRoute>(TReportRoute::cName); }
