#pragma once
// TCrmDBSave (route "CrmDBSave"): the writes of CRM resources (diCrmCust).
// Every method writes in one transaction: all of its rows or none.

#include "core/uBaseDBRoute.h"

class TCrmDBSave : public TBaseDBRoute {
public:
  // One resource row. A row without crn_ID is new: it gets an id, today as
  // creation date, no mark, no level and no contacts. Refused with
  // "保存数据失败，请稍后重试！" when the write fails.
  ISuperObject ExSave(const ISuperObject& pData, const ISuperObject& pDataS);
  // The resource import: the server's answer parts "C" (resource rows) and
  // "T" (new dictionary entries) written as server rows; "Result" true.
  ISuperObject ExBatImport(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"crn_ID", "State"}: the state of one resource.
  ISuperObject ExState(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"IDList", "State"}: the state of every listed resource, all or none; an
  // id that is not one refuses the whole list.
  ISuperObject ExBatState(const ISuperObject& pData, const ISuperObject& pDataS);
  // ExSign {"crn_ID", "crn_Sign"} and ExBatSign {"IDList", "crn_Sign"} come
  // from the base: the mark alone is written.

protected:
  TSignAndNode SignAndNode() const override;
};
