// The client program: the program block (ClientMain, app/uStartUp.h).
//
//   hengsuan [--quit-after-show]
//
// --quit-after-show: once the first window is shown, writes its title to the
// standard output and closes it, so the program ends as after a user's close
// (the start-up check).
#include <QWidget>

#include <cstdio>
#include <cstring>

#include "app/uFirstForm.h"
#include "app/uStartUp.h"

int main(int argc, char** argv) {
  TClientRun run;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--quit-after-show") == 0)
      run.OnShown = [](TFFirstForm* first) {
        std::printf("%s\n", first->windowTitle().toUtf8().constData());
        std::fflush(stdout);
        first->close();
      };
  return ClientMain(argc, argv, run);
}
