#pragma once
// TInvGroupC: the controller of an assembly (151) or disassembly (251)
// document: the header, the product line, the parts, the scrap (assembly
// only) and the expense rows, one fund record of type 503 per payee. It
// checks and prints; TInvGroupRW, made for one operation, builds the save
// request from it, sends it, loads a saved document back into it and
// withdraws an audit. TInvGroupTemp and TInvGroupPlan fill it from a saved
// template or an open processing plan of the product.
//
// Headless: questions go through TInvRW's question hook, tips through
// TJons::ShowTip, the print input goes to the print hook of TInvEditC.
//
// Line types by list and kind:
//   assembly 151:    product 152 (in), parts 253 (out), scrap 154 (in, at 0)
//   disassembly 251: product 252 (out), parts 153 (in); no scrap
// Every product and parts line names the product line in sre_SREID.
//
// The kind follows the document: reading a stored document takes it from
// its sr_TypeID; only a new document may change it (KindEditable).
//
// The template and plan lists of the picked product are read in two halves
// so that a page may read on a worker: FetchTPLists only reads (no member of
// the controller is touched) and answers the rows, TakeTPLists keeps them on
// the main thread while that product is still the one picked.

#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "stock/uInvSR.h"
#include "stock/uInvSrE.h"
#include "stock/uRecTypes.h"
#include "ui/uBaseC.h"
#include "ui/uDocRules.h"

class TInvGroupC;

// The wizard's steps.
enum TGroupStep { gsSource = 0, gsParts = 1, gsScrap = 2, gsExpense = 3 };

inline constexpr const char* cMsgNoParts = "请输入有效的零件数据！<BR>(请检查“零件名称、数量”)";

// What a step's check found wrong: the input to mark (and focus) with Mess,
// or giTip for a fault of the lines, shown as a tip.
enum TGroupInput { giNone, giCmd, giGuy, giNum, giDepot, giPartsDepot, giScrapDepot, giTip };
struct TGroupCheck {
  TGroupInput Input = giNone;
  std::string Mess;
  explicit operator bool() const { return Input != giNone; }
};
struct TInvPrintInput;

inline constexpr const char* cMsgGroupTracked = "批次或序列号管理的商品不能组装或拆解！";
inline constexpr const char* cMsgNoFeeTypes = "还没有费用类别：请在 基础信息设置 › 财务 › 采购费用 或 其它付款项目 中添加（如“加工费”）！";
inline constexpr const char* cMsgGroupSaveNew = "单据保存完成,可继续录如下一笔";
inline constexpr const char* cMsgGroupAskUnAudit = "确定要弃审本单据吗？";
inline constexpr const char* cMsgTempSaved = "模板保存成功";

// The expense rows' subject.
inline constexpr int cGroupExpSbj = 1203;
// The fund type of an assembly's expense records.
inline constexpr int cGroupFnType = static_cast<int>(rectype::kAsmExpense);

// Templates of one product (rows of "ExReadTempList" with their display
// members) and its open plans (rows of "ExReadSurRow" with theirs).
struct TTPLists {
  std::string CmID;
  ISuperObject Temps;  // array
  ISuperObject Plans;  // array
  bool Read = false;   // the requests were answered
};

// Templates as a source.
class TInvGroupTemp {
 public:
  explicit TInvGroupTemp(TInvGroupC* zIC) : IC(zIC) {}

  // Empties the controller's template list and reads it again; false for an
  // empty product or a refused answer.
  bool ReadTempList(const std::string& zCmID);
  // Adds the display members and appends the rows to the template list.
  void ToLocalData(const ISuperObject& aRtnData);
  // The display members of template rows (tp_ADTypeNM, tp_Sel, tp_Del).
  static void AddTempDisplay(const ISuperObject& zRows);
  // Loads the template zTpID of the list into the document (after ClearAll);
  // false when it is not in the list. A part or scrap whose commodity is
  // gone is left out with a tip naming it.
  bool ReadTempRow(const std::string& zTpID);
  // Saves the document as a new template; true on success (tip shown):
  // ToTemp sent as "ExTempSave", TakeSave with the answer.
  bool SaveTemp();
  bool TakeSave(const ISuperObject& zAns);
  // The template row of the document.
  ISuperObject ToTemp();
  // The summary: parts then scrap, e.g. 2个螺丝,1块"木板条长宽..."等2种零件;.
  std::string GetNode();
  // One list's summary with the word zWord ("零件", "边角料").
  static std::string ListNode(const ISuperObject& zRows, const std::string& zWord);
  // A name cut to 5 characters: a longer one becomes "first 5...".
  static std::string NodeName(const std::string& zName);
  // Packs line rows into the short-key rows of tp_GT/tp_GC.
  static void AddSre(const ISuperObject& zData, ISuperObject& NewData);
  // Sets the template's State 0 and takes the product's remaining list.
  bool DeleteTemp(const std::string& zTpID, const std::string& zCmID);

 private:
  TInvGroupC* IC;
};

// Open processing plans as a source.
class TInvGroupPlan {
 public:
  explicit TInvGroupPlan(TInvGroupC* zIC) : IC(zIC) {}

  // The open plans of the product with their display members; a null
  // reference when the answer is refused.
  ISuperObject ReadPlanList(const std::string& zCmID);
  // The display members of plan rows (pl_CmdNM, pl_ADTypeNM, pl_ADTypeID,
  // pl_CmDoneNum, pl_CmSurNum, pl_Sel).
  static void SetPlanDataToList(const ISuperObject& zRows);
  // "40%": done / planned, at most 2 decimals; "0%" when nothing is planned.
  static std::string DoneShare(double zDone, double zPlanned);
  // Loads the plan zPlID as a NEW document of its kind: new header and line
  // ids, sr_PlanID := pl_ID, sr_ProjectID := pl_ProjectID. False when the
  // plan is not found.
  bool ReadPlanRow(const std::string& zPlID);

 private:
  TInvGroupC* IC;
};

// One read or write of the document of a controller: made for the operation
// and then freed. It turns the header, the three line lists and the expense
// rows into the save request, sends it, loads a saved document back into the
// controller and withdraws an audit.
class TInvGroupRW {
 public:
  explicit TInvGroupRW(TInvGroupC& zIC) : IC(zIC) {}

  // Save types save (stpSaveAudit audits too) after the controller's
  // CheckSave; stpSaveUnAudit withdraws the audit. true on success.
  bool Submit(TSaveType qSaveType);
  // A save's steps (TInvGroupC::SaveRequest, TakeSave).
  ISuperObject SaveRequest(TSaveType qSaveType);
  bool TakeSave(TSaveType qSaveType, const ISuperObject& zAns);
  // The header row; zSrID receives the document id.
  ISuperObject GetSr(std::string& zSrID);
  // The lines of the three lists, typed by kind and linked to the product
  // line; a stored line taken off the lists is sent removed.
  ISuperObject GetSrE(const std::string& zSrID);
  // The expense records, one per payee.
  ISuperObject GetSrF() const;
  // {"SR","SRE","SRFS","IsAudit"}.
  ISuperObject BuildRequest(bool zIsAudit);
  // Loads a read answer {"SR","SRE","SRFS"}; the kind follows sr_TypeID.
  bool ReadDataBase(const ISuperObject& pData);
  // Reads the stored document zID and loads it.
  bool ReadData(const std::string& zID);
  // Withdraws the audit of the stored document (the book audits by hand, the
  // user agrees): UnAuditRequest, the request through the gateway
  // (kSaveRoute, "ExUnAudit"), TakeUnAudit.
  bool AuditUn();
  // The request of the withdrawal, after its checks and question on the main
  // thread (a refusal told as a tip); nil when there is none to send.
  ISuperObject UnAuditRequest();
  // The answer of the withdrawal: the document no longer audited; false
  // (its message shown) when it was refused.
  bool TakeUnAudit(const ISuperObject& zAns);

 private:
  TInvGroupC& IC;
};

class TInvGroupC : public TBaseC {
 public:
  explicit TInvGroupC(int pTypeID);
  ~TInvGroupC() override;

  // ---- the objects
  TInvSR* SrObj() const { return qSr; }
  TInvSrE* SrEM() const { return qSreM; }
  TInvSrE* SrET() const { return qSreT; }
  TInvSrE* SrEC() const { return qSreC; }
  TInvGroupTemp* TempObj() const { return qTemp; }
  TInvGroupPlan* PlanObj() const { return qPlan; }
  const ISuperObject& DataT() const { return qSreT->AList(); }
  const ISuperObject& DataC() const { return qSreC->AList(); }
  ISuperObject& DataB() { return qDataB; }
  const ISuperObject& ExpList() const { return qExpList; }
  ISuperObject& TempData() { return qTempData; }
  ISuperObject& PlanData() { return qPlanData; }
  const ISuperObject& PrintSrEData() const { return FPrintSrEData; }
  // The main line: the first row of the product list (a null reference when
  // the list is empty).
  ISuperObject MSrE() const { return qSreM->Items(0); }

  // ---- kind and states
  bool AssOrDss() const { return qAssOrDss; }
  // A changed kind sets the record type: 151 (true) or 251 (false); a new
  // document takes a number of the new type.
  void SetAssOrDss(bool v);
  const std::string& ADNode() const { return qADNode; }
  void SetADNode(const std::string& v) { qADNode = v; }
  // "组装" or "拆解" for a kind.
  static std::string KindText(bool zAss) { return zAss ? "组装" : "拆解"; }
  // The kind box may change: a new document only.
  bool KindEditable() const { return IsNewSt(); }
  const std::string& AID() const { return qAID; }
  // Stores the id and, when it is not empty, reads the document (through a
  // TInvGroupRW).
  bool SetAID(const std::string& v);
  bool IsAuditSt() const { return qSr->Audt(); }
  bool IsEditSt() const { return !qSr->AID().empty(); }
  bool IsNewSt() const { return qSr->AID().empty(); }
  TSeal State() const;
  // The book audits by hand: only then may a document be audited or
  // un-audited from the page.
  static bool BookAudits();
  // The state the page's commands follow (DocCommands).
  TDocState DocState() const;

  // ---- editing
  // Empty header and lists (one empty line each, product quantity 1) and
  // one empty expense row.
  void Clear();
  // Empty header, lists and expense rows, nothing added.
  void ClearAll();
  ISuperObject AddNullFnERow(bool cIsToArr);

  // ---- checks (also made by the save route)
  // The product among its parts or scrap, or a scrap among the parts.
  bool CheckCmmdtErr(std::string& zMess) const;
  // A line of product, parts or (assembly) scrap whose commodity is tracked
  // by batch or serial number.
  bool CheckTracked(std::string& zMess) const;
  // An expense row with an amount but without payee, category or account:
  // "第n行费用…" naming the row.
  bool CheckExpRows(std::string& zMess) const;
  // The three in this order; true when the document may be sent.
  bool CheckSave(std::string& zMess) const;

  // ---- the wizard
  // What keeps the page from leaving the step zStep forward, with the page's
  // parts and scrap depots (the header inputs already taken):
  //   gsSource  no product                    "请选择" + the product caption + "!"
  //   gsParts   no handler, no quantity, no product depot, a clash of the
  //             product with a part or scrap, no parts, no parts depot
  //   gsScrap   a clash; scrap lines without a scrap depot
  // Nothing (giNone) when it may go on; gsExpense has no step after it.
  TGroupCheck CheckStep(int zStep, const std::string& zPartsDepot, const std::string& zScrapDepot) const;
  // The step after zStep: the parts after the product, then the scrap of an
  // assembly or the expenses of a disassembly, the expenses after the scrap;
  // -1 after the last.
  int NextStep(int zStep) const;
  // The step before zStep, the other way; -1 before the first.
  int PrevStep(int zStep) const;
  // The clash rule on rows: the product zMain among zParts or (assembly)
  // zScrap, or a scrap among the parts; the save route judges requests by it.
  static bool CmmdtClash(const ISuperObject& zMain, const ISuperObject& zParts, const ISuperObject& zScrap,
                         bool zAss, std::string& zMess);
  // The first typed but incomplete row of zRows, named by its place.
  static bool ExpRowsFault(const ISuperObject& zRows, std::string& zMess);
  // An expense row that will be stored: payee, category, account, amount > 0.
  static bool IsExpRowFull(const ISuperObject& zRow);
  // The row has an amount typed (other than 0).
  static bool IsExpRowTyped(const ISuperObject& zRow);

  // ---- actions
  // A TInvGroupRW does the work (TInvGroupRW::Submit).
  bool Submit(TSaveType qSaveType);
  // A save (not an un-audit) in its steps, for a page that sends on a task:
  // SaveRequest on the main thread (the check, its refusal shown as a tip,
  // then nil; else the request), the request through the gateway on any
  // thread (kSaveRoute, "ExSave"), then TakeSave with the answer on the main
  // thread (Submit's answer, its tips).
  static constexpr const char* kSaveRoute = "InvGroupDBSave";
  ISuperObject SaveRequest(TSaveType qSaveType);
  bool TakeSave(TSaveType qSaveType, const ISuperObject& zAns);
  // The withdrawal of the audit in the same steps (TInvGroupRW::AuditUn):
  // UnAuditRequest (nil: nothing to send), the request as "ExUnAudit" of
  // kSaveRoute, TakeUnAudit with its answer.
  ISuperObject UnAuditRequest();
  bool TakeUnAudit(const ISuperObject& zAns);
  // Prints (false) or previews (true) through the print hook.
  bool Print(bool zIsView);
  // The print input Print hands on; false with zMess when there is none.
  bool BuildPrintInput(bool zIsView, TInvPrintInput& zInput, std::string& zMess);
  // Σ of the amounts of the expense rows that will be stored.
  double SumT() const;
  // Σ of the amounts typed in the expense rows, stored or not.
  double TypedSumT() const;
  // The total label: "合计费用：" with the typed amounts, and the first row
  // that will not be stored as it stands.
  std::string SumText() const;
  // Reads the fee categories again (the page's drop-down, at creation).
  void ReadExpList();
  // The category texts joined by ",".
  std::string GetExpList() const;

  // ---- sources
  bool ReadTemlList(const std::string& zCmID);
  bool GetTemp(const std::string& zTempID);
  bool SaveTemp();
  // The template save in its steps: TempRequest (the template row), the
  // request as "ExTempSave" of kSaveRoute on any thread, TakeTempSave with
  // its answer (SaveTemp's answer and tip).
  ISuperObject TempRequest();
  bool TakeTempSave(const ISuperObject& zAns);
  bool DeleteTemp(const std::string& zTempID, const std::string& zCmID);
  bool ReadPlanList(const std::string& zCmID);
  bool GetPlan(const std::string& zPlanID);
  // Reads both lists and keeps them (FetchTPLists + TakeTPLists); true.
  bool ReadTPList(const std::string& zCmID);
  // Reads the lists of a product; touches no member (any thread).
  static TTPLists FetchTPLists(const std::string& zCmID);
  // Keeps the lists read when zLists.CmID is still the product of the main
  // line; false (nothing kept) otherwise.
  bool TakeTPLists(const TTPLists& zLists);

 private:
  friend class TInvGroupTemp;
  friend class TInvGroupPlan;
  friend class TInvGroupRW;
  void ResetLists(bool zEmptyLines);
  // The new document's header as one of the kind now: its record type and a
  // number of that type (the type's prefix).
  void NumberOfKind();
  // Line types of the kind.
  int MainType() const { return static_cast<int>(qAssOrDss ? rectype::kAsmProduct : rectype::kDisProduct); }
  int PartType() const { return static_cast<int>(qAssOrDss ? rectype::kAsmPart : rectype::kDisPart); }

  ISuperObject qDataB;
  TInvSR* qSr = nullptr;
  TInvSrE* qSreM = nullptr;
  TInvSrE* qSreT = nullptr;
  TInvSrE* qSreC = nullptr;
  ISuperObject qExpList;
  std::string qAID;
  bool qAssOrDss = true;
  std::string qADNode;
  ISuperObject qTempData;
  ISuperObject qPlanData;
  ISuperObject FPrintSrEData;
  TInvGroupTemp* qTemp = nullptr;
  TInvGroupPlan* qPlan = nullptr;
};
