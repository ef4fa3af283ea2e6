#pragma once
// TPayDBCust: the open items of partners and the applications of fund entries
// to them. Every document that creates a claim gets one open item (f_customer)
// whose residual is its amount plus what its valid applications (f_customee)
// add or take away; every fund entry that names a document gets one
// application on that document's item. The receivable and payable balances of
// a partner (cn_FcAR, cn_FcAP) are recomputed from the residuals of its items,
// never adjusted by differences. Runs inside the caller's transaction: every
// writer below (and TPartnerBalances::Flush) refuses at entry when the calling
// thread has none open (RequireTransaction raises std::logic_error).

#include <string>
#include <vector>

#include "core/uBaseDB.h"
#include "core/uSuperObject.h"

// The partner balances of one save, recomputed once. While a scope of the
// calling thread is open, TPayDBCust::UpdateRP notes the partner instead of
// recomputing its balances; Flush() recomputes every noted partner once, in
// the order first noted (call it inside the transaction, before the commit).
// A scope opened inside another joins it: only the outermost one flushes. A
// scope left without Flush (its transaction rolls back) forgets its notes.
class TPartnerBalances {
 public:
  TPartnerBalances();
  ~TPartnerBalances();
  TPartnerBalances(const TPartnerBalances&) = delete;
  TPartnerBalances& operator=(const TPartnerBalances&) = delete;
  void Flush();
  // The partners noted and not yet recomputed (outermost scope).
  static std::vector<std::string> Pending();

 private:
  bool FOuter;
};

class TPayDBCust : public TBaseDB {
 public:
  TPayDBCust() = default;

  // Upserts the open item zID of partner zCustID with amount zMoney and the
  // residual that its valid applications leave (never below 0); its State
  // follows the state rule of GetAudState. Nothing when zCustID is empty.
  void ToFc(int zTypeID, int zState, int zIsAdtn, const std::string& zCustID, const std::string& zID,
            const std::string& zDate, double zMoney);

  // Turns the stored entries of fund document zFnID into an open item (an
  // advance) or into applications, then refreshes its partners' balances. A
  // write-off with a second partner (fn_CustToID) also gives that partner
  // an open item (fc_ID = fn_SRID, the write-off's id) of the amount of its
  // entry without a document (MovedEntry).
  // Raises "财务单据未保存成功！" without a header, "FneToFc空错误" without entries.
  void FneToFc(const std::string& zFnID);

  // The entry of a write-off that moves its amount to the second partner:
  // no document, subject 1404 or 2404; the valid one when there are several.
  static ISuperObject MovedEntry(const ISuperObject& zFnEList);

  // One application per entry that names a document.
  void FneToFce(const ISuperObject& zFnEList, int zTypeID);

  // Recomputes the residual of every distinct document the entries name.
  void SumToFc(const ISuperObject& zFnEList);
  // Recomputes the residual of one item; raises "已核销完成，不能重复核销！" when
  // its applications would take it below 0.
  void SumToFc(const std::string& zFCID);

  // Audit (zIsAd) or un-audit of the item of a document; on audit the
  // applications made on it take their state from their entries again.
  void AuditFc(const std::string& pFcID, bool zIsAd);
  // Audit or un-audit of the applications made by the entries of a fund
  // document (rows with fne_ID, fne_SRID, fne_Auditing and State), and of the
  // item pFcID when there is one.
  void AuditFc(const std::string& pFcID, const ISuperObject& pFnEData, bool zIsAd);

  // The applications made by the entries that zEntryWhere selects (a
  // condition on the entry table) take their state from their entries again:
  // an entry valid but not audited holds its application (5), any other
  // state passes on; the residuals of the items they apply to follow.
  void FollowEntries(const std::string& zEntryWhere);

  // Recomputes and writes cn_FcAR and cn_FcAP of one partner: the residuals
  // of its valid items of the receivable and the payable side, those of
  // returns counted against the side. While a TPartnerBalances of the calling
  // thread is open, only notes the partner for its Flush.
  void UpdateRP(const std::string& zCustID);

  // The partner is the system's walk-in partner (cn_System 1).
  bool CustIsSys(const std::string& zCustID);

 private:
  // The state an application takes from its entry (an SQL expression over
  // the application table named ce).
  static std::string StateFromEntry(const std::string& ce);
  // Σ fce_Amount × sc_Coe of the item's applications with State 1.
  double Applied(const std::string& zFCID);
  // The recomputation of UpdateRP.
  static void RecomputeRP(const std::string& zCustID);
  friend class TPartnerBalances;
};
