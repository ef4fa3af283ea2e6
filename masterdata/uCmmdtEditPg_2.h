#pragma once
// TFCmmdtEditPg_2: the second step of the commodity editor: the six prices
// under the book's price captions, the shelf life (months, days, warning
// days; shown for batch tracking), the default units of receipts and issues
// (shown for a unit group with auxiliary units) and the remark, placed 6
// below the lowest panel shown.
//
// The days box takes at most 29 while months are given (a shelf-life code
// keeps months and days apart only so), else any number up to 9999.
// CheckData refuses a tracked commodity without a shelf life ("保质期天数不能
// ＜= 0" on the months box); StoreData writes the boxes into the commodity
// without checks (going back keeps what was typed).
//
// Main thread only.

#include <string>

#include "ui/uFrameParent.h"

class QDoubleSpinBox;
class QFrame;
class QLabel;
class QSpinBox;
class TCommdt;
namespace hsp {
class CapComboBox;
class CapEdit;
}  // namespace hsp

class TFCmmdtEditPg_2 : public TFrFrameParent {
  Q_OBJECT
 public:
  explicit TFCmmdtEditPg_2(QWidget* AOwner = nullptr);
  ~TFCmmdtEditPg_2() override;

  // ---- components
  QDoubleSpinBox* edt_PR;
  QDoubleSpinBox* edt_LOW;
  QDoubleSpinBox* edt_WTO;
  QDoubleSpinBox* edt_VIP;
  QDoubleSpinBox* edt_NET;
  QDoubleSpinBox* edt_CHAN;
  QFrame* spnl_Shel;
  QSpinBox* edt_ShelM;
  QSpinBox* edt_ShelD;
  QSpinBox* edt_ShelWDays;
  QFrame* spnl_Unit;
  hsp::CapComboBox* cbb_UnitIn;
  hsp::CapComboBox* cbb_UnitOut;
  hsp::CapEdit* edt_Node;

  // Upper bound of every price.
  static constexpr double kMaxPrice = 20000000000.0;
  // Upper bound of the days box without months.
  static constexpr int kMaxDaysAlone = 9999;

  void InitCommdt(TCommdt* pCommdt) { qCommdt = pCommdt; }

  // ---- steps
  void AfterCreation() override;
  bool CheckData() override;
  void SetFocusControl() override;
  // The boxes into the commodity, without checks.
  void StoreData();

 protected:
  bool eventFilter(QObject* obj, QEvent* ev) override;

 private:
  void FillData();
  void PlacePanels();
  void MonthsChanged();
  bool MoveNext(QWidget* zFrom);

  TCommdt* qCommdt = nullptr;
  bool qIsSysInput = false;
};
