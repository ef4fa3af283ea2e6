/*
 * Builds what is sent to save a settlement or take back its audit.
 */
#include "funds/uPaySrWr.h"

TFnSend TPaySrWr::Save(TSaveType qSaveType, const ISuperObject& zFn, const ISuperObject& zFnS,
                       const ISuperObject& zFnE) {
  ISuperObject req = ISuperObject::Object();
  req.SetO("Fn", zFn.Clone());
  req.SetO("FnS", zFnS.Clone());
  req.SetO("FnE", zFnE.Clone());
  // Only stpSaveAudit asks for the audit; any other type sends 0.
  req.SetI("IsAudit", qSaveType == stpSaveAudit ? 1 : 0);
  return FnSaveSend(qSaveType, kRoute, req);
}

TFnSend TPaySrWr::AuditUn(const std::string& zID) { return FnUnAuditSend(kRoute, zID); }
