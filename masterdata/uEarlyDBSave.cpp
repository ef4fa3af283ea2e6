#include "masterdata/uEarlyDBSave.h"

#include "core/uSQLiteDB.h"

ISuperObject TEarlyDBSave::EnInfo(const ISuperObject&, const ISuperObject& pDataS) {
  if (pDataS.IsObject()) SQLiteDB->IgnoreSync(diNeInfo, pDataS);
  return SQLiteDB->GetRow(diNeInfo, "1 = 1");
}
