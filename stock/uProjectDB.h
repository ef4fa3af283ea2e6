#pragma once
// The routes of projects (工程): TProjectDBRead (request path
// "ProjectDBRead") reads a project with its two budgets and the project
// list; TProjectDBSave ("ProjectDBSave") saves a project, changes its
// document state and its progress state.
//
// A project is one d_project row plus two documents that move nothing: the
// material budget, a stock document of type 851 with lines of type 852, and
// the expense budget, a fund document of type 853 whose entries name no
// account. The project row keeps their ids (pr_InvID, pr_PayID).
//
// Category (pr_Type): the category row's id as 32 upper-case hexadecimal
// digits, compared as text and joined on HEX(ct_ID).
//
// Progress (pr_State): "计划" when made, then one of the six states the list's
// row menu sets (ExPrState). A change to another state appends
// "yyyy-mm-dd=state" to the history pr_StateList; "竣工" dates the end
// (pr_EDate today), any other state leaves the end empty. The save keeps the
// stored progress, end and history: only ExPrState writes them.

#include <string>

#include "core/uBaseDBRoute.h"
#include "core/uSuperObject.h"

// The progress states the row menu sets, in the order of its commands
// "M_ProState_1" ... "M_ProState_6".
inline constexpr const char* cProStates[] = {"筹备", "开工", "验收", "竣工", "返工", "停工"};
inline constexpr const char* cProStateDone = "竣工";
inline constexpr const char* cMsgProWrongType = "单据类型错误！";
inline constexpr const char* cMsgProNotFound = "未找到有效单据！";
inline constexpr const char* cMsgProBadState = "工程状态错误！";
inline constexpr const char* cMsgProLocked = "单据已作废、关闭或删除，不能保存！";
inline constexpr const char* cMsgProBadDateF = "查询日期字段错误！";

// The progress history as a text: "date=state" pairs joined by "," become the
// states joined by ">", each after the first followed by the whole days since
// the pair before it and "天" when both dates parse ("yyyy-mm-dd").
// "2019-03-01=筹备,2019-03-05=开工,2019-04-04=竣工" → "筹备>开工4天>竣工30天".
std::string GetProStateList(const std::string& zStateList);

// The document state a project (or plan) takes when zWanted is asked of one
// in zCurrent (the lists' state table: a submitted one asked to be deleted,
// voided or closed is closed; a deleted or voided one asked to be valid
// becomes a draft; ...).
int ProStateAfter(int zCurrent, int zWanted);

class TProjectDBRead : public TBaseDBRoute {
 public:
  // {"ID"} → {"Fn", "FnE", "SR", "SRE", "Pro"}; an empty object when the
  // company has no project of that id.
  ISuperObject ExReadRow(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject GetCommRow(const ISuperObject& pData, const ISuperObject& pDataS);
  // The list query (in the request or its "Data") → the project rows, the
  // display names joined; a "DateF" that is no date column of the project
  // answers "Result" false.
  ISuperObject GetList(const ISuperObject& pData, const ISuperObject& pDataS);
};

class TProjectDBSave : public TBaseDBRoute {
 public:
  // {"Fn", "FnE", "SR", "SRE", "Pro"} → the saved project read back. All in
  // one transaction; a failure rolls everything back and is raised again.
  // Refused: budget ids naming a stored document of another record type
  // ("单据类型错误！"), a stored project that is voided, closed or deleted.
  ISuperObject ExSave(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"pr_ID", "State"} → {"Result", "ResultMess"}.
  ISuperObject ExState(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"IDList", "State"} → the same for every id; all or nothing.
  ISuperObject ExBatState(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"pr_ID", "pr_State"} → {} after the progress is written (see the head).
  ISuperObject ExPrState(const ISuperObject& pData, const ISuperObject& pDataS);

 private:
  // The state change of one project, inside the caller's transaction.
  void ChangeState(const std::string& zID, int zWanted);
};
