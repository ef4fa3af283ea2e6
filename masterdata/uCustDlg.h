#pragma once
// What the two person editors share: the partner editor (masterdata/uCust)
// and the CRM resource editor (crm/uCrmCust).
//
//   TFCustDlg     the dialog: a header strip with the title and the tool
//                 button "设置" (hint "选择列表字典设置"), the input panel
//                 spnl_P, and the buttons "再录一位", "保存" and "关闭" right
//                 aligned at the bottom; the height follows the panel. It
//                 owns the editor's form logic and answers its buttons: the
//                 save behind the wait overlay, the close with the form
//                 logic's result, "设置" with the editor's dictionary and the
//                 pick lists again.
//   TPanelValues  moves values between a generated panel (ui/uPanel.h) and
//                 the edited record: ids of drop-downs, texts otherwise; a
//                 stored choice the list does not offer is not lost (a text
//                 of a plain list is added to it, an id of a pick list is
//                 kept while the input shows no choice); the city list
//                 follows the province.
//   TPersonEditF  the form logic over the person controller (masterdata/
//                 uPersonC.h): builds the generated panel of six columns
//                 (the editor's fixed inputs, then the custom fields three
//                 per row from the editor's first custom row, masterdata/
//                 uCustLayout.h), moves values between the inputs and the
//                 row, fills the cities from the province, and checks and
//                 saves. Each editor gives its inputs, its checks with their
//                 marks, its title and its dictionary.
//
// A refused save leaves every typed value in the dialog. Main thread only.

#include <QPointer>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "masterdata/uCustLayout.h"
#include "ui/uBaseF.h"
#include "ui/uFormParent.h"

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class TPersonC;
class TPersonEditF;
class TPnlMF;
class TUPanel;

class TFCustDlg : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFCustDlg(QWidget* parent = nullptr);
  ~TFCustDlg() override;

  // ---- components
  QFrame* pnl_Title;       // the header strip
  QLabel* lbl_Title;       // the title in it
  QToolButton* sTitleBarBtnItems0;  // "设置"
  QFrame* spnl_P;          // the input panel
  QFrame* pnl_Bottom;
  QPushButton* T_SaveNew;  // "再录一位"
  QPushButton* T_Save;     // "保存"
  QPushButton* SBtn_No;    // "关闭"

  // zCurrentID: the person, or empty for a new one; zIsCopy: a copy of it.
  // The form logic reads it and builds its panel; "再录一位" shows when it
  // offers it (OffersSaveNew), and the dialog asks before it is closed
  // unsaved when the form logic wants that (AsksBeforeClose).
  bool ReadData(const std::string& zCurrentID, const ISuperObject& pData, int zTypeID, bool zIsCopy) override;

  // "保存" and "再录一位" (Sender tells which): the save behind the wait
  // overlay, the button pressed held meanwhile. After a save the dialog
  // closes with 6 when the form logic says so (CloseAfterSave); otherwise
  // it stays open, filled again (empty after "再录一位").
  void T_SaveClick(QObject* Sender);
  // Closes with the result of the form logic (2, or 6 after a save).
  void SBtn_NoClick();
  // Escape and the window's close box close with the result "关闭" gives
  // (after a save 6, so the list that opened the dialog reads its rows
  // again), once the question about unsaved changes, where the editor asks
  // it, is answered yes.
  void reject() override;
  // The title-bar item "设置": the editor's dictionary, then the pick lists
  // again behind the wait overlay "正在刷新列表...".
  void sTitleBarBtnItems0Click();

  TPersonEditF* PersonF() const { return FPersonF.get(); }

  // Sets the window title and the title of the header strip.
  void SetTitle(const std::string& zTitle);
  // Fits the height to the panel.
  void FitPanel(int zPanelHeight);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  // On show the first input of the panel takes the focus (the buttons of
  // the bottom bar come first in the focus chain).
  void showEvent(QShowEvent* e) override;
  // The editor's form logic, set by its constructor.
  void SetPersonF(std::unique_ptr<TPersonEditF> zPersonF);

 private:
  void PlaceParts();

  std::unique_ptr<TPersonEditF> FPersonF;
};

class TPanelValues {
 public:
  // zPrvFld/zCityFld: the province and city members; zTrimmed: members whose
  // text is stored trimmed; zOffered: drop-down members whose stored id is
  // kept only when the list offers it.
  TPanelValues(std::string zPrvFld, std::string zCityFld, std::set<std::string> zTrimmed,
               std::set<std::string> zOffered = {});

  // Every input from the record, then the cities of its province with its
  // city chosen. The caller holds its change handlers meanwhile.
  void Fill(TUPanel& zPanel, const ISuperObject& zRec);
  // The cities of zPrvName as the city list; zValue chosen when it is not
  // empty (a city the list does not name is added).
  void SetCityList(TUPanel& zPanel, const std::string& zPrvName, const std::string& zValue) const;
  // The province's cities, none chosen (the province input changed).
  void PrvChanged(TUPanel& zPanel) const;
  // Every input's value into the record.
  void ToRecord(const TUPanel& zPanel, const ISuperObject& zRec) const;
  // The province member.
  const std::string& PrvFld() const { return FPrvFld; }
  // Reloads every pick list, keeping what each drop-down shows.
  static void UpdateAllLists(TUPanel& zPanel);

 private:
  std::string FPrvFld;
  std::string FCityFld;
  std::set<std::string> FTrimmed;
  std::set<std::string> FOffered;
  // Stored ids the inputs could not show, by member.
  std::map<std::string, std::string> FUnshown;
};

class TPersonEditF : public TBaseF {
 public:
  // zValues: the members of the row's province and city, and how texts and
  // ids go between the editor's inputs and its row.
  TPersonEditF(TFCustDlg* zForm, TPanelValues zValues);
  ~TPersonEditF() override;

  // Creates the controller of the record type (NewController).
  virtual void Init(int zTypeID);
  // The person zID, or a copy of it (IsEdit); true for an empty id (a new
  // one). AfterRead follows a successful read.
  bool ReadData(const std::string& zID, bool IsCopy);
  // Builds the panel: the fixed inputs, the custom fields when they could be
  // read, the Enter order ending on "关闭", the change handlers; then fills.
  void LayoutCon();
  // Every input from the row, the city list of its province, the title
  // (TitleStem + "新增" or "修改").
  void FillData();
  // The cities of the chosen province, none chosen.
  void PrvChange();
  // The cities of zPrvName; zValue chosen when it is not empty.
  void SetCityList(const std::string& zPrvName, const std::string& zValue);
  // Copies the inputs into the row, checks them (CheckInputs) and saves
  // through the controller. True when saved; a refusal marks its input and
  // keeps every value typed.
  bool SaveData(TSaveType zSaveType);
  // Focuses the first input.
  void SetFocus();
  // Reloads the pick lists of every drop-down, keeping what each shows.
  void UpdateAllList();

  // Whether a save closes the dialog: by default when it was opened on a
  // stored row.
  virtual bool CloseAfterSave() const { return FIsEdit; }
  // Whether "再录一位" is offered: by default for a new person only.
  virtual bool OffersSaveNew() const { return !FIsEdit; }
  // Whether closing the dialog unsaved asks first: by default not.
  virtual bool AsksBeforeClose() const { return false; }
  // The dictionary window of "设置".
  virtual int SettingsDict() const = 0;

  TPersonC* PersonC() const { return FPersonC.get(); }
  TUPanel* UPanel() const { return FUPanel.get(); }
  TPnlMF* PnlMF() const { return FPnlMF.get(); }
  // 2 until a save succeeded, then 6.
  int Result() const { return FResult; }
  // The dialog opened on a stored row (to edit or to copy it).
  bool IsEdit() const { return FIsEdit; }
  // The input of a member; null when the panel has none.
  QWidget* Input(const std::string& zFld) const;

 protected:
  // The controller of the record type.
  virtual std::unique_ptr<TPersonC> NewController(int zTypeID) = 0;
  // After a successful read (also of no row).
  virtual void AfterRead() {}
  // The title before "新增" or "修改".
  virtual std::string TitleStem() const = 0;
  // A caption the caption column must hold; none by default.
  virtual std::string WidestCaption() const { return ""; }
  // The fixed inputs, the first row of the custom fields.
  virtual std::vector<TCustCtrl> FixedCtrls() const = 0;
  virtual int FldFirstRow() const = 0;
  // Change handlers beside the province's.
  virtual void ConnectInputs() {}
  // Checks the row the inputs were copied into; false marks the refused
  // input (and keeps every value typed).
  virtual bool CheckInputs() = 0;

  TFCustDlg* Form() const { return FForm; }

 private:
  void SetTitle();

  QPointer<TFCustDlg> FForm;
  std::unique_ptr<TPersonC> FPersonC;
  std::unique_ptr<TUPanel> FUPanel;
  std::unique_ptr<TPnlMF> FPnlMF;
  TPanelValues FValues;
  bool FIsEdit = false;
  int FResult = 2;
};
