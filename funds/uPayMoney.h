#pragma once
// TPayMoney: one money group of the fund part of a document (discount,
// expenses, paid now, deposit, advance, deposit release). Its rows are fund
// entry rows that all carry the group's subject code; a row with State 1
// counts, a row with State 0 is a saved row the user removed, kept so that the
// save marks it deleted. A group is kept either by account (one row per money
// account, paid now) or by name (one row per expense or discount name).

#include <string>

#include "core/uSuperObject.h"

class TPayMoney {
 public:
  explicit TPayMoney(int pSbjCode);

  int EmCode() const { return FEmCode; }

  void Clear();
  // Every row becomes new: fne_ID empty.
  void clearID();
  // Rows with State 1.
  int Count() const;
  // Σ fne_Money of the rows with State 1.
  double Sum() const;
  // The account of the only row, "-1" for several rows, the default account
  // when there is none.
  std::string SelectAcc() const;
  // The name of the only row, "S1" for several rows, "S0" when there is none.
  std::string SelectSomm() const;

  // The group's rows.
  ISuperObject Data() const { return FData; }
  // Takes, from all entries of a document, those of the group's subject code
  // (the same row objects).
  void SetData(const ISuperObject& pAll);

  // {"item": account or name, "value": money} of the rows with State 1.
  ISuperObject EditDataAcc() const;
  ISuperObject EditDataSomm() const;
  // The rows from an array of {"item", "value"}: row i takes edit row i; rows
  // beyond the array are removed when new and marked State 0 when saved.
  void SetEditDataAcc(const ISuperObject& pEdit);
  void SetEditDataSomm(const ISuperObject& pEdit);
  // The group becomes one row. An empty account or name clears the group the
  // same way an empty edit array does, so that saved rows stop counting.
  void SetOneRowAcc(const std::string& AccID, double Value);
  void SetOneRowSomm(const std::string& SommName, double Value);

 private:
  ISuperObject EditData(const char* pItemKey) const;
  ISuperObject OnlyRow() const;
  void SetEditData(const ISuperObject& pEdit, bool pByAcc);
  int FEmCode;
  ISuperObject FData;
};
