#pragma once
// The stock by batch at a date ("EDate", today without one): per commodity,
// depot and batch or serial number the quantity and value of the posted
// tracked lines dated up to it, with the batch's expiry.
//
// TRInvDRSumDB_ is the family base; TRInvDRSumDB_SN lists the commodities
// tracked by serial number (c_FineID 2), TRInvDRSumDB_SH those tracked by
// batch and shelf life (c_FineID 1).
//
// Rows: the commodity columns, "商品名称", "保质期", "保质期至", "批号",
// dp_ID, "仓库", "数量", "金额". Query: "CustID" (a commodity), "DepotID",
// "CmTypeID", "IMEI" (any part of the batch or serial text), "EDate".

#include "reports/uReportBase.h"

class TRInvDRSumDB_ : public TReportBase {
 protected:
  // The rows of the commodities of tracking mode zFineID.
  ISuperObject ReadMode(const ISuperObject& zQryPam, int zFineID);
};

class TRInvDRSumDB_SN : public TRInvDRSumDB_ {
 public:
  static constexpr const char* cName = "TRInvDRSumDB_SN";
  ISuperObject ReadList(const ISuperObject& zQryPam) override { return ReadMode(zQryPam, 2); }
};

class TRInvDRSumDB_SH : public TRInvDRSumDB_ {
 public:
  static constexpr const char* cName = "TRInvDRSumDB_SH";
  ISuperObject ReadList(const ISuperObject& zQryPam) override { return ReadMode(zQryPam, 1); }
};
