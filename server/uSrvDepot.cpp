/*
 * Saves depots and the stock settings kept per depot, and reads stock against its minimum and a
 * depot's opening stock. State and remark changes become small rows of an id and one column, which
 * WriteDepots writes together; a full depot goes through SaveDepot, and SetStock serves both the
 * shelf position and the minimum. Ids from the request are put into the SQL text as x'…' literals,
 * so they pass CheckedID first. The writing methods read their rows back before Commit, and an
 * exception on the way leaves Commit unreached.
 */
#include "uSrvDepot.h"

#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/uColsMaster.h"
#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "core/uOpeningStock.h"
#include "core/uSQLMerge.h"
#include "core/uUserContext.h"
#include "uSrvLogon.h"
#include "uSrvMember.h"
#include "uSrvRights.h"
#include "uSrvRoutes.h"
#include "uSrvStore.h"

namespace {

constexpr const char* cDepotTable = "b_depot";
constexpr const char* cStockTable = "i_inv";

using TScope = TSrvScope;
constexpr auto ScopeOf = SrvScopeOf;
constexpr auto IsHexID = SrvIsHexID;

// Returns the id unchanged so that it can be checked where it is used; what only names the kind of
// record in the message, as in "仓库编号有误！".
std::string CheckedID(const std::string& id, const char* what) {
  if (!IsHexID(id)) throw std::runtime_error(std::string(what) + "编号有误！");
  return id;
}

// Pieces are trimmed and blank ones dropped. One malformed id refuses the whole list, and so does
// a list with nothing left in it, so callers get at least one id.
std::vector<std::string> IDList(const ISuperObject& data) {
  std::vector<std::string> ids;
  for (const std::string& id : TFun::StrToList(data.S("IDList"), ','))
    if (!Trim(id).empty()) ids.push_back(CheckedID(Trim(id), "仓库"));
  if (ids.empty()) throw std::runtime_error("请选择操作记录！");
  return ids;
}

// UserCode is part of the condition, so a depot of another company reads as not found. The id must
// already have passed CheckedID, since it is joined into the text.
ISuperObject DepotRow(TSrvStore& store, const TScope& s, const std::string& id) {
  return store.Row(cDepotTable, "dp_ID = x'" + id + "' AND UserCode = " + s.UC());
}

// Writes the changes of the company's depots and answers their rows as stored.
ISuperObject WriteDepots(TSrvStore& store, const TScope& s, const std::vector<ISuperObject>& rows) {
  ISuperObject arr = ISuperObject::Array();
  for (const ISuperObject& r : rows) arr.Add(r);
  const std::string now = NowDateTimeText();
  TSrvWrite write(store);
  // All depots are looked up before the first one is written: if one of five ids is unknown, none
  // of the five changes. The lookup runs inside the write, so it sees the state the changes are
  // applied to.
  for (const ISuperObject& r : rows)
    if (!DepotRow(store, s, r.S(col::dp_ID))) throw std::runtime_error("仓库不存在或已删除！");
  store.WriteRows(cDepotTable, arr, s.Acc, store.NextCounter(s.Acc, now), now);
  ISuperObject out = ISuperObject::Array();
  for (const ISuperObject& r : rows) out.Add(DepotRow(store, s, r.S(col::dp_ID)));
  write.Commit();
  return out;
}

int64_t CheckedState(const ISuperObject& data) {
  return SrvState(data, 0, 3, -1, "状态有误！");
}

// Stores a whole depot as the client sent it, apart from the columns set below. Whether it is new
// or a change is decided by looking up its id, which the client supplies in both cases.
ISuperObject SaveDepot(TSrvStore& store, const TSrvRequest& req) {
  const TScope s = ScopeOf(store, req);
  ISuperObject row = req.Data.Clone();
  const std::string id = CheckedID(row.S(col::dp_ID), "仓库");
  if (Trim(row.S(col::dp_Name)).empty()) throw std::runtime_error("请输入仓库名称！");
  // The person in charge may be left empty, but a value that is present must be a well-formed id.
  for (const char* key : {col::dp_MngUserID})
    if (!row.S(key).empty() && !IsHexID(row.S(key))) throw std::runtime_error("负责人编号有误！");
  const std::string now = NowDateTimeText();
  TSrvWrite write(store);
  ISuperObject old = DepotRow(store, s, id);
  if (old) {
    // The system mark and the book of a stored depot are put back over whatever was sent, so a
    // save can change neither. A new depot gets mark 0 and the current book, and falls back to the
    // current branch when none above 0 was sent.
    row.SetI(col::dp_System, old.I(col::dp_System));
    row.SetI("AccBookID", old.I("AccBookID"));
  } else {
    row.SetI(col::dp_System, 0);
    row.SetI("AccBookID", s.Book);
    if (!row.Has("AffltID") || row.I("AffltID") <= 0) row.SetI("AffltID", s.Branch);
    if (!row.Has("State")) row.SetI("State", 1);
  }
  store.WriteRows(cDepotTable, row, s.Acc, store.NextCounter(s.Acc, now), now);
  ISuperObject saved = DepotRow(store, s, id);
  write.Commit();
  return saved;
}

ISuperObject DepotState(TSrvStore& store, const TSrvRequest& req) {
  const TScope s = ScopeOf(store, req);
  ISuperObject r = ISuperObject::Object();
  r.SetS(col::dp_ID, CheckedID(req.Data.S(col::dp_ID), "仓库"));
  r.SetI("State", CheckedState(req.Data));
  // A single change takes the same path as a batch, so the answer is an array here too, with one
  // row.
  return WriteDepots(store, s, {r});
}

ISuperObject DepotBatState(TSrvStore& store, const TSrvRequest& req) {
  const TScope s = ScopeOf(store, req);
  // The state is checked once, before the ids are read, and then applied to every depot of the
  // list.
  const int64_t st = CheckedState(req.Data);
  std::vector<ISuperObject> rows;
  for (const std::string& id : IDList(req.Data)) {
    ISuperObject r = ISuperObject::Object();
    r.SetS(col::dp_ID, id);
    r.SetI("State", st);
    rows.push_back(r);
  }
  return WriteDepots(store, s, rows);
}

ISuperObject DepotBatNode(TSrvStore& store, const TSrvRequest& req) {
  const TScope s = ScopeOf(store, req);
  std::vector<ISuperObject> rows;
  for (const std::string& id : IDList(req.Data)) {
    ISuperObject r = ISuperObject::Object();
    r.SetS(col::dp_ID, id);
    // All listed depots get the same remark, which replaces their earlier ones.
    r.SetS(col::dp_Node, req.Data.S("Node"));
    rows.push_back(r);
  }
  return WriteDepots(store, s, rows);
}

// Sets one column of the stock rows of "Data"; a stock row is made where the
// commodity has none in the depot.
ISuperObject SetStock(TSrvStore& store, const TSrvRequest& req, const char* field, bool isNumber) {
  // The caller names the column and says whether it holds a number. SavePos passes i_DepotPost as
  // text and LowSave passes i_Min as a number; the rest of the work is the same for both.
  const TScope s = ScopeOf(store, req);
  ISuperObject rows = req.Data.O("Data");
  if (!rows.IsArray()) throw std::runtime_error("数据格式有误！");
  const std::string now = NowDateTimeText();
  TSrvWrite write(store);
  // One counter covers all rows of the request. An empty array is accepted: it still draws a
  // counter and answers an empty array.
  const int64_t ct = store.NextCounter(s.Acc, now);
  ISuperObject out = ISuperObject::Array();
  for (const ISuperObject& r : rows) {
    if (!r.IsObject()) throw std::runtime_error("数据格式有误！");
    const std::string cm = CheckedID(r.S(col::i_CmID), "商品"), depot = CheckedID(r.S(col::i_DepotID), "仓库");
    // The depot is looked up for each row, as one request may name several. An unknown one ends
    // the request before Commit, even if earlier rows have been written.
    if (!DepotRow(store, s, depot)) throw std::runtime_error("仓库不存在或已删除！");
    // Only a stock row with State above 0 counts as existing; where there is just a voided one, a
    // new row with its own id is made.
    const std::string where =
        "UserCode = " + s.UC() + " AND i_CmID = x'" + cm + "' AND i_DepotID = x'" + depot + "' AND State > 0";
    ISuperObject stock = store.Row(cStockTable, where);
    ISuperObject w = ISuperObject::Object();
    if (stock) {
      // For an existing row only the id and the one column go into the change, so its quantities
      // and amounts are not part of this write.
      w.SetS(col::i_ID, stock.S(col::i_ID));
    } else {
      w.SetS(col::i_ID, NewRecordID());
      w.SetS(col::i_CmID, cm);
      w.SetS(col::i_DepotID, depot);
      // A new stock row starts with zero quantities, amounts and limits; the requested column is
      // set over these values afterwards.
      for (const char* n : {col::i_Num, col::i_Amount, col::i_Price, col::i_Max, col::i_Min, col::i_OderNum,
                            col::i_SellNum, col::i_Missing})
        w.SetD(n, 0);
      w.SetS(col::i_DepotPost, "");
      w.SetI("AccBookID", s.Book);
      w.SetI("AffltID", s.Branch);
      w.SetI("State", 1);
    }
    if (isNumber) {
      const double v = SrvAmount(r, field);
      // A negative number is stored as 0: -5 becomes 0, while 12.5 stays as it is.
      w.SetD(field, v > 0 ? v : 0);
    } else {
      w.SetS(field, Trim(r.S(field)));
    }
    // Each row is written before the next one is looked up. If the request names the same
    // commodity and depot twice, the second pass finds the row made by the first and does not
    // create another.
    store.WriteRows(cStockTable, w, s.Acc, ct, now);
    out.Add(store.Row(cStockTable, "i_ID = x'" + w.S(col::i_ID) + "'"));
  }
  write.Commit();
  return out;
}

ISuperObject SavePos(TSrvStore& store, const TSrvRequest& req) { return SetStock(store, req, col::i_DepotPost, false); }
ISuperObject LowSave(TSrvStore& store, const TSrvRequest& req) { return SetStock(store, req, col::i_Min, true); }

// Lists the book's commodities of State 1 with their stock in one depot and their minimum. Despite
// the name it does not compare the two; rows above the minimum are answered as well.
ISuperObject Low(TSrvStore& store, const TSrvRequest& req) {
  const TScope s = ScopeOf(store, req);
  const std::string depot = CheckedID(req.Data.S("DepotID"), "仓库");
  // Stock rows are summed per commodity, less what is missing: 10 with 2 missing and 5 with none
  // give 13. Grouping first keeps a commodity with several stock rows to one line in the answer.
  const std::string stock =
      "SELECT i_CmID, SUM(IFNULL(i_Num, 0) - IFNULL(i_Missing, 0)) AS InvNum, MAX(IFNULL(i_Min, 0)) AS i_Min, "
      "MAX(State) AS State FROM " + std::string(cStockTable) + " WHERE UserCode = " + s.UC() +
      " AND i_DepotID = x'" + depot + "' AND State > 0 GROUP BY i_CmID";
  // The left join keeps commodities without a stock row in this depot; they read 0 for stock,
  // minimum and State. State here belongs to the stock row, not to the commodity.
  const std::string sql =
      "SELECT HEX(C.c_ID) AS c_ID, C.c_MCode, C.c_Name, C.c_PrName, C.c_PrValue, C.c_Spec, C.c_UnitBase, "
      "IFNULL(I.InvNum, 0) AS InvNum, IFNULL(I.i_Min, 0) AS i_Min, IFNULL(I.State, 0) AS State FROM b_cmmdt AS C "
      "LEFT JOIN (" + stock + ") AS I ON I.i_CmID = C.c_ID WHERE C.UserCode = " + s.UC() +
      " AND C.AccBookID = " + std::to_string(s.Book) + " AND C.State = 1 ORDER BY C.c_Code, C.c_Name";
  return store.DB().ExecQry(sql);
}

// The opening stock of a depot: the depot's opening document (type 191, its
// id is the depot's) and one row per valid commodity of the book that is kept
// in stock (no services, no main row of a commodity with variants), with the
// commodity's line of that document when it has one (a voided line keeps its
// id and reads 0).
ISuperObject InitList(TSrvStore& store, const TSrvRequest& req) {
  const TScope s = ScopeOf(store, req);
  const std::string depot = CheckedID(req.Data.S("DepotID"), "仓库");
  // The depot must belong to the company before its id is used to find the opening document, which
  // shares that id.
  if (!DepotRow(store, s, depot)) throw std::runtime_error("仓库不存在或已删除！");
  ISuperObject out = ISuperObject::Object();
  ISuperObject head =
      store.Row("m_stockrecord", "sr_ID = x'" + depot + "' AND UserCode = " + s.UC() + " AND sr_TypeID = 191");
  // Without an opening document "Sr" is an empty object instead of null, and "SrE" is still filled
  // from the commodities.
  out.SetO("Sr", head ? head : ISuperObject::Object());
  out.SetO("SrE", store.DB().ExecQry(OpeningStockSql(s.Acc, s.Book, depot)));
  return out;
}

}  // namespace

void RegisterSrvDepotRoutes(TSrvRoutes& routes) {
  // the depot list (9003); the reads are every user's
  routes.Add("DepotDBSave", "ExSave", SrvNeeds(9003, SaveDepot));
  routes.Add("DepotDBSave", "ExState", SrvNeeds(9003, DepotState));
  routes.Add("DepotDBSave", "ExBatState", SrvNeeds(9003, DepotBatState));
  routes.Add("DepotDBSave", "ExBatNode", SrvNeeds(9003, DepotBatNode));
  // Shelf position and minimum are columns of the stock rows, yet they are registered under the
  // same 9003 as the depots themselves.
  routes.Add("DepotDBSave", "ExSavePos", SrvNeeds(9003, SavePos));
  routes.Add("DepotDBSave", "ExLowSave", SrvNeeds(9003, LowSave));
  routes.Add("DepotDBSave", "ExLow", Low);
  routes.Add("DepotDBSave", "ExInitList", InitList);
}
