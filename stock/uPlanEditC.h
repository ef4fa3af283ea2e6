#pragma once
// TPlanEditC: the controller of the processing plan page, headless. It holds
// the plan row (d_plan columns, starting as NewRowPlan), the header of the
// plan's parts document (type 860) and its lines, reads a plan through
// "PlanDBRead"."ExReadRow", checks and saves it through "PlanDBSave"
// ("ExSave"), and withdraws a submission ("ExState" with State 4, after the
// question "确定要弃审本单据吗？" through TInvRW's question hook). Tips go
// through TJons::ShowTip.
//
// A page shown without a plan id starts from a new plan: the header, the
// lines and the plan row of a plan shown before are cleared, so that saving
// the new one never writes over the other.

#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "stock/uInvSR.h"
#include "stock/uInvSrE.h"
#include "ui/uBaseC.h"
#include "ui/uDocRules.h"

inline constexpr const char* cMsgPlanNoParts = "请在表格中，输入零配件！";
inline constexpr const char* cMsgPlanSavedNew = "单据保存完成,可继续录如下一笔";

class TPlanEditC : public TBaseC {
 public:
  // Always the plan type 860, whatever zTypeID says.
  explicit TPlanEditC(int zTypeID = 0);
  ~TPlanEditC() override;

  TInvSR* SrObj() const { return qSrObj; }
  TInvSrE* SreObj() const { return qSreObj; }
  const ISuperObject& PlanData() const { return qPlanData; }

  // ---- the plan row
  std::string PlanID() const { return S("pl_ID"); }
  void SetPlanID(const std::string& v) { qPlanData.SetS("pl_ID", v); }
  std::string ProjectID() const { return S("pl_ProjectID"); }
  void SetProjectID(const std::string& v) { qPlanData.SetS("pl_ProjectID", v); }
  std::string PlanCode() const { return S("pl_BH"); }
  void SetPlanCode(const std::string& v) { qPlanData.SetS("pl_BH", v); }
  std::string PlanName() const { return S("pl_Name"); }
  void SetPlanName(const std::string& v) { qPlanData.SetS("pl_Name", v); }
  std::string PlanDate() const { return S("pl_Date"); }
  void SetPlanDate(const std::string& v) { qPlanData.SetS("pl_Date", v); }
  std::string PlanCmNM() const { return S("pl_CmdNM"); }
  void SetPlanCmNM(const std::string& v) { qPlanData.SetS("pl_CmdNM", v); }
  std::string PlanCmUt() const { return S("pl_CmUnit"); }
  void SetPlanCmUt(const std::string& v) { qPlanData.SetS("pl_CmUnit", v); }
  std::string PlanNode() const { return S("pl_Node"); }
  void SetPlanNode(const std::string& v) { qPlanData.SetS("pl_Node", v); }
  std::string PlanGuyID() const { return S("pl_GuyID"); }
  void SetPlanGuyID(const std::string& v) { qPlanData.SetS("pl_GuyID", v); }
  std::string PlanDepotID() const { return S("pl_DepotID"); }
  void SetPlanDepotID(const std::string& v);  // also the header's sr_DepotID
  std::string PlanDepotToID() const { return S("pl_DepotToID"); }
  void SetPlanDepotToID(const std::string& v);  // also the header's sr_DepotToID
  std::string PlanCmdID() const { return S("pl_CmdID"); }
  void SetPlanCmdID(const std::string& v) { qPlanData.SetS("pl_CmdID", v); }
  double PlanCmNum() const { return TJons::DV(qPlanData, "pl_CmNum"); }
  void SetPlanCmNum(double v) { qPlanData.SetD("pl_CmNum", v); }
  int PlanTypeID() const { return static_cast<int>(TJons::IV(qPlanData, "pl_TypeID")); }
  int PlanState() const { return static_cast<int>(TJons::IV(qPlanData, "State")); }

  bool IsEditSt() const { return !PlanID().empty(); }
  // Saved and State 1; writing sets State 1 or 4.
  bool IsSubmit() const { return IsEditSt() && PlanState() == 1; }
  void SetIsSubmit(bool v) { qPlanData.SetI("State", v ? 1 : 4); }
  bool IsADType() const { return TJons::IV(qPlanData, "pl_ADType") == 1; }
  void SetIsADType(bool v) { qPlanData.SetI("pl_ADType", v ? 1 : 0); }
  // State 1 or 4.
  bool IsEnabled() const { return PlanState() == 1 || PlanState() == 4; }
  // The page may be edited: not submitted, State 1 or 4.
  bool IsEditable() const { return !IsSubmit() && IsEnabled(); }
  // The stamp of the plan (the edited stamp shown as the submitted one).
  TSeal State() const;
  // The state the page's commands follow (DocCommands): a submission is
  // an audit by hand, a state other than 1 or 4 only looked at.
  TDocState DocState() const;

  // ---- the product
  // The product line of the picked commodity in the product depot, base
  // unit (an empty object before a pick or for an unknown commodity).
  const ISuperObject& ProductLine() const { return qProduct; }
  // Fills the product line from zCmID; false for an unknown commodity.
  bool PickProduct(const std::string& zCmID);

  // ---- read, check, save
  // pParm "CrrnID" is the plan; without one the page starts from a new plan.
  bool ReadData(const ISuperObject& pParm);
  bool ReadData();
  // Loads an "ExReadRow" answer; false (nothing changed) without "Plan".
  bool LoadAnswer(const ISuperObject& zAns);
  // Header, lines and plan row back to new; one empty line.
  void Clear();

  // The first wrong input before a save: 0 none, 1 no product, 2 no name,
  // 3 no quantity, 6 no product depot, 7 no parts depot, 4 no parts
  // (cMsgPlanNoParts), 5 the product among the parts ("成品 " + name +
  // " 不能再零件表中存在！").
  struct TCheck {
    int Item = 0;
    std::string Mess;
  };
  TCheck CheckInput() const;
  // The save request for a save type (the lines take the depots, base
  // quantities, the plan's line type; the header the brief and sum).
  ISuperObject SaveRequest(TSaveType zSaveType);
  // stpSaveUnAudit withdraws the submission (AuditUn); any other type saves
  // and, on a valid answer, loads it (stpSaveNew: starts a new plan) with its
  // tip. True when done.
  bool SaveData(TSaveType zSaveType);
  // A save's answer from kSaveRoute's "ExSave" taken in: SaveData's answer
  // and tip (for a page that sends SaveRequest on a task).
  static constexpr const char* kSaveRoute = "PlanDBSave";
  bool TakeSave(TSaveType zSaveType, const ISuperObject& zAns);
  // Withdraws the submission after the question; true when withdrawn. In its
  // steps, for a page that sends on a task: UnAuditRequest (the checks and
  // question on the main thread; nil when there is nothing to send), the
  // request through the gateway (kSaveRoute, "ExState"), TakeUnAudit with
  // its answer.
  bool AuditUn();
  ISuperObject UnAuditRequest() const;
  bool TakeUnAudit(const ISuperObject& zAns);

 private:
  std::string S(const char* zKey) const { return TJons::S(qPlanData, zKey); }

  TInvSR* qSrObj = nullptr;
  TInvSrE* qSreObj = nullptr;
  ISuperObject qPlanData;
  ISuperObject qProduct;
};
