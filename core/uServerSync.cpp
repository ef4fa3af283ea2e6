#include "uServerSync.h"

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/uDBStats.h"
#include "core/uRequestKeys.h"
#include "uDataPostEx.h"
#include "uMTimerTask.h"
#include "uServerDB.h"
#include "uServerSyncDBRead.h"
#include "uServerSyncDBSave.h"
#include "uServerSyncImage.h"
#include "uTimeCheckNet.h"

TServerSync* ServerSync = nullptr;

namespace {
std::atomic<int> gInstances{0};

// The member of a task's data that carries the count of rows still to upload.
constexpr const char* cNotSyncNum = "NotSyncNum";

// Reads the count of rows still to upload into zItems on the task thread
// when it goes out of scope, also when the work raised: the main thread
// only shows it and never waits for the database (whose reads a refresh of
// the home page may be holding). A page written with another to follow
// shows no count (the run goes on), so none is read for it.
struct TCountOnExit {
  ISuperObject& Items;
  ~TCountOnExit() {
    if (Items.IsObject() && Items.B("Written") && Items.O(cSyncPage).IsObject()) return;
    ISuperObject n;
    try {
      n = DataPostEx.Exe("HomeDBRead", "ExNotSyncNum", nullptr, false);
    } catch (...) {
    }
    if (Items.IsObject() && TJons::IsValid(n)) Items.SetO(cNotSyncNum, n);
  }
};
}  // namespace

TServerSync::TServerSync() : FNet(std::make_unique<TDServerAsyncNet>()), FAlive(std::make_shared<int>(0)) {
  ++gInstances;
  QTimer& timer = FNet->TSyncTimer();
  timer.stop();
  timer.setInterval(cSyncIntervalMs);
  QObject::connect(&timer, &QTimer::timeout, [this] { OnTimeEnabled(); });
  FNet->ReturnDataFun = [this](std::string text) { ReturnDataFun(std::move(text)); };
  std::weak_ptr<int> alive = FAlive;
  DataPostEx.SetImmedSyncHook([this, alive] {
    if (alive.lock()) ImmedSync(false, false);
  });
}

TServerSync::~TServerSync() {
  DataPostEx.SetImmedSyncHook(nullptr);
  Stop();
  // A reading or writing still under way ends before what it uses may go;
  // its completion is dropped.
  FTasks.Drop();
  FTasks.WaitWork();
  FAlive.reset();
  FNet->Cancel();
  FNet->ReturnDataFun = nullptr;
  FNet->TSyncTimer().stop();
  QObject::disconnect(&FNet->TSyncTimer(), nullptr, nullptr, nullptr);
  --gInstances;
}

int TServerSync::Instances() { return gInstances.load(); }

void TServerSync::SetView(TServerSyncView pView) { FView = std::move(pView); }

bool TServerSync::TimerActive() const { return FNet->TSyncTimer().isActive(); }
int TServerSync::TimerInterval() const { return FNet->TSyncTimer().interval(); }

void TServerSync::Start() {
  FStopSync = false;
  FIsImmedSync = false;
  FNet->TSyncTimer().start();
}

void TServerSync::ImmedSync(bool IsDoneMess, bool zIsAll) {
  if (!IsMainThread()) {
    std::weak_ptr<int> alive = FAlive;
    RunInMainThread(
        [this, alive, IsDoneMess, zIsAll] {
          if (alive.lock()) ImmedSync(IsDoneMess, zIsAll);
        },
        false);
    return;
  }
  FIsDoneMess = IsDoneMess;
  FIsAll = zIsAll;
  if (FIsRun)
    FIsImmedSync = true;
  else
    StartRun();
}

bool TServerSync::Stop() {
  FStopSync = true;
  FIsImmedSync = false;
  FNet->TSyncTimer().stop();
  // While stopping, a run that ends starts no follow-up.
  FStopping = true;
  for (int i = 0; FIsRun && i < 1000; ++i) {
    if (QCoreApplication::instance() && IsMainThread()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  FStopping = false;
  return true;
}

void TServerSync::OnTimeEnabled() {
  if (!FIsRun) StartRun();
}

void TServerSync::ShowNotSyncNum(const ISuperObject& zCount) {
  if (!TJons::IsValid(zCount)) return;
  if (FView.NotSyncNum) FView.NotSyncNum(TJons::IV(zCount, "Num"));
}

void TServerSync::ShowTip(const std::string& pText) {
  if (FView.Tip) FView.Tip(pText);
}

void TServerSync::StartRun() {
  if (FView.ShowUpImg) FView.ShowUpImg(true);
  FIsRun = true;
  FIsImmedSync = false;
  FNet->TSyncTimer().stop();
  ++FRunCount;
  // A full resynchronisation is asked for once: the runs after it are normal.
  const bool isAll = FIsAll;
  FIsAll = false;
  FNotToServerData = nullptr;
  FUploaded = nullptr;
  FImages = nullptr;
  std::weak_ptr<int> alive = FAlive;
  // The background part touches nothing of this object: it works on the task
  // data and the run's images only, which the post part takes over on the
  // main thread.
  auto images = std::make_shared<TServerSyncImages>();
  // The former run's text serves when nothing else holds it any more (its
  // post and the write of its answer are over); its bytes are written over.
  if (!FUploadRoom || FUploadRoom.use_count() != 1) FUploadRoom = std::make_shared<std::string>();
  std::atomic_thread_fence(std::memory_order_acquire);  // after the last holder's release
  auto upload = FUploadRoom;
  FTasks.Exe(
      nullptr,
      [this, alive, images, upload](ISuperObject& items) {
        if (!alive.lock()) return;
        if (items.IsObject() && items.B("Submit")) FImages = images;
        PostPart(items, upload);
      },
      [isAll, images, upload](ISuperObject& items) {
        items = ISuperObject::Object();
        items.SetB("Submit", false);
        const TCountOnExit count{items};
        if (!PingHost(ServerHost(), 500, false)) return;
        TServerSyncDBRead reader;
        TServerSyncDBRead::TUpload read;
        read.Text.swap(*upload);  // its room
        const bool gathered = reader.LocalUpload(isAll, images.get(), read);
        read.Text.swap(*upload);
        if (!gathered) return;
        items.SetO("NotData", read.NotData);
        items.SetB("More", read.More);
        items.SetB("Submit", true);
      });
}

void TServerSync::PostPart(ISuperObject& pItems, std::shared_ptr<const std::string> pUpload) {
  if (FView.ShowUpImg) FView.ShowUpImg(false);
  if (pItems.IsObject() && pItems.B("Submit")) {
    FNotToServerData = pItems.O("NotData");
    FUploaded = std::move(pUpload);
    FMore = pItems.B("More");
    ShowNotSyncNum(pItems.O(cNotSyncNum));
    // The run stays open until the answer arrives; a post that cannot start
    // gets no answer and ends the run as a failed transfer. The upload goes
    // as the text it was read as.
    if (!FNet->PostData(GetPostJson("DataServerSync", "DataSync", nullptr), FUploaded)) ReturnDataFun("E");
  } else {
    if (FIsDoneMess) ShowTip(cMsgNoCloud);
    FUploadRoom = nullptr;
    FIsRun = false;
    FIsDoneMess = false;
    if (FView.ShowDownImg) FView.ShowDownImg(false);
    // no server: the rows saved meanwhile still show as waiting
    ShowNotSyncNum(pItems.IsObject() ? pItems.O(cNotSyncNum) : ISuperObject());
    NextRunOrIdle();
  }
}

void TServerSync::PostPage(const ISuperObject& pPage) {
  // the upload and its rows as read belong to the first page alone
  FNotToServerData = nullptr;
  FUploaded = nullptr;
  FImages = nullptr;
  if (!FNet->PostData(GetPostJson("DataServerSync", "DataSync", TServerSyncDBRead::NextPageAsk(pPage))))
    ReturnDataFun("E");
}

void TServerSync::ReturnDataFun(std::string pText) {
  // A page is written in order, each after the one before it succeeded.
  if (FWriting) {
    FHeld = std::move(pText);
    return;
  }
  FWriting = true;
  const int64_t write = ++FWrites;
  if (FView.ShowDownImg) FView.ShowDownImg(true);
  std::weak_ptr<int> alive = FAlive;
  // The point a page reached goes to the main thread as text, as soon as the
  // answer is read: the server prepares the next page while this one is
  // written.
  auto askNext = [this, alive, write](std::string page) {
    RunInMainThread(
        [this, alive, write, page = std::move(page)] {
          if (alive.lock()) AskNextPage(write, page);
        },
        false);
  };
  // The task thread gets the answer and what it belongs to, never this
  // object; the outcome comes back as {"Written", "Outcome", "Score"}.
  ISuperObject items = ISuperObject::Object();
  FTasks.Exe(
      items,
      [this, alive](ISuperObject& outcome) {
        if (alive.lock()) WrittenPart(outcome);
      },
      [text = std::move(pText), held = FNotToServerData, uploaded = FUploaded, images = FImages,
       askNext](ISuperObject& outcome) mutable {
        const TCountOnExit count{outcome};
        // The outcome shown when it was asked for: success only once the
        // answer is written; a refusal shows the server's reason.
        std::string mess = cMsgServerErr;
        if (text != "E") {
          try {
            ISuperObject val;
            if (ParseRtnData(text, val)) {
              if (!TServerSyncDBSave::IsRefusal(val) && val.O(cSyncPage).IsObject()) askNext(val.O(cSyncPage).AsJSon());
              TServerSyncDBSave saver;
              // an answer that holds the uploaded rows instead of their stamp
              // is judged against the rows as they went up
              const ISuperObject sent = uploaded && !val.O(cSyncOwnStamp).IsObject()
                                            ? TServerSyncDBRead::UploadedRows(*uploaded)
                                            : ISuperObject();
              if (saver.WriteData(val, held, sent, images.get())) {
                outcome.SetB("Written", true);
                outcome.SetI("Received", saver.Received());
                mess = cMsgSyncDone;
                ISuperObject score = val.O("Data").IsObject() ? val.O("Data").A("a_score") : ISuperObject();
                if (score && score.Length() > 0) outcome.SetD("Score", score.At(0).D("ar_Gold"));
                // a page that is not the last: where the next one starts
                if (val.O(cSyncPage).IsObject()) {
                  outcome.SetO(cSyncPage, val.O(cSyncPage));
                  outcome.SetI("Sent", val.I("Sent"));
                  outcome.SetI("Total", val.I("Total"));
                }
              } else if (!val.S(reqkey::ResultMess).empty()) {
                mess = val.S(reqkey::ResultMess);
              }
            } else if (ISuperObject env = ISuperObject::Parse(text); env.IsObject() && !env.S("mess").empty()) {
              mess = env.S("mess");  // a failed envelope is small: read again for its message
            }
          } catch (const std::exception& e) {
            mess = e.what();
          } catch (...) {
          }
        }
        // the upload's text is free for the run that follows
        uploaded = nullptr;
        outcome.SetS("Outcome", mess);
      });
}

void TServerSync::AskNextPage(int64_t pWrite, const std::string& pPage) {
  // only while the page it follows is still being written
  if (!FWriting || pWrite != FWrites || FAskedNext || FStopping) return;
  ISuperObject page = ISuperObject::Parse(pPage);
  if (!page.IsObject()) return;
  FAskedNext = true;
  PostPage(page);
}

void TServerSync::WrittenPart(const ISuperObject& pOutcome) {
  FWriting = false;
  const bool asked = FAskedNext;
  std::optional<std::string> held = std::move(FHeld);
  FAskedNext = false;
  FHeld.reset();
  const bool written = pOutcome.B("Written");
  if (written) FReceived += pOutcome.I("Received");
  if (pOutcome.Has("Score") && FView.ShowScore) FView.ShowScore(pOutcome.D("Score"), true);
  if (written && pOutcome.O(cSyncPage).IsObject() && !FStopping) {
    FPaging = true;
    if (FView.Progress) FView.Progress(pOutcome.I("Sent"), pOutcome.I("Total"));
    if (!asked)
      PostPage(pOutcome.O(cSyncPage));
    else if (held)
      ReturnDataFun(std::move(*held));
    // else the next page's answer is on its way and is written when it arrives
    return;
  }
  // The run ends here: a next page asked for meanwhile is not taken.
  if (asked) FNet->Cancel();
  if (FPaging && FView.Progress) FView.Progress(0, 0);
  // A catch-up that came in pages wrote more rows than any one of its
  // transactions shows (each page is written in its own): the file's
  // statistics are taken anew once it is complete.
  if (FPaging && written) RequestDBStats();
  FPaging = false;
  // Rows left over from a full upload go up in a run that follows at once;
  // the outcome is shown when the last of them has gone.
  const bool followUp = written && FMore;
  if (FIsDoneMess && !followUp) ShowTip(pOutcome.S("Outcome"));
  EndRun(followUp, pOutcome.O(cNotSyncNum));
}

void TServerSync::EndRun(bool pFollowUp, const ISuperObject& zNotSyncNum) {
  FIsRun = false;
  if (pFollowUp && !FStopping)
    FIsImmedSync = true;
  else
    FIsDoneMess = false;
  FNotToServerData = nullptr;
  FUploaded = nullptr;
  FImages = nullptr;
  FMore = false;
  if (!pFollowUp || FStopping) FUploadRoom = nullptr;
  if (FView.ShowDownImg) FView.ShowDownImg(false);
  ShowNotSyncNum(zNotSyncNum);
  NextRunOrIdle();
}

void TServerSync::NextRunOrIdle() {
  if (FIsImmedSync) {
    StartRun();
    return;
  }
  if (!FStopSync) FNet->TSyncTimer().start();
  const int64_t received = FReceived;
  FReceived = 0;
  if (FView.Idle) FView.Idle(received);
}
