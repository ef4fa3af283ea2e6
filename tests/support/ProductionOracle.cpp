/*
 * Answers each call by reading whole tables through SQLiteDB and joining them in memory on
 * hexadecimal ids. The file-local readers turn document headers and lines into structs, which
 * Projects(), Plans() and GroupDocs() filter and add up. Company and book restrict the headers,
 * projects and plans, while lines and fund entries are read for all books and matched by the id of
 * their parent. Nothing is kept between calls, so a result shows the database as it was at the
 * call.
 */
#include "ProductionOracle.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include "core/uSQLiteDB.h"
#include "core/uSuperObject.h"

namespace productionoracle {

namespace {

// Starts with a blank and brings no WHERE or AND of its own, so it must directly follow one of
// them: Scope(5, 2) gives " UserCode = 5 AND AccBookID = 2".
std::string Scope(long long zCompany, long long zBook) {
  return " UserCode = " + std::to_string(zCompany) + " AND AccBookID = " + std::to_string(zBook);
}

ISuperObject Rows(const std::string& zSql) { return SQLiteDB->ExecQry(zSql); }

// Rows are taken whatever their State, so count() on the result tells only whether the id exists
// in the table.
std::map<std::string, std::string> Names(const char* zTable, const char* zId, const char* zName) {
  std::map<std::string, std::string> out;
  for (const ISuperObject& r :
       Rows(std::string("SELECT HEX(") + zId + ") AS ID, " + zName + " AS N FROM " + zTable))
    out[r.S("ID")] = r.S("N");
  return out;
}

struct TRecType {
  int Coe = 0, Refund = 1, IsStock = 0;
};
std::map<long long, TRecType> RecTypes() {
  std::map<long long, TRecType> out;
  for (const ISuperObject& r : Rows("SELECT re_ID, re_Coe, re_Refund, re_IsStock FROM s_recordno"))
    out[r.I("re_ID")] = {static_cast<int>(r.I("re_Coe")), static_cast<int>(r.I("re_Refund")),
                         static_cast<int>(r.I("re_IsStock"))};
  return out;
}

// Heads() fills this by position, so the fields must keep the order of its braces; two swapped ids
// would still compile.
struct THead {
  std::string ID, PlanID, ProjectID, GuyID;
  long long TypeID = 0, State = 0, Auditing = 0;
  double SumMoney = 0;
};
std::vector<THead> Heads(long long zCompany, long long zBook) {
  std::vector<THead> out;
  for (const ISuperObject& r :
       Rows("SELECT HEX(sr_ID) AS ID, HEX(sr_PlanID) AS PL, HEX(sr_ProjectID) AS PR, HEX(sr_GuyID) AS G, sr_TypeID,"
            " State, sr_Auditing, sr_SumMoney FROM m_stockrecord WHERE" + Scope(zCompany, zBook)))
    out.push_back({r.S("ID"), r.S("PL"), r.S("PR"), r.S("G"), r.I("sr_TypeID"), r.I("State"), r.I("sr_Auditing"),
                   r.D("sr_SumMoney")});
  return out;
}

// Filled by position too. Num goes with Unit into the texts of GroupDocs(), BNum is what Plans()
// adds up, and Seq is the rowid.
struct TLine {
  std::string ID, CmID, DepotID, CmNM, Unit;
  long long TypeID = 0, State = 0, Seq = 0;
  double Num = 0, BNum = 0, Cost = 0;
};
// The lines of every document, in the order they were stored.
std::map<std::string, std::vector<TLine>> LinesByDoc() {
  std::map<std::string, std::vector<TLine>> out;
  for (const ISuperObject& r :
       Rows("SELECT HEX(sre_SRID) AS SR, HEX(sre_ID) AS ID, HEX(sre_CmID) AS CM, HEX(sre_DepotID) AS DP, sre_CmNM,"
            " sre_Unit, sre_TypeID, State, rowid AS Seq, sre_Num, sre_BNum, sre_CostAmount FROM m_stockrecorde"))
    out[r.S("SR")].push_back({r.S("ID"), r.S("CM"), r.S("DP"), r.S("sre_CmNM"), r.S("sre_Unit"), r.I("sre_TypeID"),
                              r.I("State"), r.I("Seq"), r.D("sre_Num"), r.D("sre_BNum"), r.D("sre_CostAmount")});
  for (auto& [sr, lines] : out) {
    std::vector<TLine>& v = lines;
    // Insertion sort by rowid, since the query asks for no order: 7, 3, 5 becomes 3, 5, 7.
    // GroupDocs() needs it, as the first part line names the depot and the lists are joined in
    // this order.
    for (size_t i = 1; i < v.size(); ++i)
      for (size_t j = i; j > 0 && v[j].Seq < v[j - 1].Seq; --j) std::swap(v[j], v[j - 1]);
  }
  return out;
}

// Projects() and Plans() count posted documents; GroupDocs() tests State alone and so lists
// unaudited ones as well.
bool Posted(const THead& zHead) { return zHead.State == 1 && zHead.Auditing == 1; }

}  // namespace

// Rounds first and strips afterwards: 1.256 gives "1.26" and 2.5 gives "2.5". For 10 the text is
// "10.00", where the point ends the stripping, so the zero of "10" stays.
std::string Short(double zValue) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", std::round(zValue * 100) / 100);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A tiny negative such as -0.001 is printed as "-0.00" and stripped to "-0"; its sign is dropped
  // here.
  return s == "-0" ? "0" : s;
}

std::map<std::string, TProject> Projects(long long zCompany, long long zBook) {
  const std::map<std::string, std::string> cust = Names("c_customer", "cn_ID", "cn_Name");
  const std::map<long long, TRecType> types = RecTypes();
  const std::vector<THead> heads = Heads(zCompany, zBook);
  const std::map<std::string, std::vector<TLine>> lines = LinesByDoc();
  // The cost drawn by each issue line, summed over its valid links: links of 30 and 20 make 50.
  std::map<std::string, double> taken;
  for (const ISuperObject& l : Rows("SELECT HEX(ive_OutID) AS O, ive_Amount AS A FROM i_invacce WHERE State = 1"))
    taken[l.S("O")] += l.D("A");
  std::map<long long, bool> expense;
  for (const ISuperObject& s : Rows("SELECT sc_ID, sc_Type, sc_IO, sc_Group FROM s_sbjcode"))
    expense[s.I("sc_ID")] = (s.I("sc_Type") == 2 && s.I("sc_IO") == -1) || s.I("sc_Group") == 4;

  std::map<std::string, TProject> out;
  for (const ISuperObject& p :
       Rows("SELECT HEX(pr_ID) AS ID, HEX(pr_CustID) AS C, HEX(pr_GuyID) AS G, HEX(pr_DepotID) AS D,"
            " HEX(pr_InvID) AS INV FROM d_project WHERE State > 0 AND" + Scope(zCompany, zBook))) {
    // Leaving before out[] is touched keeps the project out of the result, so the find() calls
    // further down also drop its plans and fund entries.
    if (!cust.count(p.S("C")) || !cust.count(p.S("G"))) continue;
    TProject& fig = out[p.S("ID")];
    for (const THead& h : heads) {
      // Stands before the filters of the next line, so the budget document is found by its id
      // alone, whatever its state, type or project.
      if (h.ID == p.S("INV")) fig.Budget = h.SumMoney;
      if (h.ProjectID != p.S("ID") || !Posted(h) || h.TypeID == 298 || h.TypeID == 299 || h.TypeID == 851) continue;
      auto it = lines.find(h.ID);
      if (it == lines.end()) continue;
      for (const TLine& l : it->second) {
        const auto t = types.find(l.TypeID);
        // Issues and returns both have Coe 1 and pass here; Refund -1 then turns a return's cost
        // negative. An issue that drew 50 and a return of 8 leave 42.
        if (l.State != 1 || t == types.end() || t->second.IsStock != 1 || t->second.Coe != 1) continue;
        if (l.TypeID == 298 || l.TypeID == 299 || l.DepotID != p.S("D")) continue;
        // an issue counts what its links took, a return (refund) its own cost back
        fig.OutAmount += t->second.Refund == -1 ? -l.Cost : (taken.count(l.ID) ? taken.at(l.ID) : 0.0);
      }
    }
    // A fraction, not a percentage: 42 of a budget of 84 is 0.5.
    fig.Ratio = fig.Budget == 0 ? 0 : fig.OutAmount / fig.Budget;
  }
  for (const ISuperObject& pl : Rows("SELECT HEX(pl_ProjectID) AS PR, pl_IsEnd, State FROM d_plan WHERE" +
                                     Scope(zCompany, zBook))) {
    auto it = out.find(pl.S("PR"));
    if (it == out.end() || pl.I("State") != 1) continue;
    ++it->second.Num;
    // Any code other than 1 and 2 counts as open, so NNum + DNum + SNum equals Num.
    const long long e = pl.I("pl_IsEnd");
    (e == 1 ? it->second.DNum : e == 2 ? it->second.SNum : it->second.NNum)++;
  }
  // From fund record to project. Records that are invalid, unaudited or of type 853 stay out, so
  // their entries find no parent in the next loop.
  std::map<std::string, std::string> fnProject;
  for (const ISuperObject& f : Rows("SELECT HEX(fn_ID) AS ID, HEX(fn_ProjectID) AS PR, fn_TypeID, State, fn_Auditing"
                                    " FROM f_finance WHERE" + Scope(zCompany, zBook)))
    if (f.I("State") == 1 && f.I("fn_Auditing") == 1 && f.I("fn_TypeID") != 853) fnProject[f.S("ID")] = f.S("PR");
  for (const ISuperObject& e : Rows("SELECT HEX(fne_FNID) AS FN, fne_SbjCode, fne_Money, State FROM f_financee")) {
    auto f = fnProject.find(e.S("FN"));
    // For a subject code that is not in the table, expense[] inserts false, which leaves the entry
    // out.
    if (f == fnProject.end() || e.I("State") != 1 || !expense[e.I("fne_SbjCode")]) continue;
    auto p = out.find(f->second);
    if (p != out.end()) p->second.Money += e.D("fne_Money");
  }
  return out;
}

std::map<std::string, TPlan> Plans(long long zCompany, long long zBook) {
  std::map<std::string, TPlan> out;
  std::map<std::string, long long> kind;
  for (const ISuperObject& p : Rows("SELECT HEX(pl_ID) AS ID, HEX(pl_CmdID) AS CM, pl_CmNum, pl_IsEnd, pl_ADType"
                                    " FROM d_plan WHERE State = 1 AND" + Scope(zCompany, zBook))) {
    // Entered before any document is looked at, so a plan without documents is listed with Done 0.
    TPlan& fig = out[p.S("ID")];
    fig.Planned = p.D("pl_CmNum");
    fig.IsEnd = static_cast<int>(p.I("pl_IsEnd"));
    fig.CmID = p.S("CM");
    kind[p.S("ID")] = p.I("pl_ADType");
  }
  const std::map<std::string, std::vector<TLine>> lines = LinesByDoc();
  for (const THead& h : Heads(zCompany, zBook)) {
    auto p = out.find(h.PlanID);
    if (p == out.end() || !Posted(h)) continue;
    const bool assembly = kind[h.PlanID] == 1;
    if (h.TypeID != (assembly ? 151 : 251)) continue;
    auto it = lines.find(h.ID);
    if (it == lines.end()) continue;
    // Product lines of another commodity than the plan's are passed over: lines of 10 and 5 for
    // its own and 3 for another give 15.
    for (const TLine& l : it->second)
      if (l.State == 1 && l.TypeID == (assembly ? 152 : 252) && l.CmID == p->second.CmID) p->second.Done += l.BNum;
  }
  return out;
}

std::map<std::string, TGroupDoc> GroupDocs(long long zCompany, long long zBook) {
  const std::map<std::string, std::string> cust = Names("c_customer", "cn_ID", "cn_Name");
  const std::map<std::string, std::string> depot = Names("b_depot", "dp_ID", "dp_Name");
  const std::map<std::string, std::string> acc = Names("b_fnaccount", "fa_ID", "fa_Name");
  const std::map<std::string, std::vector<TLine>> lines = LinesByDoc();
  std::map<std::string, TGroupDoc> out;
  for (const THead& h : Heads(zCompany, zBook)) {
    if (h.State != 1 || (h.TypeID != 151 && h.TypeID != 251) || !cust.count(h.GuyID)) continue;
    // Created before the lines are looked up, so a document without lines is still listed, with
    // empty texts and zero sums.
    TGroupDoc& d = out[h.ID];
    d.TypeID = static_cast<int>(h.TypeID);
    auto it = lines.find(h.ID);
    if (it == lines.end()) continue;
    // Puts no blanks between the parts: 2.5 kg of flour and 4 pcs of eggs give
    // "flour2.5kg,eggs4pcs".
    auto add = [](std::string& zList, const TLine& l) {
      zList += (zList.empty() ? "" : ",") + l.CmNM + Short(l.Num) + l.Unit;
    };
    bool firstPart = true, firstScrap = true;
    for (const TLine& l : it->second) {
      if (l.State != 1) continue;
      if (l.TypeID == 152 || l.TypeID == 252) {
        // With several product lines the last one stored wins, unlike the part and scrap depots,
        // which come from the first line.
        d.CmID = l.CmID;
        d.ProdDepot = depot.count(l.DepotID) ? depot.at(l.DepotID) : "";
        d.ProdNum = l.Num;
      } else if (l.TypeID == 153 || l.TypeID == 253) {
        // The flag falls even when the depot has no name row, so a later line does not fill in for
        // the first.
        if (firstPart) d.PartsDepot = depot.count(l.DepotID) ? depot.at(l.DepotID) : "";
        firstPart = false;
        add(d.Parts, l);
      } else if (l.TypeID == 154) {
        if (firstScrap) d.ScrapDepot = depot.count(l.DepotID) ? depot.at(l.DepotID) : "";
        firstScrap = false;
        add(d.Scrap, l);
      }
    }
  }
  // the expense records (503) of each document, records and entries in the order stored
  std::map<std::string, std::pair<std::string, std::string>> fnOf;  // fn id -> document, payee name
  // fnOf is sorted by id, so the stored order of the records is kept here.
  std::vector<std::string> fnOrder;
  for (const ISuperObject& f : Rows("SELECT HEX(fn_ID) AS ID, HEX(fn_SRID) AS SR, HEX(fn_CustID) AS C FROM f_finance"
                                    " WHERE fn_TypeID = 503 AND State = 1 ORDER BY rowid")) {
    // The query has no company or book filter; this test limits it to the documents found above.
    if (!out.count(f.S("SR"))) continue;
    fnOf[f.S("ID")] = {f.S("SR"), cust.count(f.S("C")) ? cust.at(f.S("C")) : ""};
    fnOrder.push_back(f.S("ID"));
  }
  for (const std::string& fn : fnOrder)
    for (const ISuperObject& e : Rows("SELECT fne_Somm, fne_Money, HEX(fne_FnAccID) AS A FROM f_financee WHERE State = 1"
                                      " AND fne_FNID = x'" + fn + "' ORDER BY rowid")) {
      TGroupDoc& d = out[fnOf[fn].first];
      // A payee Shop, category Freight, 12.50 and account Cash give "Shop:Freight12.5元Cash".
      d.Expenses += (d.Expenses.empty() ? "" : ",") + fnOf[fn].second + ":" + e.S("fne_Somm") +
                    Short(e.D("fne_Money")) + "元" + (acc.count(e.S("A")) ? acc.at(e.S("A")) : "");
      d.Money += e.D("fne_Money");
      // Tells entries that add up to 0 from no entries at all, which Money cannot.
      d.HasExpenses = true;
    }
  return out;
}

}  // namespace productionoracle
