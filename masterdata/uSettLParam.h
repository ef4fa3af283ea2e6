#pragma once
// TFSettLParam (本地参数设置): the appearance dialog of the main window's
// "个性化外观设置". Three track bars in the group " 个性化外观 " move the
// skin's colour: hue ("色调调整", 0 to 360), saturation ("饱和度调整", -100
// to 100) and brightness ("亮度调整", -100 to 100), each with its value
// beside it. Under the hue bar a strip of the colour circle shows the colour
// the skin takes at each position. A moved bar restarts a 300 ms timer;
// when it fires the main window draws the skin in the bars' colour (its
// style sheet recoloured by an HSV shift), unless a skin change is under way.
// "保存" keeps the colour in the local settings ("Color", through the main
// window) and ends with 6; "关闭" leaves the colour drawn for this run only.
//
// ShowSettLParam shows it modally over the main window. Main thread only.

#include "shell/uMainFormRules.h"
#include "ui/uFormParent.h"

class QLabel;
class QPushButton;
class QSlider;
class QTimer;

class TFSettLParam : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFSettLParam(QWidget* parent = nullptr);

  QSlider* tb_Hue;
  QSlider* tb_Sat;
  QSlider* tb_Bri;
  QLabel* lbl_Hue;
  QLabel* lbl_Sat;
  QLabel* lbl_Bri;
  QWidget* pnl_HueStrip;
  QPushButton* btn_Save;   // "保存"
  QPushButton* btn_Close;  // "关闭"
  QTimer* tmr_Apply;       // 300 ms, one shot

  // The colour the bars show.
  TSkinColor BarColor() const;
  // The timer's work: the skin takes the bars' colour.
  void ApplyBars();
  void SaveClick();

  // The hue the skin's main colour takes at a hue offset (what the strip
  // shows at that position).
  static int SkinHueAt(int zOffset);
};

// Shows the appearance dialog modally; answers its result.
int ShowSettLParam();
