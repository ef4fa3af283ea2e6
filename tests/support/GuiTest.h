#pragma once
// Helpers of the tests of widgets (header only; for test programs that link
// the platform controls): one QApplication per test program, the skin of the
// program folder, and the folder the pictures of a test are written to
// (PngDir of support/PaintTest.h).

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/QtTranslations.h"
#include "platform/Skin.h"
#include "support/PaintTest.h"
#include "support/TestDB.h"

// The program folder of the build (where sys/ is copied).
inline QString GuiProgramDir() { return QString::fromStdString(TestProgramDir()); }

// Creates the test program's QApplication once (the main thread must call it
// first), with Qt's Chinese texts as the program has them, and loads the
// program's skin from the program folder.
inline QApplication* EnsureGuiApp() {
  static int argc = 1;
  static char name[] = "hs_gui_test";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) {
    auto* app = new QApplication(argc, argv);
    hsp::InstallQtChinese();
    hsp::Skin::Load(GuiProgramDir());
    return app;
  }
  return qobject_cast<QApplication*>(QCoreApplication::instance());
}

// The widget as painted, saved as PngDir(who) + file.
inline QImage GrabPng(QWidget* w, const QString& who, const QString& file) {
  QImage img = w->grab().toImage();
  img.save(PngDir(who) + file);
  return img;
}

// The widget as painted with a floating window over it (a drop-down list, a
// tip) drawn where the screen shows it, when that window is shown; saved as
// PngDir(who) + file. The picture grows to hold the window.
inline QImage GrabPngWithFloat(QWidget* w, QWidget* floating, const QString& who, const QString& file) {
  QImage shot = w->grab().toImage();
  if (floating && floating->isVisible()) {
    const QImage over = floating->grab().toImage();
    const QPoint at = w->mapFromGlobal(floating->mapToGlobal(QPoint(0, 0)));
    QImage all(shot.size().expandedTo(QSize(at.x() + over.width(), at.y() + over.height())), QImage::Format_ARGB32);
    all.fill(Qt::white);
    QPainter p(&all);
    p.drawImage(0, 0, shot);
    p.drawImage(at, over);
    p.end();
    shot = all;
  }
  shot.save(PngDir(who) + file);
  return shot;
}

// Whether the picture has a pixel whose red, green and blue each lie within
// tolerance of those of c.
inline bool HasColour(const QImage& img, const QColor& c, int tolerance = 12) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      QColor p = img.pixelColor(x, y);
      if (std::abs(p.red() - c.red()) <= tolerance && std::abs(p.green() - c.green()) <= tolerance &&
          std::abs(p.blue() - c.blue()) <= tolerance)
        return true;
    }
  return false;
}

// The colour of the pixel at the centre of the widget as painted.
inline QColor CentrePixel(QWidget* w) {
  QImage img = w->grab().toImage();
  return img.pixelColor(img.width() / 2, img.height() / 2);
}

// A choice of the user in a list box: the item of that text made current
// and activated.
inline void Choose(QComboBox* box, const QString& text) {
  const int i = box->findText(text);
  ASSERT_GE(i, 0) << text.toStdString();
  box->setCurrentIndex(i);
  emit box->activated(i);
}

// Types the text into the widget one character at a time as key presses
// carrying the character (Chinese and four-byte characters too).
inline void TypeText(QWidget* w, const QString& text) {
  for (uint cp : text.toUcs4()) {
    char32_t c = cp;
    QString one = QString::fromUcs4(&c, 1);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, one);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, one);
    QApplication::sendEvent(w, &release);
  }
}

// Keys typed faster than the program's event loop turns (a scanner, a clerk
// typing on, `xdotool type --delay 0`): each press and release handed to
// whatever takes the keyboard at that moment (a dropped-down list, else the
// focused widget), with no event processed in between. '\r' is Enter, '\t'
// Tab, '\b' Backspace; other characters are ASCII keys carrying their text.
inline void TypeAtOnce(const QString& keys) {
  for (QChar ch : keys) {
    const char16_t c = ch.unicode();
    int key = Qt::Key_unknown;
    QString text(ch);
    if (c == '\r') {
      key = Qt::Key_Return;
    } else if (c == '\t') {
      key = Qt::Key_Tab;
    } else if (c == '\b') {
      key = Qt::Key_Backspace;
    } else if (c >= 'a' && c <= 'z') {
      key = Qt::Key_A + (c - 'a');
    } else if (c >= 'A' && c <= 'Z') {
      key = Qt::Key_A + (c - 'A');
    } else if (c >= 0x20 && c < 0x7f) {
      key = c;  // digits and punctuation share their codes with ASCII
    }
    QWidget* to = QWidget::keyboardGrabber();
    if (!to)
      if (QWidget* popup = QApplication::activePopupWidget()) to = popup->focusWidget() ? popup->focusWidget() : popup;
    if (!to) to = QApplication::focusWidget();
    ASSERT_NE(to, nullptr) << "nothing takes the key " << QString(ch).toStdString();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
    QWidget* up = QApplication::focusWidget();
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    if (up) QApplication::sendEvent(up, &release);
  }
}

// A click (or a double click) of the left button at pos of the widget, as
// the screen hands it over: through its window to the widget under the
// pointer there (an editor opened by the first click takes the second).
inline void ClickThroughWindow(QWidget* w, const QPoint& pos, bool doubleClick = false) {
  QWindow* win = w->window()->windowHandle();
  ASSERT_NE(win, nullptr);
  const QPoint at = win->mapFromGlobal(w->mapToGlobal(pos));
  if (doubleClick)
    QTest::mouseDClick(win, Qt::LeftButton, Qt::NoModifier, at);
  else
    QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier, at);
}
