#pragma once
// TFrParamEnInfo: the settings page 企业信息 (also the first step of the
// set-up). The company's account name and number (read-only), its name
// (read-only once no change is left; the tip below tells how many are),
// tax number, contact, industry, telephone, category, registration date,
// main business, province and city, address and profile. Only the company's
// main user may change them (every input disabled otherwise, with the tip
// "请用主账户登录设置").
//
// Typing, the category and the date mark the page edited; the province,
// city and industry choices do not. Enter moves to the next input. The data
// are those the host hands in ("Data", the set-up), else the stored row
// (TEnInfoC). A page narrower than its design (the settings window cut by
// an 800 x 600 screen) narrows its two columns of inputs alike, down to a
// least width (EnInfoColumns). ReturnSaveData gives the save object or, with a message for
// the fault, nothing; SaveData sends it to the server first. Main thread
// only.

#include <memory>

#include "masterdata/uParamEnInfoC.h"
#include "masterdata/uSettFrParent.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class TPnlMF;
class TuComboBox;
class TuPopupBox;
namespace hsp {
class CapComboBoxEx;
class CapDateEdit;
class CapPopupBox;
class CapEdit;
}  // namespace hsp

class TFrParamEnInfo : public TFrSettFrParent {
  Q_OBJECT
 public:
  explicit TFrParamEnInfo(QWidget* AOwner = nullptr);
  ~TFrParamEnInfo() override;

  QFrame* sPanel1;
  hsp::CapEdit* edt_Lname;
  hsp::CapEdit* edt_PhNum;
  hsp::CapEdit* edt_EnName;
  hsp::CapEdit* edt_TaxNum;
  hsp::CapEdit* edt_Contact;
  hsp::CapComboBoxEx* cbb_Industr;
  hsp::CapEdit* edt_Tel;
  hsp::CapPopupBox* cbb_Type;  // the shared check list over "1=商贸型,2=生产型"
  hsp::CapDateEdit* edt_Date;
  hsp::CapEdit* edt_MAreas;
  hsp::CapComboBoxEx* cbb_Prv;
  hsp::CapComboBoxEx* cbb_City;
  hsp::CapEdit* edt_Adr;
  QLabel* lbl_Node;
  QPlainTextEdit* mmo_Node;
  QLabel* lblCoNameTip;
  QLabel* lblMainTip;

  void Init() override;
  bool SaveData(bool aIsShowTip) override;
  ISuperObject ReturnSaveData() override;
  void SetFocusControl() override;

  TEnInfoC& DtC() { return FDtC; }
  // The texts shown, keyed by column ("cef_CoName" and cEnInfoCols).
  ISuperObject ShownData() const;

 protected:
  // The inputs follow the page's width (EnInfoColumns).
  void resizeEvent(QResizeEvent* e) override;

 private:
  // Places the inputs, their captions and the tips in a panel zPanelW wide
  // (within its least and its design width, EnInfoColumns).
  void PlaceInputs(int zPanelW);
  // Shows the row read; the page is not edited afterwards.
  void FillData();
  // The city box offers the cities of the province; a city it does not
  // name is kept as an entry of its own.
  void SetCityList(const std::string& zPrv, const std::string& zCity);

  TEnInfoC FDtC;
  std::unique_ptr<TuComboBox> FPrv;
  std::unique_ptr<TuComboBox> FCity;
  std::unique_ptr<TuComboBox> FIndustr;
  std::unique_ptr<TuPopupBox> FType;
  std::unique_ptr<TPnlMF> FPnlMF;
};
