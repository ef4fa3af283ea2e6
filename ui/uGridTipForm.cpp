/*
 * Uses one shared dialog in two forms, a hover panel and a modal record view, told apart only by
 * the frameless window flag. Both paths have the page's hook fill the dialog, then change its
 * flags and height if the other form was used last. qCurrentRow remembers the hovered row, so
 * mouse moves along it do not prepare the window again.
 */
#include "uGridTipForm.h"

#include <QDialog>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>
#include <exception>
#include <mutex>

#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uGridIni.h"
#include "ui/uPopupList.h"

namespace {

std::mutex gTipLock;
std::function<QDialog*()> gTipWindow;

bool IsBorderless(QWidget* w) { return w->windowFlags().testFlag(Qt::FramelessWindowHint); }

}  // namespace

void TGridTipForm::SetTipWindowHook(std::function<QDialog*()> fn) {
  std::lock_guard<std::mutex> g(gTipLock);
  gTipWindow = std::move(fn);
}

// The hook is copied under the lock and called after its release, so a hook that itself calls
// SetTipWindowHook cannot deadlock.
QDialog* TGridTipForm::TipWindow() {
  std::function<QDialog*()> fn;
  {
    std::lock_guard<std::mutex> g(gTipLock);
    fn = gTipWindow;
  }
  return fn ? fn() : nullptr;
}

TGridTipForm::TGridTipForm(hsp::DataGrid* AOwner, TGridIni* cGridIni) : qGrid(AOwner), qGridIni(cGridIni) {
  if (!qGrid) return;
  // Without tracking, Qt reports mouse moves only while a button is held down.
  qGrid->setMouseTracking(true);
  qGrid->viewport()->setMouseTracking(true);
  qGrid->OnMouseMove = [this](QMouseEvent* e, int, int) {
    const QPoint p = e->position().toPoint();
    ShowTipForm(p.x(), p.y());
  };
  qGrid->OnDblClickCell = [this](int c, int r) { ShowRecordInHintD(r, c); };
  // Must be saved before the next assignment, because the new handler calls it first and the
  // destructor puts it back.
  FOldKeyPress = qGrid->OnKeyPress;
  qGrid->OnKeyPress = [this](QKeyEvent* e) { return (FOldKeyPress && FOldKeyPress(e)) || EnterKey(e); };
}

TGridTipForm::~TGridTipForm() {
  HideHint();
  if (qGrid) {
    qGrid->OnMouseMove = nullptr;
    qGrid->OnDblClickCell = nullptr;
    qGrid->OnKeyPress = FOldKeyPress;
  }
}

bool TGridTipForm::Enabled() const { return qGrid && FGetFrameP && !(qGridIni && qGridIni->HOpenHintMode()); }

bool TGridTipForm::EnterKey(QKeyEvent* e) {
  // Enter on the number pad arrives with KeypadModifier set, so that bit is masked out. While a
  // cell is being edited, Enter is left to the editor.
  if (!Enabled() || (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !IsEnterKey(e) || qGrid->IsEditing()) return false;
  const int row = qGrid->Row();
  if (row < qGrid->FirstDataRow() || row > qGrid->LastDataRow()) return false;
  ShowRecordInHintD(row, std::max(qGrid->Col(), qGrid->FixedCols()));
  return true;
}

void TGridTipForm::ShowTipForm(int X, int Y) {
  if (!Enabled()) return;
  int col = -1;
  int row = -1;
  const bool found = qGrid->MouseToCell(QPoint(X, Y), col, row);
  const bool dataRow = found && row >= qGrid->FirstDataRow() && row <= qGrid->LastDataRow();
  // Tested before the column: the view opens only from column 1 or 2 but stays open while the
  // mouse moves along the same row.
  if (dataRow && row - 1 == qCurrentRow) return;
  QDialog* w = TipWindow();
  if (dataRow && w && (col == 1 || col == 2)) {
    qCurrentRow = row - 1;
    if (FGetFrameP(w, col, row)) {
      if (!IsBorderless(w)) {
        // Changing the flags hides a visible window, which is why visibility is tested only
        // further down.
        w->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        w->resize(w->width(), w->height() - kBorderHeight);
      }
      const QRect grid(qGrid->mapToGlobal(QPoint(0, 0)), qGrid->size());
      // With the grid at x 100 and 800 wide, a 300-wide window goes to 100 + 800 - 16 - 300 = 584.
      w->move(grid.x() + grid.width() - kRightInset - w->width(),
              grid.y() + grid.height() - kBottomInset - w->height());
      if (!w->isVisible()) {
        // Keeps the keyboard focus in the grid when the panel appears.
        w->setAttribute(Qt::WA_ShowWithoutActivating, true);
        w->show();
      }
      return;
    }
  }
  // Also reached when the hook refuses the row; the row is then forgotten, so the next move over
  // it asks again.
  HideHint();
}

void TGridTipForm::ShowRecordInHintD(int ARow, int ACol) {
  if (!Enabled()) return;
  // Has to come before the flags change, since HideHint closes only a frameless window.
  HideHint();
  if (ARow < qGrid->FirstDataRow() || ACol < qGrid->FixedCols() || ARow > qGrid->LastDataRow()) return;
  QDialog* w = TipWindow();
  if (!w || !FGetFrameP(w, ACol, ARow)) return;
  if (IsBorderless(w)) {
    w->setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    w->resize(w->width(), w->height() + kBorderHeight);
  }
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect area = s->availableGeometry();
    w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
  }
  try {
    // Destroyed before the handler below runs, so the guard has ended by the time the error is
    // shown.
    TDlgShowGuard masked;
    w->setModal(true);
    TDlg::ExecModal(w);
  } catch (const std::exception& e) {
    ShowErrTipHook(std::string("ShowRecordInHintD: ") + e.what());
  }
}

void TGridTipForm::HideHint() {
  qCurrentRow = -1;
  QDialog* w = TipWindow();
  if (w && w->isVisible() && IsBorderless(w)) w->close();
}
