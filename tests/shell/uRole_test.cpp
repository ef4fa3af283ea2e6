/*
 * Checks how a signed-on user's rights are read from the logon reply and applied. Reply builds
 * such a reply around a given group, TUserMain takes it in through InitData, and the tests then
 * question its Role(). Covered are the condition UserWhere appends to a query, the function rights
 * in prv_Re, the visibility bits in prv_Price and the masking of phone numbers. No server or
 * database is needed, as the replies are literals and the SQL is compared as text.
 */
#include <gtest/gtest.h>

#include "core/uTypeUnits.h"
#include "shell/uRole.h"
#include "shell/uUserMain.h"

namespace {

const char* const cUser = "8F0E0C7A1B2C4D5E9F00112233445566";
const char* const cDept = "AA000000000000000000000000000001";

// A signed-on user of branch 21 and book 11 in department cDept, whose
// department has the sub-departments 02 (with 04 below it) and 03.
ISuperObject Reply(const std::string& role, const std::string& deptID = cDept) {
  // The role text is inserted as raw JSON, so a test can leave members out. Department 09 has no
  // parent and lies outside the user's branch of the tree, so it must not turn up in a condition.
  return ParseJson(
      "{\"AccBook\":{\"ab_ID\":11,\"ab_PerNow\":202402},\"Afflt\":{\"af_ID\":21},"
      "\"User\":{\"us_CNID\":\"" + std::string(cUser) + "\",\"us_DeptID\":\"" + deptID + "\"},"
      "\"RoleG\":" + role + ","
      "\"Dept\":["
      "{\"ct_ID\":\"AA000000000000000000000000000002\",\"ct_PID\":\"AA000000000000000000000000000001\"},"
      "{\"ct_ID\":\"AA000000000000000000000000000003\",\"ct_PID\":\"AA000000000000000000000000000001\"},"
      "{\"ct_ID\":\"AA000000000000000000000000000004\",\"ct_PID\":\"AA000000000000000000000000000002\"},"
      "{\"ct_ID\":\"AA000000000000000000000000000009\",\"ct_PID\":\"\"}]}");
}

// Returns the whole query and not just the added part, so a scope that adds nothing gives back the
// unchanged text.
std::string Where(int64_t scope, const std::string& alias, const std::string& deptID = cDept) {
  TUserMain um;
  um.InitData(Reply("{\"prv_Me\":" + std::to_string(scope) + "}", deptID));
  std::string sql = "SELECT * FROM t WHERE State > 0";
  // UserWhere appends to the string it is given; an empty alias leaves the column names without a
  // prefix.
  um.Role().UserWhere(sql, alias, "AND");
  return sql;
}

}  // namespace

TEST(Role, UserWhereForEveryScope) {
  const std::string base = "SELECT * FROM t WHERE State > 0";
  const std::string u = std::string("x'") + cUser + "' ";
  // The comparison is exact, down to the blank after each literal and the order: the user's own
  // department first, then 04 ahead of its parent 02, then 03.
  const std::string depts =
      "x'AA000000000000000000000000000001' ,x'AA000000000000000000000000000004' ,"
      "x'AA000000000000000000000000000002' ,x'AA000000000000000000000000000003' ";
  // Scopes -1, 4 and 99 add no condition. Scope 1 for a user without a department falls back to
  // the user's own records within the branch, and for department 03, which has nothing below it,
  // the list holds that one id.
  struct Case { int64_t scope; const char* alias; std::string dept; std::string expected; } cases[] = {
      {-1, "SR", cDept, base},
      {0, "", cDept, base + " AND UserID = " + u},
      {0, "SR", cDept, base + " AND SR.UserID = " + u},
      {1, "SR", cDept, base + " AND SR.UserDID in (" + depts + ") AND SR.AffltID = 21"},
      {1, "", cDept, base + " AND UserDID in (" + depts + ") AND AffltID = 21"},
      {1, "SR", "", base + " AND SR.UserID = " + u + " AND SR.AffltID = 21"},
      {1, "SR", "AA000000000000000000000000000003",
       base + " AND SR.UserDID in (x'AA000000000000000000000000000003' ) AND SR.AffltID = 21"},
      {2, "SR", cDept, base + " AND SR.AffltID = 21"},
      {3, "", cDept, base + " AND AccBookID = 11"},
      {4, "SR", cDept, base},
      {99, "", cDept, base},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Where(c.scope, c.alias, c.dept), c.expected) << "scope " << c.scope << " alias " << c.alias;
}

// A1 and B2 are each other's parent, so a walk that did not remember visited departments would
// never end. Each of them is listed once.
TEST(Role, ADepartmentLoopInTheRowsDoesNotHang) {
  TUserMain um;
  um.InitData(ParseJson(
      "{\"Afflt\":{\"af_ID\":3},\"User\":{\"us_CNID\":\"01\",\"us_DeptID\":\"A1\"},\"RoleG\":{\"prv_Me\":1},"
      "\"Dept\":[{\"ct_ID\":\"B2\",\"ct_PID\":\"A1\"},{\"ct_ID\":\"A1\",\"ct_PID\":\"B2\"}]}"));
  // Starting from an empty text shows that the connecting word is put in front regardless of what
  // the query already holds.
  std::string sql;
  um.Role().UserWhere(sql, "", "AND");
  EXPECT_EQ(sql, " AND UserDID in (x'A1' ,x'B2' ) AND AffltID = 3");
}

TEST(Role, RightsOfAdministratorAndOrdinaryGroups) {
  TUserMain admin;
  // The map denies 1001 and the price value is 0, yet the main group gets both; 9999, which the
  // map does not name, is granted too. prv_Re is JSON inside a JSON string, hence the doubled
  // escapes.
  admin.InitData(Reply("{\"prv_IsMain\":1,\"prv_Re\":\"{\\\"1001\\\":0}\",\"prv_Me\":0,\"prv_Price\":0}"));
  EXPECT_TRUE(admin.Role().IsMain());
  EXPECT_TRUE(admin.Role().GetRoleG(1001));
  EXPECT_TRUE(admin.Role().GetRoleG(9999));
  EXPECT_TRUE(admin.Role().ShowCostPrice());
  EXPECT_TRUE(admin.Role().ShowSellPrice());
  EXPECT_TRUE(admin.Role().ShowPhnNum());
  EXPECT_TRUE(admin.Role().MeAuth());
  EXPECT_FALSE(admin.Role().DeptAuth());  // the scope stays that of prv_Me

  TUserMain clerk;
  clerk.InitData(Reply("{\"prv_IsMain\":0,\"prv_Re\":\"{\\\"1001\\\":0,\\\"1002\\\":1}\",\"prv_Me\":2}"));
  EXPECT_FALSE(clerk.Role().GetRoleG(1001));
  EXPECT_TRUE(clerk.Role().GetRoleG(1002));
  EXPECT_FALSE(clerk.Role().GetRoleG(1003));  // missing from the map
  EXPECT_TRUE(clerk.Role().AffltAuth());
  EXPECT_FALSE(clerk.Role().BookAuth());

  TUserMain broken;
  // A damaged rights text grants nothing, while the scope from prv_Me still counts.
  broken.InitData(Reply("{\"prv_Re\":\"not json\",\"prv_Me\":3}"));
  EXPECT_FALSE(broken.Role().GetRoleG(1001));
  EXPECT_TRUE(broken.Role().BookAuth());
}

TEST(Role, VisibilityBits) {
  // 131 = 1 + 2 + 128 shows all three, and 124 = 4 + 8 + 16 + 32 + 64 shows none, so the other
  // bits must not leak into these answers.
  struct Case { int64_t price; bool cost, sell, phone; } cases[] = {
      {0, false, false, false}, {1, true, false, false},  {2, false, true, false},
      {128, false, false, true}, {131, true, true, true}, {124, false, false, false},
  };
  for (const Case& c : cases) {
    TUserMain um;
    um.InitData(Reply("{\"prv_Price\":" + std::to_string(c.price) + "}"));
    EXPECT_EQ(um.Role().ShowCostPrice(), c.cost) << c.price;
    EXPECT_EQ(um.Role().ShowSellPrice(), c.sell) << c.price;
    EXPECT_EQ(um.Role().ShowPhnNum(), c.phone) << c.price;
  }
}

TEST(Role, PhoneNumbersAreMaskedWithoutThePhoneRight) {
  TUserMain hidden, shown;
  hidden.InitData(Reply("{\"prv_Price\":2}"));
  shown.InitData(Reply("{\"prv_Price\":128}"));
  // The first three and the last four digits stay readable. An empty number becomes "--" and not a
  // row of stars.
  EXPECT_EQ(hidden.Role().GetTelCode("13812345678"), "138****5678");
  EXPECT_EQ(hidden.Role().GetTelCode(""), "--");
  EXPECT_EQ(shown.Role().GetTelCode("13812345678"), "13812345678");
}
