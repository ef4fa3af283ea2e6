#pragma once
// TFnEditC: what the controllers of the fund editors share (settlements,
// other income and expense, write-offs, transfers). Each controller answers
// its actions with an outcome and a text, Mess(): the tip to show after a
// success ("单据保存完成..."), the reason after a refusal (the route's
// message, a wrong input, a missing right). The form logic shows the text;
// the controller shows nothing.
//
// It keeps the navigation among today's documents of the type (TInvMenuLast)
// and hands the print input of a document to the print entry through a hook
// that the screens install.

#include <functional>
#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "funds/uFnDocPost.h"
#include "ui/uBaseC.h"
#include "ui/uDocRules.h"
#include "ui/uInvMenuLast.h"

inline constexpr const char* cMsgFnSaved = "单据保存完成...";
inline constexpr const char* cMsgFnSavedNext = "单据保存完成,可继续录如下一笔";
inline constexpr const char* cMsgFnSaveToPrint = "请保存后打印！";
inline constexpr const char* cMsgFnNotAudited = "[未审核]";
inline constexpr const char* cMsgFnNoLines = "请在表格中输入记账内容！";
inline constexpr const char* cMsgFnGone = "单据不存在或已被删除！";

// What a document print hands to the print entry.
struct TFnPrintInput {
  int TypeID = 0;
  ISuperObject ColData;   // the column description of the rows
  ISuperObject PrintPam;  // header parameters {"Field","Caption","Value","IsShow"}
  ISuperObject Footer;    // footer parameters; null when there are none
  ISuperObject Rows;
  std::string Title;
  bool IsView = false;  // preview (true) or print
};

// The input a check before saving found wrong, for the form logic to mark.
enum TFnInput { fiNone, fiDate, fiAcc, fiGuy, fiCust, fiGrid, fiPayThis };
struct TFnCheck {
  TFnInput Input = fiNone;
  std::string Mess;
  // The input is marked as wrong; false when nothing in it is wrong but
  // nothing is there to save (the input is only focused).
  bool MarkInput = true;
  explicit operator bool() const { return Input != fiNone; }
};

// A route's answer can be taken: an object or array whose "Result" is not
// false. Else false with its "ResultMess" in zMess (zDefMess when it has none).
bool FnAnswerOk(const ISuperObject& zAnswer, const char* zDefMess, std::string& zMess);
// The audit right: save-and-audit and un-audit are refused (false, with
// cMsgRightRefused in zMess) to a user who may not audit.
bool FnMayRun(TSaveType zType, std::string& zMess);
// A save or un-audit of a fund document as it is sent: zRoute's "ExSave"
// with the document, or its "ExUnAudit" with {"fn_ID"}. The controller makes
// it on the main thread (its PrepareSubmit); a page sends it on a task
// (TBusnEditF::SendOnTask), Submit at once (FnSendNow), both on the one road
// of saves: a send that raised is answered by its refusal. The controller
// takes the answer on the main thread (its TakeSubmit).
struct TFnSend {
  TSaveType Type = stpNode;
  std::string Route;
  std::string Fun;  // "ExSave" or "ExUnAudit"
  ISuperObject Request;
};
// The send of a save (zReq) or of an un-audit of zID on the save route zRoute.
TFnSend FnSaveSend(TSaveType zType, const std::string& zRoute, const ISuperObject& zReq);
TFnSend FnUnAuditSend(const std::string& zRoute, const std::string& zID);
// Sends it at once through the gateway's Save (SaveOrRefusal): the answer.
ISuperObject FnSendNow(const TFnSend& zSend);

class TFnEditC : public TBaseC {
 public:
  using TPrintFn = std::function<void(const TFnPrintInput&)>;
  static void SetPrintHook(TPrintFn fn);

  // zReadRoute: the read route whose "ExNowInvList" lists today's documents.
  TFnEditC(int pTypeID, const std::string& zReadRoute);
  ~TFnEditC() override;

  // The text of the last action: a tip after a success, the reason after a
  // refusal.
  const std::string& Mess() const { return FMess; }
  // The input the last refusal is about (fiGrid: the lines, shown in a box
  // as the check before saving shows them); fiNone after a success or a
  // refusal about no one input.
  TFnInput RefusedInput() const { return FRefused; }
  TInvMenuLast& Nav() { return FNav; }

  // The account book audits by hand.
  static bool BookAudits();
  // What an editor shows of the document it holds and what it may do with
  // it, one rule for every fund editor:
  //   new                                   editable  " — 新 增"
  //   voided / deleted                      frozen    " — 作 废" / " — 删 除"
  //   audited, the book audits by hand      read-only " — 只 读" (un-audit offered)
  //   saved in a closed month (zDate)       frozen    " — 只 读（已月结）"
  //   any other saved document              editable  " — 编 辑"
  // Frozen: read-only, and nothing is saved, audited or un-audited from
  // the editor either.
  struct TDocView {
    bool ReadOnly = false;
    bool Frozen = false;
    std::string Caption;
  };
  TDocView DocView(bool zIsNew, bool zIsAudit, int zState, const std::string& zDate) const;
  // The page caption of DocView.
  std::string PageCaption(bool zIsNew, bool zIsAudit, int zState, const std::string& zDate) const {
    return DocView(zIsNew, zIsAudit, zState, zDate).Caption;
  }
  // The state the editor's commands follow (DocCommands, DocMayRun): the
  // document's stamp, its month closed when it is stored and zDate lies in
  // a closed month (an empty zDate: never), the book's audit by hand and the
  // user's audit right.
  static TDocState CmdState(TSeal zSeal, const std::string& zDate);
  // The print title: the type's name, "[未审核]" after it when the book
  // audits by hand and the document is not audited.
  std::string PrintTitle(bool zIsAudit) const;
  // The date lies in the open period of the book; else false with the
  // period's message.
  static bool DateInPeriod(TDateTime zDate, std::string& zMess);
  // The column description (JSON form) of a column table.
  static ISuperObject ColData(const std::vector<TCol>& zCols);

  // Save, save-and-new, save-and-audit, un-audit, sent at once; Mess()
  // tells the outcome.
  bool Submit(TSaveType qSaveType);
  // Submit in its steps, for a page that sends on a task: PrepareSubmit on
  // the main thread (the right and the request, made of copies; false with
  // Mess() when it stops there), the send (TFnSend) on a task, TakeSubmit on
  // the main thread with the answer (Submit's answer).
  virtual bool PrepareSubmit(TSaveType qSaveType, TFnSend& zSend) = 0;
  virtual bool TakeSubmit(TSaveType qSaveType, const ISuperObject& zAnswer) = 0;

 protected:
  bool Refuse(const std::string& zMess, TFnInput zInput = fiNone) {
    FMess = zMess;
    FRefused = zInput;
    return false;
  }
  bool Done(const std::string& zMess) {
    FMess = zMess;
    FRefused = fiNone;
    return true;
  }
  // Save-and-audit and un-audit need the audit right; false (with its
  // message) for a user who may not audit.
  bool MayRun(TSaveType zType);
  // A route's answer can be taken: an object or array whose "Result" is not
  // false. Else false with its "ResultMess" (zDefMess when it has none).
  bool AnswerOk(const ISuperObject& zAnswer, const char* zDefMess);
  // The stored document zID read again when its State or audit flag is no
  // longer zState / zIsAudit (voided, restored or audited from its list, or
  // by another user, while the editor showed it); a null reference when
  // nothing changed or it cannot be read.
  ISuperObject ReadChanged(const std::string& zRoute, const std::string& zID, int zState, bool zIsAudit);
  // Reads a document by id ({"ID"} to zRoute.ExReadRow); a null reference,
  // with the reason, when the answer is refused or holds no header of that id.
  ISuperObject ReadRow(const std::string& zRoute, const std::string& zID);
  // zID is already shown (true), or is read from zRoute and handed to zLoad
  // (true), or cannot be read (false, with the reason; nothing is loaded).
  bool OpenID(const std::string& zRoute, const std::string& zID, const std::string& zCurrent,
              const std::function<void(const ISuperObject&)>& zLoad);
  // What follows the answer of a save or un-audit (zType): one the route
  // took (FnAnswerOk) starts a new document after save-and-new (zClear) and
  // shows the answer after any other action (zLoad), with the tip of the
  // action (zUnAuditMess for an un-audit); a refused one keeps the document
  // and answers the refusal's text (cMsgFnSaveFail when it has none).
  bool Finish(TSaveType zType, const ISuperObject& zAnswer, const std::function<void()>& zClear,
              const std::function<void(const ISuperObject&)>& zLoad, const char* zUnAuditMess = cMsgFnSaved);
  // The print input of a saved document: its type, title and kind of print;
  // a new document is refused ("请保存后打印！").
  bool PrintBase(bool zIsNew, bool zIsAudit, bool zIsView, TFnPrintInput& zInput);
  // Hands the input to the print entry.
  bool RunPrint(const TFnPrintInput& zInput);

 private:
  std::string FMess;
  TFnInput FRefused = fiNone;
  TInvMenuLast FNav;
};
