/*
 * Supplies pick lists as arrays of rows with "ID" and "Text", by data type, and prepares the
 * request for a tip lookup. ReadData chooses the source: a fixed list, or a query against SQLiteDB
 * whose conditions come from TSqlMerge. Queries go through Query, which turns the ids into text,
 * and some lists are reworked afterwards in memory, such as unit groups, account books and depots.
 * The shared state kept here is the unit text function, guarded by its own lock.
 */
#include "ui/uReadListData.h"

#include <initializer_list>
#include <mutex>
#include <set>
#include <stdexcept>
#include <utility>

#include "core/uColsCmmdt.h"
#include "core/uColsCompany.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "shell/uUserMain.h"

namespace {

std::mutex gUnitTextLock;
TReadListData::TUnitTextFn gUnitText;

// Copies the function under the lock and calls it after release, so a slow function does not block
// SetUnitTextFn, and one that calls SetUnitTextFn itself does not deadlock. With no function set,
// the units come back unchanged.
std::string UnitText(const std::string& zUnits) {
  TReadListData::TUnitTextFn fn;
  {
    std::lock_guard<std::mutex> g(gUnitTextLock);
    fn = gUnitText;
  }
  return fn ? fn(zUnits) : zUnits;
}

ISuperObject PickRow(const std::string& zID, const std::string& zText) {
  ISuperObject row = ISuperObject::Object();
  row.SetS("ID", zID);
  row.SetS("Text", zText);
  return row;
}

// A fixed list of (id, text) pairs.
ISuperObject FixedList(std::initializer_list<std::pair<const char*, const char*>> zItems) {
  // Ids and texts differ here: {"1", "有"} becomes ID "1", Text "有". The overload below is picked
  // when the list holds plain strings instead of pairs.
  ISuperObject rows = ISuperObject::Array();
  for (const auto& [id, text] : zItems) rows.Add(PickRow(id, text));
  return rows;
}

// A fixed list whose ids are its texts.
ISuperObject FixedList(std::initializer_list<const char*> zTexts) {
  ISuperObject rows = ISuperObject::Array();
  for (const char* text : zTexts) rows.Add(PickRow(text, text));
  return rows;
}

// One query; every row's "ID" as text (some tables number their rows).
ISuperObject Query(const std::string& zSql) {
  // The statement has to name a column "ID", as the loop rewrites that member in each row; a
  // numeric 7 becomes "7", so callers can compare ids as strings.
  ISuperObject rows = TJons::Arr(SQLiteDB->ExecQry(zSql));
  for (const ISuperObject& row : rows) row.SetS("ID", TJons::S(row, "ID"));
  return rows;
}

// The valid rows of the company and the account book.
ISuperObject Scoped(TDcItem zItem, const std::string& zFields, const std::string& zAnd = "") {
  // zAnd is appended as it stands, so it has to bring its own leading " AND"; zFields has to alias
  // one column as ID.
  return Query("SELECT " + zFields + " FROM " + TSqlMerge::T(zItem) + " WHERE" + TSqlMerge::FixWhereUSB("", false) +
               zAnd);
}

// Income and expense items: the shipped ones (written by no user) and those
// of the company and book.
ISuperObject Subjects(TDcItem zItem) {
  // The brackets keep the two alternatives whole around the OR. State = 1 is asked of the shipped
  // items here, while the conditions for the others come from FixWhereUSB.
  return Query("SELECT sc_ID AS ID, sc_Name AS Text FROM " + TSqlMerge::T(zItem) +
               " WHERE (UserCode IS NULL AND State = 1) OR (" + TSqlMerge::FixWhereUSB("", false) + ")");
}

ISuperObject Dictionary(TDcItem zItem, const std::string& zAnd = "") {
  return Scoped(zItem, "ct_ID AS ID, ct_Name AS Text, ct_PID, ct_Layer, ct_Type", zAnd);
}

ISuperObject AccountBooks() {
  // Takes its conditions from FixWhereUS, where Scoped uses FixWhereUSB, so this query is written
  // out instead of going through Scoped.
  ISuperObject rows = Query("SELECT ab_ID AS ID, ab_Name AS Text, ab_IsMain FROM " + TSqlMerge::T(diAccBook) +
                            " WHERE" + TSqlMerge::FixWhereUS("", false));
  for (const ISuperObject& row : rows)
    if (TJons::IV(row, col::ab_IsMain) == 1) row.SetS("Text", "[主]" + TJons::S(row, "Text"));
  // A main book called "A" is returned as "[主]A", so Text is for display and a book has to be
  // identified by its ID.
  return rows;
}

ISuperObject UnitGroups() {
  ISuperObject rows = Scoped(diUnits, "cu_ID AS ID, cu_Unt");
  // The query has no Text column; it is derived from cu_Unt here, so the wording follows the
  // function set at the time of the call.
  for (const ISuperObject& row : rows) row.SetS("Text", UnitText(TJons::S(row, col::cu_Unt)));
  return rows;
}

// The depots; a user who is not the company's main user sees only the depots
// permitted to him, unless he is permitted all of them.
ISuperObject DepotList() {
  ISuperObject rows = Scoped(diDepot, "dp_ID AS ID, dp_Name AS Text");
  if (!UserMain || UserMain->U_IsMain()) return rows;
  const std::string permitted = Trim(UserMain->U_DepotP());
  if (LowerCase(permitted) == "all") return rows;
  std::set<std::string> ids;
  // Trimming and upper case make the match independent of spaces and letter case: "d1, D3" gives
  // D1 and D3, and a depot with the id "d3" is kept.
  for (const std::string& id : TFun::StrToList(permitted)) ids.insert(UpperCase(Trim(id)));
  ISuperObject kept = ISuperObject::Array();
  for (const ISuperObject& row : rows)
    if (ids.count(UpperCase(TJons::S(row, "ID")))) kept.Add(row);
  return kept;
}

// The staff: contacts that are users of the signed-on branch.
ISuperObject Staff() {
  // Without a user context the branch id 0 is used in the query. The join yields one row per
  // matching user, so a contact linked to two users of the branch appears twice.
  TUserContext* ctx = UserMainCtx();
  return Query("SELECT c.cn_ID AS ID, c.cn_Name AS Text FROM " + TSqlMerge::T(diCust) + " AS c INNER JOIN " +
               TSqlMerge::T(diUser) + " AS u ON u.us_CNID = c.cn_ID WHERE c.cn_IsUser = 1 AND u.us_AffltID = " +
               TSqlMerge::IV(ctx ? ctx->A_ID() : 0) + " AND" + TSqlMerge::FixWhereUSB("c", false));
}

}  // namespace

// Replaces the function for later lookups; an empty one brings back the plain unit text.
void TReadListData::SetUnitTextFn(TUnitTextFn fn) {
  std::lock_guard<std::mutex> g(gUnitTextLock);
  gUnitText = std::move(fn);
}

// Maps a data type to its list. For the dictionary and subject types DataType itself names the
// table to read, so a new type of that kind needs just a case label. A type without a case throws
// std::runtime_error, which callers have to expect.
ISuperObject TReadListData::ReadData(TDcItem DataType) {
  switch (DataType) {
    case diDept:
    case diCmType:
    case diCmDIM:
    case diCmmBrand:
    case diCmmTag:
    case diSuppType:
    case diCustType:
    case diCuSuType:
    case diLogst:
    case diPrjType:
    case diGroupExp:
    case diPurExp:
    case diSaleExp:
    case diCrmLvl:
    case diCrmComway:
    case diCrmSource: return Dictionary(DataType);
    case diProAll: return Dictionary(diPro);
    // Same table as diProAll, cut down to the rows with ct_Layer 0.
    case diPro: return Dictionary(diPro, " AND ct_Layer = 0");
    case diRoleG: return Scoped(diRoleG, "prv_ID AS ID, prv_Name AS Text");
    case diAccBook: return AccountBooks();
    case diUnits: return UnitGroups();
    case diDepot: return DepotList();
    case diDepotP: return FixedList({{"0", "无"}, {"1", "有"}});
    case diAF: return Scoped(diAF, "af_ID AS ID, af_Name AS Text");
    case diGuy: return Staff();
    // In SQL, joining with NULL gives NULL, which would lose the whole text; IFNULL keeps the
    // other part, so "P7" without a name reads "P7-".
    case diProject: return Scoped(diProject, "pr_ID AS ID, IFNULL(pr_BH, '') || '-' || IFNULL(pr_Name, '') AS Text");
    case diPrjState: return FixedList({"筹备", "开工", "验收", "竣工", "返工", "停工"});
    case diADType: return FixedList({{"151", "组装"}, {"251", "拆解"}});
    case diFnAcc: return Scoped(diFnAcc, "fa_ID AS ID, fa_Name AS Text");
    case diSbjOtAll:
    case diSbjOtIn:
    case diSbjOtOut: return Subjects(DataType);
    // Reads the whole table, with no condition on company or book.
    case diWrOf: return Query("SELECT re_ID AS ID, re_Name AS Text FROM " + TSqlMerge::T(diWrOf));
    case diArrival: return FixedList({{"1", "未到货"}, {"2", "部分到货"}, {"3", "已到货"}});
    case diDeliver: return FixedList({{"1", "未发货"}, {"2", "部分发货"}, {"3", "已发货"}});
    default: throw std::runtime_error("无此列表");
  }
}

// Turns a comma list into rows, where items with and without "=" may be mixed: "1=Red,2" gives ID
// "1", Text "Red" and then "2" for both. An item is cut at its first "=", so later ones stay in
// the text.
ISuperObject TReadListData::StrTolist(const std::string& zListStr) {
  const TStringList items = TFun::DelimitedToList(zListStr, ',');
  const bool isPairs = zListStr.find('=') != std::string::npos;
  ISuperObject rows = ISuperObject::Array();
  for (const std::string& item : items) {
    const size_t eq = isPairs ? item.find('=') : std::string::npos;
    if (eq == std::string::npos)
      rows.Add(PickRow(item, item));
    else
      rows.Add(PickRow(item.substr(0, eq), item.substr(eq + 1)));
  }
  return rows;
}

ISuperObject ReadListData(TDcItem DataType) {
  TReadListData reader;
  return reader.ReadData(DataType);
}

// Fills zRoute and zReq when the kind has a lookup and returns true; for other kinds it returns
// false and leaves both untouched.
bool TipLookupRequest(TDataItemType zKind, const std::string& zText, std::string& zRoute, ISuperObject& zReq) {
  ISuperObject req = ISuperObject::Object();
  req.SetS("Text", zText);
  switch (zKind) {
    case ditCmmdt:
    case ditCmmdtNotIMEI:
      zRoute = "CmmdtDBRead";
      // Both goods kinds share one route, and this flag tells them apart: true for ditCmmdt, false
      // for ditCmmdtNotIMEI.
      req.SetB("IsIMEI", zKind == ditCmmdt);
      break;
    case ditAll:
    case ditCust:
    case ditSupp:
    case ditUser:
    case ditSuppAndUser:
    case ditCustAndUser:
      zRoute = "CustDBRead";
      // Sends the enum's numeric value, so renumbering TDataItemType changes the request.
      req.SetI("TypeID", static_cast<int>(zKind));
      break;
    default: return false;
  }
  zReq = req;
  return true;
}
