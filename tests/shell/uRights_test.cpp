// What a user may run: every entry of the shipped catalogue's menus, every
// quick "new" button beside them, the home page's guide tiles and the
// system menu's entries, for a group that may only sell, for an
// administrator and for the demo company; and the screens' own check, whose
// refusal is never silent.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "shell/uRights.h"
#include "shell/uRole.h"
#include "support/MenuWorld.h"
#include "support/TestTips.h"

namespace {

// The functions of the 销售 menu (main menu 3), and nothing else.
std::string SellerRole(const TRecNo& zCat) {
  std::string map;
  for (const ISuperObject& row : zCat.RecGNo())
    if (row.I("reg_MenuID") == 3) map += (map.empty() ? "" : ",") + ("\\\"" + row.S("reg_ID") + "\\\":1");
  return "{\"prv_Re\":\"{" + map + "}\"}";
}

// The first record type of a row's quick "new" button (0: none).
int64_t QuickType(const ISuperObject& zRow) {
  const std::string ids = zRow.S("reg_ExcReID");
  try {
    return ids.empty() ? 0 : std::stoll(ids.substr(0, ids.find(',')));
  } catch (...) {
    return 0;
  }
}

const std::string kNoRight = "权限不足，请联系管理员！";
const std::string kDemo = "演示账号不能完成此项操作！";

}  // namespace

// Every menu entry and every quick "new" button of the catalogue: a seller
// may run those of the 销售 menu and nothing of 采购, 库存, 财务, 项目,
// 基础信息设置 or 系统设置; an administrator every one.
TEST(Rights, EveryMenuEntryAndQuickButtonOfASellerAndAnAdministrator) {
  TMenuWorld w;
  const std::string seller = SellerRole(w.Cat);
  int entries = 0, quick = 0, refused = 0;
  for (const ISuperObject& row : w.Cat.RecGNo()) {
    if (row.I("reg_Type") == 1) continue;  // a title line opens nothing
    const int64_t id = row.I("reg_ID");
    const bool sells = row.I("reg_MenuID") == 3;
    w.SignOn(1001, seller);
    EXPECT_EQ(OpenRefusal(id), sells ? "" : kNoRight) << id << " " << row.S("reg_Name");
    ++entries;
    refused += sells ? 0 : 1;
    if (const int64_t type = QuickType(row)) {
      // the quick button's type is granted by a group of the same menu,
      // except 调拨单 (its group 2006 lives in the 库存 menu)
      const int64_t group = w.Cat.GetReTypeToGID(type);
      const bool granted = group < 0 || w.Cat.GetRecGValueI(group, "reg_MenuID") == 3;
      EXPECT_EQ(OpenRefusal(type), granted ? "" : kNoRight) << "quick " << type << " of " << id;
      ++quick;
    }
    w.SignOn(1001, cAdminRole);
    EXPECT_EQ(OpenRefusal(id), "") << id;
  }
  EXPECT_GT(entries, 100);
  EXPECT_GT(quick, 20);
  EXPECT_GT(refused, 80);
}

// The named cases of the issue and the rules at their edges, one line each.
TEST(Rights, NamedFunctionsOfTheSellerTheAdministratorAndTheDemoCompany) {
  TMenuWorld w;
  const std::string seller = SellerRole(w.Cat);
  struct Case {
    const char* what;
    int64_t account;
    std::string role;
    int64_t id;
    std::string refusal;
  } cases[] = {
      {"销售出库 list", 1001, seller, 2002, ""},
      {"销售出库 \"+\"", 1001, seller, 203, ""},
      {"销售订单 \"+\"", 1001, seller, 201, ""},
      {"销售退货 \"+\"", 1001, seller, 222, ""},
      {"采购入库 list", 1001, seller, 1002, kNoRight},
      {"采购入库 \"+\"", 1001, seller, 103, kNoRight},
      {"库存余额表", 1001, seller, 3101, kNoRight},
      {"调拨单 \"+\" (库存's group)", 1001, seller, 299, kNoRight},
      {"收款单 \"+\"", 1001, seller, 601, kNoRight},
      {"工程项目", 1001, seller, 7001, kNoRight},
      {"仓库设置 tile", 1001, seller, 9003, kNoRight},
      {"商品维护 tile", 1001, seller, 9004, kNoRight},
      {"客户维护 tile", 1001, seller, 8001, kNoRight},
      {"供应商维护 tile", 1001, seller, 8002, kNoRight},
      {"初始化向导 tile and system menu", 1001, seller, 9034, kNoRight},
      {"用户维护 tile", 1001, seller, 9002, kNoRight},
      {"user dialog", 1001, seller, 951, kNoRight},
      {"财务月结 system menu", 1001, seller, 9039, kNoRight},
      {"企业信息 system menu", 1001, seller, 9001, kNoRight},
      {"清除运营数据", 1001, seller, 9038, kNoRight},
      {"a record type always granted", 1001, seller, 152, ""},
      {"demo company: user administration for every group", 1, cAdminRole, 9002, kDemo},
      {"demo company: the seller too is told the demo's reason", 1, seller, 9002, kDemo},
      {"demo company: other functions by the rights", 1, seller, 1002, kNoRight},
      {"demo company: the administrator's other functions", 1, cAdminRole, 9034, ""},
      {"administrator: user administration", 1001, cAdminRole, 9002, ""},
      {"a group without a rights map", 1001, "{\"prv_Re\":\"\"}", 2002, kNoRight},
      {"a group with the right set to 0", 1001, "{\"prv_Re\":\"{\\\"2002\\\":0}\"}", 203, kNoRight},
      {"no number (a list of a type without a group): nothing to refuse", 1001, seller, 0, ""},
  };
  for (const Case& c : cases) {
    w.SignOn(c.account, c.role);
    EXPECT_EQ(OpenRefusal(c.id), c.refusal) << c.what;
    EXPECT_EQ(OpenRefusal(UserMain->Role(), c.id, c.account == 1), c.refusal) << c.what;
  }
}

TEST(Rights, TheScreensCheckShowsItsRefusalAndNothingWhenGranted) {
  TMenuWorld w(1001, "{\"prv_Re\":\"{\\\"9025\\\":1}\"}");
  {
    TipLog tips;
    EXPECT_TRUE(CheckRightG(9025));
    EXPECT_TRUE(tips.tips.empty());
  }
  {
    TipLog tips;
    EXPECT_FALSE(CheckRightG(9034));
    EXPECT_EQ(tips.tips, std::vector<std::string>{kNoRight});
  }
  UserMain = nullptr;
  TipLog tips;
  EXPECT_FALSE(CheckRightG(9025)) << "nobody signed on";
  EXPECT_EQ(tips.tips, std::vector<std::string>{kNoRight});
  EXPECT_EQ(OpenRefusal(2002), kNoRight);
}

// The functions the server leaves to administrators (the partners' opening
// balances, the imports) are refused before their window opens to anyone
// else, however many rights his group holds; the company's main user and
// the administrator group pass.
TEST(Rights, AdministratorsAloneAndTheRefusalComesFirst) {
  TMenuWorld w;
  w.SignOn(1001, SellerRole(w.Cat));
  struct Case {
    const char* what;
    std::string role;
    bool mainUser;
    bool passes;
  } cases[] = {
      {"a seller", SellerRole(w.Cat), false, false},
      {"a group of every right", "{\"prv_IsMain\":0,\"prv_Price\":255,\"prv_Me\":3,\"prv_Re\":\"{\\\"8001\\\":1,"
                                 "\\\"8002\\\":1,\\\"9004\\\":1,\\\"8010\\\":1}\"}",
       false, false},
      {"the administrator group", cAdminRole, false, true},
      {"the main user in a plain group", "{\"prv_IsMain\":0}", true, true},
  };
  for (const Case& c : cases) {
    TRole role;
    role.InitData(ISuperObject::Parse(c.role), nullptr);
    EXPECT_EQ(AdminRefusal(role, c.mainUser), c.passes ? "" : kNoRight) << c.what;
  }
  {
    TipLog tips;
    EXPECT_FALSE(CheckAdmin());
    EXPECT_EQ(tips.tips, std::vector<std::string>{kNoRight});
  }
  w.SignOn(1001, cAdminRole);
  {
    TipLog tips;
    EXPECT_TRUE(CheckAdmin());
    EXPECT_TRUE(tips.tips.empty());
  }
  UserMain = nullptr;
  TipLog tips;
  EXPECT_FALSE(CheckAdmin()) << "nobody signed on";
  EXPECT_EQ(tips.tips, std::vector<std::string>{kNoRight});
}
