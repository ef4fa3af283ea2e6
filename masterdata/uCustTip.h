#pragma once
// TCustTip: a header lookup box bound to a customer, supplier, user or
// commodity. Typing opens the suggestion list under the box (ui/uSelectDataTip),
// the box's trailing button (or F4 / Alt+Down in the box) opens the modal
// picker (ShowSelectCust), and the
// chosen row is kept with the values document headers need (TCustTipModel,
// masterdata/uCustTipModel.h, which holds the binding rules).
//
// Two ways to make one:
// - on an existing box of a form (document headers, through
//   TBaseF::CreateCustTip): its bound caption and empty-box hint are set;
// - on a query panel (the list pages, through TInvListF's lookup maker): a
//   new combo edit "cmb_Cost", 160 wide, right of the panel's rightmost
//   control and centred. With two kinds the caption carries "∨" and a click
//   on it pops up the caption menu that switches between them; the bound
//   item stays.
//
// Leaving the box of a form with a text that was never picked shows the
// bound name again (or clears when nothing is bound), so the box never shows
// one partner while the document keeps another. On a query panel the typed
// text is a search: leaving the box (or reading the list) binds the partner
// it names (TCustTipModel::TakeTyped); a text that names none stays, marked.
//
// Main thread only.

#include <QLineEdit>
#include <QObject>
#include <QPointer>

#include <memory>
#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "masterdata/uCustTipModel.h"
#include "ui/uCondValue.h"
#include "ui/uInvListF.h"

class QAction;
class QMenu;
class TFieldMenu;

class TCustTip : public QObject, public TListCustCon {
  Q_OBJECT
 public:
  // Binds the box zCustInput (a line edit) with the caption zCustCp, the kind
  // zCustTp (a TDataItemType name) and the empty-box hint zCustTip.
  // zNotUpdate: asked before typing opens the list; zFRtnFun: called after
  // every change of the bound item. IsCol_3: the list hands the invoice
  // titles on.
  TCustTip(QWidget* zCustInput, const std::string& zCustCp, const std::string& zCustTp, TBollNotify zNotUpdate,
           TTaskNotify zFRtnFun, const std::string& zCustTip, bool IsCol_3);
  // Makes the box on the panel; IsCustT offers the second kind zCustTTp
  // (caption zCustTCp, hint zCustTTip) in the caption menu.
  TCustTip(QWidget* zPanel, bool IsCustT, const std::string& zCustCp, const std::string& zCustTp,
           const std::string& zCustTip, const std::string& zCustTCp, const std::string& zCustTTp,
           const std::string& zCustTTip, TBollNotify zNotUpdate);
  ~TCustTip() override;
  TCustTip(const TCustTip&) = delete;
  TCustTip& operator=(const TCustTip&) = delete;

  // Loads the item by id; an empty id clears the box and the binding.
  void Init(const std::string& zCustID, const std::string& zCustNM = "");
  // Makes Items the bound item (the list's and the picker's return).
  void CustTip(const ISuperObject& Items);
  // The delivery address text of a customer (see TCustTipModel).
  std::string GetCustAddr(const std::string& zCustID, const ISuperObject& zCustRow);
  // The kind whose name is zCustTp; -1 for an unknown name.
  static int CustType(const std::string& zCustTp) { return TCustTipModel::CustType(zCustTp); }
  // Builds the caption menu of the two captions ("caption:image" each) and
  // hooks it to the bound label.
  void AddMunu(const std::vector<std::string>& zItem);
  // True: the box takes part in the empty-field check (tag 0); false: tag -1.
  void SetIsCheckNull(bool Value);

  // ---- events
  void CustChange();
  void CustButtonClick();
  void CustExit();

  // ---- the bound item
  std::string CustID() const override { return FModel.CustID; }
  std::string CustNM() const override { return FModel.CustNM; }
  std::string Fld() const override { return FModel.qFld; }
  std::string Cpt() const override { return FModel.qCpt; }
  // The box's text taken as a search (query panels): binds the partner it
  // names; false, with the box marked and the tip "请输入有效的" + caption +
  // "！", when it names none.
  bool TakeTyped() override;
  const std::string& CustTp() const { return FModel.CustTp; }
  ISuperObject CustItem() const { return FModel.CustItem; }
  ISuperObject CustInf() const { return FModel.CustInf; }
  int64_t CustPriTp() const { return FModel.CustPriTp; }
  const std::string& CustAddr() const { return FModel.CustAddr; }
  bool CustIsSys() const { return FModel.CustIsSys; }
  double CustFcPR() const { return FModel.CustFcPR; }
  TCustTipModel& Model() { return FModel; }

  QLineEdit* CustInput() const { return FCustInput; }
  // The trailing button of the box.
  QAction* SelectAction() const { return FSelect; }
  // The caption menu; null with one kind.
  QMenu* Menu() const;
  bool IsPicking() const { return FIsUpdate; }

  // Installs the makers of TBaseF::CreateCustTip and of the list pages'
  // lookup box.
  static void Register();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void InitCustCon(const std::string& zCustCp, const std::string& zCustTip);
  // What the box says of a search that names nothing.
  std::string NotFoundText() const;
  void AltChanged();

  TCustTipModel FModel;
  TBollNotify FNotUpdate;
  QPointer<QLineEdit> FCustInput;
  QAction* FSelect = nullptr;
  bool FIsCol_3 = false;
  bool FIsUpdate = false;
  // a query panel's box: its typed text is a search
  bool FIsSearch = false;
  TCondField qField;
  std::unique_ptr<TFieldMenu> qMenu;
};
