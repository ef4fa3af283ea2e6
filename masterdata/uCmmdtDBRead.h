#pragma once
// TCmmdtDBRead (route "CmmdtDBRead"): reads of commodities, run locally.

#include <string>

#include "core/uBaseDBRoute.h"

class TCmmdtDBRead : public TBaseDBRoute {
public:
  // {"ID", "CustID"}: the commodity row (any company, any state) with "Inv"
  // (its stock rows in the valid depots of the company and book) and "Price"
  // (the company's valid last-price rows of the commodity, of that customer
  // when one is given, newest first); a null answer for an unknown id.
  ISuperObject ExReadTipRow(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ID"}: that commodity with "Value" (unit captions), "OName" (its name),
  // "ID" and "Name" (display name); a null answer for an unknown id.
  // {"Text", "Type", "IsIMEI"}: the valid commodities of the company and book
  // whose code, name, specification or mnemonic contains the text, of that
  // category, without tracked ones unless "IsIMEI"; each row with "c_Units"
  // as unit captions, "c_Type" as category path and "c_Name" as display name.
  ISuperObject ExTipData(const ISuperObject& pData, const ISuperObject& pDataS);

  // The commodity is a service (c_Nature "服务"), which is never stocked.
  bool IsServerCm(const std::string& zCmID);
};
