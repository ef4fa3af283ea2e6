#pragma once
// TCrmCommDBSave (route "CrmCommDBSave"): writes one communication record,
// keeps the person's counters and level in step with the records, and turns
// a resource into a customer at its first deal. Runs locally; the records and
// rows it writes are uploaded by the next synchronisation.

#include <string>
#include <string_view>

#include "core/uBaseDBRoute.h"

class TCrmCommDBSave : public TBaseDBRoute {
public:
  // pData: the record row (crc_ID given by the page, crc_CRNID the person).
  // In one transaction: the record; the person's count, last contact (the
  // latest crc_Time), average length in whole minutes (integer division) and
  // level (this record's crc_NLevelID) on the customer extension and on the
  // resource of that id, whichever exist; and, for a deal (crc_IsDeal 1) not
  // recorded on the customer page (crc_TypeID 811), a resource that is not
  // yet a customer becomes one: its partner rows are written from CrmToCust
  // by the partner writer, and crn_IsCust becomes 1. Any failure rolls all
  // of it back and raises "保存数据失败，请稍后重试！".
  ISuperObject ExSave(const ISuperObject& pData, const ISuperObject& pDataS);
};

// The length of a contact "hh:mm:ss" (or "hh:mm") in whole minutes, the
// seconds dropped; 0 for a text that is no such length (an empty one
// included), so a bad length never adds to an average.
int CommLenMinutes(std::string_view zLen);
