/*
 * A list route set up for stock documents that lets a test step in before each read and records
 * the commands reaching it, leaving the real work to the base class.
 */
#include "support/StockListRoute.h"

#include <utility>

#include "core/uHook.h"
#include "core/uRouteRegistry.h"

namespace {

// One hook shared by all instances, so it outlives any single route until replaced.
THook<void(const ISuperObject&)> gBeforeRead;

}  // namespace

void TStockListRoute::Register() { RouteRegistry().ListRoute<TStockListRoute>(cName); }

void TStockListRoute::SetBeforeRead(std::function<void(const ISuperObject&)> fn) { gBeforeRead.Set(std::move(fn)); }

TStockListRoute::TStockListRoute(int zTypeGID) : TListRouteBase(zTypeGID) {
  SetReadDBClass("InvDBRead");
  SetReadDBFun("ExReadList");
  SetSaveDBClass("InvDBSave");
  SetIDKey("sr_ID");
  SetTypeIDKey("sr_TypeID");
  SetSignKey("sr_Sign");
  SetNodeKey("sr_Node");
}

ISuperObject TStockListRoute::OnExcModule(const ISuperObject& zRowData, const std::string& zBtnCaption) {
  // Noted before the base class handles it, so the name is kept whatever the base answers.
  Unknown.push_back(zBtnCaption);
  return TListRouteBase::OnExcModule(zRowData, zBtnCaption);
}

ISuperObject TStockListRoute::ReadData(const ISuperObject& zQry, bool& zValid) const {
  gBeforeRead.Run(zQry);
  return TListRouteBase::ReadData(zQry, zValid);
}
