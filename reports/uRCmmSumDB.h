#pragma once
// TRCmmSumDB: the purchase or sales summary per commodity and depot over the
// valid, audited documents of the side (returns counted negative by
// re_Refund), with each pair's closing stock at the end day. It is also the
// shared reader of the summaries per partner (uRCustSumDB) and per handler
// (uRSaleSumDB), which add their own key to the grouping.
//
// Rows: the commodity columns, "商品名称", "商品类别", dp_ID, "仓库",
// "计量单位" (the side's unit, the base unit when that is empty), "数量",
// "单价", "金额" (purchase: cost; sales: the sale's amount), "期末库存"
// (the summaries per commodity and per partner). Quantities are shown in
// "计量单位". Query: the lookup, "DepotID", "CmTypeID", "Code", "DateF"
// ("SR.sr_Date"), "SDate", "EDate"; the handler summary also "GuyID".

#include <optional>

#include "reports/uReportBase.h"

// The side of a line report: which types it reads, and which unit and
// amount its summaries show.
struct TRLineSide {
  TIntArr TypeIDs;
  bool IsSale = false;
};
inline const TRLineSide cPurSide{{102, 103, 122, 123}, false};
inline const TRLineSide cSaleSide{{202, 203, 222, 223}, true};

class TRCmmSumDB : public TReportBase {
 public:
  ISuperObject ReadList(const ISuperObject& zQryPam) override { return SumList(zQryPam, bCmmdt); }

 protected:
  // What the rows are grouped by besides commodity and depot.
  enum TBy { bCmmdt, bCust, bGuy };
  explicit TRCmmSumDB(const TRLineSide& zSide) : FSide(zSide) {}
  ISuperObject SumList(const ISuperObject& zQryPam, TBy zBy);

 private:
  // Whether the purchases and sales kept by month hold every type of the side.
  bool IsSideKept() const;
  // The sums per commodity and depot of a range of whole months (see
  // WholeMonths) from the purchases and sales kept by month, brought up to
  // date first: the columns the lines give; none for any other range or
  // query.
  std::optional<TReportSql> KeptSums(const ISuperObject& zQryPam) const;
  // The sums of the range's lines, grouped by zBy besides commodity and depot.
  TReportSql LineSums(const ISuperObject& zQryPam, TBy zBy) const;

  TRLineSide FSide;
};

class TRPCmmSumDB : public TRCmmSumDB {
 public:
  static constexpr const char* cName = "TRPCmmSumDB";
  TRPCmmSumDB() : TRCmmSumDB(cPurSide) {}
};

class TRCCmmSumDB : public TRCmmSumDB {
 public:
  static constexpr const char* cName = "TRCCmmSumDB";
  TRCCmmSumDB() : TRCmmSumDB(cSaleSide) {}
};
