#pragma once
// TToInvEdit: builds a new stock document of a given record type from a list
// of chosen commodities with quantities (the purchase-proposal pages open a
// purchase order this way). The depot of the document being built is kept in
// the record; one instance serves every caller.
//
// Input: {"DepotID", "DepotNM", "Data": rows with "Sel" (Boolean), "c_ID"
// (commodity) and "NumSumT" (quantity)}. Answer: the prepared document
// {"SR", "SRE", "SRF": [], "SRFE": [], "SRG", "TypeID"}. Each line is priced
// by the commodity fill and valued at its quantity (amount = quantity ×
// price); a commodity that cannot be read gives no line.

#include <string>

#include "core/uSuperObject.h"

// The one maker of a prepared document's line: a new line of record type
// zTypeID for the commodity zCmID, filled by the commodity fill (no partner,
// price type 0, the purchase side; in the base unit when zIsBaseUnit, else in
// the purchase unit) for the depot zDepotID, then the quantity |zNum|, the
// amount = quantity × price and the depot. False when the commodity cannot be
// read (the caller leaves the line out).
bool MakeInvLine(const std::string& zCmID, double zNum, const std::string& zDepotID, const std::string& zDepotNM,
                 int zTypeID, bool zIsBaseUnit, ISuperObject& rLine);

struct TToInvEdit {
  std::string qDepotID;
  std::string qDepotNM;

  ISuperObject GetInvData(const ISuperObject& pData, int zTypeID);
};

extern TToInvEdit ToInvEdit;
