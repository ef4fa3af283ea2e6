#pragma once
// Column widths that follow the texts a grid was filled with: a column of
// document numbers or names is widened until none of its cells is cut.
// Main thread only.

class QTreeWidget;

namespace hsp {
class DataGrid;
}

// Widens the data-grid column zCol to its widest data cell (in the grid's
// font) plus zPadding pixels; a column that is wide enough keeps its width.
void FitColToCells(hsp::DataGrid* zGrid, int zCol, int zPadding = 12);
// The same for a column of a list view (its picture counted).
void FitColToCells(QTreeWidget* zList, int zCol, int zPadding = 12);
