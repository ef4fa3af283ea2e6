#pragma once
// What the editor pages of other income and expense (TFrPayOther) and of
// transfers (TFrTran) share: both edit a fund header and a grid of entries
// through a TFnLinesC controller.
//
// TFrFnLinesEdit, the page: the date, handler and total inputs, the
// controller and the form logic (made on Init, the form logic freed first),
// the five navigation buttons on the controller's navigation list, filling
// the page (caption, stamp, enabling by state) without marking it edited,
// and the first input taking the focus.
//
// TFnLinesF, the form logic: the tool bar from the type's buttons, the header
// layout, the money-account box, the entry grid (rows of the controller; a
// money cell, a drop-down cell and text cells; the remove link toggling a
// stored entry and dropping a new one; running totals and the total box after
// every change), enabling by state, the remark edt_Node to and from fn_Node,
// saving (the date, handler and account into the header, the check, the
// controller's Submit), a new document, switching documents, printing
// through the controller.
//
// A descendant page makes its controller and form logic (NewLinesC,
// NewLinesF); a descendant form logic gives the header inputs (Layout,
// FillHeader, HeaderToDoc), the first input (FirstInput), the check
// (CheckInput), the drop-down cell (ListItems, SetListCell).
//
// Main thread only.

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "funds/uFnEditC.h"
#include "ui/uBusnEditParent.h"

class QObject;
class QWidget;
class TFnLinesC;
class TFnLinesF;
class TuComboBox;
namespace hsp {
class CapComboBoxEx;
class CapCurrencyEdit;
class CapDateEdit;
}  // namespace hsp

class TFrFnLinesEdit : public TFrBusnEditParent {
  Q_OBJECT
 public:
  // zDateCpt / zSumCpt: the captions of the date and total boxes.
  TFrFnLinesEdit(QWidget* AOwner, const QString& zDateCpt, const QString& zSumCpt);
  ~TFrFnLinesEdit() override;

  hsp::CapDateEdit* edt_Order;
  hsp::CapComboBoxEx* cbb_Guy;
  hsp::CapCurrencyEdit* edt_Sum;  // the total, read only

  TFnLinesC* LinesC() const { return FLinesC.get(); }
  TFnLinesF* LinesF() const { return FLinesF.get(); }

  // The controller of "TypeID" and the form logic made, the document of
  // "CrrnID" opened, the navigation buttons bound, the page filled.
  void Init(const ISuperObject& pParm) override;
  void ShowPage(const ISuperObject& pParm) override;
  // The first input of the page takes the focus.
  void Action() override;
  // Enabling, filling, the stamp; the page is unedited.
  void FillFormData();
  // Caption and inputs by the document's state.
  void EnabledFrame();

 protected:
  virtual std::unique_ptr<TFnLinesC> NewLinesC(int zTypeID) const = 0;
  virtual std::unique_ptr<TFnLinesF> NewLinesF() = 0;

 private:
  std::unique_ptr<TFnLinesC> FLinesC;
  std::unique_ptr<TFnLinesF> FLinesF;
};

class TFnLinesF : public TBusnEditF {
 public:
  explicit TFnLinesF(TFrFnLinesEdit* zFrame);
  ~TFnLinesF() override;

  TFrFnLinesEdit* F() const { return FFrame; }
  TFnLinesC* C() const { return FFrame->LinesC(); }
  TuComboBox* GuyBox() const { return FGuyBox.get(); }
  TuComboBox* AccBox() const { return FAccBox.get(); }

  // ---- TBaseF
  void Print(bool zIsView) override;
  void IsEnabledControl() override;

  // Tool bar, header inputs, grid; one empty row for a new document.
  void Init();
  void FillData();
  // ---- TBusnEditF
  // The inputs checked, then the save sent on a task (SendOnTask): answers
  // false, nothing saved yet; SaveTaken fills the page when it comes back.
  bool SaveData(TSaveType zSaveType) override;
  void NewClick() override;
  void SwitchInv(const std::string& cID);
  // The first input of the page (FirstInput, else the date) takes the focus.
  void FocusFirst();
  // The grid row of a controller row and back.
  int RowOfIdx(int zIdx) const;
  int IdxOfRow(int ARow) const;
  // After every load of a document (opened, saved, switched, new): the rows
  // the grid starts with (one empty row when there are none) and the totals.
  virtual void Loaded();

 protected:
  // The header inputs laid out on the panel (two columns each), the boxes
  // bound to their lists.
  virtual void Layout() = 0;
  virtual void FillHeader() = 0;
  // The page's own inputs into the header, after the date, the handler and
  // the account.
  virtual void HeaderToDoc() {}
  // The input that takes the focus first when it may; else the date.
  virtual QWidget* FirstInput() const = 0;
  virtual TFnCheck CheckInput() const = 0;
  // The field of the drop-down column, its items, and a choice in it.
  virtual std::string ListField() const = 0;
  virtual std::vector<std::string> ListItems() const = 0;
  virtual void SetListCell(int zIdx, const std::string& zText) = 0;
  // The grid's columns.
  virtual std::vector<TCol> GridCols() const = 0;
  // The input a failed check names.
  virtual QWidget* InputOf(TFnInput zInput) const;
  // A refused save: the reason in a box when it is about the lines (as the
  // check before saving shows them), else as a tip.
  void ShowRefusal();
  // The page after a save's answer: refused (ShowRefusal) or the document as
  // stored. zOk as the answer.
  bool SaveTaken(bool zOk);

  // Places the inputs (each with its required flag), two grid columns each,
  // in order; the header panel takes their height.
  void PlaceInputs(const std::vector<std::pair<QWidget*, bool>>& zInputs);
  // The box of the document's money account: a choice runs zChosen (when
  // given) and marks the page edited.
  void BindAccBox(hsp::CapComboBoxEx* zBox, std::function<void()> zChosen = nullptr);
  void RefreshGrid();
  void RefreshSum();

  TFrFnLinesEdit* FFrame;
  std::unique_ptr<TuComboBox> FGuyBox;
  std::unique_ptr<TuComboBox> FAccBox;

 private:
  // The date, the handler, the account and the page's own inputs into the header.
  void InputsToHeader();
  void InitGrid();
  bool AddRow();
  bool RemoveRow(int ARow);
  bool EditDone(int ACol, int ARow);
  bool FillList();

  ISuperObject FRows;  // the controller's rows the grid shows
};
