#pragma once
// Helpers of the tests that paint without widgets (header only; Qt Gui, for
// test programs of the report engine and the libraries over it): one
// QGuiApplication per test program, and the folder the pictures of a test
// are written to.

#include <QDir>
#include <QGuiApplication>
#include <QString>

// Creates the test program's QGuiApplication once (the main thread must call
// it first): the fonts need one.
inline void EnsurePaintApp() {
  static int argc = 1;
  static char name[] = "hs_paint_test";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
}

// /tmp/png/<who>/, created when missing.
inline QString PngDir(const QString& who) {
  QString dir = QStringLiteral("/tmp/png/") + who + '/';
  QDir().mkpath(dir);
  return dir;
}
