// Settings lists read and saved through the request gateway on a real
// database copy; a unit group loaded by its id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MasterFixture.h"
#include "core/uLocalDB.h"
#include "masterdata/uUintClass.h"

namespace {

using fx::I;
using fx::MasterFixture;
using fx::Put;
using fx::S;

// Read goes through the same request gateway as production callers, and Col reduces the answer to
// one column, so a single comparison checks which rows came back and in what order.
class SettingDBTest : public MasterFixture {
protected:
  ISuperObject Read(const char* fun, const std::string& json = "{}") {
    return DataPostEx.Exe("SettingDBRead", fun, ISuperObject::Parse(json));
  }
  // Row order is kept as received; sorting here would hide a wrong order in the answer.
  static std::vector<std::string> Col(const ISuperObject& rows, const char* key) {
    std::vector<std::string> r;
    for (const ISuperObject& row : TJons::Arr(rows)) r.push_back(TJons::S(row, key));
    return r;
  }
};

TEST_F(SettingDBTest, MoneyAccountsFixedFirstThenByCode) {
  Put(diFnAcc, {{"fa_ID", S("FA000000000000000000000000000001")}, {"fa_Code", S("03")}, {"fa_Name", S("银行")}});
  Put(diFnAcc, {{"fa_ID", S("FA000000000000000000000000000002")}, {"fa_Code", S("02")}, {"fa_Name", S("微信")}});
  // The fixed account has the highest code of the book, 09, so it can come first only if fa_Fix
  // outranks fa_Code.
  Put(diFnAcc, {{"fa_ID", S("FA000000000000000000000000000003")}, {"fa_Code", S("09")}, {"fa_Name", S("现金")},
                {"fa_Fix", I(1)}});
  // The removed account (01) and the one of book 2 (00) have lower codes than 02, so a missing
  // filter would show up ahead of 微信.
  Put(diFnAcc, {{"fa_ID", S("FA000000000000000000000000000004")}, {"fa_Code", S("01")}, {"fa_Name", S("旧卡")},
                {"State", I(0)}});
  Put(diFnAcc, {{"fa_ID", S("FA000000000000000000000000000005")}, {"fa_Code", S("00")}, {"fa_Name", S("别账套")},
                {"AccBookID", I(2)}});
  EXPECT_EQ(Col(Read("FnAcc"), "fa_Name"), (std::vector<std::string>{"现金", "微信", "银行"}));
}

TEST_F(SettingDBTest, DictionaryRowsOfOneKind) {
  // This test inserts nothing: both names must already be in the fixture's database.
  EXPECT_EQ(Col(Read("EditType", R"({"TypeID":)" + std::to_string(diCmType) + "}"), "ct_Name"),
            (std::vector<std::string>{"饮具", "杯"}));
  EXPECT_EQ(Read("EditType", R"({"TypeID":)" + std::to_string(diCustType) + "}").Length(), 0u);
  // A negative, an unknown and an absent TypeID must each give an empty array, not nil or an
  // error.
  for (const char* bad : {R"({"TypeID":-1})", R"({"TypeID":100000})", "{}"}) {
    ISuperObject rows = Read("EditType", bad);
    EXPECT_TRUE(rows.IsArray()) << bad;
    EXPECT_EQ(rows.Length(), 0u) << bad;
  }
}

TEST_F(SettingDBTest, UnitGroupsAndTheGroupOfAnId) {
  const std::string mine = "CC000000000000000000000000000001", theirs = "CC000000000000000000000000000002";
  Put(diUnits, {{"cu_ID", S(mine)}, {"cu_Unt", S("瓶(6:提;24:箱)")}});
  Put(diUnits, {{"cu_ID", S(theirs)}, {"cu_Unt", S("桶")}, {"UserCode", I(2002)}});
  Put(diUnits, {{"cu_ID", S("CC000000000000000000000000000003")}, {"cu_Unt", S("个")}});
  // 个 was inserted last and has the highest ID, yet comes first, so the order follows neither
  // insertion nor ID.
  EXPECT_EQ(Col(Read("Units"), "cu_Unt"), (std::vector<std::string>{"个", "瓶(6:提;24:箱)"}));
  EXPECT_EQ(Read("GetUnit", R"({"ID":")" + mine + R"("})").S("cu_Unt"), "瓶(6:提;24:箱)");
  // A group of another UserCode answers nil, just like an ID that does not exist.
  EXPECT_TRUE(Read("GetUnit", R"({"ID":")" + theirs + R"("})").IsNil());
  EXPECT_TRUE(Read("GetUnit", R"({"ID":"no id"})").IsNil());

  TUnit unit(mine);
  EXPECT_EQ(unit.UnitRCaptions(), "瓶,提(6瓶),箱(24瓶)");
  // A failed load must leave both the ID and the unit text of the group loaded before.
  unit.SetAID(theirs);
  EXPECT_EQ(unit.AID(), mine);
  EXPECT_EQ(unit.UnitName(), "瓶(6:提;24:箱)");
}

TEST_F(SettingDBTest, SavesWriteTheServerRowsAndAnswerTheLiveOnes) {
  // UpdateCt 7 and 8 mark these two rows, so the count below can find them in the table.
  ISuperObject server = ISuperObject::Parse(R"([
    {"fa_ID":"FB000000000000000000000000000001","fa_Code":"01","fa_Name":"现金","State":1,
     "UserCode":1001,"AccBookID":1,"UpdateCt":7},
    {"fa_ID":"FB000000000000000000000000000002","fa_Code":"02","fa_Name":"作废卡","State":0,
     "UserCode":1001,"AccBookID":1,"UpdateCt":8}])");
  ISuperObject request = ISuperObject::Object();
  request.SetS("Key", "");
  request.SetS("Path", "SettingDBSave");
  request.SetS("Fun", "EditFnAcc");
  request.SetO("Data", ISuperObject::Object());
  // The server's rows travel inside the request, so the save's local half runs on known data.
  request.SetO("ServerData", server);
  std::string answer;
  TLocalDB().LocalData(request.AsJSon(), answer);
  ISuperObject rows = ISuperObject::Parse(answer).O("val");
  EXPECT_EQ(Col(rows, "fa_Name"), (std::vector<std::string>{"现金"}));
  // both stored as the server sent them; the list shows the live one
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS n FROM b_fnaccount WHERE UpdateCt IN (7, 8)", "n"), 2);
  EXPECT_EQ(Col(Read("FnAcc"), "fa_Name"), (std::vector<std::string>{"现金"}));
}

}  // namespace
