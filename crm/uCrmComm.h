#pragma once
// The communication page of one person, for record type 810 (a resource) and
// 811 (a customer):
//
// TFrCrmComm, the tab page: spnl_TopTool (the type's name, its tool bar),
// lbl_User "资源归属人:" with the owner, the person sheet ASG_Info (TGridInfo,
// eight columns: name, phones, WeChat, company, address, last contact, count,
// creation, level, then the person's custom fields four per row), and under
// it the splitter spl_Main with the input area spnl_Input (the generated
// panel: level, date, time, way, its note, initiator, length, the deal box,
// the content, the keywords, a line and the records' custom fields from row
// 8) and the history spnl_His (the collapsible list lst_His of the records,
// oldest first; its caption "暂没有沟通记录..." while there are none).
//
// TCrmCommF, its form logic on TBaseF over the headless TCrmCommC
// (crm/uCrmCommC): the tool commands "T_Save", "T_SaveNew", "T_New",
// "T_Edit", "T_Custom", "T_TimeTip"; the checks of the inputs (TCon.ChkErr,
// the first failing input marked); the page turning into the customer page
// after a deal on a resource.
//
// Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "ui/uBaseF.h"
#include "ui/uFrameParentClient.h"

class QCheckBox;
class QLabel;
class QSplitter;
class QTextEdit;
class TCrmCommC;
class TCrmCommF;
class TGridInfo;
class TUPanel;
class TuComboBox;
namespace hsp {
class CapComboBox;
class CapComboBoxEx;
class CapDateEdit;
class CapEdit;
class CapTimeEdit;
class CollapsibleList;
class DataGrid;
class EffectLabel;
}  // namespace hsp

class TFrCrmComm : public TFrFrameParentClient {
  Q_OBJECT
 public:
  explicit TFrCrmComm(QWidget* AOwner = nullptr);
  ~TFrCrmComm() override;

  QFrame* sPanel1;
  QFrame* spnl_TopTool;
  hsp::EffectLabel* lbl_Caption;
  QLabel* lbl_Code;
  QLabel* lbl_User;
  QFrame* spnl_Info;
  hsp::DataGrid* ASG_Info;
  QSplitter* spl_Main;
  QFrame* spnl_Input;
  QFrame* spnl_His;
  QLabel* lbl_His;
  hsp::CollapsibleList* lst_His;
  hsp::CapComboBoxEx* cmb_Level;
  hsp::CapDateEdit* edt_Date;
  hsp::CapTimeEdit* edt_Time;
  hsp::CapComboBoxEx* cmb_Type;
  hsp::CapEdit* edt_TypeNode;
  hsp::CapComboBox* cmb_Init;
  hsp::CapTimeEdit* edt_TimeLen;
  QCheckBox* chk_Deal;
  QLabel* lbl_Comm;
  QTextEdit* mmo_Comm;
  hsp::CapEdit* edt_Keyword;

  // {"TypeID", "CrrnID", "OpenType", "Data"}: reads the person and builds the page.
  void Init(const ISuperObject& pParm) override;
  // Another person (or record) on the same tab.
  void ShowPage(const ISuperObject& pParm) override;
  // The level and way lists read again.
  void MessRefreshList() override;
  // The stamp, then the focus in the level box (the date when it cannot).
  void Action() override;

  TCrmCommC* C() const { return FC.get(); }
  TCrmCommF* F() const { return FF.get(); }

  // The follow-up reminder editor: the kind of source (a TDcItem ordinal),
  // title, note, the "remind" flag and the person's id; true when a reminder
  // was set. Installed by the screens registration.
  using TTimeTipFn = std::function<bool(int zDcItem, const std::string& zTitle, const std::string& zNote,
                                        bool zIsRemind, const std::string& zFromID)>;
  static void SetTimeTipHook(TTimeTipFn fn);
  static bool RunTimeTip(int zDcItem, const std::string& zTitle, const std::string& zNote, bool zIsRemind,
                         const std::string& zFromID);

  // The widest the input side of the splitter may grow: the page's width less 600.
  int MaxInputWidth() const { return width() - 600; }
  // The deal box over its whole cell and the content's caption beside the
  // content, after every layout of the input panel.
  void PlaceDeal();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool FPlacing = false;
  std::unique_ptr<TCrmCommC> FC;
  std::unique_ptr<TCrmCommF> FF;
  int FInputWidth = 0;
};

class TCrmCommF : public TBaseF {
 public:
  TCrmCommF(TFrCrmComm* zFrame, TCrmCommC* zC);
  ~TCrmCommF() override;

  // Tool bar, the "T_Edit" caption, the title, the input panel.
  void Init();
  // Person area, input area, history, stamp.
  void FillData();
  void FillPerson();
  void FillInput();
  void FillHistory();
  // The title, the "T_Edit" caption and the deal box's caption of the record type.
  void ShowType();
  void ReloadLists();

  // The checks, then the save of zSaveType; true when saved.
  bool SaveData(TSaveType zSaveType);
  bool ToolBtnClick(QObject* Sender) override;

  TGridInfo* GridInfo() const { return FGridInfo.get(); }
  TUPanel* UPanel() const { return FUPanel.get(); }
  TuComboBox* Level() const { return FLevel.get(); }
  TuComboBox* Way() const { return FType.get(); }

 private:
  // The record from the inputs over the record shown.
  ISuperObject FormToRecord() const;
  void WayChange();
  void TimeTip();

  TFrCrmComm* FFrame;
  TCrmCommC* FC;
  std::unique_ptr<TGridInfo> FGridInfo;
  std::unique_ptr<TUPanel> FUPanel;
  std::unique_ptr<TuComboBox> FLevel;
  std::unique_ptr<TuComboBox> FType;
};
