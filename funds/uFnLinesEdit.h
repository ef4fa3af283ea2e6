#pragma once
// What the editor pages of other income and expense (TFrPayOther) and of
// transfers (TFrTran) share: both edit a fund header and a grid of entries
// through a TFnLinesC controller.
//
// TFrFnLinesEdit, the page: the date, handler and total inputs, the five
// navigation buttons on the controller's navigation list, and filling the
// page (caption, stamp, enabling by state) without marking it edited.
//
// TFnLinesF, the form logic: the tool bar from the type's buttons, the header
// layout, the entry grid (rows of the controller; a money cell, a drop-down
// cell and text cells; the remove link toggling a stored entry and dropping
// a new one; running totals and the total box after every change), enabling
// by state, the remark edt_Node to and from fn_Node, saving (inputs into the
// header, the check, the controller's Submit), a new document, switching
// documents, printing through the controller.
//
// A descendant gives the header inputs (Layout, FillHeader, InputsToHeader),
// the check (CheckInput), the drop-down cell (ListItems, SetListCell).
//
// Main thread only.

#include <QString>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "funds/uFnEditC.h"
#include "ui/uBaseF.h"
#include "ui/uBusnEditParent.h"

class QObject;
class QWidget;
class TFnLinesC;
class TFnLinesF;
class TUPanel;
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

  virtual TFnLinesC* LinesC() const = 0;
  virtual TFnLinesF* LinesF() const = 0;

  void ShowPage(const ISuperObject& pParm) override;
  // Enabling, filling, the stamp; the page is unedited.
  void FillFormData();
  // Caption and inputs by the document's state.
  void EnabledFrame();

 protected:
  // After the controller and the form logic are made: the document of
  // "CrrnID", the navigation buttons, the page filled.
  void StartPage(const ISuperObject& pParm);
  // A captioned input of the page, named.
  template <class T>
  static T* Captioned(QWidget* parent, const char* name, const QString& caption) {
    T* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->SetCaption(caption);
    return w;
  }
};

class TFnLinesF : public TBaseF {
 public:
  explicit TFnLinesF(TFrFnLinesEdit* zFrame);
  ~TFnLinesF() override;

  TFrFnLinesEdit* F() const { return FFrame; }
  TFnLinesC* C() const { return FFrame->LinesC(); }
  TUPanel* UPanel() const { return FUPanel.get(); }
  TuComboBox* GuyBox() const { return FGuyBox.get(); }

  // ---- TBaseF
  bool ToolBtnClick(QObject* Sender) override;
  void Print(bool zIsView) override;
  void IsEnabledControl() override;

  // Tool bar, header inputs, grid; one empty row for a new document.
  void Init();
  void FillData();
  // Copies the inputs into the header, checks, submits; true when saved.
  bool SaveData(TSaveType zSaveType);
  void NewClick();
  void SwitchInv(const std::string& cID);
  // A user change marks the page edited (not while filling).
  void Edited();
  // The first input of the page takes the focus.
  virtual void FocusFirst() = 0;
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
  virtual void InputsToHeader() = 0;
  virtual TFnCheck CheckInput() const = 0;
  // The field of the drop-down column, its items, and a choice in it.
  virtual std::string ListField() const = 0;
  virtual std::vector<std::string> ListItems() const = 0;
  virtual void SetListCell(int zIdx, const std::string& zText) = 0;
  // The grid's columns.
  virtual std::vector<TCol> GridCols() const = 0;
  // The input a failed check names.
  virtual QWidget* InputOf(TFnInput zInput) const;
  // A refused save: the reason as a tip.
  virtual void ShowRefusal(const std::string& zMess);
  // Prints or previews through the controller; false with its reason.
  virtual bool PrintDoc(bool zIsView) = 0;

  // Places the inputs (each with its required flag), two grid columns each,
  // in order; the header panel takes their height.
  void PlaceInputs(const std::vector<std::pair<QWidget*, bool>>& zInputs);
  void RefreshGrid();
  void RefreshSum();

  TFrFnLinesEdit* FFrame;
  std::unique_ptr<TUPanel> FUPanel;
  std::unique_ptr<TuComboBox> FGuyBox;

 private:
  void InitGrid();
  bool AddRow();
  bool RemoveRow(int ARow);
  bool EditDone(int ACol, int ARow);
  bool FillList();

  ISuperObject FRows;  // the controller's rows the grid shows
};
