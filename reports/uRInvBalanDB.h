#pragma once
// TRInvBalanDB: the stock balance at a date ("EDate", today without one):
// per commodity and depot the quantity and value of every posted stock line
// dated up to it.
//
// Rows: the commodity columns (TReportBase::CmmdtFields), "商品名称",
// "仓库", dp_ID, "数量", "金额", "单价". Query: "CustID" (a commodity),
// "DepotID", "CmTypeID", "EDate".

#include "reports/uReportBase.h"

class TRInvBalanDB : public TReportBase {
 public:
  static constexpr const char* cName = "TRInvBalanDB";
  ISuperObject ReadList(const ISuperObject& zQryPam) override;
};
