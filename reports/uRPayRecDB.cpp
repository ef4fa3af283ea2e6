/*
 * Builds the statement of one side in two reads and one pass in memory. ReadRecList takes the
 * opening rows from ReadOpening and the items from GetRecSql, then walks the items partner by
 * partner, carrying the balance on from the opening. The walk relies on the item query's order,
 * which keeps a partner's rows together. Openings weigh re_Refund and the advance sign in SQL;
 * items get re_Refund in SQL and the advance sign in the loop, so a change of sign rule must be
 * made in both places.
 */
#include "reports/uRPayRecDB.h"

#include "core/uColsContact.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"

namespace {

// The kind of a row as a condition: re_RP IN (the side's kinds).
std::string KindIn(const std::string& zField, int zDirection) {
  std::string list;
  for (const std::string& k : TRPayRecDB::KindsOf(zDirection)) list += (list.empty() ? "'" : ", '") + k + "'";
  return " AND " + zField + " IN (" + list + ") ";
}

// The sign an item's residual takes in a balance: its re_Refund, and minus for an advance.
std::string SignedSql(const std::string& zAlias, const std::string& zField) {
  // A missing re_Refund counts as 1. With re_Refund 1, an "应收" of 100 and a "预收" of 30 sum to 70.
  return "SUM(" + zAlias + "." + zField + " * IFNULL(" + zAlias + ".re_Refund, 1) * CASE WHEN " + zAlias +
         ".re_RP IN ('预收', '预付') THEN -1 ELSE 1 END)";
}

}  // namespace

// A value other than 1 or 2 yields the kinds of both sides.
std::vector<std::string> TRPayRecDB::KindsOf(int zDirection) {
  if (zDirection == 1) return {"应付", "预付"};
  if (zDirection == 2) return {"应收", "预收"};
  return {"应付", "预付", "应收", "预收"};
}

bool TRPayRecDB::IsAdvance(const std::string& zKind) { return zKind == "预收" || zKind == "预付"; }

std::string TRPayRecDB::OpenKey(const std::string& zCustID, const std::string& zSide) {
  return zCustID + "/" + zSide;
}

// Gives the character that SUBSTR(FC.re_RP, 2, 1) yields in ReadOpening, so a key made from an
// item's kind matches one made from "收支方向". "应收" gives "收"; text under three bytes comes back
// whole.
std::string TRPayRecDB::SideOf(const std::string& zKind) {
  // the kinds are two Chinese characters of three bytes each
  return zKind.size() >= 3 ? zKind.substr(zKind.size() - 3) : zKind;
}

ISuperObject TRPayRecDB::ReadOpening(const ISuperObject& zQryPam, int zDirection, const TIntArr& zTypeIDs) {
  // The partner type is joined LEFT, so partners without one keep their opening and are labelled
  // "未分类" below.
  TReportSql sql("SELECT SUBSTR(FC.re_RP, 2, 1) AS 收支方向, " + SignedSql("FC", "RsdAmount") + " AS RsdAmount, " +
                 SignedSql("FC", "Amount") + " AS Amount, HEX(CU.cn_ID) AS cn_ID, CU.cn_CoName, CU.cn_Name,"
                 " CT.ct_Name AS 类别 FROM " + TSqlMerge::T(diFCustRPEnd) + " AS FC INNER JOIN " +
                 TSqlMerge::T(diCust) + " AS CU ON CU.cn_ID = FC.fc_CustID LEFT JOIN " + TSqlMerge::T(diType) +
                 " AS CT ON CT.ct_ID = CU.cn_TypeID");
  DefWhere(sql, zQryPam, "FC");
  TSqlMerge::Part(sql.Text, {"FC.fc_CustID", "CU.cn_TypeID"},
                  {IdOf(zQryPam, "CustID"), IdOf(zQryPam, "CnTypeID")}, "AND", true, "AND");
  // the partners' opening balances (905 payable, 906 receivable) are items of
  // no document, dated the day they were typed: they open the statement
  // whatever their date, as no item row ever lists them
  sql += " AND (";
  // The brackets confine the OR to the date test; without them an item of type 905 or 906 would
  // pass whatever the scope and partner filters say.
  OpeningWhere(sql, "", "FC.fc_Date", zQryPam);
  sql += " OR FC.fc_TypeID IN (905, 906)) ";
  sql += KindIn("FC.re_RP", zDirection);
  // This limit holds for types 905 and 906 too: a list without them drops the typed opening
  // balances.
  if (!zTypeIDs.empty()) TypeWhere(sql, "AND", "FC.fc_TypeID", zTypeIDs);
  sql += " GROUP BY CU.cn_ID, CU.cn_CoName, CU.cn_Name, CT.ct_Name, SUBSTR(FC.re_RP, 2, 1)"
         " ORDER BY CU.cn_Name, CU.cn_ID";
  const ISuperObject rows = ExecRows(sql);
  for (const ISuperObject& o : rows) {
    o.SetD("RsdAmount", TFun::RoundFloatEx(o.D("RsdAmount"), 2));
    o.SetD("Amount", TFun::RoundFloatEx(o.D("Amount"), 2));
    if (o.S("类别").empty()) o.SetS("类别", "未分类");
    SetCustNM(o);
    o.SetS("单据类型", "期初");
    o.SetD("余额", o.D("RsdAmount"));
  }
  return rows;
}

TReportSql TRPayRecDB::GetRecSql(const ISuperObject& zQryPam, int zDirection) {
  TReportSql sql(
      "SELECT RE.re_RP, FC.fc_Amount * IFNULL(RE.re_Refund, 1) AS fc_Amount,"
      " FC.fc_RsdAmount * IFNULL(RE.re_Refund, 1) AS fc_RsdAmount, FC.fc_Date AS 日期, HEX(CU.cn_ID) AS cn_ID,"
      " CU.cn_CoName, CU.cn_Name, CT.ct_Name AS 类别, RE.re_Name AS 单据类型, HEX(SF.ID) AS SF_ID, SF.SFType,"
      " SF.TypeID, SF.Code AS 单号, SF.Node AS 备注 FROM " +
      TSqlMerge::T(diFnC) + " AS FC INNER JOIN " + TSqlMerge::T(diSrFn) + " AS SF ON SF.ID = FC.fc_ID INNER JOIN " +
      TSqlMerge::T(diRecordno) + " AS RE ON RE.re_ID = FC.fc_TypeID INNER JOIN " + TSqlMerge::T(diCust) +
      " AS CU ON CU.cn_ID = FC.fc_CustID LEFT JOIN " + TSqlMerge::T(diType) + " AS CT ON CT.ct_ID = CU.cn_TypeID");
  DefWhere(sql, zQryPam, "FC");
  TSqlMerge::Part(sql.Text, {"FC.State", "FC.fc_CustID", "CU.cn_TypeID", "SF.GuyID"},
                  {"1", IdOf(zQryPam, "CustID"), IdOf(zQryPam, "CnTypeID"), IdOf(zQryPam, "GuyID")}, "AND", true,
                  "AND");
  DateWhere(sql, "AND", zQryPam);
  ClosingWhere(sql, "AND", "FC.fc_Date", zQryPam);
  sql += KindIn("RE.re_RP", zDirection);
  // cn_ID after the name keeps two partners of the same name apart; ordered by name and date
  // alone, their items would mix and ReadRecList would close a partner more than once.
  sql += " ORDER BY CU.cn_Name, CU.cn_ID, FC.fc_Date, SF.Code";
  return sql;
}

ISuperObject TRPayRecDB::ReadRecList(const ISuperObject& zQryPam, int zDirection) {
  const ISuperObject opens = ReadOpening(zQryPam, zDirection);
  std::map<std::string, ISuperObject> openOf;
  for (const ISuperObject& o : opens) openOf[o.S(col::cn_ID)] = o;  // one side: one opening per partner
  const ISuperObject items = ExecRows(GetRecSql(zQryPam, zDirection));

  // the partner's opening, its items and its subtotal, partner by partner
  const ISuperObject rows = ISuperObject::Array();
  // Takes the partner's name from the last row added, so it must run before the next partner's
  // rows go in. The two sums cover items only, while the balance includes the opening: opening 50,
  // due 100 and advance 30 give 120. Erasing the id keeps the final loop from listing that opening
  // again.
  auto closePartner = [&](const std::string& id, double due, double advance, double balance) {
    ISuperObject sub = ISuperObject::Object();
    sub.SetS("往来单位", rows.At(rows.Length() - 1).S("往来单位"));
    sub.SetS("单据类型", "小计");
    sub.SetD("应收应付", TFun::RoundFloatEx(due, 2));
    sub.SetD("预收预付", TFun::RoundFloatEx(advance, 2));
    sub.SetD("余额", balance);
    rows.Add(sub);
    openOf.erase(id);
  };
  std::string cust;
  double balance = 0, due = 0, advance = 0;
  for (const ISuperObject& r : items) {
    const std::string id = r.S(col::cn_ID);
    if (id != cust) {
      if (!cust.empty()) closePartner(cust, due, advance, balance);
      cust = id;
      due = advance = 0;
      const auto it = openOf.find(id);
      balance = it == openOf.end() ? 0 : it->second.D("RsdAmount");
      if (it != openOf.end()) rows.Add(it->second.Clone());
    }
    SetCustNM(r);
    if (r.S("类别").empty()) r.SetS("类别", "未分类");
    // Rounded before it is added, so the subtotal equals the sum of the figures shown.
    const double rsd = TFun::RoundFloatEx(r.D("fc_RsdAmount"), 2);
    if (IsAdvance(r.S("re_RP"))) {
      r.SetD("预收预付", rsd);
      advance += rsd;
      balance -= rsd;
    } else {
      r.SetD("应收应付", rsd);
      due += rsd;
      balance += rsd;
    }
    balance = TFun::RoundFloatEx(balance, 2);
    r.SetD("余额", balance);
    rows.Add(r);
  }
  // No further change of partner closes the last one; with no items at all there is nothing to
  // close.
  if (!cust.empty()) closePartner(cust, due, advance, balance);
  // partners with an opening and no item in the range: their opening alone, at the end
  for (const ISuperObject& o : opens)
    if (openOf.count(o.S(col::cn_ID)) && !o.S(col::cn_ID).empty()) rows.Add(o);
  return rows;
}
