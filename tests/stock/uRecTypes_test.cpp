#include "stock/uRecTypes.h"

#include <gtest/gtest.h>

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "support/TestDB.h"

namespace {

// The answers come from the catalogue rows in the file, also for rows added
// after the program read its catalogue.
TEST(RecTypes, CatalogueQuestionsFollowTheRowsOfTheFile) {
  TTestDB db;
  db->ExecSql("INSERT OR REPLACE INTO " + TSqlMerge::T(diRecordno) +
              " (re_ID, re_Name, re_Type, re_Refund, re_IsStock, re_IsRP, re_FnTypeID, State) VALUES"
              " (121, '采购退货订单', 0, -1, 0, 0, 501, 1), (221, '销售退货订单', 1, -1, 0, 0, 601, 1),"
              " (111, '采购申请单', 0, 1, 0, 0, 0, 1), (761, '新单', 1, 1, 0, 0, 601, 1)");
  struct TCase {
    int64_t type;
    bool order, deposits, item;
  } cases[] = {
      {101, true, true, true},      // purchase order: its item holds the deposits
      {201, true, true, true},
      {121, true, false, false},    // return orders close, but hold no deposits
      {221, true, false, false},
      {111, true, false, false},    // a request without a payment part
      {761, true, true, true},      // an order type the catalogue gained later
      {102, false, false, true},    // a purchase makes a payable
      {202, false, false, true},
      {104, false, false, false},   // a stock gain has no partner item
      {9999, false, false, false},  // not in the catalogue
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(rectype::IsOrder(c.type), c.order);
    EXPECT_EQ(rectype::HoldsDeposits(c.type), c.deposits);
    EXPECT_EQ(rectype::MakesPartnerItem(c.type), c.item);
  }
  EXPECT_FALSE(rectype::Facts(9999).Known);
  EXPECT_TRUE(rectype::Facts(121).Return);
  EXPECT_TRUE(rectype::Facts(102).Stock);
  EXPECT_EQ(rectype::Facts(202).FnType, 601);
}

TEST(RecTypes, TransfersPairTheirIssuingAndReceivingLines) {
  EXPECT_EQ(rectype::TransferInOf(298), 198);
  EXPECT_EQ(rectype::TransferInOf(299), 199);
  EXPECT_EQ(rectype::TransferInOf(202), 0);
  EXPECT_EQ(rectype::TransferInOf(199), 0);
  for (int64_t t : {298, 299}) EXPECT_TRUE(rectype::IsTransfer(t) && !rectype::IsTransferIn(t)) << t;
  for (int64_t t : {198, 199}) EXPECT_TRUE(rectype::IsTransferIn(t) && !rectype::IsTransfer(t)) << t;
  EXPECT_EQ(rectype::TransferInList(), "198, 199");
  // only the transfer at cost passes its cost on
  EXPECT_TRUE(rectype::FeedsReceipts(299));
  EXPECT_FALSE(rectype::FeedsReceipts(298));
  EXPECT_TRUE(rectype::IsDerivedIn(199));
  EXPECT_FALSE(rectype::IsDerivedIn(198));
}

}  // namespace
