// The commodity object on a real database copy: code numbering, property
// combinations, duplicate checks (bar codes of variants included), default
// units kept on loading, the grid's variants read back, and the import's
// server rows. Saves through the stand-in server: uCmmdtDBSave_test.cpp.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "MasterFixture.h"
#include "core/uLocalDB.h"
#include "masterdata/uCmmPro.h"
#include "masterdata/uCmmdtClass.h"
#include "masterdata/uCmmdtDBSave.h"
#include "shell/uUserMain.h"

namespace {

using fx::F;
using fx::I;
using fx::Put;
using fx::S;

// Parents of the two property names. The values hang below them through ct_PID, and names and
// values alike are b_type rows with ct_Type 3.
const std::string kColor = "9C000000000000000000000000000001", kSize = "9C000000000000000000000000000002";
const std::string kBox = "CB000000000000000000000000000001";  // 个(12:盒;144:箱)
const std::string kKg = "CB000000000000000000000000000002";   // 克(1000:千克)
// variants of the cup: red (valid, bar code 691001) and blue (removed, 691002)
const std::string kRed = "CA000000000000000000000000000001", kBlue = "CA000000000000000000000000000002";

// Pads the number to a 32-character id that can stand in an x'...' literal: 7 becomes "E0", 29
// zeros and "7". The number must not be negative, since a minus sign is no hex digit.
std::string Id(int n) {
  std::string s = std::to_string(n);
  return "E0" + std::string(30 - s.size(), '0') + s;
}

// Adds to the shared data set what the commodity object needs: a property dictionary, unit groups
// and stored variants of the cup. Tips that the object raises are collected in tips instead of
// being shown, so a test can compare them exactly.
class CommdtTest : public fx::MasterFixture {
protected:
  // The base set-up has to run first: the UPDATE statements below change the cup and the other
  // company's commodity, which it inserts.
  void SetUp() override {
    MasterFixture::SetUp();
    TJons::SetTipHook([this](const std::string& t) { tips.push_back(t); });
    Put(diType, {{"ct_ID", S(kColor)}, {"ct_Type", I(3)}, {"ct_Name", S("颜色")}});
    Put(diType, {{"ct_ID", S(kSize)}, {"ct_Type", I(3)}, {"ct_Name", S("尺码")}});
    // The counter starts at 16 and is written in decimal, so the four ids end in 16 to 19. They
    // stay clear of the parents, which end in 01 and 02, and two digits are what the id prefix
    // leaves room for.
    int n = 0x10;
    for (auto [parent, value] : {std::pair{kColor, "红"}, {kColor, "蓝"}, {kSize, "S"}, {kSize, "L"}})
      Put(diType, {{"ct_ID", S("9C0000000000000000000000000000" + std::to_string(n++))},
                   {"ct_PID", S(parent)},
                   {"ct_Type", I(3)},
                   {"ct_Name", S(value)}});
    Put(diUnits, {{"cu_ID", S(kBox)}, {"cu_Unt", S("个(12:盒;144:箱)")}});
    Put(diUnits, {{"cu_ID", S(kKg)}, {"cu_Unt", S("克(1000:千克)")}});
    // The shared cup has only the text of its units. The group id is what lets SetUnitID(kBox)
    // count as the same group later, and c_PrName is the property that the variants' values belong
    // to.
    SQLiteDB->ExecSql("UPDATE b_cmmdt SET c_UnitsID = x'" + kBox + "', c_PrName = '颜色' WHERE c_ID = x'" + fx::CUP +
                      "'");
    Put(diCmmdt, {{"c_ID", S(kRed)}, {"c_PID", S(fx::CUP)}, {"c_IsMain", I(0)}, {"c_MCode", S("A001")},
                  {"c_Name", S("水杯")}, {"c_PrValue", S("红")}, {"c_BarCode", S("691001")}, {"c_Price", F(2.2)}});
    Put(diCmmdt, {{"c_ID", S(kBlue)}, {"c_PID", S(fx::CUP)}, {"c_IsMain", I(0)}, {"c_MCode", S("A001")},
                  {"c_Name", S("水杯")}, {"c_PrValue", S("蓝")}, {"c_BarCode", S("691002")}, {"State", I(0)}});
    // another company's bar code is no conflict
    SQLiteDB->ExecSql("UPDATE b_cmmdt SET c_BarCode = '699999' WHERE c_ID = x'" + fx::OTHER + "'");
  }
  // The tip hook holds this, a test's runner may hold its local variables, and UserMain points
  // into the fixture. All three are global, so they are reset here before the fixture is destroyed
  // and the next test starts.
  void TearDown() override {
    UserMain = nullptr;
    TJons::SetTipHook(nullptr);
    DataPostEx.SetLocalRunner(nullptr);
  }

  // Only these codes in the book (main rows of company 1001, book 1).
  static void Codes(const std::vector<std::string>& codes) {
    // Takes away the company's rows in whatever book, variants included. Company 2002's commodity
    // stays, so the numbering also runs beside a foreign row.
    SQLiteDB->ExecSql("DELETE FROM b_cmmdt WHERE UserCode = 1001");
    int n = 0;
    for (const std::string& code : codes)
      Put(diCmmdt, {{"c_ID", S(Id(++n))}, {"c_MCode", S(code)}, {"c_Code", S(code)}, {"c_Name", S("品" + code)}});
  }

  // The book's switches as the logon answer gives them.
  void Switches(int64_t isCmS) {
    // The fixture owns the context and UserMain only borrows it, which is why user has to outlive
    // the checks that read the switches.
    user = std::make_unique<TUserMain>();
    user->InitData(ISuperObject::Parse(R"({"AccBook":{"ab_ID":1,"ab_IsCmS":)" + std::to_string(isCmS) + "}}"));
    UserMain = user.get();
  }

  std::vector<std::string> tips;
  std::unique_ptr<TUserMain> user;
};

// The number goes up within its width: A00057 gives A00058, 商009 gives 商010. If the result is
// taken, the search goes on from there: prefix A0 finds A09, the next code A10 exists, so the
// answer is A11. A prefix that no code begins with is returned as it is.
TEST_F(CommdtTest, NewCodeNumbersOnFromTheGreatestCodeOfThePrefix) {
  std::vector<std::string> fiftySeven;
  for (int i = 1; i <= 57; ++i) fiftySeven.push_back("A000" + std::string(i < 10 ? "0" : "") + std::to_string(i));
  struct Case {
    const char* name;
    std::vector<std::string> codes;
    std::string prefix, want;
  } cases[] = {
      {"A00001..A00057", fiftySeven, "", "A00058"},
      {"a fresh prefix", fiftySeven, "B", "B"},
      {"an empty book", {}, "", "C0001"},
      {"a prefix whose code has no digits", {"A001", "B"}, "B", "B1"},
      {"and on from there", {"A001", "B", "B1"}, "B", "B2"},
      {"codes of the prefix without digits", {"BX"}, "B", "B1"},
      {"a taken code starts the next round", {"A09", "A10"}, "A0", "A11"},
      {"the greatest code's first character", {"A001", "商001", "商009"}, "", "商010"},
      {"a typed code whose next is taken", {"A001", "A002"}, "A001", "A003"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Codes(c.codes);
    // A new object for each case, built after the book is filled, because an object keeps the code
    // list once it has read it.
    TCommdt cm;
    EXPECT_EQ(cm.NewCode(c.prefix), c.want);
    if (c.prefix.empty()) {
      EXPECT_EQ(cm.Code(), c.want) << "a new commodity's own code";
    }
  }
  // a code list that cannot be read
  DataPostEx.SetLocalRunner([](const std::string& req, std::string& ans) {
    // Fails the code list alone; other requests still reach the real local database.
    if (ISuperObject::Parse(req).S("Fun") == "ExCodeList") throw std::runtime_error("磁盘错误");
    TLocalDB().LocalData(req, ans);
  });
  // The fallback A00001 ignores the prefix and differs from the C0001 of an empty book, so a
  // failed read can be told from a list without codes.
  TCommdt cm;
  EXPECT_EQ(cm.NewCode(""), "A00001");
  EXPECT_EQ(cm.NewCode("B"), "A00001");
}

// Loading a commodity must stay cheap for pickers, so the runner counts the ExCodeList requests:
// none while loading, one at the first check, and no more after that on the same object.
TEST_F(CommdtTest, APickReadsTheCommodityWithoutTheCodeList) {
  int codeReads = 0;
  DataPostEx.SetLocalRunner([&codeReads](const std::string& req, std::string& ans) {
    if (ISuperObject::Parse(req).S("Fun") == "ExCodeList") ++codeReads;
    TLocalDB().LocalData(req, ans);
  });
  TCommdt cm;
  ASSERT_TRUE(cm.ReadData(fx::CUP));
  EXPECT_EQ(cm.Name(), "水杯");
  EXPECT_EQ(cm.Code(), "A001");
  // Both variants are loaded, the removed blue one (State 0) as well as the red one.
  EXPECT_EQ(cm.PrExcList().Length(), 2u);
  EXPECT_EQ(cm.State(), dsUpdate);
  EXPECT_EQ(codeReads, 0);
  EXPECT_FALSE(cm.ReadData("C8000000000000000000000000000008"));
  EXPECT_EQ(cm.Name(), "水杯") << "an unknown id changes nothing";
  EXPECT_TRUE(cm.CheckData());
  EXPECT_EQ(codeReads, 1) << "the checks read it once";
  EXPECT_TRUE(cm.CheckName("水杯"));
  EXPECT_EQ(codeReads, 1);
}

// The first property named varies slowest, which is why the order of the names changes both the
// texts and their sequence. A name without values is skipped; otherwise it would leave no
// combinations at all.
TEST_F(CommdtTest, PropertyCombinations) {
  const std::vector<std::string> colorSize{"红/S", "红/L", "蓝/S", "蓝/L"};
  EXPECT_EQ(ExchangeProList("颜色,尺码"), colorSize);
  EXPECT_EQ(ExchangeProList("尺码,颜色"), (std::vector<std::string>{"S/红", "S/蓝", "L/红", "L/蓝"}));
  EXPECT_EQ(ExchangeProList("颜色"), (std::vector<std::string>{"红", "蓝"}));
  EXPECT_EQ(ExchangeProList("颜色,重量"), (std::vector<std::string>{"红", "蓝"})) << "a name without values";
  EXPECT_TRUE(ExchangeProList("").empty());
  EXPECT_EQ(ExchangeProListV({"红,蓝", " ", "S,L"}), colorSize);
  EXPECT_EQ(ExchangeProListV({"加大 码,小码"}), (std::vector<std::string>{"加大 码", "小码"}))
      << "a blank belongs to the value";
  EXPECT_TRUE(ExchangeProListV({}).empty());

  // the object's list: the dictionary's, then the values of its variants it no longer yields
  TCommdt cm;
  cm.SetPro("颜色,尺码");
  EXPECT_EQ(cm.PrOldList(), colorSize);
  EXPECT_EQ(cm.PrListCount(), 4);
  ASSERT_TRUE(cm.ReadData(fx::CUP));
  SQLiteDB->ExecSql("UPDATE b_type SET State = 0 WHERE ct_Name = '蓝'");
  // 蓝 now has State 0 in the dictionary and its variant is removed too, yet the value is kept,
  // because the loaded variant row still carries it. It comes after what the dictionary yields.
  EXPECT_EQ(cm.PrList(), (std::vector<std::string>{"红", "蓝"}));
}

TEST_F(CommdtTest, DuplicateChecksTakeVariantBarCodes) {
  struct Case {
    const char* name;
    std::string mainBar, variantBar, code, cmName;
    int64_t switches;  // ab_IsCmS: 16 names may repeat, 32 bar codes may repeat
    std::string tip;   // empty: accepted
  } cases[] = {
      {"a new commodity", "", "", "", "新杯", 0, ""},
      {"another's name", "", "", "", "水杯", 0, cMsgCmNameRpt},
      {"... allowed", "", "", "", "水杯", 16, ""},
      {"another's code", "", "", "A002", "新杯", 0, cMsgCmCodeRpt},
      {"another's main bar code", "690001", "", "", "新杯", 0, cMsgCmBarRpt},
      {"another's variant bar code on the main row", "691001", "", "", "新杯", 0, cMsgCmBarRpt},
      {"another's variant bar code on a variant", "", "691001", "", "新杯", 0, cMsgCmBarRpt},
      {"another's main bar code on a variant", "", "690001", "", "新杯", 0, cMsgCmBarRpt},
      {"... allowed", "", "691001", "", "新杯", 32, ""},
      {"a removed variant's bar code", "691002", "691002", "", "新杯", 0, ""},
      {"another company's bar code", "699999", "", "", "新杯", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.mainBar + c.variantBar + c.code + c.cmName);
    tips.clear();
    Switches(c.switches);
    TCommdt cm;
    cm.SetName(c.cmName);
    // Left alone, the code is the object's own next free one, so the other cases cannot fail on
    // the code.
    if (!c.code.empty()) cm.SetCode(c.code);
    // In the case with 691002 the main row and its own variant carry the same bar code, and that
    // is accepted too: only other commodities' valid rows count.
    cm.SetBarCode(c.mainBar);
    cm.SetPro("颜色");
    // The arguments are the stored id (empty for a new row), state, property value, bar code and
    // price, then five further figures, all as the grid's text.
    cm.AddPrList("", "1", "红", c.variantBar, "1", "0", "0", "0", "0", "0");
    EXPECT_EQ(cm.CheckData(), c.tip.empty());
    // Exactly one tip for a refusal and none for an accepted commodity.
    EXPECT_EQ(tips, c.tip.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip});
  }
  // Without a logon context no switch allows repeats, so the name 笔 is still refused below.
  UserMain = nullptr;

  // the commodity's own rows are no conflict; a removed variant of it neither
  TCommdt cup;
  ASSERT_TRUE(cup.ReadData(fx::CUP));
  tips.clear();
  EXPECT_TRUE(cup.CheckData());
  EXPECT_TRUE(cup.CheckName("水杯"));
  EXPECT_FALSE(cup.CheckName("笔"));
  EXPECT_TRUE(cup.CheckName(""));
  // a variant of the cup may not take the pen's bar code
  SQLiteDB->ExecSql("UPDATE b_cmmdt SET c_BarCode = '692000' WHERE c_ID = x'" + fx::PEN + "'");
  // The id names the stored red variant, so this changes that row's bar code and adds no second
  // red one.
  cup.AddPrList(kRed, "1", "红", "692000", "2", "0", "0", "0", "0", "0");
  EXPECT_FALSE(cup.CheckData());
  EXPECT_EQ(tips, std::vector<std::string>{cMsgCmBarRpt});
  // the save checks again, before anything is sent (no server here)
  tips.clear();
  EXPECT_FALSE(cup.Submit());
  EXPECT_EQ(tips, std::vector<std::string>{cMsgCmBarRpt});
  TCommdt pen;
  ASSERT_TRUE(pen.ReadData(fx::PEN));
  EXPECT_TRUE(pen.CheckName("笔"));
  EXPECT_FALSE(pen.CheckName("水杯"));
}

// A default unit survives as long as the group contains it. Otherwise receipts take the largest
// unit and issues the base unit: for 个(12:盒;144:箱) that is 箱 and 个.
TEST_F(CommdtTest, LoadingKeepsTheChosenDefaultUnitsOfTheGroup) {
  TCommdt cm;
  ASSERT_TRUE(cm.ReadData(fx::CUP));  // stored: receipts in 箱, issues in 盒
  EXPECT_EQ(cm.UnitIn(), "箱");
  EXPECT_EQ(cm.UnitOut(), "盒");
  EXPECT_EQ(cm.UnitNM(), "个,盒(12个),箱(144个)");
  // the editor's first page writes the group again: the choice stays
  cm.SetUnitIn("盒");
  // 盒 was chosen because it is not the largest unit: falling back to the group's defaults would
  // turn it into 箱 and show up here.
  cm.SetUnitID(kBox);
  EXPECT_EQ(cm.UnitIn(), "盒");
  EXPECT_EQ(cm.UnitOut(), "盒");
  // another group: its largest and base unit
  cm.SetUnitID(kKg);
  EXPECT_EQ(cm.DataList().S("c_Units"), "克(1000:千克)");
  EXPECT_EQ(cm.UnitIn(), "千克");
  EXPECT_EQ(cm.UnitOut(), "克");
  // no group any more: none of the old one stays behind
  cm.SetUnitID("");
  EXPECT_EQ(cm.DataList().S("c_Units"), "");
  EXPECT_EQ(cm.UnitIn(), "");
  // stored defaults that are not units of the group fall back
  SQLiteDB->ExecSql("UPDATE b_cmmdt SET c_UnitIn = '斤', c_UnitOut = '' WHERE c_ID = x'" + fx::CUP + "'");
  ASSERT_TRUE(cm.ReadData(fx::CUP));
  EXPECT_EQ(cm.UnitIn(), "箱");
  EXPECT_EQ(cm.UnitOut(), "个");
}

TEST_F(CommdtTest, MembersCopiesAndTheGridsVariants) {
  TCommdt cm;
  EXPECT_EQ(cm.State(), dsInset);
  EXPECT_EQ(cm.Nature(), "商品");
  cm.SetCostID(2);
  cm.SetFineID(1);
  EXPECT_EQ(cm.CostNM(), "先进先出");
  EXPECT_EQ(cm.FineNM(), "保质期/批号");
  cm.SetCode("X01");
  EXPECT_EQ(cm.DataList().S("c_MCode"), "X01");
  EXPECT_EQ(cm.DataList().I("c_CodeIdx"), 0);

  ASSERT_TRUE(cm.ReadData(fx::CUP));
  // the grid read back: the stored red one changed, two new rows, a state that is no number
  cm.ClearPrList();
  EXPECT_EQ(cm.PrExcList().Length(), 2u) << "stored variants stay";
  cm.AddPrList(kRed, "1", "红", "691001", "2.5", "1", "1", "1", "1", "1");
  cm.AddPrList("", "1", "绿", "", "3", "0", "0", "0", "0", "0");
  cm.AddPrList("", "", "黄", "", "x", "0", "0", "0", "0", "0");
  ASSERT_EQ(cm.PrExcList().Length(), 4u);
  // The red row is updated in its place, so it is still at index 0; the new rows follow the two
  // stored ones.
  EXPECT_DOUBLE_EQ(cm.PrExcList().At(0).D("c_Price"), 2.5);
  EXPECT_EQ(cm.PrExcList().At(2).S("c_PrName"), "颜色");
  // An empty state is read as 0, and the price "x" as 0 as well.
  EXPECT_EQ(cm.PrExcList().At(3).I("State"), 0);
  EXPECT_DOUBLE_EQ(cm.PrExcList().At(3).D("c_Price"), 0);
  // read back again: the new rows once, not twice
  cm.ClearPrList();
  cm.AddPrList("", "1", "绿", "", "3", "0", "0", "0", "0", "0");
  // Two stored rows and one new one: the earlier 绿 and 黄 went with the clearing.
  EXPECT_EQ(cm.PrExcList().Length(), 3u);

  TCommdt copy;
  ASSERT_TRUE(copy.Clone(&cm));
  EXPECT_FALSE(copy.Clone(nullptr));
  EXPECT_EQ(copy.Name(), "水杯");
  EXPECT_EQ(copy.UnitNM(), cm.UnitNM());
  // Turns the copy into a new commodity: ids and parent ids are emptied, variants included, and
  // name and code are changed so that they do not collide with the original's.
  copy.ClearID();
  EXPECT_EQ(copy.ID(), "");
  EXPECT_EQ(copy.Name(), "水杯_1");
  EXPECT_EQ(copy.Code(), "A003") << "after A001, whose next code A002 is taken";
  EXPECT_EQ(copy.State(), dsInset);
  for (const ISuperObject& row : copy.PrExcList()) {
    EXPECT_EQ(row.S("c_ID"), "");
    EXPECT_EQ(row.S("c_PID"), "");
  }
  EXPECT_EQ(cm.PrExcList().At(0).S("c_ID"), kRed) << "the copies are deep";
}

TEST_F(CommdtTest, ImportAnswerIsWrittenAsServerRows) {
  const std::string cm = "C5000000000000000000000000000005", type = "7300000000000000000000000000000C",
                    unit = "CB000000000000000000000000000009";
  // rows as the server sends them: of the company, stamped with its counter
  auto row = [](const char* key, const std::string& id, const std::string& members) {
    // Builds a one-row array, the form in which the answer holds the rows of a table.
    ISuperObject r = ISuperObject::Parse("{" + members + "}");
    r.SetS(key, id);
    r.SetI("UserCode", 1001);
    r.SetI("AccBookID", 1);
    r.SetI("State", 1);
    r.SetI("UpdateCt", 41);
    ISuperObject rows = ISuperObject::Array();
    rows.Add(r);
    return rows;
  };
  ISuperObject answer = ISuperObject::Object();
  answer.SetO("C", row("c_ID", cm, R"("c_MCode":"I001","c_Code":"I001","c_Name":"导入品","c_IsMain":1)"));
  answer.SetO("T", row("ct_ID", type, R"("ct_Type":0,"ct_Name":"导入类")"));
  answer.SetO("U", row("cu_ID", unit, R"("cu_Unt":"件")"));
  // Called directly with an empty request; the rows come from the answer, where C, T and U stand
  // for commodities, categories and unit groups.
  ISuperObject r = TCmmdtDBSave().ExBatImport(ISuperObject::Object(), answer);
  EXPECT_TRUE(r.B("Result"));
  EXPECT_EQ(r.S("ResultMess"), "");
  for (auto [table, key, id] :
       {std::tuple{"b_cmmdt", "c_ID", cm}, {"b_type", "ct_ID", type}, {"b_cmmdtunit", "cu_ID", unit}}) {
    SCOPED_TRACE(table);
    // The counter is the proof: 41 has to come back unchanged from all three tables.
    ISuperObject stored = SQLiteDB->GetRow(table, std::string(key) + " = x'" + id + "'", "UpdateCt", "", false);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored.I("UpdateCt"), 41) << "as the server stamped it, not a local change to upload";
  }
  TCommdt read;
  // The imported row must also be one that the commodity object can load, not merely be present in
  // the table.
  ASSERT_TRUE(read.ReadData(cm));
  EXPECT_EQ(read.Name(), "导入品");
}

}  // namespace
