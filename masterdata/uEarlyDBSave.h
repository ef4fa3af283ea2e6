#pragma once
// TEarlyDBSave (route "EarlyDBSave"): the saves of the set-up and of the
// company page. The callers send them to the server first; each writes the
// server's answer locally as server rows (not uploaded again).

#include "core/uBaseDBRoute.h"

class TEarlyDBSave : public TBaseDBRoute {
public:
  // The server's information row into diNeInfo; answers the stored row of
  // the company.
  ISuperObject EnInfo(const ISuperObject& pData, const ISuperObject& pDataS);
};
