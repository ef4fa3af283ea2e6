#pragma once
// TCrmColDBRead (route "CrmColDBRead"): the custom-field definitions
// (diCrmFld) that the editors of resources, customers, suppliers and
// communication records build their extra inputs from. A definition's
// crf_Fld is its slot "0" to "12"; each editor names the value column with
// its own prefix + "C_" + slot.

#include <string>

#include "core/uBaseDBRoute.h"

class TCrmColDBRead : public TBaseDBRoute {
public:
  // {"crf_CC": record type}: the definitions (not deleted, this company and
  // book) of the type's field group, ordered by group, then by slot as a
  // number; null when there are none or the type has no group.
  ISuperObject GetAllFld(const ISuperObject& pData, const ISuperObject& pDataS);
  // The field group of a record type: "0" resources and customers (801, 802,
  // 805), "2" suppliers (806), "1" communication records (810, 811), else "".
  static std::string TypeToCC(int64_t zTypeID);
};

// GetAllFld of a reader made for the call.
ISuperObject GetCrmFldList(const ISuperObject& zReq);
// GetCrmFldList with {"crf_CC": zTypeID}.
ISuperObject GetCrmFldByType(int zTypeID);
