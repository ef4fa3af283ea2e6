#pragma once
// The bases of the depot dialogs.
//
//   TFDepotDlg      "保存" and "关闭" at the lower right; the save runs
//                   SaveData on a task thread, and a save that succeeded
//                   ends the dialog with 6 (a failed one keeps it open with
//                   what was typed). "关闭" asks when something was changed.
//   TFDepotGridDlg  the same with the editable grid ASG_Data over the rest of
//                   the window (the bin and minimum-stock windows): only rows
//                   with data are typed into, Enter after the last cell goes
//                   to "保存", and "保存" first ends the open cell; with no
//                   row to send, SaveData only tells so and nothing runs.
//
// Main thread only, except SaveData.

#include <QSize>

#include <map>
#include <memory>
#include <string>

#include "core/uMoneyText.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uFormParent.h"

class QLabel;
class QPushButton;
class TGridTEdit;
namespace hsp {
class DataGrid;
}

class TFDepotDlg : public TFFormParent {
  Q_OBJECT
 public:
  QPushButton* btn_Save;
  QPushButton* btn_Close;

  void DoFun(ISuperObject& Data) override;
  void DoFunEnd(ISuperObject& Data) override;

 protected:
  TFDepotDlg(QWidget* parent, const char* zName, const char* zTitle);
  // The save itself (task thread; touches no widget): true when it was done.
  virtual bool SaveData() = 0;
  // "保存": the dialog's own checks, then StartSave.
  virtual void btn_SaveClick() = 0;
  void StartSave();
  // The two buttons on the line that ends at zBottom, right-aligned.
  void PlaceButtons(int zBottom);
};

class TFDepotGridDlg : public TFDepotDlg {
  Q_OBJECT
 public:
  ~TFDepotGridDlg() override;

  hsp::DataGrid* ASG_Data;
  TGridTEdit* FGrid() const { return qGrid.get(); }

 protected:
  TFDepotGridDlg(QWidget* parent, const char* zName, const char* zTitle, QSize zSize);
  // A new grid bundle with the settings name over ASG_Data (the old one goes).
  TGridTEdit& NewGrid(const std::string& zName);
  // Whether the controller has rows to send.
  virtual bool HasSaveRows() = 0;
  void btn_SaveClick() override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Place();
  std::unique_ptr<TGridTEdit> qGrid;
};

class TFInitGridDlg : public TFDepotGridDlg {
  Q_OBJECT
 public:
  QLabel* lblCaption;
  QLabel* lblSum;
  QLabel* lbl_Err;

 protected:
  TFInitGridDlg(QWidget* parent, const char* zName, const char* zTitle, QSize zSize);
  // The tip, the grid and "保存" as the first month closing asks.
  void ShowFrozen(bool zFrozen);
  void resizeEvent(QResizeEvent* e) override;
  // The grid's columns of money whose field names do not tell it
  // (core/uMoneyText): a number in one shows with the book's places, as
  // filled. After NewGrid, before the grid is filled.
  void MoneyColumns(std::map<std::string, TMoneyKind> zCols);
  // A typed figure as its cell shows it: with the book's places in a column
  // of money (named to MoneyColumns, or told by its name), else with at most
  // zPlaces decimals and no trailing zeros.
  std::string FigureText(const std::string& zField, double zValue, int zPlaces = 6) const;

 private:
  void PlaceLabels();
  std::map<std::string, TMoneyKind> FMoneyCols;
};

// A depot dialog T (with Init(depot id)) shown modally, one at a time:
// nothing (false) for an empty id or while zOpen says one is showing;
// otherwise whether it ended with 6.
template <class T>
bool ShowDepotDlgOnce(const std::string& zDepotID, bool& zOpen) {
  if (zDepotID.empty() || zOpen) return false;
  zOpen = true;
  struct TOpenFlag {
    bool& Open;
    ~TOpenFlag() { Open = false; }
  } flag{zOpen};
  auto dlg = std::make_unique<T>(TCon::MainForm());
  dlg->Init(zDepotID);
  return TDlg::ShowDlgM(dlg.get(), true) == 6;
}
