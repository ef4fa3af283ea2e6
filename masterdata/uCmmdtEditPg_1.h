#pragma once
// TFCmmdtEditPg_1: the first step of the commodity editor, the basic data:
// code, bar code, name, mnemonic, model text, properties, unit group,
// nature, category, tags, brand, place of origin, tracking and costing
// method.
//
// - Typing the name fills the mnemonic with the name's pinyin initials.
// - For a new commodity the code completes as it is typed: the text left of
//   the caret is the prefix, the box becomes the next free code of that
//   prefix (TCommdt::NewCode) with the caret after the prefix and the
//   proposed tail selected; Backspace takes the last typed character away
//   together with the tail.
// - "服务" disables tracking and costing, "商品" enables them.
// - Brand, place of origin and unit group whose list closes without a
//   choice open their dictionary (9023, 9021; the unit-group dialog).
// - Enter moves through the boxes in their order, then to the host's button.
// - CheckData refuses an empty name, a name of another commodity, serial
//   numbers with auxiliary units and, when the book requires one, a missing
//   unit, each with its message on its box; then the boxes go into the
//   commodity and its own duplicate checks decide.
//
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "ui/uFrameParent.h"

class QComboBox;
class TCommdt;
class TuComboBox;
class TuPopupBox;
namespace hsp {
class CapEdit;
class CapComboBoxEx;
class CapPopupBox;
}  // namespace hsp

// Enter in zFrom of the steps: focuses the first shown and enabled box after
// it in zOrder, else zLast when that is usable; false when zFrom is not in
// zOrder.
bool FocusNextInOrder(const std::vector<QWidget*>& zOrder, QWidget* zFrom, QWidget* zLast);

class TFCmmdtEditPg_1 : public TFrFrameParent {
  Q_OBJECT
 public:
  explicit TFCmmdtEditPg_1(QWidget* AOwner = nullptr);
  ~TFCmmdtEditPg_1() override;

  // ---- components
  hsp::CapEdit* edt_Code;
  hsp::CapEdit* edt_BarCode;
  hsp::CapEdit* edt_Name;
  hsp::CapEdit* edt_Abbr;
  hsp::CapEdit* edt_Spec;
  hsp::CapPopupBox* cbb_Pro;  // shown only when the book keeps properties
  hsp::CapComboBoxEx* cbb_Unit;
  hsp::CapComboBoxEx* cbb_Nature;
  hsp::CapComboBoxEx* cbb_Cate;
  hsp::CapPopupBox* cbb_Tag;
  hsp::CapComboBoxEx* cbb_Brand;
  hsp::CapComboBoxEx* cbb_DIM;
  hsp::CapComboBoxEx* cbb_Fine;  // shown when the book tracks batches or serial numbers
  hsp::CapComboBoxEx* cbb_CostACC;

  // The commodity all steps work on (not owned).
  void InitCommdt(TCommdt* pCommdt) { qCommdt = pCommdt; }
  // Set while the page fills itself: change handlers stand still.
  bool IsSysInput() const { return qIsSysInput; }

  // ---- steps
  void AfterCreation() override;
  bool CheckData() override;
  void SetFocusControl() override;
  void UpdateBoxList() override;
  void ComboBoxBtn(QComboBox* Sender) override;

  // The binders of the lists.
  TuComboBox* UnitBox() const { return FUnit.get(); }
  TuPopupBox* ProBox() const { return FPro.get(); }

 protected:
  bool eventFilter(QObject* obj, QEvent* ev) override;

 private:
  void FillData();
  void CodeEdited();
  void NameEdited();
  void NatureChanged();
  // Enter in a box: the next shown and enabled box of the order.
  bool MoveNext(QWidget* zFrom);
  // Whether the chosen unit group has auxiliary units.
  bool UnitIsMultiple() const;
  // A list closed without a choice opens its dictionary.
  void WatchClosedWithoutChoice(hsp::CapComboBoxEx* zBox);
  void OpenUnitDialog();

  TCommdt* qCommdt = nullptr;
  bool qIsSysInput = false;
  std::unique_ptr<TuPopupBox> FPro, FTag;
  std::unique_ptr<TuComboBox> FUnit, FNature, FCate, FBrand, FDIM, FFine, FCost;
};
