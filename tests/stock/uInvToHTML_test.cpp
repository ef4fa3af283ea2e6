// The quick view of the document lists, built from rows read through the list
// route ("InvDBRead"."ExReadList"), so what the database's list views hand
// over (lines, fund entries, log rows) is what the page shows.
#include <gtest/gtest.h>

#include <string>

#include "QuickViewFixture.h"
#include "stock/uInvToHTML.h"
#include "stock/uOrderToInv.h"

using namespace savefx;

namespace {

class QuickView : public QuickViewFixture {
protected:
  static std::string Page(const std::string& id, const std::string& reList, int64_t group) {
    ISuperObject row = ListRow(id, reList);
    EXPECT_FALSE(row.IsNil()) << id;
    return TInvToHTML::RowPage(group, 3, row);
  }
  // The value shown after a caption of a field table.
  static std::string Field(const std::string& page, const std::string& caption) {
    const std::string head = "<small>" + caption + ":</small> ";
    const size_t at = page.find(head);
    if (at == std::string::npos) return "<none>";
    const size_t from = at + head.size();
    return page.substr(from, page.find("</h5>", from) - from);
  }
  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
  }
};

}  // namespace

TEST_F(QuickView, ShowsTheSettlementOfASaleAndNothingForOtherGroups) {
  const std::string open = Id('2', 1), paid = Id('2', 2);
  Save(Doc(203, open, Day(0), kCust, {{Id('E', 1), kCm1, 2, 100}}));
  Save(Doc(203, paid, Day(0), kCust, {{Id('E', 2), kCm1, 1, 100}}, {{2301, 100}}));

  const std::string unpaid = Page(open, "203", 2002);
  EXPECT_NE(unpaid.find("进销存单据"), std::string::npos);
  EXPECT_NE(unpaid.find("第3行"), std::string::npos);
  EXPECT_EQ(Field(unpaid, "应收额"), "100.00元");
  EXPECT_EQ(Field(unpaid, "已收额"), "0.00元");
  EXPECT_EQ(Field(unpaid, "未结金额"), "   100.00元");
  EXPECT_EQ(Field(unpaid, "客户"), "张三");
  EXPECT_EQ(Field(unpaid, "出库日期"), TFun::DateValueD(Day(0)));
  EXPECT_EQ(unpaid.find(TInfoFormHTML::cSettleImg), std::string::npos);

  const std::string settled = Page(paid, "203", 2002);
  EXPECT_EQ(Field(settled, "已收额"), "100.00元");
  EXPECT_EQ(Field(settled, "未结金额"), "     0.00元");
  EXPECT_NE(settled.find(TInfoFormHTML::cSettleImg), std::string::npos);

  // only the stock-document groups have a quick view
  ISuperObject row = ListRow(open, "203");
  for (int64_t group : {4001, 999, 1007, 2007, 3011}) EXPECT_EQ(TInvToHTML::RowPage(group, 1, row), "") << group;
  for (int64_t group : {1001, 1006, 2001, 2006, 3001, 3010}) EXPECT_NE(TInvToHTML::RowPage(group, 1, row), "") << group;
  EXPECT_EQ(TInvToHTML::RowPage(2002, 1, ISuperObject()), "");
  // a record type without a catalogue row gives no page
  row.SetI("sr_TypeID", 777);
  EXPECT_EQ(TInvToHTML::RowPage(2002, 1, row), "");
}

// Prices and the settlement follow the right of the document's side: cost
// prices for the purchase side, sales prices for the sale side.
TEST_F(QuickView, PricesAndSettlementOnlyWithThePriceRightOfTheSide) {
  const std::string purchase = Id('1', 1), sale = Id('2', 1);
  Save(Doc(103, purchase, Day(0), kSupp, {{Id('E', 1), kCm1, 4, 50}}, {{1301, 20}}));
  Save(Doc(203, sale, Day(0), kCust, {{Id('E', 2), kCm1, 2, 30}}, {{2301, 10}}));
  struct Case {
    int rights;
    bool purchasePrices, salePrices;
  };
  for (const Case& c : {Case{3, true, true}, Case{2, false, true}, Case{1, true, false}, Case{0, false, false}}) {
    SCOPED_TRACE(c.rights);
    Rights(c.rights);
    const std::string p = Page(purchase, "103", 1002), s = Page(sale, "203", 2002);
    EXPECT_EQ(p.find("结算信息") != std::string::npos, c.purchasePrices);
    EXPECT_EQ(p.find(">--<") == std::string::npos, c.purchasePrices);
    EXPECT_EQ(p.find(">12.50<") != std::string::npos, c.purchasePrices);
    EXPECT_EQ(s.find("结算信息") != std::string::npos, c.salePrices);
    EXPECT_EQ(s.find(">--<") == std::string::npos, c.salePrices);
    EXPECT_EQ(Field(p, "未结金额") == "    30.00元", c.purchasePrices);
    // the lines show whatever the right
    EXPECT_NE(p.find(">商品<"), std::string::npos);
  }
}

TEST_F(QuickView, ATransferShowsItsDepotsAndOnlyItsOwnLines) {
  const std::string tr = Id('3', 1);
  Save(Doc(299, tr, Day(0), "", {{Id('E', 1), kCm1, 3, 0}, {Id('E', 2), kCm2, 2, 0}}));
  const ISuperObject row = ListRow(tr, "299");
  ISuperObject lines;
  ASSERT_TRUE(TJons::StrToJsonA("[" + row.S("SREList") + "]", lines));
  EXPECT_EQ(lines.Length(), 4u);  // the generated receiving lines travel with the list
  const std::string page = TInvToHTML::RowPage(3001, 1, row);
  EXPECT_EQ(Field(page, "调拨日期"), TFun::DateValueD(Day(0)));
  EXPECT_EQ(Field(page, "调入仓库"), "分仓");
  EXPECT_EQ(Field(page, "仓库"), "主仓");
  EXPECT_EQ(Count(page, ">商品<"), 2);
  EXPECT_EQ(page.find("入库日期"), std::string::npos);
  // a transfer settles nothing: no settlement block, none of its fields
  for (const char* field : {"结算信息", "总金额", "折扣额", "费用", "应额", "已额", "未结金额"})
    EXPECT_EQ(page.find(field), std::string::npos) << field;
  // nor the transfer at changed prices, which carries amounts but no payment
  const std::string priced = Id('3', 2);
  Save(Doc(298, priced, Day(0), "", {{Id('E', 3), kCm1, 1, 10}}));
  const std::string pricedPage = TInvToHTML::RowPage(3001, 1, ListRow(priced, "298"));
  ASSERT_NE(pricedPage.find("单据信息"), std::string::npos);
  EXPECT_EQ(pricedPage.find("结算信息"), std::string::npos);
  EXPECT_EQ(pricedPage.find("未结金额"), std::string::npos);
}

// Texts the user typed show as typed: markup characters are escaped in the
// page, and a line break or a tab in a remark, a commodity name or a
// partner's name leaves the list texts parsable, so no block goes missing.
TEST_F(QuickView, TypedTextsShowLiterallyWithLineBreaksAndMarkup) {
  const std::string odd = Id('A', 9), sale = Id('2', 1);
  Put(diCust, R"({"cn_ID":")" + odd + R"(","cn_Name":"A&B<客>","cn_IsCust":1})");
  ISuperObject req = Doc(203, sale, Day(0), odd, {{Id('E', 1), kCm1, 2, 100}}, {{2301, 40}});
  ISuperObject line = req.A("SRE").At(0);
  line.SetS("sre_Node", "<b>&\n尾");
  line.SetS("sre_CmNM", "货\t\"名\"\\");
  line.SetS("sre_Unit", "个\x01箱");
  Save(req);

  const ISuperObject row = ListRow(sale, "203");
  ISuperObject lines;
  ASSERT_TRUE(TJons::StrToJsonA("[" + row.S("SREList") + "]", lines)) << row.S("SREList");
  ASSERT_EQ(lines.Length(), 1u);
  EXPECT_EQ(lines.At(0).S("sre_Node"), "<b>&\n尾");
  EXPECT_EQ(lines.At(0).S("sre_Unit"), "个\x01箱");
  EXPECT_EQ(lines.At(0).S("sre_CmNM"), "货\t\"名\"\\");
  const std::string page = TInvToHTML::RowPage(2002, 1, row);
  EXPECT_NE(page.find("&lt;b&gt;&amp;\n尾;"), std::string::npos);
  EXPECT_NE(page.find("货\t&quot;名&quot;\\"), std::string::npos);
  EXPECT_EQ(Field(page, "客户"), "A&amp;B&lt;客&gt;");
  EXPECT_EQ(page.find("<b>&"), std::string::npos);
  EXPECT_EQ(Field(page, "已收额"), "40.00元");  // the settlement block is there
  EXPECT_NE(page.find("保存"), std::string::npos);  // and the log trail
}

// An order's list holds its own paid-now entries and the deposit releases of
// the deliveries made from it; the deposit a delivery took counts once.
TEST_F(QuickView, AnOrderWhoseDepositADeliveryTookShowsItPaidOnce) {
  const std::string so = Id('4', 1);
  Save(Doc(102, Id('1', 1), Day(0), kSupp, {{Id('E', 1), kCm1, 20, 100}}));
  Save(Doc(201, so, Day(0), kCust, {{Id('E', 2), kCm1, 10, 100}}, {{2301, 30}}));
  ISuperObject prepared = DataPostEx.Exe("InvDBRead", "ExReadSwt", ISuperObject::Parse(R"({"ID":")" + so + R"("})"));
  ASSERT_TRUE(OrderToInv(prepared));
  ISuperObject l = prepared.A("SRE").At(0);
  l.SetD("sre_Num", 4);
  l.SetD("sre_BNum", 4);
  l.SetD("sre_Amount", 40);
  l.SetD("sre_BAmount", 40);
  prepared.O("SR").SetD("sr_SumMoney", 40);
  Save(prepared);

  const ISuperObject row = ListRow(so, "201");
  ASSERT_NE(row.S("SRFList").find("2501"), std::string::npos) << row.S("SRFList");
  const std::string page = TInvToHTML::RowPage(2001, 1, row);
  EXPECT_EQ(Field(page, "应收额"), "100.00元");
  EXPECT_EQ(Field(page, "已收额"), "30.00元");
  EXPECT_EQ(Field(page, "未结金额"), "    70.00元");
  EXPECT_NE(page.find("订货日期"), std::string::npos);
  EXPECT_NE(page.find("交货"), std::string::npos);
}

// Closing an order and voiding a document give their lines the document's
// State: they are read with them, in the editor's answer and in the list.
TEST_F(QuickView, ClosedAndVoidedDocumentsReadWithTheirLines) {
  const std::string so = Id('4', 1), sale = Id('2', 1);
  TLine gone{Id('E', 3), kCm2, 1, 5};
  gone.State = 0;
  Save(Doc(201, so, Day(0), kCust, {{Id('E', 1), kCm1, 10, 100}, {Id('E', 2), kCm2, 2, 10}}));
  Save(Doc(203, sale, Day(0), kCust, {{Id('E', 4), kCm1, 1, 10}, gone}));
  ASSERT_TRUE(Ok(Run("ExClose", R"({"sr_ID":")" + so + R"("})")));
  ASSERT_TRUE(Ok(Run("ExState", R"({"sr_ID":")" + sale + R"(","State":2})")));
  struct Case {
    std::string id, reList;
    int state;
    size_t lines;
  };
  for (const Case& c : {Case{so, "201", 3, 2}, Case{sale, "203", 2, 1}}) {
    SCOPED_TRACE(c.reList);
    ISuperObject a = DataPostEx.Exe("InvDBRead", "ExReadRow", ISuperObject::Parse(R"({"ID":")" + c.id + R"("})"));
    EXPECT_EQ(a.O("SR").I("State"), c.state);
    ASSERT_EQ(a.A("SRE").Length(), c.lines);
    for (const ISuperObject& e : a.A("SRE")) EXPECT_EQ(e.I("State"), c.state);
    ISuperObject listed;
    ASSERT_TRUE(TJons::StrToJsonA("[" + ListRow(c.id, c.reList).S("SREList") + "]", listed));
    EXPECT_EQ(listed.Length(), c.lines);
  }
  // reopened, the order shows its lines as valid ones
  ASSERT_TRUE(Ok(Run("ExUnClose", R"({"sr_ID":")" + so + R"("})")));
  ISuperObject a = DataPostEx.Exe("InvDBRead", "ExReadRow", ISuperObject::Parse(R"({"ID":")" + so + R"("})"));
  ASSERT_EQ(a.A("SRE").Length(), 2u);
  EXPECT_EQ(a.A("SRE").At(0).I("State"), 1);
}

// The audited stamp shows only in a book that audits by hand, on an audited
// document.
TEST_F(QuickView, TheAuditedStampOnlyWhereDocumentsAreAuditedByHand) {
  const std::string audited = Id('2', 1), open = Id('2', 2);
  AuditByHand(true);
  ISuperObject req = Doc(203, audited, Day(0), kCust, {{Id('E', 1), kCm1, 1, 10}});
  req.SetI("IsAudit", 1);
  Save(req);
  Save(Doc(203, open, Day(0), kCust, {{Id('E', 2), kCm1, 1, 10}}));
  EXPECT_NE(Page(audited, "203", 2002).find(TInfoFormHTML::cAuditImg), std::string::npos);
  EXPECT_EQ(Page(open, "203", 2002).find(TInfoFormHTML::cAuditImg), std::string::npos);
  AuditByHand(false);  // every saved document is posted there: no stamp tells anything
  EXPECT_EQ(Page(audited, "203", 2002).find(TInfoFormHTML::cAuditImg), std::string::npos);
}
