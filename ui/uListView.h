#pragma once
// TUListView: a report-style list (QTreeWidget) driven by column
// descriptions and a JSON array of rows that belongs to the caller. It builds
// the columns, shows one item per row, colours the items by state, offers
// check boxes, link-like cells and row lookups, and deletes checked rows.
//
// Each item keeps its row (the object itself, shared with the array) and the
// row's index in the array ("ArrIdx"). Columns with an empty caption get no
// list column; they must come after every shown column.
//
// Column roles by type: the first tctCheck column is the key that AddRow
// keeps unique, the first tctID column the id that DelSelRows reads, the
// first tctState column the state that colours an item; tctRemove and tctEdit
// columns are links; a tctAutoCol column may grow beyond its width.
//
// Item groups. A caller that declares groups (AddGroup: the group's number
// and the text of its header) has the items shown grouped: each row goes
// under the header of its group (the row's integer "GROUP", 0 when
// missing), the groups in the order they were declared, a group without
// rows not at all, rows of an undeclared group after the groups without a
// header. A header row shows its text and its number of rows and folds and
// unfolds its items (a click on it, or Left / Right / Enter while it is
// current); folded groups stay folded when the list is filled again. Headers
// are no items: the item indexes (ARow) of every operation count the rows'
// items only, in the order shown, folded ones included. Without groups the
// list is the plain list it always was.
//
// Two ways to show the rows. On a QTreeWidget, one item per row, as above.
// On a plain QTreeView, a model of the list's own over prepared rows (the
// texts of the shown columns, the row's image, check and row), which the
// view reads on demand: a fill is one reset of the model, however many rows,
// and the rows may be prepared off the main thread (PrepareRows, then
// FillRows). Colours, fonts, links, checks, lookups, clicks and deleting
// behave the same on both; item groups are shown on a QTreeWidget only.
//
// Main thread only (but PrepareRows). The question of DelSelRows goes
// through a hook (the dialog facade installs its yes/no question); without
// one nothing is deleted. Tips go through TJons::ShowTip.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTreeView>
#include <QTreeWidget>

#include <algorithm>

#include <functional>
#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

// A row as the list's own model shows it (see PrepareRows).
struct TUListRow {
  std::vector<QString> Texts;  // one per shown column
  int ImgIdx = 57;             // the row's "ImgIdx", 57 without one
  bool Checked = false;        // the row's "Sel"
  ISuperObject Row;            // the row itself
  int ArrIdx = -1;             // its index in the array
};
using TUListRows = std::vector<TUListRow>;

class TUListModel;

class TUListView : public QObject {
  Q_OBJECT
 public:
  using TRowEvent = std::function<void(const ISuperObject& zRow)>;
  // The yes/no question: true for yes.
  using TAskFn = std::function<bool(const std::string& zQuestion)>;
  static void SetAskHook(TAskFn zAsk);

  // lv: the list (not owned); ListData: the caller's variable holding the
  // row array (the list shows what it holds at the time of filling).
  TUListView(QTreeWidget* lv, ISuperObject* ListData);
  // The same list on a plain view, over a model of its own.
  TUListView(QTreeView* lv, ISuperObject* ListData);
  // Takes back every handler it installed; the list and the rows stay.
  ~TUListView() override;
  TUListView(const TUListView&) = delete;
  TUListView& operator=(const TUListView&) = delete;

  void AddCol(const std::string& pField, const std::string& pCaption, int pWidth, TAlignment pAlg = taLeftJustify,
              TColTypes pColType = {});
  // Rebuilds the list columns from the column descriptions.
  void FillGridHeader();
  // With pListData, that variable becomes the data variable; then the items
  // are rebuilt. Nothing is shown without columns or without an array.
  void FillData(ISuperObject* pListData = nullptr);
  // The rows of zData as the model shows them under zCols: the texts of the
  // columns with a caption (zShown of them when given). Any thread.
  static TUListRows PrepareRows(const std::vector<TCol>& zCols, const ISuperObject& zData, int zShown = -1);
  // On a plain view: shows rows prepared from the data variable's array
  // (pListData, when given, becomes that variable), in one reset. Answers
  // the rows shown before, for the caller to free where it likes (a list of
  // thousands of rows costs its thread a few milliseconds to free).
  TUListRows FillRows(TUListRows zRows, ISuperObject* pListData = nullptr);
  // Appends the row and rebuilds. False for a null row, and with the tip
  // "新输入项已存在，不能重复！" for a row whose key is already there.
  bool AddRow(const ISuperObject& zDataRow);
  // Asks, then deletes the checked rows: OnDelete when set; else a row with
  // an id is kept with "State" 0, a row without one leaves the array.
  void DelSelRows();
  // The list column of the field shows no caption and is hidden (IsHide), or
  // shows its caption again.
  void ColHide(const std::string& zFieldName, bool IsHide);
  // The non-empty values of zValueKey in the rows of the checked items, in
  // item order, joined by ",".
  std::string GetCheckDataList(const std::string& zValueKey) const;
  int GetColIdx(const std::string& zFieldName) const;
  // The row shown by item ARow; a null reference when out of range.
  ISuperObject getDataRow(int ARow) const;
  // The item showing the row of array index zDataIdx; -1 when none.
  int GetLvRow(int zDataIdx) const;
  bool getRowCheck(int ARow) const;
  // Selects the first item whose row's member text of zKeyName is zKeyValue.
  void SelectRow(const std::string& zKeyName, const std::string& zKeyValue);
  void NotCheck();
  void ClearCheck();
  void AllCheck();

  // "ArrIdx" of the selected item; -1 when none.
  int DataSelIdx() const;
  // Selects the item of that array index (and checks it in check-box mode).
  void SetDataSelIdx(int Value);
  ISuperObject DataSelRow() const;
  int SelCount() const;
  int RowCount() const;
  int CheckCount() const;

  // Check boxes on: a double click inverts the selected item's check and the
  // row images are not shown. Off: no double-click action, images shown.
  void SetIsCheck(bool Value);
  bool IsCheck() const { return FIsCheck; }

  void SetOnDelete(TRowEvent zEvent) { FOnDelete = std::move(zEvent); }
  void SetOnRowClick(TRowEvent zEvent) { FOnRowClick = std::move(zEvent); }
  void SetOnItemClick(TListItemClickEvent zEvent) { FItemClick = std::move(zEvent); }
  // Last word on an item's background brush and font.
  void SetOnCellColor(TListColorEvent zEvent) { qOnCellColor = std::move(zEvent); }
  const TRowEvent& OnDelete() const { return FOnDelete; }
  const TRowEvent& OnRowClick() const { return FOnRowClick; }
  const TListItemClickEvent& OnItemClick() const { return FItemClick; }

  // ---- item groups
  // Declares a group with its header text (again: a new header text).
  void AddGroup(int zGroupID, const std::string& zHeader);
  // No groups: the plain list (after the next FillData).
  void ClearGroups();
  bool IsGroupView() const { return !FGroups.empty(); }
  // Folds (hides the items of) or unfolds a declared group.
  void SetGroupFolded(int zGroupID, bool zFolded);
  bool GroupFolded(int zGroupID) const;
  // The header row of a group on the list; null when the group is not shown.
  QTreeWidgetItem* GroupHeader(int zGroupID) const;
  // The group of item ARow ("GROUP" of its row); 0 for an item outside.
  int ItemGroup(int ARow) const;

  // The list on a QTreeWidget; null on a plain view.
  QTreeWidget* Lv() const { return qLv; }
  QTreeView* View() const { return qView; }
  // The list's own model on a plain view; null on a QTreeWidget.
  QAbstractItemModel* Model() const;
  const std::vector<TCol>& Cols() const { return qColList; }
  // Whether the column at that list position is a link column.
  bool IsLinkCol(int zCol) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class TUListModel;
  int FirstCol(TColType zType) const;
  int ShownCols() const;
  // ---- the rows shown, by index, on either view
  ISuperObject RowAt(int ARow) const;
  int ArrIdxAt(int ARow) const;
  void SetRowCheck(int ARow, bool zOn);
  // The first selected row; -1 when none.
  int SelectedRow() const;
  void SelectAt(int ARow, bool zScroll);
  QString CellText(int ARow, int zCol) const;
  // The text colour, background and font of the cells of a row shown at
  // ARow, links aside.
  struct TLook {
    QColor Text;
    QBrush Brush;
    QFont Font;
  };
  TLook RowLook(const ISuperObject& zRow, int ARow, bool zChecked) const;
  // The look of a cell of that row: links blue and underlined.
  void CellLook(int zCol, const QString& zText, TLook* zLook) const;
  QTreeWidgetItem* Item(int ARow) const;
  // The rows' items as the list holds them now.
  void Reindex();
  // The item index of a row's item; -1 for a header or none.
  int ItemRow(const QTreeWidgetItem* zItem) const;
  void ToggleGroup(QTreeWidgetItem* zHeader);
  void ShowGroupHeader(QTreeWidgetItem* zHeader);
  void ApplyCheck(QTreeWidgetItem* zItem);
  void ColorItem(QTreeWidgetItem* zItem, int zRow);
  void ItemChanged(QTreeWidgetItem* zItem, int zColumn);
  void Clicked(const QPoint& zPos);

  QPointer<QTreeView> qView;
  QPointer<QTreeWidget> qLv;     // the view when it is a QTreeWidget
  TUListModel* FModel = nullptr;  // the model of a plain view
  ISuperObject* qListData = nullptr;
  TRowEvent FOnDelete;
  TListItemClickEvent FItemClick;
  TRowEvent FOnRowClick;
  std::vector<TCol> qColList;
  TListColorEvent qOnCellColor;
  bool FIsCheck = false;
  bool FColoring = false;
  // the rows' items in the order shown (headers left out)
  std::vector<QTreeWidgetItem*> FItems;
  struct TGroup {
    int ID;
    std::string Header;
  };
  std::vector<TGroup> FGroups;
  std::vector<int> FFolded;
  int FPlainIndent = -1;
  std::vector<QMetaObject::Connection> FConns;
};
