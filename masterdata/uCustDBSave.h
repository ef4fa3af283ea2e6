#pragma once
// TCustDBSave (route "CustDBSave"): changes of partners (customers,
// suppliers) and of their delivery addresses. Edits, marks, remarks, states
// and addresses are local writes, uploaded by the next synchronisation; the
// import and the opening balances write what the server answered.

#include "core/uBaseDBRoute.h"

class TCustDBSave : public TBaseDBRoute {
public:
  // Writes one address row (insert or update by ca_ID; a row without an id
  // gets a new one).
  ISuperObject ExLogstSave(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ID": address}: the address is deleted (State 0).
  ISuperObject ExLogstDel(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ID": address, "CnID": partner}: that address becomes the partner's only
  // default.
  ISuperObject ExLogstSaveDef(const ISuperObject& pData, const ISuperObject& pDataS);

  // The whole partner record (diCust and diCustE members): both rows are
  // written and the CRM resource of the same id brought in step, in one
  // transaction. The balances, the system mark and the staff mark of a stored
  // partner are never taken from the record (the funds side and the user
  // administration keep them); a new partner starts with none. Raises
  // "保存数据失败，请稍后重试！" after a rollback.
  ISuperObject ExSave(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"cn_ID", "State"}: a partner with a receivable or payable above 0 keeps
  // its state ("<name>还有未结清的账，不能改变状态！", member "Name"), unless
  // it is restored (State 1).
  ISuperObject ExState(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"IDList", "State"}: the same for several partners in one transaction;
  // the blocked ones are skipped and named in "ResultMess".
  ISuperObject ExBatState(const ISuperObject& pData, const ISuperObject& pDataS);
  // The server's answer {"CN", "CE", "T"} of an import: partners, their
  // extensions and new categories, written as rows from the server.
  ISuperObject ExBatImport(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"IDList"}: the server's answer as it came (the open items of the
  // opening balances of those partners).
  ISuperObject ExInitPayList(const ISuperObject& pData, const ISuperObject& pDataS);
  // The server's answer {"F", "C"} of the opening balances: the opening open
  // items "F" are written as rows from the server, then the residual of each
  // and the balances of their partners are recomputed here from the local
  // open items (documents not yet uploaded included). Of the partner rows
  // "C" only the ids are used: a partner edit not yet uploaded stays.
  ISuperObject ExInitSave(const ISuperObject& pData, const ISuperObject& pDataS);

 protected:
  // ExSign and ExBatSign write the mark cn_Sign of the partner row, ExNode and
  // ExBatNode the remark cne_Node of its extension row, made when missing.
  TSignAndNode SignAndNode() const override;
};

// The one writer of a partner record (diCust and diCustE members, cn_ID set):
// both rows and the CRM resource of the same id, with the rules of ExSave
// for the balances and marks. Runs inside the caller's transaction; raises
// when a row cannot be written (the caller rolls back).
void WriteCustRecord(ISuperObject& zRec);
