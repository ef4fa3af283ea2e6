#pragma once
// TInvBatExpC: the controller of the batch conversion page (stock/uInvBatExp,
// record types 109 采购批量转单 and 209 销售批量转单). The page is a layout:
// its inputs, the order grid and the goods grid with their columns, and the
// tool bar. Nothing fills, checks or saves it: ReadData reads nothing, and
// the two row lists stay empty.
//
// The order lists' "批量转换" opens the page with the chosen orders (the page
// parameter's "Data", rows {"ID": sr_ID}). Since the page cannot convert them,
// such an opening is told once (OpenTip) instead of leaving the user on an
// empty page; the user converts the orders one by one from their list.
//
// Headless; the columns are the grids' own tables.

#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "stock/uInvSrE.h"
#include "ui/uBaseC.h"

// The tip of a batch conversion opened with orders.
inline constexpr const char* cMsgBatExpClosed = "批量转单暂未开放，请在订单列表中逐张转换。";

class TInvBatExpC : public TBaseC {
 public:
  explicit TInvBatExpC(int pTypeID);

  // The order rows (the upper grid) and the goods rows (the lower grid).
  ISuperObject FInvData;
  ISuperObject FCmmData;

  // Reads nothing: the page is not filled.
  void ReadData(const ISuperObject& aInputParm) {}

  // cMsgBatExpClosed when the page parameter object hands in at least one
  // order (a "Data" array with an element whose "ID" is not empty); empty otherwise.
  static std::string OpenTip(const ISuperObject& aInputParm);

  // The columns of the order grid and of the goods grid, in order; the
  // first is the row number.
  static const std::vector<TLineCol>& OrderCols();
  static const std::vector<TLineCol>& GoodsCols();
};
