/*
 * Holds small stateless helpers that check row IDs, read category rows, and total or clean up
 * amounts.
 */
#include "masterdata/uMasterRead.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"

bool IsRowID(const std::string& zID) {
  if (zID.empty() || zID.size() % 2 != 0) return false;
  // unsigned char matters: std::isxdigit is undefined for negative values. "0A1F" passes, "0A1"
  // fails on its odd length.
  for (unsigned char c : zID)
    if (!std::isxdigit(c)) return false;
  return true;
}

ISuperObject ReadTypeRows(TDcItem zKind) {
  return SQLiteDB->ExecQry(TSqlMerge::Select(zKind, "*") + " WHERE " + TSqlMerge::FixWhere("", true));
}

std::string SumText(const std::string& zCaption, const ISuperObject& zRows, const char* zKey) {
  // No rows give "0.00元".
  double sum = 0;
  for (const ISuperObject& row : TJons::Arr(zRows)) sum += TJons::DV(row, zKey);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%0.2f", sum);
  return zCaption + buf + "元";
}

double NotNegative(const std::string& zText, int zDecimals) {
  double v = 0;
  // The finite test is needed besides v < 0, since NaN is not below 0.
  if (!TryStrToFloat(Trim(zText), v) || !std::isfinite(v) || v < 0) v = 0;
  return TFun::RoundFloatEx(v, zDecimals);
}
