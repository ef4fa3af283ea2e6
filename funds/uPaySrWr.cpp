#include "funds/uPaySrWr.h"

#include "core/uDataPostEx.h"
#include "funds/uFnEditC.h"

bool TPaySrWr::Save(TSaveType qSaveType, const ISuperObject& zFn, const ISuperObject& zFnS, const ISuperObject& zFnE,
                    ISuperObject& zAnswer) {
  ISuperObject req = ISuperObject::Object();
  req.SetO("Fn", zFn.Clone());
  req.SetO("FnS", zFnS.Clone());
  req.SetO("FnE", zFnE.Clone());
  req.SetI("IsAudit", qSaveType == stpSaveAudit ? 1 : 0);
  zAnswer = DataPostEx.Save("PaySrDBSave", "ExSave", req);
  return FnAnswerOk(zAnswer, cMsgFnSaveFail, FMess);
}

bool TPaySrWr::AuditUn(const std::string& zID, ISuperObject& zAnswer) {
  ISuperObject req = ISuperObject::Object();
  req.SetS("fn_ID", zID);
  zAnswer = DataPostEx.Save("PaySrDBSave", "ExUnAudit", req);
  return FnAnswerOk(zAnswer, cMsgFnSaveFail, FMess);
}
