#pragma once
// Small helpers of single controls: the integer id kept with a tree node,
// combo boxes whose items carry integer ids, rows of a data grid, stepping
// through a list view, opening and closing a pop-up box.
//
// Ids live in the item data role hsp::kItemIdRole (Qt::UserRole) of the item,
// column 0 for tree nodes. Main thread only.

#include <string>

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
namespace hsp {
class DataGrid;
}

// The id of a tree node; 0 when it has none.
int GetNodeID(QTreeWidgetItem* pNode);
// Extended combo box: the id of the selected item; -1 when nothing is
// selected, 0 when the item has no id. GetBoxExIDStr: the id in decimal,
// empty when nothing is selected or the item has no id.
int GetBoxExID(QComboBox* pBox);
std::string GetBoxExIDStr(QComboBox* pBox);
// Combo box: the id of the selected item; 0 when none.
int GetBoxID(QComboBox* pBox);
// The selected item's text; empty when nothing is selected or it is "<不选>".
std::string GetBoxText(QComboBox* pBox);
// Selects the first item whose id equals pID (items without one are passed
// over); no selection when none matches.
void SetBoxID(QComboBox* pBox, int pID);
void SetBoxIDStr(QComboBox* pBox, const std::string& pID);
// "S0" selects the item with the id -2, "S1" the one with -1, any other text
// the first item with that text (none when absent; an empty text clears the
// selection).
void SetBoxText(QComboBox* pBox, const std::string& pText);
// Deletes the item with that text (ignoring case).
void DelBoxItem(QComboBox* pBox, const std::string& pText);
// The rows of a grid that hold no data at the top and bottom: the fixed rows,
// plus 1 while the floating footer is shown.
int GridFixRowCount(hsp::DataGrid* pGrid);
// The first row after the last non-empty cell of column pCol among the data
// rows (the footer row left out); the first data row when the column is empty
// there. When the last data row is itself filled, a row is added and the new
// last data row is returned.
int GridFreeRow(hsp::DataGrid* pGrid, int pCol);
// The first row from pFirstRow to pLastRow whose cell of column pCol equals
// pText; pLastRow 0 stands for the last grid row, and both bounds are cut at
// the last grid row. -1 when none matches or the range is empty.
int GridFindRow(hsp::DataGrid* pGrid, const std::string& pText, int pCol, int pFirstRow, int pLastRow);
// Selects the next (previous) item of a list view when there is one.
void ListViewNext(QTreeWidget* pList);
void ListViewPrior(QTreeWidget* pList);
// Opens (closes) the drop-down window of a pop-up box.
void ShowPopupCtrl(QWidget* pPopupBox);
void ClosePopupCtrl(QWidget* pPopupBox);
