#pragma once
// TActiveTool: the quick tools of the main window, large buttons for the
// functions this machine opens most. Refresh reads the view of diMainTool
// (ID, Cpt, ImgIdx, Type: the record types and record groups whose usage
// counters are above 0) and lays the tools out by PlanQuickTools of
// shell/uMenuLayout.h on the tools' panel, right of its start mark: 80
// pixels each with the wrapped caption under the 24-pixel picture, and a
// divider where "Type" changes. The panel is as wide as its tools, at least
// as wide as the scroller's view, again on every resize of the scroller.
//
// A tool under the mouse is drawn in the colours of the voided role turned
// round: its text colour as background, its background colour as text.
//
// Entering a tool shows the remove button "×" in its top-right corner;
// leaving hides it unless the mouse went onto it. The remove button asks
// "确定要移除“" + caption + "”功能按钮吗？"; yes sets the function's usage
// counter to 0 (reg_Rate of a record group, re_Rate of a record type) and
// rebuilds the tools with the window's painting held. A click on a tool
// opens its number through the dispatcher (MainMenu).
//
// Main thread only.

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <vector>

class QScrollArea;
class QToolButton;
class QWidget;

class TActiveTool : public QObject {
  Q_OBJECT
 public:
  // zToolPanel: the panel the tools go on (PanelToolButtons); zToolLine: its
  // start mark (spnl_ToolLine; null: start at 0); zScroller: the scroller
  // that shows the panel (ps_PanelToolBox; may be null).
  TActiveTool(QWidget* zToolPanel, QWidget* zToolLine, QScrollArea* zScroller, QObject* parent = nullptr);
  ~TActiveTool() override;
  TActiveTool(const TActiveTool&) = delete;
  TActiveTool& operator=(const TActiveTool&) = delete;

  QToolButton* ToolBtnClose;  // the remove button "×"

  // Rebuilds the tools from the view.
  void Refresh();
  void btnOpenClick(QObject* Sender);
  // Removes the tool the remove button is tagged with (after the question).
  void btnCloseClick();

  // The tools and dividers in order.
  const std::vector<QWidget*>& ToolItems() const { return qToolItems; }
  // The tool of that number; null when none.
  QToolButton* ToolOf(int64_t zID) const;
  // The right edge of the last tool.
  int ToolWidth() const { return qToolWight; }
  bool IsCloseFocus() const { return qIsCloseFocus; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void FreeTools();
  void FitPanel();
  void ShowClose(QToolButton* zTool);
  static void GetColoring(QToolButton* b);

  QPointer<QWidget> FPanel;
  QPointer<QWidget> FLine;
  QPointer<QScrollArea> FScroller;
  std::vector<QWidget*> qToolItems;
  int qToolWight = 0;
  bool qIsCloseFocus = false;
};
