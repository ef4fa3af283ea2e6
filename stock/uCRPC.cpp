/*
 * Works out how much of each commodity to order and keeps the result for the purchase order.
 * Submit replaces rows and query together, and ToInvEdit uses that pair, so the order follows the
 * query the rows came from, not later changes in the boxes. Answer rows are changed in place.
 */
#include "stock/uCRPC.h"

#include "core/uColsCmmdt.h"
#include "core/uColsStock.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "masterdata/uCustP.h"
#include "stock/uProposalQuery.h"

TCRPC::TCRPC(int pTypeID) : TBaseLC(pTypeID) {}

bool TCRPC::Submit(const ISuperObject& zQryData) {
  const ISuperObject ans = DataPostEx.Exe("CRPDBRead", "ExReadList", zQryData);
  if (!TJons::IsValid(ans) || !ans.IsArray()) return false;
  qDataRows = ProcessRows(ans, TJons::S(zQryData, "DepotNM"));
  qQryData = zQryData.IsObject() ? zQryData : ISuperObject::Object();
  return true;
}

ISuperObject TCRPC::ProcessRows(const ISuperObject& zAnswer, const std::string& zDepotNM) {
  ISuperObject rows = ISuperObject::Array();
  for (const ISuperObject& r : TJons::Arr(zAnswer)) {
    ProcessRow(r, zDepotNM);
    if (TFun::EqualFloat(TJons::DV(r, "NumSumT"), 0) != 0) rows.Add(r);
  }
  return rows;
}

void TCRPC::ProcessRow(const ISuperObject& zRow, const std::string& zDepotNM) {
  zRow.SetS("DepotNM", zDepotNM);
  zRow.SetS(col::c_Name, GetCmmdtNM(zRow, false));
  zRow.SetB("Sel", false);
  const std::string units = TJons::S(zRow, col::c_Units);
  const std::string base = TJons::S(zRow, col::c_UnitBase);
  // A fresh unit object keeps the former row's units out of this one.
  FUnit = TUnit();
  FUnit.SetUnitName(units.empty() ? base : units);
  const std::string unit = proposal::PurchaseUnit(zRow);
  zRow.SetS(col::c_UnitIn, unit);
  // Minimum 10, open sales 5, stock 8 and open purchases 4 give 3 to order; with stock 20 the
  // result is -9, which becomes 0, and ProcessRows drops the row.
  double num = TJons::DV(zRow, col::i_Min) + TJons::DV(zRow, col::i_SellNum) - TJons::DV(zRow, col::i_Num) -
               TJons::DV(zRow, col::i_OderNum);
  if (TFun::EqualFloat(num, 0) <= 0) num = 0;
  // Rounding follows the conversion: with a purchase unit of 12, 30 base units become 2.5 and then
  // 3.
  if (unit != base) num = proposal::CeilWhole(FUnit.CnvBaseNumberTo(unit, num));
  zRow.SetD("NumSumT", num);
  for (const char* k : {"Num", "OderNum", "SellNum", "Min"})
    zRow.SetS(std::string("s_") + k, FUnit.CnvBaseToNumD(unit, TJons::DV(zRow, std::string("i_") + k), true));
}

double TCRPC::SelSum() const {
  double sum = 0;
  for (const ISuperObject& r : TJons::Arr(qDataRows))
    if (TJons::BV(r, "Sel")) sum += TJons::DV(r, "NumSumT");
  return sum;
}

bool TCRPC::ToInvEdit(std::string& zMess) {
  return proposal::OpenPurchaseOrder(qQryData, qDataRows, SelSum(), cNothingSelected, zMess);
}
