#pragma once
// TFSelectDateTo: the date-range picker of a query condition or pop-up box
// (its "owner"). It loads the owner's text ("yyyy-mm-dd", or two dates
// around ">") as the range, the earlier date in "从" and the later in "至",
// and writes the range back on "确定" or a preset: one date when both are
// the same day, else start + " > " + end.
//
// Presets (buttons, or F1 to F8 with the window focused) set the range and
// confirm at once: F1 今天, F2 昨天, F3 前天, F4 三天内 (three days ago to
// today), F5 本周 (from Monday), F6 本月, F7 本季, F8 本年, each ending today
// or on its single day.
//
// One shared instance, created at start-up (CreateSelectDateTo); query
// conditions make their own. Main thread only.

#include <QPointer>

#include <string>

#include "core/uFunction.h"
#include "ui/uToolFormParent.h"

class QGroupBox;
class QKeyEvent;
class QPushButton;
namespace hsp {
class CapDateEdit;
}

class TFSelectDateTo : public TFToolFormParent {
  Q_OBJECT
 public:
  explicit TFSelectDateTo(QWidget* parent = nullptr);

  QGroupBox* gb_Date;          // "选择日期"
  hsp::CapDateEdit* edtSDate;  // "从"
  hsp::CapDateEdit* edtEDate;  // "至"
  QPushButton* SBtn_Pre[8];    // the presets of F1 .. F8
  QPushButton* SBtn_Ok;
  QPushButton* SBtn_No;
  QPushButton* SBtn_Clear;  // hidden unless IsClear

  // Remembers the owner and loads its text as the range (null: nothing).
  void SetOwnerControl(QWidget* Owner);
  QWidget* OwnerControl() const { return qOwnerControl; }
  // The range as text; writing loads a text as the range.
  std::string DateTo() const;
  void SetDateTo(const std::string& zText);
  bool IsClear() const;
  void SetIsClear(bool zIsClear);

  // A preset key (F1 .. F8): the range is set and confirmed; false for any
  // other key.
  bool KeySel(int Key);
  // "确定": the owner's text := DateTo; closes.
  void SBtn_OkClick();
  // "清除": both dates and the owner's text emptied; closes.
  void SBtn_ClearClick();

  // The range of a text: the trimmed part before the first ">" (all of it
  // without one) is the first date, today when empty; the part after it the
  // second, the first when empty; the earlier comes first. A part that is
  // not a date reads as today.
  static void TextToRange(const std::string& zText, TDateTime zToday, TDateTime& zSDate, TDateTime& zEDate);
  // The range of preset zIdx (0 for F1 .. 7 for F8) on the day zToday;
  // false for another index.
  static bool PresetRange(int zIdx, TDateTime zToday, TDateTime& zSDate, TDateTime& zEDate);

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void SetRange(TDateTime zSDate, TDateTime zEDate);
  void CloseUp();

  QPointer<QWidget> qOwnerControl;
};

// Passes a key to the shared instance's KeySel while it is shown (query
// condition boxes forward their key-up events here).
void SelectDateToKey(int Key);

// The shared instance; null until CreateSelectDateTo.
TFSelectDateTo* FSelectDateTo();
// Creates the shared instance once (the start-up loader).
TFSelectDateTo* CreateSelectDateTo();
void FreeSelectDateTo();
