// The record-type controller over the shipped catalogue of a real database
// copy: captions read from re_Items, the type's name, refused type rows and
// the stamp of a document state.
#include "ui/uBaseC.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/uSQLMerge.h"
#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"
#include "support/TestDB.h"

namespace {

// Each test gets its own fixture object. The members are built in the order written and destroyed
// in reverse, so the database outlives the logon and the catalogue. The controllers find the
// catalogue through the global RecCatalog, which SetUp points at the member.
class BaseCTest : public ::testing::Test {
protected:
  void SetUp() override { RecCatalog = &catalog; }
  // Runs before the members are destroyed, so the global never points at a dead catalogue.
  // UserMain is cleared here too, since a test may have pointed it at one of its own locals.
  void TearDown() override {
    RecCatalog = nullptr;
    UserMain = nullptr;
  }
  // The assignments go into the UPDATE as raw SQL: text needs its own single quotes, and commas
  // separate several columns. The tests change their rows before they make the first controller.
  void SetRow(int id, const std::string& assignments) {
    db->ExecSql("UPDATE " + TSqlMerge::T(diRe) + " SET " + assignments + " WHERE re_ID = " + std::to_string(id));
  }
  // The stop a controller of the type raises; "" when it is made.
  static std::string StopOf(int id) {
    try {
      TBaseC c(id);
      return "";
    } catch (const std::runtime_error& e) {
      return e.what();
    }
  }

  TTestDB db;
  TTestLogon logon;
  TRecNo catalog;
};

TEST_F(BaseCTest, CaptionsOfTheHeaderInputsComeFromReItems) {
  SetRow(101,
         "re_Items = '{\"CustCpt\":\"供应商\",\"CustTyp\":\"2\",\"CustTip\":\"输入供应商\","
         "\"CustTCpt\":\"收货客户\",\"CustTTyp\":\"1\",\"CustTTip\":\"输入客户\",\"DateC\":\"订货日期\","
         "\"DateF\":\"sr_Date\",\"DateTC\":\"交货日期\",\"DateTF\":\"sr_DateT\",\"DepotC\":\"仓库\","
         "\"DepotF\":\"sr_DepotID\",\"DepotTC\":\"调入仓库\",\"DepotTF\":\"sr_DepotIDT\",\"PayP\":\"付款\","
         "\"InvP\":\"入库\",\"ExpType\":\"9\",\"WoLCpt\":\"应收\",\"WoRCpt\":\"应付\"}'");
  SetRow(102, "re_Items = '{}', re_Node = '说明'");
  TBaseC c(101);
  const std::vector<std::pair<std::string, std::string>> got = {
      {c.CustCpt(), "供应商"},   {c.CustTyp(), "2"},           {c.CustTip(), "输入供应商"}, {c.CustTCpt(), "收货客户"},
      {c.CustTTyp(), "1"},       {c.CustTTip(), "输入客户"},   {c.DateC(), "订货日期"},     {c.DateF(), "sr_Date"},
      {c.DateTC(), "交货日期"},  {c.DateTF(), "sr_DateT"},     {c.DepotC(), "仓库"},        {c.DepotF(), "sr_DepotID"},
      {c.DepotTC(), "调入仓库"}, {c.DepotTF(), "sr_DepotIDT"}, {c.PayP(), "付款"},          {c.InvP(), "入库"},
      {c.ExpType(), "9"},        {c.WoLCpt(), "应收"},         {c.WoRCpt(), "应付"},
  };
  for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].first, got[i].second) << i;

  // a type whose re_Items names none of them reads them all empty
  TBaseC bare(102);
  for (const std::string& s : {bare.CustCpt(), bare.CustTTip(), bare.DateTF(), bare.DepotC(), bare.InvP(),
                               bare.ExpType(), bare.WoLCpt(), bare.WoRCpt()})
    EXPECT_EQ(s, "");
  EXPECT_EQ(bare.SysNode(), "说明");
  EXPECT_NE(c.SysNode(), "");  // the shipped note of the type
}

// The shipped types caption their header dates by what happens on the day
// ("调拨", "出库", "到货"); the date input reads as a date.
TEST(BaseCDateCaption, AnEventCaptionIsNamedAsItsDate) {
  // 日期 is added only to a caption that does not already read as a time: 调拨 becomes 调拨日期, while
  // captions ending in 日期, 日 or 时间 stay as they are. An empty caption stays empty.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"调拨", "调拨日期"}, {"出库", "出库日期"}, {"到货", "到货日期"}, {"订货", "订货日期"},
      {"订货日期", "订货日期"}, {"交货日", "交货日"}, {"开始时间", "开始时间"}, {"", ""}};
  for (const auto& [cpt, want] : cases) EXPECT_EQ(TBaseC::DateCaption(cpt), want) << cpt;
}

TEST_F(BaseCTest, NameSpacesTheTypeNameAndBadTypeRowsAreRefused) {
  SetRow(101, "re_Name = '采购单'");
  // '[]' is valid JSON but no object, and 'not json' does not parse; both give the same stop.
  // Empty text is accepted and means a type without switches. An id with no row gives a stop of
  // its own.
  SetRow(102, "re_Items = '[]'");
  SetRow(103, "re_Items = 'not json'");
  SetRow(104, "re_Items = ''");
  TBaseC c(101);
  EXPECT_EQ(c.Name(), "采  购  单");
  EXPECT_EQ(c.OldName(), "采购单");
  EXPECT_EQ(StopOf(102), "单据参数错误！");
  EXPECT_EQ(StopOf(103), "单据参数错误！");
  EXPECT_EQ(StopOf(104), "");  // no switches
  EXPECT_EQ(StopOf(99999), "单据类型错误！");
}

TEST_F(BaseCTest, StampOfADocumentState) {
  TUserMain auditing, notAuditing;
  auditing.InitData(ParseJson(R"({"AccBook":{"ab_ID":1,"ab_IsAdu":1}})"));
  notAuditing.InitData(ParseJson(R"({"AccBook":{"ab_ID":1,"ab_IsAdu":0}})"));
  const std::string id = "0A1B2C3D4E5F60718293A4B5C6D7E8F9";
  struct Case {
    TInvState state;
    std::string docID;
    bool isAudit;
    TUserMain* user;  // the book's audit switch
    TSeal want;
  };
  // Only istValid looks at the other inputs: an empty id gives tslNode, an id gives tslAudit when
  // both the document and the book are on audit, else tslEdit, also with no user. The other states
  // decide alone, so a draft with an empty id is still tslDraft, istLock and istHang share
  // tslLock, and the unknown state 9 falls back to tslNode.
  const std::vector<Case> byID = {
      {istValid, "", true, &auditing, tslNode},  {istValid, id, true, &auditing, tslAudit},
      {istValid, id, false, &auditing, tslEdit}, {istValid, id, true, &notAuditing, tslEdit},
      {istValid, id, true, nullptr, tslEdit},    {istValid, "", false, &notAuditing, tslNode},
      {istDel, id, true, &auditing, tslDel},     {istLock, "", false, &auditing, tslLock},
      {istHang, id, true, &auditing, tslLock},   {istClose, id, true, &auditing, tslClose},
      {istDraft, "", true, &auditing, tslDraft}, {static_cast<TInvState>(9), id, true, &auditing, tslNode},
  };
  for (const Case& c : byID) {
    UserMain = c.user;
    EXPECT_EQ(TBaseC::StateToSeal(c.state, c.docID, c.isAudit), c.want)
        << TInvStateName(c.state) << " id " << !c.docID.empty() << " audit " << c.isAudit;
  }
  // a literal id is an id, not the new-document flag
  UserMain = &notAuditing;
  // A string literal converts to bool more readily than to std::string. Taken as the flag, "0A"
  // would mean a new document and give tslNode; tslEdit shows that it was read as an id. The empty
  // literal gives tslNode either way.
  EXPECT_EQ(TBaseC::StateToSeal(istValid, "0A", true), tslEdit);
  EXPECT_EQ(TBaseC::StateToSeal(istValid, "", true), tslNode);
  UserMain = nullptr;

  struct NewCase {
    TInvState state;
    bool isNew, isAudit;
    TSeal want;
  };
  // This form takes the audit flag as final and does not ask the book: with UserMain null, a valid
  // audited document gives tslAudit here, where the form taking an id gives tslEdit.
  const std::vector<NewCase> byNew = {
      {istValid, true, true, tslNode},
      {istValid, false, true, tslAudit},
      {istValid, false, false, tslEdit},
      {istDel, true, false, tslDel},
      {istLock, false, true, tslLock},
      {istHang, true, true, tslLock},
      {istClose, false, false, tslClose},
      {istDraft, true, false, tslDraft},
      {static_cast<TInvState>(-1), false, true, tslNode},
  };
  for (const NewCase& c : byNew)
    EXPECT_EQ(TBaseC::StateToSeal(c.state, c.isNew, c.isAudit), c.want)
        << TInvStateName(c.state) << " new " << c.isNew << " audit " << c.isAudit;
}

}  // namespace
