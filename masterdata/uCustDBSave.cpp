#include "masterdata/uCustDBSave.h"

#include "core/uInitDataRow.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "masterdata/uMasterRead.h"

namespace {
const char* const kBadAddr = "请选择有效的物流信息！";

ISuperObject OneMember(const char* zKey, int64_t zValue) {
  ISuperObject row = ISuperObject::Object();
  row.SetI(zKey, zValue);
  return row;
}
}  // namespace

ISuperObject TCustDBSave::ExLogstSave(const ISuperObject& pData, const ISuperObject&) {
  if (!pData.IsObject()) return ResultFalse(kBadAddr);
  ISuperObject row = pData.Clone();
  ChkRowID(row, "ca_ID");
  if (SQLiteDB->Ignore(diCustAddr, row) < 0) return ResultFalse("保存数据失败，请稍后重试！");
  ISuperObject answer = ResultTrue("");
  answer.SetS("ca_ID", TJons::S(row, "ca_ID"));
  return answer;
}

ISuperObject TCustDBSave::ExLogstDel(const ISuperObject& pData, const ISuperObject&) {
  const std::string id = TJons::S(pData, "ID");
  if (!IsRowID(id)) return ResultFalse(kBadAddr);
  SQLiteDB->UpdateData(diCustAddr, "ca_ID = " + TSqlMerge::X(id), OneMember("State", 0));
  return ResultTrue("");
}

ISuperObject TCustDBSave::ExLogstSaveDef(const ISuperObject& pData, const ISuperObject&) {
  const std::string id = TJons::S(pData, "ID"), custID = TJons::S(pData, "CnID");
  if (!IsRowID(id) || !IsRowID(custID)) return ResultFalse(kBadAddr);
  // both steps or neither: a partner never ends up without its default
  TTransaction tx;
  SQLiteDB->UpdateData(diCustAddr, "ca_CnID = " + TSqlMerge::X(custID), OneMember("ca_IsDef", 0));
  SQLiteDB->UpdateData(diCustAddr, "ca_ID = " + TSqlMerge::X(id), OneMember("ca_IsDef", 1));
  tx.Commit();
  return ResultTrue("");
}
