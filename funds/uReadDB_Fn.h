#pragma once
// TReadDB_Fn: the one reader of fund documents. The read routes of
// settlements, other income and expense, write-offs, transfers and projects
// answer their editors and lists through it, the stock-document reader takes
// the fund part of a document from it, and the save routes read back what
// they wrote. Unknown ids give empty answers; database errors propagate.

#include <string>

#include "core/uBaseDB.h"
#include "core/uSuperObject.h"

class TReadDB_Fn : public TBaseDB {
 public:
  TReadDB_Fn() = default;

  // Free fund documents for their lists (query keys: Valid, CustID, TypeID,
  // AccID, SbjID, GuyID, SDate, EDate, ReList, IsDell, ShowSR), one grouped row
  // per document with its entries under "FnE".
  ISuperObject ReadPayList(const ISuperObject& pQryData);
  // The same with the display fields of settlements.
  ISuperObject ReadPaySRList(const ISuperObject& pQryData);
  // {"Fn", "FnE", "InvList"} of a fund document; an empty object for an empty id.
  ISuperObject ReadPayRow(const std::string& pFNID);
  // The valid entries of a header: all columns, or the given field list.
  ISuperObject ReadSrERow(const std::string& pFNID, const std::string& zFldList = "");
  // Every entry of a header, whatever its State (the audit and state steps
  // pass deleted and voided entries on to their applications): all columns,
  // or the given field list.
  ISuperObject ReadFnEAll(const std::string& pFNID, const std::string& zFldList = "");
  // {"Fn": the fund part of stock document pSrID, "FnE": all its entries}.
  ISuperObject ReadSrIDToFn(const std::string& pSrID);
  // The valid entries of that fund part with the header columns and fn_CustNM.
  ISuperObject ReadSrIDToFns(const std::string& pSrID);
  // The partner's documents of side pSbjJS that are still open, for a new settlement.
  ISuperObject ReadSrNList(const std::string& pCustID, int pSbjJS);
  // {"Fn", "FnE" (summed), "FnS" (the settled documents), "InvList"} of a settlement.
  ISuperObject ReadFnSList(const std::string& pFNID);
  // The partner's open items of one kind ("应付", "应收", "预付", "预收").
  ISuperObject ReadCustAP(const std::string& zCustID);
  ISuperObject ReadCustAR(const std::string& zCustID);
  ISuperObject ReadCustDP(const std::string& zCustID);
  ISuperObject ReadCustDR(const std::string& zCustID);
  // The stock documents of an invoice list (query keys: TypeIDs, a comma list
  // of record types; CustID, GuyID, SelID the invoice state 0-4, Code a
  // literal prefix of the code, SDate, EDate), valid ones of the book within
  // the user's data scope, by date: the settlement view's columns with
  // amounts as stored (a return's too), fns_AmountI, sr_IsIcvEnd, sr_CustID,
  // re_Coe, the partner's cn_Name, cn_CoName, cn_InvInfo, cn_System and the
  // invoice numbers codeList. Nothing is computed here.
  ISuperObject ReadIvcList(const ISuperObject& pQryData);
  // Today's documents of a type for the navigation of the editors.
  ISuperObject NowInvList(int zTypeID);
  // The header's partner id.
  std::string FnIDToCustID(const std::string& pFNID);

 private:
  ISuperObject ReadFnHead(const std::string& pFNID);
  ISuperObject ReadCustRP(const std::string& zCustID, const char* zRPType);
  ISuperObject ReadGrouped(const ISuperObject& pQryData);
};
