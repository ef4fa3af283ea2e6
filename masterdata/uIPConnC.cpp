/*
 * Converts the network mode between its stored JSON text and TNetMode. Reading is lenient and
 * falls back to the defaults; saving is strict for mode 2, whose proxy must answer first.
 */
#include "masterdata/uIPConnC.h"

#include "core/uSQLiteDB.h"
#include "core/uStrFun.h"
#include "core/uTimeCheckNet.h"

namespace {
constexpr const char* cIniType = "SystemNet";
constexpr const char* cIniName = "Type";
}  // namespace

TNetMode NetModeOf(const std::string& zStored) {
  TNetMode m;
  ISuperObject o;
  if (!TJons::StrToJson(zStored, o) || !o.IsObject()) return m;
  const int64_t type = TJons::IV(o, "Type");
  // The range is tested on the 64-bit value: 4294967298 gives 0, while a cast made first could
  // turn it into 2.
  m.Type = type >= 0 && type <= 2 ? static_cast<int>(type) : 0;
  const std::string ip = StrTrim(TJons::S(o, "IP"));
  if (!ip.empty()) m.IP = ip;
  return m;
}

std::string StoredNetMode(const ISuperObject& zGiven) {
  if (zGiven.IsObject() && zGiven.Count() > 0) return zGiven.AsJSon();
  // The page's data may also be the JSON text itself, which is handed on unchanged.
  if (zGiven.DataType() == stString && !zGiven.AsString().empty()) return zGiven.AsString();
  return SQLiteDB ? SQLiteDB->ReadIni(cIniType, cIniName, false) : std::string();
}

ISuperObject NetModeSave(const TNetMode& zMode, std::string& zFault) {
  zFault.clear();
  const std::string ip = StrTrim(zMode.IP);
  // An empty address fails without a ping; modes 0 and 1 are not pinged.
  if (zMode.Type == 2 && (ip.empty() || !PingHost(ip, 500, false))) {
    zFault = "与代理服务器网络不通，请检查IP地址或代理服务器是否开机！";
    return {};
  }
  ISuperObject save = ISuperObject::Object();
  save.SetI("Type", zMode.Type);
  save.SetS("IP", ip);
  return save;
}

void SaveNetMode(const ISuperObject& zSave) {
  if (SQLiteDB && zSave.IsObject()) SQLiteDB->SaveIni(cIniType, cIniName, zSave.AsJSon(), false);
}
