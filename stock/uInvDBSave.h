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

#include <string>

#include "core/uBaseDBRoute.h"
#include "core/uSuperObject.h"

class TInvDBSave : public TBaseDBRoute {
 public:
  // The document request {"SR", "SRE", "SRF", "SRFE", "IsAudit"} -> the saved
  // document read back ({"SR", "SRE", "SRF", "SRFE"}).
  ISuperObject ExSave(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"sr_ID"} -> success.
  ISuperObject ExAudit(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExUnAudit(const ISuperObject& pData, const ISuperObject& pDataS);
  // [{"ID"}, ...] -> success; all or nothing.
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
  // {"sr_ID" | "IDList", "sr_Sign"} and {"sr_ID" | "IDList", "sr_Node"}.
  ISuperObject ExSign(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExBatSign(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExNode(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExBatNode(const ISuperObject& pData, const ISuperObject& pDataS);

  // Audit (zIsAd) or un-audit of one stored document with its user log row,
  // inside the caller's transaction.
  void AuditOne(const std::string& zID, bool zIsAd);

 private:
  // The state change of one document inside the caller's transaction; false
  // with the refusal when the change is refused (nothing is written then).
  bool ChangeState(const std::string& zID, int zState, std::string& zMess);
  // A stored document's date lies in an open period; false with the refusal.
  bool DocInOpenPeriod(const std::string& zID, std::string& zMess);
  ISuperObject BatAudit(const ISuperObject& pData, bool zIsAd);
  ISuperObject SetHeader(const ISuperObject& pData, const char* zKey, bool zIsBatch);
};
