#pragma once
// TFNumEditBat: the batch increase/decrease window beside a grid cell. The
// user picks the cells it applies to besides the current one (above, below,
// left, right), an amount or a ratio in percent, and "确认增减" hands the
// result to the caller, the window staying open:
//   {"UP", "DOWN", "LEFT", "RIGHT": the direction buttons down,
//    "ISJE": by amount (false: by ratio), "NUM": the number,
//    "ROW", "COL": the cell it was opened for}.
//
// ShowNumEditBat opens it for a cell's screen rectangle; opened again for
// the same rectangle while shown it stays as and where it is (also where the
// user dragged it); for another rectangle it closes and opens anew.
//
// One instance, created on first use and kept. Main thread only.

#include <QRect>

#include <string>

#include "core/uTypeUnits.h"
#include "ui/uToolFormParent.h"

class QDoubleSpinBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
namespace hsp {
class ImageLabel;
}

// Where the window opens beside the rectangle.
enum TNumEditArrow { naLeft = 0, naRight = 1, naAbove = 2, naBelow = 3, naCursor = 4 };

class TFNumEditBat : public TFToolFormParent {
  Q_OBJECT
 public:
  explicit TFNumEditBat(QWidget* parent = nullptr);

  QFrame* dBar_Top;  // drag bar
  hsp::ImageLabel* lbl_Title;
  QPushButton* SBtn_2;  // "含当前单元格", always down
  QPushButton* SBtn_UP;
  QPushButton* SBtn_DOWN;
  QPushButton* SBtn_LEFT;
  QPushButton* SBtn_RIGHT;
  QRadioButton* rb_JE;  // "按金额"
  QRadioButton* rb2;    // "按比率"
  hsp::ImageLabel* lbl_Num;
  QDoubleSpinBox* edt_Num;
  QPushButton* SBtn_1;  // "确认增减"

  void SetTitle(const std::string& zTitle);
  std::string Title() const;
  QRect OwnerRect() const { return qOwnerRect; }
  int Col() const { return qCol; }
  int Row() const { return qRow; }
  // Sets the cell, its rectangle and the callback (ShowNumEditBat does).
  void SetCell(int ACol, int ARow, const QRect& OwnerRect, TTaskNotify RtnFun);
  // The top left corner of the window for the rectangle and the arrow type;
  // naCursor (or any other value) places it at zCursor.
  static QPoint PlaceFor(const QRect& zRect, int ArrowType, const QSize& zSize, const QPoint& zCursor);
  // Amount mode (value 0, no limits, "增减金额") or ratio mode (value 100,
  // 0 to 200, "增减比率").
  void ApplyMode();
  // The result object of the current choices.
  ISuperObject Result() const;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QRect qOwnerRect;
  TTaskNotify OnRtnFun;
  int qCol = 0;
  int qRow = 0;
};

void ShowNumEditBat(const std::string& Title, int ACol, int ARow, bool IsAutoClose, int ArrowType,
                    TTaskNotify RtnFun, const QRect& OwnerRect);
// Closes the window when it is shown.
void CloseNumEditBat();
// The instance; null before the first ShowNumEditBat.
TFNumEditBat* FNumEditBat();
void FreeNumEditBat();
