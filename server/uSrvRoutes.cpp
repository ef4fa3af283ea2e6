#include "uSrvRoutes.h"

#include <httplib.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "core/uEncrypt.h"
#include "core/uSQLMerge.h"
#include "uSrvCheckout.h"
#include "uSrvCmmdt.h"
#include "uSrvCompany.h"
#include "uSrvCust.h"
#include "uSrvDepot.h"
#include "uSrvEarly.h"
#include "uSrvLogon.h"
#include "uSrvSetting.h"
#include "uSrvStore.h"
#include "uSrvSync.h"

namespace {

// A form value as Base64 text: a '+' that reached us unencoded was turned
// into a blank by the form decoding, and Base64 has no blanks.
std::string Unpack(std::string value, std::size_t maxSize, const char* tooLarge) {
  for (char& c : value)
    if (c == ' ') c = '+';
  std::string text;
  switch (UnZipBase64(value, maxSize, text)) {
    case TUnzip::Ok: return text;
    case TUnzip::TooLarge: throw std::runtime_error(tooLarge);
    case TUnzip::NotUtf8: throw std::runtime_error(cMsgSrvNotUtf8);
    case TUnzip::NotPacked: break;
  }
  throw std::runtime_error(cMsgSrvBadForm);
}

std::string UnpackScrambled(const std::string& value) {
  std::string hex = Unpack(value, cSrvMaxField, cMsgSrvBadForm);
  if (hex.empty()) return hex;
  std::optional<std::string> text = DecryptWithKey(hex, kCipherKey);
  if (!text) throw std::runtime_error(cMsgSrvBadForm);
  return std::move(*text);
}

std::string RouteName(const std::string& path, const std::string& fun) { return path + "." + fun; }

}  // namespace

ISuperObject SrvRefusal(const std::string& mess) {
  ISuperObject v = ISuperObject::Object();
  v.SetB("Result", false);
  v.SetS("ResultMess", mess);
  v.SetB("ResultNotUpdate", true);
  return v;
}

std::string SrvPackedRefusal(const std::string& mess) {
  return ZipBase64(TSqlMerge::RtnData(1, "", SrvRefusal(mess)));
}

ISuperObject SrvOk() {
  ISuperObject v = ISuperObject::Object();
  v.SetB("Result", true);
  v.SetS("ResultMess", "");
  return v;
}

TSrvRequest SrvDecodeForm(const std::string& body) {
  if (body.size() > cSrvMaxBody) throw std::runtime_error(cMsgSrvBodyTooLarge);
  httplib::Params params;
  httplib::detail::parse_query_text(body, params);
  for (const char* name : {"Key", "Path", "Fun", "Data"})
    if (params.count(name) > 1) throw std::runtime_error(cMsgSrvBadForm);
  TSrvRequest r;
  bool hasPath = false, hasFun = false;
  for (const auto& [name, value] : params) {
    if (name == "Key") {
      r.Key = UnpackScrambled(value);
    } else if (name == "Path") {
      r.Path = UnpackScrambled(value);
      hasPath = true;
    } else if (name == "Fun") {
      r.Fun = UnpackScrambled(value);
      hasFun = true;
    } else if (name == "Data") {
      const std::string text = Unpack(value, cSrvMaxData, cMsgSrvDataTooLarge);
      if (static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) > cSrvMaxItems)
        throw std::runtime_error(cMsgSrvTooManyItems);
      r.Data = ISuperObject::Parse(text);
      if (!r.Data.IsObject()) throw std::runtime_error(cMsgSrvBadForm);
    }
  }
  if (!hasPath || !hasFun) throw std::runtime_error(cMsgSrvBadForm);
  if (!r.Data) r.Data = ISuperObject::Object();
  if (!r.Key.empty()) {
    ISuperObject id = ISuperObject::Parse(r.Key);
    if (id.IsObject()) r.Identity = id;
  }
  return r;
}

void TSrvRoutes::Add(const std::string& path, const std::string& fun, TSrvHandler handler) {
  FHandlers[RouteName(path, fun)] = std::move(handler);
}

bool TSrvRoutes::Has(const std::string& path, const std::string& fun) const {
  return FHandlers.count(RouteName(path, fun)) > 0;
}

std::string TSrvRoutes::Handle(const TSrvRequest& request) {
  auto it = FHandlers.find(RouteName(request.Path, request.Fun));
  if (it == FHandlers.end())
    return TSqlMerge::RtnData(1, "", SrvRefusal("服务器不支持该请求：" + RouteName(request.Path, request.Fun)));
  std::chrono::steady_clock::duration pause{};
  std::string envelope;
  try {
    TSrvReading reading(FStore);
    ISuperObject val = it->second(FStore, request);
    if (!val) val = SrvOk();
    return TSqlMerge::RtnData(1, "", val);
  } catch (const ESrvSlowRefusal& e) {
    pause = e.Pause();
    envelope = TSqlMerge::RtnData(1, "", SrvRefusal(e.what()));
  } catch (const std::exception& e) {
    envelope = TSqlMerge::RtnData(1, "", SrvRefusal(e.what()));
  }
  std::this_thread::sleep_for(pause);
  return envelope;
}

std::string TSrvRoutes::HandleBody(const std::string& body) {
  std::string envelope;
  try {
    envelope = Handle(SrvDecodeForm(body));
  } catch (const std::exception& e) {
    return SrvPackedRefusal(e.what());
  }
  return ZipBase64(envelope);
}

void RegisterSrvRoutes(TSrvRoutes& routes) {
  RegisterSrvLogonRoutes(routes);
  RegisterSrvSyncRoutes(routes);
  RegisterSrvSettingRoutes(routes);
  RegisterSrvCompanyRoutes(routes);
  RegisterSrvCmmdtRoutes(routes);
  RegisterSrvDepotRoutes(routes);
  RegisterSrvCustRoutes(routes);
  RegisterSrvCheckoutRoutes(routes);
  RegisterSrvEarlyRoutes(routes);
}
