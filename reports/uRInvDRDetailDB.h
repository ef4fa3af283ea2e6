#pragma once
// TRInvDRDetailDB: the stock movement detail. One row per posted stock line
// in the date range, per depot and commodity in date order, each with the
// pair's opening before it, its in- or out-figures and the closing after it;
// the first opening of a pair is its stock before the start day, and every
// closing is the next row's opening.
//
// Rows: the commodity columns, "商品名称", "单号", "日期", sr_ID, State,
// sr_IsEnd, sr_TypeID, re_Refund, "单据类型", cn_ID, "往来单位", sre_DepotID,
// "仓库", "期初数量", "期初金额", "期初单价", "入库数量", "入库金额",
// "入库单价" or "出库数量", "出库金额", "出库单价", "期末数量", "期末金额",
// "期末单价". Query: the lookup, "DepotID", "CmTypeID", "Code", "DateF"
// ("SR.sr_Date"), "SDate", "EDate".

#include "reports/uReportBase.h"

class TRInvDRDetailDB : public TReportBase {
 public:
  static constexpr const char* cName = "TRInvDRDetailDB";
  ISuperObject ReadList(const ISuperObject& zQryPam) override;

  // The in- or out-figures of a line row from its base quantity PNum, cost
  // Amount, re_Refund and Coe (negative: the line receives): "入库数量",
  // "入库金额", "入库单价" or the "出库" ones, the quantity and amount
  // signed by re_Refund and, with zDecimals, rounded to 6 and 2 decimals.
  // Answers the quantity and amount the line adds to stock.
  static std::pair<double, double> SetMove(const ISuperObject& zRow, bool zDecimals);
};
