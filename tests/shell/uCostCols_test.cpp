// The columns valued at cost: each one named is a column of its record
// group in the catalogue the program ships (a column renamed there would
// otherwise be shown again to every group), and the column heads a group
// without the cost-price right sees.
#include "shell/uCostCols.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/uRecordNo.h"
#include "support/TestDB.h"

namespace {

std::vector<std::string> Fields(const ISuperObject& zColHead) {
  std::vector<std::string> out;
  for (const ISuperObject& c : zColHead.O("Col")) out.push_back(TJons::S(c, "fld"));
  return out;
}

TEST(CostCols, EveryColumnNamedIsAColumnOfItsGroupInTheCatalogue) {
  TTestDB db;
  TRecNo catalog;
  for (int64_t group : {1101, 1102, 1103, 1104, 1105, 1106, 2107, 3101, 3102, 3103, 3104, 3105, 3106, 3107, 7101}) {
    const std::vector<std::string>& cost = CostColumns(group);
    EXPECT_FALSE(cost.empty()) << group;
    const ISuperObject head = ISuperObject::Parse(catalog.GetRecGValue(group, "reg_ColHead"));
    const std::vector<std::string> fields = Fields(head);
    for (const std::string& c : cost)
      EXPECT_NE(std::find(fields.begin(), fields.end(), c), fields.end()) << group << " has no column " << c;
  }
}

TEST(CostCols, ColumnHeadsWithoutTheCostRight) {
  const ISuperObject head = ISuperObject::Parse(
      R"({"Count":1,"Col":[{"fld":"","cpt":"序"},{"fld":"销售金额","cpt":"销售金额"},)"
      R"({"fld":"成本单价","cpt":"成本单价"},{"fld":"利润","cpt":"利润"},{"fld":"利润率","cpt":"利润率"}]})");
  struct Case {
    int64_t group;
    bool showCost;
    std::vector<std::string> fields;
  };
  const std::vector<Case> cases = {
      {2107, false, {"", "销售金额"}},
      {2107, true, {"", "销售金额", "成本单价", "利润", "利润率"}},
      {2102, false, {"", "销售金额", "成本单价", "利润", "利润率"}},  // a group without cost columns
  };
  for (const Case& k : cases) {
    const ISuperObject shown = ColHeadShown(head, k.group, k.showCost);
    EXPECT_EQ(Fields(shown), k.fields) << k.group << (k.showCost ? " with" : " without") << " the right";
    EXPECT_EQ(shown.I("Count"), 1) << k.group;
  }
  // the catalogue's row is left as it was
  EXPECT_EQ(Fields(head).size(), 5u);
  // a head without columns stays as it is
  EXPECT_EQ(ColHeadShown(ISuperObject::Parse("{}"), 2107, false).AsJSon(), "{}");
}

}  // namespace
