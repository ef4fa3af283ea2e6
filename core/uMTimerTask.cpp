/*
 * Runs work on detached threads and brings the results back to the main thread through events
 * posted to the application object. A task thread runs the work, then blocks while the completion
 * runs on the main thread, so the two steps share the task's data without a lock. TTaskOwner wraps
 * both steps to keep its counters and alive flag in a shared state that outlives the owner.
 * TProgressPost instead thins out frequent reports by overwriting one shared slot.
 */
#include "uMTimerTask.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThread>

#include <chrono>
#include <thread>

#include "uThreadStart.h"

std::atomic<int> TMTimerTask::FRunning{0};

namespace {

// Swallows whatever fn raises, so that no exception travels through Qt's event loop.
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
  // The thread test must come first: a blocking queued call to one's own thread would deadlock.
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
    // The captured self keeps the task alive on the detached thread even if the caller drops its
    // pointer. The count falls only after Execute, so a task still waiting for its completion
    // counts as running.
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
  BeginEngineThread("task");
  try {
    if (qDoFun) qDoFun(qItems);
  } catch (...) {
    // the completion still runs with whatever the data holds
  }
  // Waiting is what makes the bare this valid here: the thread holds the task until the completion
  // has returned.
  RunInMainThread(
      [this] {
        if (qIsAlive && !qIsAlive()) return;  // the owner is gone: dropped
        if (qSender && qDoFunEndObj)
          qDoFunEndObj(qSender);
        else if (qDoFunEnd)
          qDoFunEnd(qItems);
      },
      true);
}

namespace {

// A task with its data (an empty object for nil), completion, work and owner
// test, started.
std::shared_ptr<TMTimerTask> StartTask(ISuperObject items, TTaskNotifyVar DoFunEnd, TTaskNotifyVar DoFun,
                                       TTaskAlive isAlive) {
  auto task = std::make_shared<TMTimerTask>();
  task->qItems = items ? items : ISuperObject::Object();
  task->qDoFunEnd = std::move(DoFunEnd);
  task->qDoFun = std::move(DoFun);
  task->qIsAlive = std::move(isAlive);
  task->Start();
  return task;
}

}  // namespace

std::shared_ptr<TMTimerTask> ExeTask(ISuperObject items, TTaskNotifyVar DoFunEnd, TTaskNotifyVar DoFun) {
  return StartTask(std::move(items), std::move(DoFunEnd), std::move(DoFun), nullptr);
}

std::shared_ptr<TMTimerTask> ExeTask(ISuperObject items, TTaskNotifyVar DoFunEnd, TTaskNotifyVar DoFun,
                                     QObject* owner) {
  TTaskAlive alive;
  // With a null owner alive stays empty, and the completion runs unconditionally.
  if (owner) alive = [guard = QPointer<QObject>(owner)] { return !guard.isNull(); };
  return StartTask(std::move(items), std::move(DoFunEnd), std::move(DoFun), std::move(alive));
}

// The test holds the token only weakly and so does not prolong its life. A token that was never
// set counts as expired, which drops the completion.
std::shared_ptr<TMTimerTask> ExeTask(ISuperObject items, TTaskNotifyVar DoFunEnd, TTaskNotifyVar DoFun,
                                     std::weak_ptr<const void> owner) {
  return StartTask(std::move(items), std::move(DoFunEnd), std::move(DoFun),
                   [owner] { return !owner.expired(); });
}

// ---------------------------------------------------------------- TTaskOwner

TTaskOwner::TTaskOwner() : FState(std::make_shared<TState>()) {}

TTaskOwner::~TTaskOwner() {
  // Dropping comes first because WaitWork serves queued calls, among which may be completions of
  // this owner.
  Drop();
  WaitWork();
}

std::shared_ptr<TMTimerTask> TTaskOwner::Exe(ISuperObject items, TTaskNotifyVar DoFunEnd, TTaskNotifyVar DoFun) {
  std::shared_ptr<TState> st = FState;
  auto task = std::make_shared<TMTimerTask>();
  task->qItems = items ? items : ISuperObject::Object();
  task->qDoFun = [st, work = std::move(DoFun)](ISuperObject& data) {
    // The destructor lowers the count also when the work raises; otherwise WaitWork would never
    // end.
    struct TCount {
      std::atomic<int>& n;
      ~TCount() { --n; }
    } count{st->working};
    if (work) work(data);
  };
  task->qDoFunEnd = [st, end = std::move(DoFunEnd)](ISuperObject& data) {
    // Lowered before end runs, so a completion that asks Pending no longer finds its own task in
    // it.
    --st->pending;
    if (end) end(data);
  };
  // a dropped completion still counts the task as done
  task->qIsAlive = [st] {
    if (st->alive.load()) return true;
    --st->pending;
    return false;
  };
  // Both counts rise before the start, since the thread may lower them at once.
  ++st->pending;
  ++st->working;
  try {
    task->Start();
  } catch (...) {
    --st->pending;
    --st->working;
    throw;
  }
  return task;
}

int TTaskOwner::Working() const { return FState->working.load(); }

int TTaskOwner::Pending() const { return FState->pending.load(); }

void TTaskOwner::WaitWork() {
  while (FState->working.load() > 0) {
    // only the calls queued to the application object are served (a work
    // step waiting for the main thread finishes); no other event runs, so
    // this is safe inside a destructor
    if (QCoreApplication* app = QCoreApplication::instance(); app && IsMainThread())
      QCoreApplication::sendPostedEvents(app, QEvent::MetaCall);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void TTaskOwner::Drop() { FState->alive = false; }

void TTaskOwner::Queue(std::function<void()> fn) {
  if (!fn || !QCoreApplication::instance()) return;
  std::shared_ptr<TState> st = FState;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [st, fn = std::move(fn)] {
        if (st->alive.load()) RunQuiet(fn);
      },
      Qt::QueuedConnection);
}

void QueueToMainThread(QObject* owner, std::function<void()> fn) {
  if (!fn) return;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  QPointer<QObject> guard(owner);
  // A guard made from a null owner is null too, so tied tells "no owner" from "owner destroyed".
  bool tied = owner != nullptr;
  QMetaObject::invokeMethod(
      app,
      [guard, tied, fn = std::move(fn)] {
        if (tied && guard.isNull()) return;
        RunQuiet(fn);
      },
      Qt::QueuedConnection);
}

TProgressPost::TProgressPost(std::chrono::milliseconds interval, TPost post, TShow show)
    : FInterval(interval), FPost(std::move(post)), FShow(std::move(show)) {}

void TProgressPost::ToMainThread(std::function<void()> fn) { RunInMainThread(std::move(fn), false); }

void TProgressPost::Renew() {
  std::lock_guard<std::mutex> g(FLock);
  // An event already queued keeps the old slot; the next accepted report finds Queued false in the
  // new one and posts its own event. FLast stays, so the interval still applies.
  FSlot = std::make_shared<TSlot>();
}

void TProgressPost::Report(const std::string& mess, int64_t total, int64_t part, bool force) {
  if (!FPost) return;
  std::shared_ptr<TSlot> slot;
  {
    std::lock_guard<std::mutex> g(FLock);
    const auto now = std::chrono::steady_clock::now();
    // A report that comes too early is discarded, not kept for later. With an interval of 100 ms
    // and a report taken at 0, one at 40 is lost and one at 120 passes; closing figures therefore
    // need force.
    if (!force && FLast && now - *FLast < FInterval) return;
    FLast = now;
    slot = FSlot;
  }
  {
    std::lock_guard<std::mutex> g(slot->Lock);
    slot->Mess = mess;
    slot->Total = total;
    slot->Part = part;
    // The waiting event will pick up the figures just written.
    if (slot->Queued) return;
    slot->Queued = true;
  }
  // the event holds the slot and the show, not this object: it may run after
  // the object is gone
  FPost([slot, show = FShow] {
    std::string m;
    int64_t t = 0, d = 0;
    {
      std::lock_guard<std::mutex> g(slot->Lock);
      m = slot->Mess;
      t = slot->Total;
      d = slot->Part;
      // Cleared under the same lock as the copy, so a later report queues a new event and is not
      // lost.
      slot->Queued = false;
    }
    if (show) show(m, t, d);
  });
}
