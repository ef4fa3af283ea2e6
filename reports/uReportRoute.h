#pragma once
// TReportRoute: the list route of every report page. A record group is a
// report page when its "reg_QryClass" is "TReportRoute" and its "reg_QryFun"
// names a report class; the route puts that name into every query as
// "Class" and reads through "ReportDB"/"ExReadList", locally. Reports save
// nothing: the route has no save route, state, sign or remark key.

#include <string>

#include "core/uListRouteBase.h"

class TReportRoute : public TListRouteBase {
 public:
  static constexpr const char* cName = "TReportRoute";
  // Text colour of return rows: red (blue-green-red 255).
  static constexpr uint32_t cRefundColor = 0x0000FF;

  explicit TReportRoute(int zTypeGID);

  // Puts "Class" into zRowData (an object), then the base dispatch.
  ISuperObject ExcModule(const ISuperObject& zRowData, const std::string& zBtnCaption) override;
  // Every read of the page (also those prepared for a task thread) names the class.
  ISuperObject ReadData(const ISuperObject& zQry, bool& zValid) const override;
  // The base colours by "State", then red text for returns: a row of type
  // 121, 122, 123, 221, 222 or 223, or a row whose re_Refund is below 0.
  void OnCellColor(const ISuperObject& zRowData, TGridDrawState AState, TCellBrush& ABrush,
                   TCellFont& AFont) override;
  // The report's rows for a query, without the list's dispatch (the query
  // is not kept); an empty array when the read is refused.
  virtual ISuperObject ReadReport(const ISuperObject& zQryPam);

  // The report class of the group ("reg_QryFun").
  std::string QryFun() const { return ReType().StrProp(TListGroup::spQryFun); }

 private:
  // A copy of the query with "Class" set.
  ISuperObject WithClass(const ISuperObject& zQry) const;
};

// Registers TReportRoute as a list route.
void RegisterReportRoute();
