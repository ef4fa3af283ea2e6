#pragma once
// The batch movement detail: one row per posted stock line of a tracked
// commodity in the date range, with its batch or serial number, production
// and expiry dates and its in- or out-figures (no running balance). Lines
// without a partner (transfers, stock checks, assemblies) are listed too.
//
// TRInvDRDetailDB_ is the family base; TRInvDRDetailDB_SN lists the
// commodities tracked by serial number (c_FineID 2), TRInvDRDetailDB_SH
// those tracked by batch and shelf life (c_FineID 1).
//
// Rows: the commodity columns, "商品名称", "单号", "日期", sr_ID, State,
// sr_IsEnd, sr_TypeID, re_Refund, "单据类型", "生产日期", "保质期至",
// "保质期", "批号", "备注", cn_ID, "往来单位", sre_DepotID, "仓库", the
// in- or out-figures of TRInvDRDetailDB::SetMove. Query: the lookup,
// "DepotID", "CmTypeID", "IMEI" (any part of the batch or serial text),
// "DateF" ("SR.sr_Date"), "SDate", "EDate".

#include "reports/uReportBase.h"

class TRInvDRDetailDB_ : public TReportBase {
 protected:
  // The rows of the commodities of tracking mode zFineID.
  ISuperObject ReadMode(const ISuperObject& zQryPam, int zFineID);
};

class TRInvDRDetailDB_SN : public TRInvDRDetailDB_ {
 public:
  static constexpr const char* cName = "TRInvDRDetailDB_SN";
  ISuperObject ReadList(const ISuperObject& zQryPam) override { return ReadMode(zQryPam, 2); }
};

class TRInvDRDetailDB_SH : public TRInvDRDetailDB_ {
 public:
  static constexpr const char* cName = "TRInvDRDetailDB_SH";
  ISuperObject ReadList(const ISuperObject& zQryPam) override { return ReadMode(zQryPam, 1); }
};
