#include "funds/uPaySrWr.h"

#include "funds/uFnEditC.h"

bool TPaySrWr::Save(TSaveType qSaveType, const ISuperObject& zFn, const ISuperObject& zFnS, const ISuperObject& zFnE,
                    ISuperObject& zAnswer) {
  ISuperObject req = ISuperObject::Object();
  req.SetO("Fn", zFn.Clone());
  req.SetO("FnS", zFnS.Clone());
  req.SetO("FnE", zFnE.Clone());
  req.SetI("IsAudit", qSaveType == stpSaveAudit ? 1 : 0);
  return FnSaveDoc("PaySrDBSave", req, zAnswer, FMess);
}

bool TPaySrWr::AuditUn(const std::string& zID, ISuperObject& zAnswer) {
  return FnUnAudit("PaySrDBSave", zID, zAnswer, FMess);
}
