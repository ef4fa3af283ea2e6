#pragma once
// The demo company signed on in this process by the real program block
// (header only): the stand-in server on a port of its own, a program folder
// of its own, the logon dialog's own buttons, and a step run from the message
// loop once the main window is up.
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QtTest/qtestmouse.h>
#include <QFile>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ProgramFolder.h"
#include "app/uStartUp.h"
#include "shell/uLogon.h"
#include "shell/uLogonMain.h"
#include "shell/uLogonSwitch.h"
#include "shell/uMainForm.h"
#include "support/DialogDriver.h"
#include "support/FadeIn.h"
#include "support/StandInServer.h"
#include "support/TestDB.h"
#include "ui/uDialog.h"

inline int gArgc = 1;
inline char gName[] = "hengsuan";
inline char* gArgv[] = {gName, nullptr};

// A generous hang time-out for the waits of a sign-on.
inline constexpr int kHangMs = 60000;

class SignOnTestBase : public ::testing::Test {
 protected:
  TTempDir SrvDir;
  TStandInServer Srv{SrvDir.File("srv")};
  TProgramFolder Folder;

  void SetUp() override {
    Srv.Start();
  }
  void TearDown() override {
    Srv.Stop();
    TfMainForm::SetNetTestWork(nullptr);
    TfMainForm::SetNetTestCloseWait(TfMainForm::kNetTestCloseWait);
  }

  // From the first frame of a clean folder to the demo's logon, by the
  // dialog's own buttons: "直接登录", "演示账号", then "登  录".
  static void SignOnDemo(Tfrm_Logon* d) {
    auto* sw = qobject_cast<TFrLogonSwitch*>(d->CurrentFrame());
    ASSERT_NE(sw, nullptr) << "a clean folder opens on the account switch";
    QTest::mouseClick(sw->sSpeedButton1, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([d] { return qobject_cast<TFrLogonMain*>(d->CurrentFrame()); }, kHangMs));
    auto* main = qobject_cast<TFrLogonMain*>(d->CurrentFrame());
    ASSERT_TRUE(WaitFadedIn(main));  // the frames come up out of a blur
    QTest::mouseClick(main->btn_Dome, Qt::LeftButton);
    QTest::qWait(50);
    QTest::mouseClick(main->btn_Logon, Qt::LeftButton);
  }
  // Runs the client; a step of the logon that failed ends the run by the
  // dialog's own close button, so the test reports the failure instead of
  // waiting on a dialog nobody will use.
  static int RunClient(TClientRun& run) {
    if (auto step = run.OnLogon)
      run.OnLogon = [step](Tfrm_Logon* d) {
        step(d);
        if (!::testing::Test::HasFatalFailure()) return;
        QPointer<Tfrm_Logon> p(d);
        auto* retry = new QTimer(d);
        QObject::connect(retry, &QTimer::timeout, [p] {
          if (p && p->isVisible() && p->Colse->isEnabled() && !p->IsLogonRunning()) p->Colse->click();
        });
        retry->start(100);
      };
    return ClientMain(gArgc, gArgv, run);
  }
  // Runs the client on an offscreen screen of zScreen (the platform as it
  // was afterwards), its question whether to synchronise first answered no.
  int RunOnScreen(TClientRun& run, QSize zScreen) {
    const std::string config = SrvDir.File("screen.json");
    {
      QFile f(QString::fromStdString(config));
      EXPECT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(QStringLiteral(R"({"screens":[{"name":"s","x":0,"y":0,"width":%1,"height":%2,"logicalDpi":96,"dpr":1}]})")
                  .arg(zScreen.width())
                  .arg(zScreen.height())
                  .toUtf8());
    }
    const QByteArray platformWas = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QByteArray::fromStdString(config));
    TMsgAnswers boxes;
    boxes.AnswerTo("是否先同步", false);
    const int result = RunClient(run);
    qputenv("QT_QPA_PLATFORM", platformWas);
    return result;
  }
  // Runs the client signed on as the demo on an offscreen screen of zScreen
  // and fn on its main window once it is loaded; fn closes the window.
  int RunSignedOnScreen(QSize zScreen, std::function<void(TfMainForm*)> fn) {
    TClientRun run;
    run.ProgramFolder = QString::fromStdString(Folder.Path());
    run.OnLogon = [](Tfrm_Logon* d) { SignOnWhenReady(d); };
    run.OnMainShown = [fn](QWidget* shown) { WhenLoaded(shown, fn); };
    return RunOnScreen(run, zScreen);
  }
  // Opens record group or type zNo through the menu dispatcher as a click
  // does and waits zWaitMs: the tab then in front when it opened one (or
  // brought another to the front), else null (a dialog, or nothing).
  static QWidget* OpenAsMenu(TfMainForm* w, int64_t zNo, int zWaitMs = 100) {
    const int tabsBefore = w->sPC_Client->count();
    QWidget* before = w->sPC_Client->currentWidget();
    TDlg::OpenMenu(static_cast<int>(zNo), ISuperObject(), "", otNode);
    QTest::qWait(zWaitMs);
    QWidget* tab = w->sPC_Client->currentWidget();
    return !tab || (tab == before && w->sPC_Client->count() == tabsBefore) ? nullptr : tab;
  }
  // No screen has a fault; each that has is named with its faults, a line each.
  static void ExpectNoFaults(const std::map<std::string, std::vector<std::string>>& zFaults,
                             const std::string& zTag = "") {
    for (const auto& [screen, f] : zFaults) {
      std::string all;
      for (const std::string& line : f) all += "\n  " + line;
      EXPECT_TRUE(f.empty()) << zTag << screen << ":" << all;
    }
  }
  // Signs the demo on once the dialog's first frame is up.
  static void SignOnWhenReady(Tfrm_Logon* d) {
    ASSERT_TRUE(QTest::qWaitFor([d] { return d->CurrentFrame() && !d->IsWaitPanelOpen(); }, kHangMs));
    SignOnDemo(d);
  }
  // Runs fn from the message loop once the logon dialog, which closes itself
  // after the loader has returned, is gone.
  static void WhenLoaded(QWidget* w, std::function<void(TfMainForm*)> fn) {
    auto* poll = new QTimer(w);
    QObject::connect(poll, &QTimer::timeout, [poll, w, fn] {
      if (LogonForm() && LogonForm()->isVisible()) return;
      poll->stop();
      QPointer<QWidget> shown(w);
      fn(qobject_cast<TfMainForm*>(w));
      // a step that failed still ends the run
      if (::testing::Test::HasFatalFailure() && shown) shown->close();
    });
    poll->start(20);
  }
};

