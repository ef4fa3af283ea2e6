/*
 * Keeps two floating buttons in step with a data grid and hands their clicks to hooks. Both
 * buttons are created hidden, as children of the grid's parent, or of the grid itself when it has
 * none. Each placing call works out a rectangle, then shows and raises the button. The select
 * button also remembers the cell it stands in, which its click reports. The grid and the buttons
 * are held by guarded pointers, so placing calls do nothing once either is gone.
 */
#include "ui/uGridEditBtn.h"

#include <QTime>

#include "platform/DataGrid.h"
#include "platform/Skin.h"
#include "ui/uControlFun.h"
#include "ui/uDm.h"

using hsp::DataGrid;

QRect SelBtnRect(const QRect& cellRect, QSize btnSize) {
  // A 33 high cell at top 100 with a 28 high button gives 100 + 1 + 5 / 2 = 103.
  int top = cellRect.top() + 1 + (cellRect.height() - btnSize.height()) / 2;
  int left = cellRect.left() + cellRect.width() - 2 - btnSize.width();
  return QRect(QPoint(left, top), btnSize);
}

// With rows of 33 in a grid of height 400 at top 50, 5 rows need 165 < 390, so the button follows
// the last row; 12 rows need 396, so its top is 50 + 400 - 29 - 2 = 419.
QRect AddBtnRect(const QRect& gridRect, int defRowHeight, int rowCount, const QRect& lastRowRect, int btnWidth) {
  int height = defRowHeight - 4;
  int top;
  if (defRowHeight * rowCount < gridRect.height() - 10 && !lastRowRect.isEmpty())
    top = lastRowRect.top() + lastRowRect.height() + 3;
  else
    top = gridRect.top() + gridRect.height() - height - 2;
  return QRect(gridRect.left() + 3, top, btnWidth, height);
}

QString UniqueChildName(QWidget* parent, const QString& zPrefix) {
  QString name = zPrefix + QTime::currentTime().toString(QStringLiteral("hhmmsszzz"));
  if (!parent) return name;
  QString unique = name;
  // Two buttons named within the same millisecond differ by the suffix: the second one ends in 1.
  for (int i = 1; parent->findChild<QObject*>(unique, Qt::FindDirectChildrenOnly); ++i)
    unique = name + QString::number(i);
  return unique;
}

namespace {

QWidget* ButtonParent(DataGrid* grid) { return grid->parentWidget() ? grid->parentWidget() : grid; }

}  // namespace

// ---------------------------------------------------------------------------
// TGridSelBtn

TGridSelBtn::TGridSelBtn(DataGrid* pGrid) : qGrid(pGrid) {
  QWidget* parent = ButtonParent(pGrid);
  FSelBtn = new QPushButton(parent);
  FSelBtn->setObjectName(UniqueChildName(parent, QStringLiteral("btn_Sel")));
  FSelBtn->setFixedSize(kSelBtnSize, kSelBtnSize);
  FSelBtn->setIcon(QIcon(TDm::Image(16, kSelBtnImage)));
  FSelBtn->setIconSize(QSize(16, 16));
  // A click must not take the keyboard focus away from the grid.
  FSelBtn->setFocusPolicy(Qt::NoFocus);
  FSelBtn->setStyleSheet(QStringLiteral("padding: 0px;"));
  hsp::Skin::SetSection(FSelBtn, QString::fromLatin1(hsp::section::Button));
  FSelBtn->hide();
  QObject::connect(FSelBtn, &QPushButton::clicked, FSelBtn, [this] { SetClick(); });
}

// The pointer is already null when the parent widget has destroyed the button, so nothing is
// deleted twice.
TGridSelBtn::~TGridSelBtn() { delete FSelBtn.data(); }

void TGridSelBtn::SetBtnClick(int ACol, TGridEvent Value) {
  qSelCol = ACol;
  qBtnClick = std::move(Value);
}

void TGridSelBtn::SetSelBtn(int ACol, int ARow) {
  if (!qGrid || !FSelBtn) return;
  bool show = ACol == qSelCol && ARow > 0 && qGrid->MayEdit(ACol, ARow);
  QRect cell;
  if (show) {
    cell = qGrid->CellRect(ACol, ARow);
    // Used as the limit when there is no fixed row or the header cell has no visible rectangle.
    int headerBottom = qGrid->geometry().top();
    if (qGrid->FixedRows() > 0) {
      QRect head = qGrid->CellRect(ACol, qGrid->FixedRows() - 1);
      if (!head.isEmpty()) headerBottom = head.top() + head.height();
    }
    // A row partly scrolled under the header gets no button, as it would cover the header.
    show = !cell.isEmpty() && cell.top() >= headerBottom;
  }
  if (!show) {
    HideSelBtn();
    return;
  }
  FSelBtn->setGeometry(SelBtnRect(cell, FSelBtn->size()));
  FSelBtn->setProperty("tag", ARow);
  qGridRC = QPoint(ACol, ARow);
  FSelBtn->show();
  FSelBtn->raise();
}

void TGridSelBtn::HideSelBtn() {
  if (FSelBtn) FSelBtn->hide();
  // Forgets the cell, so a later SetClick cannot report an old one.
  qGridRC = QPoint(-1, -1);
}

void TGridSelBtn::SetClick() {
  if (qBtnClick && qGrid) qBtnClick(qGrid, qGridRC.x(), qGridRC.y());
}

// Works from the cell passed in, not the remembered one, so it also answers while the button is
// hidden.
bool TGridSelBtn::KeyClick(int ACol, int ARow) {
  if (!qBtnClick || !qGrid || ACol != qSelCol || ARow < qGrid->FirstDataRow() || !qGrid->MayEdit(ACol, ARow))
    return false;
  qBtnClick(qGrid, ACol, ARow);
  return true;
}

// ---------------------------------------------------------------------------
// TGridAddBtn

TGridAddBtn::TGridAddBtn(DataGrid* pGrid) : qGrid(pGrid) {
  QWidget* parent = ButtonParent(pGrid);
  FAddBtn = new QPushButton(QStringLiteral("+ 新增行"), parent);
  FAddBtn->setObjectName(UniqueChildName(parent, QStringLiteral("btn_Add")));
  FAddBtn->setFixedWidth(kAddBtnWidth);
  FAddBtn->setFocusPolicy(Qt::NoFocus);
  hsp::Skin::SetSection(FAddBtn, QString::fromLatin1(hsp::section::ComboBtn));
  BlueGetColoring();
  FAddBtn->hide();
  QObject::connect(FAddBtn, &QPushButton::clicked, FAddBtn, [this] { AddClick(); });
}

TGridAddBtn::~TGridAddBtn() { delete FAddBtn.data(); }

void TGridAddBtn::SetAddBtn() {
  if (!qGrid || !FAddBtn) return;
  // Without a parent the button lives inside the grid, so the rectangle has to start at 0, 0.
  QRect gridRect = qGrid->parentWidget() ? qGrid->geometry() : qGrid->rect();
  QRect last;
  int lastRow = qGrid->LastDataRow();
  // With no data rows the rectangle stays empty, which sends the button to the lower edge.
  if (lastRow >= qGrid->FirstDataRow()) {
    // the row-number column never scrolls sideways; without it, the first column
    last = qGrid->CellRect(0, lastRow);
    if (last.isEmpty()) last = qGrid->CellRect(qGrid->FixedCols(), lastRow);
  }
  QRect r = AddBtnRect(gridRect, qGrid->DefaultRowHeight(), qGrid->RowCount(), last, FAddBtn->width());
  FAddBtn->setFixedHeight(r.height());
  FAddBtn->move(r.topLeft());
  FAddBtn->show();
  FAddBtn->raise();
}

void TGridAddBtn::AddClick() {
  if (qBtnClick) qBtnClick();
}

void TGridAddBtn::BlueGetColoring() { TCon::BitBtnColor(FAddBtn, bcBlue); }
