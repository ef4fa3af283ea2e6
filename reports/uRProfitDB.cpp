/*
 * Builds one profit row per commodity from two queries that share the same FROM and WHERE text.
 * The first reads the sale lines the query keeps; the second reads every valid line of the
 * documents those lines belong to, so Spread can divide each document's discount and expenses. The
 * resulting shares are kept by line id and joined back to the first query's lines while they are
 * summed per commodity. Profit and its rate are worked out last, from the sums.
 */
#include "reports/uRProfitDB.h"

#include <cmath>
#include <map>

#include "core/uColsCmmdt.h"
#include "core/uFunction.h"
#include "core/uMoneyText.h"
#include "core/uSQLMerge.h"

// Zero weights get nothing, even in last place: 10 over {1, 1, 1, 0} gives 3.33, 3.33, 3.34, 0.
std::vector<double> TRProfitDB::Spread(double zTotal, const std::vector<double>& zWeights) {
  std::vector<double> shares(zWeights.size(), 0.0);
  if (zWeights.empty()) return shares;
  double sum = 0;
  size_t last = 0;
  for (size_t i = 0; i < zWeights.size(); ++i) {
    sum += zWeights[i];
    if (zWeights[i] != 0) last = i;
  }
  // Also reached when weights cancel, as 5 and -5 do; dividing by the sum would fail.
  if (sum == 0) {
    shares[0] = zTotal;
    return shares;
  }
  double given = 0;
  for (size_t i = 0; i < zWeights.size(); ++i) {
    if (i == last) continue;
    shares[i] = TFun::RoundFloatEx(zTotal * zWeights[i] / sum, 2);
    given += shares[i];
  }
  shares[last] = TFun::RoundFloatEx(zTotal - given, 6);
  return shares;
}

// A profit of 37 on sales of 113 divides to 0.3274 and is passed on as 32.74.
std::string TRProfitDB::RateText(double zProfit, double zSales) {
  return PercentText(TFun::Divided(zProfit, zSales, 4) * 100);
}

ISuperObject TRProfitDB::ReadList(const ISuperObject& zQryPam) {
  // the documents' lines the query keeps
  TReportSql from(" FROM " + TSqlMerge::T(diSR) + " AS SR INNER JOIN " + TSqlMerge::T(diSRE) +
                  " AS SRE ON SRE.sre_SRID = SR.sr_ID" + CmmdtJoins("SRE.sre_CmID") + " INNER JOIN " +
                  TSqlMerge::T(diRecordno) + " AS RE ON RE.re_ID = SR.sr_TypeID");
  // Must come first: it writes the WHERE that the following conditions extend with AND.
  DefWhere(from, zQryPam, "SR");
  DateWhere(from, "AND", zQryPam);
  SrWhere(from, "AND", true, zQryPam);
  TypeWhere(from, "AND", "SR.sr_TypeID", {202, 203, 222, 223});
  TReportSql sql("SELECT" + CmmdtFields() +
                 ", HEX(SR.sr_ID) AS SRID, HEX(SRE.sre_ID) AS LineID, RE.re_Refund AS re_Refund,"
                 " SRE.sre_BNum AS BNum, SRE.sre_Amount AS Amount, IFNULL(SRE.sre_Tax, 0) AS TaxRate,"
                 " IFNULL((SELECT IC.sre_CostAmount FROM " + TSqlMerge::T(diInvCostAmount) +
                 " AS IC WHERE IC.sre_ID = SRE.sre_ID), 0) AS Cost");
  sql += from;
  const ISuperObject lines = ExecRows(sql);

  // each document's discount and expenses spread over all its valid lines
  // (a commodity or depot filter keeps the shares the whole document gives)
  TReportSql docs("SELECT HEX(L.sre_SRID) AS SRID, HEX(L.sre_ID) AS LineID, L.sre_Amount AS Amount,"
                  " IFNULL(F.fns_AmountD, 0) AS DocD, IFNULL(F.fns_AmountE, 0) AS DocE FROM " +
                  TSqlMerge::T(diSRE) + " AS L LEFT JOIN " + TSqlMerge::T(diSRFPay_V) +
                  " AS F ON F.fns_SRID = L.sre_SRID WHERE L.State = 1 AND L.sre_SRID IN (SELECT SR.sr_ID");
  docs += from;
  // The grouping loop below needs a document's lines next to each other, hence the order by
  // document.
  docs += ") ORDER BY L.sre_SRID, L.sre_ID";
  const ISuperObject all = ExecRows(docs);
  std::map<std::string, std::pair<double, double>> shares;  // line id -> discount, expenses
  for (size_t i = 0, n = all.Length(); i < n;) {
    const std::string doc = all.At(i).S("SRID");
    size_t j = i;
    std::vector<double> weights;
    while (j < n && all.At(j).S("SRID") == doc) weights.push_back(all.At(j++).D("Amount"));
    // Every row of a document repeats its totals, so the first row's values are enough.
    const std::vector<double> d = Spread(all.At(i).D("DocD"), weights), e = Spread(all.At(i).D("DocE"), weights);
    for (size_t k = i; k < j; ++k) shares[all.At(k).S("LineID")] = {d[k - i], e[k - i]};
    i = j;
  }

  struct TAgg {
    ISuperObject Row;
    double Num = 0, Amount = 0, Cost = 0, Tax = 0, D = 0, E = 0;
  };
  std::map<std::string, TAgg> byCm;  // ordered by commodity id
  for (const ISuperObject& l : lines) {
    // Return lines are stored unsigned here and subtract from every sum, shares included.
    const double sign = l.I("re_Refund") < 0 ? -1 : 1;
    const double rate = l.D("TaxRate"), amount = l.D("Amount");
    TAgg& a = byCm[l.S(col::c_ID)];
    if (!a.Row) a.Row = l;
    const auto share = shares.find(l.S("LineID"));
    a.Num += sign * l.D("BNum");
    a.Amount += sign * amount;
    a.Cost += sign * l.D("Cost");
    // An amount of 113 at rate 13 holds 13 of tax; a rate of -100 would make the divisor zero.
    a.Tax += sign * (100 + rate == 0 ? 0 : amount * rate / (100 + rate));
    if (share != shares.end()) {
      a.D += sign * share->second.first;
      a.E += sign * share->second.second;
    }
  }

  ISuperObject rows = ISuperObject::Array();
  for (const auto& [id, a] : byCm) {
    // A fresh row keeps the line's own ids and amounts out of the result.
    ISuperObject r = ISuperObject::Object();
    for (const char* k : {col::c_ID, col::c_PID, "商品编号", col::c_Name, col::c_Spec, col::c_PrName, col::c_PrValue,
                          col::c_Units, col::c_UnitBase, "计量单位", col::c_UnitIn, col::c_UnitOut, "商品类别"})
      r.SetS(k, a.Row.S(k));
    SetCmmdtNM(r, true);
    // Tax is rounded once per commodity, and the subtotal uses the rounded figure so the shown
    // columns agree.
    const double tax = TFun::RoundFloatEx(a.Tax, 2);
    const double sub = a.Amount - a.E - tax - a.D;
    const double profit = sub - a.Cost;
    r.SetD("销售数量", a.Num);
    r.SetD("销售金额", a.Amount);
    r.SetD("费用分摊", TFun::RoundFloatEx(a.E, 6));
    r.SetD("折扣分摊", TFun::RoundFloatEx(a.D, 6));
    r.SetD("税额", tax);
    r.SetD("成本金额", a.Cost);
    // With returns only, both totals are negative and the price stays positive: -200 / -4 = 50.
    r.SetD("销售单价", UnitPrice(a.Amount, a.Num));
    r.SetD("成本单价", UnitPrice(a.Cost, a.Num));
    r.SetD("小计", TFun::RoundFloatEx(sub, 6));
    r.SetD("利润", TFun::RoundFloatEx(profit, 6));
    r.SetS("利润率", RateText(profit, a.Amount));
    rows.Add(r);
  }
  return rows;
}
