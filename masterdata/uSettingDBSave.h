#pragma once
// TSettingDBSave (route "SettingDBSave"): saves of the settings lists. The
// callers send them to the server first; each operation writes the rows the
// server answered into the local table as server rows and answers them
// without the rows whose State is 0.

#include "core/uBaseDBRoute.h"

class TSettingDBSave : public TBaseDBRoute {
public:
  ISuperObject EditAfflt(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject EditBooks(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject EditDepotPos(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject EditFnAcc(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject EditSbjType(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject EditType(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject EditUnit(const ISuperObject& pData, const ISuperObject& pDataS);
  // The server's answer unchanged (clearing of operating data).
  ISuperObject ClearData(const ISuperObject& pData, const ISuperObject& pDataS);
};
