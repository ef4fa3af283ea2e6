#pragma once
// One stock line written straight into the line table as a save leaves it
// (not audited), for the tests that post lines without going through a
// document request.

#include <cstdint>
#include <string>

#include "core/uSQLiteDB.h"
#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

namespace stockfx {

struct TStoredLine {
  std::string ID, Doc;   // sre_ID, sre_SRID
  int64_t Type = 0;      // sre_TypeID
  std::string Cm, Depot;
  double Num = 0;        // quantity in base units (also the costed quantity)
  double Amount = 0;     // amount (also the costed amount)
  int64_t Time = 0;      // the time key
  int CostAcc = 0;       // sre_CostAccID: 2 first-in first-out, else the moving average
  std::string SREID;     // the paired line (transfer, return source)
  std::string PurEID;    // the order line it delivers
  std::string IMEI;      // serial number
  int State = 1;
};

inline void PutStoredLine(const TStoredLine& l) {
  ISuperObject r = ISuperObject::Object();
  r.SetS("sre_ID", l.ID);
  r.SetS("sre_SRID", l.Doc);
  r.SetI("sre_TypeID", l.Type);
  r.SetS("sre_CmID", l.Cm);
  r.SetS("sre_DepotID", l.Depot);
  r.SetD("sre_Num", l.Num);
  r.SetD("sre_BNum", l.Num);
  r.SetD("sre_CostNum", l.Num);
  r.SetD("sre_Amount", l.Amount);
  r.SetD("sre_BAmount", l.Amount);
  r.SetD("sre_CostAmount", l.Amount);
  r.SetI("sre_Time", l.Time);
  r.SetI("sre_CostAccID", l.CostAcc);
  r.SetS("sre_SREID", l.SREID);
  r.SetS("sre_PurEID", l.PurEID);
  r.SetS("sre_IMEI", l.IMEI);
  r.SetI("State", l.State);
  SQLiteDB->Ignore(diSRE, r);
}

}  // namespace stockfx
