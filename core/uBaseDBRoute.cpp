/*
 * Looks up and runs a route's operations by name, lends them helper objects, and writes single
 * header columns for the sign and remark commands. ExBatSign and its siblings differ only in the
 * member they take from SignAndNode and in the batch flag; WriteHeaderMember does the work for
 * them. It finds the body, checks the ids and only then opens a transaction, so refused input
 * never touches the table. Helpers live in the route's own slots, and a caller borrows the pointer
 * without owning it.
 */
#include "core/uBaseDBRoute.h"

#include <stdexcept>

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"

namespace {

constexpr const char* cMsgBadData = "提交数据有误！";

// The sign or remark member a route names; a route that names none was
// published with an operation it cannot serve.
const TBaseDBRoute::THeaderMember& Named(const TBaseDBRoute::THeaderMember* zMember, const char* zWhat) {
  if (!zMember) throw std::logic_error(std::string("内部错误：此数据类未指定") + zWhat + "字段");
  return *zMember;
}

template <class T>
T* LazyHelper(THelperPtr<T>& slot, THelperMaker<T> (TRouteRegistry::*makerOf)() const, const char* className) {
  // A filled slot is reused, so later calls get the same object. A missing maker and a maker that
  // returns null end in the same error, and the slot stays empty.
  if (!slot) {
    THelperMaker<T> maker = (RouteRegistry().*makerOf)();
    if (maker) slot = maker();
    if (!slot) throw std::runtime_error(std::string("未注册类") + className + "，无法完成此操作！");
  }
  return slot.get();
}

}  // namespace

TBaseDBRoute::TBaseDBRoute() = default;

TBaseDBRoute::~TBaseDBRoute() {
  // The explicit resets fix the order of release. Left to the language, members would go in
  // reverse order of declaration, starting with qSaveDBSr; the log goes last either way.
  qSaveDBFn.reset();
  qReadDBFn.reset();
  qSaveDBFc.reset();
  qReadDBSr.reset();
  qSaveDBSr.reset();
  qLog.reset();
}

TUserLogDB* TBaseDBRoute::GetLog() { return LazyHelper(qLog, &TRouteRegistry::LogMaker, "TUserLogDB"); }
TSaveDBFn* TBaseDBRoute::GetSaveDBFn() { return LazyHelper(qSaveDBFn, &TRouteRegistry::SaveDBFnMaker, "TSaveDBFn"); }
TPayDBCust* TBaseDBRoute::GetSaveDBFc() { return LazyHelper(qSaveDBFc, &TRouteRegistry::SaveDBFcMaker, "TPayDBCust"); }
TReadDB_Fn* TBaseDBRoute::GetReadDBFn() { return LazyHelper(qReadDBFn, &TRouteRegistry::ReadDBFnMaker, "TReadDB_Fn"); }
TReadDB_Sr* TBaseDBRoute::GetReadDBSr() { return LazyHelper(qReadDBSr, &TRouteRegistry::ReadDBSrMaker, "TReadDB_Sr"); }
TSaveDB_Sr* TBaseDBRoute::GetSaveDBSr() { return LazyHelper(qSaveDBSr, &TRouteRegistry::SaveDBSrMaker, "TSaveDB_Sr"); }

ISuperObject TBaseDBRoute::RunFun(std::string_view name, const ISuperObject& Data, const ISuperObject& ServerData) {
  // The name is tested up front because a null result proves nothing: a known operation may return
  // null too, and that must not be recorded as an unknown name.
  if (!HasFun(name)) {
    const std::string text = "未找到函数" + std::string(name) + "(" + ClassName() + ")";
    try {
      if (SQLiteDB) SQLiteDB->ErrLog(text, "ExData");
    } catch (...) {
      // the error table is a record only; the request is answered regardless
    }
    return {};
  }
  return ExecFun(name, Data, ServerData);
}

std::vector<std::string> TBaseDBRoute::GetIDList(const ISuperObject& data) {
  std::vector<std::string> ids;
  const std::string list = TJons::S(data, "IDList");
  size_t start = 0;
  // With <=, an empty list or a trailing comma gives one last blank piece, dropped below. For
  // "a1,b2" start runs 0, 3, 6 and the loop ends, as 6 is past the size 5.
  while (start <= list.size()) {
    size_t comma = list.find(',', start);
    if (comma == std::string::npos) comma = list.size();
    std::string id = list.substr(start, comma - start);
    const size_t b = id.find_first_not_of(" \t\r\n");
    const size_t e = id.find_last_not_of(" \t\r\n");
    // blank pieces ("a,,b", a trailing comma) name no record
    if (b != std::string::npos) ids.push_back(id.substr(b, e - b + 1));
    start = comma + 1;
  }
  if (ids.empty()) throw std::runtime_error("请选择操作记录！");
  return ids;
}

ISuperObject TBaseDBRoute::UpdateToDB(const ISuperObject& rows, std::string_view tableName) {
  if (tableName.find_first_not_of(' ') == std::string_view::npos) return {};
  if (!rows || rows.DataType() == stNull) return {};
  // Rows with State 0 are passed on here as well; the filter below shapes only the returned array.
  SQLiteDB->IgnoreSync(std::string(tableName), rows);
  ISuperObject kept = ISuperObject::Array();
  auto keep = [&kept](const ISuperObject& row) {
    // a row without "State" is kept; only an explicit 0 is left out
    if (row && row.DataType() == stObject && row.Has("State") && row.I("State") == 0) return;
    kept.Add(row.Clone());
  };
  if (rows.DataType() == stArray) {
    for (size_t i = 0; i < rows.Length(); ++i) keep(rows.At(i));
  } else {
    // A single object also comes back as an array, of one row or none.
    keep(rows);
  }
  return kept;
}

ISuperObject TBaseDBRoute::UpdateToDB(const ISuperObject& rows, TDcItem item) {
  return UpdateToDB(rows, TSqlMerge::T(item));
}

ISuperObject TBaseDBRoute::WriteHeaderMember(const ISuperObject& pData, const THeaderMember& zMember, bool zIsBatch) {
  const char* probe = zIsBatch ? "IDList" : zMember.IdKey;
  ISuperObject body = pData;
  // The outer request wins when it holds the id member. The value is then read from that same
  // level, so ids outside and a value inside "Data" are refused.
  if (!(pData.IsObject() && pData.Has(probe)) && pData.O("Data").IsObject()) body = pData.O("Data");
  if (!body.IsObject() || !body.Has(zMember.Key)) return ResultFalse(cMsgBadData);

  std::vector<std::string> ids;
  try {
    if (zIsBatch) {
      ids = GetIDList(body);
    } else if (const std::string id = TJons::S(body, zMember.IdKey); !id.empty()) {
      ids.push_back(id);
    }
    if (ids.empty()) throw std::runtime_error(cMsgBadData);
  } catch (const std::exception& e) {
    return ResultFalse(zMember.BadIDs ? zMember.BadIDs : e.what());
  }
  // Each id needs an even number of hex digits: "0a1f" passes, "0a1" and "0x1f" do not.
  for (const std::string& id : ids)
    if (id.size() % 2 != 0 || id.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
      return ResultFalse(zMember.BadIDs ? zMember.BadIDs : cMsgBadData);

  const std::string idColumn = zMember.IdColumn ? zMember.IdColumn : zMember.IdKey;
  ISuperObject row = ISuperObject::Object();
  if (zMember.IsText)
    row.SetS(zMember.Key, TJons::S(body, zMember.Key));
  else
    row.SetI(zMember.Key, TJons::IV(body, zMember.Key));
  try {
    RunInTransaction([&] {
      if (!zMember.OwnRow) {
        std::string list;
        for (const std::string& id : ids) list += (list.empty() ? "" : ",") + id;
        SQLiteDB->UpdateData(zMember.Table, TSqlMerge::InListS(idColumn, list, true), row);
        return;
      }
      for (const std::string& id : ids) {
        ISuperObject own = row.Clone();
        own.SetS(idColumn, id);
        // The empty text makes the handler below answer with its general message.
        if (SQLiteDB->Ignore(zMember.Table, own) < 0) throw std::runtime_error("");
      }
    });
  } catch (const std::exception& e) {
    return ResultFalse(*e.what() ? e.what() : "保存数据失败，请稍后重试！");
  }
  return ResultTrue("");
}

ISuperObject TBaseDBRoute::ExSign(const ISuperObject& pData, const ISuperObject&) {
  // A refusal travels as a normal result, state 1 with "Result" false. Named's exception is not
  // caught here, so through ExDataEnv it becomes state -1.
  return WriteHeaderMember(pData, Named(SignAndNode().Sign, "标记"), false);
}
ISuperObject TBaseDBRoute::ExBatSign(const ISuperObject& pData, const ISuperObject&) {
  return WriteHeaderMember(pData, Named(SignAndNode().Sign, "标记"), true);
}
ISuperObject TBaseDBRoute::ExNode(const ISuperObject& pData, const ISuperObject&) {
  return WriteHeaderMember(pData, Named(SignAndNode().Node, "备注"), false);
}
ISuperObject TBaseDBRoute::ExBatNode(const ISuperObject& pData, const ISuperObject&) {
  return WriteHeaderMember(pData, Named(SignAndNode().Node, "备注"), true);
}
