#pragma once
// TLocalDB: the local router. A request names a class ("Path", without its
// leading "T") and an operation ("Fun"); the router creates the class by name,
// runs the operation through its ExData and hands back the answer envelope.

#include <string>

#include "core/uTypeUnits.h"

class TLocalDB {
 public:
  // Runs one request text and answers the envelope text. A request that is not
  // a JSON object is answered with state -1 "客户端登录超时！"; a class that
  // is not registered raises ERouteClassNotFound to the caller.
  void LocalData(const std::string& pModuleData, std::string& pReturnData);
  // The same for a request object, answering the envelope object: nothing is
  // written out as text. The route works on the request as given.
  ISuperObject LocalDataEnv(const ISuperObject& request);

  // The physical table name of an item (as TSqlMerge::T).
  static std::string GetTabelName(TDcItem item);
};
