// The purchase proposals over a copy of the shipped database with the real
// save road: open orders, returns and stock saved as documents, then read by
// the proposal from open orders and the replenishment from minimum stock
// through their routes and controllers; the purchase order they open saved
// through the stock editor's controller.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaveFixture.h"
#include "StockOracle.h"
#include "core/uDataPostEx.h"
#include "masterdata/uMasterdataRoutes.h"
#include "shell/uRecordNo.h"
#include "stock/uCRPC.h"
#include "stock/uInvEditC.h"
#include "stock/uProposalQuery.h"
#include "stock/uSaleToPurC.h"

using namespace savefx;

namespace {

// Commodities of their own for each proposal case: a dozen-pack (12 个 to
// the 打, bought by the 打) and one bought by the pack of 6.
const std::string kDoz = Id('C', 11), kSix = Id('C', 12);
const std::string kCmA = Id('C', 21), kCmB = Id('C', 22), kCmC = Id('C', 23), kCmD = Id('C', 24);

class Proposal : public SaveFixture {
 protected:
  TRecNo catalog;
  std::vector<std::string> tips;
  std::vector<ISuperObject> opened;
  int seq = 0;

  void SetUp() override {
    SaveFixture::SetUp();
    // the purchase order's lines are filled from the commodity read
    RegisterMasterdataRoutes();
    logon.CodePrefix = "NO";
    RecCatalog = &catalog;
    UserMain = &book;
    TJons::SetTipHook([this](const std::string& t) { tips.push_back(t); });
    proposal::SetOpenHook([this](int type, const ISuperObject& doc) {
      EXPECT_EQ(type, 101);
      opened.push_back(doc);
      return true;
    });
    Put(diCmmdt, R"J({"c_ID":")J" + kDoz + R"J(","c_Name":"铅笔","c_UnitBase":"个","c_Units":"个(12:打)","c_UnitIn":"打","c_IsMain":1})J");
    Put(diCmmdt, R"J({"c_ID":")J" + kSix + R"J(","c_Name":"电池","c_UnitBase":"节","c_Units":"节(6:包)","c_UnitIn":"包","c_IsMain":1})J");
    for (const auto& [id, name] : {std::pair{kCmA, "甲"}, {kCmB, "乙"}, {kCmC, "丙"}, {kCmD, "丁"}})
      Put(diCmmdt, R"({"c_ID":")" + id + R"(","c_Name":")" + name + R"(","c_UnitBase":"件","c_UnitIn":"件","c_IsMain":1})");
  }
  void TearDown() override {
    proposal::SetOpenHook(nullptr);
    TJons::SetTipHook(nullptr);
    UserMain = nullptr;
    RecCatalog = nullptr;
    SaveFixture::TearDown();
  }

  // Saves (and, as the book audits on save, posts) a document of one line
  // per (commodity, base quantity, depot); answers its id.
  std::string Save(int type, const std::vector<TLine>& lines, const std::string& date = Day(0)) {
    const std::string id = Id('9', ++seq);
    std::vector<TLine> ls = lines;
    for (TLine& l : ls) {
      if (l.ID.empty()) l.ID = Id('E', seq * 10 + static_cast<int>(&l - ls.data()));
      if (l.Amount == 0) l.Amount = l.Num * 2;
    }
    const bool sell = type >= 200;
    const ISuperObject ans = Run("ExSave", Doc(type, id, date, sell ? kCust : kSupp, ls));
    EXPECT_TRUE(Ok(ans)) << type << " " << ans.AsJSon();
    return id;
  }
  std::string LineOf(const std::string& zDoc) { return Lines(zDoc).At(0).S("ID"); }

  // The proposal's row of a commodity; a null reference when not listed.
  static ISuperObject RowOf(const ISuperObject& rows, const std::string& cm) {
    for (const ISuperObject& r : TJons::Arr(rows))
      if (TJons::S(r, "c_ID") == cm) return r;
    return {};
  }
  static ISuperObject Qry(const std::string& json = "{}") { return ISuperObject::Parse(json); }
  ISuperObject DepotQry(const std::string& depot = kDepotA) {
    return Qry(R"({"DepotID":")" + depot + R"(","DepotNM":"主仓"})");
  }
};

// Open sale orders less stock less open purchase orders, per commodity, as a
// table of the page's cases.
TEST_F(Proposal, SaleOrdersLessStockAndPurchaseOrdersGiveWhatIsMissing) {
  // 10 ordered, 2 coming back, 3 in stock, 4 on order: 1 missing
  Save(201, {{.Cm = kCm1, .Num = 10}});
  Save(221, {{.Cm = kCm1, .Num = 2}});
  Save(105, {{.Cm = kCm1, .Num = 3}});
  Save(101, {{.Cm = kCm1, .Num = 4}});
  // 3 个 missing of a commodity bought by the 打 (12 个): 1 打
  Save(201, {{.Cm = kDoz, .Num = 3}});
  // covered by stock; 0.4 missing (half a unit or less is not proposed)
  Save(201, {{.Cm = kCmA, .Num = 5}});
  Save(105, {{.Cm = kCmA, .Num = 5}});
  Save(201, {{.Cm = kCmB, .Num = 1.4}});
  Save(105, {{.Cm = kCmB, .Num = 1}});
  // two lines in depot A and one in B: each depot's stock counted once
  Save(105, {{.Cm = kCmC, .Num = 2}, {.Cm = kCmC, .Num = 3, .Depot = kDepotB}});
  Save(201, {{.Cm = kCmC, .Num = 4}, {.Cm = kCmC, .Num = 4}, {.Cm = kCmC, .Num = 4, .Depot = kDepotB}});

  TSaleToPurC c(1008);
  ASSERT_TRUE(c.Submit(Qry()));
  struct TCase {
    const char* Name;
    std::string Cm;
    double SNumSum, PNumSum, InvSum, NumSumD, CNumSumD;
    std::string CUnit;
  } cases[] = {
      {"orders, a return, stock and a purchase order", kCm1, 8, 4, 3, 1, 1, "个"},
      {"a dozen-pack short of 3", kDoz, 3, 0, 0, 3, 1, "打"},
      {"two depots", kCmC, 12, 0, 5, 7, 7, "件"},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.Name);
    const ISuperObject r = RowOf(c.DataRows(), k.Cm);
    ASSERT_FALSE(r.IsNil());
    EXPECT_DOUBLE_EQ(r.D("SNumSum"), k.SNumSum);
    EXPECT_DOUBLE_EQ(r.D("PNumSum"), k.PNumSum);
    EXPECT_DOUBLE_EQ(r.D("InvSum"), k.InvSum);
    EXPECT_DOUBLE_EQ(r.D("NumSumD"), k.NumSumD);
    EXPECT_DOUBLE_EQ(r.D("CNumSumD"), k.CNumSumD);
    EXPECT_EQ(r.S("CUnit"), k.CUnit);
    EXPECT_FALSE(r.B("Sel"));
    EXPECT_DOUBLE_EQ(r.D("NumSumT"), 0);
  }
  EXPECT_TRUE(RowOf(c.DataRows(), kCmA).IsNil()) << "covered by stock";
  EXPECT_TRUE(RowOf(c.DataRows(), kCmB).IsNil()) << "0.4 missing";
  EXPECT_EQ(c.DataRows().Length(), 3u);
  // the lines of each row shown, counted as the rows were made (the rows
  // left out counted for none): the more of the two sides' lines
  ASSERT_EQ(c.RowLineCounts().size(), c.DataRows().Length());
  for (size_t i = 0; i < c.DataRows().Length(); ++i)
    EXPECT_EQ(c.RowLineCounts()[i], TSaleToPurC::RowLines(c.DataRows().At(i))) << i;
  EXPECT_EQ(c.RowLineCounts()[0] + c.RowLineCounts()[1] + c.RowLineCounts()[2], 2 + 1 + 3)
      << "an order and its return; one order; three lines of two depots";

  // the cells: one line as it is, several as right-aligned HTML lines
  const ISuperObject one = RowOf(c.DataRows(), kCm1);
  EXPECT_EQ(one.S("SName"), "<P>销售订单<BR>销售退货订单</P>");
  EXPECT_EQ(one.S("SNum"), "<P align=\"right\">10个<BR>2个</P>");
  EXPECT_EQ(one.S("PNum"), "4个");
  EXPECT_EQ(one.S("CInvSum"), "3个");
  EXPECT_EQ(RowOf(c.DataRows(), kDoz).S("SNum"), "3个") << "less than one 打 reads in 个";

  // narrowed by depot and by commodity
  ASSERT_TRUE(c.Submit(DepotQry(kDepotB)));
  ASSERT_EQ(c.DataRows().Length(), 1u);
  EXPECT_DOUBLE_EQ(c.DataRows().At(0).D("NumSumD"), 1);
  ASSERT_TRUE(c.Submit(Qry(R"({"CmID":")" + kDoz + R"("})")));
  ASSERT_EQ(c.DataRows().Length(), 1u);
  // an id that is no id is refused, and the rows go
  tips.clear();
  EXPECT_FALSE(c.Submit(Qry(R"({"DepotID":"x' OR 1=1 --"})")));
  EXPECT_EQ(c.DataRows().Length(), 0u);
  EXPECT_TRUE(c.RowLineCounts().empty());
  ASSERT_FALSE(tips.empty());
  EXPECT_EQ(tips.back(), "提交数据有误！");
}

// The date range chooses the sale side; an open purchase order of any date
// still arrives and is subtracted.
TEST_F(Proposal, DateRangeChoosesSaleOrdersButEveryOpenPurchaseOrderCounts) {
  Save(201, {{.Cm = kCm1, .Num = 10}});
  Save(201, {{.Cm = kCm1, .Num = 7}}, Day(-5));  // outside the range
  Save(101, {{.Cm = kCm1, .Num = 6}}, Day(-5));  // outside the range, still open
  TSaleToPurC c(1008);
  ASSERT_TRUE(c.Submit(Qry(R"({"SDate":")" + Day(0) + R"(","EDate":")" + Day(0) + R"("})")));
  const ISuperObject r = RowOf(c.DataRows(), kCm1);
  ASSERT_FALSE(r.IsNil());
  EXPECT_DOUBLE_EQ(r.D("SNumSum"), 10);
  EXPECT_DOUBLE_EQ(r.D("PNumSum"), 6);
  EXPECT_DOUBLE_EQ(r.D("NumSumD"), 4);
}

// Open quantities that add up a hair above a whole number propose that
// number; the tick reads the suggestion from the row, a typed quantity ticks.
TEST_F(Proposal, SuggestionRoundsUpAfterTheToleranceAndTheTickReadsIt) {
  Save(201, {{.Cm = kCm1, .Num = 0.2}, {.Cm = kCm1, .Num = 2.2}, {.Cm = kCm1, .Num = 0.6}});
  TSaleToPurC c(1008);
  ASSERT_TRUE(c.Submit(Qry()));
  ASSERT_EQ(c.DataRows().Length(), 1u);
  const ISuperObject r = c.DataRows().At(0);
  EXPECT_DOUBLE_EQ(r.D("CNumSumD"), 3) << "0.2 + 2.2 + 0.6 is 3, not 4";

  TSaleToPurC::SetSel(r, true);
  EXPECT_DOUBLE_EQ(r.D("NumSumT"), 3);
  EXPECT_DOUBLE_EQ(c.SumNum(), 3);
  TSaleToPurC::SetSel(r, false);
  EXPECT_DOUBLE_EQ(r.D("NumSumT"), 0);
  TSaleToPurC::SetNumSumT(r, 5);
  EXPECT_TRUE(r.B("Sel"));
  TSaleToPurC::SetNumSumT(r, 0);
  EXPECT_FALSE(r.B("Sel"));

  struct {
    double In, Out;
  } ceil[] = {{0.2 + 2.2 + 0.6, 3}, {2.5, 3}, {2, 2}, {0, 0}, {0.0000001, 0}, {1.01, 2}, {11.9999999, 12}};
  for (const auto& k : ceil) EXPECT_DOUBLE_EQ(proposal::CeilWhole(k.In), k.Out) << k.In;
}

// Minimum plus open sales orders less stock and open purchase orders, per
// balance row of the chosen depot, as a table of the page's cases.
TEST_F(Proposal, ReplenishmentProposesMinimumAndSaleOrdersLessStockAndPurchaseOrders) {
  // minimum 20, sales orders 5, stock 12, purchase orders 6: 7, or 2 packs of 6
  for (const std::string& cm : {kCm1, kSix}) {
    Save(105, {{.Cm = cm, .Num = 12}});
    Save(201, {{.Cm = cm, .Num = 5}});
    Save(101, {{.Cm = cm, .Num = 6}});
  }
  // covered; no minimum but more ordered than there is; no minimum, covered
  Save(105, {{.Cm = kCmA, .Num = 30}, {.Cm = kCmB, .Num = 2}, {.Cm = kCmC, .Num = 5}});
  Save(201, {{.Cm = kCmB, .Num = 5}, {.Cm = kCmC, .Num = 2}});
  auto setMin = [](const std::string& cm, double min) {
    SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diInv) + " SET i_Min = " + TFun::FloatToStrB(min) +
                      " WHERE i_CmID = " + TSqlMerge::X(cm));
  };
  setMin(kCm1, 20);
  setMin(kSix, 20);
  setMin(kCmA, 20);
  // the same commodity's row of another book of the company, far below minimum
  SQLiteDB->ExecSql("INSERT INTO " + TSqlMerge::T(diInv) +
                    " (i_ID, i_CmID, i_DepotID, i_Num, i_Min, UserCode, AccBookID, State) VALUES (" +
                    TSqlMerge::X(Id('B', 1)) + ", " + TSqlMerge::X(kCmD) + ", " + TSqlMerge::X(kDepotA) +
                    ", 0, 50, " + "1001, 2, 1)");

  TCRPC c(1007);
  ASSERT_TRUE(c.Submit(DepotQry()));
  struct TCase {
    const char* Name;
    std::string Cm;
    double NumSumT;
    std::string Unit, SNum, SMin;
  } cases[] = {
      {"base unit", kCm1, 7, "个", "12个", "20个"},
      {"bought by the pack of 6", kSix, 2, "包", "2包", "3包+2节"},
      {"no minimum, orders exceed", kCmB, 3, "件", "2件", "0件"},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.Name);
    const ISuperObject r = RowOf(c.DataRows(), k.Cm);
    ASSERT_FALSE(r.IsNil());
    EXPECT_DOUBLE_EQ(r.D("NumSumT"), k.NumSumT);
    EXPECT_EQ(r.S("c_UnitIn"), k.Unit);
    EXPECT_EQ(r.S("s_Num"), k.SNum);
    EXPECT_EQ(r.S("s_Min"), k.SMin);
    EXPECT_EQ(r.S("DepotNM"), "主仓");
    EXPECT_FALSE(r.B("Sel"));
  }
  EXPECT_TRUE(RowOf(c.DataRows(), kCmA).IsNil()) << "covered";
  EXPECT_TRUE(RowOf(c.DataRows(), kCmC).IsNil()) << "no minimum, covered";
  EXPECT_TRUE(RowOf(c.DataRows(), kCmD).IsNil()) << "another book";
  EXPECT_EQ(c.DataRows().Length(), 3u);

  // nothing ticked: nothing opens
  std::string mess;
  EXPECT_FALSE(c.ToInvEdit(mess));
  EXPECT_EQ(mess, "请先选择本次要订购的记录！");
  EXPECT_TRUE(opened.empty());

  // a refused query keeps the rows
  EXPECT_FALSE(c.Submit(Qry(R"({"CmID":"nein"})")));
  EXPECT_EQ(c.DataRows().Length(), 3u);
}

// One set of open orders (with a partial delivery, a return order on each
// side and a voided order) gives the same open quantities on both pages and
// on the balance row.
TEST_F(Proposal, OpenOrdersAgreeOnBothPagesAndOnTheBalanceRow) {
  const std::string so = Save(201, {{.Cm = kCm1, .Num = 10}});
  Save(202, {{.Cm = kCm1, .Num = 3, .PurEID = LineOf(so)}});
  Save(105, {{.Cm = kCm1, .Num = 20}});
  Save(221, {{.Cm = kCm1, .Num = 2}});
  const std::string po = Save(101, {{.Cm = kCm1, .Num = 9}});
  Save(102, {{.Cm = kCm1, .Num = 4, .PurEID = LineOf(po)}});
  Save(121, {{.Cm = kCm1, .Num = 1}});
  const std::string voided = Save(201, {{.Cm = kCm1, .Num = 50}});
  ASSERT_TRUE(Ok(Run("ExState", R"({"sr_ID":")" + voided + R"(","State":2})")));

  const ISuperObject bal = SQLiteDB->QueryRow("SELECT i_SellNum, i_OderNum, i_Min FROM " + TSqlMerge::T(diInv) +
                                                  " WHERE i_CmID = ? AND i_DepotID = ?",
                                              {TSqlArg::Id(kCm1), TSqlArg::Id(kDepotA)});
  ASSERT_FALSE(bal.IsNil());
  EXPECT_DOUBLE_EQ(bal.D("i_SellNum"), 10 - 3 - 2);
  EXPECT_DOUBLE_EQ(bal.D("i_OderNum"), 9 - 4 - 1);

  // nothing is missing (20 in stock), so the page's sums are read off its own processing
  const ISuperObject all = DataPostEx.Exe("SaleToPurDBRead", "ExReadList", DepotQry());
  ASSERT_EQ(all.Length(), 1u);
  TSaleToPurC s(1008);
  EXPECT_EQ(s.ProcessRows(all).Length(), 0u);
  const ISuperObject one = all.At(0);
  EXPECT_DOUBLE_EQ(one.D("SNumSum"), bal.D("i_SellNum"));
  EXPECT_DOUBLE_EQ(one.D("PNumSum"), bal.D("i_OderNum"));

  // the replenishment page reads the same figures: minimum 30 makes it list
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diInv) + " SET i_Min = 30 WHERE i_CmID = " + TSqlMerge::X(kCm1));
  TCRPC c(1007);
  ASSERT_TRUE(c.Submit(DepotQry()));
  const ISuperObject r = RowOf(c.DataRows(), kCm1);
  ASSERT_FALSE(r.IsNil());
  EXPECT_DOUBLE_EQ(r.D("i_SellNum"), one.D("SNumSum"));
  EXPECT_DOUBLE_EQ(r.D("i_OderNum"), one.D("PNumSum"));
  EXPECT_DOUBLE_EQ(r.D("NumSumT"), 30 + 5 - 21 - 4);
}

// The ticked rows become a purchase order at the queried depot, each line
// |NumSumT| in the purchase unit valued at its quantity, and it saves
// through the stock editor's controller; stock and balances stay right.
TEST_F(Proposal, ChosenRowsOpenAPurchaseOrderThatSavesThroughTheEditor) {
  Save(201, {{.Cm = kDoz, .Num = 30, .Depot = kDepotB}, {.Cm = kCm1, .Num = 4, .Depot = kDepotB}});
  TSaleToPurC c(1008);
  ISuperObject q = DepotQry(kDepotB);
  q.SetS("DepotNM", "分仓");
  ASSERT_TRUE(c.Submit(q));
  ASSERT_EQ(c.DataRows().Length(), 2u);
  std::string mess;
  EXPECT_FALSE(c.ToInvEdit(mess));
  EXPECT_EQ(mess, "请先录入本次要订购的数量！");

  const ISuperObject doz = RowOf(c.DataRows(), kDoz);
  TSaleToPurC::SetSel(doz, true);  // 30 个 → 3 打
  TSaleToPurC::SetNumSumT(RowOf(c.DataRows(), kCm1), -2);  // not ticked: left out
  ASSERT_TRUE(c.ToInvEdit(mess)) << mess;
  ASSERT_EQ(opened.size(), 1u);
  const ISuperObject doc = opened.back();
  EXPECT_EQ(doc.O("SR").I("sr_TypeID"), 101);
  EXPECT_EQ(doc.O("SR").S("sr_DepotID"), kDepotB);
  ASSERT_EQ(doc.O("SRE").Length(), 1u);
  const ISuperObject line = doc.O("SRE").At(0);
  EXPECT_EQ(line.S("sre_CmID"), kDoz);
  EXPECT_EQ(line.S("sre_Unit"), "打");
  EXPECT_DOUBLE_EQ(line.D("sre_Num"), 3);
  EXPECT_EQ(line.S("sre_DepotID"), kDepotB);
  EXPECT_NEAR(line.D("sre_Amount"), 3 * line.D("sre_Price"), 1e-9);

  // the editor opened on it saves the order
  TInvEditC e(101);
  ASSERT_TRUE(e.ReadData(Param(otToSr, "", doc)));
  e.SrObj()->SetCustID(kSupp);
  e.SrObj()->SetCustNM("李四");
  e.SrObj()->SetGuyID(kUser);
  ASSERT_TRUE(e.Submit(stpSave)) << (tips.empty() ? "" : tips.back());
  const std::string id = e.SrObj()->AID();
  ASSERT_FALSE(id.empty());
  const ISuperObject saved = Lines(id);
  ASSERT_EQ(saved.Length(), 1u);
  EXPECT_DOUBLE_EQ(saved.At(0).D("sre_BNum"), 36);
  EXPECT_EQ(saved.At(0).S("Depot"), kDepotB);
  EXPECT_EQ(stockoracle::StockDiff(), "");
  EXPECT_EQ(stockoracle::BalanceDiff(), "");

  // the new order now covers the dozen-packs
  ASSERT_TRUE(c.Submit(q));
  EXPECT_TRUE(RowOf(c.DataRows(), kDoz).IsNil());
}

}  // namespace
