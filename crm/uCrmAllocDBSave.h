#pragma once
// TCrmAllocDBSave (route "CrmAllocDBSave"): hands resources or customers over
// to another staff member.

#include "core/uBaseDBRoute.h"

class TCrmAllocDBSave : public TBaseDBRoute {
public:
  // {"IdList": comma list of ids, "UserID": the new owner, "IsCust"}: the
  // owner of each listed person, in the resource row (crn_UserID) and in the
  // customer extension row (cne_UserID) of the same id alike, so the two
  // stay in step; the rows are marked as changed here for the next upload.
  // All rows or none; refused for an id that is not one or an empty list.
  ISuperObject ExSave(const ISuperObject& pData, const ISuperObject& pDataS);
};
