/*
 * Builds a new stock document from chosen rows. GetInvData settles the depot first, because each
 * line is stamped with it, then has MakeInvLine fill a line for each selected row and joins header
 * and lines. The depot stays in the shared ToInvEdit until the next call overwrites it.
 */
#include "stock/uToInvEdit.h"

#include <cmath>

#include "core/uColsCmmdt.h"
#include "core/uColsStock.h"
#include "core/uInitDataRow.h"
#include "core/uRequestKeys.h"
#include "core/uUserContext.h"
#include "masterdata/uCustP.h"
#include "masterdata/uDepots.h"
#include "stock/uInvSrE.h"

TToInvEdit ToInvEdit;

bool MakeInvLine(const std::string& zCmID, double zNum, const std::string& zDepotID, const std::string& zDepotNM,
                 int zTypeID, bool zIsBaseUnit, ISuperObject& rLine) {
  NewRowSRE(rLine);
  rLine.SetI(col::sre_TypeID, zTypeID);
  // On false, rLine already holds the new row's values, so the caller must drop it.
  if (!SetCmmdtToSrE(zCmID, zDepotID, "", rLine, 0, zIsBaseUnit, false)) return false;
  // The sign is dropped, and the quantity must be set before the amount is worked out: -5 at price
  // 12 gives 5 and 60.
  rLine.SetD(col::sre_Num, std::fabs(zNum));
  // the line is worth its quantity, not the one unit of the fill
  TInvSrE::PriceTimesNum(rLine);
  rLine.SetS(col::sre_DepotID, zDepotID);
  rLine.SetS(col::sre_Depot, zDepotNM);
  return true;
}

ISuperObject TToInvEdit::GetInvData(const ISuperObject& pData, int zTypeID) {
  ISuperObject sr;
  NewRowSR(sr, zTypeID);
  sr.SetI(col::sr_TypeID, zTypeID);
  const std::string depotID = TJons::S(pData, "DepotID");
  // A depot name without an ID is ignored; ID and name then both come from the defaults.
  if (!depotID.empty()) {
    qDepotID = depotID;
    qDepotNM = TJons::S(pData, "DepotNM");
  } else {
    qDepotID = Depots ? Depots->Def_ID() : TJons::S(sr, col::sr_DepotID);
    qDepotNM = Depots ? Depots->Def_Name() : TJons::S(sr, col::sr_DepotNM);
  }
  sr.SetS(col::sr_DepotID, qDepotID);
  sr.SetS(col::sr_DepotNM, qDepotNM);

  ISuperObject lines = ISuperObject::Array();
  for (const ISuperObject& row : TJons::Arr(pData.O("Data"))) {
    if (!TJons::BV(row, "Sel")) continue;
    ISuperObject line;
    if (!MakeInvLine(TJons::S(row, col::c_ID), TJons::DV(row, "NumSumT"), qDepotID, qDepotNM, zTypeID, false, line))
      continue;
    lines.Add(line);
  }

  ISuperObject doc = ISuperObject::Object();
  doc.SetO(reqkey::SR, sr);
  doc.SetO(reqkey::SRE, lines);
  doc.SetO(reqkey::SRF, ISuperObject::Array());
  doc.SetO(reqkey::SRFE, ISuperObject::Array());
  TUserContext* c = UserMainCtx();
  ISuperObject srg;
  // Without a user context the row is made for an empty user ID.
  NewRowSRG(c ? c->U_ID() : std::string(), srg);
  doc.SetO("SRG", srg);
  doc.SetI("TypeID", zTypeID);
  return doc;
}
