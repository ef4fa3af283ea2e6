/*
 * Completes the rows of the shared fund reader with the amounts, the cleared tick and the texts
 * that the invoice list shows.
 */
#include "stock/uIvcDBRead.h"

#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "core/uTypeUnits.h"
#include "funds/uReadDB_Fn.h"
#include "masterdata/uCustP.h"

std::string IvcStateName(int64_t zState, int64_t zCoe) {
  // Keeps the index inside the five state names.
  if (zState < 0 || zState > 4) return "";
  std::string text = IvcStateNames[zState];
  const size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, zCoe < 0 ? "收" : "开");
  return text;
}

// With fns_AmountE 10, fns_Amount 100 and fns_AmountD 5 the result is 105; if 40 is invoiced,
// ExReadNewRow leaves 65 open.
double IvcPayable(const ISuperObject& zRow) {
  return TJons::DV(zRow, "fns_AmountE") + TJons::DV(zRow, "fns_Amount") - TJons::DV(zRow, "fns_AmountD");
}

ISuperObject TIvcDBRead::ExReadNewRow(const ISuperObject& pData, const ISuperObject&) {
  ISuperObject rows = GetReadDBFn()->ReadIvcList(pData);
  for (const ISuperObject& r : rows) {
    const double p = IvcPayable(r);
    r.SetD("fns_AmountP", p);
    r.SetD("fns_AmountIW", p - TJons::DV(r, "fns_AmountI"));
    r.SetB("Sel", false);
    r.SetS("CustNM", GetCustNM(r));
    r.SetS("SRStateNM", IvcStateName(TJons::IV(r, col::sr_IsIcvEnd), TJons::IV(r, "re_Coe")));
  }
  return rows;
}
