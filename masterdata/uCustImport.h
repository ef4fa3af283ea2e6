#pragma once
// TCustImport: the partner importer, customers (record group 8001, sheet
// "A8001") and suppliers (8002, "A8002"). Page 1 makes one partner record
// per read row ({cn_…, cne_…} in one object): the category and the source
// found or created, the price type from its caption ("最低限价" 2, "批发价"
// 3, "VIP价" 4, "网商价" 5, "渠道价" 6, anything else 1), a customer import
// sets cn_IsCust only and a supplier import cn_IsSupp only. A phone number
// already used on that side, in the book or by an earlier row, stops the
// page ("第N行电话号码已存在！"). A row's code that the side already has, or
// that an earlier row gave, puts the row in error; a partner without a code
// gets the side's next free code (K0001…, G0001…, uCodeNo), as one made by
// hand is offered. ImportToDB sends "CustDBSave"/"ExBatImport" {"C", "T"}
// server first.

#include "masterdata/uImportBase.h"

class TCustImport : public TImportBase {
 public:
  void Init(int zTypeID) override;
  void SetSheetDataTo(const TImportSheets& zBook, int zSheetIndex) override;
  bool CheckPage0() override;
  const char* SaveRoute() const override { return "CustDBSave"; }

  bool IsCust() const { return FTypeID == 8001; }
  void BuildRecords() override;
  // The price type of a caption.
  static int PriceType(const std::string& zCaption);
};
