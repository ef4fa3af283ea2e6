#pragma once
// What the two purchase-proposal pages share: the query their reads take
// ({"CmID", "DepotID", "CmTypeID"}, under "Data" or at the top level, each
// may be empty), the rounding of a proposed quantity up to whole purchase
// units, and the purchase order they open.
//
// Headless.

#include <functional>
#include <string>
#include <vector>

#include "core/uColsCmmdt.h"
#include "core/uSQLiteDB.h"
#include "core/uSuperObject.h"

namespace proposal {

inline constexpr const char* cBadQuery = "提交数据有误！";

struct TQuery {
  std::string CmID, DepotID, CmTypeID;
};

// The query's ids; false when one that is given is not an id.
bool ReadQuery(const ISuperObject& pData, TQuery& zQuery);
// Appends " AND column = ?" (with its value) for each id the query gives.
void AddKeyConditions(const TQuery& zQuery, const std::string& zCmCol, const std::string& zDepotCol,
                      std::string& zSql, TSqlArgs& zArgs, const std::string& zTypeCol = col::c_TypeID);

// Rounds up to a whole number after taking off the tolerance of
// TFun::EqualFloat: sums of decimals a hair above a whole number
// (0.2 + 2.2 + 0.6 = 3.0000000000000004) stay that number.
double CeilWhole(double zValue);

// The purchase unit of a proposal row: c_UnitIn, else the base unit.
std::string PurchaseUnit(const ISuperObject& zRow);

// The purchase order (101) of the rows whose "Sel" is true, each line |NumSumT|
// in the row's purchase unit at the depot of the query zQry ("DepotID",
// "DepotNM"; the default depot when none was chosen), opened in the stock
// editor as a prepared document. zMess is zEmptyMess, and nothing opens,
// when zSum (what the page would order) is not above 0. False when the
// editor did not open.
bool OpenPurchaseOrder(const ISuperObject& zQry, const ISuperObject& zRows, double zSum, const char* zEmptyMess,
                       std::string& zMess);

}  // namespace proposal

namespace proposal {
// The menu dispatcher the purchase order opens through (TMainMenu::Open with
// an empty current id and otToSr): installed by the stock screens; without
// it nothing opens. True when the editor opened.
using TOpenFn = std::function<bool(int zTypeID, const ISuperObject& zDoc)>;
void SetOpenHook(TOpenFn fn);
}  // namespace proposal

namespace proposal {
// The cell text of several lines: one line as it is; several as an HTML cell
// (each line escaped, separated by "<BR>"), in a right-aligned paragraph
// with zRight (quantities), else in a plain one.
std::string LinesCell(const std::vector<std::string>& zLines, bool zRight);
}  // namespace proposal
