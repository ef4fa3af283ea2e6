/*
 * Sets up the plan list's read and save calls, adds readable captions to each row read and colours
 * the drafts.
 */
#include "stock/uPlanRoute.h"

#include "stock/uPlanDB.h"

TPlanRoute::TPlanRoute(int zTypeGID) : TListRouteBase(zTypeGID) {
  SetSaveDBClass("PlanDBSave");
  SetReadDBClass("PlanDBRead");
  SetReadDBFun("GetList");
  SetTypeIDValue(cPlanTypeID);
  SetIDKey("pl_ID");
}

ISuperObject TPlanRoute::OnExcModule(const ISuperObject&, const std::string&) { return nullptr; }

ISuperObject TPlanRoute::AfterRead(const ISuperObject& zData) const {
  // Anything but an array becomes an empty list, so the grid gets rows or none.
  ISuperObject rows = zData.IsArray() ? zData : ISuperObject::Array();
  for (const ISuperObject& row : rows) {
    if (!row.IsObject()) continue;
    row.SetS("StateNM", PlanStateCaption(static_cast<int>(TJons::IV(row, "State", -1))));
    row.SetS("pl_ADTypeNM", TJons::IV(row, "pl_ADType") == 1 ? "组装" : "拆解");
  }
  return rows;
}

void TPlanRoute::OnCellColor(const ISuperObject& zRowData, TGridDrawState AState, TCellBrush& ABrush,
                             TCellFont& AFont) {
  // The base colours come first; the draft colour must be set after them to stay.
  TListRouteBase::OnCellColor(zRowData, AState, ABrush, AFont);
  if (zRowData.IsObject() && TJons::IV(zRowData, "State", -1) == 4) AFont.Color = cDraftColor;
}
