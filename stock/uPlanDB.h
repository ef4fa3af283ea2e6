#pragma once
// The routes of processing plans: TPlanDBRead (request path "PlanDBRead")
// reads a plan with its parts document, the open plans of a product and the
// plan list; TPlanDBSave ("PlanDBSave") saves a plan and changes its state.
//
// A plan is a row of d_plan (diPlan) and its parts list a stock document of
// its own: header type 860, lines 862 (assembly plan) or 864 (disassembly
// plan), never audited, so it moves no stock. The completion pl_IsEnd is
// recomputed by the stock posting's completion routine whenever a plan is
// saved or changes state; a request never writes it.
//
// Every change runs in one transaction; a refusal or a failure writes nothing
// and answers "Result" false with its message.

#include <string>

#include "core/uBaseDBRoute.h"
#include "core/uSuperObject.h"

inline constexpr int cPlanTypeID = 860;
inline constexpr const char* cMsgPlanStarted = "计划已经部分完成，不能弃审！但可以作废";
inline constexpr const char* cMsgWrongDocType = "单据类型错误！";

// The completion-state name of a plan (pl_IsEnd): 0 "未加工", 1 "完工",
// 2 "停工", any other value "".
std::string GetPlanStateNm(int zIsEnd);
// The list caption of a plan State: 0 "删除", 1 "审核", 2 "作废", 3 "关闭",
// 4 "草稿", any other value "".
std::string PlanStateCaption(int zState);
// The State stored when zRequested is asked of a plan in zCurrent (the
// plan's state table: a submitted plan is closed rather than deleted or
// voided, a deleted or voided one comes back as a draft, a closed one can
// only be submitted again).
int NextPlanState(int zCurrent, int zRequested);

class TPlanDBRead : public TBaseDBRoute {
 public:
  // {"ID": pl_ID} -> {"SR", "SRE", "Plan"}; {} when the book has no such plan.
  ISuperObject ExReadRow(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject GetCommRow(const std::string& zID);
  // {"CmID"?} -> the submitted, unfinished plans (of that product), oldest
  // first, with the product's columns and the done quantity "Sr_DNum".
  ISuperObject ExReadSurRow(const ISuperObject& pData, const ISuperObject& pDataS);
  // The plan list of a query: "CustID" (product), "GuyID", "DepotID",
  // "SDate"/"EDate" on the date column "DateF" (pl_Date when not given; any
  // other name is refused), "pl_BH" matched literally in number or name.
  ISuperObject GetList(const ISuperObject& pData, const ISuperObject& pDataS);
};

class TPlanDBSave : public TBaseDBRoute {
 public:
  // {"SR", "SRE", "Plan"} -> the saved plan as ExReadRow reads it. A header
  // id that names a stored document of another type, or the parts document
  // of another plan, is refused.
  ISuperObject ExSave(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"pl_ID", "State"} -> {"Result": true, "ResultMess": ""}.
  ISuperObject ExState(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"IDList", "State"}: every plan or none.
  ISuperObject ExBatState(const ISuperObject& pData, const ISuperObject& pDataS);
};
