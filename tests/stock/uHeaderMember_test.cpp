// The colour sign and the remark that the lists write alone, through the
// three routes that take them (stock documents, fund documents, partners):
// one writer, so a request that lacks the member is refused in all three and
// never written as 0 or "".
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "funds/uPayOtherDB.h"
#include "funds/uPaySrDB.h"
#include "masterdata/uCustDBSave.h"
#include "stock/uInvDBSave.h"
#include "support/TestDB.h"

namespace {

const std::string kA = "A1000000000000000000000000000001";
const std::string kB = "A1000000000000000000000000000002";

// A route's sign and remark commands and where it keeps the two members.
struct TRoute {
  const char* Name;
  std::function<ISuperObject(const std::string& fun, const ISuperObject& data)> Run;
  const char* IdKey;
  const char* Sign;
  const char* Node;
  std::function<void(const std::string& id)> Put;  // a row with sign 5 and remark "旧备注"
  std::function<std::string(const std::string& id, const char* col)> Read;
};

template <class T>
ISuperObject RunOn(const std::string& fun, const ISuperObject& data) {
  T route;
  const ISuperObject none;
  if (fun == "ExSign") return route.ExSign(data, none);
  if (fun == "ExBatSign") return route.ExBatSign(data, none);
  if (fun == "ExNode") return route.ExNode(data, none);
  return route.ExBatNode(data, none);
}

std::string ReadCol(TDcItem item, const char* key, const std::string& id, const char* col) {
  return SQLiteDB->GetValue(item, std::string(key) + " = " + TSqlMerge::X(id), col);
}

const TRoute kRoutes[] = {
    {"stock", RunOn<TInvDBSave>, "sr_ID", "sr_Sign", "sr_Node",
     [](const std::string& id) {
       PutCompanyRow(diSR, {{"sr_ID", ISuperObject::String(id)}, {"sr_TypeID", ISuperObject::Int(202)},
                            {"sr_Sign", ISuperObject::Int(5)}, {"sr_Node", ISuperObject::String("旧备注")}});
     },
     [](const std::string& id, const char* col) { return ReadCol(diSR, "sr_ID", id, col); }},
    {"funds", RunOn<TPayOtherDBSave>, "fn_ID", "fn_Sign", "fn_Node",
     [](const std::string& id) {
       PutCompanyRow(diFn, {{"fn_ID", ISuperObject::String(id)}, {"fn_TypeID", ISuperObject::Int(602)},
                            {"fn_Sign", ISuperObject::Int(5)}, {"fn_Node", ISuperObject::String("旧备注")}});
     },
     [](const std::string& id, const char* col) { return ReadCol(diFn, "fn_ID", id, col); }},
    {"partners", RunOn<TCustDBSave>, "cn_ID", "cn_Sign", "cne_Node",
     [](const std::string& id) {
       PutCompanyRow(diCust, {{"cn_ID", ISuperObject::String(id)}, {"cn_Name", ISuperObject::String("户" + id.substr(31))},
                              {"cn_Sign", ISuperObject::Int(5)}});
       PutCompanyRow(diCustE, {{"cne_ID", ISuperObject::String(id)}, {"cne_Node", ISuperObject::String("旧备注")},
                               {"cne_PhnNum", ISuperObject::String("13800000001")}});
     },
     [](const std::string& id, const char* col) {
       return std::string(col).rfind("cne_", 0) == 0 ? ReadCol(diCustE, "cne_ID", id, col)
                                                     : ReadCol(diCust, "cn_ID", id, col);
     }},
};

bool Ok(const ISuperObject& ans) { return ans.IsObject() && TJons::BV(ans, "Result"); }

class HeaderMember : public ::testing::Test {
 protected:
  // Runs cases(route, its id member) on each route, over its rows kA and kB.
  template <class F>
  static void OnEachRoute(F&& cases) {
    for (const TRoute& r : kRoutes) {
      SCOPED_TRACE(r.Name);
      r.Put(kA);
      r.Put(kB);
      cases(r, std::string(r.IdKey));
    }
  }

  TTestLogon logon;
  TTestDB db;
};

}  // namespace

// Each command writes its one member to the rows it names, whether the
// request carries it at its top or under "Data", and nothing else.
TEST_F(HeaderMember, WritesTheOneMemberToTheNamedRows) {
  OnEachRoute([](const TRoute& r, const std::string& id) {
    const struct {
      const char* Fun;
      std::string Json;
      const char* Col;
      const char* WantA;
      const char* WantB;
    } cases[] = {
        {"ExSign", R"({")" + id + R"(":")" + kA + R"(",")" + r.Sign + R"(":3})", r.Sign, "3", "5"},
        {"ExBatSign", R"({"IDList":")" + kA + "," + kB + R"(",")" + r.Sign + R"(":0})", r.Sign, "0", "0"},
        {"ExNode", R"({"Data":{")" + id + R"(":")" + kB + R"(",")" + r.Node + R"(":"加急"}})", r.Node, "旧备注",
         "加急"},
        {"ExBatNode", R"({"Data":{"IDList":")" + kA + "," + kB + R"(",")" + r.Node + R"(":""}})", r.Node, "", ""},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.Fun);
      const std::string other = c.Col == r.Sign ? r.Node : r.Sign;
      const std::string otherA = r.Read(kA, other.c_str()), otherB = r.Read(kB, other.c_str());
      const ISuperObject ans = r.Run(c.Fun, ISuperObject::Parse(c.Json));
      EXPECT_TRUE(Ok(ans)) << ans.AsJSon();
      EXPECT_EQ(r.Read(kA, c.Col), c.WantA);
      EXPECT_EQ(r.Read(kB, c.Col), c.WantB);
      EXPECT_EQ(r.Read(kA, other.c_str()), otherA);
      EXPECT_EQ(r.Read(kB, other.c_str()), otherB);
    }
    if (std::string(r.Name) == "partners") {
      EXPECT_EQ(r.Read(kA, "cne_PhnNum"), "13800000001");  // the extension row keeps the rest
    }
  });
}

// A request without the member, or without a row to write, is refused and
// writes nothing: never a 0 sign or an empty remark in place of the missing one.
TEST_F(HeaderMember, ARequestWithoutTheMemberOrAValidIdWritesNothing) {
  OnEachRoute([](const TRoute& r, const std::string& id) {
    const bool partners = std::string(r.Name) == "partners";
    const char* badIDs = partners ? "请选择有效数据行！" : "提交数据有误！";
    const struct {
      const char* Fun;
      std::string Json;
      const char* Mess;
    } cases[] = {
        {"ExSign", R"({")" + id + R"(":")" + kA + R"("})", "提交数据有误！"},
        {"ExBatSign", R"({"IDList":")" + kA + "," + kB + R"(",")" + r.Node + R"(":"x"})", "提交数据有误！"},
        {"ExNode", R"({"Data":{")" + id + R"(":")" + kA + R"(",")" + r.Sign + R"(":1}})", "提交数据有误！"},
        {"ExBatNode", R"({"IDList":")" + kA + "," + kB + R"("})", "提交数据有误！"},
        {"ExSign", R"({")" + id + R"(":"",")" + r.Sign + R"(":3})", badIDs},
        {"ExBatSign", R"({"IDList":")" + kA + R"(,x'00' OR 1=1",")" + r.Sign + R"(":3})", badIDs},
        {"ExBatNode", std::string(R"({"IDList":"",")") + r.Node + R"(":"x"})", partners ? badIDs : "请选择操作记录！"},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.Json);
      const std::string before = DumpTables();
      const ISuperObject ans = r.Run(c.Fun, ISuperObject::Parse(c.Json));
      EXPECT_FALSE(Ok(ans)) << ans.AsJSon();
      EXPECT_EQ(TJons::S(ans, "ResultMess"), c.Mess);
      EXPECT_EQ(DumpTables(), before);
    }
    EXPECT_EQ(r.Read(kA, r.Sign), "5");
    EXPECT_EQ(r.Read(kB, r.Node), "旧备注");
  });
}

// A route that keeps no sign or remark has none to write: the operations
// of the route base refuse loudly instead of writing some other member.
TEST_F(HeaderMember, ARouteThatNamesNoMemberRefusesItsOperations) {
  TPaySrDBSave route;
  const ISuperObject req = ISuperObject::Parse(R"({"IDList":")" + kA + R"(","fn_Sign":1,"fn_Node":"x"})");
  const std::string before = DumpTables();
  for (const auto& op : {&TBaseDBRoute::ExSign, &TBaseDBRoute::ExBatSign, &TBaseDBRoute::ExNode,
                         &TBaseDBRoute::ExBatNode})
    EXPECT_THROW((route.*op)(req, ISuperObject()), std::logic_error);
  EXPECT_EQ(DumpTables(), before);
}
