/*
 * Compares the rows that the report classes answer with figures from the oracles or from stored
 * balances, and records each difference as a gtest failure without ending the run. The range
 * checks send the dates as given, through RangeQuery() and Read(), and ask the oracle for the days
 * DaysOf() makes of them, so both sides cover the same period. Figures are compared row by row,
 * and sets, counts or a loop over the oracle's keys then find what a report leaves out. SQLiteDB
 * and the ReportDB route of DataPostEx must be ready before a call.
 */
#include "ReportChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "support/FundsOracle.h"
#include "support/ReportOracle.h"

namespace ro = reportoracle;

namespace reportchecks {

namespace {

// The order types (101, 121, 201, 221) are not among these; ExpectLines() names them where it
// checks order tracking.
const std::set<int> cPurTypes{102, 103, 122, 123}, cSaleTypes{202, 203, 222, 223};

// The margin is absolute, whatever the size of the sums: 100 and 100.000001 agree, 100 and
// 100.00001 do not. A NaN on either side makes it false.
bool Near(double a, double b) { return std::fabs(a - b) <= 0.000002; }

// Has to match the oracle's keys, commodity/depot. The stock detail names its depot column
// sre_DepotID, hence the parameter.
std::string Key(const ISuperObject& r, const char* zDepotKey = "dp_ID") {
  return r.S("c_ID") + "/" + r.S(zDepotKey);
}

// The days a range covers: from (empty: the beginning) and to.
struct TDays {
  // Who is the text for failure messages; it shows the dates as the test gave them, neither
  // swapped nor filled in.
  std::string S, E, Who;
};
TDays DaysOf(const TRange& zRange) {
  // An empty end means today. Reversed dates are swapped by comparing their texts, so they must be
  // written in a form that sorts by day (year first, leading zeros): from the 31st to the 1st is
  // checked as the 1st to the 31st.
  const std::string e = zRange.E.empty() ? TodayText() : zRange.E;
  if (zRange.S.empty()) return {"", e, ".. " + zRange.E};
  return {std::min(zRange.S, e), std::max(zRange.S, e), zRange.S + " .. " + zRange.E};
}

}  // namespace

ISuperObject Read(const std::string& zClass, const ISuperObject& zQuery) {
  // Works on a clone, because callers read several classes with one query and must not find Class
  // set in it. A null query counts as an empty one.
  ISuperObject q = zQuery ? zQuery.Clone() : ISuperObject::Object();
  q.SetS("Class", zClass);
  const ISuperObject rows = DataPostEx.Exe("ReportDB", "ExReadList", q, false, false);
  EXPECT_TRUE(rows.IsArray()) << zClass << " " << zQuery.AsJSon() << " " << rows.AsJSon();
  // An answer that is no array has already been recorded as a failure; the empty array lets the
  // caller's loops and counts go on.
  return rows.IsArray() ? rows : ISuperObject::Array();
}

// Without a start neither DateF nor SDate is sent, so zDateF has no effect, while EDate is sent
// even when empty. The dates go out unswapped, which leaves a reversed range to the report itself.
ISuperObject RangeQuery(const char* zDateF, const TRange& zRange) {
  ISuperObject q = ISuperObject::Object();
  if (!zRange.S.empty()) {
    q.SetS("DateF", zDateF);
    q.SetS("SDate", zRange.S);
  }
  q.SetS("EDate", zRange.E);
  return q;
}

void ExpectColumnsInRows(const ISuperObject& zCols, const ISuperObject& zRows, const std::string& zWho) {
  // the keys of the rows (a row of a detail may lack some), with a value of each
  std::map<std::string, ISuperObject> keys;
  // A null is replaced by a later row's value, so the type of a column is judged by a real value
  // wherever some row has one. With no rows at all, each column checked below counts as lacking.
  for (const ISuperObject& r : zRows)
    for (size_t m = 0; m < r.Count(); ++m)
      if (!keys.count(r.NameAt(m)) || keys[r.NameAt(m)].DataType() == stNull) keys[r.NameAt(m)] = r.ValueAt(m);
  // Starts at 1: the first column is not checked.
  for (size_t i = 1; i < zCols.Length(); ++i) {
    const std::string fld = zCols.At(i).S("fld");
    EXPECT_TRUE(keys.count(fld)) << zWho << " shows " << fld << ", which its rows lack";
    const ISuperObject v = keys.count(fld) ? keys[fld] : ISuperObject();
    // A number must be shown in a right-aligned column. A column missing from the rows, or null in
    // all of them, has no type to judge and skips this test.
    if (v && (v.DataType() == stDouble || v.DataType() == stInt))
      EXPECT_EQ(zCols.At(i).S("alg"), "右对齐") << zWho << " " << fld;
  }
}

// ---- stock -------------------------------------------------------------------

void ExpectStock(long long zCompany, long long zBook, const TRange& zRange) {
  const TDays d = DaysOf(zRange);
  const std::string& who = d.Who;
  // The first openings of the reports are held against before, the closings against atEnd.
  const ro::TStockMap before = ro::StockAt(zCompany, zBook, d.S, false), atEnd = ro::StockAt(zCompany, zBook, d.E);
  const ro::TMoveMap moves = ro::MovesIn(zCompany, zBook, d.S, d.E);
  const ISuperObject q = RangeQuery("SR.sr_Date", zRange);
  ISuperObject at = ISuperObject::Object();
  // The balance and batch reports get a day, not a period. An empty end is passed on empty, so
  // that the report has to choose today itself; a given one is replaced by the later day of the
  // range.
  at.SetS("EDate", zRange.E.empty() ? "" : d.E);

  // balance at the end day
  const ISuperObject bal = Read("TRInvBalanDB", at);
  for (const ISuperObject& r : bal) {
    EXPECT_NEAR(r.D("数量"), ro::Of(atEnd, Key(r)).Num, 1e-6) << "balance " << who << " " << Key(r);
    EXPECT_NEAR(r.D("金额"), ro::Of(atEnd, Key(r)).Amount, 1e-6) << "balance " << who << " " << Key(r);
  }
  // The loop sees only the rows the report lists; a pair it leaves out shows up in this count.
  EXPECT_EQ(bal.Length(), atEnd.size()) << "balance " << who;

  // batch stock at the end day: per commodity, depot and batch or serial
  // number; the serial stock lists only the serial numbers on hand
  const ro::TStockMap batches = ro::BatchStockAt(zCompany, zBook, d.E);
  // listed takes the rows of both batch reports, so a batch that appears in both, or twice in one,
  // fails the insert below. serials holds the commodities with c_FineID 2.
  std::set<std::string> listed, serials;
  for (const ISuperObject& r : SQLiteDB->ExecQry("SELECT HEX(c_ID) AS ID FROM b_cmmdt WHERE c_FineID = 2"))
    serials.insert(r.S("ID"));
  for (const char* cls : {"TRInvDRSumDB_SH", "TRInvDRSumDB_SN"})
    for (const ISuperObject& r : Read(cls, at)) {
      const std::string k = Key(r) + "/" + r.S("批号");
      EXPECT_TRUE(listed.insert(k).second) << cls << " " << who << " twice " << k;
      EXPECT_NEAR(r.D("数量"), ro::Of(batches, k).Num, 1e-6) << cls << " " << who << " " << k;
      if (serials.count(r.S("c_ID"))) EXPECT_GT(r.D("数量"), 0.000002) << cls << " " << who << " lists " << k;
    }
  for (const auto& [k, s] : batches) {
    // The keys are commodity/depot/batch, so the text before the first slash is the commodity:
    // "A1/D1/B7" gives "A1".
    const bool serial = serials.count(k.substr(0, k.find('/'))) > 0;
    // A serial number has to be listed only with a quantity on hand, any other batch with every
    // quantity but zero. At -3 a batch must be listed, whereas a serial number must not, as the
    // loop above demands more than zero.
    if (serial ? s.Num > 0.000002 : std::fabs(s.Num) > 1e-9)
      EXPECT_TRUE(listed.count(k)) << "batch stock " << who << " misses " << k;
  }

  // summary: the listed pairs are those with movements; opening + in - out = the balance at the end day
  listed.clear();
  for (const ISuperObject& r : Read("TRInvDRSumDB", q)) {
    const std::string k = Key(r);
    listed.insert(k);
    // Leaves the row before moves.at(k), which would throw for a pair without movements.
    if (!moves.count(k)) {
      ADD_FAILURE() << "summary " << who << " lists " << k << " without movements";
      continue;
    }
    EXPECT_NEAR(r.D("期初数量"), ro::Of(before, k).Num, 1e-6) << "summary " << who << " " << k;
    EXPECT_NEAR(r.D("入库数量"), moves.at(k).InNum, 1e-6) << "summary " << who << " " << k;
    EXPECT_NEAR(r.D("出库数量"), moves.at(k).OutNum, 1e-6) << "summary " << who << " " << k;
    // Holds the report's columns against each other: opening 10, in 5 and out 3 must close at 12.
    EXPECT_NEAR(r.D("期初数量") + r.D("入库数量") - r.D("出库数量"), r.D("期末数量"), 1e-6) << who << " " << k;
    EXPECT_NEAR(r.D("期末数量"), ro::Of(atEnd, k).Num, 1e-6) << "summary " << who << " " << k;
    EXPECT_NEAR(r.D("期末金额"), ro::Of(atEnd, k).Amount, 1e-6) << "summary " << who << " " << k;
  }
  std::set<std::string> moved;
  for (const auto& [k, m] : moves) moved.insert(k);
  // Comparing whole sets also finds the pairs that moved but are missing from the report.
  EXPECT_EQ(listed, moved) << "summary " << who;

  // detail: the first opening of a pair is its stock before the start, each
  // closing the next opening, the last closing the stock at the end day
  const ISuperObject det = Read("TRInvDRDetailDB", q);
  // The loop takes a changed key as the start of a new pair, so the rows of a pair must stand
  // together. If a pair opens at 10 and closes at 15, its next row must open at 15. A key always
  // holds a slash, so the first row differs from this empty text and is checked as a start.
  std::string pair;
  double lastNum = 0;
  for (size_t i = 0; i < det.Length(); ++i) {
    const ISuperObject r = det.At(i);
    const std::string k = Key(r, "sre_DepotID");
    if (k != pair) {
      EXPECT_NEAR(r.D("期初数量"), ro::Of(before, k).Num, 1e-6) << "detail " << who << " " << k;
      EXPECT_NEAR(r.D("期初金额"), ro::Of(before, k).Amount, 0.005) << "detail " << who << " " << k;
    } else {
      EXPECT_NEAR(r.D("期初数量"), lastNum, 1e-9) << "detail " << who << " " << k;
    }
    pair = k;
    lastNum = r.D("期末数量");
    // The length is tested first, so that At() is not asked for a row behind the last one.
    const bool lastOfPair = i + 1 == det.Length() || Key(det.At(i + 1), "sre_DepotID") != k;
    if (lastOfPair) {
      EXPECT_NEAR(r.D("期末数量"), ro::Of(atEnd, k).Num, 1e-6) << "detail " << who << " " << k;
      // The margin widens by 0.01 with each row, counted from the top of the whole report and not
      // of the pair: 0.01 at the first row, 0.10 at the tenth. This leaves room for rounding
      // differences that add up.
      EXPECT_NEAR(r.D("期末金额"), ro::Of(atEnd, k).Amount, 0.01 * (1 + i)) << "detail " << who << " " << k;
    }
  }
}

// Uses the stock kept in i_inv instead of the oracle, and therefore asks for the balance without
// any date. i_Missing is taken off the quantity but not off the amount: i_Num 10 with i_Missing 2
// must be shown as 8.
void ExpectStockIsPosted() {
  for (const ISuperObject& r : Read("TRInvBalanDB", ISuperObject::Object())) {
    const ISuperObject inv = SQLiteDB->QueryRow("SELECT i_Num - i_Missing AS N, i_Amount AS A FROM i_inv WHERE "
                                                "i_CmID = ? AND i_DepotID = ?",
                                                {TSqlArg::Id(r.S("c_ID")), TSqlArg::Id(r.S("dp_ID"))});
    if (!inv) {
      ADD_FAILURE() << "no stock kept for " << Key(r);
      continue;
    }
    EXPECT_NEAR(r.D("数量"), inv.D("N"), 1e-6) << Key(r);
    EXPECT_NEAR(r.D("金额"), inv.D("A"), 1e-6) << Key(r);
  }
}

// ---- document lines ------------------------------------------------------------

void ExpectLines(long long zCompany, long long zBook, const TRange& zRange) {
  const TDays d = DaysOf(zRange);
  const ro::TStockMap stock = ro::StockAt(zCompany, zBook, d.E);
  const ISuperObject q = RangeQuery("SR.sr_Date", zRange);
  // without a start the lines of every date are listed; the end day still
  // dates the closing stock
  const std::string& from = d.S;
  const std::string to = zRange.S.empty() ? "" : d.E;
  // Purchases and sales run through the same checks; side picks the report classes, types the
  // documents the oracle counts.
  for (const bool sale : {false, true}) {
    const std::set<int>& types = sale ? cSaleTypes : cPurTypes;
    const std::string side = sale ? "C" : "P";
    const std::string wx = d.Who + " " + side;
    // the summaries: one row per key, its figures the oracle's, the
    // closing stock the stock at the end day
    struct TSum {
      const char* Cls;
      ro::TLineBy By;
      // The id column that stands before commodity and depot in the key, empty where the summary
      // has none; it must fit the grouping that By asks of the oracle.
      const char* Lead;
    };
    for (const TSum& f : {TSum{"CmmSumDB", ro::TLineBy::Cmmdt, ""}, TSum{"CustSumDB", ro::TLineBy::Cust, "cn_ID"},
                          TSum{"SaleSumDB", ro::TLineBy::Guy, "GuyID"}}) {
      // Side P with CmmSumDB gives TRPCmmSumDB, side C gives TRCCmmSumDB.
      const std::string cls = "TR" + side + f.Cls;
      const ro::TLineMap want = ro::LineSums(zCompany, zBook, types, sale, f.By, from, to);
      std::set<std::string> listed, expected;
      for (const auto& [k, v] : want) expected.insert(k);
      for (const ISuperObject& r : Read(cls, q)) {
        std::string k = r.S("c_ID") + "/" + r.S("dp_ID");
        if (*f.Lead) k = r.S(f.Lead) + "/" + k;
        EXPECT_TRUE(listed.insert(k).second) << wx << " " << cls << " twice " << k;
        // A row the oracle does not know is compared with zeros instead of making at() throw; its
        // key then fails the set comparison after the loop.
        const ro::TLineSum w = want.count(k) ? want.at(k) : ro::TLineSum{};
        EXPECT_NEAR(r.D("Num"), w.Num, 1e-6) << wx << " " << cls << " " << k;
        EXPECT_NEAR(r.D("金额"), w.Amount, 1e-6) << wx << " " << cls << " " << k;
        // The summary by GuyID is checked without its InvNum.
        if (f.By != ro::TLineBy::Guy) {
          EXPECT_NEAR(r.D("InvNum"), ro::Of(stock, r.S("c_ID") + "/" + r.S("dp_ID")).Num, 1e-6)
              << wx << " " << cls << " " << k;
        }
      }
      EXPECT_EQ(listed, expected) << wx << " " << cls;
    }
    // the detail: every line once, its quantity and amount as entered
    const ro::TLineMap lines = ro::LineSums(zCompany, zBook, types, sale, ro::TLineBy::Cmmdt, from, to);
    ro::TLineMap got;
    for (const ISuperObject& r : Read("TR" + side + "RDetailedDB", q)) {
      ro::TLineSum& g = got[r.S("c_ID") + "/" + r.S("dp_ID")];
      // The detail shows amounts without the sign of a return, so re_Refund supplies it: a sale of
      // 100 and a return of 30 add up to 70.
      g.LineAmount += r.I("re_Refund") * r.D("金额");
      ++g.Lines;
    }
    // Has to come before the loop, because got[k] adds an empty sum for each pair the report lacks
    // and would even out the sizes.
    EXPECT_EQ(got.size(), lines.size()) << wx << " detail";
    for (const auto& [k, w] : lines) {
      EXPECT_EQ(got[k].Lines, w.Lines) << wx << " detail " << k;
      EXPECT_NEAR(got[k].LineAmount, w.LineAmount, 1e-6) << wx << " detail " << k;
    }
    // order tracking: every order line once, with what its deliveries brought
    const auto orders = ro::OrderLines(zCompany, zBook, sale ? std::set<int>{201, 221} : std::set<int>{101, 121}, from, to);
    std::set<std::string> seen;
    for (const ISuperObject& r : Read("TR" + side + "OrderTraDB", q)) {
      const std::string k = r.S("sre_ID");
      if (!orders.count(k)) {
        ADD_FAILURE() << wx << " order tracking lists " << k;
        continue;
      }
      seen.insert(k);
      const ro::TOrderLine& o = orders.at(k);
      EXPECT_NEAR(r.D("SumBNum"), o.Delivered, 1e-6) << wx << " " << k;
      EXPECT_NEAR(r.D("发生金额"), o.DeliveredAmount, 1e-6) << wx << " " << k;
      EXPECT_NEAR(r.D("订货数量"), o.Num, 1e-9) << wx << " " << k;
      // its state from what was delivered (the history orders in base units)
      const std::string state = o.Delivered <= 1e-9 ? "未" : o.Delivered + 1e-9 < o.Num ? "部分" : "全部";
      EXPECT_EQ(r.S("状态"), state + (sale ? "发货" : "到货")) << wx << " " << k;
    }
    // Unknown lines were skipped before the insert, so seen is a part of orders, and equal sizes
    // mean that no order line is missing.
    EXPECT_EQ(seen.size(), orders.size()) << wx << " order tracking";
  }
}

// ---- settlement, profit, invoices ---------------------------------------------------

void ExpectSettle(long long zCompany, long long zBook, const TRange& zRange) {
  const TDays d = DaysOf(zRange);
  // settlement by document: every listed document's open amount is the
  // residual of its item; the open list is the documents with anything open
  const TFundsFigures funds = TFundsOracle(*SQLiteDB).Expected();
  for (const char* cls : {"TRPPayDB", "TRCPayDB"}) {
    ISuperObject q = RangeQuery("SR.fns_Date", zRange);
    // Must be read before SelID is set: this call fetches the open list, the one in the loop below
    // the full list that wantOpen is drawn from.
    const ISuperObject open = Read(cls, q);
    q.SetS("SelID", "2");
    std::set<std::string> wantOpen, gotOpen;
    for (const ISuperObject& r : Read(cls, q)) {
      const auto it = funds.Residual.find(r.S("sr_SRID"));
      if (it == funds.Residual.end()) {
        ADD_FAILURE() << cls << " " << d.Who << " lists " << r.S("单号") << " without an item";
        continue;
      }
      EXPECT_NEAR(r.D("未结金额"), it->second, 1e-6) << cls << " " << d.Who << " " << r.S("单号");
      // A negative residual counts as open too; only what lies within 0.000002 of zero is settled.
      if (std::fabs(it->second) > 0.000002) wantOpen.insert(r.S("sr_SRID"));
    }
    for (const ISuperObject& r : open) gotOpen.insert(r.S("sr_SRID"));
    EXPECT_EQ(gotOpen, wantOpen) << cls << " " << d.Who;
  }

  // profit per commodity: sales, cost, profit
  const ro::TSaleMap want = ro::SalesIn(zCompany, zBook, d.S, d.E);
  const ISuperObject rows = Read("TRProfitDB", RangeQuery("SR.sr_Date", zRange));
  std::set<std::string> listed;
  for (const ISuperObject& r : rows) {
    listed.insert(r.S("c_ID"));
    const ro::TSale w = want.count(r.S("c_ID")) ? want.at(r.S("c_ID")) : ro::TSale{};
    EXPECT_NEAR(r.D("销售数量"), w.Num, 1e-6) << "profit " << d.Who << " " << r.S("商品名称");
    EXPECT_NEAR(r.D("销售金额"), w.Amount, 1e-6) << "profit " << d.Who << " " << r.S("商品名称");
    EXPECT_NEAR(r.D("成本金额"), w.Cost, 1e-6) << "profit " << d.Who << " " << r.S("商品名称");
    // Starts from the report's own 小计, not from 销售金额, and takes off the oracle's cost: a 小计 of 113
    // with a cost of 80 must show 33.
    EXPECT_NEAR(r.D("利润"), r.D("小计") - w.Cost, 1e-6) << "profit " << d.Who << " " << r.S("商品名称");
  }
  EXPECT_EQ(listed.size(), want.size()) << "profit " << d.Who;

  // invoice check: what valid lines of valid invoices hold, on both sides
  const std::map<std::string, double> invoiced = ro::InvoicedOf();
  // The codes of all invoices whose State is not 1, joined by bars for the search below.
  const std::string deleted = SQLiteDB->GetValueS("SELECT group_concat(mi_Code, '|') AS C FROM m_invoice WHERE State <> 1", "C");
  for (const char* cls : {"TRIvcChecksDB", "TRSuppIvcDB"})
    for (const ISuperObject& r : Read(cls, RangeQuery("SF.fns_Date", zRange))) {
      const auto it = invoiced.find(r.S("fns_SRID"));
      // A document that no valid invoice line names must show 0, not be left out of the
      // comparison.
      EXPECT_NEAR(r.D("已开票额"), it == invoiced.end() ? 0 : it->second, 1e-9) << cls << " " << d.Who << " "
                                                                               << r.S("单据编号");
      // Bars around both texts make only whole codes match: "|A12|B7|" contains "|A12|" but not
      // "|A1|". Rows without an invoice number are passed over, as "||" is no code.
      if (!r.S("发票号").empty()) EXPECT_EQ(("|" + deleted + "|").find("|" + r.S("发票号") + "|"), std::string::npos);
    }
}

// ---- funds ----------------------------------------------------------------------

void ExpectFunds(long long zCompany, long long zBook, const TRange& zRange) {
  const TDays d = DaysOf(zRange);
  const std::string& s = d.S;
  const std::string& e = d.E;
  const std::string& who = d.Who;

  // journal: per account its opening and its last balance
  {
    const ro::TBalanceMap want = ro::AccountsIn(zCompany, zBook, s, e);
    std::map<std::string, ro::TBalance> got;
    for (const ISuperObject& r : Read("TRTranDB", RangeQuery("Fn.fn_Date", zRange))) {
      // An opening row names its account in fne_FnAccID, the other rows in fa_ID. The opening also
      // sets Close, so an account without movements closes where it opened, and each later row
      // overwrites Close: an opening of 100 followed by balances of 150 and 120 gives 100 and 120.
      // The rows must therefore come in the order of the journal.
      if (r.S("单据类型") == "期初") {
        got[r.S("fne_FnAccID")].Open = r.D("余额");
        got[r.S("fne_FnAccID")].Close = r.D("余额");
      } else {
        got[r.S("fa_ID")].Close = r.D("余额");
      }
    }
    for (const auto& [acc, b] : want) {
      // got[acc] gives zeros for an account the report leaves out, so this fails unless the oracle
      // has zeros as well.
      EXPECT_TRUE(Near(got[acc].Open, b.Open)) << "journal opening " << who << " " << acc << " " << got[acc].Open
                                               << " " << b.Open;
      EXPECT_TRUE(Near(got[acc].Close, b.Close)) << "journal " << who << " " << acc << " " << got[acc].Close << " "
                                                 << b.Close;
    }
    // The loop before has added the wanted accounts to got, so what fails here are the accounts
    // only the report has.
    for (const auto& [acc, b] : got) EXPECT_TRUE(want.count(acc)) << "journal " << who << " lists " << acc;
  }

  // statements: per partner its opening and its last balance, on each side
  {
    const ro::TBalanceMap want = ro::PartnersIn(zCompany, zBook, s, e);
    for (const auto& [cls, side] : std::map<std::string, std::string>{{"TRPayRecDB_P", "付"}, {"TRPayRecDB_R", "收"}}) {
      std::map<std::string, ro::TBalance> got;
      for (const ISuperObject& r : Read(cls, RangeQuery("FC.fc_Date", zRange))) {
        // A subtotal row must not reach the assignment of Close below, or it would replace the
        // partner's last balance.
        if (r.S("单据类型") == "小计") continue;
        const std::string cust = r.S("cn_ID");
        if (r.S("单据类型") == "期初") got[cust].Open = r.D("余额");
        got[cust].Close = r.D("余额");
      }
      for (const auto& [key, b] : want) {
        // The oracle's keys are the 32 hexadecimal digits of the partner, a separator and the
        // side, so the side starts at position 33.
        if (key.substr(33) != side) continue;
        const std::string id = key.substr(0, 32);
        EXPECT_TRUE(Near(got[id].Open, b.Open)) << cls << " opening " << who << " " << id << " " << got[id].Open
                                                << " " << b.Open;
        EXPECT_TRUE(Near(got[id].Close, b.Close)) << cls << " " << who << " " << id << " " << got[id].Close << " "
                                                  << b.Close;
      }
    }
  }

  // reconciliation: per partner and side, documents only
  {
    const ro::TBalanceMap want =
        ro::PartnersIn(zCompany, zBook, s, e, {102, 103, 107, 122, 123, 202, 203, 207, 222, 223});
    std::map<std::string, ro::TBalance> got;
    for (const ISuperObject& r : Read("TRPRRecnDB", RangeQuery("SR.fns_Date", zRange))) {
      // One report holds both sides here, so the side is part of the key, in the same form as the
      // oracle's.
      const std::string key = r.S("cn_ID") + "/" + r.S("收支方向");
      if (r.S("单据类型") == "期初") got[key].Open = r.D("余额");
      got[key].Close = r.D("余额");
    }
    for (const auto& [key, b] : want) {
      EXPECT_TRUE(Near(got[key].Open, b.Open)) << "reconciliation opening " << who << " " << key << " "
                                               << got[key].Open << " " << b.Open;
      EXPECT_TRUE(Near(got[key].Close, b.Close)) << "reconciliation " << who << " " << key << " " << got[key].Close
                                                 << " " << b.Close;
    }
  }

  // other income and expense per subject
  {
    // TBalance serves as a plain pair here: Open holds the income of a subject, Close its expense.
    const ro::TBalanceMap want = ro::OtherIn(zCompany, zBook, s, e);
    std::map<std::string, ro::TBalance> got;
    for (const ISuperObject& r : Read("TROtherDetDB", RangeQuery("Fn.fn_Date", zRange))) {
      // The report names the subject while the oracle goes by its id, so the name is looked up;
      // this needs names that are unique in s_sbjcode.
      const std::string sbj =
          SQLiteDB->QueryRow("SELECT sc_ID AS I FROM s_sbjcode WHERE sc_Name = ?", {TSqlArg(r.S("收支项目"))})
              .S("I");
      got[sbj].Open += r.D("收入金额");
      got[sbj].Close += r.D("支出金额");
    }
    // Compared before got[sbj] below can add subjects that the report lacks.
    EXPECT_EQ(got.size(), want.size()) << "other income and expense " << who;
    for (const auto& [sbj, b] : want) {
      EXPECT_TRUE(Near(got[sbj].Open, b.Open)) << "income " << who << " " << sbj;
      EXPECT_TRUE(Near(got[sbj].Close, b.Close)) << "expense " << who << " " << sbj;
    }
  }
}

std::map<std::string, double> StatementBalances(const std::string& zClass) {
  std::map<std::string, double> last;
  // Asks without dates, so the statement covers all days. Each row overwrites the one before,
  // which leaves the partner's last balance; subtotal rows are skipped for that reason.
  for (const ISuperObject& r : Read(zClass, ISuperObject::Object()))
    if (r.S("单据类型") != "小计") last[r.S("cn_ID")] = r.D("余额");
  return last;
}

void ExpectStatementsArePosted(long long zCompany, long long zBook) {
  const std::string company = " AND UserCode = " + std::to_string(zCompany);
  // Partners with valid entries of type 504 or 604 in this book; their balances are not compared
  // with the posted ones.
  std::set<std::string> advanced;
  for (const ISuperObject& r : SQLiteDB->ExecQry("SELECT DISTINCT HEX(fc_CustID) AS C FROM f_customer WHERE "
                                                 "fc_TypeID IN (504, 604) AND State = 1" + company +
                                                 " AND AccBookID = " + std::to_string(zBook)))
    advanced.insert(r.S("C"));
  // The P statement belongs to cn_FcAP and the R statement to cn_FcAR.
  for (const auto& [cls, field] : std::map<std::string, std::string>{{"TRPayRecDB_P", "cn_FcAP"}, {"TRPayRecDB_R", "cn_FcAR"}}) {
    // Not const, because last[] adds 0 for a partner without a statement, whose posted balance
    // must then be 0 as well.
    std::map<std::string, double> last = StatementBalances(cls);
    size_t checked = 0;
    for (const ISuperObject& c :
         SQLiteDB->ExecQry("SELECT HEX(cn_ID) AS ID, " + field + " AS B FROM c_customer WHERE State = 1" + company)) {
      if (advanced.count(c.S("ID"))) continue;
      EXPECT_TRUE(Near(last[c.S("ID")], c.D("B"))) << cls << " " << c.S("ID") << " " << last[c.S("ID")] << " "
                                                   << field << " " << c.D("B");
      ++checked;
    }
    // Without this the check would pass when no partner was left to compare.
    EXPECT_GT(checked, 0u) << cls;
  }
}

}  // namespace reportchecks
