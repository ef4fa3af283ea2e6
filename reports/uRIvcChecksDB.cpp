/*
 * Sets documents beside the invoices registered for them, and derives a purchase-only list from
 * the same query. TRIvcChecksDB::ReadList runs the joined statement, then adds type names and a
 * net amount to each row. TRSuppIvcDB::ReadList has no SQL of its own: it creates the first report
 * through the registry and hands it an altered copy of the query, so a change to the first shows
 * in both.
 */
#include "reports/uRIvcChecksDB.h"

#include "core/uSQLMerge.h"

namespace {

// An index outside 0 to 2 gives an empty name instead of reading past the array.
std::string NameOf(const char* const (&zNames)[3], long long zIdx) {
  return zIdx >= 0 && zIdx < 3 ? zNames[zIdx] : "";
}

}  // namespace

ISuperObject TRIvcChecksDB::ReadList(const ISuperObject& zQryPam) {
  // Validity of line and invoice is tested inside the subselect, so a document whose invoice lines
  // are all invalid still comes out once, with NULL invoice columns. The same tests in the outer
  // WHERE would drop it.
  TReportSql sql(
      "SELECT CN.cn_Name AS cn_Name, CN.cn_CoName AS cn_CoName, CN.cn_InvInfo AS cn_InvInfo,"
      " HEX(SF.fns_SRID) AS fns_SRID, SF.fns_TypeID AS fns_TypeID, SF.fns_TypeNM AS 单据类型,"
      " SF.fns_Code AS 单据编号, SF.fns_Date AS 单据日期, SF.AffltID AS fns_SRAffltID, SF.fns_SRAffltNM AS 机构,"
      " IFNULL(SF.fns_Amount, 0) AS 单据金额, IFNULL(SF.fns_AmountE, 0) AS 费用金额,"
      " IFNULL(SF.fns_AmountD, 0) AS 折扣金额, IFNULL(SF.fns_AmountY, 0) AS 已结金额,"
      " IFNULL(SF.fns_AmountI, 0) AS 已开票额, SF.re_Refund AS re_Refund, SF.fns_SRBrief AS fns_SRBrief,"
      " SF.re_Coe AS re_Coe, I.mi_TypeID AS mi_TypeID, I.mi_Money AS 发票面额, I.mi_Date AS 发票日期,"
      " I.mi_CoName AS 抬头, I.mi_Code AS 发票号, I.mi_TaxNum AS 税号, I.mi_Type AS mi_Type, I.mi_Node AS 备注,"
      " I.mi_Refund AS mi_Refund, HEX(I.mi_GuyID) AS mi_GuyID, IE.mie_Money AS 开票金额, IE.mie_Type AS mie_Type"
      " FROM " + TSqlMerge::T(diSRFPay_V) + " AS SF INNER JOIN " + TSqlMerge::T(diCust) +
      " AS CN ON CN.cn_ID = SF.sr_CustID LEFT JOIN (SELECT E.* FROM " + TSqlMerge::T(diInvoiceE) +
      " AS E INNER JOIN " + TSqlMerge::T(diInvoice) +
      " AS V ON V.mi_ID = E.mie_ID WHERE E.State = 1 AND V.State = 1) AS IE ON IE.mie_SRID = SF.fns_SRID"
      " LEFT JOIN " + TSqlMerge::T(diInvoice) + " AS I ON I.mi_ID = IE.mie_ID");
  DefWhere(sql, zQryPam, "SF");
  TSqlMerge::Part(sql.Text, {"SF.sr_CustID", "SF.State", "SF.sr_GuyID", "CN.cn_TypeID"},
                  {IdOf(zQryPam, "CustID"), "1", IdOf(zQryPam, "GuyID"), IdOf(zQryPam, "CustType")}, "AND", true,
                  "AND");
  const std::string side = QS(zQryPam, "SelID");
  if (side == "1") sql += " AND SF.fns_TypeID < 200 ";
  if (side == "2") sql += " AND SF.fns_TypeID > 200 ";
  LikeWhere(sql, "AND", "I.mi_Code", QS(zQryPam, "Code"), true);
  // the fixed date column, whatever the query names
  ISuperObject q = zQryPam ? zQryPam.Clone() : ISuperObject::Object();
  if (!QS(q, "SDate").empty() || !QS(q, "EDate").empty()) q.SetS("DateF", cDateF);
  DateWhere(sql, "AND", q);
  sql += " ORDER BY SF.fns_Date, SF.fns_Code, I.mi_Code";
  ISuperObject rows = ExecRows(sql);
  for (const ISuperObject& r : rows) {
    // The column is overwritten with its net value, so this may run only once per row: 1000 plus
    // 50 expenses less 20 discount becomes 1030.
    r.SetD("单据金额", r.D("单据金额") + r.D("费用金额") - r.D("折扣金额"));
    SetCustNM(r, "CustNM");
    r.SetS("发票类型", NameOf(IvcTypeNames, r.I("mi_Type")));
    r.SetS("明细类别", NameOf(IvcKindNames, r.I("mie_Type")));
  }
  return rows;
}

ISuperObject TRSuppIvcDB::ReadList(const ISuperObject& zQryPam) {
  const std::unique_ptr<TReportBase> checks = ReportRegistry().Create(TRIvcChecksDB::cName);
  if (!checks) return ISuperObject::Array();
  ISuperObject q = zQryPam ? zQryPam.Clone() : ISuperObject::Object();
  // Both values are forced on the copy, whatever the caller sent, and the caller's own query stays
  // unchanged.
  q.SetS("SelID", "1");
  q.SetS("Code", "");
  return checks->ReadList(q);
}
