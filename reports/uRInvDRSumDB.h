#pragma once
// TRInvDRSumDB: the stock movement summary. One row per commodity and depot
// with posted stock lines in the date range: the opening before the start
// day, what came in and went out in the range (each line signed by its own
// record type, returns negative in their column) and the closing. The in
// and out of whole months come from the stock kept by month.
//
// Rows: the commodity columns, "商品名称", dp_ID, "仓库", "期初数量",
// "期初金额", "入库数量", "入库金额", "出库数量", "出库金额", "期末数量",
// "期末金额". Query: the lookup, "DepotID", "CmTypeID", "DateF"
// ("SR.sr_Date"), "SDate", "EDate".

#include <optional>

#include "reports/uReportBase.h"

class TRInvDRSumDB : public TReportBase {
 public:
  static constexpr const char* cName = "TRInvDRSumDB";
  ISuperObject ReadList(const ISuperObject& zQryPam) override;

 private:
  // The movements of a range of whole months (from a month's first day to a
  // day after which its month holds no document) read from the stock kept by
  // month, brought up to date first: the same columns as the lines give
  // them; none when the range is not of whole months or the query names a
  // partner or a code, which the kept months do not hold.
  static std::optional<TReportSql> KeptMoves(const ISuperObject& zQryPam);
  // The movements of the range from its lines (any range and query).
  TReportSql LineMoves(const ISuperObject& zQryPam) const;
};
