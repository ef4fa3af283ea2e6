#pragma once
// TFrInvBatExp: the batch conversion page, a tab page of the main window
// (page type mtTFrInvBatExp, made by class name for the record types 109
// 采购批量转单 and 209 销售批量转单). Only its layout exists: the inputs, the
// order grid and the goods grid with their columns, and the tool bar; no
// step fills, checks or saves it (the controller TInvBatExpC, PIC, reads
// nothing). Opened with orders from an order list's "批量转换", it says once
// that the batch conversion is not open (TInvBatExpC::OpenTip); its only
// tool button is "退出".
//
// The page: spnl_TopTool (caption lbl_Caption, number lbl_Code, tool bar);
// spnl_TopInput laid out by TUPanel in twelve columns of rows 40 high: the
// partner edt_Cust (four columns), the date edt_Order and the handler
// cbb_Guy (two each); the splitter sp_Grid between the group boxes grp_T
// "订单信息" (the order grid ASG_Pur) and sGroupBox1 "待到货" (the goods grid
// ASG_Cmm); under them the remark edt_Node and the scan field edt_BarCode.
//
// TInvBatExpF (PIF) is its form logic: the tool bar, the input layout and the
// two grid bundles, the order grid on the controller's FInvData, the goods
// grid on FCmmData; their widths are kept under the page's name followed by
// "Pur" and "Cmm". Every tool button takes the default action of its name.
//
// Main thread only.

#include <memory>

#include "core/uSuperObject.h"
#include "ui/uBaseF.h"
#include "ui/uFrameParentClient.h"

class QFrame;
class QGroupBox;
class QLabel;
class QSplitter;
class TGridEdit;
class TInvBatExpC;
class TInvBatExpF;
class TUPanel;
namespace hsp {
class CapComboBoxEx;
class CapComboEdit;
class CapDateEdit;
class CapEdit;
class DataGrid;
class EffectLabel;
}  // namespace hsp

class TFrInvBatExp : public TFrFrameParentClient {
  Q_OBJECT
 public:
  explicit TFrInvBatExp(QWidget* AOwner = nullptr);
  ~TFrInvBatExp() override;

  QFrame* sPanel1;
  QFrame* spnl_TopTool;
  hsp::EffectLabel* lbl_Caption;
  QLabel* lbl_Code;
  QFrame* spnl_TopInput;
  hsp::CapComboEdit* edt_Cust;
  hsp::CapDateEdit* edt_Order;
  hsp::CapComboBoxEx* cbb_Guy;
  QSplitter* sp_Grid;
  QGroupBox* grp_T;
  hsp::DataGrid* ASG_Pur;
  QGroupBox* sGroupBox1;
  hsp::DataGrid* ASG_Cmm;
  QFrame* spnl_BttGrid;
  hsp::CapEdit* edt_Node;
  hsp::CapEdit* edt_BarCode;

  TInvBatExpC* PIC() const { return FPIC.get(); }
  TInvBatExpF* PIF() const { return FPIF.get(); }

  // ---- the page protocol
  // The controller with the page's "TypeID" (its ReadData reads nothing),
  // the form logic, the grids; then the tip when orders were handed in.
  void Init(const ISuperObject& pParm) override;
  // The base's step; the tip again when this opening hands in orders.
  void ShowPage(const ISuperObject& pParm) override;
  void EndGridEdit() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static void TellOpenTip(const ISuperObject& pParm);

  std::unique_ptr<TInvBatExpC> FPIC;
  std::unique_ptr<TInvBatExpF> FPIF;
};

class TInvBatExpF : public TBaseF {
 public:
  explicit TInvBatExpF(TFrInvBatExp* zFrame);
  ~TInvBatExpF() override;

  TFrInvBatExp* F() const { return FFrame; }
  TGridEdit* FInvGridE() const { return qInvGridE.get(); }
  TGridEdit* FCmmGridE() const { return qCmmGridE.get(); }
  TUPanel* FUPanel() const { return qUPanel.get(); }

  // The tool bar from the record type's tool list, the caption, the inputs
  // laid out (the top panel one row high), the columns of both grids and
  // their rows.
  void Init();
  // Both grids show their rows again.
  void FillData();
  // Nothing is checked: the page saves nothing.
  bool ChkNotErr() const { return false; }

 private:
  void InitGrid(std::unique_ptr<TGridEdit>& zGridE, hsp::DataGrid* zGrid, const char* zSuffix, bool zGoods);

  TFrInvBatExp* FFrame;
  std::unique_ptr<TUPanel> qUPanel;
  std::unique_ptr<TGridEdit> qInvGridE;
  std::unique_ptr<TGridEdit> qCmmGridE;
};
