#include "uServerSyncNet.h"

#include <thread>

#include "uMTimerTask.h"
#include "uServerDB.h"
#include "uThreadStart.h"

// One posted request; the transfer thread keeps it alive. Cancelled is only
// read and written on the main thread.
struct TDServerAsyncNet::TPending {
  bool Cancelled = false;
};

TDServerAsyncNet::TDServerAsyncNet() { FTimer.setSingleShot(false); }

TDServerAsyncNet::~TDServerAsyncNet() {
  Cancel();
  ReturnDataFun = nullptr;
}

bool TDServerAsyncNet::PostData(const ISuperObject& pRequest, std::shared_ptr<const std::string> pDataText) {
  if (!pRequest) return false;
  Cancel();
  auto pending = std::make_shared<TPending>();
  FPending = pending;
  // The transfer thread shares the pending record, never this object: the
  // answer reaches this object only while the record is not cancelled, which
  // the destructor makes sure of (both run on the main thread).
  try {
    std::thread([request = pRequest, dataText = std::move(pDataText), pending, this] {
      BeginEngineThread("sync");
      TServerDB link;
      TPostResult r = link.JsonPostEx(request, 1, cConnectTimeoutMs, dataText.get());
      std::string text = r.Text.starts_with("E:") ? std::string("E") : std::move(r.Text);
      RunInMainThread(
          [this, pending, text = std::move(text)]() mutable {
            if (!pending->Cancelled) Deliver(pending, std::move(text));
          },
          false);
    }).detach();
  } catch (...) {
    FPending.reset();
    return false;
  }
  return true;
}

bool TDServerAsyncNet::PostData(const std::string& pRequest) {
  ISuperObject o = ISuperObject::Parse(pRequest);
  return o.IsObject() && PostData(o);
}

void TDServerAsyncNet::ConnError(const std::string& pMess) {
  (void)pMess;
  if (ReturnDataFun) ReturnDataFun("E");
}

void TDServerAsyncNet::Cancel() {
  if (FPending) FPending->Cancelled = true;
  FPending.reset();
}

bool TDServerAsyncNet::IsPending() const { return FPending != nullptr; }

void TDServerAsyncNet::Deliver(const std::shared_ptr<TPending>& p, std::string text) {
  // A cancelled request is never this object's current one, and a cancelled
  // request's owner may be gone: Cancelled was checked before we got here.
  if (FPending != p) return;
  FPending.reset();
  if (text == "E")
    ConnError(text);
  else if (ReturnDataFun)
    ReturnDataFun(std::move(text));
}
