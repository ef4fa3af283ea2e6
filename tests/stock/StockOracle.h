#pragma once
// A test-only oracle of the stock side: stock quantities, links, order
// completion, open order quantities, balance rows and what assemblies and
// disassemblies make recomputed from the document lines (and an assembly's
// fee) alone and compared with what the posting stored; and the
// stored figures of open items and partner balances the tests read.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "core/uSQLiteDB.h"
#include "core/uSuperObject.h"

namespace stockoracle {

inline bool Near(double a, double b) { return std::fabs(a - b) < 0.0001; }

// The costs of posted assemblies and disassemblies recomputed from their
// lines, links and expense records: what the document makes (assembly: the
// product 152; disassembly: the parts 153) costs what its issues (253; 252)
// took by their valid links plus the processing fee paid with it (the valid
// entries of its valid 503 records), shared by the line amounts, evenly when
// they are all 0. One line per receipt that differs.
inline std::string AssemblyCostDiff() {
  std::ostringstream out;
  const std::string posted = "e.State = 1 AND e.sre_Auditing = 1";
  for (const ISuperObject& d : SQLiteDB->ExecQry(
           "SELECT DISTINCT HEX(e.sre_SRID) AS D, s.sr_TypeID AS T FROM m_stockrecorde AS e INNER JOIN m_stockrecord "
           "AS s ON s.sr_ID = e.sre_SRID WHERE s.sr_TypeID IN (151, 251) AND " + posted)) {
    const std::string X = "x'" + d.S("D") + "'";
    const bool assembly = d.I("T") == 151;
    const int from = assembly ? 253 : 252, to = assembly ? 152 : 153;
    const double issued = SQLiteDB->GetValueD(
        "SELECT IFNULL(SUM(a.ive_Amount), 0) AS V FROM i_invacce AS a INNER JOIN m_stockrecorde AS e ON e.sre_ID = "
        "a.ive_OutID WHERE a.State = 1 AND " + posted + " AND e.sre_SRID = " + X + " AND e.sre_TypeID = " +
            std::to_string(from), "V");
    const double fee = SQLiteDB->GetValueD(
        "SELECT IFNULL(SUM(fe.fne_Money), 0) AS V FROM f_finance AS f INNER JOIN f_financee AS fe ON fe.fne_FNID = "
        "f.fn_ID WHERE f.fn_SRID = " + X + " AND f.fn_TypeID = 503 AND f.State = 1 AND fe.State = 1", "V");
    const ISuperObject made = SQLiteDB->ExecQry("SELECT HEX(e.sre_ID) AS ID, e.sre_Amount AS J, e.sre_CostAmount AS C "
                                                "FROM m_stockrecorde AS e WHERE " + posted + " AND e.sre_SRID = " + X +
                                                " AND e.sre_TypeID = " + std::to_string(to));
    double weights = 0;
    for (const ISuperObject& r : made) weights += r.D("J");
    for (const ISuperObject& r : made) {
      const double share = weights > 0 ? r.D("J") / weights : 1.0 / static_cast<double>(made.Length());
      const double want = (issued + fee) * share;
      if (!Near(want, r.D("C")))
        out << (assembly ? "assembly " : "disassembly ") << d.S("D") << " line " << r.S("ID") << ": want " << want
            << " (issued " << issued << " + fee " << fee << "), stored " << r.D("C") << "\n";
    }
  }
  return out.str();
}

// Stock, links and orders recomputed from the lines, compared with what the
// posting stored; one line per difference.
inline std::string StockDiff() {
  std::ostringstream out;
  const std::string posted =
      "e.State = 1 AND e.sre_Auditing = 1 AND r.re_IsStock = 1 AND IFNULL(c.c_Nature, '') <> '服务'";
  // net quantity per commodity and depot: received minus issued
  std::map<std::string, double> net;
  for (const ISuperObject& r : SQLiteDB->ExecQry(
           "SELECT HEX(e.sre_CmID) || '/' || HEX(e.sre_DepotID) AS K, SUM(-r.re_Coe * r.re_Refund * e.sre_BNum) AS N "
           "FROM m_stockrecorde AS e INNER JOIN s_recordno AS r ON r.re_ID = e.sre_TypeID LEFT JOIN b_cmmdt AS c "
           "ON c.c_ID = e.sre_CmID WHERE " + posted + " GROUP BY e.sre_CmID, e.sre_DepotID"))
    net[r.S("K")] = r.D("N");
  std::map<std::string, double> stored;
  for (const ISuperObject& r : SQLiteDB->ExecQry("SELECT HEX(i_CmID) || '/' || HEX(i_DepotID) AS K, "
                                                 "i_Num - i_Missing AS N, i_Num, i_Amount FROM i_inv")) {
    stored[r.S("K")] = r.D("N");
    if (r.D("i_Num") < -0.0001 || r.D("i_Amount") < -0.0001) out << "negative stock row " << r.S("K") << "\n";
  }
  std::set<std::string> keys;
  for (const auto& [k, v] : net) keys.insert(k);
  for (const auto& [k, v] : stored) keys.insert(k);
  for (const std::string& k : keys)
    if (!Near(net[k], stored[k])) out << "stock " << k << ": want " << net[k] << ", stored " << stored[k] << "\n";

  // every valid link joins two posted lines and no line is linked beyond its quantity
  for (const ISuperObject& r : SQLiteDB->ExecQry(
           "SELECT HEX(a.ive_InID) AS I, HEX(a.ive_OutID) AS O FROM i_invacce AS a WHERE a.State = 1 AND ("
           "NOT EXISTS (SELECT 1 FROM m_stockrecorde AS e WHERE e.sre_ID = a.ive_InID AND e.State = 1 AND "
           "e.sre_Auditing = 1) OR NOT EXISTS (SELECT 1 FROM m_stockrecorde AS e WHERE e.sre_ID = a.ive_OutID AND "
           "e.State = 1 AND e.sre_Auditing = 1))"))
    out << "link of a line not posted " << r.S("I") << " -> " << r.S("O") << "\n";
  for (const char* side : {"ive_InID", "ive_OutID"})
    for (const ISuperObject& r : SQLiteDB->ExecQry(
             std::string("SELECT HEX(e.sre_ID) AS ID, e.sre_CostNum AS Q, SUM(a.ive_Num) AS L FROM i_invacce AS a "
                         "INNER JOIN m_stockrecorde AS e ON e.sre_ID = a.") + side +
             " WHERE a.State = 1 GROUP BY e.sre_ID HAVING SUM(a.ive_Num) > e.sre_CostNum + 0.0001"))
      out << "line linked beyond its quantity " << r.S("ID") << "\n";

  // order lines and orders: completion from the audited deliveries, less
  // what came back by returns made from them
  std::map<std::string, std::pair<int64_t, int64_t>> orders;  // order -> (lines, Σ IsEnd)
  std::map<std::string, double> open;                         // "O"/"S" + key -> open quantity
  for (const ISuperObject& r : SQLiteDB->ExecQry(
           "SELECT HEX(o.sre_ID) AS ID, HEX(o.sre_SRID) AS SR, o.sre_TypeID AS T, o.sre_BNum AS Q, o.sre_IsEnd AS E, "
           "HEX(o.sre_CmID) || '/' || HEX(o.sre_DepotID) AS K, (SELECT IFNULL(SUM(d.sre_BNum * dr.re_Refund), 0) FROM "
           "m_stockrecorde AS d INNER JOIN s_recordno AS dr ON dr.re_ID = d.sre_TypeID WHERE d.sre_PurEID = o.sre_ID "
           "AND d.State = 1 AND d.sre_Auditing = 1 AND dr.re_Type >= 2) AS D "
           "FROM m_stockrecorde AS o WHERE o.sre_TypeID IN (101, 201) AND o.State = 1 AND o.sre_Auditing = 1")) {
    const double q = r.D("Q"), d = r.D("D");
    const int64_t want = Near(d, 0) ? 0 : (d < q - 0.0001 ? 1 : 2);
    if (want != r.I("E")) out << "order line " << r.S("ID") << ": want " << want << ", stored " << r.I("E") << "\n";
    orders[r.S("SR")].first += 1;
    orders[r.S("SR")].second += want;
    if (want < 2) open[(r.I("T") == 101 ? "O" : "S") + r.S("K")] += std::max(q - d, 0.0);
  }
  for (const auto& [id, cs] : orders) {
    const int64_t want = cs.second == 0 ? 0 : (cs.second < 2 * cs.first ? 1 : 2);
    const int64_t got = SQLiteDB->GetValueI("SELECT sr_IsEnd FROM m_stockrecord WHERE sr_ID = x'" + id + "'", "sr_IsEnd");
    if (want != got) out << "order " << id << ": want " << want << ", stored " << got << "\n";
  }
  for (const ISuperObject& r : SQLiteDB->ExecQry(
           "SELECT HEX(i_CmID) || '/' || HEX(i_DepotID) AS K, i_OderNum, i_SellNum FROM i_inv")) {
    if (!Near(open["O" + r.S("K")], r.D("i_OderNum")))
      out << "open purchase " << r.S("K") << ": want " << open["O" + r.S("K")] << ", stored " << r.D("i_OderNum") << "\n";
    if (!Near(open["S" + r.S("K")], r.D("i_SellNum")))
      out << "open sale " << r.S("K") << ": want " << open["S" + r.S("K")] << ", stored " << r.D("i_SellNum") << "\n";
  }
  out << AssemblyCostDiff();
  return out.str();
}

}  // namespace stockoracle

using stockoracle::StockDiff;

namespace stockoracle {

// The balance rows recomputed from the posted lines (zWhere, when given,
// narrows the lines e, e.g. " AND e.UserCode = 1001"), keyed
// "commodity/depot" (hexadecimal ids), each {Num, Amount, Missing}.
inline std::map<std::string, ISuperObject> BalanceRows(const std::string& zWhere = "") {
  const std::string sql =
      "SELECT HEX(l.sre_CmID) || '/' || HEX(l.sre_DepotID) AS K,"
      " SUM(CASE WHEN l.re_InOut = -1 THEN l.sre_CostNum - IFNULL(a.N, 0) ELSE 0 END) AS Num,"
      " SUM(CASE WHEN l.re_InOut = -1 THEN l.sre_CostAmount - IFNULL(a.A, 0) ELSE 0 END) AS Amount,"
      " SUM(CASE WHEN l.re_InOut = 1 THEN l.sre_CostNum - IFNULL(b.N, 0) ELSE 0 END) AS Missing"
      " FROM (SELECT e.*, r.re_Coe * r.re_Refund AS re_InOut FROM m_stockrecorde AS e INNER JOIN s_recordno AS r"
      " ON r.re_ID = e.sre_TypeID WHERE r.re_IsStock = 1 AND e.State = 1 AND e.sre_Auditing = 1" + zWhere + ") AS l"
      " LEFT JOIN b_cmmdt AS c ON c.c_ID = l.sre_CmID"
      " LEFT JOIN (SELECT ive_InID AS ID, SUM(ive_Num) AS N, SUM(ive_Amount) AS A FROM i_invacce WHERE State = 1"
      " GROUP BY ive_InID) AS a ON a.ID = l.sre_ID"
      " LEFT JOIN (SELECT ive_OutID AS ID, SUM(ive_Num) AS N FROM i_invacce WHERE State = 1 GROUP BY ive_OutID)"
      " AS b ON b.ID = l.sre_ID"
      " WHERE IFNULL(c.c_Nature, '') <> '服务'"
      " GROUP BY l.sre_CmID, l.sre_DepotID";
  std::map<std::string, ISuperObject> rows;
  for (const ISuperObject& r : SQLiteDB->ExecQry(sql)) rows[r.S("K")] = r;
  return rows;
}

// The balance rows recomputed from the posted lines and their valid links:
// what stays of every receipt (quantity and value) and what no receipt
// covers of every issue; one line per balance row that differs.
inline std::string BalanceDiff() {
  std::ostringstream out;
  std::map<std::string, ISuperObject> want = BalanceRows();
  for (const ISuperObject& r : SQLiteDB->ExecQry("SELECT HEX(i_CmID) || '/' || HEX(i_DepotID) AS K, i_Num, i_Amount,"
                                                 " i_Missing FROM i_inv")) {
    const auto w = want.find(r.S("K"));
    const double num = w == want.end() ? 0 : w->second.D("Num");
    const double amount = w == want.end() ? 0 : w->second.D("Amount");
    const double missing = w == want.end() ? 0 : w->second.D("Missing");
    if (!Near(num, r.D("i_Num")) || !Near(amount, r.D("i_Amount")) || !Near(missing, r.D("i_Missing")))
      out << "balance " << r.S("K") << ": want " << num << "/" << amount << "/" << missing << ", stored "
          << r.D("i_Num") << "/" << r.D("i_Amount") << "/" << r.D("i_Missing") << "\n";
    if (w != want.end()) want.erase(w);
  }
  for (const auto& [k, r] : want)
    if (!Near(r.D("Num"), 0) || !Near(r.D("Amount"), 0) || !Near(r.D("Missing"), 0))
      out << "no balance row for " << k << "\n";
  return out.str();
}

}  // namespace stockoracle

using stockoracle::BalanceDiff;

// What is stored of an open item and of a partner's balances.
inline double Residual(const std::string& item) {
  return SQLiteDB->GetValueD("SELECT fc_RsdAmount AS R FROM f_customer WHERE fc_ID = x'" + item + "'", "R");
}
inline double Receivable(const std::string& cust) {
  return SQLiteDB->GetValueD("SELECT cn_FcAR AS V FROM c_customer WHERE cn_ID = x'" + cust + "'", "V");
}
inline double Payable(const std::string& cust) {
  return SQLiteDB->GetValueD("SELECT cn_FcAP AS V FROM c_customer WHERE cn_ID = x'" + cust + "'", "V");
}
