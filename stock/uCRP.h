#pragma once
// TFrCRP: the replenishment proposal from minimum stock (record group 1007),
// a tab page. The selection row holds the commodity box edt_Cmd, the depot
// cbb_Depot ("仓库", required: "请先选择仓库！"), the category cbb_CmmdtType
// ("商品类别", with "<不选>") and "开始统计". The grid shows one row per
// commodity of the depot to order, ticked rows in red; "T_ExpToPur" opens the
// ticked rows as a new purchase order for the depot in the stock editor
// (TCRPC).
//
// Main thread only.

#include <memory>

#include "core/uSuperObject.h"
#include "stock/uProposalPage.h"

class TComboxTo;
class TDepotTo;
class TCRPC;
class TCRPF;

class TFrCRP : public TFrProposalPage {
  Q_OBJECT
 public:
  explicit TFrCRP(QWidget* AOwner = nullptr);
  ~TFrCRP() override;

  TCRPF* STPF() const { return FSTPF.get(); }
  TCRPC* STPC() const { return FSTPC.get(); }

  void Init(const ISuperObject& pParm) override;
  void SBtn_NextClick() override;

 private:
  std::unique_ptr<TCRPC> FSTPC;
  std::unique_ptr<TCRPF> FSTPF;
};

class TCRPF : public TProposalF {
 public:
  explicit TCRPF(TFrCRP* zFrame);
  ~TCRPF() override;

  TDepotTo* DepotBox() const { return FDepotBox.get(); }
  TComboxTo* CmmTypeBox() const { return FCmmTypeBox.get(); }

  // Without a depot the tip "请先选择仓库！" and the box marked, nothing read;
  // else the query sent and, on a valid answer, the rows shown.
  void ReadFromDataBase();

 protected:
  void LayoutControl() override;
  double OrderSum() const override;
  bool ToInvEdit(std::string& zMess) override;
  void SumCell(const std::string& zField, const ISuperObject& zRow, bool zChecked, double zNum) override;
  // A ticked row in red.
  void CellColor(const ISuperObject& zRow, int ACol, hsp::GridCellStyle& AStyle) override;

 private:
  TFrCRP* FFrame;
  std::unique_ptr<TDepotTo> FDepotBox;
  std::unique_ptr<TComboxTo> FCmmTypeBox;
};
