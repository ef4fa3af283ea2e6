#pragma once
// Column widths that follow the texts a grid was filled with and the width
// of its view: a column of document numbers or names is widened until none
// of its cells is cut, and in a view narrower than the columns the columns
// that may give are narrowed (the rule of uColFit) so that none is pushed
// out of sight at the right while another shows more than it needs.
// Main thread only.

#include <vector>

#include "ui/uColFit.h"

class QTreeWidget;

namespace hsp {
class DataGrid;
}

// Widens the data-grid column zCol to its widest data cell (in the grid's
// font) plus zPadding pixels; a column that is wide enough keeps its width.
void FitColToCells(hsp::DataGrid* zGrid, int zCol, int zPadding = 12);
// The same for a column of a list view (its picture counted).
void FitColToCells(QTreeWidget* zList, int zCol, int zPadding = 12);

// The columns of the grid, or of the list, fitted into its view: zWidths the
// widths as laid out and zGive how each gives way, one a column from column
// 0 (the grid's column 0, the fixed column of the row numbers, stays as it is).
// Every column starts from its width as laid out, so a view that grows
// gives the columns their room back. The grid's stretch column takes what
// the others leave, down to its least.
void FitColsToView(hsp::DataGrid* zGrid, const std::vector<int>& zWidths, const std::vector<TColGive>& zGive,
                   int zPadding = 12);
void FitColsToView(QTreeWidget* zList, const std::vector<int>& zWidths, const std::vector<TColGive>& zGive,
                   int zPadding = 12);
