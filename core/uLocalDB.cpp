#include "core/uLocalDB.h"

#include "core/uBaseDB.h"
#include "core/uRouteRegistry.h"
#include "core/uSQLMerge.h"

void TLocalDB::LocalData(const std::string& pModuleData, std::string& pReturnData) {
  pReturnData = LocalDataEnv(ISuperObject::Parse(pModuleData)).AsJSon();
}

ISuperObject TLocalDB::LocalDataEnv(const ISuperObject& request) {
  if (!request || request.DataType() != stObject)
    return TSqlMerge::RtnEnv(-1, "客户端登录超时！", ISuperObject::Object());
  // "Key" (the caller's identity) is not checked: every request is accepted.
  const std::string className = "T" + request.S("Path");
  // the instance, and every helper it created, is freed also when ExData raises
  std::unique_ptr<TBaseDB> route = RouteRegistry().Create(className);
  return route->ExDataEnv(request);
}

std::string TLocalDB::GetTabelName(TDcItem item) { return TSqlMerge::T(item); }
