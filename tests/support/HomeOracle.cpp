#include "support/HomeOracle.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "core/uFunction.h"
#include "core/uSQLiteDB.h"

namespace homeoracle {

namespace {

std::string Scope(long long zCompany, long long zBook, const std::string& zAlias = "") {
  return " " + zAlias + "UserCode = " + std::to_string(zCompany) + " AND " + zAlias + "AccBookID = " +
         std::to_string(zBook) + " ";
}

ISuperObject Rows(const std::string& zSql) { return SQLiteDB->ExecQry(zSql); }

struct TDoc {
  int Type = 0, Refund = 1, SbjJS = 0, State = 0, Auditing = 0, IsEnd = 0;
  std::string Date, User;
};
struct TLine {
  std::string ID, SRID, Cm;
  int LineType = 0, State = 0;
  double BAmount = 0, Cost = 0, Amount = 0, BNum = 0, Tax = 0;
};

// The inclusive day range of a window; all time when the start is empty.
struct TDays {
  std::string From, To;
  bool All = false;
  bool Has(const std::string& zDay) const { return All || (zDay >= From && zDay <= To); }
};

TDays DaysOf(const TWindow& w) {
  TDays d;
  if (w.SDate.empty()) {
    d.All = true;
    return d;
  }
  d.From = w.SDate;
  d.To = w.EDate.empty() ? w.SDate : w.EDate;
  if (d.From > d.To) std::swap(d.From, d.To);
  return d;
}

// The calendar month of the window's end day (the start's when no end).
TDays MonthOf(const TWindow& w) {
  const std::string end = w.EDate.empty() ? w.SDate : w.EDate;
  TDateTime e = Today();
  if (!end.empty()) TryStrToDate(end, e);
  int y = 0, m = 0, dd = 0;
  DecodeDate(e, y, m, dd);
  TDays d;
  d.From = FormatDateTime("yyyy-mm-dd", EncodeDate(y, m, 1));
  d.To = FormatDateTime("yyyy-mm-dd", EncodeDate(y, m, DaysInMonth(y, m)));
  return d;
}

bool In(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// The day of a text that may carry a time ("yyyy-mm-dd hh:nn:ss").
std::string DayPart(const std::string& zText) { return zText.substr(0, 10); }

// Whether a row written by zRowUser (its UserID in hexadecimal) counts for
// the user zUser (every user when empty).
bool OfUser(const std::string& zUser, const std::string& zRowUser) {
  if (zUser.empty()) return true;
  std::string u = zUser;
  std::transform(u.begin(), u.end(), u.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return u == zRowUser;
}

}  // namespace

std::map<int, TFigure> Indicators(long long zCompany, long long zBook, const TWindow& zWindow,
                                  const std::string& zUserID) {
  const std::string scope = Scope(zCompany, zBook);
  const auto mine = [&zUserID](const std::string& zRowUser) { return OfUser(zUserID, zRowUser); };
  const TDays days = DaysOf(zWindow), month = MonthOf(zWindow);

  std::map<int, std::pair<int, int>> types;  // re_ID -> re_Refund, re_SbjJS
  std::map<int, int> coe;                     // re_ID -> re_Coe
  for (const ISuperObject& r : Rows("SELECT re_ID, re_Refund, re_SbjJS, re_Coe FROM s_recordno")) {
    types[static_cast<int>(r.I("re_ID"))] = {static_cast<int>(r.I("re_Refund")), static_cast<int>(r.I("re_SbjJS"))};
    coe[static_cast<int>(r.I("re_ID"))] = static_cast<int>(r.I("re_Coe"));
  }
  std::map<std::string, std::pair<std::string, std::string>> cms;  // id -> nature, category
  for (const ISuperObject& r : Rows("SELECT HEX(c_ID) AS ID, c_Nature, HEX(c_TypeID) AS T FROM b_cmmdt"))
    cms[r.S("ID")] = {r.S("c_Nature"), r.S("T")};

  std::map<std::string, TDoc> docs;
  for (const ISuperObject& r : Rows("SELECT HEX(sr_ID) AS ID, sr_TypeID, sr_Date, State, sr_Auditing, sr_IsEnd,"
                                    " HEX(UserID) AS U FROM m_stockrecord WHERE" + scope)) {
    TDoc d;
    d.Type = static_cast<int>(r.I("sr_TypeID"));
    d.Refund = types.count(d.Type) ? types[d.Type].first : 1;
    d.SbjJS = types.count(d.Type) ? types[d.Type].second : 0;
    d.State = static_cast<int>(r.I("State"));
    d.Auditing = static_cast<int>(r.I("sr_Auditing"));
    d.IsEnd = static_cast<int>(r.I("sr_IsEnd"));
    d.Date = r.S("sr_Date");
    d.User = r.S("U");
    docs[r.S("ID")] = d;
  }
  std::vector<TLine> lines;
  for (const ISuperObject& r : Rows("SELECT HEX(sre_ID) AS ID, HEX(sre_SRID) AS SRID, HEX(sre_CmID) AS Cm, sre_TypeID,"
                                    " State, sre_BAmount, sre_CostAmount, sre_Amount, sre_BNum, sre_Tax"
                                    " FROM m_stockrecorde WHERE" + scope)) {
    TLine l;
    l.ID = r.S("ID");
    l.SRID = r.S("SRID");
    l.Cm = r.S("Cm");
    l.LineType = static_cast<int>(r.I("sre_TypeID"));
    l.State = static_cast<int>(r.I("State"));
    l.BAmount = r.D("sre_BAmount");
    l.Cost = r.D("sre_CostAmount");
    l.Amount = r.D("sre_Amount");
    l.BNum = r.D("sre_BNum");
    l.Tax = r.D("sre_Tax");
    lines.push_back(l);
  }
  // what the valid cost links took out of each out-line
  std::map<std::string, double> linked;
  for (const ISuperObject& r : Rows("SELECT HEX(ive_OutID) AS ID, ive_Amount FROM i_invacce WHERE State = 1"))
    linked[r.S("ID")] += r.D("ive_Amount");
  // the posted cost of a line: an in-line's own, an out-line's links'
  auto postedCost = [&](const TLine& l) -> double {
    const auto t = types.find(l.LineType);
    if (t == types.end()) return 0;
    const int inOut = coe[l.LineType] * t->second.first;
    if (inOut == -1) return l.Cost;
    const auto it = linked.find(l.ID);
    return it == linked.end() ? 0 : it->second;
  };

  std::map<int, TFigure> out;
  auto add = [&](int id, double num, double nnum, double tip, double ntip) {
    TFigure& f = out[id];
    f.Num += num;
    f.NNum += nnum;
    f.Tip += tip;
    f.NTip += ntip;
    ++f.Rows;
  };
  for (int id = 1001; id <= 1027; ++id) out[id];

  auto counted = [](const TDoc& d) { return d.State == 1 && d.Auditing == 1; };
  std::map<std::string, double> taxDays, taxMonth;  // commodity -> tax of its sales
  // stock lines
  for (const TLine& l : lines) {
    const auto di = docs.find(l.SRID);
    if (di == docs.end() || !counted(di->second) || l.State != 1 || !cms.count(l.Cm) || !mine(di->second.User)) continue;
    const TDoc& d = di->second;
    const double r = d.Refund;
    const bool inDays = days.Has(d.Date), inMonth = month.Has(d.Date);
    const bool sale = In(d.Type, {202, 203, 222, 223}), pur = In(d.Type, {102, 103, 122, 123});
    if (sale) {
      const double cost = postedCost(l);
      // the tax apart: the profit report takes it off per commodity, rounded to cents
      const double profit = r * (l.Amount - cost), tax = r * (100 + l.Tax == 0 ? 0 : l.Amount * l.Tax / (100 + l.Tax));
      if (inDays) taxDays[l.Cm] += tax;
      if (inMonth) taxMonth[l.Cm] += tax;
      if (inDays) {
        add(1001, r * l.BAmount, 0, r < 0 ? -r * l.BAmount : 0, 0);
        add(1007, profit, r * l.Amount, r * cost, r < 0 ? -r * l.Amount : 0);
      }
      if (inMonth) {
        add(1018, r * l.BAmount, 0, 0, 0);
        add(1018, 0, profit, 0, r * cost);
      }
    }
    if (!inDays) continue;
    if (pur) add(1002, r * l.Cost, 0, r < 0 ? -r * l.Cost : 0, 0);
    if (In(d.Type, {222, 223})) add(1003, -r * l.BAmount, 0, 0, 0);
    if (In(d.Type, {122, 123})) add(1003, 0, -r * l.Cost, 0, 0);
    if (d.Type == 201) add(1008, 0, r * l.BAmount, 0, 0);
    if (d.Type == 101) add(1009, 0, r * l.BAmount, 0, 0);
    if (In(d.Type, {202, 222})) add(1010, 0, r * l.BAmount, 0, r < 0 ? -r * l.BAmount : 0);
    if (In(d.Type, {102, 122})) add(1011, 0, r * l.Cost, 0, r < 0 ? -r * l.Cost : 0);
    if (In(d.Type, {298, 299}) && In(l.LineType, {298, 299})) add(1014, 0, std::fabs(r * l.BNum), std::fabs(l.Cost), 1);
    if (In(d.Type, {104, 204})) add(1015, d.Type == 104 ? postedCost(l) : 0, d.Type == 204 ? postedCost(l) : 0, 0, 0);
    if (In(d.Type, {151, 251}) && In(l.LineType, {152, 252}))
      add(1016, 0, 0, l.LineType == 152 ? l.Cost : 0, l.LineType == 252 ? l.Cost : 0);
  }
  for (const auto& [cm, tax] : taxDays) out[1007].Num -= std::round(tax * 100) / 100;
  for (const auto& [cm, tax] : taxMonth) out[1018].NNum -= std::round(tax * 100) / 100;
  // stock documents
  for (const auto& [id, d] : docs) {
    if (!mine(d.User)) continue;
    if (d.Auditing == 0 && In(d.State, {1, 4, 5})) add(1004, d.State == 1, d.State != 1, d.State == 1, d.State != 1);
    if (!counted(d) || !days.Has(d.Date)) continue;
    const bool back = d.Refund < 0;
    if (In(d.Type, {202, 203, 222, 223})) add(1001, 0, 1, 0, back);
    if (In(d.Type, {102, 103, 122, 123})) add(1002, 0, 1, 0, back);
    if (In(d.Type, {122, 123, 222, 223})) add(1003, 0, 0, d.Type > 199, d.Type < 200);
    if (d.Type == 201) add(1008, 1, 0, 1, d.IsEnd == 0);
    if (d.Type == 101) add(1009, 1, 0, 1, d.IsEnd == 0);
    if (In(d.Type, {202, 222})) add(1010, 1, 0, 1, 0);
    if (In(d.Type, {102, 122})) add(1011, 1, 0, 1, 0);
    if (In(d.Type, {298, 299})) add(1014, 1, 0, 0, 0);
    if (In(d.Type, {104, 204})) add(1015, 0, 0, d.Type == 104, d.Type == 204);
    if (In(d.Type, {151, 251})) add(1016, d.Type == 151, d.Type == 251, 0, 0);
  }
  for (const auto& [id, d] : docs)
    if (counted(d) && mine(d.User) && month.Has(d.Date) && In(d.Type, {202, 203, 222, 223})) add(1018, 0, 0, 1, 0);

  // fund entries
  std::map<std::string, int> io;
  for (const ISuperObject& r : Rows("SELECT sc_ID, sc_IO FROM s_sbjcode")) io[r.S("sc_ID")] = static_cast<int>(r.I("sc_IO"));
  std::set<std::string> accounts;
  for (const ISuperObject& r : Rows("SELECT HEX(fa_ID) AS ID FROM b_fnaccount")) accounts.insert(r.S("ID"));
  struct TFn {
    int Type = 0, State = 0, Auditing = 0, IsSR = 0;
    std::string Date, User;
  };
  std::map<std::string, TFn> fns;
  for (const ISuperObject& r : Rows("SELECT HEX(fn_ID) AS ID, fn_TypeID, State, fn_Auditing, fn_IsSR, fn_Date,"
                                    " HEX(UserID) AS U FROM f_finance WHERE" + scope)) {
    TFn f{static_cast<int>(r.I("fn_TypeID")), static_cast<int>(r.I("State")), static_cast<int>(r.I("fn_Auditing")),
          static_cast<int>(r.I("fn_IsSR")), r.S("fn_Date"), r.S("U")};
    fns[r.S("ID")] = f;
    if (mine(f.User) && f.State == 1 && f.Auditing == 1 && days.Has(f.Date) && (f.Type == 602 || f.Type == 502))
      add(f.Type == 602 ? 1021 : 1022, 0, 1, 0, 0);
  }
  for (const ISuperObject& r : Rows("SELECT HEX(fne_FNID) AS FN, HEX(fne_SRID) AS SR, HEX(fne_FnAccID) AS Acc,"
                                    " fne_SbjCode, fne_Money, State FROM f_financee WHERE" + scope)) {
    const auto fi = fns.find(r.S("FN"));
    if (fi == fns.end() || r.I("State") != 1 || fi->second.State != 1) continue;
    const TFn& f = fi->second;
    const int sbj = static_cast<int>(r.I("fne_SbjCode"));
    const double money = r.D("fne_Money");
    // a document's own discount and expense entries
    if (f.IsSR == 2) {
      const auto di = docs.find(r.S("SR"));
      // they count as the document's, under its user
      if (di != docs.end() && counted(di->second) && mine(di->second.User)) {
        const TDoc& d = di->second;
        const bool trade = In(d.Type, {102, 103, 122, 123, 202, 203, 222, 223});
        const bool disc = sbj == d.SbjJS + 101, exp = sbj == d.SbjJS + 201;
        if (trade && (disc || exp) && days.Has(d.Date)) {
          const double m = money * d.Refund;
          add(disc ? 1012 : 1013, d.Type > 199 ? m : 0, d.Type < 200 ? m : 0, d.Type > 199, d.Type < 200);
        }
        if (In(d.Type, {202, 203, 222, 223}) && (disc || exp)) {
          if (days.Has(d.Date)) add(1007, -money * d.Refund, 0, 0, 0);
          if (month.Has(d.Date)) add(1018, 0, -money * d.Refund, 0, 0);
        }
      }
    }
    if (f.Auditing != 1 || f.Type >= 901 || !days.Has(f.Date) || !mine(f.User)) continue;
    if (f.Type == 602) add(1021, money, 0, 1, money < 0 ? -money : 0);
    if (f.Type == 502) add(1022, money, 0, 1, money < 0 ? -money : 0);
    const int dir = io.count(std::to_string(sbj)) ? io[std::to_string(sbj)] : 0;
    if (!accounts.count(r.S("Acc")) || dir == 0) continue;
    if (dir > 0) add(1019, money, 1, (sbj >= 2301 && sbj <= 2303) ? money : 0, f.Type == 602 ? money : 0);
    else add(1020, money, 1, (sbj >= 1301 && sbj <= 1303) ? money : 0, f.Type == 502 ? money : 0);
  }

  // kept balances
  for (const ISuperObject& r : Rows("SELECT HEX(i_CmID) AS Cm, i_Num - i_Missing AS i_Num, i_Amount, i_Min FROM i_inv WHERE State = 1 AND" +
                                    scope)) {
    const auto c = cms.find(r.S("Cm"));
    if (c != cms.end() && c->second.first == "服务") continue;
    const double num = r.D("i_Num"), min = r.D("i_Min");
    add(1005, r.D("i_Amount"), num, num > 0, num < 0);
    const bool low = min > 0 && num < min;
    if (num < 0 || low) add(1006, low, num < 0, low, num < 0);
  }
  for (const ISuperObject& r : Rows("SELECT cn_FcAR, cn_FcAP, HEX(UserID) AS U FROM c_customer WHERE State = 1 AND" + scope)) {
    if (!mine(r.S("U"))) continue;
    const double ar = r.D("cn_FcAR"), ap = r.D("cn_FcAP");
    if (ar != 0 || ap != 0) add(1023, ar, ap, ar > 0, ap > 0);
  }
  for (const ISuperObject& r : Rows("SELECT mi_Money, mi_Refund, mi_Date, HEX(UserID) AS U FROM m_invoice WHERE State = 1 AND" +
                                    scope))
    if (days.Has(r.S("mi_Date")) && mine(r.S("U"))) add(1017, 1, r.D("mi_Money") * r.D("mi_Refund"), 1, r.D("mi_Refund") < 0);

  // CRM: a resource is new on the day of its creation time, which may carry
  // a time of day (an imported one's does)
  for (const ISuperObject& r : Rows("SELECT crn_IsCust, crn_CTime, State, HEX(UserID) AS U FROM c_crmcust WHERE" + scope)) {
    if (r.I("State") != 1 || !mine(r.S("U"))) continue;
    const bool c = r.I("crn_IsCust") == 1;
    if (days.Has(DayPart(r.S("crn_CTime")))) add(1024, 1, c, 1, c);
  }
  std::map<std::string, int> anyCrm;
  for (const ISuperObject& r : Rows("SELECT HEX(crn_ID) AS ID FROM c_crmcust")) anyCrm[r.S("ID")] = 1;
  for (const ISuperObject& r : Rows("SELECT HEX(crc_CRNID) AS R, crc_Time, crc_IsDeal, HEX(UserID) AS U FROM c_crmcomm"
                                    " WHERE State = 1 AND" + scope)) {
    if (!days.Has(DayPart(r.S("crc_Time"))) || !mine(r.S("U"))) continue;
    const bool deal = r.I("crc_IsDeal") == 1;
    add(1025, 1, deal, 1, deal);
    if (deal) {
      // the resource as any book holds it (the view joins by id alone)
      const ISuperObject rr = Rows("SELECT crn_IsCust FROM c_crmcust WHERE HEX(crn_ID) = '" + r.S("R") + "'").At(0);
      const bool c = rr && rr.I("crn_IsCust") == 1;
      add(1026, 1, c, 1, c);
    }
  }
  for (const ISuperObject& r : Rows("SELECT HEX(C.cn_ID) AS ID, E.cne_ZTime, HEX(C.UserID) AS U FROM c_customer AS C, c_customere AS E"
                                    " WHERE E.cne_ID = C.cn_ID AND C.State = 1 AND C.cn_IsCust = 1 AND C.UserCode = " +
                                    std::to_string(zCompany) + " AND C.AccBookID = " + std::to_string(zBook))) {
    if (!days.Has(DayPart(r.S("cne_ZTime"))) || !mine(r.S("U"))) continue;
    const bool crm = anyCrm.count(r.S("ID")) > 0;
    add(1027, 1, crm, 1, crm);
  }
  return out;
}

std::map<int, std::map<std::string, double>> Ratios(long long zCompany, long long zBook, const TWindow& zWindow) {
  const std::string scope = Scope(zCompany, zBook);
  const TDays days = DaysOf(zWindow);
  std::map<int, std::map<std::string, double>> out;
  std::map<std::string, std::string> names, categories, subjects, accounts;
  for (const ISuperObject& r : Rows("SELECT HEX(cn_ID) AS ID, cn_Name FROM c_customer")) names[r.S("ID")] = r.S("cn_Name");
  for (const ISuperObject& r : Rows("SELECT HEX(ct_ID) AS ID, ct_Name FROM b_type")) categories[r.S("ID")] = r.S("ct_Name");
  for (const ISuperObject& r : Rows("SELECT sc_ID, sc_Name, sc_IO FROM s_sbjcode")) subjects[r.S("sc_ID")] = r.S("sc_Name");
  for (const ISuperObject& r : Rows("SELECT HEX(fa_ID) AS ID, fa_Name FROM b_fnaccount")) accounts[r.S("ID")] = r.S("fa_Name");
  std::map<int, int> refund;
  for (const ISuperObject& r : Rows("SELECT re_ID, re_Refund FROM s_recordno"))
    refund[static_cast<int>(r.I("re_ID"))] = static_cast<int>(r.I("re_Refund"));
  auto nameOr = [](const std::map<std::string, std::string>& m, const std::string& id, const std::string& none) {
    const auto it = m.find(id);
    return it == m.end() ? none : it->second;
  };
  // stock lines of valid, audited documents, valid lines of a known commodity
  std::map<std::string, std::string> cmType;
  for (const ISuperObject& r : Rows("SELECT HEX(c_ID) AS ID, HEX(c_TypeID) AS T, c_Nature FROM b_cmmdt"))
    cmType[r.S("ID")] = r.S("T");
  for (const ISuperObject& r :
       Rows("SELECT s.sr_TypeID, s.sr_Date, HEX(s.sr_CustID) AS Cust, HEX(s.sr_GuyID) AS Guy, HEX(e.sre_CmID) AS Cm,"
            " e.sre_BAmount, e.sre_CostAmount FROM m_stockrecord AS s, m_stockrecorde AS e WHERE e.sre_SRID = s.sr_ID"
            " AND s.State = 1 AND s.sr_Auditing = 1 AND e.State = 1 AND" + Scope(zCompany, zBook, "s."))) {
    if (!cmType.count(r.S("Cm")) || !days.Has(r.S("sr_Date"))) continue;
    const int type = static_cast<int>(r.I("sr_TypeID"));
    const double sign = refund.count(type) ? refund[type] : 1;
    if (In(type, {202, 203, 222, 223})) {
      const double a = sign * r.D("sre_BAmount");
      out[3001][nameOr(categories, cmType[r.S("Cm")], "未分类")] += a;
      out[3002][nameOr(names, r.S("Cust"), "")] += a;
      out[3003][nameOr(names, r.S("Guy"), "无经手人")] += a;
    }
    if (In(type, {102, 103, 122, 123})) out[3004][nameOr(names, r.S("Cust"), "")] += sign * r.D("sre_CostAmount");
  }
  // fund entries of valid, audited documents below the openings
  std::map<std::string, int> io;
  for (const ISuperObject& r : Rows("SELECT sc_ID, sc_IO FROM s_sbjcode")) io[r.S("sc_ID")] = static_cast<int>(r.I("sc_IO"));
  for (const ISuperObject& r :
       Rows("SELECT f.fn_TypeID, f.fn_Date, e.fne_SbjCode, e.fne_Money, HEX(e.fne_FnAccID) AS Acc FROM f_finance AS f,"
            " f_financee AS e WHERE e.fne_FNID = f.fn_ID AND f.State = 1 AND e.State = 1 AND f.fn_Auditing = 1"
            " AND f.fn_TypeID < 901 AND" + Scope(zCompany, zBook, "f."))) {
    if (!days.Has(r.S("fn_Date"))) continue;
    const std::string sbj = r.S("fne_SbjCode");
    if (r.I("fn_TypeID") == 502) out[3005][nameOr(subjects, sbj, "")] += r.D("fne_Money");
    if (accounts.count(r.S("Acc")) && io.count(sbj) && io[sbj] > 0) out[3007][accounts[r.S("Acc")]] += r.D("fne_Money");
  }
  for (const ISuperObject& r : Rows("SELECT HEX(i_CmID) AS Cm, i_Amount FROM i_inv WHERE State = 1 AND" + scope)) {
    const ISuperObject cm = Rows("SELECT c_Nature, HEX(c_TypeID) AS T FROM b_cmmdt WHERE HEX(c_ID) = '" + r.S("Cm") + "'").At(0);
    if (cm && cm.S("c_Nature") == "服务") continue;
    out[3006][cm ? nameOr(categories, cm.S("T"), "未分类") : "未分类"] += r.D("i_Amount");
  }
  return out;
}

std::map<int, std::multiset<std::string>> Lists(long long zCompany, long long zBook) {
  const std::string scope = Scope(zCompany, zBook);
  std::map<int, std::multiset<std::string>> out;
  for (const ISuperObject& r : Rows("SELECT sr_Code, State, sr_Auditing FROM m_stockrecord WHERE" + scope)) {
    if (r.I("sr_Auditing") != 0) continue;
    if (r.I("State") == 1) out[5005].insert(r.S("sr_Code"));
    if (r.I("State") == 5) out[5006].insert(r.S("sr_Code"));
  }
  std::map<std::string, std::string> cms, depots;
  for (const ISuperObject& r : Rows("SELECT HEX(c_ID) AS ID, c_Name FROM b_cmmdt")) cms[r.S("ID")] = r.S("c_Name");
  for (const ISuperObject& r : Rows("SELECT HEX(dp_ID) AS ID, dp_Name FROM b_depot")) depots[r.S("ID")] = r.S("dp_Name");
  for (const ISuperObject& r : Rows("SELECT HEX(i_CmID) AS Cm, HEX(i_DepotID) AS Dp, i_Num - i_Missing AS i_Num, i_Min, i_Max FROM i_inv"
                                    " WHERE State = 1 AND" + scope)) {
    // the view writes the full-width brackets of stored texts, which the
    // program reads as plain ones
    const std::string caption = cms[r.S("Cm")] + "(" + depots[r.S("Dp")] + ")";
    const double num = r.D("i_Num");
    if (r.D("i_Min") > 0 && num < r.D("i_Min")) out[5001].insert(caption);
    if (num < 0) out[5008].insert(caption);
    if (r.D("i_Max") > 0 && num > r.D("i_Max")) out[5011].insert(caption);
  }
  return out;
}

std::map<int, std::map<std::string, double>> Trends(long long zCompany, long long zBook, const TWindow& zWindow) {
  const TDays days = DaysOf(zWindow);
  std::map<int, std::map<std::string, double>> out;
  std::set<int> types;
  for (const ISuperObject& r : Rows("SELECT re_ID FROM s_recordno WHERE re_ID < 901"))
    types.insert(static_cast<int>(r.I("re_ID")));
  std::map<std::string, int> io;
  for (const ISuperObject& r : Rows("SELECT sc_ID, sc_IO FROM s_sbjcode")) io[r.S("sc_ID")] = static_cast<int>(r.I("sc_IO"));
  std::set<std::string> accounts;
  for (const ISuperObject& r : Rows("SELECT HEX(fa_ID) AS ID FROM b_fnaccount")) accounts.insert(r.S("ID"));
  for (const ISuperObject& r :
       Rows("SELECT f.fn_TypeID, f.fn_Date, e.fne_SbjCode, e.fne_Money, HEX(e.fne_FnAccID) AS Acc FROM f_finance AS f,"
            " f_financee AS e WHERE e.fne_FNID = f.fn_ID AND f.State = 1 AND e.State = 1 AND f.fn_Auditing = 1 AND" +
            Scope(zCompany, zBook, "f."))) {
    const int type = static_cast<int>(r.I("fn_TypeID"));
    if (!types.count(type) || !days.Has(r.S("fn_Date"))) continue;
    const int sbj = static_cast<int>(r.I("fne_SbjCode"));
    const double m = r.D("fne_Money");
    // money into or out of an account, by the direction of its subject
    const int dir = io.count(std::to_string(sbj)) ? io[std::to_string(sbj)] : 0;
    if (accounts.count(r.S("Acc")) && dir != 0) {
      if (In(sbj, {2301, 2302})) out[2001]["销售收款"] += dir * m;
      if (sbj == 2303) out[2001]["销售回款"] += dir * m;
      const int id = dir > 0 ? 2002 : 2003;
      out[id][dir > 0 ? "收款总额" : "付款总额"] += m;
      if (In(sbj, {2301, 2302, 1301, 1302})) out[id][dir > 0 ? "销售收款" : "采购付款"] += m;
      if (In(sbj, {2303, 1303})) out[id][dir > 0 ? "销售回款" : "采购回款"] += m;
      if (type == (dir > 0 ? 602 : 502)) out[id][dir > 0 ? "其他收款" : "其他付款"] += m;
    }
    const char* part = In(sbj, {2201, 2202}) ? "销售费用" : In(sbj, {1201, 1202}) ? "采购费用" : sbj == 1203 ? "生产费用" : nullptr;
    if (!part) continue;
    out[2004]["费用总额"] += m;
    out[2004][part] += m;
  }
  std::map<std::string, std::string> names;
  for (const ISuperObject& r : Rows("SELECT HEX(cn_ID) AS ID, cn_Name FROM c_customer")) names[r.S("ID")] = r.S("cn_Name");
  std::set<std::string> cms;
  for (const ISuperObject& r : Rows("SELECT HEX(c_ID) AS ID FROM b_cmmdt")) cms.insert(r.S("ID"));
  std::map<int, int> refund;
  for (const ISuperObject& r : Rows("SELECT re_ID, re_Refund FROM s_recordno"))
    refund[static_cast<int>(r.I("re_ID"))] = static_cast<int>(r.I("re_Refund"));
  for (const ISuperObject& r :
       Rows("SELECT s.sr_TypeID, s.sr_Date, HEX(s.sr_CustID) AS Cust, HEX(e.sre_CmID) AS Cm, e.sre_BAmount"
            " FROM m_stockrecord AS s, m_stockrecorde AS e WHERE e.sre_SRID = s.sr_ID AND s.State = 1"
            " AND s.sr_Auditing = 1 AND e.State = 1 AND" + Scope(zCompany, zBook, "s."))) {
    const int type = static_cast<int>(r.I("sr_TypeID"));
    if (!In(type, {202, 203, 222, 223}) || !cms.count(r.S("Cm")) || !days.Has(r.S("sr_Date"))) continue;
    const double amount = (refund.count(type) ? refund[type] : 1) * r.D("sre_BAmount");
    out[2001]["销售额"] += amount;
    const auto n = names.find(r.S("Cust"));
    if (n == names.end()) continue;
    out[2005][n->second] += amount;
  }
  return out;
}

std::map<int, std::multiset<std::string>> DatedLists(long long zCompany, long long zBook) {
  const std::string scope = Scope(zCompany, zBook);
  auto day = [](int k) { return FormatDateTime("yyyy-mm-dd", Today() + k); };
  const std::string today = day(0);
  std::map<int, std::multiset<std::string>> out;
  std::map<std::string, std::string> cmName, cmNature, names;
  for (const ISuperObject& r : Rows("SELECT HEX(c_ID) AS ID, c_Name, c_Nature FROM b_cmmdt")) {
    cmName[r.S("ID")] = r.S("c_Name");
    cmNature[r.S("ID")] = r.S("c_Nature");
  }
  for (const ISuperObject& r : Rows("SELECT HEX(cn_ID) AS ID, cn_Name FROM c_customer")) names[r.S("ID")] = r.S("cn_Name");
  struct TType {
    int Coe = 0, Refund = 1, IsStock = 0;
    std::string RP;
  };
  std::map<int, TType> types;
  for (const ISuperObject& r : Rows("SELECT re_ID, re_Coe, re_Refund, re_IsStock, re_RP FROM s_recordno"))
    types[static_cast<int>(r.I("re_ID"))] = {static_cast<int>(r.I("re_Coe")), static_cast<int>(r.I("re_Refund")),
                                             static_cast<int>(r.I("re_IsStock")), r.S("re_RP")};
  // tracked stock by commodity, depot and serial over the lines whose shelf
  // end is within the coming 30 days
  std::set<std::string> heads;
  for (const ISuperObject& r : Rows("SELECT HEX(sr_ID) AS ID FROM m_stockrecord")) heads.insert(r.S("ID"));
  std::map<std::tuple<std::string, std::string, std::string>, double> held;
  for (const ISuperObject& r : Rows("SELECT HEX(sre_SRID) AS SR, HEX(sre_CmID) AS Cm, HEX(sre_DepotID) AS Dp, sre_IMEI,"
                                    " sre_TypeID, sre_BNum, sre_ShelEDate, sre_Auditing, State FROM m_stockrecorde WHERE" +
                                    scope)) {
    const std::string sn = r.S("sre_IMEI"), shelf = r.S("sre_ShelEDate");
    const auto t = types.find(static_cast<int>(r.I("sre_TypeID")));
    if (sn.empty() || r.I("State") != 1 || r.I("sre_Auditing") != 1 || !heads.count(r.S("SR")) || t == types.end() ||
        t->second.IsStock != 1 || cmNature[r.S("Cm")] == "服务" || shelf < today || shelf > day(30))
      continue;
    held[{r.S("Cm"), r.S("Dp"), sn}] += -t->second.Coe * t->second.Refund * r.D("sre_BNum");
  }
  for (const auto& [key, num] : held)
    if (num > 0) out[5002].insert(cmName[std::get<0>(key)] + " " + std::get<2>(key));
  // open items that fell overdue
  for (const ISuperObject& r : Rows("SELECT HEX(fc_CustID) AS Cust, fc_TypeID, fc_Date, fc_RsdAmount FROM f_customer"
                                    " WHERE State = 1 AND" + scope)) {
    const auto t = types.find(static_cast<int>(r.I("fc_TypeID")));
    const std::string date = r.S("fc_Date");
    if (t == types.end() || r.D("fc_RsdAmount") <= 0 || date < day(-60) || date > day(-31)) continue;
    if (t->second.RP == "应收") out[5003].insert(names[r.S("Cust")]);
    if (t->second.RP == "应付") out[5010].insert(names[r.S("Cust")]);
  }
  // orders past their date of arrival
  for (const ISuperObject& r : Rows("SELECT sr_TypeID, sr_Code, sr_ArDate, sr_IsEnd, State, sr_Auditing FROM m_stockrecord"
                                    " WHERE" + scope)) {
    const int type = static_cast<int>(r.I("sr_TypeID"));
    const std::string ar = r.S("sr_ArDate");
    if (r.I("State") != 1 || r.I("sr_Auditing") != 1 || r.I("sr_IsEnd") == 2 || ar < day(-30) || ar > day(-1)) continue;
    if (type == 201) out[5004].insert(r.S("sr_Code"));
    if (type == 101) out[5009].insert(r.S("sr_Code"));
  }
  for (const ISuperObject& r : Rows("SELECT crn_Name, crn_LTime, crn_CTime, crn_IsCust, State FROM c_crmcust WHERE" + scope)) {
    const std::string last = (r.S("crn_LTime").empty() ? r.S("crn_CTime") : r.S("crn_LTime")).substr(0, 10);
    if (r.I("State") == 1 && r.I("crn_IsCust") == 0 && last >= day(-60) && last <= day(-31))
      out[5007].insert(r.S("crn_Name"));
  }
  for (const ISuperObject& r : Rows("SELECT nt_Name, nt_Date, nt_End, State FROM s_notice WHERE" + scope))
    if (r.I("State") == 1 && r.I("nt_End") == 0 && r.S("nt_Date") == today) out[5012].insert(r.S("nt_Name"));
  return out;
}

}  // namespace homeoracle
