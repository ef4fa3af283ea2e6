#pragma once
// The partner statement: per partner one opening row ("期初", the signed
// residual of its items dated before the start day), its open items dated in
// the range, settled ones included, with the running "余额", and a "小计".
//
// The opening of a partner is one signed figure: the residuals of "应收" and
// "应付" items less those of "预收" and "预付", each item's figure times its
// type's re_Refund, so that returns count against their side as the posting
// counts them. Items dated on the start day are rows, never opening.
//
// TRPayRecDB_P reads the payables side ("应付", "预付"), TRPayRecDB_R the
// receivables side ("应收", "预收"). Rows: re_RP, fc_Amount, fc_RsdAmount,
// "日期", cn_ID, cn_CoName, cn_Name, "往来单位", "类别", "单据类型", SF_ID,
// SFType, TypeID, "单号", "备注", "应收应付", "预收预付", "余额"; opening
// rows RsdAmount, Amount instead of the item's figures. Query: "CustID",
// "CnTypeID", "GuyID" (the document's handler), "DateF" "FC.fc_Date",
// "SDate", "EDate".

#include <map>
#include <string>

#include "reports/uReportBase.h"

class TRPayRecDB : public TReportBase {
 public:
  // The sides: 1 payables, 2 receivables, 0 both.
  // The statement of the open items of the side.
  virtual TReportSql GetRecSql(const ISuperObject& zQryPam, int zDirection);
  // The statement rows of the side.
  virtual ISuperObject ReadRecList(const ISuperObject& zQryPam, int zDirection);

  // The kinds (re_RP) of a side.
  static std::vector<std::string> KindsOf(int zDirection);
  // Whether a kind is an advance ("预收", "预付"), which lowers the balance.
  static bool IsAdvance(const std::string& zKind);
  // The opening rows: one per partner and "收支方向" ("收" or "付"), the
  // signed residuals (RsdAmount) and amounts (Amount) of the items of the
  // side dated before the start day; zTypeIDs, when given, limits the items
  // to those record types.
  static ISuperObject ReadOpening(const ISuperObject& zQryPam, int zDirection, const TIntArr& zTypeIDs = {});
  // The key of an opening: partner id "/" side.
  static std::string OpenKey(const std::string& zCustID, const std::string& zSide);
  // "收" or "付": the last character of the kind.
  static std::string SideOf(const std::string& zKind);
};

class TRPayRecDB_P : public TRPayRecDB {
 public:
  static constexpr const char* cName = "TRPayRecDB_P";
  ISuperObject ReadList(const ISuperObject& zQryPam) override { return ReadRecList(zQryPam, 1); }
};

class TRPayRecDB_R : public TRPayRecDB {
 public:
  static constexpr const char* cName = "TRPayRecDB_R";
  ISuperObject ReadList(const ISuperObject& zQryPam) override { return ReadRecList(zQryPam, 2); }
};
