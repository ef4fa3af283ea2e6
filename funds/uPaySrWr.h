#pragma once
// TPaySrWr: the save requests of the settlement editor: the save of a
// settlement ({"Fn", "FnS", "FnE", "IsAudit"} to "PaySrDBSave"."ExSave") or
// its un-audit ({"fn_ID"} to "ExUnAudit"), made into a TFnSend.

#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "funds/uFnEditC.h"

class TPaySrWr {
 public:
  static constexpr const char* kRoute = "PaySrDBSave";
  // The send of a save (copies of the rows) or of an un-audit of zID.
  static TFnSend Save(TSaveType qSaveType, const ISuperObject& zFn, const ISuperObject& zFnS, const ISuperObject& zFnE);
  static TFnSend AuditUn(const std::string& zID);
};
