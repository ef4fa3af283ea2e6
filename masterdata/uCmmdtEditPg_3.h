#pragma once
// TFCmmdtEditPg_3: the third step of the commodity editor, the property
// variants in the grid ASG_Pro: 0 "序", 1 "属性" (the combination), 2
// "条形码", 3 to 8 the six prices, 9 "--" (the link "删除"/"恢复"), 10 the
// variant id and 11 its state (both hidden).
//
// - Filling: without variant rows, one row per available combination with
//   the main row's bar code and prices; otherwise one row per variant row.
// - Bar code and prices are edited on rows of state "1" (digits only, a
//   decimal number); removed rows ("0") are struck out in the removed
//   colour, read-only cells take the locked colour, the cells of the last
//   batch change are highlighted (ColorList).
// - "删除" asks "确定要删除此行吗？": a stored variant becomes state "0" with
//   the link "恢复" (saved as removed), a new row goes (the last row is
//   emptied instead); "恢复" gives state "1" and "删除" back.
// - A click on a price cell opens the batch pop-up right of the cell; its
//   answer changes the cell and, as asked, the rows above or below and the
//   price columns left or right, by an amount or a ratio in percent, never
//   below 0, with 2 decimals. Any other click, leaving the grid or closing
//   the page closes the pop-up.
// - "批量填充" offers the combinations not in the grid and adds the chosen.
// - CheckData drops the variant rows without a stored id and reads every row
//   with a combination back into the commodity (so a save retried after a
//   failure adds each new variant once).
//
// Main thread only.

#include <string>
#include <vector>

#include <QStringList>

#include "core/uSuperObject.h"
#include "ui/uFrameParent.h"

class QLabel;
class QPushButton;
class TCommdt;
class TGridStrc;
namespace hsp {
class DataGrid;
}

class TFCmmdtEditPg_3 : public TFrFrameParent {
  Q_OBJECT
 public:
  explicit TFCmmdtEditPg_3(QWidget* AOwner = nullptr);
  ~TFCmmdtEditPg_3() override;

  // ---- columns of the grid
  enum : int {
    kColNo = 0,
    kColValue = 1,
    kColBarCode = 2,
    kColPrice = 3,  // 3 to 8: 销售单价, 最低限价, 批发价, VIP价, 网商价, 渠道价
    kColLastPrice = 8,
    kColAction = 9,
    kColID = 10,
    kColState = 11,
    kColCount = 12
  };

  // ---- components
  QLabel* lbl_ProCpt;
  QLabel* lbl_Unit;
  QPushButton* SBtn_BatFill;  // "批量填充"
  hsp::DataGrid* ASG_Pro;

  void InitCommdt(TCommdt* pCommdt) { qCommdt = pCommdt; }
  TGridStrc* GridStrc() const { return FGridStrc; }
  // The cells of the last batch change, each "col:row".
  const QStringList& ColorList() const;

  // ---- steps
  void AfterCreation() override;
  bool CheckData() override;
  void BeforeDestruct() override;

  // ---- operations (the grid's handlers)
  void ActionClick(int ARow, const std::string& zAnchor);
  // Opens the batch pop-up for a price cell, closes it for any other cell.
  void CellClick(int ACol, int ARow);
  // Applies an answer of the batch pop-up.
  void ApplyBatch(const ISuperObject& zAnswer);
  // "批量填充": the combinations chosen among those not in the grid.
  void BatFillClick();
  // Adds the combinations (those not yet in the grid) as new rows.
  void AddValues(const std::vector<std::string>& zValues);
  // The available combinations that have no row yet.
  std::vector<std::string> MissingValues() const;

  // A batch change of one price: amount mode adds zNum, else zNum percent of
  // the old price; never below 0; rounded to 2 decimals.
  static double BatchValue(double zOld, double zNum, bool zIsAmount);
  // A price as the grid shows it: 2 decimals.
  static std::string PriceText(double zValue);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void FillData();
  // The six prices of the main row, in the grid's column order.
  std::vector<double> MainPrices() const;
  void SetRow(int ARow, const std::string& zValue, const std::string& zBarCode, const std::vector<double>& zPrices,
              const std::string& zID, const std::string& zState);
  // Rows holding a combination.
  bool IsUsedRow(int ARow) const;
  int FreeRow();
  void Renumber();
  void CloseBatch();

  TCommdt* qCommdt = nullptr;
  TGridStrc* FGridStrc = nullptr;
};
