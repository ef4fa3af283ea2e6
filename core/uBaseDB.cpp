#include "core/uBaseDB.h"

#include <exception>

#include "core/uRequestKeys.h"
#include "core/uRouteRegistry.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"

namespace {

const char* const kUnknownError = "操作失败：未知错误";
const char* const kTxnLeftOpen = "保存未完成，本次修改已撤销！";

// Whether the calling thread holds an open transaction on the connection.
bool TxnOpenHere() { return SQLiteDB != nullptr && SQLiteDB->InTransaction(); }

// Rolls back every level of the calling thread's open transaction; a failing
// rollback must not hide the operation's own failure.
void RollbackHere() {
  try {
    for (int level = 0; level < 64 && TxnOpenHere(); ++level) SQLiteDB->Rollback();
  } catch (...) {
  }
}

ISuperObject FailEnvelope(const std::string& message) {
  return TSqlMerge::RtnEnv(-1, message, TBaseDB::ResultFalse(message));
}

}  // namespace

void TBaseDB::ExData(const ISuperObject& pData, std::string& pReturnData) { pReturnData = ExDataEnv(pData).AsJSon(); }

ISuperObject TBaseDB::ExDataEnv(const ISuperObject& pData) {
  ISuperObject data, serverData;
  std::string fun;
  if (pData && pData.DataType() == stObject) {
    data = pData.O("Data");
    serverData = pData.O("ServerData");
    fun = pData.S("Fun");
  }
  // A transaction that was already open belongs to whoever called us; only one
  // started inside this operation is ours to undo.
  const bool txnBefore = TxnOpenHere();
  try {
    ISuperObject result = RunFun(fun, data, serverData);
    if (!txnBefore && TxnOpenHere()) {
      RollbackHere();
      return FailEnvelope(kTxnLeftOpen);
    }
    return TSqlMerge::RtnEnv(1, "", result);
  } catch (const std::exception& e) {
    if (!txnBefore) RollbackHere();
    return FailEnvelope(e.what());
  } catch (...) {
    if (!txnBefore) RollbackHere();
    return FailEnvelope(kUnknownError);
  }
}

ISuperObject TBaseDB::ExecFun(std::string_view name, const ISuperObject& Data, const ISuperObject& ServerData) {
  TRouteOp op = RouteRegistry().FindOp(FClassName, name);
  if (!op) return {};
  return op(*this, Data, ServerData);
}

ISuperObject TBaseDB::RunFun(std::string_view name, const ISuperObject& Data, const ISuperObject& ServerData) {
  return ExecFun(name, Data, ServerData);
}

bool TBaseDB::HasFun(std::string_view name) const {
  return static_cast<bool>(RouteRegistry().FindOp(FClassName, name));
}

ISuperObject TBaseDB::NewJson() { return ISuperObject::Object(); }

ISuperObject TBaseDB::ResultFalse(std::string_view message) {
  ISuperObject r = ISuperObject::Object();
  r.SetB(reqkey::Result, false);
  r.SetS(reqkey::ResultMess, message);
  return r;
}

ISuperObject TBaseDB::ResultTrue(std::string_view message) {
  ISuperObject r = ISuperObject::Object();
  r.SetB(reqkey::Result, true);
  r.SetS(reqkey::ResultMess, message);
  return r;
}

std::string TBaseDB::GetDataS(const ISuperObject& json, std::string_view key) {
  if (!json) return "";
  ISuperObject data = json.O("Data");
  bool dataEmpty = true;
  if (data) {
    switch (data.DataType()) {
      case stNull: break;
      case stObject:
      case stArray: dataEmpty = data.Count() == 0; break;
      default: dataEmpty = data.AsString().empty(); break;
    }
  }
  if (dataEmpty) return json.S(key);
  // a path into "Data": only an object has members to follow
  return data.DataType() == stObject ? data.S(key) : std::string();
}

int64_t TBaseDB::GetAudState(int64_t state, int64_t auditFlag) {
  return (state == 1 && auditFlag != 1) ? 5 : state;
}
