// The monthly closing against the stand-in server changes no figure of the
// stock reports nor of the line summaries' closing stock: every read of January gives the same rows after January
// is closed and February has moved on, and February opens on January's
// closing stock, although the rows of February are written in its period.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "reports/uReportsRoutes.h"
#include "stock/CheckoutServer.h"
#include "support/ReportOracle.h"

using namespace checkoutfx;

namespace {

ISuperObject Read(const std::string& cls, const std::string& json) {
  ISuperObject q = ISuperObject::Parse(json);
  q.SetS("Class", cls);
  const ISuperObject rows = DataPostEx.Exe("ReportDB", "ExReadList", q, false, false);
  EXPECT_TRUE(rows.IsArray()) << cls << " " << rows.AsJSon();
  return rows;
}

std::string Range(const std::string& s, const std::string& e) {
  return R"({"DateF":"SR.sr_Date","SDate":")" + s + R"(","EDate":")" + e + R"("})";
}
std::string At(const std::string& e) { return R"({"EDate":")" + e + R"("})"; }

class ReportClosing : public CheckoutServer {};

}  // namespace

TEST_F(ReportClosing, TheClosingChangesNoFigureAndFebruaryOpensOnJanuary) {
  RegisterReportsRoutes();
  ShortJanuary();
  CoverJanuary();
  Sync();
  const std::vector<std::pair<std::string, std::string>> reads = {
      {"TRInvBalanDB", At(kJanEnd)},
      {"TRInvBalanDB", At("2026-01-20")},
      {"TRInvDRSumDB", Range("2026-01-01", kJanEnd)},
      {"TRInvDRSumDB", Range("2026-01-16", kJanEnd)},
      {"TRInvDRDetailDB", Range("2026-01-10", kJanEnd)},
      // the line summaries with their closing stock
      {"TRPCmmSumDB", Range("2026-01-01", kJanEnd)},
      {"TRCCustSumDB", Range("2026-01-01", kJanEnd)},
      {"TRCCmmSumDB", Range("2026-01-16", kJanEnd)},
  };
  std::vector<std::string> before;
  for (const auto& [cls, q] : reads) {
    before.push_back(Read(cls, q).AsJSon());
    ASSERT_NE(before.back(), "[]") << cls << " " << q;
  }

  TMonthlyCheckoutC c = Conditions();
  ASSERT_TRUE(c.IsCheckout()) << Text(c.ListData());
  ServerSync = nullptr;  // uploads go through Sync() alone
  ASSERT_TRUE(c.Start());
  ASSERT_EQ(UserMainDB->B_PerNow(), kFeb);
  MustSave(Doc(102, Id('1', 3), "2026-02-03", kSupp, {{Id('E', 10), kCm1, 10, 150}}), "February purchase");
  MustSave(Doc(202, Id('2', 4), "2026-02-05", kCust, {{Id('E', 11), kCm1, 6, 120}}), "February sale");
  Sync();
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT AccPer AS P FROM m_stockrecorde WHERE sre_ID = x'" + Id('E', 11) + "'", "P"),
            kFeb);

  for (size_t i = 0; i < reads.size(); ++i)
    EXPECT_EQ(Read(reads[i].first, reads[i].second).AsJSon(), before[i]) << reads[i].first << " " << reads[i].second;

  // February's summary opens on January's closing and ends on the stock at its end
  const ISuperObject jan = Read("TRInvBalanDB", At(kJanEnd));
  const ISuperObject feb = Read("TRInvDRSumDB", Range("2026-02-01", "2026-02-28"));
  const reportoracle::TStockMap end = reportoracle::StockAt(UserMainDB->E_ID(), UserMainDB->B_ID(), "2026-02-28");
  ASSERT_GT(feb.Length(), 0u);
  for (const ISuperObject& r : feb) {
    const std::string k = r.S("c_ID") + "/" + r.S("dp_ID");
    double opening = 0, openingAmount = 0;
    for (const ISuperObject& b : jan)
      if (b.S("c_ID") + "/" + b.S("dp_ID") == k) {
        opening = b.D("数量");
        openingAmount = b.D("金额");
      }
    EXPECT_NEAR(r.D("期初数量"), opening, 1e-6) << k;
    EXPECT_NEAR(r.D("期初金额"), openingAmount, 1e-6) << k;
    EXPECT_NEAR(r.D("期末数量"), reportoracle::Of(end, k).Num, 1e-6) << k;
    EXPECT_NEAR(r.D("期末金额"), reportoracle::Of(end, k).Amount, 1e-6) << k;
  }
}
