#pragma once
// A counted stock-check sheet turned into the request of its gain document
// (104) or loss document (204), which the stock document editor opens as a
// prepared document (open type otChkToSr).
//
// Input: {"IC": the sheet header, "ICE": the count rows, "ICF": null}. Only
// counted rows (Chk 1) take part; a row goes to the gain side when its
// difference ChkDff is above 0, to the loss side when below (with the
// tolerance of TFun::EqualFloat). Each line comes from the shared line maker
// (MakeInvLine, stock/uToInvEdit): the commodity fill in the base unit at
// price type 0 on the purchase side, quantity |ChkDff|, amount = quantity ×
// price, the row's depot. The header names the sheet in sr_PdID; saving the
// document marks the sheet's side (stock/uSaveDB_Sr).

#include "core/uSuperObject.h"

// {"SR", "SRE", "SRF": [], "SRFE": [], "TypeID"} of record type zTypeID.
ISuperObject IcToInv(const ISuperObject& pData, int zTypeID);
void IcToProfit(const ISuperObject& pData, ISuperObject& rResult);
void IcToDeficit(const ISuperObject& pData, ISuperObject& rResult);
// The document header of a sheet header.
ISuperObject IcToSR(const ISuperObject& pIC, int zTypeID);
// The document lines of the count rows; zDepotID and zDepotNM serve a row
// that carries no depot of its own.
ISuperObject IcToSRE(const ISuperObject& pICE, int zTypeID, const std::string& zDepotID = "",
                     const std::string& zDepotNM = "");
