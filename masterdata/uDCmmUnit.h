#pragma once
// TFrDCmmUnit: the unit-group page: every unit group of the account book in
// a list with check boxes (the base unit and the four auxiliary units as
// shown, 盒(12个)), "新增计量单位" (the unit dialog, checked against the
// groups listed), "删除" (the checked groups: stored ones are marked
// deleted and shown struck out until the save, new ones leave the list) and
// "刷新数据". SaveData sends the list to the server first (TDCmmUnitC).
//
// Also here: UpdateToComboBox, the groups of a TUnitList as the items of a
// combo box. Main thread only.

#include <memory>

#include "masterdata/uDCmmUnitC.h"
#include "masterdata/uSettFrParent.h"

class QComboBox;
class QPushButton;
class QTreeWidget;
class TUListView;
class TUnitList;

class TFrDCmmUnit : public TFrSettFrParent {
  Q_OBJECT
 public:
  explicit TFrDCmmUnit(QWidget* AOwner = nullptr);
  ~TFrDCmmUnit() override;

  QPushButton* btn_New;      // "新增计量单位"
  QPushButton* btn_Del;      // "删除"
  QPushButton* btn_Refresh;  // "刷新数据"
  QTreeWidget* lv_Data;

  // Reads the groups and builds the list.
  void Init() override;
  // The controller's save; on success the list is filled again and the page
  // is no longer edited.
  bool SaveData(bool aIsShowTip) override;

  void NewClick();
  void DelClick();

  TDCmmUnitC& DtC() { return FDtC; }
  TUListView* ListView() const { return FLv.get(); }

 private:
  TDCmmUnitC FDtC;
  std::unique_ptr<TUListView> FLv;
};

// Fills the combo box with the UnitRCaptions of the groups not removed, in
// list order; each item keeps its group's id text (32 hexadecimal digits) as
// its data (Qt::UserRole), so findData(id) finds it.
void UpdateToComboBox(const TUnitList& zList, QComboBox* pComboBox);
