#pragma once
// TRProfitDB 销售利润表: per commodity the sales of valid, audited sale
// documents (202, 203 and the returns 222, 223, each line signed by its
// document's re_Refund), their cost, tax and the shares of the documents'
// discount and expenses.
//
// "折扣分摊"/"费用分摊": each document's discount and expenses (its fund
// part) spread over its lines in proportion to the line amounts, in cents,
// the last line taking what rounding leaves, so that a document's shares add
// up to its discount and expenses exactly. "税额": amount x rate / (100 +
// rate) of each line, the amount holding the tax. "小计" = amount - expenses
// - tax - discount, "利润" = "小计" - cost.
//
// Query: the lookup ("CustID"/"CustIdx"), "DepotID", "CmTypeID", "Code",
// "DateF" "SR.sr_Date", "SDate", "EDate".

#include "reports/uReportBase.h"

class TRProfitDB : public TReportBase {
 public:
  static constexpr const char* cName = "TRProfitDB";
  ISuperObject ReadList(const ISuperObject& zQryPam) override;

  // Spreads zTotal over the weights in proportion, in cents; the shares add
  // up to zTotal exactly (the last non-zero weight takes the remainder). All
  // weights 0: the first share takes it all.
  static std::vector<double> Spread(double zTotal, const std::vector<double>& zWeights);
  // "利润率": profit / sales to 4 decimals as a percentage with 2 places, "0.00%" without sales.
  static std::string RateText(double zProfit, double zSales);
};
