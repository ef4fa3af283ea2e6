#pragma once
// TCrmDBSave (route "CrmDBSave"): the local half of the resource saves that
// go to the server first.

#include "core/uBaseDBRoute.h"

class TCrmDBSave : public TBaseDBRoute {
public:
  // The resource import: the server's answer parts "C" (resource rows) and
  // "T" (new dictionary entries) written as server rows in one transaction;
  // "Result" true.
  ISuperObject ExBatImport(const ISuperObject& pData, const ISuperObject& pDataS);
};
