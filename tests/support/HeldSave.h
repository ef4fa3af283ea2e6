#pragma once
// A save held half-way on its task thread, for the tests of the pages that
// save on a task (header only): while a THeldSave lives, the local router
// answers as it is, but each request of the operation it names ("ExSave")
// is counted, tells Arrived and waits at Go; every request is logged with
// the thread it came from (Sent). ExpectHeldSave then checks what
// every such page shows while its save is held: its overlay up, no input
// taken (keys, a second click on 保存), no close, nothing sent twice; and
// lets the save through and waits for its answer to land on the page.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QThread>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uLocalDB.h"
#include "support/Gate.h"
#include "ui/uFrameParentClient.h"

class THeldSave {
 public:
  // zOffMainOnly: a request of zFun sent from the main thread is counted and
  // logged but not held (a page that still sends it there never waits on
  // itself; the test finds it in the log).
  explicit THeldSave(const std::string& zFun = "ExSave", bool zOffMainOnly = false) {
    QThread* main = QCoreApplication::instance()->thread();
    DataPostEx.SetLocalRunner([fun = zFun, zOffMainOnly, main, arrived = Arrived, go = Go, sends = Sends,
                               log = FLog](const std::string& req, std::string& ans) {
      const ISuperObject r = ISuperObject::Parse(req);
      const bool onMain = QThread::currentThread() == main;
      {
        std::lock_guard<std::mutex> g(log->lock);
        log->sent.push_back({r.S("Path"), r.S("Fun"), onMain});
      }
      if (r.S("Fun") == fun) {
        ++*sends;
        if (!(zOffMainOnly && onMain)) {
          arrived->Done();
          go->Wait();
        }
      }
      TLocalDB().LocalData(req, ans);
    });
  }
  ~THeldSave() {
    Go->Open();
    DataPostEx.SetLocalRunner(nullptr);
  }
  THeldSave(const THeldSave&) = delete;
  THeldSave& operator=(const THeldSave&) = delete;

  // A request that went through the router while the hold lived.
  struct TSent {
    std::string Path, Fun;
    bool OnMain = false;  // sent from the main thread
  };
  // The requests of route zPath so far, in order.
  std::vector<TSent> Sent(const std::string& zPath) const {
    std::lock_guard<std::mutex> g(FLog->lock);
    std::vector<TSent> out;
    for (const TSent& s : FLog->sent)
      if (s.Path == zPath) out.push_back(s);
    return out;
  }

  std::shared_ptr<TGate> Arrived = TGate::Make(), Go = TGate::Make();
  std::shared_ptr<std::atomic<int>> Sends = std::make_shared<std::atomic<int>>(0);

 private:
  struct TLog {
    std::mutex lock;
    std::vector<TSent> sent;
  };
  std::shared_ptr<TLog> FLog = std::make_shared<TLog>();
};

// zSave is the page's 保存 (a tool button of the page, clicked as the user
// clicks it; or another command that sends on a task: 弃审, 存为模板, a
// generation that saves first); zInput a text input of the page; zTips where
// the test keeps the tips shown (the refusal to close is told there); zFun
// the operation the command sends ("ExSave", "ExUnAudit", "ExState",
// "ExTempSave"). After the save is let through the page is waited for; what
// it shows then is the caller's to check.
inline void ExpectHeldSave(TFrFrameParentClient* zPage, QAbstractButton* zSave, QLineEdit* zInput,
                           const std::vector<std::string>& zTips, const std::string& zFun = "ExSave") {
  ASSERT_NE(zPage, nullptr);
  ASSERT_NE(zSave, nullptr);
  ASSERT_NE(zInput, nullptr);
  THeldSave held(zFun);
  const QString typed = zInput->text();
  QTest::mouseClick(zSave, Qt::LeftButton);
  ASSERT_TRUE(held.Arrived->WaitDone()) << "the save never reached the router";
  EXPECT_TRUE(zPage->Saving());
  EXPECT_TRUE(zPage->IsWaitOpen());
  QCoreApplication::processEvents();
  QTest::keyClicks(zInput, "x");
  EXPECT_EQ(zInput->text(), typed) << "keys do not reach the page";
  QTest::mouseClick(zSave, Qt::LeftButton);
  zSave->click();
  bool close = true;
  zPage->ClosePage(close);
  EXPECT_FALSE(close) << "the page stays while its save runs";
  EXPECT_NE(std::find(zTips.begin(), zTips.end(), std::string(cMsgSaveRunning)), zTips.end());
  QCoreApplication::processEvents();
  held.Go->Open();
  QPointer<TFrFrameParentClient> page = zPage;
  EXPECT_TRUE(QTest::qWaitFor([&] { return !page || !page->Saving(); }, 120000)) << "the save did not end";
  ASSERT_TRUE(page) << "the page stays";
  EXPECT_FALSE(page->IsWaitOpen());
  EXPECT_EQ(held.Sends->load(), 1) << "a click during the save sent nothing";
}
