#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace hsp {

namespace {

// The name of the installed translator among the application's children,
// and the property holding the folder it was read from.
constexpr const char* kName = "hs-qt-zh";
constexpr const char* kFolder = "hsFolder";

// Where the catalogues may lie: Qt's own translations folder first, then the
// system's usual place for Qt 6.
QStringList CatalogueFolders() {
  QStringList dirs{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                   QStringLiteral("/usr/share/qt6/translations")};
  dirs.removeDuplicates();
  return dirs;
}

}  // namespace

QString InstallQtChinese() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return QString();
  if (auto* done = app->findChild<QTranslator*>(QLatin1String(kName), Qt::FindDirectChildrenOnly))
    return done->property(kFolder).toString();
  const QLocale chinese(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
  for (const QString& dir : CatalogueFolders()) {
    if (dir.isEmpty() || !QDir(dir).exists()) continue;
    // "qt" is the catalogue of all modules (it names qtbase and the others);
    // "qtbase" alone serves where that one is missing.
    for (const char* name : {"qt", "qtbase"}) {
      auto* t = new QTranslator(app);
      if (t->load(chinese, QString::fromLatin1(name), QStringLiteral("_"), dir) && !t->isEmpty() &&
          QCoreApplication::installTranslator(t)) {
        t->setObjectName(QLatin1String(kName));
        t->setProperty(kFolder, dir);
        return dir;
      }
      delete t;
    }
  }
  return QString();
}

}  // namespace hsp
