#pragma once
// TCrmDBRead (route "CrmDBRead"): the reads of CRM resources (prospects,
// diCrmCust), run locally: the resource list, one resource for its editor,
// the duplicate-phone check and the custom-field definitions.

#include <string>

#include "core/uBaseDBRoute.h"

class TCrmDBRead : public TBaseDBRoute {
public:
  // The resource list. Keys of the request (or of its "Data"): "Cust" (owner
  // id), "LevelID", "DateF" with "SDate"/"EDate" (the day part of the
  // creation date "crn_CTime" or of the last contact "crn_LTime"), the
  // search text "crn_PhnNum" (phone or name holds it literally) and "Valid"
  // (State 1 only). Resources of this company and book, not deleted.
  // Refused ("Result" false) for an id that is not one or a "DateF" of
  // another column.
  ISuperObject GetCrmList(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ID"}: the resource with every column, "crn_UserNM" (owner name) and
  // "crn_LevelNM" (level name); null when there is none.
  ISuperObject GetCustRow(const ISuperObject& pData, const ISuperObject& pDataS);
  // The same resource as {"Data": the row, "Fld": the custom-field
  // definitions of resources (801)}, for the readers of other units.
  ISuperObject GetCustRow(const std::string& zCrmID);
  // {"crn_PhnNum", "crn_ID"}: the first other resource (not deleted, this
  // company and book) whose contact phone is exactly that text; null when
  // there is none.
  ISuperObject GetCommTel(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"crf_CC": record type}: the custom-field definitions of its group.
  ISuperObject GetAllFld(const ISuperObject& pData, const ISuperObject& pDataS);

  // The columns "DateF" may name in the list.
  static bool IsListDateField(const std::string& zField);
};
