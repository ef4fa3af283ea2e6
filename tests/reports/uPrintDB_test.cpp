// The print template and choice routes through the request gateway, on a copy
// of the shipped database file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uSQLiteDB.h"
#include "reports/uPrintDB.h"
#include "support/FileBytes.h"
#include "support/TestDB.h"

namespace {

// The system template shipped for the sale 202.
const std::string kSysID = "5A1E0202C0DE4B1C9F2A000000000001";
const std::string kT1 = "7E000000000000000000000000000001";
const std::string kT2 = "7E000000000000000000000000000002";
const std::string kOther = "7E00000000000000000000000000000F";  // of company 2002

// A text that any trimming, stripping or escaping would change.
const std::string kTricky =
    "\n\t{\"Title\": \"付  款  单\",\t\"Time\": \"[#SystemVar(CurrentDateTime):yyyy年MM月dd日 HH:mm:ss#]\",\n"
    "  \"Odd\": \"it's a\\\\b/c （全角）！ ~~ `` ～\", \"Tail\": \"  \"}  \r\n";

ISuperObject S(const std::string& v) { return ISuperObject::String(v); }
ISuperObject I(int64_t v) { return ISuperObject::Int(v); }

class PrintDBTest : public ::testing::Test {
protected:
  TTestDB db;
  TTestLogon logon;

  void SetUp() override { RegisterPrintDB(); }

  static ISuperObject Run(const std::string& path, const std::string& fun, const std::string& json) {
    return DataPostEx.Exe(path, fun, json.empty() ? ISuperObject() : ISuperObject::Parse(json));
  }
  static ISuperObject Read(const std::string& fun, const std::string& json = "") {
    return Run("PrintDBRead", fun, json);
  }
  static ISuperObject Save(const std::string& fun, const std::string& json) { return Run("PrintDBSave", fun, json); }

  // A company template (1001 unless the logon says otherwise) through the route.
  static ISuperObject SaveTemp(const std::string& id, const std::string& name, const std::string& typeIDs,
                               const std::string& text = "{}") {
    ISuperObject row = ISuperObject::Object();
    row.SetS("rp_ID", id);
    row.SetS("rp_Name", name);
    row.SetS("rp_TypeIDs", typeIDs);
    row.SetI("rp_IsG", 0);
    row.SetS("rp_RprFile", text);
    row.SetS("rp_Date", "2019-05-07");
    row.SetI("State", 1);
    return DataPostEx.Exe("PrintDBSave", "ExSaveTemp", row);
  }
  // Choices {record type: template id ("" for the default layout)}.
  static ISuperObject SaveChoices(std::initializer_list<std::pair<int, std::string>> choices) {
    ISuperObject rows = ISuperObject::Array();
    for (const auto& [type, id] : choices) {
      ISuperObject r = ISuperObject::Object();
      r.SetI("ur_ID", type);
      r.SetS("ur_ReportID", id);
      r.SetI("State", 1);
      r.SetS("ur_Date", "2019-05-07");
      rows.Add(r);
    }
    return DataPostEx.Exe("PrintDBSave", "ExSaveReR", rows);
  }
  static ISuperObject Rert(int type) { return Read("ExReadRert", "{\"ur_ID\":" + std::to_string(type) + "}"); }
  static ISuperObject Temp(const ISuperObject& list, const std::string& id) {
    return TJons::GetJArrRow("rp_ID", id, list.O("P"));
  }
  ISuperObject Stored(const std::string& id) {
    return db->QueryRow("SELECT rp_Name, UserCode, State, UpdateCt FROM s_rereport WHERE rp_ID = ?",
                        {TSqlArg::Id(id)});
  }
};

TEST_F(PrintDBTest, TheChosenTemplateIsReadOnlyWhenItIsValidAndTheCompanysChoice) {
  ASSERT_TRUE(TJons::IsValid(SaveTemp(kT1, "我的出库单", "202", "模板一")));
  ASSERT_TRUE(TJons::IsValid(SaveTemp(kT2, "已删模板", "201", "模板二")));
  PutCompanyRow(diRereport, {{"rp_ID", S(kOther)}, {"rp_Name", S("别家")}, {"UserCode", I(2002)}});
  ASSERT_TRUE(TJons::IsValid(Save("ExDelTemp", "{\"ID\":\"" + kT2 + "\"}")));
  // choices: 202 a template, 201 the deleted one, 203 the default layout,
  // 204 another company's template, 205 a system template; 206 has none
  ASSERT_TRUE(TJons::IsValid(SaveChoices({{202, kT1}, {201, kT2}, {203, ""}, {204, kOther}, {205, kSysID}})));
  // a choice row of company 2002 for 206 reads for nobody else
  PutCompanyRow(diReR, {{"ur_ID", I(206)}, {"ur_ReportID", S(kT1)}, {"UserCode", I(2002)}});
  // a withdrawn choice row (State 0) chooses nothing
  PutCompanyRow(diReR, {{"ur_ID", I(207)}, {"ur_ReportID", S(kT1)}, {"State", I(0)}});

  struct Case {
    int type;
    const char* text;
    const char* name;
  } cases[] = {
      {202, "模板一", "我的出库单"}, {201, "", ""}, {203, "", ""}, {204, "", ""},
      {206, "", ""},               {207, "", ""}, {101, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    ISuperObject a = Rert(c.type);
    ASSERT_TRUE(TJons::IsValid(a, true));
    EXPECT_EQ(a.S("rp_RprFile"), c.text);
    EXPECT_EQ(a.S("rp_Name"), c.name);
  }
  ISuperObject sys = Rert(205);
  EXPECT_EQ(sys.S("rp_Name"), "销售出库单");
  EXPECT_NE(sys.S("rp_RprFile").find("hengsuan-report"), std::string::npos);
  // no record type, no answer at all
  for (const char* json : {"{\"ur_ID\":0}", "{\"ur_ID\":-3}", "{}"}) EXPECT_TRUE(Read("ExReadRert", json).IsNil()) << json;
}

TEST_F(PrintDBTest, ChoicesAreKeptPerRecordTypeAndCompany) {
  ASSERT_TRUE(TJons::IsValid(SaveTemp(kT1, "一号", "201,202")));
  ASSERT_TRUE(TJons::IsValid(SaveTemp(kT2, "二号", "201,202")));
  ASSERT_TRUE(TJons::IsValid(SaveChoices({{201, kT1}, {202, kT2}})));
  // another company on the same file chooses for the same record type
  logon.EID = 2002;
  PutCompanyRow(diRereport, {{"rp_ID", S(kOther)}, {"rp_Name", S("别家")}, {"rp_RprFile", S("别家模板")},
                             {"UserCode", I(2002)}});
  ASSERT_TRUE(TJons::IsValid(SaveChoices({{202, kOther}})));
  EXPECT_EQ(Rert(202).S("rp_Name"), "别家");
  EXPECT_EQ(Rert(201).S("rp_Name"), "");
  logon.EID = 1001;
  EXPECT_EQ(Rert(202).S("rp_Name"), "二号");
  EXPECT_EQ(Rert(201).S("rp_Name"), "一号");
  // saving again replaces the company's own row only
  ASSERT_TRUE(TJons::IsValid(SaveChoices({{202, ""}})));
  EXPECT_EQ(Rert(202).S("rp_Name"), "");
  EXPECT_EQ(db->ExecQry("SELECT * FROM s_recordnor WHERE ur_ID = 202").Length(), 2u);
  logon.EID = 2002;
  EXPECT_EQ(Rert(202).S("rp_Name"), "别家");
  logon.EID = 1001;

  // the record types carry the company's choice; hidden ones are not listed
  ISuperObject types = Read("ExReadRe");
  EXPECT_EQ(TJons::GetJArrRow("ID", 201, types).S("Report"), kT1);
  EXPECT_EQ(TJons::GetJArrRow("ID", 202, types).S("Report"), "");
  EXPECT_EQ(TJons::GetJArrRow("ID", 202, types).S("Name"), "销售出库");
  EXPECT_EQ(TJons::GetJArrRow("ID", 202, types).I("re_MenuID"), 3);
  EXPECT_TRUE(TJons::GetJArrRow("ID", 152, types).IsNil());  // not shown
  // choice rows are rows of the company, marked for upload
  ISuperObject row = db->QueryRow("SELECT UpdateCt, State FROM s_recordnor WHERE ur_ID = 201 AND UserCode = 1001", {});
  EXPECT_EQ(row.I("UpdateCt"), 0);
  EXPECT_EQ(row.I("State"), 1);
  // a row without a record type stores nothing
  ISuperObject bad = Save("ExSaveReR", R"([{"ur_ID":203,"ur_ReportID":""},{"ur_ReportID":""}])");
  EXPECT_FALSE(TJons::IsValid(bad));
  EXPECT_EQ(db->ExecQry("SELECT * FROM s_recordnor WHERE ur_ID = 203").Length(), 0u);
}

TEST_F(PrintDBTest, TheListHoldsTheFiveMenusAndTheTemplatesTheCompanySees) {
  ASSERT_TRUE(TJons::IsValid(SaveTemp(kT2, "乙模板", "202,152,999,101")));
  ASSERT_TRUE(TJons::IsValid(SaveTemp(kT1, "甲模板", "")));
  PutCompanyRow(diRereport, {{"rp_ID", S(kOther)}, {"rp_Name", S("别家")}, {"UserCode", I(2002)}});
  ISuperObject list = Read("ExReadList");
  ASSERT_TRUE(TJons::IsValid(list, true));

  ISuperObject menus = list.O("M");
  ASSERT_EQ(menus.Length(), 5u);
  std::vector<int64_t> ids;
  for (const ISuperObject& m : menus) ids.push_back(m.I("ID"));
  EXPECT_EQ(ids, (std::vector<int64_t>{2, 3, 5, 6, 7}));
  ISuperObject sale = menus.At(1);
  EXPECT_EQ(sale.S("Name"), "销售");
  EXPECT_EQ(sale.I("ImgIdx"), 7);
  ISuperObject t202 = TJons::GetJArrRow("ID", 202, sale.O("Data"));
  ASSERT_FALSE(t202.IsNil());
  EXPECT_EQ(t202.I("ImgIdx"), 24);
  for (const ISuperObject& m : menus)
    for (const ISuperObject& t : m.O("Data")) EXPECT_EQ(t.I("re_MenuID"), m.I("ID")) << t.S("Name");

  // the system template first, then the company's by name; another
  // company's template is not listed
  ISuperObject temps = list.O("P");
  ASSERT_EQ(temps.Length(), 3u);
  EXPECT_EQ(temps.At(0).S("rp_ID"), kSysID);
  EXPECT_EQ(temps.At(1).S("Name"), "乙模板");  // rp_Name orders by its stored text
  EXPECT_EQ(temps.At(2).S("Name"), "甲模板");
  struct Case {
    std::string id, type, list;
    int64_t userCode;
  } cases[] = {
      {kSysID, "系统", "销售出库", 0},
      {kT2, "自定义", "销售出库,采购订单", 1001},  // 152 is not shown, 999 is no record type
      {kT1, "自定义", "", 1001},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    ISuperObject t = Temp(list, c.id);
    ASSERT_FALSE(t.IsNil());
    EXPECT_EQ(t.S("rp_Type"), c.type);
    EXPECT_EQ(t.S("List"), c.list);
    EXPECT_EQ(t.I("UserCode"), c.userCode);
  }
  // a deleted template leaves the list
  ASSERT_TRUE(TJons::IsValid(Save("ExDelTemp", "{\"ID\":\"" + kT1 + "\"}")));
  EXPECT_TRUE(Temp(Read("ExReadList"), kT1).IsNil());
}

TEST_F(PrintDBTest, DeletingIsRefusedWhileTheCompanyUsesTheTemplateOrForASystemTemplate) {
  ASSERT_TRUE(TJons::IsValid(SaveTemp(kT1, "在用模板", "201,202")));
  ASSERT_TRUE(TJons::IsValid(SaveChoices({{202, kT1}, {201, kT1}})));
  struct Case {
    const char* what;
    std::string id;
    const char* mess;
  } cases[] = {
      {"chosen by two record types: the first one", kT1, "销售订单 模块还在使用本模板，暂时不能删除！"},
      {"system template", kSysID, cMsgSysTempDel},
      {"another company's template", kOther, cMsgNoTemp},
      {"no template", "7E0000000000000000000000000000AA", cMsgNoTemp},
      {"not an id", "x'00", cMsgNoTemp},
  };
  PutCompanyRow(diRereport, {{"rp_ID", S(kOther)}, {"rp_Name", S("别家")}, {"UserCode", I(2002)}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ISuperObject a = Save("ExDelTemp", "{\"ID\":\"" + c.id + "\"}");
    EXPECT_FALSE(TJons::IsValid(a));
    EXPECT_EQ(a.S("ResultMess"), c.mess);
  }
  EXPECT_EQ(Stored(kT1).I("State"), 1);
  EXPECT_EQ(Stored(kSysID).I("State"), 1);
  EXPECT_EQ(Stored(kOther).I("State"), 1);

  // only the company's valid choices hold it: another company's choice row
  // and a withdrawn one do not
  ASSERT_TRUE(TJons::IsValid(SaveChoices({{202, ""}, {201, ""}})));
  PutCompanyRow(diReR, {{"ur_ID", I(203)}, {"ur_ReportID", S(kT1)}, {"UserCode", I(2002)}});
  PutCompanyRow(diReR, {{"ur_ID", I(204)}, {"ur_ReportID", S(kT1)}, {"State", I(0)}});
  ASSERT_TRUE(TJons::IsValid(Save("ExDelTemp", "{\"ID\":\"" + kT1 + "\"}")));
  ISuperObject gone = Stored(kT1);
  EXPECT_EQ(gone.I("State"), 0);
  EXPECT_EQ(gone.I("UpdateCt"), 0);  // goes up with the next synchronisation
  // deleted once is deleted
  EXPECT_EQ(Save("ExDelTemp", "{\"ID\":\"" + kT1 + "\"}").S("ResultMess"), cMsgNoTemp);
}

TEST_F(PrintDBTest, SystemTemplatesAreNeverSavedOver) {
  const std::string before = ReadTemplateText(kSysID);
  ASSERT_FALSE(before.empty());
  // whatever the request claims about the owner
  for (const char* json :
       {R"({"rp_ID":"5A1E0202C0DE4B1C9F2A000000000001","rp_Name":"改","rp_RprFile":"{}"})",
        R"({"rp_ID":"5a1e0202c0de4b1c9f2a000000000001","rp_Name":"改","UserCode":1001,"rp_RprFile":"{}"})",
        R"({"rp_ID":"5A1E0202C0DE4B1C9F2A000000000001","rp_Node":"只改备注"})"}) {
    ISuperObject a = Save("ExSaveTemp", json);
    EXPECT_FALSE(TJons::IsValid(a)) << json;
    EXPECT_EQ(a.S("ResultMess"), cMsgSysTempSave) << json;
  }
  ISuperObject row = Stored(kSysID);
  EXPECT_EQ(row.S("rp_Name"), "销售出库单");
  EXPECT_EQ(row.I("UserCode"), 0);
  EXPECT_GE(row.I("UpdateCt"), 1);
  EXPECT_EQ(ReadTemplateText(kSysID), before);

  // another company's row is not taken over either
  PutCompanyRow(diRereport, {{"rp_ID", S(kOther)}, {"rp_Name", S("别家")}, {"UserCode", I(2002)}});
  EXPECT_EQ(SaveTemp(kOther, "拿来", "202").S("ResultMess"), cMsgNoTemp);
  EXPECT_EQ(Stored(kOther).I("UserCode"), 2002);
  for (const char* json : {R"({"rp_Name":"无标识"})", R"([1,2])", R"({"rp_ID":"not hex"})"})
    EXPECT_EQ(Save("ExSaveTemp", json).S("ResultMess"), cMsgNoTemp) << json;
}

TEST_F(PrintDBTest, TemplateTextsAreStoredAndReadBackByteForByte) {
  ASSERT_TRUE(TJons::IsValid(SaveTemp(kT1, "  付  款  单  ", "202", kTricky)));
  ASSERT_TRUE(TJons::IsValid(SaveChoices({{202, kT1}})));
  EXPECT_EQ(ReadTemplateText(kT1), kTricky);
  EXPECT_EQ(Rert(202).S("rp_RprFile"), kTricky);
  EXPECT_EQ(Temp(Read("ExReadList"), kT1).S("rp_RprFile"), kTricky);
  // names are trimmed like every other text; inner spaces stay
  EXPECT_EQ(Rert(202).S("rp_Name"), "付  款  单");

  // a save without a text keeps the stored one; a save with one replaces it
  ASSERT_TRUE(TJons::IsValid(Save("ExSaveTemp", R"({"rp_ID":")" + kT1 + R"(","rp_Node":"备注"})")));
  EXPECT_EQ(ReadTemplateText(kT1), kTricky);
  ASSERT_TRUE(TJons::IsValid(SaveTemp(kT1, "付款单", "202", " x ")));
  EXPECT_EQ(ReadTemplateText(kT1), " x ");
  // the row is the company's, marked for upload
  ISuperObject row = Stored(kT1);
  EXPECT_EQ(row.I("UserCode"), 1001);
  EXPECT_EQ(row.I("UpdateCt"), 0);
}

TEST_F(PrintDBTest, TheShippedSystemTemplateIsStoredExactlyAsItsFile) {
  const std::string file = ReadAll(std::string(HS_SOURCE_DIR) + "/db/templates/sale-202.grf");
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(ReadTemplateText(kSysID), file);
  ISuperObject row = db->QueryRow("SELECT rp_TypeIDs, UserCode, State, UpdateCt FROM s_rereport WHERE rp_ID = ?",
                                  {TSqlArg::Id(kSysID)});
  ASSERT_FALSE(row.IsNil());
  EXPECT_EQ(row.S("rp_TypeIDs"), "202");
  EXPECT_EQ(row.I("UserCode"), 0);
  EXPECT_EQ(row.I("State"), 1);
  EXPECT_GE(row.I("UpdateCt"), 1);
  // never uploaded: the synchronisation takes rows of UpdateCt 0 only
  EXPECT_EQ(db->ExecQry("SELECT * FROM s_rereport WHERE UpdateCt = 0").Length(), 0u);
}

}  // namespace
