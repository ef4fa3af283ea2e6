#pragma once
// The stock lists behind the batch and serial-number choices of a document
// line, and the serial generator of the serial input.
//
//   TInvShelList  the batches of the edited line's commodity in a depot with
//                 what is still available of each for this line;
//   TInvSNList    the serial numbers of the commodity in stock in a depot
//                 that this line may pick; and which of a list of serials
//                 are in stock already (a receipt must not take them again).
//
// Both read the batch and serial stock view (diInvSnEnd_V), which counts the
// posted lines. A stored document that is already posted (a book that does
// not audit by hand posts on save) has taken its own quantities and serials
// out of that stock, so the lists first add back what the stored document
// itself posted; the document's other lines are then taken out with their
// quantities as they stand in the editor (quantity × the ratio of the line's
// unit), never the stored base quantity, which an edit leaves stale.

#include <string>
#include <vector>

#include "core/uColsStock.h"
#include "core/uSuperObject.h"
#include "masterdata/uUintClass.h"
#include "stock/uInvAuditDBIO.h"

class TInvShelList : public TInvDBBase {
public:
  TInvShelList() = default;

  // Binds the document's lines and the index of the edited line, and loads
  // that line's unit group.
  void SetSreData(int zIdx, const ISuperObject& pLines);
  // The batch rows: SN, Num (available, base units), ToDate, dp_Name, and
  // UnitNum, Unit, BUnit, ShelTo, InvNum, AuxNum for display.
  const ISuperObject& ShelList() const { return qData; }
  const std::string& DepotID() const { return qDepotID; }
  const TUnit& FUnit() const { return qUnit; }
  int SnOrShel() const { return qSnOrShel; }
  void SetSnOrShel(int v) { qSnOrShel = v; }

  // Reads the batches of the line's commodity in the depot, oldest expiry
  // first, with what is still available for the edited line.
  void ReadDataDB(const std::string& iDepotID);
  // The row of the edited line's current batch; -1 when it is not listed.
  int SelectIMEI() const;
  // The edited line's quantity.
  double SelectNum() const;
  // What is available of a batch row in a unit of the line's group (0 for a
  // row out of range or an unknown unit).
  double GetMaxNum(int RowIdx, const std::string& zUnit) const;
  double MaxNum(int RowIdx) const { return GetMaxNum(RowIdx, TJons::S(CurrRow(), col::sre_Unit)); }
  // What the line takes from a chosen batch row: sre_IMEI, sre_ShelSDate
  // (the expiry less the line's shelf life), sre_ShelEDate, sre_Num,
  // sre_BNum (in base units) and sre_Unit. Null for a row out of range.
  ISuperObject RtnData(int RowIdx, double zNum, const std::string& zUnit) const;

private:
  ISuperObject CurrRow() const;
  // A base quantity in a unit of the line's group (as it is without a group).
  double InUnit(double zBaseNum, const std::string& zUnit) const;

  ISuperObject qData = ISuperObject::Array();
  ISuperObject qSreData;
  int qSelIdx = -1;
  std::string qDepotID;
  std::string qCmID;
  TUnit qUnit;
  int qSnOrShel = 1;
};

class TInvSNList : public TInvDBBase {
public:
  TInvSNList() = default;

  void SetSreData(int zIdx, const ISuperObject& pLines);
  ISuperObject CurrRow() const;
  const std::string& DepotID() const { return qDepotID; }
  void SetDepotID(const std::string& v) { qDepotID = v; }
  // The serial rows {SN} the edited line may pick.
  const ISuperObject& SNList() const { return qData; }

  // Reads the serials of the line's commodity in stock in the depot, oldest
  // expiry first, without those other lines of the document (of the same
  // commodity) carry; the edited line's own serial stays.
  void ReadDataDB(const std::string& iDepotID);

  // Which of the serials are in stock for the commodity in the depot (any
  // depot when empty), in the order given; what the stored document zSRID
  // posted itself is added back first.
  static std::vector<std::string> InStock(const std::string& zCmID, const std::vector<std::string>& zSerials,
                                          const std::string& zSRID, const std::string& zDepotID = "");
  // The note of the serial input after it unchecked serials in stock.
  static std::string InStockMess(int zCount);

private:
  ISuperObject qData = ISuperObject::Array();
  ISuperObject qSreData;
  int qSelIdx = -1;
  std::string qDepotID;
  std::string qCmID;
};

// The serial generator of the serial input. The counter is the run of digits
// that ends at the last digit at or before zPos (1-based, in characters) and
// starts after the nearest non-digit before it; zPos is set to the counter's
// last character (0 when there is no digit). Answers zCount serials (1 to
// 50): the text before the counter, the counter counted up from its value
// with at least its own width (leading zeros), the text after it. A start
// without any digit gives zCount copies of itself.
std::vector<std::string> GenerateSerials(const std::string& zStart, int zCount, int& zPos);

// The serials of a file for the serial input's import, trimmed, empty ones
// left out, in file order (repeats kept: the list drops them). A workbook
// (".xls" or ".xlsx", told by its content, whatever its name) gives the cells
// of the first sheet's column A from row 1 to its last used row; any other
// file is text, one serial per line, UTF-8 (with or without its mark) or
// else GB18030. False with the user's message in zErr when the file cannot
// be read (a damaged workbook: "文件损坏或格式与内容不符！").
bool ReadSerialFile(const std::string& zFile, std::vector<std::string>& zSerials, std::string& zErr);
