#pragma once
// TRInvOverdueDB: order arrival, one row per line of a valid, audited order
// with a planned date, with what was delivered against it, the days it is
// late (never below 0; an order not fully delivered counts up to today) and
// its partner's share of late orders. TRInvOverdueDB_P reads purchase orders
// (101, worded "到货"), TRInvOverdueDB_S sales orders (201, worded "发货").
// The base is not registered.
//
// Query: "IsEnd" (1 open, 2 partly, 3 fully delivered), "CustType", "GuyID",
// "DateF" "SR.sr_Date" or "SR.sr_ArDate", "SDate", "EDate".

#include "reports/uReportBase.h"

class TRInvOverdueDB : public TReportBase {
 public:
  ISuperObject ReadList(const ISuperObject& zQryPam) override;

  // Whole days from the planned day to the delivery day (today without
  // one), 0 when it came on time or early.
  static long long DaysLate(const std::string& zArDate, const std::string& zRecDate);

 protected:
  // The order type of the side, 0 for the base (no rows).
  virtual int OrderType() const { return 0; }
};

class TRInvOverdueDB_P : public TRInvOverdueDB {
 public:
  static constexpr const char* cName = "TRInvOverdueDB_P";

 protected:
  int OrderType() const override { return 101; }
};

class TRInvOverdueDB_S : public TRInvOverdueDB {
 public:
  static constexpr const char* cName = "TRInvOverdueDB_S";

 protected:
  int OrderType() const override { return 201; }
};
