#pragma once
// TRDetailedDB: the line detail of the valid, audited purchase or sales
// documents, returns included ("退-" before their code, drawn red).
//
// Rows: the commodity columns, "往来单位", "商品名称", "单号", "日期",
// "单据类型", "备注", "经手人", "仓库", "计量单位" (the line's unit),
// "数量", "单价", "金额". Query: the lookup, "DepotID", "Code", "DateF"
// ("SR.sr_Date"), "SDate", "EDate".

#include "reports/uRCmmSumDB.h"

// " FROM" the documents SR with their lines SRE, each line's depot D,
// commodity CM (and category CT), the document's record type RE, partner CU
// and handler G (both left: a document without them keeps its lines).
std::string DocLineFrom();

class TRDetailedDB : public TReportBase {
 public:
  ISuperObject ReadList(const ISuperObject& zQryPam) override;

 protected:
  explicit TRDetailedDB(TIntArr zTypeIDs) : FTypeIDs(std::move(zTypeIDs)) {}

 private:
  TIntArr FTypeIDs;
};

// Purchases and their returns.
class TRPRDetailedDB : public TRDetailedDB {
 public:
  static constexpr const char* cName = "TRPRDetailedDB";
  TRPRDetailedDB() : TRDetailedDB(cPurSide.TypeIDs) {}
};

// Sales and their returns.
class TRCRDetailedDB : public TRDetailedDB {
 public:
  static constexpr const char* cName = "TRCRDetailedDB";
  TRCRDetailedDB() : TRDetailedDB(cSaleSide.TypeIDs) {}
};
