#pragma once
// TSaveDBFn: the writer of fund documents. It writes the header, its entries
// and one account movement per entry that names a money account, and it sets
// or clears the audit flags of a document. It never opens, commits or rolls
// back a transaction: every caller runs it inside the one transaction of its
// save or audit, so a failing write rolls back the caller's whole operation.
// Each writer refuses at entry, writing nothing, when the calling thread has
// no transaction open (RequireTransaction raises std::logic_error).

#include <string>

#include "core/uBaseDB.h"
#include "core/uSuperObject.h"

// The document id stored in the key of an entry (and of its movement) that
// applies to no document; it reads as empty.
inline constexpr const char* cNoDocID = "00000000000000000000000000000000";

class TSaveDBFn : public TBaseDB {
 public:
  TSaveDBFn() = default;

  // Writes the header row and answers its fn_ID; a header without one gets a
  // new id first, in the caller's row.
  std::string SaveFn(ISuperObject& pFnData);

  // Writes the entries of pFnEData under header zFnID; zTypeID is the fund type
  // given to the account movements. An entry is written when its subject is
  // above 0 and its money above 0; one that fails the test is skipped, unless
  // it is a stored entry (its id and document already in the table): then the
  // user cleared it, and it is written with State 0 so that it no longer counts.
  // fne_FNID and a missing fne_ID are set in the caller's rows.
  // zSigned: the entries are the shares of a settlement spread over its
  // documents, where the shares on a return are negative (the money comes
  // back); an entry then counts when its money is not 0.
  void SaveFnE(ISuperObject& pFnEData, const std::string& zFnID, int zTypeID, bool zSigned = false);

  // Sets (zIsAd) or clears the audit flag of header pFnID and of all its
  // entries, with today's date as the audit date.
  void AuditFn(const std::string& pFnID, bool zIsAd);

  // Marks every stored entry of header pFnID deleted, with their movements:
  // a document saved again writes its entries anew after this.
  void ClearFnE(const std::string& pFnID);

  // Changes the State of header pFnID and of its entries that are not deleted
  // (0) or on hold (5), and brings the movements in line with their entries.
  void SetFnState(const std::string& pFnID, int zState);

  // The fund side of a state change of stock document pSrID: its fund
  // headers, the entries that apply to it and are not deleted (0) or on hold
  // (5), and the movements of all of them.
  void SetSrFnState(const std::string& pSrID, int zState);

 private:
  // Every movement that pWhere selects takes the State of its entry (0 when
  // the entry is gone).
  void SyncAccState(const std::string& pWhere);
};
