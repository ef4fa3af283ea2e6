/*
 * Compares the stock of a document's serial numbers before and after a change and words the
 * refusal when it got worse. The constructor collects serials from the stored and the incoming
 * lines into FSerials and keeps their stock in FBefore. Refusal collects the stored lines again,
 * reads the stock anew and hands both states to Worse; Check turns its text into an exception. The
 * guard must therefore be built before the first write and asked after the last.
 */
#include "stock/uSerialGuard.h"

#include <stdexcept>

#include "core/uColsMaster.h"
#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uStrFun.h"

namespace {

using S = TSqlMerge;

// Ids are upper-cased so that an id from the request and one from HEX() give the same key. Blank
// entries and lines without a commodity add nothing, and repeats collapse in the set.
void AddSerials(const std::string& zCmID, const std::string& zIMEI, std::set<TSerialGuard::TSerial>& zOut) {
  const std::string cm = UpperCase(zCmID);
  if (cm.empty()) return;
  for (std::string sn : TFun::StrToList(zIMEI)) {
    sn = Trim(sn);
    if (!sn.empty()) zOut.emplace(cm, sn);
  }
}

// The texts A1 and B2 give 'A1', 'B2'. An empty set gives an empty text, which would leave IN ()
// in the query, so StockOf returns before calling this.
std::string Quoted(const std::set<std::string>& zTexts) {
  std::string out;
  for (const std::string& t : zTexts) out += (out.empty() ? "'" : ", '") + FilteredSqlStr(t) + "'";
  return out;
}

}  // namespace

TSerialGuard::TSerialGuard(const std::string& zID, const ISuperObject& zLines) {
  AddStored(zID, FSerials);
  AddLines(zLines, FSerials);
  if (!FSerials.empty()) FBefore = StockOf(FSerials);
}

void TSerialGuard::AddStored(const std::string& zID, std::set<TSerial>& zOut) {
  if (zID.empty()) return;
  // There is no condition on the line's State: restoring a voided document needs its serials too.
  for (const ISuperObject& l :
       SQLiteDB->Query("SELECT HEX(sre_CmID) AS sre_CmID, sre_IMEI FROM " + S::T(diSRE) +
                           " WHERE sre_SRID = ? AND sre_IsIMEI = 2",
                       {TSqlArg::Id(zID)}))
    AddSerials(TJons::S(l, col::sre_CmID), TJons::S(l, col::sre_IMEI), zOut);
}

void TSerialGuard::AddLines(const ISuperObject& zLines, std::set<TSerial>& zOut) {
  for (const ISuperObject& l : TJons::Arr(zLines))
    if (TJons::IV(l, col::sre_IsIMEI) == 2) AddSerials(TJons::S(l, col::sre_CmID), TJons::S(l, col::sre_IMEI), zOut);
}

TSerialGuard::TStock TSerialGuard::StockOf(const std::set<TSerial>& zSerials) {
  TStock out;
  if (zSerials.empty()) return out;
  // SQL matches the two lists independently: asking for (A, 1) and (B, 2) can also return (A, 2),
  // which the loop over the rows drops.
  std::set<std::string> cms, sns;
  for (const TSerial& s : zSerials) {
    cms.insert(s.first);
    sns.insert(s.second);
  }
  std::string ids;
  for (const std::string& cm : cms) ids += (ids.empty() ? "" : ", ") + S::X(cm);
  const std::string sql = "SELECT HEX(I.CmID) AS CmID, I.SN, HEX(I.DepotID) AS DepotID, SUM(I.Num) AS Num FROM " +
                          S::T(diInvSnEnd_V) + " AS I WHERE " + S::FixWhereUSB("I", true, false) +
                          " AND I.CmID IN (" + ids + ") AND I.SN IN (" + Quoted(sns) +
                          ") GROUP BY I.CmID, I.SN, I.DepotID";
  for (const ISuperObject& r : SQLiteDB->ExecQry(sql)) {
    TSerial key{UpperCase(TJons::S(r, "CmID")), TJons::S(r, "SN")};
    if (!zSerials.count(key)) continue;  // another commodity's number of the same text
    out[{key.first, key.second, UpperCase(TJons::S(r, "DepotID"))}] += TJons::DV(r, "Num");
  }
  return out;
}

std::string TSerialGuard::Refusal(const std::string& zID) const {
  std::set<TSerial> serials = FSerials;
  // A new document has its id only after the save, so its stored lines can first be read here.
  AddStored(zID, serials);
  if (serials.empty()) return {};
  const TStock after = StockOf(serials);
  // a serial read only now (none should be: the lines written were given
  // before) is not judged: its stock before the change is taken as now
  TStock before = FBefore;
  for (const auto& [key, num] : after)
    if (!FSerials.count({std::get<0>(key), std::get<1>(key)})) before[key] = num;
  // The depot's name is looked up only once a refusal is certain, so a change that passes costs no
  // such query.
  return Worse(serials, before, after, [](const std::string& zDepot) {
    return SQLiteDB->GetValue(diDepot, "dp_ID = " + S::X(zDepot), col::dp_Name);
  });
}

void TSerialGuard::Check(const std::string& zID) const {
  const std::string mess = Refusal(zID);
  if (!mess.empty()) throw std::runtime_error(mess);
}
