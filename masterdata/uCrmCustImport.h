#pragma once
// TCrmCustImport: the CRM-resource importer (record group 8010, sheet
// "A8010"). Page 1 makes one resource record per read row with its level and
// source found or created; a phone number already used by a resource of the
// book or by an earlier row stops the page ("第N行电话号码已存在！").
// ImportToDB sends "CrmDBSave"/"ExBatImport" {"C", "T"} server first.

#include "masterdata/uImportBase.h"

class TCrmCustImport : public TImportBase {
 public:
  void Init(int zTypeID) override;
  void SetSheetDataTo(const TImportSheets& zBook, int zSheetIndex) override;
  const char* SaveRoute() const override { return "CrmDBSave"; }

  void BuildRecords() override;
};
