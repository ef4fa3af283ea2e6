#pragma once
// TRPayDB: settlement by document. One row per valid, audited purchase
// (TRPPayDB) or sales (TRCPayDB) document with its amount, expenses,
// discount, what is settled and what is still open ("未结金额" = amount +
// expenses - discount - settled). Without "显示" 2 ("SelID" 2, or "IsAll")
// only documents with anything open are listed.
//
// Query: "CustID"/"CustIdx" (a partner), "Code", "DateF" "SR.fns_Date",
// "SDate", "EDate", "SelID". The base is not registered; it answers nothing.

#include <cstdint>
#include <unordered_map>

#include "reports/uReportBase.h"

class TRPayDB : public TReportBase {
 public:
  ISuperObject ReadList(const ISuperObject& zQryPam) override;

  // The WHERE part: scope, dates, valid audited documents of the partner,
  // code prefix, and the record types.
  TReportSql GetWhere(const ISuperObject& zQryPam, const TIntArr& zTypeIDs) const;
  // The side (s_recordno.re_SbjJS) of each record type.
  using TSides = std::unordered_map<int64_t, int64_t>;
  static TSides ReadSides();
  // The SELECT part, without an order (the query is not read). zTwoSides:
  // every record type read is of the supplier or customer side (1000, 2000),
  // whose expenses, discount and settled sums GetQryData puts in.
  static std::string GetSql(const ISuperObject& zQryPam, bool zTwoSides = false);
  // Runs the statement, orders the rows by date and code and completes each
  // row; zSides as ReadSides reads them, zTypeIDs the record types read.
  static ISuperObject GetQryData(const TReportSql& zSql, const TSides& zSides, const TIntArr& zTypeIDs);
  // Whether the query asks for settled documents as well.
  static bool IsAll(const ISuperObject& zQryPam);

 protected:
  // The record types of the side; empty for the base.
  virtual TIntArr TypeIDs() const { return {}; }
};

class TRPPayDB : public TRPayDB {
 public:
  static constexpr const char* cName = "TRPPayDB";

 protected:
  TIntArr TypeIDs() const override { return {102, 103, 107, 122, 123}; }
};

class TRCPayDB : public TRPayDB {
 public:
  static constexpr const char* cName = "TRCPayDB";

 protected:
  TIntArr TypeIDs() const override { return {202, 203, 207, 222, 223}; }
};
