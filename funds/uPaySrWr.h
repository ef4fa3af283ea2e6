#pragma once
// TPaySrWr: the short-lived writer of the settlement editor, made for one
// call: it sends the save of a settlement ({"Fn", "FnS", "FnE", "IsAudit"}
// to "PaySrDBSave"."ExSave") or its un-audit ({"fn_ID"} to "ExUnAudit") and
// answers whether the route took it, with the route's message otherwise.

#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

class TPaySrWr {
 public:
  bool Save(TSaveType qSaveType, const ISuperObject& zFn, const ISuperObject& zFnS, const ISuperObject& zFnE,
            ISuperObject& zAnswer);
  bool AuditUn(const std::string& zID, ISuperObject& zAnswer);
  const std::string& Mess() const { return FMess; }

 private:
  std::string FMess;
};
