#include "uSrvRoutes.h"

#include <httplib.h>

#include <mutex>
#include <stdexcept>

#include "core/uEncrypt.h"
#include "core/uSQLMerge.h"
#include "uSrvLogon.h"
#include "uSrvStore.h"
#include "uSrvSync.h"

namespace {

constexpr const char* cMsgBadForm = "请求数据校验有误，请稍后重试！";

// A form value as Base64 text: a '+' that reached us unencoded was turned
// into a blank by the form decoding, and Base64 has no blanks.
std::string Unpack(std::string value) {
  for (char& c : value)
    if (c == ' ') c = '+';
  std::optional<std::string> text = UnZipBase64(value);
  if (!text) throw std::runtime_error(cMsgBadForm);
  return std::move(*text);
}

std::string UnpackScrambled(const std::string& value) {
  std::string hex = Unpack(value);
  if (hex.empty()) return hex;
  std::optional<std::string> text = DecryptWithKey(hex, kCipherKey);
  if (!text) throw std::runtime_error(cMsgBadForm);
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

ISuperObject SrvOk() {
  ISuperObject v = ISuperObject::Object();
  v.SetB("Result", true);
  v.SetS("ResultMess", "");
  return v;
}

TSrvRequest SrvDecodeForm(const std::string& body) {
  httplib::Params params;
  httplib::detail::parse_query_text(body, params);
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
      r.Data = ISuperObject::Parse(Unpack(value));
      if (!r.Data.IsObject()) throw std::runtime_error(cMsgBadForm);
    }
  }
  if (!hasPath || !hasFun) throw std::runtime_error(cMsgBadForm);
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
  std::lock_guard<std::mutex> g(FStore.Lock());
  try {
    ISuperObject val = it->second(FStore, request);
    if (!val) val = SrvOk();
    return TSqlMerge::RtnData(1, "", val);
  } catch (const std::exception& e) {
    while (FStore.DB().InTransaction()) FStore.DB().Rollback();
    return TSqlMerge::RtnData(1, "", SrvRefusal(e.what()));
  }
}

std::string TSrvRoutes::HandleBody(const std::string& body) {
  std::string envelope;
  try {
    envelope = Handle(SrvDecodeForm(body));
  } catch (const std::exception& e) {
    envelope = TSqlMerge::RtnData(1, "", SrvRefusal(e.what()));
  }
  return ZipBase64(envelope);
}

void RegisterSrvRoutes(TSrvRoutes& routes) {
  RegisterSrvLogonRoutes(routes);
  RegisterSrvSyncRoutes(routes);
}
