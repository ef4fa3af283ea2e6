#pragma once
// How the columns of a list or grid take the width of its view, without a
// widget. The columns were laid out for a wide screen; in a narrower view
// the columns that may give are narrowed, the long free texts first and the
// columns read whole after them, each by the same share of what it may give
// (its width less its least width), until the columns end at the view's
// right edge: no column is pushed out of sight while another shows
// more than it needs. A column whose least is its width (a code, an amount
// shown whole, a tick) keeps it. Columns that still do not fit at their
// least widths stand at them, and the view scrolls sideways with its scroll
// bar shown. Where the columns fit (a wide screen) nothing changes.

#include <vector>

// One column as laid out: its width and the least width it may be narrowed
// to (its caption whole, or its cells whole where they must be read whole).
struct TColFitItem {
  int Width = 0;
  int Least = 0;
  // a long free text: gives way before the columns read whole do
  bool GivesFirst = false;
};

// How a column gives way in a view too narrow for the columns.
enum class TColGive {
  Keep,     // keeps its width (a tick, the row number)
  Whole,    // its caption and every cell whole: widened to them, narrowed no further
  Caption,  // a long text: narrowed down to its caption whole, the cells cut (no caption: to nothing)
};

// A column laid out zWidth wide as the fit takes it, its caption zCaption
// and its widest cell zCells pixels wide, zPadding the room a cell's text
// needs beside it: a column read whole widened to its texts.
TColFitItem ColFitItem(int zWidth, TColGive zGive, int zCaption, int zCells, int zPadding);

// The widths of zCols in a view zRoom pixels wide.
std::vector<int> FitColWidths(const std::vector<TColFitItem>& zCols, int zRoom);

// A row of cells (the inputs of a panel's row, each with its caption) laid
// out zCells[i].Width wide in a row zRoom pixels wide, each needing
// zCells[i].Least to show its caption and its text whole: a cell narrower
// than that is widened to it, and the row's other cells give what that
// takes, each by the same share of what it may give (FitColWidths). A row
// whose cells all hold their texts keeps them as laid out.
std::vector<int> FitRowCells(const std::vector<TColFitItem>& zCells, int zRoom);
