#pragma once
// TRCustSumDB: the purchase or sales summary per partner, commodity and
// depot, with the closing stock of each commodity and depot. The rows of
// the commodity summary (uRCmmSumDB) plus cn_ID, "往来单位" and "类别" (the
// partner's category). Query as the commodity summary's.

#include "reports/uRCmmSumDB.h"

class TRCustSumDB : public TRCmmSumDB {
 public:
  ISuperObject ReadList(const ISuperObject& zQryPam) override { return SumList(zQryPam, bCust); }

 protected:
  using TRCmmSumDB::TRCmmSumDB;
};

class TRPCustSumDB : public TRCustSumDB {
 public:
  static constexpr const char* cName = "TRPCustSumDB";
  TRPCustSumDB() : TRCustSumDB(cPurSide) {}
};

class TRCCustSumDB : public TRCustSumDB {
 public:
  static constexpr const char* cName = "TRCCustSumDB";
  TRCCustSumDB() : TRCustSumDB(cSaleSide) {}
};
