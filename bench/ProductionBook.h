#pragma once
// A production book written straight into the open database with INSERT ...
// SELECT over a counter (the production benchmark's book, and the smaller
// one of the statement-plan test of the production readers): purchases and
// sales of a few lines each, every fiftieth sale naming a project; projects
// with their material budgets (851), plans of every kind and state (a tenth
// drafts, every fifth a disassembly), the assembly (151: product 152, four
// parts 253, scrap 154) and disassembly (251: product 252, four parts 153)
// documents of the plans, an expense record (503) on every fifth, and a cost
// link for every issuing line (sales, parts of assemblies, products of
// disassemblies). Company 1001, book 1; the customers 'A' 0 to 6 are the
// handlers.

#include <string>

#include "BenchLines.h"
#include "core/uSQLiteDB.h"

namespace bench {

struct TProductionSize {
  int Docs = 100000, LinesPerDoc = 10, Cms = 2000, Depots = 4, Custs = 500;
  int Asm = 5000, Plans = 1000, Projects = 200;
};

inline void WriteProductionBook(const TProductionSize& z) {
  const std::string fixedCols = "UserCode, AccBookID, AffltID", fixed = "1001, 1, 1";
  auto n = [](int v) { return std::to_string(v); };
  auto exec = [](const std::string& sql) { SQLiteDB->ExecSql(sql); };
  const std::string L = n(z.LinesPerDoc), C = n(z.Cms), D = n(z.Depots), U = n(z.Custs), PL = n(z.Plans),
                    P = n(z.Projects);
  TTransaction tx;
  exec(Counter(z.Depots) + "INSERT INTO b_depot (dp_ID, dp_Name, " + fixedCols + ", State) SELECT " + IdOf('D', "i") +
       ", '仓库' || i, " + fixed + ", 1 FROM n");
  exec(Counter(z.Cms) + "INSERT INTO b_cmmdt (c_ID, c_Name, c_UnitBase, c_IsMain, " + fixedCols + ", State) SELECT " +
       IdOf('C', "i") + ", '商品' || i, '个', 1, " + fixed + ", 1 FROM n");
  exec(Counter(z.Custs) + "INSERT INTO c_customer (cn_ID, cn_Name, cn_IsCust, cn_IsUser, " + fixedCols +
       ", State) SELECT " + IdOf('A', "i") + ", '往来' || i, 1, 1, " + fixed + ", 1 FROM n");
  exec("INSERT INTO b_fnaccount (fa_ID, fa_Name, " + fixedCols + ", State) VALUES (" + IdOf('F', "0") + ", '现金', " +
       fixed + ", 1)");
  // purchases and sales; every fiftieth sale names a project
  const std::string date = "date('2025-01-01', '+' || (i * 365 / " + n(z.Docs) + ") || ' days')";
  exec(Counter(z.Docs) + "INSERT INTO m_stockrecord (sr_ID, sr_TypeID, sr_Code, sr_Date, sr_CustID, sr_GuyID, "
       "sr_DepotID, sr_ProjectID, sr_Auditing, " + fixedCols + ", State) SELECT " + IdOf('S', "i") +
       ", CASE WHEN i % 2 = 0 THEN 102 ELSE 202 END, 'D' || i, " + date + ", " + IdOf('A', "i % " + U) + ", " +
       IdOf('A', "i % 7") + ", " + IdOf('D', "i % " + D) + ", CASE WHEN i % 100 = 1 THEN " +
       IdOf('P', "(i / 100) % " + P) + " END, 1, " + fixed + ", 1 FROM n");
  exec(Counter(z.Docs * z.LinesPerDoc) + "INSERT INTO m_stockrecorde (sre_ID, sre_SRID, sre_TypeID, sre_CmID, "
       "sre_CmNM, sre_DepotID, sre_Unit, sre_Num, sre_BNum, sre_Amount, sre_CostAmount, sre_Auditing, " + fixedCols +
       ", State) SELECT " + IdOf('E', "i") + ", " + IdOf('S', "i / " + L) + ", CASE WHEN (i / " + L + ") % 2 = 0 THEN "
       "102 ELSE 202 END, " + IdOf('C', "(i * 7) % " + C) + ", '商品', " + IdOf('D', "(i / " + L + ") % " + D) +
       ", '个', 2, 2, 20, 20, 1, " + fixed + ", 1 FROM n");
  // projects with their material budgets, plans, assemblies
  exec(Counter(z.Projects) + "INSERT INTO m_stockrecord (sr_ID, sr_TypeID, sr_Date, sr_ProjectID, sr_SumMoney, "
       "sr_Auditing, " + fixedCols + ", State) SELECT " + IdOf('B', "i") + ", 851, '2025-01-01', " + IdOf('P', "i") +
       ", 5000, 1, " + fixed + ", 1 FROM n");
  exec(Counter(z.Projects) + "INSERT INTO d_project (pr_ID, pr_BH, pr_Name, pr_CustID, pr_GuyID, pr_DepotID, "
       "pr_Budget, pr_InvID, pr_Date, pr_SDate, pr_State, pr_StateList, " + fixedCols + ", State) SELECT " +
       IdOf('P', "i") + ", 'P-' || i, '工程' || i, " + IdOf('A', "i % " + U) + ", " + IdOf('A', "i % 7") + ", " +
       IdOf('D', "i % " + D) + ", 10000, " + IdOf('B', "i") + ", date('2025-01-01', '+' || i || ' days'), "
       "'2025-01-01', '开工', '2025-01-01=开工', " + fixed + ", 1 FROM n");
  exec(Counter(z.Plans) + "INSERT INTO d_plan (pl_ID, pl_ProjectID, pl_BH, pl_Name, pl_Date, pl_ADType, pl_DepotID, "
       "pl_DepotToID, pl_CmdID, pl_CmNum, pl_CmUnit, pl_GuyID, pl_IsEnd, " + fixedCols + ", State) SELECT " +
       IdOf('L', "i") + ", " + IdOf('P', "i % " + P) + ", 'PL-' || i, '计划' || i, date('2025-01-01', '+' || "
       "(i % 365) || ' days'), CASE WHEN i % 5 = 4 THEN 2 ELSE 1 END, " + IdOf('D', "i % " + D) + ", " +
       IdOf('D', "(i + 1) % " + D) + ", " + IdOf('C', "i % " + C) + ", 10, '个', " + IdOf('A', "i % 7") + ", 0, " +
       fixed + ", CASE WHEN i % 10 = 9 THEN 4 ELSE 1 END FROM n");
  // plan p's documents: plan i % Plans of its kind (disassemblies on the fifth plans)
  const std::string dis = "((i / 6) % " + PL + ") % 5 = 4";
  exec(Counter(z.Asm) + "INSERT INTO m_stockrecord (sr_ID, sr_TypeID, sr_Code, sr_Date, sr_GuyID, sr_DepotID, "
       "sr_PlanID, sr_ProjectID, sr_Auditing, " + fixedCols + ", State) SELECT " + IdOf('G', "i") +
       ", CASE WHEN (i % " + PL + ") % 5 = 4 THEN 251 ELSE 151 END, 'Z' || i, date('2025-01-01', '+' || (i % 365) "
       "|| ' days'), " + IdOf('A', "i % 7") + ", " + IdOf('D', "i % " + D) + ", " + IdOf('L', "i % " + PL) + ", " +
       IdOf('P', "(i % " + PL + ") % " + P) + ", 1, " + fixed + ", 1 FROM n");
  // lines: k 0 the product, 1-4 the parts, 5 the scrap of an assembly
  exec(Counter(z.Asm * 6) + "INSERT INTO m_stockrecorde (sre_ID, sre_SRID, sre_TypeID, sre_CmID, sre_CmNM, "
       "sre_DepotID, sre_Unit, sre_Num, sre_BNum, sre_Amount, sre_CostAmount, sre_Auditing, " + fixedCols +
       ", State) SELECT " + IdOf('H', "i") + ", " + IdOf('G', "i / 6") + ", CASE WHEN " + dis + " THEN "
       "CASE i % 6 WHEN 0 THEN 252 ELSE 153 END ELSE CASE i % 6 WHEN 0 THEN 152 WHEN 5 THEN 154 ELSE 253 END END, "
       "CASE WHEN i % 6 = 0 THEN " + IdOf('C', "((i / 6) % " + PL + ") % " + C) + " ELSE " +
       IdOf('C', "(i * 13) % " + C) + " END, '零件', " + IdOf('D', "(i / 6) % " + D) + ", '个', 1.5, 1.5, 15, 15, 1, " +
       fixed + ", 1 FROM n WHERE i % 6 < 5 OR NOT (" + dis + ")");
  // the cost links of every issuing line: a sale's line to the line in the
  // same place of the purchase before it, a part of an assembly and the
  // product of a disassembly to a line of some purchase
  const std::string purchLine = "(2 * ((i * 13) % " + n(z.Docs / 2) + ")) * " + L;
  exec(Counter(z.Docs * z.LinesPerDoc) + "INSERT INTO i_invacce (ive_InID, ive_OutID, ive_Num, ive_Amount, " +
       fixedCols + ", State) SELECT " + IdOf('E', "i - " + L) + ", " + IdOf('E', "i") + ", 2, 20, " + fixed +
       ", 1 FROM n WHERE (i / " + L + ") % 2 = 1");
  exec(Counter(z.Asm * 6) + "INSERT INTO i_invacce (ive_InID, ive_OutID, ive_Num, ive_Amount, " + fixedCols +
       ", State) SELECT " + IdOf('E', purchLine) + ", " + IdOf('H', "i") + ", 1.5, 15, " + fixed +
       ", 1 FROM n WHERE CASE WHEN " + dis + " THEN i % 6 = 0 ELSE i % 6 BETWEEN 1 AND 4 END");
  exec(Counter(z.Asm / 5) + "INSERT INTO f_finance (fn_ID, fn_TypeID, fn_SRID, fn_CustID, fn_ProjectID, fn_Date, "
       "fn_Auditing, " + fixedCols + ", State) SELECT " + IdOf('X', "i") + ", 503, " + IdOf('G', "i * 5") + ", " +
       IdOf('A', "i % 7") + ", " + IdOf('P', "((i * 5) % " + PL + ") % " + P) + ", '2025-06-01', 1, " + fixed +
       ", 1 FROM n");
  exec(Counter(z.Asm / 5) + "INSERT INTO f_financee (fne_ID, fne_FNID, fne_SRID, fne_SbjCode, fne_Somm, fne_Money, "
       "fne_FnAccID, " + fixedCols + ", State) SELECT " + IdOf('Y', "i") + ", " + IdOf('X', "i") + ", " +
       IdOf('G', "i * 5") + ", 1203, '加工费', 50, " + IdOf('F', "0") + ", " + fixed + ", 1 FROM n");
  tx.Commit();
}

}  // namespace bench
