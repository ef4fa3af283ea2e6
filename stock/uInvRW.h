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

class TInvRW {
public:
  using TAskFn = std::function<bool(const std::string& zText)>;
  static void SetAskHook(TAskFn fn);

  TInvRW(PInvSR cSrObj, PInvSrE cSrEObj, PInvPay cSrfObj, bool cIsPayBox);

  // The action of the save type, then, on success, the after-action step.
  bool Submit(TSaveType qSaveType);
  bool SaveData(bool aIsAdu);
  bool AuditUn();
  bool ClosePur();
  bool CloseUnPur();
  bool Audit();
  bool ReadFromDataBase();
  bool ReadDataBase(const std::string& pData);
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

  PInvSR qSrObj;
  PInvSrE qSrEObj;
  PInvPay qSrfObj;
  bool qIsPayBox;
};
