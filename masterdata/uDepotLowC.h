#pragma once
// TDepotLowC: the controller of the minimum-stock window of one depot. The
// rows (every valid commodity of the book with its stock and minimum in the
// depot) come from the server; a minimum typed below 0 is kept as 0; the
// save sends the minimums of the commodities that have a stock row (so a
// minimum can be cleared) or a minimum above 0.

#include <string>

#include "core/uSuperObject.h"

class TDepotLowC {
public:
  TDepotLowC();

  // Empty rows; with an id, "DepotDBSave" / "ExLow" {"DepotID"} server first.
  // Each row of a valid answer gets "CName" (display name without the
  // model text) and "InvNum" and "i_Min" rounded to 6 decimals. False
  // when nothing could be read.
  bool ToInitData(const std::string& zDepotID);
  // Stores a typed minimum in row zIdx: a number below 0 (or no number)
  // becomes 0. The value stored.
  double SetMin(int zIdx, const std::string& zText);
  // The request rows of the save: {"i_CmID", "i_DepotID", "i_Min"} with the
  // fixed columns of a new local row, no State.
  ISuperObject SaveRows() const;
  // Sends SaveRows ("DepotDBSave" / "ExLowSave" {"Data", "DepotID"}, server
  // first): "设置成功！" and true on a valid answer. No row to send gives
  // "没有可保存的数据！请输入有效的数量" and false.
  bool SaveData();

  ISuperObject& FDataRows() { return qDataRows; }
  const std::string& FDepotID() const { return qDepotID; }

private:
  ISuperObject qDataRows;
  std::string qDepotID;
};
