#pragma once
// TCmmdtDBRead (route "CmmdtDBRead"): reads of commodities, run locally.

#include <string>
#include <vector>

#include "core/uBaseDBRoute.h"

// The stock rows (every column of the balance table, ids as hexadecimal
// text) of the commodities in the valid depots of the company and book, in
// the order the table holds them: a commodity tip's and a document line's
// "InvData". None for an empty list.
ISuperObject CmmdtInvRows(const std::vector<std::string>& zCmIDs);

class TCmmdtDBRead : public TBaseDBRoute {
public:
  // One row per commodity code of the company and book that is not deleted
  // {c_ID, c_PID, c_MCode, c_Name, c_BarCode}, by code; null when none.
  ISuperObject ExCodeList(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ID": a commodity (may be empty), "BarCodes": array of bar codes}: the
  // valid main and variant rows of the company and book, other than that
  // commodity's own, that carry one of the bar codes {c_ID, c_PID, c_MCode,
  // c_Name, c_BarCode}.
  ISuperObject ExBarCodeList(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ProNames": comma list}: per named property of the company
  // {"ct_Name", "List": comma list of its values}.
  ISuperObject ExProItem(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"CmTypeID", "c_Brand", "c_DIM", "c_Tag", "SelID", "c_Name"}:
  // {"CData": commodity rows with "DIM" and "Brand" names, "TData": category
  // rows}; main rows only unless SelID is 2 or more.
  ISuperObject ExReadList(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ID"}: {"Data": the main row with c_BrandNM, c_DIMNM and c_TypeNM,
  // "Pro": its variants (any state), "CodeList": as ExCodeList}; with
  // "NoCodeList" true the code list is neither read nor answered.
  ISuperObject ExReadRow(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ID", "CustID"}: the commodity row (any company, any state) with "Inv"
  // (its stock rows in the valid depots of the company and book) and "Price"
  // (the company's valid last-price rows of the commodity, of that customer
  // when one is given, newest first); a null answer for an unknown id.
  ISuperObject ExReadTipRow(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ID"}: that commodity with "Value" (unit captions), "OName" (its name),
  // "ID" and "Name" (display name); a null answer for an unknown id.
  // {"Text", "Type", "IsIMEI"}: the valid commodities of the company and book
  // whose code, name, model text (c_Spec) or mnemonic contains the text, of that
  // category, without tracked ones unless "IsIMEI"; each row with "c_Units"
  // as unit captions, "c_Type" as category path and "c_Name" as display name.
  ISuperObject ExTipData(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"Text", "IsIMEI"}: the commodities a scanned or typed code names, as
  // ExTipData answers them: the valid main and variant rows whose bar code is
  // the text; without one, the main rows whose code is the text; without
  // one, those whose mnemonic is the text (letter case aside, blanks around
  // the text dropped). Tracked ones only with "IsIMEI". An empty array when
  // nothing matches.
  ISuperObject ExScanCode(const ISuperObject& pData, const ISuperObject& pDataS);

  // The commodity is a service (c_Nature "服务"), which is never stocked.
  bool IsServerCm(const std::string& zCmID);
};
