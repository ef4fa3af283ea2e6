#pragma once
// TBaseDB: the base of every data-access class and of the shared document
// readers and writers. It runs a request's named operation and wraps the
// result in the answer envelope.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/uSuperObject.h"

class TRouteRegistry;

class TBaseDB {
 public:
  TBaseDB() = default;
  virtual ~TBaseDB() = default;
  TBaseDB(const TBaseDB&) = delete;
  TBaseDB& operator=(const TBaseDB&) = delete;

  // Runs the request's "Fun" with its "Data" and "ServerData" and answers the
  // envelope text. An operation that raises is answered with state -1, its
  // message, and a "val" that carries "Result" false with the same message;
  // a transaction it left open on this thread is rolled back first.
  void ExData(const ISuperObject& pData, std::string& pReturnData);
  // The same envelope as an object, for a caller in this process.
  virtual ISuperObject ExDataEnv(const ISuperObject& pData);

  // The published operation of this class (or of a registered ancestor) by
  // name, called with (Data, ServerData); an unknown name gives a null reference.
  ISuperObject ExecFun(std::string_view name, const ISuperObject& Data, const ISuperObject& ServerData);

  // The registered class name ("TInvDBSave"); empty for an instance that was
  // not created through the registry.
  const std::string& ClassName() const { return FClassName; }

  static ISuperObject NewJson();
  static ISuperObject ResultFalse(std::string_view message);
  static ISuperObject ResultTrue(std::string_view message);
  // Member key of the request's "Data" when that is a non-empty object,
  // otherwise the top-level member key.
  static std::string GetDataS(const ISuperObject& json, std::string_view key);
  // The state to store on a customer open item: a valid item (1) of a document
  // that is not audited (flag other than 1) is kept on hold (5).
  static int64_t GetAudState(int64_t state, int64_t auditFlag);

 protected:
  // Step 2 of ExData: looks up and runs the operation. Routes override it to
  // record unknown names.
  virtual ISuperObject RunFun(std::string_view name, const ISuperObject& Data, const ISuperObject& ServerData);
  // Whether the operation is registered for this class.
  bool HasFun(std::string_view name) const;

 private:
  friend class TRouteRegistry;
  std::string FClassName;
};
