#pragma once
// Driving the stock document editor page as the user does (header only; for
// test programs that link the stock screens): the page made by class name as
// the page manager makes it, tool buttons clicked, the partner and the
// commodity taken from their type-ahead lists, cells typed, and keys typed
// into whatever holds the focus, as a clerk types along a line.

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <string>

#include "core/uSuperObject.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "stock/uPurEdit.h"
#include "stock/uPurEditF.h"
#include "stock/uPurGrid.h"
#include "support/GuiTest.h"
#include "ui/uFrameParentClient.h"
#include "ui/uScreenClasses.h"
#include "ui/uSelectDataTip.h"

namespace stockpage {

// The page parameter object the page manager hands a document page.
inline ISuperObject Parm(int zType, const std::string& zID = "", TOpenType zOpen = otNode,
                         const ISuperObject& zData = {}) {
  ISuperObject p = ISuperObject::Object();
  p.SetI("TypeID", zType);
  p.SetS("CrrnID", zID);
  p.SetI("OpenType", static_cast<int>(zOpen));
  if (zData) p.SetO("Data", zData);
  return p;
}

// What the page that holds zWidget (or is it) started on a task has come
// back: its save, the read of its document (a completion comes through the
// event loop). A page gone meanwhile has nothing to wait for.
inline void WaitPage(QWidget* zWidget) {
  QWidget* w = zWidget;
  while (w && !qobject_cast<TFrFrameParentClient*>(w)) w = w->parentWidget();
  QPointer<TFrFrameParentClient> page = qobject_cast<TFrFrameParentClient*>(w);
  if (!page) return;
  const auto busy = [&] {
    if (!page) return false;
    auto* edit = qobject_cast<TFrPurEdit*>(page.data());
    return page->Saving() || (edit && edit->Reading());
  };
  EXPECT_TRUE(QTest::qWaitFor([&] { return !busy(); }, 120000)) << "the page's task did not end";
}

// A document page made by class name, set up from the parameter object and
// shown at 1280 × 720, its document read; nullptr when the class is not
// registered.
inline TFrPurEdit* MakePage(const ISuperObject& zParm) {
  auto* p = dynamic_cast<TFrPurEdit*>(TPageFrames::Create("TFrPurEdit", nullptr));
  if (!p) return nullptr;
  p->resize(1280, 720);
  p->Init(zParm);
  p->show();
  QCoreApplication::processEvents();
  WaitPage(p);
  return p;
}

// A tool button of a tool bar clicked as the user clicks it; what it started
// on a task (a save) waited for.
inline void Tool(QWidget* zBar, const char* zName) {
  auto* b = zBar->findChild<QAbstractButton*>(QString::fromLatin1(zName));
  ASSERT_NE(b, nullptr) << zName;
  ASSERT_TRUE(b->isEnabled()) << zName;
  QPointer<QWidget> bar = zBar;
  QTest::mouseClick(b, Qt::LeftButton);
  if (bar) WaitPage(bar);
}

// Types into a cell of a line grid (the column of zField) and leaves it.
inline void GridCell(hsp::DataGrid* g, int zCol, const std::string& zField, int zRow, const QString& zText) {
  ASSERT_TRUE(g->SetCurrent(zCol, zRow)) << zField;
  ASSERT_TRUE(g->EditCell(zCol, zRow)) << zField;
  auto* e = qobject_cast<QLineEdit*>(g->EditorWidget());
  ASSERT_NE(e, nullptr);
  e->selectAll();
  QTest::keyClicks(e, zText);
  g->EndEdit();
}

// Types into a cell of the page's grid and leaves it.
inline void Cell(TFrPurEdit* p, const std::string& zField, int zRow, const QString& zText) {
  GridCell(p->ASG_Data, p->PIF()->PurGrid()->ColOf(zField), zField, zRow, zText);
}

// The partner picked from the header's type-ahead: the default partner's
// name replaced by what is typed, then Enter.
inline void PickPartner(TFrPurEdit* p, const QString& zTyped) {
  p->edt_Cust->setFocus();
  p->edt_Cust->selectAll();
  TypeText(p->edt_Cust, zTyped);
  TFSelectDataTip* list = FSelectDataTip();
  ASSERT_TRUE(list && list->isVisible()) << zTyped.toStdString();
  ASSERT_TRUE(QTest::qWaitFor([&] { return list->lv_Data->topLevelItemCount() > 0; }, 30000)) << zTyped.toStdString();
  QTest::keyClick(p->edt_Cust, Qt::Key_Return);
}

// The commodity cell of a line opened as a click opens it, the text typed
// through the input method and its type-ahead list waited for; the caller
// takes the row (Enter).
inline QLineEdit* TypeCmmdt(TFrPurEdit* p, int zRow, const QString& zTyped) {
  hsp::DataGrid* g = p->ASG_Data;
  const int col = p->PIF()->PurGrid()->ColOf("sre_CmNM");
  EXPECT_TRUE(g->SetCurrent(col, zRow));
  EXPECT_TRUE(g->EditCell(col, zRow));
  auto* e = qobject_cast<QLineEdit*>(g->EditorWidget());
  EXPECT_NE(e, nullptr);
  if (!e) return nullptr;
  e->setFocus();
  QKeyEvent ime(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, zTyped);
  QApplication::sendEvent(e, &ime);
  TFSelectDataTip* list = FSelectDataTip();
  EXPECT_TRUE(list && list->isVisible()) << zTyped.toStdString();
  return e;
}

// The commodity typed into a line's name and taken from the type-ahead with Enter.
inline void PickCmmdt(TFrPurEdit* p, int zRow, const QString& zTyped) {
  QLineEdit* e = TypeCmmdt(p, zRow, zTyped);
  ASSERT_NE(e, nullptr);
  QTest::keyClick(e, Qt::Key_Return);
}

// What the user types goes to the widget that has the focus, key by key (a
// first key typed on the grid opens a cell editor, which takes the next
// ones): ASCII as key presses of their keys, other text as an input method
// hands it over.
inline void KeysToFocus(const QString& zText) {
  bool ascii = true;
  for (QChar c : zText) ascii = ascii && c.unicode() < 0x80;
  if (!ascii) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr) << "nothing has the focus for " << zText.toStdString();
    TypeText(w, zText);
    QCoreApplication::processEvents();
    return;
  }
  for (QChar c : zText) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr) << "nothing has the focus for " << zText.toStdString();
    QTest::keyClicks(w, QString(c));
    QCoreApplication::processEvents();
  }
}

// Enter pressed on the widget that has the focus.
inline void EnterOnFocus() {
  QWidget* w = QApplication::focusWidget();
  ASSERT_NE(w, nullptr) << "nothing has the focus for Enter";
  QTest::keyClick(w, Qt::Key_Return);
  QCoreApplication::processEvents();
}

}  // namespace stockpage
