#pragma once
// TFFormParent: the base of every modal dialog and most pop-ups.
//
// What every dialog gets from it:
// - the wait overlay sv_ExeWait with lblWaitSave, opened by BeginWaitSave
//   while a save runs on a task thread (a second BeginWaitSave keeps the
//   first text; EndWaitSave on a closed overlay does nothing);
// - the edited flag: edtChange (wired by WatchEdits) sets it; closing by the
//   cancel button (CloseBtnClick), by Escape or by the close box asks
//   "确定要放弃修改吗？" once when it is set, and closes with result 2 on yes;
//   a dialog whose wait overlay is open does not close;
// - read on show: the first show queues ReadDBData then DataToFormUpdate to
//   the main thread, so the dialog paints first and fills afterwards;
// - save on a task thread: ExeSave opens the overlay and runs DoFun on a task
//   thread, then DoFunEndUpdate on the main thread. A DoFun that raises hands
//   {"Result": false, "ResultMess": message} to DoFunEnd instead of the
//   request, so a failed save is never taken for a done one. Completions and
//   queued steps are tied to the dialog: once it is gone they are dropped;
//   freeing the dialog waits for a work step still running;
// - the offline badge (TestNetState, then every 20 s while shown);
// - embedded frames shown one at a time (CreateNewFrame, UpdateFrame).
//
// A dialog ends with result 6 when it did its work. Modal showing goes
// through TDlg (ui/uDialog.h), whose hook lets tests answer instead of a
// user. Main thread only, except DoFun.

#include <QDialog>
#include <QPointer>

#include <functional>
#include <string>

#include "core/uMTimerTask.h"
#include "core/uSuperObject.h"
#include "ui/uFrameParent.h"

class QComboBox;
class QHBoxLayout;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
namespace hsp {
class ImageLabel;
class WaitOverlay;
}  // namespace hsp

// The text of a wait overlay: " 正在提交保存数据，请稍后..." for an empty
// message, else " " + the message.
std::string WaitSaveText(const std::string& zWaitMess);


class TFFormParent : public QDialog {
  Q_OBJECT
 public:
  explicit TFFormParent(QWidget* parent = nullptr);
  ~TFFormParent() override;

  // ---- components
  hsp::WaitOverlay* sv_ExeWait;
  hsp::ImageLabel* lblWaitSave;
  QFrame* pnlNetStateImg;  // the offline badge (hidden at start)
  QLabel* imgNetState;
  QTimer* timTestNetState;  // 20000 ms, off at start

  // ---- fields
  bool IsEdit() const { return qIsEdit; }
  void SetIsEdit(bool b) { qIsEdit = b; }
  bool IsUpdate() const { return qIsUpdate; }
  int pPageIndex = 0;
  bool qIsCreateCommdt = false;
  TFrFrameParent* OldFrame() const { return FOldFrame; }
  TFrFrameParent* CurrentFrame() const { return FCurrentFrame; }

  // ---- virtual steps
  virtual ISuperObject RtnData() { return FRtnData; }
  // A command item of a watched combo box was chosen.
  virtual void ComboBoxBtn(QComboBox* Sender) {}
  // The work of a background task (task thread; touches no widget).
  virtual void DoFun(ISuperObject& Data) {}
  // Its completion (main thread; also after DoFun raised).
  virtual void DoFunEnd(ISuperObject& Data) {}
  // DoFunEnd inside BeginUpdate/EndUpdate; the wait overlay is closed in all cases.
  virtual void DoFunEndUpdate(ISuperObject& Data);
  // Reads the dialog's data when it is shown.
  virtual void ReadDBData(ISuperObject& Data) {}
  virtual void DataToForm(ISuperObject& Data) {}
  // DataToForm inside BeginUpdate/EndUpdate; the overlay is closed in all cases.
  virtual void DataToFormUpdate(ISuperObject& Data);
  virtual void NetStateChange(bool IsConn) {}
  virtual bool InitData(const std::string& zID) { return true; }
  // What the opener hands in; false: the dialog is not shown.
  virtual bool ReadData(const std::string& zCurrentID, const ISuperObject& pData, int zTypeID, bool zIsCopy) {
    return true;
  }

  // ---- operations
  // ReadData with painting held meanwhile (also when it raises).
  bool ReadData_(const std::string& zCurrentID, const ISuperObject& pData, int zTypeID, bool zIsCopy);
  // Queues ReadDBData and DataToFormUpdate to the main thread.
  void ReadDBDataToForm();
  void BeginUpdate();
  void EndUpdate();
  void BeginWaitSave(const std::string& zWaitMess = "");
  void EndWaitSave();
  bool IsWaitOpen() const;
  // Opens the wait overlay and runs DoFun with the items on a task thread,
  // then DoFunEndUpdate.
  void ExeSave(ISuperObject Data, const std::string& zWaitMess = "");
  // The handler of the close and cancel buttons.
  void CloseBtnClick();
  // Whether the dialog may close now (asks when it is edited).
  bool CanClose();
  // The change handler of inputs: sets IsEdit (not while IsUpdate).
  void edtChange();
  // Wires edtChange to every input under root that the user changes.
  void WatchEdits(QWidget* root);
  // Combo boxes with command items (calls ComboBoxBtn).
  void WatchCombo(QComboBox* box);

  // ---- embedded frames
  // The current frame becomes the old one (freed at once when it is of the
  // same class); a new frame of the class becomes the current one with
  // zPamm as its parameter object.
  TFrFrameParent* CreateNewFrame(const TFrameClass& FrameType, const ISuperObject& zPamm);
  // Puts the current frame into the container, shows it, frees the old one,
  // and focuses its first input. With wTime > 0 the frame comes up out of a
  // fade of that many milliseconds (not on the offscreen platform, where
  // nothing is watched; AnimType is not used).
  void UpdateFrame(QWidget* PanelContainer, int AnimType = 0, int wTime = 0);
  void FreeFrame();

  // ---- network state
  // One check of the server on a task thread; the badge follows its answer.
  void TestNetState();
  bool IsOffline() const;

  // ---- button tones
  static void RedGetColoring(QWidget* b) { TCon::BitBtnColor(b, bcRed); }
  static void BlueGetColoring(QWidget* b) { TCon::BitBtnColor(b, bcBlue); }
  static void GreenGetColoring(QWidget* b) { TCon::BitBtnColor(b, bcGreen); }
  static void YellowGetColoring(QWidget* b) { TCon::BitBtnColor(b, bcYellow); }

  // The tasks of this dialog (tied to its lifetime).
  TTaskOwner& Tasks() { return FTasks; }

  // Escape and the close box come here.
  void reject() override;
  void done(int r) override;

 protected:
  void SetRtnData(const ISuperObject& v) { FRtnData = v; }
  // A push button of the dialog with its name, caption and bounds.
  QPushButton* AddButton(const char* zName, const QString& zCaption, const QRect& zRect);
  // The bottom bar of a dialog: "保存" (blue, named zSaveName) and "关闭"
  // (SBtn_No), 90 x 32, at the right end, calling onSave and onClose.
  QHBoxLayout* AddSaveCloseBar(const char* zSaveName, QPushButton*& zSave, QPushButton*& zClose,
                               std::function<void()> onSave, std::function<void()> onClose);
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool event(QEvent* e) override;

  ISuperObject FRtnData;

 private:
  void PlaceBadge();
  // A dialog larger than its screen's available area (a small screen) is
  // cut to it and moved onto it, frame included, so its buttons and title
  // bar can be reached: on its first showing, and again once the window
  // manager's frame is known. A dialog that fits is left as it is, and so
  // is a frameless window, which places itself.
  void FitOnScreen();
  // On show, when nothing or a push button has the focus (the buttons made
  // before the inputs come first in the focus chain), the first widget of
  // the chain that is no push button takes it: an Enter pressed at once
  // presses no 保存. A dialog of push buttons only keeps it on its button.
  void FocusAnInput();
  // fn inside BeginUpdate/EndUpdate; the wait overlay closes in all cases.
  void RunFilling(const std::function<void()>& fn);

  bool qIsEdit = false;
  bool qIsUpdate = false;
  bool FShownOnce = false;
  bool FFittedInFrame = false;  // fitted once with the window frame known
  QPointer<TFrFrameParent> FOldFrame;
  QPointer<TFrFrameParent> FCurrentFrame;
  TTaskOwner FTasks;
};
