/*
 * Supplies the batch conversion page with its two row lists, the column tables of its grids and
 * the test whether an opening handed in orders. The constructor makes both lists empty arrays, so
 * the grids that point to them have a list to show from the start. The tables and the test are
 * static and need no controller object.
 */
#include "stock/uInvBatExpC.h"
#include "core/uColsStock.h"

TInvBatExpC::TInvBatExpC(int pTypeID)
    : TBaseC(pTypeID), FInvData(ISuperObject::Array()), FCmmData(ISuperObject::Array()) {}

std::string TInvBatExpC::OpenTip(const ISuperObject& aInputParm) {
  if (!aInputParm.IsObject()) return "";
  const ISuperObject data = aInputParm.O("Data");
  if (!data.IsArray()) return "";
  // The first row with an ID decides and rows without one are passed over: a single row with an
  // empty ID gives no tip, while an empty one followed by a row with ID "7" gives it.
  for (const ISuperObject& r : data)
    if (!TJons::S(r, "ID").empty()) return cMsgBatExpClosed;
  return "";
}

const std::vector<TLineCol>& TInvBatExpC::OrderCols() {
  // the payment columns are bound to placeholder fields until the page is filled
  static const std::vector<TLineCol> cols = {
      {"", "序", 35, taCenter, {}, false},
      {col::sre_CmNM, "订单号", 120, taLeftJustify, {}, false},
      {col::sre_Spec, "订单日期", 100, taCenter, {}, false},
      {col::sre_Amount, "商品金额", 90, taRightJustify, {}, false},
      {col::sre_Amount, "核销定金", 90, taRightJustify, {}, false},
      {col::sre_Amount, "折扣金额", 90, taRightJustify, {tctDouble}, true},
      {col::sre_Amount, "费用类别", 90, taRightJustify, {tctDownList}, true},
      {col::sre_Amount, "费用金额", 90, taRightJustify, {tctDouble}, true},
      {col::sre_Amount, "付款账户", 90, taRightJustify, {tctDownList}, true},
      {col::sre_Amount, "本次付款", 90, taRightJustify, {tctDouble}, true},
      {col::sre_Unit, "经手人", 60, taLeftJustify, {}, false},
      {col::sre_Num, "仓库", 100, taLeftJustify, {}, false},
      {col::sre_Price, "工程", 100, taLeftJustify, {}, false},
      {col::sre_Amount, "物流", 100, taLeftJustify, {}, false},
      {col::sre_Node, "备注", 150, taLeftJustify, {tctAutoCol}, false},
      {"State", "", 0, taLeftJustify, {tctState}, false},
  };
  // Built on the first call and kept until the program ends, so the reference stays valid for
  // callers.
  return cols;
}

// The fields follow the goods rows, one field to a column, unlike the order table, where several
// columns share sre_Amount.
const std::vector<TLineCol>& TInvBatExpC::GoodsCols() {
  static const std::vector<TLineCol> cols = {
      {"", "序", 35, taCenter, {}, false},
      {col::sre_CmNM, "商品名称", 260, taLeftJustify, {}, false},
      {col::sre_Spec, "规格型号", 130, taCenter, {}, false},
      {col::sre_Unit, "单位", 60, taCenter, {tctDownList}, false},
      {col::sre_Num, "数量", 100, taRightJustify, {tctDouble}, true},
      {col::sre_Price, "单价", 100, taRightJustify, {tctDouble}, true},
      {col::sre_Amount, "金额", 100, taRightJustify, {tctDouble}, true},
      {col::sre_Inventory, "库存", 80, taRightJustify, {}, false},
      {col::sre_Node, "备注", 150, taLeftJustify, {tctAutoCol}, true},
      {"State", "", 0, taLeftJustify, {tctState}, false},
  };
  return cols;
}
