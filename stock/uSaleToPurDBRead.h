#pragma once
// TSaleToPurDBRead: the read route of the purchase proposal from open orders
// (request path "SaleToPurDBRead").
//
// "ExReadList" with {"CmID", "DepotID", "CmTypeID", "SDate", "EDate"} (each
// under "Data" when that is an object, else at the top level; each may be
// empty) answers one row per commodity that has open order lines in the
// current book (the view diSaleToPur):
//   c_ID, c_Name (the display name), c_UnitBase, c_Units, c_UnitIn,
//   SData / PData: the open sale-side / purchase-side lines, each {sr_ID,
//     sr_Code, sre_Unit, sre_BNum (the open base quantity), re_Refund,
//     re_Name, sr_Date, sr_ArDate ("yy-mm-dd")},
//   InvSum: the stock of the commodity, each depot its lines name counted once.
// Commodities come in the order of their ids, lines by depot, date and code.
//
// The date range chooses the sale-side lines only: an open purchase order
// arrives whatever its date, so every open purchase-side line counts against
// what is missing. A depot or commodity that is not an id is refused with
// "提交数据有误！".

#include "core/uBaseDBRoute.h"
#include "core/uSuperObject.h"

class TSaleToPurDBRead : public TBaseDBRoute {
 public:
  static constexpr const char* cName = "TSaleToPurDBRead";
  ISuperObject ExReadList(const ISuperObject& pData, const ISuperObject& pDataS);
};
