#pragma once
// TFrSaleToPur: the purchase proposal from open orders (record group 1008),
// a tab page. The selection row holds the commodity box edt_Cmd, the
// category cbb_CmmdtType ("品类", with "<不选>"), the depot cbb_Depot ("仓库",
// with "<不选>"), the date range pb_DateTo ("日期", the first day of the
// month to today; it chooses the sale-side orders) and "开始统计". The grid
// shows one row per commodity missing something, the open orders of each
// side as lines of one cell; ticking a row orders the suggested whole
// quantity, and "T_ExpToPur" opens the ticked rows as a new purchase order
// in the stock editor (TSaleToPurC).
//
// Main thread only.

#include <memory>

#include "core/uSuperObject.h"
#include "stock/uProposalPage.h"

class TComboxTo;
class TDateTo;
class TDepotTo;
class TSaleToPurC;
class TSaleToPurF;

class TFrSaleToPur : public TFrProposalPage {
  Q_OBJECT
 public:
  explicit TFrSaleToPur(QWidget* AOwner = nullptr);
  ~TFrSaleToPur() override;

  TSaleToPurF* STPF() const { return FSTPF.get(); }
  TSaleToPurC* STPC() const { return FSTPC.get(); }

  // The controller for the page's "TypeID" (the record group), then the
  // form logic.
  void Init(const ISuperObject& pParm) override;
  void SBtn_NextClick() override;

 private:
  std::unique_ptr<TSaleToPurC> FSTPC;
  std::unique_ptr<TSaleToPurF> FSTPF;
};

class TSaleToPurF : public TProposalF {
 public:
  explicit TSaleToPurF(TFrSaleToPur* zFrame);
  ~TSaleToPurF() override;

  TDateTo* DateTo() const { return FDateTo.get(); }
  TComboxTo* CmTypeBox() const { return FCmTypeBox.get(); }
  TDepotTo* DepotBox() const { return FDepotBox.get(); }

  // The query of the inputs, sent; the grid shows the rows (none when the
  // answer was refused).
  void ReadFromDataBase();

 protected:
  void LayoutControl() override;
  double OrderSum() const override;
  bool ToInvEdit(std::string& zMess) override;
  void SumCell(const std::string& zField, const ISuperObject& zRow, bool zChecked, double zNum) override;
  int RowLines(const ISuperObject& zRow) const override;

 private:
  TFrSaleToPur* FFrame;
  std::unique_ptr<TComboxTo> FCmTypeBox;
  std::unique_ptr<TDepotTo> FDepotBox;
  std::unique_ptr<TDateTo> FDateTo;
};
