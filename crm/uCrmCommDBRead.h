#pragma once
// TCrmCommDBRead (route "CrmCommDBRead"): what the communication page shows
// of one person (a CRM resource, record type 810, or a customer, 811): the
// person's row and custom fields, all communication records of the person
// and the one record being edited. Runs locally.

#include <string>

#include "core/uBaseDBRoute.h"

class TCrmCommDBRead : public TBaseDBRoute {
public:
  // {"TypeID": 810 or 811, "ID": person, "COID": record or ""} ->
  // {"CUData", "CUFld", "COData", "COFld", "CCData"}. "COData" holds every
  // record of the person (no company or state condition) oldest first, each
  // with "crn_UserNM" (who recorded it), "crn_LevelONM" and "crn_LevelNNM";
  // "CCData" is the record "COID" with the same names ({} without one), and
  // its person replaces "ID". The person is read as a resource on 810, as a
  // customer on 811, not at all on another type. Refused for an id that is
  // not one.
  ISuperObject ReadCrmCust(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"TypeID", "ID"} -> {"CUData", "CUFld"}: the person again after an edit.
  ISuperObject ReadCust(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"TypeID"}: the custom-field definitions of communication records.
  ISuperObject GetCommFld(const ISuperObject& pData, const ISuperObject& pDataS);
};

// The person of a communication page as {"Data", "Fld"}: on 810 the resource
// row with "crn_UserNM" and "crn_LevelNM" and the resources' field
// definitions, on 811 the customer (TCustDBRead::GetCustRow); null for any
// other type. "Data" is null when there is no such person.
ISuperObject ReadCommPerson(int64_t zTypeID, const std::string& zID);
