#pragma once
// TFPurChelInput: the batch of a line that receives stock: quantity, batch
// number and, for a commodity with shelf life, the production date.
//
// Laid out from the line: edt_Num := sre_Num, edt_SN := sre_IMEI; with a
// shelf life (sre_ShelDays above 0) the shelf life in words (edt_Shel) and
// the production date edt_Date (sre_ShelSDate, today when that is no date)
// show, and the batch number follows the date (read-only). Visible inputs
// stand 10 pixels apart and the height follows. Leaving the production
// date writes it into the batch number as "yyyymmdd".
//
// "确定" refuses, marking the input (red frame, the message under the
// inputs): a quantity not above 0 ("请输入商品数量！"); no batch number without
// a date input ("请输入批号！"); an expiry (the production date plus the
// shelf life) that is not after today ("请输入正确的生产日期（漏输入或加上保质期
// 当前已经过期）！"). Otherwise the dialog ends with 6; "取消" with 7.
//
// Enter moves: quantity → the first usable of production date, batch, OK;
// production date → OK; batch (not empty) → OK.
//
// Main thread only.

#include "ui/uFormParent.h"
#include "core/uSuperObject.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// Marks an input refused with its message shown in zMess; an empty message
// takes the mark away.
void MarkIMEIInput(QWidget* zInput, QLabel* zMess, const std::string& zText);

class TFPurChelInput : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFPurChelInput(QWidget* parent = nullptr);

  QLabel* lbl_Num;
  QLineEdit* edt_Num;
  QLabel* lbl_Shel;
  QLineEdit* edt_Shel;
  QLabel* lbl_Date;
  QDateEdit* edt_Date;
  QLabel* lbl_SN;
  QLineEdit* edt_SN;
  QLabel* lbl_Mess;
  QPushButton* btn_Ok;
  QPushButton* btn_Cancel;

  // Lays the dialog out from the line.
  void SetLine(const ISuperObject& zLine);
  // {sre_Num, sre_ShelSDate, sre_ShelEDate, sre_IMEI} of what was typed.
  ISuperObject RtnData() override;
  // The checks of "确定"; true when the dialog may end with 6.
  bool CheckInput();

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  void DateLeft();
  // The expiry of the typed production date.
  std::string Expiry() const;
  void Place();

  int qShelDays = 0;
  // The date box moves on by itself once a part of the date is full; the
  // separator typed straight after that digit has been said already
  // (`DateKeyTaken`).
  bool FAfterDigit = false;
  int FDigitSection = -1;
  bool DateKeyTaken(const QKeyEvent* k);
};

// Shows the batch input for a line; the result on "确定", else null.
ISuperObject ShowPurChelInput(const ISuperObject& zLine);
