#pragma once
// The save route "IvcDBSave" of the invoice lists: registers an invoice over
// stock documents, deletes registrations, and marks documents that need no
// invoice. Every write runs in one transaction; a failure rolls it back and
// answers "保存数据失败，请稍后重试！", a request it cannot take "提交数据有误！"
// with nothing written.
//
//   ExSave      {"Ivc": header, "IvcE": lines {mie_SRID, mie_Money, mie_Type},
//               "CoRows": the partner's titles as JSON text, "CustID"}: a new
//               invoice (new mi_ID, mi_Money the sum of its lines) whose lines
//               each name a valid document of the book once, with an amount
//               above 0; the invoice state of each document is recomputed; the
//               titles are stored on the partner unless it is the walk-in one.
//   ExDelete    one list row {fns_SRID}; ExBatDelete {"Data": list rows}: every
//               valid invoice with a valid line for one of the documents is
//               deleted as a whole, header and lines (State 0), and every
//               document it covered is recomputed. Documents without a
//               registration are refused ("所选单据没有登记发票！").
//   ExNo        one list row with "IsIcvEnd"; ExBatNo {"Data", "IsIcvEnd"}:
//               sets the state 3 (no invoice for now) or 4 (none obtainable)
//               on the documents that are not fully invoiced.
//
// The invoice state of a document (sr_IsIcvEnd) is worked out by
// RecomputeIvcState alone: 0 nothing invoiced, 1 partly, 2 fully.

#include <string>

#include "core/uBaseDBRoute.h"
#include "core/uSuperObject.h"

// The invoice state of amounts: 0 when nothing is invoiced, else 1 while
// something is open (zPayable above zInvoiced), else 2 (tolerance of
// TFun::EqualFloat).
int IvcStateOf(double zPayable, double zInvoiced);

class TIvcDBSave : public TBaseDBRoute {
 public:
  ISuperObject ExSave(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExDelete(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExBatDelete(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExNo(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExBatNo(const ISuperObject& pData, const ISuperObject& pDataS);

  // Writes the invoice state of the document from its stored amounts and
  // valid registrations; inside the caller's transaction.
  static void RecomputeIvcState(const std::string& zSRID);
};
