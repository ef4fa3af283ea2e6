/*
 * Answers province and city lookups from address rows held in FRows, which both reach through
 * Rows, while the industry list is a constant.
 */
#include "core/uResoucesMain.h"

#include "core/uSQLiteDB.h"
#include "core/uTypeUnits.h"

TResoucesMain* ResoucesMain = nullptr;

const ISuperObject& TResoucesMain::Rows() {
  // SQLiteDB must be set before the first lookup.
  if (FRows.Length() == 0) FRows = TJons::Arr(SQLiteDB->GetRows(diAddress, "", "*", " ORDER BY Idx"));
  return FRows;
}

std::string TResoucesMain::GetCityList(const std::string& PrName) {
  return TJons::GetJArrCellVal("Provinces", PrName, "City", Rows());
}

std::string TResoucesMain::PRList() { return TJons::JArrToList(Rows(), "Provinces"); }

std::string TResoucesMain::IndustrList() { return "商贸批发,五金建材,日杂百货,服装鞋帽,食品饮料,数码家电,IT电脑"; }
