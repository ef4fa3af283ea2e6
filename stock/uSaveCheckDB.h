#pragma once
// TSaveCheckDB: the checks a stock document passes before it is written. Each
// check answers true to let the save go on; false leaves the refusal in its
// text argument. The object is made for one check run and keeps no state.
//
// The book questions the save road asks of the logon context (does the book
// audit by hand, is a date in a closed accounting period) are answered here as
// well, so that the save, audit and state routes ask them in one way.

#include <string>

#include "core/uSuperObject.h"

class TSaveCheckDB {
 public:
  // The pre-save checks of a document request {"SR", "SRE", ...} in their
  // order: the document date and its period, the partner, the source order
  // of a 102/202 document, the stored document's state, fund settlement,
  // the deposit other documents took over, invoice binding, the stock-check
  // sheet side and tracking.
  bool CheckSave(const ISuperObject& pData, std::string& zMess);

  // An empty id passes; otherwise the partner must exist with a name.
  bool IsCust(const std::string& zCustID, std::string& zMess);
  // The source order of a converted document is still open, valid and, in a
  // book that audits by hand, audited. An empty id passes.
  bool IsPurIsEnd(const std::string& zPurID, std::string& zMess);
  // The same over the order's header as read (sr_IsEnd, State, sr_Auditing;
  // nil when there is no such order): the refusal, empty when the order
  // may still be delivered against.
  static std::string OrderRefusal(const ISuperObject& zOrder, bool zAuditsByHand);
  // A stored document may be changed: valid, and not audited in a book that
  // audits by hand. A new document (empty id or not stored yet) passes.
  bool IsPurAudit(const std::string& zID, std::string& zMess);
  // No fund document other than the document's own payment part settles it.
  bool CheckFnnPR(const std::string& zID, std::string& zMess);
  // No valid payment part of another stock document has taken over what was
  // paid on this one (the deposit of an order taken into its delivery).
  bool IsNotTakenOver(const std::string& zID, std::string& zMess);
  // Saved with its payment part {"SRF", "SRFE"}, the document still holds at
  // least the money paid on it (now or as a deposit) that other documents
  // have taken over. A new document, or one nothing was taken from, passes.
  bool KeepsTakenOver(const std::string& zID, const ISuperObject& pSRF, const ISuperObject& pSRFE,
                      std::string& zMess);
  // No valid invoice line is bound to the document. A new document passes.
  bool CheckInvoice(const std::string& zID, std::string& zMess);
  // A document that names an invoice: some valid line of a valid invoice is
  // bound to it.
  static bool HasInvoiceLine(const std::string& zID);
  // A stock-check gain or loss document (104/204) naming a sheet (sr_PdID)
  // may be saved only while the sheet's side names no other valid document:
  // the same difference is posted once ("不能重复生成盘盈单！" /
  // "不能重复生成盘亏单！"). Any other document passes.
  bool CheckSheetSide(const ISuperObject& pSR, std::string& zMess);
  // The valid document other than zID that the sheet's side of the record
  // type zTypeID (104 gain, 204 loss) names; empty when none.
  static std::string SheetSideOther(const std::string& zSheetID, int64_t zTypeID, const std::string& zID);
  // A serial number (a line tracked by serials, sre_IsIMEI 2) that a line
  // issues must be in stock in the line's depot (what the stored document
  // posted itself counts as stock) and issued once in the document; the
  // message names the first that is not.
  bool CheckIMEI(const ISuperObject& pSR, const ISuperObject& pSRE, std::string& zMess);
  // CheckIMEI over a stored document's own lines: what its audit posts.
  bool CheckStoredIMEI(const std::string& zID, std::string& zMess);
  // The fund document is not audited; an empty id fails without a message.
  bool IsPayAudit(const std::string& zFnID, std::string& zMess);
  // A CRM resource of the company has this phone number.
  bool CheckCrmTelNum(const std::string& zTelNum);

  // The book audits documents by hand (B_IsAdu of the logon context); false
  // while nobody is signed on.
  static bool BookAuditsByHand();
  // The date may be posted: it is a date ("yyyy-mm-dd") and does not lie in
  // an accounting period that has been closed (before the first day of the
  // book's current period). Without a signed-on book only the date is tested.
  static bool IsOpenPeriod(const std::string& zDate, std::string& zMess);
};
