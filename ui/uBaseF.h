#pragma once
// The form logic of a tab page.
//
// TBase: the update counter (programmatic filling is bracketed by
// BeginUpdate/EndUpdate so change handlers stay quiet: they act only while
// NotUpdating) and the click guard of tool buttons.
//
// TBaseF: the form logic of one page frame. Every tool button of the page is
// wired to OnToolBtnClick, which
//   1. ignores the click while another one is being handled (two quick
//      clicks run one action),
//   2. lets a document editor end the cell editing of its grid,
//   3. asks the page's ToolBtnClick and, when that does not handle the
//      button, runs the default action of its name (table in uBaseF.cpp:
//      "T_Exit" closes the page, "T_HList" opens the list, "T_Print" and
//      "T_Preview" print, the others show the function's caption),
//   4. afterwards, also when the action raised, clears the guard and calls
//      IsEnabledControl while the page stays open. A page closing after
//      "T_Exit" is freed later by deferred deletion and nothing of it is
//      touched any more; when "取消" keeps it open the buttons work again.
//
// Hooks to higher layers, inert until those are built: the tool-button bar
// (TTool, created by the descendant), the look-up binding (TCustTip, through
// SetCustTipFactory), the list page opened by OpenOldList (TDlg's menu
// opener). Main thread only.

#include <QPointer>

#include <functional>
#include <memory>
#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "ui/uDocRules.h"
#include "ui/uFrameParentClient.h"

class QObject;
class QPoint;
class QWidget;
class TCustTip;
class TUPanel;
class TTool;

class TBase {
 public:
  TBase() = default;
  virtual ~TBase() = default;
  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate() {
    if (FUpdateCount > 0) --FUpdateCount;
  }
  bool IsUpdating() const { return FUpdateCount > 0; }
  bool NotUpdating() const { return FUpdateCount == 0; }
  void BeginClick() { FCurrentClickBtn = true; }
  void EndClick() { FCurrentClickBtn = false; }
  bool IsClicking() const { return FCurrentClickBtn; }

 protected:
  bool FCurrentClickBtn = false;
  int FUpdateCount = 0;
};

class TBaseF : public TBase {
 public:
  explicit TBaseF(TFrFrameParentClient* zFrame);
  ~TBaseF() override;
  TBaseF(const TBaseF&) = delete;
  TBaseF& operator=(const TBaseF&) = delete;

  // ---- virtual steps
  // Page-specific handling of a tool button; true when handled.
  virtual bool ToolBtnClick(QObject* Sender) { return false; }
  // The page works on a task (a save, a read of its document): its tool
  // commands do nothing meanwhile. Base: a save of the page runs.
  virtual bool Busy() const;
  // Print or preview (editors); nothing in the base.
  virtual void Print(bool zIsView) {}
  // Refreshes the enabled state of the page's controls and tool buttons.
  virtual void IsEnabledControl() {}

  bool InUpdate() const { return FUpdateCount != 0; }
  // The handler every tool button of the page is wired to.
  void OnToolBtnClick(QObject* Sender);
  // The save kind of a button's name: "T_Save" stpSave, "T_SaveNew"
  // stpSaveNew, "T_SaveAdu" stpSaveAudit, "T_SaveUnAdu" stpSaveUnAudit,
  // "T_Close" stpClose, "T_UnClose" stpUnClose, "T_SaveSubmit" sptSubmit,
  // "T_SaveDraft" sptDraft; false with stpNode for any other name.
  static bool ClickSaveSt(QObject* Sender, TSaveType& zSaveType);
  static bool ClickSaveSt(const std::string& zName, TSaveType& zSaveType);
  // The buttons every document editor handles alike: a save button calls
  // zSave with its save kind, "T_New" zNew. False for any other button.
  static bool SaveOrNewClick(QObject* Sender, const std::function<void(TSaveType)>& zSave,
                             const std::function<void()>& zNew);
  // The caption of the function of a default message-box button ("T_Log"
  // "操作日志" ...); empty for other names.
  static std::string DefaultActionCaption(const std::string& zName);
  // Opens the list page of the record group of this page's type and closes
  // the page.
  void OpenOldList();

  // ---- look-up binding
  using TCustTipFactory = std::function<std::shared_ptr<TCustTip>(
      TBaseF* owner, QWidget* zCustInput, const std::string& zCustCp, const std::string& zCustTp,
      const std::string& zCustTip, bool IsCol_3, std::function<void(const ISuperObject&)> zFRtnFun,
      std::function<bool()> mayAct)>;
  // Installed by the unit of the look-up binding.
  static void SetCustTipFactory(TCustTipFactory f);
  // Creates the binding on the combo edit; NotUpdating is its test of
  // whether it may act. Nothing without a factory.
  void CreateCustTip(QWidget* zCustInput, const std::string& zCustCp, const std::string& zCustTp,
                     const std::string& zCustTip, bool IsCol_3, std::function<void(const ISuperObject&)> zFRtnFun);
  TCustTip* CustTip() const { return qCustTip.get(); }

  // ---- generated input panels
  // Places Control in Panel in reading order. Pos holds the cell of the
  // control placed before (start with column -2, row 0): a visible control
  // goes two columns further, to column 0 of the next row when it would
  // reach past the panel's columns, and spans 2 x ColUnits columns; Pos then
  // holds its last two-column cell, so the next control follows it. The
  // field is the control's name. An invisible control is skipped and leaves
  // Pos as it was.
  static void AddPanelCtrl(TUPanel* Panel, QWidget* Control, QPoint& Pos, bool IsCheckNull,
                           TCtrlLType ConType = tctlNode, int ColUnits = 1);

  // ---- tool-button bar (made by the descendant)
  TTool* FTool() const { return qTool.get(); }
  void SetTool(std::shared_ptr<TTool> t) { qTool = std::move(t); }
  // Enables and disables the bar's buttons as the document's state allows
  // (DocCommands); nothing without a bar.
  void ApplyCommands(const TDocCommands& zCommands);

  TFrFrameParentClient* Frame() const { return qF; }
  int TypeID() const { return FTypeID; }

 protected:
  void RunDefault(const std::string& zName);

  QPointer<TFrFrameParentClient> qF;
  std::shared_ptr<TCustTip> qCustTip;
  std::shared_ptr<TTool> qTool;
  int FTypeID = 0;
};
