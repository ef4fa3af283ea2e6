#pragma once
// TRTranDB: the account journal. Per money account an opening row ("期初",
// the balance of every valid audited entry dated before the start day plus
// the opening-balance documents 901 whatever their date), then every valid
// audited entry of the range (types below 901) as "收入" or "支出" by its
// subject's direction, with the running "余额".
//
// Rows: "账户", fa_ID, "日期", "单据类型", "经手人", cn_ID, cn_CoName,
// cn_Name, "往来单位", "支出", "收入", "备注", "余额"; opening rows
// fne_FnAccID, "账户", Money, "单据类型", "余额". Query: "CustID" (a
// partner), "AccID", "GuyID" (rows only: the openings are all handlers'),
// "DateF" "Fn.fn_Date", "SDate", "EDate".

#include "reports/uReportBase.h"

class TRTranDB : public TReportBase {
 public:
  static constexpr const char* cName = "TRTranDB";
  ISuperObject ReadList(const ISuperObject& zQryPam) override;

  // The type of the opening balances of the accounts.
  static constexpr int cOpeningType = 901;
  // The statement of the openings: per account its id (hexadecimal, as
  // fne_FnAccID), "Money" (the balance) and "账户", ordered by the id.
  static TReportSql OpeningSql(const ISuperObject& zQryPam);
  // The conditions on the entries read: valid, audited, of the partner and
  // account asked for, with zWithGuy of the handler too.
  static void EntryWhere(TReportSql& zSql, const ISuperObject& zQryPam, bool zWithGuy);
};
