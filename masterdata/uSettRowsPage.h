#pragma once
// TFrSettRowsPage: the base of the settings pages that keep a company list
// in memory until the window's "保存" (the branch and book pages): a row of
// buttons over the list, the list over the controller's rows, the row chosen
// kept through a refill, and the save (on success the list is refilled and
// the page is no longer edited). Every change a page makes goes through
// Changed, which marks it edited.
//
// Also here: NewBarButton, a button of the row over a settings page's list.
// Main thread only.

#include <memory>

#include "masterdata/uSettFrParent.h"
#include "masterdata/uSettRowsC.h"

class QHBoxLayout;
class QPushButton;
class QTreeWidget;
class TUListView;

// A button for the bar (30 pixels high, never the default button), not yet
// in any layout.
QPushButton* NewBarButton(QWidget* zOwner, const char* zName, const QString& zCaption, int zWidth);

class TFrSettRowsPage : public TFrSettFrParent {
  Q_OBJECT
 public:
  explicit TFrSettRowsPage(QWidget* AOwner = nullptr);
  ~TFrSettRowsPage() override;

  QTreeWidget* lv_Data;

  bool SaveData(bool aIsShowTip) override;
  TUListView* ListView() const { return FLv.get(); }

 protected:
  // The page's controller.
  virtual TSettRowsC& Rows() = 0;
  // The buttons' enabled states for the row chosen (null when none).
  virtual void SelChange(const ISuperObject& zRow) = 0;

  QPushButton* AddButton(const char* zName, const QString& zCaption, int zWidth);
  // The list over the controller's rows, with no columns yet.
  TUListView& NewList();
  // Reads the rows and shows them (after the columns are added).
  void ReadRows();
  // Shows the rows again, the row chosen still chosen.
  void Refill();
  // Refill after a change of the rows; the page is edited.
  void Changed();
  ISuperObject SelRow() const;

 private:
  QHBoxLayout* FBar;
  std::unique_ptr<TUListView> FLv;
};
