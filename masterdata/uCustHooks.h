#pragma once
// The services of higher libraries that the partner routes call. The
// master-data library links neither the CRM nor the funds library: each
// installs its service here when its routes are registered (crm/
// RegisterCrmRoutes, funds/ RegisterFundsRoutes).

#include <string>

#include "core/uHook.h"
#include "core/uSuperObject.h"

struct TCustHooks {
  // UpdateCrmByCust: brings the CRM resource row of the partner's id in step
  // with the partner record; runs inside the caller's transaction.
  THook<void(const ISuperObject& zCust)> UpdateCrmByCust;
  // GetCrmFldList: the custom-field definitions of {"crf_CC": record type}.
  THook<ISuperObject(const ISuperObject& zReq)> GetCrmFldList;
  // SumToFc: recomputes the residual of one open item from its applications.
  THook<void(const std::string& zFcID)> SumToFc;
  // UpdateRP: recomputes the receivable and payable balance of one partner
  // from its open items.
  THook<void(const std::string& zCustID)> UpdateRP;
};

// The one set of the program.
TCustHooks& CustHooks();
