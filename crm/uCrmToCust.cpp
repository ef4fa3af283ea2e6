/*
 * Translates between a resource row and a partner record through one table of column pairs, read
 * in either direction. The ids, the custom slots and the state are copied outside that table.
 * UpdateCrmByCust uses the partner-to-resource direction to bring an existing resource row in line
 * with its partner, inside the transaction of its caller.
 */
#include "crm/uCrmToCust.h"

#include <string>

#include "core/uColsContact.h"
#include "core/uColsCrm.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"

namespace {

// One shared column under both names; IsInt picks whether it is copied as a number or as text, in
// both directions.
struct TPair {
  const char* Crm;
  const char* Cust;
  bool IsInt;
};

// The shared columns (the ids and the custom slots are handled apart).
const TPair kPairs[] = {
    {col::crn_Name, col::cn_Name, false},
    {col::crn_Abbr, col::cn_Abbr, false},
    {col::crn_CoName, col::cn_CoName, false},
    {col::crn_Sex, col::cn_Sex, false},
    {col::crn_UserID, col::cne_UserID, false},
    {col::crn_LevelID, col::cne_LevelID, false},
    {col::crn_Source, col::cne_Source, false},
    {col::crn_TlpNum, col::cne_TlpNum, false},
    {col::crn_PhnNum, col::cne_PhnNum, false},
    {col::crn_WeChat, col::cne_WeChat, false},
    {col::crn_Prv, col::cne_Prv, false},
    {col::crn_City, col::cne_City, false},
    {col::crn_Adr, col::cne_Adr, false},
    {col::crn_LTime, col::cne_LTime, false},
    {col::crn_CTime, col::cne_CTime, false},
    {col::crn_CCount, col::cne_CCount, true},
    {col::crn_CTimeAvgLen, col::cne_CTimeAvgLen, true},
};
// Counts slots, not the highest number: 13 gives the suffixes 0 to 12, so the last pair is
// "crn_C_12" and "cne_C_12".
constexpr int kSlots = 13;  // custom slots 0 to 12

void Copy(const ISuperObject& zFrom, const char* zFromKey, const ISuperObject& zTo, const char* zToKey,
          bool IsInt) {
  // Absence and emptiness differ here: a missing member leaves the target without the column,
  // while a member holding "" is copied and clears it.
  if (!zFrom.Has(zFromKey)) return;
  if (IsInt)
    zTo.SetI(zToKey, TJons::IV(zFrom, zFromKey));
  else
    zTo.SetS(zToKey, TJons::S(zFrom, zFromKey));
}

void CopySlots(const ISuperObject& zFrom, const std::string& zFromPrefix, const ISuperObject& zTo,
               const std::string& zToPrefix) {
  for (int n = 0; n < kSlots; ++n) {
    const std::string from = zFromPrefix + std::to_string(n), to = zToPrefix + std::to_string(n);
    Copy(zFrom, from.c_str(), zTo, to.c_str(), false);
  }
}

}  // namespace

ISuperObject CrmToCust(const ISuperObject& zCrm) {
  ISuperObject cust = ISuperObject::Object();
  if (!TJons::IsJson(zCrm)) return cust;
  Copy(zCrm, col::crn_ID, cust, col::cn_ID, false);
  // The partner's two tables each have their own id column, and both take the resource's id.
  Copy(zCrm, col::crn_ID, cust, col::cne_ID, false);
  for (const TPair& p : kPairs) Copy(zCrm, p.Crm, cust, p.Cust, p.IsInt);
  CopySlots(zCrm, "crn_C_", cust, "cne_C_");
  Copy(zCrm, "State", cust, "State", true);
  // Only a first conversion gets the defaults. With crn_IsCust 1 they are left out, so the
  // partner's type, price type and cne_ZTime are not reset.
  if (TJons::IV(zCrm, col::crn_IsCust) == 0) {
    cust.SetS(col::cn_UserID, "");
    cust.SetI(col::cn_IsCust, 1);
    cust.SetI(col::cn_IsSupp, 0);
    cust.SetI(col::cn_IsUser, 0);
    cust.SetS(col::cn_TypeID, "");
    cust.SetI(col::cn_PriceTp, 1);
    cust.SetS(col::cn_InvInfo, "");
    cust.SetS(col::cne_ZTime, TodayText());
  }
  return cust;
}

ISuperObject CustToCrm(const ISuperObject& zCust) {
  ISuperObject crm = ISuperObject::Object();
  if (!TJons::IsJson(zCust)) return crm;
  Copy(zCust, col::cn_ID, crm, col::crn_ID, false);
  // Runs after the cn_ID copy so that cne_ID overwrites it when both are there.
  Copy(zCust, col::cne_ID, crm, col::crn_ID, false);
  for (const TPair& p : kPairs) Copy(zCust, p.Cust, crm, p.Crm, p.IsInt);
  CopySlots(zCust, "cne_C_", crm, "crn_C_");
  return crm;
}

void UpdateCrmByCust(const ISuperObject& zCust) {
  // Checked before anything else, so a call outside a transaction is noticed even when there would
  // be nothing to write.
  RequireTransaction("UpdateCrmByCust");
  const std::string id = TJons::S(zCust, col::cn_ID);
  if (id.empty()) return;
  ISuperObject crm = CustToCrm(zCust);
  // The id already selects the row in the condition and must not be among the written columns. A
  // record with only cn_ID and cne_Adr thus updates crn_Adr alone.
  crm.Delete(col::crn_ID);
  // A record with none of the shared columns leaves nothing to set, so no update is sent.
  if (crm.Count() == 0) return;
  SQLiteDB->UpdateData(diCrmCust, "crn_ID = " + TSqlMerge::X(id), crm);
}
