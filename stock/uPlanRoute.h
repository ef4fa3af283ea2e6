#pragma once
// TPlanRoute: the list route of the processing plans (record group 7002). It
// reads "PlanDBRead"."GetList", changes states through "PlanDBSave"
// ("ExState", "ExBatState") and opens the plan page (record type 860) for a
// row (id column pl_ID). Each row read gets StateNM, the caption of its
// State, and pl_ADTypeNM, "组装" for an assembly plan, else "拆解"; drafts
// (State 4) are drawn in blue. No commands of its own.

#include <cstdint>

#include "core/uListRouteBase.h"

class TPlanRoute : public TListRouteBase {
 public:
  static constexpr const char* cName = "TPlanRoute";
  // The text colour of a draft: blue ($FF0000 in blue-green-red order).
  static constexpr uint32_t cDraftColor = 0xFF0000;

  explicit TPlanRoute(int zTypeGID);

  ISuperObject OnExcModule(const ISuperObject& zRowData, const std::string& zBtnCaption) override;
  ISuperObject AfterRead(const ISuperObject& zData) const override;
  void OnCellColor(const ISuperObject& zRowData, TGridDrawState AState, TCellBrush& ABrush,
                   TCellFont& AFont) override;
};
