/*
 * Runs a user switch as a chain of steps: StartSwitch sends the request from a task, Complete
 * sorts out refusals, ApplyWhenIdle polls until no task is running, and Apply replaces the session
 * data. Every started switch that runs to its end goes through Done, which clears FRunning and
 * reports the outcome. FCtx and FAlive tie the pending steps to the controller's life, so
 * destroying it drops them.
 */
#include "uSwitchUserC.h"

#include <QObject>
#include <QTimer>

#include "core/uDataPostEx.h"
#include "core/uEncrypt.h"
#include "core/uMTimerTask.h"
#include "core/uServerDB.h"
#include "core/uTimeCheckNet.h"
#include "shell/uLogonC.h"
#include "shell/uUserMain.h"

namespace {

// One value for all controllers, read when an answer arrives; a change doesn't move a deadline
// already set.
std::chrono::milliseconds gTaskWait{120000};
constexpr int kIdlePollMs = 20;

}  // namespace

TSwitchUserC::TSwitchUserC()
    : FUserList(ISuperObject::Array()), FCtx(std::make_unique<QObject>()), FAlive(std::make_shared<int>(0)) {}

TSwitchUserC::~TSwitchUserC() = default;

void TSwitchUserC::SetTaskWait(std::chrono::milliseconds zWait) { gTaskWait = zWait; }

void TSwitchUserC::ReadInitData() {
  ISuperObject data = ISuperObject::Object();
  data.SetI("AccID", UserMain ? UserMain->E_ID() : 0);
  FUserList = TJons::Arr(DataPostEx.Exe("LogonDBRead", "ReadUserList", data, false));
}

ISuperObject TSwitchUserC::SwitchRequest(const std::string& zName, const std::string& zPass) {
  ISuperObject r = ISuperObject::Object();
  r.SetS("N", zName);
  r.SetS("P", PassCipher(zPass));
  return r;
}

bool TSwitchUserC::StartSwitch(const std::string& zName, const std::string& zPass) {
  if (FRunning) return false;
  // Set before the task starts and cleared only in Done, so a second call in between is turned
  // away.
  FRunning = true;
  ExeTask(
      SwitchRequest(zName, zPass), [this](ISuperObject& answer) { Complete(answer); },
      [](ISuperObject& data) {
        // This step runs off the main thread and captures nothing of the controller. An exception
        // becomes a Result of false, which Complete treats like a refusal.
        try {
          const bool toServer = PingHost(ServerHost(), 500, false);
          data = DataPostEx.Exe("LogonDBSave", "SwitchUser", data, toServer);
        } catch (...) {
          data = ISuperObject::Object();
          data.SetB("Result", false);
        }
      },
      std::weak_ptr<const void>(FAlive));
  return true;
}

void TSwitchUserC::Complete(const ISuperObject& zAnswer) {
  if (!zAnswer.IsObject() || !zAnswer.B("Result")) {
    Fail(TJons::S(zAnswer, "ResultMess"));
    return;
  }
  // this task still counts until its completion has returned: the answer
  // is applied from the event loop
  FWaiting = true;
  ApplyWhenIdle(zAnswer, std::chrono::steady_clock::now() + gTaskWait);
}

void TSwitchUserC::ApplyWhenIdle(ISuperObject zAnswer, std::chrono::steady_clock::time_point zUntil) {
  // Each poll arms the next one with the same zUntil, so the limit covers the whole wait: at most
  // about 6000 polls of 20 ms in 120 seconds. The count is looked at first, so an idle moment
  // found after the deadline still applies the answer.
  QTimer::singleShot(kIdlePollMs, FCtx.get(), [this, zAnswer, zUntil] {
    if (TMTimerTask::RunningCount() > 0) {
      if (std::chrono::steady_clock::now() < zUntil) {
        ApplyWhenIdle(zAnswer, zUntil);
        return;
      }
      FWaiting = false;
      Fail(cMsgLogonFailed);
      return;
    }
    FWaiting = false;
    Apply(zAnswer);
  });
}

void TSwitchUserC::Apply(const ISuperObject& zAnswer) {
  if (!UserMain) {
    Fail(cMsgLogonFailed);
    return;
  }
  TJons::ShowTip(cMsgSwitchDone);
  Mess("开始加载..");
  UserMain->SwitchUser(zAnswer);
  Mess("更新用户信息..");
  // Must follow SwitchUser, because ServerData is read from the user just taken over. When both
  // pointers name one object, the second build is skipped.
  if (UserMainDB && UserMainDB != UserMain) UserMainDB->InitData(UserMain->ServerData());
  Mess("更新用户工作台..");
  if (OnRebuild) OnRebuild();
  Mess("即将完成..");
  Done(true);
}

std::string TSwitchUserC::FailText(const std::string& zMess) {
  return std::string(cMsgSwitchFailPrefix) + (zMess.empty() ? cMsgLogonFailed : zMess);
}

// One tip: a second one would replace the reason before it is read.
void TSwitchUserC::Fail(const std::string& zMess) {
  TJons::ShowTip(FailText(zMess));
  Done(false);
}

void TSwitchUserC::Mess(const std::string& zText) {
  if (OnMess) OnMess(zText);
}

void TSwitchUserC::Done(bool zOk) {
  // Cleared before the callback, so OnDone may start another switch.
  FRunning = false;
  if (OnDone) OnDone(zOk);
}
