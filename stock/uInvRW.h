#pragma once
// TInvRW: where the stock document editor talks to the data layer. It loads
// the header, lines and fund part of a document from a read answer or a
// prepared document, builds the document request from them, sends saves,
// audits, un-audits, closes and reopens through the request gateway to the
// routes "InvDBRead" and "InvDBSave", and updates the objects after a
// successful action. It keeps no data of its own: it works on the objects the
// controller owns, through the controller's variables.
//
// The document request: {"SR": header, "SRE": lines, "SRF": fund header,
// "SRFE": fund entries, "IsAudit": 0/1}. Without a payment box "SRF" is {}
// and "SRFE" []. A prepared document handed to a new editor has the same
// members (and may carry others that loading ignores).
//
// Questions ("确定要弃审本单据吗？" …) go to the question hook; without one
// (headless callers) the answer is yes. Messages are shown as tips
// (TJons::ShowTip).

#include <functional>
#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "funds/uInvPay.h"
#include "stock/uInvSR.h"
#include "stock/uInvSrE.h"

using PInvPay = TInvPay* const*;

inline constexpr const char* cMsgNoLines = "录入商品有误，请检查商品列表！";
inline constexpr const char* cMsgNoValidLine = "请在表格中，录入有效商品！\r\n提示：不能全部作废，商品数量应大于0.";
inline constexpr const char* cMsgSaved = "单据保存完成...";

// One action of Submit in three steps, so that its request may run off the
// main thread: TInvRW::PrepareSubmit on the main thread (the question, the
// request check, the request built from the objects and copied), SendSubmit
// on any thread (the request through the gateway; it touches none of the
// objects), TakeSubmit on the main thread (the answer loaded, AfterAction).
struct TInvSubmit {
  TSaveType Type = stpNode;
  std::string Fun;       // the operation of "InvDBSave"
  ISuperObject Request;  // a tree of its own, shared with nothing the page holds
  ISuperObject Answer;   // the gateway's; a refusal when the send raised
};

class TInvRW {
public:
  using TAskFn = std::function<bool(const std::string& zText)>;
  static void SetAskHook(TAskFn fn);
  // Asks through the hook; yes without one.
  static bool Ask(const std::string& zText);

  TInvRW(PInvSR cSrObj, PInvSrE cSrEObj, PInvPay cSrfObj, bool cIsPayBox);

  // What false means to a screen, by action: "refused" — the refusal is
  // already shown as a tip, the screen shows nothing more; "declined" — the
  // user answered no to the question, nothing was sent or shown; "read
  // failed" — the answer was no document (a route's refusal is shown as a
  // tip, an empty answer shows nothing); the objects are left as they were.

  // The action of the save type (SaveData, AuditUn, ClosePur, CloseUnPur),
  // then, on success, AfterAction (which shows cMsgSaved). false as the
  // action's false.
  bool Submit(TSaveType qSaveType);
  // Submit's steps (TInvSubmit). PrepareSubmit: false when the action stops
  // before anything is sent (declined, or refused with its tip shown).
  // TakeSubmit: Submit's answer.
  bool PrepareSubmit(TSaveType qSaveType, TInvSubmit& zSubmit);
  static void SendSubmit(TInvSubmit& zSubmit);
  bool TakeSubmit(const TInvSubmit& zSubmit);
  // Saves (aIsAdu: and audits) the document and loads the saved one from the
  // answer. false: refused — by the request check (BuildRequest's message)
  // or by the route (its "ResultMess"); or, for an empty answer, nothing
  // shown. AfterAction is the caller's.
  bool SaveData(bool aIsAdu);
  // Un-audit, close (orders) and reopen, each after its question. false:
  // declined; refused ("单据尚未保存！" for a document not yet saved, else the
  // route's "ResultMess"); or without a header object, nothing shown.
  // AfterAction is the caller's.
  bool AuditUn();
  bool ClosePur();
  bool CloseUnPur();
  // The audit of the stored document, without a question; on success it runs
  // AfterAction(stpSaveAudit) itself. false: refused, as AuditUn.
  bool Audit();
  // Reads the stored document again (its AID) and loads it. false: read
  // failed, or no header object.
  bool ReadFromDataBase();
  // Loads a read answer given as text. false: read failed (also a text that
  // is no JSON object, nothing shown).
  bool ReadDataBase(const std::string& pData);
  // Loads a read answer {"SR", "SRE", "SRF", "SRFE"}. false: read failed.
  bool ReadDataBase(const ISuperObject& pData);
  // The order zPurID converted into a new document; a null reference when the
  // read fails or nothing remains to convert.
  ISuperObject ReadPurData(const std::string& pPurID);
  // A blank new document with one empty line.
  void Clear();

  // Completes the objects and builds the document request; a null reference
  // with zMess set when the request check refuses it.
  ISuperObject BuildRequest(bool aIsAdu, std::string& zMess);
  // What the objects show after a successful action of that type.
  void AfterAction(TSaveType zType);

private:
  TInvSR* SR() const { return qSrObj ? *qSrObj : nullptr; }
  TInvSrE* SrE() const { return qSrEObj ? *qSrEObj : nullptr; }
  TInvPay* Pay() const { return qSrfObj ? *qSrfObj : nullptr; }
  bool SendOne(const char* zFun, const char* zAsk);
  // The request of SendOne (its question asked); false when it stops.
  bool PrepareOne(const char* zFun, const char* zAsk, TInvSubmit& zSubmit);

  PInvSR qSrObj;
  PInvSrE qSrEObj;
  PInvPay qSrfObj;
  bool qIsPayBox;
};
