#pragma once
// TGridE: the grid bundle of the read-only record lists: the grid's
// settings (TGridIni, keyed by the name the bundle is made with), its
// columns (TGridStrc, alternating row colours), its rows (TGridData) and,
// when asked for, the quick view of the row under the mouse (TGridTipForm).
// Grid looks: hover row in the selection background, no word wrap, rows 30
// pixels high, the row-number column 35 wide.
//
// Everything but the grid is owned; the destructor frees the rows, the
// quick view, the columns and the settings in this order, so the current
// widths reach the settings before they are written.
//
// Main thread only.

#include <memory>
#include <string>

class TGridIni;
class TGridStrc;
class TGridData;
class TGridTipForm;
namespace hsp {
class DataGrid;
}

class TGridE {
 public:
  TGridE(hsp::DataGrid* AOwner, const std::string& pName);
  ~TGridE();
  TGridE(const TGridE&) = delete;
  TGridE& operator=(const TGridE&) = delete;

  hsp::DataGrid* FGrid() const { return qGrid; }
  TGridData* GridData() const { return qGridData.get(); }
  TGridStrc* GridStrc() const { return qGridStrc.get(); }
  TGridIni* GridIni() const { return qGridIni.get(); }
  // The quick view; null until IsTipForm(true).
  TGridTipForm* TipForm() const { return qTipForm.get(); }
  // true makes the quick view (once); false does nothing.
  void SetIsTipForm(bool v);
  // Closes the quick view when there is one.
  void HideHint();

  // Grid looks of the bundle.
  static constexpr int kRowHeight = 30;
  static constexpr int kFixedColWidth = 35;

 private:
  hsp::DataGrid* qGrid;
  std::unique_ptr<TGridIni> qGridIni;
  std::unique_ptr<TGridStrc> qGridStrc;
  std::unique_ptr<TGridData> qGridData;
  std::unique_ptr<TGridTipForm> qTipForm;
};
