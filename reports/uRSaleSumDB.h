#pragma once
// TRSaleSumDB: the purchase or sales summary per handler, commodity and
// depot. The rows of the commodity summary (uRCmmSumDB) without the closing
// stock, plus GuyID and "经手人". Query as the commodity summary's, and
// "GuyID" (one handler).

#include "reports/uRCmmSumDB.h"

class TRSaleSumDB : public TRCmmSumDB {
 public:
  ISuperObject ReadList(const ISuperObject& zQryPam) override { return SumList(zQryPam, bGuy); }

 protected:
  using TRCmmSumDB::TRCmmSumDB;
};

class TRPSaleSumDB : public TRSaleSumDB {
 public:
  static constexpr const char* cName = "TRPSaleSumDB";
  TRPSaleSumDB() : TRSaleSumDB(cPurSide) {}
};

class TRCSaleSumDB : public TRSaleSumDB {
 public:
  static constexpr const char* cName = "TRCSaleSumDB";
  TRCSaleSumDB() : TRSaleSumDB(cSaleSide) {}
};
