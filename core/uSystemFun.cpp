/*
 * Sets the process's default Qt locale and builds paths below the program folder.
 */
#include "uSystemFun.h"

#include <QLocale>

#include "core/uSQLiteDB.h"

void TSys::SetSysDateFormat() { QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China)); }

std::string TSys::GetAppPath(const std::string& pDirName, bool pLast) {
  std::string path = TSQLiteDB::ProgramFolder();  // ends in "/"
  if (pDirName.empty()) {
    // The size check keeps a root folder "/" from becoming empty.
    if (!pLast && path.size() > 1) path.pop_back();
    return path;
  }
  path += pDirName;
  if (pLast && path.back() != '/') path += '/';
  return path;
}
