#include "shell/uCostCols.h"

#include <algorithm>
#include <map>

#include "shell/uRole.h"

namespace {

// Record group → its columns valued at cost.
const std::map<int64_t, std::vector<std::string>>& CostColumnsByGroup() {
  static const std::vector<std::string> kPriceAmount = {"单价", "金额"};
  static const std::vector<std::string> kInOutLines = {"入库单价", "入库金额", "出库单价", "出库金额"};
  static const std::vector<std::string> kAmount = {"金额"};
  static const std::map<int64_t, std::vector<std::string>> m = {
      // the purchases: their prices are the cost prices
      {1101, {"订货单价", "订货金额", "发生金额"}},
      {1102, kPriceAmount},
      {1103, kPriceAmount},
      {1104, kPriceAmount},
      {1105, kPriceAmount},
      {1106, {"单据金额", "费用金额", "折扣金额", "应结金额", "已结金额", "未结金额"}},
      // the cost of sales and the profit made of it
      {2107, {"成本单价", "成本金额", "利润", "利润率"}},
      // the stock, valued at cost
      {3101, kPriceAmount},
      {3102, {"期初单价", "期初金额", "入库单价", "入库金额", "出库单价", "出库金额", "期末单价", "期末金额"}},
      {3103, {"期初金额", "入库金额", "出库金额", "期末金额"}},
      {3104, kInOutLines},
      {3105, kInOutLines},
      {3106, kAmount},
      {3107, kAmount},
      // the material a project drew, at cost
      {7101, {"Sr_OutAmount"}},
  };
  return m;
}

}  // namespace

const std::vector<std::string>& CostColumns(int64_t zGroupID) {
  static const std::vector<std::string> kNone;
  const auto& m = CostColumnsByGroup();
  const auto it = m.find(zGroupID);
  return it == m.end() ? kNone : it->second;
}

ISuperObject ColHeadShown(const ISuperObject& zColHead, int64_t zGroupID, bool zShowCost) {
  const std::vector<std::string>& cost = CostColumns(zGroupID);
  if (zShowCost || cost.empty() || !zColHead.IsObject()) return zColHead;
  const ISuperObject cols = zColHead.O("Col");
  if (!cols.IsArray()) return zColHead;
  ISuperObject shown = zColHead.Clone();
  ISuperObject kept = ISuperObject::Array();
  for (const ISuperObject& c : cols) {
    const std::string fld = c.IsObject() ? TJons::S(c, "fld") : std::string();
    if (!fld.empty() && std::find(cost.begin(), cost.end(), fld) != cost.end()) continue;
    kept.Add(c.Clone());
  }
  shown.SetO("Col", kept);
  return shown;
}

ISuperObject ColHeadShown(const ISuperObject& zColHead, int64_t zGroupID, const TRole& zRole) {
  // the group's right is asked only of a list that has columns at cost
  return CostColumns(zGroupID).empty() ? zColHead : ColHeadShown(zColHead, zGroupID, zRole.ShowCostPrice());
}
