#pragma once
// TDataPostEx: the one request gateway of the program. Every read and change
// of company data is a request (a route path, an operation name and JSON
// data). Exe can send it to the server first and then runs it locally with
// the server's answer attached as "ServerData"; Save runs it locally and then
// asks the synchroniser for an immediate run.
//
// The logon context and the synchroniser come later in the start-up; they
// reach the gateway through hooks that they set (each may be empty).

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/uHook.h"
#include "core/uLocalDB.h"
#include "core/uServerDB.h"
#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

inline constexpr const char* cMsgNoCloud = "与云服务器无法连接，请检查互联网连接是否通畅！";
inline constexpr const char* cMsgConnFail = "数据连接失败，稍后重试！";
inline constexpr const char* cMsgServerErr = "服务器连接出错，稍后重试！";
inline constexpr const char* cMsgBadAnswer = "服务器返回数据校验有误，请稍后重试！";

class TDataPostEx {
 public:
  // The local router's entry: request text in, envelope text out; may raise.
  using TLocalRunner = std::function<void(const std::string& request, std::string& answer)>;

  TDataPostEx();
  ~TDataPostEx();
  TDataPostEx(const TDataPostEx&) = delete;
  TDataPostEx& operator=(const TDataPostEx&) = delete;

  // Runs a request and answers the route's result: nil when the local answer
  // carries no value; an object with "Result" false and "ResultMess" when the
  // server cannot be reached or refuses, or when the route raised.
  // zData nil means an empty object; isShowMess has no effect.
  ISuperObject Exe(const std::string& zClassName, const std::string& zFunName, ISuperObject zData = nullptr,
                   bool IsToServer = false, bool isShowMess = true);
  // Exe, local only; when the result is not nil, asks the synchroniser for an
  // immediate run (on the main thread).
  ISuperObject Save(const std::string& zClassName, const std::string& zFunName, ISuperObject zData = nullptr);

  // The logon context's SetServerMess, fed with the "ToLocal" of an answer.
  void SetServerMessHook(std::function<void(const ISuperObject&)> hook);
  // The synchroniser's ImmedSync(false, false).
  void SetImmedSyncHook(std::function<void()> hook);
  // Replaces the local router TLocalDB (an empty runner restores it).
  void SetLocalRunner(TLocalRunner runner);

 private:
  // The answer envelope of a request; a failure is answered as an envelope too.
  ISuperObject RunRequest(ISuperObject request, bool IsToServer);
  ISuperObject PostToServer(const ISuperObject& request);
  bool ReadAnswer(const ISuperObject& env, ISuperObject& value, bool raise, int64_t* state = nullptr,
                  std::string* mess = nullptr);
  ISuperObject RunLocal(const ISuperObject& request);

  TLocalDB FLocalDB;
  TServerDB FServerDB;
  THook<void(const ISuperObject&)> FServerMess;
  THook<void()> FImmedSync;
  THook<void(const std::string& request, std::string& answer)> FLocalRunner;
};

// The gateway of the program.
extern TDataPostEx DataPostEx;

// The identity text sent as "Key" (the logon context's GetUserData); without
// a hook "Key" is empty.
void SetPostIdentityHook(std::function<std::string()> hook);

// The work of a save (zWork on zData, on any thread): a work that raised
// leaves its refusal as zData, never the request itself ({"Result": false,
// "ResultMess": the exception's text, or "保存失败！"}), so that a failed
// save is never taken for a done one. The one road of every save sent on a
// task and of a controller that sends at once.
void RunSaveWork(const TTaskNotifyVar& zWork, ISuperObject& zData);
// The send of a save: DataPostEx.Save of zRoute and zFun with zData (as it
// is: the caller hands a tree of its own), a send that raised answered by
// its refusal (RunSaveWork).
ISuperObject SaveOrRefusal(const std::string& zRoute, const std::string& zFun, ISuperObject zData);

// {"Key", "Path", "Fun", "Data"}; nil data gives an empty object.
ISuperObject GetPostJson(const std::string& path, const std::string& fun, ISuperObject data);
// The form fields of a request, "name=value" in its member order: "Data" is
// its JSON text packed at the fast level (TPackLevel::Fast); every other
// member is its text scrambled, then packed. pDataText, when given, is the
// JSON text "Data" goes up as (an upload written as text), in its place.
std::vector<std::string> JsonToPostList(const ISuperObject& request, const std::string* pDataText = nullptr);
// Unpacks an answer body into its envelope text; a body that cannot be
// unpacked gives a refusal envelope with cMsgBadAnswer (and *pUnpacked false).
std::string DecodeRtnData(std::string_view body, bool* pUnpacked = nullptr);
// Reads an envelope text: false when it is not a JSON object; value is its
// "val" (a text "val" is read as an object's members); true when "state" is
// above 0.
bool ParseRtnData(const std::string& text, ISuperObject& value);
