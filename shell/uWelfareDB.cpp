/*
 * Returns each server answer untouched, ignoring the request data, and binds the four operation
 * names to their methods.
 */
#include "uWelfareDB.h"

ISuperObject TWelfareDB::GetShareList(const ISuperObject&, const ISuperObject& ServerData) { return ServerData; }

ISuperObject TWelfareDB::GetShareRow(const ISuperObject&, const ISuperObject& ServerData) { return ServerData; }

ISuperObject TWelfareDB::SaveShareRow(const ISuperObject&, const ISuperObject& ServerData) { return ServerData; }

ISuperObject TWelfareDB::DelShareRow(const ISuperObject&, const ISuperObject& ServerData) { return ServerData; }

void RegisterWelfareDB() {
  // The operation names are plain strings, so renaming a method does not rename the operation that
  // reaches it.
  RouteRegistry()
      .Class<TWelfareDB>("TWelfareDB")
      .Op("GetShareList", &TWelfareDB::GetShareList)
      .Op("GetShareRow", &TWelfareDB::GetShareRow)
      .Op("SaveShareRow", &TWelfareDB::SaveShareRow)
      .Op("DelShareRow", &TWelfareDB::DelShareRow);
}
