#include "uMTimerTask.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <thread>

std::atomic<int> TMTimerTask::FRunning{0};

namespace {

void RunQuiet(const std::function<void()>& fn) {
  try {
    fn();
  } catch (...) {
  }
}

}  // namespace

bool IsMainThread() {
  QCoreApplication* app = QCoreApplication::instance();
  return !app || QThread::currentThread() == app->thread();
}

void RunInMainThread(std::function<void()> fn, bool wait) {
  if (!fn) return;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() == app->thread()) {
    RunQuiet(fn);
    return;
  }
  QMetaObject::invokeMethod(
      app, [fn = std::move(fn)] { RunQuiet(fn); }, wait ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
}

int TMTimerTask::RunningCount() { return FRunning.load(); }

void TMTimerTask::Start() {
  ++FRunning;
  try {
    std::thread([self = shared_from_this()] {
      self->Execute();
      --FRunning;
    }).detach();
  } catch (...) {
    --FRunning;
    throw;
  }
}

void TMTimerTask::Execute() {
  try {
    if (qDoFun) qDoFun(qItems);
  } catch (...) {
    // the completion still runs with whatever the data holds
  }
  RunInMainThread(
      [this] {
        if (qSender && qDoFunEndObj)
          qDoFunEndObj(qSender);
        else if (qDoFunEnd)
          qDoFunEnd(qItems);
      },
      true);
}

std::shared_ptr<TMTimerTask> ExeTask(ISuperObject items, TTaskNotifyVar DoFunEnd, TTaskNotifyVar DoFun) {
  auto task = std::make_shared<TMTimerTask>();
  task->qItems = items ? items : ISuperObject::Object();
  task->qDoFunEnd = std::move(DoFunEnd);
  task->qDoFun = std::move(DoFun);
  task->qDoFunEndObj = nullptr;
  task->qSender = nullptr;
  task->Start();
  return task;
}
