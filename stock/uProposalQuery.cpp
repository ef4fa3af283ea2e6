/*
 * Turns a page's filter into ids that have been checked and then into SQL conditions, and hands
 * the rows to buy to an installed hook as a prepared purchase order. ReadQuery has to succeed
 * before AddKeyConditions runs, because the latter converts the ids again without catching
 * EDBError. OpenPurchaseOrder returns false until SetOpenHook has installed a callable.
 */
#include "stock/uProposalQuery.h"

#include <cmath>
#include <utility>

#include "core/uBaseDB.h"
#include "core/uColsCmmdt.h"
#include "core/uFunction.h"
#include "stock/uRecTypes.h"
#include "ui/uInfoFormHTML.h"
#include "stock/uToInvEdit.h"

namespace proposal {

namespace {
TOpenFn& OpenHook() {
  static TOpenFn fn;
  return fn;
}

// An empty value means no filter and passes; TSqlArg::Id is called just for its check, and its
// exception becomes false.
bool ReadId(const ISuperObject& pData, const char* zKey, std::string& zOut) {
  zOut = TBaseDB::GetDataS(pData, zKey);
  if (zOut.empty()) return true;
  try {
    (void)TSqlArg::Id(zOut);
    return true;
  } catch (const EDBError&) {
    return false;
  }
}
}  // namespace

void SetOpenHook(TOpenFn fn) { OpenHook() = std::move(fn); }

bool ReadQuery(const ISuperObject& pData, TQuery& zQuery) {
  return ReadId(pData, "CmID", zQuery.CmID) && ReadId(pData, "DepotID", zQuery.DepotID) &&
         ReadId(pData, "CmTypeID", zQuery.CmTypeID);
}

void AddKeyConditions(const TQuery& zQuery, const std::string& zCmCol, const std::string& zDepotCol,
                      std::string& zSql, TSqlArgs& zArgs, const std::string& zTypeCol) {
  const std::pair<const std::string*, const std::string*> keys[] = {
      {&zCmCol, &zQuery.CmID}, {&zDepotCol, &zQuery.DepotID}, {&zTypeCol, &zQuery.CmTypeID}};
  for (const auto& [col, value] : keys) {
    if (value->empty()) continue;
    // Column names go into the SQL text as they are, so callers must pass fixed names; values are
    // bound, one per "?", in the same order.
    zSql += " AND " + *col + " = ?";
    zArgs.push_back(TSqlArg::Id(*value));
  }
}

double CeilWhole(double zValue) {
  const double nearest = std::round(zValue);
  // 3.0000000000000004 rounds to 3 and counts as equal, so 3 comes back; 3.2 differs from 3 and
  // goes on to become 4.
  if (TFun::EqualFloat(zValue, nearest) == 0) return nearest;
  return std::ceil(zValue);
}

std::string PurchaseUnit(const ISuperObject& zRow) {
  const std::string in = TJons::S(zRow, col::c_UnitIn);
  return in.empty() ? TJons::S(zRow, col::c_UnitBase) : in;
}

bool OpenPurchaseOrder(const ISuperObject& zQry, const ISuperObject& zRows, double zSum, const char* zEmptyMess,
                       std::string& zMess) {
  zMess.clear();
  if (TFun::EqualFloat(zSum, 0) <= 0) {
    zMess = zEmptyMess;
    return false;
  }
  ISuperObject in = ISuperObject::Object();
  in.SetS("DepotID", TJons::S(zQry, "DepotID"));
  in.SetS("DepotNM", TJons::S(zQry, "DepotNM"));
  in.SetO("Data", zRows);
  const ISuperObject doc = ToInvEdit.GetInvData(in, static_cast<int>(rectype::kPurchaseOrder));
  // False with zMess still empty tells the caller that the hook is absent or the editor did not
  // open, as opposed to nothing to order.
  return OpenHook() && OpenHook()(static_cast<int>(rectype::kPurchaseOrder), doc);
}

}  // namespace proposal

namespace proposal {

std::string LinesCell(const std::vector<std::string>& zLines, bool zRight) {
  if (zLines.size() == 1) return zLines.front();
  if (zLines.empty()) return "";
  std::string out = zRight ? "<P align=\"right\">" : "<P>";
  for (size_t i = 0; i < zLines.size(); ++i) {
    if (i > 0) out += "<BR>";
    // Escaping belongs to the joined form alone, where the text becomes markup; a single line has
    // already been returned as plain text.
    out += HtmlEscape(zLines[i]);
  }
  return out + "</P>";
}

}  // namespace proposal
