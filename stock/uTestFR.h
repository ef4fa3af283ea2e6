#pragma once
// TFruTestFR: a developer's test page for the line grid and the query
// conditions outside a real document (page type mtTFruTestFR). No record
// type names it as its page class, so no menu, tab or right of the program
// reaches it; the screens tool opens it by class name
// (hs-screens --page TFruTestFR). It saves nothing.
//
// On the document-editor frame (TFrBusnEditParent): the line grid ASG_Data
// with the editor's columns and one empty line carrying every line key, a
// purchase editor controller (TInvEditC of 103, PurObj) that reads an empty
// document, and on the bar over the grid two buttons:
// - "63" (Button1): ten rows "1" to "10", a drawn button in some cells of
//   the remark column, an image on the button column's cells;
// - "IEMI" (btn1): the query conditions beside the buttons: the date range
//   "到货日期"/"日期", the partner pair "供应商"/"客户" and the depot pair
//   "调出仓库"/"调入仓库".
// A click on a cell button pops the menu pm_Out ("历史出库查询",
// "订单执行跟踪表", no actions) up at the right edge of its cell; every
// cell may be edited, the button column with a button editor; the cell of
// column 1, row 3 is painted in the colour $EACAB6 (blue-green-red).
// ASG_Tt under the grid is a second, empty grid.
//
// Main thread only.

#include <QColor>

#include <memory>
#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "ui/uBusnEditParent.h"

class QMenu;
class QPushButton;
class TCustTip;
class TDateTo;
class TDepotTo;
class TInvEditC;
namespace hsp {
class DataGrid;
}

class TFruTestFR : public TFrBusnEditParent {
  Q_OBJECT
 public:
  explicit TFruTestFR(QWidget* AOwner = nullptr);
  ~TFruTestFR() override;

  QPushButton* Button1;  // "63"
  QPushButton* btn1;     // "IEMI"
  hsp::DataGrid* ASG_Tt;
  QMenu* pm_Out;

  // The rows the grid shows.
  ISuperObject aItemRows;

  TInvEditC* PurObj() const { return qPurObj.get(); }
  TDateTo* DateTo() const { return FDateTo.get(); }
  TCustTip* CustTip() const { return FCustTip.get(); }
  TDepotTo* DepotTo() const { return FDepotTo.get(); }

  // Grid settings, the controller of 103 on an empty document, one empty
  // line with every line key, the columns, the grid filled.
  void Init(const ISuperObject& pParm) override;
  // "63" and "IEMI".
  void Button1Click();
  void btn1Click();

  // Every key of a document line, in order.
  static const std::vector<std::string>& LineKeys();
  // The colour of the painted cell.
  static QColor PaintColor();
  // The painted cell.
  static constexpr int kPaintCol = 1;
  static constexpr int kPaintRow = 3;

 private:
  void InitCol();
  // A cell button: the menu at the right edge of its cell.
  void CellButtonClick(int ACol, int ARow);

  std::unique_ptr<TInvEditC> qPurObj;
  std::unique_ptr<TDateTo> FDateTo;
  std::unique_ptr<TCustTip> FCustTip;
  std::unique_ptr<TDepotTo> FDepotTo;
};
