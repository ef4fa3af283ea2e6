// The five CRM report pages opened through the menu dispatcher, offscreen,
// over the CRM report fixture: the range set on the page's date box, the
// query button clicked, the rows under the catalogue's columns. Pictures go
// to /tmp/png/crmrep/.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ReportPageTest.h"
#include "platform/CaptionedControls.h"
#include "support/CrmReportRows.h"
#include "support/ListPage.h"
#include "support/MainThreadLoop.h"
#include "ui/uDateTo.h"

using namespace savefx;

namespace {

constexpr std::chrono::seconds kHang{120};

class CrmReportPages : public MenuReportPageTest {
 protected:
  void SetUp() override {
    pageWidth = 1960;  // every column in the picture
    pageHeight = 400;
    MenuReportPageTest::SetUp();
    crmrows::Seed();
  }

  // Opens the group through the dispatcher, sets the last 30 days (today and
  // 29 before) where the page has a date range and reads by the query button.
  TFrInvList* OpenAndQuery(int group) {
    TFrInvList* page = OpenGroup(group, kHang);
    if (!page) return nullptr;
    if (TDateTo* d = page->InvObj()->DateTo()) d->SetDateValue(TFun::DateTwoToStr(Today() - 29, Today()));
    EXPECT_TRUE(ClickQueryAndWait(page, kHang));
    return page;
  }
};

}  // namespace

TEST_F(CrmReportPages, TheFivePagesOpenFromTheMenuAndShowTheirRows) {
  struct TCase {
    int Group;
    const char* Title;
    int Rows;
    const char* Fld;
    const char* Text;
    const char* Png;
  } cases[] = {
      {8021, "新增客户统计表", 5, "cn_Name", "甲客户", "8021_new_customers.png"},
      {8022, "客户跟踪记录表", 7, "LevelNM", "意向>洽谈", "8022_journal.png"},
      {8023, "客户成交分析表", 2, "cn_Name", "乙客户", "8023_deals.png"},
      {8024, "客户来源分析表", 0, "", "", "8024_sources.png"},
      {8061, "新增供应商统计表", 1, "cn_Name", "丁供应", "8061_new_suppliers.png"},
  };
  for (const TCase& c : cases) {
    TFrInvList* page = OpenAndQuery(c.Group);
    ASSERT_NE(page, nullptr) << c.Group;
    EXPECT_EQ(page->qPageCaption, c.Title) << c.Group;
    EXPECT_EQ(Rows(page), c.Rows) << c.Group << " " << Joined(tips.tips);
    if (c.Rows > 0) EXPECT_EQ(Cell(page, c.Fld, 0), c.Text) << c.Group;
    EXPECT_TRUE(tips.tips.empty()) << c.Group << " " << Joined(tips.tips);
    GrabPng(tabs.back(), QStringLiteral("crmrep"), QString::fromUtf8(c.Png));
  }
  // the deal analysis: 甲's figures as the grid shows them
  TFrInvList* deals = pages[8023];
  ASSERT_NE(deals, nullptr);
  EXPECT_EQ(Cell(deals, "cn_Name", 1), "甲客户");
  EXPECT_EQ(Cell(deals, "DealCount", 1), "3");
  EXPECT_EQ(Cell(deals, "DealSpace", 1), "5天");
  EXPECT_EQ(Cell(deals, "CommAvgLen", 1), "17分");
  EXPECT_EQ(Cell(deals, "RPMaxLen", 0), "--");
}
