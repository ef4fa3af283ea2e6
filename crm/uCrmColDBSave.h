#pragma once
// TCrmColDBSave (route "CrmColDBSave"): the local half of the custom-field
// save, which goes to the server first.

#include "core/uBaseDBRoute.h"

class TCrmColDBSave : public TBaseDBRoute {
public:
  // The server's answer (the stored definition rows, with their ids) written
  // into diCrmFld as server rows; answers a copy of them. An answer that is
  // not an array of rows writes nothing and is refused.
  ISuperObject ExSave(const ISuperObject& pData, const ISuperObject& pDataS);
};
