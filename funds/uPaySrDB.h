#pragma once
// The routes of settlements of receipts and payments: TPaySrDBRead (request
// path "PaySrDBRead") reads them, TPaySrDBSave ("PaySrDBSave") saves, audits
// and un-audits them. A save spreads the money rows of the settlement over
// the documents it settles, writes the fund rows and the applications in one
// transaction, and audits at once when the book does not audit by hand or the
// request asks for it.
//
// A return settles against its side: its open amount reads negative, and its
// shares of the settlement's rows are negative (the money comes back), so a
// purchase of 300 and its return of 100 are settled by 200.

#include <string>
#include <vector>

#include "core/uBaseDBRoute.h"
#include "core/uSuperObject.h"

// The refusal of a settlement whose documents add up to nothing to pay.
inline constexpr const char* cMsgPaySrNotAbove0 = "本次结算金额必须大于0！";

class TPaySrDBRead : public TBaseDBRoute {
 public:
  // {"TypeID"} -> today's settlements of the type, for the navigation.
  ISuperObject ExNowInvList(const ISuperObject& pData, const ISuperObject& pDataS);
  // A list query -> the settlement list (settlements only, never the fund
  // parts of stock documents).
  ISuperObject ExReadList(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"CustID", "SbjJS"} -> the partner's open documents on that side.
  ISuperObject ExReadNewRow(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ID"} (or "Data.ID") -> the settlement with its documents.
  ISuperObject ExReadRow(const ISuperObject& pData, const ISuperObject& pDataS);
};

class TPaySrDBSave : public TBaseDBRoute {
 public:
  // {"Fn", "FnE", "FnS", "IsAudit"} -> the saved settlement read back, or
  // "Result" false with the refusal. A stored settlement that is audited is
  // un-audited first, written, and audited again when the save audits.
  ISuperObject ExSave(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"fn_ID"} (or "Data.fn_ID") -> the audited / un-audited settlement.
  ISuperObject ExAudit(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExUnAudit(const ISuperObject& pData, const ISuperObject& pDataS);
};

// The spread of a settlement's money rows over the documents it settles.
// Amounts are counted in units of 0.000001: every row's shares add up to the
// row exactly, and, when the rows add up to the documents' total, each
// document's share of the largest paid-now row is corrected so that the
// document's net (paid + discount - expense) equals its own amount exactly.
struct TPaySrSpread {
  struct TRow {  // one money row of the editor
    double Money = 0;
    int Sign = 1;  // +1 paid now and discount, -1 expense: how the row settles a document
    bool PaidNow = false;
  };
  // Shares[row][document], in units of 0.000001; the documents' amounts
  // zDocs may be negative (returns), their sum must be above 0.
  static std::vector<std::vector<long long>> Shares(const std::vector<TRow>& zRows, const std::vector<double>& zDocs);
  static long long Units(double zMoney);
  static double Money(long long zUnits);
};
