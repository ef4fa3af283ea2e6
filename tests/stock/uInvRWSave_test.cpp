// The editor's objects saving through the real save route: an order saved,
// converted into its delivery and saved and audited, a line added to the
// stored delivery. The lines of a converted order and lines added later get
// time keys of their own, never the order's or none.

#include <gtest/gtest.h>

#include <string>

#include "InvDocFixture.h"
#include "SaveFixture.h"
#include "stock/uInvRW.h"

using namespace savefx;
using invdoc::TDoc;

namespace {

class InvRWSave : public SaveFixture {
protected:
  TRecNo catalog;
  std::string lastTip;
  void SetUp() override {
    SaveFixture::SetUp();
    RecCatalog = &catalog;
    TJons::SetTipHook([this](const std::string& t) { lastTip = t; });
  }
  void TearDown() override {
    TJons::SetTipHook(nullptr);
    RecCatalog = nullptr;
    SaveFixture::TearDown();
  }
  static int64_t TimeOf(const std::string& sreID) {
    return SQLiteDB->GetValueI("SELECT sre_Time AS T FROM " + TSqlMerge::T(diSRE) +
                                   " WHERE sre_ID = " + TSqlMerge::X(sreID),
                               "T");
  }
};

}  // namespace

TEST_F(InvRWSave, ConvertedOrderAndAddedLinesGetTimeKeysOfTheirOwn) {
  // the order, saved from an editor
  TDoc order(201);
  TInvRW orderRW(&order.sr, &order.sre, &order.pay, order.ctl->IsPayBox());
  order.sr->SetCustID(kCust);
  order.sr->SetDepotID(kDepotA);
  order.Line(kCm1, 10, 50);
  ASSERT_TRUE(orderRW.Submit(stpSave)) << lastTip;
  const std::string orderID = order.sr->AID();
  ASSERT_EQ(orderID.size(), 32u);
  const std::string orderLine = order.sre->GetCmmdtItem(0).S("sre_ID");
  // an order keyed long ago
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diSRE) + " SET sre_Time = 1000 WHERE sre_SRID = " + TSqlMerge::X(orderID));

  // its delivery, converted and saved
  TDoc sale(202);
  TInvRW saleRW(&sale.sr, &sale.sre, &sale.pay, sale.ctl->IsPayBox());
  ISuperObject prepared = saleRW.ReadPurData(orderID);
  ASSERT_FALSE(prepared.IsNil());
  ASSERT_TRUE(saleRW.ReadDataBase(prepared));
  // six of the ten are delivered now (the book posts every save)
  ISuperObject first = sale.sre->GetCmmdtItem(0);
  first.SetD("sre_Num", 6);
  first.SetD("sre_Amount", 30);
  ASSERT_TRUE(saleRW.Submit(stpSave)) << lastTip;
  const std::string saleID = sale.sr->AID();
  ASSERT_EQ(saleID.size(), 32u);
  ASSERT_NE(saleID, orderID);
  ISuperObject stored = Lines(saleID);
  ASSERT_EQ(stored.Length(), 1u);
  EXPECT_EQ(stored.At(0).S("sre_PurEID"), orderLine);
  EXPECT_DOUBLE_EQ(stored.At(0).D("sre_Num"), 6);
  EXPECT_DOUBLE_EQ(stored.At(0).D("sre_Amount"), 30);
  const int64_t saleTime = stored.At(0).I("sre_Time");
  EXPECT_GT(saleTime, 1000000) << "a converted line is stamped when it is first saved";

  // a line added to the stored delivery
  ISuperObject added = sale.Line(kCm2, 2, 8, "螺母");
  added.SetS("sre_DepotID", kDepotA);
  ASSERT_TRUE(saleRW.Submit(stpSave)) << lastTip;
  stored = Lines(saleID);
  ASSERT_EQ(stored.Length(), 2u);
  for (const ISuperObject& l : stored) {
    SCOPED_TRACE(l.S("sre_CmID"));
    EXPECT_GT(l.I("sre_Time"), 1000000);
  }
  EXPECT_EQ(TimeOf(stored.At(0).S("ID")) == saleTime || TimeOf(stored.At(1).S("ID")) == saleTime, true)
      << "re-saving on the same date keeps the stored key";

  // what is left of the order
  ISuperObject rest = saleRW.ReadPurData(orderID);
  ASSERT_FALSE(rest.IsNil());
  ASSERT_EQ(rest.O("SRE").Length(), 1u);
  EXPECT_DOUBLE_EQ(rest.O("SRE").At(0).D("sre_Num"), 4);
  EXPECT_DOUBLE_EQ(rest.O("SRE").At(0).D("sre_Amount"), 20);
}
