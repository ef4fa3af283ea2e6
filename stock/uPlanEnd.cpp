#include "stock/uPlanEnd.h"

#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uTypeUnits.h"

int TPlanEnd::EndOf(int64_t zPlanState, double zPlanned, double zDone) {
  if (TFun::EqualFloat(zDone, 0) > 0 && TFun::EqualFloat(zDone, zPlanned) >= 0) return peDone;
  if (zPlanState == istDel || zPlanState == istLock || zPlanState == istClose) return peStopped;
  return peOpen;
}

void TPlanEnd::Update(const std::string& zPlanID) {
  if (zPlanID.empty() || !SQLiteDB) return;
  const ISuperObject plan = SQLiteDB->QueryRow("SELECT State, pl_CmNum, pl_IsEnd, HEX(pl_CmdID) AS CmID FROM " +
                                                   TSqlMerge::T(diPlan) + " WHERE pl_ID = ?",
                                               {TSqlArg::Id(zPlanID)});
  if (TJons::IsNull(plan)) return;
  // what d_plandone (diPlanDone) counts, for this plan alone
  const double done = TJons::DV(SQLiteDB->QueryRow("SELECT IFNULL(SUM(sre_BNum), 0) AS Sr_DNum FROM d_plandoneline_v"
                                                   " WHERE sr_PlanID = ? AND sre_CmID = ?",
                                                   {TSqlArg::Id(zPlanID), TSqlArg::Id(TJons::S(plan, "CmID"))}),
                                "Sr_DNum");
  const int end = EndOf(TJons::IV(plan, "State"), TJons::DV(plan, "pl_CmNum"), done);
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
