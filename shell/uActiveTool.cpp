/*
 * Fills a panel with quick-tool buttons and dividers planned from a database view, and lets the
 * user open or remove them. Refresh drops the old widgets and builds new ones; each button carries
 * its function number as a tag, which the click handlers read back. One remove button is shared by
 * the tools and moved onto the one under the mouse by eventFilter, which also handles resizing.
 */
#include "uActiveTool.h"

#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QScrollArea>
#include <QToolButton>

#include <algorithm>
#include <exception>

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "platform/Skin.h"
#include "shell/uMenuForm.h"
#include "shell/uMenuLayout.h"
#include "ui/uDialog.h"
#include "ui/uDm.h"

using namespace menusize;

namespace {

constexpr int kCloseSize = 16;
constexpr int kLineH = 67;

// Without a database, or when the read fails, the list is empty, so Refresh still clears the panel
// instead of throwing.
ISuperObject ReadTools() {
  if (!SQLiteDB) return ISuperObject::Array();
  try {
    return SQLiteDB->ExecQry("SELECT * FROM " + TSqlMerge::T(diMainTool));
  } catch (const std::exception& e) {
    TDlg::ShowErrTip(e.what(), "TActiveTool.Refresh");
    return ISuperObject::Array();
  }
}

// The usage counter of a record group or record type back to 0.
void ClearUsage(int64_t zID) {
  ISuperObject row = ISuperObject::Object();
  const std::string id = std::to_string(zID);
  // Numbers from 1000 up are record groups, kept in another table with other columns: 1101 clears
  // reg_Rate, 952 clears re_Rate.
  if (zID >= 1000) {
    row.SetI("reg_Rate", 0);
    SQLiteDB->Update(diRecordnog, row, "reg_ID = " + id);
  } else {
    row.SetI("re_Rate", 0);
    SQLiteDB->Update(diRecordno, row, "re_ID = " + id);
  }
}

}  // namespace

TActiveTool::TActiveTool(QWidget* zToolPanel, QWidget* zToolLine, QScrollArea* zScroller, QObject* parent)
    : QObject(parent), FPanel(zToolPanel), FLine(zToolLine), FScroller(zScroller) {
  ToolBtnClose = new QToolButton(FPanel);
  ToolBtnClose->setObjectName(QStringLiteral("ToolBtnClose"));
  ToolBtnClose->setText(QStringLiteral("×"));
  ToolBtnClose->setFixedSize(kCloseSize, kCloseSize);
  ToolBtnClose->setFocusPolicy(Qt::NoFocus);
  ToolBtnClose->setCursor(Qt::PointingHandCursor);
  const QColor red = hsp::Skin::Color(hsp::PaletteEntry::BtnRed);
  ToolBtnClose->setStyleSheet(
      QStringLiteral("QToolButton { color: #ffffff; font-weight: bold; font-size: 13px; padding: 0px;"
                     " border: none; border-radius: 8px; background-color: %1; }")
          .arg(red.isValid() ? red.name() : QStringLiteral("#e5484d")));
  ToolBtnClose->hide();
  ToolBtnClose->installEventFilter(this);
  connect(ToolBtnClose, &QToolButton::clicked, this, &TActiveTool::btnCloseClick);
  if (FPanel) FPanel->installEventFilter(this);
  // the view inside the scroller has its new size once the scroller laid it out
  if (FScroller) FScroller->viewport()->installEventFilter(this);
}

TActiveTool::~TActiveTool() { FreeTools(); }

QToolButton* TActiveTool::ToolOf(int64_t zID) const {
  // Dividers are in the same list; the cast skips them.
  for (QWidget* w : qToolItems)
    if (auto* b = qobject_cast<QToolButton*>(w); b && MenuTag(b) == zID) return b;
  return nullptr;
}

void TActiveTool::FreeTools() {
  for (QWidget* w : qToolItems) {
    // Hidden now but deleted later from the event loop, so a button whose signal is still being
    // handled is not destroyed under its handler.
    w->hide();
    w->deleteLater();
  }
  qToolItems.clear();
}

void TActiveTool::GetColoring(QToolButton* b) {
  b->setStyleSheet(QStringLiteral("QToolButton { padding: 2px; border-radius: 3px; }"
                                  "QToolButton:hover { color: %1; background-color: %2; }")
                       .arg(TDm::BGColor(cltLock).name(), TDm::TextColor(cltLock).name()));
}

void TActiveTool::Refresh() {
  if (!FPanel) return;
  // The remove button goes first, as it is tagged with a tool about to be freed.
  ToolBtnClose->hide();
  FreeTools();
  // Starts one pixel right of the mark: at x 10 with width 4, the tools begin at 15.
  const int start = FLine ? FLine->x() + FLine->width() + 1 : 0;
  const TToolPlan plan = PlanQuickTools(ReadTools(), start);
  const int h = FPanel->height();
  for (const TToolItem& it : plan.Items) {
    if (it.Kind == TToolItem::ttLine) {
      auto* line = new QFrame(FPanel);
      line->setObjectName(QStringLiteral("SPEEDBUTTON"));
      line->setFrameShape(QFrame::VLine);
      line->setFrameShadow(QFrame::Sunken);
      // Centres the divider, and keeps it at the top edge when the panel is lower than 67 pixels.
      line->setGeometry(it.X, std::max(0, (h - kLineH) / 2), kToolLineW, kLineH);
      line->show();
      qToolItems.push_back(line);
      continue;
    }
    QToolButton* b = NewMenuToolButton(FPanel, QStringLiteral("tool_%1").arg(it.ID), it.ID,
                                       QString::fromStdString(it.Caption),
                                       QIcon(TDm::Image(24, static_cast<int>(it.ImgIdx))), 24,
                                       Qt::ToolButtonTextUnderIcon, this);
    GetColoring(b);
    b->setGeometry(it.X, 0, kToolW, h);
    connect(b, &QToolButton::clicked, this, [this, b] { btnOpenClick(b); });
    qToolItems.push_back(b);
  }
  qToolWight = plan.Width;
  // Needs the new qToolWight, so it comes after the line above.
  FitPanel();
}

void TActiveTool::FitPanel() {
  if (!FPanel) return;
  const int view = FScroller ? FScroller->viewport()->width() : 0;
  // The larger width wins: tools of 400 in a view of 900 give 900, tools of 1200 keep 1200 and can
  // be scrolled.
  FPanel->resize(std::max(qToolWight, view), FPanel->height());
}

void TActiveTool::btnOpenClick(QObject* Sender) { OpenMenuTag(MenuTag(Sender)); }

void TActiveTool::ShowClose(QToolButton* zTool) {
  // The tag tells btnCloseClick which tool is meant.
  SetMenuTag(ToolBtnClose, MenuTag(zTool));
  // Two pixels inside the corner: a tool at x 100, 80 wide, puts the button at 162.
  ToolBtnClose->move(zTool->x() + zTool->width() - kCloseSize - 2, zTool->y() + 2);
  ToolBtnClose->show();
  // Refresh creates tools after the remove button, which would otherwise lie beneath them.
  ToolBtnClose->raise();
}

void TActiveTool::btnCloseClick() {
  const int64_t id = MenuTag(ToolBtnClose);
  ToolBtnClose->hide();
  // Reset here instead of relying on a Leave event for the button just hidden.
  qIsCloseFocus = false;
  QToolButton* tool = ToolOf(id);
  if (!tool || !SQLiteDB) return;
  // The caption was wrapped for the button; its line breaks are taken out for the question.
  const std::string caption = tool->text().remove('\n').remove('\r').toStdString();
  if (!TDlg::ShowMsgYN("确定要移除“" + caption + "”功能按钮吗？")) return;
  try {
    ClearUsage(id);
  } catch (const std::exception& e) {
    TDlg::ShowMsgW(e.what());
    return;
  }
  QWidget* top = FPanel ? FPanel->window() : nullptr;
  if (top) top->setUpdatesEnabled(false);
  Refresh();
  if (top) top->setUpdatesEnabled(true);
}

// Only watches: no event is consumed here, they go on to the base class.
bool TActiveTool::eventFilter(QObject* watched, QEvent* e) {
  const QEvent::Type t = e->type();
  if (watched == ToolBtnClose) {
    if (t == QEvent::Enter) qIsCloseFocus = true;
    if (t == QEvent::Leave) {
      qIsCloseFocus = false;
      // If the mouse goes back onto the tool, the tool's own Enter shows the button again.
      ToolBtnClose->hide();
    }
  } else if (FScroller && watched == FScroller->viewport()) {
    if (t == QEvent::Resize) FitPanel();
  } else if (watched == FPanel) {
    if (t == QEvent::Resize)
      for (QWidget* w : qToolItems)
        if (qobject_cast<QToolButton*>(w)) w->resize(w->width(), FPanel->height());
  } else if (auto* b = qobject_cast<QToolButton*>(watched)) {
    if (t == QEvent::Enter) ShowClose(b);
    // The tool's Leave can come before the remove button's Enter, while qIsCloseFocus is still
    // false. The button lies within the tool's rectangle, so testing the cursor position keeps it
    // visible in that case.
    if (t == QEvent::Leave && !qIsCloseFocus && !b->rect().contains(b->mapFromGlobal(QCursor::pos())))
      ToolBtnClose->hide();
  }
  return QObject::eventFilter(watched, e);
}
