#include "support/FundsOracle.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "core/uSuperObject.h"

namespace {

// The state an item or application is stored with: valid rows wait (5) until
// their audit flag is 1.
int Held(int64_t state, int64_t audit) { return state == 1 && audit != 1 ? 5 : static_cast<int>(state); }

}  // namespace

TFundsFigures TFundsOracle::Expected() {
  TFundsFigures f;
  std::map<int64_t, int64_t> coe, reCoe, sbjJS, isRP, refund;
  for (const ISuperObject& s : FDB.ExecQry("SELECT sc_ID, sc_Coe FROM s_sbjcode")) coe[s.I("sc_ID")] = s.I("sc_Coe");
  for (const ISuperObject& r : FDB.ExecQry("SELECT re_ID, re_Coe, re_SbjJS, re_IsRP, re_Refund FROM s_recordno")) {
    reCoe[r.I("re_ID")] = r.I("re_Coe");
    refund[r.I("re_ID")] = r.I("re_Refund");
    sbjJS[r.I("re_ID")] = r.I("re_SbjJS");
    isRP[r.I("re_ID")] = r.I("re_IsRP");
  }
  std::set<std::string> system;
  for (const ISuperObject& c : FDB.ExecQry("SELECT HEX(cn_ID) AS ID, cn_System FROM c_customer")) {
    f.AR[c.S("ID")] = 0;
    f.AP[c.S("ID")] = 0;
    if (c.I("cn_System") == 1) system.insert(c.S("ID"));
  }

  struct TItem {
    std::string cust;
    int64_t type = 0;
    double amount = 0;
    int state = 0;
  };
  std::map<std::string, TItem> items;
  // documents that create a claim, and orders, of a real partner
  // a document that no longer has a real partner keeps the item it had only
  // as a deleted row
  std::set<std::string> withoutItem;
  for (const ISuperObject& s : FDB.ExecQry("SELECT HEX(sr_ID) AS ID, HEX(sr_CustID) AS Cust, sr_TypeID, sr_SumMoney, "
                                           "sr_Auditing, State FROM m_stockrecord")) {
    const int64_t t = s.I("sr_TypeID");
    const std::string cust = TJons::S(s, "Cust");
    if (cust.empty() || system.count(cust) || !(isRP[t] == 1 || t == 101 || t == 201)) {
      withoutItem.insert(s.S("ID"));
      continue;
    }
    items[s.S("ID")] = {cust, t, s.D("sr_SumMoney"), Held(s.I("State"), s.I("sr_Auditing"))};
  }
  // advances: the item of the first paid entry of the advance document
  for (const ISuperObject& h : FDB.ExecQry("SELECT HEX(fn_ID) AS ID, HEX(fn_SRID) AS SRID, HEX(fn_CustID) AS Cust, "
                                           "fn_TypeID FROM f_finance WHERE fn_TypeID IN (504, 604)")) {
    const int64_t t = h.I("fn_TypeID");
    ISuperObject e = FDB.GetRow("SELECT fne_Money, fne_Auditing, State FROM f_financee WHERE fne_FNID = x'" +
                                h.S("ID") + "' AND fne_SbjCode = " + std::to_string(sbjJS[t] + 301) + " LIMIT 1");
    if (!e) continue;
    items[h.S("SRID")] = {h.S("Cust"), t, e.D("fne_Money"), Held(e.I("State"), e.I("fne_Auditing"))};
  }
  // write-offs with a second partner: what they move is that partner's item,
  // made of the entry without a document (1404, 2404), the valid one first
  for (const ISuperObject& h : FDB.ExecQry("SELECT HEX(f.fn_ID) AS ID, HEX(f.fn_SRID) AS SRID, HEX(f.fn_CustToID) AS "
                                           "CustTo, f.fn_TypeID FROM f_finance AS f INNER JOIN s_recordno AS r ON "
                                           "r.re_ID = f.fn_TypeID WHERE r.re_RegID = 6003")) {
    const std::string to = TJons::S(h, "CustTo");
    if (to.empty()) continue;
    ISuperObject e = FDB.GetRow("SELECT fne_Money, fne_Auditing, State FROM f_financee WHERE fne_FNID = x'" +
                                h.S("ID") + "' AND fne_SbjCode % 1000 = 404 AND (fne_SRID IS NULL OR fne_SRID = "
                                "zeroblob(16)) ORDER BY State = 1 DESC LIMIT 1");
    if (!e) continue;
    const std::string item = TJons::S(h, "SRID").empty() ? h.S("ID") : TJons::S(h, "SRID");
    items[item] = {to, h.I("fn_TypeID"), e.D("fne_Money"), Held(e.I("State"), e.I("fne_Auditing"))};
  }
  // opening balances: the partner's own item (its id is the partner's), with
  // no document behind it
  for (const ISuperObject& c : FDB.ExecQry("SELECT HEX(fc_ID) AS ID, HEX(fc_CustID) AS Cust, fc_TypeID, fc_Amount, "
                                           "State FROM f_customer WHERE fc_TypeID IN (905, 906)"))
    items[c.S("ID")] = {c.S("Cust"), c.I("fc_TypeID"), c.D("fc_Amount"), static_cast<int>(c.I("State"))};
  // what the counting entries (valid and audited) add to or take from items
  std::map<std::string, double> applied;
  // a document that never had an item (a walk-in sale paid on the spot) has
  // no applications either
  std::set<std::string> everItem;
  for (const ISuperObject& c : FDB.ExecQry("SELECT HEX(fc_ID) AS ID FROM f_customer")) everItem.insert(c.S("ID"));
  for (const ISuperObject& e : FDB.ExecQry("SELECT HEX(fne_ID) AS ID, HEX(fne_SRID) AS SRID, fne_SbjCode, fne_Money, "
                                           "fne_Auditing, State FROM f_financee")) {
    const std::string id = TJons::S(e, "SRID");
    if (id.empty()) continue;
    if (withoutItem.count(id) && !everItem.count(id)) continue;
    // every entry row that names a document has its application, in the
    // state of that very row
    f.AppState[e.S("ID") + "/" + id] = Held(e.I("State"), e.I("fne_Auditing"));
    if (Held(e.I("State"), e.I("fne_Auditing")) != 1) continue;
    // a settlement's negative share on a return settles it by its size
    applied[id] += std::fabs(e.D("fne_Money")) * static_cast<double>(coe[e.I("fne_SbjCode")]);
  }
  for (const ISuperObject& c : FDB.ExecQry("SELECT HEX(fc_ID) AS ID, fc_RsdAmount FROM f_customer")) {
    if (!withoutItem.count(c.S("ID")) || items.count(c.S("ID"))) continue;
    f.Residual[c.S("ID")] = c.D("fc_RsdAmount");
    f.ItemState[c.S("ID")] = 0;
  }
  for (const auto& [id, it] : items) {
    const double rsd = std::max(it.amount + applied[id], 0.0);
    f.Residual[id] = rsd;
    f.ItemState[id] = it.state;
    if (it.state != 1 || rsd <= 0) continue;
    if (it.type == 101 || it.type == 201 || it.type == 504 || it.type == 604) continue;
    // a return lowers the balance of its side
    const double owed = refund[it.type] < 0 ? -rsd : rsd;
    if (reCoe[it.type] > 0) f.AR[it.cust] += owed;
    if (reCoe[it.type] < 0) f.AP[it.cust] += owed;
  }
  for (const ISuperObject& e : FDB.ExecQry("SELECT HEX(fne_FnAccID) AS Acc, SUM(fne_Money) AS M FROM f_financee "
                                           "WHERE State = 1 AND LENGTH(fne_FnAccID) > 0 GROUP BY fne_FnAccID"))
    f.AccMoves[e.S("Acc")] = e.D("M");
  return f;
}

TFundsFigures TFundsOracle::Stored() {
  TFundsFigures f;
  for (const ISuperObject& c : FDB.ExecQry("SELECT HEX(fc_ID) AS ID, fc_RsdAmount, State FROM f_customer")) {
    f.Residual[c.S("ID")] = c.D("fc_RsdAmount");
    f.ItemState[c.S("ID")] = static_cast<int>(c.I("State"));
  }
  for (const ISuperObject& a : FDB.ExecQry("SELECT HEX(fce_ID) AS ID, HEX(fce_FCID) AS FC, State FROM f_customee"))
    f.AppState[a.S("ID") + "/" + a.S("FC")] = static_cast<int>(a.I("State"));
  for (const ISuperObject& c : FDB.ExecQry("SELECT HEX(cn_ID) AS ID, cn_FcAR, cn_FcAP FROM c_customer")) {
    f.AR[c.S("ID")] = c.D("cn_FcAR");
    f.AP[c.S("ID")] = c.D("cn_FcAP");
  }
  for (const ISuperObject& a : FDB.ExecQry("SELECT HEX(fac_AccID) AS Acc, SUM(fac_Amount) AS M FROM f_acc "
                                           "WHERE State = 1 GROUP BY fac_AccID"))
    f.AccMoves[a.S("Acc")] = a.D("M");
  return f;
}

namespace {

template <class V>
void DiffMap(std::ostringstream& out, const char* what, const std::map<std::string, V>& want,
             const std::map<std::string, V>& got) {
  std::set<std::string> keys;
  for (const auto& [k, v] : want) keys.insert(k);
  for (const auto& [k, v] : got) keys.insert(k);
  for (const std::string& k : keys) {
    const auto w = want.find(k), g = got.find(k);
    const bool hasW = w != want.end(), hasG = g != got.end();
    // a movement sum of 0 is the same as no movement
    const double wv = hasW ? static_cast<double>(w->second) : 0, gv = hasG ? static_cast<double>(g->second) : 0;
    if ((hasW != hasG && std::string(what) != "account") || std::fabs(wv - gv) > 0.000002)
      out << what << " " << k << ": want " << (hasW ? std::to_string(wv) : "none") << ", stored "
          << (hasG ? std::to_string(gv) : "none") << "\n";
  }
}

}  // namespace

std::string TFundsOracle::Diff(const TFundsFigures& want, const TFundsFigures& got) {
  std::ostringstream out;
  DiffMap(out, "residual", want.Residual, got.Residual);
  DiffMap(out, "item state", want.ItemState, got.ItemState);
  DiffMap(out, "application state", want.AppState, got.AppState);
  DiffMap(out, "receivable", want.AR, got.AR);
  DiffMap(out, "payable", want.AP, got.AP);
  DiffMap(out, "account", want.AccMoves, got.AccMoves);
  return out.str();
}
