// Checks the catalogue of the built database file: every JSON column holds
// what its reader needs, every number it names resolves, the button trees
// hold only buttons the bars show, and the ids and captions the program
// relies on are there.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/uFunction.h"
#include "core/uRouteRegistry.h"
#include "core/uSQLMerge.h"
#include "core/uTypeUnits.h"
#include "crm/uCrmDBRead.h"
#include "crm/uCrmRoute.h"
#include "crm/uCrmRoutes.h"
#include "funds/uFundsRoutes.h"
#include "masterdata/uMasterdataRoutes.h"
#include "reports/uReportBase.h"
#include "reports/uReportsRoutes.h"
#include "shell/uRecordNo.h"
#include "shell/uShellRoutes.h"
#include "stock/StockFixture.h"
#include "stock/uInvChecksRoute.h"
#include "stock/uInvRoute.h"
#include "stock/uIvcRoute.h"
#include "stock/uOrderToInv.h"
#include "stock/uProRoute.h"
#include "stock/uStockRoutes.h"
#include "stock/uCRPC.h"
#include "stock/uSaleToPurC.h"
#include "shell/uUserMain.h"
#include "support/TestDB.h"
#include "ui/uBaseC.h"
#include "ui/uBaseLC.h"

namespace {

using Json = nlohmann::json;
using namespace stockfx;

// The catalogue tables read whole (valid and withheld rows), as strict JSON.
class CatalogueCheck : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    RegisterStockRoutes();
    RegisterFundsRoutes();
    RegisterMasterdataRoutes();
    RegisterReportsRoutes();
    RegisterShellRoutes();
    RegisterCrmRoutes();
    InitRegistry();
  }
  void SetUp() override {
    RecCatalog = &cat;
    cat.CheckDB();
    types = Rows("SELECT * FROM s_recordno ORDER BY re_ID");
    groups = Rows("SELECT * FROM s_recordnog ORDER BY reg_MenuID, reg_Idx");
    menus = Rows("SELECT * FROM s_mainmenu ORDER BY mn_ID");
    tools = Rows("SELECT * FROM s_tlbtn ORDER BY tl_ID");
    rowMenus = Rows("SELECT * FROM s_mnbtn ORDER BY mn_ID");
    subjects = Rows("SELECT * FROM s_sbjcode ORDER BY sc_ID");
  }
  void TearDown() override { RecCatalog = nullptr; }

  Json Rows(const std::string& sql) { return Json::parse(db->ExecQry(sql).AsJSon()); }

  static std::set<long long> Ids(const Json& rows, const char* col) {
    std::set<long long> s;
    for (const auto& r : rows) s.insert(r[col].get<long long>());
    return s;
  }
  static std::string Text(const Json& row, const char* col) {
    return row.contains(col) && row[col].is_string() ? row[col].get<std::string>() : "";
  }
  static long long Int(const Json& row, const char* col) {
    if (!row.contains(col) || row[col].is_null()) return 0;
    return row[col].is_string() ? std::atoll(row[col].get<std::string>().c_str()) : row[col].get<long long>();
  }
  // The JSON text of a column parsed strictly; a parse failure is a test failure.
  static Json Member(const Json& row, const char* col, const std::string& who) {
    const std::string text = Text(row, col);
    try {
      return Json::parse(text);
    } catch (const Json::parse_error& e) {
      ADD_FAILURE() << who << " " << col << " is not JSON: " << text;
      return Json();
    }
  }
  static std::vector<long long> List(const std::string& text) {
    std::vector<long long> v;
    std::stringstream ss(text);
    std::string item;
    while (std::getline(ss, item, ','))
      if (item.find_first_not_of(' ') != std::string::npos) v.push_back(std::atoll(item.c_str()));
    return v;
  }

  // The row of a group, null when there is none.
  Json GroupRow(long long id) const {
    for (const auto& g : groups)
      if (Int(g, "reg_ID") == id) return g;
    return Json();
  }
  // A book that audits by hand, a user with every right, the stock fixture's
  // master rows and the list groups' maker: what a list page reads under.
  static void SignOnForLists(TUserMain& book) {
    AddMasterRows();
    book.InitData(ISuperObject::Parse(R"({"AccBook":{"ab_ID":1,"ab_IsAdu":1}})"));
    book.Role().InitData(ISuperObject::Parse(R"({"prv_IsMain":0,"prv_Me":3,"prv_Price":3})"), nullptr);
    UserMain = UserMainDB = &book;
    TBaseLC::InstallGroupMaker();
  }
  // Every command the list-route base carries out by name.
  static const std::set<std::string>& BaseCommands() {
    static const std::set<std::string> base = {
        "T_New",     "M_Edit",   "M_Copy",   "M_Enable",    "M_ToVoid",    "M_Delete",    "M_Close",  "T_BatDel",
        "T_BatToVoid", "T_BatEnable", "M_Sign_0", "M_Sign_1", "M_Sign_2", "M_Sign_3", "M_Sign_4", "M_Sign_5",
        "T_BatSign", "T_BatNode", "M_Node", "T_Print", "T_Preview", "T_ToExcel", "T_Input"};
    return base;
  }
  // The commands a group offers: "M_" + the names of its row menu and "T_" +
  // those of its tool buttons, drop-down items included ("Line", "|", "Bat"
  // and "Sign" only hold others).
  std::set<std::string> Offered(const Json& row, const std::string& who) {
    std::map<long long, std::string> menuName, toolName;
    for (const auto& b : rowMenus) menuName[Int(b, "mn_ID")] = Text(b, "mn_Name");
    for (const auto& b : tools) toolName[Int(b, "tl_ID")] = Text(b, "tl_Name");
    std::set<std::string> out;
    auto walk = [&](const Json& tree, std::map<long long, std::string>& names, const std::string& prefix) {
      auto add = [&](const Json& n) {
        const std::string name = names[n["ID"].get<long long>()];
        if (name != "Line" && name != "Bat" && name != "Sign") out.insert(prefix + name);
      };
      for (const auto& n : tree) {
        add(n);
        for (const auto& k : n["Data"]) add(k);
      }
    };
    walk(Member(row, "reg_MiBtn", who), menuName, "M_");
    walk(Member(row, "reg_TlBtn", who), toolName, "T_");
    return out;
  }
  // The fields a group's grid shows (columns not hidden), the row number left out.
  std::set<std::string> ShownFields(const Json& row, const std::string& who) {
    std::set<std::string> fields;
    const Json head = Member(row, "reg_ColHead", who);
    if (head.is_object() && head.contains("Col"))
      for (const auto& c : head["Col"])
        if ((!c.contains("IsShow") || c["IsShow"] != false) && !c.value("fld", std::string()).empty())
          fields.insert(c.value("fld", std::string()));
    return fields;
  }

  // The rows a list route reads for today's range on zDateF; every column
  // the group shows is carried by its one row.
  ISuperObject ReadTodayShowingAll(TListRouteBase& zRoute, const Json& zRow, const std::string& zDateF,
                                   const std::string& zWho) {
    ISuperObject q = ISuperObject::Object();
    q.SetS("DateF", zDateF);
    q.SetS("SDate", TodayText());
    q.SetS("EDate", TodayText());
    const ISuperObject rows = zRoute.ExcModule(q, "QryData");
    EXPECT_EQ(rows.Length(), 1u) << zWho;
    if (rows.Length() != 1) return ISuperObject();
    for (const std::string& f : ShownFields(zRow, zWho))
      if (f != "MBtn") {
        EXPECT_TRUE(rows.At(0).Has(f)) << zWho << " shows " << f << ", which its rows do not carry";
      }
    return rows.At(0);
  }

  TTestDB db;
  TRecNo cat;
  Json types, groups, menus, tools, rowMenus, subjects;
};

std::string Who(const char* what, long long id) { return std::string(what) + " " + std::to_string(id); }

// The message the list page's reading of a group stops with; empty when it reads.
std::string TBaseLCStop(long long id) {
  try {
    TBaseLC group(static_cast<int>(id));
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// Record types the dispatcher opens as dialogs; the others need a page type.
const std::set<long long> kDialogTypes = {801, 802, 804, 805, 806, 903, 904, 950, 951, 952, 953};

bool IsPageType(const std::string& cls) {
  for (int v = 0; v < static_cast<int>(mtEnd); ++v)
    if (TMenuPageClassName(static_cast<TMenuPageType>(v)) == cls) return true;
  return false;
}

// Every JSON column parses to its kind; every query condition is one the
// list page reads.
TEST_F(CatalogueCheck, JsonColumnsHoldWhatTheirReadersNeed) {
  for (const auto& t : types) {
    const std::string who = Who("type", Int(t, "re_ID"));
    EXPECT_TRUE(Member(t, "re_Items", who).is_object()) << who;
    EXPECT_TRUE(Member(t, "re_Tool", who).is_array()) << who;
  }
  for (const auto& g : groups) {
    const std::string who = Who("group", Int(g, "reg_ID"));
    EXPECT_TRUE(Member(g, "reg_ColHead", who).is_object()) << who;
    const Json con = Member(g, "reg_QryCon", who);
    EXPECT_TRUE(con.is_object()) << who;
    // a member the list page does not read switches nothing on
    if (con.is_object())
      for (const auto& [key, value] : con.items()) EXPECT_TRUE(TBaseLC::KnowsQryConKey(key)) << who << " " << key;
    EXPECT_TRUE(Member(g, "reg_TlBtn", who).is_array()) << who;
    EXPECT_TRUE(Member(g, "reg_MiBtn", who).is_array()) << who;
  }
}

TEST_F(CatalogueCheck, EveryNumberResolves) {
  const auto typeIds = Ids(types, "re_ID"), groupIds = Ids(groups, "reg_ID"), menuIds = Ids(menus, "mn_ID"),
             sbjIds = Ids(subjects, "sc_ID");
  std::map<long long, Json> typeRow;
  for (const auto& t : types) typeRow[Int(t, "re_ID")] = t;
  auto opens = [&](long long id) {
    const std::string cls = Text(typeRow[id], "re_Class");
    return cls.empty() ? kDialogTypes.count(id) > 0 : IsPageType(cls);
  };
  for (const auto& g : groups) {
    const long long id = Int(g, "reg_ID");
    const std::string who = Who("group", id);
    EXPECT_GE(id, 1000) << who;
    EXPECT_TRUE(menuIds.count(Int(g, "reg_MenuID"))) << who << " menu " << Int(g, "reg_MenuID");
    const auto exc = List(Text(g, "reg_ExcReID"));
    for (long long t : exc) EXPECT_TRUE(typeIds.count(t)) << who << " reg_ExcReID " << t;
    if (!exc.empty() && typeIds.count(exc[0])) {
      EXPECT_TRUE(opens(exc[0])) << who << " new " << exc[0];
    }
    for (long long t : List(Text(g, "reg_ReList"))) EXPECT_TRUE(typeIds.count(t)) << who << " reg_ReList " << t;
  }
  for (const auto& t : types) {
    const long long id = Int(t, "re_ID");
    const std::string who = Who("type", id);
    EXPECT_LT(id, 1000) << who;
    const long long reg = Int(t, "re_RegID");
    EXPECT_TRUE(reg < 0 || groupIds.count(reg)) << who << " re_RegID " << reg;
    const long long fn = Int(t, "re_FnTypeID");
    EXPECT_TRUE(fn == 0 || typeIds.count(fn)) << who << " re_FnTypeID " << fn;
    const long long js = Int(t, "re_SbjJS");
    if (js == 1000 || js == 2000) {
      for (long long off : {101, 102, 201, 202, 301, 302, 303, 304, 305, 401, 402, 403, 404, 501, 603, 901})
        EXPECT_TRUE(sbjIds.count(js + off)) << who << " subject " << js + off;
    }
    const std::string cls = Text(t, "re_Class");
    if (!cls.empty()) {
      EXPECT_TRUE(IsPageType(cls)) << who << " re_Class " << cls;
      EXPECT_NE(cat.GetRecToRecG(id), 0) << who << " has a page but no list";
    }
  }
  EXPECT_TRUE(sbjIds.count(9001));
}

TEST_F(CatalogueCheck, NamedClassesAreRegistered) {
  for (const auto& g : groups) {
    const std::string who = Who("group", Int(g, "reg_ID"));
    const std::string cls = Text(g, "reg_QryClass");
    // the list page makes the group's list route by this name
    if (!cls.empty()) {
      EXPECT_TRUE(TRouteRegistry::Get().HasListRoute(cls)) << who << " list route " << cls;
    }
    if (cls == "TReportRoute") {
      const std::string fun = Text(g, "reg_QryFun");
      // only a class of the report registry can be read by a report page
      EXPECT_TRUE(!fun.empty() && ReportRegistry().Has(fun)) << who << " report " << fun;
    }
  }
}

TEST_F(CatalogueCheck, ColumnHeadsStartWithTheRowNumber) {
  for (const auto& g : groups) {
    const std::string who = Who("group", Int(g, "reg_ID"));
    const Json head = Member(g, "reg_ColHead", who);
    if (!head.is_object() || head.empty()) continue;  // a list whose route is still to come
    ASSERT_TRUE(head.contains("Count") && head["Count"].is_number_integer()) << who;
    EXPECT_TRUE(head["Count"] == 1 || head["Count"] == 2) << who;
    ASSERT_TRUE(head.contains("Col") && head["Col"].is_array() && !head["Col"].empty()) << who;
    const Json& first = head["Col"][0];
    EXPECT_EQ(first.value("fld", std::string("?")), "") << who;
    EXPECT_EQ(first.value("cpt", std::string()), "序") << who;
    EXPECT_FALSE(first.contains("IsShow") && first["IsShow"] == false) << who << ": the row number is hidden";
    EXPECT_FALSE(first.value("IsAud", false)) << who;
    std::set<std::string> seen;
    for (size_t i = 1; i < head["Col"].size(); ++i) {
      const std::string fld = head["Col"][i].value("fld", std::string());
      EXPECT_FALSE(fld.empty()) << who << " column " << i;
      EXPECT_TRUE(seen.insert(fld).second) << who << " column " << fld << " twice";
    }
  }
}

// Every tree node names a button row, children name their parent, and no
// shown button uses an id that the bars withhold.
TEST_F(CatalogueCheck, ButtonTreesNameButtonsTheBarsShow) {
  const auto toolIds = Ids(tools, "tl_ID"), menuIds = Ids(rowMenus, "mn_ID");
  const std::set<long long> hiddenTop = {151, 167, 301, 302, 709}, hiddenItem = {802, 803, 806, 807};
  auto check = [&](const Json& tree, const std::set<long long>& ids, bool isTool, const std::string& who) {
    if (!tree.is_array()) return;
    for (const auto& n : tree) {
      ASSERT_TRUE(n.is_object() && n.contains("ID") && n.contains("PID") && n.contains("Data")) << who;
      const long long id = n["ID"];
      EXPECT_TRUE(ids.count(id)) << who << " node " << id;
      EXPECT_EQ(n["PID"], 0) << who << " node " << id;
      if (isTool) {
        EXPECT_FALSE(hiddenTop.count(id)) << who << " shows withheld button " << id;
      }
      for (const auto& k : n["Data"]) {
        EXPECT_TRUE(ids.count(k["ID"].get<long long>())) << who << " item " << k["ID"];
        EXPECT_EQ(k["PID"], id) << who << " item " << k["ID"];
        if (isTool) {
          EXPECT_FALSE(hiddenItem.count(k["ID"].get<long long>())) << who << " item " << k["ID"];
        }
      }
    }
  };
  for (const auto& t : types) check(Member(t, "re_Tool", "type"), toolIds, true, Who("type", Int(t, "re_ID")));
  for (const auto& g : groups) {
    const std::string who = Who("group", Int(g, "reg_ID"));
    check(Member(g, "reg_TlBtn", who), toolIds, true, who);
    check(Member(g, "reg_MiBtn", who), menuIds, false, who);
  }
}

TEST_F(CatalogueCheck, NamesAreUniqueAndKindsKnown) {
  std::set<std::string> names;
  for (const auto& b : tools) {
    EXPECT_FALSE(Text(b, "tl_Name").empty()) << Int(b, "tl_ID");
    EXPECT_TRUE(names.insert(Text(b, "tl_Name")).second) << Text(b, "tl_Name");
    EXPECT_TRUE(Int(b, "tl_Type") >= 0 && Int(b, "tl_Type") <= 3) << Int(b, "tl_ID");
  }
  names.clear();
  for (const auto& b : rowMenus) {
    EXPECT_FALSE(Text(b, "mn_Name").empty()) << Int(b, "mn_ID");
    EXPECT_TRUE(names.insert(Text(b, "mn_Name")).second) << Text(b, "mn_Name");
  }
  for (const auto& g : groups) {
    const long long type = Int(g, "reg_Type"), menu = Int(g, "reg_MenuID");
    EXPECT_TRUE(type == 0 || type == 1 || type == 2 || type == 99) << Who("group", Int(g, "reg_ID"));
    if (menu == 4 || menu == 8) {
      EXPECT_NE(Int(g, "State"), 1) << Who("group", Int(g, "reg_ID")) << " in menu " << menu;
    }
    EXPECT_FALSE(Text(g, "reg_Name").empty()) << Who("group", Int(g, "reg_ID"));
  }
  for (const auto& t : types) EXPECT_FALSE(Text(t, "re_Name").empty()) << Who("type", Int(t, "re_ID"));
  // Shipped data: never uploaded, counters start at nought.
  EXPECT_EQ(db->GetValueI("SELECT COUNT(*) AS n FROM s_table WHERE T_ToClient <> 0 AND T_TableName IN "
                          "('s_recordno','s_recordnog','s_mainmenu','s_tlbtn','s_mnbtn','s_sbjcode','s_address')",
                          "n"),
            0);
  EXPECT_EQ(db->GetValueI("SELECT (SELECT SUM(re_Rate) FROM s_recordno) + (SELECT SUM(reg_Rate) FROM s_recordnog) AS n",
                          "n"),
            0);
}

// The numbers, names and captions the program's code and screens rely on.
TEST_F(CatalogueCheck, FixedIdsNamesAndCaptionsArePresent) {
  struct Fixed {
    const char* sql;  // answers one text
    const char* want;
  };
  std::vector<Fixed> rows;
  static const std::vector<std::pair<int, const char*>> menuCpt = {
      {0, "客户"}, {1, "供应商"}, {2, "采购"}, {3, "销售"}, {4, "零售"}, {5, "库存"},
      {6, "财务"}, {7, "项目"}, {8, "报表"}, {9, "基础信息设置"}, {10, "系统设置"}};
  for (const auto& [id, cpt] : menuCpt)
    EXPECT_EQ(db->GetValueS("SELECT mn_Name FROM s_mainmenu WHERE mn_ID = " + std::to_string(id), "mn_Name"), cpt)
        << "menu " << id;

  static const std::vector<std::pair<int, const char*>> groupCpt = {
      {8001, "客户维护"}, {8002, "供应商维护"}, {9001, "企业信息"}, {9002, "用户维护"}, {9003, "仓库设置"},
      {9004, "商品维护"}, {9005, "个性化操作设置"}, {9006, "多账套管理"}, {9007, "总/分店管理"},
      {9010, "客户类别"}, {9011, "供应商类别"}, {9012, "商品类别"}, {9013, "采购费用"}, {9014, "销售费用"},
      {9015, "其它付款项目"}, {9016, "其它收款项目"}, {9017, "收支账户"}, {9019, "客户跟踪状态"},
      {9020, "客户跟踪方式"}, {9021, "商品产地"}, {9022, "商品属性"}, {9023, "商品品牌"}, {9024, "商品标签"},
      {9025, "计量单位"}, {9027, "工程类别"}, {9028, "岗位"}, {9029, "网络设置"}, {9030, "账目核算方式"},
      {9031, "财务账户期初"}, {9032, "商品管理方式"}, {9033, "开账时间"}, {9036, "物流方式"}, {9037, "客户来源"},
      {9038, "清除运营数据"}, {9039, "财务月结"}, {9040, "财务反月结"}};
  for (const auto& [id, cpt] : groupCpt) EXPECT_EQ(cat.GetRGCaption(id), cpt) << "group " << id;
  for (int id : {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 2001, 2002, 2003, 2004, 2005, 2006, 2007,
                 3001, 3002, 4001, 5001, 5002, 5003, 6001, 6002, 6003, 6004, 6005, 6013, 8010, 9018, 9026, 9034,
                 9035, 9918})
    EXPECT_FALSE(cat.GetRecGRow(id).IsNil()) << "group " << id;

  // Record types: the page each opens and the group that grants it.
  struct Type {
    int id;
    const char* cls;
    int reg;  // 0: any group
  };
  static const std::vector<Type> fixedTypes = {
      {101, "TFrPurEdit", 0},   {102, "TFrPurEdit", 0},   {103, "TFrPurEdit", 0},   {104, "TFrPurEdit", 0},
      {107, "TFrPurEdit", 0},   {109, "TFrInvBatExp", 0}, {121, "TFrPurEdit", 0},   {122, "TFrPurEdit", 0},
      {123, "TFrPurEdit", 0},   {151, "TFrInvGroup", 3001}, {191, "", -1},         {198, "", -1},
      {199, "", -1},            {152, "", -1},            {153, "", -1},            {154, "", -1},
      {201, "TFrPurEdit", 0},   {202, "TFrPurEdit", 0},   {203, "TFrPurEdit", 0},   {204, "TFrPurEdit", 0},
      {207, "TFrPurEdit", 0},   {209, "TFrInvBatExp", 0}, {221, "TFrPurEdit", 0},   {222, "TFrPurEdit", 0},
      {223, "TFrPurEdit", 0},   {251, "TFrInvGroup", 3001}, {252, "", -1},         {253, "", -1},
      {298, "TFrPurEdit", 0},   {299, "TFrPurEdit", 0},   {301, "TFrWriteOff", 6003}, {302, "TFrWriteOff", 6003},
      {303, "TFrWriteOff", 6003}, {311, "TFrWriteOff", 6003}, {312, "TFrWriteOff", 6003},
      {313, "TFrWriteOff", 6003}, {501, "TFrPaySR", 5001}, {601, "TFrPaySR", 6001}, {502, "TFrPayOther", 5002},
      {602, "TFrPayOther", 6002}, {702, "TFrInvChecks", 3002}, {801, "", 0}, {802, "", 0}, {804, "", 0},
      {805, "", 8001},          {806, "", 8002},          {810, "TFrCrmComm", 0},   {811, "TFrCrmComm", 0},
      {851, "TFrProject", 0},   {852, "", -1},            {853, "", -1},            {860, "TFrPlanEdit", 0},
      {862, "", -1},            {864, "", -1},            {901, "", -1},            {903, "", 0},
      {904, "", 0},             {905, "", -1},            {906, "", -1},            {950, "", 0},
      {951, "", 9002},          {952, "", 9018},          {953, "", 9028}};
  for (const auto& t : fixedTypes) {
    ASSERT_FALSE(cat.GetRecRow(t.id).IsNil()) << "type " << t.id;
    EXPECT_EQ(cat.GetReClassNM(t.id), t.cls) << "type " << t.id;
    if (t.reg != 0) {
      EXPECT_EQ(cat.GetReTypeToGID(t.id), t.reg) << "type " << t.id;
    }
  }
  // The transfer between money accounts has a number of our choice on the funds side.
  EXPECT_EQ(db->GetValueS("SELECT re_Name FROM s_recordno WHERE re_Class = 'TFrTran'", "re_Name"), "转账单");
  EXPECT_EQ(db->GetValueI("SELECT re_RegID FROM s_recordno WHERE re_Class = 'TFrTran'", "re_RegID"), 6004);

  // Tool buttons the code dispatches on, by name.
  for (const char* name :
       {"Save", "SaveNew", "SaveAdu", "SaveUnAdu", "SaveDraft", "SaveSubmit", "Close", "UnClose", "New", "HList",
        "Print", "Preview", "PriStt", "PrvStt", "Log", "Notice", "Share", "ToExcel", "Input", "Cust", "Depot", "Acc",
        "PayExp", "Post", "Exit", "Exp", "SaveTemp", "ExpToProfit", "ExpToDeficit", "ExpToPur", "TimeTip", "Edit",
        "Delete", "Custom", "Distr", "BatInit", "InitInv", "PriGroup", "Dept", "BatDel", "BatToVoid", "BatEnable",
        "BatSign", "BatNode", "BatAdu", "BatUnAdu", "BatExp", "Back", "BatDrw", "BatNo", "ArToAp", "ApToAp",
        "DpToAp", "ApToAr", "ArToAr", "DrToAr", "Pro", "Bat"})
    EXPECT_EQ(db->GetValueI(std::string("SELECT COUNT(*) AS n FROM s_tlbtn WHERE State = 1 AND tl_Name = '") + name +
                                "'",
                            "n"),
              1)
        << "tool button " << name;

  // Row-menu buttons: fixed ids, names the routes switch on, fixed captions.
  static const std::vector<std::pair<int, const char*>> fixedMenu = {
      {1004, "Close"}, {1005, "Enable"}, {1006, "ToVoid"}, {1007, "Delete"}, {1013, "CmPost"},
      {1035, "UnAdu"}, {1036, "Back"},   {1038, "Adu"},    {1039, "Exp"}};
  for (const auto& [id, name] : fixedMenu)
    EXPECT_EQ(db->GetValueS("SELECT mn_Name FROM s_mnbtn WHERE mn_ID = " + std::to_string(id), "mn_Name"), name)
        << "row-menu button " << id;
  for (int id = 1050; id <= 1054; ++id)
    EXPECT_EQ(db->GetValueI("SELECT COUNT(*) AS n FROM s_mnbtn WHERE mn_ID = " + std::to_string(id), "n"), 1) << id;
  for (const char* name : {"Edit", "Copy", "Enable", "ToVoid", "Delete", "Close", "Sign", "Sign_0", "Sign_1", "Sign_2",
                           "Sign_3", "Sign_4", "Sign_5", "Node", "Adu", "UnAdu", "Back", "Exp", "CmPost", "LowNum",
                           "NewComm", "Reset", "New", "No", "Unable"})
    EXPECT_EQ(db->GetValueI(std::string("SELECT COUNT(*) AS n FROM s_mnbtn WHERE mn_Name = '") + name + "'", "n"), 1)
        << "row-menu button " << name;
  static const std::vector<std::pair<const char*, const char*>> menuCptByName = {
      {"NewComm", "跟踪客户"}, {"ProState_1", "筹备"}, {"ProState_2", "开工"}, {"ProState_3", "验收"},
      {"ProState_4", "竣工"},  {"ProState_5", "返工"}, {"ProState_6", "停工"}};
  for (const auto& [name, cpt] : menuCptByName)
    EXPECT_EQ(db->GetValueS(std::string("SELECT mn_Cpt FROM s_mnbtn WHERE mn_Name = '") + name + "'", "mn_Cpt"), cpt)
        << name;
}

// The master-data lists: each names its list route, shows the display
// columns that route adds, and offers only commands that the list-route base
// or that route carries out; their record types open as dialogs, granted by
// the list's group (the customer and supplier lists moved off the numbers
// of the settlement and other-expense lists).
TEST_F(CatalogueCheck, MasterDataListsNameTheirRouteColumnsAndCommands) {
  const std::set<std::string>& base = BaseCommands();
  struct TListCase {
    long long id;
    std::string route;
    std::vector<std::string> columns;   // display columns the route adds, shown
    std::set<std::string> own;          // commands of the route itself, all offered
    std::vector<std::string> switches;  // query conditions
    long long editType;
    std::set<std::string> without = {};  // of the common commands, those the list does not offer
  };
  const std::vector<TListCase> lists = {
      {9004, "TCmmdtRoute", {"c_Units", "c_Type", "c_Name"}, {}, {"IsCmType", "IsBrand", "IsDIM", "IsTag", "IsSelBox"},
       904},
      {9003, "TDepotRoute", {"StateNM", "CargoPosNM"}, {"M_CmPost", "M_LowNum", "T_InitInv"}, {}, 903},
      {8001, "TCustRoute", {"cn_PriceNM", "StateNM", "cn_SignNM", "cne_PhnNum", "cn_InvInfo", "cn_FcRP", "cn_TypeNM"},
       {"T_Distr", "T_Custom", "M_NewComm", "T_BatInit"}, {"IsCust", "IsCustType", "Input"}, 805},
      {8002, "TCustRoute", {"StateNM", "cn_SignNM", "cne_PhnNum", "cn_InvInfo", "cn_FcRP", "cn_TypeNM"},
       {"T_Custom", "T_BatInit"}, {"IsCust", "IsSuppType", "Input"}, 806},
      // the resources: owner, level, creation or last contact, phone or name
      {8010, "TCrmRoute", {"crn_SignNM", "crn_CustNode", "crn_PhnNum", "crn_LevelNM", "crn_UserNM", "StateNM"},
       {"T_Distr", "T_Custom", "M_NewComm"}, {"IsGuy", "CrmLevel", "IsDate", "IsDateT", "DateOpt", "Input"}, 801,
       {"M_Node"}},
      // users: no remarks; the main user's row is told by its colour
      {9002, "TUserRoute", {"cn_IsUser", "Me", "Price", "DepotNM", "IsAdu", "StateNM", "cn_Name", "au_LoginName"},
       {"T_PriGroup", "T_Dept", "M_Reset"}, {}, 951, {"M_Node"}},
      // the permission groups: the administrator group first, neither edited nor copied
      {9018, "TRoleRoute", {"prv_Name", "Me", "Price", "node", "StateNM"}, {}, {}, 952,
       {"M_ToVoid", "M_Node", "T_Print", "T_ToExcel"}},
  };
  for (const TListCase& l : lists) {
    const std::string who = Who("group", l.id);
    const Json row = GroupRow(l.id);
    ASSERT_TRUE(row.is_object()) << who;
    EXPECT_EQ(Text(row, "reg_QryClass"), l.route) << who;
    EXPECT_EQ(List(Text(row, "reg_ExcReID")).front(), l.editType) << who;
    EXPECT_EQ(cat.GetReTypeToGID(l.editType), l.id) << who << ": the list's right grants its editor";
    EXPECT_EQ(cat.GetReClassNM(l.editType), "") << who << ": the editor is a dialog";
    const std::set<std::string> fields = ShownFields(row, who);
    for (const std::string& f : l.columns) EXPECT_TRUE(fields.count(f)) << who << " shows no " << f;
    const std::set<std::string> offered = Offered(row, who);
    for (const std::string& c : offered)
      EXPECT_TRUE(base.count(c) || l.own.count(c) || c == "T_Exit") << who << " offers " << c << ", which nothing does";
    for (const std::string& c : l.own) EXPECT_TRUE(offered.count(c)) << who << " does not offer " << c;
    for (const char* c : {"T_New", "M_Edit", "M_Enable", "M_ToVoid", "M_Delete", "M_Node", "T_Print", "T_ToExcel"})
      EXPECT_TRUE(offered.count(c) || l.without.count(c)) << who << " does not offer " << c;
    const Json con = Member(row, "reg_QryCon", who);
    for (const std::string& sw : l.switches) EXPECT_EQ(con.value(sw, false), true) << who << " " << sw;
    // the list page reads the group without a stop
    EXPECT_EQ(TBaseLCStop(l.id), "") << who;
  }
  // the commodity list's state items are the ones its route offers by state
  const std::set<std::string> commodityCommands = Offered(GroupRow(9004), "group 9004");
  for (const char* name : {"M_Close", "M_Enable", "M_ToVoid", "M_Delete"})
    EXPECT_TRUE(commodityCommands.count(name)) << name;
  // the settlement and other-expense lists keep 5001 and 5002
  EXPECT_EQ(cat.GetReTypeToGID(501), 5001);
  EXPECT_EQ(cat.GetReTypeToGID(502), 5002);
  EXPECT_EQ(cat.GetReTypeToGID(811), 8001);
  EXPECT_EQ(cat.GetReTypeToGID(950), 9003);
}

// The resource list: the mark is its first data column (the allocation
// replaces that column by its check boxes), the owner condition is the one
// the read takes ("Cust"), both date fields are ones the read accepts, every
// shown column is carried by a read through the route, and the three dialogs
// of the group carry every switch their controller reads.
TEST_F(CatalogueCheck, ResourceListShowsWhatItsRouteReads) {
  const std::string who = Who("group", 8010);
  const Json row = GroupRow(8010);
  ASSERT_TRUE(row.is_object());
  const Json cols = Member(row, "reg_ColHead", who)["Col"];
  ASSERT_GE(cols.size(), 3u);
  EXPECT_EQ(cols[1].value("fld", ""), "crn_SignNM") << who;
  EXPECT_EQ(cols[2].value("fld", ""), "crn_Name") << who;
  const Json con = Member(row, "reg_QryCon", who);
  EXPECT_EQ(con.value("GuyF", ""), "Cust") << who;
  EXPECT_EQ(con.value("GuyC", ""), "归属人") << who;
  EXPECT_EQ(con.value("InputFld", ""), "crn_PhnNum") << who;
  for (const char* k : {"DateF", "DateTF"})
    EXPECT_TRUE(TCrmDBRead::IsListDateField(con.value(k, ""))) << who << " " << k;
  EXPECT_EQ(List(Text(row, "reg_ReList")), (std::vector<long long>{801, 802, 804, 810}));
  for (long long t : {801, 802, 804}) {
    const std::string twho = Who("type", t);
    EXPECT_EQ(cat.GetReTypeToGID(t), 8010) << twho;
    EXPECT_EQ(cat.GetReClassNM(t), "") << twho << ": a dialog";
    Json type;
    for (const auto& r : types)
      if (Int(r, "re_ID") == t) type = r;
    const Json items = Member(type, "re_Items", twho);
    for (const char* b : {"IsCust", "IsCustT", "IsDate", "IsDateT", "IsDepot", "IsDepotT", "IsPay", "IsBar",
                          "IsPayBox", "IsVld", "IsRefund", "IsIMEI", "IsOrderTo", "IsProject", "IsLogst"})
      EXPECT_TRUE(items.contains(b) && items[b] == false) << twho << " " << b;
    EXPECT_NO_THROW(TBaseC c(static_cast<int>(t))) << twho;
  }

  TTestLogon logon;
  TUserMain book;
  book.InitData(ISuperObject::Parse(R"({"AccBook":{"ab_ID":1,"ab_IsAdu":0}})"));
  UserMain = UserMainDB = &book;
  TBaseLC::InstallGroupMaker();
  ASSERT_EQ(TBaseLCStop(8010), "");
  Put(diCrmCust, R"({"crn_ID":")" + Id('C', 1) + R"(","crn_Name":"张三","crn_PhnNum":"13800000001","crn_CTime":")" +
                     TodayText() + R"(","crn_Sign":2,"crn_IsCust":1})");
  TCrmRoute route(8010);
  const ISuperObject read = ReadTodayShowingAll(route, row, con.value("DateF", ""), who);
  EXPECT_EQ(TJons::S(read, "crn_SignNM"), "&sgn1");
  EXPECT_EQ(TJons::S(read, "crn_CustNode"), "老客户");
  TListRouteBase::SetGroupMaker(nullptr);
  UserMain = UserMainDB = nullptr;
}

// The lists of stock documents: each names the stock list route, shows
// columns that its read and that route give, offers only commands the
// list-route base or that route carry out (the state commands its row menu
// switches by state and audit flag among them), opens its own editor type and
// returns of its side, and works its payment columns out on the side of its
// documents.
TEST_F(CatalogueCheck, StockDocumentListsNameTheirRouteColumnsAndCommands) {
  const std::set<std::string> own = {"T_Back", "M_Back", "T_BatAdu", "T_BatUnAdu",
                                     "M_Adu",  "M_UnAdu", "M_Exp",   "T_BatExp"};
  // one document of every listed type, read back through the route as the list page reads it
  TTestLogon logon;
  TUserMain book;
  SignOnForLists(book);
  int n = 0;
  for (const auto& t : types) {
    const long long id = Int(t, "re_ID");
    if (Text(t, "re_Class") != "TFrPurEdit") continue;
    Put(diSR, R"({"sr_ID":")" + Id('6', ++n) + R"(","sr_TypeID":)" + std::to_string(id) +
                  R"(,"sr_Code":"T)" + std::to_string(id) + R"(","sr_Date":")" + TodayText() + R"(","sr_CustID":")" +
                  kCust + R"(","sr_DepotID":")" + kDepotA + R"(","sr_DepotToID":")" + kDepotB +
                  R"(","sr_GuyID":")" + kUser + R"(","sr_Sign":2,"State":1})");
  }
  for (long long id : {1001, 1002, 1003, 1004, 1005, 1006, 2001, 2002, 2003, 2004, 2005, 2006, 3003}) {
    const std::string who = Who("group", id);
    const Json row = GroupRow(id);
    ASSERT_TRUE(row.is_object()) << who;
    EXPECT_EQ(Text(row, "reg_QryClass"), "TInvRoute") << who;
    ASSERT_EQ(TBaseLCStop(id), "") << who;
    TBaseLC lc(static_cast<int>(id));
    const std::vector<long long> listed = List(Text(row, "reg_ReList"));
    ASSERT_FALSE(listed.empty()) << who;
    // the side of the documents: their subjects, their payment verb
    long long side = 0;
    for (long long t : listed) side = std::max<long long>(side, cat.GetRecValueI(t, "re_SbjJS"));
    EXPECT_EQ(lc.SbjJS(), side) << who;
    EXPECT_EQ(lc.PayP(), side == 0 ? "" : side == 1000 ? "付" : "收") << who;
    for (long long t : listed) {
      EXPECT_EQ(TRecNo::GetIsCell(t), TRecNo::GetIsCell(listed[0])) << who << " lists " << t;
      const std::string cls = cat.GetReClassNM(t);
      EXPECT_TRUE(cls == "TFrPurEdit" || cls == "TFrInvBatExp") << who << " lists " << t;
    }
    // its editor is granted by the list's right; its returns are returns of its side
    if (lc.InvReID() > 0) {
      EXPECT_EQ(cat.GetReClassNM(lc.InvReID()), "TFrPurEdit") << who;
      EXPECT_EQ(cat.GetReTypeToGID(lc.InvReID()), id) << who;
    }
    if (lc.InvRefID() > 0) {
      EXPECT_TRUE(TInvRoute::IsRefundType(lc.InvRefID())) << who;
      EXPECT_EQ(cat.GetRecValueI(lc.InvRefID(), "re_Refund"), -1) << who;
      EXPECT_EQ(TRecNo::GetIsCell(lc.InvRefID()), TRecNo::GetIsCell(listed[0])) << who;
    }

    // commands: what is offered is carried out; each list audits; orders convert and close; returns where the
    // list names a return type
    const std::set<std::string> offered = Offered(row, who);
    for (const std::string& c : offered)
      EXPECT_TRUE(BaseCommands().count(c) || own.count(c) || c == "T_Exit") << who << " offers " << c;
    // lists of orders of purchase and sale convert them one by one or in a batch, that of requisitions one by one
    const bool orders = lc.InvReID() == 101 || lc.InvReID() == 201;
    const bool converts = PurToInvType(lc.InvReID()) > 0;
    std::vector<std::string> want = {"M_Edit", "M_Copy", "M_Enable", "M_ToVoid", "M_Delete", "M_Node",
                                     "M_Adu",  "M_UnAdu", "T_BatAdu", "T_BatUnAdu", "T_Print", "T_Exit"};
    if (converts) want.push_back("M_Exp");
    if (orders) want.insert(want.end(), {"T_BatExp", "M_Close"});
    if (lc.InvRefID() > 0 && !orders) want.insert(want.end(), {"M_Back", "T_Back"});
    if (lc.InvReID() > 0) want.push_back("T_New");
    for (const std::string& c : want) EXPECT_TRUE(offered.count(c)) << who << " does not offer " << c;
    if (!orders) {
      EXPECT_FALSE(offered.count("T_BatExp")) << who;
    }
    EXPECT_EQ(orders, lc.BoolProp(id < 2000 ? TListGroup::bpIsArrival : TListGroup::bpIsDeliver)) << who;

    // columns: every shown field is one the list rows carry
    TInvRoute route(static_cast<int>(id));
    ISuperObject q = ISuperObject::Object();
    q.SetS("DateF", "");
    q.SetB("Valid", true);
    q.SetS("ReList", lc.ReList());
    q.SetI("SbjJS", lc.SbjJS());
    const ISuperObject rows = route.ExcModule(q, "QryData");
    const size_t edited = std::count_if(listed.begin(), listed.end(),
                                        [&](long long t) { return cat.GetReClassNM(t) == "TFrPurEdit"; });
    ASSERT_EQ(rows.Length(), edited) << who;
    const std::set<std::string> fields = ShownFields(row, who);
    for (const std::string& f : fields)
      if (f != "MBtn") {
        EXPECT_TRUE(rows.At(0).Has(f)) << who << " shows " << f << ", which its rows do not carry";
      }
    for (const char* f : {"sr_SignNM", "sr_Date", "sr_Code", "sr_SumMoney", "StateNM", "sr_AuditingNM", "MBtn"})
      EXPECT_TRUE(fields.count(f)) << who << " shows no " << f;
    if (orders) {
      EXPECT_TRUE(fields.count("sr_IsEndNode")) << who;
      EXPECT_EQ(rows.At(0).S("sr_IsEndNode"), id < 2000 ? "未到货" : "未发货") << who;
    }
  }
  TListRouteBase::SetGroupMaker(nullptr);
  UserMain = UserMainDB = nullptr;
}

// A menu entry makes what it is named after. Every document type an entry
// lists and names (its name, less a final "单", stands in the entry's name)
// is named as the type the entry's "new" makes: a purchase entered directly
// and one received from an order are one kind, and an entry does not name a
// kind of document it cannot make.
TEST_F(CatalogueCheck, AnEntryMakesWhatItIsNamedAfter) {
  const std::string dan = "单";
  for (const auto& g : groups) {
    const std::vector<long long> makes = List(Text(g, "reg_ExcReID"));
    if (makes.empty() || makes[0] <= 0) continue;
    const std::string entry = Text(g, "reg_Name");
    const std::string made = cat.GetRecValue(makes[0], "re_Name");
    for (long long t : List(Text(g, "reg_ReList"))) {
      if (cat.GetReClassNM(t) != "TFrPurEdit") continue;
      const std::string name = cat.GetRecValue(t, "re_Name");
      std::string stem = name;
      if (stem.size() > dan.size() && stem.compare(stem.size() - dan.size(), dan.size(), dan) == 0)
        stem.resize(stem.size() - dan.size());
      if (entry.find(stem) == std::string::npos) continue;
      EXPECT_EQ(name, made) << Who("group", Int(g, "reg_ID")) << " " << entry << " lists " << t << " and makes "
                            << makes[0];
    }
  }
  // the cost adjustment has an entry of its own, which makes it and lists it
  const long long costAdj = 190;
  const long long group = cat.GetReTypeToGID(costAdj);
  const Json row = GroupRow(group);
  ASSERT_TRUE(row.is_object());
  EXPECT_EQ(List(Text(row, "reg_ExcReID")).front(), costAdj);
  EXPECT_EQ(List(Text(row, "reg_ReList")), std::vector<long long>{costAdj});
}

// The stock-check page and its list: the page's commodity box and help line,
// the generated gain and loss types as shipped, and a list whose route, shown
// columns and offered commands agree with what the route reads and does.
TEST_F(CatalogueCheck, StockCheckPageAndListNameTheirRouteColumnsAndCommands) {
  std::map<long long, std::string> toolName;
  for (const auto& b : tools) toolName[Int(b, "tl_ID")] = Text(b, "tl_Name");
  Json page;
  for (const auto& t : types)
    if (Int(t, "re_ID") == 702) page = t;
  ASSERT_TRUE(page.is_object());
  EXPECT_EQ(Text(page, "re_Class"), "TFrInvChecks");
  EXPECT_EQ(Int(page, "re_RegID"), 3002);
  const Json items = Member(page, "re_Items", "type 702");
  EXPECT_EQ(items.value("CustTyp", std::string()), "ditCmmdt");
  EXPECT_FALSE(items.value("CustCpt", std::string()).empty());
  EXPECT_FALSE(items.value("CustTip", std::string()).empty());
  EXPECT_NE(Text(page, "re_Node").find("开始盘点后请暂停该仓库的出入库；盘点前的单据请先录入并审核。"), std::string::npos);
  std::set<std::string> bar;
  for (const auto& n : Member(page, "re_Tool", "type 702")) bar.insert(toolName[n["ID"].get<long long>()]);
  for (const char* b : {"New", "Save", "ExpToProfit", "ExpToDeficit", "Print", "Preview", "PriStt", "PrvStt", "HList",
                        "Exit"})
    EXPECT_TRUE(bar.count(b)) << "702 has no " << b;
  // the generated documents stay in the groups of other receipts and issues
  for (auto [type, group] : {std::pair{104, 1004}, std::pair{204, 2004}}) {
    EXPECT_EQ(cat.GetReClassNM(type), "TFrPurEdit") << type;
    EXPECT_EQ(cat.GetReTypeToGID(type), group) << type;
    EXPECT_EQ(cat.GetRecValueI(type, "re_IsStock"), 1) << type;
  }

  const Json row = GroupRow(3002);
  ASSERT_TRUE(row.is_object());
  EXPECT_EQ(Text(row, "reg_QryClass"), TInvChecksRoute::cName);
  EXPECT_EQ(Text(row, "reg_ReList"), "702");
  ASSERT_EQ(TBaseLCStop(3002), "");
  // the route has no sign, remark or batch commands: none is offered
  const std::set<std::string> offered = Offered(row, "group 3002");
  const std::set<std::string> want = {"T_New",  "T_Print",  "T_Preview", "T_ToExcel", "M_Edit",
                                      "M_Close", "M_Enable", "M_ToVoid",  "M_Delete"};
  EXPECT_EQ(offered, want);
  const Json qry = Member(row, "reg_QryCon", "group 3002");
  EXPECT_EQ(qry.value("CustTyp", std::string()), "ditCmmdt");
  EXPECT_EQ(qry.value("GuyF", std::string()), "GuyID");
  EXPECT_EQ(qry.value("DepotF", std::string()), "DepotID");
  EXPECT_EQ(qry.value("DateF", std::string()), "ic_Date");

  // a sheet read through the route as the list page reads it carries every shown column
  TTestLogon logon;
  AddMasterRows();
  db->Ignore(diIc, ISuperObject::Parse(R"({"ic_ID":")" + Id('5', 1) + R"(","ic_Code":"PD1","ic_DepotID":")" + kDepotA +
                                       R"(","ic_GuyID":")" + kUser + R"(","ic_Date":")" + TodayText() +
                                       R"(","ic_DeSt":1})"));
  TInvChecksRoute route(3002);
  ISuperObject q = ISuperObject::Object();
  q.SetS("DateF", "");
  q.SetB("Valid", true);
  const ISuperObject rows = route.ExcModule(q, "QryData");
  ASSERT_EQ(rows.Length(), 1u);
  const std::set<std::string> fields = ShownFields(row, "group 3002");
  for (const char* f : {"ic_Code", "ic_Date", "ic_DepotNM", "ic_State", "ic_PrCode", "ic_DeCode", "ic_GuyNM",
                        "ic_Node", "StateNM", "MBtn"})
    EXPECT_TRUE(fields.count(f)) << "3002 shows no " << f;
  for (const std::string& f : fields)
    if (f != "MBtn") {
      EXPECT_TRUE(rows.At(0).Has(f)) << "3002 shows " << f << ", which its rows do not carry";
    }
  EXPECT_EQ(rows.At(0).S("ic_State"), "未生成盘亏单");
}

// The assembly list: the stock list route over assemblies and disassemblies,
// columns the route's rows carry, the state and audit commands of the row menu
// and none of conversions or returns; the product box of both types offers
// untracked goods only.
TEST_F(CatalogueCheck, AssemblyListNamesItsRouteColumnsAndCommands) {
  const long long id = 3001;
  const std::string who = Who("group", id);
  const Json row = GroupRow(id);
  ASSERT_TRUE(row.is_object()) << who;
  EXPECT_EQ(Text(row, "reg_QryClass"), "TInvRoute") << who;
  for (const auto& t : types)
    if (Int(t, "re_ID") == 151 || Int(t, "re_ID") == 251) {
      EXPECT_EQ(Member(t, "re_Items", "type").value("CustTyp", std::string()), "ditCmmdtNotIMEI") << Int(t, "re_ID");
    }
  TTestLogon logon;
  TUserMain book;
  SignOnForLists(book);
  int n = 0;
  for (long long t : {151, 251})
    Put(diSR, R"({"sr_ID":")" + Id('7', ++n) + R"(","sr_TypeID":)" + std::to_string(t) + R"(,"sr_Code":"T)" +
                  std::to_string(t) + R"(","sr_Date":")" + TodayText() + R"(","sr_DepotID":")" + kDepotA +
                  R"(","sr_GuyID":")" + kUser + R"(","sr_CmBrief":"组装柜1台","sr_Sign":2,"State":1})");
  ASSERT_EQ(TBaseLCStop(id), "") << who;
  TBaseLC lc(static_cast<int>(id));
  const std::set<std::string> own = {"M_Adu", "M_UnAdu", "T_BatAdu", "T_BatUnAdu"};
  const std::set<std::string> offered = Offered(row, who);
  for (const std::string& c : offered)
    EXPECT_TRUE(BaseCommands().count(c) || own.count(c) || c == "T_Exit") << who << " offers " << c;
  for (const char* c : {"M_Edit", "M_Enable", "M_ToVoid", "M_Delete", "M_Adu", "M_UnAdu", "T_New", "T_Exit"})
    EXPECT_TRUE(offered.count(c)) << who << " does not offer " << c;
  for (const char* c : {"M_Back", "M_Exp", "T_Back", "T_BatExp"}) EXPECT_FALSE(offered.count(c)) << who << " offers " << c;

  TInvRoute route(static_cast<int>(id));
  ISuperObject q = ISuperObject::Object();
  q.SetS("DateF", "");
  q.SetB("Valid", true);
  q.SetS("ReList", lc.ReList());
  q.SetI("SbjJS", lc.SbjJS());
  const ISuperObject rows = route.ExcModule(q, "QryData");
  ASSERT_EQ(rows.Length(), 2u) << who;
  for (const std::string& f : ShownFields(row, who))
    if (f != "MBtn") {
      EXPECT_TRUE(rows.At(0).Has(f)) << who << " shows " << f << ", which its rows do not carry";
    }
  TListRouteBase::SetGroupMaker(nullptr);
  UserMain = UserMainDB = nullptr;
}

// The project list: its route, the columns its rows carry, the commands it
// offers carried out by the base or the route (the six progress states), and
// the query keys its conditions send.
TEST_F(CatalogueCheck, ProjectListNamesItsRouteColumnsAndCommands) {
  const std::string who = Who("group", 7001);
  const Json row = GroupRow(7001);
  ASSERT_TRUE(row.is_object());
  EXPECT_EQ(Text(row, "reg_QryClass"), TProRoute::cName);
  EXPECT_EQ(cat.GetRecValue(851, "re_RegID"), "7001");
  for (const std::string& c : Offered(row, who)) {
    if (c == "M_ProState") continue;  // the drop-down of the six states
    EXPECT_TRUE(BaseCommands().count(c) || !TProRoute::ProStateOf(c).empty() || c == "T_Exit") << who << " offers " << c;
  }
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(Offered(row, who).count("M_ProState_" + std::to_string(i))) << i;

  TTestLogon logon;
  AddMasterRows();
  TUserMain book;
  book.InitData(ISuperObject::Parse(R"({"AccBook":{"ab_ID":1,"ab_IsAdu":0,"ab_IsPro":1}})"));
  UserMain = UserMainDB = &book;
  TBaseLC::InstallGroupMaker();
  ASSERT_EQ(TBaseLCStop(7001), "");
  TBaseLC lc(7001);
  EXPECT_TRUE(lc.BoolProp(TListGroup::bpIsProType));
  EXPECT_TRUE(lc.BoolProp(TListGroup::bpIsProState));
  EXPECT_EQ(lc.StrProp(TListGroup::spDateF), "pr_Date");
  EXPECT_EQ(cat.GetRecValue(851, "re_Class"), "TFrProject");
  Put(diProject, R"({"pr_ID":")" + Id('6', 1) + R"(","pr_BH":"P-1","pr_Name":"一号楼","pr_Date":")" + TodayText() +
                     R"(","pr_CustID":")" + kCust + R"(","pr_DepotID":")" + kDepotA + R"(","pr_GuyID":")" + kUser +
                     R"(","pr_State":"开工","pr_StateList":"2020-01-01=开工","State":4})");
  TProRoute route(7001);
  EXPECT_EQ(TJons::S(ReadTodayShowingAll(route, row, lc.StrProp(TListGroup::spDateF), who), "StateNM"), "草稿");
  TListRouteBase::SetGroupMaker(nullptr);
  UserMain = UserMainDB = nullptr;
}

// The record types the document editor opens: the switches and captions its
// page is laid out from, a hint, and the tool buttons its page acts on; every
// button code the page only enables is a button of the bar.
TEST_F(CatalogueCheck, EditorTypesCarryTheirLayoutAndButtons) {
  std::map<long long, std::string> toolName;
  for (const auto& b : tools) toolName[Int(b, "tl_ID")] = Text(b, "tl_Name");
  for (const auto& t : types) {
    const long long id = Int(t, "re_ID");
    if (Text(t, "re_Class") != "TFrPurEdit") continue;
    const std::string who = Who("type", id);
    EXPECT_FALSE(Text(t, "re_Node").empty()) << who;
    const Json items = Member(t, "re_Items", who);
    for (const char* b : {"IsDate", "IsDepot", "IsPay", "IsPayBox", "IsBar", "IsVld", "IsIMEI"})
      EXPECT_TRUE(items.contains(b) && items[b].is_boolean()) << who << " " << b;
    auto text = [&](const char* k) { return items.contains(k) && items[k].is_string() ? items[k].get<std::string>() : ""; };
    EXPECT_FALSE(text("DateC").empty()) << who;
    EXPECT_FALSE(text("DepotC").empty()) << who;
    if (items.value("IsCust", false)) {
      EXPECT_FALSE(text("CustCpt").empty()) << who;
      EXPECT_EQ(text("CustTyp"), TRecNo::GetIsCell(id) ? "ditCust" : "ditSupp") << who;
      EXPECT_FALSE(text("CustTip").empty()) << who;
    }
    if (items.value("IsDateT", false)) {
      EXPECT_FALSE(text("DateTC").empty()) << who;
    }
    if (items.value("IsDepotT", false)) {
      EXPECT_FALSE(text("DepotTC").empty()) << who;
    }
    if (items.value("IsPayBox", false)) {
      EXPECT_FALSE(text("PayP").empty()) << who;
      EXPECT_EQ(text("ExpType"), TRecNo::GetIsCell(id) ? "销售费用" : "采购费用") << who;
    }
    std::set<std::string> bar;
    for (const auto& n : Member(t, "re_Tool", who)) bar.insert(toolName[n["ID"].get<long long>()]);
    for (const char* b : {"New", "Save", "SaveNew", "SaveAdu", "SaveUnAdu", "Print", "Preview", "HList", "Exit"})
      EXPECT_TRUE(bar.count(b)) << who << " has no " << b;
    const bool order = cat.GetRecType(id) <= recOrderS;
    EXPECT_EQ(bar.count("Close") + bar.count("UnClose"), order ? 2u : 0u) << who;
    EXPECT_EQ(bar.count("Exp") == 1, PurToInvType(static_cast<int>(id)) > 0 || id == 121 || id == 221) << who;
  }
  for (const char* code : {"Pro", "Logst", "Notice", "Share", "Log", "ToExcel", "Input", "ExpToPur", "ExpToBuy"})
    EXPECT_EQ(db->GetValueI(std::string("SELECT COUNT(*) AS n FROM s_tlbtn WHERE State = 1 AND tl_Name = '") + code +
                                "'",
                            "n"),
              1)
        << code;
}

// The traits the code answers without a lookup agree with the rows, for every
// shipped record type.
TEST_F(CatalogueCheck, TraitsAnsweredWithoutALookupAgreeWithTheRows) {
  for (const auto& t : types) {
    const int id = static_cast<int>(Int(t, "re_ID"));
    const std::string who = Who("type", id);
    const long long coe = Int(t, "re_Coe"), refund = Int(t, "re_Refund"), js = Int(t, "re_SbjJS");
    const bool stock = Int(t, "re_IsStock") == 1, receives = coe * refund == -1;
    const TRecType family = static_cast<TRecType>(Int(t, "re_Type"));
    const bool order = family == recOrderP || family == recOrderS;
    TBaseC c(id);
    EXPECT_EQ(c.IsRefund(), refund == -1) << who;
    EXPECT_TRUE(refund == 1 || refund == -1) << who;
    EXPECT_TRUE(coe == 1 || coe == -1) << who;
    // The side of a type: its sign, its subjects and, for stock documents,
    // its number (below 200 the supplier side).
    if (js == 1000 || js == 2000) {
      EXPECT_EQ(coe, js == 2000 ? 1 : -1) << who;
    }
    if (id < 300) {
      EXPECT_EQ(coe, TRecNo::GetIsCell(id) ? 1 : -1) << who;
      if (js != 0) {
        EXPECT_EQ(js, TRecNo::GetIsCell(id) ? 2000 : 1000) << who;
      }
    }
    if (TRecNo::GetIsCost(id)) {
      EXPECT_TRUE(stock && receives) << who << ": a cost type receives stock";
    }
    if (order) {
      EXPECT_FALSE(stock) << who << ": an order moves no stock";
    }
    if (c.IsOrderTo()) {
      EXPECT_TRUE(stock && !order && refund == 1) << who;
    }
    if (c.IsDepotPos()) {
      EXPECT_TRUE(stock) << who;
    }
    if (c.IsCustAddr()) {
      EXPECT_TRUE(stock && coe == 1 && refund == 1) << who;
    }
    if (c.IsCustArrears()) {
      EXPECT_TRUE((coe == 1 && Int(t, "re_IsRP") == 1) || order) << who;
    }
    if (c.IsLogst()) {
      EXPECT_TRUE(refund == 1 && (family == recOrderP || family == recOrderS || family == recSell))
          << who;
    }
    if (c.IsRefund()) {
      EXPECT_TRUE(family == recOrderP || family == recOrderS || stock) << who;
    }
    EXPECT_EQ(cat.GetIsInInv(id), receives) << who;
  }
  // Every number named by those traits is a shipped type.
  for (int id : {102, 103, 104, 105, 106, 107, 109, 190, 198, 121, 122, 123, 221, 222, 223, 201, 202, 203, 207})
    EXPECT_FALSE(cat.GetRecRow(id).IsNil()) << id;
}

}  // namespace

namespace {

// The quick tools: what this machine opened most, by menu, never what it did
// not open.
TEST_F(CatalogueCheck, QuickToolsFollowTheUsageCounters) {
  EXPECT_EQ(db->ExecQry("SELECT * FROM " + TSqlMerge::T(diMainTool)).Length(), 0u);
  db->ExecSql("UPDATE s_recordno SET re_Rate = 5 WHERE re_ID = 202");
  db->ExecSql("UPDATE s_recordno SET re_Rate = 2 WHERE re_ID = 203");
  db->ExecSql("UPDATE s_recordnog SET reg_Rate = 9 WHERE reg_ID = 9004");
  db->ExecSql("UPDATE s_recordnog SET reg_Rate = 1 WHERE reg_ID = 1001");
  std::vector<std::string> got;
  std::vector<int64_t> types;
  for (const ISuperObject& r : db->ExecQry("SELECT * FROM " + TSqlMerge::T(diMainTool))) {
    got.push_back(r.S("ID") + " " + r.S("Cpt"));
    types.push_back(r.I("Type"));
    EXPECT_EQ(r.I("ImgIdx"), cat.GetRGImgIdx(r.I("ID")));
  }
  // a record type's tool opens a new record: "新增" + its name, which the tool wraps after "新增"
  EXPECT_EQ(got, (std::vector<std::string>{"1001 " + cat.GetRGCaption(1001), "202 新增" + cat.GetRGCaption(202),
                                           "203 新增" + cat.GetRGCaption(203), "9004 " + cat.GetRGCaption(9004)}));
  EXPECT_TRUE(std::is_sorted(types.begin(), types.end()));
  EXPECT_GT(types.front(), 0);  // a change of "Type" draws a divider only after a row above 0
  // a group header counted by mistake is no function and stays off the bar
  db->ExecSql("UPDATE s_recordnog SET reg_Rate = 50 WHERE reg_ID = 1000");
  EXPECT_EQ(db->ExecQry("SELECT * FROM " + TSqlMerge::T(diMainTool)).Length(), 4u);
  // at most 16 tools, the most used kept
  db->ExecSql("UPDATE s_recordno SET re_Rate = 3 WHERE re_ID < 300");
  const ISuperObject many = db->ExecQry("SELECT * FROM " + TSqlMerge::T(diMainTool));
  EXPECT_EQ(many.Length(), 16u);
  bool has9004 = false;
  for (const ISuperObject& r : many) has9004 = has9004 || r.I("ID") == 9004;
  EXPECT_TRUE(has9004);
}

// The fund lists: each names the fund list route and the display columns its
// read route adds, offers only commands the list-route base or that route
// carries out (and all of the route's own), and its record types lead back to
// it; the write-off list's buttons open the write-off kinds of that list.
TEST_F(CatalogueCheck, FundListsNameTheirRouteColumnsAndCommands) {
  const std::set<std::string> base = {"T_New", "M_Edit", "M_Enable", "M_ToVoid", "M_Delete", "T_BatDel",
                                      "T_BatToVoid", "T_BatEnable", "M_Sign_0", "M_Sign_1", "M_Sign_2", "M_Sign_3",
                                      "M_Sign_4", "M_Sign_5", "T_BatSign", "T_Print", "T_Preview", "T_ToExcel",
                                      "T_Exit"};
  const std::set<std::string> audits = {"T_BatAdu", "T_BatUnAdu", "M_Adu", "M_UnAdu"};
  // the write-off buttons and the kinds they open
  const std::map<std::string, int> writeOffs = {{"T_ArToAp", 301}, {"T_ApToAp", 302}, {"T_DpToAp", 303},
                                                {"T_ApToAr", 311}, {"T_ArToAr", 312}, {"T_DrToAr", 313}};
  const std::vector<std::string> common = {"fn_SignNM", "fn_Code", "fn_Date", "SumAmount", "GuyNM", "fn_AdtingNM",
                                           "StateNM", "fn_Node"};
  struct TFundList {
    long long id;
    std::vector<std::string> columns;  // beside the common ones
    std::vector<long long> types;      // the record types it lists
  };
  const std::vector<TFundList> lists = {
      {5001, {"CustNM", "fn_TypeNM", "AccList", "ExpMoney", "DiscMoney", "PTMoney"}, {501}},
      {6001, {"CustNM", "fn_TypeNM", "AccList", "ExpMoney", "DiscMoney", "PTMoney"}, {601}},
      {5002, {"CustNM", "fn_TypeNM"}, {502}},
      {6002, {"CustNM", "fn_TypeNM"}, {602}},
      {6003, {"CustNM", "fn_TypeNM"}, {301, 302, 303, 311, 312, 313}},
      {6004, {"AccOut", "AccIn"}, {603}},
  };
  std::map<std::string, std::map<long long, std::string>> name;  // by tree, the command of each button id
  for (const auto& b : rowMenus) name["reg_MiBtn"][Int(b, "mn_ID")] = "M_" + Text(b, "mn_Name");
  for (const auto& b : tools) name["reg_TlBtn"][Int(b, "tl_ID")] = "T_" + Text(b, "tl_Name");
  for (const TFundList& l : lists) {
    const std::string who = Who("group", l.id);
    Json row;
    for (const auto& g : groups)
      if (Int(g, "reg_ID") == l.id) row = g;
    ASSERT_TRUE(row.is_object()) << who;
    EXPECT_EQ(Text(row, "reg_QryClass"), "TPayRoute") << who;
    EXPECT_EQ(TBaseLCStop(l.id), "") << who;
    std::set<std::string> fields;
    const Json head = Member(row, "reg_ColHead", who);
    for (const auto& c : head["Col"]) fields.insert(c.value("fld", std::string()));
    for (const std::vector<std::string>* cols : {&common, &l.columns})
      for (const std::string& f : *cols) EXPECT_TRUE(fields.count(f)) << who << " shows no " << f;
    // the commands of both button trees, drop-down items included, dividers and drop-down heads left out
    std::set<std::string> offered;
    for (const char* col : {"reg_MiBtn", "reg_TlBtn"}) {
      const Json tree = Member(row, col, who);
      for (const auto& n : tree) {
        std::vector<Json> nodes = {n};
        for (const auto& k : n["Data"]) nodes.push_back(k);
        for (const auto& k : nodes) {
          const std::string c = name[col][k["ID"].get<long long>()];
          if (c != "M_Line" && c != "T_Line" && c != "M_Sign" && c != "T_Bat") offered.insert(c);
        }
      }
    }
    const bool isWriteOff = l.id == 6003;
    for (const std::string& c : offered) {
      const bool known = base.count(c) || audits.count(c) ||
                         (isWriteOff && writeOffs.count(c));
      EXPECT_TRUE(known) << who << " offers " << c << ", which nothing does";
    }
    for (const std::string& c : audits) EXPECT_TRUE(offered.count(c)) << who << " does not offer " << c;
    for (const char* c : {"M_Edit", "M_Enable", "M_ToVoid", "M_Delete", "M_Sign_0", "M_Sign_5", "T_BatSign",
                          "T_BatToVoid", "T_Print", "T_ToExcel"})
      EXPECT_TRUE(offered.count(c)) << who << " does not offer " << c;
    for (const auto& [c, type] : writeOffs) {
      EXPECT_EQ(offered.count(c), isWriteOff ? 1u : 0u) << who << " " << c;
      if (!isWriteOff) continue;
      EXPECT_EQ(cat.GetReClassNM(type), "TFrWriteOff") << c;
      EXPECT_EQ(cat.GetReTypeToGID(type), l.id) << c;
    }
    for (long long t : l.types) {
      EXPECT_EQ(cat.GetReTypeToGID(static_cast<int>(t)), l.id) << who << " type " << t;
      const auto listed = List(Text(row, "reg_ReList"));
      EXPECT_TRUE(std::count(listed.begin(), listed.end(), t)) << who << " does not list " << t;
    }
  }
}

}  // namespace

namespace {

// The write-off kinds: record types of group 6003 opened by TFrWriteOff, the
// sides their lists read (never 5 or 6, which the open-items read refuses),
// the same ids and names in the pick list of kinds, and a kind that moves
// what it settles to a second partner counting that partner's item on the
// side it moves (payables 302, receivables 312).
TEST_F(CatalogueCheck, WriteOffKindsReadableAndInThePickList) {
  const struct {
    long long ID;
    long long SideL, SideR;
    bool Second;
  } kinds[] = {{301, 4, 2, false}, {302, 2, 0, true}, {303, 1, 2, false},
               {311, 2, 4, false}, {312, 4, 0, true}, {313, 3, 4, false}};
  std::map<long long, std::string> pick;
  for (const auto& r : Rows("SELECT re_ID, re_Name FROM s_wroff WHERE State = 1"))
    pick[Int(r, "re_ID")] = Text(r, "re_Name");
  std::map<long long, std::string> shipped;
  for (const auto& k : kinds) {
    const std::string who = Who("write-off", k.ID);
    Json t;
    for (const auto& r : types)
      if (Int(r, "re_ID") == k.ID) t = r;
    ASSERT_FALSE(t.is_null()) << who;
    shipped[k.ID] = Text(t, "re_Name");
    EXPECT_EQ(Text(t, "re_Class"), "TFrWriteOff") << who;
    EXPECT_EQ(Int(t, "re_RegID"), 6003) << who;
    const Json items = Member(t, "re_Items", who);
    EXPECT_EQ(items.value("WoLTyp", -1), k.SideL) << who;
    EXPECT_EQ(items.value("WoRTyp", -1), k.SideR) << who;
    EXPECT_EQ(items.value("IsCustT", false), k.Second) << who;
    EXPECT_EQ(items.value("WoIsRGrid", false), !k.Second) << who;
    for (const char* key : {"WoLCpt", "CustCpt", "CustTyp", "CustTip"})
      EXPECT_FALSE(items.value(key, std::string()).empty()) << who << " " << key;
    if (k.Second) {
      for (const char* key : {"CustTCpt", "CustTTyp", "CustTTip"})
        EXPECT_FALSE(items.value(key, std::string()).empty()) << who << " " << key;
      EXPECT_EQ(Int(t, "re_Coe") < 0, k.SideL == 2) << who;
    } else {
      EXPECT_FALSE(items.value("WoRCpt", std::string()).empty()) << who;
    }
  }
  EXPECT_EQ(pick, shipped);
}

// Other expense and income and the transfer: what their editors and routes
// read of their record types.
TEST_F(CatalogueCheck, OtherIncomeExpenseAndTransferTypes) {
  const struct {
    int id;
    int sbjJS, coe;
    const char* payP;
    std::vector<long long> subjects;  // among the categories of the "类别" list
  } kinds[] = {{502, 1000, -1, "付", {5101, 5102}}, {602, 2000, 1, "收", {6101, 6102}}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.id);
    EXPECT_EQ(cat.GetReSbjJs(k.id), k.sbjJS);
    EXPECT_EQ(db->GetValueI("SELECT re_Coe FROM s_recordno WHERE re_ID = " + std::to_string(k.id), "re_Coe"), k.coe);
    EXPECT_TRUE(cat.ReItemsB(k.id, "IsCust"));
    EXPECT_TRUE(cat.ReItemsB(k.id, "IsProject"));
    const Json items = Json::parse(db->GetValueS("SELECT re_Items FROM s_recordno WHERE re_ID = " +
                                                 std::to_string(k.id), "re_Items"));
    EXPECT_EQ(items.value("PayP", ""), k.payP);
    EXPECT_FALSE(items.value("CustCpt", "").empty());
    // every category moves money the way of its type: out for an expense, in for an income
    std::set<long long> got;
    for (const ISuperObject& s : cat.SbjList(k.id)) {
      got.insert(TJons::IV(s, "sc_ID"));
      EXPECT_EQ(TJons::IV(s, "sc_IO"), k.coe) << TJons::IV(s, "sc_ID");
    }
    for (const long long sc : k.subjects) EXPECT_TRUE(got.count(sc)) << sc;
    // the editor enables "Exp" on an audited document: the type shows it
    const std::string tools = db->GetValueS("SELECT re_Tool FROM s_recordno WHERE re_ID = " + std::to_string(k.id),
                                            "re_Tool");
    const long long exp = db->GetValueI("SELECT tl_ID FROM s_tlbtn WHERE tl_Name = 'Exp'", "tl_ID");
    EXPECT_NE(tools.find("\"ID\":" + std::to_string(exp) + ","), std::string::npos) << tools;
  }
  // the transfer: one type of its own in its group, posting on the transfer subjects
  const long long tran = db->GetValueI("SELECT re_ID FROM s_recordno WHERE re_Class = 'TFrTran'", "re_ID");
  EXPECT_EQ(db->GetValueI("SELECT COUNT(*) AS N FROM s_recordno WHERE re_Class = 'TFrTran'", "N"), 1);
  EXPECT_TRUE(tran < 301 || tran > 313) << "not a write-off kind";
  EXPECT_EQ(cat.GetRecToRecG(tran), 6004);
  for (const long long sc : {1901LL, 2901LL})
    EXPECT_EQ(db->GetValueI("SELECT COUNT(*) AS N FROM s_sbjcode WHERE sc_ID = " + std::to_string(sc), "N"), 1) << sc;
}

// The batch conversion types open a page that saves nothing: its bar offers
// "退出" alone. No record type opens the developer's test page, so no menu,
// tab or right reaches it.
TEST_F(CatalogueCheck, BatchConversionOffersOnlyExitAndNoTypeOpensTheTestPage) {
  std::map<long long, std::string> toolName;
  for (const auto& b : tools) toolName[Int(b, "tl_ID")] = Text(b, "tl_Name");
  std::set<long long> batch;
  for (const auto& t : types) {
    const long long id = Int(t, "re_ID");
    const std::string who = Who("type", id);
    EXPECT_NE(Text(t, "re_Class"), "TFruTestFR") << who;
    if (Text(t, "re_Class") != "TFrInvBatExp") continue;
    batch.insert(id);
    std::vector<std::string> bar;
    for (const auto& n : Member(t, "re_Tool", who)) {
      bar.push_back(toolName[n["ID"].get<long long>()]);
      EXPECT_TRUE(n["Data"].empty()) << who;
    }
    EXPECT_EQ(bar, std::vector<std::string>{"Exit"}) << who;
  }
  EXPECT_EQ(batch, (std::set<long long>{109, 209}));
  for (const auto& g : groups) EXPECT_EQ(Text(g, "reg_QryClass").find("TestFR"), std::string::npos);
}

}  // namespace

namespace {

// The purchase proposals: each page's group reads, looks commodities up,
// shows only members its controller gives a row (the suggestion just left of
// the quantity to order) and offers only the order and the exit.
TEST_F(CatalogueCheck, ProposalGroupsShowWhatTheirControllersGive) {
  const ISuperObject answer1008 = ISuperObject::Parse(R"J([{"c_ID":"C1","c_Name":"铅笔","c_UnitBase":"个",
      "c_Units":"个(12:打)","c_UnitIn":"打","InvSum":1,"PData":[],"SData":[{"sr_ID":"S","sr_Code":"XD1",
      "sre_Unit":"个","sre_BNum":30,"re_Refund":1,"re_Name":"销售订单","sr_Date":"26-12-01","sr_ArDate":""}]}])J");
  const ISuperObject answer1007 = ISuperObject::Parse(R"J([{"c_ID":"C1","c_Name":"铅笔","c_Spec":"HB",
      "c_UnitBase":"个","c_Units":"个(12:打)","c_UnitIn":"打","i_DepotID":"D","i_Num":1,"i_OderNum":0,
      "i_SellNum":5,"i_Min":20}])J");
  std::map<std::string, long long> tool;
  for (const auto& b : tools) tool["T_" + Text(b, "tl_Name")] = Int(b, "tl_ID");
  for (long long id : {1007LL, 1008LL}) {
    const std::string who = Who("group", id);
    Json row;
    for (const auto& g : groups)
      if (Int(g, "reg_ID") == id) row = g;
    ASSERT_TRUE(row.is_object()) << who;
    ASSERT_EQ(TBaseLCStop(id), "") << who;
    const Json qry = Member(row, "reg_QryCon", who);
    EXPECT_EQ(qry.value("CustTyp", std::string()), "ditCmmdt") << who;
    EXPECT_FALSE(qry.value("CustCpt", std::string()).empty()) << who;
    EXPECT_EQ(Member(row, "reg_MiBtn", who).size(), 0u) << who << ": the row menu is never shown";
    std::set<long long> offered;
    const Json bar = Member(row, "reg_TlBtn", who);
    for (const auto& n : bar) offered.insert(n["ID"].get<long long>());
    EXPECT_EQ(offered, (std::set<long long>{tool["T_ExpToPur"], tool["T_Exit"]})) << who;
    // a row as the controller makes it
    ISuperObject made;
    if (id == 1008) {
      TSaleToPurC c(1008);
      made = c.ProcessRows(answer1008.Clone());
    } else {
      TCRPC c(1007);
      made = c.ProcessRows(answer1007.Clone(), "主仓");
    }
    ASSERT_EQ(made.Length(), 1u) << who;
    std::vector<std::string> fields;
    const Json head = Member(row, "reg_ColHead", who);
    for (const auto& c : head["Col"]) fields.push_back(c.value("fld", std::string()));
    for (const std::string& f : fields)
      if (!f.empty()) EXPECT_TRUE(made.At(0).Has(f)) << who << " shows " << f << ", which no row has";
    if (id == 1008) {
      const auto at = std::find(fields.begin(), fields.end(), "NumSumT");
      ASSERT_NE(at, fields.end());
      EXPECT_EQ(*(at - 1), "CNumSumD") << "the suggestion stands just left of the quantity";
    }
  }
}

}  // namespace

namespace {

// The invoice lists 1009 and 2007: their route, the columns the route's read
// gives, the side's words in the state box and the captions, and every
// command offered one the route or its base carries out (no sign, remark or
// state button, which would reach nothing).
TEST_F(CatalogueCheck, InvoiceListsNameTheirRouteColumnsAndCommands) {
  TTestLogon logon;
  AddMasterRows();
  TUserMain book;
  book.InitData(ISuperObject::Parse(R"({"AccBook":{"ab_ID":1}})"));
  book.Role().InitData(ISuperObject::Parse(R"({"prv_IsMain":0,"prv_Me":3,"prv_Price":3})"), nullptr);
  UserMain = UserMainDB = &book;
  TBaseLC::InstallGroupMaker();
  const std::set<std::string> handled = {"M_New", "T_BatDrw", "T_BatNo", "M_No", "M_Unable", "M_Delete",
                                         "T_BatDel", "T_Print", "T_Preview", "T_ToExcel", "T_Exit"};
  struct TList {
    long long id;
    int type;
    const char* pay;
    const char* cust;
  };
  int n = 0;
  for (const TList& l : {TList{1009, 103, "收", "供应商"}, TList{2007, 203, "开", "客户"}}) {
    const std::string who = Who("group", l.id);
    const Json row = GroupRow(l.id);
    ASSERT_TRUE(row.is_object()) << who;
    EXPECT_EQ(Text(row, "reg_QryClass"), "TIvcRoute") << who;
    ASSERT_EQ(TBaseLCStop(l.id), "") << who;
    TBaseLC lc(static_cast<int>(l.id));
    EXPECT_EQ(lc.PayP(), l.pay) << who;
    EXPECT_EQ(lc.StrProp(TListGroup::spCustCpt), l.cust) << who;
    EXPECT_EQ(lc.StrProp(TListGroup::spSelBoxList), std::string("0=待") + l.pay + "票,1=部分" + l.pay + "票,2=全部" +
                                                         l.pay + "票,3=暂不" + l.pay + "票,4=无法" + l.pay + "票")
        << who;
    const std::set<std::string> offered = Offered(row, who);
    for (const std::string& c : offered) EXPECT_TRUE(handled.count(c)) << who << " offers " << c << ", which nothing does";
    for (const std::string& c : handled) EXPECT_TRUE(offered.count(c)) << who << " does not offer " << c;
    // a document of the list read through the route: every shown column is a member of its row
    Put(diSR, R"({"sr_ID":")" + Id('7', ++n) + R"(","sr_TypeID":)" + std::to_string(l.type) +
                  R"(,"sr_Code":"I)" + std::to_string(l.type) + R"(","sr_Date":")" + TodayText() +
                  R"(","sr_CustID":")" + kCust + R"(","sr_SumMoney":100,"State":1})");
    TIvcRoute route(static_cast<int>(l.id));
    const ISuperObject rows = route.ExcModule(ISuperObject::Parse(R"({"SelID":"","DateF":""})"), "QryData");
    ASSERT_EQ(rows.Length(), 1u) << who;
    for (const std::string& f : ShownFields(row, who)) EXPECT_TRUE(rows.At(0).Has(f)) << who << " shows no " << f;
  }
  TListRouteBase::SetGroupMaker(nullptr);
  UserMain = UserMainDB = nullptr;
}

}  // namespace

// The processing plan list: its route, the columns the plan list reads and
// adds (every plan column, the depot, handler and project names, the state
// and kind captions), commands the list-route base carries out, the query
// keys the plan list reads, and a product picker without tracked goods on
// the list and on the plan page.
TEST_F(CatalogueCheck, PlanListNamesItsRouteColumnsAndCommands) {
  const std::string who = Who("group", 7002);
  const Json row = GroupRow(7002);
  ASSERT_TRUE(row.is_object()) << who;
  EXPECT_EQ(Text(row, "reg_QryClass"), "TPlanRoute") << who;
  std::set<std::string> answered = {"pl_DepotNM", "pl_DepotToNM", "pl_GuyNM", "pl_ProName", "StateNM",
                                    "pl_ADTypeNM", "MBtn"};  // MBtn: the row menu button
  for (const ISuperObject& c : db->ExecQry("PRAGMA table_info(d_plan)")) answered.insert(c.S("name"));
  const std::set<std::string> shown = ShownFields(row, who);
  for (const std::string& f : shown) EXPECT_TRUE(answered.count(f)) << who << " shows " << f << ", which no row has";
  for (const char* f : {"pl_BH", "pl_Name", "pl_CmdNM", "pl_CmNum", "StateNM", "pl_ADTypeNM", "pl_ProName"})
    EXPECT_TRUE(shown.count(f)) << who << " shows no " << f;
  const std::set<std::string>& base = BaseCommands();
  for (const std::string& c : Offered(row, who))
    EXPECT_TRUE(base.count(c) || c == "T_Exit") << who << " offers " << c << ", which nothing does";
  const Json con = Member(row, "reg_QryCon", who);
  EXPECT_EQ(con.value("DateF", std::string()), "pl_Date") << who;
  EXPECT_EQ(con.value("InputFld", std::string()), "pl_BH") << who;
  EXPECT_EQ(con.value("GuyF", std::string()), "GuyID") << who;
  EXPECT_EQ(con.value("CustTyp", std::string()), "ditCmmdtNotIMEI") << who;
  EXPECT_EQ(cat.GetReTypeToGID(860), 7002);
  EXPECT_EQ(cat.GetReClassNM(860), "TFrPlanEdit");
  EXPECT_EQ(TBaseC(860).CustTyp(), "ditCmmdtNotIMEI");
  EXPECT_EQ(TBaseLCStop(7002), "") << who;
}

// The home page's widget definitions: 51 valid rows in four kinds, one bit
// per widget within its kind in id order, and indicator captions the page
// can split and format safely (four items without commas, items 2 and 3
// each with exactly one real-number placeholder, two unit items).
TEST_F(CatalogueCheck, HomeWidgetDefinitionsAreWellFormed) {
  const struct {
    int From, To, ShowType;
  } kinds[] = {{1001, 1027, 1}, {2001, 2005, 2}, {3001, 3007, 3}, {5001, 5012, 4}};
  const Json rows = Rows("SELECT * FROM s_homework ORDER BY h_ID");
  std::map<long long, Json> byId;
  for (const auto& r : rows) byId[Int(r, "h_ID")] = r;
  size_t expected = 0;
  // the items of a comma list, as the page splits it
  auto items = [](const std::string& s) {
    std::vector<std::string> v;
    std::stringstream ss(s);
    std::string item;
    while (std::getline(ss, item, ',')) v.push_back(item);
    if (!s.empty() && s.back() == ',') v.push_back("");
    return v;
  };
  // the printf placeholders of a text: "%%" is a literal percent sign
  auto placeholders = [](const std::string& s, std::string& kinds) {
    int n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
      if (s[i] != '%') continue;
      if (i + 1 < s.size() && s[i + 1] == '%') {
        ++i;
        continue;
      }
      size_t j = i + 1;
      while (j < s.size() && std::string("0123456789.-+ #").find(s[j]) != std::string::npos) ++j;
      kinds += j < s.size() ? s[j] : '?';
      ++n;
      i = j;
    }
    return n;
  };
  for (const auto& k : kinds) {
    long long bit = 1;
    for (int id = k.From; id <= k.To; ++id, bit <<= 1) {
      ++expected;
      const std::string who = Who("home widget", id);
      ASSERT_TRUE(byId.count(id)) << who;
      const Json& r = byId[id];
      EXPECT_EQ(Int(r, "State"), 1) << who;
      EXPECT_EQ(Int(r, "h_ShowType"), k.ShowType) << who;
      EXPECT_EQ(Int(r, "h_Idx"), bit) << who;
      EXPECT_FALSE(Text(r, "h_Caption").empty()) << who;
      EXPECT_FALSE(Text(r, "h_SubType").empty()) << who;
      EXPECT_FALSE(Text(r, "h_Node").empty()) << who;
      if (k.ShowType != 1) continue;
      const std::vector<std::string> cpt = items(Text(r, "h_Caption"));
      ASSERT_EQ(cpt.size(), 4u) << who << " " << Text(r, "h_Caption");
      for (size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(cpt[i].empty()) << who << " caption item " << i;
        EXPECT_EQ(cpt[i].find("，"), std::string::npos) << who << " caption item " << i;
        std::string conv;
        const int n = placeholders(cpt[i], conv);
        if (i < 2) {
          EXPECT_EQ(n, 0) << who << " caption item " << i;
        } else {
          EXPECT_EQ(n, 1) << who << " format " << cpt[i];
          EXPECT_TRUE(conv == "f") << who << " format " << cpt[i];
        }
      }
      const std::vector<std::string> unt = items(Text(r, "h_Unit"));
      EXPECT_EQ(unt.size(), 2u) << who << " " << Text(r, "h_Unit");
      for (const auto& u : unt) EXPECT_EQ(u.find("，"), std::string::npos) << who;
    }
  }
  EXPECT_EQ(rows.size(), expected);
  // the 27 indicator bits fit the mask of 27 bits; the "none" bit is no widget's
  EXPECT_EQ(Int(byId[1027], "h_Idx"), 1LL << 26);
}
