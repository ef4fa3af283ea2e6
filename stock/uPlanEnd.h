#pragma once
// TPlanEnd: the completion of processing plans (pl_IsEnd of d_plan), kept by
// one routine for every road that changes it: the audit, un-audit, save and
// state change of a stock document that names a plan (sr_PlanID), and the
// state change of the plan itself.
//
// The rule: a plan is completed (1) once the posted product quantity of the
// documents naming it (Sr_DNum of d_plandone for the plan's product, the
// figure the plan list, the assembly page and the reports show) is above 0
// and reaches the planned quantity (TFun::EqualFloat tolerance); a plan not
// completed is stopped (2) while it is voided, closed or deleted; otherwise
// it is not processed (0). Un-auditing, voiding or deleting a document, or
// restoring the plan, brings it back by the same rule.

#include <cstdint>
#include <string>

class TPlanEnd {
 public:
  enum TEnd { peOpen = 0, peDone = 1, peStopped = 2 };

  // The completion of a plan in State zPlanState, planned at zPlanned with
  // zDone done (base units).
  static int EndOf(int64_t zPlanState, double zPlanned, double zDone);

  // The base quantity the posted documents naming plan zPlanID have made
  // (what d_plandone counts), of commodity zCmID, or of all goods when zCmID
  // is empty; summed from the plan's own lines (the grouped view would be
  // worked out for every plan).
  static double Done(const std::string& zPlanID, const std::string& zCmID = "");

  // Recomputes pl_IsEnd of plan zPlanID from the stored rows and writes it
  // when it changed. Nothing for an empty id or a plan not on file. Runs in
  // the caller's transaction when there is one.
  static void Update(const std::string& zPlanID);

  // The plan stock document zSRID names (sr_PlanID as hexadecimal text); ""
  // when it names none or is not on file.
  static std::string PlanOf(const std::string& zSRID);

  // Update of the plan stock document zSRID names.
  static void UpdateOfDoc(const std::string& zSRID) { Update(PlanOf(zSRID)); }
};
