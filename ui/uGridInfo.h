#pragma once
// TGridInfo: a read-only sheet of caption/value pairs on a data grid, used
// for the summary boxes of customer and communication records.
//
// Each pair is a caption cell, right-aligned in grey, followed by its value,
// left-aligned in the edit text colour, which may span several columns and
// rows: the caption stands in column Col, the value in Col + 1 .. Col + ColS,
// both over RowS rows from Row. Captions normally stand in even columns.
// Every caption column is as wide as the widest caption + 20; the value
// columns share the rest of the grid's width alike, on every resize. Where
// that would cut a value standing in one column alone, each value column is
// as wide as its widest such value and what is left is shared alike; when
// even that is short, the longest values give way first.
//
// The grid is taken over: no border, no header rows or row-number column, no
// lines between cells, no selection, rows 27 pixels high, laid over its whole
// parent. A parent with the skin section "PANEL" gets a padding of 10, the
// section "TOOLBAR", and is disabled (the sheet cannot be clicked).
//
// Main thread only.

#include <string>
#include <vector>

namespace hsp {
class DataGrid;
struct GridCellStyle;
}  // namespace hsp

class TGridInfo {
 public:
  TGridInfo(hsp::DataGrid* ASG, int aColCount);
  // Clears the whole grid and takes the sheet's hooks off it.
  ~TGridInfo();
  TGridInfo(const TGridInfo&) = delete;
  TGridInfo& operator=(const TGridInfo&) = delete;

  void AddData(const std::string& zCaption, const std::string& zValue, int zRow, int zRowSpan, int zCol,
               int zColSpan);
  void Clear();
  // Shows the pairs; a value reaching past the last column stops with
  // "列超出" (TCon::Err), the pairs before it shown.
  void FillData();
  // Caption columns FCptWigth wide, value columns sharing the rest
  // (ValueWidths); every row the default height.
  void AutoSize();
  // The widths of the value columns in zRoom pixels for values that need
  // zNeeds: alike when that meets every need; else every need met and the
  // rest shared alike when they fit; else no column wider than the largest
  // cap the room allows (needs under it met).
  static std::vector<int> ValueWidths(const std::vector<int>& zNeeds, int zRoom);
  void ASGResize() { AutoSize(); }
  // Even columns in grey, odd columns in the edit text colour.
  void GetCellColor(int ACol, int ARow, hsp::GridCellStyle& style) const;
  // The default row height × (row count + 1).
  int Height() const;
  // The width of every caption column after FillData.
  int CptWigth() const { return FCptWigth; }

 private:
  struct TPair {
    std::string Cpt, Vlu;
    int Row, RowS, Col, ColS;
  };

  hsp::DataGrid* FGrid;
  int FColCount;
  std::vector<TPair> FData;
  // Per value column: the widest value standing in it alone, padding within.
  std::vector<int> FValueNeeds;
  int FCptWigth = 0;
};
