#pragma once
// TCRPDBRead: the read route of the replenishment proposal from minimum stock
// (request path "CRPDBRead").
//
// "ExReadList" with {"CmID", "DepotID", "CmTypeID"} (each under "Data" when
// that is an object, else at the top level; each may be empty) answers one
// row per valid balance row (diInv, State 1) of the current book joined to
// its commodity: c_ID, c_PID, c_Name, c_Spec, c_PrName, c_PrValue, c_IsMain,
// c_UnitBase, c_Units, c_UnitIn, i_DepotID, i_Num (i_Num less i_Missing),
// i_OderNum, i_SellNum, i_Min, all in base units. A depot or commodity that
// is not an id is refused with "提交数据有误！".

#include "core/uBaseDBRoute.h"
#include "core/uSuperObject.h"

class TCRPDBRead : public TBaseDBRoute {
 public:
  static constexpr const char* cName = "TCRPDBRead";
  ISuperObject ExReadList(const ISuperObject& pData, const ISuperObject& pDataS);
};
