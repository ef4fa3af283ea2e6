#pragma once
// TCustDBSave (route "CustDBSave"): local changes of partners' delivery
// addresses, uploaded by the next synchronisation.

#include "core/uBaseDBRoute.h"

class TCustDBSave : public TBaseDBRoute {
public:
  // Writes one address row (insert or update by ca_ID; a row without an id
  // gets a new one).
  ISuperObject ExLogstSave(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ID": address}: the address is deleted (State 0).
  ISuperObject ExLogstDel(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ID": address, "CnID": partner}: that address becomes the partner's only
  // default.
  ISuperObject ExLogstSaveDef(const ISuperObject& pData, const ISuperObject& pDataS);
};
