#pragma once
// TSaveDB_Sr: the writer of stock documents that every save route of stock
// documents shares. It writes the header, the lines (with their costing time
// keys, provisional cost, generated transfer-in lines and the remembered
// prices), the fund part with the partner's open item, and handler shares.
// Every operation runs inside the caller's transaction (it checks that one is
// open and raises otherwise) and takes the whole document request {"SR",
// "SRE", "SRF", "SRFE", ...}, which it changes in place (new ids, flags, time
// keys), so later steps see what was written. What the header's save found
// stored before it wrote (TStoredHeader) is handed to the steps after it.
//
// Time keys (sre_Time): a line is costed in the order of its time key, so the
// key must say where the line stands in history. A document that is new or
// whose date changed gets a fresh key for all its lines; a document saved
// again on the same date keeps each stored line's key, and a line that has no
// stored key (added to the document, or handed over from another document)
// gets a fresh one. What counts is what is stored, never what the request
// carries. Fresh keys are the date at the present time of day; within one
// date every save's key is above the one before, and the lines of one save
// share their key.

#include <cstdint>
#include <memory>
#include <string>

#include "core/uBaseDB.h"
#include "core/uFunction.h"
#include "core/uSuperObject.h"

class TSaveDBFn;
class TPayDBCust;

// What SaveSR found of the document before writing its header.
struct TStoredHeader {
  std::string ID;         // sr_ID as written (new when the request had none)
  std::string OldDate;    // the stored date; "" for a new document
  std::string OldCustID;  // the stored partner; "" for a new document
};

inline constexpr const char* cMsgForeignLine = "单据明细有误，请重新打开单据后再保存！";

class TSaveDB_Sr : public TBaseDB {
 public:
  TSaveDB_Sr();
  ~TSaveDB_Sr() override;

  // Writes the header and answers its id with the date and partner it had
  // stored before (a new id when it had none). The header is written not
  // audited (sr_Auditing 0, also in the request); the stored date and
  // partner are recorded in the request's "SR"."OldDate" and "SR"."OldCustID"
  // as well, for the user log. A gain or loss document made from a
  // stock-check sheet marks the sheet.
  TStoredHeader SaveSR(ISuperObject& pData);
  // Writes the lines that have a commodity, a quantity above 0 and a depot,
  // with the State they carry; a transfer's receiving lines are generated.
  // Lines keep their stored time keys when zStored.OldDate is the date.
  // A line id that is no identifier, or that names a stored line of another
  // document, stops the save with cMsgForeignLine (nothing is moved over).
  // zPosts: the same transaction posts the document next
  // (TInvAuditing::PostSaved), so the lines are written with the audit flags
  // and date its posting gives them, and a new document's lines with their
  // costing time kept (sre_OldTime, as the posting leaves it): the posting
  // then writes neither again.
  void SaveSRE(ISuperObject& pData, const TStoredHeader& zStored, bool zPosts = false);
  static void RefuseForeignLines(const std::string& zSrID, const ISuperObject& zLines);
  // Writes the partner's open item and the fund part; an empty "SRFE" leaves
  // a stored fund part as it is. A partner other than zStored.OldCustID
  // takes the item from the former one. Entries of no money (nothing paid
  // now, on an account chosen) are no entries: the document saves as unpaid.
  void SaveSRF(ISuperObject& pData, const TStoredHeader& zStored);
  // Writes the expense records of an assembly or disassembly document
  // ("SRFS": one fund header per payee, fund type 503, its entries in "FnE")
  // as the document's whole set of expense records. Each record keeps its
  // payee (fn_CustID) and takes the document's project (fn_ProjectID), date
  // and, when it names none, handler; it is written under the stored header
  // of its payee when the document has one (records sent for the same payee
  // share it), else under a new one. The stored entries of every expense
  // record of the document are cleared first and the sent ones written again
  // (an entry of no money does not count); a stored record no longer sent, or
  // left without a counting entry, is set to State 0 with its entries. The
  // headers are written in the order sent, not audited; the rows of "SRFS"
  // get their ids.
  void SaveSRFS(ISuperObject& pData);
  // Writes the handler shares of "SRG".
  void SaveSRG(ISuperObject& pData);

  // Re-posts the open item and the fund applications of a stored document
  // from its stored rows (after its State changed), and the partner balance.
  void RepostFc(const std::string& zSRID);

  // A fresh time key for a document dated zDate.
  static int64_t NewTimeKey(TDateTime zDate);
  // Replaces the generated receiving lines (198/199) of a transfer's lines by
  // clones of its issuing lines with the depots swapped.
  static void MakeTransferIn(ISuperObject& pSRE);

  TSaveDBFn* SaveDBFn() { return FSaveDBFn.get(); }
  TPayDBCust* SaveDBFc() { return FSaveDBFc.get(); }

 private:
  // Cost per base unit of the latest purchase price of the commodity.
  double LastCost(const std::string& zCmID);
  void SavePrice(int64_t zTypeID, const std::string& zCmID, const std::string& zCustID, const std::string& zDate,
                 double zPrice);
  // Applies the fund part's entries to the partner's open items when the
  // part has any stored entry (valid or removed); a part without entries
  // applies nothing.
  void ApplyFnE(const std::string& zFnID);

  std::unique_ptr<TSaveDBFn> FSaveDBFn;
  std::unique_ptr<TPayDBCust> FSaveDBFc;
};
