/*
 * Writes partners, their delivery addresses, their states and their opening balances to the local
 * database. WriteCustRecord holds the rules for storing one partner and insists on a transaction
 * opened by its caller, as ExSave does; the batch methods get theirs from ForEachID or
 * RunInTransaction. Imports and opening balances take their rows from pDataS, the second argument,
 * not from the request. Partners with open balances are kept from leaving the valid state, both
 * singly and in batches.
 */
#include "masterdata/uCustDBSave.h"

#include "core/uColsContact.h"
#include "core/uInitDataRow.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "masterdata/uCustDBRead.h"
#include "masterdata/uCustHooks.h"
#include "masterdata/uMasterRead.h"

#include <set>
#include <stdexcept>
#include <vector>

namespace {
const char* const kBadAddr = "请选择有效的物流信息！";
const char* const kBadRows = "请选择有效数据行！";
const char* const kSaveFailed = "保存数据失败，请稍后重试！";
const char* const kBatFailed = "保存失败！";
// the tolerance of TFun::EqualFloat
constexpr double kEps = 0.000002;

// Builds a row with a single member, so that an update names just the column to change.
ISuperObject OneMember(const char* zKey, int64_t zValue) {
  ISuperObject row = ISuperObject::Object();
  row.SetI(zKey, zValue);
  return row;
}
}  // namespace

ISuperObject TCustDBSave::ExLogstSave(const ISuperObject& pData, const ISuperObject&) {
  if (!pData.IsObject()) return ResultFalse(kBadAddr);
  // A clone, because ChkRowID may put an id into the row and the caller's request should stay as
  // it came.
  ISuperObject row = pData.Clone();
  ChkRowID(row, "ca_ID");
  if (SQLiteDB->Ignore(diCustAddr, row) < 0) return ResultFalse("保存数据失败，请稍后重试！");
  ISuperObject answer = ResultTrue("");
  // The caller of a new address learns its id only from this answer.
  answer.SetS("ca_ID", TJons::S(row, "ca_ID"));
  return answer;
}

ISuperObject TCustDBSave::ExLogstDel(const ISuperObject& pData, const ISuperObject&) {
  const std::string id = TJons::S(pData, "ID");
  if (!IsRowID(id)) return ResultFalse(kBadAddr);
  // The row stays in the table with State 0; ExLogstList and ExTipAddr ask for State 1 and so no
  // longer return it.
  SQLiteDB->UpdateData(diCustAddr, "ca_ID = " + TSqlMerge::X(id), OneMember("State", 0));
  return ResultTrue("");
}

ISuperObject TCustDBSave::ExLogstSaveDef(const ISuperObject& pData, const ISuperObject&) {
  const std::string id = TJons::S(pData, "ID"), custID = TJons::S(pData, "CnID");
  if (!IsRowID(id) || !IsRowID(custID)) return ResultFalse(kBadAddr);
  // both steps or neither: a partner never ends up without its default
  TTransaction tx;
  // Clearing has to come first. It covers all addresses of the partner, the chosen one included,
  // so in the other order it would wipe out the new default.
  SQLiteDB->UpdateData(diCustAddr, "ca_CnID = " + TSqlMerge::X(custID), OneMember("ca_IsDef", 0));
  SQLiteDB->UpdateData(diCustAddr, "ca_ID = " + TSqlMerge::X(id), OneMember("ca_IsDef", 1));
  tx.Commit();
  return ResultTrue("");
}

// ---------------------------------------------------------------------------
// partners

namespace {

// The partner members the editor never writes over a stored partner.
const char* const kKeptMembers[] = {col::cn_FcAR, col::cn_FcAP, col::cn_System, col::cn_IsUser};

// The request's "cn_ID" as a row identifier ("" when it is none).
std::string ReqID(const ISuperObject& pData) {
  const std::string id = TBaseDB::GetDataS(pData, col::cn_ID);
  // A malformed id looks like a missing one, so the caller refuses both with the same message.
  return IsRowID(id) ? id : std::string();
}

int64_t ReqInt(const ISuperObject& pData, const char* zKey) {
  // A value inside "Data" wins: {"State": 1, "Data": {"State": 0}} gives 0.
  const ISuperObject data = pData.O("Data");
  if (TJons::IsJson(data, true) && data.Has(zKey)) return TJons::IV(data, zKey);
  return TJons::IV(pData, zKey);
}

// The name of the partner when it owes or is owed (a balance above 0),
// "" otherwise.
std::string BlockedName(const std::string& zID) {
  ISuperObject row = SQLiteDB->GetRow(diCust, "cn_ID = " + TSqlMerge::X(zID), "cn_Name,cn_FcAP,cn_FcAR");
  // A partner that is not found counts as not blocked.
  if (!row) return "";
  // The tolerance ignores rounding remains: a balance of 0.000001 does not block, one of 0.01
  // does.
  if (TJons::DV(row, col::cn_FcAP) > kEps || TJons::DV(row, col::cn_FcAR) > kEps) return TJons::S(row, col::cn_Name);
  return "";
}

void SetState(const std::string& zID, int64_t zState) {
  SQLiteDB->UpdateData(diCust, "cn_ID = " + TSqlMerge::X(zID), OneMember("State", zState));
}

// Runs fn for every id of the request's "IDList" in one transaction. A list
// with an id that is not one refuses the whole request; a failure rolls
// everything back.
template <class F>
ISuperObject ForEachID(const ISuperObject& pData, F&& fn) {
  std::vector<std::string> ids;
  // Checked before the transaction opens, so a bad list touches nothing.
  if (!CustIDList(pData, ids)) return TBaseDB::ResultFalse(kBadRows);
  try {
    TTransaction tx;
    for (const std::string& id : ids) fn(id);
    // Reached only when fn succeeded for every id; an exception leaves the block before it, and
    // the transaction ends uncommitted.
    tx.Commit();
  } catch (const std::exception& e) {
    SQLiteDB->ErrLog(e.what(), "TCustDBSave");
    return TBaseDB::ResultFalse(kBatFailed);
  }
  return TBaseDB::ResultTrue("");
}

void WriteServerRows(const ISuperObject& zRows, TDcItem zItem) {
  // A missing row set is skipped, so an import may bring only some of its parts.
  if (TJons::IsNotNull(zRows, true)) SQLiteDB->IgnoreSync(zItem, zRows);
}

}  // namespace

void WriteCustRecord(ISuperObject& zRec) {
  // Two tables and a hook are written below. The function reports failure by raising, which keeps
  // the caller from reaching its commit, so the steps stand or fall together.
  RequireTransaction("WriteCustRecord");
  const std::string id = TJons::S(zRec, col::cn_ID);
  if (!IsRowID(id)) throw std::runtime_error("partner without an id");
  zRec.SetS(col::cne_ID, id);
  // Decides between the two sets of rules below: a stored partner keeps certain members, a new one
  // starts with fixed values.
  const bool stored = static_cast<bool>(SQLiteDB->GetRow(diCust, "cn_ID = " + TSqlMerge::X(id), col::cn_ID, "", false));
  if (stored) {
    // The editor's record may carry older figures than the table, so these members are taken out
    // before the write. This changes the caller's zRec as well.
    for (const char* key : kKeptMembers) zRec.Delete(key);
  } else {
    // balances come from open items, of which a new partner has none
    zRec.SetD(col::cn_FcAR, 0);
    zRec.SetD(col::cn_FcAP, 0);
    zRec.SetI(col::cn_System, 0);
  }
  // The same record feeds both tables, tied together by the cne_ID set above. When the partner row
  // fails, the extension row is not attempted.
  if (SQLiteDB->Ignore(diCust, zRec) < 0 || SQLiteDB->Ignore(diCustE, zRec) < 0)
    throw std::runtime_error("partner row not written");
  // Runs inside the transaction, so an exception from the hook undoes the partner rows too.
  CustHooks().UpdateCrmByCust.Run(zRec);
}

ISuperObject TCustDBSave::ExSave(const ISuperObject& pData, const ISuperObject&) {
  if (!TJons::IsJson(pData, true)) return ResultFalse(kSaveFailed);
  ISuperObject rec = pData.Clone();
  // An id is made only when none is given. A malformed one is refused below rather than replaced,
  // since a new id would store the record as another partner.
  if (TJons::S(rec, col::cn_ID).empty()) ChkRowID(rec, col::cn_ID);
  const std::string id = TJons::S(rec, col::cn_ID);
  if (!IsRowID(id)) return ResultFalse(kSaveFailed);
  try {
    TTransaction tx;
    WriteCustRecord(rec);
    tx.Commit();
  } catch (const std::exception& e) {
    RaiseLogged(kSaveFailed, std::string("往来单位 ") + id + ": " + e.what(), "TCustDBSave.ExSave");
  }
  ISuperObject answer = ResultTrue("");
  answer.SetS(col::cn_ID, id);
  return answer;
}

ISuperObject TCustDBSave::ExState(const ISuperObject& pData, const ISuperObject&) {
  const std::string id = ReqID(pData);
  if (id.empty()) return ResultFalse(kBadRows);
  const int64_t state = ReqInt(pData, "State");
  // Only leaving the valid state is guarded; a partner can be made valid again whatever its
  // balance.
  if (state != istValid) {
    const std::string name = BlockedName(id);
    if (!name.empty()) {
      ISuperObject answer = ResultFalse(name + "还有未结清的账，不能改变状态！");
      answer.SetS("Name", name);
      return answer;
    }
  }
  SetState(id, state);
  return ResultTrue("");
}

ISuperObject TCustDBSave::ExBatState(const ISuperObject& pData, const ISuperObject&) {
  const int64_t state = ReqInt(pData, "State");
  std::string blocked;
  ISuperObject answer = ForEachID(pData, [&](const std::string& id) {
    // A blocked partner is skipped without stopping the batch. With ids A, B and C where B has an
    // open balance, A and C change state, B keeps its own, and the answer is a success whose
    // message names B.
    const std::string name = state != istValid ? BlockedName(id) : std::string();
    if (name.empty()) {
      SetState(id, state);
      return;
    }
    if (!blocked.empty()) blocked += ",";
    blocked += name;
  });
  // Added to a successful answer only; after a rollback no state has changed, and the failure text
  // stands alone.
  if (TJons::IsValid(answer) && !blocked.empty()) answer.SetS("ResultMess", blocked + "的账未结清。不能变更状态！");
  return answer;
}

namespace {
// the mark lives on the partner row, the remark on its extension row, which
// a partner may not have yet
const TBaseDBRoute::THeaderMember cSign{diCust, col::cn_ID, nullptr, col::cn_Sign, false, false, kBadRows};
const TBaseDBRoute::THeaderMember cNode{diCustE, col::cn_ID, col::cne_ID, col::cne_Node, true, true, kBadRows};
}  // namespace

// The pointers stay valid after the return because both descriptions are constants that live as
// long as the program.
TBaseDBRoute::TSignAndNode TCustDBSave::SignAndNode() const { return {&cSign, &cNode}; }

ISuperObject TCustDBSave::ExBatImport(const ISuperObject&, const ISuperObject& pDataS) {
  // One transaction covers the three row sets, so a failure in a later one also takes back the
  // partners already written.
  RunInTransaction([&] {
    WriteServerRows(pDataS.O("CN"), diCust);
    WriteServerRows(pDataS.O("CE"), diCustE);
    WriteServerRows(pDataS.O("T"), diType);
  });
  return ResultTrue("");
}

ISuperObject TCustDBSave::ExInitPayList(const ISuperObject& pData, const ISuperObject& pDataS) {
  std::vector<std::string> ids;
  if (!CustIDList(pData, ids)) return ResultFalse(kBadRows);
  return pDataS;
}

ISuperObject TCustDBSave::ExInitSave(const ISuperObject&, const ISuperObject& pDataS) {
  const TCustHooks& hooks = CustHooks();
  // Checked before anything is written, because items stored without these two follow-up steps
  // would leave the work half done.
  if (!hooks.SumToFc.Get() || !hooks.UpdateRP.Get())
    throw std::logic_error("TCustDBSave.ExInitSave: the funds services are not installed");
  const ISuperObject items = pDataS.O("F");
  std::vector<std::string> partners;
  std::set<std::string> seen;
  // Collects each partner once, in the order first met, and drops ids that are not row
  // identifiers.
  auto note = [&](const std::string& zID) {
    if (IsRowID(zID) && seen.insert(zID).second) partners.push_back(zID);
  };
  RunInTransaction([&] {
    // The items must be in the table before the hooks run for them.
    WriteServerRows(items, diFnC);
    for (const ISuperObject& row : TJons::Arr(items)) {
      const std::string fcID = TJons::S(row, "fc_ID");
      if (IsRowID(fcID)) hooks.SumToFc.Run(fcID);
      note(TJons::S(row, "fc_CustID"));
    }
    // Partners listed in "C" are included even when no item names them.
    for (const ISuperObject& row : TJons::Arr(pDataS.O("C"))) note(TJons::S(row, col::cn_ID));
    // Runs after the item loop, when every item has been through its own step. Two items of
    // partner A and one of B, with valid ids and an empty "C", give three SumToFc runs but only
    // two of UpdateRP.
    for (const std::string& id : partners) hooks.UpdateRP.Run(id);
  });
  return ResultTrue("");
}
