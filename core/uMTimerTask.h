#pragma once
// Background tasks: a work runs on a task thread of its own, then a completion
// runs on the main thread (the thread of the QCoreApplication), always, also
// when the work raised. List pages read this way, dialogs save this way.

#include <atomic>
#include <functional>
#include <memory>

#include "core/uSuperObject.h"

// An operation on the task's data; it may replace the object.
using TTaskNotifyVar = std::function<void(ISuperObject&)>;
// A completion that takes the sender instead of the data.
using TTaskNotifyObj = std::function<void(void* sender)>;

class TMTimerTask : public std::enable_shared_from_this<TMTimerTask> {
 public:
  ISuperObject qItems;          // the task's data, handed to the work and to the completion
  TTaskNotifyVar qDoFun;        // the work, on the task thread; may be empty
  TTaskNotifyVar qDoFunEnd;     // the completion, on the main thread; may be empty
  TTaskNotifyObj qDoFunEndObj;  // used instead of qDoFunEnd when qSender is set
  void* qSender = nullptr;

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

// Whether the calling thread is the main thread; true when no
// QCoreApplication exists (then every thread counts as the main one).
bool IsMainThread();
// Runs fn on the main thread: at once when already there (or when no
// QCoreApplication exists); otherwise queued to the main thread's event loop,
// waiting for it to finish when wait is true. An exception of fn is dropped.
void RunInMainThread(std::function<void()> fn, bool wait);
