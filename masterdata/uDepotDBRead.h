#pragma once
// TDepotDBRead (route "DepotDBRead"): reads of depots.

#include "core/uBaseDBRoute.h"

class TDepotDBRead : public TBaseDBRoute {
public:
  // Every depot of the company and the current book that is not deleted,
  // all columns plus "MngUser" (the manager's name) and "AffltNM" (the
  // branch's name), ordered by dp_ID.
  ISuperObject ExReadList(const ISuperObject& pData, const ISuperObject& pDataS);
};
