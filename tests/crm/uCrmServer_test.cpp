// The CRM requests that meet the stand-in server (the real binary on
// 127.0.0.1), for the demo company signed on online: the custom fields, which
// go to the server first (one row per slot however often they are saved, and
// nothing written while the server is away), and the allocation, whose rows
// the next synchronisation uploads.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uLocalDB.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uServerSync.h"
#include "crm/uCrmColC.h"
#include "crm/uCrmColDBRead.h"
#include "crm/uCrmCustC.h"
#include "crm/uCrmRoutes.h"
#include "masterdata/uCustC.h"
#include "masterdata/uMasterdataRoutes.h"
#include "shell/uRecordNo.h"
#include "support/MainThreadLoop.h"
#include "support/StandInServer.h"
#include "support/TestTips.h"

namespace {

using namespace std::chrono_literals;

class CrmServer : public ::testing::Test {
protected:
  static void SetUpTestSuite() { EnsureCoreApp(); }
  void SetUp() override {
    DataPostEx.SetLocalRunner([](const std::string& req, std::string& ans) { TLocalDB().LocalData(req, ans); });
    Demo = std::make_unique<TDemoServer>(PrepareStore());
    RegisterMasterdataRoutes();
    RegisterCrmRoutes();
    RecCatalog = &catalog;
  }
  void TearDown() override {
    RecCatalog = nullptr;
    Demo.reset();
    DataPostEx.SetLocalRunner(nullptr);
  }
  // What the server's file holds before the demo company signs on.
  virtual std::function<void(const std::string&)> PrepareStore() { return {}; }
  static int64_t Count(const std::string& where) {
    return SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM c_crmfld WHERE " + where, "N");
  }
  static std::vector<std::string> Members(const ISuperObject& defs) {
    std::vector<std::string> out;
    for (const ISuperObject& d : TJons::Arr(defs)) out.push_back(d.S("crf_Fld"));
    return out;
  }
  std::unique_ptr<TDemoServer> Demo;
  TRecNo catalog;
};

TEST_F(CrmServer, CustomFieldsAreStoredOnePerSlotAndReadInSlotOrder) {
  TipLog tips;
  {
    TCrmColC col(801);
    EXPECT_EQ(col.Title(), "客户资源与管理——自定义列");
    col.SetCell(10, "Cpt", "生日");
    col.SetCell(3, "Cpt", "等级");
    col.SetCell(3, "Type", TCrmColC::cTypeList);
    EXPECT_TRUE(col.CanEditList(3));
    EXPECT_FALSE(col.CanEditList(10));
    col.SetCell(3, "List", "甲，乙，丙");
    col.SetCell(5, "Cpt", "不要了");
    EXPECT_TRUE(col.Row(5).B("Sel"));  // a caption ticks its row
    col.SetCheck(5, false);
    col.SetCell(7, "Cpt", "");         // no caption, no tick
    EXPECT_FALSE(col.Row(7).B("Sel"));
    ASSERT_TRUE(col.SaveData());
    EXPECT_EQ(tips.tips.back(), "保存完毕");
  }
  EXPECT_EQ(Count("crf_CC = 0"), 13);
  EXPECT_EQ(Count("crf_CC = 0 AND State = 1"), 2);
  const ISuperObject unticked = SQLiteDB->GetRow(diCrmFld, "crf_CC = 0 AND crf_Fld = '5'", "*", "", false);
  EXPECT_EQ(unticked.I("State"), 0);
  EXPECT_EQ(unticked.S("crf_Cpt"), "");
  const ISuperObject list = SQLiteDB->GetRow(diCrmFld, "crf_CC = 0 AND crf_Fld = '3'", "*", "", false);
  EXPECT_EQ(list.S("crf_List"), "甲,乙,丙");
  EXPECT_EQ(list.I("crf_Type"), 1);
  EXPECT_GT(list.I("UpdateCt"), 0);  // the server's row, with its counter
  EXPECT_EQ(list.I("UserCode"), 1);

  // a second save through a dialog that read them: still one row per slot,
  // with the same ids
  const std::string idOf3 = list.S("crf_ID");
  {
    TCrmColC col(805);
    ASSERT_TRUE(col.ReadFld());
    EXPECT_EQ(col.Row(3).S("Cpt"), "等级");
    EXPECT_EQ(col.Row(3).S("Type"), TCrmColC::cTypeList);
    EXPECT_EQ(col.Row(10).S("Cpt"), "生日");
    EXPECT_FALSE(col.Row(5).B("Sel"));
    col.SetCell(0, "Cpt", "职务");
    ASSERT_TRUE(col.SaveData());
  }
  EXPECT_EQ(Count("crf_CC = 0"), 13);
  EXPECT_EQ(Count("crf_CC = 0 AND State = 1"), 3);
  EXPECT_EQ(SQLiteDB->GetValue(diCrmFld, "crf_CC = 0 AND crf_Fld = '3'", "HEX(crf_ID)"), idOf3);

  // the suppliers' group beside it
  {
    TCrmColC col(806);
    EXPECT_EQ(col.Group(), "2");
    EXPECT_EQ(col.Title(), col.OldName() + "——自定义列");
    col.SetCell(1, "Cpt", "账期");
    ASSERT_TRUE(col.SaveData());
  }
  EXPECT_EQ(Count("crf_CC = 2"), 13);
  EXPECT_EQ(Count("crf_CC = 0"), 13);

  // both editors of group "0" read the fields in slot order
  TCrmCustC crm;
  ASSERT_TRUE(crm.ReadFld());
  EXPECT_EQ(Members(crm.CrmFld()), (std::vector<std::string>{"crn_C_0", "crn_C_3", "crn_C_10"}));
  TCustC cust(805);
  ASSERT_TRUE(cust.ReadFld());
  EXPECT_EQ(Members(cust.FldData()), (std::vector<std::string>{"cne_C_0", "cne_C_3", "cne_C_10"}));

  // the server away: nothing written, the gateway's message shown
  const std::string before = SQLiteDB->ExecQry("SELECT * FROM c_crmfld ORDER BY crf_ID").AsJSon();
  Demo->Srv().Stop();
  {
    TCrmColC col(801);
    ASSERT_TRUE(col.ReadFld());
    col.SetCell(4, "Cpt", "离线");
    tips.tips.clear();
    EXPECT_FALSE(col.SaveData());
    ASSERT_FALSE(tips.tips.empty());
    const std::string gateway =
        DataPostEx.Exe("CrmColDBSave", "ExSave", col.SaveRows(), true).S("ResultMess");
    EXPECT_FALSE(gateway.empty());
    EXPECT_EQ(tips.tips.back(), gateway);
  }
  EXPECT_EQ(SQLiteDB->ExecQry("SELECT * FROM c_crmfld ORDER BY crf_ID").AsJSon(), before);
}

// A server that gave fresh ids on every save has left two rows of slot 3 in
// use; both reached the client.
class CrmServerCopies : public CrmServer {
protected:
  static std::string Row(const char* id, const char* cpt) {
    return std::string("INSERT INTO c_crmfld (crf_ID, crf_CC, crf_Fld, crf_Cpt, crf_Type, UserCode, AccBookID, "
                       "AffltID, UpdateCt, State) VALUES (x'") +
           id + "', 0, '3', '" + cpt + "', 0, 1, 1, 1, 1, 1)";
  }
  static constexpr const char* kFirst = "CF000000000000000000000000000001";
  static constexpr const char* kCopy = "CF000000000000000000000000000002";
  std::function<void(const std::string&)> PrepareStore() override {
    return [](const std::string& store) {
      TSQLiteDB db(store);
      db.ExecSql(Row(kFirst, "等级"));
      db.ExecSql(Row(kCopy, "等级"));
    };
  }
};

TEST_F(CrmServerCopies, ASaveLeavesOneRowPerSlot) {
  SQLiteDB->ExecSql(Row(kFirst, "等级"));
  SQLiteDB->ExecSql(Row(kCopy, "等级"));
  TCrmCustC before;
  ASSERT_TRUE(before.ReadFld());
  EXPECT_EQ(before.CrmFld().Length(), 2) << "the field shows twice";

  TCrmColC col(801);
  ASSERT_TRUE(col.ReadFld());
  col.SetCell(3, "Cpt", "客户等级");
  ASSERT_TRUE(col.SaveData());
  EXPECT_EQ(Count("crf_CC = 0 AND crf_Fld = '3' AND State = 1"), 1);
  EXPECT_EQ(SQLiteDB->GetValue(diCrmFld, "crf_CC = 0 AND crf_Fld = '3' AND State = 1", "HEX(crf_ID)"), kFirst);
  EXPECT_EQ(SQLiteDB->GetValue(diCrmFld, "crf_ID = x'" + std::string(kCopy) + "'", "State"), "0");
  TCrmCustC after;
  ASSERT_TRUE(after.ReadFld());
  ASSERT_EQ(after.CrmFld().Length(), 1);
  EXPECT_EQ(after.CrmFld().At(0).S("crf_Cpt"), "客户等级");
}

TEST_F(CrmServer, FieldGroupsByRecordType) {
  struct Case {
    int type;
    const char* group;
  } cases[] = {{801, "0"}, {802, "0"}, {805, "0"}, {806, "2"}, {810, "1"}, {811, "1"}, {804, ""}, {201, ""}};
  for (const Case& c : cases) EXPECT_EQ(TCrmColDBRead::TypeToCC(c.type), c.group) << c.type;
}

// The rows of a person as synchronised ones (UpdateCt 7) of the demo
// company: a resource, and with zCust its customer twin too.
void PutPerson(const std::string& id, const std::string& owner, bool zCust) {
  ISuperObject crm = ISuperObject::Object();
  crm.SetS("crn_ID", id);
  crm.SetS("crn_Name", "人" + id.substr(0, 2));
  crm.SetS("crn_UserID", owner);
  for (const char* k : {"UserCode", "AccBookID", "AffltID", "State"}) crm.SetI(k, 1);
  crm.SetI("UpdateCt", 7);
  SQLiteDB->IgnoreSync(diCrmCust, crm);
  if (!zCust) return;
  ISuperObject cn = ISuperObject::Object();
  cn.SetS("cn_ID", id);
  cn.SetS("cn_Name", "人" + id.substr(0, 2));
  cn.SetI("cn_IsCust", 1);
  ISuperObject ext = ISuperObject::Object();
  ext.SetS("cne_ID", id);
  ext.SetS("cne_UserID", owner);
  for (ISuperObject* r : {&cn, &ext}) {
    for (const char* k : {"UserCode", "AccBookID", "AffltID", "State"}) r->SetI(k, 1);
    r->SetI("UpdateCt", 7);
  }
  SQLiteDB->IgnoreSync(diCust, cn);
  SQLiteDB->IgnoreSync(diCustE, ext);
}

TEST_F(CrmServer, AllocationMovesBothRowsOfAPersonAndTheNextSyncUploadsThem) {
  const std::string a = "AA000000000000000000000000000001", b = "BB000000000000000000000000000002",
                    c = "CC000000000000000000000000000003", k = "DD000000000000000000000000000004";
  const std::string oldOwner = "E0000000000000000000000000000001";
  const std::string staff = Demo->Ctx().U_ID();
  PutPerson(a, oldOwner, true);   // a resource already a customer
  PutPerson(b, oldOwner, false);  // a resource
  PutPerson(c, oldOwner, true);   // selected but unticked
  PutPerson(k, oldOwner, true);   // a customer picked from the customer list
  auto owner = [](TDcItem item, const char* idCol, const char* col, const std::string& id) {
    return SQLiteDB->GetValue(item, std::string(idCol) + " = " + TSqlMerge::X(id), "HEX(" + std::string(col) + ")");
  };
  auto ct = [](TDcItem item, const char* idCol, const std::string& id) {
    return SQLiteDB->GetValueI(item, std::string(idCol) + " = " + TSqlMerge::X(id), "UpdateCt");
  };

  // refused requests change nothing
  const std::string refused[] = {
      R"({"IdList":")" + a + R"(,x'00' OR 1=1","UserID":")" + staff + R"(","IsCust":false})",
      R"({"IdList":")" + a + R"(","UserID":"","IsCust":false})",
      R"({"IdList":"","UserID":")" + staff + R"(","IsCust":false})",
  };
  for (const std::string& q : refused)
    EXPECT_FALSE(DataPostEx.Save("CrmAllocDBSave", "ExSave", ISuperObject::Parse(q)).B("Result")) << q;
  EXPECT_EQ(owner(diCrmCust, "crn_ID", "crn_UserID", a), oldOwner);

  ISuperObject req = ISuperObject::Parse(R"({"IdList":")" + a + "," + b + R"(","UserID":")" + staff +
                                         R"(","IsCust":false})");
  ASSERT_TRUE(DataPostEx.Exe("CrmAllocDBSave", "ExSave", req).B("Result"));
  req = ISuperObject::Parse(R"({"IdList":")" + k + R"(","UserID":")" + staff + R"(","IsCust":true})");
  ASSERT_TRUE(DataPostEx.Exe("CrmAllocDBSave", "ExSave", req).B("Result"));
  for (const std::string& id : {a, b, k}) {
    EXPECT_EQ(owner(diCrmCust, "crn_ID", "crn_UserID", id), staff) << id;
    EXPECT_EQ(ct(diCrmCust, "crn_ID", id), 0) << id;
  }
  for (const std::string& id : {a, k}) {
    EXPECT_EQ(owner(diCustE, "cne_ID", "cne_UserID", id), staff) << id;
    EXPECT_EQ(ct(diCustE, "cne_ID", id), 0) << id;
  }
  EXPECT_EQ(owner(diCrmCust, "crn_ID", "crn_UserID", c), oldOwner);
  EXPECT_EQ(owner(diCustE, "cne_ID", "cne_UserID", c), oldOwner);
  EXPECT_EQ(ct(diCrmCust, "crn_ID", c), 7);
  EXPECT_EQ(ct(diCustE, "cne_ID", c), 7);

  TServerSync sync;
  sync.ImmedSync(false, false);
  ASSERT_TRUE(PumpEventsUntil([&sync] { return !sync.IsRun(); }, 60s));
  // stamped with the server's counter once uploaded
  const int64_t counter = SQLiteDB->GetValueI(diTimestamp, "", "UpdateCt");
  EXPECT_GT(counter, 0);
  for (const std::string& id : {a, b, k}) EXPECT_EQ(ct(diCrmCust, "crn_ID", id), counter) << id;
  for (const std::string& id : {a, k}) EXPECT_EQ(ct(diCustE, "cne_ID", id), counter) << id;

  // a second machine of the company receives the new owners
  TTestDB second;
  ASSERT_TRUE(Demo->SignOn());
  TServerSync fresh;
  fresh.ImmedSync(false, false);
  ASSERT_TRUE(PumpEventsUntil([&fresh] { return !fresh.IsRun(); }, 60s));
  EXPECT_EQ(owner(diCrmCust, "crn_ID", "crn_UserID", a), staff);
  EXPECT_EQ(owner(diCustE, "cne_ID", "cne_UserID", k), staff);
  EXPECT_FALSE(SQLiteDB->GetRow(diCrmCust, "crn_ID = " + TSqlMerge::X(c), "*", "", false))
      << "never changed here, never uploaded";
  // the demo company comes with levels, contact ways and sources to pick
  for (TDcItem kind : {diCrmLvl, diCrmComway, diCrmSource})
    EXPECT_GE(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM " + TSqlMerge::T(kind) +
                                      " WHERE UserCode = 1 AND AccBookID = 1 AND State = 1",
                                  "N"),
              3)
        << kind;
}

}  // namespace
