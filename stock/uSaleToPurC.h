#pragma once
// TSaleToPurC: the controller of the purchase proposal from open orders. It
// sends the query to "SaleToPurDBRead"."ExReadList", turns the answer into
// the page rows (one per commodity with something missing) and opens the
// chosen rows as a new purchase order in the stock editor.
//
// A page row, besides the answer's members (c_ID, c_Name, units, SData,
// PData, InvSum):
//   Sel            chosen for ordering
//   SCode, SName, SDate, SArDate, SNum   the sale-side lines' code, type,
//                  date, delivery date and open quantity in the purchase unit
//                  (one line each; several lines as an HTML cell, lines
//                  separated by "<BR>", the quantities right-aligned)
//   SNumSum        the net open sale quantity (returns count negatively)
//   PCode … PNumSum  the same for the purchase side
//   CInvSum        the stock in the purchase unit
//   NumSumD        what is missing, in base units (never below 0)
//   CNumSumD       what is missing in whole purchase units (rounded up after
//                  taking off the float tolerance: 3.0000000000000004 is 3)
//   NumSumT        the quantity to order now, in the purchase unit
//   CUnit          the purchase unit (c_UnitIn, else the base unit)
// A commodity missing half a base unit or less is not proposed.
//
// Headless; main thread.

#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "masterdata/uUintClass.h"
#include "ui/uBaseLC.h"

class TSaleToPurC : public TBaseLC {
 public:
  explicit TSaleToPurC(int pTypeID);

  const ISuperObject& DataRows() const { return qDataRows; }
  // The lines each row of DataRows shows (RowLines), counted as the rows
  // were made: the grid sets its row heights from them without reading the
  // rows again.
  const std::vector<int>& RowLineCounts() const { return qRowLines; }
  const ISuperObject& QryData() const { return qQryData; }

  // Sends the query ({"CmID", "SDate", "EDate", "CmTypeID", "DepotID",
  // "DepotNM"}); a valid answer becomes the rows and the query is kept,
  // otherwise (its message shown as a tip) the rows are emptied. True on a
  // valid answer.
  bool Submit(const ISuperObject& zQryData);
  // The answer rows made into page rows (see above), the rows without
  // anything missing left out; zLines, when given, gets each row's RowLines.
  ISuperObject ProcessRows(const ISuperObject& zAnswer, std::vector<int>* zLines = nullptr);
  // The sum of NumSumT over all rows.
  double SumNum() const;
  // "请先录入本次要订购的数量！" when SumNum is not above 0; else the purchase
  // order of the ticked rows opens. True when the editor opened.
  bool ToInvEdit(std::string& zMess);

  // Editing a row: the tick gives the suggested whole quantity (CNumSumD,
  // read from the row) or 0; a typed quantity ticks the row when above 0.
  static void SetSel(const ISuperObject& zRow, bool zSel);
  // The lines a page row shows in its cells: the more of its two sides' open
  // lines, at least 1.
  static int RowLines(const ISuperObject& zRow);
  static void SetNumSumT(const ISuperObject& zRow, double zNum);

  static constexpr const char* cNothingToOrder = "请先录入本次要订购的数量！";

 private:
  // Answers the row's RowLines.
  int ProcessRow(const ISuperObject& zRow);
  ISuperObject qDataRows = ISuperObject::Array();
  std::vector<int> qRowLines;
  ISuperObject qQryData = ISuperObject::Object();
  TUnit FUnit;
};
