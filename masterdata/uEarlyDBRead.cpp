#include "masterdata/uEarlyDBRead.h"

#include "core/uSQLiteDB.h"

ISuperObject TEarlyDBRead::EnInfo(const ISuperObject&, const ISuperObject&) {
  return SQLiteDB->GetRow(diNeInfo, "1 = 1");
}
