// The list routes of the commodity, depot, customer and supplier lists on a
// copy of the database file with the small master-data set: each made by
// the class name its catalogue group names, reading through the gateway,
// the display columns of its rows, the row menu by the row's state, and the
// commands that open editors and windows (answered through the hooks).

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uListRouteBase.h"
#include "core/uLocalDB.h"
#include "core/uRouteRegistry.h"
#include "masterdata/MasterFixture.h"
#include "masterdata/uCmmdtRoute.h"
#include "masterdata/uCustRoute.h"
#include "masterdata/uDepotRoute.h"
#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"
#include "support/TestTips.h"
#include "ui/uBaseLC.h"

using namespace fx;

namespace {

// A row menu that keeps which items are offered.
class TMenuLog : public IListRowMenu {
 public:
  void MISEnabled(const TIntArr& BtnID, bool isEnabled) override {
    for (int id : BtnID) FVisible[id] = isEnabled;
  }
  void SetMICaption(const std::string&, const std::string&) override {}
  // The listed ids that are offered (not hidden).
  std::set<int> Offered(std::initializer_list<int> ids) const {
    std::set<int> s;
    for (int id : ids)
      if (!FVisible.count(id) || FVisible.at(id)) s.insert(id);
    return s;
  }

 private:
  std::map<int, bool> FVisible;
};

class ListRoutes : public MasterFixture {
 protected:
  void SetUp() override {
    MasterFixture::SetUp();
    RecCatalog = &catalog;
    TBaseLC::InstallGroupMaker();
    TListRouteBase::SetAskHook([](const std::string&) { return true; });
    TListRouteBase::SetOpenHook([this](int type, const std::string& id, TOpenType ot, const ISuperObject& data) {
      opened.push_back(std::to_string(type) + "/" + id + "/" + (ot == otCopy ? "copy" : "node"));
      openData = data;
      return openAnswer;
    });
    DataPostEx.SetLocalRunner([this](const std::string& req, std::string& ans) {
      ISuperObject r = ISuperObject::Parse(req);
      sent.push_back(r.S("Path") + "." + r.S("Fun"));
      sentData.push_back(r.O("Data"));
      TLocalDB().LocalData(req, ans);
    });
  }
  void TearDown() override {
    DataPostEx.SetLocalRunner(nullptr);
    TListRouteBase::SetGroupMaker(nullptr);
    TListRouteBase::SetAskHook(nullptr);
    TListRouteBase::SetOpenHook(nullptr);
    TDepotRoute::SetLowNumHook(nullptr);
    TDepotRoute::SetInitInvHook(nullptr);
    TCustRoute::SetCustInitialHook(nullptr);
    RecCatalog = nullptr;
    UserMain = nullptr;
  }

  // The route of a group, made by the class name its catalogue row names.
  TListRouteRef Route(int zGroup) {
    TBaseLC group(zGroup);
    return RouteRegistry().CreateListRoute(group.QryClass(), zGroup);
  }
  // The page data of a tool button with these selected rows and current row.
  static ISuperObject PageData(std::initializer_list<ISuperObject> zSel, const ISuperObject& zCurrent = nullptr) {
    ISuperObject page = ISuperObject::Object();
    ISuperObject sel = ISuperObject::Array();
    for (const ISuperObject& r : zSel) sel.Add(r);
    page.SetO("SelData", sel);
    if (zCurrent) page.SetO("RowData", zCurrent);
    return page;
  }
  static ISuperObject Row(const std::string& zJson) { return ISuperObject::Parse(zJson); }
  static ISuperObject ByID(const ISuperObject& zRows, const std::string& zKey, const std::string& zID) {
    return TJons::GetJArrRow(zKey, zID, zRows);
  }

  TRecNo catalog;
  TipLog tips;
  std::vector<std::string> opened, sent;
  std::vector<ISuperObject> sentData;
  ISuperObject openData;
  bool openAnswer = false;
};

// ---------------------------------------------------------------------------
// display columns

TEST_F(ListRoutes, CommodityRowsShowUnitsCategoryPathAndDisplayName) {
  // a variant of the cup, and a commodity under a third-level category
  const std::string red = "C5000000000000000000000000000005", saucer = "C6000000000000000000000000000006";
  const std::string deep = "7300000000000000000000000000000C";
  Put(diType, {{"ct_ID", S(deep)}, {"ct_PID", S(T_CUPS)}, {"ct_Type", I(0)}, {"ct_Name", S("水杯")}});
  Put(diCmmdt, {{"c_ID", S(red)}, {"c_PID", S(CUP)}, {"c_IsMain", I(0)}, {"c_MCode", S("A001")},
                {"c_Code", S("A001-1")}, {"c_Name", S("水杯")}, {"c_PrValue", S("红/L")}, {"c_Spec", S("500ml")},
                {"c_TypeID", S(T_CUPS)}, {"c_Units", S("个(12:盒;144:箱)")}});
  Put(diCmmdt, {{"c_ID", S(saucer)}, {"c_MCode", S("A003")}, {"c_Code", S("A003")}, {"c_Name", S("杯托")},
                {"c_PrName", S("颜色")}, {"c_TypeID", S(deep)}, {"c_Units", S("个")}});
  TListRouteRef route = Route(9004);
  ASSERT_NE(dynamic_cast<TCmmdtRoute*>(route.get()), nullptr);
  const ISuperObject rows = route->ExcModule(Row(R"({"SelID":2})"), "QryData");
  EXPECT_EQ(sent, (std::vector<std::string>{"CmmdtDBRead.ExReadList"}));
  struct Case {
    std::string id, units, type, name;
  } cases[] = {
      {CUP, "个,盒(12个),箱(144个)", "饮具>杯", "水杯-500ml"},
      {red, "个,盒(12个),箱(144个)", "饮具>杯", "水杯「红/L」-500ml"},
      {saucer, "个", "饮具>杯>水杯", "杯托『混搭』"},
      {PEN, "", "", "笔"},
  };
  for (const Case& c : cases) {
    const ISuperObject row = ByID(rows, "c_ID", c.id);
    ASSERT_TRUE(row.IsObject()) << c.id;
    EXPECT_EQ(row.S("c_Units"), c.units) << c.id;
    EXPECT_EQ(row.S("c_Type"), c.type) << c.id;
    EXPECT_EQ(row.S("c_Name"), c.name) << c.id;
  }
  EXPECT_FALSE(ByID(rows, "c_ID", OTHER).IsObject()) << "another company's commodity";
  // without "SelID" 2 the variants stay out
  EXPECT_FALSE(ByID(route->ExcModule(Row("{}"), "QryData"), "c_ID", red).IsObject());
}

TEST_F(ListRoutes, DepotRowsShowStateAndBins) {
  TListRouteRef route = Route(9003);
  ASSERT_NE(dynamic_cast<TDepotRoute*>(route.get()), nullptr);
  const ISuperObject rows = route->ExcModule(Row("{}"), "QryData");
  EXPECT_EQ(sent, (std::vector<std::string>{"DepotDBRead.ExReadList"}));
  struct Case {
    std::string id, state, pos;
  } cases[] = {{D1, "有效", ""}, {D2, "有效", "是"}, {D3, "作废", ""}};
  for (const Case& c : cases) {
    const ISuperObject row = ByID(rows, "dp_ID", c.id);
    ASSERT_TRUE(row.IsObject()) << c.id;
    EXPECT_EQ(row.S("StateNM"), c.state) << c.id;
    EXPECT_EQ(row.S("CargoPosNM"), c.pos) << c.id;
  }
}

TEST_F(ListRoutes, PartnerRowsShowSignPriceBalanceTitleAndCategory) {
  struct Case {
    int group, price;  // list and the visibility bits of the viewer
    std::string row;   // the read row
    std::map<std::string, std::string> want;
  } cases[] = {
      // signs: sign n shows picture n - 1, sign 0 none
      {8001, 0, R"({"cn_Sign":3})", {{"cn_SignNM", "&sgn2"}}},
      {8001, 0, R"({"cn_Sign":0})", {{"cn_SignNM", "&sgn-1"}}},
      // the receivable on the customer list: the amount only with the cost-price right
      {8001, 0, R"({"cn_FcAR":0,"cn_FcAP":50})", {{"cn_FcRP", "无"}}},
      {8001, 1, R"({"cn_FcAR":0,"cn_FcAP":50})", {{"cn_FcRP", "0.00元"}}},
      {8001, 0, R"({"cn_FcAR":0.000001})", {{"cn_FcRP", "无"}}},
      {8001, 0, R"({"cn_FcAR":-20})", {{"cn_FcRP", "无"}}},
      {8001, 0, R"({"cn_FcAR":12.5})", {{"cn_FcRP", "有欠款"}}},
      {8001, 1, R"({"cn_FcAR":12.456})", {{"cn_FcRP", "12.46元"}}},
      {8001, 2, R"({"cn_FcAR":12.5})", {{"cn_FcRP", "有欠款"}}},
      // the payable on the supplier list, with the sales-price right
      {8002, 0, R"({"cn_FcAR":30,"cn_FcAP":0})", {{"cn_FcRP", "无"}}},
      {8002, 2, R"({"cn_FcAR":30,"cn_FcAP":7})", {{"cn_FcRP", "7.00元"}}},
      {8002, 1, R"({"cn_FcAP":7})", {{"cn_FcRP", "有欠款"}}},
      // the stored titles: the selected one, else the first; none: not set
      {8001, 0,
       R"({"cn_InvInfo":"[{\"CoName\":\"三和商行\",\"TaxNum\":\"9133A\",\"S\":0},)"
       R"({\"CoName\":\"三和贸易\",\"TaxNum\":\"9133B\",\"S\":1}]"})",
       {{"cn_InvInfo", "抬头:三和贸易税号:9133B"}}},
      {8001, 0, R"({"cn_InvInfo":"[{\"CoName\":\"甲\",\"TaxNum\":\"1\"},{\"CoName\":\"乙\",\"TaxNum\":\"2\"}]"})",
       {{"cn_InvInfo", "抬头:甲税号:1"}}},
      {8001, 0, R"({"cn_InvInfo":""})", {{"cn_InvInfo", "未设置"}}},
      {8001, 0, R"({"cn_InvInfo":"[]"})", {{"cn_InvInfo", "未设置"}}},
      {8001, 0, R"({"cn_InvInfo":"坏"})", {{"cn_InvInfo", "未设置"}}},
      // category, price type, state and phone
      {8001, 0, R"({"cn_TypeNM":"","cn_System":1})", {{"cn_TypeNM", "系统默认"}}},
      {8001, 0, R"({"cn_System":0})", {{"cn_TypeNM", "--"}}},
      {8001, 0, R"({"cn_TypeNM":"批发客户","cn_System":1})", {{"cn_TypeNM", "批发客户"}}},
      {8001, 0, R"({"cn_PriceTp":4,"State":2})", {{"cn_PriceNM", "Vip价"}, {"StateNM", "作废"}}},
      {8001, 0, R"({"cn_PriceTp":7,"State":1})", {{"cn_PriceNM", "零售价"}, {"StateNM", "有效"}}},
      {8001, 0, R"({"cne_PhnNum":"13800000001"})", {{"cne_PhnNum", "138****0001"}}},
      {8001, 128, R"({"cne_PhnNum":"13800000001"})", {{"cne_PhnNum", "13800000001"}}},
      {8001, 0, R"({"cne_PhnNum":""})", {{"cne_PhnNum", "--"}}},
  };
  for (const Case& c : cases) {
    TUserMain viewer;
    viewer.InitData(LogonReply(c.price));
    UserMain = &viewer;
    TCustRoute route(c.group);
    ISuperObject rows = ISuperObject::Array();
    rows.Add(Row(c.row));
    const ISuperObject dressed = route.AfterRead(rows);
    ASSERT_EQ(dressed.Length(), 1);
    for (const auto& [key, value] : c.want)
      EXPECT_EQ(dressed.At(0).S(key), value) << c.group << " " << c.price << " " << c.row << " " << key;
    UserMain = nullptr;
  }
}

TEST_F(ListRoutes, EveryListReadsTheRowsAndColumnsItsCatalogueHeadShows) {
  Put(diCustE, {{"cne_ID", S(S1)}, {"cne_PhnNum", S("13900000002")}});
  struct Case {
    int group;
    std::string idKey;
    std::set<std::string> ids;  // the rows of the company's list (valid and voided)
  } cases[] = {
      {9004, "c_ID", {CUP, PEN, SVC, SN}},
      {9003, "dp_ID", {D1, D2, D3}},
      {8001, "cn_ID", {K1, K3, WALK, OFF}},
      {8002, "cn_ID", {S1}},
  };
  for (const Case& c : cases) {
    TBaseLC group(c.group);
    TListRouteRef route = RouteRegistry().CreateListRoute(group.QryClass(), c.group);
    const ISuperObject rows = route->ExcModule(Row("{}"), "QryData");
    std::set<std::string> ids;
    for (const ISuperObject& row : rows) ids.insert(row.S(c.idKey));
    EXPECT_EQ(ids, c.ids) << c.group;
    // every column the head shows is a member of every row (the row number
    // and the menu button column aside)
    for (const ISuperObject& col : group.ColHead().A("Col")) {
      const std::string fld = col.S("fld");
      if (fld.empty() || col.B("IsBtn")) continue;
      for (const ISuperObject& row : rows) EXPECT_TRUE(row.Has(fld)) << c.group << " " << row.S(c.idKey) << " " << fld;
    }
  }
}

// ---------------------------------------------------------------------------
// row menus

TEST_F(ListRoutes, CommodityMenuOffersOnlyTheStateCommandsThatChangeTheState) {
  TCmmdtRoute route(9004);
  // State -> the state items offered of 1004 关闭, 1005 恢复, 1006 作废, 1007 删除
  const std::vector<std::pair<int, std::set<int>>> cases = {
      {1, {1004, 1006, 1007}}, {0, {1004, 1005, 1006}}, {2, {1004, 1005, 1007}}, {3, {1005, 1006, 1007}}};
  TMenuLog menu;  // one menu for every row, as the page keeps it
  for (const auto& [state, offered] : cases) {
    EXPECT_TRUE(route.MenuShowing(&menu, Row(R"({"State":)" + std::to_string(state) + "}")));
    EXPECT_EQ(menu.Offered({1004, 1005, 1006, 1007}), offered) << "State " << state;
  }
  EXPECT_FALSE(route.MenuShowing(nullptr, Row(R"({"State":1})"))) << "not a row menu";
}

TEST_F(ListRoutes, DepotMenuOffersBinsOnlyForADepotThatKeepsThem) {
  TDepotRoute route(9003);
  TMenuLog menu;
  for (const auto& [isPos, offered] : std::vector<std::pair<int, bool>>{{1, true}, {0, false}, {1, true}}) {
    EXPECT_TRUE(route.MenuShowing(&menu, Row(R"({"dp_IsPos":)" + std::to_string(isPos) + "}")));
    EXPECT_EQ(menu.Offered({1013}).count(1013), offered ? 1u : 0u) << "dp_IsPos " << isPos;
  }
}

// ---------------------------------------------------------------------------
// editors and windows

TEST_F(ListRoutes, CommodityEditorOpensTheMainCommodity) {
  TListRouteRef route = Route(9004);
  openAnswer = true;
  const ISuperObject variant = Row(R"({"c_ID":"C5000000000000000000000000000005","c_IsMain":0,"c_PID":")" + CUP + "\"}");
  const ISuperObject main = Row(R"({"c_ID":")" + CUP + R"(","c_IsMain":1})");
  struct Case {
    ISuperObject row;
    std::string command, want;
  } cases[] = {
      {Row("{}"), "T_New", "904//node"},
      {main, "M_Edit", "904/" + CUP + "/node"},
      {variant, "M_Edit", "904/" + CUP + "/node"},
      {variant, "M_Copy", "904/" + CUP + "/copy"},
  };
  for (const Case& c : cases) {
    opened.clear();
    sent.clear();
    const ISuperObject rows = route->ExcModule(c.row, c.command);
    EXPECT_EQ(opened, (std::vector<std::string>{c.want})) << c.command;
    // "yes" re-reads the list
    EXPECT_TRUE(rows.IsArray()) << c.command;
    EXPECT_EQ(sent, (std::vector<std::string>{"CmmdtDBRead.ExReadList"})) << c.command;
  }
  // a variant row without its main commodity opens nothing
  opened.clear();
  EXPECT_FALSE(route->ExcModule(Row(R"({"c_ID":"C5000000000000000000000000000005","c_IsMain":0})"), "M_Edit"));
  EXPECT_TRUE(opened.empty());
}

TEST_F(ListRoutes, DepotCommandsOpenTheirWindows) {
  TListRouteRef route = Route(9003);
  std::vector<std::string> windows;
  bool windowAnswer = true;
  TDepotRoute::SetLowNumHook([&](const std::string& id) {
    windows.push_back("low/" + id);
    return windowAnswer;
  });
  TDepotRoute::SetInitInvHook([&](const std::string& id) {
    windows.push_back("init/" + id);
    return windowAnswer;
  });
  const ISuperObject d2 = Row(R"({"dp_ID":")" + D2 + R"(","dp_IsPos":1})");

  // no current depot: the tip, and nothing opens
  EXPECT_FALSE(route->ExcModule(PageData({}), "T_InitInv"));
  EXPECT_EQ(tips.tips, (std::vector<std::string>{"请选择仓库!"}));
  EXPECT_TRUE(windows.empty());
  EXPECT_FALSE(route->ExcModule(PageData({d2}, d2), "T_InitInv"));
  EXPECT_EQ(windows, (std::vector<std::string>{"init/" + D2}));

  tips.tips.clear();
  openAnswer = true;
  EXPECT_FALSE(route->ExcModule(d2, "M_CmPost")) << "the list stays as it is";
  EXPECT_EQ(opened, (std::vector<std::string>{"950/" + D2 + "/node"}));
  EXPECT_FALSE(route->ExcModule(d2, "M_LowNum"));
  EXPECT_EQ(windows.back(), "low/" + D2);
  EXPECT_EQ(tips.tips, (std::vector<std::string>{"设置完成！", "设置完成！"}));
  // given up: no tip
  tips.tips.clear();
  openAnswer = windowAnswer = false;
  route->ExcModule(d2, "M_CmPost");
  route->ExcModule(d2, "M_LowNum");
  EXPECT_TRUE(tips.tips.empty());

  // new rows and edits open the depot dialog
  opened.clear();
  route->ExcModule(PageData({}), "T_New");
  route->ExcModule(d2, "M_Copy");
  EXPECT_EQ(opened, (std::vector<std::string>{"903//node", "903/" + D2 + "/copy"}));
  EXPECT_TRUE(sent.empty() || sent.back() == "DepotDBRead.ExReadList");
}

TEST_F(ListRoutes, SystemPartnersAreCopiedNotEditedAndLeftOutOfBatches) {
  TListRouteRef route = Route(8001);
  ASSERT_NE(dynamic_cast<TCustRoute*>(route.get()), nullptr);
  EXPECT_TRUE(route->ShowValidSwitch());
  std::vector<ISuperObject> initial;
  TCustRoute::SetCustInitialHook([&](int group, const ISuperObject& rows) {
    EXPECT_EQ(group, 8001);
    initial.push_back(rows);
    return false;
  });
  const ISuperObject walk = Row(R"({"cn_ID":")" + WALK + R"(","cn_System":1})");
  const ISuperObject k1 = Row(R"({"cn_ID":")" + K1 + R"(","cn_System":0})");

  // editing the walk-in customer is refused; a copy of it opens
  EXPECT_FALSE(route->ExcModule(walk, "M_Edit"));
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(tips.tips, (std::vector<std::string>{"系统默认记录不能编辑！"}));
  route->ExcModule(walk, "M_Copy");
  route->ExcModule(k1, "M_Edit");
  route->ExcModule(PageData({}), "T_New");
  EXPECT_EQ(opened, (std::vector<std::string>{"805/" + WALK + "/copy", "805/" + K1 + "/node", "805//node"}));

  // the opening balances are the administrators': a clerk is refused before
  // the window opens, even with an ordinary row chosen
  TUserMain clerk;
  clerk.InitData(LogonReply(255));
  UserMain = &clerk;
  opened.clear();
  tips.tips.clear();
  EXPECT_FALSE(route->ExcModule(PageData({k1}), "T_BatInit"));
  EXPECT_EQ(tips.tips, (std::vector<std::string>{"权限不足，请联系管理员！"}));
  EXPECT_TRUE(initial.empty());
  TUserMain admin;
  ISuperObject reply = LogonReply(255);
  reply.O("RoleG").SetI("prv_IsMain", 1);
  admin.InitData(reply);
  UserMain = &admin;

  // only system rows selected: the tip, nothing opened
  opened.clear();
  tips.tips.clear();
  EXPECT_FALSE(route->ExcModule(PageData({walk}), "T_Distr"));
  EXPECT_FALSE(route->ExcModule(PageData({walk}), "T_BatInit"));
  EXPECT_FALSE(route->ExcModule(PageData({}), "T_BatInit"));
  EXPECT_FALSE(route->ExcModule(Row("{}"), "T_BatInit"));
  EXPECT_EQ(tips.tips, (std::vector<std::string>{"请在下表选择要分配出去的行，拖动鼠标可选多行！", "请选择有效数据行！",
                                                 "请选择有效数据行！", "请选择有效数据行！"}));
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(initial.empty());

  // with ordinary rows beside them, only those go on
  route->ExcModule(PageData({walk, k1}), "T_Distr");
  EXPECT_EQ(opened, (std::vector<std::string>{"804//node"}));
  ASSERT_TRUE(openData.IsObject());
  EXPECT_TRUE(openData.B("IsCust"));
  ASSERT_EQ(openData.A("SelData").Length(), 1);
  EXPECT_EQ(openData.A("SelData").At(0).S("cn_ID"), K1);
  route->ExcModule(PageData({k1, walk}), "T_BatInit");
  ASSERT_EQ(initial.size(), 1u);
  ASSERT_EQ(initial[0].Length(), 1);
  EXPECT_EQ(initial[0].At(0).S("cn_ID"), K1);

  // follow-up and custom fields
  opened.clear();
  tips.tips.clear();
  route->ExcModule(walk, "M_NewComm");
  route->ExcModule(k1, "M_NewComm");
  route->ExcModule(PageData({}), "T_Custom");
  EXPECT_EQ(tips.tips, (std::vector<std::string>{"系统默认客户不能跟踪回访！"}));
  EXPECT_EQ(opened, (std::vector<std::string>{"811/" + K1 + "/node", "802/805/node"}));
  // the system customer keeps its state
  tips.tips.clear();
  EXPECT_FALSE(route->ExcModule(walk, "M_Delete"));
  EXPECT_EQ(tips.tips, (std::vector<std::string>{"此记录不能改变状态！"}));
}

TEST_F(ListRoutes, APartnerSavedInItsEditorReReadsTheList) {
  TListRouteRef route = Route(8002);
  openAnswer = true;
  const ISuperObject rows = route->ExcModule(Row(R"({"cn_ID":")" + S1 + "\"}"), "M_Edit");
  EXPECT_EQ(opened, (std::vector<std::string>{"806/" + S1 + "/node"}));
  EXPECT_TRUE(rows.IsArray());
  EXPECT_EQ(sent, (std::vector<std::string>{"CustDBRead.GetList"}));
  EXPECT_EQ(tips.tips.back(), "保存成功！");
  // the read names the side; the route's own query stays as the page gave it
  ASSERT_EQ(sentData.size(), 1u);
  EXPECT_FALSE(sentData[0].B("IsCust"));
  EXPECT_FALSE(route->QryData().Has("IsCust"));
  route->ExcModule(Row(R"({"Valid":true})"), "QryData");
  EXPECT_FALSE(sentData.back().B("IsCust"));
  EXPECT_TRUE(sentData.back().B("Valid"));
  TListRouteRef custs = Route(8001);
  custs->ExcModule(Row(R"({"Valid":true})"), "QryData");
  EXPECT_TRUE(sentData.back().B("IsCust"));
  EXPECT_FALSE(custs->QryData().Has("IsCust"));
}

}  // namespace
