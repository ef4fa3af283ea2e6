#include "masterdata/uMasterRead.h"

#include <cctype>

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"

bool IsRowID(const std::string& zID) {
  if (zID.empty() || zID.size() % 2 != 0) return false;
  for (unsigned char c : zID)
    if (!std::isxdigit(c)) return false;
  return true;
}

ISuperObject ReadTypeRows(TDcItem zKind) {
  return SQLiteDB->ExecQry(TSqlMerge::Select(zKind, "*") + " WHERE " + TSqlMerge::FixWhere("", true));
}
