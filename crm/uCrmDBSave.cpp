#include "crm/uCrmDBSave.h"

#include <stdexcept>

#include "core/uSQLiteDB.h"

namespace {

void WriteRows(TDcItem zItem, const ISuperObject& zRows) {
  if (!zRows || zRows.DataType() == stNull) return;
  if (!zRows.IsArray()) throw std::runtime_error("服务器返回的数据格式有误！");
  if (zRows.Length()) SQLiteDB->IgnoreSync(zItem, zRows);
}

}  // namespace

ISuperObject TCrmDBSave::ExBatImport(const ISuperObject&, const ISuperObject& pDataS) {
  TTransaction tx;
  WriteRows(diCrmCust, pDataS.O("C"));
  WriteRows(diType, pDataS.O("T"));
  tx.Commit();
  return ResultTrue("");
}
