#pragma once
// The dialog "发票登记": one invoice over one or several documents of a
// partner, opened from the invoice lists by ShowIvcEdit.
//
//   TFIvcEdit   the dialog: the invoice inputs above, the documents' grid
//               below ("选", "未收/开发票金额", "本次收/开发票金额"), "保存" and
//               "关闭". "保存" checks the number (marked when empty) and the
//               sum ("请选择有效的单据，发票金额要大于0！") and ends with 6.
//   TIvcEditF   its form logic: the grid's columns and edits (a tick or an
//               amount goes to the controller, which decides the row), the
//               money text, the title box (a known title fills its tax number
//               and locks it).
//   ShowIvcEdit the dialog over list rows, modal; true with the request of
//               "IvcDBSave"."ExSave" when the user saved. RegisterStockScreens
//               installs it as the invoice route's edit hook.

#include <memory>
#include <string>

#include "core/uListRouteBase.h"
#include "stock/uIvcEditC.h"
#include "ui/uFormParent.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TGridTEdit;
class TFIvcEdit;
namespace hsp {
class DataGrid;
}

class TIvcEditF {
 public:
  explicit TIvcEditF(TFIvcEdit& zForm, TIvcEditC& zCtrl);
  ~TIvcEditF();
  // Columns, boxes and the filled grid.
  void Init();
  void FillData();
  // The title box changed: a known title fills and locks the tax number.
  void OnCoNameChange();
  // After a cell edit or a tick of the grid row zRow.
  void SumCell(int zCol, int zRow);
  TGridTEdit* FGrid() const { return qGridE.get(); }
  // The inputs as typed.
  TIvcInput Input() const;

 private:
  TFIvcEdit& FForm;
  TIvcEditC& FCtrl;
  std::unique_ptr<TGridTEdit> qGridE;
  ISuperObject FGuys;
};

class TFIvcEdit : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFIvcEdit(QWidget* parent = nullptr);
  ~TFIvcEdit() override;

  QLabel* lbl_Caption;
  QLineEdit* edt_Date;
  QLineEdit* edt_InvCode;
  QLineEdit* edt_TaxNum;
  QLineEdit* edt_Money;
  QComboBox* cbb_Type;
  QComboBox* cbb_EType;
  QLineEdit* edt_Node;
  QComboBox* cbb_Guy;
  QComboBox* cbb_CoName;
  QLabel* lbl_CoName;
  hsp::DataGrid* ASG_Data;
  QPushButton* SBtn_NextOk;
  QPushButton* SBtn_No;

  // Creates the controller and the form logic over the rows of the list.
  void SetData(const TListGroup& zReType, const ISuperObject& zRows);
  TIvcEditC* IEC() const { return qIEC.get(); }
  TIvcEditF* IEF() const { return qIEF.get(); }
  // "保存": the checks, then the dialog ends with 6.
  void SaveClick();

 private:
  std::unique_ptr<TIvcEditC> qIEC;
  std::unique_ptr<TIvcEditF> qIEF;
};

bool ShowIvcEdit(const TListGroup& zReType, const ISuperObject& zRows, ISuperObject& zRequest);
