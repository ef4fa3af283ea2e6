#pragma once
// TGridEdit: the line grid of a document editor: settings, columns and rows
// (TGridIni, TGridStrc, TGridData) over a data grid, with
// - editing: a cell may be edited when its column is editable, the row is
//   not deleted ("0") or voided ("2") in its state column and IsCellEdit
//   agrees; number columns get number editors, tctDownList a drop-down
//   filled by the column's ListFun (through ClearComboString/
//   AddComboString), tctBtn and button cells a button;
// - Enter to the next editable cell (TGridNextCell);
// - a character typed on a cell that is not edited goes on to the next
//   editable cell of its line when that cell takes it (digits to a number
//   cell), typed over its text; pages may send it elsewhere (the grid's
//   OnTypedElsewhere);
// - rows added by "+ 新增行" (when AddDataRow is set) or by the keys "+"
//   and "=", deleted by the link "删除" or the keys "-" and "_" after a
//   question, and restored by the link "恢复" (the links answer while
//   RemoveGridRow is set). The row keys act only in number columns and
//   outside an open text editor; anywhere else the characters are typed.
//   A grid whose hint promises the keys everywhere (SetRowKeysEverywhere)
//   takes them in every column, on read-only cells too, and in an open text
//   editor until something is typed into it;
// - a select button over the current cell of one column (SetSelBtnClick);
//   F4 on an editable cell of that column calls it too, so the picker is
//   reached without the mouse.
//
// The bundle never writes the page's data: AddDataRow appends the element
// of a new row, RemoveGridRow marks an element deleted or restored and
// keeps its row (answering true). A row deleted without that hook leaves
// the array with its element, and the rows below keep showing and editing
// their own elements.
//
// Questions go through TDlg::ShowMsgYN. Main thread only.

#include <QPointer>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

class QKeyEvent;
class QObject;
class QWidget;
class TGridIni;
class TGridStrc;
class TGridData;
class TGridNextCell;
class TGridSelBtn;
class TGridAddBtn;
namespace hsp {
class DataGrid;
enum class GridEditor;
}  // namespace hsp

// Rows that fit a grid: client height / default row height (truncated) −
// fixed rows − 1, at least 1; 1 when the default row height is not above 0.
int GridFullRowCount(int pClientHeight, int pDefRowHeight, int pFixedRows);

// What a typed character means to a line grid: "+" and "=" add a row, "-"
// and "_" delete one; anything else is no row key.
enum class TGridRowKey { None, Add, Delete };
TGridRowKey GridRowKeyOf(int pKey, const QString& pText);

// Where a row key is typed, and whether it acts there: in a number column
// outside an open text editor; with the keys everywhere, in any column
// unless an open text editor already holds typed text.
struct TRowKeyPlace {
  bool Everywhere = false;   // the grid takes the keys in every column
  bool NumberColumn = false;
  bool TextEditor = false;   // a text editor is open on the cell
  bool Typed = false;        // something was typed into it
};
bool RowKeyActs(const TRowKeyPlace& p);

// What both editable bundles share: the settings, columns and rows over the
// grid, the Enter key, the can-edit and editor rules of the columns, the
// edit-done hook and the items of drop-down editors. The grid is set up for
// editing: lines, rows of 33, a row-number column of 35, the hover colour of
// the selection role, no word wrap.
class TGridEditBase {
 public:
  TGridEditBase(hsp::DataGrid* pGrid, const std::string& pName);
  // Removes the grid's hooks; frees the Enter key, rows, columns and
  // settings in this order (the widths are stored last).
  virtual ~TGridEditBase();
  // After the grid became read-only or editable (a grid with an add button
  // shows it only while rows may be added).
  virtual void ReadOnlyChanged() {}
  TGridEditBase(const TGridEditBase&) = delete;
  TGridEditBase& operator=(const TGridEditBase&) = delete;

  // ---- parts
  TGridStrc* GridStrc() const { return qGridStrc; }
  TGridData* GridData() const { return qGridData; }
  TGridIni* GridIni() const { return qGridIni; }
  TGridNextCell* NextCell() const { return qGridNextCell.get(); }
  hsp::DataGrid* FGrid() const { return qGrid; }

  bool FReadOnly() const { return qReadOnly; }
  bool ReadOnly() const { return qReadOnly; }
  // Stores the switch and ends editing; the grid, read-only while it is on,
  // toggles no tick either.
  void SetFReadOnly(bool v);
  void SetReadOnly(bool v) { SetFReadOnly(v); }
  // The control focused after the last editable cell.
  void SetLastNextCon(QWidget* v);
  void SetIsCellEdit(TGridEvent v) { qIsCellEdit = std::move(v); }
  // A cell edit ended (the page copies the cell into its element).
  void SetEditDone(TGridEvent v);

  // ---- the items of a drop-down editor, filled by the column's ListFun
  void ClearComboString() { qComboItems.clear(); }
  void AddComboString(const std::string& s) { qComboItems << QString::fromStdString(s); }
  const QStringList& ComboItems() const { return qComboItems; }

  // ---- forwarded to the parts
  void SetDataRow(ISuperObject* pRows);
  void AddCol(const std::string& pField, const std::string& pCaption, int pWidth, TAlignment pAlg,
              TColTypes pColType, bool pIsEdit, TGridEvent ListFun = {}, const std::string& pTitle = "");
  void AddCol(const ISuperObject& pColHead);
  void FillGridHeader();
  ISuperObject GetColStrc() const;
  void FillGridData(bool zCheckState = false);
  void UpdateColData(const std::string& pColField);

  // Commits the open editor and reports the current cell to EditDone.
  virtual void EndEdit();

  // ---- the grid's handlers
  virtual bool CanEditCell(int ACol, int ARow) const;
  virtual hsp::GridEditor GetEditorType(int ACol, int ARow) const;

 protected:
  // The rules both bundles share: no for a negative column, when read-only
  // and for merged cells; else the column's IsEdit; pRowRule may then say
  // no; IsCellEdit decides last.
  bool CanEditBy(int ACol, int ARow, const std::function<bool(int ARow)>& pRowRule) const;
  // Editors by column: button cells (and, with pLineKinds, tctBtn) a button;
  // tctNum, (with pLineKinds) tctInt, tctDouble number editors; tctDownList
  // a drop-down; otherwise text.
  hsp::GridEditor EditorBy(int ACol, int ARow, bool pLineKinds) const;
  // Commits the open editor; when none was open, reports the current data
  // cell to EditDone.
  void EndGridEdit();

  TGridStrc* qGridStrc = nullptr;
  TGridData* qGridData = nullptr;
  QPointer<hsp::DataGrid> qGrid;
  bool qReadOnly = false;
  TGridIni* qGridIni = nullptr;
  std::unique_ptr<TGridNextCell> qGridNextCell;
  TGridEvent qIsCellEdit;
  TGridEvent qEditDone;
  QStringList qComboItems;
};

class TGridEdit : public TGridEditBase {
 public:
  using TNotifyEvent = std::function<void(QObject* Sender)>;

  TGridEdit(hsp::DataGrid* pGrid, const std::string& pName);
  // Frees the select and add buttons, then the parts.
  ~TGridEdit() override;

  TGridSelBtn* SelBtn() const { return qSelBtn.get(); }
  TGridAddBtn* AddBtn() const { return qAddBtn.get(); }

  // Set after creation; pages clear it; the bundle does not read it.
  bool HideCnIME() const { return qIsIME; }
  void SetHideCnIME(bool v) { qIsIME = v; }

  // ---- hooks
  // May a row be added (the page appends its element); also makes the add
  // button, once.
  void SetAddDataRow(TGridEvent v);
  // True keeps the row and marks it deleted or restored; wires the links
  // "删除" and "恢复".
  void SetRemoveGridRow(TGridEvent v);
  // The row keys in every column (see above); off by default.
  void SetRowKeysEverywhere(bool v) { qRowKeysEverywhere = v; }
  // Every key press in the grid (pages set their edited flag).
  void SetToIsEdit(TNotifyEvent v) { qToIsEdit = std::move(v); }
  // A select button for column ACol calling Value; it follows the current
  // cell. F4 on an editable cell of the column calls Value with that cell.
  void SetSelBtnClick(int ACol, TGridEvent Value);

  // ---- rows and editing
  // Adds a row (not when read-only): asks AddDataRow; uses the empty
  // starter row (a single row without an element), else appends one; opens
  // the first cell of the new row when the current row's first cell is filled.
  void AddGridRow();
  // Deletes grid row ARow after "确定要删除第n行吗？" (not when read-only).
  void DeleteGridRow(int ACol, int ARow);
  // Restores grid row ARow after "确定要恢复第n行吗？" (not when read-only).
  void RestoreGridRow(int ACol, int ARow);
  // Only while the grid is enabled.
  void EndEdit() override;
  void HideSelBtn();
  // Disables the add button.
  void HideAddBtn();
  // Places the add button again (and a shown select button).
  void SetAddBtnPost();
  void ReadOnlyChanged() override { SetAddBtnPost(); }
  int FullGridRowCount() const;

  // ---- the grid's handlers
  // Also no in a row whose state cell reads "0" (deleted) or "2" (voided).
  bool CanEditCell(int ACol, int ARow) const override;
  hsp::GridEditor GetEditorType(int ACol, int ARow) const override;
  // The bundle's key filter (first on every key press): true uses it up.
  bool KeyFilter(QKeyEvent* e);
  void KeyUp(QKeyEvent* e);
  void AnchorClick(int ACol, int ARow, const QString& zAnchor);

 private:
  // Whether a row key typed now acts as one: the current cell is in a
  // number column and no text editor is open (everywhere: no text editor
  // holds typed text).
  bool RowKeysApply() const;
  // The cell of the delete/restore link of a row gets that link.
  void SetRemoveLink(int ARow, uint8_t zLink);
  // Not when read-only or outside the data rows: hides the select button,
  // ends editing and asks "确定要" + zVerb + "第" + the row's number + "行吗？".
  bool AskRowAction(int ARow, const std::string& zVerb);

  std::unique_ptr<TGridSelBtn> qSelBtn;
  std::unique_ptr<TGridAddBtn> qAddBtn;
  bool qIsIME = true;
  bool qRowKeysEverywhere = false;
  TGridEvent qAddGridRow;
  TGridEvent qRemoveGridRow;
  TNotifyEvent qToIsEdit;
  // The place of a key on the keyboard (its scan code; its key where the
  // event has none), which its release shares with its press.
  static quint32 RowKeyCode(const QKeyEvent* e);
  // row keys pressed and not yet released, by RowKeyCode, with what they do
  std::map<quint32, TGridRowKey> qRowKeysDown;
};
