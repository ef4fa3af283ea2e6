#pragma once
// TFSelectCust: the modal picker of customers, suppliers, users and
// commodities: the category tree on the left (its first node "未分类", for
// users "无岗位", lists everything, as the root does), the list of the chosen
// category, the mnemonic box "助记码筛选" with its clear button, and the letter
// bar ("@" and A to Z as links) that filters the list by initial. The header
// strip carries the title button of the kind ("新增客户", "新增供应商",
// "新增商品"): it opens the editor and reads the list again after a save.
//
// The controls at the right and bottom edges keep their distance to them
// when a small screen cuts the window (TFFormParent::FitOnScreen).
//
// A double click on the list or "确定" takes the selected row (the dialog
// ends with 6; RtnDataRow is the row); without one the tip
// "请先选择有效的数据项！". A filter (typed, or a letter) that keeps rows
// selects the first of them, and the arrow and page keys typed in the
// mnemonic box move the list's selection, so the picker is worked by keys
// alone: type, arrows, Enter.
//
// Rows: partners and users from "CustDBRead" / "ExTipData" (the kind of
// everything, ditAll, lists every customer and supplier), commodities from
// "CmmdtDBRead" / "ExTipData" (both run locally), each dressed with "ID",
// "Code", "Name", "Node", "Abbr" (and "Col_3", the invoice titles, for
// partners), keeping every column the read answered.
//
// DoShowSelectCust (masterdata/uCustP.h) reaches the picker through the hook
// that RegisterSelectCust installs. Main thread only.

#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "masterdata/uInitialSort.h"
#include "ui/uFormParent.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class TUListView;
class TUTreeView;

// What the picker shows for each kind.
struct TSelectCustKind {
  TDcItem TypeItem = diCuSuType;  // the category kind
  std::string RootCaption;       // the root node of the tree
  std::string FirstNode;         // "未分类" or "无岗位"
  std::string Caption;           // the window caption
  std::string BtnCaption;        // the title button; empty: hidden
  int MenuID = 0;                // what the title button opens
};
TSelectCustKind SelectCustKind(TDataItemType zItemType);

// Makes zBar a letter bar of a picker: the entries of TInitialSort::FillABCD
// as links, one a line, centred at the top; a click on one hands its entry
// to linkActivated. The bar is worked by the mouse only and is no Tab stop
// (as 27 links it would take 27 Tabs to pass): by keys, the mnemonic box
// beside it filters the same way, "@" included. A bar cut shorter than its
// lines (a small screen) lays them down two or more columns, so that every
// letter stays on the screen.
void SetLetterBar(QLabel* zBar, bool zIsClear);

class TFSelectCust : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFSelectCust(QWidget* parent = nullptr);
  ~TFSelectCust() override;

  QLineEdit* edt_Abbr;
  QPushButton* btnClear;
  QToolButton* btnTitle;  // the title button of the header strip
  QTreeWidget* tv_Data;
  QTreeWidget* lv_Data;
  QLabel* hlblList;  // the letter bar
  QPushButton* btnOK;
  QPushButton* btnClose;

  // Sets the kind, builds the columns, reads the category tree (the first
  // node in front) and the list of every category.
  void InitSelect(TDataItemType zItemType);
  // Reads the list of the selected category (empty id for the root and the
  // first node) and shows it unfiltered.
  void ReadListData();
  // Keeps the rows of the whole list that the filter text keeps (see
  // TInitialSort::FilterRows), the first of them selected when the text is
  // not empty; ignored while filling.
  void FilterList(const std::string& zText);
  // Shows the whole list again and empties the mnemonic box.
  void ClearFilter();
  // Takes the selected row; false (with the tip) without one.
  bool ChooseRow();
  // The title button: opens the kind's editor, reads the list after a save.
  void TitleBtnClick();

  TDataItemType ItemType() const { return FItemType; }
  const ISuperObject& ListData() const { return FListData; }
  const ISuperObject& AllListData() const { return FAllListData; }
  const ISuperObject& RtnDataRow() const { return FRtnDataRow; }
  TUTreeView* TreeView() const { return FTreeView; }
  TUListView* ListView() const { return FListView; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void FillList();
  std::string SelectedTypeID() const;

  TDataItemType FItemType = ditCust;
  TUListView* FListView = nullptr;
  TUTreeView* FTreeView = nullptr;
  ISuperObject FListData;
  ISuperObject FTreeData;
  ISuperObject FAllListData;
  ISuperObject FRtnDataRow;
  bool FUpdating = false;
};

// Shows the picker of the kind modally (TDlg::ExecModal, with the active
// window disabled meanwhile); true with the chosen row copied into pRow.
bool ExecSelectCust(ISuperObject& pRow, TDataItemType zItemType);
// Installs ExecSelectCust as the picker of DoShowSelectCust.
void RegisterSelectCust();
