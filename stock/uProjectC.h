#pragma once
// TProjectC: the controller of the project page (record type 851). It holds
// the project row, the material budget (a stock header and its lines) and the
// expense budget (a fund header, TPayFn of type 853, and its rows), reads a
// project through "ProjectDBRead"."ExReadRow", saves it through
// "ProjectDBSave"."ExSave" and withdraws its submission ("ExState" 4).
//
// A save with "SaveAdu" submits the project (State 1); "Save" and "SaveNew"
// keep it as a draft (4); "SaveUnAdu" withdraws the submission after the
// question "确定要弃审本单据吗？". Shown without an id the controller starts a
// new project: everything of the project shown before is cleared, so saving
// the new one never writes into the other's budgets.
//
// The arithmetic of the two grids is here too, so that it is tested without
// a widget: a picked commodity, an edited cell, a depot change.

#include <memory>
#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "funds/uPayFn.h"
#include "stock/uInvSR.h"
#include "stock/uInvSrE.h"
#include "ui/uBaseC.h"
#include "ui/uDocRules.h"

inline constexpr const char* cMsgProSavedNew = "单据保存完成,可继续录如下一笔";
inline constexpr const char* cMsgProSaved = "单据保存完成...";
inline constexpr const char* cMsgProAskUnAudit = "确定要弃审本单据吗？";

class TProjectC : public TBaseC {
 public:
  // Always the record type 851, whatever the page asks.
  TProjectC();
  ~TProjectC() override;

  TInvSR* SrObj() const { return qSrObj; }
  TInvSrE* SreObj() const { return qSreObj; }
  TPayFn& PayFn() { return *qPayFn; }
  const ISuperObject& PayData() const { return qPayData; }
  const ISuperObject& ProData() const { return qProData; }

  // ---- the project row
  std::string ProID() const { return S("pr_ID"); }
  void SetProID(const std::string& v) { qProData.SetS("pr_ID", v); }
  std::string ProCode() const { return S("pr_BH"); }
  void SetProCode(const std::string& v) { qProData.SetS("pr_BH", v); }
  std::string ProName() const { return S("pr_Name"); }
  void SetProName(const std::string& v) { qProData.SetS("pr_Name", v); }
  std::string ProType() const { return S("pr_Type"); }
  void SetProType(const std::string& v) { qProData.SetS("pr_Type", v); }
  std::string ProDate() const { return S("pr_Date"); }
  void SetProDate(const std::string& v) { qProData.SetS("pr_Date", v); }
  std::string ProCustNM() const { return S("pr_CustNM"); }
  void SetProCustNM(const std::string& v);
  std::string ProNode() const { return S("pr_Node"); }
  void SetProNode(const std::string& v) { qProData.SetS("pr_Node", v); }
  std::string ProGuyID() const { return S("pr_GuyID"); }
  void SetProGuyID(const std::string& v) { qProData.SetS("pr_GuyID", v); }
  std::string ProDepotID() const { return S("pr_DepotID"); }
  void SetProDepotID(const std::string& v);
  std::string ProCustID() const { return S("pr_CustID"); }
  void SetProCustID(const std::string& v);
  int64_t ProPeri() const { return TJons::IV(qProData, "pr_Peri"); }
  void SetProPeri(int64_t v) { qProData.SetI("pr_Peri", v); }
  double ProBudg() const { return TJons::DV(qProData, "pr_Budget"); }
  void SetProBudg(double v) { qProData.SetD("pr_Budget", v); }
  int ProState() const { return static_cast<int>(TJons::IV(qProData, "State")); }

  bool IsEditSt() const { return !ProID().empty(); }
  bool IsSubmit() const { return IsEditSt() && ProState() == 1; }
  void SetIsSubmit(bool v) { qProData.SetI("State", v ? 1 : 4); }
  bool IsEnabled() const { return ProState() == 1 || ProState() == 4; }
  // May the page be edited: not submitted, State 1 or 4.
  bool IsEditable() const { return !IsSubmit() && IsEnabled(); }
  // The stamp of the page; a saved valid project shows the submit stamp.
  TSeal State() const;
  // The state the page's commands follow (DocCommands): a submission is
  // an audit by hand, a state other than 1 or 4 only looked at.
  TDocState DocState() const;

  // ---- expense rows
  int Count_Pay() const { return static_cast<int>(qPayData.Length()); }
  int PayCount() const { return Count_Pay(); }
  // Σ fne_Money of the rows in State 1 that name a category.
  double Sum_Pay() const;
  ISuperObject AddNullRow_Pay(bool cIsToArr);
  void DelRow_Pay(int zDataIdx);
  // Deleting a row: a stored one switches State 1 ↔ 0 and stays, an unsaved
  // one is removed.
  void DelOrSwitchPay(int zDataIdx);
  // A cell of the expense grid left with zText: "fne_SbjNM" takes the name
  // and the subject code of that name among the subjects of type 851 (0
  // when it is none of them), "fne_Money" the number, any other column the
  // text.
  void EditPayCell(int zDataIdx, const std::string& zField, const std::string& zText);
  // The category names the expense drop-down offers.
  static std::vector<std::string> PayCategories();

  // ---- material lines
  // A commodity picked for line zDataIdx (in the line's depot, else the
  // project's): the line is filled and its stock cost columns set. False when
  // the commodity is unknown.
  bool PickCmmdt(int zDataIdx, const std::string& zCmID);
  // A cell of the material grid left with zText (quantity, price, amount
  // arithmetic; the cost columns follow the quantity).
  void EditSrCell(int zDataIdx, const std::string& zField, const std::string& zText);
  // Deleting a line: a stored one switches State 1 ↔ 0 and stays, an unsaved
  // one is removed.
  void DelOrSwitchLine(int zDataIdx);
  // The project's depot changed: the header and every line with a commodity
  // take it, with their stock and cost columns recomputed.
  void ChangeDepot(const std::string& zDepotID, const std::string& zDepotNM);
  double Sum_Sr() const;

  // ---- reading and saving
  // pParm's "CrrnID" becomes the project id; without one the controller is
  // cleared for a new project (false). Then ReadData().
  bool ReadData(const ISuperObject& pParm);
  // Reads the project ProID(); false when it is empty or the answer fails.
  bool ReadData();
  bool SaveData(TSaveType zSaveType);
  // A save in its steps, for a page that sends on a task: Kept (the state
  // and id a refused save puts back), SaveRequest, the request through the
  // gateway (kSaveRoute, "ExSave") on any thread, then TakeSave with the
  // answer on the main thread (SaveData's answer and tip).
  static constexpr const char* kSaveRoute = "ProjectDBSave";
  struct TKept {
    int State = 0;
    std::string ID;
  };
  TKept Kept() const { return {ProState(), ProID()}; }
  bool TakeSave(TSaveType zSaveType, const ISuperObject& zAns, const TKept& zKept);
  // Withdraws the submission after the question; true when withdrawn. In its
  // steps, for a page that sends on a task: UnAuditRequest (the question on
  // the main thread; nil when there is nothing to send), the request through
  // the gateway (kSaveRoute, "ExState"), TakeUnAudit with its answer.
  bool AuditUn();
  ISuperObject UnAuditRequest() const;
  bool TakeUnAudit(const ISuperObject& zAns);
  // A new project: the template row, one empty line and one empty expense row.
  void Clear();
  // Loads a read or save answer {"Fn", "FnE", "SR", "SRE", "Pro"}.
  void LoadAnswer(const ISuperObject& zAns);
  // The request ExSave is sent (what SaveData sends for zSaveType).
  ISuperObject SaveRequest(TSaveType zSaveType);

 private:
  std::string S(const char* zKey) const { return TJons::S(qProData, zKey); }
  ISuperObject Line(int zDataIdx) const;

  TInvSR* qSrObj = nullptr;
  TInvSrE* qSreObj = nullptr;
  std::unique_ptr<TPayFn> qPayFn;
  ISuperObject qPayData;
  ISuperObject qProData;
};
