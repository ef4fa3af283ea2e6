#include "stock/uToInvEdit.h"

#include <cmath>

#include "core/uInitDataRow.h"
#include "core/uRequestKeys.h"
#include "core/uUserContext.h"
#include "masterdata/uCustP.h"
#include "masterdata/uDepots.h"
#include "stock/uInvSrE.h"

TToInvEdit ToInvEdit;

ISuperObject TToInvEdit::GetInvData(const ISuperObject& pData, int zTypeID) {
  ISuperObject sr;
  NewRowSR(sr, zTypeID);
  sr.SetI("sr_TypeID", zTypeID);
  const std::string depotID = TJons::S(pData, "DepotID");
  if (!depotID.empty()) {
    qDepotID = depotID;
    qDepotNM = TJons::S(pData, "DepotNM");
  } else {
    qDepotID = Depots ? Depots->Def_ID() : TJons::S(sr, "sr_DepotID");
    qDepotNM = Depots ? Depots->Def_Name() : TJons::S(sr, "sr_DepotNM");
  }
  sr.SetS("sr_DepotID", qDepotID);
  sr.SetS("sr_DepotNM", qDepotNM);

  ISuperObject lines = ISuperObject::Array();
  for (const ISuperObject& row : TJons::Arr(pData.O("Data"))) {
    if (!TJons::BV(row, "Sel")) continue;
    ISuperObject line;
    NewRowSRE(line);
    line.SetI("sre_TypeID", zTypeID);
    if (!SetCmmdtToSrE(TJons::S(row, "c_ID"), qDepotID, "", line, 0, false, false)) continue;
    const double num = std::fabs(TJons::DV(row, "NumSumT"));
    line.SetD("sre_Num", num);
    // the line is worth its quantity, not the one unit of the fill
    TInvSrE::PriceTimesNum(line);
    line.SetS("sre_DepotID", qDepotID);
    line.SetS("sre_Depot", qDepotNM);
    lines.Add(line);
  }

  ISuperObject doc = ISuperObject::Object();
  doc.SetO(reqkey::SR, sr);
  doc.SetO(reqkey::SRE, lines);
  doc.SetO(reqkey::SRF, ISuperObject::Array());
  doc.SetO(reqkey::SRFE, ISuperObject::Array());
  TUserContext* c = UserMainCtx();
  ISuperObject srg;
  NewRowSRG(c ? c->U_ID() : std::string(), srg);
  doc.SetO("SRG", srg);
  doc.SetI("TypeID", zTypeID);
  return doc;
}
