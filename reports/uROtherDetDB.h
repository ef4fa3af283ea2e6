#pragma once
// TROtherDetDB: the other income and expense detail, every valid audited
// entry of the other payment (502) and other income (602) documents, newest
// first. Partner, handler, account and subject are joined left, so an entry
// without one of them is listed all the same.
//
// Rows: "单据类型", "单据日期", "单据编号", "收支项目", "摘要", "账户", "金额",
// fn_ID, cn_ID, cn_CoName, cn_Name, "经手人", re_ID, "往来单位", and
// "支出金额" (502) or "收入金额" (602) equal to "金额". Query: "CustID",
// "SbjID" (subject, 0 or empty for all), "GuyID", "DateF" "Fn.fn_Date",
// "SDate", "EDate".

#include "reports/uReportBase.h"

class TROtherDetDB : public TReportBase {
 public:
  static constexpr const char* cName = "TROtherDetDB";
  ISuperObject ReadList(const ISuperObject& zQryPam) override;
};
