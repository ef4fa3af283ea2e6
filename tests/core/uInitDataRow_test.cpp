// New-row templates: how each treats the caller's variable, the values taken
// from the logon context, the catalogue and the depot cache, and record ids.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>

#include "core/uInitDataRow.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uTypeUnits.h"
#include "core/uUserContext.h"
#include "support/TestDB.h"

namespace {

// What a template does with the variable it is given. kNew puts a fresh object in it and drops
// whatever was there; the other two add their fields to an object already present. All three make
// an object when the variable is empty.
enum TKind { kNew, kGiven, kNewWhenEmpty };

struct TTemplate {
  const char* name;
  // Gives templates of different signatures one shape: those that need a type or a flag are
  // wrapped in lambdas with fixed arguments, such as 901 and 4 for NewRowFn.
  std::function<void(ISuperObject&)> fill;
  TKind kind;
  TDcItem table;  // diNode: not a table row
};

// Shared by the test of the caller's variable and the test of the upsert, so a template added here
// is covered by both. The list is built once, on the first call.
const std::vector<TTemplate>& Templates() {
  static const std::vector<TTemplate> all = {
      {"NewRowFn", [](ISuperObject& r) { NewRowFn(r, 901, 4); }, kGiven, diFn},
      {"NewRowFnAcc", NewRowFnAcc, kNew, diFnAcc},
      {"NewRowFnE", NewRowFnE, kGiven, diFnE},
      {"NewRowAF", NewRowAF, kNew, diAF},
      {"NewRowAccBook", NewRowAccBook, kNew, diAccBook},
      {"NewRowCmmdt", NewRowCmmdt, kNew, diCmmdt},
      {"NewRowCrmCust", NewRowCrmCust, kNewWhenEmpty, diCrmCust},
      {"NewRowCust", NewRowCust, kNew, diCust},
      {"NewRowFnC", [](ISuperObject& r) { NewRowFnC(r, 906); }, kGiven, diFnC},
      {"NewRowFnCe", NewRowFnCe, kGiven, diFnCe},
      {"NewRowSbjcode", NewRowSbjcode, kNewWhenEmpty, diSbjcode},
      {"NewRowSR", [](ISuperObject& r) { NewRowSR(r, 3); }, kGiven, diSR},
      {"NewRowSRE", NewRowSRE, kNew, diSRE},
      {"NewRowInv", NewRowInv, kNew, diInv},
      {"NewRowIc", NewRowIc, kNew, diIc},
      {"NewRowHomeItem", NewRowHomeItem, kNew, diNode},
      {"NewRowPlan", NewRowPlan, kGiven, diPlan},
      {"NewRowProject", NewRowProject, kGiven, diProject},
      {"NewRowRoleG", NewRowRoleG, kNew, diRoleG},
      {"NewRowInvoice", NewRowInvoice, kNew, diInvoice},
      {"NewRowInvoiceE", NewRowInvoiceE, kNew, diInvoiceE},
  };
  return all;
}

class InitDataRowTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The numbers differ from one another so that a mix-up shows: 7 is expected back as UserCode,
    // 3 as AccBookID and 2 as AffltID.
    ctx_.EID = 7;
    ctx_.BID = 3;
    ctx_.AID = 2;
    ctx_.BPerNow = 202405;
    ctx_.UID = "AAAAAAAAAAAAAAAABBBBBBBBBBBBBBBB";
    ctx_.UName = "张三";
    ctx_.UDeptID = "CCCCCCCCCCCCCCCCDDDDDDDDDDDDDDDD";
    ctx_.DefCustID = "C1C1C1C1C1C1C1C1C1C1C1C1C1C1C1C1";
    ctx_.DefCustNM = "零售客户";
    ctx_.DefSuppID = "D2D2D2D2D2D2D2D2D2D2D2D2D2D2D2D2";
    ctx_.DefSuppNM = "默认供应商";
    ctx_.CodePrefix = "XS";
    SetUserMainCtx(&ctx_);
    // record types: 1 sales order, 3 sale, 2 purchase, 0 purchase order, 8 transfer
    SetRecFamilyFn([](int type) {
      // Stands in for the catalogue: a record type goes in, its family comes out, and -1 means the
      // type is unknown. NewRowSR chooses between customer and supplier by this answer.
      switch (type) {
        case 0: return int(recOrderP);
        case 1: return int(recOrderS);
        case 2: return int(recPurc);
        case 3: return int(recSell);
        case 8: return int(recInv);
        default: return -1;
      }
    });
    SetDefDepotFn([](std::string& id, std::string& name) {
      id = "E3E3E3E3E3E3E3E3E3E3E3E3E3E3E3E3";
      name = "总仓";
    });
  }
  void TearDown() override {
    // The context is registered by address and ctx_ dies with the fixture, so the pointer has to
    // be withdrawn here. The two functions are global as well and would otherwise carry over into
    // later tests.
    SetUserMainCtx(nullptr);
    SetRecFamilyFn(nullptr);
    SetDefDepotFn(nullptr);
  }
  TUserContextData ctx_;
};

TEST_F(InitDataRowTest, EachTemplateTreatsTheCallersVariableAsDeclared) {
  for (const TTemplate& t : Templates()) {
    ISuperObject held = ISuperObject::Parse("{'Keep':1}");
    // A second reference to the same object: if the template swaps in a new one, row no longer
    // equals held.
    ISuperObject row = held;
    t.fill(row);
    ASSERT_TRUE(row.IsObject()) << t.name;
    // An object passed in already counts 1 for Keep, so more than 1 means the template added
    // something.
    EXPECT_GT(row.Count(), 1u) << t.name;
    if (t.kind == kNew) {
      EXPECT_FALSE(row == held) << t.name << " makes a new object";
      EXPECT_FALSE(row.Has("Keep")) << t.name;
    } else {
      EXPECT_TRUE(row == held) << t.name << " fills the object passed in";
      EXPECT_EQ(row.I("Keep"), 1) << t.name;
    }
    // nothing passed in: every template still answers a filled object
    ISuperObject none;
    t.fill(none);
    EXPECT_TRUE(none.IsObject()) << t.name;
    // Both calls must give the same fields. A filled object carries Keep besides them, so it
    // counts one more than the object made from nothing; a new object never had Keep and the
    // counts are equal.
    EXPECT_EQ(none.Count(), row.Count() - (t.kind == kNew ? 0 : 1)) << t.name;
  }
}

TEST_F(InitDataRowTest, NewRowSRTakesThePartnerByFamilyAndTheDefaultDepot) {
  // Sale types 3 and 1 take the default customer, purchase types 2 and 0 the default supplier.
  // Transfer type 8 and the unknown 555 have no partner, yet they still get the depot.
  const struct {
    int type;
    const char* custID;
    const char* custNM;
  } cases[] = {
      {3, "C1C1C1C1C1C1C1C1C1C1C1C1C1C1C1C1", "零售客户"},
      {1, "C1C1C1C1C1C1C1C1C1C1C1C1C1C1C1C1", "零售客户"},
      {2, "D2D2D2D2D2D2D2D2D2D2D2D2D2D2D2D2", "默认供应商"},
      {0, "D2D2D2D2D2D2D2D2D2D2D2D2D2D2D2D2", "默认供应商"},
      {8, "", ""},
      {555, "", ""},  // a type the catalogue does not know
  };
  for (const auto& c : cases) {
    ISuperObject row = ISuperObject::Object();
    NewRowSR(row, c.type);
    EXPECT_EQ(row.S("sr_CustID"), c.custID) << c.type;
    EXPECT_EQ(row.S("sr_CustNM"), c.custNM) << c.type;
    EXPECT_EQ(row.S("sr_DepotID"), "E3E3E3E3E3E3E3E3E3E3E3E3E3E3E3E3") << c.type;
    EXPECT_EQ(row.S("sr_DepotNM"), "总仓") << c.type;
    EXPECT_EQ(row.I("sr_TypeID"), c.type);
    // The code is the context's prefix followed by the type number, for example XS3 for type 3.
    EXPECT_EQ(row.S("sr_Code"), "XS" + std::to_string(c.type));
    EXPECT_EQ(row.S("sr_GuyNM"), "张三");
    EXPECT_EQ(row.S("sr_Date"), TodayText());
    EXPECT_EQ(row.I("State"), 1);
  }
}

TEST_F(InitDataRowTest, ContextValuesAndKinds) {
  ISuperObject r;
  NewRowAccBook(r);
  EXPECT_EQ(r.I("UserCode"), 7);
  EXPECT_EQ(r.S("UserDID"), ctx_.UDeptID);
  EXPECT_EQ(r.I("ab_IsWizard"), 1);
  // Fills the object left by NewRowAccBook, as this template keeps what it is given. NewRowCmmdt
  // below starts a new one, so no State from an earlier template can be left in it.
  NewRowFnCe(r);
  EXPECT_EQ(r.I("AccBookID"), 3);
  EXPECT_EQ(r.I("AffltID"), 2);
  // Checks the type of the field and not its value: an amount has to start as a double.
  EXPECT_EQ(r.O("fce_Amount").DataType(), stDouble);
  NewRowCmmdt(r);
  EXPECT_FALSE(r.Has("State"));  // the commodity save sets it
  EXPECT_EQ(r.S("c_Nature"), "商品");
  NewRowFn(r, 901, 4);
  EXPECT_EQ(r.S("fn_Code"), "XS901");
  EXPECT_EQ(r.I("fn_IsSR"), 4);
  EXPECT_EQ(r.S("fn_GuyID"), ctx_.UID);
  NewRowProject(r);
  EXPECT_EQ(r.S("pr_State"), "计划");
  EXPECT_EQ(r.S("pr_DepotID"), "E3E3E3E3E3E3E3E3E3E3E3E3E3E3E3E3");
  NewRowHomeItem(r);
  EXPECT_EQ(r.I("ImgIdx"), -1);
  EXPECT_EQ(r.O("IsZero").DataType(), stBoolean);
  NewRowCust(r);
  EXPECT_TRUE(r.Has("cne_C_12"));
  EXPECT_FALSE(r.Has("cne_C_13"));
  // The variable is emptied first, because this template would otherwise add its fields to the
  // partner row made above and not start its own.
  NewRowCrmCust(r = ISuperObject());
  EXPECT_TRUE(r.Has("crn_C_12"));  // the thirteen slots of the table, as for partners
  EXPECT_FALSE(r.Has("crn_C_13"));

  ISuperObject rows;
  // Unlike the other templates this one answers an array, here with a single row for the given
  // person at a rate of 100.
  NewRowSRG("F4F4F4F4F4F4F4F4F4F4F4F4F4F4F4F4", rows);
  ASSERT_EQ(rows.Length(), 1u);
  EXPECT_EQ(rows.At(0).S("srg_GuyID"), "F4F4F4F4F4F4F4F4F4F4F4F4F4F4F4F4");
  EXPECT_DOUBLE_EQ(rows.At(0).D("srg_Rate"), 100.0);
  EXPECT_EQ(rows.At(0).S("srg_Item"), "无");

  // nobody signed on, no catalogue, no depots: empty values, no failure
  SetUserMainCtx(nullptr);
  SetRecFamilyFn(nullptr);
  SetDefDepotFn(nullptr);
  ISuperObject sr = ISuperObject::Object();
  NewRowSR(sr, 3);
  EXPECT_EQ(sr.S("sr_CustID"), "");
  EXPECT_EQ(sr.S("sr_DepotID"), "");
  EXPECT_EQ(sr.S("sr_GuyID"), "");
}

TEST_F(InitDataRowTest, ChkRowIDFillsOnlyEmptyIdentifiers) {
  const std::regex hex32("[0-9A-F]{32}");
  // Only a full identifier is kept. A missing field, an empty text, a JSON null, the word null and
  // runs of zeros of either length all count as empty and are replaced.
  const struct {
    const char* json;
    bool replaced;
  } cases[] = {
      {"{'x_ID':'0123456789ABCDEF0123456789ABCDEF'}", false},
      {"{'x_ID':''}", true},
      {"{}", true},
      {"{'x_ID':null}", true},
      {"{'x_ID':'null'}", true},
      {"{'x_ID':'00000000000000000000000000000000'}", true},
      {"{'x_ID':'00000000000000000000'}", true},
  };
  std::set<std::string> made;
  for (const auto& c : cases) {
    ISuperObject row = ISuperObject::Parse(c.json);
    const std::string before = row.S("x_ID");
    ChkRowID(row, "x_ID");
    const std::string after = row.S("x_ID");
    EXPECT_TRUE(std::regex_match(after, hex32)) << c.json << " -> " << after;
    if (c.replaced) {
      EXPECT_NE(after, before) << c.json;
      // insert reports false for a value already in the set, so two equal identifiers among the
      // replaced cases fail here.
      EXPECT_TRUE(made.insert(after).second) << "identifiers repeat";
    } else {
      EXPECT_EQ(after, before) << c.json;
    }
  }
  SetUserMainCtx(nullptr);  // before the logon a new id is still made
  ISuperObject row = ISuperObject::Object();
  ChkRowID(row, "x_ID");
  EXPECT_TRUE(std::regex_match(row.S("x_ID"), hex32));
}

// A new row of each template, given its ids, is written by the local upsert
// into the shipped file and read back by its key.
TEST(InitDataRowShipped, EveryTemplateRowUpsertsIntoItsTable) {
  TTestLogon logon;
  TTestDB db;
  for (const TTemplate& t : Templates()) {
    // NewRowHomeItem makes a row that belongs to no table, so there is nothing to write it into.
    if (t.table == diNode) continue;
    SCOPED_TRACE(t.name);
    ISuperObject row;
    t.fill(row);
    const std::string table = TSqlMerge::T(t.table);
    ISuperObject cols = TSqlMerge::ColumnsOf(table);
    // Only key columns stored as blobs get an identifier; other keys keep what the template gave
    // them. ColumnsOf holds a column's type under its name and the key mark under the name with
    // _pk added.
    for (const auto& [name, value] : row.Members())
      if (cols.I(name + "_pk") > 0 && cols.S(name) == "blob") ChkRowID(row, name);
    EXPECT_GT(db->Ignore(t.table, row), 0);
    // The condition is built from the row's own key values, so it can only be made once the
    // identifiers are filled in.
    const std::string key = TSqlMerge::GetPkWhere(table, row);
    ASSERT_FALSE(key.empty());
    ISuperObject back = db->GetRow(table, key, "*", "", true);
    ASSERT_TRUE(back);
    // The row was inserted and not updated, so its update counter is still 0.
    EXPECT_EQ(back.I("UpdateCt"), 0);
    EXPECT_EQ(back.I("UserCode"), 1001);
  }
}

}  // namespace
