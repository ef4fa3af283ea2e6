// The settlement, profit, invoice and order-arrival reports on a copy of the
// shipped database: documents saved and posted through the stock routes,
// read through the report route as the report pages read them.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "masterdata/uCustP.h"
#include "reports/uRInvOverdueDB.h"
#include "reports/uRPayDB.h"
#include "reports/uRProfitDB.h"
#include "reports/uReportBase.h"
#include "reports/uReportsRoutes.h"
#include "stock/SaveFixture.h"
#include "support/FundsOracle.h"
#include "support/ReportChecks.h"
#include "support/ReportHistory.h"
#include "support/ReportOracle.h"

using namespace savefx;
namespace ro = reportoracle;

namespace {

class SettleReports : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    RegisterReportsRoutes();
  }
  // Saves and audits a document; zEdit completes the request first.
  std::string Save(int type, const std::string& cust, const std::vector<TLine>& lines,
                   const std::vector<TEntry>& entries = {},
                   const std::function<void(const ISuperObject&)>& zEdit = nullptr) {
    const std::string id = NewRecordID();
    ISuperObject req = Doc(type, id, Day(0), cust, lines, entries);
    if (zEdit) zEdit(req);
    req.SetI(reqkey::IsAudit, 1);
    const ISuperObject ans = Run("ExSave", req);
    EXPECT_TRUE(Ok(ans)) << type << " " << ans.AsJSon();
    return id;
  }
  static ISuperObject Read(const std::string& cls, const ISuperObject& q = ISuperObject()) {
    ISuperObject qq = q ? q.Clone() : ISuperObject::Object();
    qq.SetS("Class", cls);
    ISuperObject rows = DataPostEx.Exe("ReportDB", "ExReadList", qq, false, false);
    EXPECT_TRUE(rows.IsArray()) << cls << " " << rows.AsJSon();
    return rows.IsArray() ? rows : ISuperObject::Array();
  }
  static ISuperObject Q(std::initializer_list<std::pair<const char*, std::string>> kv) {
    ISuperObject q = ISuperObject::Object();
    for (const auto& [k, v] : kv) q.SetS(k, v);
    return q;
  }
  // The row whose member zKey is zValue (null when none).
  static ISuperObject Find(const ISuperObject& rows, const char* zKey, const std::string& zValue) {
    for (const ISuperObject& r : rows)
      if (r.S(zKey) == zValue) return r;
    return ISuperObject();
  }
  static int Count(const ISuperObject& rows, const char* zKey, const std::string& zValue) {
    int n = 0;
    for (const ISuperObject& r : rows) n += r.S(zKey) == zValue ? 1 : 0;
    return n;
  }
  // The seeded history with settlements on top: part paid, 0.4 left, paid
  // in full, with discount and expenses, and a purchase paid in part.
  reporthistory::THistory SeedSettled() {
    reporthistory::TOptions opt;
    opt.FirstDay = TFun::DateToStrA(OpenFrom());
    reporthistory::THistory h = reporthistory::Seed(opt);
    Save(203, kCust, {{Id('E', 1), kCm1, 1, 1000}}, {{2201, 20}, {2101, 50}, {2301, 485}});
    Save(203, kCust, {{Id('E', 2), kCm1, 1, 100}}, {{2301, 99.6}});
    Save(203, kCust, {{Id('E', 3), kCm1, 1, 100}}, {{2301, 100}});
    Save(103, kSupp, {{Id('B', 1), kCm1, 1, 100}}, {{1301, 60}});
    return h;
  }
  // The oracle of the settlement report's rows: the settled-document view's
  // rows (its own sub-selects for every sum) under zWhere, completed member
  // for member as the report completes them; each row's JSON text by its id.
  static std::map<std::string, std::string> ViewRows(const TReportSql& zWhere) {
    const ISuperObject want = SQLiteDB->Query(
        std::string("SELECT HEX(SR.fns_SRID) AS sr_SRID, SR.fns_TypeID AS sr_TypeID, SR.fns_TypeNM AS sr_TypeNM,"
                    " SR.fns_Code AS sr_Code, SR.fns_Date AS sr_Date, SR.fns_SRBrief AS sr_Brief, SR.AffltID AS AffltID,"
                    " SR.fns_SRAffltNM AS AffltNM, SR.re_Refund AS re_Refund, SR.re_RP AS re_RP,"
                    " HEX(SR.sr_CustID) AS sr_CustID, CU.cn_CoName AS cn_CoName, CU.cn_Name AS cn_Name,"
                    " CT.ct_Name AS 类别, IFNULL(SR.fns_Amount, 0) AS Amount, IFNULL(SR.fns_AmountE, 0) AS AmountE,"
                    " IFNULL(SR.fns_AmountD, 0) AS AmountD, IFNULL(SR.fns_AmountY, 0) AS AmountY FROM ") +
            TSqlMerge::T(diSRFPay_V) + " AS SR INNER JOIN " + TSqlMerge::T(diCust) +
            " AS CU ON CU.cn_ID = SR.sr_CustID LEFT JOIN " + TSqlMerge::T(diType) +
            " AS CT ON CT.ct_ID = CU.cn_TypeID" + zWhere.Text,
        zWhere.Args);
    auto number = [](const ISuperObject& v) { return ISuperObject::Double(v.AsDouble()); };
    std::map<std::string, std::string> wantRows;
    for (const ISuperObject& r : want) {
      const double amount = r.D("Amount"), paid = r.D("AmountY"), due = amount + r.D("AmountE") - r.D("AmountD");
      r.AddMember("cn_ID", r.O("sr_CustID"));
      r.AddMember("往来单位", ISuperObject::String(GetCustNM(r)));
      r.AddMember("应结金额", ISuperObject::Double(due));
      r.AddMember("未结金额", ISuperObject::Double(due - paid));
      r.AddMember("单据金额", number(r.O("Amount")));
      r.AddMember("费用金额", number(r.O("AmountE")));
      r.AddMember("折扣金额", number(r.O("AmountD")));
      r.AddMember("已结金额", number(r.O("AmountY")));
      r.AddMember("结款比率", ISuperObject::Double(TFun::RoundFloatEx(TFun::Divided(paid, due, 4) * 100, 2)));
      r.AddMember("概略", r.O("sr_Brief"));
      r.AddMember("单号", r.O("sr_Code"));
      r.AddMember("日期", r.O("sr_Date"));
      r.AddMember("单据类型", r.O("sr_TypeNM"));
      wantRows[r.S("sr_SRID")] = r.AsJSon();
    }
    return wantRows;
  }
  // The report's rows, each one's JSON text by its id; expects them ordered
  // by date and code.
  static std::map<std::string, std::string> OrderedRows(const ISuperObject& zGot) {
    std::map<std::string, std::string> gotRows;
    std::string lastDate, lastCode;
    for (const ISuperObject& r : zGot) {
      EXPECT_FALSE(r.S("sr_Date") < lastDate || (r.S("sr_Date") == lastDate && r.S("sr_Code") < lastCode))
          << r.S("sr_Code");
      lastDate = r.S("sr_Date");
      lastCode = r.S("sr_Code");
      gotRows[r.S("sr_SRID")] = r.AsJSon();
    }
    return gotRows;
  }
  static std::string Hex(const std::string& id) {
    std::string h = id;
    for (char& c : h) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return h;
  }
};

// A sale of 1,000 with expenses 20, discount 50 and 485 received: due 970,
// open 485, half settled; a document with 0.4 open stays listed, a settled
// one only under "全部单据"; a 223 return is listed on the sales side.
TEST_F(SettleReports, SettlementByDocument) {
  const std::string sale = Save(203, kCust, {{Id('E', 1), kCm1, 10, 1000}}, {{2201, 20}, {2101, 50}, {2301, 485}});
  const std::string almost = Save(203, kCust, {{Id('E', 2), kCm1, 1, 100}}, {{2301, 99.6}});
  const std::string paid = Save(203, kCust, {{Id('E', 3), kCm1, 1, 100}}, {{2301, 100}});
  const std::string back = Save(223, kCust, {{Id('E', 4), kCm1, 1, 30}});

  const ISuperObject open = Read("TRCPayDB");
  struct TCase {
    std::string ID;
    bool Listed;
    double Due, Open, Rate;
  } cases[] = {
      {sale, true, 970, 485, 50},
      {almost, true, 100, 0.4, 99.6},
      {paid, false, 100, 0, 100},
      {back, true, 30, 30, 0},
  };
  for (const TCase& c : cases) {
    const ISuperObject r = Find(open, "sr_SRID", Hex(c.ID));
    ASSERT_EQ(static_cast<bool>(r), c.Listed) << c.ID;
    if (!r) continue;
    EXPECT_NEAR(r.D("应结金额"), c.Due, 1e-6) << c.ID;
    EXPECT_NEAR(r.D("未结金额"), c.Open, 1e-6) << c.ID;
    EXPECT_NEAR(r.D("结款比率"), c.Rate, 1e-6) << c.ID;
    EXPECT_EQ(r.S("往来单位").empty(), false);
  }
  const ISuperObject s = Find(open, "sr_SRID", Hex(sale));
  EXPECT_NEAR(s.D("费用金额"), 20, 1e-9);
  EXPECT_NEAR(s.D("折扣金额"), 50, 1e-9);
  EXPECT_NEAR(s.D("已结金额"), 485, 1e-9);
  EXPECT_EQ(s.I("re_Refund"), 1);
  EXPECT_EQ(Find(open, "sr_SRID", Hex(back)).I("re_Refund"), -1);
  // a row names its item's kind and its branch, as the reconciliation and
  // printed layouts read them
  EXPECT_EQ(s.S("re_RP"), "应收");
  EXPECT_TRUE(s.Find("AffltID") && s.Find("AffltNM"));

  // "显示" 2: every document, the settled one too; the purchase side has none of them
  const ISuperObject all = Read("TRCPayDB", Q({{"SelID", "2"}}));
  EXPECT_TRUE(Find(all, "sr_SRID", Hex(paid)));
  EXPECT_EQ(all.Length(), 4u);
  EXPECT_EQ(Read("TRPPayDB", Q({{"SelID", "2"}})).Length(), 0u);
}

// Profit per commodity: sales signed by the return sign, 201 orders left out,
// the document's discount and expenses spread over its lines exactly, the tax
// held in the amount.
TEST_F(SettleReports, ProfitByCommodity) {
  Save(103, kSupp, {{Id('B', 1), kCm1, 10, 3000}, {Id('B', 2), kCm2, 10, 100}});
  const double rate = 100.0 / 9;  // 500 holds 50 of tax
  Save(203, kCust, {{Id('E', 1), kCm1, 1, 500}}, {{2201, 10}, {2101, 40}},
       [&](const ISuperObject& req) { req.O(reqkey::SRE).At(0).SetD("sre_Tax", rate); });
  ISuperObject rows = Read("TRProfitDB");
  ASSERT_EQ(rows.Length(), 1u) << rows.AsJSon();
  ISuperObject r = rows.At(0);
  EXPECT_NEAR(r.D("销售金额"), 500, 1e-6);
  EXPECT_NEAR(r.D("税额"), 50, 1e-6);
  EXPECT_NEAR(r.D("费用分摊"), 10, 1e-6);
  EXPECT_NEAR(r.D("折扣分摊"), 40, 1e-6);
  EXPECT_NEAR(r.D("成本金额"), 300, 1e-6);
  EXPECT_NEAR(r.D("小计"), 400, 1e-6);
  EXPECT_NEAR(r.D("利润"), 100, 1e-6);
  EXPECT_EQ(r.S("利润率"), "20.00%");

  // an order is no sale; a 223 return lowers the profit
  Save(201, kCust, {{Id('E', 11), kCm1, 5, 2500}});
  EXPECT_NEAR(Read("TRProfitDB").At(0).D("销售数量"), 1, 1e-9);
  Save(223, kCust, {{Id('E', 13), kCm1, 1, 500}});
  r = Read("TRProfitDB").At(0);
  EXPECT_NEAR(r.D("销售数量"), 0, 1e-9);
  EXPECT_NEAR(r.D("销售金额"), 0, 1e-6);
  EXPECT_LT(r.D("利润"), 100 - 1e-6);

  // three lines share a discount of 10 exactly, whatever the filter keeps
  Save(203, kCust, {{Id('E', 5), kCm2, 1, 100}, {Id('E', 6), kCm2, 1, 100}, {Id('E', 7), kCm1, 1, 100}}, {{2101, 10}});
  rows = Read("TRProfitDB");
  double d = 0;
  for (const ISuperObject& x : rows) d += x.D("折扣分摊");
  EXPECT_NEAR(d, 40 + 10, 1e-9);
  const ISuperObject cm2 = Read("TRProfitDB", Q({{"CustIdx", "2"}, {"CustID", kCm2}}));
  ASSERT_EQ(cm2.Length(), 1u);
  EXPECT_NEAR(cm2.At(0).D("折扣分摊"), 6.66, 1e-9);
}

TEST(ProfitShares, SpreadAddsUpExactly) {
  struct TCase {
    double Total;
    std::vector<double> Weights;
    std::vector<double> Shares;
  } cases[] = {
      {10, {1, 1, 1}, {3.33, 3.33, 3.34}},
      {50, {1000}, {50}},
      {0.05, {1, 1}, {0.03, 0.02}},
      {7, {0, 0}, {7, 0}},
      {9, {2, 1, 0}, {6, 3, 0}},
  };
  for (const TCase& c : cases) {
    const std::vector<double> s = TRProfitDB::Spread(c.Total, c.Weights);
    ASSERT_EQ(s.size(), c.Shares.size());
    double sum = 0;
    for (size_t i = 0; i < s.size(); ++i) {
      EXPECT_NEAR(s[i], c.Shares[i], 1e-9) << c.Total << " #" << i;
      sum += s[i];
    }
    EXPECT_NEAR(sum, c.Total, 1e-9) << c.Total;
  }
  // every rate with two places, so that rates in one column read alike
  EXPECT_EQ(TRProfitDB::RateText(100, 500), "20.00%");
  EXPECT_EQ(TRProfitDB::RateText(1, 8), "12.50%");
  EXPECT_EQ(TRProfitDB::RateText(4, 9), "44.44%");
  EXPECT_EQ(TRProfitDB::RateText(5, 0), "0.00%");
  EXPECT_EQ(TRProfitDB::RateText(-0.00001, 100), "0.00%");
}

// The invoice check counts valid lines of valid invoices only; the supplier
// variant keeps the purchase side and ignores an invoice number.
TEST_F(SettleReports, InvoiceCheck) {
  const std::string buy = Save(103, kSupp, {{Id('B', 1), kCm1, 10, 300}});
  const std::string sale = Save(203, kCust, {{Id('E', 1), kCm1, 2, 200}});
  const std::string kept = Id('F', 5), gone = Id('F', 6);
  Put(diInvoice, R"({"mi_ID":")" + kept + R"(","mi_Code":"FP001","mi_Money":200,"mi_Type":2,"State":1})");
  Put(diInvoice, R"({"mi_ID":")" + gone + R"(","mi_Code":"FP002","mi_Money":300,"mi_Type":1,"State":0})");
  Put(diInvoiceE, R"({"mie_ID":")" + kept + R"(","mie_SRID":")" + sale + R"(","mie_Money":150,"mie_Type":1,"State":1})");
  Put(diInvoiceE, R"({"mie_ID":")" + gone + R"(","mie_SRID":")" + buy + R"(","mie_Money":300,"mie_Type":1,"State":1})");

  const ISuperObject rows = Read("TRIvcChecksDB");
  ASSERT_EQ(rows.Length(), 2u) << rows.AsJSon();
  const ISuperObject s = Find(rows, "fns_SRID", Hex(sale)), b = Find(rows, "fns_SRID", Hex(buy));
  ASSERT_TRUE(s && b);
  EXPECT_NEAR(s.D("开票金额"), 150, 1e-9);
  EXPECT_NEAR(s.D("已开票额"), 150, 1e-9);
  EXPECT_EQ(s.S("发票号"), "FP001");
  EXPECT_EQ(s.S("发票类型"), "增票");
  EXPECT_EQ(s.S("明细类别"), "商品发票");
  // the deleted invoice is gone
  EXPECT_NEAR(b.D("已开票额"), 0, 1e-9);
  EXPECT_EQ(b.S("发票号"), "");

  struct TCase {
    const char* Class;
    ISuperObject Query;
    std::vector<std::string> Docs;
  } cases[] = {
      {"TRIvcChecksDB", Q({{"SelID", "1"}}), {buy}},
      {"TRIvcChecksDB", Q({{"SelID", "2"}}), {sale}},
      {"TRIvcChecksDB", Q({{"Code", "FP0"}}), {sale}},
      {"TRIvcChecksDB", Q({{"Code", "FP002"}}), {}},
      {"TRSuppIvcDB", Q({{"Code", "FP0"}}), {buy}},
      {"TRSuppIvcDB", Q({{"SelID", "2"}}), {buy}},
  };
  for (const TCase& c : cases) {
    const ISuperObject got = Read(c.Class, c.Query);
    std::vector<std::string> ids;
    for (const ISuperObject& r : got) ids.push_back(r.S("fns_SRID"));
    std::vector<std::string> want;
    for (const std::string& d : c.Docs) want.push_back(Hex(d));
    EXPECT_EQ(ids, want) << c.Class << " " << c.Query.AsJSon();
  }
}

// Order arrival: each side lists its own orders, days late never below 0,
// the "发" wording for sales orders.
TEST_F(SettleReports, OrderArrival) {
  auto planned = [](const std::string& day) {
    return [day](const ISuperObject& req) { req.O(reqkey::SR).SetS("sr_ArDate", day); };
  };
  const std::string late = Save(101, kSupp, {{Id('E', 11), kCm1, 5, 50}}, {}, planned(Day(-10)));
  const std::string early = Save(201, kCust, {{Id('E', 12), kCm1, 4, 40}}, {}, planned(Day(5)));
  Save(102, kSupp, {{Id('B', 1), kCm1, 5, 50}}, {}, planned(Day(-10)));  // a delivery with a date: no order

  const ISuperObject p = Read("TRInvOverdueDB_P");
  ASSERT_EQ(p.Length(), 1u) << p.AsJSon();
  const ISuperObject r = p.At(0);
  EXPECT_EQ(r.I("DefDayNum"), 10);
  EXPECT_EQ(r.S("IsEnd"), "未到货");
  EXPECT_EQ(r.S("RecNum"), "0个");
  EXPECT_EQ(r.S("cn_Default"), "100.00%");  // every rate with two places

  const ISuperObject s = Read("TRInvOverdueDB_S");
  ASSERT_EQ(s.Length(), 1u) << s.AsJSon();
  EXPECT_EQ(s.At(0).I("DefDayNum"), 0);
  EXPECT_EQ(s.At(0).S("IsEnd"), "未发货");
  EXPECT_EQ(s.At(0).S("cn_Default"), "0.00%");
  (void)late;
  (void)early;

  struct TCase {
    std::string ArDate, RecDate;
    long long Days;
  } days[] = {{Day(-10), "", 10}, {Day(-10), Day(-4), 6}, {Day(0), Day(-5), 0}, {Day(5), "", 0}};
  for (const TCase& c : days) EXPECT_EQ(TRInvOverdueDB::DaysLate(c.ArDate, c.RecDate), c.Days) << c.ArDate;
}

// Deliveries against an order line: what came, how often, the state, and
// the "IsEnd" choice of the page; the delivery itself is no order.
TEST_F(SettleReports, ArrivalFollowsTheDeliveriesOfEachOrderLine) {
  auto planned = [](const std::string& day) {
    return [day](const ISuperObject& req) { req.O(reqkey::SR).SetS("sr_ArDate", day); };
  };
  const std::string part = Id('E', 21), whole = Id('E', 22);
  Save(101, kSupp, {{part, kCm1, 5, 50}}, {}, planned(Day(-10)));
  Save(101, kSupp, {{whole, kCm2, 3, 30}}, {}, planned(Day(-10)));
  Save(102, kSupp, {{Id('E', 23), kCm1, 2, 20, kDepotA, 1, kDepotB, part}});
  Save(102, kSupp, {{Id('E', 24), kCm2, 3, 30, kDepotA, 1, kDepotB, whole}});

  const ISuperObject rows = Read("TRInvOverdueDB_P");
  ASSERT_EQ(rows.Length(), 2u) << rows.AsJSon();
  struct TCase {
    std::string Commodity, RecNum, State;
    long long Count, Days;
  } cases[] = {{"螺丝", "2个", "部分到货", 1, 10}, {"螺母", "3只", "全部到货", 1, 10}};
  for (const TCase& c : cases) {
    ISuperObject r;
    for (const ISuperObject& x : rows)
      if (x.S("c_Name").find(c.Commodity) == 0) r = x;
    ASSERT_TRUE(r) << c.Commodity;
    EXPECT_EQ(r.S("RecNum"), c.RecNum) << c.Commodity;
    EXPECT_EQ(r.S("IsEnd"), c.State) << c.Commodity;
    EXPECT_EQ(r.I("RecCount"), c.Count) << c.Commodity;
    EXPECT_EQ(r.I("DefDayNum"), c.Days) << c.Commodity;
  }
  struct TEnd {
    const char* IsEnd;
    size_t Rows;
  } ends[] = {{"1", 1}, {"2", 1}, {"3", 1}, {"", 2}};
  for (const TEnd& e : ends) EXPECT_EQ(Read("TRInvOverdueDB_P", Q({{"IsEnd", e.IsEnd}})).Length(), e.Rows) << e.IsEnd;
  EXPECT_EQ(Read("TRInvOverdueDB_S").Length(), 0u);
}

// Over a seeded history with settlements and invoices (one of them
// deleted): every document's open amount is the residual of its item, the
// profit's sales and cost are the oracle's, the invoiced amounts count valid
// invoices only; the copies under another company and book never show.
TEST_F(SettleReports, EveryReportAgreesWithTheOraclesOnASeededHistory) {
  const reporthistory::THistory h = SeedSettled();
  SCOPED_TRACE("history seed " + std::to_string(h.Seed));
  ASSERT_TRUE(h.Refused.empty()) << h.Refused.front();
  // invoices over the first documents, the second one deleted
  ASSERT_GE(h.Saved.size(), 4u);
  Put(diInvoice, R"({"mi_ID":")" + Id('F', 5) + R"(","mi_Code":"FP1","mi_Money":10,"State":1})");
  Put(diInvoice, R"({"mi_ID":")" + Id('F', 6) + R"(","mi_Code":"FP2","mi_Money":10,"State":0})");
  for (size_t i = 0; i < 4; ++i)
    Put(diInvoiceE, R"({"mie_ID":")" + Id('F', i % 2 ? 6 : 5) + R"(","mie_SRID":")" + h.Saved[i] +
                        R"(","mie_Money":)" + std::to_string(5 + i) + R"(,"State":1})");

  // every document's open amount, the profit and the invoiced amounts over each range
  EXPECT_GT(Read("TRCPayDB", Q({{"SelID", "2"}})).Length() + Read("TRPPayDB", Q({{"SelID", "2"}})).Length(), 20u);
  EXPECT_GT(Read("TRIvcChecksDB").Length(), 20u);
  const std::string first = TFun::DateToStrA(OpenFrom());
  for (const reportchecks::TRange& rg : std::vector<reportchecks::TRange>{
           {"", ""}, {first, TodayText()}, {Day(0), Day(0)}, {TFun::DateToStrA(OpenFrom() + 3), TFun::DateToStrA(OpenFrom() + 12)}})
    reportchecks::ExpectSettle(1001, 1, rg);
}

// The settlement report reads the expenses, discount and settled sums of
// the book apart and completes its rows as they are read: its rows are,
// member for member, those of the settled-document view's own columns (its
// sums taken per document, whatever the book) completed as before, over a
// history with copies under other companies and books, voided and deleted
// documents, settlements in part and in full, returns and documents of 0.
TEST_F(SettleReports, EveryRowIsTheViewsRowCompletedOverASeededHistory) {
  const reporthistory::THistory h = SeedSettled();
  SCOPED_TRACE("history seed " + std::to_string(h.Seed));
  ASSERT_TRUE(h.Refused.empty()) << h.Refused.front();
  Save(203, kCust, {{Id('E', 4), kCm1, 1, 0}});
  Save(103, kSupp, {{Id('B', 2), kCm1, 1, 100}}, {{1201, 5}, {1301, 30}});
  Save(123, kSupp, {{Id('B', 3), kCm1, 1, 40}});
  const long long co = UserMainCtx()->E_ID(), bk = UserMainCtx()->B_ID();
  const struct {
    const char* Class;
    const char* Types;
  } sides[] = {{"TRCPayDB", "202, 203, 207, 222, 223"}, {"TRPPayDB", "102, 103, 107, 122, 123"}};
  for (const auto& side : sides) {
    const ISuperObject got = Read(side.Class, Q({{"SelID", "2"}}));
    TReportSql where(" WHERE SR.UserCode = ? AND SR.AccBookID = ? AND SR.State = 1 AND SR.sr_Auditing = 1"
                     " AND SR.sr_TypeID IN (" + std::string(side.Types) + ")");
    where.Args = {TSqlArg(co), TSqlArg(bk)};
    const std::map<std::string, std::string> wantRows = ViewRows(where);
    const std::map<std::string, std::string> gotRows = OrderedRows(got);
    EXPECT_GT(wantRows.size(), 10u) << side.Class;
    EXPECT_EQ(gotRows, wantRows) << side.Class;
  }
}

// The rows over a table of edge cases, each query read through the report
// and beside the view's rows under the report's own conditions: expenses in
// three entries whose sum depends on the order they are added, a document of
// 0 and one of a negative amount, a return, documents on either edge of the
// range and outside it, two partners (one with a company and a type) and a
// document whose partner was deleted (listed by neither), the supplier side
// beside the customer side, one day, an empty and a reversed range, one
// partner, open documents only.
TEST_F(SettleReports, RowsAreTheViewsRowsOverATableOfEdgeCases) {
  const std::string type = Id('D', 9), withCo = Id('A', 7), gone = Id('A', 8);
  Put(diType, R"({"ct_ID":")" + type + R"(","ct_Name":"批发"})");
  Put(diCust, R"({"cn_ID":")" + withCo + R"(","cn_Name":"乙","cn_CoName":"乙公司","cn_TypeID":")" + type +
                  R"(","cn_IsCust":1,"cn_IsSupp":1})");
  Put(diCust, R"({"cn_ID":")" + gone + R"(","cn_Name":"丙","cn_IsCust":1})");
  const int b = 5;  // the range's first day, days after the open period's first
  auto day = [](int d) { return TFun::DateToStrA(OpenFrom() + d); };
  auto on = [&](int d) {
    return [d, &day](const ISuperObject& req) { req.O(reqkey::SR).SetS("sr_Date", day(d)); };
  };
  const std::string s1 = Save(203, kCust, {{Id('E', 1), kCm1, 1, 1000}},
                              {{2201, 0.1}, {2201, 0.2}, {2201, 0.3}, {2101, 50}, {2301, 485}}, on(b));
  Save(203, withCo, {{Id('E', 2), kCm1, 1, 0}}, {}, on(b));
  Save(223, withCo, {{Id('E', 3), kCm1, 1, 30}}, {}, on(b + 1));
  const std::string negative = Save(203, kCust, {{Id('E', 4), kCm1, 1, 70}}, {}, on(b + 3));
  const std::string orphan = Save(203, gone, {{Id('E', 5), kCm1, 1, 40}}, {}, on(b + 2));
  Save(203, kCust, {{Id('E', 6), kCm1, 1, 25}}, {{2301, 25}}, on(b - 1));
  Save(203, withCo, {{Id('E', 7), kCm1, 1, 35}}, {{2301, 5}}, on(b + 4));
  const std::string p1 = Save(103, kSupp, {{Id('B', 1), kCm1, 1, 100}},
                              {{1201, 0.7}, {1201, 0.1}, {1201, 0.2}, {1101, 3}, {1301, 30}}, on(b + 3));
  Save(122, kSupp, {{Id('B', 2), kCm1, 1, 20}}, {}, on(b));
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diSR) + " SET sr_SumMoney = -12.5 WHERE HEX(sr_ID) = '" + Hex(negative) +
                    "'");
  SQLiteDB->ExecSql("DELETE FROM " + TSqlMerge::T(diCust) + " WHERE HEX(cn_ID) = '" + Hex(gone) + "'");

  const struct {
    const char* Class;
    TIntArr Types;
  } sides[] = {{"TRCPayDB", {202, 203, 207, 222, 223}}, {"TRPPayDB", {102, 103, 107, 122, 123}}};
  const struct {
    const char* What;
    std::string From, To, Cust;
    bool All;
  } cases[] = {
      {"every day", "", "", "", true},
      {"the range, edges in", day(b), day(b + 3), "", true},
      {"the range, open only", day(b), day(b + 3), "", false},
      {"one day", day(b), day(b), "", true},
      {"within the edges", day(b + 1), day(b + 2), "", true},
      {"an empty range", day(b + 20), day(b + 21), "", true},
      {"a reversed range", day(b + 3), day(b), "", true},
      {"one partner", "", "", withCo, true},
      {"one partner, open only", day(b), day(b + 4), kCust, false},
  };
  // the fixture shows what the cases are for
  const ISuperObject all = Read("TRCPayDB", Q({{"SelID", "2"}}));
  EXPECT_FALSE(Find(all, "sr_SRID", Hex(orphan)));
  const double added = 0.1 + 0.2 + 0.3;  // 0.6000000000000001, not 0.3 + 0.2 + 0.1
  EXPECT_EQ(Find(all, "sr_SRID", Hex(s1)).D("费用金额"), added);
  EXPECT_EQ(Find(all, "sr_SRID", Hex(negative)).D("单据金额"), -12.5);
  EXPECT_EQ(Find(Read("TRPPayDB", Q({{"SelID", "2"}})), "sr_SRID", Hex(p1)).D("费用金额"), 0.7 + 0.1 + 0.2);
  EXPECT_EQ(Find(all, "sr_SRID", Hex(s1)).S("类别"), "");
  const ISuperObject co = Find(all, "cn_ID", Hex(withCo));
  EXPECT_EQ(co.S("往来单位"), "乙-乙公司");
  EXPECT_EQ(co.S("类别"), "批发");
  // every case again once a type the report reads is of neither side: its
  // documents read the view's own sums, the others' are put in as before
  for (const bool twoSides : {true, false}) {
    if (!twoSides)
      SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diRecordno) + " SET re_SbjJS = 3000 WHERE re_ID IN (203, 122)");
    for (const auto& side : sides) {
      for (const auto& c : cases) {
        SCOPED_TRACE(std::string(side.Class) + ": " + c.What + (twoSides ? "" : ", a type of neither side"));
        ISuperObject q = ISuperObject::Object();
        if (!c.From.empty()) {
          q.SetS("DateF", "SR.fns_Date");
          q.SetS("SDate", c.From);
          q.SetS("EDate", c.To);
        }
        if (!c.Cust.empty()) q.SetS("CustID", c.Cust);
        if (c.All) q.SetS("SelID", "2");
        const ISuperObject got = Read(side.Class, q);
        const auto report = ReportRegistry().Create(side.Class);
        std::map<std::string, std::string> want =
            ViewRows(static_cast<const TRPayDB&>(*report).GetWhere(q, side.Types));
        // open only: a document stays while anything is open, however little
        for (auto it = want.begin(); !c.All && it != want.end();) {
          const bool open = std::fabs(ISuperObject::Parse(it->second).D("未结金额")) > 0.000002;
          it = open ? std::next(it) : want.erase(it);
        }
        EXPECT_EQ(OrderedRows(got), want);
      }
    }
  }
}

}  // namespace
