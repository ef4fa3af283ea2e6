#pragma once
// TEarlyDBSave (route "EarlyDBSave"): the saves of the set-up and of the
// settings pages that share its routes. Each is sent to the server first;
// the local operation writes the server's answer as server rows.
//
//   InitCmmdt  the commodity switches and price captions of the book
//              ({"ab_ID", "ab_IsCmS", "ab_CmPrice"}): the answered book row
//              into the account books; answers the server's row.

#include "core/uBaseDBRoute.h"

class TEarlyDBSave : public TBaseDBRoute {
public:
  ISuperObject InitCmmdt(const ISuperObject& pData, const ISuperObject& pDataS);
};
