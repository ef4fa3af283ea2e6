#pragma once
// TFHomeEdit "自定义工作台经营指标": the user chooses the widgets of the home
// page and the tiles of its top bar. The masks go to the server first, then
// into the local user-book row, and the logon context takes them at once;
// the page shows them from the next start.

#include "reports/uHomeModel.h"
#include "ui/uFormParent.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class TUListView;

class TFHomeEdit : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFHomeEdit(QWidget* parent = nullptr);
  ~TFHomeEdit() override;

  void ReadDBData(ISuperObject& Data) override;
  void DataToForm(ISuperObject& Data) override;
  const THomeEditModel& Model() const { return FModel; }
  TUListView* ListBox() const { return FListBox; }
  TUListView* ListTopBox() const { return FListTopBox; }

  QTreeWidget* lvMain;
  QTreeWidget* lvTop;
  QLabel* lblCount;
  QPushButton* btnSave;
  QPushButton* btnClose;

 private:
  void FillLists();
  void MainChanged();
  void TopChanged();
  void ShowCount();
  void MainCmd(void (THomeEditModel::*zFn)());
  void Save();

  THomeEditModel FModel;
  ISuperObject FData;
  ISuperObject FDataTop;
  TUListView* FListBox;
  TUListView* FListTopBox;
  bool qIsUpdate = false;
  bool FSyncQueued = false;
};

// Shows the dialog modally with the active form disabled meanwhile; true
// when it saved (result 6).
bool ShowHomeEdit();
