#pragma once
// TCustInitialC: the opening receivables (8001, customers) or payables (8002,
// suppliers) of chosen partners (the controller of TFCustInitial).
//
// ToInitData sends the ids of the given partner rows (system partners left
// out: they carry no opening balance) to "CustDBSave" / "ExInitPayList",
// server first; each answered partner becomes a row {cn_ID, "Name", "Sex",
// "CoName", "Tel", "PaySum" (the receivable cn_FcAR, or the payable cn_FcAP),
// "Init" (the opening amount), "InitJ" (its part already settled), "InitY"
// (the rest still open)}.
//
// An opening amount typed below 0 is kept as 0. The save refuses any row
// whose "Init" is below its "InitJ" ("期初金额不可小于期初已结算金额！");
// otherwise it sends one opening open item per partner (its id is the
// partner's, type 906 receivable or 905 payable) to "CustDBSave" /
// "ExInitSave" {"Data": items}, server first; the local part writes them and
// recomputes the residuals and balances. Headless; one thread at a time.

#include <string>

#include "core/uSuperObject.h"

class TCustInitialC {
public:
  TCustInitialC();

  // False when there was nothing to read or the read failed.
  bool ToInitData(int zTypeID, const ISuperObject& zSourceData);
  // Stores a typed opening amount in row zIdx; the value stored.
  double SetInit(int zIdx, const std::string& zText);
  // Whether a row's opening amount is below its settled part (shown red).
  static bool IsBelowSettled(const ISuperObject& zRow);
  // No row below its settled part; otherwise the tip and false.
  bool CheckRow() const;
  // The open items sent by SaveData.
  ISuperObject SaveItems() const;
  // CheckRow, then the save; "保存成功！" and true on a valid answer.
  bool SaveData();
  // "期初应收合计：%0.2f元" (8001) or "期初应付合计：%0.2f元" (8002).
  std::string GetSumMenoy() const;

  int FTypeID() const { return qTypeID; }
  ISuperObject& FDataRows() { return qDataRows; }

private:
  int qTypeID = 8001;
  ISuperObject qDataRows;
};
