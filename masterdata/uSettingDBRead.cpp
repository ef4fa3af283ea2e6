/*
 * Answers the list requests of the settings screens from the local SQLite database. The list
 * operations differ in the item, scope and order they pass to ListOf, which builds and runs the
 * query; two of them first take the item from the request through ItemOf. GetUnit fetches a single
 * row by id instead.
 */
#include "masterdata/uSettingDBRead.h"

#include "core/uColsCmmdt.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "masterdata/uMasterRead.h"

namespace {

// The rows of an item in the book scope (or the company scope), ordered.
ISuperObject ListOf(TDcItem zItem, bool zIsBook, const std::string& zOrder = "") {
  std::string sql = TSqlMerge::Select(zItem, "*") + " WHERE " +
                    (zIsBook ? TSqlMerge::FixWhereUSB("", true) : TSqlMerge::FixWhereUS("", true));
  // Without an order no sorting is added, so the rows of EditType come in whatever order SQLite
  // yields.
  if (!zOrder.empty()) TSqlMerge::Order(sql, zOrder, true);
  return SQLiteDB->ExecQry(sql);
}

// The item a request names by its ordinal; false for a number that names none.
bool ItemOf(const ISuperObject& pData, TDcItem& zItem) {
  // A missing TypeID reads as -1 and fails the range check. On false zItem is not set, so callers
  // must test the result before using it.
  int64_t n = TJons::IV(pData, "TypeID", -1);
  if (n < 0 || n >= static_cast<int64_t>(TDcItemCount)) return false;
  zItem = static_cast<TDcItem>(n);
  return true;
}

}  // namespace

ISuperObject TSettingDBRead::Afflt(const ISuperObject&, const ISuperObject&) { return ListOf(diAF, true, "UpdateDate"); }

ISuperObject TSettingDBRead::Books(const ISuperObject&, const ISuperObject&) {
  return ListOf(diAccBook, false, "UpdateDate");
}

ISuperObject TSettingDBRead::DepotPosC(const ISuperObject&, const ISuperObject&) {
  return ListOf(diDepotP, true, "UpdateDate");
}

ISuperObject TSettingDBRead::FnAcc(const ISuperObject&, const ISuperObject&) {
  return ListOf(diFnAcc, true, "fa_Fix DESC, fa_Code");
}

ISuperObject TSettingDBRead::Units(const ISuperObject&, const ISuperObject&) {
  return ListOf(diUnits, true, col::cu_Unt);
}

ISuperObject TSettingDBRead::SbjTypeC(const ISuperObject& pData, const ISuperObject&) {
  TDcItem item;
  // A number that names no item gives an empty array, not null, so the caller still gets a list.
  return ItemOf(pData, item) ? ListOf(item, true, "sc_ID") : ISuperObject::Array();
}

ISuperObject TSettingDBRead::EditType(const ISuperObject& pData, const ISuperObject&) {
  TDcItem item;
  return ItemOf(pData, item) ? ListOf(item, true) : ISuperObject::Array();
}

ISuperObject TSettingDBRead::GetUnit(const ISuperObject& pData, const ISuperObject&) {
  const std::string id = TJons::S(pData, "ID");
  // The id goes into the SQL text, so anything that is not a row id answers null before a query is
  // built.
  if (!IsRowID(id)) return {};
  return SQLiteDB->GetRow(diUnits, "cu_ID = " + TSqlMerge::X(id));
}
