#pragma once
// TInitInvC: the opening stock of one depot (the controller of TFInitInv).
//
// The rows come from "DepotDBSave" / "ExInitList" (server first; the local
// part lays this client's saved lines over the server's, and when the server
// cannot be reached the list is read locally): one per commodity kept in
// stock, with its opening line when it has one. Each row is dressed for the
// grid: the unit (the line's, else the purchase unit, else the base unit),
// "CName", the quantity to 6 and the amount to 2 decimals, "Pri" (amount ÷
// quantity to 2 decimals), "c_UnitList" (the unit names, comma list) and
// "IsUnitSel" (the commodity has several units).
//
// Edits: a quantity or unit price below 0 (or no number) is kept as 0 and
// the amount is quantity × price; the unit is one of the row's units.
//
// The save is one stock document of type 191 per depot: its id is the
// depot's, its code "QC00000000000001", its date the first day of the current
// period; rows without a line are sent only with a quantity above 0, rows
// with a line always (a line set to 0 is voided); the line's price is the
// price typed ("Pri"). It goes through "InvDBSave" / "ExSave" (a local save,
// uploaded by the synchroniser) with "IsAudit" 1. Headless; one thread at a
// time.

#include <string>

#include "core/uSuperObject.h"
#include "masterdata/uUintClass.h"

class TInitInvC {
public:
  TInitInvC();

  // Empties the rows; with an id reads them (see above). False when nothing
  // could be read.
  bool ToInitData(const std::string& zDepotID);

  // The edits of row zIdx; each answers the value stored.
  double SetNum(int zIdx, const std::string& zText);
  double SetPri(int zIdx, const std::string& zText);
  // A unit of the row's list (and only while "IsUnitSel"); false otherwise.
  bool SetUnit(int zIdx, const std::string& zUnit);

  // The request of the save {"SR", "SRE", "SRF", "SRFE", "IsAudit"}; "SRE"
  // is empty when no row is to be sent.
  ISuperObject SaveRequest() const;
  // No line to send: the tip "没有可保存的数据！请输入有效的期初数量及金额.."
  // and false. Otherwise the save; "设置成功！" and true on a valid answer.
  bool SaveData();
  // "期初合计：%0.2f元" over the rows' amounts.
  std::string GetSumMenoy() const;

  ISuperObject& FDataRows() { return qDataRows; }
  const ISuperObject& FSreData() const { return qSreData; }
  const std::string& FDepotID() const { return qDepotID; }

  static constexpr const char* kDocCode = "QC00000000000001";

private:
  ISuperObject Row(int zIdx) const;
  double SetFigure(int zIdx, const char* zKey, const std::string& zText, int zDecimals);
  // The row's amount from its quantity and price.
  static void Recount(const ISuperObject& zRow);

  std::string qDepotID;
  TUnit qUnit;
  ISuperObject qSreData;
  ISuperObject qDataRows;
};
