#pragma once
// TFrBooks: the settings page 多账套管理. The company's account books in a
// list (name with "[主]" for the main book, creation date, opening and
// current period, settlement cycle, state) with "新增账套" and "修改选择账套"
// (the text input dialog, a name no other book has), the lock button
// ("锁定选择账套", or "解除锁定账套" for a locked book) and "删除选择账套",
// each after its question; the main book can be neither renamed, locked nor
// deleted. Every change marks the page edited; the window's "保存" sends the
// rows (TBooksC) and the list is read again. Main thread only.

#include "masterdata/uBooksC.h"
#include "masterdata/uSettRowsPage.h"

class QPushButton;

class TFrBooks : public TFrSettRowsPage {
  Q_OBJECT
 public:
  explicit TFrBooks(QWidget* AOwner = nullptr);

  QPushButton* btn_New;   // "新增账套"
  QPushButton* btn_Edit;  // "修改选择账套"
  QPushButton* btn_Lock;  // "锁定选择账套" (tag 0) / "解除锁定账套" (tag 1)
  QPushButton* btn_Del;   // "删除选择账套" (tag 2)

  void Init() override;

  void NewClick();
  void EditClick();
  // Lock, enable and delete, told apart by the button's tag.
  void StateClick(QPushButton* zBtn);

  TBooksC& DtC() { return FDtC; }

 protected:
  TSettRowsC& Rows() override { return FDtC; }
  void SelChange(const ISuperObject& zRow) override;

 private:
  TBooksC FDtC;
};
