/*
 * Turns a counted stock-check sheet into the request of its gain or loss document. IcToInv joins
 * the header from IcToSR with the lines from IcToSRE, and the record type alone decides which side
 * of the differences is taken, so one sheet yields both documents in two calls. Gain lines without
 * a price are then valued at current cost.
 */
#include "stock/uIcToInv.h"

#include "core/uColsCmmdt.h"
#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "core/uInitDataRow.h"
#include "core/uRequestKeys.h"
#include "core/uUserContext.h"
#include "masterdata/uCustP.h"
#include "stock/uInvSrE.h"
#include "stock/uRecTypes.h"
#include "stock/uToInvEdit.h"

ISuperObject IcToSR(const ISuperObject& pIC, int zTypeID) {
  ISuperObject sr;
  NewRowSR(sr, zTypeID);
  sr.SetI(col::sr_TypeID, zTypeID);
  sr.SetS(col::sr_PdID, TJons::S(pIC, "ic_ID"));
  TUserContext* c = UserMainCtx();
  sr.SetS(col::sr_Code, c ? c->GetCode(zTypeID) : std::string());
  sr.SetS(col::sr_Date, TJons::S(pIC, "ic_Date"));
  sr.SetS(col::sr_DepotID, TJons::S(pIC, "ic_DepotID"));
  sr.SetS(col::sr_DepotNM, TJons::S(pIC, "ic_DepotNM"));
  sr.SetS(col::sr_GuyID, TJons::S(pIC, "ic_GuyID"));
  return sr;
}

namespace {

// A gain comes in at the commodity's last purchase price; without one it
// would come in at 0.00 and lower the cost of all its stock, so it takes the
// commodity's current cost: in its depot, else over all depots. The line is
// in the base unit, as the cost is.
void PriceGainAtCost(const ISuperObject& zLine, const std::string& zDepotID) {
  // A line that already has a price keeps it; only zero within the tolerance goes on.
  if (TFun::EqualFloat(TJons::DV(zLine, col::sre_Price), 0) != 0) return;
  const ISuperObject inv = TJons::Arr(zLine.O("InvData"));
  double cost = GetInvPrice(inv, zDepotID);
  if (TFun::EqualFloat(cost, 0) <= 0) cost = GetInvPrice(inv, "");
  // With no positive cost in the depot or overall, the line stays at price 0.
  if (TFun::EqualFloat(cost, 0) <= 0) return;
  zLine.SetD(col::sre_Price, cost);
  // The amount was worked out with the old price of 0, so it has to follow the new one.
  TInvSrE::PriceTimesNum(zLine);
}

}  // namespace

ISuperObject IcToSRE(const ISuperObject& pICE, int zTypeID, const std::string& zDepotID, const std::string& zDepotNM) {
  const int sign = zTypeID == rectype::kCheckGain ? 1 : -1;
  ISuperObject lines = ISuperObject::Array();
  for (const ISuperObject& row : TJons::Arr(pICE)) {
    if (TJons::IV(row, "Chk") != 1) continue;  // only what was counted
    const double dff = TJons::DV(row, "ChkDff");
    // EqualFloat gives the sign of the difference. ChkDff 3 gives 1 and fits only the gain
    // document, -2 gives -1 and fits only the loss, and 0 fits neither.
    if (TFun::EqualFloat(dff, 0) != sign) continue;
    std::string depot = TJons::S(row, "ice_DepotID");
    if (depot.empty()) depot = zDepotID;
    const std::string depotNM = TJons::S(row, "DepotNM").empty() ? zDepotNM : TJons::S(row, "DepotNM");
    ISuperObject line;
    // A row for which the line maker yields no line is dropped and the rest go on, so the document
    // can have fewer lines than the sheet has differences.
    if (!MakeInvLine(TJons::S(row, col::c_ID), dff, depot, depotNM, zTypeID, true, line)) continue;
    // Has to follow MakeInvLine, whose price and InvData it reads.
    if (sign > 0) PriceGainAtCost(line, depot);
    lines.Add(line);
  }
  return lines;
}

ISuperObject IcToInv(const ISuperObject& pData, int zTypeID) {
  const ISuperObject ic = pData.O("IC");
  ISuperObject doc = ISuperObject::Object();
  doc.SetO(reqkey::SR, IcToSR(ic, zTypeID));
  doc.SetO(reqkey::SRE,
           IcToSRE(pData.O("ICE"), zTypeID, TJons::S(ic, "ic_DepotID"), TJons::S(ic, "ic_DepotNM")));
  doc.SetO(reqkey::SRF, ISuperObject::Array());
  doc.SetO(reqkey::SRFE, ISuperObject::Array());
  doc.SetI("TypeID", zTypeID);
  return doc;
}

void IcToProfit(const ISuperObject& pData, ISuperObject& rResult) { rResult = IcToInv(pData, rectype::kCheckGain); }
void IcToDeficit(const ISuperObject& pData, ISuperObject& rResult) { rResult = IcToInv(pData, rectype::kCheckLoss); }
