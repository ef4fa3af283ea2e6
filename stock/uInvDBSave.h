#pragma once
// TInvDBSave: the save route of stock documents (request path "InvDBSave").
// It saves a document request (header, lines, fund part, open item) and
// audits it when the book does not audit by hand or the request asks for it;
// it audits and un-audits, closes and reopens orders, changes the State of
// documents (void, delete, restore) one by one or in batches, and sets the
// colour sign and the remark of documents. Every change of one request runs
// in one transaction of the shared connection: any failure rolls all of it
// back and is answered with "Result" false and the message.
//
// Documents dated in a closed accounting period are neither saved, audited,
// un-audited nor changed in State; only orders (101, 201, 121, 221) close.

#include <functional>
#include <string>

#include "core/uBaseDBRoute.h"
#include "core/uSuperObject.h"

class TSaveDB_Sr;
struct TStoredHeader;

// The refusal of an un-audit in a book that does not audit by hand: there
// every saved document is posted, and nothing shows it as audited.
inline constexpr const char* cMsgNoUnAudit = "本账套未启用单据审核，单据保存即已过账，不能弃审！";

// What decides whether a stored document may go to another State: read
// first (TInvDBSave::StateFacts), judged without the database
// (TInvDBSave::MayChangeState), then applied.
struct TStateFacts {
  bool Exists = false;       // the header is on file
  std::string Code;          // sr_Code, the head of every refusal
  int64_t State = 0;         // its State now
  bool Audited = false;      // sr_Auditing 1
  bool ByHand = false;       // the book audits by hand
  bool IsOrder = false;      // its type closes (asked for a close only)
  bool IsSettled = false;    // a settlement or a delivery counts on it (asked for a void or delete only)
  std::string Settled;       // what settles it
  bool InOpenPeriod = true;  // its date lies in an open period
  std::string Period;        // why not
  bool HasInvoice = false;   // a valid invoice line is bound to it (asked for a void or delete only)
  int64_t TypeID = 0;        // sr_TypeID
  std::string SheetID;       // the stock-check sheet a gain or loss document names (sr_PdID)
  bool SideTaken = false;    // that sheet's side names another valid document (asked for a restore only)
};

// The verdict on a change of State.
struct TStateVerdict {
  enum TStep { Refused, Unchanged, Change } Step = Refused;
  std::string Mess;          // the refusal, as the user reads it
};

class TInvDBSave : public TBaseDBRoute {
 public:
  // The fund step of a save: writes the document's fund records after its
  // lines, inside the save's transaction, with the writer of the save, the
  // request as written so far and what the header's save found stored.
  using TFundStep = std::function<void(TSaveDB_Sr& zWriter, ISuperObject& zReq, const TStoredHeader& zStored)>;

  // The one save road of stock documents, for every route that stores one:
  // the checks of TSaveCheckDB::CheckSave, then in one transaction (with the
  // partner balances it touches): a stored audited document taken out of the
  // books, header and lines written, the fund step, user log 4, the posting
  // when the book does not audit by hand or the request asks for it
  // ("IsAudit" 1), and the completion of the plans the document named before
  // and names now. True with the document's id in zID; false with the
  // refusal or the failure's message in zMess, nothing written. zReq is the
  // request body {"SR", "SRE", ...}, changed in place as it is written.
  bool SaveDoc(ISuperObject& zReq, const TFundStep& zFundStep, std::string& zID, std::string& zMess);

  // Whether a document with these facts may go to State zState: Unchanged
  // when it already has it, Refused with the refusal, else Change. Reads
  // nothing; the first refusal of this order wins: an unknown state, a
  // missing document, a void or delete of an audited document in a book that
  // audits by hand, any change of a deleted document, a void or delete of a
  // settled one, a close of a document that is no order or no longer valid,
  // a date in a closed period.
  static TStateVerdict MayChangeState(const TStateFacts& zFacts, int zState);
  // The facts MayChangeState judges a change to zState by (the checks that
  // only a void, delete or close needs are read for those only).
  static TStateFacts StateFacts(const std::string& zID, int zState);

  // The document request {"SR", "SRE", "SRF", "SRFE", "IsAudit"} -> the saved
  // document read back ({"SR", "SRE", "SRF", "SRFE"}).
  ISuperObject ExSave(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"sr_ID"} -> success.
  ISuperObject ExAudit(const ISuperObject& pData, const ISuperObject& pDataS);
  // Refused with cMsgNoUnAudit when the book does not audit by hand.
  ISuperObject ExUnAudit(const ISuperObject& pData, const ISuperObject& pDataS);
  // [{"ID"}, ...] -> success; all or nothing. The un-audit is refused as
  // ExUnAudit's.
  ISuperObject ExBatAudit(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExBatAuditUn(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"sr_ID"} -> State 3 (orders only) / State 1.
  ISuperObject ExClose(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExUnClose(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"sr_ID", "State"} -> success, or the refusal.
  ISuperObject ExState(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"IDList", "State"} -> success; the refused ids stay as they were and are
  // reported one per line in "ResultMess" and as {"ID", "Mess"} in "Refused".
  ISuperObject ExBatState(const ISuperObject& pData, const ISuperObject& pDataS);

  // Audit (zIsAd) or un-audit of one stored document with its user log row
  // and the completion of the plan it names, inside the caller's transaction.
  // zSaved: the save before it in the transaction wrote the lines posted
  // (TSaveDB_Sr::SaveSRE with zPosts).
  void AuditOne(const std::string& zID, bool zIsAd, bool zSaved = false);
  // A stored document's date lies in an open period; false with the refusal.
  bool DocInOpenPeriod(const std::string& zID, std::string& zMess);

 protected:
  // ExSign, ExNode and their batches write sr_Sign and sr_Node.
  TSignAndNode SignAndNode() const override;

 private:
  // The state change of one document inside the caller's transaction; false
  // with the refusal when the change is refused (nothing is written then).
  bool ChangeState(const std::string& zID, int zState, std::string& zMess);
  // Writes an allowed change: the header, its lines and fund part, the
  // posting and the open item follow the new State; the user log records it.
  // A stock-check document voided or deleted frees its sheet's side (back to
  // 1, no document) when the side names it; restored, it is named again.
  void ApplyState(const std::string& zID, const TStateFacts& zFacts, int zState);
  // The sheet side of a stock-check document after its change of State.
  static void MoveSheetSide(const std::string& zID, const TStateFacts& zFacts, int zState);
  ISuperObject BatAudit(const ISuperObject& pData, bool zIsAd);
};
