#pragma once
// TPurGrid: the lines of a stock document in the editor's line grid. The
// grid's rows are the line rows of the document's TInvSrE themselves (the
// grid reads its cells from them), so an edit changes the line directly.
//
// - Columns: 序, 商品名称 (picker button, type-ahead while typing; text left
//   in the cell without a pick gives way to the line's commodity), 规格型号,
//   数量, 单位 (drop-down of the line's units), 单价 and 金额 (only when the
//   type shows prices), 库存, 货位 (only for a depot that manages bins),
//   备注, 删除, and the hidden state and tp columns (tracked rows: TIMEIGrid); commodity code, bar
//   code and batch/serial are print-only. After every change of the column
//   set the controller's GridCol holds the grid's description.
// - Arithmetic when a cell is left: the line's own (TInvSrE::EditLine, the
//   amount at the book's money places); which cell a line lets the user
//   edit: TInvSrE::CellEditable. Price and amount cells show at most 2
//   decimals.
// - A character typed on 规格型号 or 库存 (cells not edited) starts the
//   commodity's search in the line's 商品名称 cell with it (on a line
//   without a commodity anything, else anything but a number's digits) or
//   goes on to the next cell taking it (digits on 规格型号 to 数量).
// - The keys "+" and "-" add and delete a line in every column, on read-only
//   cells too, and in the commodity or remark editor until something is
//   typed there (TGridEdit::SetRowKeysEverywhere), as the page's hint says.
// - A saved line's delete link marks it deleted (State 0) and restores it;
//   an unsaved line leaves the lines, and the last one is replaced by an
//   empty line.
// - Every change the user makes (a cell edit, a commodity pick, a line
//   added, deleted or restored) is reported through OnEdited; filling never
//   is.
// Main thread only.

#include <QPoint>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "ui/uBaseF.h"

class QComboBox;
class QObject;
class TBaseC;
class TGridEdit;
class TIMEIGrid;
class TInvEditC;
class TInvSR;
class TInvSrE;
namespace hsp {
class CapCurrencyEdit;
}  // namespace hsp

class TPurGrid : public TBase {
 public:
  TPurGrid();
  ~TPurGrid() override;
  TPurGrid(const TPurGrid&) = delete;
  TPurGrid& operator=(const TPurGrid&) = delete;

  // The controller's parts the grid works on: the record type, the header,
  // the lines and the refund lock of a return made from a given document.
  struct TDoc {
    TBaseC* Re = nullptr;
    std::function<TInvSR*()> Sr;
    std::function<TInvSrE*()> Sre;
    std::function<bool()> IsRefundLock;
    // The commodities the type-ahead and the picker offer.
    TDataItemType CmmdtKind = ditCmmdt;
  };
  // The parts of the editor's controller.
  static TDoc DocOf(TInvEditC* zPIC);

  // zOnEdited: the page's notice of a user change (also OnEdited).
  void Init(TGridEdit* zGridE, TInvEditC* zPIC, QComboBox* zDepotBox, hsp::CapCurrencyEdit* zSumBox,
            std::function<void()> zOnEdited);
  void Init(TGridEdit* zGridE, TDoc zDoc, QComboBox* zDepotBox, hsp::CapCurrencyEdit* zSumBox,
            std::function<void()> zOnEdited);

  // Fills the grid from the lines (no change reported).
  void FillData();
  // Inserts the bin column before 备注, or removes it.
  void ShowDepotPost(bool zIsShow);
  // The goods total into the sum box (and OnSumChanged).
  void RefreshSum();
  // The commodity step for grid row ARow: the line takes the header's depots
  // and is filled from the commodity zCmID. False for an unknown commodity.
  bool SetCmmdt(int ARow, const std::string& zCmID);
  // A line of the commodity zCmID, as a pick makes it, on the empty last line
  // or on a line added after the last; the grid's caret goes on to the
  // line's next cell. False for an unknown commodity or a read-only grid.
  bool AddCmmdtLine(const std::string& zCmID);
  // A commodity's code scanned again: its last line (in force, not tracked
  // by serial number, whose every piece needs a serial of its own) takes 1
  // more in the line's unit, the amount following. False when there is no
  // such line (the caller adds one).
  bool AddOneToLineOf(const std::string& zCmID);

  TGridEdit* GridE() const { return FGridE; }
  const TDoc& Doc() const { return FDoc; }
  // The grid column of a line member; -1 when it is not a column.
  int ColOf(const std::string& zField) const;

  // A user change of the lines (the page's edited flag).
  std::function<void()> OnEdited;
  // The goods total changed (the payment panel works the payable out again).
  std::function<void(double)> OnSumChanged;
  // A tracking dialog set the header's depot (the page shows it).
  std::function<void()> OnDepotSet;
  // Batch and serial tracking of the rows; null before Init.
  TIMEIGrid* IMEI() const { return FIMEI.get(); }

 private:
  void AddColumns();
  void PublishCols();
  bool AddRow();
  bool DelRow(int ARow);
  bool IsCellEdit(int ACol, int ARow) const;
  // Where a character typed on a cell that is not edited goes (the grid's
  // OnTypedElsewhere): the 商品名称 cell when it starts the commodity's search
  // there (TInvSrE::TypedSeeksGoods), else the next cell taking it.
  QPoint TypedCell(int ACol, int ARow, const QString& zText) const;
  bool EditDone(int ACol, int ARow);
  // The 商品名称 cell opened again, once the event loop turns, with the text
  // that matched nothing, for the user to mend or to give up with Esc (the
  // cell left by a key); not when the focus has left the grid meanwhile.
  void ReopenGoods(int ACol, int ARow, const QString& zText);
  bool UnitList(int ARow);
  // The picker of the 商品名称 cell (its button, F4): the commodity chosen
  // goes into the line, the grid keeps the focus with the next cell opened.
  bool CmmdtBtnClick(int ARow);
  void CmmdtChosen(int ARow, const ISuperObject& zItem);
  // The commodity step for a row (an open editor given up), the change told,
  // and the caret on to the next cell of the line when the commodity exists.
  bool TakeCmmdt(int ARow, const std::string& zCmID);
  void CellFill(int ACol, int ARow, std::string& zCellValue) const;
  void WatchTyping();
  void TypeAhead(const QString& zText);
  void Edited();
  void EnableDepotBox();
  ISuperObject LineOf(int ARow) const;

  TGridEdit* FGridE = nullptr;
  TDoc FDoc;
  QPointer<QComboBox> FDepotBox;
  QPointer<hsp::CapCurrencyEdit> FSumBox;
  ISuperObject FRows;  // the lines array the grid shows
  // the controller's header and lines as the tracking object reaches them
  TInvSR* FSrVar = nullptr;
  TInvSrE* FSreVar = nullptr;
  std::unique_ptr<TIMEIGrid> FIMEI;
  int FOldCol = -1, FOldRow = -1;
};
