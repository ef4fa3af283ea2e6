#pragma once
// TDServerAsyncNet: the synchroniser's link to the server. It posts one
// request at a time in the background and hands the answer text to
// ReturnDataFun on the main thread ("E" when the transfer failed). It also
// holds the synchroniser's 20-minute timer.
//
// Cancel() forgets the request under way: its answer, when it still comes, is
// dropped and ReturnDataFun is not called. The destructor cancels, so an
// answer can never reach a freed synchroniser.

#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "core/uSuperObject.h"

class TDServerAsyncNet {
 public:
  static constexpr long cConnectTimeoutMs = 5000;

  TDServerAsyncNet();
  ~TDServerAsyncNet();
  TDServerAsyncNet(const TDServerAsyncNet&) = delete;
  TDServerAsyncNet& operator=(const TDServerAsyncNet&) = delete;

  // The answer callback; runs on the main thread and takes the text over.
  std::function<void(std::string)> ReturnDataFun;

  // Posts the request's form fields to the server endpoint in the background.
  // A null reference does nothing and answers false; false also when the
  // post could not be started (no answer will come).
  // pDataText, when given, is the JSON text of its "Data" (an upload written
  // as text; see JsonToPostList), kept alive by the transfer.
  bool PostData(const ISuperObject& pRequest, std::shared_ptr<const std::string> pDataText = nullptr);
  // Parses the text and posts it when it is a JSON object.
  bool PostData(const std::string& pRequest);
  // Hands "E" to ReturnDataFun (a failed transfer).
  void ConnError(const std::string& pMess);
  // Drops the answer of the request under way.
  void Cancel();
  // Whether a posted request has not been answered (or cancelled) yet.
  bool IsPending() const;

  QTimer& TSyncTimer() { return FTimer; }

 private:
  struct TPending;
  void Deliver(const std::shared_ptr<TPending>& p, std::string text);

  QTimer FTimer;
  std::shared_ptr<TPending> FPending;
};
