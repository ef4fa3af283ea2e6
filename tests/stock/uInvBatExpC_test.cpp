// The batch conversion page is a layout: opened with orders from an order
// list it says once that it cannot convert them; opened without, it says
// nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stock/uInvBatExpC.h"

TEST(InvBatExpTip, OnlyAnOpeningWithOrdersIsTold) {
  struct Case {
    const char* what;
    const char* parm;
    bool told;
  };
  const std::vector<Case> cases = {
      {"orders of the list", R"({"TypeID":109,"OpenType":3,"Data":[{"ID":"A1"},{"ID":"A2"}]})", true},
      {"one order after an empty row", R"({"TypeID":209,"Data":[{"ID":""},{"ID":"B1"}]})", true},
      {"opened plainly", R"({"TypeID":109,"CrrnID":"","OpenType":0,"Data":null})", false},
      {"no data member", R"({"TypeID":109})", false},
      {"an empty list", R"({"TypeID":109,"Data":[]})", false},
      {"rows naming no order", R"({"TypeID":109,"Data":[{"ID":""},{"sr_Code":"CD1"},7]})", false},
      {"a document, not a list", R"({"TypeID":109,"Data":{"ID":"A1"}})", false},
      {"no parameter object", "null", false},
  };
  for (const Case& c : cases) {
    const std::string tip = TInvBatExpC::OpenTip(ISuperObject::Parse(c.parm));
    EXPECT_EQ(tip, c.told ? cMsgBatExpClosed : "") << c.what;
  }
}
