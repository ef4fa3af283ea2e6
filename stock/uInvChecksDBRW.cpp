/*
 * Stores and reads stock counts in the SQLite database. Reading for a new count joins balance,
 * commodity and depot rows; a save writes the header and its lines in one transaction, works out
 * the gain and loss sides from the lines now stored, and answers with the sheet read back.
 * Deleting, restoring, voiding and closing share one state change, which is refused once a side
 * has a valid document. Ids travel as 32 hex digits, while the tables hold them in binary form.
 */
#include "stock/uInvChecksDBRW.h"

#include <cctype>
#include <exception>
#include <stdexcept>
#include <vector>

#include <sqlite3.h>

#include "core/uColsCmmdt.h"
#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "core/uInitDataRow.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uTypeUnits.h"
#include "core/uUserContext.h"
#include "masterdata/uCustP.h"
#include "shell/uUserMain.h"
#include "stock/uSaveCheckDB.h"

namespace {

using S = TSqlMerge;

constexpr const char* cMsgBadData = "提交数据有误！";

// An id is 16 bytes written as 32 hex digits. The cast matters, because isxdigit is undefined for
// a negative char.
bool IsHexID(const std::string& z) {
  if (z.size() != 32) return false;
  for (char c : z)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

int64_t Company() { return UserMainCtx() ? UserMainCtx()->E_ID() : 0; }

// The sheet id of a request: at its top or under "Data".
std::string SheetID(const ISuperObject& pData) { return TBaseDB::GetDataS(pData, "ic_ID"); }

// The commodity columns a count row shows (alias C the commodity, D the
// depot, I the balance row for the bin).
std::string CountRowFields() {
  std::string f;
  S::F(f, "D.dp_Name", "DepotNM");
  S::F(f, "C.c_MCode", "CmCD");
  S::F(f, "HEX(C.c_ID)", col::c_ID);
  S::F(f, "HEX(C.c_PID)", col::c_PID);
  S::F(f, "C.c_Name");
  S::F(f, "C.c_PrName");
  S::F(f, "C.c_PrValue");
  S::F(f, "C.c_Spec", "CmSpec");
  // The specification goes out twice: CmSpec fills the grid's column, and c_Spec serves the
  // display name made in AddCmNM.
  S::F(f, "C.c_Spec");
  S::F(f, "C.c_Units");
  S::F(f, "C.c_UnitBase", "CmUnit");
  S::F(f, "C.c_UnitIn");
  S::F(f, "IFNULL(I.i_DepotPost, '')", "DepotP");
  return f;
}

// The commodity display name of every row (the name shows the 规格 c_Spec, as the
// stock documents' lines do); the rows carry the commodity's columns.
void AddCmNM(const ISuperObject& zRows) {
  for (const ISuperObject& r : zRows) r.SetS("CmNM", GetCmmdtNM(r));
}

// The ids of "CmIDs": an array of ids or a comma list; every one checked.
std::vector<std::string> CmIDList(const ISuperObject& zValue) {
  std::vector<std::string> ids;
  auto take = [&](std::string id) {
    id = Trim(id);
    if (id.empty()) return;
    // Throws instead of skipping, because these ids are later written into the SQL text and not
    // bound; one bad id stops the whole read.
    if (!IsHexID(id)) throw std::runtime_error(cMsgBadData);
    ids.push_back(id);
  };
  if (zValue.IsArray()) {
    for (const ISuperObject& v : zValue) take(v.AsString());
  } else if (zValue) {
    std::string list = zValue.AsString();
    size_t at = 0;
    // For "A,B" the passes take A, then B, and end when no comma is left. The condition admits the
    // position just past the end, so a closing comma gives one more, empty piece, which take
    // drops.
    while (at <= list.size()) {
      const size_t comma = list.find(',', at);
      take(list.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
      if (comma == std::string::npos) break;
      at = comma + 1;
    }
  }
  return ids;
}

// The side of a sheet as the stored lines make it: 2 stays with its document;
// else 1 when a counted line has a difference of the side's sign, else 0.
struct TSide {
  int64_t St = 0;
  std::string ID;
};
// A side at 2 that names its document is kept whatever the lines say. At 2 without a document id
// it is worked out anew, and the id is emptied in the same step, so a side set here to 0 or 1
// carries none.
TSide SideAfterSave(const TSide& zStored, bool zHasDiff) {
  if (zStored.St == 2 && !zStored.ID.empty()) return zStored;
  return {zHasDiff ? 1 : 0, ""};
}

// A line of a sheet not stored before.
struct TNewLine {
  std::string ID, Cm, Depot;
  double InvNum = 0, ChkNum = 0;
  int64_t State = istValid;
};

// Inserts new lines of sheet zSheet with the fixed columns of a local write,
// through one prepared statement.
void InsertLines(const std::string& zSheet, const std::vector<TNewLine>& zLines) {
  if (zLines.empty()) return;
  const ISuperObject types = S::ColumnsOf(S::T(diIcE));
  // These seven columns take the parameters 1 to 7, and the fixed ones follow from 8 in the order
  // of the loop below, which also collects their values. Names, marks and values must stay in
  // step.
  std::string cols = "ice_ID, ice_IcID, ice_DepotID, ice_CmID, ice_InvNum, ice_ChkNum, State";
  std::string marks = "?, ?, ?, ?, ?, ?, ?";
  TSqlArgs fixed;
  const ISuperObject fx = S::FxdCol_9(true);
  for (const auto& [name, value] : fx.Members()) {
    cols += ", " + name;
    marks += ", ?";
    // The value is bound by the column's type, so an id lands as binary and a number as an
    // integer; other types go as text.
    const std::string type = types.S(name);
    if (type == "blob")
      fixed.push_back(TSqlArg::Id(value.AsString()));
    else if (type == "integer")
      fixed.push_back(value.AsInteger());
    else
      fixed.push_back(value.AsString());
  }
  const TSqlArg sheet = TSqlArg::Id(zSheet);
  SQLiteDB->ExecEach("INSERT INTO " + S::T(diIcE) + " (" + cols + ") VALUES (" + marks + ")", zLines.size(),
                     [&](sqlite3_stmt* st, size_t i) {
                       const TNewLine& l = zLines[i];
                       BindSqlArg(st, 1, TSqlArg::Id(l.ID));
                       BindSqlArg(st, 2, sheet);
                       BindSqlArg(st, 3, TSqlArg::Id(l.Depot));
                       BindSqlArg(st, 4, TSqlArg::Id(l.Cm));
                       sqlite3_bind_double(st, 5, l.InvNum);
                       sqlite3_bind_double(st, 6, l.ChkNum);
                       sqlite3_bind_int64(st, 7, l.State);
                       for (size_t k = 0; k < fixed.size(); ++k) BindSqlArg(st, static_cast<int>(8 + k), fixed[k]);
                     });
}

// The sheet row of an id in the company; null when there is none.
ISuperObject StoredSheet(const std::string& zID) {
  return SQLiteDB->QueryRow("SELECT State, ic_PrSt, HEX(ic_PrID) AS ic_PrID, ic_DeSt, HEX(ic_DeID) AS ic_DeID FROM " +
                                S::T(diIc) + " WHERE ic_ID = ? AND UserCode = ?",
                            {TSqlArg::Id(zID), Company()});
}

// A side at 2 whose document is still valid.
bool SideNamesValidDoc(const ISuperObject& zSheet, const char* zSt, const char* zID) {
  // Each of these alone means that the side does not hold the sheet: a state below 2, no document
  // id, or a document row whose State is no longer 1.
  if (TJons::IV(zSheet, zSt) < 2) return false;
  const std::string doc = TJons::S(zSheet, zID);
  if (doc.empty()) return false;
  return static_cast<bool>(
      SQLiteDB->QueryRow("SELECT 1 AS x FROM " + S::T(diSR) + " WHERE sr_ID = ? AND State = 1", {TSqlArg::Id(doc)}));
}

}  // namespace

std::string TInvChecksDBRW::ActionWord(int zState) {
  switch (zState) {
    case 0: return "删除";
    case 1: return "恢复";
    case 2: return "作废";
    case 3: return "关闭";
    default: return {};
  }
}

// ---- reads --------------------------------------------------------------------

ISuperObject TInvChecksDBRW::ExReadNewRow(const ISuperObject& pData, const ISuperObject&) {
  // The selection may come under "Data" or at the top level; an empty "Data" object is passed over
  // in favour of the latter.
  ISuperObject q = pData.O("Data").IsObject() && pData.O("Data").Count() > 0 ? pData.O("Data") : pData;
  std::string f = CountRowFields();
  S::F(f, "IFNULL(I.i_DepotPost, '')", col::i_DepotPost);
  // The book quantity is the number less the missing part, each taken as 0 when null: 12 with 2
  // missing gives 10.
  S::F(f, "IFNULL(I.i_Num, 0) - IFNULL(I.i_Missing, 0)", "InvNum");
  S::F(f, "I.i_Max");
  S::F(f, "I.i_Min");
  std::string sql = "SELECT " + f + " FROM " + S::T(diInv) + " AS I" + S::IJ(diCmmdt, "C", "I.i_CmID", "C.c_ID") +
                    S::IJ(diDepot, "D", "I.i_DepotID", "D.dp_ID") + " WHERE " + S::FixWhere("I", true);
  TSqlArgs args;
  // Each filter adds its condition and its argument together, which keeps the bound values in the
  // order of the marks. An empty filter sets no limit, so without a depot the rows of several
  // depots can come.
  const std::string depot = TJons::S(q, col::i_DepotID), type = TJons::S(q, col::c_TypeID),
                    cm = TJons::S(q, col::i_CmID);
  if (!type.empty()) {
    sql += " AND C.c_TypeID = ?";
    args.push_back(TSqlArg::Id(type));
  }
  if (!cm.empty()) {
    sql += " AND I.i_CmID = ?";
    args.push_back(TSqlArg::Id(cm));
  }
  if (!depot.empty()) {
    sql += " AND I.i_DepotID = ?";
    args.push_back(TSqlArg::Id(depot));
  }
  if (q.Has("CmIDs")) {
    const std::vector<std::string> ids = CmIDList(q.O("CmIDs"));
    // A list that is present but empty asks for no commodity. Leaving the condition out instead
    // would answer the whole selection.
    if (ids.empty()) return ISuperObject::Array();
    std::string list;
    // The ids go into the text as literals, which works only because CmIDList accepts nothing but
    // hex digits.
    for (const std::string& id : ids) list += (list.empty() ? "" : ",") + S::X(id);
    sql += " AND I.i_CmID IN (" + list + ")";
  }
  sql += " ORDER BY C.c_MCode, C.c_ID";
  ISuperObject rows = SQLiteDB->Query(sql, args, 3);
  AddCmNM(rows);
  for (const ISuperObject& r : rows) {
    r.SetD("ChkNum", 0);
    r.SetD("ChkDff", 0);
  }
  return rows;
}

ISuperObject TInvChecksDBRW::ExReadRow(const ISuperObject& pData, const ISuperObject&) {
  const std::string id = SheetID(pData);
  ISuperObject out = ISuperObject::Object();
  if (!IsHexID(id)) return ResultFalse(cMsgBadData);
  std::string hf = S::FormatFieldsV(diIc, "IC", true);
  S::F(hf, "IFNULL(D.dp_Name, '')", "ic_DepotNM");
  ISuperObject ic = SQLiteDB->QueryRow("SELECT " + hf + " FROM " + S::T(diIc) + " AS IC" +
                                           S::LJ(diDepot, "D", "IC.ic_DepotID", "D.dp_ID") +
                                           " WHERE IC.ic_ID = ? AND IC.UserCode = ?",
                                       {TSqlArg::Id(id), Company()});
  if (!ic) return ResultFalse("盘点单不存在！");
  std::string f = CountRowFields();
  S::F(f, "E.ice_InvNum", "InvNum");
  S::F(f, "E.ice_ChkNum", "ChkNum");
  S::F(f, "E.ice_ChkNum - E.ice_InvNum", "ChkDff");
  S::F(f, "HEX(E.ice_ID)", "ice_ID");
  S::F(f, "HEX(E.ice_IcID)", "ice_IcID");
  S::F(f, "HEX(E.ice_DepotID)", "ice_DepotID");
  S::F(f, "E.State");
  // The quantities come from the stored line, so they show the book as it was counted against. The
  // balance row is joined only for its bin, and the left join keeps a line whose balance is gone.
  const std::string sql = "SELECT " + f + " FROM " + S::T(diIcE) + " AS E" +
                          S::IJ(diCmmdt, "C", "E.ice_CmID", "C.c_ID") +
                          S::LJ(diDepot, "D", "E.ice_DepotID", "D.dp_ID") + " LEFT JOIN " + S::T(diInv) +
                          " AS I ON I.i_CmID = E.ice_CmID AND I.i_DepotID = E.ice_DepotID AND I.UserCode = E.UserCode" +
                          " WHERE E.ice_IcID = ? AND E.State = 1 AND " + S::FixWhere("E", false) +
                          " ORDER BY C.c_MCode, C.c_ID";
  ISuperObject lines = SQLiteDB->Query(sql, {TSqlArg::Id(id)}, 2);
  AddCmNM(lines);
  // Only lines with State 1 were read, and those are the counted ones, so each of them gets the
  // tick.
  for (const ISuperObject& r : lines) r.SetI("Chk", 1);
  out.SetO("IC", ic);
  out.SetO("ICE", lines);
  return out;
}

// The prefix is put on first, and the placeholders overwrite it where no document exists yet. Gain
// at 2 and loss at 1 give the text 未生成盘亏单, keep the gain document's code and show 待生成 for the
// loss. Gain at 2 and loss at 0 give 已生成盈亏单据 and "--" for the loss.
void TInvChecksDBRW::SetStateTexts(const ISuperObject& zRow, bool zByHand) {
  const int64_t pr = TJons::IV(zRow, "ic_PrSt"), de = TJons::IV(zRow, "ic_DeSt");
  std::string prCode = TJons::S(zRow, "ic_PrCode"), deCode = TJons::S(zRow, "ic_DeCode");
  if (zByHand && pr > 0 && TJons::IV(zRow, "PAdu") == 0) prCode = "[未审核]" + prCode;
  if (zByHand && de > 0 && TJons::IV(zRow, "DAdu") == 0) deCode = "[未审核]" + deCode;
  std::string text;
  if (de == 1 && pr == 1) {
    text = "未生成盈亏单";
    prCode = deCode = "待生成";
  } else if (de == 1) {
    text = "未生成盘亏单";
    deCode = "待生成";
  } else if (pr == 1) {
    text = "未生成盘盈单";
    prCode = "待生成";
  } else if (de == 2 || pr == 2) {
    text = "已生成盈亏单据";
  } else {
    text = "无需生成盈亏单据";
    prCode = deCode = "--";
  }
  if (pr == 0) prCode = "--";
  if (de == 0) deCode = "--";
  zRow.SetS("ic_State", text);
  zRow.SetS("ic_PrCode", prCode);
  zRow.SetS("ic_DeCode", deCode);
  zRow.SetS("StateNM", InvStateText(TJons::IV(zRow, "State")));
}

ISuperObject TInvChecksDBRW::ExReadList(const ISuperObject& pData, const ISuperObject&) {
  ISuperObject q = (pData.O("Data").IsObject() && pData.O("Data").Count() > 0 ? pData.O("Data") : pData).Clone();
  std::string f;
  S::F(f, "IC.ic_Code");
  S::F(f, "IC.ic_Date");
  S::F(f, "IFNULL(D.dp_Name, '')", "ic_DepotNM");
  S::F(f, "IFNULL(PR.sr_Code, '')", "ic_PrCode");
  S::F(f, "IFNULL(DE.sr_Code, '')", "ic_DeCode");
  S::F(f, "IFNULL(G.cn_Name, '')", "ic_GuyNM");
  S::F(f, "IC.ic_Node");
  S::F(f, "IC.State");
  S::F(f, "HEX(IC.ic_ID)", "ic_ID");
  S::F(f, "HEX(IC.ic_DeID)", "ic_DeID");
  S::F(f, "HEX(IC.ic_PrID)", "ic_PrID");
  S::F(f, "IC.ic_QryData");
  S::F(f, "IFNULL(PR.sr_Auditing, 0)", "PAdu");
  S::F(f, "IFNULL(DE.sr_Auditing, 0)", "DAdu");
  S::F(f, "IC.ic_DeSt");
  S::F(f, "IC.ic_PrSt");
  // a sheet whose depot or handler row is gone is still listed
  std::string sql = "SELECT " + f + " FROM " + S::T(diIc) + " AS IC" + S::LJ(diDepot, "D", "IC.ic_DepotID", "D.dp_ID") +
                    S::LJ(diCust, "G", "IC.ic_GuyID", "G.cn_ID") + S::LJ(diSR, "PR", "IC.ic_PrID", "PR.sr_ID") +
                    S::LJ(diSR, "DE", "IC.ic_DeID", "DE.sr_ID") + " WHERE " + S::FixWhere("IC", true);
  TSqlArgs args;
  // Condition and value are added in one step, so a skipped filter leaves neither a mark without a
  // value nor a value without a mark.
  auto idFilter = [&](const char* zKey, const std::string& zCond) {
    const std::string v = TJons::S(q, zKey);
    if (v.empty()) return;
    sql += " AND " + zCond;
    args.push_back(TSqlArg::Id(v));
  };
  idFilter("DepotID", "IC.ic_DepotID = ?");
  idFilter("GuyID", "IC.ic_GuyID = ?");
  // the list page's commodity lookup answers "CustID"
  if (TJons::S(q, "CmID").empty() && !TJons::S(q, "CustID").empty()) q.SetS("CmID", TJons::S(q, "CustID"));
  // EXISTS is used here, not a join, so that a sheet is listed once however many of its lines hold
  // the commodity. Lines taken out of the count do not match.
  idFilter("CmID", "EXISTS (SELECT 1 FROM " + S::T(diIcE) +
                       " AS E WHERE E.ice_IcID = IC.ic_ID AND E.ice_CmID = ? AND E.State = 1)");
  const std::string between = S::Between("IC.ic_Date", TJons::S(q, "SDate"), TJons::S(q, "EDate"), true, "AND");
  if (!between.empty()) sql += " " + between;
  // The role adds its own restriction to the SQL text, so this has to come before ORDER BY.
  if (UserMainDB) UserMainDB->Role().UserWhere(sql, "IC", "AND");
  sql += " ORDER BY IC.ic_Date DESC, IC.ic_Code DESC";
  ISuperObject rows = SQLiteDB->Query(sql, args, 2);
  const bool byHand = TSaveCheckDB::BookAuditsByHand();
  for (const ISuperObject& r : rows) SetStateTexts(r, byHand);
  return rows;
}

ISuperObject TInvChecksDBRW::ExUnAudited(const ISuperObject& pData, const ISuperObject&) {
  const std::string depot = GetDataS(pData, "DepotID");
  if (!IsHexID(depot)) return ResultFalse("请选择仓库！");
  // Counts documents, not lines: through EXISTS, a document with three lines in this depot counts
  // as 1. Both the document and the matching line must have State 1.
  const std::string sql = "SELECT COUNT(*) AS n FROM " + S::T(diSR) +
                          " AS SR WHERE SR.sr_Auditing = 0 AND SR.State = 1 AND " + S::FixWhere("SR", false) +
                          " AND EXISTS (SELECT 1 FROM " + S::T(diSRE) +
                          " AS E WHERE E.sre_SRID = SR.sr_ID AND E.sre_DepotID = ? AND E.State = 1)";
  ISuperObject row = SQLiteDB->QueryRow(sql, {TSqlArg::Id(depot)});
  ISuperObject out = ISuperObject::Object();
  out.SetI("Count", TJons::IV(row, "n"));
  return out;
}

// ---- writes -------------------------------------------------------------------

ISuperObject TInvChecksDBRW::ExSave(const ISuperObject& pData, const ISuperObject& pDataS) {
  ISuperObject body = pData.Has("IC") ? pData : pData.O("Data");
  ISuperObject ic = body ? body.O("IC") : ISuperObject();
  ISuperObject ice = body ? body.O("ICE") : ISuperObject();
  if (!ic.IsObject() || (ice && !ice.IsArray())) return ResultFalse(cMsgBadData);
  ic = ic.Clone();
  std::string id = TJons::S(ic, "ic_ID");
  const std::string depot = TJons::S(ic, "ic_DepotID");
  if ((!id.empty() && !IsHexID(id)) || !IsHexID(depot)) return ResultFalse(cMsgBadData);
  const bool isNew = id.empty();
  if (isNew) id = NewRecordID();
  // the lines as stored: lines saved before are written back by the upsert,
  // new ones by one prepared insert (a count of a whole depot is thousands)
  ISuperObject stored = ISuperObject::Array();
  std::vector<TNewLine> added;
  for (const ISuperObject& e : TJons::Arr(ice)) {
    if (!e.IsObject()) return ResultFalse(cMsgBadData);
    const std::string lineID = TJons::S(e, "ice_ID");
    TNewLine l;
    l.Cm = TJons::S(e, "ice_CmID");
    // Either name of the commodity id is accepted, and a line without a depot takes the sheet's.
    if (l.Cm.empty()) l.Cm = TJons::S(e, col::c_ID);
    l.Depot = TJons::S(e, "ice_DepotID");
    if (l.Depot.empty()) l.Depot = depot;
    if ((!lineID.empty() && !IsHexID(lineID)) || !IsHexID(l.Cm) || !IsHexID(l.Depot)) return ResultFalse(cMsgBadData);
    l.InvNum = TJons::DV(e, "ice_InvNum");
    l.ChkNum = TJons::DV(e, "ice_ChkNum");
    // State is reduced to two values: deleted takes the line out of the count, and any other
    // number stores it as valid.
    l.State = TJons::IV(e, "State", istValid) == istDel ? istDel : istValid;
    if (lineID.empty()) {
      l.ID = NewRecordID();
      added.push_back(std::move(l));
      continue;
    }
    ISuperObject line = ISuperObject::Object();
    line.SetS("ice_ID", lineID);
    line.SetS("ice_IcID", id);
    line.SetS("ice_DepotID", l.Depot);
    line.SetS("ice_CmID", l.Cm);
    line.SetD("ice_InvNum", l.InvNum);
    line.SetD("ice_ChkNum", l.ChkNum);
    line.SetI("State", l.State);
    stored.Add(line);
  }
  try {
    TTransaction tx;
    ISuperObject sheet;
    if (!isNew) sheet = StoredSheet(id);
    if (sheet && TJons::IV(sheet, "State") != istValid)
      return ResultFalse("盘点单已被删除、作废或关闭，不能保存！");
    ic.SetS("ic_ID", id);
    ic.SetI("State", istValid);
    // the sides are the route's: written below from what is stored
    for (const char* k : {"ic_PrSt", "ic_DeSt", "ic_PrID", "ic_DeID"}) ic.Delete(k);
    SQLiteDB->Ignore(diIc, ic);
    if (stored.Length() > 0) SQLiteDB->Ignore(diIcE, stored);
    InsertLines(id, added);
    // the sides from the counted lines now stored
    bool gain = false, loss = false;
    // The sides are judged on the valid lines in the table, not on the request, so lines stored
    // earlier and not sent now count too. A line of 7 counted against a book of 10 sets loss; one
    // of 5 against 5 sets neither.
    SQLiteDB->ForEachRow("SELECT ice_ChkNum, ice_InvNum FROM " + S::T(diIcE) + " WHERE ice_IcID = ? AND State = 1",
                         {TSqlArg::Id(id)}, [&](sqlite3_stmt* st) {
                           const int d = TFun::EqualFloat(sqlite3_column_double(st, 0), sqlite3_column_double(st, 1));
                           gain = gain || d > 0;
                           loss = loss || d < 0;
                         });
    const TSide pr = SideAfterSave({TJons::IV(sheet, "ic_PrSt"), TJons::S(sheet, "ic_PrID")}, gain);
    const TSide de = SideAfterSave({TJons::IV(sheet, "ic_DeSt"), TJons::S(sheet, "ic_DeID")}, loss);
    ISuperObject sides = ISuperObject::Object();
    sides.SetI("ic_PrSt", pr.St);
    sides.SetS("ic_PrID", pr.ID);
    sides.SetI("ic_DeSt", de.St);
    sides.SetS("ic_DeID", de.ID);
    // Written in the same transaction as the lines, so that a failure cannot leave new lines
    // beside old sides.
    SQLiteDB->UpdateWhere(diIc, "ic_ID = ?", {TSqlArg::Id(id)}, sides);
    tx.Commit();
  } catch (const std::exception&) {
    return ResultFalse(cMsgSaveFail);
  }
  ISuperObject req = ISuperObject::Object();
  // Reading back gives the page the ids of the new lines; without them its next save would insert
  // the same lines again.
  req.SetS("ic_ID", id);
  return ExReadRow(req, pDataS);
}

ISuperObject TInvChecksDBRW::ChangeState(const ISuperObject& pData, int zState) {
  const std::string id = SheetID(pData);
  if (!IsHexID(id)) return ResultFalse(cMsgBadData);
  try {
    TTransaction tx;
    ISuperObject sheet = StoredSheet(id);
    if (!sheet) return ResultFalse("盘点单不存在！");
    const int64_t cur = TJons::IV(sheet, "State");
    // A repeated request is answered before the document check, and nothing is written.
    if (cur == zState) return ISuperObject::Object();
    // a deleted sheet lost which lines were taken out of the count: it stays deleted
    if (cur == istDel) return ResultFalse("盘点单已删除，不能恢复！");
    if (SideNamesValidDoc(sheet, "ic_PrSt", "ic_PrID") || SideNamesValidDoc(sheet, "ic_DeSt", "ic_DeID"))
      return ResultFalse("已生成盈亏单，不能" + ActionWord(zState) + "!");
    ISuperObject st = ISuperObject::Object();
    st.SetI("State", zState);
    // Voiding a valid sheet moves its lines from 1 to 2 and leaves a line at 0 alone. Restoring
    // then moves the lines at 2 back to 1, so the count returns as it was.
    SQLiteDB->UpdateWhere(diIc, "ic_ID = ?", {TSqlArg::Id(id)}, st);
    // the lines that share the sheet's state follow it; a line taken out of
    // the count stays out
    SQLiteDB->UpdateWhere(diIcE, "ice_IcID = ? AND State = ?", {TSqlArg::Id(id), cur}, st);
    tx.Commit();
  } catch (const std::exception&) {
    return ResultFalse(cMsgSaveFail);
  }
  return ISuperObject::Object();
}

// The four actions differ only in their target state. Because ChangeState refuses a deleted sheet,
// restoring works from states 2 and 3.
ISuperObject TInvChecksDBRW::ExDelete(const ISuperObject& pData, const ISuperObject&) { return ChangeState(pData, 0); }
ISuperObject TInvChecksDBRW::ExRecovery(const ISuperObject& pData, const ISuperObject&) {
  return ChangeState(pData, 1);
}
ISuperObject TInvChecksDBRW::ExLock(const ISuperObject& pData, const ISuperObject&) { return ChangeState(pData, 2); }
ISuperObject TInvChecksDBRW::ExClose(const ISuperObject& pData, const ISuperObject&) { return ChangeState(pData, 3); }
