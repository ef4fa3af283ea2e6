#pragma once
// TResoucesMain: the address lists of the address fields (the provinces, and
// the cities of a province) and the fixed list of industries.
//
// The provinces and their cities are shipped rows of the address table, one
// row per province: "Provinces", "City" (its cities as a comma list) and
// "Idx" (the order in which the provinces are offered). They are read on
// first use and kept; while the table gives no rows it is read again at the
// next call. Main thread only.

#include <string>

#include "core/uSuperObject.h"

class TResoucesMain {
public:
  TResoucesMain() = default;
  TResoucesMain(const TResoucesMain&) = delete;
  TResoucesMain& operator=(const TResoucesMain&) = delete;

  // The cities of the province named PrName as a comma list; empty for a
  // province that is not in the table.
  std::string GetCityList(const std::string& PrName);
  // Every province as a comma list, in the table's order.
  std::string PRList();
  std::string GetPRList() { return PRList(); }
  // The industries offered for a company.
  static std::string IndustrList();

private:
  // The address rows; read when nothing is kept yet.
  const ISuperObject& Rows();

  ISuperObject FRows;
};

// The program's address lists, created after the logon (nullptr until then).
extern TResoucesMain* ResoucesMain;
