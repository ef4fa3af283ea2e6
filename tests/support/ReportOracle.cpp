/*
 * Recomputes stock, sales, order, invoice and fund figures straight from the base tables of the
 * open test database. Stock figures run through EachLine, which replaces the cost of issuing lines
 * with what their cost links took; sales, line sums and orders filter the raw rows of DocLines
 * themselves; account and other income figures come through EachEntry, and partner balances take
 * their residuals from TFundsOracle. Each call queries the global SQLiteDB again and keeps nothing
 * between calls, so the database must be open and the documents written beforehand. Results are
 * maps whose string keys are ids joined by "/".
 */
#include "ReportOracle.h"

#include <algorithm>
#include <functional>
#include <set>

#include "core/uSQLiteDB.h"
#include "core/uSuperObject.h"
#include "support/FundsOracle.h"

namespace reportoracle {

namespace {

// The text starts with AND, so it can only follow an existing WHERE clause; for alias e, company
// 1001 and book 2 it gives " AND e.UserCode = 1001 AND e.AccBookID = 2".
std::string Scope(const char* zAlias, long long zCompany, long long zBook) {
  return std::string(" AND ") + zAlias + ".UserCode = " + std::to_string(zCompany) + " AND " + zAlias +
         ".AccBookID = " + std::to_string(zBook);
}

// What the valid cost links took from each issuing line.
std::map<std::string, double> TakenByLinks() {
  // Several links of one line add up. There is no company or book filter here; callers narrow the
  // result by looking up the ids of their own lines.
  std::map<std::string, double> taken;
  for (const ISuperObject& l :
       SQLiteDB->ExecQry("SELECT HEX(ive_OutID) AS O, ive_Amount AS A FROM i_invacce WHERE State = 1"))
    taken[l.S("O")] += l.D("A");
  return taken;
}

// Every stock line of the company and book with what the oracle needs,
// each handed to zEach; the filtering is done here in C++.
void EachLine(long long zCompany, long long zBook, const std::function<void(const ISuperObject&)>& zEach) {
  std::map<std::string, double> taken = TakenByLinks();
  // Direction comes from the line's own type, not the document's, because a transfer 299 holds
  // in-lines of type 199. The LEFT JOIN keeps a line whose commodity row is missing, with an empty
  // Nature.
  const ISuperObject rows = SQLiteDB->ExecQry(
      "SELECT HEX(e.sre_ID) AS ID, HEX(e.sre_CmID) AS Cm, HEX(e.sre_DepotID) AS Depot, IFNULL(e.sre_IMEI, '') AS SN, e.sre_BNum AS BNum, "
      "e.sre_CostAmount AS Cost, e.State AS LState, e.sre_Auditing AS LAud, e.sre_TypeID AS Type, "
      "h.sr_Date AS Day, h.State AS HState, h.sr_Auditing AS HAud, "
      "r.re_Coe AS Coe, r.re_Refund AS Refund, r.re_IsStock AS IsStock, IFNULL(c.c_Nature, '') AS Nature "
      "FROM m_stockrecorde AS e, m_stockrecord AS h, s_recordno AS r LEFT JOIN b_cmmdt AS c ON c.c_ID = e.sre_CmID "
      "WHERE h.sr_ID = e.sre_SRID AND r.re_ID = e.sre_TypeID" + Scope("e", zCompany, zBook));
  for (const ISuperObject& r : rows) {
    if (r.I("LState") != 1 || r.I("LAud") != 1 || r.I("IsStock") != 1) continue;
    // Services hold no stock, so they are left out of every figure built on EachLine.
    if (r.S("Nature") == "服务") continue;
    // the cost of a line: what an in-line brought, what the links took from an out-line
    if (r.I("Coe") * r.I("Refund") != -1) r.SetD("Cost", taken[r.S("ID")]);
    // The callback sees the replaced Cost; an issuing line without valid links arrives with 0,
    // since the map lookup creates a zero entry.
    zEach(r);
  }
}

// The lines of the company and book with their documents' figures, from the
// base tables.
ISuperObject DocLines(long long zCompany, long long zBook) {
  // Nothing is filtered by state, audit or date, so each caller must do it. Here the type, and
  // with it Refund, is the document's, unlike in EachLine.
  return SQLiteDB->ExecQry(
      "SELECT HEX(e.sre_ID) AS ID, HEX(e.sre_CmID) AS Cm, HEX(e.sre_DepotID) AS Depot, HEX(e.sre_PurEID) AS PurE, "
      "e.sre_Num AS LNum, e.sre_BNum AS BNum, e.sre_Amount AS Amount, e.sre_BAmount AS BAmount, "
      "e.sre_CostAmount AS Cost, e.State AS LState, e.sre_Auditing AS LAud, "
      "h.sr_TypeID AS Type, h.sr_Date AS Day, h.State AS HState, h.sr_Auditing AS HAud, "
      "HEX(h.sr_CustID) AS Cust, HEX(h.sr_GuyID) AS Guy, r.re_Refund AS Refund, r.re_Type AS ReType "
      "FROM m_stockrecorde AS e, m_stockrecord AS h, s_recordno AS r "
      "WHERE h.sr_ID = e.sre_SRID AND r.re_ID = h.sr_TypeID" + Scope("h", zCompany, zBook));
}

// Both the line and its document must be valid and audited; a voided or unaudited document drops
// out even if its lines still look good.
bool Posted(const ISuperObject& r) {
  return r.I("LState") == 1 && r.I("LAud") == 1 && r.I("HState") == 1 && r.I("HAud") == 1;
}

// Plain string comparison orders days correctly because they are written "yyyy-mm-dd". Both ends
// are included, and an empty bound leaves that side open.
bool InRange(const std::string& zDay, const std::string& zSDay, const std::string& zEDay) {
  return (zSDay.empty() || zDay >= zSDay) && (zEDay.empty() || zDay <= zEDay);
}

}  // namespace

TStockMap StockAt(long long zCompany, long long zBook, const std::string& zDay, bool zInclusive) {
  TStockMap out;
  EachLine(zCompany, zBook, [&](const ISuperObject& r) {
    const std::string day = r.S("Day");
    // Without zInclusive the day itself is left out, which gives the stock as it stood before that
    // day began.
    if (zInclusive ? day > zDay : day >= zDay) return;
    // Coe -1 with Refund 1 gives +1, goods in; flipping either one gives -1, goods out. So 10
    // received for 50 and 4 issued with 20 taken by links leave Num 6 and Amount 30. A pair whose
    // movements cancel out stays in the map with zeros.
    const double sign = -static_cast<double>(r.I("Coe") * r.I("Refund"));
    TStock& s = out[r.S("Cm") + "/" + r.S("Depot")];
    s.Num += sign * r.D("BNum");
    s.Amount += sign * r.D("Cost");
  });
  return out;
}

TStockMap BatchStockAt(long long zCompany, long long zBook, const std::string& zDay) {
  TStockMap out;
  EachLine(zCompany, zBook, [&](const ISuperObject& r) {
    // Lines without a batch or serial number are skipped, so these sums can be lower than those of
    // StockAt for the same commodity and depot. The day itself counts.
    if (r.S("SN").empty() || r.S("Day") > zDay) return;
    const double sign = -static_cast<double>(r.I("Coe") * r.I("Refund"));
    TStock& s = out[r.S("Cm") + "/" + r.S("Depot") + "/" + r.S("SN")];
    s.Num += sign * r.D("BNum");
    s.Amount += sign * r.D("Cost");
  });
  return out;
}

TMoveMap MovesIn(long long zCompany, long long zBook, const std::string& zSDay, const std::string& zEDay) {
  TMoveMap out;
  EachLine(zCompany, zBook, [&](const ISuperObject& r) {
    if (!InRange(r.S("Day"), zSDay, zEDay)) return;
    const double refund = static_cast<double>(r.I("Refund"));
    TMove& m = out[r.S("Cm") + "/" + r.S("Depot")];
    // Coe alone picks the side and Refund the sign, so a return lowers its own side instead of
    // raising the other: 10 purchased and 2 returned give InNum 8 and OutNum 0. In minus out still
    // matches the change in StockAt.
    if (r.I("Coe") < 0) {
      m.InNum += refund * r.D("BNum");
      m.InAmount += refund * r.D("Cost");
    } else {
      m.OutNum += refund * r.D("BNum");
      m.OutAmount += refund * r.D("Cost");
    }
  });
  return out;
}

TSaleMap SalesIn(long long zCompany, long long zBook, const std::string& zSDay, const std::string& zEDay) {
  std::map<std::string, double> taken = TakenByLinks();
  TSaleMap out;
  for (const ISuperObject& r : DocLines(zCompany, zBook)) {
    const long long type = r.I("Type");
    // Deliveries, direct sales and their returns count; the order 201 does not, or goods ordered
    // and then delivered would count twice.
    if (type != 202 && type != 203 && type != 222 && type != 223) continue;
    if (!Posted(r) || !InRange(r.S("Day"), zSDay, zEDay)) continue;
    const double sign = static_cast<double>(r.I("Refund"));  // the returns negative
    TSale& s = out[r.S("Cm")];
    // A sale of 10 for 100 with 60 taken by links, and a return of 2 for 20 bringing back 12, give
    // Num 8, Amount 80 and Cost 48. Services are included, since DocLines does not drop them.
    s.Num += sign * r.D("BNum");
    s.Amount += sign * r.D("Amount");
    // a return brings its cost in; a sale gives what its cost links took
    s.Cost += sign * (sign < 0 ? r.D("Cost") : taken[r.S("ID")]);
  }
  return out;
}


TLineMap LineSums(long long zCompany, long long zBook, const std::set<int>& zTypes, bool zIsSale, TLineBy zBy,
                  const std::string& zSDay, const std::string& zEDay) {
  TLineMap out;
  for (const ISuperObject& r : DocLines(zCompany, zBook)) {
    if (!Posted(r) || !zTypes.count(static_cast<int>(r.I("Type"))) || !InRange(r.S("Day"), zSDay, zEDay)) continue;
    // The partner or handler goes in front of commodity and depot, giving "Cust/Cm/Depot" or
    // "Guy/Cm/Depot"; any other zBy leaves the two-part key.
    std::string key = r.S("Cm") + "/" + r.S("Depot");
    if (zBy == TLineBy::Cust) key = r.S("Cust") + "/" + key;
    if (zBy == TLineBy::Guy) key = r.S("Guy") + "/" + key;
    const double sign = static_cast<double>(r.I("Refund"));
    TLineSum& s = out[key];
    s.Num += sign * r.D("BNum");
    // zIsSale changes just this figure: sre_BAmount for sales, the stored line cost otherwise. The
    // cost links are not consulted here, and LineAmount is sre_Amount in both cases.
    s.Amount += sign * r.D(zIsSale ? "BAmount" : "Cost");
    s.LineAmount += sign * r.D("Amount");
    // Returns raise the line count too, although they lower the sums.
    ++s.Lines;
  }
  return out;
}

// Sums invoiced money by stock document id. A line counts when both it and its invoice have State
// 1, so the valid invoices are collected first; lines of a deleted invoice add nothing. All
// companies and books are read together.
std::map<std::string, double> InvoicedOf() {
  std::set<std::string> valid;
  for (const ISuperObject& i : SQLiteDB->ExecQry("SELECT HEX(mi_ID) AS ID, State FROM m_invoice"))
    if (i.I("State") == 1) valid.insert(i.S("ID"));
  std::map<std::string, double> out;
  for (const ISuperObject& e :
       SQLiteDB->ExecQry("SELECT HEX(mie_ID) AS ID, HEX(mie_SRID) AS SR, mie_Money AS M, State FROM m_invoicee"))
    if (e.I("State") == 1 && valid.count(e.S("ID"))) out[e.S("SR")] += e.D("M");
  return out;
}

std::map<std::string, TOrderLine> OrderLines(long long zCompany, long long zBook, const std::set<int>& zTypes,
                                             const std::string& zSDay, const std::string& zEDay) {
  const ISuperObject rows = DocLines(zCompany, zBook);
  std::map<std::string, TOrderLine> out;
  // Holds the direction of each order line chosen in the first pass and also serves as the list of
  // chosen lines. That pass must finish first, because a delivery row may come before its order
  // row.
  std::map<std::string, int> orderRefund;
  for (const ISuperObject& r : rows) {
    if (!Posted(r) || !zTypes.count(static_cast<int>(r.I("Type"))) || !InRange(r.S("Day"), zSDay, zEDay)) continue;
    // The entry is made here, so an order line with no delivery yet still appears in the result.
    TOrderLine& o = out[r.S("ID")];
    o.Num = r.D("LNum");
    o.Amount = r.D("Amount");
    orderRefund[r.S("ID")] = static_cast<int>(r.I("Refund"));
  }
  // deliveries: valid, audited lines of non-order documents made from an
  // order line; a line against the order's direction takes back
  for (const ISuperObject& r : rows) {
    // The date range applied to the order is not applied to what was made from it, so a delivery
    // after zEDay still counts. Rows whose PurE names no chosen order line are passed over.
    const auto it = orderRefund.find(r.S("PurE"));
    if (it == orderRefund.end() || r.I("LState") != 1 || r.I("LAud") != 1 || r.I("ReType") < 2) continue;
    // With an order of Refund 1, a delivery of 6 (Refund 1) and a return of 2 (Refund -1) that
    // both name the order line give Delivered 4.
    const double sign = r.I("Refund") * it->second < 0 ? -1 : 1;
    out[it->first].Delivered += sign * r.D("BNum");
    out[it->first].DeliveredAmount += sign * r.D("Amount");
  }
  return out;
}

// ---- funds ----------------------------------------------------------------

namespace {

// The valid, audited entries of the fund documents of the company and book
// (money account, subject and its direction, money, date, type), each handed
// to zEach.
void EachEntry(long long zCompany, long long zBook, const std::function<void(const ISuperObject&)>& zEach) {
  // An entry whose subject is not in s_sbjcode is kept with IO 0. WHERE 1 = 1 is there because the
  // text from Scope begins with AND.
  const ISuperObject rows = SQLiteDB->ExecQry(
      "SELECT HEX(e.fne_FnAccID) AS Acc, e.fne_SbjCode AS Sbj, e.fne_Money AS Money, IFNULL(s.sc_IO, 0) AS IO, "
      "f.fn_Date AS Day, f.fn_TypeID AS Type, f.State AS HState, e.State AS EState, f.fn_Auditing AS Aud "
      "FROM f_finance AS f INNER JOIN f_financee AS e ON e.fne_FNID = f.fn_ID "
      "LEFT JOIN s_sbjcode AS s ON s.sc_ID = e.fne_SbjCode WHERE 1 = 1" + Scope("f", zCompany, zBook));
  for (const ISuperObject& r : rows)
    if (r.I("HState") == 1 && r.I("EState") == 1 && r.I("Aud") == 1) zEach(r);
}

}  // namespace

TBalanceMap AccountsIn(long long zCompany, long long zBook, const std::string& zSDay, const std::string& zEDay) {
  TBalanceMap out;
  EachEntry(zCompany, zBook, [&](const ISuperObject& r) {
    if (r.S("Acc").empty()) return;  // no money account
    const double m = r.D("Money") * static_cast<double>(r.I("IO"));
    const std::string day = r.S("Day");
    const long long type = r.I("Type");
    // Type 901 counts as opening whatever its date; with an empty zSDay it is the only thing that
    // does.
    const bool opening = type == 901 || (!zSDay.empty() && day < zSDay);
    // The account gets its entry before the dates are tested, so one with nothing but later
    // entries still appears, with zeros.
    TBalance& b = out[r.S("Acc")];
    if (opening) {
      b.Open += m;
      b.Close += m;
    } else if (type < 901 && day <= zEDay) {
      // Unlike in InRange, an empty zEDay is no open end here: no day compares below it, so
      // callers must pass the last day. For example, 901 with 500 in, 100 out before the range and
      // 50 in during it give Open 400 and Close 450.
      b.Close += m;
    }
  });
  return out;
}

TBalanceMap PartnersIn(long long zCompany, long long zBook, const std::string& zSDay, const std::string& zEDay,
                       const std::vector<int>& zTypes) {
  // Residuals are computed once for the whole database and then looked up by f_customer id; a row
  // without one counts as 0 but still creates its partner's key.
  const TFundsFigures want = TFundsOracle(*SQLiteDB).Expected();
  TBalanceMap out;
  const ISuperObject rows = SQLiteDB->ExecQry(
      "SELECT HEX(c.fc_ID) AS ID, HEX(c.fc_CustID) AS Cust, c.fc_Date AS Day, c.fc_TypeID AS Type, c.State AS St, "
      "r.re_RP AS RP, r.re_Refund AS Refund FROM f_customer AS c, s_recordno AS r WHERE r.re_ID = c.fc_TypeID" +
      Scope("c", zCompany, zBook));
  for (const ISuperObject& r : rows) {
    if (r.I("St") != 1) continue;
    const int type = static_cast<int>(r.I("Type"));
    // An empty zTypes lets all types through.
    if (!zTypes.empty() && std::find(zTypes.begin(), zTypes.end(), type) == zTypes.end()) continue;
    const std::string rp = r.S("RP");
    if (rp != "应收" && rp != "应付" && rp != "预收" && rp != "预付") continue;
    const auto it = want.Residual.find(r.S("ID"));
    const double rsd = it == want.Residual.end() ? 0 : it->second;
    // An advance (RP beginning with 预) offsets what is owed: a receivable residual of 100 and an
    // advance received of 30, both with Refund 1, give 70.
    const double signed_ = rsd * static_cast<double>(r.I("Refund")) * (rp.rfind("预", 0) == 0 ? -1.0 : 1.0);
    // Each of these characters takes three bytes in UTF-8, so substr(3) drops the first and leaves
    // 收 or 付. That puts 应收 and 预收 under one key and 应付 and 预付 under another; the source must stay
    // UTF-8 for this to hold.
    const std::string key = r.S("Cust") + "/" + rp.substr(3);
    TBalance& b = out[key];
    const std::string day = r.S("Day");
    // a partner's opening balance (905, 906) opens every range, whatever its date
    const bool opening = type == 905 || type == 906;
    if (opening || (!zSDay.empty() && day < zSDay)) b.Open += signed_;
    // Close also takes in rows dated before zSDay, so it is the full balance at zEDay and not just
    // the movement. As in AccountsIn, zEDay must be given.
    if (opening || day <= zEDay) b.Close += signed_;
  }
  return out;
}

TBalanceMap OtherIn(long long zCompany, long long zBook, const std::string& zSDay, const std::string& zEDay) {
  TBalanceMap out;
  EachEntry(zCompany, zBook, [&](const ISuperObject& r) {
    const long long type = r.I("Type");
    if ((type != 502 && type != 602) || !InRange(r.S("Day"), zSDay, zEDay)) return;
    // TBalance serves here as a plain pair: Open collects income (602) and Close expense (502), by
    // subject code. Money is added as stored, without the subject's IO sign.
    TBalance& b = out[std::to_string(r.I("Sbj"))];
    (type == 502 ? b.Close : b.Open) += r.D("Money");
  });
  return out;
}

}  // namespace reportoracle
