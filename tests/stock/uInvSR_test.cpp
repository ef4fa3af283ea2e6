// The stock document header and lines of an editor: the type controller they
// read, loading, copying, the line checks, base quantities and provisional
// cost, serial numbers and batches, and the save data.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "InvDocFixture.h"
#include "core/uFunction.h"
#include "core/uUserContext.h"
#include "ui/uInvMenuLast.h"

using invdoc::InvDocTest;
using invdoc::TDoc;

namespace {

// A line given this id counts as having a commodity; the tests pass an empty string instead for a
// line without one.
const std::string kCm = "C0000000000000000000000000000001";
const std::string kDoc = "5000000000000000000000000000000A";

// Builds a controller just to see whether its constructor throws, and returns the exception's
// text. A successful construction gives an empty string, so comparing the result with a message
// also fails when nothing was thrown.
std::string ThrownBy(int type) {
  try {
    TBaseC c(type);
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

}  // namespace

TEST_F(InvDocTest, TypeControllerReadsTheTypeRow) {
  // Type 777 has a row whose re_Items is an array holding a bare number, while 999 has no row
  // inserted here. The two must fail with different messages, so an unknown type can be told from
  // a type whose row cannot be used. The catalog is read again after the insert so that the
  // controllers built below see the row.
  SQLiteDB->ExecSql("INSERT INTO " + TSqlMerge::T(diRe) +
                    " (re_ID, re_Name, re_Type, re_Prefix, re_Items, State) VALUES (777, '坏单', 4, 'BD', '[1]', 1)");
  catalog.ReadDB();
  EXPECT_EQ(ThrownBy(999), "单据类型错误！");
  EXPECT_EQ(ThrownBy(777), "单据参数错误！");

  TBaseC sale(202), order(101);
  EXPECT_TRUE(sale.IsIMEI());
  EXPECT_TRUE(sale.IsPayBox());
  EXPECT_FALSE(order.IsIMEI()) << "a switch the type row does not name is off";
  EXPECT_EQ(sale.Name(), "销  售  出  库");
  EXPECT_EQ(sale.RecType(), recSell);
  EXPECT_EQ(sale.FnTypeID(), 601);
  // A column the type row does not have throws instead of giving an empty value, so a misspelt
  // name cannot pass unnoticed.
  EXPECT_THROW(sale.GetRs("re_Missing"), std::runtime_error);
  struct Case {
    int type;
    bool refund, logst, custAddr;
  } cases[] = {{121, true, false, false}, {223, true, false, false}, {203, false, true, true}, {101, false, true, false},
               {102, false, false, false}, {201, false, true, false}, {204, false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // The controller starts as 202 and is switched by SetTypeID, so a switch left over from the
    // earlier type would show up here. The insert ignores a number that already has a row and adds
    // a bare one otherwise, because the type must be in the catalog before the switch.
    TBaseC t(202);
    // the per-type switches depend on the number only
    SQLiteDB->ExecSql("INSERT OR IGNORE INTO " + TSqlMerge::T(diRe) + " (re_ID, re_Name, re_Type, State) VALUES (" +
                      std::to_string(c.type) + ", 'x', 4, 1)");
    catalog.ReadDB();
    t.SetTypeID(c.type);
    EXPECT_EQ(t.IsRefund(), c.refund);
    EXPECT_EQ(t.IsLogst(), c.logst);
    EXPECT_EQ(t.IsCustAddr(), c.custAddr);
  }
}

TEST_F(InvDocTest, HeaderLoadsOnlyTemplateMembersAndKnowsItsStoredDate) {
  TDoc d(202);
  TInvMenuLast nav("InvDBRead", "ExNowInvList", 202);
  d.ctl->SetInvList(&nav);
  ISuperObject stored = ISuperObject::Parse(R"({"sr_ID":")" + kDoc +
                                            R"(","sr_Date":"2026-01-05","sr_Code":"XS9","cn_Name":"joined",
      "sr_Auditing":1,"InvList":[{"ID":"X1"},{"ID":")" + kDoc + R"("}]})");
  d.sr->SetSRData(stored);
  ISuperObject row = d.sr->SRData();
  EXPECT_FALSE(row.Has("cn_Name")) << "a joined column stays out of the row";
  EXPECT_FALSE(row.Has("InvList"));
  EXPECT_EQ(d.sr->OldDate(), "2026-01-05");
  EXPECT_TRUE(d.sr->Audt());
  EXPECT_TRUE(d.sr->IsEdit());
  // The list holds X1 at index 0 and this document's own id at index 1, so loading the header also
  // moved the navigator to 1.
  EXPECT_EQ(nav.GetCurrInvIdx(), 1);

  // a prepared document (no id) has no stored date: its lines get fresh keys
  d.sr->SetSRData(ISuperObject::Parse(R"({"sr_ID":"","sr_Date":"2026-01-05"})"));
  EXPECT_EQ(d.sr->OldDate(), "");

  // a copy is a new document of today
  d.sr->SetSRData(stored);
  // The remark is set before the copy is made to show that ClearID keeps it while it blanks the
  // id, replaces the code XS9, lifts the audit and forgets the stored date.
  d.sr->SetNode("备注");
  d.sr->ClearID();
  EXPECT_EQ(d.sr->AID(), "");
  EXPECT_EQ(d.sr->Code(), "NO202");
  EXPECT_FALSE(d.sr->Audt());
  EXPECT_EQ(TJons::S(d.sr->SRData(), "sr_Date"), TodayText());
  EXPECT_EQ(d.sr->OldDate(), "");
  EXPECT_EQ(d.sr->Node(), "备注");

  ISuperObject save = d.sr->GetSaveData();
  // A new document gets its 32-character id only in the returned object. A caller that needs the
  // id must read it from there, since the header still reports an empty one.
  EXPECT_EQ(TJons::S(save, "sr_ID").size(), 32u);
  EXPECT_EQ(d.sr->AID(), "") << "the save data is a copy";

  d.sr->SetCustPriTp(4);
  EXPECT_EQ(d.sr->CustPriTp(), 4);
  d.sr->Clear();
  // Clear removes the member altogether; it does not leave it behind with the value 0.
  EXPECT_FALSE(d.sr->SRData().Has("sr_CustPriTp"));
}

// Order and sell are independent of each other: 101 is an order only, 201 is both, 202 is sell
// only, and 102 and 104 are neither.
TEST_F(InvDocTest, HeaderSideOfTheType) {
  struct Case {
    int type;
    bool order, sell;
  } cases[] = {{101, true, false}, {201, true, true}, {102, false, false}, {202, false, true}, {104, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    TBaseC ctl(c.type);
    TInvSR sr(&ctl, 0);
    EXPECT_EQ(sr.IsOrder(), c.order);
    EXPECT_EQ(sr.IsSell(), c.sell);
    EXPECT_EQ(sr.SRTypeID(), c.type);
  }
}

// The lists a saved document makes read again: its own kind's, and those of
// the documents it was made from, which show what it changed.
TEST_F(InvDocTest, ListsOfASavedDocumentAndOfItsSources) {
  const std::string src = "5000000000000000000000000000000B";
  const std::vector<int64_t> orders{101, 201, 121, 221, 111};
  // Takes the first list by value and appends to that copy, so the shared list of order types
  // stays unchanged for other cases.
  auto with = [](std::vector<int64_t> a, const std::vector<int64_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Case {
    int type;
    const char* source;  // the header member naming where it came from; none: made from nothing
    // The vectors are compared element by element, so the order matters as well as the content:
    // the document's own type comes first, then the types of its sources.
    std::vector<int64_t> lists;
  } cases[] = {
      {103, nullptr, {103}},
      {102, "sr_PurID", with({102}, orders)},
      {104, "sr_PdID", {104, 702}},
      {204, "sr_PdID", {204, 702}},
      {103, "sr_PdID", {103}},  // only a gain or loss names a sheet there
      {151, "sr_PlanID", {151, 860, 503}},
      {251, nullptr, {251, 503}},
      {202, "sr_PlanID", {202, 860}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + (c.source ? c.source : "-"));
    TBaseC ctl(c.type);
    TInvSR sr(&ctl, 0);
    // Without a source the header stays as constructed. With one, the loaded row holds that single
    // member, so the extra types in the result can come from nothing else.
    if (c.source) sr.SetSRData(ISuperObject::Parse(std::string(R"({")") + c.source + R"(":")" + src + R"("})"));
    EXPECT_EQ(sr.ListedTypes(c.type), c.lists);
  }
}

// Faults are reported by line number counted from 1, but only when some line is usable or lacks
// just its batch or serial number. A document whose lines all lack a commodity or a quantity gets
// the one general message instead.
TEST_F(InvDocTest, LineCheckBeforeSave) {
  struct Case {
    const char* what;
    int type;
    const char* lines;  // commodity|num|IsIMEI|IMEI per line, ";" between lines
    bool ok;
    std::string mess;
  } cases[] = {
      {"no commodity anywhere", 202, "|1|0|;|2|0|", false, "请录入有效的商品信息！"},
      {"second line without quantity", 202, "C|1|0|;C|0|0|", false, "第2行,数量要＞0\n\r"},
      {"batch missing gives only the batch message", 202, "C|1|1|;C|1|0|", false, "第1行,需要选择批号\n\r"},
      {"serial missing", 202, "C|1|0|;C|1|2|", false, "第2行,需要选择序列号\n\r"},
      {"a type that does not track ignores tracking", 101, "C|1|1|", true, ""},
      {"tracked line with its batch", 202, "C|1|1|B01", true, ""},
      {"only faulty lines", 202, "C|0|1|", false, "请录入有效的商品信息！"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TDoc d(c.type);
    for (const std::string& l : TFun::StrToList(c.lines, ';')) {
      auto f = TFun::StrToList(l, '|');
      // Guarantees that the fourth field exists even if the split returns fewer, since the
      // tracking number is empty in most cases and is read below without a check.
      f.resize(4);
      // The letter in the first field only says that there is a commodity: whatever stands there
      // is replaced by the same id, and an empty field stays empty.
      ISuperObject r = d.Line(f[0].empty() ? "" : kCm, std::stod(f[1]), 1);
      r.SetI("sre_IsIMEI", std::stoi(f[2]));
      r.SetS("sre_IMEI", f[3]);
    }
    std::string mess;
    EXPECT_EQ(d.sre->CheckCmmList(mess), c.ok);
    EXPECT_EQ(mess, c.mess);
  }
}

TEST_F(InvDocTest, ValidLinesCountAndSum) {
  TDoc d(202);
  d.Line(kCm, 2, 10);
  d.Line(kCm, 0, 99);                             // no quantity
  d.Line("", 1, 99);                              // no commodity
  d.Line(kCm, 1, 99).SetI("State", 0);            // deleted
  d.Line(kCm, 1, 99).SetI("sre_IsIMEI", 2);       // serial missing on a tracking type
  d.Line(kCm, 1, 5).SetS("sre_DepotID", "");      // no depot: the editor does not test it
  // Of the six lines only the first and the last are valid, which gives a count of 2 and a sum of
  // 10 + 5 = 15. CountAll counts all six, the deleted one included.
  EXPECT_EQ(d.sre->Count(), 2);
  EXPECT_EQ(d.sre->CountAll(), 6);
  EXPECT_DOUBLE_EQ(d.sre->Sum(), 15);
  EXPECT_TRUE(d.sre->IsIMEI());
  EXPECT_FALSE(d.sre->IsLastRowEmpty());
  d.sre->AddNullCmmRow(true);
  EXPECT_TRUE(d.sre->IsLastRowEmpty());
  // Index 99 lies outside the list and must do nothing. Index 6 is the empty row just added, so
  // six lines remain, at 0 to 5, and asking for item 6 gives a nil object.
  d.sre->DelCmmRow(99);
  d.sre->DelCmmRow(6);
  EXPECT_EQ(d.sre->CountAll(), 6);
  EXPECT_TRUE(d.sre->GetCmmdtItem(6).IsNil());
}

// The names are joined by commas and cut after ten characters, not bytes. In the third case six
// characters, a comma and three more make ten, and the text then ends in 种 instead of 笔. The
// number at the end counts all the named lines, including those cut away, but not the empty row
// added below.
TEST_F(InvDocTest, ShortDescriptionCountsCharacters) {
  struct Case {
    std::vector<std::string> names;
    std::string brief;
  } cases[] = {
      {{"螺丝钉"}, "螺丝钉,..1笔"},
      {{"螺丝", "螺母", "垫片"}, "螺丝,螺母,垫片,..3笔"},
      {{"不锈钢螺丝钉", "镀锌螺母", "垫片"}, "不锈钢螺丝钉,镀锌螺..3种"},
      {{}, "..0笔"},
  };
  for (const auto& c : cases) {
    TDoc d(202);
    for (const auto& n : c.names) d.Line(kCm, 1, 1, n);
    d.sre->AddNullCmmRow(true);
    EXPECT_EQ(d.sre->GetCmBrief(), c.brief);
  }
  EXPECT_EQ(Utf8Length("螺丝钉,..1笔"), 8);
}

// The base quantity is the line's quantity times the factor of its unit: 2 盒 of 12 give 24, the
// base unit has factor 1, and a unit that is not in the group gives 0. The cost quantity takes the
// same figure, while the quantity and amount as entered stay unchanged.
TEST_F(InvDocTest, BaseQuantityAndProvisionalCost) {
  struct Case {
    const char* what;
    // The document is always a 202 and only the line carries this type, so the cost rule follows
    // the line. A 102 line replaces its cost 7 by its amount 48 and is marked valued; a 154 line
    // gets cost 0 and is not.
    int lineType;
    const char* units;
    const char* unit;
    double num, amount, cost;
    bool headValued;
    double bnum, costAmount;
    int valued;
  } cases[] = {
      {"auxiliary unit of 12", 202, "个(12:盒;144:箱)", "盒", 2, 60, 7, false, 24, 7, 0},
      {"base unit", 202, "个(12:盒;144:箱)", "个", 5, 10, 7, false, 5, 7, 0},
      {"no unit group", 202, "", "个", 3, 9, 7, false, 3, 7, 0},
      {"a cost type takes its amount as cost", 102, "个(12:盒)", "盒", 2, 48, 7, false, 24, 48, 1},
      {"scrap into stock costs nothing", 154, "", "个", 1, 5, 7, false, 1, 0, 0},
      {"an estimated document values every line", 202, "", "个", 1, 5, 7, true, 1, 7, 1},
      {"an unknown unit converts to nothing", 202, "个(12:盒)", "桶", 2, 5, 7, false, 0, 7, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TDoc d(202);
    d.sr->SetIsValued(c.headValued);
    // The returned object is the editor's own row, not a copy: the members set on it here are what
    // UpCmPrice works on, and its results are read back through the same object.
    ISuperObject r = d.Line(kCm, c.num, c.amount);
    r.SetI("sre_TypeID", c.lineType);
    r.SetS("sre_Units", c.units);
    r.SetS("sre_Unit", c.unit);
    r.SetD("sre_CostAmount", c.cost);
    d.sre->AddNullCmmRow(true);
    d.sre->UpCmPrice();
    EXPECT_DOUBLE_EQ(r.D("sre_BNum"), c.bnum);
    EXPECT_DOUBLE_EQ(r.D("sre_CostNum"), c.bnum);
    EXPECT_DOUBLE_EQ(r.D("sre_Num"), c.num);
    EXPECT_DOUBLE_EQ(r.D("sre_BAmount"), c.amount);
    EXPECT_DOUBLE_EQ(r.D("sre_CostAmount"), c.costAmount);
    EXPECT_EQ(r.I("sre_IsValued"), c.valued);
    EXPECT_DOUBLE_EQ(d.sre->GetCmmdtItem(1).D("sre_BNum"), 0) << "empty lines are left alone";
  }
}

TEST_F(InvDocTest, LoadingDerivesUnitPrices) {
  TDoc d(202);
  d.sre->SetSreData(ISuperObject::Parse(R"([
      {"sre_ID":"L1","sre_CmID":"C","sre_Num":3,"sre_Amount":10,"sre_BNum":36,"sre_BAmount":10,
       "sre_CostNum":36,"sre_CostAmount":7.2,"sre_IMEI":"B1","sre_Node":"n"},
      {"sre_ID":"","sre_CmID":"C","sre_Num":0,"sre_Amount":5}])"));
  ISuperObject a = d.sre->GetCmmdtItem(0), b = d.sre->GetCmmdtItem(1);
  // Unit prices are amount divided by quantity, rounded to ten places: 10 / 3 for the unit, 10 /
  // 36 for the base unit and 7.2 / 36 for the cost. The unrounded quotient would fail this
  // comparison.
  EXPECT_DOUBLE_EQ(a.D("sre_Price"), 3.3333333333);
  EXPECT_DOUBLE_EQ(a.D("sre_BPrice"), 0.2777777778);
  EXPECT_DOUBLE_EQ(a.D("sre_CostPrice"), 0.2);
  EXPECT_DOUBLE_EQ(b.D("sre_Price"), 0) << "quantity 0 gives price 0";
  // A single object is accepted as well as an array, and it is appended: the two lines loaded
  // before stay, and this one becomes index 2.
  d.sre->SetSreData(ISuperObject::Parse(R"({"sre_CmID":"C2","sre_Num":2,"sre_Amount":4})"));
  EXPECT_EQ(d.sre->CountAll(), 3);
  EXPECT_DOUBLE_EQ(d.sre->GetCmmdtItem(2).D("sre_Price"), 2);
  // printing shows stored lines with their batch before the remark
  ISuperObject p = d.sre->PrintData();
  // Of the three lines only L1 has an id, so only it is printed.
  ASSERT_EQ(p.Length(), 1u);
  EXPECT_EQ(p.At(0).S("sre_Node"), "[B1]n");
  // The batch was put before the remark in the printed copy only; if it went into the editor's
  // line, each printing would add it once more.
  EXPECT_EQ(a.S("sre_Node"), "n");
}

TEST_F(InvDocTest, SaveDataKeepsDeletedLinesAndGivesIds) {
  TDoc d(202);
  // A deleted line still has to reach the save, and it keeps its own id and document id; only the
  // fresh line is given the id passed to GetSaveData.
  ISuperObject kept = d.Line(kCm, 1, 5);
  kept.SetS("sre_ID", "OLD");
  kept.SetS("sre_SRID", "OLDDOC");
  kept.SetI("State", 0);
  ISuperObject fresh = d.Line(kCm, 2, 8);
  fresh.SetO("PriData", ISuperObject::Array());
  fresh.SetO("InvData", ISuperObject::Array());
  d.sre->AddNullCmmRow(true);
  ISuperObject out = d.sre->GetSaveData(kDoc);
  ASSERT_EQ(out.Length(), 3u);
  EXPECT_EQ(out.At(0).S("sre_ID"), "OLD");
  EXPECT_EQ(out.At(0).I("State"), 0);
  EXPECT_EQ(out.At(0).S("sre_SRID"), "OLDDOC");
  EXPECT_EQ(out.At(1).S("sre_SRID"), kDoc);
  EXPECT_EQ(out.At(1).S("sre_ID").size(), 32u);
  EXPECT_FALSE(out.At(1).Has("PriData"));
  EXPECT_FALSE(out.At(1).Has("InvData"));
  // The empty row is passed on in its place but gets no id, which sets it apart from a line to be
  // stored.
  EXPECT_EQ(out.At(2).S("sre_ID"), "");
  EXPECT_TRUE(fresh.Has("PriData")) << "the editor's lines keep their data";
}

TEST_F(InvDocTest, SerialNumbersMakeOneNewLineEach) {
  TDoc d(202);
  d.sre->SetSreData(ISuperObject::Parse(R"([{"sre_ID":"L1","sre_CmID":"C","sre_Num":1,"sre_Amount":3,
      "sre_IsIMEI":2,"sre_Time":1700000000000,"sre_SREID":"R1","State":1}])"));
  // The first serial goes to the existing line and each further one to a new line, all with
  // quantity 1 and the given price as amount. New lines must not take over the id, time key or
  // source line of the first, or two lines would claim the same stored record.
  d.sre->EditSN(0, "SN1,SN2,SN3", 9.5, "");
  ASSERT_EQ(d.sre->CountAll(), 3);
  for (int i = 0; i < 3; ++i) {
    ISuperObject r = d.sre->GetCmmdtItem(i);
    EXPECT_EQ(r.S("sre_IMEI"), "SN" + std::to_string(i + 1));
    EXPECT_DOUBLE_EQ(r.D("sre_Num"), 1);
    EXPECT_DOUBLE_EQ(r.D("sre_Amount"), 9.5);
  }
  EXPECT_EQ(d.sre->GetCmmdtItem(0).S("sre_ID"), "L1");
  EXPECT_EQ(d.sre->GetCmmdtItem(0).I("sre_Time"), 1700000000000) << "the stored line keeps its key";
  EXPECT_EQ(d.sre->GetCmmdtItem(1).S("sre_ID"), "");
  EXPECT_FALSE(d.sre->GetCmmdtItem(1).Has("sre_Time")) << "a new line carries no stale time key";
  EXPECT_EQ(d.sre->GetCmmdtItem(1).S("sre_SREID"), "");
  // Entering serials that the lines already hold adds no duplicates, and leaving out SN3 does not
  // shorten the list.
  d.sre->EditSN(0, "SN1,SN2", 9.5, "");
  EXPECT_EQ(d.sre->CountAll(), 3);
  EXPECT_EQ(d.sre->Count(), 3);
}

TEST_F(InvDocTest, BatchChoiceKeepsTheUnitPrice) {
  TDoc d(202);
  ISuperObject r = d.Line(kCm, 4, 10);
  d.sre->EditShel(0, ISuperObject::Parse(R"({"sre_IMEI":"B7","sre_Num":3,"sre_BNum":3,"sre_ShelEDate":"2027-01-01"})"));
  EXPECT_EQ(r.S("sre_IMEI"), "B7");
  // The line's price of 10 / 4 = 2.5 is kept and the amount follows the batch's quantity: 2.5 × 3
  // = 7.5.
  EXPECT_DOUBLE_EQ(r.D("sre_Amount"), 7.5);
  d.sre->EditShel(5, ISuperObject::Parse(R"({"sre_Num":1})"));
  EXPECT_DOUBLE_EQ(r.D("sre_Num"), 3);
}

TEST_F(InvDocTest, CopiedLinesAreNewLines) {
  TDoc d(202);
  d.sre->SetSreData(ISuperObject::Parse(R"([{"sre_ID":"L1","sre_SRID":"D1","sre_CmID":"C","sre_Num":1,
      "sre_Amount":3,"sre_IMEI":"B1","sre_Auditing":1,"sre_IsAccnt":1,"sre_IsEnd":2,"State":2,
      "sre_Time":1700000000000,"sre_SREID":"R1"}])"));
  d.sre->ClearID();
  ISuperObject r = d.sre->GetCmmdtItem(0);
  // The strings are joined so that one left over from the original makes the comparison fail. The
  // batch is cleared along with the ids, so a copied line has to have its batch chosen again.
  EXPECT_EQ(r.S("sre_ID") + r.S("sre_SRID") + r.S("sre_IMEI") + r.S("sre_SREID"), "");
  EXPECT_EQ(r.I("sre_Auditing") + r.I("sre_IsAccnt") + r.I("sre_IsEnd"), 0);
  EXPECT_EQ(r.I("State"), 1);
  EXPECT_FALSE(r.Has("sre_Time"));
}

TEST_F(InvDocTest, StockPriceAndDepotOfTheLines) {
  TDoc d(202);
  const std::string depot = d.sr->DepotID();
  ISuperObject r = d.Line(kCm, 2, 10);
  r.SetS("sre_Units", "个(12:盒)");
  r.SetS("sre_Unit", "盒");
  r.SetS("sre_BUnit", "个");
  r.SetO("InvData", ISuperObject::Parse(R"([{"i_DepotID":"DA","i_Num":30,"i_Missing":6,"i_Amount":45,"i_Price":1.5},
      {"i_DepotID":"DB","i_Num":10,"i_Amount":25,"i_Price":2.5}])"));
  // With the third argument false the depot becomes the line's own, and its stock is worked out
  // anew: 30 less 6 missing leaves 24 in the base unit. The price is per chosen unit, 1.5 × 12 =
  // 18 a box, and two boxes make 36.
  d.sre->Depot("DA", "甲仓", false, true);
  EXPECT_EQ(r.S("sre_Depot"), "甲仓");
  EXPECT_EQ(r.S("sre_Inventory"), "24个");
  EXPECT_DOUBLE_EQ(r.D("sre_InvPrice"), 18);
  EXPECT_DOUBLE_EQ(r.D("sre_InvAmount"), 36);
  // With the third argument true only the target depot changes and the line's own depot stays DA.
  d.sre->Depot("DB", "乙仓", true, true);
  EXPECT_EQ(r.S("sre_DepotToID"), "DB");
  EXPECT_EQ(r.S("sre_DepotID"), "DA");
  r.SetS("sre_DepotID", "");
  // With no depot on the line, the amounts and quantities of both depots are added up: 45 + 25
  // over 30 + 10. The 6 missing are not taken off here, unlike in the stock text above.
  EXPECT_DOUBLE_EQ(d.sre->GetInvCostPrice(r), 21) << "over all depots: 70 / 40 per unit, 12 a box";

  d.sre->AddNullCmmRow(true);
  d.sr->SetDepotToID("DT");
  // Copies both depots of the header to the lines that have a commodity, which also restores the
  // depot blanked above.
  d.sre->DepotToCmmt();
  EXPECT_EQ(r.S("sre_DepotID"), depot);
  EXPECT_EQ(r.S("sre_DepotToID"), "DT");
  EXPECT_EQ(d.sre->GetCmmdtItem(1).S("sre_DepotToID"), "") << "an empty line keeps its depots";
}

TEST_F(InvDocTest, HeaderPrintValues) {
  TDoc d(202);
  TPrintPamData& pam = d.sr->PrintPam();
  // Every value starts as "old", so a check can tell one that was left alone from one that was
  // overwritten with an empty text.
  for (const char* f : {"sr_Code", "sr_ArDate", "sr_u", "sr_t", "sr_a", "sr_DepotTel"}) pam.AddPrintPam(f, f, "old", true);
  d.sr->FillPrintData();
  EXPECT_EQ(pam.GetValue("sr_Code"), "old") << "a new document fills nothing";

  // The address is itself JSON text inside a string, and its members u, t and a become three
  // separate print values. An arrival date that cannot be read as a date prints as empty, not as
  // the raw text.
  d.sr->SetSRData(ISuperObject::Parse(R"({"sr_ID":"X","sr_Code":"XS1","sr_ArDate":"不是日期",
      "sr_LogAddr":"{\"u\":\"王\",\"t\":\"139\",\"a\":\"一号路\"}"})"));
  d.sr->FillPrintData();
  EXPECT_EQ(pam.GetValue("sr_Code"), "XS1");
  EXPECT_EQ(pam.GetValue("sr_ArDate"), "");
  EXPECT_EQ(pam.GetValue("sr_u") + pam.GetValue("sr_t") + pam.GetValue("sr_a"), "王139一号路");
  EXPECT_EQ(pam.GetValue("sr_DepotTel"), "");

  // This row gives no sr_ID, yet the values are still filled, unlike for the new document at the
  // start of the test.
  d.sr->SetSRData(ISuperObject::Parse(R"({"sr_LogAddr":"","sr_ArDate":"2026-02-03"})"));
  d.sr->FillPrintData();
  EXPECT_EQ(pam.GetValue("sr_ArDate"), "2026-02-03");
  EXPECT_EQ(pam.GetValue("sr_u"), "") << "no address: the address values are empty";
  // The setter applies the same rule as printing: text that is not a date is stored as empty.
  d.sr->SetArDate(std::string_view("anything"));
  EXPECT_EQ(TJons::S(d.sr->SRData(), "sr_ArDate"), "");
}
