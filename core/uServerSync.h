#pragma once
// TServerSync: the synchroniser. It uploads every row changed here (UpdateCt
// 0) with the last change counter it received and writes the server's rows
// over the local ones; the server's counter in UpdateCt clears the mark.
//
// A run starts every 20 minutes, at once after every local save, and when
// asked (ImmedSync). It has three parts: a background part on a task thread
// reads the upload (and keeps its rows as read, TServerSyncImages), the main
// thread posts it, and the answer is written on a task thread in one
// transaction of that thread; only the outcome reaches the main thread, which
// stays free meanwhile (its own statements wait for the transaction's end,
// and never join it). A synchroniser freed during a run waits for the work of
// its task threads to end and drops their completions. Only one run is active at a time;
// requests during a run are folded into one follow-up run. An upload is
// limited in size (TServerSyncDBRead::MaxUploadRows); the rows left over go
// up in runs that follow at once.
//
// The server answers in pages: the answer to an upload may hold part of the
// rows with the point it reached ("Page"); the synchroniser then asks for the
// next page from there, uploading nothing, and writes each page in a
// transaction of its own on a task thread, until the last page brings the
// new counter. The run lasts until then; the main window is told the rows
// received so far after each page (TServerSyncView::Progress).
//
// What the main window shows (the upload and download icons, the reward
// points, the count of rows still to upload, tips) reaches it through the
// hooks of TServerSyncView; every hook runs on the main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/uMTimerTask.h"
#include "core/uServerSyncNet.h"
#include "core/uSuperObject.h"

class TServerSyncImages;

inline constexpr const char* cMsgSyncDone = "与服务器同步成功！";

struct TServerSyncView {
  std::function<void(bool)> ShowUpImg;
  std::function<void(bool)> ShowDownImg;
  std::function<void(double, bool)> ShowScore;
  // The count of rows still to upload changed (the main window's message
  // 2027; the logon context keeps the number).
  std::function<void(int64_t)> NotSyncNum;
  // A self-closing tip.
  std::function<void(const std::string&)> Tip;
  // The rows of a paged answer received so far and in all, after each page
  // but the last; (0, 0) when the pages have ended.
  std::function<void(int64_t, int64_t)> Progress;
  // A run ended and none follows at once: whatever the server sent is in the
  // local file (or nothing came, the server out of reach). The number is the
  // rows of the server's answers written into the file since the view last
  // heard this (TServerSyncDBSave::Received, every page and follow-up run
  // summed): 0 when nothing new came, as in a routine run.
  std::function<void(int64_t)> Idle;
};

class TServerSync {
 public:
  static constexpr int cSyncIntervalMs = 1200000;  // 20 minutes

  // Stopped until Start; also becomes the gateway's ImmedSync after saves.
  TServerSync();
  // Stops, then drops a request still under way so that its answer never
  // reaches the freed object.
  ~TServerSync();
  TServerSync(const TServerSync&) = delete;
  TServerSync& operator=(const TServerSync&) = delete;

  void SetView(TServerSyncView pView);

  // Periodic runs on (the caller follows with ImmedSync(false, false)).
  void Start();
  // Asks for a run: IsDoneMess shows the outcome when the run ends, zIsAll
  // makes the next run a full resynchronisation. During a run the request
  // waits for the run's end. From another thread the request is handed to
  // the main thread.
  void ImmedSync(bool IsDoneMess = false, bool zIsAll = false);
  // Periodic runs off; waits (at most 1000 rounds of one event and 10 ms) for
  // a run under way to end. True.
  bool Stop();
  // The timer's tick: starts a run unless one is going on.
  void OnTimeEnabled();

  bool IsRun() const { return FIsRun; }
  bool IsStopped() const { return FStopSync; }
  bool TimerActive() const;
  int TimerInterval() const;
  // Runs started since creation.
  int64_t RunCount() const { return FRunCount; }
  // Synchronisers that exist now (each with its own timer).
  static int Instances();

 private:
  void StartRun();
  void PostPart(ISuperObject& pItems, std::shared_ptr<const std::string> pUpload);
  // Asks for the next page of the answer from the point reached.
  void PostPage(const ISuperObject& pPage);
  // The answer arrived (main thread): its writing goes to a task thread. An
  // answer that arrives while a page is written waits for that writing.
  void ReturnDataFun(std::string pText);
  // The page being written is not the last (main thread): the next one is
  // asked for from the point it reached, while it is written.
  void AskNextPage(int64_t pWrite, const std::string& pPage);
  // The outcome of the writing, on the main thread.
  void WrittenPart(const ISuperObject& pOutcome);
  // pFollowUp: rows were left over, the next run starts at once and keeps
  // the request to show the outcome.
  // zNotSyncNum: the count read after the answer was written ({"Num"}),
  // reported; null reports none.
  void EndRun(bool pFollowUp = false, const ISuperObject& zNotSyncNum = ISuperObject());
  // Reports a count read as {"Num": n}; a null or failed one is not reported.
  void ShowNotSyncNum(const ISuperObject& zCount);
  // After a run: the run asked for meanwhile starts, else the timer goes on
  // (unless stopped) and the view hears the synchroniser is idle.
  void NextRunOrIdle();
  void ShowTip(const std::string& pText);

  TServerSyncView FView;
  std::unique_ptr<TDServerAsyncNet> FNet;
  bool FStopSync = true;
  bool FIsImmedSync = false;
  bool FIsRun = false;
  bool FIsDoneMess = false;
  bool FIsAll = false;
  int64_t FRunCount = 0;
  ISuperObject FNotToServerData;
  std::shared_ptr<const std::string> FUploaded;  // the upload under way, its text as it went up
  // The text of the run's upload, kept while runs follow at once (a backlog
  // goes up in runs): the next run writes its upload over it, in its room,
  // once nothing else holds it. Let go when the runs end.
  std::shared_ptr<std::string> FUploadRoom;
  std::shared_ptr<const TServerSyncImages> FImages;  // its rows as read
  bool FMore = false;      // the upload under way left rows for another run
  bool FPaging = false;    // the run has received a page that was not the last
  bool FStopping = false;  // Stop is waiting for the run under way
  bool FWriting = false;   // an answer is being written
  int64_t FWrites = 0;     // the answers whose writing began
  int64_t FReceived = 0;   // rows of the answers written since the last Idle
  bool FAskedNext = false;  // the next page was asked for while it was
  std::optional<std::string> FHeld;  // that page's answer, arrived meanwhile
  // Lives as long as this object; work handed to the main thread checks it.
  std::shared_ptr<int> FAlive;
  // The reading and the writing of the runs (last: its end waits for them).
  TTaskOwner FTasks;
};

// The synchroniser of the signed-on user; nullptr before the logon.
extern TServerSync* ServerSync;
