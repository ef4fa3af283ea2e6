/*
 * Turns an answer of commodities with their open sale and purchase lines into proposal rows, and
 * the quantities entered there into a purchase order. Submit fetches the answer and ProcessRows
 * filters it, keeping each row's line count at the same index as the row. SetSel and SetNumSumT
 * later change single rows, which SumNum and ToInvEdit then read.
 */
#include "stock/uSaleToPurC.h"

#include <algorithm>
#include <vector>

#include "core/uColsCmmdt.h"
#include "core/uColsStock.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "stock/uProposalQuery.h"

TSaleToPurC::TSaleToPurC(int pTypeID) : TBaseLC(pTypeID) {}

bool TSaleToPurC::Submit(const ISuperObject& zQryData) {
  const ISuperObject ans = DataPostEx.Exe("SaleToPurDBRead", "ExReadList", zQryData);
  // Cleared before the check so that a refused answer leaves no counts beside the emptied rows.
  qRowLines.clear();
  if (!TJons::IsValid(ans) || !ans.IsArray()) {
    qDataRows = ISuperObject::Array();
    return false;
  }
  qDataRows = ProcessRows(ans, &qRowLines);
  qQryData = zQryData.IsObject() ? zQryData : ISuperObject::Object();
  return true;
}

ISuperObject TSaleToPurC::ProcessRows(const ISuperObject& zAnswer, std::vector<int>* zLines) {
  ISuperObject rows = ISuperObject::Array();
  if (zLines) zLines->clear();
  for (const ISuperObject& r : TJons::Arr(zAnswer)) {
    // Must run before the test below, since it computes the row's NumSumD.
    const int lines = ProcessRow(r);
    // half a base unit or less is not proposed
    if (TFun::EqualFloat(TJons::DV(r, "NumSumD"), 0.5) <= 0) continue;
    rows.Add(r);
    if (zLines) zLines->push_back(lines);
  }
  return rows;
}

int TSaleToPurC::ProcessRow(const ISuperObject& zRow) {
  const std::string units = TJons::S(zRow, col::c_Units);
  // The member is reused for every row, so a fresh TUnit keeps the previous commodity's units out.
  FUnit = TUnit();
  FUnit.SetUnitName(units.empty() ? TJons::S(zRow, col::c_UnitBase) : units);
  const std::string unit = proposal::PurchaseUnit(zRow);
  zRow.SetB("Sel", false);
  // one side's columns: code, type, dates, open quantities, net sum
  size_t lines = 1;
  auto side = [&](const char* zData, const char* zPre) {
    std::vector<std::string> code, name, date, arDate, num;
    double sum = 0;
    const ISuperObject entries = TJons::Arr(zRow.O(zData));
    lines = std::max<size_t>(lines, entries.Length());
    for (const ISuperObject& e : entries) {
      const double open = TJons::DV(e, col::sre_BNum);
      code.push_back(TJons::S(e, col::sr_Code));
      name.push_back(TJons::S(e, "re_Name"));
      date.push_back(TJons::S(e, col::sr_Date));
      arDate.push_back(TJons::S(e, col::sr_ArDate));
      num.push_back(FUnit.CnvBaseToNumD(unit, open, true));
      // A return lowers its side's sum: an order of 30 and a return order of 4 give 26, while the
      // return's own line still shows its open quantity without the sign change.
      sum += (TJons::IV(e, "re_Refund") < 0 ? -1 : 1) * open;
    }
    const std::string p = zPre;
    zRow.SetS(p + "Code", proposal::LinesCell(code, false));
    zRow.SetS(p + "Name", proposal::LinesCell(name, false));
    zRow.SetS(p + "Date", proposal::LinesCell(date, false));
    zRow.SetS(p + "ArDate", proposal::LinesCell(arDate, false));
    zRow.SetS(p + "Num", proposal::LinesCell(num, true));
    zRow.SetD(p + "NumSum", sum);
    return sum;
  };
  const double sale = side("SData", "S");
  const double purchase = side("PData", "P");
  const double inv = TJons::DV(zRow, "InvSum");
  zRow.SetS("CInvSum", FUnit.CnvBaseToNumD(unit, inv, true));
  // All three are in base units. Sales of 30 less stock of 8 and purchases of 10 leave 12 missing;
  // with a purchase unit of 5 that is 2.4, proposed as 3. A surplus gives 0.
  const double missing = std::max(sale - inv - purchase, 0.0);
  zRow.SetD("NumSumD", missing);
  zRow.SetD("CNumSumD", proposal::CeilWhole(FUnit.CnvBaseNumberTo(unit, missing)));
  zRow.SetD("NumSumT", 0);
  zRow.SetS("CUnit", unit);
  return static_cast<int>(lines);
}

double TSaleToPurC::SumNum() const {
  double sum = 0;
  for (const ISuperObject& r : TJons::Arr(qDataRows)) sum += TJons::DV(r, "NumSumT");
  return sum;
}

// Hands over the query kept by Submit, so the order goes with the query that produced the rows,
// even if the inputs have changed since.
bool TSaleToPurC::ToInvEdit(std::string& zMess) {
  return proposal::OpenPurchaseOrder(qQryData, qDataRows, SumNum(), cNothingToOrder, zMess);
}

void TSaleToPurC::SetSel(const ISuperObject& zRow, bool zSel) {
  zRow.SetB("Sel", zSel);
  zRow.SetD("NumSumT", zSel ? proposal::CeilWhole(TJons::DV(zRow, "CNumSumD")) : 0.0);
}

int TSaleToPurC::RowLines(const ISuperObject& zRow) {
  return static_cast<int>(std::max<size_t>({TJons::Arr(zRow.O("SData")).Length(), TJons::Arr(zRow.O("PData")).Length(), 1}));
}

// The typed number is stored without the rounding SetSel applies; 0 clears the tick.
void TSaleToPurC::SetNumSumT(const ISuperObject& zRow, double zNum) {
  zRow.SetD("NumSumT", zNum);
  zRow.SetB("Sel", TFun::EqualFloat(zNum, 0) > 0);
}
