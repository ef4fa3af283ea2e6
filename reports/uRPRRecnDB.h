#pragma once
// The partner reconciliation: the purchase and sales documents that carry
// an open item (102, 103, 107, 122, 123, 202, 203, 207, 222, 223), settled
// ones included, grouped by partner and "收支方向" ("收" for the sales side,
// "付" for the purchase side). Each group opens with the signed residual of
// that side's documents dated before the start day ("期初") and runs its
// own "余额", so that the opening plus the rows equals the side's documents
// up to the end day. A return's figures count against its side (× re_Refund).
//
// Rows: sr_SRID, cn_ID, cn_CoName, cn_Name, re_RP, "往来单位", "类别",
// "单据类型", "单号", "日期", "应结金额", "未结金额", "收支方向", "余额".
// TRPRRecnDB_D puts each document's lines after it: "往来单位" "├ " (or "└"
// for the last) and the commodity, "日期" the unit, "单据金额" the quantity,
// "折扣金额" the amount, "费用金额" the unit price. Query: "CustID",
// "CnTypeID", "Code" (prefix of the document code), "DateF" "SR.fns_Date",
// "SDate", "EDate".

#include "reports/uRPayRecDB.h"

class TRPRRecnDB : public TRPayRecDB {
 public:
  static constexpr const char* cName = "TRPRRecnDB";
  ISuperObject ReadList(const ISuperObject& zQryPam) override;
  // The record types the reconciliation lists.
  static const TIntArr& TypeIDs();
};

class TRPRRecnDB_D : public TRPRRecnDB {
 public:
  static constexpr const char* cName = "TRPRRecnDB_D";
  ISuperObject ReadList(const ISuperObject& zQryPam) override;
};
