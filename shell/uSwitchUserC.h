#pragma once
// TSwitchUserC: the controller of the switch-user dialog. It reads the users
// remembered for the signed-on company on this machine and switches the
// session to another user of the same company without a restart.
//
// The switch request ("LogonDBSave" / "SwitchUser": {"N": the logon name as
// typed, "P": the password trimmed, escaped and enciphered}) runs on a task
// thread, to the server when it answers a ping (only the server answers it).
// The answer is applied on the main thread, and only once no other
// background task runs (TMTimerTask::RunningCount): a list read still under
// way reads the logon contexts that the switch replaces. Then: UserMain
// takes the new user (SwitchUser), UserMainDB is built again from its reply
// (InitData), and OnRebuild lets the main window rebuild its workspace.
// A refused or failed switch leaves the signed-on user as he was.
//
// Progress texts go to OnMess, tips through TJons::ShowTip (a failure shows
// one, with its reason); OnDone runs last with the outcome. Main thread only, except the request's work step.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "core/uSuperObject.h"

class QObject;

inline constexpr const char* cMsgSwitching = "正在切换用户...";
inline constexpr const char* cMsgSwitchDone = "切换成功..";
inline constexpr const char* cMsgSwitchFailPrefix = "切换失败：";
inline constexpr const char* cMsgCloseTabsFirst = "请先关闭正在编辑的页面再切换账号！";

class TSwitchUserC {
 public:
  TSwitchUserC();
  ~TSwitchUserC();
  TSwitchUserC(const TSwitchUserC&) = delete;
  TSwitchUserC& operator=(const TSwitchUserC&) = delete;

  // "LogonDBRead" / "ReadUserList" {"AccID": E_ID} locally.
  void ReadInitData();
  const ISuperObject& GetUserList() const { return FUserList; }

  static ISuperObject SwitchRequest(const std::string& zName, const std::string& zPass);
  // The one tip of a failed switch: "切换失败：" and why (the answer's
  // message, "登录失败,请检查网络或与管理员联系！" when it gives none).
  static std::string FailText(const std::string& zMess);
  // Starts the switch; false when one is under way already.
  bool StartSwitch(const std::string& zName, const std::string& zPass);
  bool Running() const { return FRunning; }
  // The server's answer is in and waits for the other background tasks.
  bool Waiting() const { return FWaiting; }

  std::function<void(const std::string&)> OnMess;
  std::function<void(bool)> OnDone;
  std::function<void()> OnRebuild;

  // How long an answer waits for the other background tasks before the
  // switch is given up (the program's own: two minutes). For tests.
  static void SetTaskWait(std::chrono::milliseconds zWait);

 private:
  void Complete(const ISuperObject& zAnswer);
  void ApplyWhenIdle(ISuperObject zAnswer, std::chrono::steady_clock::time_point zUntil);
  void Apply(const ISuperObject& zAnswer);
  void Fail(const std::string& zMess);
  void Mess(const std::string& zText);
  void Done(bool zOk);

  ISuperObject FUserList;
  bool FRunning = false;
  bool FWaiting = false;
  std::unique_ptr<QObject> FCtx;        // the context of the queued steps
  std::shared_ptr<int> FAlive;          // the task's owner: its completion is dropped once gone
};
