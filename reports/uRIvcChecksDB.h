#pragma once
// TRIvcChecksDB 发票核对: valid documents against the invoices registered for
// them, one row per valid line of a valid invoice naming the document, one
// row with empty invoice columns for a document none names. "已开票额" is what
// valid lines of valid invoices hold, so a deleted invoice no longer counts.
// "SelID" 1 keeps the purchase side, 2 the sales side.
//
// TRSuppIvcDB: the purchase side without the invoice-number filter.
//
// Query: "SelID", "CustID" (always a partner), "GuyID", "CustType", "Code"
// (invoice number prefix), "DateF" "SF.fns_Date", "SDate", "EDate".

#include "reports/uReportBase.h"

class TRIvcChecksDB : public TReportBase {
 public:
  static constexpr const char* cName = "TRIvcChecksDB";
  static constexpr const char* cDateF = "SF.fns_Date";
  ISuperObject ReadList(const ISuperObject& zQryPam) override;
};

class TRSuppIvcDB : public TReportBase {
 public:
  static constexpr const char* cName = "TRSuppIvcDB";
  ISuperObject ReadList(const ISuperObject& zQryPam) override;
};
