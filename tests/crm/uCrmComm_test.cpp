// Communication records: the person's counters and level, the deal that
// turns a resource into a customer, all or nothing, and the page controller,
// on a real database copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "crm/uCrmCommC.h"
#include "crm/uCrmCommDBSave.h"
#include "crm/uCrmRoutes.h"
#include "masterdata/MasterFixture.h"
#include "masterdata/uCustDBRead.h"
#include "shell/uRecordNo.h"
#include "support/FundsOracle.h"

namespace {

using fx::I;
using fx::S;

const std::string R1 = "C1100000000000000000000000000001";
const std::string R2 = "C1200000000000000000000000000002";
const std::string L1 = "7A000000000000000000000000000001";
const std::string L2 = "7A000000000000000000000000000002";
const std::string L3 = "7A000000000000000000000000000003";
const std::string W1 = "7B000000000000000000000000000001";

TEST(CommLen, WholeMinutesOrNothing) {
  struct Case {
    const char* len;
    int minutes;
  } cases[] = {{"00:10:00", 10}, {"00:25:30", 25}, {"01:05:59", 65}, {"2:30", 150}, {"", 0},
               {"abc", 0},       {"12:61:00", 0},  {"00:10:60", 0},  {"-1:10:00", 0}, {"10", 0}};
  for (const Case& c : cases) EXPECT_EQ(CommLenMinutes(c.len), c.minutes) << c.len;
}

class CrmCommTest : public fx::MasterFixture {
protected:
  void SetUp() override {
    MasterFixture::SetUp();
    RegisterCrmRoutes();
    RecCatalog = &catalog;  // the record types 810 and 811
    for (const auto& [id, name] : {std::pair{L1, "初次接触"}, {L2, "有意向"}, {L3, "待签约"}})
      fx::Put(diType, {{"ct_ID", S(id)}, {"ct_Type", I(7)}, {"ct_Name", S(name)}});
    fx::Put(diType, {{"ct_ID", S(W1)}, {"ct_Type", I(8)}, {"ct_Name", S("电话")}});
    fx::Put(diCrmCust, {{"crn_ID", S(R1)}, {"crn_Name", S("张三")}, {"crn_PhnNum", S("13800000001")},
                        {"crn_TlpNum", S("0571-8")}, {"crn_CoName", S("三合公司")}, {"crn_UserID", S(fx::USR)},
                        {"crn_LevelID", S(L1)}, {"crn_CTime", S("2026-01-02")}, {"crn_C_3", S("老街")}});
    fx::Put(diCrmCust, {{"crn_ID", S(R2)}, {"crn_Name", S("李四")}, {"crn_PhnNum", S("13800000002")}});
  }

  void TearDown() override { RecCatalog = nullptr; }

  TRecNo catalog;

  static ISuperObject Rec(const std::string& person, int type, const std::string& time, const std::string& len,
                          const std::string& level, int deal = 0) {
    ISuperObject r = ISuperObject::Object();
    r.SetS("crc_ID", NewRecordID());
    r.SetS("crc_CRNID", person);
    r.SetI("crc_TypeID", type);
    r.SetS("crc_UserID", fx::USR);
    r.SetS("crc_Time", time);
    r.SetS("crc_TimeLen", len);
    r.SetS("crc_Type", "电话");
    r.SetS("crc_Init", "我方");
    r.SetS("crc_keyword", "报价");
    r.SetS("crc_NLevelID", level);
    r.SetI("crc_IsDeal", deal);
    r.SetI("State", 1);
    return r;
  }
  static bool Save(const ISuperObject& rec) {
    return TJons::BV(DataPostEx.Exe("CrmCommDBSave", "ExSave", rec), "Result");
  }
  static ISuperObject Res(const std::string& id) {
    return SQLiteDB->GetRow(diCrmCust, "crn_ID = " + TSqlMerge::X(id), "*", "", false);
  }
  static ISuperObject CustE(const std::string& id) {
    return SQLiteDB->GetRow(diCustE, "cne_ID = " + TSqlMerge::X(id), "*", "", false);
  }
  static int64_t Count(TDcItem item) {
    return SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM " + TSqlMerge::T(item), "N");
  }
  // Every table but the error record, which notes the failed saves.
  static std::string Dump() {
    std::string all = DumpTables();
    const std::string head = "#" + TSqlMerge::T(diErr) + "\n";
    const size_t a = all.find(head);
    if (a == std::string::npos) return all;
    const size_t b = all.find("\n#", a + head.size() - 1);
    return all.erase(a, b == std::string::npos ? std::string::npos : b + 1 - a);
  }
};

// The person's counters after each save: count, last contact (the latest
// time, not the last saved), average in whole minutes, and the level of the
// record saved last. A synchronised record with an empty length counts 0.
TEST_F(CrmCommTest, CountersFollowTheRecords) {
  struct Step {
    const char* time;
    const char* len;
    std::string level;
    bool synced;  // written as it came from the server, not saved here
    int count;
    const char* last;
    int avg;
  } steps[] = {
      {"2026-03-01 14:30:00", "00:10:00", L2, false, 1, "2026-03-01 14:30:00", 10},
      {"2026-03-01 09:05:00", "00:25:30", L3, false, 2, "2026-03-01 14:30:00", 17},
      {"2026-02-01 08:00:00", "", L1, true, 2, "2026-03-01 14:30:00", 17},
      {"2026-02-02 08:00:00", "00:05:00", L1, false, 4, "2026-03-01 14:30:00", 10},
  };
  const int64_t partners = Count(diCust);
  for (const Step& s : steps) {
    const ISuperObject rec = Rec(R1, 810, s.time, s.len, s.level);
    if (s.synced) {
      fx::Put(diCrmComm, {{"crc_ID", S(rec.S("crc_ID"))}, {"crc_CRNID", S(R1)}, {"crc_Time", S(s.time)},
                          {"crc_TimeLen", S(s.len)}});
      continue;
    }
    ASSERT_TRUE(Save(rec)) << s.time;
    const ISuperObject r = Res(R1);
    EXPECT_EQ(r.I("crn_CCount"), s.count) << s.time;
    EXPECT_EQ(r.S("crn_LTime"), s.last) << s.time;
    EXPECT_EQ(r.I("crn_CTimeAvgLen"), s.avg) << s.time;
    EXPECT_EQ(r.S("crn_LevelID"), s.level) << s.time;
    EXPECT_EQ(r.I("crn_IsCust"), 0);
  }
  EXPECT_EQ(Count(diCust), partners);  // no deal, no customer

  // a customer's records keep its extension row in step the same way
  ASSERT_TRUE(Save(Rec(fx::K1, 811, "2026-03-02 10:00:00", "00:20:00", L2)));
  ASSERT_TRUE(Save(Rec(fx::K1, 811, "2026-03-03 10:00:00", "00:41:00", L3)));
  const ISuperObject k = CustE(fx::K1);
  ASSERT_TRUE(k);
  EXPECT_EQ(k.I("cne_CCount"), 2);
  EXPECT_EQ(k.S("cne_LTime"), "2026-03-03 10:00:00");
  EXPECT_EQ(k.I("cne_CTimeAvgLen"), 30);
  EXPECT_EQ(k.S("cne_LevelID"), L3);
  EXPECT_EQ(k.I("UpdateCt"), 0);  // to be uploaded
}

// A deal on the resource page makes the customer in the same save; the new
// customer is an ordinary partner to the partner routes and the funds side;
// a second deal makes nothing new and a deal on the customer page converts
// nothing.
TEST_F(CrmCommTest, DealTurnsTheResourceIntoACustomer) {
  ASSERT_TRUE(Save(Rec(R1, 810, "2026-03-01 09:00:00", "00:10:00", L2)));
  const int64_t partners = Count(diCust);
  ASSERT_TRUE(Save(Rec(R1, 810, "2026-03-02 09:00:00", "00:25:30", L3, 1)));
  EXPECT_EQ(Count(diCust), partners + 1);
  EXPECT_EQ(Res(R1).I("crn_IsCust"), 1);

  TCustDBRead reader;
  const ISuperObject cust = reader.GetCustRow(R1);
  const ISuperObject row = cust.O("Data");
  ASSERT_TRUE(row);
  EXPECT_EQ(row.S("cn_Name"), "张三");
  EXPECT_EQ(row.S("cne_PhnNum"), "13800000001");
  EXPECT_EQ(row.S("cne_TlpNum"), "0571-8");
  EXPECT_EQ(row.S("cne_UserID"), fx::USR);
  EXPECT_EQ(row.S("cne_UserNM"), "赵六");
  EXPECT_EQ(row.S("cne_LevelID"), L3);
  EXPECT_EQ(row.S("cne_LevelNM"), "待签约");
  EXPECT_EQ(row.I("cne_CCount"), 2);
  EXPECT_EQ(row.S("cne_LTime"), "2026-03-02 09:00:00");
  EXPECT_EQ(row.I("cne_CTimeAvgLen"), 17);
  EXPECT_EQ(row.S("cne_C_3"), "老街");
  EXPECT_EQ(row.S("cne_ZTime"), TodayText());
  EXPECT_EQ(row.I("cn_IsCust"), 1);
  EXPECT_EQ(row.I("cn_IsSupp"), 0);
  EXPECT_EQ(row.I("State"), 1);

  // saved again unchanged through the partner route
  ASSERT_TRUE(TJons::BV(DataPostEx.Exe("CustDBSave", "ExSave", row.Clone()), "Result"));
  const ISuperObject again = reader.GetCustRow(R1).O("Data");
  for (const char* key : {"cn_Name", "cne_PhnNum", "cne_UserID", "cne_LevelID", "cne_CCount", "cne_CTimeAvgLen",
                          "cne_ZTime", "cn_IsCust", "cn_PriceTp", "cn_FcAR", "cn_FcAP"})
    EXPECT_EQ(again.O(key).AsJSon(), row.O(key).AsJSon()) << key;
  TFundsOracle oracle(*SQLiteDB);
  const TFundsFigures stored = oracle.Stored();
  EXPECT_EQ(TFundsOracle::Diff(oracle.Expected(), stored), "");
  EXPECT_DOUBLE_EQ(stored.AR.count(R1) ? stored.AR.at(R1) : 0.0, 0.0);
  EXPECT_DOUBLE_EQ(stored.AP.count(R1) ? stored.AP.at(R1) : 0.0, 0.0);

  // a second deal: counters of both rows, nothing new
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diCustE) + " SET cne_ZTime = '2026-01-01' WHERE cne_ID = " +
                    TSqlMerge::X(R1));
  ASSERT_TRUE(Save(Rec(R1, 810, "2026-03-03 09:00:00", "00:04:00", L2, 1)));
  EXPECT_EQ(Count(diCust), partners + 1);
  EXPECT_EQ(CustE(R1).S("cne_ZTime"), "2026-01-01");
  EXPECT_EQ(CustE(R1).I("cne_CCount"), 3);
  EXPECT_EQ(Res(R1).I("crn_CCount"), 3);

  // a deal recorded on the customer page converts nothing
  ASSERT_TRUE(Save(Rec(R2, 811, "2026-03-03 09:00:00", "00:04:00", L2, 1)));
  EXPECT_EQ(Count(diCust), partners + 1);
  EXPECT_EQ(Res(R2).I("crn_IsCust"), 0);
  EXPECT_EQ(Res(R2).I("crn_CCount"), 1);
}

// A failure at any write of a deal's save (the record, both counter rows, the
// partner rows, the resource kept in step, the flag) leaves every table as it
// was; the first run without a failure does it all.
TEST_F(CrmCommTest, DealSaveIsAllOrNothing) {
  ASSERT_TRUE(Save(Rec(R1, 810, "2026-03-01 09:00:00", "00:10:00", L2)));
  const std::string before = Dump();
  const int64_t partners = Count(diCust);
  int failed = 0;
  for (int n = 1; n < 30; ++n) {
    ISuperObject rec = Rec(R1, 810, "2026-03-02 09:00:00", "00:20:00", L3, 1);
    TSQLiteDB::SetWriteFault(n);
    const ISuperObject ans = DataPostEx.Exe("CrmCommDBSave", "ExSave", rec);
    TSQLiteDB::SetWriteFault(0);
    if (TJons::BV(ans, "Result")) break;
    ++failed;
    EXPECT_EQ(TJons::S(ans, "ResultMess"), "保存数据失败，请稍后重试！") << n;
    EXPECT_EQ(Dump(), before) << "write " << n;
  }
  EXPECT_GE(failed, 6);
  EXPECT_EQ(Count(diCust), partners + 1);
  EXPECT_EQ(Res(R1).I("crn_IsCust"), 1);
  EXPECT_EQ(Count(diCrmComm), 2);
}

// The page controller: reading a record of another person reads that
// person; editing an old record keeps its old level while the person takes
// the new one; "T_SaveNew" starts from the saved level; a deal on the
// resource page makes it a customer page.
TEST_F(CrmCommTest, PageControllerReadsAndSaves) {
  ISuperObject first = Rec(R1, 810, "2019-05-01 14:30:00", "00:25:30", L2);
  first.SetS("crc_OLevelID", L1);
  ASSERT_TRUE(Save(first));
  ASSERT_TRUE(Save(Rec(R1, 810, "2019-05-02 10:00:00", "00:10:00", L3)));

  TCrmCommC c(810);
  ISuperObject pam = ISuperObject::Object();
  pam.SetS("ID", first.S("crc_ID"));
  ASSERT_TRUE(c.ReadData(pam, R2));  // the record names its person
  EXPECT_EQ(c.CID(), R1);
  EXPECT_EQ(c.PersonName(), "张三");
  EXPECT_EQ(c.PersonS("_UserNM"), "赵六");
  EXPECT_EQ(c.PersonS("_LevelNM"), "待签约");
  ASSERT_EQ(c.CommCount(), 2);
  EXPECT_EQ(TCrmCommC::ItemCaption(c.GetCommList(0).O("Data")), "19-05-01 14:30[25分钟] 报价");
  EXPECT_EQ(c.GetCommList(0).O("Data").S("crn_LevelONM"), "初次接触");
  EXPECT_EQ(c.GetCommList(0).O("Data").S("crn_UserNM"), "赵六");
  EXPECT_FALSE(c.GetCommList(2));
  EXPECT_EQ(c.Seal(), tslEdit);
  EXPECT_EQ(c.TimeTipTitle(), "请及时回访客户 张三(" + TodayText() + "设定提醒)");
  EXPECT_EQ(c.TimeTipNote(), "电话号码:13800000001[0571-8]\n三合公司");

  // the old record edited to another level: its old level stays
  ISuperObject edit = c.Record().Clone();
  edit.SetS("crc_NLevelID", L2);
  edit.SetS("crc_OLevelID", L3);  // what the person holds now; not taken
  ASSERT_TRUE(c.SaveData(edit, stpSave));
  const ISuperObject stored = SQLiteDB->GetRow(diCrmComm, "crc_ID = " + TSqlMerge::X(first.S("crc_ID")), "*", "", false);
  EXPECT_EQ(stored.S("crc_OLevelID"), L1);
  EXPECT_EQ(stored.S("crc_NLevelID"), L2);
  EXPECT_EQ(Res(R1).S("crn_LevelID"), L2);
  EXPECT_EQ(c.OID(), first.S("crc_ID"));  // read again, the record stays shown

  // a new record starts from the person's level and takes it as its old one
  c.Clear();
  ISuperObject next = c.Record().Clone();
  EXPECT_EQ(next.S("crc_NLevelID"), L2);
  next.SetS("crc_NLevelID", L3);
  next.SetS("crc_Type", "电话");
  next.SetS("crc_keyword", "回访");
  next.SetS("crc_TimeLen", "00:03:00");
  next.SetS("crc_Time", "2019-05-03 10:00:00");
  EXPECT_EQ(TCrmCommC::CheckRecord(next), TCrmCommC::ccOk);
  ASSERT_TRUE(c.SaveData(next, stpSaveNew));
  EXPECT_EQ(SQLiteDB->GetValue(diCrmComm, "crc_ID = " + TSqlMerge::X(next.S("crc_ID")), "HEX(crc_OLevelID)"), L2);
  EXPECT_TRUE(c.OID().empty());
  EXPECT_EQ(c.Record().S("crc_NLevelID"), L3);  // from the saved level, not the one held before
  EXPECT_EQ(c.CommCount(), 2);                  // not read again

  // a deal: the page becomes the customer page of the new customer
  ISuperObject deal = c.Record().Clone();
  deal.SetS("crc_Type", "电话");
  deal.SetS("crc_keyword", "签约");
  deal.SetS("crc_TimeLen", "00:30:00");
  deal.SetI("crc_IsDeal", 1);
  ASSERT_TRUE(c.SaveData(deal, stpSave));
  EXPECT_EQ(c.TypeID(), 811);
  EXPECT_TRUE(c.SwitchedToCust());
  EXPECT_EQ(c.EditCaption(), "修改老客户信息");
  EXPECT_EQ(c.DealCaption(), "本次是否成交");
  EXPECT_EQ(c.PersonEditType(), 805);
  EXPECT_EQ(c.PersonName(), "张三");
  EXPECT_EQ(c.PersonS("_PhnNum"), "13800000001");
  EXPECT_EQ(c.CommCount(), 4);
  EXPECT_EQ(Res(R1).I("crn_IsCust"), 1);
}

// The checks of a record, in the page's order.
TEST_F(CrmCommTest, RecordChecksInOrder) {
  TCrmCommC c(810);
  ASSERT_TRUE(c.ReadData(ISuperObject::Object(), R1));
  EXPECT_EQ(c.CommCount(), 0);
  ISuperObject rec = c.Record().Clone();
  EXPECT_EQ(rec.S("crc_NLevelID"), L1);
  EXPECT_EQ(rec.S("crc_Init"), "我方");
  EXPECT_EQ(rec.S("crc_Time"), TodayText());
  struct Step {
    const char* key;
    const char* value;
    TCrmCommC::TCommCheck before;
  } steps[] = {{"crc_NLevelID", "", TCrmCommC::ccLevel},
               {"crc_NLevelID", L2.c_str(), TCrmCommC::ccType},
               {"crc_Type", "电话", TCrmCommC::ccKeyword},
               {"crc_keyword", "报价", TCrmCommC::ccLength},
               {"crc_TimeLen", "00:01:00", TCrmCommC::ccOk}};
  for (const Step& s : steps) {
    rec.SetS(s.key, s.value);
    EXPECT_EQ(TCrmCommC::CheckRecord(rec), s.before) << s.key;
  }
  rec.SetS("crc_Init", "");
  EXPECT_EQ(TCrmCommC::CheckRecord(rec), TCrmCommC::ccInit);
}

}  // namespace
