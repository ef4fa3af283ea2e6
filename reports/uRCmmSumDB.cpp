#include "reports/uRCmmSumDB.h"

#include "core/uColsCmmdt.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uStockMonth.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

bool TRCmmSumDB::IsSideKept() const {
  return std::all_of(FSide.TypeIDs.begin(), FSide.TypeIDs.end(), [](int zType) {
    return std::find(std::begin(stockmonth::cSaleTypes), std::end(stockmonth::cSaleTypes), zType) !=
           std::end(stockmonth::cSaleTypes);
  });
}

namespace {

// The months from zFrom to zTo ("yyyy-mm" both) as an SQL list "('2025-11',
// '2025-12')"; empty when zTo is before zFrom or the range holds more than
// zMost months.
std::string MonthList(const std::string& zFrom, const std::string& zTo, int zMost) {
  int y = std::atoi(zFrom.substr(0, 4).c_str()), m = std::atoi(zFrom.substr(5, 2).c_str());
  std::string list;
  for (int n = 0; n < zMost; ++n) {
    char month[16];
    std::snprintf(month, sizeof month, "%04d-%02d", y, m);
    if (zTo < month) break;
    list += std::string(list.empty() ? "(" : ", ") + "'" + month + "'";
    if (zTo == month) return list + ")";
    if (++m > 12) {
      m = 1;
      ++y;
    }
  }
  return {};
}

}  // namespace

std::optional<TReportSql> TRCmmSumDB::KeptSums(const ISuperObject& zQryPam) const {
  const auto months = WholeMonths(zQryPam);
  if (!months || !IsSideKept()) return {};
  const auto& [from, to] = *months;
  const std::string cm = CustOf(zQryPam).CmID, cmType = IdOf(zQryPam, "CmTypeID");
  stockmonth::Refresh(*SQLiteDB);
  // the kept months the outer loop (CROSS JOIN): with the commodities first,
  // each would read every kept month of the range. The commodity is joined
  // here only for its type; the rows of a commodity the book does not hold
  // drop out where the summary joins its commodity.
  TReportSql sums("SELECT K.sm_CmID AS CmID, K.sm_DepotID AS DepotID, NULL AS CustID, NULL AS GuyID,"
                  " SUM(K.sm_Num) AS Num, SUM(" + std::string(FSide.IsSale ? "K.sm_BAmount" : "K.sm_CostAmount") +
                  ") AS 金额 FROM " + std::string(stockmonth::cSaleTable) + " AS K" +
                  (cm.empty() ? " INDEXED BY ix_i_salemonth_sum" : "") +
                  (cmType.empty() ? std::string() : " CROSS JOIN " + TSqlMerge::T(diCmmdt) + " AS CM ON CM.c_ID = K.sm_CmID"));
  DefWhere(sums, zQryPam, "K");
  TSqlMerge::Part(sums.Text, {"K.sm_CmID", "K.sm_DepotID", "CM.c_TypeID"},
                  {cm.empty() ? std::string() : TSqlMerge::X(cm), IdOf(zQryPam, "DepotID"), cmType}, "AND", true,
                  "AND");
  // each month named, so that the index is read only at the side's types of
  // each month (a range of months would read the other side's rows too)
  const std::string list = MonthList(from, to, 120);
  sums += list.empty() ? " AND K.sm_Month BETWEEN '" + from + "' AND '" + to + "'" : " AND K.sm_Month IN " + list;
  TypeWhere(sums, "AND", "K.sm_TypeID", FSide.TypeIDs);
  sums += " GROUP BY K.sm_CmID, K.sm_DepotID";
  return sums;
}

TReportSql TRCmmSumDB::LineSums(const ISuperObject& zQryPam, TBy zBy) const {
  const std::string amount = FSide.IsSale ? "SRE.sre_BAmount" : "SRE.sre_CostAmount";
  // the lines of the range, grouped by ids (two depots or handlers of one
  // name stay apart)
  std::string keys = "SRE.sre_CmID, SRE.sre_DepotID";
  if (zBy == bCust) keys += ", SR.sr_CustID";
  if (zBy == bGuy) keys += ", SR.sr_GuyID";
  TReportSql lines("SELECT SRE.sre_CmID AS CmID, SRE.sre_DepotID AS DepotID, SR.sr_CustID AS CustID, SR.sr_GuyID AS GuyID,"
                   " SUM(SRE.sre_BNum * RE.re_Refund) AS Num, SUM(" + amount + " * RE.re_Refund) AS 金额 FROM " +
                   TSqlMerge::T(diSR) + " AS SR INNER JOIN " + TSqlMerge::T(diSRE) +
                   " AS SRE ON SRE.sre_SRID = SR.sr_ID INNER JOIN " + TSqlMerge::T(diRecordno) +
                   " AS RE ON RE.re_ID = SR.sr_TypeID INNER JOIN " + TSqlMerge::T(diCmmdt) +
                   " AS CM ON CM.c_ID = SRE.sre_CmID");
  DocWhere(lines, zQryPam, true);
  if (zBy == bGuy) {
    const std::string guy = IdOf(zQryPam, "GuyID");
    if (!guy.empty()) lines += " AND SR.sr_GuyID = " + guy + " ";
  }
  TypeWhere(lines, "AND", "SR.sr_TypeID", FSide.TypeIDs);
  lines += " GROUP BY " + keys;
  return lines;
}

ISuperObject TRCmmSumDB::SumList(const ISuperObject& zQryPam, TBy zBy) {
  // the sums per commodity and depot of whole months as kept by month, else
  // (and grouped by partner or handler too) from the range's lines
  std::optional<TReportSql> kept;
  if (zBy == bCmmdt) kept = KeptSums(zQryPam);
  TReportSql lines = kept ? std::move(*kept) : LineSums(zQryPam, zBy);

  TReportSql sql("SELECT" + CmmdtFields() + ", HEX(D.dp_ID) AS dp_ID, D.dp_Name AS 仓库, M.Num, M.金额");
  if (zBy == bCust) sql += ", HEX(CU.cn_ID) AS cn_ID, CU.cn_CoName, CU.cn_Name, PT.ct_Name AS 类别";
  if (zBy == bGuy) sql += ", HEX(G.cn_ID) AS GuyID, G.cn_Name AS 经手人";
  if (zBy != bGuy) sql += ", IFNULL(INV.InvNum, 0) AS InvNum";
  sql += " FROM (";
  sql += lines;
  sql += ") AS M" + CmmdtJoins("M.CmID", true) + " INNER JOIN " + TSqlMerge::T(diDepot) + " AS D ON D.dp_ID = M.DepotID";
  if (zBy == bCust)
    sql += " LEFT JOIN " + TSqlMerge::T(diCust) + " AS CU ON CU.cn_ID = M.CustID LEFT JOIN " + TSqlMerge::T(diType) +
           " AS PT ON PT.ct_ID = CU.cn_TypeID";
  if (zBy == bGuy) sql += " LEFT JOIN " + TSqlMerge::T(diCust) + " AS G ON G.cn_ID = M.GuyID";
  if (zBy != bGuy) {
    sql += " LEFT JOIN (";
    sql += StockSum(zQryPam, false);
    sql += ") AS INV ON INV.CmID = M.CmID AND INV.DepotID = M.DepotID";
  }
  if (zBy == bCust) sql += " ORDER BY CU.cn_Name, CU.cn_ID, CM.c_ID, D.dp_ID";
  else if (zBy == bGuy) sql += " ORDER BY G.cn_Name, G.cn_ID, CM.c_ID, D.dp_ID";

  // By commodity the rows are ordered here, as ORDER BY CM.c_ID, D.dp_ID
  // would: the ids' hex texts order as the ids do (the engine would sort the
  // wide rows; they mostly come in that order already, grouped by the ids).
  TRowKeys order({"c_ID", "dp_ID"});
  constexpr size_t cAdded = 5;  // 商品名称, 计量单位, 数量, 单价, 期末库存
  ISuperObject rows = zBy == bCmmdt ? ExecRows(sql, cAdded, [&](const ISuperObject& r) { order.Take(r); })
                                    : ExecRows(sql, cAdded);
  if (zBy == bCmmdt) order.Sort(rows);
  TUnitConv unit;
  const std::string unitKey = FSide.IsSale ? col::c_UnitOut : col::c_UnitIn;
  for (const ISuperObject& r : rows) {
    if (zBy == bCust) SetCustNM(r);
    SetCmmdtNM(r, true);
    const std::string u = TUnitConv::UnitOf(r, unitKey);
    r.SetS("计量单位", u);
    r.SetD("数量", unit.ToUnit(r, u, r.D("Num")));
    r.SetD("单价", UnitPrice(r.D("金额"), r.D("数量")));
    if (zBy != bGuy) r.SetD("期末库存", unit.ToUnit(r, u, r.D("InvNum")));
  }
  return rows;
}
