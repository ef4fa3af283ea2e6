// Settlements entered through the editor's controller on the real settlement
// routes, over a copy of the shipped database, with the funds oracle compared
// after every step: documents ticked and paid over two accounts with a
// discount and two named expenses, the settlement read back as saved, its
// audit withdrawn and given again in a book that audits by hand, a purchase
// settled with its return, and a date in a closed month refused by the route
// with the period's message.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FnCtlFixture.h"
#include "funds/uFundsRoutes.h"
#include "funds/uPaySrC.h"

using namespace fnctlfx;

namespace {

const std::string kSupp = "C0000000000000000000000000000002";

class PaySrC : public FnCtlFixture {
 protected:
  void SetUp() override {
    FnCtlFixture::SetUp();
    RegisterFundsRoutes();
    PutNamed(diCust, "cn_ID", "cn_Name", {{kCust, "华丰商行"}, {kSupp, "东方供应"}, {logon.UID, "经手人"}});
    PutAccounts();
  }

  int Row(const TPaySrC& c, const std::string& doc) {
    for (size_t i = 0; i < c.PayList().Length(); ++i)
      if (TJons::S(c.PayList().At(i), "fns_SRID") == doc) return static_cast<int>(i);
    return -1;
  }
};

}  // namespace

TEST_F(PaySrC, ASettlementEnteredReadBackUnauditedAndAuditedAgain) {
  AuditByHand(true);
  const std::string d1 = Document(203, 300, kCust);
  const std::string d2 = Document(203, 200, kCust);
  TPaySrC c(601);
  ASSERT_TRUE(c.ReadSRCustData(kCust, "华丰商行")) << c.Mess();
  c.TickRow(Row(c, d1), true);
  c.TickRow(Row(c, d2), true);
  EXPECT_DOUBLE_EQ(c.InvSum(), 500);
  c.SrfObj().ExpMoney().SetEditDataSomm(ISuperObject::Parse(R"([{"item":"运费","value":5},{"item":"装卸费","value":3}])"));
  c.SrfObj().DiscMoney().SetOneRowSomm("折扣金额", 10);
  c.SrfObj().PTMoney().SetEditDataAcc(
      ISuperObject::Parse(R"([{"item":")" + kCash + R"(","value":300},{"item":")" + kBank + R"(","value":198}])"));
  c.SrfObj().SetGuyID(logon.UID);
  c.SrfObj().SetNode("三月货款");
  ASSERT_FALSE(c.CheckInput()) << c.CheckInput().Mess;
  ASSERT_TRUE(c.Submit(stpSaveAudit)) << c.Mess();
  EXPECT_EQ(c.Mess(), "单据保存完成...");
  EXPECT_EQ(OracleDiff(), "");
  EXPECT_NEAR(Residual(d1), 0, 1e-9);
  EXPECT_NEAR(Residual(d2), 0, 1e-9);
  EXPECT_TRUE(c.IsAuditSt());
  EXPECT_EQ(c.PayState(), tslAudit);

  // another editor opens it as it was saved
  TPaySrC again(601);
  ASSERT_TRUE(again.SetAID(c.AID())) << again.Mess();
  EXPECT_EQ(again.SrfObj().CustNM(), "华丰商行");
  EXPECT_EQ(again.SrfObj().Node(), "三月货款");
  EXPECT_EQ(again.SrfObj().ExpMoney().Count(), 2) << "both named expenses are kept";
  EXPECT_DOUBLE_EQ(again.SrfObj().ExpMoney().Sum(), 8);
  EXPECT_DOUBLE_EQ(again.SrfObj().PTMoney().Sum(), 498);
  EXPECT_DOUBLE_EQ(again.InvSum(), 500);
  EXPECT_EQ(again.InvCount(), 2);

  ASSERT_TRUE(again.Submit(stpSaveUnAudit)) << again.Mess();
  EXPECT_FALSE(again.IsAuditSt());
  EXPECT_EQ(OracleDiff(), "");
  EXPECT_NEAR(Residual(d1), 300, 1e-9);
  EXPECT_NEAR(Residual(d2), 200, 1e-9);
  ASSERT_TRUE(again.Submit(stpSaveAudit)) << again.Mess();
  EXPECT_TRUE(again.IsAuditSt());
  EXPECT_EQ(OracleDiff(), "");
  EXPECT_NEAR(Residual(d1), 0, 1e-9);
  EXPECT_NEAR(Residual(d2), 0, 1e-9);
}

TEST_F(PaySrC, APurchaseWithItsReturnIsPaidNetAndAClosedMonthIsRefused) {
  const std::string purchase = Document(102, 300, kSupp);
  const std::string ret = Document(122, 100, kSupp);
  TPaySrC c(501);
  ASSERT_TRUE(c.ReadSRCustData(kSupp, "东方供应")) << c.Mess();
  c.TickRow(Row(c, purchase), true);
  c.TickRow(Row(c, ret), true);
  EXPECT_DOUBLE_EQ(c.InvSum(), 200);
  EXPECT_DOUBLE_EQ(c.PayMoney(), 200);
  c.SrfObj().PTMoney().SetOneRowAcc(kCash, 200);
  c.SrfObj().SetGuyID(logon.UID);

  // a date in a closed month: the editor says so, and the route refuses it with
  // the period's message and keeps nothing
  c.SrfObj().SetFDate(OpenFrom() - 10);
  const TFnCheck chk = c.CheckInput();
  EXPECT_EQ(chk.Input, fiDate);
  EXPECT_FALSE(c.Submit(stpSave));
  EXPECT_EQ(c.Mess().substr(0, 6), "请在") << c.Mess();
  EXPECT_TRUE(c.IsNewSt());
  EXPECT_NEAR(Residual(purchase), 300, 1e-9);

  c.SrfObj().SetFDate(Today());
  ASSERT_TRUE(c.Submit(stpSave)) << c.Mess();
  EXPECT_EQ(OracleDiff(), "");
  EXPECT_NEAR(Residual(purchase), 0, 1e-9);
  EXPECT_NEAR(Residual(ret), 0, 1e-9);
  EXPECT_DOUBLE_EQ(c.SrfObj().PTMoney().Sum(), 200);

  // nothing of the pair is offered again
  TPaySrC next(501);
  EXPECT_FALSE(next.ReadSRCustData(kSupp, "东方供应"));
  EXPECT_EQ(next.Mess(), "目前还没有需要付的库存单据！");
}

// What a fund editor shows of its document, one rule for all of them: the
// caption, read-only, and frozen (nothing saved, audited or un-audited).
// A posted document of a book that does not audit by hand is still edited;
// a voided or deleted one says so; one of a closed month says why it is
// read-only.
TEST_F(PaySrC, TheEditorShowsTheDocumentsStateAndWhatMayBeDoneWithIt) {
  TPaySrC c(601);
  const std::string open = TFun::DateToStrA(OpenFrom()), closed = TFun::DateToStrA(OpenFrom() - 3);
  const struct {
    bool byHand, isNew, audit;
    int state;
    std::string date;
    const char* tail;
    bool readOnly, frozen;
  } cases[] = {
      {false, true, false, istValid, open, " — 新 增", false, false},
      {false, false, true, istValid, open, " — 编 辑", false, false},  // posted on save: still editable
      {true, false, false, istValid, open, " — 编 辑", false, false},
      {true, false, true, istValid, open, " — 只 读", true, false},    // un-audit offered
      {false, false, true, istLock, open, " — 作 废", true, true},
      {true, false, true, istLock, open, " — 作 废", true, true},
      {false, false, false, istDel, open, " — 删 除", true, true},
      {false, false, true, istValid, closed, " — 只 读（已月结）", true, true},
      {true, false, false, istValid, closed, " — 只 读（已月结）", true, true},
      {false, true, false, istValid, closed, " — 新 增", false, false},  // a new one is checked at its save
  };
  for (const auto& k : cases) {
    AuditByHand(k.byHand);
    const TFnEditC::TDocView v = c.DocView(k.isNew, k.audit, k.state, k.date);
    SCOPED_TRACE(std::string(k.tail) + (k.byHand ? " by hand" : "") + " state " + std::to_string(k.state));
    EXPECT_EQ(v.Caption, c.Name() + k.tail);
    EXPECT_EQ(v.ReadOnly, k.readOnly);
    EXPECT_EQ(v.Frozen, k.frozen);
  }
}

// The columns of the documents grid on the widths of the screens clerks have
// (the grid's view on a page of 1280, 1024 and 800 wide), a Chinese
// character 13 pixels and a digit 7 as the grid draws them: every caption
// whole, the numbers, dates and amounts whole; on a wide screen the columns
// as laid out; on 800 x 600 no sideways scroll bar while the documents'
// numbers are short, the goods' brief and the filler having given first; a
// long number that leaves no room makes the view scroll, nothing cut.
TEST(PaySrCols, TheDocumentsColumnsFitTheScreensWithEveryCaptionWhole) {
  const std::vector<TCol> cols = TPaySrC::Cols();
  const std::vector<TColGive> gives = TPaySrC::ColGives();
  ASSERT_EQ(cols.size(), gives.size());
  auto textWidth = [](const std::string& s) {
    int w = 0;
    for (size_t i = 0; i < s.size();) {
      const auto c = static_cast<unsigned char>(s[i]);
      const bool wide = c >= 0xE0;
      i += wide ? 3 : 1;
      w += wide ? 13 : 7;
    }
    return w;
  };
  // the cells of one document as the grid shows them
  const struct {
    const char* Screen;
    int Room;
    std::string Code, Amount;
    bool Fits;  // no sideways scroll bar
  } cases[] = {
      {"1280 x 800", 1217, "SK-20261215-0001", "1,234,300.00", true},
      {"1024 x 768", 961, "SK-20261215-0001", "12,300.00", true},
      {"800 x 600", 737, "SK0001", "300.00", true},
      {"800 x 600, long numbers", 737, "SK-20261215-0001", "12,300.00", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Screen);
    // the cells of one document as the grid shows them
    auto cell = [&c](const std::string& field) -> std::string {
      if (field == "fns_Code") return c.Code;
      if (field == "fns_TypeNM") return "销售出库";
      if (field == "fns_Date") return "2026-12-15";
      if (field.rfind("fns_Amount", 0) == 0) return c.Amount;
      return "";
    };
    std::vector<TColFitItem> items;
    int laid = 0;
    // column 0, the row numbers, is the grid's fixed column
    for (size_t i = 1; i < cols.size(); ++i) {
      items.push_back(ColFitItem(cols[i].Width, gives[i], textWidth(cols[i].Caption),
                                 textWidth(cell(cols[i].Field)), TPaySrC::kColTextPad));
      laid += items.back().Width;
    }
    const std::vector<int> w = FitColWidths(items, c.Room);
    int sum = 0;
    for (size_t i = 0; i < w.size(); ++i) {
      const TCol& col = cols[i + 1];
      SCOPED_TRACE(col.Caption);
      sum += w[i];
      if (!col.Caption.empty()) {
        EXPECT_GE(w[i], textWidth(col.Caption) + TPaySrC::kColTextPad) << "the caption cut";
      }
      if (gives[i + 1] == TColGive::Whole) {
        EXPECT_GE(w[i], textWidth(cell(col.Field)) + TPaySrC::kColTextPad) << "the cell cut";
      }
      if (laid <= c.Room) {
        EXPECT_EQ(w[i], items[i].Width) << "a wide screen keeps the columns as laid out";
      }
    }
    if (c.Fits) {
      EXPECT_LE(sum, c.Room) << "a sideways scroll bar";
    } else {
      EXPECT_GT(sum, c.Room);
    }
  }
}
