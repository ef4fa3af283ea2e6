#pragma once
// TDepotDBRead (route "DepotDBRead"): reads of depots, bins and the bins of
// stock rows, run locally.

#include "core/uBaseDBRoute.h"

class TDepotDBRead : public TBaseDBRoute {
public:
  // Every depot of the company and the current book that is not deleted,
  // all columns plus "MngUser" (the manager's name) and "AffltNM" (the
  // branch's name), ordered by dp_ID.
  ISuperObject ExReadList(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"dp_ID"}: every column of that depot of the company; null when none.
  ISuperObject ExReadRow(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ID": depot id}: one row per valid commodity of the company and the
  // current book (main rows and variants) with the bin of its stock row in
  // that depot: "c_ID", "DepotNM", "CmCD", c_Name, "CmSpec", c_PrName,
  // c_PrValue, c_Units, "OldPos" (empty without a stock row); by code and
  // name. An id that is not hexadecimal stops the read.
  ISuperObject ExReadPos(const ISuperObject& pData, const ISuperObject& pDataS);
  // Every column of the bin rows of the company and the current book that
  // are not deleted.
  ISuperObject ExReadPList(const ISuperObject& pData, const ISuperObject& pDataS);
};
