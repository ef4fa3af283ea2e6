#pragma once
// Background tasks: a work runs on a task thread of its own, then a completion
// runs on the main thread (the thread of the QCoreApplication), always, also
// when the work raised. List pages read this way, dialogs save this way.
//
// A task may be tied to an owner (a page or a dialog): its completion runs
// only while the owner still exists and is dropped otherwise, so a window
// closed while its read or save is pending never gets a completion called on
// a freed object. TTaskOwner ties every task of one owner and can wait until
// none of their work steps runs any more.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/uSuperObject.h"

// An operation on the task's data; it may replace the object.
using TTaskNotifyVar = std::function<void(ISuperObject&)>;
// A completion that takes the sender instead of the data.
using TTaskNotifyObj = std::function<void(void* sender)>;
// Whether the owner of a task still exists; asked on the main thread just
// before the completion would run.
using TTaskAlive = std::function<bool()>;

class QObject;

class TMTimerTask : public std::enable_shared_from_this<TMTimerTask> {
 public:
  ISuperObject qItems;          // the task's data, handed to the work and to the completion
  TTaskNotifyVar qDoFun;        // the work, on the task thread; may be empty
  TTaskNotifyVar qDoFunEnd;     // the completion, on the main thread; may be empty
  TTaskNotifyObj qDoFunEndObj;  // used instead of qDoFunEnd when qSender is set
  void* qSender = nullptr;
  TTaskAlive qIsAlive;          // empty: no owner; false: the completion is dropped

  // Starts the task thread. The task keeps itself alive until its completion
  // has run and frees itself then.
  void Start();

  // Number of tasks started and not yet finished.
  static int RunningCount();

 protected:
  void Execute();

 private:
  static std::atomic<int> FRunning;
};

// Creates and starts a task with items (a new empty object when nil), the
// completion DoFunEnd and the work DoFun. Callers need not keep the result.
std::shared_ptr<TMTimerTask> ExeTask(ISuperObject items, TTaskNotifyVar DoFunEnd, TTaskNotifyVar DoFun);
// The same tied to an owner object: the completion is dropped when the owner
// has been destroyed by the time the work ends (a null owner ties nothing).
std::shared_ptr<TMTimerTask> ExeTask(ISuperObject items, TTaskNotifyVar DoFunEnd, TTaskNotifyVar DoFun,
                                     QObject* owner);
// The same tied to a weak token: dropped once the token has expired.
std::shared_ptr<TMTimerTask> ExeTask(ISuperObject items, TTaskNotifyVar DoFunEnd, TTaskNotifyVar DoFun,
                                     std::weak_ptr<const void> owner);

// The tasks of one owner. Tasks started through Exe are tied to the
// TTaskOwner's lifetime (its destructor drops their pending completions);
// WaitWork blocks until none of their work steps still runs. Owners keep it
// as a member and call WaitWork before anything their work steps use is
// freed. Main thread only, except what the work steps do themselves.
class TTaskOwner {
 public:
  TTaskOwner();
  ~TTaskOwner();  // drops pending completions and waits for running work
  TTaskOwner(const TTaskOwner&) = delete;
  TTaskOwner& operator=(const TTaskOwner&) = delete;

  std::shared_ptr<TMTimerTask> Exe(ISuperObject items, TTaskNotifyVar DoFunEnd, TTaskNotifyVar DoFun);
  // Work steps running now.
  int Working() const;
  // Tasks started and not yet completed (or dropped).
  int Pending() const;
  // Waits until no work step of these tasks runs; meanwhile the main thread
  // serves the calls queued to the application object (RunInMainThread), so
  // a work step that waits for the main thread can finish; no other event is
  // handled, so it may be called from a destructor.
  void WaitWork();
  // Runs fn later on the main thread (never at once) unless the completions
  // have been dropped by then: the queued steps of the owner.
  void Queue(std::function<void()> fn);
  // From now on the completions and queued steps of these tasks are dropped.
  void Drop();
  bool Dropped() const { return !FState->alive.load(); }

 private:
  struct TState {
    std::atomic<bool> alive{true};
    std::atomic<int> working{0};
    std::atomic<int> pending{0};
  };
  std::shared_ptr<TState> FState;
};

// Runs fn later on the main thread (never at once, also when called there),
// unless owner has been destroyed by then.
void QueueToMainThread(QObject* owner, std::function<void()> fn);

// Whether the calling thread is the main thread; true when no
// QCoreApplication exists (then every thread counts as the main one).
bool IsMainThread();
// Runs fn on the main thread: at once when already there (or when no
// QCoreApplication exists); otherwise queued to the main thread's event loop,
// waiting for it to finish when wait is true. An exception of fn is dropped.
void RunInMainThread(std::function<void()> fn, bool wait);

// Progress handed from a working thread to the main thread: the latest
// figures wait in a slot, at most one event for them is queued at a time,
// and two reports come no closer than the interval (unless forced), so the
// main thread gets at most about 1 s / interval events a second however
// often the work reports. The event takes the slot's figures as they are
// when it runs. Report may be called from any thread; show runs where post
// runs what it is given (the main thread).
class TProgressPost {
 public:
  using TShow = std::function<void(const std::string& mess, int64_t total, int64_t part)>;
  // Runs an event on the main thread (queued from another thread).
  using TPost = std::function<void(std::function<void()>)>;

  TProgressPost(std::chrono::milliseconds interval, TPost post, TShow show);
  // The latest figures; queues an event unless one waits already or the
  // last report is closer than the interval (force: regardless of the
  // interval).
  void Report(const std::string& mess, int64_t total, int64_t part, bool force = false);
  // A new slot: an event queued before shows only what was reported before
  // (for an event of another kind posted in between, such as a done event).
  void Renew();
  // Posts to the main thread: at once when called there, else queued
  // (RunInMainThread without waiting).
  static void ToMainThread(std::function<void()> fn);

 private:
  struct TSlot {
    std::mutex Lock;
    std::string Mess;
    int64_t Total = 0, Part = 0;
    bool Queued = false;
  };
  std::mutex FLock;
  std::shared_ptr<TSlot> FSlot = std::make_shared<TSlot>();
  std::optional<std::chrono::steady_clock::time_point> FLast;  // none before the first report
  const std::chrono::milliseconds FInterval;
  const TPost FPost;
  const TShow FShow;
};
