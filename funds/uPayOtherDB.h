#pragma once
// The routes of other income and expense: TPayOtherDBRead (request path
// "PayOtherDBRead") reads the documents for the editor, its navigation and
// the list; TPayOtherDBSave ("PayOtherDBSave") saves them.
//
// TPayOtherDBSave is also the save class of the fund lists: its audit, batch
// audit, state, colour-sign and remark commands act on every kind of fund
// document listed there (settlements, other income and expense, write-offs,
// transfers). An audit or a change of State goes through TFnDocPost, which
// posts each kind as its own save does, so a settlement or a write-off
// changed from the list settles, or stops settling, its documents and its
// partners' balances follow.
//
// Every change of one request runs in one transaction: any failure rolls all
// of it back. A document dated in a closed accounting period is neither
// saved, audited, un-audited nor changed in State; a user without the audit
// right neither audits nor un-audits.

#include <string>

#include "core/uBaseDBRoute.h"
#include "core/uSuperObject.h"
#include "funds/uFnDocPost.h"

inline constexpr const char* cMsgFnBatFail = "保存失败，请稍后重试！";
inline constexpr const char* cMsgFnNotFound = "未找到有效单据！";
inline constexpr const char* cMsgFnAuditedPull = "审核模式下，审核单据不能删除，请先弃审！";
inline constexpr const char* cMsgFnDeleted = "单据已删除，不能恢复！";

class TPayOtherDBRead : public TBaseDBRoute {
 public:
  // {"TypeID"} -> today's documents of the type, for the editor's navigation.
  ISuperObject ExNowInvList(const ISuperObject& pData, const ISuperObject& pDataS);
  // A list query -> the free fund documents matching it.
  ISuperObject ExReadList(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ID"} -> {"Fn", "FnE", "InvList"}.
  ISuperObject ExReadRow(const ISuperObject& pData, const ISuperObject& pDataS);
};

// The save, audit and un-audit of a fund document whose editor sends its
// entries as they are to be stored (other income and expense, transfers): the
// base of their save routes.
class TFnDocDBSave : public TBaseDBRoute {
 public:
  // {"Fn", "FnE", "IsAudit"} -> the read answer of the saved document, or
  // "Result" false with the refusal. A stored document that is audited is
  // un-audited first and audited again after the write when the book does not
  // audit by hand or "IsAudit" is 1; one that is voided or deleted is refused.
  ISuperObject ExSave(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"fn_ID"} -> the read answer.
  ISuperObject ExAudit(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExUnAudit(const ISuperObject& pData, const ISuperObject& pDataS);

 protected:
  ISuperObject AuditAnswer(const ISuperObject& pData, bool zIsAd);
};

class TPayOtherDBSave : public TFnDocDBSave {
 public:
  // [{"ID"}, ...] -> {}: audits those not audited (un-audits those audited);
  // all or nothing.
  ISuperObject ExBatAudit(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExBatAuditUn(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"fn_ID", "State"} -> the read answer, or "Result" false with the refusal.
  ISuperObject ExState(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"IDList", "State"} -> "Result" true; all or nothing.
  ISuperObject ExBatState(const ISuperObject& pData, const ISuperObject& pDataS);

 protected:
  // ExSign, ExNode and their batches write fn_Sign and fn_Node.
  TSignAndNode SignAndNode() const override;

 private:
  ISuperObject BatAudit(const ISuperObject& pData, bool zIsAd);
};
