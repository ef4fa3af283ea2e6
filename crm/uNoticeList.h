#pragma once
// The reminder list TFNoticeList "定时提醒列表": the user's own reminders
// (IsMe) or the shared list (those the user set or that are addressed to
// him), a report-style list with the kind images, whole-row selection and
// the columns of TNoticeListC; stopped rows in the error colours.
//
// Link cells: "修改" opens the editor and reads the list again after a save;
// "删除" asks "确定要删除所选消息吗？" and deletes; "停止" asks
// "确定要停止所选消息提醒吗？" and stops ("--" on a stopped row is no link).
// A done delete or stop shows its tip and reads the list again; a refused
// one shows the answer's message and leaves the list. The title-bar button
// "新增提醒" opens the editor on a new reminder of the user; "关闭" closes.
//
// The list is read on a task thread and filled on the main thread; a read
// that fails keeps the rows shown.
//
// TNoticeListF is its form logic on TNoticeListC (crm/uNoticeC). Main thread
// only.

#include <memory>
#include <string>

#include "crm/uNoticeC.h"
#include "ui/uFormParent.h"

class QPushButton;
class QToolButton;
class QTreeWidget;
class TFNoticeList;
class TUListView;

class TNoticeListF : public TNoticeListC {
 public:
  explicit TNoticeListF(TFNoticeList* zFrom);
  ~TNoticeListF() override;

  // The columns of the own list (zIsMe) or the shared list, on a new list.
  void SetColumns(bool zIsMe);
  // Reads the rows on a task thread, then fills the list; zWait opens the
  // wait overlay with that text meanwhile.
  void ReadList(const std::string& zWait = "");
  void FillList();
  // A click on a link cell.
  void LinkClick(int ACol, int ARow);
  // "删除" or "停止" on a row: the question, the request, the tip and the
  // list again.
  void DelOrStop(const ISuperObject& zRow, TNoticeLink zLink);

  TFNoticeList* FFrom;
  TUListView* FList = nullptr;
};

class TFNoticeList : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFNoticeList(QWidget* parent = nullptr);
  ~TFNoticeList() override;

  QToolButton* btnTitle;  // "新增提醒"
  QTreeWidget* lvMain;
  QPushButton* SBtn_No;   // "关闭"

  // The own list (zIsMe) or the shared one: its columns, then the read.
  void Init(bool zIsMe);
  TNoticeListF* Form() const { return FForm.get(); }

 private:
  // The size of the dialog around the list's columns (the window is then
  // fitted to the screen).
  void Place(bool zIsMe);
  // The button above, the list and the button below placed over the
  // dialog's size: the buttons at its right edge, the list between them (it
  // scrolls sideways when the dialog is narrower than its columns).
  void LayOut();
  void resizeEvent(QResizeEvent* e) override;

  std::unique_ptr<TNoticeListF> FForm;
};

// The list, shown modally with the window behind it disabled, then freed.
void ShowNoticeList(bool zIsMe);
