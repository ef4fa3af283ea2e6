#include "stock/uInvAuditDBIO.h"

#include <algorithm>
#include <limits>

#include "core/uColsCmmdt.h"
#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "core/uInitDataRow.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uStrFun.h"
#include "core/uUserContext.h"
#include "stock/uCostSession.h"

namespace {

// Whether the commodity is costed per serial number; -1 when it is unknown.
int SerialOf(const std::string& cmID) {
  ISuperObject r =
      SQLiteDB->Query("SELECT c_FineID FROM " + TSqlMerge::T(diCmmdt) + " WHERE c_ID = ? LIMIT 1", {TSqlArg::Id(cmID)});
  if (r.Length() == 0) return -1;
  return r.At(0).I(col::c_FineID) == 2 ? 1 : 0;
}

}  // namespace

// ---------------------------------------------------------------------------

std::string TInvDBBase::GetInvID(const std::string& cmID, const std::string& depotID) {
  const std::string id = TJons::S(SQLiteDB->GetRowBy(diInv, "i_CmID = ? AND i_DepotID = ?",
                                                     {TSqlArg::Id(cmID), TSqlArg::Id(depotID)}, "HEX(i_ID) AS i_ID"),
                                  col::i_ID);
  if (!id.empty()) return id;
  ISuperObject row = ISuperObject::Object();
  NewRowInv(row);
  row.SetS(col::i_ID, NewRecordID());
  row.SetS(col::i_CmID, cmID);
  row.SetS(col::i_DepotID, depotID);
  SQLiteDB->Ignore(diInv, row);
  return row.S(col::i_ID);
}

int TInvDBBase::GetState(int state, int auditing) { return state == 1 && auditing != 1 ? 5 : state; }

std::string TInvCostKeyID::Text() const {
  std::string t = DepotID + "|" + CmID;
  if (Serial) t += "|" + IMEI;
  return t;
}

TInvCostKeyID TInvCostKeyID::FromText(const std::string& text) {
  TInvCostKeyID k;
  const size_t a = text.find('|');
  const size_t b = a == std::string::npos ? a : text.find('|', a + 1);
  k.DepotID = text.substr(0, a);
  if (a != std::string::npos) k.CmID = text.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
  if (b != std::string::npos) {
    k.Serial = true;
    k.IMEI = text.substr(b + 1);
  }
  return k;
}

TInvCostKeyID TInvAuditDBIOBase::KeyOf(const std::string& depotID, const std::string& cmID, const std::string& imei) {
  TInvCostKeyID k;
  k.DepotID = depotID;
  k.CmID = cmID;
  const int serial = SerialOf(cmID);
  // A commodity no longer on file keeps the partition its lines show.
  k.Serial = serial == 1 || (serial < 0 && !TFun::StrEmpty(imei));
  if (k.Serial) k.IMEI = imei;
  return k;
}


// ---------------------------------------------------------------------------

void TInvAuditDBIOBase::ReckonKeys(const std::vector<std::pair<TInvCostKeyID, int64_t>>& starts) {
  RequireTransaction("TInvAuditDBIOBase::ReckonKeys");
  FStats = {};
  TCostSession s(FStats);
  for (const auto& [k, from] : starts) s.Add(k.Text(), from);
  s.Run();
}

void TInvAuditDBIOBase::ReckonKey(const std::string& depotID, const std::string& cmID, const std::string& imei,
                                  int64_t fromTime, TCostMethod method) {
  if (TFun::StrEmpty(depotID) || TFun::StrEmpty(cmID))
    RaiseLogged("单据ID有误！", "明细" + FLineID + " 仓库" + depotID + " 商品" + cmID, "TInvAuditDBIOBase::ReckonKey");
  RequireTransaction("TInvAuditDBIOBase::ReckonKey");
  const TInvCostKeyID k = KeyOf(depotID, cmID, imei);
  FStats = {};
  TCostSession s(FStats);
  s.Hint(k.Text(), method);
  s.Trigger(FLineID, k.Text());
  s.Add(k.Text(), fromTime);
  s.Run();
}

void TInvAuditDBIOBase::Audit(const ISuperObject& line) {
  const std::string depot = line.S(col::sre_DepotID), cm = line.S(col::sre_CmID);
  if (TFun::StrEmpty(depot) || TFun::StrEmpty(cm))
    RaiseLogged("单据ID有误！", "明细" + line.S(col::sre_ID) + " 单据" + line.S(col::sre_SRID) + " 仓库" + depot + " 商品" + cm,
                "TInvAuditDBIOBase::Audit");
  int64_t from = line.I(col::sre_Time);
  const int64_t old = line.I(col::sre_OldTime);
  if (old > 0) from = std::min(from, old);
  const TCostMethod method = line.I(col::sre_CostAccID) == 2 ? TCostMethod::FIFO : TCostMethod::MovingAverage;
  FLineID = line.S(col::sre_ID);
  try {
    ReckonKey(depot, cm, line.S(col::sre_IMEI), from, method);
  } catch (...) {
    FLineID.clear();
    throw;
  }
  FLineID.clear();
}

TCostKey TInvAuditDBIOBase::LoadKey(const TInvCostKeyID& key) {
  TInvCostStats stats;
  TCostSession s(stats);
  int64_t loadedFrom = 0;
  return s.Load(key.Text(), std::numeric_limits<int64_t>::min(), loadedFrom);
}
