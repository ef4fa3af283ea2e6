#pragma once
// TCRPC: the controller of the replenishment proposal from minimum stock. It
// sends the query to "CRPDBRead"."ExReadList", turns the balance rows of the
// chosen depot into page rows and opens the ticked rows as a new purchase
// order in the stock editor.
//
// A page row, besides the answer's members: DepotNM (the query's depot),
// c_Name (the display name without the model, which has its own column),
// Sel, NumSumT (to order: minimum + open sales orders − stock − open
// purchase orders, in whole purchase units rounded up after taking off the
// float tolerance when the purchase unit is not the base unit, else in base
// units as it is), c_UnitIn (the purchase unit, the base unit when none) and
// the texts s_Num, s_OderNum, s_SellNum, s_Min of i_Num, i_OderNum,
// i_SellNum, i_Min in the purchase unit (in the base unit for a commodity
// bought in it, so one set of columns serves every row). Rows with nothing
// to order are left out.
//
// Headless; main thread.

#include <string>

#include "core/uSuperObject.h"
#include "masterdata/uUintClass.h"
#include "ui/uBaseLC.h"

class TCRPC : public TBaseLC {
 public:
  explicit TCRPC(int pTypeID);

  const ISuperObject& DataRows() const { return qDataRows; }
  const ISuperObject& QryData() const { return qQryData; }

  // Sends the query ({"CmID", "CmTypeID", "DepotID", "DepotNM"}); only a
  // valid answer replaces the rows and the kept query (a refused one shows
  // its message as a tip and keeps the rows). True on a valid answer.
  bool Submit(const ISuperObject& zQryData);
  ISuperObject ProcessRows(const ISuperObject& zAnswer, const std::string& zDepotNM);
  // The sum of NumSumT over the ticked rows.
  double SelSum() const;
  // "请先选择本次要订购的记录！" when SelSum is not above 0; else the purchase
  // order of the ticked rows opens. True when the editor opened.
  bool ToInvEdit(std::string& zMess);

  static constexpr const char* cNothingSelected = "请先选择本次要订购的记录！";
  static constexpr const char* cNoDepot = "请先选择仓库！";

 private:
  void ProcessRow(const ISuperObject& zRow, const std::string& zDepotNM);
  ISuperObject qDataRows = ISuperObject::Array();
  ISuperObject qQryData = ISuperObject::Object();
  TUnit FUnit;
};
