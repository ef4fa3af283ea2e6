#pragma once
// The mapping between a CRM resource row (diCrmCust, crn_ columns) and the
// partner record of the customer made from it (diCust and diCustE columns in
// one object). Both carry the same identifier. A pair of columns is copied
// only when the source has its member, so a mapping never clears a column
// its source did not carry.

#include "core/uSuperObject.h"

// Resource row -> partner record. A resource not yet a customer (crn_IsCust
// 0 or missing) also gets the defaults of a new customer: cn_IsCust 1,
// cn_IsSupp 0, cn_IsUser 0, price type 1, no owner, category or invoice
// titles, and cne_ZTime today (the day it became a customer).
ISuperObject CrmToCust(const ISuperObject& zCrm);
// Partner record -> resource row (State is not carried). crn_ID takes
// cne_ID when both ids are present.
ISuperObject CustToCrm(const ISuperObject& zCust);
// Rewrites the resource row of the partner's id from the partner record as a
// local write; a partner that never was a resource changes nothing. Runs
// inside the caller's transaction.
void UpdateCrmByCust(const ISuperObject& zCust);
