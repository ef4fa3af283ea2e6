#pragma once
// TMainFormF: the controller of the main window. It owns the top menu bar
// and the quick tools, builds the left menu (one section per main menu,
// whose entries are made when the section is first unfolded), keeps the
// fold states of the quick-tool bar and the left menu ("TopOpen" and
// "LeftOpen" of the local settings, read at creation and written when the
// controller goes), starts synchronisations, refreshes the open list pages,
// fills the status bar and closes tabs in groups.
//
// The top menu bar drops down the window's menu form (TfMainForm::MenuForm,
// made by the start-up loader); without one its buttons open nothing.
//
// Main thread only.

#include <memory>

#include "shell/uMainFormRules.h"

class QObject;
class TActiveTool;
class TMenuTopBar;
class TfMainForm;

class TMainFormF {
 public:
  // Creates the menu bar and the quick tools, wires the fold buttons and
  // opens or closes the panels as the settings say.
  explicit TMainFormF(TfMainForm* zForm);
  // Writes "TopOpen" and "LeftOpen"; frees the menu bar and the quick tools.
  ~TMainFormF();
  TMainFormF(const TMainFormF&) = delete;
  TMainFormF& operator=(const TMainFormF&) = delete;

  TMenuTopBar* TopMenu() const { return qTopMenu.get(); }
  TActiveTool* TopTool() const { return qTopTool.get(); }
  // The top menu bar and the quick tools.
  void ShowToMune();
  // Rebuilds the quick tools (inside the window's update bracket).
  void RefreshTools();
  // One title item per main menu of the catalogue; no entries yet.
  void InitLeftMenu();
  // The section of the left menu at that index gets its entries (first unfold).
  void sFBCreateFrame(int zIndex);

  bool LeftOpen() const { return FLeftOpen; }
  bool TopOpen() const { return FTopOpen; }
  void SetLeftOpen(bool zOpen);
  void SetTopOpen(bool zOpen);
  void OpenLeftBarClickBtn() { SetLeftOpen(!FLeftOpen); }
  void OpenTopToolClickBtn() { SetTopOpen(!FTopOpen); }

  // Asks, then asks the synchroniser for a run now.
  void DataSync();
  // Asks the synchroniser for a run now, without asking the user.
  void SubmitSync();
  // Asks (three questions), then asks for a full resynchronisation.
  void DataSyncAll();
  // Every tab's page except the home tab refreshes its list.
  void RefreshAllList();
  void ShowEnInfo();
  // Closes a group of tabs around the tab at zCurrTabIndex.
  void ClostTabPage(int zCurrTabIndex, TTabCloseType zCloseType);

 private:
  TfMainForm* FForm;
  std::unique_ptr<QObject> FCtx;  // the context of the window's signals to this
  std::unique_ptr<TMenuTopBar> qTopMenu;
  std::unique_ptr<TActiveTool> qTopTool;
  bool FLeftOpen = false;
  bool FTopOpen = false;
};
