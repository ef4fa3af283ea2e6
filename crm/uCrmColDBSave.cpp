/*
 * Writes the definition rows answered by the server in one transaction; an empty array is accepted
 * and writes nothing.
 */
#include "crm/uCrmColDBSave.h"

#include "core/uSQLiteDB.h"

ISuperObject TCrmColDBSave::ExSave(const ISuperObject&, const ISuperObject& pDataS) {
  if (!pDataS.IsArray()) return ResultFalse("服务器返回的数据格式有误！");
  TTransaction tx;
  if (pDataS.Length()) SQLiteDB->IgnoreSync(diCrmFld, pDataS);
  tx.Commit();
  return pDataS.Clone();
}
