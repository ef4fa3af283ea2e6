#pragma once
// TFrInitialAcc: the page "财务账户期初" (settings page 9031, and the set-up
// step "账户期初"): the money accounts of the book with their opening
// balances in one grid: "序", "账户" (typed into, except for a fixed
// account), "金额" and "删除" ("--" for a fixed account; a stored account
// removed shows "恢复"); "+ 新增行" adds an account. lbl_Book names the book,
// the branch and the first day of its opening period. After the first month
// closing lbl_Err reads "提示：结过账后，不能再设置期初金额！" and the grid is
// disabled without its add button. The page parameter's "Data", when given,
// is what the step showed before. TInitialAccC holds the rules.
// Main thread only.

#include <memory>

#include "masterdata/uInitialAccC.h"
#include "masterdata/uSettFrParent.h"

class QLabel;
class TGridEdit;
namespace hsp {
class DataGrid;
}

class TFrInitialAcc : public TFrSettFrParent {
  Q_OBJECT
 public:
  explicit TFrInitialAcc(QWidget* AOwner = nullptr);
  ~TFrInitialAcc() override;

  QLabel* lbl_Book;
  QLabel* lbl_Err;
  hsp::DataGrid* ASG_Data;

  void Init() override;
  bool SaveData(bool aIsShowTip) override;
  ISuperObject ReturnSaveData() override { return FC.ReturnSaveData(); }

  TInitialAccC FC;
  TGridEdit* FGridE() const { return qGridE.get(); }

 private:
  void FillRows();
  std::unique_ptr<TGridEdit> qGridE;
};
