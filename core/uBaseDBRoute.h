#pragma once
// TBaseDBRoute: the base of every route class (the classes reached by name
// from a request). It creates the shared document readers and writers on first
// use and frees them when the request ends, and offers small shared operations.

#include <string>
#include <string_view>
#include <vector>

#include "core/uBaseDB.h"
#include "core/uRouteRegistry.h"
#include "core/uTypeUnits.h"

class TBaseDBRoute : public TBaseDB {
 public:
  TBaseDBRoute();
  ~TBaseDBRoute() override;

  // Helpers, created on first use. Their classes are registered by the folders
  // that own them; a getter raises a clear error when none is registered.
  TUserLogDB* GetLog();
  TSaveDBFn* GetSaveDBFn();
  TPayDBCust* GetSaveDBFc();
  TReadDB_Fn* GetReadDBFn();
  TReadDB_Sr* GetReadDBSr();
  TSaveDB_Sr* GetSaveDBSr();

  // The ids of data's "IDList" (comma list); refuses an empty list with "请选择操作记录！".
  static std::vector<std::string> GetIDList(const ISuperObject& data);

  // Writes rows that the server answered into the local table as sent and
  // returns a copy of them without those whose "State" is 0. An empty table
  // name writes nothing and gives a null reference.
  static ISuperObject UpdateToDB(const ISuperObject& rows, std::string_view tableName);
  static ISuperObject UpdateToDB(const ISuperObject& rows, TDcItem item);

 protected:
  // An unknown operation name is recorded in the error table before it is
  // answered as an empty result.
  ISuperObject RunFun(std::string_view name, const ISuperObject& Data, const ISuperObject& ServerData) override;

 private:
  THelperPtr<TUserLogDB> qLog{nullptr, nullptr};
  THelperPtr<TSaveDBFn> qSaveDBFn{nullptr, nullptr};
  THelperPtr<TPayDBCust> qSaveDBFc{nullptr, nullptr};
  THelperPtr<TReadDB_Fn> qReadDBFn{nullptr, nullptr};
  THelperPtr<TReadDB_Sr> qReadDBSr{nullptr, nullptr};
  THelperPtr<TSaveDB_Sr> qSaveDBSr{nullptr, nullptr};
};
