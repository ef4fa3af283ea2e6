#include "reports/uRPayDB.h"

#include <cmath>

#include "core/uFunction.h"
#include "core/uSQLMerge.h"

bool TRPayDB::IsAll(const ISuperObject& zQryPam) {
  const std::string all = QS(zQryPam, "IsAll");
  return QS(zQryPam, "SelID") == "2" || all == "1" || all == "true";
}

TReportSql TRPayDB::GetWhere(const ISuperObject& zQryPam, const TIntArr& zTypeIDs) const {
  TReportSql sql;
  DefWhere(sql, zQryPam, "SR");
  DateWhere(sql, "AND", zQryPam);
  SrWhere(sql, "AND", false, zQryPam);
  TypeWhere(sql, "AND", "SR.sr_TypeID", zTypeIDs);
  return sql;
}

std::string TRPayDB::GetSql(const ISuperObject&) {
  return "SELECT HEX(SR.fns_SRID) AS sr_SRID, SR.fns_TypeID AS sr_TypeID, SR.fns_TypeNM AS sr_TypeNM,"
         " SR.fns_Code AS sr_Code, SR.fns_Date AS sr_Date, SR.fns_SRBrief AS sr_Brief, SR.AffltID AS AffltID,"
         " SR.fns_SRAffltNM AS AffltNM, SR.re_Refund AS re_Refund, SR.re_RP AS re_RP,"
         " HEX(SR.sr_CustID) AS sr_CustID, HEX(CU.cn_ID) AS cn_ID, CU.cn_CoName AS cn_CoName, CU.cn_Name AS cn_Name,"
         " CT.ct_Name AS 类别, IFNULL(SR.fns_Amount, 0) AS Amount, IFNULL(SR.fns_AmountE, 0) AS AmountE,"
         " IFNULL(SR.fns_AmountD, 0) AS AmountD, IFNULL(SR.fns_AmountY, 0) AS AmountY FROM " +
         TSqlMerge::T(diSRFPay_V) + " AS SR INNER JOIN " + TSqlMerge::T(diCust) +
         " AS CU ON CU.cn_ID = SR.sr_CustID LEFT JOIN " + TSqlMerge::T(diType) + " AS CT ON CT.ct_ID = CU.cn_TypeID";
}

ISuperObject TRPayDB::GetQryData(const TReportSql& zSql) {
  ISuperObject rows = ExecRows(zSql);
  for (const ISuperObject& r : rows) {
    SetCustNM(r);
    const double due = r.D("Amount") + r.D("AmountE") - r.D("AmountD");
    const double paid = r.D("AmountY");
    r.SetD("应结金额", due);
    r.SetD("未结金额", due - paid);
    r.SetD("单据金额", r.D("Amount"));
    r.SetD("费用金额", r.D("AmountE"));
    r.SetD("折扣金额", r.D("AmountD"));
    r.SetD("已结金额", paid);
    r.SetD("结款比率", TFun::RoundFloatEx(TFun::Divided(paid, due, 4) * 100, 2));
    r.SetS("概略", r.S("sr_Brief"));
    r.SetS("单号", r.S("sr_Code"));
    r.SetS("日期", r.S("sr_Date"));
    r.SetS("单据类型", r.S("sr_TypeNM"));
  }
  return rows;
}

ISuperObject TRPayDB::ReadList(const ISuperObject& zQryPam) {
  const TIntArr types = TypeIDs();
  if (types.empty()) return ISuperObject::Array();
  TReportSql sql(GetSql(zQryPam));
  sql += GetWhere(zQryPam, types);
  sql += " ORDER BY SR.fns_Date, SR.fns_Code";
  ISuperObject rows = GetQryData(sql);
  if (IsAll(zQryPam)) return rows;
  // a document stays while anything is open, however little
  ISuperObject open = ISuperObject::Array();
  for (const ISuperObject& r : rows)
    if (std::fabs(r.D("未结金额")) > 0.000002) open.Add(r);
  return open;
}
