#include "uCrmRoutes.h"

#include "core/uRouteRegistry.h"
#include "crm/uCrmColDBRead.h"
#include "crm/uCrmDBSave.h"
#include "crm/uCrmToCust.h"
#include "masterdata/uCustHooks.h"

void RegisterCrmRoutes() {
  TRouteRegistry& reg = RouteRegistry();
  reg.Class<TCrmColDBRead>("TCrmColDBRead").Op("GetAllFld", &TCrmColDBRead::GetAllFld);
  reg.Class<TCrmDBSave>("TCrmDBSave").Op("ExBatImport", &TCrmDBSave::ExBatImport);
  // the partner routes of master data keep the resources in step and read
  // the custom fields through these
  CustHooks().UpdateCrmByCust.Set(&UpdateCrmByCust);
  CustHooks().GetCrmFldList.Set(&GetCrmFldList);
}
