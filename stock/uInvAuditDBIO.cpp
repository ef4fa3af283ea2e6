/*
 * Feeds stock lines into costing sessions and looks up the balance rows they belong to. A line is
 * first reduced to its depot, commodity, starting time and method, then to a text key, and a
 * TCostSession collects the keys and does the work in Run. Audit passes one line through
 * ReckonKey, while AuditLines puts many lines into one session. The re-costing calls need an open
 * transaction and leave their figures in FStats, which each of them resets first.
 */
#include "stock/uInvAuditDBIO.h"

#include <algorithm>
#include <limits>
#include <set>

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
  return static_cast<int>(
      SQLiteDB->QueryRow("SELECT " + TInvAuditDBIOBase::SerialSql("?") + " AS S", {TSqlArg::Id(cmID)}).I("S"));
}

}  // namespace

// ---------------------------------------------------------------------------

void TInvDBBase::KnowInvIDs(const std::vector<std::pair<std::string, std::string>>& zKeys) {
  // Emptied before anything else, so a call without usable keys also forgets the former set.
  FInvIDs.clear();
  std::set<std::string> cms, depots;
  for (const auto& [cm, depot] : zKeys)
    if (!cm.empty() && !depot.empty()) {
      // HEX() returns upper case, so keys are folded the same way here and in GetInvID; a
      // lower-case id would otherwise miss its row.
      cms.insert(UpperCase(cm));
      depots.insert(UpperCase(depot));
    }
  if (cms.empty()) return;
  const std::vector<std::string> ids(cms.begin(), cms.end());
  const int64_t company = UserMainCtx() ? UserMainCtx()->E_ID() : 0;
  ForIdLots(ids, 256, [&](const std::string& marks, TSqlArgs& args) {
    // The company's placeholder stands before the IN list, so its value has to go in front of the
    // lot's ids.
    args.insert(args.begin(), TSqlArg(company));
    for (const ISuperObject& r : SQLiteDB->Query("SELECT HEX(i_CmID) AS C, HEX(i_DepotID) AS D, HEX(i_ID) AS I FROM " +
                                                     TSqlMerge::T(diInv) + " WHERE UserCode = ? AND i_CmID IN (" +
                                                     marks + ")",
                                                 args))
      if (depots.count(r.S("D"))) FInvIDs.emplace(std::make_pair(r.S("C"), r.S("D")), r.S("I"));
  });
}

std::string TInvDBBase::GetInvID(const std::string& cmID, const std::string& depotID) {
  // An id read ahead spares the query. A pair not found there is still looked up in the table, so
  // a miss in the map does not mean that the row is missing.
  if (auto known = FInvIDs.find({UpperCase(cmID), UpperCase(depotID)}); known != FInvIDs.end()) return known->second;
  const std::string id = TJons::S(SQLiteDB->GetRowBy(diInv, "i_CmID = ? AND i_DepotID = ?",
                                                     {TSqlArg::Id(cmID), TSqlArg::Id(depotID)}, "HEX(i_ID) AS i_ID"),
                                  "i_ID");
  if (!id.empty()) return id;
  ISuperObject row = ISuperObject::Object();
  NewRowInv(row);
  row.SetS("i_ID", NewRecordID());
  row.SetS("i_CmID", cmID);
  row.SetS("i_DepotID", depotID);
  SQLiteDB->Ignore(diInv, row);
  return row.S("i_ID");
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
  // Only the first two bars divide the text, so a serial containing a bar survives. "D|C" is a
  // plain key, "D|C|" a serial key with an empty number, and "D|C|A|9" holds the serial "A|9".
  const size_t b = a == std::string::npos ? a : text.find('|', a + 1);
  k.DepotID = text.substr(0, a);
  if (a != std::string::npos) k.CmID = text.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
  if (b != std::string::npos) {
    k.Serial = true;
    k.IMEI = text.substr(b + 1);
  }
  return k;
}

std::string TInvAuditDBIOBase::SerialSql(const std::string& cmColumn) {
  // No commodity row makes the inner select NULL, which IFNULL turns into -1; that keeps "not on
  // file" apart from the 0 of a commodity not costed by serial. The column text goes into the
  // statement as it stands, so a "?" works too.
  return "IFNULL((SELECT CASE WHEN c.c_FineID = 2 THEN 1 ELSE 0 END FROM " + TSqlMerge::T(diCmmdt) +
         " AS c WHERE c.c_ID = " + cmColumn + "), -1)";
}

TInvCostKeyID TInvAuditDBIOBase::KeyOf(const std::string& depotID, const std::string& cmID, const std::string& imei) {
  return KeyOf(depotID, cmID, imei, SerialOf(cmID));
}

TInvCostKeyID TInvAuditDBIOBase::KeyOf(const std::string& depotID, const std::string& cmID, const std::string& imei,
                                       int serial) {
  TInvCostKeyID k;
  k.DepotID = depotID;
  k.CmID = cmID;
  // A commodity no longer on file keeps the partition its lines show.
  k.Serial = serial == 1 || (serial < 0 && !TFun::StrEmpty(imei));
  // The number is dropped for other commodities, so lines that carry different ones still share
  // one key and one stock.
  if (k.Serial) k.IMEI = imei;
  return k;
}


// ---------------------------------------------------------------------------

void TInvAuditDBIOBase::ReckonKeys(const std::vector<std::pair<TInvCostKeyID, int64_t>>& starts) {
  RequireTransaction("TInvAuditDBIOBase::ReckonKeys");
  // Reset before the session is built, because the session is given FStats to count into.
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
  // FLineID is filled only while Audit is running; on a direct call it is empty.
  s.Trigger(FLineID, k.Text());
  s.Add(k.Text(), fromTime);
  s.Run();
}

namespace {

// A stock line's costing step: its key's depot and commodity (refused when
// either is missing), the time its run starts from and its method.
struct TLineStep {
  std::string Depot, Cm;
  int64_t From = 0;
  TCostMethod Method = TCostMethod::MovingAverage;
};

TLineStep StepOf(const ISuperObject& line) {
  TLineStep s{line.S("sre_DepotID"), line.S("sre_CmID")};
  if (TFun::StrEmpty(s.Depot) || TFun::StrEmpty(s.Cm))
    RaiseLogged("单据ID有误！",
                "明细" + line.S("sre_ID") + " 单据" + line.S("sre_SRID") + " 仓库" + s.Depot + " 商品" + s.Cm,
                "TInvAuditDBIOBase::Audit");
  s.From = line.I("sre_Time");
  const int64_t old = line.I("sre_OldTime");
  // A line moved in time has to be re-costed from its earlier place, or the lines between the two
  // would keep old costs. Time 500 with old time 300 starts at 300; an old time of 0 means none,
  // and 500 stands.
  if (old > 0) s.From = std::min(s.From, old);
  s.Method = line.I("sre_CostAccID") == 2 ? TCostMethod::FIFO : TCostMethod::MovingAverage;
  return s;
}

}  // namespace

void TInvAuditDBIOBase::Audit(const ISuperObject& line) {
  const TLineStep s = StepOf(line);
  FLineID = line.S("sre_ID");
  try {
    ReckonKey(s.Depot, s.Cm, line.S("sre_IMEI"), s.From, s.Method);
  } catch (...) {
    // Cleared on failure as well as on success, so a later direct ReckonKey does not name this
    // line as its trigger.
    FLineID.clear();
    throw;
  }
  FLineID.clear();
}

void TInvAuditDBIOBase::AuditLines(const std::vector<ISuperObject>& lines, bool zFlaggedNow) {
  std::vector<TLineStep> steps;
  steps.reserve(lines.size());
  // All lines are checked before the session exists, so one without depot or commodity raises
  // before any costing.
  for (const ISuperObject& line : lines) steps.push_back(StepOf(line));
  RequireTransaction("TInvAuditDBIOBase::AuditLines");
  FStats = {};
  TCostSession s(FStats);
  for (size_t i = 0; i < lines.size(); ++i) {
    const ISuperObject* serial = lines[i].Find("CmSerial");
    // The CmSerial read along with the line saves a commodity query per line; without it SerialOf
    // asks the database.
    const std::string key = KeyOf(steps[i].Depot, steps[i].Cm, lines[i].S("sre_IMEI"),
                                  serial ? static_cast<int>(serial->AsInteger()) : SerialOf(steps[i].Cm))
                                .Text();
    s.Hint(key, steps[i].Method);
    s.Trigger(lines[i].S("sre_ID"), key);
    // Lines that are not both valid and audited are not reported as marked, even when the caller
    // passes zFlaggedNow.
    if (zFlaggedNow && lines[i].I("State") == 1 && lines[i].I("sre_Auditing") == 1)
      s.MonthMarked(lines[i].S("sre_ID"));
    s.Add(key, steps[i].From);
  }
  s.Run();
}

TCostKey TInvAuditDBIOBase::LoadKey(const TInvCostKeyID& key) {
  TInvCostStats stats;
  TCostSession s(stats);
  int64_t loadedFrom = 0;
  // The lowest possible time asks for the key's history from its beginning. The counters go to a
  // local object, so LastStats of other instances is untouched.
  return s.Load(key.Text(), std::numeric_limits<int64_t>::min(), loadedFrom);
}
