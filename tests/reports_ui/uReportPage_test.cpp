// Report pages of the shipped catalogue on the business list page, offscreen,
// over documents saved and posted through the stock routes: the conditions
// the catalogue gives them, a read by the query button, the rows in the
// grid, returns drawn red. Pictures go to /tmp/png/rp/.

#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTest>

#include <string>
#include <vector>

#include "platform/DataGrid.h"
#include "reports/uReportsRoutes.h"
#include "shell/uRecordNo.h"
#include "stock/SaveFixture.h"
#include "support/GuiTest.h"
#include "support/ListPage.h"
#include "support/MainThreadLoop.h"
#include "support/TestTips.h"
#include "ui/uGridStrc.h"
#include "ui/uGrid.h"
#include "ui/uInvListC.h"
#include "ui/uInvListF.h"

using namespace savefx;

namespace {

std::string Joined(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& t : v) s += t + "; ";
  return s;
}

class ReportPage : public SaveFixture {
 protected:
  static void SetUpTestSuite() { EnsureGuiApp(); }
  void SetUp() override {
    SaveFixture::SetUp();
    RegisterReportsRoutes();
    RecCatalog = &catalog;
    UserMain = &book;
    TFrInvList::InstallListHooks();
  }
  void TearDown() override {
    for (QPointer<QWidget>& t : tabs) delete t.data();
    TFrInvList::RemoveListHooks();
    UserMain = nullptr;
    RecCatalog = nullptr;
    SaveFixture::TearDown();
  }
  void Save(int type, const std::string& cust, const std::vector<TLine>& lines) {
    ISuperObject req = Doc(type, NewRecordID(), Day(0), cust, lines);
    req.SetI(reqkey::IsAudit, 1);
    ASSERT_TRUE(Ok(Run("ExSave", req)));
  }
  // The page of a group after its set-up, read by its query button.
  TFrInvList* OpenAndQuery(int group) {
    TFrInvList* page = ShowListPage(group, 1100, 420, tabs);
    EXPECT_TRUE(PumpEventsUntil([&] { return page->InvObj() != nullptr && page->InitIsRead(); }));
    EXPECT_TRUE(PumpEventsUntil([&] { return page->InvObj()->ReadsPending() == 0; }));
    page->SBtn_OkClick();
    EXPECT_TRUE(PumpEventsUntil([&] { return page->InvObj()->ReadsPending() == 0; }));
    return page;
  }
  static std::string Cell(TFrInvList* page, const std::string& fld, int row) {
    const int col = page->GridE()->GridStrc()->GetFieldIndex(fld);
    return col < 0 ? "?" : page->ASG_Data->Cells(col, page->ASG_Data->FirstDataRow() + row).toStdString();
  }
  static int Rows(TFrInvList* page) {
    const ISuperObject rows = page->PurList()->DataList();
    return rows.IsArray() ? static_cast<int>(rows.Length()) : -1;
  }

  TRecNo catalog;
  TipLog tips;
  std::vector<QPointer<QWidget>> tabs;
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
  TCellBrush brush;
  TCellFont font, saleFont;
  page->PurList()->ListRoute().OnCellColor(page->PurList()->DataList().At(2), 0, brush, font);
  page->PurList()->ListRoute().OnCellColor(page->PurList()->DataList().At(1), 0, brush, saleFont);
  EXPECT_EQ(font.Color, std::optional<uint32_t>(255u));
  EXPECT_FALSE(saleFont.Color.has_value());
  EXPECT_TRUE(tips.tips.empty()) << Joined(tips.tips);
  GrabPng(tabs.back(), QStringLiteral("rp"), QStringLiteral("3102_movement_detail.png"));
}

TEST_F(ReportPage, TheReceivablesAndTheReconciliationPagesRunTheCustomersBalance) {
  Save(102, kSupp, {{.Cm = kCm1, .Num = 10, .Amount = 50}});
  Save(202, kCust, {{.Cm = kCm1, .Num = 3, .Amount = 27}});
  Save(222, kCust, {{.Cm = kCm1, .Num = 1, .Amount = 9}});
  // the statement: the sale raises, the return lowers, one subtotal
  TFrInvList* statement = OpenAndQuery(6103);
  ASSERT_EQ(Rows(statement), 3) << Joined(tips.tips);
  EXPECT_EQ(Cell(statement, "应收应付", 1), "-9");
  EXPECT_EQ(Cell(statement, "单据类型", 2), "小计");
  EXPECT_EQ(Cell(statement, "余额", 2), "18");
  GrabPng(tabs.back(), QStringLiteral("rp"), QStringLiteral("6103_receivables.png"));
  // the reconciliation: each side its own balance
  TFrInvList* recon = OpenAndQuery(4001);
  ASSERT_EQ(Rows(recon), 3) << Joined(tips.tips);
  EXPECT_EQ(Cell(recon, "收支方向", 0), "收");
  EXPECT_EQ(Cell(recon, "余额", 0), "27");
  EXPECT_EQ(Cell(recon, "余额", 1), "18");
  EXPECT_EQ(Cell(recon, "收支方向", 2), "付");
  EXPECT_EQ(Cell(recon, "余额", 2), "50");
  EXPECT_TRUE(tips.tips.empty()) << Joined(tips.tips);
  GrabPng(tabs.back(), QStringLiteral("rp"), QStringLiteral("4001_reconciliation.png"));
}
