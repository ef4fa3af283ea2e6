#pragma once
// The stock by batch at a date ("EDate", today without one): per commodity,
// depot and batch or serial number the quantity and value of the posted
// tracked lines dated up to it, with the batch's expiry.
//
// TRInvDRSumDB_ is the family base; TRInvDRSumDB_SN lists the commodities
// tracked by serial number (c_FineID 2), only the serial numbers on hand in
// the depot (quantity above 0 by more than 0.000002, so a serial sold and
// not returned is left out); TRInvDRSumDB_SH those tracked by batch and
// shelf life (c_FineID 1), every batch with tracked lines.
//
// Rows: the commodity columns, "商品名称", "保质期", "保质期至", "批号",
// dp_ID, "仓库", "数量", "金额". Query: "CustID" (a commodity), "DepotID",
// "CmTypeID", "IMEI" (any part of the batch or serial text), "EDate".

#include "reports/uReportBase.h"

class TRInvDRSumDB_ : public TReportBase {
 protected:
  static constexpr int cSerialMode = 2;
  // The rows of the commodities of tracking mode zFineID.
  ISuperObject ReadMode(const ISuperObject& zQryPam, int zFineID);
};

class TRInvDRSumDB_SN : public TRInvDRSumDB_ {
 public:
  static constexpr const char* cName = "TRInvDRSumDB_SN";
  ISuperObject ReadList(const ISuperObject& zQryPam) override { return ReadMode(zQryPam, cSerialMode); }
};

class TRInvDRSumDB_SH : public TRInvDRSumDB_ {
 public:
  static constexpr const char* cName = "TRInvDRSumDB_SH";
  ISuperObject ReadList(const ISuperObject& zQryPam) override { return ReadMode(zQryPam, 1); }
};
