#pragma once
// What the two person editors share: the partner editor (masterdata/uCust)
// and the CRM resource editor (crm/uCrmCust).
//
//   TFCustDlg     the dialog: a header strip with the title and the tool
//                 button "设置" (hint "选择列表字典设置"), the input panel
//                 spnl_P, and the buttons "再录一位", "保存" and "关闭" right
//                 aligned at the bottom; the height follows the panel.
//   TPanelValues  moves values between a generated panel (ui/uPanel.h) and
//                 the edited record: ids of drop-downs, texts otherwise; a
//                 stored choice the list does not offer is not lost (a text
//                 of a plain list is added to it, an id of a pick list is
//                 kept while the input shows no choice); the city list
//                 follows the province.
//
// Main thread only.

#include <QPointer>

#include <map>
#include <set>
#include <string>

#include "core/uSuperObject.h"
#include "ui/uFormParent.h"

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class TUPanel;

class TFCustDlg : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFCustDlg(QWidget* parent = nullptr);

  // ---- components
  QFrame* pnl_Title;       // the header strip
  QLabel* lbl_Title;       // the title in it
  QToolButton* sTitleBarBtnItems0;  // "设置"
  QFrame* spnl_P;          // the input panel
  QFrame* pnl_Bottom;
  QPushButton* T_SaveNew;  // "再录一位"
  QPushButton* T_Save;     // "保存"
  QPushButton* SBtn_No;    // "关闭"

  // Both save buttons (Sender tells which).
  virtual void T_SaveClick(QObject* Sender) = 0;
  virtual void SBtn_NoClick() = 0;
  // The title-bar item "设置".
  virtual void sTitleBarBtnItems0Click() = 0;

  // Sets the window title and the title of the header strip.
  void SetTitle(const std::string& zTitle);
  // Fits the height to the panel.
  void FitPanel(int zPanelHeight);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void PlaceParts();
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
