/*
 * Builds a partner statement with running balances. TRPRRecnDB::ReadList reads the documents and
 * the opening balances separately, then merges them in one pass over the sorted documents, keyed
 * by partner and direction. TRPRRecnDB_D::ReadList takes that finished list and inserts the
 * commodity lines behind each document, leaving the balances untouched.
 */
#include "reports/uRPRRecnDB.h"

#include <map>

#include "core/uColsContact.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "masterdata/uCustP.h"

const TIntArr& TRPRRecnDB::TypeIDs() {
  // Built once and shared by reference; the documents and the openings must use the same types, or
  // the balances would not join up.
  static const TIntArr ids{102, 103, 107, 122, 123, 202, 203, 207, 222, 223};
  return ids;
}

ISuperObject TRPRRecnDB::ReadList(const ISuperObject& zQryPam) {
  TReportSql sql(
      "SELECT HEX(SR.fns_SRID) AS sr_SRID, HEX(CU.cn_ID) AS cn_ID, CU.cn_CoName, CU.cn_Name, SR.re_RP,"
      " CT.ct_Name AS 类别, SR.fns_TypeNM AS 单据类型, SR.fns_Code AS 单号, SR.fns_Date AS 日期,"
      " FC.fc_Amount * IFNULL(SR.re_Refund, 1) AS 应结金额, FC.fc_RsdAmount * IFNULL(SR.re_Refund, 1) AS 未结金额,"
      " SUBSTR(SR.re_RP, 2, 1) AS 收支方向 FROM " +
      TSqlMerge::T(diSRFPay_V) + " AS SR INNER JOIN " + TSqlMerge::T(diFnC) +
      " AS FC ON FC.fc_ID = SR.fns_SRID AND FC.State = 1 INNER JOIN " + TSqlMerge::T(diCust) +
      " AS CU ON CU.cn_ID = SR.sr_CustID LEFT JOIN " + TSqlMerge::T(diType) + " AS CT ON CT.ct_ID = CU.cn_TypeID");
  DocWhere(sql, zQryPam, false);
  TSqlMerge::Part(sql.Text, {"CU.cn_TypeID"}, {IdOf(zQryPam, "CnTypeID")}, "AND", true, "AND");
  LikeWhere(sql, "AND", "SR.fns_Code", QS(zQryPam, "Code"), true);
  ClosingWhere(sql, "AND", "SR.fns_Date", zQryPam);
  TypeWhere(sql, "AND", "SR.fns_TypeID", TypeIDs());
  // The loop below starts a new balance whenever the key changes, so the rows of one partner and
  // direction must stand together.
  sql += " ORDER BY CU.cn_Name, CU.cn_ID, 收支方向, SR.fns_Date, SR.fns_Code";
  const ISuperObject docs = ExecRows(sql);

  const ISuperObject opens = ReadOpening(zQryPam, 0, TypeIDs());
  std::map<std::string, ISuperObject> openOf;
  for (const ISuperObject& o : opens) openOf[OpenKey(o.S(col::cn_ID), o.S("收支方向"))] = o;

  const ISuperObject rows = ISuperObject::Array();
  std::string group;
  double balance = 0;
  for (const ISuperObject& r : docs) {
    const std::string key = OpenKey(r.S(col::cn_ID), r.S("收支方向"));
    if (key != group) {
      group = key;
      const auto it = openOf.find(key);
      balance = it == openOf.end() ? 0 : it->second.D("RsdAmount");
      // Erasing a used opening leaves in the map only those without documents, which the last loop
      // then appends.
      if (it != openOf.end()) {
        rows.Add(it->second.Clone());
        openOf.erase(it);
      }
    }
    SetCustNM(r);
    if (r.S("类别").empty()) r.SetS("类别", "未分类");
    r.SetD("应结金额", TFun::RoundFloatEx(r.D("应结金额"), 2));
    r.SetD("未结金额", TFun::RoundFloatEx(r.D("未结金额"), 2));
    // Rounding at each step keeps floating-point residue from building up: an opening of 100
    // followed by 50.5 and -20 shows 150.5, then 130.5.
    balance = TFun::RoundFloatEx(balance + r.D("未结金额"), 2);
    r.SetD("余额", balance);
    rows.Add(r);
  }
  // sides with an opening and no document in the range: their opening alone, at the end
  for (const ISuperObject& o : opens)
    if (openOf.count(OpenKey(o.S(col::cn_ID), o.S("收支方向")))) rows.Add(o);
  return rows;
}

ISuperObject TRPRRecnDB_D::ReadList(const ISuperObject& zQryPam) {
  const ISuperObject docs = TRPRRecnDB::ReadList(zQryPam);
  const ISuperObject rows = ISuperObject::Array();
  // The aliases reuse the document columns, so a line's unit, quantity and amount land under
  // headings meant for date, document amount and discount.
  const std::string lineSql =
      "SELECT HEX(CM.c_ID) AS c_ID, HEX(CM.c_PID) AS c_PID, CM.c_Code AS 单号, CM.c_Name, CM.c_Spec, CM.c_PrName,"
      " CM.c_PrValue, SrE.sre_Unit AS 日期, SrE.sre_Num AS 单据金额, SrE.sre_Amount AS 折扣金额 FROM " +
      TSqlMerge::T(diSRE) + " AS SrE INNER JOIN " + TSqlMerge::T(diCmmdt) +
      " AS CM ON CM.c_ID = SrE.sre_CmID WHERE SrE.sre_SRID = ? AND SrE.State = 1 ORDER BY SrE.rowid";
  for (const ISuperObject& d : docs) {
    rows.Add(d);
    const std::string id = d.S("sr_SRID");
    // A row without a document id has no lines to look up.
    if (id.empty()) continue;
    TReportSql sql(lineSql);
    sql.Args.push_back(TSqlArg::Id(id));
    const ISuperObject lines = ExecRows(sql);
    for (size_t i = 0; i < lines.Length(); ++i) {
      const ISuperObject l = lines.At(i);
      // The last line gets the closing branch, so a document with a single line shows only that
      // one.
      l.SetS("往来单位", std::string(i + 1 == lines.Length() ? "└" : "├ ") + GetCmmdtNM(l, true));
      // Under the aliases above this divides the line's amount by its quantity, not a discount by
      // a document total.
      l.SetD("费用金额", UnitPrice(l.D("折扣金额"), l.D("单据金额")));
      rows.Add(l);
    }
  }
  return rows;
}
