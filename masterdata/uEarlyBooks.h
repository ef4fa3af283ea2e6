#pragma once
// TFrEarlyBooks: the account-book settings page "账目核算方式" (wizard step
// 3 and settings page 9030): the opening month and the first day of the
// accounting month (closed once the branch's accounts are opened), hand
// auditing, projects, invoices, the costing method and the default tax
// rate. Its rules and its "diAccBook" part are TEarlyBooksC's.
//
// Main thread only.

#include "masterdata/uEarlyBooksC.h"
#include "masterdata/uSettFrParent.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;
class QSpinBox;

// The parts of the set-up pages that show an opening month: the page's
// layout with its bold caption label on top, and the group with "开账时间"
// and the year (2018 to 2030) and month inputs in its first row.
struct TPeriodGroup {
  QLabel* Caption;
  QGroupBox* Group;
  QGridLayout* Grid;
  QSpinBox* Year;
  QSpinBox* Month;
};
TPeriodGroup NewPeriodGroup(TFrSettFrParent* zPage, const QString& zGroupTitle);

class TFrEarlyBooks : public TFrSettFrParent {
  Q_OBJECT
 public:
  explicit TFrEarlyBooks(QWidget* AOwner = nullptr);

  QLabel* lbl_Book;
  QGroupBox* grp_accperiod;  // "核算时间设置"
  QSpinBox* edt_AccY;        // 2018 to 2030
  QSpinBox* edt_AccM;        // 1 to 12
  QRadioButton* rb_NDay;     // "自然月（每月1日至月末）"
  QRadioButton* rb_ZDay;     // "其它日期"
  QSpinBox* edt_ZDay;        // 2 to 28
  QSlider* tb_Day;           // 2 to 28
  QGroupBox* grp_State;      // "核算设置"
  QCheckBox* chk_Adu;
  QCheckBox* chk_Pro;
  QCheckBox* chk_Cost;
  QComboBox* cbb_Cost;
  QCheckBox* chk_FP;
  QDoubleSpinBox* edt_Tax;

  void Init() override;
  bool SaveData(bool aIsShowTip) override;
  ISuperObject ReturnSaveData() override;

  TEarlyBooksC& Ctrl() { return FCtrl; }

 private:
  TEarlyBooksView ReadView() const;
  void ShowView(const TEarlyBooksView& zView);
  void SetStates();

  TEarlyBooksC FCtrl;
};
