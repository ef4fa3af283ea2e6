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
  ~TFrPayOther() override;

  hsp::CapComboEdit* edt_Cust;
  hsp::CapComboBoxEx* cbb_Project;
  hsp::CapComboBoxEx* cbb_FnAcc;

  TPayOtherC* PIC() const { return qPayOtherC.get(); }
  TPayOtherF* PIF() const { return qPayOtherF.get(); }
  TFnLinesC* LinesC() const override;
  TFnLinesF* LinesF() const override;

  void Init(const ISuperObject& pParm) override;
  // The partner box, else the date box, takes the focus.
  void Action() override;

 private:
  std::unique_ptr<TPayOtherC> qPayOtherC;
  std::unique_ptr<TPayOtherF> qPayOtherF;
};

class TPayOtherF : public TFnLinesF {
 public:
  explicit TPayOtherF(TFrPayOther* zFrame);
  ~TPayOtherF() override;

  TFrPayOther* F() const { return FPage; }
  TPayOtherC* PIC() const { return FPage->PIC(); }
  TuComboBox* AccBox() const { return FAccBox.get(); }
  TuComboBox* ProBox() const { return FProBox.get(); }

  void IsEnabledControl() override;
  void FocusFirst() override;

 protected:
  void Layout() override;
  void FillHeader() override;
  void InputsToHeader() override;
  TFnCheck CheckInput() const override;
  std::string ListField() const override { return "fne_SbjNM"; }
  std::vector<std::string> ListItems() const override;
  void SetListCell(int zIdx, const std::string& zText) override;
  std::vector<TCol> GridCols() const override;
  QWidget* InputOf(TFnInput zInput) const override;
  bool PrintDoc(bool zIsView) override;

 private:
  void CustChosen(const ISuperObject& zItems);

  TFrPayOther* FPage;
  std::unique_ptr<TuComboBox> FAccBox;
  std::unique_ptr<TuComboBox> FProBox;
};
