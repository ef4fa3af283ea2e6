#pragma once
// TFrPayOther: the editor of other income and expense (record types 502 and
// 602, page type mtTFrPayOther made by class name): the partner, date,
// project, money account and handler at the top, the entry grid (序, 摘要说明,
// 类别 from the type's subjects, 金额, 累计, 删除), the remark and the total
// under it, the tool bar and the navigation buttons. The controller
// (TPayOtherC) is made first and the form logic (TPayOtherF) second.
//
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "core/uColsFunds.h"
#include "funds/uFnLinesEdit.h"

class TPayOtherC;
class TPayOtherF;
namespace hsp {
class CapComboEdit;
}  // namespace hsp

class TFrPayOther : public TFrFnLinesEdit {
  Q_OBJECT
 public:
  explicit TFrPayOther(QWidget* AOwner = nullptr);

  hsp::CapComboEdit* edt_Cust;
  hsp::CapComboBoxEx* cbb_Project;
  hsp::CapComboBoxEx* cbb_FnAcc;

  TPayOtherC* PIC() const;
  TPayOtherF* PIF() const;

 protected:
  std::unique_ptr<TFnLinesC> NewLinesC(int zTypeID) const override;
  std::unique_ptr<TFnLinesF> NewLinesF() override;
};

class TPayOtherF : public TFnLinesF {
 public:
  explicit TPayOtherF(TFrPayOther* zFrame);
  ~TPayOtherF() override;

  TFrPayOther* F() const { return static_cast<TFrPayOther*>(FFrame); }
  TPayOtherC* PIC() const { return F()->PIC(); }
  TuComboBox* ProBox() const { return FProBox.get(); }

  void IsEnabledControl() override;

 protected:
  void Layout() override;
  void FillHeader() override;
  // The project, and the partner of a new document.
  void HeaderToDoc() override;
  // The partner box when it is shown.
  QWidget* FirstInput() const override;
  TFnCheck CheckInput() const override;
  std::string ListField() const override { return col::fne_SbjNM; }
  std::vector<std::string> ListItems() const override;
  void SetListCell(int zIdx, const std::string& zText) override;
  std::vector<TCol> GridCols() const override;
  QWidget* InputOf(TFnInput zInput) const override;

 private:
  void CustChosen(const ISuperObject& zItems);

  std::unique_ptr<TuComboBox> FProBox;
};
