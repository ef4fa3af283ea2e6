#pragma once
// The texts of Qt's own dialogs and buttons (file, print, page set-up,
// colour and message boxes, the standard buttons of a button box) in
// Chinese: Qt's simplified-Chinese catalogues ("qt_zh_CN" and the modules it
// names, shipped with the system's Qt translations) installed on the
// application. Without the catalogues the dialogs keep Qt's built-in texts;
// nothing fails.

#include <QString>

namespace hsp {

// Installs the Chinese catalogues on the running application (once per
// application object; a second call answers as the first did). Answers the
// folder they came from, empty when none was found or no application exists.
QString InstallQtChinese();

}  // namespace hsp
