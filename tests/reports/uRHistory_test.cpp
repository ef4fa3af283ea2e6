// Every report over two months of one book, written through the real routes
// in a book that audits by hand, with the monthly closing of January done
// through the stand-in server between the months: each report family agrees
// with the report oracle over a table of ranges, the closing changes no
// figure of any report, and February opens where January closed.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "funds/FundsFixture.h"
#include "funds/uFundsRoutes.h"
#include "reports/uReportBase.h"
#include "reports/uReportsRoutes.h"
#include "stock/CheckoutServer.h"
#include "stock/StockOracle.h"
#include "support/FundsOracle.h"
#include "support/ReportChecks.h"
#include "support/ReportHistory.h"
#include "support/ReportOracle.h"

using namespace checkoutfx;
namespace rc = reportchecks;

namespace {

// How many documents the history writes besides the opening purchases; the
// fund documents and the deliveries and returns made from orders come on top.
constexpr int kDocs = 1500;

class ReportHistoryClosing : public CheckoutServer {
 protected:
  void SetUp() override { Open(true); }  // the book audits by hand

  // The reads of January: every report class over January, a part of it and
  // one day, or at January's end and a day within it when it takes no range.
  static std::vector<std::pair<std::string, ISuperObject>> JanuaryReads() {
    std::vector<std::pair<std::string, ISuperObject>> reads;
    for (const std::string& cls : ReportRegistry().Names()) {
      const std::vector<std::string> dates = ReportRegistry().Create(cls)->DateFields();
      if (dates.empty()) {
        for (const char* e : {"2026-01-31", "2026-01-15"}) {
          ISuperObject q = ISuperObject::Object();
          q.SetS("EDate", e);
          reads.push_back({cls, q});
        }
        continue;
      }
      for (const rc::TRange& rg : {rc::TRange{"2026-01-01", "2026-01-31"}, rc::TRange{"2026-01-05", "2026-01-20"},
                                   rc::TRange{"2026-01-15", "2026-01-15"}}) {
        reads.push_back({cls, rc::RangeQuery(dates.front().c_str(), rg)});
        if (cls == "TRPPayDB" || cls == "TRCPayDB") {  // the settled documents too
          ISuperObject all = rc::RangeQuery(dates.front().c_str(), rg);
          all.SetS("SelID", "2");
          reads.push_back({cls, all});
        }
      }
    }
    return reads;
  }

  // The rows as text, one a line, numbers to 6 decimals (the residuals of
  // settlements are kept to 0.000001; a round trip through the server may
  // drop what lies below).
  static std::string Figures(const ISuperObject& rows) {
    std::string out;
    for (const ISuperObject& r : rows) {
      for (const auto& [k, v] : r.Members()) {
        out += k + "=";
        if (v.DataType() == stDouble || v.DataType() == stCurrency || v.DataType() == stInt) {
          char b[48];
          std::snprintf(b, sizeof b, "%.6f", r.D(k) == 0 ? 0.0 : r.D(k));
          out += b;
        } else {
          out += r.S(k);
        }
        out += " ";
      }
      out += "\n";
    }
    return out;
  }
  static std::string FirstDifference(const std::string& a, const std::string& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const size_t from = a.rfind('\n', i) == std::string::npos ? 0 : a.rfind('\n', i) + 1;
    return "before: " + a.substr(from, a.find('\n', i) - from) + "\nafter:  " +
           b.substr(from, b.find('\n', i) - from);
  }

  // Per key (zKey members joined), the figure zFigure of the first row of
  // zKind ("期初") or of the last row not of zSkip ("小计").
  static std::map<std::string, double> FirstOf(const ISuperObject& rows, const std::vector<const char*>& zKey,
                                               const char* zFigure, const std::string& zKind) {
    std::map<std::string, double> out;
    for (const ISuperObject& r : rows) {
      if (r.S("单据类型") != zKind) continue;
      std::string k;
      for (const char* m : zKey) k += r.S(m) + "/";
      if (!out.count(k)) out[k] = r.D(zFigure);
    }
    return out;
  }
  static std::map<std::string, double> LastOf(const ISuperObject& rows, const std::vector<const char*>& zKey,
                                              const char* zFigure) {
    std::map<std::string, double> out;
    for (const ISuperObject& r : rows) {
      if (r.S("单据类型") == "小计") continue;
      std::string k;
      for (const char* m : zKey) k += r.S(m) + "/";
      out[k] = r.D(zFigure);
    }
    return out;
  }
};

}  // namespace

TEST_F(ReportHistoryClosing, EveryReportAgreesWithTheOracleOverTwoMonthsAndTheClosingChangesNothing) {
  RegisterFundsRoutes();
  RegisterReportsRoutes();
  const long long co = UserMainDB->E_ID(), bk = UserMainDB->B_ID();
  const auto started = std::chrono::steady_clock::now();

  reporthistory::TOptions opt;
  opt.FirstDay = "2026-01-01";
  opt.Days = 59;        // January and February
  opt.SecondFrom = 31;  // February is written after January's closing
  opt.Docs = kDocs;
  opt.Funds = true;
  opt.ByHand = true;
  opt.Others = {{co + 1, bk}, {co, bk + 1}};
  int advances = 0;
  opt.Advance = [&](int type, double amount, const std::string& cust, const std::string& date, const std::string& acc,
                    const std::string& guy) {
    fundsfx::PutAdvance(NewRecordID(), type, amount, cust, date, "YF" + std::to_string(++advances), acc, guy);
  };

  // the closing of January: every report reads the same before and after it
  std::vector<std::pair<std::string, ISuperObject>> reads;
  std::vector<std::string> before;
  bool closed = false;
  opt.Between = [&] {
    // what the postings stored agrees with their own oracles (before the
    // copies under the other books are written)
    EXPECT_EQ(StockDiff(), "");
    {
      TFundsOracle o(*SQLiteDB);
      EXPECT_EQ(TFundsOracle::Diff(o.Expected(), o.Stored()), "");
    }
    reads = JanuaryReads();
    for (const auto& [cls, q] : reads) before.push_back(Figures(rc::Read(cls, q)));
    Sync();
    TMonthlyCheckoutC c = Conditions();
    ASSERT_TRUE(c.IsCheckout()) << Text(c.ListData());
    ServerSync = nullptr;  // uploads go through Sync() alone
    ASSERT_TRUE(c.Start());
    ASSERT_EQ(UserMainDB->B_PerNow(), kFeb);
    for (size_t i = 0; i < reads.size(); ++i) {
      const std::string after = Figures(rc::Read(reads[i].first, reads[i].second));
      EXPECT_TRUE(after == before[i]) << reads[i].first << " " << reads[i].second.AsJSon() << " reads otherwise\n"
                                      << FirstDifference(before[i], after);
    }
    closed = true;
  };
  const reporthistory::THistory h = reporthistory::Seed(opt);
  SCOPED_TRACE("history seed " + std::to_string(h.Seed));
  const double seeded = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  ASSERT_TRUE(closed);
  EXPECT_TRUE(h.Refused.empty()) << h.Refused.size() << " refused, the first: " << h.Refused.front();
  EXPECT_GE(reads.size(), 30u * 2);
  EXPECT_GE(h.Documents, 2000);
  EXPECT_FALSE(h.Unaudited.empty());
  EXPECT_FALSE(h.DeletedInvoice.empty());
  // the kinds of documents the history is about, posted in this book
  for (const int type : {101, 102, 103, 104, 122, 123, 201, 202, 203, 204, 222, 223, 299, 301, 501, 502, 504, 601,
                         602, 603, 604}) {
    const std::string sql = type < 300 ? "SELECT COUNT(*) AS N FROM m_stockrecord WHERE sr_TypeID = "
                                       : "SELECT COUNT(*) AS N FROM f_finance WHERE fn_TypeID = ";
    EXPECT_GT(SQLiteDB->GetValueI(sql + std::to_string(type) + " AND UserCode = " + std::to_string(co) +
                                      " AND AccBookID = " + std::to_string(bk),
                                  "N"),
              0)
        << type;
  }
  // every stock document is written to the other company and book too
  const auto docsOf = [](long long c, long long b) {
    return SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM m_stockrecord WHERE UserCode = " + std::to_string(c) +
                                   " AND AccBookID = " + std::to_string(b), "N");
  };
  EXPECT_GE(docsOf(co, bk), 1900);
  for (const auto& [oc, ob] : opt.Others) EXPECT_EQ(docsOf(oc, ob), docsOf(co, bk)) << oc << "/" << ob;

  // every report family against the oracle, over the table of ranges
  const std::vector<rc::TRange> ranges = {
      {"2026-01-01", ""},            // the whole history up to today
      {"2026-01-05", "2026-01-20"},  // inside January
      {"2026-02-03", "2026-02-25"},  // inside February
      {"2026-01-20", "2026-02-10"},  // across the closing
      {"2026-01-15", "2026-01-15"},  // one day
      {"2026-01-01", "2026-01-31"},  // the whole of January (its movements as kept by month)
      {"2026-02-10", "2026-01-20"},  // backwards
      {"", ""},                      // no date
  };
  for (const rc::TRange& rg : ranges) {
    SCOPED_TRACE(rg.S + " .. " + rg.E);
    rc::ExpectStock(co, bk, rg);
    rc::ExpectLines(co, bk, rg);
    rc::ExpectSettle(co, bk, rg);
    rc::ExpectFunds(co, bk, rg);
  }
  rc::ExpectStockIsPosted();
  rc::ExpectStatementsArePosted(co, bk);

  // February opens where January closed: stock, money accounts, partners
  const auto jan = [](const char* f) { return rc::RangeQuery(f, {"2026-01-01", "2026-01-31"}); };
  const auto feb = [](const char* f) { return rc::RangeQuery(f, {"2026-02-01", "2026-02-28"}); };
  {
    ISuperObject at = ISuperObject::Object();
    at.SetS("EDate", "2026-01-31");
    std::map<std::string, std::pair<double, double>> closing;
    for (const ISuperObject& r : rc::Read("TRInvBalanDB", at))
      closing[r.S("c_ID") + "/" + r.S("dp_ID")] = {r.D("数量"), r.D("金额")};
    const ISuperObject sum = rc::Read("TRInvDRSumDB", feb("SR.sr_Date"));
    EXPECT_GT(sum.Length(), 10u);
    for (const ISuperObject& r : sum) {
      const std::string k = r.S("c_ID") + "/" + r.S("dp_ID");
      EXPECT_NEAR(r.D("期初数量"), closing[k].first, 1e-6) << k;
      EXPECT_NEAR(r.D("期初金额"), closing[k].second, 1e-6) << k;
    }
  }
  const struct {
    const char* Class;
    const char* DateF;
    std::vector<const char*> Key;
  } chains[] = {
      {"TRTranDB", "Fn.fn_Date", {"fa_ID"}},
      {"TRPayRecDB_R", "FC.fc_Date", {"cn_ID"}},
      {"TRPayRecDB_P", "FC.fc_Date", {"cn_ID"}},
      {"TRPRRecnDB", "SR.fns_Date", {"cn_ID", "收支方向"}},
  };
  for (const auto& c : chains) {
    std::map<std::string, double> closing = LastOf(rc::Read(c.Class, jan(c.DateF)), c.Key, "余额");
    // the journal's opening rows name their account as fne_FnAccID
    std::vector<const char*> openKey = c.Key;
    if (std::string(c.Class) == "TRTranDB") openKey = {"fne_FnAccID"};
    const std::map<std::string, double> opening = FirstOf(rc::Read(c.Class, feb(c.DateF)), openKey, "余额", "期初");
    EXPECT_FALSE(opening.empty()) << c.Class;
    for (const auto& [k, v] : opening) EXPECT_NEAR(v, closing[k], 0.000002) << c.Class << " " << k;
  }

  const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("report history: %d documents (%zu stock documents saved), %zu lines; written in %.1f s, all in %.1f s\n",
              h.Documents, h.Saved.size(),
              static_cast<size_t>(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM m_stockrecorde WHERE UserCode = " +
                                                          std::to_string(co) + " AND AccBookID = " + std::to_string(bk),
                                                      "N")),
              seeded, total);
}
