#pragma once
// TFInputNumSel: the amount dialog "多项目录入": six rows of an item list
// ("项目一" .. "项目六") and an amount ("金额"). The first entry of each list
// stands for no item. "确定" (result 6) checks the rows in order: a row with
// an item needs an amount above 0, else its amount is marked
// "请录入有效金额！" with a tip and the dialog stays open; rows without an item
// are left out of the answer. "取消" gives 7.
//
// Enter moves along the rows: list to its amount (from the first list only
// with an item chosen), amount to the next row's list, which drops down
// (from the first amount only when it is above 0), the sixth amount to
// "确定".

#include <array>
#include <vector>

#include "ui/uDialog.h"
#include "ui/uFormParent.h"

class QFrame;
class QPushButton;
namespace hsp {
class CapComboBox;
class CapCurrencyEdit;
}  // namespace hsp

class TFInputNumSel : public TFFormParent {
  Q_OBJECT
 public:
  static constexpr int kRows = 6;
  explicit TFInputNumSel(QWidget* parent = nullptr);

  QFrame* spnl_Input;
  std::array<hsp::CapComboBox*, kRows> cbb{};     // cbb_1 .. cbb_6
  std::array<hsp::CapCurrencyEdit*, kRows> edt{};  // edt_1 .. edt_6
  QPushButton* SBtn_Ok;
  QPushButton* SBtn_sbtbtn2;

  // The choices without the last entry go to every list; lists 2 to 6 select
  // their first entry.
  void SetComBox(const std::vector<TNumSelItem>& pSelItem);
  // Rows from {"item", "value"} elements, at most six; the item is found by
  // its id in decimal (pIdOrValue) or by its text.
  void SetOldValue(const ISuperObject& pSelData, bool pIdOrValue);
  // The rows {"item", "value"} of the last accepted "确定".
  ISuperObject GetRtnData() const { return FRtnData; }
  // Runs the check of "确定"; true when the dialog may close.
  bool CheckRows();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* e) override;

 private:
  bool HasItem(int row) const;
  bool FIdOrValue = true;
};
