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

  // A header member that a list command writes alone, whatever else its
  // request carries: the colour sign (a number) or the remark (a text) of a
  // document or a partner.
  struct THeaderMember {
    TDcItem Table;                  // the table written
    const char* IdKey;              // the request's id member ("sr_ID")
    const char* IdColumn;           // the table's key column; IdKey when null
    const char* Key;                // the member, and the column, written
    bool IsText = false;            // a remark; a sign is a number
    bool OwnRow = false;            // the table may lack the row (an extension
                                    // table): each id's row is upserted
    const char* BadIDs = nullptr;   // the refusal of ids that name no row; when
                                    // null, "请选择操作记录！" for an empty list
                                    // and "提交数据有误！" otherwise
  };
  // Writes the member to the rows the request names: its IdKey or (zIsBatch)
  // its "IDList", in the request itself or in its "Data". A request without
  // the member is refused with "提交数据有误！": a missing member is never
  // written as 0 or "". A list with one id that is not an id refuses the
  // whole request. All rows or none; "Result" true on success.
  static ISuperObject WriteHeaderMember(const ISuperObject& pData, const THeaderMember& zMember, bool zIsBatch);

  // The sign and the remark of one row (its IdKey) or of several ("IDList"):
  // the members the route names in SignAndNode, each written alone. A route
  // publishes them under these names; one that names no member raises
  // std::logic_error.
  ISuperObject ExSign(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExBatSign(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExNode(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExBatNode(const ISuperObject& pData, const ISuperObject& pDataS);

 protected:
  // The sign and the remark members of the route's rows; none by default.
  struct TSignAndNode {
    const THeaderMember* Sign = nullptr;
    const THeaderMember* Node = nullptr;
  };
  virtual TSignAndNode SignAndNode() const { return {}; }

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
