#include "uHomeDBRead.h"

#include "core/uRouteRegistry.h"
#include "core/uSQLiteDB.h"
#include "core/uTypeUnits.h"

ISuperObject THomeDBRead::ExNotSyncNum(const ISuperObject& pData, const ISuperObject& pDataS) {
  (void)pData;
  (void)pDataS;
  // the company scope of GetRow limits the count to the signed-on company
  ISuperObject row = SQLiteDB->GetRow(diNotSyncNum, "", "IFNULL(SUM(num), 0) AS Num");
  return row;
}

void RegisterHomeDBRead() {
  RouteRegistry().Class<THomeDBRead>("THomeDBRead").Op("ExNotSyncNum", &THomeDBRead::ExNotSyncNum);
}
