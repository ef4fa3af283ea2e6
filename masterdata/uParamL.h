#pragma once
// TFrParamL (个性化参数): the settings page of this machine's preferences,
// kept in the local settings file (uParamLC, shell/uLocalIni) and taken at
// the next start: "默认时间范围" (当天, 两日内, 三日内, 七日内, 本月内),
// "软件字体尺寸" (正常字体, 大号字体, 超大字体) and "业务单据默认空行"
// (单行, 充满, 自定义, with the number of lines 1 to 20).
//
// The page reads the file when it is made: each group checks the option of
// its value (a damaged value checks none); the number box is enabled only
// when "自定义" was checked then. A click on an option marks the page edited.
// Main thread only.

#include <array>

#include "masterdata/uParamLC.h"
#include "masterdata/uSettFrParent.h"

class QRadioButton;
class QSpinBox;

class TFrParamL : public TFrSettFrParent {
  Q_OBJECT
 public:
  explicit TFrParamL(QWidget* AOwner = nullptr);

  QRadioButton* rb_Date_One;
  QRadioButton* rb_Date_Two;
  QRadioButton* rb_Date_Three;
  QRadioButton* rb_Date_Week;
  QRadioButton* rb_Date_Month;
  QRadioButton* rb_Font_Normal;
  QRadioButton* rb_Font_Max;
  QRadioButton* rb_Font_Large;
  QRadioButton* rb_DefRow_One;
  QRadioButton* rb_DefRow_Full;
  QRadioButton* rb_DefRow_Custom;
  QSpinBox* edt_DefRow_Num;

  void Init() override {}
  // Writes the four keys; "保存成功！" when asked.
  bool SaveData(bool aIsShowTip) override;
  // {"Zoom", "Period", "GridDefRow", "GridDefRowNum"}: the number of the
  // checked option of each group (0 when none), the number of lines.
  ISuperObject ReturnSaveData() override;
  TParamLValues Values() const;

 private:
  std::array<QRadioButton*, 5> Dates() const;
  std::array<QRadioButton*, 3> Fonts() const;
  std::array<QRadioButton*, 3> Rows() const;
};
