#pragma once
// TFCmmdtEdit: "商品信息维护", the commodity editor (navigation 904). It
// edits one commodity (TCommdt, owned) in up to three steps shown one at a
// time in spnl_P: basic data (TFCmmdtEditPg_1), prices, shelf life, default
// units and remark (TFCmmdtEditPg_2), and the property variants
// (TFCmmdtEditPg_3, only for a commodity with property names).
//
// "下一步" checks the step and goes on; on the last step the button reads
// "保存" and saves behind the wait overlay sv_Wait on a task thread. After a
// save the dialog starts the next new commodity on step 1; a failed save
// leaves everything as typed. "上一步" goes back keeping what was typed.
// The header strip carries the title and the tool button "设置" (the
// commodity categories, 9012; the lists of the page shown are read again
// behind "正在刷新列表...").
//
// The dialog ends with 6 when at least one commodity was saved, else 2.
// Main thread only, except the save's work step.

#include <memory>
#include <string>

#include "ui/uFormParent.h"

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class TCommdt;
namespace hsp {
class WaitOverlay;
}

class TFCmmdtEdit : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFCmmdtEdit(QWidget* parent = nullptr);
  ~TFCmmdtEdit() override;

  // ---- components
  QFrame* pnl_Title;  // the dialog's own header strip
  QLabel* lbl_Title;
  QToolButton* SBtn_Set;  // "设置"
  QFrame* spnl_P;         // the step shown
  QPushButton* SBtn_Previous;
  QPushButton* SBtn_NextOk;
  QPushButton* SBtn_No;
  hsp::WaitOverlay* sv_Wait;

  // ---- properties
  TCommdt* CommdtObj() const { return qCommdt.get(); }
  std::string CommdtID() const;
  // Reads that commodity (nothing for an empty id) and shows step 1.
  void SetCommdtID(const std::string& v);
  bool IsCopy() const { return qIsCopy; }
  // True turns the loaded commodity into a copy (new, name + "_1", new code).
  void SetIsCopy(bool v);
  // The step shown (0 to 2) and whether a save happened.
  int Step() const { return qStep; }
  bool IsSaved() const { return zIsSave; }

  // ---- the dialog hook
  bool ReadData(const std::string& zCurrentID, const ISuperObject& pData, int zTypeID, bool zIsCopy) override;

  // ---- buttons
  void NextOkClick();
  void PreviousClick();
  void SetClick();
  void NoClick();

  void done(int r) override;
  void reject() override;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void ShowStep(int zStep);
  void UpdateButtons();
  void Save();
  void SaveDone(const ISuperObject& zAnswer);

  std::unique_ptr<TCommdt> qCommdt;
  bool zIsSave = false;
  bool qIsCopy = false;
  int qStep = 0;
};
