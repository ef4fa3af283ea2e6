#pragma once
// The business list page of a record group as the page manager opens it
// (header only; for the tests of screens that link the list page): a tab of
// its own tab widget, shown, set up with the page parameter object of the
// group and activated once. The set-up and the first read then run queued;
// the caller waits for what it needs.
//
// Every read of the page, the query button's too, runs on a task thread and
// is taken on the main thread later: ListReadsDone tells when none is left,
// WaitForListReads waits for that, and ClickQueryAndWait clicks the query
// button and waits for its rows.

#include <QApplication>
#include <QInputMethodEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include <chrono>
#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "platform/DataGrid.h"
#include "support/MainThreadLoop.h"
#include "ui/uGrid.h"
#include "ui/uGridData.h"
#include "ui/uGridStrc.h"
#include "ui/uInvList.h"
#include "ui/uGrid.h"
#include "ui/uGridData.h"
#include "ui/uGridStrc.h"
#include "platform/CaptionedControls.h"
#include "ui/uComboxTo.h"
#include "ui/uInvListF.h"

// zKeep takes the tab widget (the caller deletes it).
inline TFrInvList* ShowListPage(int zGroup, int zWidth, int zHeight, std::vector<QPointer<QWidget>>& zKeep) {
  auto* pages = new QTabWidget;
  pages->resize(zWidth, zHeight + 30);
  zKeep.push_back(pages);
  auto* tab = new QWidget;
  tab->setObjectName(QString::fromStdString("mtTFrInvList" + std::to_string(zGroup)));
  pages->addTab(tab, tab->objectName());
  auto* page = new TFrInvList(tab);
  page->setObjectName("Fr" + tab->objectName());
  page->setGeometry(0, 0, zWidth, zHeight);
  pages->show();
  page->Init(ISuperObject::Parse(R"({"TypeID":)" + std::to_string(zGroup) + R"(,"CrrnID":"","OpenType":0,"Data":null})"));
  page->Action();
  return page;
}

// The page is set up and no read it started is still to be taken.
inline bool ListReadsDone(TFrInvList* zPage) {
  return zPage->InvObj() != nullptr && zPage->InvObj()->ReadsPending() == 0;
}

// Handles the page's events until the rows of every read it started have
// been taken; false when a read still runs after zHang (a hang).
inline bool WaitForListReads(TFrInvList* zPage, std::chrono::milliseconds zHang = std::chrono::seconds(120)) {
  return PumpEventsUntil([&] { return ListReadsDone(zPage); }, zHang);
}

// The query button clicked, then its rows waited for (WaitForListReads);
// false on a hang or when the page has no query button.
inline bool ClickQueryAndWait(TFrInvList* zPage, std::chrono::milliseconds zHang = std::chrono::seconds(120)) {
  QPushButton* ok = zPage->InvObj() ? zPage->InvObj()->SBtn_Ok() : nullptr;
  if (!ok) return false;
  QTest::mouseClick(ok, Qt::LeftButton);
  return WaitForListReads(zPage, zHang);
}

// The grid row whose row member zKey is zID; -1 when none.
inline int ListGridRow(TFrInvList* zPage, const char* zKey, const std::string& zID) {
  hsp::DataGrid* grid = zPage->ASG_Data;
  for (int r = grid->FirstDataRow(); r <= grid->LastDataRow(); ++r)
    if (TJons::S(zPage->GridE()->GridData()->GetRowData(r), zKey) == zID) return r;
  return -1;
}

// The text of the grid's cell of the field on the row; "?" when no column shows the field.
inline std::string ListCell(TFrInvList* zPage, const std::string& zField, int zRow) {
  const int col = zPage->GridE()->GridStrc()->GetFieldIndex(zField);
  return col < 0 ? "?" : zPage->ASG_Data->Cells(col, zRow).toStdString();
}

// The text colour the grid draws a row's cells in.
inline QColor ListTextColour(TFrInvList* zPage, int zRow) {
  hsp::GridCellStyle style;
  style.Text = Qt::black;
  if (zPage->ASG_Data->OnCellColor) zPage->ASG_Data->OnCellColor(2, zRow, style);
  return style.Text;
}

// The values of the row member zKey of every row the grid shows, in grid order.
inline std::vector<std::string> ListShown(TFrInvList* zPage, const char* zKey) {
  std::vector<std::string> out;
  hsp::DataGrid* grid = zPage->ASG_Data;
  for (int r = grid->FirstDataRow(); r <= grid->LastDataRow(); ++r) {
    const ISuperObject row = zPage->GridE()->GridData()->GetRowData(r);
    if (!row.IsNil()) out.push_back(TJons::S(row, zKey));
  }
  return out;
}

// The query panel's text box typed into as a user types (the text
// committed by the input method, replacing what it held); false when the
// page has no text box.
inline bool TypeListText(TFrInvList* zPage, const QString& zText) {
  TEditTo* box = zPage->InvObj() ? zPage->InvObj()->EditTo() : nullptr;
  if (!box || !box->Edit()) return false;
  hsp::CapEdit* e = box->Edit();
  e->setFocus();
  e->selectAll();
  QInputMethodEvent ime;
  ime.setCommitString(zText);
  QApplication::sendEvent(e, &ime);
  return true;
}
