#include "uDataPostEx.h"

#include <stdexcept>

#include "core/uBaseDB.h"
#include "core/uHook.h"
#include "core/uRequestKeys.h"
#include "uEncrypt.h"
#include "uSQLMerge.h"
#include "uMTimerTask.h"
#include "uTimeCheckNet.h"

TDataPostEx DataPostEx;

namespace {

THook<std::string()> gIdentity;

ISuperObject Refusal(const std::string& mess) { return TBaseDB::ResultFalse(mess); }

// The value of an envelope: "val" as it is, a text "val" read as an object's
// members; nil when there is none.
ISuperObject EnvelopeValue(const ISuperObject& env) {
  ISuperObject val = env.O("val");
  if (!val || val.DataType() == stNull) return nullptr;
  if (val.DataType() != stString) return val;
  std::string text = val.AsString();
  size_t first = text.find_first_not_of(" \t\r\n");
  ISuperObject parsed =
      ISuperObject::Parse(first != std::string::npos && text[first] == '{' ? text : "{" + text + "}");
  return parsed.IsObject() ? parsed : nullptr;
}

}  // namespace

void RunSaveWork(const TTaskNotifyVar& zWork, ISuperObject& zData) {
  try {
    if (zWork) zWork(zData);
  } catch (const std::exception& ex) {
    zData = Refusal(ex.what());
  } catch (...) {
    zData = Refusal("保存失败！");
  }
}

ISuperObject SaveOrRefusal(const std::string& zRoute, const std::string& zFun, ISuperObject zData) {
  RunSaveWork([&zRoute, &zFun](ISuperObject& d) { d = DataPostEx.Save(zRoute, zFun, d); }, zData);
  return zData;
}

void SetPostIdentityHook(std::function<std::string()> hook) { gIdentity.Set(std::move(hook)); }

ISuperObject GetPostJson(const std::string& path, const std::string& fun, ISuperObject data) {
  ISuperObject request = ISuperObject::Object();
  request.SetS("Key", gIdentity.CallOr(std::string()));
  request.SetS("Path", path);
  request.SetS("Fun", fun);
  request.SetO("Data", data ? data : ISuperObject::Object());
  return request;
}

std::vector<std::string> JsonToPostList(const ISuperObject& request, const std::string* pDataText) {
  std::vector<std::string> fields;
  for (const auto& [name, value] : request.Members()) {
    // The data is read by the server alone and may be megabytes of rows (an
    // upload): packed at the fast level.
    std::string packed = name != "Data" ? ZipBase64(EncryptStr(value.AsString()))
                         : pDataText      ? ZipBase64(*pDataText, TPackLevel::Fast)
                                          : ZipBase64(value.AsJSon(), TPackLevel::Fast);
    fields.push_back(name + "=" + packed);
  }
  return fields;
}

std::string DecodeRtnData(std::string_view body, bool* pUnpacked) {
  std::optional<std::string> text = UnZipBase64(body);
  if (pUnpacked) *pUnpacked = text.has_value();
  return text ? std::move(*text) : TSqlMerge::RtnDataErr(cMsgBadAnswer);
}

bool ParseRtnData(const std::string& text, ISuperObject& value) {
  // answers carry rows whose columns mostly repeat from row to row
  ISuperObject::TParseOptions options;
  options.ShareRepeats = true;
  ISuperObject env = ISuperObject::Parse(text, options);
  if (!env.IsObject()) return false;
  value = EnvelopeValue(env);
  return env.I("state") > 0;
}

TDataPostEx::TDataPostEx() = default;
TDataPostEx::~TDataPostEx() = default;

void TDataPostEx::SetServerMessHook(std::function<void(const ISuperObject&)> hook) {
  FServerMess.Set(std::move(hook));
}

void TDataPostEx::SetImmedSyncHook(std::function<void()> hook) { FImmedSync.Set(std::move(hook)); }

void TDataPostEx::SetLocalRunner(TLocalRunner runner) { FLocalRunner.Set(std::move(runner)); }

ISuperObject TDataPostEx::Exe(const std::string& zClassName, const std::string& zFunName, ISuperObject zData,
                              bool IsToServer, bool isShowMess) {
  (void)isShowMess;
  if (IsToServer && !PingHost(ServerHost(), 500, false)) return Refusal(cMsgNoCloud);
  ISuperObject request = GetPostJson(zClassName, zFunName, zData ? zData : ISuperObject::Object());
  ISuperObject env = RunRequest(request, IsToServer);
  ISuperObject result;
  int64_t state = 1;  // stays 1 when the answer is not an envelope
  std::string mess;
  if (!ReadAnswer(env, result, false, &state, &mess) && state <= 0) {
    // The route raised: its message reaches the caller as a refusal.
    if (mess.empty() && result.IsObject()) mess = result.S(reqkey::ResultMess);
    result = Refusal(mess);
  }
  return result;
}

ISuperObject TDataPostEx::Save(const std::string& zClassName, const std::string& zFunName, ISuperObject zData) {
  ISuperObject result = Exe(zClassName, zFunName, zData, false, true);
  if (result) {
    if (std::function<void()> sync = FImmedSync.Get()) RunInMainThread(sync, false);
  }
  return result;
}

ISuperObject TDataPostEx::RunRequest(ISuperObject request, bool IsToServer) {
  try {
    ISuperObject serverValue = ISuperObject::Object();
    if (IsToServer) {
      serverValue = PostToServer(request);
      if (serverValue.IsObject() && serverValue.B("ResultNotUpdate")) return TSqlMerge::RtnEnv(1, "", serverValue);
    }
    request.SetO("ServerData", serverValue);
    return RunLocal(request);
  } catch (const std::exception& e) {
    return ISuperObject::Parse(TSqlMerge::RtnDataErr(e.what()));
  } catch (...) {
    return ISuperObject::Parse(TSqlMerge::RtnDataErr(cMsgConnFail));
  }
}

ISuperObject TDataPostEx::PostToServer(const ISuperObject& request) {
  TPostResult posted = FServerDB.JsonPostEx(request);
  // An answer that cannot be unpacked is no answer: the local route must not run.
  if (!posted.Unpacked) throw std::runtime_error(cMsgBadAnswer);
  ISuperObject value;
  if (!ReadAnswer(ISuperObject::Parse(posted.Text), value, true)) throw std::runtime_error(cMsgServerErr);
  return value;
}

bool TDataPostEx::ReadAnswer(const ISuperObject& env, ISuperObject& value, bool raise, int64_t* state,
                             std::string* mess) {
  if (!env.IsObject()) {
    if (raise) throw std::runtime_error(cMsgConnFail);
    return false;
  }
  if (state) *state = env.I("state");
  if (mess) *mess = env.S("mess");
  value = EnvelopeValue(env);
  if (!value) return false;
  if (env.Has("ToLocal")) FServerMess.Run(env.O("ToLocal"));
  return env.I("state") > 0;
}

ISuperObject TDataPostEx::RunLocal(const ISuperObject& request) {
  if (const auto runner = FLocalRunner.Get()) {
    std::string answer;
    runner(request.AsJSon(), answer);
    return ISuperObject::Parse(answer);
  }
  // In this process the request and its answer stay objects. The route gets
  // its own copy of the request, as it would from the text, so nothing it
  // changes reaches the caller's data; the answer is made by the route for
  // this call alone and is handed over as it is.
  return FLocalDB.LocalDataEnv(request.Clone());
}
