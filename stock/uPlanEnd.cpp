/*
 * Decides whether a plan is open, done or stopped and stores the result. Update reads the plan,
 * has Done sum the posted quantity and EndOf judge it, and writes only a changed value; PlanOf
 * finds the plan behind a stock document.
 */
#include "stock/uPlanEnd.h"

#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uTypeUnits.h"

int TPlanEnd::EndOf(int64_t zPlanState, double zPlanned, double zDone) {
  // Done outranks stopped: planned 10 and done 10 gives 1 even when closed, done 4 and closed
  // gives 2. Nothing done is not completion, even if 0 was planned.
  if (TFun::EqualFloat(zDone, 0) > 0 && TFun::EqualFloat(zDone, zPlanned) >= 0) return peDone;
  if (zPlanState == istDel || zPlanState == istLock || zPlanState == istClose) return peStopped;
  return peOpen;
}

double TPlanEnd::Done(const std::string& zPlanID, const std::string& zCmID) {
  TSqlArgs args{TSqlArg::Id(zPlanID)};
  if (!zCmID.empty()) args.push_back(TSqlArg::Id(zCmID));
  // TOTAL answers 0 when no line matches, where SUM would answer NULL.
  return TJons::DV(SQLiteDB->QueryRow(std::string("SELECT TOTAL(sre_BNum) AS N FROM d_plandoneline_v WHERE sr_PlanID = ?") +
                                          (zCmID.empty() ? "" : " AND sre_CmID = ?"),
                                      args),
                   "N");
}

void TPlanEnd::Update(const std::string& zPlanID) {
  if (zPlanID.empty() || !SQLiteDB) return;
  const ISuperObject plan = SQLiteDB->QueryRow("SELECT State, pl_CmNum, pl_IsEnd, HEX(pl_CmdID) AS CmID FROM " +
                                                   TSqlMerge::T(diPlan) + " WHERE pl_ID = ?",
                                               {TSqlArg::Id(zPlanID)});
  if (TJons::IsNull(plan)) return;
  const double done = Done(zPlanID, TJons::S(plan, "CmID"));
  const int end = EndOf(TJons::IV(plan, "State"), TJons::DV(plan, "pl_CmNum"), done);
  // A missing value reads as -1, which equals no result and is therefore written.
  if (TJons::IV(plan, "pl_IsEnd", -1) == end) return;
  ISuperObject row = ISuperObject::Object();
  row.SetI("pl_IsEnd", end);
  SQLiteDB->UpdateWhere(diPlan, "pl_ID = ?", {TSqlArg::Id(zPlanID)}, row);
}

std::string TPlanEnd::PlanOf(const std::string& zSRID) {
  if (zSRID.empty() || !SQLiteDB) return "";
  return TJons::S(SQLiteDB->QueryRow("SELECT HEX(sr_PlanID) AS PlanID FROM " + TSqlMerge::T(diSR) + " WHERE sr_ID = ?",
                                     {TSqlArg::Id(zSRID)}),
                  "PlanID");
}
