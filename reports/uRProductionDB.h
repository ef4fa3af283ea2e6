#pragma once
// The production reports: how far each project, each submitted processing
// plan and each assembly or disassembly document has come. Each builds one
// statement of its own over the production views (d_projectplan,
// d_projectsrsum, d_projectfn, d_plandone, m_groupmain, m_grouplp,
// m_groupbj, m_groupfn) and completes every row in place; none uses the
// shared stock-document filters.
//
// Scope: the company and book of the signed-on user, State above 0 on the
// main table. Ids of the query become blob literals (IdOf, hexadecimal only),
// texts are bound. "SDate" alone gives that day, with "EDate" the range of
// the two days (ordered) on the report's own date column.
//
// TRProjDoneDB: one row per project with customer and person responsible,
//   of every state but deleted, by pr_Date. Query: "CustIdx" ("2": the
//   person "GuyID", else the customer "CustID"), "PRState" and "Type"
//   (quoted texts; the category is the hex text of its row id), "pr_Name"
//   (anywhere in name or number), "SDate", "EDate".
//   Added: pr_EPeri, pr_CustNM, pr_BudgetE (material drawn + money spent),
//   pr_BudgetC, pr_Prepar, pr_PlanNum, pr_PlanDone, pr_StateList (the
//   history as GetProStateList writes it), StateNM.
// TRPlanDoneDB: one row per submitted plan (State 1), by pl_Date; a plan
//   without handler is listed too. Query: "CustID" (the product),
//   "pl_DepotID" (or the depot box's "DepotID"), "CmTypeID", "pl_BH" (anywhere in name or number),
//   "SDate", "EDate". Added: pl_ProName, pl_State, pl_ADTypeNM, pl_CmdNM
//   (replacing the stored name), pl_NotDoneNum.
// TRGroupDB: one row per valid assembly (151) or disassembly (251)
//   document, audited or not, by sr_Date. Query: "CustID" (the product),
//   "DepotID" (the product depot), "CmTypeID", "SDate", "EDate". Added:
//   "成品", "加工类型", StateNM.

#include "reports/uReportBase.h"

class TRProjDoneDB : public TReportBase {
 public:
  static constexpr const char* cName = "TRProjDoneDB";
  ISuperObject ReadList(const ISuperObject& zQryPam) override;
};

class TRPlanDoneDB : public TReportBase {
 public:
  static constexpr const char* cName = "TRPlanDoneDB";
  ISuperObject ReadList(const ISuperObject& zQryPam) override;
};

class TRGroupDB : public TReportBase {
 public:
  static constexpr const char* cName = "TRGroupDB";
  ISuperObject ReadList(const ISuperObject& zQryPam) override;
};

// The three classes in the report registry.
void RegisterProductionReports();

// The whole days between two "yyyy-mm-dd" days followed by "天" ("3天"
// whichever comes first), "--" unless both are dates after 1899-12-30.
std::string ProjectPeriodText(const std::string& zSDate, const std::string& zEDate);
