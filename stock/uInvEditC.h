#pragma once
// TInvEditC: the controller of the stock document editor for one record type
// (purchases, sales, orders, returns, transfers and the other documents that
// open in the editor page). It owns the document's objects: the header, the
// lines, the fund part, the read-and-write object and the navigation list. It
// turns a page parameter object into a loaded document, says in which state
// the document is and which header inputs may change, refuses what the user
// may not submit, and builds the print input of the document.
//
// Headless: questions go through TInvRW's question hook, tips through
// TJons::ShowTip, and the print input is handed to the print entry through a
// hook that the print preview installs at start-up (SetPrintHook).
//
// Reading never mixes two documents: a read whose answer is refused or holds
// no header leaves the document shown before as it was, id and content.

#include <functional>
#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "funds/uInvPay.h"
#include "stock/uInvRW.h"
#include "stock/uInvSR.h"
#include "stock/uInvSrE.h"
#include "ui/uBaseC.h"
#include "ui/uDocRules.h"

class TInvMenuLast;

inline constexpr const char* cMsgSaveToPrint = "请保存后打印！";
inline constexpr const char* cMsgNotAudited = "[未审核]";
inline constexpr const char* cMsgInvGone = "单据不存在或已被删除！";

// What a document print hands to the print entry.
struct TInvPrintInput {
  int TypeID = 0;
  ISuperObject ColData;   // the grid column description
  ISuperObject PrintPam;  // header parameters (array of {"Field","Caption","Value","IsShow"})
  ISuperObject Footer;    // fund-part parameters; null when the type has no payment box
  ISuperObject Rows;      // the stored lines prepared for printing
  std::string Title;
  bool IsView = false;    // preview (true) or print
};

// The inputs of the editor page a check before a save may find wrong, for
// the page to mark and focus.
enum TInvInput {
  iiNone, iiCust, iiDate, iiArrival, iiDepot, iiDepotTo, iiLines,
  iiExp, iiDisc, iiPay, iiDownPay, iiPayThis, iiGuy
};
// How the page words what a check found.
enum TInvCheckText {
  ictPlain,    // Mess as it stands
  ictMissing,  // the input holds nothing valid: "请输入有效的"/"请选择有效的" + its caption + "！", then Mess when given
  ictCaption,  // the input's caption, then Mess
  ictAsk,      // the input's caption, then Mess, asked: yes checks on (CheckSave with
               // zOverpayAgreed), no stops the save
};
struct TInvCheck {
  TInvInput Input = iiNone;
  TInvCheckText Text = ictPlain;
  std::string Mess;
  explicit operator bool() const { return Input != iiNone; }
};
// What the page shows: an input it hides is not checked.
struct TInvShown {
  bool Cust = false, Date = false, Arrival = false, Depot = false, DepotTo = false;
  bool Pay = false;          // the payment inputs
  bool DownPay = false;      // the deposit input (only on documents made from orders)
  bool ArrivalGiven = false; // an arrival date is typed
  bool CustIsSys = false;    // the partner chosen is the walk-in customer
};

class TInvEditC : public TBaseC {
 public:
  // The print entry of the document screens (installed at start-up by the
  // print preview: InstallPreviewHook of reports/).
  using TPrintFn = std::function<void(const TInvPrintInput&)>;
  static void SetPrintHook(TPrintFn fn);
  // Hands a print input to the print entry (other stock pages print so too).
  static void RunPrint(const TInvPrintInput& zInput);

  explicit TInvEditC(int pTypeID);
  ~TInvEditC() override;

  TInvSR* SrObj() const { return qSrObj; }
  TInvSrE* SreObj() const { return qSreObj; }
  TInvPay* SrfObj() const { return qSrfObj; }
  TInvRW* RWObj() const { return qRWObj; }
  TOpenType OpenType() const { return FOpenType; }
  int PamTypeID() const { return FPamTypeID; }

  // ---- states
  TSeal PurState() const;
  bool IsNewSt() const { return PurState() == tslNode; }
  bool IsEditSt() const { return PurState() == tslEdit; }
  bool IsAuditSt() const { return PurState() == tslAudit; }
  bool IsCloseSt() const;
  // Voided or deleted: nothing more may be done to the document.
  bool IsLockSt() const;
  // A stored document dated in a month already closed: it is only looked at
  // (the caption says why, cMsgMonthClosed); nothing is saved, audited,
  // closed or reopened from the editor.
  bool IsMonthClosedSt() const;
  // What the page may not change: audited, closed, voided, deleted or of a
  // closed month.
  bool IsReadOnlySt() const { return IsAuditSt() || IsCloseSt() || IsLockSt() || IsMonthClosedSt(); }
  // The page caption: the type's name and " — 新 增", " — 编 辑", " — 只 读",
  // or " — 只 读（已月结）" for a document of a closed month.
  std::string PageCaption() const;
  // A new document of a type not converted from an order.
  bool IsCustEnabled() const;
  // As IsCustEnabled, and not filled from a stock check.
  bool IsDepotEnabled() const;
  bool IsCheckDepotPost() const;
  void SetIsCheckDepotPost(bool v);
  // A return made from a given document (sr_BackID set).
  bool IsRefundLock() const;
  // The account book audits by hand: only then may a document be audited or
  // un-audited from the editor.
  static bool BookAudits();
  // The state the editor's commands follow (DocCommands, DocMayRun).
  TDocState DocState() const;

  // The page's test for unsaved edits (a document with unsaved edits is not
  // printed); without one the document counts as unedited.
  void SetIsEditFn(std::function<bool()> fn) { FIsEditFn = std::move(fn); }

  // ---- reading
  // Fills the objects from a page parameter object {"TypeID", "CrrnID",
  // "OpenType", "Data"}; false when the document could not be read (the
  // objects then stay as they were).
  bool ReadData(const ISuperObject& aInputParm);
  // ReadData in two steps, for a page that reads on a task: whether the
  // parameter object names a stored document to read (a document opened, a
  // copy or a return of one), ReadStored (any thread: the read route's
  // answer; touches no object) and TakeStored (main thread: the answer
  // loaded as ReadData would, the copy or return made; false, with its tip,
  // when it holds no such document, the objects then as they were).
  static bool ReadsStored(const ISuperObject& aInputParm);
  static ISuperObject ReadStored(const std::string& cID);
  bool TakeStored(const ISuperObject& aInputParm, const ISuperObject& zAnswer);
  // Why a copy of the stored document zID of zTypeID may not be made: a
  // delivery of an order keeps its order, so a copy of one whose order can
  // take no more (completed, closed or voided, gone, or not audited where
  // the book audits by hand) is refused with the refusal its save would
  // meet. Empty when the copy may be made.
  static std::string CopyRefusal(int64_t zTypeID, const std::string& zPurID);
  // The stored document cID ("" gives a blank new document); false, with the
  // route's message or cMsgInvGone as a tip, when it cannot be read.
  bool Read(const std::string& cID);
  // A blank new document of this type with one empty line.
  void Clear();
  // The stored document shown read again when its state or audit changed
  // since it was read (voided, deleted, closed, audited or un-audited
  // elsewhere); true when it was. A new document, an unchanged one and one
  // that cannot be read stay as they are, quietly.
  bool ReReadChanged();

  // ---- checks before a save (the inputs already in the header)
  // The first failure in this order: partner (chosen; the walk-in customer
  // neither orders nor owes), dates (open period, arrival not before the
  // document day), depots (chosen, not the same on both sides), lines,
  // payment (no negative group, payable not negative, then the question
  // whether an overpayment goes to extra income — asked unless
  // zOverpayAgreed), handler. An empty result passes.
  TInvCheck CheckSave(const TInvShown& zShown, bool zOverpayAgreed = false) const;
  // The caption a depot input shows: the type's, else "仓库".
  std::string DepotCaption(bool zTo) const;

  // ---- actions
  // The permission test, then the action; true on success.
  bool Submit(TSaveType qSaveType);
  // Submit in its steps (TInvSubmit), for a page that sends on a task:
  // PrepareSubmit (the permission test, the question, the request; false
  // when nothing is to be sent), TInvRW::SendSubmit on any thread, then
  // TakeSubmit (the answer taken in; Submit's answer). Main thread, but the send.
  bool PrepareSubmit(TSaveType qSaveType, TInvSubmit& zSubmit);
  bool TakeSubmit(const TInvSubmit& zSubmit);
  // Prints (false) or previews (true) through the print hook; false with a
  // tip when the document cannot be printed.
  bool Print(bool zIsView);
  // The print input Print hands on; false with zMess when there is none.
  bool BuildPrintInput(bool zIsView, TInvPrintInput& zInput, std::string& zMess);
  // The order shown converted into a new document; null when nothing is left.
  ISuperObject ReadPur();
  // The type the order or request shown converts into (rectype::DeliveryOf);
  // 0 when it converts into none.
  int PurToInvTypeID() const;

 private:
  bool LoadAnswer(const ISuperObject& pAnswer);
  // The read answer of the stored document cID loaded; false with its tip
  // when it is refused or holds another (or no) document.
  bool LoadRow(const std::string& cID, const ISuperObject& zAnswer);
  // The document is open as zType; a new one reads today's list of its type.
  void Opened(TOpenType zType);
  // The read route's answer for the stored document cID.
  static ISuperObject ReadRow(const std::string& cID);
  void CopyToNew();
  void ToBack();

  TInvSR* qSrObj = nullptr;
  TInvSrE* qSreObj = nullptr;
  TInvPay* qSrfObj = nullptr;
  TInvRW* qRWObj = nullptr;
  TInvMenuLast* qNav = nullptr;
  TOpenType FOpenType = otNode;
  int FPamTypeID = 0;
  std::function<bool()> FIsEditFn;
};
