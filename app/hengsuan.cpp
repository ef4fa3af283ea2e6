// The client program: the program block (ClientMain, app/uStartUp.h).
//
//   hengsuan [--quit-after-show]
//
// --quit-after-show: once the logon dialog is shown, writes its title to the
// standard output and, once its remembered logons are loaded, closes it by
// "Colse", so the program ends as after a user's close (the start-up check).
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <cstring>

#include "app/uStartUp.h"
#include "shell/uLogon.h"

int main(int argc, char** argv) {
  TClientRun run;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--quit-after-show") == 0)
      run.OnLogon = [](Tfrm_Logon* logon) {
        std::printf("%s\n", logon->windowTitle().toUtf8().constData());
        std::fflush(stdout);
        auto* poll = new QTimer(logon);
        QObject::connect(poll, &QTimer::timeout, [d = QPointer<Tfrm_Logon>(logon)] {
          if (d && d->Colse->isEnabled() && !d->IsWaitPanelOpen()) d->Colse->click();
        });
        poll->start(50);
      };
  return ClientMain(argc, argv, run);
}
