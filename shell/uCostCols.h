#pragma once
// The columns of the catalogue's list pages whose figures are valued at cost:
// purchase prices and amounts, stock values, the cost of sales and the profit
// made of it. A permission group without the cost-price right
// (TRole::ShowCostPrice) does not see them: the list settings of a record
// group (ui/uBaseLC) leave them out of the grid's columns, so neither the
// page nor its print, preview or export shows them.
//
// Headless; only reads.

#include <cstdint>
#include <string>
#include <vector>

#include "core/uSuperObject.h"

class TRole;

// The fields ("fld" of reg_ColHead) of record group zGroupID valued at cost;
// empty for a group that shows none.
const std::vector<std::string>& CostColumns(int64_t zGroupID);

// The column heads ({"Count", "Col": [{"fld", "cpt", ...}]}) of record group
// zGroupID as a user may see them: a copy without the cost columns when
// zShowCost is false, else zColHead itself.
ISuperObject ColHeadShown(const ISuperObject& zColHead, int64_t zGroupID, bool zShowCost);
// The same for a user of zRole.
ISuperObject ColHeadShown(const ISuperObject& zColHead, int64_t zGroupID, const TRole& zRole);
