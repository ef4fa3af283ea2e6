/*
 * Reads a depot's opening lines into rows fit for the grid, keeps quantity, price and amount in
 * step during edits, and turns the rows into one stock document for saving. ToInitData also stores
 * what each line held when read, and SaveRequest needs these figures to tell a line just set to 0
 * from one that was already empty. The edit setters change the row objects in place, so
 * SaveRequest and the total see an edit at once.
 */
#include "masterdata/uInitInvC.h"

#include <cmath>
#include <cstdio>

#include "core/uColsCmmdt.h"
#include "core/uColsStock.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uInitDataRow.h"
#include "masterdata/uCustP.h"
#include "masterdata/uDepots.h"
#include "masterdata/uMasterRead.h"
#include "shell/uUserMain.h"

namespace {

// A refusal because the server could not be reached.
bool IsOffline(const ISuperObject& zAnswer) {
  // An answer without "Result", or with a true one, does not count as offline. A refusal for
  // another reason does not either, so it is not hidden by a local read.
  if (!zAnswer.IsObject() || !zAnswer.Has("Result") || TJons::BV(zAnswer, "Result")) return false;
  const std::string mess = TJons::S(zAnswer, "ResultMess");
  return mess == cMsgNoCloud || mess == cMsgConnFail || mess == cMsgServerErr;
}

}  // namespace

TInitInvC::TInitInvC() : qSreData(ISuperObject::Object()), qDataRows(ISuperObject::Array()) {}

bool TInitInvC::ToInitData(const std::string& zDepotID) {
  // Emptied before the checks below, so that a failed read cannot leave the rows of another depot
  // behind.
  qDataRows = ISuperObject::Array();
  qSreData = ISuperObject::Object();
  if (zDepotID.empty()) return false;
  qDepotID = zDepotID;
  ISuperObject req = ISuperObject::Object();
  req.SetS("DepotID", zDepotID);
  req.SetI("AccPer", UserMain ? UserMain->B_PerNow() : 0);
  ISuperObject answer = DataPostEx.Exe("DepotDBSave", "ExInitList", req, true);
  // no server: what this client holds
  if (IsOffline(answer)) answer = DataPostEx.Exe("DepotDBSave", "ExInitList", req);
  if (!TJons::IsValid(answer) || !answer.IsObject()) return false;
  if (answer.O("Sr").IsObject()) qSreData = answer.O("Sr");
  for (const ISuperObject& row : TJons::Arr(answer.O("SrE"))) {
    if (!row.IsObject()) continue;
    if (TJons::S(row, col::sre_Unit).empty()) row.SetS(col::sre_Unit, TJons::S(row, col::c_UnitIn));
    if (TJons::S(row, col::sre_Unit).empty()) row.SetS(col::sre_Unit, TJons::S(row, col::c_UnitBase));
    row.SetS("CName", GetCmmdtNM(row, false));
    const double num = TFun::RoundFloatEx(TJons::DV(row, col::sre_Num), 6);
    const double amount = TFun::RoundFloatEx(TJons::DV(row, col::sre_Amount), 2);
    row.SetD(col::sre_Num, num);
    row.SetD(col::sre_Amount, amount);
    // what the line holds now: a line set to 0 is sent voided with it
    row.SetD("ReadNum", num);
    row.SetD("ReadAmount", amount);
    // The price is derived and rounded, but the amount read is kept. 3 pieces for 10.00 give a
    // price of 3.33 while the amount stays 10.00; the first edit of quantity or price recounts it,
    // here to 9.99 for 3 pieces. A zero quantity gives price 0 instead of a division by zero.
    row.SetD("Pri", TFun::EqualFloat(num, 0) == 0 ? 0 : TFun::RoundFloatEx(amount / num, 2));
    // qUnit is reused for all rows, so the names of this row must be set before its captions and
    // count are asked for. A row without "Units" offers just its own unit and cannot be switched.
    qUnit.SetUnitName(TJons::S(row, col::sre_Units));
    row.SetS(col::c_UnitList,
             TJons::S(row, col::sre_Units).empty() ? TJons::S(row, col::sre_Unit) : qUnit.UnitCaptions());
    row.SetB("IsUnitSel", !TJons::S(row, col::sre_Units).empty() && qUnit.UnitCount() > 1);
    qDataRows.Add(row);
  }
  return true;
}

ISuperObject TInitInvC::Row(int zIdx) const {
  // The negative test comes before the cast, which would turn -1 into a huge index. A nil object
  // stands for an index out of range.
  if (zIdx < 0 || static_cast<size_t>(zIdx) >= qDataRows.Length()) return ISuperObject();
  return qDataRows.At(static_cast<size_t>(zIdx));
}

void TInitInvC::Recount(const ISuperObject& zRow) {
  zRow.SetD(col::sre_Amount, TFun::RoundFloatEx(TJons::DV(zRow, col::sre_Num) * TJons::DV(zRow, "Pri"), 2));
}

// Stores the cleaned figure and recounts the amount at once, so 12 at 2.50 gives 30.00. With an
// index out of range nothing is stored, yet the cleaned figure is still returned.
double TInitInvC::SetFigure(int zIdx, const char* zKey, const std::string& zText, int zDecimals) {
  const double v = NotNegative(zText, zDecimals);
  if (ISuperObject row = Row(zIdx)) {
    row.SetD(zKey, v);
    Recount(row);
  }
  return v;
}

double TInitInvC::SetNum(int zIdx, const std::string& zText) { return SetFigure(zIdx, col::sre_Num, zText, 6); }
double TInitInvC::SetPri(int zIdx, const std::string& zText) { return SetFigure(zIdx, "Pri", zText, 2); }

bool TInitInvC::SetUnit(int zIdx, const std::string& zUnit) {
  ISuperObject row = Row(zIdx);
  if (!row || !TJons::BV(row, "IsUnitSel")) return false;
  // The name must match an entry of the list exactly. Quantity, price and amount are left alone;
  // conversion to the base unit waits until SaveRequest.
  for (const std::string& u : TFun::StrToList(TJons::S(row, col::c_UnitList), ','))
    if (u == zUnit) {
      row.SetS(col::sre_Unit, zUnit);
      return true;
    }
  return false;
}

ISuperObject TInitInvC::SaveRequest() const {
  const std::string depotNM = Depots ? Depots->GetIDToName(qDepotID) : std::string();
  const std::string date = UserMain ? TFun::DateToStrA(UserMain->B_MinDate()) : TodayText();
  ISuperObject sr;
  NewRowSR(sr, 191);
  // The depot's id serves as the document's id and links the lines to it below, so a repeated save
  // names the same document.
  sr.SetS(col::sr_ID, qDepotID);
  sr.SetS(col::sr_Code, kDocCode);
  sr.SetS(col::sr_Date, date);
  sr.SetS(col::sr_DepotID, qDepotID);
  sr.SetS(col::sr_DepotNM, depotNM);
  sr.SetS(col::sr_Node, "");
  sr.SetS(col::sr_CustID, "");
  sr.SetS(col::sr_CustNM, "");
  if (UserMain) {
    sr.SetS(col::sr_GuyID, UserMain->U_ID());
    sr.SetS(col::sr_GuyNM, UserMain->U_Name());
  }
  sr.SetI(col::sr_Auditing, 1);
  ISuperObject lines = ISuperObject::Array();
  TUnit unit;
  for (const ISuperObject& row : qDataRows) {
    const double num = TJons::DV(row, col::sre_Num);
    const std::string lineID = TJons::S(row, col::sre_ID);
    // a commodity without a line is sent only with a quantity; a line is
    // always sent, so that one set to 0 is voided
    if (lineID.empty() && !(num > 0)) continue;
    const bool voided = !(num > 0);
    // a voided line keeps the figures it had (the save takes no empty line);
    // one already voided is left as it is
    if (voided && !(TJons::DV(row, "ReadNum") > 0)) continue;
    ISuperObject e;
    NewRowSRE(e);
    // An id made here is not written back to the row, so two requests built from the same new row
    // carry different line ids.
    e.SetS(col::sre_ID, lineID.empty() ? NewRecordID() : lineID);
    e.SetS(col::sre_SRID, qDepotID);
    e.SetI(col::sre_TypeID, 191);
    e.SetS(col::sre_Time, date);
    e.SetS(col::sre_CmID, TJons::S(row, col::sre_CmID));
    e.SetS(col::sre_Unit, TJons::S(row, col::sre_Unit));
    e.SetS(col::sre_Units, TJons::S(row, col::sre_Units));
    e.SetS(col::sre_UnitList, TJons::S(row, col::c_UnitList));
    e.SetD(col::sre_Price, TJons::DV(row, "Pri"));
    const double lineNum = voided ? TJons::DV(row, "ReadNum") : num;
    const double amount = voided ? TJons::DV(row, "ReadAmount") : TJons::DV(row, col::sre_Amount);
    e.SetD(col::sre_Num, lineNum);
    e.SetD(col::sre_Amount, amount);
    e.SetS(col::sre_DepotID, qDepotID);
    e.SetS(col::sre_Depot, depotNM);
    // A row without "Units" is converted by its single unit name. The names must be set before the
    // conversion in the next statement.
    unit.SetUnitName(TJons::S(row, col::sre_Units).empty() ? TJons::S(row, col::sre_Unit)
                                                           : TJons::S(row, col::sre_Units));
    const double bNum = unit.CnvNumberToBase(TJons::S(row, col::sre_Unit), lineNum);
    // The base price comes from the amount, not from "Pri", so that the amount stays the same in
    // both units. With a box of 12 pieces, 2 boxes for 60.00 become 24 pieces at 2.5. Ten decimals
    // keep the loss small when the division does not come out even.
    const double bPrice = TFun::EqualFloat(bNum, 0) == 0 ? 0 : TFun::Divided(amount, bNum, 10);
    e.SetD(col::sre_BNum, bNum);
    e.SetD(col::sre_BPrice, bPrice);
    e.SetD(col::sre_BAmount, amount);
    // The cost figures are the base figures, as opening stock is entered at its own cost.
    e.SetD(col::sre_CostNum, bNum);
    e.SetD(col::sre_CostPrice, bPrice);
    e.SetD(col::sre_CostAmount, amount);
    const int64_t cost = TJons::IV(row, col::sre_CostAccID);
    e.SetI(col::sre_CostAccID, UserMain ? UserMain->GetCostAccID(cost) : (cost == 0 ? 1 : cost));
    e.SetI("State", voided ? 0 : 1);
    lines.Add(e);
  }
  ISuperObject req = ISuperObject::Object();
  req.SetO("SR", sr);
  req.SetO("SRE", lines);
  req.SetO("SRF", ISuperObject::Object());
  req.SetO("SRFE", ISuperObject::Array());
  req.SetI("IsAudit", 1);
  return req;
}

bool TInitInvC::SaveData() {
  ISuperObject req = SaveRequest();
  // Checked on the finished request, since rows may exist without one of them qualifying as a
  // line.
  if (req.O("SRE").Length() == 0) {
    TJons::ShowTip("没有可保存的数据！请输入有效的期初数量及金额..");
    return false;
  }
  ISuperObject answer = DataPostEx.Save("InvDBSave", "ExSave", req);
  // A failed save returns without a tip from here and leaves the rows as edited.
  if (!TJons::IsValid(answer)) return false;
  TJons::ShowTip("设置成功！");
  return true;
}

std::string TInitInvC::GetSumMenoy() const { return SumText("期初合计：", qDataRows, col::sre_Amount); }
