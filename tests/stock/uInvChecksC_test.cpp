// The stock-check controller over a copy of the shipped database with the
// real sheet and stock routes: the counting rules of a row, the questions
// about a book that moved while counting, saving and reading a sheet, the
// generated gain and loss documents saved through the editor's controller,
// the restart of a saved sheet, the right to generate and printing. The
// questions, the opening of the editor and the print entry are hooks here.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "SaveFixture.h"
#include "StockOracle.h"
#include "masterdata/uMasterdataRoutes.h"
#include "shell/uRecordNo.h"
#include "shell/uRights.h"
#include "stock/uInvChecksC.h"
#include "stock/uInvEditC.h"
#include "support/FundsOracle.h"

using namespace savefx;

namespace {

constexpr int kSheet = 702;

class InvChecksC : public SaveFixture {
 protected:
  TRecNo catalog;
  std::vector<std::string> tips;
  std::vector<std::string> asked;
  std::deque<bool> answers;  // the answers to the questions, in turn (yes when none is left)
  std::vector<ISuperObject> opened;
  std::vector<TInvPrintInput> prints;
  int docs = 0;

  void SetUp() override {
    SaveFixture::SetUp();
    RegisterMasterdataRoutes();  // the commodity fill of the generated lines
    logon.CodePrefix = "NO";
    RecCatalog = &catalog;
    UserMain = &book;
    Admin(book);
    TJons::SetTipHook([this](const std::string& t) { tips.push_back(t); });
    TInvChecksC::SetAskHook([this](const std::string& q) {
      asked.push_back(q);
      if (answers.empty()) return true;
      const bool a = answers.front();
      answers.pop_front();
      return a;
    });
    TInvChecksC::SetOpenHook([this](int, const ISuperObject& doc) {
      opened.push_back(doc);
      return true;
    });
    TInvEditC::SetPrintHook([this](const TInvPrintInput& p) { prints.push_back(p); });
  }
  void TearDown() override {
    TInvEditC::SetPrintHook(nullptr);
    TInvChecksC::SetOpenHook(nullptr);
    TInvChecksC::SetAskHook(nullptr);
    TJons::SetTipHook(nullptr);
    UserMain = nullptr;
    RecCatalog = nullptr;
    SaveFixture::TearDown();
  }

  static void Admin(TUserMain& u) {
    u.SwitchUser(ISuperObject::Parse(R"({"RoleG":{"prv_IsMain":1}})"));
  }
  bool Tipped(const std::string& t) const {
    for (const std::string& s : tips)
      if (s == t) return true;
    return false;
  }
  void Check(const std::string& step) {
    TFundsOracle o(db.DB());
    EXPECT_EQ(TFundsOracle::Diff(o.Expected(), o.Stored()), "") << step;
    EXPECT_EQ(StockDiff(), "") << step;
    EXPECT_EQ(stockoracle::BalanceDiff(), "") << step;
  }
  // A stock document of zType over one line, saved through the save road.
  std::string Move(int zType, const std::string& cm, double num, double amount) {
    const std::string id = Id('E', ++docs);
    const std::string cust = zType < 200 ? kSupp : kCust;
    ISuperObject ans = Run("ExSave", Doc(zType, id, Day(0), cust, {TLine{.Cm = cm, .Num = num, .Amount = amount}}));
    EXPECT_TRUE(Ok(ans)) << ans.AsJSon();
    return id;
  }
  static double Book(const std::string& cm) {
    return SQLiteDB->GetValueD("SELECT TOTAL(i_Num - i_Missing) AS N FROM " + TSqlMerge::T(diInv) +
                                   " WHERE i_CmID = " + TSqlMerge::X(cm) + " AND i_DepotID = " + TSqlMerge::X(kDepotA),
                               "N");
  }
  // The row of a commodity in the controller's count rows.
  static ISuperObject Row(const TInvChecksC& c, const std::string& cm) {
    for (const ISuperObject& r : c.qDataRows)
      if (r.S("c_ID") == cm) return r;
    return ISuperObject();
  }
  static size_t Idx(const TInvChecksC& c, const std::string& cm) {
    for (size_t i = 0; i < c.qDataRows.Length(); ++i)
      if (c.qDataRows.At(i).S("c_ID") == cm) return i;
    return static_cast<size_t>(-1);
  }
  // A count started in depot A.
  static void Start(TInvChecksC& c) {
    c.SetDepotID(kDepotA);
    ASSERT_TRUE(c.ReadData());
  }
  // The generated document saved through the editor's controller; its id.
  std::string SaveGenerated(const ISuperObject& doc) {
    TInvEditC e(static_cast<int>(doc.I("TypeID")));
    EXPECT_TRUE(e.ReadData(Param(otChkToSr, "", doc)));
    EXPECT_FALSE(e.IsDepotEnabled());
    EXPECT_TRUE(e.Submit(stpSave)) << (tips.empty() ? "" : tips.back());
    return e.SrObj()->AID();
  }
  static double LineNum(const ISuperObject& doc, const std::string& cm) {
    double n = 0;
    for (const ISuperObject& l : doc.A("SRE"))
      if (l.S("sre_CmID") == cm) n += l.D("sre_Num");
    return n;
  }
};

// ---- counting rules ------------------------------------------------------------

TEST_F(InvChecksC, TheTickDecidesWhatIsCountedAndGeneratedSidesKeepTheirSign) {
  struct Case {
    const char* Name;
    int64_t PrSt, DeSt;
    double Book;
    const char* Typed;
    const char* Refusal;  // "" when taken
    int Chk;
    double Num, Dff;
  };
  const Case cases[] = {
      {"a loss", 0, 0, 10, "7", "", 1, 7, -3},
      {"a gain", 0, 0, 10, "12.5", "", 1, 12.5, 2.5},
      {"all gone: 0 is a count", 0, 0, 10, "0", "", 1, 0, -10},
      {"nothing typed clears", 0, 0, 10, "", "", 0, 0, 0},
      {"negative refused", 0, 0, 10, "-1", cMsgIcNegative, 1, 4, -6},
      {"not a number refused", 0, 0, 10, "7x", cMsgIcNotNumber, 1, 4, -6},
      {"gain side generated: no new gain", 2, 0, 10, "11", cMsgIcToPr, 1, 4, -6},
      {"gain side generated: a loss is fine", 2, 0, 10, "8", "", 1, 8, -2},
      {"loss side generated: no new loss", 0, 2, 10, "9", cMsgIcToDe, 1, 4, -6},
      {"loss side generated: matching is fine", 0, 2, 10, "10", "", 1, 10, 0},
      {"a difference below the tolerance is none", 2, 2, 0.3, "0.30000000000000004", "", 1, 0.30000000000000004, 0},
  };
  for (const Case& k : cases) {
    TInvChecksC c(kSheet);
    c.qCData.SetI("ic_PrSt", k.PrSt);
    c.qCData.SetI("ic_DeSt", k.DeSt);
    ISuperObject r = ISuperObject::Object();
    r.SetS("c_ID", kCm1);
    r.SetD("InvNum", k.Book);
    // counted 4 before (a loss the sides allow: both start below 2 or the row
    // counts as it stood)
    r.SetI("Chk", 1);
    r.SetD("ChkNum", 4);
    r.SetD("ChkDff", 4 - k.Book);
    c.qDataRows.Add(r);
    EXPECT_EQ(c.SetChkNum(0, k.Typed), k.Refusal) << k.Name;
    EXPECT_EQ(r.I("Chk"), k.Chk) << k.Name;
    EXPECT_DOUBLE_EQ(r.D("ChkNum"), k.Num) << k.Name;
    EXPECT_NEAR(r.D("ChkDff"), k.Dff, 1e-9) << k.Name;
  }

  // the tick: on counts the book quantity, off clears; a frozen row stays
  TInvChecksC c(kSheet);
  ISuperObject r = ISuperObject::Object();
  r.SetS("c_ID", kCm1);
  r.SetD("InvNum", 6);
  c.qDataRows.Add(r);
  ISuperObject frozen = r.Clone();
  frozen.SetI("Chk", 1);
  frozen.SetD("ChkNum", 2);
  frozen.SetD("ChkDff", -4);
  frozen.SetI("ic_St", 2);
  c.qDataRows.Add(frozen);
  EXPECT_EQ(c.SetChk(0, true), "");
  EXPECT_EQ(r.I("Chk"), 1);
  EXPECT_DOUBLE_EQ(r.D("ChkNum"), 6);
  EXPECT_DOUBLE_EQ(r.D("ChkDff"), 0);
  EXPECT_EQ(c.Count(), 2);
  EXPECT_FALSE(c.IsPr());
  EXPECT_TRUE(c.IsDe());
  EXPECT_EQ(c.SetChk(0, false), "");
  EXPECT_EQ(r.I("Chk"), 0);
  EXPECT_DOUBLE_EQ(r.D("ChkNum"), 0);
  c.SetChk(1, false);
  c.SetChkNum(1, "9");
  EXPECT_EQ(frozen.I("Chk"), 1);
  EXPECT_DOUBLE_EQ(frozen.D("ChkNum"), 2);
}

// A row not counted shows no 实地库存 and no 库存差额 (a 0 there read as "all
// gone" and was taken as a count by the Enter that walked past it); a
// counted row, 0 included, shows its figures; other columns show their text.
TEST(InvChecksCells, ARowNotCountedShowsNoCountAndNoDifference) {
  const ISuperObject open = ISuperObject::Parse(R"({"Chk":0,"InvNum":3,"ChkNum":0,"ChkDff":0})");
  const ISuperObject zero = ISuperObject::Parse(R"({"Chk":1,"InvNum":3,"ChkNum":0,"ChkDff":-3})");
  const ISuperObject seven = ISuperObject::Parse(R"({"Chk":1,"InvNum":3,"ChkNum":7,"ChkDff":4})");
  struct Case {
    const char* field;
    const ISuperObject* row;
    const char* text;
    const char* want;
  } cases[] = {
      {"ChkNum", &open, "0", ""},  {"ChkDff", &open, "0", ""},     {"InvNum", &open, "3", "3"},
      {"ChkNum", &zero, "0", "0"}, {"ChkDff", &zero, "-3", "-3"},  {"ChkNum", &seven, "7", "7"},
      {"ChkDff", &seven, "4", "4"}, {"c_Name", &open, "螺丝", "螺丝"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TInvChecksC::CountCellText(c.field, *c.row, c.text), c.want) << c.field << " of " << c.row->AsJSon();
}

TEST_F(InvChecksC, QuestionsNameTheMovedGoodsAndTheUnauditedDocuments) {
  std::vector<TIcBookMove> moves{{"螺丝", 10, 8}, {"螺母", 2.5, 3}};
  EXPECT_EQ(IcBookMoveQuestion(moves),
            "以下商品开始盘点后有出入库，账面库存已变化：\n螺丝 10→8\n螺母 2.5→3\n是否按当前账面库存重新计算差额？");
  for (int i = 0; i < 10; ++i) moves.push_back({"件" + std::to_string(i), 1, 2});
  const std::string many = IcBookMoveQuestion(moves);
  EXPECT_NE(many.find("件7 1→2\n……\n"), std::string::npos) << many;
  EXPECT_EQ(many.find("件8"), std::string::npos);
  EXPECT_EQ(IcUnauditedQuestion(3), "该仓库还有3张未审核的单据，其数量未计入账面库存，是否继续？");
}

// ---- the road from a count to a posted document --------------------------------

TEST_F(InvChecksC, ACountIsSavedAndItsLossAndGainPostAtTheirValue) {
  Move(103, kCm1, 10, 40);
  Move(103, kCm2, 5, 50);
  TInvChecksC c(kSheet);
  const std::string code = c.Code();
  EXPECT_FALSE(code.empty());
  Start(c);
  ASSERT_GE(c.qDataRows.Length(), 2u);
  EXPECT_DOUBLE_EQ(Row(c, kCm1).D("InvNum"), 10);
  EXPECT_EQ(c.SetChkNum(Idx(c, kCm1), "6.5"), "");
  EXPECT_EQ(c.SetChkNum(Idx(c, kCm2), "0"), "");  // all gone
  c.SetFDate(Day(-1));
  c.SetGuyID(kCust);
  ASSERT_TRUE(c.Submit(true));
  EXPECT_TRUE(Tipped(cMsgIcSaved));
  EXPECT_FALSE(c.IsNew());
  EXPECT_EQ(c.Code(), code);
  EXPECT_EQ(c.qDataRows.Length(), 2u) << "only counted rows are lines";

  // read back by a second controller: quantities, date and handler survive
  TInvChecksC again(kSheet);
  ASSERT_TRUE(again.SetAID(c.AID()));
  EXPECT_EQ(again.DepotID(), kDepotA);
  EXPECT_EQ(again.FDate(), Day(-1));
  EXPECT_EQ(again.GuyID(), kCust);
  EXPECT_DOUBLE_EQ(Row(again, kCm1).D("ChkNum"), 6.5);
  EXPECT_DOUBLE_EQ(Row(again, kCm1).D("InvNum"), 10);
  EXPECT_EQ(Row(again, kCm2).I("Chk"), 1);
  EXPECT_DOUBLE_EQ(Row(again, kCm2).D("ChkDff"), -5);
  EXPECT_EQ(again.DeSt(), 1);
  EXPECT_FALSE(again.IsPr());

  // the loss: 3.5 and 5, at the stock's value
  ASSERT_TRUE(again.ToInvEdit(false));
  ASSERT_EQ(opened.size(), 1u);
  const ISuperObject loss = opened.back();
  EXPECT_EQ(loss.I("TypeID"), 204);
  EXPECT_DOUBLE_EQ(LineNum(loss, kCm1), 3.5);
  EXPECT_DOUBLE_EQ(LineNum(loss, kCm2), 5);
  EXPECT_TRUE(asked.empty()) << "nothing moved: no question";
  const std::string lossID = SaveGenerated(loss);
  EXPECT_DOUBLE_EQ(Book(kCm1), 6.5);
  EXPECT_DOUBLE_EQ(Book(kCm2), 0);
  Check("loss saved");

  // the sheet now names it; its rows are frozen and a second loss is refused
  ASSERT_TRUE(again.RefreshDataFromDB());
  EXPECT_EQ(again.DeSt(), 2);
  EXPECT_EQ(again.DeID(), lossID);
  EXPECT_EQ(Row(again, kCm1).S("LastCol"), cMsgIcDeDone);
  EXPECT_TRUE(again.IsRowFrozen(Idx(again, kCm1)));
  EXPECT_FALSE(again.IsDe());
  EXPECT_FALSE(again.ToInvEdit(false));
  EXPECT_TRUE(Tipped(cMsgIcDeTwice));
  EXPECT_EQ(opened.size(), 1u);
  // the stale first controller saves after the document: the side stays
  ASSERT_TRUE(c.Submit(false));
  EXPECT_EQ(c.DeSt(), 2);
  EXPECT_EQ(c.DeID(), lossID);

  // a gain of 3.5 at 4 each is worth 14 in stock
  Move(103, kCm1, 1, 4);  // the last purchase price is 4
  TInvChecksC g(kSheet);
  Start(g);
  const double book = Row(g, kCm1).D("InvNum");
  EXPECT_EQ(g.SetChkNum(Idx(g, kCm1), TFun::FloatToStrB(book + 3.5)), "");
  ASSERT_TRUE(g.ToInvEdit(true));
  const ISuperObject gain = opened.back();
  EXPECT_EQ(gain.I("TypeID"), 104);
  EXPECT_DOUBLE_EQ(LineNum(gain, kCm1), 3.5);
  const double before = SQLiteDB->GetValueD("SELECT TOTAL(i_Amount) AS A FROM " + TSqlMerge::T(diInv) +
                                                " WHERE i_CmID = " + TSqlMerge::X(kCm1),
                                            "A");
  SaveGenerated(gain);
  const double after = SQLiteDB->GetValueD("SELECT TOTAL(i_Amount) AS A FROM " + TSqlMerge::T(diInv) +
                                               " WHERE i_CmID = " + TSqlMerge::X(kCm1),
                                           "A");
  EXPECT_NEAR(after - before, 14, 1e-6);
  EXPECT_DOUBLE_EQ(Book(kCm1), book + 3.5);
  Check("gain saved");
}

// Stock that came in without a purchase price (an other receipt: 48 at
// 5.00), counted 50: the gain comes in at the current cost, not at 0.00,
// so the commodity's cost stays 5.00 instead of falling to 4.80.
TEST_F(InvChecksC, AGainWithoutAPurchasePriceComesInAtTheCurrentCost) {
  Move(105, kCm1, 48, 240);
  TInvChecksC c(kSheet);
  Start(c);
  ASSERT_DOUBLE_EQ(Row(c, kCm1).D("InvNum"), 48);
  EXPECT_EQ(c.SetChkNum(Idx(c, kCm1), "50"), "");
  ASSERT_TRUE(c.ToInvEdit(true));
  const ISuperObject gain = opened.back();
  ASSERT_EQ(gain.A("SRE").Length(), 1u) << gain.AsJSon();
  EXPECT_DOUBLE_EQ(gain.A("SRE").At(0).D("sre_Price"), 5);
  EXPECT_DOUBLE_EQ(gain.A("SRE").At(0).D("sre_Amount"), 10);
  SaveGenerated(gain);
  const ISuperObject inv = SQLiteDB->QueryRow("SELECT i_Num, i_Amount, i_Price FROM " + TSqlMerge::T(diInv) +
                                                  " WHERE i_CmID = ? AND i_DepotID = ?",
                                              {TSqlArg::Id(kCm1), TSqlArg::Id(kDepotA)});
  EXPECT_DOUBLE_EQ(inv.D("i_Num"), 50);
  EXPECT_NEAR(inv.D("i_Amount"), 250, 1e-6);
  EXPECT_NEAR(inv.D("i_Price"), 5, 1e-9);
  Check("gain at cost");
}

// Book 10, "开始盘点", counted 7; documents entered while the count runs.
TEST_F(InvChecksC, ABookThatMovedWhileCountingIsShownBeforeAnythingPosts) {
  Move(103, kCm1, 10, 40);
  struct Case {
    const char* Name;
    double Sold;     // sold after the count started
    bool Answer;     // to the question
    bool Asked;
    double Loss;     // the loss generated (0: nothing generated yet)
  };
  const Case cases[] = {
      {"nothing moves", 0, true, false, 3},
      {"sold 2, stored figures", 2, false, true, 3},
      {"sold 2, current figures", 2, true, true, 0},
  };
  for (const Case& k : cases) {
    asked.clear();
    opened.clear();
    tips.clear();
    const double start = Book(kCm1);
    TInvChecksC c(kSheet);
    Start(c);
    ASSERT_DOUBLE_EQ(Row(c, kCm1).D("InvNum"), start) << k.Name;
    EXPECT_EQ(c.SetChkNum(Idx(c, kCm1), TFun::FloatToStrB(start - 3)), "") << k.Name;
    std::string sale;
    if (k.Sold > 0) sale = Move(203, kCm1, k.Sold, k.Sold * 10);
    answers = {k.Answer};
    const bool generated = c.ToInvEdit(false);
    EXPECT_EQ(generated, k.Loss > 0) << k.Name;
    ASSERT_EQ(asked.size(), k.Asked ? 1u : 0u) << k.Name;
    if (k.Asked) {
      EXPECT_NE(asked[0].find("螺丝-M3 " + TFun::FloatToStrB(start) + "→" + TFun::FloatToStrB(start - k.Sold)),
                std::string::npos)
          << asked[0];
    }
    if (generated) {
      EXPECT_DOUBLE_EQ(LineNum(opened.back(), kCm1), k.Loss) << k.Name;
    } else {
      // the current figure is stored, the difference shown is −1, and the
      // next generation posts a loss of 1: the book ends at the count
      EXPECT_TRUE(Tipped(cMsgIcRecounted)) << k.Name;
      EXPECT_DOUBLE_EQ(Row(c, kCm1).D("InvNum"), start - k.Sold);
      EXPECT_DOUBLE_EQ(Row(c, kCm1).D("ChkDff"), -1);
      TInvChecksC stored(kSheet);
      ASSERT_TRUE(stored.SetAID(c.AID()));
      EXPECT_DOUBLE_EQ(Row(stored, kCm1).D("InvNum"), start - k.Sold);
      asked.clear();
      ASSERT_TRUE(c.ToInvEdit(false));
      EXPECT_TRUE(asked.empty());
      EXPECT_DOUBLE_EQ(LineNum(opened.back(), kCm1), 1);
      SaveGenerated(opened.back());
      EXPECT_DOUBLE_EQ(Book(kCm1), start - 3);
      Check(k.Name);
    }
    // put the book back to 10 for the next case
    const double now = Book(kCm1);
    if (now < 10) Move(103, kCm1, 10 - now, (10 - now) * 4);
  }
}

// After the gain was posted, a book that moved would turn a matching row
// into a gain no document can take: that row keeps its stored figures and
// the tip names it.
TEST_F(InvChecksC, ARecountNeverGivesARowTheSignOfAGeneratedSide) {
  Move(103, kCm1, 10, 40);
  Move(103, kCm2, 5, 50);
  Move(103, kCmVar, 2, 20);
  TInvChecksC c(kSheet);
  Start(c);
  c.SetChkNum(Idx(c, kCm1), "12");
  c.SetChkNum(Idx(c, kCm2), "5");
  c.SetChkNum(Idx(c, kCmVar), "1");
  ASSERT_TRUE(c.ToInvEdit(true));
  SaveGenerated(opened.back());
  ASSERT_TRUE(c.RefreshDataFromDB());
  ASSERT_EQ(c.PrSt(), 2);

  Move(203, kCm2, 2, 20);  // the book of the matching row falls to 3
  answers = {true};
  EXPECT_FALSE(c.ToInvEdit(false));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].find("螺母 5→3"), std::string::npos) << asked[0];
  ASSERT_FALSE(tips.empty());
  EXPECT_EQ(tips.back(), std::string(cMsgIcRecounted) + "\n螺母：" + cMsgIcToPr);
  EXPECT_DOUBLE_EQ(Row(c, kCm2).D("InvNum"), 5);
  EXPECT_DOUBLE_EQ(Row(c, kCm2).D("ChkDff"), 0);
  EXPECT_EQ(Row(c, kCm2).S("LastCol"), "") << "not shown as generated";

  // the stored figures then: the loss of the one row that lost
  answers = {false};
  ASSERT_TRUE(c.ToInvEdit(false));
  EXPECT_DOUBLE_EQ(LineNum(opened.back(), kCmVar), 1);
  EXPECT_EQ(opened.back().A("SRE").Length(), 1u);
  SaveGenerated(opened.back());
  Check("both sides posted");
}

TEST_F(InvChecksC, UnauditedDocumentsInTheDepotAreAskedAboutInABookThatAuditsByHand) {
  Move(103, kCm1, 10, 40);
  AuditByHand(true);
  TInvChecksC c(kSheet);
  c.SetDepotID(kDepotA);
  // no unaudited document: no question
  ASSERT_TRUE(c.ReadData());
  EXPECT_TRUE(asked.empty());
  Move(203, kCm1, 2, 20);  // saved, not audited
  answers = {false};
  c.ClearDataRows();
  EXPECT_FALSE(c.ReadData());
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], IcUnauditedQuestion(1));
  EXPECT_EQ(c.qDataRows.Length(), 0u) << "\"否\" starts nothing";
  // "是" goes on, and generating asks again
  ASSERT_TRUE(c.ReadData());
  EXPECT_EQ(c.SetChkNum(Idx(c, kCm1), "9"), "");
  answers = {false};
  asked.clear();
  EXPECT_FALSE(c.ToInvEdit(false));
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_TRUE(opened.empty());
}

// ---- restart, rights, printing --------------------------------------------------

TEST_F(InvChecksC, ARestartedSavedSheetBecomesANewSheetAndTheOldKeepsItsLines) {
  Move(103, kCm1, 10, 40);
  TInvChecksC c(kSheet);
  Start(c);
  c.SetChkNum(Idx(c, kCm1), "8");
  ASSERT_TRUE(c.Submit(false));
  const std::string old = c.AID(), oldCode = c.Code();

  c.Restart();
  EXPECT_TRUE(c.IsNew());
  EXPECT_NE(c.Code(), oldCode);
  EXPECT_EQ(c.DepotID(), kDepotA) << "the selection stays";
  EXPECT_EQ(c.qDataRows.Length(), 0u);
  ASSERT_TRUE(c.ReadData());
  c.SetChkNum(Idx(c, kCm1), "9");
  ASSERT_TRUE(c.Submit(false));
  EXPECT_NE(c.AID(), old);
  EXPECT_EQ(c.qDataRows.Length(), 1u);

  TInvChecksC first(kSheet);
  ASSERT_TRUE(first.SetAID(old));
  ASSERT_EQ(first.qDataRows.Length(), 1u);
  EXPECT_DOUBLE_EQ(Row(first, kCm1).D("ChkNum"), 8);

  // an unsaved sheet keeps its header
  TInvChecksC fresh(kSheet);
  const std::string freshCode = fresh.Code();
  fresh.Restart();
  EXPECT_EQ(fresh.Code(), freshCode);
}

TEST_F(InvChecksC, AUserWithoutTheRightToLossesGeneratesNothing) {
  Move(103, kCm1, 10, 40);
  TUserMain clerk;
  openbook::SignOn(clerk);
  UserMainDB = &book;
  clerk.SwitchUser(
      ISuperObject::Parse(R"({"RoleG":{"prv_IsMain":0,"prv_Re":"{\"1004\":1,\"2004\":0,\"3002\":1}"}})"));
  TInvChecksC c(kSheet);
  Start(c);
  c.SetChkNum(Idx(c, kCm1), "7");
  UserMain = &clerk;
  EXPECT_FALSE(c.ToInvEdit(false));
  EXPECT_TRUE(Tipped(cMsgRightRefused));
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(c.IsNew()) << "refused before anything is saved";
  UserMain = &book;
}

TEST_F(InvChecksC, PrintingHandsTheRowsAndTheSheetsCodeToThePrintEntry) {
  TInvChecksC c(kSheet);
  EXPECT_FALSE(c.Print(true));
  EXPECT_TRUE(Tipped(cMsgIcNoPrint));
  EXPECT_TRUE(prints.empty());
  Move(103, kCm1, 10, 40);
  Start(c);
  ASSERT_TRUE(c.Print(true));
  ASSERT_EQ(prints.size(), 1u);
  const TInvPrintInput& p = prints.back();
  EXPECT_EQ(p.TypeID, kSheet);
  EXPECT_TRUE(p.IsView);
  EXPECT_EQ(p.PrintPam.At(0).S("Value"), "无");
  EXPECT_EQ(p.PrintPam.At(1).S("Caption"), "盘点日期");
  EXPECT_EQ(p.Rows.Length(), c.qDataRows.Length());
  EXPECT_GT(p.ColData.Length(), 10u);
  c.SetChkNum(Idx(c, kCm1), "9");
  ASSERT_TRUE(c.Submit(false));
  ASSERT_TRUE(c.Print(false));
  EXPECT_EQ(prints.back().PrintPam.At(0).S("Value"), c.Code());
}

}  // namespace
