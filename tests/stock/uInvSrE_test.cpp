// The arithmetic of the editor's lines without a widget: what leaving a
// cell does to a line, which cells a line lets the user edit, and every
// amount the lines work out kept at the book's money places (ab_FPlace):
// price × quantity, a typed amount, a batch's share, a serial's line, the
// stock value, the goods total.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "shell/uUserMain.h"
#include "stock/InvDocFixture.h"
#include "stock/uInvSrE.h"

namespace {

ISuperObject LineOf(const char* members) {
  ISuperObject r = ISuperObject::Parse(members);
  return r.IsNil() ? ISuperObject::Object() : r;
}

// A signed-on book with the money places given (-1: the setting missing).
class MoneyBook {
 public:
  explicit MoneyBook(int places) {
    ISuperObject reply = ISuperObject::Object();
    ISuperObject ab = ISuperObject::Object();
    ab.SetI("ab_ID", 1);
    if (places >= 0) ab.SetI("ab_FPlace", places);
    reply.SetO("AccBook", ab);
    FBook.InitData(reply);
    FOld = UserMain;
    UserMain = &FBook;
  }
  ~MoneyBook() { UserMain = FOld; }
  MoneyBook(const MoneyBook&) = delete;
  MoneyBook& operator=(const MoneyBook&) = delete;

 private:
  TUserMain FBook;
  TUserMain* FOld = nullptr;
};

TEST(InvSrELine, ArithmeticOfALeftCell) {
  MoneyBook book(2);
  struct TCase {
    const char* what;
    const char* line;
    const char* field;
    const char* text;
    double num, price, amount;
    bool changed;
  } cases[] = {
      {"quantity: price × quantity, unrounded", R"({"sre_CmID":"c","sre_Num":1,"sre_Price":0.125,"sre_Amount":0.125})",
       "sre_Num", "3", 3, 0.125, 0.375, true},
      {"price: price × quantity, unrounded", R"({"sre_CmID":"c","sre_Num":3,"sre_Price":0,"sre_Amount":0})", "sre_Price",
       "0.125", 3, 0.125, 0.375, true},
      {"price × quantity of binary noise: 0.1 × 3 is 0.3",
       R"({"sre_CmID":"c","sre_Num":3,"sre_Price":0,"sre_Amount":0})", "sre_Price", "0.1", 3, 0.1, 0.3, true},
      {"amount: price rounded, amount kept", R"({"sre_CmID":"c","sre_Num":3,"sre_Price":1,"sre_Amount":3})",
       "sre_Amount", "10", 3, 3.33, 10, true},
      {"amount typed with more places: kept as typed, price at 2 places",
       R"({"sre_CmID":"c","sre_Num":4,"sre_Price":1,"sre_Amount":4})", "sre_Amount", "12.505", 4, 3.13, 12.505, true},
      {"amount on quantity 0: price 0", R"({"sre_CmID":"c","sre_Num":0,"sre_Price":1,"sre_Amount":0})", "sre_Amount",
       "8", 0, 0, 8, true},
      {"amount cell left as shown keeps 0.375", R"({"sre_CmID":"c","sre_Num":3,"sre_Price":0.125,"sre_Amount":0.375})",
       "sre_Amount", "0.38", 3, 0.125, 0.375, false},
      {"price cell left as shown keeps 3.333", R"({"sre_CmID":"c","sre_Num":3,"sre_Price":3.333,"sre_Amount":10})",
       "sre_Price", "3.33", 3, 3.333, 10, false},
      {"not a number: quantity 0", R"({"sre_CmID":"c","sre_Num":2,"sre_Price":5,"sre_Amount":10})", "sre_Num", "abc", 0,
       5, 0, true},
      {"quantity with grouping commas", R"({"sre_CmID":"c","sre_Num":1,"sre_Price":2,"sre_Amount":2})", "sre_Num",
       "1,000", 1000, 2, 2000, true},
      {"quantity cell left as it stands keeps a typed amount",
       R"({"sre_CmID":"c","sre_Num":3,"sre_Price":3.33,"sre_Amount":10})", "sre_Num", "3", 3, 3.33, 10, false},
  };
  for (const TCase& c : cases) {
    ISuperObject line = LineOf(c.line);
    EXPECT_EQ(TInvSrE::EditLine(line, c.field, c.text), c.changed) << c.what;
    EXPECT_DOUBLE_EQ(TJons::DV(line, "sre_Num"), c.num) << c.what;
    EXPECT_DOUBLE_EQ(TJons::DV(line, "sre_Price"), c.price) << c.what;
    EXPECT_DOUBLE_EQ(TJons::DV(line, "sre_Amount"), c.amount) << c.what;
  }
  EXPECT_EQ(TInvSrE::MoneyText("sre_Amount", 0.375), "0.38");
  EXPECT_EQ(TInvSrE::MoneyText("sre_Amount", 10), "10.00");
  EXPECT_EQ(TInvSrE::MoneyText("sre_Price", 12.5), "12.50");
  // any other column takes the text (a unit from the drop-down)
  ISuperObject line = LineOf(R"({"sre_Unit":"个","sre_Num":2,"sre_Amount":4})");
  EXPECT_TRUE(TInvSrE::EditLine(line, "sre_Unit", "箱"));
  EXPECT_EQ(TJons::S(line, "sre_Unit"), "箱");
  EXPECT_DOUBLE_EQ(TJons::DV(line, "sre_Amount"), 4);
  EXPECT_FALSE(TInvSrE::EditLine(line, "sre_Unit", "箱")) << "the same text is no change";
  EXPECT_FALSE(TInvSrE::EditLine(ISuperObject(), "sre_Num", "1")) << "no line";
}

// An amount is kept as worked out whatever the book's money places: the
// cells show it at those places, the goods total counts the whole value.
TEST(InvSrELine, AmountsAreKeptAsWorkedOutWhateverTheBooksPlaces) {
  for (int places : {-1, 0, 1, 2, 3, 4}) {
    MoneyBook book(places);
    ISuperObject line = LineOf(R"({"sre_CmID":"c","sre_Num":3,"sre_Price":0,"sre_Amount":0})");
    TInvSrE::EditLine(line, "sre_Price", "0.125");
    EXPECT_DOUBLE_EQ(TJons::DV(line, "sre_Amount"), 0.375) << places;
    TInvSrE::EditLine(line, "sre_Amount", "10");
    EXPECT_DOUBLE_EQ(TJons::DV(line, "sre_Amount"), 10) << places;
    EXPECT_DOUBLE_EQ(TJons::DV(line, "sre_Price"), 3.33) << places;
  }
  UserMain = nullptr;
}

TEST(InvSrELine, WhichCellsALineLetsTheUserEdit) {
  struct TCase {
    const char* what;
    const char* line;
    const char* field;
    int type;
    bool lock;
    bool editable;
  } cases[] = {
      {"new line: commodity", R"({})", "sre_CmNM", 203, false, true},
      {"saved line: commodity fixed", R"({"sre_ID":"1"})", "sre_CmNM", 203, false, false},
      {"saved line: quantity", R"({"sre_ID":"1"})", "sre_Num", 203, false, true},
      {"line from an order: commodity fixed", R"({"sre_PurEID":"9"})", "sre_CmNM", 202, false, false},
      {"line from an order: price", R"({"sre_PurEID":"9"})", "sre_Price", 202, false, true},
      {"return made from a sale: even a new line's commodity", R"({})", "sre_CmNM", 222, true, false},
      {"stock check types: commodity fixed", R"({})", "sre_CmNM", 104, false, false},
      {"stock check types: commodity fixed (sale side)", R"({})", "sre_CmNM", 204, false, false},
      {"stock check types: quantity free", R"({})", "sre_Num", 204, false, true},
      {"tracked line of a sale: unit fixed", R"({"sre_IsIMEI":1})", "sre_Unit", 203, false, false},
      {"tracked line of a delivery: unit fixed", R"({"sre_IsIMEI":2})", "sre_Unit", 202, false, false},
      {"tracked line of a retail sale: unit fixed", R"({"sre_IsIMEI":1})", "sre_Unit", 207, false, false},
      {"tracked line of a purchase return: unit fixed", R"({"sre_IsIMEI":1})", "sre_Unit", 122, false, false},
      {"tracked line of a stock loss: unit fixed", R"({"sre_IsIMEI":1})", "sre_Unit", 204, false, false},
      {"tracked line of a purchase: unit free", R"({"sre_IsIMEI":1})", "sre_Unit", 103, false, true},
      {"tracked line of a sales return: unit free", R"({"sre_IsIMEI":1})", "sre_Unit", 222, false, true},
      {"untracked line of a sale: unit free", R"({"sre_IsIMEI":0})", "sre_Unit", 203, false, true},
      {"tracked saved line: commodity fixed", R"({"sre_IsIMEI":1,"sre_ID":"1"})", "sre_CmNM", 103, false, false},
      {"serial line: quantity fixed (one unit per serial)", R"({"sre_IsIMEI":2})", "sre_Num", 103, false, false},
      {"batch line: quantity free", R"({"sre_IsIMEI":1})", "sre_Num", 103, false, true},
      {"remark of a saved line of a locked return", R"({"sre_ID":"1"})", "sre_Node", 222, true, true},
      {"a line of a locked return stored without its unit list: its unit offered",
       R"({"sre_ID":"","sre_CmID":"c","sre_Unit":"个","sre_UnitList":""})", "sre_Unit", 222, true, true},
      {"a commodity's line with no unit at all: nothing to choose", R"({"sre_CmID":"c","sre_Unit":""})", "sre_Unit",
       122, true, false},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(TInvSrE::CellEditable(LineOf(c.line), c.field, c.type, c.lock), c.editable) << c.what;
  EXPECT_FALSE(TInvSrE::CellEditable(ISuperObject(), "sre_Num", 203, false)) << "a row without data";
}

// The units a line's 单位 cell offers: its list; a line stored without one
// (a return made from such a document) its unit group's names, else its
// own unit, never an empty list while the line has a unit.
TEST(InvSrELine, TheUnitCellOffersTheLinesUnitsEvenWithoutItsList) {
  struct TCase {
    const char* what;
    const char* line;
    std::vector<std::string> units;
  } cases[] = {
      {"its list", R"j({"sre_Unit":"盒","sre_Units":"个(12:盒)","sre_UnitList":"个,盒"})j", {"个", "盒"}},
      {"no list: the unit group", R"j({"sre_Unit":"盒","sre_Units":"个(12:盒;144:箱)","sre_UnitList":""})j",
       {"个", "盒", "箱"}},
      {"no list, no group: its own unit", R"({"sre_Unit":"个","sre_Units":"","sre_UnitList":""})", {"个"}},
      {"nothing at all", R"({"sre_CmID":"c"})", {}},
  };
  for (const TCase& c : cases) EXPECT_EQ(TInvSrE::UnitChoices(LineOf(c.line)), c.units) << c.what;
  EXPECT_TRUE(TInvSrE::UnitChoices(ISuperObject()).empty());
}

// Text left in the 商品名称 cell without a commodity taken from the list is
// never dropped unsaid: whatever matched nothing taken gets a tip naming it;
// a blank cell or the line's own name is nothing new.
TEST(InvSrELine, TextLeftInTheNameCellThatTookNothingIsSaid) {
  struct TCase {
    const char* what;
    const char* line;
    const char* typed;
    const char* named;  // nullptr: no tip
  } cases[] = {
      {"empty line, letters matching nothing", "{}", "sp", "“sp”"},
      {"blanks trimmed", "{}", "  sp ", "“sp”"},
      {"a line with a commodity, other text", R"({"sre_CmID":"c1","sre_CmNM":"螺丝"})", "螺丝刀", "“螺丝刀”"},
      {"empty line, nothing typed", "{}", "", nullptr},
      {"empty line, only blanks", "{}", "   ", nullptr},
      {"the line's own name", R"({"sre_CmID":"c1","sre_CmNM":"螺丝"})", "螺丝", nullptr},
  };
  for (const TCase& c : cases) {
    const std::string tip = TInvSrE::UntakenGoodsTip(LineOf(c.line), c.typed);
    if (!c.named) {
      EXPECT_EQ(tip, "") << c.what;
      continue;
    }
    EXPECT_NE(tip.find(c.named), std::string::npos) << c.what << ": " << tip;
    EXPECT_NE(tip.find("没有找到"), std::string::npos) << c.what;
  }
  EXPECT_EQ(TInvSrE::UntakenGoodsTip(ISuperObject(), "sp"), "") << "no line";
}

// A line typed by keys: commodity, Enter, quantity, Enter, unit, Enter,
// price, Enter, (the amount as worked out) Enter, remark, Enter. Each value
// is typed into the cell Enter stands on; over every column order of the
// editors each lands in its own member, the price never in the amount.
TEST(InvSrELine, ALineTypedCellByCellInEnterOrderKeepsEachValue) {
  MoneyBook book(2);
  struct TOrder {
    int type;
    bool prices;
  } orders[] = {{103, true}, {203, true}, {222, true}, {122, true}, {101, true}, {201, true},
                {107, true}, {298, true}, {299, false}, {205, false}, {204, false}};
  for (const TOrder& o : orders) {
    SCOPED_TRACE(o.type);
    ISuperObject line = LineOf(R"({"sre_CmID":"c","sre_CmNM":"螺钉","sre_Num":1,"sre_Unit":"个","sre_Price":3,"sre_Amount":3})");
    const std::vector<std::string> walk = TInvSrE::EnterOrder(line, o.prices, o.type, false);
    // what the clerk types after each Enter, in the order of the keys
    std::vector<std::string> typed = {"4", "盒"};
    if (o.prices) typed.insert(typed.end(), {"12.5", ""});
    typed.push_back("ok");
    // the commodity is picked (not typed) on a line that may take one
    size_t at = !walk.empty() && walk[0] == "sre_CmNM" ? 1 : 0;
    if (o.type == 204) EXPECT_EQ(at, 0u) << "a stock check's commodity is the sheet's";
    ASSERT_EQ(walk.size() - at, typed.size());
    for (const std::string& text : typed) {
      const std::string& field = walk[at++];
      // an untouched cell is left as it shows
      const std::string shown =
          field == "sre_Amount" ? TInvSrE::MoneyText("sre_Amount", TJons::DV(line, "sre_Amount")) : text;
      TInvSrE::EditLine(line, field, text.empty() ? shown : text);
    }
    EXPECT_DOUBLE_EQ(TJons::DV(line, "sre_Num"), 4);
    EXPECT_EQ(TJons::S(line, "sre_Unit"), "盒");
    EXPECT_EQ(TJons::S(line, "sre_Node"), "ok");
    if (o.prices) {
      EXPECT_DOUBLE_EQ(TJons::DV(line, "sre_Price"), 12.5) << "the price in 单价, not 3.13";
      EXPECT_DOUBLE_EQ(TJons::DV(line, "sre_Amount"), 50);
    } else {
      EXPECT_DOUBLE_EQ(TJons::DV(line, "sre_Amount"), 12) << "price 3 × 4";
    }
  }
  // price before amount, unit right after quantity: the order itself
  const std::vector<std::string> want = {"sre_CmNM", "sre_Num", "sre_Unit", "sre_Price", "sre_Amount", "sre_Node"};
  EXPECT_EQ(TInvSrE::EnterOrder(LineOf("{}"), true, 103, false), want);
}

// The lines' own roads keep amounts at money places too.
class InvSrEMoney : public invdoc::InvDocTest {};

// A batch takes its share of the line's amount by quantity: the whole line
// keeps its amount exactly, a part its proportion; serial lines carry the
// price handed in; the goods total and price × quantity are not cut.
TEST_F(InvSrEMoney, ABatchsShareKeepsTheLinesAmount) {
  MoneyBook book(2);
  invdoc::TDoc doc(203);
  // 1.00 over 3 units: the batch takes all three
  doc.Line("C1", 3, 1.00);
  ISuperObject pick = ISuperObject::Object();
  pick.SetD("sre_Num", 3);
  pick.SetS("sre_IMEI", "B1");
  doc.sre->EditShel(0, pick);
  EXPECT_EQ(TJons::DV(doc.sre->Items(0), "sre_Amount"), 1.00) << "not 0.9999999999";
  pick.SetD("sre_Num", 2);
  doc.sre->EditShel(0, pick);
  EXPECT_NEAR(TJons::DV(doc.sre->Items(0), "sre_Amount"), 2.0 / 3, 1e-9);
  // a serial line is one unit at the price handed in
  doc.Line("C2", 1, 0);
  doc.sre->EditSN(1, "S1,S2", 10.005, doc.sr->DepotID());
  ASSERT_EQ(doc.sre->CountAll(), 3);
  EXPECT_DOUBLE_EQ(TJons::DV(doc.sre->Items(1), "sre_Amount"), 10.005);
  EXPECT_DOUBLE_EQ(TJons::DV(doc.sre->Items(2), "sre_Amount"), 10.005);
  // the goods total
  doc.sre->Clear();
  for (int i = 0; i < 3; ++i) doc.Line("C1", 1, 0.125);
  EXPECT_DOUBLE_EQ(doc.sre->Sum(), 0.375);
}

}  // namespace
