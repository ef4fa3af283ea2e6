// UpdateApp.exe: the updater of the program folder (see core/uUpdateApply.h).
//
//   UpdateApp.exe <client file name>
//
// Started by the client after it has downloaded "update/temp.up"; ends the
// client, applies the package, starts the client again and writes what it
// did to "update/update.log".
#include "core/uUpdateApply.h"

int main(int argc, char** argv) { return UpdateAppMain(argc, argv); }
