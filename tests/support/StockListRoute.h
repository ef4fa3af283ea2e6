#pragma once
// TStockListRoute: a list route over the stock documents, for the tests of
// the list-route base and the list page and for the list benchmark. It reads
// with "InvDBRead"."ExReadList" and changes states, signs and notes with
// "InvDBSave" (locally), its rows keyed by "sr_ID" with their record type in
// "sr_TypeID"; no row is a main row unless a test sets IsMainKey. Those
// routes are the stock folder's: register them (RegisterStockRoutes) before
// the first read.
//
// A test may hold or count reads (SetBeforeRead) and sees the commands that
// reached OnExcModule (Unknown).

#include <functional>
#include <string>
#include <vector>

#include "core/uListRouteBase.h"

class TStockListRoute : public TListRouteBase {
 public:
  static constexpr const char* cName = "TStockListRoute";
  // Registers the route as a list route under cName.
  static void Register();
  // Runs before every read, on the thread that reads, with the query (an
  // empty function removes it).
  static void SetBeforeRead(std::function<void(const ISuperObject& zQry)> fn);

  explicit TStockListRoute(int zTypeGID);

  ISuperObject OnExcModule(const ISuperObject& zRowData, const std::string& zBtnCaption) override;
  ISuperObject ReadData(const ISuperObject& zQry, bool& zValid) const override;

  // The names OnExcModule was called with, in order.
  std::vector<std::string> Unknown;
};
