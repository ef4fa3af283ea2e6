/*
 * Applies the answers of depot and stock saves to the local database, and sends stock rows off for
 * the windows. Depot saves share SaveDepots; bins and minimums share SetStockColumn, which changes
 * one column inside a transaction; opening rows go straight to UpdateToDB. ExInitList is a read
 * that merges the server's opening lines with those stored locally. SendDepotStockRows is the
 * calling side and wraps the rows for the route.
 */
#include "masterdata/uDepotDBSave.h"

#include <cctype>
#include <map>
#include <stdexcept>

#include "core/uColsStock.h"
#include "core/uDataPostEx.h"
#include "core/uInitDataRow.h"
#include "core/uOpeningStock.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "masterdata/uDepots.h"

namespace {

// The rows of an answer: an array, one row, or the array under "Data".
ISuperObject AnswerRows(const ISuperObject& pDataS) {
  if (pDataS.IsObject() && pDataS.O("Data").IsArray()) return pDataS.O("Data");
  return pDataS;
}

// Odd lengths are refused since two digits make one byte. The cast is required because isxdigit is
// undefined for negative char values, which UTF-8 bytes can be.
bool IsHexID(const std::string& id) {
  if (id.empty() || id.size() % 2) return false;
  for (char c : id)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

ISuperObject TDepotDBSave::SaveDepots(const ISuperObject& pDataS) {
  ISuperObject kept = UpdateToDB(pDataS, diDepot);
  TDepots::Changed();
  return kept;
}

ISuperObject TDepotDBSave::ExSave(const ISuperObject&, const ISuperObject& pDataS) { return SaveDepots(pDataS); }
ISuperObject TDepotDBSave::ExState(const ISuperObject&, const ISuperObject& pDataS) { return SaveDepots(pDataS); }
ISuperObject TDepotDBSave::ExBatState(const ISuperObject&, const ISuperObject& pDataS) { return SaveDepots(pDataS); }
ISuperObject TDepotDBSave::ExBatNode(const ISuperObject&, const ISuperObject& pDataS) { return SaveDepots(pDataS); }

ISuperObject TDepotDBSave::SetStockColumn(const ISuperObject& pRows, const char* zField) {
  const ISuperObject rows = AnswerRows(pRows);
  ISuperObject kept = ISuperObject::Array();
  if (!rows || rows.DataType() == stNull) return kept;
  const std::string table = TSqlMerge::T(diInv);
  TTransaction tx(*SQLiteDB);
  auto apply = [&](const ISuperObject& row) {
    if (!row.IsObject()) return;
    const std::string cm = TJons::S(row, col::i_CmID), depot = TJons::S(row, col::i_DepotID);
    // One row without its keys throws before Commit is reached, so the batch stops there and is
    // not committed in part.
    if (cm.empty() || depot.empty()) throw std::runtime_error("库存数据缺少商品或仓库！");
    ISuperObject set = ISuperObject::Object();
    // A row lacking the field sets the column to empty text; a present value is cloned so that the
    // update does not share it with the answer.
    set.SetO(zField, row.O(zField) ? row.O(zField).Clone() : ISuperObject::String(""));
    const std::string where = "i_CmID = " + TSqlMerge::X(cm) + " AND i_DepotID = " + TSqlMerge::X(depot) + " AND " +
                              TSqlMerge::FixWhereUS("", true);
    // No row updated means the commodity has no stock row in this depot yet, so one is built from
    // NewRowInv.
    if (SQLiteDB->UpdateData(table, where, set) <= 0) {
      ISuperObject inv;
      NewRowInv(inv);
      const std::string id = TJons::S(row, col::i_ID);
      // The answered id is kept only if it is 32 hexadecimal digits; anything else gets a fresh
      // one.
      inv.SetS(col::i_ID, IsHexID(id) && id.size() == 32 ? id : NewRecordID());
      inv.SetS(col::i_CmID, cm);
      inv.SetS(col::i_DepotID, depot);
      inv.SetO(zField, set.O(zField));
      SQLiteDB->Ignore(table, inv);
    }
    // A missing State counts as 1. A row with State 0 has still been written above but is left out
    // of the answer.
    if (!(row.Has("State") && TJons::IV(row, "State", 1) == 0)) kept.Add(row.Clone());
  };
  if (rows.IsArray()) {
    for (const ISuperObject& row : rows) apply(row);
  } else {
    apply(rows);
  }
  tx.Commit();
  return kept;
}

ISuperObject TDepotDBSave::ExSavePos(const ISuperObject&, const ISuperObject& pDataS) {
  return SetStockColumn(pDataS, col::i_DepotPost);
}

ISuperObject TDepotDBSave::ExLowSave(const ISuperObject&, const ISuperObject& pDataS) {
  return SetStockColumn(pDataS, col::i_Min);
}

ISuperObject TDepotDBSave::ExInitSave(const ISuperObject&, const ISuperObject& pDataS) {
  return UpdateToDB(AnswerRows(pDataS), diInvE);
}

ISuperObject TDepotDBSave::ExLow(const ISuperObject&, const ISuperObject& pDataS) { return pDataS; }
ISuperObject TDepotDBSave::ExInitList(const ISuperObject& pData, const ISuperObject& pDataS) {
  const std::string depot = TJons::S(pData, "DepotID");
  // The id goes into SQL text below, so only 32 hexadecimal digits are let through.
  if (!IsHexID(depot) || depot.size() != 32) return ResultFalse("仓库编号有误！");
  const TUserContext* u = UserMainCtx();
  if (!u) return ResultFalse("仓库编号有误！");
  // what this client holds: the opening document and lines saved here, also
  // those not uploaded yet
  ISuperObject local = SQLiteDB->ExecQry(OpeningStockSql(u->E_ID(), u->B_ID(), depot));
  ISuperObject head = SQLiteDB->GetRow(diSR, "sr_ID = " + TSqlMerge::X(depot) + " AND sr_TypeID = 191");
  const bool fromServer = pDataS.IsObject() && pDataS.O("SrE").IsArray();
  ISuperObject out = ISuperObject::Object();
  if (!fromServer) {
    out.SetO("Sr", head && head.IsObject() ? head : ISuperObject::Object());
    out.SetO("SrE", local.IsArray() ? local : ISuperObject::Array());
    return out;
  }
  // the server's rows with this client's lines laid over them
  std::map<std::string, ISuperObject> mine;
  // Rows with no sre_ID are skipped, so they cannot overwrite the server's figures. Where a
  // commodity occurs twice, the later row wins.
  for (const ISuperObject& row : local)
    if (!TJons::S(row, col::sre_ID).empty()) mine[TJons::S(row, col::sre_CmID)] = row;
  ISuperObject rows = pDataS.O("SrE");
  for (const ISuperObject& row : rows) {
    auto it = mine.find(TJons::S(row, col::sre_CmID));
    if (it == mine.end()) continue;
    for (const char* n : {col::sre_ID, col::sre_Unit, col::sre_Num, col::sre_Amount, col::sre_Price})
      row.SetO(n, it->second.O(n));
  }
  // The local head takes precedence, and the server's is used only when none is stored here.
  out.SetO("Sr", head && head.IsObject() ? head : pDataS.O("Sr"));
  out.SetO("SrE", rows);
  return out;
}

std::optional<ISuperObject> SendDepotStockRows(const std::string& zFun, const std::string& zDepotID,
                                               const ISuperObject& zRows, const std::string& zEmptyTip) {
  // An empty optional tells the caller that nothing was sent, which differs from a request whose
  // answer is null.
  if (zRows.Length() == 0) {
    TJons::ShowTip(zEmptyTip);
    return std::nullopt;
  }
  ISuperObject req = ISuperObject::Object();
  req.SetO("Data", zRows);
  req.SetS("DepotID", zDepotID);
  return DataPostEx.Exe("DepotDBSave", zFun, req, true);
}
