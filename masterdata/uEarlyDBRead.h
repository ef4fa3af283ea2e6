#pragma once
// TEarlyDBRead (route "EarlyDBRead"): what the set-up and the company page
// read locally.

#include "core/uBaseDBRoute.h"

class TEarlyDBRead : public TBaseDBRoute {
public:
  // The company's information row (diNeInfo); null when there is none.
  ISuperObject EnInfo(const ISuperObject& pData, const ISuperObject& pDataS);
};
