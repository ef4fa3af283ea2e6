/*
 * Writes resource rows, their states and the rows of an import; the mark writes run in the base
 * class, which learns the table and columns from SignAndNode. A request is checked first, then its
 * rows go through SQLiteDB between the opening of a TTransaction and its Commit, so a raise on the
 * way leaves none of them written. The single and the batch state change share ReqState and
 * WriteState.
 */
#include "crm/uCrmDBSave.h"

#include <stdexcept>

#include "core/uColsCrm.h"
#include "core/uInitDataRow.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "masterdata/uMasterRead.h"

namespace {

constexpr const char* kSaveFailed = "保存数据失败，请稍后重试！";
constexpr const char* kBadData = "提交数据有误！";

// A missing or null part and an empty array write nothing; any other value that is not an array
// raises.
void WriteRows(TDcItem zItem, const ISuperObject& zRows) {
  if (!zRows || zRows.DataType() == stNull) return;
  if (!zRows.IsArray()) throw std::runtime_error("服务器返回的数据格式有误！");
  if (zRows.Length()) SQLiteDB->IgnoreSync(zItem, zRows);
}

// The state member of a request (in it or in its "Data"); raises when there
// is none: a missing state is never written as "deleted".
int64_t ReqState(const ISuperObject& pData) {
  // A "State" in the request itself wins; "Data" is looked into only when there is none.
  const ISuperObject body = pData.Has("State") || !pData.O("Data").IsObject() ? pData : pData.O("Data");
  if (!body.Has("State")) throw std::invalid_argument(kBadData);
  const int64_t state = TJons::IV(body, "State");
  if (state < istDel || state > istHang) throw std::invalid_argument(kBadData);
  return state;
}

void WriteState(const std::vector<std::string>& zIDs, int64_t zState) {
  ISuperObject row = ISuperObject::Object();
  row.SetI("State", zState);
  TTransaction tx;
  // A negative result raises before Commit, so the ids already updated in this loop are undone
  // too.
  for (const std::string& id : zIDs)
    if (SQLiteDB->UpdateData(diCrmCust, "crn_ID = " + TSqlMerge::X(id), row) < 0)
      throw std::runtime_error(kSaveFailed);
  tx.Commit();
}

const TBaseDBRoute::THeaderMember kSign{diCrmCust, col::crn_ID, nullptr, col::crn_Sign};

}  // namespace

// The base gets a pointer, so kSign has to outlive the call; it is a constant of static storage.
TBaseDBRoute::TSignAndNode TCrmDBSave::SignAndNode() const { return {&kSign, nullptr}; }

ISuperObject TCrmDBSave::ExSave(const ISuperObject& pData, const ISuperObject&) {
  // The defaults below are set on a clone, so the caller's request stays as it was sent.
  ISuperObject row = TJons::Row(pData).Clone();
  if (!row.IsObject()) return ResultFalse(kBadData);
  const std::string id = TJons::S(row, col::crn_ID);
  if (!id.empty() && !IsRowID(id)) return ResultFalse(kBadData);
  try {
    TTransaction tx;
    // For a new row these values replace whatever the request sent in the same columns; a row with
    // an id is written as sent.
    if (id.empty()) {
      ChkRowID(row, col::crn_ID);
      row.SetS(col::crn_CTime, TodayText());
      row.SetI(col::crn_Sign, 0);
      row.SetS(col::crn_LevelID, "");
      row.SetI(col::crn_CCount, 0);
    }
    if (SQLiteDB->Ignore(diCrmCust, row) < 0) throw std::runtime_error(kSaveFailed);
    tx.Commit();
  } catch (const std::exception&) {
    return ResultFalse(kSaveFailed);
  }
  return ResultTrue("");
}

ISuperObject TCrmDBSave::ExBatImport(const ISuperObject&, const ISuperObject& pDataS) {
  TTransaction tx;
  WriteRows(diCrmCust, pDataS.O("C"));
  // A malformed "T" raises after "C" was written; the shared transaction is what takes the "C"
  // rows back.
  WriteRows(diType, pDataS.O("T"));
  tx.Commit();
  return ResultTrue("");
}

ISuperObject TCrmDBSave::ExState(const ISuperObject& pData, const ISuperObject&) {
  const std::string id = GetDataS(pData, col::crn_ID);
  if (!IsRowID(id)) return ResultFalse(kBadData);
  try {
    WriteState({id}, ReqState(pData));
  } catch (const std::exception& e) {
    return ResultFalse(e.what());
  }
  return ResultTrue("");
}

ISuperObject TCrmDBSave::ExBatState(const ISuperObject& pData, const ISuperObject&) {
  try {
    const ISuperObject body = pData.Has("IDList") || !pData.O("Data").IsObject() ? pData : pData.O("Data");
    const std::vector<std::string> ids = GetIDList(body);
    // All ids are checked before the first write.
    for (const std::string& id : ids)
      if (!IsRowID(id)) return ResultFalse(kBadData);
    WriteState(ids, ReqState(pData));
  } catch (const std::exception& e) {
    return ResultFalse(e.what());
  }
  return ResultTrue("");
}
