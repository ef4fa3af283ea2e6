#pragma once
// The read route "IvcDBRead" of the invoice lists (发票登记): the stock
// documents of a purchase or sale list with what is invoiced of them.
//
// ExReadNewRow takes the list's query {"SelID", "CustID", "GuyID", "SDate",
// "EDate", "Code", "TypeIDs"} and answers the rows of the shared fund reader
// (TReadDB_Fn::ReadIvcList) with the members worked out here:
//   fns_AmountP  = fns_AmountE + fns_Amount - fns_AmountD (to invoice)
//   fns_AmountIW = fns_AmountP - fns_AmountI (not yet invoiced)
//   Sel false, CustNM (GetCustNM), SRStateNM (IvcStateName).

#include <string>

#include "core/uBaseDBRoute.h"
#include "core/uSuperObject.h"

// The state text of sr_IsIcvEnd 0-4: "待收票" ... "无法开票"; "收" for a
// document whose re_Coe is below 0, else "开". Empty for any other state.
std::string IvcStateName(int64_t zState, int64_t zCoe);
// The amount to invoice of a list row: fns_AmountE + fns_Amount - fns_AmountD.
double IvcPayable(const ISuperObject& zRow);

class TIvcDBRead : public TBaseDBRoute {
 public:
  ISuperObject ExReadNewRow(const ISuperObject& pData, const ISuperObject& pDataS);
};
