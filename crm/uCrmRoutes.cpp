/*
 * Ties the class and operation names that requests carry to the methods of crm/, then hands two
 * functions to the master-data hooks. The names are matched as text, so renaming a method leaves
 * its "Op" name as it is. It has to run before a request or a partner route needs them.
 */
#include "uCrmRoutes.h"

#include "core/uRouteRegistry.h"
#include "crm/uCrmAllocDBSave.h"
#include "crm/uCrmColDBRead.h"
#include "crm/uCrmColDBSave.h"
#include "crm/uCrmDBRead.h"
#include "crm/uCrmDBSave.h"
#include "crm/uCrmRoute.h"
#include "crm/uCrmToCust.h"
#include "masterdata/uCustHooks.h"

void RegisterCrmRoutes() {
  TRouteRegistry& reg = RouteRegistry();
  reg.Class<TCrmColDBRead>("TCrmColDBRead").Op("GetAllFld", &TCrmColDBRead::GetAllFld);
  reg.Class<TCrmColDBSave>("TCrmColDBSave").Op("ExSave", &TCrmColDBSave::ExSave);
  // GetCustRow is overloaded, so the cast picks the two-argument request form; the one taking only
  // an id is not registered.
  reg.Class<TCrmDBRead>("TCrmDBRead")
      .Op("GetCrmList", &TCrmDBRead::GetCrmList)
      .Op("GetCustRow", static_cast<ISuperObject (TCrmDBRead::*)(const ISuperObject&, const ISuperObject&)>(
                            &TCrmDBRead::GetCustRow))
      .Op("GetCommTel", &TCrmDBRead::GetCommTel)
      .Op("GetAllFld", &TCrmDBRead::GetAllFld);
  // ExSign and ExBatSign are inherited, but need their own entries here to be reachable under this
  // class.
  reg.Class<TCrmDBSave>("TCrmDBSave")
      .Op("ExSave", &TCrmDBSave::ExSave)
      .Op("ExBatImport", &TCrmDBSave::ExBatImport)
      .Op("ExState", &TCrmDBSave::ExState)
      .Op("ExBatState", &TCrmDBSave::ExBatState)
      .Op("ExSign", &TCrmDBSave::ExSign)
      .Op("ExBatSign", &TCrmDBSave::ExBatSign);
  reg.Class<TCrmAllocDBSave>("TCrmAllocDBSave").Op("ExSave", &TCrmAllocDBSave::ExSave);
  reg.ListRoute<TCrmRoute>(TCrmRoute::cName);
  // the partner routes of master data keep the resources in step and read
  // the custom fields through these
  CustHooks().UpdateCrmByCust.Set(&UpdateCrmByCust);
  CustHooks().GetCrmFldList.Set(&GetCrmFldList);
}
