/*
 * Reads and writes the keys of section Main in one ini file through a QSettings opened for each
 * call; the object itself holds only the file's name. The typed readers and writers all end in
 * ReadText and WriteText, and Read for integer keys is where defaults, ranges and damaged values
 * are decided.
 */
#include "uLocalIni.h"

#include <QSettings>
#include <QStringList>

#include <cstdlib>
#include <mutex>

#include "core/uSQLiteDB.h"

namespace {

QString KeyOf(const std::string& zKey) { return QStringLiteral("Main/") + QString::fromStdString(zKey); }

std::mutex gDefaultLock;
std::string gDefaultFile;  // empty: the program folder's

}  // namespace

// The file is fixed here, so a later SetDefaultFile reaches only objects made after it.
TLocalIni::TLocalIni(std::string zFile) : FFile(zFile.empty() ? DefaultFile() : std::move(zFile)) {}

std::string TLocalIni::DefaultFile() {
  {
    std::lock_guard<std::mutex> g(gDefaultLock);
    if (!gDefaultFile.empty()) return gDefaultFile;
  }
  // a settings file named by the environment (the test programs' own)
  if (const char* env = std::getenv("HS_LOCAL_INI"); env && *env) return env;
  return TSQLiteDB::ProgramFolder() + "lm.ini";
}

void TLocalIni::SetDefaultFile(const std::string& zFile) {
  std::lock_guard<std::mutex> g(gDefaultLock);
  gDefaultFile = zFile;
}

std::string TLocalIni::ReadText(const std::string& zKey) const {
  QSettings s(QString::fromStdString(FFile), QSettings::IniFormat);
  const QVariant v = s.value(KeyOf(zKey));
  // a value written by hand with commas and without quotes reads as a list
  if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(',')).toStdString();
  return v.toString().toStdString();
}

int32_t TLocalIni::ReadInt(const std::string& zKey, int32_t zDefault) const {
  return Read(TLocalIntKey{zKey.c_str(), zDefault, -1});
}

void TLocalIni::WriteText(const std::string& zKey, const std::string& zValue) const {
  QSettings s(QString::fromStdString(FFile), QSettings::IniFormat);
  s.setValue(KeyOf(zKey), QString::fromStdString(zValue));
  s.sync();
}

void TLocalIni::WriteInt(const std::string& zKey, int64_t zValue) const { WriteText(zKey, std::to_string(zValue)); }

int32_t TLocalIni::Read(const TLocalIntKey& zKey) const {
  const QString text = QString::fromStdString(ReadText(zKey.Name)).trimmed();
  if (text.isEmpty()) return zKey.Default;
  bool ok = false;
  const int v = text.toInt(&ok);
  // Zoom allows 1 to 3: "2" gives 2, while "5" and "abc" give -1, and so does a number too large
  // for an int, as toInt then fails.
  return ok && v >= zKey.Min && v <= zKey.Max ? v : zKey.Damaged;
}

// The range is not checked on writing: 5 written to Zoom is stored and reads back as -1.
void TLocalIni::Write(const TLocalIntKey& zKey, int64_t zValue) const { WriteInt(zKey.Name, zValue); }

std::string TLocalIni::Read(const TLocalTextKey& zKey) const { return ReadText(zKey.Name); }

void TLocalIni::Write(const TLocalTextKey& zKey, const std::string& zValue) const { WriteText(zKey.Name, zValue); }
