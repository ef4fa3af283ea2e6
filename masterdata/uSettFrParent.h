#pragma once
// TFrSettFrParent: the base of the settings pages and of the set-up steps.
// A page is a frame of 724 x 520 pixels (inner margins 20 left and right,
// 10 at the top) that fills itself once it is placed (Init), saves on
// request (SaveData) and hands back what it saved (ReturnSaveData). Its
// edited mark is set by EditChange and MarkEdited, the change handlers its
// inputs use.
//
// The page parameter object its host hands in: {"Name": the page title,
// "TypeID": the TDcItem the page works on, "MaxLayer": a limit for the
// page}. Main thread only.

#include "core/uTypeUnits.h"
#include "ui/uFrameParent.h"

class TFrSettFrParent : public TFrFrameParent {
  Q_OBJECT
 public:
  static constexpr int kPageW = 724;
  static constexpr int kPageH = 520;
  static constexpr int kMarginLR = 20;
  static constexpr int kMarginTop = 10;

  explicit TFrSettFrParent(QWidget* AOwner = nullptr);

  // Fills the page; called once, when the page is placed.
  virtual void Init() = 0;
  // Saves the page, showing the success tip when asked.
  virtual bool SaveData(bool aIsShowTip) = 0;
  // What the page saved, for its host; nothing in the base.
  virtual ISuperObject ReturnSaveData() { return {}; }

  // The change handler of the page's inputs: an input that holds text marks
  // the page edited (not while the page fills itself).
  void EditChange(QWidget* Sender);
  // The change handler of an input without text (a choice, a number): marks
  // the page edited (not while the page fills itself).
  void MarkEdited();
  // The TDcItem of the parameter object's "TypeID"; raises "无效类型" when
  // it is missing or not a valid item.
  TDcItem FTypeID() const;

  // The creation hook: Init, once.
  void AfterCreation() override;

 private:
  bool FInitDone = false;
};
