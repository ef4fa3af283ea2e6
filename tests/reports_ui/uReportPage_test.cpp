// Report pages of the shipped catalogue on the business list page, offscreen,
// over documents saved and posted through the stock routes: the conditions
// the catalogue gives them, a read by the query button, the rows in the
// grid, returns drawn red. Pictures go to /tmp/png/rp/.

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "ReportPageTest.h"
#include "core/uMoneyText.h"
#include "support/ListPage.h"
#include "support/MainThreadLoop.h"

using namespace savefx;

namespace {

class ReportPage : public ReportPageTest {
 protected:
  // The page of a group after its set-up, read by its query button.
  TFrInvList* OpenAndQuery(int group) {
    TFrInvList* page = ShowListPage(group, 1280, 420, tabs);
    EXPECT_TRUE(PumpEventsUntil([&] { return page->InitIsRead() && ListReadsDone(page); }));
    EXPECT_TRUE(ClickQueryAndWait(page));
    return page;
  }
  // Row zRed is drawn red, row zPlain in the base colours.
  static void ExpectRedRow(TFrInvList* page, int zRed, int zPlain) {
    TCellBrush brush;
    TCellFont red, plain;
    page->PurList()->ListRoute().OnCellColor(page->PurList()->DataList().At(zRed), 0, brush, red);
    page->PurList()->ListRoute().OnCellColor(page->PurList()->DataList().At(zPlain), 0, brush, plain);
    EXPECT_EQ(red.Color, std::optional<uint32_t>(255u));
    EXPECT_FALSE(plain.Color.has_value());
  }
};

}  // namespace

TEST_F(ReportPage, TheStockBalancePageShowsWhatWasBoughtLessWhatWasSold) {
  Save(102, kSupp, {{.Cm = kCm1, .Num = 10, .Amount = 50}});
  Save(202, kCust, {{.Cm = kCm1, .Num = 3, .Amount = 27}});
  TFrInvList* page = OpenAndQuery(3101);
  ASSERT_EQ(Rows(page), 1) << Joined(tips.tips);
  EXPECT_EQ(Cell(page, "商品名称", 0), "螺丝-M3");
  EXPECT_EQ(Cell(page, "仓库", 0), "主仓");
  EXPECT_DOUBLE_EQ(page->PurList()->DataList().At(0).D("数量"), 7);
  EXPECT_DOUBLE_EQ(page->PurList()->DataList().At(0).D("金额"), 35);
  EXPECT_TRUE(tips.tips.empty()) << Joined(tips.tips);
  GrabPng(tabs.back(), QStringLiteral("rp"), QStringLiteral("3101_stock_balance.png"));
}

TEST_F(ReportPage, TheMovementDetailListsBothLinesAndAReturnInRed) {
  Save(102, kSupp, {{.Cm = kCm1, .Num = 10, .Amount = 50}});
  Save(202, kCust, {{.Cm = kCm1, .Num = 3, .Amount = 27}});
  Save(222, kCust, {{.Cm = kCm1, .Num = 1, .Amount = 9}});
  TFrInvList* page = OpenAndQuery(3102);
  ASSERT_EQ(Rows(page), 3) << Joined(tips.tips);
  EXPECT_EQ(Cell(page, "期末数量", 0), "10");
  EXPECT_EQ(Cell(page, "期末数量", 1), "7");
  EXPECT_EQ(Cell(page, "期末数量", 2), "8");
  // the return row is drawn red, the sale is not
  ExpectRedRow(page, 2, 1);
  EXPECT_TRUE(tips.tips.empty()) << Joined(tips.tips);
  GrabPng(tabs.back(), QStringLiteral("rp"), QStringLiteral("3102_movement_detail.png"));
}

TEST_F(ReportPage, TheCommodityLookupOfAMovementPageNarrowsToThatCommodity) {
  Save(102, kSupp, {{.Cm = kCm1, .Num = 10, .Amount = 50}, {.Cm = kCm2, .Num = 4, .Amount = 8}});
  Save(202, kCust, {{.Cm = kCm2, .Num = 1, .Amount = 3}});
  TFrInvList* page = OpenAndQuery(3102);
  ASSERT_EQ(Rows(page), 3) << Joined(tips.tips);
  // the page's one lookup kind is the commodity, sent as kind "1"
  auto* tip = dynamic_cast<TCustTip*>(page->InvObj()->CustCon());
  ASSERT_NE(tip, nullptr);
  tip->Init(kCm2, "螺母");
  ASSERT_TRUE(ClickQueryAndWait(page));
  EXPECT_EQ(page->PurList()->ListRoute().QryData().S("CustIdx"), "1");
  ASSERT_EQ(Rows(page), 2) << Joined(tips.tips);
  EXPECT_EQ(Cell(page, "商品名称", 0), "螺母");
  EXPECT_EQ(Cell(page, "期末数量", 1), "3");
  EXPECT_TRUE(tips.tips.empty()) << Joined(tips.tips);
  GrabPng(tabs.back(), QStringLiteral("rp"), QStringLiteral("3102_one_commodity.png"));
}

// The settlement, profit, arrival and invoice pages read by their query
// buttons: each shows its row under the catalogue's columns.
TEST_F(ReportPage, TheSettlementProfitArrivalAndInvoicePagesShowTheirRows) {
  ISuperObject sale = Doc(203, NewRecordID(), Day(0), kCust, {{.ID = Id('E', 1), .Cm = kCm1, .Num = 10, .Amount = 1000}},
                          {{2201, 20}, {2101, 50}, {2301, 485}});
  sale.SetI(reqkey::IsAudit, 1);
  ASSERT_TRUE(Ok(Run("ExSave", sale)));
  ISuperObject order = Doc(201, NewRecordID(), Day(0), kCust, {{.ID = Id('E', 2), .Cm = kCm1, .Num = 4, .Amount = 40}});
  order.O(reqkey::SR).SetS("sr_ArDate", Day(-10));
  order.SetI(reqkey::IsAudit, 1);
  ASSERT_TRUE(Ok(Run("ExSave", order)));
  Save(103, kSupp, {{.ID = Id('E', 3), .Cm = kCm1, .Num = 1, .Amount = 5}});  // the invoice pages start on purchases
  struct TCase {
    int Group;
    const char* Fld;
    const char* Text;
    const char* Png;
  } cases[] = {
      {2106, "未结金额", "485.00", "2106_settlement.png"},
      {2107, "利润率", "", "2107_profit.png"},
      {2108, "IsEnd", "未发货", "2108_delivery.png"},
      {6005, "CustNM", "李四", "6005_invoice_check.png"},
      {5003, "CustNM", "李四", "5003_supplier_invoices.png"},
  };
  for (const TCase& c : cases) {
    TFrInvList* page = OpenAndQuery(c.Group);
    ASSERT_EQ(Rows(page), 1) << c.Group << " " << Joined(tips.tips);
    if (*c.Text) EXPECT_EQ(Cell(page, c.Fld, 0), c.Text) << c.Group;
    EXPECT_TRUE(tips.tips.empty()) << c.Group << " " << Joined(tips.tips);
    GrabPng(tabs.back(), QStringLiteral("rp"), QString::fromUtf8(c.Png));
  }
}

TEST_F(ReportPage, TheSalesPagesSumUpTheSalesAndDrawAReturnRed) {
  Save(102, kSupp, {{.Cm = kCm1, .Num = 10, .Amount = 50}});
  Save(202, kCust, {{.Cm = kCm1, .Num = 3, .Amount = 27}});
  Save(223, kCust, {{.Cm = kCm1, .Num = 1, .Amount = 9}});
  // 销售汇总表(按商品): the return lowers the sale; the closing stock beside it
  TFrInvList* sum = OpenAndQuery(2103);
  ASSERT_EQ(Rows(sum), 1) << Joined(tips.tips);
  EXPECT_EQ(Cell(sum, "商品名称", 0), "螺丝-M3");
  EXPECT_EQ(Cell(sum, "数量", 0), "2");
  EXPECT_EQ(Cell(sum, "金额", 0), "18.00");
  EXPECT_EQ(Cell(sum, "期末库存", 0), "8");
  GrabPng(tabs.back(), QStringLiteral("rp"), QStringLiteral("2103_sales_by_commodity.png"));
  // 销售明细表: both lines, the return marked and drawn red
  TFrInvList* det = OpenAndQuery(2102);
  ASSERT_EQ(Rows(det), 2) << Joined(tips.tips);
  const ISuperObject rows = det->PurList()->DataList();
  const int ret = rows.At(0).I("re_Refund") < 0 ? 0 : 1;
  EXPECT_EQ(Cell(det, "单号", ret).rfind("退-", 0), 0u);
  ExpectRedRow(det, ret, 1 - ret);
  EXPECT_TRUE(tips.tips.empty()) << Joined(tips.tips);
  GrabPng(tabs.back(), QStringLiteral("rp"), QStringLiteral("2102_sales_detail.png"));
}

TEST_F(ReportPage, ThePurchaseOrderTrackingPageShowsWhatHasArrived) {
  // the lookup box of the page, with its two kinds (supplier, commodity)
  TCustTip::Register();
  struct TUnhook {
    ~TUnhook() {
      TInvListF::SetCustConMaker(nullptr);
      TBaseF::SetCustTipFactory(nullptr);
    }
  } unhook;
  const std::string orderLine = NewRecordID();
  Save(101, kSupp, {{.ID = orderLine, .Cm = kCm1, .Num = 10, .Amount = 50}});
  Save(102, kSupp, {{.Cm = kCm1, .Num = 4, .Amount = 20, .PurEID = orderLine}});
  TFrInvList* page = OpenAndQuery(1101);
  ASSERT_EQ(Rows(page), 1) << Joined(tips.tips);
  EXPECT_EQ(Cell(page, "订货数量", 0), "10");
  EXPECT_EQ(Cell(page, "发生数量", 0), "4");
  EXPECT_EQ(Cell(page, "状态", 0), "部分到货");
  EXPECT_TRUE(tips.tips.empty()) << Joined(tips.tips);
  GrabPng(tabs.back(), QStringLiteral("rp"), QStringLiteral("1101_purchase_order_tracking.png"));
}

TEST_F(ReportPage, TheReceivablesAndTheReconciliationPagesRunTheCustomersBalance) {
  Save(102, kSupp, {{.Cm = kCm1, .Num = 10, .Amount = 50}});
  Save(202, kCust, {{.Cm = kCm1, .Num = 3, .Amount = 27}});
  Save(222, kCust, {{.Cm = kCm1, .Num = 1, .Amount = 9}});
  // the statement: the sale raises, the return lowers, one subtotal
  TFrInvList* statement = OpenAndQuery(6103);
  ASSERT_EQ(Rows(statement), 3) << Joined(tips.tips);
  EXPECT_EQ(Cell(statement, "应收应付", 1), "-9.00");
  EXPECT_EQ(Cell(statement, "单据类型", 2), "小计");
  EXPECT_EQ(Cell(statement, "余额", 2), "18.00");
  GrabPng(tabs.back(), QStringLiteral("rp"), QStringLiteral("6103_receivables.png"));
  // the reconciliation: each side its own balance
  TFrInvList* recon = OpenAndQuery(4001);
  ASSERT_EQ(Rows(recon), 3) << Joined(tips.tips);
  EXPECT_EQ(Cell(recon, "收支方向", 0), "收");
  EXPECT_EQ(Cell(recon, "余额", 0), "27.00");
  EXPECT_EQ(Cell(recon, "余额", 1), "18.00");
  EXPECT_EQ(Cell(recon, "收支方向", 2), "付");
  EXPECT_EQ(Cell(recon, "余额", 2), "50.00");
  EXPECT_TRUE(tips.tips.empty()) << Joined(tips.tips);
  GrabPng(tabs.back(), QStringLiteral("rp"), QStringLiteral("4001_reconciliation.png"));
}

namespace {
const std::string kSerial = Id('C', 7), kBatch = Id('C', 8);
}  // namespace

// The pages as the owner sees them: with the columns valued at cost.
class OwnersReportPage : public ReportPage {
 protected:
  void SignedOn() override { SignOnAsOwner(); }
};

// The money columns of the report pages (the rows are keyed by the columns'
// captions) show amounts and unit prices with the book's places, as the
// stored members do: 12.50 is neither 12.5 nor 13.
TEST_F(OwnersReportPage, TheMoneyColumnsOfTheReportPagesShowTheBooksPlaces) {
  Put(diCmmdt, R"({"c_ID":")" + kSerial + R"(","c_Name":"手机","c_UnitBase":"台","c_FineID":2,"c_IsMain":1})");
  Put(diCmmdt, R"({"c_ID":")" + kBatch + R"(","c_Name":"奶粉","c_UnitBase":"罐","c_FineID":1,"c_ShelDay":365,"c_IsMain":1})");
  Save(102, kSupp,
       {{.Cm = kCm1, .Num = 2, .Amount = 25},
        {.Cm = kSerial, .Amount = 12.5, .SN = "SN-001"},
        {.Cm = kBatch, .Num = 2, .Amount = 25, .SN = "P2601", .Track = 1}});
  Save(202, kCust, {{.Cm = kCm1, .Num = 1, .Amount = 20.25}});
  const TMoneyPlaces places = MoneyPlaces();
  const std::regex money("-?[0-9]+\\.[0-9]{" + std::to_string(places.Money) + "}");
  const std::regex price("-?[0-9]+\\.[0-9]{" + std::to_string(places.Price) + "}");
  struct TCase {
    int Group;
    std::vector<const char*> Money, Prices;
    const char* Fld;   // a cell of the first row
    const char* Text;  // its text
    const char* Png;
  } const cases[] = {
      {3101, {"金额"}, {"单价"}, "单价", "12.50", "3101_stock_balance_money.png"},
      {3102, {"期初金额", "入库金额", "出库金额", "期末金额"}, {"期初单价", "入库单价", "期末单价"}, "入库金额",
       "25.00", "3102_movement_detail_money.png"},
      {3103, {"期初金额", "入库金额", "出库金额", "期末金额"}, {}, "入库金额", "25.00", "3103_movement_sum_money.png"},
      {3106, {"金额"}, {}, "金额", "12.50", "3106_serial_stock_money.png"},
      {3107, {"金额"}, {}, "金额", "25.00", "3107_batch_stock_money.png"},
      {1102, {"金额"}, {"单价"}, "", "", "1102_purchase_detail_money.png"},
      {2102, {"金额"}, {"单价"}, "金额", "20.25", "2102_sales_detail_money.png"},
      {2103, {"金额"}, {"单价"}, "单价", "20.25", "2103_sales_sum_money.png"},
      {2107, {"销售金额", "成本金额", "小计", "利润", "税额"}, {"销售单价", "成本单价"}, "成本金额", "12.50",
       "2107_profit_money.png"},
      {6103, {"应收应付", "余额"}, {}, "余额", "20.25", "6103_receivables_money.png"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Group);
    TFrInvList* page = OpenAndQuery(c.Group);
    ASSERT_GT(Rows(page), 0) << Joined(tips.tips);
    for (int r = 0; r < Rows(page); ++r) {
      for (const char* f : c.Money) {
        const std::string t = Cell(page, f, r);
        if (!t.empty()) EXPECT_TRUE(std::regex_match(t, money)) << f << " row " << r << ": " << t;
      }
      for (const char* f : c.Prices) {
        const std::string t = Cell(page, f, r);
        if (!t.empty()) EXPECT_TRUE(std::regex_match(t, price)) << f << " row " << r << ": " << t;
      }
    }
    if (*c.Fld) EXPECT_EQ(Cell(page, c.Fld, 0), c.Text);
    EXPECT_TRUE(tips.tips.empty()) << Joined(tips.tips);
    GrabPng(tabs.back(), QStringLiteral("rp"), QString::fromUtf8(c.Png));
  }
}

// The serial stock page lists the serial numbers still in stock: of three
// phones bought, one sold and one sold and returned, two are listed, as many
// as the stock balance page counts of the phone.
TEST_F(ReportPage, TheSerialStockPageListsTheSerialsOnHand) {
  Put(diCmmdt, R"({"c_ID":")" + kSerial + R"(","c_Name":"手机","c_UnitBase":"台","c_FineID":2,"c_IsMain":1})");
  Save(102, kSupp,
       {{.Cm = kSerial, .Amount = 1000.5, .SN = "SN-001"},
        {.Cm = kSerial, .Amount = 1200.25, .SN = "SN-002"},
        {.Cm = kSerial, .Amount = 999.75, .SN = "SN-003"}});
  Save(202, kCust, {{.Cm = kSerial, .Amount = 1500, .SN = "SN-002"}, {.Cm = kSerial, .Amount = 1300, .SN = "SN-003"}});
  Save(222, kCust, {{.Cm = kSerial, .Amount = 1300, .SN = "SN-003"}});
  TFrInvList* serials = OpenAndQuery(3106);
  ASSERT_EQ(Rows(serials), 2) << Joined(tips.tips);
  EXPECT_EQ(Cell(serials, "批号", 0), "SN-001");
  EXPECT_EQ(Cell(serials, "批号", 1), "SN-003");
  double num = 0;
  for (int r = 0; r < 2; ++r) num += serials->PurList()->DataList().At(r).D("数量");
  GrabPng(tabs.back(), QStringLiteral("rp"), QStringLiteral("3106_serials_on_hand.png"));
  TFrInvList* balance = OpenAndQuery(3101);
  ASSERT_EQ(Rows(balance), 1) << Joined(tips.tips);
  EXPECT_EQ(Cell(balance, "商品名称", 0), "手机");
  EXPECT_DOUBLE_EQ(balance->PurList()->DataList().At(0).D("数量"), num);
  EXPECT_TRUE(tips.tips.empty()) << Joined(tips.tips);
  GrabPng(tabs.back(), QStringLiteral("rp"), QStringLiteral("3101_serial_balance.png"));
}
