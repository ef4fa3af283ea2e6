#pragma once
// TROrderTraDB: order execution tracking. One row per line of the valid,
// audited orders of its side: what was ordered, what has arrived (or been
// dispatched) against the line so far, and the line's end state.
//
// Rows: the commodity columns, "往来单位", "商品名称", "订单号" ("退-" for a
// return order), "订单日期", "到货日期"/"发货日期" (the planned day, empty
// when it is no date), "单据类型", "订单备注", "物流单号", "物流公司",
// "经手人", "仓库", "计量单位" (the line's unit), "订货数量", "订货单价",
// "订货金额", "发生数量" (delivered, in the line's unit), "发生金额",
// "发生日期" (last delivery), "状态". Query: the lookup ("CustIdx",
// "CustID"), "Code", "IsEnd" (1 open or partly, 2 partly, 3 completed),
// "DateF" ("SR.sr_Date" or "SR.sr_ArDate"), "SDate", "EDate".

#include <string>

#include "reports/uReportBase.h"

class TROrderTraDB : public TReportBase {
 public:
  ISuperObject ReadList(const ISuperObject& zQryPam) override;

 protected:
  // The order types of the side and its verb ("到" purchase, "发" sales).
  TROrderTraDB(TIntArr zTypeIDs, std::string zVerb) : FTypeIDs(std::move(zTypeIDs)), FVerb(std::move(zVerb)) {}

 private:
  TIntArr FTypeIDs;
  std::string FVerb;
};

// Purchase orders and purchase return orders.
class TRPOrderTraDB : public TROrderTraDB {
 public:
  static constexpr const char* cName = "TRPOrderTraDB";
  TRPOrderTraDB() : TROrderTraDB({101, 121}, "到") {}
};

// Sales orders and sales return orders.
class TRCOrderTraDB : public TROrderTraDB {
 public:
  static constexpr const char* cName = "TRCOrderTraDB";
  TRCOrderTraDB() : TROrderTraDB({201, 221}, "发") {}
};
