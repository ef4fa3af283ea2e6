#pragma once
// TFCmmdtUnitEdit: "计量单位设置", the dialog that edits one unit group: the
// base unit and, when "大包装辅助单位" is checked, up to four auxiliary units
// with their ratios (base units in one auxiliary unit, above 1).
//
// Keys: Enter in the base box goes to the first name box when the group is
// checked, else to "确定"; Space there toggles the group. Enter moves name k
// -> ratio k -> name k+1, ratio 4 -> "确定"; Home goes back to the base box.
// "确定" refuses an empty base unit, a ratio not above 1, a unit name that
// would break the unit string or repeats another name of the group
// (TUnit::CheckUnitNames) and a group that already exists in UnitList; the
// typed values stay. The dialog ends with 6 when the group is accepted.
//
// Main thread only.

#include <string>

#include "core/uSuperObject.h"
#include "masterdata/uUintClass.h"
#include "ui/uFormParent.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFCmmdtUnitEdit : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFCmmdtUnitEdit(QWidget* parent = nullptr);
  ~TFCmmdtUnitEdit() override;

  // ---- components
  QLineEdit* edt_Unit;  // base unit, "计量单位"
  QGroupBox* grp1;      // "大包装辅助单位", checkable
  QLineEdit* edt_L1;
  QLineEdit* edt_R1;
  QLabel* lbl1;
  QLineEdit* edt_R2;
  QLabel* lbl2;
  QLineEdit* edt_L2;
  QLineEdit* edt_R3;
  QLabel* lbl3;
  QLineEdit* edt_L3;
  QLineEdit* edt_R4;
  QLabel* lbl4;
  QLineEdit* edt_L4;
  QPushButton* SBtn_No;  // "关闭"
  QPushButton* SBtn_Ok;  // "确定"

  // The name and ratio boxes of auxiliary unit k (1 to 4).
  QLineEdit* NameBox(int k) const;
  QLineEdit* RatioBox(int k) const;

  // ---- properties
  // The unit string of the group; setting it fills the dialog and becomes
  // the text the duplicate check lets through unchanged.
  std::string CmmdtUnit() const { return qCmmdtUnitObj.UnitName(); }
  void SetCmmdtUnit(const std::string& v);
  // The group rows (each with "cu_Unt") checked for duplicates.
  const ISuperObject& UnitList() const { return qUnitList; }
  void SetUnitList(const ISuperObject& v) { qUnitList = v; }

  // Prefills from unit names separated by ","; false when there are none.
  bool SetUnitNameList(const std::string& zUnitNameList, const std::string& aCmmName);

  // "确定": checks and accepts (ends with 6) or shows what is wrong.
  void OkClick();
  // "关闭": at once with an empty base box (7), else after "确定要放弃修改吗？".
  void NoClick();

 protected:
  bool eventFilter(QObject* obj, QEvent* ev) override;

 private:
  void FillFromUnit();
  void GroupToggled(bool on);
  void BaseChanged();

  TUnit qCmmdtUnitObj;
  ISuperObject qUnitList;
  std::string qOldUnit;
  bool qIsImput = false;
};

// Edits a unit group, when the user's permission group grants record group
// 9025: zUnit in, the accepted unit string out; zUnitList the group rows for
// the duplicate check. True when the dialog was confirmed. Without the
// right: the tip "权限不足，请联系管理员！" and false. The dialog belongs to
// the window it is opened from (the commodity editor), which is active again,
// with its focus where it was, once the dialog closes.
bool ShowUnitEdit(std::string& zUnit, const ISuperObject& zUnitList);
// The dialog prefilled from unit names (the importer's unknown units) for a
// commodity; the accepted unit string, or empty.
std::string ShowUnitEditByNames(const std::string& zUnitNameList, const std::string& zCmmName);
