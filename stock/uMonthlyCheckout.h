#pragma once
// TFMonthlyCheckout: the monthly closing dialog, opened by the menu for
// record group 9039 (close the month) or 9040 (reopen the last closed one).
// It lists the server's conditions ("事件名称", "内容简介"), blocking rows in
// red and refusals on the error colour, and enables "开始月结" only when no
// row blocks. The button asks twice, runs the operation and, when the server
// did it, says so in a message box (with the new current period) and ends
// the dialog with 6. Main thread only.

#include <memory>
#include <string>

#include "stock/uMonthlyCheckoutDB.h"
#include "ui/uFormParent.h"

class QPushButton;
class QTreeWidget;
class TUListView;

class TFMonthlyCheckout : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFMonthlyCheckout(QWidget* parent = nullptr);
  ~TFMonthlyCheckout() override;

  // ---- components
  QTreeWidget* lv_Data;
  QPushButton* btnOk;     // "开始月结" / "开始反月结"
  QPushButton* btnClose;  // "关闭"

  // zTypeID: the record group (9039 or 9040).
  bool ReadData(const std::string& zCurrentID, const ISuperObject& pData, int zTypeID, bool zIsCopy) override;
  void ReadDBData(ISuperObject& Data) override;
  void DataToForm(ISuperObject& Data) override;

  // "开始月结": asks twice, runs the operation, tells its outcome and ends
  // with 6 on success.
  void btnOkClick();

  TMonthlyCheckoutC* Controller() const { return FController.get(); }

 private:
  void ColorRows();
  // Widens a column whose texts are wider than it (the rows are the
  // server's) and the dialog with it, so that no row is cut.
  void FitColumns();

  std::unique_ptr<TMonthlyCheckoutC> FController;
  std::unique_ptr<TUListView> FListView;
  ISuperObject FRows;
};
